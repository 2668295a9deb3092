#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the screenshots need,
# skipping those already present. Runs as root (or through sudo) without prompts.
set -euo pipefail
packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6sql6-sqlite
  qt6-qpa-plugins libqt6printsupport6 libgl-dev
  libqcustomplot-dev libqcustomplot2.1-qt6
  fonts-open-sans fonts-dejavu-core fonts-symbola
  qt6-translations-l10n
  # lupdate and lrelease; qt6-tools-dev holds their CMake package, LinguistTools
  qt6-l10n-tools qt6-tools-dev
  poppler-utils xvfb xauth x11-apps imagemagick
  dpkg-dev desktop-file-utils appstream
  clang libclang-rt-14-dev
  libxlsxwriter-dev unzip locales
)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The workbook tests write numbers under the C library's Brazilian locale, as
# Qt sets it from a Brazilian user's environment.
if ! locale -a 2>/dev/null | grep -ix 'pt_BR\.utf-\?8' >/dev/null; then
  echo "Making the locale pt_BR.UTF-8"
  $SUDO localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
fi
