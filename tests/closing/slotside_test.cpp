// The side of every component slot: the three copies of the slot side table and the rule
// that resolves a nozzle part by its nozzle's location and a flange bolting by its joint.

#include "closing/slotside.h"

#include <gtest/gtest.h>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/slots.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace slotside_test {

using code::SideClass;

// The table holds plain integers while ResolveSlotSide returns the enum, so expected classes pass
// through here before they are compared with a table entry.
constexpr std::int32_t cls(SideClass c) {
    return static_cast<std::int32_t>(code::value(c));
}

// One slot with its expected class in each of the three copies. ByNozzle and ByBolting are not
// sides yet: they tell ResolveSlotSide which rule has to find the side.
struct TableCase {
    long slot;
    SideClass test, table, summary;  // test pressures, MAWP table, MAWP summary
    const char* why;
};
// Many rows sit at the ends of a run of slots, such as 101 and 106 with 107 behind them, or 117
// and 118, so a range that is one slot too long or too short fails. The tubesheets have two
// entries, 11 and 124 for the front one: the test pressures keep shell and tube side apart there,
// while the MAWP table has Both in each.
const TableCase kTable[] = {
    {1, SideClass::Shell, SideClass::Shell, SideClass::Shell, "shell"},
    {2, SideClass::Tube, SideClass::Tube, SideClass::Tube, "front head cylinder"},
    {4, SideClass::Shell, SideClass::Shell, SideClass::Shell, "shell cover cylinder"},
    {6, SideClass::Tube, SideClass::Tube, SideClass::Tube, "rear cover"},
    {7, SideClass::Shell, SideClass::Shell, SideClass::Shell, "shell cover"},
    {8, SideClass::None, SideClass::None, SideClass::None, "lifting lug"},
    {11, SideClass::Shell, SideClass::Both, SideClass::Shell, "front tubesheet"},
    {12, SideClass::Shell, SideClass::Both, SideClass::Shell, "rear tubesheet"},
    {13, SideClass::Both, SideClass::Both, SideClass::Shell, "second plate of a double tubesheet"},
    {14, SideClass::Both, SideClass::Both, SideClass::Shell, "the rear one"},
    {17, SideClass::Tube, SideClass::Tube, SideClass::Tube, "front cover flange"},
    {20, SideClass::Tube, SideClass::Tube, SideClass::Tube, "rear head flange"},
    {21, SideClass::Shell, SideClass::Shell, SideClass::Shell, "shell flange, front"},
    {23, SideClass::Shell, SideClass::Shell, SideClass::Shell, "last body flange"},
    {25, SideClass::Tube, SideClass::Tube, SideClass::Tube, "second loose ring"},
    {26, SideClass::None, SideClass::None, SideClass::None, "after the loose rings"},
    {38, SideClass::Tube, SideClass::Tube, SideClass::Tube, "tubes"},
    {39, SideClass::None, SideClass::None, SideClass::None, "baffles"},
    {61, SideClass::ByNozzle, SideClass::ByNozzle, SideClass::ByNozzle, "neck of nozzle 1"},
    {100, SideClass::ByNozzle, SideClass::ByNozzle, SideClass::ByNozzle, "pad of nozzle 10"},
    {101, SideClass::ByBolting, SideClass::ByBolting, SideClass::ByBolting, "first bolting"},
    {106, SideClass::ByBolting, SideClass::ByBolting, SideClass::ByBolting, "last bolting"},
    {107, SideClass::None, SideClass::None, SideClass::None, "companion ring"},
    {115, SideClass::Shell, SideClass::Shell, SideClass::Shell, "jacket"},
    {117, SideClass::Shell, SideClass::Shell, SideClass::Shell, "expansion joint"},
    {118, SideClass::None, SideClass::None, SideClass::None, "after the joint"},
    {121, SideClass::None, SideClass::None, SideClass::None, "second bolting entry"},
    {124, SideClass::Tube, SideClass::Both, SideClass::Tube, "front tubesheet, tube side"},
    {125, SideClass::Tube, SideClass::Both, SideClass::Tube, "rear tubesheet, tube side"},
    {127, SideClass::Shell, SideClass::Shell, SideClass::Shell, "kettle cylinder"},
    {128, SideClass::None, SideClass::None, SideClass::None, "after the kettle"},
    {131, SideClass::ByNozzle, SideClass::ByNozzle, SideClass::ByNozzle, "bolting of nozzle 1"},
    {140, SideClass::ByNozzle, SideClass::ByNozzle, SideClass::ByNozzle, "bolting of nozzle 10"},
    {141, SideClass::None, SideClass::None, SideClass::None, "stub end"},
    {151, SideClass::ByNozzle, SideClass::ByNozzle, SideClass::ByNozzle, "second dome part"},
    {170, SideClass::ByNozzle, SideClass::ByNozzle, SideClass::ByNozzle, "dome pad of nozzle 10"},
    {171, SideClass::None, SideClass::None, SideClass::None, "gasket"},
    {200, SideClass::None, SideClass::None, SideClass::None, "last slot"},
};

TEST(SlotSideTable, ThreeCopiesDifferOnlyWhereTheirUsersSay) {
    const SlotSides test = SlotSideTable(SideTableUser::TestPressures);
    const SlotSides table = SlotSideTable(SideTableUser::MawpTable);
    const SlotSides summary = SlotSideTable(SideTableUser::MawpSummary);
    for (const auto& c : kTable) {
        SCOPED_TRACE(test::caseTrace(c.why, "slot side table", {test::show("slot", c.slot)}));
        EXPECT_EQ(test(c.slot), cls(c.test));
        EXPECT_EQ(table(c.slot), cls(c.table));
        EXPECT_EQ(summary(c.slot), cls(c.summary));
    }
    // Apart from the tubesheets the copies are the same.
    for (long s = 1; s <= slot::kCount; ++s) {
        // These six slots are where the copies may differ, and the rows above give their values.
        // Slots 13 and 14, for example, are Both in two copies and Shell in the summary. The sweep
        // over the remaining slots also covers those that have no row.
        if ((s >= 11 && s <= 14) || s == 124 || s == 125) continue;
        EXPECT_EQ(table(s), test(s)) << "slot " << s;
        EXPECT_EQ(summary(s), test(s)) << "slot " << s;
    }
}

// A master array with the flanges that decide the body-flange bolting.
struct Unit {
    // The master array starts as zeros, which means no parts, no nozzle locations and no exchanger
    // kind. The table is the copy for the test pressures.
    MasterArray m{};
    SlotSides sides = SlotSideTable(SideTableUser::TestPressures);
    // Any material number other than 0 makes a flange count as present; the 1 has no further
    // meaning here.
    void material(long s) { m.M(col::Material, s) = 1.f; }
    // Resolving also writes the answer into `sides` in place of the ByNozzle or ByBolting class,
    // which is why the tests take a fresh Unit for each case.
    SideClass resolve(long s) { return ResolveSlotSide(m, sides, s); }
};

TEST(SlotSideRule, NozzlePartsTakeTheSideOfTheirNozzle) {
    // Location codes 2, 3, 5 and 6 (head cylinders and covers) are the tube side.
    for (const float host : {1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 0.f}) {
        SCOPED_TRACE(test::show("host", host).value);
        // The remaining codes, among them 0 for a location that was not given, fall to the shell
        // side.
        const bool tube = host == 2.f || host == 3.f || host == 5.f || host == 6.f;
        Unit u;
        // The location is stored at the neck alone, slot 63 for nozzle 3. The other parts have to
        // find their way to that slot to get their side.
        u.m.M(cells::nozzle::Host, slot::NozzleNeck(3)) = host;
        // The last digit of the slot is the nozzle number, so these seven all belong to nozzle 3:
        // 63 is its neck, 93 its pad, 133 its bolting and 163 its dome pad.
        for (long s : {63L, 73L, 83L, 93L, 133L, 153L, 163L}) {
            EXPECT_EQ(u.resolve(s), tube ? SideClass::Tube : SideClass::Shell) << "slot " << s;
            EXPECT_EQ(u.sides(s), cls(tube ? SideClass::Tube : SideClass::Shell));
        }
        // Nozzle 10's parts end in 0.
        u.m.M(cells::nozzle::Host, slot::NozzleNeck(10)) = host;
        // A last digit of 0 means nozzle 10, not nozzle 0: bolting 140 is 130 + 10, and its neck
        // is slot 70. Taking the digit as it stands would lead to slot 60, which is not a neck.
        EXPECT_EQ(u.resolve(140), tube ? SideClass::Tube : SideClass::Shell);
        EXPECT_EQ(u.resolve(100), tube ? SideClass::Tube : SideClass::Shell);
    }
}

// The flags say which flanges exist and whether the unit lacks a tube bundle. `slot121` is the
// class expected in the second bolting entry after `slot` has been resolved.
struct BoltingCase {
    long slot;
    bool coverFlange17, coverFlange18, shellFlange21, noBundle;
    SideClass side;
    SideClass slot121;
    const char* why;
};
// Slot 101 depends on flanges 17 and 21, slot 102 on flange 18. With both 17 and 21 present, 101
// takes the tube side and 121 the shell side; with 21 alone, 101 itself is the shell side and 121
// stays None. Slots 103 to 106 have a side even when no flange is set.
const BoltingCase kBolting[] = {
    {101, true, false, false, false, SideClass::Tube, SideClass::None,
     "front cover joint with its cover flange; no shell flange"},
    {101, true, false, true, false, SideClass::Tube, SideClass::Shell,
     "cover and shell flange: the second entry goes to the shell side"},
    {101, false, false, true, false, SideClass::Shell, SideClass::None,
     "no cover flange: shell side, no second entry"},
    {101, true, false, true, true, SideClass::Shell, SideClass::Shell,
     "without a tube bundle the tube side becomes the shell side"},
    {102, false, true, false, false, SideClass::Tube, SideClass::None, "rear cover flange"},
    {102, false, false, false, false, SideClass::None, SideClass::None,
     "no rear cover flange: no part"},
    {103, false, false, false, false, SideClass::Tube, SideClass::None, "front head joint"},
    {104, false, false, false, false, SideClass::Tube, SideClass::None, "rear head joint"},
    {104, false, false, false, true, SideClass::Shell, SideClass::None, "without a bundle"},
    {105, true, true, true, false, SideClass::Shell, SideClass::None, "other joints"},
    {106, false, false, false, false, SideClass::Shell, SideClass::None, "other joints"},
};

TEST(SlotSideRule, BodyFlangeBoltingBySideOfItsJoint) {
    for (const auto& c : kBolting) {
        SCOPED_TRACE(test::caseTrace(c.why, "flange-bolting rule", {test::show("slot", c.slot)}));
        Unit u;
        if (c.coverFlange17) u.material(slot::FrontCoverFlange);
        if (c.coverFlange18) u.material(slot::RearCoverFlange);
        if (c.shellFlange21) u.material(slot::FrontShellFlange);
        if (c.noBundle)
            u.m.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
        // This call has to come before the two table checks below, since it is what fills the
        // entries they read. Resolving slot 101 can also write slot 121, which is None in the
        // table until then.
        EXPECT_EQ(u.resolve(c.slot), c.side);
        EXPECT_EQ(u.sides(c.slot), cls(c.side));
        EXPECT_EQ(u.sides(slot::BoltingSecondEntry), cls(c.slot121));
    }
}

TEST(SlotSideRule, WithoutATubeBundleEverySideIsTheShellSide) {
    Unit u;
    u.m.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
    // Location 2 would put nozzle 2 on the tube side, so slot 62 in the list below shows that the
    // missing bundle overrules the nozzle's location too.
    u.m.M(cells::nozzle::Host, slot::NozzleNeck(2)) = 2.f;
    for (long s : {2L, 3L, 17L, 38L, 62L, 124L, 125L})
        EXPECT_EQ(u.resolve(s), SideClass::Shell) << "slot " << s;
    EXPECT_EQ(u.resolve(13), SideClass::Both) << "both sides stay both";
    // A slot without a side does not gain one: the change concerns the tube side, and None is left
    // as it is.
    EXPECT_EQ(u.resolve(39), SideClass::None);
}

TEST(SlotSideRule, PartsCountByTheirMaterialPadsByTheirNeckOrDome) {
    MasterArray m{};
    EXPECT_FALSE(SlotHasPressurePart(m, 1));
    // A negative number on an ordinary slot still counts as a part, in contrast to the neck of
    // nozzle 5 at the end of this test.
    m.M(col::Material, 1) = -3.f;
    EXPECT_TRUE(SlotHasPressurePart(m, 1)) << "any material number but 0";
    EXPECT_FALSE(SlotHasPressurePart(m, 94));
    // Nothing is stored at pad 94 itself: its neck is 30 slots lower, 94 - 30 = 64, and giving
    // that neck a material is enough.
    m.M(col::Material, slot::NozzleNeck(4)) = 5.f;
    EXPECT_TRUE(SlotHasPressurePart(m, 94)) << "pad 94 by its neck 64";
    EXPECT_FALSE(SlotHasPressurePart(m, 164)) << "the dome pad goes by the dome part";
    // The dome pad has its own partner, 90 slots lower: 164 - 90 = 74. The neck's material set
    // above did not count for it.
    m.M(col::Material, slot::NozzleDome(4)) = 5.f;
    EXPECT_TRUE(SlotHasPressurePart(m, 164)) << "dome pad 164 by its dome part 74";
    // The test for a pad is stricter than the one for slot 1: there -3 counted as a part, here -1
    // at neck 65 does not make pad 95 one.
    m.M(col::Material, slot::NozzleNeck(5)) = -1.f;
    EXPECT_FALSE(SlotHasPressurePart(m, 95)) << "a neck counts for its pad only with a material "
                                                "number above 0";
}

}  // namespace slotside_test
}  // namespace
}  // namespace kalvo
