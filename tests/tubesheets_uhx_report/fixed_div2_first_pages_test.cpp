// The first pages of the fixed-tubesheet report in the Division 2 form: the tubesheet
// temperature of the heading and its note, the formula numbers of the shell and channel
// radii by configuration, the pages of a shell with and without an expansion joint, the
// coefficients that do not apply, the expansion coefficients printed in millionths, and the
// verdict of the kettle reducer.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/flange.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets_uhx_report/fixed_div2_fixture.h"

namespace kalvo {
namespace {
namespace fixed_div2_first_pages_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace ks = kettleshell;
using Fields = std::vector<std::string>;

// Field positions: V_RL0001 opens with five heading fields, then the tubesheet block (name,
// temperature, T', S, expansion coefficient x 1e6, ...; the note is its ninth field).
constexpr std::size_t kTshTemp = 6, kTshExpansion = 9, kTshNote = 13;
// V_RL0003: four gasket fields, nine of the tubes, five lengths, six tube-layout fields; KJ.
constexpr std::size_t kGeometryKj = 24;

const std::vector<std::string> kMyPages{"V_IM0004", "V_IM0010", "V_IM0011", "V_IM0012", "V_IM0013",
                                        "V_RL0001", "V_RL0002", "V_MB0053", "V_RL0003", "V_MA0153",
                                        "V_RL0004", "V_RL0006", "V_RL0007", "V_RL0008", "V_RL0018",
                                        "V_RL0009", "V_RL0010", "V_RL0011", "V_RL0012", "V_MB0145"};

class FixedDiv2FirstPages : public test::FixedDiv2Fixture {
  protected:
    void SetUp() override {
        FixedDiv2Fixture::SetUp();
        configuration(4.f);
        // Case 2 governs: the largest required thickness of side 1, set 1, variant 1.
        const float bend[] = {0.8f, 1.1f, 1.0f};
        for (long c = 1; c <= 3; ++c) load(ld::RequiredBending, c) = bend[c - 1];
        word(rec::JointStiffness) = 1e20f;
    }
    using FixedDiv2Fixture::load;
    float& load(long j, long c) { return load(j, 1, 1, c, 1); }
    // A fresh run in which case g alone needs a thickness (and so governs), with option 156.
    void governedBy(long g, float option156) {
        newRun();
        for (long c = 1; c <= 13; ++c) load(ld::RequiredBending, c) = 0.f;
        e().input.cells(in::AllCasesDesignSet) = option156;
        load(ld::RequiredBending, g) = 2.f;
    }
    void configuration(float c) { word(rec::ConfigurationStored) = word(rec::Configuration) = c; }
    // Every page of this group that was sent has as many field markers as fields.
    void expectMyPagesFit() {
        for (const auto& key : kMyPages) {
            if (!shown(key)) continue;
            EXPECT_EQ(test::markerCount(e(), key), static_cast<int>(log_.page(key).size())) << key;
        }
    }
    std::string note() {
        return test::trimmed(VocabLine("V_VVOD", e().report.vocab.setD.c, 33).substr(0, 46));
    }
};

float number(const std::string& field) {
    return std::stof(field);
}

// Governing case g, option 156, T' (word 207) 240 and T (word 139) 300: g above 3 takes T'
// with the note (T' < T), unless option 156 = 2 (every case on design temperatures); g 3 or
// lower takes T and a blank note. 36 fields every time.
TEST_F(FixedDiv2FirstPages, TubesheetTemperatureAndItsNote) {
    struct Row {
        long governing;
        float option156, temperature;
        bool note;
    };
    const Row rows[] = {{5, 1.f, 240.f, true}, {3, 1.f, 300.f, false}, {5, 2.f, 300.f, false}};
    for (const Row& row : rows) {
        governedBy(row.governing, row.option156);
        word(rec::OperatingTshTemp) = 240.f;
        word(rec::TshDesignTemp) = 300.f;
        report();
        const Fields f = log_.page("V_RL0001");
        ASSERT_EQ(f.size(), 36u) << "case " << row.governing;
        EXPECT_EQ(number(f[4]), static_cast<float>(row.governing));
        EXPECT_FLOAT_EQ(number(f[kTshTemp]), row.temperature) << "case " << row.governing;
        EXPECT_EQ(f[kTshNote], row.note ? note() : "") << "case " << row.governing;
        expectMyPagesFit();
    }
    EXPECT_FALSE(note().empty());
}

// Shell, tubes and channel print the temperatures their properties were taken at: the design
// temperatures (words 140, 142, 141) for a governing case of the design property set (1 to
// 4) or with option 156 = 2, else the metal temperatures of the operating cases (words 154,
// 155, 298); they printed the design temperatures beside properties at the metal ones.
TEST_F(FixedDiv2FirstPages, ShellTubeAndChannelTemperaturesOfTheGoverningSet) {
    constexpr std::size_t kShellTemp = 15, kTubeTemp = 24, kChannelTemp = 34;
    struct Row {
        long governing;
        float option156, shell, tube, channel;
    };
    const Row rows[] = {{5, 1.f, 350.f, 150.f, 160.f},
                        {4, 1.f, 300.f, 310.f, 250.f},
                        {5, 2.f, 300.f, 310.f, 250.f}};
    for (const Row& row : rows) {
        governedBy(row.governing, row.option156);
        word(rec::ShellDesignTemp) = 300.f;
        word(rec::TubeDesignTemp) = 310.f;
        word(rec::ChannelDesignTemp) = 250.f;
        word(rec::ShellMetalTemp) = 350.f;
        word(rec::TubeMetalTemp) = 150.f;
        word(rec::ChannelOperatingTemp) = 160.f;
        report();
        const Fields f = log_.page("V_RL0001");
        ASSERT_EQ(f.size(), 36u) << "case " << row.governing;
        EXPECT_FLOAT_EQ(number(f[kShellTemp]), row.shell) << "case " << row.governing;
        EXPECT_FLOAT_EQ(number(f[kTubeTemp]), row.tube) << "case " << row.governing;
        EXPECT_FLOAT_EQ(number(f[kChannelTemp]), row.channel) << "case " << row.governing;
    }
}

// Expansion coefficients are held divided by 1e6: 6.5e-6 prints 6.5.
TEST_F(FixedDiv2FirstPages, ExpansionCoefficientInMillionths) {
    word(94) = 6.5e-6f;
    report();
    const Fields f = log_.page("V_RL0001");
    ASSERT_EQ(f.size(), 36u);
    EXPECT_NEAR(number(f[kTshExpansion]), 6.5f, 1e-4f);
}

// Configuration a: ac from Dc (word 248, eq. 55), as from Ds (word 247, eq. 57); both
// coefficient pages. Tubesheet 11 with a front head of code 33 doubles the channel factor
// (eq. 75); without it the factor is 1 (eq. 74).
TEST_F(FixedDiv2FirstPages, ConfigurationAIntegralShellAndChannel) {
    configuration(1.f);
    word(248) = 48.f;
    word(247) = 50.f;
    for (const float head : {33.f, 0.f}) {
        log_.clear();
        e().master.M(cells::cylinder::FrontHeadType) = head;
        report();
        const Fields r6 = log_.page("V_RL0006");
        ASSERT_EQ(r6.size(), 21u);
        EXPECT_EQ(r6[6], "a");
        EXPECT_EQ(r6[7], "55)");
        EXPECT_FLOAT_EQ(number(r6[8]), 48.f);
        EXPECT_EQ(r6[12], "57)");
        EXPECT_FLOAT_EQ(number(r6[13]), 50.f);
        EXPECT_TRUE(shown("V_RL0009"));
        EXPECT_FALSE(shown("V_RL0012"));
        const Fields r11 = log_.page("V_RL0011");
        ASSERT_EQ(r11.size(), 26u);
        const bool hemi = head == 33.f;
        EXPECT_FLOAT_EQ(number(r11[18]), hemi ? 2.f : 1.f);
        EXPECT_EQ(r11[19], hemi ? "75)" : "74)");
        EXPECT_FLOAT_EQ(number(r11[23]), hemi ? 2.f : 1.f);
        EXPECT_EQ(log_.page("V_RL0009").size(), 23u);
        expectMyPagesFit();
    }
}

// Configuration d: ac from Gc (word 216, eq. 56), as from Gs (word 215, eq. 58); the shell
// and channel coefficient pages go out empty.
TEST_F(FixedDiv2FirstPages, ConfigurationDGasketedShellAndChannel) {
    word(216) = 46.f;
    word(215) = 47.f;
    report();
    const Fields r6 = log_.page("V_RL0006");
    ASSERT_EQ(r6.size(), 21u);
    EXPECT_EQ(r6[7], "56)");
    EXPECT_FLOAT_EQ(number(r6[8]), 46.f);
    EXPECT_EQ(r6[12], "58)");
    EXPECT_FLOAT_EQ(number(r6[13]), 47.f);
    for (const std::string key : {"V_RL0010", "V_RL0012"}) {
        ASSERT_TRUE(shown(key)) << key;
        EXPECT_TRUE(log_.page(key).empty()) << key;
        EXPECT_EQ(test::markerCount(e(), key), 0) << key;
    }
    EXPECT_FALSE(shown("V_RL0009"));
    EXPECT_FALSE(shown("V_RL0011"));
    expectMyPagesFit();
}

// KJ 1e20 (no joint): "-" on the geometry page and the stiffness page with J alone (17
// fields); KJ 25000: the value, and the page with KJ, KJ, Ks and J (20 fields), J last.
TEST_F(FixedDiv2FirstPages, ExpansionJointStiffnessChoosesThePage) {
    word(rec::JointFactor) = 0.4f;
    report();
    EXPECT_EQ(log_.page("V_RL0003").at(kGeometryKj), "-");
    EXPECT_EQ(log_.page("V_RL0018").size(), 17u);
    EXPECT_FALSE(shown("V_RL0008"));
    log_.clear();
    word(rec::JointStiffness) = 25000.f;
    report();
    EXPECT_FLOAT_EQ(number(log_.page("V_RL0003").at(kGeometryKj)), 25000.f);
    const Fields f = log_.page("V_RL0008");
    ASSERT_EQ(f.size(), 20u);
    EXPECT_FLOAT_EQ(number(f[16]), 25000.f);
    EXPECT_FLOAT_EQ(number(f[19]), 0.4f);
    EXPECT_FALSE(shown("V_RL0018"));
    expectMyPagesFit();
}

// One load set: a blank band material and a band allowable of 0 print "-"; two load sets:
// the page with the load set's title (V_VVOS 61), 22 fields.
TEST_F(FixedDiv2FirstPages, ChannelBandAndDimensionPages) {
    report();
    const Fields one = log_.page("V_RL0002");
    ASSERT_EQ(one.size(), 31u);
    EXPECT_EQ(one[4], "-");
    EXPECT_EQ(one[5], "-");
    newRun();
    e().input.cells(in::LoadSetOption) = 2.f;
    report();
    EXPECT_FALSE(shown("V_RL0002"));
    const Fields two = log_.page("V_MB0053");
    ASSERT_EQ(two.size(), 22u);
    EXPECT_EQ(two[14], test::trimmed(VocabLine("V_VVOS", e().report.vocab.setS.c, 61)));
    expectMyPagesFit();
}

// The kettle reducer: alpha 20, L1 30, DS 40, DL 60 print 20, 30/40 = 0.75, 60 and
// 2.17 x 40 = 86.8. The flag 1 of the kettle model (every limit holds) passes; 0 and any
// other value fail. With rich text the verdicts are equation keys. DS 0 (the kettle values
// never formed): "-" for the ratio, still 6 fields.
TEST_F(FixedDiv2FirstPages, KettleVerdictFollowsTheFlag) {
    e().master.M(cells::cylinder::ShellType) = 60.f;
    auto& shell = e().uhx.kettle.shell;
    shell(ks::HalfApexAngle) = 20.f;
    shell(ks::ReducerLengthCopy) = 30.f;
    shell(ks::SmallEndID) = 40.f;
    shell(ks::LargeEndID) = 60.f;
    struct Row {
        std::int64_t flag, rich;
        std::string verdict, use;
    };
    const Row rows[] = {
        {1, 0, "meets the conditions of applicability", "can be used"},
        {0, 0, "does not meet the conditions of applicability", "can not be used"},
        {2, 0, "does not meet the conditions of applicability", "can not be used"},
        {1, 1, "EQUATION00564", "EQUATION00565"},
        {0, 1, "EQUATION00562", "EQUATION00563"},
    };
    for (const Row& row : rows) {
        log_.clear();
        e().uhx.kettle.setLimitsFlag(row.flag);
        e().report.rtfFlag = row.rich;
        report();
        const Fields f = log_.page("V_MA0153");
        ASSERT_EQ(f.size(), 6u) << "flag " << row.flag;
        EXPECT_FLOAT_EQ(number(f[0]), 20.f);
        EXPECT_FLOAT_EQ(number(f[1]), 0.75f);
        EXPECT_FLOAT_EQ(number(f[2]), 60.f);
        EXPECT_NEAR(number(f[3]), 86.8f, 0.05f);
        EXPECT_EQ(f[4], row.verdict) << "flag " << row.flag << " rich " << row.rich;
        EXPECT_EQ(f[5], row.use) << "flag " << row.flag << " rich " << row.rich;
        expectMyPagesFit();
    }
    log_.clear();
    e().report.rtfFlag = 0;
    shell(ks::SmallEndID) = 0.f;
    report();
    const Fields f = log_.page("V_MA0153");
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[1], "-");
}

// Rich text, configuration c: the heading (title, letter, paragraph, case) on V_IM0004, then
// the figure of c with the heading fields its page shares with the UHX-13 form, then the
// materials.
TEST_F(FixedDiv2FirstPages, RichTextHeadingAndFigure) {
    e().report.rtfFlag = 1;
    configuration(3.f);
    report();
    const auto keys = log_.keys();
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "V_IM0004");
    EXPECT_EQ(keys[1], "V_IM0012");
    EXPECT_EQ(keys[2], "V_RL0001");
    const Fields h = log_.page("V_IM0004");
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[1], "c");
    EXPECT_EQ(h[2], "4.18.7");
    EXPECT_EQ(number(h[3]), 2.f);
    const Fields fig = log_.page("V_IM0012");
    ASSERT_EQ(fig.size(), 3u);
    EXPECT_EQ(fig[1], "c");
    EXPECT_EQ(number(fig[2]), 2.f);
    expectMyPagesFit();
}

// The division title of the heading is V_VVOS record 120 + the rounded division and class
// (1.6 -> 2: record 122); a class without a text (7) prints "-".
TEST_F(FixedDiv2FirstPages, DivisionTitleOfTheHeading) {
    const struct {
        float given;
        std::string title;
    } rows[] = {{1.6f, test::trimmed(VocabLine("V_VVOS", e().report.vocab.setS.c, 122))},
                {7.f, "-"}};
    for (const auto& row : rows) {
        log_.clear();
        e().input.cells(in::AsmeDivClass) = row.given;
        report();
        const Fields f = log_.page("V_RL0001");
        ASSERT_EQ(f.size(), 36u);
        EXPECT_EQ(f[1], row.title) << row.given;
    }
    EXPECT_FALSE(rows[0].title.empty());
}

// The corner joint: a flanged extension (option 1003 = 1) with the shell joint option 1016 = 1
// prints the joint's letter and the dimensions a, b, c and the weld leg (cells 3008, 3009,
// 3010 and 2609).
TEST_F(FixedDiv2FirstPages, CornerJointPage) {
    e().input.cells(in::TubesheetExtension) = 1.f;
    e().input.cells(in::ShellJointType) = 1.f;
    const float dims[] = {0.75f, 0.5f, 0.25f, 0.375f};
    const MasterCell cellsOfJoint[] = {cells::flange::CornerWeldA, cells::flange::CornerWeldB,
                                       cells::flange::CornerWeldC, cells::tubesheet::WeldLegSize};
    for (std::size_t i = 0; i < 4; ++i) e().master.M(cellsOfJoint[i]) = dims[i];
    report();
    const Fields f = log_.page("V_MB0145");
    ASSERT_EQ(f.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(number(f[i + 1]), dims[i]) << i;
    expectMyPagesFit();
}

}  // namespace fixed_div2_first_pages_test
}  // namespace
}  // namespace kalvo
