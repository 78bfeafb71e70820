// The saddle and wear-plate sizing of a horizontal unit: the friction and column tables, one
// design pass worked by hand, the splitting force, the anchor bolts, and the sound ends of
// bad input (no saddle loads, no yield strength, endless raises, zero divisors).
//
// Hand values of the one-pass unit (US, Q = 20000 lbf, B = 40 in, tw = 0.375 in, b' = 8 in,
// p = 0, tb = 0.5 in, one rib):
//   B - 2 tw = 39.25; rib length n (b' - tw) = 7.625; 39.25 + 7.625 = 46.875;
//   Q / 46.875 = 426.667; 3 tw + tb = 1.625; E - 1.625 = 6.375;
//   426.667 / (1.625 + 6.375 / 2) = 88.6580; 88.6580 x 6.375^2 / 6 = 600.519;
//   6 x 600.519 / 0.5^2 = 14412.5; Q / (B E) = 62.5; Q E / 8 = 20000;
//   B tb^2 / 6 = 1.66667; 20000 / 1.66667 = 12000.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/records.h"
#include "supports/steps.h"
#include "supports/tables.h"

namespace kalvo {
namespace {
namespace sadsiz_test {

constexpr MasterCell kQ1{22, 129}, kQ2{23, 129}, kBase{3, 121}, kHeight{2, 121}, kWeb{8, 121},
    kWidth{5, 121}, kRibs{7, 121}, kBolts{4, 121}, kBaseThk{4, 47}, kBaseThk2{4, 48},
    kSaddleMat{2, 47}, kBoltMat{21, 48}, kSplitAngle{17, 47}, kWindT{19, 129},
    kOperating{19, 124}, kShellOD{3, 1}, kEdge{6, 121}, kShellID{13, 1}, kShellThk{4, 1},
    kWearThk{11, 121}, kWearThkOther{15, 7}, kWearWidthOut{18, 47};
constexpr long kSaddleSteel = 303;
constexpr long kBoltSteel = 304;
constexpr long kNoYieldSteel = 305;
constexpr long kWeakSteel = 306;

// Word n of record r of the support record.
constexpr long word(long r, long n) { return 100 * (r - 1) + n; }

class SaddleSizing : public ::testing::Test {
protected:
    void SetUp() override { prepare(); }
    // The run settings and materials of every case (again after a new run).
    void prepare() {
        tree_.setPaths();
        lib_.values[{kSaddleSteel, propcode::Yield}] = 36000.f;
        lib_.values[{kBoltSteel, propcode::Allowable}] = 20000.f;
        lib_.values[{kWeakSteel, propcode::Yield}] = 1.f;
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
        e().run.rc(rc::UnitSystem) = 1.f;
        e().run.rc(rc::StandardClearance) = 0.125f;
        M(kSaddleMat) = static_cast<float>(kSaddleSteel);
        M(kBoltMat) = static_cast<float>(kBoltSteel);
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }

    // The one-pass unit; word 214 = 1 keeps every dimension as given.
    void onePass() {
        M(kQ1) = 20000.f;
        M(kBase) = 40.f;
        M(kWeb) = 0.375f;
        M(kWidth) = 8.f;
        M(kBaseThk) = 0.5f;
        M(kRibs) = 1.f;
        M(kHeight) = 30.f;
        M(kShellOD) = 24.f;
        e().run.rc(rc::StandardSaddles) = 1.f;
    }
    float run() {
        float width = -1.f;
        SADSIZ(e(), width);
        return width;
    }
    // Word n of the stored support record (numbered through the key).
    float stored(long n) {
        EXPECT_TRUE(readSupportRecord(e()));
        return e().store.in(n);
    }
    long logsNaming(const std::string& part) const {
        return std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    bool allFinite() {
        readSupportRecord(e());
        for (long n = word(2, 1); n <= word(3, 100); ++n)
            if (!std::isfinite(e().store.in(n))) return false;
        return true;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
};

TEST(SaddleTables, FrictionByIndex) {
    struct Case {
        long index;
        float mu;
    };
    for (const Case c : {Case{0, 0.10f}, Case{1, 0.45f}, Case{2, 0.40f}, Case{3, 0.15f},
                         Case{4, 0.10f}, Case{-3, 0.10f}, Case{9, 0.10f}})
        EXPECT_FLOAT_EQ(saddleFriction(c.index), c.mu) << c.index;
}

// The twelve values the rib check quotes, reproduced by AISC ASD Eq. E2-1 (Fy 36 ksi).
TEST(SaddleTables, ColumnTableHoldsTheQuotedValues) {
    struct Entry {
        long slenderness;
        float ksi;
    };
    for (const Entry c : {Entry{21, 20.54f}, Entry{22, 20.48f}, Entry{30, 19.94f},
                          Entry{40, 19.19f}, Entry{50, 18.35f}, Entry{60, 17.43f},
                          Entry{70, 16.43f}, Entry{80, 15.36f}, Entry{90, 14.20f},
                          Entry{100, 12.98f}, Entry{110, 11.67f}, Entry{120, 10.28f}})
        EXPECT_FLOAT_EQ(ColumnAllowTable[static_cast<std::size_t>(c.slenderness - 21)], c.ksi)
            << c.slenderness;
    EXPECT_TRUE(std::is_sorted(ColumnAllowTable.rbegin(), ColumnAllowTable.rend()));
}

TEST(SaddleTables, ColumnLookup) {
    struct Case {
        float slenderness;
        long units;
        float allowable;
    };
    for (const Case c : {Case{20.f, 1, 20540.f}, Case{21.5f, 1, 20480.f}, Case{60.f, 1, 17430.f},
                         Case{120.5f, 1, 10280.f}, Case{-4.f, 1, 20540.f},
                         Case{NAN, 1, 10280.f}, Case{20.f, 2, 141.6233f},
                         Case{20.f, 3, 14.44106f}})
        EXPECT_NEAR(columnAllowable(c.slenderness, c.units), c.allowable,
                    1e-4f * c.allowable)
            << c.slenderness << " " << c.units;
}

TEST_F(SaddleSizing, OnePassByHand) {
    onePass();
    EXPECT_FLOAT_EQ(run(), 8.f);
    struct Word {
        long n;
        float value;
    };
    for (const Word c : {Word{58, 39.25f}, Word{61, 7.625f}, Word{62, 46.875f},
                         Word{63, 426.667f}, Word{64, 1.625f}, Word{65, 6.375f},
                         Word{66, 88.6580f}, Word{67, 600.519f}, Word{68, 14412.5f},
                         Word{70, 62.5f}, Word{71, 20000.f}, Word{72, 1.66667f},
                         Word{73, 12000.f}, Word{49, 20000.f}, Word{50, 40.f}, Word{59, 8.f}})
        EXPECT_NEAR(stored(word(2, c.n)), c.value, 2e-5f * c.value) << "2." << c.n;
    // Standard saddles: nothing resized.
    EXPECT_FLOAT_EQ(M(kWidth), 8.f);
    EXPECT_FLOAT_EQ(M(kBaseThk), 0.5f);
    EXPECT_FLOAT_EQ(M(kWeb), 0.375f);
    // Both base plate stresses, 14412.5 and 12000, stay below 2/3 Fy = 24000.
    EXPECT_FALSE(e().supports.sadCheck.basePlateOver);
    EXPECT_FLOAT_EQ(e().supports.sadCheck.bendingAllowable, 24000.f);
    EXPECT_FLOAT_EQ(e().supports.sadCheck.tensionAllowable, 21600.f);
    EXPECT_TRUE(allFinite());
}

// K = (1 + cos b - 0.5 sin^2 b) / (pi - b + sin b cos b) at b = 120 deg:
// (1 - 0.5 - 0.375) / (pi - 2.0944 - 0.4330) = 0.20352; Fh = 0.20352 x 20000 = 4070.4.
TEST_F(SaddleSizing, SplittingForce) {
    onePass();
    M(kSplitAngle) = 120.f;
    run();
    EXPECT_NEAR(stored(word(2, 76)), 0.20352f, 2e-5f);
    EXPECT_NEAR(stored(word(2, 77)), 4070.4f, 0.5f);
    EXPECT_NEAR(stored(word(2, 100)), 2.0944f, 1e-4f);
}

// Friction index 0 takes 0.10, 2 takes 0.40: mu Q = 2000 or 8000.
TEST_F(SaddleSizing, FrictionForce) {
    onePass();
    for (const auto& [index, force] : {std::pair{0.f, 2000.f}, std::pair{2.f, 8000.f}}) {
        in(1492) = index;
        run();
        EXPECT_NEAR(stored(word(2, 46)), force, 0.01f) << index;
        EXPECT_NEAR(stored(word(2, 48)), force, 0.01f) << index;
    }
}

// FT = M(19,129) = 5000 with load option 3, hc = 30: e = 150000 / 20000 = 7.5 > B/6 = 6.667;
// tension = -(10000)(20 - 6.6667 - 7.5) / (20 - 6.6667 + 13.3125) = -2189.21; capacity =
// 20000 x root area; message 697 when the capacity is below 2189.21.
TEST_F(SaddleSizing, AnchorBoltsOverturning) {
    struct Case {
        float rootArea;
        bool over;
    };
    for (const Case c : {Case{0.1f, true}, Case{0.2f, false}}) {
        onePass();
        in(97) = 3.f;
        in(1532) = c.rootArea;
        M(kWindT) = 5000.f;
        M(kOperating) = 20000.f;
        M(kBolts) = 26.625f;
        run();
        EXPECT_FLOAT_EQ(stored(word(3, 2)), 2.f);
        EXPECT_NEAR(stored(word(3, 11)), 7.5f, 1e-5f);
        EXPECT_NEAR(stored(word(3, 13)), 6.66667f, 1e-4f);
        EXPECT_NEAR(stored(word(3, 50)), -2189.21f, 0.02f);
        EXPECT_NEAR(stored(word(3, 51)), 20000.f * c.rootArea, 0.01f);
        EXPECT_EQ(test::posted(e(), 697, 47), c.over) << c.rootArea;
        e().beginRun();
        prepare();
    }
}

// Eccentricity within B/6: no bolt tension is reported.
TEST_F(SaddleSizing, NoBoltTensionWithinTheMiddleThird) {
    onePass();
    in(97) = 3.f;
    M(kWindT) = 1000.f;  // e = 30000 / 20000 = 1.5 < 6.667
    M(kOperating) = 20000.f;
    run();
    EXPECT_FLOAT_EQ(stored(word(3, 50)), 0.f);
    EXPECT_FLOAT_EQ(stored(word(3, 51)), 0.f);
    EXPECT_FALSE(test::posted(e(), 697));
}

// The wear plate with a Zick record (A2/Rm = 0.3 in word 1.22): Rm = 11.5, Ro = 12,
// ts = 0.5; width 8 + 1.56 sqrt(11.5 x 0.5) = 11.7407, up to 11.75; thickness
// (11.75 - 8)^2 / (2.43 x 12) = 0.482253, up to 0.5. The Zick words 1.22 and 1.35 stay.
TEST_F(SaddleSizing, WearPlateKeepsTheZickWords) {
    onePass();
    M(kShellID) = 23.f;
    M(kShellThk) = 0.5f;
    e().store.out.fill(0.f);
    e().store.out(22) = 0.3f;
    e().store.out(35) = 17500.f;
    ASSERT_EQ(storeSupportRecord(e(), 1, 3), 0);
    M({16, 47}) = 0.5f;
    run();
    EXPECT_NEAR(stored(word(2, 93)), 11.740749f, 1e-4f);
    EXPECT_FLOAT_EQ(stored(word(2, 94)), 11.75f);
    EXPECT_FLOAT_EQ(stored(word(2, 4)), 11.75f);
    EXPECT_NEAR(stored(word(2, 74)), 0.482253f, 1e-5f);
    EXPECT_FLOAT_EQ(stored(word(2, 75)), 0.5f);
    EXPECT_FLOAT_EQ(M(kWearThk), 0.5f);
    EXPECT_FLOAT_EQ(M(kWearThkOther), 0.5f);
    EXPECT_FLOAT_EQ(M(kWearWidthOut), 11.75f);
    EXPECT_FLOAT_EQ(e().supports.saddleWearPlate, 0.5f);
    EXPECT_FLOAT_EQ(e().supports.saddleWebAngle, 0.5f);
    EXPECT_FLOAT_EQ(stored(word(1, 22)), 0.3f);
    EXPECT_FLOAT_EQ(stored(word(1, 35)), 17500.f);
    EXPECT_FALSE(test::posted(e(), 691));
}

// The same wear plate step with the thickness input 1346 given as zero (the input phase's
// mark -1): the required 0.482253 in is still worked out, but the user's "no wear plate"
// stands. Not given (0), the plate is raised to 0.5 in as above. Given as 0.375 in, that
// plate is the saddles' plate (the cell the Division 2 saddle check reads), thinner than
// the required one and not raised; the sizing's own cell of a sized plate stays empty.
TEST_F(SaddleSizing, WearPlateGivenAsZeroIsNotRaised) {
    struct WearCase {
        float input1346, inUse, sizedCell;
        const char* why;
    };
    for (const WearCase c : {WearCase{-1.f, 0.f, 0.f, "given as zero: none"},
                             WearCase{0.f, 0.5f, 0.5f, "not given: raised to the required"},
                             WearCase{0.375f, 0.375f, 0.f, "given: taken as it is"}}) {
        SCOPED_TRACE(c.why);
        onePass();
        M(kShellID) = 23.f;
        M(kShellThk) = 0.5f;
        in(1346) = c.input1346;
        e().store.out.fill(0.f);
        e().store.out(22) = 0.3f;
        ASSERT_EQ(storeSupportRecord(e(), 1, 3), 0);
        run();
        EXPECT_NEAR(stored(word(2, 74)), 0.482253f, 1e-5f);
        EXPECT_FLOAT_EQ(stored(word(2, 75)), c.inUse);
        EXPECT_FLOAT_EQ(M(kWearThk), c.inUse);
        EXPECT_FLOAT_EQ(M(kWearThkOther), c.sizedCell);
        e().beginRun();
        prepare();
    }
}

// Web bending width with two ribs: FL = mu Q = 0.2 x 20000 = 4000, h = 30 - 12 = 18,
// bw = sqrt(5.012 x 4000 / (0.375 x 1 x 24000) x (18 + 40 / 1.96)) = 9.24967, up to 9.25
// unless the bending flag of the pass before is set (then b' stays 8).
TEST_F(SaddleSizing, WebBendingWidth) {
    for (const bool before : {false, true}) {
        onePass();
        M(kRibs) = 2.f;
        in(1142) = 0.2f;
        e().supports.sadCheck.bendingOver = before;
        EXPECT_FLOAT_EQ(run(), 8.f);
        EXPECT_NEAR(stored(word(2, 91)), 9.24967f, 1e-4f);
        EXPECT_FLOAT_EQ(stored(word(2, 92)), before ? 8.f : 9.25f) << before;
        EXPECT_FLOAT_EQ(M(kWidth), 8.f);  // standard saddles keep it
        e().beginRun();
        EXPECT_FALSE(e().supports.sadCheck.bendingOver);
        prepare();
    }
}

// A given base plate length 8.5 below bw = 9.24967: message 725, the width cell kept.
TEST_F(SaddleSizing, GivenWidthBelowWebBendingWidth) {
    onePass();
    e().run.rc(rc::StandardSaddles) = 0.f;
    M(kRibs) = 2.f;
    in(1142) = 0.2f;
    in(1328) = 8.5f;
    EXPECT_FLOAT_EQ(run(), 8.5f);
    EXPECT_TRUE(test::posted(e(), 725, 47));
    EXPECT_FLOAT_EQ(M(kWidth), 8.f);
}

// No saddle loads: a status-log line names them, nothing is stored, the width is kept.
TEST_F(SaddleSizing, NoSaddleLoads) {
    onePass();
    M(kQ1) = 0.f;
    EXPECT_FLOAT_EQ(run(), 8.f);
    EXPECT_EQ(logsNaming("no saddle loads Q1 and Q2"), 1);
    EXPECT_FALSE(readSupportRecord(e()));
}

// A saddle material without a yield strength: no raise at all, one status-log line naming
// the material; the base plate and rib checks fail with their messages.
TEST_F(SaddleSizing, NoYieldStrength) {
    onePass();
    e().run.rc(rc::StandardSaddles) = 0.f;
    M(kSaddleMat) = static_cast<float>(kNoYieldSteel);
    run();
    EXPECT_EQ(logsNaming("saddle material 305 has no yield strength"), 1);
    EXPECT_FLOAT_EQ(M(kBaseThk), 0.5f);
    EXPECT_FLOAT_EQ(M(kWeb), 0.375f);
    EXPECT_TRUE(test::posted(e(), 694, 47));
    EXPECT_TRUE(test::posted(e(), 693, 47));
    EXPECT_TRUE(allFinite());
}

// A yield strength of 1 psi: no raise can make a check pass; the call stops after 200
// restarts with one status-log line and keeps the last dimensions.
TEST_F(SaddleSizing, RestartsAreBounded) {
    onePass();
    e().run.rc(rc::StandardSaddles) = 0.f;
    M(kSaddleMat) = static_cast<float>(kWeakSteel);
    run();
    EXPECT_EQ(logsNaming("restarted 200 times"), 1);
    EXPECT_GT(M(kBaseThk), 0.5f);
    EXPECT_FLOAT_EQ(M(kBaseThk2), M(kBaseThk));
    EXPECT_TRUE(test::posted(e(), 694, 47));
    EXPECT_TRUE(test::posted(e(), 693, 47));
    EXPECT_TRUE(allFinite());
}

// Zero divisors from the input: terms of 0 with status-log lines, nothing infinite.
TEST_F(SaddleSizing, ZeroDivisorsGiveNoInfinity) {
    onePass();
    M(kBase) = 0.f;
    M(kBaseThk) = 0.f;
    M(kWeb) = 0.f;
    M(kWidth) = 0.f;
    M(kShellOD) = 0.f;
    M(kEdge) = 0.f;
    run();
    EXPECT_TRUE(allFinite());
    EXPECT_GE(logsNaming("divisor 0, the term is taken as 0"), 3);
}

}  // namespace sadsiz_test
}  // namespace
}  // namespace kalvo
