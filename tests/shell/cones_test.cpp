// Kettle shell and its conical reducer: the reducer's angle and length, the kettle's
// defaults and design lengths, the EN thickness equalisation, the two junction checks with
// their re-design loops and their bound, and the Division 2 analysis. Expected values are
// worked by hand from the stated rules; each row carries its working.
//
// The junction checks are driven by a scripted check handed to the step in place of the
// real one (designKettle): no real junction asks for more thickness again after a re-design,
// so only a scripted one can show the order of the checks and the bound of the loops.

#include "components/designs.h"
#include "shell/cones.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress/conjan.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "shell/shellparts.h"
#include "shell/steps.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/fakes/page_recorder.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace cones_test {

using test::caseTrace;
using namespace kettle;

constexpr long kPlate = 201;  // class 51 plate, carbon steel, 20000 psi
constexpr long kReducer = slot::KettleReducer;
constexpr long kKettle = slot::KettleCylinder;
constexpr long kShell = slot::Shell;

// ---- The scripted junction check ----

// What the scripted check answers at each call.
enum class Ask {
    Nothing,            // both ends hold
    ThickerConeOnce,    // the first large-end check asks for the cone 1/8 thicker
    ThickerConeAlways,  // every large-end check asks for the cone 1/16 thicker
    ThickerKettleOnce,  // the first large-end check thickens the kettle shell by 1/8
    ThickerKettleAlways,
    ThickerShellOnce,  // the first small-end check thickens the shell by 1/8
    CylinderRequired,  // the large end needs 0.4 of the kettle shell (record word 29)
};

struct Call {
    float mode, end, P, temperature, alpha, junction;
    float cone, kettle, shell;  // M(4, 126), M(4, 127), M(4, 1) at the call
};

struct Script {
    Ask ask = Ask::Nothing;
    std::vector<Call> calls;
    int largeCalls = 0, smallCalls = 0;
};
Script* gScript = nullptr;

// Record word 48 carries the junction number, so that a stored record says which end
// wrote it; word 22 the cone thickness reached.
void scriptedCheck(Engine& e, const ConeJunctionArgs& a) {
    const float mode = a.mode, end = a.end, P = a.P, alpha = a.alpha, junction = a.junction;
    const std::span<const float> temperature = a.temperature;
    const std::span<float, 100> record = a.record;
    ConjckOut& out = a.out;
    Script& s = *gScript;
    auto& M = e.master;
    out = ConjckOut{};
    const float cone = M.M(col::Thickness, kReducer);
    s.calls.push_back({mode, end, P, temperature[0], alpha, junction, cone,
                       M.M(col::Thickness, kKettle), M.M(col::Thickness, kShell)});
    record[47] = junction;
    record[21] = cone;
    record[28] = 0.f;
    const bool large = end == 1.f;
    const int n = large ? ++s.largeCalls : ++s.smallCalls;
    if (large) out.limitAngle = 17.f;
    if (!large && mode == 1.f) {
        out.bandMaterial = 7.f;
        out.bandDiameter = 40.f;
        out.bandThickness = 0.25f;
    }
    switch (s.ask) {
        case Ask::ThickerConeOnce:
            if (large && n == 1) record[21] = cone + 0.125f;
            break;
        case Ask::ThickerConeAlways:
            if (large) record[21] = cone + 0.0625f;
            break;
        case Ask::ThickerKettleOnce:
            if (large && n == 1) out.thickened = M.M(col::Thickness, kKettle) + 0.125f;
            break;
        case Ask::ThickerKettleAlways:
            if (large) out.thickened = M.M(col::Thickness, kKettle) + 0.0625f;
            break;
        case Ask::ThickerShellOnce:
            if (!large && n == 1) out.thickened = M.M(col::Thickness, kShell) + 0.125f;
            break;
        case Ask::CylinderRequired:
            if (large) record[28] = 0.4f;
            break;
        case Ask::Nothing:
            break;
    }
}

class Kettle : public ::testing::Test {
  protected:
    void SetUp() override {
        test::addPlate(lib_, kPlate, 20000.f);
        e().platform.setPropertySource(&lib_);
        gScript = &script_;
        us();
    }
    void TearDown() override { gScript = nullptr; }
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }

    // A US run under ASME rules of a kettle with a U-tube bundle (kind 2): shell OD 40 in,
    // wall 1/2; kettle shell OD 48, wall 1/2; reducer of wall 1/2; tubes 240 in long;
    // 100 psi at 300 deg F on the shell side; the run's cone angle 30.
    void us() {
        test::setUsAsmeRun(e());
        rc(rc::HeadStraightFlange) = 2.f;
        rc(rc::ShellSideDesignPressure) = 100.f;
        M(cells::side::ShellSideDesignTemp) = 300.f;
        M(cells::general::DefaultConeAngle) = 30.f;
        M(cells::bundle::TubeLength) = 240.f;
        M(col::Material, kShell) = kPlate;
        M(col::OD, kShell) = 40.f;
        M(col::Thickness, kShell) = 0.5f;
        M(col::Material, kKettle) = kPlate;
        M(col::OD, kKettle) = 48.f;
        M(col::Thickness, kKettle) = 0.5f;
        M(col::Material, kReducer) = kPlate;
        M(col::Thickness, kReducer) = 0.5f;
        M(cells::flange::BodyFlange22Material) = kPlate;
    }
    // A new run of the same tree, set up as us() does.
    void fresh() {
        e().beginRun();
        tree_.setPaths();
        us();
    }
    void si() {
        test::setUnits(e(), 2);
        rc(rc::UnitSystemCopy) = 2.f;
        rc(rc::LengthStep) = 1.f;
        rc(rc::HeadStraightFlange) = 50.f;
    }
    void designCode(float dc) {
        M(cells::general::DesignCodeSpec) = dc;
        rc(rc::DesignCodeCopy) = dc;
    }
    void kind(float k) { M(cells::general::ExchangerKind) = k; }
    void run() { designKettle(e(), scriptedCheck); }
    // Record word w of a stored key (0 when the key was never written).
    float stored(long key, long w) {
        std::int64_t status = 0;
        DSKIO(e(), compstore::Read, 0, 0, key, status);
        return e().store.in(w);
    }
    void store(long key, long records, long w, float v) {
        e().store.out = {};
        e().store.out(w) = v;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, records, key, status);
    }
    bool logged(const std::string& text) const {
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
    Script script_;
};

// ---- The reducer's angle and length ----

// Axial length of the reducer: the diameter difference over 2 tan alpha, rounded up to the
// length step; the inside diameters win; missing end diameters come from the kettle shell
// and the shell; a missing angle from the run's, else 30 degrees.
TEST_F(Kettle, ReducerLength) {
    struct Case {
        float DLo, DSo, DLi, DSi, alpha, runAlpha;
        bool metric;
        float length, alphaOut;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {48.f, 40.f, 0.f, 0.f, 30.f, 30.f, false, 6.9375f, 30.f, "outside diameters",
         "8 / (2 tan 30) = 6.9282 -> 6.9375"},
        {48.f, 40.f, 47.f, 39.5f, 30.f, 30.f, false, 6.5f, 30.f, "the inside diameters win",
         "7.5 / (2 tan 30) = 6.4952 -> 6.5"},
        {48.f, 40.f, 0.f, 0.f, 0.f, 20.f, false, 11.f, 20.f, "the run's angle",
         "8 / (2 tan 20) = 8 / 0.727940 = 10.98991 -> 11"},
        {48.f, 40.f, 0.f, 0.f, 0.f, 0.f, false, 6.9375f, 30.f, "no angle at all: 30",
         "8 / (2 tan 30) -> 6.9375"},
        {0.f, 0.f, 0.f, 0.f, 30.f, 30.f, false, 6.9375f, 30.f,
         "end diameters of the kettle shell (48) and the shell (40)", "as the first row"},
        {1200.f, 1000.f, 0.f, 0.f, 30.f, 30.f, true, 174.f, 30.f, "millimetres",
         "200 / (2 tan 30) = 173.205 -> 174"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        fresh();
        if (c.metric) {
            si();
            M(col::OD, kShell) = 1000.f;
            M(col::OD, kKettle) = 1200.f;
        }
        M(col::OD, kReducer) = c.DLo;
        M(cells::kettle::ReducerSmallEndOD, kReducer) = c.DSo;
        M(col::ID, kReducer) = c.DLi;
        M(cells::kettle::ReducerSmallEndID, kReducer) = c.DSi;
        M(cells::kettle::ReducerHalfApexAngle, kReducer) = c.alpha;
        M(cells::general::DefaultConeAngle) = c.runAlpha;
        run();
        EXPECT_FLOAT_EQ(M(cells::kettle::ReducerLength, kReducer), c.length);
        EXPECT_FLOAT_EQ(M(cells::kettle::ReducerHalfApexAngle, kReducer), c.alphaOut);
        EXPECT_GT(M(col::OD, kReducer), 0.f);
        EXPECT_GT(M(cells::kettle::ReducerSmallEndOD, kReducer), 0.f);
    }
}

TEST(ConeAxialLength, HalfTheDifferenceOverTheTangent) {
    EXPECT_NEAR(coneAxialLength(8.f, 30.f), 6.9282f, 5e-4f) << "8 / (2 tan 30)";
    EXPECT_NEAR(coneAxialLength(8.f, 45.f), 4.f, 1e-4f) << "8 / (2 tan 45)";
    EXPECT_EQ(coneAxialLength(8.f, 0.f), 0.f) << "no angle, no length";
    EXPECT_EQ(coneAxialLength(8.f, 120.f), 0.f) << "no cone beyond 90 degrees";
}

// ---- Design length of the kettle shell ----

// Fixed tubesheets (kind 1): the given length, else the tube length, less the two shell
// bands and the two cones when the overall dimensions ask for it; the band length by
// default 3 x 2 in or the given one; the provisional cone length from the reducer's
// diameters, else from the kettle and shell diameters at the run's angle (whole inches).
TEST_F(Kettle, FixedTubesheetDesignLength) {
    struct Case {
        float flag, band, givenBand, givenLength, designLength;
        bool reducer;
        float shellOD, shellID;
        float expected, bandOut;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {2.f, 6.f, 0.f, 0.f, 0.f, true, 40.f, 0.f, 214.1875f, 6.f, "bands and cones off",
         "L_c = 8 / (2 tan 30) = 6.9282; 240 - 12 - 13.8564 = 214.1436 -> 214.1875"},
        {2.f, 0.f, 0.f, 0.f, 0.f, true, 40.f, 0.f, 214.1875f, 6.f, "default band 3 x 2 in",
         "as above with the band 6"},
        {2.f, 6.f, 10.f, 0.f, 0.f, true, 40.f, 0.f, 206.1875f, 10.f, "given band 10",
         "240 - 20 - 13.8564 = 206.1436 -> 206.1875"},
        {1.f, 6.f, 0.f, 0.f, 0.f, true, 40.f, 0.f, 240.f, 6.f, "the tube length", "240"},
        {2.f, 6.f, 0.f, 200.f, 0.f, true, 40.f, 0.f, 200.f, 6.f, "the given length", "200"},
        {2.f, 6.f, 0.f, 200.f, 150.f, true, 40.f, 0.f, 150.f, 6.f, "a design length stays", "150"},
        {2.f, 6.f, 0.f, 0.f, 0.f, false, 40.f, 0.f, 216.f, 6.f,
         "no reducer: the cone from the kettle and shell diameters",
         "L_c = trunc(0.5 x 8 / tan 30) = trunc(6.9282) = 6; 240 - 12 - 12 = 216"},
        {2.f, 6.f, 0.f, 0.f, 0.f, false, 0.f, 39.f, 216.f, 6.f,
         "no reducer, no shell OD: its ID and two walls", "39 + 2 x 0.5 = 40; as above"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        fresh();
        kind(1.f);
        M(cells::kettle::OverallLengthsFlag) = c.flag;
        M(cells::cylinder::ShellBandLengthGiven) = c.band;
        in(in::ShellCylinderLength) = c.givenBand;
        M(cells::cylinder::Length, kKettle) = c.givenLength;
        M(cells::cylinder::DesignLength, kKettle) = c.designLength;
        if (!c.reducer) M(col::Material, kReducer) = 0.f;
        M(col::OD, kShell) = c.shellOD;
        M(col::ID, kShell) = c.shellID;
        script_ = {};
        run();
        EXPECT_FLOAT_EQ(M(cells::cylinder::DesignLength, kKettle), c.expected);
        EXPECT_FLOAT_EQ(M(cells::cylinder::ShellBandLengthGiven), c.bandOut);
        // Fixed tubesheets check the reducer's two junctions too, at the design pressure.
        EXPECT_EQ(script_.calls.size(), c.reducer ? 2u : 0u);
        for (const Call& k : script_.calls) EXPECT_FLOAT_EQ(k.P, 100.f);
    }
}

// Other kinds: the given length, else 1.1 x the tube length, with the shell cover's
// straight flange and a share of its dished depth when the cover is dished and no body
// flange 22 closes the shell (0.333; EN 0.4 below 30, else nothing); rounded up.
TEST_F(Kettle, DesignLength) {
    struct Case {
        float dc, flange22, coverType, enValue, given;
        float expected;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {1.f, kPlate, 2.f, 0.f, 0.f, 264.f, "body flange 22", "1.1 x 240 = 264"},
        {1.f, 0.f, 2.f, 0.f, 0.f, 269.375f, "ellipsoidal cover",
         "264 + 2 + 0.333 x 10 = 269.33 -> 269.375"},
        {1.f, 0.f, 7.f, 0.f, 0.f, 269.375f, "hemispherical cover", "as above"},
        {1.f, 0.f, 4.f, 0.f, 0.f, 264.f, "flat cover", "264"},
        {4.f, 0.f, 3.f, 20.f, 0.f, 270.f, "EN, below 30", "264 + 2 + 0.4 x 10 = 270"},
        {4.f, 0.f, 3.f, 40.f, 0.f, 266.f, "EN, 30 and above", "264 + 2 = 266"},
        {1.f, 0.f, 2.f, 0.f, 100.f, 100.f, "given length", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        fresh();
        designCode(c.dc);
        M(cells::flange::BodyFlange22Material) = c.flange22;
        M(cells::cover::ShellCoverType) = c.coverType;
        M(cells::cover::ShellCoverStraightFlange) = 2.f;
        M(cells::cover::ShellCoverDepth) = 12.f;
        M(cells::side::EnLengthValue) = c.enValue;
        M(cells::cylinder::Length, kKettle) = c.given;
        run();
        EXPECT_FLOAT_EQ(M(cells::cylinder::DesignLength, kKettle), c.expected);
    }
}

// ---- Defaults of fixed-tubesheet units ----

// Shell OD 40 (ID 39) and no kettle diameter: 1.2 x 40 = 48 (a multiple of 1/16) and
// Warning 16 for the kettle shell; with the kettle's inside diameter alone neither.
TEST_F(Kettle, FixedTubesheetKettleDiameter) {
    kind(1.f);
    M(col::ID, kShell) = 39.f;
    M(col::OD, kKettle) = 0.f;
    std::string lines = test::messagesOf(tree_, [&] { run(); });
    EXPECT_FLOAT_EQ(M(col::OD, kKettle), 48.f);
    EXPECT_NE(lines.find("Message,Warning;  16;127;"), std::string::npos) << lines;

    fresh();
    kind(1.f);
    M(col::OD, kKettle) = 0.f;
    M(cells::cylinder::KettleID, kKettle) = 46.f;
    lines = test::messagesOf(tree_, [&] { run(); });
    EXPECT_NE(M(col::OD, kKettle), 48.f);
    EXPECT_EQ(lines.find("  16;127;"), std::string::npos) << lines;

    // Millimetres: 1.2 x 1000 = 1200 and the band 3 x 50 = 150.
    fresh();
    si();
    kind(1.f);
    M(col::OD, kShell) = 1000.f;
    M(col::OD, kKettle) = 0.f;
    M(cells::cylinder::ShellBandLengthGiven) = 0.f;
    run();
    EXPECT_FLOAT_EQ(M(col::OD, kKettle), 1200.f);
    EXPECT_FLOAT_EQ(M(cells::cylinder::ShellBandLengthGiven), 150.f);
}

// ---- EN thickness equalisation ----

TEST_F(Kettle, EnThicknessEqualisation) {
    struct Case {
        float alpha, option, cone, givenShell, shell;
        bool equalised;
        const char* warned;  // the message line expected, or nullptr
        const char* why;
    };
    const Case cases[] = {
        {20.f, 0.f, 0.f, 0.f, 0.5f, true, nullptr,
         "angle 20: the reducer and the shell take the kettle's 0.75"},
        {20.f, 0.f, 0.5f, 0.f, 0.5f, true, "Message,Warning; 900;126;",
         "a given reducer thinner than the kettle"},
        {20.f, 0.f, 0.f, 0.5f, 0.5f, true, "Message,Warning; 900; 1;",
         "a given shell thinner than the kettle"},
        {40.f, 0.f, 0.f, 0.f, 0.5f, false, nullptr, "angle 40: nothing"},
        {40.f, 2.f, 0.f, 0.f, 0.5f, true, nullptr, "angle 40 with the option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        designCode(4.f);
        M(col::Thickness, kKettle) = 0.75f;
        M(cells::kettle::ReducerHalfApexAngle, kReducer) = c.alpha;
        M(cells::kettle::EnEqualiseOption) = c.option;
        M(col::Thickness, kReducer) = c.cone;
        in(in::ShellThickness) = c.givenShell;
        M(col::Thickness, kShell) = c.shell;
        const std::string lines = test::messagesOf(tree_, [&] { run(); });
        const float tk = M(col::Thickness, kKettle);
        if (c.equalised && c.cone <= 0.f) {
            EXPECT_FLOAT_EQ(M(col::Thickness, kReducer), tk);
        }
        if (c.equalised && c.givenShell <= 0.f) {
            EXPECT_FLOAT_EQ(M(col::Thickness, kShell), tk);
        }
        if (!c.equalised) {
            EXPECT_FLOAT_EQ(M(col::Thickness, kShell), 0.5f);
        }
        if (c.givenShell > 0.f) {
            EXPECT_FLOAT_EQ(M(col::Thickness, kShell), c.givenShell);
        }
        if (c.warned) {
            EXPECT_NE(lines.find(c.warned), std::string::npos) << lines;
        } else {
            EXPECT_EQ(lines.find(" 900;"), std::string::npos) << lines;
        }
    }
}

// ---- Junction checks ----

// Both ends checked in order, in mode 1 (band) outside design code 2, with the run's
// pressure, temperature and cone angle; the cells of the junction slots from the check's
// outputs; key 183 holds the small end's record (and HeadWork in records 2 and 3), except
// in EN runs, where the small end's write repeats the large end's buffer.
TEST_F(Kettle, JunctionChecksBandMode) {
    struct Case {
        float dc;
        float keyEnd;  // junction number in the record of key 183
        const char* why;
    };
    const Case cases[] = {{1.f, 184.f, "ASME"}, {4.f, 183.f, "EN: the large end's buffer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        designCode(c.dc);
        M(cells::kettle::ReducerHalfApexAngle, kReducer) =
            40.f;  // no EN equalisation; the checks take the run's 30
        M(ColJunctionZero6, LargeEndJunction) = 5.f;
        e().walls.heads.headWork(9) = 3.5f;
        script_ = {};
        run();
        ASSERT_EQ(script_.calls.size(), 2u);
        const Call& L = script_.calls[0];
        const Call& S = script_.calls[1];
        EXPECT_EQ(L.end, 1.f);
        EXPECT_EQ(L.junction, 183.f);
        EXPECT_EQ(S.end, 0.f);
        EXPECT_EQ(S.junction, 184.f);
        for (const Call& k : script_.calls) {
            EXPECT_EQ(k.mode, 1.f);
            EXPECT_EQ(k.P, 100.f);
            EXPECT_EQ(k.temperature, 300.f);
            EXPECT_EQ(k.alpha, 30.f);
        }
        EXPECT_EQ(M(ColLimitAngle, LargeEndJunction), 17.f);
        EXPECT_EQ(M(ColLimitAngle, SmallEndJunction), 0.f);
        EXPECT_EQ(M(ColJunctionZero6, LargeEndJunction), 0.f);
        EXPECT_EQ(M(ColBandMaterial, SmallEndJunction), 7.f);
        EXPECT_EQ(M(ColBandThickness, SmallEndJunction), 0.25f);
        EXPECT_EQ(stored(JunctionKey, 48), c.keyEnd);
        for (long w : {1L, 9L, 81L, 200L})
            EXPECT_EQ(stored(JunctionKey, HeadWorkAt + w), e().walls.heads.headWork(w));
        EXPECT_EQ(M(col::Thickness, kReducer), 0.5f);
        EXPECT_EQ(rc(rc::CurrentComponent), 1.f);
    }
}

// Design code 2 thickens: a thicker cone goes back to the reducer's design and both ends
// again; a thickened kettle shell back to the kettle's design; a thickened shell is
// designed again, its record gets the thickness, and the reducer follows. The reducer's
// record keeps the junction record in words 121-220.
TEST_F(Kettle, JunctionReturns) {
    struct Case {
        Ask ask;
        std::vector<float> ends;  // junction numbers in the order checked
        float cone, kettle, shell;
        const char* why;
    };
    const Case cases[] = {
        {Ask::Nothing, {183.f, 184.f}, 0.5f, 0.5f, 0.5f, "both ends hold"},
        {Ask::ThickerConeOnce,
         {183.f, 183.f, 184.f},
         0.625f,
         0.5f,
         0.5f,
         "a thicker cone: back to the reducer"},
        {Ask::ThickerKettleOnce,
         {183.f, 183.f, 184.f},
         0.5f,
         0.625f,
         0.5f,
         "a thicker kettle shell: back to the kettle shell"},
        {Ask::ThickerShellOnce,
         {183.f, 184.f, 183.f, 184.f},
         0.5f,
         0.5f,
         0.625f,
         "a thicker shell: the shell again, then back to the reducer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        designCode(2.f);
        store(kShell, kCylinderRecords, CylinderCalcThk, 0.3f);
        script_ = {};
        script_.ask = c.ask;
        run();
        std::vector<float> ends;
        for (const Call& k : script_.calls) {
            ends.push_back(k.junction);
            EXPECT_EQ(k.mode, 0.f);
        }
        EXPECT_EQ(ends, c.ends);
        EXPECT_FLOAT_EQ(M(col::Thickness, kReducer), c.cone);
        EXPECT_FLOAT_EQ(M(col::Thickness, kKettle), c.kettle);
        EXPECT_FLOAT_EQ(M(col::Thickness, kShell), c.shell);
        if (c.ask == Ask::ThickerShellOnce) {
            EXPECT_FLOAT_EQ(stored(kShell, CylinderCalcThk), 0.625f);
        }
        // The last check is the small end: its record is in key 183 and in the reducer's.
        EXPECT_EQ(stored(JunctionKey, 48), 184.f);
        EXPECT_EQ(stored(kReducer, JunctionWordsAt + 48), 184.f);
        EXPECT_FALSE(logged("V_CONES"));
    }
}

// The kettle shell's record gets the thickness the large end requires of it when that is
// more than its calculated thickness.
TEST_F(Kettle, RequiredKettleThicknessIntoItsRecord) {
    designCode(2.f);
    store(kKettle, kCylinderRecords, CylinderCalcThk, 0.3f);
    script_.ask = Ask::CylinderRequired;
    run();
    EXPECT_FLOAT_EQ(stored(kKettle, CylinderCalcThk), 0.4f);
}

// A check that asks for more every time: ten re-designs, then the last thicknesses stand
// and the status log says so.
TEST_F(Kettle, ReturnsAreBounded) {
    struct Case {
        Ask ask;
        float cone, kettle;
        const char* what;
    };
    const Case cases[] = {
        {Ask::ThickerConeAlways, 0.5f + 10 * 0.0625f, 0.5f, "thicker reducer"},
        {Ask::ThickerKettleAlways, 0.5f, 0.5f + 10 * 0.0625f, "thicker kettle shell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        tree_.host.logs.clear();
        designCode(2.f);
        script_ = {};
        script_.ask = c.ask;
        run();
        EXPECT_EQ(script_.largeCalls, kMaxJunctionReturns + 1);
        EXPECT_EQ(script_.smallCalls, 0);
        EXPECT_FLOAT_EQ(M(col::Thickness, kReducer), c.cone);
        EXPECT_FLOAT_EQ(M(col::Thickness, kKettle), c.kettle);
        EXPECT_TRUE(logged(std::string("V_CONES - the reducer's junction checks still ask for a ") +
                           c.what));
        EXPECT_EQ(rc(rc::CurrentComponent), 1.f);
    }
}

// No junction checks under the second RUVOZ path or without a reducer (fixed-tubesheet
// units check them: FixedTubesheetDesignLength).
TEST_F(Kettle, NoJunctionChecks) {
    struct Case {
        float kind, rc24, reducer;
        const char* why;
    };
    const Case cases[] = {{2.f, 3.f, kPlate, "run control word 24 = 3"},
                          {2.f, 1.f, 0.f, "no reducer material"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        kind(c.kind);
        rc(rc::DesignCodeCopy) = c.rc24;
        M(col::Material, kReducer) = c.reducer;
        script_ = {};
        run();
        EXPECT_TRUE(script_.calls.empty());
    }
}

// ---- Division 2 analysis ----

// With the division flag 2 the junctions are analysed after the checks; without a reducer
// material nothing is analysed: the state holds no infinite or undefined value, the status
// log says why and the report mode writes no "V_NP" page.
TEST_F(Kettle, Division2Analysis) {
    test::PageRecorder pages;
    e().platform.setPages(&pages);
    auto reducerGeometry = [&] {
        M(col::ID, kReducer) = 47.f;
        M(cells::kettle::ReducerSmallEndID, kReducer) = 39.f;
        M(cells::kettle::ReducerAllowance, kReducer) = 0.125f;
        e().div2.recA(1)(div2w::Allowable) = 20000.f;
        e().div2.kettle(div2w::Allowable) = 20000.f;
    };
    in(in::DivisionFlag) = 2.f;
    reducerGeometry();
    run();
    EXPECT_TRUE(e().extpress.coneJunction.analysed);

    fresh();
    e().platform.setPages(&pages);
    in(in::DivisionFlag) = 2.f;
    reducerGeometry();
    M(col::Material, kReducer) = 0.f;
    V_CONES(e());
    const ConeJunctionState& s = e().extpress.coneJunction;
    EXPECT_FALSE(s.analysed);
    EXPECT_TRUE(logged("CONJAN"));
    for (float v : {s.RL, s.RS, s.tc, s.tL, s.tS, s.Lmin, s.RLtL, s.RStS, s.HL, s.HS, s.CLPM,
                    s.CSXQ, s.largeCyl.beta, s.smallCone.beta, s.largeCyl.tmPlus[0][0],
                    s.smallCone.smMinus[1][1], e().extpress.knuckleJunction.Lk})
        EXPECT_TRUE(std::isfinite(v)) << v;
    CONJAN(e(), "DO ", "KETTLE REDUCER", kJunctionReport);
    for (const auto& p : pages.pages) EXPECT_NE(p.key.substr(0, 4), "V_NP") << p.key;

    // Division 1: no analysis.
    fresh();
    reducerGeometry();
    run();
    EXPECT_FALSE(e().extpress.coneJunction.analysed);
}

// The step runs under its own trace tag and puts the caller's back; trace word 2 "DBUG"
// runs the debug dump first (a batch run answers at once).
TEST_F(Kettle, TraceTagAndDebugDump) {
    e().run.trace.setWord(TraceCtl::kCurrentTag, "VSHL");
    run();
    EXPECT_EQ(e().run.trace.word(TraceCtl::kCurrentTag), "VSHL");
    EXPECT_FALSE(logged("KALVO Debug"));
    e().run.trace.setWord(TraceCtl::kFirstTag, "DBUG");
    run();
    EXPECT_TRUE(logged("KALVO Debug"));
}

// The real junction check with the real component designs, design code 2, no TEMA minimum
// wall; 100 psi, 20000 psi, E 1 for the check, the run's angle 60 (x = P/S = 0.005):
//   large end: limit angle 15.3 + 3.2 ln(1.25)/ln(1.5) = 17.0611 < 60, Q = 2.56 (a point
//   of the 60-degree curve); F1 = F2 = 100 x 48 x 2.56 / 40100 = 0.306434, so the cone
//   reaches 0.3125 (1/16 up) and the kettle shell needs 0.306434;
//   small end: the shell as designed does not balance the junction load and is thickened;
//   the step designs it again and checks both ends again, which then hold.
TEST_F(Kettle, RealChecksUnderDesignCode2) {
    designCode(2.f);
    rc(rc::ShellSideDesignPressure) = 100.f;
    M(2, slot::GeneralData) = code::real(code::TemaClass::None);
    M(cells::general::DefaultConeAngle) = 60.f;
    M(cells::kettle::ReducerHalfApexAngle, kReducer) = 60.f;
    for (long s : {kReducer, kKettle, kShell}) M(col::Thickness, s) = 0.f;
    V_CYLNDR(e(), kShell, 0, 0.f);  // the shell step's design
    const float shellDesigned = M(col::Thickness, kShell);
    V_CONES(e());
    EXPECT_FALSE(logged("V_CONES -")) << "the real checks end within the bound";
    EXPECT_NEAR(M(cells::kettle::ReducerLength, kReducer), 2.3125f, 1e-6f)
        << "8 / (2 tan 60) = 2.3094 -> 2.3125";
    // Key 183: the small end's record of the last pass, over the large end's values it keeps.
    EXPECT_NEAR(stored(JunctionKey, 3), 17.0611f, 1e-3f);
    EXPECT_FLOAT_EQ(stored(JunctionKey, 5), 2.56f);
    EXPECT_NEAR(stored(JunctionKey, 29), 0.306434f, 1e-5f);
    EXPECT_FLOAT_EQ(stored(JunctionKey, 22), 0.3125f);
    EXPECT_GT(stored(JunctionKey, 48), 0.f) << "D_o: a small-end word";
    EXPECT_GE(M(col::Thickness, kReducer), 0.3125f);
    EXPECT_GE(M(col::Thickness, kKettle), 0.306434f);
    // The shell was thickened, designed again, and its record carries the thickness.
    EXPECT_GT(M(col::Thickness, kShell), shellDesigned);
    EXPECT_FLOAT_EQ(stored(kShell, CylinderCalcThk), M(col::Thickness, kShell));
    EXPECT_FLOAT_EQ(stored(JunctionKey, 23), M(col::Thickness, kShell));
    // A check of the small end as it stands thickens nothing more.
    auto& w = e().store.work;
    for (long i = 1; i <= kRecordWords; ++i) {
        w(i) = stored(kShell, i);
        w(ConeWorkOffset + i) = stored(kReducer, i);
    }
    ConjckOut out;
    std::array<float, 100> rec{};
    const std::array<float, 1> temperature{300.f};
    CONJCK(e(), {.mode = 0.f,
                 .end = 0.f,
                 .P = 100.f,
                 .temperature = temperature,
                 .alpha = 60.f,
                 .arg6 = 0.f,
                 .out = out,
                 .arg14 = 0.f,
                 .record = rec,
                 .junction = 184.f});
    EXPECT_EQ(out.thickened, 0.f);
}

}  // namespace cones_test
}  // namespace
}  // namespace kalvo
