// Tube joint loads, worked by hand from the joint efficiency table and the interface
// pressure formulas of an expanded joint.

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "platform/propsource/propsource.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/status_lines.h"
#include "tubesheets/joint/tjload.h"

namespace kalvo::test {
namespace {
namespace tjload_test {

namespace jw = tshjoint;

constexpr float kTubeMat = 1001.f, kTshMat = 1002.f;

// Tube: alpha 9.2, E 27.1; tubesheet: alpha 6.9, E 28.3 (10^-6 per degree, 10^6 psi).
struct JointMaterials final : PropertySource {
    void prop(std::int64_t code, float material, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        const bool tube = material == kTubeMat;
        if (code == 7) words[0] = tube ? 9.2f : 6.9f;
        if (code == 8) words[0] = tube ? 27.1f : 28.3f;
    }
};

class TjLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        e().beginRun();
        tree_.setPaths();
        e().platform.setPropertySource(&lib_);
        e().run.rc(rc::UnitSystem) = 1.f;
        e().run.rc(rc::LengthUnitsPerInch) = 1.f;
        e().run.rc(rc::CurrentComponent) = 11.f;
        e().master.M(cells::general::UnitSystem) = 1.f;
        e().master.M(col::Material, slot::Tubes) = kTubeMat;
        e().master.M(col::Material, slot::FrontTubesheet) = kTshMat;
    }
    Engine& e() { return *tree_.e; }
    TshJointCom& j() { return e().uhx.joint; }
    // Joint type 3, do 0.75, t 0.065, fy 1, Syt 30000, Sys 36000, fe 0, Sa 20000, load
    // 372.4, T 300, Le 1.5, mu 0.
    static TubeJointArgs base(float type = 3.f) {
        TubeJointArgs a;
        a.jointType = type;
        a.tubeOD = 0.75f;
        a.wall = 0.065f;
        a.fy = 1.f;
        a.tubeYield = 30000.f;
        a.tshYield = 36000.f;
        a.allowable = 20000.f;
        a.load = 372.4f;
        a.temperature = 300.f;
        a.expandedLength = 1.5f;
        return a;
    }
    // The status lines holding `text` that came since the last clearLogs (the log writes a
    // text once in a run and counts it after).
    int logsWith(std::string_view text) const { return static_cast<int>(came_.with(text)); }
    void clearLogs() {
        tree_.host.logs.clear();
        came_.mark();
    }
    bool blockFinite() {
        for (long i = 1; i <= jw::kWords; ++i)
            if (i != jw::Method && i != jw::Method + 1 && !std::isfinite(j().words(i))) return false;
        return true;
    }

    RunTree tree_;
    JointMaterials lib_;
    test::StatusLineCount came_{*tree_.e, tree_.host, true};
};

// At = 3.1416 (0.140625 - 0.0961); C = 0.065 x 0.685 x 30000 / (0.75 x 1.5 x 0.5);
// D = 230 x 2.3e-6 x 27.1e6 x 28.3e6 / 55.4e6; Po = 30000 (0.515/0.44)(1.945 - 1.384 x
// 0.826667); G = Po (1 - 0.683378) - 1.1547005 x 30000 ln(1.209677); H = 0.456667 x 27.1e6
// x 3.9675e-4 / (8.653846 - 0.3425 + 0.3425 (2.9 x 0.957597 - 0.3)); fT = (G + H) / G.
TEST_F(TjLoad, ExpandedJointOfType3) {
    TubeJointArgs a = base();
    TJLOAD(e(), j(), a);
    struct Row {
        long word;
        float expected;
        const char* why;
    };
    const Row rows[] = {
        {jw::TubeArea, 0.139880f, "At"},
        {jw::ExpansionPressure, 28122.28f, "Po"},
        {jw::InterfaceP1, 2310.09f, "P1 = G (method 0, S2 below the limit)"},
        {jw::InterfaceP2, 536.047f, "P2 = H"},
        {jw::InterfaceLimit, 17400.f, "0.58 x 30000"},
        {jw::YieldMin, 30000.f, "the smaller yield"},
        {jw::ThermalFactor, 1.23205f, "2846.14 / 2310.09"},
        {jw::LoadUntested(8), 2412.74f, "2797.6 x 0.70 x 1.23205"},
        {jw::LoadTested(8), 2797.59f, "0.90 x 1.23205 > 1: At Sa"},
        {jw::FullLoad, 2797.59f, "At Sa"},
        {jw::Friction, 0.5f, "no friction given"},
        {jw::ExpandedLength, 1.5f, ""},
        {jw::TubeExpansion, 9.2e-6f, ""},
        {jw::TshModulus, 28.3e6f, ""},
        {jw::MeanRadius, 0.3425f, ""},
        {jw::AmbientTemp, 70.f, ""},
        {jw::InterfaceLimited, 0.f, "total within the limit"},
        {jw::JointLoad, 372.4f, ""},
        {jw::JointType, 3.f, ""},
        {jw::FeUsed, 1.f, "fe 0 becomes 1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(caseTrace(r.why, "worked by hand"));
        EXPECT_NEAR(j().words(r.word), r.expected, 2e-5f * std::max(1.f, std::fabs(r.expected)))
            << "word " << r.word;
    }
    EXPECT_NEAR(a.area, 0.139880f, 1e-6f);
    EXPECT_NEAR(a.loadUntested[7], 2412.74f, 0.05f);
    EXPECT_NEAR(a.frUntested[7], 0.862432f, 2e-6f)
        << "0.70 x 2846.14 / 2310.09: the factor of the load";
    EXPECT_FLOAT_EQ(a.frTested[7], 1.f) << "0.90 x 1.23205 above 1: the load is At Sa";
    EXPECT_FLOAT_EQ(a.frTested[2], 0.70f) << "entry 3 with test";
    EXPECT_FLOAT_EQ(a.frUntested[2], 0.f) << "entry 3 without test";
    EXPECT_FLOAT_EQ(a.loadUntested[2], 0.f);
    EXPECT_FLOAT_EQ(a.overUntested, 0.f);
    EXPECT_FLOAT_EQ(a.overTested, 0.f);
    EXPECT_FLOAT_EQ(a.friction, 0.5f);
    EXPECT_EQ(j().method(), 0);
    // C and D by the required-pressure form (method 3).
    e().input.cell(in::InterfaceMethod) = 3.f;
    TJLOAD(e(), j(), a);
    EXPECT_NEAR(j().words(jw::InterfaceP1), 2374.67f, 0.05f);
    EXPECT_NEAR(j().words(jw::InterfaceP2), 7323.21f, 0.2f);
    EXPECT_EQ(j().method(), 3);
    EXPECT_EQ(e().messages.used, 0u);
}

// Entries by joint type: type 1 takes entry 10 (fe = min(1.5/0.75, 1) = 1), type 7 entry 6
// (0.65 x 1.23205 above the floor 0.55), type 5 entry 1 (plain 0.80), type 12 entry 8.
TEST_F(TjLoad, EntryOfEachJointType) {
    struct Case {
        float type;
        float untested, tested;
        const char* why;
    };
    const Case cases[] = {
        {1.f, 1723.38f, 2068.06f, "0.50 and 0.60 x 1.23205 x 2797.6"},
        {7.f, 2240.40f, 2797.59f, "0.65 x 1.23205; 0.85 x 1.23205 > 1"},
        {5.f, 2238.07f, 2797.59f, "0.80 and 1.00 x At Sa"},
        {12.f, 2412.74f, 2797.59f, "a code outside 1 to 10 takes entry 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TubeJointArgs a = base(c.type);
        a.load = 2300.f;
        TJLOAD(e(), j(), a);
        // The selected allowables decide the flags.
        EXPECT_FLOAT_EQ(a.overUntested, c.untested < 2300.f ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(a.overTested, c.tested < 2300.f ? 1.f : 0.f);
        const long entry = c.type == 1.f ? 10 : c.type == 7.f ? 6 : c.type == 5.f ? 1 : 8;
        EXPECT_NEAR(j().words(jw::LoadUntested(entry)), c.untested, 0.05f);
        EXPECT_NEAR(j().words(jw::LoadTested(entry)), c.tested, 0.05f);
    }
    // Joint type 1 with no expanded length: fe 0, entries 8 to 10 load 0, entries 5 to 7 at
    // their floors 0.55 and 0.70.
    TubeJointArgs a = base(1.f);
    a.expandedLength = 0.f;
    TJLOAD(e(), j(), a);
    EXPECT_FLOAT_EQ(a.fe, 0.f);
    EXPECT_FLOAT_EQ(j().words(jw::LoadUntested(10)), 0.f);
    EXPECT_NEAR(j().words(jw::LoadUntested(5)), 0.55f * 2797.59f, 0.05f);
    EXPECT_NEAR(j().words(jw::LoadTested(5)), 0.70f * 2797.59f, 0.05f);
    // The factors of the table are those the loads are formed from (the floors here).
    EXPECT_FLOAT_EQ(j().words(jw::FrUntested(5)), 0.55f);
    EXPECT_FLOAT_EQ(j().words(jw::FrTested(5)), 0.70f);
    EXPECT_FLOAT_EQ(j().words(jw::FrUntested(10)), 0.f) << "fe 0: factor and load 0";
    EXPECT_FLOAT_EQ(j().words(jw::FrUntested(1)), 0.80f) << "a plain entry keeps fr";
    EXPECT_FLOAT_EQ(j().words(jw::ExpandedLength), 2.f) << "2 in without Le";
}

// Load-case factors: 1 in cases 1 to 4, 2 from case 5 on, 1 for entry 2 always and for
// entry 1 under a weld throat below the wall; factored loads capped at f At Sa.
TEST_F(TjLoad, LoadCaseTables) {
    TubeJointArgs a = base();
    TJLOAD(e(), j(), a);
    EXPECT_FLOAT_EQ(j().words(jw::CaseFactor(1, 4)), 1.f);
    EXPECT_FLOAT_EQ(j().words(jw::CaseFactor(1, 5)), 2.f);
    EXPECT_FLOAT_EQ(j().words(jw::CaseFactor(2, 13)), 1.f);
    EXPECT_NEAR(j().words(jw::CaseLoadTested(8, 5)), 2.f * 2797.59f, 0.1f) << "2 x At Sa";
    EXPECT_NEAR(j().words(jw::CaseLoadUntested(8, 13)), 2.f * 2412.74f, 0.1f);
    EXPECT_NEAR(j().words(jw::CaseFullLoad(3, 6)), 2.f * 2797.59f, 0.1f);
    e().master.M(cells::bundle::TubeWeldThroat) = 0.05f;
    TJLOAD(e(), j(), a);
    EXPECT_FLOAT_EQ(j().words(jw::CaseFactor(1, 5)), 1.f) << "throat 0.05 below t 0.065";
    EXPECT_FLOAT_EQ(j().words(jw::CaseFactor(4, 5)), 2.f);
}

// T 700: D = 630 x 2.3e-6 x 13.8435e6 = 20059 puts C + D above 17400 while G + H = 3778 stays
// under it: method 0 turns to C and D (m = 3), total 22434 > 17400: messages 933, 934, 669.
TEST_F(TjLoad, InterfaceAboveTheLimit) {
    TubeJointArgs a = base();
    a.temperature = 700.f;
    TJLOAD(e(), j(), a);
    EXPECT_EQ(j().method(), 3);
    EXPECT_NEAR(j().words(jw::InterfaceTotal), 22434.f, 3.f);
    EXPECT_FLOAT_EQ(j().words(jw::InterfaceLimited), 17400.f);
    EXPECT_TRUE(posted(e(), code::msgno::RequiredOverOtherUnder, 11));
    EXPECT_TRUE(posted(e(), code::msgno::InterfaceMethodChanged, 11));
    EXPECT_TRUE(posted(e(), code::msgno::InterfaceOverLimit, 11));
    EXPECT_FALSE(posted(e(), code::msgno::InterfaceOverOtherUnder));
    EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 11.f) << "the caller's component";
}

// Method 4 takes the smaller total: G + H (2846) below C + D (9698) gives m = 2; a method
// code outside 0 to 4 is taken as 0 with a status-log line.
TEST_F(TjLoad, MethodCodes) {
    TubeJointArgs a = base();
    e().input.cell(in::InterfaceMethod) = 4.f;
    TJLOAD(e(), j(), a);
    EXPECT_EQ(j().method(), 2);
    EXPECT_NEAR(j().words(jw::ThermalFactor), 1.23205f, 2e-5f);
    for (float code : {7.f, -3.f}) {
        e().input.cell(in::InterfaceMethod) = code;
        clearLogs();
        TJLOAD(e(), j(), a);
        EXPECT_EQ(j().method(), 0);
        EXPECT_NEAR(j().words(jw::InterfaceP1), 2310.09f, 0.05f);
        EXPECT_EQ(logsWith("method outside 0 to 4"), 1);
    }
    // Input 286 = 2 limits fT to 1.
    e().input.cell(in::InterfaceMethod) = 0.f;
    e().input.cell(in::ThermalFactorLimit) = 2.f;
    TJLOAD(e(), j(), a);
    EXPECT_FLOAT_EQ(j().words(jw::ThermalFactor), 1.f);
    // A given friction coefficient stands.
    e().input.cell(in::JointFriction) = 0.3f;
    TJLOAD(e(), j(), a);
    EXPECT_FLOAT_EQ(a.friction, 0.3f);
    EXPECT_FLOAT_EQ(j().words(jw::Friction), 0.3f);
}

// Terms that cannot be formed are 0 with a status-log line; fT is 1 with P1 not above 0;
// nothing in the block or the loads is Inf or NaN.
TEST_F(TjLoad, TermsWithoutMeaning) {
    struct Case {
        float od, wall;
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {0.75f, 0.4f, "residual interface pressure G", "a wall of more than half do"},
        {0.75f, 0.375f, "residual interface pressure G", "a wall of half do: ri = 0"},
        {0.f, 0.065f, "required interface pressure C", "no tube diameter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        clearLogs();
        TubeJointArgs a = base();
        a.tubeOD = c.od;
        a.wall = c.wall;
        TJLOAD(e(), j(), a);
        EXPECT_GE(logsWith(c.line), 1);
        EXPECT_TRUE(blockFinite());
        EXPECT_FLOAT_EQ(j().words(jw::ThermalFactor), 1.f);
        for (float v : a.loadUntested) EXPECT_TRUE(std::isfinite(v));
    }
    // Moduli of 0: D and H are 0.
    clearLogs();
    e().input.cell(in::TshModulusGiven) = -1.f;
    struct Zero final : PropertySource {
        void prop(std::int64_t, float, float&, float, float, std::span<float, 30> w,
                  std::span<char, 80>) override {
            w[0] = 0.f;
        }
    } zero;
    e().platform.setPropertySource(&zero);
    TubeJointArgs a = base();
    TJLOAD(e(), j(), a);
    EXPECT_EQ(logsWith("thermal change D"), 1);
    EXPECT_EQ(logsWith("thermal change H"), 1);
    EXPECT_NEAR(j().words(jw::ThermalFactor), 1.f, 1e-6f) << "H = 0: (G + 0) / G";
    EXPECT_TRUE(blockFinite());
}

// The temperature falls back to cell (1, 130), then to cell (1, 129).
TEST_F(TjLoad, TemperatureFallBacks) {
    TubeJointArgs a = base();
    a.temperature = 0.f;
    e().master.M(cells::general::TubesheetDesignTemp) = 250.f;
    TJLOAD(e(), j(), a);
    EXPECT_FLOAT_EQ(a.temperature, 250.f);
    a.temperature = -1.f;
    e().master.M(cells::general::TubesheetMeanMetalTemp) = 400.f;
    TJLOAD(e(), j(), a);
    EXPECT_FLOAT_EQ(a.temperature, 400.f);
    EXPECT_FLOAT_EQ(j().words(jw::Temperature), 400.f);
}

}  // namespace tjload_test
}  // namespace
}  // namespace kalvo::test
