// The fixed-tubesheet design drivers: the TEMA thicknesses handed back, the thickness that
// governs, the allowable pressure estimates, the channel a thicker analysis asks for, the
// expansion-joint cells and the RUVOZ-rule hand-over, worked by hand.

#include <array>
#include <cmath>
#include <map>
#include <span>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet_data.h"
#include "core/cylrec.h"
#include "core/records/fxtsma.h"
#include "core/records/ruvozfix.h"
#include "core/records/tsfix.h"
#include "core/records/tshreport.h"
#include "core/records/uhxfix.h"
#include "platform/propsource/propsource.h"
#include "run/compstore.h"
#include "tsh_run.h"

namespace kalvo::test {
namespace {
namespace fxtsma_test {

// Every material: allowable 20000, yield 30000, expansion 6.5, modulus 28.3; general data
// (property 1) by material: class and group words.
struct DriverMaterials final : PropertySource {
    std::map<long, std::pair<float, float>> classGroup;  // material -> (class, group)
    void prop(std::int64_t code, float material, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        switch (code) {
            case 1: {
                const auto it = classGroup.find(std::lround(material));
                if (it != classGroup.end()) {
                    words[3] = it->second.second;
                    words[4] = it->second.first;
                }
                break;
            }
            case 5: words[0] = 20000.f; break;
            case 6: words[0] = 30000.f; break;
            case 7: words[0] = 6.5f; break;
            case 8: words[0] = 28.3f; break;
            default: break;
        }
    }
};

constexpr float kMat = 1003.f;
constexpr float kPlate = 1010.f, kPipe = 1011.f;

class FxDriver : public TshRun {
  protected:
    void SetUp() override { unit(); }

    // The base unit: US, family 1, no flange materials, shell 40 x 0.5, channel of slot 2
    // a plate 40 x 0.5 with 1/8 in corrosion, tubesheet allowances 1/8 in on both sides,
    // the TEMA data of the base fixed unit (span 48, 1000 tubes 0.75 x 0.065 on 0.9375).
    void unit(bool si = false) {
        freshRun(si);
        uhxCalls = 0;
        channelNet = 0.f;
        ruvozCalls.clear();
        frontGivenSeen.clear();
        workWord103.clear();
        e().platform.setPropertySource(&lib);
        lib.classGroup[std::lround(kPlate)] = {1.f, 10.f};
        lib.classGroup[std::lround(kPipe)] = {1.f, 1.f};
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::StressFactor) = 1.f;
        rc(rc::ShellSideCombinedPressure) = 300.f;
        rc(rc::TubeSideCombinedPressure) = 200.f;
        e().master.M(cells::general::DesignCodeSpec) = 1.f;
        e().master.M(cells::general::ExchangerKind) = 1.f;
        e().master.M(cells::general::TshMethodSel) = 2.f;
        M(col::OD, slot::Shell) = 40.f;
        M(col::Thickness, slot::Shell) = 0.5f;
        M(col::Material, slot::Shell) = kMat;
        M(col::TypeCode, slot::FrontHeadCylinder) = 20.f;
        M(col::TypeCode, slot::RearHeadCylinder) = 20.f;
        M(col::Material, slot::FrontHeadCylinder) = kPlate;
        M(col::Material, slot::RearHeadCylinder) = kPlate;
        M(col::Thickness, slot::FrontHeadCylinder) = 0.5f;
        M(col::OD, slot::FrontHeadCylinder) = 40.f;
        M(col::ID, slot::FrontHeadCylinder) = 39.f;
        for (long s : {slot::FrontTubesheet, slot::RearTubesheet}) {
            M(col::OD, s) = 42.f;
            M(col::Material, s) = kMat;
            M(col::TypeCode, s) = 2.f;
        }
        M(5, 125) = M(5, 124) = M(9, 124) = M(9, 125) = 300.f;
        M(1, 129) = 300.f;
        M(3, 38) = 0.75f;
        M(4, 38) = 0.065f;
        M(5, 38) = 1000.f;
        M(6, 38) = 0.9375f;
        M(7, 38) = 192.f;
        M(8, 38) = 1.f;
        M(9, 38) = 3.f;
        M(2, 38) = kMat;
        M(8, 125) = 1.f;
        M(6, 129) = M(6, 130) = M(7, 129) = M(7, 130) = 0.125f;
        M(1, 117) = -1.f;  // no expansion joint
        storeCylinder(slot::Shell, 0.5f, 40.f, 0.f);
        storeCylinder(slot::FrontHeadCylinder, 0.5f, 40.f, 0.125f);
        storeCylinder(slot::RearHeadCylinder, 0.5f, 40.f, 0.125f);
        auto& calls = e().tubesheets.fx.calls;
        calls.BAFSPC = [](Engine&, float, float& span, float& factor) {
            span = 48.f;
            factor = 1.f;
        };
        calls.TSUFIX = [this](Engine& en, std::array<float, 50>& a) { fakeUhx(en, a); };
        calls.TSCFIX = [this](Engine& en, float side, float& r1, float& r2, float& cases) {
            ruvozCalls.push_back(side);
            frontGivenSeen.push_back(en.master.M(4, 11));
            workWord103.push_back(en.store.work(103));
            r1 = side == 1.f ? frontResult : rearResult;
            r2 = 0.f;
            cases = 3.f;
            en.store.in(ruvozfix::b::GoverningThickness) = r1;
            for (const auto& [word, v] : ruvozFlags) en.store.out(word) = v;
        };
    }

    // Key `key` with record 1 words 4 (thickness), 5 (outside diameter), 13 (corrosion).
    void storeCylinder(long key, float t, float od, float c) {
        auto& out = e().store.out;
        for (long w = 1; w <= 500; ++w) out(w) = 0.f;
        out(cylrec::Thickness) = t;
        out(cylrec::OD) = od;
        out(cylrec::Corrosion) = c;
        out(cylrec::MaterialUsed) = key == slot::Shell ? kMat : kPlate;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, 5, key, status);
    }
    float stored(long key, long word) {
        std::int64_t status = 0;
        DSKIO(e(), compstore::Read, 0, 5, key, status);
        return e().store.in(word);
    }

    // The UHX analysis stand-in: thickness 1.4, reference thicknesses 1.25 and 1.3, stresses
    // 20000 and 21000; the channel raised to `channelNet` when that is set.
    void fakeUhx(Engine& en, std::array<float, 50>& a) {
        ++uhxCalls;
        a[42] = 1.4f;
        en.master.M(18, 15) = en.master.M(18, 16) = 1.25f;
        en.master.M(19, 15) = en.master.M(19, 16) = 1.3f;
        en.store.out(fxtsma::uhx::DesignStress) = 20000.f;
        en.store.out(fxtsma::uhx::AmbientStress) = 21000.f;
        if (channelNet > 0.f && a[45] == 0.f) a[4] = channelNet;
    }

    struct Out {
        float temaF = -1.f, temaR = -1.f, uhxF = -1.f, uhxR = -1.f;
        std::int64_t feedback = -1;
    };
    Out fixed() {
        Out o;
        V_FXTSMA(e(), 0.f, 0.125f, 0.125f, 0.f, o.temaF, o.temaR, o.uhxF, o.uhxR, o.feedback);
        return o;
    }
    float mawp(int array, long entry) { return e().mawp.at(array, entry); }

    DriverMaterials lib;
    int uhxCalls = 0;
    float channelNet = 0.f;
    std::vector<float> ruvozCalls, frontGivenSeen, workWord103;
    float frontResult = 1.f, rearResult = 1.f;
    std::vector<std::pair<long, float>> ruvozFlags;
};

// TEMA of the base unit with 1/8 in allowances on both sides: condition 1 needs 1.375
// (length term T + 0.25: Fq 5.26798, Ps' 87.926, bending 1.33080 -> 1.375), condition 3
// 1.3125; the UHX stand-in gives 1.4.
struct SelectCase {
    float tsco, selectedFlag;
    const char* why;
};
constexpr SelectCase kSelect[] = {
    {0.f, 1.f, "the larger: UHX 1.4 above TEMA 1.375, the code governs"},
    {4.f, 0.f, "the smaller: TEMA 1.375, the code does not govern"},
    {2.f, 0.f, "TEMA alone"},
    {1.f, 1.f, "the code alone"},
};

TEST_F(FxDriver, TemaThicknessAndSelection) {
    for (const auto& c : kSelect) {
        SCOPED_TRACE(c.why);
        unit();
        e().master.M(cells::general::TubesheetCodeSel) = c.tsco;
        e().tshPairs.pair(10, 1) = 0.9f;  // e_U
        const Out o = fixed();
        EXPECT_NEAR(o.temaF, 1.375f, 1e-4f);
        EXPECT_NEAR(o.temaR, 1.375f, 1e-4f);
        EXPECT_NEAR(M(12, 15), 1.375f, 1e-4f);
        EXPECT_NEAR(e().store.work(103), 1.375f, 1e-4f);
        EXPECT_FLOAT_EQ(o.uhxF, 1.4f);
        EXPECT_FLOAT_EQ(M(16, 15), c.selectedFlag);
        // The base unit has no flanged extension: e_T = 0.
        const float eSel = c.tsco == 2.f || c.tsco == 4.f ? 0.f : 0.9f;
        EXPECT_FLOAT_EQ(M(16, 11), eSel);
        EXPECT_EQ(o.feedback, 0);
    }
}

// FTST 0, TSCO 0: m = t_s + c_sum - R with t_s = 1.4. Shell side: design 300 (1 + 0.15/1.4)
// = 332.143, ambient c_sum 0.25, R 1.3: 300 (1 + 0.35/1.4) = 375; tube side with 200:
// 221.429 and 250. Stresses 20000 < 21000 but MAP above MAWP: no exchange. Equal
// tubesheets: the rear entries are the front's, with no second pressure loop.
TEST_F(FxDriver, MawpEntriesOfBothSides) {
    e().master.M(cells::general::TubesheetCodeSel) = 0.f;
    fixed();
    struct Entry { long entry; float mawp, map; };
    constexpr Entry kEntries[] = {{11, 332.143f, 375.f}, {124, 221.429f, 250.f},
                                  {12, 332.143f, 375.f}, {125, 221.429f, 250.f}};
    for (const auto& x : kEntries) {
        SCOPED_TRACE(x.entry);
        EXPECT_FLOAT_EQ(mawp(1, x.entry), 300.f);
        EXPECT_FLOAT_EQ(mawp(2, x.entry), 20000.f);
        EXPECT_NEAR(mawp(3, x.entry), x.mawp, 1e-2f);
        EXPECT_FLOAT_EQ(mawp(4, x.entry), 70.f);
        EXPECT_FLOAT_EQ(mawp(5, x.entry), 21000.f);
        EXPECT_NEAR(mawp(6, x.entry), x.map, 1e-2f);
    }
    // Design calls of both tubesheets and one loop of four calls.
    EXPECT_EQ(uhxCalls, 6);
}

// A thickness the user gave (column 31 marks it) under TSCO 2, not above the TEMA thickness:
// m = 0, P = P0.
TEST_F(FxDriver, GivenThicknessNotAboveTemaGivesTrialPressure) {
    e().master.M(cells::general::TubesheetCodeSel) = 2.f;
    M(4, 11) = M(4, 12) = 1.f;
    M(31, 11) = M(31, 12) = 1.f;
    fixed();
    EXPECT_FLOAT_EQ(mawp(3, 11), 300.f);
    EXPECT_FLOAT_EQ(mawp(6, 11), 300.f);
    EXPECT_FLOAT_EQ(mawp(3, 124), 200.f);
}

// The margin under TSCO 2 (TEMA 1.375, allowances 1/8 in on both sides, c_sum = 0.25): a
// plate of 1.75 the user gave is a whole plate, net 1.75 - 0.25 = 1.5 corroded: m = 1.5 + c
// - 1.375, design 300 (1 + 0.125 / 1.375) = 327.273, new 300 (1 + 0.375 / 1.375) = 381.818
// (counted as a net plate it gave 381.818 and 436.364). The same 1.75 written by the design
// in an earlier pass (no column-31 mark) is no given thickness: m = c, design 300, new 300
// (1 + 0.25 / 1.375) = 354.545.
TEST_F(FxDriver, OnlyTheUsersThicknessCountsAsGiven) {
    struct Case { float mark, mawp, map; const char* why; };
    constexpr Case kCases[] = {{1.f, 327.273f, 381.818f, "the user's plate"},
                               {0.f, 300.f, 354.545f, "the design's own earlier plate"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        unit();
        e().master.M(cells::general::TubesheetCodeSel) = 2.f;
        M(4, 11) = M(4, 12) = 1.75f;
        M(31, 11) = M(31, 12) = c.mark;
        fixed();
        EXPECT_NEAR(mawp(3, 11), c.mawp, 1e-2f);
        EXPECT_NEAR(mawp(6, 11), c.map, 1e-2f);
    }
}

// Channel thickening: the analysis raises tc - cc from 0.375 to 0.55, t_req = 0.675.
TEST_F(FxDriver, PlateChannelKeepsItsInsideDiameter) {
    channelNet = 0.55f;
    const Out o = fixed();
    EXPECT_FLOAT_EQ(M(4, 2), 0.6875f);  // 0.675 up to 1/16 in
    EXPECT_FLOAT_EQ(M(3, 2), 40.375f);  // 39 + 2 x 0.6875
    EXPECT_FLOAT_EQ(M(16, 2), 0.6875f);
    EXPECT_FLOAT_EQ(stored(slot::FrontHeadCylinder, cylrec::Thickness), 0.6875f);
    EXPECT_FLOAT_EQ(e().store.in(cylrec::OD), 40.f);
    EXPECT_FLOAT_EQ(e().store.in(cylrec::Corrosion), 0.125f);
    EXPECT_EQ(o.feedback, 1);
}

TEST_F(FxDriver, PipeChannelTakesTheScheduleWall) {
    struct PipeCase { float od, wall, id; const char* why; };
    constexpr PipeCase kPipes[] = {
        {24.f, 0.688f, 22.624f, "NPS 24: schedule 40 wall 0.688 in (ASME B36.10)"},
        // Above the largest listed size no pipe is larger: the plate rule keeps the
        // inside diameter given.
        {100.f, 0.6875f, 39.f, "no larger standard pipe: 0.675 up to 1/16 in"},
    };
    for (const auto& c : kPipes) {
        SCOPED_TRACE(c.why);
        unit();
        channelNet = 0.55f;
        M(col::Material, slot::FrontHeadCylinder) = kPipe;
        M(3, 2) = c.od;
        const Out o = fixed();
        EXPECT_NEAR(M(4, 2), c.wall, 1e-5f);
        EXPECT_NEAR(M(13, 2), c.od == 24.f ? c.id : 39.f, 1e-3f);
        EXPECT_EQ(o.feedback, 1);
    }
}

// Design code 2: no analysis, and an earlier pass's UHX results do not carry over. Under
// TSCO 2 the margin needs only the TEMA thickness (1.375) and the allowances, so the entries
// are made without stresses: shell 300 and 300 (1 + 0.25 / 1.375) = 354.545, tube 200 and
// 236.364. Under TSCO 0 the estimate would lean on the analysis's thickness: no entries.
TEST_F(FxDriver, NoAnalysisEntersOnlyTheTemaMargin) {
    struct Case { float tsco; float shell, shellMap, tube, tubeMap; };
    constexpr Case kCases[] = {{2.f, 300.f, 354.545f, 200.f, 236.364f},
                               {0.f, 0.f, 0.f, 0.f, 0.f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tsco);
        unit();
        fixed();
        ASSERT_GT(uhxCalls, 0);
        // A later pass of the same run under design code 2.
        uhxCalls = 0;
        for (long entry : {11L, 12L, 124L, 125L})
            for (long a : {3L, 6L}) e().mawp.at(a, entry) = 0.f;
        rc(rc::DesignCodeCopy) = 2.f;
        e().master.M(cells::general::TubesheetCodeSel) = c.tsco;
        const Out o = fixed();
        EXPECT_EQ(uhxCalls, 0);
        EXPECT_FLOAT_EQ(o.uhxF, 0.f);
        EXPECT_FLOAT_EQ(o.uhxR, 0.f);
        for (long entry : {11L, 12L}) {
            EXPECT_NEAR(mawp(3, entry), c.shell, 1e-2f) << entry;
            EXPECT_NEAR(mawp(6, entry), c.shellMap, 1e-2f) << entry;
        }
        for (long entry : {124L, 125L}) {
            EXPECT_NEAR(mawp(3, entry), c.tube, 1e-2f) << entry;
            EXPECT_NEAR(mawp(6, entry), c.tubeMap, 1e-2f) << entry;
        }
    }
}

// The shell stresses, case allowables and required thicknesses the analyses leave reach the
// tubesheet step's load-case tables, entry by entry (condition s, load case n, tubesheet i,
// variant k), with the shell allowable of the operating cases as the limit; a call that runs
// no analysis leaves the tables empty.
struct TableEntry {
    long s, n, i, k;
    float sigma, allow, bending, shear;
};
constexpr TableEntry kTableEntries[] = {
    {1, 5, 1, 1, 90428.f, 67849.8f, 1.13f, 0.79f},  // corroded, case 5, front
    {2, 1, 2, 2, 38360.f, 30000.f, 0.81f, 0.52f},   // new, case 1, rear, variant 2
    {1, 13, 2, 4, 1.f, 2.f, 3.f, 4.f},              // the last entry of condition 1
};

TEST_F(FxDriver, AnalysisResultsReachTheLoadCaseTables) {
    namespace us = uhxfix::stress;
    namespace ld = uhxfix::load;
    e().tubesheets.fx.calls.TSUFIX = [this](Engine& en, std::array<float, 50>& a) {
        fakeUhx(en, a);
        FixTshBlocks& fx = en.uhx.fixed;
        for (const TableEntry& x : kTableEntries) {
            fx.caseStress(us::element(us::ShellArray, x.s, x.n, x.i, x.k)) = x.sigma;
            fx.caseAllow(us::element(us::ShellArray, x.s, x.n, x.i, x.k)) = x.allow;
            fx.load(ld::element(ld::RequiredBending, x.s, x.n, x.i, x.k)) = x.bending;
            fx.load(ld::element(ld::RequiredShear, x.s, x.n, x.i, x.k)) = x.shear;
        }
        fx.caseStress(us::ShellAllowableOperating) = 67849.8f;
    };
    fixed();
    const TshLoadCases& lc = e().tubesheets.loadCases;
    EXPECT_FLOAT_EQ(lc.limit, 67849.8f);
    for (const TableEntry& x : kTableEntries) {
        const long k = tshcases::entry(x.k, x.i, x.n, x.s);
        EXPECT_FLOAT_EQ(lc.values(k), x.sigma) << x.s << " " << x.n << " " << x.i << " " << x.k;
        EXPECT_FLOAT_EQ(lc.reference(k), x.allow);
        EXPECT_FLOAT_EQ(lc.thickness1(k), x.bending);
        EXPECT_FLOAT_EQ(lc.thickness2(k), x.shear);
    }
    // A later pass of the same run that runs no analysis (design code 2).
    rc(rc::DesignCodeCopy) = 2.f;
    fixed();
    EXPECT_FLOAT_EQ(lc.limit, 0.f);
    EXPECT_FLOAT_EQ(lc.values(tshcases::entry(1, 1, 5, 1)), 0.f);
}

// The analysis stand-in that gives no thickness: no pressure loop, no entries.
TEST_F(FxDriver, NoEntriesWithoutAnAnalysisThickness) {
    e().tubesheets.fx.calls.TSUFIX = [this](Engine&, std::array<float, 50>&) { ++uhxCalls; };
    fixed();
    EXPECT_EQ(uhxCalls, 2);
    EXPECT_FLOAT_EQ(mawp(3, 11), 0.f);
}

TEST_F(FxDriver, AmbientTemperature) {
    struct AmbientCase { bool si; float family, expected; const char* why; };
    constexpr AmbientCase kAmbient[] = {{false, 1.f, 70.f, "70 F"},
                                        {true, 1.f, 21.1111f, "(70 - 32) / 1.8"},
                                        {false, 2.f, 68.f, "20 C above family 1: 20 x 1.8 + 32"},
                                        {true, 2.f, 20.f, "20 C above family 1"}};
    for (const auto& c : kAmbient) {
        SCOPED_TRACE(c.why);
        unit(c.si);
        rc(rc::DesignCodeCopy) = c.family;
        fixed();
        EXPECT_NEAR(e().tubesheets.fx.ambient, c.expected, 1e-3f);
    }
}

// EJTP 0 under TSCO 1 becomes 193 with bellows form 4; 191 with no TEMA J clears the joint.
TEST_F(FxDriver, ExpansionJointType) {
    M(1, 117) = 0.f;
    e().master.M(cells::general::TubesheetCodeSel) = 1.f;
    std::int64_t fb = 0;
    float t[4];
    // Seen by the TEMA calculation: the kind index of the chosen bellows.
    e().tubesheets.fx.calls.V_TSFIX = [&](Engine& en, std::int64_t) {
        EXPECT_FLOAT_EQ(en.store.work(tsfix::work::JointTypeCode), 193.f);
        EXPECT_FLOAT_EQ(en.store.work(tsfix::work::JointTypeIndex), 4.f);
        EXPECT_FLOAT_EQ(en.master.M(15, 116), 4.f);
    };
    V_FXTSMA(e(), 0.f, 0.125f, 0.125f, 0.f, t[0], t[1], t[2], t[3], fb);

    unit();
    M(1, 117) = 191.f;
    M(3, 117) = 30.f;
    M(2, 117) = 5.f;
    M(5, 117) = 5.f;
    e().tubesheets.fx.calls.V_TSFIX = [](Engine&, std::int64_t) {};
    V_FXTSMA(e(), 0.f, 0.125f, 0.125f, 0.f, t[0], t[1], t[2], t[3], fb);
    for (long c : {1L, 2L, 3L, 5L}) EXPECT_FLOAT_EQ(M(c, 117), 0.f) << c;
}

// The RUVOZ-rule hand-over.
TEST_F(FxDriver, RuvozBothGivenThicknessesBecomeTheLarger) {
    M(4, 11) = 30.f;
    M(4, 12) = 35.f;
    float f = 0.f, r = 0.f, f1 = 0.f, r1 = 0.f;
    V_CFTSMA(e(), 0, 0, 0, 0, 0, 0, f, r, f1, r1);
    ASSERT_FALSE(frontGivenSeen.empty());
    EXPECT_FLOAT_EQ(frontGivenSeen[0], 35.f);
    EXPECT_FLOAT_EQ(M(4, 11), 35.f);
    EXPECT_FLOAT_EQ(M(4, 12), 35.f);
}

TEST_F(FxDriver, RuvozRepeatsTheFrontWhenResultsDiffer) {
    struct RepeatCase { float front, rear; std::vector<float> calls; float arg7, arg9; };
    const RepeatCase kRepeat[] = {{1.5f, 1.5f, {1.f, 2.f}, 1.5f, 1.5f},
                                  {1.5f, 1.75f, {1.f, 2.f, 1.f}, 1.5f, 1.5f}};
    for (const auto& c : kRepeat) {
        unit();
        frontResult = c.front;
        rearResult = c.rear;
        float f = 0.f, r = 0.f, f1 = 0.f, r1 = 0.f;
        V_CFTSMA(e(), 0, 0, 0, 0, 0, 0, f, r, f1, r1);
        EXPECT_EQ(ruvozCalls, c.calls);
        EXPECT_FLOAT_EQ(f, c.arg7);
        EXPECT_FLOAT_EQ(f1, c.arg9);
        EXPECT_FLOAT_EQ(r, c.rear);
    }
}

// The failed checks of the RUVOZ-rule driver post their warnings under the RUVOZ rules; under
// ASME rules the driver is a comparison whose checks the report does not print: no warning.
TEST_F(FxDriver, RuvozWarningsOfFailedChecks) {
    struct Case { float code; bool warned; const char* why; };
    const Case kCases[] = {{2.f, true, "RUVOZ rules: checks 90 and 78 fail"},
                           {1.f, false, "ASME rules: the RUVOZ driver is a comparison"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        unit();
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        ruvozFlags = {{fxtsma::ruvoz::CaseFlag, 1.f},
                      {fxtsma::ruvoz::CheckA, 1.f},
                      {fxtsma::R(5, 42), 1.f},
                      {fxtsma::R(5, 41), 1.f}};  // a second-case flag: not reported with F = 1
        float f = 0.f, r = 0.f, f1 = 0.f, r1 = 0.f;
        V_CFTSMA(e(), 0, 0, 0, 0, 0, 0, f, r, f1, r1);
        EXPECT_EQ(posted(90, 11), c.warned);
        EXPECT_EQ(posted(78, 11), c.warned);
        EXPECT_FALSE(posted(77, 11));
    }
}

// Without the fixed-tubesheet design in this call the work record starts clear; after it,
// the RUVOZ layout keeps what that design left.
TEST_F(FxDriver, RuvozWorkRecordClearWithoutTheDesignDriver) {
    e().store.work(103) = 1.375f;
    float f = 0.f, r = 0.f, f1 = 0.f, r1 = 0.f;
    V_CFTSMA(e(), 0, 0, 0, 0, 0, 0, f, r, f1, r1);
    ASSERT_FALSE(workWord103.empty());
    EXPECT_FLOAT_EQ(workWord103[0], 0.f);

    unit();
    fixed();
    V_CFTSMA(e(), 0, 0, 0, 0, 0, 0, f, r, f1, r1);
    ASSERT_FALSE(workWord103.empty());
    EXPECT_NEAR(workWord103[0], 1.375f, 1e-4f);
}

}  // namespace fxtsma_test
}  // namespace
}  // namespace kalvo::test
