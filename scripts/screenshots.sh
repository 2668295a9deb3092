#!/usr/bin/env bash
# Builds the screenshot tool and drives a field test through every screen
# offscreen, saving pictures of them.
#
#   scripts/screenshots.sh                          the pictures of the help guides and
#                                                   the README (guides/figures/tela_*.png,
#                                                   and guides/en|es/figures/ in English and
#                                                   Spanish); commit them after a screen changes
#   scripts/screenshots.sh OUTPUT_DIR [WxH ...]     every screen at the sizes given
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target kov_screenshots -j"$(nproc)"
if (($# == 0)); then
  QT_QPA_PLATFORM=offscreen build/release/tools/kov_screenshots --figures guides/figures
  for language in en es; do
    QT_QPA_PLATFORM=offscreen build/release/tools/kov_screenshots --language "$language" \
      --figures "guides/$language/figures"
  done
  exit 0
fi
QT_QPA_PLATFORM=offscreen build/release/tools/kov_screenshots "$@"
