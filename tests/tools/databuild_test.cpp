// The installation data builder and the installation tree it builds.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine.h"
#include "platform/recfile/recfile.h"
#include "run/filelayer.h"
#include "support/run_binary.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace databuild_test {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";

// A command line the builder does not take shows every mode it has (exit 2).
TEST(Databuild, TheUsageTextNamesEveryMode) {
    // Running without arguments counts as a wrong command line, so the usage text is expected on
    // the error output, not the standard output.
    const auto r = test::runProgram(kBuilder, {});
    EXPECT_EQ(r.exitCode, 2);
    for (const char* mode :
         {"kalvo_databuild SOURCE OUTPUT", "kalvo_databuild pages SOURCE PAGEFILE INDEXFILE",
          "kalvo_databuild equations SOURCE OUTPUT", "kalvo_databuild bank SOURCE INDEX PROPERTY",
          "kalvo_databuild dump SOURCE MATERIAL", "kalvo_databuild keywords SOURCE OUTPUT.cpp",
          "kalvo_databuild geochart SOURCE OUTPUT.cpp",
          "kalvo_databuild ruvozcharts SOURCE OUTPUT.cpp"}) {
        SCOPED_TRACE(mode);
        EXPECT_NE(r.err.find(mode), std::string::npos) << r.err;
    }
}
const fs::path kTree = fs::path(KALVO_BUILD_DIR);

// Reads record `record` of a direct-access file through the engine's record files.
std::vector<std::byte> readRecord(const fs::path& file, std::int64_t recordLength,
                                  std::int64_t record) {
    // Each call has its own set of units, so number 64 cannot clash with another call.
    RecordFiles units;
    RecConnect connection;
    const std::string path = file.string();
    connection.path = path;
    connection.access = RecAccess::Direct;
    connection.status = RecOpenStatus::Old;
    connection.recordLength = recordLength;
    connection.readOnly = true;
    // A failed connect or read is recorded but does not end the test, because the function returns
    // a value.
    EXPECT_EQ(units.connect(64, connection), recstat::Ok) << path;
    // The buffer starts as zeros. If a read fills nothing, a comparison with 0 would still hold,
    // and the checks on the two status codes are what make the test fail.
    std::vector<std::byte> out(static_cast<std::size_t>(recordLength));
    EXPECT_EQ(units.readDirect(64, record, out), recstat::Ok) << path << " record " << record;
    units.release(64);
    return out;
}

// The line of the builder's error output that begins with "source:line: ", or "".
std::string messageAt(const std::string& err, const fs::path& src, int line) {
    const std::string where = src.string() + ":" + std::to_string(line) + ": ";
    // Only the first message for the line is found, so a second fault on the same line would not
    // be seen.
    const auto at = err.find(where);
    if (at == std::string::npos) return "";
    // If the message is not closed by a line end, find gives npos; the length is then far too
    // large and substr cuts it at the end of the text.
    return err.substr(at, err.find('\n', at) - at);
}

// Words count from 1, so word 3 starts at byte 8. The bytes are taken in the order of the machine
// running the test, which has to be little-endian to agree with the files.
float realAt(const std::vector<std::byte>& rec, long word) {
    float v = 0;
    std::memcpy(&v, rec.data() + 4 * (word - 1), 4);
    return v;
}

// ---- the builder ----

// A source with every type and position kind; the expected bytes are the little-endian
// IEEE 754 and two's-complement encodings, worked by hand.
constexpr const char* kMixedSource =
    "# two records of 64 bytes\n"
    "form direct\r\n"  // CR LF lines read alike
    "record-length 64\n"
    "records 2\n"
    "\n"
    "record 2\n"
    "b1  | i2 | 7        | - | record 2, byte 1 | test\n"
    "record 1\n"
    "w2  | r4 | 1        | - | one | test\n"
    "w3  | r4 | -0.0625  | in | minus 1/16 | test\n"
    "w4  | r4 | 0.1      | - | a value with no exact binary form | test\n"
    "h11 | i2 | -2       | - | negative halfword | test\n"
    "h12 | i2 | 32767    | - | largest 16-bit value | test\n"
    "w7  | i4 | 305      | - | word 7 | test\n"
    "w8  | i4 | -1       | - | all ones | test\n"
    "b33 | a4 | \"EN\"     | - | text padded with blanks | test\n"
    "w10 | r8 | 1.5      | - | 8-byte real over words 10 and 11 | test\n"
    "w12 | r4 | 1 2 3    | - | a run of three words | test\n";

// One run of bytes expected in the built file, compared byte by byte so that the check depends
// neither on the engine's number reading nor on the machine's byte order.
struct ByteCase {
    std::int64_t record;
    // Counted from 0 within the record, while positions in the source count from 1 in their own
    // unit: w2 is offset 4, h11 is offset 2 x 10 = 20 and b33 is offset 32.
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
    const char* why;
};

// The 8-byte real at w10 covers offsets 36 to 43, which is not a multiple of 8, so it shows that
// values are packed without alignment gaps. The run of three at w12 fills offsets 44 to 55, and
// the 8 bytes left up to 64 must be zeros. The zero byte after the 2-byte value in record 2 shows
// that the value does not spill over its own width.
const std::vector<ByteCase> kMixedBytes = {
    {1, 0, {0, 0, 0, 0}, "word 1 is set by no line"},
    {1, 4, {0x00, 0x00, 0x80, 0x3F}, "1.0f = 0x3F800000"},
    {1, 8, {0x00, 0x00, 0x80, 0xBD}, "-0.0625f = -2^-4 = 0xBD800000"},
    {1, 12, {0xCD, 0xCC, 0xCC, 0x3D}, "0.1f rounds to 0x3DCCCCCD"},
    {1, 20, {0xFE, 0xFF}, "-2 in 16 bits = 0xFFFE at halfword 11 (byte offset 20)"},
    {1, 22, {0xFF, 0x7F}, "32767 = 0x7FFF at halfword 12"},
    {1, 24, {0x31, 0x01, 0x00, 0x00}, "305 = 0x131"},
    {1, 28, {0xFF, 0xFF, 0xFF, 0xFF}, "-1 in 32 bits"},
    {1, 32, {'E', 'N', ' ', ' '}, "a4 text from byte 33, blank-padded"},
    {1, 36, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, "1.5 = 0x3FF8000000000000"},
    {1,
     44,
     {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40},
     "1, 2, 3 = 0x3F800000, 0x40000000, 0x40400000"},
    {1, 56, {0, 0, 0, 0, 0, 0, 0, 0}, "the rest of record 1 is 0"},
    {2, 0, {0x07, 0x00, 0x00}, "record 2 starts at byte 64 of the file"},
};

TEST(DataBuilder, WritesValuesThatReadBackThroughRecordFiles) {
    TempDir dir;
    test::writeFile(dir.path() / "mixed.txt", kMixedSource);
    const fs::path out = dir.path() / "MIXED.PDA";
    const auto r = test::runProgram(kBuilder, {(dir.path() / "mixed.txt").string(), out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Two records of 64 bytes and nothing else: no length marks stand between them. The source
    // gives record 2 first, so the place of a record in the file comes from its number and not
    // from the order of the lines.
    EXPECT_EQ(fs::file_size(out), 128u);

    const std::array<std::vector<std::byte>, 2> records = {readRecord(out, 64, 1),
                                                           readRecord(out, 64, 2)};
    for (const auto& c : kMixedBytes) {
        SCOPED_TRACE(c.why);
        const auto& rec = records[c.record - 1];
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ(std::to_integer<int>(rec[c.offset + i]), c.bytes[i]) << "byte " << i;
    }
    // These two go through realAt to check its word count against the same file. Word 13 is the
    // second value of the run that starts at word 12, hence 2.
    EXPECT_FLOAT_EQ(realAt(records[0], 3), -0.0625f);
    EXPECT_FLOAT_EQ(realAt(records[0], 13), 2.0f);
}

struct FaultCase {
    const char* source;
    int line;  // the line named in the message
    const char* message;
};

// Builds a faulty source and checks the exit code, the message on the named line and that
// no file was written.
void expectFault(const std::string& source, int line, const char* message) {
    TempDir dir;
    const fs::path src = dir.path() / "bad.txt";
    const fs::path out = dir.path() / "BAD.PDA";
    test::writeFile(src, source);
    const auto r = test::runProgram(kBuilder, {src.string(), out.string()});
    EXPECT_EQ(r.exitCode, 1);
    // messageAt gives an empty string when no message names this line, and the search then fails,
    // so the right message on the wrong line does not pass.
    EXPECT_NE(messageAt(r.err, src, line).find(message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out)) << "a faulty source must write nothing";
}

// Value lines after the header "form direct / record-length 16 / records 2 / record 1"
// (lines 1 to 4), so the first of them is line 5.
constexpr FaultCase kLineFaults[] = {
    {"w0 | r4 | 1 | - | m | r\n", 5, "bad position 'w0'"},
    {"x5 | r4 | 1 | - | m | r\n", 5, "bad position 'x5'"},
    {"w4 | r8 | 1 | - | m | r\n", 5, "runs past the end of the 16-byte record"},
    {"w5 | r4 | 1 | - | m | r\n", 5, "runs past the end"},
    {"w1 | r4 | 1 2 3 4 5 | - | m | r\n", 5, "runs past the end"},
    {"h1 | i2 | 1.5 | - | m | r\n", 5, "value 1.5 is not a whole number"},
    {"h1 | i2 | 40000 | - | m | r\n", 5, "value 40000 does not fit a 16-bit integer"},
    {"h1 | i2 | -32769 | - | m | r\n", 5, "does not fit a 16-bit integer"},
    {"w1 | i4 | 2147483648 | - | m | r\n", 5, "does not fit a 32-bit integer"},
    {"w1 | r4 | 3e39 | - | m | r\n", 5, "value 3e39 does not fit a 32-bit real"},
    {"w1 | r4 | abc | - | m | r\n", 5, "value abc is not a number"},
    {"w1 | r4 | 1.5x | - | m | r\n", 5, "is not a number"},
    {"w1 | r4 | inf | - | m | r\n", 5, "is not a finite number"},
    {"w1 | r4 | 1 | - | m | r\nw1 | r4 | 2 | - | m | r\n", 6, "w1 overlaps the value of line 5"},
    {"w2 | r8 | 1 | - | m | r\nw3 | i2 | 2 | - | m | r\n", 6, "w3 overlaps the value of line 5"},
    {"b1 | a4 | \"ABCDE\" | - | m | r\n", 5,
     "text of 5 characters does not fit its 4-character field"},
    {"b1 | a4 | ABC | - | m | r\n", 5, "between double quotes"},
    {"w1 | r5 | 1 | - | m | r\n", 5, "unknown type 'r5'"},
    {"w1 | r4 | 1 | - | m\n", 5, "a value line has 6 fields"},
    {"w1 | r4 | 1 |  | m | r\n", 5, "the unit field is empty"},
    {"w1 | r4 | 1 | - |  | r\n", 5, "the meaning field is empty"},
    {"w1 | r4 | 1 | - | m | \n", 5, "the read-by field is empty"},
    {"w1 | r4 |  | - | m | r\n", 5, "no value given"},
    {"record 3\n", 5, "'record' needs a record number from 1 to 2"},
    {"record 0\n", 5, "from 1 to 2"},
    {"records 5\n", 5, "'records' must come before the first record"},
    {"colour red\n", 5, "unknown directive 'colour'"},
};

TEST(DataBuilder, StopsOnAFaultyLineNamingFileAndLine) {
    for (const auto& c : kLineFaults) {
        SCOPED_TRACE(c.source);
        // The four header lines are put in front here, and the line numbers in kLineFaults depend
        // on there being exactly four.
        expectFault(std::string("form direct\nrecord-length 16\nrecords 2\nrecord 1\n") + c.source,
                    c.line, c.message);
    }
}

// A missing header setting is reported on the first 'record' line, where it is first needed, and a
// repeated one on its second appearance. The size limit applies to the whole file: one record of
// 40000000 bytes would stay below 67108864, but two make 80000000.
constexpr FaultCase kHeaderFaults[] = {
    {"record-length 8\nrecords 1\nrecord 1\n", 3, "names no 'form'"},
    {"form direct\nrecords 1\nrecord 1\n", 3, "gives no 'record-length'"},
    {"form direct\nrecord-length 8\nrecord 1\n", 3, "gives no 'records' count"},
    {"form sequential\nrecord-length 8\nrecords 1\n", 1, "unknown form 'sequential'"},
    {"form direct\nrecord-length 0\nrecords 1\n", 2, "'record-length' needs a whole number"},
    {"form direct\nrecord-length 8\nrecord-length 8\nrecords 1\n", 3, "given twice"},
    {"form direct\nrecord-length 8\nrecords 1\nw1 | r4 | 1 | - | m | r\n", 4,
     "a value line must follow a 'record' line"},
    {"form direct\nrecord-length 40000000\nrecords 2\nrecord 1\n", 4, "exceeds 67108864 bytes"},
};

TEST(DataBuilder, StopsOnAFaultyHeader) {
    for (const auto& c : kHeaderFaults) {
        SCOPED_TRACE(c.source);
        expectFault(c.source, c.line, c.message);
    }
}

TEST(DataBuilder, ReportsEveryFaultAndKeepsAnOlderFile) {
    TempDir dir;
    const fs::path src = dir.path() / "two.txt";
    const fs::path out = dir.path() / "TWO.PDA";
    // The output file exists before the run, so the test can tell a builder that leaves it alone
    // from one that empties or deletes it before finding the faults.
    test::writeFile(out, "older");
    test::writeFile(
        src,
        "form direct\nrecord-length 8\nrecords 1\nrecord 1\n"
        "w1 | i2 | 1e3 | - | m | r\nw2 | r4 | 1 | - | m | r\nw3 | r4 | 1 | - | m | r\n");
    const auto r = test::runProgram(kBuilder, {src.string(), out.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(messageAt(r.err, src, 5).find("value 1e3 is not a whole number"), std::string::npos)
        << r.err;
    EXPECT_NE(messageAt(r.err, src, 7).find("position w3 with 4 bytes runs past"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(messageAt(r.err, src, 6), "");
    EXPECT_EQ(test::readFile(out), "older");
    // The part file must not be left behind after a failed run either.
    EXPECT_FALSE(fs::exists(dir.path() / "TWO.PDA.part"));
}

// Exit code 2 covers a wrong command line, a source that cannot be read and an output that cannot
// be written; code 1 is kept for faults inside a source.
TEST(DataBuilder, UsageAndUnreadableSource) {
    TempDir dir;
    EXPECT_EQ(test::runProgram(kBuilder, {}).exitCode, 2);
    const auto r = test::runProgram(
        kBuilder, {(dir.path() / "missing.txt").string(), (dir.path() / "OUT.PDA").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("missing.txt: cannot be read"), std::string::npos) << r.err;
    const fs::path src = dir.path() / "ok.txt";
    // A header without any value lines is accepted, so the only thing wrong in the next run is the
    // folder "no", which does not exist.
    test::writeFile(src, "form direct\nrecord-length 4\nrecords 1\n");
    EXPECT_EQ(test::runProgram(kBuilder, {src.string(), (dir.path() / "no" / "OUT.PDA").string()})
                  .exitCode,
              2);
}

// ---- the installation tree of the build ----

TEST(InstallationTree, FilesHaveTheirNamesAndRecordLengths) {
    for (const char* folder : {"DAT/PDA", "DAT/LAN", "XEQ"})
        EXPECT_TRUE(fs::is_directory(kTree / folder)) << folder;
    struct FileSize {
        const char* name;
        std::uintmax_t bytes;
    };
    // One record each: the lengths the input phase and the language setting open them with.
    for (const auto& f : {FileSize{"N_STDLAB.PDA", 800}, FileSize{"N_STDMTL.PDA", 8000},
                          FileSize{"N_STDOPR.PDA", 4000}, FileSize{"G_ENGLIS.PDA", 80}}) {
        SCOPED_TRACE(f.name);
        const fs::path p = kTree / "DAT" / "PDA" / f.name;
        ASSERT_TRUE(fs::is_regular_file(p));
        EXPECT_EQ(fs::file_size(p), f.bytes);
    }
}

struct WordCase {
    const char* file;
    std::int64_t recordLength;
    long word;
    float value;
    const char* why;
};

// Values that other steps depend on, each at the word where its reader looks for it.
constexpr WordCase kWords[] = {
    {"N_STDLAB.PDA", 800, 1, 1.f, "label data in US customary units (sets the unit factors)"},
    {"N_STDLAB.PDA", 800, 2, 1.f, "base currency of the price data"},
    {"N_STDLAB.PDA", 800, 29, 144.f, "12 ft: shortest ASTM A53 single random length"},
    {"N_STDLAB.PDA", 800, 64, 2.f, "2:1 ellipsoidal head, UG-32(d)"},
    {"N_STDLAB.PDA", 800, 65, 100.f, "F&D crown radius = diameter, UG-32(e)"},
    {"N_STDLAB.PDA", 800, 66, 6.f, "F&D knuckle radius 6 %, UG-32(e)"},
    {"N_STDLAB.PDA", 800, 67, 1.f, "inch bolt table by default"},
    {"N_STDLAB.PDA", 800, 123, 0.f, "shared by a currency rate and the ring width option"},
    {"N_STDMTL.PDA", 8000, 181, 96.f, "carbon steel stock plate width 8 ft"},
    {"N_STDMTL.PDA", 8000, 201, 240.f, "carbon steel stock plate length 20 ft"},
    {"N_STDMTL.PDA", 8000, 183, 48.f, "stainless stock plate width 4 ft"},
    {"N_STDMTL.PDA", 8000, 203, 120.f, "stainless stock plate length 10 ft"},
    {"N_STDMTL.PDA", 8000, 721, 2.f, "hub selection by weight, class 1"},
    {"N_STDMTL.PDA", 8000, 740, 2.f, "hub selection by weight, class 20"},
    {"N_STDMTL.PDA", 8000, 661, 0.f, "no minimum plate thickness of its own"},
};

// The lengths are in inches: 12 ft is 144, 8 ft is 96 and 20 ft is 240. The hub selection has one
// word for each class from 721 on, so class 20 is at 721 + 19 = 740, and the two ends of the run
// are checked. The words expected to be 0 are checked as well, since a stray value there would
// change what their readers do. All the values are whole numbers that a float holds exactly, so no
// tolerance is needed.
TEST(InstallationTree, StandardWordsReadBackAtTheirPositions) {
    for (const auto& c : kWords) {
        SCOPED_TRACE(std::string(c.file) + " word " + std::to_string(c.word) + ": " + c.why);
        const auto rec = readRecord(kTree / "DAT" / "PDA" / c.file, c.recordLength, 1);
        EXPECT_EQ(realAt(rec, c.word), c.value);
    }
}

// The input phase's own reads: each standard data file opened by name through the file
// layer (logical extension "PDA", location mode 4, open code "DUDFORZZ"), found in the
// installation's DAT\PDA\ because neither the host's data folder nor the job folder holds
// it, and record 1 read whole.
struct StandardFileCase {
    const char* name;
    std::int64_t recordLength;
    long word;
    float value;
};
// The record length is passed when the file is opened and also sizes the read buffer, so a wrong
// one here would spoil both steps.
constexpr StandardFileCase kStandardFiles[] = {
    {"N_STDLAB", 800, 1, 1.f},       // US customary label data
    {"N_STDMTL", 8000, 201, 240.f},  // carbon steel plate length
    {"N_STDOPR", 4000, 305, 0.f},    // turning efficiency: none given
};

TEST(InstallationTree, InputPhaseOpensStandardFilesThroughTheFileLayer) {
    test::RunTree tree;  // the installation copied from the build tree
    tree.setPaths("DATA01", "E101", tree.hd);
    auto& e = tree.e;
    auto& host = tree.host;

    for (const auto& c : kStandardFiles) {
        SCOPED_TRACE(c.name);
        // An ASSERT, because the read below makes no sense on a unit that was not opened; on
        // failure it shows the last path tried.
        ASSERT_EQ(FILOPN(*e, 1, 64, c.name, "PDA", 4, c.recordLength, 1, "DUDFORZZ"), 0)
            << e->files.lastPath;
        // The path uses backslashes and is joined without a separator after tree.inst, so that
        // string has to end with one.
        EXPECT_EQ(e->files.lastPath, tree.inst + "DAT\\PDA\\" + c.name + ".PDA");
        std::vector<std::byte> rec(static_cast<std::size_t>(c.recordLength));
        EXPECT_EQ(e->files.units.readDirect(64, 1, rec), recstat::Ok);
        EXPECT_EQ(realAt(rec, c.word), c.value);
        // The call with 2 in place of 1 comes after the read and before the next round uses unit
        // 64 for another file.
        EXPECT_EQ(FILOPN(*e, 2, 64, c.name, "PDA", 4, c.recordLength, 1, "DUDFORZZ"), 0);
    }
    // Finding the files in the installation, after the folders that do not hold them, must leave
    // no failed open on the host's list.
    EXPECT_TRUE(host.failedOpens.empty());
}

TEST(InstallationTree, EnglishLanguageFileNamesItsLanguage) {
    const auto rec = readRecord(kTree / "DAT" / "PDA" / "G_ENGLIS.PDA", 80, 1);
    // The record is raw bytes without a closing zero, so the length is given. ENGLISH is padded
    // with 9 blanks to 16 characters, and the 3-letter code brings the total to 19.
    const std::string text(reinterpret_cast<const char*>(rec.data()), 19);
    EXPECT_EQ(text, "ENGLISH         ENG");
    std::int32_t number = 0;
    // The number sits at byte offset 20, which is word 6 of the record; the byte at offset 19,
    // between it and the text, is not checked.
    std::memcpy(&number, rec.data() + 20, 4);
    EXPECT_EQ(number, 1);
}

}  // namespace databuild_test
}  // namespace
}  // namespace kalvo
