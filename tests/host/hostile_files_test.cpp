// Runs on hostile files, through the kalvo binary: include files that are devices, FIFOs or
// links leading out of the job's folder, more change-code lines than their room, an include
// file of millions of lines, a planted lock file, and an installation that may not be
// written. A run that could hang runs under timeout(1), so a hang fails (exit 124) instead
// of stopping the suite.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace hostile_files_test {

namespace fs = std::filesystem;
using test::readFile;
using test::runProgram;
using test::TempDir;
using test::writeFile;

constexpr const char* kTimeout = "/usr/bin/timeout";
constexpr const char* kLimit = "60";  // seconds; a run here takes well under one

// A job that runs, with the given change-code lines (array 18001, its count as given).
std::string jobWithChangeCodes(const std::vector<std::string>& lines) {
    std::string text =
        "\"HOST - change codes\"\n"
        "\"Brelvanic/V-MOR job input file\"\n"
        "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n"
        "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
        "\"Unit system (1 US customary)\",\"\",\"\",\"1\",1,1\n"
        "\"Design code\",\"\",\"\",\"1\",2,1\n"
        "\"Input ready to run\",\"\",\"\",\"1\",4982,1\n"
        "\"[Input-Array]\",\"\",\"\",\"\",0,0\n"
        "\"\",\"\",\"\",\"\",18001," +
        std::to_string(lines.size()) + "\n";
    for (const auto& l : lines) text += "\"" + l + "\",\"\",0\n";
    return text + "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
}

// A run of JOB.VMT in the folder, with its own temporary folder tmp/ and run identifier
// RUN001, under a time limit.
test::ProcessResult runBounded(const fs::path& folder, std::vector<std::string> more = {}) {
    fs::create_directories(folder / "tmp");
    std::vector<std::string> args = {kLimit,     KALVO_BIN,
                                     "run",      (folder / "JOB.VMT").string(),
                                     "--temp",   (folder / "tmp").string(),
                                     "--run-id", "RUN001"};
    args.insert(args.end(), more.begin(), more.end());
    return runProgram(kTimeout, args);
}

// Master cell 1696 of the unit 63 hand-over file, where the shell-side "SSTP" change code
// lands (the little-endian real at byte offset 1696 of RUN00163.TMP).
float shellChangeCell(const fs::path& folder) {
    const std::string u63 = readFile(folder / "tmp" / "RUN00163.TMP");
    float v = 0.0f;
    if (u63.size() >= 1700) std::memcpy(&v, u63.data() + 1696, 4);
    return v;
}

// What a case puts under the include file name A.VMI of the job folder `job` (in `root`).
using Plant = void (*)(const fs::path& root, const fs::path& job);

// A run (bounded, ending with exit 4: the job posts Errors) of a job in the folder job/ of `root` whose one
// change-code line is "FILE=A", after `plant`; the job's folder.
fs::path runIncludeJob(const TempDir& root, Plant plant) {
    const fs::path job = root.path() / "job";
    fs::create_directories(job);
    writeFile(job / "JOB.VMT", jobWithChangeCodes({"FILE=A"}));
    plant(root.path(), job);
    const auto r = runBounded(job);
    EXPECT_EQ(r.exitCode, test::kRunDoneWithErrors) << "124: the run did not end\n" << r.out << r.err;
    return job;
}

// An include file must be a regular file inside the job's folder. A device that never
// ends a line, a FIFO nobody writes to and a link that leads out of the folder are each
// refused as a missing include file is: the change-code line is not applied from its FILE
// entry, the status log says so, and the run goes on (exit 0). A link that stays inside
// the folder is an include file like any other.
TEST(HostileFiles, AnIncludeFileIsARegularFileInsideTheJobsFolder) {
    struct Case {
        const char* why;
        Plant plant;
        bool applied;
    };
    const Case cases[] = {
        {"a link to a device that never ends a line",
         [](const fs::path&, const fs::path& job) {
             fs::create_symlink("/dev/zero", job / "A.VMI");
         },
         false},
        {"a FIFO",
         [](const fs::path&, const fs::path& job) {
             ASSERT_EQ(::mkfifo((job / "A.VMI").c_str(), 0600), 0) << std::strerror(errno);
         },
         false},
        {"a link to a file outside the job's folder",
         [](const fs::path& root, const fs::path& job) {
             fs::create_directories(root / "outside");
             writeFile(root / "outside" / "S.VMI", "SSTP=777\n");
             fs::create_symlink("../outside/S.VMI", job / "A.VMI");
         },
         false},
        {"a link to a file of the job's folder",
         [](const fs::path&, const fs::path& job) {
             writeFile(job / "S.VMI", "SSTP=777\n");
             fs::create_symlink("S.VMI", job / "A.VMI");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir root;
        const fs::path job = runIncludeJob(root, c.plant);
        const std::string log = readFile(job / "JOB.LOG");
        const bool refused =
            log.find(" V_CHANGE - change-code line 1 not applied from entry 1: FILE=A") !=
            std::string::npos;
        EXPECT_EQ(refused, !c.applied) << log;
        EXPECT_EQ(shellChangeCell(job) == 777.0f, c.applied);
    }
}

// The status log names a refused include file and why it was refused, on the line that
// says the change-code line was not applied; an include file read up to its room of lines
// is named with its reason on a line of its own (its first 1000 lines are applied).
TEST(HostileFiles, ARefusedIncludeFileIsNamedWithItsReason) {
    struct Case {
        const char* why;
        Plant plant;
        const char* line;
    };
    const Case cases[] = {
        {"a FIFO",
         [](const fs::path&, const fs::path& job) {
             ASSERT_EQ(::mkfifo((job / "A.VMI").c_str(), 0600), 0) << std::strerror(errno);
         },
         " V_CHANGE - change-code line 1 not applied from entry 1: FILE=A; include file A.VMI: "
         "not a regular file of the job folder"},
        {"a folder",
         [](const fs::path&, const fs::path& job) { fs::create_directories(job / "A.VMI"); },
         " V_CHANGE - change-code line 1 not applied from entry 1: FILE=A; include file A.VMI: "
         "not a regular file of the job folder"},
        {"a link to a file outside the job's folder",
         [](const fs::path& root, const fs::path& job) {
             fs::create_directories(root / "outside");
             writeFile(root / "outside" / "S.VMI", "SSTP=777\n");
             fs::create_symlink("../outside/S.VMI", job / "A.VMI");
         },
         " V_CHANGE - change-code line 1 not applied from entry 1: FILE=A; include file A.VMI: "
         "outside the job folder"},
        {"no file", [](const fs::path&, const fs::path&) {},
         " V_CHANGE - change-code line 1 not applied from entry 1: FILE=A; include file A.VMI: "
         "not found"},
        {"1001 lines",
         [](const fs::path&, const fs::path& job) {
             std::string text;
             for (int i = 1; i <= 1001; ++i) text += "SSTP=150\n";
             writeFile(job / "A.VMI", text);
         },
         " V_CHANGE - change-code line 1: include file A.VMI: more lines than the 1000 it may "
         "hand over; the lines after them are not applied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir root;
        const fs::path job = runIncludeJob(root, c.plant);
        const std::string log = readFile(job / "JOB.LOG");
        EXPECT_NE(log.find(std::string(c.line) + "\n"), std::string::npos) << log;
    }
}

// More change-code lines than the 18 the job file has room for: the job is refused as
// one with more records than the reader takes (exit 2), with a message naming the array
// and the count; it does not run on its first 18 lines.
TEST(HostileFiles, MoreChangeCodeLinesThanTheirRoomRefuseTheJob) {
    for (std::size_t n : {std::size_t{19}, std::size_t{5000}}) {
        SCOPED_TRACE(n);
        TempDir root;
        writeFile(root.path() / "JOB.VMT",
                  jobWithChangeCodes(std::vector<std::string>(n, "SSTP=150")));
        const auto r = runBounded(root.path());
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        const std::string says = "KALVO - Input array 18001 holds " + std::to_string(n) +
                                 " change-code lines, more than 18; line 9";
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        EXPECT_NE(readFile(root.path() / "JOB.LOG").find(says), std::string::npos);
    }
    // Exactly 18 lines fit.
    TempDir root;
    writeFile(root.path() / "JOB.VMT",
              jobWithChangeCodes(std::vector<std::string>(18, "SSTP=150")));
    const auto r = runBounded(root.path());
    EXPECT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.out << r.err;
    EXPECT_EQ(shellChangeCell(root.path()), 150.0f);
}

// An include file of two million lines is read up to its room of 1000 lines and no
// further: the run ends at once, the lines past the room are not applied (line 1001 on
// would set SSTP to 777), and the status log names the file and why its reading stopped.
TEST(HostileFiles, AnIncludeFileIsReadUpToItsRoom) {
    TempDir root;
    writeFile(root.path() / "JOB.VMT", jobWithChangeCodes({"FILE=BIG"}));
    {
        std::ofstream big(root.path() / "BIG.VMI", std::ios::binary);
        for (int i = 1; i <= 2'000'000; ++i) big << (i <= 1000 ? "SSTP=150\n" : "SSTP=777\n");
    }
    const auto r = runBounded(root.path());
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << "124: the run did not end in time\n" << r.out << r.err;
    EXPECT_EQ(shellChangeCell(root.path()), 150.0f);
    const std::string log = readFile(root.path() / "JOB.LOG");
    EXPECT_NE(log.find((root.path() / "BIG.VMI").string() +
                       ": reading stopped, it holds more than the 1000 lines it may hand over"),
              std::string::npos)
        << log;
}

// The run's lock file in a --temp folder others may write to: a link planted under its
// name is not followed (nothing is made at the link's target) and anything but a regular
// file is refused; the run stops with exit 3 and says why.
TEST(HostileFiles, APlantedLockFileIsRefused) {
    struct Case {
        const char* why;
        bool link;
        const char* says;
    };
    const Case cases[] = {
        {"a link to a file not yet made", true, "its lock file is a link"},
        {"a FIFO", false, "its lock file is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir root;
        writeFile(root.path() / "JOB.VMT", jobWithChangeCodes({}));
        fs::create_directories(root.path() / "tmp");
        const fs::path lock = root.path() / "tmp" / ".kalvo-RUN001.lock";
        const fs::path target = root.path() / "made-through-link";
        if (c.link)
            fs::create_symlink(target, lock);
        else
            ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
        const auto r = runBounded(root.path());
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(target)) << "nothing is made through the link";
        EXPECT_TRUE(fs::is_symlink(lock) || fs::is_fifo(lock)) << "what was planted stays";
    }
}

// Every file and folder below a folder (and the folder) made read-only for everyone, or
// writable again by its owner.
void setReadOnly(const fs::path& root, bool readOnly) {
    const auto apply = [readOnly](const fs::path& p) {
        const bool dir = fs::is_directory(p);
        fs::permissions(p, readOnly ? (dir ? fs::perms(0555) : fs::perms(0444))
                                    : (dir ? fs::perms(0755) : fs::perms(0644)));
    };
    if (!readOnly) apply(root);
    for (const auto& entry : fs::recursive_directory_iterator(root)) apply(entry.path());
    if (readOnly) apply(root);
}

// The installation's tree as a user installs it: copied out of the build folder and made
// read-only (an installed share/kalvo). Every job case runs on it as on the build folder's
// tree (the case runner, told of the installation, checks every value of each case), and a
// job choosing its report language runs too; the tree is as it was afterwards. Root may
// write whatever the permissions say, so under root no read-only tree can be made and the
// test is skipped.
TEST(HostileFiles, AReadOnlyInstallationRunsEveryJobCase) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: chmod cannot deny root a write, so no read-only "
                        "installation can be made";
    TempDir root;
    const fs::path install = root.path() / "share" / "kalvo";
    fs::create_directories(install);
    for (const char* part : {"DAT", "XEQ"})
        fs::copy(fs::path(KALVO_BUILD_DIR) / part, install / part, fs::copy_options::recursive);
    fs::copy_file(install / "DAT" / "PDA" / "G_ENGLIS.PDA",
                  install / "DAT" / "PDA" / "G_GERMAN.PDA");
    setReadOnly(install, true);
    struct Unlock {
        fs::path p;
        ~Unlock() { setReadOnly(p, false); }
    } unlock{install};

    // A job with report language 2 (German), whose language data file the tree holds.
    TempDir lang;
    std::string job = jobWithChangeCodes({});
    job.insert(job.find("\"[Input-Array]\""), "\"Report language\",\"\",\"\",\"1\",24,2\n");
    writeFile(lang.path() / "JOB.VMT", job);
    const auto r = runBounded(lang.path(), {"--install", install.string()});
    EXPECT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.out << r.err;
    EXPECT_FALSE(fs::exists(install / "VMORSCRN.INI"));

    int cases = 0;
    for (const auto& dir : fs::directory_iterator(fs::path(KALVO_SOURCE_DIR) / "tests" / "jobs")) {
        if (!fs::is_regular_file(dir.path() / "expect.txt")) continue;
        SCOPED_TRACE(dir.path().filename().string());
        const auto c = runProgram(KALVO_TEST_JOBS, {dir.path().string()},
                                  {{"KALVO_JOB_INSTALL", install.string()}});
        EXPECT_EQ(c.exitCode, 0) << c.out << c.err;
        ++cases;
    }
    EXPECT_GT(cases, 100) << "the job cases are missing";
}

// A FIFO planted among the installation's files (a report page file, a page index, a rich
// page read for the rich-text report, the message catalogue the host's summary reads) is
// never opened for reading, which would wait on it for ever: each is taken as a file that is
// not there, and the run ends (exit 0) within the time limit instead of hanging (124).
TEST(HostileFiles, AFifoAmongTheInstallationsFilesHoldsNoRun) {
    struct Case {
        const char* file;
        bool rtf;
    };
    for (const Case c : {Case{"V_CO.ENG", false}, Case{"V_ACINDX.ENG", false}, Case{"MESSAGES.ENG", false},
                         Case{"V_CO.RENG", true}}) {
        SCOPED_TRACE(c.file);
        TempDir root;
        const fs::path install = root.path() / "install";
        fs::create_directories(install);
        for (const char* part : {"DAT", "XEQ"})
            fs::copy(fs::path(KALVO_BUILD_DIR) / part, install / part, fs::copy_options::recursive);
        const fs::path planted = install / "DAT" / "LAN" / c.file;
        ASSERT_TRUE(fs::remove(planted));
        ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
        const fs::path job = root.path() / "job";
        fs::create_directories(job);
        fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E103.VMT", job / "JOB.VMT");
        std::vector<std::string> more = {"--install", install.string()};
        if (c.rtf) more.push_back("--rtf");
        const auto r = runBounded(job, more);
        EXPECT_EQ(r.exitCode, 0) << "124: the run did not end\n" << r.out << r.err;
    }
}

}  // namespace hostile_files_test
}  // namespace
}  // namespace kalvo
