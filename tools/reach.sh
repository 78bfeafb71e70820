#!/usr/bin/env bash
# What a real run reaches: builds the engine with gcov counters in its own folder (build-cov
# by default, never build/), runs every job case of tests/jobs (their CTests) and every
# example job examples/*.VMT through kalvo, and lists the routines (functions) of src/ that
# no job runs, grouped by area, with the counts.
#
#   tools/reach.sh [BUILD] [LIST]   BUILD the coverage build folder (default build-cov);
#                                   LIST a file the list is written to as well
#                                   (default BUILD/reach/unreached.txt)
#
# A developer's tool, not part of CI: it needs gcov (with GCC) and python3 (standard library
# only, to read gcov's JSON). A failing job case is named but does not stop the count: a job
# that fails still shows what it reached. Set JOBS to the number of parallel builds and runs
# (default 6).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-cov}
list=${2:-$build/reach/unreached.txt}
jobs=${JOBS:-6}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number above 0" >&2; exit 1; }
case "$build" in
  build) echo "the coverage build needs its own folder, not build/" >&2; exit 1 ;;
esac
command -v gcov > /dev/null 2>&1 || { echo "gcov is not installed" >&2; exit 1; }
command -v python3 > /dev/null 2>&1 || { echo "python3 is not installed" >&2; exit 1; }

cmake -S . -B "$build" -DKALVO_COVERAGE=ON -DKALVO_TESTS=ON -DCMAKE_BUILD_TYPE=Debug \
  > "$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; exit 1; }
rm -f "$build.configure.log"
cmake --build "$build" -j "$jobs" --target kalvo test_jobs > /dev/null
root=$PWD
out="$root/$build/reach"
rm -rf "$out"
mkdir -p "$out/examples" "$out/gcov"
# Counters of earlier runs would count as reached: start from none.
find "$build" -name '*.gcda' -delete

echo "running the job cases of tests/jobs ..."
ctest --test-dir "$build" -j "$jobs" -R '^job\.' > "$out/jobs.log" 2>&1 || true
grep -E '\*\*\*Failed|\*\*\*Exception|Not Run' "$out/jobs.log" | sed 's/^/  failed: /' || true
grep -E 'tests passed' "$out/jobs.log" | sed 's/^/  /' || true

echo "running the example jobs ..."
for job in examples/*.VMT; do
  name=$(basename "$job")
  mkdir -p "$out/examples/${name%.VMT}"
  cp "$job" "$out/examples/${name%.VMT}/"
  if ! "$root/$build/kalvo" run --quiet "$out/examples/${name%.VMT}/$name" \
      > "$out/examples/${name%.VMT}/stdout.txt" 2>&1; then
    echo "  $name ended with exit code $? (see $out/examples/${name%.VMT}/)"
  fi
done

# gcov's JSON of every object compiled from src/ (an object without counters was never
# loaded: gcov takes it as not run).
echo "reading the counters ..."
find "$root/$build/CMakeFiles" -path '*.dir/src/*' -name '*.gcno' > "$out/objects.txt"
(cd "$out/gcov" && xargs -a "$out/objects.txt" -n 64 gcov --json-format --preserve-paths \
   > /dev/null 2> "$out/gcov.log") || true

mkdir -p "$(dirname "$list")"
python3 - "$root" "$out/gcov" "$list" << 'EOF'
import glob, gzip, json, os, re, sys
root, folder, listfile = sys.argv[1], sys.argv[2], sys.argv[3]
src = os.path.join(root, "src") + os.sep
reached, seen = {}, {}

def short(n):
    # The routine's name without the project namespace, template arguments and argument
    # lists; a lambda is named by the routine that holds it ("RTSDBL::{lambda#3}").
    n = n.replace("kalvo::", "").replace("(anonymous namespace)::", "")
    n = re.sub(r"\{lambda\(.*?\)#(\d+)\}", r"{lambda#\1}", n)
    n = n.replace("operator()", "operator@")
    out, angle, paren = [], 0, 0
    for i, ch in enumerate(n):
        if ch == "(":
            paren += 1
        elif ch == ")":
            paren -= 1
            # An argument list not followed by "::" is the routine's own: the name ends.
            if paren == 0 and angle == 0 and not n.startswith("::", i + 1):
                break
        elif paren > 0:
            continue
        elif ch == "<" and not "".join(out).endswith("operator"):
            angle += 1
        elif ch == ">" and angle > 0:
            angle -= 1
        elif angle == 0:
            out.append(ch)
    return "".join(out).replace("operator@", "operator()")

for path in glob.glob(os.path.join(folder, "*.gcov.json.gz")):
    with gzip.open(path, "rt") as f:
        data = json.load(f)
    base = data.get("current_working_directory", root)
    for fil in data.get("files", []):
        name = fil["file"]
        full = os.path.normpath(name if os.path.isabs(name) else os.path.join(base, name))
        if not full.startswith(src):
            continue
        rel = full[len(src):]
        for fn in fil.get("functions", []):
            # One routine per source line: the instances of a template count as one.
            key = (rel, fn["start_line"])
            seen.setdefault(key, short(fn.get("demangled_name", fn["name"])))
            if fn["execution_count"] > 0:
                reached[key] = True

def area(rel):
    parts = rel.split(os.sep)
    if len(parts) > 2 and parts[0] in ("tubesheets", "reports", "platform"):
        return parts[0] + "/" + parts[1]
    return parts[0] if len(parts) > 1 else "(top)"

groups = {}
for key in seen:
    groups.setdefault(area(key[0]), []).append(key)
lines = []
total, hit = len(seen), len(reached)
lines.append(f"functions of src/: {total}, reached by a job: {hit}, "
             f"unreached: {total - hit} ({100.0 * (total - hit) / max(total, 1):.1f} %)")
lines.append("")
for g in sorted(groups):
    keys = groups[g]
    miss = sorted(k for k in keys if k not in reached)
    lines.append(f"== {g}: {len(miss)} of {len(keys)} unreached")
    for rel, line in miss:
        lines.append(f"   {seen[(rel, line)]}  ({rel}:{line})")
text = "\n".join(lines) + "\n"
with open(listfile, "w") as f:
    f.write(text)
sys.stdout.write(text)
EOF
echo "list written to $list"
