# shellcheck shell=bash
# Shared by the packaging tests: a scratch folder that goes away with the test, and a
# way to read a PNG file's size without an image tool. Source it after `set -euo pipefail`.
trap 'echo "stopped at line $LINENO: $BASH_COMMAND (status $?)"' ERR

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# png_size FILE: prints WIDTHxHEIGHT from the PNG header; fails on anything not a PNG.
png_size() {
  local signature
  signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$1 is not a PNG file"
  local width height
  width=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  height=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "${width}x${height}"
}

# A screenshot taken by the installed program, as a packager's smoke test would: it
# proves the program starts, finds its font and draws, with nothing from the build tree.
screenshot_script() {
  printf 'wait 0.5\nscreenshot %s\n' "$1"
}
