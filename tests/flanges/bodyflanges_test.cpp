// The body flange step: pass-partition rib thickness, standard B16.5 flanges (class,
// rating, dimensions, gasket), the order of the bolted joints, the gasket factor and
// clamped-gasket checks and the corrosion allowance on flange thicknesses.
//
// Standard flange values are the B16.5 inch tables (NPS 6: class 150 OD 11.0, bolt circle
// 9.5, 8 bolts of 3/4 in, raised face 8.50; class 300 OD 12.50) and the printed group 1.1
// ratings (class 150 at 100 F: 285 psig).

#include "flanges/bodyflanges.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangejoint.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/flange_run.h"
#include "flanges/steps.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace bodyflanges_test {

using test::caseTrace;
using test::show;
namespace fl = cells::flange;
namespace sd = cells::side;

// The step looks up group, class and gasket thickness by material number, so these values must
// stay equal to the keys the Bench constructor fills in the fake library.
constexpr long kGroupWord = 28;  // general data word of the B16.5 material group
constexpr float kCarbonSteel = 1211.f, kAlloy = 900.f, kFibreSheet = 1301.f;

// A run on the built installation with a small material library: SA-105 (group 1.1,
// material class 1), an alloy (class 3) and a fibre sheet gasket (kind 1, 1/8 in thick).
struct Bench {
    // The order of these members matters: e and m are references bound during construction, so
    // tree has to come first and e before m.
    test::RunTree tree;
    test::FakeMaterialLibrary lib;
    Engine& e = *tree.e;
    MasterArray& m = e.master;

    Bench() {
        // The library is attached once, ahead of the first fresh(). Tests that call fresh() again
        // still expect its data, for example the 0.125 gasket thickness, so starting a new run
        // must not detach it.
        e.platform.setPropertySource(&lib);
        // Word 5 is the material class. The value 1 gives the code 40 + 1 = 41 in
        // MaterialClassCode and lets a flange take the corrosion allowance; the alloy's 3 keeps
        // the allowance off.
        lib.materials[1211].generalData = {{kGroupWord, 1.f}, {5, 1.f}};
        lib.materials[900].generalData = {{5, 3.f}};
        // Word 3 is the sheet thickness that the gasket tests expect back as 0.125, and word 6 is
        // the gasket kind.
        lib.materials[1301].secondData = {{3, 0.125f}, {6, 1.f}};
        fresh();
    }
    // Starts a new run and puts back the few words the step needs. Table tests call it at the top
    // of each case and rely on it to drop the cells set by the case before, so case data must be
    // entered after it, not before.
    void fresh(bool millimetres = false) {
        e.beginRun();
        tree.setPaths();
        // The unit system is held twice, here and in the master array below. Change both together,
        // along with the units per inch and the length step, or the step would work with mixed
        // units.
        e.run.rc(rc::UnitSystem) = millimetres ? 2.f : 1.f;
        e.run.rc(rc::LengthUnitsPerInch) = millimetres ? 25.4f : 1.f;
        e.run.rc(rc::LengthStep) = millimetres ? 1.f : 0.0625f;
        e.run.rc(rc::StressFactor) = 1.f;
        e.run.rc(rc::DesignCodeCopy) = 1.f;
        m.M(cells::general::ExchangerKind) = 1.f;
        m.M(cells::general::UnitSystem) = millimetres ? 2.f : 1.f;
    }
    // A weld-neck B16.5 flange k of SA-105 on cylinder `cyl` of 6.625 in OD (NPS 6).
    void standardFlange(long k, long cyl) {
        // Type 54 sends the flange through the standard tables. The joint order, stop flag and
        // corrosion tests enter type 11 instead, where the thickness and size are the ones the
        // test sets.
        m.M(col::TypeCode, k) = 54.f;
        m.M(col::Material, k) = kCarbonSteel;
        m.M(col::Material, cyl) = kCarbonSteel;
        m.M(col::OD, cyl) = 6.625f;
        m.M(col::Thickness, cyl) = 0.28f;
        m.M(col::Material, k + 14) = kFibreSheet;  // its gasket
    }
    // The pressure goes to a run control word and the temperature to the master array. Any slot
    // other than the shell side is taken as the tube side. The double-tubesheet test, which calls
    // bodyJointCalls directly, fills the master's DesignPressure cells instead.
    void side(long s, float pressure, float temperature) {
        e.run.rc(s == slot::ShellSide ? rc::ShellSideDesignPressure : rc::TubeSideDesignPressure) =
            pressure;
        m.M(sd::DesignTemp, s) = temperature;
    }
    // The step with the joints left undesigned: what the step itself does to the cells.
    std::vector<test::Posted> run() {
        // With a design that does nothing, a change of thickness comes from the step alone: in the
        // corrosion test 1.0 becomes 1.125 by the allowance, with no designed value written in
        // between.
        const JointDesign none = [](Engine&, float, float) {};
        return test::parseMessages(test::messagesOf(tree, [&] { bodyFlangeStep(e, none); }));
    }
};

// ---- Pass-partition ribs ----
struct RibCase {
    // A given of 0 means no thickness was entered. The value is put in both the front and the rear
    // plate width, and expected is compared with both the front rib cell and the floating-head rib
    // cell.
    float shellID, given, expected;
    const char* why;
    const char* source;
};
constexpr RibCase kRibs[] = {
    {23.4f, 0.f, 0.25f, "n = int(23.4 + 0.5) = 23: 1/4 in", "n not above 23"},
    {23.6f, 0.f, 0.375f, "n = int(23.6 + 0.5) = 24: 3/8 in", "n above 23"},
    {23.4f, 0.5f, 0.5f, "a given thickness wins", "cell 2244 above 0"},
    {23.6f, 0.5f, 0.5f, "a given thickness wins above 23 in too", "cell 2244 above 0"},
};

// The diameter is rounded to the nearest inch before it is compared with 23, so the change from
// 1/4 to 3/8 in falls at 23.5 and not at 23. The two diameters lie just either side of that point.
// A given thickness is taken before the diameter is looked at.
TEST(BodyFlangeStep, PassPartitionRibThickness) {
    Bench b;
    for (const auto& c : kRibs) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("ID", c.shellID), show("given", c.given)}));
        b.fresh();
        b.m.M(sd::TubePasses, slot::TubeSide) = 4.f;
        b.m.M(col::ID, slot::Shell) = c.shellID;
        b.m.M(cells::bundle::FrontPlateWidth) = c.given;
        b.m.M(cells::bundle::RearPlateWidth) = c.given;
        b.run();
        EXPECT_FLOAT_EQ(b.m.M(fl::FrontPassRibThickness), c.expected);
        EXPECT_FLOAT_EQ(b.m.M(cells::general::FloatPassRibWidth), c.expected) << "four passes";
    }
    // The last table row left 0.5 in the rib cell. A new run removes it, so the 0 expected below
    // shows that one pass gives no rib and is not mixed up with an old value.
    b.fresh();
    b.m.M(sd::TubePasses, slot::TubeSide) = 1.f;
    b.m.M(col::ID, slot::Shell) = 23.4f;
    b.run();
    EXPECT_EQ(b.m.M(fl::FrontPassRibThickness), 0.f) << "one pass: no ribs";
}

// ---- Standard flange 17 on a 6.625 in channel, tube side 150 psi at 100 F ----
TEST(BodyFlangeStep, StandardFlangeClassRatingAndDimensions) {
    Bench b;
    b.standardFlange(17, slot::FrontCylinder);
    b.side(slot::TubeSide, 150.f, 100.f);
    const auto posted = b.run();
    EXPECT_TRUE(posted.empty());
    // The class is stored in the gasket's slot, 17 + 14 = 31, and not in the flange's own. The
    // bolting of flange 17 is in slot 17 + 84 = 101, which is where the bolt circle, count and
    // size are read below.
    EXPECT_EQ(b.m.M(fl::StandardClass, 31), 150.f) << "cell 3231";
    EXPECT_NEAR(b.m.M(col::OD, 17), 11.0f, 1e-3f);
    EXPECT_NEAR(b.m.M(cells::bolting::Value6, 101), 9.5f, 1e-3f) << "bolt circle";
    EXPECT_EQ(b.m.M(cells::bolting::Value5, 101), 8.f) << "bolt count";
    EXPECT_NEAR(b.m.M(col::OD, 101), 0.75f, 1e-4f) << "bolt size";
    EXPECT_NEAR(b.e.mawp.at(mawp::Design, 17), 285.f, 1e-3f);
    EXPECT_NEAR(b.e.mawp.at(mawp::DesignTemp, 17), 100.f, 1e-3f);
    EXPECT_NEAR(b.e.mawp.at(mawp::Ambient, 17), 285.f, 1e-3f) << "70 F counts as 100 F";
    EXPECT_NEAR(b.e.mawp.at(mawp::AmbientTemp, 17), 70.f, 1e-3f) << "no cold temperature: 70 F";
    // Gasket 31: flat ring from the 6.62 bore to the raised face 8.50: N = 0.94 > 1/4,
    // b = 0.5 sqrt(0.47) = 0.342783, G = 8.50 - 0.685565 = 7.814435.
    EXPECT_NEAR(b.m.M(cells::gasket::Value6, 31), 0.94f, 2e-3f);
    EXPECT_NEAR(b.m.M(col::OD, 31), 8.5f, 1e-3f);
    // G = OD - 2b with b = 0.5 sqrt(N / 2). This check uses the N and OD the step stored, so the
    // formula itself is held to 1e-5. The check after it compares with the worked number and
    // allows 2e-3 for the table's bore and raised face.
    EXPECT_NEAR(b.m.M(cells::gasket::ReactionDiameter, 31),
                b.m.M(col::OD, 31) - 2.f * 0.5f * std::sqrt(b.m.M(cells::gasket::Value6, 31) / 2.f),
                1e-5f);
    EXPECT_NEAR(b.m.M(cells::gasket::ReactionDiameter, 31), 7.814435f, 2e-3f);
    EXPECT_NEAR(b.m.M(col::Thickness, 31), 0.125f, 1e-6f) << "gasket thickness from the material";
}

// Gasket numbers 327 to 329 stand for 301 of the standard tables; after the general
// defaults they read 1327 to 1329 and stand for 1301.
TEST(BodyFlangeStep, StandardGasketNumbersMapToTheTablesGasket) {
    Bench b;
    b.standardFlange(17, slot::FrontCylinder);
    b.side(slot::TubeSide, 150.f, 100.f);
    // This replaces the 1301 set by standardFlange. The fake library has no material 1328, so the
    // 0.125 expected below can only be found if the number is changed to 1301 before the gasket
    // data are read.
    b.m.M(col::Material, 31) = 1328.f;
    b.run();
    EXPECT_EQ(b.m.M(col::Material, 31), kFibreSheet);
    EXPECT_NEAR(b.m.M(col::Thickness, 31), 0.125f, 1e-6f) << "the fibre sheet's thickness";
}

// A class entered by the user is not raised. The step posts message 724 and then uses class 150
// throughout: the outside diameter tells the two apart, 11.0 for class 150 against 12.5 for class
// 300.
TEST(BodyFlangeStep, GivenClassBelowTheNeedIsKeptWithAWarning) {
    Bench b;
    b.standardFlange(17, slot::FrontCylinder);
    b.side(slot::TubeSide, 300.f, 100.f);  // class 150 rates 285 psig: 300 needs class 300
    b.m.M(cells::bolting::StandardRating, 101) = 150.f;
    const auto posted = b.run();
    test::expectMessages(posted, {{724}});
    EXPECT_EQ(b.m.M(fl::StandardClass, 31), 150.f);
    EXPECT_NEAR(b.m.M(col::OD, 17), 11.0f, 1e-3f) << "class 150 dimensions";
    EXPECT_NEAR(b.e.mawp.at(mawp::Design, 17), 285.f, 1e-3f) << "class 150 rating";
}

// Flanges 17 and 21 are bolted to each other, so they need one class. On its own, 21 at 150 psi
// would get class 150 and an outside diameter of 11.0. The 12.5 and the higher rating show that
// the class is shared before either flange is dimensioned and rated.
TEST(BodyFlangeStep, FrontPairSharesTheLargerClass) {
    Bench b;
    b.standardFlange(17, slot::FrontCylinder);
    b.standardFlange(21, slot::Shell);
    b.side(slot::TubeSide, 400.f, 100.f);   // above 285: class 300
    b.side(slot::ShellSide, 150.f, 100.f);  // class 150
    b.run();
    EXPECT_EQ(b.m.M(fl::StandardClass, 31), 300.f);
    EXPECT_EQ(b.m.M(fl::StandardClass, 35), 300.f);
    EXPECT_NEAR(b.m.M(col::OD, 17), 12.5f, 1e-3f);
    EXPECT_NEAR(b.m.M(col::OD, 21), 12.5f, 1e-3f) << "21 dimensioned at class 300";
    EXPECT_GT(b.e.mawp.at(mawp::Design, 21), 285.f) << "21 rated at class 300";
}

TEST(BodyFlangeStep, NoClassCoversPostsAnErrorAndStoresNoRating) {
    Bench b;
    b.standardFlange(17, slot::FrontCylinder);
    // 100000 psi lies above the rating of every B16.5 class. The class word then stays 0, and the
    // later parts of the step must read that as no class: the entered diameter is kept and no
    // rating is stored.
    b.side(slot::TubeSide, 1.e5f, 100.f);
    b.m.M(col::OD, 17) = 11.f;
    test::expectMessages(b.run(), {{198, 0.f, 0.f, "Error"}});
    EXPECT_EQ(b.m.M(fl::StandardClass, 31), 0.f);
    EXPECT_EQ(b.m.M(col::OD, 17), 11.f) << "no table lookup without a class";
    EXPECT_EQ(b.e.mawp.at(mawp::Design, 17), 0.f) << "no rating entered without a class";
}

// ---- Reaction diameter of a standard flange's gasket in both unit systems ----
struct ReactionCase {
    // Here u is the number of length units per inch, and od, N and the expected diameter are all
    // in those units.
    float od, N, u, expected;
    const char* why;
    const char* source;
};
constexpr ReactionCase kReactions[] = {
    {8.75f, 1.0f, 1.f, 8.042893f, "US: N above 1/4 in",
     "b = 0.5 sqrt(0.5) = 0.353553; 8.75 - 0.707107"},
    {222.25f, 25.4f, 25.4f, 204.2895f, "SI: the same flange in millimetres",
     "b = 0.5 sqrt(12.7 x 25.4) = 8.98026; 222.25 - 17.96051 = 8.042893 x 25.4"},
    {8.75f, 0.25f, 1.f, 8.5f, "N of 1/4 in: OD - N", "not above 0.25"},
};

TEST(BodyFlangeStep, StandardReactionDiameter) {
    for (const auto& c : kReactions) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        // The root makes the width formula depend on the unit, so u has to stand under it: b = 0.5
        // sqrt(N / 2 x u). For 25.4 mm this gives 8.98026 mm, which is 25.4 times the 0.353553 in
        // of the first row. The tolerance is scaled by u for the same reason.
        EXPECT_NEAR(standardReactionDiameter(c.od, c.N, c.u), c.expected, 1e-4f * c.u);
    }
}

// ---- Gasket factor check ----
struct FactorCase {
    float y, m;
    bool posts;
    float recommended;
    const char* why;
    const char* source;
};
constexpr FactorCase kFactors[] = {
    {10100.f, 4.0f, false, 4.25f, "|4.25 - 4.0| = 0.25 is not above 0.25",
     "n = (1 + sqrt(10100/180)) / 2 = 4.2454: nearer 4.25"},
    {10100.f, 3.75f, true, 4.25f, "0.5 apart", "n = 4.2454 -> 4.25"},
    {10811.25f, 4.75f, true, 4.25f, "n = 4.375 exactly: the tie goes down",
     "y = 180 (2 x 4.375 - 1)^2; 4.25 and 4.5 equally near"},
    {9999.f, 1.0f, false, 4.25f, "y below 10100 psi: no note whatever m",
     "n = (1 + sqrt(9999/180)) / 2 = 4.2266"},
};

TEST(GasketChecks, GasketFactorNote) {
    Bench b;
    for (const auto& c : kFactors) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("y", c.y), show("m", c.m)}));
        b.fresh();
        // The current component is flange 17 while the call names gasket 31. The note must carry
        // 31, and the word must read 17 again afterwards, with or without a note, because later
        // work in the run goes by it.
        b.e.run.rc(rc::CurrentComponent) = 17.f;
        const auto posted = test::parseMessages(test::messagesOf(b.tree, [&] { GSKMYC(b.e, c.y, c.m, 31); }));
        if (c.posts) {
            test::expectMessages(posted, {{869, c.recommended, c.m, "Note"}});
            EXPECT_EQ(posted[0].component, 31);
        } else {
            EXPECT_TRUE(posted.empty());
        }
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 17.f) << "word 10 restored";
    }
}

// The stress of 25000 is the same in both rows, so only the limit decides: 0 means no limit was
// entered and must not be read as a limit of zero, while 20000 is exceeded and posts message 870
// on flange 17.
TEST(GasketChecks, ClampedGasketNeedsAPositiveLimit) {
    Bench b;
    struct Row {
        float limit;
        int posts;
        const char* why;
    };
    for (const Row& r : {Row{0.f, 0, "no limit given: no check"}, Row{20000.f, 1, "over the limit"}}) {
        SCOPED_TRACE(r.why);
        b.fresh();
        ClampedGasketCheck c;
        c.jointCase = 5;
        c.stress1 = 25000.f;
        c.y1 = 10100.f;
        c.limit17 = r.limit;
        const auto posted = test::parseMessages(test::messagesOf(b.tree, [&] { GSKCRC(b.e, c); }));
        // This has to be an ASSERT: the code below indexes posted[0], which does not exist when
        // nothing was posted.
        ASSERT_EQ(static_cast<int>(posted.size()), r.posts);
        if (r.posts) {
            EXPECT_EQ(posted[0].number, 870);
            EXPECT_EQ(posted[0].component, 17);
        }
        // The same data are tried again as case 6. In the second row the stress is still over its
        // limit, so the silence there comes from the joint case alone.
        c.jointCase = 6;
        EXPECT_TRUE(test::parseMessages(test::messagesOf(b.tree, [&] { GSKCRC(b.e, c); })).empty())
            << "only case 5 clamps a tubesheet";
    }
}

// ---- Order of the bolted joints ----
struct JointSetup {
    // Each expected call lists the flange, the joint case, the flag and whether the stop flag is
    // read after it. The heads are type codes, with 0 for none entered.
    long kind;
    float frontHead, rearHead, designCode;
    std::vector<long> flanges;       // flanges with a material (type 11)
    std::vector<JointCall> expected;
    bool skipsCovers;
    const char* why;
};

// The cases met in these rows are 5 for a front pair clamping the tubesheet, 2 and 7 for the rear
// joint, 3 and 4 for the front and rear cover joints, and 9 for the front cover joint of head 35.
// The rear head picks between 2 and 7: head 85 gives 7 with flag 1, while 80 and 90 give 2. The
// list order is the design order, so it is compared element by element.
TEST(BodyFlangeStep, JointOrder) {
    const std::vector<JointSetup> cases = {
        {5, 0.f, 0.f, 1.f, {21}, {{21, 5, 0, true}}, false,
         "kind 5, only flange 21 at the front: no front joint, case 5 alone"},
        {3, 0.f, 85.f, 1.f, {18}, {{18, 7, 1, true}}, false, "rear head 85: case 7 with flag 1"},
        {3, 0.f, 80.f, 1.f, {18}, {{18, 2, 0, true}}, false, "rear head 80: case 2"},
        {3, 0.f, 90.f, 1.f, {18}, {{18, 2, 0, true}}, false, "rear head 90: case 2"},
        {1, 0.f, 0.f, 4.f, {22, 23}, {{23, 7, 0, true}}, false,
         "design code 4, flanges 22 and 23: designed as 23"},
        {1, 0.f, 0.f, 1.f, {17, 21, 19}, {{17, 5, 0, true}, {19, 3, 0, true}}, false,
         "front pair clamping the tubesheet, then the front cover joint"},
        {1, 35.f, 45.f, 1.f, {19, 20}, {{19, 9, 0, true}, {20, 4, 4, true}}, false,
         "front head 35: case 9; rear head 45: flag 4"},
    };
    Bench b;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.m.M(cells::general::ExchangerKind) = static_cast<float>(c.kind);
        b.m.M(cells::cylinder::FrontHeadType) = c.frontHead;
        b.m.M(cells::cylinder::RearHeadType) = c.rearHead;
        b.e.run.rc(rc::DesignCodeCopy) = c.designCode;
        for (long k : c.flanges) {
            b.m.M(col::Material, k) = kCarbonSteel;
            b.m.M(col::TypeCode, k) = 11.f;
        }
        // Starts at the opposite of what the rows expect, so the comparison fails if
        // bodyJointCalls leaves the flag unset. The double-tubesheet test starts from false for
        // the same reason.
        bool skips = true;
        const auto calls = bodyJointCalls(b.e, skips);
        EXPECT_EQ(skips, c.skipsCovers);
        ASSERT_EQ(calls.size(), c.expected.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].component, c.expected[i].component) << "call " << i;
            EXPECT_EQ(calls[i].jointCase, c.expected[i].jointCase) << "call " << i;
            EXPECT_EQ(calls[i].flag, c.expected[i].flag) << "call " << i;
            EXPECT_EQ(calls[i].readsStop, c.expected[i].readsStop) << "call " << i;
        }
    }
}

// With double tubesheets the shell and tube flanges are designed as separate joints. Shell side
// 300 is above tube side 150, so flange 21 goes first as case 8, then 17, then the cover flange
// 19. The stop flag test enters no pressures, and there 17 comes before 21.
TEST(BodyFlangeStep, DoubleTubesheetsTakeTheHigherPressureSideFirst) {
    Bench b;
    b.m.M(cells::general::ExchangerKind) = 2.f;
    b.m.M(cells::general::DoubleTubesheetType) = 3.f;
    b.m.M(sd::DesignPressure, slot::ShellSide) = 300.f;
    b.m.M(sd::DesignPressure, slot::TubeSide) = 150.f;
    for (long k : {17L, 19L, 21L}) b.m.M(col::Material, k) = kCarbonSteel;
    bool skips = false;
    const auto calls = bodyJointCalls(b.e, skips);
    EXPECT_TRUE(skips) << "no blind-cover step";
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].component, 21);
    EXPECT_EQ(calls[0].jointCase, 8);
    EXPECT_EQ(calls[1].component, 17);
    EXPECT_EQ(calls[2].component, 19);
    for (const auto& c : calls) EXPECT_FALSE(c.readsStop) << "the stop flag is not read";
}

// ---- The stop flag ----
// A stand-in joint calculation: notes each flange it is called for and sets the stop flag
// (run control word 12) after the flange named in stopAfter.
std::vector<long> gDesigned;
long gStopAfter = 0;
// It learns which flange it is called for only from the current component word, so the step has to
// set that word before each call. As a plain function it keeps its notes in the two globals, which
// every case must reset before running the step.
void stoppingDesign(Engine& e, float, float) {
    const long k = static_cast<long>(e.run.rc(rc::CurrentComponent));
    gDesigned.push_back(k);
    if (k == gStopAfter) e.run.rc(rc::StopFlag) = 1.f;
}

// The cover step cannot be observed directly, so backing ring 24 stands as its trace. The ring has
// a material but no thickness, and the cover step clears such a material: 0 afterwards means the
// step ran, 5 means it was left out. A stopAfter of 0 matches no flange and so never stops.
TEST(BodyFlangeStep, StopFlagEndsTheJointSequence) {
    struct Case {
        long kind;
        float doubleTubesheet;
        long stopAfter;
        std::vector<long> designed;
        float ringMaterial;  // backing ring 24 of no thickness: cleared by the cover step
        const char* why;
    };
    const Case cases[] = {
        {1, 0.f, 0, {17, 18, 19}, 0.f, "no stop: every joint and the cover step"},
        {1, 0.f, 17, {17}, 5.f, "stop after the front joint: no rear or cover joints, no cover step"},
        {1, 0.f, 18, {17, 18}, 5.f, "stop after the rear joint"},
        {2, 3.f, 17, {17, 21, 19}, 5.f,
         "double tubesheets: the flag is not read, the cover step is left out anyway"},
    };
    Bench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.m.M(cells::general::ExchangerKind) = static_cast<float>(c.kind);
        b.m.M(cells::general::DoubleTubesheetType) = c.doubleTubesheet;
        for (long k : {17L, 18L, 19L, 21L}) {
            b.m.M(col::Material, k) = kCarbonSteel;
            b.m.M(col::TypeCode, k) = 11.f;
        }
        // For kind 1, flange 21 loses its material, so 17 has no partner clamping the tubesheet
        // and 21 takes no part in the sequence. The kind 2 case keeps it, because there 21 is
        // designed as a joint of its own.
        if (c.kind == 1) b.m.M(col::Material, 21) = 0.f;  // front joint case 1
        b.m.M(fl::Facing, 17) = 3.f;
        b.m.M(cells::gasket::ReactionDiameter, 31) = 20.f;
        b.m.M(col::Material, slot::FirstLooseRing) = 5.f;
        // If the step did not clear this word first, the first case would stop after flange 17
        // although its design never sets the flag.
        b.e.run.rc(rc::StopFlag) = 1.f;  // left over from an earlier step: cleared first
        gDesigned.clear();
        gStopAfter = c.stopAfter;
        bodyFlangeStep(b.e, &stoppingDesign);
        EXPECT_EQ(gDesigned, c.designed);
        EXPECT_EQ(b.m.M(col::Material, slot::FirstLooseRing), c.ringMaterial);
        EXPECT_EQ(b.m.M(fl::SideFacingValue13, 26), 20.f) << "groove defaults run in every case";
    }
}

// ---- The joint's work record ----
namespace cw = flangejoint::cw;

// Two choices are made one after the other. The rib is the plate width of the joint's own end, or
// the fallback cell when that is 0; a rear joint does not borrow the front width, as the last row
// shows with 0.5 entered at the front. The rib is then halved unless the selector is 2, where the
// job's selector goes before the run's.
TEST(JointWork, PassPartitionRibWidth) {
    struct Case {
        long jointCase;
        float runSelector, givenSelector, front, rear, fallback, expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 2.f, 0.f, 0.5f, 0.f, 0.25f, 0.5f, "NP 2, front given 0.5: not halved"},
        {1, 1.f, 0.f, 0.5f, 0.f, 0.25f, 0.25f, "NP 1: 0.5 x 0.5"},
        {1, 1.f, 2.7f, 0.5f, 0.f, 0.f, 0.5f, "the job's NP 2.7 truncates to 2 and wins"},
        {2, 1.f, 0.f, 0.5f, 0.375f, 0.25f, 0.1875f, "rear joint: the rear rib, 0.5 x 0.375"},
        {2, 1.f, 0.f, 0.5f, 0.f, 0.25f, 0.125f, "rear rib not given: the default, 0.5 x 0.25"},
    };
    Bench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.e.run.rc(rc::PassRibSelector) = c.runSelector;
        b.e.input.cell(in::PassRibArrangement) = c.givenSelector;
        b.m.M(cells::bundle::FrontPlateWidth) = c.front;
        b.m.M(cells::bundle::RearPlateWidth) = c.rear;
        b.m.M(fl::FrontPassRibThickness) = c.fallback;
        assembleJointWork(b.e, c.jointCase, 0.f);
        EXPECT_EQ(b.e.flanges.compWork(cw::RibEffWidth1), c.expected);
    }
}

// The order is the job's input, then the minimum kept with the bolting, then the run's default,
// with 0 meaning not given. The chosen size goes only to the work record. Written back to the
// bolting cell, the 0.625 of the third row would look like a bolting minimum on the next pass.
TEST(JointWork, MinimumBoltSize) {
    struct Case {
        float left, given, runDefault, expected;
        const char* why;
    };
    const Case cases[] = {
        {0.875f, 0.75f, 0.625f, 0.75f, "the job's minimum wins over the bolting's"},
        {0.875f, 0.f, 0.625f, 0.875f, "the bolting's minimum"},
        {0.f, 0.f, 0.625f, 0.625f, "none left: the run's default"},
        {0.f, 0.5f, 0.625f, 0.5f, "the job's minimum wins over the run's default"},
    };
    Bench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.e.run.rc(rc::StdLengthFactor) = 1.f;
        b.e.run.rc(rc::MinBoltSizeStd) = c.runDefault;
        b.e.input.cell(in::MinBoltSize) = c.given;
        b.m.M(cells::bolting::Value9, 101) = c.left;
        for (int pass = 1; pass <= 2; ++pass) {  // every pass alike
            assembleJointWork(b.e, 1, 0.f);
            EXPECT_EQ(b.e.flanges.compWork(cw::MinimumBoltSize), c.expected) << "pass " << pass;
        }
        EXPECT_EQ(b.m.M(cells::bolting::Value9, 101), c.left) << "kept for the next pass";
    }
}

TEST(JointWork, DesignConditionsBySide) {
    // Shell side 150 psi at 400 F, tube side 300 psi at 600 F.
    struct Case {
        long kind, jointCase;
        bool flange17;
        float given1, given2, option1105;
        // The expected values stand in the order of the record words, so the other side (2) comes
        // before the joint's own side (1). Keep to this order when adding a row, as swapped values
        // would still compile.
        float p2, p1, t2, t1;  // words 1, 2, 3, 4
        const char* why;
    };
    const Case cases[] = {
        {1, 1, true, 0.f, 0.f, 0.f, 150.f, 300.f, 400.f, 600.f, "tube-side joint: other side shell"},
        {1, 8, true, 0.f, 0.f, 0.f, 300.f, 150.f, 600.f, 400.f, "shell-side joint: other side tube"},
        {2, 8, false, 0.f, 0.f, 0.f, 150.f, 150.f, 400.f, 400.f,
         "kind 2 without flange 17: the shell on both sides"},
        {1, 7, true, 0.f, 0.f, 0.f, 150.f, 150.f, 400.f, 400.f, "selector 2: the shell on both faces"},
        {1, 3, true, 0.f, 0.f, 0.f, 0.f, 300.f, 0.f, 600.f, "flat cover: no other side"},
        {1, 1, true, 450.f, 650.f, 0.f, 150.f, 300.f, 450.f, 650.f, "given flange temperatures"},
        {1, 1, true, 450.f, 650.f, 2.f, 150.f, 300.f, 400.f, 600.f, "input 1105 = 2: not taken"},
        {1, 8, true, 450.f, 0.f, 0.f, 300.f, 150.f, 600.f, 450.f,
         "shell-side joint: the first given temperature is its own side's"},
    };
    Bench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.m.M(cells::general::ExchangerKind) = static_cast<float>(c.kind);
        // The material of flange 17 is what tells the assembly that there is a tube-side flange.
        // Kind 2 without it gives the shell's 150 psi and 400 F on both faces, although the tube
        // side is entered as 300 psi and 600 F.
        if (c.flange17) b.m.M(col::Material, 17) = kCarbonSteel;
        b.side(slot::ShellSide, 150.f, 400.f);
        b.side(slot::TubeSide, 300.f, 600.f);
        // The first given temperature belongs to the shell side and the second to the tube side,
        // whichever of them is the joint's own. A 0 leaves the design temperature: in the last row
        // 450 replaces the shell's 400, while the tube side stays at 600.
        b.m.M(sd::ShellSideTemp587) = c.given1;
        b.m.M(sd::TubeSideTemp599) = c.given2;
        b.e.input.cell(in::RaisedAllowableOption) = c.option1105;
        assembleJointWork(b.e, c.jointCase, 0.f);
        const auto& w = b.e.flanges.compWork;
        EXPECT_EQ(w(cw::PressureSide2), c.p2);
        EXPECT_EQ(w(cw::PressureSide1), c.p1);
        EXPECT_EQ(w(cw::TemperatureSide2), c.t2);
        EXPECT_EQ(w(cw::TemperatureSide1), c.t1);
    }
}

TEST(JointWork, JointKindAndUTubeMarker) {
    struct Case {
        long kind, jointCase;
        // The field given is cell 813 and goes before the other two: 1 turns the marker off and 2
        // turns it on. With 0, rear head 75 sets the marker unless run control word 212 is 1. Only
        // the front joint can carry it, so the rear joint stays at 0 even with a 2 entered.
        float rearHead, markerOff, given;
        float arrangement, marker;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, 75.f, 0.f, 0.f, 1.f, 1.f, "U-tube rear head: the front joint carries the marker"},
        {1, 1, 75.f, 1.f, 0.f, 1.f, 0.f, "run control word 212 = 1: no marker"},
        {1, 1, 75.f, 0.f, 1.f, 1.f, 0.f, "cell 813 = 1 decides: no marker"},
        {1, 1, 0.f, 0.f, 2.f, 1.f, 1.f, "cell 813 = 2 decides: marker without a U-tube head"},
        {1, 2, 75.f, 0.f, 2.f, 1.f, 0.f, "the rear joint keeps 0"},
        {2, 7, 0.f, 0.f, 0.f, 2.f, 0.f, "kind 2, a flange pair: joint kind 2"},
        {3, 5, 0.f, 0.f, 0.f, 3.f, 0.f, "kind 3, tubesheet clamped: joint kind 3"},
        {4, 7, 75.f, 0.f, 0.f, 2.f, 0.f, "kind 4, a pair, rear head 75: joint kind 2"},
    };
    Bench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.m.M(cells::general::ExchangerKind) = static_cast<float>(c.kind);
        b.m.M(cells::cylinder::RearHeadType) = c.rearHead;
        b.e.run.rc(rc::UTubeMarkerOff) = c.markerOff;
        b.m.M(fl::UTubeMarkerGiven) = c.given;
        assembleJointWork(b.e, c.jointCase, 0.f);
        EXPECT_EQ(b.e.flanges.compWork(cw::PressureArrangement), c.arrangement);
        EXPECT_EQ(b.e.flanges.compWork(cw::UTubeMarker), c.marker);
    }
}

TEST(JointWork, MaterialClassCode) {
    Bench b;
    b.e.run.rc(rc::FlangeClassBase) = 40.f;
    b.m.M(col::Material, 17) = kCarbonSteel;  // material class 1
    assembleJointWork(b.e, 1, 0.f);
    EXPECT_EQ(b.e.flanges.compWork(cw::MaterialClassCode), 41.f) << "40 + class 1";
    EXPECT_EQ(b.e.flanges.compWork(cw::Material1), kCarbonSteel);
}

TEST(JointWork, GasketData) {
    Bench b;
    auto& m = b.m;
    namespace gk = cells::gasket;
    m.M(gk::Value11, 31) = 2000.f, m.M(gk::Value10, 31) = 2.75f;  // gasket 1: y, m
    m.M(col::Thickness, 35) = 0.125f, m.M(col::OD, 35) = 30.f, m.M(gk::Value6, 35) = 0.5f;
    m.M(col::Material, 35) = kFibreSheet;
    m.M(gk::Value11, 35) = 3700.f, m.M(gk::Value10, 35) = 2.f;  // gasket 2: y, m
    m.M(fl::Facing, 17) = 1.f, m.M(fl::FacingDimension, 17) = 0.7f;
    // The groove and facing values of flange k are kept in slot k + 9: 26 for flange 17 and 30 for
    // flange 21. They become the reaction diameters 28 and 29 of the two faces.
    m.M(fl::SideFacingValue13, 26) = 28.f;
    m.M(fl::Facing, 21) = 2.f, m.M(fl::FacingDimension, 21) = 0.8f;
    m.M(fl::SideFacingValue13, 30) = 29.f;
    // The pass rib has one seating stress and one factor in the master array. Both faces of the
    // joint receive the same pair, so the four rib words in the table below hold only two
    // different values.
    m.M(cells::supports::SupportCell48Col30) = 1600.f,
    m.M(cells::supports::SupportCell48Col18) = 2.5f;
    assembleJointWork(b.e, 5, 0.f);  // 17 against 21, gaskets 31 and 35
    const auto& w = b.e.flanges.compWork;
    const std::pair<long, float> expected[] = {
        {cw::SeatingStress1, 2000.f}, {cw::GasketFactor1, 2.75f}, {cw::GasketThickness2, 0.125f},
        {cw::GasketOD2, 30.f},        {cw::GasketWidth2, 0.5f},   {cw::GasketMaterial2, kFibreSheet},
        {cw::SeatingStress2, 3700.f}, {cw::GasketFactor2, 2.f},   {cw::FacingSketch2, 2.f},
        {cw::FacingWidth2, 0.8f},     {cw::ReactionDiameter2, 29.f}, {cw::FacingSketch1, 1.f},
        {cw::FacingWidth1, 0.7f},     {cw::ReactionDiameter1, 28.f}, {cw::RibSeating1, 1600.f},
        {cw::RibSeating2, 1600.f},    {cw::RibFactor1, 2.5f},     {cw::RibFactor2, 2.5f},
    };
    for (auto [word, value] : expected) EXPECT_EQ(w(word), value) << "word " << word;
    // Front head code 3: gasket 1's y and m serve the second face of a single-gasket joint.
    b.e.input.cell(in::FrontHeadType) = 3.f;
    // The record still holds 3700 and 2 from gasket 2 of the joint before. Case 1 has a single
    // gasket, so the second-face words must be overwritten with gasket 1's 2000 and 2.75 and not
    // left standing. The reference w sees the new contents without being taken again.
    assembleJointWork(b.e, 1, 0.f);
    EXPECT_EQ(w(cw::SeatingStress2), 2000.f);
    EXPECT_EQ(w(cw::GasketFactor2), 2.75f);
}

// The messages are compared as a list, so an extra one fails the test as well as a missing one.
// The cylinder in slot 2 and the head in slot 5 are alternatives: 290 is posted only when neither
// has a material.
TEST(JointWork, MaterialMessages) {
    struct Case {
        bool bolting, gasket, cylinder, head;
        std::vector<long> expected;
        const char* why;
    };
    const Case cases[] = {
        {true, true, true, false, {}, "every material given"},
        {false, true, true, false, {287}, "no bolting material"},
        {true, false, true, false, {288}, "no gasket material"},
        {true, true, false, false, {290}, "flange on a cylinder without material"},
        {true, true, false, true, {}, "the head on that side has a material"},
    };
    Bench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.m.M(col::Material, 17) = kCarbonSteel;
        b.m.M(col::Material, 101) = c.bolting ? kCarbonSteel : 0.f;
        b.m.M(col::Material, 31) = c.gasket ? kFibreSheet : 0.f;
        b.m.M(col::Material, 2) = c.cylinder ? kCarbonSteel : 0.f;
        b.m.M(col::Material, 5) = c.head ? kCarbonSteel : 0.f;
        const auto posted = test::parseMessages(
            test::messagesOf(b.tree, [&] { assembleJointWork(b.e, 1, 0.f); }));
        std::vector<long> numbers;
        for (const auto& p : posted) numbers.push_back(static_cast<long>(p.number));
        EXPECT_EQ(numbers, c.expected);
    }
}

TEST(JointWork, GivenThicknessAndPerLetterInputs) {
    Bench b;
    b.m.M(fl::GivenThickness, 24) = 2.f;  // flange 17: overall 2 in
    b.m.M(fl::Value7, 17) = 0.1875f;     // recess depth
    b.m.M(fl::Value11, 17) = 0.125f;     // overlay
    b.m.M(col::Thickness, 5) = 1.5f;     // the front cover
    // The per-letter inputs are arrays indexed by the flange's letter and not by its slot. A
    // negative entry is set to 0 in the input cell itself, not just in the record, so a later
    // assembly finds 0 there.
    b.e.input.cell(in::FlangeDesignAllowableArray + 1) = -5.f;  // flange 17 is letter B (1)
    b.e.input.cell(in::BoltDesignAllowableArray + 1) = 25000.f;
    b.e.input.cell(in::FlangeDesignAllowableArray + 2) = 17500.f;  // flange 21 is letter C (2)
    b.e.input.cell(in::FlangeAmbientAllowableArray + 2) = 20000.f;
    b.e.input.cell(in::div2::FlangeReset1679) = 1.f;
    // The call changes input cells as well as the record: the negative allowable and word 1679
    // both read 0 afterwards. Flange 17 fills the words ending in 1 and its mate 21 those ending
    // in 2.
    assembleJointWork(b.e, 5, 0.f);  // 17 against 21
    const auto& w = b.e.flanges.compWork;
    EXPECT_EQ(w(cw::Thickness1), 1.6875f) << "2 - 0.1875 - 0.125";
    EXPECT_EQ(b.e.input.cell(in::FlangeDesignAllowableArray + 1), 0.f) << "negative: 0";
    EXPECT_EQ(w(cw::DesignAllowable1), 0.f);
    EXPECT_EQ(w(cw::BoltDesignAllowable), 25000.f);
    EXPECT_EQ(w(cw::DesignAllowable2), 17500.f);
    EXPECT_EQ(w(cw::AmbientAllowable2), 20000.f) << "mating flange 21 takes its ambient allowable";
    EXPECT_EQ(b.e.input.cell(in::div2::FlangeReset1679), 0.f);
    assembleJointWork(b.e, 3, 0.f);  // flange 19 with the front cover
    EXPECT_EQ(w(flangejoint::cw::CoverThickness), 1.5f);
}

// Case 9 has no facing dimension of its own, so the thickness of cylinder 2 is written into flange
// 19's cell in the master array. The record's type word reads 19 and not the 11 entered as the
// flange's type code.
TEST(JointWork, FrontHeadCoverCaseTakesTheCylinderThickness) {
    Bench b;
    b.m.M(col::Material, 2) = kCarbonSteel;
    b.m.M(col::Thickness, 2) = 0.375f;
    b.m.M(col::TypeCode, 19) = 11.f;
    assembleJointWork(b.e, 9, 0.f);
    EXPECT_EQ(b.m.M(fl::FacingDimension, 19), 0.375f);
    EXPECT_EQ(b.e.flanges.compWork(cw::Type1), 19.f);
    EXPECT_EQ(b.e.flanges.compWork(cw::Slot1), 19.f);
}

// ---- The hand-over after a joint design ----
TEST(BodyFlangeStep, DesignHandOverToTheTubesheets) {
    struct Case {
        // The columns from operating to operatingAsSecond give the FlgLoadCom word that receives a
        // value, with 0 for none. Flange 21 at front head 31 differs from the others: its word 3
        // takes record word 88, where flange 17 puts record word 89.
        long k;
        float frontHead;
        long side;           // TshPairs element filled, 0 none
        long operating;      // FlgLoadCom word taking record word 88 (0 none)
        long second;         //   word 89
        long seating;        //   word 112
        long operatingAsSecond;  // FlgLoadCom word taking record word 88 as the second load
        const char* why;
    };
    const Case cases[] = {
        {17, 0.f, 1, 1, 3, 5, 0, "front flange: element 1, words 1, 3, 5"},
        {18, 0.f, 2, 2, 4, 6, 0, "rear flange: element 2, words 2, 4, 6"},
        {21, 31.f, 1, 0, 0, 7, 3, "shell flange at front head 31: element 1, words 3 (Wm1) and 7"},
        {21, 0.f, 0, 0, 0, 0, 0, "shell flange of other front heads: no hand-over"},
    };
    Bench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        b.fresh();
        b.m.M(cells::cylinder::FrontHeadType) = c.frontHead;
        // Every record word holds its own number, so each value names the word it came from.
        for (long w = 1; w <= 500; ++w) b.e.store.out(w) = static_cast<float>(w);
        storeJointDesign(b.e, c.k);
        // The array gives the record words behind the five pairs: pair 1 comes from word 170, pair
        // 2 from word 7, and so on. The element that the case does not fill must stay 0.
        const float expectedPairs[] = {170.f, 7.f, 113.f, 112.f, 119.f};  // pairs 1 to 5
        for (long side = 1; side <= 2; ++side)
            for (long j = 1; j <= 5; ++j)
                EXPECT_EQ(b.e.tshPairs.pair(j, side), side == c.side ? expectedPairs[j - 1] : 0.f)
                    << "pair " << j << " element " << side;
        // All seven words are checked, so a load stored in a word that belongs to another flange
        // is found too: a word not named by the case has to be 0.
        for (long w = 1; w <= 7; ++w) {
            float expected = 0.f;
            if (w == c.operating || w == c.operatingAsSecond) expected = 88.f;
            if (w == c.second) expected = 89.f;
            if (w == c.seating) expected = 112.f;
            EXPECT_EQ(b.e.flanges.flgLoad(w), expected) << "FlgLoadCom word " << w;
        }
        // This column and the stored records are expected for every flange, including flange 21
        // with other front heads, where neither pairs nor loads are handed over.
        EXPECT_EQ(b.m.M(fl::TshFlangeLoad, c.k), 192.f) << "column 18 = record word 192";
        // The five records are stored under the flange's key.
        b.e.store.out(5 * 100) = 0.f;
        // The status starts at -1, so the 0 expected below must have been written by the read.
        // Word 500 of the outgoing block was set to 0 just before, so a 500 in the incoming block
        // comes from the stored record and not from what the test left in memory.
        std::int64_t status = -1;
        DSKIO(b.e, 1, 1, 0, c.k, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(b.e.store.in(500), 500.f) << "word 500: the fifth record";
    }
}

// ---- Corrosion allowance on flange thicknesses ----
TEST(BodyFlangeStep, EachFlangeTakesItsOwnSidesAllowanceOnEveryPass) {
    Bench b;
    b.e.run.rc(rc::FlangeCorrosionOnThickness) = 2.f;
    b.m.M(sd::Corrosion, slot::TubeSide) = 0.125f;
    b.m.M(sd::Corrosion, slot::ShellSide) = 0.0625f;
    const struct {
        long k;
        float material;
    } flanges[] = {{17, kAlloy}, {18, kCarbonSteel}, {21, kCarbonSteel}};
    for (const auto& f : flanges) {
        b.m.M(col::TypeCode, f.k) = 11.f;
        b.m.M(col::Material, f.k) = f.material;
        b.m.M(col::Thickness, f.k) = 1.f;
    }
    b.run();
    EXPECT_FLOAT_EQ(b.m.M(col::Thickness, 17), 1.f) << "alloy flange: no allowance";
    EXPECT_FLOAT_EQ(b.m.M(col::Thickness, 18), 1.125f) << "tube side after an alloy flange";
    EXPECT_FLOAT_EQ(b.m.M(col::Thickness, 21), 1.0625f) << "shell side";
    EXPECT_EQ(b.e.input.cell(in::TubeFlangeCorrosionTaken), 2.f);
    EXPECT_EQ(b.e.input.cell(in::ShellFlangeCorrosionTaken), 2.f);
    // Nothing designs the flanges between the two runs here, so the allowance adds up: 1.125 +
    // 0.125 = 1.25 for 18 and 1.0625 + 0.0625 = 1.125 for 21. The input cells reading 2 after the
    // first run do not hold back the second.
    b.run();  // a later pass adds each side's allowance again
    EXPECT_FLOAT_EQ(b.m.M(col::Thickness, 17), 1.f);
    EXPECT_FLOAT_EQ(b.m.M(col::Thickness, 18), 1.25f);
    EXPECT_FLOAT_EQ(b.m.M(col::Thickness, 21), 1.125f);
}


// ---- Blind covers of standard size, backing rings, groove defaults ----
TEST(BodyFlangeStep, BlindCoverTakesItsStandardFlangesSize) {
    Bench b;
    b.standardFlange(19, slot::FrontCylinder);
    b.side(slot::TubeSide, 150.f, 100.f);
    b.m.M(col::TypeCode, slot::FrontCover) = 1.f;
    b.m.M(col::Material, slot::FrontCover) = kCarbonSteel;
    // Two rings with the same material, one without and one with a thickness, show that the
    // thickness decides: the first loses its material, the second keeps it.
    b.m.M(col::Material, slot::FirstLooseRing) = kCarbonSteel;  // no thickness: no ring
    b.m.M(col::Material, slot::SecondLooseRing) = kCarbonSteel;
    b.m.M(col::Thickness, slot::SecondLooseRing) = 0.5f;
    b.run();
    EXPECT_NEAR(b.m.M(col::OD, slot::FrontCover), 11.0f, 1e-3f) << "NPS 6 class 150 OD";
    // The cover has no thickness entered and takes the one flange 19 got from the class 150 table.
    // The check above 0 is needed as well, since two untouched cells would also be equal.
    EXPECT_EQ(b.m.M(col::Thickness, slot::FrontCover), b.m.M(col::Thickness, 19));
    EXPECT_GT(b.m.M(col::Thickness, slot::FrontCover), 0.f);
    EXPECT_EQ(b.m.M(cells::cover::StandardBlind, slot::FrontCover), 1.f);
    EXPECT_EQ(b.m.M(col::Material, slot::FirstLooseRing), 0.f);
    EXPECT_EQ(b.m.M(col::Material, slot::SecondLooseRing), kCarbonSteel);
}

// Facings 3 and 5 get a default groove: a depth cell of 1/64 and the gasket's reaction diameter.
// Facing 2 gets none, and facing 4 has any old values set to 0. The results are read in slot k +
// 9, so 17, 18, 22 and 23 appear as 26, 27, 31 and 32.
TEST(BodyFlangeStep, GrooveDefaultsOfGroovedFacings) {
    Bench b;
    const struct {
        long k;
        float facing;
    } flanges[] = {{17, 3.f}, {18, 2.f}, {22, 4.f}, {23, 5.f}};
    for (const auto& f : flanges) {
        b.m.M(col::TypeCode, f.k) = 11.f;
        b.m.M(col::Material, f.k) = kCarbonSteel;
        b.m.M(fl::Facing, f.k) = f.facing;
    }
    b.m.M(cells::gasket::ReactionDiameter, 31) = 20.f;
    b.m.M(fl::Gasket36Reaction) = 30.f;
    // Slot 31 in these two columns belongs to flange 22, as 22 + 9, and has nothing to do with
    // gasket 31, whose reaction diameter is set above for flange 17.
    b.m.M(fl::SideFacingValue12, 31) = 0.1f;  // flange 22's groove data are cleared
    b.m.M(fl::SideFacingValue13, 31) = 0.2f;
    b.run();
    EXPECT_EQ(b.m.M(fl::SideFacingValue13, 26), 20.f) << "17: G of gasket 31";
    EXPECT_FLOAT_EQ(b.m.M(fl::SideFacingValue12, 26), 1.f / 64.f);
    EXPECT_EQ(b.m.M(fl::SideFacingValue13, 27), 0.f) << "18: facing 2 has no groove";
    EXPECT_EQ(b.m.M(fl::SideFacingValue13, 32), 30.f) << "23: G of gasket 36 (cell 1636)";
    EXPECT_FLOAT_EQ(b.m.M(fl::SideFacingValue12, 32), 1.f / 64.f);
    EXPECT_EQ(b.m.M(fl::SideFacingValue12, 31), 0.f);
    EXPECT_EQ(b.m.M(fl::SideFacingValue13, 31), 0.f);
}

// No flange has a material here, so the notice is the only message the step may post: 51 when the
// notice word is 1 and 52 when it is 2.
TEST(BodyFlangeStep, DesignCodeThreeNotices) {
    Bench b;
    for (float notice : {1.f, 2.f}) {
        b.fresh();
        b.e.run.rc(rc::DesignCodeCopy) = 3.f;
        b.e.run.rc(rc::DesignCodeNotice) = notice;
        test::expectMessages(b.run(), {{notice == 1.f ? 51 : 52}});
    }
}

}  // namespace bodyflanges_test
}  // namespace
}  // namespace kalvo
