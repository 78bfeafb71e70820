// The set-up steps of the calculation section on a clean engine: the unit conversion, the
// type codes and geometry defaults, the material codes through the installation's index
// files, the unit-dependent words and the input warnings. Expected values are worked by
// hand from the rules (the working is in each row).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cells/general.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "input/meas.h"
#include "input/plset.h"
#include "input/steps.h"
#include "materials/missing.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace setup_test {

// A master cell (slot, column) and a value.
struct Cell {
    long slot, column;
    float value;
};
using Cells = std::vector<Cell>;

// A run tree with the built installation, begun as a run of the given unit system.
struct Bench {
    test::RunTree tree;
    // Bound from tree, which must therefore be declared first.
    Engine& e = *tree.e;
    // US units are the default, so a test that does not mention a unit system works in inches, psi
    // and degrees Fahrenheit.
    explicit Bench(float units = 1.f) {
        // The run is begun before anything is written, because it starts from a clean master array
        // and would wipe the unit system set below.
        e.beginRun();
        tree.setPaths();
        // The unit system is held in a master cell and in two run words. All three get the same
        // value, so a step sees one system whichever of them it reads.
        e.master.M(cells::general::UnitSystem) = units;
        e.run.rc(rc::UnitSystemCopy) = units;
        e.run.rc(rc::UnitSystem) = units;
    }
    // Takes the slot first and swaps the arguments for master.M, so that the tests read in the
    // same order as the Cell rows.
    float& M(long slot, long column) { return e.master.M(column, slot); }
    // May be called more than once: later values replace earlier ones, which lets a test lay down
    // common cells and then override some of them.
    void set(const Cells& cells) {
        for (const Cell& c : cells) M(c.slot, c.column) = c.value;
    }
    // Runs the step once and returns the messages it gave. What the step wrote stays in the
    // engine, so cells and words can be checked after the call.
    std::string messages(void (*step)(Engine&)) {
        return test::messagesOf(tree, [&] { step(e); });
    }
};

// ---- unit conversion ----

TEST(Meas, CellTypesFollowTheColumnTable) {
    struct TypeCase {
        long slot, column;
        int type;
        const char* why;
    };
    // The rows pair neighbours whose treatment differs: slots 127 and 128 of column 10 are a
    // length and a plain selector, and (38, 12) is a temperature. A rule by column alone would
    // convert some of these wrongly.
    const TypeCase cases[] = {
        {1, 3, 1, "shell OD: length"},
        {124, 1, 43, "shell-side pressure"},
        {123, 1, 4, "tube surface: area"},
        {123, 5, 5, "empty weight: mass"},
        {124, 5, 11, "design temperature"},
        {6, 13, 11, "column 13 slot 6: temperature"},
        {115, 10, 37, "spring rate"},
        {26, 3, 0, "slot 26 of column 3: not typed"},
        {200, 3, 1, "last slot of column 3"},
        {124, 13, 43, "column 13 pressure"},
        {38, 1, 0, "fin density: its own rule"},
        {38, 12, 11, "the tubes' design temperature (input 22): a temperature, not a length"},
        {127, 10, 1, "column 10 slot 127: length"},
        {128, 10, 0, "the nozzle distance rule selector (input 106): no unit"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Cells are numbered down the columns, 200 slots to each, and slot and column both count
        // from 1. The shell OD (1, 3) is 200 x 2 + 1 = 401 and the last slot of that column is
        // 600.
        EXPECT_EQ(CellUnitType(200 * (c.column - 1) + c.slot), c.type);
    }
    // 2601 is 200 x 13 + 1, the first slot of column 14 and so the first cell past the converted
    // columns.
    EXPECT_EQ(CellUnitType(2601), 0) << "columns 14 to 31 are never converted";
    EXPECT_EQ(CellUnitType(0), 0);
    // Type 43 is pressure, and the factor takes psi to bar: 150 psi x 0.06894757 = 10.34214 bar.
    EXPECT_FLOAT_EQ(UnitFactor(43), 0.06894757f);
    EXPECT_EQ(UnitFactor(39), 0.f);
}

// The field units is the system the cells are in before the step; the wanted cells are in the
// system MEAS changes them to.
struct MeasCase {
    float units;
    Cells in, want;
    const char* why;
    const char* source;
};

TEST(Meas, ConvertsTypedCellsAndKeepsTheMarkers) {
    // Cell (124, 4) records the new system: 2 after a US run, 1 after an SI or metric one. A
    // length of -1 or 0 is a marker and stays, as (2, 3) and (3, 3) show, but the -1 in (129, 1)
    // is a temperature and is converted. The factor for a fin density is 39.37001, and a density
    // of 1 is left alone.
    const MeasCase cases[] = {
        {1,
         {{124, 5, 212}, {1, 3, 24}, {2, 3, -1}, {3, 3, 0}, {124, 1, 150}, {38, 1, 19}},
         {{124, 5, 100},
          {1, 3, 609.6f},
          {2, 3, -1},
          {3, 3, 0},
          {124, 1, 10.34214f},
          {38, 1, 748.0302f},
          {124, 4, 2}},
         "US to SI",
         "(212 - 32) x 0.5555555; 24 x 25.4; 150 x 0.06894757; 19 x 39.37001"},
        {2,
         {{124, 5, 100}, {1, 3, 609.6f}, {124, 1, 10.34214f}, {38, 1, 1}},
         {{124, 5, 212}, {1, 3, 24}, {124, 1, 150}, {38, 1, 1}, {124, 4, 1}},
         "SI back to US; a fin density of 1 is left",
         "the reciprocals of the factors"},
        {1,
         {{129, 1, -1}, {1, 15, 0.85f}},
         {{129, 1, -18.33333f}, {1, 15, 0.85f}},
         "a temperature given as zero is converted; column 15 is not",
         "(-1 - 32) x 0.5555555"},
        {3,
         {{124, 1, 10}, {115, 10, 2}, {1, 3, 254}, {124, 5, 100}},
         {{124, 1, 142.23343f}, {115, 10, 111.9948f}, {1, 3, 10}, {124, 5, 212}, {124, 4, 1}},
         "metric to US: kgf/cm2 and kgf/mm",
         "10 x 14.223343 psi; 2 x 55.9974 lbf/in; 254 / 25.4"},
        {1,
         {{38, 12, 392}, {128, 10, 2}, {128, 6, 1}},
         {{38, 12, 200}, {128, 10, 2}, {128, 6, 25.4f}},
         "the tubes' design temperature is converted as a temperature, the nozzle distance "
         "rule selector not at all; the clearance beside it as a length",
         "(392 - 32) x 0.5555555 = 200; 2 stays 2; 1 in x 25.4"},
    };
    for (const MeasCase& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source, {}));
        Bench b(c.units);
        b.set(c.in);
        MEAS(b.e);
        // The tolerance is relative above 1 and absolute below it: 609.6 may be off by about 0.12,
        // and 0.85 by 0.0002. The factors are rounded, so exact equality cannot be asked.
        for (const Cell& w : c.want)
            EXPECT_NEAR(b.M(w.slot, w.column), w.value, 2e-4f * std::max(1.f, std::fabs(w.value)))
                << "(" << w.slot << ", " << w.column << ")";
    }
}

// The run words for pressure are filled by MEAS from the converted cells and carry a further
// factor of 0.1, so 150 psi becomes 10.34214 bar in the cell and 1.034214 N/mm2 in the word.
TEST(Meas, PressureWordsAndVacuumWords) {
    Bench b(1.f);
    b.set({{124, 1, 150}, {125, 1, 100}, {124, 2, 200}, {125, 2, 300}, {129, 2, 15}, {130, 2, 10}});
    // This word has no master cell behind it in the test; MEAS scales the value it finds there, so
    // it must be filled beforehand.
    b.e.run.rc(rc::ShellSideVacuum) = 15.f;
    MEAS(b.e);
    auto rc = [&](long w) { return b.e.run.rc(w); };
    // Scale 0.1: bar to N/mm2. 150 psi = 10.34214 bar; 100 psi = 6.894757 bar; 15 psi =
    // 1.0342136 bar; 10 psi = 0.6894757 bar.
    EXPECT_NEAR(rc(rc::ShellSideDesignPressure), 1.034214f, 1e-5f);
    EXPECT_NEAR(rc(rc::TubeSideDesignPressure), 0.6894757f, 1e-5f);
    EXPECT_NEAR(rc(rc::ShellSideTestPressure), 1.378951f, 1e-5f);
    EXPECT_NEAR(rc(rc::TubeSideTestPressure), 2.068427f, 1e-5f);
    EXPECT_NEAR(rc(rc::ShellSideExtPressure), 0.1034214f, 1e-6f);
    EXPECT_NEAR(rc(rc::TubeSideExtPressure), 0.06894757f, 1e-6f);
    // Each side's combined pressure adds the external pressure of the other side to its own design
    // pressure. For the shell side that is 1.034214 + 0.06894757 = 1.103162, where the second part
    // comes from the 10 psi in (130, 2).
    EXPECT_NEAR(rc(rc::ShellSideCombinedPressure), 1.034214f + 0.06894757f, 1e-5f);
    EXPECT_NEAR(rc(rc::TubeSideCombinedPressure), 0.6894757f + 0.1034214f, 1e-5f);
    // The vacuum word gets the pressure factor but not the further 0.1: 15 x 0.06894757 =
    // 1.034214. That it equals the shell-side design pressure above follows from the chosen
    // inputs, 15 against 150.
    EXPECT_NEAR(rc(rc::ShellSideVacuum), 1.034214f, 1e-5f) << "word 8 x the pressure factor";
    // Both unit words move from 1 to 2 with the data, so later steps read the converted cells in
    // the right system.
    EXPECT_EQ(rc(rc::UnitSystemCopy), 2.f);
    EXPECT_EQ(rc(rc::UnitSystem), 2.f);
}

// ---- type codes and geometry ----

struct PlsetCase {
    Cells in, want;
    const char* why;
};

TEST(Plset, TypeCodesAndCovers) {
    // A rear cover type goes to slot 6 in a kind 1 unit and to slot 7, the shell cover, in kind 3,
    // and a type already given there is kept. A nozzle code is passed on to the nozzle's flange 20
    // slots above the neck, so the 53 for slot 61 also appears in slot 81. Rows that expect 0
    // check that nothing was written.
    const PlsetCase cases[] = {
        {{{2, 1, 20}}, {{2, 1, 21}, {5, 1, 2}}, "front 20 becomes 21, cover 2"},
        {{{2, 1, 34}}, {{5, 1, 4}}, "front 34: cover 4"},
        {{{2, 1, 33}}, {{5, 1, 7}}, "front 33: cover 7"},
        {{{3, 1, 40}, {6, 2, 1109}, {125, 4, 1}},
         {{3, 1, 41}, {6, 1, 1}},
         "rear 40 on kind 1 with a rear cover: 41, cover type (4, 1) = 1"},
        {{{3, 1, 40}, {6, 2, 1109}, {6, 1, 5}, {125, 4, 1}},
         {{6, 1, 5}},
         "a rear cover type already given stays"},
        {{{3, 1, 40}, {7, 2, 1109}, {125, 4, 3}},
         {{7, 1, 1}, {6, 1, 0}},
         "kind 3: the shell cover takes it"},
        {{{3, 1, 92}, {7, 2, 1109}, {7, 1, 9}, {125, 4, 3}},
         {{7, 1, 9}},
         "rear family 9 has no row: nothing written"},
        {{{3, 1, 55}}, {{12, 1, 2}}, "rear 55: rear tubesheet 2"},
        {{{3, 1, 62}, {25, 1, 3}, {25, 2, 1109}},
         {{12, 1, 1}, {25, 1, 0}, {25, 2, 0}},
         "rear family 6: tubesheet 1, slot 25 cleared"},
        {{{1, 1, 21}}, {{124, 8, 2}}, "shell family 2: two shell passes"},
        {{{1, 1, 11}}, {{124, 8, 1}}, "shell family 1: one"},
        {{{61, 1, 3}}, {{61, 1, 53}, {81, 1, 53}}, "nozzle code 3: 53, flange too"},
        {{{62, 1, 9}}, {{62, 1, 49}}, "nozzle code 9: 49"},
        {{{63, 3, 4}}, {{63, 1, 51}}, "a nozzle with a diameter and no code: 51"},
        {{{64, 2, 130}, {64, 10, 176}}, {{64, 1, 53}}, "material above 122 and 176: 53"},
        {{{47, 1, 80}, {48, 1, 81}, {123, 8, 2}},
         {{47, 1, 82}, {48, 1, 82}},
         "vertical vessel: every support 82"},
        {{{47, 1, 80}}, {{47, 1, 81}}, "horizontal: 80 becomes 81"},
        {{{51, 1, 70}, {123, 2, 3}}, {{51, 1, 72}}, "slot 51 under TEMA R"},
        {{{116, 1, 90}}, {{116, 1, 91}}, "slot 116: 91"},
        {{{123, 12, 0}}, {{123, 12, 1}, {123, 4, 1}}, "design code defaults to 1"},
    };
    for (const PlsetCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.set(c.in);
        V_PLSET(b.e);
        for (const Cell& w : c.want)
            EXPECT_EQ(b.M(w.slot, w.column), w.value) << "(" << w.slot << ", " << w.column << ")";
    }
}

TEST(Plset, NozzleCodesFromTheTypeInputs) {
    Bench b;
    // Design code 2 is what turns neck code 9 into 16 for the first nozzle; under another value of
    // this word the same code can give 12.
    b.e.run.rc(rc::DesignCodeCopy) = 2.f;
    // The number added to each input base is the nozzle's number, and nozzle n has its neck in
    // slot 60 + n. The first source and code therefore decide (61, 1).
    b.e.input.cell(in::nozblock::NeckTypeSource + 1) = 1.f;
    b.e.input.cell(in::nozblock::NeckTypeCode + 1) = 9.f;  // 12, or 16 under word 24 = 2
    b.e.input.cell(in::nozblock::NeckTypeSource + 2) = 1.f;
    b.e.input.cell(in::nozblock::NeckTypeCode + 2) = 5.f;  // 42
    // Source 2 takes the code from the second list, NeckTypeCode2, where sources of 1 use
    // NeckTypeCode. The code 8 first becomes 58 and then, like the single-digit codes in the table
    // above, ends as a neck type, 48.
    b.e.input.cell(in::nozblock::NeckTypeSource + 3) = 2.f;
    b.e.input.cell(in::nozblock::NeckTypeCode2 + 3) = 8.f;   // 58, then 48
    // No code is given for this nozzle and its flange has none either, so the neck ends as 11.
    b.e.input.cell(in::nozblock::NeckTypeSource + 4) = 1.f;  // kind 0: flange code or 11
    V_PLSET(b.e);
    EXPECT_EQ(b.M(61, 1), 16.f);
    EXPECT_EQ(b.M(62, 1), 42.f);
    EXPECT_EQ(b.M(63, 1), 48.f);
    // The flange of the third nozzle, slot 63 + 20, receives the neck's final 48 and not the 58 it
    // passed through.
    EXPECT_EQ(b.M(83, 1), 48.f);
    EXPECT_EQ(b.M(64, 1), 11.f);
}

// The field method is the TEMA class selector written to (123, 2): 1 stands for class B, 2 for C
// and 3 for R. Lengths are in the row's own unit system.
struct PitchCase {
    float units, method, od, shellId, pattern, fins, want;
    const char* why;
    const char* source;
};

TEST(Plset, TubePitchDefaults) {
    // The first two rows differ just in the shell and show the limit between them: 12 in takes the
    // fixed 13/16 in, 14 in falls under the lane rule. In the SI row 1.25 x 19.05 = 23.8125 leaves
    // a lane of 4.7625 mm, or 0.1875 in. That is under 0.25 in, so the pitch becomes 19.05 + 6.35
    // = 25.4.
    const PitchCase cases[] = {
        {1, 1, 0.625f, 12, 3, 0, 0.8125f, "TEMA B, 5/8 in on square in a 12 in shell", "13/16 in"},
        {1, 1, 0.625f, 14, 3, 0, 0.875f, "the same in a 14 in shell",
         "1.25 x 0.625 = 0.78125; lane 0.15625 < 0.25: 0.625 + 0.25"},
        {1, 2, 0.5f, 20, 1, 0, 0.6f, "TEMA C, 1/2 in triangular", "1.2 x 0.5"},
        {1, 3, 1.f, 20, 3, 0, 1.25f, "1 in square: the lane of 0.25 is enough", "1.25 x 1"},
        {1, 3, 0.75f, 20, 1, 0, 0.9375f, "triangular: no lane rule", "1.25 x 0.75"},
        {2, 3, 19.05f, 500, 3, 0, 25.4f, "SI 3/4 in square",
         "lane 4.7625 / 25.4 < 0.25: 19.05 + 6.35"},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source, {test::show("od", c.od)}));
        Bench b(c.units);
        // The pitch cell (38, 6) is deliberately absent from this list, since a default is wanted
        // only where no pitch was given.
        b.set({{123, 2, c.method}, {38, 3, c.od}, {123, 10, c.shellId}, {38, 8, c.pattern}});
        V_PLSET(b.e);
        // The tolerance grows with the pitch, so the SI row at 25.4 gets about 0.00025 and the
        // inch rows about 0.00001.
        EXPECT_NEAR(b.M(38, 6), c.want, 1e-5f * std::max(1.f, c.want));
    }
}

TEST(Plset, TubeSurface) {
    // 100 tubes of 0.75 in x 240 in: 240 x 0.75 x 3.14159 / 144 x 100 = 392.699 ft2.
    Bench b;
    // The length is in column 7, the outside diameter in column 3 and the number of tubes in
    // column 5. The division by 144 turns square inches into square feet.
    b.set({{38, 7, 240}, {38, 3, 0.75f}, {38, 5, 100}});
    V_PLSET(b.e);
    EXPECT_NEAR(b.M(123, 1), 392.699f, 1e-2f);
    Bench f;
    // The same tubes with a fin density in (38, 1). That one cell is enough to leave the surface
    // at zero, because length x diameter x pi describes a plain tube.
    f.set({{38, 7, 240}, {38, 3, 0.75f}, {38, 5, 100}, {38, 1, 19}});
    V_PLSET(f.e);
    EXPECT_EQ(f.M(123, 1), 0.f) << "finned tubes";
    // SI: 6000 mm x 19.05 mm x 3.14159 / 1e6 x 100 = 35.9084 m2.
    Bench s(2.f);
    s.set({{38, 7, 6000}, {38, 3, 19.05f}, {38, 5, 100}});
    V_PLSET(s.e);
    EXPECT_NEAR(s.M(123, 1), 35.9084f, 1e-3f);
    // V_PLSET also writes the millimetres per inch to this cell. In a US run the same cell gets 1,
    // as the last row of the type-code table expects.
    EXPECT_EQ(s.M(123, 4), 25.4f);
}

// ---- material codes (the installation's index files) ----

struct CodeCase {
    // The field word24 is written to the design code word. It matters where one material code has
    // different meanings, as gasket code 55 does: 1330 under 1 and 3324 under 3.
    Cells in;
    float word24;
    Cells want;
    const char* why;
    const char* source;
};

TEST(Plset, MaterialCodesThroughTheIndex) {
    // A code picks a row of the index, and the component's form picks the entry in it. Shell code
    // 5 at 20 in is within the row's limit of 24 and takes entry 2, the pipe 1241; at 30 in it
    // takes entry 3, the plate 1240. A value such as 1109 is already a material number and passes
    // through. An empty row falls back to DEFMAT for a shell but gives 0 for a neck.
    const CodeCase cases[] = {
        {{{1, 2, 5}, {1, 3, 20}},
         1,
         {{1, 2, 1241}},
         "shell code 5, OD 20: pipe",
         "N_MTLDEF row 5: limit 24, entry 2 = 1241"},
        {{{1, 2, 5}, {1, 3, 30}}, 1, {{1, 2, 1240}}, "OD 30: plate", "entry 3 = 1240"},
        {{{1, 2, 5}, {1, 3, 20}, {123, 10, 19}},
         1,
         {{1, 2, 1240}},
         "an inside diameter given: plate whatever the OD",
         "entry 3"},
        {{{61, 2, 5}, {61, 3, 4}, {123, 10, 19}},
         1,
         {{61, 2, 1241}},
         "nozzle neck of 4 in: pipe even with the inside diameter given",
         "entry 2"},
        {{{61, 2, 1}, {61, 3, 4}, {61, 1, 48}},
         1,
         {{61, 2, 1211}},
         "neck type 48: the forging",
         "row 1 entry 12 = 1211"},
        {{{33, 2, 55}}, 1, {{33, 2, 1330}}, "gasket code 55", "gasket table, word 24 not 3"},
        {{{33, 2, 55}}, 3, {{33, 2, 3324}}, "gasket code 55 under word 24 = 3", "3324"},
        {{{33, 2, 85}}, 1, {{33, 2, 1330}}, "code 85 reads as 55", "85 - 30"},
        {{{33, 2, 70}}, 1, {{33, 2, 70}}, "code 70 stays", "no rule"},
        {{{33, 2, 1}}, 1, {{33, 2, 1320}}, "gasket code 1: the row's gasket", "entry 7"},
        {{{1, 2, 1109}}, 1, {{1, 2, 1109}}, "a material number is not looked up", ""},
        {{{11, 2, 34}, {38, 2, 34}}, 1, {{11, 2, 9202}, {38, 2, 9201}}, "code 34", ""},
        {{{1, 2, 7}, {1, 3, 20}},
         1,
         {{1, 2, 1109}},
         "an empty row: the design code's default",
         "DEFMAT, code 1: 1109"},
        {{{61, 2, 7}, {61, 3, 4}}, 1, {{61, 2, 0}}, "an empty row in a neck: 0", "no default"},
        {{{1, 2, 0.5f}}, 1, {{1, 2, 0.5f}}, "a code below 1 is no code", "sound behaviour"},
        {{{1, 2, 1}, {1, 3, 30}, {1, 25, 5}},
         1,
         {{1, 2, 1109}, {1, 25, 1240}},
         "cladding code of a cylinder: the plate",
         "row 5 entry 3"},
        {{{5, 25, 5}}, 1, {{5, 25, 1240}}, "cladding of a cover: the cover plate", "entry 4"},
        {{{11, 2, 1}, {11, 1, 1}},
         1,
         {{11, 2, 1109}},
         "tubesheet type 1: the second form, absent in row 1",
         "entry 15 = 0: DEFMAT 1109"},
        {{{117, 2, 1109}, {117, 31, 5}},
         1,
         {{117, 2, 1109}, {117, 31, 1240}},
         "joint's second material code",
         "row 5 entry 14"},
        {{{81, 2, 1}},
         1,
         {{81, 2, 1109}, {61, 10, 1109}},
         "flange material onto the neck",
         "row 1 entry 6; (61, 10) = (81, 2)"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source, {}));
        Bench b;
        // The word has to be in place before V_PLSET, which reads it while it looks up the codes.
        b.e.run.rc(rc::DesignCodeCopy) = c.word24;
        b.set(c.in);
        V_PLSET(b.e);
        for (const Cell& w : c.want)
            EXPECT_EQ(b.M(w.slot, w.column), w.value) << "(" << w.slot << ", " << w.column << ")";
    }
}

TEST(Plset, MaterialStandardsAndDefaults) {
    // Material standard 2 (N_MTLCDP): the plate of row 1 above the diameter limit; the pipe
    // form below it, which the CODAP bank has no material of, is SA-106 B of the ASME bank
    // (row 1 entry 2: a material that serves under every design code).
    Bench b;
    // Both cylinders carry code 1 and differ by diameter, 30 in against 20 in, so one run covers
    // the plate form and the pipe form of the same row.
    b.set({{122, 12, 2}, {123, 12, 2}, {1, 2, 1}, {1, 3, 30}, {3, 2, 1}, {3, 3, 20}});
    V_PLSET(b.e);
    EXPECT_EQ(b.M(1, 2), 2203.f);
    EXPECT_EQ(b.M(3, 2), 1120.f) << "row 1 entry 2, the pipe of 20 in (below NPS 24)";

    // The tube default of every material set is SA-179: no European tube has data.
    std::int64_t m = 0;
    DEFMAT(38, m, 4.f);
    EXPECT_EQ(m, 1403);
    // The 7 is a marker value: DEFMAT gives its result through this argument, so finding 7 again
    // shows that the call wrote nothing.
    m = 7;
    DEFMAT(38, m, 5.f);
    EXPECT_EQ(m, 7) << "a set outside 1 to 4 leaves it";
    DEFMAT(61, m, 1.f);
    EXPECT_EQ(m, 7) << "a slot outside the groups leaves it";
    // The result is the entry to read in a material row, and 0 stands for a slot that has no form
    // there. Entry 14 is also where the joint's second material code is looked up in the table
    // above.
    EXPECT_EQ(MaterialFormColumn(115), 14);
    EXPECT_EQ(MaterialFormColumn(28), 0);
}

TEST(Plset, MessageOnFlaggedPlatesUnderAsme) {
    Bench b;
    b.e.run.rc(rc::DesignCodeCopy) = 1.f;
    // Two plates are set, but the expected text has a single line: 1104 is flagged and 1109 is
    // not. The line carries the slot, 2, and the material number.
    b.set({{2, 2, 1104}, {4, 2, 1109}});
    EXPECT_EQ(b.messages(V_PLSET), "Message,Warning;  62; 2;1104.000000; 0;0.000000; 0,0\n");
    // The same flagged plate under design code 2 must give no message, which ties the warning to
    // code 1.
    Bench c;
    c.e.run.rc(rc::DesignCodeCopy) = 2.f;
    c.set({{2, 2, 1104}});
    EXPECT_EQ(c.messages(V_PLSET), "");
}

TEST(Plset, MissingIndexFileLeavesTheCodes) {
    Bench b;
    // The file has to go before V_PLSET runs, since that step is the one that opens it. The Bench
    // constructor has already set the paths, so the step looks in this installation and finds
    // nothing.
    std::filesystem::remove(std::filesystem::path(b.tree.inst) / "DAT" / "PDA" / "N_MTLDEF.PDA");
    // Kind 5 is set on purpose. With the index present such a unit would get (125, 8) = 1, as the
    // next test shows, so the 0 checked below proves that the step ended early.
    b.set({{1, 2, 5}, {1, 3, 20}, {125, 4, 5}});
    V_PLSET(b.e);
    EXPECT_EQ(b.M(1, 2), 5.f);
    EXPECT_EQ(b.M(125, 8), 0.f) << "the kind-5 copies do not run";
    // The diagnostic line goes to the status log (a batch run), its trailing blank trimmed.
    const auto failed = [&] {
        // Counts whole log entries equal to the text, so the line must match in full, and a second
        // report of the same failure is not overlooked.
        const auto& logs = b.tree.host.logs;
        return std::count(logs.begin(), logs.end(),
                          std::string(" FAILED TO READ RECORD FOR DEFAULT MATERIAL"));
    };
    EXPECT_EQ(failed(), 1);
    V_PLSET(b.e);  // the unit was closed: a second read fails the same way, once more
    EXPECT_EQ(failed(), 2);
}

TEST(Plset, UnitWithoutBundleCopiesTheShellSide) {
    Bench b;
    // Slot 125 has no values here apart from the kind, so the pressure, temperature and allowance
    // found there afterwards must have come from slot 124. In the same way the vacuum value in
    // (130, 2) comes from (129, 2).
    b.set({{125, 4, 5},
           {124, 5, 300},
           {124, 1, 150},
           {129, 2, 15},
           {124, 6, 0.125f},
           {129, 8, -1},
           {38, 8, 3},
           {1, 1, 21},
           {123, 12, 1}});
    V_PLSET(b.e);
    // Shell type 21 would normally give two shell passes, as in the type-code table. Without a
    // bundle the type becomes 10 and both pass counts are 1; the tube pattern in (38, 8) is
    // cleared, and the -1 in (129, 8) becomes 0.
    for (const Cell& w : Cells{{125, 5, 300},
                               {125, 1, 150},
                               {130, 2, 15},
                               {125, 6, 0.125f},
                               {129, 8, 0},
                               {130, 8, 0},
                               {38, 8, 0},
                               {1, 1, 10},
                               {123, 2, 4},
                               {124, 8, 1},
                               {125, 8, 1}})
        EXPECT_EQ(b.M(w.slot, w.column), w.value) << "(" << w.slot << ", " << w.column << ")";
}

// ---- unit-dependent words ----

TEST(Setmea, WordsByUnitSystem) {
    struct WordCase {
        float units;
        std::vector<std::pair<long, float>> want;
        const char* why;
    };
    // The words are listed by number. Word 98 takes psi to the run's stress unit, 0.006894757 for
    // N/mm2 and 0.00070307 for kgf/mm2, and word 100 holds the length units in an inch. The last
    // row gives a system of 0.5 and expects word 95 to come out as 1.
    const WordCase cases[] = {
        {1,
         {{1, 0.0625f}, {2, 0.125f}, {100, 1}, {95, 1}, {98, 1}, {31, 1}, {36, 1}, {11, 1}},
         "US"},
        {2,
         {{1, 1},
          {2, 3},
          {14, 50},
          {38, 25},
          {98, 0.006894757f},
          {99, 0.006894757f},
          {100, 25.4f},
          {95, 2},
          {96, 0.4536f},
          {97, 1.8f}},
         "SI"},
        {3, {{98, 0.00070307f}, {99, 0.00070307f}, {95, 3}, {1, 1}}, "metric"},
        {0.5f,
         {{1, 0.0625f}, {98, 1}, {100, 1}, {95, 1}, {11, 1}},
         "a unit system below 1 is taken as US (sound behaviour)"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b(c.units);
        V_SETMEA(b.e);
        for (const auto& [w, v] : c.want) EXPECT_FLOAT_EQ(b.e.run.rc(w), v) << "word " << w;
        // V_SETMEA leaves this mark in each of the rows, including the one whose unit system had
        // to be replaced.
        EXPECT_EQ(b.e.run.rc(rc::UnitsSetUp), 1.f);
    }
}

TEST(Setmea, LabelFactorsAndBoltTable) {
    Bench b(2.f);
    // The label data have a unit system of their own, separate from the run's. The factors in
    // words 31 to 35 depend on the pair, so this must be set before V_SETMEA.
    b.e.run.rc(rc::StdDataUnitSystem) = 2.f;  // label data in SI
    V_SETMEA(b.e);
    // Run and labels are both in SI, so the length factor is 1.
    EXPECT_EQ(b.e.run.rc(31), 1.f);
    EXPECT_FLOAT_EQ(b.e.run.rc(35), 25.4f);
    EXPECT_FLOAT_EQ(b.e.run.rc(34), 0.4535924f);
    EXPECT_FLOAT_EQ(b.e.run.rc(33), 0.00002768f);
    Bench u(1.f);
    u.e.run.rc(rc::StdDataUnitSystem) = 2.f;
    V_SETMEA(u.e);
    // A US run with SI labels needs the factors the other way round: 1 / 25.4 = 0.03937008 for
    // lengths and 1 / 0.4535924 = 2.2046225 for masses.
    EXPECT_FLOAT_EQ(u.e.run.rc(31), 0.03937008f);
    EXPECT_FLOAT_EQ(u.e.run.rc(32), 2.2046225f);
    // Standard 1 (inch bolts), 1/2 to 4 in: 29 rows.
    EXPECT_EQ(u.e.materials.boltTable.count, 29);
}

// ---- input warnings ----

struct WarnCase {
    // V_SETMEA is not run in these tests, so the run words a rule needs are given by hand. The
    // words of a row have to agree with its units: 25.4 in word 100 for SI, 1 for US.
    float units;
    Cells in;
    std::vector<std::pair<long, float>> words;
    std::string lines;
    const char* why;
};

// Cells that keep the general rules quiet: a valid selector, a tubesheet temperature,
// tubes with a wall and pitch.
const Cells kQuiet = {{123, 2, 1},      {129, 1, 300}, {38, 3, 0.75f}, {38, 4, 0.065f},
                      {38, 6, 0.9375f}, {125, 4, 1},   {123, 12, 1}};

// Each row disturbs the quiet set in a few cells and compares the full message text, so it also
// shows that no other rule speaks up.
TEST(Warn, RulesAndTheirComponents) {
    // In the first row 110 x 150 = 16500 is far below 100000, so the diameter alone brings note
    // 508; the second row reaches it by the product. For the tube wall the dividing value is half
    // the diameter, 0.375 in on 0.75 in tubes. At or above it a whole number is read as a gauge,
    // giving 3220 when the table lacks it, and 0.5 is refused with 141. In SI a wall of 2 is under
    // 9.525 and stays a wall.
    const WarnCase cases[] = {
        {1,
         {{123, 10, 110}},
         {{70, 150}, {98, 1}, {100, 1}},
         "Message,Note; 508; 0;0.000000; 0;0.000000; 0,0\n",
         "shell ID 110 in: scope"},
        {1,
         {{123, 10, 60}},
         {{70, 1800}, {98, 1}, {100, 1}},
         "Message,Note; 508; 0;0.000000; 0;0.000000; 0,0\n",
         "60 x 1800 = 108000 > 100000"},
        {2,
         {{123, 10, 1524}},
         {{70, 1}, {98, 0.006894757f}, {100, 25.4f}},
         "",
         "SI 1524 mm = 60 in, 145 psi: within"},
        {1,
         {{17, 1, 51}, {21, 1, 32}},
         {{100, 1}, {98, 1}},
         "Message,Error; 163;21;0.000000; 0;0.000000; 0,0\n",
         "standard flange 17 against a flange 21 of style 1"},
        {1, {{38, 4, 14}}, {{100, 1}, {98, 1}}, "", "gauge 14: 0.083 in, no 141"},
        {1,
         {{38, 4, 0.5f}},
         {{100, 1}, {98, 1}},
         "Message,Error; 141;38;0.000000; 0;0.000000; 0,0\n",
         "a wall of 0.5 on 0.75"},
        {1, {{38, 4, 13}}, {{100, 1}, {98, 1}}, "", "gauge 13: 0.095 in, no 141"},
        {1,
         {{38, 4, 19}},
         {{100, 1}, {98, 1}},
         "Message,Error;3220;38;19.000000; 0;0.000000; 0,0\n",
         "19 is a whole number of half the diameter or more that the gauge table lacks"},
        {1,
         {{38, 4, 1}},
         {{100, 1}, {98, 1}},
         "Message,Error;3220;38;1.000000; 0;0.000000; 0,0\n",
         "a 1 in wall on 0.75 in tubes is no gauge either"},
        {2,
         {{38, 3, 19.05f}, {38, 4, 2}, {38, 6, 23.8125f}},
         {{100, 25.4f}, {98, 0.006894757f}},
         "",
         "SI: a 2 mm wall on 19.05 mm tubes is a wall, not a gauge"},
        {1,
         {{2, 1, 40}},
         {{100, 1}, {98, 1}},
         "Message,Error; 138; 2;0.000000; 0;0.000000; 0,0\n",
         "front code 40"},
        {1,
         {{3, 1, 120}},
         {{100, 1}, {98, 1}},
         "Message,Error; 138; 3;0.000000; 0;0.000000; 0,0\n",
         "rear code 120"},
        {1,
         {{3, 1, 85}, {124, 1, 200}, {1, 3, 30}},
         {{100, 1}, {98, 1}},
         "Message,Warning; 314; 0;0.000000; 0;0.000000; 0,0\n",
         "W head, 200 psi, 30 in"},
        {2,
         {{3, 1, 85}, {124, 1, 13.79f}, {1, 3, 762}, {124, 5, 200}},
         {{100, 25.4f}, {98, 0.006894757f}},
         "Message,Warning; 314; 0;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning; 315; 0;0.000000; 0;0.000000; 0,0\n",
         "SI: 13.79 / 0.06895 = 200 psi, 762 mm = 30 in, 200 C = 392 F"},
        {1,
         {{63, 5, 5}, {93, 9, 2}},
         {{100, 1}, {98, 1}},
         "Message,Warning; 200;63;0.000000; 0;0.000000; 0,0\n",
         "pad on a shell nozzle"},
        {1,
         {{123, 2, 0}},
         {{100, 1}, {98, 1}},
         "Message,Error; 131; 0;0.000000; 0;0.000000; 0,0\n",
         "selector 0"},
    };
    for (const WarnCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b(c.units);
        // The quiet cells go in first so that the row's own cells can replace them, as the last
        // row does with the selector (123, 2).
        b.set(kQuiet);
        b.set(c.in);
        for (const auto& [w, v] : c.words) b.e.run.rc(w) = v;
        EXPECT_EQ(b.messages(V_WARN), c.lines);
    }
}

// V_WARN replaces the gauge number in the cell itself, so steps after it find a thickness in the
// run's length unit.
TEST(Warn, GaugeWallReplaced) {
    struct Case {
        // The field inch is the number of length units in an inch. It selects the table's unit, so
        // gauge 13 gives 0.095 in one run and 0.095 x 25.4 = 2.413 in the other.
        float od, wall, inch, expected;
        const char* why;
    };
    // The gauge table of the input reference (inputs 1284 and 1129): inches in a run in
    // inches, its millimetres otherwise.
    const Case cases[] = {
        {0.75f, 14.f, 1.f, 0.083f, "gauge 14"},
        {0.75f, 22.f, 1.f, 0.028f, "gauge 22, beyond the even gauges 10 to 20"},
        {0.75f, 13.f, 1.f, 0.095f, "an odd gauge"},
        {0.75f, 7.f, 1.f, 0.180f, "the first gauge of the table"},
        {19.05f, 13.f, 25.4f, 2.413f, "SI: gauge 13 in millimetres"},
        {19.05f, 26.f, 25.4f, 0.457f, "SI: the last gauge of the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.set(kQuiet);
        b.M(38, 3) = c.od;
        b.M(38, 4) = c.wall;
        // The pitch follows the diameter because the 0.9375 of the quiet set lies below a 19.05 mm
        // tube and would have the tubes refused. Here it becomes 1.25 x 19.05 = 23.8125.
        b.M(38, 6) = 1.25f * c.od;
        b.e.run.rc(rc::LengthUnitsPerInch) = c.inch;
        b.e.run.rc(98) = 1.f;
        V_WARN(b.e);
        EXPECT_FLOAT_EQ(b.M(38, 4), c.expected);
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 38.f) << "left at the last component set";
        // A result of 0 means that no message stopped the design of the component: a known gauge
        // is converted, not refused.
        EXPECT_EQ(designStoppedBy(b.e, 38), 0);
    }
}

TEST(Warn, RefusedTubesLeaveTheTubesheetsUndesigned) {
    struct Case {
        float wall, pitch;
        // The number of the message that refuses the tubes. It is expected again in the message
        // given for the tubesheet.
        std::int64_t refusedBy;
        const char* why;
    };
    // Tubes 0.75 in; a front tubesheet with a material, no rear one.
    const Case cases[] = {
        {0.5f, 0.9375f, 141, "a wall of half the diameter"},
        {19.f, 0.9375f, 3220, "a whole number that no gauge of the table is"},
        {0.065f, 0.75f, 155, "a pitch not above the diameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.set(kQuiet);
        b.M(38, 4) = c.wall;
        b.M(38, 6) = c.pitch;
        // The material makes the front tubesheet present. Slot 12 gets none, so it must not be
        // reported as stopped.
        b.M(11, 2) = 1211.f;
        b.e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        b.e.run.rc(98) = 1.f;
        const std::string lines = b.messages(V_WARN);
        EXPECT_EQ(designStoppedBy(b.e, 38), c.refusedBy);
        // The tubesheet is stopped by a reason of its own and not by the number that stopped the
        // tubes, so the cause and its consequence can be told apart.
        EXPECT_EQ(designStoppedBy(b.e, 11), code::msgno::TubesheetTubesRefused);
        EXPECT_EQ(designStoppedBy(b.e, 12), 0) << "no rear tubesheet in the job";
        // Message 3176 names slot 11 and carries the refusing number in its value field. For the
        // first row the text looked for ends in 11;141.000000.
        EXPECT_NE(lines.find("Message,Error;3176;11;" + std::to_string(c.refusedBy) + ".000000"),
                  std::string::npos)
            << lines;
    }
}

}  // namespace setup_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace setup_test {

// ---- joint efficiencies and radiography ----

struct JointCase {
    // The first pair belongs to the shell side and the second pair, further down, to the tube
    // side.
    float category, efficiency;
    float tubeBundleSwitch;  // input 23
    float tubeCategory, tubeEfficiency;
    std::string lines;
    float shellClass, tubeClass;
    const char* why;
};

TEST(Jeset, EfficienciesByCategoryAndClasses) {
    // The efficiency alone sets the class: 1.00 gives 3, 0.85 gives 2, 0.80 gives 1 and 0.65 gives
    // none. The category decides whether that efficiency is allowed, with error 70, 72 or 74 for
    // categories 1, 2 and 3. An error does not hold back the class, so category 1 with 0.85
    // reports 70 and still gets class 2.
    const JointCase cases[] = {
        {2, 0.85f, 0, 0, 0, "", 2, 0, "category 2 with 0.85"},
        {2, 0.80f, 0, 0, 0, "Message,Error;  72; 0;0.000000; 0;0.000000; 0,0\n", 1, 0,
         "category 2 with 0.80: class 1 from 0.80"},
        {1, 0.85f, 0, 0, 0, "Message,Error;  70; 0;0.000000; 0;0.000000; 0,0\n", 2, 0,
         "category 1 with 0.85"},
        {3, 1.f, 0, 0, 0, "Message,Error;  74; 0;0.000000; 0;0.000000; 0,0\n", 3, 0,
         "category 3 with 1.00"},
        {2, 0.65f, 0, 0, 0, "Message,Error;  72; 0;0.000000; 0;0.000000; 0,0\n", 0, 0,
         "0.65: no class"},
        {2, 1.f, 2, 1, 0.85f, "", 3, 0, "no tube side: no 70 for the tube side, no class"},
        {2, 1.f, 2, 3, 1.f, "Message,Error;  74; 0;0.000000; 0;0.000000; 0,0\n", 3, 0,
         "no tube side: 74 still"},
        {2, 1.f, 0, 2, 0.85f, "", 3, 2, "tube side category 2 with 0.85: class 2"},
    };
    for (const JointCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b(2.f);
        // Inputs 3001 and 3003 are the shell side's category and efficiency, 3002 and 3004 those
        // of the tube side. The two sides alternate, which makes them easy to mix up.
        b.e.input.cell(3001) = c.category;
        b.e.input.cell(3003) = c.efficiency;
        b.e.input.cell(3002) = c.tubeCategory;
        b.e.input.cell(3004) = c.tubeEfficiency;
        b.e.input.cell(in::TubeBundleSwitch) = c.tubeBundleSwitch;
        EXPECT_EQ(b.messages(V_JESET), c.lines);
        EXPECT_EQ(b.M(124, 7), c.shellClass);
        EXPECT_EQ(b.M(125, 7), c.tubeClass);
        // The efficiency is stored as given even where it was reported as wrong; the 0.65 of the
        // fifth row is kept.
        EXPECT_EQ(b.M(129, 15), c.efficiency);
    }
}

TEST(Jeset, MethodFromTheOptionsAndNoBundleCopies) {
    Bench b(2.f);
    b.e.input.cell(3000) = 3.f;  // option word 2 = 3 - 1 = 2: method 3
    b.e.input.cell(3001) = 2.f;
    b.e.input.cell(3003) = 0.85f;
    b.e.input.cell(3005) = 4.f;  // option word 7, copied to word 8 for kind 5
    // Kind 5 has no bundle, so the shell side's joint data are copied to the tube side. No
    // tube-side input is set in this test, and the category 2, efficiency 0.85 and class 2 checked
    // below can come from nowhere else.
    b.M(125, 4) = 5.f;
    V_JESET(b.e);
    EXPECT_EQ(b.M(123, 2), 3.f);
    EXPECT_EQ(b.e.run.optionValues.options(8), 4.f);
    EXPECT_EQ(b.M(130, 14), 2.f);
    EXPECT_EQ(b.M(130, 15), 0.85f);
    EXPECT_EQ(b.M(125, 7), 2.f);
}

struct RadiographyCase {
    std::vector<std::pair<long, float>> inputs;
    float shellPressure;  // word 70, psi
    Cells in, want;
    std::string lines;
    const char* why;
};

TEST(Rtset, FullRadiographyAndHeatTreatment) {
    // The first two rows lie on either side of the 50 psi limit for boiler service, at 60 and 40.
    // Column 7 holds the radiography class and column 10 the heat treatment. The latter depends on
    // the material: carbon steel 1109 gets 2, while the stainless shell 1240 keeps 0 although its
    // class is raised to 3.
    const RadiographyCase cases[] = {
        {{{1204, 1}},
         60,
         {{1, 2, 1109}},
         {{124, 7, 3}, {124, 10, 2}},
         "Message,Note; 727; 0;0.000000; 0;0.000000; 0,0\n",
         "boiler service above 50 psi, carbon steel shell"},
        {{{1204, 1}},
         40,
         {{1, 2, 1109}, {124, 7, 2}},
         {{124, 7, 2}, {124, 10, 0}},
         "",
         "40 psi: nothing; the shell's class 2 is left as it was"},
        {{},
         0,
         {{123, 13, 2}, {125, 4, 1}, {1, 2, 1109}},
         {{124, 7, 3}, {125, 7, 3}, {12, 5, 3}},
         "Message,Note; 338; 0;0.000000; 0;0.000000; 0,0\n",
         "option 2 on a fixed unit"},
        {{{131, 2}},
         0,
         {{1, 2, 1240}, {7, 2, 1267}, {38, 2, 1403}},
         {{124, 7, 3}, {124, 10, 0}},
         "Message,Note; 338; 0;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning; 759; 7;0.000000; 0;0.000000; 0,0\n",
         "shell asked, stainless shell: no heat treatment; a casting on 7"},
        {{{132, 2}},
         0,
         {{1, 2, 1109}, {38, 2, 1403}},
         {{125, 7, 3}, {125, 10, 0}},
         "Message,Note; 338; 0;0.000000; 0;0.000000; 0,0\n",
         "tube side asked without a channel or cover material: no heat treatment rule"},
        {{{132, 2}},
         0,
         {{1, 2, 1109}, {38, 2, 1241}, {2, 2, 1109}},
         {{125, 10, 2}},
         "Message,Note; 192; 0;0.000000; 0;0.000000; 0,0\n"
         "Message,Note; 338; 0;0.000000; 0;0.000000; 0,0\n",
         "one side asked with pipe tubes (group 1): 192; carbon steel channel heat treated"},
    };
    for (const RadiographyCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.e.run.rc(rc::ShellSideDesignPressure) = c.shellPressure;
        // With a factor of 1 the pressure word is in psi as it stands, so the 60 and 40 of the
        // rows compare directly with the limit.
        b.e.run.rc(rc::StressFactor) = 1.f;
        for (const auto& [id, v] : c.inputs) b.e.input.cell(id) = v;
        b.set(c.in);
        EXPECT_EQ(b.messages(V_RTSET), c.lines);
        for (const Cell& w : c.want)
            EXPECT_EQ(b.M(w.slot, w.column), w.value) << "(" << w.slot << ", " << w.column << ")";
    }
    // A unit with nothing but option 2 and kind 1 set, which shows that word 118 follows from
    // these two without any material.
    Bench r;
    r.M(123, 13) = 2.f;
    r.M(125, 4) = 1.f;
    V_RTSET(r.e);
    EXPECT_EQ(r.e.run.rc(118), 3.f);
}

}  // namespace setup_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace setup_test {

// ---- general defaults ----

TEST(Genset, PipeMaterialTooLargeForPipe) {
    // SA-312 TP304 pipe (1241, group 1) has the companion plate 1240: a neck of 48 in is
    // beyond the 42 in of the largest pipe, one of exactly 42 in is not.
    Bench b;
    // Both necks have the same pipe material and differ in diameter alone, one above the limit and
    // one exactly on it.
    b.set({{61, 2, 1241}, {61, 3, 48}, {62, 2, 1241}, {62, 3, 42}});
    // V_SETMEA has not run here, so the length unit the 42 in limit is compared in has to be given
    // by hand.
    b.e.run.rc(rc::LengthUnitsPerInch) = 1.f;
    const std::string lines = b.messages(V_GENSET);
    EXPECT_EQ(b.M(61, 2), 1240.f);
    EXPECT_EQ(b.M(62, 2), 1241.f);
    EXPECT_NE(lines.find("Message,Warning; 339;61;"), std::string::npos) << lines;
    // Slot 62 may not appear in any message, so the neck on the limit is checked for silence as
    // well as for its kept material.
    EXPECT_EQ(lines.find(";62;"), std::string::npos) << lines;
}

TEST(Genset, ConeAngleByDesignCode) {
    struct ConeCase {
        float code, given, input411, want;
    };
    // Code 1 takes 30 degrees whatever cell (130, 9) holds, even a given 45. Codes 2 and 3 accept
    // that 45, and code 2 brings 70 down to 60. A value in input 411 goes before these rules under
    // each of the three codes.
    const ConeCase cases[] = {{1, 0, 0, 30},  {1, 45, 0, 30}, {2, 45, 0, 45}, {2, 70, 0, 60},
                              {3, 45, 0, 45}, {1, 0, 50, 50}, {2, 0, 50, 50}, {3, 0, 50, 50}};
    for (const ConeCase& c : cases) {
        SCOPED_TRACE(test::caseTrace("cone angle", "the rules by design code",
                                     {test::show("code", c.code), test::show("given", c.given),
                                      test::show("input 411", c.input411)}));
        Bench b;
        b.set({{123, 12, c.code}, {130, 9, c.given}});
        b.e.input.cell(in::ConeAngleGiven) = c.input411;
        V_GENSET(b.e);
        EXPECT_EQ(b.M(130, 9), c.want);
        // V_GENSET itself fills this word from (123, 12), which is why the test sets the master
        // cell and not the word.
        EXPECT_EQ(b.e.run.rc(rc::DesignCodeCopy), c.code);
    }
}

TEST(Genset, MaterialNumbersAndData) {
    Bench b;
    // Three kinds of number: 109 is short and gets 1000 added, 490 belongs to the user materials
    // and is left, and 1999 has the full form but no data, which brings error 108 with the slot
    // and the number.
    b.set({{1, 2, 109}, {2, 2, 490}, {3, 2, 1999}});
    const std::string lines = b.messages(V_GENSET);
    EXPECT_EQ(b.M(1, 2), 1109.f);
    EXPECT_EQ(b.M(2, 2), 490.f) << "user materials stay";
    EXPECT_NE(lines.find("Message,Error; 108; 3;1999.000000;"), std::string::npos) << lines;
}

TEST(Genset, EqualExpansionRaisesTheShellTemperature) {
    Bench b;
    // Shell and tubes share one material and both sides are at 300, so their expansions are equal.
    // That is the case the rule steps in for.
    b.set({{125, 4, 1}, {1, 2, 1109}, {38, 2, 1109}, {124, 5, 300}, {125, 5, 300}});
    const std::string lines = b.messages(V_GENSET);
    EXPECT_NE(lines.find("Message,Warning;  94;38;"), std::string::npos) << lines;
    // The shell's metal temperature is moved up by 0.0001 while the tubes' stays at 300, so the
    // two sides no longer have the same temperature.
    EXPECT_FLOAT_EQ(b.M(124, 9), 300.0001f);
    EXPECT_EQ(b.M(125, 9), 300.f);
}

// The expansion coefficients of tubes and shell serve only their comparison in a fixed unit
// (kind 1). The shell and tubes here are SA-193 B7 (1159), whose databank line holds no
// expansion coefficient (the references give none for low-alloy bolting): a unit without a
// bundle (kind 5), a U-tube unit (2) and a floating-head unit (3) ask none, so nothing is
// reported for the tubes (component 38); a fixed unit asks, and the tubes are told.
TEST(Genset, TubeExpansionAskedOfFixedUnitsOnly) {
    for (const float kind : {5.f, 2.f, 3.f, 1.f}) {
        SCOPED_TRACE(kind);
        Bench b;
        b.set({{125, 4, kind}, {1, 2, 1159}, {124, 5, 150}, {125, 5, 150}});
        // A unit without a bundle has no tubes, so their material stays empty for kind 5. The
        // other kinds get the material without expansion data, and what differs among them is just
        // the kind.
        if (kind != 5.f) b.set({{38, 2, 1159}});
        const std::string lines = b.messages(V_GENSET);
        // Two conditions are compared with each other: the text for component 38 has to be missing
        // for kinds 5, 2 and 3 and has to be present for kind 1.
        EXPECT_EQ(lines.find(";38;") == std::string::npos, kind != 1.f) << lines;
    }
}

// The expansion joint's allowance (130, 5): the assignment leaves -1 there when the shell
// side's allowance was given as zero (or the joint's own input 1384 was); that is a zero the
// set-up keeps, where the TEMA class R default would be 1/8 in. Only a joint allowance not
// given (0) takes a default: the shell side's when it has one (here 1/16 in given for the
// carbon-steel shell 1109), else the class's 1/8 in. A positive one stands.
TEST(Genset, ExpansionJointAllowance) {
    struct JointCase {
        float joint, shellSide, want;
        const char* why;
    };
    const JointCase cases[] = {
        {-1.f, 0.f, 0.f, "given as zero: kept at zero, no default"},
        {0.f, 0.0625f, 0.0625f, "not given: the shell side's allowance"},
        {0.f, 0.f, 0.125f, "not given, no shell-side allowance: the class default"},
        {0.1f, 0.0625f, 0.1f, "given: stands"},
    };
    for (const JointCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        // Shell material, the allowances, and the tubesheet method selector 3 (TEMA R).
        b.set({{1, 2, 1109}, {124, 6, c.shellSide}, {130, 5, c.joint}, {123, 2, 3}});
        b.e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        // The shell side's allowance is marked as given in each row, including those where it is
        // zero. The third row still ends at 0.125, so such a zero is not handed on to the joint.
        b.e.input.given(in::ShellSideCorrosion) = 1.f;
        V_GENSET(b.e);
        EXPECT_EQ(b.M(130, 5), c.want);
    }
}

TEST(Genset, SuspendedAllowancesStayWithTheirRun) {
    Bench b;
    // The variable shares its name with the namespace of input numbers. That works because a name
    // in front of :: is looked up without regard to variables, so in::ShellSideCorrosion still
    // means the namespace.
    auto& in = b.e.input;
    in.cell(in::RaisedAllowableOption) = 2.f;
    in.cell(in::TestPressureMethod) = 1.f;
    in.given(in::TestPressureMethod) = 1.f;
    in.cell(in::ShellSideCorrosion) = 0.0625f;
    in.given(in::ShellSideCorrosion) = 1.f;
    // The input and the master cell are both filled, as no assignment step runs here to carry the
    // one into the other.
    b.M(124, 6) = 0.0625f;
    V_GENSET(b.e);
    EXPECT_EQ(b.M(124, 6), 0.f);
    // The input becomes -1, the marker for an allowance given as zero, so a later reading of the
    // input agrees with the zero in the master cell and does not bring a default back.
    EXPECT_EQ(in.cell(in::ShellSideCorrosion), -1.f);
    // That the next run keeps its own allowance is tested through the entry point, where a
    // run begins (tests/driver/setup_runs_test.cpp).
}

}  // namespace setup_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace setup_test {

// ---- nozzle defaults ----

struct HostCase {
    float kind, location, tubePasses;
    Cells in;
    float host;
    const char* why;
};

TEST(Nzset, HostByLocationAndKind) {
    // Kind and location together pick the host, and the same location can lead to different slots:
    // 5 is the shell in a fixed unit but slot 127 in a kettle. Present components can change the
    // choice, as the jacket does at location 4 and the shell cover cylinder at location 8.
    const HostCase cases[] = {
        {1, 5, 1, {}, 1, "fixed unit, location 5: the shell"},
        {2, 9, 2, {}, 7, "U-tube, location 9, two passes: the shell cover"},
        {2, 8, 2, {}, 1, "U-tube, location 8: the shell"},
        {1, 2, 1, {}, 2, "location 2: the front head cylinder"},
        {1, 1, 1, {}, 5, "location 1: the front cover"},
        {1, 1, 1, {{2, 1, 26}}, 2, "location 1 on a front head 26"},
        {4, 3, 1, {}, 126, "kettle, location 3: the reducer"},
        {4, 5, 1, {}, 127, "kettle, location 5: the kettle shell"},
        {3, 8, 1, {{3, 1, 51}, {4, 2, 1109}}, 4, "floating head, location 8: shell cover cylinder"},
        {1, 4, 1, {{115, 5, 4}}, 115, "a jacket at the same location"},
    };
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.set({{125, 4, c.kind},
               {125, 8, c.tubePasses},
               {61, 2, 1109},
               {61, 5, c.location},
               {61, 3, 4.5f}});
        // These cells come after the common ones, so a row can replace or extend the neck and unit
        // set above.
        b.set(c.in);
        V_NZSET(b.e);
        EXPECT_EQ(b.M(61, 11), c.host);
    }
}

TEST(Nzset, StandardNeckAndHeadLengths) {
    // Neck of outside diameter 4 in without wall: a diameter, the NPS 3-1/2 pipe's 4.0 in
    // (it once read as the nominal size 4, the 4.5 in pipe; the nominal size is an input of
    // its own).
    // Front head cylinder with a nozzle of 12.75 in at location 2, shell 41 in, no
    // clearance (word 14 = 2 in): minimum 0.4 x 41 = 16.4 -> 16.4375 (1/16 in), length
    // max(2 x 12.75 + 2 x 2, 16.4375) = 29.5. With an 81 in shell the minimum is held to
    // 24 in and the length stays 29.5.
    for (const float shell : {41.f, 81.f}) {
        SCOPED_TRACE(shell);
        Bench b;
        // V_SETMEA has to run first: it fills the words, such as the 2 in clearance in word 14 and
        // the inch length, that V_NZSET works with.
        V_SETMEA(b.e);
        b.set({{125, 4, 1},
               {1, 2, 1109},
               {2, 2, 1109},
               {123, 9, shell},
               {61, 2, 1120},
               {61, 3, 4},
               {61, 5, 5},
               {62, 2, 1120},
               {62, 3, 12.75f},
               {62, 5, 2}});
        V_NZSET(b.e);
        EXPECT_FLOAT_EQ(b.M(61, 3), 4.f);
        // The nozzle decides in both passes: 2 x 12.75 + 2 x 2 = 29.5 is more than 16.4375 and
        // more than 24. Without the upper hold, 0.4 x 81 = 32.4 would win in the second pass.
        EXPECT_FLOAT_EQ(b.M(2, 8), 29.5f);
        EXPECT_FLOAT_EQ(b.M(2, 12), 29.5f);
    }
    Bench m;
    V_SETMEA(m.e);
    m.set({{125, 4, 1}, {2, 2, 1109}, {123, 9, 20}});
    V_NZSET(m.e);
    EXPECT_FLOAT_EQ(m.M(2, 8), 8.f) << "0.4 x 20 = 8, no nozzle";
}

// The outside diameter of a pipe neck is a diameter: the standard pipe of that diameter,
// else the pipe of the nominal size given for the neck (input 615 on), else the diameter as
// given. Nozzle A (slot 61) of SA-106 B (1120) without a wall; US customary in inches, SI in
// millimetres with a DN number for the nominal size.
struct NeckOdCase {
    float units, od, nominal, expected;
    const char* why;
};
TEST(Nzset, NeckOutsideDiameterIsADiameter) {
    // The order of the search shows in the rows: 4.5 is a pipe diameter and stands although the
    // nominal size says 6, while 4.2 matches no pipe and the nominal size 4 then gives 4.5. A
    // nominal size of 0 counts as not given.
    const NeckOdCase cases[] = {
        {1, 4.f, 0, 4.f, "4.0 in is the NPS 3-1/2 pipe's outside diameter"},
        {1, 4.2f, 4, 4.5f, "4.2 in is no pipe: the nominal size 4 takes NPS 4, 4.5 in"},
        {1, 4.2f, 0, 4.2f, "no pipe, no nominal size: the diameter as given"},
        {1, 4.5f, 6, 4.5f, "a standard outside diameter stands beside another nominal size"},
        {2, 88.9f, 0, 88.9f, "88.9 mm is NPS 3 (3.5 x 25.4), not the 89 mm nominal of NPS 3-1/2"},
        {2, 110.f, 100, 114.3f, "110 mm is no pipe: DN 100 is NPS 4, 4.5 x 25.4 = 114.3 mm"},
        {2, 160.f, 150, 168.275f, "160 mm is no pipe: DN 150 is NPS 6, 6.625 x 25.4 = 168.275 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b(c.units);
        V_SETMEA(b.e);
        b.set({{125, 4, 1}, {1, 2, 1109}, {123, 9, 41}, {61, 2, 1120}, {61, 3, c.od}, {61, 5, 5}});
        // Nozzle numbers start at 1, and number 1 belongs to neck slot 61.
        b.e.input.cell(in::NozzleNeckNominal(1)) = c.nominal;
        V_NZSET(b.e);
        // One part in a thousand is narrow enough to tell the candidates apart: at 4.5 in it is
        // 0.0045, and at 88.9 mm it is 0.0889, less than the 0.1 that separates 88.9 from 89.
        EXPECT_NEAR(b.M(61, 3), c.expected, 1e-3f * c.expected);
    }
}

// Lengths for the nozzle layout and the shell's design length. Rows give the unit system,
// the cells set and the expected (1, 8), (127, 8) and (1, 12). Kettle: the shell is 6 in
// (word 100 = 1 in US runs, 25.4 in SI) and the kettle cylinder takes the tube length less
// the cone (Dk - Ds) / tan 30 = (Dk - Ds) / 0.577, less the short shell, plus Ds.
struct LayoutCase {
    float units;
    Cells in;
    float shell8, kettle8, design;
    const char* why;
};

TEST(Nzset, ShellAndKettleLengthsForTheLayout) {
    // In the first row the cone takes (40 - 25) / 0.577 = 25.99653, so the kettle is 240 -
    // 25.99653 - 6 + 25 = 233.00347. A jacket or joint divides the tube length in five, 240 / 5 =
    // 48: the joint without a location is taken at 5 and gives 48 x 2.5 - 4 = 116. A design length
    // already given is kept.
    const LayoutCase cases[] = {
        {1, {{125, 4, 4}, {1, 3, 25}, {127, 10, 40}, {38, 7, 240}}, 6, 233.00347f, 6,
         "kettle by inside diameter: 240 - 15/0.577 - 6 + 25 = 233.00347; design max(6, 0)"},
        {1, {{125, 4, 4}, {1, 3, 25}, {127, 3, 40}, {38, 7, 240}}, 6, 233.00347f, 6,
         "kettle by outside diameter: the same"},
        {1, {{125, 4, 4}, {1, 13, 25}, {127, 3, 40.5f}, {127, 10, 40}, {38, 7, 240}}, 6,
         232.13692f, 6, "both kettle diameters: the larger, 240 - 15.5/0.577 - 6 + 25 = 232.13692"},
        {2, {{125, 4, 4}, {1, 3, 635}, {127, 10, 1016}, {38, 7, 6096}}, 152.4f, 5918.2880f, 152.4f,
         "SI kettle: 6096 - 381/0.577 - 152.4 + 635 = 5918.2880"},
        {1, {{125, 4, 1}, {1, 1, 61}, {1, 3, 25}, {127, 10, 40}, {38, 7, 240}}, 6, 176.00693f, 6,
         "fixed unit, shell type 61: 240 - 2 x (15/0.577 + 6) = 176.00693"},
        {1, {{125, 4, 1}, {38, 7, 240}, {1, 9, 250}}, 240, 0, 250,
         "plain shell: tube length; design the larger of 240 and 250"},
        {1, {{125, 4, 1}, {38, 7, 240}, {1, 12, 100}}, 240, 0, 100, "a given design length stays"},
        {1, {{125, 4, 5}, {38, 7, 240}}, 240, 0, 0, "no bundle: no design length"},
        {1, {{125, 4, 1}, {38, 7, 240}, {115, 1, 96}, {115, 5, 4}, {115, 9, 10}}, 240, 0, 163,
         "jacket 96 at 4: (240/5) x max(1.5, 3.5) - 0.5 x 10 = 163"},
        {1, {{125, 4, 1}, {38, 7, 240}, {117, 1, 91}, {117, 9, 8}}, 240, 0, 116,
         "joint 91 at no location (taken as 5): (240/5) x 2.5 - 0.5 x 8 = 116"},
        {1, {{125, 4, 1}, {38, 7, 240}, {117, 1, 93}, {117, 9, 8}}, 240, 0, 240,
         "joint 93: location only, the design length stays 240"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b(c.units);
        V_SETMEA(b.e);
        b.set(c.in);
        V_NZSET(b.e);
        EXPECT_NEAR(b.M(1, 8), c.shell8, 1e-3f);
        // The tolerance is wider than for the other two because the SI kettle is near 5918, where
        // neighbouring floats are already about 0.0005 apart.
        EXPECT_NEAR(b.M(127, 8), c.kettle8, 2e-3f);
        EXPECT_NEAR(b.M(1, 12), c.design, 1e-3f);
    }
    // The joint has neither a location nor a length of its own, so the 5 found afterwards is the
    // default itself and not just a value assumed inside the length rule.
    Bench j;
    V_SETMEA(j.e);
    j.set({{125, 4, 1}, {38, 7, 240}, {117, 1, 92}});
    V_NZSET(j.e);
    EXPECT_EQ(j.M(117, 5), 5.f) << "a joint's missing location becomes 5";
}

TEST(Nzset, PadBoltingAndGasketDefaults) {
    Bench b;
    V_SETMEA(b.e);
    // The design code is written after V_SETMEA and before V_NZSET, whose bolting and gasket
    // defaults are under test here.
    b.e.run.rc(rc::DesignCodeCopy) = 1.f;
    b.set({{125, 4, 1},
           {1, 2, 1109},
           {61, 2, 1120},
           {61, 3, 4.5f},
           {61, 5, 5},
           {81, 1, 51},
           {101, 2, 1159},
           {102, 2, 1160},
           {31, 2, 1330},
           {34, 2, 1320}});
    V_NZSET(b.e);
    // The accessories of a neck lie at fixed distances above it: for slot 61 the pad is 30 higher,
    // the bolting 70 and the gasket 110.
    EXPECT_EQ(b.M(91, 2), 1109.f) << "the shell's plate";
    EXPECT_EQ(b.M(131, 2), 1159.f) << "the first body-flange bolting";
    EXPECT_EQ(b.M(171, 2), 1320.f) << "the last body-flange gasket of 31 to 34";
    Bench n;
    V_SETMEA(n.e);
    n.e.run.rc(rc::DesignCodeCopy) = 2.f;
    // No body-flange bolting or gasket is given, so V_NZSET has nothing to copy and must use its
    // own defaults. The shell is left out as well, and that alone accounts for the error below,
    // which names the neck and its location 5.
    n.set({{125, 4, 1}, {61, 2, 1120}, {61, 3, 4.5f}, {61, 5, 5}, {81, 1, 51}});
    const std::string lines = n.messages(V_NZSET);
    EXPECT_EQ(n.M(131, 2), 1159.f) << "SA-193 B7 under every design code (25CrMo4 has no data)";
    EXPECT_EQ(n.M(171, 2), 2320.f);
    EXPECT_EQ(lines, "Message,Error; 101;61;5.000000; 0;0.000000; 0,0\n") << "no shell";
}

}  // namespace setup_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace setup_test {

// ---- flange defaults ----

TEST(Flset, FloatingHeadFlange22OfStandardType) {
    Bench b;
    // Flange 22 has a standard type, 53, and its counterpart 23 is empty. After the warning both
    // have type 31, and 23 takes over the material of 22.
    b.set({{125, 4, 3}, {3, 1, 51}, {22, 1, 53}, {22, 2, 1211}});
    EXPECT_EQ(b.messages(V_FLSET), "Message,Warning;  37; 0;0.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(b.M(22, 1), 31.f);
    EXPECT_EQ(b.M(23, 1), 31.f);
    EXPECT_EQ(b.M(23, 2), 1211.f);
}

TEST(Flset, TemaRGasketSideFlags) {
    Bench b;
    // Selector 3 in (123, 2) is TEMA R. Both flange and gasket pairs, 17 with 31 and 19 with 33,
    // are present, so each of the two gaskets can receive its flag.
    b.set({{125, 4, 1},
           {123, 2, 3},
           {2, 1, 11},
           {17, 2, 1109},
           {19, 2, 1109},
           {31, 2, 1320},
           {33, 2, 1320},
           {5, 1, 1},
           {5, 2, 1109}});
    EXPECT_EQ(b.messages(V_FLSET), "Message,Note; 458;17;0.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(b.M(2, 5), 1.f);
    EXPECT_EQ(b.M(31, 5), 1.f);
    EXPECT_EQ(b.M(33, 5), 1.f);
    EXPECT_EQ(b.M(17, 5), 1.f) << "default facing type";
}

TEST(Flset, FixedTubesheetCoverSideAndHeadTypes) {
    // Front head 31 with a flat cover of type 1: flange 19 takes flange 17's data first, then
    // the head-side flange, bolting and gasket are cleared and the head becomes 32 (flange
    // 21 has no material either).
    Bench b;
    // Slots 19, 103 and 33 are left empty, so what they hold afterwards must have been copied from
    // 17, 101 and 31. The copy has to come before the clearing, or the bolted joint's data would
    // be lost.
    b.set({{125, 4, 1},
           {2, 1, 31},
           {5, 1, 1},
           {5, 2, 1109},
           {17, 1, 11},
           {17, 2, 1211},
           {101, 2, 1159},
           {31, 2, 1320}});
    V_FLSET(b.e);
    for (const Cell& w : Cells{{19, 1, 11},
                               {19, 2, 1211},
                               {103, 2, 1159},
                               {33, 2, 1320},
                               {17, 1, 0},
                               {17, 2, 0},
                               {101, 2, 0},
                               {31, 2, 0},
                               {11, 1, 0},
                               {2, 1, 32},
                               {12, 1, 1},
                               {31, 19, 0}})
        EXPECT_EQ(b.M(w.slot, w.column), w.value) << "(" << w.slot << ", " << w.column << ")";
}

TEST(Flset, FacingWithoutDimension) {
    Bench b;
    b.set({{125, 4, 1}, {2, 1, 11}, {3, 1, 35}, {17, 2, 1211}, {17, 5, 6}, {81, 2, 1211}});
    EXPECT_EQ(b.messages(V_FLSET), "Message,Warning; 326;17;0.000000; 0;0.000000; 0,0\n");
    // Warning 326 ends the step early. The nozzle flange therefore gets no default facing,
    // although it has a material, and the rear flange gets none either.
    EXPECT_EQ(b.M(81, 5), 0.f) << "step 11 skipped";
    EXPECT_EQ(b.M(20, 5), 0.f);
    EXPECT_EQ(b.M(12, 1), 1.f) << "rear 35: tubesheet type 1";
    Bench c;
    // The facing is the same, now with its dimension in (17, 13). The warning disappears and the
    // step runs on to give flange 81 its default facing of 1.
    c.set({{125, 4, 1}, {17, 2, 1211}, {17, 5, 6}, {17, 13, 0.25f}, {81, 2, 1211}});
    EXPECT_EQ(c.messages(V_FLSET), "");
    EXPECT_EQ(c.M(81, 5), 1.f);
}

}  // namespace setup_test
}  // namespace
}  // namespace kalvo
