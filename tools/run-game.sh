#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in the repository folder, where its
# assets/, mods/ and modsList.txt live.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export CCACHE_BASEDIR="$PWD"
# The same build folder as the tests, configured the same way: only the game is built here,
# and the test command finds its tests whichever of the two ran first.
cmake -S . -B build -G Ninja -DLUMEN_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target LumenEngine
exec build/LumenEngine "$@"
