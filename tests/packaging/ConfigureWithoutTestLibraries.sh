#!/usr/bin/env bash
# ConfigureWithoutTestLibraries.sh SOURCE_DIR CXX build|configure: a packager's configure
# in a fresh build folder, with the tests off and GoogleTest and Google Benchmark made
# unfindable (any find_package of them that is REQUIRED then fails the configure); checks
# that the game and its packaging targets are there and no test or benchmark program is.
# With "build" it then builds everything the packager's `make` builds (the game, its
# icons and manual page): about a minute and a half on two cores, so the sanitizer
# build, whose compiler has built the same code already, only configures.
set -euo pipefail
# shellcheck source=tests/packaging/common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1 cxx=$2 mode=$3
build=$scratch/build
cmake --no-warn-unused-cli -S "$source_dir" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/configure.log" 2>&1 || {
  cat "$scratch/configure.log"
  fail "the configure without test libraries failed"
}
cmake --build "$build" --target help >"$scratch/targets"
for target in twofold twofold_desktop_icons twofold_man_page package install; do
  grep -qE "^\.\.\. $target( |$)" "$scratch/targets" || fail "no target $target"
done
if grep -E '^\.\.\. .*(_tests|_bench|gtest|gmock|benchmark)' "$scratch/targets"; then
  fail "a test or benchmark target is configured"
fi
[ ! -f "$build/tests/CTestTestfile.cmake" ] || fail "the tests folder was configured"
grep -q "CPACK_GENERATOR \"DEB\"" "$build/CPackConfig.cmake" || fail "no Debian package configured"
if [ "$mode" = build ]; then
  cmake --build "$build" -j "$(nproc)" >"$scratch/build.log" 2>&1 || {
    tail -n 50 "$scratch/build.log"
    fail "the build without test libraries failed"
  }
  [ -x "$build/app/twofold" ] || fail "the build made no program"
  [ -f "$build/packaging/twofold.6.gz" ] || fail "the build made no manual page"
  [ -f "$build/packaging/icons/512x512.png" ] || fail "the build made no icons"
  echo "built without GoogleTest and Google Benchmark"
else
  echo "configured without GoogleTest and Google Benchmark"
fi
