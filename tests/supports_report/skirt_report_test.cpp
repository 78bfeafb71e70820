// The skirt report, in SI units (values as the design stored them, printed unconverted with
// the SI unit labels). The results hold the loads of a hand-worked skirt: W 100000 N,
// M 5e7 N mm, the axial forces -150000 and -550000 N, the junction stresses 24.75 and
// 11.889 N/mm2 against f = 138 N/mm2. The report forms nothing: the tests check which page
// follows which, which formula text goes with the stored words, and where a stress above its
// limit is marked and posted.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/records/support.h"
#include "engine.h"
#include "report/linewriters.h"
#include "report/vocab.h"
#include "report_log.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/rvsup.h"

namespace kalvo {
namespace {
namespace skirt_report_test {

namespace sk = suprec::skirt;
using Keys = std::vector<std::string>;

constexpr long kShellSteel = 501, kSkirtSteel = 502;
constexpr std::string_view kMark = "OVER";  // the over-limit mark of the summary set

// The pages every skirt report begins with, and those of the opening, bolts and concrete.
const Keys kHead = {"V_EN0134", "V_EN0135", "V_EN0136", "V_EN0137", "V_EN0138"};
const Keys kCombined = {"V_EN0144", "V_EN0145", "V_EN0146", "V_EN0147", "V_EN0148"};
const Keys kMiddle = {"V_EN0149", "V_EN0150", "V_EN0151", "V_EN0154",
                      "V_EN0155", "V_EN0156", "V_EN0160"};

Keys join(std::initializer_list<Keys> parts) {
    Keys out;
    for (const Keys& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class SkirtReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        test::setUnits(e(), 2);
        SETUNS(e(), 2);
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        lib_.materials[kShellSteel].name = "Shell steel";
        lib_.materials[kSkirtSteel].name = "Skirt steel";
        e().platform.setPropertySource(&lib_);
        e().platform.setPages(&log_);
        e().platform.setMireth(&log_);
        e().input.cell(in::UnitSystem) = 2.f;
        e().input.cell(in::SkirtBaseArrangement) = 1.f;
        r() = SkirtResults{};
        r().junction = 'A';
        const std::pair<long, float> words[] = {
            {sk::JunctionMaterial, static_cast<float>(kShellSteel)},
            {sk::SkirtMaterial, static_cast<float>(kSkirtSteel)},
            {sk::SkirtMaterialAgain, static_cast<float>(kSkirtSteel)},
            {sk::SkirtThickness, 10.f},
            {sk::JunctionThickness, 12.f},
            {sk::SkirtMeanDiameter, 1990.f},
            {sk::ShellMeanDiameter, 1988.f},
            {sk::JunctionAllowable, 138.f},
            {sk::SkirtAllowable, 138.f},
            {sk::SkirtAllowableTube, 138.f},
            {sk::UpperWeight, 100000.f},
            {sk::Moment, 5.0e7f},
            {sk::AxialForceP, -150000.f},
            {sk::AxialForceQ, -550000.f},
            {sk::JunctionStressP, 24.75f},
            {sk::JunctionStressQ, 11.889f},
            {sk::CapacityFirstP + sk::CapacitySum, 1.0e6f},
            {sk::CapacityFirstQ + sk::CapacitySum, 1.0e6f},
            {sk::BoltField, 1.f},
            {sk::ConcreteGrade, 1.f},
        };
        for (const auto& [n, v] : words) r()(n) = v;
    }
    void TearDown() override {
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
        e().platform.setPropertySource(nullptr);
    }
    Engine& e() { return *tree_.e; }
    SkirtResults& r() { return e().supports.skirt; }
    // The report with its code "DO "; the message lines it posted.
    std::string print() {
        log_.clear();
        e().messages = {};
        return test::messagesOf(tree_, [&] { RSKIRT(e(), "DO ", 3); });
    }
    Keys pages() const { return log_.seq; }
    std::vector<std::string> f(const std::string& key) { return log_.fieldsOf(key); }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
    test::ReportLog log_;
};

TEST_F(SkirtReport, PagesFollowTheJunctionTypeAndTheBaseArrangement) {
    struct Case {
        char junction;
        float arrangement;
        Keys expected;
    };
    const Keys a1 = {"V_EN0152", "V_EN0153"};
    const Case cases[] = {
        {'A', 1.f, join({kHead, {"V_EN0139", "V_EN0143"}, kMiddle, a1})},
        {'A', 0.f, join({kHead, {"V_EN0139", "V_EN0143"}, kMiddle, a1})},
        {'B', 2.f,
         join({kHead, {"V_EN0140", "V_EN0141"}, kCombined, kMiddle,
               {"V_EN0157", "V_EN0158", "V_EN0159", "V_EN0161"}})},
        {'C', 3.f,
         join({kHead, {"V_EN0142"}, kCombined, kMiddle,
               {"V_EN0162", "V_EN0163", "V_EN0164", "V_EN0165"}})},
        {'C', 4.f,
         join({kHead, {"V_EN0142"}, kCombined, kMiddle,
               {"V_EN0166", "V_EN0167", "V_EN0168", "V_EN0169"}})},
        {'A', 5.f, join({kHead, {"V_EN0139", "V_EN0143"}, kMiddle})},
    };
    for (const Case& c : cases) {
        r().junction = c.junction;
        e().input.cell(in::SkirtBaseArrangement) = c.arrangement;
        print();
        EXPECT_EQ(pages(), c.expected) << c.junction << " " << c.arrangement;
        test::expectPagesHoldEveryField(e(), log_);
    }
}

TEST_F(SkirtReport, DataAndLoadsAsTheDesignStoredThem) {
    print();
    const auto d = f("V_EN0134");
    ASSERT_EQ(d.size(), 21u);
    EXPECT_EQ(d[0], "A");
    EXPECT_EQ(d[1], "Shell steel");
    EXPECT_EQ(d[2], "Skirt steel");
    EXPECT_EQ(d[3], "Skirt steel");
    const auto l = f("V_EN0135");
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l, (std::vector<std::string>{"100000 N", "50000000 N*mm", "-150000 N",
                                           "-550000 N", "24.75 N/mm2", "11.89 N/mm2"}));
}

// |24.75| and |11.889| against f: below 138 both blank and nothing posted; against 20 the
// first is over its limit (mark, message 910 with 24.75 and 20), the second is not; a
// stress equal to its limit (24.75 against 24.75) is not over it.
TEST_F(SkirtReport, AStressAboveItsLimitIsMarkedAndPosted) {
    struct Case {
        float limit;
        bool firstOver, secondOver;
    };
    for (const Case& c : {Case{138.f, false, false}, Case{20.f, true, false},
                          Case{24.75f, false, false}, Case{11.f, true, true}}) {
        r()(sk::JunctionAllowable) = c.limit;
        const std::string posted = print();
        const auto j = f("V_EN0136");
        ASSERT_EQ(j.size(), 8u) << c.limit;
        EXPECT_EQ(j[0], "24.75 N/mm2");
        EXPECT_EQ(j[2], c.firstOver ? std::string(kMark) : "") << c.limit;
        EXPECT_EQ(j[3], "11.89 N/mm2");
        EXPECT_EQ(j[5], c.secondOver ? std::string(kMark) : "") << c.limit;
        if (c.firstOver) {
            // Posted once in the run: the first exceedance with its values.
            EXPECT_NE(posted.find("Message,"), std::string::npos);
            EXPECT_TRUE(test::posted(e(), code::msgno::SkirtOverLimit, 47)) << c.limit;
            float v1 = 0.f, v2 = 0.f;
            ASSERT_EQ(std::sscanf(posted.c_str(), "Message,%*[^;];%*d;%*d;%f;%*d;%f", &v1, &v2),
                      2)
                << posted;
            EXPECT_FLOAT_EQ(v1, 24.75f);
            EXPECT_FLOAT_EQ(v2, c.limit);
        } else {
            EXPECT_FALSE(test::posted(e(), code::msgno::SkirtOverLimit)) << c.limit;
        }
    }
}

// Type A: the terms carry f/fT where fT is the higher allowable stress (f 120 < fT 138: the
// junction part's terms; the skirt's f 138 = fT: not). The rich-text page takes the two
// formula keys of a case ahead of its four values.
TEST_F(SkirtReport, TypeAFormulasByTheAllowableStresses) {
    r()(sk::JunctionAllowable) = 120.f;
    for (long k = 0; k < 4; ++k) {
        r()(sk::CapacityFirstP + k) = 10.f + static_cast<float>(k);
        r()(sk::CapacityFirstQ + k) = 20.f + static_cast<float>(k);
    }
    print();
    const auto plain = f("V_EN0139");
    ASSERT_EQ(plain.size(), 16u);
    EXPECT_EQ(plain[4], "10");
    EXPECT_EQ(plain[5], "(f/fT)*(2*eB**2-em_1p**2-em_2**2)*DB");
    EXPECT_EQ(plain[7], "0.5*(eZ**2-em_3p**2)*DZ");
    EXPECT_EQ(plain[11], "(f/fT)*(2*eB**2-em_1q**2-em_2**2)*DB");
    EXPECT_EQ(plain[13], "0.5*(eZ**2-em_3q**2)*DZ");

    e().report.rtfFlag = 1;
    print();
    const auto rich = f("V_EN0139");
    ASSERT_EQ(rich.size(), 16u);
    EXPECT_EQ((std::vector<std::string>(rich.begin() + 4, rich.end())),
              (std::vector<std::string>{"EQUATION00519", "EQUATION00520", "10", "11", "12", "13",
                                        "EQUATION00523", "EQUATION00524", "20", "21", "22",
                                        "23"}));
    // The skirt's allowable below fT takes the ratio into its terms too.
    r()(sk::SkirtAllowable) = 100.f;
    print();
    EXPECT_EQ(f("V_EN0139")[5], "EQUATION00521");
    EXPECT_EQ(f("V_EN0139")[11], "EQUATION00525");
    e().report.rtfFlag = 0;
}

// Type A check: |M| / W of each case against fT (5e7 / 1e6 = 50 N/mm2 below 138).
TEST_F(SkirtReport, TypeABendingStressAgainstFT) {
    r()(sk::JunctionMomentP) = -5.0e7f;
    r()(sk::JunctionMomentQ) = 2.0e8f;
    const std::string posted = print();
    const auto c = f("V_EN0143");
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0], "50 N/mm2");
    EXPECT_EQ(c[2], "");
    EXPECT_EQ(c[3], "200 N/mm2");  // 2e8 / 1e6
    EXPECT_EQ(c[5], std::string(kMark));
    EXPECT_TRUE(test::posted(e(), code::msgno::SkirtOverLimit, 47));
    // No capacity formed: no stress to compare, no mark.
    r()(sk::CapacityFirstQ + sk::CapacitySum) = 0.f;
    print();
    EXPECT_EQ(f("V_EN0143")[3], "-");
    EXPECT_EQ(f("V_EN0143")[5], "");
}

// Type B: the texts of the coefficient the design evaluated for the end's type code, chosen
// by eB / DB (12 / 1988 = 0.00604 <= 0.008; 20 / 1988 = 0.01006 > 0.008).
TEST_F(SkirtReport, TypeBTextsFollowTheEndTypeTheDesignUsed) {
    r().junction = 'B';
    struct Case {
        std::int64_t endType;
        float eB;
        std::string digit, end, condition, formula, suffix;
    };
    const std::string kEll = "For Korbbogen/Elliptical type ends";
    const std::string kTori = "For Kloepper/Torishperical type ends";
    const Case cases[] = {
        {2, 20.f, "3", kEll, "eB/DB > 0.008:", "4.2-0.2*y", "35"},
        {2, 12.f, "3", kEll, "eB/DB <= 0.008:", "1.51861*(2.71828**(-4.2335*y))+3.994", "36"},
        {3, 20.f, "2", kTori, "eB/DB > 0.008:", "9.3341-2.2877*y+0.33714*y**2", "33"},
        {3, 12.f, "2", kTori, "eB/DB <= 0.008:",
         "6.37181*(2.71828**(-16.1*y))+3.6366*(2.71828**(-1.61536*y))+6.6736", "34"},
        // Any other end: blank texts, not those of the call before.
        {5, 20.f, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        r().endType = c.endType;
        r()(sk::JunctionThickness) = c.eB;
        print();
        const auto k = f("V_EN0141");
        ASSERT_EQ(k.size(), 12u) << c.endType;
        EXPECT_EQ(k[3], c.digit) << c.endType;
        EXPECT_EQ(k[4], c.end) << c.endType;
        EXPECT_EQ(k[5], c.condition) << c.endType << " " << c.eB;
        EXPECT_EQ(k[6], c.formula) << c.endType << " " << c.eB;
        EXPECT_EQ(k[8], c.suffix) << c.endType << " " << c.eB;
    }
    r().endType = 2;
    r()(sk::JunctionThickness) = 20.f;
    e().report.rtfFlag = 1;
    print();
    const auto k = f("V_EN0141");
    EXPECT_EQ(k[5], "EQUATION00530");
    EXPECT_EQ(k[6], "EQUATION00528");
    EXPECT_EQ(k[8], "35");
    e().report.rtfFlag = 0;
    // The type letter and the set of combinations on the first page of the combined stresses.
    EXPECT_EQ(f("V_EN0144")[0], "B");
    EXPECT_EQ(f("V_EN0144")[1], "2");
}

// Combined stresses of types B and C, each against its own limit.
TEST_F(SkirtReport, CombinedStressesAgainstTheirLimits) {
    r().junction = 'C';
    for (long k = 1; k <= sk::Combinations; ++k) {
        r()(sk::Combined(k)) = 100.f;
        r()(sk::CombinedLimit(k)) = 150.f;
    }
    r()(sk::Combined(12)) = 160.f;
    print();
    EXPECT_EQ(f("V_EN0144")[1], "3");
    const auto first = f("V_EN0147"), second = f("V_EN0148");
    ASSERT_EQ(first.size(), 18u);
    ASSERT_EQ(second.size(), 18u);
    for (std::size_t i = 2; i < 18; i += 3) EXPECT_EQ(first[i], "") << i;
    EXPECT_EQ(second[15], "160 N/mm2");
    EXPECT_EQ(second[17], std::string(kMark));
    EXPECT_TRUE(test::posted(e(), code::msgno::SkirtOverLimit, 47));
}

// The buckling formulas: reference stress by the material group, alpha by DZ/eZ against
// 424 (848 / 2 = 424 exactly: the "<=" group), the reduction by alpha K against 0.5
// (0.5 x 1 = 0.5 exactly: the ">=" group).
TEST_F(SkirtReport, BucklingFormulasAtTheirBoundaries) {
    r().materialGroup = 3;
    r()(sk::SkirtMeanDiameter) = 848.f;
    r()(sk::SkirtThickness) = 2.f;
    r()(sk::Alpha) = 0.5f;
    r()(sk::BucklingK) = 1.f;
    print();
    auto b = f("V_EN0150");
    ASSERT_EQ(b.size(), 19u);
    EXPECT_EQ(b[4], "Rp02T/1.25");
    EXPECT_EQ(b[6], "8.4.3-1");
    EXPECT_EQ(b[8], "DZ/eZ <= 424");
    EXPECT_EQ(b[9], "0.83/(SQRT(1.0+0.005*(DZ/eZ)))");
    EXPECT_EQ(b[11], "16.14-16");
    EXPECT_EQ(b[12], "alpha*K >= 0.5");
    EXPECT_EQ(b[13], "(1.0-(0.4123/((alpha*K)**0.6)))/1.5");
    EXPECT_EQ(b[15], "16.14-19");

    e().report.rtfFlag = 1;
    print();
    b = f("V_EN0150");
    EXPECT_EQ(b[4], "EQUATION00532");
    EXPECT_EQ(b[8], "EQUATION00534");
    EXPECT_EQ(b[9], "EQUATION00535");
    EXPECT_EQ(b[12], "EQUATION00540");
    EXPECT_EQ(b[13], "EQUATION00541");
    e().report.rtfFlag = 0;

    // Just past each boundary: group 1, 850 / 2 = 425, 0.499 x 1.
    r().materialGroup = 1;
    r()(sk::SkirtMeanDiameter) = 850.f;
    r()(sk::Alpha) = 0.499f;
    print();
    b = f("V_EN0150");
    EXPECT_EQ(b[4], "Rp02T");
    EXPECT_EQ(b[6], "8.4.2-1");
    EXPECT_EQ(b[8], "DZ/eZ > 424");
    EXPECT_EQ(b[9], "0.7/(SQRT(1.0+0.005*(DZ/eZ)))");
    EXPECT_EQ(b[11], "16.14-17");
    EXPECT_EQ(b[12], "alpha*K < 0.5");
    EXPECT_EQ(b[13], "(0.75*alpha*K)/1.5");
    EXPECT_EQ(b[15], "16.14-18");
}

TEST_F(SkirtReport, TheOpeningWarningOnlyAboveOne) {
    for (const auto& [ratio, warned] : {std::pair{1.f, false}, std::pair{1.01f, true}}) {
        r()(sk::Interaction) = ratio;
        print();
        const auto p = f("V_EN0151");
        ASSERT_EQ(p.size(), 4u) << ratio << ": the warning, or a blank field in its place";
        EXPECT_EQ(p[3], warned ? "*** Warning *** The opening factor term has been exceeded" : "");
        test::expectPagesHoldEveryField(e(), log_);
    }
}

TEST_F(SkirtReport, SectionUnitsByTheInputUnitSystem) {
    for (const auto& [system, inertia, modulus] :
         {std::tuple{2.f, "mm4", "mm3"}, std::tuple{1.f, "in4", "in3"}}) {
        e().input.cell(in::UnitSystem) = system;
        print();
        const auto o = f("V_EN0149");
        ASSERT_EQ(o.size(), 17u);
        EXPECT_EQ(o[15], std::string("0 ") + inertia);
        EXPECT_EQ(o[16], std::string("0 ") + modulus);
    }
}

// The grade the design took, 1 to 4 as C20 to C35; any other value has no label.
TEST_F(SkirtReport, ConcreteGradeLabel) {
    for (const auto& [grade, label] : {std::pair{1.f, "C20"}, std::pair{2.f, "C25"},
                                       std::pair{4.f, "C35"}, std::pair{5.f, "-"},
                                       std::pair{0.f, "-"}}) {
        r()(sk::ConcreteGrade) = grade;
        print();
        const auto c = f("V_EN0156");
        ASSERT_EQ(c.size(), 7u);
        EXPECT_EQ(c[4], label) << grade;
    }
}

// The base plate: the column the design filled and "-" in the other.
TEST_F(SkirtReport, BasePlateColumnsWithAndWithoutUplift) {
    r()(sk::PlateRequiredUplift) = 22.5f;
    r()(sk::PlateStressUplift) = 90.f;
    r()(sk::PlateAllowable) = 140.f;
    print();
    EXPECT_EQ(f("V_EN0152")[1], "22.5 mm");
    EXPECT_EQ(f("V_EN0152")[2], "-");
    EXPECT_EQ(f("V_EN0153"),
              (std::vector<std::string>{"0 N", "90 N/mm2", "140 N/mm2", "-", "-"}));
    r()(sk::PlateRequiredUplift) = 0.f;
    r()(sk::PlateRequired) = 18.f;
    print();
    EXPECT_EQ(f("V_EN0152")[1], "-");
    EXPECT_EQ(f("V_EN0152")[2], "18 mm");
    // Neither formed: both columns "-", the plate thickness still in its place.
    r()(sk::PlateRequired) = 0.f;
    r()(sk::PlateThickness) = 20.f;
    print();
    EXPECT_EQ(f("V_EN0152"),
              (std::vector<std::string>{"0 N", "-", "-", "20 mm"}));
}

// Arrangement 2: the field formula of bolt field "A" on the gusset page.
TEST_F(SkirtReport, ArrangementTwoFieldFormula) {
    e().input.cell(in::SkirtBaseArrangement) = 2.f;
    print();
    EXPECT_EQ(f("V_EN0158")[5], "A");
    EXPECT_EQ(f("V_EN0159")[4], "2/(1+2*(b2/b8))");
}

}  // namespace skirt_report_test
}  // namespace
}  // namespace kalvo
