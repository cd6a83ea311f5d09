#!/usr/bin/env bash
# The Debian package as a player gets it. With debootstrap (and the network to Debian's archive), a
# clean Debian root is made once (kept in build/package/clean-root), copied, and the package is
# installed into the copy with `apt-get install ./….deb`, which brings exactly its Depends; without
# it, the package is unpacked with `dpkg -x` into an empty folder and run on the machine's libraries.
# Either way the program there prints its version, plays headless and draws a window under a virtual
# display, with its menu entry, metadata, icons and manual page in place.
# Usage: installed-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
root="$work/root"
cleanup() {
  mountpoint -q "$root/proc" 2>/dev/null && umount "$root/proc"
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
fail() { echo "installed package: $*" >&2; exit 1; }
id=com.graniteworks.wallbreaker
base="$(cd "$here/../.." && pwd)/build/package/clean-root"

if command -v debootstrap >/dev/null && [ "$(id -u)" -eq 0 ]; then
  if [ ! -x "$base/usr/bin/apt-get" ]; then
    rm -rf "$base"
    # The same release and archive as the machine's own apt entry.
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$( { grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{ print $2 }'
                grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{ print $2 }'; } |
              grep -E '/debian/?$' | head -1 || true)
    debootstrap --variant=minbase "$suite" "$base" $mirror >"$work/debootstrap.txt" 2>&1 ||
      fail "debootstrap failed: $(tail -3 "$work/debootstrap.txt")"
  fi
  cp -a "$base" "$root"
  mount -t proc proc "$root/proc"
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  cp "$deb" "$root/tmp/"
  in_root() { chroot "$root" "$@"; }
  { in_root apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -qq --no-install-recommends \
      "/tmp/$(basename "$deb")" xvfb xauth; } >"$work/apt.txt" 2>&1 ||
    fail "apt-get install did not install it: $(tail -5 "$work/apt.txt")"
  where=/tmp
  mode="installed with apt-get into a clean Debian root"
else
  mkdir "$root"
  dpkg -x "$deb" "$root"
  in_root() { env LD_LIBRARY_PATH="$root/usr/lib/x86_64-linux-gnu:$root/usr/lib" "$root$1" "${@:2}"; }
  where=$work
  mode="unpacked into an empty folder"
fi
cd "$work"

version=$(in_root /usr/bin/wallbreaker --version)
[ "$version" = "Wall Breaker $(dpkg-deb -f "$deb" Version)" ] || fail "--version printed '$version'"
in_root /usr/bin/wallbreaker --headless --frames 60 --data-dir :memory: >"$work/headless.txt" 2>&1 ||
  fail "--headless failed: $(tail -3 "$work/headless.txt")"
if [ "$where" = /tmp ]; then
  in_root env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/wallbreaker --data-dir :memory: \
    --lang English --screenshot /tmp/menu.png --frames 5 >"$work/window.txt" 2>&1 || fail "the window failed: $(tail -3 "$work/window.txt")"
  shot="$root/tmp/menu.png"
else
  xvfb-run -a -s "-screen 0 1280x720x24" env SDL_AUDIODRIVER=dummy LD_LIBRARY_PATH="$root/usr/lib" \
    "$root/usr/bin/wallbreaker" --data-dir :memory: --lang English --screenshot "$work/menu.png" --frames 5 \
    >"$work/window.txt" 2>&1 || fail "the window failed: $(tail -3 "$work/window.txt")"
  shot="$work/menu.png"
fi
# A drawn menu compresses far worse than an empty picture (a flat 1280x720 PNG is a few kB).
[ "$(stat -c %s "$shot")" -gt 50000 ] || fail "the screenshot is nearly empty"
! grep -q "FONTS:" "$work/window.txt" || fail "fonts are missing: $(grep FONTS: "$work/window.txt")"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  fail "the metadata is not valid: $(cat "$work/appstream.txt")"
for side in 48x48 64x64 128x128 256x256 512x512; do
  [ -s "$root/usr/share/icons/hicolor/$side/apps/$id.png" ] || fail "no $side icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
zcat "$root/usr/share/man/man6/wallbreaker.6.gz" | grep -q '^\.SH EXIT STATUS' || fail "no manual page"
echo "installed package: $(basename "$deb") $mode plays: $version"
