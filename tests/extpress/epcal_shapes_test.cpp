// External-pressure design of formed heads, cones and the eccentric reducer, and the
// entry rules of the design (chart limits of the notes, note flag, cladding, nozzle and
// tube inputs), on the test chart of epcal_bench.h. B on the 100 F curve between
// A = 1e-3 and 1e-2: 12000 (A/1e-3)^log10(16000/12000) = 12000 (A/1e-3)^0.124939, rounded
// up to 10 psi by the chart reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "epcal_bench.h"
#include "extpress/div2records.h"
#include "materials/prop.h"
#include "run/state.h"

namespace kalvo {
namespace {
namespace epcal_shapes_test {

using test::kMat;
using EpcalShapes = test::EpcalBench;

EpcalArgs head(float shape, float P = 50.f) {
    EpcalArgs a;
    a.shape = shape;
    a.tn = 0.5f;
    a.Do = 48.f;
    a.P = P;
    a.T = 100.f;
    a.material = kMat;
    a.component = 5;
    a.S = 20000.f;
    return a;
}

// Ellipsoidal 2:1 head, Do 48, t 0.5: K0 = 0.90, Ro = 43.2, R/t = 86.4,
// A = 0.125/86.4 = 0.00144676, B = 12000 x 1.44676^0.124939 = 12566.7 -> 12570,
// Pa2 = 12570/86.4 = 145.486. Pa1 is the head's internal-pressure allowable / 1.67
// (/ 1.2 under the RUVOZ rules); the crown form alone gives 2 S t/(K (D/2 - t) + t/2) =
// 20000/47.25 = 423.28, so Pa1 is at most 253.5 and Pa2 governs. A ratio of 0 is taken as
// 2.0 and written back.
TEST_F(EpcalShapes, EllipsoidalHead) {
    for (float selector : {1.f, 2.f}) {
        SCOPED_TRACE(selector);
        b.fresh();
        b.e.run.rc(rc::DesignCodeCopy) = selector;
        EpcalArgs a = head(2.f);
        ExtPressBlock k;
        V_EPCAL(b.e, a, k);
        EXPECT_FLOAT_EQ(a.ellipse, 2.f);
        EXPECT_FLOAT_EQ(k(epw::EllipseK0), 0.9f);
        EXPECT_NEAR(k(epw::CoverRadius), 43.2f, 1e-4f);
        EXPECT_NEAR(k(epw::ROverT), 86.4f, 1e-3f);
        EXPECT_NEAR(k(epw::FactorA), 0.00144676f, 1e-8f);
        EXPECT_FLOAT_EQ(k(epw::FactorB), 12570.f);
        EXPECT_NEAR(k(epw::SecondPa), 145.486f, 1e-2f);
        EXPECT_FLOAT_EQ(k(epw::ElasticPlasticPa), 0.f);
        const float divisor = selector == 2.f ? 1.2f : 1.67f;
        ASSERT_GT(k(epw::HeadMawp), 0.f);
        EXPECT_LE(k(epw::HeadMawp), 423.28f + 0.01f);
        EXPECT_NEAR(k(epw::FirstPa), k(epw::HeadMawp) / divisor, 1e-3f);
        EXPECT_NEAR(k(epw::GoverningPa), std::min(k(epw::FirstPa), 145.486f), 1e-2f);
        EXPECT_FLOAT_EQ(k(epw::Fails), 0.f);
        EXPECT_NEAR(k(epw::AllowableStress), 20000.f, 1e-2f);
    }
}

// The same heads in an SI run (Do 1219.2 mm, tn 12.7 mm, 37.78 C, S 137.895 N/mm2): the
// block in mm and N/mm2 with its roundings. Ellipsoidal: Ro = 43.2 in = 1097.28 mm (up to
// 0.001), B = 12570 psi x 0.006894757 = 86.667 -> 86.67 (up to 0.01), Pa2 = 145.486 psi =
// 1.003090 N/mm2, governing 145.486 psi = 10.0309 bar. Torispherical with c2 2.54 mm: the
// outside knuckle radius 2.78 in = 70.612 mm -> 70.62 (up to 0.01).
TEST_F(EpcalShapes, HeadsInAnSiRun) {
    b.fresh(2);
    auto si = [](float shape) {
        EpcalArgs a = head(shape, 50.f * 0.006894757f);
        a.units = 2.f;
        a.Do = 1219.2f;
        a.tn = 12.7f;
        a.T = 37.7778f;
        a.S = 20000.f * 0.006894757f;
        return a;
    };
    const ExtPressBlock k = run(si(2.f));
    EXPECT_NEAR(k(epw::CoverRadius), 1097.28f, 2e-3f);
    EXPECT_FLOAT_EQ(k(epw::FactorB), 86.67f);
    EXPECT_NEAR(k(epw::SecondPa), 1.003090f, 1e-4f);
    EXPECT_NEAR(k(epw::GoverningPa), 10.0309f, 1e-3f);
    EXPECT_NEAR(k(epw::AllowableStress), 137.895f, 1e-2f);

    EpcalArgs t = si(3.f);
    t.c2 = 2.54f;
    EXPECT_NEAR(run(t)(epw::KnuckleRadius), 70.62f, 1e-3f);
}

// Torispherical head without radii: Ro = Do - c2 = 47.9, ro = 0.06 Do - c2 = 2.78;
// t = 0.5 - 0.1 = 0.4, R/t = 119.75, A = 0.00104384, B = 12000 x 1.04384^0.124939 =
// 12064.5 -> 12070, Pa2 = 12070/119.75 = 100.793. The internal-pressure allowable with the
// crown radius 47.9 - 0.5 = 47.4 and knuckle radius 2.78 - 0.5 = 2.28 is at most the
// knuckle form S (t (r/D)^0.53 / (0.044 D (R/D)^0.73))^(1/0.67) = 151.83, so Pa1 = that
// / 1.67 governs.
TEST_F(EpcalShapes, TorisphericalHeadWithDefaultRadii) {
    EpcalArgs a = head(3.f);
    a.c2 = 0.1f;
    const ExtPressBlock k = run(a);
    EXPECT_NEAR(k(epw::CoverRadius), 47.9f, 1e-4f);
    EXPECT_NEAR(k(epw::KnuckleRadius), 2.78f, 1e-4f);
    EXPECT_NEAR(k(epw::ROverT), 119.75f, 1e-2f);
    EXPECT_FLOAT_EQ(k(epw::FactorB), 12070.f);
    EXPECT_NEAR(k(epw::SecondPa), 100.793f, 1e-2f);
    ASSERT_GT(k(epw::HeadMawp), 0.f);
    EXPECT_LE(k(epw::HeadMawp), 151.83f + 0.05f);
    EXPECT_NEAR(k(epw::FirstPa), k(epw::HeadMawp) / 1.67f, 1e-3f);
    EXPECT_NEAR(k(epw::GoverningPa), k(epw::FirstPa), 1e-3f);
    EXPECT_FLOAT_EQ(k(epw::Fails), 0.f);  // P 50 < 151.83/1.67 = 90.9 at most
}

// The allowable stress of a torispherical head of a material with a tensile strength above
// 70 001 psi: at most 20 000 psi x S / S_amb at the ambient temperature (70 F, 21.1 C in SI
// runs; 20 C, 68 F, under the RUVOZ rules). S 16600, S_amb 17500: 20000 x 16600/17500 = 18971 is
// no cap, S stays 16600; S_amb 25000: 13280; tensile 60000: no cap at all.
TEST_F(EpcalShapes, TorisphericalHeadStressCap) {
    struct Case {
        int units;
        float selector, tensile, Samb, S;
        float ambient;
        const char* why;
    };
    constexpr Case kCases[] = {
        {1, 1.f, 80000.f, 17500.f, 16600.f, 70.f, "S_amb below 20000: S stays"},
        {1, 1.f, 80000.f, 25000.f, 13280.f, 70.f, "capped"},
        {1, 1.f, 60000.f, 25000.f, 16600.f, 70.f, "tensile below the limit"},
        {1, 2.f, 80000.f, 25000.f, 13280.f, 68.f, "RUVOZ rules: 20 C, 68 F in a US run"},
        {2, 2.f, 80000.f * 0.006894757f, 25000.f * 0.006894757f, 13280.f, 20.f, "RUVOZ, SI: 20 C"},
        {2, 1.f, 80000.f * 0.006894757f, 25000.f * 0.006894757f, 13280.f, 21.1f, "SI: 21.1 C"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        b.fresh(c.units);
        b.e.run.rc(rc::DesignCodeCopy) = c.selector;
        const float sf = c.units == 2 ? 0.006894757f : 1.f;
        test::NotesLibrary::Material& m = b.lib.materials[kMat];
        m.generalData = {{18, 201.f}, {21, c.tensile}};
        const float T = c.units == 2 ? 148.889f : 300.f;  // 300 F
        m.at = {{{propcode::Allowable, T}, 16600.f * sf},
                {{propcode::Allowable, c.ambient}, c.Samb}};
        EpcalArgs a = head(3.f);
        a.S = 0.f;
        a.T = T;
        if (c.units == 2) {
            a.units = 2.f;
            a.Do *= 25.4f;
            a.tn *= 25.4f;
            a.P *= 0.006894757f;
        }
        const ExtPressBlock k = run(a);
        EXPECT_NEAR(k(epw::AllowableStress) / sf, c.S, 0.5f);
        bool ambientAsked = false;
        for (float t : b.lib.temperatures(propcode::Allowable)) {
            EXPECT_TRUE(t == T || t == c.ambient) << t;
            ambientAsked = ambientAsked || t == c.ambient;
        }
        EXPECT_EQ(ambientAsked, c.tensile > 70001.f * sf);
    }
}

// A concentric cone DL 48, Ds 24, axial length 20, t 0.5 at 30 degrees:
// te = 0.5 cos 30 = 0.433013, Le = (L/2)(1 + Ds/DL) = 15, Le/DL = 0.3125,
// DL/te = 110.851, Pa = 4 B / (3 DL/te). An angle of 0 means 30.
TEST_F(EpcalShapes, ConcentricCone) {
    EpcalArgs a = head(6.f, 15.f);
    a.Do = 0.f;
    a.DL = 48.f;
    a.Ds = 24.f;
    a.L0 = 20.f;
    const ExtPressBlock k = run(a);
    EXPECT_FLOAT_EQ(k(epw::HalfAngle), 30.f);
    EXPECT_NEAR(k(epw::ConeTe), 0.433013f, 1e-5f);
    EXPECT_NEAR(k(epw::ConeLe), 15.f, 1e-4f);
    EXPECT_NEAR(k(epw::ConeLeOverDL), 0.3125f, 1e-5f);
    EXPECT_NEAR(k(epw::ConeDLOverTe), 110.851f, 1e-2f);
    ASSERT_GT(k(epw::FactorB), 0.f);
    EXPECT_NEAR(k(epw::ElasticPlasticPa), 4.f * k(epw::FactorB) / (3.f * 110.851f), 1e-2f);
    EXPECT_NEAR(k(epw::GoverningPa), k(epw::ElasticPlasticPa), 1e-4f);
    // The longest length: the cone ends at L = 48/(2 tan 30) = 41.57; the longest length
    // the search can give is 40 (the last 10-in step with a small end).
    EXPECT_LE(k(epw::LongestLength), 40.f);
    // The small end (as a cylinder of Ds 24) is stored for the slot component + 3 in the
    // thickness search: a total thickness not above the required one, carrying the pressure.
    EXPECT_GT(b.e.master.M(28, 8), 0.f);
    EXPECT_LE(b.e.master.M(28, 8), k(epw::RequiredThickness) + 1e-6f);
    EXPECT_GT(b.e.master.M(29, 8), 15.f);
}

// Knuckles of a cone DL 48, Ds 24, L 20, t 0.5, 30 degrees (1 - cos 30 = 0.133975,
// sin 30 = 0.5): both (selector 3, rL 2, rs 1): DL = 48 - 4 x 0.133975 = 47.4641, Ds = 24 +
// 2 x 0.133975 = 24.26795, Le = (2 + 1 x 24/48) 0.5 + (20 - 3)/2 x 71.73205/48 = 13.95255;
// large only (cell 1620 = 2): DL 47.4641, Le = 2 x 0.5 + 9 x 71.4641/48 = 14.39951; small
// only (selector 2, rs = 3t = 1.5): Ds = 24.40192, Le = 1.5 x 0.5 x 0.5 + 9.25 x
// 72.40192/48 = 14.32745; DL/te = DL / 0.433013.
TEST_F(EpcalShapes, ConeKnuckles) {
    struct Case {
        float selector, rL, rs;
        float Le, DL;
        const char* why;
    };
    constexpr Case kCases[] = {
        {3.f, 2.f, 1.f, 13.95255f, 47.4641f, "both, each once"},
        {0.f, 2.f, 0.f, 14.39951f, 47.4641f, "large end by its radius"},
        {2.f, 0.f, 0.f, 14.32745f, 48.f, "small end, radius 3 t"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.e.input.cell(in::KettleKnuckleSelector) = c.selector;
        b.e.input.cell(in::KettleLargeKnuckle) = c.rL;
        b.e.input.cell(in::KettleSmallKnuckle) = c.rs;
        EpcalArgs a = head(6.f, 15.f);
        a.alpha = 30.f;
        a.DL = 48.f;
        a.Ds = 24.f;
        a.L0 = 20.f;
        const ExtPressBlock k = run(a);
        EXPECT_NEAR(k(epw::ConeLe), c.Le, 1e-3f);
        EXPECT_NEAR(k(epw::ConeDLOverTe), c.DL / 0.433013f, 1e-2f);
    }
}

// Under the RUVOZ rules: Le = L (1 - L tan a / DL) = 20 (1 - 20 x 0.57735/48) = 15.18875,
// Le/DL = Le cos a / DL = 0.274038. Above 60 degrees: message 21 and no result.
TEST_F(EpcalShapes, ConeRuvozLengthAndSteepCone) {
    b.e.run.rc(rc::DesignCodeCopy) = 2.f;
    EpcalArgs a = head(6.f, 15.f);
    a.alpha = 30.f;
    a.DL = 48.f;
    a.Ds = 24.f;
    a.L0 = 20.f;
    ExtPressBlock k = run(a);
    EXPECT_NEAR(k(epw::ConeLe), 15.18875f, 1e-3f);
    EXPECT_NEAR(k(epw::ConeLeOverDL), 0.274038f, 1e-5f);

    b.fresh();
    a.alpha = 61.f;
    k = run(a);
    EXPECT_TRUE(test::posted(b.e, 21));
    EXPECT_FLOAT_EQ(k(epw::Material), 0.f);
    EXPECT_FLOAT_EQ(k(epw::CheckedPressure), 0.f);
}

// The skip flag for the rear cover (component 6) without a master thickness: no check of
// the given thickness (its words are 0), the thickness search still runs; with a master
// thickness the check is made.
TEST_F(EpcalShapes, SkippedCheckOfTheGivenThickness) {
    for (float masterThickness : {0.f, 0.5f}) {
        SCOPED_TRACE(masterThickness);
        b.fresh();
        b.e.master.M(col::Thickness, 6) = masterThickness;
        EpcalArgs a = head(6.f, 15.f);
        a.component = 6;
        a.skip = 1.f;
        a.alpha = 30.f;
        a.DL = 48.f;
        a.Ds = 24.f;
        a.L0 = 20.f;
        const ExtPressBlock k = run(a);
        const bool skipped = masterThickness == 0.f;
        EXPECT_EQ(k(epw::CheckedThickness) == 0.f, skipped);
        EXPECT_EQ(k(epw::ConeTe) == 0.f, skipped);
        EXPECT_GT(k(epw::RequiredThickness), 0.f);
    }
}

// The eccentric reducer (component 126): the second check of the same geometry gives the
// same values (words 35 to 42); its small end goes to master columns 23 and 24 of slot 126.
TEST_F(EpcalShapes, EccentricReducer) {
    EpcalArgs a = head(8.f, 15.f);
    a.component = 126;
    a.alpha = 20.f;
    a.DL = 48.f;
    a.Ds = 36.f;
    a.L0 = 20.f;
    const ExtPressBlock k = run(a);
    // te = 0.5 cos 20 = 0.469846, DL/te = 102.161.
    EXPECT_FLOAT_EQ(k(epw::ReducerAngle), 20.f);
    EXPECT_NEAR(k(epw::ReducerTe), 0.469846f, 1e-5f);
    EXPECT_NEAR(k(epw::ReducerDLOverTe), 102.161f, 1e-2f);
    EXPECT_FLOAT_EQ(k(epw::ReducerB), k(epw::FactorB));
    EXPECT_NEAR(k(epw::ReducerPa), k(epw::ElasticPlasticPa), 1e-4f);
    EXPECT_NEAR(k(epw::GoverningPa), k(epw::ElasticPlasticPa), 1e-4f);
    EXPECT_GT(b.e.master.M(23, 126), 0.f);
    EXPECT_GT(b.e.master.M(24, 126), 15.f);
}

// A flat cover and unknown shapes: the set-up runs, no evaluation (words 59, 64 and 67
// only).
TEST_F(EpcalShapes, FlatCoverAndUnknownShapes) {
    for (float shape : {4.f, 0.f, 9.f}) {
        SCOPED_TRACE(shape);
        b.fresh();
        b.tree.host.logs.clear();
        b.e.run.rc(rc::CurrentComponent) = 5.f;
        const ExtPressBlock k = run(head(shape));
        // The status line of the call names the current component, padded to 80.
        const std::string line = " V_EPCAL - External pressure - component: 5";
        EXPECT_NE(std::find(b.tree.host.logs.begin(), b.tree.host.logs.end(),
                            line + std::string(80 - line.size(), ' ')),
                  b.tree.host.logs.end());
        for (long w = 1; w <= 69; ++w)
            if (w != 59 && w != 64 && w != 67) {
                EXPECT_FLOAT_EQ(k(w), 0.f) << "word " << w;
            }
    }
}

// Copper alloys of note flag 2 (note class 2 with G9) between 300 and 400 F take chart
// NFC-3 through material 5733 and the design temperature 600 F, with note 802; the caller's
// material comes back. In SI runs the band is compared in F: 176.7 C (350 F) takes the
// rule and becomes 315.6 C (600 F); 350 C does not.
TEST_F(EpcalShapes, CopperAlloyChartRule) {
    struct Case {
        int units;
        float T;
        bool rule;
        float Tout;
    };
    constexpr Case kCases[] = {{1, 350.f, true, 600.f},
                               {1, 450.f, false, 450.f},
                               {1, 300.f, false, 300.f},
                               {2, 176.667f, true, 315.556f},
                               {2, 350.f, false, 350.f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.T);
        b.fresh(c.units);
        constexpr long kCopper = 5010;
        b.lib.materials[kCopper].generalData = {{18, 201.f}, {29, 2.f}};
        b.lib.materials[kCopper].notes = "G9";
        b.lib.materials[5733].generalData = {{18, 201.f}};
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        EpcalArgs a;
        a.units = static_cast<float>(c.units);
        a.shape = 1.f;
        a.tn = 0.5f;
        a.Do = 48.f;
        a.L0 = 100.f;
        a.P = 1.f;
        a.T = c.T;
        a.material = kCopper;
        a.component = 1;
        ExtPressBlock k;
        V_EPCAL(b.e, a, k);
        EXPECT_FLOAT_EQ(a.material, static_cast<float>(kCopper));
        EXPECT_NEAR(a.T, c.Tout, 1e-2f);
        EXPECT_EQ(test::posted(b.e, 802), c.rule);
        EXPECT_FLOAT_EQ(k(epw::Material), c.rule ? 5733.f : static_cast<float>(kCopper));
    }
}

// Bolting-type materials named SB with note G6: the chart limit is 350 F (175 C, not
// converted) whatever their chart.
TEST_F(EpcalShapes, G6Limit) {
    struct Case {
        int units;
        float T;
        bool refused;
    };
    constexpr Case kCases[] = {
        {1, 340.f, false}, {1, 360.f, true}, {2, 170.f, false}, {2, 180.f, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.T);
        b.fresh(c.units);
        b.lib.materials[kMat].name = "SB-163 N08800";
        b.lib.materials[kMat].notes = "G6";
        b.lib.materials[kMat].chartText = "NFN-9";  // 1300 F
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        EpcalArgs a = shell(1.f);
        a.units = static_cast<float>(c.units);
        a.T = c.T;
        const ExtPressBlock k = run(a);
        EXPECT_EQ(test::posted(b.e, 758), c.refused);
        EXPECT_EQ(k(epw::CheckedPressure) == 0.f, c.refused);
    }
}

// Note flag 1 (a G note) divides the material's allowable by 0.85: 17000 -> 20000, and the
// thick cylinder of Do/t 3 gets Sx = min(2 x 20000, 0.9 x 32000) = 28800 and
// Pa2 = 2 x 28800 x (2/3)/3 = 12800 as with S = 20000 given.
TEST_F(EpcalShapes, NoteFlagRaisesTheAllowable) {
    b.lib.materials[kMat].notes = "G1";
    b.lib.materials[kMat].values[propcode::Allowable] = 17000.f;
    EpcalArgs a = shell(100.f);
    a.Do = 3.f;
    a.tn = 1.f;
    a.L0 = 10.f;
    const ExtPressBlock k = run(a);
    EXPECT_NEAR(k(epw::AllowableStress), 20000.f, 0.5f);
    EXPECT_NEAR(k(epw::Sx), 28800.f, 0.5f);
    EXPECT_NEAR(k(epw::SecondPa), 12800.f, 0.5f);
}

// Cladding of the shell (material 5002 on 5001, 0.1 thick): S_c/S_b = 10000/20000 credits
// half, tc = 0.05; all of it under cladding kind 2. With the user's B 2410 the checked
// thickness is 0.225 - tc and the required wall 0.225 (3 P Do/(4 B) = 0.22407) + tc.
TEST_F(EpcalShapes, CladdingNotCredited) {
    for (float kind : {1.f, 2.f}) {
        SCOPED_TRACE(kind);
        b.fresh();
        b.lib.materials[kMat].values[propcode::Allowable] = 20000.f;
        b.lib.materials[5002].values[propcode::Allowable] = 10000.f;
        b.e.master.M(cells::cylinder::CladdingMaterial, 1) = 5002.f;
        b.e.master.M(col::Material, 1) = static_cast<float>(kMat);
        b.e.master.M(cells::cylinder::CladdingThickness, 1) = 0.1f;
        b.e.master.M(cells::general::CladdingKind) = kind;
        b.e.input.cell(in::ExtPressShellB) = 2410.f;
        const ExtPressBlock k = run(shell(15.f));
        const float tc = kind == 2.f ? 0.1f : 0.05f;
        EXPECT_NEAR(k(epw::CladdingAllowance), tc, 1e-6f);
        EXPECT_NEAR(k(epw::CheckedThickness), 0.225f - tc, 1e-5f);
        EXPECT_NEAR(k(epw::RequiredThickness), 0.225f + tc, 1e-4f);
        EXPECT_NEAR(k(epw::BareThickness), 0.225f, 1e-4f);
        EXPECT_NEAR(k(epw::AllowanceSum), tc, 1e-6f);
    }
}

// A high-alloy nozzle neck (type index 3) on a carbon-steel shell (type 1) loses its inside
// allowance unless its own corrosion input is given; a pipe material (class 1) takes 12.5 %
// under-tolerance (word 58 = 0.125 x 0.5) and word 64 = u.
TEST_F(EpcalShapes, NozzleCorrosionRule) {
    for (float own : {0.f, 0.0625f}) {
        SCOPED_TRACE(own);
        b.fresh();
        constexpr long kNeck = 5020, kHostMat = 5021;
        b.lib.materials[kNeck].generalData = {{18, 201.f}, {5, 3.f}, {4, 1.f}};
        b.lib.materials[kHostMat].generalData = {{5, 1.f}};
        b.e.master.M(cells::nozzle::Host, 61) = 1.f;
        b.e.master.M(col::Material, 1) = static_cast<float>(kHostMat);
        b.e.input.cell(in::NozzleNeckCorrosion(61)) = own;
        EpcalArgs a = shell(1.f);
        a.material = kNeck;
        a.component = 61;
        a.Do = 8.625f;
        a.tn = 0.5f;
        a.c1 = 0.0625f;
        ExtPressBlock k;
        V_EPCAL(b.e, a, k);
        EXPECT_FLOAT_EQ(a.c1, own > 0.f ? 0.0625f : 0.f);
        EXPECT_NEAR(k(epw::PipeUnderTolerance), 0.0625f, 1e-6f);
        EXPECT_NEAR(k(epw::ExtraAllowance), 0.0625f, 1e-6f);
        EXPECT_NEAR(k(epw::CheckedThickness), 0.5f - 0.0625f - a.c1, 1e-6f);
    }
}

// Tubes of Do/t 3 with the given allowable (input 145) 20000 and yield (input 1493) 30000:
// Sx = min(2 x 20000, 0.9 x 30000) = 27000, Pa2 = 2 x 27000 x (2/3)/3 = 12000; the yield is
// kept in master column 27 of slot 38.
TEST_F(EpcalShapes, TubeInputs) {
    b.e.input.cell(in::div2::TubeStress) = 20000.f;
    b.e.input.cell(in::TubeYieldGiven) = 30000.f;
    EpcalArgs a = shell(100.f);
    a.component = 38;
    a.Do = 0.75f;
    a.tn = 0.25f;
    a.L0 = 100.f;
    const ExtPressBlock k = run(a);
    EXPECT_NEAR(k(epw::Sx), 27000.f, 0.5f);
    EXPECT_NEAR(k(epw::SecondPa), 12000.f, 0.5f);
    EXPECT_FLOAT_EQ(b.e.master.M(cells::bundle::TubeYield, 38), 30000.f);
}

// An ellipsoidal cover under the Division flag is checked as a sphere of R = K Do with
// K = 0.25346 + 0.13995 x + 0.12238 x^2 - 0.015297 x^3 at its own ratio x: 1.129194 at 2.5,
// 0.900504 at 2.0.
TEST_F(EpcalShapes, EllipsoidalCoverUnderTheDivisionFlag) {
    for (const auto& [ratio, K] : {std::pair{2.5f, 1.129194f}, std::pair{2.f, 0.900504f}}) {
        SCOPED_TRACE(ratio);
        b.fresh();
        b.e.input.cell(in::DivisionFlag) = 2.f;
        b.e.run.rc(5) = 0.005f;
        b.e.master.M(col::TypeCode, 5) = 2.f;
        b.e.div2.recB(1)(div2w::Modulus) = 29.0e6f;
        b.e.div2.recB(1)(div2w::Yield) = 38000.f;
        EpcalArgs a = head(2.f);
        a.ellipse = ratio;
        const ExtPressBlock k = run(a);
        EXPECT_NEAR(k(epw::CoverRadius), K * 48.f, 1e-3f);
    }
}

// In an SI run at 150 C every property request at the design temperature (allowable,
// yield, modulus) is made at 150, by the design and by the chart reader.
TEST_F(EpcalShapes, PropertiesAskedAtTheRunsTemperature) {
    b.fresh(2);
    writeChartFile(false);  // no modulus on the curves: the material's is asked
    b.lib.materials[kMat].values[propcode::Allowable] = 138.f;
    b.lib.materials[kMat].values[propcode::Yield] = 200.f;
    b.lib.materials[kMat].values[propcode::Modulus] = 0.2f;
    EpcalArgs a = shell(0.1f);
    a.units = 2.f;
    a.Do = 76.2f;
    a.tn = 25.4f;
    a.L0 = 254.f;
    a.T = 150.f;
    run(a);
    for (std::int64_t code : {propcode::Allowable, propcode::Yield, propcode::Modulus}) {
        SCOPED_TRACE(code);
        const auto temps = b.lib.temperatures(code);
        ASSERT_FALSE(temps.empty());
        for (float t : temps) EXPECT_NEAR(t, 150.f, 1e-3f);
    }
}

}  // namespace epcal_shapes_test
}  // namespace
}  // namespace kalvo
