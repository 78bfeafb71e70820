// The WRC 107 pages of the nozzles: which nozzles print, the page sequences of the shell and
// attachment kinds, the breaks, the paging replies, the labels and notes, the order of the
// points, and that every installed page has a place for each field.
//
// The record is that of the worked nozzle of the stress driver (cylinder, round hollow
// attachment, check mode; shell OD 40, t 0.5; nozzle OD 8.625; p 150; S 17500 x 1.5; P 1000,
// Vc 500, VL 300, Mc 5000, ML 10000, MT 2000; user factors 2.0, 0.1, 1.5, 0.3, 3.0, 0.05,
// 1.8, 0.09, 0.04, 1.8, 0.06, 1.0, 0.5, 2.5, 0.07, 2.0, 0.05, 0.06; Kn 1.51, Kb 1.24).
// By hand: Rm = 19.75, T = 0.5, ro = 4.3125, beta = 0.191060; row 1 at A/B = -Kn f1 P/(Rm T)
// = -305.823, at C/D -Kn f7 P/(Rm T) = -275.241; SPRS1 = (150 x 20 - 0.4 x 150 x 0.5)/0.5 =
// 5940, SPRS2 = 2895; the point sums of the fifteen rows give the intensities
// max(|ST2 - ST1| by Mohr, |(ST1 + ST2 +- d)/2|) in the order Au, Al, Bu, Bl, Cu, Cl, Du, Dl:
// 5703.3, 11342.6, 7820.7, 5985.3, 18818.2, 23591.4, 21021.6, 15437.5 (Cl: ST1 = 19869.3,
// ST2 = 23591.4, TAUT = -10.06); the allowable 1.5 x 17500 = 26250.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/records/wrc.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace wrc_report_test {

namespace wr = wrcrec;

// Intensities in record order Au, Al, Bu, Bl, Cu, Cl, Du, Dl.
constexpr std::array<float, 8> kIntensity = {5703.3f,  11342.6f, 7820.7f,  5985.3f,
                                             18818.2f, 23591.4f, 21021.6f, 15437.5f};
// The same in report order Au, Bu, Cu, Du, Al, Bl, Cl, Dl.
constexpr std::array<float, 8> kReported = {5703.3f,  7820.7f, 18818.2f, 21021.6f,
                                            11342.6f, 5985.3f, 23591.4f, 15437.5f};

const std::vector<std::string> kCylinder = {"V_AC0052", "V_AC0053", "V_AC0054", "V_AC0055",
                                            "V_AC0054", "V_AC0055", "V_AC0056"};
const std::vector<std::string> kRectangular = {"V_AC0052", "V_AC0053", "V_AC0066", "V_AC0054",
                                               "V_AC0055", "V_AC0054", "V_AC0055", "V_AC0056"};
const std::vector<std::string> kSphere = {"V_AC0057", "V_AC0058", "V_AC0059", "V_AC0060",
                                          "V_AC0059", "V_AC0060", "V_AC0061"};

class WrcReport : public test::PageWriterTest {
  protected:
    float& w(long word) { return e().store.out(word); }

    // The worked record in CompRecOut.
    void workedRecord() {
        for (long i = 1; i <= nozrec::kWrcBlocks * compstore::kRecordWords; ++i) w(i) = 0.f;
        w(wr::EffThk) = 0.5f;
        w(wr::Gamma) = 39.5f;
        w(wr::Beta) = 0.191060f;
        w(wr::NozzleRadius) = 4.3125f;
        for (long p = 0; p < 8; ++p) w(wr::RowFirst(1) + p) = p < 4 ? -305.823f : -275.241f;
        w(wr::PressStress1) = 5940.f;
        w(wr::PressStress2) = 2895.f;
        for (std::size_t p = 0; p < 8; ++p) w(wr::Intensity + static_cast<long>(p)) = kIntensity[p];
        w(wr::Attachment) = 2.f;
        w(wr::ShellKind) = 1.f;
        w(wr::Allowable) = 26250.f;
        w(wr::NozzleDiameter) = 8.625f;
        const std::int64_t outside = wr::kOutsideKey;
        std::memcpy(&w(wr::DiameterKey), &outside, sizeof outside);
    }
    void store(long n) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, nozrec::kWrcBlocks, nozrec::WrcKey(n), status);
        ASSERT_EQ(status, compstore::Done);
    }
    std::int64_t run(std::string_view code) {
        std::int64_t printed = -1;
        RWRC(e(), code, printed);
        return printed;
    }
    std::string textS(int section, int t) {
        return test::trimmed(VocabText("V_VVOS", e().report.vocab.setS.c, section, t));
    }

};

std::vector<std::string> withBreaks(const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i % 2 == 0) out.emplace_back("|");
        out.push_back(keys[i]);
    }
    return out;
}

TEST_F(WrcReport, WorkedNozzleIntensities) {
    workedRecord();
    store(1);
    EXPECT_EQ(run("DO "), 1);
    EXPECT_EQ(log_.seq, withBreaks(kCylinder)) << "new pages before positions 1, 3, 5 and 7";
    const auto last = log_.page("V_AC0056");
    ASSERT_EQ(last.size(), 54u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(std::stof(last[36 + i]), kReported[i], 0.5f) << "point " << i << ", printed to the unit";
    EXPECT_NEAR(std::stof(last[45]), 26250.f, 0.5f);
    EXPECT_EQ(last[53], "") << "no point above 26250";
    test::expectMarkersMatchFields(e(), log_);

    log_.clear();
    w(wr::Allowable) = 20000.f;
    store(1);
    run("DO ");
    EXPECT_EQ(log_.page("V_AC0056").at(53), textS(1, 83)) << "Cl and Du above 20000";
}

TEST_F(WrcReport, PointOrderOfTheStressRows) {
    workedRecord();
    for (long p = 0; p < 8; ++p) w(wr::RowFirst(1) + p) = static_cast<float>(p + 1);
    w(wr::kFactorWord[0]) = 2.f;  // factor 1, row 1 at A/B
    w(wr::kFactorWord[6]) = 1.8f;  // factor 7, row 1 at C/D
    store(1);
    run("DO ");
    const auto page = log_.page("V_AC0054");
    ASSERT_EQ(page.size(), 70u);
    // Au Bu Cu Du are record points 1, 3, 5, 7; Al Bl Cl Dl 2, 4, 6, 8.
    const std::vector<std::string> expected = {"2.0000", "1.0", "3.0", "5.0", "7.0",
                                               "1.8000", "2.0", "4.0", "6.0", "8.0"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(std::stof(page[3 + i]), std::stof(expected[i]), 1e-4f) << "field " << 3 + i;
    EXPECT_EQ(page[1], test::trimmed(VocabText("V_VVOD", e().report.vocab.setD.c, 1, 26)));
    EXPECT_EQ(log_.page("V_AC0054", 1)[1],
              test::trimmed(VocabText("V_VVOD", e().report.vocab.setD.c, 1, 27)));
}

TEST_F(WrcReport, NothingStored) {
    EXPECT_EQ(run("DO "), 0);
    EXPECT_TRUE(log_.seq.empty());
    workedRecord();
    for (long i = wr::RowFirst(1); i < wr::PressStress1; ++i) w(i) = 0.f;
    store(2);
    EXPECT_EQ(run("DO "), 0) << "a record whose stress rows are all 0";
    EXPECT_TRUE(log_.seq.empty());
}

TEST_F(WrcReport, BreakBetweenPrintedNozzles) {
    workedRecord();
    store(2);
    store(5);
    EXPECT_EQ(run("DO "), 1);
    std::vector<std::string> expected = withBreaks(kCylinder);
    expected.emplace_back("C");
    for (const auto& s : withBreaks(kCylinder)) expected.push_back(s);
    EXPECT_EQ(log_.seq, expected);
}

TEST_F(WrcReport, SequencesOfTheShellKinds) {
    struct Case {
        float shell, attachment, c1, c2;
        std::vector<std::string> keys;
        const char* dim;
        const char* why;
    };
    const std::vector<Case> cases = {
        {1.f, 2.f, 0.f, 0.f, kCylinder, "OD", "round"},
        {1.f, 3.f, 2.f, 2.f, kCylinder, "C1", "square"},
        {1.f, 4.f, 2.f, 3.f, kRectangular, "C1", "rectangular: the betas page"},
        {2.f, 2.f, 0.f, 0.f, kSphere, "OD", "sphere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log_.clear();
        workedRecord();
        w(wr::ShellKind) = c.shell;
        w(wr::Attachment) = c.attachment;
        w(wr::HalfLength1) = c.c1;
        w(wr::HalfLength2) = c.c2;
        store(1);
        run("DO ");
        EXPECT_EQ(log_.keys(), c.keys);
        const auto input = log_.page(c.keys.front());
        ASSERT_EQ(input.size(), 18u);
        EXPECT_EQ(input[11], c.dim);
        EXPECT_NEAR(std::stof(input[12]), c.attachment >= 3.f ? c.c1 : 8.625f, 1e-3f);
        test::expectMarkersMatchFields(e(), log_);
    }
}

TEST_F(WrcReport, LabelsAndNotes) {
    workedRecord();
    const std::int64_t inside = wr::kInsideKey;
    std::memcpy(&w(wr::DiameterKey), &inside, sizeof inside);
    store(1);
    e().localLoads.extFlg[0] = 1;
    e().master.M(cells::nozzle::WrcFittedCurves) = 1.f;
    run("DO ");
    const auto input = log_.page("V_AC0052");
    EXPECT_EQ(input[1], textS(1, 96)) << "fitted curves";
    EXPECT_EQ(input[11], "ID");
    const auto parameters = log_.page("V_AC0053");
    ASSERT_EQ(parameters.size(), 22u);
    EXPECT_EQ(parameters[1], textS(2, 97));
    EXPECT_EQ(parameters[11], "0.875*ro/Rm");
    EXPECT_EQ(parameters[16], textS(1, 94)) << "factors beyond the curves";

    log_.clear();
    e().localLoads.extFlg[0] = 0;
    e().master.M(cells::nozzle::WrcFittedCurves) = 0.f;
    run("DO ");
    EXPECT_EQ(log_.page("V_AC0052")[1], textS(1, 95));
    EXPECT_EQ(log_.page("V_AC0053")[16], "");
}

TEST_F(WrcReport, PagingReplies) {
    struct Case {
        std::string replies;
        std::vector<std::string> keys;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"7", {"V_AC0052", "V_AC0056", "V_AC0052"}, "7 on position 1: the last page"},
        {"3", {"V_AC0052"}, "3 ends at once"},
        {"8878", {"V_AC0052", "V_AC0053", "V_AC0054", "V_AC0053", "V_AC0054", "V_AC0052"},
         "7 goes back one; another reply goes to the next nozzle"},
        {"8888888", {"V_AC0052", "V_AC0053", "V_AC0054", "V_AC0055", "V_AC0054", "V_AC0055",
                     "V_AC0056", "V_AC0052"}, "8 on the last page: the next nozzle"},
    };
    workedRecord();
    store(1);
    store(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log_.clear();
        log_.replies.assign(c.replies.begin(), c.replies.end());
        run("SN ");
        EXPECT_EQ(log_.keys(), c.keys);
        EXPECT_EQ(std::count(log_.seq.begin(), log_.seq.end(), "|"), 0) << "new pages only with DO";
    }
}

}  // namespace wrc_report_test
}  // namespace
}  // namespace kalvo
