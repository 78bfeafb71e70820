// Weld joint efficiency and the shell seam check. Expected values follow the joint rules
// step by step by hand (UW-12 rows 1.00/0.85/0.70 and 0.90/0.80/0.65; the mandatory full
// radiography limits of UCS-57), the path written in each row's source.

#include "components/walls/jointeff.h"

#include <gtest/gtest.h>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace jointeff_test {

using test::caseTrace;
using test::show;

// Made-up materials: class (word 4), type index (5), P-number code (16), group (17).
constexpr long kPlateP1 = 101;     // class 51 plate, carbon steel, P-No. 1 group 1
constexpr long kPipeP1 = 102;      // class 1 pipe, carbon steel, P-No. 1 group 1
constexpr long kPlateP1New = 103;  // as kPlateP1 with the P-number code of the newer data
constexpr long kAlloy5 = 104;      // class 51 plate of type index 5, no P-number
constexpr long kPlateP9A = 105;    // class 51 plate, P-No. 9A group 1
constexpr long kClass101 = 106;    // class 101, P-No. 1 group 1
constexpr long kEnPipe26 = 107;    // the EN data's welded pipe class 26

// A US run under ASME rules (edition 2019) of a floating-head unit (kind 2).
void usAsmeFloatingHeadRun(Engine& e) {
    // Units 1 makes a case's thickness and lengths inches. A setup such as si() can replace this
    // afterwards, so the baseline has to be laid down before the setup runs.
    test::setUnits(e, 1);
    test::setStandardData(e);
    e.master.M(cells::general::DesignCodeSpec) = 1.f;
    e.master.M(cells::general::ExchangerKind) = 2.f;
    // The edition decides how a P-number code is split. With 2019 the code 10100 is read as 10100
    // / 10000 = 1; with edition 0 it is read as 10100 / 100 = 101, which matches no radiography
    // rule.
    e.master.M(cells::general::Edition) = 2019.f;
}

// Fixture with a material library of made-up entries and one engine already holding the baseline
// run. Tests that need several calls on the same state use e_; the worked cases build an engine
// per row and share only lib_.
class Joints : public ::testing::Test {
  protected:
    void SetUp() override {
        // Arguments are material number, class, type index, P-number code and group. A zero
        // P-number code leaves the material without a P-number rule, so only its type index or the
        // general thickness limit can force radiography.
        auto material = [&](long n, float cls, float type, float pCode, float group) {
            lib_.materials[n].generalData = {{matprop::GroupCode, cls},
                                             {matprop::TypeIndex, type},
                                             {matprop::PNumber, pCode},
                                             {matprop::PGroup, group}};
        };
        material(kPlateP1, 51, 1, 100, 1);
        material(kPipeP1, 1, 1, 100, 1);
        material(kPlateP1New, 51, 1, 10100, 1);
        // Type index 5 with no P-number isolates the type rule: its rows use 0.1 in, far below the
        // thickness limits, so a forced result can only come from the type index.
        material(kAlloy5, 51, 5, 0, 0);
        material(kPlateP9A, 51, 2, 901, 1);
        material(kClass101, 101, 1, 100, 1);
        material(kEnPipe26, 26, 1, 0, 0);
        e_->platform.setPropertySource(&lib_);
        reset(*e_);
    }
    static void reset(Engine& e) { usAsmeFloatingHeadRun(e); }

    // Declared before e_, because members are destroyed in reverse order: the engine is given the
    // address of this library and has to go first.
    test::FakeMaterialLibrary lib_;
    std::unique_ptr<Engine> e_ = test::makeEngine();
};

using Setup = void (*)(Engine&);
// Changes the units alone, so the row's thickness is then in millimetres. The P-No. 1 limit
// becomes 32 mm, not 1.25 in converted (31.75 mm), which is why 32 mm passes and 33 mm is forced.
void si(Engine& e) {
    test::setUnits(e, 2);
}
void designCode2(Engine& e) {
    e.master.M(cells::general::DesignCodeSpec) = 2.f;
}
void en(Engine& e) {
    e.master.M(cells::general::DesignCodeSpec) = 4.f;
}
void noEdition(Engine& e) {
    e.master.M(cells::general::Edition) = 0.f;
}
// 100 in is below the 144 in stock pipe length, so a pipe shell needs no joining seam. The unit
// here is the inch of the baseline.
void shortShell(Engine& e) {
    e.master.M(cells::cylinder::ShellBandLengthGiven) = 100.f;
}
void flatFrontCover(Engine& e) {
    e.master.M(col::TypeCode, slot::FrontCover) = 4.f;
}
// Overrides the floating-head kind of the baseline and sets joint type 3, the backing strip. Type
// 1 radiography then splits the two efficiencies: both fall to 0.80 at spot, after which E alone
// is set to 0.90.
void fixedBackingStripType1(Engine& e) {
    e.master.M(cells::general::ExchangerKind) = 1.f;
    e.input.cell(in::ShellJointType) = 3.f;
    e.input.cell(in::ShellSideRadiography) = 1.f;
}
// The rows that use these three cells enter with L = 1. The raise to spot lifts L to 2 and E from
// 0.70 to 0.85, while Ec keeps the 0.70 found before the raise.
void clad(Engine& e) {
    e.master.M(cells::cylinder::CladdingMaterial, slot::Shell) = 500.f;
    e.master.M(cells::general::CladdingSwitch) = 1.f;
    e.master.M(cells::general::CladdingKind) = 1.f;
}
void cladKind2(Engine& e) {
    // Has to come first: clad() writes cladding kind 1, which the next line replaces with 2.
    clad(e);
    e.master.M(cells::general::CladdingKind) = 2.f;
}
// Selects the U-tube rules through the rear head input only; the ExchangerKind cell keeps the 2 of
// the baseline.
void uTube(Engine& e) {
    e.input.cell(in::RearHeadType) = 7.f;
}
void uTubeSpotType(Engine& e) {
    uTube(e);
    e.input.cell(in::ShellSideRadiography) = 2.f;
}
// Needs both conditions to reach E = Ec = 1 without radiography: the flat shell cover and a 100 in
// shell that fits in one 144 in pipe. With uTube() alone the same row gives 0.85 and 0.70.
void uTubeFlatShellCover(Engine& e) {
    uTube(e);
    shortShell(e);
    e.master.M(col::TypeCode, slot::ShellCover) = 4.f;
}
// Giving the front cylinder slot a material is what makes that cylinder exist for the Ec rules.
// Without it, component 2 has no Ec rule and Ec simply equals E, as the row without a setup shows.
void frontHubbed(Engine& e) {
    e.master.M(col::Material, slot::FrontCylinder) = static_cast<float>(kPipeP1);
    e.master.M(col::TypeCode, slot::FrontCoverFlange) = 41.f;
}
void frontHubbedFlatCover(Engine& e) {
    frontHubbed(e);
    flatFrontCover(e);
}
void frontHeadCode21(Engine& e) {
    e.master.M(col::Material, slot::FrontCylinder) = static_cast<float>(kPipeP1);
    e.master.M(col::TypeCode, slot::FrontCylinder) = 21.f;
}
void tubeSideSpot(Engine& e) {
    e.input.cell(in::TubeSideRadiography) = 2.f;
}
void tubeSideType1(Engine& e) {
    e.input.cell(in::TubeSideRadiography) = 1.f;
}
// Replaces Ec only. On a spot plate cylinder E stays 0.85 while Ec becomes 0.9, so Ec may end
// above E.
void givenCirc(Engine& e) {
    e.master.M(cells::cylinder::GivenCircEfficiency, slot::Shell) = 0.9f;
}
// Makes component 6 follow the pipe rule although its material is class 51 plate: at L = 2, E is 1
// instead of the plate value 0.85.
void rearCoverAsCylinder(Engine& e) {
    e.master.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(slot::RearCover)) = 1.f;
}

// One call of JNTE with its expected results. The inputs run from material to setup and the
// results from e to forced; why and source are only printed when a check fails.
struct JointCase {
    long material;
    // Radiography level going in: 1 none, 2 spot, 3 full. JNTE may raise it through its reference
    // argument, and lAfter holds the level expected afterwards.
    float l;
    // Selects the joint rule; the rows use 0 for a cylinder, 2 for an ellipsoidal head, 4 for a
    // flat head, 6 for a cone and 7 for a hemispherical head.
    long joint;
    // A seam of 1 marks a seamless part. A givenE of 0 means that no efficiency was given, which
    // holds for every row here; given values are covered by the message test.
    float seam, givenE;
    long component;
    float t;
    // Runs on the row's engine after the baseline; null leaves the baseline unchanged.
    Setup setup;
    float e, ec, lAfter;
    // Not the same as lAfter being 3: the flat cover row ends with L = 3 and forced false, because
    // the flat cover rule clears the flag but leaves the raised level.
    bool forced;
    const char* why;
    const char* source;
};
// Many rows come in pairs that differ in one value, to pin a limit from both sides. For P-No. 1
// plate 1.3 in is forced and 1.25 in is not; for P-No. 9A, with a limit of 0.625 in, the pair is
// 0.7 and 0.6. When adding a limit, add both rows.
const JointCase kJoint[] = {
    {kPlateP1, 2, 0, 0, 0, 1, 1.3f, nullptr, 1, 1, 3, true,
     "P-No. 1 group 1 plate above 1.25 in: full radiography mandatory",
     "plate cylinder: E = Ec = 0.85 (spot); UCS-57 P-No. 1 limit 1.25 in < 1.3, E < 1: "
     "E = Ec = 1, L = 3"},
    {kPlateP1, 2, 0, 0, 0, 1, 1.25f, nullptr, 0.85f, 0.85f, 2, false,
     "P-No. 1 at exactly 1.25 in: not forced (the limit is strict)", "1.25 is not above 1.25"},
    {0, 2, 0, 0, 0, 1, 1.0f, nullptr, 0.85f, 0.85f, 2, false, "no material, spot",
     "E = Ec = 0.85; no material: no P-number rule; 1.0 in below 1.5 in"},
    {kPipeP1, 1, 0, 1, 0, 1, 0.5f, shortShell, 1, 1, 1, false,
     "seamless pipe shell shorter than a stock pipe length",
     "pipe: 0.85; seam flag 1 and 100 in below 144 in: no seam, E = 1; no Ec rule: Ec = E"},
    {kPlateP1, 3, 0, 0, 0, 1, 1.6f, nullptr, 1, 1, 3, true,
     "any material above 1.5 in, even at E = 1", "E = 1 (full); rule 1.5 in with E <= 1: forced"},
    {kPlateP1, 2, 0, 0, 0, 1, 33, si, 1, 1, 3, true, "SI: P-No. 1 plate of 33 mm",
     "limit 32 mm < 33: forced"},
    {kPlateP1, 2, 0, 0, 0, 1, 32, si, 0.85f, 0.85f, 2, false, "SI: P-No. 1 plate of 32 mm",
     "32 mm is not above 32 mm"},
    {kPlateP1, 2, 0, 0, 0, 1, 1.6f, designCode2, 0.85f, 0.85f, 2, false,
     "design code 2: no mandatory radiography rule", "the thickness rules are ASME rules"},
    {kPlateP1, 1, 4, 0, 0, 5, 1.6f, flatFrontCover, 1, 1, 3, false,
     "a flat cover: E = 1 and never forced",
     "flat head: E = 0.85; 1.6 > 1.5 in: forced, E = Ec = 1, L = 3; type code 4: E = 1, "
     "forced cleared"},
    {kPlateP1, 2, 0, 0, 0, 1, 0.5f, fixedBackingStripType1, 0.9f, 0.8f, 2, false,
     "fixed-tubesheet shell with a backing strip, spot, radiography type 1",
     "0.85; type 1: E = 1, Ec = 0.85; backing strip at spot: E = Ec = 0.80, type 1: E = 0.90"},
    {kPlateP1, 1, 0, 0, 0, 1, 0.5f, clad, 0.85f, 0.7f, 2, false,
     "a clad shell is raised to spot radiography",
     "E = Ec = 0.70; cladding: E = 0.85, L = 2; Ec keeps 0.70"},
    {kPlateP1, 1, 0, 0, 0, 1, 0.5f, cladKind2, 0.7f, 0.7f, 1, false,
     "cladding kind 2 is not raised", "E = Ec = 0.70"},
    {kPipeP1, 2, 0, 0, 0, 1, 0.5f, uTube, 1, 0.85f, 2, false, "U-tube shell of pipe, spot",
     "alternative shell rule at L = 2: E = 1, Ec = 0.85"},
    {kPipeP1, 2, 0, 0, 0, 1, 0.5f, uTubeSpotType, 0.85f, 0.85f, 2, false,
     "U-tube shell of pipe, spot, radiography type 2",
     "alternative rule: E = 0.85 with type 2; type 2: E = Ec = 0.85"},
    {kPipeP1, 1, 0, 0, 0, 1, 0.5f, uTubeFlatShellCover, 1, 1, 1, false,
     "U-tube shell, no radiography, flat shell cover, seamless",
     "alternative rule at L = 1: 0.85 / 0.70; flat shell cover and 100 in below the 144 in "
     "pipe: E = Ec = 1"},
    {kPipeP1, 1, 0, 0, 0, 1, 0.5f, uTube, 0.85f, 0.7f, 1, false, "U-tube shell, no radiography",
     "alternative rule at L = 1: E = 0.85, Ec = 0.70"},
    {kPipeP1, 2, 0, 0, 0, 2, 0.5f, frontHubbed, 1, 0.85f, 2, false,
     "front head cylinder with a type 41 cover flange, spot", "pipe at L = 2: E = 1; Ec = 0.85"},
    {kPipeP1, 2, 0, 0, 0, 2, 0.5f, frontHubbedFlatCover, 1, 1, 2, false,
     "front head cylinder closed by a flat cover", "flat front cover: E = Ec = 1"},
    {kPipeP1, 1, 0, 0, 0, 2, 0.5f, frontHeadCode21, 0.85f, 0.7f, 1, false,
     "front head code 21, no radiography", "pipe: E = 0.85; head code 21: Ec = 0.70"},
    {kPipeP1, 1, 0, 0, 0, 2, 0.5f, nullptr, 0.85f, 0.85f, 1, false,
     "front head cylinder that does not exist", "E = 0.85; no Ec rule: Ec = E"},
    {kPlateP1, 1, 6, 0, 0, 5, 0.5f, nullptr, 0.7f, 0.7f, 1, false, "plate cone, no radiography",
     "E = 0.70; class 51 is not below 26"},
    {kPipeP1, 1, 6, 0, 0, 5, 0.5f, nullptr, 0.85f, 0.85f, 1, false, "pipe cone, no radiography",
     "class 1 below 26: E = 0.85"},
    {kPipeP1, 2, 6, 0, 0, 5, 0.5f, nullptr, 1, 1, 2, false, "pipe cone, spot",
     "class 1 below 26 at L = 2: E = 1"},
    {kPlateP1, 1, 6, 1, 0, 5, 0.5f, nullptr, 1, 1, 1, false, "seamless cone", "seam flag 1: E = 1"},
    {kPlateP1, 2, 7, 0, 0, 5, 0.5f, nullptr, 0.85f, 0.85f, 2, false, "hemispherical head, spot",
     "E = 0.85"},
    {kPlateP1, 2, 7, 1, 0, 5, 0.5f, nullptr, 1, 1, 2, false, "seamless hemispherical head",
     "seam flag 1: E = 1"},
    {kPlateP1, 2, 2, 0, 0, 5, 0.5f, nullptr, 0.85f, 0.85f, 2, false, "ellipsoidal head, spot",
     "E = 0.85"},
    {kPlateP1, 3, 2, 0, 0, 5, 0.5f, nullptr, 1, 1, 3, false, "ellipsoidal head, full", "E = 1"},
    {kPlateP1, 3, 2, 0, 0, 5, 0.5f, tubeSideSpot, 0.85f, 0.85f, 3, false,
     "seamed ellipsoidal head, tube side radiography type 2",
     "type 2: E = Ec = 0.85; seamed formed head of type 2: E = 0.85"},
    {kPlateP1, 2, 2, 0, 0, 5, 0.5f, tubeSideType1, 1, 0.85f, 2, false,
     "seamed ellipsoidal head, tube side radiography type 1",
     "type 1: E = 1, Ec = 0.85; seamed formed head: E = 1"},
    {kAlloy5, 2, 0, 0, 0, 1, 0.1f, nullptr, 1, 1, 3, true,
     "type index 5: full radiography at any thickness", "E = 0.85 < 1: forced"},
    {kAlloy5, 2, 4, 0, 0, 5, 0.1f, flatFrontCover, 1, 1, 2, false,
     "type index 5 in a flat cover: not forced",
     "flat: E = 0.85, the type rule leaves flat parts out; type code 4: E = 1; Ec = E"},
    {kPlateP9A, 2, 0, 0, 0, 1, 0.7f, nullptr, 1, 1, 3, true, "P-No. 9A above 5/8 in",
     "901 group 1: 0.625 < 0.7"},
    {kPlateP9A, 2, 0, 0, 0, 1, 0.6f, nullptr, 0.85f, 0.85f, 2, false, "P-No. 9A below 5/8 in",
     "0.6 is not above 0.625"},
    {kPlateP1New, 2, 0, 0, 0, 1, 1.3f, nullptr, 1, 1, 3, true,
     "P-number code of the newer data (10100: P-No. 1)", "10100 / 10000 = 1; 1.3 > 1.25"},
    {kPlateP1New, 2, 0, 0, 0, 1, 1.3f, noEdition, 0.85f, 0.85f, 2, false,
     "the same code read without an edition", "10100 / 100 = P 101: no rule; 1.3 < 1.5"},
    {kClass101, 1, 0, 1, 0, 61, 2.0f, nullptr, 1, 0.7f, 1, false,
     "seamless class 101 nozzle: E = 1 and no thickness rule",
     "E = Ec = 0.70; nozzle of class 101 at L = 1 with seam flag 1: E = 1, rules skipped"},
    {kClass101, 1, 0, 1, 0, 1, 2.0f, nullptr, 1, 1, 3, true, "the same material as a shell of 2 in",
     "2.0 > 1.5 in: forced"},
    {kEnPipe26, 2, 0, 0, 0, 1, 0.5f, en, 1, 1, 2, false,
     "EN data's class 26 under EN rules counts as welded pipe",
     "class 25: pipe at L = 2: E = 1; Ec = E"},
    {kEnPipe26, 2, 0, 0, 0, 1, 0.5f, nullptr, 0.85f, 0.85f, 2, false,
     "class 26 under ASME rules: not a pipe class", "plate rule: E = Ec = 0.85"},
    {kPlateP1, 2, 0, 0, 0, 1, 0.5f, givenCirc, 0.85f, 0.9f, 2, false,
     "a given circumferential efficiency", "Ec = 0.9"},
    {kPlateP1, 2, 0, 0, 0, 6, 0.5f, rearCoverAsCylinder, 1, 0.85f, 2, false,
     "rear cover designed as a cylinder counts as pipe", "pipe at L = 2: E = 1; cover: Ec = 0.85"},
};

TEST_F(Joints, WorkedCases) {
    for (const auto& c : kJoint) {
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("material", c.material), show("L", c.l), show("joint", c.joint),
             show("seam", c.seam), show("component", c.component), show("t", c.t), show("E", c.e),
             show("Ec", c.ec), show("L after", c.lAfter), show("forced", c.forced)}));
        // A new engine per row, since both the setups and JNTE write cells that would otherwise
        // reach the next row. Row order therefore has no effect.
        auto e = test::makeEngine();
        e->platform.setPropertySource(&lib_);
        reset(*e);
        // After reset, which would otherwise overwrite the units, design code, exchanger kind or
        // edition chosen by the setup.
        if (c.setup) c.setup(*e);
        // JNTE takes the level by reference and may change it, so it gets a copy and the constant
        // table row stays as written.
        float L = c.l;
        const JointEfficiency j =
            JNTE(*e, c.material, L, c.joint, c.seam, c.givenE, c.component, c.t);
        EXPECT_FLOAT_EQ(j.e, c.e);
        EXPECT_FLOAT_EQ(j.ec, c.ec);
        // Exact comparison is enough because the level is a small whole number, while the
        // efficiencies need a float tolerance.
        EXPECT_EQ(L, c.lAfter);
        EXPECT_EQ(j.forced, c.forced);
    }
}

// The installation's databank: SA-516 70 plate (material 1109) is P-No. 1 group 2, held as
// the P-number code 100. Above 1.25 in the P-No. 1 limit of UCS-57 forces full
// radiography; at 1.25 in spot radiography stands (plate cylinder at spot: E = Ec = 0.85).
TEST(JointsOfADatabankMaterial, PNo1PlateAboveTheLimitIsFullyRadiographed) {
    struct Case {
        float t, e, lAfter;
        bool forced;
    };
    for (const Case& c : {Case{1.3f, 1.f, 3.f, true}, Case{1.25f, 0.85f, 2.f, false}}) {
        // The code 100 must lead to P-No. 1 whichever edition the host reports, so both rounds
        // expect the same results. The helper below still writes 2019 to the Edition cell each
        // time; only the host's edition varies.
        for (std::int64_t edition : {2019, 0}) {
            SCOPED_TRACE(caseTrace("SA-516 70 of the databank, P-No. 1", "UCS-57: 1.25 in",
                                   {show("t", c.t), show("edition", edition)}));
            test::RunTree tree;
            tree.host.edition = edition;
            usAsmeFloatingHeadRun(*tree.e);
            float L = 2;
            const JointEfficiency j = JNTE(*tree.e, 1109, L, 0, 0, 0, 1, c.t);
            EXPECT_FLOAT_EQ(j.e, c.e);
            // Ec is checked against c.e because the plate cylinder rule gives both efficiencies
            // the same value, and forcing raises both to 1.
            EXPECT_FLOAT_EQ(j.ec, c.e);
            EXPECT_EQ(L, c.lAfter);
            EXPECT_EQ(j.forced, c.forced);
        }
    }
}

// Both materials go through the same engine on purpose: only then could data left by the first
// call influence the second.
TEST_F(Joints, NoMaterialNeverUsesThePreviousCallsMaterial) {
    float L = 2;
    JointEfficiency j = JNTE(*e_, kPlateP1, L, 0, 0, 0, 1, 1.3f);
    EXPECT_FLOAT_EQ(j.e, 1.f);
    EXPECT_EQ(L, 3.f);
    // Stops the test here if the first call was not forced, since the later checks would then
    // prove nothing about leftover data.
    ASSERT_TRUE(j.forced);
    // A component outside the fixed-tubesheet shell rule, no material, 1.0 in: whatever the
    // previous material was (P-No. 1 still in the material data), E = Ec = 0.85.
    L = 2;
    j = JNTE(*e_, 0, L, 0, 0, 0, 1, 1.0f);
    EXPECT_FLOAT_EQ(j.e, 0.85f);
    EXPECT_FLOAT_EQ(j.ec, 0.85f);
    EXPECT_FALSE(j.forced);
    // Even a thickness that the previous material's rule would force.
    L = 2;
    // 1.3 in lies between the P-No. 1 limit of 1.25 in and the general limit of 1.5 in, so a
    // forced result could come only from the previous material.
    j = JNTE(*e_, 0, L, 0, 0, 0, 1, 1.3f);
    EXPECT_FALSE(j.forced);
}

TEST_F(Joints, RadiographyRecordsAndTheSideClass) {
    Engine& e = *e_;
    e.run.rc(rc::DefaultRadiography) = 2.f;  // both sides: type 2 from the standard data
    float L = 2;
    JNTE(e, kPlateP1, L, 0, 0, 0, 1, 0.5f);
    // Without forcing, the record takes the default type 2 while the side class stays 0. When
    // forced, both become 3.
    EXPECT_EQ(e.master.M(cells::cylinder::RadiographyRecord, slot::RadiographyRecord(1)), 2.f);
    EXPECT_EQ(e.master.M(cells::side::ShellSideRadiographyClass), 0.f);

    L = 2;
    JNTE(e, kPlateP1, L, 0, 0, 0, 1, 1.3f);  // forced
    EXPECT_EQ(e.master.M(cells::cylinder::RadiographyRecord, slot::RadiographyRecord(1)), 3.f);
    EXPECT_EQ(e.master.M(cells::side::ShellSideRadiographyClass), 3.f);

    L = 2;
    JNTE(e, kPlateP1, L, 0, 0, 0, 2, 1.3f);  // the front head cylinder, forced
    EXPECT_EQ(e.master.M(cells::cylinder::RadiographyRecord, slot::RadiographyRecord(2)), 3.f);
    // Component 2 belongs to the tube side, so its forced radiography goes to the other side's
    // class than the shell's does.
    EXPECT_EQ(e.master.M(cells::side::TubeSideRadiographyClass), 3.f);

    // A component without a side (a nozzle) writes no record.
    L = 2;
    // Compared with its earlier value rather than with 0, so the check does not depend on what the
    // cell starts with. The thickness of 1.3 in is one that forced a record for the shell.
    const float before = e.master.M(cells::cylinder::RadiographyRecord, slot::NozzleNeck(1));
    JNTE(e, kPlateP1, L, 0, 0, 0, slot::NozzleNeck(1), 1.3f);
    EXPECT_EQ(e.master.M(cells::cylinder::RadiographyRecord, slot::NozzleNeck(1)), before);
}

TEST_F(Joints, MessagesOfTheCladdingRaiseAndOfAGivenEfficiency) {
    Engine& e = *e_;
    // The current component is set to the number that posted() is asked about. Each step below
    // takes a new number, so a message from an earlier step cannot satisfy or spoil a later check.
    e.run.rc(rc::CurrentComponent) = 1.f;
    clad(e);
    float L = 1;
    JNTE(e, kPlateP1, L, 0, 0, 0, 1, 0.5f);
    EXPECT_TRUE(test::posted(e, 683, 1));
    EXPECT_EQ(e.master.M(cells::side::ShellSideRadiographyClass), 2.f);

    // A given 0.85 below the 1.0 that forced full radiography requires: 846 and 847; E is
    // the given one.
    e.run.rc(rc::CurrentComponent) = 2.f;
    L = 2;
    // Forcing sets E = Ec = 1, then the given 0.85 replaces E only. Ec stays 1 and forced stays
    // true, so a caller sees both the given value and the requirement it falls short of.
    JointEfficiency j = JNTE(e, kPlateP1, L, 0, 0, 0.85f, 2, 1.3f);
    EXPECT_FLOAT_EQ(j.e, 0.85f);
    EXPECT_FLOAT_EQ(j.ec, 1.f);
    EXPECT_TRUE(j.forced);
    EXPECT_TRUE(test::posted(e, 846, 2));
    EXPECT_TRUE(test::posted(e, 847, 2));

    // A given 1.0: no 846, still 847.
    e.run.rc(rc::CurrentComponent) = 3.f;
    L = 2;
    JNTE(e, kPlateP1, L, 0, 0, 1.0f, 3, 1.3f);
    EXPECT_FALSE(test::posted(e, 846, 3));
    EXPECT_TRUE(test::posted(e, 847, 3));

    // A nozzle: neither.
    e.run.rc(rc::CurrentComponent) = 61.f;
    L = 2;
    j = JNTE(e, kPlateP1, L, 0, 0, 0.7f, 61, 1.3f);
    EXPECT_FLOAT_EQ(j.e, 0.7f);
    EXPECT_FALSE(test::posted(e, 846, 61));
    EXPECT_FALSE(test::posted(e, 847, 61));
}

TEST_F(Joints, TheMaterialIsAskedUnderTheRoutinesTag) {
    // Lets the fake library record which trace tag is current at the moment it is asked for a
    // material.
    lib_.trace = &e_->run.trace;
    // Stands for the tag of a calling routine. JNTE has to put its own tag in place while it asks
    // for the material and restore this one before it returns.
    e_->run.trace.setWord(TraceCtl::kCurrentTag, "CYLX");
    float L = 2;
    JNTE(*e_, kPlateP1, L, 0, 0, 0, 1, 0.5f);
    // Must stop the test on failure, because calls[0] is read next. It also fixes the number of
    // library requests per call at one.
    ASSERT_EQ(lib_.calls.size(), 1u);
    EXPECT_EQ(lib_.calls[0].tag, "JNTE");
    EXPECT_EQ(e_->run.trace.word(TraceCtl::kCurrentTag), "CYLX");
}

// ---- Seam check ----

struct SeamCase {
    // Units are 1 for US and 2 for SI, and the row's lengths follow them. Class stands before type
    // here, the reverse of SEAMCK's argument order.
    int units;
    long cls, type;
    // A 0 means not given. The length comes from given if set, otherwise from band, otherwise as
    // 0.95 times tubeLength. The mean diameter is od - t or, without od, id + t: 40 - 0.5 and 39 +
    // 0.5 both give 39.5.
    float od, t, id, band, tubeLength, given;
    bool seam;
    const char* why;
    const char* source;
};
// For plate, a seam is needed when int(size / stock + 0.99) exceeds 1 around or along the shell.
// An overrun below one percent still counts as one plate: 121 in on 120 in stock gives int(1.998)
// = 1. Pipe is compared with 144 in directly, without that allowance.
constexpr SeamCase kSeam[] = {
    {2, 51, 1, 1016, 12.7f, 0, 0, 0, 2000, false, "SI plate shell, 2000 mm long",
     "C = 3.1416*1003.3 = 3151.97 mm; 240 in = 6096 mm: int(0.517+0.99) = 1; 96 in = "
     "2438.4 mm: int(2000/2438.4+0.99) = int(1.810) = 1 (unscaled: 3151.97/240+0.99 -> 14)"},
    {1, 51, 1, 40, 0.5f, 0, 0, 0, 78.74f, false, "the same shell in inches",
     "C = 124.09 in: int(124.09/240+0.99) = 1; int(78.74/96+0.99) = 1"},
    {1, 51, 3, 40, 0.5f, 0, 40, 0, 0, true, "plate longer than one stock plate round",
     "stainless stock 48 x 120 in: C = 3.1416*39.5 = 124.1; int(124.1/120+0.99) = 2"},
    {1, 51, 3, 0, 0.5f, 39, 40, 0, 0, true, "the same shell given by its inside diameter",
     "C = 3.1416*(39+0.5) = 124.1"},
    {1, 51, 1, 40, 0.5f, 0, 0, 120, 0, true, "shell length from the tube length",
     "0.95*120 = 114 in; int(114/96+0.99) = 2"},
    {1, 51, 1, 40, 0.5f, 0, 200, 0, 90, false, "the given shell length replaces the band length",
     "int(90/96+0.99) = 1; int(124.1/240+0.99) = 1"},
    {1, 51, 4, 40, 0.5f, 0, 10, 0, 0, true, "type index 4 has no stock plate",
     "plate size 0 counts as a seam"},
    {1, 1, 1, 40, 0.5f, 0, 150, 0, 0, true, "pipe longer than 144 in", "144 < 150"},
    {1, 1, 1, 40, 0.5f, 0, 144, 0, 0, false, "pipe of exactly one stock length",
     "144 is not below 144"},
    {1, 25, 1, 40, 0.5f, 0, 150, 0, 0, true, "welded pipe class 25 likewise", "144 < 150"},
    {2, 1, 1, 1016, 12.7f, 0, 3600, 0, 0, false, "SI pipe of 3600 mm",
     "144 in = 3657.6 mm, not below 3600"},
    {2, 1, 1, 1016, 12.7f, 0, 3700, 0, 0, true, "SI pipe of 3700 mm", "3657.6 < 3700"},
    {1, 101, 1, 40, 0.5f, 0, 1000, 0, 0, false, "another class: never a seam", "class 101"},
};

TEST(Seamck, WorkedCases) {
    for (const auto& c : kSeam) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("units", c.units), show("class", c.cls), show("type", c.type),
                                show("seam", c.seam)}));
        auto e = test::makeEngine();
        // The stock sizes in the checks follow the units: the 96 in plate width counts as 2438.4
        // mm in the SI rows.
        test::setUnits(*e, c.units);
        test::setStandardData(*e);
        MasterArray& m = e->master;
        m.M(col::OD, slot::Shell) = c.od;
        m.M(col::Thickness, slot::Shell) = c.t;
        m.M(col::ID, slot::Shell) = c.id;
        m.M(cells::cylinder::ShellBandLengthGiven) = c.band;
        m.M(cells::bundle::TubeLength) = c.tubeLength;
        // The given length is an input cell, unlike the band and tube lengths, which are read from
        // the master array.
        e->input.cell(in::ShellCylinderLength) = c.given;
        e->run.rc(rc::CurrentComponent) = 1.f;
        // Type goes first, then class. Both are long, so swapping them would compile without
        // complaint.
        EXPECT_EQ(SEAMCK(*e, c.type, c.cls), c.seam);
        // The note must appear exactly when a seam is found, so rows without a seam also check
        // that it is absent.
        EXPECT_EQ(test::posted(*e, 924, 1), c.seam) << "note 924 for the shell";
    }
}

TEST(Seamck, TheNoteIsForTheShellOnly) {
    auto e = test::makeEngine();
    test::setUnits(*e, 1);
    test::setStandardData(*e);
    // 150 in is longer than one 144 in pipe, so a seam is certain for class 1, and only the
    // component decides about the note.
    e->master.M(cells::cylinder::ShellBandLengthGiven) = 150.f;
    e->run.rc(rc::CurrentComponent) = 2.f;
    // The result is still true for component 2: the restriction to the shell applies to the note,
    // not to the seam check.
    EXPECT_TRUE(SEAMCK(*e, 1, 1));
    EXPECT_FALSE(test::posted(*e, 924, 2));
}

}  // namespace jointeff_test
}  // namespace
}  // namespace kalvo
