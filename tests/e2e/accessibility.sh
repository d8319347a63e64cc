#!/usr/bin/env bash
# What a screen reader hears, over AT-SPI: every one of the fifty fields by
# its label with its tooltip as the description, and the two Select buttons
# by the field they fill. Runs the real program on a virtual X server with
# its own session and accessibility bus.
#   accessibility.sh TAGWELL    (under xvfb-run and dbus-run-session)
set -euo pipefail
app=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_DATA_HOME=$work/home/.local/share TAGWELL_RESOURCE_DIR=$work/resources
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
"$app" 2>"$work/tagwell.log" &
/usr/bin/python3 "$here/atspi-names.py" tagwell > "$work/names.txt"

fields=$(grep -c -P '^(text|paragraph)\t[^\t]+\t[^\t]+$' "$work/names.txt" || true)
echo "fields named with a description: $fields"
[ "$fields" -eq 50 ] || { cat "$work/names.txt"; exit 1; }
grep -q -P '^text\tPreset Name\tEnter the Preset Name\. Only US-ASCII' "$work/names.txt"
grep -q -P '^push button\tSelect ISO Country Code\t' "$work/names.txt"
grep -q -P '^push button\tSelect Country ISO - Code\t' "$work/names.txt"
echo "every field and both Select buttons are named"
