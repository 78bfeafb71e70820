// The cone-to-cylinder junction pages in the RUVOZ form: the three pages in order on a new
// report page, the junction lines by the cone angle and the diameter basis, the paging
// replies of a code other than "D...", the values as the record holds them, and that every
// installed page has a place for each field.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/conejunc.h"
#include "core/slots.h"
#include "engine.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"
#include "component_report/page_log.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace junction_pages_test {

namespace w = conejunc::printed;
using test::caseTrace;
using test::show;

const std::string kOnDi = "Ecyl =    P*Di /(2*fm*zcyl-P) + CAI+CAO+Tol        =";
const std::string kOnDe1 = "Ecyl =    P*De1/(2*fm*zcyl+P) + CAI+CAO+Tol        =";
const std::string kC2 = "Ecyl = C2*P*De1/(2*fm+P) + CAI+CAO+Tol             =";
const std::vector<std::string> kThree = {"V_CO0027", "V_CO0028", "V_CO0029"};

// Field positions (from 0) on the first page: the two junction lines, then the length
// after them.
constexpr std::size_t kLine1 = 18, kLine2 = 21, kAfterLines = 24;

class JunctionPages : public test::PageWriterTest {
  protected:
    void SetUp() override {
        PageWriterTest::SetUp();
        for (long i = 1; i <= 100; ++i) e().store.in(i) = 0.f;
        e().master.M(12, slot::GeneralData) = 2.f;  // the RUVOZ rules, whose clauses print
        word(w::Pressure) = 150.f;
        word(w::Alpha) = 30.f;
        word(w::AlphaLimit) = 30.f;
        word(w::DiameterBasis) = 2.f;
        word(w::EcylC2) = 0.75f;
        word(w::EcylFm) = 0.625f;
        word(w::Length44) = 0.5f;
        word(w::Radiography) = 2.f;
        word(w::Area24) = 12.5f;
        word(w::Force28) = 9000.f;
    }
    float& word(long n) { return e().store.in(n); }
};

// The code "DO ": a page break, then the three pages once each, in order, numbered 1 to 3
// of 3; with Alpha = limit and basis 2.0 one junction line by Di and three blanks.
TEST_F(JunctionPages, ThreePagesOnANewReportPage) {
    RCONJN(e(), 183, "DO ", "CONE");
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "V_CO0027", "V_CO0028", "V_CO0029"}));
    const auto p1 = log_.page("V_CO0027"), p2 = log_.page("V_CO0028"), p3 = log_.page("V_CO0029");
    ASSERT_EQ(p1.size(), 28u);
    ASSERT_EQ(p2.size(), 28u);
    ASSERT_EQ(p3.size(), 9u);
    EXPECT_EQ(p1[0], "CONE");
    EXPECT_FLOAT_EQ(std::stof(p1[3]), 150.f);
    EXPECT_EQ(p1[5], "Spot") << "radiography code 2: entry 21";
    EXPECT_EQ(p1[kLine1], kOnDi);
    EXPECT_FLOAT_EQ(std::stof(p1[kLine1 + 1]), 0.625f) << "Ecyl of the fm formula (word 16)";
    EXPECT_EQ(p1[kLine1 + 2], "C2.1.4.2a");
    for (std::size_t i = kLine2; i < kLine2 + 3; ++i) EXPECT_EQ(p1[i], "") << "blank field " << i;
    EXPECT_FLOAT_EQ(std::stof(p1[kAfterLines]), 0.5f);
    EXPECT_EQ(p1[kAfterLines + 1], "-") << "no pressure makes the large end fail (word 49 = 0)";
    EXPECT_FLOAT_EQ(std::stof(p3[1]), 12.5f);
    EXPECT_FLOAT_EQ(std::stof(p3[5]), 9000.f);
    EXPECT_EQ(p3[6], "-") << "word 51 = 0";
    const std::vector<std::vector<std::string>> pages = {p1, p2, p3};
    for (std::size_t n = 0; n < 3; ++n) {
        const auto& p = pages[n];
        EXPECT_EQ(p[p.size() - 2], std::to_string(n + 1));
        EXPECT_EQ(p.back(), "3");
    }
    test::expectMarkersMatchFields(e(), log_);
}

// The junction lines: a cone steeper than the angle limit has the fm formula (word 16) and
// the C2 formula (word 15), both of clause C2.3.6.2a; otherwise one line, on Di for the
// basis 2.0 exactly, else on De1.
TEST_F(JunctionPages, JunctionLinesFollowTheAngleAndTheDiameterBasis) {
    struct Case {
        float alpha, basis;
        std::string first, clause1, second, clause2;
        float ecyl1, ecyl2;
        const char* why;
    };
    const Case cases[] = {
        {30.f, 2.f, kOnDi, "C2.1.4.2a", "", "", 0.625f, 0.f, "Alpha = limit, basis 2.0"},
        {30.f, 2.5f, kOnDe1, "C2.1.4.2c", "", "", 0.625f, 0.f, "basis 2.5: on De1"},
        {30.f, 0.f, kOnDe1, "C2.1.4.2c", "", "", 0.625f, 0.f, "record never written: basis 0"},
        {31.f, 2.f, kOnDe1, "C2.3.6.2a", kC2, "C2.3.6.2a", 0.625f, 0.75f, "Alpha above the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the junction-line rule", {show("Alpha", c.alpha), show("basis", c.basis)}));
        log_.clear();
        word(w::Alpha) = c.alpha;
        word(w::DiameterBasis) = c.basis;
        RCONJN(e(), 183, "DO ", "CONE");
        const auto p1 = log_.page("V_CO0027");
        ASSERT_EQ(p1.size(), 28u);
        EXPECT_EQ(p1[kLine1], c.first);
        EXPECT_FLOAT_EQ(std::stof(p1[kLine1 + 1]), c.ecyl1);
        EXPECT_EQ(p1[kLine1 + 2], c.clause1);
        EXPECT_EQ(p1[kLine2], c.second);
        if (!c.second.empty()) {
            EXPECT_FLOAT_EQ(std::stof(p1[kLine2 + 1]), c.ecyl2);
        }
        EXPECT_EQ(p1[kLine2 + 2], c.clause2);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The pressure each end carries with the walls as built: word 49 after the large end's
// cylinder wall, word 51 after the small end's forces.
TEST_F(JunctionPages, PressureCarriedByEachEnd) {
    word(w::LargeEndCarries) = 206.1f;
    word(w::SmallEndCarries) = 304.2f;
    RCONJN(e(), 183, "DO ", "CONE");
    const auto p1 = log_.page("V_CO0027"), p3 = log_.page("V_CO0029");
    ASSERT_EQ(p1.size(), 28u);
    ASSERT_EQ(p3.size(), 9u);
    EXPECT_EQ(p1[kAfterLines + 1], "206.1 psi");
    EXPECT_EQ(p3[6], "304.2 psi");
    test::expectMarkersMatchFields(e(), log_);
}

// Under another design code (ASME) the same check prints no RUVOZ clause: "-".
TEST_F(JunctionPages, ClauseOfAnotherCodeIsADash) {
    e().master.M(12, slot::GeneralData) = 1.f;
    word(w::Alpha) = 31.f;
    RCONJN(e(), 183, "DO ", "CONE");
    const auto p1 = log_.page("V_CO0027");
    ASSERT_EQ(p1.size(), 28u);
    EXPECT_EQ(p1[kLine1 + 2], "-");
    EXPECT_EQ(p1[kLine2 + 2], "-");
}

// A code other than "D...": no page break; "8" pages forward, "7" back (page 1 with "7"
// stops), "3" and any other reply stop; page 3 stops whatever the reply.
TEST_F(JunctionPages, OtherCodesPageByTheReplies) {
    struct Case {
        std::string code, replies;
        std::vector<std::string> seq;
        const char* why;
    };
    const Case cases[] = {
        {"PPU", "88", kThree, "forward twice"},
        {"PPU", "7", {"V_CO0027"}, "back on page 1: stop"},
        {"PPU", " ", {"V_CO0027"}, "a blank reply stops"},
        {"PPU", "83", {"V_CO0027", "V_CO0028"}, "end of the section on page 2"},
        {"PPU", "878 ", {"V_CO0027", "V_CO0028", "V_CO0027", "V_CO0028"}, "back and forward"},
        {"PPU", "8888888888", kThree, "forward on page 3: stop"},
        {"DO ", "7", {"|", "V_CO0027"}, "\"7\" stops on page 1 under \"DO \" too"},
        {"DX ", "  ", {"|", "V_CO0027", "V_CO0028", "V_CO0029"}, "any \"D\" code pages forward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the paging rules", {show("code", c.code), show("replies", c.replies)}));
        log_.clear();
        for (const char r : c.replies) log_.replies.push_back(r);
        RCONJN(e(), 185, c.code, "CONE");
        EXPECT_EQ(log_.seq, c.seq);
    }
}

// The radiography text: entry int(word 40 + 19) of the 24-character texts on both pages
// that print it; an entry outside the section's 50 texts prints blank.
TEST_F(JunctionPages, RadiographyTextOfTheJunctionRecord) {
    struct Case {
        float code;
        const char *text, *why;
    };
    const Case cases[] = {
        {1.f, "None", "code 1 (no radiography): entry 20"},
        {32.f, "", "entry 51: outside the section"},
        {-19.f, "", "entry 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the vocabulary's third section", {show("code", c.code)}));
        log_.clear();
        word(w::Radiography) = c.code;
        RCONJN(e(), 187, "DO ", "CONE");
        EXPECT_EQ(log_.page("V_CO0027").at(5), c.text);
        EXPECT_EQ(log_.page("V_CO0028").at(5), c.text);
    }
}

// A reader that pages forward and back for ever is stopped after a bounded number of pages.
TEST_F(JunctionPages, EndlessPagingIsCapped) {
    bool forward = true;
    log_.onPage = [&] {
        log_.replies.push_back(forward ? '8' : '7');
        forward = !forward;
    };
    RCONJN(e(), 185, "PPU", "CONE");
    EXPECT_EQ(static_cast<int>(log_.keys().size()), pageline::kMaxPagesPerCall);
}

}  // namespace junction_pages_test
}  // namespace
}  // namespace kalvo
