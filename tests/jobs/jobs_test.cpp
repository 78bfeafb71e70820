// End-to-end cases: every folder under tests/jobs holds an expect.txt and, usually, a job
// file; each folder is its own test (job.NAME), run through the real kalvo binary in a fresh
// folder:
//
//   test_jobs CASE_FOLDER
//
// A failing case keeps its work folder (job, results file, log) under
// <build>/jobs-failed/NAME/ and says where; with KALVO_JOB_KEEP=DIR in the environment every
// case keeps it under DIR/NAME/ (to compare the outputs of two builds).
//
// expect.txt, one directive per line ('#' starts a comment line):
//   job FILE                 job file in the case folder; "@path" is relative to the sources
//   file FILE                another file of the case folder, put beside the job
//   args ARG...              further command-line arguments
//   input ID VALUE           sets input ID of the case's copy of the job to VALUE (the record
//                            of that id, or a new one before "[Input-Array]"); "input ID -"
//                            takes the record out: a case that differs from a shared job in
//                            a few inputs names only those
//   pda SOURCE [POS VALUE]...  builds a standard data file beside the job from its text
//                            source (a file of the case folder, or "@path" relative to the
//                            sources) with kalvo_databuild, named as the source without
//                            ".txt"; each POS VALUE pair first replaces the value of the
//                            source's line for that position ("w114 1"), so that a case runs
//                            with the installation's data changed in one word (the engine
//                            looks for standard data in the job's folder first)
//   exit N                   expected exit code
//   source TEXT              where the expected values of the checks that follow come from
//   stdout-has TEXT          the standard output contains TEXT
//   stdout-lacks TEXT        the standard output does not contain TEXT
//   stderr-has TEXT          the standard error contains TEXT
//   log-has TEXT             the status log contains TEXT
//   log-lacks TEXT           the status log does not contain TEXT
//   log-count N TEXT         exactly N lines of the status log contain TEXT
//   log-lines-below N        the status log has fewer than N lines
//   results-lines-below N    the results file has fewer than N lines
//   report-finite            the run's report (<run id>.VMO) prints no NaN or infinite number:
//                            no word of it reads "nan", "inf" or "infinity" (any case or sign)
//   temp-real FILE BYTE V TOL  the little-endian 32-bit real at byte offset BYTE of the work
//                            file FILE (found anywhere under the run's folder, so a temporary
//                            folder kept with --keep-temp) is within TOL of V
//   temp-text FILE BYTE TEXT  the bytes of work file FILE from byte offset BYTE are TEXT
//   file-has FILE TEXT       a line of work file FILE (found as for temp-text) contains TEXT:
//                            a document the run writes beside its report, such as the
//                            rich-text report of --rtf
//   file-lacks FILE TEXT     no line of work file FILE contains TEXT
//   results-line TEXT        the results file has this exact line
//   results-lacks TEXT       no line of the results file contains TEXT
//   results-has TEXT         a line of the results file contains TEXT (a message whose last
//                            value is worked by hand to fewer digits than the file prints)
//   results-real KEY V TOL   the results file has "KEY,x,0" with |x - V| <= TOL
//   no-results-key KEY       the results file has no line for KEY
//   results-list KEY TOL V... the results file has the list KEY ("KEY,0,N" and N element
//                            lines, an empty element " , " reading as 0) of exactly the
//                            values V..., each within TOL
//   results-element KEY K V TOL  element K (from 1) of the list KEY is V within TOL
//   errors-only [N...]       every Error message of the results file ("Message,Error; N;...")
//                            has one of the numbers N... (none named: no Error message)
//   master COL SLOT V TOL    master cell (SLOT, COL) of the unit 63 hand-over file is V
//                            within TOL
//   runcontrol WORD V TOL    run control word WORD of the unit 69 hand-over file is V
//   unit63-begins TEXT       the unit 63 record (trace control words first) begins with TEXT
//   report-has TEXT          a line of the report (the page text of a line of the run's .VMO
//                            file, before its TAB) contains TEXT
//   report-lacks TEXT        no line of the report contains TEXT
//   report-count N TEXT      exactly N lines of the report contain TEXT
//   report-value V TOL LABEL the number that follows LABEL (after blanks) on the first report
//                            line where a number follows it is within TOL of V (the
//                            tolerance takes in the decimals the page prints)
//   mawp-given NAME          the row NAME of the MAWP table is a component whose thickness
//                            the job gives: the MAWP invariants below leave it out
//   mawp-not-formed NAME     the row NAME is a component whose design rules form no MAWP
//                            (the RUVOZ-rule tubesheets): the invariants leave it out too
//   mawp-not-designed NAME   the row NAME is a component left undesigned because a value of
//                            its material is lacking: it must print "N/D" for its MAWP; the
//                            invariants leave it out, and a row that prints "N/D" without
//                            being named fails
//   not-a-design             the case checks how a run handles its input (hostile, missing
//                            or contradictory data), not a design: no MAWP invariants
//   silent-na NAME | REASON  the row NAME of the MAWP table prints "N/A" with no Error or
//                            Warning of that component in the run, for the REASON given
//                            (required): the whole-report check below leaves it out, and
//                            the case fails when the row does not print "N/A"
//
// Every other case whose run designs its components (its results carry the MAWP summary of
// the sides, MAWPSumShl and MAWPSumTube) is held to two invariants over the MAWP table of its
// report: every row prints a MAWP (never the missing-pressure text "N/A"), and no MAWP lies
// below the design pressure of the row's side (within the rounding of the printed value),
// unless the case expects exit 5, with which a run ends that has such a side.
//
// Every case, a design or not and whatever rows it names above, is also held to the MAWP
// table as a whole: a row prints "N/A" only where an Error or a Warning of that component
// stands in the run (its message summary on the standard output), or where the case names
// the row with silent-na and says why. The results file carries the same pressures (its
// list of every slot's MAWP) without the rows' names: the table is where they are read.
//
// Every case is also held to the whole report: no NaN or Inf printed, no value cut by its
// field, no label that only holds a field's place, no line of the interactive screen
// ("F3=Done"), no RUVOZ clause in a run under other rules, and, in a run that no Error
// message stopped, no page whose values are all 0 (see checkReport).
//
// With KALVO_JOB_INSTALL set in the environment, the case runs with that installation
// (--install) instead of the build folder's.
//
// A case with a hand-over check runs with --temp (a folder "tmp" of the work folder), where
// the run leaves its files "<run id>63.TMP" (one framed record: 400 bytes of trace control,
// then the master array) and "<run id>69.TMP" (one framed record: the run control block).
//
// A case run with --rtf writes its report as the rich-text document in place of the .VMO
// file: the MAWP invariants, which read the .VMO file, do not apply to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/job_file.h"
#include "support/run_binary.h"
#include "support/run_reading.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;

fs::path gCase;  // the case folder named on the command line

// The exit of a run that went through without an Error, but with the MAWP of a side below
// its design pressure.
constexpr int kBelowDesignPressure = 5;

std::vector<std::string> lines(const std::string& text) { return test::textLines(text); }

struct Check {
    std::string verb, arg, source;
};

struct Expectations {
    std::string jobName;
    std::vector<std::string> extraArgs;
    int exit = 0;
    std::vector<Check> checks;
    // MAWP table rows the invariants leave out (given), that must print N/D (not designed) and
    // that print N/A without a message (silent-na).
    test::MawpNames names;
    bool design = true;                  // false: the MAWP invariants do not apply
};

// The value field (the third, between "|") of the line for position `pos` replaced.
std::string withValue(const std::string& text, const std::string& pos, const std::string& value) {
    std::string out;
    bool found = false;
    for (std::string l : lines(text)) {
        const auto bar1 = l.find('|');
        std::string head = l.substr(0, bar1);
        head.erase(head.find_last_not_of(' ') + 1);
        if (bar1 != std::string::npos && head == pos) {
            const auto bar2 = l.find('|', bar1 + 1);
            const auto bar3 = l.find('|', bar2 + 1);
            l = l.substr(0, bar2 + 1) + " " + value + " " + l.substr(bar3);
            found = true;
        }
        out += l + "\n";
    }
    EXPECT_TRUE(found) << "no line for " << pos;
    return out;
}

void buildDataFile(const fs::path& dir, const fs::path& work, const std::string& arg) {
    std::istringstream a(arg);
    std::string name, pos, value;
    a >> name;
    const fs::path src = name[0] == '@' ? fs::path(KALVO_SOURCE_DIR) / name.substr(1) : dir / name;
    std::string text = test::readFile(src);
    while (a >> pos >> value) text = withValue(text, pos, value);
    const fs::path edited = work / ("source-" + src.filename().string());
    test::writeFile(edited, text);
    const fs::path out = work / src.stem();
    const auto r = test::runProgram(KALVO_DATABUILD, {edited.string(), out.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

Expectations readExpectations(const fs::path& dir, const fs::path& work) {
    Expectations x;
    std::string source = "(none given)";
    for (const std::string& l : lines(test::readFile(dir / "expect.txt"))) {
        if (l.empty() || l[0] == '#') continue;
        const auto sp = l.find(' ');
        const std::string verb = l.substr(0, sp);
        const std::string arg = sp == std::string::npos ? "" : l.substr(sp + 1);
        if (verb == "job") {
            const fs::path src =
                arg[0] == '@' ? fs::path(KALVO_SOURCE_DIR) / arg.substr(1) : dir / arg;
            x.jobName = src.filename().string();
            if (fs::exists(src)) fs::copy_file(src, work / x.jobName);
        } else if (verb == "input") {
            std::istringstream a(arg);
            std::string id, value;
            a >> id >> value;
            const fs::path job = work / x.jobName;
            bool placed = false;
            test::writeFile(job, test::withInput(test::readFile(job), id, value, &placed));
            EXPECT_TRUE(placed) << "no place for input " << id;
        } else if (verb == "file") {
            fs::copy_file(dir / arg, work / arg);
        } else if (verb == "pda") {
            buildDataFile(dir, work, arg);
        } else if (verb == "args") {
            std::istringstream a(arg);
            for (std::string w; a >> w;) x.extraArgs.push_back(w);
        } else if (verb == "exit") {
            x.exit = std::stoi(arg);
        } else if (verb == "source") {
            source = arg;
        } else if (verb == "mawp-given" || verb == "mawp-not-formed") {
            x.names.given.push_back(arg);
        } else if (verb == "mawp-not-designed") {
            x.names.notDesigned.push_back(arg);
        } else if (verb == "silent-na") {
            const auto bar = arg.find(" | ");
            const bool reason = bar != std::string::npos &&
                                arg.find_first_not_of(' ', bar + 3) != std::string::npos;
            EXPECT_TRUE(reason) << "silent-na names a row and says why: " << l;
            x.names.silentNa.push_back(arg.substr(0, bar));
        } else if (verb == "not-a-design") {
            x.design = false;
        } else {
            x.checks.push_back({verb, arg, source});
        }
    }
    return x;
}

void checkResults(const Check& c, const std::vector<std::string>& resultLines,
                  const std::string& results) {
    std::istringstream a(c.arg);
    std::string key;
    double want = 0, tol = 0;
    a >> key >> want >> tol;
    bool found = false;
    for (const auto& rl : resultLines) {
        if (rl.rfind(key + ",", 0) != 0) continue;
        found = true;
        if (c.verb == "results-real") {
            EXPECT_LE(std::fabs(std::stod(rl.substr(key.size() + 1)) - want), tol)
                << rl << " (expected " << want << " within " << tol << ")";
        }
    }
    EXPECT_EQ(found, c.verb == "results-real") << results;
}

// Every Error message line of the results file ("Message,Error; N;...") names one of the
// numbers of the check.
void checkErrorsOnly(const Check& c, const std::vector<std::string>& resultLines) {
    std::istringstream a(c.arg);
    std::vector<long> allowed;
    for (long n = 0; a >> n;) allowed.push_back(n);
    const std::string head = "Message,Error;";
    for (const auto& rl : resultLines) {
        if (rl.rfind(head, 0) != 0) continue;
        const long n = std::stol(rl.substr(head.size()));
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), n), allowed.end())
            << "Error message not named by the case: " << rl;
    }
}

// results-list KEY TOL V... and results-element KEY K V TOL.
void checkResultList(const Check& c, const std::vector<std::string>& resultLines,
                     const std::string& results) {
    std::istringstream a(c.arg);
    std::string key;
    a >> key;
    std::vector<double> got;
    ASSERT_TRUE(test::resultList(resultLines, key, got)) << results;
    if (c.verb == "results-element") {
        std::size_t k = 0;
        double want = 0, tol = 0;
        a >> k >> want >> tol;
        ASSERT_TRUE(k >= 1 && k <= got.size()) << key << " has " << got.size() << " elements";
        EXPECT_LE(std::fabs(got[k - 1] - want), tol) << key << " element " << k << ": " << got[k - 1];
        return;
    }
    double tol = 0;
    a >> tol;
    std::vector<double> want;
    for (double v; a >> v;) want.push_back(v);
    ASSERT_EQ(got.size(), want.size()) << results;
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_LE(std::fabs(got[k] - want[k]), tol)
            << key << " element " << k + 1 << ": " << got[k] << " (expected " << want[k] << ")";
}

bool handoverCheck(const std::string& verb) {
    return verb == "master" || verb == "runcontrol" || verb == "unit63-begins";
}

// The hand-over file of `unit` in the run's temporary folder (its name ends in "NN.TMP").
std::string handoverFile(const fs::path& temp, int unit) {
    const std::string tail = std::to_string(unit) + ".TMP";
    if (fs::is_directory(temp))
        for (const auto& f : fs::directory_iterator(temp)) {
            const std::string n = f.path().filename().string();
            if (n.size() >= tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0)
                return test::readFile(f.path());
        }
    return {};
}

// The real at byte `at` of a hand-over file (little-endian, as the files are written).
bool realAt(const std::string& file, std::size_t at, float& v) {
    if (at + 4 > file.size()) return false;
    std::memcpy(&v, file.data() + at, 4);
    return true;
}

void checkHandover(const Check& c, const fs::path& temp) {
    constexpr std::size_t kFrame = 4, kTraceBytes = 400, kSlots = 200;
    std::istringstream a(c.arg);
    if (c.verb == "unit63-begins") {
        const std::string f = handoverFile(temp, 63);
        ASSERT_GE(f.size(), kFrame + c.arg.size()) << "no unit 63 file in " << temp;
        EXPECT_EQ(f.substr(kFrame, c.arg.size()), c.arg);
        return;
    }
    std::size_t at = 0;
    std::string f;
    if (c.verb == "master") {
        long col = 0, slot = 0;
        a >> col >> slot;
        ASSERT_TRUE(col >= 1 && col <= 31 && slot >= 1 && slot <= 200) << c.arg;
        at = kFrame + kTraceBytes + 4 * (kSlots * (col - 1) + (slot - 1));
        f = handoverFile(temp, 63);
    } else {
        long word = 0;
        a >> word;
        ASSERT_GE(word, 1) << c.arg;
        at = kFrame + 4 * (word - 1);
        f = handoverFile(temp, 69);
    }
    double want = 0, tol = 0;
    a >> want >> tol;
    float v = 0;
    ASSERT_TRUE(realAt(f, at, v)) << "no such cell in the hand-over file of " << temp;
    EXPECT_LE(std::fabs(v - want), tol) << "found " << v << ", expected " << want;
}

// The bytes of a work file somewhere under the run's folder (empty when there is none).
std::string workFile(const fs::path& work, const std::string& file) {
    for (const auto& f : fs::recursive_directory_iterator(work))
        if (f.path().filename() == file) return test::readFile(f.path());
    ADD_FAILURE() << file << " is not under " << work;
    return {};
}

void checkTempText(const Check& c, const fs::path& work) {
    std::istringstream a(c.arg);
    std::string file, text;
    std::size_t byte = 0;
    a >> file >> byte >> text;
    const std::string bytes = workFile(work, file);
    EXPECT_EQ(bytes.substr(std::min(byte, bytes.size()), text.size()), text) << file;
}

// file-has / file-lacks FILE TEXT: whether a line of a work file holds TEXT.
void checkFileText(const Check& c, const fs::path& work) {
    const auto sp = c.arg.find(' ');
    const std::string file = c.arg.substr(0, sp);
    const std::string text = sp == std::string::npos ? "" : c.arg.substr(sp + 1);
    const auto all = lines(workFile(work, file));
    const bool found = std::any_of(all.begin(), all.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    });
    EXPECT_EQ(found, c.verb == "file-has") << file << (found ? " holds it" : " lacks it");
}

// The 32-bit real at a byte offset of a work file somewhere under the run's folder.
void checkTempReal(const Check& c, const fs::path& work) {
    std::istringstream a(c.arg);
    std::string file;
    std::size_t byte = 0;
    double want = 0, tol = 0;
    a >> file >> byte >> want >> tol;
    const std::string bytes = workFile(work, file);
    ASSERT_LE(byte + 4, bytes.size()) << file << " is too short";
    std::uint32_t bits = 0;
    for (int b = 3; b >= 0; --b)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[byte + static_cast<std::size_t>(b)]);
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    EXPECT_LE(std::fabs(v - want), tol) << file << " byte " << byte << ": " << v;
}

// The page texts of the report of the run (the first .VMO file of the work folder): each
// line before its TAB, without its line end.
std::vector<std::string> reportLines(const fs::path& work) {
    std::vector<std::string> out;
    for (const auto& f : fs::directory_iterator(work)) {
        if (f.path().extension() != ".VMO") continue;
        for (std::string l : lines(test::readFile(f.path()))) out.push_back(l.substr(0, l.find('\t')));
        return out;
    }
    ADD_FAILURE() << "no report (.VMO) in " << work;
    return out;
}

// report-value V TOL LABEL: the number that follows LABEL (after blanks) on the first report
// line where a number follows it.
void checkReportValue(const Check& c, const std::vector<std::string>& report) {
    std::istringstream a(c.arg);
    double want = 0, tol = 0;
    a >> want >> tol;
    std::string label;
    std::getline(a >> std::ws, label);
    for (const auto& l : report) {
        for (auto at = l.find(label); at != std::string::npos; at = l.find(label, at + 1)) {
            const char* start = l.c_str() + at + label.size();
            while (*start == ' ') ++start;
            char* end = nullptr;
            const double got = std::strtod(start, &end);
            if (end == start) continue;
            EXPECT_LE(std::fabs(got - want), tol)
                << l << " (expected " << want << " within " << tol << ")";
            return;
        }
    }
    ADD_FAILURE() << "no report line holds \"" << label << "\" followed by a number";
}

// Each finding of a shared check as a failure of the case.
void fail(const test::Findings& found) {
    for (const test::Finding& f : found) ADD_FAILURE() << f.text;
}

// The rows of the MAWP table of the run's report (<stem>.VMO, read in its plain copy); false
// when there is no readable report.
bool mawpRows(const fs::path& stem, std::vector<test::MawpRow>& rows) {
    const fs::path vmo = stem.string() + ".VMO";
    if (!fs::is_regular_file(vmo)) return false;
    const fs::path text = stem.string() + "-report.txt";
    const auto r = test::runProgram(KALVO_BIN, {"plain", vmo.string(), text.string()});
    EXPECT_EQ(r.exitCode, 0) << "no readable report: " << r.out << r.err;
    if (r.exitCode != 0) return false;
    rows = test::mawpTable(lines(test::readFile(text)));
    return true;
}

// report-finite: the report of the run is there and no word of it is a NaN or an infinity
// as a number is printed ("NaN", "-nan", "Inf", "+Infinity", "(NaN)", ...): its letters
// alone read one of them.
void checkReportFinite(const fs::path& report) {
    ASSERT_TRUE(fs::is_regular_file(report)) << report << " was not written";
    std::istringstream words(test::readFile(report));
    for (std::string w; words >> w;) {
        std::string bare;
        for (char ch : w)
            if (std::isalpha(static_cast<unsigned char>(ch))) bare += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_FALSE(bare == "nan" || bare == "inf" || bare == "infinity") << "the report prints " << w;
    }
}

// The report of every case, whatever the case checks: each page's field markers take the
// fields of its value line one for one and no value is cut by its field (the page layer
// writes either fault to the status log), and, for every report file of the run, whose plain
// copy is made: the checks of the shared report reading (no NaN or Inf, no placeholder label,
// no screen line, no RUVOZ clause under other rules, no page of zeros in a run that no Error
// stopped).
void checkReport(const fs::path& work, const std::string& log,
                 const std::vector<std::string>& resultLines) {
    fail(test::pageLayerFindings(log));
    for (const auto& f : fs::directory_iterator(work)) {
        if (f.path().extension() != ".VMO") continue;
        const fs::path plain = fs::path(f.path()).replace_extension(".VMX");
        const auto r = test::runProgram(KALVO_BIN, {"plain", f.path().string(), plain.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        fail(test::reportFileFindings(f.path().filename().string(), test::readFile(f.path()),
                                      resultLines));
    }
}

TEST(Job, ProducesWhatItsCaseExpects) {
    ASSERT_TRUE(fs::is_regular_file(gCase / "expect.txt")) << gCase;
    const std::string name = gCase.filename().string();
    test::TempDir work;
    Expectations x = readExpectations(gCase, work.path());
    ASSERT_FALSE(x.jobName.empty()) << "expect.txt names no job";

    std::vector<std::string> args{"run", work.str() + x.jobName};
    args.insert(args.end(), x.extraArgs.begin(), x.extraArgs.end());
    // Another installation than the build folder's (a read-only copy of it, in the host's
    // tests), given in the environment.
    if (const char* install = std::getenv("KALVO_JOB_INSTALL"); install && *install)
        args.insert(args.end(), {"--install", install});
    const fs::path temp = work.path() / "tmp";
    if (std::any_of(x.checks.begin(), x.checks.end(),
                    [](const Check& c) { return handoverCheck(c.verb); })) {
        fs::create_directories(temp);
        args.insert(args.end(), {"--temp", temp.string()});
    }
    const auto r = test::runProgram(KALVO_BIN, args, {{"TMPDIR", work.path().string()}});
    EXPECT_EQ(r.exitCode, x.exit) << r.out << r.err;

    const fs::path stem = work.path() / fs::path(x.jobName).stem();
    const std::string results = test::readFile(stem.string() + ".RES");
    const std::string log = test::readFile(stem.string() + ".LOG");
    const auto resultLines = lines(results);
    const bool wantsReport = std::any_of(x.checks.begin(), x.checks.end(), [](const Check& c) {
        return c.verb.rfind("report-", 0) == 0;
    });
    const std::vector<std::string> report =
        wantsReport ? reportLines(work.path()) : std::vector<std::string>{};
    const auto reportCount = [&](const std::string& text) {
        return std::count_if(report.begin(), report.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        });
    };
    for (const auto& c : x.checks) {
        SCOPED_TRACE(c.verb + " " + c.arg + " [source: " + c.source + "]");
        if (c.verb == "stdout-lacks") {
            EXPECT_EQ(r.out.find(c.arg), std::string::npos) << r.out;
        } else if (c.verb == "stdout-has") {
            EXPECT_NE(r.out.find(c.arg), std::string::npos) << r.out;
        } else if (c.verb == "stderr-has") {
            EXPECT_NE(r.err.find(c.arg), std::string::npos) << r.err;
        } else if (c.verb == "log-lacks") {
            EXPECT_EQ(log.find(c.arg), std::string::npos) << log;
        } else if (c.verb == "log-has") {
            EXPECT_NE(log.find(c.arg), std::string::npos) << log;
        } else if (c.verb == "log-count") {
            const auto sp = c.arg.find(' ');
            const std::string text = c.arg.substr(sp + 1);
            const auto logLines = lines(log);
            EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                                    [&](const std::string& l) {
                                        return l.find(text) != std::string::npos;
                                    }),
                      std::stol(c.arg.substr(0, sp)))
                << log;
        } else if (c.verb == "log-lines-below") {
            EXPECT_LT(lines(log).size(), std::stoul(c.arg)) << log;
        } else if (c.verb == "results-lines-below") {
            EXPECT_LT(resultLines.size(), std::stoul(c.arg));
        } else if (c.verb == "temp-text") {
            checkTempText(c, work.path());
        } else if (c.verb == "temp-real") {
            checkTempReal(c, work.path());
        } else if (c.verb == "file-has" || c.verb == "file-lacks") {
            checkFileText(c, work.path());
        } else if (c.verb == "results-line") {
            EXPECT_NE(std::find(resultLines.begin(), resultLines.end(), c.arg), resultLines.end())
                << results;
        } else if (c.verb == "results-lacks") {
            EXPECT_EQ(results.find(c.arg), std::string::npos) << results;
        } else if (c.verb == "results-has") {
            EXPECT_NE(results.find(c.arg), std::string::npos) << "no results line holds it";
        } else if (c.verb == "report-has") {
            EXPECT_GT(reportCount(c.arg), 0) << "no report line holds it";
        } else if (c.verb == "report-lacks") {
            EXPECT_EQ(reportCount(c.arg), 0) << "a report line holds it";
        } else if (c.verb == "report-count") {
            const auto sp = c.arg.find(' ');
            EXPECT_EQ(reportCount(c.arg.substr(sp + 1)), std::stol(c.arg.substr(0, sp)));
        } else if (c.verb == "report-value") {
            checkReportValue(c, report);
        } else if (handoverCheck(c.verb)) {
            checkHandover(c, temp);
        } else if (c.verb == "results-list" || c.verb == "results-element") {
            checkResultList(c, resultLines, results);
        } else if (c.verb == "errors-only") {
            checkErrorsOnly(c, resultLines);
        } else if (c.verb == "results-real" || c.verb == "no-results-key") {
            checkResults(c, resultLines, results);
        } else if (c.verb == "report-finite") {
            checkReportFinite(stem.string() + ".VMO");
        } else {
            ADD_FAILURE() << "unknown directive " << c.verb;
        }
    }

    const bool richText =
        std::find(x.extraArgs.begin(), x.extraArgs.end(), "--rtf") != x.extraArgs.end();
    std::vector<test::MawpRow> table;
    if (!richText && mawpRows(stem, table)) {
        SCOPED_TRACE("MAWP invariants of a run that designs its components");
        // A run that ends with exit 5 has told of a side below its design pressure.
        x.names.belowDesignTold = x.exit == kBelowDesignPressure;
        if (x.design) fail(test::mawpInvariants(x.names, table, resultLines));
        fail(test::silentNotAvailable(x.names.silentNa, table, r.out, resultLines));
    }
    checkReport(work.path(), log, resultLines);

    // With KALVO_JOB_KEEP set to a folder, every case keeps what it made there (NAME/), so
    // that two builds' outputs of every case can be compared byte for byte.
    if (const char* keepAll = std::getenv("KALVO_JOB_KEEP"); keepAll && *keepAll) {
        const fs::path dir = fs::path(keepAll) / name;
        std::error_code keepEc;
        fs::remove_all(dir, keepEc);
        fs::create_directories(dir);
        fs::copy(work.path(), dir, fs::copy_options::recursive);
    }

    // A failing case keeps what it made for reading; a passing one leaves nothing behind.
    const fs::path kept = fs::path(KALVO_BUILD_DIR) / "jobs-failed" / name;
    std::error_code ec;
    fs::remove_all(kept, ec);
    if (::testing::Test::HasFailure()) {
        fs::create_directories(kept);
        fs::copy(work.path(), kept, fs::copy_options::recursive);
        std::printf("job %s failed: its job, results file and log are kept in %s\n", name.c_str(),
                    kept.c_str());
        std::fputs((r.out + r.err).c_str(), stdout);
    }
}

}  // namespace
}  // namespace kalvo

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: test_jobs CASE_FOLDER\n");
        return 1;
    }
    kalvo::gCase = std::filesystem::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
