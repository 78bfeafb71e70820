// WRC 107 local stresses of a nozzle: the set-up of the input block and the stress driver.
// The factor routines are replaced by fakes that return the user factors as they stand.
//
// The worked nozzle (cylinder, round hollow attachment, check mode, US units): shell OD 40,
// thickness 0.5, no corrosion, no pad; nozzle OD 8.625, wall 0.5; p 150; S 17500, factor
// 1.5; P 1000, Vc 500, VL 300, Mc 5000, ML 10000, MT 2000; user factors 1..18 =
// 2.0, 0.1, 1.5, 0.3, 3.0, 0.05, 1.8, 0.09, 0.04, 1.8, 0.06, 1.0, 0.5, 2.5, 0.07, 2.0, 0.05, 0.06.
// By hand: T = 0.5, Rm = (40 - 0.5)/2 = 19.75, ro = 4.3125, gamma = 39.5,
// beta = 0.875 ro/Rm = 0.191060; Kn 1.51, Kb 1.24, F = max(2/(5.6 x 0.51^1.53846),
// 2/(10.74 x 0.24^1.17647)) = 1.006315, word 8 = F T = 0.503158; allowable 1.5 S = 26250;
// SPRS1 = (150 x 20 - 0.4 x 150 x 0.5)/0.5 = 5940, SPRS2 = (3000 - 1.4 x 75)/1 = 2895;
// 17 = Kn f1 P/(Rm T) = 305.82; 27 = 6 Kb f2 P/T^2 = 2976; 67 = 6 Kb f4 Mc/(Rm beta T^2) =
// 11830.1; 87 = 6 Kb f13 Mc/(Rm beta T^2) = 19716.8; 107 = 6 Kb f6 ML/(Rm beta T^2) =
// 3943.35; 137 = MT/(2 pi ro^2 T) = 34.23. Point Cl: ST1 = -275.24 - 303.93 + 2678.4 +
// 11830.1 + 5940 = 19869.3, ST2 = -305.82 - 202.62 + 1488 + 19716.8 + 2895 = 23591.4,
// TAUT = 34.23 - 44.27 = -10.04: SINT = 23591.4, the largest.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/records/wrc.h"
#include "core/slots.h"
#include "engine.h"
#include "localloads/wrcstr.h"
#include "platform/propsource/propsource.h"
#include "posted_messages.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace wrcstr_test {

using test::caseTrace;
using test::show;

constexpr std::array<float, 18> kUfac = {2.0f, 0.1f, 1.5f, 0.3f, 3.0f, 0.05f, 1.8f, 0.09f, 0.04f,
                                         1.8f, 0.06f, 1.0f, 0.5f, 2.5f, 0.07f, 2.0f, 0.05f, 0.06f};

// Answers property requests without a property file. Only code 5 yields a value, the stress S in
// the first word; a request for another code succeeds with zeros. With factor 1.5 the default S
// gives the 26250 allowable of the worked nozzle.
struct Materials final : PropertySource {
    float S = 17500.f;
    void prop(std::int64_t code, float, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        // The words belong to the caller, so they are cleared first; otherwise a code other than 5
        // would leave the results of an earlier request standing.
        std::fill(words.begin(), words.end(), 0.f);
        if (code == 5) words[0] = S;
    }
};

// Factors = the user factors; the out-of-range status and the missing-data flag as set.
struct FakeFactors final : WrcFactorRoutines {
    // Status handed back by each factor call. Leaving it 0 lets the driver go on to the stresses;
    // a test sets 1 to act out a geometry beyond the curves.
    std::int64_t outOfRange = 0;
    bool missing = false;
    // Mutable because the overrides are const. The count shows how many times the driver asked for
    // factors, and so whether it repeated its work.
    mutable int calls = 0;
    // Shared body of the three overrides. Geometry arguments are dropped, so a test controls the
    // driver through the user factors, the status and the missing-data flag alone.
    void give(Engine& e, std::int64_t& out, const std::array<float, 18>& ufac,
              std::array<float, 18>& f) const {
        ++calls;
        f = ufac;
        out = outOfRange;
        // Written on each call, also when false, so a flag raised earlier in the engine does not
        // carry over into the next reading.
        e.localLoads.wrcCurveDataMissing = missing;
    }
    void cylinder(Engine& e, float, float, float, std::int64_t& out, std::array<float, 12>&,
                  float, float, std::array<float, 18>& ufac,
                  std::array<float, 18>& f) const override {
        give(e, out, ufac, f);
    }
    void sphereRigid(Engine& e, float, std::int64_t& out, const std::array<float, 18>& ufac,
                     std::array<float, 18>& f) const override {
        give(e, out, ufac, f);
    }
    void sphereHollow(Engine& e, float, float, float, std::int64_t& out,
                      const std::array<float, 18>& ufac, std::array<float, 18>& f) const override {
        give(e, out, ufac, f);
    }
};

// Holds an engine on an empty run tree, the fake factors and the worked nozzle as an input block.
// Tests change a few words of the block and call stress(), or fill engine cells and call setUp().
// Results are then read from the record store, the posted messages and the log.
struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    // Bound to the engine that the tree owns, so tree has to stay declared ahead of it; members
    // are constructed in declaration order.
    Engine& e = *tree.e;
    Materials materials;
    FakeFactors fake;
    WrcInput b{};
    std::vector<test::PostedMessage> messages;
    // Starts at neither 0 nor 1, so an expectation on the status can only hold if the driver wrote
    // it.
    std::int64_t outOfRange = -1;

    Bench() {
        e.platform.setPropertySource(&materials);
        e.run.rc(rc::DesignCodeCopy) = 1.f;
        e.run.rc(rc::LengthStep) = 0.0625f;
        // The same component number is passed to WRCSTR in stress(). The set-up route takes no
        // such argument, and its warnings are expected to carry 61.
        e.run.rc(rc::CurrentComponent) = 61.f;
        // Kind 1 is a cylinder and 2 a sphere. For the attachment below, 2 is round hollow and 3
        // rectangular.
        b(wrcin::ShellKind) = 1.f;
        b(wrcin::Attachment) = 2.f;
        b(wrcin::ShellOD) = 40.f;
        b(wrcin::ShellThk) = 0.5f;
        b(wrcin::NozzleOD) = 8.625f;
        b(wrcin::NozzleThk) = 0.5f;
        b(wrcin::Pressure1) = 150.f;
        b(wrcin::Material) = 1109.f;
        b(wrcin::RadialLoad) = 1000.f;
        b(wrcin::CircShear) = 500.f;
        b(wrcin::LongShear) = 300.f;
        b(wrcin::CircMoment) = 5000.f;
        b(wrcin::LongMoment) = 10000.f;
        b(wrcin::Torsion) = 2000.f;
        for (long k = 1; k <= 18; ++k) b(wrcin::UserFactor(k)) = kUfac[static_cast<std::size_t>(k - 1)];
    }
    // Runs the stress driver directly on block b. The driver may change the block, as design mode
    // does with the pad thickness, so a test can read results back from b afterwards. Messages of
    // an earlier run are replaced.
    void stress() {
        messages = test::postedMessages(
            test::messagesOf(tree, [&] { WRCSTR(e, b, 61, outOfRange, 0.f, fake); }));
    }
    // Runs the set-up, which receives only the engine and the fakes. Words set in block b have no
    // effect here; the input has to be placed in the master and input cells.
    void setUp() {
        messages = test::postedMessages(test::messagesOf(tree, [&] { V_WRCGEN(e, fake); }));
    }
    // Tries to read the record of nozzle n. On success its words lie in e.store.in, where word()
    // and int64Word() pick them up.
    bool stored(long n = 1) {
        std::int64_t status = -1;
        DSKIO(e, compstore::Read, 0, 0, nozrec::WrcKey(n), status);
        return status == compstore::Done;
    }
    // Reads the record afresh on each call, so words of different nozzles can be asked for in any
    // order. The check is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    float word(long w, long n = 1) {
        EXPECT_TRUE(stored(n));
        return e.store.in(w);
    }
    // Assembles an eight-byte integer from float word w and the one after it; memcpy copies the
    // bits without converting them. It does no read of its own, so word() or stored() must have
    // loaded the wanted record first.
    std::int64_t int64Word(long w) {
        std::int64_t v = 0;
        std::memcpy(&v, &e.store.in(w), sizeof v);
        return v;
    }
    const test::PostedMessage* message(int n) const { return test::findMessage(messages, n); }
    bool logged(const std::string& part) const { return tree.host.logged(part); }
};

struct WordCase {
    long word;
    float expected;
    const char* why;
};

// Intensity words run Au, Al, Bu, Bl, Cu, Cl, Du, Dl from offset 0, so offset 5 is Cl, the
// governing point. The plain word numbers are the stress components worked out in the heading.
TEST(WrcStress, WorkedCylinderInCheckMode) {
    Bench b;
    b.stress();
    EXPECT_EQ(b.outOfRange, 0);
    EXPECT_TRUE(b.messages.empty());
    const WordCase kWords[] = {
        {wrcrec::EffThk, 0.5f, "T"},
        {wrcrec::Gamma, 39.5f, "Rm/T"},
        {wrcrec::Beta, 0.191060f, "0.875 ro/Rm"},
        {wrcrec::Fillet, 0.503158f, "F T"},
        {wrcrec::MeanRadius, 19.75f, "Rm"},
        {wrcrec::Allowable, 26250.f, "1.5 S"},
        {wrcrec::PressStress1, 5940.f, "SPRS1"},
        {wrcrec::PressStress2, 2895.f, "SPRS2"},
        {17, 305.82f, "P membrane phi"},
        {27, 2976.0f, "P bending phi"},
        {67, 11830.1f, "Mc bending phi"},
        {87, 19716.8f, "Mc bending x"},
        {107, 3943.35f, "ML bending phi"},
        {137, 34.23f, "MT shear"},
        {wrcrec::Intensity + 0, 5703.3f, "SINT Au"},
        {wrcrec::Intensity + 1, 11342.6f, "SINT Al"},
        {wrcrec::Intensity + 2, 7820.7f, "SINT Bu"},
        {wrcrec::Intensity + 3, 5985.3f, "SINT Bl"},
        {wrcrec::Intensity + 4, 18818.2f, "SINT Cu"},
        {wrcrec::Intensity + 5, 23591.4f, "SINT Cl"},
        {wrcrec::Intensity + 6, 21021.6f, "SINT Du"},
        {wrcrec::Intensity + 7, 15437.5f, "SINT Dl"},
        {wrcrec::Total1 + 5, 19869.3f, "ST1 Cl"},
        {wrcrec::Total2 + 5, 23591.4f, "ST2 Cl"},
        {wrcrec::PassPressure, 150.f, "pressure of pass 1"},
        {wrcrec::NozzleDiameter, 8.625f, "NZOD, no NZID"},
    };
    for (const WordCase& c : kWords) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("word", c.word), show("expected", c.expected)}));
        // The relative part allows for rounding in the hand work, about 11.8 on 23591.4. The small
        // absolute part keeps the limit from becoming too tight for values such as beta.
        EXPECT_NEAR(b.word(c.word), c.expected, 5e-4f * std::fabs(c.expected) + 1e-4f);
    }
    // Relies on the record that the last word() call of the loop left in the store.
    EXPECT_EQ(b.int64Word(wrcrec::Pass), 1);
    EXPECT_EQ(b.int64Word(wrcrec::DiameterKey), wrcrec::kOutsideKey);
    EXPECT_EQ(b.fake.calls, 1);  // one pass: no second pressure
}

// An allowable of 20000 is exceeded at Cl (23591.4) and Du (21021.6), while Cu at 18818.2 passes.
// The message must carry the larger value, and the record is stored in spite of the overstress.
TEST(WrcStress, OverstressedPointInCheckModePostsAndWritesTwoLines) {
    Bench b;
    b.b(wrcin::Allowable) = 20000.f;
    b.stress();
    const test::PostedMessage* m = b.message(186);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, "Warning");
    EXPECT_NEAR(m->v1, 23591.4, 23591.4 * 5e-4);
    EXPECT_NEAR(m->v2, 20000., 1e-3);
    EXPECT_EQ(b.e.run.rc(rc::Unit51Lines), 2.f);
    std::array<char, 80> line{};
    // Reads the second 80-character line of unit 51, the one expected to name the governing point.
    ASSERT_EQ(b.e.files.units.readDirect(51, 2, std::as_writable_bytes(std::span<char>(line))), 0);
    EXPECT_NE(std::string(line.data(), line.size()).find("Cl"), std::string::npos);
    EXPECT_TRUE(b.stored());
}

struct RangeCase {
    const char* why;
    float shellKind;
    float fittedCell;  // cell 3930
    int message;       // 0: none
};

// Goes through the set-up because the warning depends on master cell 3930: for a cylinder 0 gives
// message 357 and 1 gives 859, while the sphere case posts neither. No case may leave a record.
TEST(WrcStress, OutOfRangeEndsWithoutRecordAndTheSetUpWarns) {
    const RangeCase kCases[] = {
        {"cylinder, no fitted values, 3930 = 0", 1.f, 0.f, 357},
        {"cylinder, no fitted values, 3930 = 1", 1.f, 1.f, 859},
        {"sphere, 3930 = 2", 2.f, 2.f, 0},
    };
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.why);
        // A new bench for each case, so that no record, message or cell of the previous case can
        // satisfy the checks.
        Bench b;
        b.fake.outOfRange = 1;
        b.e.input.cell(in::WrcShellKind) = c.shellKind;
        const long K = slot::NozzleNeck(1);
        MasterArray& m = b.e.master;
        m.M(col::Material, K) = 1110.f;
        m.M(cells::nozzle::NozzleLocation, K) = 3.f;
        m.M(cells::nozzle::Host, K) = 1.f;
        m.M(col::OD, K) = 8.625f;
        m.M(col::Thickness, K) = 0.5f;
        m.M(col::Material, slot::Shell) = 1109.f;
        m.M(col::OD, slot::Shell) = 40.f;
        m.M(col::Thickness, slot::Shell) = 0.5f;
        m.M(cells::nozzle::WrcFittedCurves) = c.fittedCell;
        b.e.run.rc(rc::ShellSideDesignPressure) = 150.f;
        b.setUp();
        EXPECT_FALSE(b.stored());
        if (c.message == 0) {
            EXPECT_EQ(b.message(357), nullptr);
            EXPECT_EQ(b.message(859), nullptr);
        } else {
            const test::PostedMessage* msg = b.message(c.message);
            ASSERT_NE(msg, nullptr);
            EXPECT_EQ(msg->kind, "Warning");
            EXPECT_EQ(msg->component, 61);
        }
    }
}

TEST(WrcStress, DesignModeStopsAfterItsBoundOfPadRaises) {
    Bench b;
    // The pressure stress alone, 150 x 20 / 0.5 ~ 5940, lies far above 1000: no pad helps.
    b.b(wrcin::Allowable) = 1000.f;
    // Mode 2 thickens the pad by the length step of 0.0625 set in the bench and tries again while
    // a point is overstressed. An allowable that cannot be reached shows that the loop ends.
    b.b(wrcin::Mode) = 2.f;
    b.stress();
    ASSERT_NE(b.message(186), nullptr);
    EXPECT_NEAR(b.message(186)->v2, 1000., 1e-3);
    EXPECT_TRUE(b.logged("pad raises"));
    // 200 raises of 1/16 in, written back into the caller's block and the record.
    EXPECT_NEAR(b.b(wrcin::PadThk), 12.5f, 1e-3f);
    EXPECT_NEAR(b.word(wrcrec::PadThk), 12.5f, 1e-3f);
    EXPECT_EQ(b.b(wrcin::UserFactor(1)), 0.f);  // user factors dropped after the first raise
}

// The radial load stays at 1000, but zero factors, pressure and other loads make every intensity
// 0. Rating divides by the peak, so this case must end in an error with the loads unscaled.
TEST(WrcStress, LoadRatingWithZeroPeakPostsAndKeepsTheLoads) {
    Bench b;
    b.b(wrcin::Mode) = 3.f;
    b.b(wrcin::Pressure1) = 0.f;
    for (long w : {wrcin::CircShear, wrcin::LongShear, wrcin::CircMoment, wrcin::LongMoment,
                   wrcin::Torsion})
        b.b(w) = 0.f;
    for (long k = 1; k <= 18; ++k) b.b(wrcin::UserFactor(k)) = 0.f;  // zero factors: P gives 0
    b.stress();
    ASSERT_NE(b.message(347), nullptr);
    EXPECT_EQ(b.message(347)->kind, "Error");
    EXPECT_EQ(b.word(wrcrec::RadialLoad), 1000.f);  // not divided
}

TEST(WrcStress, LoadRatingScalesTheLoadsIntoTheWindow) {
    Bench b;
    // No pressure: the intensities are proportional to the loads, so one scaling by
    // Smax / (0.9999 x 26250) lands the peak at 0.9999 of the allowable. Without pressure
    // Cu governs: ST1 = -275.24 - 303.93 - 2678.4 - 11830.1 = -15087.7, ST2 = -305.82 -
    // 202.62 - 1488 - 19716.8 = -21713.2, TAUT = 34.23 - 44.28: SINT = 21713.2.
    b.b(wrcin::Mode) = 3.f;
    b.b(wrcin::Pressure1) = 0.f;
    b.stress();
    const float peak = b.word(wrcrec::Intensity + 4);
    EXPECT_NEAR(peak, 0.9999f * 26250.f, 2.f);
    // The load is multiplied by 26247.375 / 21713.2 = 1.20882, giving about 1208.8; the torsion
    // below grows by the same ratio to about 2417.6.
    EXPECT_NEAR(b.word(wrcrec::RadialLoad), 1000.f * 0.9999f * 26250.f / 21713.2f, 0.5f);
    EXPECT_NEAR(b.word(wrcrec::Torsion), 2000.f * 0.9999f * 26250.f / 21713.2f, 1.f);
    EXPECT_TRUE(b.messages.empty());
}

TEST(WrcStress, UndefinedModeIsCheckedOnceWithAStatusLine) {
    Bench b;
    b.b(wrcin::Mode) = 7.f;
    // Lowered beneath the 23591.4 at Cl so that check mode has a point to report; with the 26250
    // allowable the run would post nothing.
    b.b(wrcin::Allowable) = 20000.f;
    b.stress();
    EXPECT_TRUE(b.logged("mode 7"));
    EXPECT_NE(b.message(186), nullptr);  // check mode reports the point
    EXPECT_EQ(b.fake.calls, 1);
}

struct UndefinedCase {
    const char* why;
    float shellKind, attachment, c1, c2, nozzleThk, mode;
    bool missing;
};

// The fake's own status stays 0 in these cases, so the expected 1 has to come from the driver.
// Undefined geometry and missing curve data both end without a record but must be told apart in
// the log.
TEST(WrcStress, UndefinedGeometryOrMissingCurveDataStoresNoRecord) {
    const UndefinedCase kCases[] = {
        {"rectangular on a cylinder with c2 = 0", 1.f, 3.f, 2.f, 0.f, 0.5f, 1.f, false},
        {"hollow attachment on a sphere without wall", 2.f, 2.f, 0.f, 0.f, 0.f, 1.f, false},
        {"missing curve data, design mode", 1.f, 2.f, 0.f, 0.f, 0.5f, 2.f, true},
        {"missing curve data, check mode", 2.f, 2.f, 0.f, 0.f, 0.5f, 1.f, true},
    };
    for (const UndefinedCase& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.b(wrcin::ShellKind) = c.shellKind;
        b.b(wrcin::Attachment) = c.attachment;
        b.b(wrcin::HalfLength1) = c.c1;
        b.b(wrcin::HalfLength2) = c.c2;
        b.b(wrcin::NozzleThk) = c.nozzleThk;
        b.b(wrcin::Mode) = c.mode;
        b.fake.missing = c.missing;
        b.stress();
        EXPECT_EQ(b.outOfRange, 1);
        EXPECT_FALSE(b.stored());
        // The status line says which of the two ended the nozzle.
        const auto& logs = b.tree.host.logs;
        const auto says = [&](const char* text) {
            return std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
                return l.find(text) != std::string::npos;
            });
        };
        // An exact count also shows that design mode does not repeat the line by going on to raise
        // the pad.
        EXPECT_EQ(says("needs WRC 107 curve data the installation does not hold"),
                  c.missing ? 1 : 0);
        EXPECT_EQ(says("leaves the WRC 107 parameters undefined"), c.missing ? 0 : 1);
    }
}

// ---- The set-up ----

struct SetUpBench : Bench {
    // The two sides get different pressures, temperatures and corrosion, so an expected word
    // reveals which side the set-up read. The base constructor has already installed the property
    // source.
    SetUpBench() {
        MasterArray& m = e.master;
        e.run.rc(rc::ShellSideDesignPressure) = 150.f;
        e.run.rc(rc::TubeSideDesignPressure) = 300.f;
        m.M(cells::side::DesignTemp, slot::ShellSide) = 200.f;
        m.M(cells::side::DesignTemp, slot::TubeSide) = 400.f;
        m.M(cells::side::Corrosion, slot::ShellSide) = 0.125f;
        m.M(cells::side::Corrosion, slot::TubeSide) = 0.0625f;
        e.input.cell(in::AllNozzlesRadialLoad) = 500.f;
    }
    // Gives each neck the same 8.625 by 0.5 size, so differences between records come from the
    // host slot and from the loads.
    void nozzle(long n, long host) {
        MasterArray& m = e.master;
        const long K = slot::NozzleNeck(n);
        m.M(col::Material, K) = 1110.f;
        m.M(cells::nozzle::NozzleLocation, K) = 3.f;
        m.M(cells::nozzle::Host, K) = static_cast<float>(host);
        m.M(col::OD, K) = 8.625f;
        m.M(col::Thickness, K) = 0.5f;
    }
    // A diameter of 0 means not given. With OD 40 and thickness 0.5 the inside becomes 39; with OD
    // 0 the given ID is used as it stands.
    void host(long s, float od, float id, float t) {
        e.master.M(col::Material, s) = 1109.f;
        e.master.M(col::OD, s) = od;
        e.master.M(col::ID, s) = id;
        e.master.M(col::Thickness, s) = t;
    }
};

// One set-up call handles three nozzles on different hosts. Nozzle 3 alone has its own axial
// force, so nozzle 2 shows the general load. The membrane factor is given both as 1.3 and as an
// override of 1.8, and the override must win for the first nozzle and the last.
TEST(WrcSetUp, NozzleWordsFollowTheirHostAndSide) {
    SetUpBench b;
    b.host(slot::FrontCover, 40.f, 0.f, 1.f);
    b.host(slot::KettleCylinder, 0.f, 60.f, 0.75f);
    b.host(slot::Shell, 40.f, 0.f, 0.5f);
    b.nozzle(1, slot::FrontCover);
    b.nozzle(2, slot::KettleCylinder);
    b.nozzle(3, slot::Shell);
    b.e.input.cell(in::NozzleAxialForce(3)) = -200.f;
    b.e.input.cell(in::WrcMembraneScfOverride) = 1.8f;
    b.e.input.cell(in::WrcBendingScfOverride) = 1.6f;
    b.e.input.cell(in::WrcMembraneScf) = 1.3f;
    b.setUp();
    struct Case {
        long n, word;
        float expected;
        const char* why;
    };
    const Case kCases[] = {
        {1, wrcrec::ShellKind, 2.f, "front cover: a sphere"},
        {1, wrcrec::PassPressure, 300.f, "front cover: tube-side pressure"},
        {1, wrcrec::DesignTemp, 400.f, "tube-side temperature"},
        {1, wrcrec::ShellCorr, 0.0625f, "tube-side corrosion"},
        {2, wrcrec::ShellKind, 1.f, "kettle shell cylinder: a cylinder"},
        {2, wrcrec::ShellThk, 0.75f, "slot 127 thickness"},
        {2, wrcrec::ShellIDUsed, 60.f, "slot 127 inside diameter (no OD)"},
        {2, wrcrec::PassPressure, 150.f, "shell side"},
        {3, wrcrec::ShellIDUsed, 39.f, "OD given: SHID 0, inside = 40 - 2 x 0.5"},
        {3, wrcrec::RadialLoad, -200.f, "own load replaces the general 500"},
        {2, wrcrec::RadialLoad, 500.f, "general load"},
        {1, wrcrec::MembraneScf, 1.8f, "input 1210 replaces Kn"},
        {3, wrcrec::MembraneScf, 1.8f, "and stays replaced"},
        {3, wrcrec::BendingScf, 1.6f, "input 1209 replaces Kb"},
        {3, wrcrec::JointEff, 1.f, "joint efficiency 1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, "set-up table", {show("nozzle", c.n), show("word", c.word)}));
        // At 300 neighbouring float values lie about 3e-5 apart, so this limit demands an exact
        // match for the larger words and leaves room for rounding only in the small ones.
        EXPECT_NEAR(b.word(c.word, c.n), c.expected, 1e-5f);
    }
    EXPECT_TRUE(b.logged(" V_WRCGEN - Calculating loads - WRC method"));
}

}  // namespace wrcstr_test
}  // namespace
}  // namespace kalvo
