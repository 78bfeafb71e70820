// The rules of the bundle geometry step that stand on their own. Every expected value is
// worked by hand from the rule; the working is beside it.

#include "bundle/bundle_step.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace bundle_step_test {

using test::caseTrace;

constexpr const char* kHand = "worked by hand";

TEST(BundleStep, NozzleWalls) {
    struct Case {
        float od, wall, bore, unitSystem, expWall, expBore;
        const char* why;
    };
    // A given bore wins, then a given wall, then the table by outside diameter; without a given
    // bore, the bore is od less twice the wall. Table limits are inclusive: 6 in takes 0.25 and
    // 150 mm takes 7, while 168.3 mm goes on to 13. In the last row the given wall of 0.5 is
    // dropped and 0 comes back.
    const Case cases[] = {
        {10.75f, 0.5f, 0.f, 1.f, 0.5f, 9.75f, "given wall: 10.75 - 1"},
        {10.75f, 0.f, 0.f, 1.f, 0.375f, 10.f, "above 6 in: 0.375"},
        {2.f, 0.f, 0.f, 1.f, 0.1875f, 1.625f, "up to 2.5 in: 0.1875"},
        {1.f, 0.f, 0.f, 1.f, 0.125f, 0.75f, "up to 1 in: 0.125"},
        {6.f, 0.f, 0.f, 1.f, 0.25f, 5.5f, "up to 6 in: 0.25"},
        {25.f, 0.f, 0.f, 2.f, 3.f, 19.f, "up to 25 mm: 3"},
        {60.3f, 0.f, 0.f, 3.f, 5.f, 50.3f, "up to 65 mm: 5"},
        {150.f, 0.f, 0.f, 2.f, 7.f, 136.f, "up to 150 mm: 7"},
        {168.3f, 0.f, 0.f, 2.f, 13.f, 142.3f, "above: 13"},
        {10.75f, 0.5f, 10.02f, 1.f, 0.f, 10.02f, "a given bore, wall 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        const NozzleBore n = shellNozzleBore(c.od, c.wall, c.bore, c.unitSystem);
        EXPECT_FLOAT_EQ(n.wall, c.expWall);
        EXPECT_NEAR(n.bore, c.expBore, 1e-4f);
    }
}

TEST(BundleStep, TieRodAndSpacerGroups) {
    const TieRodGroups six = tieRodGroups(6.f);
    EXPECT_FLOAT_EQ(six.first, 4.f);
    EXPECT_FLOAT_EQ(six.second, 2.f);
    const TieRodGroups five = tieRodGroups(5.f);
    EXPECT_FLOAT_EQ(five.first, 3.5f) << "real arithmetic";
    EXPECT_FLOAT_EQ(five.second, 1.5f);
    // 12 baffles, 6 rods (first group 4), spacing 20: n = 6, (6 + 4 - 2) x 6 = 48 of 40 in,
    // 24 of 20 in, 72 in all.
    const SpacerGroups g = spacerGroups(12.f, 6.f, 4.f, 20.f);
    EXPECT_FLOAT_EQ(g.firstCount, 48.f);
    EXPECT_FLOAT_EQ(g.firstLength, 40.f);
    // Equal to two for each baffle, 2 x 12, which fits the 13-baffle case below: 26 there, while
    // its first count stays at 48.
    EXPECT_FLOAT_EQ(g.secondCount, 24.f);
    EXPECT_FLOAT_EQ(g.secondLength, 20.f);
    EXPECT_FLOAT_EQ(g.total, 72.f);
    // 13 baffles: n = 6 still; 26 of one spacing.
    EXPECT_FLOAT_EQ(spacerGroups(13.f, 6.f, 4.f, 20.f).total, 48.f + 26.f);
    // Half of 1e30 is beyond the range of long, so the expected count is 0 and not a number from
    // an overflowed conversion.
    EXPECT_FLOAT_EQ(spacerGroups(1e30f, 6.f, 4.f, 20.f).firstCount, 0.f) << "no whole half";
}

TEST(BundleStep, WallBeforeBending) {
    // do 0.75, bend diameter 2.25 (R 1.125), required 0.04, no allowance:
    // 0.04 x (0.75 / 4.5 + 1) = 0.046667; with 0.0625 allowance 0.109167.
    EXPECT_NEAR(wallBeforeBending(0.04f, 0.75f, 1.125f, 0.f), 0.046667f, 1e-6f);
    // The allowance is added after the bend factor, 0.046667 + 0.0625; scaling it as well would
    // give 0.119583.
    EXPECT_NEAR(wallBeforeBending(0.04f, 0.75f, 1.125f, 0.0625f), 0.109167f, 1e-6f);
    // The rule divides by four times the radius, so a radius of 0 has to be caught first; the
    // result is then exactly 0.
    EXPECT_EQ(wallBeforeBending(0.04f, 0.f, 0.f, 0.f), 0.f) << "no bend radius: no check";
}

TEST(BundleStep, HoleClearance) {
    struct Case {
        float od, pitch, spacing;
        long type;
        float f, expected;
        const char* why;
    };
    // Twice the spacing is held against 36 in: 2 x 20 = 40 gives 1/64, while 2 x 18 = 36 still
    // gives 1/32. Types 7 and 8 start from the gap between tubes, pitch less OD. The last row is
    // the first one scaled by 25.4, so its result is 0.015625 x 25.4.
    const Case cases[] = {
        {0.75f, 1.f, 20.f, 1, 1.f, 0.015625f, "1/64 in"},
        {0.75f, 1.f, 18.f, 1, 1.f, 0.03125f, "2 x 18 up to 36: 1/32 in"},
        {1.5f, 2.f, 20.f, 1, 1.f, 0.03125f, "tubes of 1.26 in or more: 1/32 in"},
        {0.75f, 1.f, 20.f, 7, 1.f, 0.1875f, "1 - 0.75 - 0.0625"},
        {1.f, 1.25f, 20.f, 8, 1.f, 0.1328f, "above 0.8 in: 1.25 - 1 - 0.1172"},
        {0.75f, 1.f, 20.f, 6, 1.f, 0.f, "type 6: none"},
        {19.05f, 25.4f, 508.f, 1, 25.4f, 0.396875f, "millimetres: 25.4 / 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        EXPECT_NEAR(holeClearance(c.od, c.pitch, c.spacing, c.type, c.f), c.expected, 1e-5f);
    }
}

// Nozzles A to D on slots 61 to 64 and a second-list inlet on slot 71.
TEST(BundleStep, ShellNozzleLists) {
    namespace noz = cells::nozzle;
    std::unique_ptr<Engine> e = test::makeEngine();
    MasterArray& m = e->master;
    e->run.rc(rc::UnitSystem) = 1.f;
    auto nozzle = [&](long s, float location, float angle, float kind, float od, float wall,
                      float id) {
        m.M(noz::NozzleLocation, s) = location;
        m.M(noz::NozzleAngle, s) = angle;
        m.M(noz::NozzleKind, s) = kind;
        m.M(col::OD, s) = od;
        m.M(col::Thickness, s) = wall;
        m.M(noz::NozzleID, s) = id;
    };
    nozzle(slot::NozzleNeck(1), 5.f, 0.f, 0.f, 6.625f, 0.28f, 0.f);  // first: inlet
    nozzle(slot::NozzleNeck(2), 1.f, 0.f, 0.f, 4.5f, 0.f, 0.f);      // front head: not listed
    nozzle(slot::NozzleNeck(3), 3.f, 180.f, 0.f, 10.75f, 0.f, 0.f);  // later: outlet
    nozzle(slot::NozzleNeck(4), 7.5f, 90.f, 0.f, 2.f, 0.f, 0.f);     // 7.5: not listed
    nozzle(slot::NozzleNeck(5), 2.6f, 45.f, 3.f, 2.f, 0.f, 0.f);     // a vent, angle 45
    nozzle(slot::NozzleDome(1), 4.f, 270.f, 1.f, 8.625f, 0.f, 8.f);  // second list: inlet
    TubeLayout& b = e->tubeLayout;
    // Besides returning the two lists, the call fills the shell inlet and outlet fields of the
    // layout b, which are checked at the end.
    const ShellNozzleLists l = shellNozzleLists(*e, b);

    // An ASSERT, because the lines below index the entries. Five necks less the two unlisted ones
    // leave three, so entry 1 is neck 3 and entry 2 is neck 5.
    ASSERT_EQ(l.firstCount, 3);
    EXPECT_EQ(l.first[0].function, 1);
    // Orientation is a quarter-turn code: 0, 180 and 270 degrees give 1, 3 and 4 in this test, and
    // the 45 degrees of the vent falls back to 1.
    EXPECT_EQ(l.first[0].orientation, 1);
    EXPECT_NEAR(l.first[0].bore, 6.065f, 1e-5f) << "6.625 - 2 x 0.28";
    EXPECT_EQ(l.first[1].function, 2);
    EXPECT_EQ(l.first[1].orientation, 3);
    EXPECT_FLOAT_EQ(l.first[1].bore, 10.f) << "no wall: 0.375 by the table";
    EXPECT_FLOAT_EQ(l.first[1].wall, 0.375f);
    EXPECT_EQ(l.first[2].function, 3);
    EXPECT_EQ(l.first[2].orientation, 1) << "45 degrees is not listed";
    EXPECT_FLOAT_EQ(l.first[2].wall, 0.1875f);
    ASSERT_EQ(l.secondCount, 1);
    EXPECT_EQ(l.second[0].function, 1);
    EXPECT_EQ(l.second[0].orientation, 4);
    EXPECT_FLOAT_EQ(l.second[0].bore, 8.f);
    EXPECT_FLOAT_EQ(l.second[0].wall, 0.f);
    EXPECT_FLOAT_EQ(l.inletOD, 6.625f);
    EXPECT_FLOAT_EQ(l.secondInletOD, 8.625f);
    // The second list's inlet overwrites the first's: 8.625 - 2 x 0 (wall column), at 270.
    EXPECT_FLOAT_EQ(b.shellInletID, 8.625f);
    // The layout holds degrees, where the list entry for the same nozzle holds code 4.
    EXPECT_EQ(b.shellInletOrient, 270);
    // Differs from the list entry's bore of 10 for the same nozzle: the table wall of 0.375 is not
    // used here, so a wall left at 0 takes nothing off.
    EXPECT_FLOAT_EQ(b.shellOutletID, 10.75f) << "outside diameter less twice the wall column 0";
    EXPECT_EQ(b.shellOutletOrient, 180);
}

}  // namespace bundle_step_test
}  // namespace
}  // namespace kalvo
