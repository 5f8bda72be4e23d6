#!/usr/bin/env bash
# DebPackage.sh BUILD_DIR VERSION: makes the Debian package with CPack in a scratch
# folder, checks its control fields and contents, unpacks it into a scratch root (no
# dpkg database touched) and runs the unpacked program headless. Exits 77 (skipped) when
# dpkg-deb or dpkg-shlibdeps (package dpkg-dev) is missing.
set -euo pipefail
# shellcheck source=tests/packaging/common.sh
source "$(dirname "$0")/common.sh"
build=$1 version=$2
command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null || exit 77
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  fail "cpack -G DEB failed"
}
arch=$(dpkg --print-architecture)
deb=$scratch/out/twofold_${version}_$arch.deb
[ -f "$deb" ] || { ls "$scratch/out"; fail "no package twofold_${version}_$arch.deb"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = twofold ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Homepage)" = https://github.com/twofold/twofold ] || fail "Homepage: $(field Homepage)"
[ "$(field Maintainer)" = "The Twofold developers" ] || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
# Worked out from the program's libraries, plus the font it looks up at run time.
depended_packages=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 libfontconfig1 libc6 libstdc++6 fonts-dejavu-core; do
  grep -qxF "$needed" <<<"$depended_packages" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents"
for file in ./usr/bin/twofold ./usr/share/applications/io.github.twofold.Twofold.desktop \
  ./usr/share/metainfo/io.github.twofold.Twofold.metainfo.xml ./usr/share/man/man6/twofold.6.gz \
  ./usr/share/icons/hicolor/512x512/apps/io.github.twofold.Twofold.png; do
  grep -qxF "$file" "$scratch/contents" || fail "the package has no $file"
done

dpkg -x "$deb" "$scratch/root"
cd "$scratch"
SDL_AUDIODRIVER=dummy "$scratch/root/usr/bin/twofold" --headless --frames 30 >"$scratch/run.log" 2>&1 || {
  cat "$scratch/run.log"
  fail "the unpacked program did not run"
}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
