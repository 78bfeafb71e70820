// Page pictures and drawing files: drawing command files and binary drawing files read into
// drawings, the picture table, Windows and placeable metafiles, and placeable metafile files
// written byte for byte. Expected values are worked by hand from the file layouts.

#include "report/pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine.h"
#include "report/drawingfiles.h"
#include "support/fakes/recording_device.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace pictures_test {

// A command line: the letter, x and y in "F84" fields (4 implied decimals), the unused
// integer field.
std::string cmd(char letter, double x, double y) {
    char line[32];
    std::snprintf(line, sizeof line, "%c%8lld%8lld 0", letter, static_cast<long long>(x * 1e4),
                  static_cast<long long>(y * 1e4));
    return line;
}
// A further line of "F84F73F73" (a radius and two angles).
std::string arcLine(double r, double start, double sweep) {
    char line[32];
    std::snprintf(line, sizeof line, "%8lld%7lld%7lld", static_cast<long long>(r * 1e4),
                  static_cast<long long>(start * 1e3), static_cast<long long>(sweep * 1e3));
    return line;
}
// The further line of "S": height (F54), angle (F63), text length (I02).
std::string textLine(double height, int n) {
    char line[32];
    std::snprintf(line, sizeof line, "%5lld%6d%2d", static_cast<long long>(height * 1e4), 0, n);
    return line;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
}

// One drawing of a binary drawing file: header, records and data block.
std::vector<char> vfdDrawing(std::int32_t count, std::int32_t dataSize, float ex = 0.f,
                             float ey = 0.f) {
    DrawingFileHeader h;
    std::memcpy(h.tag.data(), "VFD2.0", 6);
    h.recordCount = count;
    h.dataSize = dataSize;
    h.extentX = ex;
    h.extentY = ey;
    std::vector<char> bytes(sizeof h + 25u * static_cast<std::size_t>(count) +
                            static_cast<std::size_t>(dataSize));
    std::memcpy(bytes.data(), &h, sizeof h);
    for (std::int32_t i = 0; i < count; ++i) {
        DrawingRecord r;
        r.letter = 'M';
        r.f = {static_cast<float>(i), 2.f, 0.f, 0.f, 0.f, -1.5f};
        const DrawingFileRecord raw = encodeDrawingRecord(r);
        std::memcpy(bytes.data() + sizeof h + 25u * static_cast<std::size_t>(i), raw.bytes.data(), 25);
    }
    return bytes;
}
void writeBytes(const std::string& path, const std::vector<std::vector<char>>& parts) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& p : parts) out.write(p.data(), static_cast<std::streamsize>(p.size()));
}

class Drawings : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    std::string file(const std::string& name) const { return tree_.job + name; }
    DrawingDescriptor load(const std::vector<std::string>& lines, int expectOk = 1) {
        writeLines(file("D.VMD"), lines);
        DrawingDescriptor d;
        EXPECT_EQ(LoadDrawing(e(), d, file("D.VMD"), 1), expectOk);
        return d;
    }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// ---- Drawing command files ----

TEST_F(Drawings, ScaleMovesAndExtent) {
    struct Row {
        double scale, originX;
        float mx, my, dx, dy;
        std::int32_t ex, ey;
        const char* why;
    } rows[] = {
        {1000, 0, 1, 1, 5, 3, 5000, 3000, "scale 1: the points as written"},
        {2000, 0, 2, 2, 10, 6, 10000, 6000, "F x 2000: scale 2"},
        {1000, 10, 11, 1, 15, 3, 15000, 3000, "O x 10 first: both points right by 10"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        std::vector<std::string> lines = {"VER 2", cmd('F', r.scale, 0)};
        if (r.originX != 0) lines.push_back(cmd('O', r.originX, 0));
        lines.insert(lines.end(), {cmd('M', 1, 1), cmd('D', 5, 3), cmd('T', 0, 0), cmd('M', 99, 99)});
        const DrawingDescriptor d = load(lines);
        ASSERT_EQ(d.count, 2);
        EXPECT_EQ(d.records[0].letter, 'M');
        EXPECT_FLOAT_EQ(d.records[0].f[0], r.mx);
        EXPECT_FLOAT_EQ(d.records[0].f[1], r.my);
        EXPECT_EQ(d.records[1].letter, 'D');
        EXPECT_FLOAT_EQ(d.records[1].f[0], r.dx);
        EXPECT_FLOAT_EQ(d.records[1].f[1], r.dy);
        EXPECT_EQ(d.extentX, r.ex);
        EXPECT_EQ(d.extentY, r.ey);
    }
}

TEST_F(Drawings, ArcCentreAndExtent) {
    // Start point (10, 0), radius 5, start 0, sweep 90: centre (10, 0) - 5 (cos 0, sin 0) =
    // (5, 0); the arc reaches x = 10 at 0 degrees and y = 5 at 90. Radius -5: the point is the
    // centre, (10, 0); then the arc reaches x 15 and y 5.
    struct Row {
        double r;
        float cx, cy;
        std::int32_t ex, ey;
    } rows[] = {{5, 5, 0, 10000, 5000}, {-5, 10, 0, 15000, 5000}};
    for (const Row& c : rows) {
        SCOPED_TRACE(c.r);
        const DrawingDescriptor d =
            load({cmd('C', 10, 0), arcLine(c.r, 0, 90), cmd('T', 0, 0)});
        ASSERT_EQ(d.count, 1);
        EXPECT_NEAR(d.records[0].f[0], c.cx, 1e-5f);
        EXPECT_NEAR(d.records[0].f[1], c.cy, 1e-5f);
        EXPECT_FLOAT_EQ(d.records[0].f[2], 5.f);
        EXPECT_EQ(d.extentX, c.ex);
        EXPECT_EQ(d.extentY, c.ey);
    }
}

TEST_F(Drawings, HugeSweepEndsAndAnAngleBeyondAnIntDoesNotLoad) {
    // A sweep of 1e5 degrees (a full circle at most is walked): the extent of the circle.
    const DrawingDescriptor d = load({cmd('C', 10, 0), arcLine(5, 0, 99999), cmd('T', 0, 0)});
    EXPECT_EQ(d.extentX, 10000);
    EXPECT_EQ(d.extentY, 5000);
    DrawingRecord r;
    r.letter = 'C';
    r.f = {0.f, 0.f, 1.f, 0.f, 1e9f, 0.f};
    EXPECT_TRUE(ArcExtent(r).has_value()) << "1e9 fits an int; at most 360 steps";
    r.f[4] = 1e10f;
    EXPECT_FALSE(ArcExtent(r).has_value());
}

// A command file without its end record "T" whose last record wants a line after it (an
// arrow, an arc, an ellipse or a text) ends there: the file is read once, never started
// over. The records before it and the last one are loaded; the missing line reads as
// zeros. (0, 0) to (5, 3) with the last record at (2, 1): extent 5 by 3 in thousandths.
TEST_F(Drawings, AFileEndingInsideARecordEnds) {
    for (const char letter : {'A', 'C', 'E', 'S'}) {
        SCOPED_TRACE(std::string(1, letter));
        const DrawingDescriptor d = load({cmd('M', 0, 0), cmd('D', 5, 3), cmd(letter, 2, 1)});
        ASSERT_EQ(d.count, 3);
        EXPECT_EQ(d.records[2].letter, letter);
        EXPECT_EQ(d.extentX, 5000);
        EXPECT_EQ(d.extentY, 3000);
    }
}

TEST_F(Drawings, TextRecordsAndDataBlock) {
    // Height 0.25 x 1.45 x scale 1 = 0.3625; the text "ABCDEF" at offset 0, the second text
    // at offset 6; the data block 6 + 3 bytes and a NUL of room.
    const DrawingDescriptor d = load({cmd('S', 1, 2), textLine(0.25, 6), "ABCDEF",
                                      cmd('S', 1, 4), textLine(0.25, 3), "XYZ", cmd('T', 0, 0)});
    ASSERT_EQ(d.count, 2);
    EXPECT_FLOAT_EQ(d.records[0].f[2], 0.3625f);
    EXPECT_FLOAT_EQ(d.records[0].f[4], 6.f);
    EXPECT_FLOAT_EQ(d.records[0].f[5], 0.f);
    EXPECT_FLOAT_EQ(d.records[1].f[5], 6.f);
    ASSERT_EQ(d.data.size(), 10u);
    EXPECT_EQ(std::string(d.data.data(), 9), "ABCDEFXYZ");
    EXPECT_NEAR(d.extentY, 4362, 1) << "4 + 0.3625, in thousandths";
    EXPECT_EQ(SizeDrawingCommands(file("D.VMD")).dataSize, 9);
}

TEST_F(Drawings, TextLengthsAreHeldToTheFieldReader) {
    // A negative length reads 0; a length above 84 (two digits allow 99) is 84 in both passes.
    const std::string long99(99, 'Q');
    const DrawingDescriptor d = load({cmd('S', 1, 2), textLine(0.25, -5), "ABC", cmd('S', 1, 2),
                                      textLine(0.25, 99), long99, cmd('T', 0, 0)});
    ASSERT_EQ(d.count, 2);
    EXPECT_FLOAT_EQ(d.records[0].f[4], 0.f);
    EXPECT_FLOAT_EQ(d.records[1].f[4], 84.f);
    EXPECT_EQ(d.data.size(), 85u);
}

TEST_F(Drawings, FieldsWithoutDigitsReadZero) {
    const auto f = ParseFields("Mabcdefgh       7", "A01F84F84Z99I02");
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].text, "M");
    EXPECT_EQ(f[1].real, 0.f);
    EXPECT_FLOAT_EQ(f[2].real, 0.0007f);
    EXPECT_EQ(f[3].integer, 0) << "beyond the line: blanks";
}

// ---- Binary drawing files ----

TEST_F(Drawings, BinaryDrawingsAreFoundByNumber) {
    // Drawing 1: 2 records, no data; drawing 2: 3 records, 6 bytes. Drawing 2's header at
    // 104 + 25*2 + 0 = 154.
    writeBytes(file("C.VFD"), {vfdDrawing(2, 0, 1.f, 2.f), vfdDrawing(3, 6, 3.f, 4.f)});
    std::ifstream in(file("C.VFD"), std::ios::binary);
    const std::int64_t size = 154 + 104 + 75 + 6;
    EXPECT_EQ(SeekDrawing(in, 2, size), 154);
    EXPECT_EQ(SeekDrawing(in, 0, size), 0);
    EXPECT_EQ(SeekDrawing(in, 101, size), 0);
    EXPECT_FALSE(SeekDrawing(in, 3, size).has_value()) << "past the last drawing";
    DrawingDescriptor d;
    ASSERT_EQ(LoadDrawing(e(), d, file("C.VFD"), 2), 1);
    EXPECT_EQ(d.count, 3);
    EXPECT_EQ(d.records[2].letter, 'M');
    EXPECT_EQ(d.records[2].f[0], 2.f) << "the third record, little-endian reals";
    EXPECT_EQ(d.records[2].f[5], -1.5f);
    EXPECT_EQ(d.extentX, 3000);
    EXPECT_EQ(d.extentY, 4000);
    ASSERT_EQ(LoadDrawing(e(), d, file("C.VFD"), 101), 1);
    EXPECT_EQ(d.count, 2);
}

TEST_F(Drawings, EmptyHeaderKeepsTheNumbersInStep) {
    writeBytes(file("C.VFD"), {vfdDrawing(2, 0), std::vector<char>(104, 0), vfdDrawing(1, 0, 7.f)});
    DrawingDescriptor d;
    EXPECT_EQ(LoadDrawing(e(), d, file("C.VFD"), 2), 0);
    ASSERT_EQ(LoadDrawing(e(), d, file("C.VFD"), 3), 1);
    EXPECT_EQ(d.extentX, 7000);
}

TEST_F(Drawings, CountsBeyondTheFileAreNotTrusted) {
    // A header that claims a million records in a file of 104 bytes.
    auto h = vfdDrawing(0, 0);
    const std::int32_t many = 1000000;
    std::memcpy(h.data() + 88, &many, 4);
    writeBytes(file("C.VFD"), {h});
    DrawingDescriptor d;
    EXPECT_EQ(LoadDrawing(e(), d, file("C.VFD"), 1), 0);
    // A drawing number behind a huge skip is not found.
    writeBytes(file("C.VFD"), {h, vfdDrawing(1, 0)});
    EXPECT_EQ(LoadDrawing(e(), d, file("C.VFD"), 2), 0);
    // A missing binary file says so on the status log.
    EXPECT_EQ(LoadDrawing(e(), d, file("NONE.VFD"), 1), 0);
    EXPECT_EQ(tree_.host.logs.back(), "Can not open file");
}

TEST(DrawingFileRecord, TwentyFiveLittleEndianBytes) {
    // 'D', then f1 = 1.0 (0x3F800000), f2 = -2.0 (0xC0000000), f3 to f6 = 0.
    DrawingRecord r;
    r.letter = 'D';
    r.f = {1.f, -2.f, 0.f, 0.f, 0.f, 0.f};
    const DrawingFileRecord raw = encodeDrawingRecord(r);
    const std::uint8_t expected[25] = {'D', 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(std::memcmp(raw.bytes.data(), expected, 25), 0);
    EXPECT_EQ(decodeDrawingRecord(raw).f[1], -2.f);
}

// ---- Placeable metafiles ----

TEST(PlaceableMetafile, HeaderBytes) {
    // XOR of 0xCDD7, 0x9AC6, 0, 0, 0, 100, 200, 1000, 0, 0 = 0x5455.
    test::RunTree tree{test::RunTree::Install::Empty};
    const Metafile m{MetafileKind::Windows, {1, 2, 3, 4}};
    const std::string path = tree.job + "P.WMF";
    ASSERT_EQ(SavePlaceableMetafile(m, path, {0, 0, 100, 200}), 1);
    const std::string bytes = test::readFile(path);
    const unsigned char expected[] = {0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x64, 0x00, 0xC8, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x00,
                                      0x55, 0x54, 1,    2,    3,    4};
    ASSERT_EQ(bytes.size(), sizeof expected);
    EXPECT_EQ(std::memcmp(bytes.data(), expected, sizeof expected), 0);
    const auto h = placeableHeaderOf({0, 0, 100, 200});
    ASSERT_TRUE(h);
    EXPECT_EQ(PlaceableChecksum(*h), 0x5455);
    // The box holds right and bottom coordinates: (10, 20)-(110, 220) reads 10, 20, 110, 220.
    const auto g = placeableHeaderOf({10, 20, 110, 220});
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[6], 10);
    EXPECT_EQ((*g)[8], 20);
    EXPECT_EQ((*g)[10], 110);
    EXPECT_EQ((*g)[12], 220);
    EXPECT_EQ(SavePlaceableMetafile(m, path, {0, 0, 40000, 10}), 0) << "beyond 16 bits";
    ASSERT_EQ(SaveMetafile(m, path), 1);
    EXPECT_EQ(test::readFile(path), std::string("\x01\x02\x03\x04", 4));
}

// ---- Pictures ----

class Pictures : public Drawings {
  protected:
    void plan(const std::string& folder, double x) {
        writeLines(folder + "PLAN.VMD", {cmd('M', x, 1), cmd('T', 0, 0)});
    }
    // A Windows metafile of 9 words: its 18-byte header then a 0-byte record block.
    static std::vector<char> windowsMetafile() {
        std::vector<char> b(18, 0);
        b[0] = 1;
        b[2] = 9;
        b[6] = 9;  // size in words: 18 bytes
        return b;
    }
    PictureTable& table() { return e().report.pictures; }
};

TEST_F(Pictures, ReferenceFromTheJobFolderThenTheInstallFolder) {
    // First cell (3 - 1) 80 + (1 - 1) = 160; last cell (12 - 1) 80 + (40 - 1) = 919.
    plan(tree_.inst, 2);
    LoadPictures(e(), "<PLAN 1 3 40 12>");
    ASSERT_EQ(table().count, 1);
    EXPECT_EQ(table().entries[0].kind, 4);
    EXPECT_EQ(table().entries[0].firstCell, 160);
    EXPECT_EQ(table().entries[0].lastCell, 919);
    EXPECT_FLOAT_EQ(table().entries[0].drawing.records[0].f[0], 2.f) << "the installed one";
    plan(tree_.job, 7);
    ClearPictures(e());
    EXPECT_EQ(table().count, 0);
    LoadPictures(e(), "{PLAN 1 3 40 12}");
    ASSERT_EQ(table().count, 1);
    EXPECT_FLOAT_EQ(table().entries[0].drawing.records[0].f[0], 7.f) << "the job's own";
}

// Rows and columns at the ends of the 32-bit range are worked in 64 bits and then held to
// the 32-bit cells, never wrapped: row -2147483648 gives (-2147483648 - 1) 80 + (1 - 1),
// about -1.7e11, held at -2147483648; row 2147483647, column 2147483647 gives
// 2147483646 x 80 + 2147483646, held at 2147483647. A small offset (here 0) cannot bring
// either back into range.
TEST_F(Pictures, CellsAtTheEndsOfTheIntegerRangeAreHeldNotWrapped) {
    plan(tree_.job, 1);
    LoadPictures(e(), "<PLAN 1 -2147483648 2147483647 2147483647>");
    ASSERT_EQ(table().count, 1);
    EXPECT_EQ(table().entries[0].firstCell, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(table().entries[0].lastCell, std::numeric_limits<std::int32_t>::max());
    // Column -2147483648 of row 1: (1 - 1) 80 + (-2147483648 - 1) = -2147483649, held.
    ClearPictures(e());
    LoadPictures(e(), "<PLAN -2147483648 1 1 1>");
    ASSERT_EQ(table().count, 1);
    EXPECT_EQ(table().entries[0].firstCell, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(table().entries[0].lastCell, 0);
}

TEST_F(Pictures, NamesWithFoldersAreNotLoaded) {
    plan(tree_.job, 1);
    std::filesystem::create_directories(tree_.job + "sub");
    plan(tree_.job + "sub/", 1);
    LoadPictures(e(), "<../job/PLAN 1 1 2 2><sub/PLAN 1 1 2 2><sub\\PLAN 1 1 2 2>");
    EXPECT_EQ(table().count, 0);
}

TEST_F(Pictures, AtMostTenPictures) {
    plan(tree_.job, 1);
    std::string list;
    for (int i = 0; i < 12; ++i) list += "<PLAN 1 1 10 2>";
    LoadPictures(e(), list);
    EXPECT_EQ(table().count, 10);
    // A reference that does not load leaves no entry; the next still loads.
    LoadPictures(e(), "<NONE 1 1 2 2><PLAN 1 1 2 2>");
    EXPECT_EQ(table().count, 1);
}

TEST_F(Pictures, WindowsMetafilesPlainAndPlaceable) {
    writeBytes(tree_.inst + "PLAIN.WMF", {windowsMetafile()});
    const auto h = placeableHeaderOf({0, 0, 100, 200});
    writeBytes(tree_.inst + "PLACED.WMF",
               {std::vector<char>(h->begin(), h->end()), windowsMetafile()});
    LoadPictures(e(), "<PLAIN.WMF 1 1 2 2><PLACED.WMF 1 1 2 2>");
    ASSERT_EQ(table().count, 2);
    EXPECT_EQ(table().entries[0].kind, 3);
    EXPECT_EQ(table().entries[1].kind, 2);
    EXPECT_EQ(table().entries[1].metafile->bits.size(), 18u);

    test::RecordingDevice dc;
    DrawPicture(table().entries[1], dc, {10, 20, 110, 220}, e().report.drawingRenderer);
    const std::vector<std::string> expected = {
        "transparent",       "anisotropic",       "windowOrg 0,0",       "windowExt 100,200",
        "viewportOrg 10,20", "viewportExt 100,200", "play 18 10,20,110,220"};
    EXPECT_EQ(dc.calls, expected);
}

TEST_F(Pictures, MetafileSizeBeyondTheFileIsRefused) {
    const auto h = placeableHeaderOf({0, 0, 100, 200});
    auto meta = windowsMetafile();
    meta[6] = 0;
    meta[8] = 0x10;  // 0x100000 words: 2 MiB in a file of 40 bytes
    writeBytes(tree_.inst + "BAD.WMF", {std::vector<char>(h->begin(), h->end()), meta});
    writeBytes(tree_.inst + "CUT.WMF", {std::vector<char>(h->begin(), h->end())});
    LoadPictures(e(), "<BAD.WMF 1 1 2 2><CUT.WMF 1 1 2 2>");
    EXPECT_EQ(table().count, 0);
    const auto& logs = tree_.host.logs;
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Unable to read metafile bits"), logs.end());
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Unable to read metafile header"), logs.end());
}

TEST_F(Pictures, EnhancedMetafileIsCheckedByItsHeaderRecord) {
    std::vector<char> emf(88, 0);
    emf[0] = 1;                         // EMR_HEADER
    std::memcpy(emf.data() + 40, " EMF", 4);
    writeBytes(tree_.inst + "GOOD.EMF", {emf});
    writeBytes(tree_.inst + "BAD.EMF", {std::vector<char>(88, 0)});
    LoadPictures(e(), "<GOOD.EMF 1 1 2 2><BAD.EMF 1 1 2 2>");
    ASSERT_EQ(table().count, 1);
    EXPECT_EQ(table().entries[0].kind, 1);
    test::RecordingDevice dc;
    DrawPicture(table().entries[0], dc, {1, 2, 3, 4}, e().report.drawingRenderer);
    EXPECT_EQ(dc.calls.back(), "play 88 0,0,640,480") << "the client rectangle";
}

TEST_F(Pictures, DrawingsAreFittedAndTheirRectangleKept) {
    // Points (0, 0) and (4, 2): extents 4 x 2 (4000 x 2000). Into (0, 0, 400, 400): height
    // 400 / 2 = 200, bands of 100 above and below.
    writeLines(tree_.inst + "WIDE.VMD", {cmd('M', 0, 0), cmd('D', 4, 2), cmd('T', 0, 0)});
    LoadPictures(e(), "<WIDE 1 1 2 2>");
    ASSERT_EQ(table().count, 1);
    PictureEntry& entry = table().entries[0];
    test::RecordingDevice dc;
    DrawPicture(entry, dc, {0, 0, 400, 400}, e().report.drawingRenderer);
    EXPECT_EQ(entry.rect, (GfxRect{0, 100, 400, 300}));
    EXPECT_EQ(entry.viewWindow, (GfxRect{0, 0, 4000, 2000}));
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "lineTo 4000,0"), dc.calls.end());
    int index = -1;
    EXPECT_EQ(FindDrawingAt(e(), 200u | 150u << 16, index), 1) << "inside the drawn rectangle";
    EXPECT_EQ(FindDrawingAt(e(), 200u | 50u << 16, index), 0) << "in the band above";
    ClearPictures(e());
    EXPECT_FALSE(e().report.drawingRenderer.pensMade) << "the pens go with the drawings";
}

}  // namespace pictures_test
}  // namespace
}  // namespace kalvo
