#!/usr/bin/env bash
# Installs the build into a throw-away prefix and checks that the installed game runs from another
# folder without being told where its assets are, and that its menu entry, icons and software-centre
# entry are valid. usage: check_install.sh BUILD_DIR PACKAGE_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install check: $*" >&2; exit 1; }

out=$(cd / && env -u ORCHARDINE_ASSETS "$prefix/bin/orchardine" --check-data 2>&1) || fail "installed game: $out"
echo "$out" | grep -q "checking the assets in $prefix/share/orchardine/assets" ||
  fail "the installed game did not use its own assets: $out"

desktop="$prefix/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
grep -q "^Icon=$id$" "$desktop" || fail "the menu entry names another icon"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refused $metainfo"

for size in 16 24 32 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
echo "install check: the installed game, its menu entry, icons and metainfo are fine"
