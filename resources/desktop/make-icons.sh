#!/usr/bin/env bash
# Renders the application icon's PNG sizes from qel.svg (librsvg); the PNGs are kept in the tree.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p icons
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" qel.svg -o "icons/qel-$size.png"
done
