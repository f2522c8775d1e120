#!/usr/bin/env bash
# Rasterises the template designer's pictures from their SVG sources. Run
# after changing a source; the PNGs are kept in the repository so the build
# needs no SVG tools.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (Debian: librsvg2-bin)" >&2; exit 1; }
mkdir -p images/TemplateDesigner
for src in images-src/TemplateDesigner/*.svg; do
  rsvg-convert --format png --output "images/TemplateDesigner/$(basename "$src" .svg).png" "$src"
done
