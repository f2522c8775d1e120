#!/usr/bin/env bash
# Installs what is missing, builds, and renders the bundled sample project to a PDF.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
mkdir -p build/sample
pdf="$PWD/build/sample/sample-labels.pdf"
./build/bin/orvo-label-batch --output "$pdf" batch/sample/sample-labels.orvo
echo "Sample labels rendered to $pdf"
