// The MDMT report: the governing MDMT of the unit and of each side from the MDMT record, its
// result keys, the component and ratio tables and the warnings for a specified or operating
// temperature colder than a side's MDMT. Each entry is (MDMT, curve code, slot word, ratio,
// reduction); its final MDMT is the MDMT less the reduction.

#include "closing/steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "closing/closing_bench.h"
#include "closing/report_bench.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/records/mdmt.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/compstore.h"

namespace kalvo {
namespace {
namespace mdmt_report_test {

struct E {
    float mdmt, curve, slot, ratio, reduction;
};

std::string trimmed(std::string_view s) {
    const auto b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}

// Key 130 with the given entries; the words after them 0.
void storeEntries(Engine& e, const std::vector<E>& entries) {
    for (long w = 1; w <= mdmtrec::kWords; ++w) e.store.out(w) = 0.f;
    long k = 1;
    for (const E& x : entries) {
        e.store.out(mdmtrec::word(k, mdmtrec::Mdmt)) = x.mdmt;
        e.store.out(mdmtrec::word(k, mdmtrec::Curve)) = x.curve;
        e.store.out(mdmtrec::word(k, mdmtrec::Slot)) = x.slot;
        e.store.out(mdmtrec::word(k, mdmtrec::Ratio)) = x.ratio;
        e.store.out(mdmtrec::word(k, mdmtrec::Reduction)) = x.reduction;
        ++k;
    }
    std::int64_t status = -1;
    DSKIO(e, compstore::Write, compstore::FromOut, mdmtrec::kRecords, mdmtrec::Key, status);
    ASSERT_EQ(status, compstore::Done);
}

class MdmtReport : public ::testing::Test {
  protected:
    void SetUp() override { b_.in(in::RearHeadType) = 1.f; }

    void store(const std::vector<E>& entries) { storeEntries(b_.e, entries); }
    // The three entries of the worked case: slot 1 (31 °F, curve B, thin-section exemption,
    // ratio 0.685714, reduction 31: final 0), slot 2 (-20 °F, fixed rule: final -20), the
    // front tubesheet 11 (10 °F, curve A: final 10).
    void workedCase() { store({{31, 3, -1, 0.685714f, 31}, {-20, 0, 2, 0, 0}, {10, 2, 11, 0, 0}}); }

    std::string run(const std::string& code = "DO ") {
        return b_.results([&] { RMDMT(b_.e, code, 3); });
    }
    std::string name(long s) { return trimmed(CompName(b_.e, static_cast<int>(s))); }

    test::ReportBench b_;
};

TEST_F(MdmtReport, GoverningComponentOfTheUnitAndBothSides) {
    workedCase();
    b_.in(in::ShellSideFluidTemp1) = -60.f;  // the shell side's MDMT 10 is not below 0: no 950
    const std::string res = run();
    // The unit maximum: max(0, -20, 10) = 10 of slot 11 alone.
    const auto names = test::listOf(res, "ArMDMTCompName");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(trimmed(names[0]), name(slot::FrontTubesheet));
    EXPECT_EQ(test::listOf(res, "ArMDMTemp"), std::vector<std::string>{"10.000000"});
    EXPECT_EQ(test::listOf(res, "ArMDMTCurve"), std::vector<std::string>{"A"});
    // Neither the shell's 0 nor slot 2's -20 reaches the tubesheet's 10, which both sides share.
    EXPECT_EQ(test::linesWith(res, "MDMTSS,"), std::vector<std::string>{"MDMTSS,10.000000,0"});
    EXPECT_EQ(test::linesWith(res, "MDMTTS,"), std::vector<std::string>{"MDMTTS,10.000000,0"});
    EXPECT_TRUE(test::messageLines(res).empty());
}

TEST_F(MdmtReport, SpecifiedMdmtColderThanTheSideWarnsForTheGoverningComponent) {
    workedCase();
    b_.in(in::ShellSideSpecifiedMdmt) = -20.f;  // -20 < 10: 873 for slot 11 (input 1716, 10)
    const std::string res = run();
    EXPECT_EQ(test::messageLines(res),
              std::vector<std::string>{"Message,Warning; 873;11;1716.000000; 0;10.000000; 0,0"});
    EXPECT_EQ(test::linesWith(res, "MDMTSS,"), std::vector<std::string>{"MDMTSS,-20.000000,0"});
    EXPECT_EQ(b_.rc(rc::CurrentComponent), 11.f);
}

struct Warning {
    const char* name;
    float mdmt;        // of the shell (slot 1), no reduction
    float specified;   // id 1716
    float op1, op2;    // ids 167, 169
    std::vector<std::string> messages;
};

TEST_F(MdmtReport, ShellSideWarnings) {
    const Warning cases[] = {
        {"specified -20 below computed -10: 873", -10, -20, 0, 0,
         {"Message,Warning; 873; 1;1716.000000; 0;-10.000000; 0,0"}},
        {"specified -40 below computed +10: 873", 10, -40, 0, 0,
         {"Message,Warning; 873; 1;1716.000000; 0;10.000000; 0,0"}},
        {"specified +30 above computed +10: none", 10, 30, 0, 0, {}},
        {"operating -60 below an MDMT of -50: 950 (-50, -60)", -50, 0, -60, 0,
         {"Message,Warning; 950; 0;-50.000000; 0;-60.000000; 0,0"}},
        {"both operating temperatures colder: the second wins", -50, 0, -60, -55,
         {"Message,Warning; 950; 0;-50.000000; 0;-55.000000; 0,0"}},
        {"operating -60 with an MDMT of +10: none", 10, 0, -60, 0, {}},
    };
    for (const Warning& c : cases) {
        SCOPED_TRACE(c.name);
        test::ReportBench b;
        b.in(in::RearHeadType) = 1.f;
        storeEntries(b.e, {{c.mdmt, 2, 1, 0, 0}});
        b.in(in::ShellSideSpecifiedMdmt) = c.specified;
        b.in(in::ShellSideFluidTemp1) = c.op1;
        b.in(in::ShellSideFluidTemp2) = c.op2;
        const std::string res = b.results([&] { RMDMT(b.e, "DO ", 3); });
        EXPECT_EQ(test::messageLines(res), c.messages);
    }
}

TEST_F(MdmtReport, NozzlePartsTakeTheSideOfTheirNozzle) {
    // The flange of nozzle A (81) with final MDMT -10; both sides specify -100, so the side
    // that holds the flange posts 873 for it, named by its input.
    store({{-10, 2, 81, 0, 0}});
    b_.in(in::ShellSideSpecifiedMdmt) = -100.f;
    b_.in(in::TubeSideSpecifiedMdmt) = -100.f;
    b_.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(1)) = 5.f;  // on the shell side
    EXPECT_EQ(test::messageLines(run()),
              std::vector<std::string>{"Message,Warning; 873;81;1716.000000; 0;-10.000000; 0,0"});
    b_.e.messages = {};  // a new run may post the same pair again
    b_.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(1)) = 1.f;  // front head: tube side
    EXPECT_EQ(test::messageLines(run()),
              std::vector<std::string>{"Message,Warning; 873;81;1717.000000; 0;-10.000000; 0,0"});
}

TEST_F(MdmtReport, RearCoverCountsForBothSidesWithAnSHead) {
    // The rear cover (6) at 20 and the shell at 0; id 1716 = 5. With an S head the cover is
    // on both sides, so the shell side's MDMT is 20 and 5 < 20 posts 873 for slot 6; with an
    // L head it is on the tube side only and the shell's 0 is not warmer than 5.
    store({{0, 2, 1, 0, 0}, {20, 2, 6, 0, 0}});
    b_.in(in::ShellSideSpecifiedMdmt) = 5.f;
    b_.in(in::RearHeadType) = static_cast<float>(code::value(code::RearHead::S));
    EXPECT_EQ(test::messageLines(run()),
              std::vector<std::string>{"Message,Warning; 873; 6;1716.000000; 0;20.000000; 0,0"});
    b_.in(in::RearHeadType) = static_cast<float>(code::value(code::RearHead::L));
    EXPECT_TRUE(test::messageLines(run()).empty());
}

TEST_F(MdmtReport, ComponentTableRows) {
    workedCase();
    run();
    ASSERT_EQ(b_.keys(), (std::vector<std::string>{"|", "V_MA0101", "V_MA0166", "V_MA0070"}));
    const auto p = b_.page(0);
    ASSERT_EQ(p.size(), 3u + 15u * 8u + 2u);
    EXPECT_EQ(p[0], "") << "no normalized-material note";
    EXPECT_EQ(p[1], "UCS-66.1");
    const std::vector<std::string> shell(p.begin() + 3, p.begin() + 11);
    EXPECT_EQ(shell, (std::vector<std::string>{name(1), "B", "31", "+", "0.69", "31", "0", ""}));
    // Without a ratio worked the ratio and reduction are dashes, and the final MDMT is the
    // MDMT itself (printed, not a dash).
    const std::vector<std::string> second(p.begin() + 11, p.begin() + 19);
    EXPECT_EQ(second, (std::vector<std::string>{name(2), "-", "-20", "", "-", "-", "-20", ""}));
    const std::vector<std::string> tubesheet(p.begin() + 19, p.begin() + 27);
    EXPECT_EQ(tubesheet,
              (std::vector<std::string>{name(11), "A", "10", "", "-", "-", "10", "*"}));
    EXPECT_EQ(p[27], "") << "a missing row is blank";
    EXPECT_EQ(p[p.size() - 2], "1");
    EXPECT_EQ(p[p.size() - 1], "1");
    b_.expectPagesFit();
}

// A curve-D plate at the -55 F floor with a ratio of 0.85: the reduction of 14 F would take it
// below -55 F, so the limit cuts it to 0; the row shows the ratio, the reduction 0 and the
// final -55 F instead of three dashes.
TEST_F(MdmtReport, ReductionCutToZeroByTheLimitIsShown) {
    store({{-55, 5, 12, 0.85f, 0}});
    run();
    const auto p = b_.page(0);
    const std::vector<std::string> row(p.begin() + 3, p.begin() + 11);
    EXPECT_EQ(row, (std::vector<std::string>{name(12), "D", "-55", "", "0.85", "0", "-55", "*"}));
}

TEST_F(MdmtReport, PwhtNoteOnTheSecondMissingRowAndTheNormalizedNote) {
    workedCase();
    b_.in(in::UnitPwhtDone) = 1.f;
    b_.in(in::NormalizedOption) = 1.f;
    run();
    const auto p = b_.page(0);
    ASSERT_EQ(p.size(), 3u + 15u * 8u + 2u);
    EXPECT_EQ(p[0], trimmed(VocabText("V_VVOD", b_.e.report.vocab.setD.c, 1, 60)));
    EXPECT_NE(p[0], "");
    // Rows 4 and 5 are the first two missing ones: row 5 begins at 3 + 4 x 8 = 35.
    EXPECT_EQ(p[27], "");
    EXPECT_EQ(p[35], trimmed(VocabText("V_VVOD", b_.e.report.vocab.setD.c, 1, 61)));
    EXPECT_NE(p[35], "");
}

TEST_F(MdmtReport, SixteenEntriesMakeTwoPagesOfEachTable) {
    std::vector<E> entries;
    for (int k = 1; k <= 16; ++k) entries.push_back({static_cast<float>(-k), 2, static_cast<float>(k), 0, 0});
    store(entries);
    run();
    // int(16 / 15 + 0.99) = 2 pages.
    EXPECT_EQ(b_.keys(), (std::vector<std::string>{"|", "V_MA0101", "V_MA0102", "V_MA0166",
                                                   "V_MA0070", "V_MA0071"}));
    EXPECT_EQ(b_.page(1)[b_.page(1).size() - 2], "2");
    b_.expectPagesFit();
}

TEST_F(MdmtReport, ComponentTableOnlyForPrintAllOrTheReplyToShowIt) {
    workedCase();
    run("SN ");
    EXPECT_EQ(b_.keys(), (std::vector<std::string>{"|", "V_MA0070"}));
    b_.pages.clear();
    b_.e.report.nav.reply = FixedText<1>(std::string_view("4"));
    run("SN ");
    EXPECT_EQ(b_.keys(), (std::vector<std::string>{"|", "V_MA0101", "V_MA0166", "V_MA0070"}));
}

TEST_F(MdmtReport, RatioTableShowsTheRatiosThatWereFormed) {
    workedCase();
    auto& r = b_.e.closing.mdmtRatios;
    // Slot 1: stress ratio 0.685714 = tr E* / (tn - c) = 0.3 x 1 / (0.4375 + 0.0625 - 0.0625);
    // its pressure ratio 1 shows dashes.
    r.at(mdmtratio::StressRatio, 1) = 0.685714f;
    r.at(mdmtratio::Required, 1) = 0.3f;
    r.at(mdmtratio::Efficiency, 1) = 1.f;
    r.at(mdmtratio::Nominal, 1) = 0.5f;
    r.at(mdmtratio::Corrosion, 1) = 0.0625f;
    r.at(mdmtratio::PressureRatio, 1) = 1.f;
    // Slot 2: no stress-ratio terms (ratio 1 by default): dashes; pressure ratio, the side's
    // design pressure 100 over the corroded MAWP 200 = 0.5.
    r.at(mdmtratio::StressRatio, 2) = 1.f;
    r.at(mdmtratio::PressureRatio, 2) = 0.5f;
    r.at(mdmtratio::Pressure, 2) = 100.f;
    r.at(mdmtratio::Mawp, 2) = 200.f;
    // Slot 11: a stress ratio of exactly 1 from its terms, 1.4375 / (1.6875 - 0.25), is shown;
    // its pressure ratio was not formed (no MAWP): dashes.
    r.at(mdmtratio::StressRatio, 11) = 1.f;
    r.at(mdmtratio::Required, 11) = 1.4375f;
    r.at(mdmtratio::Efficiency, 11) = 1.f;
    r.at(mdmtratio::Nominal, 11) = 1.6875f;
    r.at(mdmtratio::Corrosion, 11) = 0.25f;
    r.at(mdmtratio::PressureRatio, 11) = 1.f;
    run();
    const auto p = b_.page(2);  // after the component table and the unit's MDMT
    ASSERT_EQ(p.size(), 15u * 9u);
    EXPECT_EQ(p[0], name(1));
    EXPECT_EQ(p[1], "0.69");
    EXPECT_EQ(p[6], "-");
    EXPECT_EQ(p[9], name(2));
    for (int f = 10; f < 15; ++f) EXPECT_EQ(p[static_cast<std::size_t>(f)], "-");
    EXPECT_EQ(p[15], "0.50");
    EXPECT_EQ(p[17], "200");
    EXPECT_EQ(p[18], name(11));
    EXPECT_EQ(p[19], "1.00");
    EXPECT_EQ(p[24], "-");
    EXPECT_EQ(p[27], "") << "a missing row is blank";
}

TEST_F(MdmtReport, SideMdmtOfZeroIsWrittenAndNothingWithoutARecord) {
    // Only entry 1: final 31 - 31 = 0 governs both sides.
    store({{31, 3, -1, 0.685714f, 31}});
    std::string res = run();
    EXPECT_EQ(test::linesWith(res, "MDMTSS,"), std::vector<std::string>{"MDMTSS,0.000000,0"});
    EXPECT_EQ(test::linesWith(res, "MDMTTS,"), std::vector<std::string>{"MDMTTS,0.000000,0"});
    EXPECT_EQ(test::listOf(res, "ArMDMTemp"), std::vector<std::string>{"0.000000"});

    test::ReportBench empty;  // no key 130: no entries, nothing written
    res = empty.results([&] { RMDMT(empty.e, "DO ", 3); });
    EXPECT_TRUE(test::linesWith(res, "MDMTSS,").empty());
    EXPECT_TRUE(test::linesWith(res, "MDMTTS,").empty());
    EXPECT_EQ(empty.keys(), (std::vector<std::string>{"|", "V_MA0101", "V_MA0070"}));
}

// Each side's MDMT is the warmest of its own parts (a part of both sides counts for each):
// the shell (slot 1) at 5 and the front head cylinder (slot 2, tube side) at 20, the front
// tubesheet (11, both sides) at -10. The page under the component table names each side's
// governing part and its specified MDMT, and the results carry the side's own MDMT (before,
// both sides carried the unit's, 20). Both sides specified at -30, colder than both: a
// Warning for each side, named by its input, also where one part governs both (the second
// case, the tubesheet at 30).
TEST_F(MdmtReport, EachSideHasItsOwnMdmtAndItsOwnWarning) {
    store({{5, 2, 1, 0, 0}, {20, 2, 2, 0, 0}, {-10, 2, 11, 0, 0}});
    b_.in(in::ShellSideSpecifiedMdmt) = -30.f;
    b_.in(in::TubeSideSpecifiedMdmt) = -30.f;
    std::string res = run();
    EXPECT_EQ(test::messageLines(res),
              (std::vector<std::string>{"Message,Warning; 873; 1;1716.000000; 0;5.000000; 0,0",
                                        "Message,Warning; 873; 2;1717.000000; 0;20.000000; 0,0"}));
    EXPECT_EQ(b_.keys(), (std::vector<std::string>{"|", "V_MA0101", "V_MA0166", "V_MA0070"}));
    EXPECT_EQ(b_.page(1), (std::vector<std::string>{"F", "5", name(1), "-30", "20", name(2), "-30"}));
    b_.in(in::ShellSideSpecifiedMdmt) = 0.f;
    b_.in(in::TubeSideSpecifiedMdmt) = 0.f;
    res = run();
    EXPECT_EQ(test::linesWith(res, "MDMTSS,"), std::vector<std::string>{"MDMTSS,5.000000,0"});
    EXPECT_EQ(test::linesWith(res, "MDMTTS,"), std::vector<std::string>{"MDMTTS,20.000000,0"});

    test::ReportBench both;
    both.in(in::RearHeadType) = 1.f;
    storeEntries(both.e, {{0, 2, 1, 0, 0}, {30, 2, 11, 0, 0}});
    both.in(in::ShellSideSpecifiedMdmt) = -30.f;
    both.in(in::TubeSideSpecifiedMdmt) = -30.f;
    res = both.results([&] { RMDMT(both.e, "DO ", 3); });
    EXPECT_EQ(test::messageLines(res),
              (std::vector<std::string>{"Message,Warning; 873;11;1716.000000; 0;30.000000; 0,0",
                                        "Message,Warning; 873;11;1717.000000; 0;30.000000; 0,0"}));
}

// Every part counts in its side's MDMT: the shell (slot 1) at -50 and the front head
// cylinder (2) at -40 with one part at 20 whose side the table says (L rear head); the side
// MDMTs are the warmest of each side's parts.
TEST_F(MdmtReport, EveryPartCountsInItsSide) {
    struct Case {
        long part;
        float kind;  // exchanger kind: 0 with a bundle, else none
        float shell, tube;
        const char* why;
    };
    const float noBundle = code::real(code::ExchangerKind::NoBundle);
    const Case cases[] = {
        {slot::RearCoverFlange, 0.f, -50.f, 20.f, "rear cover flange: tube side"},
        {slot::ExpansionJoint, 0.f, 20.f, -40.f, "expansion joint: shell side"},
        {slot::ShellRings, 0.f, 20.f, -40.f, "the shell's stiffening rings: shell side"},
        {slot::RearSecondPlate, 0.f, 20.f, 20.f, "second plate of a double tubesheet: both"},
        {slot::HighPressureClosure, 0.f, -50.f, 20.f, "high-pressure closure: tube side"},
        {slot::NozzleDomePad(1), 0.f, 20.f, -40.f, "nozzle A's dome pad: its nozzle's side"},
        {106, 0.f, 20.f, 20.f, "a part no list places: both sides"},
        {slot::FrontCover, noBundle, 20.f, 0.f, "without a bundle the cover is on the shell side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ReportBench bench;
        bench.in(in::RearHeadType) = 1.f;
        bench.M(cells::general::ExchangerKind) = c.kind;
        bench.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(1)) = 5.f;  // on the shell
        storeEntries(bench.e, {{-50, 2, 1, 0, 0}, {-40, 2, 2, 0, 0},
                               {20, 2, static_cast<float>(c.part), 0, 0}});
        const std::string res = bench.results([&] { RMDMT(bench.e, "DO ", 3); });
        EXPECT_EQ(test::linesWith(res, "MDMTSS,"),
                  std::vector<std::string>{format("MDMTSS,%.6f,0", static_cast<double>(c.shell))});
        if (c.kind == noBundle)
            EXPECT_TRUE(test::linesWith(res, "MDMTTS,").empty());
        else
            EXPECT_EQ(test::linesWith(res, "MDMTTS,"),
                      std::vector<std::string>{
                          format("MDMTTS,%.6f,0", static_cast<double>(c.tube))});
    }
}

TEST_F(MdmtReport, NoTubeSideMdmtWithoutATubeBundle) {
    workedCase();
    b_.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
    const std::string res = run();
    EXPECT_EQ(test::linesWith(res, "MDMTSS,").size(), 1u);
    EXPECT_TRUE(test::linesWith(res, "MDMTTS,").empty());
}

}  // namespace mdmt_report_test
}  // namespace
}  // namespace kalvo
