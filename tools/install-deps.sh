#!/usr/bin/env bash
# Installs the Debian packages Zimzam needs to build, run and test.
# Idempotent: says nothing and does nothing when everything is present.
# With the argument "fuzz" it also installs clang and its libFuzzer runtime (`make fuzz`).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libgl-dev libgl1-mesa-dri libglu1-mesa-dev
  libvorbis-dev libogg-dev libdumb1-dev
  libgtk-3-dev libcairo2-dev libpango1.0-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  libx11-dev libxtst-dev libxfixes-dev zlib1g-dev xvfb xauth xdotool openbox imagemagick x11-utils sox
  desktop-file-utils appstream lintian dpkg-dev file man-db poppler-utils
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
