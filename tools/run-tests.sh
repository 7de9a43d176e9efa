#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export CCACHE_BASEDIR="$PWD"
build=${LUMEN_BUILD_DIR:-build}
# Tests on, whatever an earlier configure of this folder chose; a run that finds none fails.
cmake -S . -B "$build" -G Ninja -DLUMEN_TESTS=ON -DLUMEN_SANITIZE="${LUMEN_SANITIZE:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --timeout 300 --no-tests=error
