// A run whose scratch or output files cannot be made or written whole never reports
// success: a FIFO or a symbolic link planted under a scratch file name of the temporary
// folder, and a file size limit (a full disk) that cuts the run's files, end the run with
// exit 3 and a message naming the file, and no report is left that would look whole. A
// print whose PDF cannot be written whole ends the same way and leaves no PDF. Every
// command runs under timeout(1), so a hang fails.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace lost_results_test {

namespace fs = std::filesystem;
using test::readFile;
using test::runProgram;
using test::TempDir;
using test::writeFile;

// The command under a file size limit of `blocks` blocks of 512 bytes (none: no limit).
test::ProcessResult kalvo(const std::vector<std::string>& args, int blocks = 0) {
    std::vector<std::string> all = {"-c", (blocks > 0 ? "ulimit -f " + std::to_string(blocks) + "; " : std::string()) +
                                              "exec \"$@\"",
                                    "sh", "/usr/bin/timeout", "30", KALVO_BIN};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram("/bin/sh", all);
}

struct Job {
    TempDir root;
    fs::path dir = root.path() / "job";
    fs::path tmp = dir / "tmp";
    fs::path job = dir / "J.VMT";
    explicit Job(const char* example = "E103.VMT") {
        fs::create_directories(tmp);
        fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/" + example, job);
    }
    // The scratch file of unit `unit` in the temporary folder: "J", padded to six, the unit.
    fs::path scratch(int unit) const { return tmp / ("J     " + std::to_string(unit) + ".TMP"); }
};

// Units 53 (the component store), 63 and 67 (hand-over files), each with a FIFO and with a
// link leading out of the folder under its name.
TEST(LostResults, AScratchFileThatCannotBeMadeEndsTheRunWithExit3) {
    for (const int unit : {53, 63, 67}) {
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE("unit " + std::to_string(unit) + (fifo ? ", a FIFO" : ", a link"));
            Job j;
            const fs::path outside = j.root.path() / "outside.bin";
            if (fifo)
                ASSERT_EQ(::mkfifo(j.scratch(unit).c_str(), 0600), 0);
            else
                fs::create_symlink(outside, j.scratch(unit));
            const auto r = kalvo({"run", j.job.string(), "--temp", j.tmp.string()});
            EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
            EXPECT_NE(r.err.find(j.scratch(unit).string()), std::string::npos) << "the file is named: " << r.err;
            EXPECT_NE(r.err.find("could not be made or written whole"), std::string::npos) << r.err;
            EXPECT_FALSE(fs::exists(j.dir / "J.VMO")) << "no report that looks whole";
            EXPECT_NE(r.out.find("Report:  none written"), std::string::npos) << r.out;
            EXPECT_FALSE(fs::exists(outside)) << "nothing made through the link";
        }
    }
}

// A file size limit of 40 blocks (20 kB) cuts the run's larger files (the report of the
// sample unit alone is larger).
TEST(LostResults, AFullDiskEndsTheRunWithExit3AndNoReport) {
    Job j;
    const auto r = kalvo({"run", j.job.string(), "--temp", j.tmp.string()}, 40);
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_NE(r.err.find("could not be opened or written whole: "), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(j.dir / "J.VMO")) << "no report cut short";
}

// The same run without the limit is done, with its report: the limit alone made the
// difference.
TEST(LostResults, TheSameRunWithoutALimitIsDone) {
    Job j;
    const auto r = kalvo({"run", j.job.string(), "--temp", j.tmp.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(fs::exists(j.dir / "J.VMO"));
    EXPECT_GT(fs::file_size(j.dir / "J.VMO"), 40u * 512u) << "the report is larger than the limit above";
}

// A print whose PDF is cut by the limit: exit 3 and no PDF (neither at its name nor in the
// folder it was made in); the print's messages say so in plain English ("Printing error
// occurred.", "Cannot start a new page" or "Cannot finish the current page").
TEST(LostResults, APrintOnAFullDiskLeavesNoPdf) {
    Job j;
    ASSERT_EQ(kalvo({"run", j.job.string(), "--temp", j.tmp.string(), "--quiet"}).exitCode, 0);
    const auto r = kalvo({"print", (j.dir / "J.VMO").string(), "--out", (j.dir / "J.pdf").string()}, 20);
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_NE(r.err.find("the PDF could not be written whole: " + (j.dir / "J.pdf").string()), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(j.dir / "J.pdf"));
    EXPECT_NE(r.err.find("kalvo: Print: Printing error occurred.\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Cann't"), std::string::npos) << r.err;
    EXPECT_TRUE(r.err.find("kalvo: Print: Cannot start a new page\n") != std::string::npos ||
                r.err.find("kalvo: Print: Cannot finish the current page\n") != std::string::npos)
        << r.err;
    for (const auto& f : fs::directory_iterator(j.dir))
        EXPECT_NE(f.path().extension(), ".pdf") << f.path();
}

}  // namespace lost_results_test
}  // namespace
}  // namespace kalvo
