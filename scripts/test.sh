#!/usr/bin/env bash
# Installs what is missing, builds Tagwell and runs the whole test suite:
# the normal build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the common library's threaded code under
# ThreadSanitizer, and a short fuzzing run of every file loader.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/ensure-deps.sh

# The code is written in the project's style (.clang-format): a file that
# differs fails the run before anything is built.
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

werror=OFF
[ -n "${CI:-}" ] && werror=ON

cmake --preset default -DTAGWELL_WERROR=$werror
cmake --build --preset default
# clang-tidy's bugprone and performance checks (.clang-tidy) on the
# production code, with the default build's compile commands; the compiler
# warnings are gcc's business (-w), the checks are clang-tidy's.
run-clang-tidy -quiet -p build -extra-arg=-w $(git ls-files -- 'Applications/*.cpp' 'SharedLibraries/*/src/*.cpp' 'XpCommonLib/src/*.cpp') \
  >build/clang-tidy.log 2>&1 || { grep -E 'warning:|error:' build/clang-tidy.log; exit 1; }
ctest --preset default

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset asan -DTAGWELL_WERROR=$werror
cmake --build --preset asan
ctest --preset asan

# Unlocking a mutex held by another thread is exercised on purpose to check
# the status code; ThreadSanitizer rightly reports that misuse.
cmake --preset tsan -DTAGWELL_WERROR=$werror
cmake --build --preset tsan --target XpCommonLibTests
ctest --test-dir build-tsan -L common -E 'UnlockByNonHolderIsRefused' -j2 --output-on-failure

# Every kind of file that Load reads, fuzzed for a short fixed time.
bash scripts/fuzz.sh 15
