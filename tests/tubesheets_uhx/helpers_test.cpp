// Helpers of the UHX tubesheet analyses: tube expansion depth ratio, untubed pass-lane
// area, flanged-extension thickness and the tubesheet metal temperatures of a load case.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {
namespace helpers_test {

using test::caseTrace;
using test::show;

// GoogleTest builds a new fixture for each test, so cells, tube layout and log start afresh
// between tests. The rows of a table inside one test share one engine, however, so each row has to
// write the cells that an earlier row may have left at another value.
class UhxHelpers : public ::testing::Test {
  protected:
    void SetUp() override { test::setUsAsmeRun(e()); }
    Engine& e() { return *tree_.e; }
    float& input(long id) { return e().input.cell(id); }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// ---- tube expansion depth ratio ----

struct ExpansionCase {
    // In `condition`, 1 is corroded, 2 is new and 0 counts as corroded. `ut`, `us` and `lg` go to
    // the input cells, while `given` is passed to the call as a ratio. A `us` of 0 means the
    // standard clearance of 0.125 is used instead.
    float condition, ut, us, lg, joint, given;
    // In the plain rows rho is L / 1.5, such as 1.375 / 1.5 = 0.916667. The row with L = -0.25
    // breaks this relation: 1.5 - 0.75 - 1 is negative, rho falls back to 1 and the length keeps
    // its sign.
    float rho, L;
    const char* why;
};
// Front tubesheet h = 1.5 in, shell-side corrosion 0.125 in, standard clearance 0.125 in.
constexpr ExpansionCase kExpansion[] = {
    {1, 0, 0, 0, 1, 0, 1.f, 1.5f, "corroded: the default 0.125 at the face is all corrosion"},
    {2, 0, 0, 0, 1, 0, 0.916667f, 1.375f, "new: 1.5 - 0.125"},
    {1, 0.25f, 0.375f, 0, 1, 0, 0.666667f, 1.f, "corroded: 1.5 - (0.375 - 0.125) - 0.25"},
    {2, 0.25f, 0.375f, 0, 1, 0, 0.583333f, 0.875f, "new: 1.5 - 0.375 - 0.25"},
    {2, -0.25f, -0.375f, 0, 1, 0, 0.583333f, 0.875f, "the unexpanded lengths by size"},
    {1, 0, 0, 0, 1, 1.f, 1.f, 1.5f, "a given ratio of 1: L = h"},
    {1, 0, 0, 0, 1, 0.5f, 0.5f, 0.75f, "a given ratio of 0.5"},
    {2, 0, 0, 0, 1, 1.5f, 0.916667f, 1.375f, "a given ratio above 1 is not taken"},
    {2, 0.25f, 0.375f, 0.5f, 1, 0, 0.333333f, 0.5f, "a shorter given expanded length wins"},
    {2, 0.25f, 0.375f, 1.2f, 1, 0, 0.583333f, 0.875f, "a longer given expanded length does not"},
    {1, 0, 0, 0, 4, 0, 0.f, 0.f, "joint type 4: welded only"},
    {1, 0, 0, 0, 5.7f, 1.f, 0.f, 0.f, "joint type 5 (integer part)"},
    {2, 1.f, 0.75f, 0, 1, 0, 1.f, -0.25f, "the unexpanded lengths exceed h: rho 1, L kept"},
    {0, 0.25f, 0.375f, 0, 1, 0, 0.666667f, 1.f, "condition 0 counts as corroded"},
};

TEST_F(UhxHelpers, ExpansionDepth) {
    for (const auto& c : kExpansion) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("condition", c.condition), show("ut", c.ut), show("us", c.us),
                                show("Lg", c.lg), show("joint", c.joint), show("given", c.given)}));
        // Component 11 is the front tubesheet, so the call reads the front corrosion allowance and
        // condition cells set below.
        e().run.rc(rc::CurrentComponent) = 11.f;
        e().run.rc(rc::StandardClearance) = 0.125f;
        e().master.M(cells::tubesheet::FrontTshCorAllowSS) = 0.125f;
        e().master.M(cells::tubesheet::FrontTshCondition) = c.condition;
        e().master.M(cells::bundle::TubeJointType) = c.joint;
        input(in::UnexpandedLength) = c.ut;
        input(in::ShellSideUnexpandedLength) = c.us;
        input(in::ExpandedLength) = c.lg;
        // The given ratio takes precedence over the unexpanded lengths when it lies above 0 and up
        // to 1. The 1.5 row shows the upper bound: it is ignored and the length comes out as 1.5 -
        // 0.125 = 1.375.
        const ExpansionDepth r = TEXRHO(e(), c.given, 1.5f);
        EXPECT_NEAR(r.rho, c.rho, 2e-6f);
        EXPECT_NEAR(r.length, c.L, 2e-6f);
    }
}

TEST_F(UhxHelpers, ExpansionDepthOfTheRearTubesheetAndNoComponent) {
    e().run.rc(rc::StandardClearance) = 0.125f;
    e().master.M(cells::tubesheet::FrontTshCorAllowSS) = 0.125f;
    // The two allowances differ on purpose of the check: had the rear tubesheet used the front
    // value of 0.125, its corroded length would be 1.5 instead of 1.4375.
    e().master.M(cells::tubesheet::RearTshCorAllowSS) = 0.0625f;
    e().master.M(cells::tubesheet::FrontTshCondition) = 2.f;
    e().master.M(cells::bundle::TubeJointType) = 1.f;
    // Component 0 is the front tubesheet, in the new condition: 1.5 - 0.125.
    EXPECT_NEAR(TEXRHO(e(), 0.f, 1.5f).length, 1.375f, 1e-6f);
    // The rear tubesheet, corroded (its own condition cell is 0): 1.5 - (0.125 - 0.0625).
    e().run.rc(rc::CurrentComponent) = 12.f;
    EXPECT_NEAR(TEXRHO(e(), 0.f, 1.5f).length, 1.4375f, 1e-6f);
    // Another component has no corrosion allowance: 1.5 - 0.125.
    e().run.rc(rc::CurrentComponent) = 38.f;
    EXPECT_NEAR(TEXRHO(e(), 0.f, 1.5f).length, 1.375f, 1e-6f);
}

// A thickness of zero or below has its own result, rho 1 and length 0, and this wins even over a
// given ratio of 0.5.
TEST_F(UhxHelpers, ExpansionDepthWithoutThickness) {
    e().master.M(cells::bundle::TubeJointType) = 1.f;
    for (float h : {0.f, -1.f}) {
        for (float given : {0.f, 0.5f}) {
            const ExpansionDepth r = TEXRHO(e(), given, h);
            EXPECT_EQ(r.rho, 1.f);
            EXPECT_EQ(r.length, 0.f);
        }
    }
}

// ---- untubed pass lanes ----

struct LaneCase {
    // `type` is the pass layout type, which decides the terms added for the lanes beside the ribs.
    // A `given` area above 0 replaces the whole calculation, as the row with 12 shows.
    float passes, type, rearHead, given;
    // Signed distances of the ribs from the centre. A rib at distance d has the chord 2 sqrt(20 x
    // 20 - d x d), so 10 gives 34.641 and, times the lane pitch 1.25, an area of 43.3013. Several
    // zeros still add the central lane once: {0, -10, 0} gives 39 + 40 + 43.3013 + 50 = 172.301.
    float ribs[3];
    // `AL` is the area before the limit and `limited` the smaller of it and 200: the third row has
    // 215.603 and 200, the fourth stays at 196.103 in both.
    float AL, limited;
    const char* why;
    const char* source;
};
// D0 40, p 1.25, A = B = 0.5, w = 1.25: limit 4 x 40 x 1.25 = 200.
constexpr LaneCase kLanes[] = {
    {2, 2, 0, 0, {0, 0, 0}, 50.f, 50.f, "2 passes, layout type 2", "D0 w = 40 x 1.25"},
    {2, 0, 0, 0, {0, 0, 0}, 89.f, 89.f, "2 passes, layout type 0", "2B (D0 - 2A) + D0 w = 39 + 50"},
    {4, 0, 0, 0, {10, 0, 10}, 215.603f, 200.f, "4 passes, type 0, ribs 10, 0, 10",
     "39 + 2A D0 40 + 2 x 2 sqrt(400 - 100) 1.25 = 86.6025 + central lane 50"},
    {4, 0, 7, 0, {10, 0, 10}, 196.103f, 196.103f, "U-tube rear head: the lane of width B",
     "B (D0 - 2A) = 19.5, then as above"},
    {4, 0, 0, 12, {10, 0, 10}, 12.f, 12.f, "a given area", "input 1655"},
    {4, 0, 0, 0, {10, 10, 0}, 165.603f, 165.603f, "no zero distance before: no central lane",
     "39 + 40 + 86.6025"},
    {4, 0, 0, 0, {0, -10, 0}, 172.301f, 172.301f, "rib distances by size; central lane",
     "39 + 40 + 43.3013 + 50"},
    {4, 2, 0, 0, {10, 0, 10}, 161.603f, 161.603f, "type 2 with 4 passes",
     "0.5 D0 w = 25 + 86.6025 + 50"},
    {6, 3, 0, 0, {10, 0, 10}, 136.603f, 136.603f, "another type: only the ribs",
     "86.6025 + 50 (ribs 4 and 5 at 0)"},
};

TEST_F(UhxHelpers, UntubedLanes) {
    for (const auto& c : kLanes) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("passes", c.passes), show("type", c.type),
                                show("rear head", c.rearHead), show("given", c.given)}));
        TubeLayout& t = e().tubeLayout;
        // Clears the distances past the third rib as well. The loop below does not write those,
        // and the 6-pass row counts on ribs 4 and 5 being 0.
        t.passRibDistance = {};
        t.otlDiam = 40.f;
        t.tubePitch = 1.25f;
        t.passLaneWidth = 0.5f;
        t.lanePitch = 1.25f;
        t.passNum = c.passes;
        t.passLayoutType = c.type;
        // `passRibDistance` counts from 1 and the array of the row from 0, hence the shift by one.
        for (long i = 1; i <= 3; ++i) t.passRibDistance(i) = c.ribs[i - 1];
        input(in::RearHeadType) = c.rearHead;
        input(in::UntubedLaneArea) = c.given;
        const UntubedLanes r = UNTBAR(e());
        EXPECT_FLOAT_EQ(r.limit, 200.f);
        // The tolerance covers the three decimals to which the expected areas are rounded. The
        // uncapped area is checked separately, since the limit must not overwrite it.
        EXPECT_NEAR(r.area, c.AL, 2e-3f);
        EXPECT_NEAR(r.limitedArea, c.limited, 2e-3f);
    }
}

TEST_F(UhxHelpers, UntubedLaneRibOutsideTheLimitCircle) {
    TubeLayout& t = e().tubeLayout;
    t.otlDiam = 40.f;
    t.tubePitch = 1.25f;
    t.lanePitch = 1.25f;
    t.passNum = 4.f;
    // Type 3 adds no lanes of its own, so the area consists of the rib chords and the central lane
    // alone.
    t.passLayoutType = 3.f;
    t.passRibDistance(1) = 20.f;  // on the circle
    t.passRibDistance(2) = 0.f;
    // The circle has radius 40 / 2 = 20, so a distance of 25 would put 400 - 625 = -225 under the
    // root of the chord formula.
    t.passRibDistance(3) = -25.f;  // beyond it
    const std::size_t logs = tree_.host.logs.size();
    const UntubedLanes r = UNTBAR(e());
    // No chord from either rib; the central lane D0 w stays.
    EXPECT_FLOAT_EQ(r.area, 50.f);
    // The two extra log entries match the two ribs that have no chord; the rib at 0 adds none. The
    // count is compared with the one taken before the call, so messages from the set-up do not
    // matter.
    EXPECT_EQ(tree_.host.logs.size(), logs + 2);
}

TEST_F(UhxHelpers, UntubedLanesWithoutLayout) {
    const UntubedLanes none = UNTBAR(e());
    EXPECT_EQ(none.limit, 0.f);
    EXPECT_EQ(none.area, 0.f);
    EXPECT_EQ(none.limitedArea, 0.f);
    e().tubeLayout.passNum = 4.f;
    e().tubeLayout.lanePitch = 1.25f;
    e().tubeLayout.passRibDistance(1) = 10.f;
    // The diameter and the tube pitch are still 0 here, so the limit 4 D0 p is 0. The given 12
    // therefore comes through in `area`, while `limitedArea` is cut to 0.
    input(in::UntubedLaneArea) = 12.f;
    const UntubedLanes given = UNTBAR(e());
    EXPECT_EQ(given.limit, 0.f);
    EXPECT_EQ(given.area, 12.f);
    EXPECT_EQ(given.limitedArea, 0.f);
}

// ---- flanged extension ----

void setFlange(TshPairs& p, long k, float S1, float S2) {
    // The loads, arm and diameter are the same for both tubesheets, so the allowables decide which
    // case governs. Operating gives sqrt(1425000 / (S1 x 40)) and seating gives sqrt(1140000 / (S2
    // x 40)). Index `k` is 1 for the front and 2 for the rear tubesheet.
    p.pair(tshpair::GasketDiameter, k) = 40.f;
    p.pair(tshpair::OperatingBoltLoad, k) = 500000.f;
    p.pair(tshpair::SeatingBoltLoad, k) = 400000.f;
    p.pair(tshpair::GasketArm, k) = 1.5f;
    p.pair(tshpair::DesignAllowable, k) = S1;
    p.pair(tshpair::AmbientAllowable, k) = S2;
}

TEST_F(UhxHelpers, FlangedExtension) {
    TshPairs& p = e().tshPairs;
    setFlange(p, 1, 17500.f, 20000.f);
    TSFLEX(p, 1);
    // sqrt(1.9 x 500000 x 1.5 / (17500 x 40)) and sqrt(1.9 x 400000 x 1.5 / (20000 x 40)).
    EXPECT_NEAR(p.pair(tshpair::ExtensionOperating, 1), 1.426785f, 2e-6f);
    EXPECT_NEAR(p.pair(tshpair::ExtensionSeating, 1), 1.193734f, 2e-6f);
    EXPECT_NEAR(p.pair(tshpair::ExtensionRequired, 1), 1.426785f, 2e-6f);
    // A call for tubesheet 1 must leave the required thickness of tubesheet 2 alone.
    EXPECT_EQ(p.pair(tshpair::ExtensionRequired, 2), 0.f);
    // The rear tubesheet, the seating case governing: S1 = 30000 gives
    // sqrt(1425000 / 1200000) = 1.089725.
    setFlange(p, 2, 30000.f, 20000.f);
    TSFLEX(p, 2);
    EXPECT_NEAR(p.pair(tshpair::ExtensionOperating, 2), 1.089725f, 2e-6f);
    // The required thickness is the larger of the two: 1.193734 for seating against 1.089725 for
    // operating.
    EXPECT_NEAR(p.pair(tshpair::ExtensionRequired, 2), 1.193734f, 2e-6f);
    // No ambient allowable: the seating thickness of the earlier call stays.
    p.pair(tshpair::AmbientAllowable, 2) = 0.f;
    p.pair(tshpair::DesignAllowable, 2) = 17500.f;
    TSFLEX(p, 2);
    EXPECT_NEAR(p.pair(tshpair::ExtensionSeating, 2), 1.193734f, 2e-6f);
    // With S1 back at 17500 the operating case gives 1.426785 again and exceeds the kept seating
    // value of 1.193734.
    EXPECT_NEAR(p.pair(tshpair::ExtensionRequired, 2), 1.426785f, 2e-6f);
    // An index other than 1 or 2 changes nothing.
    const auto before = p.words;
    TSFLEX(p, 3);
    TSFLEX(p, 0);
    // Comparing the whole word block also catches a write outside the two valid pairs.
    EXPECT_EQ(p.words.w, before.w);
}

TEST_F(UhxHelpers, FlangedExtensionStartsFromThisRun) {
    // Stands for a value left by an earlier run. Without an ambient allowable `TSFLEX` keeps the
    // seating thickness it finds, so if `beginRun` did not clear the pairs, this 9 would also
    // become the required thickness.
    e().tshPairs.pair(tshpair::ExtensionSeating, 1) = 9.f;
    e().beginRun();
    TshPairs& p = e().tshPairs;
    setFlange(p, 1, 17500.f, 0.f);
    TSFLEX(p, 1);
    EXPECT_EQ(p.pair(tshpair::ExtensionSeating, 1), 0.f);
    EXPECT_NEAR(p.pair(tshpair::ExtensionRequired, 1), 1.426785f, 2e-6f);
}

TEST_F(UhxHelpers, FlangedExtensionWithoutGasketDiameter) {
    TshPairs& p = e().tshPairs;
    setFlange(p, 1, 17500.f, 20000.f);
    // The diameter is a divisor in both thickness formulas, so 0 has to be caught before the
    // division; the required thickness is then 0.
    p.pair(tshpair::GasketDiameter, 1) = 0.f;
    TSFLEX(p, 1);
    EXPECT_EQ(p.pair(tshpair::ExtensionRequired, 1), 0.f);
    // A negative bolt load gives no thickness, never a NaN.
    setFlange(p, 1, 17500.f, 20000.f);
    // The load stands under the root, where -500000 would give a negative number. The operating
    // thickness becomes 0 and the seating case, 1.193734, governs.
    p.pair(tshpair::OperatingBoltLoad, 1) = -500000.f;
    TSFLEX(p, 1);
    EXPECT_EQ(p.pair(tshpair::ExtensionOperating, 1), 0.f);
    EXPECT_NEAR(p.pair(tshpair::ExtensionRequired, 1), 1.193734f, 2e-6f);
}

// ---- tubesheet metal temperatures ----

class MetalTemps : public UhxHelpers {
  protected:
    // h 2 in, tubes 0.75 x 0.083 in, pitch 0.9375 in triangular, k 25 (input), hs 100,
    // ht 300, shell side 300 F, tube side 100 F.
    void SetUp() override {
        // The base set-up comes first because it prepares the US customary run into which the
        // cells below are written.
        UhxHelpers::SetUp();
        MasterArray& m = e().master;
        m.M(col::OD, slot::Tubes) = 0.75f;
        m.M(col::Thickness, slot::Tubes) = 0.083f;
        m.M(cells::bundle::TubePitch) = 0.9375f;
        m.M(cells::bundle::TubeLayoutCode) = 1.f;
        input(in::TubesheetConductivity) = 25.f;
        input(in::ShellSideFilmCoefficient) = 100.f;
        input(in::TubeSideFilmCoefficient) = 300.f;
        input(in::ShellSideFluidTemp1) = 300.f;
        input(in::TubeSideFluidTemp1) = 100.f;
    }
    // Reads a report word through `tree_`, because `e()` is not const and cannot be called from a
    // const method.
    float word(long w) const { return tree_.e->uhx.rpt(w); }
};

TEST_F(MetalTemps, FinModel) {
    // The outputs start at -1 so that a call that left them unwritten would fail. `loadCase` is
    // passed by reference and may be changed by the call.
    float out1 = -1.f, out2 = -1.f, loadCase = 3.f;
    TBFOUN(e(), 2.f, out1, out2, 0.f, 0.f, loadCase);
    struct Row {
        long word;
        float expected;
        // Shows how the value is worked out. Two numbers recur: 7.43891 is a / Ac = 1.83469 /
        // 0.246634, and 6.78413 is 1 + (300 / 100) x 1.92804, the ratio of the film coefficients
        // times eta.
        const char* source;
    } rows[] = {
        {uhxrpt::HoleSurface, 1.83469f, "a = 0.5 x 3.14159 x 0.584 x 2"},
        {uhxrpt::LigamentArea, 0.246634f, "0.433 x 0.87890625 - 3.14159/8 x 0.341056"},
        {uhxrpt::ConductanceKt, 150.f, "25 / (2/12)"},
        {uhxrpt::FinM, 3.85718f, "sqrt(7.43891 x 2)"},
        {uhxrpt::FinBeta, 1.92859f, "7.43891 / 3.85718"},
        {uhxrpt::FinEta, 1.92804f, "beta (beta tanh m + 1) / (beta + tanh m)"},
        {uhxrpt::FinPhi, 0.0278227f, "1 / (cosh m + m sinh m / 7.43891)"},
        {uhxrpt::T1, 129.481f, "100 + 200 / 6.78413"},
        {uhxrpt::T2, 100.820f, "100 + 0.0278227 x 200 / 6.78413"},
        {uhxrpt::T3, 129.481f, "max(T1, T2)"},
        {uhxrpt::T4, 107.531f, "100 + 200 x 1.90022 / (7.43891 x 6.78413)"},
        {uhxrpt::T5, 200.f, "100 + 200 / (3/3 + 1)"},
        {uhxrpt::T6, 133.333f, "100 + 200 / (2 + 1 + 3)"},
        {uhxrpt::T7, 200.f, "max(T5, T6)"},
        {uhxrpt::ShellSideTemp, 300.f, "input 167"},
        {uhxrpt::TubeSideTemp, 100.f, "input 168"},
        {uhxrpt::Conductivity, 25.f, "input 166"},
        {uhxrpt::ThicknessFtOrM, 0.166667f, "2 / 12"},
        {uhxrpt::TubeInsideDiameter, 0.584f, "0.75 - 2 x 0.083"},
        {uhxrpt::Thickness, 2.f, "h"},
        {uhxrpt::caseWord(uhxrpt::CaseT2, 3), 100.820f, "T2 of case 3"},
        {uhxrpt::caseWord(uhxrpt::CaseT1, 3), 129.481f, "T1 of case 3"},
        {uhxrpt::caseWord(uhxrpt::CaseMetalTemp, 3), 200.f, "out1 of case 3"},
        {uhxrpt::caseWord(uhxrpt::CaseMeanTemp, 3), 200.f, "out2 of case 3"},
        {uhxrpt::caseWord(uhxrpt::CaseShellTemp, 3), 300.f, "Ts of case 3"},
        {uhxrpt::caseWord(uhxrpt::CaseT6, 3), 133.333f, "T6 of case 3"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(caseTrace("UhxRptCom word", r.source, {show("word", r.word)}));
        // One unit in the sixth significant digit.
        EXPECT_NEAR(word(r.word), r.expected, 1e-5f * std::fabs(r.expected) + 2e-6f);
    }
    // With no mean metal temperature given, this cell receives T4, not one of the two outputs.
    EXPECT_NEAR(e().master.M(cells::general::TubesheetMeanMetalTemp), 107.531f, 1e-3f);
    // Both outputs are 200 here by different routes: `out1` equals T7, the larger of T5 and T6,
    // while `out2` is the mean of the side temperatures, (300 + 100) / 2.
    EXPECT_NEAR(out1, 200.f, 1e-3f);
    EXPECT_NEAR(out2, 200.f, 1e-3f);
    EXPECT_EQ(loadCase, 3.f);
    // The case words belong to the load case of the call, so those of case 2 stay at 0.
    EXPECT_EQ(word(uhxrpt::caseWord(uhxrpt::CaseT2, 2)), 0.f);
}

TEST_F(MetalTemps, GivenMeanMetalTemperatureAndOverrides) {
    input(in::TubesheetMeanMetalTemp) = 150.f;
    float out1 = 0.f, out2 = 0.f, loadCase = 5.f;
    // Overrides: tube side 100 (the same), shell side 500: T5 = 100 + 400/2.
    TBFOUN(e(), 2.f, out1, out2, 100.f, 500.f, loadCase);
    // The given 150 goes into the cell unchanged and takes the place of the calculated T4.
    EXPECT_EQ(e().master.M(cells::general::TubesheetMeanMetalTemp), 150.f);
    EXPECT_NEAR(out1, 300.f, 1e-3f);
    EXPECT_NEAR(out2, 300.f, 1e-3f);
    // The divisor 6.78413 depends on geometry, conductivity and film coefficients but not on
    // temperatures, so it also holds for the overridden difference of 400: T1 = 100 + 58.96 =
    // 158.96.
    EXPECT_NEAR(word(uhxrpt::caseWord(uhxrpt::CaseT1, 5)), 100.f + 400.f / 6.78413f, 2e-3f);
}

TEST_F(MetalTemps, LoadCaseClampedInPlace) {
    float out1 = 0.f, out2 = 0.f;
    struct Clamp {
        float given, clamped;
    } cases[] = {{20.f, 13.f}, {0.f, 1.f}, {-3.f, 1.f}};
    for (const auto [given, clamped] : cases) {
        SCOPED_TRACE(caseTrace("load case clamped", "1 to 13", {show("case", given)}));
        float loadCase = given;
        // Both 0 and -3 are clamped to case 1. Without this reset the last row could pass on the
        // words written for the row before it.
        tree_.e->uhx.rpt = {};
        TBFOUN(e(), 2.f, out1, out2, 0.f, 0.f, loadCase);
        // The clamped number is written back, so the caller sees the case under which the words
        // were stored.
        EXPECT_EQ(loadCase, clamped);
        const long n = static_cast<long>(clamped);
        EXPECT_NEAR(word(uhxrpt::caseWord(uhxrpt::CaseT2, n)), 100.820f, 2e-3f);
        EXPECT_NEAR(word(uhxrpt::caseWord(uhxrpt::CaseMetalTemp, n)), 200.f, 1e-3f);
    }
}

TEST_F(MetalTemps, TestPressureRunChangesNothing) {
    input(in::RaisedAllowableOption) = 2.f;
    // A load case of 20 would be clamped to 13 in an ordinary run. That it stays at 20 shows that
    // this option ends the call before the clamp.
    float out1 = 7.f, out2 = 8.f, loadCase = 20.f;
    TBFOUN(e(), 2.f, out1, out2, 0.f, 0.f, loadCase);
    EXPECT_EQ(out1, 7.f);
    EXPECT_EQ(out2, 8.f);
    EXPECT_EQ(loadCase, 20.f);
    for (long w = 1; w <= uhxrpt::kWords; ++w) EXPECT_EQ(word(w), 0.f) << "word " << w;
}

TEST_F(MetalTemps, NoFilmCoefficientKeepsTheLastFinModel) {
    float out1 = 0.f, out2 = 0.f, loadCase = 3.f;
    TBFOUN(e(), 2.f, out1, out2, 0.f, 0.f, loadCase);
    // With the shell-side coefficient at 0 the fin model is not worked out again, so its words
    // still hold the results of the first call.
    input(in::ShellSideFilmCoefficient) = 0.f;
    input(in::ShellSideFluidTemp1) = 0.f;  // the shell-side design temperature, 400
    e().master.M(cells::side::ShellSideDesignTemp) = 400.f;
    loadCase = 4.f;
    TBFOUN(e(), 2.f, out1, out2, 0.f, 0.f, loadCase);
    EXPECT_EQ(out1, 0.f);
    // The mean still follows the current temperatures: (400 + 100) / 2 = 250.
    EXPECT_FLOAT_EQ(out2, 250.f);
    // The fin-model words of the earlier call, into the words of case 4.
    EXPECT_NEAR(word(uhxrpt::caseWord(uhxrpt::CaseT2, 4)), 100.820f, 2e-3f);
    // The metal temperature of case 4 is 0, like `out1`, although T2 beside it is carried over
    // from the earlier call.
    EXPECT_EQ(word(uhxrpt::caseWord(uhxrpt::CaseMetalTemp, 4)), 0.f);
    EXPECT_EQ(word(uhxrpt::caseWord(uhxrpt::CaseShellTemp, 4)), 400.f);
    EXPECT_EQ(tree_.host.logs.size(), 0u);
}

TEST_F(MetalTemps, NoLigamentOrHoleSurface) {
    struct Case {
        // The pitch of 0.5 gives a ligament area of 0.433 x 0.25 - 3.14159/8 x 0.341056 = -0.0257,
        // and a thickness of 0 gives no hole surface. Either value would spoil the fin model,
        // which uses the ratio a / Ac.
        float h, pitch;
        const char* why;
    } cases[] = {{2.f, 0.5f, "pitch too small for the hole: Ac <= 0"},
                 {0.f, 0.9375f, "no thickness: a = 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        e().master.M(cells::bundle::TubePitch) = c.pitch;
        const std::size_t logs = tree_.host.logs.size();
        float out1 = 9.f, out2 = 0.f, loadCase = 1.f;
        TBFOUN(e(), c.h, out1, out2, 0.f, 0.f, loadCase);
        EXPECT_EQ(out1, 0.f);
        EXPECT_FLOAT_EQ(out2, 200.f);
        // Each of these cases adds one log entry, unlike a missing film coefficient, which is
        // passed over silently.
        EXPECT_EQ(tree_.host.logs.size(), logs + 1);
        // Checks the whole report block, since one division by zero could spread an infinity or
        // NaN to words derived from it.
        for (long w = 1; w <= uhxrpt::kWords; ++w)
            EXPECT_TRUE(std::isfinite(word(w))) << "word " << w;
    }
}

TEST_F(MetalTemps, ConductivityFromTheMaterialOrTheDefault) {
    test::FakeMaterialLibrary lib;
    lib.values[{201, propcode::Conductivity}] = 20.f;
    e().platform.setPropertySource(&lib);
    // The set-up gave 25 as input, which would take precedence; 0 sends the call on to the
    // material data.
    input(in::TubesheetConductivity) = 0.f;
    e().master.M(col::Material, slot::FrontTubesheet) = 201.f;
    e().master.M(cells::side::ShellSideMeanMetalTemp) = 250.f;
    e().master.M(cells::side::TubeSideMeanMetalTemp) = 150.f;
    float out1 = 0.f, out2 = 0.f, loadCase = 1.f;
    TBFOUN(e(), 2.f, out1, out2, 0.f, 0.f, loadCase);
    EXPECT_EQ(word(uhxrpt::Conductivity), 20.f);
    // Stops the test here if there was no lookup, because `back()` on an empty container is
    // undefined.
    ASSERT_FALSE(lib.calls.empty());
    EXPECT_EQ(lib.calls.back().code, propcode::Conductivity);
    EXPECT_EQ(lib.calls.back().temperature, 200.f);  // (250 + 150) / 2
    // No value in the material data: 30 Btu/(h ft F); 52 W/(m K) in metric units.
    lib.values[{201, propcode::Conductivity}] = 0.f;
    TBFOUN(e(), 2.f, out1, out2, 0.f, 0.f, loadCase);
    EXPECT_EQ(word(uhxrpt::Conductivity), 30.f);
    // Unit system 2 is metric. The thickness of 50 passed below is then in mm and is divided by
    // 1000 instead of 12, which gives 0.05 m.
    e().master.M(cells::general::UnitSystem) = 2.f;
    TBFOUN(e(), 50.f, out1, out2, 0.f, 0.f, loadCase);
    EXPECT_EQ(word(uhxrpt::Conductivity), 52.f);
    EXPECT_FLOAT_EQ(word(uhxrpt::ThicknessFtOrM), 0.05f);
    // The library is a local object and is destroyed before the engine in the fixture, so the
    // engine must let go of the pointer first.
    e().platform.setPropertySource(nullptr);
}

}  // namespace helpers_test
}  // namespace
}  // namespace kalvo
