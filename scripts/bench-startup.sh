#!/usr/bin/env bash
# Benchmark: start-up to the first painted frame of Tagwell's built form,
# side by side with a bare Qt window holding one line edit, on a virtual X
# server.   bash scripts/bench-startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/ensure-deps.sh
if ! command -v hyperfine >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq hyperfine >/dev/null
fi
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target startup-bench >/dev/null

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
bench="$PWD/build/tests/bench/startup-bench"
# Without Version.plist the update check fails at once and asks no server.
XDG_RUNTIME_DIR=$runtime TAGWELL_RESOURCE_DIR=$runtime xvfb-run -a hyperfine --style basic --warmup 3 --runs 20 -N \
  "$bench form" "$bench bare"
