#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer on the bundled
# sample project. Without a display it renders the sample to a PDF instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
sample="$PWD/batch/sample/sample-labels.orvo"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting the designer on $sample"
  exec ./build/bin/orvo-quillmark "$sample"
fi
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the designer cannot open a window."
echo "Rendering the sample project with the batch renderer instead."
export QT_QPA_PLATFORM=offscreen
mkdir -p build/sample
pdf="$PWD/build/sample/sample-labels.pdf"
./build/bin/orvo-label-batch --output "$pdf" "$sample"
echo "Sample labels rendered to $pdf"
