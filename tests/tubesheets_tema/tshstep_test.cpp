// The tubesheet step's method choice and defaults: which drivers run, driver values that
// must not carry over, corrosion allowances, grooves, cladding, stubs and TSADJD.

#include <string>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "tsh_run.h"
#include "tubesheets/tema/tshrules.h"

namespace kalvo::test {
namespace {
namespace tshstep_test {

namespace mn = code::msgno;

struct MethodCase {
    float kind, code, sel, cls, rearIndex;
    int fx, cf, st, mawp, cr;
    const char* why;
};
constexpr MethodCase kMethods[] = {
    {1, 1, 0, 3, 0, 1, 1, 0, 0, 0, "ASME fixed: both fixed-tubesheet drivers"},
    {1, 4, 0, 4, 0, 1, 1, 0, 0, 0, "EN 13445 with class selector 4: both"},
    {1, 2, 1, 3, 0, 0, 1, 0, 0, 0, "code 2, selector 1: the RUVOZ-rule driver alone"},
    {1, 2, 2, 3, 0, 1, 0, 0, 0, 0, "code 2, selector 2: the TEMA driver alone"},
    {1, 2, 0, 4, 0, 0, 1, 0, 0, 0, "code 2, class 4, selector 0: RUVOZ-rule alone"},
    {2, 1, 0, 3, 0, 0, 0, 1, 2, 1, "U-tube under ASME: removable driver, two MAWP entries"},
    {3, 2, 0, 4, 0, 0, 0, 0, 0, 1, "floating head, code 2, class 4: RUVOZ-rule alone"},
    {3, 3, 0, 4, 0, 0, 0, 0, 0, 1, "floating head, code 3, class 4: RUVOZ-rule alone"},
    {3, 1, 0, 3, 7, 0, 0, 1, 0, 1, "rear index 7: no MAWP entries"},
    {5, 1, 0, 3, 0, 0, 0, 0, 0, 0, "no tube bundle: no method"},
};

TEST_F(TshRun, MethodChoice) {
    for (const auto& c : kMethods) {
        SCOPED_TRACE(c.why);
        baseUnit();
        calls = {};
        e().master.M(cells::general::ExchangerKind) = c.kind;
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        e().master.M(cells::general::TubesheetCodeSel) = c.sel;
        e().master.M(cells::general::TshMethodSel) = c.cls;
        in(in::RearHeadType) = c.rearIndex;
        step(fakes(1.2f, 1.0f));
        EXPECT_EQ(calls.fx, c.fx);
        EXPECT_EQ(calls.cf, c.cf);
        EXPECT_EQ(calls.st, c.st);
        EXPECT_EQ(calls.mawp, c.mawp);
        EXPECT_EQ(calls.cr, c.cr);
    }
}

// Removable bundle under ASME: T = 1.2 with a = 0.1875 and s = 0.125 gives 1.5125 -> 1.5625
// handed to the RUVOZ-rule driver.
TEST_F(TshRun, RemovableBundleHandsRoundedTemaThickness) {
    baseUnit();
    e().master.M(cells::general::ExchangerKind) = 3.f;
    step(fakes(1.2f, 1.0f));
    EXPECT_FLOAT_EQ(calls.crFront, 1.5625f);
    EXPECT_FLOAT_EQ(calls.crRear, 1.5625f);
}

// A U-tube unit under code 2 with class selector 4 skips the TEMA driver: the thicknesses
// handed to the RUVOZ-rule driver are 0, not the TEMA values of an earlier call or job.
TEST_F(TshRun, NoStaleTemaThicknessForTheRuvozDriver) {
    auto uTubeCode2 = [&] {
        e().master.M(cells::general::ExchangerKind) = 2.f;
        e().master.M(cells::general::DesignCodeSpec) = 2.f;
        e().master.M(cells::general::TshMethodSel) = 4.f;
    };
    // An earlier job: the base case with TEMA 1.2.
    baseUnit();
    step(fakes(1.2f, 1.0f));
    ASSERT_FLOAT_EQ(M(4, 11), 1.5625f);
    // A new job in the same process.
    baseUnit();
    uTubeCode2();
    calls = {};
    step(fakes(1.2f, 1.0f));
    EXPECT_EQ(calls.st, 0);
    EXPECT_EQ(calls.mawp, 0);
    EXPECT_EQ(calls.cr, 1);
    EXPECT_FLOAT_EQ(calls.crFront, 0.f);
    EXPECT_FLOAT_EQ(calls.crRear, 0.f);
    // An earlier call of the same job with the TEMA driver run (class R), then one without.
    baseUnit();
    e().master.M(cells::general::ExchangerKind) = 2.f;
    step(fakes(1.2f, 1.0f));
    M(4, 11) = M(4, 12) = 0.f;  // cleared for the next pass, as the loop-back does
    uTubeCode2();
    calls = {};
    step(fakes(1.2f, 1.0f));
    EXPECT_FLOAT_EQ(calls.crFront, 0.f);
    EXPECT_FLOAT_EQ(calls.crRear, 0.f);
}

// A fixed unit (kind 1) and a removable bundle (U-tube, kind 2): the fixed-tubesheet or
// removable-bundle driver returns TEMA 1.2 and code 2.0, the RUVOZ-rule driver (the fixed
// or the removable one) 0.5. Under ASME and EN 13445 the code thickness is the analysis's
// (UHX) one; under the RUVOZ rules the RUVOZ-rule one. Base unit: tube-side allowance
// a = max(0.125, groove 0.1875), shell side s = 0.125, no excess groove.
struct CodeThicknessCase {
    float code;
    float codeThickness, actual;
    const char* why;
};
constexpr CodeThicknessCase kCodeThickness[] = {
    // B = 2.0 + 0.125 + 0.125 = 2.25 > A = 1.2 + 0.1875 + 0.125: the code governs, a stays
    // 0.1875; t = 0.1875 + 0.125 + max(1.2, 2.0) = 2.3125.
    {1.f, 2.0f, 2.3125f, "ASME: the UHX thickness 2.0 stands"},
    {4.f, 2.0f, 2.3125f, "EN 13445: the code thickness of the analysis stands"},
    // C = 0.5: N = max(1.2, 0.5) = 1.2; a = g = 0.1875; t = 1.5125 -> 1.5625.
    {2.f, 0.5f, 1.5625f, "RUVOZ rules: the RUVOZ-rule thickness 0.5"},
};

TEST_F(TshRun, RuvozThicknessIsTheCodeThicknessOfTheRuvozCodesAlone) {
    for (const float kind : {1.f, 2.f})
        for (const auto& c : kCodeThickness) {
            if (kind == 2.f && c.code == 4.f) continue;
            SCOPED_TRACE(std::string(c.why) + (kind == 1.f ? ", fixed unit" : ", U-tube unit"));
            baseUnit();
            e().master.M(cells::general::ExchangerKind) = kind;
            e().master.M(cells::general::DesignCodeSpec) = c.code;
            TshDrivers d = fakes(1.2f, 2.0f);
            int ruvozCalls = 0;
            const auto ruvozDriver = [&ruvozCalls](Engine&, float, float, float, float, float,
                                                   float, float& f, float& r, float& f1,
                                                   float& r1) {
                ++ruvozCalls;
                f = r = f1 = r1 = 0.5f;
            };
            if (kind == 1.f)
                d.V_CFTSMA = ruvozDriver;
            else
                d.V_CRTSMA = ruvozDriver;
            step(d);
            EXPECT_EQ(ruvozCalls, 1);
            EXPECT_FLOAT_EQ(M(tsc::CodeThickness, slot::FrontTshValues), c.codeThickness);
            EXPECT_FLOAT_EQ(M(tsc::CodeThickness, slot::RearTshValues), c.codeThickness);
            EXPECT_FLOAT_EQ(M(4, 11), c.actual);
            calls = {};
        }
}

TEST_F(TshRun, ShellSideAllowanceOfInputGivenAsZero) {
    baseUnit();
    e().master.M(cells::side::ShellSideTshCorrosion) = 0.f;
    e().master.M(cells::side::TubeSideTshCorrosion) = 0.f;
    in(in::ShellSideCorrosion) = -1.f;
    step(fakes(1.2f, 1.0f));
    EXPECT_FLOAT_EQ(M(6, 129), 0.f);
    EXPECT_FLOAT_EQ(M(7, 129), 0.f);
    EXPECT_FLOAT_EQ(M(23, 11), 0.f);
}

TEST_F(TshRun, RearAllowancesOfABundleWithoutRearMaterialAreZero) {
    baseUnit();
    e().master.M(cells::general::ExchangerKind) = 2.f;
    step(fakes(1.2f, 1.0f));  // an earlier call with a rear tubesheet
    M(col::Material, slot::RearTubesheet) = 0.f;
    float rearShell = -1.f;
    TshDrivers d = fakes(1.2f, 1.0f);
    d.V_STSTMA = [&](Engine&, float, float, float, float, float rs, float, float&, float&, float&,
                     float&, std::int64_t&) { rearShell = rs; };
    step(d);
    EXPECT_FLOAT_EQ(rearShell, 0.f);
}

TEST_F(TshRun, GrooveInputsThatDiffer) {
    baseUnit();
    in(in::FrontTshGrooveDepth) = 0.125f;
    in(in::FrontTshGrooveDepth2) = 0.2f;
    step(fakes(1.2f, 1.0f));
    EXPECT_TRUE(posted(mn::GrooveDepthsDiffer, 11));
    EXPECT_FLOAT_EQ(M(8, 11), 0.2f);
    // a = max(0.125, 0.2) = 0.2: t = 0.2 + 0.125 + 1.2 = 1.525 -> 1.5625.
    EXPECT_FLOAT_EQ(M(22, 11), 0.2f);
}

TEST_F(TshRun, SinglePassHasNoGroove) {
    baseUnit();
    e().master.M(cells::side::TubePasses, slot::TubeSide) = 1.f;
    step(fakes(1.2f, 1.0f));
    // a = c = 0.125: t = 0.125 + 0.125 + 1.2 = 1.45 -> 1.5.
    EXPECT_FLOAT_EQ(M(22, 11), 0.125f);
    EXPECT_FLOAT_EQ(M(4, 11), 1.5f);
}

TEST_F(TshRun, CladdingMaterialWithoutThickness) {
    baseUnit();
    M(col::Material, slot::FrontTshValues) = 2001.f;
    e().master.M(cells::side::TubeSideTshCorrosion) = 0.f;
    M(8, 11) = 0.f;
    step(fakes(1.2f, 1.0f));
    // Joint type 0, second code 0 (at most 3): c = 5/16 in; max(5/16, 1/8 + 0) = 0.3125.
    EXPECT_FLOAT_EQ(M(4, 15), 0.3125f);
    EXPECT_FLOAT_EQ(M(6, 130), 0.f);
    // Tube-side allowance 0: t = 0 + 0.125 + 1.2 = 1.325 -> 1.375.
    EXPECT_FLOAT_EQ(M(4, 11), 1.375f);
}

struct StubCase {
    float shellWall, expected;
    const char* why;
};
constexpr StubCase kStubs[] = {
    {0.25f, -0.75f, "1.5 x 0.25 below 3/4 in: 3/4 in"},
    {1.f, -1.5f, "1.5 x 1.0 = 1.5 in"},
    {2.f, -2.f, "1.5 x 2.0 above 2 in: 2 in"},
};

TEST_F(TshRun, StubLengthBounded) {
    for (const auto& c : kStubs) {
        SCOPED_TRACE(c.why);
        baseUnit();
        M(col::Thickness, slot::Shell) = c.shellWall;
        M(5, 12) = 3.f;  // attachment by a stub
        step(fakes(1.2f, 1.0f));
        EXPECT_FLOAT_EQ(M(11, 11), c.expected);
    }
}

TEST_F(TshRun, TsadjdSources) {
    baseUnit();
    M(18, 49) = 99.f;
    TSADJD(e(), 11);
    EXPECT_FLOAT_EQ(M(18, 49), 0.f);  // no source: 0
    M(3, 31) = 42.f;
    TSADJD(e(), 11);
    EXPECT_FLOAT_EQ(M(18, 49), 42.f);
    M(1, 17) = 31.f;
    M(5, 31) = 1.f;
    TSADJD(e(), 11);
    EXPECT_FLOAT_EQ(M(18, 49), 42.375f);  // a loose ring moves it out by 3/8 in
    M(3, 32) = 44.f;
    TSADJD(e(), 12);
    EXPECT_FLOAT_EQ(M(18, 50), 44.f);
    e().master.M(cells::general::ExchangerKind) = 3.f;
    M(18, 50) = 7.f;
    TSADJD(e(), 12);
    EXPECT_FLOAT_EQ(M(18, 50), 7.f);  // the rear of a floating head: nothing written
}

TEST_F(TshRun, ReducedEdgeCheckIsRunState) {
    tsh::StepState st;
    auto setUp = [&] {
        baseUnit();
        st.land = {0.25f, 0.f};
        st.edgeD = {0.5f, 0.f};
        M(4, 11) = 1.f;  // 1 - 0 - 0.5 = 0.5 below min(0.75, 0.625)
        M(4, 12) = 1.f;
        M(3, 31) = 42.f;
    };
    setUp();
    tsh::reducedEdge(e(), st);
    EXPECT_TRUE(st.repeat);
    EXPECT_FLOAT_EQ(M(18, 49), 42.f);
    st = tsh::StepState{};  // a later call of the same run
    st.land = {0.25f, 0.f};
    st.edgeD = {0.5f, 0.f};
    tsh::reducedEdge(e(), st);  // the same thicknesses: no repeat
    EXPECT_FALSE(st.repeat);
    setUp();  // a new job with the same thicknesses checks again
    tsh::reducedEdge(e(), st);
    EXPECT_TRUE(st.repeat);
}

// A U-tube unit (rear head U) whose channel flange 17 is bolted to the tubesheet, selector 1,
// groove 3/16 in above the tube-side corrosion 1/8 in. Selector 1 takes the groove out of the
// tube-side allowance, and the removable-bundle analysis, which governs, asks for the same.
// Under ASME its code thickness (2.0, the groove below the corrosion inside it) stands:
// a = c = 0.125, t = 2.0 + 0.125 + 0.125 = 2.25. Under the RUVOZ rules the code thickness is
// the RUVOZ-rule one, which comes back net of the whole groove (rounded thickness less c1 less
// max(groove, c2)): a = max(0.125, 0.1875) = 0.1875, t = 2.0 + 0.1875 + 0.125 = 2.3125, the
// rule's own rounded thickness, not 1/16 in below it.
struct GrooveCase {
    float code;
    float tubeAllowance, actual;
    const char* why;
};
constexpr GrooveCase kGrooveOfTheCodeThickness[] = {
    {1.f, 0.125f, 2.25f, "ASME: the analysis thickness holds the groove"},
    {2.f, 0.1875f, 2.3125f, "RUVOZ rules: the RUVOZ-rule thickness is net of the groove"},
};

TEST_F(TshRun, GrooveStaysInTheAllowanceOfARuvozUTubeThickness) {
    for (const auto& c : kGrooveOfTheCodeThickness) {
        SCOPED_TRACE(c.why);
        baseUnit();
        e().master.M(cells::general::ExchangerKind) = 2.f;
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        e().master.M(cells::general::TubesheetCodeSel) = 1.f;
        in(in::RearHeadType) = code::tsh::kRearIndexU;
        M(col::Material, slot::FrontCoverFlange) = 1211.f;
        TshDrivers d = fakes(1.2f, 2.0f);
        d.V_STSTMA = [](Engine& en, float, float, float, float, float, float, float& t1,
                        float& t2, float& c1, float& c2, std::int64_t&) {
            t1 = t2 = 1.2f;
            c1 = c2 = 2.0f;
            en.master.M(tsc::GrooveDropped, slot::FrontTshValues) = 1.f;
            en.master.M(tsc::GrooveDropped, slot::RearTshValues) = 1.f;
        };
        d.V_CRTSMA = [](Engine&, float, float, float, float, float, float, float& f, float& r,
                        float& f1, float& r1) { f = r = f1 = r1 = 2.0f; };
        step(d);
        EXPECT_FLOAT_EQ(M(tsc::CodeThickness, slot::FrontTshValues), 2.0f);
        EXPECT_FLOAT_EQ(M(22, 11), c.tubeAllowance);
        EXPECT_FLOAT_EQ(M(4, 11), c.actual);
    }
}

}  // namespace tshstep_test
}  // namespace
}  // namespace kalvo::test
