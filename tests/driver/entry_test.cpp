// Entry points, run paths and the run driver.

#include "run/entry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine.h"
#include "support/test_support.h"

namespace kalvo {
namespace {

using test::FakeHost;
using test::TempDir;

struct PathCase {
    const char* job;
    const char* jobDir;
    const char* jobName;
};
constexpr PathCase kPaths[] = {
    {"C:\\jobs\\E101.VMT", "C:\\jobs\\", "E101"},
    {"C:\\my.jobs\\E101", "C:\\my.jobs\\", "E101"},  // a dot in a folder cuts nothing
    {"E101.rev.VMT", "", "E101.rev"},                // no folder: only the last dot cuts
    {"/home/eng/jobs/E101.VMT", "/home/eng/jobs/", "E101"},
    {"/home/eng/my.jobs/E101", "/home/eng/my.jobs/", "E101"},
    {"C:E101.VMT", "C\\", "E101"},               // a drive colon ends the folder
    {"/srv/a:b/E101.VMT", "/srv/a:b/", "E101"},  // a colon inside a POSIX folder is a name
};

TEST(RunPaths, JobFolderAndName) {
    for (const auto& c : kPaths) {
        SCOPED_TRACE(c.job);
        auto e = test::makeEngine();
        ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", c.job, "2", "batch", "E101"));
        EXPECT_EQ(std::string(GetJobDir(*e)), c.jobDir);
        EXPECT_EQ(std::string(GetJobName(*e)), c.jobName);
        EXPECT_EQ(e->run.paths.jobDir.str(), c.jobDir);
        EXPECT_EQ(e->run.paths.jobName.str(), c.jobName);
        EXPECT_EQ(e->run.paths.installDir.str(), "/opt/kalvo/");
        EXPECT_EQ(e->run.paths.runModeDigits.view(), "2 ");
        EXPECT_EQ(e->run.paths.runModeText.str(), "batch");
    }
}

TEST(RunPaths, TemporaryFolderPrefersVmortemp) {
    TempDir sys;
    test::EnvScope env("TMPDIR", sys.path().c_str());  // no trailing slash: one is added
    auto e = test::makeEngine();
    ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", "E101"));
    EXPECT_EQ(std::string(GetTempDir(*e)), sys.str());

    ASSERT_EQ(::mkdir((sys.str() + "VMORTEMP").c_str(), 0700), 0);
    ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", "E101"));
    EXPECT_EQ(std::string(GetTempDir(*e)), sys.str() + "VMORTEMP/");
    EXPECT_EQ(e->run.paths.tempDir.str(), sys.str() + "VMORTEMP/");
}

TEST(RunPaths, NoUsableTemporaryFolderFallsBackToJobFolder) {
    test::EnvScope env("TMPDIR", ("/" + std::string(300, 'x')).c_str());
    auto e = test::makeEngine();
    ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", "E101"));
    EXPECT_EQ(std::string(GetTempDir(*e)), "/j/");
}

TEST(RunPaths, RunIdentifierCutToSixOnTheCalculationSide) {
    auto e = test::makeEngine();
    ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", "ABCDEFGH"));
    EXPECT_EQ(e->run.paths.runId.view(), "ABCDEF");
    EXPECT_EQ(std::string(GetRunId(*e)), "ABCDEFGH");

    ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", "AB"));
    EXPECT_EQ(e->run.paths.runId.view(), "AB    ");

    const std::string longId(40, 'R');  // the support copy holds 15
    ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", longId));
    EXPECT_EQ(std::string(GetRunId(*e)), std::string(15, 'R'));
}

TEST(RunPaths, OverlongPathsAreRefusedNotCut) {
    auto e = test::makeEngine();
    const std::string longJob = "/" + std::string(260, 'd') + "/E101.VMT";
    EXPECT_FALSE(SetRunPaths(*e, "/opt/kalvo/", longJob, "2", "batch", "E101"));
    EXPECT_FALSE(
        SetRunPaths(*e, "/" + std::string(256, 'i') + "/", "/j/E101.VMT", "2", "batch", "E"));
    // 255 characters still fit.
    const std::string job255 = "/" + std::string(245, 'd') + "/E101.VMT";
    ASSERT_EQ(job255.size(), 255u);
    EXPECT_TRUE(SetRunPaths(*e, "/opt/kalvo/", job255, "2", "batch", "E101"));
}

TEST(RunPaths, HostDataPathIsBlankPaddedAfterWhatTheHostWrote) {
    FakeHost host;
    host.dataPath = "/srv/kalvo/shop-data";  // 20 characters
    ASSERT_EQ(host.dataPath.size(), 20u);
    auto e = test::makeEngine(&host);
    ASSERT_TRUE(SetRunPaths(*e, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", "E101"));
    EXPECT_EQ(e->run.paths.hostDataPath.view(), host.dataPath + std::string(236, ' '));

    auto bare = test::makeEngine();  // no host: no data folder
    ASSERT_TRUE(SetRunPaths(*bare, "/opt/kalvo/", "/j/E101.VMT", "2", "batch", "E101"));
    EXPECT_EQ(bare->run.paths.hostDataPath.view(), std::string(256, ' '));
}

TEST(RunDriver, PhasesAndMessagesReachTheHostInOrder) {
    TempDir dir;
    FakeHost host;
    auto e = test::makeEngine(&host);
    const std::string results = dir.str() + "E101.RES";
    runEntry(*e, -1, "/opt/kalvo/", (dir.str() + "E101.VMT").c_str(), "batch", "E101",
             results.c_str(), nullptr);
    const std::vector<std::string> expected = {
        "message:KALVO -> Starting the RUVOZ calculation...",
        "output_done",
        "message:KALVO -> RUVOZ calculation is done.",
    };
    std::vector<std::string> seen;
    for (const auto& ev : host.events)
        if (ev.rfind("message:", 0) == 0 || ev == "output_done") seen.push_back(ev);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(e->run.hostWindow, -1);  // widened by sign extension
    EXPECT_EQ(e->results.file, nullptr) << "the results file is closed after the run";
    struct stat st {};
    EXPECT_EQ(::stat(results.c_str(), &st), 0) << "the results file is opened for appending";
}

TEST(RunDriver, VididedKeepsTheLayoutHandle) {
    TempDir dir;
    auto e = test::makeEngine();
    const std::int64_t handle = 12345;
    runEntry(*e, 0, "/opt/kalvo/", (dir.str() + "E101.VMT").c_str(), "batch", "E101",
             (dir.str() + "E101.RES").c_str(), &handle);
    EXPECT_EQ(e->run.layoutHandle, 12345);
    EXPECT_EQ(e->run.layoutInstallDir, "/opt/kalvo/");
}

TEST(RunDriver, EachRunStartsClean) {
    TempDir dir;
    FakeHost host;
    auto e = test::makeEngine(&host);
    e->run.rc(rc::CurrentComponent) = 61.f;
    e->run.trace.setWord(1, "TRAC");
    e->run.savedWord = 7;
    runEntry(*e, 0, "/opt/kalvo/", (dir.str() + "E101.VMT").c_str(), "batch", "E101",
             (dir.str() + "E101.RES").c_str(), nullptr);
    EXPECT_EQ(e->run.rc(rc::CurrentComponent), 0.f);
    EXPECT_FALSE(e->run.trace.tracing());
    EXPECT_EQ(e->run.savedWord, 0);
    // The host's services are the host's: they survive the reset.
    EXPECT_EQ(host.count("output_done"), 1);
}

TEST(RunDriver, OverlongJobPathEndsTheRunCleanly) {
    TempDir dir;
    FakeHost host;
    auto e = test::makeEngine(&host);
    const std::string job = dir.str() + std::string(300, 'j') + ".VMT";
    runEntry(*e, 0, "/opt/kalvo/", job.c_str(), "batch", "E101", (dir.str() + "E.RES").c_str(),
             nullptr);
    EXPECT_EQ(host.count("output_done"), 0) << "the phases do not run on a refused path";
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1], "KALVO -> RUVOZ calculation is done.");
    ASSERT_FALSE(host.texts.empty());
    EXPECT_NE(host.texts[0].find("longer than 255"), std::string::npos);
}

TEST(SupportRoutines, FindInstallDirAboveXeq) {
    std::string out;
    EXPECT_EQ(FindInstallDir("/opt/Kalvo/xeq/libkalvo.so", out), 0);
    EXPECT_EQ(out, "/opt/Kalvo/");
    EXPECT_EQ(FindInstallDir("C:\\V-MOR\\XEQ\\KALVO.DLL", out), 0);
    EXPECT_EQ(out, "C:\\V-MOR\\");

    test::EnvScope vmor("VMOR", nullptr);
    EXPECT_EQ(FindInstallDir("/usr/lib/libkalvo.so", out), -1);
    vmor.set("/srv/vmor/");
    EXPECT_EQ(FindInstallDir("/usr/lib/libkalvo.so", out), 0);
    EXPECT_EQ(out, "/srv/vmor/");
}

TEST(SupportRoutines, HexRunIdIsSixUpperHexDigits) {
    const std::string id = MakeHexRunId();
    ASSERT_EQ(id.size(), 6u);
    for (char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << id;
}

}  // namespace
}  // namespace kalvo
