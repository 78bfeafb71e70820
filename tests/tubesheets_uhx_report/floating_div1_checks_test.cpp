// The floating tubesheet report in the Division 1 wording, its checks: the pages and breaks
// of the stationary and the floating tubesheet, the allowable texts of the shell and channel
// stresses, the channel page with the radial expansion term, the joint loads and the marks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/records/div2material.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/floating_report_fixture.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace floating_div1_checks_test {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
using test::fields;
using Fields = std::vector<std::string>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string trimmed(std::string_view s) {
    const auto end = s.find_last_not_of(' ');
    return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

class FloatingDiv1Checks : public test::FloatingReportRun {
  protected:
    void SetUp() override {
        FloatingReportRun::SetUp();
        in(rec::ShellStress) = 100.f;
        in(rec::ChannelStress) = 200.f;
        in(rec::GoverningCase) = 2.f;
    }
    float& in(long n) { return e().store.in(n); }
    // The checks of tubesheet 11 or 12 with the pair counter at `count`; the pages, each
    // with the breaks asked for before it.
    struct Written { std::string key; int breaks; };
    std::vector<Written> run(long tubesheet, long count = 0) {
        pages_.pages.clear();
        pages_.breaks = 0;
        st_ = FloatRptState{};
        st_.side = tubesheet - 10;
        st_.pages.count = count;
        st_.limitText = "1.5*S";
        st_.refNumA = 4.f;
        st_.govK = 1;
        st_.govCase = static_cast<long>(in(rec::GoverningCase));
        st_.opt1610 = opt1610_;
        st_.head25 = head25_;
        uhxreport::floatDiv1Checks(e(), st_, {uhxreport::FloatForm::Div1, "DO ", tubesheet, 1});
        std::vector<Written> out;
        for (const auto& p : pages_.pages) out.push_back({p.key.substr(0, 8), p.breaksBefore});
        return out;
    }
    std::string vocab(int n) { return trimmed(VocabLine("V_VVOS", e().report.vocab.setS.c, n)); }
    void expectOrder(const std::vector<Written>& got,
                     const std::vector<std::pair<std::string, int>>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].key, want[i].first);
            EXPECT_EQ(got[i].breaks, want[i].second) << want[i].first;
        }
    }

    FloatRptState st_;
    long opt1610_ = 1, head25_ = 0;
};

// From a pair counter of 0 (after V_MA0052): every written page takes the pair step, so the
// stationary tubesheet breaks before its 2nd, 4th, 6th and 8th pages and ends at 0; the
// floating tubesheet writes four pages with breaks before V_MA0062 and the channel page.
TEST_F(FloatingDiv1Checks, PagesAndBreaks) {
    expectOrder(run(slot::FrontTubesheet),
                {{"V_MA0053", 0}, {"V_MA0057", 1}, {"V_MA0134", 1}, {"V_MA0144", 2},
                 {"V_MA0058", 2}, {"V_MA0143", 3}, {"V_MA0059", 3}, {"V_MA0060", 4}});
    EXPECT_EQ(st_.pages.count, 0);
    EXPECT_EQ(page("V_MA0057").size(), 19u);
    EXPECT_EQ(page("V_MA0134").size(), 12u);
    EXPECT_EQ(page("V_MA0144").size(), 9u);
    EXPECT_EQ(page("V_MA0143").size(), 8u);
    expectMarkers();
    expectOrder(run(slot::RearTubesheet),
                {{"V_MA0053", 0}, {"V_MA0062", 1}, {"V_MA0059", 1}, {"V_MA0060", 2}});
    EXPECT_EQ(page("V_MA0062").size(), 5u);
    EXPECT_EQ(page("V_MA0053").size(), 7u);
    expectMarkers();
}

// sigma s exactly 0 writes no shell page, nor sigma c 0 a channel page; a sigma s that is no
// number writes its page without a mark (the comparison is false).
TEST_F(FloatingDiv1Checks, ShellAndChannelPagesOnlyForAStress) {
    in(rec::ShellStress) = 0.f;
    in(rec::ChannelStress) = 0.f;
    in(rec::ShellCaseAllowable) = 5.f;
    EXPECT_EQ(run(slot::RearTubesheet).size(), 2u);
    in(rec::ShellStress) = kNaN;
    run(slot::RearTubesheet);
    const Fields f = page("V_MA0059");
    ASSERT_EQ(f.size(), 7u);
    EXPECT_NE(f[6], vocab(56));
}

// The allowable text of the shell stress (field 4 of V_MA0059): word 384 = 2 gives "2*Sy"
// even with facs 1; facs 0.97 "3*S"; facs 1.0 "1.5*S"; input 1656 = 2 "1.5*S" in all three.
// Rich text: the keys 00214, 00216, 00215 and 00217. The mark: |-30000| > 25000 prints the
// shell's overstress text, 25000 = 25000 does not.
TEST_F(FloatingDiv1Checks, ShellAllowableTexts) {
    struct Case { float yieldFlag, facs; const char *plain, *key; };
    const Case kCases[] = {
        {2.f, 1.f, "2*Sy", "EQUATION00214"},
        {0.f, 0.97f, "3*S", "EQUATION00216"},
        {0.f, 1.f, "1.5*S", "EQUATION00215"},
    };
    in(rec::ShellCaseAllowable) = 25000.f;
    for (const float creep : {0.f, 2.f})
        for (const int rtf : {0, 1})
            for (const auto& c : kCases) {
                SCOPED_TRACE(std::string(c.plain) + " creep " + std::to_string(creep) +
                             " rtf " + std::to_string(rtf));
                e().input.cells(in::CreepOption) = creep;
                e().report.rtfFlag = rtf;
                in(rec::ShellSpsFactor) = c.yieldFlag;
                in(rec::ShellPlasticFactor) = c.facs;
                run(slot::RearTubesheet);
                const std::string want = creep == 2.f ? (rtf ? "EQUATION00217" : "1.5*S")
                                                      : (rtf ? c.key : c.plain);
                EXPECT_EQ(page("V_MA0059").at(3), want);
            }
    e().report.rtfFlag = 0;
    in(rec::ShellStress) = -30000.f;
    run(slot::RearTubesheet);
    EXPECT_EQ(page("V_MA0059").at(6), vocab(56).substr(0, 79));
    in(rec::ShellStress) = 25000.f;
    run(slot::RearTubesheet);
    EXPECT_NE(page("V_MA0059").at(6), vocab(56).substr(0, 79));
}

// Option 1610 = 2: V_MA0061, six fields, the factor of word 344 (1.5) fourth, whatever the
// type-25 flag. Otherwise V_MA0158 with the type-25 channel, V_MA0060 without, with the
// channel allowable of the governing case (slice 34 at k 1, side 2, case 2 = 150: 200 > 150
// marks it); a governing case 9 reads 0 and marks nothing.
TEST_F(FloatingDiv1Checks, ChannelPages) {
    in(rec::MemberFactor) = 1.5f;
    in(rec::ChannelCaseAllowable) = 999.f;
    e().uhx.floating.load(ld::element(ld::ChannelCaseAllowable, 1, 2, 2)) = 150.f;
    opt1610_ = 2;
    head25_ = 1;
    run(slot::RearTubesheet);
    const Fields radial = page("V_MA0061");
    ASSERT_EQ(radial.size(), 6u);
    EXPECT_EQ(radial[3], "1.5");
    EXPECT_EQ(radial[5].rfind("999 ", 0), 0u) << radial[5];
    opt1610_ = 1;
    run(slot::RearTubesheet);
    EXPECT_EQ(page("V_MA0158").size(), 7u);
    head25_ = 0;
    run(slot::RearTubesheet);
    Fields f = page("V_MA0060");
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[5].rfind("150 ", 0), 0u) << f[5];
    EXPECT_EQ(f[6], vocab(53).substr(0, 79));
    expectMarkers();
    in(rec::GoverningCase) = 9.f;
    run(slot::RearTubesheet);
    f = page("V_MA0060");
    EXPECT_EQ(f[5].rfind("0 ", 0), 0u) << f[5];
    EXPECT_NE(f[6], vocab(53).substr(0, 79));
}

// The joint loads of V_MA0144. Joint type 5 is entry 5 of the row list (words 626-635:
// 10, 9, 8, 2, 1, ...) = row 1. Governing case 6 with input 1054 = 1 takes word 901 =
// 20000 (field 6); the table load of row 1, case 6 is word 64 + 0 + 10 x 5 = 114 = 15000
// (field 7), with test word 194 + 50 = 244 = 16000 (field 8); the governing load is
// min(20000, 15000) = 15000 (field 9). Input 1054 = 3 leaves no user load: field 6 "-".
// Joint type 12 has no row: fields 7 to 9 "-" and one status line.
TEST_F(FloatingDiv1Checks, JointLoads) {
    auto& jw = e().uhx.joint.words;
    const float rows[] = {10, 9, 8, 2, 1, 7, 6, 5, 4, 3};
    for (long i = 0; i < 10; ++i) jw(tshjoint::FirstJointTypeEntry + i) = rows[i];
    jw(tshjoint::JointType) = 5.f;
    jw(901) = 20000.f;
    jw(114) = 15000.f;
    jw(244) = 16000.f;
    in(rec::GoverningCase) = 6.f;
    e().input.cells(in::TubeWeldKind) = 1.f;
    run(slot::FrontTubesheet);
    Fields f = page("V_MA0144");
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f[5].rfind("20000 ", 0), 0u) << f[5];
    EXPECT_EQ(f[6].rfind("15000 ", 0), 0u) << f[6];
    EXPECT_EQ(f[7].rfind("16000 ", 0), 0u) << f[7];
    EXPECT_EQ(f[8].rfind("15000 ", 0), 0u) << f[8];
    e().input.cells(in::TubeWeldKind) = 3.f;
    run(slot::FrontTubesheet);
    f = page("V_MA0144");
    EXPECT_EQ(f[5], "-");
    EXPECT_EQ(f[8].rfind("15000 ", 0), 0u) << f[8];
    jw(tshjoint::JointType) = 12.f;
    run(slot::FrontTubesheet);
    f = page("V_MA0144");
    EXPECT_EQ(Fields(f.begin() + 6, f.end()), Fields(3, "-"));
    EXPECT_EQ(logged("joint type 12"), 1);
}

// The shear note of V_MA0057 (field 17) for input 89 exactly 2, a blank for 2.5; the bending
// mark of V_MA0062 (field 5) when |sigma| is above its allowable: |-30000| > 25000.
TEST_F(FloatingDiv1Checks, ShearNoteAndBendingMark) {
    e().input.cells(in::ShearDiameterChoice) = 2.f;
    run(slot::FrontTubesheet);
    EXPECT_EQ(page("V_MA0057").at(16), vocab(225).substr(0, 24));
    e().input.cells(in::ShearDiameterChoice) = 2.5f;
    run(slot::FrontTubesheet);
    EXPECT_EQ(page("V_MA0057").at(16), "");
    in(rec::BendingStress) = -30000.f;
    in(rec::BendingAllowable) = 25000.f;
    run(slot::RearTubesheet);
    EXPECT_EQ(page("V_MA0062").at(4), vocab(51));
    in(rec::BendingStress) = 25000.f;
    run(slot::RearTubesheet);
    EXPECT_EQ(page("V_MA0062").at(4), "");
}

// The shear page prints Sy of the tubesheet's Division 2 material record; under Division 1
// there is none (the shear allowable is 0.8 S alone): "-" rather than 0.
TEST_F(FloatingDiv1Checks, ShearPageYieldOnlyFromADivisionTwoRecord) {
    e().div2.recC(1)(div2w::Yield) = 32430.f;
    run(slot::FrontTubesheet);
    EXPECT_EQ(page("V_MA0057").at(13), "32430 psi");
    e().div2.recC(1)(div2w::Yield) = 0.f;
    run(slot::FrontTubesheet);
    EXPECT_EQ(page("V_MA0057").at(13), "-");
    EXPECT_EQ(page("V_MA0057").size(), 19u) << "the dash stands in the field of value and unit";
}

}  // namespace floating_div1_checks_test
}  // namespace
}  // namespace kalvo
