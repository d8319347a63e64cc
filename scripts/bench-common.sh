# Sourced by the benchmark scripts: the tools they need and a built target.
#   bench_prepare TARGET
bench_prepare() {
  bash scripts/ensure-deps.sh
  if ! command -v hyperfine >/dev/null; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get install -y -qq hyperfine >/dev/null
  fi
  cmake --preset default >/dev/null
  cmake --build --preset default --target "$1" >/dev/null
}
