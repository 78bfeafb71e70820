// DIN nozzle flanges: the pressure in MPa, the strength ratio against the reference
// materials, the stage choice, the two-pass diameter search and the outputs, on small data
// files of the installation's layout built here. The flange of PN 16 DN 100 carries the
// EN 1092-1 values (outside diameter 220, bolt circle 180, 8 bolts M16, pipe 114.3 mm); the
// other records are made up for the lookup alone, with the flange thickness set to the
// stage's PN so that a result shows which stage's record it came from.

#include "materials/dinflange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/unit_system.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/record_writer.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace dinflange_test {

namespace fs = std::filesystem;
using test::caseTrace;
using test::show;

constexpr std::int64_t kAllowable = 5;  // property code of the allowable stress
// Used as the key of the flange material in the fake library, so it must match the 1500 written in
// fresh(). It differs from 3003 and 3670, which lets a test set the flange strength apart from
// both reference strengths.
constexpr float kFlangeMaterial = 1500.f;
constexpr float kDn[] = {80.f, 100.f, 125.f};
constexpr float kPipe[] = {88.9f, 114.3f, 139.7f};
// The position in this list is the stage number of both files: writeSlipOnFile takes the first two
// entries, writeWeldNeckFile all eight.
constexpr float kPn[] = {6.f, 10.f, 16.f, 25.f, 40.f, 64.f, 100.f, 160.f};

// Each stage owns a block of 18 records, of which the first three are filled. Stage 1 with size 1
// lands in record 18 + 1 + 1 = 20 and holds flange diameter 211, thickness 10, bolt circle 171 and
// 8 bolts, the numbers TheSlipOnOutputs expects.
void writeSlipOnFile(const fs::path& p) {
    test::RecordWriter w(72, 36);
    for (std::size_t stage = 0; stage < 2; ++stage)
        for (std::size_t k = 0; k < 3; ++k)
            // DN, pipe OD, bore, flange OD, thickness, -, bolt circle, bolts, bolt diameter
            w.reals(18 * stage + k + 1, 1,
                    {kDn[k], kPipe[k], kPipe[k] + 2.f, 200.f + 10.f * stage + k, kPn[stage], 0.f,
                     160.f + 10.f * stage + k, 4.f * (stage + 1), 16.f});
    w.write(p);
}

// Blocks of 23 records per stage, 8 x 23 = 184 in all. PN 16 is stage 2, so its DN 100 record is 2
// x 23 + 2 = 48; the later write replaces its values from the third on and leaves hub length 52,
// hub diameter 132, wall 3.6 and gasket diameter 162 from the loop.
void writeWeldNeckFile(const fs::path& p) {
    test::RecordWriter w(92, 184);
    for (std::size_t stage = 0; stage < 8; ++stage)
        for (std::size_t k = 0; k < 3; ++k)
            // DN, pipe OD, flange OD, thickness, bolt circle, hub length, hub diameter, wall,
            // -, -, gasket OD, -, bolts, bolt diameter
            w.reals(23 * stage + k + 1, 1,
                    {kDn[k], kPipe[k], 200.f + 5.f * stage + k, kPn[stage], 170.f + stage + k,
                     50.f + stage, 130.f + stage, 3.6f, 0.f, 0.f, 161.f + k, 0.f, 8.f, 16.f});
    // PN 16 DN 100 as EN 1092-1 gives it.
    w.reals(23 * 2 + 2, 3, {220.f, 16.f, 180.f});
    w.write(p);
}

// An empty installation with the two test files, a material library and the run's units.
struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib;
    // Bound to the engine inside tree, so tree has to stay declared before it: members are
    // initialized in the order of declaration.
    Engine& e = *tree.e;

    Bench() {
        writeSlipOnFile(pda("V_DINSO.PDA"));
        writeWeldNeckFile(pda("V_DINDM.PDA"));
        e.platform.setPropertySource(&lib);
        fresh();
    }
    // A new run: units (1 US, 2 SI, 3 metric), design code (working copy and selector) and
    // the allowable stresses of the flange material and the two reference materials.
    void fresh(int units = 2, float code = 1.f, float flangeS = 100.f, float ref3003 = 100.f,
               float ref3670 = 100.f) {
        // The paths and words below are set after beginRun so that they belong to the run just
        // begun. Units and design code go to both the run word and the master cell, and the two
        // must agree.
        e.beginRun();
        tree.setPaths();
        e.run.rc(rc::UnitSystem) = static_cast<float>(units);
        e.master.M(cells::general::UnitSystem) = static_cast<float>(units);
        e.run.rc(rc::DesignCodeCopy) = code;
        e.master.M(cells::general::DesignCodeSpec) = code;
        // Keyed by material and property code. With the default 100 for all three materials the
        // strength ratio is 1 and the scaled pressure equals the pressure in MPa.
        lib.values = {{{1500, kAllowable}, flangeS},
                      {{3003, kAllowable}, ref3003},
                      {{3670, kAllowable}, ref3670}};
        // Clearing the calls and the overwrite keeps one row or half of a test from leaking into
        // the next; DinStrength counts the calls of a single lookup.
        lib.calls.clear();
        lib.overwriteTemperature.reset();
        // This number comes back as the third field of each message line, where message() has it
        // fixed as 81.
        e.run.rc(rc::CurrentComponent) = 81.f;
    }
    fs::path pda(const char* name) const { return fs::path(tree.inst) / "DAT" / "PDA" / name; }
};

// Builds the exact text a lookup must log. The number is padded to four places, so 56 becomes two
// blanks and 56, and the value is printed from a float: 304.8f appears as 304.799988, which
// matches only if the lookup passes the same float.
std::string message(const char* kind, int number, float value = 0.f) {
    char line[96];
    std::snprintf(line, sizeof line, "Message,%s;%4d;81;%f; 0;0.000000; 0,0\n", kind, number,
                  static_cast<double>(value));
    return line;
}

struct StageCase {
    int units;
    // A request of 0 leaves the choice to the pressure. flangeS is the allowable stress of the
    // flange material against references of 100, so 50 means a ratio of 0.5.
    float code, pressure, request, flangeS;
    // Compared only when found is 1; otherwise the test expects stage 0 whatever stands here.
    float stage;
    std::int64_t found;
    // The whole expected output, so an empty string demands that the lookup logs nothing.
    std::string messages;
    const char* why;
    const char* source;
};

// The scaled pressure is q = p / R with p in MPa and R = min(flange strength / reference strength,
// 1), and PN 6 and PN 10 cover q up to 0.6 and 1.0. A request can hold the stage down, with a
// warning when q exceeds it, but does not raise it: request 10 with q = 0.3 still gives PN 6.
const StageCase kSlipOn[] = {
    {2, 1.f, 0.8f, 0.f, 100.f, 10.f, 1, "", "SI under ASME rules: N/mm2 = MPa; q = 0.8",
     "0.6 < 0.8 <= 1.0"},
    {2, 4.f, 0.8f, 0.f, 100.f, 10.f, 1, "", "SI under EN 13445: MPa as given", "p = 0.8"},
    {2, 2.f, 8.f, 0.f, 100.f, 10.f, 1, "", "SI under RUVOZ rules: bar", "8 x 0.1 = 0.8"},
    {3, 1.f, 6.f, 0.f, 100.f, 6.f, 1, "", "metric: kgf/cm2", "6 x 0.09807 = 0.588 <= 0.6"},
    {2, 1.f, 0.4f, 0.f, 50.f, 10.f, 1, "", "half the reference strength: q = 0.8", "0.4 / 0.5"},
    {2, 1.f, 0.8f, 0.f, 200.f, 10.f, 1, "", "a stronger material still has R = 1",
     "min(200 / 100, 1)"},
    {2, 1.f, 0.9f, 6.f, 100.f, 6.f, 1, message("Warning", 56),
     "request 6 with q = 0.9: PN 6 and warning 56", "0.9 > 0.6"},
    {2, 1.f, 0.3f, 10.f, 100.f, 6.f, 1, "", "request 10 with q = 0.3: PN 6", "q <= 0.6"},
    {2, 1.f, 0.7f, 2.f, 100.f, 6.f, 1, message("Warning", 56), "request 2 means PN 6", "0.7 > 0.6"},
    {2, 1.f, 0.3f, 150.f, 100.f, 6.f, 1, "", "150 is no request here", "q <= 0.6"},
    {2, 1.f, 0.6f, 0.f, 50.f, 0.f, 0, message("Limit", 682),
     "half strength at 0.6: q = 1.2, no stage", "0.6 / 0.5 = 1.2 > 1.0"},
    {1, 1.f, 150.f, 0.f, 100.f, 0.f, 0, message("Limit", 682), "US 150 psi: above 1.0 MPa",
     "150 x 0.006895 = 1.034"},
    {2, 1.f, 0.5f, 0.f, 0.f, 0.f, 0, message("Limit", 682),
     "no allowable stress of the flange material: no stage", "S = 0"},
    {2, 1.f, std::numeric_limits<float>::quiet_NaN(), 0.f, 100.f, 0.f, 0, message("Limit", 682),
     "a pressure that is no number: no stage", "q is no number"},
};

TEST(Dinfso, StageFromTheScaledPressure) {
    Bench b;
    for (const auto& c : kSlipOn) {
        SCOPED_TRACE(
            caseTrace(c.why, c.source,
                      {show("units", c.units), show("p", c.pressure), show("request", c.request)}));
        b.fresh(c.units, c.code, c.flangeS);
        DinFlange f;
        // Preset to 1 so that a row without a stage passes only if the lookup itself resets it to
        // 0.
        f.completed = 1;
        // Both are the DN 100 pipe, 4.5 x 25.4 = 114.3, so the diameter search succeeds and the
        // rows differ by stage alone.
        const float d = c.units == 1 ? 4.5f : 114.3f;
        const std::string lines = test::messagesOf(
            b.tree, [&] { DINFSO(b.e, c.request, d, f, c.pressure, 100.f, kFlangeMaterial); });
        EXPECT_EQ(lines, c.messages);
        EXPECT_EQ(f.stage, c.found ? c.stage : 0.f);
        EXPECT_EQ(f.found, c.found);
        EXPECT_EQ(f.completed, c.found);
        if (c.found) {
            // The thickness in the file is the PN in millimetres. No conversion is needed here, as
            // the one US row of the table finds no flange.
            EXPECT_EQ(f.thickness, c.stage) << "the record of the stage taken";
        }
    }
}

// Here a request is a minimum as well: the lowest PN at or above it is taken even if the pressure
// needs less, so 20 gives PN 25. A request below the need still wins, with warning 56. In the last
// row both references are 100, so the ratio is 0.5 on either side of PN 25.
const StageCase kWeldNeck[] = {
    {1, 1.f, 150.f, 0.f, 100.f, 16.f, 1, "", "US 150 psi: p = 1.03425 MPa, PN 16",
     "150 x 0.006895; 1.0 < 1.034 <= 1.6"},
    {2, 1.f, 0.3f, 10.f, 100.f, 10.f, 1, "", "request 10 with q = 0.3: a minimum, PN 10",
     "the request"},
    {2, 1.f, 0.3f, 20.f, 100.f, 25.f, 1, "", "request 20 with q = 0.3: PN 25", "25 >= 20"},
    {2, 1.f, 0.3f, 150.f, 100.f, 6.f, 1, "", "request 150: no request", "q <= 0.6"},
    {2, 1.f, 2.0f, 16.f, 100.f, 16.f, 1, message("Warning", 56),
     "request 16 with q = 2.0: PN 16 only because it was asked for", "2.0 > 1.6"},
    {2, 1.f, 17.f, 0.f, 100.f, 0.f, 0, message("Limit", 681), "above 16 MPa", "17 > 16"},
    {2, 1.f, 10.f, 0.f, 50.f, 0.f, 0, message("Limit", 681),
     "half strength at 10: q = 20 above every stage", "10 / 0.5 = 20 > 16"},
};

TEST(Dinfdm, StageFromTheScaledPressure) {
    Bench b;
    for (const auto& c : kWeldNeck) {
        SCOPED_TRACE(
            caseTrace(c.why, c.source,
                      {show("units", c.units), show("p", c.pressure), show("request", c.request)}));
        b.fresh(c.units, c.code, c.flangeS);
        DinFlange f;
        const float d = c.units == 1 ? 4.5f : 114.3f;
        const std::string lines = test::messagesOf(
            b.tree, [&] { DINFDM(b.e, c.request, d, f, c.pressure, 100.f, kFlangeMaterial); });
        EXPECT_EQ(lines, c.messages);
        EXPECT_EQ(f.stage, c.found ? c.stage : 0.f);
        EXPECT_EQ(f.found, c.found);
        if (c.found) {
            // US runs return inches, so the thickness is turned back into millimetres before it is
            // compared with the PN: 16 / 25.4 x 25.4 = 16, within rounding.
            EXPECT_NEAR(f.thickness * (c.units == 1 ? 25.4f : 1.f), c.stage, 1e-4f);
        }
    }
}

TEST(Dinfdm, FromPn25TheSecondReferenceMaterialScalesThePressure) {
    Bench b;
    // Flange material as strong as 3003 but half as strong as 3670: q = 2.0 up to PN 16,
    // 4.0 from PN 25 on, which PN 40 covers (2.5 < 4.0 <= 4.0).
    b.fresh(2, 1.f, 100.f, 100.f, 200.f);
    DinFlange f;
    // Measured against 3003 the ratio is 1 and q = 2.0 passes the 1.6 of PN 16, so the choice
    // moves on to the stages judged by 3670.
    DINFDM(b.e, 0.f, 114.3f, f, 2.0f, 100.f, kFlangeMaterial);
    EXPECT_EQ(f.stage, 40.f);
    // The same material against an equally strong 3670: PN 25.
    b.fresh(2, 1.f, 100.f, 100.f, 100.f);
    DINFDM(b.e, 0.f, 114.3f, f, 2.0f, 100.f, kFlangeMaterial);
    EXPECT_EQ(f.stage, 25.f);
}

TEST(Dinfdm, TheFlangeOfPn16Dn100InAUsRun) {
    Bench b;
    b.fresh(1);
    DinFlange f;
    // The flange is made of reference material 3003 itself, so the ratio is 1 and 150 psi stays
    // 1.034 MPa.
    DINFDM(b.e, 0.f, 4.5f, f, 150.f, 100.f, 3003.f);
    ASSERT_EQ(f.found, 1);
    EXPECT_EQ(f.stage, 16.f);
    // EN 1092-1 PN 16 DN 100 / 25.4: 220, 180, 16 mm; the bore 114.3 - 2 x 3.6 = 107.1 mm,
    // the gasket width (162 - 107.1) / 2 = 27.45 mm.
    EXPECT_NEAR(f.outsideDiameter, 8.66142f, 1e-5f);
    EXPECT_NEAR(f.boltCircle, 7.08661f, 1e-5f);
    EXPECT_EQ(f.boltCount, 8.f);
    EXPECT_NEAR(f.boltDiameter, 0.629921f, 1e-6f);
    EXPECT_NEAR(f.thickness, 16.f / 25.4f, 1e-6f);
    EXPECT_NEAR(f.hubLength, 52.f / 25.4f, 1e-6f);
    EXPECT_NEAR(f.hubDiameter, 132.f / 25.4f, 1e-6f);
    // 107.1 / 25.4. The lookup derives the bore from pipe diameter and wall, as the weld-neck
    // record holds no bore.
    EXPECT_NEAR(f.bore, 4.216535f, 1e-5f);
    EXPECT_NEAR(f.gasketOD, 6.377953f, 1e-5f);
    EXPECT_NEAR(f.gasketWidth, 1.080709f, 1e-5f);
    EXPECT_EQ(f.completed, 0) << "not an output of the weld-neck lookup";

    // The slip-on lookup on the same flange: above 1.0 MPa, nothing opened or found.
    fs::remove(b.pda("V_DINSO.PDA"));
    // With the file gone, an attempt to open it would show up in failedOpens; the empty list below
    // proves that the stage is refused first.
    f.completed = 1;
    DINFSO(b.e, 0.f, 4.5f, f, 150.f, 100.f, 3003.f);
    EXPECT_EQ(f.found, 0);
    EXPECT_EQ(f.stage, 0.f);
    EXPECT_EQ(f.completed, 0);
    EXPECT_TRUE(b.tree.host.failedOpens.empty());
}

TEST(Dinfso, TheSlipOnOutputs) {
    Bench b;
    b.fresh(1);
    DinFlange f;
    // Preset so that the zeros expected below must have been written by the lookup.
    f.hubLength = f.gasketOD = 9.f;
    DINFSO(b.e, 0.f, 4.5f, f, 100.f, 100.f, kFlangeMaterial);  // 0.6895 MPa: PN 10
    ASSERT_EQ(f.found, 1);
    EXPECT_EQ(f.stage, 10.f);
    EXPECT_NEAR(f.outsideDiameter, 211.f / 25.4f, 1e-5f);
    EXPECT_NEAR(f.boltCircle, 171.f / 25.4f, 1e-5f);
    EXPECT_EQ(f.boltCount, 8.f);
    EXPECT_NEAR(f.boltDiameter, 16.f / 25.4f, 1e-6f);
    // The slip-on record holds its bore directly: 114.3 + 2 = 116.3 mm.
    EXPECT_NEAR(f.bore, 116.3f / 25.4f, 1e-5f);
    EXPECT_EQ(f.hubLength, 0.f);
    EXPECT_EQ(f.gasketOD, 0.f);
    EXPECT_EQ(f.completed, 1);
}

TEST(DinSearch, PipeDiameterFirstThenNominalDiameter) {
    struct Case {
        float diameter, flangeOD;
        const char* why;
    };
    // PN 10 records: DN 80 (88.9), DN 100 (114.3), DN 125 (139.7), flange OD 210, 211, 212.
    const Case cases[] = {
        {114.3f, 211.f, "the pipe outside diameter of DN 100"},
        {120.f, 211.f, "within 5 % of 114.3 (108.6 to 120.0)"},
        {100.f, 211.f, "within 5 % of no pipe diameter; of the nominal diameter 100"},
        {84.f, 210.f, "within 5 % of DN 80 (76 to 84), of no pipe diameter"},
    };
    Bench b;
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the test file", {show("d", c.diameter)}));
        b.fresh();
        DinFlange f;
        DINFSO(b.e, 0.f, c.diameter, f, 0.8f, 100.f, kFlangeMaterial);
        ASSERT_EQ(f.found, 1);
        EXPECT_EQ(f.outsideDiameter, c.flangeOD);
    }
}

// The widest band ends at 139.7 x 1.05 = 146.7 mm, so 12 in and 300 mm both miss. The stage stays
// 0 although PN 6 would cover the pressure.
TEST(DinSearch, ADiameterWithoutAFlangeIsWarnedWithItsMillimetres) {
    Bench b;
    b.fresh(1);
    DinFlange f;
    f.outsideDiameter = f.bore = 5.f;
    std::string lines =
        test::messagesOf(b.tree, [&] { DINFSO(b.e, 0.f, 12.f, f, 50.f, 100.f, kFlangeMaterial); });
    EXPECT_EQ(lines, message("Warning", 680, 304.8f));
    EXPECT_EQ(f.found, 0);
    EXPECT_EQ(f.stage, 0.f);
    EXPECT_EQ(f.outsideDiameter, 5.f) << "the slip-on lookup leaves the dimensions";

    // f is reused on purpose: its diameter still holds 5 from the slip-on half, so the zeros at
    // the end show that the weld-neck lookup clears it.
    b.fresh(2);
    lines =
        test::messagesOf(b.tree, [&] { DINFDM(b.e, 0.f, 300.f, f, 0.5f, 100.f, kFlangeMaterial); });
    EXPECT_EQ(lines, message("Warning", 680, 300.f));
    EXPECT_EQ(f.found, 0);
    EXPECT_EQ(f.stage, 0.f);
    EXPECT_EQ(f.outsideDiameter, 0.f) << "the weld-neck lookup clears them";
    EXPECT_EQ(f.bore, 0.f);
}

TEST(DinStrength, ReferenceTemperatureIs120CelsiusInTheJobsUnit) {
    Bench b;
    // US run: 120 C = 248 F; the property library rewrites every temperature it is given,
    // which must not reach the reference lookups that follow.
    b.fresh(1, 1.f, 100.f, 100.f, 100.f);
    // If the lookups shared one temperature variable, 999 would turn up in the second or third
    // recorded call.
    b.lib.overwriteTemperature = 999.f;
    DinFlange f;
    // 50 psi alone would stop at PN 6 and leave 3670 unasked. The request of 25 drives the choice
    // to the stage where that reference is needed.
    DINFDM(b.e, 25.f, 4.5f, f, 50.f, 650.f, kFlangeMaterial);
    ASSERT_EQ(b.lib.calls.size(), 3u) << "3003, the flange material, 3670 before PN 25";
    EXPECT_EQ(b.lib.calls[0].material, 3003.f);
    // 120 x 1.8 + 32 = 248.
    EXPECT_EQ(b.lib.calls[0].temperature, 248.f);
    EXPECT_EQ(b.lib.calls[1].material, kFlangeMaterial);
    EXPECT_EQ(b.lib.calls[1].temperature, 650.f);
    EXPECT_EQ(b.lib.calls[2].material, 3670.f);
    EXPECT_EQ(b.lib.calls[2].temperature, 248.f);

    b.fresh(2);
    DINFSO(b.e, 0.f, 114.3f, f, 0.5f, 200.f, kFlangeMaterial);
    // Two calls, not three: the slip-on stages end at PN 10 and need no 3670.
    ASSERT_EQ(b.lib.calls.size(), 2u);
    EXPECT_EQ(b.lib.calls[0].temperature, 120.f);
    EXPECT_EQ(b.lib.calls[1].temperature, 200.f);
}

TEST(DinStrength, NoReferenceAllowableTakesRatio1AndSaysSo) {
    Bench b;
    // The flange strength of 50 divided by a reference of 0 gives no usable ratio. Taking 1 keeps
    // q at 0.5, within the 0.6 of PN 6.
    b.fresh(2, 1.f, 50.f, 0.f);  // half of nothing: no reference allowable
    DinFlange f;
    DINFSO(b.e, 0.f, 114.3f, f, 0.5f, 100.f, kFlangeMaterial);
    EXPECT_EQ(f.stage, 6.f) << "R = 1: q = 0.5";
    ASSERT_EQ(b.tree.host.logs.size(), 1u);
    EXPECT_NE(b.tree.host.logs[0].find("reference material 3003"), std::string::npos);
}

TEST(DinFiles, AMissingFileFindsNothing) {
    Bench b;
    fs::remove(b.pda("V_DINDM.PDA"));
    DinFlange f;
    f.outsideDiameter = 5.f;
    // 0.5 MPa selects PN 6, so the lookup gets as far as opening the file; the stage must be back
    // at 0 after the failure.
    DINFDM(b.e, 0.f, 114.3f, f, 0.5f, 100.f, kFlangeMaterial);
    EXPECT_EQ(f.found, 0);
    EXPECT_EQ(f.stage, 0.f);
    EXPECT_EQ(f.outsideDiameter, 0.f);
    ASSERT_EQ(b.tree.host.failedOpens.size(), 1u);
    EXPECT_NE(b.tree.host.failedOpens[0].find("V_DINDM.PDA"), std::string::npos);
}

TEST(DinFiles, TheInstallationsFilesHoldNoFlangeYet) {
    test::RunTree tree;  // the built installation
    test::FakeMaterialLibrary lib;
    lib.values = {{{3003, kAllowable}, 100.f}};
    Engine& e = *tree.e;
    e.platform.setPropertySource(&lib);
    e.master.M(cells::general::UnitSystem) = 2.f;
    // Diameter 0 is tried too, since a record of zeros must not pass for a flange of that size.
    for (float d : {114.3f, 0.f}) {
        DinFlange f;
        DINFDM(e, 0.f, d, f, 0.5f, 100.f, 3003.f);
        EXPECT_EQ(f.found, 0) << d;
        DINFSO(e, 0.f, d, f, 0.5f, 100.f, 3003.f);
        EXPECT_EQ(f.found, 0) << d;
    }
    // The files exist and open; the misses above come from their contents.
    EXPECT_TRUE(tree.host.failedOpens.empty());
}

}  // namespace dinflange_test
}  // namespace
}  // namespace kalvo
