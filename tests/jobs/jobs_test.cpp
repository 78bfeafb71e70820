// End-to-end cases: every folder under tests/jobs holds an expect.txt and, usually, a job
// file; each is run through the real kalvo binary in a fresh folder.
//
// expect.txt, one directive per line ('#' starts a comment line):
//   job FILE                 job file in the case folder; "@path" is relative to the sources
//   args ARG...              further command-line arguments
//   exit N                   expected exit code
//   stdout-has TEXT          the standard output contains TEXT
//   stderr-has TEXT          the standard error contains TEXT
//   log-has TEXT             the status log contains TEXT
//   results-line TEXT        the results file has this exact line
//   results-real KEY V TOL   the results file has "KEY,x,0" with |x - V| <= TOL
//   no-results-key KEY       the results file has no line for KEY

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_binary.h"
#include "support/test_support.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(KALVO_SOURCE_DIR) / "tests" / "jobs";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

void runCase(const fs::path& dir) {
    SCOPED_TRACE("case " + dir.filename().string());
    test::TempDir work;
    std::vector<std::string> args{"run"};
    std::vector<std::string> extra;
    std::vector<std::pair<std::string, std::string>> checks;
    int exitExpected = 0;
    std::string jobName;

    for (const std::string& l : lines(test::readFile(dir / "expect.txt"))) {
        if (l.empty() || l[0] == '#') continue;
        const auto sp = l.find(' ');
        const std::string verb = l.substr(0, sp);
        const std::string arg = sp == std::string::npos ? "" : l.substr(sp + 1);
        if (verb == "job") {
            const fs::path src = arg[0] == '@' ? fs::path(KALVO_SOURCE_DIR) / arg.substr(1) : dir / arg;
            jobName = src.filename().string();
            if (fs::exists(src)) fs::copy_file(src, work.path() / jobName);
        } else if (verb == "args") {
            std::istringstream a(arg);
            for (std::string w; a >> w;) extra.push_back(w);
        } else if (verb == "exit") {
            exitExpected = std::stoi(arg);
        } else {
            checks.emplace_back(verb, arg);
        }
    }
    ASSERT_FALSE(jobName.empty()) << "expect.txt names no job";
    args.push_back(work.str() + jobName);
    args.insert(args.end(), extra.begin(), extra.end());

    const auto r = test::runProgram(KALVO_BIN, args, {{"TMPDIR", work.path().string()}});
    EXPECT_EQ(r.exitCode, exitExpected) << r.out << r.err;

    const fs::path stem = work.path() / fs::path(jobName).stem();
    const std::string results = test::readFile(stem.string() + ".RES");
    const std::string log = test::readFile(stem.string() + ".LOG");
    const auto resultLines = lines(results);
    for (const auto& [verb, arg] : checks) {
        SCOPED_TRACE(verb + " " + arg);
        if (verb == "stdout-has") {
            EXPECT_NE(r.out.find(arg), std::string::npos) << r.out;
        } else if (verb == "stderr-has") {
            EXPECT_NE(r.err.find(arg), std::string::npos) << r.err;
        } else if (verb == "log-has") {
            EXPECT_NE(log.find(arg), std::string::npos) << log;
        } else if (verb == "results-line") {
            EXPECT_NE(std::find(resultLines.begin(), resultLines.end(), arg), resultLines.end())
                << results;
        } else if (verb == "results-real" || verb == "no-results-key") {
            std::istringstream a(arg);
            std::string key;
            double want = 0, tol = 0;
            a >> key >> want >> tol;
            bool found = false;
            for (const auto& rl : resultLines) {
                if (rl.rfind(key + ",", 0) != 0) continue;
                found = true;
                if (verb == "results-real") {
                    EXPECT_LE(std::fabs(std::stod(rl.substr(key.size() + 1)) - want), tol) << rl;
                }
            }
            EXPECT_EQ(found, verb == "results-real") << results;
        } else {
            ADD_FAILURE() << "unknown directive " << verb;
        }
    }
}

TEST(Jobs, EveryCaseFolder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(kCases)) {
        if (!entry.is_directory() || !fs::exists(entry.path() / "expect.txt")) continue;
        runCase(entry.path());
        ++n;
    }
    EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace kalvo
