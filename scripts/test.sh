#!/usr/bin/env bash
# Installs what is missing, builds Tagwell and runs the whole test suite:
# the normal build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the common library's threaded code under
# ThreadSanitizer, and a short fuzzing run of every file loader.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/ensure-deps.sh

werror=OFF
[ -n "${CI:-}" ] && werror=ON

cmake -S . -B build -G Ninja -DTAGWELL_WERROR=$werror
cmake --build build -j2
ctest --test-dir build -j2 --output-on-failure

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -G Ninja -DTAGWELL_WERROR=$werror -DTAGWELL_SANITIZE=address -DTAGWELL_BUILD_APPS=ON
cmake --build build-asan -j2
ctest --test-dir build-asan -j2 --output-on-failure

# Unlocking a mutex held by another thread is exercised on purpose to check
# the status code; ThreadSanitizer rightly reports that misuse.
cmake -S . -B build-tsan -G Ninja -DTAGWELL_WERROR=$werror -DTAGWELL_SANITIZE=thread -DTAGWELL_BUILD_APPS=OFF
cmake --build build-tsan -j2 --target XpCommonLibTests
ctest --test-dir build-tsan -L common -E 'UnlockByNonHolderIsRefused' -j2 --output-on-failure

# Every kind of file that Load reads, fuzzed for a short fixed time.
bash scripts/fuzz.sh 15
