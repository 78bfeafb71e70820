// The tubesheet calculation pages of the fixed-tubesheet report in the Division 2 form: the
// record words each page prints, the alternative pages (Pe zero, shear check required,
// governing case), the zero gamma of the design cases, the overstress flags, the flange
// coefficient of each configuration and the layout digit of the effective-constant curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/side.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/fixed_div2_state.h"
#include "tubesheets_uhx_report/fixed_div2_fixture.h"

namespace kalvo {
namespace {
namespace fixed_div2_plate_pages_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
using Fields = std::vector<std::string>;

class FixedDiv2PlatePages : public test::FixedDiv2Fixture {
  protected:
    void SetUp() override {
        FixedDiv2Fixture::SetUp();
        governing(2);
    }
};

// Every page of the group carries as many fields as its page text has markers, in each
// alternative, and the pages come in their order: configurations a to d, Pe zero or not,
// abs(Pe) above the shear limit 0.5 or not, governing case 2 or 6. Configuration a adds the
// empty V_RL0020, and its V_RL0021 fills only its first marker (gamma_b).
TEST_F(FixedDiv2PlatePages, EveryPageFillsTheMarkersOfItsText) {
    const struct {
        float config, pe;
        long gov;
        std::vector<std::string> pages;  // after V_RL0013 to V_RL0017 and V_RL0019
    } rows[] = {
        {4.f, 1.f, 2,
         {"V_RL0021", "V_RL0022", "V_RL0023", "V_RL0024", "V_RL0025", "V_RL0027", "V_RL0029",
          "V_RL0031"}},
        {1.f, 0.f, 6,
         {"V_RL0020", "V_RL0022", "V_RL0023", "V_RL0024", "V_RL0026", "V_RL0028", "V_RL0030",
          "V_RL0031"}},
        {2.f, 0.2f, 2,
         {"V_RL0021", "V_RL0022", "V_RL0023", "V_RL0024", "V_RL0025", "V_RL0027", "V_RL0030",
          "V_RL0031"}},
        {3.f, -3.f, 6,
         {"V_RL0021", "V_RL0022", "V_RL0023", "V_RL0024", "V_RL0025", "V_RL0028", "V_RL0029",
          "V_RL0031"}},
    };
    for (const auto& row : rows) {
        newRun();
        word(rec::ConfigurationStored) = row.config;
        word(rec::Pe) = row.pe;
        governing(row.gov);
        report();
        SCOPED_TRACE("configuration " + std::to_string(row.config) + ", Pe " +
                     std::to_string(row.pe));
        std::vector<std::string> seq, lines;
        std::size_t n = 0;
        for (const auto& key : log_.seq) {
            if (key.size() != 8) continue;
            const std::string line = log_.lines[n++];
            if (key < "V_RL0013" || key > "V_RL0031" || key == "V_RL0018") continue;
            if (key == "V_RL0021" && row.config == 1.f) {
                EXPECT_EQ(test::fields(line).size(), 7u) << "gamma_b, five dashes, gamma_b";
                continue;
            }
            seq.push_back(key);
            lines.push_back(line);
        }
        std::vector<std::string> expected{"V_RL0013", "V_RL0014", "V_RL0015",
                                          "V_RL0016", "V_RL0017", "V_RL0019"};
        expected.insert(expected.end(), row.pages.begin(), row.pages.end());
        EXPECT_EQ(seq, expected);
        test::expectMarkersMatchFields(e(), seq, lines);
    }
}

// Pe exactly 0: sigma = 6 Q2 / (mu* (h - h'g)^2) on V_RL0026, no V_RL0025, and the pages
// around it keep their places. Q2 2.5, mu* 0.25, h 1.5, h'g 0.25, sigma 38.4 as stored
// (6 x 2.5 / (0.25 x 1.25^2) = 15 / 0.390625 = 38.4), printed without decimals: 38.
TEST_F(FixedDiv2PlatePages, ZeroPePrintsTheBendingStressOfQ2) {
    word(rec::Pe) = 0.f;
    word(rec::Q2) = 2.5f;
    word(rec::EffLigament) = 0.25f;
    word(rec::Thickness) = 1.5f;
    word(rec::GrooveDepthNet) = 0.25f;
    word(rec::BendingStress) = 38.4f;
    report();
    EXPECT_FALSE(shown("V_RL0025"));
    const Fields f = page("V_RL0026");
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], "2.5");
    EXPECT_EQ(f[1], "0.25");
    EXPECT_EQ(f[2], "1.5");
    EXPECT_EQ(f[3], "0.25");
    EXPECT_EQ(f[4], "38 psi");
    const auto k = log_.keys();
    const auto at = std::find(k.begin(), k.end(), "V_RL0026");
    ASSERT_NE(at, k.end());
    EXPECT_EQ(*(at - 1), "V_RL0024");
    EXPECT_EQ(*(at + 1), "V_RL0027");
}

// The shear check: abs(Pe) strictly above word 3.77 prints V_RL0029 with tau (word 3.75);
// abs(Pe) equal to it prints V_RL0030 with half of word 3.75 (3000 / 2 = 1500).
TEST_F(FixedDiv2PlatePages, ShearCheckRequiredOnlyAboveTheLimit) {
    const struct {
        float pe;
        const char *key, *other, *tau;
    } rows[] = {{-12.5f, "V_RL0030", "V_RL0029", "1500"}, {12.6f, "V_RL0029", "V_RL0030", "3000"}};
    for (const auto& row : rows) {
        newRun();
        word(rec::Pe) = row.pe;
        word(rec::ShearPressureLimit) = 12.5f;
        word(rec::ShearStressBasic) = 3000.f;
        report();
        SCOPED_TRACE(row.key);
        EXPECT_FALSE(shown(row.other));
        const Fields f = page(row.key);
        ASSERT_EQ(f.size(), 13u);
        EXPECT_EQ(f[6], row.pe < 0.f ? "12.5" : "12.6") << "abs(Pe)";
        EXPECT_EQ(f[7], "12.5") << "the limit, word 3.77";
        EXPECT_EQ(f[12].substr(0, 4), row.tau);
    }
}

// The shear data: AL, CL and DL from the bundle cells, Do from the record, D = Do unless
// the shear diameter is chosen as DL; mu (word 1.64) on both formula rows.
TEST_F(FixedDiv2PlatePages, ShearPageDataAndFormula) {
    e().master.M(cells::bundle::BundleArea) = 200.f;
    e().master.M(cells::bundle::BundlePerimeter) = 50.f;
    e().master.M(cells::bundle::ShearReferenceDiameter) = 16.f;
    word(rec::LimitDiameter) = 20.f;
    word(rec::Ligament) = 0.25f;
    word(rec::Thickness) = 2.f;
    word(rec::LimitRadius) = 10.f;
    word(rec::Pe) = 40.f;
    word(rec::ShearPressureLimit) = 100.f;
    word(rec::ShearStressBasic) = 320.f;  // (1/(4 x 0.25)) (20/2) 40 = 400; stored 320
    report();
    const Fields f = page("V_RL0030");
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[0].substr(0, 3), "200");
    EXPECT_EQ(f[1].substr(0, 2), "50");
    EXPECT_EQ(f[2].substr(0, 2), "16");
    EXPECT_EQ(f[3].substr(0, 2), "20");
    EXPECT_EQ(f[4].substr(0, 2), "20") << "D = Do";
    EXPECT_EQ(f[5], "0.25");
    EXPECT_EQ(f[8], "0.25");
    EXPECT_EQ(f[9], "10.0") << "ao";
    EXPECT_EQ(f[10], "2.0");
    EXPECT_EQ(f[11], "40");
    EXPECT_EQ(f[12].substr(0, 4), "160 ") << "320 / 2";
}

// The governing case decides the bending check page: case 0 (no positive thickness) and 4
// take V_RL0027, 5 takes V_RL0028.
TEST_F(FixedDiv2PlatePages, BendingCheckPageOfTheGoverningCase) {
    const struct {
        long gov;
        const char *key, *other;
    } rows[] = {{0, "V_RL0027", "V_RL0028"}, {4, "V_RL0027", "V_RL0028"},
                {5, "V_RL0028", "V_RL0027"}};
    for (const auto& row : rows) {
        newRun();
        governing(row.gov);
        report();
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(shown(row.key));
        EXPECT_FALSE(shown(row.other));
        EXPECT_EQ(page(row.key).size(), 3u);
    }
}

// The overstress flags: abs(stress) equal to its allowable prints one blank, above it the
// first 4 characters of the flag text ("Tubesheet bending ...", "Tubesheet shear ...").
// sigma -25000 against 25000, -25001 against 25000; tau 16000 against 16000, 16001.
TEST_F(FixedDiv2PlatePages, OverstressFlagsOnlyAboveTheAllowable) {
    const struct {
        float sigma, tau;
        const char* flag;
    } rows[] = {{-25000.f, 16000.f, ""}, {-25001.f, -16001.f, "Tube"}};
    for (const auto& row : rows) {
        newRun();
        word(rec::BendingStress) = row.sigma;
        word(rec::BendingAllowable) = 25000.f;
        word(rec::ShearStress) = row.tau;
        word(rec::ShearAllowable) = 16000.f;
        report();
        const Fields bend = page("V_RL0027");
        ASSERT_EQ(bend.size(), 3u);
        EXPECT_EQ(bend[0], row.flag);
        EXPECT_EQ(bend[1].substr(0, 5), std::to_string(static_cast<long>(-row.sigma)))
            << "abs(sigma)";
        EXPECT_EQ(bend[2].substr(0, 5), "25000");
        const Fields shear = page("V_RL0031");
        ASSERT_EQ(shear.size(), 15u);
        EXPECT_EQ(shear[12], row.flag);
        EXPECT_EQ(shear[13].substr(0, 5),
                  std::to_string(static_cast<long>(std::abs(row.tau))))
            << "abs(tau)";
        EXPECT_EQ(shear[14].substr(0, 5), "16000");
    }
}

// gamma: V_RL0017 prints the cell of the largest operating gamma whatever the case; the
// P_gamma row of V_RL0022 takes 0 for governing cases 1 to 3 (case 3 here) and the cell
// from case 4. alpha_t,m 6.5E-6 and alpha_s,m 7.25E-6 print per million: 6.5 and 7.25.
TEST_F(FixedDiv2PlatePages, GammaOfTheDesignCasesIsZero) {
    const struct {
        long gov;
        const char* gammaOfPgamma;
    } rows[] = {{3, "0.0"}, {4, "0.012"}};
    for (const auto& row : rows) {
        newRun();
        governing(row.gov);
        e().master.M(cells::side::LargestDiffExpansion) = 0.012f;
        word(rec::TubeMeanExpansion) = 6.5e-6f;
        word(rec::ShellMeanExpansion) = 7.25e-6f;
        report();
        SCOPED_TRACE(row.gov);
        const Fields g = page("V_RL0017");
        ASSERT_EQ(g.size(), 9u);
        EXPECT_EQ(g[0], std::to_string(row.gov));
        EXPECT_EQ(g[1], "6.5");
        EXPECT_EQ(g[4], "7.25");
        EXPECT_EQ(g[8].substr(0, 6), "0.012 ");
        const Fields p = page("V_RL0022");
        ASSERT_EQ(p.size(), 35u);
        EXPECT_EQ(p[28], row.gammaOfPgamma);
    }
}

// V_RL0017 prints the largest-magnitude gamma of the operating cases of the reported set
// (set 1, side 1 here: -0.3 of cases 5 to 8), not a design case's value, not the other set's
// larger one, and not the master cell, which keeps the largest of any tubesheet and set.
TEST_F(FixedDiv2PlatePages, GammaOfTheReportedSet) {
    const float setOne[] = {-0.2f, 0.25f, -0.3f, 0.1f};
    for (long c = 5; c <= 8; ++c) load(uhxfix::load::FinalGamma, 1, 1, c, 1) = setOne[c - 5];
    load(uhxfix::load::FinalGamma, 1, 1, 2, 1) = 5.f;
    load(uhxfix::load::FinalGamma, 1, 1, 5, 2) = -0.9f;
    e().master.M(cells::side::LargestDiffExpansion) = -0.9f;
    report();
    const Fields g = page("V_RL0017");
    ASSERT_EQ(g.size(), 9u);
    EXPECT_EQ(g[8].substr(0, 5), "-0.3 ");
}

// The pressures on V_RL0022, V_RL0023 and V_RL0024 are those of the case whose record is
// printed (Ps 150, Pt -30), not the governing case's kept pair (a case named by input 295).
TEST_F(FixedDiv2PlatePages, GoverningPressuresOnThePressurePages) {
    e().uhx.fixed.cases(uhxreport::fixkept::GoverningPs) = 0.f;
    e().uhx.fixed.cases(uhxreport::fixkept::GoverningPt) = 300.f;
    word(rec::CasePs) = 150.f;
    word(rec::CasePt) = -30.f;
    report();
    const Fields p22 = page("V_RL0022"), p23 = page("V_RL0023"), p24 = page("V_RL0024");
    ASSERT_EQ(p22.size(), 35u);
    ASSERT_EQ(p23.size(), 20u);
    ASSERT_EQ(p24.size(), 9u);
    EXPECT_EQ(p22[16], "150");
    EXPECT_EQ(p22[23], "-30");
    EXPECT_EQ(p23[2], "150");
    EXPECT_EQ(p23[4], "-30");
    EXPECT_EQ(p24[1], "150");
    EXPECT_EQ(p24[3], "-30");
}

// gamma_b: configuration c prints its letter, the formula (the equation key in the rich
// report), the equation suffix "91)", Gc, G1, Do and gamma_b; configuration a prints the
// empty V_RL0020 and gamma_b alone. Gc 30, G1 28, Do 25: gamma_b = (30 - 28)/25 = 0.08.
TEST_F(FixedDiv2PlatePages, FlangeCoefficientOfEachConfiguration) {
    const struct {
        float config;
        std::int32_t rtf;
        Fields expected;
        bool emptyPage;
    } rows[] = {
        {3.f, 1, {"c", "EQUATION00154", "91)", "30.0", "28.0", "25.0", "0.08"}, false},
        {3.f, 0, {"c", "(Gc-G1)/Do", "91)", "30.0", "28.0", "25.0", "0.08"}, false},
        {2.f, 0, {"b", "(Gc-C)/Do", "90)", "30.0", "32.0", "25.0", "0.08"}, false},
        {4.f, 0, {"d", "(Gc-Gs)/Do", "92)", "30.0", "27.0", "25.0", "0.08"}, false},
        {1.f, 0, {"0.08", "-", "-", "-", "-", "-", "0.08"}, true},
    };
    for (const auto& row : rows) {
        newRun();
        e().report.rtfFlag = row.rtf;
        word(rec::ConfigurationStored) = row.config;
        word(rec::GasketDiameterCopy) = 30.f;
        word(rec::ChannelGasketDiameter) = 28.f;
        word(rec::BoltCircle) = 32.f;
        word(rec::ConfigDValue) = 27.f;
        word(rec::LimitDiameter) = 25.f;
        word(rec::GammaB) = 0.08f;
        report();
        SCOPED_TRACE(row.expected[0]);
        EXPECT_EQ(page("V_RL0021"), row.expected);
        EXPECT_EQ(shown("V_RL0020"), row.emptyPage);
        if (row.emptyPage) {
            EXPECT_TRUE(page("V_RL0020").empty());
        }
    }
}

// The layout digit of the curves follows the layout item (27 triangular, 28 square), also
// when the vocabulary names the triangular layout in another language; the name prints its
// first 4 characters. Pitch pattern code 1 takes item 27, 3 item 28.
TEST_F(FixedDiv2PlatePages, LayoutDigitFollowsTheLayoutItem) {
    const struct {
        float pattern;
        std::string itemText, name, digit;
    } rows[] = {
        {1.f, "", "Tria", "1"},
        {3.f, "", "Squa", "2"},
        {1.f, "Pas triangulaire", "Pas", "1"},
    };
    for (const auto& row : rows) {
        newRun();
        if (!row.itemText.empty()) {
            auto& buf = e().report.vocab.setD.c;
            const std::string_view item = VocabText("V_VVOD", buf, 3, 27);
            ASSERT_EQ(item.size(), 24u);
            const auto at = static_cast<std::size_t>(item.data() - buf.data());
            std::string text = row.itemText;
            text.resize(item.size(), ' ');
            std::memcpy(buf.data() + at, text.data(), text.size());
        }
        word(rec::PitchPattern) = row.pattern;
        word(rec::Thickness) = 1.5f;
        word(rec::Pitch) = 1.25f;
        word(rec::HOverP) = 1.2f;  // 1.5 / 1.25
        word(rec::EffLigament) = 0.3f;
        report();
        SCOPED_TRACE(row.name);
        const Fields f = page("V_RL0013");
        ASSERT_EQ(f.size(), 20u);
        EXPECT_EQ(f[0], row.name);
        EXPECT_EQ(f[1].substr(0, 4), "1.5 ");
        EXPECT_EQ(f[2].substr(0, 5), "1.25 ");
        EXPECT_EQ(f[3], "1.2");
        EXPECT_EQ(f[4], "0.3");
        EXPECT_EQ(f[5], row.digit);
    }
}

}  // namespace fixed_div2_plate_pages_test
}  // namespace
}  // namespace kalvo
