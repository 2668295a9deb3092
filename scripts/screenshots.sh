#!/usr/bin/env bash
# Builds the screenshot tool and drives a field test through every screen
# offscreen, saving pictures of them.
#
#   scripts/screenshots.sh                          the pictures of the help guides and
#                                                   the README (guides/figures/tela_*.png);
#                                                   commit them after a screen changes
#   scripts/screenshots.sh OUTPUT_DIR [WxH ...]     every screen at the sizes given
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# == 0)); then
  set -- --figures guides/figures
fi
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target kov_screenshots -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/release/tools/kov_screenshots "$@"
