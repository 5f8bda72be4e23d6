# Shared by the scripts: finds the repository, installs missing Debian packages and
# configures a build folder. Source it; it defines functions only.

twofold_root() { cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd; }

# Debian packages building and running the game need (scripts/play).
TWOFOLD_PLAY_PACKAGES=(
  g++ cmake make pkg-config
  nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev
  libfontconfig-dev fonts-dejavu-core
)
# What the tests and benchmarks add: their libraries, a display for the window tests,
# pictures compared and the format check.
TWOFOLD_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils openbox
  clang-format
  # The packaging tests: the Debian package's dependencies (dpkg-shlibdeps) and the
  # checkers of the desktop entry and the metainfo.
  dpkg-dev desktop-file-utils appstream
)
TWOFOLD_PACKAGES=("${TWOFOLD_PLAY_PACKAGES[@]}" "${TWOFOLD_TEST_PACKAGES[@]}")
# The compiler of the sanitizer build (scripts/test) and its sanitizers' runtime.
TWOFOLD_CLANG_PACKAGES=(clang-14 libclang-rt-14-dev)

# missing_packages PACKAGE...: those not installed, one a line. One dpkg-query for the
# whole list: scripts/play asks on every start.
missing_packages() {
  local -A installed=()
  local status name
  while read -r status name; do
    if [ "$status" = ii ]; then installed[$name]=1; fi
  done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null || true)
  local pkg
  for pkg in "$@"; do
    if [ -z "${installed[$pkg]:-}" ]; then echo "$pkg"; fi
  done
}

# Installs whatever is missing, as root directly or through sudo.
ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_build DIR BUILD_TYPE [extra cmake options...]
configure_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$(twofold_root)" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

jobs() { nproc 2>/dev/null || echo 2; }
