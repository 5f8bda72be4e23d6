# Shared by the scripts: finds the repository, installs missing Debian packages and
# configures a build folder. Source it; it defines functions only.

twofold_root() { cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd; }

# Debian packages the build and the tests need.
TWOFOLD_PACKAGES=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev
  libfontconfig-dev fonts-dejavu-core
  xvfb xauth xdotool imagemagick
  clang-format
  # The packaging tests: the Debian package's dependencies (dpkg-shlibdeps) and the
  # checkers of the desktop entry and the metainfo.
  dpkg-dev desktop-file-utils appstream
)
# The compiler of the sanitizer build (scripts/test) and its sanitizers' runtime.
TWOFOLD_CLANG_PACKAGES=(clang-14 libclang-rt-14-dev)

package_missing() {
  ! dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Installs whatever is missing, as root directly or through sudo.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if package_missing "$pkg"; then missing+=("$pkg"); fi
  done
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
