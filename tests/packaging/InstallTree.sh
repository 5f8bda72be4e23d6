#!/usr/bin/env bash
# InstallTree.sh BUILD_DIR VERSION: installs the build into a scratch DESTDIR with the
# prefix a distribution uses, checks that every file a desktop needs is where its
# standard puts it, and runs the installed program from there.
set -euo pipefail
# shellcheck source=tests/packaging/common.sh
source "$(dirname "$0")/common.sh"
build=$1 version=$2
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" || {
  cat "$scratch/install.log"
  fail "cmake --install failed"
}

id=io.github.twofold.Twofold
# Every file the install must make, and nothing outside the prefix.
expected=(
  usr/bin/twofold
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man6/twofold.6.gz
)
icon_sizes=(16 24 32 48 64 128 256 512)
for size in "${icon_sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
# The licence files come from the repository when it has them.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for licence in LICENSE THIRD-PARTY.md; do
  [ -f "$source_dir/$licence" ] && expected+=("usr/share/doc/twofold/$licence")
done
if [ -d "$source_dir/licenses" ]; then
  while IFS= read -r file; do expected+=("usr/share/doc/twofold/${file#"$source_dir"/}"); done \
    < <(find "$source_dir/licenses" -type f)
fi
for file in "${expected[@]}"; do [ -f "$root/$file" ] || fail "the install has no $file"; done
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "the install has files nobody asked for: $unexpected"
[ -x "$root/usr/bin/twofold" ] || fail "usr/bin/twofold is not executable"

for size in "${icon_sizes[@]}"; do
  got=$(png_size "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

# The desktop entry starts the installed program under the names the team uses.
desktop=$root/usr/share/applications/$id.desktop
for line in Exec=twofold Icon=$id StartupWMClass=twofold "Categories=Game;LogicGame;"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry has no line $line"
done
# The metainfo's newest release is this version: a version bump needs a release entry.
newest=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$newest" = "<release version=\"$version\"" ] || fail "the metainfo's newest release is $newest, not $version"

# The manual page is the help text: every option of --help is in it, and it renders.
man_page=$root/usr/share/man/man6/twofold.6.gz
gzip -dc "$man_page" >"$scratch/twofold.6" || fail "the manual page is not gzip-compressed"
grep -q "^\.TH TWOFOLD 6 .*twofold $version" "$scratch/twofold.6" || fail "the manual page's title names no version $version"
if command -v man >/dev/null; then
  LC_ALL=C MANWIDTH=80 man -l "$man_page" >"$scratch/man.txt" 2>"$scratch/man.err" || fail "man cannot render the page"
  [ ! -s "$scratch/man.err" ] || { cat "$scratch/man.err"; fail "man complains about the page"; }
  rendered=$scratch/man.txt
else
  rendered=$scratch/twofold.6
fi
for option in $("$root/usr/bin/twofold" --help | grep -o '^  --[a-z-]*'); do
  plain=$(sed 's/\\-/-/g' "$rendered")
  grep -qe "$option" <<<"$plain" || fail "the manual page does not describe $option"
done

# The installed program runs from the install tree alone.
[ "$("$root/usr/bin/twofold" --version)" = "twofold $version" ] || fail "the installed program's version"
cd "$scratch"
screenshot_script "$scratch/shot.png" >"$scratch/shot.txt"
SDL_AUDIODRIVER=dummy "$root/usr/bin/twofold" --headless --script "$scratch/shot.txt" >"$scratch/run.log" 2>&1 || {
  cat "$scratch/run.log"
  fail "the installed program did not run its script"
}
[ "$(png_size "$scratch/shot.png")" = 1080x1920 ] || fail "the installed program's screenshot"
if grep -q "is not installed" "$scratch/run.log"; then
  cat "$scratch/run.log"
  fail "the installed program did not find its font"
fi
echo "installed ${#expected[@]} files; the program ran from the install tree"
