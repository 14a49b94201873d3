#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root, checks its files and starts the unpacked program
# under the offscreen platform, which must find its help.
# Usage: balicek.sh <cmake> <build directory>
set -euo pipefail
cmake=$1
build=$2
"$cmake" --build "$build" --target package >/dev/null
deb=$(ls -t "$build"/velorin2_*.deb | head -1)
koren=$(mktemp -d)
trap 'rm -rf "$koren"' EXIT
dpkg -x "$deb" "$koren"

chyba() { echo "$deb: $*" >&2; exit 1; }
for f in usr/bin/velorin2 usr/share/applications/velorin2.desktop \
         usr/share/metainfo/cz.velorin.Velorin2.metainfo.xml usr/share/icons/hicolor/scalable/apps/velorin2.svg; do
  [ -s "$koren/$f" ] || chyba "chybí $f"
done
for size in 16 32 48 64 128 256; do
  f=usr/share/icons/hicolor/${size}x${size}/apps/velorin2.png
  [ -s "$koren/$f" ] || chyba "chybí $f"
done
[ -x "$koren/usr/bin/velorin2" ] || chyba "velorin2 nelze spustit"
# Nothing but the program's own files, all under /usr.
neznamych=$(cd "$koren" && find . -type f | grep -v -E '^\./usr/(bin/velorin2|share/(applications|metainfo|icons/hicolor)/)' || true)
[ -z "$neznamych" ] || chyba "nečekané soubory: $neznamych"
# The libraries it links, found by dpkg-shlibdeps, are its dependencies.
zavislosti=$(dpkg-deb -f "$deb" Depends)
for balik in libqt6widgets6 libflint libc6; do
  grep -q "$balik" <<<"$zavislosti" || chyba "závislosti bez $balik: $zavislosti"
done
appstreamcli validate --no-net "$koren/usr/share/metainfo/cz.velorin.Velorin2.metainfo.xml" >/dev/null

# The unpacked program starts, with a home of its own, and finds its help in its resources.
export HOME="$koren/domov" XDG_CONFIG_HOME="$koren/domov/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
vystup=$(timeout 60 "$koren/usr/bin/velorin2" --kontrola-startu 2>/dev/null || true)
grep -E -q '^Nápověda: [1-9][0-9]* stránek, [1-9][0-9]* oddílů$' <<<"$vystup" || chyba "program nenašel nápovědu: $vystup"
echo "$deb: $(du -k "$deb" | cut -f1) KiB, $vystup"
