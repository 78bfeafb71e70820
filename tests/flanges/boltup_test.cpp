// Assembly bolt stress of ASME PCC-1 Appendix O: bolt stress from the target gasket stress
// Sbsel = Sg,T Ag / Ab, bounded by the maximum and minimum bolt stress and the maximum
// flange stress; seating limit Sg,min-s Ag / (n Ar), operating limit (Sg,min-o Ag +
// pi/4 P ID^2) / (phi_g n Ar), maximum gasket limit Sg,max Ag / (n Ar), flange limit
// Sf,max x numerator / denominator; torque S K Ar d / 12 (ft lb) or / 1000 (N m). Expected
// values worked by hand from those formulas; each case shows its working.

#include <gtest/gtest.h>

#include "core/cells/flange.h"
#include "core/input_ids.h"
#include "core/records/boltup.h"
#include "flanges/boltup.h"
#include "sizing_run.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace boltup_test {

using test::caseTrace;
using test::show;

class BoltUp : public test::SizingRun {
  protected:
    // Component 17, gasket 1389 (list 3) 1/16 in thick, gasket area 30, total root area 15,
    // 12 bolts of root area 1.25 and diameter 1.25, Smax 73500, Smin 42000, flange limit
    // 100000, P 300, gasket inside diameter 20.
    static BoltUpArgs joint() {
        BoltUpArgs a;
        a.maxBoltStress = 73500.f;
        a.minBoltStress = 42000.f;
        a.totalRootArea = 15.f;
        a.gasketArea = 30.f;
        a.boltDiameter = 1.25f;
        a.rootArea = 1.25f;
        a.boltCount = 12.f;
        a.component = 17.f;
        a.gasketMaterial = 1389.f;
        a.maxFlangeStress = 100000.f;
        a.gasketThickness = 0.0625f;
        a.gasketID = 20.f;
        a.pressure = 300.f;
        return a;
    }
    float v(long array, long entry) { return e().flanges.boltUp.value(array)(entry); }
    float& in(long id) { return e().input.cell(id); }
};

// Target 25000; 25000 x 30/15 = 50000, within 42000..73500 and below 100000: selected.
// Seating 20000 x 30/(12 x 1.25) = 40000 (flag 1); operating (14000 x 30 + 0.785398 x 300
// x 400)/(0.7 x 12 x 1.25) = 514247.8/10.5 = 48975.98 (flag 1); maximum 43000 x 30/15 =
// 86000 (flag 1); no rotation values: flange flag 3. Torque 50000 x 0.2 x 1.25 x 1.25/12 =
// 1302.08 ft lb.
TEST_F(BoltUp, SelectionAndChecksOfAListedGasket) {
    BoltUpArgs a = joint();
    BOLTUP(e(), a);
    using namespace boltup;
    EXPECT_EQ(v(TargetGasketStress, 1), 25000.f);
    EXPECT_EQ(v(FromTarget, 1), 50000.f);
    EXPECT_EQ(v(AfterMaxBolt, 1), 50000.f);
    EXPECT_EQ(v(AfterMinBolt, 1), 50000.f);
    EXPECT_EQ(v(AfterMaxFlange, 1), 50000.f);
    EXPECT_EQ(v(SelectedStress, 1), 50000.f);
    EXPECT_FLOAT_EQ(v(SeatingLimit, 1), 40000.f);
    EXPECT_EQ(v(SeatingFlag, 1), kMet);
    EXPECT_NEAR(v(OperatingLimit, 1), 48975.98f, 0.01f);
    EXPECT_EQ(v(OperatingFlag, 1), kMet);
    EXPECT_FLOAT_EQ(v(MaxGasketLimit, 1), 86000.f);
    EXPECT_EQ(v(MaxGasketFlag, 1), kMet);
    EXPECT_EQ(v(FlangeFlag, 1), kNotChecked);
    EXPECT_NEAR(v(Torque, 1), 1302.08f, 0.01f);
    EXPECT_EQ(v(SeatingStress, 1), 20000.f);
    EXPECT_EQ(v(OperatingStress, 1), 14000.f);
    EXPECT_EQ(v(MaxGasketStress, 1), 43000.f);
    EXPECT_FLOAT_EQ(v(RelaxationFactor, 1), 0.7f);
    EXPECT_EQ(v(GasketID, 1), 20.f);
    EXPECT_EQ(v(DesignPressure, 1), 300.f);
    EXPECT_EQ(v(GasketArea, 1), 30.f);
    EXPECT_EQ(v(BoltDiameter, 1), 1.25f);
    EXPECT_EQ(e().flanges.boltUp.boltCount(1), 12);
    for (long j = 2; j <= kEntries; ++j) EXPECT_EQ(v(SelectedStress, j), 0.f);
    EXPECT_EQ(a.maxBoltStress, 73500.f);
}

// SI: 25000 psi x 0.006895 = 172.375 MPa, rounded up to 173; metric 25000 x 7.0307e-4 =
// 17.57675, up to 17.6 kgf/mm2. Torque divisor 1000: 173 x 30/15 = 346 -> 346 x 0.2 x
// 1.25 x 1.25/1000 = 0.108125.
TEST_F(BoltUp, TargetInSiAndMetricRuns) {
    struct Case {
        test::Units units;
        float target;
    };
    for (const Case& c : {Case{test::Units::Si, 173.f}, Case{test::Units::Metric, 17.6f}}) {
        start(c.units);
        SCOPED_TRACE(caseTrace("target gasket stress", "25000 psi converted, rounded up",
                               {show("expected", c.target)}));
        BoltUpArgs a = joint();
        a.maxBoltStress = 1000.f;
        a.minBoltStress = 0.f;
        a.maxFlangeStress = 1000.f;
        BOLTUP(e(), a);
        EXPECT_NEAR(v(boltup::TargetGasketStress, 1), c.target, 1e-4f);
        if (c.units == test::Units::Si) {
            EXPECT_NEAR(v(boltup::Torque, 1), 0.108125f, 1e-6f);
        }
    }
}

// The gasket table: lists 1 to 6, and the 1/8 in split of lists 4 and 5 (exactly 1/8 in
// takes the second row; 1/8 in = 3.175 mm in an SI run).
TEST_F(BoltUp, GasketStressTable) {
    struct Case {
        float material, thickness;
        GasketStresses expected;
        const char* why;
    };
    constexpr Case kCases[] = {
        {1382.f, 0.0625f, {25000.f, 20000.f, 14000.f, 40000.f}, "list 1"},
        {1400.f, 0.0625f, {25000.f, 20000.f, 14000.f, 55000.f}, "list 2"},
        {1388.f, 0.5f, {25000.f, 20000.f, 14000.f, 43000.f}, "list 3"},
        {1325.f, 0.0625f, {8000.f, 11000.f, 4000.f, 33000.f}, "list 4, thin"},
        {1325.f, 0.125f, {6000.f, 10000.f, 2200.f, 22200.f}, "list 4, exactly 1/8 in"},
        {1345.f, 0.1f, {10000.f, 11000.f, 4000.f, 33000.f}, "list 5, thin"},
        {1316.f, 0.125f, {8000.f, 10000.f, 2200.f, 22200.f}, "list 5, exactly 1/8 in"},
        {1313.f, 0.0625f, {25000.f, 10000.f, 2400.f, 35000.f}, "list 6"},
        {9999.f, 0.0625f, {0.f, 0.f, 0.f, 0.f}, "in no list"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, "the gasket stress table", {show("material", c.material)}));
        const GasketStresses g = GSKTGT(e(), c.material, c.thickness);
        EXPECT_EQ(g.target, c.expected.target);
        EXPECT_EQ(g.seating, c.expected.seating);
        EXPECT_EQ(g.operating, c.expected.operating);
        EXPECT_EQ(g.maximum, c.expected.maximum);
        EXPECT_EQ(e().flanges.lastGasketStresses.maximum, c.expected.maximum);
    }
    start(test::Units::Si);
    EXPECT_EQ(GSKTGT(e(), 1325.f, 3.17f).target, 8000.f);
    EXPECT_EQ(GSKTGT(e(), 1325.f, 3.175f).target, 6000.f);
}

// A gasket in no list: all four stresses 0, the selection starts from the minimum bolt
// stress (42000), and the three gasket checks are not made (flag 3).
TEST_F(BoltUp, GasketOutsideTheTable) {
    BoltUpArgs a = joint();
    a.gasketMaterial = 9999.f;
    BOLTUP(e(), a);
    using namespace boltup;
    EXPECT_EQ(v(SelectedStress, 1), 42000.f);
    EXPECT_EQ(v(SeatingFlag, 1), kNotChecked);
    EXPECT_EQ(v(OperatingFlag, 1), kNotChecked);
    EXPECT_EQ(v(MaxGasketFlag, 1), kNotChecked);
    EXPECT_EQ(v(FlangeFlag, 1), kNotChecked);
}

// List 4, thin: target 8000 x 30/15 = 16000, within Smin 10000 and Smax 73500: selected.
// Seating 11000 x 2 = 22000 > 16000 (flag 2); operating (4000 x 30 + 94247.79)/10.5 =
// 20404.55 > 16000 (flag 2); maximum 33000 x 2 = 66000 (flag 1).
TEST_F(BoltUp, ChecksNotMet) {
    BoltUpArgs a = joint();
    a.gasketMaterial = 1325.f;
    a.minBoltStress = 10000.f;
    BOLTUP(e(), a);
    using namespace boltup;
    EXPECT_EQ(v(SelectedStress, 1), 16000.f);
    EXPECT_EQ(v(SeatingFlag, 1), kNotMet);
    EXPECT_NEAR(v(OperatingLimit, 1), 20404.55f, 0.01f);
    EXPECT_EQ(v(OperatingFlag, 1), kNotMet);
    EXPECT_EQ(v(MaxGasketFlag, 1), kMet);
}

// User values of flange 17 (index 1): a selected stress 90000 bypasses the limits but is
// checked: above the maximum gasket limit 86000 (flag 2) and above the flange limit 100000
// x 1/2 = 50000 (flag 2); nut factor 0.15: torque 90000 x 0.15 x 1.5625/12 = 1757.8125.
// A user maximum bolt stress (id 4180) replaces argument 2.
TEST_F(BoltUp, UserValuesOfTheFlange) {
    in(in::BoltUpSelectedStress(1)) = 90000.f;
    in(in::BoltUpRotationNumerator(1)) = 1.f;
    in(in::BoltUpRotationDenominator(1)) = 2.f;
    in(in::BoltUpNutFactor(1)) = 0.15f;
    in(in::BoltUpMaxBoltStress(1)) = 80000.f;
    in(in::BoltUpSelectedStress(0)) = 1.f;  // flange 19's: not read for flange 17
    BoltUpArgs a = joint();
    BOLTUP(e(), a);
    using namespace boltup;
    EXPECT_EQ(a.maxBoltStress, 80000.f);
    EXPECT_EQ(v(MaxBoltStress, 1), 80000.f);
    EXPECT_EQ(v(AfterMaxFlange, 1), 50000.f);
    EXPECT_EQ(v(SelectedStress, 1), 90000.f);
    EXPECT_EQ(v(MaxGasketFlag, 1), kNotMet);
    EXPECT_EQ(v(SeatingFlag, 1), kMet);
    EXPECT_FLOAT_EQ(v(FlangeLimit, 1), 50000.f);
    EXPECT_EQ(v(FlangeFlag, 1), kNotMet);
    EXPECT_NEAR(v(Torque, 1), 1757.8125f, 1e-3f);
}

// Flange 22 of a unit with flange 23 (cell 223 above 0) fills entries 6 and 7; with id
// 2982 given and 2981 not, flange 22 reads the user values of index 4.
TEST_F(BoltUp, Flange22AlsoFillsFlange23) {
    e().master.M(cells::flange::BodyFlange23Material) = 1109.f;
    in(in::BoltUpSelectedStress(4)) = 55555.f;
    BoltUpArgs a = joint();
    a.component = 22.f;
    BOLTUP(e(), a);
    EXPECT_EQ(v(boltup::SelectedStress, 6), 55555.f);
    EXPECT_EQ(v(boltup::SelectedStress, 7), 55555.f);
    EXPECT_EQ(e().flanges.boltUp.boltCount(7), 12);

    start(test::Units::Us);
    in(in::BoltUpSelectedStress(3)) = 60000.f;
    in(in::BoltUpSelectedStress(4)) = 55555.f;
    a = joint();
    a.component = 22.f;
    BOLTUP(e(), a);
    EXPECT_EQ(v(boltup::SelectedStress, 6), 60000.f);
    EXPECT_EQ(v(boltup::SelectedStress, 7), 0.f) << "no flange 23";
}

// Without a root area (total or per bolt) or bolts nothing is selected and every flag is
// 3; a component outside 17..23 stores nothing.
TEST_F(BoltUp, NoRootAreaOrOtherComponent) {
    struct Case {
        float total, one, count;
        const char* why;
    };
    for (const Case& c : {Case{0.f, 1.25f, 12.f, "no total root area"},
                          Case{15.f, 0.f, 12.f, "no root area of one bolt"},
                          Case{15.f, 1.25f, 0.f, "no bolts"},
                          Case{15.f, 1.25f, 3e9f, "a bolt count no integer holds"}}) {
        SCOPED_TRACE(c.why);
        BoltUpArgs a = joint();
        a.totalRootArea = c.total;
        a.rootArea = c.one;
        a.boltCount = c.count;
        BOLTUP(e(), a);
        using namespace boltup;
        EXPECT_EQ(v(SelectedStress, 1), 0.f);
        EXPECT_EQ(v(Torque, 1), 0.f);
        for (long f : {SeatingFlag, OperatingFlag, MaxGasketFlag, FlangeFlag})
            EXPECT_EQ(v(f, 1), kNotChecked);
    }
    start(test::Units::Us);
    BoltUpArgs a = joint();
    a.component = 30.f;
    BOLTUP(e(), a);
    for (long j = 1; j <= boltup::kEntries; ++j) EXPECT_EQ(v(boltup::SelectedStress, j), 0.f);
}

}  // namespace boltup_test
}  // namespace
}  // namespace kalvo
