#!/usr/bin/env bash
# Pipes a batch of every solar date of the range, ten times over, through solar2lunar and
# through the floor program (scanf and printf, no calendar work), and every lunar date ten
# times over through lunar2solar and the floor, each program and its floor in alternation;
# prints the lowest and the median times, their ratios and the programs' peak memory. Nothing
# here is a gate: CI runs it once to keep it working.
#
#     bench/batch_bench.sh [BUILD_DIR]        (default: build; RUNS=7 runs each)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/batch_input" solar 10 > "$work/solar"
"$build/bench/batch_input" lunar 10 > "$work/lunar"

# Wall milliseconds of piping $1 through the command that follows, once.
wall_ms() {
  local input=$1
  shift
  local start end
  start=$(date +%s%N)
  "$@" < "$input" | cat > /dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
lowest() { sort -n "$1" | head -n 1; }
median() { sort -n "$1" | sed -n "$(((runs + 1) / 2))p"; }

printf '%-12s %9s %17s %17s %11s %10s\n' program dates "ours (ms)" "floor (ms)" ratio \
  "peak (KiB)"
printf '%-12s %9s %17s %17s %11s\n' "" "" "lowest median" "lowest median" "lowest median"
for kind in solar lunar; do
  if [ "$kind" = solar ]; then program=solar2lunar; floor=(); else program=lunar2solar; floor=(lunar); fi
  dates=$(($(wc -l < "$work/$kind") - 1))
  # The program and the floor in alternation, so that other work on the machine falls on both.
  : > "$work/ours"
  : > "$work/floor"
  for _ in $(seq "$runs"); do
    wall_ms "$work/$kind" "$build/converters/$program/$program" >> "$work/ours"
    wall_ms "$work/$kind" "$build/bench/batch_floor" "${floor[@]}" >> "$work/floor"
  done
  peak=$(/usr/bin/time -f %M "$build/converters/$program/$program" < "$work/$kind" 2>&1 >/dev/null | tail -n 1 || echo "?")
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
  printf '%-12s %9d %8d %8d %8d %8d %5s %5s %10s\n' "$program" "$dates" \
    "$(lowest "$work/ours")" "$(median "$work/ours")" "$(lowest "$work/floor")" \
    "$(median "$work/floor")" "$(ratio "$(lowest "$work/ours")" "$(lowest "$work/floor")")" \
    "$(ratio "$(median "$work/ours")" "$(median "$work/floor")")" "$peak"
done
