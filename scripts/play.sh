#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: the tests and benchmarks wait for
# scripts/test.sh), and starts it in a window. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORCHARDINE_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target orchardine -j "$(nproc)"
echo "orchardine: starting the game" >&2
exec "$build/orchardine" "$@"
