#!/bin/sh
# Renders every SVG under assets/art twice (SDL2_image/nanosvg, the game's loader, and
# rsvg-convert as a second opinion), checks the palette and the allowed SVG subset, and
# builds one contact sheet per folder in /tmp/art_check/sheets.
# Needs: gcc, libsdl2-image-dev, librsvg2-bin, imagemagick (checking tools only).
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${OUT:-/tmp/art_check}
rm -rf "$OUT"; mkdir -p "$OUT/nano" "$OUT/rsvg" "$OUT/sheets"
gcc -O1 -o "$OUT/svg_render" "$ROOT/tools/art/svg_render.c" $(pkg-config --cflags --libs SDL2_image sdl2)
cd "$ROOT/assets/art"
python3 "$ROOT/tools/art/check_svg.py" .
FILES=$(find . -name '*.svg' | sed 's|^\./||' | sort)
"$OUT/svg_render" "$OUT/nano" $FILES
for f in $FILES; do
  rsvg-convert "$f" -o "$OUT/rsvg/$(echo "$f" | tr / _).png" || echo "rsvg FAIL $f"
done
for d in $(echo "$FILES" | cut -d/ -f1 | sort -u); do
  pics=$(ls "$OUT"/nano/"$d"_*.png)
  montage -label '%t' $pics -geometry '120x120+6+6' -tile 8x -background '#d8d8d8' \
    -pointsize 11 "$OUT/sheets/$d.png" 2>/dev/null \
    || montage $pics -geometry '120x120+6+6' -tile 8x -background '#d8d8d8' "$OUT/sheets/$d.png"
done
echo "rendered $(echo "$FILES" | wc -l) files; sheets in $OUT/sheets"
# whole figures put together from their rig parts
python3 "$ROOT/tools/art/assemble_preview.py" "$OUT/preview"
for f in "$OUT"/preview/*.svg; do rsvg-convert "$f" -o "${f%.svg}.png"; done
montage -label '%t' "$OUT"/preview/animal_*.png "$OUT"/preview/person_*.png "$OUT"/preview/zombie_*.png \
  -geometry '+6+6' -tile 6x -background '#6CCB3F' "$OUT/sheets/preview_small.png"
montage -label '%t' "$OUT"/preview/skin_*.png -geometry '+4+4' -tile 8x -background '#6CCB3F' "$OUT/sheets/preview_skins.png"
montage -label '%t' "$OUT"/preview/boss_*.png -geometry '300x300+4+4' -tile 4x -background '#6CCB3F' "$OUT/sheets/preview_bosses.png"
