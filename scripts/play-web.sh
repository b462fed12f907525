#!/usr/bin/env bash
# Serves the browser build (scripts/build-web.sh) on http://127.0.0.1:${PORT:-8080}/ until stopped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ORCHARDINE_WEB_BUILD_DIR:-$root/build-web}"
port="${PORT:-8080}"
if [ ! -f "$dir/index.html" ]; then
  echo "No browser build in $dir: run scripts/build-web.sh first" >&2
  exit 1
fi
echo "Orchardine in the browser: http://127.0.0.1:$port/"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir"
