#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in the repository folder, where its
# assets/, mods/ and modsList.txt live.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build -G Ninja -DLUMEN_TESTS=OFF -DLUMEN_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target LumenEngine
exec build/LumenEngine "$@"
