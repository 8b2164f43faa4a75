#!/usr/bin/env bash
# Start-up benchmark: runs Kelvara's start-up, the same with synthetic pages of
# about 2,000 more controls (built on first use, so start-up should not grow), and a
# bare Qt window alternately, several times each, offscreen, and prints the medians
# of wall time (measured around each process), time to the first idle moment
# (measured inside it) and peak memory, with Kelvara's figures as ratios of the
# bare window's.
#   bench/startup.sh [runs]        (default 9; BUILD_DIR=build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=${BUILD_DIR:-build}
kelvara=$build/bench/kelvara-bench-startup
bare=$build/bench/kelvara-bench-barewindow
if [ ! -x "$kelvara" ] || [ ! -x "$bare" ]; then
  cmake -S . -B "$build" >/dev/null
  cmake --build "$build" -j16 --target kelvara-bench-startup kelvara-bench-barewindow >/dev/null
fi
export QT_QPA_PLATFORM=offscreen

# One run: "<wall ms> <ready ms> <peak kB>".
run() {
  local t0 t1 out
  t0=$(date +%s%N)
  out=$("$@" 2>/dev/null)
  t1=$(date +%s%N)
  local ready=${out#*ready_ms=}; ready=${ready%% *}
  local peak=${out#*peak_kb=}; peak=${peak%% *}
  echo "$(( (t1 - t0) / 1000 )) $ready $peak" | awk '{ printf "%.1f %s %s\n", $1 / 1000, $2, $3 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

k=$(mktemp); s=$(mktemp); b=$(mktemp)
trap 'rm -f "$k" "$s" "$b"' EXIT
run "$kelvara" >/dev/null; run "$bare" >/dev/null  # warm the caches
for _ in $(seq "$runs"); do
  run "$kelvara" >>"$k"
  run "$kelvara" --synthetic-pages >>"$s"
  run "$bare" >>"$b"
done

col() { awk -v c="$2" '{ print $c }' "$1" | median; }
kw=$(col "$k" 1); kr=$(col "$k" 2); kp=$(col "$k" 3)
sw=$(col "$s" 1); sr=$(col "$s" 2); sp=$(col "$s" 3)
bw=$(col "$b" 1); br=$(col "$b" 2); bp=$(col "$b" 3)
awk -v runs="$runs" -v sw="$sw" -v sr="$sr" -v sp="$sp" -v kw="$kw" -v kr="$kr" -v kp="$kp" -v bw="$bw" -v br="$br" -v bp="$bp" 'BEGIN {
  printf "medians of %d runs, offscreen\n", runs
  printf "%-16s %10s %10s %10s\n", "", "wall ms", "ready ms", "peak MB"
  printf "%-16s %10.1f %10.1f %10.1f\n", "kelvara", kw, kr, kp / 1024
  printf "%-16s %10.1f %10.1f %10.1f\n", "+2000 controls", sw, sr, sp / 1024
  printf "%-16s %10.1f %10.1f %10.1f\n", "bare Qt window", bw, br, bp / 1024
  printf "%-16s %10.2f %10.2f %10.2f\n", "ratio", kw / bw, (br > 0 ? kr / br : 0), kp / bp
  printf "%-16s %10.2f %10.2f %10.2f\n", "ratio +2000", sw / bw, (br > 0 ? sr / br : 0), sp / bp
}'
