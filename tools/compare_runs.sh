#!/usr/bin/env bash
# Byte-for-byte comparison of the outputs of two builds: every job case (its results file,
# report and status log, kept by the case runner with KALVO_JOB_KEEP) and every example job.
#
#   tools/compare_runs.sh keep BUILD OUT     run the job cases and the examples with the
#                                            build folder BUILD, keep their outputs under OUT
#   tools/compare_runs.sh diff OLD NEW       compare two kept trees: prints every output file
#                                            that differs or exists in one tree only, then
#                                            the count of files compared and of differences
#
# What differs from run to run is left out of the comparison: the status log's line of the
# run's date and time, and the name of the case runner's temporary folder.
set -uo pipefail
# BUILD, OUT, OLD and NEW may be relative to the current folder (BUILD of another worktree).
[ "${1:-}" = diff ] && set -- diff "$(realpath "$2")" "$(realpath "$3")"
[ "${1:-}" = keep ] && set -- keep "$(realpath "$2")" "$(realpath -m "$3")"
cd "$(dirname "$0")/.."
steady() { grep -av '^ Date: .* Time: ' "$1" | sed 's/kalvo-test-[A-Za-z0-9]\{6\}/kalvo-test-/g'; }
same() { cmp -s "$1" "$2" || cmp -s <(steady "$1") <(steady "$2"); }
case "${1:-}" in
keep)
    build=$2 out=$3
    rm -rf "$out" && mkdir -p "$out/jobs" "$out/examples"
    KALVO_JOB_KEEP="$out/jobs" ctest --test-dir "$build" -j4 -R '^job\.' > "$out/ctest.txt" 2>&1
    tail -3 "$out/ctest.txt"
    for job in examples/E1*.VMT; do
        name=$(basename "$job" .VMT)
        mkdir -p "$out/examples/$name" && cp "$job" "$out/examples/$name/"
        (cd "$out/examples/$name" && "$build/kalvo" run "$name.VMT" > stdout.txt 2>&1
         echo "exit $?" >> stdout.txt)
    done
    ;;
diff)
    old=$2 new=$3 n=0 d=0
    while IFS= read -r f; do
        case "$f" in *.RES | *.VMO | *.LOG | *.rtf | stdout.txt) ;; *) continue ;; esac
        n=$((n + 1))
        if [ ! -f "$new/$f" ]; then echo "only in $old: $f"; d=$((d + 1))
        elif ! same "$old/$f" "$new/$f"; then echo "differs: $f"; d=$((d + 1)); fi
    done < <(cd "$old" && find . -type f | sort)
    while IFS= read -r f; do
        case "$f" in *.RES | *.VMO | *.LOG | *.rtf | stdout.txt) ;; *) continue ;; esac
        [ -f "$old/$f" ] || { echo "only in $new: $f"; d=$((d + 1)); }
    done < <(cd "$new" && find . -type f | sort)
    echo "compared $n files, $d differ"
    ;;
*) echo "usage: tools/compare_runs.sh keep BUILD OUT | diff OLD NEW" >&2; exit 2 ;;
esac
