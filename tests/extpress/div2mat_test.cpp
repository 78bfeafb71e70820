// Division 2 material records: what each record word holds after the once-per-run pass,
// worked from the property values the test's materials give (a stored modulus is the
// property value x 10^6, a user modulus x 10^6 in US runs and x 10^3 in SI runs; the
// substitute yield is 1.5 x S, 1.1 x S for a material with note G5).

#include "extpress/div2mat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/cells/design_code.h"
#include "core/cells/side_conditions.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress/steps.h"
#include "extpress_setup.h"
#include "materials/prop.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace div2mat_test {

using test::caseTrace;
using test::show;

constexpr long kPlate = 5101;    // S 20000, Sy 38000, E 29 (10^6), nu 0.3, limit 650
constexpr long kPlateG5 = 5102;  // the same with note G5
constexpr long kFlange = 5201;   // S 17500, Sy 30000, E 28
constexpr long kBolt = 5202;     // S 25000, Sy 105000, E 27
constexpr long kGasket = 5203;   // gasket values 3, 10000, 0.125

// The tests put material numbers in the master table, run BKMATL and read back the Division 2
// records, the substitute yields and the library's list of recorded lookups. SetUp fills the
// material library once, while job() starts a new run. Tests that loop over cases call job() again
// without refilling the library, so they rely on its materials outlasting b.fresh().
class Div2Material : public ::testing::Test {
  protected:
    void SetUp() override {
        // The two plates differ in their notes alone, so a different substitute yield between them
        // can come only from G5.
        auto plate = [&](long n, const char* notes) {
            auto& m = b.lib.materials[n];
            m.generalData = {{5, 1.f}, {25, 0.3f}, {29, 1.f}, {30, 650.f}};
            m.values = {{propcode::Allowable, 20000.f},
                        {propcode::Yield, 38000.f},
                        {propcode::Modulus, 29.f}};
            m.notes = notes;
        };
        plate(kPlate, "");
        plate(kPlateG5, "G5");
        b.lib.materials[kFlange].values = {
            {propcode::Allowable, 17500.f}, {propcode::Yield, 30000.f}, {propcode::Modulus, 28.f}};
        b.lib.materials[kBolt].values = {
            {propcode::Allowable, 25000.f}, {propcode::Yield, 105000.f}, {propcode::Modulus, 27.f}};
        // The gasket has no allowable or yield, just three data words. FlangeYieldOverrides
        // expects them in the flange record in this order.
        b.lib.materials[kGasket].words[propcode::SecondData] = {3.f, 10000.f, 0.125f};
        job();
    }
    // A US job of a 2019 edition with the shell of kPlate at 500 F.
    void job(int units = 1) {
        // Comes before the cells are set, so that an input one case has written does not decide
        // the next.
        b.fresh(units);
        Engine& e = b.e;
        // 2019 is past the 2011 threshold that EditionAndDivisionDecide checks, so the records are
        // filled without any Division 2 input.
        e.master.M(cells::general::Edition) = 2019.f;
        // The two sides get different temperatures so that a result shows which one was used: 500
        // for the shell, 300 for the front cover flange.
        e.master.M(cells::side::ShellSideDesignTemp) = 500.f;
        e.master.M(cells::side::TubeSideDesignTemp) = 300.f;
        e.master.M(col::Material, slot::Shell) = kPlate;
    }
    Engine& e() { return b.e; }
    test::Bench b;
};

TEST_F(Div2Material, ShellRecord) {
    BKMATL(e());
    const Div2MatRecA& r = e().div2.recA(1);
    EXPECT_EQ(r(div2w::Allowable), 20000.f);
    EXPECT_EQ(r(div2w::Yield), 38000.f);
    EXPECT_EQ(r(div2w::Modulus), 29.0e6f);  // 29 (10^6 psi) x 10^6
    EXPECT_EQ(r(div2w::Poisson), 0.3f);
    EXPECT_EQ(r(div2w::AllowableTemperature), 500.f) << "the temperature of the allowable";
    EXPECT_EQ(r.material(), kPlate);
    EXPECT_EQ(r.typeCode(), 1);
    EXPECT_EQ(e().materials.bucklingYield(slot::Shell), 30000.f);  // 1.5 x 20000
    // The pass must leave no component marked as current once it is done.
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 0.f);
    // The shell's lookups are made at its design temperature.
    for (const auto& c : b.lib.calls) {
        if (c.material == kPlate && c.code == propcode::Allowable) {
            EXPECT_EQ(c.temperature, 500.f);
        }
    }
}

// In SI runs the two sources need different factors to reach the same modulus: 0.2 x 10^6 and 200
// x 10^3 both give 200000. A user value scaled by the databank's factor would show up as 2 x 10^8.
TEST_F(Div2Material, ModulusUnits) {
    struct Case {
        int units;
        float databank, given, expected;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {2, 0.2f, 0.f, 200000.f, "SI databank modulus", "0.2 (10^6 N/mm2) x 10^6"},
        {1, 29.f, 0.f, 29.0e6f, "US databank modulus", "29 (10^6 psi) x 10^6"},
        {2, 0.2f, 200.f, 200000.f, "SI user modulus", "200 (10^3 N/mm2) x 1000"},
        {1, 29.f, 29.f, 29.0e6f, "US user modulus", "29 (10^6 psi) x 10^6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("expected", c.expected)}));
        job(c.units);
        // The library keeps this change from one case to the next, so every row states its own
        // databank modulus, even where the user's value replaces it.
        b.lib.materials[kPlate].values[propcode::Modulus] = c.databank;
        // A given value of 0 stands for no user input, which leaves the databank modulus in force.
        e().input.cell(in::div2::kCylinders[0].modulus) = c.given;
        BKMATL(e());
        // The tolerance is relative, because 0.2 has no exact float form: it allows 0.2 on 200000
        // and 29 on 29.0e6.
        EXPECT_NEAR(e().div2.recA(1)(div2w::Modulus), c.expected, c.expected * 1e-6f);
    }
}

TEST_F(Div2Material, EditionAndDivisionDecide) {
    struct Case {
        float edition;
        long cell;
        bool filled;
        const char* why;
    };
    const Case cases[] = {
        {2010.f, 0, false, "edition 2010, no Division 2 form: nothing"},
        {2011.f, 0, true, "edition 2011"},
        {2010.f, in::DivisionFlag, true, "Division 2 flag"},
        {2010.f, in::SaddleDivision2, true, "cell 243"},
        {2010.f, in::DivisionForm1736, true, "cell 1736"},
        {2010.f, in::DesignLoadOption, true,
         "design-load option 2: the buckling check under the design loads reads the records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        job();
        e().master.M(cells::general::Edition) = c.edition;
        // Cell 0 marks a row that relies on the edition alone. The other rows keep edition 2010,
        // which fills nothing by itself, so the one cell set to 2 must be what turns the pass on.
        if (c.cell > 0) e().input.cell(c.cell) = 2.f;
        BKMATL(e());
        // Being above zero is enough here, as other tests check the values. The record and the
        // substitute yield must be filled or left empty together.
        EXPECT_EQ(e().div2.recA(1)(div2w::Allowable) > 0.f, c.filled);
        EXPECT_EQ(e().materials.bucklingYield(slot::Shell) > 0.f, c.filled);
    }
}

// The factor applies to the allowable in force, not to the databank's: with 18000 given for kPlate
// the result is 1.5 x 18000 = 27000, where the databank value would give 30000.
TEST_F(Div2Material, AllowableFactorByNoteG5) {
    struct Case {
        long material;
        float given, allowable, substitute;
        const char* why;
    };
    const Case cases[] = {
        {kPlateG5, 20000.f, 20000.f, 22000.f, "G5 with a user allowable: 1.1 x 20000"},
        {kPlate, 20000.f, 20000.f, 30000.f, "no G5: 1.5 x 20000"},
        {kPlate, 18000.f, 18000.f, 27000.f, "the user's value replaces the databank's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        job();
        e().master.M(col::Material, slot::Shell) = static_cast<float>(c.material);
        e().input.cell(in::div2::kCylinders[0].stress) = c.given;
        BKMATL(e());
        EXPECT_EQ(e().div2.recA(1)(div2w::Allowable), c.allowable);
        EXPECT_NEAR(e().materials.bucklingYield(slot::Shell), c.substitute, 0.01f);
    }
}

TEST_F(Div2Material, LowMaterialNumbers) {
    e().master.M(col::Material, slot::Shell) = 100.f;        // a default material: no record
    e().master.M(col::Material, slot::NozzleNeck(1)) = 1.f;  // processed
    BKMATL(e());
    EXPECT_EQ(e().div2.recA(1)(div2w::Allowable), 0.f);
    // SetUp gives material 1 no properties, so the proof that it was processed is the recorded
    // lookup for the nozzle neck, not a value in a record.
    EXPECT_TRUE(std::any_of(b.lib.calls.begin(), b.lib.calls.end(), [](const auto& c) {
        return c.material == 1.f && c.component == slot::NozzleNeck(1);
    }));
}

// Calls BKTLIM directly with a temperature, a limit and a material number. The limit 650.0001 is
// stored as a float just above 650, so that row sits right at the edge of the allowed range.
TEST_F(Div2Material, TemperatureLimits) {
    struct Case {
        float t, limit, material, cell1998;
        std::int64_t message;
        float value2;
        const char* why;
    };
    const Case cases[] = {
        {650.5f, 650.f, 5101.f, 0.f, 918, 650.f, "above the limit"},
        {650.f, 650.0001f, 5101.f, 0.f, 0, 0.f, "within the limit"},
        {650.f, 0.f, 1500.f, 0.f, 969, 1.f, "ASME material without a limit"},
        {650.f, 0.f, 1500.f, 3.f, 969, 2.f, "the same under a Division 2 class"},
        {650.f, 0.f, 9500.f, 0.f, 0, 0.f, "a private material has no limit to check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new run for each case keeps a message posted by an earlier row from being counted
        // again.
        b.fresh();
        e().run.rc(rc::CurrentComponent) = 1.f;
        e().input.cell(in::AsmeDivClass) = c.cell1998;
        BKTLIM(e(), c.t, c.limit, c.material);
        // Both messages are checked in every row, so posting the wrong one of the two fails as
        // well; a row with message 0 expects neither.
        EXPECT_EQ(test::posted(e(), 918, 1), c.message == 918);
        EXPECT_EQ(test::posted(e(), 969, 1), c.message == 969);
    }
}

// Input 2942 holds 5000 in both cases and only the design-load option changes, so the option alone
// decides whether 5000 becomes the flange's yield. The substitute yield is the same either way:
// 1.5 x 25000 = 37500 from the bolting, not 1.5 x 17500 = 26250 from the flange.
TEST_F(Div2Material, FlangeYieldOverrides) {
    struct Case {
        float designLoadOption;
        float flangeYield;
        const char* why;
    };
    const Case cases[] = {
        {2.f, 30000.f, "design loads: 2942 is a shear force, the yield is looked up"},
        {0.f, 5000.f, "otherwise 2942 gives the flange's yield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        job();
        e().master.M(col::Material, slot::FrontCoverFlange) = kFlange;
        e().master.M(col::Material, slot::FirstBodyBolting) = kBolt;
        e().master.M(col::Material, 31) = kGasket;
        e().input.cell(in::DesignLoadOption) = c.designLoadOption;
        e().input.cell(in::div2::kFlanges[0].yieldHot) = 5000.f;
        BKMATL(e());
        const Div2MatRecFlg& r = e().div2.recFlg(1);
        EXPECT_EQ(r(div2w::Yield), c.flangeYield);
        EXPECT_EQ(r(div2w::BoltYield), 105000.f);  // the bolting's own, never the flange's
        EXPECT_EQ(r(div2w::Allowable), 17500.f);
        // The flange record keeps 28 where the shell record holds its modulus in psi, so code that
        // reads both must scale this one itself.
        EXPECT_EQ(r(div2w::Modulus), 28.f);  // as looked up (10^6 psi)
        EXPECT_EQ(r(div2w::BoltingMaterial), static_cast<float>(kBolt));
        EXPECT_EQ(r(div2w::GasketValue1), 3.f);
        EXPECT_EQ(r(div2w::GasketValue2), 10000.f);
        EXPECT_EQ(r(div2w::GasketValue3), 0.125f);
        EXPECT_EQ(r(div2w::FlangeTemperature), 300.f);  // the tube side
        EXPECT_EQ(e().master.M(20, 31), 17500.f);
        // The bolting's allowable (x 1.5) replaces the flange's substitute yield; the
        // bolting's own entry holds its allowable.
        EXPECT_EQ(e().materials.bucklingYield(slot::FrontCoverFlange), 37500.f);
        EXPECT_EQ(e().materials.bucklingYield(slot::FirstBodyBolting), 25000.f);
    }
}

// The SI value for 70 F is (70 - 32) / 1.8 = 21.111. The tolerance of 0.001 is tight enough to
// reject a rounded 21.1.
TEST_F(Div2Material, ReferenceTemperatures) {
    struct Case {
        int units;
        float code, expected;
        const char* why;
    };
    const Case cases[] = {
        {2, 1.f, 21.111f, "SI, ASME: 70 F in deg C"},
        {2, 2.f, 20.f, "SI, design code 2"},
        {1, 1.f, 70.f, "US: 70 F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        job(c.units);
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        e().master.M(col::Material, slot::FrontCoverFlange) = kFlange;
        BKMATL(e());
        // The flange's allowable at ambient: the second allowable lookup of the flange.
        std::vector<float> temps;
        for (const auto& call : b.lib.calls)
            if (call.material == kFlange && call.code == propcode::Allowable)
                temps.push_back(call.temperature);
        // The count is asserted first because temps[1] is read next. It also fixes the order: one
        // lookup at the design temperature, then one at ambient.
        ASSERT_EQ(temps.size(), 2u);
        EXPECT_NEAR(temps[1], c.expected, 1e-3f);
    }
}

}  // namespace div2mat_test
}  // namespace
}  // namespace kalvo
