// Flange rigidity of Appendix 2-14: J = 52.14 V M / (lambda E g0^2 h0 KI) for an integral
// flange, J = 109.4 M / (E t^3 ln K KL) for a loose one; the operating index with the
// modulus at the design temperature, the seating index with the one at room temperature.
// Expected values are worked by hand from those formulas; each row shows its working.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/cells/flange.h"
#include "core/cells/unit_system.h"
#include "core/flangerec_rigidity.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "flanges/rigidity.h"
#include "support/case_trace.h"
#include "support/fakes/fake_host.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace rigidity_test {

using test::caseTrace;
using test::show;

constexpr float kUntouched = -7.f;  // a value no rigidity rule writes

class Rigidity : public ::testing::Test {
  protected:
    void SetUp() override {
        host_ = test::FakeHost{};
        e_ = test::makeEngine(&host_);
        M(cells::general::UnitSystem) = 1.f;
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::CurrentComponent) = 17.f;
        for (long s : {17L, 31L}) {
            M(cells::flange::RigidityOperatingIndex, s) = kUntouched;
            M(cells::flange::RigidityPressureLimit, s) = kUntouched;
        }
    }
    float& M(MasterCell c) { return e_->master.M(c); }
    float& M(long c, long s) { return e_->master.M(c, s); }
    float& rc(long w) { return e_->run.rc(w); }
    float& in(long id) { return e_->input.cell(id); }
    float word(long w) { return e_->store.out(w); }
    std::size_t logLines() const { return host_.logs.size(); }

    // The integral flange of type 41 at component 17: P 300, g0 0.5, h0 = sqrt(12 x 0.5).
    static RigidityArgs hubbed() {
        RigidityArgs a;
        a.mo = 135915.8f;
        a.mg = 273628.75f;
        a.v = 0.169762f;
        a.lambda = 1.498813f;
        a.eDesign = 27.0e6f;
        a.eRoom = 28.3e6f;
        a.g0 = 0.5f;
        a.h0 = 2.449490f;
        a.typeCode = 41.f;
        a.t = 2.f;
        a.k = 1.5f;
        a.corrosion = 0.125f;
        a.pressure = 300.f;
        a.looseFlag = 3;
        return a;
    }
    // The ring-only flange of type 16: K 1.5, t 0.5.
    static RigidityArgs ring() {
        RigidityArgs a;
        a.mo = 40000.f;
        a.mg = 50000.f;
        a.eDesign = 27.0e6f;
        a.eRoom = 28.3e6f;
        a.g0 = 0.5f;
        a.typeCode = 16.f;
        a.t = 0.5f;
        a.k = 1.5f;
        a.pressure = 150.f;
        return a;
    }

    // An optional-pair flange (type 11) with V and M as given, lambda, g0, h0 and t 1, K = e
    // (ln K = 1) and both moduli 1000; with KI and KL given as 1, J integral = 52.14 V M /
    // 1000 and J loose = 109.4 M / 1000.
    static RigidityArgs unitPair(float v, float m) {
        RigidityArgs a;
        a.mo = a.mg = m;
        a.v = v;
        a.lambda = a.g0 = a.h0 = 1.f;
        a.eDesign = a.eRoom = 1000.f;
        a.typeCode = 11.f;
        a.t = 1.f;
        a.k = std::exp(1.f);
        a.optionalPair = 1;
        return a;
    }

    test::FakeHost host_;
    std::unique_ptr<Engine> e_;
};

// Jo = 52.14 x 0.169762 x 135915.8 / (1.498813 x 27.0e6 x 0.25 x 2.449490 x 0.3) = 0.161820;
// Js = 52.14 x 0.169762 x 273628.75 / (1.498813 x 28.3e6 x 0.25 x 2.449490 x 0.3) = 0.310815;
// limits (2 - Js) 300 - 0.1 = 506.655 and (2 - Jo) 300 - 0.1 = 551.354.
TEST_F(Rigidity, IntegralFlangeStoresItsIndicesAndPressureLimits) {
    RigidityArgs a = hubbed();
    FLRIGD(*e_, a);
    EXPECT_NEAR(word(flgrec::RigiditySeating), 0.310815f, 2e-5f);
    EXPECT_NEAR(word(flgrec::RigidityOperating), 0.161820f, 2e-5f);
    EXPECT_EQ(a.rerun, 0.f);
    EXPECT_EQ(a.t, 2.f);
    EXPECT_EQ(a.option, 2.f);  // run control word 241 at 0 becomes 2
    EXPECT_EQ(a.method, 0);
    EXPECT_NEAR(M(cells::flange::RigidityOperatingIndex, 17), 0.161820f, 2e-5f);
    EXPECT_NEAR(M(cells::flange::RigidityPressureLimit, 17), 506.655f, 0.01f);
    EXPECT_NEAR(M(cells::flange::RigidityPressureLimit, 31), 551.354f, 0.01f);
    EXPECT_EQ(M(cells::flange::LooseMethodFlag, 17), 3.f);
    // The record words of the arguments.
    EXPECT_EQ(word(flgrec::RigidityMo), 135915.8f);
    EXPECT_EQ(word(flgrec::RigidityMg), 273628.75f);
    EXPECT_EQ(word(flgrec::RigidityV), 0.169762f);
    EXPECT_EQ(word(flgrec::RigidityLambda), 1.498813f);
    EXPECT_EQ(word(flgrec::RigidityEDesign), 27.0e6f);
    EXPECT_EQ(word(flgrec::RigidityERoom), 28.3e6f);
    EXPECT_EQ(word(flgrec::RigidityG0), 0.5f);
    EXPECT_EQ(word(flgrec::RigidityH0), 2.449490f);
    EXPECT_EQ(word(flgrec::RigidityTypeCode), 41.f);
    EXPECT_EQ(word(flgrec::RigidityThickness), 2.f);
    EXPECT_EQ(word(flgrec::RigidityK), 1.5f);
    EXPECT_EQ(word(flgrec::RigidityCorrosion), 0.125f);
    EXPECT_EQ(word(flgrec::RigidityKI), 0.3f);
    EXPECT_EQ(word(flgrec::RigidityKL), 0.2f);
    EXPECT_EQ(logLines(), 0u);
}

TEST_F(Rigidity, OptionOneReportsTheIndicesAndLeavesThePressureCells) {
    struct OptionCase {
        float option142, word241, raised1105;
        const char* why;
    };
    const OptionCase cases[] = {
        {1.f, 0.f, 0.f, "input 142 = 1"},
        {1.7f, 2.f, 0.f, "input 142 truncated to 1"},
        {0.f, 1.f, 0.f, "input not given: run control word 241 = 1"},
        {2.f, 2.f, 2.f, "input 1105 = 2 makes it 1"},
    };
    for (const OptionCase& c : cases) {
        SetUp();
        SCOPED_TRACE(caseTrace(c.why, "rigidity option rule"));
        in(in::RigidityOption) = c.option142;
        rc(rc::DefaultRigidityOption) = c.word241;
        in(in::RaisedAllowableOption) = c.raised1105;
        RigidityArgs a = hubbed();
        a.mo *= 10.f;  // Jo = 1.6182: too flexible, yet never raised under option 1
        FLRIGD(*e_, a);
        EXPECT_EQ(a.option, 1.f);
        EXPECT_NEAR(word(flgrec::RigidityOperating), 1.61820f, 2e-4f);
        EXPECT_NEAR(word(flgrec::RigiditySeating), 0.310815f, 2e-5f);
        EXPECT_EQ(a.t, 2.f);
        EXPECT_EQ(a.rerun, 0.f);
        EXPECT_EQ(M(cells::flange::RigidityOperatingIndex, 17), kUntouched);
        EXPECT_EQ(M(cells::flange::RigidityPressureLimit, 17), kUntouched);
        EXPECT_EQ(M(cells::flange::RigidityPressureLimit, 31), kUntouched);
    }
}

TEST_F(Rigidity, ToleranceByUnitSystem) {
    // Seating limit (2 - 0.310815) 300 - tol: US 0.1, SI 0.0007, metric and others 0.00007.
    struct TolCase {
        float unitSystem, limit;
    };
    for (const TolCase& c : {TolCase{1.f, 506.6554f}, TolCase{2.f, 506.7547f},
                             TolCase{3.f, 506.7553f}, TolCase{7.f, 506.7553f}}) {
        SetUp();
        M(cells::general::UnitSystem) = c.unitSystem;
        RigidityArgs a = hubbed();
        FLRIGD(*e_, a);
        EXPECT_NEAR(M(cells::flange::RigidityPressureLimit, 17), c.limit, 2e-3f) << c.unitSystem;
    }
}

TEST_F(Rigidity, TooFlexibleIntegralFlangeIsRaisedOnce) {
    RigidityArgs a = hubbed();
    a.mo *= 10.f;  // Jo = 1.6182
    FLRIGD(*e_, a);
    EXPECT_EQ(a.t, 2.0625f);
    EXPECT_EQ(a.rerun, 1.f);
    // Jo above 1: the operating limit is P - tol = 299.9, the smaller of the two.
    EXPECT_NEAR(M(cells::flange::RigidityPressureLimit, 17), 299.9f, 1e-3f);
    EXPECT_NEAR(M(cells::flange::RigidityPressureLimit, 31), 506.655f, 0.01f);
}

TEST_F(Rigidity, IndexOfExactlyOnePasses) {
    // 52.14 x 1 x 1 / (1 x 52.14 x 1 x 1 x 1) = 1 with KI given as 1.
    in(in::RigidityFactorIntegral) = 1.f;
    RigidityArgs a;
    a.mo = a.mg = 1.f;
    a.v = a.lambda = a.g0 = a.h0 = 1.f;
    a.eDesign = a.eRoom = 52.14f;
    a.typeCode = 41.f;
    a.t = 1.f;
    a.k = 2.f;
    FLRIGD(*e_, a);
    EXPECT_EQ(word(flgrec::RigidityOperating), 1.f);
    EXPECT_EQ(a.rerun, 0.f);
    EXPECT_EQ(a.t, 1.f);
}

// Js = 109.4 x 50000 / (28.3e6 x t^3 x ln 1.5 x 0.2): 19.0681 at t = 0.5; below 1 from
// t^3 >= 2.38352, t >= 1.3356, so the sixteenths stop at 1.375 (Js 0.916873, Jo = 109.4 x
// 40000 / (27.0e6 x 2.599609 x 0.405465 x 0.2) = 0.768815); at 1.3125 Js is still 1.0542.
TEST_F(Rigidity, RingOnlyFlangeIsRaisedUntilItPasses) {
    RigidityArgs a = ring();
    FLRIGD(*e_, a);
    EXPECT_EQ(a.t, 1.375f);
    EXPECT_EQ(a.rerun, 1.f);
    EXPECT_EQ(a.g0, 0.f);
    EXPECT_NEAR(a.looseSeating, 0.916873f, 1e-4f);
    EXPECT_NEAR(a.looseOperating, 0.768815f, 1e-4f);
    EXPECT_NEAR(word(flgrec::RigiditySeating), 0.916873f, 1e-4f);
    EXPECT_NEAR(word(flgrec::RigidityOperating), 0.768815f, 1e-4f);
    EXPECT_EQ(word(flgrec::RigidityG0), 0.f);
    EXPECT_EQ(word(flgrec::RigidityThickness), 1.375f);
}

TEST_F(Rigidity, RingOnlyFlangeWithGivenThicknessIsNotRaised) {
    // Jo = 109.4 x 40000 / (27.0e6 x 0.125 x 0.405465 x 0.2) = 15.98895.
    RigidityArgs a = ring();
    a.thicknessGiven = 1.f;
    FLRIGD(*e_, a);
    EXPECT_EQ(a.t, 0.5f);
    EXPECT_EQ(a.rerun, 0.f);
    EXPECT_NEAR(a.looseSeating, 19.0681f, 2e-3f);
    EXPECT_NEAR(a.looseOperating, 15.98895f, 2e-3f);
}

TEST_F(Rigidity, IndexWithoutAPositiveDivisorIsNotFormed) {
    struct Bad {
        float eRoom, eDesign, k;
        long optionalPair;
        float type;
        const char* why;
    };
    const Bad cases[] = {
        {0.f, 0.f, 1.5f, 0, 16.f, "ring-only flange, no modulus"},
        {28.3e6f, 27.0e6f, 1.f, 0, 16.f, "ring-only flange, K = 1: ln K = 0"},
        {28.3e6f, 27.0e6f, 0.f, 0, 16.f, "ring-only flange, K = 0"},
        {0.f, 0.f, 1.5f, 0, 41.f, "integral flange, no modulus"},
        {0.f, 0.f, 1.5f, 1, 11.f, "optional pair, no modulus"},
    };
    for (const Bad& c : cases) {
        SetUp();
        SCOPED_TRACE(caseTrace(c.why, "a divisor of 0 or less forms no index"));
        auto args = [&c] {
            RigidityArgs r = c.type == 16.f ? ring() : hubbed();
            r.eRoom = c.eRoom;
            r.eDesign = c.eDesign;
            r.k = c.k;
            r.optionalPair = c.optionalPair;
            r.typeCode = c.type;
            return r;
        };
        RigidityArgs a = args();
        const float t = a.t;
        FLRIGD(*e_, a);
        EXPECT_EQ(word(flgrec::RigiditySeating), 0.f);
        EXPECT_EQ(word(flgrec::RigidityOperating), 0.f);
        EXPECT_EQ(a.t, t);
        EXPECT_EQ(a.rerun, 0.f);
        EXPECT_EQ(logLines(), 1u);
        RigidityArgs m = args();
        FLRIGM(*e_, m);
        EXPECT_EQ(m.looseSeating, 0.f);
        EXPECT_EQ(m.looseOperating, 0.f);
        EXPECT_EQ(logLines(), 2u);
    }
}

TEST_F(Rigidity, RaisesOfARingWithoutAStepStopAtTheirLimit) {
    rc(rc::LengthStep) = 0.f;  // a raise that changes nothing
    RigidityArgs a = ring();
    FLRIGD(*e_, a);
    EXPECT_EQ(a.t, 0.5f);
    EXPECT_EQ(a.rerun, 1.f);
    EXPECT_EQ(logLines(), 1u);
}

// Optional pair with V, lambda, g0, h0 1, KI and KL given as 1, t 1, K = e (ln K = 1) and
// both moduli 1000: J integral = 52.14 V M / 1000, J loose = 109.4 M / 1000.
struct PairCase {
    float v, m;
    float tHub, tRing;
    float overstress;
    long method;
    float js, jo;  // of the chosen method
    bool raised;
    const char* why;
};
constexpr PairCase kPairs[] = {
    {1.f, 5.f, 1.f, 2.f, 0.f, kRigidityIntegral, 0.2607f, 0.2607f, false,
     "all pass, hub thickness not above ring thickness: integral"},
    {1.f, 5.f, 3.f, 2.f, 0.f, kRigidityLoose, 0.547f, 0.547f, false,
     "all pass, hub thickness above ring thickness: loose"},
    {1.f, 5.f, 3.f, 0.f, 0.f, kRigidityIntegral, 0.2607f, 0.2607f, false,
     "all pass, no ring thickness: integral"},
    {1.f, 10.f, 1.f, 2.f, 0.f, kRigidityIntegral, 0.5214f, 0.5214f, false,
     "only loose fails (1.094): integral"},
    {3.f, 8.f, 1.f, 2.f, 0.f, kRigidityLoose, 0.8752f, 0.8752f, false,
     "integral fails (1.2514), loose passes: loose"},
    {3.f, 10.f, 1.f, 2.f, 0.f, kRigidityIntegral, 1.5642f, 1.5642f, true,
     "both fail (1.5642, 1.094): integral, raised"},
    {1.f, 10.f, 1.f, 2.f, 1.f, kRigidityIntegral, 0.5214f, 0.5214f, true,
     "hub overstressed, loose fails: integral, raised"},
    {1.f, 5.f, 1.f, 2.f, 1.f, kRigidityIntegral, 0.2607f, 0.2607f, false,
     "hub overstressed but no index above 1: by the thicknesses"},
};

TEST_F(Rigidity, OptionalPairChoosesTheMethod) {
    for (const PairCase& c : kPairs) {
        SetUp();
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("V", c.v), show("M", c.m)}));
        in(in::RigidityFactorIntegral) = 1.f;
        in(in::RigidityFactorLoose) = 1.f;
        M(cells::flange::OverstressFlag, 17 + cells::flange::kRigidityLimitOffset) = c.overstress;
        RigidityArgs a = unitPair(c.v, c.m);
        a.tHub = c.tHub;
        a.tRing = c.tRing;
        FLRIGD(*e_, a);
        EXPECT_EQ(a.method, c.method);
        EXPECT_NEAR(word(flgrec::RigiditySeating), c.js, 1e-4f);
        EXPECT_NEAR(word(flgrec::RigidityOperating), c.jo, 1e-4f);
        EXPECT_NEAR(a.looseSeating, 0.1094f * c.m, 1e-4f);  // always the loose pair
        EXPECT_EQ(a.rerun, c.raised ? 1.f : 0.f);
        EXPECT_EQ(a.t, c.raised ? 1.0625f : 1.f);
    }
}

// FLRIGM: integral unless the hub fails or is overstressed; then loose when both loose
// indices pass. Arguments 21 and 22 take the chosen method's indices; nothing is stored.
TEST_F(Rigidity, MawpModeChoosesWithoutRaiseOrStorage) {
    struct MawpCase {
        float v, m, overstress;
        long method;
        float j;
        const char* why;
    };
    const MawpCase cases[] = {
        {1.f, 5.f, 0.f, kRigidityIntegral, 0.2607f, "hub passes: integral"},
        {1.f, 5.f, 1.f, kRigidityLoose, 0.547f, "hub overstressed, loose passes: loose"},
        {3.f, 8.f, 0.f, kRigidityLoose, 0.8752f, "hub fails, loose passes: loose"},
        {3.f, 10.f, 0.f, kRigidityIntegral, 1.5642f, "both fail: integral"},
    };
    for (const MawpCase& c : cases) {
        SetUp();
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        in(in::RigidityFactorIntegral) = 1.f;
        in(in::RigidityFactorLoose) = 1.f;
        M(cells::flange::OverstressFlag, 31) = c.overstress;
        RigidityArgs a = unitPair(c.v, c.m);
        FLRIGM(*e_, a);
        EXPECT_EQ(a.method, c.method);
        EXPECT_NEAR(a.looseSeating, c.j, 1e-4f);
        EXPECT_NEAR(a.looseOperating, c.j, 1e-4f);
        EXPECT_EQ(a.t, 1.f);
        EXPECT_EQ(a.rerun, 0.f);
        EXPECT_EQ(word(flgrec::RigiditySeating), 0.f);
        EXPECT_EQ(M(cells::flange::RigidityOperatingIndex, 17), kUntouched);
    }
    // Ring-only: the loose indices and g0 0, no raise; others: the integral indices.
    SetUp();
    RigidityArgs r = ring();
    FLRIGM(*e_, r);
    EXPECT_NEAR(r.looseSeating, 19.0681f, 2e-3f);
    EXPECT_EQ(r.g0, 0.f);
    EXPECT_EQ(r.t, 0.5f);
    RigidityArgs h = hubbed();
    FLRIGM(*e_, h);
    EXPECT_NEAR(h.looseSeating, 0.310815f, 2e-5f);
    EXPECT_NEAR(h.looseOperating, 0.161820f, 2e-5f);
    EXPECT_EQ(h.option, 2.f);
    EXPECT_EQ(M(cells::flange::RigidityPressureLimit, 17), kUntouched);
}

TEST_F(Rigidity, FlangesOfTypes18To20TakeKIOfPointTwo) {
    RigidityArgs a = hubbed();
    a.typeCode = 19.f;
    FLRIGD(*e_, a);
    EXPECT_EQ(word(flgrec::RigidityKI), 0.2f);
    // Jo x 0.3/0.2 = 0.242730.
    EXPECT_NEAR(word(flgrec::RigidityOperating), 0.242730f, 3e-5f);
    SetUp();
    in(in::RigidityFactorIntegral) = 0.25f;
    in(in::RigidityFactorLoose) = 0.4f;
    RigidityArgs b = hubbed();
    b.typeCode = 19.f;
    FLRIGD(*e_, b);
    EXPECT_EQ(word(flgrec::RigidityKI), 0.25f);
    EXPECT_EQ(word(flgrec::RigidityKL), 0.4f);
}

TEST_F(Rigidity, ComponentsOutsideTheFlangesKeepNoPressureCells) {
    rc(rc::CurrentComponent) = 24.f;  // a loose ring slot
    M(cells::flange::RigidityPressureLimit, 24) = kUntouched;
    RigidityArgs a = hubbed();
    FLRIGD(*e_, a);
    EXPECT_EQ(M(cells::flange::RigidityPressureLimit, 24), kUntouched);
    EXPECT_EQ(M(cells::flange::LooseMethodFlag, 24), 3.f);
    rc(rc::CurrentComponent) = 83.f;  // the flange of nozzle C
    FLRIGD(*e_, a);
    EXPECT_NEAR(M(cells::flange::RigidityOperatingIndex, 83), 0.161820f, 2e-5f);
    rc(rc::CurrentComponent) = 0.f;  // none: the record words alone
    FLRIGD(*e_, a);
    EXPECT_NEAR(word(flgrec::RigidityOperating), 0.161820f, 2e-5f);
}

}  // namespace rigidity_test
}  // namespace
}  // namespace kalvo
