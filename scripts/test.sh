#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORCHARDINE_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$root/tools/fuzz/build.sh" >/dev/null
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
