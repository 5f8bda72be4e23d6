# Builds the C libraries the web build links (SDL2, FreeType, SDL2_ttf) for
# WebAssembly from Debian's own source packages, once, into a prefix the web build
# reuses. emscripten's ports would download their sources from the network instead.
# Source it after common.sh; it defines functions only.

# The Debian packages the web build needs on top of the desktop ones, and the browser
# its test plays it in.
TWOFOLD_WEB_PACKAGES=(emscripten googletest dpkg-dev xz-utils fonttools fonts-dejavu-core cmake nlohmann-json3-dev nodejs chromium)

# The source packages, in the order they build (each needs the ones before it).
TWOFOLD_WEB_SOURCES=(libsdl2 freetype libsdl2-ttf)

# Bumped whenever the options below change, so that an old prefix is rebuilt.
TWOFOLD_WEB_LIBS_RECIPE=6

# web_libs_dir ROOT: the folder of the prebuilt libraries (TWOFOLD_WEB_LIBS when set, to
# try other library options beside the usual build/web-libs).
web_libs_dir() { echo "${TWOFOLD_WEB_LIBS:-$1/build/web-libs}"; }

# web_libs_work DIR: this recipe's own folder in DIR (sources, builds and the prefix), so
# that a checkout of another recipe builds beside it instead of deleting it.
web_libs_work() { echo "$1/recipe-$TWOFOLD_WEB_LIBS_RECIPE"; }

# web_prepare ROOT: the tools' environment and this recipe's libraries, built if missing.
web_prepare() {
  local libs
  libs=$(web_libs_dir "$1")
  web_environment "$libs"
  build_web_libs "$libs"
}

# emscripten's tools are node programs whose modules Debian installs here.
web_environment() {
  export NODE_PATH=/usr/share/nodejs
  # Keep emscripten's cache of system libraries beside the build when the shared one
  # cannot be written (a user without root).
  if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
    export EM_CACHE="$1/emcache"
  fi
}

# fetch_web_sources DIR: downloads the source packages into DIR through a source list of
# our own, so the system's apt configuration is left as it is.
fetch_web_sources() {
  local dir=$1
  local apt="$dir/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$apt/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
  apt-get "${options[@]}" update -qq
  (cd "$dir" && apt-get "${options[@]}" source --download-only -qq "${TWOFOLD_WEB_SOURCES[@]}")
}

# unpack_web_source DIR PACKAGE: the upstream tree of PACKAGE, unpacked once; prints its path.
unpack_web_source() {
  local dir=$1 package=$2
  local orig
  orig=$(ls "$dir/${package}_"*.orig.tar.* | head -n 1)
  local tree="$dir/src/$package"
  if [ ! -d "$tree" ]; then
    mkdir -p "$tree"
    tar -xf "$orig" -C "$tree" --strip-components=1
  fi
  echo "$tree"
}

# web_cmake_library SOURCE BUILD PREFIX [cmake options...]
web_cmake_library() {
  local source=$1 build=$2 prefix=$3
  shift 3
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >"$build.log" 2>&1 || { cat "$build.log"; return 1; }
  cmake --build "$build" -j "$(jobs)" >>"$build.log" 2>&1 || { tail -n 50 "$build.log"; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 50 "$build.log"; return 1; }
}

# FreeType with only what a TrueType font drawn by SDL2_ttf needs.
write_freetype_modules() {
  cat >"$1/include/freetype/config/ftmodule.h" <<'EOF'
/* The game draws one TrueType font: its driver, the tables it reads, and a renderer. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  # The font is a plain TrueType file with a Unicode cmap: no compressed or Mac fonts,
  # no glyph names (the Adobe glyph list alone weighs tens of kilobytes), no bitmaps,
  # colour layers, variations or SVG glyphs. Hinting and the auto-hinter stay as they are.
  local option
  for option in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_POSTSCRIPT_NAMES \
    FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK \
    FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_GX_VAR_SUPPORT \
    TT_CONFIG_OPTION_BDF; do
    sed -i "s|^#define $option\\b.*|/* $option: left out */|" "$1/include/freetype/config/ftoption.h"
  done
}

# build_web_libs DIR: leaves the libraries and their CMake packages in
# DIR/recipe-N/prefix (N the recipe above).
build_web_libs() {
  local dir
  dir=$(web_libs_work "$1")
  local prefix="$dir/prefix"
  local stamp="$prefix/.recipe"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$TWOFOLD_WEB_LIBS_RECIPE" ]; then return 0; fi
  echo "== web libraries (once, into $prefix)"
  rm -rf "$prefix" "$dir/build" "$dir/src"
  mkdir -p "$dir/build"
  fetch_web_sources "$dir"
  local sdl freetype ttf
  sdl=$(unpack_web_source "$dir" libsdl2)
  freetype=$(unpack_web_source "$dir" freetype)
  ttf=$(unpack_web_source "$dir" libsdl2-ttf)

  # The game uses video, rendering, events, timers, audio and game controllers (the
  # joystick subsystem, over the browser's gamepads); the rest stays out. Its
  # surfaces are 32-bit RGBA: no palettes, run-length or YUV pictures, and no character
  # sets beyond UTF-8 (the C library's iconv tables weigh over a hundred kilobytes).
  local off=()
  local subsystem
  for subsystem in HAPTIC HIDAPI POWER THREADS SENSOR LOCALE MISC LOADSO FILESYSTEM; do
    off+=("-DSDL_$subsystem=OFF")
  done
  echo "   SDL2"
  web_cmake_library "$sdl" "$dir/build/sdl" "$prefix" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_DISKAUDIO=OFF -DSDL_OPENGL=OFF -DSDL_SYSTEM_ICONV=OFF "${off[@]}" \
    -DCMAKE_C_FLAGS="-DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_YUV=0"

  echo "   FreeType"
  write_freetype_modules "$freetype"
  web_cmake_library "$freetype" "$dir/build/freetype" "$prefix" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

  echo "   SDL2_ttf"
  web_cmake_library "$ttf" "$dir/build/ttf" "$prefix" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF

  # The JSON library is headers only; the system's copy is used, but from inside the
  # prefix, so that no other system header reaches the web compiler.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

  echo "$TWOFOLD_WEB_LIBS_RECIPE" >"$stamp"
}

# The game's font cut down to the Latin-1 characters (what the game writes): a
# sixteenth of the whole font's size. Its names stay, with the licence's description and
# address (name IDs 13 and 14), which the subsetter drops unless asked: the font's
# licence travels with every copy of it.
web_subset_font() {
  local out=$1
  local font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  if [ -f "$out" ] && [ "$out" -nt "$font" ] && [ "$out" -nt "${BASH_SOURCE[0]}" ]; then return 0; fi
  mkdir -p "$(dirname "$out")"
  pyftsubset "$font" --unicodes='U+0020-007E,U+00A0-00FF' --name-IDs='0,1,2,3,4,5,6,13,14' --output-file="$out"
}

# web_build_game ROOT: builds the page's program and assembles build/web/site.
web_build_game() {
  local root=$1
  local build="$root/build/web"
  local prefix
  prefix="$(web_libs_work "$(web_libs_dir "$root")")/prefix"
  web_subset_font "$build/font/DejaVuSans-Bold.ttf"
  echo "== web build"
  # A folder configured with other libraries keeps their packages' places in its cache.
  if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "SDL2_DIR:PATH=$prefix/lib/cmake/SDL2" "$build/CMakeCache.txt"; then
    rm -f "$build/CMakeCache.txt"
  fi
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DTWOFOLD_WERROR=ON -DTWOFOLD_WEB_FONT="$build/font/DejaVuSans-Bold.ttf" \
    -DBUILD_TESTING="${TWOFOLD_WEB_TESTS:-OFF}" >/dev/null
  cmake --build "$build" -j "$(jobs)" --target twofold twofold_icons
  # The icons are painted from the game's own block pictures, with the page's font.
  node "$build/app/twofold_icons.js" "$build/font/DejaVuSans-Bold.ttf" "$build/app"
  # The install dialog's picture is the README's (docs/screenshot.txt renders it).
  node "$root/web/assemble.mjs" "$build/app" "$root/web" "$build/site" "$root/docs/screenshot.png"
  echo "== web site in $build/site"
}

# web_build_bare ROOT: the bare SDL2 page the game's page is measured against
# (bench/web/measure), built in the game's build folder with the game's options, into
# build/web/bare-site. Call it after web_build_game.
web_build_bare() {
  local root=$1
  local build="$root/build/web"
  local site="$build/bare-site"
  cmake --build "$build" -j "$(jobs)" --target twofold_bare
  rm -rf "$site"
  mkdir -p "$site"
  cp "$root/bench/web/bare.html" "$site/index.html"
  cp "$build/bench/web/bare.js" "$build/bench/web/bare.wasm" "$site/"
}

# web_run_unit_tests ROOT: builds the engine's and the game's test programs for
# WebAssembly in the web build (build/web, configured by web_build_game with
# TWOFOLD_WEB_TESTS=ON, so the game's code is compiled once for both) and runs them
# under node, one test at a time as on the desktop. GoogleTest is built there from
# Debian's sources.
web_run_unit_tests() {
  local root=$1
  local build="$root/build/web"
  echo "== web unit tests build"
  cmake --build "$build" -j "$(jobs)" --target twofold_web_tests
  echo "== web unit tests"
  ctest --test-dir "$build" --output-on-failure -j "$(jobs)"
}
