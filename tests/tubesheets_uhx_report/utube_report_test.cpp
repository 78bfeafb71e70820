// The U-tube tubesheet report: the texts its set-up picks (groove depth, bolt loads,
// channel deflection, configuration, case marks), what it writes into the U-tube block,
// the page order and page breaks of the Division 1 form, and that a call keeps nothing of
// the call before it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/flange.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/utube_report.h"
#include "tubesheets_uhx_report/utube_pages.h"

namespace kalvo {
namespace {
namespace utube_report_test {

using test::fields;

using PageLog = test::UtubePageLog;

int markerCount(Engine& e, const std::string& key) { return test::utubeMarkerCount(e, key); }

class UtubeReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        e().platform.setPages(&pages_);
        w(utube::TsAllow2S) = 40000.f;
        w(utube::TsBendAllow) = 1.f;
        m(cells::bundle::OuterTubeLimit) = 14.1674f;
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    float& w(long word) { return e().uhx.utube(word); }
    float& m(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    auto& s() { return e().uhxReport.utube; }
    void setUp(uhxreport::UtubeForm form = uhxreport::UtubeForm::Div1, std::int64_t value = 11) {
        uhxreport::setUpUtubeReport(e(), form, value);
    }
    void print(std::int64_t value = 11) {
        pages_ = {};
        RTSUT1(e(), "DO ", value);
    }

    test::RunTree tree_;
    PageLog pages_;
};

TEST_F(UtubeReport, GrooveTextByCladdingAndGrooveDepths) {
    struct Case { float clad, hgt, hgs; int rtf; const char* text; const char* why; };
    const Case kCases[] = {
        {0.125f, 0.1875f, 0.f, 0, "MAX[(hgt-clad),(0)]", "clad, hgt > 0, hgs = 0: row 7"},
        {0.125f, 0.1875f, 0.f, 1, "EQUATION00178", "the same row's key in rich text"},
        {0.f, -0.1f, 0.f, 0, "MAX[(hgt-ct),(0)]", "no cladding, hgt < 0: only row 1 applies"},
        {0.f, 0.2f, 0.1f, 0, "MAX[(hgt-ct)+(hgs-cs),(0)]", "no cladding, both grooves: row 2"},
        {0.1f, 0.f, 0.1f, 1, "EQUATION00179", "clad, shell-side groove only: row 8"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        m(cells::tubesheet::FrontTshCladThickness) = c.clad;
        w(utube::GrooveT) = c.hgt, w(utube::GrooveS) = c.hgs;
        e().report.rtfFlag = c.rtf;
        setUp();
        EXPECT_EQ(s().grooveText, c.text);
    }
}

TEST_F(UtubeReport, BoltLoadLabelsAndCaseMarks) {
    in(in::UntubedBothLoads) = 1.f;
    e().report.rtfFlag = 1;
    w(uhxreport::ut::GovPCaseCalc) = 4.f;
    setUp();
    EXPECT_EQ(s().boltLoadLabels[0], "EQUATION00170");
    EXPECT_EQ(s().boltLoadLabels[1], "EQUATION00170");
    EXPECT_EQ(s().caseMarks, (std::array<std::string, 4>{" ", " ", "*", "*"}));

    in(in::UntubedBothLoads) = 0.f;
    e().report.rtfFlag = 0;
    w(uhxreport::ut::GovPCaseCalc) = 2.f;
    setUp();
    EXPECT_EQ(s().boltLoadLabels[0], "Wm1s");
    EXPECT_EQ(s().caseMarks, (std::array<std::string, 4>{" ", " ", " ", "*"}));
    // A pressure set the calculation never set is reported as set 1: no marks.
    w(uhxreport::ut::GovPCaseCalc) = 0.f;
    setUp();
    EXPECT_EQ(s().govPressureSet, 1);
    EXPECT_EQ(s().caseMarks, (std::array<std::string, 4>{" ", " ", " ", " "}));
    // A pressure set outside 1 to 4 leaves no mark of the call before.
    w(uhxreport::ut::GovPCaseCalc) = 4.f;
    setUp();
    w(uhxreport::ut::GovPCaseCalc) = 7.f;
    setUp();
    EXPECT_EQ(s().caseMarks, (std::array<std::string, 4>{" ", " ", " ", " "}));
}

TEST_F(UtubeReport, SketchLabels) {
    struct Case { std::int64_t index; const char* label; };
    const Case kCases[] = {{0, "c)  "}, {3, "c)  "}, {5, "e-1)"}, {13, "l)  "}, {14, "old "},
                           {-1, "old "}};
    for (const auto& c : kCases) {
        std::string label = "old ";
        RTSCFG(c.index, label);
        EXPECT_EQ(label, c.label) << "index " << c.index;
    }
}

// Front head 33 (hemispherical channel): the Division 1 text with its bracket as printed,
// the Division 2 divisor 2; E* = 28.3e6 x 0.468067 = 13 246 296.1.
TEST_F(UtubeReport, HemisphericalChannelAndEStar) {
    m(cells::cylinder::FrontHeadType) = 33.f;
    w(utube::TsE) = 28.3e6f, w(utube::pairWord(utube::EStarRatioState, 1)) = 0.468067f;
    setUp(uhxreport::UtubeForm::Div1);
    EXPECT_EQ(s().channelDeflText, "(Dc**2/(4*Ec*tc))*(1-vc)/2)");
    EXPECT_EQ(s().channelDeflText.size(), 27u);
    setUp(uhxreport::UtubeForm::Div2);
    EXPECT_FLOAT_EQ(s().channelDeflDivisor, 2.f);
    EXPECT_FLOAT_EQ(s().channelHemi, 1.f);
    EXPECT_NEAR(s().eStar, 13246296.f, 2.f);
    m(cells::cylinder::FrontHeadType) = 1.f;
    setUp(uhxreport::UtubeForm::Div1);
    EXPECT_EQ(s().channelDeflText, "(Dc**2/(4*Ec*tc))*(1-vc/2)");
}

// The report writes 2S over the bending allowable and the tube limit 2638 as Do.
TEST_F(UtubeReport, WritesTwoSAndDoIntoTheBlock) {
    setUp();
    EXPECT_FLOAT_EQ(w(utube::TsBendAllow), 40000.f);
    EXPECT_FLOAT_EQ(w(utube::Do), 14.1674f);
}

TEST_F(UtubeReport, GasketedBothSidesPrintsTheDataAndTheFourDimensions) {
    w(utube::ConfigCode) = 0.f;
    w(utube::ShellDs) = 15.25f, w(utube::ChanDc) = 15.5f;
    print();
    // Configuration d: no shell or channel coefficient page, no reduced shell diameter.
    EXPECT_EQ(pages_.seq, (std::vector<std::string>{"|", "V_MB0122", "V_MB0015", "|",
                                                    "V_MB0124", "V_MB0125", "|", "V_MB0126",
                                                    "V_MB0127", "|", "V_MB0128", "V_MB0129",
                                                    "|"}));
    EXPECT_EQ(fields(pages_.line("V_MB0122")).size(), 37u);
    for (const auto& key : {"V_MB0122", "V_MB0015"})
        EXPECT_EQ(markerCount(e(), key), static_cast<int>(fields(pages_.line(key)).size()))
            << key;
}

// Configuration a with one counted page before the sketch page: the break comes before its
// value line; the dimension page then starts a new pair.
TEST_F(UtubeReport, BothIntegralBreaksBeforeTheSketchPage) {
    w(utube::ConfigCode) = 3.f;
    m(cells::flange::CornerWeldType) = 5.f;
    m(cells::flange::CornerWeldA) = 0.5f, m(cells::flange::CornerWeldB) = 0.25f;
    print();
    const std::vector<std::string> first{"|", "V_MB0122", "|", "V_MB0145", "V_MB0123",
                                         "V_MB0124", "|", "V_MB0125", "V_MB0130", "|",
                                         "V_MB0131", "V_MB0126", "|", "V_MB0127", "V_MB0128",
                                         "|", "V_MB0129"};
    ASSERT_GE(pages_.seq.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(pages_.seq.begin(), pages_.seq.begin() + first.size()),
              first);
    const auto sketch = fields(pages_.line("V_MB0145"));
    ASSERT_EQ(sketch.size(), 5u);
    EXPECT_EQ(sketch[0], "e-1)");
    EXPECT_EQ(sketch[3], "-") << "no weld throat c";
    // A sketch index outside 0 to 13 prints no label, not the last call's "e-1)".
    m(cells::flange::CornerWeldType) = 20.f;
    print();
    EXPECT_EQ(fields(pages_.line("V_MB0145")).front(), "");
    for (const auto& key : {"V_MB0145", "V_MB0123"})
        EXPECT_EQ(markerCount(e(), key), static_cast<int>(fields(pages_.line(key)).size()))
            << key;
}

TEST_F(UtubeReport, ChannelIntegralWithAShellFlangeHasNoShellBandLength) {
    w(utube::ConfigCode) = 2.f;
    w(utube::ShellBandLen) = 3.f, w(utube::ChanBandLen) = 2.5f;
    m(cells::flange::BodyFlange21Material) = 5.f;
    in(in::LoadSetOption) = 2.f;
    w(uhxreport::ut::GovCondCalc) = 1.f;
    print(2);
    EXPECT_FLOAT_EQ(w(utube::ShellBandLen), 0.f);
    EXPECT_EQ(s().govCondition, 2) << "the value argument, not the calculation's 1";
    const auto dims = fields(pages_.line("V_MB0123"));
    ASSERT_EQ(dims.size(), 17u);
    EXPECT_EQ(dims[15], "-") << "ls,min";
    EXPECT_NE(dims[16], "-") << "lc,min kept";
}

// The calculation keeps the tubesheet thickness used for the governing condition alone; the
// other condition's word is 0 and its field a dash, not "0.0 in". Fields 13 and 14 of the
// dimension page: h of conditions 1 and 2 (the required thicknesses 11 and 12 print as held).
TEST_F(UtubeReport, ThicknessUsedOfTheConditionThatDoesNotGovernIsADash) {
    w(utube::ConfigCode) = 3.f;
    w(utube::pairWord(utube::TsReqThk, 1)) = 1.25f, w(utube::pairWord(utube::TsReqThk, 2)) = 1.2f;
    w(utube::pairWord(utube::TsThk, 1)) = 1.5625f, w(utube::pairWord(utube::TsThk, 2)) = 0.f;
    print();
    const auto dims = fields(pages_.line("V_MB0123"));
    ASSERT_EQ(dims.size(), 17u);
    EXPECT_EQ(dims[11], "1.25 in");
    EXPECT_EQ(dims[12], "1.2 in");
    EXPECT_EQ(dims[13], "1.5625 in");
    EXPECT_EQ(dims[14], "-");
    EXPECT_EQ(markerCount(e(), "V_MB0123"), static_cast<int>(dims.size()));
}

// A second call with a code outside 0 to 3 prints blank configuration texts.
TEST_F(UtubeReport, UnknownConfigurationLeavesNoTextOfTheCallBefore) {
    w(utube::ConfigCode) = 1.f;
    setUp();
    EXPECT_EQ(s().configText, "(b)");
    EXPECT_EQ(s().rhoCText, "Gc / Do");
    w(utube::ConfigCode) = 9.f;
    setUp();
    EXPECT_EQ(s().configText, "   ");
    EXPECT_EQ(s().rhoSText, " ");
    EXPECT_EQ(s().mStarText, " ");
}

}  // namespace utube_report_test
}  // namespace
}  // namespace kalvo
