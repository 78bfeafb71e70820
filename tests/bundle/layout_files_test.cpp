// The tube layout work files of units 73 and 74: their sizes, framing and the items at the
// offsets of their records, and the read-back.

#include "bundle/layout_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "bundle/state.h"
#include "bundle/steps.h"
#include "bundle/tublay.h"
#include "engine.h"
#include "layout_bundle.h"
#include "run/tubelayout_state.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace layout_files_test {

namespace fs = std::filesystem;

// The copy through memcpy lets T sit at an offset that is not a multiple of its size. A value that
// would run past the end comes back as zero, so a check against 0 means something only once the
// file size has been asserted.
template <typename T>
T at(const std::string& bytes, std::size_t offset) {
    T v{};
    if (offset + sizeof v <= bytes.size()) std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

struct Tree : test::RunTree {
    Tree() { setPaths("RUN001"); }
    std::string file(std::int64_t unit) const { return test::readFile(tempFile(unit)); }
};

// The reference bundle: 38 tubes in 7 rows of 4, 6, 6, 6, 6, 6, 4; 4 tie rods.
TEST(LayoutFiles, TheLayoutOfARun) {
    Tree t;
    TubLayArgs a = test::layoutBundleArgs();
    V_TUBLAY(*t.e, a);
    LAYSAV(*t.e);

    const std::string f73 = t.file(73);
    // 4 + 7272 + 4 = 7280: a 4-byte count stands before and after the data. Data offsets below are
    // therefore written as 4 + n, and the closing count lies at 4 + 7272 = 7276.
    ASSERT_EQ(f73.size(), 7280u) << "7272 bytes framed by their count";
    EXPECT_EQ(at<std::int32_t>(f73, 0), 7272);
    EXPECT_EQ(at<std::int32_t>(f73, 7276), 7272);
    EXPECT_EQ(at<std::int64_t>(f73, 4 + 7160), 7) << "RowNum";
    EXPECT_EQ(at<std::int64_t>(f73, 4 + 7168), 38) << "TubeNumBest";
    EXPECT_EQ(at<float>(f73, 4 + 7204), 7.f) << "WinTubeNum(1)";
    EXPECT_EQ(at<float>(f73, 4 + 7244), 6.f) << "RowTubeMax";
    EXPECT_EQ(at<float>(f73, 4 + 7248), 8.f) << "ShellID";
    EXPECT_EQ(at<float>(f73, 4 + 7268), 0.75f) << "TubeOD";
    EXPECT_EQ(at<float>(f73, 4 + 7068), 0.f) << "reserved";

    const std::string f74 = t.file(74);
    // No counts frame this file, so its offsets are used as they stand.
    ASSERT_EQ(f74.size(), 180000u);
    EXPECT_EQ(at<std::int64_t>(f74, 163208), 7) << "TubeRowNum";
    const std::int64_t perRow[] = {4, 6, 6, 6, 6, 6, 4};
    // Row i + 1 lies at 163216 + 8 i, directly after the 8-byte row number at 163208; the seventh
    // is at 163264. The counts add up to the 38 tubes read from unit 73.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(at<std::int64_t>(f74, 163216 + 8 * i), perRow[i]) << "row " << i + 1;
    EXPECT_EQ(at<float>(f74, 166764), 4.f) << "TieRodNum";
    EXPECT_EQ(f74.substr(8, 160000), std::string(160000, ' ')) << "the blank tube map";
    EXPECT_EQ(f74.substr(167376), std::string(180000 - 167376, '\0')) << "the rest of record 1";
}

// No layout made: zeros, the blank map.
TEST(LayoutFiles, NoLayout) {
    Tree t;
    LAYSAV(*t.e);
    const std::string f73 = t.file(73);
    ASSERT_EQ(f73.size(), 7280u);
    // Starts at 4 and stops before the closing count, as the two counts are not zero even without
    // a layout.
    EXPECT_EQ(f73.substr(4, 7272), std::string(7272, '\0'));
    const std::string f74 = t.file(74);
    ASSERT_EQ(f74.size(), 180000u);
    // This range and the next two cover the whole file: 8 + 160000 + 19992 = 180000 bytes.
    EXPECT_EQ(f74.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(f74.substr(8, 160000), std::string(160000, ' '));
    EXPECT_EQ(f74.substr(160008), std::string(180000 - 160008, '\0'));
}

// Read back into cleared blocks, the files written again are the same bytes.
TEST(LayoutFiles, ReadBack) {
    Tree t;
    TubLayArgs a = test::layoutBundleArgs();
    V_TUBLAY(*t.e, a);
    // Set after the layout step, so that the files carry a map row and a strip angle that can be
    // recognised when read back.
    t.e->tubeLayout.tubeMap(3).assign("00 1");
    t.e->tubeLayout.sealStripAngle(2) = 45.f;
    LAYSAV(*t.e);
    const std::string f73 = t.file(73), f74 = t.file(74);

    // Both blocks are cleared because unit 73 also carries the window counts; values left in
    // memory would let the checks below pass without a read.
    t.e->tubeLayout = TubeLayout{};
    t.e->bundle.windows = WindowCounts{};
    EXPECT_EQ(LAYLOD(*t.e), 0);
    EXPECT_EQ(t.e->tubeLayout.rowNum, 7);
    EXPECT_EQ(t.e->tubeLayout.tubesPerRow(2), 6);
    EXPECT_EQ(t.e->tubeLayout.tubeMap(3).trimmed(), "00 1");
    EXPECT_EQ(t.e->tubeLayout.sealStripAngle(2), 45.f);
    EXPECT_EQ(t.e->bundle.windows.winTubeNum(1), 7.f);
    LAYSAV(*t.e);
    EXPECT_TRUE(t.file(73) == f73);
    EXPECT_TRUE(t.file(74) == f74);
}

// A missing or short file: 1, nothing changed.
TEST(LayoutFiles, ReadBackOfAMissingOrShortFile) {
    for (const std::int64_t unit : {std::int64_t{73}, std::int64_t{74}}) {
        for (const bool missing : {true, false}) {
            Tree t;
            // Both files are written whole first, so only the unit under test is bad.
            LAYSAV(*t.e);
            if (missing)
                fs::remove(t.tempFile(unit));
            else
                fs::resize_file(t.tempFile(unit), 1000);
            // Set after the save, so a value taken from the intact file would overwrite these
            // marks. With unit 74 bad, this shows that a good unit 73 alone changes neither field.
            t.e->tubeLayout.rowNum = 99;
            t.e->tubeLayout.rowCount = 98;
            EXPECT_EQ(LAYLOD(*t.e), 1) << unit << (missing ? " missing" : " short");
            EXPECT_EQ(t.e->tubeLayout.rowNum, 99);
            EXPECT_EQ(t.e->tubeLayout.rowCount, 98);
        }
    }
}

}  // namespace layout_files_test
}  // namespace
}  // namespace kalvo
