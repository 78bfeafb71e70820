// The support ring pages: the fields of each page as the ring analysis stored them, the
// formula and the pressure unit by the design code, the gusset coefficient text by the
// aspect ratio, the fills of a continuous bearing, the paging replies, and that every
// installed page has a place for each field of its value line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cells/design_code.h"
#include "core/records/support.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "supports/records.h"
#include "supports/ring.h"
#include "supports/rvsup.h"
#include "supports_report/page_log.h"

namespace kalvo {
namespace {
namespace ring_report_test {

namespace rw = suprec::ring;

using test::fields;

const std::string k1 = "V_DN0079", k2 = "V_DN0080", k3 = "V_DN0081", k4 = "V_DN0082",
                  k5 = "V_DN0083";

// An angle ring (type 4) on four supports: A = B = 4, t1 = t2 = g = 0.5, ng 4, shell OD 60,
// corroded ID 59, Q = W = 100000, S = 20000, E = 29e6, P = 100, F = 1 (the worked case of
// the ring design).
RingAnalysisArgs angleRing() {
    return {.type = 4.f,
            .Q = 100000.f,
            .S = 20000.f,
            .E = 29.0e6f,
            .T = 100.f,
            .P = 100.f,
            .F = 1.f,
            .A = 4.f,
            .B = 4.f,
            .b = 3.5f,
            .c = 3.5f,
            .t1 = 0.5f,
            .t2 = 0.5f,
            .g = 0.5f,
            .IDc = 59.f,
            .OD = 60.f,
            .Dload = 64.f,
            .m = 4.f,
            .ng = 4.f,
            .W = 100000.f,
            .distance = 12.f};
}

class RingReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
        e().platform.setPages(&pages_);
        e().supports.ring.assign("SA-516 70");
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    // Analyses the ring (which stores its record) and prints its pages.
    void print(const RingAnalysisArgs& a, const std::string& code = "DO ",
               const std::string& replies = "") {
        RingFlags flags{};
        RNGANA(e(), a, flags);
        e().store.in = {};
        pages_.clear(replies);
        RSPRNG(e(), code, 3);
    }
    std::vector<std::string> f(const std::string& key) { return fields(pages_.line(key)); }

    test::RunTree tree_;
    test::PageLog pages_;
};

// A solid bar 3 x 3 in on a continuous bearing (m = 0): QA = 565486.7, Mmax = 23873.2 (the
// worked case of the ring design).
RingAnalysisArgs barOnBearing() {
    return {.type = 1.f,
            .Q = 100000.f,
            .S = 20000.f,
            .E = 29.0e6f,
            .T = 100.f,
            .P = 100.f,
            .F = 1.f,
            .A = 3.f,
            .B = 3.f,
            .IDc = 59.f,
            .OD = 60.f,
            .Dload = 63.f,
            .W = 100000.f};
}

TEST_F(RingReport, AngleRingOnSupportsPrintsFivePagesInOrder) {
    print(angleRing());
    EXPECT_EQ(pages_.seq, (std::vector<std::string>{"|", k1, k2, "|", k3, k4, k5}))
        << "a new page before pages 1 and 3";
    const auto p1 = f(k1);
    ASSERT_EQ(p1.size(), 25u);
    EXPECT_EQ(p1[0], "No.4") << "the label of ring type 4";
    EXPECT_EQ(p1[1], "SA-516 70");
    EXPECT_EQ(p1[2], "3.75 in") << "w' = B - t2/2";
    EXPECT_EQ(p1[6], "100 psi") << "design pressure, ASME label";
    EXPECT_EQ(p1[7], "68.0 in") << "Dr = 60 + 2 x 4";
    EXPECT_EQ(p1[13], "1.0") << "F";
    EXPECT_EQ(p1[19], "0.5 in") << "shell wall (60 - 59)/2";
    EXPECT_EQ(p1[23], "4") << "supports";
    EXPECT_EQ(p1[24], "4") << "gussets";
    const auto p2 = f(k2);
    ASSERT_EQ(p2.size(), 13u);
    EXPECT_EQ(p2[1], "20000 psi") << "sigma_a = S/F first for the angle ring";
    EXPECT_EQ(p2[2], "fT * (1-p*h*d1/(2*AT*fT))");
    EXPECT_EQ(p2[3], "-");
    EXPECT_EQ(p2[4], "-");
    EXPECT_EQ(p2[9], "316406 lbf*in") << "MbA = 20000 x 15.8203125";
    EXPECT_EQ(p2[11], "2");
    EXPECT_EQ(p2[12], "5");
    const auto p3 = f(k3);
    ASSERT_EQ(p3.size(), 12u);
    EXPECT_EQ(p3[5], "2465 lbf") << "QA1";
    EXPECT_EQ(p3[6], "37500 lbf") << "QV = 2 VA";
    EXPECT_EQ(p3[7], "2.10");
    EXPECT_EQ(p3[9], "-");
    const auto p4 = f(k4);
    ASSERT_EQ(p4.size(), 10u);
    EXPECT_EQ(p4[0], "0.79") << "beta = pi/4";
    EXPECT_EQ(p4[1], "130639 lbf*in");
    EXPECT_EQ(p4[5], "12500 lbf");
    EXPECT_EQ(p4[6], "45.0") << "0.785398 rad x 180/pi";
    const auto p5 = f(k5);
    ASSERT_EQ(p5.size(), 16u);
    EXPECT_EQ(p5[2], "34981 lbf") << "gA = 34980.6";
    EXPECT_EQ(p5[6], "6*(0.56+(1/y)**2+0.13*y**2)") << "y = 1 <= 1.64";
    EXPECT_EQ(p5[7], "=");
    EXPECT_EQ(p5[8], "10.14");
    EXPECT_EQ(p5[9], "7.7") << "k0 of an open section";
    EXPECT_EQ(p5[10], "7.00");
    EXPECT_EQ(p5[12], "<=") << "7 <= 33.41";
    EXPECT_EQ(p5[13], "(18)");
    test::expectMarkersMatchFields(e(), pages_.seq, pages_.lines);
}

TEST_F(RingReport, BucklingCoefficientTextByTypeAndAspectRatio) {
    // k of the box (type 2): 6 (y + 1/y)^2 for y <= 1, else 24; of the channel and the angle
    // (types 3, 4): 6 (1/y^2 + 0.56 + 0.13 y^2) for y <= 1.64, else 7.7. y = c/b.
    struct Case {
        float type, b, c;
        std::vector<std::string> fields;  // page 5 fields 7 to 9
        const char* why;
    };
    const Case cases[] = {
        {2.f, 4.f, 2.f, {"6*(y+1/y)**2", "=", "37.50"}, "y = 0.5: 6 x 2.5^2"},
        {2.f, 2.f, 4.f, {"24.00", "", ""}, "y = 2: 24 alone"},
        {3.f, 2.f, 4.f, {"7.70", "", ""}, "y = 2: 7.7 alone"},
        {3.f,
         4.f,
         4.f,
         {"6*(0.56+(1/y)**2+0.13*y**2)", "=", "10.14"},
         "y = 1: 6 (1 + 0.56 + 0.13)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RingAnalysisArgs a = angleRing();
        a.type = c.type;
        a.t3 = 0.5f;
        a.b = c.b;
        a.c = c.c;
        print(a);
        const auto p5 = f(k5);
        ASSERT_EQ(p5.size(), 16u);
        EXPECT_EQ(std::vector<std::string>(p5.begin() + 6, p5.begin() + 9), c.fields);
        // Box and channel: the pressure form of the allowable stress, with the area.
        const auto p2 = f(k2);
        EXPECT_EQ(p2[1], "-");
        EXPECT_EQ(p2[2], "fT * (1-p*h*d1/(2*AT*fT))");
        EXPECT_NE(p2[4].find(" in2"), std::string::npos) << p2[4];
        test::expectMarkersMatchFields(e(), pages_.seq, pages_.lines);
    }
}

TEST_F(RingReport, SlenderPlateIsMarkedOverItsLimit) {
    // t1 = 0.05: b/t1 = 3.5/0.05 = 70 > 10 sqrt(7.7/0.6896552) = 33.41.
    RingAnalysisArgs a = angleRing();
    a.t1 = 0.05f;
    print(a);
    const auto p5 = f(k5);
    ASSERT_EQ(p5.size(), 16u);
    EXPECT_EQ(p5[10], "70.00");
    EXPECT_EQ(p5[12], ">");
    EXPECT_EQ(p5[13], "");
}

TEST_F(RingReport, PressureLabelAndFormulaFollowTheDesignCode) {
    // An SI report: the pressure label of code 48 is N/mm2, of code 43 bar.
    e().report.tokens.unitSystem = 2;
    struct Case {
        float designCode;
        std::string unit, formula;
    };
    const Case cases[] = {
        {1.f, "N/mm2", "fT * (1-p*h*d1/(2*AT*fT))"},
        {4.f, "bar", "fT * (1-p*h*d1/(20*AT*fT))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        e().master.M(cells::general::DesignCodeSpec) = c.designCode;
        print(angleRing());
        const std::string pressure = f(k1).at(6);
        EXPECT_EQ(pressure.substr(pressure.rfind(' ') + 1), c.unit);
        EXPECT_EQ(f(k2).at(2), c.formula);
    }
}

TEST_F(RingReport, SolidBarOnABearingHasFourPagesWithFills) {
    print(barOnBearing());
    EXPECT_EQ(pages_.seq, (std::vector<std::string>{"|", k1, k2, "|", k3, k4}))
        << "no gusset page for the solid bar";
    const auto p1 = f(k1);
    EXPECT_EQ(p1[0], "No.1");
    EXPECT_EQ(p1[23], "-") << "no supports: a continuous bearing";
    EXPECT_EQ(p1[24], "-") << "no gussets";
    const auto p3 = f(k3);
    ASSERT_EQ(p3.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(p3.begin() + 5, p3.begin() + 9),
              std::vector<std::string>(4, "-"));
    EXPECT_EQ(p3[9], "565487 lbf") << "QA = 4 pi 135000 / 3";
    EXPECT_EQ(p3[11], "4") << "page count";
    const auto p4 = f(k4);
    ASSERT_EQ(p4.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(p4.begin(), p4.begin() + 7),
              std::vector<std::string>(7, "-"));
    EXPECT_EQ(p4[7], "23873 lbf*in") << "Mmax = (3/66) x 100000 x 66 / (4 pi)";
    test::expectMarkersMatchFields(e(), pages_.seq, pages_.lines);
}

TEST_F(RingReport, PagingReplies) {
    struct Case {
        std::string code, replies;
        std::vector<std::string> seq;
        const char* why;
    };
    const Case cases[] = {
        {"SN ", "7", {k1, k4}, "7 on page 1 goes to the last page"},
        {"SN ", "8888", {k1, k2, k3, k4, k1}, "8 on the last page goes to page 1"},
        {"SN ", "87 8", {k1, k2, k1}, "back and forth; a blank reply ends"},
        {"SN ", "83", {k1, k2}, "3 ends"},
        {"D  ", "8", {"|", k1, k2}, "a D code: a new page first, then the replies rule"},
        {"DO ", "3333", {"|", k1, k2, "|", k3, k4}, "DO reads no reply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        print(barOnBearing(), c.code, c.replies);
        EXPECT_EQ(pages_.seq, c.seq);
    }
}

TEST_F(RingReport, EndlessPagingStopsAtTheCap) {
    print(barOnBearing(), "SN ", std::string(500, '8'));
    EXPECT_EQ(pages_.seq.size(), 100u);
    long lines = 0;
    for (const std::string& l : tree_.host.logs)
        lines += l.find("RSPRNG - page limit reached") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(RingReport, NothingWithoutARingRecord) {
    RSPRNG(e(), "DO ", 3);
    EXPECT_TRUE(pages_.seq.empty()) << "no record stored";
    // A support record of another kind (its first word is no ring type).
    for (long n = 1; n <= suprec::RecordSize; ++n) e().store.out(n) = 0.f;
    storeSupportRecord(e(), compstore::FromOut, suprec::RingRecords);
    RSPRNG(e(), "DO ", 3);
    EXPECT_TRUE(pages_.seq.empty()) << "type 0";
    long lines = 0;
    for (const std::string& l : tree_.host.logs) lines += l.find("RSPRNG - ") != std::string::npos;
    EXPECT_EQ(lines, 2);
}

}  // namespace ring_report_test
}  // namespace
}  // namespace kalvo
