#!/usr/bin/env bash
# Builds the libFuzzer programs with clang (ASan + UBSan) and runs each one
# for SECONDS (default 15) on a copy of its seed corpus. A crash, a leak, a
# time-out of 10 s or an allocation above 256 MB fails the run.
#   bash scripts/fuzz.sh [SECONDS] [KIND ...]
# KIND: xmp raw jpeg tiff (Load of each kind of file), photo (the bounded
# readers over any bytes), message (the reader helper's answers), iim.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-15}
shift || true
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(xmp raw jpeg tiff photo message iim)

bash scripts/ensure-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz

for kind in "${kinds[@]}"; do
  corpus="build-fuzz/corpus/$kind"
  mkdir -p "$corpus" "build-fuzz/artifacts/$kind"
  cp -n tests/fuzz/corpus/"$kind"/* "$corpus"/
  program="build-fuzz/tests/fuzz/fuzz_load_$kind"
  [ -x "$program" ] || program="build-fuzz/tests/fuzz/fuzz_$kind"
  echo "Fuzzing $(basename "$program") for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
    "$program" "$corpus" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=256 -timeout=10 \
    -artifact_prefix="build-fuzz/artifacts/$kind/" -print_final_stats=1 2>&1 | tail -n 12
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$(basename "$program") failed; inputs kept in build-fuzz/artifacts/$kind/"; exit 1; }
done
echo "Fuzzing passed for: ${kinds[*]}"
