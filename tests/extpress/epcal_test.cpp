// External-pressure design of a component on the small test chart (curves at 100 F and
// 300 F; at 100 F: (1e-5, 145), (1e-4, 1450), (1e-3, 12000), (1e-2, 16000), the last point
// holding to the right). Values worked by hand from the two-factor rules.

#include "extpress/epcal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/cells/cylinder.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/slots.h"
#include "engine.h"
#include "epcal_bench.h"
#include "extpress_setup.h"
#include "materials/prop.h"
#include "run/state.h"

namespace kalvo {
namespace {
namespace epcal_test {

using test::kMat;
using Epcal = test::EpcalBench;

// Do/t = 48/0.225 = 213.33, L/Do = 119.259/48 = 2.48456. With the user's B = 2410 (input
// 241): Pa = 4 x 2410 / (3 x 213.33) = 15.0625. Required t at P 15: 3 P Do / (4 B) =
// 0.22407 -> 0.225 in 0.005 steps; at P 16: 0.23900 -> 0.240 (0.235 gives 15.73 < 16).
// The longest length: Pa does not depend on L with a given B, so the search runs in 10-in
// steps to Lmax = 51 Do = 2448 (more than 3 L) and stops at 2450; at P 16 the given
// thickness fails at every length and the backward search ends at L = 0.
TEST_F(Epcal, ShellCylinderWithTheUsersB) {
    b.e.input.cell(in::ExtPressShellB) = 2410.f;
    for (bool chartFile : {true, false}) {
        SCOPED_TRACE(chartFile ? "chart file" : "no chart file: the given B serves");
        b.fresh();
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        if (!chartFile)
            std::filesystem::remove(b.pda("V_EXPCHR.PDA"));
        else
            writeChartFile();
        const ExtPressBlock k = run(shell(15.f));
        EXPECT_FLOAT_EQ(k(10), static_cast<float>(kMat));
        EXPECT_NEAR(k(21), 0.225f, 1e-6f);
        EXPECT_NEAR(k(22), 2.48456f, 1e-4f);
        EXPECT_NEAR(k(23), 213.333f, 1e-2f);
        EXPECT_NEAR(k(27), 15.0625f, 1e-3f);
        EXPECT_NEAR(k(45), 15.0625f, 1e-3f);
        EXPECT_FLOAT_EQ(k(46), 15.f);
        EXPECT_FLOAT_EQ(k(47), 0.f);
        EXPECT_NEAR(k(48), 0.225f, 1e-4f);
        EXPECT_FLOAT_EQ(k(57), 1.f);
        EXPECT_NEAR(k(49), 2450.f, 1e-2f);
        EXPECT_FALSE(test::posted(b.e, 3281)) << "the user's B needs no chart";

        const ExtPressBlock f = run(shell(16.f));
        EXPECT_FLOAT_EQ(f(47), 1.f);
        EXPECT_FLOAT_EQ(f(57), 2.f);
        EXPECT_NEAR(f(48), 0.240f, 1e-4f);
        EXPECT_FLOAT_EQ(f(49), 0.f);
    }
}

// Without a chart and without a given B the check cannot be made: the block keeps the
// design data (material, pressure) for the page, rates nothing (no allowable pressure, no
// required thickness, no B) and says so (word 57 = 3, not passed), with Warning 3100 beside
// the chart's Limit 3281 (the chart file cannot be read: no chart held); never the elastic
// formula in place of the chart.
TEST_F(Epcal, NoChartValueAndNoGivenBIsNotChecked) {
    std::filesystem::remove(b.pda("V_EXPCHR.PDA"));
    const ExtPressBlock k = run(shell(15.f));
    EXPECT_FLOAT_EQ(k(10), static_cast<float>(kMat));
    EXPECT_FLOAT_EQ(k(46), 15.f);
    EXPECT_FLOAT_EQ(k(25), 0.f);
    EXPECT_FLOAT_EQ(k(27), 0.f);
    EXPECT_FLOAT_EQ(k(45), 0.f);
    EXPECT_FLOAT_EQ(k(48), 0.f);
    EXPECT_FLOAT_EQ(k(47), 1.f);
    EXPECT_FLOAT_EQ(k(57), 3.f);
    EXPECT_TRUE(test::posted(b.e, 3281));
    EXPECT_TRUE(test::posted(b.e, 3100));
}

// A given wall that carries the pressure by a small margin is its own minimum, in every
// unit system, though the thickness steps (0.005 in; 0.01 in when converting) do not meet
// it. Do 48 in (1219.2 mm), the user's B 2410 psi, P 15 psi: Pa = 4 x 2410 t / (3 x 48)
// = 66.9444 t. US 0.2245: Pa 15.029 (0.19 % above P), while the steps would give 0.225.
// SI and metric 5.7 mm = 0.224409 in: Pa 15.023 (0.15 % above), the steps 0.23 in =
// 5.842 mm. 10 % thinner (0.20205 in, 5.13 mm): Pa 13.53 < 15, fails; the steps give the
// first of them above 3 P Do / (4 B) = 0.22407: 0.225 in, 0.23 in = 5.842 mm.
TEST_F(Epcal, GivenWallThatCarriesIsTheMinimum) {
    constexpr float kStress[] = {1.f, 0.006894757f, 0.00070307f};  // stress unit per psi
    struct Case {
        int units;
        float tn, required;
        bool fails;
        const char* why;
    };
    constexpr Case kCases[] = {
        {1, 0.2245f, 0.2245f, false, "US, carries by 0.19 %"},
        {2, 5.7f, 5.7f, false, "SI, carries by 0.15 %"},
        {3, 5.7f, 5.7f, false, "metric, carries by 0.15 %"},
        {1, 0.20205f, 0.225f, true, "US, 10 % thinner"},
        {2, 5.13f, 5.842f, true, "SI, 10 % thinner"},
        {3, 5.13f, 5.842f, true, "metric, 10 % thinner"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        b.fresh(c.units);
        const float sf = kStress[c.units - 1];
        const float lf = c.units == 1 ? 1.f : 25.4f;
        b.e.input.cell(in::ExtPressShellB) = 2410.f * sf;
        EpcalArgs a = shell(15.f * sf);
        a.units = static_cast<float>(c.units);
        a.tn = c.tn;
        a.Do = 48.f * lf;
        a.L0 = 119.259f * lf;
        const ExtPressBlock k = run(a);
        EXPECT_FLOAT_EQ(k(47), c.fails ? 1.f : 0.f);
        if (c.fails) {
            EXPECT_NEAR(k(48), c.required, 1e-4f * lf);
        } else {
            EXPECT_EQ(k(48), c.tn) << "exactly the given wall";
        }
        EXPECT_EQ(k(48) > a.tn, c.fails);
    }
}

// The longest-length search ends however long the shell or wide the cylinder: with the
// user's B the given wall carries at every length, so the longest length is the search's
// bound, the first multiple of 10 in at or above max(51 Do, 3 L0): 3e9 for L0 = 1e9, 3e30
// for L0 = 1e30, 5.1e7 for Do = 1e6 (tn 5000: Pa = 4 x 2410 / (3 x 200) = 16.07 > 15). A
// wall that fails at every length gives 0.
TEST_F(Epcal, LongestLengthSearchEndsOnHugeInputs) {
    struct Case {
        float Do, tn, L0, longest;
        const char* why;
    };
    constexpr Case kCases[] = {
        {48.f, 0.225f, 1e9f, 3e9f, "shell length 1e9"},
        {48.f, 0.225f, 1e30f, 3e30f, "shell length 1e30"},
        {1e6f, 5000.f, 119.259f, 5.1e7f, "diameter 1e6: 51 Do"},
        {1e6f, 4000.f, 119.259f, 0.f, "diameter 1e6, a wall that fails: Pa 12.86"},
        {48.f, 0.2f, 1e30f, 0.f, "shell length 1e30, a wall that fails: Pa 13.39"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        EpcalArgs a = shell(15.f);
        a.Do = c.Do;
        a.tn = c.tn;
        a.L0 = c.L0;
        const ExtPressBlock k = run(a);
        EXPECT_FLOAT_EQ(k(49), c.longest);
        EXPECT_TRUE(std::isfinite(k(48)));
    }
    // SI, shell length 1e30 mm: the bound 3 L0 comes back in millimetres, finite.
    b.fresh(2);
    b.e.input.cell(in::ExtPressShellB) = 2410.f * 0.006894757f;
    EpcalArgs a = shell(15.f * 0.006894757f);
    a.units = 2.f;
    a.Do = 48.f * 25.4f;
    a.tn = 0.225f * 25.4f;
    a.L0 = 1e30f;
    const ExtPressBlock k = run(a);
    EXPECT_NEAR(k(49), 3e30f, 3e24f);
}

// Do/t = 3 < 10: A = 1.1/9 = 0.122, limited to 0.1; B(0.1) = 16000 (last point holds);
// Fy = 2 x 16000 = 32000; Sx = min(2 x 20000, 0.9 x 32000) = 28800;
// Pa1 = (2.167/3 - 0.0833) x 16000 = 0.639033 x 16000 = 10224.5;
// Pa2 = 2 x 28800 x (1 - 1/3) / 3 = 12800; governing min = 10224.5.
TEST_F(Epcal, ThickCylinderTakesTheLesserOfBucklingAndPlastic) {
    EpcalArgs a = shell(100.f);
    a.Do = 3.f;
    a.tn = 1.f;
    a.L0 = 10.f;
    a.S = 20000.f;
    const ExtPressBlock k = run(a);
    EXPECT_FLOAT_EQ(k(24), 0.1f);
    EXPECT_NEAR(k(28), 10224.5f, 0.5f);
    EXPECT_NEAR(k(29), 12800.f, 0.5f);
    EXPECT_NEAR(k(45), 10224.5f, 0.5f);
    EXPECT_NEAR(k(62), 28800.f, 0.5f);
    EXPECT_FLOAT_EQ(k(47), 0.f);
}

// Sphere Do 48, tn 0.5: R/t = 24/0.5 = 48, A = 0.125/48 = 0.0026042;
// B = exp(ln 12000 + ln(4/3) log10 2.6042) = 13524.3 -> 13530 (up to 10 psi);
// Pa = 13530/48 = 281.875.
TEST_F(Epcal, SphereByTheEquivalentRadius) {
    EpcalArgs a = shell(100.f);
    a.shape = 7.f;
    a.tn = 0.5f;
    a.component = 7;
    const ExtPressBlock k = run(a);
    EXPECT_FLOAT_EQ(k(44), 48.f);
    EXPECT_NEAR(k(24), 0.0026042f, 1e-7f);
    EXPECT_FLOAT_EQ(k(25), 13530.f);
    EXPECT_NEAR(k(27), 281.875f, 1e-3f);
    EXPECT_NEAR(k(45), 281.875f, 1e-3f);
    EXPECT_FLOAT_EQ(k(54), 24.f);

    // Raised allowable option 2 with 90 %: Pa = 2 B f / (R/t) = 2 x 13530 x 0.9 / 48.
    b.e.input.cell(in::RaisedAllowableOption) = 2.f;
    b.e.input.cell(in::RaisedAllowableFactor) = 90.f;
    EXPECT_NEAR(run(a)(45), 507.375f, 1e-3f);
}

// Bounded searches: a sphere under a pressure no thickness carries ends its thickness
// search at the radius (message 22) instead of looping; a zero diameter and a thickness
// eaten by the allowances give up without dividing by zero.
TEST_F(Epcal, SearchesAreBounded) {
    EpcalArgs a = shell(1.0e7f);
    a.shape = 7.f;
    a.component = 7;
    const ExtPressBlock k = run(a);
    EXPECT_TRUE(test::posted(b.e, 22));
    EXPECT_GE(k(48), 23.9f);
    EXPECT_LE(k(48), 24.01f);

    EpcalArgs z = shell(15.f);
    z.Do = 0.f;
    const ExtPressBlock kz = run(z);
    EXPECT_FLOAT_EQ(kz(10), 0.f);
    EXPECT_FALSE(std::isnan(kz(45)));

    b.e.input.cell(in::ExtPressShellB) = 2410.f;
    EpcalArgs c = shell(15.f);
    c.c1 = 0.3f;  // more than the nominal thickness
    const ExtPressBlock kc = run(c);
    EXPECT_FLOAT_EQ(kc(21), 0.f);
    EXPECT_FLOAT_EQ(kc(47), 1.f);
    EXPECT_NEAR(kc(48), 0.225f + 0.3f, 1e-4f);  // 3 P Do/(4B) = 0.22407 -> t 0.225 + c1
    EXPECT_FALSE(std::isinf(kc(23)));
}

// In an SI run at 150 C the allowable stress is asked at 150 (the run's temperature
// unit), not at the routine's 302 F.
TEST_F(Epcal, AllowableStressAskedInTheRunsTemperatureUnit) {
    b.fresh(2);
    b.lib.materials[kMat].values[propcode::Allowable] = 138.f;
    EpcalArgs a = shell(0.1f);
    a.units = 2.f;
    a.Do = 76.2f;
    a.tn = 25.4f;
    a.L0 = 254.f;
    a.T = 150.f;
    run(a);
    const auto temps = b.lib.temperatures(propcode::Allowable);
    ASSERT_FALSE(temps.empty());
    for (float t : temps) EXPECT_FLOAT_EQ(t, 150.f);
}

// The chart's temperature limit: chart CS-3 is read as CS-2 (900 F); above it message 758
// and no result. In an SI run the limit is compared in C: (900 - 32)/1.8 = 482.2 C.
TEST_F(Epcal, DesignTemperatureAboveTheChartsLimit) {
    struct Case {
        int units;
        float T;
        bool refused;
        const char* why;
    };
    constexpr Case kCases[] = {
        {1, 850.f, false, "below 900 F"},
        {1, 950.f, true, "above 900 F"},
        {2, 450.f, false, "450 C below 482.2 C"},
        {2, 500.f, true, "500 C above 482.2 C"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        b.fresh(c.units);
        // The limit follows the chart the factor-B look-up reads, the material's chart
        // number (word 18): CS-3 (103).
        b.lib.materials[kMat].chartText = "CS-3  plate";
        b.lib.materials[kMat].generalData[18] = 103.f;
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        EpcalArgs a = shell(15.f);
        if (c.units == 2) {
            a.units = 2.f;
            a.Do = 48.f * 25.4f;
            a.tn = 0.225f * 25.4f;
            a.L0 = 119.259f * 25.4f;
            a.P = 0.1f;
        }
        a.T = c.T;
        const ExtPressBlock k = run(a);
        EXPECT_EQ(test::posted(b.e, 758), c.refused);
        EXPECT_EQ(k(46) == 0.f, c.refused);
    }
}

// Under the Division 2 flag the shell goes on to the Division 2 check at its given
// thickness (block word 68 > 0): Mx = 119.259/sqrt(24 x 0.225) = 51.321; Ch = 1.12
// Mx^-1.058 = 0.017367; Fhe = 1.6 Ch E t/Do = 3777.34 (E 29.0e6); Fic = Fhe (Fhe/Fy =
// 0.0994 with Fy 38000), FS = 2, Fha = 1888.67; Pa = 2 Fha t/Do = 17.706 psi.
TEST_F(Epcal, DivisionTwoCheckOfTheShell) {
    b.e.input.cell(in::ExtPressShellB) = 2410.f;
    b.e.input.cell(in::DivisionFlag) = 2.f;
    b.e.run.rc(5) = 0.005f;  // the run's thickness step
    b.e.div2.recA(1)(div2w::Modulus) = 29.0e6f;
    b.e.div2.recA(1)(div2w::Yield) = 38000.f;
    EpcalArgs a = shell(15.f);
    ExtPressBlock k;
    k(epw::CheckGiven) = 1.f;
    V_EPCAL(b.e, a, k);
    EXPECT_NEAR(k(epw::GoverningPa), 17.706f, 2e-3f);
    EXPECT_NEAR(k(epw::ElasticPlasticPa), 17.706f, 2e-3f);
    EXPECT_NEAR(b.e.master.M(20, 3), 1888.67f, 0.05f);
    EXPECT_FLOAT_EQ(b.e.master.M(20, 26), 2.f);
}

// Rings of the shell: with the user's B the longest length is 2450 in (see above). A shell
// 2.5 times as long (6125): N = 2, total/2 = 3062.5 is longer than 2450, so the design
// length is total/3 = 2041.67; 0.95 times (2327.5): N = 0 within 0.9..1.1 gives one ring
// and the design length 2327.5; 0.85 times: no ring, the design length stays. With rings
// the block keeps the first round's Pa (15.0625) and length (119.259).
TEST_F(Epcal, RingCountOfTheShell) {
    struct Case {
        float ratio;
        float rings, designLength;
    };
    constexpr Case kCases[] = {
        {2.5f, 2.f, 2041.667f}, {0.95f, 1.f, 2327.5f}, {0.85f, 0.f, 119.259f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ratio);
        b.fresh();
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        EpcalArgs a = shell(15.f);
        ExtPressBlock k;
        k(epw::TotalLength) = c.ratio * 2450.f;
        V_EPCAL(b.e, a, k);
        EXPECT_FLOAT_EQ(k(epw::RingCount), c.rings);
        EXPECT_NEAR(a.L0, c.designLength, 1e-2f);
        // With rings the block holds the round between them (its length, its Pa: here
        // the given B makes Pa = 4 B / (3 Do/t) the same at any length); without, the
        // length given.
        EXPECT_NEAR(k(epw::DesignLength), c.rings > 0.f ? c.designLength : 119.259f, 1e-2f);
        EXPECT_NEAR(k(epw::ElasticPlasticPa), 15.0625f, 1e-3f);
    }
    // Ring option 2: no count.
    b.fresh();
    b.e.input.cell(in::ExtPressShellB) = 2410.f;
    b.e.input.cell(in::ShellRingOption) = 2.f;
    EpcalArgs a = shell(15.f);
    ExtPressBlock k;
    k(epw::TotalLength) = 6125.f;
    V_EPCAL(b.e, a, k);
    EXPECT_FLOAT_EQ(k(epw::RingCount), 0.f);
    EXPECT_FLOAT_EQ(a.L0, 119.259f);
    // Rings at a given spacing of 600 over 2450: 5 bays, 4 rings, the spacing the design
    // length; not credited by their check: none, the length given.
    for (const bool credited : {true, false}) {
        SCOPED_TRACE(credited ? "rings at 600" : "rings not credited");
        b.fresh();
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        b.e.master.M(cells::cylinder::GivenRingSpacing, slot::Shell) = 600.f;
        EpcalArgs s = shell(15.f);
        s.noRings = !credited;
        ExtPressBlock r;
        r(epw::TotalLength) = 2450.f;
        V_EPCAL(b.e, s, r);
        EXPECT_FLOAT_EQ(r(epw::RingCount), credited ? 4.f : 0.f);
        EXPECT_NEAR(r(epw::DesignLength), credited ? 600.f : 119.259f, 1e-2f);
    }
}

TEST(EpcalTables, RingsAtSpacing) {
    struct Case {
        float total, spacing;
        long rings;
        const char* source;
    };
    constexpr Case kCases[] = {
        {240.f, 48.f, 4, "5 bays of 48"},
        {250.f, 48.f, 5, "250 / 48 = 5.2: 6 bays, the last short"},
        {96.f, 48.f, 1, "2 bays"},
        {48.f, 48.f, 0, "one bay: the ends alone"},
        {30.f, 48.f, 0, "the spacing beyond the length"},
        {240.f, 0.f, 0, "no spacing"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ringsAtSpacing(c.total, c.spacing), c.rings);
    }
}

TEST(EpcalTables, EllipseK0) {
    struct Case {
        float ratio, k0;
        const char* source;
    };
    constexpr Case kCases[] = {
        {3.5f, 1.36f, "above the table: first point"},
        {0.8f, 0.50f, "below: last point"},
        {2.0f, 0.90f, "table point"},
        {2.5f, 1.13f, "(1.18 + 1.08)/2"},
        {1.1f, 0.535f, "(0.57 + 0.50)/2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(ellipseK0(c.ratio), c.k0, 1e-5f);
    }
}

TEST(EpcalTables, ChartLimits) {
    EXPECT_FLOAT_EQ(chartTemperatureLimit("CS-3"), 900.f);  // read as CS-2
    EXPECT_FLOAT_EQ(chartTemperatureLimit("CS-4"), 300.f);
    EXPECT_FLOAT_EQ(chartTemperatureLimit("NFC-3"), 600.f);
    EXPECT_FLOAT_EQ(chartTemperatureLimit("NFT-5"), 600.f);  // last entry
    EXPECT_FLOAT_EQ(chartTemperatureLimit("NFA-14"), 0.f);   // no limit
    EXPECT_FLOAT_EQ(chartTemperatureLimit("NFN-21"), 0.f);   // does not exist
}

}  // namespace epcal_test
}  // namespace
}  // namespace kalvo
