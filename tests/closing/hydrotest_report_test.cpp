// The pressure-test report: the summary keys of the governing component of each side, the
// tubes' check against the shell-side test pressure, the stress-ratio table with its paging,
// the bolting page and the static-head page, from a test-pressure record and pressure results
// set by hand (the worked U-tube case of the test pressures: the shell, 17100 psi at 300 °F
// and 20000 psi at 70 °F, R = 20000 / 17100 = 1.16959; the front head cylinder, 15000 and
// 20000 psi, R = 1.33333; test pressures 1.3 x 150 x 1.16959 = 228.070 and
// 1.3 x 100 x 1.33333 = 173.333 psi).

#include "closing/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "closing/closing_bench.h"
#include "closing/report_bench.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/testpress.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/mawp.h"

namespace kalvo {
namespace {
namespace hydrotest_report_test {

constexpr float kTol = 2e-3f;

std::string trimmed(std::string_view s) {
    const auto b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}
std::string fixed6(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(v));
    return buf;
}

class HydrotestReport : public ::testing::Test {
  protected:
    void SetUp() override {
        b_.lib.materials[1109] = {.generalData = {}, .name = "SA-516 70"};
        b_.lib.materials[1200] = {.generalData = {}, .name = "SA-193 B7"};
        workedRecord();
        slotRow(slot::Shell, 300.f, 17100.f, 20000.f, code::SideClass::Shell);
        slotRow(slot::FrontCylinder, 300.f, 15000.f, 20000.f, code::SideClass::Tube);
    }

    void storeRecord(std::initializer_list<std::pair<long, float>> words) {
        b_.storeRecord(testrec::Key, words);
    }
    void workedRecord(float shellTest = 228.070f, float factor = 1.3f, float least = 0.f) {
        storeRecord({{1, 1.16959f}, {2, 1.33333f}, {4, 1}, {5, 2}, {11, shellTest},
                     {12, 173.333f}, {13, 17100}, {14, 20000}, {15, 15000}, {16, 20000},
                     {19, 300}, {20, 300}, {22, 70}, {23, 70}, {25, factor}, {26, least}});
    }
    // A table row: material, design temperature, the two allowable stresses, the side.
    void slotRow(long s, float t, float design, float ambient, code::SideClass side) {
        b_.M(col::Material, s) = 1109.f;
        MAWP(b_.e, static_cast<float>(s), t, design, 0.f, 70.f, ambient, 0.f);
        b_.e.closing.testSideClass(s) = static_cast<std::int32_t>(code::value(side));
    }
    std::string run(const std::string& code = "DO ") {
        return b_.results([&] { RHYDT(b_.e, code, 3); });
    }
    std::vector<float> reals(const std::string& res, const char* key) {
        std::vector<float> out;
        for (const auto& s : test::listOf(res, key)) out.push_back(std::stof(s));
        return out;
    }
    std::string name(long s) { return trimmed(CompName(b_.e, static_cast<int>(s))); }
    std::string vocabS(int section, int n) {
        return trimmed(VocabText("V_VVOS", b_.e.report.vocab.setS.c, section, n));
    }
    // The keys of the pages shown, without the page breaks.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& k : b_.keys())
            if (k != "|") out.push_back(k);
        return out;
    }

    test::ReportBench b_;
};

TEST_F(HydrotestReport, SummaryOfBothSides) {
    b_.M(cells::rearjoint::TubeMaxPressCopy) = 200.f;
    const std::string res = run();
    const auto names = test::listOf(res, "HTPCompName");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(trimmed(names[0]), name(slot::Shell));
    EXPECT_EQ(trimmed(names[1]), name(slot::FrontCylinder));
    const auto mats = test::listOf(res, "HTPCompNameMat");
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(trimmed(mats[0]), "SA-516 70");
    const auto sides = test::listOf(res, "ArSides");
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(trimmed(sides[0]), "ShellSide");
    EXPECT_EQ(trimmed(sides[1]), "TubeSide");
    struct L {
        const char* key;
        float shell, tube;
    };
    for (const L& l : {L{"HTPOut", 228.070f, 173.333f}, L{"HTPStressRatio", 1.16959f, 1.33333f},
                       L{"HTPDesStress", 17100.f, 15000.f}, L{"HTPTestStress", 20000.f, 20000.f},
                       L{"HTPDesTemp", 300.f, 300.f}, L{"HTPTestTemp", 70.f, 70.f}}) {
        const auto v = reals(res, l.key);
        ASSERT_EQ(v.size(), 2u) << l.key;
        EXPECT_NEAR(v[0], l.shell, kTol) << l.key;
        EXPECT_NEAR(v[1], l.tube, kTol) << l.key;
    }
    EXPECT_NEAR(b_.M(cells::rearjoint::ShellTestPressCopy), 228.070f, kTol);
    // The tubes take 200 psi < 228.070: 930 on the tubes (38).
    EXPECT_EQ(test::messageLines(res),
              std::vector<std::string>{"Message,Warning; 930;38;" + fixed6(228.070f) +
                                       "; 0;200.000000; 0,0"});
}

TEST_F(HydrotestReport, DesignAtTestConditionsReportsTheDesignPressures) {
    b_.in(in::RaisedAllowableOption) = 2.f;
    b_.M(cells::side::DesignPressure, slot::ShellSide) = 150.f;
    b_.M(cells::side::DesignPressure, slot::TubeSide) = 100.f;
    const auto v = reals(run(), "HTPOut");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], 150.f);
    EXPECT_EQ(v[1], 100.f);
}

struct TubeCheck {
    const char* name;
    int units;
    float shellTest;  // record word 11, pressure unit
    float tubesMax;   // M(22, 30), pressure unit
    std::vector<std::string> messages;
};

TEST_F(HydrotestReport, TubesCheckedInThePressureUnit) {
    const TubeCheck cases[] = {
        {"US: 250 psi above 200 psi", 1, 250.f, 200.f,
         {"Message,Warning; 930;38;250.000000; 0;200.000000; 0,0"}},
        // SI: both in bar, as the summary of the cylinders keeps the tubes' rating.
        {"SI: 24.3254 bar above 20 bar", 2, 24.3254f, 20.f,
         {"Message,Warning; 930;38;" + fixed6(24.3254f) + "; 0;20.000000; 0,0"}},
        {"SI: 24.3254 bar below 25 bar", 2, 24.3254f, 25.f, {}},
        {"no maximum of the tubes", 1, 250.f, 0.f, {}},
    };
    for (const TubeCheck& c : cases) {
        SCOPED_TRACE(c.name);
        test::setUnits(b_.e, c.units);
        workedRecord(c.shellTest);
        b_.M(cells::rearjoint::TubeMaxPressCopy) = c.tubesMax;
        EXPECT_EQ(test::messageLines(run()), c.messages);
        b_.e.messages = {};
    }
}

TEST_F(HydrotestReport, TableRowsThenTheBoltingPage) {
    run();
    EXPECT_EQ(shown(), (std::vector<std::string>{"V_MA0113", "V_MA0114"}));
    const auto p = b_.page(0);
    // The head (a test pressure and its unit make one field), two rows and six blank rows:
    // eight rows of eight fields (the eighth the rest of a long material name), a field for
    // every marker of the page.
    ASSERT_EQ(p.size(), 8u + 8u * 8u);
    for (std::size_t f = 8 + 2 * 8; f < p.size(); ++f) EXPECT_EQ(p[f], "") << "blank row";
    b_.expectPagesFit();
    EXPECT_EQ(p[0], vocabS(4, 45)) << "the hydrostatic title";
    EXPECT_EQ(p[2], "1.3 P St/Sd") << "the test rule of VIII-1";
    const std::vector<std::string> shell(p.begin() + 8, p.begin() + 15);
    // 20000 / 17100 = 1.16959; 20000 / 15000 = 1.33333.
    EXPECT_EQ(shell, (std::vector<std::string>{name(1), "SA-516 70", vocabS(5, 5).substr(0, 1),
                                               "300", "17100", "20000", "1.1696"}));
    EXPECT_EQ(p[15], "") << "a short name leaves the row below blank";
    EXPECT_EQ(p[14 + 8], "1.3333");
    EXPECT_EQ(p[10 + 8], vocabS(5, 6).substr(0, 1));
    const auto bolting = b_.page(1);
    ASSERT_EQ(bolting.size(), 14u);
    EXPECT_EQ(bolting[3], "90") << "no percentage given";
    for (std::size_t f = 6; f < 14; ++f) EXPECT_EQ(bolting[f], "") << "no bolting above 100";
    EXPECT_EQ(test::markerCount(b_.e, "V_MA0114"), 14);
}

TEST_F(HydrotestReport, PneumaticTitles) {
    b_.in(in::PneumaticTest) = 2.f;
    b_.in(in::BoltStressPercent) = 75.f;
    workedRecord(228.070f, 1.1f);
    run();
    const auto p = b_.page(0);
    EXPECT_EQ(p[0], vocabS(4, 47));
    EXPECT_EQ(p[1], vocabS(4, 48));
    EXPECT_EQ(p[2], "1.1 P St/Sd");
    const auto bolting = b_.page(1);
    EXPECT_EQ(bolting[0], vocabS(4, 47));
    EXPECT_EQ(bolting[2], "1.1 P St/Sd");
    EXPECT_EQ(bolting[3], "75");
}

// The pages print the rule the test pressures took: under VIII-2 and EN 13445 the larger of
// 1.25 P St/Sd and 1.43 P (words 25 and 26 of the record).
TEST_F(HydrotestReport, TheRuleOfTheDesignCode) {
    workedRecord(214.5f, 1.25f, 1.43f);
    run();
    EXPECT_EQ(b_.page(0)[2], "max(1.25 P St/Sd, 1.43 P)");
    EXPECT_EQ(b_.page(1)[2], "max(1.25 P St/Sd, 1.43 P)");
}

TEST_F(HydrotestReport, EightRowsAPage) {
    struct Paging {
        long rows;
        std::vector<std::string> keys;
    };
    for (const Paging& c :
         {Paging{16, {"V_MA0113", "V_MA0115", "V_MA0114"}},
          Paging{17, {"V_MA0113", "V_MA0115", "V_MA0115", "V_MA0114"}}}) {
        SCOPED_TRACE(c.rows);
        // Slots 1 to rows, none of them a tubesheet with its tube-side entry (M(2, 124) = 0).
        for (long s = 1; s <= c.rows; ++s)
            slotRow(s, 300.f, 17100.f, 20000.f, code::SideClass::Shell);
        b_.pages.clear();
        run();
        EXPECT_EQ(shown(), c.keys);
        b_.expectPagesFit();  // a field for every marker, the short last page's too
    }
}

TEST_F(HydrotestReport, PagedReaderSeesTheTableAgainUntilItMovesOn) {
    // 9 rows; a page code other than "DO": the last page (one row) is answered with a blank
    // once, so the table shows again, then with "3".
    for (long s = 1; s <= 9; ++s) slotRow(s, 300.f, 17100.f, 20000.f, code::SideClass::Shell);
    b_.pages.clear("   3");
    run("SN ");
    EXPECT_EQ(shown(), (std::vector<std::string>{"V_MA0113", "V_MA0115", "V_MA0113", "V_MA0115",
                                                 "V_MA0114"}));
    // 8 rows fill their page: the bolting page follows without a repeat.
    b_.M(col::Material, 9) = 0.f;
    b_.pages.clear();
    run("SN ");
    EXPECT_EQ(shown(), (std::vector<std::string>{"V_MA0113", "V_MA0114"}));
}

TEST_F(HydrotestReport, ReaderThatNeverMovesOnIsNotAskedForEver) {
    b_.pages.clear();
    run("SN ");
    const auto keys = shown();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), "V_MA0114");
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "V_MA0113"), 50);
    long lines = 0;
    for (const auto& l : b_.tree.host.logs) lines += l.find("RHYDT") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(HydrotestReport, TubesheetEntryBoltingDashAndRatioRaisedToOne) {
    // The front tubesheet (11) and its tube-side entry (124): the entry's row carries the
    // tubesheet's name and material with its own letter (tube side) and values.
    slotRow(slot::FrontTubesheet, 300.f, 20000.f, 18000.f, code::SideClass::Both);
    b_.M(cells::side::TestPressure, slot::ShellSide) = 228.f;
    MAWP(b_.e, static_cast<float>(slot::FrontTshTubeEntry), 250.f, 16000.f, 0.f, 70.f, 20000.f,
         0.f);
    // A body-flange bolting left out of the ratios.
    b_.M(col::Material, slot::FirstBolting) = 1200.f;
    MAWP(b_.e, static_cast<float>(slot::FirstBolting), 300.f, 25000.f, 0.f, 70.f, 25000.f, 0.f);
    b_.M(cells::bolting::BoltLeftOut, slot::FirstBolting) = 1.f;
    b_.M(cells::bolting::BoltTestStress, slot::FirstBolting) = 40000.f;
    b_.M(cells::bolting::BoltStressLimit, slot::FirstBolting) = 94500.f;
    run();
    const auto p = b_.page(0);
    ASSERT_EQ(p.size(), 8u + 8u * 8u) << "five rows and three blank ones";
    const std::vector<std::string> tsh(p.begin() + 24, p.begin() + 31);
    // 18000 / 20000 = 0.9, raised to 1.
    EXPECT_EQ(tsh, (std::vector<std::string>{name(11), "SA-516 70", vocabS(5, 5).substr(0, 1),
                                             "300", "20000", "18000", "1"}));
    const std::vector<std::string> entry(p.begin() + 32, p.begin() + 39);
    // 20000 / 16000 = 1.25.
    EXPECT_EQ(entry, (std::vector<std::string>{name(11), "SA-516 70", vocabS(5, 6).substr(0, 1),
                                               "250", "16000", "20000", "1.25"}));
    EXPECT_EQ(p[8 + 5 * 8 - 2], "-") << "the bolting left out";
    const auto bolting = b_.page(1);
    const std::vector<std::string> body(bolting.begin() + 6, bolting.begin() + 10);
    EXPECT_EQ(body, (std::vector<std::string>{name(101), "SA-193 B7", "40000", "94500"}));
}

TEST_F(HydrotestReport, LongMaterialNamesGoOnWholeOnTheRowBelow) {
    // The material column holds 26 characters; a longer name breaks at its last blank within
    // them and goes on, whole, in the 55 columns of the row below; with no blank there, or
    // with a rest too long for those columns, it breaks at column 26.
    struct Case {
        std::string name, first, rest;
    };
    const std::string x60(60, 'X'), y70(70, 'y');
    const Case cases[] = {
        {"SA-516 70", "SA-516 70", ""},
        {"SA-240 316L plate, 26 char", "SA-240 316L plate, 26 char", ""},
        {"Spiral-wound metal with inner ring, mineral fibre filled, stainless or Monel",
         "Spiral-wound metal with", "inner ring, mineral fibre filled, stainless or Monel"},
        {x60, x60.substr(0, 26), x60.substr(26)},
        {"ABCD " + y70, "ABCD " + y70.substr(0, 21), y70.substr(21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b_.lib.materials[1109] = {.generalData = {}, .name = c.name};
        b_.pages.clear();
        run();
        const auto p = b_.page(0);
        ASSERT_EQ(p.size(), 8u + 8u * 8u);
        EXPECT_EQ(p[8 + 1], c.first);
        EXPECT_EQ(p[8 + 7], c.rest);
        EXPECT_EQ(p[16 + 1], c.first) << "the second row, of the same material";
        EXPECT_EQ(p[16 + 7], c.rest);
        EXPECT_EQ(p[8 + 6], "1.1696") << "the row's values keep their fields";
        b_.expectPagesFit();
    }
}

TEST_F(HydrotestReport, StaticHeadPage) {
    b_.in(in::ShellStaticHeadSwitch) = 2.f;
    b_.M(cells::bundle::ShellSideEnteredPressure) = 150.f;
    b_.M(cells::bundle::TubeSideEnteredPressure) = 100.f;
    b_.M(cells::bundle::ShellSideStaticHead) = 2.5f;
    b_.M(cells::general::ShellSideMeanDensity) = 62.4f;
    b_.M(cells::general::TubeSideMeanDensity) = 0.f;
    b_.M(cells::general::WaterDensity) = 62.3f;
    b_.M(cells::side::DesignPressure, slot::ShellSide) = 152.5f;
    run();
    EXPECT_EQ(shown().back(), "V_MA0004");
    const auto p = b_.page(b_.pages.lines.size() - 1);
    ASSERT_EQ(p.size(), 15u);
    EXPECT_EQ(p[7], "62.4");
    EXPECT_EQ(p[8], "62.3") << "the default density where the side has none";
    EXPECT_EQ(test::markerCount(b_.e, "V_MA0004"), 15);

    b_.in(in::ShellStaticHeadSwitch) = 0.f;
    b_.pages.clear();
    run();
    EXPECT_EQ(shown().back(), "V_MA0114");
}

TEST_F(HydrotestReport, SideWithoutGoverningSlotAndUnitWithoutTubeSide) {
    // Word 5 = 0: nothing qualified on the tube side; its name and material stay blank.
    storeRecord({{1, 1.16959f}, {2, 0.f}, {4, 1}, {5, 0}, {11, 228.070f}, {12, 173.333f},
                 {13, 17100}, {14, 20000}, {25, 1.3f}});
    std::string res = run();
    EXPECT_EQ(test::listOf(res, "HTPCompName").size(), 1u);
    EXPECT_EQ(reals(res, "HTPOut").size(), 2u);

    b_.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
    b_.M(cells::rearjoint::TubeMaxPressCopy) = 100.f;
    b_.pages.clear();
    res = run();
    EXPECT_TRUE(test::messageLines(res).empty()) << "no tubes to check";
    EXPECT_EQ(reals(res, "HTPOut").size(), 1u);
    const auto p = b_.page(0);
    EXPECT_EQ(p[4], "-") << "no tube-side test pressure";
}

}  // namespace hydrotest_report_test
}  // namespace
}  // namespace kalvo
