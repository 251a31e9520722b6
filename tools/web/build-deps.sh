#!/usr/bin/env bash
# Builds the libraries the game links for the browser, with emscripten, from Debian's source
# packages of the very versions the desktop build uses. They go once into a cache outside the
# clone, in a folder named after their versions, so later builds only reuse them.
# Prints the install prefix on the last line of its standard output.
# Needs: emscripten, dpkg-dev and a deb-src entry (tools/web/build sees to them).
set -euo pipefail
shopt -s inherit_errexit

cache_root=${SIEGE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/station-siege-web}
jobs=${SIEGE_JOBS:-2}

# The libraries, each as "source-package binary-package-the-desktop-uses", in build order.
libraries=(
  "zlib zlib1g-dev"
  "libpng1.6 libpng-dev"
  "freetype libfreetype-dev"
  "libsdl2 libsdl2-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "libsdl2-image libsdl2-image-dev"
  "box2d libbox2d-dev"
  "fmtlib libfmt-dev"
  "spdlog libspdlog-dev"
  "nlohmann-json3 nlohmann-json3-dev"
  "cli11 libcli11-dev"
)

# Raise this when a recipe below changes, so the cache is built anew.
recipe=2

versions=()
for entry in "${libraries[@]}"; do
  read -r source binary <<<"$entry"
  versions+=("$source=$(dpkg-query -W -f='${source:Version}' "$binary")")
done
emcc_version=$(emcc -dumpversion)
key=$(printf '%s\n' "recipe $recipe" "emcc $emcc_version" "${versions[@]}" | sha256sum | cut -c1-16)
top=$cache_root/libs-$key
prefix=$top/prefix
mkdir -p "$top/src" "$top/build" "$prefix"
printf '%s\n' "recipe $recipe" "emcc $emcc_version" "${versions[@]}" >"$top/versions.txt"

common=(
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  -Wno-dev
  # The game catches exceptions, and so may what it calls.
  -DCMAKE_CXX_FLAGS=-fexceptions
)

# The source versions to try for a desktop version: that one first; where the archive no longer
# has it (a security update replaced it), the others of the same upstream release, newest first.
candidates() {
  local source=$1 wanted=$2
  echo "$wanted"
  apt-cache showsrc "$source" | sed -n 's/^Version: //p' | sort -u |
    while read -r v; do
      [ "$v" != "$wanted" ] && [ "${v%-*}" = "${wanted%-*}" ] && echo "$v"
    done | sort -r -V
}

# Unpacks one source package (with Debian's patches applied) and prints its folder.
unpack() {
  local source=$1 wanted=$2 dir=$top/src/$1 got=""
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    local download=$top/src/download-$source
    for v in $(candidates "$source" "$wanted"); do
      rm -rf "$download" && mkdir -p "$download"
      if (cd "$download" && apt-get source -q "$source=$v" >&2); then
        got=$v
        break
      fi
    done
    if [ -z "$got" ]; then
      echo "no source of $source ${wanted%-*} could be fetched (is there a deb-src entry?)" >&2
      exit 1
    fi
    [ "$got" = "$wanted" ] || echo "$source $wanted is not to be had; built $got of the same release" >&2
    mv "$(find "$download" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    rm -rf "$download"
    echo "$source=$got" >"$dir/.unpacked"
  fi
  echo "$dir"
}

# Configures, builds and installs a CMake project with emscripten.
cmake_build() {
  local name=$1 dir=$2
  shift 2
  local build=$top/build/$name
  rm -rf "$build"
  emcmake cmake -S "$dir" -B "$build" "${common[@]}" "$@" >&2
  cmake --build "$build" -j "$jobs" >&2
  cmake --install "$build" >&2
}

build_one() {
  local source=$1 dir=$2
  case $source in
    zlib)
      # Debian's source lacks the files zlib's CMake list names for Windows; its own
      # configure script needs none of them.
      rm -rf "$top/build/zlib" && cp -a "$dir" "$top/build/zlib"
      (cd "$top/build/zlib" && emconfigure ./configure --static --prefix="$prefix" >&2 &&
        emmake make -j "$jobs" install >&2) ;;
    libpng1.6)
      cmake_build libpng "$dir" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$prefix" -DM_LIBRARY= ;;
    freetype)
      cmake_build freetype "$dir" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix" ;;
    libsdl2)
      cmake_build sdl2 "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF ;;
    libsdl2-ttf)
      cmake_build sdl2-ttf "$dir" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_INSTALL=ON ;;
    libsdl2-image)
      cmake_build sdl2-image "$dir" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_INSTALL=ON ;;
    box2d)
      cmake_build box2d "$dir" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF ;;
    fmtlib)
      cmake_build fmt "$dir" -DFMT_TEST=OFF -DFMT_DOC=OFF ;;
    spdlog)
      cmake_build spdlog "$dir" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF \
        -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_BUILD_BENCH=OFF -DSPDLOG_BUILD_SHARED=OFF ;;
    nlohmann-json3)
      cmake_build nlohmann-json "$dir" -DJSON_BuildTests=OFF -DJSON_Install=ON ;;
    cli11)
      cmake_build cli11 "$dir" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
        -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF ;;
    *) echo "no recipe for $source" >&2; exit 1 ;;
  esac
}

for item in "${versions[@]}"; do
  source=${item%%=*}
  version=${item#*=}
  stamp=$top/built-$source
  [ -f "$stamp" ] && continue
  echo "== web libraries: $source $version" >&2
  dir=$(unpack "$source" "$version")
  build_one "$source" "$dir"
  touch "$stamp"
done
rm -rf "$top/build"
cat "$top"/src/*/.unpacked >"$top/built-from.txt"
echo "$prefix"
