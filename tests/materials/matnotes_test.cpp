// The note check: the T-note temperature limit, the doubled allowable of a material with a
// low yield-to-tensile ratio, the G-note flag and the tubesheet marker, over made-up
// library materials. Limits come from the T-note tables (°F), converted by hand.

#include "materials/matnotes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cells/design_code.h"
#include "core/cells/tubesheet.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "prop_run.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace matnotes_test {

using test::caseTrace;
using test::show;

// Runs MATNOT on made-up library materials and checks both what it returns and what it leaves in
// the engine. The first test builds a new run for each row, loads the strengths, note class and
// note text into the fake library, and then checks the returned notes, the G5 flag, the kept yield
// strength and the tubesheet marker. The second test seeds the engine's fields first, so that a
// call that leaves them alone can be told from one that writes zeros.
constexpr std::int64_t kMaterial = 1005;

// The fields up to component are the input, the rest the expected answer. code is three characters
// padded with blanks, and a limit of 0 means that no limit was found.
struct NoteCase {
    int units, designCode;
    float noteClass, yield, tensile;
    std::string noteText;  // the record text from the notes field on (the UNS number after 8)
    float temperature, value, component;
    std::string code;
    float limit, doubled, flag;
    // Expected g5NoteFlag: 1 where the text holds G5, except under design code 2, where the same
    // text gives 0.
    std::int64_t g5;
    const char* why;
    const char* source;
};

TEST(Matnot, NotesGiveLimitsDoublingAndFlags) {
    // Doubling needs a limit as well as a low ratio: the TX and T13 rows have 30000 / 50000 = 0.6
    // and still expect 0, because no limit comes with them.
    const NoteCase cases[] = {
        {1, 1, 1, 30000, 50000, "G5 T4", 850, 20000, 10, "T4 ", 900, 40000, 0, 1,
         "class 1, T4 below its limit, ratio 0.6", "T4 of class 1: 900 F; 2 x 20000"},
        {2, 1, 1, 30000, 50000, "G5 T4", 450, 138, 10, "T4 ", 482.222f, 276, 0, 1, "the same in SI",
         "(900 - 32) / 1.8 = 482.222; 2 x 138"},
        {1, 1, 1, 37500, 50000, "T4", 950, 20000, 12, "T4 ", 900, 0, 0, 0,
         "ratio 0.75: no doubling; above the limit on tubesheet 12", "37500/50000"},
        {1, 1, 3, 30000, 50000, "        G41400", 300, 20000, 10, "   ", 0, 0, 0, 0,
         "class 3, no notes, UNS G41400 after the notes field", "the UNS number is no note"},
        {1, 1, 3, 30000, 50000, "G1", 300, 0, 10, "   ", 0, 0, 1, 0, "class 3: any G note",
         "flag 1"},
        {1, 1, 2, 30000, 50000, "G9 G14", 300, 0, 10, "   ", 0, 0, 2, 0,
         "class 2: G9 wins over G14", "flag 2"},
        {1, 1, 2, 30000, 50000, "T12", 900, 100, 10, "T12", 950, 200, 0, 0, "class 2, T12",
         "entry 12: 950 F"},
        {1, 1, 1, 30000, 50000, "TX", 900, 100, 10, "TX ", 0, 0, 0, 0,
         "no number after the T: no limit", "limit 0"},
        {1, 1, 1, 30000, 50000, "T13", 900, 100, 10, "T13", 0, 0, 0, 0,
         "beyond the class-1 table: no limit", "limit 0"},
        {1, 1, 1, 30000, 0, "T4", 850, 100, 10, "T4 ", 900, 0, 0, 0,
         "no tensile strength: the ratio is not known, no doubling", "ratio missing"},
        {1, 1, 1, 30000, 50000, "T4" + std::string(60, ' ') + "X", 850, 100, 10, "   ", 0, 0, 0, 0,
         "a note text of 50 characters or more holds no T note", "length rule"},
        {1, 2, 1, 30000, 50000, "G5 T4", 850, 20000, 10, "   ", 0, 0, 0, 0,
         "design code 2: no notes", "ASME only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("notes", c.noteText)}));
        PropRun r(c.units, c.designCode);
        // PropRun sets the design code only in the run's control words, so the edition and the
        // code are written to the master array here.
        r.e.master.M(cells::general::Edition) = 2019.f;
        r.e.master.M(cells::general::DesignCodeSpec) = static_cast<float>(c.designCode);
        r.e.run.rc(rc::CurrentComponent) = c.component;
        auto& m = r.korlind.materials[kMaterial];
        // Words 20 and 21 hold the yield and tensile strengths, word 29 the note class.
        m.generalData = {{20, c.yield}, {21, c.tensile}, {29, c.noteClass}};
        m.texts[112] = c.noteText;
        // 7 is neither expected value, so a flag that MATNOT did not write fails the check below.
        r.e.materials.g5NoteFlag = 7;
        const MaterialNotes n = MATNOT(r.e, static_cast<float>(kMaterial), c.value, c.temperature);
        EXPECT_EQ(std::string(n.code.view()), c.code);
        EXPECT_NEAR(n.temperatureLimit, c.limit, 1e-3f);
        EXPECT_EQ(n.doubled, c.doubled);
        EXPECT_EQ(n.flag, c.flag);
        EXPECT_EQ(r.e.materials.g5NoteFlag, c.g5);
        EXPECT_EQ(r.e.materials.noteStrengths.yield, c.yield);
        // The one row on component 12 is also the one asked above its limit (950 over 900), so the
        // component number alone tells where the marker is due.
        const float marker = c.component == 12 ? 1.f : 0.f;
        EXPECT_EQ(r.e.master.M(cells::tubesheet::AboveNoteLimit, 14), marker);
        EXPECT_EQ(std::string(r.e.materials.matProp.text.view()), std::string(80, ' '));
    }
}

TEST(Matnot, MaterialsWithoutNotesChangeNothing) {
    for (float material : {0.f, 2500.f, 9500.f, 12500.f}) {
        SCOPED_TRACE(caseTrace("no notes in these databanks", "material filter",
                               {show("material", material)}));
        PropRun r(1, 1);
        // The seeds differ from what a reset would leave; the ratio of 0.5 and the flag of 1 must
        // both survive the call.
        r.e.materials.noteStrengths = {1.f, 2.f, 0.5f};
        r.e.materials.g5NoteFlag = 1;
        const MaterialNotes n = MATNOT(r.e, material, 100.f, 900.f);
        EXPECT_EQ(std::string(n.code.view()), "   ");
        EXPECT_EQ(n.temperatureLimit, 0.f);
        EXPECT_EQ(n.doubled, 0.f);
        EXPECT_EQ(n.flag, 0.f);
        EXPECT_EQ(r.e.materials.g5NoteFlag, 1);
        EXPECT_EQ(r.e.materials.noteStrengths.ratio, 0.5f);
        EXPECT_TRUE(r.korlind.calls.empty());
    }
}

}  // namespace matnotes_test
}  // namespace
}  // namespace kalvo
