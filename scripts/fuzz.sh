#!/usr/bin/env bash
# Runs every libFuzzer target (or the ones named) for a given time on its seed
# corpus and dictionary under fuzz/, then prints one line per target: runs,
# coverage edges, features, corpus size and findings (crash, timeout, leak or
# out-of-memory inputs, kept in the run folder).
#
#   scripts/fuzz.sh [-d build-fuzz] [-j 2] [--no-seeds] SECONDS [target...]
#
# The targets are built first, in a clang build folder of their own; when it is
# missing, `scripts/install-deps.sh --fuzz` installs what is missing (clang
# and libclang-rt-dev among it) and the folder is configured:
#   CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja \
#       -DORVO_BUILD_FUZZ=ON -DORVO_BUILD_TESTS=OFF
# Each target runs on one core; -j sets how many run at once (default 1).
# --no-seeds starts from an empty corpus, as a target without seeds would.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=build-fuzz
parallel=1
seeds=1
positional=()
while [ $# -gt 0 ]; do
  case $1 in
    -d) build=$2; shift 2 ;;
    -j) parallel=$2; shift 2 ;;
    --no-seeds) seeds=0; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 1 ] || { sed -n '2,14p' "$0"; exit 1; }
seconds=${positional[0]}
if [ ${#positional[@]} -eq 1 ]; then
  targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
else
  targets="${positional[*]:1}"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  bash scripts/install-deps.sh --fuzz
  if ! command -v clang++ > /dev/null; then
    echo "fuzz.sh: clang++ is missing: install the Debian packages clang and libclang-rt-dev" \
         "(bash scripts/install-deps.sh --fuzz installs them)" >&2
    exit 1
  fi
  echo "Configuring the clang fuzz build in $build"
  mkdir -p "$build"
  CXX=clang++ CC=clang cmake -S . -B "$build" -G Ninja -DORVO_BUILD_FUZZ=ON -DORVO_BUILD_TESTS=OFF \
    > "$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
fi
fuzz_targets=()
for name in $targets; do fuzz_targets+=("fuzz_$name"); done
echo "Building ${fuzz_targets[*]} in $build"
cmake --build "$build" -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target "${fuzz_targets[@]}" > "$build/build.log" 2>&1 \
  || { tail -40 "$build/build.log" >&2; exit 1; }

out=$(mktemp -d "${TMPDIR:-/tmp}/orvo-fuzz.XXXXXX")
export LSAN_OPTIONS=suppressions=$source_dir/fuzz/lsan.supp
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}

run_one() {
  local name=$1 dir=$out/$1
  mkdir -p "$dir/corpus" "$dir/artifacts"
  if [ "$seeds" = 1 ] && [ -d fuzz/corpus/$name ]; then
    cp fuzz/corpus/$name/* "$dir/corpus/"
  fi
  local args=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1
              -artifact_prefix="$dir/artifacts/")
  [ -f fuzz/dict/$name.dict ] && args+=(-dict="$source_dir/fuzz/dict/$name.dict")
  # Absolute paths: some targets change their working folder when they start.
  (cd "$dir" && "$source_dir/$build/bin/fuzz_$name" "${args[@]}" "$dir/corpus" > log 2>&1) || true
}

running=0
for name in $targets; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

printf '%-22s %12s %8s %8s %7s %9s\n' target runs cov ft corpus findings
for name in $targets; do
  log=$out/$name/log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  last=$(grep -E '^#[0-9]+' "$log" | grep 'cov:' | tail -1 || true)
  cov=$(echo "$last" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || true)
  ft=$(echo "$last" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || true)
  corp=$(echo "$last" | grep -o 'corp: [0-9]*' | grep -o '[0-9]*' || true)
  findings=$(ls "$out/$name/artifacts" | wc -l)
  printf '%-22s %12s %8s %8s %7s %9s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$findings"
done
echo "logs, corpora and findings: $out"
