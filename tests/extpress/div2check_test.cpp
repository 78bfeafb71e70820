// Division 2 external-pressure check, worked by hand: Mx = L / sqrt(R t), Ch by the range of
// Mx, Fhe = 1.6 Ch E t / Do (covers 0.075 E t / R), Fic, FS, Fha = Fic / FS and
// Pa = 2 Fha t / Do; and the kettle reducer's equivalent cone.

#include "extpress/div2check.h"

#include <gtest/gtest.h>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress_setup.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace div2check_test {

using test::caseTrace;
using test::show;

constexpr long kRec3 = 200;  // record 3 of the write buffer

class Div2Check : public ::testing::Test {
  protected:
    void SetUp() override { us(); }
    void us(int units = 1) {
        b.fresh(units);
        e().run.rc(5) = units == 1 ? 0.005f : 0.1f;  // the thickness step
        e().input.cell(in::DivisionFlag) = 2.f;
    }
    Engine& e() { return b.e; }
    float rec3(long w) { return e().store.out(kRec3 + w); }
    test::Bench b;
};

// Shell Do 48, t 0.225, L 119.259, E 29.0e6, Fy 38000, given thickness checked:
// Mx = 119.259 / sqrt(24 x 0.225) = 51.321; 2 (Do/t)^0.94 = 309.3, so
// Ch = 1.12 Mx^-1.058 = 0.017367; Fhe = 1.6 Ch E t / Do = 3777.34; Fhe/Fy = 0.0994 <= 0.552:
// Fic = Fhe <= 0.55 Fy: FS = 2; Fha = 1888.67; Pa = 2 Fha t / Do = 17.706 psi.
TEST_F(Div2Check, ShellGivenThickness) {
    struct Case {
        int units;
        float E, Fy, p, pa, governing;
        const char* why;
    };
    const Case cases[] = {
        {1, 29.0e6f, 38000.f, 15.f, 17.706f, 17.706f, "US: psi"},
        {2, 29.0e6f * 0.006894757f, 38000.f * 0.006894757f, 15.f * 0.006894757f,
         17.706f * 0.006894757f, 1.22080f, "SI: N/mm2, block word 45 in bar (Pa / 0.1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        us(c.units);
        e().div2.recA(1)(div2w::Modulus) = c.E;
        e().div2.recA(1)(div2w::Yield) = c.Fy;
        ExtPressBlock block{};
        block(epw::DesignPressure) = c.p;
        block(epw::CheckGiven) = 1.f;
        float Do = 48.f, t = 0.225f, L = 119.259f, R = 0.f;
        EPDIV2(e(), Do, t, L, R, block, slot::Shell);
        const float scale = c.units == 1 ? 1.f : 25.4f;
        EXPECT_NEAR(t, 0.225f * scale, 1e-5f * scale);
        EXPECT_NEAR(rec3(51), 51.321f, 0.001f);
        EXPECT_NEAR(rec3(53), 0.017367f, 1e-6f);
        EXPECT_NEAR(rec3(54) / c.E * 29.0e6f, 3777.34f, 0.05f);
        EXPECT_NEAR(rec3(57), rec3(54), 1e-3f);
        EXPECT_EQ(rec3(58), 2.f);
        EXPECT_EQ(e().master.M(20, 26), 2.f);
        EXPECT_NEAR(e().master.M(20, 3) / c.E * 29.0e6f, 1888.67f, 0.05f);
        EXPECT_NEAR(block(epw::ElasticPlasticPa), c.pa, c.pa * 1e-4f);
        EXPECT_NEAR(block(epw::GoverningPa), c.governing, c.governing * 1e-4f);
        // The report's marker of the method and the terms it prints: the thickness and the
        // length of the evaluation in the run's length unit.
        EXPECT_EQ(block(epw::Div2Method), 2.f);
        EXPECT_NEAR(block(epw::Div2Thickness), 0.225f * scale, 1e-5f * scale);
        EXPECT_NEAR(rec3(85), 119.259f * scale, 1e-3f * scale);
    }
}

TEST_F(Div2Check, BucklingCoefficientRanges) {
    // Do 2, t 1 (R t = 1): Mx = L; 2 (Do/t)^0.94 = 3.84.
    struct Case {
        float L, Ch;
        const char* why;
    };
    const Case cases[] = {
        {1.5f, 1.f, "Mx 1.5: 1.0"},
        {13.f, 0.074068f, "Mx 13: 0.92 / 12.421"},
        {20.f, 0.275f, "Mx beyond 2 (Do/t)^0.94: 0.55 t / Do"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        us();
        e().div2.recA(1)(div2w::Modulus) = 29.0e6f;
        e().div2.recA(1)(div2w::Yield) = 38000.f;
        ExtPressBlock block{};
        block(epw::DesignPressure) = 15.f;
        block(epw::CheckGiven) = 1.f;
        float Do = 2.f, t = 1.f, L = c.L, R = 0.f;
        EPDIV2(e(), Do, t, L, R, block, slot::Shell);
        EXPECT_NEAR(rec3(53), c.Ch, 1e-5f);
    }
}

TEST_F(Div2Check, EllipsoidalCoverByItsOwnRatio) {
    // R = K Do, K = 0.25346 + 0.13995 x + 0.12238 x^2 - 0.015297 x^3.
    struct Case {
        float ratio, k;
        const char* why;
    };
    const Case cases[] = {
        {2.5f, 1.129194f, "D/2h 2.5"},
        {2.0f, 0.900504f, "D/2h 2.0"},
        {0.f, 0.900504f, "no ratio given: 2:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        us();
        e().master.M(col::TypeCode, slot::FrontCover) = 2.f;
        e().div2.recB(1)(div2w::Modulus) = 29.0e6f;
        e().div2.recB(1)(div2w::Yield) = 38000.f;
        ExtPressBlock block{};
        block(epw::DesignPressure) = 15.f;
        block(epw::CheckGiven) = 1.f;
        block(epw::EllipseRatio) = c.ratio;
        float Do = 48.f, t = 0.5f, L = 0.f, R = 0.f;
        EPDIV2(e(), Do, t, L, R, block, slot::FrontCover);
        EXPECT_NEAR(block(epw::CoverRadius), c.k * 48.f, 1e-3f);
        EXPECT_NEAR(R, c.k * 48.f, 1e-3f);
        // Fhe = 0.075 E t / R; Fha = Fic / FS in block word 34.
        EXPECT_NEAR(block(30), 0.075f * 29.0e6f * 0.5f / (c.k * 48.f), 0.5f);
        // Record 3 of a head holds the head's own words: the cover's values stay in the block.
        EXPECT_EQ(rec3(17), 0.f);
        EXPECT_EQ(rec3(54), 0.f);
        EXPECT_EQ(block(epw::Div2Method), 2.f);
        EXPECT_EQ(block(epw::Div2Thickness), 0.5f);
    }
}

TEST_F(Div2Check, CoverWithoutRadiusNoCheck) {
    // A dished cover (type 5) handed no radius: no spherical buckling stress of t / 0, no
    // infinite allowable pressure; the log says why.
    e().master.M(col::TypeCode, slot::FrontCover) = 5.f;
    e().div2.recB(1)(div2w::Modulus) = 29.0e6f;
    e().div2.recB(1)(div2w::Yield) = 38000.f;
    ExtPressBlock block{};
    block(epw::DesignPressure) = 15.f;
    block(epw::CheckGiven) = 1.f;
    float Do = 48.f, t = 0.5f, L = 0.f, R = 0.f;
    EPDIV2(e(), Do, t, L, R, block, slot::FrontCover);
    EXPECT_EQ(block(30), 0.f);
    EXPECT_EQ(block(epw::GoverningPa), 0.f);
    EXPECT_EQ(block(epw::Div2Method), 0.f);
    EXPECT_FALSE(b.tree.host.logs.empty());
}

TEST_F(Div2Check, SearchEndsAtTheGivenThickness) {
    e().div2.recA(1)(div2w::Modulus) = 29.0e6f;
    e().div2.recA(1)(div2w::Yield) = 38000.f;
    ExtPressBlock block{};
    block(epw::DesignPressure) = 15.f;
    float Do = 48.f, t = 0.5f, L = 119.259f, R = 0.f;
    EPDIV2(e(), Do, t, L, R, block, slot::Shell);
    EXPECT_EQ(t, 0.5f);  // 0.225 carries 17.7 psi already: the search stops at the given 0.5
    EXPECT_GE(block(epw::ElasticPlasticPa), 15.f);
}

TEST_F(Div2Check, NoMaterialRecordNoCheck) {
    ExtPressBlock block{};
    block(epw::DesignPressure) = 15.f;
    float Do = 48.f, t = 0.225f, L = 119.259f, R = 0.f;
    EPDIV2(e(), Do, t, L, R, block, slot::Shell);  // record 1 holds 0 for E and Fy
    EXPECT_EQ(block(epw::GoverningPa), 0.f);
    EXPECT_EQ(e().master.M(20, 3), 0.f);
    EXPECT_FALSE(b.tree.host.logs.empty());
}

TEST_F(Div2Check, KettleReducerCone) {
    struct Case {
        float alpha, axial, given557, diameter, slant;
        bool ok;
        const char* why;
        const char* source;
        bool designing = false;  // the reducer being designed: no inside diameters, no thickness
    };
    const Case cases[] = {
        {30.f, 0.f, 0.f, 58.8897f, 20.0629f, true, "axial length from the diameters",
         "Lk = (60 - 40)/(2 tan 30) = 17.3205, up to 1/16: 17.375; D = 51/cos 30; Lk/cos 30"},
        {0.f, 17.320508f, 0.f, 58.8897f, 20.0f, true, "half-angle from the knuckle circles",
         "d1 = 30, d2 = 20, atan(10/17.3205) = 30 deg, no knuckles"},
        {30.f, 0.f, 25.f, 58.8897f, 28.8675f, true, "input 557 fixes the axial length",
         "25 / cos 30"},
        {0.f, 0.f, 0.f, 0.f, 0.f, false, "neither angle nor axial length: no cone", "-"},
        {30.f, 0.f, 0.f, 58.8897f, 20.0629f, true,
         "being designed: the inside diameters from the thickness in hand",
         "ID = 61 - 2 x 0.5 = 60 and 41 - 1 = 40: as the first row", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("alpha", c.alpha)}));
        us();
        e().run.rc(rc::LengthStep) = 0.0625f;
        const long s = slot::KettleReducer;
        e().master.M(col::OD, s) = 61.f;
        e().master.M(col::ID, s) = c.designing ? 0.f : 60.f;
        e().master.M(8, s) = 41.f;
        e().master.M(9, s) = c.designing ? 0.f : 40.f;
        e().master.M(col::Thickness, s) = c.designing ? 0.f : 0.5f;
        e().master.M(12, s) = c.alpha;
        e().master.M(6, s) = c.axial;
        e().input.cell(in::KettleAxialLength) = c.given557;
        const KettleCone k = KTCONE(e(), c.designing ? 0.5f : 0.f);
        EXPECT_EQ(k.ok, c.ok);
        if (!c.ok) continue;
        EXPECT_NEAR(k.diameter, c.diameter, 1e-3f);
        EXPECT_NEAR(k.slant, c.slant, 1e-3f);
        EXPECT_NEAR(k.angle, 30.f, 1e-3f);
        EXPECT_EQ(k.thickness, 0.5f);
    }
}

}  // namespace div2check_test
}  // namespace
}  // namespace kalvo
