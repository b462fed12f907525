#!/usr/bin/env bash
# Runs each harness (or the one named) for SECONDS, starting from the shipped files as seeds, and
# prints how many inputs it tried. A crash leaves its input in build-fuzz/findings/ and fails.
# usage: run.sh SECONDS [NAME]; exit 77 when the harnesses are not built (tools/fuzz/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${ORCHARDINE_FUZZ_DIR:-$root/build-fuzz}
seconds=${1:?usage: run.sh SECONDS [NAME]}
only=${2:-}
export ORCHARDINE_ASSETS=$root/assets
seeds_of() {
  case $1 in
    StoreValuesFuzz) printf '%s\n' "AQAAAAEAAAACAAAAAwAAAA==" "AQ==" "638710000000000000" "1000000000000" "2096884800" ;;
    JsonTablesFuzz) for f in "$root"/assets/data/*.json; do printf '\001'; cat "$f"; echo; done ;;
    TiledMapFuzz) ls "$root"/assets/maps/*.tmj ;;
    SkeletonFuzz) find "$root"/assets/skeletons -name '*.json' | head -20 ;;
    ReplayFileFuzz) ls "$root"/tests/replays/*.orep ;;
  esac
}
# Crafted inputs beside the shipped files: sizes past the map bounds, pictures named outside the assets.
extra_seeds() {
  case $1 in
    TiledMapFuzz)
      printf '%s' '{"width": 40, "height": 40, "tilewidth": 32, "tileheight": 32, "layers": [{"type": "objectgroup", "name": "a", "objects": [{"id": 1, "type": "wall", "x": 0, "y": 0, "width": 1e9, "height": 32}, {"id": 2, "type": "field", "x": 0, "y": 0, "width": 64, "height": 64, "properties": [{"name": "row", "type": "int", "value": 16}, {"name": "col", "type": "int", "value": 16}]}]}]}' >"$2/seed_sizes" ;;
    SkeletonFuzz)
      for image in /etc/hostname ../../x.svg art/system/hostname; do
        printf '{"extends": "Rigs/Person", "skins": {"default": {"armBackUpper": {"upper_arm": {"image": "%s"}}}}}' "$image" >"$2/seed_${image//\//_}"
      done ;;
  esac
}
status=0
for src in "$root"/tools/fuzz/*Fuzz.cpp; do
  name=$(basename "$src" .cpp)
  [ -n "$only" ] && [ "$only" != "$name" ] && continue
  bin="$out/$name"
  if [ ! -x "$bin" ]; then echo "fuzz: $name is not built (tools/fuzz/build.sh)"; exit 77; fi
  corpus=$(mktemp -d)
  case $name in
    TiledMapFuzz|SkeletonFuzz|ReplayFileFuzz) seeds_of "$name" | while read -r f; do cp "$f" "$corpus/"; done
      extra_seeds "$name" "$corpus" ;;
    JsonTablesFuzz) k=0; for f in "$root"/assets/data/*.json; do k=$((k + 1)); { printf "\\x$(printf %02x $k)"; cat "$f"; } >"$corpus/seed$k"; done ;;
    *) k=0; seeds_of "$name" | while read -r line; do k=$((k + 1)); printf '%s' "$line" >"$corpus/seed$k"; done ;;
  esac
  mkdir -p "$out/findings"
  log=$(mktemp)
  if "$bin" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$name-" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $name ran $runs inputs in ${seconds} s, no finding"
  else
    echo "fuzz: $name found a fault:"; tail -40 "$log"; status=1
  fi
  rm -rf "$corpus" "$log"
done
exit $status
