#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export CCACHE_BASEDIR="$PWD"
build=${LUMEN_BUILD_DIR:-build}
sanitize=${LUMEN_SANITIZE:-OFF}
# The sanitizer build only runs the tests: its benchmarks would be 9 GB of nothing measured.
bench=ON
[ "$sanitize" = ON ] && bench=OFF
# Tests on, whatever an earlier configure of this folder chose; a run that finds none fails.
cmake -S . -B "$build" -G Ninja -DLUMEN_TESTS=ON -DLUMEN_SANITIZE="$sanitize" -DLUMEN_BENCH="$bench" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --timeout 300 --no-tests=error
