#!/usr/bin/env bash
# Records again the bot games the suite replays (tests/replays/*.orep): run it when a change of play
# was meant (designer values, maps, the bot, a rule) and commit what it writes. Each game starts from
# a fresh save with a fixed seed and clock, so one build always records the same bytes; each is
# replayed at once to prove it. usage: record-replays.sh [path/to/orchardine] (default build/orchardine)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/orchardine}
if [ ! -x "$bin" ]; then
  echo "record-replays: no game at $bin (./scripts/build.sh first)" >&2
  exit 1
fi
out=$root/tests/replays
mkdir -p "$out"
export ORCHARDINE_ASSETS=$root/assets
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# record NAME WHAT-THE-LOG-MUST-SHOW FLAGS...
record() {
  local name=$1 shows=$2
  shift 2
  local dir=$scratch/$name
  mkdir -p "$dir/recorded" "$dir/replayed"
  if ! "$bin" --headless --autoplay --seed 1 --clock-start 1781524800 --data-dir "$dir/recorded" \
      --record "$dir/$name.orep" "$@" >"$dir/log" 2>&1; then
    tail -20 "$dir/log" >&2
    echo "record-replays: recording $name failed" >&2
    exit 1
  fi
  if ! grep -q -- "$shows" "$dir/log"; then
    echo "record-replays: the $name game no longer shows \"$shows\"; pick its set-up again" >&2
    exit 1
  fi
  if ! "$bin" --headless --replay "$dir/$name.orep" --data-dir "$dir/replayed" >"$dir/replay.log" 2>&1; then
    tail -5 "$dir/replay.log" >&2
    echo "record-replays: $name does not replay as it was recorded" >&2
    exit 1
  fi
  if [ "$name" = shop ] && ! python3 -c 'import sqlite3, sys
gems = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM prefs WHERE key = ?", ("totalGem",)).fetchone()
sys.exit(0 if gems and int(gems[0]) < 200 else 1)' "$dir/recorded/prefs.sqlite"; then
    echo "record-replays: the shop game bought nothing with its 200 gems; pick its set-up again" >&2
    exit 1
  fi
  cp "$dir/$name.orep" "$out/$name.orep"
  echo "record-replays: $out/$name.orep ($(stat -c %s "$out/$name.orep") bytes)"
}

# The first stage from a new save, tutorial and all.
record tutorial "won stage 0" --stop-after-stage 0 --seconds 900
# The first boss, fought and killed.
record boss "boss killed" --test-setup stage=2,coins=3000,gems=200 --seconds 130
# Skins bought with gems in the shop (the bot spends what it can).
record shop "won stage 3" --test-setup stage=3,coins=3000,gems=200 --stop-after-stage 3 --seconds 900
