#!/usr/bin/env bash
# What a screen reader hears, over AT-SPI: every one of the fifty fields by
# its label with its tooltip as the description, and the two Select buttons
# by the field they fill. Runs the real program on a virtual X server with
# its own session and accessibility bus.
#   accessibility.sh TAGWELL    (under xvfb-run and dbus-run-session)
# In another language (LANGUAGE set), PRESET_NAME, PRESET_TIP, SELECT_ISO and
# SELECT_COUNTRY give what a screen reader hears in it.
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
preset_name=${PRESET_NAME:-Preset Name}
preset_tip=${PRESET_TIP:-Enter the Preset Name. Only US-ASCII}
select_iso=${SELECT_ISO:-Select ISO Country Code}
select_country=${SELECT_COUNTRY:-Select Country ISO - Code}
grep -q -F "$(printf 'text\t%s\t%s' "$preset_name" "$preset_tip")" "$work/names.txt" || { cat "$work/names.txt"; exit 1; }
grep -q -F "$(printf 'push button\t%s\t' "$select_iso")" "$work/names.txt" || { cat "$work/names.txt"; exit 1; }
grep -q -F "$(printf 'push button\t%s\t' "$select_country")" "$work/names.txt" || { cat "$work/names.txt"; exit 1; }
echo "every field and both Select buttons are named"
