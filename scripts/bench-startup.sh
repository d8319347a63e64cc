#!/usr/bin/env bash
# Benchmark: start-up to the first painted frame of Tagwell's built form,
# side by side with a bare Qt window holding one line edit, on a virtual X
# server.   bash scripts/bench-startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/bench-common.sh
bench_prepare startup-bench

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
bench="$PWD/build/tests/bench/startup-bench"
# Without Version.plist the update check fails at once and asks no server.
XDG_RUNTIME_DIR=$runtime TAGWELL_RESOURCE_DIR=$runtime xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" hyperfine --style basic --warmup 3 --runs 20 -N \
  "$bench form" "$bench bare"
