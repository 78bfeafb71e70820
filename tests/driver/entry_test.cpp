// Entry points, run paths and the run driver.

#include "driver/entry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "engine.h"
#include "report/pagegateway.h"
#include "run/layoutloader.h"
#include "support/fakes/fake_tube_layout.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace entry_test {

namespace fs = std::filesystem;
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

// Runs a job of a run tree through the entry point, as RUVOZ does (VIDIVED with a layout
// handle).
void runJob(test::RunTree& tree, const std::string& jobFile,
            const std::int64_t* layoutHandle = nullptr, std::int32_t hwnd = 0) {
    runEntry(*tree.e, hwnd, tree.inst.c_str(), (tree.job + jobFile).c_str(), "batch", "E101",
             (tree.job + "E101.RES").c_str(), layoutHandle);
}

// The host's events of the run's course: progress messages, the output notification, the
// input-phase notification and the end of the run.
std::vector<std::string> course(const test::FakeHost& host) {
    std::vector<std::string> seen;
    for (const auto& ev : host.events)
        if (ev.rfind("message:", 0) == 0 || ev == "output_done" || ev == "input_fatal" ||
            ev.rfind("run_ended:", 0) == 0)
            seen.push_back(ev);
    return seen;
}

const std::string kStart = "message:KALVO -> Starting the RUVOZ calculation...";
const std::string kDone = "message:KALVO -> RUVOZ calculation is done.";

TEST(RunDriver, EveryEndReachesTheHostAfterTheDoneMessage) {
    struct Case {
        const char* why;
        std::function<std::string(test::RunTree&)> prepare;  // returns the job file name
        std::vector<std::string> course;
    };
    const auto ended = [](int reason) { return "run_ended:" + std::to_string(reason); };
    const Case kCases[] = {
        {"the sample job runs through",
         [](test::RunTree& t) {
             fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "examples" / "E101.VMT",
                           t.job + "E101.VMT");
             return std::string("E101.VMT");
         },
         {kStart, "message:KALVO -> Design rules: ASME Section VIII, Division 1", "output_done",
          kDone, ended(KALVO_RUN_DONE)}},
        {"a job without the sufficiency cells is refused",
         [](test::RunTree& t) {
             fs::copy_file(
                 fs::path(KALVO_SOURCE_DIR) / "tests" / "jobs" / "insufficient" / "JOB2.VMT",
                 t.job + "JOB2.VMT");
             return std::string("JOB2.VMT");
         },
         {kStart, "input_fatal", "output_done", kDone, ended(KALVO_RUN_INPUT_REFUSED)}},
        {"standard data that cannot be opened",
         [](test::RunTree& t) {
             for (const auto& f : fs::directory_iterator(t.inst + "DAT/PDA")) fs::remove(f.path());
             fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "examples" / "E101.VMT",
                           t.job + "E101.VMT");
             return std::string("E101.VMT");
         },
         {kStart, "input_fatal", "output_done", kDone, ended(KALVO_RUN_FILE_NOT_OPENED)}},
        {"a job file that does not exist",
         [](test::RunTree&) { return std::string("NOPE.VMT"); },
         {kStart, "input_fatal", "output_done", kDone, ended(KALVO_RUN_FILE_NOT_OPENED)}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        test::RunTree tree;
        runJob(tree, c.prepare(tree));
        EXPECT_EQ(course(tree.host), c.course);
        EXPECT_EQ(tree.e->results.file, nullptr) << "the results file is closed after the run";
        EXPECT_TRUE(fs::exists(tree.job + "E101.RES"))
            << "the results file is opened for appending";
    }
}

TEST(RunDriver, TheHostWindowIsWidenedBySignExtension) {
    test::RunTree tree;
    runJob(tree, "E101.VMT", nullptr, -1);
    EXPECT_EQ(tree.e->run.hostWindow, -1);
}

TEST(RunDriver, VididedKeepsTheLayoutHandle) {
    test::RunTree tree;
    const std::int64_t handle = 12345;
    runJob(tree, "E101.VMT", &handle);
    EXPECT_EQ(tree.e->run.layoutHandle, 12345);
    EXPECT_EQ(tree.e->run.layoutInstallDir, tree.inst);
}

// The tube layout component gets the handle that VIDIVED received; a RUVOZ run after it
// has neither that handle nor that install folder, and finds no component.
TEST(RunDriver, TheLayoutComponentGetsTheHandleOfVididedOnlyInItsRun) {
    test::FakeTubeLayout component;  // outlives the engine that holds it
    component.hasGetExisting = false;
    test::RunTree tree;
    tree.e->platform.setTubeLayout(&component);
    std::array<float, 3> stored{1.f, 1.f, 1.f};
    std::array<std::array<float, 2>, kTubeLayoutBuffers> packed{};
    TubeLayoutBuffers buffers;
    for (std::size_t k = 0; k < buffers.size(); ++k) buffers[k] = packed[k];

    const std::int64_t handle = 123456789;
    runJob(tree, "E101.VMT", &handle);
    EXPECT_EQ(CallGetExistingTubeLayout(*tree.e, stored), kNoTubeLayout);
    EXPECT_EQ(stored, (std::array<float, 3>{1.f, 1.f, 1.f}));
    EXPECT_EQ(CallCreateTubeLayout(*tree.e, buffers), component.result);
    EXPECT_EQ(component.handles, std::vector<std::int64_t>{handle});
    EXPECT_EQ(component.loads, (std::vector<std::string>(2, tree.inst + "XEQ/vandrel.DLL")));

    runJob(tree, "E101.VMT");  // RUVOZ
    EXPECT_EQ(tree.e->run.layoutHandle, 0);
    EXPECT_TRUE(tree.e->run.layoutInstallDir.empty());
    EXPECT_EQ(CallCreateTubeLayout(*tree.e, buffers), kNoTubeLayout);
    EXPECT_EQ(component.loads.size(), 2u) << "no library asked for without an install folder";
    tree.e->platform.setTubeLayout(nullptr);
}

// With no component of the host, a run hands its bundle to the engine's own, with or without
// an install folder: the 38-tube job with input 200 = 1 (the component's count is taken)
// gets 38 tubes and the hydraulic diameter 4 x 26 / 22 = 4.72727 in back, with no message
// 954; the default locator is back afterwards.
TEST(RunDriver, TheEnginesOwnLayoutComponentStandsInForOneRun) {
    const std::int64_t handle = 1;
    for (const std::int64_t* h : {&handle, static_cast<const std::int64_t*>(nullptr)}) {
        SCOPED_TRACE(h ? "VIDIVED" : "RUVOZ");
        test::RunTree tree;
        std::string job = test::readFile(fs::path(KALVO_SOURCE_DIR) / "tests" / "jobs" /
                                         "bundle-layout-38-us" / "L38US.VMT");
        const std::string ready = "\"Input ready to run\"";
        job.insert(job.find(ready), "\"Input 200\",\"\",\"\",\"1\",200,1\n");
        test::writeFile(tree.job + "L38US.VMT", job);
        runJob(tree, "L38US.VMT", h);
        EXPECT_EQ(tree.e->master.M(cells::bundle::TubeCount), 38.f);
        EXPECT_NEAR(tree.e->master.M(cells::bundle::ShearReferenceDiameter), 4.72727f, 5e-5f);
        EXPECT_FALSE(test::posted(*tree.e, code::msgno::ComponentTubeCountDiffers));
        EXPECT_NE(dynamic_cast<NoTubeLayoutLocator*>(&tree.e->platform.tubeLayout()), nullptr);
    }
}

TEST(RunDriver, OverlongJobPathEndsTheRunCleanly) {
    test::RunTree tree;
    runJob(tree, std::string(300, 'j') + ".VMT");
    EXPECT_EQ(course(tree.host),
              (std::vector<std::string>{kStart, kDone,
                                        "run_ended:" + std::to_string(KALVO_RUN_INPUT_REFUSED)}))
        << "the phases do not run on a refused path";
    ASSERT_FALSE(tree.host.texts.empty());
    EXPECT_NE(tree.host.texts[0].find("longer than 255"), std::string::npos);
}

// How a run ended, as the host learns it: an internal error above all, then a refusal
// (a file that could not be opened or written, or the input), then a run that went through
// but lost a file (its results are not complete), else done.
TEST(RunDriver, EndReasonFromTheRunsFlags) {
    struct Case {
        bool internalError, inputFatal, notStarted, fileOpenFailed, fileWriteFailed;
        int reason;
        const char* why;
    };
    constexpr Case kCases[] = {
        {false, false, false, false, false, KALVO_RUN_DONE, "nothing went wrong"},
        {false, false, false, true, false, KALVO_RUN_FILE_FAILED,
         "a failed open the run went on from: its results are not complete"},
        {false, false, false, false, true, KALVO_RUN_FILE_FAILED, "a file not written whole"},
        {false, true, false, false, false, KALVO_RUN_INPUT_REFUSED, "input refused"},
        {false, false, true, false, false, KALVO_RUN_INPUT_REFUSED, "arguments refused"},
        {false, true, false, true, false, KALVO_RUN_FILE_NOT_OPENED, "the input phase lacked a file"},
        {false, true, false, false, true, KALVO_RUN_FILE_FAILED,
         "the input phase could not write a file: not its input refused"},
        {true, true, false, true, true, KALVO_RUN_INTERNAL_ERROR, "an internal error above all"},
        {true, false, false, false, false, KALVO_RUN_INTERNAL_ERROR, "an internal error"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        e->run.internalError = c.internalError;
        e->run.inputFatal = c.inputFatal;
        e->run.notStarted = c.notStarted;
        e->run.fileOpenFailed = c.fileOpenFailed;
        e->run.fileWriteFailed = c.fileWriteFailed;
        EXPECT_EQ(RunEndReason(*e), c.reason);
    }
}

// The engine of the loaded library has the engine's own page layer, kept across runs: a
// page break of each run reaches the report file in the job folder.
TEST(RunDriver, TheLibraryEngineWritesItsReport) {
    TempDir dir;
    Engine& e = libraryEngine();
    for (int run = 0; run < 2; ++run) {
        e.beginRun();
        EXPECT_FALSE(e.platform.pages().dropsPages());
        e.run.paths.jobDir.assign(dir.str());
        e.run.paths.runId.assign("LIB1");
        NEWPAG(e, 1, 0);
    }
    e.beginRun();
    const std::string pageBreak = std::string(30, '-') + " Page Break " + std::string(30, '-');
    EXPECT_EQ(test::readFile(dir.path() / "LIB1.VMO"),
              pageBreak + "\r\n" + pageBreak + "\r\n");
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

}  // namespace entry_test
}  // namespace
}  // namespace kalvo
