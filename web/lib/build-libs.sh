#!/usr/bin/env bash
# Builds the game's libraries with emscripten: build-libs.sh SOURCES PREFIX JOBS. SOURCES holds one
# unpacked upstream tree per Debian source package, named after the package. Everything is static
# and without threads, so the page needs no cross-origin isolation.
set -euo pipefail
src="$1"
prefix="$2"
jobs="$3"
export NODE_PATH=/usr/share/nodejs
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
export PKG_CONFIG_PATH=""
flags="-O2"
mkdir -p "$prefix/include" "$prefix/lib"
log="$prefix/build.log"
: >"$log"

step() { echo "web libraries: $1" >&2; }

cm() { # cm NAME [cmake options...]
  local name="$1"
  shift
  step "$name"
  emcmake cmake -S "$src/$name" -B "$src/$name/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" >>"$log" 2>&1 || { tail -c 3000 "$log" >&2; exit 1; }
  cmake --build "$src/$name/_build" -j "$jobs" >>"$log" 2>&1 || { tail -c 3000 "$log" >&2; exit 1; }
  cmake --install "$src/$name/_build" >>"$log" 2>&1 || { tail -c 3000 "$log" >&2; exit 1; }
}

ac() { # ac NAME [configure options...]: an autotools package
  local name="$1"
  shift
  step "$name"
  (cd "$src/$name" && emconfigure ./configure --host=wasm32-unknown-linux --prefix="$prefix" --disable-shared --enable-static CFLAGS="$flags" \
    "$@" >>"$log" 2>&1 && emmake make -j "$jobs" >>"$log" 2>&1 && emmake make install >>"$log" 2>&1) ||
    { tail -c 3000 "$log" >&2; exit 1; }
}

# configure cannot run what emcc builds under this node, so autotools packages build as cross builds.
step zlib
[ -f "$prefix/lib/libz.a" ] || (cd "$src/zlib" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" >>"$log" 2>&1 &&
  emmake make -j "$jobs" install >>"$log" 2>&1) || { tail -c 3000 "$log" >&2; exit 1; }
ac libogg
ac libvorbis --disable-oggtest --disable-examples --disable-docs
cm freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_REQUIRE_ZLIB=ON
cm harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_BUILD_UTILS=OFF -DHB_HAVE_GOBJECT=OFF
cm libsdl2 -DSDL_THREADS=OFF -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
cm libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
cm libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
cm libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF
cm box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# SQLite: its amalgamation is generated on the host (tclsh), then compiled for the browser.
step sqlite3
(cd "$src/sqlite3" && { [ -f sqlite3.c ] || { ./configure >>"$log" 2>&1 && make sqlite3.c >>"$log" 2>&1; }; }) ||
  { tail -c 3000 "$log" >&2; exit 1; }
# The page copies the file to IndexedDB after each write; an fsync would have to suspend the game.
emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_NO_SYNC=1 -c "$src/sqlite3/sqlite3.c" -o "$src/sqlite3/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$src/sqlite3/sqlite3.o"
cp "$src/sqlite3/sqlite3.h" "$src/sqlite3/sqlite3ext.h" "$prefix/include/"

# libdatrie and libthai: only their libraries; the Thai word dictionary is Debian's built one, packed
# with the game.
step libdatrie
(cd "$src/libdatrie" && emconfigure ./configure --host=wasm32-unknown-linux --prefix="$prefix" --disable-shared \
  --enable-static --disable-doxygen-doc CFLAGS="$flags" >>"$log" 2>&1 && emmake make -C datrie -j "$jobs" install \
  >>"$log" 2>&1 && emmake make install-pkgconfigDATA >>"$log" 2>&1) || { tail -c 3000 "$log" >&2; exit 1; }
step libthai
(cd "$src/libthai" && emconfigure ./configure --host=wasm32-unknown-linux --prefix="$prefix" --disable-shared \
  --enable-static --disable-doxygen-doc --disable-dict CFLAGS="$flags" DATRIE_CFLAGS="-I$prefix/include" \
  DATRIE_LIBS="-L$prefix/lib -ldatrie" >>"$log" 2>&1 && emmake make -C src -j "$jobs" install >>"$log" 2>&1 &&
  emmake make -C include install >>"$log" 2>&1 && emmake make install-pkgconfigDATA >>"$log" 2>&1) ||
  { tail -c 3000 "$log" >&2; exit 1; }

# Header-only libraries: the same copies the desktop build uses.
cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"
