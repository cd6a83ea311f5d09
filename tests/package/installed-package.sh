#!/usr/bin/env bash
# The Debian package as a player gets it: its Depends resolve in the machine's archive, and unpacked
# into an empty folder (nothing of the build tree around it) the program there prints its version,
# plays headless and draws a window under a virtual display, with its menu entry and metadata valid.
# Usage: installed-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed package: $*" >&2; exit 1; }

apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.txt" 2>&1 ||
  fail "its Depends do not resolve: $(tail -3 "$work/apt.txt")"

root="$work/root"
mkdir "$root"
dpkg -x "$deb" "$root"
export LD_LIBRARY_PATH="$root/usr/lib/x86_64-linux-gnu:$root/usr/lib"
program="$root/usr/bin/wallbreaker"
cd "$work"

version=$("$program" --version)
[ "$version" = "Wall Breaker $(dpkg-deb -f "$deb" Version)" ] || fail "--version printed '$version'"
"$program" --headless --frames 60 --data-dir :memory: >"$work/headless.txt" 2>&1 ||
  fail "--headless failed: $(tail -3 "$work/headless.txt")"
xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
  "$program" --data-dir :memory: --lang English --screenshot "$work/menu.png" --frames 5 >"$work/window.txt" 2>&1 ||
  fail "the window failed: $(tail -3 "$work/window.txt")"
# A drawn menu compresses far worse than an empty picture (a flat 1280x720 PNG is a few kB).
[ "$(stat -c %s "$work/menu.png")" -gt 50000 ] || fail "the screenshot is nearly empty"

id=com.graniteworks.WallBreaker
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  fail "the metadata is not valid: $(cat "$work/appstream.txt")"
for side in 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${side}x${side}/apps/$id.png" ] || fail "no ${side}-pixel icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
man -l "$root/usr/share/man/man6/wallbreaker.6.gz" >/dev/null 2>&1 || zcat "$root/usr/share/man/man6/wallbreaker.6.gz" |
  grep -q '^\.SH EXIT STATUS' || fail "no manual page"
echo "installed package: $(basename "$deb") plays from an empty folder"
