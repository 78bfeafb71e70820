#!/usr/bin/env bash
# What a sweep job costs beside a plain `kalvo run` of the same job: for the first N jobs of
# the covering sample, one after the other on one processor, the wall time of `kalvo run` of
# the job written out (and of its twin, where it has one) and of `kalvo_sweep check` of its
# description (the same runs, each in its own temporary folder, plus the reading of the
# results and report and the invariants). The table gives both per job, the sweep's over the
# plain runs, and the totals, with the time a 20,000-job random run would take on the
# processors of this machine at the sweep's cost a job. Not a test: figures of a busy machine
# are not an idle one's (the load average is printed beside them).
#
#   tools/bench/sweep_cost.sh [N] [BUILD]   N jobs (default 20); BUILD the build folder (build)
set -euo pipefail
cd "$(dirname "$0")/../.."
n=${1:-20}
build=${2:-build}
[[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "N must be a whole number above 0" >&2; exit 1; }
sweep="$PWD/$build/kalvo_sweep"
kalvo="$PWD/$build/kalvo"
[ -x "$sweep" ] && [ -x "$kalvo" ] || { echo "no $sweep or $kalvo: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ms() { echo $(( $(date +%s%N) / 1000000 )); }

printf 'load average: %s; %s jobs of the covering sample, one at a time\n' \
  "$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)" "$n"
printf '| %-6s | %5s | %9s | %9s | %6s |\n' job runs "run ms" "sweep ms" "x run"
printf '|--------|-------|-----------|-----------|--------|\n'
total_run=0 total_sweep=0 count=0
while read -r id words; do
  words=${words%%  #*}
  dir="$work/$id"
  mkdir -p "$dir"
  # shellcheck disable=SC2086
  "$sweep" write "$dir/J.VMT" $words > /dev/null < /dev/null
  runs=1
  t0=$(ms)
  (cd "$dir" && TMPDIR="$dir" "$kalvo" run J.VMT > /dev/null 2>&1 < /dev/null) || true
  if [ -f "$dir/J.twin.VMT" ]; then
    runs=2
    (cd "$dir" && TMPDIR="$dir" "$kalvo" run J.twin.VMT > /dev/null 2>&1 < /dev/null) || true
  fi
  t1=$(ms)
  # shellcheck disable=SC2086
  "$sweep" check $words --jobs 1 > /dev/null 2>&1 < /dev/null || true
  t2=$(ms)
  run=$((t1 - t0)) swp=$((t2 - t1))
  total_run=$((total_run + run)) total_sweep=$((total_sweep + swp)) count=$((count + 1))
  awk -v id="$id" -v r="$runs" -v a="$run" -v b="$swp" \
    'BEGIN { printf "| %-6s | %5d | %9d | %9d | %6.2f |\n", id, r, a, b, (a > 0 ? b / a : 0) }'
done < <("$sweep" list sample | head -n "$n")
cores=$(nproc 2>/dev/null || echo 1)
awk -v n="$count" -v a="$total_run" -v b="$total_sweep" -v c="$cores" 'BEGIN {
  printf "| total  |       | %9d | %9d | %6.2f |\n", a, b, (a > 0 ? b / a : 0)
  printf "a sweep job: %.0f ms (plain runs %.0f ms); 20,000 jobs on %d processors: %.1f min\n",
         b / n, a / n, c, 20000 * b / n / 1000 / 60 / c }'
