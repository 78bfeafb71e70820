#!/usr/bin/env bash
# Run cost of the example jobs: each job of examples/ is run N times as a whole process
# (`kalvo run`), and the median wall time per run is printed beside that of /bin/true, the
# cost of starting a process that does nothing. When strace is installed, the system calls
# of one run are counted too. Pinned to CPU 0 when taskset is installed.
#
#   tools/bench.sh [N] [BUILD]     N runs per job (default 20), BUILD the build folder
#                                  holding kalvo and the installation tree (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${2:-build}
kalvo="$PWD/$build/kalvo"
install="$PWD/$build"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "N must be a whole number above 0" >&2; exit 1; }
[ -x "$kalvo" ] || { echo "no $kalvo: build the kalvo target first" >&2; exit 1; }

pin=()
command -v taskset > /dev/null 2>&1 && pin=(taskset -c 0)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Median of the wall times (ns) of N runs of the command, in ms.
median_ms() {
  local times=() t0 t1 i
  for ((i = 0; i < runs; i++)); do
    t0=$(date +%s%N)
    "${pin[@]}" "$@" > /dev/null 2>&1 || true
    t1=$(date +%s%N)
    times+=($((t1 - t0)))
  done
  printf '%s\n' "${times[@]}" | sort -n |
    awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                              printf "%.2f", m / 1e6 }'
}

# System calls of one run of the command, or "-" without strace.
syscalls() {
  command -v strace > /dev/null 2>&1 || { echo "-"; return; }
  strace -f -c -o "$work/strace.txt" "$@" > /dev/null 2>&1 || true
  awk '$NF == "total" { print $4 }' "$work/strace.txt"
}

# The machine's load beside the figures: wall times on a busy machine are not an idle one's.
printf 'load average: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
printf '%-12s %10s %10s\n' "job" "median ms" "syscalls"
printf '%-12s %10s %10s\n' "/bin/true" "$(median_ms /bin/true)" "$(syscalls /bin/true)"
for job in examples/*.VMT; do
  name=$(basename "$job" .VMT)
  dir="$work/$name"
  mkdir -p "$dir/temp"
  cp "$job" "$dir/"
  cmd=("$kalvo" run "$dir/$name.VMT" --install "$install" --results "$dir/$name.RES"
       --temp "$dir/temp" --quiet)
  printf '%-12s %10s %10s\n' "$name" "$(median_ms "${cmd[@]}")" "$(syscalls "${cmd[@]}")"
done
