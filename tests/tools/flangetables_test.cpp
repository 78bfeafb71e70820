// Table-shaped sources of the data builder: rows of columns, flange dimension rows with the
// index the builder writes, B16.5 rating rows converted to psig; the flange table files of
// the installation.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace flangetables_test {

namespace fs = std::filesystem;
using test::TempDir;

// Feeds small sources to the kalvo_databuild program and reads back the records it writes. build()
// runs the program in a temporary directory and returns exit code, error text and file bytes;
// real, int32 and int16 then pick values out of those bytes by record and position, given the
// record length of the form under test. Three source forms are covered: plain tables, flange
// dimensions with an index, and pressure ratings. FaultCase serves the table and the dimension
// faults. The closing test reads files already present in the build tree instead of running the
// program.
const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";
const fs::path kTree = fs::path(KALVO_BUILD_DIR);

// All three members are set together by the one return in build(), so none needs a default.
struct Built {
    int exitCode;
    std::string err;
    std::string bytes;  // the file written ("" when none)
};

// The source must be called T.PDA.txt: the faults on list lengths are compared with text that
// begins "T.PDA.txt:8:", and another name would break them.
Built build(const std::string& source) {
    TempDir dir;
    const fs::path src = dir.path() / "T.PDA.txt";
    const fs::path out = dir.path() / "T.PDA";
    test::writeFile(src, source);
    const auto r = test::runProgram(kBuilder, {src.string(), out.string()});
    // A missing output file becomes an empty string, which lets the fault tests check that nothing
    // was written.
    return {r.exitCode, r.err, fs::exists(out) ? test::readFile(out) : std::string()};
}

// Record and word count from 1. With 16-byte records, record 3, word 2 starts at byte 2 x 16 + 4 =
// 36. The bytes are copied unchecked, so a test asserts the exit code, and mostly the size, first.
float real(const std::string& b, std::size_t recordLength, std::size_t record, std::size_t word) {
    float v;
    std::memcpy(&v, b.data() + (record - 1) * recordLength + 4 * (word - 1), 4);
    return v;
}
// Addresses the same 4-byte words as real; only the type of the copy differs.
std::int32_t int32(const std::string& b, std::size_t recordLength, std::size_t record,
                   std::size_t word) {
    std::int32_t v;
    std::memcpy(&v, b.data() + (record - 1) * recordLength + 4 * (word - 1), 4);
    return v;
}
// Halfwords count from 1 in steps of 2 bytes, so halfword 5 starts at byte 8, where word 3 starts.
// A column h5 thus fits between w2 and w4.
std::int16_t int16(const std::string& b, std::size_t recordLength, std::size_t record,
                   std::size_t halfword) {
    std::int16_t v;
    std::memcpy(&v, b.data() + (record - 1) * recordLength + 2 * (halfword - 1), 2);
    return v;
}

// ---- rows of columns ----

TEST(TableSource, OneRowPerRecord) {
    // The rows come out of order (3 before 1), record 2 has none, and the last line ends in CR LF;
    // none of this may disturb the result. The comment lines with '#' are skipped.
    const Built b = build(
        "# two rows\n"
        "form table\n"
        "record-length 16\n"
        "records 3\n"
        "source made up for the test\n"
        "columns w1:r4/25.4 w2:i4 h5:i2 w4:r4\n"
        "# record | length mm | count | code | value\n"
        "3 | 254 | 8 | -2 | 0.1\n"
        "1 | 25.4 | - |  | 1e-3\r\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // 3 records x 16 bytes: the size follows the 'records' line, not the number of rows.
    ASSERT_EQ(b.bytes.size(), 48u);
    // A divided value is compared within float rounding. The undivided 0.1 further down must match
    // exactly.
    EXPECT_FLOAT_EQ(real(b.bytes, 16, 3, 1), 10.f) << "254 mm / 25.4";
    EXPECT_EQ(int32(b.bytes, 16, 3, 2), 8);
    EXPECT_EQ(int16(b.bytes, 16, 3, 5), -2);
    EXPECT_EQ(real(b.bytes, 16, 3, 4), 0.1f);
    EXPECT_FLOAT_EQ(real(b.bytes, 16, 1, 1), 1.f);
    EXPECT_EQ(int32(b.bytes, 16, 1, 2), 0) << "'-' leaves the value out";
    EXPECT_EQ(int16(b.bytes, 16, 1, 5), 0) << "an empty field leaves the value out";
    // Record 2 takes bytes 16 to 31, hence the offset and the length of 16.
    EXPECT_EQ(b.bytes.substr(16, 16), std::string(16, '\0')) << "record 2: no row";
}

TEST(TableSource, AnEmptyTableIsAllZero) {
    const Built b =
        build("form table\nrecord-length 8\nrecords 2\nsource none yet\ncolumns w1:r4\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // 2 records x 8 bytes, written although the source has no row at all.
    EXPECT_EQ(b.bytes, std::string(16, '\0'));
}

// `why` appears only in the trace of a failing case; `fault` is searched for as a part of the
// error text.
struct FaultCase {
    const char* source;
    const char* fault;  // part of the builder's message
    const char* why;
};
// Each source has a single fault. Some follow from the layout: in an 8-byte record w3 would need
// bytes 9 to 12; w1 covers bytes 1 to 4 and h2 bytes 3 and 4, so they meet at byte 3; and 40000
// exceeds 32767, the largest 16-bit integer.
const FaultCase kFaults[] = {
    {"form table\nrecord-length 8\nrecords 2\ncolumns w1:r4\n1 | 1\n", "names no 'source'",
     "every file names its reference"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:r4\n3 | 1\n",
     "record number must be from 1 to 2", "a record beyond the file"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:r4\n1 | 1\n1 | 2\n",
     "record 1 is given twice", "two rows for one record"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:r4 w2:r4\n1 | 1\n",
     "not 2 fields", "a short row"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:r4\n1 | x\n", "not a number",
     "a value that is no number"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:i4\n1 | 1.5\n",
     "not a whole number", "a fraction in an integer column"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns h1:i2\n1 | 40000\n",
     "does not fit its integer", "a 16-bit overflow"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w2:r4 w3:r4\n", "runs past the end",
     "a column outside the record"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:r4 h2:i2\n",
     "two columns share byte 3", "overlapping columns"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:i4/2\n",
     "only real columns take a divisor", "a divisor on an integer"},
    {"form table\nrecord-length 8\nrecords 2\nsource s\ncolumns w1:r4\n1 | 1\nrecords 3\n",
     "must come before the first row", "a header after the rows"},
};

TEST(TableSource, FaultsStopTheBuildAndNameTheLine) {
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.why);
        const Built b = build(c.source);
        // Exit code 1 means the builder reported a fault itself; a crash would show as -1.
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.fault), std::string::npos) << b.err;
        EXPECT_TRUE(b.bytes.empty()) << "nothing is written";
    }
}

// ---- flange dimension rows ----

// 16-byte records (4 values); 2 classes, so 8 index records: set A records 1 and 2 for
// class 150 (sizes 1-4, 5-8), 3 and 4 for class 300; set B records 5 to 8. Data from 9.
constexpr const char* kDimensionHeader =
    "form ansi-dimensions\n"
    "record-length 16\n"
    "index-records 8\n"
    "source made up for the test\n"
    "classes 150 300\n"
    "sizes 1/2 3/4 1 1-1/4 1-1/2 2\n"
    "columns w1:r4/25.4 w2:r4 w3:r4 w4:r4\n";

TEST(DimensionSource, TheBuilderNumbersTheRecordsAndFillsTheIndex) {
    // The four rows cover a first size, a size in the second index record, the second series, and
    // a row that borrows another class's values.
    const Built b = build(std::string(kDimensionHeader) +
                          "A | 150 | 1/2 | 254 | 4 | - | 0.5\n"
                          "A | 150 | 2 | 508 | 8 | - | 2\n"
                          "B | 150 | 3/4 | 762 | 12 | - | 0.75\n"
                          "A | 300 | 1/2 | same 150\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // The 'same' row adds no record of its own, so four rows give three data records.
    ASSERT_EQ(b.bytes.size(), 11u * 16u) << "8 index records and 3 data records";
    EXPECT_EQ(int32(b.bytes, 16, 1, 1), 9) << "class 150, size 1 -> the first data record";
    // Size 2 is the sixth in the 'sizes' line. With four sizes to an index record it falls in
    // record 2, word 6 - 4 = 2.
    EXPECT_EQ(int32(b.bytes, 16, 2, 2), 10) << "size 6 lies in the second index record";
    // Set B begins at index record 5, and 3/4 is the second size, hence word 2. Data records are
    // numbered in the order of the rows: 9, 10, 11.
    EXPECT_EQ(int32(b.bytes, 16, 5, 2), 11) << "series B: the second set";
    // Class 300 of set A starts at index record 3. Its entry points to record 9, so both classes
    // share the same values.
    EXPECT_EQ(int32(b.bytes, 16, 3, 1), 9) << "class 300 NPS 1/2 takes the class 150 record";
    EXPECT_EQ(int32(b.bytes, 16, 1, 2), 0) << "no row: no flange";
    EXPECT_FLOAT_EQ(real(b.bytes, 16, 9, 1), 10.f) << "254 mm / 25.4";
    EXPECT_EQ(real(b.bytes, 16, 9, 2), 4.f);
    // The '-' column stays zero in the data record.
    EXPECT_EQ(real(b.bytes, 16, 9, 3), 0.f);
    EXPECT_EQ(real(b.bytes, 16, 11, 4), 0.75f);
}

TEST(DimensionSource, FaultsOfTheKeys) {
    // The bodies follow the valid header kDimensionHeader, so a fault can only come from the keys.
    // In the last one class 150 has no row for size 1, which leaves 'same 150' without a target.
    const FaultCase cases[] = {
        {"A | 400 | 1/2 | 1 | 2 | 3 | 4\n", "class 400 is not in 'classes'", "unknown class"},
        {"A | 150 | 5/8 | 1 | 2 | 3 | 4\n", "size 5/8 is not in 'sizes'", "unknown size"},
        {"C | 150 | 1 | 1 | 2 | 3 | 4\n", "the series is A or B", "unknown series"},
        {"A | 150 | 1 | 1 | 2 | 3 | 4\nA | 150 | 1 | 1 | 2 | 3 | 4\n", "given twice",
         "one flange twice"},
        {"A | 300 | 1 | same 150\n", "names no row of values", "'same' without its row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Built b = build(std::string(kDimensionHeader) + c.source);
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.fault), std::string::npos) << b.err;
    }
}

// ---- rating rows ----

TEST(RatingSource, BarAtCelsiusBecomesPsigAtFahrenheit) {
    // Each record holds one group: first the class 150 ratings at the three Fahrenheit
    // temperatures (halfwords 1 to 3), then class 300 (halfwords 4 to 6).
    const Built b = build(
        "form b165-ratings\n"
        "record-length 16\n"
        "records 2\n"
        "source B16.5 group 1.1 at 38 and 100 C\n"
        "classes 150 300\n"
        "temperatures-F 100 200 250\n"
        "temperatures-C 38 100\n"
        "bar-to-psi 14.5038\n"
        "1.1 | 150 | 19.6 17.7\n"
        "1.1 | 300 | 51.1 -\n"
        "1.2 | 300 | 51.7 51.5\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Both 'records' are written in full, 2 x 16 bytes, though the six ratings take only 12 bytes
    // of each.
    ASSERT_EQ(b.bytes.size(), 32u);
    // 100 F = 37.8 C: the 38 C row, 19.6 x 14.5038 = 284.3.
    EXPECT_EQ(int16(b.bytes, 16, 1, 1), 284);
    // 200 F = 93.3 C: 19.6 - 1.9 x 55.3 / 62 = 17.90 bar = 259.7 psig.
    EXPECT_EQ(int16(b.bytes, 16, 1, 2), 260);
    // Ratings are not extrapolated: past the last Celsius row, 100 C, the value stays 0.
    EXPECT_EQ(int16(b.bytes, 16, 1, 3), 0) << "121 C lies above the last row";
    EXPECT_EQ(int16(b.bytes, 16, 1, 4), 741) << "class 300: 51.1 x 14.5038 = 741.1";
    // 200 F lies between the 38 C and the 100 C row, and the 100 C row is '-'. With one end
    // missing there is nothing to interpolate.
    EXPECT_EQ(int16(b.bytes, 16, 1, 5), 0) << "not rated at the upper row";
    EXPECT_EQ(int16(b.bytes, 16, 2, 4), 750) << "group 1.2 is record 2: 51.7 bar = 749.8";
    EXPECT_EQ(int16(b.bytes, 16, 2, 1), 0) << "group 1.2 gives no class 150 row";
}

TEST(RatingSource, AStepRoundsTheConvertedRatingsAndPrintedRowsReplaceThem) {
    // Same groups and temperatures as a plain conversion, plus a step of 5 psig and a 'printed'
    // row that names its temperature and value directly.
    const Built b = build(
        "form b165-ratings\n"
        "record-length 16\n"
        "records 1\n"
        "source s\n"
        "classes 150 300\n"
        "temperatures-F 100 200 250\n"
        "temperatures-C 38 100\n"
        "bar-to-psi 14.5038\n"
        "psig-step 5\n"
        "1.1 | 150 | 19.6 17.7\n"
        "1.1 | 300 | 51.1 46.6\n"
        "1.1 | 300 | printed 200=680\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(int16(b.bytes, 16, 1, 1), 285) << "284.3 psig to the nearest 5";
    EXPECT_EQ(int16(b.bytes, 16, 1, 2), 260) << "259.7 psig to the nearest 5";
    EXPECT_EQ(int16(b.bytes, 16, 1, 4), 740) << "51.1 bar = 741.1 psig -> 740";
    // The converted value is 51.1 - 4.5 x 55.3 / 62 = 47.08 bar, which the step would round to
    // 685. The printed value must win over it and must not be rounded or converted.
    EXPECT_EQ(int16(b.bytes, 16, 1, 5), 680) << "printed, not 47.08 bar = 682.9 -> 685";
    EXPECT_EQ(int16(b.bytes, 16, 1, 6), 0) << "121 C lies above the last row";

    struct Fault {
        const char* lines;
        const char* fault;
    };
    // Each line is appended to a valid header without rows, which keeps 'psig-step' in the header
    // part. The printed temperature 150 is refused because 'temperatures-F' holds only 100 and
    // 200.
    for (const auto& f : {Fault{"psig-step 0\n", "'psig-step' is one number"},
                          Fault{"1.1 | 150 | printed 150=200\n", "a printed rating is T=psig"},
                          Fault{"1.1 | 150 | printed 100=x\n", "a printed rating is T=psig"},
                          Fault{"1.1 | 400 | printed 100=200\n", "outside the file"}}) {
        SCOPED_TRACE(f.lines);
        const Built bad = build(
            "form b165-ratings\nrecord-length 16\nrecords 1\nsource s\nclasses 150 300\n"
            "temperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi 14.5038\n" +
            std::string(f.lines));
        EXPECT_EQ(bad.exitCode, 1);
        EXPECT_NE(bad.err.find(f.fault), std::string::npos) << bad.err;
    }
}

TEST(RatingSource, AGroupBeyondTheFileIsAFault) {
    // The file has 20 records and group 2.1 needs the 21st, one past the end. Groups 1.1 and 1.2
    // are records 1 and 2, so the record follows from the group number.
    const Built b = build(
        "form b165-ratings\nrecord-length 16\nrecords 20\nsource s\nclasses 150 300\n"
        "temperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi 14.5038\n"
        "2.1 | 150 | 19 18\n");
    EXPECT_EQ(b.exitCode, 1);
    EXPECT_NE(b.err.find("group 2.1 is record 21"), std::string::npos) << b.err;
}

// Every list a table reads is checked for its length, the fault naming the list's line
// (the header lines are numbered from 1; the lists start on line 5): an empty or a second
// conversion factor, an empty grid of temperatures, a list whose only value is not a number.
TEST(RatingSource, AListOfTheWrongLengthIsAFaultOnItsLine) {
    struct Case {
        const char* lists;  // lines 5 to 9
        const char* fault;
    };
    // A word that is no number does not count as a value, so 'bar-to-psi x' gives 0 values just
    // like the bare keyword. A factor of 0 has the right count and gets a message of its own.
    const Case cases[] = {
        {"classes 150 300\ntemperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi\n",
         "T.PDA.txt:8: 'bar-to-psi' gives 0 value(s); the form takes 1"},
        {"classes 150 300\ntemperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi x\n",
         "T.PDA.txt:8: 'bar-to-psi' gives 0 value(s); the form takes 1"},
        {"classes 150 300\ntemperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi 14.5 1\n",
         "T.PDA.txt:8: 'bar-to-psi' gives 2 value(s); the form takes 1"},
        {"classes 150 300\ntemperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi 0\n",
         "T.PDA.txt:8: 'bar-to-psi' is a number of psi above 0"},
        {"classes 150 300\ntemperatures-F 100 200\ntemperatures-C\nbar-to-psi 14.5038\n",
         "T.PDA.txt:7: 'temperatures-C' gives 0 value(s); the form takes 1 or more"},
        {"classes\ntemperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi 14.5038\n",
         "T.PDA.txt:5: 'classes' gives 0 value(s); the form takes 1 or more"},
        {"classes 150 300\ntemperatures-F 100 200\ntemperatures-C 38 100\nbar-to-psi 14.5038\n"
         "psig-step\n",
         "T.PDA.txt:9: 'psig-step' gives 0 value(s); the form takes 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lists);
        const Built b = build("form b165-ratings\nrecord-length 16\nrecords 1\nsource s\n" +
                              std::string(c.lists) + "1.1 | 150 | 19 18\n");
        EXPECT_EQ(b.exitCode, 1) << "a fault, not a crash (-1)";
        EXPECT_NE(b.err.find(c.fault), std::string::npos) << b.err;
        EXPECT_TRUE(b.bytes.empty());
    }
    // Flange dimensions: no class or no size.
    for (const char* lists : {"classes\nsizes 1/2\n", "classes 150\nsizes\n"}) {
        SCOPED_TRACE(lists);
        // No flange row is given: the empty list itself must be the fault.
        const Built b = build(
            "form ansi-dimensions\nrecord-length 16\nindex-records 8\nsource s\n" +
            std::string(lists) + "columns w1:r4\n");
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find("value(s); the form takes 1 or more"), std::string::npos) << b.err;
    }
}

// ---- the installation's flange files ----

TEST(FlangeFiles, RecordLengthsAndCounts) {
    // minRecords is a lower bound, so a table may grow without a change here, while the record
    // length has to divide the file size exactly.
    struct FileSize {
        const char* name;
        std::uintmax_t recordLength, minRecords;
    };
    for (const auto& f : {FileSize{"V_ANSIRT.PDA", 672, 25}, FileSize{"V_ANSIDM.PDA", 92, 41},
                          FileSize{"V_DINSO.PDA", 72, 36}, FileSize{"V_DINDM.PDA", 92, 184}}) {
        SCOPED_TRACE(f.name);
        const fs::path p = kTree / "DAT" / "PDA" / f.name;
        // The assertion comes first because file_size throws for a path that does not exist.
        ASSERT_TRUE(fs::is_regular_file(p));
        EXPECT_EQ(fs::file_size(p) % f.recordLength, 0u);
        EXPECT_GE(fs::file_size(p) / f.recordLength, f.minRecords);
    }
    // Group 1.1 (record 1), class 150 at 100 F: printed 285 psig; group 1.5 class 150 at
    // 100 F: 18.4 bar = 266.9 psig, to 5 psig 265 (record 5); group 1.1 class 300 at 800 F
    // (halfword 24 + 10): 28.413 bar = 412.1 psig -> 410.
    const std::string r = test::readFile(kTree / "DAT" / "PDA" / "V_ANSIRT.PDA");
    EXPECT_EQ(int16(r, 672, 1, 1), 285);
    // Groups 1.1 and 1.5 are records 1 and 5. Unlike 285, which is printed, 265 comes from the
    // conversion and the step.
    EXPECT_EQ(int16(r, 672, 5, 1), 265);
    EXPECT_EQ(int16(r, 672, 1, 34), 410);
    // Halfword 169 starts at offset 168 x 2 = 336, which is byte 337 counted from 1.
    EXPECT_EQ(int16(r, 672, 1, 169), 0) << "bytes 337 to 672 are zero";
}

}  // namespace flangetables_test
}  // namespace
}  // namespace kalvo
