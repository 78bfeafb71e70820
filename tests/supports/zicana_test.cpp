// The Zick analysis driver: the saddle distances A1 and A2 from the shell ends, the saddle
// positions from the front tubesheet face (A1 + k, L + k - A2), the clearance moves from
// bottom nozzles, the end data and records handed to the analysis, and the support record.
// Expected values are worked by hand: Amin = b/2 + 2 in (the wider wear plate when it is
// wider than b), A = 2 Amin, or twice the end nozzle diameter, or the given value, never
// below Amin; moves of word 100 / 2 until the gap is 3 x word 100.

#include "supports/zicana.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "engine.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/run_tree.h"
#include "supports/records.h"

namespace kalvo {
namespace {
namespace zicana_test {

constexpr MasterCell kShellType{1, 1}, kShellOD{3, 1}, kShellLength{6, 1}, kTshThk{4, 11},
    kFlangeThk{4, 21}, kFlangeAllowance{8, 21}, kOrientation{8, 123}, kKind{4, 125},
    kBaseWidth{3, 121}, kWidth{5, 121}, kAngle{15, 2}, kWidthCopy{15, 4}, kAngleCopy{15, 5},
    kWear{15, 6}, kPassed{15, 1}, kWearRequired{18, 47}, kWearGiven{21, 47}, kKettleOD{3, 127},
    kFacesLength{6, 12}, kRearTshThk{4, 12}, kRearType{1, 3}, kShellCoverType{1, 7},
    kShellCoverDepth{6, 7}, kShellCoverMaterial{2, 7}, kFrontCoverType{1, 5},
    kRearCoverType{1, 6}, kFrontDepth{7, 5}, kRearDepth{7, 6}, kDesignTemp{5, 124},
    kFollowSwitch{18, 1}, kSupportType{16, 130};
constexpr MasterCell Material(long s) { return {2, s}; }
constexpr MasterCell Position(long s) { return {6, s}; }
constexpr MasterCell Angle(long s) { return {7, s}; }
constexpr MasterCell Location(long s) { return {5, s}; }
constexpr MasterCell OD(long s) { return {3, s}; }
constexpr MasterCell Clearance(long s) { return {9, s}; }

// What the analysis was handed.
struct Call {
    float first[3]{};  // word 1 of the shell, end A and end B records
    float last[3]{};   // word 50 of each
    float pressure = 0.f, temperature = 0.f, length = 0.f, angle = 0.f, width = 0.f,
          wear = 0.f, a1 = 0.f, a2 = 0.f, kept = 0.f, yield = 0.f, allowable = 0.f,
          depthA = 0.f, depthB = 0.f, typeA = 0.f, typeB = 0.f;
    std::int64_t flags[2]{-1, -1};
    bool outCleared = false;
};

constexpr float kLookedUpYield = 35000.f;

class ZickDriver : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }

    // The US unit of the checks: L = 200 in, k = 1.5 in, b = 8 in, both saddles.
    void us() {
        M(kOrientation) = 1.f;
        M(kKind) = 1.f;
        M(kShellOD) = 24.f;
        M(kShellLength) = 200.f;
        M(kTshThk) = 1.5f;
        M(kWidth) = 8.f;
        M(Material(47)) = 1.f;
        M(Material(48)) = 1.f;
        e().run.rc(rc::LengthStep) = 0.0625f;
        e().run.rc(rc::PadMargin) = 2.f;
        e().run.rc(rc::LengthUnitsPerInch) = 1.f;
    }
    // Nozzle n (slot 60 + n) with its location code, angle and largest diameter (its flange).
    void nozzle(long n, float location, float angle, float flangeOD, float position = 0.f) {
        const long s = 60 + n;
        M(Material(s)) = 1.f;
        M(Location(s)) = location;
        M(Angle(s)) = angle;
        M(OD(s)) = flangeOD / 2.f;
        M(OD(s + 20)) = flangeOD;
        M(OD(s + 30)) = flangeOD * 0.8f;
        M(Position(s)) = position;
    }
    // The next job in the same engine: every block rebuilt, the run paths set again.
    void nextJob() {
        e().beginRun();
        tree_.setPaths();
        tree_.host.logs.clear();
    }
    void run() {
        e().store.out.fill(9.f);
        V_ZICANA(e(), routines_);
    }
    long logsNaming(const std::string& part) const {
        return std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void store(long key, float first) {
        e().store.out.fill(0.f);
        e().store.out(1) = first;
        e().store.out(50) = first + 0.5f;
        e().store.out(51) = -1.f;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, 1, key, status);
        ASSERT_EQ(status, compstore::Done);
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    std::vector<Call> calls_;
    ZickRoutines routines_{[this](Engine& e, ZickRecord shell, ZickRecord endA, ZickRecord endB,
                                  float p, float t, float l, float th, float b, float tw,
                                  float a1, float a2, float& q1, float& q2, float kept,
                                  float& yield, float s, float ha, float hb, float ta, float tb,
                                  std::span<const std::int64_t, 2> flags) {
        Call c;
        const ZickRecord records[3] = {shell, endA, endB};
        for (int k = 0; k < 3; ++k) {
            c.first[k] = records[k][0];
            c.last[k] = records[k][49];
        }
        c.pressure = p, c.temperature = t, c.length = l, c.angle = th, c.width = b, c.wear = tw;
        c.a1 = a1, c.a2 = a2, c.kept = kept, c.yield = yield, c.allowable = s;
        c.depthA = ha, c.depthB = hb, c.typeA = ta, c.typeB = tb;
        c.flags[0] = flags[0], c.flags[1] = flags[1];
        c.outCleared = e.store.out(1) == 0.f && e.store.out(500) == 0.f && e.store.out(501) == 9.f;
        calls_.push_back(c);
        if (yield <= 0.f) yield = kLookedUpYield;
        q1 = q2 = 1.f;
        e.store.out(suprec::zick::ShellLength) = l;
    }};
};

TEST_F(ZickDriver, NoNozzlesNoInputs) {
    us();
    M(kAngle) = 120.f;
    M(kBaseWidth) = 20.f;
    run();
    // Amin = 8/2 + 2 = 6; A1 = A2 = 2 Amin = 12; M(6,47) = 12 + 1.5; M(6,48) = 200 + 1.5 - 12.
    EXPECT_EQ(M(Position(47)), 13.5f);
    EXPECT_EQ(M(Position(48)), 189.5f);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].length, 200.f);
    EXPECT_EQ(calls_[0].a1, 12.f);
    EXPECT_EQ(calls_[0].a2, 12.f);
    EXPECT_TRUE(calls_[0].outCleared) << "500 words of the write buffer cleared";
    EXPECT_EQ(calls_[0].flags[0], 0);
    EXPECT_EQ(calls_[0].flags[1], 0);
    EXPECT_EQ(M(kWidthCopy), 20.f);
    EXPECT_EQ(M(kAngleCopy), 120.f);
    EXPECT_EQ(e().store.index.count(suprec::Key), suprec::HorizontalRecords);
    ASSERT_TRUE(readSupportRecord(e()));
    EXPECT_EQ(e().store.in(suprec::zick::ShellLength), 200.f) << "the analysis' record stored";
    EXPECT_EQ(logsNaming(" V_ZICANA - Entering the Zick analysis"), 1);
}

// Bottom nozzles at the ends, the given distances and positions. US unit of the checks:
// L + k = 201.5, Amin = 6.
struct EndCase {
    const char* why;
    float location, angle, flangeOD;
    std::vector<std::pair<long, float>> inputs;
    float a1, p1, a2, p2;
};
const EndCase kEnds[] = {
    {"no bottom nozzle", 3, 90, 10, {}, 12, 13.5f, 12, 189.5f},
    {"front nozzle: A1 = 2 x 10", 3, 180, 10, {}, 20, 21.5f, 12, 189.5f},
    {"given A1 wins over the nozzle", 3, 180, 10, {{152, 15}}, 15, 16.5f, 12, 189.5f},
    {"given position: A1 = 30 - 1.5", 3, 180, 10, {{1349, 30}}, 28.5f, 30, 12, 189.5f},
    {"position wins over A1", 3, 180, 10, {{1349, 30}, {152, 15}}, 28.5f, 30, 12, 189.5f},
    {"given A1 below Amin", 3, 180, 10, {{152, 4}}, 6, 7.5f, 12, 189.5f},
    {"rear nozzle: A2 = 2 x 10", 7, 180, 10, {}, 12, 13.5f, 20, 181.5f},
    {"rear head nozzle of a U-tube unit", 8, 180, 10, {{202, 7}}, 12, 13.5f, 20, 181.5f},
    {"rear head nozzle of another unit", 8, 180, 10, {{202, 5}}, 12, 13.5f, 12, 189.5f},
    {"given A2 wins over the nozzle", 7, 180, 10, {{153, 15}}, 12, 13.5f, 15, 186.5f},
    {"given rear position: A2 = 201.5 - 170", 7, 180, 10, {{1350, 170}}, 12, 13.5f, 31.5f, 170},
    {"given A2 below Amin", 7, 180, 10, {{153, 3}}, 12, 13.5f, 6, 195.5f},
};

TEST_F(ZickDriver, EndDistances) {
    for (const auto& c : kEnds) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("location", c.location)}));
        nextJob();
        calls_.clear();
        us();
        nozzle(1, c.location, c.angle, c.flangeOD);
        M(Material(61)) = 0.f;  // no clearance moves: the positions show the end rules alone
        for (const auto& [id, value] : c.inputs) in(id) = value;
        run();
        ASSERT_EQ(calls_.size(), 1u);
        EXPECT_EQ(calls_[0].a1, c.a1);
        EXPECT_EQ(M(Position(47)), c.p1);
        EXPECT_EQ(calls_[0].a2, c.a2);
        EXPECT_EQ(M(Position(48)), c.p2);
    }
}

TEST_F(ZickDriver, LaterNozzleAndShellFittingsReplaceEarlier) {
    us();
    nozzle(1, 3, 180, 10);
    nozzle(2, 3, 180, 7);  // the later one: A1 = 14
    nozzle(3, 7, 180, 10);
    M(Material(61)) = M(Material(62)) = M(Material(63)) = 0.f;
    run();
    EXPECT_EQ(calls_.back().a1, 14.f);
    EXPECT_EQ(calls_.back().a2, 20.f);
    // Fittings 115 (front end) and 116 (rear end) replace the nozzles: 2 x 9 and 2 x 8.
    M(Material(115)) = M(Material(116)) = 1.f;
    M(Location(115)) = 3.f;
    M(Location(116)) = 7.f;
    M(Clearance(115)) = 9.f;
    M(Clearance(116)) = 8.f;
    run();
    EXPECT_EQ(calls_.back().a1, 18.f);
    EXPECT_EQ(calls_.back().a2, 16.f);
    // A fitting at the other end counts for neither.
    M(Location(115)) = 7.f;
    M(Location(116)) = 3.f;
    run();
    EXPECT_EQ(calls_.back().a1, 14.f);
    EXPECT_EQ(calls_.back().a2, 20.f);
}

TEST_F(ZickDriver, WidthsAndOffset) {
    us();
    M(kBaseWidth) = 30.f;  // wider than the 24 in shell: cut to 24 - 1/16
    M(kWearRequired) = 12.f;  // Amin = 12/2 + 2 = 8: A1 = A2 = 16
    M(kFlangeThk) = 0.5f;
    M(kFlangeAllowance) = 0.25f;  // k = 1.5 + 0.5 + 0.25 = 2.25
    run();
    EXPECT_EQ(M(kBaseWidth), 23.9375f);
    EXPECT_EQ(M(kWidthCopy), 23.9375f);
    EXPECT_EQ(calls_.back().a1, 16.f);
    EXPECT_EQ(M(Position(47)), 18.25f);
    EXPECT_EQ(M(Position(48)), 186.25f);  // 200 + 2.25 - 16
    // The given wear plate width 10 (the required one below b): Amin = 7; a kettle shell
    // (type 61) of 40 in carries the 30 in base plate.
    M(kWearRequired) = 0.f;
    M(kWearGiven) = 10.f;
    M(kShellType) = 61.f;
    M(kKettleOD) = 40.f;
    M(kBaseWidth) = 30.f;
    run();
    EXPECT_EQ(M(kBaseWidth), 30.f);
    EXPECT_EQ(calls_.back().a1, 14.f);
    EXPECT_EQ(calls_.back().a2, 14.f);
}

TEST_F(ZickDriver, ShellLengthByKind) {
    us();
    M(kFacesLength) = 210.f;
    M(kShellCoverDepth) = 6.f;
    M(kRearTshThk) = 2.f;
    M(kKind) = 4.f;  // 210 - 1.5 - 6
    run();
    EXPECT_EQ(calls_.back().length, 202.5f);
    M(kKind) = 2.f;
    M(kShellType) = 60.f;  // 210 - 1.5 - 2
    run();
    EXPECT_EQ(calls_.back().length, 206.5f);
    EXPECT_EQ(M(Position(48)), 196.f);  // 206.5 + 1.5 - 12
}

TEST_F(ZickDriver, SupportsThreeAndFourFollow) {
    us();
    nozzle(1, 3, 180, 10);
    M(Material(61)) = 0.f;
    M(Position(49)) = 50.f;
    M(Position(50)) = 0.f;  // no position: stays 0
    M(kFollowSwitch) = 1.f;
    in(1350) = 170.f;
    run();
    EXPECT_EQ(M(Position(49)), 21.5f);
    EXPECT_EQ(M(Position(50)), 0.f);
    M(Position(50)) = 60.f;
    M(kFollowSwitch) = 0.f;
    M(kSupportType) = 4.f;
    run();
    EXPECT_EQ(M(Position(50)), 170.f);
    M(kSupportType) = 1.f;
    M(Position(49)) = 50.f;
    run();
    EXPECT_EQ(M(Position(49)), 50.f) << "no arrangement that asks for it";
}

TEST_F(ZickDriver, ClearanceFromShellNozzles) {
    // A shell nozzle at 18.5, 1 in beyond saddle 1's far edge (13.5 + 4): the saddle moves
    // forward in steps of 0.5 until 18.5 - (x + 4) >= 3, x = 11.5.
    us();
    M(Angle(47)) = 180.f;
    nozzle(1, 5, 180, 6, 18.5f);
    // A nozzle of the rear half ahead of saddle 2 (at 189.5): 185.5 - 183.5 = 2, two steps
    // back to 190.5.
    M(Angle(48)) = 90.f;
    nozzle(2, 6, 90, 6, 183.5f);
    run();
    EXPECT_EQ(M(Position(47)), 11.5f);
    EXPECT_EQ(M(Position(48)), 190.5f);
    EXPECT_EQ(calls_.back().a1, 12.f) << "only the positions move";
    EXPECT_EQ(calls_.back().a2, 12.f);
    EXPECT_EQ(logsNaming("shell end"), 0);
}

TEST_F(ZickDriver, ClearanceWidthIsTheEndNozzleDiameter) {
    // Front end nozzle 4 in (A1 = 8, at 9.5; not on the shell's supports list: no
    // material); a front-half shell nozzle at 18 counts 4 in wide: (18 - 2) - (9.5 + 4) =
    // 2.5, one step to 9.
    us();
    M(Angle(47)) = 180.f;
    nozzle(2, 3, 180, 4);
    M(Material(62)) = 0.f;
    nozzle(1, 4, 180, 6, 18.f);
    run();
    EXPECT_EQ(calls_.back().a1, 8.f);
    EXPECT_EQ(M(Position(47)), 9.f);
}

TEST_F(ZickDriver, ClearanceInSiUnits) {
    // mm: L 5080, k 38.1, b 203.2, margin 50: Amin 151.6, A1 303.2, at 341.3. A nozzle 30
    // mm beyond the far edge (341.3 + 101.6 + 30 = 472.9) needs 46.2 mm more: four steps of
    // 12.7 mm to 290.5 (gap 80.8 >= 76.2; three steps leave 68.1).
    us();
    M(kShellOD) = 609.6f;
    M(kShellLength) = 5080.f;
    M(kTshThk) = 38.1f;
    M(kWidth) = 203.2f;
    e().run.rc(rc::LengthStep) = 1.f;
    e().run.rc(rc::PadMargin) = 50.f;
    e().run.rc(rc::LengthUnitsPerInch) = 25.4f;
    M(Angle(47)) = 180.f;
    nozzle(1, 5, 180, 150, 472.9f);
    run();
    EXPECT_NEAR(M(Position(47)), 290.5f, 1e-3f);
    EXPECT_NEAR(calls_.back().a1, 303.2f, 1e-3f);
}

TEST_F(ZickDriver, MovesStopAtTheShellEnds) {
    // A nozzle at 8 behind saddle 1 (at 7.5) would need it at 8 - 4 - 3 = 1 or less, ahead
    // of the front end (k = 1.5); a nozzle at 195 ahead of saddle 2 (at 195.5) would need
    // it at 195 + 4 + 3 = 202 or more, beyond the rear end at 201.5.
    us();
    M(Angle(47)) = 180.f;
    M(Angle(48)) = 90.f;
    in(152) = 3.f;  // A1 = A2 = Amin: saddle 1 at 7.5, saddle 2 at 195.5
    in(153) = 3.f;
    nozzle(1, 5, 180, 6, 8.f);
    nozzle(2, 6, 90, 6, 195.f);
    run();
    EXPECT_EQ(M(Position(47)), 1.5f);
    EXPECT_EQ(M(Position(48)), 201.5f);
    EXPECT_EQ(logsNaming("support 47 stops at the shell end"), 1);
    EXPECT_EQ(logsNaming("support 48 stops at the shell end"), 1);
    ASSERT_EQ(calls_.size(), 1u);
}

TEST_F(ZickDriver, NoAnalysisNoRecord) {
    struct Case {
        const char* why;
        MasterCell cell;
        float value;
        const char* log;
    };
    const Case cases[] = {
        {"vertical unit", kOrientation, 2, nullptr},
        {"no material of saddle 1", Material(47), 0, nullptr},
        {"no material of saddle 2", Material(48), 0, nullptr},
        {"no shell length", kShellLength, 0, "no shell length"},
        {"negative shell length", kShellLength, -5, "no shell length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        nextJob();
        calls_.clear();
        us();
        M(c.cell) = c.value;
        run();
        EXPECT_TRUE(calls_.empty());
        EXPECT_EQ(e().store.index.count(suprec::Key), 0);
        EXPECT_FALSE(readSupportRecord(e()));
        if (c.log) {
            EXPECT_EQ(logsNaming(c.log), 1);
        }
    }
}

TEST_F(ZickDriver, RecordsAndValuesHandedToTheAnalysis) {
    us();
    store(1, 1.f);
    store(127, 127.f);
    store(5, 5.f);
    store(6, 6.f);
    store(7, 7.f);
    e().run.rc(rc::ShellSideDesignPressure) = 150.f;
    M(kDesignTemp) = 300.f;
    M(kAngle) = 120.f;
    M(kWear) = 0.375f;
    M(kPassed) = 4.f;
    run();
    const Call& c = calls_.back();
    EXPECT_EQ(c.first[0], 1.f);
    EXPECT_EQ(c.last[0], 1.5f) << "word 50 of the shell record";
    EXPECT_EQ(c.first[1], 5.f);
    EXPECT_EQ(c.first[2], 6.f) << "no shell cover: the rear cover";
    EXPECT_EQ(c.pressure, 150.f);
    EXPECT_EQ(c.temperature, 300.f);
    EXPECT_EQ(c.angle, 120.f);
    EXPECT_EQ(c.width, 8.f);
    EXPECT_EQ(c.wear, 0.375f);
    EXPECT_EQ(c.kept, 4.f);
    EXPECT_EQ(c.allowable, 0.f);
    M(kShellCoverMaterial) = 1.f;
    M(kKind) = 4.f;  // the kettle shell cylinder (L from the faces: give them)
    M(kFacesLength) = 210.f;
    run();
    EXPECT_EQ(calls_.back().first[0], 127.f);
    EXPECT_EQ(calls_.back().first[2], 7.f);
    M(kKind) = 1.f;
    M(kShellType) = 60.f;
    run();
    EXPECT_EQ(calls_.back().first[0], 127.f) << "fixed tubesheets with a kettle shell";
}

struct EndDataCase {
    const char* why;
    float kind, shellType, rearType, shellCoverType, shellCoverDepth;
    float frontCoverType, frontDepth, rearCoverType, rearDepth;
    float ha, ta, hb, tb;
};
const EndDataCase kEndData[] = {
    {"U-tube rear head", 2, 0, 71, 3, 5, 0, 0, 0, 0, 0, 98, 5, 2},
    {"rear type 77", 2, 0, 77, 0, 5, 0, 0, 0, 0, 0, 98, 5, 0},
    {"rear type up to 63: no end B type", 2, 0, 63, 3, 5, 0, 0, 0, 0, 0, 0, 5, 0},
    {"negative shell cover depth", 2, 0, 80, 3, -2, 0, 0, 0, 0, 0, 0, 0, 2},
    {"kettle shell 60", 2, 60, 50, 3, 5, 0, 0, 0, 0, 0, 99, 5, 0},
    {"kettle shell 60 with a U-tube rear", 2, 60, 71, 3, 5, 0, 0, 0, 0, 0, 99, 5, 2},
    {"kettle shell 60, pull-through rear", 2, 60, 62, 3, 5, 0, 0, 0, 0, 0, 0, 5, 0},
    {"kettle shell 60, fixed tubesheets", 1, 60, 50, 3, 5, 0, 0, 0, 0, 0, 0, 5, 0},
    {"no bundle: the covers", 5, 0, 80, 3, 5, 2, 4, 3, 6, 4, 1, 6, 2},
    {"no bundle, no cover types", 5, 0, 80, 3, 5, 0, 4, 0, 6, 4, 0, 6, 0},
    {"floating head: no depths", 3, 0, 80, 3, 5, 0, 0, 0, 0, 0, 0, 0, 2},
};

TEST_F(ZickDriver, EndData) {
    for (const auto& c : kEndData) {
        SCOPED_TRACE(c.why);
        nextJob();
        calls_.clear();
        us();
        M(kFacesLength) = 210.f;  // a shell length for the kettle shell rules
        M(kKind) = c.kind;
        M(kShellType) = c.shellType;
        M(kRearType) = c.rearType;
        M(kShellCoverType) = c.shellCoverType;
        M(kShellCoverDepth) = c.shellCoverDepth;
        M(kFrontCoverType) = c.frontCoverType;
        M(kFrontDepth) = c.frontDepth;
        M(kRearCoverType) = c.rearCoverType;
        M(kRearDepth) = c.rearDepth;
        run();
        ASSERT_EQ(calls_.size(), 1u);
        EXPECT_EQ(calls_[0].depthA, c.ha);
        EXPECT_EQ(calls_[0].typeA, c.ta);
        EXPECT_EQ(calls_[0].depthB, c.hb);
        EXPECT_EQ(calls_[0].typeB, c.tb);
    }
}

TEST_F(ZickDriver, KeptValuesLastOneRun) {
    us();
    M(kRearType) = 71.f;
    run();
    M(kRearType) = 80.f;  // no rule sets end A: it keeps 98
    run();
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].yield, 0.f) << "looked up by the analysis at the first call";
    EXPECT_EQ(calls_[1].yield, kLookedUpYield);
    EXPECT_EQ(calls_[1].typeA, 98.f);
    // The next job with the same input starts from nothing.
    nextJob();
    us();
    M(kRearType) = 80.f;
    run();
    ASSERT_EQ(calls_.size(), 3u);
    EXPECT_EQ(calls_[2].yield, 0.f);
    EXPECT_EQ(calls_[2].typeA, 0.f);
}

}  // namespace zicana_test
}  // namespace
}  // namespace kalvo
