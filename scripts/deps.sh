#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only when missing.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail
packages=(cmake g++ ninja-build pkg-config libgtest-dev libbenchmark-dev zlib1g-dev
          libpcre2-dev libflint-dev libflint-arb-dev libantic-dev libtbb-dev libpari-dev qt6-base-dev qt6-translations-l10n
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools appstream fonts-dejavu-core dpkg-dev file "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
