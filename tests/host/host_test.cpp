// The command-line host and the shared library as a host sees them.

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kalvo.h"
#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace host_test {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempDir;

// The sample job in the source tree: only ever copied, never run where it lies, since a run
// writes its report beside its job file.
const std::string kExample = std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT";

// A copy of the sample job in folder `d`, as the job a test runs.
std::string exampleIn(const TempDir& d) {
    const fs::path job = d.path() / "E101.VMT";
    if (!fs::exists(job)) fs::copy_file(kExample, job);
    return job.string();
}

TEST(Host, HelpAndVersion) {
    auto help = runProgram(KALVO_BIN, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: kalvo run JOB.VMT"), std::string::npos);
    // The program of the build folder names the reference the build made beside it, by its
    // path, never a placeholder.
    const std::string reference = (fs::path(KALVO_BIN).parent_path() / "docs" / "job-input.md").string();
    EXPECT_TRUE(fs::is_regular_file(reference));
    EXPECT_NE(help.out.find("The inputs a job may give: " + reference + "\n"), std::string::npos)
        << help.out;
    EXPECT_EQ(help.out.find("PREFIX/share/doc"), std::string::npos) << help.out;
    auto version = runProgram(KALVO_BIN, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("kalvo ") + KALVO_VERSION + "\n");
}

TEST(Host, UsageErrorsExitOne) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "no command given"},
        {{"run"}, "no job file given"},
        {{"frobnicate", "x"}, "unknown command"},
        {{"run", exampleIn(dir), "--bogus"}, "unknown option --bogus"},
        {{"run", exampleIn(dir), "--run-id", "../x"}, "run identifier"},
        {{"run", exampleIn(dir), "--install", dir.str()}, "no installation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        auto r = runProgram(KALVO_BIN, c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// A job file that is not there is a file that could not be opened: exit code 3, as the README
// says. It is named on one line, and nothing was written for it.
TEST(Host, AMissingJobFileExitsThree) {
    TempDir dir;
    const std::string missing = dir.str() + "NOPE.VMT";
    auto r = runProgram(KALVO_BIN, {"run", missing});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "kalvo: job file not found: " + missing + "\n");
    EXPECT_EQ(runProgram(KALVO_BIN, {"run", "--", missing}).err, r.err) << "'--' ends the options";
    EXPECT_FALSE(fs::exists(dir.str() + "NOPE.RES"));
}

// A job name that stands for no regular file (a folder, a FIFO with no writer) is said to be
// what it is at once, with the exit code of a file that cannot be opened: never read, never
// waited on.
TEST(Host, AJobThatIsNoFileIsNamedForWhatItIs) {
    TempDir dir;
    const std::string folder = dir.str() + "FOLDER.VMT", fifo = dir.str() + "PIPE.VMT";
    fs::create_directory(folder);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const struct {
        std::string job;
        const char* says;
    } cases[] = {
        {folder, "kalvo: job file is a folder, not a file the run can read: "},
        {fifo, "kalvo: job file is a FIFO (named pipe), not a file the run can read: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        auto r = runProgram(KALVO_BIN, {"run", c.job});
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.err, c.says + c.job + "\n");
    }
}

TEST(Host, RunsTheExampleJob) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--temp", temp.str()});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.out << r.err;
    EXPECT_NE(r.out.find("KALVO -> Starting the RUVOZ calculation...\n"), std::string::npos);
    EXPECT_NE(r.out.find("KALVO -> RUVOZ calculation is done.\n"), std::string::npos);
    EXPECT_NE(r.out.find("Results: " + dir.str() + "E101.RES"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.path() / "E101.RES"));
    const std::string log = test::readFile(dir.path() / "E101.LOG");
    EXPECT_LT(log.find("Starting the RUVOZ"), log.find("calculation is done"));
    EXPECT_TRUE(fs::is_directory(temp.path())) << "a temporary folder given is never deleted";
}

// The exit code tells a batch a run that posted Errors from a clean one: E101 posts Errors
// 141 and 155 (its tubes are not designed) and exits 4, and its log's last line counts them;
// E103 posts none and exits 0.
TEST(Host, ARunThatPostedErrorsHasItsOwnExitCode) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "examples" / "E103.VMT", dir.path() / "E103.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "-q"});
    EXPECT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.out << r.err;
    EXPECT_NE(r.out.find("Error 141, Tubes"), std::string::npos) << r.out;
    EXPECT_NE(test::readFile(dir.path() / "E101.LOG").find("kalvo: E101.VMT: calculation is done with 2 Errors\n"),
              std::string::npos);
    r = runProgram(KALVO_BIN, {"run", dir.str() + "E103.VMT", "-q"});
    EXPECT_EQ(r.exitCode, test::kRunDone) << r.out << r.err;
    EXPECT_NE(test::readFile(dir.path() / "E103.LOG").find("kalvo: E103.VMT: calculation is done\n"),
              std::string::npos);
    // --help names the codes, 5 among them.
    r = runProgram(KALVO_BIN, {"--help"});
    EXPECT_NE(r.out.find("4 run done with Errors"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("5 run done without an Error, but the MAWP of a side is below its design pressure"),
              std::string::npos)
        << r.out;
}

// An installed program names the reference and the sample jobs of its own prefix: the
// program of the installation laid out as `cmake --install` lays it out (bin/kalvo beside
// lib/libkalvo.so, the reference in share/doc/kalvo) in a folder of the test's own.
TEST(Host, AnInstalledProgramNamesItsOwnReference) {
    TempDir prefix;
    // The library folder as the installation names it from the program's folder ("../lib").
    const fs::path bin = prefix.path() / "bin", lib = (bin / KALVO_BIN_TO_LIB).lexically_normal();
    ASSERT_EQ(lib.string().rfind(prefix.path().string(), 0), 0u) << "inside the test's folder";
    fs::create_directories(bin);
    fs::create_directories(lib);
    fs::copy_file(KALVO_INSTALLED_BIN, bin / "kalvo");
    fs::create_symlink(KALVO_LIB, lib / "libkalvo.so");
    const auto help = runProgram((bin / "kalvo").string(), {"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.out << help.err;
    const fs::path doc = (prefix.path() / "share" / "doc" / "kalvo").lexically_normal();
    EXPECT_NE(help.out.find("The inputs a job may give: " + (doc / "job-input.md").string() + "\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("Sample jobs: " + (doc / "examples").string() + "\n"), std::string::npos)
        << help.out;
}

// The README's two commands are the ones a user runs first: the test command is the one the
// CI script runs, word for word, and the sample-job command builds as it does and runs a
// sample job that goes through clean (run here on a copy: a run writes beside its job).
TEST(Readme, TheTwoCommandsAreThoseCiRunsAndTheSampleJobRunsClean) {
    const std::string readme = test::readFile(fs::path(KALVO_SOURCE_DIR) / "README.md");
    const std::string ci = test::readFile(fs::path(KALVO_SOURCE_DIR) / ".ci" / "run");
    // The shell blocks of the section of the two commands, in order.
    const std::size_t section = readme.find("## The two commands\n");
    ASSERT_NE(section, std::string::npos);
    ASSERT_LT(section, readme.find("\n## ", section + 1)) << "the section has an end";
    std::vector<std::string> commands;
    const std::size_t end = readme.find("\n## ", section + 1);
    for (std::size_t at = readme.find("```sh\n", section); at < end;
         at = readme.find("```sh\n", at)) {
        at += 6;
        const std::size_t close = readme.find("\n```", at);
        ASSERT_NE(close, std::string::npos);
        commands.push_back(readme.substr(at, close - at));
        at = close + 4;
    }
    ASSERT_EQ(commands.size(), 2u) << "two commands, each a block of its own";
    const std::string& sample = commands[0];
    const std::string& tests = commands[1];
    EXPECT_EQ(sample.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(tests.find('\n'), std::string::npos) << "one line";
    EXPECT_NE(ci.find("\n" + tests + "\n"), std::string::npos) << "the CI script runs: " << tests;
    // The sample command: the test command's build with the program as its target, then
    // the run of a sample job.
    const std::string build = tests.substr(0, tests.find(" -j\"$(nproc)\" && ctest"));
    ASSERT_EQ(sample.rfind(build + " --target kalvo -j\"$(nproc)\" && build/kalvo run ", 0), 0u)
        << sample;
    const std::string job = sample.substr(sample.rfind(' ') + 1);
    ASSERT_EQ(job.rfind("examples/", 0), 0u) << job;
    TempDir dir;
    const fs::path copy = dir.path() / fs::path(job).filename();
    fs::copy_file(fs::path(KALVO_SOURCE_DIR) / job, copy);
    const auto r = runProgram(KALVO_BIN, {"run", copy.string()});
    EXPECT_EQ(r.exitCode, test::kRunDone) << r.out << r.err;
    EXPECT_NE(r.out.find("Report:  " + (dir.path() / fs::path(job).stem()).string() + ".VMO"),
              std::string::npos)
        << r.out;
}

// The calculation section of the sample job: its status lines in order, the edition note
// once, and the hand-over files of units 63 and 69 with the values the set-up stores.
// Unit 63 is one record of 400 + 24800 bytes framed by two 4-byte lengths (25208 bytes);
// master cell n lies at byte 4 + 400 + 4 (n - 1): M(30,8) is cell 200 x 29 + 8 = 5808 at
// 23632, M(4,124) cell 724 at 3296; trace words 99-100 at 4 + 4 x 98 = 396. Unit 69 is
// 2416 + 8 = 2424 bytes, run control word w at 4 + 4 (w - 1): 11 at 44, 23 at 92, 95 at 380.
TEST(Host, CalculationSectionOfTheExampleJob) {
    TempDir dir, base;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r =
        runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--run-id", "RUN001", "--keep-temp"},
                   {{"TMPDIR", base.path().string()}});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.out << r.err;

    std::vector<std::string> log;
    {
        std::istringstream in(test::readFile(dir.path() / "E101.LOG"));
        for (std::string l; std::getline(in, l);) log.push_back(l);
    }
    const auto at = [&log](const std::function<bool(const std::string&)>& is) {
        return std::find_if(log.begin(), log.end(), is) - log.begin();
    };
    const auto date = at([](const std::string& l) {
        return std::regex_match(l, std::regex(R"( Date: \d\d/\d\d/\d\d Time: \d\d:\d\d:\d\d)"));
    });
    const auto entering = at(
        [](const std::string& l) { return l == " V_vmain1 - Entering Kalvo calculation section"; });
    const auto exiting = at(
        [](const std::string& l) { return l == " V_vmain1 - Exiting Kalvo calculation section"; });
    const auto end = static_cast<std::ptrdiff_t>(log.size());
    EXPECT_LT(date, entering);
    EXPECT_LT(entering, exiting);
    EXPECT_LT(exiting, end) << test::readFile(dir.path() / "E101.LOG");

    // Default edition 1998, design code 0 (no assignment yet): the note, once.
    const std::string results = test::readFile(dir.path() / "E101.RES");
    std::istringstream in(results);
    int notes = 0;
    for (std::string l; std::getline(in, l);)
        notes += l == "Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0";
    EXPECT_EQ(notes, 1) << results;

    const std::string kept = "Temporary files: ";
    const auto k = r.out.find(kept);
    ASSERT_NE(k, std::string::npos) << r.out;
    const fs::path temp = r.out.substr(k + kept.size(), r.out.find('\n', k) - k - kept.size());
    const std::string u63 = test::readFile(temp / "RUN00163.TMP");
    const std::string u69 = test::readFile(temp / "RUN00169.TMP");
    const auto i32 = [](const std::string& b, std::size_t at) {
        std::int32_t v = 0;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    const auto f32 = [](const std::string& b, std::size_t at) {
        float v = 0;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    ASSERT_EQ(u63.size(), 25208u);
    EXPECT_EQ(i32(u63, 0), 25200);
    EXPECT_EQ(i32(u63, 25204), 25200);
    EXPECT_EQ(f32(u63, 23632), 1998.f) << "M(30,8), the edition";
    EXPECT_EQ(f32(u63, 3296), 1.f) << "M(4,124), the unit system";
    EXPECT_EQ(u63.substr(396, 8), "E101    ") << "the job name, trace words 99-100";
    ASSERT_EQ(u69.size(), 2424u);
    EXPECT_EQ(f32(u69, 44), 1.f) << "word 11";
    EXPECT_EQ(f32(u69, 92), 1.f) << "word 23";
    EXPECT_EQ(f32(u69, 380), 1.f) << "word 95";
}

// kalvo clean deletes the run's own files: scratch files (the identifier blank-padded to
// six characters, or as it is, and a two-digit unit), the .VQX and .VMB files of the
// temporary folder and the .XML file of the job's folder; the files of run E1011 stay.
TEST(Host, CleanDeletesTheRunsTemporaryFiles) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    for (const char* n : {"E101  53.TMP", "E10101.TMP", "E101.VQX", "E101.VMB", "E1011.VQX",
                          "E1011 53.TMP"})
        test::writeFile(temp.path() / n, "x");
    for (const char* n : {"E101.XML", "E1011.XML"}) test::writeFile(dir.path() / n, "x");

    auto r = runProgram(KALVO_BIN, {"clean", "--job", dir.str() + "E101.VMT", "--temp", temp.str()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Run E101: 5 temporary files deleted\n");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(temp.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"E1011.VQX", "E1011 53.TMP"}));
    EXPECT_FALSE(fs::exists(dir.path() / "E101.XML"));
    EXPECT_TRUE(fs::exists(dir.path() / "E1011.XML"));

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"clean", "--job", dir.str() + "E101.VMT", "--run-id", "../x"},
          std::vector<std::string>{"clean", "--job", dir.str() + "E101.VMT", "--temp",
                                   dir.str() + "none"},
          std::vector<std::string>{"clean"}}) {
        r = runProgram(KALVO_BIN, args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err.rfind("kalvo: clean: ", 0), 0u) << r.err;
    }
    EXPECT_TRUE(fs::exists(dir.path() / "E1011.XML"));
}

// A temporary folder this user may not write: the run's files there cannot be deleted, and
// clean says so (exit 3) instead of reporting a clean folder; the files stay. The superuser
// writes any folder, so it runs the command as another user.
TEST(Host, CleanSaysWhenTheFilesCannotBeDeleted) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    const fs::path locked = temp.path() / "locked";
    fs::create_directory(locked);
    for (const char* n : {"E101  53.TMP", "E101.VQX"}) test::writeFile(locked / n, "x");
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(temp.path(), fs::perms::all);
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> args = {"clean", "--job", dir.str() + "E101.VMT", "--temp", locked.string()};
    test::ProcessResult r;
    if (::geteuid() == 0) {
        const std::vector<std::string> asOther = {"--reuid=65534", "--regid=65534", "--clear-groups"};
        // The other user must reach the build's program and library: a build lying under a
        // folder closed to others (a private temporary folder) leaves nothing to test.
        std::vector<std::string> probe = asOther;
        probe.insert(probe.end(), {KALVO_BIN, "--help"});
        const test::ProcessResult p = runProgram("/usr/bin/setpriv", probe);
        if (p.exitCode == 126 || p.exitCode == 127)
            GTEST_SKIP() << "the build cannot be run by another user here: " << p.err;
        args.insert(args.begin(), KALVO_BIN);
        args.insert(args.begin(), asOther.begin(), asOther.end());
        r = runProgram("/usr/bin/setpriv", args);
    } else {
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        r = runProgram(KALVO_BIN, args);
    }
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_NE(r.err.find("kalvo: clean: 2 temporary files of run E101 could not be deleted"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("could not be deleted (Permission denied)"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(locked / "E101  53.TMP"));
    EXPECT_TRUE(fs::exists(locked / "E101.VQX"));
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(Host, ScreenShowsAPageAsAnImageOrInTheTerminal) {
    TempDir dir;
    auto r = runProgram(KALVO_BIN, {"screen", "--page", "G_MA0016", "--ansi"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 25);
    EXPECT_NE(r.out.find(" CHANGE CODES "), std::string::npos);

    // The values file's lines are the page's fields in turn.
    test::writeFile(dir.path() / "values.txt", "2\n12.5\nSA-516 70\n");
    r = runProgram(KALVO_BIN, {"screen", "--page", "v_mb0064", "--values", dir.str() + "values.txt",
                               "--ansi"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("configuration (2)"), std::string::npos);
    EXPECT_NE(r.out.find("SA-516 70"), std::string::npos);

    r = runProgram(KALVO_BIN, {"screen", "--page", "G_MA0016", "--png", dir.str() + "s.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readFile(dir.path() / "s.png").substr(1, 3), "PNG");

    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* why;
    } cases[] = {
        {{"screen", "--page", "V_MA9999", "--ansi"}, 2, "a page no language has"},
        {{"screen", "--page", "G_MA0016"}, 1, "neither --png nor --ansi"},
        {{"screen", "--page", "G_MA0016", "--ansi", "--png", dir.str() + "t.png"}, 1, "both"},
        {{"screen", "--page", "G_MA0016", "--ansi", "--values", dir.str() + "none"}, 3,
         "a values file that cannot be read"},
        {{"screen", "--page", "G_MA0016", "--png", dir.str() + "no/t.png"}, 3,
         "an image that cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        r = runProgram(KALVO_BIN, c.args);
        EXPECT_EQ(r.exitCode, c.exit) << r.err;
        EXPECT_EQ(r.err.rfind("kalvo: ", 0), 0u) << r.err;
    }
}

TEST(Host, PreviewASheetAndThePlainCopy) {
    TempDir dir;
    // Two pages: the first line of each has control character '1'.
    const auto line = [](std::string text, char control) {
        text.resize(79, ' ');
        return text + " \t" + control + std::string(80, '}') + "\r\n";
    };
    test::writeFile(dir.path() / "R1.VMO", line("PAGE 1", '1') + "[Page break]\r\n" + line("PAGE 2", '1'));
    auto r = runProgram(KALVO_BIN, {"preview", dir.str() + "R1.VMO", "--sheet", "1", "--png", dir.str() + "s.png",
                                    "--width", "300", "--height", "400"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readFile(dir.path() / "s.png").substr(1, 3), "PNG");
    r = runProgram(KALVO_BIN, {"plain", dir.str() + "R1.VMO", dir.str() + "R1.VMX"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readFile(dir.path() / "R1.VMX"), "PAGE 1" + std::string(73, ' ') + " \nPAGE 2" +
                                                         std::string(73, ' ') + " \n")
        << "the text before the TAB: 79 columns and the blank";
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* why;
    } cases[] = {
        {{"preview", dir.str() + "NONE.VMO", "--png", dir.str() + "t.png"}, 3, "no report"},
        {{"preview", dir.str() + "R1.VMO"}, 1, "no --png"},
        {{"preview", dir.str() + "R1.VMO", "--png", dir.str() + "no/t.png"}, 3, "an image that cannot be written"},
        {{"plain", dir.str() + "R1.VMO", dir.str() + "no/R1.VMX"}, 3, "a copy that cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        r = runProgram(KALVO_BIN, c.args);
        EXPECT_EQ(r.exitCode, c.exit) << r.err;
        EXPECT_EQ(r.err.rfind("kalvo: ", 0), 0u) << r.err;
    }
}

TEST(Host, PreviewDrawsEverySheetOfAReportAsTheEngineWritesIt) {
    // Four pages as a run writes them: each after the report's page-break marker, inside a
    // section, a component break after each. One page to a sheet: four sheets, each drawn;
    // sheet 4 lies past the end: it is refused (exit 2) and no image is written.
    TempDir dir;
    const auto line = [](std::string text) {
        text.resize(79, ' ');
        return text + " \t " + std::string(80, ' ') + "\r\n";
    };
    std::string report = "[Section Start] DetSupports\r\n";
    for (int p = 1; p <= 4; ++p)
        report += std::string(30, '-') + " Page Break " + std::string(30, '-') + "\r\n" +
                  line(" PAGE " + std::to_string(p)) + line(" a line of page " + std::to_string(p)) +
                  std::string(25, '-') + " Component Break " + std::string(26, '-') + "\r\n";
    test::writeFile(dir.path() / "R1.VMO", report + "[Section End]\r\n");
    std::vector<std::string> images;
    for (int sheet = 0; sheet <= 4; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet));
        const std::string png = dir.str() + "s" + std::to_string(sheet) + ".png";
        const auto r = runProgram(KALVO_BIN, {"preview", dir.str() + "R1.VMO", "--sheet", std::to_string(sheet),
                                              "--png", png, "--width", "300", "--height", "400"});
        ASSERT_EQ(r.exitCode, sheet < 4 ? 0 : 2) << r.err;
        EXPECT_EQ(r.err.find("not in the page store") == std::string::npos, sheet < 4) << r.err;
        if (sheet < 4) {
            images.push_back(test::readFile(png));
        } else {
            EXPECT_NE(r.err.find("the report has no sheet 4; nothing written"), std::string::npos) << r.err;
            EXPECT_FALSE(fs::exists(png));
        }
    }
    // Four different pictures: each sheet shows its own page (a white window would be the
    // same for all).
    for (int sheet = 0; sheet < 4; ++sheet) {
        for (int other = sheet + 1; other < 4; ++other)
            EXPECT_NE(images[static_cast<std::size_t>(sheet)], images[static_cast<std::size_t>(other)])
                << "sheets " << sheet << " and " << other << " show different pages";
    }
}

TEST(Host, PrivateTemporaryFolderIsRemovedUnlessKept) {
    TempDir dir, base;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--quiet"},
                        {{"TMPDIR", base.path().string()}});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    // Quiet: the run's Error messages alone (the example posts some), and as the last line
    // where the report went.
    std::istringstream quiet(r.out);
    std::string last;
    for (std::string line; std::getline(quiet, line); last = line)
        if (line.rfind("Report:  ", 0) != 0) {
            EXPECT_EQ(line.rfind("  Error ", 0), 0u) << r.out;
        }
    EXPECT_EQ(last, "Report:  " + dir.str() + "E101.VMO") << r.out;
    EXPECT_TRUE(fs::is_empty(base.path()));

    r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--keep-temp"},
                   {{"TMPDIR", base.path().string()}});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    EXPECT_FALSE(fs::is_empty(base.path()));
    EXPECT_NE(r.out.find("Temporary files: " + base.str() + "kalvo-"), std::string::npos);

    // Quiet, the kept folder is still named: it would otherwise be lost.
    r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--keep-temp", "--quiet"},
                   {{"TMPDIR", base.path().string()}});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    EXPECT_NE(r.out.find("Temporary files: " + base.str() + "kalvo-"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Results:"), std::string::npos) << r.out;
}

// A job whose name is longer than a run identifier has its report named otherwise; with
// --quiet the last line still says where it went, and the report is there.
TEST(Host, QuietRunNamesTheReportOfALongJobName) {
    TempDir dir;
    fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "examples" / "E103.VMT", dir.path() / "reboiler.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "reboiler.VMT", "--quiet"});
    ASSERT_EQ(r.exitCode, test::kRunDone) << r.out << r.err;
    const std::string prefix = "Report:  ";
    const auto at = r.out.rfind(prefix);
    ASSERT_NE(at, std::string::npos) << r.out;
    std::string path = r.out.substr(at + prefix.size());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '\n');
    path.pop_back();
    EXPECT_EQ(path.find('\n'), std::string::npos) << r.out;
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir.str() + "reboiler.VMT").parent_path());
    EXPECT_EQ(fs::path(path).extension(), ".VMO");
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
}

// The program started in the background with its output thrown away and TMPDIR set (and
// the signal `ignored`, when given, ignored as nohup or a shell's background job leaves it);
// its process id.
pid_t startKalvo(const std::vector<std::string>& args, const fs::path& tmpdir, int ignored = 0) {
    std::vector<std::string> env;
    for (char** v = environ; *v != nullptr; ++v)
        if (std::strncmp(*v, "TMPDIR=", 7) != 0) env.emplace_back(*v);
    env.push_back("TMPDIR=" + tmpdir.string());
    std::vector<char*> envp, argv{const_cast<char*>(KALVO_BIN)};
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> a = args;
    for (auto& v : a) argv.push_back(v.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // An ignored signal stays ignored in the program started: ignored here for the spawn.
    struct sigaction ignore {}, kept {};
    ignore.sa_handler = SIG_IGN;
    if (ignored != 0) ::sigaction(ignored, &ignore, &kept);
    if (::posix_spawn(&pid, KALVO_BIN, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    if (ignored != 0) ::sigaction(ignored, &kept, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A folder of `under` whose name begins with `prefix` (and that holds a file, when asked), or
// none.
std::optional<fs::path> busyFolder(const fs::path& under, const std::string& prefix, bool withFiles) {
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(under, ec))
        if (f.path().filename().string().rfind(prefix, 0) == 0 && fs::is_directory(f.path(), ec) &&
            (!withFiles || !fs::is_empty(f.path(), ec)))
            return f.path();
    return std::nullopt;
}

// Sends `sig` to the command `pid` once `watched` holds a folder whose name begins with
// `prefix` (holding a file, when asked); false when the command ended first (its wait status
// in `status`) or the folder never came.
bool signalWhenBusy(pid_t pid, const fs::path& watched, const char* prefix, bool withFiles, int sig, int& status) {
    for (int wait = 0; wait < 20000; ++wait) {
        if (busyFolder(watched, prefix, withFiles)) {
            ::kill(pid, sig);
            return true;
        }
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        ::usleep(500);
    }
    return false;
}

// A command ended by SIGTERM or SIGINT while its folder of work holds files leaves no folder
// of its own behind: a run its private temporary folder with the scratch files, a preview
// the folder its image is made in beside the target. The process still ends by the signal.
// A command that ends before the signal reaches it is started again (a few times at most).
TEST(Host, ASignalThatEndsACommandLeavesNoFolderOfItsOwn) {
    TempDir dir, base;
    fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E103.VMT", dir.path() / "E103.VMT");
    ASSERT_EQ(runProgram(KALVO_BIN, {"run", dir.str() + "E103.VMT", "--quiet"}).exitCode, 0);
    // The preview reads a copy: a run ended by a signal keeps no report of its own.
    fs::copy_file(dir.path() / "E103.VMO", dir.path() / "P.VMO");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        fs::path watched;  // where the folder of work appears
        const char* prefix;
        bool withFiles;  // signalled once the folder holds a file
        int signal;
    };
    const Case cases[] = {
        {"run, SIGTERM", {"run", dir.str() + "E103.VMT", "--quiet"}, base.path(), "kalvo-", true, SIGTERM},
        {"run, SIGINT", {"run", dir.str() + "E103.VMT", "--quiet"}, base.path(), "kalvo-", true, SIGINT},
        {"preview, SIGTERM",
         {"preview", dir.str() + "P.VMO", "--png", dir.str() + "P.png", "--width", "6000", "--height", "6000"},
         dir.path(),
         ".kalvo-",
         false,
         SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool signalled = false;
        for (int attempt = 0; attempt < 5 && !signalled; ++attempt) {
            const pid_t pid = startKalvo(c.args, base.path());
            ASSERT_GT(pid, 0);
            int status = 0;
            if (!signalWhenBusy(pid, c.watched, c.prefix, c.withFiles, c.signal, status)) continue;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            if (WIFEXITED(status)) continue;  // it had ended its work before the signal came
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), c.signal);
            signalled = true;
            std::error_code ec;
            for (const auto& f : fs::directory_iterator(c.watched, ec))
                EXPECT_NE(f.path().filename().string().rfind(c.prefix, 0), 0u) << f.path();
        }
        EXPECT_TRUE(signalled) << "the command always ended before the signal reached it";
    }
}

// A signal ignored when the run started stays ignored: `nohup kalvo run` goes through a
// SIGHUP, and a run in the background of a non-interactive shell (SIGINT ignored) through a
// SIGINT, to exit 0 with its report, leaving its private temporary folder behind as little
// as a run without the signal.
TEST(Host, ASignalIgnoredAtTheStartStaysIgnored) {
    TempDir dir, base;
    fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E103.VMT", dir.path() / "E103.VMT");
    for (const int sig : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig == SIGHUP ? "SIGHUP ignored" : "SIGINT ignored");
        fs::remove(dir.path() / "E103.VMO");
        const pid_t pid = startKalvo({"run", dir.str() + "E103.VMT", "--quiet"}, base.path(), sig);
        ASSERT_GT(pid, 0);
        int status = 0;
        const bool sent = signalWhenBusy(pid, base.path(), "kalvo-", true, sig, status);
        EXPECT_TRUE(sent) << "the run ended before its scratch files were made";
        if (sent) {
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), test::kRunDone);
        EXPECT_TRUE(fs::exists(dir.path() / "E103.VMO"));
        EXPECT_FALSE(busyFolder(base.path(), "kalvo-", false));
    }
}

// Ctrl-C on a print cancels it: the command ends by SIGINT, not with the code of a print
// done, and the PDF of an earlier print at --out stays as it was (before, the pages printed
// so far were put in its place with exit 0). The print is long (10 pages x 999 copies), and
// the signal comes once its PDF is being made; a print that ends first is started again.
TEST(Host, ACancelledPrintKeepsThePdfThatStoodThere) {
    TempDir dir, base;
    std::string text;
    for (int page = 1; page <= 10; ++page) {
        std::string line = "PAGE " + std::to_string(page);
        line.resize(79, ' ');
        text += line + " \t1" + std::string(80, '}') + "\r\n";
    }
    test::writeFile(dir.path() / "R.VMO", text);
    const std::string out = dir.str() + "OUT.pdf";
    ASSERT_EQ(runProgram(KALVO_BIN, {"print", dir.str() + "R.VMO", "--out", out}).exitCode, 0);
    const std::string earlier = test::readFile(out);
    ASSERT_FALSE(earlier.empty());
    bool signalled = false;
    for (int attempt = 0; attempt < 5 && !signalled; ++attempt) {
        const pid_t pid = startKalvo({"print", dir.str() + "R.VMO", "--out", out, "--copies", "999"}, base.path());
        ASSERT_GT(pid, 0);
        int status = 0;
        if (!signalWhenBusy(pid, dir.path(), ".kalvo-", true, SIGINT, status)) continue;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            // The print was over before the signal came: the earlier PDF is put back.
            test::writeFile(out, earlier);
            continue;
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), SIGINT);
        signalled = true;
        EXPECT_EQ(test::readFile(out), earlier) << "the PDF that stood at --out is left as it was";
        EXPECT_FALSE(busyFolder(dir.path(), ".kalvo-", false)) << "no folder of the print is left";
    }
    EXPECT_TRUE(signalled) << "the print always ended before the signal reached it";
}

TEST(Host, MissingStandardDataExitsThree) {
    TempDir install, dir;
    fs::create_directories(install.path() / "DAT" / "PDA");
    auto r = runProgram(
        KALVO_BIN, {"run", exampleIn(dir), "--install", install.str(), "--results", dir.str() + "E.RES",
                    "--log", dir.str() + "E.LOG", "--temp", dir.str()});
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_NE(r.err.find("KALVO - Problem reading a file in KMAIN"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("file could not be opened: " + install.str() + "DAT/PDA/N_STDOPR.PDA"),
              std::string::npos)
        << r.err;
}

// A temporary folder others can write to: a symbolic link planted under the name of a
// hand-over file the run will write is not written through; the run stops on the file it
// could not make (exit 3) and the link's target is untouched.
TEST(Host, APlantedLinkInASharedTemporaryFolderIsNotFollowed) {
    TempDir dir, shared;
    const fs::path victim = dir.path() / "victim.txt";
    test::writeFile(victim, "precious");
    fs::create_symlink(victim, shared.path() / "E101  61.TMP");
    auto r = runProgram(KALVO_BIN, {"run", exampleIn(dir), "--results", dir.str() + "E.RES", "--log",
                                    dir.str() + "E.LOG", "--temp", shared.str(), "--run-id",
                                    "E101"});
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_NE(r.err.find("file could not be opened: " + shared.str() + "E101  61.TMP"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(test::readFile(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(shared.path() / "E101  61.TMP"));
}

TEST(Host, ResultsFileThatCannotBeOpenedExitsThree) {
    TempDir dir;
    auto r = runProgram(KALVO_BIN, {"run", exampleIn(dir), "--results", dir.str() + "no/such/E.RES",
                                    "--temp", dir.str()});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("folder not found for " + dir.str() + "no/such/E.RES"), std::string::npos)
        << r.err;
}

// A command line that is refused leaves every file as it was: the log and the results of
// an earlier run, and no temporary folder is made.
TEST(Host, UsageErrorsChangeNoFile) {
    TempDir dir, base;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    test::writeFile(dir.path() / "E101.LOG", "old log\n");
    test::writeFile(dir.path() / "E101.RES", "OldKey,1.000000,0\n");
    const std::string job = dir.str() + "E101.VMT";
    const std::vector<std::vector<std::string>> refused = {
        {"run", job, "--bogus"},
        {"run", job, "--run-id", "TOOLONGID"},
        {"run", job, "--install", dir.str()},
        {"run", job, "--temp", dir.str() + "nowhere"},
        {"run", job, "--log"},
        {"run", job, job},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args.back());
        auto r = runProgram(KALVO_BIN, args, {{"TMPDIR", base.path().string()}});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err.rfind("kalvo: ", 0), 0u) << r.err;
        EXPECT_EQ(test::readFile(dir.path() / "E101.LOG"), "old log\n");
        EXPECT_EQ(test::readFile(dir.path() / "E101.RES"), "OldKey,1.000000,0\n");
        EXPECT_TRUE(fs::is_empty(base.path()));
    }
}

// Each run's results file holds that run's lines alone, and GNU forms of options work.
TEST(Host, ASecondRunReplacesTheResultsOfTheFirst) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    test::writeFile(dir.path() / "E101.RES", "OldKey,1.000000,0\n");
    test::writeFile(dir.path() / "E101.VMO", "a report of an earlier run\n");
    test::writeFile(dir.path() / "E101.VFD", "drawings of an earlier run");
    auto once = [&] {
        auto r = runProgram(KALVO_BIN,
                            {"run", "--temp=" + temp.str(), "-q", "--", dir.str() + "E101.VMT"});
        EXPECT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
        return test::readFile(dir.path() / "E101.RES");
    };
    const std::string first = once();
    EXPECT_EQ(first.find("OldKey"), std::string::npos) << first;
    EXPECT_EQ(test::readFile(dir.path() / "E101.VMO").find("earlier"), std::string::npos)
        << "no report stacked on an earlier one";
    EXPECT_FALSE(fs::exists(dir.path() / "E101.VFD")) << "nor drawings";
    const std::string report = test::readFile(dir.path() / "E101.VMO");
    EXPECT_EQ(once(), first);
    EXPECT_EQ(test::readFile(dir.path() / "E101.VMO"), report) << "the second report replaces the first";
}

// A job that cannot run says why, on standard error and in the log, and never that the
// calculation is done.
TEST(Host, AFailedJobSaysWhyAndNotDone) {
    TempDir dir, temp;
    fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "tests/jobs/insufficient/JOB2.VMT",
                  dir.path() / "JOB2.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "JOB2.VMT", "--temp", temp.str()});
    EXPECT_EQ(r.exitCode, 2);
    const std::string why = "kalvo: JOB2.VMT: the job could not run: its input was refused";
    EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
    // The inputs the sufficiency test looked for, in one line of standard error before it.
    const std::string missing = "KALVO - Missing: input 4982 or 4983 = 1 (the job is ready to run)\n";
    EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
    EXPECT_LT(r.err.find(missing), r.err.find(why)) << r.err;
    const std::string log = test::readFile(dir.path() / "JOB2.LOG");
    EXPECT_NE(log.find(why), std::string::npos) << log;
    EXPECT_EQ(r.out.find("is done"), std::string::npos) << r.out;
    EXPECT_EQ(log.find("is done"), std::string::npos) << log;
}

// Two runs that would share scratch files or output files cannot interleave: while one
// holds them, a second is refused with a message saying so.
TEST(Host, ARunHoldsItsFilesAgainstASecondRun) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    const std::string job = dir.str() + "E101.VMT";
    struct Held {
        fs::path file;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {temp.path() / ".kalvo-E101.lock",
         {"run", job, "--temp", temp.str(), "--results", dir.str() + "X.RES"},
         "another run with run identifier E101 is using the temporary folder"},
        {dir.path() / "E101.RES", {"run", job, "--temp", temp.str()}, "is in use by another run"},
        {dir.path() / "E101.LOG", {"run", job, "--temp", temp.str()}, "is in use by another run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        test::writeFile(c.file, "");
        const int fd = ::open(c.file.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        auto r = runProgram(KALVO_BIN, c.args);
        ::close(fd);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Released, the same run goes through.
    EXPECT_EQ(runProgram(KALVO_BIN, {"run", job, "--temp", temp.str(), "-q"}).exitCode, test::kRunDoneWithErrors);
}

// Default run identifiers: a short job name is its own; longer names that share their first
// six characters still get different identifiers.
TEST(Host, JobsInOneFolderGetDifferentRunIdentifiers) {
    TempDir dir, temp;
    for (const char* name : {"PROJECT_A", "PROJECT_B"})
        fs::copy_file(kExample, dir.path() / (std::string(name) + ".VMT"));
    auto idOf = [&](const std::string& name) {
        auto r = runProgram(
            KALVO_BIN, {"run", dir.str() + name + ".VMT", "--temp", temp.str(), "--keep-temp"});
        EXPECT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
        for (const auto& f : fs::directory_iterator(temp.path())) {
            const std::string n = f.path().filename().string();
            if (n.size() > 6 && n.substr(n.size() - 6) == "61.TMP") {
                fs::remove(f.path());
                return n.substr(0, n.size() - 6);
            }
        }
        return std::string();
    };
    const std::string a = idOf("PROJECT_A"), b = idOf("PROJECT_B");
    EXPECT_EQ(a.size(), 6u);
    EXPECT_EQ(a.substr(0, 2), "PR");
    EXPECT_NE(a, b);
}

// A batch: several different jobs started at once in one folder, each a whole process with
// its default temporary folder and run identifier (two of them sharing their first six
// characters), all finish, and each writes the results file and report it writes alone.
TEST(Host, JobsStartedAtOnceInOneFolderGiveTheResultsTheyGiveAlone) {
    const fs::path examples = fs::path(KALVO_SOURCE_DIR) / "examples";
    // Job name in the folder -> example it is a copy of.
    const std::vector<std::pair<std::string, std::string>> jobs = {
        {"E101", "E101"}, {"E102", "E102"}, {"E103", "E103"}, {"E104", "E104"},
        {"E105", "E105"}, {"VARIANT_A", "E103"}, {"VARIANT_B", "E105"}};
    TempDir alone, batch;
    for (const auto& [name, example] : jobs)
        for (const TempDir* d : {&alone, &batch})
            fs::copy_file(examples / (example + ".VMT"), d->path() / (name + ".VMT"));

    auto run = [](const TempDir& d, const std::string& name) {
        return runProgram(KALVO_BIN, {"run", d.str() + name + ".VMT", "-q"});
    };
    // E101 posts Errors (its tubes are not designed); the other examples none.
    for (const auto& job : jobs)
        ASSERT_EQ(run(alone, job.first).exitCode,
                  job.second == "E101" ? test::kRunDoneWithErrors : test::kRunDone)
            << job.first;

    std::vector<test::ProcessResult> together(jobs.size());
    {
        std::vector<std::thread> started;
        for (std::size_t i = 0; i < jobs.size(); ++i)
            started.emplace_back([&, i] { together[i] = run(batch, jobs[i].first); });
        for (std::thread& t : started) t.join();
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string& name = jobs[i].first;
        SCOPED_TRACE(name);
        EXPECT_EQ(together[i].exitCode,
                  jobs[i].second == "E101" ? test::kRunDoneWithErrors : test::kRunDone)
            << together[i].err;
        const std::string results = test::readFile(batch.path() / (name + ".RES"));
        EXPECT_FALSE(results.empty());
        EXPECT_EQ(results, test::readFile(alone.path() / (name + ".RES"))) << "results file";
    }
    // The reports, named by the run identifiers: as many as there are jobs, each as alone.
    std::set<std::string> reports;
    for (const auto& f : fs::directory_iterator(batch.path()))
        if (f.path().extension() == ".VMO") reports.insert(f.path().filename().string());
    EXPECT_EQ(reports.size(), jobs.size());
    for (const std::string& r : reports) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(fs::exists(alone.path() / r));
        EXPECT_EQ(test::readFile(batch.path() / r), test::readFile(alone.path() / r));
    }
}

// Paths in the engine's own form ("\" separators) are read as the engine reads them, and a
// write error on standard output is an error.
TEST(Host, BackslashPathsAndAFullStandardOutput) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    std::string job = dir.str() + "E101.VMT";
    for (char& ch : job)
        if (ch == '/') ch = '\\';
    EXPECT_EQ(runProgram(KALVO_BIN, {"run", job, "--temp", temp.str(), "-q"}).exitCode, test::kRunDoneWithErrors);
    EXPECT_NE(std::system((std::string(KALVO_BIN) + " --help >/dev/full 2>/dev/null").c_str()), 0);
}

// The library exports the two entry points, the host hand-over and the rich-text switch,
// and the host utilities, nothing else.
TEST(SharedLibrary, ExportsOnlyTheCSymbols) {
    auto r = runProgram("/usr/bin/nm", {"-D", "--defined-only", KALVO_LIB});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::set<std::string> functions;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string addr, kind, name;
        f >> addr >> kind >> name;
        if (!name.empty()) functions.insert(name);
    }
    EXPECT_EQ(functions, (std::set<std::string>{"RUVOZ", "VIDIVED", "kalvo_set_host",
                                                "kalvo_set_rich_text",
                                                // the host utilities
                                                "kalvo_set_paths", "kalvo_convert_drawing",
                                                "kalvo_append_drawing",
                                                "kalvo_wrap_file_as_drawing",
                                                "kalvo_drawing_to_metafile",
                                                "kalvo_start_program", "kalvo_run_command",
                                                "kalvo_clear_temp_files",
                                                "kalvo_delete_matching_files",
                                                "kalvo_files_left", "kalvo_make_time_stamp",
                                                "kalvo_sibling_product_present",
                                                "kalvo_read_host_setting",
                                                // the text screen
                                                "kalvo_screen_set_metrics",
                                                "kalvo_screen_show_page",
                                                "kalvo_screen_write_png", "kalvo_screen_ansi",
                                                "kalvo_screen_quit",
                                                "kalvo_screen_quit_requested",
                                                "kalvo_screen_close",
                                                // the report printing
                                                "kalvo_print_report", "kalvo_cancel_print",
                                                // the page preview and the report copies
                                                "kalvo_preview_load", "kalvo_preview_draw_sheet",
                                                "kalvo_preview_copy_sheet", "kalvo_set_clipboard_file",
                                                "kalvo_plain_report", "kalvo_plain_report_for_run",
                                                "kalvo_plain_report_copy", "kalvo_append_report",
                                                "kalvo_finish_printing", "kalvo_preview_select",
                                                "kalvo_copy_selection"}));
}

struct Seen {
    std::vector<std::string> messages;
    std::vector<int> ends;
};

// The library as a host loads it. Its runs write their scratch files into the system
// temporary folder, here a private one.
TEST(SharedLibrary, LoadedWithDlopenRunsAJob) {
    TempDir dir, scratch;
    test::EnvScope tmpdir("TMPDIR", scratch.path().c_str());
    void* lib = dlopen(KALVO_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using SetHost = void (*)(const kalvo_host*);
    using Ruvoz =
        void (*)(int32_t, const char*, const char*, const char*, const char*, const char*);
    auto setHost = reinterpret_cast<SetHost>(dlsym(lib, "kalvo_set_host"));
    auto ruvoz = reinterpret_cast<Ruvoz>(dlsym(lib, "RUVOZ"));
    ASSERT_TRUE(setHost && ruvoz);
    const std::string results = dir.str() + "E.RES";
    const std::string job = exampleIn(dir);
    auto run = [&] {
        ruvoz(0, KALVO_BUILD_DIR "/", job.c_str(), "batch", "E101", results.c_str());
    };

    // A table of the current version hears how the run ended.
    Seen seen;
    kalvo_host h{};
    h.abi_version = KALVO_HOST_ABI;
    h.user = &seen;
    h.write_message = [](void* u, const char* t) { static_cast<Seen*>(u)->messages.push_back(t); };
    h.run_ended = [](void* u, int reason) { static_cast<Seen*>(u)->ends.push_back(reason); };
    setHost(&h);
    run();
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"KALVO -> Starting the RUVOZ calculation...",
                                                       "KALVO -> Design rules: ASME Section VIII, Division 1",
                                                       "KALVO -> RUVOZ calculation is done."}));
    EXPECT_EQ(seen.ends, std::vector<int>{KALVO_RUN_DONE});

    // A zero-initialised table is read as version 1: up to write_message, no run_ended.
    h.abi_version = 0;
    setHost(&h);
    run();
    EXPECT_EQ(seen.messages.size(), 6u) << "three messages a run";
    EXPECT_EQ(seen.ends.size(), 1u);

    // A bare call with no host set works too, silently.
    setHost(nullptr);
    run();
    dlclose(lib);
    EXPECT_EQ(seen.messages.size(), 6u);
    EXPECT_TRUE(fs::exists(results));
}

// The library as a C host loads it: its entry points by name.
struct CLibrary {
    using SetHost = void (*)(const kalvo_host*);
    using Ruvoz =
        void (*)(int32_t, const char*, const char*, const char*, const char*, const char*);
    void* lib = dlopen(KALVO_LIB, RTLD_NOW | RTLD_LOCAL);
    SetHost setHost = lib ? reinterpret_cast<SetHost>(dlsym(lib, "kalvo_set_host")) : nullptr;
    Ruvoz ruvoz = lib ? reinterpret_cast<Ruvoz>(dlsym(lib, "RUVOZ")) : nullptr;
    ~CLibrary() {
        if (setHost) setHost(nullptr);
        if (lib) dlclose(lib);
    }
};

struct Heard {
    std::vector<std::string> messages, failedOpens;
    std::vector<int> ends;
};

kalvo_host tableFor(Heard& heard) {
    kalvo_host h{};
    h.abi_version = KALVO_HOST_ABI;
    h.user = &heard;
    h.write_message = [](void* u, const char* t) { static_cast<Heard*>(u)->messages.push_back(t); };
    h.run_ended = [](void* u, int reason) { static_cast<Heard*>(u)->ends.push_back(reason); };
    h.file_open_failed = [](void* u, const char* p, size_t n) {
        static_cast<Heard*>(u)->failedOpens.emplace_back(p, n);
    };
    return h;
}

// Every file below a folder, by its path.
std::set<std::string> filesUnder(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& f : fs::recursive_directory_iterator(dir)) out.insert(f.path().string());
    return out;
}

// A run identifier names the scratch files; one that would put them anywhere but in the
// temporary folder is refused by the engine itself, whatever host calls it.
TEST(SharedLibrary, ARunIdentifierThatLeavesTheTemporaryFolderIsRefused) {
    TempDir root, jobs;
    const std::string job = exampleIn(jobs);
    const fs::path temp = root.path() / "tmp";
    fs::create_directory(temp);
    test::EnvScope tmpdir("TMPDIR", temp.c_str());
    const std::string results = root.str() + "E.RES";
    CLibrary c;
    ASSERT_TRUE(c.setHost && c.ruvoz) << dlerror();
    for (const char* id : {"../X", "..", "A/B", "A\\B", "A B", "A.B", "A:B"}) {
        SCOPED_TRACE(id);
        fs::remove(results);
        Heard heard;
        const kalvo_host h = tableFor(heard);
        c.setHost(&h);
        c.ruvoz(0, KALVO_BUILD_DIR "/", job.c_str(), "batch", id, results.c_str());
        EXPECT_EQ(heard.ends, std::vector<int>{KALVO_RUN_FILE_NOT_OPENED});
        ASSERT_EQ(heard.failedOpens.size(), 1u);
        EXPECT_EQ(heard.failedOpens[0], temp.string() + "/" + id);
        EXPECT_TRUE(fs::is_empty(temp)) << "no scratch file";
        EXPECT_EQ(filesUnder(root.path()),
                  (std::set<std::string>{temp.string(), results}))
            << "nothing beside the temporary folder but the results file";
    }
}

// Two threads of one host calling the one engine at once: the entry points take them one
// after the other, so every run starts, ends and is reported whole.
TEST(SharedLibrary, TwoThreadsCallingAtOnceRunOneAfterTheOther) {
    TempDir dir, scratch;
    test::EnvScope tmpdir("TMPDIR", scratch.path().c_str());
    CLibrary c;
    ASSERT_TRUE(c.setHost && c.ruvoz) << dlerror();
    Heard heard;
    const kalvo_host h = tableFor(heard);
    c.setHost(&h);
    const std::string job = exampleIn(dir);
    constexpr int kRuns = 4;
    auto runs = [&](const std::string& id) {
        for (int k = 0; k < kRuns; ++k) {
            const std::string results = dir.str() + id + std::to_string(k) + ".RES";
            c.ruvoz(0, KALVO_BUILD_DIR "/", job.c_str(), "batch", id.c_str(),
                    results.c_str());
        }
    };
    std::thread a(runs, "TA"), b(runs, "TB");
    // The host table may be handed over again while runs are in hand: it waits its turn.
    c.setHost(&h);
    a.join();
    b.join();
    EXPECT_EQ(heard.ends, std::vector<int>(2 * kRuns, KALVO_RUN_DONE));
    // Each run's three messages together: the start, the rules and the end.
    ASSERT_EQ(heard.messages.size(), 6u * kRuns);
    for (std::size_t i = 0; i < heard.messages.size(); i += 3) {
        EXPECT_EQ(heard.messages[i], "KALVO -> Starting the RUVOZ calculation...") << i;
        EXPECT_EQ(heard.messages[i + 1], "KALVO -> Design rules: ASME Section VIII, Division 1")
            << i;
        EXPECT_EQ(heard.messages[i + 2], "KALVO -> RUVOZ calculation is done.") << i;
    }
    for (const char* id : {"TA", "TB"}) {
        for (int k = 0; k < kRuns; ++k)
            EXPECT_TRUE(fs::exists(dir.str() + id + std::to_string(k) + ".RES"));
        EXPECT_TRUE(fs::exists(dir.str() + id + ".VMO")) << "the report beside the job's copy";
    }
}

}  // namespace host_test
}  // namespace
}  // namespace kalvo
