// The MAWP table pages: rows, side letters, the marks of the lowest pressure of each side,
// the missing-pressure columns, blank rows and the paging by fourteen rows. The unit is the
// worked one of mawp_bench.h. Its minima, worked by hand:
//   shell side: slots 1 and 11 (the tubesheet's own entry): MAWP min(160, 200) = 160,
//               MAP min(190, 250) = 190;
//   tube side:  slots 2, 3 and 124: MAWP min(120, 130, 110) = 110, MAP min(160, 150, 140)
//               = 140.
// So slot 1 is marked "*" in both columns and the tube-side row of slot 124 (named after the
// front tubesheet it follows) "+" in both; slots 2, 3 and 11 carry no mark. (Minima that
// left slot 124 out and took slot 11 on both sides would be 120 and 150 on the tube side
// and mark slot 2 and slot 3's MAP with "+" while the lower tubesheet entry stayed bare.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing/steps.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/slots.h"
#include "mawp_bench.h"
#include "materials/missing.h"
#include "report/tokens.h"
#include "report/vocab.h"
#include "support/page_markers.h"

namespace kalvo {
namespace {
namespace mawp_table_test {

using test::Row;

constexpr int kUnitFields = 6;
// The page of the unit's MAWP and MAP per side that follows the table.
constexpr const char* kUnitPage = "V_MA0082";
constexpr int kRowFields = 10;
// A page has the unit labels and fourteen rows of ten fields, blank rows included: as many
// fields as its text has markers (an eight- or nine-field row would move every later value
// under another column, and a page of more fields than markers loses its last).
constexpr std::size_t kPageFields = kUnitFields + 14 * kRowFields;

// A unit label of the US system as a page field shows it (without its padding).
std::string usLabel(int code) {
    std::string l(UnitLabel(code, kUnitsUS));
    return l.substr(0, l.find_last_not_of(' ') + 1);
}

class MawpTablePages : public ::testing::Test {
  protected:
    void print() { RMAWP(b.e, "DO ", 3); }
    // Row k (from 0) of page n: the fields after the unit labels.
    Row row(std::size_t n, std::size_t k) const {
        const auto f = b.fieldsOf(n);
        const auto at = static_cast<std::ptrdiff_t>(kUnitFields + k * kRowFields);
        return Row(f.begin() + at, f.begin() + at + kRowFields);
    }
    test::MawpBench b;
};

TEST_F(MawpTablePages, TheWorkedUnitOnOnePageWithItsMarks) {
    print();
    ASSERT_EQ(b.pages.seq, (std::vector<std::string>{"V_MA0080", kUnitPage}));
    const auto f = b.fieldsOf(0);
    // Six unit labels, five rows of ten fields, then blank rows 6 to 14.
    ASSERT_EQ(f.size(), kPageFields);
    EXPECT_EQ(row(0, 5), Row(kRowFields, "")) << "the first blank row";
    EXPECT_EQ(f[0], usLabel(11)) << "temperature";
    EXPECT_EQ(f[1], usLabel(48)) << "stress";
    EXPECT_EQ(f[2], usLabel(43)) << "pressure";
    const std::string shell = b.name(slot::Shell), front = b.name(slot::FrontTubesheet);
    EXPECT_EQ(row(0, 0), (Row{shell, "S", "300", "17100", "160", "*", "70", "20000", "190", "*"}));
    EXPECT_EQ(row(0, 1), (Row{b.name(slot::FrontCylinder), "T", "300", "15000", "120", "", "70",
                              "20000", "160", ""}));
    EXPECT_EQ(row(0, 2), (Row{b.name(slot::RearCylinder), "T", "300", "15000", "130", "", "70",
                              "20000", "150", ""}));
    EXPECT_EQ(row(0, 3), (Row{front, "S", "300", "17100", "200", "", "70", "20000", "250", ""}));
    EXPECT_EQ(row(0, 4), (Row{front, "T", "300", "17100", "110", "+", "70", "20000", "140", "+"}));
    for (std::size_t k = kUnitFields + 5 * kRowFields; k < f.size(); ++k) EXPECT_EQ(f[k], "") << k;
    test::expectMarkersMatchFields(b.e, b.pages.seq, b.pages.lines);
}

// Slot 11's MAWP 100 is now the lowest of the shell side (min(160, 100)); its MAP 250 is
// not, and slot 1 keeps the MAP mark (190). The tube side is unchanged: a tubesheet's own
// entry never counts on the tube side.
TEST_F(MawpTablePages, ATubesheetThatGovernsTheShellSideOnly) {
    b.setMawp(slot::FrontTubesheet, 100.f);
    print();
    EXPECT_EQ(row(0, 0)[5], "") << "slot 1's MAWP 160 no longer the lowest";
    EXPECT_EQ(row(0, 0)[9], "*");
    EXPECT_EQ(row(0, 3)[4], "100");
    EXPECT_EQ(row(0, 3)[5], "*");
    EXPECT_EQ(row(0, 3)[9], "");
    EXPECT_EQ(row(0, 4)[5], "+");
    EXPECT_EQ(row(0, 4)[9], "+");
    EXPECT_EQ(row(0, 1)[5], "") << "slot 2's 120 is not the tube-side lowest (110)";
}

// Without a tube bundle every slot is on the shell side: MAWP min(160, 120, 130, 200, 110)
// = 110, MAP min(190, 160, 150, 250, 140) = 140, both from the 124 row, which is marked "*";
// no row has a side letter.
TEST_F(MawpTablePages, WithoutATubeBundleOneSideAndStarMarks) {
    b.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
    print();
    for (std::size_t k = 0; k < 4; ++k) {
        const Row r = row(0, k);
        EXPECT_EQ(r[1], "") << k;
        EXPECT_EQ(r[5], "") << k;
        EXPECT_EQ(r[9], "") << k;
    }
    EXPECT_EQ(row(0, 4), (Row{b.name(slot::FrontTubesheet), "", "300", "17100", "110", "*", "70",
                              "20000", "140", "*"}));
}

// SI units: F = 10. Slot 3's MAWP 2e24 N/mm2 prints as 2e25 bar, above 1e25: dash, dash and
// the missing-pressure text; a slot without MAP (slot 2) prints the same in the ambient
// columns and is not marked there (0 against the MAP minimum 1400 bar / 10 = 140).
TEST_F(MawpTablePages, PressuresNotFormedPrintAsMissing) {
    b.M(cells::general::UnitSystem) = code::real(code::UnitSystem::SI);
    b.setMawp(slot::RearCylinder, 2e24f);
    b.e.mawp.at(mawp::Ambient, slot::FrontCylinder) = 0.f;
    print();
    const std::string missing = "N/A";  // the installed text
    const Row front = row(0, 1), rear = row(0, 2);
    EXPECT_EQ(Row(rear.begin() + 2, rear.begin() + 6), (Row{"-", "-", missing, ""}));
    EXPECT_EQ(Row(front.begin() + 2, front.begin() + 5), (Row{"300", "15000", "1200"}))
        << "120 N/mm2 x 10";
    EXPECT_EQ(Row(front.begin() + 6, front.end()), (Row{"-", "-", missing, ""}));
    EXPECT_EQ(row(0, 4)[8], "1400") << "the tube-side MAP 140 x 10";
}

// Twenty rows: slots 1 to 7, 11 to 14 and 17 to 25. Page one takes rows 1 to 14 (the 14th
// is slot 19), the next page rows 15 to 20 (slots 20 to 25) and blank rows for the row
// numbers 20 to 28.
TEST_F(MawpTablePages, TwentyRowsOnTwoPages) {
    for (long s : {4L, 5L, 6L, 7L, 12L, 13L, 14L, 17L, 18L, 19L, 20L, 21L, 22L, 23L, 24L, 25L})
        b.material(s);
    b.e.mawp.at(mawp::Design, slot::FrontTshTubeEntry) = 0.f;  // no continuation row
    print();
    ASSERT_EQ(b.pages.seq, (std::vector<std::string>{"V_MA0080", "V_MA0081", kUnitPage}));
    EXPECT_EQ(b.fieldsOf(0).size(), static_cast<std::size_t>(kUnitFields + 14 * kRowFields));
    EXPECT_EQ(row(0, 13)[0], b.name(19));
    EXPECT_EQ(b.fieldsOf(1).size(), kPageFields) << "rows 15 to 20, blank rows 21 to 28";
    EXPECT_EQ(row(1, 0)[0], b.name(20));
    EXPECT_EQ(row(1, 5)[0], b.name(25));
    EXPECT_EQ(row(1, 5)[1], "T") << "the split backing ring is on the tube side";
}

// Forty-four rows: the 20 above and the nozzle parts 61 to 84 (24 slots). Pages of 14 rows:
// 1-14, 15-28, 29-42 under "V_MA0080", "V_MA0081", "V_MA0081"; then a new report page and
// rows 43, 44 under "V_MA0080" again, with blank rows for the row numbers 44 to 56.
TEST_F(MawpTablePages, ThreePagesToAReportPage) {
    for (long s : {4L, 5L, 6L, 7L, 12L, 13L, 14L, 17L, 18L, 19L, 20L, 21L, 22L, 23L, 24L, 25L})
        b.material(s);
    for (long s = 61; s <= 84; ++s) b.material(s);
    b.e.mawp.at(mawp::Design, slot::FrontTshTubeEntry) = 0.f;
    print();
    ASSERT_EQ(b.pages.seq,
              (std::vector<std::string>{"V_MA0080", "V_MA0081", "V_MA0081", "|", "V_MA0080",
                                        kUnitPage}));
    EXPECT_EQ(row(3, 0)[0], b.name(83));
    EXPECT_EQ(row(3, 1)[0], b.name(84));
    EXPECT_EQ(b.fieldsOf(3).size(), kPageFields) << "rows 43 and 44, blank rows 45 to 56";
    test::expectMarkersMatchFields(b.e, b.pages.seq, b.pages.lines);
}

// A rear cover of type code 96 or 97 is printed under the name of slot 122, and so is its
// second pressure entry (122) that follows it; an entry of 122 whose side stayed open (a
// U-tube unit) has no side letter and blank mark fields, so the rows after it keep their
// columns.
TEST_F(MawpTablePages, TheRearCoverAndItsSecondEntry) {
    SetCompName(b.e, 122, "FLOATING HEAD COVER");
    b.material(slot::RearCover);
    b.M(col::TypeCode, slot::RearCover) = 96.f;
    b.entry(slot::RearCover, 300.f, 15000.f, 140.f, 70.f, 20000.f, 170.f);
    b.entry(slot::RearCoverSecondEntry, 300.f, 15000.f, 145.f, 70.f, 20000.f, 175.f);
    print();
    const auto f = b.fieldsOf(0);
    // Rows: 1, 2, 3, 6, its entry 122, 11, the 124 entry.
    const auto at = static_cast<std::ptrdiff_t>(kUnitFields + 3 * kRowFields);
    EXPECT_EQ(Row(f.begin() + at, f.begin() + at + kRowFields),
              (Row{b.name(122), "T", "300", "15000", "140", "", "70", "20000", "170", ""}));
    EXPECT_EQ(Row(f.begin() + at + kRowFields, f.begin() + at + 2 * kRowFields),
              (Row{b.name(122), "", "300", "15000", "145", "", "70", "20000", "175", ""}));
    EXPECT_EQ(f[static_cast<std::size_t>(at + 2 * kRowFields)], b.name(slot::FrontTubesheet));
    test::expectMarkersMatchFields(b.e, b.pages.seq, b.pages.lines);
}

// The opening of a nozzle without a pad: its pad slot holds no material, but its allowable
// pressure by the area balance (entered for the pad slot, with no stress: the pad takes no
// part) is a minimum of its side, so it shows as a row of its own, right after the neck,
// named as the neck's opening (not as a second row of the neck). Nozzle A on the shell (host 1): neck 61 (209 / 421), opening 91
// (140 / 180): shell-side MAWP min(160, 209, 140) = 140 and MAP min(190, 421, 180) = 180,
// both on the opening's row. Nozzle B's opening (pad slot 92) was too small to need a
// check and has no entry: no row. Rows: 1, 2, 3, 11, 124, 61, 91, 62.
TEST_F(MawpTablePages, TheOpeningOfANozzleWithoutAPadHasARow) {
    for (long n : {1L, 2L}) {
        b.material(slot::NozzleNeck(n));
        b.M(cells::nozzle::Host, slot::NozzleNeck(n)) = 1.f;
        b.entry(slot::NozzleNeck(n), 300.f, 17100.f, 209.f, 70.f, 17100.f, 421.f);
    }
    b.entry(slot::NozzlePad(1), 300.f, 0.f, 140.f, 70.f, 0.f, 180.f);
    print();
    const std::string a = b.name(slot::NozzleNeck(1));
    EXPECT_EQ(row(0, 0)[5], "") << "the shell's 160 no longer the lowest";
    EXPECT_EQ(row(0, 5), (Row{a + ", neck", "S", "300", "17100", "209", "", "70", "17100", "421", ""}));
    EXPECT_EQ(row(0, 6),
              (Row{a + ", opening", "S", "300", "-", "140", "*", "70", "-", "180", "*"}));
    EXPECT_EQ(row(0, 7)[0], b.name(slot::NozzleNeck(2)) + ", neck");
    EXPECT_EQ(row(0, 8)[0], "") << "no row for an opening without an entry";
}

// No row at all: the page still opens with the unit labels and shows fourteen blank rows.
TEST_F(MawpTablePages, NoRowGivesABlankPage) {
    for (long s : {slot::Shell, slot::FrontCylinder, slot::RearCylinder, slot::FrontTubesheet})
        b.M(col::Material, s) = 0.f;
    print();
    ASSERT_EQ(b.pages.seq, (std::vector<std::string>{"V_MA0080"})) << "no unit to sum up";
    EXPECT_EQ(b.fieldsOf(0).size(), kPageFields);
    EXPECT_EQ(b.fieldsOf(0)[0], usLabel(11));
}

// ---- the unit's MAWP and MAP under the table --------------------------------------------

// The fields of the unit page: the two pressure labels; per side the design pressure, the
// MAWP (or N/D, N/A) and the part that governs it; the MAP label; per side the MAP and its
// part; the legend lines of N/D and N/A (blank where the page shows neither).
struct UnitFields {
    std::vector<std::string> f;
    bool notDesignedLegend() const { return f.at(13).rfind("N/D  not designed", 0) == 0; }
    bool notRatedLegend() const { return f.at(14).rfind("N/A  not rated", 0) == 0; }
    Row shellMawp() const { return Row(f.begin() + 2, f.begin() + 5); }
    Row tubeMawp() const { return Row(f.begin() + 5, f.begin() + 8); }
    Row shellMap() const { return Row(f.begin() + 9, f.begin() + 11); }
    Row tubeMap() const { return Row(f.begin() + 11, f.begin() + 13); }
};

class MawpUnitPage : public MawpTablePages {
  protected:
    UnitFields unitPage() {
        print();
        EXPECT_EQ(b.pages.seq.back(), kUnitPage);
        const std::size_t n = b.pages.seq.size() - 1;
        test::expectMarkersMatchFields(b.e, b.pages.seq, b.pages.lines);
        return UnitFields{b.fieldsOf(n)};
    }
};

// The worked unit (see the top of this file): shell side MAWP 160 and MAP 190, both the
// shell's; tube side MAWP 110 and MAP 140, both from the tube-side row of the front
// tubesheet (slot 124, named after it). The design pressures 150 and 100.
TEST_F(MawpUnitPage, EachSideWithThePartThatGovernsIt) {
    const UnitFields u = unitPage();
    ASSERT_EQ(u.f.size(), 15u);
    EXPECT_EQ(u.f[13], "") << "no row N/D: no legend line of it";
    EXPECT_EQ(u.f[14], "") << "no row N/A";
    EXPECT_EQ(u.f[0], usLabel(43));
    EXPECT_EQ(u.f[8], usLabel(43));
    const std::string shell = b.name(slot::Shell), front = b.name(slot::FrontTubesheet);
    EXPECT_EQ(u.shellMawp(), (Row{"150", "160", shell}));
    EXPECT_EQ(u.tubeMawp(), (Row{"100", "110", front}));
    EXPECT_EQ(u.shellMap(), (Row{"190", shell}));
    EXPECT_EQ(u.tubeMap(), (Row{"140", front}));
}

// A part left undesigned leaves its side without a MAWP: the rear head cylinder (tube side)
// not designed prints N/D for the tube side's MAWP and MAP and names it, though the other
// tube-side rows have pressures; the shell side keeps its 160 / 190. The results file's
// MAWPSumTube keeps the lowest of the parts that were designed.
TEST_F(MawpUnitPage, APartNotDesignedLeavesItsSideWithoutAMawp) {
    markNotDesigned(b.e, slot::RearCylinder, 3061);  // a value its material lacks
    const UnitFields u = unitPage();
    const std::string rear = b.name(slot::RearCylinder) + ", not designed";
    EXPECT_EQ(u.tubeMawp(), (Row{"100", "N/D", rear}));
    EXPECT_EQ(u.tubeMap(), (Row{"N/D", rear}));
    EXPECT_EQ(u.shellMawp(), (Row{"150", "160", b.name(slot::Shell)}));
    EXPECT_TRUE(u.notDesignedLegend());
    EXPECT_FALSE(u.notRatedLegend());
}

// The tubes rated under the shell side's external pressure at 130 (below the shell's 160):
// the shell side's MAWP is theirs, named as such; the MAP (no external rating at the test
// temperature) stays the shell's 190. At 170, above 160, the shell keeps it.
TEST_F(MawpUnitPage, TheTubesExternalRatingBoundsTheShellSide) {
    b.M(cells::rearjoint::TubeMaxPressCopy) = 130.f;
    UnitFields u = unitPage();
    EXPECT_EQ(u.shellMawp(), (Row{"150", "130", b.name(slot::Tubes) + ", external pressure"}));
    EXPECT_EQ(u.shellMap(), (Row{"190", b.name(slot::Shell)}));
    EXPECT_EQ(u.tubeMawp(), (Row{"100", "110", b.name(slot::FrontTubesheet)}));
    b.pages.seq.clear();
    b.pages.lines.clear();
    b.M(cells::rearjoint::TubeMaxPressCopy) = 170.f;
    u = unitPage();
    EXPECT_EQ(u.shellMawp(), (Row{"150", "160", b.name(slot::Shell)}));
}

// A side without any row has no MAWP to show: N/A and a dash (the tube side here, its three
// parts taken out); a unit without a tube bundle shows the one merged minimum on both lines
// and takes no external rating of tubes it does not have.
TEST_F(MawpUnitPage, ASideWithoutPartsAndAUnitWithoutBundle) {
    for (long s : {slot::FrontCylinder, slot::RearCylinder}) b.M(col::Material, s) = 0.f;
    b.e.mawp.at(mawp::Design, slot::FrontTshTubeEntry) = 0.f;
    b.e.mawp.at(mawp::Ambient, slot::FrontTshTubeEntry) = 0.f;
    UnitFields u = unitPage();
    EXPECT_EQ(u.tubeMawp(), (Row{"100", "N/A", "-"}));
    EXPECT_EQ(u.tubeMap(), (Row{"N/A", "-"}));
    EXPECT_TRUE(u.notRatedLegend());
    EXPECT_FALSE(u.notDesignedLegend());

    test::MawpBench merged;
    merged.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
    merged.M(cells::rearjoint::TubeMaxPressCopy) = 50.f;
    RMAWP(merged.e, "DO ", 3);
    const UnitFields m{merged.fieldsOf(merged.pages.seq.size() - 1)};
    const std::string front = merged.name(slot::FrontTubesheet);
    EXPECT_EQ(m.shellMawp(), (Row{"150", "110", front})) << "min(160, 120, 130, 200, 110)";
    EXPECT_EQ(m.tubeMawp(), (Row{"100", "110", front}));
}

}  // namespace mawp_table_test
}  // namespace
}  // namespace kalvo
