// The detailed report pages of a TEMA fixed tubesheet: the case markers, the choice and
// order of the pages, their pairing on report pages, and the values formed for print.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/cells/kettle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tsfix.h"
#include "core/records/tshaux.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"
#include "report/vocab.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "support/page_markers.h"
#include "tubesheets/tema/report/temafix_report.h"

namespace kalvo {
namespace {
namespace temafix_report_test {

namespace w = tsfix::rec;

// A page layer that keeps pages and breaks in the order they come: a page as its key, a
// break as "|".
struct PageLog final : PageLayer {
    std::vector<std::string> seq;
    std::vector<std::string> lines;  // value line of each page, in order
    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view, std::span<char, 6>) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    // The value line of the first page with this key.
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

// The markers at fields first, first + 2, first + 4, first + 6 (the cases 1, 3, 2, 4).
std::vector<std::string> marks(const std::vector<std::string>& f, std::size_t first) {
    std::vector<std::string> m;
    for (std::size_t i = 0; i < 4 && first + 2 * i < f.size(); ++i) m.push_back(f[first + 2 * i]);
    return m;
}

class TemaFixReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
        e().platform.setPages(&pages_);
        exampleRecord();
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    float& r(long word) { return e().store.in(word); }
    void cases(long (*word)(long), std::array<float, 4> v) {
        for (long c = 1; c <= 4; ++c) r(word(c)) = v[static_cast<std::size_t>(c - 1)];
    }
    void tubeBuckling(std::array<float, 4> v) {
        for (long c = 1; c <= 4; ++c)
            e().tubesheets.aux.words(tshaux::TubeCompAllowable(c)) = v[static_cast<std::size_t>(c - 1)];
    }
    // The record of the worked example: every stress run over its allowable in cases 2 and
    // 4 only; SI units.
    void exampleRecord() {
        cases(w::J, {1.f, 0.8f, 1.f, 0.8f});
        cases(w::ShellGovStress, {100.f, 150.f, 90.f, 140.f});
        r(w::ShellAllowable) = 138.f;
        cases(w::ShellCompStress, {-50.f, -60.f, -55.f, -70.f});
        r(w::ShellCompAllowable) = 55.f;
        r(w::ShellCompAllowableCorr) = 65.f;
        cases(w::TubeTensStress, {20.f, 30.f, 25.f, 35.f});
        r(w::TubeAllowable) = 28.f;
        cases(w::TubeCompStress, {-10.f, -40.f, -20.f, -60.f});
        tubeBuckling({50.f, 30.f, 50.f, 30.f});
        r(w::TubeCompAllowable) = 45.f;
        r(w::DiffOption) = 0.f;
        e().uhx.joint.setMethod(2);
        e().master.M(cells::bundle::TubeJointType) = 2.f;
        e().run.rc(rc::DesignCodeCopy) = 1.f;
        e().run.rc(rc::UnitSystemCopy) = 2.f;
        r(w::MomentA) = 2.5e6f;
        r(w::MomentB) = 1.2e6f;
    }
    std::vector<std::string> f(const std::string& key) { return fields(pages_.line(key)); }

    test::RunTree tree_;
    PageLog pages_;
};

const std::vector<std::string> kOverInCases2And4 = {"", "", "*", "*"};  // printed 1, 3, 2, 4

TEST_F(TemaFixReport, ResultsBlockMarksAndScales) {
    RTSTUB(e(), "DO ", 11, 0);
    const std::vector<std::string> expected = {
        "V_MB0020", "|", "V_MB0021", "V_MB0022", "|", "V_MB0023", "V_MB0024", "|", "V_MB0025",
        // the joint block from counter 0
        "V_MB0027", "|", "V_MB0028", "V_MB0029", "|", "V_MB0030", "V_MB0031", "|", "V_MB0156",
        "V_MB0157"};
    EXPECT_EQ(pages_.seq, expected);
    const auto first = f("V_MB0020");
    // heading, unit, 16 values each with its marker, unit, 4 loads, unit, 4 runs of 4.
    ASSERT_EQ(first.size(), 2u + 32u + 1u + 4u + 1u + 16u);
    EXPECT_EQ(first[0], "Tubesheets");
    EXPECT_EQ(marks(first, 3), kOverInCases2And4) << "shell: 150 and 140 > 138";
    EXPECT_EQ(marks(first, 11), kOverInCases2And4) << "60 > 55 (w395); 55 <= 65, 70 > 65 (w406)";
    EXPECT_EQ(marks(first, 19), kOverInCases2And4) << "tubes: 30 and 35 > 28";
    EXPECT_EQ(marks(first, 27), kOverInCases2And4) << "limit 28 (w389), not w388 = 45";
    EXPECT_EQ(std::stof(first[2]), 100.f);
    EXPECT_EQ(std::stof(first[4]), 90.f) << "case 3 printed second";
    // SI: the moments in thousands, w364 before w363.
    const auto p23 = f("V_MB0023");
    ASSERT_EQ(p23.size(), 2u + 8u + 2u);
    EXPECT_FLOAT_EQ(std::stof(p23[10]), 1200.f);
    EXPECT_FLOAT_EQ(std::stof(p23[11]), 2500.f);
    // The joint block marks the same cases; its tube limits 50 and 30 are capped at 28.
    const auto p28 = f("V_MB0028");
    EXPECT_EQ(marks(p28, 17), kOverInCases2And4);
    EXPECT_EQ(marks(p28, 30), kOverInCases2And4);
    EXPECT_FLOAT_EQ(std::stof(p28[25]), 50.f) << "the buckling allowables print as stored";
    EXPECT_FLOAT_EQ(std::stof(p28[26]), 50.f);
    EXPECT_FLOAT_EQ(std::stof(p28[27]), 30.f);
}

TEST_F(TemaFixReport, ModuliInFullUnitsAndUsMoments) {
    r(w::TshModulus) = 28.3f;  // millions of psi
    r(w::ShellModulus) = 29.f;
    r(w::TubeModulus) = 27.5f;
    e().run.rc(rc::UnitSystemCopy) = 1.f;
    RTSTUB(e(), "DO ", 11, 0);
    const auto p21 = f("V_MB0021");
    ASSERT_EQ(p21.size(), 10u);
    EXPECT_NEAR(std::stof(p21[7]), 28.3e6f, 10.f);  // 28.3 x 10^6
    EXPECT_NEAR(std::stof(p21[8]), 29.0e6f, 10.f);
    EXPECT_NEAR(std::stof(p21[9]), 27.5e6f, 10.f);
    const auto p23 = f("V_MB0023");
    EXPECT_FLOAT_EQ(std::stof(p23[10]), 1.2e6f) << "US customary: as stored";
}

// The option word of the method picks the first page and the page of the seven
// differential-pressure candidates.
TEST_F(TemaFixReport, OptionWordPicksPages) {
    struct { float option; const char* first; bool candidates; const char* why; } rows[] = {
        {0.f, "V_MB0020", false, "no option: four runs of effective pressures"},
        {1.f, "V_MB0055", true, "option above 0: two runs and the candidates page"},
        {std::nanf(""), "V_MB0055", false, "not a number: the alternative first page only"},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.why);
        pages_.seq.clear();
        pages_.lines.clear();
        r(w::DiffOption) = c.option;
        RTSTUB(e(), "DO ", 11, 0);
        ASSERT_GE(pages_.seq.size(), 9u);
        EXPECT_EQ(pages_.seq[0], c.first);
        EXPECT_EQ(pages_.seq[9] == "V_MB0026", c.candidates) << "after V_MB0025";
        EXPECT_EQ(f(c.first).size(), c.first == std::string("V_MB0020") ? 56u : 48u);
    }
}

// The tube compression limit of both blocks, one load case value in all four cases.
struct TubeLimitCase {
    float w388, w389, buckling, stress;
    const char* stub;   // marker of the results block
    const char* joint;  // marker of the joint block
    const char* why;
};
constexpr TubeLimitCase kTubeLimit[] = {
    {100.f, 80.f, 100.f, -90.f, "*", "*", "both limits over w389 = 80: 90 > 80"},
    {100.f, 0.f, 100.f, -90.f, "", "", "w389 = 0 caps nothing: 90 < 100"},
    {0.f, 80.f, 0.f, -90.f, "", "", "a limit of 0 marks nothing"},
    {45.f, 28.f, 50.f, -28.f, "", "", "equal to the limit 28: no marker"},
    {45.f, 28.f, 20.f, -25.f, "", "*", "the joint block's own limit 20 < 25 < 28"},
    {45.f, 28.f, 20.f, 60.f, "", "", "a tensile stress is never a compression"},
};

TEST_F(TemaFixReport, TubeCompressionLimit) {
    for (const auto& c : kTubeLimit) {
        SCOPED_TRACE(c.why);
        pages_.seq.clear();
        pages_.lines.clear();
        r(w::TubeCompAllowable) = c.w388;
        r(w::TubeAllowable) = c.w389;
        tubeBuckling({c.buckling, c.buckling, c.buckling, c.buckling});
        cases(w::TubeCompStress, {c.stress, c.stress, c.stress, c.stress});
        RTSTUB(e(), "DO ", 11, 0);
        EXPECT_EQ(marks(f("V_MB0020"), 27), std::vector<std::string>(4, c.stub));
        EXPECT_EQ(marks(f("V_MB0028"), 30), std::vector<std::string>(4, c.joint));
    }
}

TEST_F(TemaFixReport, JointPagesPairAcrossTubesheets) {
    RTJLOD(e(), "DO ", 11, 0);
    RTJLOD(e(), "DO ", 12, 0);
    const std::vector<std::string> expected = {
        "V_MB0027", "|", "V_MB0028", "V_MB0029", "|", "V_MB0030", "V_MB0031", "|", "V_MB0156",
        "V_MB0157",
        // the second tubesheet enters with the counter at 1
        "|", "V_MB0027", "V_MB0028", "|", "V_MB0029", "V_MB0030", "|", "V_MB0031", "V_MB0156",
        "|", "V_MB0157"};
    EXPECT_EQ(pages_.seq, expected);
    EXPECT_EQ(e().tshReport.jointPagePairing, 0) << "1 after the first block, 0 after the second";
    const auto p157 = f("V_MB0157");
    ASSERT_EQ(p157.size(), 4u);
    EXPECT_NE(p157[2], "-") << "joint type 2: the shear limit";
    EXPECT_EQ(p157[3], "Interface pressure of the expanded joint is not credited");
}

TEST_F(TemaFixReport, JointBlockFrictionMethodAndNoFactors) {
    e().uhx.joint.setMethod(3);
    RTJLOD(e(), "DO ", 11, 0);
    const std::vector<std::string> six = {"V_MB0027", "|", "V_MB0028", "V_MB0029", "|",
                                          "V_MB0030", "V_MB0031", "|", "V_MB0121"};
    EXPECT_EQ(pages_.seq, six);
    EXPECT_EQ(e().tshReport.jointPagePairing, 0);

    pages_.seq.clear();
    e().tshReport.jointPagePairing = 1;
    cases(w::J, {0.f, 0.f, 0.f, 0.f});
    RTJLOD(e(), "DO ", 11, 0);
    EXPECT_TRUE(pages_.seq.empty()) << "no expansion-joint factor: nothing written";
    EXPECT_EQ(e().tshReport.jointPagePairing, 1);
}

// The shear limit and the note that close the joint block, by joint type.
struct JointTailCase {
    float type, thermalFactor;
    bool limit, note;
    const char* why;
};
constexpr JointTailCase kTail[] = {
    {2.f, 0.f, true, true, "type 2: shear limit and the note"},
    {4.f, 0.f, false, false, "type 4: no limit, never the note"},
    {5.f, 0.f, false, false, "type 5: no limit, never the note"},
    {6.f, 0.f, false, true, "type 6 without the factor U: the note"},
    {3.f, 0.5f, true, false, "a factor U above 0: no note"},
};

TEST_F(TemaFixReport, JointTailByType) {
    e().uhx.joint.words(tshjoint::InterfaceLimit) = 150.f;
    for (const auto& c : kTail) {
        SCOPED_TRACE(c.why);
        pages_.seq.clear();
        pages_.lines.clear();
        e().master.M(cells::bundle::TubeJointType) = c.type;
        e().uhx.joint.words(tshjoint::ThermalFactor) = c.thermalFactor;
        RTJLOD(e(), "DO ", 11, 0);
        const auto p = f("V_MB0157");
        ASSERT_EQ(p.size(), 4u);
        if (c.limit)
            EXPECT_FLOAT_EQ(std::stof(p[2]), 150.f);
        else
            EXPECT_EQ(p[2], "-");
        EXPECT_EQ(p[3].empty(), !c.note);
    }
}

// Row 3 is the joint type that the table admits only with a test (efficiency 0 without
// one): it has no untested factor or load to print and no mark, whatever the load.
TEST_F(TemaFixReport, JointTableMarkers) {
    for (long n = 1; n <= 10; ++n) {
        r(w::FrUntested(n)) = n == 3 ? 0.f : 0.65f;
        e().uhx.joint.words(tshjoint::FrTested(n)) = 0.85f;
    }
    r(w::GoverningJointLoad) = 100.f;
    r(w::LoadUntested(1)) = -90.f;  // |-90| < 100: over
    r(w::LoadUntested(2)) = 100.f;  // equal: not over
    r(w::LoadTested(1)) = 150.f;
    r(w::LoadTested(2)) = 99.f;
    for (long n = 3; n <= 10; ++n) r(w::LoadUntested(n)) = r(w::LoadTested(n)) = 1000.f;
    r(w::LoadUntested(3)) = 0.f;  // the routine's load of a factor 0
    RTJLOD(e(), "DO ", 11, 0);
    auto p = f("V_MB0031");
    ASSERT_EQ(p.size(), 2u + 60u);
    // Row n: factor, load, design marker, test factor, test load, test marker.
    EXPECT_EQ(p[4], "*");
    EXPECT_EQ(p[7], "");
    EXPECT_EQ(p[10], "");
    EXPECT_EQ(p[13], "*");
    EXPECT_EQ(p[14], "-") << "row 3: no untested factor";
    EXPECT_EQ(p[15], "-") << "row 3: no untested load";
    EXPECT_EQ(p[16], "") << "row 3: no mark against a load that does not exist";
    EXPECT_EQ(std::stof(p[18]), 1000.f) << "row 3 with a test keeps its load";

    pages_.seq.clear();
    pages_.lines.clear();
    e().run.rc(rc::DesignCodeCopy) = 3.f;
    RTJLOD(e(), "DO ", 11, 0);
    p = f("V_MB0031");
    for (std::size_t n = 0; n < 10; ++n) {
        EXPECT_EQ(p[4 + 6 * n], "-") << "row " << n + 1;
        EXPECT_EQ(p[7 + 6 * n], "-") << "row " << n + 1;
    }
    EXPECT_EQ(marks(f("V_MB0027"), 8), kOverInCases2And4) << "case markers stay";
}

// A single tubesheet's design page prints no tube metal temperature (the value of the
// double-tubesheet calculation does not belong to it, even when one is held) and the
// expansion page no tube length that the record does not carry.
TEST_F(TemaFixReport, GeneralPages) {
    e().tubesheets.aux.words(tshaux::DblPlateValue(1)) = 225.f;
    e().tubesheets.aux.pair(tshaux::EffectiveModulus, 1) = 2.1e11f;
    r(w::GasketDiameter) = 0.f;
    r(w::GivenThickness) = 0.f;
    r(w::ExtMoment) = 5.0e6f;
    RTSGEN(e(), "DO ", 11, 0);
    const std::vector<std::string> head = {"|", "V_MB0017", "V_MB0088", "V_MB0018", "|",
                                           "V_MB0019", "V_MB0020"};
    ASSERT_GE(pages_.seq.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(pages_.seq.begin(), pages_.seq.begin() + 7), head);
    const auto p18 = f("V_MB0018");
    ASSERT_EQ(p18.size(), 13u);
    EXPECT_EQ(std::stof(p18[5]), 0.f) << "no gasket diameter: ratio 0";
    EXPECT_FLOAT_EQ(std::stof(p18[7]), 5000.f) << "SI: 5.0e6 / 1000";
    EXPECT_EQ(p18[11], "-") << "the record has no tube length: none printed as 0";
    const auto p17 = f("V_MB0017");
    ASSERT_EQ(p17.size(), 35u);
    EXPECT_EQ(p17[20], "-") << "no tube metal temperature of a double tubesheet";
    const auto p19 = f("V_MB0019");
    ASSERT_EQ(p19.size(), 3u + 4u + 20u);
    for (std::size_t i = 3; i < 7; ++i) EXPECT_EQ(p19[i], "-");
    const auto p88 = f("V_MB0088");
    ASSERT_EQ(p88.size(), 12u);
    EXPECT_FLOAT_EQ(std::stof(p88[11]), 2.1e11f);
}

// The design page and the kettle page by double-tubesheet type and record.
struct GeneralCase {
    float dblType;
    long record;
    const char* designKey;
    bool kettle;
    float allowable;  // printed on V_MB0018
    const char* why;
};
constexpr GeneralCase kGeneral[] = {
    {0.f, 13, "V_MB0017", true, 17.f, "record 13 reads the rear element"},
    {0.f, 11, "V_MB0017", false, 17.f, "the front element is empty"},
    {2.f, 12, "V_MB0080", true, 16.f, "type 2: the double-tubesheet allowable"},
    {4.f, 12, "V_MB0080", true, 17.f, "type 4 keeps w397"},
    {5.f, 0, "V_MB0017", false, 17.f, "record 0 taken as 11; type 5 is no double tubesheet"},
};

TEST_F(TemaFixReport, GeneralPagesByTypeAndRecord) {
    e().tubesheets.aux.pair(tshaux::EffectiveModulus, 2) = 2.0e11f;
    e().tubesheets.aux.words(tshaux::DblPlateValue(5)) = 16.f;
    r(w::TshAllowable) = 17.f;
    r(w::GasketDiameter) = 24.f;
    r(w::TshOD) = 30.f;
    for (const auto& c : kGeneral) {
        SCOPED_TRACE(c.why);
        pages_.seq.clear();
        pages_.lines.clear();
        e().master.M(cells::general::DoubleTubesheetType) = c.dblType;
        RTSGEN(e(), "DO ", c.record, 0);
        ASSERT_GE(pages_.seq.size(), 3u);
        EXPECT_EQ(pages_.seq[1], c.designKey);
        EXPECT_EQ(pages_.seq[2] == "V_MB0088", c.kettle);
        const auto p18 = f("V_MB0018");
        EXPECT_FLOAT_EQ(std::stof(p18[2]), c.allowable);
        EXPECT_FLOAT_EQ(std::stof(p18[5]), 1.25f) << "30 / 24";
        EXPECT_EQ(f(c.designKey).size(), c.dblType == 0.f || c.dblType == 5.f ? 35u : 37u);
    }
}

}  // namespace temafix_report_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace temafix_report_test {

using test::markerCount;

// Every page of the report has a place for each field of its value line: the pages of a
// single tubesheet with a kettle shell and the residual-and-thermal joint form, then those
// of a double tubesheet with the differential-pressure option and the friction form.
TEST_F(TemaFixReport, InstalledPagesHoldEveryField) {
    e().tubesheets.aux.pair(tshaux::EffectiveModulus, 1) = 2.1e11f;
    RTSGEN(e(), "DO ", 11, 0);
    e().master.M(cells::general::DoubleTubesheetType) = 2.f;
    r(w::DiffOption) = 1.f;
    e().uhx.joint.setMethod(3);
    RTSGEN(e(), "DO ", 11, 0);
    std::size_t n = 0, seen = 0;
    for (const auto& key : pages_.seq) {
        if (key == "|") continue;
        const auto count = fields(pages_.lines[n++]).size();
        EXPECT_EQ(markerCount(e(), key), static_cast<int>(count)) << key;
        ++seen;
    }
    EXPECT_EQ(seen, 34u) << "17 pages each; all 20 keys among them";
}

// A unit without expansion joint: the method leaves J of cases 2 and 4 at 0 and the two
// cases unworked (every value 0), so their columns ("with joint") print a dash, without a
// marker; the cases without the joint print as before. Without the joint the stresses of
// cases 2 and 4 (over their allowables above) are not stresses of the unit.
TEST_F(TemaFixReport, AUnitWithoutJointPrintsDashesInTheJointColumns) {
    cases(w::J, {1.f, 0.f, 1.f, 0.f});
    r(w::JointSpring(1)) = 0.f;
    r(w::JointSpring(2)) = 0.f;
    RTSGEN(e(), "DO ", 11, 0);
    const auto first = f("V_MB0020");
    ASSERT_EQ(first.size(), 2u + 32u + 1u + 4u + 1u + 16u);
    // Shell stress: case 1, its marker, case 3, its marker, then cases 2 and 4.
    EXPECT_EQ(std::vector<std::string>(first.begin() + 2, first.begin() + 10),
              (std::vector<std::string>{"100", "", "90", "", "-", "", "-", ""}));
    const auto p22 = f("V_MB0022");
    const auto pos = static_cast<std::ptrdiff_t>(p22.size()) - 20;  // J: the 5th row from the end
    EXPECT_EQ(std::vector<std::string>(p22.begin() + pos, p22.begin() + pos + 4),
              (std::vector<std::string>{"1.0", "1.0", "-", "-"}));
    const auto thk = f("V_MB0019");
    EXPECT_EQ(thk[9], "-") << "the required thickness of case 2";
    EXPECT_EQ(thk[10], "-");
    for (std::size_t n = 0, i = 0; i < pages_.seq.size(); ++i) {
        if (pages_.seq[i] == "|") continue;
        EXPECT_EQ(markerCount(e(), pages_.seq[i]),
                  static_cast<int>(fields(pages_.lines[n++]).size()))
            << pages_.seq[i];
    }
}

}  // namespace temafix_report_test
}  // namespace
}  // namespace kalvo
