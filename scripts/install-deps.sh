#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache mold pkg-config make python3
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libxlsxwriter-dev libzip-dev libgl-dev libbenchmark-dev
  # libcrypto for the Ed25519 signature of the release manifest, zlib for compressed price pages
  libssl-dev zlib1g-dev
  xvfb xauth libgl1-mesa-dri
  python3-openpyxl
  # Arial- and Courier New-compatible metrics for the label and certificate
  # layouts; pdftoppm renders the PDF exports in the tests.
  fonts-liberation2 poppler-utils
)
# Extra packages a make target needs only for itself (clang for `make fuzz`).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
