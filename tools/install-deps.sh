#!/usr/bin/env bash
# Installs the Debian packages Zimzam needs to build, run and test.
# Idempotent: says nothing and does nothing when everything is present.
# It also makes the locales of the languages Zimzam speaks, so that tests can start the
# game in each of them. With the argument "fuzz" it also installs clang and its libFuzzer
# runtime (`make fuzz`); with "arm64", what cross-building for 64-bit ARM and running the
# result under qemu needs (`make test-arm64`).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libgl-dev libgl1-mesa-dri libglu1-mesa-dev
  libvorbis-dev libogg-dev libdumb1-dev
  libgtk-3-dev libcairo2-dev libpango1.0-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  libx11-dev libxext-dev libxtst-dev libxfixes-dev libwayland-dev zlib1g-dev xvfb xauth xdotool openbox imagemagick x11-utils sox
  desktop-file-utils appstream lintian dpkg-dev file man-db poppler-utils
  gettext locales weston xwayland libdecor-0-plugin-1-cairo wayland-protocols libwayland-bin sway kwin-wayland
  dbus-daemon at-spi2-core python3-pyatspi
  xserver-xorg-core xserver-xorg-video-dummy xinput xcvt
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ "${1:-}" = arm64 ]; then
  # Debian's multiarch: the arm64 libraries install beside the machine's own.
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
    $sudo apt-get update -qq
  fi
  packages+=(g++-aarch64-linux-gnu qemu-user)
  for p in libsdl2-dev libsdl2-image-dev libgl-dev libgl1-mesa-dri libglu1-mesa-dev \
           libvorbis-dev libogg-dev libdumb1-dev libgtk-3-dev libcairo2-dev libpango1.0-dev \
           libgtest-dev libgmock-dev libx11-dev libxext-dev libxtst-dev libxfixes-dev libwayland-dev zlib1g-dev; do
    packages+=("$p:arm64")
  done
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# One locale per translation (po/LINGUAS), as a family's desktop would have it. They are
# listed in /etc/locale.gen and made by locale-gen: a later install that reconfigures the
# locales package (adding a foreign architecture does) makes only the listed ones again
# and throws away any made by localedef alone.
make_locales=0
for locale in de_DE fr_FR es_ES it_IT pt_BR ar_EG; do
  line="${locale}.UTF-8 UTF-8"
  if ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
    echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null
    make_locales=1
  fi
  locale -a 2>/dev/null | grep -qx "${locale}.utf8" || make_locales=1
done
if [ "$make_locales" = 1 ]; then
  echo "Making the locales of Zimzam's languages"
  $sudo locale-gen >/dev/null
fi
