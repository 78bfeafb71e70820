// The detailed report of a RUVOZ-rule U-tube tubesheet: the blocks and page breaks of each
// configuration, the labels and dashes, the five verdicts (texts, or equation keys in rich
// text), the selector by rear-head type, and that every page has a place for each field.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/assign_cells.h"
#include "core/cells/cylinder.h"
#include "core/records/ruvozut.h"
#include "core/setup_cells.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"
#include "report/tokens.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "tubesheets/ruvoz/report/utube_report.h"

namespace kalvo {
namespace {

namespace r = ruvozut::rec;

// Pages in order as their keys, a report-page break as "|", with each page's value line.
struct PageLog final : PageLayer {
    std::vector<std::string> seq, lines;
    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view, std::span<char, 6>) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    std::string line(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s == key) return lines[n];
            if (s != "|") ++n;
        }
        return {};
    }
};

using test::fields;

int markerCount(Engine& e, const std::string& key) {
    std::array<char, page::kWorkBytes> work;
    if (ReadLanguagePage(e, key.substr(0, 4) + ".ENG", work, std::stoi(key.substr(4))) !=
        page::Read)
        return -1;
    std::string pictures;
    const PageCells body =
        AssemblePage(e, "DO ", {work.data(), page::kRecordBytes}, pictures).body;
    int n = 0;
    for (const char c : body) n += c == '{' || c == '}' || c == '`' || c == '~';
    return n;
}

std::string trimmed(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? "" : std::string(s.substr(0, last + 1));
}

const std::vector<std::string> kVerdictTexts = {"Sb OK", "Sb Not OK", "Sseq OK", "Sceq OK",
                                                "Sieq OK", "Not OK", "St OK", "St Not OK"};

class UtubeReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        test::setUnits(e(), 2);
        e().report.tokens.unitSystem = 2;
        e().platform.setPages(&pages_);
        e().master.M(cells::cylinder::RearHeadType) = 75.f;
        e().master.M(setup::cell::LayoutPattern) = 1.f;
        // Configuration d1 (7); gasket diameters 84, 85 and integral ones 118.. 121 left 0.
        w(r::Configuration) = 7.f;
        w(r::GasketShellLow) = 600.f;  // 88
        w(r::GasketShellHigh) = 610.f;  // 89
        // Tube axial stress of the three cases; the joint allowable 94.4.
        w(218) = -2.5f, w(219) = 4.32014f, w(220) = 1.f;
        w(r::JointAllowable) = 94.4f;
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    float& w(long word) { return e().store.in(word); }
    void print() {
        pages_ = {};
        RTSCSL(e(), "DO ", 11);
    }
    std::vector<std::string> f(const std::string& key) { return fields(pages_.line(key)); }
    // Every verdict text or equation key on the printed pages.
    std::vector<std::string> verdicts() const {
        std::vector<std::string> out;
        for (const auto& l : pages_.lines)
            for (const auto& x : fields(l))
                if (x.rfind("EQUATION", 0) == 0 ||
                    std::find(kVerdictTexts.begin(), kVerdictTexts.end(), x) !=
                        kVerdictTexts.end())
                    out.push_back(x);
        return out;
    }
    void expectEveryField() {
        std::size_t n = 0;
        for (const auto& key : pages_.seq) {
            if (key == "|") continue;
            EXPECT_EQ(markerCount(e(), key), static_cast<int>(fields(pages_.lines[n++]).size()))
                << key;
        }
    }

    test::RunTree tree_;
    PageLog pages_;
};

TEST_F(UtubeReport, ConfigurationD1PrintsSixBlocksAndTheJointVerdictOnly) {
    print();
    const std::vector<std::string> expected = {"V_CO0081", "|", "V_CO0082", "V_CO0083", "|",
                                               "V_CO0084", "V_CO0079", "|", "V_CO0072"};
    EXPECT_EQ(pages_.seq, expected);
    const auto p83 = f("V_CO0083");
    ASSERT_EQ(p83.size(), 14u);
    EXPECT_EQ(p83[0], "d1");
    // Words 84, 85, 118, 119 (places 3-6) and 120, 121 (places 12, 13) are 0: "-".
    for (const int i : {3, 4, 5, 6, 12, 13}) EXPECT_EQ(p83[i], "-") << i;
    EXPECT_EQ(p83[10], "600") << "word 88 above 0 prints its value";
    // |max(-2.5, 4.32014, 1)| = 4.32014 <= 94.4.
    EXPECT_EQ(verdicts(), std::vector<std::string>{"St OK"});
    const auto p72 = f("V_CO0072");
    ASSERT_EQ(p72.size(), 21u);
    EXPECT_EQ(std::count(p72.begin(), p72.end(), "C7.A2.8.1"), 2) << "pattern code 1";
    expectEveryField();
}

struct Case {
    const char* why;
    float configuration, pattern;
    std::int64_t rtf;
    std::array<float, 3> shellStress;  // words 237..239 against word 145 = 150
    std::array<float, 3> jointStress;  // words 218..220 against word 177 = 94.4
    std::vector<std::string> verdicts;
    const char* clause;
    std::size_t pages;
    const char* source;
};

TEST_F(UtubeReport, VerdictsByConfigurationAndRichText) {
    const std::vector<Case> table = {
        {"configuration a: nine blocks, the shell fails on 200 > 150", 1.f, 2.f, 0,
         {10.f, 200.f, 10.f}, {1.f, 2.f, 3.f},
         {"Sb OK", "Not OK", "Sceq OK", "St OK"}, "C7.A2.8.1", 9,
         "139 = 0 <= 149 = 0; 200 > 150; 240..242 = 0 <= 0; |3| <= 94.4; pattern 2 <= 2"},
        {"rich text: equation keys in place of every verdict text", 1.f, 3.f, 1,
         {10.f, 200.f, 10.f}, {1.f, 2.f, 3.f},
         {"EQUATION00454", "EQUATION00457", "EQUATION00458", "EQUATION00462"}, "C7.A2.8.2", 9,
         "same checks as above; pattern 3 is square"},
        {"the shell limit itself passes (strict comparison)", 1.f, 1.f, 0,
         {150.f, 150.f, 150.f}, {1.f, 2.f, 3.f}, {"Sb OK", "Sseq OK", "Sceq OK", "St OK"},
         "C7.A2.8.1", 9, "150 > 150 is false"},
        {"joint: the absolute value of the largest case, not of the most negative", 7.f, 1.f,
         0, {0.f, 0.f, 0.f}, {-200.f, -150.f, -100.f}, {"St Not OK"}, "C7.A2.8.1", 6,
         "max(-200, -150, -100) = -100; |-100| = 100 > 94.4"},
        {"joint: a large negative that is not the largest passes", 6.f, 1.f, 0,
         {0.f, 0.f, 0.f}, {-200.f, 50.f, 0.f}, {"St OK"}, "C7.A2.8.1", 6,
         "max = 50; 50 <= 94.4"},
        {"flanged configuration b1: cylinder and bending checks, ring plate last", 2.f, 1.f, 0,
         {0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, {"Sb OK", "Sieq OK", "St OK"}, "C7.A2.8.1", 9,
         "225..227 = 0 <= 172 = 0"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.why);
        w(r::Configuration) = c.configuration;
        e().master.M(setup::cell::LayoutPattern) = c.pattern;
        e().report.rtfFlag = c.rtf;
        w(r::ShellLimit) = 150.f;
        for (int k = 0; k < 3; ++k) {
            w(237 + k) = c.shellStress[static_cast<std::size_t>(k)];
            w(218 + k) = c.jointStress[static_cast<std::size_t>(k)];
        }
        print();
        EXPECT_EQ(verdicts(), c.verdicts);
        const std::size_t pages = static_cast<std::size_t>(
            std::count_if(pages_.seq.begin(), pages_.seq.end(),
                          [](const std::string& s) { return s != "|"; }));
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(pages_.seq.size() - pages, c.pages / 2) << "a break before every 2nd block";
        EXPECT_EQ(f("V_CO0072")[16], c.clause);
        if (c.rtf > 0) {
            for (const auto& l : pages_.lines)
                for (const auto& x : fields(l))
                    EXPECT_EQ(std::find(kVerdictTexts.begin(), kVerdictTexts.end(), x),
                              kVerdictTexts.end());
        }
        expectEveryField();
    }
    e().report.rtfFlag = 0;
}

TEST_F(UtubeReport, FlangedConfigurationEndsWithTheRingPlate) {
    w(r::Configuration) = 3.f;
    print();
    const std::vector<std::string> expected = {
        "V_CO0081", "|", "V_CO0082", "V_CO0083", "|", "V_CO0091", "V_CO0092", "|",
        "V_CO0093", "V_CO0079", "|", "V_CO0072", "V_CO0074"};
    EXPECT_EQ(pages_.seq, expected);
    EXPECT_EQ(f("V_CO0083")[0], "e1");
}

// Floating-head unit (rear head outside 70..79): the stationary tubesheet in configuration
// d1 with no body-flange materials, so both stress pages are written.
class FloatingReport : public UtubeReport {
  protected:
    void SetUp() override {
        UtubeReport::SetUp();
        e().store.in = {};
        e().master.M(cells::cylinder::RearHeadType) = 60.f;
        w(145) = 7.f;
        w(156) = 812.5f;
        w(189) = 900.f;
        w(146) = 0.f, w(184) = 0.f, w(185) = 0.f;
        w(190) = 910.f, w(147) = 880.f, w(186) = 810.f, w(187) = 990.f;
    }
    std::vector<std::string> pageKeys() const {
        std::vector<std::string> k;
        for (const auto& s : pages_.seq)
            if (s != "|") k.push_back(s);
        return k;
    }
};

TEST_F(FloatingReport, StationaryTubesheetPagesLabelsAndPlaces) {
    w(147) = std::numeric_limits<float>::quiet_NaN();  // not a number: "-" as well
    print();
    const std::vector<std::string> expected = {
        "|", "V_CO0121", "V_CO0122", "V_CO0123", "|", "V_CO0124", "V_CO0125", "V_CO0126",
        "|", "V_CO0127", "V_CO0128", "V_CO0129", "|", "V_CO0130", "V_CO0131", "|", "V_CO0132",
        "|", "V_CO0072", "V_CO0073", "|", "V_CO0076"};
    EXPECT_EQ(pages_.seq, expected);
    const auto p123 = f("V_CO0123");
    ASSERT_EQ(p123.size(), 14u);
    EXPECT_EQ(p123[0], "d1");
    EXPECT_EQ(p123[3], "900 " + trimmed(UnitLabel(1, 2))) << "word 189 with its unit";
    // Rows 6, 12, 13: words 146, 184, 185 are 0.
    EXPECT_EQ(p123[5], "-");
    EXPECT_EQ(p123[6], "-") << "word 147 not a number";
    EXPECT_EQ(p123[12], "-");
    EXPECT_EQ(p123[13], "-");
    EXPECT_EQ(p123[11], "990") << "word 187 above 0";
    const auto p130 = f("V_CO0130");
    ASSERT_EQ(p130.size(), 22u);
    EXPECT_EQ(p130[1], "d1");
    const std::vector<std::string> places(p130.begin() + 17, p130.begin() + 21);
    EXPECT_EQ(places, (std::vector<std::string>{"-", "-", "812.5 " + trimmed(UnitLabel(1, 2)),
                                                "-"}))
        << "configuration 7: place 3";
    EXPECT_TRUE(f("V_CO0132").empty()) << "no item";
    const auto p73 = f("V_CO0073");
    ASSERT_EQ(p73.size(), 49u);
    EXPECT_EQ(p73[1], "0 " + trimmed(UnitLabel(1, 2))) << "the placeholder with its unit";
    EXPECT_EQ(std::vector<std::string>(p73.begin() + 14, p73.begin() + 18),
              std::vector<std::string>(4, "-"));
    EXPECT_EQ(f("V_CO0131")[2], "0") << "the placeholder between words 259 and 260";
    expectEveryField();
}

struct FloatCase {
    const char* why;
    std::int64_t tubesheet;
    float configuration, arrangement, flange17, flange21;
    const char* label;
    int place;  // place of word 156 on V_CO0130 (1 to 4)
    bool ringPlate;
    std::size_t pages;
    const char* source;
};

TEST_F(FloatingReport, TubesheetArrangementAndFlangesChooseThePages) {
    const std::vector<FloatCase> table = {
        {"stationary b1 adds the ring plate", 11, 2.f, 2.f, 0.f, 0.f, "b1", 2, true, 16,
         "code 2 or 3 for tubesheet 11; place 2 for codes 2 and 4"},
        {"stationary a: no ring plate, place 1", 11, 1.f, 1.f, 0.f, 0.f, "a", 1, false, 15,
         "code 1 is neither 2 nor 3"},
        {"floating tubesheet B: arrangement label, no ring plate", 12, 2.f, 2.f, 0.f, 0.f, "B",
         2, false, 15, "word 257 = 2"},
        {"floating tubesheet A with both body flanges set", 12, 5.f, 1.f, 4.f, 4.f, "A", 4,
         true, 14, "word 257 = 1; M(2,17), M(2,21) > 0 drop V_CO0129, V_CO0128; code 5 place 4"},
        {"configuration 6 takes the first place; an unknown arrangement prints blanks", 12, 6.f,
         9.f, 0.f, 0.f, "", 1, false, 15, "codes 1 and 6: place 1"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.why);
        w(145) = c.configuration;
        w(257) = c.arrangement;
        e().master.M(mcell::FrontCoverFlangeMaterial) = c.flange17;
        e().master.M(mcell::BodyFlange21Material) = c.flange21;
        pages_ = {};
        RTSCSL(e(), "DO ", c.tubesheet);
        const auto keys = pageKeys();
        EXPECT_EQ(keys.size(), c.pages);
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "V_CO0074"), c.ringPlate ? 1 : 0);
        EXPECT_EQ(std::count(pages_.seq.begin(), pages_.seq.end(), "|"), 7);
        // The break before the ring-plate place is made either way.
        EXPECT_EQ(pages_.seq[pages_.seq.size() - (c.ringPlate ? 3 : 2)], "|");
        EXPECT_EQ(f("V_CO0123")[0], c.label);
        const auto p130 = f("V_CO0130");
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(p130[static_cast<std::size_t>(16 + i)] == "-", i != c.place) << i;
        expectEveryField();
    }
}

TEST_F(FloatingReport, ClauseByTubePattern) {
    for (const auto& [pattern, clause] :
         {std::pair{2.f, "C7.A2.8.1"}, std::pair{2.5f, "C7.A2.8.2"}}) {
        e().master.M(setup::cell::LayoutPattern) = pattern;
        print();
        const auto p72 = f("V_CO0072");
        EXPECT_EQ(std::count(p72.begin(), p72.end(), clause), 2) << pattern;
    }
}

}  // namespace
}  // namespace kalvo
