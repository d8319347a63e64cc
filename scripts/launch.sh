#!/usr/bin/env bash
# Installs what is missing, builds Tagwell and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/ensure-deps.sh
cmake --preset default
cmake --build --preset default --target tagwell

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Tagwell is a desktop application and needs one to show its window."
  echo "Start it on a virtual X server instead:"
  echo "    xvfb-run -a $PWD/build/bin/tagwell"
  exit 1
fi
exec build/bin/tagwell "$@"
