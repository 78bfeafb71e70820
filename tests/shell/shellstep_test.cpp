// The shell-side component step: the order of its branches, the design lengths that take
// in a formed cover, the attachment factor of a flat shell cover, the jacket and
// expansion-element defaults and the shell's result line. Expected values are worked by
// hand from the stated rules; each row carries its working.

#include "shell/shellstep.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/steps.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/results.h"
#include "shell/steps.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace shellstep_test {

using test::caseTrace;
using test::show;

constexpr float kMaterial = 201.f;

class ShellStep : public ::testing::Test {
  protected:
    void SetUp() override { fresh(); }
    // A new run: US customary units, 1/16 in step.
    void fresh() {
        e().beginRun();
        test::setUnits(e(), 1);
        rc(rc::UnitSystemCopy) = 1.f;
        rc(rc::LengthStep) = 0.0625f;
    }
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& rec2(long w) { return e().store.out(cylrec::at(2, w)); }
    void kind(float k) { e().master.M(cells::general::ExchangerKind) = k; }
    test::RunTree tree_;
};

// ---- Design length of a cylinder closed by a formed cover ----

struct LengthCase {
    float base, flange, depth, expected;
    const char* why;
    const char* source;
};
constexpr LengthCase kLengths[] = {
    {120.f, 2.f, 11.f, 124.997f, "2:1 cover on 36 in: depth 9 beyond the flange",
     "120 + 2 + 0.333 x (11 - 2) = 124.997"},
    {120.f, 0.f, 18.f, 125.994f, "hemisphere without a straight flange",
     "120 + 0 + 0.333 x 18 = 125.994 (a third would give 126)"},
    {0.f, 1.5f, 1.5f, 1.5f, "no base length, a cover of no dished depth",
     "0 + 1.5 + 0.333 x 0 = 1.5"},
};

TEST_F(ShellStep, CoverDesignLength) {
    for (const LengthCase& c : kLengths) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("base", c.base), show("depth", c.depth)}));
        EXPECT_NEAR(coverDesignLength(c.base, c.flange, c.depth), c.expected, 1e-4f);
    }
}

// ---- Attachment factor of a flat shell cover ----

struct FactorCase {
    float ts, c, tr;
    float code;   // input 365 (0: not given, code 2)
    float label;  // run control word 191
    float given;  // M(12, 7) as the input left it
    float C, m, a;
    const char* why;
    const char* source;
};
constexpr FactorCase kFactors[] = {
    {0.5f, 0.125f, 0.30f, 0.f, 0.f, 0.f, 0.264f, 0.8f, 2.f, "code 2 by default: 0.33 m",
     "m = 0.30 / (0.5 - 0.125) = 0.8; C = 0.33 x 0.8 = 0.264"},
    {1.0f, 0.125f, 0.30f, 0.f, 0.f, 0.f, 0.2f, 0.342857f, 2.f, "thick shell: at least 0.2",
     "m = 0.30 / 0.875 = 0.342857; 0.33 m = 0.113 -> 0.2"},
    {0.625f, 0.125f, 0.30f, 0.f, 0.f, 0.f, 0.2f, 0.6f, 2.f, "m just below 0.606 gives 0.2",
     "m = 0.30 / 0.5 = 0.6; 0.33 x 0.6 = 0.198 -> 0.2"},
    {0.5f, 0.125f, 0.45f, 0.f, 0.f, 0.f, 0.396f, 1.2f, 2.f, "m above 1 is not capped",
     "m = 0.45 / 0.375 = 1.2; C = 0.396"},
    {0.5f, 0.125f, 0.30f, 3.f, 0.f, 0.f, 0.33f, 1.f, 3.f, "code 3: 0.33 with m = 1",
     "C = 0.33 whatever the shell"},
    {0.5f, 0.125f, 0.30f, 3.f, 0.25f, 0.f, 0.33f, 1.f, 3.f,
     "code 3: the label factor does not apply", "C = 0.33"},
    {0.125f, 0.125f, 0.30f, 0.f, 0.f, 0.f, 0.33f, 1.f, 2.f,
     "shell wall not above its allowance: m = 1", "ts - c = 0: m = 1, C = 0.33"},
    {0.5f, 0.125f, 0.30f, 2.f, 0.25f, 0.f, 0.25f, 0.8f, 2.f,
     "label word 191 replaces the rule; m still recorded", "C = 0.25; m = 0.8"},
    {0.5f, 0.125f, 0.30f, 0.f, 0.25f, 0.4f, 0.4f, 0.8f, 2.f, "a given factor wins over all",
     "C0 = 0.4"},
    {0.5f, 0.125f, 0.30f, 3.f, 0.f, 0.4f, 0.4f, 1.f, 3.f, "a given factor wins over code 3",
     "C0 = 0.4"},
};

TEST_F(ShellStep, FlatCoverFactor) {
    for (const FactorCase& c : kFactors) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("ts", c.ts), show("c", c.c), show("tr", c.tr),
                                show("code", c.code), show("C expected", c.C)}));
        fresh();
        in(in::ShellCoverAttachment) = c.code;
        rc(rc::FlatCoverFactor) = c.label;
        M(cells::cover::ShapeFactor, slot::ShellCover) = c.given;
        EXPECT_NEAR(flatShellCoverFactor(e(), c.ts, c.c, c.tr), c.C, 1e-5f);
        EXPECT_NEAR(M(cells::cover::ShapeFactor, slot::ShellCover), c.C, 1e-5f);
        EXPECT_NEAR(rec2(headrec::r2::FlatRatio), c.m, 1e-5f);
        EXPECT_EQ(rec2(headrec::r2::Attachment), c.a);
        EXPECT_EQ(rec2(headrec::r2::OpeningFactor), 1.f);
    }
}

// A shell wall not above its allowance gives C = 0.33 in every pass of a run, whatever an
// earlier pass found; and a factor the step computed in an earlier pass is not taken for
// one given in the input.
TEST_F(ShellStep, FlatCoverFactorFollowsEachPass) {
    // Pass 1: m = 0.30 / 0.375 = 0.8 -> 0.264.
    EXPECT_NEAR(flatShellCoverFactor(e(), 0.5f, 0.125f, 0.30f), 0.264f, 1e-5f);
    // Pass 2, thicker shell: m = 0.30 / 0.875 = 0.343 -> 0.2 (not the 0.264 of pass 1).
    EXPECT_NEAR(flatShellCoverFactor(e(), 1.0f, 0.125f, 0.30f), 0.2f, 1e-5f);
    // Pass 3, no wall beyond the allowance: m = 1 -> 0.33 (not the ratio of pass 2).
    EXPECT_NEAR(flatShellCoverFactor(e(), 0.1f, 0.125f, 0.30f), 0.33f, 1e-5f);
    EXPECT_EQ(rec2(headrec::r2::FlatRatio), 1.f);
    // A new run with the same shell: 0.33 again.
    fresh();
    EXPECT_NEAR(flatShellCoverFactor(e(), 0.1f, 0.125f, 0.30f), 0.33f, 1e-5f);
}

// ---- The whole step ----

TEST_F(ShellStep, StatusLineFirst) {
    kind(2.f);
    tree_.host.logs.clear();
    tree_.host.logLevels.clear();
    V_SHELL(e(), V_IFHFL);
    ASSERT_FALSE(tree_.host.logs.empty());
    EXPECT_EQ(tree_.host.logs.front(), " V_SHELL - Calculating shell components");
    EXPECT_EQ(tree_.host.logs.front().size(), 39u);
    EXPECT_EQ(tree_.host.logLevels.front(), 1);
}

// Kind 3 with a floating head inside the shell: rear heads 60 to 69 give the shell cover
// cylinder a design length with 0.333 of the cover's dished depth, from the length it had
// before the step first changed it; a positive input 533 replaces it; 51 to 59 leave it.
// The shell cover itself does not exist here, so only its dimensions are read.
TEST_F(ShellStep, ShellCoverCylinderDesignLength) {
    struct Case {
        float rear, input533, expected;
        const char* why;
        const char* source;
    };
    constexpr Case kCases[] = {
        {65.f, 0.f, 124.997f, "rear 65: base, flange and 0.333 of the depth",
         "120 + 2 + 0.333 x (11 - 2) = 124.997"},
        {65.f, 150.f, 150.f, "input 533 replaces the length", "150"},
        {55.f, 0.f, 120.f, "rear 55: the floating head designs the cover cylinder", "120"},
        {70.f, 0.f, 120.f, "rear 70 is not a floating head inside the shell", "120"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("rear", c.rear)}));
        fresh();
        kind(3.f);
        M(col::TypeCode, slot::RearCylinder) = c.rear;
        M(col::Material, slot::ShellCoverCylinder) = kMaterial;
        M(cells::cylinder::DesignLength, slot::ShellCoverCylinder) = 120.f;
        M(col::TypeCode, slot::ShellCover) = 2.f;
        M(cells::cover::StraightFlange, slot::ShellCover) = 2.f;
        M(cells::cover::Depth, slot::ShellCover) = 11.f;
        in(in::ShellCoverCylLength) = c.input533;
        V_SHELL(e(), V_IFHFL);
        EXPECT_NEAR(M(cells::cylinder::DesignLength, slot::ShellCoverCylinder), c.expected, 1e-3f);
        // A second pass in the same run starts from the same base.
        V_SHELL(e(), V_IFHFL);
        EXPECT_NEAR(M(cells::cylinder::DesignLength, slot::ShellCoverCylinder), c.expected, 1e-3f);
    }
}

// A U-tube shell closed by a formed cover, without a rear shell flange: the shell's design
// length takes in 0.333 of the cover's dished depth; a given design length M(23, 1) wins.
// The cover is not designed here (no material), only its dimensions are read.
TEST_F(ShellStep, ShellDesignLength) {
    struct Case {
        float kind, coverType, rearFlange, given, expected;
        const char* why;
        const char* source;
    };
    constexpr Case kCases[] = {
        {2.f, 2.f, 0.f, 0.f, 124.997f, "U-tube, 2:1 cover", "120 + 2 + 0.333 x 9 = 124.997"},
        {2.f, 3.f, 0.f, 0.f, 124.997f, "U-tube, torispherical cover", "as above"},
        {2.f, 7.f, 0.f, 0.f, 124.997f, "U-tube, hemispherical cover", "as above"},
        {2.f, 2.f, 0.f, 130.f, 130.f, "a given design length wins", "M(23, 1) = 130"},
        {2.f, 2.f, kMaterial, 0.f, 120.f, "a rear shell flange ends the length there", "120"},
        {2.f, 4.f, 0.f, 0.f, 120.f, "a flat cover adds nothing", "120"},
        {1.f, 2.f, 0.f, 0.f, 120.f, "fixed tubesheets: no cover on the shell", "120"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("kind", c.kind), show("cover", c.coverType)}));
        fresh();
        kind(c.kind);
        M(col::Material, slot::Shell) = kMaterial;
        M(cells::cylinder::DesignLength, slot::Shell) = 120.f;
        M(cells::cylinder::EnteredDesignLength, slot::Shell) = c.given;
        M(col::Material, slot::RearShellFlange) = c.rearFlange;
        M(col::TypeCode, slot::ShellCover) = c.coverType;
        M(cells::cover::StraightFlange, slot::ShellCover) = 2.f;
        M(cells::cover::Depth, slot::ShellCover) = 11.f;
        V_SHELL(e(), V_IFHFL);
        EXPECT_NEAR(M(cells::cylinder::DesignLength, slot::Shell), c.expected, 1e-3f);
        V_SHELL(e(), V_IFHFL);
        EXPECT_NEAR(M(cells::cylinder::DesignLength, slot::Shell), c.expected, 1e-3f);
    }
}

// The base lengths belong to the run: a new run starts from the cells it finds.
TEST_F(ShellStep, BaseLengthsStartAfreshEachRun) {
    const auto runWith = [&](float length) {
        fresh();
        kind(2.f);
        M(col::Material, slot::Shell) = kMaterial;
        M(cells::cylinder::DesignLength, slot::Shell) = length;
        M(col::TypeCode, slot::ShellCover) = 2.f;
        M(cells::cover::StraightFlange, slot::ShellCover) = 2.f;
        M(cells::cover::Depth, slot::ShellCover) = 11.f;
        V_SHELL(e(), V_IFHFL);
        return M(cells::cylinder::DesignLength, slot::Shell);
    };
    EXPECT_NEAR(runWith(120.f), 124.997f, 1e-3f);  // 120 + 2 + 0.333 x 9
    EXPECT_NEAR(runWith(60.f), 64.997f, 1e-3f);    // 60 + 2 + 0.333 x 9, not from 120
}

// A flat shell cover: its factor follows code 3 or a given value in the whole step (the
// cover's diameter on a designed shell: FlatCoverOnTheDesignedShell below).
TEST_F(ShellStep, FlatShellCoverFactorInTheStep) {
    struct Case {
        float kind, code, given, C;
        const char* why;
        const char* source;
    };
    constexpr Case kCases[] = {
        {3.f, 3.f, 0.f, 0.33f, "floating head unit, code 3", "C = 0.33"},
        {2.f, 3.f, 0.f, 0.33f, "U-tube, code 3", "C = 0.33"},
        {2.f, 0.f, 0.45f, 0.45f, "U-tube, a given factor", "C0 = 0.45"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("kind", c.kind)}));
        fresh();
        kind(c.kind);
        M(col::TypeCode, slot::RearCylinder) = 1.f;
        M(col::Material, slot::ShellCover) = kMaterial;
        M(col::TypeCode, slot::ShellCover) = static_cast<float>(code::value(code::Shape::Flat));
        M(cells::cover::ShapeFactor, slot::ShellCover) = c.given;
        in(in::ShellCoverAttachment) = c.code;
        V_SHELL(e(), V_IFHFL);
        EXPECT_NEAR(M(cells::cover::ShapeFactor, slot::ShellCover), c.C, 1e-5f);
    }
}

// Jackets of type 96 only are designed by the step (a type-96 jacket without a diameter
// gets the shell's plus 12 in).
TEST_F(ShellStep, JacketsOfType96) {
    kind(2.f);
    M(col::OD, slot::Shell) = 36.625f;
    M(col::Material, slot::FirstJacket) = kMaterial;
    M(col::TypeCode, slot::FirstJacket) = 96.f;
    M(col::Material, slot::SecondJacket) = kMaterial;
    M(col::TypeCode, slot::SecondJacket) = 97.f;
    V_SHELL(e(), V_IFHFL);
    // 36.625 + 12 = 48.625.
    EXPECT_EQ(M(col::OD, slot::FirstJacket), 48.625f);
    EXPECT_EQ(M(col::OD, slot::SecondJacket), 0.f) << "type 97 is not a jacket here";
}

// Cylindrical expansion elements: 0.6 times the tube length, and for slot 117 1.2 times
// the shell OD rounded up to the step with warning 180; not in a fixed-tubesheet unit.
TEST_F(ShellStep, ExpansionElementDefaults) {
    struct Case {
        float kind, type117, type116;
        float len117, od117, len116, od116;
        bool warned;
        const char* why;
        const char* source;
    };
    constexpr Case kCases[] = {
        {2.f, 94.f, 95.f, 144.f, 44.f, 144.f, 0.f, true, "both elements, U-tube",
         "0.6 x 240 = 144; 1.2 x 36.625 = 43.95 -> 44.0 (1/16 in); 116 keeps its OD 0"},
        {3.f, 95.f, 0.f, 144.f, 44.f, 0.f, 0.f, true, "element 117 alone, floating head",
         "as above; slot 116 of type 0 is left"},
        {1.f, 94.f, 95.f, 0.f, 0.f, 0.f, 0.f, false, "fixed tubesheets: neither element",
         "kind 1 is left to the expansion joint"},
        {2.f, 96.f, 0.f, 0.f, 0.f, 0.f, 0.f, false, "117 of type 96 is no element", "left"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("kind", c.kind)}));
        fresh();
        kind(c.kind);
        M(col::OD, slot::Shell) = 36.625f;
        e().master.M(cells::bundle::TubeLength) = 240.f;
        M(col::Material, slot::ExpansionJoint) = kMaterial;
        M(col::TypeCode, slot::ExpansionJoint) = c.type117;
        M(col::Material, slot::SecondJacket) = kMaterial;
        M(col::TypeCode, slot::SecondJacket) = c.type116;
        V_SHELL(e(), V_IFHFL);
        EXPECT_NEAR(M(cells::cylinder::Length, slot::ExpansionJoint), c.len117, 1e-4f);
        EXPECT_NEAR(M(col::OD, slot::ExpansionJoint), c.od117, 1e-5f);
        EXPECT_NEAR(M(cells::cylinder::Length, slot::SecondJacket), c.len116, 1e-4f);
        EXPECT_NEAR(M(col::OD, slot::SecondJacket), c.od116, 1e-5f);
        EXPECT_EQ(test::posted(e(), code::msgno::ExpansionDiameter, slot::ExpansionJoint),
                  c.warned);
    }
}

// Given element dimensions stay and give no warning.
TEST_F(ShellStep, ExpansionElementGivenDimensions) {
    kind(2.f);
    M(col::OD, slot::Shell) = 36.625f;
    e().master.M(cells::bundle::TubeLength) = 240.f;
    M(col::Material, slot::ExpansionJoint) = kMaterial;
    M(col::TypeCode, slot::ExpansionJoint) = 94.f;
    M(cells::cylinder::Length, slot::ExpansionJoint) = 20.f;
    M(col::OD, slot::ExpansionJoint) = 42.f;
    V_SHELL(e(), V_IFHFL);
    EXPECT_EQ(M(cells::cylinder::Length, slot::ExpansionJoint), 20.f);
    EXPECT_EQ(M(col::OD, slot::ExpansionJoint), 42.f);
    EXPECT_FALSE(test::posted(e(), code::msgno::ExpansionDiameter, slot::ExpansionJoint));
}

// The result line: the shell's actual thickness, nothing when it is 0. The shell has no
// material here, so the step leaves M(4, 1) as set.
TEST_F(ShellStep, ResultLine) {
    kind(2.f);
    const std::string path = tree_.job + "shell.RES";
    OpenResultsFile(e(), path.c_str());
    M(col::Thickness, slot::Shell) = 0.3125f;
    V_SHELL(e(), V_IFHFL);
    CloseResultsFile(e());
    EXPECT_NE(test::readFile(path).find("ShlCylActThk,0.312500,0"), std::string::npos)
        << test::readFile(path);

    fresh();
    kind(2.f);
    const std::string none = tree_.job + "none.RES";
    OpenResultsFile(e(), none.c_str());
    V_SHELL(e(), V_IFHFL);
    CloseResultsFile(e());
    EXPECT_EQ(test::readFile(none).find("ShlCylActThk"), std::string::npos);
}

// ---- The whole step with the component designs ----

constexpr long kPlate = 401;  // class 51 carbon-steel plate, 20000 psi

// Components designed for real: a US customary ASME run, plate of 20000 psi, shell side
// 250 psi and tube side 100 psi at 100 F, shell-side allowance 1/16 in, no TEMA minimum.
// The shell: OD 30, E 1, so t_req = 250 x 15 / (20000 + 0.5 x 250) = 0.186335 and
// t = 0.186335 + 0.0625 = 0.248835 -> 0.25 (the cylinder design's outside-radius form).
class ShellStepDesign : public ::testing::Test {
  protected:
    void SetUp() override {
        test::addPlate(lib_, kPlate, 20000.f);
        e().platform.setPropertySource(&lib_);
        tree_.setPaths();
        test::setUsAsmeRun(e());
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::QuarterInch) = 0.25f;
        rc(rc::ShellSideDesignPressure) = 250.f;
        rc(rc::TubeSideDesignPressure) = 100.f;
        M(col::Material, slot::GeneralData) = 4.f;  // TEMA selector 4: no TEMA minimum
        M(5, slot::ShellSide) = M(5, slot::TubeSide) = 100.f;
        M(cells::side::Corrosion, slot::ShellSide) = 0.0625f;
        M(col::OD, slot::Shell) = 30.f;
        M(col::Material, slot::Shell) = kPlate;
        in(in::ShellAllowableGiven) = 20000.f;
        M(cells::cylinder::GivenEfficiency, 101) = 1.f;
        tree_.host.logs.clear();
    }
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    void part(long s, float type, float od) {
        M(col::Material, s) = kPlate;
        M(col::TypeCode, s) = type;
        M(col::OD, s) = od;
    }
    // Word w of the record stored under `key`.
    float stored(long key, long w) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, key, status);
        EXPECT_EQ(status, compstore::Done) << "key " << key;
        return e().store.in(w);
    }
    // The component designs in the order of their status lines: "C" a cylinder, "H" a head
    // or cover, with the component number.
    std::vector<std::string> designs() const {
        const std::string cyl = " V_CYLNDR - Entering - component:";
        const std::string head = " V_VCOVX - Head/cover calculations - component:";
        std::vector<std::string> out;
        for (const std::string& l : tree_.host.logs) {
            if (l.rfind(cyl, 0) == 0) out.push_back("C" + std::to_string(std::stol(l.substr(cyl.size()))));
            if (l.rfind(head, 0) == 0) out.push_back("H" + std::to_string(std::stol(l.substr(head.size()))));
        }
        return out;
    }
    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// The order of the component designs by exchanger kind, rear head and shell cover.
TEST_F(ShellStepDesign, OrderOfTheComponents) {
    struct Case {
        float kind, rear, coverType;
        bool coverCylinder, coverAsCylinder;
        std::vector<std::string> order;
        const char* why;
    };
    const Case kCases[] = {
        {2.f, 0.f, 1.f, false, false, {"C1"}, "cover type 1: the shell alone"},
        {2.f, 0.f, 4.f, false, false, {"C1", "H7"}, "flat cover: the shell, then the cover"},
        {2.f, 0.f, 2.f, false, false, {"H7", "C1"}, "formed cover: the cover, then the shell"},
        {2.f, 0.f, 2.f, false, true, {"C7", "C1"}, "cover designed as a cylinder"},
        {3.f, 65.f, 2.f, true, false, {"C1", "H7", "C4"},
         "floating head inside the shell, rear 65: shell, cover, cover cylinder"},
        {3.f, 55.f, 2.f, true, false, {"C1", "C4", "H7"},
         "rear 55: the floating head designs its cover cylinder, then the cover"},
        {3.f, 1.f, 2.f, true, false, {"H7", "C1"},
         "kind 3 with another rear head: no floating-head branch"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        e().beginRun();
        SetUp();
        M(cells::general::ExchangerKind) = c.kind;
        M(col::TypeCode, slot::RearCylinder) = c.rear;
        part(slot::ShellCover, c.coverType, 30.f);
        if (c.coverType == static_cast<float>(code::value(code::Shape::Flat)))
            M(col::OD, slot::ShellCover) = 0.f;
        if (c.coverCylinder) part(slot::ShellCoverCylinder, 0.f, 30.f);
        M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(slot::ShellCover)) =
            c.coverAsCylinder ? 1.f : 0.f;
        V_SHELL(e(), V_IFHFL);
        EXPECT_EQ(designs(), c.order) << ::testing::PrintToString(tree_.host.logs);
    }
}

// Jackets and expansion elements after the shell: jacket 115, then element 117, then 116.
TEST_F(ShellStepDesign, JacketAndElementsAfterTheShell) {
    M(cells::general::ExchangerKind) = 2.f;
    e().master.M(cells::bundle::TubeLength) = 240.f;
    part(slot::FirstJacket, 96.f, 36.f);
    part(slot::SecondJacket, 95.f, 34.f);
    part(slot::ExpansionJoint, 94.f, 0.f);
    V_SHELL(e(), V_IFHFL);
    EXPECT_EQ(designs(), (std::vector<std::string>{"C1", "C115", "C117", "C116"}));
    // 1.2 x 30 = 36 (a whole step already).
    EXPECT_EQ(M(col::OD, slot::ExpansionJoint), 36.f);
}

// A cover designed as a cylinder takes the tube side, or the shell side when the rear head
// is a U-bundle's (input 202 = 7): the design pressure of its record (word 17).
TEST_F(ShellStepDesign, CoverAsCylinderSide) {
    for (float rear : {0.f, 7.f}) {
        SCOPED_TRACE(rear);
        e().beginRun();
        SetUp();
        M(cells::general::ExchangerKind) = 2.f;
        part(slot::ShellCover, 2.f, 30.f);
        M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(slot::ShellCover)) = 1.f;
        in(kalvo::in::RearHeadType) = rear;
        V_SHELL(e(), V_IFHFL);
        EXPECT_EQ(stored(slot::ShellCover + 220, cylrec::Pressure), rear == 7.f ? 250.f : 100.f);
    }
}

// The flat cover of a U-tube unit on the designed shell: OD = the shell's ID 30 - 2 x 0.25
// = 29.5; the shell's tr = 250 x 15 / (20000 + 0.4 x 250) = 0.186567 (ASME, outside
// radius), m = 0.186567 / (0.25 - 0.0625) = 0.995025, C = 0.33 m = 0.328358; the cover's
// record keeps m, the code 2 and the multiplier 1 in record 2 words 22 to 24.
TEST_F(ShellStepDesign, FlatCoverOnTheDesignedShell) {
    M(cells::general::ExchangerKind) = 2.f;
    part(slot::ShellCover, static_cast<float>(code::value(code::Shape::Flat)), 0.f);
    V_SHELL(e(), V_IFHFL);
    EXPECT_EQ(M(col::Thickness, slot::Shell), 0.25f);
    EXPECT_EQ(M(col::OD, slot::ShellCover), 29.5f);
    EXPECT_NEAR(M(cells::cover::ShapeFactor, slot::ShellCover), 0.328358f, 2e-5f);
    EXPECT_NEAR(stored(slot::ShellCover, cylrec::at(2, headrec::r2::FlatRatio)), 0.995025f, 2e-5f);
    EXPECT_EQ(stored(slot::ShellCover, cylrec::at(2, headrec::r2::Attachment)), 2.f);
    EXPECT_EQ(stored(slot::ShellCover, cylrec::at(2, headrec::r2::OpeningFactor)), 1.f);
}

}  // namespace shellstep_test
}  // namespace
}  // namespace kalvo
