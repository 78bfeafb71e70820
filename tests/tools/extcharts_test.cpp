// The external-pressure chart modes of the data builder: the geometric chart into the C++
// table the engine is built with, the material charts into V_EXPCHR.PDA, and the faults
// each stops on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace extcharts_test {

namespace fs = std::filesystem;
using test::TempDir;

// Runs the built kalvo_databuild program on chart sources and judges it by exit code, error text
// and the bytes it writes. The tests pass a source text to build(), which returns everything as a
// Built; the geometric tests start from the installation's chart, the material tests from short
// texts under kChartHead. realAt and intAt decode the 1088-byte records of the binary chart file,
// so the size has to be asserted before they are used. The last test runs no builder: it reads
// V_EXPCHR.PDA from the build tree, which must have been made beforehand.
const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";

// An empty `out` stands for a missing output file as well as for an empty one.
struct Built {
    int exitCode = -1;
    std::string err, out;
};

// The leading argument "geochart" selects the geometric mode; without it the same program takes
// the source as material charts. The output is read into memory while the temporary directory is
// still in scope, so callers need no file afterwards.
Built build(const std::string& source, bool geochart) {
    TempDir dir;
    const fs::path src = dir.path() / "src.txt";
    const fs::path out = dir.path() / "out";
    test::writeFile(src, source);
    const auto r = geochart ? test::runProgram(kBuilder, {"geochart", src.string(), out.string()})
                            : test::runProgram(kBuilder, {src.string(), out.string()});
    Built b{r.exitCode, r.err, ""};
    if (fs::exists(out)) b.out = test::readFile(out);
    return b;
}

// The installation's own chart source, with one line replaced.
std::string geoSource(const std::string& from = "", const std::string& to = "") {
    std::string s = test::readFile(fs::path(KALVO_SOURCE_DIR) / "data/tables/geo-chart.txt");
    // With an empty `from` the source is returned as it stands.
    if (!from.empty()) {
        const auto at = s.find(from);
        // A row that is no longer in the chart source is reported here, and the text then goes on
        // unchanged. A case whose `from` has gone stale thus fails by name.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
    }
    return s;
}

TEST(GeoChartBuilder, TheInstallationsChartBuilds) {
    const Built b = build(geoSource(), true);
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // The declaration has to match the name and type the engine uses; the values in the table are
    // not compared here.
    EXPECT_NE(b.out.find("const GeoChartTable kGeoChartTable"), std::string::npos);
}

TEST(GeoChartBuilder, RefusesABrokenRow) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each case edits one row of a complete chart and leaves the rest valid, so the message can
    // only come from that edit. The first changes just the last printed digit, 0.000641 to
    // 0.000642, and must still be caught.
    const Case cases[] = {
        {"100  | 2     | 0.000641", "100  | 2     | 0.000642",
         "differs from the chart's printed row"},
        {"4    | 2.6   | 0.0884", "4    | 2.6   | 0.0999", "A must not rise"},
        {"4    | 3     | 0.0839", "4    | 2.5   | 0.0839", "L/Do must rise"},
        {"4    | 50    | 0.072      | G", "4    | 40    | 0.072      | G",
         "does not end at L/Do 50"},
        {"5    | 1.4   | 0.0929     | G", "5    | 1.4   | 0.0929     | Q", "not declared"},
        {"6    | 1.2   | 0.0837", "7    | 1.2   | 0.0837", "out of order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const Built b = build(geoSource(c.from, c.to), true);
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
        // A refused source must leave no output file behind.
        EXPECT_TRUE(b.out.empty());
    }
}

// Records and 4-byte words both count from 1: record 11, word 3 starts at byte 10 x 1088 + 4 x 2 =
// 10888. The copy by memcpy avoids an unaligned read, and no bound is checked, so the caller must
// know the size.
float realAt(const std::string& bytes, std::size_t record, std::size_t word) {
    float v;
    std::memcpy(&v, bytes.data() + (record - 1) * 1088 + 4 * (word - 1), sizeof v);
    return v;
}
// Uses the same numbering as realAt; the counts of curves and points are stored as integers among
// the reals.
std::int32_t intAt(const std::string& bytes, std::size_t record, std::size_t word) {
    std::int32_t v;
    std::memcpy(&v, bytes.data() + (record - 1) * 1088 + 4 * (word - 1), sizeof v);
    return v;
}

// Declares S as the one source, which is why a chart that cites T is refused as not declared.
constexpr const char* kChartHead = "form ext-charts\nsource S | a reference\n";

TEST(MaterialChartBuilder, ChartsLandInTheirRecords) {
    // Two curves of unequal length in one chart show how the points are packed, and a '-' in place
    // of the modulus shows how a missing one is stored.
    const Built b = build(std::string(kChartHead) +
                              "chart 201 | HA-1 | 5 | S\n"
                              "curve 100 | 28.3\n1e-5 | 140\n1e-4 | 1400\n"
                              "curve 300 | -\n2e-5 | 130\n"
                              "chart 348 | NFN-26 | 0 | S\ncurve 70 | 10\n1e-4 | 500\n",
                          false);
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // The file has its full 85 records (92480 bytes) even when the source gives two charts.
    ASSERT_EQ(b.out.size(), 85u * 1088u);
    // Chart 201 is record 11: A, B, parameters, moduli, counts, B limit.
    EXPECT_EQ(realAt(b.out, 11, 1), 1e-5f);
    // Points of successive curves follow one another without a gap: curve 100 fills words 1 and 2,
    // so curve 300 starts at word 3.
    EXPECT_EQ(realAt(b.out, 11, 3), 2e-5f);
    // B values start at word 121 in the same order as A, so word 122 belongs to the second point,
    // 1e-4.
    EXPECT_EQ(realAt(b.out, 11, 122), 1400.f);
    // Curve parameters start at word 241; the second curve is word 242.
    EXPECT_EQ(realAt(b.out, 11, 242), 300.f);
    EXPECT_EQ(realAt(b.out, 11, 251), 28.3f);
    EXPECT_EQ(realAt(b.out, 11, 252), 0.f);  // none printed
    // Word 261 counts the curves, and the words from 262 on give the points of each: 2 for curve
    // 100, then 1 for curve 300.
    EXPECT_EQ(intAt(b.out, 11, 261), 2);
    EXPECT_EQ(intAt(b.out, 11, 262), 2);
    EXPECT_EQ(intAt(b.out, 11, 263), 1);
    // Word 272 is the last of the record, since 1088 / 4 = 272.
    EXPECT_EQ(realAt(b.out, 11, 272), 5.f);
    // Chart 348 is record 68 (curve 48 + 20); record 1 holds nothing.
    EXPECT_EQ(intAt(b.out, 68, 261), 1);
    EXPECT_EQ(intAt(b.out, 1, 261), 0);
}

TEST(MaterialChartBuilder, RefusesWhatTheEngineCannotRead) {
    struct Case {
        const char* body;
        const char* message;
    };
    // Each body breaks one rule: a known chart number, rising parameters, rising A within a curve,
    // at least one point per curve, one definition per chart, a declared source.
    const Case cases[] = {
        {"chart 111 | X | 0 | S\ncurve 1 | 1\n1 | 1\n", "outside the series table"},
        {"chart 101 | X | 0 | S\ncurve 200 | 1\n1 | 1\ncurve 100 | 1\n1 | 1\n",
         "curve parameters must rise"},
        {"chart 101 | X | 0 | S\ncurve 100 | 1\n2 | 1\n1 | 1\n", "A must rise"},
        {"chart 101 | X | 0 | S\ncurve 100 | 1\ncurve 200 | 1\n1 | 1\n", "a curve without points"},
        {"chart 101 | X | 0 | S\ncurve 100 | 1\n1 | 1\nchart 101 | X | 0 | S\n", "given twice"},
        {"chart 101 | X | 0 | T\n", "not declared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const Built b = build(std::string(kChartHead) + c.body, false);
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
    }
}

// Every chart of the reference tables: its record, curve parameters (deg F; CS-1 converted
// from deg C, CS-3 by yield in psi) and points per curve as the 2025 tables print them.
TEST(InstallationTree, ChartFileHoldsEveryReferenceChart) {
    const std::string bytes =
        test::readFile(fs::path(KALVO_BUILD_DIR) / "DAT" / "PDA" / "V_EXPCHR.PDA");
    // Stops the test before any word is read from a file of the wrong size.
    ASSERT_EQ(bytes.size(), 85u * 1088u);
    // `parameters` and `points` run in parallel, one entry per curve, and are read with the same
    // index, so they must have equal length.
    struct Case {
        const char* chart;
        long record;
        std::vector<float> parameters;
        std::vector<int> points;
    };
    // CS-1 is given in deg C and stored in deg F: 150 x 9/5 + 32 = 302, and 260 gives 500.
    const Case cases[] = {
        {"CS-1", 1, {302, 500, 698, 797, 896}, {12, 10, 13, 12, 10}},
        {"CS-2", 2, {300, 500, 700, 800, 900}, {12, 13, 8, 9, 10}},
        {"CS-3", 3, {40000, 45000, 50000, 55000, 60000}, {5, 5, 5, 5, 5}},
        {"HA-1", 11, {100, 400, 700, 900, 1200, 1500}, {8, 9, 12, 10, 9, 8}},
        {"HA-2", 12, {100, 400, 700, 900, 1200, 1500}, {14, 13, 11, 10, 11, 8}},
        {"HA-3", 13, {100, 400, 600, 800}, {6, 6, 6, 6}},
        {"HA-4", 14, {100, 300, 400, 600, 800}, {7, 7, 6, 6, 6}},
        {"NFC-1", 35, {150}, {8}},
        {"NFC-2", 36, {400}, {15}},
        {"NFC-3", 37, {150, 400, 600}, {10, 9, 18}},
        {"NFC-4", 38, {150, 250, 400, 700}, {14, 17, 16, 15}},
        {"NFC-5", 39, {100, 300}, {14, 5}},
        {"NFC-6", 40, {200, 300}, {11, 12}},
        {"NFC-7", 41, {70, 200, 400}, {19, 19, 19}},
        {"NFC-8", 42, {150, 400, 600}, {15, 15, 12}},
        {"NFT-4", 74, {100, 200, 400, 600}, {15, 15, 15, 15}},
        {"NFT-5", 75, {100, 200, 400, 600}, {15, 15, 15, 15}},
    };
    std::vector<long> used;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        used.push_back(c.record);
        // The curve count is asserted first, because the loop below relies on it.
        ASSERT_EQ(intAt(bytes, c.record, 261), static_cast<int>(c.parameters.size()));
        for (std::size_t k = 0; k < c.parameters.size(); ++k) {
            const long w = static_cast<long>(k);
            EXPECT_EQ(realAt(bytes, c.record, 241 + w), c.parameters[k]);
            EXPECT_EQ(intAt(bytes, c.record, 262 + w), c.points[k]);
        }
    }
    // Records not listed above must hold no curves. A chart added to the data therefore needs its
    // own case here, or this loop fails.
    for (long r = 1; r <= 85; ++r) {
        if (std::find(used.begin(), used.end(), r) == used.end()) {
            EXPECT_EQ(intAt(bytes, r, 261), 0) << "record " << r;
        }
    }
    // CS-2 300 F at A 1e-3: B 12300 psi (word 120 + 6: its sixth point).
    EXPECT_EQ(realAt(bytes, 2, 6), 1.0e-3f);
    EXPECT_EQ(realAt(bytes, 2, 120 + 6), 12300.f);
    // CS-1 150 C: first point 1 MPa = 10^6 / 6894.757293 psi = 145.038; modulus 200000 MPa =
    // 29.0075 x 10^6 psi. The other charts print no modulus.
    EXPECT_NEAR(realAt(bytes, 1, 121), 145.038f, 1e-3f);
    EXPECT_NEAR(realAt(bytes, 1, 251), 29.0075f, 1e-4f);
    EXPECT_EQ(realAt(bytes, 2, 251), 0.f);
}

}  // namespace extcharts_test
}  // namespace
}  // namespace kalvo
