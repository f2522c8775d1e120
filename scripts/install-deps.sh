#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (as root or via sudo).
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-svg-dev libqt6sql6-sqlite qt6-image-formats-plugins
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n zlib1g-dev
  # DejaVu draws the Latin texts, Noto CJK the Japanese and Chinese translations.
  fonts-dejavu-core fonts-noto-cjk
  poppler-utils qpdf zbar-tools dmtx-utils librsvg2-bin libtiff-tools libxml2-utils
  jq sqlite3 curl cups cups-client printer-driver-cups-pdf xvfb xdotool pngcheck chromium
)
# --fuzz: clang with its libFuzzer and sanitizer runtimes, for scripts/fuzz.sh.
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
