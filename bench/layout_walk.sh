#!/usr/bin/env bash
# Walks every page and dialog of the designer in every interface language
# (and English) on a 1366 x 768 and a 1280 x 720 X server, as tst_real_display
# does for a representative few: every control on the screen, no page or
# dialog wider than its window, no widget laid over another, the object
# tools panel filled. Pictures land in the build folder as
# designer-layout-<language>-<screen>-<page or action>.png.
#
#   bench/layout_walk.sh [--build DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
if [ "${1:-}" = "--build" ]; then
    build=$2
fi
ORVO_REAL_DISPLAY_ALL_LANGUAGES=1 exec "$build/bin/tst_real_display"
