#!/usr/bin/env bash
# ValidateDesktopFiles.sh BUILD_DIR: installs the build into a scratch DESTDIR and checks
# the desktop entry with desktop-file-validate and the tree's metainfo (with the desktop
# entry and icons it names) with appstreamcli, offline. Each tool that is missing is
# skipped; with neither the test exits 77 (skipped).
set -euo pipefail
# shellcheck source=tests/packaging/common.sh
source "$(dirname "$0")/common.sh"
build=$1
have_desktop=$(command -v desktop-file-validate || true)
have_appstream=$(command -v appstreamcli || true)
[ -n "$have_desktop" ] || [ -n "$have_appstream" ] || exit 77
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

id=io.github.twofold.Twofold
if [ -n "$have_desktop" ]; then
  # It says nothing when the entry is valid; hints are printed but do not fail it.
  desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
  echo "desktop entry valid"
else
  echo "desktop-file-validate is not installed (package desktop-file-utils): entry not checked"
fi
if [ -n "$have_appstream" ]; then
  appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
  # The tree as a software centre reads it: the metainfo finds its desktop entry and icons.
  appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli validate-tree"
else
  echo "appstreamcli is not installed (package appstream): metainfo not checked"
fi
