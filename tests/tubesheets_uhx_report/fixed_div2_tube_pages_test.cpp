// The tube, joint, shell and channel pages of the fixed-tubesheet report in the Division 2
// form: the pages of each configuration up to the component break, the smallest allowable
// joint load, the overstress flags of the tube stress and of buckling, the buckling pages
// and the shell and channel allowables of the closing page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "tubesheets/uhx/report/fixed_div2_state.h"
#include "tubesheets_uhx_report/fixed_div2_fixture.h"

namespace kalvo {
namespace {
namespace fixed_div2_tube_pages_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
using Fields = std::vector<std::string>;

// The number of a field, without its unit.
std::string number(const std::string& field) { return field.substr(0, field.find(' ')); }

class FixedDiv2TubePages : public test::FixedDiv2Fixture {
  protected:
    void SetUp() override {
        FixedDiv2Fixture::SetUp();
        governing(2);
    }
    float& joint(long n) { return e().uhx.joint.words(n); }
    // The keys of the group, from V_RL0032 up to the first component break after it, and
    // whether the break follows the last page at once.
    // Their value lines go to `lines`.
    std::vector<std::string> group(bool& breakFollows, std::vector<std::string>& lines) const {
        std::vector<std::string> keys;
        breakFollows = false;
        bool in = false;
        std::size_t n = 0;
        for (std::size_t i = 0; i < log_.seq.size(); ++i) {
            const std::string& s = log_.seq[i];
            if (in && s == "C") {
                breakFollows = log_.seq[i - 1].size() == 8;
                break;
            }
            if (s.size() != 8) continue;
            in = in || s == "V_RL0032";
            if (in) {
                keys.push_back(s);
                lines.push_back(log_.lines[n]);
            }
            ++n;
        }
        return keys;
    }
};

// The pages of each configuration, Pe zero or not, Ct against Ft and the governing case, up
// to the one component break that closes the group; every page fills the markers of its
// text. Configuration d ends with V_RL0045, b and c add the shell check, a the channel page
// and the shell and channel check.
TEST_F(FixedDiv2TubePages, PagesOfEachConfigurationUpToTheBreak) {
    const struct {
        float config, pe, ct, ft;
        long gov;
        std::vector<std::string> pages;
    } rows[] = {
        {4.f, 1.f, 100.f, 120.f, 2,
         {"V_RL0032", "V_RL0033", "V_RL0035", "V_RL0036", "V_RL0038", "V_RL0039", "V_RL0040",
          "V_RL0042", "V_RL0044", "V_RL0045"}},
        {1.f, 0.f, 130.f, 120.f, 5,
         {"V_RL0032", "V_RL0034", "V_RL0035", "V_RL0037", "V_RL0038", "V_RL0039", "V_RL0041",
          "V_RL0043", "V_RL0044", "V_RL0045", "V_RL0046", "V_RL0047", "V_RL0049"}},
        {1.f, 2.f, 120.f, 120.f, 2,
         {"V_RL0032", "V_RL0033", "V_RL0035", "V_RL0036", "V_RL0038", "V_RL0039", "V_RL0040",
          "V_RL0042", "V_RL0044", "V_RL0045", "V_RL0046", "V_RL0047", "V_RL0048"}},
        {2.f, -1.f, 130.f, 120.f, 4,
         {"V_RL0032", "V_RL0033", "V_RL0035", "V_RL0036", "V_RL0038", "V_RL0039", "V_RL0040",
          "V_RL0043", "V_RL0044", "V_RL0045", "V_RL0046", "V_RL0050"}},
        {3.f, 0.f, 100.f, 120.f, 6,
         {"V_RL0032", "V_RL0034", "V_RL0035", "V_RL0037", "V_RL0038", "V_RL0039", "V_RL0041",
          "V_RL0042", "V_RL0044", "V_RL0045", "V_RL0046", "V_RL0051"}},
    };
    for (const auto& row : rows) {
        newRun();
        word(rec::ConfigurationStored) = row.config;
        word(rec::Pe) = row.pe;
        word(rec::BucklingCt) = row.ct;
        word(rec::Slenderness) = row.ft;
        governing(row.gov);
        report();
        SCOPED_TRACE("configuration " + std::to_string(row.config) + ", case " +
                     std::to_string(row.gov));
        bool breakFollows = false;
        std::vector<std::string> lines;
        const std::vector<std::string> keys = group(breakFollows, lines);
        EXPECT_EQ(keys, row.pages);
        EXPECT_TRUE(breakFollows) << "the component break follows the last page at once";
        test::expectMarkersMatchFields(e(), keys, lines);
    }
}

// The smallest allowable joint load on V_RL0038 (fields 5 to 11: L1, L2, L3, L4, Lmax, W,
// Lmax). The order list of the joint type codes is 10, 9, 8, 2, 1, 7, 6, 5, 4, 3.
//  - case 2, weld kind 1: L2 = word 899; code 5 -> column 1; L3 = word 63 + 10 (2-1) + 1 = 74,
//    L4 = word 193 + 10 + 1 = 204; L1 0 -> "-". Lmax = min(1e6, 2600, 1800, 1e6) = 1800.
//  - case 5, weld kind 2: L2 = word 902 = 900; code 0 -> 1 -> column 10; L3 = word
//    63 + 40 + 10 = 113 = 1200, L4 = word 193 + 40 + 10 = 243 = 700; L1 3000:
//    Lmax = min(3000, 900, 1200, 700) = 700.
//  - case 3, weld kind 2: L2 = word 900 = 500 (not 902); code 1 -> column 10, L3 = word
//    63 + 20 + 10 = 93 = 0 -> 1e6, L4 = word 223 = 0; Lmax = 500.
//  - weld kind 3, all loads 0: "-", "-", "-", 0, and no allowable at all: Lmax "-".
//  - L1 not a number, the rest 0: the number never governs, and Lmax is again "-".
//  - L1 -5, the rest 0: "-" for L1, but Lmax = min(-5, 1e6, 1e6, 1e6) = -5.
//  - code 12: beyond the order list, L3 and L4 0 although every table word holds 5.
//  - code 3 with its list entry (word 628) 11: outside the columns, L3 and L4 0.
TEST_F(FixedDiv2TubePages, SmallestAllowableJointLoad) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        long gov;
        float kind, l1, code, entry628, tableFill;
        std::vector<std::pair<long, float>> words;
        std::vector<std::string> expected;  // L1, L2, L3, L4, Lmax, W, Lmax
    } rows[] = {
        {"case 2", 2, 1.f, 0.f, 5.f, 8.f, 0.f, {{899, 2600.f}, {901, 10.f}, {74, 1800.f}},
         {"-", "2600", "1800", "0", "1800", "900", "1800"}},
        {"case 5", 5, 2.f, 3000.f, 0.f, 8.f, 0.f,
         {{900, 50.f}, {902, 900.f}, {113, 1200.f}, {243, 700.f}},
         {"3000", "900", "1200", "700", "700", "900", "700"}},
        {"case 3", 3, 2.f, 0.f, 1.f, 8.f, 0.f, {{900, 500.f}, {902, 20.f}},
         {"-", "500", "-", "0", "500", "900", "500"}},
        {"all 0", 2, 3.f, 0.f, 5.f, 8.f, 0.f, {{899, 2600.f}},
         {"-", "-", "-", "0", "-", "900", "-"}},
        {"L1 no number", 2, 0.f, nan, 5.f, 8.f, 0.f, {}, {"-", "-", "-", "0", "-", "900", "-"}},
        {"L1 negative", 2, 0.f, -5.f, 5.f, 8.f, 0.f, {}, {"-", "-", "-", "0", "-5", "900", "-5"}},
        {"code 12", 2, 0.f, 2000.f, 12.f, 8.f, 5.f, {},
         {"2000", "-", "-", "0", "2000", "900", "2000"}},
        {"entry 11", 2, 0.f, 2000.f, 3.f, 11.f, 5.f, {},
         {"2000", "-", "-", "0", "2000", "900", "2000"}},
    };
    for (const auto& row : rows) {
        newRun();
        governing(row.gov);
        word(rec::TubeLoadCopy) = 900.f;
        e().input.cells(in::TubeWeldKind) = row.kind;
        e().master.M(cells::bundle::TubeThroatShear) = row.l1;
        joint(tshjoint::JointType) = row.code;
        for (long n = tshjoint::CaseLoadUntested(1, 1);
             n <= tshjoint::CaseLoadTested(tshjoint::kEntries, tshjoint::kLoadCases); ++n)
            joint(n) = row.tableFill;
        joint(628) = row.entry628;
        for (const auto& [n, v] : row.words) joint(n) = v;
        report();
        SCOPED_TRACE(row.what);
        const Fields f = page("V_RL0038");
        ASSERT_EQ(f.size(), 12u);
        for (std::size_t i = 0; i < row.expected.size(); ++i)
            EXPECT_EQ(number(f[5 + i]), row.expected[i]) << "field " << 5 + i;
    }
}

// The tube stress check: sigma_t,max equal to its allowable (word 2.14) prints one blank,
// above it the first 4 characters of the tube flag. The buckling check flags a negative
// sigma_t,min whose magnitude exceeds the larger of the two buckling allowables:
// max(3000, 4000) = 4000 against abs(-4000) (no flag) and abs(-4001) (flag); a positive
// sigma_t,min (0 stored) is never flagged.
TEST_F(FixedDiv2TubePages, TubeAndBucklingFlagsOnlyBeyondTheAllowable) {
    const struct {
        float largest, smallest;
        bool tubeFlag, bucklingFlag;
    } rows[] = {{20000.f, -4000.f, false, false},
                {20001.f, -4001.f, true, true},
                {20001.f, 0.f, true, false}};
    for (const auto& row : rows) {
        newRun();
        word(rec::TubeStressLargest) = row.largest;
        word(rec::TubeCaseAllowable) = 20000.f;
        word(rec::TubeStressCompressive) = row.smallest;
        word(rec::BucklingEuler) = 3000.f;
        word(rec::BucklingInelastic) = 4000.f;
        report();
        SCOPED_TRACE(std::to_string(row.largest));
        const Fields check = page("V_RL0036");
        ASSERT_EQ(check.size(), 3u);
        EXPECT_EQ(number(check[0]), std::to_string(static_cast<long>(row.largest)));
        EXPECT_EQ(number(check[1]), "20000");
        EXPECT_EQ(check[2].empty(), !row.tubeFlag);
        EXPECT_LE(check[2].size(), 4u);
        const Fields buckling = page("V_RL0044");
        ASSERT_EQ(buckling.size(), 6u);
        EXPECT_EQ(number(buckling[3]),
                  std::to_string(static_cast<long>(std::abs(row.smallest))));
        EXPECT_EQ(number(buckling[4]), "4000") << "the larger of words 2.24 and 2.25";
        EXPECT_EQ(buckling[5].empty(), !row.bucklingFlag);
    }
}

// The slenderness page: k 0.6, l 40, lt = k l = 24; dt 1, tt 0.1:
// rt = sqrt(1^2 + (1 - 0.2)^2) / 4 = sqrt(1.64) / 4 = 0.3202; Ft = 24 / 0.3202 = 74.96;
// Ct = sqrt(2 pi^2 x 28.3e6 / 40000) = sqrt(13965.0) = 118.2.
TEST_F(FixedDiv2TubePages, SlendernessPageTakesTheSpanFromTheTubeCells) {
    e().master.M(cells::bundle::TubeSpanFactor) = 0.6f;
    e().master.M(cells::bundle::LongestTubeSpan) = 40.f;
    e().master.M(cells::bundle::TubeEffectiveLength) = 24.f;
    word(rec::TubeOD) = 1.f;
    word(rec::TubeWallThickness) = 0.1f;
    word(rec::TubeGyration) = 0.3202f;
    word(rec::Slenderness) = 74.96f;
    word(rec::TubeModulusCase) = 28.3e6f;
    word(rec::TubeYield) = 40000.f;
    word(rec::BucklingCt) = 118.2f;
    report();
    const Fields f = page("V_RL0039");
    ASSERT_EQ(f.size(), 15u);
    EXPECT_EQ(f[0], "0.6") << "k";
    EXPECT_EQ(number(f[1]), "40.0") << "l";
    EXPECT_EQ(number(f[4]), "24.0") << "lt";
    EXPECT_EQ(number(f[8]), "0.3202") << "rt";
    EXPECT_EQ(f[9], "24.0") << "lt of Ft";
    EXPECT_EQ(f[11], "74.96") << "Ft";
    EXPECT_EQ(f[14], "118.2") << "Ct";
}

// Buckling: Ct equal to Ft takes the elastic page; without a tube in compression Fs and
// the buckling allowables are 0 and print "-" (Fs on V_RL0040, Stb on V_RL0042/43).
TEST_F(FixedDiv2TubePages, BucklingPagesDashWhatWasNotFormed) {
    const struct {
        float ct, fs, euler, inelastic;
        const char *key, *other;
        std::size_t stbField;
        const char *fsText, *stbText;
    } rows[] = {{74.96f, 1.75f, 12000.f, 0.f, "V_RL0042", "V_RL0043", 4, "1.75", "12000"},
                {74.96f, 0.f, 0.f, 0.f, "V_RL0042", "V_RL0043", 4, "-", "-"},
                {80.f, 1.5f, 0.f, 15000.f, "V_RL0043", "V_RL0042", 5, "1.5", "15000"},
                {80.f, 0.f, 0.f, 0.f, "V_RL0043", "V_RL0042", 5, "-", "-"}};
    for (const auto& row : rows) {
        newRun();
        word(rec::BucklingCt) = row.ct;
        word(rec::Slenderness) = 74.96f;
        word(rec::BucklingFs) = row.fs;
        word(rec::BucklingEuler) = row.euler;
        word(rec::BucklingInelastic) = row.inelastic;
        report();
        SCOPED_TRACE(std::string(row.key) + " Fs " + row.fsText);
        EXPECT_FALSE(shown(row.other));
        const Fields fs = page("V_RL0040");
        ASSERT_EQ(fs.size(), 6u);
        EXPECT_EQ(fs[5], row.fsText);
        const Fields f = page(row.key);
        ASSERT_EQ(f.size(), row.stbField + 1);
        EXPECT_EQ(number(f[row.stbField]), row.stbText);
    }
}

// The allowables of the closing page: a governing case up to 3 takes word 2.30 (2.34) when
// facts (factc) is exactly 1, else word 2.99 (2.100); a case above 3 always the latter.
TEST_F(FixedDiv2TubePages, ShellAndChannelAllowables) {
    const struct {
        float config;
        long gov;
        float facts, factc;
        const char* key;
        std::vector<std::string> expected;  // sigma_s, S_all,s[, sigma_c, S_all,c]
    } rows[] = {
        {2.f, 3, 1.f, 1.f, "V_RL0050", {"21000", "30000"}},
        {2.f, 3, 0.9f, 1.f, "V_RL0050", {"21000", "60000"}},
        {3.f, 5, 1.f, 1.f, "V_RL0051", {"21000", "60000"}},
        {1.f, 2, 0.9f, 1.f, "V_RL0048", {"21000", "60000", "19000", "25000"}},
        {1.f, 3, 1.f, 0.8f, "V_RL0048", {"21000", "30000", "19000", "50000"}},
        {1.f, 5, 1.f, 1.f, "V_RL0049", {"21000", "60000", "19000", "50000"}},
    };
    for (const auto& row : rows) {
        newRun();
        word(rec::ConfigurationStored) = row.config;
        governing(row.gov);
        word(rec::ShellStress) = 21000.f;
        word(rec::ChannelStress) = 19000.f;
        word(rec::ShellCaseAllowable) = 30000.f;
        word(rec::ShellSps) = 60000.f;
        word(rec::ChannelCaseAllowable) = 25000.f;
        word(rec::ChannelSps) = 50000.f;
        word(rec::ShellPlasticFactor) = row.facts;
        word(rec::ChannelPlasticFactor) = row.factc;
        report();
        SCOPED_TRACE(std::string(row.key) + " case " + std::to_string(row.gov));
        const Fields f = page(row.key);
        ASSERT_EQ(f.size(), row.expected.size());
        for (std::size_t i = 0; i < f.size(); ++i) EXPECT_EQ(number(f[i]), row.expected[i]);
    }
}

// The shell membrane page: the two references of the form ("10", "0" for configuration d,
// "11", "1" otherwise), then ao, Pe, rho_s, Ps, Pt, Ds, ts, ts, Pt, as, Ds, ts, ts and
// sigma_s,m. ao 10, Pe 1, rho_s 1.1, Ds 20, ts 0.5, as 10.25:
// sigma_s,m = 100/(20.5 x 0.5) (1 + 0.21 (Ps - Pt)) + 105.0625/(20.5 x 0.5) Pt, with
// Ps = Pt = 0: 100/10.25 = 9.756, stored 9.756 and printed 10.
TEST_F(FixedDiv2TubePages, ShellMembranePageAndItsReferences) {
    const struct {
        float config;
        const char *first, *second;
    } rows[] = {{4.f, "10", "0"}, {2.f, "11", "1"}};
    for (const auto& row : rows) {
        newRun();
        word(rec::ConfigurationStored) = row.config;
        word(rec::LimitRadius) = 10.f;
        word(rec::ShellRadiusRatio) = 1.1f;
        word(rec::ShellDiameterCopy) = 20.f;
        word(rec::ShellThicknessGiven) = 0.5f;
        word(rec::ShellRadius) = 10.25f;
        word(rec::ShellMembrane) = 9.756f;
        report();
        const Fields f = page("V_RL0045");
        ASSERT_EQ(f.size(), 16u);
        EXPECT_EQ(f[0], row.first);
        EXPECT_EQ(f[1], row.second);
        EXPECT_EQ(f[2], "10.0") << "ao";
        EXPECT_EQ(f[4], "1.1") << "rho_s";
        EXPECT_EQ(f[7], "20.0") << "Ds";
        EXPECT_EQ(f[8], "0.5") << "ts";
        EXPECT_EQ(f[11], "10.25") << "as";
        EXPECT_EQ(number(f[15]), "10") << "sigma_s,m";
    }
}

}  // namespace fixed_div2_tube_pages_test
}  // namespace
}  // namespace kalvo
