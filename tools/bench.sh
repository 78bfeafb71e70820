#!/usr/bin/env bash
# Run cost of the example jobs as whole processes: every examples/E1*.VMT (E101, E102 and the
# whole-exchanger examples). For each job N pairs of processes are started in turn, /bin/true
# (the cost of starting a process that does nothing) and `kalvo run JOB`, so that the load of
# the machine falls on both alike; the table gives the median wall and CPU time per process
# of each and the job's as a multiple of /bin/true's, the peak resident memory of a run and,
# when strace is installed, the system calls of one run. Pinned to CPU 0 when taskset is
# installed.
#
#   tools/bench.sh [N] [BUILD] [TABLE]   N pairs per job (default 30); BUILD the build folder
#                                        holding kalvo, the installation tree and
#                                        tools/kalvo_bench_pairs (default build); TABLE a
#                                        file the table is written to as well
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-30}
build=${2:-build}
table=${3:-}
kalvo="$PWD/$build/kalvo"
install="$PWD/$build"
helper="$PWD/$build/tools/kalvo_bench_pairs"
[[ "$pairs" =~ ^[1-9][0-9]*$ ]] || { echo "N must be a whole number above 0" >&2; exit 1; }
[ -x "$kalvo" ] || { echo "no $kalvo: build first" >&2; exit 1; }
[ -x "$helper" ] || { echo "no $helper: build first" >&2; exit 1; }
jobs=(examples/E1*.VMT)
[ -e "${jobs[0]}" ] || { echo "no examples/E1*.VMT" >&2; exit 1; }

pin=()
command -v taskset > /dev/null 2>&1 && pin=(taskset -c 0)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# System calls of one run of the command, or "-" without strace.
syscalls() {
  command -v strace > /dev/null 2>&1 || { echo "-"; return; }
  strace -f -c -o "$work/strace.txt" "$@" > /dev/null 2>&1 || true
  awk '$NF == "total" { print $4 }' "$work/strace.txt"
}

out="$work/table.txt"
{
  # The machine's load beside the figures: times on a busy machine are not an idle one's.
  printf 'load average: %s; %s pairs per job%s\n' \
    "$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)" "$pairs" \
    "$([ ${#pin[@]} -gt 0 ] && echo ', pinned to CPU 0')"
  printf '| %-6s | %9s | %9s | %6s | %9s | %9s | %6s | %8s | %8s |\n' \
    job "wall ms" "true ms" "x true" "CPU ms" "true CPU" "x true" "peak MiB" syscalls
  printf '|%s|\n' "--------|-----------|-----------|--------|-----------|-----------|--------|----------|----------"
} > "$out"
cat "$out"
for job in "${jobs[@]}"; do
  name=$(basename "$job" .VMT)
  dir="$work/$name"
  mkdir -p "$dir/temp"
  cp "$job" "$dir/"
  cmd=("$kalvo" run "$dir/$name.VMT" --install "$install" --results "$dir/$name.RES"
       --temp "$dir/temp" --quiet)
  read -r true_wall true_cpu wall cpu peak_kb failed < <("${pin[@]}" "$helper" "$pairs" /bin/true -- "${cmd[@]}")
  calls=$(syscalls "${cmd[@]}")
  line=$(awk -v n="$name" -v tw="$true_wall" -v tc="$true_cpu" -v w="$wall" -v c="$cpu" \
             -v kb="$peak_kb" -v s="$calls" \
    'function x(a, b) { return b > 0 ? sprintf("%.1f", a / b) : "-" }
     BEGIN { printf "| %-6s | %9.2f | %9.2f | %6s | %9.2f | %9.2f | %6s | %8.1f | %8s |",
                    n, w, tw, x(w, tw), c, tc, x(c, tc), kb / 1024, s }')
  [ "$failed" -gt 0 ] && line+=" failed in $failed of $pairs runs"
  echo "$line" | tee -a "$out"
done
[ -z "$table" ] || cp "$out" "$table"
