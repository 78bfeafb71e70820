// UHX-13 fixed tubesheets: the tubes, the shell and the channel of a load case, worked by hand
// from the UHX-13 formulas for the base unit of the plate tests (A = 43.125) with an
// unsupported tube span of 48: rt = sqrt(1 + 0.902^2)/4 = 0.336675, Ft = 48/rt = 142.571,
// Ct = sqrt(2 pi^2 28.3e6 / 30000) = 136.458; xt = 0.543366, xt - xs = 0.104615.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/extjoint.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets_uhx/fixed_unit.h"

namespace kalvo {
namespace {
namespace fixed_members_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace env = uhxfix::env;
namespace fl = uhxfix::failure;

constexpr float kPi = 3.1415927f;

class FixedMembers : public test::FixedUnit {
  protected:
    void SetUp() override {
        test::FixedUnit::SetUp();
        e().store.work(uhxfix::work::FrontTshOD) = 43.125f;  // A
        e().store.work(uhxfix::work::RearTshOD) = 43.125f;
        span = 48.f;
        e().uhx.fixed.calls.unsupportedSpan = [this](Engine&, float, float) { return span; };
    }
    void reset() {
        tree_.e->beginRun();
        tree_.host.logs.clear();
        SetUp();
    }
    // The set-up, the pass start and load case n of variant 1 with its restarts.
    FixTshCase runFull(long n) {
        EXPECT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready);
        EXPECT_TRUE(fixedPassStart(e(), args));
        return fixedCase(e(), args, 1, n);
    }
    std::int64_t& failure(long check, long n) {
        return e().uhx.fixed.failures(fl::entry(check, n, 1));
    }
    float span = 48.f;
};

struct Expect {
    long word;
    float value;
    const char* why;
};

#define EXPECT_WORDS(list)                                                              \
    for (const Expect& w : list)                                                        \
    EXPECT_NEAR(R(w.word), w.value, std::fabs(w.value) * 1e-3f + 1e-4f) << w.why

// Load case 1 (Ps 0, Pt 150), Pe = -71.7793: Fq = (Zd + Q3 Zw) Xa^4/2 = 0.00272784 x 1315.07;
// sigma_t,o = (-150 xt - Pe Fq)/(xt - xs); sigma_t,1 with Ft,min -0.266601, sigma_t,2 with
// Ft,max = Fq; Fs = 3.25 - 0.5 Fq; Ct <= Ft: Euler, Stb = pi^2 28.3e6/(Fs Ft^2).
// sigma_s,m = ao^2/(ts(2as + ts)) [Pe + (rho_s^2 - 1)(Ps - Pt)] + as^2/(ts(2as + ts)) Pt;
// sigma_s,b = 6ks/ts^2 [6(1 - nu*^2)/E* (ao/h)^3 (1 + h beta_s/2)(Pe(Zv + Zm Q1) + 2 Zm Q2/ao^2)]
// = 6.49897e6 x (-1.40905e-3); sigma_c,m = ac^2/(tc(Dc + tc)) Pt = 27.8355 x 150.
TEST_F(FixedMembers, LoadCaseOneTubesShellAndChannel) {
    ASSERT_EQ(runFull(1), FixTshCase::Ready);
    const Expect words[] = {
        {rec::TubeFq, 3.58730f, "Fq"},
        {rec::TubeStressFq, 1682.26f, "sigma_t,o"},
        {rec::TubeFactorMin, -0.266601f, "Ft,min of the scan"},
        {rec::TubeFactorMax, 3.58730f, "Ft,max of the scan, = Fq at Xa"},
        {rec::TubeStress1, -962.020f, "sigma_t,1"},
        {rec::TubeStress2, 1682.26f, "sigma_t,2"},
        {rec::TubeStressCompressive, -962.020f, "the compressive tube stress"},
        {rec::TubeStressLargest, 1682.26f, "max(|sigma_t,1|, |sigma_t,2|)"},
        {rec::TubeCaseAllowable, 13350.f, "1 x St"},
        {rec::BucklingFs, 1.45635f, "Fs = 3.25 - 0.5 Fq"},
        {rec::FsRaw, 1.45635f, "3.25 - 0.5 Fq"},
        {rec::BucklingCt, 136.458f, "Ct"},
        {rec::Slenderness, 142.571f, "Ft = l / rt"},
        {rec::BucklingEuler, 9435.40f, "Euler Stb"},
        {rec::BucklingAllowable, 9435.40f, "Stb"},
        {rec::BucklingInelastic, 0.f, "the inelastic branch is not taken"},
        {rec::ShellMembrane, 1389.82f, "sigma_s,m"},
        {rec::ShellBendingStress, -9157.14f, "sigma_s,b"},
        {rec::ShellStress, 10547.0f, "sigma_s"},
        {rec::ShellCaseAllowable, 30000.f, "1.5 Ss"},
        {rec::ShellSps, 60000.f, "SPS,s = 3 Ss"},
        {rec::ShellReducedYield, 30000.f, "S*s = min(Sy,s, SPS,s / 2)"},
        {rec::ChannelMembrane, 4175.33f, "sigma_c,m"},
        {rec::ChannelBendingStress, 20713.6f, "sigma_c,b"},
        {rec::ChannelStress, 24888.9f, "sigma_c"},
        {rec::ChannelCaseAllowable, 30000.f, "1.5 Sc"},
    };
    EXPECT_WORDS(words);
    const float load = 1682.26f * kPi * 0.049f * 0.951f;
    EXPECT_NEAR(R(rec::TubeLoad), load, load * 1e-3f);
    EXPECT_NEAR(caseArray(ld::TubeLoad, 1), load, load * 1e-3f);
    EXPECT_NEAR(caseArray(ld::BucklingAllowable, 1), 9435.40f, 9.4354f);
    EXPECT_NEAR(caseArray(ld::BucklingFsCopy, 1), 1.45635f, 1.5e-3f);
    for (long check : {fl::TubeCheck, fl::BucklingCheck, fl::ShellCheck, fl::ChannelCheck})
        EXPECT_EQ(failure(check, 1), 0) << "check " << check;
    EXPECT_FALSE(e().uhx.fixed.s.shellPlastic);
    for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
}

// Load case 2 (Ps 150, Pt 0): Fs = 3.25 - 0.5 x 3.28753; Euler Stb = pi^2 28.3e6/(1.606235 x
// 142.5707^2); sigma_c = |sigma_c,b| with sigma_c,m = 0 (Pt = 0). With a span of 24, Ft =
// 71.2854 < Ct: Stb = 30000/1.606235 (1 - 71.2854/(2 x 136.458)) = 13798.7, limited to St.
TEST_F(FixedMembers, LoadCaseTwoAndTheBucklingBranches) {
    struct Case {
        float span;
        float euler, inelastic, stb;
        const char* why;
    };
    const Case cases[] = {
        {48.f, 8554.93f, 0.f, 8554.93f, "Ct <= Ft: Euler"},
        {24.f, 0.f, 13798.7f, 13350.f, "Ct > Ft: inelastic, limited to St"},
    };
    for (const Case& c : cases) {
        reset();
        span = c.span;
        ASSERT_EQ(runFull(2), FixTshCase::Ready) << c.why;
        const Expect words[] = {
            {rec::TubeFq, 3.28753f, "Fq"},
            {rec::TubeStressFq, -1048.23f, "sigma_t,o"},
            {rec::BucklingFs, 1.60624f, "Fs"},
            {rec::BucklingEuler, c.euler, "Euler Stb"},
            {rec::BucklingInelastic, c.inelastic, "inelastic Stb"},
            {rec::BucklingAllowable, c.stb, "Stb"},
            {rec::ShellMembrane, 1046.17f, "sigma_s,m"},
            {rec::ShellBendingStress, 12745.8f, "sigma_s,b"},
            {rec::ShellStress, 13792.0f, "sigma_s"},
            {rec::ChannelMembrane, 0.f, "sigma_c,m"},
            {rec::ChannelStress, 3604.21f, "sigma_c"},
        };
        for (const Expect& w : words)
            EXPECT_NEAR(R(w.word), w.value, std::fabs(w.value) * 1e-3f + 1e-4f)
                << c.why << ": " << w.why;
        EXPECT_EQ(failure(fl::BucklingCheck, 2), 0) << c.why;
    }
}

// With no pressure and no differential expansion (case 8, gamma held at 0) Pe = 0 and every
// tube stress is 0: no buckling check; Stb words and Fs are 0, check 4 keeps its entry.
TEST_F(FixedMembers, NoCompressiveTubeStressLeavesTheBucklingCheck) {
    ASSERT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready);
    ASSERT_TRUE(fixedPassStart(e(), args));
    e().uhx.fixed.s.searchState = 1;
    e().uhx.fixed.s.searchedGamma = 0.f;
    failure(fl::BucklingCheck, 8) = 1;
    ASSERT_EQ(fixedCase(e(), args, 1, 8), FixTshCase::Ready);
    EXPECT_EQ(R(rec::Pe), 0.f);
    EXPECT_EQ(R(rec::TubeStressFq), 0.f);
    EXPECT_EQ(R(rec::BucklingAllowable), 0.f);
    EXPECT_EQ(R(rec::BucklingEuler), 0.f);
    EXPECT_EQ(R(rec::BucklingInelastic), 0.f);
    EXPECT_EQ(R(rec::BucklingFs), 0.f);
    EXPECT_EQ(caseArray(ld::BucklingFs, 8), 0.f);
    EXPECT_EQ(caseArray(ld::BucklingFsCopy, 8), 0.f);
    EXPECT_EQ(failure(fl::BucklingCheck, 8), 1);
}

// Load case 2 with Ss = 8000: sigma_s 13792 lies between 1.5 Ss = 12000 and SPS,s = 3 Ss =
// 24000; S*s = min(30000, 12000) = 12000, fs = 1.4 - 0.4 x 12745.8/12000 = 0.97514. The case
// runs once more with Es* = fs Es; sigma_s keeps its value and the entry follows the
// tubesheet check (passing). With the creep flag 2, a shell yield of 3000 (fs = 1.4 - 0.4 x
// 12745.8/3000 < 0: the bending stress is far above 3.5 S*s) or none (S*s = 0) there is no
// restart and check 5 fails.
TEST_F(FixedMembers, ShellElasticPlasticRestart) {
    struct Case {
        float creep;
        float shellYield;
        bool restart;
        std::int64_t entry;
        int logged;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 30000.f, true, 0, 0, "restart with fs = 0.97514"},
        {2.f, 30000.f, false, 1, 0, "creep flag 2: no restart"},
        {0.f, 3000.f, false, 1, 0, "fs negative: a failure, no restart"},
        {0.f, 0.f, false, 1, 1, "no shell yield: S*s = 0, no restart"},
    };
    for (const Case& c : cases) {
        reset();
        in(in::ShellAllowableGiven) = 8000.f;
        in(in::CreepOption) = c.creep;
        lib.values[{test::kShell, propcode::Yield}] = c.shellYield;
        ASSERT_EQ(runFull(2), FixTshCase::Ready) << c.why;
        EXPECT_EQ(e().uhx.fixed.s.shellPlastic, c.restart) << c.why;
        EXPECT_FALSE(e().uhx.fixed.s.channelPlastic) << c.why;
        EXPECT_EQ(failure(fl::ShellCheck, 2), c.entry) << c.why;
        EXPECT_NEAR(R(rec::ShellStress), 13792.0f, 13.792f) << c.why;
        EXPECT_EQ(R(rec::ShellCaseAllowable), 12000.f) << c.why;
        EXPECT_EQ(logsWith("no elastic-plastic restart"), c.logged) << c.why;
        if (c.restart) {
            EXPECT_NEAR(caseArray(ld::ShellPlasticFactor, 2), 0.97514f, 1e-4f) << c.why;
            EXPECT_NEAR(R(rec::ShellModulusReduced), 0.97514f * 28.3e6f, 28.3e6f * 1e-4f) << c.why;
            // The restarted pass is final: its values are stored.
            EXPECT_NEAR(e().uhx.fixed.cases(env::caseArrayElement(env::FinalShellFactor, 1, 2, 1, 1)),
                        0.97514f, 1e-4f)
                << c.why;
        } else {
            EXPECT_EQ(R(rec::ShellModulusReduced), 28.3e6f) << c.why;
        }
    }
}

// The same case with the shell far below its allowable but above 1.5 Ss and with a small
// bending share: fs > 1, no restart, the entry is 0 and case array 33 shows SPS,s of the
// design values (3 x 8000). sigma_s = 13792 with Ss = 9000: 1.5 Ss = 13500, S*s = 13500,
// fs = 1.4 - 0.4 x 12745.8/13500 = 1.0223.
TEST_F(FixedMembers, FactorAboveOneKeepsTheCaseElastic) {
    in(in::ShellAllowableGiven) = 9000.f;
    ASSERT_EQ(runFull(2), FixTshCase::Ready);
    EXPECT_FALSE(e().uhx.fixed.s.shellPlastic);
    EXPECT_EQ(failure(fl::ShellCheck, 2), 0);
    EXPECT_NEAR(R(rec::ShellPlasticFactor), 1.02234f, 1e-4f);
    EXPECT_NEAR(caseArray(ld::ShellPlasticFactor, 2), 1.02234f, 1e-4f);
    EXPECT_EQ(caseArray(ld::ShellCaseAllowable, 2), 27000.f);
}

// After the final pass of load case 2 (variant 1, condition 1, front tubesheet) the record
// copy of FixTshCaseCom words 501 to 1000 (slot 500 x 1 + 1) holds record words 1 to 500; the
// tube load of TshJointCom word 324 + 8 (2 - 1) = 332 is |record word 280| = record word 278
// x pi x 0.049 x 0.951, word 278 the larger of |sigma_t,1| and |sigma_t,2|; argument 43 = h.
TEST_F(FixedMembers, FinalPassStores) {
    ASSERT_EQ(runFull(2), FixTshCase::Ready);
    for (long w = 1; w <= 500; ++w)
        ASSERT_EQ(e().uhx.fixed.cases(500 + w), R(w)) << "record word " << w;
    EXPECT_EQ(e().uhx.fixed.cases(1001), 0.f);  // the next slot is untouched
    const float largest = std::max(std::fabs(R(rec::TubeStress1)), std::fabs(R(rec::TubeStress2)));
    EXPECT_EQ(R(rec::TubeStressLargest), largest);
    EXPECT_NE(R(rec::TubeStressLargest), std::fabs(R(rec::TubeStressFq)));
    const float load = largest * kPi * 0.049f * 0.951f;
    EXPECT_NEAR(e().uhx.joint.words(332), load, load * 1e-5f);
    EXPECT_NEAR(std::fabs(R(rec::TubeLoad)), load, load * 1e-5f);
    EXPECT_EQ(a(fixarg::Result), 1.375f);
    EXPECT_EQ(R(rec::Thickness), 1.375f);
    EXPECT_EQ(R(rec::TubeCount), 955.f);
    EXPECT_EQ(R(rec::JointStiffness), 1e20f);
    EXPECT_EQ(R(rec::CasePs), 150.f);
    EXPECT_EQ(R(rec::CasePt), 0.f);
    EXPECT_EQ(e().uhx.fixed.cases(env::XaBase + 1), R(rec::Xa));
    auto final = [&](long j) {
        return e().uhx.fixed.cases(env::caseArrayElement(j, 1, 2, 1, 1));
    };
    EXPECT_EQ(env::caseArrayElement(env::FinalPt, 1, 1, 1, 1), 104001);
    EXPECT_EQ(final(env::FinalPt), 0.f);
    EXPECT_EQ(final(env::FinalPs), 150.f);
    EXPECT_EQ(final(env::FinalThickness), 1.375f);
    EXPECT_NEAR(final(env::FinalShellStress), 13792.0f, 13.792f);
    EXPECT_EQ(caseArray(ld::ShellPressure, 2), 150.f);
    EXPECT_NEAR(e().uhx.fixed.caseStress(uhxfix::stress::element(1, 1, 2, 1, 1)), 13792.0f, 13.792f);
}

// A test-condition call computes no tubes, shell or channel: the record words of the design
// call stay, and checks 5 and 6 use them.
TEST_F(FixedMembers, TestConditionCallKeepsTheStresses) {
    ASSERT_EQ(runFull(1), FixTshCase::Ready);
    R(rec::ShellStress) = 70000.f;  // as left by an earlier computation
    a(fixarg::SecondPass) = 1.f;
    ASSERT_EQ(runFull(1), FixTshCase::Ready);
    EXPECT_EQ(R(rec::ShellStress), 70000.f);
    EXPECT_EQ(failure(fl::ShellCheck, 1), 1);  // above SPS,s = 60000: no restart
    EXPECT_NEAR(R(rec::ChannelStress), 24888.9f, 24.9f);
}

// Load case 1 with Sc = 12000: sigma_c 24888.9 lies between 1.5 Sc = 18000 and SPS,c = 36000;
// S*c = min(30000, 18000) = 18000, fc = 1.4 - 0.4 x 20713.6/18000 = 0.939698. The case runs
// once more with Ec* = fc Ec; sigma_c keeps its value and the entry follows the tubesheet
// check, which passes.
TEST_F(FixedMembers, ChannelElasticPlasticRestart) {
    in(in::FrontChannelAllowableGiven) = 12000.f;
    ASSERT_EQ(runFull(1), FixTshCase::Ready);
    EXPECT_TRUE(e().uhx.fixed.s.channelPlastic);
    EXPECT_FALSE(e().uhx.fixed.s.shellPlastic);
    EXPECT_NEAR(caseArray(ld::ChannelPlasticFactor, 1), 0.939698f, 1e-4f);
    EXPECT_NEAR(R(rec::ChannelModulusReduced), 0.939698f * 28.3e6f, 28.3e6f * 1e-4f);
    EXPECT_NEAR(R(rec::ChannelStress), 24888.9f, 24.9f);
    EXPECT_EQ(R(rec::ChannelCaseAllowable), 18000.f);
    EXPECT_EQ(R(rec::ChannelReducedYield), 18000.f);
    EXPECT_EQ(failure(fl::ChannelCheck, 1), 0);
    // With fc < 1 in a design case the channel allowable array shows SPS,c.
    EXPECT_EQ(caseArray(ld::ChannelCaseAllowable, 1), 36000.f);
}

// The joint displacement without a joint (KJ = 1e20, J = 1) in design case 1 (Ps = 0, no
// thermal term): delta_J = sigma_s,m pi ts (Ds + ts)/(J Ks) = sigma_s,m L / Es = 1389.82 x
// 237.25 / 28.3e6 for joint types of the thermal group, divided by Ne = 2 for the others.
// With input 586 = 2 the value of load case 1 goes to the joint analysis input 18.
TEST_F(FixedMembers, ExpansionJointDisplacement) {
    struct Case {
        float type;
        float elements;
        float displacement;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 0.f, 0.0116514f, "no joint type: N = 1"},
        {9.f, 2.f, 0.0058257f, "type 9, two elements: divided by N"},
        {3.f, 2.f, 0.0058257f, "type 3, two elements: divided by Ne'"},
        {3.f, 0.f, 0.0116514f, "type 3 without a count: Ne' = 1"},
    };
    for (const Case& c : cases) {
        reset();
        in(in::ExpJointType) = c.type;
        in(in::ShellSideOption586) = 2.f;
        m(cells::expjoint::JointElements) = c.elements;
        ASSERT_EQ(runFull(1), FixTshCase::Ready) << c.why;
        EXPECT_NEAR(caseArray(ld::JointDisplacement, 1), c.displacement, c.displacement * 1e-3f)
            << c.why;
        EXPECT_NEAR(e().expjoints.extJointIn.real8(extjoint::InDisplacementCase1), c.displacement,
                    c.displacement * 1e-3f)
            << c.why;
        EXPECT_EQ(e().expjoints.extJointIn.real8(extjoint::InDisplacementCase2), 0.0) << c.why;
    }
}

// A type-96 jacket or joint: Dq = (1 - q/100) Ds with q = input 1715 in (0, 100], else
// 33.333336; sigma_s,m of load case 1 with Dq + ts in place of 2 as + ts:
// ao^2/(ts(Dq + ts)) (Pe + (rho_s^2 - 1)(-150)) + as^2/(ts(Dq + ts)) 150.
TEST_F(FixedMembers, ReducedShellDiameter) {
    struct Case {
        float input;
        float q, Dq, sigma;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 33.333336f, 28.f, 2071.05f, "none given"},
        {50.f, 50.f, 21.f, 2743.39f, "50 percent"},
        {150.f, 33.333336f, 28.f, 2071.05f, "above 100: the default"},
    };
    for (const Case& c : cases) {
        reset();
        m({col::Material, slot::FirstNoPressureSlot}) = 1.f;
        m({col::TypeCode, slot::FirstNoPressureSlot}) = 96.f;
        in(in::ReducedShellDiameterPct) = c.input;
        ASSERT_EQ(runFull(1), FixTshCase::Ready) << c.why;
        EXPECT_NEAR(R(rec::Pe), -71.7793f, 0.07f) << c.why;
        EXPECT_EQ(R(rec::ReducedShellPercent), c.q) << c.why;
        EXPECT_NEAR(R(rec::ReducedShellDiameter), c.Dq, 1e-4f) << c.why;
        EXPECT_NEAR(R(rec::ShellMembrane), c.sigma, c.sigma * 1e-3f) << c.why;
        EXPECT_NEAR(caseArray(ld::ShellMembrane, 1), c.sigma, c.sigma * 1e-3f) << c.why;
    }
}

// A kettle shell (kind 1, shell type 60) with the reducer of the kettle model: half-apex
// angle 30, thickness 0.5, ends 60 and 42, kettle cylinder 64 x 0.5, shell 42 x 0.5625 at the
// small end. Load case 1 (Ps 0, Pt 150, Pe -71.7793): a cone end of diameter D gives
// ao^2/(t(D + t) cos a) (Pe + (D^2/(4 ao^2) - 1)(-150)) + D^2/(4 t(D + t) cos a) 150; the
// shell at the small end equals sigma_s,m. Words 43 and 44: stress x t cos a (Ps = 0).
TEST_F(FixedMembers, KettleParts) {
    namespace ksh = kettleshell;
    m(cells::general::ExchangerKind) = 1.f;
    m(cells::cylinder::ShellType) = 60.f;
    auto& sh = e().uhx.kettle.shell;
    // The kettle model forms the geometry from the cells of the reducer, the kettle cylinder
    // and the shell (no allowance at the small end); with no lengths it gives no spring rate,
    // so Ks is the plain shell's.
    m(cells::general::DefaultConeAngle) = 30.f;
    m({col::Thickness, slot::KettleReducer}) = 0.5f;
    m({col::OD, slot::KettleReducer}) = 61.f;  // DL = 61 - 2 x 0.5
    m({cells::kettle::ReducerSmallEndID, slot::KettleReducer}) = 42.f;
    m({col::Thickness, slot::KettleCylinder}) = 0.5f;
    m({cells::cylinder::KettleID, slot::KettleCylinder}) = 64.f;
    m({col::Thickness, slot::Shell}) = 0.5625f;
    m({col::OD, slot::Shell}) = 43.125f;  // e = 43.125 - 2 x 0.5625
    ASSERT_EQ(runFull(1), FixTshCase::Ready);
    EXPECT_EQ(sh(ksh::HalfApexAngle), 30.f);
    EXPECT_EQ(sh(ksh::LargeEndID), 60.f);
    EXPECT_EQ(sh(ksh::ShellID), 42.f);
    const Expect words[] = {
        {rec::Pe, -71.7793f, "Pe as without the kettle model's values"},
        {rec::KettleShellStress, 1389.82f, "shell at the small end"},
        {rec::KettleSmallEndStress, 1808.09f, "cone, small end"},
        {rec::KettleLargeEndStress, 1270.15f, "cone, large end"},
        {rec::KettleCylinderStress, 1031.76f, "kettle cylinder"},
    };
    EXPECT_WORDS(words);
    EXPECT_NEAR(sh(ksh::LargeEndStress), 1270.15f, 1.3f);
    EXPECT_NEAR(sh(ksh::SmallEndStress), 1808.09f, 1.8f);
    EXPECT_NEAR(sh(ksh::LargeEndLineLoad), 549.989f, 0.55f);
    EXPECT_NEAR(sh(ksh::SmallEndLineLoad), 782.926f, 0.78f);
    EXPECT_NEAR(sh(ksh::caseStressWord(1, 1, 1, 4)), 1031.76f, 1.1f);
    // The case record of design case 1: Ps, Pt and the reducer stresses.
    EXPECT_EQ(sh(ksh::CaseRecordBase + 1), 0.f);
    EXPECT_EQ(sh(ksh::CaseRecordBase + 2), 150.f);
    EXPECT_NEAR(sh(ksh::CaseRecordBase + 3), 1270.15f, 1.3f);
    EXPECT_NEAR(sh(ksh::CaseRecordBase + 4), 1808.09f, 1.8f);
}

// A reducer with no angle data or thickness gives stresses of 0 and a status line, never an
// infinite value.
TEST_F(FixedMembers, KettleWithoutReducerData) {
    m(cells::general::ExchangerKind) = 1.f;
    m(cells::cylinder::ShellType) = 60.f;
    e().uhx.kettle.shell(kettleshell::HalfApexAngle) = 90.f;
    ASSERT_EQ(runFull(2), FixTshCase::Ready);
    EXPECT_EQ(R(rec::KettleSmallEndStress), 0.f);
    EXPECT_EQ(R(rec::KettleLargeEndStress), 0.f);
    EXPECT_EQ(logsWith("its stresses are taken as 0"), 1);
    for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
}

// A conical channel (front head type 25, no head cylinder): sigma_c,m = ac^2/(tc(Dc + tc)
// cos a) Pt = 4175.33 / cos 30 = 4821.26. An angle of 90 degrees or more, or none, cannot
// form a cone: the channel is taken as cylindrical, with a status line.
TEST_F(FixedMembers, ConicalChannelMembraneStress) {
    struct Case {
        float angle;
        bool cone;
        float sigmaM;
        const char* why;
    };
    const Case cases[] = {
        {30.f, true, 4821.26f, "a 30 degree cone"},
        {90.f, false, 4175.33f, "90 degrees: no cone"},
        {120.f, false, 4175.33f, "beyond 90: no cone"},
    };
    for (const Case& c : cases) {
        reset();
        m(cells::cylinder::FrontHeadType) = 25.f;
        in(in::FrontConeAngleGiven) = c.angle;
        ASSERT_EQ(runFull(1), FixTshCase::Ready) << c.why;
        EXPECT_EQ(e().uhx.fixed.s.conicalChannel, c.cone) << c.why;
        EXPECT_NEAR(R(rec::ChannelMembrane), c.sigmaM, c.sigmaM * 1e-3f) << c.why;
        EXPECT_EQ(logsWith("taken as cylindrical"), c.cone ? 0 : 1) << c.why;
        for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
    }
}

}  // namespace fixed_members_test
}  // namespace
}  // namespace kalvo
