// External-pressure chart factors. Factor A is checked against the chart's printed rows
// (log-log interpolation worked by hand), factor B against a small test chart whose curves
// are given below, interpolated log-log along a curve and, between two curves, linearly in
// B over the logarithm of the temperature; E linearly in the temperature.

#include "extpress/charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress/geochart.h"
#include "extpress_setup.h"
#include "materials/prop.h"
#include "run/state.h"
#include "support/case_trace.h"
#include "support/fakes/scripted_dialogs.h"
#include "support/files.h"
#include "support/record_writer.h"

namespace kalvo {
namespace {
namespace charts_test {

namespace fs = std::filesystem;
using test::caseTrace;
using test::show;

// ---- factor A ----

struct ACase {
    float doT, lOverDo, a, lOverDoAfter;
    const char* why;
    const char* source;
};
constexpr ACase kA[] = {
    {100, 3.0f, 0.00041512f, 3.0f, "row 100 between (2, 0.000641) and (4, 0.000305)",
     "exp(ln .000641 + ln(.000305/.000641) ln 1.5 / ln 2)"},
    {1000, 0.3f, 0.00014379f, 0.3f, "row 1000 between (0.2, 0.000221) and (0.4, 0.000106)",
     "exp(ln .000221 + ln(.000106/.000221) ln 1.5 / ln 2)"},
    {4, 80.f, 0.072f, 50.f, "L/Do above 50 is taken as 50 and handed back", "row 4 last point"},
    {100, 0.01f, 0.0741f, 0.05f, "L/Do below 0.05 is taken as 0.05", "row 100 first point"},
    {4, 1.0f, 0.0959f, 1.0f, "left of a row's first point the first point holds",
     "row 4 first point (2.2, 0.0959)"},
    {4, 40.f, 0.072f, 40.f, "between the row's last two points, both 0.072", "row 4"},
    {2, 3.0f, 0.0839f, 3.0f, "Do/t below 4: the first row", "row 4 point (3, 0.0839)"},
    {2000, 0.3f, 0.00014379f, 0.3f, "Do/t above 1000: the last row", "as row 1000 above"},
    {100, 2.0f, 0.000641f, 2.0f, "Do/t exactly a row's: that row alone", "row 100 point"},
    {90, 50.f, 0.00013585f, 50.f, "between rows 80 and 100 at their last points",
     "exp(ln .00011 + ln(.000172/.00011) ln 0.9 / ln 0.8)"},
};

TEST(FactorA, ChartRows) {
    test::Bench b;
    for (const ACase& c : kA) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("Do/t", c.doT), show("L/Do", c.lOverDo)}));
        float l = c.lOverDo;
        const float a = EPFACA(b.e, c.doT, l);
        EXPECT_NEAR(a, c.a, c.a * 2e-4f);
        EXPECT_FLOAT_EQ(l, c.lOverDoAfter);
    }
}

TEST(FactorA, ChartRowsRiseInLengthAndFallInStrain) {
    const GeoChartTable& t = kGeoChartTable;
    ASSERT_EQ(t.rows, 24);
    for (long r = 0; r < t.rows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        SCOPED_TRACE("row Do/t " + std::to_string(t.doT[i]));
        ASSERT_GE(t.points[i], 2);
        ASSERT_LE(t.points[i], 21);
        EXPECT_EQ(t.lOverDo[i][static_cast<std::size_t>(t.points[i] - 1)], 50.f);
        for (long p = 1; p < t.points[i]; ++p) {
            const auto k = static_cast<std::size_t>(p);
            EXPECT_GT(t.lOverDo[i][k], t.lOverDo[i][k - 1]);
            EXPECT_LE(t.a[i][k], t.a[i][k - 1]);
        }
        if (r > 0) {
            EXPECT_GT(t.doT[i], t.doT[i - 1]);
        }
    }
}

TEST(FactorA, NoNumberGivesNoCrash) {
    test::Bench b;
    float l = std::nanf("");
    const float a = EPFACA(b.e, std::nanf(""), l);
    EXPECT_FALSE(std::isinf(a));
}

// An ASME library that holds the charts answers first.
struct ChartLibrary final : Korlind {
    std::int64_t prop(const LibraryRequest&, std::span<float, 30>, std::span<char, 80>) override {
        return libstat::NoMaterial;
    }
    float price(std::int64_t, std::int64_t) override { return 0.f; }
    void setVesselDivClassAsme(std::int64_t) override {}
    bool factorA(float, float&, float& a) override {
        a = 0.5f;
        return true;
    }
    std::int64_t factorB(std::int64_t, float, float&, float&, float& b, float&,
                         std::array<float, 3>&, float) override {
        b = 12.5f;
        return 2;
    }
};

TEST(FactorA, InstalledLibraryAnswersFirst) {
    test::Bench b;
    ChartLibrary lib;
    b.e.platform.setKorlind(&lib);
    float l = 3.f;
    EXPECT_EQ(EPFACA(b.e, 100.f, l), 0.5f);
    ChartAnswer ans;
    float a = 1e-4f;
    V_EXPCHR(b.e, 5001, 100.f, a, 0.f, ans);
    EXPECT_EQ(ans.status, 2);
    EXPECT_EQ(ans.b, 12.5f);  // the library's answer stands, not rounded
    b.e.platform.setKorlind(nullptr);
}

// ---- factor B ----

// The test chart: curves at 100 F (E 29.0e6) and 300 F (E 27.0e6), B limit 0.
const std::vector<test::TestCurve> kTestCurves = {
    {100.f, 29.f, {{1e-5f, 145.f}, {1e-4f, 1450.f}, {1e-3f, 12000.f}, {1e-2f, 16000.f}}},
    {300.f, 27.f, {{1e-5f, 135.f}, {1e-4f, 1350.f}, {1e-3f, 11000.f}, {1e-2f, 15000.f}}},
};
// The same curves by yield strength (psi) for chart 103.
const std::vector<test::TestCurve> kYieldCurves = {
    {30000.f, 29.f, kTestCurves[0].points},
    {60000.f, 27.f, kTestCurves[1].points},
};

constexpr long kMatChart201 = 5001;  // chart 201 (record 11): the test chart
constexpr long kMatNoChart = 5002;   // no chart number; modulus 0.2 (10^6 stress units)
constexpr long kMatChart103 = 5003;  // chart 103; yield by the test
constexpr long kMatChart202 = 5004;  // chart 202 (record 12): a record without data
constexpr long kMatChart203 = 5005;  // chart 203 (record 13): 11 curves, not readable
constexpr long kMatChart111 = 5006;
constexpr long kMatChart651 = 5007;
constexpr long kMatChart706 = 5008;
constexpr long kMatChart102 = 5009;
constexpr long kChartWord = 18;

class FactorB : public ::testing::Test {
  protected:
    void SetUp() override {
        auto chart = [&](long m, float c) { b.lib.materials[m].generalData = {{kChartWord, c}}; };
        chart(kMatChart201, 201);
        chart(kMatNoChart, 0);
        chart(kMatChart103, 103);
        chart(kMatChart202, 202);
        chart(kMatChart203, 203);
        chart(kMatChart111, 111);
        chart(kMatChart651, 651);
        chart(kMatChart706, 706);
        chart(kMatChart102, 102);
        b.lib.materials[kMatNoChart].values[propcode::Modulus] = 0.2f;
        test::RecordWriter w(1088, 85);
        test::writeChart(w, 11, kTestCurves);
        test::writeChart(w, 2, kTestCurves);
        test::writeChart(w, 3, kYieldCurves);
        test::writeChart(w, 13, kTestCurves, 0.f, 11);
        w.write(b.pda("V_EXPCHR.PDA"));
    }
    ChartAnswer chartB(long material, float tempF, float a, float chart = 0.f, float bIn = 0.f) {
        ChartAnswer ans;
        ans.b = bIn;
        V_EXPCHR(b.e, material, tempF, a, chart, ans);
        return ans;
    }
    bool posted(std::int64_t number) const { return test::posted(b.e, number); }
    test::Bench b;
};

struct BCase {
    float tempF, a, bExpected, eExpected;
    const char* why;
    const char* source;
};
const BCase kB[] = {
    {200.f, 3e-4f, 3790.f, 28.0e6f, "between the curves at 200 F",
     "300 F: exp(ln1350+ln(11000/1350)log10 3)=3672.99; 100 F: 3974.44; "
     "3974.44+(3672.99-3974.44)ln2/ln3=3784.24, up to 10: 3790; E 29+(27-29)/2"},
    {100.f, 1e-4f, 1450.f, 29.0e6f, "a chart point at the lowest curve", "point (1e-4, 1450)"},
    {100.f, 0.05f, 16000.f, 29.0e6f, "right of a curve its last point holds", "(1e-2, 16000)"},
    {100.f, 5e-6f, 0.f, 29.0e6f, "left of a curve: B = 0 (the caller's elastic rule)",
     "A below the first point 1e-5"},
    {200.f, 0.f, 0.f, 28.0e6f, "A = 0: B = 0, E set", "as above"},
    {300.f, 3e-4f, 3680.f, 27.0e6f, "at the highest curve's temperature", "3672.99 up to 10"},
    {50.f, 3e-4f, 3980.f, 29.0e6f, "below the lowest curve: that curve", "3974.44 up to 10"},
};

TEST_F(FactorB, TestChart) {
    for (const BCase& c : kB) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("T", c.tempF), show("A", c.a)}));
        const ChartAnswer ans = chartB(kMatChart201, c.tempF, c.a);
        EXPECT_EQ(ans.status, chartstat::Value);
        EXPECT_NEAR(ans.b, c.bExpected, 1e-3f);
        EXPECT_NEAR(ans.e, c.eExpected, 1.f);
        EXPECT_EQ(ans.info, (std::array<float, 3>{2.f, 1.f, 1.f}));
    }
}

// A from B on the test chart: at 100 F, B 1000 lies between (1e-5, 145) and (1e-4, 1450):
// A = exp(ln 1e-5 + ln 10 x ln(1000/145)/ln 10) = 6.8966e-5 (on the elastic line B = A E/2,
// 2 x 1000/29e6); between the curves at 200 F linearly in A over ln T.
TEST_F(FactorB, FactorAFromB) {
    struct Case {
        float tempF, b, a;
        std::int64_t status;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {100.f, 1000.f, 6.89655e-5f, chartstat::Value, "100 F curve", "2 x 1000 / 29e6"},
        {200.f, 1000.f, 7.21887e-5f, chartstat::Value, "between the curves",
         "100 F: 6.8966e-5; 300 F: 2 x 1000/27e6 = 7.4074e-5; + (7.4074 - 6.8966)e-5 ln2/ln3"},
        {100.f, 20000.f, 1e-2f, chartstat::Value, "above the curve: its last point's A",
         "(1e-2, 16000)"},
        {100.f, 100.f, 0.f, chartstat::LeftOfCurve, "below the first point: status 3", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("T", c.tempF), show("B", c.b)}));
        b.fresh();
        ChartAnswer ans;
        ans.b = c.b;
        float a = 0.f;
        V_EXPCHR(b.e, kMatChart201, c.tempF, a, 0.f, ans);
        EXPECT_EQ(ans.status, c.status);
        EXPECT_NEAR(a, c.a, c.a * 1e-4f + 1e-12f);
        EXPECT_EQ(ans.b, c.b);  // as given, not rounded
    }
}

TEST_F(FactorB, ModulusOfCoversAndTubesFromTheirRecords) {
    b.e.div2.recB(1)(div2w::Modulus) = 200000.f;
    b.e.div2.tube(div2w::Modulus) = 29.0e6f;
    EXPECT_NEAR(EPEMOD(b.e, slot::FrontCover, 0.f, 0.006894757f), 29007548.f, 5.f);
    EXPECT_EQ(EPEMOD(b.e, slot::Tubes, 0.f, 1.f), 29.0e6f);
    EXPECT_EQ(EPEMOD(b.e, slot::Shell, 7.f, 1.f), 7.f);
    EXPECT_EQ(EPEMOD(b.e, slot::RearCover, 7.f, 1.f), 7.f);  // no modulus in its record
}

TEST_F(FactorB, AboveTheHighestCurveTakesItWithLimit539) {
    const ChartAnswer ans = chartB(kMatChart201, 400.f, 1e-4f);
    EXPECT_EQ(ans.b, 1350.f);
    EXPECT_NEAR(ans.e, 27.0e6f, 1.f);
    EXPECT_TRUE(posted(539));
}

TEST_F(FactorB, DesignCodeTwoMarksTheChartInformation) {
    b.e.run.rc(rc::DesignCodeCopy) = 2.f;
    EXPECT_EQ(chartB(kMatChart201, 100.f, 1e-4f).info, (std::array<float, 3>{2.f, 1.f, 2.f}));
}

TEST_F(FactorB, GivenChartNumberReplacesTheMaterials) {
    const ChartAnswer ans = chartB(kMatNoChart, 100.f, 1e-4f, 201.9f);
    EXPECT_EQ(ans.status, chartstat::Value);
    EXPECT_EQ(ans.b, 1450.f);
}

// No chart value: the Limit says why, a chart the installation does not hold (3281: none of
// that number, or a record without usable data) or none named by the material (3282).
TEST_F(FactorB, NoChartValuePostsTheLimitOfItsCause) {
    struct Case {
        long material;
        std::int64_t limit;
        const char* why;
    };
    const Case cases[] = {
        {kMatChart111, 3281, "curve 11 of series 1"},
        {kMatNoChart, 3282, "chart 0"},
        {kMatChart651, 3281, "curve 51 of series 6"},
        {kMatChart706, 3281, "series 7"},
        {kMatChart202, 3281, "a record with curve count 0"},
        {kMatChart203, 3281, "a record with 11 curves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        const ChartAnswer ans = chartB(c.material, 100.f, 1e-4f, 0.f, 120.f);
        EXPECT_EQ(ans.status, chartstat::NoValue);
        EXPECT_EQ(ans.b, 120.f);  // the caller's B stays
        EXPECT_TRUE(posted(c.limit));
        EXPECT_FALSE(posted(c.limit == 3281 ? 3282 : 3281));
    }
}

TEST_F(FactorB, DesignCodeThreeHasNoMessage) {
    b.e.run.rc(rc::DesignCodeCopy) = 3.f;
    const ChartAnswer ans = chartB(kMatChart111, 100.f, 1e-4f, 0.f, 120.f);
    EXPECT_EQ(ans.status, chartstat::NoValue);
    EXPECT_EQ(ans.b, 120.f);
    EXPECT_FALSE(posted(3281));
}

TEST_F(FactorB, NoMaterialKeepsNoChartOfAnEarlierCall) {
    EXPECT_EQ(chartB(kMatChart201, 100.f, 1e-4f).status, chartstat::Value);
    const ChartAnswer ans = chartB(0, 100.f, 1e-4f);
    EXPECT_EQ(ans.status, chartstat::NoValue);
    EXPECT_TRUE(posted(3282));
}

TEST_F(FactorB, MissingFileIsARecordWithoutData) {
    fs::remove(b.pda("V_EXPCHR.PDA"));
    const ChartAnswer ans = chartB(kMatChart201, 100.f, 1e-4f);
    EXPECT_EQ(ans.status, chartstat::NoValue);
    EXPECT_TRUE(posted(3281)) << "a chart file that cannot be read holds no chart";
    ASSERT_EQ(b.tree.host.failedOpens.size(), 1u);
    EXPECT_NE(b.tree.host.failedOpens[0].find("V_EXPCHR.PDA"), std::string::npos);
}

TEST_F(FactorB, SameRecordIsReadOnce) {
    EXPECT_EQ(chartB(kMatChart201, 100.f, 1e-4f).b, 1450.f);
    fs::remove(b.pda("V_EXPCHR.PDA"));  // a second open would fail and be reported
    EXPECT_EQ(chartB(kMatChart201, 300.f, 1e-4f).b, 1350.f);
    EXPECT_TRUE(b.tree.host.failedOpens.empty());
    b.fresh();  // a new run reads the file again
    EXPECT_EQ(chartB(kMatChart201, 100.f, 1e-4f).status, chartstat::NoValue);
}

TEST_F(FactorB, YieldChart103) {
    struct Case {
        int units;
        float yield, tempF, a;
        float curve, parameterYield, bExpected;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {3, 25.f, 200.f, 3e-4f, 3.f, 35558.3f, 3910.f, "metric yield 25 kgf/mm2 = 35558 psi",
         "25 x 1422.3335; B = 3974.44 + (3672.99 - 3974.44) ln(35558.3/30000)/ln 2 = 3900.5"},
        {1, 25000.f, 200.f, 3e-4f, 2.f, 25000.f, 3790.f, "yield below 30000 psi: chart 102",
         "record 2 holds the test chart: 3784.24 up to 10"},
        {1, 30000.f, 100.f, 1e-4f, 3.f, 30000.f, 1450.f, "30000 psi: chart 103 at its lowest curve",
         "(1e-4, 1450)"},
        {1, 60000.f, 100.f, 1e-4f, 3.f, 60000.f, 1350.f,
         "60000 psi: chart 103 at its highest curve", "(1e-4, 1350)"},
        {1, 40000.f, 350.f, 1e-4f, 2.f, 0.f, 1350.f, "above 300 F: chart 102", "300 F curve alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("yield", c.yield), show("T", c.tempF)}));
        b.fresh(c.units);
        b.lib.materials[kMatChart103].values[propcode::Yield] = c.yield;
        const ChartAnswer ans = chartB(kMatChart103, c.tempF, c.a);
        EXPECT_EQ(ans.info[1], c.curve);
        EXPECT_NEAR(ans.b, c.bExpected, 1e-3f);
        if (c.parameterYield > 0.f) {
            EXPECT_NEAR(ans.yield, c.parameterYield, 0.5f);
        }
    }
    // The metric run hands the yield lookup its temperature in deg C: 200 F = 93.33 C.
    b.fresh(3);
    b.lib.materials[kMatChart103].values[propcode::Yield] = 25.f;
    chartB(kMatChart103, 200.f, 3e-4f);
    const auto temps = b.lib.temperatures(propcode::Yield);
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_NEAR(temps[0], 93.333f, 1e-3f);
}

TEST_F(FactorB, ModulusFallbackInPsi) {
    b.fresh(2);
    b.e.run.rc(rc::ChartFallbackMode) = 2.f;
    const ChartAnswer ans = chartB(kMatNoChart, 200.f, 3e-4f, 0.f, 500.f);
    EXPECT_EQ(ans.status, chartstat::Value);
    EXPECT_EQ(ans.b, 0.f);
    // 0.2e6 N/mm2 = 0.2e6 / 0.006894757 psi
    EXPECT_NEAR(ans.e, 29007548.f, 5.f);
    EXPECT_TRUE(posted(137));
    const auto temps = b.lib.temperatures(propcode::Modulus);
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_NEAR(temps[0], 93.333f, 1e-3f);  // 200 F in deg C
}

// A batch run asks no one: the chart has no value, as under fallback 0 (Limit 3282), and the
// B the caller held is not made a chart value.
TEST_F(FactorB, BatchRunAsksNothing) {
    test::ScriptedDialogs dialogs;
    dialogs.replies.push_back({dialog::Answered, "1000"});
    b.e.platform.setQuellor(&dialogs);
    b.e.run.rc(rc::ChartFallbackMode) = 1.f;
    const ChartAnswer ans = chartB(kMatNoChart, 100.f, 1e-4f, 0.f, 120.f);
    b.e.platform.setQuellor(nullptr);
    EXPECT_EQ(ans.status, chartstat::NoValue);
    EXPECT_EQ(ans.b, 120.f);
    EXPECT_TRUE(posted(3282));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FactorB, AskedBIsInTheRunsStressUnit) {
    struct Case {
        int units;
        const char* typed;
        float bExpected;
        std::int64_t status;
        const char* why;
    };
    const Case cases[] = {
        {1, "1000", 1000.f, chartstat::Value, "US: psi as typed"},
        {2, "10", 1460.f, chartstat::Value, "SI: 10 N/mm2 = 1450.38 psi, up to 10"},
        {1, "-5", 0.f, chartstat::NoValue,
         "a B not above 0 is no B: no chart value, as under fallback 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh(c.units);
        test::ScriptedDialogs dialogs;
        dialogs.replies.push_back({dialog::Answered, c.typed});
        b.e.platform.setQuellor(&dialogs);
        b.e.run.paths.runModeText.assign("/AD");  // an interactive run
        b.e.run.rc(rc::ChartFallbackMode) = 1.f;
        const ChartAnswer ans = chartB(kMatNoChart, 100.f, 1e-4f);
        b.e.platform.setQuellor(nullptr);
        EXPECT_EQ(ans.status, c.status);
        EXPECT_NEAR(ans.b, c.bExpected, 1e-3f);
        EXPECT_EQ(posted(3282), c.status == chartstat::NoValue);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].size(), 3u);
    }
}

// ---- the installed charts ----

// ASME II-D 2025 Table CS-2, curve 500 F, as data/pda/V_EXPCHR.PDA.txt holds it.
struct TablePoint {
    float a, b;
};
constexpr TablePoint kCs2At500F[] = {
    {1.00e-5f, 135.f},   {1.85e-4f, 2500.f},  {6.75e-4f, 9000.f},  {9.00e-4f, 9650.f},
    {1.00e-3f, 10000.f}, {2.50e-3f, 12000.f}, {3.00e-3f, 12400.f}, {8.00e-3f, 14200.f},
    {1.00e-2f, 14600.f}, {1.50e-2f, 15500.f}, {2.00e-2f, 16100.f}, {2.80e-2f, 16900.f},
    {1.00e-1f, 16900.f},
};
constexpr long kMatCs2 = 5101;  // chart 102 (CS-2), as SA-516 70 names it
constexpr long kMatHa1 = 5102;  // chart 201 (HA-1), as SA-240 304 names it

class InstalledCharts : public ::testing::Test {
  protected:
    void SetUp() override {
        b.lib.materials[kMatCs2].generalData = {{kChartWord, 102.f}};
        b.lib.materials[kMatHa1].generalData = {{kChartWord, 201.f}};
    }
    // Record `n` of the installed chart file.
    ChartRecord record(long n) const {
        const std::string bytes = test::readFile(b.pda("V_EXPCHR.PDA"));
        ChartRecord r;
        const auto at = static_cast<std::size_t>(n - 1) * sizeof r;
        if (bytes.size() >= at + sizeof r) std::memcpy(&r, bytes.data() + at, sizeof r);
        return r;
    }
    ChartAnswer chartB(long material, float tempF, float a) {
        ChartAnswer ans;
        V_EXPCHR(b.e, material, tempF, a, 0.f, ans);
        return ans;
    }
    bool posted(std::int64_t number) const { return test::posted(b.e, number); }
    float lookup(const ChartRecord& r, float tempF, float a) {
        float out = 0.f, e = 0.f;
        EPCU(b.e, r, 4, tempF, a, out, e, kMatCs2);
        return out;
    }
    test::Bench b;
};

// At each tabulated A the table's B (the lookup is exact there; the factor-B routine rounds
// up to 10 psi, and every B of this curve but the first is a multiple of 10). At the first
// point itself A is not right of the curve (B limit 0: A at or left of the first point
// gives B = 0 and the caller's elastic rule B = A E / 2); just right of it, its B.
TEST_F(InstalledCharts, Cs2At500FGivesTheTabulatedB) {
    const ChartRecord cs2 = record(2);
    ASSERT_EQ(cs2.curves, 5);
    ASSERT_EQ(cs2.parameter[1], 500.f);
    for (std::size_t i = 1; i < std::size(kCs2At500F); ++i) {
        const TablePoint& p = kCs2At500F[i];
        SCOPED_TRACE("A " + std::to_string(p.a));
        EXPECT_NEAR(lookup(cs2, 500.f, p.a), p.b, p.b * 1e-3f);
        b.fresh();
        const ChartAnswer ans = chartB(kMatCs2, 500.f, p.a);
        EXPECT_EQ(ans.status, chartstat::Value);
        EXPECT_EQ(ans.b, p.b);
    }
    EXPECT_EQ(lookup(cs2, 500.f, 1.0e-5f), 0.f);
    EXPECT_NEAR(lookup(cs2, 500.f, 1.0001e-5f), 135.f, 0.135f);
}

// Between two tabulated points B follows the straight line of the log-log chart.
TEST_F(InstalledCharts, Cs2At500FBetweenPointsLogLog) {
    struct Case {
        float tempF, a, b;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {500.f, 2.0e-3f, 11478.85f, "between (1e-3, 10000) and (2.5e-3, 12000)",
         "exp(ln 10000 + ln(12000/10000) ln 2 / ln 2.5) = 10000 x 1.2^0.756471"},
        {500.f, 5.0e-3f, 13307.0f, "between (3e-3, 12400) and (8e-3, 14200)",
         "exp(ln 12400 + ln(14200/12400) ln(5/3) / ln(8/3)) = 12400 x 1.145161^0.520810"},
        {500.f, 1.0e-4f, 1351.07f, "on the elastic line between (1e-5, 135) and (1.85e-4, 2500)",
         "exp(ln 135 + ln(2500/135) ln 10 / ln 18.5) = 135 x 18.518519^0.789159"},
        {500.f, 0.05f, 16900.f, "between (2.8e-2, 16900) and (0.1, 16900): flat", "16900"},
    };
    const ChartRecord cs2 = record(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("T", c.tempF), show("A", c.a)}));
        EXPECT_NEAR(lookup(cs2, c.tempF, c.a), c.b, c.b * 1e-4f);
    }
}

// The 300 F curve starts at the 2025 table's first point; the older point 1.76e-5 / 250 is
// not in the file.
TEST_F(InstalledCharts, Cs2At300FStartsAtTheTablesFirstPoint) {
    const ChartRecord cs2 = record(2);
    ASSERT_EQ(cs2.parameter[0], 300.f);
    ASSERT_EQ(cs2.points[0], 12);
    EXPECT_EQ(cs2.a[0], 1.0e-5f);
    EXPECT_EQ(cs2.b[0], 145.f);
    EXPECT_EQ(cs2.a[1], 1.72e-4f);
    EXPECT_EQ(cs2.b[1], 2500.f);
    for (std::size_t i = 0; i < cs2.a.size(); ++i) {
        EXPECT_NE(cs2.a[i], 1.76e-5f) << "point " << i;
    }
    EXPECT_NEAR(lookup(cs2, 300.f, 1.72e-4f), 2500.f, 2.5f);
}

// HA-1 (the stainless chart of SA-240 304): curves 100 to 1500 F; above the last curve the
// last one holds with limit message 539, nothing is extrapolated.
TEST_F(InstalledCharts, Ha1AboveItsLastCurveTakesItWithLimit539) {
    const ChartRecord ha1 = record(11);
    ASSERT_EQ(ha1.curves, 6);
    EXPECT_EQ(ha1.parameter[5], 1500.f);
    const float a = 1.0e-3f;
    const ChartAnswer at1500 = chartB(kMatHa1, 1500.f, a);
    EXPECT_FALSE(posted(539));
    b.fresh();
    const ChartAnswer at1600 = chartB(kMatHa1, 1600.f, a);
    EXPECT_TRUE(posted(539));
    EXPECT_EQ(at1600.b, at1500.b);
    EXPECT_GT(at1500.b, 0.f);
}

// CS-3 by the material's yield strength (300 F and below): the curve printed "38,000 to
// 40,000" is keyed 40000 psi, so a yield of 38 ksi reads it; 45 ksi reads its own curve.
TEST_F(InstalledCharts, Cs3ReadsTheCurveOfTheYield) {
    struct Case {
        float yield, a, b;
        const char* why;
    };
    const Case cases[] = {
        {38000.f, 1.10e-3f, 16000.f, "38 ksi: the 38,000 to 40,000 curve's point (1.1e-3, 16000)"},
        {45000.f, 1.24e-3f, 18000.f, "45 ksi: its curve's point (1.24e-3, 18000)"},
        {60000.f, 0.1f, 30000.f, "60 ksi: its curve's last point (0.1, 30000)"},
    };
    constexpr long kMatCs3 = 5103;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.lib.materials[kMatCs3].generalData = {{kChartWord, 103.f}};
        b.lib.materials[kMatCs3].values[propcode::Yield] = c.yield;
        const ChartAnswer ans = chartB(kMatCs3, 200.f, c.a);
        EXPECT_EQ(ans.info[1], 3.f);
        EXPECT_EQ(ans.b, c.b);
    }
}

}  // namespace charts_test
}  // namespace
}  // namespace kalvo
