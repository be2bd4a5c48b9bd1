#!/usr/bin/env bash
# lunar-cal as a whole process beside BSD ncal (Debian's cal), in one run: RUNS starts of each
# (101) showing one month and one year, the two programs in alternation, so that whatever else
# the machine does falls on both alike. Printed: the lowest and the median wall time of each and
# their differences, and the page faults of one start of each (GNU time's %R, the pages the
# loader maps in: the libraries a start loads).
#
# Other work on the machine lengthens the medians (by up to 5 ms on two busy cores) and even
# the lowest times (by up to 2.5 ms), but not the page faults, so the gate is on what it cannot
# move: lunar-cal's dynamic section names neither libical nor ICU (it loads them only to write a
# calendar), and its page faults exceed ncal's by at most 150 (85 to 103 measured; 191 to 206
# with libical linked). Its lowest time may exceed ncal's by at most 5 ms (0.6 to 1.6 ms
# measured quiet, up to 3.1 ms with both cores busy: docs/performance.md), which catches only a
# start grown by far more than libical costs. Installs ncal when it is missing.
#
#     bench/lunar_cal_process_bench.sh [BUILD_DIR]        (default: build; RUNS=101)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-101}
budget_us=5000
budget_faults=150
cal="$build/lunar-cal/lunar-cal"
if ! command -v ncal >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends ncal >/dev/null
fi
[ -x /usr/bin/time ] || { echo "needs GNU time (/usr/bin/time)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Wall microseconds of one run of the command that follows (bash's own clock: no process of its
# own).
wall_us() {
  local start=$EPOCHREALTIME
  "$@" > /dev/null
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}
lowest() { sort -n "$1" | head -n 1; }
median() { sort -n "$1" | sed -n "$(((runs + 1) / 2))p"; }
faults() { /usr/bin/time -f %R -o "$work/faults" "$@" > /dev/null; cat "$work/faults"; }

status=0
if readelf --dynamic "$cal" | grep -E 'NEEDED.*(libical|libicu)'; then
  echo "lunar-cal links libical or ICU, which only its calendars need" >&2
  status=1
fi
printf '%-5s %-9s %10s %10s %7s\n' "" "" "lowest us" "median us" faults
for what in "month:2 2027" "year:2027"; do
  name=${what%%:*}
  read -r -a args <<< "${what#*:}"
  : > "$work/ours"
  : > "$work/theirs"
  for _ in $(seq "$runs"); do
    wall_us "$cal" "${args[@]}" >> "$work/ours"
    wall_us ncal -b "${args[@]}" >> "$work/theirs"
  done
  our_faults=$(faults "$cal" "${args[@]}")
  their_faults=$(faults ncal -b "${args[@]}")
  printf '%-5s %-9s %10d %10d %7d\n' "$name" lunar-cal "$(lowest "$work/ours")" \
    "$(median "$work/ours")" "$our_faults"
  printf '%-5s %-9s %10d %10d %7d\n' "" ncal "$(lowest "$work/theirs")" \
    "$(median "$work/theirs")" "$their_faults"
  low=$(($(lowest "$work/ours") - $(lowest "$work/theirs")))
  middle=$(($(median "$work/ours") - $(median "$work/theirs")))
  printf '%-5s %-9s %+10d %+10d %+7d\n' "" difference "$low" "$middle" \
    $((our_faults - their_faults))
  if [ "$low" -gt "$budget_us" ] || [ $((our_faults - their_faults)) -gt "$budget_faults" ]; then
    echo "lunar-cal's $name: more than $budget_us us or $budget_faults page faults over ncal's" >&2
    status=1
  fi
done
exit $status
