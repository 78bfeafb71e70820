// The end-of-design checks: cylinder walls below the TEMA minimum, the nozzle orientation
// lists, the bolt-up warning switch, the bellows limits of the expansion joint and the
// material each component's calculation used.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "closing/endchk.h"
#include "closing/steps.h"
#include "closing_bench.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/expjoint.h"
#include "core/cells/nozzle.h"
#include "core/input_ids.h"
#include "core/records/boltup.h"
#include "core/records/expjoint.h"
#include "core/slots.h"
#include "materials/missing.h"
#include "run/compstore.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace endchk_test {

using test::PostedMessage;
using test::postedMessages;
namespace bw = expjrec::BellowsRecord;

// Compares messages in posting order, so a test fixes the sequence of checks as well as their
// content. The two values are compared within 1e-3 because they are floats; kind, number and
// component must match exactly.
void expectMessages(const std::vector<PostedMessage>& got,
                    const std::vector<PostedMessage>& want) {
    // A fatal assertion in a helper returns from the helper only: it keeps the loop from indexing
    // past the shorter list, while the calling test carries on with its next statement.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(i + 1));
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].number, want[i].number);
        EXPECT_EQ(got[i].component, want[i].component);
        EXPECT_NEAR(got[i].value1, want[i].value1, 1e-3f);
        EXPECT_NEAR(got[i].value2, want[i].value2, 1e-3f);
    }
}

// GoogleTest builds a new fixture for each test, so cells, store and messages never leak between
// tests. Within one test they persist, and loops over cases must reset what they reuse.
struct EndChecks : ::testing::Test {
    test::ClosingBench b;

    // Takes the step as a function pointer, so ENDCHK, BELCHK and USRCHK share one path. It does
    // not empty the engine's message list; a test that runs a step again after messages were
    // posted clears b.e.messages first.
    std::vector<PostedMessage> run(void (*step)(Engine&)) {
        return postedMessages(b.results([&] { step(b.e); }));
    }

    // The bellows record of the expansion joint: three records with the given words.
    void storeBellows(std::initializer_list<std::pair<long, float>> words) {
        // Words are numbered from 1. Zeroing the whole output area first means that a word the
        // test does not list is stored as 0, not as a leftover from earlier use.
        for (long w = 1; w <= bw::kSize; ++w) b.e.store.out(w) = 0.f;
        for (const auto& [w, v] : words) b.e.store.out(w) = v;
        std::int64_t status = -1;
        DSKIO(b.e, compstore::Write, compstore::FromOut, expjrec::kBellowsRecords,
              expjrec::JointKey, status);
        ASSERT_EQ(status, compstore::Done);
    }
};

TEST_F(EndChecks, ShellWallAgainstTemaMinimum) {
    struct Case {
        float temaClass, entered;
        bool warned;
        const char* why;
    };
    // TEMA minimum 0.375 against the entered 0.25 plus 0.0625 = 0.3125: below.
    const Case cases[] = {
        {1.f, 0.25f, true, "class B, entered wall plus 0.0625 = 0.3125 < 0.375"},
        {1.f, 0.f, false, "no wall entered"},
        {4.f, 0.25f, false, "no TEMA class"},
        {3.f, 0.3125f, false, "0.3125 + 0.0625 = 0.375 is not below 0.375"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The bench is shared by the cases, so a warning posted by the first one would otherwise
        // be counted in the next.
        b.e.messages = {};
        b.M(col::Material, slot::Shell) = 1107.f;
        b.in(in::TshMethod) = c.temaClass;
        b.in(in::ShellBase + in::CylinderThicknessOffset) = c.entered;
        b.M(cells::cylinder::TemaMinimumWall, slot::Shell) = 0.375f;
        // This cell supplies the 0.0625 added to the entered wall. All the thicknesses here are
        // exact binary fractions, so 0.3125 + 0.0625 equals 0.375 without rounding and the last
        // case really tests the boundary.
        b.M(cells::cylinder::CladdingThickness, slot::Shell) = 0.0625f;
        const auto got = run(ENDCHK);
        if (c.warned)
            expectMessages(got, {{"Warning", code::msgno::ShellBelowTemaWall, slot::Shell}});
        else
            EXPECT_TRUE(got.empty());
    }
}

TEST_F(EndChecks, NozzleOrientationLists) {
    struct Nozzle {
        float angle, location;
    };
    // Classes: 90 -> 2 (shell side, location 3); 90.7 truncates to 90 -> 2 (front cover,
    // tube side); 45 -> 0 (shell side); 180 -> 3 (shell side); 270 -> 4, the fourth
    // shell-side nozzle, not kept.
    const Nozzle nozzles[] = {{90.f, 3.f}, {90.7f, 1.f}, {45.f, 4.f}, {180.f, 5.f}, {270.f, 6.f}};
    // Nozzles are numbered from 1 and the array from 0. Going through them in order, the shell
    // side collects classes 2, 0, 3 from nozzles 1, 3 and 4, and the tube side collects 2 from
    // nozzle 2.
    for (long n = 1; n <= 5; ++n) {
        const Nozzle& z = nozzles[n - 1];
        b.M(col::Material, slot::NozzleNeck(n)) = 1107.f;
        b.M(cells::nozzle::OrientationAngle, slot::NozzleNeck(n)) = z.angle;
        b.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(n)) = z.location;
    }
    b.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(6)) = -2.f;  // no material: left alone
    const std::string res = b.results([&] { ENDCHK(b.e); });
    // The list writer leaves a zero before the last non-zero entry empty.
    EXPECT_EQ(test::listOf(res, "NozOrientationSS"), (std::vector<std::string>{"2", "", "3"}));
    EXPECT_EQ(test::listOf(res, "NozOrientationTS"), (std::vector<std::string>{"2"}));
    // The value -2 survives because the neck has no material; on a neck with a material, a
    // location of -1 is rewritten to 0, as the test of the nozzle without location shows.
    EXPECT_EQ(b.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(6)), -2.f);
}

TEST_F(EndChecks, NoNozzlesWritesNeitherList) {
    const std::string res = b.results([&] { ENDCHK(b.e); });
    EXPECT_TRUE(test::listOf(res, "NozOrientationSS").empty());
    EXPECT_TRUE(test::listOf(res, "NozOrientationTS").empty());
    // The search for the shared prefix shows that the keys themselves are absent, not merely that
    // their lists have no entries.
    EXPECT_EQ(res.find("NozOrientation"), std::string::npos);
}

// Angle 0 gives class 1, which differs from the 0 of an angle outside the four main directions, so
// the list entry is not lost as an empty one.
TEST_F(EndChecks, NozzleWithoutLocationCountsAsTubeSide) {
    b.M(col::Material, slot::NozzleNeck(1)) = 1107.f;
    b.M(cells::nozzle::OrientationAngle, slot::NozzleNeck(1)) = 0.f;  // class 1
    b.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(1)) = -1.f;
    const std::string res = b.results([&] { ENDCHK(b.e); });
    EXPECT_EQ(test::listOf(res, "NozOrientationTS"), (std::vector<std::string>{"1"}));
    // The step changes the cell itself: -1 goes in and 0 is left behind for whatever reads the
    // location afterwards.
    EXPECT_EQ(b.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(1)), 0.f);
}

TEST_F(EndChecks, BoltUpWarningSwitch) {
    struct Case {
        float boltUp, api660;
        bool on;
        const char* why;
    };
    // The switch has three states: 2 forces the warnings on, 1 forces them off, and 0 leaves the
    // choice to the API 660 input, where 2 means on.
    const Case cases[] = {
        {2.f, 0.f, true, "switched on"},
        {2.f, 1.f, true, "switched on whatever the API 660 input"},
        {1.f, 2.f, false, "switched off under API 660"},
        {0.f, 2.f, true, "follows API 660"},
        {0.f, 0.f, false, "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.e.messages = {};
        b.in(in::BoltUpWarnings) = c.boltUp;
        b.in(in::Api660) = c.api660;
        BoltUpResults& r = b.e.flanges.boltUp;
        // Index 3 stands for flange 19, so the index is the flange slot less 16. Index 4 gets a
        // failed flag but no bolt diameter, and its flag must not produce a message.
        r.value(boltup::BoltDiameter)(3) = 0.75f;  // flange 19
        r.value(boltup::SeatingFlag)(3) = boltup::kNotMet;
        // Met and not-checked flags stay silent; of the four flags only the two marked not met are
        // expected, seating before flange.
        r.value(boltup::OperatingFlag)(3) = boltup::kMet;
        r.value(boltup::MaxGasketFlag)(3) = boltup::kNotChecked;
        r.value(boltup::FlangeFlag)(3) = boltup::kNotMet;
        r.value(boltup::SeatingFlag)(4) = boltup::kNotMet;  // flange 20 not reached
        const auto got = run(ENDCHK);
        if (c.on)
            expectMessages(got, {{"Warning", code::msgno::BoltUpSeating, 19},
                                 {"Warning", code::msgno::BoltUpFlange, 19}});
        else
            EXPECT_TRUE(got.empty());
    }
}

TEST_F(EndChecks, UnreinforcedBellowsTwoStressTermsOver) {
    // S = 20000: S1 = 25000 and S2,E = 21000 are both over, 182 is posted once; the life
    // 1000 is above the 100 cycles asked for; the failed stress check adds 945, and the joint
    // that fails it is not rated (Error 3443, rows N/D).
    storeBellows({{bw::FormCode, 3.f},
                  {bw::AllowableStress, 20000.f},
                  {bw::TangentHoopStress, 25000.f},
                  {bw::EndHoopStress, 21000.f},
                  {bw::AllowableCycles, 1000.f},
                  {bw::RequiredCycles, 100.f}});
    // ENDCHK is run here with a joint type set; the tests that call BELCHK directly leave this
    // cell alone.
    b.M(cells::expjoint::ExpJointType) = 93.f;
    expectMessages(run(ENDCHK), {{"Warning", code::msgno::BellowsHoopStress, 117},
                                 {"Note", code::msgno::BellowsFailedForm3, 117},
                                 {"Error", 3443, 117}});
    // Besides posting messages, the run must leave the joint registered as not designed in the
    // engine.
    EXPECT_TRUE(notDesignedComponent(b.e, slot::ExpansionJoint));
}

TEST_F(EndChecks, BellowsShapeAndLife) {
    // Form 3 with N q = 40 over 3 Db = 36, 6 plies, ri 0.1 under 3 t = 0.15, life 500
    // under 1000 cycles: 687, 688, 690, then 190 with both lives, then 945 and the Error of
    // the joint not rated.
    storeBellows({{bw::FormCode, 3.f},
                  {bw::ConvolutionsTimesPitch, 40.f},
                  {bw::ThreeDiameters, 36.f},
                  {bw::Plies, 6.f},
                  {bw::MeanRadius, 0.1f},
                  {bw::ThreePlyThickness, 0.15f},
                  {bw::AllowableCycles, 500.f},
                  {bw::RequiredCycles, 1000.f}});
    // The last two messages come from the cycle life, not from the shape: a joint with only too
    // many plies gets its warning alone, as the test of the second path shows. Unlisted stresses
    // and their limit are both 0, which does not count as over.
    expectMessages(run(BELCHK), {{"Warning", code::msgno::BellowsLengthOverDiameters, 117},
                                 {"Warning", code::msgno::BellowsTooManyPlies, 117},
                                 {"Warning", code::msgno::BellowsRadiusBelowPlies, 117},
                                 {"Warning", code::msgno::BellowsCycleLife, 117, 500.f, 1000.f},
                                 {"Note", code::msgno::BellowsFailedForm3, 117},
                                 {"Error", 3443, 117}});
}

// The stored record stays the same for both runs; only the entered joint type changes. With 0 the
// note about the chosen type appears, with 1 nothing is posted.
TEST_F(EndChecks, ReinforcedBellowsTypeNotEntered) {
    storeBellows({{bw::FormCode, 4.f}});
    b.e.input.given(in::ExpJointType) = 0.f;
    expectMessages(run(BELCHK), {{"Note", code::msgno::BellowsTypeChosenForm4, 117}});
    b.e.messages = {};
    b.e.input.given(in::ExpJointType) = 1.f;
    EXPECT_TRUE(run(BELCHK).empty());
}

// The joint type is set but no record is stored, so ENDCHK must pass over the missing record
// without any message.
TEST_F(EndChecks, BellowsRecordNeverWritten) {
    b.M(cells::expjoint::ExpJointType) = 93.f;
    EXPECT_TRUE(run(ENDCHK).empty());
}

// Six plies are enough for a warning, so silence in the first run shows that the check was
// skipped. Joint type 193 stays set throughout; changing the design code cell from 3 to 1 alone
// brings the warning back.
TEST_F(EndChecks, BellowsNotCheckedOnTheSecondRuvozPath) {
    storeBellows({{bw::FormCode, 3.f}, {bw::Plies, 6.f}});
    b.M(cells::expjoint::ExpJointType) = 193.f;
    b.M(cells::general::DesignCodeSpec) = 3.f;
    EXPECT_TRUE(run(ENDCHK).empty());
    b.M(cells::general::DesignCodeSpec) = 1.f;
    expectMessages(run(ENDCHK), {{"Warning", code::msgno::BellowsTooManyPlies, 117}});
}

// A replacement needs both a material in the component's cell and a different, non-zero entry in
// the calculation's list. Only the shell has both: 1107 becomes 1109, and the note carries the old
// number, then the new one.
TEST_F(EndChecks, MaterialTheCalculationUsed) {
    b.M(col::Material, slot::Shell) = 1107.f;
    b.e.compMatList(slot::Shell) = 1109.f;
    b.M(col::Material, slot::FrontCylinder) = 1107.f;  // not calculated: list entry 0
    b.e.compMatList(slot::RearCylinder) = 1109.f;       // no material of its own
    expectMessages(run(USRCHK), {{"Note", code::msgno::MaterialReplaced, 1, 1107.f, 1109.f}});
    EXPECT_EQ(b.M(col::Material, slot::Shell), 1109.f);
    // A list entry of 0 must not be copied, or a component that was not calculated would lose its
    // material.
    EXPECT_EQ(b.M(col::Material, slot::FrontCylinder), 1107.f);
    EXPECT_EQ(b.M(col::Material, slot::RearCylinder), 0.f);
}

}  // namespace endchk_test
}  // namespace
}  // namespace kalvo
