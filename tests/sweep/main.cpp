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
//
// Options: --jobs N (processes at a time; the processor count), --examples N (examples
// printed per invariant; 3), --out FILE (every violation, one a line), --keep DIR (each job's
// folder kept under DIR), --timeout SECONDS (a run's time limit; 120), --draft-known FILE
// (an entry of the known list for each invariant, base and part with new violations, the
// first of them as its reason, to edit), --kalvo BIN, --source DIR (the source tree: bases,
// axes, known list).

#include <algorithm>
#include <atomic>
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

struct Options {
    std::string mode;
    std::vector<std::string> words;  // a job's description, or write's file and description
    std::optional<std::size_t> limit, count;
    std::optional<double> minutes;
    std::uint32_t seed = 1;
    int changes = 0, jobs = 0, examples = 3;
    double timeout = 120;
    std::string out, keep, draft, kalvo = KALVO_BIN;
    fs::path source = KALVO_SOURCE_DIR;
};

[[noreturn]] void usage(const std::string& why) {
    std::cerr
        << "kalvo_sweep: " << why << "\n"
        << "usage: kalvo_sweep sample [--limit N] | random --seed S [--count N | --minutes M]"
           " [--changes K] | list sample|random ... | write FILE BASE [units=U] [ID=VALUE ...]"
           " | check BASE [units=U] [twin=T] [ID=VALUE ...]\n"
           "  options: --jobs N --examples N --out FILE --keep DIR --timeout S --kalvo BIN"
           " --source DIR\n";
    std::exit(2);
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
        const auto number = [&](const std::string& v) {
            char* end = nullptr;
            const double d = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || *end != '\0' || d < 0) usage("not a number: " + v);
            return d;
        };
        if (a[k] == "--limit")
            o.limit = static_cast<std::size_t>(number(next()));
        else if (a[k] == "--count")
            o.count = static_cast<std::size_t>(number(next()));
        else if (a[k] == "--minutes")
            o.minutes = number(next());
        else if (a[k] == "--seed")
            o.seed = static_cast<std::uint32_t>(number(next()));
        else if (a[k] == "--changes")
            o.changes = static_cast<int>(number(next()));
        else if (a[k] == "--jobs")
            o.jobs = static_cast<int>(number(next()));
        else if (a[k] == "--examples")
            o.examples = static_cast<int>(number(next()));
        else if (a[k] == "--timeout")
            o.timeout = number(next());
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
    if (o.jobs <= 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Axes a job changes at most: 4 in the random mode, one to four inputs from a base as a
    // user goes; more in the covering sample, whose pairs need jobs that change several.
    if (o.changes <= 0)
        o.changes =
            o.mode == "random" || (!o.words.empty() && o.words[0] == "random") ? 4 : kSampleChanges;
    return o;
}

// One job's outcome: its violations, each marked with the line of the known-list entry that
// names it (0: none).
struct Outcome {
    Job job;
    int runs = 0;
    std::vector<std::pair<Violation, int>> violations;
};

RunOutput runOne(const Options& o, const fs::path& dir, const std::string& name,
                 const std::string& text) {
    const fs::path job = dir / (name + ".VMT");
    test::writeFile(job, text);
    const auto r =
        test::runProgram(o.kalvo, {"run", job.string()}, {{"TMPDIR", dir.string()}}, o.timeout);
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
                if (k >= count) return;
                if (o.minutes && std::chrono::steady_clock::now() > deadline) return;
                try {
                    Outcome r = runJob(o, c, known, at(k));
                    std::lock_guard<std::mutex> hold(lock);
                    done.emplace(k, std::move(r));
                    if (done.size() % 200 == 0) std::cerr << "  " << done.size() << " jobs run\n";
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
           const std::vector<KnownEntry>& known, bool staleCheck, double seconds) {
    std::size_t runs = 0, twins = 0;
    for (const Outcome& r : outcomes) runs += r.runs, twins += r.job.twin.empty() ? 0 : 1;
    std::printf("%zu jobs (%zu with a twin), %zu runs in %.1f s on %d workers\n", outcomes.size(),
                twins, runs, seconds, o.jobs);
    std::ofstream all;
    if (!o.out.empty()) all.open(o.out);
    std::size_t fresh = 0;
    std::map<int, std::size_t> seen;  // known-list line -> violations it named
    std::printf("Violations per invariant (new: no known entry names them):\n");
    for (const Invariant& inv : invariantTable()) {
        std::vector<std::string> news, knowns;
        for (const Outcome& r : outcomes)
            for (const auto& [v, line] : r.violations) {
                if (v.invariant != inv.name) continue;
                const std::string text = r.job.id + " " + describe(r.job) + "\n      " +
                                         (v.part.empty() ? "" : v.part + ": ") + v.text;
                (line ? knowns : news)
                    .push_back(line ? text + "\n      (known, line " + std::to_string(line) + ")"
                                    : text);
                if (line) ++seen[line];
                if (all.is_open()) {
                    std::string flat = v.text;
                    std::replace(flat.begin(), flat.end(), '\n', ' ');
                    all << r.job.id << "\t" << describe(r.job) << "\t" << v.invariant << "\t"
                        << v.part << "\t" << flat << "\t" << line << "\n";
                }
            }
        fresh += news.size();
        std::printf("  %-28s %5zu new  %5zu known\n", inv.name, news.size(), knowns.size());
        for (std::size_t k = 0; k < news.size() && k < static_cast<std::size_t>(o.examples); ++k)
            std::printf("    %s\n", news[k].c_str());
        for (std::size_t k = 0; k < knowns.size() && k < static_cast<std::size_t>(o.examples); ++k)
            std::printf("    %s\n", knowns[k].c_str());
    }
    // The entries a known list would need for the new violations, one per invariant, base and
    // part, with the first violation as the reason to edit.
    if (!o.draft.empty()) {
        std::ofstream draft(o.draft);
        std::set<std::string> keys;
        for (const Outcome& r : outcomes)
            for (const auto& [v, line] : r.violations) {
                const std::string key = v.invariant + " | " + r.job.base + " | " + v.part;
                if (line || !keys.insert(key).second) continue;
                std::string why = v.text.substr(0, 200);
                std::replace(why.begin(), why.end(), '\n', ' ');
                std::replace(why.begin(), why.end(), '|', '/');
                draft << key << " | not yet mended (" << r.job.id << ": " << why << ")\n";
            }
    }
    std::size_t stale = 0;
    if (staleCheck)
        for (const KnownEntry& e : known)
            if (!seen.count(e.line)) {
                ++stale;
                std::printf(
                    "Known entry of line %d matched no violation: its fault is gone, take "
                    "it out of the list: %s | %s | %s\n",
                    e.line, e.invariant.c_str(), e.base.c_str(), e.part.c_str());
            }
    std::printf("%zu new violations, %zu stale known entries\n", fresh, stale);
    std::printf(
        "A job is written out with: kalvo_sweep write FILE.VMT DESCRIPTION "
        "(the words after its id)\n");
    return fresh > 0 || stale > 0 ? 1 : 0;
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
    if (o.mode == "write") {
        if (o.words.size() < 2) usage("write FILE BASE [...]");
        const Job job = c.parse(std::vector<std::string>(o.words.begin() + 1, o.words.end()));
        test::writeFile(o.words[0], c.jobText(job));
        if (!job.twin.empty()) {
            const fs::path twin = fs::path(o.words[0]).replace_extension(".twin.VMT");
            test::writeFile(twin, c.jobText(c.twinOf(job)));
            std::printf("%s and its %s twin %s\n", o.words[0].c_str(), job.twin.c_str(),
                        twin.c_str());
        }
        return 0;
    }
    if (o.mode == "check") {
        Job job = c.parse(o.words);
        job.id = "J";
        const Outcome r = runJob(o, c, known, job);
        for (const auto& [v, line] : r.violations)
            std::printf("%s: %s%s%s\n", v.invariant.c_str(),
                        v.part.empty() ? "" : (v.part + ": ").c_str(), v.text.c_str(),
                        line ? (" (known, line " + std::to_string(line) + ")").c_str() : "");
        std::printf("%zu violations\n", r.violations.size());
        return r.violations.empty() ? 0 : 1;
    }
    const bool random =
        o.mode == "random" || (o.mode == "list" && !o.words.empty() && o.words[0] == "random");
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
        for (std::size_t k = 0; k < count && k < (random ? count : fixed.size()); ++k) {
            const Job j = at(k);
            std::printf("%s %s%s%s\n", j.id.c_str(), describe(j).c_str(),
                        j.note.empty() ? "" : "  # ", j.note.c_str());
        }
        return 0;
    }
    if (o.mode != "sample" && o.mode != "random") usage("unknown command " + o.mode);
    if (random)
        std::printf("kalvo_sweep random: seed %u, 1 to %d axes a job\n", o.seed, o.changes);
    else
        std::printf("kalvo_sweep sample: %zu first cases and the covering sample%s\n",
                    c.firstCases().size(), o.limit ? " (limited)" : "");
    const std::vector<Outcome> outcomes = runAll(o, c, known, count, at);
    return report(o, outcomes, known, !random && !o.limit, seconds());
}

}  // namespace main
}  // namespace

}  // namespace kalvo::sweep

int main(int argc, char** argv) {
    try {
        return kalvo::sweep::main::sweepMain(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "kalvo_sweep: " << e.what() << "\n";
        return 2;
    }
}
