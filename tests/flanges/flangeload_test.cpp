// Flange load analysis of ASME VIII-1 Appendix 2. The reference flange: a hubbed flange
// (type 41, class 3) with A 20, B 12, cylinder OD 13, hub OD 14, C 17.5, G 13.5, g0 0.5,
// h 2, sixteen 7/8 in bolts, m 3, P 300 psi, every flange and cylinder allowable 20000 psi,
// bolts 25000 psi; H = 0.7854 x 13.5^2 x 300 = 42941.75, Hp = 2 x 0.25 x pi x 13.5 x 3 x
// 300 = 19085.18, Wm1 = H + Hp = 62026.92, Wm2 = pi x 0.25 x 13.5 x 10000 = 106028.75, Ab
// 6.704, Am = Wm2 / 25000 = 4.24115, W = (4.24115 + 6.704) / 2 x 25000 = 136814.38.
// Expected values are worked by hand from the Appendix 2 formulas; each shows its working.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/flangerec_rigidity.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangeload.h"
#include "engine.h"
#include "flanges/flange_run.h"
#include "flanges/flangeload.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace flangeload_test {

using test::caseTrace;
using test::show;

class FlangeLoadTest : public test::FlangeRun {
  protected:
    void SetUp() override {
        freshRun();
        M(cells::general::UnitSystem) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::StressFactor) = 1.f;
        in(in::RigidityOption) = 1.f;  // indices reported only
        word(flgrec::BoltRootArea) = 6.704f;
        word(flgrec::RequiredBoltArea) = 4.24115f;
        word(flgrec::RequiredBoltAreaCopy) = 4.24115f;
        word(flgrec::DesignBoltLoad) = 136814.38f;
    }
    float& in(long id) { return e().input.cell(id); }
    float& word(long w) { return e().store.out(w); }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }

    static FlangeLoadArgs reference() {
        FlangeLoadArgs a;
        a.HGPXI = 19085.18f;
        a.GMX = 13.5f;
        a.SIDX = 12.f;
        a.DPRES = 300.f;
        a.SODX = 13.f;
        a.AVAN = 3.f;
        a.XSTFOP = 20000.f;
        a.WELODX = 14.f;
        a.HYDXI = 42941.75f;
        a.XSTFAT = 20000.f;
        a.XMFAC = 3.f;
        a.HVALX = 2.f;
        a.HGYXI = 106028.75f;
        a.WOPX = 62026.92f;
        a.ATKZ = 0.5f;
        a.FDZ = 20.f;
        a.BCZ = 17.5f;
        a.XNDBZ = 0.875f;
        a.XNOBZ = 16.f;
        a.XSTBOP = 25000.f;
        a.XSTBAT = 25000.f;
        a.TDTEMP = 300.f;
        a.SDTEMP = 300.f;
        a.VESSTO = 20000.f;
        a.VESSTA = 20000.f;
        a.TFLTY = 41.f;
        a.EMODDES = 27.0e6f;
        a.EMODRMTEMP = 28.3e6f;
        return a;
    }

    // The reference flange of the MAWP search: given 2.0 thick, Wm2 2120.58 (y 200).
    static FlangeLoadArgs rated() {
        FlangeLoadArgs a = reference();
        a.HGYXI = 2120.58f;
        a.XMAWP = 1.f;
        a.TKSF = 2.f;
        a.BPSIG = 10000.f;
        return a;
    }

    // Status-log lines other than the entry line, from line `from` of the host's log on.
    std::vector<std::string> faultLines(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < host().logs.size(); ++i)
            if (host().logs[i].find("Calculating flange loads") == std::string::npos)
                out.push_back(host().logs[i]);
        return out;
    }
};

struct WordCase {
    long word;
    float expected;
    const char* why;
};

// Check of the given thickness 2.0. HD = 0.7854 x 144 x 300 = 33929.28, hD = 1.75 + 0.5 =
// 2.25, hT = (1.75 + 1 + 2) / 2 = 2.375, HT = 9012.47, HG = Wm1 - H = 19085.18: Mo =
// 76340.88 + 21404.60 + 38170.35; Mg = 2 W. K = 20/12; h0 = sqrt(12 x 0.5); g1 = (14 - 12)/2
// = 1, so g1/g0 = 2 and h/h0 = 0.81650 give F, V, f; e = F / h0 = 0.312358, d = (U / V) h0
// g0^2 = 15.75774; at t = 2: alpha 1.624717, beta 1.832747, gamma 0.991124, delta 0.507689;
// SH = 22802.40 (12/12.5) / 1.498813; SR = 1.832747 x 22802.40 / (1.498813 x 4); ST =
// 3.975223 x 22802.40 / 4 - 2.125 SR.
constexpr WordCase kCheck[] = {
    {flgrec::ShapeK, 1.66667f, "K = A / B"},
    {flgrec::ShapeT, 1.63926f, "T of K"},
    {flgrec::ShapeY, 3.97522f, "Y of K"},
    {flgrec::ShapeU, 4.36837f, "U of K"},
    {flgrec::ShapeZ, 2.125f, "Z = (K^2 + 1)/(K^2 - 1)"},
    {flgrec::HubParameter, 2.44949f, "h0 = sqrt(12 x 0.5)"},
    {flgrec::FactorF, 0.76512f, "F at g1/g0 2, h/h0 0.8165"},
    {flgrec::FactorV, 0.16976f, "V at g1/g0 2, h/h0 0.8165"},
    {flgrec::FactorSmallF, 1.f, "f at g1/g0 2"},
    {flgrec::OperatingMoment, 135915.8f, "Mo = MD + MT + MG"},
    {flgrec::SeatingMoment, 273628.8f, "Mg = W hG, hG 2"},
    {flgrec::HubDesignMoment, 273628.8f, "M = max(Mo, Mg Sfo/Sfa)"},
    {flgrec::MomentPerBore, 22802.40f, "M / B"},
    {flgrec::Lambda, 1.49881f, "lambda = gamma + delta"},
    {flgrec::B1, 12.5f, "B1 = B + g0 with f 1"},
    {flgrec::HubStress, 14605.1f, "SH"},
    {flgrec::RadialStress, 6970.7f, "SR"},
    {flgrec::TangentialStress, 7848.4f, "ST"},
};

TEST_F(FlangeLoadTest, CheckOfAGivenThicknessFormsEveryFactorAndStress) {
    FlangeLoadArgs a = reference();
    a.TKSF = 2.f;
    const auto posted = posts([&] { V_FLLOAD(e(), a); });
    for (const WordCase& c : kCheck) {
        const float got = word(c.word);
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("word", c.word), show("expected", c.expected),
                                show("got", got)}));
        EXPECT_NEAR(got, c.expected, std::fabs(c.expected) * 5e-4f);
    }
    test::expectMessages(posted, {});
    EXPECT_EQ(a.THACT, 2.f);
    EXPECT_EQ(a.TKSF, 2.f);
    EXPECT_EQ(a.HUBLG, 1.f);                      // B 12 <= 20 g1 = 20
    EXPECT_NEAR(a.HO, 2.44949f, 1e-4f);
    EXPECT_EQ(a.GIFX, 1.f);
    EXPECT_EQ(a.CFL, 1.f);  // Bs = 3.1416 x 17.5 / 16 = 3.436 below 2a + 6t/(m + 0.5) = 5.179
    EXPECT_NEAR(word(flgrec::HubRadialMean), (14605.1f + 6970.7f) / 2.f, 10.f);
    EXPECT_EQ(word(flgrec::FirstFlangeBore), 12.f);
    EXPECT_EQ(word(flgrec::BoltHoleDiameter), 1.f);  // a + 1/8 in
    EXPECT_EQ(M(cells::flange::OverstressFlag, 31), 0.f);
    // One status line at entry, level 2, naming component 17.
    ASSERT_EQ(host().logs.size(), 1u);
    EXPECT_EQ(host().logs[0], " V_FLLOAD - Calculating flange loads - component: 17");
    EXPECT_EQ(host().logLevels[0], 2);
}

// Starting thickness sqrt(22802.40 x 3.97522 / 20000) = 2.12890, rounded down to 2.125; it
// passes and is lowered by 1/16 until 1.3125 fails on SR (20396.9 > 20000), then raised
// once: 1.375 with SR = 1.572520 x 22802.40 / (1.037019 x 1.890625) = 18288.9 (alpha
// 1.429492, beta 1.572520, lambda 0.872045 + 0.164974) and (SH + SR)/2 = 19699.0.
TEST_F(FlangeLoadTest, DesignLowersTheThicknessUntilAStressFailsAndStepsBackOnce) {
    FlangeLoadArgs a = reference();
    V_FLLOAD(e(), a);
    EXPECT_EQ(a.THACT, 1.375f);
    EXPECT_EQ(a.TKAS, 1.375f);
    EXPECT_EQ(a.TKSF, 0.f);
    EXPECT_NEAR(word(flgrec::RadialStress), 18288.9f, 18288.9f * 5e-4f);
    EXPECT_NEAR(word(flgrec::HubRadialMean), 19699.0f, 19699.0f * 5e-4f);
    EXPECT_EQ(a.RIGOPT, 1.f);
}

// The thickness 1.3125 checked: SR = beta M/B / (lambda t^2) with beta 1.546945, lambda
// 0.992004 + 0.143493: 20396.9 > 20000, so the given thickness is overstressed.
TEST_F(FlangeLoadTest, AnOverstressedGivenThicknessIsWarnedOnceAndFlagged) {
    for (float t : {1.3125f, 1.25f}) {
        SCOPED_TRACE(t);
        freshRun();
        SetUp();
        FlangeLoadArgs a = reference();
        a.TKSF = t;
        const auto posted = posts([&] { V_FLLOAD(e(), a); });
        test::expectMessages(posted, {{code::msgno::GivenFlangeOverstressed}});
        EXPECT_EQ(M(cells::flange::OverstressFlag, 31), 1.f);
        EXPECT_EQ(a.THACT, t);
        EXPECT_EQ(a.TKSF, t);
        if (t == 1.3125f) {
            EXPECT_NEAR(word(flgrec::RadialStress), 20396.9f, 20396.9f * 5e-4f);
        }
    }
}

// Rigidity at t = 1.375 with option 2: Jo = 52.14 V Mo / (lambda E g0^2 h0 0.3) with V
// 0.169762, lambda 1.037019, E 27.0e6: 0.23388; Js with Mg and 28.3e6: 0.44923; both pass,
// no raise; limits (2 - Js) 300 - 0.1 = 465.131 and (2 - Jo) 300 - 0.1 = 529.735.
TEST_F(FlangeLoadTest, TheRigidityStepOfADesignStoresItsIndicesAndLimits) {
    in(in::RigidityOption) = 2.f;
    FlangeLoadArgs a = reference();
    V_FLLOAD(e(), a);
    EXPECT_NEAR(word(flgrec::RigidityOperating), 0.23388f, 0.23388f * 5e-4f);
    EXPECT_NEAR(word(flgrec::RigiditySeating), 0.44923f, 0.44923f * 5e-4f);
    EXPECT_EQ(a.THACT, 1.375f);
    EXPECT_EQ(a.RIGOPT, 2.f);
    EXPECT_NEAR(M(cells::flange::RigidityPressureLimit, 17), 465.131f, 0.05f);
    EXPECT_NEAR(M(cells::flange::RigidityPressureLimit, 31), 529.735f, 0.05f);
    EXPECT_EQ(e().flanges.rigidityRerun, 0.f);
}

// MAWP at the given thickness 2.0 with the gasket block b 0.25, m 3, y 200: Wm2 =
// pi 0.25 x 13.5 x 200 = 2120.58, so W = (Wm1/25000 + 6.704)/2 x 25000 changes with every
// trial. The stresses at t = 2 per unit of M/B, from the check above (M/B 22802.40: SH
// 14605.1, SR 6970.7, ST 7848.4): SH 0.640510, SR 0.305701, ST 0.344195. The limits on M/B:
// SH <= 1.5 Sf = 30000 gives 46838, SR and ST <= 20000 give 65424 and 58107, (SH + SR)/2
// <= 20000 gives 42274, (SH + ST)/2 <= 20000 gives 40000 / 0.984705 = 40621.3, the least.
// Mo(P) = 453.053 P; at the limit M = 12 x 40621.3 = 487456, so P = 1075.94, where Wm1 =
// 206.756 P = 222457 gives Am 8.898 above Ab and W = Wm1, Mg = 2 W = 444914 below Mo: the
// operating moment governs. The bracket 600 is doubled once and the bisection closes on
// the highest accepted trial within 0.01 of 1075.94.
TEST_F(FlangeLoadTest, MawpIsThePressureAtWhichTheFirstStressCheckReachesItsLimit) {
    for (std::int64_t iflg : {std::int64_t{0}, std::int64_t{3}}) {
        SCOPED_TRACE(iflg);
        freshRun();
        SetUp();
        FlangeLoadArgs a = rated();
        a.IFLG = iflg;
        // The floating head's call stores no block: the one another joint left must not count.
        e().flanges.gasket = iflg == 3 ? FlangeState::GasketBlock{0.5f, 6.5f, 0.f, 0.f, 26000.f}
                                       : FlangeState::GasketBlock{0.25f, 3.f, 0.f, 0.f, 200.f};
        V_FLLOAD(e(), a);
        EXPECT_NEAR(a.DMAWP, 1075.94f, 0.02f);
        EXPECT_EQ(a.THACT, 2.f);
        EXPECT_EQ(a.TKAS, 2.f);
        EXPECT_EQ(a.OTKAS, 0.f);
        // The words are those of the re-evaluation at 1075.94: H = 0.7854 x 182.25 x P; Am =
        // Wm1 / 25000 = 206.756 P / 25000 = 8.898 above Ab 6.704, so W = Wm1 = 222457.
        EXPECT_NEAR(word(flgrec::EndForceUsed), 143.139f * 1075.94f, 20.f);
        EXPECT_NEAR(word(flgrec::DesignBoltLoad), 206.756f * 1075.94f, 20.f);
        // (SH + ST)/2 stands at its allowable there.
        EXPECT_NEAR(word(flgrec::HubTangentialMean), 20000.f, 2.f);
        EXPECT_EQ(word(flgrec::SeatingLoadUsed), 2120.58f);
    }
}

// With BPSIG below the MAWP the words belong to BPSIG, DMAWP stays uncapped.
TEST_F(FlangeLoadTest, MawpReEvaluatesAtTheCapButReportsTheUncappedValue) {
    FlangeLoadArgs a = rated();
    a.BPSIG = 500.f;
    e().flanges.gasket = {0.25f, 3.f, 0.f, 0.f, 200.f};
    V_FLLOAD(e(), a);
    EXPECT_NEAR(a.DMAWP, 1075.94f, 0.02f);
    EXPECT_NEAR(word(flgrec::EndForceUsed), 143.139f * 500.f, 5.f);  // 0.7854 x 182.25 x 500
}

// A seating load that governs the bolting over the whole range: y 22000 gives Wm2 = pi x
// 0.25 x 13.5 x 22000 = 233263.3, Am = 9.330 above Ab 6.704, so W = Wm2 at every trial up
// to Wm1 = Wm2 at 1128 psi. Mg = 2 W = 466527 (M/B 38877: SH at seating 24901, within
// 30000). The operating moment Mo = 453.053 P passes Mg at 1029.7 psi and (SH + ST)/2
// reaches 20000 at M = 487456, P = 1075.94, as in the case above: an unchanging bolt load
// does not end the search, the stresses at each trial decide it.
TEST_F(FlangeLoadTest, MawpUnderAnUnchangingSeatingBoltLoadIsSetByTheStresses) {
    FlangeLoadArgs a = rated();
    a.HGYXI = 233263.3f;
    e().flanges.gasket = {0.25f, 3.f, 0.f, 0.f, 22000.f};
    V_FLLOAD(e(), a);
    EXPECT_NEAR(a.DMAWP, 1075.94f, 0.02f);
    EXPECT_NEAR(word(flgrec::DesignBoltLoad), 233263.3f, 1.f);
}

// The area the rest of the joint asks of the bolts (ARBRQ 6.0) is the least Am of every
// trial: re-evaluated at BPSIG 300, Wm1 / Sb = 206.756 x 300 / 25000 = 2.481 and Wm2 / Sa =
// 0.085 stay below it, so W = (6.0 + 6.704)/2 x 25000 = 158800 (not 114813).
TEST_F(FlangeLoadTest, MawpBoltLoadTakesTheAreaTheJointAsks) {
    FlangeLoadArgs a = rated();
    a.BPSIG = 300.f;
    a.ARBRQ = 6.f;
    e().flanges.gasket = {0.25f, 3.f, 0.f, 0.f, 200.f};
    V_FLLOAD(e(), a);
    EXPECT_NEAR(word(flgrec::DesignBoltLoad), 158800.f, 1.f);
    EXPECT_NEAR(word(flgrec::RequiredBoltArea), 6.f, 1e-5f);
}

// No pressure on the flange's side: no search, DMAWP 0, one status line.
TEST_F(FlangeLoadTest, MawpOfADesignPressureOfZeroRunsNoSearch) {
    FlangeLoadArgs a = rated();
    a.DPRES = 0.f;
    a.DMAWP = 55.f;
    V_FLLOAD(e(), a);
    EXPECT_EQ(a.DMAWP, 0.f);
    EXPECT_EQ(faultLines().size(), 1u);
}

// Design pressure 0 with 100 psi on the other side of a floating head: the reverse forces
// are those of the other side itself: H_rev = 0.7854 x 13.5^2 x 100 = 14313.9, HD_rev =
// 0.7854 x 144 x 100 = 11309.76, HD'_rev = 0.7854 x 13.125^2 x 100 = 13529.74 (B' = 13 +
// 1/8).
TEST_F(FlangeLoadTest, ADesignPressureOfZeroTakesTheReverseForcesOfTheOtherSide) {
    FlangeLoadArgs a = reference();
    a.DPRES = 0.f;
    a.SDPSIG = 100.f;
    a.IFLG = 3;
    a.TKSF = 2.f;
    V_FLLOAD(e(), a);
    EXPECT_NEAR(word(flgrec::ReverseEndForce), 14313.9f, 0.5f);
    EXPECT_NEAR(word(flgrec::ReverseBoreForce), 11309.76f, 0.5f);
    EXPECT_NEAR(word(flgrec::ReverseRingBoreForce), 13529.74f, 0.5f);
    // HT_rev = 14313.9 - 11309.76 = 3004.1; M_rev = HD_rev (2.25 - 2) + HT_rev (2.375 - 2).
    EXPECT_NEAR(word(flgrec::ReverseFaceForce), 3004.1f, 0.5f);
    EXPECT_NEAR(word(flgrec::ReverseMoment), 11309.76f * 0.25f + 3004.1f * 0.375f, 1.f);
    for (long w = 104; w <= 180; ++w) EXPECT_TRUE(std::isfinite(word(w))) << w;
}

struct BadCase {
    const char* why;
    void (*spoil)(FlangeLoadArgs&);
    const char* named;  // what the status line names
};
const BadCase kBad[] = {
    {"A 11.5 below B: K < 1", [](FlangeLoadArgs& a) { a.FDZ = 11.5f; }, "outside diameter A"},
    {"Sfo 0", [](FlangeLoadArgs& a) { a.XSTFOP = 0.f; }, "design temperature"},
    {"Sfa 0", [](FlangeLoadArgs& a) { a.XSTFAT = 0.f; }, "ambient temperature"},
    {"no bolts", [](FlangeLoadArgs& a) { a.XNOBZ = 0.f; }, "number of bolts"},
    {"bore and cylinder below 0",
     [](FlangeLoadArgs& a) {
         a.SIDX = -1.f;
     },
     "bore B"},
    {"g0 below 0 at the hub method", [](FlangeLoadArgs& a) { a.ATKZ = -0.25f; }, "g0"},
};

TEST_F(FlangeLoadTest, MeaninglessGeometryEndsTheAnalysisWithOneStatusLine) {
    for (const BadCase& c : kBad) {
        for (float given : {0.f, 2.f}) {
            SCOPED_TRACE(caseTrace(c.why, "the formulas divide by the value",
                                   {show("given thickness", given)}));
            freshRun();
            SetUp();
            for (long w = 130; w <= 180; ++w) word(w) = -7.f;
            word(flgrec::Bore) = 0.f;
            word(flgrec::RingBore) = 0.f;
            FlangeLoadArgs a = reference();
            c.spoil(a);
            a.TKSF = given;
            a.TKAS = 0.75f;
            a.THACT = 0.5f;
            const std::size_t before = host().logs.size();
            V_FLLOAD(e(), a);
            const auto lines = faultLines(before);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("component: 17"), std::string::npos) << lines[0];
            for (long w = 104; w <= 180; ++w) EXPECT_TRUE(std::isfinite(word(w))) << w;
            EXPECT_EQ(a.TKAS, 0.75f);
            EXPECT_EQ(a.THACT, 0.5f);
            EXPECT_TRUE(std::isfinite(a.FFSTB));
        }
    }
}

// The class-3 reference with a g0 of -0.25 is still reported by the hub-thickness warning.
TEST_F(FlangeLoadTest, ANegativeG0IsWarnedAtExit) {
    FlangeLoadArgs a = reference();
    a.ATKZ = -0.25f;
    const auto posted = posts([&] { V_FLLOAD(e(), a); });
    test::expectMessages(posted, {{code::msgno::NegativeHubThickness}});
}

// A choice left by another flange's rigidity step does not reach this call: the optional
// flange (type 11, class 1) reports its hub thickness on the first pass.
TEST_F(FlangeLoadTest, ARigidityChoiceOfAnotherFlangeIsNotReported) {
    FlangeLoadArgs a = reference();
    a.AVAN = 1.f;
    a.TFLTY = 11.f;
    e().flanges.loadMethodChoice = 2;
    e().flanges.looseSeatingIndex = 0.5f;
    e().flanges.looseOperatingIndex = 0.5f;
    e().flanges.rigidityRerun = 1.f;
    V_FLLOAD(e(), a);
    EXPECT_GT(a.OTKAS, 0.f);
    EXPECT_NE(a.OTKAS, a.TKAS);
    EXPECT_EQ(a.THACT, a.TKAS);
    // The choice this call's rigidity step made is the one kept.
    EXPECT_EQ(e().flanges.rigidityRerun, 0.f);
}

// A flange that is never rigid enough (moduli of 1 psi) is raised by a step on every
// re-run; after 100 re-runs the last analysed thickness stands, with one status line.
TEST_F(FlangeLoadTest, RigidityReRunsStopAtTheirLimit) {
    in(in::RigidityOption) = 2.f;
    FlangeLoadArgs a = reference();
    a.EMODDES = a.EMODRMTEMP = 1.f;
    V_FLLOAD(e(), a);
    // 1.375 raised by 100 steps of 1/16.
    EXPECT_EQ(a.THACT, 1.375f + 100.f * 0.0625f);
    EXPECT_EQ(a.TKAS, a.THACT);
    ASSERT_EQ(faultLines().size(), 1u);
    EXPECT_NE(faultLines()[0].find("re-runs"), std::string::npos);
}

// Second flange without bore pressure: HD, HD' and their vacuum forms are 0; the reverse
// forces stay.
TEST_F(FlangeLoadTest, ASecondFlangeWithoutBorePressureHasNoBoreForces) {
    FlangeLoadArgs a = reference();
    a.IFLG = 2;
    a.TKSF = 2.f;
    a.VACPRES = 15.f;
    V_FLLOAD(e(), a);
    for (long w : {flgrec::BoreEndForce, flgrec::VacuumBoreForce, flgrec::RingBoreEndForce,
                   flgrec::VacuumRingBoreForce})
        EXPECT_EQ(word(w), 0.f) << w;
    EXPECT_NEAR(word(flgrec::FaceEndForce), 42941.75f, 0.05f);  // HT = H - 0
    EXPECT_EQ(word(flgrec::SecondFlangeBore), 12.f);
}

// Four bolts: Bs = 3.1416 x 17.5 / 4 = 13.7445 above Bmax = 2 x 0.875 + 12 / 3.5 = 5.178571,
// factor sqrt(13.7445 / 5.178571) = 1.629143 scales M/B to 37148.0; with input 291 = 2 the
// limit is 2a + t = 3.75 and the factor sqrt(13.7445 / 3.75) = 1.914460.
TEST_F(FlangeLoadTest, TheBoltSpacingFactorScalesTheMomentPerDiameter) {
    struct Case {
        float rule, factor, mark;
    };
    for (const Case c : {Case{0.f, 1.629143f, 0.f}, Case{2.f, 1.914460f, 1.f}}) {
        SCOPED_TRACE(c.rule);
        freshRun();
        SetUp();
        in(in::BoltSpacingRule) = c.rule;
        FlangeLoadArgs a = reference();
        a.XNOBZ = 4.f;
        a.TKSF = 2.f;
        V_FLLOAD(e(), a);
        EXPECT_NEAR(a.CFL, c.factor, 2e-5f);
        EXPECT_NEAR(word(flgrec::MomentPerBore), 22802.40f * c.factor, 2.f);
        EXPECT_EQ(e().master.M(cells::flange::BoltSpacingLimitMark), c.mark);
    }
}

// Class 4 takes F 0.9089, V 0.5501 and f 1.
TEST_F(FlangeLoadTest, AClassFourFlangeTakesItsFixedFactors) {
    FlangeLoadArgs a = reference();
    a.AVAN = 4.f;
    a.TKSF = 2.f;
    V_FLLOAD(e(), a);
    EXPECT_EQ(word(flgrec::FactorF), 0.9089f);
    EXPECT_EQ(word(flgrec::FactorV), 0.5501f);
    EXPECT_EQ(word(flgrec::FactorSmallF), 1.f);
    EXPECT_EQ(word(flgrec::AllowableHubStress), 30000.f);  // 1.5 Sfo
}

// A g0 below the floor of its slot is raised to it and marked.
TEST_F(FlangeLoadTest, AHubThicknessBelowItsFloorIsRaised) {
    M(cells::flange::HubThicknessFloor, 17) = 0.5625f;
    FlangeLoadArgs a = reference();
    a.TKSF = 2.f;
    V_FLLOAD(e(), a);
    EXPECT_EQ(a.ATKZ, 0.5625f);
    EXPECT_EQ(word(flgrec::HubSmallEnd), 0.5625f);
    EXPECT_EQ(M(cells::flange::HubThicknessRaised, 17), 1.f);
}

// A class-3 flange of type 25 in the MAWP search leaves its method open; the seating check
// forms its moment per diameter with B and the result stays finite.
TEST_F(FlangeLoadTest, MawpOfAFlangeWithAnOpenMethodStaysFinite) {
    FlangeLoadArgs a = rated();
    a.TFLTY = 25.f;
    V_FLLOAD(e(), a);
    EXPECT_TRUE(std::isfinite(a.DMAWP));
    for (long w = 104; w <= 180; ++w) EXPECT_TRUE(std::isfinite(word(w))) << w;
}

// Full-face bending stress across the bolt-hole section: S = 6 M / (t^2 (pi C - n d)) =
// 6000 / (4 x (31.415927 - 8)) = 6000 / 93.66371 = 64.0590; no section, no stress.
TEST(FullFaceBending, WorkedCaseAndNoSection) {
    float s = -1.f;
    EXPECT_TRUE(FFBCST(1000.f, 2.f, 3.1415927f, 10.f, 8.f, 1.f, s));
    EXPECT_NEAR(s, 64.0590f, 1e-3f);
    s = -1.f;
    EXPECT_FALSE(FFBCST(1000.f, 2.f, 3.1415927f, 10.f, 40.f, 1.f, s));
    EXPECT_EQ(s, -1.f);
}

// External loads: t 2 >= (g0 + g1)/2 = 0.75: a1 = (20 - 12)/2 = 4, b1 = 2, a2 = h 2, b2 =
// 0.75; Ip = 4 x 8 (1/3 - 0.21 x 0.5 (1 - 0.0625/12)) + 2 x 0.421875 (1/3 - 1.05 x 0.375
// (1 - 0.019775/192)) = 7.32417 - 0.05094 = 7.27322; I = 0.0874 x 1.498813 x 0.25 x
// 2.449490 x 12 / 0.169762 = 5.67042; MOE = 4 x 10000 (5.67042 / (0.3846 x 7.27322 +
// 5.67042)) (2.25 / 13) + 1000 x 2.25 = 4636.06 + 2250 = 6886.06.
TEST(ExternalMoment, WorkedCase) {
    ExternalLoadArgs x;
    x.t = 2.f;
    x.g1 = 1.f;
    x.g0 = 0.5f;
    x.h = 2.f;
    x.B = 12.f;
    x.A = 20.f;
    x.C = 17.5f;
    x.h0 = 2.449490f;
    x.lambda = 1.498813f;
    x.V = 0.169762f;
    x.ME = 10000.f;
    x.FA = 1000.f;
    x.hD = 2.25f;
    const ExternalMoment m = EXTMOM(x, 135915.8f, 273628.8f, 273628.8f);
    EXPECT_NEAR(m.MOE, 6886.06f, 0.5f);
    EXPECT_NEAR(m.Mo, 135915.8f + 6886.06f, 0.5f);
    EXPECT_NEAR(m.M, 273628.8f, 0.5f);
    EXPECT_NEAR(m.MB, 22802.4f, 0.05f);
}

}  // namespace flangeload_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace flangeload_test {

class FlangeMawpEdges : public FlangeLoadTest {};

// Allowables of 1e7 psi, 500 times the reference's: the stresses reach them at 500 times
// the moment, and every load of Mo = 453.053 P is proportional to P (Mg = 2 Wm1 = 413.5 P
// stays below it), so the MAWP is 500 x 1075.936 = 537968 (M/B = 500 x 40621.29, M = 12 x
// that = 243727740, / 453.053). The bracket doubles from 600 while the flange passes at its
// top, ten times to 614400, far past 10 P0 = 3000 where it once stopped (at 4799.98).
TEST_F(FlangeMawpEdges, AStrongFlangeIsRatedAtItsOwnLimitFarAboveTheDesignPressure) {
    FlangeLoadArgs a = rated();
    a.XSTFOP = a.XSTFAT = a.VESSTO = a.VESSTA = 1.0e7f;
    V_FLLOAD(e(), a);
    EXPECT_NEAR(a.DMAWP, 537968.f, 15.f);
}

// The trial loads are the flange side's own: Hp of its gasket in proportion to the trial
// pressure, whatever the other side's pressure, the exchanger kind and the design pressure
// the search starts from. Without a gasket block Hp per psi is the caller's Hp over P0,
// 19085.18 / 300 = 63.617 (= 2 pi 0.25 x 13.5 x 3 of the block case), so Wm1 = (143.139 +
// 63.617) P and the MAWP is the 1075.94 worked above; re-evaluated there, Hp = 63.617 x
// 1075.94 = 68448.
struct OwnLoadsCase {
    float kind, otherPressure, p0;
    const char* why;
};
constexpr OwnLoadsCase kOwnLoads[] = {
    {2.f, 0.f, 300.f, "no pressure on the other side"},
    {1.f, 400.f, 300.f, "fixed tubesheets, the other side's pressure above P0"},
    {2.f, 600.f, 300.f, "the other side at twice P0"},
    {2.f, 300.f, 150.f, "the search starts from half the design pressure"},
    {1.f, 150.f, 600.f, "the search starts from twice the design pressure"},
    {2.f, 0.f, 50.f, "P0 a twentieth of the MAWP: the bracket doubles past 10 P0 = 500"},
};
TEST_F(FlangeMawpEdges, TheMawpTakesTheSidesOwnLoadsWhateverTheOtherPressureAndP0) {
    for (const auto& c : kOwnLoads) {
        SCOPED_TRACE(c.why);
        freshRun();
        SetUp();
        M(cells::general::ExchangerKind) = c.kind;
        FlangeLoadArgs a = rated();
        a.SDPSIG = c.otherPressure;
        a.DPRES = c.p0;
        a.HGPXI = 19085.18f / 300.f * c.p0;
        V_FLLOAD(e(), a);
        EXPECT_NEAR(a.DMAWP, 1075.94f, 0.02f);
        EXPECT_NEAR(word(flgrec::GasketLoadUsed), 68448.f, 5.f);
    }
}

}  // namespace flangeload_test
}  // namespace
}  // namespace kalvo
