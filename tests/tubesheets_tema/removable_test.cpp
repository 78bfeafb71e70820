// Removable-bundle tubesheet drivers with stand-in calculations: the TEMA bending rule
// turned round into allowable pressures, eta S (3 t/(F G))^2, and the analysis pressures
// P1 = S/(B (2R/h)^2), P2 = 1.5 T/(B (2R/(h + X + C))^2), B = 1.5 F/E, worked by hand; the
// integral-side flags, the flanges read, the U-tube MAWP check, the bolted-joint pressure
// of an outside-packed floating head, and the RUVOZ-rule configuration and repetition.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side_conditions.h"
#include "core/records/rbundle.h"
#include "core/records/ruvozrb.h"
#include "core/records/tshpairs.h"
#include "core/records/tshstat.h"
#include "core/records/uhxflt.h"
#include "core/records/utube.h"
#include "run/compstore.h"
#include "run/state.h"
#include "tsh_run.h"
#include "tubesheets/tema/removable.h"

namespace kalvo::test {
namespace {
namespace removable_test {

namespace rec = statrec;
namespace fl = rbflange;
namespace rv = ruvozrb;

constexpr float kTol = 0.002f;

class RemovableRun : public TshRun {
  protected:
    float& out(long w) { return e().store.out(w); }
    float& work(long w) { return e().store.work(w); }
    float mawp(int array, long entry) { return e().mawp.at(array, entry); }
    void store(long key, long records = 5) {
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, records, key, status);
        for (float& w : e().store.out.w) w = 0.f;
    }
    std::vector<float> read(long key, std::vector<long> words) {
        std::int64_t status = 0;
        DSKIO(e(), compstore::Read, compstore::FromOut, 5, key, status);
        std::vector<float> v;
        for (long w : words) v.push_back(e().store.in(w));
        return v;
    }
    // A body-flange record under `key`: moments A and B, the two bolt loads, W7, G.
    void flange(long key, float a, float b, float w92, float w93, float w7, float g) {
        out(fl::MomentA) = a;
        out(fl::MomentB) = b;
        out(fl::BoltLoadSeating) = w92;
        out(fl::BoltLoadOperating) = w93;
        out(fl::FlangeWord7) = w7;
        out(fl::GasketDiameter) = g;
        out(fl::GasketArm) = 1.5f;
        store(key);
    }

    // The removable unit of the tests: floating head (kind 3), design code 1, a front
    // tubesheet of material 1001 and no rear one.
    void unit(float frontType, float rearType, bool si = false) {
        baseUnit(si);
        e().master.M(cells::general::ExchangerKind) = 3.f;
        M(col::Material, slot::RearTubesheet) = 0.f;
        M(col::TypeCode, slot::FrontHeadCylinder) = frontType;
        M(col::TypeCode, slot::RearHeadCylinder) = rearType;
    }

    // Stand-ins: V_STAT leaves the TEMA thickness 1.5 and extension 0.75 and keeps the
    // flange words and flags of the work record it saw.
    struct Seen {
        int stat = 0, tsuflt = 0, utsht = 0, flgblt = 0, tscflt = 0;
        float moment1 = -1.f, moment2 = -1.f, shellFlag = -1.f, channelFlag = -1.f;
        float diameter = 0.f, pressure = 0.f;
        std::vector<float> config, earlier, earlierFace;
    };
    Seen seen;
    RemovableCalls fakes() {
        RemovableCalls c;
        c.V_STAT = [this](Engine& en) {
            ++seen.stat;
            if (seen.stat == 1) {
                seen.moment1 = en.store.work(statwk::Moment1);
                seen.moment2 = en.store.work(statwk::Moment2);
                seen.shellFlag = en.store.work(statwk::ShellIntegral);
                seen.channelFlag = en.store.work(statwk::ChannelIntegral);
            }
            en.store.out(rec::RequiredThk) = 1.5f;
            en.store.out(rec::ExtensionCopy) = 0.75f;
        };
        c.V_STATplate = [this](Engine&, std::int64_t) { ++seen.stat; };
        c.BAFSPC = [](Engine&, float) {};
        c.TSUFLT = [this](Engine&, std::int64_t&, float& t, std::int64_t& f) {
            ++seen.tsuflt;
            t = 0.f;
            f = 0;
        };
        c.V_UTSHT = [this](Engine&, UTubeArgs&) { ++seen.utsht; };
        c.FLGBLT = [this](Engine&, float d, float p, float&) {
            ++seen.flgblt;
            seen.diameter = d;
            seen.pressure = p;
        };
        return c;
    }
    void stst(const RemovableCalls& c, float given = 0.f) {
        float t1 = 0.f, t2 = 0.f, c1 = 0.f, c2 = 0.f;
        std::int64_t feedback = 0;
        removableTubesheets(e(), given, 0.125f, 0.125f, 0.f, 0.125f, 0.125f, t1, t2, c1, c2,
                            feedback, c);
    }
};

// The stored TEMA record of the US example: S 17500 at 300 F, Sa 20000 at 70 F, eta
// 0.41952, F 1.0, G 36; under the front tubesheet's key unless another is given.
void temaRecord(Engine& e, long key = slot::FrontTubesheet) {
    auto& o = e.store.out;
    o(rec::DesignTemp) = 300.f;
    o(rec::Allowable) = 17500.f;
    o(rec::LigamentEfficiency) = 0.41952f;
    o(rec::Configuration) = 0.f;
    o(rec::AmbientTemp) = 70.f;
    o(rec::AmbientAllowable) = 20000.f;
    o(rec::LargerF) = 1.f;
    o(rec::LargerGasketDiameter) = 36.f;
    std::int64_t status = 0;
    DSKIO(e, compstore::Write, compstore::FromOut, 5, key, status);
}

// t_net = 2 - 0.25 = 1.75: 0.41952 17500 (3 1.75/36)^2 = 156.136; t_tot 2:
// 0.41952 20000 (6/36)^2 = 233.067. Analysis: B = 1.5 1/0.5 = 3, P1 = 20000/(3 (40/2)^2)
// = 16.667; the MAP from the same case at the new condition (mu* 0.5, Fm 1.25, h - hg
// 2.0625): Bn = 1.5 1.25/0.5 = 3.75, P2 = 1.5 16000/(3.75 (40/2.0625)^2) = 17.016. The
// corrosion allowances of the governing block no longer enter: scaling the corroded case
// by (h + X + C) would give 1.5 16000/(3 (40/2.225)^2) = 24.753.
TEST_F(RemovableRun, TsmawpEntersTheBendingRuleTurnedRoundAndTheAnalysisPressures) {
    freshRun();
    temaRecord(e());
    TSMAWP(e(), 0.f, 2.f, 0.125f, 0.125f, 11.f);
    const float expected[6] = {300.f, 17500.f, 156.136f, 70.f, 20000.f, 233.067f};
    for (long entry : {11L, 124L})
        for (int j = 1; j <= 6; ++j)
            EXPECT_NEAR(mawp(j, entry), expected[j - 1], expected[j - 1] * 1e-5f + kTol)
                << entry << " " << j;
    for (long entry : {12L, 125L})
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(mawp(j, entry), 0.f);

    auto& g = e().uhx.floating.gov;
    g(uhxflt::gov::Stiffness) = 0.5f;
    g(uhxflt::gov::BendingFactor) = 1.f;
    g(uhxflt::gov::TshThickness) = 2.f;
    g(uhxflt::gov::BendingAllowable) = 20000.f;
    g(uhxflt::gov::Radius) = 20.f;
    g(uhxflt::gov::AllowableAtRef) = 16000.f;
    g(uhxflt::gov::TubeSideCorrosion) = 0.1f;
    g(uhxflt::gov::ShellSideCorrosion) = 0.125f;
    g(uhxflt::gov::NewStiffness) = 0.5f;
    g(uhxflt::gov::NewBendingFactor) = 1.25f;
    g(uhxflt::gov::NewTshThickness) = 2.0625f;
    TSMAWP(e(), 0.f, 2.f, 0.125f, 0.125f, 11.f);
    for (long entry : {11L, 124L}) {
        EXPECT_NEAR(mawp(3, entry), 16.667f, kTol);
        EXPECT_NEAR(mawp(6, entry), 17.016f, kTol);
        EXPECT_EQ(mawp(1, entry), 300.f);
        EXPECT_EQ(mawp(5, entry), 20000.f);
    }
}

// The shear check limits the analysis pressures as well: |Pe| where tau = (1/(4 mu)) (D/h)
// |Pe| reaches its allowable, over Do up to the threshold 3.2 S mu h / Do and over DL above
// it. Bending as above: P1 16.667 (corroded, S 20000), P2 17.016 (new, Sref 16000). Shear
// with mu 0.003, Do 40, h 2 (new 2.225), S 20000; the pressure the plate carries is the
// smaller.
TEST_F(RemovableRun, TsmawpTakesTheSmallerOfTheBendingAndTheShearPressure) {
    struct Case {
        float tau, dl, overDL, p1, p2;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {16000.f, 30.f, 0.f, 12.8f, 11.392f, "0.8 S over DL governs",
         "threshold 3.2 20000 0.003 2/40 = 9.6; over DL 4 0.003 2 16000/30 = 12.8 < 16.667; "
         "new: 3.2 16000 0.003 2.225/40 = 8.544, 4 0.003 2.225 12800/30 = 11.392 < 17.016"},
        {16000.f, 50.f, 0.f, 9.6f, 8.544f, "DL above Do: the check fails just above the threshold",
         "over DL 4 0.003 2 16000/50 = 7.68 below the threshold 9.6: 9.6; new: 8.544"},
        {16000.f, 50.f, 1.f, 7.68f, 6.835f, "the job asks for DL at every pressure",
         "4 0.003 2 16000/50 = 7.68; new 4 0.003 2.225 12800/50 = 6.835"},
        {12000.f, 30.f, 0.f, 7.2f, 8.01f, "0.533 Sy below 0.8 S: the check fails first over Do",
         "4 0.003 2 12000/40 = 7.2; new min(0.8 16000, 12000): 4 0.003 2.225 12000/40 = 8.01"},
        {16000.f, 30.f, 0.f, 16.667f, 17.016f, "mu 0.25: shear far above, bending stands",
         "threshold 3.2 20000 0.25 2/40 = 800 > 16.667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why) + " (" + c.source + ")");
        freshRun();
        temaRecord(e());
        auto& g = e().uhx.floating.gov;
        namespace gv = uhxflt::gov;
        g(gv::Stiffness) = 0.5f;
        g(gv::BendingFactor) = 1.f;
        g(gv::TshThickness) = 2.f;
        g(gv::BendingAllowable) = 20000.f;
        g(gv::Radius) = 20.f;
        g(gv::AllowableAtRef) = 16000.f;
        g(gv::NewStiffness) = 0.5f;
        g(gv::NewBendingFactor) = 1.25f;
        g(gv::NewTshThickness) = 2.0625f;
        g(gv::ShearAllowable) = c.tau;
        g(gv::ShearStressLimitS) = 20000.f;
        g(gv::Ligament) = c.p1 == 16.667f ? 0.25f : 0.003f;
        g(gv::ShearThickness) = 2.f;
        g(gv::NewShearThickness) = 2.225f;
        g(gv::OuterTubeLimit) = 40.f;
        g(gv::ShearDiameter) = c.dl;
        g(gv::ShearOverDL) = c.overDL;
        TSMAWP(e(), 0.f, 2.f, 0.125f, 0.125f, 11.f);
        for (long entry : {11L, 124L}) {
            EXPECT_NEAR(mawp(3, entry), c.p1, kTol);
            EXPECT_NEAR(mawp(6, entry), c.p2, kTol);
        }
    }
}

// Rear head W: a pressure below the case pressure Ps = 200 falls back on the TEMA value,
// and one still below on |P / (1 - rho^2)|: P1 16.667 -> 156.136 -> 16.667/0.75 = 22.222;
// P2 (new condition mu* 0.5, Fm 1, h - hg 2.225) 24.753 -> 233.067, which stands. With
// rho = 1 the analysis enters nothing.
TEST_F(RemovableRun, TsmawpRearHeadWRule) {
    struct Case {
        float rho, p1, p2;
    };
    for (const Case& c : {Case{0.5f, 22.222f, 233.067f}, Case{1.f, 156.136f, 233.067f}}) {
        SCOPED_TRACE(c.rho);
        freshRun();
        in(in::RearHeadType) = 8.f;
        temaRecord(e());
        auto& g = e().uhx.floating.gov;
        g(uhxflt::gov::Stiffness) = 0.5f;
        g(uhxflt::gov::BendingFactor) = 1.f;
        g(uhxflt::gov::TshThickness) = 2.f;
        g(uhxflt::gov::BendingAllowable) = 20000.f;
        g(uhxflt::gov::Radius) = 20.f;
        g(uhxflt::gov::AllowableAtRef) = 16000.f;
        g(uhxflt::gov::TubeSideCorrosion) = 0.1f;
        g(uhxflt::gov::ShellSideCorrosion) = 0.125f;
        g(uhxflt::gov::ShellPressure) = 200.f;
        g(uhxflt::gov::DiameterRatio) = c.rho;
        g(uhxflt::gov::NewStiffness) = 0.5f;
        g(uhxflt::gov::NewBendingFactor) = 1.f;
        g(uhxflt::gov::NewTshThickness) = 2.225f;
        TSMAWP(e(), 0.f, 2.f, 0.125f, 0.125f, 11.f);
        EXPECT_NEAR(mawp(3, 11), c.p1, kTol);
        EXPECT_NEAR(mawp(6, 11), c.p2, kTol);
    }
}

// Under the TEMA rules (TSCO 2) the entries of the tubesheet itself take the TEMA
// pressures "in any case": the front's 11 and 124, the rear's 12 and 125, with no floating
// analysis (the driver runs none under these rules) and with one. The bending rule of the
// record (word 77 = 0) always enters 11 and 124, whichever tubesheet is in hand. TEMA
// pressures as worked above: 156.136 at the design condition, 233.067 at the ambient one.
TEST_F(RemovableRun, TsmawpUnderTemaRulesEntersTheTubesheetsOwnEntries) {
    struct Case {
        long component;
        bool analysis;  // governing values of a floating-tubesheet analysis present
        long own, side;
        const char* why;
    };
    const Case cases[] = {
        {slot::RearTubesheet, false, 12, 125, "rear tubesheet, no floating analysis"},
        {slot::FrontTubesheet, false, 11, 124, "front tubesheet, no floating analysis"},
        {slot::RearTubesheet, true, 12, 125, "rear tubesheet: the analysis's 16.667 not taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        freshRun();
        e().master.M(cells::general::TubesheetCodeSel) = 2.f;
        temaRecord(e(), c.component);
        if (c.analysis) {
            auto& g = e().uhx.floating.gov;
            for (long k : {0L, 1L}) {
                g(uhxflt::gov::Stiffness + k) = 0.5f;
                g(uhxflt::gov::BendingFactor + k) = 1.f;
                g(uhxflt::gov::TshThickness + k) = 2.f;
                g(uhxflt::gov::BendingAllowable + k) = 20000.f;
            }
            g(uhxflt::gov::Radius) = 20.f;
        }
        TSMAWP(e(), 0.f, 2.f, 0.125f, 0.125f, static_cast<float>(c.component));
        const float expected[6] = {300.f, 17500.f, 156.136f, 70.f, 20000.f, 233.067f};
        for (long entry : {c.own, c.side, 11L, 124L})
            for (int j = 1; j <= 6; ++j)
                EXPECT_NEAR(mawp(j, entry), expected[j - 1], expected[j - 1] * 1e-5f + kTol)
                    << entry << " " << j;
    }
}

// A zero divisor of either rule enters nothing of that rule, and nothing that is not a
// number; a new run starts with no analysis values of an earlier job.
TEST_F(RemovableRun, TsmawpWithoutDivisorsEntersNoNaN) {
    struct Case {
        const char* name;
        long zeroed;  // the analysis word set to 0 (0: none)
        float f;      // record F
    };
    const Case cases[] = {{"stiffness 0", uhxflt::gov::Stiffness, 1.f},
                          {"radius 0", uhxflt::gov::Radius, 1.f},
                          {"thickness 0", uhxflt::gov::TshThickness, 1.f},
                          {"bending factor 0 in the record", 0, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        temaRecord(e());
        std::int64_t status = 0;
        DSKIO(e(), compstore::Read, compstore::FromOut, 5, slot::FrontTubesheet, status);
        e().store.out.w = e().store.in.w;
        e().store.out(rec::LargerF) = c.f;
        DSKIO(e(), compstore::Write, compstore::FromOut, 5, slot::FrontTubesheet, status);
        auto& g = e().uhx.floating.gov;
        g(uhxflt::gov::Stiffness) = 0.5f;
        g(uhxflt::gov::BendingFactor) = 1.f;
        g(uhxflt::gov::TshThickness) = 2.f;
        g(uhxflt::gov::BendingAllowable) = 20000.f;
        g(uhxflt::gov::Radius) = 20.f;
        if (c.zeroed) g(c.zeroed) = 0.f;
        TSMAWP(e(), 0.f, 2.f, 0.125f, 0.125f, 11.f);
        for (int j = 1; j <= 6; ++j) EXPECT_TRUE(std::isfinite(mawp(j, 11)));
        if (c.zeroed) {
            EXPECT_NEAR(mawp(3, 11), 156.136f, kTol);  // the TEMA entries stand
            EXPECT_NEAR(mawp(6, 11), 233.067f, kTol);
        } else {
            // No TEMA entry; the analysis gives P1 = 16.667 and, with T = 0, no P2.
            EXPECT_NEAR(mawp(3, 11), 16.667f, kTol);
            EXPECT_EQ(mawp(6, 11), 0.f);
        }
    }
    // The floating analysis values of the last job are gone in a new run.
    freshRun();
    EXPECT_EQ(e().uhx.floating.gov(uhxflt::gov::Stiffness), 0.f);
    temaRecord(e());
    TSMAWP(e(), 0.f, 2.f, 0.125f, 0.125f, 11.f);
    EXPECT_NEAR(mawp(3, 11), 156.136f, kTol);
}

// The integral-side flags and the front flange records they let the driver read.
TEST_F(RemovableRun, FlagsDecideWhichFrontFlangesAreRead) {
    struct Case {
        const char* name;
        float front, rear, option;
        float shell, channel;  // flags S, C
        float b, a, g;         // moments B, A and TshPairs word 1
    };
    // Flange 21: A 100, B 50, G 30; flange 17: A 80, B 70, G 32 (read last).
    const Case cases[] = {
        {"both integral", 32.f, 76.f, 0.f, 1.f, 1.f, 0.f, 0.f, 0.f},
        {"both integral, option 2", 32.f, 76.f, 2.f, 1.f, 1.f, 0.f, 0.f, 0.f},
        {"both gasketed", 20.f, 50.f, 0.f, 0.f, 0.f, 70.f, 100.f, 32.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit(c.front, c.rear);
        M(col::Material, slot::FrontCoverFlange) = 5.f;
        M(col::Material, slot::FrontShellFlange) = 5.f;
        in(in::NoCodeFlangedExtension) = c.option;
        flange(slot::FrontShellFlange, 100.f, 50.f, 900.f, 1000.f, 44.f, 30.f);
        flange(slot::FrontCoverFlange, 80.f, 70.f, 800.f, 700.f, 42.f, 32.f);
        seen = {};
        stst(fakes());
        EXPECT_EQ(seen.shellFlag, c.shell);
        EXPECT_EQ(seen.channelFlag, c.channel);
        EXPECT_EQ(seen.moment1, c.b);
        EXPECT_EQ(seen.moment2, c.a);
        EXPECT_EQ(e().tshPairs.words(1), c.g);
        EXPECT_EQ(e().tshPairs.words(3), c.g > 0.f ? 42.f : 0.f);
        EXPECT_EQ(e().tshPairs.words(5), c.g > 0.f ? 700.f : 0.f);
    }
}

// The U-tube analysis: message 717 when the MAWP falls more than 0.001 below the design
// pressure; entries 11 and 124 from the analysis words; the trace records under "TRAC".
TEST_F(RemovableRun, UTubeMawpCheckAndEntries) {
    struct Case {
        float mawp;
        bool message;
    };
    for (const Case& c : {Case{149.9995f, false}, Case{150.f, false}, Case{140.f, true}}) {
        SCOPED_TRACE(c.mawp);
        unit(20.f, 72.f);
        e().master.M(cells::general::ExchangerKind) = 2.f;
        in(in::RearHeadType) = 7.f;
        e().run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
        RemovableCalls calls = fakes();
        const float m = c.mawp;
        calls.V_UTSHT = [m](Engine& en, UTubeArgs& a) {
            auto& u = en.uhx.utube;
            u(utube::MaxPressure) = 150.f;
            u(utube::MawpCorroded) = m;
            u(utube::MawpNewAmbient) = 160.f;
            u(utube::TsS) = 17500.f;
            u(utube::TsSAmbient) = 20000.f;
            a(utarg::Result) = 1.75f;
        };
        stst(calls);
        EXPECT_EQ(posted(717), c.message);
        const float expected[6] = {0.f, 17500.f, m, 70.f, 20000.f, 160.f};
        for (long entry : {11L, 124L})
            for (int j = 2; j <= 6; ++j) EXPECT_EQ(mawp(j, entry), expected[j - 1]);
        EXPECT_TRUE(logged("0+++ Enter V_STSTMA +++"));
        EXPECT_TRUE(logged(" --- Exit V_STSTMA ---"));
    }
}

// The bolted joint of an outside-packed floating head gets the shell-side design pressure
// in psi under every design code: 1.03421 N/mm2 / 0.006894757 = 150 psi; 1016 mm / 25.4 =
// 40 in.
TEST_F(RemovableRun, OutsidePackedJointGetsThePressureInPsi) {
    struct Case {
        float code, cell124;
    };
    for (const Case& c : {Case{1.f, 10.3421f}, Case{3.f, 1.03421f}}) {
        SCOPED_TRACE(c.code);
        unit(20.f, 45.f, true);
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        M(col::Material, slot::RearTubesheet) = 1002.f;
        M(col::OD, slot::RearHeadCylinder) = 1016.f;
        M(cells::side::DesignPressure, slot::ShellSide) = c.cell124;
        rc(rc::ShellSideDesignPressure) = 1.03421f;
        rc(rc::StressFactor) = 0.006894757f;
        seen = {};
        stst(fakes());
        EXPECT_EQ(seen.flgblt, 1);
        EXPECT_NEAR(seen.diameter, 40.f, 1e-4f);
        EXPECT_NEAR(seen.pressure, 150.f, 0.01f);
    }
}

class RuvozRun : public RemovableRun {
  protected:
    // A floating-head unit with flanges 17 and 21: front head 20, rear head 50.
    void floatingUnit(float front = 20.f, float rear = 50.f) {
        unit(front, rear);
        M(col::Material, slot::FrontCoverFlange) = 5.f;
        M(col::Material, slot::FrontShellFlange) = 5.f;
        M(col::Material, slot::RearTubesheet) = 1002.f;
    }
    void crts(const RemovableCalls& c) {
        float c1 = 0.f, c2 = 0.f, r1 = 0.f, r2 = 0.f;
        ruvozRemovableTubesheets(e(), 1.f, 0.125f, 0.125f, 1.f, 0.f, 0.f, c1, c2, r1, r2, c);
    }
};

TEST_F(RuvozRun, ConfigurationCode) {
    struct Case {
        float front, rear;
        bool flanges;
        float config;
    };
    const Case cases[] = {{35.f, 50.f, false, 3.f}, {35.f, 76.f, false, 1.f}, {20.f, 50.f, true, 7.f}};
    for (const Case& c : cases) {
        floatingUnit(c.front, c.rear);
        if (!c.flanges) M(col::Material, slot::FrontCoverFlange) = 0.f;
        RemovableCalls calls = fakes();
        calls.TSCFLT = [this](Engine& en) {
            seen.config.push_back(en.store.work(rv::wk::Configuration));
        };
        calls.TSCUTB = calls.TSCFLT;  // rear head 76 is a U-tube end
        seen = {};
        crts(calls);
        ASSERT_FALSE(seen.config.empty());
        EXPECT_EQ(seen.config.front(), c.config) << c.front << " " << c.rear;
    }
}

// The floating tubesheet always needs more than the stationary one: with no thickness
// given the pair runs 20 times and stops with a status-log line; the stationary result is
// stored after each stationary run, the floating one once at the end. A given thickness
// runs the pair once. The first stationary run sees no earlier result.
TEST_F(RuvozRun, RepetitionIsBounded) {
    for (float given : {0.f, 2.f}) {
        SCOPED_TRACE(given);
        floatingUnit();
        M(col::Thickness, slot::FrontTubesheet) = given;
        out(rv::res::Thickness) = 5.f;  // a record the buffer held before the call
        out(rv::res::Face) = 6.f;
        int calls = 0;
        auto passLines = [this] {
            return std::count_if(host().logs.begin(), host().logs.end(), [](const std::string& l) {
                return l.find("V_CRTSMA") != std::string::npos;
            });
        };
        const auto linesBefore = passLines();
        std::vector<float> stationaryStored, floatingStored;
        RemovableCalls c = fakes();
        c.TSCFLT = [&](Engine& en) {
            ++calls;
            const bool floating = en.run.rc(rc::CurrentComponent) == 12.f;
            if (!floating) {
                seen.earlier.push_back(en.store.work(rv::wk::EarlierResult));
                seen.earlierFace.push_back(en.store.work(rv::wk::EarlierFace));
                stationaryStored.push_back(read(rv::kStationaryKey, {rv::res::Thickness})[0]);
            } else {
                floatingStored.push_back(read(rv::kFloatingKey, {rv::res::Thickness})[0]);
            }
            const float pass = static_cast<float>((calls + 1) / 2);
            en.store.out(rv::res::Required) = floating ? 100.f * pass : pass;
            en.store.out(rv::res::Thickness) = floating ? 1000.f + pass : pass;
        };
        crts(c);
        const int passes = given > 0.f ? 1 : 20;
        EXPECT_EQ(calls, 2 * passes);
        EXPECT_EQ(passLines() - linesBefore, given > 0.f ? 0 : 1);
        ASSERT_FALSE(seen.earlier.empty());
        EXPECT_EQ(seen.earlier[0], 0.f);
        EXPECT_EQ(seen.earlierFace[0], 0.f);
        for (int p = 2; p <= passes; ++p) {
            // Each stationary run sees the floating result of the pass before it, and
            // finds the stationary result of that pass stored.
            EXPECT_EQ(seen.earlier[static_cast<std::size_t>(p - 1)], 1000.f + (p - 1));
            EXPECT_EQ(stationaryStored[static_cast<std::size_t>(p - 1)], static_cast<float>(p - 1));
        }
        for (float v : floatingStored) EXPECT_EQ(v, 0.f);  // key 124 not yet written
        EXPECT_EQ(read(rv::kFloatingKey, {rv::res::Thickness})[0], 1000.f + passes);
        EXPECT_EQ(read(rv::kStationaryKey, {rv::res::Thickness})[0], static_cast<float>(passes));
    }
}

}  // namespace removable_test
}  // namespace
}  // namespace kalvo::test
