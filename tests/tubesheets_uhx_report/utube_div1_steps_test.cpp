// The UHX-12 step pages of the U-tube report in the Division 1 form: the values of the
// published AEU bundle as the U-tube calculation leaves them, the thickness and stress
// flags, the differential-pressure rule, the pages of each configuration, the governing F
// and the ligament-efficiency warning of the front tubesheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/unit_type.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/utube_report.h"
#include "tubesheets_uhx/utube_fixture.h"
#include "tubesheets_uhx_report/utube_pages.h"

namespace kalvo {
namespace {
namespace utube_div1_steps_test {

using test::fields;

constexpr const char* kThinner = "Tubesheet thickness is less than the required thickness";
constexpr const char* kOverstressed = "Tubesheet bending stress exceeds the allowable stress";

float number(const std::string& field) { return std::stof(field); }

// Field `item` (numbered from 1) of the first page `key`.
// The published AEU bundle (dt 0.75, tt 0.083, p 1, Do 14.1674, AL 21.2045, rho
// 0.93478741, E 28.3e6, Et 27e6, S 20000, St 17100, hgt 0.1969, ct 0.125), configuration d,
// A 19.25, Ps 150, Pt 300, designed by the U-tube calculation (final h 1.3125); then the
// report of what it leaves.
class PublishedBundle : public test::UTubeFixture {
  protected:
    void SetUp() override {
        UTubeFixture::SetUp();
        tree_.setPaths();
        m(cells::tubesheet::FrontTshOD) = 19.25f;
        a(utarg::ShellPressure) = 150.f, a(utarg::TubePressure) = 300.f;
    }
    // The calculation and the report; the message lines of the results file come back.
    std::string designAndPrint() {
        return test::messagesOf(tree_, [&] {
            V_UTSHT(e(), a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11),
                    a(12), a(13), a(14), a(15), a(16), a(17), a(18), a(19), a(20), a(21), a(22),
                    a(23), a(24), a(25), a(26), a(27), a(28), a(29), a(30), a(31), a(32), a(33),
                    a(34), a(35), a(36), a(37), a(38), a(39));
            e().platform.setPages(&log_);
            RTSUT1(e(), "DO ", 11);
            e().platform.setPages(nullptr);
        });
    }
    test::UtubePageLog log_;
};

// The number of a field, without its unit.
std::string numberOf(const std::string& field) { return field.substr(0, field.find(' ')); }

// By hand, then printed at the token's decimals (four for lengths, E00A8200; two for
// areas; four for ratios, trailing zeros dropped):
// d* = max(0.75 - 2 (0.083)(27/28.3)(17100/20000)(0.93478741), 0.75 - 2 (0.083))
//    = max(0.75 - 0.126580, 0.584) = 0.623420 -> 0.6234;
// 4 Do p = 4 x 14.1674 x 1 = 56.6696 -> 56.67; ro = (14.1674 - 0.75)/2 = 6.7087;
// p* = 1 / sqrt(1 - 4 (21.2045) / (pi 14.1674^2)) = 1 / sqrt(1 - 84.818 / 630.558)
//    = 1 / sqrt(0.865488) = 1.074903 -> 1.0749;
// mu* = (1.074903 - 0.623420) / 1.074903 = 0.420022 -> 0.42, inside 0.1 to 0.6: no
// warning.
TEST_F(PublishedBundle, TubeDataAndLigamentEfficiency) {
    const std::string lines = designAndPrint();
    ASSERT_EQ(a(utarg::Result), 1.3125f);
    struct Case { const char* key; std::size_t item; const char* expected; const char* what; };
    const Case kCases[] = {
        {"V_MB0124", 1, "0.75", "dt"},
        {"V_MB0124", 5, "14.1674", "Do"},
        {"V_MB0124", 6, "6.7087", "ro"},
        {"V_MB0124", 7, "0.935", "rho, three decimals"},
        {"V_MB0124", 39, "0.584", "dt - 2 tt"},
        {"V_MB0124", 40, "0.6234", "d*"},
        {"V_MB0124", 41, "56.67", "4 Do p"},
        {"V_MB0125", 1, "21.2", "AL"},
        {"V_MB0125", 2, "1.0749", "p*"},
        {"V_MB0125", 3, "0.42", "mu*"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(numberOf(log_.field(c.key, c.item)), c.expected)
            << c.key << " item " << c.item << " " << c.what;
    EXPECT_EQ(fields(log_.line("V_MB0124")).size(), 41u);
    EXPECT_EQ(fields(log_.line("V_MB0125")).size(), 27u);
    EXPECT_FALSE(test::posted(e(), code::msgno::LigamentEfficiencyOutside));
    EXPECT_EQ(lines.find(";886;"), std::string::npos) << lines;
    for (const char* key : {"V_MB0130", "V_MB0131", "V_MB0159", "V_MB0141"})
        EXPECT_FALSE(log_.has(key)) << key << " in configuration d";
    EXPECT_TRUE(log_.has("V_MB0126"));
    EXPECT_TRUE(log_.has("V_MB0129"));
}

// Block values set by hand, in an installed tree with the report vocabulary.
class Steps : public test::UtubeReportTest {
  protected:
    void SetUp() override {
        UtubeReportTest::SetUp();
        m(cells::bundle::OuterTubeLimit) = 14.1674f;
    }
    float& at(long first, long cond, long pset, long loadCase) {
        return w(utube::caseWord(first, cond, pset, loadCase));
    }
    void print(std::int64_t value = 11) {
        log_ = {};
        e().platform.setPages(&log_);
        RTSUT1(e(), "DO ", value);
        e().platform.setPages(nullptr);
    }
};

// HReqBend of pressure set 1: condition 1 cases 1-4 = 1.5, 1.2, 1.1, 1.0; condition 2 =
// 1.4, 1.3, 1.25, 1.0. In differential-pressure design the case-3 value stands after each
// case of the scan: 1.1 in condition 1, 1.25 in condition 2; else the largest, 1.5 and 1.4.
// Each condition's requirement is held against the h its cases took (StateH), not against
// the plate as built (cell 611, 3.0 here, which would hide a thin corroded plate). The data
// page flags either condition; the bending page the printed condition 1 only.
TEST_F(Steps, ThicknessFlagsScanTheCasesByTheDesign) {
    const float h[2][4] = {{1.5f, 1.2f, 1.1f, 1.0f}, {1.4f, 1.3f, 1.25f, 1.0f}};
    for (long c = 1; c <= 2; ++c)
        for (long k = 1; k <= 4; ++k) at(utube::HReqBend, c, 1, k) = h[c - 1][k - 1];
    m(cells::tubesheet::FrontTshThickness) = 3.f;
    struct Case { float dp, h1, h2; bool flag124, flag128; const char* why; };
    const Case kCases[] = {
        {2.f, 1.1f, 1.25f, false, false, "dp: each h equal to its case 3: no flag"},
        {2.f, 1.1f, 1.2f, true, false, "dp: condition 2's case 3, 1.25 > 1.2; printed 1.1"},
        {2.f, 1.0f, 1.3f, true, true, "dp: condition 1's case 3, 1.1 > 1.0, on both pages"},
        {0.f, 1.5f, 1.4f, false, false, "each h equal to its largest requirement: no flag"},
        {0.f, 1.4f, 1.5f, true, true, "condition 1's 1.5 > 1.4 on both pages"},
        {0.f, 1.5f, 1.3f, true, false, "condition 2's 1.4 > 1.3: the data page alone"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        in(in::GeneralValue101) = c.dp;
        w(utube::pairWord(utube::StateH, 1)) = c.h1;
        w(utube::pairWord(utube::StateH, 2)) = c.h2;
        print();
        EXPECT_EQ(field("V_MB0124", 36), c.flag124 ? kThinner : "");
        EXPECT_EQ(field("V_MB0128", 17), c.flag128 ? kThinner : "");
    }
}

// In differential-pressure design only loading case 3 is printed; the note closes the
// bending page. Ps of case 3 = 150, Pt = 300, MTS = 1234; 2S = 40000.
TEST_F(Steps, DifferentialPressureDesignPrintsCaseThreeOnly) {
    in(in::GeneralValue101) = 2.f;
    at(utube::PsCase, 1, 1, 3) = 150.f, at(utube::PtCase, 1, 1, 3) = 300.f;
    at(utube::Mts, 1, 1, 3) = 1234.f;
    at(utube::PsCase, 1, 1, 1) = 99.f;  // not printed
    print();
    for (const std::size_t first : {9u, 14u, 20u}) {
        EXPECT_EQ(field("V_MB0125", first), "-");
        EXPECT_EQ(field("V_MB0125", first + 1), "-");
        EXPECT_EQ(field("V_MB0125", first + 3), "-");
    }
    EXPECT_FLOAT_EQ(number(field("V_MB0125", 11)), 150.f);
    EXPECT_FLOAT_EQ(number(field("V_MB0125", 16)), 300.f);
    EXPECT_FLOAT_EQ(number(field("V_MB0125", 22)), 1234.f);
    EXPECT_EQ(field("V_MB0128", 7), "-");
    EXPECT_FLOAT_EQ(number(field("V_MB0128", 9)), 40000.f);
    EXPECT_EQ(field("V_MB0128", 18), "Differential pressure design");
    // Without it, the four cases and no note.
    in(in::GeneralValue101) = 0.f;
    print();
    EXPECT_FLOAT_EQ(number(field("V_MB0125", 9)), 99.f);
    EXPECT_EQ(field("V_MB0128", 18), "");
}

// The stress flag needs 2S below the largest sigma of the printed cases: 2S = 40000.
TEST_F(Steps, StressFlagAgainstTwoS) {
    struct Case { float dp, sigma1, sigma3; bool flag; const char* why; };
    const Case kCases[] = {
        {0.f, 40000.f, 30000.f, false, "sigma equal to 2S"},
        {0.f, 40000.5f, 30000.f, true, "sigma above 2S"},
        {2.f, 45000.f, 30000.f, false, "dp: case 1 over 2S does not count"},
        {2.f, 30000.f, 41000.f, true, "dp: case 3 over 2S"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        in(in::GeneralValue101) = c.dp;
        at(utube::SigmaTs, 1, 1, 1) = c.sigma1, at(utube::SigmaTs, 1, 1, 3) = c.sigma3;
        print();
        EXPECT_EQ(field("V_MB0128", 11), c.flag ? kOverstressed : "");
    }
}

// mu* 0.65 of condition 2, reported by the second call of one report per condition after
// the first call's channel message for component 2: the warning goes to the front
// tubesheet (11) with 0.65.
TEST_F(Steps, LigamentEfficiencyWarningForTheFrontTubesheet) {
    in(in::LoadSetOption) = 2.f;
    w(utube::pairWord(utube::MuStar, 1)) = 0.42f;
    w(utube::pairWord(utube::MuStar, 2)) = 0.65f;
    const std::string lines = test::messagesOf(tree_, [&] {
        print(1);
        e().run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontHeadCylinder);
        PUTMSG(e(), code::msgno::SummaryChannelTotal, msg::Warning);
        EXPECT_FALSE(test::posted(e(), code::msgno::LigamentEfficiencyOutside));
        print(2);
    });
    EXPECT_TRUE(test::posted(e(), code::msgno::LigamentEfficiencyOutside,
                             static_cast<long>(slot::FrontTubesheet)));
    EXPECT_FALSE(test::posted(e(), code::msgno::LigamentEfficiencyOutside,
                              static_cast<long>(slot::FrontHeadCylinder)));
    EXPECT_NE(lines.find("0.65"), std::string::npos) << lines;
}

// The bounds pass; mu* not above 0 posts nothing.
TEST_F(Steps, LigamentEfficiencyBounds) {
    struct Case { float muStar; bool posted; };
    const Case kCases[] = {{0.1f, false}, {0.6f, false}, {0.05f, true}, {0.f, false},
                           {-0.2f, false}, {0.61f, true}};
    for (const auto& c : kCases) {
        e().messages = {};
        w(utube::pairWord(utube::MuStar, 1)) = c.muStar;
        print();
        EXPECT_EQ(test::posted(e(), code::msgno::LigamentEfficiencyOutside), c.posted)
            << "mu* " << c.muStar;
    }
}

// A channel head without a cylinder (configuration e, front head 25, no cylinder
// material): the head-channel page without the delta_c formula; 1000 x 2.5e-6 = 0.0025.
// Differential-pressure design: "-" in cases 1, 2 and 4.
TEST_F(Steps, ChannelHeadPage) {
    w(utube::ConfigCode) = 2.f;
    m(cells::cylinder::FrontHeadType) = 25.f;
    m(cells::cylinder::FrontHeadCylMaterial) = 0.f;
    in(in::GeneralValue101) = 2.f;
    at(utube::DeltaC, 1, 1, 3) = 2.5e-6f;
    at(utube::EcStar, 1, 1, 3) = 27e6f;
    print();
    EXPECT_FALSE(log_.has("V_MB0131"));
    EXPECT_FALSE(log_.has("V_MB0130"));
    ASSERT_EQ(fields(log_.line("V_MB0159")).size(), 22u);
    EXPECT_EQ(field("V_MB0159", 17), "0.0025");  // items 15-18: 1000 delta_c
    EXPECT_EQ(field("V_MB0159", 15), "-");
    EXPECT_FLOAT_EQ(number(field("V_MB0159", 5)), 27e6f);
    // A channel with its cylinder: the page with the formula.
    m(cells::cylinder::FrontHeadCylMaterial) = 7.f;
    print();
    ASSERT_EQ(fields(log_.line("V_MB0131")).size(), 23u);
    EXPECT_EQ(field("V_MB0131", 2), "(Dc**2/(4*Ec*tc))*(1-vc/2)");
    EXPECT_EQ(field("V_MB0131", 18), "0.0025");
}

// Integral with the shell: the shell page prints all four cases also in
// differential-pressure design (1000 x 2.5e-6 = 0.0025 from the elastic delta_s); the
// reduced-diameter page follows the shear page without a page step.
TEST_F(Steps, ShellPageAndReducedShellDiameter) {
    w(utube::ConfigCode) = 1.f;
    in(in::GeneralValue101) = 2.f;
    at(uhxreport::ut::DeltaSRep, 1, 1, 1) = 2.5e-6f;
    at(utube::KsCoef, 1, 1, 2) = 123.f;
    // (1 - 1/3) 15.25 of the printed condition 1; the last state computed, 15.0, is not it.
    w(utube::JacketPct) = 33.333336f, w(utube::JacketDs) = 10.f;
    w(utube::pairWord(utube::JacketDsState, 1)) = 10.166666f;
    w(utube::pairWord(utube::JacketDsState, 2)) = 10.f;
    print();
    ASSERT_EQ(fields(log_.line("V_MB0130")).size(), 22u);
    EXPECT_EQ(field("V_MB0130", 15), "0.0025");
    EXPECT_FLOAT_EQ(number(field("V_MB0130", 8)), 123.f);
    const auto reduced = std::find(log_.seq.begin(), log_.seq.end(), "V_MB0141");
    ASSERT_NE(reduced, log_.seq.end());
    ASSERT_NE(reduced, log_.seq.begin());
    EXPECT_EQ(*(reduced - 1), "V_MB0129");
    EXPECT_EQ(numberOf(field("V_MB0141", 1)), "33.33");
    EXPECT_EQ(numberOf(field("V_MB0141", 2)), "10.1667");
    // Integral with the channel only: no reduced shell diameter.
    w(utube::ConfigCode) = 2.f;
    print();
    EXPECT_FALSE(log_.has("V_MB0141"));
    EXPECT_FALSE(log_.has("V_MB0130"));
}

// F of the governing load case in the printed condition and pressure set, whose M* and
// moments the pages print, even where the stored governing case is of the other condition
// (GovCondLc 2); a load case the calculation never set is taken as 1.
TEST_F(Steps, GoverningF) {
    at(utube::FCoef, 1, 1, 1) = 0.25f;
    at(utube::FCoef, 1, 1, 5) = 0.5f;
    at(utube::FCoef, 2, 3, 5) = 0.75f;
    w(utube::GovCondLc) = 2.f, w(utube::GovPCaseLc) = 3.f;
    struct Case { float cond, pset, loadCase, f; };
    const Case kCases[] = {{2.f, 3.f, 5.f, 0.75f}, {0.f, 0.f, 0.f, 0.25f},
                           {1.f, 1.f, 5.f, 0.5f}, {1.f, 1.f, 8.f, 0.25f}};
    for (const auto& c : kCases) {
        w(utube::GovBendState) = c.cond, w(utube::GovBendPressureSet) = c.pset;
        w(utube::GovLCase) = c.loadCase;
        print();
        EXPECT_FLOAT_EQ(number(field("V_MB0126", 3)), c.f)
            << c.cond << " " << c.pset << " " << c.loadCase;
    }
}

// A UHX-10 diameter (cell 3449 above 0): A is the master-array diameter, the diameter
// the calculation used follows the UHX-10 texts; the shear page prints Sy of the first
// Division 2 record, and "-" where there is none.
TEST_F(Steps, UhxTenDiameterAndYieldStrength) {
    m(cells::tubesheet::FrontTshJoinedDiameter) = 16.f;
    m(cells::tubesheet::FrontTshOD) = 17.5f;
    w(utube::TsOD) = 16.f;
    e().div2.recC(1)(div2w::Yield) = 38000.f;
    print();
    EXPECT_FLOAT_EQ(number(field("V_MB0124", 26)), 17.5f);
    EXPECT_EQ(field("V_MB0124", 30), "UHX-10 Tubesheet OD");
    EXPECT_EQ(field("V_MB0124", 31), "A =");
    EXPECT_FLOAT_EQ(number(field("V_MB0124", 32)), 16.f);
    EXPECT_EQ(field("V_MB0129", 2).substr(0, 5), "38000");
    m(cells::tubesheet::FrontTshJoinedDiameter) = 0.f;
    // Division 1 keeps no Division 2 material record: no Sy to print (the shear allowable is
    // 0.8 S alone), "-" rather than 0.
    e().div2.recC(1)(div2w::Yield) = 0.f;
    print();
    EXPECT_FLOAT_EQ(number(field("V_MB0124", 26)), 16.f);
    for (std::size_t n = 30; n <= 33; ++n) EXPECT_EQ(field("V_MB0124", n), "");
    EXPECT_EQ(field("V_MB0129", 2), "-");
}

// Every page's value line fills the field markers of its installed text.
TEST_F(Steps, ValueLinesFitThePages) {
    w(utube::ConfigCode) = 3.f;
    w(utube::JacketDs) = 10.f;
    print();
    for (const char* key : {"V_MB0124", "V_MB0125", "V_MB0130", "V_MB0131", "V_MB0126",
                            "V_MB0127", "V_MB0128", "V_MB0129", "V_MB0141"}) {
        ASSERT_TRUE(log_.has(key)) << key;
        EXPECT_EQ(test::utubeMarkerCount(e(), key),
                  static_cast<int>(fields(log_.line(key)).size()))
            << key;
    }
    m(cells::cylinder::FrontHeadType) = 25.f;
    print();
    ASSERT_TRUE(log_.has("V_MB0159"));
    EXPECT_EQ(test::utubeMarkerCount(e(), "V_MB0159"),
              static_cast<int>(fields(log_.line("V_MB0159")).size()));
}

}  // namespace utube_div1_steps_test
}  // namespace
}  // namespace kalvo
