#!/usr/bin/env bash
# Configures and builds the suite into ./build (programs in build/bin, plugins in build/plugins).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs=$(nproc)
mkdir -p build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVO_WERROR=ON "$@" > build/configure.log 2>&1 || { cat build/configure.log; exit 1; }
cmake --build build -j "$jobs"
