// The summary pages of a TEMA removable-bundle tubesheet record and the double-tubesheet
// pages of the detailed report.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/cells/kettle.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/dbltsh.h"
#include "core/records/tshstat.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/linewriters.h"
#include "report/pagetext.h"
#include "report/vocab.h"
#include "support/fakes/page_recorder.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "tubesheets/ruvoz/report/summary.h"

namespace kalvo {
namespace {
namespace summary_pages_test {

namespace sr = statrec;

using test::fields;

float number(const std::string& field) {
    return std::strtof(field.c_str(), nullptr);
}

constexpr const char* kRemark = "Tubesheet thickness is less than the required thickness";

class SummaryPages : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&pages_);
        // Record 11 of a floating-head unit: required 1.5 / 1.625 against a plate of
        // 1.5625, the bolted-flange case above the plain one in bending only.
        auto& r = e().store.in;
        r(sr::Required) = 1.5f;
        r(sr::Required + 1) = 1.625f;
        r(sr::ShellBending) = 1.0f;
        r(sr::ExtShellBending) = 1.2f;
        r(sr::ShellShear) = 0.3f;
        r(sr::ExtShellShear) = 0.3f;
        r(sr::ShellDesignPressure) = 150.f;
        r(sr::TubeDesignPressure) = 300.f;
        e().master.M(col::Thickness, slot::FrontTubesheet) = 1.5625f;
        e().run.rc(rc::CurrentComponent) = 5.f;
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    CompRecord& rec() { return e().store.in; }

    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& p : pages_.pages) k.push_back(p.key.substr(0, 8));
        return k;
    }
    std::vector<std::string> page(const std::string& key) const {
        for (const auto& p : pages_.pages)
            if (p.key.substr(0, 8) == key) return fields(p.valueLine);
        ADD_FAILURE() << "no page " << key;
        return {};
    }

    // Every recorded page has as many field markers in its authored page text as its value
    // line has fields.
    void matchPageTexts() {
        for (const auto& p : pages_.pages) {
            const std::string key = p.key.substr(0, 8);
            std::array<char, page::kWorkBytes> work{};
            ASSERT_EQ(ReadLanguagePage(e(), "V_MB.ENG", work, std::stoi(key.substr(4))),
                      page::Read)
                << key;
            std::string pictures;
            const PageCells body =
                AssemblePage(e(), "DO ", {work.data(), page::kRecordBytes}, pictures).body;
            std::size_t markers = 0;
            for (const char c : body) markers += c == '{' || c == '}' || c == '~' || c == '`';
            EXPECT_EQ(fields(p.valueLine).size(), markers) << key;
            if (std::getenv("SHOW_PAGES")) {
                const auto filled = FillPage(body, p.valueLine);
                for (int row = 0; row < page::kRows; ++row)
                    std::printf("%.79s\n", filled.text.data() + row * page::kWidth);
            }
        }
    }

    test::RunTree tree_;
    test::PageRecorder pages_;
};

TEST_F(SummaryPages, RecordElevenPlainTema) {
    RTSSUM(e(), "D  ", 11);
    ASSERT_EQ(keys(), (std::vector<std::string>{"V_MB0043", "V_MB0045", "V_MB0046"}));
    EXPECT_EQ(pages_.breaks, 2);  // before the pages, and after the thickness page
    const auto data = page("V_MB0043");
    ASSERT_EQ(data.size(), 22u);
    EXPECT_EQ(data[0], "Front tubesheet");
    EXPECT_FLOAT_EQ(number(data[3]), 150.f);
    EXPECT_FLOAT_EQ(number(data[4]), 300.f);

    const auto thk = page("V_MB0045");
    ASSERT_EQ(thk.size(), 13u);
    EXPECT_EQ(thk[4], kRemark);                 // 1.5625 < 1.625
    EXPECT_NEAR(number(thk[5]), 1.2f, 1e-4f);   // max(1.0, 1.2)
    EXPECT_NEAR(number(thk[9]), 0.3f, 1e-4f);   // equal pair: the first word
    EXPECT_TRUE(test::posted(e(), code::msgno::TshSummaryThin, 11));
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 5.f);  // restored after the message
    EXPECT_EQ(e().messages.used, 1u);

    RTSSUM(e(), "D  ", 11);  // a second call in the same run posts nothing new
    EXPECT_EQ(e().messages.used, 1u);
}

// The thickness check of the thickness page against the rule selector.
TEST_F(SummaryPages, ThicknessCheck) {
    struct Case {
        float thickness, rule;
        bool remark, message;
        const char* why;
    };
    const Case cases[] = {
        {1.5625f, 0.f, true, true, "below the corroded requirement 1.625"},
        {1.5625f, 1.f, true, false, "rule selector 1: the remark without the message"},
        {1.625f, 0.f, false, false, "equal to the larger requirement: a blank field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        e().messages = MessageState{};
        pages_.pages.clear();
        e().master.M(col::Thickness, slot::FrontTubesheet) = c.thickness;
        e().master.M(cells::general::TubesheetCodeSel) = c.rule;
        RTSSUM(e(), "DO ", 11);
        ASSERT_EQ(pages_.pages.size(), 3u);
        EXPECT_EQ(fields(pages_.pages[1].valueLine)[4], c.remark ? kRemark : "");
        EXPECT_EQ(test::posted(e(), code::msgno::TshSummaryThin, 11), c.message);
    }
}

// The pressure page by configuration (word 77), extension (word 75) and packing area
// (word 104); fields 16, 19, 22 of V_MB0046 are the labels and texts.
TEST_F(SummaryPages, PressurePageCases) {
    struct Case {
        float configuration, extension, area;
        const char* key;
        const char* labelS;
        const char* textS;
        const char* labelT;
        float valueS;  // first value beside label S
        const char* why;
    };
    const Case cases[] = {
        {1.f, 0.f, 0.f, "V_MB0046", "PB =", "P = Ps + PB =", "PB =", 11.f, "U-tube: words 80-83"},
        {0.f, 0.3f, 0.f, "V_MB0046", "PBs=", "> P=Ps / P=Ps-PBs=", "PBt=", 37.f,
         "extension designed: the bolting terms, words 37-40"},
        {3.f, 0.f, 0.f, "V_MB0046", "PBs=", "> P=Ps / P=Ps-PBs=", "PBt=", 37.f,
         "configuration 3"},
        {2.f, 0.f, 0.f, "V_MB0046", "P = Ps =", "", "P = Pt =", 150.f,
         "otherwise the design pressures and blanks"},
        {0.f, 0.f, 12.5f, "V_MB0058", "", "", "", 0.f, "a packing area: the other page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        pages_.pages.clear();
        pages_.breaks = 0;
        rec()(sr::Configuration) = c.configuration;
        rec()(sr::ExtensionCopy) = c.extension;
        rec()(sr::GoverningDiameter) = 24.f;
        rec()(sr::PackingArea) = c.area;
        rec()(sr::UShellBoltPressure) = 11.f;
        rec()(sr::BoltPressureM2) = 37.f;
        RTSSUM(e(), "D  ", 11);
        const bool extension = c.extension > 0.f;
        ASSERT_EQ(pages_.pages.size(), extension ? 4u : 3u);
        EXPECT_EQ(keys().back(), c.key);
        matchPageTexts();
        EXPECT_EQ(pages_.breaks, 2);  // one break between data and pressures in every case
        if (extension) {
            EXPECT_EQ(keys()[1], "V_MB0047");
        }
        const auto f = fields(pages_.pages.back().valueLine);
        if (std::string(c.key) == "V_MB0058") {
            EXPECT_EQ(f.size(), 22u);  // 27 fields, five values joined to their units
            continue;
        }
        ASSERT_EQ(f.size(), 27u);
        EXPECT_EQ(f[10], "-");  // key 11: no gasket diameter of the bolted flange
        EXPECT_EQ(f[15], c.labelS);
        EXPECT_FLOAT_EQ(number(f[16]), c.valueS);
        EXPECT_EQ(f[18], c.textS);
        EXPECT_EQ(f[21], c.labelT);
    }
}

// The flanged-extension page: the diameter ratio (word 72 / word 56, 0 when word 56 is not
// positive) and the moments in the report's unit (N*mm stored, N*m printed).
TEST_F(SummaryPages, FlangedExtension) {
    struct Case {
        int units;
        float diameter, moment, ratio, printed;
        const char* why;
    };
    const Case cases[] = {
        {1, 24.f, 2.5e6f, 1.25f, 2.5e6f, "US: 30 / 24 = 1.25, the moment as stored"},
        {2, 24.f, 2.5e6f, 1.25f, 2500.f, "SI: 2.5e6 N*mm / 1000 = 2500 N*m"},
        {1, 0.f, 1.f, 0.f, 1.f, "no diameter: the ratio prints 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        pages_.pages.clear();
        pages_.breaks = 0;
        e().run.rc(rc::UnitSystemCopy) = static_cast<float>(c.units);
        SETUNS(e(), c.units);
        rec()(sr::ExtensionCopy) = 0.5f;
        rec()(sr::TshOD) = 30.f;
        rec()(sr::GoverningDiameter) = c.diameter;
        rec()(sr::Moment1) = c.moment;
        RTSSUM(e(), "S  ", 12);
        const auto f = page("V_MB0047");
        ASSERT_EQ(f.size(), 17u);  // 27 fields, ten values joined to their units
        EXPECT_NEAR(number(f[5]), c.ratio, 1e-3f);
        EXPECT_NEAR(number(f[7]), c.printed, c.printed * 1e-4f);
        EXPECT_EQ(pages_.breaks, 1);  // a code not beginning with "D": the first break only
    }
}

TEST_F(SummaryPages, GasketDiameterOfTheRearTubesheet) {
    for (const long key : {11L, 12L}) {
        SCOPED_TRACE(key);
        pages_.pages.clear();
        rec()(sr::ExtensionG) = 600.f;
        RTSSUM(e(), "DO ", key);
        const auto f = page("V_MB0046");
        ASSERT_EQ(f.size(), 27u);
        if (key == 12) {
            EXPECT_FLOAT_EQ(number(f[10]), 600.f);
            EXPECT_FLOAT_EQ(number(f[11]), 600.f);
        } else {
            EXPECT_EQ(f[10], "-");
        }
    }
}

TEST_F(SummaryPages, SecondPlateDataPage) {
    e().master.M(col::Material, slot::FrontSecondPlate) = 2001.f;
    RTSSUM(e(), "DO ", 13);
    EXPECT_EQ(page("V_MB0087").size(), 23u);
    matchPageTexts();
}

// The double-tubesheet pages by type; counts of value-line fields with the values that
// are joined to their unit labels taken as one.
TEST_F(SummaryPages, DoubleTubesheetPagesByType) {
    struct Case {
        float type;
        std::vector<std::string> keys;
        std::vector<std::size_t> counts;
        const char* why;
    };
    const std::vector<Case> cases = {
        {2.f, {"V_MB0068", "V_MB0081", "V_MB0082"}, {53, 10, 9},
         "59, 14 and 18 fields; 6, 4 and 9 joined pairs"},
        {3.f, {"V_MB0083", "V_MB0084", "V_MB0085"}, {23, 27, 7},
         "34, 45 and 14 fields; 11, 18 and 7 joined pairs"},
        {4.f, {"V_MB0086"}, {18}, "30 fields, 12 joined pairs"},
        {5.f, {}, {}, "any other type: nothing"},
    };
    auto& d = e().tubesheets.dbl.words;
    d(dbltsh::GapWidth) = 0.25f;
    d(dbltsh::JoinMaterial) = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        pages_.pages.clear();
        pages_.breaks = 0;
        e().master.M(cells::general::DoubleTubesheetType) = c.type;
        RTSDBL(e(), "D  ");
        ASSERT_EQ(keys(), c.keys);
        EXPECT_EQ(pages_.breaks, c.keys.empty() ? 0 : 1);
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(fields(pages_.pages[i].valueLine).size(), c.counts[i]) << c.keys[i];
        matchPageTexts();
    }
    // Type 4: the fourth name is that of material 0, the gap its first value.
    e().master.M(cells::general::DoubleTubesheetType) = 4.f;
    pages_.pages.clear();
    RTSDBL(e(), "D  ");
    const auto f = page("V_MB0086");
    float t = 0.f;
    PROP(e(), propcode::Name, 0.f, t, 0.f, 0.f);
    const std::string name0(e().materials.matProp.text.view().substr(0, 40));
    EXPECT_EQ(f[3], name0.substr(0, name0.find_last_not_of(' ') + 1));
    EXPECT_FLOAT_EQ(number(f[4]), 0.25f);
}

}  // namespace summary_pages_test
}  // namespace
}  // namespace kalvo
