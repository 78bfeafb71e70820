// kalvo_sweep: runs jobs generated from the bases along the axes a user changes, each as its
// own `kalvo run` process in its own folder, many at a time, and holds each run to the table
// of invariants (invariants.cpp). It reports what it found: per invariant the count of
// violations and the first of them, each naming its job so that one command writes the job
// out again.
//
//   kalvo_sweep sample [--limit N]           the first cases and the covering sample (seed 1);
//                                            fails on a violation the known list does not
//                                            name and on an entry of the list that matched
//                                            nothing (not checked with --limit)
//   kalvo_sweep random --seed S [--count N | --minutes M] [--changes K]
//                                            random jobs, each 1 to K axes (4) from its base
//   kalvo_sweep list sample | random --seed S --count N   the jobs, one description a line
//   kalvo_sweep write FILE BASE [units=U] [ID=VALUE ...]   writes a job's file
//   kalvo_sweep check BASE [units=U] [twin=T] [ID=VALUE ...]   runs one job (and its twin)
//   kalvo_sweep rerun BASE [units=U] [ID=VALUE ...]   runs one job, then again with the
//                                            thicknesses it built given and each side's
//                                            design pressure at its printed MAWP
//
// Options: --jobs N (processes at a time; the processor count), --examples N (examples
// printed per invariant; 3), --out FILE (every violation, one a line), --keep DIR (each job's
// folder kept under DIR), --timeout SECONDS (a run's time limit; 120), --draft-known FILE
// (an entry of the known list for each invariant, base and part with new violations, the
// first of them as its reason, to edit), --kalvo BIN, --source DIR (the source tree: bases,
// axes, known list), --rerun (each job's MAWP rerun as well, as `rerun` does: a run more a
// job, so not in the sample by default).
//
// As `kalvo` itself: every number an option takes has its range, and a word outside it, or a
// job's word that names no input or gives an input no value it can hold, is a usage error
// (exit 2). The files it writes (--out, --draft-known, write's FILE) are checked at the start
// (a folder that exists, not a link, not a FIFO or other special file, not one of its inputs:
// the known list, the axes, the first cases, the job-input reference, a base's job, the
// program it runs or itself) and written through a temporary name beside them, renamed over
// at the end. Ctrl-C, SIGTERM and SIGHUP stop the runs under way (their folders removed), and
// the sweep prints what it found in the jobs done, ending with 128 + the signal's number.

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"
#include "sweep/generator.h"
#include "sweep/invariants.h"
#include "sweep/known.h"

namespace kalvo::sweep {

namespace {
namespace main {

namespace fs = std::filesystem;

constexpr int kSampleChanges = 8;

// Set by the signal thread when Ctrl-C, SIGTERM or SIGHUP arrives: the runs under way are
// killed, no job is started, and the sweep reports what it has.
std::atomic<bool> stopping{false};
std::atomic<int> stopSignal{0};

struct Options {
    std::string mode;
    std::vector<std::string> words;  // a job's description, or write's file and description
    std::optional<std::size_t> limit, count;
    std::optional<double> minutes;
    std::uint32_t seed = 1;
    int changes = 0, jobs = 0, examples = 3;
    bool rerun = false;  // each job's MAWP rerun too
    double timeout = 120;
    std::string out, keep, draft, kalvo = KALVO_BIN;
    fs::path source = KALVO_SOURCE_DIR;
};

// A usage error: thrown, so that the files opened so far are cleaned up, and reported with
// the usage by main, which ends with 2.
struct UsageError {
    std::string why;
};

[[noreturn]] void usage(const std::string& why) {
    throw UsageError{why};
}

void printUsage(const std::string& why) {
    std::cerr
        << "kalvo_sweep: " << why << "\n"
        << "usage: kalvo_sweep sample [--limit N] | random --seed S [--count N | --minutes M]"
           " [--changes K] | list sample|random ... | write FILE BASE [units=U] [ID=VALUE ...]"
           " | check BASE [units=U] [twin=T] [ID=VALUE ...] | rerun BASE [units=U] [ID=VALUE ...]\n"
           "  options: --jobs N --examples N --out FILE --keep DIR --timeout S --kalvo BIN --rerun"
           " --source DIR\n";
}

Options parseOptions(int argc, char** argv) {
    Options o;
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.empty()) usage("no command");
    o.mode = a[0];
    for (std::size_t k = 1; k < a.size(); ++k) {
        const auto next = [&]() -> std::string {
            if (k + 1 >= a.size()) usage(a[k] + " needs a value");
            return a[++k];
        };
        // A number of an option, finite and within [lo, hi] (above lo where `open`); whole
        // where the option counts.
        const auto number = [&](const std::string& name, double lo, double hi, bool whole,
                                bool open = false) {
            const std::string v = next();
            char* end = nullptr;
            const double d = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || *end != '\0' || !std::isfinite(d))
                usage(name + " takes a number, not \"" + v + "\"");
            if (whole && d != std::floor(d)) usage(name + " takes a whole number, not " + v);
            if (d < lo || d > hi || (open && d == lo)) {
                std::ostringstream r;
                r << name << " " << v << " is outside its range " << (open ? "(" : "[") << lo
                  << ", " << hi << "]";
                usage(r.str());
            }
            return d;
        };
        const double cores = std::max(1u, std::thread::hardware_concurrency());
        if (a[k] == "--limit")
            o.limit = static_cast<std::size_t>(number(a[k], 1, 1e6, true));
        else if (a[k] == "--count")
            o.count = static_cast<std::size_t>(number(a[k], 1, 1e7, true));
        else if (a[k] == "--minutes")
            o.minutes = number(a[k], 0, 7 * 24 * 60, false, true);
        else if (a[k] == "--seed")
            o.seed = static_cast<std::uint32_t>(number(a[k], 0, 4294967295.0, true));
        else if (a[k] == "--changes")
            o.changes = static_cast<int>(number(a[k], 1, 64, true));
        // Processes at a time: up to four a processor (a run waits on its files a little).
        else if (a[k] == "--jobs")
            o.jobs = static_cast<int>(number(a[k], 1, std::max(4.0, 4 * cores), true));
        else if (a[k] == "--examples")
            o.examples = static_cast<int>(number(a[k], 0, 1e6, true));
        // A run's time limit: a day at most, never none (a run that hangs would hang the sweep).
        else if (a[k] == "--timeout")
            o.timeout = number(a[k], 0, 86400, false, true);
        else if (a[k] == "--rerun")
            o.rerun = true;
        else if (a[k] == "--out")
            o.out = next();
        else if (a[k] == "--keep")
            o.keep = next();
        else if (a[k] == "--draft-known")
            o.draft = next();
        else if (a[k] == "--kalvo")
            o.kalvo = next();
        else if (a[k] == "--source")
            o.source = next();
        else if (a[k].rfind("--", 0) == 0)
            usage("unknown option " + a[k]);
        else
            o.words.push_back(a[k]);
    }
    const std::set<std::string> modes{"sample", "random", "list", "write", "check", "rerun"};
    if (!modes.count(o.mode)) usage("unknown command " + o.mode);
    if (o.mode == "list" && (o.words.size() != 1 || (o.words[0] != "sample" &&
                                                      o.words[0] != "random")))
        usage("list sample | list random --seed S --count N");
    if ((o.mode == "sample" || o.mode == "random") && !o.words.empty())
        usage("no words after " + o.mode + ": " + o.words[0]);
    if (o.mode == "write" && o.words.size() < 2) usage("write FILE BASE [...]");
    if ((o.mode == "check" || o.mode == "rerun") && o.words.empty())
        usage(o.mode + " BASE [...]");
    if (o.jobs <= 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Axes a job changes at most: 4 in the random mode, one to four inputs from a base as a
    // user goes; more in the covering sample, whose pairs need jobs that change several.
    if (o.changes <= 0)
        o.changes =
            o.mode == "random" || (!o.words.empty() && o.words[0] == "random") ? 4 : kSampleChanges;
    return o;
}

// A file the sweep writes, checked when the sweep starts and written at its end through a
// temporary file beside it (made at the start, so that a folder it cannot write in is told
// before any job runs), renamed over the file: a sweep stopped part way leaves the file as
// it was.
class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() {
        if (!temp_.empty()) ::unlink(temp_.c_str());
    }

    // Refuses (usage error) a link, a FIFO or other file that is not a regular one, a folder
    // that is not there, and any of `inputs`.
    void open(const std::string& option, const fs::path& path,
              const std::vector<fs::path>& inputs) {
        path_ = path;
        struct stat st {};
        const bool exists = ::lstat(path.c_str(), &st) == 0;
        if (exists && S_ISLNK(st.st_mode)) usage(option + " " + path.string() + " is a link");
        if (exists && !S_ISREG(st.st_mode))
            usage(option + " " + path.string() + " is not a file");
        // The same file (a hard link too), or the same name of one not made yet (two
        // outputs).
        for (const fs::path& in : inputs) {
            std::error_code ec, ec2;
            if ((exists && fs::equivalent(path, in, ec)) ||
                fs::weakly_canonical(path, ec) == fs::weakly_canonical(in, ec2))
                usage(option + " " + path.string() + " is an input of the sweep (" +
                      in.string() + ")");
        }
        const fs::path folder = path.parent_path().empty() ? "." : path.parent_path();
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) usage(option + ": no folder " + folder.string());
        std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) usage(option + ": cannot write in the folder " + folder.string());
        ::close(fd);
        temp_ = pattern;
    }

    bool isOpen() const { return !temp_.empty(); }
    const fs::path& path() const { return path_; }

    // Writes `text` to the temporary file and renames it over the file.
    void commit(const std::string& text) {
        test::writeFile(temp_, text);
        if (std::rename(temp_.c_str(), path_.c_str()) != 0)
            throw std::runtime_error("cannot write " + path_.string());
        temp_.clear();
    }

  private:
    fs::path path_;
    std::string temp_;
};

// The files the sweep reads, which none of its outputs may be: the program it runs, itself,
// the source tree's known list, axes, first cases and job-input reference, each base's job.
std::vector<fs::path> inputFiles(const Options& o, const Catalog& c) {
    std::vector<fs::path> in{o.kalvo, "/proc/self/exe",
                             o.source / "tests/sweep/known.txt",
                             o.source / "tests/sweep/axes.txt",
                             o.source / "tests/sweep/cases.txt",
                             o.source / "data/input/job-input.txt"};
    for (const Base& b : c.bases()) in.push_back(b.job);
    return in;
}

// One job's outcome: its violations, each marked with the line of the known-list entry that
// names it (0: none).
struct Outcome {
    Job job;
    int runs = 0;
    std::vector<std::pair<Violation, int>> violations;
};

// A run killed because the sweep is stopping: its job is not counted.
struct Stopped {};

RunOutput runOne(const Options& o, const fs::path& dir, const std::string& name,
                 const std::string& text) {
    const fs::path job = dir / (name + ".VMT");
    test::writeFile(job, text);
    const auto r = test::runProgram(o.kalvo, {"run", job.string()}, {{"TMPDIR", dir.string()}},
                                    o.timeout, &stopping);
    // A run the sweep's own stop reached first (Ctrl-C goes to the whole process group, so
    // the run may die of the signal before the sweep cancels it) is not counted either.
    // A run killed by a signal is looked at again a moment later, when the sweep's own handler
    // has run.
    if (!r.cancelled && r.exitCode < 0 && !r.timedOut && !stopping)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (r.cancelled || (r.exitCode < 0 && stopping)) throw Stopped();
    RunOutput out;
    out.exitCode = r.exitCode;
    out.timedOut = r.timedOut;
    out.out = r.out;
    out.err = r.err;
    const auto read = [&](const char* ext) {
        const fs::path p = dir / (name + ext);
        return fs::is_regular_file(p) ? test::readFile(p) : std::string();
    };
    out.results = read(".RES");
    out.log = read(".LOG");
    out.vmo = read(".VMO");
    return out;
}

Violations rerunOf(const Options& o, const Catalog& c, const Job& job, const RunOutput& first,
                   const fs::path& dir, std::vector<std::string>& told);

Outcome runJob(const Options& o, const Catalog& c, const std::vector<KnownEntry>& known,
               const Job& job) {
    Outcome result{job, 0, {}};
    std::unique_ptr<test::TempDir> temp;
    fs::path dir;
    if (o.keep.empty()) {
        temp = std::make_unique<test::TempDir>();
        dir = temp->path();
    } else {
        dir = fs::path(o.keep) / job.id;
        fs::create_directories(dir);
    }
    const RunOutput main = runOne(o, dir, "J", c.jobText(job));
    const Run run(main);
    Violations found = check(run);
    result.runs = 1;
    // With --rerun, the job again with its parts as built at its printed MAWP.
    if (o.rerun) {
        std::vector<std::string> told;
        const Violations again = rerunOf(o, c, job, main, dir, told);
        found.insert(found.end(), again.begin(), again.end());
        ++result.runs;
    }
    if (!job.twin.empty()) {
        const RunOutput other = runOne(o, dir, "T", c.jobText(c.twinOf(job)));
        const Run twin(other);
        for (Violation& v : check(twin)) {
            v.text = "(in the " + job.twin + " twin) " + v.text;
            found.push_back(v);
        }
        const Violations pair = checkTwins(run, twin, job.twin);
        found.insert(found.end(), pair.begin(), pair.end());
        result.runs = 2;
    }
    for (const Violation& v : found) {
        int line = 0;
        for (const KnownEntry& e : known)
            if (matches(e, job, v)) {
                line = e.line;
                break;
            }
        result.violations.push_back({v, line});
    }
    return result;
}

// Runs the jobs `at(0)`, `at(1)`, ... on `o.jobs` workers until `count` are done or, with a
// time limit, until it is up; the outcomes in the jobs' order.
std::vector<Outcome> runAll(const Options& o, const Catalog& c,
                            const std::vector<KnownEntry>& known, std::size_t count,
                            const std::function<Job(std::size_t)>& at) {
    std::map<std::size_t, Outcome> done;
    std::atomic<std::size_t> next{0};
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(o.minutes.value_or(0) * 60.0);
    std::mutex lock;
    // A job that cannot be run at all (the program does not start, a folder cannot be made)
    // stops every worker; the first such failure ends the sweep as a failed run.
    std::exception_ptr failed;
    std::vector<std::thread> workers;
    for (int w = 0; w < o.jobs; ++w)
        workers.emplace_back([&]() {
            for (;;) {
                const std::size_t k = next++;
                if (k >= count || stopping) return;
                if (o.minutes && std::chrono::steady_clock::now() > deadline) return;
                try {
                    Outcome r = runJob(o, c, known, at(k));
                    std::lock_guard<std::mutex> hold(lock);
                    done.emplace(k, std::move(r));
                    if (done.size() % 200 == 0) std::cerr << "  " << done.size() << " jobs run\n";
                } catch (const Stopped&) {
                    return;
                } catch (...) {
                    std::lock_guard<std::mutex> hold(lock);
                    if (!failed) failed = std::current_exception();
                    next = count;
                    return;
                }
            }
        });
    for (std::thread& t : workers) t.join();
    if (failed) std::rethrow_exception(failed);
    std::vector<Outcome> out;
    for (auto& [k, r] : done) out.push_back(std::move(r));
    return out;
}

// The report of a sweep: per invariant the violations the known list does not name and those
// it names, with the first examples of each; the known entries that matched nothing.
int report(const Options& o, const std::vector<Outcome>& outcomes,
           const std::vector<KnownEntry>& known, bool staleCheck, double seconds,
           OutputFile& outFile, OutputFile& draftFile) {
    std::size_t runs = 0, twins = 0;
    for (const Outcome& r : outcomes) runs += r.runs, twins += r.job.twin.empty() ? 0 : 1;
    std::printf("%zu jobs (%zu with a twin), %zu runs in %.1f s on %d workers\n", outcomes.size(),
                twins, runs, seconds, o.jobs);
    std::ostringstream all;
    std::size_t fresh = 0;
    std::map<int, std::size_t> seen;  // known-list line -> violations it named
    std::printf("Violations per invariant (new: no known entry names them):\n");
    // The invariants of the table, and the MAWP rerun's (with --rerun).
    std::vector<std::string> names;
    for (const Invariant& inv : invariantTable()) names.push_back(inv.name);
    if (o.rerun) names.push_back("mawp-rerun");
    for (const std::string& name : names) {
        std::vector<std::string> news, knowns;
        for (const Outcome& r : outcomes)
            for (const auto& [v, line] : r.violations) {
                if (v.invariant != name) continue;
                const std::string text = r.job.id + " " + describe(r.job) + "\n      " +
                                         (v.part.empty() ? "" : v.part + ": ") + v.text;
                (line ? knowns : news)
                    .push_back(line ? text + "\n      (known, line " + std::to_string(line) + ")"
                                    : text);
                if (line) ++seen[line];
                if (outFile.isOpen()) {
                    std::string flat = v.text;
                    std::replace(flat.begin(), flat.end(), '\n', ' ');
                    all << r.job.id << "\t" << describe(r.job) << "\t" << v.invariant << "\t"
                        << v.part << "\t" << flat << "\t" << line << "\n";
                }
            }
        fresh += news.size();
        std::printf("  %-28s %5zu new  %5zu known\n", name.c_str(), news.size(), knowns.size());
        for (std::size_t k = 0; k < news.size() && k < static_cast<std::size_t>(o.examples); ++k)
            std::printf("    %s\n", news[k].c_str());
        for (std::size_t k = 0; k < knowns.size() && k < static_cast<std::size_t>(o.examples); ++k)
            std::printf("    %s\n", knowns[k].c_str());
    }
    if (outFile.isOpen()) outFile.commit(all.str());
    // The entries a known list would need for the new violations: one per invariant, job and
    // part, naming the job's inputs and the message or words its violation has, marked
    // unmended, with the violation as the reason to edit.
    if (draftFile.isOpen()) {
        std::ostringstream draft;
        std::set<std::string> keys;
        for (const Outcome& r : outcomes)
            for (const auto& [v, line] : r.violations) {
                std::string where = r.job.base;
                for (const Setting& s : r.job.settings) where += " " + s.id + "=" + s.value;
                const std::string key = v.invariant + " | " + where + " | " + v.part;
                if (line || !keys.insert(key).second) continue;
                std::string why = v.text.substr(0, 200);
                std::replace(why.begin(), why.end(), '\n', ' ');
                std::replace(why.begin(), why.end(), '|', '/');
                draft << key << " | " << allowsField(v) << " | unmended: " << r.job.id << ": "
                      << why << "\n";
            }
        draftFile.commit(draft.str());
    }
    std::size_t stale = 0, unmended = 0;
    for (const KnownEntry& e : known) {
        if (staleCheck && !seen.count(e.line)) {
            ++stale;
            std::printf(
                "Known entry of line %d matched no violation: its fault is gone, take "
                "it out of the list: %s | %s | %s\n",
                e.line, e.invariant.c_str(), e.base.c_str(), e.part.c_str());
        } else if (e.unmended && seen.count(e.line)) {
            unmended += seen[e.line];
            std::printf("Known entry of line %d names a fault not yet mended (%zu violations): "
                        "%s | %s | %s\n",
                        e.line, seen[e.line], e.invariant.c_str(), e.base.c_str(),
                        e.part.c_str());
        }
    }
    std::printf("%zu violations of faults not yet mended that the known list names\n",
                unmended);
    std::printf("%zu new violations, %zu stale known entries\n", fresh, stale);
    std::printf(
        "A job is written out with: kalvo_sweep write FILE.VMT DESCRIPTION "
        "(the words after its id)\n");
    return fresh > 0 || stale > 0 ? 1 : 0;
}

// The MAWP rerun of a job: the job run, then run again with every thickness it built given
// (builtThicknesses) and each side's design pressure set to the MAWP its unit block prints.
// A printed MAWP is sound when the rerun passes: exit 0, and no failed check (a violation of
// the thickness or failed-check invariants) on a part that governed a side's MAWP. A rerun
// whose side is rated more than 10 % above the printed MAWP shows a conservative form: told,
// not failed.
Violations rerunOf(const Options& o, const Catalog& c, const Job& job, const RunOutput& first,
                   const fs::path& dir, std::vector<std::string>& told) {
    const Run one(first);
    // The pressure unit of the report is the job's own (its MAWP goes back in as it is).
    const std::map<Units, std::string> unit{{Units::US, "psi"}, {Units::SI, "bar"},
                                            {Units::Metric, "kg/cm2"},
                                            {Units::SiCode3, "N/mm2"}};
    const auto value = [](const std::string& t, double& v) {
        char* end = nullptr;
        v = std::strtod(t.c_str(), &end);
        return !t.empty() && *end == '\0' && std::isfinite(v) && v > 0;
    };
    Violations found;
    const auto add = [&](const std::string& part, const std::string& text) {
        found.push_back({"mawp-rerun", part, text});
    };
    double shell = 0, tube = 0;
    // A run that prints no MAWP of a side is the other invariants' to judge: nothing to rerun.
    if (!one.unit.found || !value(one.unit.shell.mawp, shell) || !value(one.unit.tube.mawp, tube))
        return found;
    if (one.pressureUnit != unit.at(job.units)) {
        add("", "the report's pressures are in " + one.pressureUnit + ", not the job's " +
                    unit.at(job.units) + ": no rerun");
        return found;
    }
    std::vector<Setting> given = builtThicknesses(one.results);
    given.push_back({"7", one.unit.shell.mawp});
    given.push_back({"8", one.unit.tube.mawp});
    Job again = withSettings(job, given);
    again.twin.clear();
    const std::string how = "rerun " + describe(again) + ": ";
    const RunOutput second = runOne(o, dir, "R", c.jobText(again));
    const Run two(second);
    if (second.exitCode != 0) {
        std::string said;
        for (const test::SummaryMessage& m : two.messages)
            if (m.kind == "Error" || m.number == 3300 || m.number == 3301)
                said += "; " + m.kind + " " + std::to_string(m.number) + ", " + m.component +
                        ": " + m.text.substr(0, 120);
        add("", how + "it ends with exit " + std::to_string(second.exitCode) +
                    " (the printed MAWP does not hold with the parts as built)" + said);
    }
    const std::set<std::string> governing{one.unit.shell.mawpBy, one.unit.tube.mawpBy};
    for (const Violation& v : check(two))
        if ((v.invariant == "rated-through-failed-check" ||
             v.invariant == "thickness-below-required") &&
            governing.count(v.part))
            add(v.part, how + "a check of the part that governed fails: " + v.text);
    double shell2 = 0, tube2 = 0;
    if (value(two.unit.shell.mawp, shell2) && shell2 > 1.1 * shell)
        told.push_back("conservative: the shell side holds " + two.unit.shell.mawp + " " +
                       one.pressureUnit + " with its parts as built, the run prints " +
                       one.unit.shell.mawp);
    if (value(two.unit.tube.mawp, tube2) && tube2 > 1.1 * tube)
        told.push_back("conservative: the tube side holds " + two.unit.tube.mawp + " " +
                       one.pressureUnit + " with its parts as built, the run prints " +
                       one.unit.tube.mawp);
    return found;
}

int rerun(const Options& o, const Catalog& c, const std::vector<KnownEntry>& known, Job job) {
    job.id = "J";
    job.twin.clear();
    const test::TempDir temp;
    const RunOutput first = runOne(o, temp.path(), "J", c.jobText(job));
    const Run one(first);
    if (!one.unit.found || one.unit.shell.mawp.empty() || one.unit.tube.mawp.empty()) {
        std::printf("mawp-rerun: the run prints no MAWP of each side to rerun at\n");
        return 1;
    }
    std::vector<std::string> told;
    const Violations found = rerunOf(o, c, job, first, temp.path(), told);
    for (const Violation& v : found) {
        int line = 0;
        for (const KnownEntry& e : known)
            if (!line && matches(e, job, v)) line = e.line;
        std::printf("mawp-rerun: %s%s%s\n", v.part.empty() ? "" : (v.part + ": ").c_str(),
                    v.text.c_str(),
                    line ? (" (known, line " + std::to_string(line) + ")").c_str() : "");
    }
    for (const std::string& t : told) std::printf("%s\n", t.c_str());
    std::printf("%zu violations\n", found.size());
    return found.empty() ? 0 : 1;
}

// Waits for Ctrl-C, SIGTERM and SIGHUP (blocked in every thread, so that only this one takes
// them) and asks the sweep to stop; a second signal while it reports changes nothing.
void watchSignals(sigset_t set) {
    std::thread([set]() {
        for (;;) {
            int sig = 0;
            if (sigwait(&set, &sig) != 0) continue;
            int none = 0;
            stopSignal.compare_exchange_strong(none, sig);
            stopping = true;
        }
    }).detach();
}

// The exit status of a sweep stopped by a signal, after its report: 128 + the signal.
int stoppedStatus(std::size_t done, std::size_t planned) {
    std::printf("Stopped by signal %d after %zu of %zu jobs: the report holds those only\n",
                stopSignal.load(), done, planned);
    std::fflush(stdout);
    return 128 + stopSignal.load();
}

int sweepMain(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const Catalog c(o.source);
    const std::vector<KnownEntry> known =
        readKnown(test::readFile(o.source / "tests/sweep/known.txt"));
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&]() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto parse = [&](const std::vector<std::string>& words) {
        try {
            return c.parse(words);
        } catch (const std::runtime_error& e) {
            usage(e.what());
        }
    };
    std::vector<fs::path> inputs = inputFiles(o, c);
    if (o.mode == "write") {
        const Job job = parse(std::vector<std::string>(o.words.begin() + 1, o.words.end()));
        const fs::path file = o.words[0];
        const fs::path twin = fs::path(file).replace_extension(".twin.VMT");
        OutputFile main, other;
        main.open("write", file, inputs);
        if (!job.twin.empty()) {
            inputs.push_back(file);
            other.open("write (the twin)", twin, inputs);
        }
        main.commit(c.jobText(job));
        if (!job.twin.empty()) {
            other.commit(c.jobText(c.twinOf(job)));
            std::printf("%s and its %s twin %s\n", file.c_str(), job.twin.c_str(),
                        twin.c_str());
        }
        return 0;
    }
    if (o.mode == "rerun") {
        try {
            return rerun(o, c, known, parse(o.words));
        } catch (const Stopped&) {
            return stoppedStatus(0, 1);
        }
    }
    if (o.mode == "check") {
        Job job = parse(o.words);
        job.id = "J";
        std::optional<Outcome> r;
        try {
            r = runJob(o, c, known, job);
        } catch (const Stopped&) {
            return stoppedStatus(0, 1);
        }
        for (const auto& [v, line] : r->violations)
            std::printf("%s: %s%s%s\n", v.invariant.c_str(),
                        v.part.empty() ? "" : (v.part + ": ").c_str(), v.text.c_str(),
                        line ? (" (known, line " + std::to_string(line) + ")").c_str() : "");
        std::printf("%zu violations\n", r->violations.size());
        return r->violations.empty() ? 0 : 1;
    }
    const bool random =
        o.mode == "random" || (o.mode == "list" && o.words[0] == "random");
    std::vector<Job> fixed;
    if (!random) {
        fixed = c.firstCases();
        const std::vector<Job> sample = c.coveringSample(1, o.changes);
        fixed.insert(fixed.end(), sample.begin(), sample.end());
        if (o.limit && *o.limit < fixed.size()) fixed.resize(*o.limit);
    }
    const std::size_t count = random ? o.count.value_or(o.minutes ? SIZE_MAX : 1000) : fixed.size();
    const auto at = [&](std::size_t k) {
        return random ? c.randomJob(o.seed, k + 1, o.changes) : fixed[k];
    };
    if (o.mode == "list") {
        for (std::size_t k = 0; k < count && !stopping; ++k) {
            const Job j = at(k);
            std::printf("%s %s%s%s\n", j.id.c_str(), describe(j).c_str(),
                        j.note.empty() ? "" : "  # ", j.note.c_str());
        }
        return stopping ? stoppedStatus(0, 0) : 0;
    }
    // The folder each job's files are kept in: a folder (made where it is not there), never a
    // link or a file.
    if (!o.keep.empty()) {
        std::error_code ec;
        const auto st = fs::symlink_status(o.keep, ec);
        if (fs::is_symlink(st)) usage("--keep " + o.keep + " is a link");
        if (fs::exists(st) && !fs::is_directory(st)) usage("--keep " + o.keep + " is not a folder");
        if (!fs::exists(st) && !fs::create_directories(o.keep, ec))
            usage("--keep: cannot make the folder " + o.keep);
    }
    OutputFile outFile, draftFile;
    if (!o.out.empty()) outFile.open("--out", o.out, inputs);
    if (!o.draft.empty()) {
        if (outFile.isOpen()) inputs.push_back(outFile.path());
        draftFile.open("--draft-known", o.draft, inputs);
    }
    if (random)
        std::printf("kalvo_sweep random: seed %u, 1 to %d axes a job\n", o.seed, o.changes);
    else
        std::printf("kalvo_sweep sample: %zu first cases and the covering sample%s\n",
                    c.firstCases().size(), o.limit ? " (limited)" : "");
    std::fflush(stdout);
    const std::vector<Outcome> outcomes = runAll(o, c, known, count, at);
    const bool stopped = stopping;
    const int status = report(o, outcomes, known, !random && !o.limit && !stopped, seconds(),
                              outFile, draftFile);
    return stopped ? stoppedStatus(outcomes.size(), count) : status;
}

}  // namespace main
}  // namespace

}  // namespace kalvo::sweep

int main(int argc, char** argv) {
    namespace m = kalvo::sweep::main;
    // The signals that stop a sweep are taken by one thread only: blocked here, before any
    // other thread starts, and so in every thread (and unblocked in the runs it starts).
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, sig);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    m::watchSignals(set);
    try {
        return m::sweepMain(argc, argv);
    } catch (const m::UsageError& e) {
        m::printUsage(e.why);
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kalvo_sweep: " << e.what() << "\n";
        return 2;
    }
}
