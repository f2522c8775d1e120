#!/usr/bin/env bash
# Compares orvo-label-batch with a bare QPdfWriter program drawing the same
# labels (bench_bare_pdf_labels), best of N runs each, and times the bundled
# sample project merged with 1,000 and 10,000 records.
#
#   bench/compare_batch_bare.sh [--build DIR] [--batch PROGRAM] [--before PROGRAM] [--runs N]
#                               [--instructions] [--allocations]
#
# --batch times another orvo-label-batch instead of the build's;
# --before times an older orvo-label-batch too, in the same rounds (placed in
# the build's bin folder, where it finds the templates);
# --instructions counts instructions with callgrind (1,000 records; load-independent),
# --allocations counts allocation calls per record with heaptrack (2,000 minus 1,000 records).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
runs=3
batch=""
before=""
instructions=0
allocations=0
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build=$2; shift 2 ;;
        --batch) batch=$2; shift 2 ;;
        --before) before=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --instructions) instructions=1; shift ;;
        --allocations) allocations=1; shift ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done
[ -n "$batch" ] || batch="$build/bin/orvo-label-batch"
bare=$(find "$build" -maxdepth 2 -type f -name bench_bare_pdf_labels -perm -u+x | head -n 1)
[ -x "$batch" ] || { echo "missing $batch" >&2; exit 1; }
[ -n "$bare" ] || { echo "missing bench_bare_pdf_labels under $build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
for n in 1000 2000 10000; do
    mkdir -p "$work/$n"
    "$bare" --project "$work/$n" "$n"
    cp "$here/../batch/sample/sample-labels.orvo" "$work/$n/"
done

# Runs the commands of the given kinds for n records in turn, N rounds, so
# that a change of the machine's load meets them alike. Sets wall[kind-n]
# (best wall time, s) and peak[kind-n] (largest peak, KiB).
declare -A wall peak
best_of() {
    local n=$1 t m what
    shift
    for _ in $(seq "$runs"); do
        for what in "$@"; do
            command_for "$what" "$n"
            /usr/bin/time -f "%e %M" -o "$work/time" "${cmd[@]}" > /dev/null 2> "$work/stderr" || {
                cat "$work/stderr" >&2; exit 1; }
            read -r t m < "$work/time"
            if [ -z "${wall[$what-$n]:-}" ] || awk "BEGIN{exit !($t < ${wall[$what-$n]})}"; then
                wall[$what-$n]=$t
            fi
            if [ "$m" -gt "${peak[$what-$n]:-0}" ]; then peak[$what-$n]=$m; fi
        done
    done
}

# The command of one run: sets the array cmd.
command_for() {
    local what=$1 n=$2
    case "$what" in
        bare_labels) cmd=("$bare" --draw "$work/$n/bench-labels.csv" "$work/$n/bare.pdf") ;;
        batch_labels) cmd=("$batch" -o "$work/$n/batch.pdf" -i "$work/$n/bench-labels.csv" "$work/$n/bench-labels.orvo") ;;
        batch_sample) cmd=("$batch" -o "$work/$n/sample.pdf" -i "$work/$n/sample-items.csv" "$work/$n/sample-labels.orvo") ;;
        before_labels) cmd=("$before" -o "$work/$n/before.pdf" -i "$work/$n/bench-labels.csv" "$work/$n/bench-labels.orvo") ;;
        before_sample) cmd=("$before" -o "$work/$n/before-sample.pdf" -i "$work/$n/sample-items.csv" "$work/$n/sample-labels.orvo") ;;
    esac
}

echo "load: $(uptime | sed 's/.*load average: //')"
printf "%-34s %8s %10s\n" "run (best of $runs)" "wall s" "peak MiB"
kinds=(bare_labels batch_labels batch_sample)
[ -z "$before" ] || kinds+=(before_labels before_sample)
for n in 1000 10000; do
    best_of "$n" "${kinds[@]}"
    for what in "${kinds[@]}"; do
        printf "%-34s %8.2f %10.1f\n" "$what $n records" "${wall[$what-$n]}" \
            "$(awk "BEGIN{print ${peak[$what-$n]}/1024}")"
    done
done
echo "load: $(uptime | sed 's/.*load average: //')"
awk -v bare="${wall[bare_labels-10000]}" -v batch="${wall[batch_labels-10000]}" \
    'BEGIN{printf "batch speed against the bare writer (10,000 records): %.2fx\n", bare/batch}'
[ -z "$before" ] || awk -v old="${wall[before_sample-10000]}" -v new="${wall[batch_sample-10000]}" \
    'BEGIN{printf "sample project (10,000 records) against the older build: %.2fx faster\n", old/new}'
for what in batch_labels batch_sample; do
    awk -v a="${wall[$what-1000]}" -v b="${wall[$what-10000]}" -v w="$what" \
        'BEGIN{printf "%s per-record time, 10,000 against 1,000 records: %.2f\n", w, (b/10000)/(a/1000)}'
done

if [ "$instructions" = 1 ]; then
    for what in bare_labels batch_labels batch_sample; do
        command_for "$what" 1000
        ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "${cmd[@]}" 2>&1 >/dev/null \
            | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
        printf "%-34s %14s instructions\n" "$what 1000 records" "$ir"
    done
fi

if [ "$allocations" = 1 ]; then
    allocs() {
        rm -f "$work"/heap.*
        heaptrack -o "$work/heap" "$@" > /dev/null 2>&1
        heaptrack_print "$work"/heap.* 2>/dev/null | sed -n 's/^calls to allocation functions: \([0-9]*\).*/\1/p'
    }
    for what in bare_labels batch_labels batch_sample; do
        command_for "$what" 1000
        a=$(allocs "${cmd[@]}")
        command_for "$what" 2000
        b=$(allocs "${cmd[@]}")
        awk -v a="$a" -v b="$b" -v w="$what" 'BEGIN{printf "%-34s %10.0f allocations per record\n", w, (b-a)/1000}'
    done
fi
