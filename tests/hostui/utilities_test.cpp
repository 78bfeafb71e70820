// Host utilities: a program of the installation started with its argument list in each
// mode, a command line run, files deleted by pattern and a run's temporary files cleared
// (only its own, only regular files), the time stamp, and the registry questions of a
// platform without a registry.

#include "hostui/utilities.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace utilities_test {

namespace fs = std::filesystem;

// Gives each test a run tree of its own, with the installation, temporary and work folders created
// and entered in the engine's run paths. A test calls a utility, then compares its return value,
// the folder contents and the recorded log lines.
class HostUtilities : public ::testing::Test {
  protected:
    HostUtilities() {
        for (const std::string& d : {tree_.inst, tree_.tmp, tree_.job}) fs::create_directories(d);
        RunPaths& p = e().run.support;
        p.installDir = tree_.inst;
        p.tempDir = tree_.tmp;
        p.jobDir = tree_.job;
        setRunId("R1");
    }
    Engine& e() { return *tree_.e; }
    // The run identifier is held in two places of the engine; both are set here so that they
    // cannot differ, whichever of them a utility reads.
    void setRunId(const std::string& id) {
        e().run.support.runId = id;
        e().run.paths.runId.assign(id);
    }
    const std::vector<std::string>& logs() const { return tree_.host.logs; }
    // The names of the regular files, folders and links of a folder.
    static std::set<std::string> namesIn(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    static void touch(const std::string& folder, std::initializer_list<const char*> names) {
        for (const char* n : names) test::writeFile(fs::path(folder) / n, "x");
    }
    // The script "show" of the installation: its arguments one per line into show.out,
    // then exit status 3.
    void writeShowScript() {
        const fs::path script = fs::path(tree_.inst) / "show";
        // The output file is named from $0, so it lands beside the script when that is started by
        // its full path, and each start overwrites it. Status 3 can be told from a plain success
        // and from the -1 of a refusal.
        test::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.out\"\nexit 3\n");
        ::chmod(script.c_str(), 0755);
    }
    std::string shown() const { return test::readFile(fs::path(tree_.inst) / "show.out"); }

    test::RunTree tree_{test::RunTree::Install::Empty};
};

TEST_F(HostUtilities, StartProgramPassesArgumentsUpToTheFirstBlankOne) {
    writeShowScript();
    struct Case {
        ProgramArgs args;
        const char* printed;
    };
    // An entry whose first character is blank ends the list even if text follows it: for {"x", "
    // y", "z", "w"} just x arrives. A null entry ends it in the same way.
    const Case cases[] = {
        {{{"x", " y", "z", "w"}}, "x\n"},
        {{{"x", "y", "z", "w"}}, "x\ny\nz\nw\n"},
        {{{"x", "y", " ", "w"}}, "x\ny\n"},
        {{{" ", "y", "z", "w"}}, "\n"},  // no argument: printf prints one empty line
        {{{"x", nullptr, "z", "w"}}, "x\n"},
    };
    for (const Case& c : cases) {
        // Mode 0 waits for the program and returns its exit status, so show.out is complete when
        // the next line reads it.
        EXPECT_EQ(StartProgram(e(), 0, "show", c.args), 3) << c.printed;
        EXPECT_EQ(shown(), c.printed);
    }
    EXPECT_TRUE(logs().empty());
}

TEST_F(HostUtilities, StartProgramWithoutWaitingGivesTheProcessId) {
    writeShowScript();
    for (int mode : {1, 3, 4}) {
        const int pid = StartProgram(e(), mode, "show", ProgramArgs{{"m", " ", " ", " "}});
        // The process id must be positive before it goes to waitpid, where 0 or -1 would mean a
        // child of the group or of this process at large.
        ASSERT_GT(pid, 0) << "mode " << mode;
        int status = 0;
        // The start returned without waiting. Until this wait is over the script may not have
        // written show.out; the wait also reaps the child.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        EXPECT_EQ(shown(), "m\n");
    }
}

TEST_F(HostUtilities, StartProgramRefusesNamesOutsideTheInstallationAndFailedStarts) {
    writeShowScript();
    test::writeFile(fs::path(tree_.root.str()) / "outside", "#!/bin/sh\nexit 0\n");
    struct Case {
        int mode;
        const char* name;
        std::size_t logLines;  // status-log lines it adds
    };
    // A refused name or mode adds one log line and a start that fails adds none, though both
    // return -1. The seven refused rows bring the count to 7 and the last three leave it there.
    const Case cases[] = {
        {0, "../show", 1},  {0, "../outside", 1}, {0, "sub/show", 1}, {0, "", 1},
        {0, "/bin/true", 1}, {5, "show", 1},       {-1, "show", 1},
        {0, "missing", 0},  {2, "missing", 0},  // the start itself fails: no program there
        {0, "true", 0},     // no search of the command path: only the installation's "true"
    };
    std::size_t lines = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(StartProgram(e(), c.mode, c.name, ProgramArgs{{"a", " ", " ", " "}}), -1)
            << c.name;
        lines += c.logLines;
        EXPECT_EQ(logs().size(), lines) << c.name;
    }
    // The script exists and can be executed, so a row with mode 5 or -1 that had started it would
    // have left this file.
    EXPECT_FALSE(fs::exists(fs::path(tree_.inst) / "show.out"));

    e().run.support.installDir.clear();
    EXPECT_EQ(StartProgram(e(), 0, "show", ProgramArgs{}), -1);
    EXPECT_EQ(logs().size(), lines + 1);
}

TEST_F(HostUtilities, RunCommandStartsTheShell) {
    EXPECT_EQ(RunCommand(e(), "exit 0"), 33);
    // A null command gives 2 instead of the 33 of a shell that ran; the two calls together leave
    // one log line.
    EXPECT_EQ(RunCommand(e(), nullptr), 2);
    EXPECT_EQ(logs().size(), 1u);
}

TEST_F(HostUtilities, FilePatternsMatchWithWildcardsWhateverTheCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A star also stands for no characters (AB*.TMP takes AB.TMP), a question mark for exactly one
    // (A?.TMP does not take A.TMP), and the pattern must cover the whole name. The row with four
    // stars ends in a B that the long name lacks, so a matcher that backtracks has many splits to
    // try.
    const Case cases[] = {
        {"AB*.TMP", "AB01.TMP", true}, {"AB*.TMP", "ab02.tmp", true}, {"AB*.TMP", "AB.TMP", true},
        {"AB*.TMP", "XAB.TMP", false}, {"AB*.TMP", "AB.TXT", false},  {"AB*.TMP", "AB.TMPX", false},
        {"A?.TMP", "AB.TMP", true},    {"A?.TMP", "A.TMP", false},    {"*", "", true},
        {"*.*", "A.B.C", true},        {"AB", "ab", true},            {"AB", "ABC", false},
        {"*A*A*A*B", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", false},
        {"", "", true},                {"", "A", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesFilePattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST_F(HostUtilities, DeleteMatchingFilesTakesTheFoldersTmpFilesOfThePattern) {
    // The ".TMP" added to a pattern without "." needs a folder text without one.
    if (tree_.tmp.find('.') != std::string::npos) GTEST_SKIP() << "folder text holds a dot";
    touch(tree_.tmp, {"AB01.TMP", "ABC.TMP", "ab02.tmp", "AB.TXT", "XAB.TMP"});
    fs::create_directory(fs::path(tree_.tmp) / "AB9.TMP");
    // The link is made before its target, which the next line writes. At the deletion it therefore
    // leads to a regular file, and a check that followed links would count it.
    fs::create_symlink(fs::path(tree_.job) / "ABLINK.TMP", fs::path(tree_.tmp) / "AB7.TMP");
    touch(tree_.job, {"ABLINK.TMP"});

    // AB01.TMP, ABC.TMP and ab02.tmp go. The folder AB9.TMP and the link AB7.TMP match by name but
    // are not regular files.
    EXPECT_EQ(DeleteMatchingFiles(e(), tree_.tmp, "AB"), 3);
    EXPECT_EQ(namesIn(tree_.tmp), (std::set<std::string>{"AB.TXT", "XAB.TMP", "AB9.TMP", "AB7.TMP"}));
    EXPECT_TRUE(fs::exists(fs::path(tree_.job) / "ABLINK.TMP"));
    EXPECT_TRUE(logs().empty());
}

TEST_F(HostUtilities, AFolderWithADotSuppressesTheAddedTmpPattern) {
    const std::string dotted = tree_.root.str() + "a.b/";
    fs::create_directories(dotted);
    touch(dotted, {"AB", "AB01.TMP", "ab"});
    // The dot of a.b keeps the pattern a bare name, so AB01.TMP is left. The count of 2 needs a
    // file system that keeps AB and ab apart.
    EXPECT_EQ(DeleteMatchingFiles(e(), dotted, "AB"), 2);  // "AB" and "ab": letters of either case
    EXPECT_EQ(namesIn(dotted), (std::set<std::string>{"AB01.TMP"}));
    // A pattern with an extension of its own is taken as it is.
    touch(tree_.tmp, {"R1.VQX", "R2.VQX", "R1.TMP"});
    EXPECT_EQ(DeleteMatchingFiles(e(), tree_.tmp, "R*.VQX"), 2);
    EXPECT_EQ(namesIn(tree_.tmp), (std::set<std::string>{"R1.TMP"}));
}

TEST_F(HostUtilities, DeleteMatchingFilesRefusesPatternsLeavingTheFolder) {
    fs::create_directories(fs::path(tree_.tmp) / "sub");
    touch(tree_.tmp + "sub/", {"AB1.TMP"});
    touch(tree_.root.str(), {"AB2.TMP"});
    for (const char* pattern : {"../AB", "sub/AB", "..", "c:AB", "\\AB"})
        EXPECT_EQ(DeleteMatchingFiles(e(), tree_.tmp, pattern), -1) << pattern;
    EXPECT_EQ(DeleteMatchingFiles(e(), "", "AB"), -1);
    EXPECT_EQ(logs().size(), 6u);
    EXPECT_TRUE(fs::exists(fs::path(tree_.tmp) / "sub" / "AB1.TMP"));
    EXPECT_TRUE(fs::exists(fs::path(tree_.root.str()) / "AB2.TMP"));
    // A folder that is not there: nothing found, nothing said.
    EXPECT_EQ(DeleteMatchingFiles(e(), tree_.root.str() + "none/", "AB"), 0);
    EXPECT_EQ(logs().size(), 6u);
}

TEST_F(HostUtilities, ClearTempFilesDeletesOnlyTheRunsOwnFiles) {
    // For the TMP files two digits must follow R1, directly or after blanks: R1053.TMP has three
    // digits and would fit a run R10, R15.TMP has one, R1A53.TMP has a letter. Each kind also
    // belongs to one folder, so R1.XML here and R1.VQX in the work folder stay.
    touch(tree_.tmp, {"R101.TMP", "R153.TMP", "R1.VQX", "R1.VMB", "R1A53.TMP", "RX.TMP",
                      "R1    61.TMP", "R1053.TMP", "R10.VQX", "R1.TMP", "R15.TMP", "R1.XML"});
    fs::create_directory(fs::path(tree_.tmp) / "R199.TMP");
    touch(tree_.job, {"R1.XML", "R1A.XML", "R10.XML", "R1.VQX"});

    // R101, R153, the blank-padded R1    61, R1.VQX and R1.VMB; R1.XML of the work folder.
    EXPECT_EQ(ClearTempFiles(e()), 6);
    EXPECT_EQ(namesIn(tree_.tmp), (std::set<std::string>{"R1A53.TMP", "RX.TMP", "R1053.TMP",
                                                         "R10.VQX", "R1.TMP", "R15.TMP",
                                                         "R1.XML", "R199.TMP"}));
    EXPECT_EQ(namesIn(tree_.job), (std::set<std::string>{"R1A.XML", "R10.XML", "R1.VQX"}));
    EXPECT_EQ(tree_.host.count("output_done"), 1);
    EXPECT_TRUE(logs().empty());
}

TEST_F(HostUtilities, ClearTempFilesWithNoRunIdentifierDeletesNothing) {
    // With an empty identifier, 01.TMP and .VQX are exactly the identifier plus an ending the
    // clearing looks for, so matching by name would take them.
    touch(tree_.tmp, {"01.TMP", "A.TMP", ".VQX"});
    touch(tree_.job, {"A.XML"});
    setRunId("");
    EXPECT_EQ(ClearTempFiles(e()), 0);
    EXPECT_EQ(namesIn(tree_.tmp).size(), 3u);
    EXPECT_EQ(namesIn(tree_.job).size(), 1u);
    EXPECT_EQ(logs().size(), 1u);
    EXPECT_EQ(tree_.host.count("output_done"), 1);
}

TEST(TimeStamp, LowestTwentyFourBitsInSixHexDigits) {
    struct Case {
        std::int64_t seconds;
        const char* stamp;
    };
    // Higher bits are dropped, so the stamp starts again every 16777216 seconds, about 194 days:
    // 0x1000000 gives the text that 0 would give.
    const Case cases[] = {
        {1700000000, "53F100"},  // 0x6553F100
        {0x12ABCDEF, "ABCDEF"},
        {0xABCD, "00ABCD"},
        {0xFFFFFF, "FFFFFF"},
        {0x1000000, "000000"},
    };
    for (const Case& c : cases) {
        // One character more than the stamp needs: six digits and the NUL fill indexes 0 to 6, and
        // index 7 must keep its '#'.
        char buffer[kTimeStampSize + 1];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        formatTimeStamp(c.seconds, buffer);
        EXPECT_STREQ(buffer, c.stamp);
        EXPECT_EQ(buffer[7], '#') << "nothing written past the NUL";
    }
    char now[kTimeStampSize] = {};
    MakeTimeStamp(now);
    EXPECT_EQ(std::string(now).find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(std::string(now).size(), 6u);
}

TEST(Registry, NoRegistryMeansAbsentAndNotRead) {
    EXPECT_EQ(SiblingProductPresent(), 1);
    // Text put in beforehand shows that a setting that was not read leaves the caller's buffer
    // alone.
    char buffer[8] = "keep";
    EXPECT_EQ(ReadHostSetting("Any", "Value", buffer), 0);
    EXPECT_STREQ(buffer, "keep");
}

}  // namespace utilities_test
}  // namespace
}  // namespace kalvo
