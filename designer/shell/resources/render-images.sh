#!/usr/bin/env bash
# Rasterises the designer's built-in pictures from their SVG sources and
# rewrites the resource lists. Run after changing a source; the PNGs and the
# .qrc files are kept in the repository so the build needs no SVG tools.
#   icons-src/<name>.svg      -> icons/vestra-flat/<n>x<n>/actions/<name>.png
#   icons-src/orvo-quillmark.svg also gives images/quillmark-logo*.png
#   ../../canvas/cursors/src  -> ../../canvas/cursors/32x32
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (Debian: librsvg2-bin)" >&2; exit 1; }

sizes=(16 22 24 32 48)
theme=icons/vestra-flat

render() { rsvg-convert --width "$3" --height "$3" --format png --output "$2" "$1"; }

for n in "${sizes[@]}"; do
  rm -rf "$theme/${n}x${n}"
  mkdir -p "$theme/${n}x${n}/actions"
done
for src in icons-src/*.svg; do
  name=$(basename "$src" .svg)
  for n in "${sizes[@]}"; do
    render "$src" "$theme/${n}x${n}/actions/$name.png" "$n"
  done
done

rm -rf images && mkdir -p images
render icons-src/orvo-quillmark.svg images/quillmark-logo.png 256
render icons-src/orvo-quillmark.svg images/quillmark-logo-48.png 48
render images-src/checkerboard.svg images/checkerboard.png 24
# The style sheet's spin box and combo box arrows, at their own size.
for src in images-src/arrow-*.svg; do
  rsvg-convert --format png --output "images/$(basename "$src" .svg).png" "$src"
done

cursors=../../canvas/cursors
rm -rf "$cursors/32x32" && mkdir -p "$cursors/32x32"
for src in "$cursors"/src/*.svg; do
  render "$src" "$cursors/32x32/$(basename "$src" .svg).png" 32
done

# Resource lists: paths inside the resources mirror the folders here.
{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '<qresource prefix="/">'
  echo "  <file alias=\"icons/vestra-flat/index.theme\">resources/$theme/index.theme</file>"
  for n in "${sizes[@]}"; do
    for png in "$theme/${n}x${n}/actions/"*.png; do
      echo "  <file alias=\"$png\">resources/$png</file>"
    done
  done
  for png in images/*.png; do
    echo "  <file alias=\"$png\">resources/$png</file>"
  done
  echo '</qresource>'
  echo '</RCC>'
} > ../resources.qrc
{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '<qresource prefix="/">'
  for png in "$cursors"/32x32/*.png; do
    echo "  <file>cursors/32x32/$(basename "$png")</file>"
  done
  echo '</qresource>'
  echo '</RCC>'
} > "$cursors/../cursors.qrc"
echo "rendered $(ls icons-src/*.svg | wc -l) icons at ${sizes[*]} px, $(ls images/*.png | wc -l) images, $(ls "$cursors"/src/*.svg | wc -l) cursors"
