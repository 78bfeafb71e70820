// The vertical supports on legs or brackets and the lifting lugs. Hand values of the base
// unit (US, OD 48 in, W 20000 lbf, four supports, no added load, P = 5000 lbf -> size 1):
//   load line 24 + 6 = 30; projection 6; C 6; plate width 6 + 4 x 0.375 = 7.5, half 3.75;
//   edge 2; lever 6 - 2 = 4; bolt circle 2 x 4 + 48 = 56 (half 28); 4 - 1.125 = 2.875.
// Anchor bolts (allowable 20000 psi, net uplift 15000 lbf per support): hole 1.125 - 1/8
//   = 1.0 in, area 0.606 in2, capacity 12120 < 15000; 1 1/8 in: 0.790 x 20000 = 15800.
// Metric brackets: capacity(1) = 55.531 - 78.708 + 62.047 - 18.351 + 2.5795 - 0.12345
//   = 22.975 kN (form 1), 9.7906 kN (form 2); capacity(2) = 36.817 kN (form 1).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/liftge.h"
#include "supports/records.h"
#include "supports/versup.h"

namespace kalvo {
namespace {
namespace versup_test {

// Cells are addressed as {column, slot}. Slots 47 to 50 belong to the supports and slot 121 takes
// the dimensions the step works out. Several of these cells repeat a word of the stored record, so
// a change to one usually has to show in both.
constexpr MasterCell kShellOD{3, 1}, kShellMat{2, 1}, kWeight{6, 123}, kSupportMat{2, 47},
    kLoadLine{2, 121}, kPlateWidth{3, 121}, kHalfWidth{4, 121}, kEdge{6, 121}, kTwo{7, 121},
    kPlate{8, 121}, kHole{9, 121}, kHalfCircle{22, 47}, kGoverning{11, 122}, kWind{16, 129},
    kSeismic{17, 129}, kKind{17, 130}, kDesignCode{12, 123}, kUnits{4, 124};
// SetUp writes 401 and 402 to the material cells and gives them values in the fake library. No
// line here writes 1287 to a cell: the step picks that bolt material itself under the US ASME
// setup, so the number has to match the step's own choice.
constexpr long kShellSteel = 401, kSupportSteel = 402, kBoltAsme = 1287;
constexpr long kAddedLoad = 97, kSupportCount = 98, kBoltDiameter = 1533, kBoltArea = 1534;

// Word n of record r of the support record.
constexpr long word(long r, long n) { return 100 * (r - 1) + n; }

// Fixture that runs the step with lambdas in place of the routines it calls out to. The lambdas
// either count their calls, keep their arguments, or write the record words that the step reads
// afterwards, so the sizing rules can be checked without the real stress calculations.
class VerticalSupports : public ::testing::Test {
protected:
    // Two tests call this again after beginRun to start a fresh case, so it must assign every
    // input it relies on. It does not reset the counters or the uplift fields.
    void SetUp() override {
        tree_.setPaths();
        lib_.values[{kShellSteel, propcode::Allowable}] = 20000.f;
        lib_.values[{kSupportSteel, propcode::Allowable}] = 20000.f;
        lib_.values[{kSupportSteel, propcode::Yield}] = 30000.f;
        lib_.values[{kBoltAsme, propcode::Allowable}] = 20000.f;
        // The engine gets the address of the member, not a copy made here, so an entry erased
        // after SetUp is missing at the look-up too. BoltsWithoutAllowable depends on this.
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
        // Added to the bolt diameter to get the hole: a 1 1/8 in bolt gives 1.125 + 0.125 = 1.25
        // in.
        e().run.rc(rc::StandardClearance) = 0.125f;
        M(kShellOD) = 48.f;
        M(kShellMat) = static_cast<float>(kShellSteel);
        M(kSupportMat) = static_cast<float>(kSupportSteel);
        M(kWeight) = 20000.f;
        // Option 2 adds no wind or seismic load, so the load per support is plainly 20000 / 4 =
        // 5000 lbf.
        in(kAddedLoad) = 2.f;
        calls_.ring = [this](Engine&) { ++ring_; };
        calls_.skirt = [this](Engine&) { ++skirt_; };
        // Keeps the dimension C and the minimum width the step chose, the two values that show the
        // size taken from the table. The 14 written to word 11 is an arbitrary marker that
        // EnCheckTakesSixRecordWords finds again further on.
        calls_.bracketCheck = [this](Engine& e, float&, float c, float minimum, float, float) {
            checkC_ = c;
            minimum_ = minimum;
            e.store.out(word(1, 11)) = 14.f;
        };
        // Supplies the base plate results the bolt sizing needs: word 58 is the net uplift per
        // support, word 77 the total uplift, and word 113 the weight that holds it down. The
        // uplift fields are read when the step calls, so a test can change them after SetUp.
        calls_.basePlate = [this](Engine& e) {
            e.store.out(word(1, 58)) = uplift_;
            e.store.out(word(1, 77)) = totalUplift_;
            e.store.out(word(1, 83)) = 0.f;
            e.store.out(word(2, 13)) = 20000.f;
        };
        calls_.enCheck = [this](Engine&) { ++en_; };
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    // Must come after SetUp, which puts the US units and the 0.125 clearance back.
    void si() {
        test::setUnits(e(), 2);
        e().run.rc(rc::LengthStep) = 1.f;
        e().run.rc(rc::StandardClearance) = 3.f;
    }
    // Runs the step; the stored record is read back into CompRecIn.
    float run(float found = -1.f) {
        // The step takes the offset by reference and changes the local copy, which is then
        // returned. Starting at -1 makes an offset the step wrote differ from one it left alone.
        messages_ = test::messagesOf(tree_, [&] { V_VERSUP(e(), 4.f, found, calls_); });
        // The step writes its record through store.out, while stored() reads store.in. Without
        // this read the checks would see the words of an earlier run or none.
        readSupportRecord(e());
        return found;
    }
    float stored(long r, long n) { return e().store.in(word(r, n)); }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    VerticalSupportRoutines calls_;
    std::string messages_;
    // These add up over the runs of one test; RingAndSkirtLeaveTheOffset counts on that after two
    // runs.
    int ring_ = 0, skirt_ = 0, en_ = 0;
    float checkC_ = 0.f, minimum_ = 0.f, uplift_ = 15000.f, totalUplift_ = 0.f;
};

TEST_F(VerticalSupports, StandardSizeOneWorkedByHand) {
    EXPECT_FLOAT_EQ(run(), 4.f);
    struct Word {
        long n;
        float value;
    };
    // Word 1 is 20000 / 4. Word 55 is the full bolt circle of 56, whereas the master cell checked
    // below holds half of it, 28.
    for (const Word c : {Word{1, 5000.f}, Word{2, 20000.f}, Word{3, 4.f}, Word{5, 20000.f},
                         Word{7, 2.875f}, Word{8, 30.f}, Word{9, 7.5f}, Word{10, 3.75f},
                         Word{12, 2.f}, Word{13, 2.f}, Word{14, 0.375f}, Word{18, 6.f},
                         Word{34, 4.f}, Word{35, 48.f}, Word{54, 6.f}, Word{55, 56.f}})
        EXPECT_FLOAT_EQ(stored(1, c.n), c.value) << c.n;
    for (const auto& [cell, value] :
         {std::pair{kLoadLine, 30.f}, std::pair{kPlateWidth, 7.5f}, std::pair{kEdge, 2.f},
          std::pair{kTwo, 2.f}, std::pair{kPlate, 0.375f}, std::pair{kHalfWidth, 3.75f},
          std::pair{kHalfCircle, 28.f}})
        EXPECT_FLOAT_EQ(M(cell), value) << cell.column << "," << cell.slot;
    // 5000 lbf is below the first load limit of 23500, so the bracket check gets C and minimum
    // width of size 1, both 6 in.
    EXPECT_FLOAT_EQ(checkC_, 6.f);
    EXPECT_FLOAT_EQ(minimum_, 6.f);
    EXPECT_EQ(en_, 0);
}

// The default 1 in bolt holds 0.606 x 20000 = 12120 lbf, less than the uplift of 15000, so the
// next row is tried. At 0.790 x 20000 = 15800 the search stops, and the new diameter, area,
// capacity and hole must all be stored together.
TEST_F(VerticalSupports, ShortBoltsGrowAlongTheTable) {
    run();
    EXPECT_FLOAT_EQ(stored(2, 10), 1.125f);
    EXPECT_FLOAT_EQ(stored(2, 12), 0.790f);
    EXPECT_FLOAT_EQ(stored(2, 11), 15800.f);
    EXPECT_FLOAT_EQ(stored(2, 9), 1.25f);
    EXPECT_FLOAT_EQ(stored(1, 15), 1.25f);
    EXPECT_FLOAT_EQ(M(kHole), 1.25f);
    // The message carries the enlarged diameter, which tells the user that the bolt differs from
    // the one first chosen.
    EXPECT_NE(messages_.find("Message,Warning; 879;47;1.125000;"), std::string::npos)
        << messages_;
}

TEST_F(VerticalSupports, BoltAreaByDiameter) {
    // Without uplift no bolt is too small, so the row search cannot replace the area under test.
    uplift_ = 0.f;
    struct Case {
        float diameter, area, root;
    };
    // A diameter of 0 takes the 1 in row, and 0.75 is found in the table. 0.8 is no table size, so
    // the area is that of the full circle, pi / 4 x 0.64 = 0.502654. A given area of 0.45 wins
    // over that circle.
    for (const Case c : {Case{0.f, 0.f, 0.606f}, Case{0.75f, 0.f, 0.334f},
                         Case{0.8f, 0.f, 0.502654f}, Case{0.8f, 0.45f, 0.45f}}) {
        in(kBoltDiameter) = c.diameter;
        in(kBoltArea) = c.area;
        run();
        EXPECT_NEAR(stored(2, 12), c.root, 1e-6f) << c.diameter;
        // The tolerance is the area tolerance times the allowable: 20000 x 1e-6 = 0.02.
        EXPECT_NEAR(stored(2, 11), 20000.f * c.root, 0.02f) << c.diameter;
        EXPECT_FALSE(test::posted(e(), 879)) << c.diameter;
    }
}

// A bolt material without an allowable: every row is tried, row 13 stays, no enlargement
// message; the uplift message when the weight does not hold the uplift down.
TEST_F(VerticalSupports, BoltsWithoutAllowable) {
    lib_.values.erase(std::pair<long, std::int64_t>{kBoltAsme, propcode::Allowable});
    // More than the 20000 lbf of weight reported by the base plate lambda, which brings up message
    // 822.
    totalUplift_ = 30000.f;
    run();
    // With an allowable of 0 each row has a capacity of 0 and fails against 15000, so the search
    // runs to its end. The area is then that of the last row, while the diameter below stays at
    // the 1 in it started from.
    EXPECT_FLOAT_EQ(stored(2, 12), 2.77f);
    EXPECT_FLOAT_EQ(stored(2, 11), 0.f);
    EXPECT_FLOAT_EQ(stored(2, 10), 1.f);
    EXPECT_FALSE(test::posted(e(), 879));
    EXPECT_NE(messages_.find("Message,Warning; 822;47;20000.0"), std::string::npos)
        << messages_;
    EXPECT_TRUE(tree_.host.logged("anchor bolt material 1287"));
}

TEST_F(VerticalSupports, SizeByLoadPerSupport) {
    struct Case {
        bool si;
        float load, minimum, projection, tableC;
        bool suggestion;
    };
    // The limits belong to the next size: 23499 lbf still takes size 1 and 23500 does not. Above
    // the last size the largest one is kept and a suggestion is posted. In SI the load is
    // converted first: 23500 x 4.44822 = 104533.2 N lies between the two SI cases, and 6 in
    // becomes 152.4 mm.
    for (const Case c : {Case{false, 23499.f, 6.f, 6.f, 6.f, false},
                         Case{false, 23500.f, 12.f, 6.f, 6.f, false},
                         Case{false, 70000.f, 30.f, 8.f, 12.f, false},
                         Case{false, 120000.f, 30.f, 8.f, 12.f, true},
                         Case{true, 104533.f, 152.4f, 152.4f, 152.4f, false},
                         Case{true, 104534.f, 304.8f, 152.4f, 152.4f, false}}) {
        // A run keeps dimensions it has already written, so without a new run the second case
        // would be checked against the projection of the first.
        e().beginRun();
        SetUp();
        if (c.si) si();
        if (c.si) M(kShellOD) = 1200.f;
        // No support count is given, so the step assumes four; the factor 4 makes the load per
        // support exactly c.load.
        M(kWeight) = 4.f * c.load;
        run();
        EXPECT_FLOAT_EQ(stored(1, 1), c.load);
        EXPECT_FLOAT_EQ(minimum_, c.minimum) << c.load;
        EXPECT_FLOAT_EQ(stored(1, 18), c.projection) << c.load;
        EXPECT_FLOAT_EQ(stored(1, 54), c.tableC) << c.load;
        EXPECT_EQ(messages_.find("Message,Suggestion;  35;47;") != std::string::npos,
                  c.suggestion)
            << c.load << messages_;
    }
}

TEST_F(VerticalSupports, SupportsAndAddedLoad) {
    // Three different values, so the added load in the record shows which cell it came from.
    M(kGoverning) = 400.f;
    M(kWind) = 800.f;
    M(kSeismic) = 1200.f;
    struct Case {
        float option, fromWind, count;
        long typed;
        float supports, added;
    };
    // Option 1 adds the governing load, 3 the wind load, 4 the seismic load and 2 nothing. Option
    // 0 follows the wind setting: the governing load if it is on, nothing if it is off. The count
    // is cut to a whole number (3.9 gives 3); without one the typed support slots are counted, and
    // with none of those four are taken.
    for (const Case c : {Case{2.f, 1.f, 0.f, 0, 4.f, 0.f}, Case{1.f, 0.f, 3.f, 0, 3.f, 400.f},
                         Case{0.f, 1.f, 0.f, 2, 2.f, 400.f}, Case{3.f, 0.f, 0.f, 0, 4.f, 800.f},
                         Case{4.f, 0.f, 3.9f, 0, 3.f, 1200.f}, Case{0.f, 0.f, 0.f, 0, 4.f, 0.f}}) {
        in(kAddedLoad) = c.option;
        e().run.rc(rc::SupportLoadFromWind) = c.fromWind;
        in(kSupportCount) = c.count;
        // Types the first c.typed slots and clears the rest, so nothing carries over from the case
        // before. With typed 2, slots 47 and 48 are set and 49 and 50 are 0.
        for (long s = 47; s <= 50; ++s) M({1, s}) = s < 47 + c.typed ? 1.f : 0.f;
        run();
        EXPECT_FLOAT_EQ(stored(1, 3), c.supports) << c.option;
        EXPECT_FLOAT_EQ(stored(2, 6), c.added) << c.option;
        // For option 4 this is (20000 + 1200) / 3 = 7066.67.
        EXPECT_FLOAT_EQ(stored(1, 1), (20000.f + c.added) / c.supports) << c.option;
    }
}

// A second pass keeps the dimensions the first wrote; only the size is chosen again.
TEST_F(VerticalSupports, SecondPassKeepsWrittenDimensions) {
    run();
    M(kWeight) = 4.f * 23500.f;
    // A fresh run would give a load line of 60 / 2 + 6 = 36. The 30 expected below therefore shows
    // that the first pass's value was kept, while the minimum width follows the new load to 12.
    M(kShellOD) = 60.f;
    run();
    EXPECT_FLOAT_EQ(minimum_, 12.f);
    EXPECT_FLOAT_EQ(stored(1, 8), 30.f);
    EXPECT_FLOAT_EQ(stored(1, 9), 7.5f);
    EXPECT_FLOAT_EQ(M(kLoadLine), 30.f);
}

TEST_F(VerticalSupports, RingAndSkirtLeaveTheOffset) {
    // Kinds 3 and 4 are handed to the ring and skirt routines. The minimum width still at 0
    // afterwards shows that the bracket check was not reached.
    for (const float kind : {3.f, 4.f}) {
        M(kKind) = kind;
        EXPECT_FLOAT_EQ(run(-1.f), -1.f);
    }
    EXPECT_EQ(ring_, 1);
    EXPECT_EQ(skirt_, 1);
    EXPECT_FLOAT_EQ(minimum_, 0.f);
    EXPECT_TRUE(tree_.host.logged(" V_VERSUP -  Calculating vertical supports"));
}

TEST_F(VerticalSupports, EnCheckTakesSixRecordWords) {
    M(kDesignCode) = 4.f;
    run();
    EXPECT_EQ(en_, 1);
    const LegCheckResults& b = e().supports.legCheck;
    // The 14 is the marker the bracket check lambda left in word 11, so these words have to be
    // gathered after that routine has run.
    const float expected[] = {20000.f, 4.f, 14.f, 6.f, 0.375f, 6.f};
    for (long i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(b(12 + i), expected[i]) << 12 + i;
}

// The metric table takes the first size whose capacity (kN, the quintic of its form) is above
// the load per support in newtons: the load is in the job's force unit, N in SI, kgf in
// metric units (9.81 N each). Form 1: capacity(1) = 55.531 - 78.708 + 62.047 - 18.351 +
// 2.5795 - 0.12345 = 22.975 kN, capacity(2) = 55.531 - 157.416 + 248.188 - 146.808 + 41.272
// - 3.9504 = 36.817 kN; form 2: capacity(1) = 0.35131 + 22.534 - 19.423 + 7.2043 - 0.92092 +
// 0.04491 = 9.790 kN. Load line = OD/2 + offset = 600 + 95 (size 1, form 1), 600 + 195
// (size 1, form 2), 600 + 115 (size 2, form 1).
TEST_F(VerticalSupports, MetricBrackets) {
    struct Case {
        float units, form, perSupport, loadLine, width, dimension, plate;
        bool logged;
    };
    // The first two cases carry the same size 1 on different forms, 195 against 95 mm of offset.
    // The last has an unknown form 5: it is logged and worked as form 1, giving 600 + 115 = 715.
    for (const Case c : {Case{2.f, 2.f, 500.f, 795.f, 100.f, 125.f, 6.f, false},
                         Case{2.f, 1.f, 2000.f, 695.f, 100.f, 125.f, 6.f, false},
                         // 3000 N is below 22975 N: size 1 (not 9.81 x 3000 = 29430).
                         Case{2.f, 1.f, 3000.f, 695.f, 100.f, 125.f, 6.f, false},
                         // 30000 N is between 22975 N and 36817 N: size 2.
                         Case{2.f, 1.f, 30000.f, 715.f, 125.f, 160.f, 6.f, false},
                         // 3000 kgf = 9.81 x 3000 = 29430 N: size 2.
                         Case{3.f, 1.f, 3000.f, 715.f, 125.f, 160.f, 6.f, false},
                         Case{2.f, 5.f, 30000.f, 715.f, 125.f, 160.f, 6.f, true}}) {
        e().beginRun();
        SetUp();
        // Clears the lines of earlier cases, so the check of the bracket form line concerns this
        // case alone.
        tree_.host.logs.clear();
        si();
        // Has to follow si(), which sets system 2 along with the metric length step and clearance.
        // In the other order the kgf case would run in newtons and get size 1.
        test::setUnits(e(), static_cast<int>(c.units));
        e().run.rc(rc::DesignCodeCopy) = 3.f;
        e().run.rc(rc::MetricBracketForm) = c.form;
        M(kShellOD) = 1200.f;
        // A load line is already present, yet the metric table overwrites it. This differs from
        // the US sizes, where a written dimension is kept.
        M(kLoadLine) = 999.f;
        M(kWeight) = 4.f * c.perSupport;
        run();
        EXPECT_FLOAT_EQ(stored(1, 8), c.loadLine) << c.units << " " << c.perSupport;
        EXPECT_FLOAT_EQ(M(kLoadLine), c.loadLine) << c.units << " " << c.perSupport;
        EXPECT_FLOAT_EQ(stored(1, 9), c.width) << c.units << " " << c.perSupport;
        EXPECT_FLOAT_EQ(stored(1, 11), c.dimension) << c.units << " " << c.perSupport;
        EXPECT_FLOAT_EQ(stored(1, 14), c.plate) << c.units << " " << c.perSupport;
        EXPECT_FLOAT_EQ(M(kEdge), 40.f);
        EXPECT_FLOAT_EQ(M(kHole), 30.f);
        EXPECT_EQ(tree_.host.logged("metric bracket form"), c.logged) << c.form;
    }
}

TEST_F(VerticalSupports, NoNumberInputStoresFiniteValues) {
    M(kWeight) = NAN;
    M(kShellOD) = INFINITY;
    const float found = run();
    EXPECT_TRUE(std::isfinite(found));
    // Covers both records, words 1 to 200, since a NaN in one input can spread through any later
    // product.
    for (long n = word(1, 1); n <= word(2, 100); ++n)
        EXPECT_TRUE(std::isfinite(e().store.in(n))) << n;
    for (const MasterCell c : {kLoadLine, kPlateWidth, kHalfWidth, kHalfCircle})
        EXPECT_TRUE(std::isfinite(M(c))) << c.column << "," << c.slot;
    EXPECT_TRUE(tree_.host.logged("no finite number"));
}

// ---- Lifting lugs ----

constexpr long kLugSwitch = 1597, kLugMaterial = 1592;

// Fixture for the lug step. The design routine is replaced by a lambda that lists its arguments,
// so the tests check which component's data goes with which lug and where the results are put.
class LiftingLugs : public ::testing::Test {
protected:
    struct Call {
        float material, temperature, weight, diameter, thickness;
        long slot;
        float lugMaterial;
    };
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        // Shell, front cover and rear data each get different numbers, as do the two temperatures,
        // so an argument taken from the wrong slot fails a check.
        M({2, 1}) = 11.f;
        M({4, 1}) = 0.5f;
        M({3, 1}) = 48.f;
        M({5, 124}) = 300.f;
        M({5, 125}) = 400.f;
        M({2, 5}) = 15.f;
        M({4, 5}) = 1.5f;
        M({3, 5}) = 50.f;
        M({2, 3}) = 13.f;
        M({4, 3}) = 0.625f;
        M({3, 3}) = 46.f;
        // The weight to lift of lug s is 1000 x s, so 8000 can belong to lug 8 alone.
        for (long s = 8; s <= 10; ++s) M({7, s}) = 1000.f * static_cast<float>(s);
        calls_.lugDesign = [this](Engine&, float material, float temperature, float weight,
                                  float diameter, float thickness, std::int64_t slot,
                                  float& lugThickness, float& lugWidth, float& count,
                                  float lugMaterial) {
            calls.push_back({material, temperature, weight, diameter, thickness,
                             static_cast<long>(slot), lugMaterial});
            // The three results go back through references; the step copies them to columns 4, 3
            // and 5 of the lug's slot.
            lugThickness = 0.75f;
            lugWidth = 4.5f;
            count = 2.f;
        };
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    void run() { V_LIFTGE(e(), calls_); }

    test::RunTree tree_{test::RunTree::Install::Empty};
    LiftingLugRoutines calls_;
    std::vector<Call> calls;
};

TEST_F(LiftingLugs, FrontFlagDesignsTheFrontCoverLug) {
    in(1528) = 2.5f;
    in(1538) = 5.f;
    run();
    // Stops the test here if the count is wrong, because the next lines index both entries.
    ASSERT_EQ(calls.size(), 2u);
    const Call& f = calls[0];
    EXPECT_EQ(f.slot, 8);
    EXPECT_FLOAT_EQ(f.material, 15.f);
    EXPECT_FLOAT_EQ(f.thickness, 1.5f);
    EXPECT_FLOAT_EQ(f.diameter, 50.f);
    EXPECT_FLOAT_EQ(f.temperature, 400.f);
    EXPECT_FLOAT_EQ(f.weight, 8000.f);
    EXPECT_FLOAT_EQ(f.lugMaterial, 1103.f);
    const Call& s = calls[1];
    EXPECT_EQ(s.slot, 9);
    EXPECT_FLOAT_EQ(s.material, 11.f);
    EXPECT_FLOAT_EQ(s.diameter, 48.f);
    EXPECT_FLOAT_EQ(s.temperature, 300.f);
    EXPECT_FLOAT_EQ(M({4, 9}), 0.75f);
    EXPECT_FLOAT_EQ(M({3, 9}), 4.5f);
    EXPECT_FLOAT_EQ(M({5, 9}), 2.f);
    // Lug 10 has no flag in this test, so it takes no material either.
    EXPECT_FLOAT_EQ(M({2, 10}), 0.f);
    EXPECT_TRUE(tree_.host.logged(" V_LIFTGE - Calculating lifting lugs"));
}

TEST_F(LiftingLugs, RearFlagAndKettleShell) {
    in(1548) = 7.5f;
    // With 60 in this cell the shell lug is sized on the kettle diameter of 72 instead of the 48
    // in slot 1.
    M({1, 1}) = 60.f;
    M({3, 127}) = 72.f;
    // Slot 3 without a material makes the step take slot 6's, 17, while thickness and diameter
    // still come from slot 3.
    M({2, 3}) = 0.f;
    M({2, 6}) = 17.f;
    run();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].diameter, 72.f);
    EXPECT_EQ(calls[1].slot, 10);
    EXPECT_FLOAT_EQ(calls[1].material, 17.f);
    EXPECT_FLOAT_EQ(calls[1].thickness, 0.625f);
    EXPECT_FLOAT_EQ(calls[1].diameter, 46.f);
}

TEST(LugMaterial, GivenDefaultOrSwitchedOff) {
    struct Case {
        float given, held, designCode, lugSwitch, material;
    };
    // A given number counts from 101 up; 100 is treated as none and falls to the default. With no
    // number given, a material already held stays, and otherwise the design code decides. The
    // switch at -1 clears the cell even when both are present.
    for (const Case c : {Case{100.f, 0.f, 1.f, 0.f, 1103.f}, Case{101.f, 0.f, 1.f, 0.f, 101.f},
                         Case{0.f, 55.f, 1.f, 0.f, 55.f}, Case{0.f, 0.f, 2.f, 0.f, 2203.f},
                         Case{0.f, 0.f, 3.f, 0.f, 3021.f}, Case{0.f, 0.f, 4.f, 0.f, 24000.f},
                         Case{101.f, 55.f, 1.f, -1.f, 0.f}}) {
        test::RunTree tree{test::RunTree::Install::Empty};
        Engine& e = *tree.e;
        e.input.cell(kLugMaterial) = c.given;
        e.input.cell(kLugSwitch) = c.lugSwitch;
        e.run.rc(rc::DesignCodeCopy) = c.designCode;
        e.master.M({2, 9}) = c.held;
        LUGMAT(e, 9);
        EXPECT_FLOAT_EQ(e.master.M({2, 9}), c.material) << c.given << " " << c.designCode;
    }
}

TEST_F(LiftingLugs, SwitchedOffDesignsNone) {
    in(1528) = 1.f;
    in(kLugSwitch) = -1.f;
    // Materials from an earlier pass are put in first, to show that switching off clears them.
    M({2, 8}) = 1103.f;
    M({2, 9}) = 1103.f;
    run();
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(M({2, 8}), 0.f);
    EXPECT_FLOAT_EQ(M({2, 9}), 0.f);
}

// A lug with no weight to lift (the weights not yet worked out) is not designed and takes
// no material, so nothing is looked up or posted for it.
TEST_F(LiftingLugs, NoWeightToLiftDesignsNoLug) {
    in(1528) = 1.f;
    // SetUp gave this lug 9000; lug 8 keeps its weight and is still designed.
    M({7, 9}) = 0.f;
    run();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].slot, 8);
    EXPECT_FLOAT_EQ(M({2, 9}), 0.f);
    EXPECT_TRUE(tree_.host.logged(" V_LIFTGE - lifting lug 9: no weight to lift; not designed"));
}

// The design code's default lug material without data in the installation (an empty one
// here): the look-up's error names the lug and the number, and the log line says what the
// number is and which input names another.
TEST_F(LiftingLugs, ADefaultMaterialWithoutDataIsNamed) {
    LUGMAT(e(), 9);
    EXPECT_FLOAT_EQ(M({2, 9}), 1103.f);
    EXPECT_TRUE(tree_.host.logged(" LUGMAT - lifting lug 9: the default lug material 1103 of design "
                                  "code 1 has no data in the installation; input 1592 names the lug "
                                  "material"));
    // Exactly one message is posted, with the lug's slot as its component.
    EXPECT_EQ(e().messages.used, 1u);
    EXPECT_EQ(e().messages.component[0], 9);
    EXPECT_EQ(e().messages.number[0], 108);
}

}  // namespace versup_test
}  // namespace
}  // namespace kalvo
