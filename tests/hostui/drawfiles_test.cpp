// Drawing file conversion: command files written as binary drawing files byte for byte,
// drawings appended with titles, files wrapped as drawings, and the names, titles, sizes and
// failures the utilities refuse or report. Expected bytes are worked by hand from the file
// layout: a 104-byte header (tag at 0, title at 8, count at 88, size at 92, extents at 96 and
// 100), 25-byte records, the data block; little-endian.

#include "hostui/drawfiles.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine.h"
#include "platform/graphics/graphics.h"
#include "report/drawingfiles.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace drawfiles_test {

namespace fs = std::filesystem;

// A drawing of three records and five text bytes: M (0, 0); D (2, 1); S at (0, 0) of
// height 1 (stored 1.45 x 1 x scale 1 = 1.45), angle 0, 5 characters "HELLO". Extents:
// x = 2 (the D point), y = 0 + 1.45 (the text's anchor plus its height) = 1.45.
const std::vector<std::string> kSketch = {
    "VER 2",
    "M       0       0 0",
    "D   20000   10000 0",
    "S       0       0 0",
    "10000     0 5",
    "HELLO",
    "T       0       0 0",
};
constexpr std::size_t kSketchBytes = 104 + 3 * 25 + 5;  // 184

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
}

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class DrawingUtilities : public ::testing::Test {
  protected:
    DrawingUtilities() { tree_.e->run.support.jobDir = tree_.job; }
    Engine& e() { return *tree_.e; }
    fs::path file(const std::string& name) const { return fs::path(tree_.job) / name; }
    const std::vector<std::string>& logs() const { return tree_.host.logs; }
    const std::vector<std::string>& texts() const { return tree_.host.texts; }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// The header of a converted drawing: tag "VFD2.0" and two zero bytes; an empty title of 80
// zero bytes; count 3; size 5; extents 2.0 (0x40000000) and 1.45 (0x3FB9999A).
void expectSketchHeader(const std::vector<std::uint8_t>& b, std::size_t at) {
    ASSERT_GE(b.size(), at + 104);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + at), 8),
              std::string("VFD2.0\0\0", 8));
    EXPECT_EQ(le32(b, at + 88), 3u);
    EXPECT_EQ(le32(b, at + 92), 5u);
    EXPECT_EQ(le32(b, at + 96), 0x40000000u);
    EXPECT_EQ(le32(b, at + 100), 0x3FB9999Au);
    EXPECT_EQ(b[at + 100], 0x9A);
    EXPECT_EQ(b[at + 103], 0x3F);
}

TEST_F(DrawingUtilities, ConvertWritesHeaderRecordsAndData) {
    writeLines(file("SKETCH.VMD"), kSketch);
    ASSERT_EQ(ConvertDrawingFile(e(), "SKETCH.VMD"), DrawingOutcome::Written);
    const auto b = bytesOf(file("SKETCH.VFD"));
    ASSERT_EQ(b.size(), kSketchBytes);
    expectSketchHeader(b, 0);
    for (std::size_t i = 8; i < 88; ++i) EXPECT_EQ(b[i], 0) << "title byte " << i;

    // The records as the loader reads them from the command file.
    DrawingDescriptor d;
    ASSERT_EQ(LoadDrawing(e(), d, file("SKETCH.VMD").string(), 1), 1);
    ASSERT_EQ(d.count, 3);
    for (std::size_t r = 0; r < 3; ++r) {
        const DrawingFileRecord raw = encodeDrawingRecord(d.records[r]);
        EXPECT_EQ(std::memcmp(b.data() + 104 + 25 * r, raw.bytes.data(), 25), 0) << "record " << r;
    }
    // By hand: the letters, the D point (2.0 = 0x40000000 at 1, 1.0 = 0x3F800000 at 5) and
    // the S height 1.45 at 9, its length 5.0 (0x40A00000) at 17 and offset 0.0 at 21.
    EXPECT_EQ(b[104], 'M');
    EXPECT_EQ(b[129], 'D');
    EXPECT_EQ(le32(b, 130), 0x40000000u);
    EXPECT_EQ(le32(b, 134), 0x3F800000u);
    EXPECT_EQ(b[154], 'S');
    EXPECT_EQ(le32(b, 163), 0x3FB9999Au);
    EXPECT_EQ(le32(b, 171), 0x40A00000u);
    EXPECT_EQ(le32(b, 175), 0u);
    EXPECT_EQ(std::string(b.begin() + 179, b.end()), "HELLO");

    // Converting again makes the file afresh.
    ASSERT_EQ(ConvertDrawingFile(e(), "SKETCH.VMD"), DrawingOutcome::Written);
    EXPECT_EQ(fs::file_size(file("SKETCH.VFD")), kSketchBytes);
    EXPECT_TRUE(logs().empty());
    EXPECT_TRUE(texts().empty());
}

TEST_F(DrawingUtilities, ConvertRecordsWithoutTextsHaveNoDataBlock) {
    // M and D only: 104 + 2 x 25 = 154 bytes, size 0.
    writeLines(file("LINES.VMD"), {"M       0       0 0", "D   10000   10000 0", "T       0       0 0"});
    ASSERT_EQ(ConvertDrawingFile(e(), "LINES.VMD"), DrawingOutcome::Written);
    const auto b = bytesOf(file("LINES.VFD"));
    ASSERT_EQ(b.size(), 154u);
    EXPECT_EQ(le32(b, 88), 2u);
    EXPECT_EQ(le32(b, 92), 0u);
}

TEST_F(DrawingUtilities, ConvertNamesAndExtensions) {
    writeLines(file("SKETCH.VMD"), kSketch);
    writeLines(file("SKETCH.TXT"), kSketch);
    writeLines(file("EMPTY.VMD"), {"T       0       0 0"});
    test::writeFile(file("BOOK.VFD"), "two drawings");
    struct Case {
        const char* name;
        DrawingOutcome outcome;
        const char* writes;  // the file written, or "" for none
        std::size_t logLines;
        const char* why;
    } cases[] = {
        {"SKETCH", DrawingOutcome::Written, "SKETCH.VFD", 0,
         "no extension: reads SKETCH.VMD, writes SKETCH.VFD"},
        {"SKETCH.TXT", DrawingOutcome::NothingToWrite, "", 0,
         "neither VMD nor VFD: no drawing, no message"},
        {"EMPTY.VMD", DrawingOutcome::NothingToWrite, "", 0, "no records: nothing written"},
        {"MISSING", DrawingOutcome::NothingToWrite, "", 0, "no MISSING.VMD: no records"},
        {"../SKETCH", DrawingOutcome::Refused, "", 1, "leaves the work folder"},
        {"sub/SKETCH.VMD", DrawingOutcome::Refused, "", 1, "a folder separator"},
        {"A\\SKETCH.VMD", DrawingOutcome::Refused, "", 1, "a backslash separator"},
        {"", DrawingOutcome::Refused, "", 1, "no name"},
        {"BOOK.VFD", DrawingOutcome::Refused, "", 1,
         "a binary drawing file onto itself: its later drawings would be lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(file("SKETCH.VFD"));
        tree_.host.logs.clear();
        EXPECT_EQ(ConvertDrawingFile(e(), c.name), c.outcome);
        EXPECT_EQ(fs::exists(file("SKETCH.VFD")), std::string(c.writes) == "SKETCH.VFD");
        EXPECT_FALSE(fs::exists(file("EMPTY.VFD")));
        EXPECT_FALSE(fs::exists(file("MISSING.VFD")));
        EXPECT_EQ(test::readFile(file("BOOK.VFD")), "two drawings");
        EXPECT_EQ(logs().size(), c.logLines);
        EXPECT_TRUE(texts().empty());
    }
}

TEST_F(DrawingUtilities, AFolderWithAPointSuppressesTheDefaultExtension) {
    // "<folder>/plans.d/SKETCH" already holds a ".": no ".VMD" is added, the loader finds
    // no known extension and nothing is written.
    const fs::path folder = file("plans.d");
    fs::create_directory(folder);
    writeLines(folder / "SKETCH.VMD", kSketch);
    e().run.support.jobDir = folder.string() + "/";
    EXPECT_EQ(ConvertDrawingFile(e(), "SKETCH"), DrawingOutcome::NothingToWrite);
    EXPECT_EQ(ConvertDrawingFile(e(), "SKETCH.VMD"), DrawingOutcome::Written);
    EXPECT_EQ(fs::file_size(folder / "SKETCH.VFD"), kSketchBytes);
}

TEST_F(DrawingUtilities, AppendTwiceLeavesTwoDrawings) {
    writeLines(file("SKETCH.VMD"), kSketch);
    ASSERT_EQ(AppendDrawing(e(), "SKETCH.VMD", "BOOK.VFD", "Plan"), DrawingOutcome::Written);
    ASSERT_EQ(AppendDrawing(e(), "SKETCH.VMD", "BOOK.VFD", "Elevation"), DrawingOutcome::Written);
    const auto b = bytesOf(file("BOOK.VFD"));
    ASSERT_EQ(b.size(), 2 * kSketchBytes);  // 368
    expectSketchHeader(b, 0);
    expectSketchHeader(b, 184);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 8), 5), std::string("Plan\0", 5));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 192), 10),
              std::string("Elevation\0", 10));
    for (std::size_t i = 192 + 10; i < 184 + 88; ++i) EXPECT_EQ(b[i], 0) << "title byte " << i;

    // Drawing 2 is found at byte 184; drawings 0 and 101 are drawing 1.
    const std::string book = file("BOOK.VFD").string();
    std::ifstream in(book, std::ios::binary);
    EXPECT_EQ(SeekDrawing(in, 2, 368), std::optional<std::int64_t>(184));
    EXPECT_EQ(SeekDrawing(in, 0, 368), std::optional<std::int64_t>(0));
    EXPECT_EQ(SeekDrawing(in, 101, 368), std::optional<std::int64_t>(0));
    const auto size2 = SizeDrawingFile(e(), book, 2);
    ASSERT_TRUE(size2.has_value());
    EXPECT_EQ(size2->count, 3);
    EXPECT_EQ(size2->dataSize, 5);

    // Drawing 1 of the binary file appended again: the same 184 bytes under its own title.
    ASSERT_EQ(AppendDrawing(e(), "BOOK.VFD", "COPY.VFD", "Plan"), DrawingOutcome::Written);
    const auto copy = bytesOf(file("COPY.VFD"));
    EXPECT_EQ(copy, std::vector<std::uint8_t>(b.begin(), b.begin() + 184));
    EXPECT_TRUE(logs().empty());
}

TEST_F(DrawingUtilities, AppendRefusesASourceWithoutExtensionAndForeignNames) {
    writeLines(file("SKETCH"), kSketch);
    struct Case {
        std::string source, target;
        const char* says;
    } cases[] = {
        {"SKETCH", "BOOK.VFD", "has no extension"},
        {"SKETCH.VMD", "../BOOK.VFD", "refused"},
        {"../job/SKETCH", "BOOK.VFD", "refused"},
        {"SKETCH.VMD", tree_.root.str() + "BOOK.VFD", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + " -> " + c.target);
        tree_.host.logs.clear();
        EXPECT_EQ(AppendDrawing(e(), c.source, c.target, "t"), DrawingOutcome::Refused);
        ASSERT_EQ(logs().size(), 1u);
        EXPECT_NE(logs()[0].find(c.says), std::string::npos) << logs()[0];
        EXPECT_TRUE(texts().empty());
    }
    EXPECT_FALSE(fs::exists(file("BOOK.VFD")));
    EXPECT_FALSE(fs::exists(fs::path(tree_.root.str()) / "BOOK.VFD"));
}

TEST_F(DrawingUtilities, TitlesAreCutTo79Characters) {
    writeLines(file("SKETCH.VMD"), kSketch);
    std::string title85;
    for (int i = 0; i < 85; ++i) title85 += static_cast<char>('A' + i % 26);
    struct Case {
        std::size_t length;
        std::size_t kept, logLines;
    } cases[] = {{79, 79, 0}, {80, 79, 1}, {85, 79, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        fs::remove(file("T.VFD"));
        tree_.host.logs.clear();
        const std::string title = title85.substr(0, c.length);
        ASSERT_EQ(AppendDrawing(e(), "SKETCH.VMD", "T.VFD", title), DrawingOutcome::Written);
        const auto b = bytesOf(file("T.VFD"));
        ASSERT_EQ(b.size(), kSketchBytes);
        // Bytes 8 to 8 + kept - 1 the title's first characters, then zeros up to byte 87.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 8), c.kept),
                  title85.substr(0, c.kept));
        for (std::size_t i = 8 + c.kept; i < 88; ++i) EXPECT_EQ(b[i], 0) << "title byte " << i;
        EXPECT_EQ(logs().size(), c.logLines);
    }
}

TEST_F(DrawingUtilities, WrapEmptyAndSmallFiles) {
    test::writeFile(file("EMPTY.BIN"), "");
    ASSERT_EQ(WrapFileAsDrawing(e(), "EMPTY.BIN", "W.VFD", "Empty"), DrawingOutcome::Written);
    auto b = bytesOf(file("W.VFD"));
    // 104 + 25 = 129: count 1, size 0, extents 1.0 (00 00 80 3F), "M" and 24 zero bytes.
    ASSERT_EQ(b.size(), 129u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()), 8), std::string("VFD2.0\0\0", 8));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 8), 6), std::string("Empty\0", 6));
    EXPECT_EQ(le32(b, 88), 1u);
    EXPECT_EQ(le32(b, 92), 0u);
    const std::uint8_t one[4] = {0x00, 0x00, 0x80, 0x3F};
    EXPECT_EQ(std::memcmp(b.data() + 96, one, 4), 0);
    EXPECT_EQ(std::memcmp(b.data() + 100, one, 4), 0);
    EXPECT_EQ(b[104], 'M');
    for (std::size_t i = 105; i < 129; ++i) EXPECT_EQ(b[i], 0) << "record byte " << i;

    // A 1000-byte file appended: 129 + 1129 bytes, the last 1000 its copy.
    std::string thousand;
    for (int i = 0; i < 1000; ++i) thousand += static_cast<char>(i % 251);
    test::writeFile(file("DATA.BIN"), thousand);
    fs::remove(file("W.VFD"));
    ASSERT_EQ(WrapFileAsDrawing(e(), "DATA.BIN", "W.VFD", ""), DrawingOutcome::Written);
    b = bytesOf(file("W.VFD"));
    ASSERT_EQ(b.size(), 1129u);
    EXPECT_EQ(le32(b, 92), 1000u);
    EXPECT_EQ(std::string(b.begin() + 129, b.end()), thousand);
    EXPECT_TRUE(logs().empty());
    EXPECT_TRUE(texts().empty());
}

TEST_F(DrawingUtilities, WrapOfNoFileIsSilent) {
    fs::create_directory(file("FOLDER"));
    for (const char* source : {"MISSING.BIN", "FOLDER"}) {
        SCOPED_TRACE(source);
        EXPECT_EQ(WrapFileAsDrawing(e(), source, "W.VFD", "x"), DrawingOutcome::NothingToWrite);
        EXPECT_FALSE(fs::exists(file("W.VFD")));
    }
    EXPECT_TRUE(logs().empty());
    EXPECT_TRUE(texts().empty());
}

TEST_F(DrawingUtilities, WrapRefusesASourceBeyondTheSizeField) {
    // 2^31 bytes (a sparse file): one more than a signed 32-bit size holds.
    const fs::path big = file("BIG.BIN");
    { std::ofstream(big, std::ios::binary); }
    fs::resize_file(big, std::uintmax_t{1} << 31);
    EXPECT_EQ(WrapFileAsDrawing(e(), "BIG.BIN", "W.VFD", "x"), DrawingOutcome::Refused);
    EXPECT_FALSE(fs::exists(file("W.VFD")));
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_NE(logs()[0].find("2147483648 bytes"), std::string::npos) << logs()[0];
    EXPECT_TRUE(texts().empty());
}

TEST_F(DrawingUtilities, NoWorkFolderSetUp) {
    writeLines(file("SKETCH.VMD"), kSketch);
    e().run.support = RunPaths{};
    EXPECT_EQ(ConvertDrawingFile(e(), "SKETCH.VMD"), DrawingOutcome::Refused);
    EXPECT_EQ(AppendDrawing(e(), "SKETCH.VMD", "B.VFD", ""), DrawingOutcome::Refused);
    EXPECT_EQ(WrapFileAsDrawing(e(), "SKETCH.VMD", "B.VFD", ""), DrawingOutcome::Refused);
    EXPECT_EQ(logs().size(), 3u);
    EXPECT_FALSE(fs::exists(file("SKETCH.VFD")));
    EXPECT_FALSE(fs::exists(file("B.VFD")));
}

// Targets that are no regular file of the folder: a folder, and a link (here to a full
// device, which would refuse the header) that would lead the drawing out of the folder.
// Neither is opened: the append and the wrap are refused with a status-log line naming the
// target and why, nothing on the host's text line, and the link stays a link.
TEST_F(DrawingUtilities, TargetsThatAreNoRegularFileAreRefused) {
    writeLines(file("SKETCH.VMD"), kSketch);
    fs::create_directory(file("DIR.VFD"));
    fs::create_symlink("/dev/full", file("FULL.VFD"));
    struct Case {
        const char* target;
        const char* why;
    } cases[] = {{"DIR.VFD", "is not a regular file"}, {"FULL.VFD", "is a symbolic link"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string line = std::string("Drawing output \"") + c.target + "\" " + c.why + "; nothing written";
        for (const bool wrap : {false, true}) {
            tree_.host.logs.clear();
            tree_.host.texts.clear();
            EXPECT_EQ(wrap ? WrapFileAsDrawing(e(), "SKETCH.VMD", c.target, "t")
                           : AppendDrawing(e(), "SKETCH.VMD", c.target, "t"),
                      DrawingOutcome::Refused);
            EXPECT_TRUE(texts().empty());
            ASSERT_EQ(logs().size(), 1u);
            EXPECT_EQ(logs()[0], line);
        }
    }
    EXPECT_TRUE(fs::is_symlink(file("FULL.VFD")));
}

// A file size limit of 150 bytes: the 104-byte header goes out, the records stop after 46 of
// their 75 bytes. The 150 bytes stay at the end of the target and the status log says so.
// Run in a child process, which alone takes the limit (its soft limit, lifted again after).
TEST_F(DrawingUtilities, AWriteCutShortLeavesTheUnfinishedDrawing) {
    writeLines(file("SKETCH.VMD"), kSketch);
    const auto cutShort = [&](auto utility) {
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t before = limit.rlim_cur;
        limit.rlim_cur = 150;
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const DrawingOutcome outcome = utility();
        // The death test's own record of this output is a file too.
        limit.rlim_cur = before;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        for (const auto& line : logs()) std::fprintf(stderr, "log: %s\n", line.c_str());
        for (const auto& line : texts()) std::fprintf(stderr, "text: %s\n", line.c_str());
        std::fflush(stderr);
        ::_exit(static_cast<int>(outcome));
    };
    EXPECT_EXIT(cutShort([&] { return AppendDrawing(e(), "SKETCH.VMD", "CUT.VFD", "t"); }),
                ::testing::ExitedWithCode(3),
                "log: V-MOR: Can not write to file .*CUT\\.VFD; 150 bytes of an unfinished "
                "drawing are left at the end of .*CUT\\.VFD\ntext: Can not write to file\n");
    EXPECT_EQ(fs::file_size(file("CUT.VFD")), 150u);
    EXPECT_EXIT(cutShort([&] { return WrapFileAsDrawing(e(), "SKETCH.VMD", "WCUT.VFD", "t"); }),
                ::testing::ExitedWithCode(3), "log: Drawing not written; 150 bytes");
    EXPECT_EQ(fs::file_size(file("WCUT.VFD")), 150u);
}

TEST(DrawingHeader, BytesOfTheHeader) {
    // Count -1 as 0xFFFFFFFF, size 258 as 02 01 00 00, extent 0.5 = 0x3F000000; a title with
    // a NUL ends at it.
    const auto h = encodeDrawingHeader(std::string_view("AB\0CD", 5), -1, 258, 0.5f, -2.f);
    EXPECT_EQ(h[8], 'A');
    EXPECT_EQ(h[9], 'B');
    EXPECT_EQ(h[10], 0);
    EXPECT_EQ(h[12], 0);
    const std::uint8_t tail[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(std::memcmp(h.data() + 88, tail, 16), 0);
}

}  // namespace drawfiles_test
}  // namespace
}  // namespace kalvo
