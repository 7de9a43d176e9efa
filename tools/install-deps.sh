#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the tests and the content tools need.
# Does nothing when they are all present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config clang
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libsimdjson-dev
  libsdl2-dev libgl1-mesa-dri libegl1 libgl-dev
  libopenal-dev libopenal1 libvorbis-dev
  libstb-dev libpng-dev libfreetype-dev libpugixml-dev zlib1g-dev
  libluajit-5.1-dev libpcre2-dev libmbedtls-dev
  libvlc-dev vlc-plugin-base libvlc-bin
  ffmpeg vorbis-tools sox lua5.4 luajit
  zenity xvfb xauth xdotool openssl
  python3 python3-pil python3-numpy
  fonts-dejavu-core fonts-liberation2 fonts-freefont-otf fonts-bebas-neue
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
