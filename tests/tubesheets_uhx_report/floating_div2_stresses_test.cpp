// The floating tubesheet report in the Division 2 wording, its steps after Pe: the pages and
// page breaks by configuration letter and radial-expansion option, the equation numbers and
// temperatures of the expansion pages, the bending, tube and buckling marks, the shear page
// by the threshold, the joint loads of the joint type and the governing case, the buckling
// factor and the allowable buckling stress by the column constant.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "core/words.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/floating_report_fixture.h"
#include "support/page_markers.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace floating_div2_stresses_test {

namespace rec = uhxflt::rec;
using test::fields;
using Fields = std::vector<std::string>;
using Order = std::vector<std::pair<std::string, int>>;  // page key, breaks before it

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string trimmed(std::string_view s) {
    const auto end = s.find_last_not_of(' ');
    return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

class FloatingDiv2Stresses : public test::FloatingReportRun {
  protected:
    void SetUp() override {
        FloatingReportRun::SetUp();
        in(rec::Pe) = 120.f;
        in(rec::GoverningCase) = 2.f;
        in(rec::TubeStress1) = -3000.f;
        in(rec::TubeStress2) = 2000.f;
        in(rec::ShearLimitPressure) = 500.f;
    }
    float& in(long n) { return e().store.in(n); }
    // The steps for `letter` with the radial-expansion option `opt1610`; the pages written.
    Order run(char letter, long opt1610 = 2) {
        pages_.pages.clear();
        pages_.breaks = 0;
        st_ = FloatRptState{};
        st_.side = 1;
        st_.configLetter = letter;
        st_.opt1610 = opt1610;
        st_.limitText = "1.5*S";
        st_.tempText = "(T'+T's+T'c)/3";
        st_.govCase = toInt(in(rec::GoverningCase));
        st_.tubeVal29 = 410.5f;
        st_.tubeVal30 = 75.25f;
        st_.govPs = 150.f;
        st_.govPt = 300.f;
        uhxreport::floatDiv2Stresses(e(), st_, {uhxreport::FloatForm::Div2, "DO ", 11, 1});
        Order out;
        std::vector<std::string> keys, lines;
        int before = 0;  // the recorder counts the breaks from the start
        for (const auto& p : pages_.pages) {
            out.emplace_back(p.key.substr(0, 8), p.breaksBefore - before);
            before = p.breaksBefore;
            keys.push_back(p.key.substr(0, 8));
            lines.push_back(p.valueLine);
        }
        test::expectMarkersMatchFields(e(), keys, lines);
        trailingBreaks_ = pages_.breaks - before;
        return out;
    }
    std::string vocab(int n) { return trimmed(VocabLine("V_VVOS", e().report.vocab.setS.c, n)); }
    // The leading number of a field that carries its unit.
    static std::string number(const std::string& field) { return field.substr(0, field.find(' ')); }

    FloatRptState st_;
    int trailingBreaks_ = 0;  // breaks after the last page
};

// The pages and breaks by letter. With option 2, a: all three expansion pages, the bending
// pages through Fm (Pe = 120), shear within the threshold (|120| <= 500), the tube, joint and
// (sigma t,1 < 0) buckling pages, shell and channel. A: no shear, tube, joint or buckling page,
// the channel page alone after a break. C: the section ends after the bending pages. b with
// option 1: no expansion page. d: neither shell nor channel page (the break stays).
TEST_F(FloatingDiv2Stresses, PagesByLetter) {
    const Order bending{{"V_RL0080", 1}, {"V_RL0082", 0}, {"V_RL0083", 0}};
    Order a{{"V_RL0074", 1}, {"V_RL0076", 0}, {"V_RL0078", 0}};
    a.insert(a.end(), bending.begin(), bending.end());
    const Order tubes{{"V_RL0084", 1}, {"V_RL0086", 1}, {"V_RL0087", 0}, {"V_RL0089", 0},
                      {"V_RL0090", 0}, {"V_RL0091", 0}, {"V_RL0092", 0}, {"V_RL0094", 0},
                      {"V_RL0096", 0}};
    a.insert(a.end(), tubes.begin(), tubes.end());
    a.insert(a.end(), {{"V_RL0097", 1}, {"V_RL0098", 0}});
    EXPECT_EQ(run('a'), a);

    Order capitalA{{"V_RL0075", 1}, {"V_RL0077", 0}, {"V_RL0078", 0}};
    capitalA.insert(capitalA.end(), bending.begin(), bending.end());
    capitalA.push_back({"V_RL0098", 1});
    EXPECT_EQ(run('A'), capitalA);

    EXPECT_EQ(run('C'), bending) << "the closing pages follow";

    Order b = bending;
    b.insert(b.end(), tubes.begin(), tubes.end());
    b.push_back({"V_RL0097", 1});
    EXPECT_EQ(run('b', 1), b);

    Order d = bending;
    d.insert(d.end(), tubes.begin(), tubes.end());
    EXPECT_EQ(run('d'), d);
    EXPECT_EQ(trailingBreaks_, 1) << "the break before the shell and channel pages";
}

// The expansion pages: a prints T', T's and T'c under Eq. 220; b Eq. 221 with T's alone; e
// Eq. 222 with T'c alone. The coefficients per million degrees: 6.5e-6 x 1e6 = 6.5 (shell),
// 5.75e-6 x 1e6 = 5.75 (tubesheet). Field 2 of the shell page is the shell-side design
// temperature, 450.
TEST_F(FloatingDiv2Stresses, ExpansionPages) {
    in(rec::TshMetalTemp) = 400.f;
    in(rec::ShellTempAtTsh) = 300.f;
    in(rec::ChannelTempAtTsh) = 200.f;
    in(rec::ShellSideDesignTemp) = 450.f;
    in(rec::ShellExpansion) = 6.5e-6f;
    in(rec::TshExpansion) = 5.75e-6f;
    struct Case { char letter; const char* key; Fields head; };
    const Case kCases[] = {
        {'a', "V_RL0074", {"a", "(T'+T's+T'c)/3", "220", "400", "300", "200"}},
        {'b', "V_RL0075", {"b", "(T'+T's+T'c)/3", "221", "400", "300"}},
        {'e', "V_RL0075", {"e", "(T'+T's+T'c)/3", "222", "400", "200"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.letter);
        run(c.letter);
        const Fields f = page(c.key);
        ASSERT_GE(f.size(), c.head.size());
        EXPECT_EQ(Fields(f.begin(), f.begin() + static_cast<long>(c.head.size())), c.head);
        EXPECT_EQ(st_.eqNumText, c.head[2]);
    }
    run('a');
    const Fields shell = page("V_RL0076");
    ASSERT_EQ(shell.size(), 10u);
    EXPECT_EQ(shell[1], "450");
    EXPECT_EQ(shell[3], "6.5");
    EXPECT_EQ(shell[6], "5.75");
}

// The bending mark: |sigma| equal to its allowable 25000 prints the blank, 25000.5 the
// overstress text; Pe = -0.0 takes the page of Q2 alone (and V_RL0088, V_RL0093).
TEST_F(FloatingDiv2Stresses, BendingMarkAndZeroPe) {
    in(rec::BendingAllowable) = 25000.f;
    struct Case { float sigma; bool over; };
    for (const Case c : {Case{-25000.f, false}, Case{25000.5f, true}}) {
        SCOPED_TRACE(c.sigma);
        in(rec::BendingStress) = c.sigma;
        run('a');
        const Fields f = page("V_RL0083");
        ASSERT_EQ(f.size(), 11u);
        EXPECT_EQ(f[10], c.over ? vocab(51) : "");
    }
    in(rec::Pe) = -0.f;
    const Order written = run('b', 1);
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written[1].first, "V_RL0081");
    EXPECT_EQ(page("V_RL0081").at(8), vocab(51));
    bool zeroPages[2] = {false, false};
    for (const auto& [key, breaks] : written) {
        EXPECT_NE(key, "V_RL0082");
        EXPECT_NE(key, "V_RL0092");
        zeroPages[0] = zeroPages[0] || key == "V_RL0088";
        zeroPages[1] = zeroPages[1] || key == "V_RL0093";
    }
    EXPECT_TRUE(zeroPages[0] && zeroPages[1]);
    EXPECT_EQ(page("V_RL0093"), Fields{});
}

// The shear page: |Pe| = 500 equal to the threshold takes V_RL0084; 500.5 (and an unordered
// Pe) V_RL0085 with the layout area 410.5 and perimeter 75.25 in fields 10 and 11. Input 89
// = 2 prints the note on DL in the mark field, 1 the blank.
TEST_F(FloatingDiv2Stresses, ShearPageAndNote) {
    struct Case { float pe, choice; const char* key; std::size_t markAt; bool note; };
    const Case kCases[] = {
        {-500.f, 2.f, "V_RL0084", 13, true},
        {500.5f, 1.f, "V_RL0085", 14, false},
        {kNaN, 2.f, "V_RL0085", 14, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pe);
        in(rec::Pe) = c.pe;
        e().input.cells(in::ShearDiameterChoice) = c.choice;
        const Order written = run('a', 1);
        ASSERT_GE(written.size(), 4u);
        EXPECT_EQ(written[3], std::make_pair(std::string(c.key), 1));
        const Fields f = page(c.key);
        ASSERT_GT(f.size(), c.markAt);
        EXPECT_EQ(f[c.markAt], c.note ? vocab(225).substr(0, 24) : "");
        if (c.markAt == 14) {
            EXPECT_EQ(f[9], "410.5");
            EXPECT_EQ(f[10], "75.25");
        }
    }
}

// The tube mark of V_RL0089 (|sigma t| 18000 against 18000: one blank; 18000.5: the tube
// overstress text) and of V_RL0096: sigma t,min = -5000 with Stb 0 and 4800 (StbMax 4800,
// field 5) is over; -4800 is not.
TEST_F(FloatingDiv2Stresses, TubeAndBucklingMarks) {
    in(rec::TubeCaseAllowable) = 18000.f;
    in(rec::BucklingEuler) = 0.f;
    in(rec::BucklingInelastic) = 4800.f;
    struct Case { float largest, compressive; bool tubeOver, bucklingOver; };
    const Case kCases[] = {
        {18000.f, -5000.f, false, true},
        {18000.5f, -4800.f, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.largest);
        in(rec::TubeStressLargest) = c.largest;
        in(rec::TubeStressCompressive) = c.compressive;
        run('a');
        const Fields tube = page("V_RL0089");
        ASSERT_EQ(tube.size(), 6u);
        EXPECT_EQ(tube[5], c.tubeOver ? vocab(70) : "");
        const Fields buck = page("V_RL0096");
        ASSERT_EQ(buck.size(), 6u);
        EXPECT_EQ(number(buck[4]), "4800");
        EXPECT_EQ(buck[5], c.bucklingOver ? vocab(70) : "");
    }
}

// BuckExpr = 3.25 - 0.25 (Zd + Q3 Zw) Xa^4, not limited:
//   Zd 0.012, Q3 -0.35, Zw 0.008, Xa 4.5: 0.012 - 0.0028 = 0.0092; 4.5^4 = 410.0625;
//     0.25 x 0.0092 x 410.0625 = 0.94314; 3.25 - 0.94314 = 2.30686, printed 2.3069.
//   Zd 0.05, Q3 0.5, Zw 0.02, Xa 3: 0.06 x 81 x 0.25 = 1.215; 3.25 - 1.215 = 2.035.
// Field 6 prints word 121 as stored, "-" when not above 0. Both tube stresses in tension:
// no buckling page, the shell page next after its break.
TEST_F(FloatingDiv2Stresses, BucklingFactor) {
    struct Case { float zd, q3, zw, xa, fs; const char* expr; const char* fsText; };
    const Case kCases[] = {
        {0.012f, -0.35f, 0.008f, 4.5f, 1.3125f, "2.3069", "1.3125"},
        {0.05f, 0.5f, 0.02f, 3.f, 0.f, "2.035", "-"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expr);
        in(rec::Zd) = c.zd;
        in(rec::Q3) = c.q3;
        in(rec::Zw) = c.zw;
        in(rec::Xa) = c.xa;
        in(rec::BucklingFs) = c.fs;
        run('a');
        const Fields f = page("V_RL0092");
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[4], c.expr);
        EXPECT_EQ(f[5], c.fsText);
    }
    in(rec::TubeStress1) = 3000.f;
    const Order written = run('b');
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written[written.size() - 2].first, "V_RL0090");
    EXPECT_EQ(written.back(), std::make_pair(std::string("V_RL0097"), 1));
}

// The allowable buckling stress: Ct equal to Ft takes V_RL0094, Ct above Ft (and an unordered
// Ct) V_RL0095; an Stb of exactly 0 prints "-".
TEST_F(FloatingDiv2Stresses, AllowableBucklingForm) {
    in(rec::Slenderness) = 120.f;
    in(rec::BucklingEuler) = 0.f;
    in(rec::BucklingInelastic) = 9500.f;
    struct Case { float ct; const char* key; std::size_t stbAt; const char* stb; };
    const Case kCases[] = {
        {120.f, "V_RL0094", 4, "-"},
        {120.5f, "V_RL0095", 5, "9500"},
        {kNaN, "V_RL0095", 5, "9500"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ct);
        in(rec::BucklingCt) = c.ct;
        run('a');
        const Fields f = page(c.key);
        ASSERT_GT(f.size(), c.stbAt);
        EXPECT_EQ(number(f[c.stbAt]), c.stb);
    }
}

// The joint loads of V_RL0090 (fields 7 to 10 and 12). Joint type 4 is entry 4 of the row
// list (10, 9, 8, 2, 1, 7, 6, 5, 4, 3) = row 2; governing case 6: without test word
// 64 + (2 - 1) + 10 (6 - 1) = 115 = 12000, with test 194 + 1 + 50 = 245 = 14000. Input 1054 = 2
// in an operating case takes word 902 as the weld limit: 9000 governs (min with 12000);
// 15000 leaves 12000; input 1054 = 3 has no weld limit ("-"), 12000 governs.
// Type 0 in case 0 is type 1 in case 1: row 10, word 64 + 9 = 73. Type 12 has no row.
TEST_F(FloatingDiv2Stresses, JointLoads) {
    auto& jw = e().uhx.joint.words;
    const float rows[] = {10, 9, 8, 2, 1, 7, 6, 5, 4, 3};
    for (long i = 0; i < 10; ++i) jw(tshjoint::FirstJointTypeEntry + i) = rows[i];
    jw(115) = 12000.f;
    jw(245) = 14000.f;
    jw(73) = 7300.f;
    jw(203) = 7400.f;
    struct Case {
        float type, govCase, weldKind, weldLimit;
        Fields loads;  // fields 7, 8, 9, 10 and 12
    };
    const Case kCases[] = {
        {4.f, 6.f, 2.f, 9000.f, {"9000", "12000", "14000", "9000", "9000"}},
        {4.f, 6.f, 2.f, 15000.f, {"15000", "12000", "14000", "12000", "12000"}},
        {4.f, 6.f, 3.f, 9000.f, {"-", "12000", "14000", "12000", "12000"}},
        {0.f, 0.f, 3.f, 9000.f, {"-", "7300", "7400", "7300", "7300"}},
        {12.f, 6.f, 2.f, 9000.f, {"9000", "-", "-", "-", "-"}},
        // A type and a case that no integer holds are taken as type 1 and case 1.
        {std::nanf(""), 1e30f, 3.f, 9000.f, {"-", "7300", "7400", "7300", "7300"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.weldLimit);
        jw(tshjoint::JointType) = c.type;
        jw(tshjoint::WeldStrengthK) = c.weldLimit;
        in(rec::GoverningCase) = c.govCase;
        e().input.cells(in::TubeWeldKind) = c.weldKind;
        run('a');
        const Fields f = page("V_RL0090");
        ASSERT_EQ(f.size(), 12u);
        EXPECT_EQ((Fields{number(f[6]), number(f[7]), number(f[8]), number(f[9]),
                          number(f[11])}),
                  c.loads);
    }
    EXPECT_EQ(logged("RTSFL2 - joint type 12"), 1);
}

// The shell and channel pages carry the cylinder's design temperature where a thickness
// would stand (shell fields 7, 8, 12, 13, 16: 450; channel fields 4, 5, 8: 350) and the
// pressure on the cylinder in its bending term: Ps = 150 in shell field 19, Pt = 300 in
// channel field 11 (and Pt in shell field 9, channel field 1).
TEST_F(FloatingDiv2Stresses, ShellAndChannelTerms) {
    in(rec::ShellSideDesignTemp) = 450.f;
    in(rec::TubeSideDesignTemp) = 350.f;
    run('a');
    const Fields shell = page("V_RL0097");
    ASSERT_EQ(shell.size(), 36u);
    for (const std::size_t i : {6u, 7u, 11u, 12u, 15u}) EXPECT_EQ(shell[i], "450") << i + 1;
    EXPECT_EQ(shell[8], "300");
    EXPECT_EQ(shell[18], "150");
    const Fields channel = page("V_RL0098");
    ASSERT_EQ(channel.size(), 28u);
    for (const std::size_t i : {3u, 4u, 7u}) EXPECT_EQ(channel[i], "350") << i + 1;
    EXPECT_EQ(channel[0], "300");
    EXPECT_EQ(channel[10], "300");
}

}  // namespace floating_div2_stresses_test
}  // namespace
}  // namespace kalvo
