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

}  // namespace
}  // namespace kalvo
