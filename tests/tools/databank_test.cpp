// The material databank builder: the index and property files it writes, the faults that
// stop it, and the dump of a material's record.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace databank_test {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";
const fs::path kTree = fs::path(KALVO_BUILD_DIR);
// The bank sources as written by hand, as opposed to the built files under kTree; the dump test
// reads its source from here.
const fs::path kData = fs::path(KALVO_SOURCE_DIR) / "data" / "materials";

struct Built {
    test::ProcessResult run;
    std::string index, property;
};

// The caller owns the directory, because the fault test still needs its path after the run, to
// form the expected message and to look for stray output files. An output that was not written
// leaves its string empty.
Built build(const TempDir& dir, const std::string& source) {
    const fs::path src = dir.path() / "BANK.bank.txt";
    test::writeFile(src, source);
    Built b;
    b.run = test::runProgram(kBuilder,
                             {"bank", src.string(), dir.str() + "I.PDA", dir.str() + "P.PDA"});
    if (fs::exists(dir.path() / "I.PDA")) b.index = test::readFile(dir.path() / "I.PDA");
    if (fs::exists(dir.path() / "P.PDA")) b.property = test::readFile(dir.path() / "P.PDA");
    return b;
}

// Records and words both count from 1. A record is 1220 bytes, which is 305 words of 4 bytes, so
// word 2 of record 2 starts at byte 1220 + 4 = 1224. Nothing checks the bounds: the caller must
// know that the string reaches that far. The copy through memcpy avoids reading a float from an
// unaligned address.
float wordOf(const std::string& property, long record, long word) {
    float v = 0;
    std::memcpy(&v, property.data() + 1220 * (record - 1) + 4 * (word - 1), 4);
    return v;
}
// Entries count from 1 and take 2 bytes each, so entry 3 lies at bytes 4 and 5. Entry i names the
// material held in record i of the property file.
std::int16_t entryOf(const std::string& index, long entry) {
    std::int16_t v = 0;
    std::memcpy(&v, index.data() + 2 * (entry - 1), 2);
    return v;
}

const std::string kHead = "bank N_ASME\nsource S | made up for the test\n";

TEST(DatabankBuilder, WritesTheIndexAndOneRecordPerMaterial) {
    TempDir dir;
    const Built b = build(dir, kHead +
                                   "material 1109\n"
                                   "  units us\n"
                                   "  name \"PLATE\" | S\n"
                                   "  uns \"K02700\" | S\n"
                                   "  group 51 | S\n"
                                   "  gasket-y 3.7 | S\n"
                                   "  table allowable lowest -20 first 100 step 50 | S\n"
                                   "    100 20\n"
                                   "    200 19\n"
                                   "    300 17\n"
                                   "  end\n"
                                   "material 7866\n"
                                   "  units si\n"
                                   "  table modulus first 0 step 100 values 200 0 190 | S\n");
    ASSERT_EQ(b.run.exitCode, 0) << b.run.err;
    ASSERT_EQ(b.index.size(), 4000u) << "2000 16-bit entries";
    EXPECT_EQ(entryOf(b.index, 1), 1109);
    EXPECT_EQ(entryOf(b.index, 2), 7866);
    // The index has a fixed size, and an entry after the last material stays 0.
    EXPECT_EQ(entryOf(b.index, 3), 0);
    ASSERT_EQ(b.property.size(), 2 * 1220u);
    EXPECT_EQ(wordOf(b.property, 1, 1), 1109.f);
    EXPECT_EQ(wordOf(b.property, 1, 2), 1.f) << "US customary";
    EXPECT_EQ(wordOf(b.property, 1, 4), 51.f);
    // Words 30 and 32 are checked together: the value counted as word 2 of the second block goes
    // to 30 + 2 = 32, and the last word of the first block stays 0.
    EXPECT_EQ(wordOf(b.property, 1, 32), 3.7f) << "second block word 2";
    EXPECT_EQ(wordOf(b.property, 1, 30), 0.f);
    // The text area starts at byte 240, after 60 words. The name fills its first 80 characters,
    // padded with blanks rather than zeros: 5 letters and 75 blanks.
    EXPECT_EQ(b.property.substr(240, 80), "PLATE" + std::string(75, ' '));
    EXPECT_EQ(b.property.substr(240 + 212, 6), "K02700");
    // The field after the UNS number was not given in the source, so it must hold blanks up to
    // byte 480, not zero bytes.
    EXPECT_EQ(b.property.substr(240 + 218, 22), std::string(22, ' '));
    // Table at 146: lowest, first, step, highest, then 100, 150 (interpolated), 200, 250
    // (interpolated), 300 F.
    const float table[] = {-20, 100, 50, 300, 20, 19.5f, 19, 18, 17, 0};
    // Ten words are compared, one more than the table fills: 4 header words and 5 values. The last
    // expected 0 shows that nothing follows the value for 300 F. The interpolated values are
    // midpoints, (20 + 19) / 2 = 19.5 at 150 F and (19 + 17) / 2 = 18 at 250 F.
    for (long i = 0; i < 10; ++i) EXPECT_EQ(wordOf(b.property, 1, 146 + i), table[i]) << i;
    EXPECT_EQ(wordOf(b.property, 2, 2), 2.f) << "SI";
    // No lowest temperature was given, so the first word is 0. The highest is worked out from the
    // count of values, 0 + 2 x 100 = 200. The 0 between 200 and 190 is a gap and is stored as it
    // stands; a gap is allowed inside a 'values' list but not at its end, as the fault cases show.
    const float modulus[] = {0, 0, 100, 200, 200, 0, 190, 0};
    for (long i = 0; i < 8; ++i) EXPECT_EQ(wordOf(b.property, 2, 231 + i), modulus[i]) << i;
}

TEST(DatabankBuilder, ThePNumberIsStoredAsItsCode) {
    // 100 x P-No. plus the sub-number of its letter (A 1, B 2, C 3).
    struct Case {
        const char* written;
        float code;
    };
    // A number without a letter gets a sub-number of 0, so 45 gives 4500. The letters go on past C
    // in the same way: E is the fifth, so 15E gives 1500 + 5 = 1505.
    constexpr Case kCases[] = {{"1", 100.f}, {"5A", 501.f}, {"9A", 901.f}, {"10C", 1003.f},
                               {"15E", 1505.f}, {"45", 4500.f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.written);
        TempDir dir;
        const Built b = build(dir, kHead + "material 1005\n  units us\n  p-number " +
                                       c.written + " | S\n");
        ASSERT_EQ(b.run.exitCode, 0) << b.run.err;
        EXPECT_EQ(wordOf(b.property, 1, 16), c.code);
    }
}

TEST(DatabankBuilder, TheChartTextGivesTheChartNumber) {
    // 100 x series + curve by the series table of the chart file: CS-n 100 + n, HA-n
    // 200 + n, CI-1 503, CD-1 504, HT-n 600 + n.
    struct Case {
        const char* chart;
        float number;
    };
    // CI-1 and CD-1 share series 5 and sit at curves 3 and 4, so their numbers cannot be worked
    // out from the digit after the dash as those of CS, HA and HT can.
    constexpr Case kCases[] = {{"CS-1", 101.f}, {"CS-2", 102.f}, {"CS-3", 103.f}, {"HA-1", 201.f},
                               {"HA-8", 208.f}, {"CI-1", 503.f}, {"CD-1", 504.f}, {"HT-2", 602.f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.chart);
        TempDir dir;
        const Built b = build(dir, kHead + "material 1005\n  units us\n  chart \"" + c.chart +
                                       "\" | S\n");
        ASSERT_EQ(b.run.exitCode, 0) << b.run.err;
        EXPECT_EQ(wordOf(b.property, 1, 18), c.number);
        // The designation is also kept as text, in 4 characters at offset 200 of the text area,
        // beside its number in word 18.
        EXPECT_EQ(b.property.substr(240 + 200, 4), c.chart);
    }
    TempDir dir;
    const Built none = build(dir, kHead + "material 1005\n  units us\n");
    ASSERT_EQ(none.run.exitCode, 0) << none.run.err;
    EXPECT_EQ(wordOf(none.property, 1, 18), 0.f) << "no chart text, no chart";
}

// The grid is 70, 141 and 212, since 70 + 2 x 71 = 212. The published point at 257 lies beyond the
// last temperature and gives no stored value, and the points at 104 and 149 serve only to
// interpolate the one at 141.
TEST(DatabankBuilder, ALastTemperatureEndsTheGridWithinThePublishedValues) {
    TempDir dir;
    const Built b = build(dir, kHead +
                                   "material 1005\n  units us\n"
                                   "  table yield first 70 step 71 last 212 | S\n"
                                   "    70 38\n    104 38\n    149 35.68\n    212 34.66\n"
                                   "    257 34.08\n  end\n");
    ASSERT_EQ(b.run.exitCode, 0) << b.run.err;
    // The yield table starts at word 181 with its lowest temperature, so first, step and highest
    // are words 182 to 184 and the values begin at 185.
    EXPECT_EQ(wordOf(b.property, 1, 182), 70.f) << "first";
    EXPECT_EQ(wordOf(b.property, 1, 183), 71.f) << "step";
    EXPECT_EQ(wordOf(b.property, 1, 184), 212.f) << "highest: the last temperature";
    EXPECT_FLOAT_EQ(wordOf(b.property, 1, 185), 38.f);
    // 141 F between 104 (38) and 149 (35.68): 38 - 2.32 x 37 / 45 = 36.0924.
    EXPECT_NEAR(wordOf(b.property, 1, 186), 36.0924f, 1e-4f);
    EXPECT_FLOAT_EQ(wordOf(b.property, 1, 187), 34.66f);
    EXPECT_EQ(wordOf(b.property, 1, 188), 0.f) << "nothing past the last temperature";

    // The published values run from 70 to 257. 300 lies above them, 200 falls between the grid
    // points 141 and 212, and 50 comes before the first temperature.
    for (const auto& [last, fault] :
         {std::pair{"300", "the last temperature 300 lies above the last published value"},
          std::pair{"200", "the last temperature 200 is not on the grid"},
          std::pair{"50", "'last' ends the grid"}}) {
        SCOPED_TRACE(last);
        TempDir bad;
        const Built f = build(bad, kHead + "material 1005\n  units us\n"
                                           "  table yield first 70 step 71 last " + last +
                                       " | S\n    70 38\n    257 34.08\n  end\n");
        EXPECT_EQ(f.run.exitCode, 1);
        EXPECT_NE(f.run.err.find(fault), std::string::npos) << f.run.err;
    }
}

// With its values starting at word 185, 21 of them end at 185 + 20 = 205, the last word before the
// expansion table at 206. The seventh value already lands on word 191, where the strength table
// starts, and this is accepted as long as the material has no strength table of its own.
TEST(DatabankBuilder, TheYieldTableRunsOnOverTheStrengthTablesPlaceInEveryBank) {
    const std::string values = " values 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21";
    // The material number has to suit the bank: N_ASME refuses 2500, so each bank is tried with a
    // number and units of its own.
    for (const auto& [bank, material, units] :
         {std::tuple{"N_CODAP", "2500", "si"}, std::tuple{"N_ASME", "1005", "us"}}) {
        SCOPED_TRACE(bank);
        TempDir dir;
        const Built b = build(dir, std::string("bank ") + bank + "\nsource S | made up\nmaterial " +
                                       material + "\n  units " + units +
                                       "\n  table yield first 20 step 10" + values + " | S\n");
        EXPECT_EQ(b.run.exitCode, 0) << b.run.err;
        EXPECT_EQ(wordOf(b.property, 1, 205), 21.f) << "the last value at word 205";
    }
}

struct FaultCase {
    std::string body;  // after the bank and source lines
    int line;
    const char* message;
};

// Each case expects exit code 1, a message that carries the full path and line of the fault, and
// neither of the two output files. A fault in any material therefore stops the whole bank.
TEST(DatabankBuilder, StopsOnAFaultNamingFileAndLine) {
    const std::string m = "material 1005\n  units us\n";
    const FaultCase cases[] = {
        {m + "material 1005\n  units us\n", 5, "material 1005 is already defined on line 3"},
        {m + "  table allowable first 100 step 10 values 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 "
             "17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 | S\n",
         5, "runs into the place of the yield table at 181 (31 values fit)"},
        {m + "  table yield first 100 step 10 values 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 "
             "18 19 20 21 22 | S\n",
         5, "runs into the place of the expansion table at 206 (21 values fit)"},
        {m + "  table yield first 100 step 10 values 1 2 3 4 5 6 7 | S\n"
             "  table strength first 100 step 10 values 1 | S\n",
         6, "the strength table (191) is served from the yield table here"},
        {m + "  table strength first 100 step 10 values 1 | S\n"
             "  table yield first 100 step 10 values 1 2 3 4 5 6 7 | S\n",
         6, "the yield table (181) runs on over words 191 to 191, where this material holds a "
            "strength table"},
        {m + "  table tensile first 100 step 10 values 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 "
             "17 18 19 20 21 22 | S\n",
         5, "runs past word 305"},
        {m + "  group 51\n", 5, "a value without a source"},
        {m + "  group 51 | X\n", 5, "unknown source 'X'"},
        {"material 2500\n  units us\n", 3, "material 2500 lies outside the numbers of N_ASME"},
        {m + "  name \"" + std::string(81, 'A') + "\" | S\n", 5,
         "text of 81 characters does not fit the 80-character field 'name'"},
        {m + "  uns \"G414000\" | S\n", 5, "does not fit the 6-character field 'uns'"},
        {"material 1005\n  group 51 | S\n", 4, "'units' line must come before its values"},
        {"material 1005\n", 3, "material 1005 has no 'units' line"},
        {m + "  table allowable first 50 step 50 | S\n    100 20\n  end\n", 5,
         "the first temperature 50 lies below the first published value (100)"},
        {m + "  table allowable first 100 step 50 | S\n    100 20\n    225 19\n  end\n", 7,
         "the last temperature 225 is not on the grid 100 + n x 50"},
        {m + "  table allowable first 100 step 50 | S\n    200 20\n    100 19\n  end\n", 7,
         "temperatures must rise"},
        {m + "  table allowable first 100 step 50 | S\n    100 0\n  end\n", 6,
         "a published value of 0"},
        {m + "  table allowable first 100 step 50 values 20 0 | S\n", 5, "end with a gap"},
        {m + "  table allowable first 100 step 50 | S\n    100 20\n", 5, "has no 'end' line"},
        {m + "  table allowable first 100 step 0 values 20 | S\n", 5, "a step above 0"},
        {m + "  group 51 | S\n  group 52 | S\n", 6, "'group' given twice"},
        {m + "  number 1006 | S\n", 5, "unknown word or directive 'number'"},
        {m + "  flavour 2 | S\n", 5, "unknown word or directive 'flavour'"},
        {m + "  chart-number 102 | S\n", 5, "unknown word or directive 'chart-number'"},
        {m + "  chart \"CS-7\" | S\n", 5, "chart 'CS-7' is not a chart designation"},
        {m + "  chart \"CS-0\" | S\n", 5, "chart 'CS-0' is not a chart designation"},
        {m + "  chart \"XY-1\" | S\n", 5, "chart 'XY-1' is not a chart designation"},
        {m + "  chart \"HA-\" | S\n", 5, "chart 'HA-' is not a chart designation"},
        {m + "  p-number 100 | S\n", 5, "'p-number' is a P-No. as the code writes it"},
        {m + "  p-number 5L | S\n", 5, "'p-number' is a P-No. as the code writes it"},
        {m + "  p-number 5a | S\n", 5, "'p-number' is a P-No. as the code writes it"},
        {m + "  p-number 0 | S\n", 5, "'p-number' is a P-No. as the code writes it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        TempDir dir;
        const Built b = build(dir, kHead + c.body);
        EXPECT_EQ(b.run.exitCode, 1);
        // The path is part of the expected text, so a message with the right wording but the wrong
        // line number does not pass.
        const std::string where =
            (dir.path() / "BANK.bank.txt").string() + ":" + std::to_string(c.line) + ": ";
        EXPECT_NE(b.run.err.find(where), std::string::npos) << b.run.err;
        EXPECT_NE(b.run.err.find(c.message), std::string::npos) << b.run.err;
        EXPECT_FALSE(fs::exists(dir.path() / "I.PDA"));
        EXPECT_FALSE(fs::exists(dir.path() / "P.PDA"));
    }
    // Without its bank line a source names no numbers at all.
    TempDir dir;
    // This case stands outside the table because the loop puts kHead before each body, and here
    // the bank line itself has to be absent.
    const Built b = build(dir, "material 1005\n  units us\n");
    EXPECT_EQ(b.run.exitCode, 1);
    EXPECT_NE(b.run.err.find(":1: the source must begin with its 'bank' line"), std::string::npos)
        << b.run.err;
}

TEST(DatabankBuilder, DumpsARecordWithItsSources) {
    const fs::path src = kData / "N_ASME.bank.txt";
    const auto r = test::runProgram(kBuilder, {"dump", src.string(), "1109"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string& out = r.out;
    // The pieces that are followed by a record number or a source line number are cut off just
    // before it, so moving materials or lines about in the bank source does not break the test.
    // The 550 F value checks that an interpolated entry also names the published points it came
    // from.
    for (const std::string& expected : {
             std::string("N_ASME material 1109: record "),
             std::string("stored in US customary units"),
             std::string("  w28  b165-record       1 "),
             std::string("  name    \"SA-516 Gr 70 plate\""),
             std::string(
                 "table allowable at 146 (allowable stress, ksi): lowest -20 F, first 100 F, "
                 "step 50 F, highest 1000 F"),
             std::string("  100 F     20          ") + src.string() + ":",
             std::string("  550 F     19.7        ") + src.string(),
             std::string("(interpolated between 500 (line "),
             std::string("  T1A       ASME Section II Part D, Table 1A"),
         })
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;

    // Exit code 1 means the command was understood but the bank has no such material; the calls
    // below leave out arguments and give exit code 2.
    const auto none = test::runProgram(kBuilder, {"dump", src.string(), "1999"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("N_ASME holds no material 1999"), std::string::npos) << none.err;
    EXPECT_EQ(test::runProgram(kBuilder, {"dump", src.string()}).exitCode, 2);
    EXPECT_EQ(test::runProgram(kBuilder, {"bank", src.string()}).exitCode, 2);
}

TEST(InstallationTree, MaterialDatabanksArePairsOfIndexAndRecords) {
    for (const char* bank : {"N_ASME", "N_CODAP", "N_ADM", "N_ENLIB"}) {
        SCOPED_TRACE(bank);
        const fs::path index = kTree / "DAT" / "PDA" / (std::string(bank) + "I.PDA");
        const fs::path property = kTree / "DAT" / "PDA" / (std::string(bank) + "P.PDA");
        ASSERT_TRUE(fs::is_regular_file(index));
        ASSERT_TRUE(fs::is_regular_file(property));
        EXPECT_EQ(fs::file_size(index), 4000u);
        EXPECT_EQ(fs::file_size(property) % 1220, 0u);
        // Every record's word 1 is the number its index entry names.
        const std::string idx = test::readFile(index);
        const std::string prop = test::readFile(property);
        const long records = static_cast<long>(prop.size() / 1220);
        // The two files are tied together only by position, so entry i must name the material of
        // record i. A float holds every 16-bit integer exactly, which makes the plain comparison
        // sound.
        for (long i = 1; i <= records; ++i)
            EXPECT_EQ(static_cast<float>(entryOf(idx, i)), wordOf(prop, i, 1)) << i;
        // The entry after the last record must be 0, so the index names no material without a
        // record. The check needs a bank of fewer than 2000 records, or the entry would lie past
        // the end of the index.
        EXPECT_EQ(entryOf(idx, records + 1), 0);
    }
}

// The installed ASME bank: each material with the chart the reference's material
// properties name for it (chart number in word 18, chart text at 201-204); none for the
// tube SA-179 and the bolting, which the reference gives no chart.
TEST(InstallationTree, DatabankMaterialsNameTheirExternalPressureChart) {
    const std::string idx = test::readFile(kTree / "DAT" / "PDA" / "N_ASMEI.PDA");
    const std::string prop = test::readFile(kTree / "DAT" / "PDA" / "N_ASMEP.PDA");
    struct Case {
        std::int16_t material;
        float chart;
        const char* text;
        const char* what;
    };
    // Three situations are covered: a number with its text, neither of the two for the bolting,
    // and a number with a blank text where the designation has more than 4 characters. NFC-2 has
    // 5, so a reader that goes by the text alone would find no chart for it.
    const Case cases[] = {
        {1109, 102.f, "CS-2", "SA-516 70 plate"},   {1110, 102.f, "CS-2", "SA-515 70 plate"},
        {1107, 101.f, "CS-1", "SA-285 C plate"},    {1120, 102.f, "CS-2", "SA-106 B pipe"},
        {1121, 102.f, "CS-2", "SA-53 B pipe"},      {1122, 102.f, "CS-2", "SA-333 6 pipe"},
        {1211, 102.f, "CS-2", "SA-105 forging"},    {1212, 102.f, "CS-2", "SA-350 LF2 forging"},
        {1267, 102.f, "CS-2", "SA-216 WCB"},        {1240, 201.f, "HA-1", "SA-240 304 plate"},
        {1241, 201.f, "HA-1", "SA-312 TP304 pipe"}, {1242, 201.f, "HA-1", "SA-312 TP304 welded"},
        {1408, 201.f, "HA-1", "SA-213 TP304 tube"}, {1216, 201.f, "HA-1", "SA-182 F304"},
        {1403, 101.f, "CS-1", "SA-179 tube: CS-1, below 30 ksi specified minimum yield"},
        {1159, 0.f, "    ", "SA-193 B7 bolting"},
        {1502, 316.f, "    ", "SB-111 C68700: NFC-2 does not fit the field, kept by its number"},
        {1509, 402.f, "    ", "SB-338 Gr 2: NFT-2, kept by its number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Records count from 1, so 0 stands for not found and also lets the loop stop at the first
        // match.
        long record = 0;
        for (long i = 1; i <= 2000 && record == 0; ++i)
            if (entryOf(idx, i) == c.material) record = i;
        // This must stop the case at once: with record 0 the offsets below would be negative, and
        // wordOf would read in front of the buffer.
        ASSERT_GT(record, 0);
        EXPECT_EQ(wordOf(prop, record, 18), c.chart);
        EXPECT_EQ(prop.substr(static_cast<std::size_t>(1220 * (record - 1) + 240 + 200), 4),
                  c.text);
    }
}

}  // namespace databank_test
}  // namespace
}  // namespace kalvo
