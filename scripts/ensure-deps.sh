#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tagwell
# need, and only those that are missing. Quick when everything is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libicu-dev libexempi-dev libexiv2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  libimage-exiftool-perl imagemagick xvfb xauth xdotool fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev openssl python3 util-linux mount e2fsprogs locales strace
  at-spi2-core python3-pyatspi dbus
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
