#!/usr/bin/env bash
# scripts/play on a checkout of its own: a one-file program in place of the game, so a
# build takes a second. The first start builds it (one line on the terminal, the
# build's output in build/play.log) and passes the arguments on; a start with nothing
# changed does not build again; an edited, added or removed source, or an edited
# CMakeLists.txt, builds again; a build that fails shows its error, exits non-zero and
# builds again at the next start.
#   PlayTest.sh CHECKOUT
set -euo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND (status $?)"' ERR
checkout=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

root=$work/checkout
mkdir -p "$root/scripts/lib" "$root/app"
cp "$checkout/scripts/play" "$root/scripts/"
cp "$checkout/scripts/lib/common.sh" "$root/scripts/lib/"
cat >"$root/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(PlayFixture LANGUAGES CXX)
include(CTest)
if(BUILD_TESTING)
  message(FATAL_ERROR "scripts/play builds with the tests off")
endif()
add_subdirectory(app)
CMAKE
cat >"$root/app/CMakeLists.txt" <<'CMAKE'
file(GLOB sources CONFIGURE_DEPENDS *.cpp)
add_executable(twofold ${sources})
target_compile_definitions(twofold PRIVATE WORD="-")
CMAKE
write_main() {
  cat >"$root/app/main.cpp" <<CPP
#include <cstdio>
const char* Extra();
int main(int argc, char** argv) {
  std::printf("$1");
  for (int i = 1; i < argc; ++i) std::printf(" [%s]", argv[i]);
  std::printf(" %s%s\\n", WORD, Extra());
}
CPP
}
write_main "first"
echo 'const char* Extra() { return ""; }' >"$root/app/extra.cpp"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
game=$root/build/release/app/twofold
built() { stat -c %Y.%y "$game"; }

# play ARGS...: runs scripts/play, its output (standard error first) in $out and its
# status in $status; standard output alone in $printed.
play() {
  status=0
  "$root/scripts/play" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
  printed=$(cat "$work/stdout")
  out=$(cat "$work/stderr" "$work/stdout")
}

# expect_start WHAT BUILDS OUTPUT ARGS...: a start after WHAT, building or not.
expect_start() {
  local what=$1 builds=$2 want=$3
  shift 3
  local before
  before=$(built 2>/dev/null || echo none)
  play "$@"
  local lines
  if [ "$builds" = yes ]; then
    lines=$(printf 'Building Twofold (the log: build/play.log)\n%s' "$want")
    [ "$(built)" != "$before" ] || fail "$what: the program was not built again"
  else
    lines=$want
    [ "$(built)" = "$before" ] || fail "$what: the program was built again"
  fi
  [ "$status" -eq 0 ] || fail "$what: status $status"
  [ "$printed" = "$want" ] || fail "$what: the program's output has more than its own: $printed"
  [ "$out" = "$lines" ] || fail "$what: printed
$out
-- instead of --
$lines"
}

expect_start "a checkout never built" yes "first [--help] -" --help
grep -q "Built target twofold" "$root/build/play.log" || fail "the build's output is not in build/play.log"
expect_start "nothing changed" no "first [--version] [a b] -" --version "a b"

write_main "second"
expect_start "an edited source" yes "second -"
expect_start "nothing changed since" no "second -"

echo 'const char* Other() { return "other"; }' >"$root/app/other.cpp"
expect_start "an added source" yes "second -"
rm "$root/app/other.cpp"
expect_start "a removed source" yes "second -"

sed -i 's/WORD="-"/WORD="+"/' "$root/app/CMakeLists.txt"
expect_start "an edited CMakeLists.txt" yes "second +"

echo 'const char* Extra() { return "" }' >"$root/app/extra.cpp"
play
[ "$status" -ne 0 ] || fail "a failed build exits with status 0"
grep -q "extra.cpp.*error" <<<"$out" || fail "a failed build does not show the compiler's error: $out"
grep -q "first\|second" <<<"$out" && fail "the program ran after a failed build: $out"
echo 'const char* Extra() { return "fixed"; }' >"$root/app/extra.cpp"
expect_start "a fixed source after a failed build" yes "second +fixed"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "scripts/play builds when the checkout changed, and only then"
