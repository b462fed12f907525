#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (index.html, orchardine.js, orchardine.wasm,
# orchardine.data). The libraries are built with emscripten from Debian's source packages, at the
# versions the desktop build links, and kept in a cache outside the clone keyed by those versions
# (ORCHARDINE_WEB_CACHE, default ~/.cache/orchardine-web), so only the first build pays for them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${ORCHARDINE_WEB_BUILD_DIR:-$root/build-web}"
jobs="${ORCHARDINE_JOBS:-$(nproc)}"

# Debian's emscripten runs its optimiser on node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs

packages=(emscripten node-acorn dpkg-dev ninja-build tcl chromium chromium-headless-shell
  python3-fonttools fonts-noto-core fonts-noto-cjk fonts-dejavu-core libthai-data
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev
  libogg-dev libvorbis-dev libbox2d-dev libsqlite3-dev libthai-dev libdatrie-dev zlib1g-dev
  nlohmann-json3-dev libcli11-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run as root:  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The source packages of the libraries, pinned to the versions the desktop build has installed.
libs=(zlib1g-dev libogg-dev libvorbis-dev libfreetype-dev libharfbuzz-dev libsdl2-dev libsdl2-image-dev
  libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libsqlite3-dev libdatrie-dev libthai-dev)
sources=()
for p in "${libs[@]}"; do
  sources+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$p")")
done
recipe_hash="$(cat "$root/web/lib/"* | sha256sum | cut -c1-16)"
key="$(printf '%s\n' "${sources[@]}" "$(emcc --version | head -1)" | sha256sum | cut -c1-16)-$recipe_hash"
cache="${ORCHARDINE_WEB_CACHE:-$HOME/.cache/orchardine-web}"
prefix="$cache/prefix-$key"
export EM_CACHE="$cache/emcache"

if [ ! -f "$prefix/.done" ]; then
  start=$(date +%s)
  src="$cache/src"
  mkdir -p "$src" "$EM_CACHE"
  # Debian's emscripten ships its system libraries prebuilt; a private copy of its cache lets the
  # build add its own without touching the system one.
  [ -d "$EM_CACHE/sysroot" ] || cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
  list=/etc/apt/sources.list.d/orchardine-web-src.sources
  if ! apt-get source --download-only --print-uris "${sources[0]}" >/dev/null 2>&1; then
    [ "$(id -u)" -eq 0 ] || { echo "Needs a deb-src entry for Debian's archive (run as root once)" >&2; exit 1; }
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list"
    apt-get update -q
  fi
  rm -rf "$prefix.tmp" "$src/build"
  mkdir -p "$prefix.tmp/include" "$prefix.tmp/lib" "$src/build"
  for s in "${sources[@]}"; do
    name="${s%%=*}"
    version="${s#*=}"
    upstream="${version#*:}"
    upstream="${upstream%-*}"
    # The Debian part of a package may be gone from the archive while its upstream tarball stays;
    # only the upstream sources are built.
    (cd "$src" && ls "${name}_${upstream}".orig.tar.* >/dev/null 2>&1 ||
      apt-get source -q --download-only "$s" >/dev/null 2>&1 || true)
    tarball="$(ls "$src/${name}_${upstream}".orig.tar.* 2>/dev/null | head -1)"
    [ -n "$tarball" ] || { echo "Cannot fetch the source of $s" >&2; exit 1; }
    mkdir -p "$src/build/$name"
    tar xf "$tarball" -C "$src/build/$name" --strip-components=1
  done
  "$root/web/lib/build-libs.sh" "$src/build" "$prefix.tmp" "$jobs"
  rm -rf "$prefix"
  mv "$prefix.tmp" "$prefix"
  touch "$prefix/.done"
  echo "Web libraries built in $(($(date +%s) - start)) s into $prefix" >&2
fi

# Fonts: the families the language table names, cut down to the characters the game's texts use.
fonts="$out/fonts"
mkdir -p "$fonts"
/usr/bin/python3 "$root/web/subset-fonts.py" "$root/assets" "$fonts"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORCHARDINE_TESTS=OFF \
  -DORCHARDINE_BENCH=OFF -DORCHARDINE_WEB_PREFIX="$prefix" -DORCHARDINE_WEB_FONTS="$fonts" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" >/dev/null
cmake --build "$out" --target orchardine -j "$jobs"
size=0
for f in "$out"/index.html "$out"/index.js "$out"/index.wasm "$out"/index.data; do
  size=$((size + $(gzip -9c "$f" | wc -c)))
done
echo "Built $out/index.html ($((size / 1024)) KiB to download, gzip-compressed)" >&2
