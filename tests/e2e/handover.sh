#!/usr/bin/env bash
# End to end on a real X server: `tagwell first.xmp` asks the open question
# and opens the file; a second `tagwell second.xmp` hands its file to the
# running window and ends. The running window, holding an edit, must survive
# the question that the hand-over asks, whichever way it is answered. Keys
# are real X key presses.
#   handover.sh TAGWELL    (run under xvfb-run -s "... -noreset")
set -euo pipefail
app=$1
work=$(mktemp -d)
# No Version.plist in the resources: the update check fails at once, offline.
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
export TAGWELL_RESOURCE_DIR=$work/resources
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; cat "$work"/*.log >&2; rm -rf "$work"' EXIT

preset() {
  printf '<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description rdf:about="" xmlns:photoshop="http://ns.adobe.com/photoshop/1.0/" photoshop:Headline="%s"/></rdf:RDF></x:xmpmeta>' "$1" > "$2"
}
preset First "$work/first.xmp"
preset Second "$work/second.xmp"

# Presses Return in the open question: the default button is OK.
answer_ok() {
  for _ in $(seq 50); do
    for window in $(xdotool search --onlyvisible --name '^Tagwell$' 2>/dev/null); do
      xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
    done
    xdotool search --onlyvisible --name "^$1-Tagwell\$" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "the window never showed '$1-Tagwell'"
  kill -0 "$pid" 2>/dev/null || echo "tagwell is no longer running"
  return 1
}

# Tagwell's first start used to end now and then with "could not connect to
# display": the X server resets whenever its last client leaves, and the
# xdotool calls below are clients that come and go while Tagwell starts. The
# server runs with -noreset (see tests/CMakeLists.txt); the program gets one
# try. Wait until the display answers.
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null

"$app" "$work/first.xmp" 2>"$work/first.log" &
pid=$!
answer_ok first.xmp

# Presses Escape in the open question (Cancel) until it is gone.
answer_cancel() {
  for _ in $(seq 50); do
    shown=
    for window in $(xdotool search --onlyvisible --name '^Tagwell$' 2>/dev/null); do
      shown=1
      xdotool windowfocus --sync "$window" key Escape 2>/dev/null || true
    done
    [ -n "$shown" ] && return 0
    sleep 0.2
  done
  echo "the open question never showed"
  return 1
}

# An edit in the form: Control+Tab to the first field, then a letter.
main=$(xdotool search --onlyvisible --name '^first.xmp-Tagwell$' | head -1)
xdotool windowfocus --sync "$main" key ctrl+Tab type x

start=$(date +%s%N)
"$app" "$work/second.xmp" 2>"$work/second.log"
echo "second launch handed over and ended after $(( ($(date +%s%N) - start) / 1000000 )) ms"
answer_cancel
sleep 0.5
kill -0 "$pid" || { echo "the running window died after the question was cancelled"; exit 1; }
xdotool search --onlyvisible --name '^first.xmp-Tagwell$' >/dev/null

"$app" "$work/second.xmp" 2>"$work/third.log"
answer_ok second.xmp
sleep 0.5
kill -0 "$pid" || { echo "the running window died after the question was answered"; exit 1; }

# A photo is refused at launch, with a line that says why, and the running
# window says the same.
printf "not a preset" >"$work/photo.jpg"
"$app" "$work/photo.jpg" 2>"$work/photo.log" || true
grep -q "is not a preset (.xmp); to load a photo's metadata, drop the photo" "$work/photo.log"
alert=""
for _ in $(seq 50); do
  alert=$(xdotool search --onlyvisible --name '^Tagwell$' 2>/dev/null | head -1) || true
  [ -n "$alert" ] && break
  sleep 0.2
done
[ -n "$alert" ] || { echo "the running window did not explain the photo"; exit 1; }
xdotool windowfocus --sync "$alert" key Return 2>/dev/null || true
kill -0 "$pid"
