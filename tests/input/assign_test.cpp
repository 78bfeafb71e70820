// The input assignment's steps on a clean engine: type codes, cylinders, covers and the
// general design data, each case worked by hand from the assignment's rules.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "input/asgcov.h"
#include "input/asgcyl.h"
#include "input/asgtyp.h"
#include "input/assign.h"
#include "input/steps.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace assign_test {

using Inputs = std::vector<std::pair<long, float>>;
// A master cell and its expected value, written (slot, column) as the rules give them.
struct Want {
    // The pair runs opposite to the accessor's arguments: a row {125, 4, 1} means slot 125, column
    // 4, value 1, and is read with the column passed first. Swapping the two in a new row would
    // address another cell.
    long slot, column;
    float value;
};
using Wants = std::vector<Want>;

// Writes only the input values. The separate given marks are not set here, so a test that depends
// on them has to set them itself. An id listed twice keeps its last value. The caller owns the
// engine, and the tests build a new one per case so that nothing carries over.
std::unique_ptr<Engine> engineWith(const Inputs& inputs) {
    auto e = test::makeEngine();
    for (const auto& [id, v] : inputs) e->input.cell(id) = v;
    return e;
}

// The tolerance is absolute, 1e-4 whatever the size of the value. A NaN fails this check even when
// a NaN is expected, so NaN cells need std::isnan instead. A failed cell does not stop the loop,
// so one run reports each wrong cell of a case.
void expectCells(const Engine& e, const Wants& wants) {
    for (const Want& w : wants)
        EXPECT_NEAR(e.master.M(w.column, w.slot), w.value, 1e-4f)
            << "cell (" << w.slot << ", " << w.column << ")";
}

// ---- type codes ----
struct TypCase {
    // Head indices are floats, as ASGTYP takes them, which lets a case pass 2.5 and show that a
    // value between two codes matches neither.
    float front, rear;
    Inputs inputs;
    // Goes into the run's design code word, not into the input cell in::DesignCode.
    float designCodeWord;
    Wants wants;
    const char* why;
};

TEST(Asgtyp, CodesAndKindByHeadsAndCovers) {
    // Each row begins with the front and rear index. For front 2 and rear 2 with no input, the
    // blank shell type is read as E and gives 10 in (1, 1), and the rear code is 23; entering one
    // tube pass turns only that rear code into 21. A wanted 0, as for rear 9, relies on the engine
    // starting with that cell at 0.
    const TypCase cases[] = {
        {2, 2, {}, 0, {{1, 1, 10}, {2, 1, 21}, {3, 1, 23}, {5, 1, 2}, {6, 1, 2}, {125, 4, 1}},
         "nothing given: B-E-M, covers kind 3, passes not given give rear 23"},
        {2, 2, {{in::TubePasses, 1}}, 0, {{3, 1, 21}}, "one tube pass: rear code stays 21"},
        {2, 2, {{in::RearCylinderMaterial, 1109}}, 0, {{3, 1, 21}},
         "rear cylinder material given: 21"},
        {1, 2, {{in::FrontCoverKind, 4}}, 0, {{2, 1, 11}, {5, 1, 1}},
         "front A with cover kind 4: flat cover codes 11 and 1"},
        {2, 7, {}, 0, {{3, 1, 71}, {7, 1, 2}, {125, 4, 2}}, "rear U, shell cover kind 0 read as 3"},
        {2, 7, {{in::UTubeShellCoverSwitch, 1}}, 0, {{3, 1, 73}}, "rear U with input 213 = 1"},
        {2, 5, {}, 0, {{6, 1, 5}, {3, 1, 51}, {125, 4, 3}}, "rear S, rear cover kind 0 read as 8"},
        {2, 5, {{in::ShellCoverKind, 4}}, 0, {{3, 1, 52}, {6, 1, 5}},
         "rear S with shell cover kind 4"},
        {2, 7, {{in::ShellType, 6}}, 0, {{1, 1, 60}, {125, 4, 4}}, "kettle with rear U: kind 4"},
        {2, 1, {{in::ShellType, 6}}, 0, {{125, 4, 1}}, "kettle with rear L: kind 1"},
        {2, 2, {{in::RearCoverKind, 8}}, 3, {{6, 1, 2}}, "rear M with cover kind 8 under code 3"},
        {1, 2, {{in::TubeBundleSwitch, 2}}, 0, {{125, 4, 5}, {1, 1, 10}, {2, 1, 11}, {5, 1, 1}},
         "no bundle with front A: kind 5, front codes from cover kind 1"},
        {2, 2, {{in::ShellType, 9}}, 0, {{1, 1, 52}}, "shell J second form"},
        {2, 2, {{in::ShellType, 8}}, 0, {{1, 1, 53}}, "shell V"},
        {2, 2, {{in::ShellType, 10}}, 0, {{1, 1, 10}}, "shell type 10 read as E"},
        {2, 2.5f, {}, 0, {{3, 1, 0}, {6, 1, 0}, {125, 4, 0}},
         "rear index 2.5 matches no rule: no code, no kind"},
        {2, 9, {}, 0, {{3, 1, 0}, {125, 4, 0}}, "rear index 9 matches no rule"},
        {2, 2, {{in::RearCoverKind, 13}, {in::TubePasses, 1}}, 0, {{3, 1, 21}, {6, 1, 2}},
         "rear M with cover kind 13: read as 3, an ellipsoidal bonnet"},
        {2, 7, {{in::ShellCoverKind, 13}}, 0, {{3, 1, 71}, {7, 1, 2}},
         "rear U with shell cover kind 13: read as 3"},
        {2, 6, {{in::ShellCoverKind, 13}, {in::RearCoverKind, 13}}, 0, {{3, 1, 62}, {6, 1, 2}},
         "rear T with shell and floating-head cover kinds 13: read as 3"},
        {2, 8, {{in::RearCoverKind, 8}}, 0, {{3, 1, 82}, {6, 1, 2}},
         "rear W with the floating-head cover kind 8 of an S: read as 3"},
        {2, 4, {{in::RearCoverKind, 8}}, 3, {{3, 1, 42}, {6, 1, 2}},
         "rear P with cover kind 8 under code 3: read as 12"},
        {2, 7, {{in::ShellCoverKind, 6}}, 0, {{3, 1, 71}, {7, 1, 2}, {125, 4, 2}},
         "rear U with a conical shell cover (kind 6): not taken, the ellipsoidal head stands"},
        {2, 7, {{in::ShellCoverKind, 8}, {in::UTubeShellCoverSwitch, 1}}, 0,
         {{3, 1, 73}, {7, 1, 2}}, "rear U with the floating-head cover kind 8: read as 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto e = engineWith(c.inputs);
        // The word must be set before the call because the cover kind rules depend on it: the rows
        // with rear cover kind 8 under code 3 expect it to be read as 12, while rear W under code
        // 0 reads the same 8 as 3.
        e->run.rc(rc::DesignCodeCopy) = c.designCodeWord;
        // Returns a reference, not a copy, so that ASGTYP can write a corrected cover kind or
        // shell type back into the input cell.
        auto cell = [&](long id) -> float& { return e->input.cell(id); };
        ASGTYP(*e, c.front, c.rear, cell(in::ShellType), cell(in::FrontHeadSwitch),
               cell(in::RearHeadSwitch), cell(in::FrontCoverKind), cell(in::RearCoverKind),
               cell(in::ShellCoverKind));
        expectCells(*e, c.wants);
    }
}

// The table above looks at master cells only. This test checks the other result of ASGTYP, the
// corrected kinds left in the input for whatever reads those cells next.
TEST(Asgtyp, RewritesTheCoverKindsInTheInput) {
    auto e = engineWith({{in::RearCoverKind, 8}, {in::FrontCoverKind, 13}});
    e->run.rc(rc::DesignCodeCopy) = 3;
    auto cell = [&](long id) -> float& { return e->input.cell(id); };
    // The two head switches are passed as plain zeros, while the shell type and cover kinds are
    // passed as live cells, since those are the ones examined afterwards.
    ASGTYP(*e, 2, 2, cell(in::ShellType), 0, 0, cell(in::FrontCoverKind), cell(in::RearCoverKind),
           cell(in::ShellCoverKind));
    // 8 becomes 12 because the code word is 3. The front kind 13 becomes 3, and the blank shell
    // type 0 becomes 1, the explicit form of the E that the table expects for a blank.
    EXPECT_EQ(cell(in::RearCoverKind), 12.f);
    EXPECT_EQ(cell(in::FrontCoverKind), 3.f);
    EXPECT_EQ(cell(in::ShellType), 1.f);
}

TEST(Asgtyp, UTubeShellCoverKindNotTakenIsNamed) {
    // Input 213 stays unset here, so the rear code has to come out as 71 and not 73. A fresh
    // engine per kind keeps the message of one pass from satisfying the check in the next.
    for (const float kind : {6.f, 7.f, 8.f, 9.f, 10.f}) {
        SCOPED_TRACE(kind);
        auto e = engineWith({{in::ShellCoverKind, kind}});
        auto cell = [&](long id) -> float& { return e->input.cell(id); };
        ASGTYP(*e, 2, 7, cell(in::ShellType), 0, 0, cell(in::FrontCoverKind),
               cell(in::RearCoverKind), cell(in::ShellCoverKind));
        // The refused kind is replaced by 3, the same kind a blank shell cover is read as, which
        // is why the rear code is the 71 of the blank case.
        EXPECT_EQ(cell(in::ShellCoverKind), 3.f);
        EXPECT_EQ(e->master.M(1, slot::RearCylinder), 71.f);
        // The message has to carry the shell cover as its component although the run's current
        // component is 0 once the step returns.
        EXPECT_TRUE(test::posted(*e, code::msgno::ShellCoverKindNotTaken, slot::ShellCover));
        EXPECT_EQ(e->run.rc(rc::CurrentComponent), 0.f);  // the component current before
    }
}

// ---- cylinders ----
struct CylCase {
    long slot;
    Inputs inputs;
    // Master cells written before the step runs. They serve as sources the step reads, such as
    // (184, 9), or as old values that show whether it clears a cell or leaves it alone.
    Wants preset;
    Wants wants;
    const char* why;
};

TEST(Asgcyl, BlocksIntoTheirSlots) {
    // Input numbers are offsets into a block per cylinder. For slot 3, input 513 is block value
    // 12, so the block starts at 501 and 509 is value 8, the joint efficiency; it lands in (103,
    // 11), a hundred slots up. The preset 7 in (2, 16) tells two outcomes apart: with a thickness
    // entered and input 147 = 1 it is overwritten by 0, and with no thickness entered it survives.
    const CylCase cases[] = {
        // The ring spacing is the rings' (column 24), not the shell's design length: the
        // shell keeps its whole length, which the rings divide where their check holds.
        {1, {{in::ShellRingLength, 120}}, {},
         {{1, 12, 0}, {1, 23, 0}, {1, 24, 120}, {184, 11, 0}}, "rings at 120, no 458"},
        {1, {{in::ShellRingLength, 120}, {in::ShellDesignLength, 96}}, {},
         {{1, 23, 96}, {1, 12, 96}, {1, 24, 120}, {184, 11, 96}},
         "design length 96, rings at 120"},
        {2, {{481, 0.5f}, {in::TubesheetShellFeedback, 3}}, {}, {{2, 19, 0.5f}, {2, 16, 0.5f}},
         "head cylinder thickness, input 147 = 3"},
        {2, {{481, 0.5f}, {in::TubesheetShellFeedback, 1}}, {{2, 16, 7}}, {{2, 19, 0.5f}, {2, 16, 0}},
         "input 147 = 1: second thickness 0"},
        {2, {}, {{2, 16, 7}, {2, 19, 8}}, {{2, 16, 7}, {2, 19, 8}},
         "thickness not entered: both keep their values"},
        {127, {{555, 60}, {in::KettleJointEfficiency, 0.85f}, {557, 200}}, {},
         {{127, 10, 60}, {127, 13, 0}, {127, 11, 0.85f}, {127, 9, 200}},
         "kettle: inside diameter to column 10, joint efficiency to (127, 11)"},
        {1, {}, {{184, 9, 1250}}, {{184, 2, 1250}}, "ring material from (184, 9)"},
        {1, {}, {{184, 9, 1250}, {184, 2, 1109}}, {{184, 2, 1109}}, "ring material kept"},
        {3, {{509, 0.85f}, {513, 0.7f}}, {}, {{103, 11, 0.85f}, {3, 29, 0.7f}},
         "joint efficiency to the companion slot, block value 12 to column 29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto e = engineWith(c.inputs);
        // Presets go in before ASGCYL, since the ring material rule reads them: 1250 in (184, 9)
        // is copied to (184, 2) only where that cell is still empty, and a 1109 already there
        // stays.
        for (const Want& p : c.preset) e->master.M(p.column, p.slot) = p.value;
        ASGCYL(*e, c.slot);
        expectCells(*e, c.wants);
    }
}

// ---- covers ----
struct CovCase {
    long slot;
    Inputs inputs;
    // Stands for what other steps would have left behind: cylinder and shell diameters, and the
    // type codes and exchanger kind in the cells ASGTYP fills. ASGCOV depends on these, so it has
    // to run after them.
    Wants preset;
    float designCodeWord;
    Wants wants;
    const char* why;
};

TEST(Asgcov, BlocksDefaultsAndTypeRules) {
    // The outside diameter default for slot 5 needs a cover material and falls through three
    // sources: the head cylinder's outside diameter 30, else its inside diameter 28, which goes to
    // (8, 23) and leaves (5, 3) at 0, else the shell's 40. Exchanger kind 3 in (125, 4) turns the
    // default off, and slot 7 gets none. Inside diameter and thickness are kept at the cover's
    // slot plus 3, so slot 5 uses slot 8.
    const CovCase cases[] = {
        {5, {{252, 1109}}, {{2, 3, 30}, {1, 3, 40}}, 1, {{5, 3, 30}}, "head cylinder OD"},
        {5, {{252, 1109}}, {{2, 13, 28}, {1, 3, 40}}, 1, {{5, 3, 0}, {8, 23, 28}},
         "head cylinder ID into (8, 23)"},
        {5, {{252, 1109}}, {{1, 3, 40}}, 1, {{5, 3, 40}}, "cylinder has neither: the shell OD"},
        {5, {{252, 1109}}, {{2, 3, 30}, {125, 4, 3}}, 1, {{5, 3, 0}}, "floating head: no default"},
        {5, {}, {{2, 3, 30}}, 1, {{5, 3, 0}}, "no material: no default"},
        {7, {{352, 1109}}, {{1, 3, 40}}, 1, {{7, 3, 0}, {10, 23, 0}}, "shell cover: no default"},
        {5, {{in::GeneralFlatCoverFactor, 0.75f}}, {{5, 1, 4}}, 1, {{5, 12, 0.75f}},
         "type 4: the general factor"},
        {5, {{in::GeneralFlatCoverFactor, 0.75f}, {280, 0.3f}}, {{5, 1, 4}}, 1,
         {{5, 12, 0.3f}, {8, 10, 0.75f}}, "type 4: its own factor wins"},
        {6, {{308, 10}, {309, 20}}, {{6, 1, 5}}, 1, {{6, 10, 0}, {6, 11, 0}},
         "floating-head cover type 5: both radii cleared"},
        {126, {{408, 3}, {in::KettleReducerEfficiency, 0.85f}}, {{127, 2, 1250}}, 1,
         {{126, 2, 1250}, {126, 11, 0.85f}, {126, 1, 6}}, "kettle reducer"},
        {5, {{251, 3}}, {}, 1, {{5, 31, 0}}, "code 1: column 31 not written"},
        {5, {{251, 3}}, {}, 2, {{5, 31, 3}}, "code 2: column 31 holds the kind"},
        {5, {{253, 1250}, {270, 0.125f}}, {}, 1, {{118, 2, 0}, {118, 4, 0.125f}},
         "cladding switch 0 in a clean run: thickness only"},
        {5, {{256, 30}, {257, 0.5f}}, {}, 1, {{8, 23, 30}, {8, 19, 0.5f}, {5, 4, 0.5f}},
         "inside diameter and thickness three slots above"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto e = engineWith(c.inputs);
        for (const Want& p : c.preset) e->master.M(p.column, p.slot) = p.value;
        // Needed before the call, as column 31 depends on it: the same cover kind 3 is stored
        // under code 2 and leaves the column at 0 under code 1.
        e->run.rc(rc::DesignCodeCopy) = c.designCodeWord;
        ASGCOV(*e, c.slot);
        expectCells(*e, c.wants);
    }
}

// ---- general design data ----
struct GenCase {
    Inputs inputs;
    // Sets the run's unit word, which is separate from the input cell in::UnitSystem. The SI
    // static head row sets only the word and expects f = 1, while the f = 0.1 row sets both.
    float unitWord;
    Wants wants;
    // Run words to check after the step, as word id and expected value, beside the master cells in
    // wants.
    std::vector<std::pair<long, float>> words;
    const char* why;
    // The hand working behind the expected numbers, shown with the case name when a check fails.
    const char* source;
};

TEST(Asggen, HeadsPressuresAndSelectors) {
    // In the f = 0.1 row the entered pressure 1 stays 1 in (124, 1) and only the run word is
    // scaled. In the static head row the mean density is (1000 + 800) / 2 = 900, the head 900 x
    // 9.807e-9 x 1000 = 0.0088263, and the pressure 1 + 0.0088263 appears in both places. For code
    // 3 the combined shell-side word is the shell pressure 1 plus the tube-side vacuum 0.5.
    const GenCase cases[] = {
        {{{in::VesselOrientation, 2}, {in::ShellCylinderLength, 100}}, 1,
         {{41, 18, 125}, {42, 18, 125}, {123, 8, 2}}, {}, "vertical: 1.25 x shell length",
         "1.25 x 100"},
        {{{in::UnitSystem, 2}, {in::ShellSideDesignPressure, 1}}, 2, {{124, 1, 1}},
         {{rc::ShellSideDesignPressure, 0.1f}}, "SI input, code 1: f = 0.1", "1 x 0.1"},
        {{{in::UnitSystem, 2}, {in::DesignCode, 3}, {in::ShellSideDesignPressure, 1},
          {in::TubeSideVacuumPressure, 0.5f}},
         2, {{124, 13, 0.5f}},
         {{rc::ShellSideDesignPressure, 1}, {rc::ShellSideCombinedPressure, 1.5f},
          {rc::TubeSideVacuum, 0.5f}},
         "code 3: f = 1, the combined words in the same N/mm2 as the design pressure (a tenth "
         "of it designed the tubesheets at a tenth of the shell's pressure)",
         "1 + 0.5; 1 - 0.5"},
        {{{in::DesignCode, 4}}, 1, {{122, 12, 5}, {123, 12, 4}, {124, 7, 2}}, {},
         "code 4: material standard 5", "rule"},
        {{{in::DesignCode, 2}}, 1, {{124, 7, 0}, {122, 12, 2}}, {},
         "code 2: no radiography default", "rule"},
        {{{in::NozzleLocation(1), 2}, {in::NozzleAngle(1), 0}, {in::NozzleLocation(2), 2},
          {in::NozzleAngle(2), 180}, {in::NozzleLocation(3), 2}, {in::NozzleAngle(3), 90},
          {in::NozzleLocation(4), 2}, {in::NozzleAngle(4), 270}, {in::NozzleLocation(5), 8},
          {in::NozzleAngle(5), 0}, {in::NozzleLocation(6), 8}, {in::NozzleAngle(6), 180}},
         1, {{44, 23, 2}, {45, 23, 1}}, {}, "pass partitions from the nozzles", "rule"},
        {{{in::ImpingementType, 4}, {in::ImpingementPresence, 1}}, 1, {{43, 1, 3}, {39, 15, 100}},
         {}, "impingement plate", "rule"},
        {{{in::TubesheetCode, 3}, {in::DoubleTubesheetType, 2}}, 1, {{123, 14, 2}}, {},
         "double tubesheet: code selector 2", "rule"},
        {{{in::ShellSideDensityIn, 1000}, {in::ShellSideDensityOut, 800},
          {in::ShellStaticHeadSwitch, 2}, {in::ShellOD, 1000}, {in::ShellSideDesignPressure, 1}},
         2, {{126, 16, 900}, {41, 17, 0.00882630f}, {124, 1, 1.00882630f}},
         {{rc::ShellSideDesignPressure, 1.00882630f}},
         "SI static head", "900 x 9.807e-9 = 8.8263e-6 N/mm3 per mm, x 1000 mm, / f 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source, {}));
        auto e = engineWith(c.inputs);
        e->run.rc(rc::UnitSystem) = c.unitWord;
        ASGGEN(*e);
        expectCells(*e, c.wants);
        // Words are held to 1e-6, a hundred times closer than the cells, so the small static head
        // added to the pressure is checked to its later digits here.
        for (const auto& [w, v] : c.words) EXPECT_NEAR(e->run.rc(w), v, 1e-6f) << "word " << w;
    }
}

// A cell that holds no number is neither a code nor given: the assignment runs through and
// the NaN stays where a plain copy puts it.
TEST(Assign, NoNumberInTheSelectorsRunsThrough) {
    // Every ordered or equality comparison with a NaN is false, so a rule written as "equals this
    // code" does not fire for it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto e = engineWith({{in::DesignCode, nan}, {in::FrontHeadType, nan}, {in::RearHeadType, nan},
                         {in::ShellType, nan}, {in::ShellOD, nan}});
    V_ASSIGN(*e);
    // A NaN is unequal to itself, so EXPECT_EQ could not confirm that it was copied.
    EXPECT_TRUE(std::isnan(e->master.M(cells::general::DesignCodeSpec)));
    EXPECT_TRUE(std::isnan(e->master.M(cells::cylinder::ShellType)));
    // No head rule matches, so the kind stays 0, the same outcome as rear index 9 in the type code
    // table.
    EXPECT_EQ(e->master.M(cells::general::ExchangerKind), 0.f);
    EXPECT_TRUE(std::isnan(e->master.M(col::OD, slot::Shell)));
}

// Front head 5 overrides the entered rear head 1: the input itself is rewritten to rear 7 and two
// tube passes. Kind 2 is what the type code table gives for rear 7, so it also shows that the
// replaced rear head, not the entered one, reached the type step.
TEST(Assign, FrontHeadDForcesAUTubeUnit) {
    auto e = engineWith({{in::FrontHeadType, 5}, {in::RearHeadType, 1}});
    V_ASSIGN(*e);
    EXPECT_EQ(e->input.cell(in::RearHeadType), 7.f);
    EXPECT_EQ(e->input.cell(in::TubePasses), 2.f);
    EXPECT_EQ(e->input.cell(in::FrontHeadSwitch), 2.f);
    EXPECT_EQ(e->master.M(cells::general::ExchangerKind), 2.f);
}

// A given allowable stress, corrosion allowance or joint efficiency below 0 is not taken:
// the input cell is cleared (so the later steps' default stands) and one warning names the
// input (value 1) and the value (value 2) on the component the value belongs to.
TEST(Assign, NegativeGivenValuesAreNotTaken) {
    struct NotTakenCase {
        long id;
        float value;
        // Compared as a whole with the text the run produces, so padding, number format and any
        // additional message count. After the message number come the component, then the input id
        // and the refused value, both printed with six decimals.
        const char* line;  // the message line, empty for none
        float kept;        // the input cell after the assignment
        const char* why;
    };
    // The message number follows the quantity: 3002 for stresses, 3003 for corrosion allowances,
    // 3004 for joint efficiencies. The value -1 is special only for the allowances 13 and 14,
    // where it must pass through unchanged; as a stress (145) or a joint efficiency (377) it is
    // refused like any other negative. The match is on exactly -1, so an allowance of -0.5 is
    // refused too.
    const NotTakenCase cases[] = {
        {1287, -20000, "Message,Warning;3002; 1;1287.000000; 0;-20000.000000; 0,0\n", 0,
         "shell allowable stress"},
        {4010, -100, "Message,Warning;3002;127;4010.000000; 0;-100.000000; 0,0\n", 0,
         "kettle shell cylinder allowable stress"},
        {145, -1, "Message,Warning;3002;38;145.000000; 0;-1.000000; 0,0\n", 0,
         "tube allowable stress"},
        {1507, -1, "Message,Warning;3002; 7;1507.000000; 0;-1.000000; 0,0\n", 0,
         "shell cover allowable stress"},
        {14, -0.0625f, "Message,Warning;3003; 2;14.000000; 0;-0.062500; 0,0\n", 0,
         "tube-side corrosion allowance, on the channel"},
        {534, -0.85f, "Message,Warning;3004; 4;534.000000; 0;-0.850000; 0,0\n", 0,
         "shell cover cylinder joint efficiency (block 526 + 8)"},
        {377, -1, "Message,Warning;3004; 7;377.000000; 0;-1.000000; 0,0\n", 0,
         "shell cover joint efficiency (block 351 + 26)"},
        {1287, 17500, "", 17500, "a positive stress is taken"},
        {13, 0.125f, "", 0.125f, "a positive allowance is taken"},
        // The input phase turns a side allowance given as 0 into -1: a zero to keep.
        {13, -1, "", -1, "shell-side allowance given as zero"},
        {14, -1, "", -1, "tube-side allowance given as zero"},
        {14, -0.5f, "Message,Warning;3003; 2;14.000000; 0;-0.500000; 0,0\n", 0,
         "a negative allowance other than the mark is still not taken"},
    };
    for (const NotTakenCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A new tree for each case, so the collected text holds only the messages of that case.
        test::RunTree tree;
        tree.e->input.cell(c.id) = c.value;
        // The value is marked as given as well as stored, because the rule concerns values the
        // user entered.
        tree.e->input.given(c.id) = 1.f;
        // The assignment runs inside the callback, so the input cell can be compared with its kept
        // value only after this line.
        EXPECT_EQ(test::messagesOf(tree, [&] { V_ASSIGN(*tree.e); }), c.line);
        EXPECT_EQ(tree.e->input.cell(c.id), c.kept);
    }
}

}  // namespace assign_test
}  // namespace
}  // namespace kalvo
