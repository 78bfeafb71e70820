// The flange of one nozzle after its neck (V_NOZFLG), the bolted joint of the axial rear
// nozzle (FLGBLT) and the bellows in its place (NZBELS). Values worked by hand from the
// joint tables (rows quoted in each case) and the stated rules; the flange calculation is
// a stand-in that answers fixed result words.

#include "nozzles/nozflange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side_conditions.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangejoint.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "platform/propsource/propsource.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nozflange_test {

namespace nz = cells::nozzle;
using test::caseTrace;
using test::posted;
namespace rj = cells::rearjoint;
namespace cw = flangejoint::cw;
namespace hw = nozrec::part;

constexpr float kNeckMaterial = 1110.f;

// Material data: property 1 answers the group (word 4), type index (word 5) and companion
// material (word 7) of the bench; property 5 answers 20000 at any temperature.
struct Materials final : PropertySource {
    float group = 1.f, typeIndex = 1.f, companion = 0.f;
    bool gNote = false;  // the notes carry a G note (note class 0: S / 0.85)
    void prop(std::int64_t code, float, float&, float, float, std::span<float, 30> words,
              std::span<char, 80> text) override {
        std::fill(words.begin(), words.end(), 0.f);
        std::fill(text.begin(), text.end(), ' ');
        if (code == 1) {
            words[3] = group;
            words[4] = typeIndex;
            words[6] = companion;
        } else if (code == 5) {
            words[0] = 20000.f;
        } else if (code == 15 && gNote) {
            text[0] = 'G';
        }
    }
};

// The flange calculation stand-in: keeps what each call saw and answers result words that
// carry the flange (work word 70) and the pass mode (work word 18).
struct Seen {
    float mode, temperature, hubLength, hubSlope, allowable;
};
struct FakeFlangeCalc {
    static inline std::vector<Seen> calls;
    static void run(Engine& e) {
        auto& w = e.flanges.compWork;
        calls.push_back({w(cw::Mode), w(cw::TemperatureSide1), w(cw::HubLength1),
                         w(cw::HubSlope1), w(cw::WallAmbient1)});
        const float n = w(cw::Slot1) - 80.f, mode = w(cw::Mode);
        auto& out = e.store.out;
        out(6) = 15.f;      // flange OD
        out(7) = 13.f;      // bolt circle
        out(8) = 11.f;      // gasket OD
        out(9) = 12.f;      // bolt count
        out(10) = 0.75f;    // bolt diameter
        out(11) = 0.5f;     // gasket width
        out(13) = 300.f + mode;
        out(17) = 400.f + mode;
        out(30) = 2.f + 0.1f * n;   // hub length
        out(31) = 1.5f;             // flange thickness
        out(45) = 0.2f + 0.01f * n;  // hub slope
        out(67) = 20000.f + mode;
        out(71) = 25000.f + mode;
        out(186) = 1.1f;            // hub height
        out(150) = 7.f;             // a rating word, cleared after the rating passes
    }
};

struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    Materials materials;
    NeckRecord neck{};

    // Nozzle 1 (neck 61, flange 81) on the shell side, 300 F; neck 8.625 x 0.5, corrosion
    // 1/8 (corroded bore 7.875); standard hub 1.25 (x factor 1) and slope 0.25.
    Bench() {
        FakeFlangeCalc::calls.clear();
        e.platform.setPropertySource(&materials);
        e.beginRun();
        tree.setPaths();
        auto& rc = e.run.rc;
        rc(rc::LengthUnitsPerInch) = 1.f;
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::UnitSystem) = 1.f;
        rc(rc::UnitSystemCopy) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::StdLengthFactor) = 1.f;
        rc(rc::DefaultHubLength) = 1.25f;
        rc(rc::DefaultHubSlope) = 0.25f;
        rc(rc::ShellSideDesignPressure) = 150.f;
        rc(rc::TubeSideDesignPressure) = 250.f;
        e.master.M(cells::side::DesignTemp, slot::ShellSide) = 300.f;
        e.master.M(cells::side::DesignTemp, slot::TubeSide) = 200.f;
        e.master.M(col::Material, 61) = kNeckMaterial;
        neck(hw::CorrodedID) = 7.875f;
        neck(hw::Thickness) = 0.5f;
        neck(hw::OD) = 8.625f;
        neck(hw::Corrosion) = 0.125f;
        neck(hw::Material) = kNeckMaterial;
        e.nozzles.calls.V_SPCFL = FakeFlangeCalc::run;
    }
    float& M(long c, long s) { return e.master.M(c, s); }
    float& M(MasterCell c) { return e.master.M(c); }
    float& word(long w) { return e.store.out(w); }
};

// ---- V_NOZFLG: types that are not designed ----
struct WeldCase {
    float type, hubHeight;
    bool stub;
    const char* why;
    const char* source;
};
constexpr WeldCase kWeld[] = {
    {51.f, 0.375f, false, "slip-on: hub height tn - c", "0.5 - 0.125"},
    {50.f, 0.375f, false, "type 50 as the slip-ons", "0.5 - 0.125"},
    {54.f, 0.5304102f, false, "weld-neck: (tn - c) / 0.707", "0.375 / 0.707 = 0.530410"},
    {55.f, 9.f, false, "type 55: nothing", "the preset 9 stays"},
    {45.f, 9.f, false, "types 43 to 49: nothing", "the preset 9 stays"},
    {53.f, 9.f, true, "lap joint 53: no calculation, a stub end", "the preset 9 stays"},
};

TEST(NozzleFlange, StandardTypesAreNotDesigned) {
    for (const auto& c : kWeld) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        Bench b;
        b.M(col::TypeCode, 81) = c.type;
        b.M(nz::FlangeHubHeight, 81) = 9.f;
        b.M(col::OD, 171) = 10.5f;
        V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
        EXPECT_NEAR(b.M(nz::FlangeHubHeight, 81), c.hubHeight, 1e-6f);
        EXPECT_TRUE(FakeFlangeCalc::calls.empty());
        EXPECT_EQ(b.e.store.index.count(81), 0);
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 81.f);
        EXPECT_EQ(b.M(col::OD, 141), c.stub ? 10.5f : 0.f);
    }
}

// ---- V_NOZFLG: the stub end of a lap joint ----
struct StubCase {
    float given, group, typeIndex, companion, material;
    const char* why;
};
constexpr StubCase kStub[] = {
    {0.f, 1.f, 1.f, 0.f, 1109.f, "carbon steel neck (type index 1): 1109"},
    {0.f, 1.f, 2.f, 0.f, 1124.f, "type index above 1: 1124"},
    {0.f, 51.f, 2.f, 0.f, kNeckMaterial, "class 51: the neck's own material"},
    {0.f, 101.f, 1.f, 0.f, kNeckMaterial, "class 101: the neck's own material"},
    {0.f, 1.f, 2.f, 1130.f, 1130.f, "a companion material is the stub end's"},
    {1200.f, 1.f, 2.f, 0.f, 1200.f, "a given material stays"},
};

TEST(NozzleFlange, LapJointStubEnd) {
    for (const auto& c : kStub) {
        SCOPED_TRACE(caseTrace(c.why, "the stub end material rule"));
        Bench b;
        b.materials.group = c.group;
        b.materials.typeIndex = c.typeIndex;
        b.materials.companion = c.companion;
        b.M(col::TypeCode, 81) = 53.f;
        b.M(col::OD, 171) = 10.5f;
        b.M(col::Material, 141) = c.given;
        V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
        EXPECT_EQ(b.M(col::Material, 141), c.material);
        EXPECT_EQ(b.M(col::Thickness, 141), 0.5f);     // tn
        EXPECT_EQ(b.M(col::OD, 141), 10.5f);           // the gasket OD
        EXPECT_EQ(b.M(nz::StubID, 141), 7.625f);       // 7.875 - 2 x 0.125
    }
}

TEST(NozzleFlange, StubEndFallsBackOnTheFlange) {
    Bench b;
    b.M(col::TypeCode, 81) = 53.f;
    b.M(col::Thickness, 81) = 1.25f;
    b.M(nz::FlangeBore, 81) = 8.75f;
    b.neck(hw::Thickness) = 0.f;
    b.neck(hw::CorrodedID) = 0.f;
    V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
    EXPECT_EQ(b.M(col::Thickness, 141), 1.25f);
    EXPECT_EQ(b.M(nz::StubID, 141), 8.75f);  // 0 - 0.25 is not above 0
}

// ---- V_NOZFLG: a designed flange ----
TEST(NozzleFlange, DesignedFlangeThreePasses) {
    Bench b;
    b.M(col::TypeCode, 81) = 41.f;
    b.M(cells::general::TubeSideRefTemperature) = 100.f;  // never for a shell-side nozzle
    b.e.run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
    b.tree.host.logs.clear();
    V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);

    const auto& calls = FakeFlangeCalc::calls;
    ASSERT_EQ(calls.size(), 3u);
    const float modes[3] = {0.f, 2.f, 1.f}, temps[3] = {300.f, 300.f, 70.f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].mode, modes[i]) << i;
        EXPECT_EQ(calls[i].temperature, temps[i]) << i;
        EXPECT_EQ(calls[i].allowable, 20000.f) << i;
    }
    // First pass: no outside diameter yet, the standard hub; the second pass reloads the
    // geometry with the hub kept from the first (2 + 0.1, 0.2 + 0.01 for nozzle 1).
    EXPECT_EQ(calls[0].hubLength, 1.25f);
    EXPECT_EQ(calls[0].hubSlope, 0.25f);
    EXPECT_NEAR(calls[1].hubLength, 2.1f, 1e-6f);
    EXPECT_NEAR(calls[1].hubSlope, 0.21f, 1e-6f);

    EXPECT_EQ(b.e.store.index.count(81), 5);
    const auto& m = b.e.mawp;
    const float flange[6] = {300.f, 302.f, 20002.f, 70.f, 301.f, 20001.f};
    const float bolting[6] = {300.f, 402.f, 25002.f, 70.f, 401.f, 25001.f};
    for (int a = 1; a <= 6; ++a) {
        EXPECT_EQ(m.at(a, 81), flange[a - 1]) << a;
        EXPECT_EQ(m.at(a, 131), bolting[a - 1]) << a;
    }
    EXPECT_EQ(b.word(150), 0.f);  // rating words cleared

    EXPECT_EQ(b.M(col::OD, 81), 15.f);
    EXPECT_EQ(b.M(col::Thickness, 81), 1.5f);
    EXPECT_EQ(b.M(nz::FlangeBore, 81), 7.625f);  // type 41: 7.875 - 2 x 0.125
    EXPECT_NEAR(b.M(nz::FlangeHubLength, 81), 2.1f, 1e-6f);
    EXPECT_NEAR(b.M(nz::FlangeHubSlope, 81), 0.21f, 1e-6f);
    EXPECT_NEAR(b.M(nz::FlangeHubHeight, 81), 1.1f, 1e-6f);
    EXPECT_EQ(b.M(col::OD, 131), 0.75f);
    EXPECT_EQ(b.M(nz::NozzleBoltCount, 131), 12.f);
    EXPECT_EQ(b.M(nz::NozzleBoltCircle, 131), 13.f);
    EXPECT_EQ(b.M(col::OD, 171), 11.f);
    EXPECT_EQ(b.M(nz::NozzleGasketWidth, 171), 0.5f);
    EXPECT_EQ(b.e.flanges.compWork(cw::PressureSide1), 150.f);

    ASSERT_GE(b.tree.host.logs.size(), 2u);
    EXPECT_NE(b.tree.host.logs.front().find(" +++ Enter V_NOZFLG +++"), std::string::npos);
    EXPECT_NE(b.tree.host.logs.back().find(" --- Exit V_NOZFLG ---"), std::string::npos);
}

// Word 16: the neck allowable at the reference temperature, over 0.85 under a G note.
TEST(NozzleFlange, NeckAllowableWithAGNote) {
    for (const auto& [gNote, allowable] : {std::pair{false, 20000.f}, std::pair{true, 23529.412f}}) {
        SCOPED_TRACE(gNote ? "G note: 20000 / 0.85 = 23529.41" : "no note: 20000");
        Bench b;
        b.materials.gNote = gNote;
        b.M(col::TypeCode, 81) = 23.f;
        V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
        ASSERT_FALSE(FakeFlangeCalc::calls.empty());
        EXPECT_NEAR(FakeFlangeCalc::calls[0].allowable, allowable, 0.01f);
    }
}

// Bore of a designed flange: the neck OD + 1/8 in, or for type 14 and types 40 and above
// the corroded neck bore less twice the corrosion allowance.
TEST(NozzleFlange, DesignedFlangeBore) {
    struct Case {
        float type, bore;
        const char* why;
    };
    for (const Case& c : {Case{23.f, 8.75f, "8.625 + 0.125"}, Case{14.f, 7.625f, "7.875 - 0.25"},
                          Case{40.f, 7.625f, "7.875 - 0.25"}}) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.M(col::TypeCode, 81) = c.type;
        V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
        EXPECT_EQ(b.M(nz::FlangeBore, 81), c.bore);
    }
}

// The test pass: the side's own test temperature, else the reference temperature.
TEST(NozzleFlange, TestPassTemperature) {
    struct Case {
        long side;
        float shellTest, tubeTest, units, codeCopy, expected;
        const char* why;
    };
    const Case cases[] = {
        {slot::TubeSide, 0.f, 100.f, 1.f, 1.f, 100.f, "tube side: its own test temperature"},
        {slot::ShellSide, 90.f, 100.f, 1.f, 1.f, 90.f, "shell side: its own"},
        {slot::TubeSide, 90.f, 0.f, 1.f, 1.f, 70.f, "none given: 70 F"},
        {slot::TubeSide, 0.f, 0.f, 2.f, 1.f, 21.111111f, "SI: (70 - 32) / 1.8"},
        {slot::TubeSide, 0.f, 0.f, 2.f, 2.f, 20.f, "design code copy 2: 20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.e.run.rc(rc::UnitSystem) = c.units;
        b.e.run.rc(rc::DesignCodeCopy) = c.codeCopy;
        b.M(col::TypeCode, 81) = 23.f;
        b.M(cells::general::ShellSideRefTemperature) = c.shellTest;
        b.M(cells::general::TubeSideRefTemperature) = c.tubeTest;
        V_NOZFLG(b.e, 81, c.side, b.neck);
        ASSERT_EQ(FakeFlangeCalc::calls.size(), 3u);
        EXPECT_NEAR(FakeFlangeCalc::calls[2].temperature, c.expected, 1e-4f);
        EXPECT_NEAR(b.e.mawp.at(4, 81), c.expected, 1e-4f);
    }
}

// The hub kept per flange: nozzle 1 designed, nozzle 2 designed, nozzle 1 again: its first
// geometry reload takes nozzle 1's own hub (2.1, 0.21), not nozzle 2's (2.2, 0.22).
TEST(NozzleFlange, KeptHubIsTheFlangesOwn) {
    Bench b;
    b.e.master.M(col::Material, 62) = kNeckMaterial;
    b.M(col::TypeCode, 81) = 41.f;
    b.M(col::TypeCode, 82) = 41.f;
    V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
    V_NOZFLG(b.e, 82, slot::ShellSide, b.neck);
    FakeFlangeCalc::calls.clear();
    V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
    ASSERT_EQ(FakeFlangeCalc::calls.size(), 3u);
    EXPECT_NEAR(FakeFlangeCalc::calls[0].hubLength, 2.1f, 1e-6f);
    EXPECT_NEAR(FakeFlangeCalc::calls[0].hubSlope, 0.21f, 1e-6f);
}

// A flange with a given outside diameter and nothing kept of its own takes the standard hub.
TEST(NozzleFlange, GivenGeometryWithoutKeptHubTakesTheStandardHub) {
    Bench b;
    b.M(col::TypeCode, 82) = 41.f;
    b.e.master.M(col::Material, 62) = kNeckMaterial;
    V_NOZFLG(b.e, 82, slot::ShellSide, b.neck);  // keeps 2.2, 0.22 for flange 82
    FakeFlangeCalc::calls.clear();
    b.M(col::TypeCode, 81) = 41.f;
    b.M(col::OD, 81) = 16.f;
    V_NOZFLG(b.e, 81, slot::ShellSide, b.neck);
    ASSERT_FALSE(FakeFlangeCalc::calls.empty());
    EXPECT_EQ(FakeFlangeCalc::calls[0].hubLength, 1.25f);
    EXPECT_EQ(FakeFlangeCalc::calls[0].hubSlope, 0.25f);
}

// ---- FLGBLT ----
struct JointBench : Bench {
    void si() {
        auto& rc = e.run.rc;
        rc(rc::LengthUnitsPerInch) = 25.4f;
        rc(rc::UnitSystem) = 2.f;
        rc(rc::UnitSystemCopy) = 2.f;
        rc(rc::LengthStep) = 1.f;
    }
};

// D = 10 in, P = 100 psi, d = 10 in: band 2 (8.5 to 13.5), class 2 (D <= 20, P <= 200).
TEST(RearNozzleJoint, TableRowsAndCellsUs) {
    JointBench b;
    b.M(col::Thickness, slot::RearHeadCylinder) = 0.5f;
    b.M(cells::flange::Value6, slot::RearHeadFlange) = 20.f;
    FLGBLT(b.e, 10.f, 100.f, 10.f);
    const float words[21] = {0.375f, 0.4375f, 1.25f, 1.625f, 1.f,  0.75f, 6.f,
                             0.625f, 3.25f,   5.f,   6.f,    1.f,  1.75f, 0.5f,
                             0.75f,  1.f,     2.25f, 0.625f, 0.375f, 8.f, 4.7124f};  // 3.1416 x 12 / 8
    for (long i = 1; i <= 21; ++i) EXPECT_NEAR(b.word(i), words[i - 1], 1e-5f) << "word " << i;
    struct Cell {
        MasterCell cell;
        float value;
        const char* why;
    };
    const Cell cells[] = {
        {rj::FlangeType, 27.f, "type 27"},
        {rj::FlangeOD, 13.5f, "10 + 2 x 1.75"},
        {rj::FlangeThickness, 0.5f, "word 14"},
        {rj::BoltCount, 8.f, "pi 12 / 4 = 9.42 > 5, / 8 = 4.71: 8 > table 6"},
        {rj::FlangeValue6, 0.625f, "word 8, not high"},
        {rj::FlangeValue7, 1.25f, "word 3 for P <= 150"},
        {rj::BoltCircle, 12.f, "10 + 2 x 1"},
        {rj::GasketDiameter, 10.75f, "the gasket OD"},
        {cells::flange::RearChannelID, 9.f, "10 - 2 x 0.5"},
        {rj::FlangeValue19, 0.75f, "word 15"},
        {rj::PartClearance, 10.0625f, "10 + the 1/16 step"},
        {rj::FlangeValue21, 1.75f, "1.25 + 0.5"},
        {rj::GasketMaterial, 1326.f, "joint gasket"},
        {rj::GasketOD, 10.75f, "10 + 2 x 0.375"},
        {rj::GasketThickness, 0.375f, "word 19"},
        {rj::GasketValue5, 6.f, "word 11"},
        {rj::Selector, 29.f, "type 29"},
        {rj::RingOD, 13.5f, "10 + 2 x 1.75"},
        {rj::RingThickness, 1.f, "word 5"},
        {rj::RingValue6, 1.75f, "1 + 0.75"},
        {rj::RingValue7, 0.75f, "word 6"},
        {rj::RingValue9, 10.6875f, "10.75 - 1/16"},
        {rj::BoltMaterial, 1159.f, "design code 1"},
        {rj::BoltSize, 0.625f, "column 6 of slot 27"},
        {rj::BoltNumber, 8.f, "column 5 of slot 27"},
        {rj::BoltCircleAgain, 12.f, "column 8 of slot 27"},
        {rj::BoltLength, 3.75f, "2 + 0.75 + 1"},
        {rj::FaceGasketOD, 10.75f, "slot 28"},
        {rj::FaceGasketThickness, 0.375f, "slot 28"},
        {rj::FaceGasketValue6, 0.375f, "slot 28 thickness"},
        {{9, slot::RearHeadFlange}, 20.625f, "20 + 5/8"},
        {rj::SecondRingOD, 20.5f, "20 + 1/2"},
        {rj::SecondRingValue6, 19.375f, "20.5 - 1.125"},
        {rj::SecondRingThickness, 0.5f, "1/2 in"},
        {{7, slot::RearHeadFlange}, 0.1875f, "3/16 in, US"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(b.M(c.cell), c.value, 1e-5f);
    }
    EXPECT_EQ(b.e.store.index.count(27), 1);
}

// The same in SI: d 254 mm; lengths times 25.4 rounded up to a whole mm (word 10 not).
TEST(RearNozzleJoint, SiRounding) {
    JointBench b;
    b.si();
    FLGBLT(b.e, 10.f, 100.f, 254.f);
    EXPECT_EQ(b.word(2), 12.f);   // 11.1125 up
    EXPECT_EQ(b.word(12), 26.f);  // 25.4 up
    EXPECT_EQ(b.word(13), 45.f);  // 44.45 up
    EXPECT_NEAR(b.word(10), 127.f, 1e-4f);  // 5 x 25.4, not rounded
    EXPECT_EQ(b.word(20), 8.f);   // pi 306 / 4 = 240.3 > 127, / 8 = 120.2
    EXPECT_EQ(b.M(rj::BoltCircle), 306.f);
    EXPECT_EQ(b.M(rj::FlangeOD), 344.f);       // 254 + 2 x 45
    EXPECT_EQ(b.M(rj::PartClearance), 256.f);  // 254 + 2
    EXPECT_EQ(b.M(7, slot::RearHeadFlange), 5.f);
}

// Bands, classes, the face cell and the bolt count by D, P and d.
struct BandCase {
    float D, P, d;
    float word7, word9, face, count;
    bool message;
    const char* why;
    const char* source;
};
constexpr BandCase kBands[] = {
    {8.49f, 100.f, 10.f, 4.f, 3.25f, 1.25f, 8.f, false, "band 1", "table count 4"},
    {8.5f, 100.f, 10.f, 6.f, 3.25f, 1.25f, 8.f, false, "8.5 opens band 2", "table count 6"},
    {60.f, 100.f, 10.f, 32.f, 5.25f, 2.125f, 32.f, false, "60 is band 10, class 8",
     "Db 12.625, spacing 4: n 8 gives 4.96, 12 gives 3.31; table 32 >= 12"},
    {61.f, 100.f, 10.f, 32.f, 6.5f, 2.125f, 32.f, true, "above 60: band 10, class 9, 668",
     "class 9 word 9 = 6.5; n 12 < table 32"},
    {20.f, 50.f, 10.f, 10.f, 2.5f, 1.25f, 10.f, false, "D 20, P 50: class 1",
     "spacing 6: n 8 (4.71); band 4 count 10 >= 8"},
    {20.5f, 50.5f, 10.f, 10.f, 4.25f, 1.25f, 10.f, false, "D 20.5, P 50.5: class 5",
     "Db 12.25, spacing 5: n 8 (4.81); table 10"},
    {10.f, 650.f, 10.f, 6.f, 6.5f, 5.5f, 12.f, false, "P 650: class 9, high",
     "face 6.5 - 1; spacing 4, Db 12.625: n 12 (3.31)"},
    {10.f, 150.f, 10.f, 6.f, 3.25f, 1.25f, 8.f, false, "P 150: word 3", "class 2"},
    {10.f, 150.1f, 10.f, 6.f, 3.25f, 1.625f, 8.f, false, "P 150.1: word 4", "class 2"},
    {10.f, 300.1f, 10.f, 6.f, 4.f, 3.5f, 12.f, false, "P 300.1: word 9 - word 14, high",
     "class 3: 4 - 0.5; spacing 4: n 12 (3.14), high keeps 12"},
    {22.f, 100.f, 10.f, 12.f, 4.25f, 1.25f, 12.f, false, "table count larger, not high",
     "band 5 count 12, class 5: Db 12.25, n 8 (4.81): 12"},
};

TEST(RearNozzleJoint, BandsClassesAndBoltCount) {
    for (const auto& c : kBands) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        JointBench b;
        FLGBLT(b.e, c.D, c.P, c.d);
        EXPECT_EQ(b.word(7), c.word7);
        EXPECT_EQ(b.word(9), c.word9);
        EXPECT_NEAR(b.M(rj::FlangeValue7), c.face, 1e-5f);
        EXPECT_EQ(b.M(rj::BoltCount), c.count);
        EXPECT_EQ(posted(b.e, 668), c.message);
    }
}

// SA-193 B7 under every design code: the references hold no values of the European bolting
// steels the other codes once took (25CrMo4, 2600 and 3703).
TEST(RearNozzleJoint, BoltingMaterialByDesignCode) {
    for (const auto& [codeCopy, material] : {std::pair{1.f, 1159.f}, std::pair{2.f, 1159.f},
                                             std::pair{3.f, 1159.f}, std::pair{4.f, 1159.f}}) {
        JointBench b;
        b.e.run.rc(rc::DesignCodeCopy) = codeCopy;
        FLGBLT(b.e, 10.f, 100.f, 10.f);
        EXPECT_EQ(b.M(rj::BoltMaterial), material) << codeCopy;
    }
}

// Given cells of the rear head flange stay; the rear cylinder's own bore and limit count.
TEST(RearNozzleJoint, GivenCellsStay) {
    JointBench b;
    b.M(9, slot::RearHeadFlange) = 21.f;
    b.M(7, slot::RearHeadFlange) = 0.25f;
    b.M(col::ID, slot::RearHeadCylinder) = 9.5f;
    b.M(cells::cylinder::HeadThkLimit, slot::RearHeadCylinder) = 0.4f;
    FLGBLT(b.e, 10.f, 100.f, 10.f);
    EXPECT_EQ(b.M(9, slot::RearHeadFlange), 21.f);
    EXPECT_EQ(b.M(7, slot::RearHeadFlange), 0.25f);
    EXPECT_EQ(b.M(cells::flange::RearChannelID), 9.5f);
    EXPECT_EQ(b.M(cells::flange::RearChannelThk), 0.4f);
}

// A part diameter no bolt count can space: the count stops at its cap with a log line.
TEST(RearNozzleJoint, BoltCountIsCapped) {
    JointBench b;
    b.tree.host.logs.clear();
    FLGBLT(b.e, 10.f, 100.f, 1e30f);
    EXPECT_EQ(b.word(20), static_cast<float>(kJointMaxBolts));
    ASSERT_FALSE(b.tree.host.logs.empty());
    EXPECT_NE(b.tree.host.logs.back().find("bolt count limit"), std::string::npos);
}

TEST(RearNozzleJoint, BellowsTakeTheNozzle) {
    Bench b;
    NZBELS(b.e, 40.f, 150.f, 100.f, 8.625f, 0.5f);
    EXPECT_EQ(b.e.expjoints.nozzleBlock.shellOD, 8.625f);
    EXPECT_EQ(b.e.expjoints.nozzleBlock.shellThickness, 0.5f);
}

}  // namespace nozflange_test
}  // namespace
}  // namespace kalvo
