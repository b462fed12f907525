#!/usr/bin/env bash
# The browser build in headless Chromium: serves build-web/ with scripts/play-web.sh, lets the bot
# win stage 0 with fixed steps, checks a screenshot shows the game and that a reload plays on.
# Skipped (77) when there is no browser build or no Chromium.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="${ORCHARDINE_WEB_BUILD_DIR:-$root/build-web}"
out="${1:-$(mktemp -d)}"
if [ ! -f "$dir/index.html" ]; then
  echo "skipped: no browser build in $dir (scripts/build-web.sh makes one)"
  exit 77
fi
if ! command -v chromium-headless-shell >/dev/null && ! command -v chromium >/dev/null && [ -z "${CHROMIUM:-}" ]; then
  echo "skipped: no chromium on PATH"
  exit 77
fi
port="$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
PORT="$port" ORCHARDINE_WEB_BUILD_DIR="$dir" "$root/scripts/play-web.sh" >"$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q "http://127.0.0.1:$port/" "$out/server.log" 2>/dev/null && curl -sf -o /dev/null "http://127.0.0.1:$port/" && break
  sleep 0.2
done
node --experimental-websocket "$root/tests/web/page-driver.mjs" "http://127.0.0.1:$port/" "$out"
echo "screenshot: $out/web-stage0.png"
