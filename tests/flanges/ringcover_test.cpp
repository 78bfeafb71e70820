// Neck partner materials, loose backing rings (ASME VIII-1 Appendix 2 loose flange,
// t = sqrt(M Y / (S B')) with Y = [0.66845 + 5.7169 K^2 log10 K / (K^2 - 1)] / (K - 1), and
// the rigidity index J = 109.4 M0 / (E t^3 ln K KL)) and bolted flat covers
// (t = sqrt(N P / S), N = 3 (nu + 3) G^2 / 32 + 3 (G/4 + 2 b m)(C - G); TEMA deflection
// delta = (0.0435 G^4 P + 0.5 SB AB hG G) / (E t^3), limit 0.03 in or Gd / 800). Expected
// values worked by hand from those formulas; each case shows its working.

#include <gtest/gtest.h>

#include <cmath>

#include "core/cells/flange.h"
#include "core/input_ids.h"
#include "core/records/flangesizing.h"
#include "core/slots.h"
#include "flanges/ringcover.h"
#include "sizing_run.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace ringcover_test {

using test::caseTrace;
using test::show;

// ---- Neck partner material ----

struct PairCase {
    float material, first, second;
    const char* why;
};
constexpr PairCase kPairs[] = {
    {4733.f, 4733.f, 1220.f, "first member of two pairs: the earlier pair (entry 20) wins"},
    {1563.f, 1216.f, 1563.f, "second member of two pairs: the earlier pair (entry 6) wins"},
    {0.f, 0.f, 0.f, "0: the empty entries give 0/0"},
    {1124.f, 1123.f, 1124.f, "second member only: the pair (entry 1)"},
    {1123.f, 1123.f, 1124.f, "first member: the pair as well (the caller ignores it)"},
    {1238.f, 4733.f, 1238.f, "second of entry 21"},
    {6016.f, 6019.f, 6016.f, "second of the last pair (entry 86)"},
    {7208.f, 7208.f, 4572.f, "first of entry 84"},
    {9999.f, 0.f, 0.f, "in no pair"},
};

TEST(NeckMaterial, PairsOfTheTable) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(caseTrace(c.why, "the material pair table", {show("material", c.material)}));
        const MaterialPair p = MATPAR(c.material);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.second, c.second);
    }
}

// ---- Loose backing ring ----

constexpr long kRingMaterial = 1109;
constexpr long kOtherMaterial = 1110;

class LooseRing : public test::SizingRun {
  protected:
    void SetUp() override {
        SizingRun::SetUp();
        material(kRingMaterial, 20000.f, 28.3f);
        rc(rc::CurrentComponent) = 24.f;
        e().store.out(flgrec::FlangeLeverArmHG) = 1.5f;
        e().store.out(flgrec::SeatingMomentScaled) = 300000.f;
        e().store.out(flgrec::MomentFactor) = 1.0f;
    }
    // Dn 24, Go 25.5, A 31, C 28.5, W 150000, weld 0.25, Sg 20000, no rigidity check.
    static LooseRingArgs ring() {
        LooseRingArgs a;
        a.t = 300.f;
        a.dn = 24.f;
        a.go = 25.5f;
        a.a = 31.f;
        a.c = 28.5f;
        a.w = 150000.f;
        a.weld = 0.25f;
        a.sg = 20000.f;
        a.material = static_cast<float>(kRingMaterial);
        a.nr = 1.f;
        return a;
    }
    float word(long w) { return e().store.out(w); }
};

// B' = 24 + 0.125 = 24.125; G = (25.5 + 24.125 + 0.5)/2 = 25.0625; hG = (28.5 - 25.0625)/2 =
// 1.71875; Wr = max(150000, 300000/1.5) = 200000; M0 = 200000 x 1.0 x 1.71875 = 343750;
// M/B' = 14248.70; K = 31/24.125 = 1.284974;
// Y = (0.66845 + 5.7169 x 1.651158 x 0.108895/0.651158)/0.284974 = 7.88505;
// tu = sqrt(14248.70 x 7.88505/20000) = 2.37015, stepped to 2.375.
TEST_F(LooseRing, DesignedThickness) {
    LooseRingArgs a = ring();
    const auto got = posts([&] { LRING(e(), a); });
    EXPECT_TRUE(got.empty());
    EXPECT_FLOAT_EQ(word(flgrec::RingInsideDiameter), 24.125f);
    EXPECT_FLOAT_EQ(word(flgrec::RingGasketDiameter), 25.0625f);
    EXPECT_FLOAT_EQ(a.hg, 1.71875f);
    EXPECT_FLOAT_EQ(word(flgrec::RingLeverArm), 1.71875f);
    EXPECT_FLOAT_EQ(word(flgrec::RingLoad), 200000.f);
    EXPECT_EQ(a.w, 150000.f) << "the argument W is left unchanged";
    EXPECT_NEAR(a.mb, 14248.70f, 0.01f);
    EXPECT_NEAR(word(flgrec::RingMomentPerB), 14248.70f, 0.01f);
    EXPECT_NEAR(word(flgrec::RingK), 1.28497f, 1e-5f);
    EXPECT_NEAR(word(flgrec::RingY), 7.88505f, 1e-4f);
    EXPECT_NEAR(a.tu, 2.37015f, 1e-4f);
    EXPECT_EQ(a.thickness, 2.375f);
    EXPECT_EQ(a.s, 20000.f);
    EXPECT_EQ(a.sa, 20000.f);
    EXPECT_EQ(word(flgrec::RingMaterial), static_cast<float>(kRingMaterial));
}

// K = 1.5 (A = 1.5 x 24.125 = 36.1875): Y = 2 [0.66845 + 5.7169 x 2.25 x 0.176091/1.25]
// = 4.96101. With Kc > 0 K comes from C: C = 36.1875 as well.
TEST_F(LooseRing, FactorYAtKOfOneAndAHalf) {
    for (const bool fromC : {false, true}) {
        SCOPED_TRACE(fromC ? "K = C/B'" : "K = A/B'");
        LooseRingArgs a = ring();
        a.a = fromC ? 40.f : 36.1875f;
        a.c = fromC ? 36.1875f : 28.5f;
        a.kc = fromC ? 1.f : 0.f;
        LRING(e(), a);
        EXPECT_NEAR(word(flgrec::RingK), 1.5f, 1e-6f);
        EXPECT_NEAR(word(flgrec::RingY), 4.96101f, 1e-4f);
    }
}

// A given thickness 2.5 is rated: M/B' = 2.5^2 x 20000 / 7.885052 = 15852.78;
// W = 15852.78 x 24.125 / (1.0 x 1.71875) = 222515.4.
TEST_F(LooseRing, GivenThicknessIsRated) {
    LooseRingArgs a = ring();
    a.thickness = 2.5f;
    LRING(e(), a);
    EXPECT_EQ(a.thickness, 2.5f);
    EXPECT_NEAR(a.mb, 15852.78f, 0.02f);
    EXPECT_NEAR(a.w, 222515.4f, 0.5f);
}

// The rigidity check (nr 0, E 28.3e6, KL 0.2): J = 109.4 x 343750 / (28.3e6 x 2.375^3 x
// ln 1.284974 x 0.2) = 1.97802; tg raised by 1/16: at 2.9375 J = 1.04542, at 3.0
// J = 0.98143. t = 3.0, no Warning 824.
TEST_F(LooseRing, RigidityRaisesTheThickness) {
    LooseRingArgs a = ring();
    a.nr = 0.f;
    const auto got = posts([&] { LRING(e(), a); });
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(a.thickness, 3.0f);
    const RingRigidity& r = e().flanges.ringRigidity;
    EXPECT_NEAR(r.j(1), 0.98143f, 1e-4f);
    EXPECT_NEAR(r.k(1), 1.284974f, 1e-5f);
    EXPECT_FLOAT_EQ(r.kl(1), 0.2f);
    EXPECT_FLOAT_EQ(r.e(1), 28.3e6f);
    EXPECT_FLOAT_EQ(r.m0(1), 343750.f);
    EXPECT_EQ(r.j(2), 0.f) << "slot 2 is the ring of component 25";
}

// Component 25 keeps its values in slot 2. With the check off (input 1699 = 2) J = 1.97802 is
// reported, the thickness stays 2.375 and no warning is posted; with a given ring
// thickness 2.5 (cell (16, 24)) J = 1.97802 x (2.375/2.5)^3 = 1.69591 > 1: Warning 824, and
// t = max(2.375, 2.5).
TEST_F(LooseRing, CheckOffOrGivenThickness) {
    rc(rc::CurrentComponent) = 25.f;
    e().input.cell(in::RingRigidityCheck) = 2.f;
    LooseRingArgs a = ring();
    a.nr = 0.f;
    EXPECT_TRUE(posts([&] { LRING(e(), a); }).empty());
    EXPECT_EQ(a.thickness, 2.375f);
    EXPECT_NEAR(e().flanges.ringRigidity.j(2), 1.97802f, 2e-4f);
    EXPECT_EQ(e().flanges.ringRigidity.j(1), 0.f);

    e().input.cell(in::RingRigidityCheck) = 0.f;
    e().master.M(cells::flange::BackingRingThicknessGiven, slot::FirstLooseRing) = 2.5f;
    a = ring();
    a.nr = 0.f;
    const auto got = posts([&] { LRING(e(), a); });
    test::expectMessages(got, {{824, 1.69591f, 0.f}}, 2e-4f);
    EXPECT_EQ(a.thickness, 2.5f);
}

// A modulus of 0 or K not above 1: no check (J would be infinite or ln K not above 0), a
// status line, no warning.
TEST_F(LooseRing, RigidityNotCheckedWithoutModulusOrK) {
    material(kRingMaterial, 20000.f, 0.f);
    LooseRingArgs a = ring();
    a.nr = 0.f;
    EXPECT_TRUE(posts([&] { LRING(e(), a); }).empty());
    EXPECT_EQ(a.thickness, 2.375f);
    EXPECT_TRUE(logged("ring rigidity not checked"));
    EXPECT_EQ(e().flanges.ringRigidity.j(1), 0.f);
}

// A ring that never gets stiff enough: a huge moment (word 127 = 3e12) with a huge given
// allowable (1e12, tu = sqrt(1.42487e11 x 7.885052/1e12) = 1.05996 -> 1.0625) raises the
// thickness 200 times at most (to 1.0625 + 200/16 = 13.5625), then Warning 824 with the
// last J = 109.4 x 3.4375e12/(28.3e6 x 13.5625^3 x 0.250743 x 0.2) = 106219.
TEST_F(LooseRing, RigidityRaisesAreBounded) {
    e().store.out(flgrec::SeatingMomentScaled) = 3.0e12f;
    LooseRingArgs a = ring();
    a.sg = 1.0e12f;
    a.nr = 0.f;
    const auto got = posts([&] { LRING(e(), a); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].number, 824);
    EXPECT_NEAR(got[0].v1, 106219.f, 20.f);
    EXPECT_EQ(a.thickness, 13.5625f);
    EXPECT_NEAR(e().flanges.ringRigidity.j(1), 106219.f, 20.f);
}

// K not above 1 (A below B') or no allowable: no thickness formed, t keeps its entry
// value, a status line.
TEST_F(LooseRing, NoThicknessWithoutKOrAllowable) {
    LooseRingArgs a = ring();
    a.a = 24.f;
    LRING(e(), a);
    EXPECT_EQ(a.thickness, 0.f);
    EXPECT_EQ(word(flgrec::RingY), 0.f);
    EXPECT_TRUE(logged("not above 1"));

    material(kRingMaterial, 0.f, 28.3f);
    a = ring();
    a.sg = 0.f;
    LRING(e(), a);
    EXPECT_EQ(a.thickness, 0.f);
    EXPECT_FALSE(std::isnan(a.tu));
    EXPECT_TRUE(logged("allowable stress not above 0"));
}

// Neither allowable nor material: Warning 237 (Sg 0, 0), then the allowable of material 0.
TEST_F(LooseRing, NoMaterialNoAllowable) {
    material(0, 20000.f, 28.3f);
    LooseRingArgs a = ring();
    a.sg = 0.f;
    a.material = 0.f;
    const auto got = posts([&] { LRING(e(), a); });
    test::expectMessages(got, {{237, 0.f, 0.f}});
    EXPECT_EQ(a.thickness, 2.375f);
}

// The material re-check: material 1109 names 1110 at its thickness (code 11), whose
// allowable 10000 gives tu = sqrt(14248.70 x 7.885052/10000) = 3.35191 -> 3.375. Two
// materials naming each other stop after 10 substitutions with a status line.
TEST_F(LooseRing, MaterialRecheck) {
    material(kOtherMaterial, 10000.f, 28.3f);
    names(kRingMaterial, propcode::BandMaterial, kOtherMaterial);
    LooseRingArgs a = ring();
    a.sg = 0.f;
    LRING(e(), a);
    EXPECT_EQ(a.material, static_cast<float>(kOtherMaterial));
    EXPECT_NEAR(a.tu, 3.35191f, 1e-4f);
    EXPECT_EQ(a.thickness, 3.375f);
    EXPECT_FALSE(logged("re-check stopped"));

    names(kOtherMaterial, propcode::AboveBand, kRingMaterial);
    a = ring();
    a.sg = 0.f;
    LRING(e(), a);
    EXPECT_TRUE(logged("LRING - material re-check stopped after 10 substitutions"));
    // Ten substitutions from 1109: the even count ends on 1109 itself.
    EXPECT_EQ(a.material, static_cast<float>(kRingMaterial));
    EXPECT_EQ(a.thickness, 2.375f);
}

// Under design code 2 words 4 and 5 of the ring material's allowable answer go to words
// 301 and 302.
TEST_F(LooseRing, DesignCodeTwoKeepsTwoMaterialValues) {
    rc(rc::DesignCodeCopy) = 2.f;
    LooseRingArgs a = ring();
    e().store.out(flgrec::RingMaterialValue4) = -1.f;
    LRING(e(), a);
    EXPECT_EQ(word(flgrec::RingMaterialValue4), 0.f);
    EXPECT_EQ(word(flgrec::RingMaterialValue5), 0.f);
}

// ---- Bolted flat cover ----

constexpr long kCoverMaterial = 1109;

class FlatCover : public test::SizingRun {
  protected:
    void SetUp() override {
        SizingRun::SetUp();
        rc(rc::CurrentComponent) = 5.f;
    }
    // P 150, G 20, b 0.25, m 3, C 23, Wm 100000, S = Sa = 20000, nu 0.3 (material), TC 1,
    // D 0; for the deflection rules D 1, E 28.3e6, hG 1.5, AB 10, db 1, SB 25000, Gd 20.
    // All values converted to the run's units (lb to N or kgf for Wm).
    FlatCoverArgs cover(bool deflection) {
        material(kCoverMaterial, 20000.f * stressUnit, 28.3f * stressUnit);
        const float force = stressUnit == 1.f ? 1.f : stressUnit > 0.001f ? 4.4482216f : 0.45359237f;
        FlatCoverArgs a;
        a.p = 150.f * stressUnit;
        a.t = 300.f;
        a.g = 20.f * len;
        a.wm = 100000.f * force;
        a.b = 0.25f * len;
        a.material = static_cast<float>(kCoverMaterial);
        a.tc = 1.f;
        a.c = 23.f * len;
        a.m = 3.f;
        if (deflection) {
            a.d = 1.f;
            a.hg = 1.5f * len;
            a.ab = 10.f * len * len;
            a.db = 1.f * len;
            a.sb = 25000.f * stressUnit;
            a.gd = 20.f * len;
        }
        return a;
    }
};

// N = 3 x 3.3 x 400/32 + 3 x (5 + 1.5) x 3 = 123.75 + 58.5 = 182.25;
// tp = sqrt(182.25 x 150/20000) = 1.16913; ta = sqrt(9 x 1e5/(3.1415 x 20 x 20000)) =
// 0.84630; tf = tp.
TEST_F(FlatCover, PressureAndBoltUp) {
    FlatCoverArgs a = cover(false);
    const auto got = posts([&] { FLCOVR(e(), a); });
    EXPECT_TRUE(got.empty());
    EXPECT_FLOAT_EQ(a.nu, 0.3f);
    EXPECT_FLOAT_EQ(a.n, 182.25f);
    EXPECT_NEAR(a.tp, 1.16913f, 1e-5f);
    EXPECT_NEAR(a.ta, 0.84630f, 1e-5f);
    EXPECT_EQ(a.td, 0.f);
    EXPECT_EQ(a.tf, a.tp);
    EXPECT_EQ(a.s, 20000.f);
    EXPECT_EQ(a.sa, 20000.f);
    EXPECT_FLOAT_EQ(a.e, 28.3e6f);
}

// A given thickness 1.25 is rated: Pa = 1.25^2 x 20000/182.25 = 171.468 = P.
TEST_F(FlatCover, GivenThicknessIsRated) {
    FlatCoverArgs a = cover(false);
    a.tp = 1.25f;
    FLCOVR(e(), a);
    EXPECT_EQ(a.tg, 1.25f);
    EXPECT_NEAR(a.pa, 171.468f, 1e-3f);
    EXPECT_EQ(a.p, a.pa);
}

// td = cbrt(0.056 x 20^4 x 150/28.3e6 + 698 x 20 x 1.5 x 10/(28.3e6 x 1)) = 0.38004;
// delta = (0.0435 x 160000 x 150 + 0.5 x 25000 x 10 x 1.5 x 20)/(28.3e6 x 1.169134^3)
// = 0.106003; J = 0.03 (Gd 20 not above 24); tT = 1.169134 x (0.106003/0.03)^(1/3) =
// 1.78072 = tf. In SI and metric runs the same cover gives 25.4 times the lengths:
// td 9.653 mm, tf 45.230 mm.
TEST_F(FlatCover, DeflectionAndTemaLimitInEveryUnitSystem) {
    for (const test::Units u : {test::Units::Us, test::Units::Si, test::Units::Metric}) {
        start(u);
        SCOPED_TRACE(caseTrace("the TEMA channel cover", "worked by hand",
                               {show("unit system", static_cast<int>(u))}));
        FlatCoverArgs a = cover(true);
        FLCOVR(e(), a);
        EXPECT_NEAR(a.tp, 1.169134f * len, 2e-5f * len);
        EXPECT_NEAR(a.td, 0.38004f * len, 2e-5f * len);
        EXPECT_NEAR(a.delta, 0.106003f * len, 2e-6f * len);
        EXPECT_NEAR(a.j, 0.03f * len, 1e-7f * len);
        EXPECT_NEAR(a.tTema, 1.78072f * len, 2e-5f * len);
        EXPECT_EQ(a.tTema2, a.tTema);
        EXPECT_NEAR(a.tf, 1.78072f * len, 2e-5f * len);
    }
}

// Gd 30 in (above 24 in): J = 30/800 = 0.0375, tT = 1.169134 x (0.106003/0.0375)^(1/3) =
// 1.65308. Gd of exactly 24 in takes 0.03 in.
TEST_F(FlatCover, DeflectionLimitOfLargeCovers) {
    FlatCoverArgs a = cover(true);
    a.gd = 30.f;
    FLCOVR(e(), a);
    EXPECT_FLOAT_EQ(a.j, 0.0375f);
    EXPECT_NEAR(a.tTema, 1.65308f, 2e-5f);
    a = cover(true);
    a.gd = 24.f;
    FLCOVR(e(), a);
    EXPECT_FLOAT_EQ(a.j, 0.03f);
}

// TC 4 (no TEMA class): the limit is not evaluated; tT, delta and J keep the caller's.
TEST_F(FlatCover, NoTemaClassLeavesTheLimitAlone) {
    FlatCoverArgs a = cover(true);
    a.tc = 4.f;
    a.tTema = a.delta = a.j = -5.f;
    FLCOVR(e(), a);
    EXPECT_EQ(a.tTema, -5.f);
    EXPECT_EQ(a.delta, -5.f);
    EXPECT_EQ(a.j, -5.f);
    EXPECT_NEAR(a.tf, 1.169134f, 1e-5f);
}

// The ambient allowable: 70 F in a US run; 70 F = 21.11 C in SI and metric runs; 20 C
// under design code 2 (68 F in a US run).
TEST_F(FlatCover, AmbientTemperatureOfEveryRun) {
    struct Case {
        test::Units units;
        float designCode, ambient;
    };
    for (const Case& c : {Case{test::Units::Us, 1.f, 70.f}, Case{test::Units::Si, 1.f, 21.1111f},
                          Case{test::Units::Metric, 1.f, 21.1111f},
                          Case{test::Units::Us, 2.f, 68.f}, Case{test::Units::Si, 2.f, 20.f}}) {
        start(c.units);
        rc(rc::DesignCodeCopy) = c.designCode;
        SCOPED_TRACE(caseTrace("ambient", "70 F = (70 - 32)/1.8 C; 20 C = 68 F",
                               {show("design code", c.designCode)}));
        lib.calls.clear();
        FlatCoverArgs a = cover(false);
        FLCOVR(e(), a);
        ASSERT_GE(lib.calls.size(), 2u);
        EXPECT_EQ(lib.calls[0].temperature, 300.f);
        EXPECT_NEAR(lib.calls[1].temperature, c.ambient, 1e-3f);
    }
}

// Both allowables given: no allowable request, yet nu comes from the cover material in
// every call (0.25: N = 3 x 3.25 x 400/32 + 58.5 = 180.375).
TEST_F(FlatCover, PoissonRatioWithGivenAllowables) {
    FlatCoverArgs a = cover(false);
    material(kCoverMaterial, 20000.f, 28.3f, 0.25f);
    a.sg = a.sag = 20000.f;
    FLCOVR(e(), a);
    EXPECT_EQ(requests(propcode::AllowableStress), 0u);
    EXPECT_FLOAT_EQ(a.nu, 0.25f);
    EXPECT_FLOAT_EQ(a.n, 180.375f);
}

// Material 0 with an allowable missing: Error 236 (0, 0) and the default material.
TEST_F(FlatCover, MaterialZeroTakesTheDefault) {
    FlatCoverArgs a = cover(false);
    a.material = 0.f;
    a.material0 = static_cast<float>(kCoverMaterial);
    const auto got = posts([&] { FLCOVR(e(), a); });
    test::expectMessages(got, {{236, 0.f, 0.f, "Error"}});
    EXPECT_EQ(a.material, static_cast<float>(kCoverMaterial));
    EXPECT_NEAR(a.tp, 1.16913f, 1e-5f);
}

// No allowable, no modulus, no bolt diameter: those thicknesses stay 0 with a status
// line, and tf is never NaN.
TEST_F(FlatCover, DivisionsByZero) {
    material(kCoverMaterial, 0.f, 0.f);
    FlatCoverArgs a = cover(true);
    material(kCoverMaterial, 0.f, 0.f);
    a.db = 0.f;
    FLCOVR(e(), a);
    EXPECT_EQ(a.tp, 0.f);
    EXPECT_EQ(a.ta, 0.f);
    EXPECT_EQ(a.td, 0.f);
    EXPECT_EQ(a.tTema, 0.f);
    EXPECT_EQ(a.tf, 0.f);
    EXPECT_TRUE(logged("FLCOVR - allowable stress not above 0"));
    EXPECT_TRUE(logged("FLCOVR - modulus or bolt diameter not above 0"));
}

// Two cover materials naming each other at their thickness: at most 10 substitutions.
TEST_F(FlatCover, MaterialRecheckIsBounded) {
    material(1110, 20000.f, 28.3f);
    names(kCoverMaterial, propcode::BandMaterial, 1110.f);
    names(1110, propcode::BandMaterial, static_cast<float>(kCoverMaterial));
    FlatCoverArgs a = cover(false);
    FLCOVR(e(), a);
    EXPECT_TRUE(logged("FLCOVR - material re-check stopped after 10 substitutions"));
    EXPECT_NEAR(a.tf, 1.16913f, 1e-5f);
}

}  // namespace ringcover_test
}  // namespace
}  // namespace kalvo
