#!/usr/bin/env bash
# What one guard frame does, counted rather than timed, so that a busy machine does not move it: under
# callgrind's cache simulation, the instructions of a warm GuardFrame/N frame, its misses in the first
# level of data cache, and its misses out of a 1 MiB cache, as large as one core's second level here.
# Usage: tools/guard_misses.sh [N ...]   (default 100 1000; a few minutes each; needs valgrind)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
bench="$here/../build/release/duskvane-bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100 1000)
for size in "${sizes[@]}"; do
  valgrind --tool=callgrind --instr-atstart=no --cache-sim=yes --LL=1048576,16,64 \
    --callgrind-out-file="$work/out.%p" "$bench" --benchmark_filter="^GuardFrame/$size\$" \
    --benchmark_min_time=0.01 >"$work/log" 2>&1
  part=$(ls -S "$work"/out.* | head -1)
  python3 - "$part" "$size" <<'P'
import sys
events = totals = None
for line in open(sys.argv[1]):
    if line.startswith("events:"):
        events = line.split()[1:]
    elif line.startswith(("summary:", "totals:")):
        totals = [int(x) for x in line.split()[1:]]
counts = dict(zip(events, totals))
frames = 5
first = counts["D1mr"] + counts["D1mw"]
out = counts["DLmr"] + counts["DLmw"]
print(f"GuardFrame/{sys.argv[2]}: {counts['Ir'] / frames / 1e6:.1f} M instructions, "
      f"{first / frames / 1e3:.0f} k first-level misses, {out / frames / 1e3:.0f} k misses out of 1 MiB, a frame")
P
  rm -f "$work"/out.*
done
