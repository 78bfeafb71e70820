// The U-tube tubesheet report in the Division 2 form: the order and paging of its step
// pages by configuration, the equation numbers and texts the pages choose, the governing
// case they print (also when the calculation found none), the thickness and bending checks,
// the junction-stress summary and the loading-case tables with their dashes, and that every
// page carries as many fields as its page text has markers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets_uhx_report/utube_pages.h"

namespace kalvo {
namespace {
namespace utube_div2_pages_test {

using test::fields;
using Seq = std::vector<std::string>;

float number(const std::string& field) { return std::stof(field); }

class UtubeDiv2 : public test::UtubeReportTest {
  protected:
    void SetUp() override {
        UtubeReportTest::SetUp();
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
        w(utube::GovLCase) = 1.f;
    }
    float& at(long first, long k, long c = 1, long j = 1) {
        return w(utube::caseWord(first, c, j, k));
    }
    float& pair(long first, long c) { return w(utube::pairWord(first, c)); }
    void print() {
        log_ = {};
        e().platform.setPages(&log_);
        RTSUT2(e(), "DO ", 11);
        e().platform.setPages(nullptr);
    }
    // The page sequence from the first page of this group to the last table page.
    Seq steps() const {
        Seq out;
        bool in = false;
        for (const auto& s : log_.seq) {
            if (s == "V_RL0099") in = true;
            if (!in) continue;
            out.push_back(s);
            if (s == "V_RL0127" || s == "V_RL0133" || s == "V_RL0132") break;
        }
        return out;
    }
    int uhxLogLines() const {
        int n = 0;
        for (const auto& l : tree_.host.logs) n += l.find("UHX report -") != std::string::npos;
        return n;
    }
};

// Configuration d (code 0), first call of the run: a break after the set-up, then one after
// every second counted page: 0099 0100 | 0102 0103 | 0104 0105 | 0106 0111 | 0115 0118 |
// 0119 0120 |, the table 0127 uncounted; the closing entry step then leaves the count at 1.
// Configuration b (code 1): slots 8, 9, 15 and 16 count; slot 16 sends no page, so the
// break after 0121 stands alone.
TEST_F(UtubeDiv2, PageOrderAndBreaksByConfiguration) {
    struct Case { float config; Seq seq; const char* why; };
    const Case kCases[] = {
        {0.f,
         {"V_RL0099", "V_RL0100", "|", "V_RL0102", "V_RL0103", "|", "V_RL0104", "V_RL0105",
          "|", "V_RL0106", "V_RL0111", "|", "V_RL0115", "V_RL0118", "|", "V_RL0119",
          "V_RL0120", "|", "V_RL0127"},
         "d"},
        {1.f,
         {"V_RL0099", "V_RL0101", "|", "V_RL0102", "V_RL0103", "|", "V_RL0104", "V_RL0105",
          "|", "V_RL0106", "V_RL0107", "|", "V_RL0110", "V_RL0111", "|", "V_RL0113",
          "V_RL0118", "|", "V_RL0119", "V_RL0120", "|", "V_RL0121", "|", "V_RL0125",
          "V_RL0128", "V_RL0129", "V_RL0131", "V_RL0132"},
         "b"},
        {2.f,
         {"V_RL0099", "V_RL0101", "|", "V_RL0102", "V_RL0103", "|", "V_RL0104", "V_RL0105",
          "|", "V_RL0106", "V_RL0108", "|", "V_RL0109", "V_RL0111", "|", "V_RL0116",
          "V_RL0118", "|", "V_RL0119", "V_RL0120", "|", "V_RL0123", "V_RL0126", "|",
          "V_RL0128", "V_RL0130", "V_RL0131", "V_RL0133"},
         "e"},
        {3.f,
         {"V_RL0099", "V_RL0101", "|", "V_RL0102", "V_RL0103", "|", "V_RL0104", "V_RL0105",
          "|", "V_RL0106", "V_RL0107", "|", "V_RL0109", "V_RL0111", "|", "V_RL0112",
          "V_RL0118", "|", "V_RL0119", "V_RL0120", "|", "V_RL0121", "V_RL0122", "|",
          "V_RL0124", "V_RL0128", "V_RL0129", "V_RL0130", "V_RL0131", "V_RL0132",
          "V_RL0133"},
         "a"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        tree_.e->uhxReport = {};
        w(utube::ConfigCode) = c.config;
        print();
        ASSERT_GE(log_.seq.size(), 2u);
        EXPECT_EQ(log_.seq[0], "|") << "the break after the set-up";
        EXPECT_EQ(log_.seq[1], "V_RL0099");
        Seq got;
        for (std::size_t i = 1; i < log_.seq.size() && got.size() < c.seq.size(); ++i)
            got.push_back(log_.seq[i]);
        EXPECT_EQ(got, c.seq);
        if (c.config == 0.f) {
            EXPECT_EQ(e().uhxReport.utube.pages.count, 1);
        }
        // Every page sent carries as many fields as its page text has markers.
        for (const auto& key : log_.seq) {
            if (key.rfind("V_RL", 0) != 0) continue;
            EXPECT_EQ(test::utubeMarkerCount(e(), key),
                      static_cast<int>(fields(log_.line(key)).size()))
                << key;
        }
    }
}

// The equation numbers: rho_s by Eq. 4 (Ds) for a and b, 5 (Gs) for d and e; rho_c by 6 (Dc)
// for a and e, 7 (Gc) for b and d; F by 31 to 34 for a, b, d, e. The ratio pages print the
// diameters of the condition reported, 2 here (Ds 39, Dc 40.5), which its ratios came from.
TEST_F(UtubeDiv2, EquationNumbersAndDiametersOfTheRatios) {
    struct Case { float config; const char *s, *c, *f; float sDia, cDia; };
    const Case kCases[] = {{0.f, "5", "7", "33", 42.f, 43.f}, {1.f, "4", "7", "32", 39.f, 43.f},
                           {2.f, "5", "6", "34", 42.f, 40.5f}, {3.f, "4", "6", "31", 39.f, 40.5f}};
    pair(utube::ShellDs, 1) = 40.f, pair(utube::ChanDc, 1) = 41.f;
    pair(utube::ShellDs, 2) = 39.f, pair(utube::ChanDc, 2) = 40.5f;
    w(utube::GasketGs) = 42.f, w(utube::GasketGc) = 43.f;
    in(in::LoadSetOption) = 2.f;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.f);
        w(utube::ConfigCode) = c.config;
        log_ = {};
        e().platform.setPages(&log_);
        RTSUT2(e(), "DO ", 2);
        e().platform.setPages(nullptr);
        EXPECT_EQ(field("V_RL0105", 2), c.s);
        EXPECT_FLOAT_EQ(number(field("V_RL0105", 3)), c.sDia);
        EXPECT_EQ(field("V_RL0105", 7), c.c);
        EXPECT_FLOAT_EQ(number(field("V_RL0105", 8)), c.cDia);
        EXPECT_EQ(field("V_RL0111", 4), c.f);
    }
    EXPECT_EQ(field("V_RL0101", 1), "New condition") << "condition 2 reported";
}

// A condition whose thickness used is 0 (a calculation that ended before its final step)
// prints a dash (fields 14 and 15 of the dimension page, 1-based).
TEST_F(UtubeDiv2, ThicknessUsedOfTheConditionThatDoesNotGovernIsADash) {
    w(utube::ConfigCode) = 3.f;
    w(utube::pairWord(utube::TsThk, 1)) = 0.f;
    w(utube::pairWord(utube::TsThk, 2)) = 1.5625f;
    log_ = {};
    e().platform.setPages(&log_);
    RTSUT2(e(), "DO ", 2);
    e().platform.setPages(nullptr);
    EXPECT_EQ(field("V_RL0101", 14), "-");
    EXPECT_EQ(field("V_RL0101", 15), "1.5625 in");
}

// The layout text and its equation number: triangular (27) prints V_VVOD 682 and "1"; a
// language whose text begins "Dre" still "1"; square (28) "2". E* = 28.3e6 x 0.468067 =
// 13 246 296.1.
TEST_F(UtubeDiv2, ElasticConstantsPage) {
    w(utube::TsE) = 28.3e6f, pair(utube::EStarRatioState, 1) = 0.468067f;
    w(utube::LayoutCode) = 1.f;
    print();
    EXPECT_EQ(field("V_RL0106", 1), "Triangular pitch");
    EXPECT_EQ(field("V_RL0106", 6), "1");
    EXPECT_NEAR(number(field("V_RL0106", 9)), 13246296.f, 2.f);
    // Another language's name of the triangular layout.
    const auto text = VocabLine("V_VVOD", std::span<const char>(e().report.vocab.setD.c), 682);
    const std::string german = "Dreieckteilung          ";
    std::copy(german.begin(), german.end(),
              e().report.vocab.setD.c.begin() + (text.data() - e().report.vocab.setD.c.data()));
    print();
    EXPECT_EQ(field("V_RL0106", 1), "Dreieckteilung");
    EXPECT_EQ(field("V_RL0106", 6), "1");
    w(utube::LayoutCode) = 3.f;
    print();
    EXPECT_EQ(field("V_RL0106", 1), "Square pitch");
    EXPECT_EQ(field("V_RL0106", 6), "2");
}

// The channel deflection of configuration a: a hemispherical front head (33) divides by 2
// with Eq. 28), any other by 1 with Eq. 27) (V_RL0109 fields 19 and 20, and 24).
TEST_F(UtubeDiv2, ChannelDeflectionDivisor) {
    w(utube::ConfigCode) = 3.f;
    for (const float head : {33.f, 1.f}) {
        e().master.M(cells::cylinder::FrontHeadType) = head;
        print();
        const float divisor = head == 33.f ? 2.f : 1.f;
        EXPECT_FLOAT_EQ(number(field("V_RL0109", 19)), divisor);
        EXPECT_EQ(field("V_RL0109", 20), head == 33.f ? "28)" : "27)");
        EXPECT_FLOAT_EQ(number(field("V_RL0109", 24)), divisor);
    }
}

// The data page: the division title (input 1998: 3 is V_VVOS 123, 7 none), the letter, the
// marks of pressure set 4 beside both vacuums, and "-" for a vacuum not given.
TEST_F(UtubeDiv2, DesignDataPage) {
    w(uhxreport::ut::GovPCaseCalc) = 4.f;
    w(utube::PsVac) = -15.f;
    w(utube::ConfigCode) = 3.f;
    w(utube::GovLCase) = 3.f;
    in(in::AsmeDivClass) = 3.f;
    print();
    EXPECT_EQ(field("V_RL0099", 2), "ASME VIII Division 2, Class 1");
    EXPECT_EQ(field("V_RL0099", 3), "a");
    EXPECT_FLOAT_EQ(number(field("V_RL0099", 4)), 3.f);
    EXPECT_EQ(field("V_RL0099", 17), "*");
    EXPECT_FLOAT_EQ(number(field("V_RL0099", 18)), -15.f);
    EXPECT_EQ(field("V_RL0099", 19), "") << "no tube-side vacuum: a blank, not the mark";
    EXPECT_EQ(field("V_RL0099", 20), "-");
    in(in::AsmeDivClass) = 7.f;
    print();
    EXPECT_EQ(field("V_RL0099", 2), "") << "no title of another report";
}

// Thickness checks, each condition's h (StateH 2.0 in both) against its own requirement; the
// plate as built (cell 611, 2.5) does not hide a thin condition. V_RL0102 takes the largest
// HReqBend of the pressure set in either condition, or in differential-pressure design that
// of case 3, condition 2; V_RL0119 takes the printed condition only, or case 3 alone.
// HReqBend (c 1): 1.9, 2.1, 1.8, 1.7; (c 2): 1.95, 1.5, 2.0, 1.6.
TEST_F(UtubeDiv2, ThicknessChecks) {
    const std::string thin = "Tubesheet thickness is less than the required thickness";
    e().master.M(cells::tubesheet::FrontTshThickness) = 2.5f;
    pair(utube::StateH, 1) = pair(utube::StateH, 2) = 2.f;
    const float req[2][4] = {{1.9f, 2.1f, 1.8f, 1.7f}, {1.95f, 1.5f, 2.0f, 1.6f}};
    for (long c = 1; c <= 2; ++c)
        for (long k = 1; k <= 4; ++k) at(utube::HReqBend, k, c) = req[c - 1][k - 1];
    print();
    EXPECT_EQ(field("V_RL0102", 30), thin) << "2.1 of condition 1 above 2.0";
    EXPECT_EQ(field("V_RL0119", 9), thin) << "condition 1 printed: 2.1";
    EXPECT_EQ(field("V_RL0119", 10), "");
    in(in::GeneralValue101) = 2.f;
    print();
    EXPECT_EQ(field("V_RL0102", 30), "") << "case 3 of condition 2: 2.0, equal";
    EXPECT_EQ(field("V_RL0119", 9), "") << "case 3 of condition 1: 1.8";
    EXPECT_EQ(field("V_RL0119", 10), "Differential pressure design");
}

// The bending check: |sigma| against 2S, equal passes, a negative stress by its size.
TEST_F(UtubeDiv2, BendingCheck) {
    const std::string over = "Tubesheet bending stress exceeds the allowable stress";
    w(utube::TsBendAllow) = 40000.f;  // the set-up writes 2S over it
    struct Case { float sigma; bool flagged; };
    for (const Case c : {Case{40000.f, false}, Case{-40001.f, true}, Case{-39000.f, false}}) {
        at(utube::SigmaTs, 1) = c.sigma;
        print();
        EXPECT_FLOAT_EQ(number(field("V_RL0119", 5)), c.sigma);
        EXPECT_EQ(field("V_RL0119", 6), c.flagged ? over : "") << c.sigma;
        EXPECT_FLOAT_EQ(number(field("V_RL0119", 7)), std::fabs(c.sigma));
        EXPECT_FLOAT_EQ(number(field("V_RL0119", 8)), 40000.f);
    }
}

// Configuration a, SimplySuppOpt 1, Es 28.3e6 with Es*(case 3) = 25e6 (the others equal),
// sigma_s 0, 0, 50000, 0; 1.5 Ss 30000, SPS,s 60000. The check compares case 3 with SPS:
// 50000 <= 60000, no flag; the summary prints a blank and, for governing case 3, 1.5 Ss =
// 30000 beside 50000; governing case 2: SPS,s = 60000. The channel allowable of case 2 is
// SPS,c without its unit, of case 3 1.5 Sc with it.
TEST_F(UtubeDiv2, SummaryOfTheJunctionStresses) {
    w(utube::ConfigCode) = 3.f;
    in(in::UhxCaseControl) = 1.f;
    w(utube::Es) = 28.3e6f;
    const float sigma[4] = {0.f, 0.f, 50000.f, 0.f};
    for (long k = 1; k <= 4; ++k) {
        at(utube::EsStar, k) = k == 3 ? 25e6f : 28.3e6f;
        at(utube::SigmaS, k) = sigma[k - 1];
    }
    w(utube::ShellAllow15) = 30000.f, w(utube::ShellSps) = 60000.f;
    w(utube::ChanAllow15) = 25000.f, w(utube::ChanSps) = 55000.f;
    w(utube::GovLCase) = 3.f;
    print();
    EXPECT_EQ(field("V_RL0124", 1), "");
    EXPECT_FLOAT_EQ(number(field("V_RL0124", 2)), 50000.f);
    EXPECT_FLOAT_EQ(number(field("V_RL0124", 3)), 30000.f);
    EXPECT_FLOAT_EQ(number(field("V_RL0124", 6)), 25000.f);
    w(utube::GovLCase) = 2.f;
    print();
    EXPECT_FLOAT_EQ(number(field("V_RL0124", 3)), 60000.f);
    EXPECT_EQ(field("V_RL0124", 6), "55000") << "SPS,c without a unit";
    // A shell stress over its row's allowable sets the flag: case 1 at 31000 > 30000.
    at(utube::SigmaS, 1) = 31000.f;
    print();
    EXPECT_EQ(field("V_RL0124", 1), "Shell stress exceeds the allowable stress");
    EXPECT_EQ(field("V_RL0124", 4), "");
}

// No governing case found (GovLCase, GovCondLc, GovPCaseLc 0): every array is read at case 1
// (M* of case k = 100 k, F of (1, 1, 1) 0.25, of (2, 1, 1) 0.75), with no out-of-range read.
TEST_F(UtubeDiv2, NoGoverningCaseReadsCaseOne) {
    w(utube::GovLCase) = 0.f, w(utube::GovCondLc) = 0.f, w(utube::GovPCaseLc) = 0.f;
    for (long k = 1; k <= 7; ++k) at(utube::MStar, k) = 100.f * static_cast<float>(k);
    at(utube::FCoef, 1, 1) = 0.25f, at(utube::FCoef, 1, 2) = 0.75f;
    at(utube::PsCase, 1) = 150.f;
    print();
    EXPECT_FLOAT_EQ(number(field("V_RL0118", 1)), 100.f);
    EXPECT_FLOAT_EQ(number(field("V_RL0118", 3)), 0.25f);
    EXPECT_FLOAT_EQ(number(field("V_RL0111", 11)), 0.25f);
    EXPECT_FLOAT_EQ(number(field("V_RL0102", 31)), 150.f);
    EXPECT_EQ(uhxLogLines(), 0);
    // The stored governing case of condition 2 while condition 1 is printed: F is the
    // printed condition's, as the M* and moments beside it are.
    w(utube::GovLCase) = 1.f, w(utube::GovCondLc) = 2.f, w(utube::GovPCaseLc) = 1.f;
    print();
    EXPECT_FLOAT_EQ(number(field("V_RL0111", 11)), 0.25f);
}

// The tables. Differential-pressure design: rows under rule D print case 3 alone (V_RL0131
// W* fields 2-5, sigma 31-34); the shell rows S1-S6 and beta_c (V_RL0130 fields 6-9) print
// all four, and of T4 and T5 only the 1.5 Ss of case 3 (it kept Es). Shell modulus reduced
// in cases 1 and 2: T4 (V_RL0132 fields 17-20) "-", "-",
// 30000, 30000; T5 (21-24) 60000, 60000, "-", "-". SimplySuppOpt 2: T4 all "-", T5 all SPS.
TEST_F(UtubeDiv2, LoadingCaseTables) {
    w(utube::ConfigCode) = 3.f;
    w(utube::Es) = 28.3e6f;
    for (long k = 1; k <= 4; ++k) {
        at(utube::EsStar, k) = k <= 2 ? 25e6f : 28.3e6f;
        at(utube::SigmaTs, k) = 1000.f * static_cast<float>(k);
        e().uhx.caseArrays(uhxcase::flangeLoadWord(k, 1)) = 10.f * static_cast<float>(k);
    }
    pair(utube::BetaC, 1) = 0.5f;
    pair(utube::BetaS, 1) = 0.1234f;  // 1/in: printed with its decimals, not as 0
    w(utube::ShellAllow15) = 30000.f, w(utube::ShellSps) = 60000.f;
    print();
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(number(field("V_RL0129", 6 + k)), 0.1234f) << "beta_s, case " << k + 1;
    const char* const t4[4] = {"-", "-", "30000", "30000"};
    const char* const t5[4] = {"60000", "60000", "-", "-"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(field("V_RL0132", 17 + k), t4[k]) << "1.5 Ss, case " << k + 1;
        EXPECT_EQ(field("V_RL0132", 21 + k), t5[k]) << "SPS,s, case " << k + 1;
        EXPECT_FLOAT_EQ(number(field("V_RL0131", 2 + k)), 10.f * (k + 1.f)) << "W*";
    }
    in(in::GeneralValue101) = 2.f;
    print();
    const char* const ruleD[4] = {"-", "-", "30", "-"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(field("V_RL0131", 2 + k), ruleD[k]) << "W*, case " << k + 1;
        EXPECT_EQ(field("V_RL0131", 31 + k), k == 2 ? "3000" : "-") << "sigma";
        EXPECT_NE(field("V_RL0129", 2 + k), "-") << "Es*, case " << k + 1;
        EXPECT_FLOAT_EQ(number(field("V_RL0130", 6 + k)), 0.5f) << "beta_c";
        // Case 3 kept Es: its 1.5 Ss cell alone is written, and no SPS,s cell.
        EXPECT_EQ(field("V_RL0132", 17 + k), k == 2 ? "30000" : "-") << "1.5 Ss, case " << k + 1;
        EXPECT_EQ(field("V_RL0132", 21 + k), "-") << "SPS,s, case " << k + 1;
    }
    in(in::GeneralValue101) = 0.f;
    in(in::UhxCaseControl) = 2.f;
    for (long k = 1; k <= 4; ++k) at(utube::EsStar, k) = 28.3e6f;
    print();
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(field("V_RL0132", 17 + k), "-");
        EXPECT_EQ(field("V_RL0132", 21 + k), "60000");
    }
}

}  // namespace utube_div2_pages_test
}  // namespace
}  // namespace kalvo
