#!/usr/bin/env bash
# lunar-cal as a whole process beside BSD ncal (Debian's cal), in one run: the median wall time
# of RUNS starts of each showing one month and one year, and the difference of the medians,
# which should stay within 5 ms. Installs ncal when it is missing.
#
#     bench/lunar_cal_process_bench.sh [BUILD_DIR]        (default: build; RUNS=101)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-101}
cal="$build/lunar-cal/lunar-cal"
if ! command -v ncal >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends ncal >/dev/null
fi

# Median wall time in microseconds of running the command that follows.
median_us() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

status=0
for what in "month:2 2027" "year:2027"; do
  name=${what%%:*}
  read -r -a args <<< "${what#*:}"
  ours=$(median_us env LC_ALL=C.UTF-8 "$cal" "${args[@]}")
  theirs=$(median_us env LC_ALL=C.UTF-8 ncal -b "${args[@]}")
  difference=$((ours - theirs))
  printf '%-5s lunar-cal %6d us   ncal %6d us   difference %6d us\n' \
    "$name" "$ours" "$theirs" "$difference"
  [ "$difference" -le 5000 ] || status=1
done
exit $status
