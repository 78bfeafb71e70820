// The C functions of the host utilities: the path set-up without a run, then the drawing
// utilities in the work folder it set up, with their result codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kalvo.h"
#include "support/fakes/fake_host.h"
#include "support/files.h"

namespace kalvo {
namespace {
namespace host_utilities_test {

namespace fs = std::filesystem;

// M (0, 0), D (1, 1): two records, no texts; a drawing of 104 + 2 x 25 = 154 bytes.
void writeLines(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "M       0       0 0\r\nD   10000   10000 0\r\nT       0       0 0\r\n";
}

TEST(HostUtilities, PathSetUpThenDrawingFiles) {
    test::TempDir dir, other;
    test::FakeHost host;
    const kalvo_host table = host.table();
    kalvo_set_host(&table);
    writeLines(dir.path() / "LINES.VMD");
    const std::string job = dir.str() + "J1.VMT";
    ASSERT_EQ(kalvo_set_paths("/opt/kalvo/", job.c_str(), "J1"), KALVO_UTIL_DONE);

    EXPECT_EQ(kalvo_convert_drawing("LINES"), KALVO_UTIL_DONE);
    EXPECT_EQ(fs::file_size(dir.path() / "LINES.VFD"), 154u);
    EXPECT_EQ(kalvo_append_drawing("LINES.VMD", "BOOK.VFD", "Plan"), KALVO_UTIL_DONE);
    EXPECT_EQ(kalvo_append_drawing("LINES.VFD", "BOOK.VFD", nullptr), KALVO_UTIL_DONE);
    EXPECT_EQ(fs::file_size(dir.path() / "BOOK.VFD"), 308u);
    // The command file (three lines of 19 characters and CR LF, 63 bytes) wrapped:
    // 104 + 25 + 63 = 192 more.
    EXPECT_EQ(kalvo_wrap_file_as_drawing("LINES.VMD", "BOOK.VFD", "raw"), KALVO_UTIL_DONE);
    EXPECT_EQ(fs::file_size(dir.path() / "BOOK.VFD"), 308u + 192u);
    EXPECT_TRUE(host.logs.empty());

    // (0, 0) to (1, 1): EY 1000 gives a frame of height 0: refused, with a status-log line.
    EXPECT_EQ(kalvo_drawing_to_metafile("LINES.VMD", "LINES.WMF", 100, 100), KALVO_UTIL_REFUSED);
    EXPECT_FALSE(fs::exists(dir.path() / "LINES.WMF"));
    EXPECT_EQ(host.logs.size(), 1u);
    host.logs.clear();

    EXPECT_EQ(kalvo_convert_drawing("MISSING"), KALVO_UTIL_NOTHING);
    EXPECT_EQ(kalvo_wrap_file_as_drawing("MISSING", "W.VFD", ""), KALVO_UTIL_NOTHING);
    EXPECT_EQ(kalvo_convert_drawing("../LINES"), KALVO_UTIL_REFUSED);
    EXPECT_EQ(kalvo_convert_drawing(nullptr), KALVO_UTIL_REFUSED);
    EXPECT_EQ(kalvo_append_drawing("LINES.VMD", nullptr, "t"), KALVO_UTIL_REFUSED);
    EXPECT_EQ(host.logs.size(), 3u);

    // A run identifier the entry points refuse sets nothing: the folders stay.
    const std::string elsewhere = other.str() + "J2.VMT";
    EXPECT_EQ(kalvo_set_paths("/opt/kalvo/", elsewhere.c_str(), "a/b"), KALVO_UTIL_REFUSED);
    EXPECT_EQ(kalvo_set_paths("/opt/kalvo/", std::string(300, 'x').c_str(), "J2"),
              KALVO_UTIL_REFUSED);
    fs::remove(dir.path() / "LINES.VFD");
    EXPECT_EQ(kalvo_convert_drawing("LINES.VMD"), KALVO_UTIL_DONE);
    EXPECT_TRUE(fs::exists(dir.path() / "LINES.VFD"));
    EXPECT_TRUE(fs::is_empty(other.path()));
    kalvo_set_host(nullptr);
}

// The clean-up, deletion, program start and answers through the C functions, in the folders
// of a path set-up: the temporary folder is the system's (TMPDIR) as a run sees it.
TEST(HostUtilities, CleanUpAndProgramsInTheFoldersOfThePathSetUp) {
    test::TempDir temp, job, install, elsewhere;
    const test::EnvScope systemTemp("TMPDIR", temp.path().c_str());
    test::FakeHost host;
    const kalvo_host table = host.table();
    kalvo_set_host(&table);
    for (const char* n : {"R101.TMP", "R1.VMB", "R1A53.TMP", "AB1.TMP"})
        test::writeFile(temp.path() / n, "x");
    for (const char* n : {"R1.XML", "R1A.XML", "AB2.TMP"}) test::writeFile(job.path() / n, "x");
    test::writeFile(elsewhere.path() / "AB3.TMP", "x");
    const std::string jobPath = job.str() + "R1.VMT";
    ASSERT_EQ(kalvo_set_paths(install.str().c_str(), jobPath.c_str(), "R1"), KALVO_UTIL_DONE);

    EXPECT_EQ(kalvo_clear_temp_files(), 3);  // R101.TMP, R1.VMB and R1.XML
    EXPECT_EQ(host.count("output_done"), 1);
    EXPECT_TRUE(fs::exists(temp.path() / "R1A53.TMP"));
    EXPECT_TRUE(fs::exists(job.path() / "R1A.XML"));

    // Deletion by pattern only in the two folders of the set-up.
    EXPECT_EQ(kalvo_delete_matching_files(elsewhere.str().c_str(), "AB*.TMP"), -1);
    EXPECT_TRUE(fs::exists(elsewhere.path() / "AB3.TMP"));
    EXPECT_EQ(kalvo_delete_matching_files(nullptr, "AB*.TMP"), 1);
    EXPECT_EQ(kalvo_delete_matching_files(job.path().c_str(), "AB*.TMP"), 1);
    EXPECT_EQ(kalvo_delete_matching_files(temp.str().c_str(), "../AB"), -1);
    EXPECT_EQ(host.logs.size(), 2u);

    const fs::path script = install.path() / "five";
    test::writeFile(script, "#!/bin/sh\nexit 5\n");
    fs::permissions(script, fs::perms::owner_all);
    EXPECT_EQ(kalvo_start_program(0, "five", " ", nullptr, nullptr, nullptr), 5);
    EXPECT_EQ(kalvo_start_program(0, "../five", " ", nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(kalvo_run_command("exit 0"), 33);

    char stamp[7] = {};
    kalvo_make_time_stamp(stamp);
    EXPECT_EQ(std::string(stamp).size(), 6u);
    int present = 0;
    kalvo_sibling_product_present(&present);
    EXPECT_EQ(present, 1);
    char buffer[4] = "abc";
    EXPECT_EQ(kalvo_read_host_setting("Any", "Value", buffer), 0);
    EXPECT_STREQ(buffer, "abc");
    kalvo_set_host(nullptr);
}

}  // namespace host_utilities_test
}  // namespace
}  // namespace kalvo
