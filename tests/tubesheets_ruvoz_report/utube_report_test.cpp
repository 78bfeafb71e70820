// The detailed report of a RUVOZ-rule U-tube tubesheet: the blocks and page breaks of each
// configuration, the labels and dashes, the five verdicts (texts, or equation keys in rich
// text), the selector by rear-head type, and that every page has a place for each field and
// room for it; also the reports of the records that the U-tube and floating-head designs
// leave.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/ruvozflt.h"
#include "core/records/ruvozrb.h"
#include "core/records/ruvozut.h"
#include "engine.h"
#include "materials/prop.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"
#include "report/tokens.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "support/page_markers.h"
#include "tubesheets/ruvoz/floating.h"
#include "tubesheets/ruvoz/report/utube_report.h"
#include "tubesheets/ruvoz/utube.h"

namespace kalvo {
namespace {
namespace utube_report_test {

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

using test::markerCount;

// Each field of a page placed at its marker without running into the page's own text or
// into a later field: the cells it covers are blank in the page text, the cell after it
// too (or the row ends there), and the field still reads whole once every field is placed.
// Returns the fields that do not, as "row: field".
std::vector<std::string> crowdedFields(Engine& e, const std::string& key,
                                       const std::string& line) {
    std::array<char, page::kWorkBytes> work;
    if (ReadLanguagePage(e, key.substr(0, 4) + ".ENG", work, std::stoi(key.substr(4))) !=
        page::Read)
        return {"no page"};
    std::string pictures;
    const PageCells body =
        AssemblePage(e, "DO ", {work.data(), page::kRecordBytes}, pictures).body;
    const FilledPage filled = FillPage(body, line);
    const auto blank = [&](int cell) {
        const char c = body[static_cast<std::size_t>(cell)];
        return c == ' ' || c == '\0';
    };
    std::vector<std::string> out;
    for (int k = 0; k < page::kScreenSize; ++k) {
        const int start = filled.valueStart[static_cast<std::size_t>(k)];
        if (start < 0 || body[static_cast<std::size_t>(k)] != '{') continue;
        const auto from = static_cast<std::size_t>(start);
        const std::string field =
            filled.valueLine.substr(from, filled.valueLine.find(kFieldDelimiter, from) - from);
        const int len = static_cast<int>(field.size());
        const int rowEnd = (k / page::kWidth + 1) * page::kWidth - 1;  // the flag column
        bool ok = k + len <= rowEnd;
        for (int j = 1; ok && j <= len && k + j < rowEnd; ++j) ok = blank(k + j);
        ok = ok && std::string(filled.text.data() + k, static_cast<std::size_t>(len)) == field;
        if (!ok) out.push_back(std::to_string(k / page::kWidth + 1) + ": " + field);
    }
    return out;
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
        e().master.M(cells::bundle::TubeLayoutCode) = 1.f;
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
        e().master.M(cells::bundle::TubeLayoutCode) = c.pattern;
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
        e().master.M(cells::flange::FrontCoverFlangeMaterial) = c.flange17;
        e().master.M(cells::flange::BodyFlange21Material) = c.flange21;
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
        e().master.M(cells::bundle::TubeLayoutCode) = pattern;
        print();
        const auto p72 = f("V_CO0072");
        EXPECT_EQ(std::count(p72.begin(), p72.end(), clause), 2) << pattern;
    }
}

// The records as the designs leave them, read back for the report the way the output
// section does (CompRecOut saved, CompRecIn loaded).
class DesignedRecord : public UtubeReport {
  protected:
    void setWork(const std::vector<std::pair<long, float>>& words) {
        e().store.work = {};
        for (const auto& [word, value] : words) e().store.work(word) = value;
    }
    void readBack() { e().store.in = e().store.out; }
    // Every printed page has room for each of its fields.
    void expectRoomForEveryField() {
        std::size_t n = 0;
        for (const auto& key : pages_.seq) {
            if (key == "|") continue;
            EXPECT_EQ(crowdedFields(e(), key, pages_.lines[n++]), std::vector<std::string>{})
                << key;
        }
    }
    test::FakeMaterialLibrary lib_;
};

// The U-tube unit of the design tests: SI (mm, MPa), configuration 7 ("d1"), P_s 1, P_t 2,
// G_s 840, G_c 830, 300 tubes 19.05 x 1.65 at 23.8125 triangular, joint type 3, S = S_a =
// 138, S_t = 118. Worked by hand: D = (840 + 830) / 2 = 835;
//   x_s = 1 - 300 (19.05 / 835)^2 = 0.843851, x_t = 1 - 300 (15.75 / 835)^2 = 0.893264
//   sigma_t = (P_t (1 - x_t) - P_s (1 - x_s)) / (x_t - x_s): case 1 (tube side) 4.32014,
//   case 2 (shell side) -3.16007, case 3 1.16007; joint allowable 0.8 min(138, 118) = 94.4
//   largest case 4.32014, |4.32014| <= 94.4: "St OK".
TEST_F(DesignedRecord, UtubeRecordOfTheDesignPrintsItsJointCheck) {
    namespace wk = ruvozrb::wk;
    constexpr long kTsh = 1101, kTube = 1102;
    for (const long m : {kTsh, kTube}) {
        lib_.materials[m].generalData = {{5, 1.f}, {25, 0.3f}};
        lib_.values[{m, propcode::Allowable}] = m == kTube ? 118.f : 138.f;
        lib_.values[{m, propcode::Modulus}] = 0.195f;
        lib_.values[{m, propcode::Yield}] = 250.f;
    }
    e().platform.setPropertySource(&lib_);
    e().run.rc(rc::LengthStep) = 1.f;
    e().run.rc(rc::LengthUnitsPerInch) = 25.4f;
    e().master.M(cells::general::UnitSystem) = 2.f;
    e().master.M(cells::bundle::OuterTubeLimit) = 760.f;
    e().master.M(cells::bundle::TubeJointType) = 3.f;
    e().input.cell(in::TubePasses) = 1.f;
    setWork({{wk::Configuration, 7.f}, {wk::ShellPressure, 1.f}, {wk::TubePressure, 2.f},
             {wk::ShellGasket, 840.f}, {wk::ChannelGasket, 830.f}, {wk::ShellID, 800.f},
             {wk::ChannelID, 800.f}, {wk::ShellThickness, 10.f}, {wk::ChannelThickness, 10.f},
             {wk::TubeCount, 300.f}, {wk::TubeOD, 19.05f}, {wk::TubeWall, 1.65f},
             {wk::TubePitch, 23.8125f}, {wk::TshMaterial, kTsh}, {wk::TubeMaterial, kTube},
             {wk::ShellMaterial, kTsh}, {wk::ChannelMaterial, kTsh}, {wk::ShellTemp, 100.f},
             {wk::TubeTemp, 100.f}, {wk::TshTemp, 100.f}, {wk::TshTempAgain, 100.f}});
    e().store.out = {};
    TSCUTB(e());
    readBack();
    print();
    e().platform.setPropertySource(nullptr);
    // Six blocks, a new report page before blocks 2, 4 and 6.
    EXPECT_EQ(pages_.seq, (std::vector<std::string>{"V_CO0081", "|", "V_CO0082", "V_CO0083",
                                                    "|", "V_CO0084", "V_CO0079", "|",
                                                    "V_CO0072"}));
    const auto p83 = f("V_CO0083");
    ASSERT_EQ(p83.size(), 14u);
    EXPECT_EQ(p83[2], "835 " + trimmed(UnitLabel(1, 2))) << "D = (840 + 830) / 2";
    // Integral diameters (words 118, 119) and their 0.9 / 1.1 multiples are 0: "-".
    for (const int i : {5, 6, 12, 13}) EXPECT_EQ(p83[i], "-") << i;
    EXPECT_EQ(p83.front(), "d1");
    const auto p79 = f("V_CO0079");
    ASSERT_EQ(p79.size(), 20u);
    // One decimal (E00L1100): 4.32014, -3.16007, 1.16007 and the allowable 94.4.
    EXPECT_EQ(std::vector<std::string>(p79.begin() + 10, p79.begin() + 13),
              (std::vector<std::string>{"4.3", "-3.2", "1.2"}));
    EXPECT_EQ(std::vector<std::string>(p79.begin() + 14, p79.begin() + 17),
              std::vector<std::string>(3, "94.4"));
    EXPECT_EQ(verdicts(), std::vector<std::string>{"St OK"});
    const auto p72 = f("V_CO0072");
    EXPECT_EQ(std::count(p72.begin(), p72.end(), "C7.A2.8.1"), 2) << "pattern code 1";
    expectEveryField();
    expectRoomForEveryField();

    // The same record as configuration a, with the shell stresses 10, 200, 10 against the
    // limit 150: nine blocks, breaks before blocks 2, 4, 6 and 8; 200 > 150 fails the shell;
    // the bending (0 > 0) and channel (0 > 0) checks pass.
    w(r::Configuration) = 1.f;
    w(r::ShellLimit) = 150.f;
    w(r::CaseShellStress + 1) = 10.f, w(r::CaseShellStress + 2) = 200.f;
    w(r::CaseShellStress + 3) = 10.f;
    print();
    const std::vector<std::string> nine = {"V_CO0081", "|", "V_CO0082", "V_CO0083", "|",
                                           "V_CO0086", "V_CO0087", "|", "V_CO0088",
                                           "V_CO0089", "|", "V_CO0079", "V_CO0072"};
    EXPECT_EQ(pages_.seq, nine);
    EXPECT_EQ(verdicts(), (std::vector<std::string>{"Sb OK", "Not OK", "Sceq OK", "St OK"}));
    e().report.rtfFlag = 1;
    print();
    e().report.rtfFlag = 0;
    EXPECT_EQ(verdicts(), (std::vector<std::string>{"EQUATION00454", "EQUATION00457",
                                                    "EQUATION00458", "EQUATION00462"}));
    expectEveryField();
    expectRoomForEveryField();
}

// The stationary tubesheet of the floating-head design tests: SI, configuration 7, fh 0,
// Gs 0, Gc 900, no shell inside diameter, no body-flange materials. By hand: Gs 0 is taken
// as Gc, so word 189 = 900 and D = (900 + 900) / 2 = 900; Ds = 0 + 2 x 0 = 0 and 0.9 Ds =
// 1.1 Ds = 0 print "-"; configuration 7 puts D in the third place of the four.
TEST_F(DesignedRecord, FloatingHeadRecordOfTheDesignPrintsItsPages) {
    namespace wk = ruvozrb::wk;
    namespace fl = ruvozflt::rec;
    e().store.in = {};
    e().master.M(cells::cylinder::RearHeadType) = 60.f;
    for (const auto& [word, value] : {std::pair{rc::LengthStep, 1.f},
                                      std::pair{rc::LengthUnitsPerInch, 25.4f},
                                      std::pair{rc::CurrentComponent, 11.f}})
        e().run.rc(word) = value;
    e().master.M(cells::flange::FrontCoverFlangeMaterial) =
        e().master.M(cells::flange::BodyFlange21Material) = 0.f;
    e().master.M(cells::bundle::TubeJointType) = 3.f;
    e().input.cell(in::TubePasses) = 1.f;
    e().master.M(cells::bundle::OuterTubeLimit) = 860.f;
    setWork({{wk::Configuration, 7.f}, {wk::RearKind, 1.f}, {wk::TubeWall, 2.11f},
             {wk::TubeOD, 19.05f}, {wk::TubeCount, 400.f}, {wk::TubePitch, 25.4f},
             {wk::TubeFieldDiameter, 860.f}, {wk::ChannelID, 880.f}, {wk::ShellID, 0.f},
             {wk::ChannelGasket, 900.f}, {wk::ShellPressure, 1.f}, {wk::TubePressure, 1.6f},
             {wk::TshAllowable, 130.f}, {wk::TshAllowableAmbient, 130.f},
             {wk::TubeModulus, 1.95e5f}, {wk::TshModulus, 1.95e5f}, {wk::MaterialValue25, 0.3f},
             {wk::Cleared60, 110.f}, {wk::Cleared64, 200.f}, {wk::Pattern, 3.f},
             {wk::TubeLength, 6000.f}, {wk::TubeSpan, 800.f}, {wk::ChannelThkAgain, 10.f},
             {wk::ShellThkAgain, 10.f}});
    e().store.out = {};
    TSCFLT(e());
    readBack();
    ASSERT_EQ(w(fl::FloatingKind), 0.f);
    print();
    // 15 pages: V_CO0121 to V_CO0132, then V_CO0072, V_CO0073 and, after the break of the
    // ring-plate place, V_CO0076; seven breaks.
    std::vector<std::string> keys;
    for (int n = 121; n <= 132; ++n) keys.push_back("V_CO0" + std::to_string(n));
    for (const char* k : {"V_CO0072", "V_CO0073", "V_CO0076"}) keys.emplace_back(k);
    std::vector<std::string> printed;
    std::copy_if(pages_.seq.begin(), pages_.seq.end(), std::back_inserter(printed),
                 [](const std::string& s) { return s != "|"; });
    EXPECT_EQ(printed, keys);
    EXPECT_EQ(std::count(pages_.seq.begin(), pages_.seq.end(), "|"), 7);
    EXPECT_EQ(pages_.seq[pages_.seq.size() - 2], "|");
    const std::string mm = trimmed(UnitLabel(1, 2));
    const auto p123 = f("V_CO0123");
    ASSERT_EQ(p123.size(), 14u);
    EXPECT_EQ(p123[0], "d1");
    EXPECT_EQ(p123[2], "900 " + mm) << "D";
    EXPECT_EQ(p123[3], "900 " + mm) << "word 189: Gc in place of Gs 0";
    EXPECT_EQ(p123[5], "-") << "word 146, Ds = 0";
    EXPECT_EQ(p123[12], "-") << "word 184, 0.9 Ds";
    EXPECT_EQ(p123[13], "-") << "word 185, 1.1 Ds";
    const auto p130 = f("V_CO0130");
    ASSERT_EQ(p130.size(), 22u);
    EXPECT_EQ(p130[1], "d1");
    EXPECT_EQ(std::vector<std::string>(p130.begin() + 17, p130.begin() + 21),
              (std::vector<std::string>{"-", "-", "900 " + mm, "-"}));
    expectEveryField();
    expectRoomForEveryField();
}


// US customary stresses of five digits and every check failing: each verdict, up to the
// nine characters of "Sb Not OK", has its room on the page beside the values before it.
TEST_F(DesignedRecord, FailedVerdictsHaveTheirRoom) {
    e().report.tokens.unitSystem = 1;
    w(r::BendingStress) = 41234.5f, w(r::BendingLimit) = 40000.f;
    for (const auto& [stresses, limit] : {std::pair{r::CaseShellStress, r::ShellLimit},
                                          std::pair{r::CaseChannelStress, r::ChannelLimit},
                                          std::pair{r::CaseCylStress, r::CylLimit},
                                          std::pair{r::CaseTubeAxial, r::JointAllowable}}) {
        w(limit) = 30000.f;
        for (long k = 1; k <= ruvozut::kCases; ++k) w(stresses + k) = 31000.f + 1000.f * k;
    }
    for (const float configuration : {1.f, 2.f}) {
        SCOPED_TRACE(configuration);
        w(r::Configuration) = configuration;
        print();
        const std::vector<std::string> failed =
            configuration == 1.f
                ? std::vector<std::string>{"Sb Not OK", "Not OK", "Not OK", "St Not OK"}
                : std::vector<std::string>{"Sb Not OK", "Not OK", "St Not OK"};
        EXPECT_EQ(verdicts(), failed);
        expectRoomForEveryField();
    }
}

}  // namespace utube_report_test
}  // namespace
}  // namespace kalvo
