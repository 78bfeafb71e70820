#!/usr/bin/env bash
# What a real run reaches: builds the engine with gcov counters in its own folder (build-cov
# by default, never build/), runs every job case of tests/jobs (their CTests) and every
# example job examples/*.VMT through kalvo, and lists the routines (functions) of src/ that
# no job runs, grouped by why no job reaches them, each with its reason:
#
#   no caller                 no routine of src/ names it (found by this script)
#   platform absent           a host, library or device a batch run on this machine lacks
#   no input can reach it     no value of the job input leads there
#   another command's entry   reached by a kalvo command other than run (print, screen, ...)
#   input not in a case       a run reaches it with an input no job case holds (the reason
#                             names the files that name it)
#
# The classes other than "no caller" and the default "input not in a case" come from
# tools/reach-reasons.txt (a source path or a routine, its class and its reason): a routine
# found unreached is given its reason there.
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
python3 - "$root" "$out/gcov" "$list" "$root/tools/reach-reasons.txt" << 'EOF'
import glob, gzip, json, os, re, sys
root, folder, listfile, reasonsfile = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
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

CLASSES = [("no-caller", "no caller"), ("platform", "platform absent"),
           ("no-input", "no input can reach it"), ("command", "another command's entry"),
           ("not-in-case", "input not in a case")]
TITLES = dict(CLASSES)

# The rules of the reasons file: class, where (a path under src/ or a routine), reason.
rules = []
with open(reasonsfile) as f:
    for n, raw in enumerate(f, 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split("|", 2)]
        if len(parts) != 3 or parts[0] not in TITLES:
            sys.exit(f"{reasonsfile}:{n}: not CLASS | WHERE | REASON with a known class")
        rules.append(parts)

def rule_for(rel, name):
    for cls, where, reason in rules:
        if where.endswith("/") and rel.startswith(where):
            return cls, reason
        if "/" in where and not where.endswith("/") and rel == where:
            return cls, reason
        if "/" not in where and (name == where or name.endswith("::" + where)):
            return cls, reason
    return None

# Where each identifier stands in src/: a routine whose name stands nowhere but at its
# definition (and a declaration in a header) has no caller.
files_of, count_of = {}, {}
for dirpath, _, names in os.walk(src):
    for fname in names:
        if not fname.endswith((".cpp", ".h")):
            continue
        full = os.path.join(dirpath, fname)
        rel = full[len(src):]
        with open(full, errors="replace") as f:
            code = re.sub(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"", " ", f.read(), flags=re.S)
            for word in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", code):
                count_of[word] = count_of.get(word, 0) + 1
                files_of.setdefault(word, {}).setdefault(rel, 0)
                files_of[word][rel] += 1

def bare(name):
    last = name.split("::")[-1]
    return last if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", last) else None

def no_caller(rel, name):
    b = bare(name)
    parts = name.split("::")
    if b is None or (len(parts) > 1 and parts[-2] == b):  # lambdas, operators, constructors
        return False
    where = files_of.get(b, {})
    n = count_of.get(b, 0)
    if n <= 1:
        return True
    # Named once where it is defined, and elsewhere only once in each header that declares
    # it: no call.
    others = [r for r in where if r != rel]
    return where.get(rel, 0) == 1 and all(r.endswith(".h") and where[r] == 1 for r in others) \
        and len(others) <= 1

def classify(rel, name):
    found = rule_for(rel, name)
    if found:
        return found
    if no_caller(rel, name):
        return "no-caller", "no routine of src/ names it"
    b = bare(name)
    callers = sorted(r for r in files_of.get(b, {}) if r != rel) if b else []
    if not callers:
        return "not-in-case", "called within " + rel
    more = f" and {len(callers) - 3} more" if len(callers) > 3 else ""
    return "not-in-case", "named in " + ", ".join(callers[:3]) + more

lines = []
total, hit = len(seen), len(reached)
lines.append(f"functions of src/: {total}, reached by a job: {hit}, "
             f"unreached: {total - hit} ({100.0 * (total - hit) / max(total, 1):.1f} %)")
byclass = {c: [] for c, _ in CLASSES}
for key in sorted(k for k in seen if k not in reached):
    cls, reason = classify(key[0], seen[key])
    byclass[cls].append((key, reason))
for cls, title in CLASSES:
    lines.append(f"   {title}: {len(byclass[cls])}")
lines.append("")
for cls, title in CLASSES:
    lines.append(f"== {title}: {len(byclass[cls])}")
    group = None
    for (rel, line), reason in byclass[cls]:
        if area(rel) != group:
            group = area(rel)
            lines.append(f"  -- {group}")
        lines.append(f"   {seen[(rel, line)]}  ({rel}:{line}): {reason}")
    lines.append("")
text = "\n".join(lines) + "\n"
with open(listfile, "w") as f:
    f.write(text)
sys.stdout.write(text)
EOF
echo "list written to $list"
