// Input values outside the range any exchanger can have: each is not taken (the input is
// cleared, the default of the later steps stands), the status log names the input, the value
// and the allowed range, and a warning on the value's component names the input and the
// value. Values inside the range, and the ends of the range, are taken as given.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "input/assign.h"
#include "run/inputcheck.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace inputrange_test {

constexpr float kUs = 1.f, kSi = 2.f, kMetric = 3.f;

struct Case {
    float units;
    long id;
    float value;
    long component;   // the warning's component; -1: the value is taken, no line
    const char* log;  // the status line, when refused
    const char* why;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        // Temperatures: absolute zero is -459.67 F and -273.15 C.
        {kUs, in::ShellSideDesignTemp, -1e30f, slot::Shell,
         "Input 5 is -1e+30, outside its allowed range (at least -459.67); the value is not "
         "taken and the default stands",
         "design temperature -1e30 F"},
        {kSi, in::TubeSideDesignTemp, -300.f, slot::FrontCylinder,
         "Input 6 is -300, outside its allowed range (at least -273.15); the value is not "
         "taken and the default stands",
         "-300 C is below absolute zero"},
        {kSi, in::TubeSideDesignTemp, -273.f, -1, nullptr, "-273 C is just above it: taken"},
        {kUs, in::ShellSideDesignTemp, -400.f, -1, nullptr, "-400 F: taken"},
        // Pressures are not below 0.
        {kUs, in::ShellSideDesignPressure, -150.f, slot::Shell,
         "Input 7 is -150, outside its allowed range (at least 0); the value is not taken and "
         "the default stands",
         "design pressure -150 psi, shell side"},
        {kUs, in::TubeSideDesignPressure, -150.f, slot::FrontCylinder,
         "Input 8 is -150, outside its allowed range (at least 0); the value is not taken and "
         "the default stands",
         "design pressure -150 psi, tube side (on the channel)"},
        // Tube passes: at most 16.
        {kUs, in::TubePasses, 17.f, slot::Tubes,
         "Input 1152 is 17, outside its allowed range (0 to 16); the value is not taken and the "
         "default stands",
         "17 passes"},
        {kUs, in::TubePasses, 16.f, -1, nullptr, "16 passes: taken"},
        {kUs, in::TubePasses, -2.f, slot::Tubes,
         "Input 1152 is -2, outside its allowed range (0 to 16); the value is not taken and the "
         "default stands",
         "negative passes"},
        // Lengths: 0 to 10,000 in, 254,000 mm (10,000 x 25.4).
        {kUs, in::TubePitch, 1e30f, slot::Tubes,
         "Input 1154 is 1e+30, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "pitch 1e30 in"},
        {kUs, in::TubePitch, -0.9375f, slot::Tubes,
         "Input 1154 is -0.9375, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "negative pitch"},
        {kSi, in::TubePitch, 254000.f, -1, nullptr, "254,000 mm is the end of the range: taken"},
        {kMetric, in::TubeWall, 254001.f, slot::Tubes,
         "Input 1129 is 254001, outside its allowed range (0 to 254000); the value is not taken "
         "and the default stands",
         "a wall just beyond the range in mm"},
        {kUs, in::TubeWall, -0.083f, slot::Tubes,
         "Input 1129 is -0.083, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "negative wall"},
        // The kettle diameters: only the upper end (a negative diameter has its own error).
        {kUs, in::KettleOD, 1e30f, slot::KettleCylinder,
         "Input 554 is 1e+30, outside its allowed range (at most 10000); the value is not taken "
         "and the default stands",
         "kettle OD 1e30 in"},
        {kUs, in::KettleOD, -36.f, -1, nullptr, "a negative kettle OD is left to its own error"},
        // Counts are not below 0; a count has no upper end here.
        {kUs, in::TubeCount, -5.f, slot::Tubes,
         "Input 1134 is -5, outside its allowed range (at least 0); the value is not taken and "
         "the default stands",
         "negative tube count"},
        {kUs, in::TubeCount, 1e30f, -1, nullptr, "a huge tube count: as many as fit"},
        {kUs, in::BaffleCount, -3.f, slot::Tubes,
         "Input 1228 is -3, outside its allowed range (at least 0); the value is not taken and "
         "the default stands",
         "negative baffle count"},
        // Body flanges: flange index 1 is flange 19, index 6 flange 18.
        {kUs, in::FlangeInput(in::FlangeClassArray, 1), 1e30f, slot::FrontHeadFlange,
         "Input 3145 is 1e+30, outside its allowed range (0 to 2500); the value is not taken "
         "and the default stands",
         "flange class 1e30"},
        {kUs, in::FlangeInput(in::FlangeClassArray, 1), 2500.f, -1, nullptr, "class 2500: taken"},
        {kUs, in::FlangeInput(in::FlangeThicknessArray, 6), 1e30f, slot::RearCoverFlange,
         "Input 3200 is 1e+30, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "flange thickness 1e30 in"},
        {kUs, in::FlangeInput(in::FlangeThicknessArray, 2), -2.f, slot::FrontCoverFlange,
         "Input 3196 is -2, outside its allowed range (0 to 10000); the value is not taken and "
         "the default stands",
         "negative flange thickness"},
        // Nozzles: nozzle C (n = 3) is input 1855 + 3 = 1858, its neck slot NozzleNeck(3).
        {kUs, in::NozzleSize(3), -4.f, slot::NozzleNeck(3),
         "Input 1858 is -4, outside its allowed range (0 to 10000); the value is not taken and "
         "the default stands",
         "negative nozzle size"},
        // Wind: 1,000 mph, 1,609.344 km/h (1000 x 1.609344).
        {kUs, in::BasicWindSpeed, 1e6f, 0,
         "Input 1706 is 1e+06, outside its allowed range (0 to 1000); the value is not taken "
         "and the default stands",
         "wind speed 1e6 mph"},
        {kUs, in::BasicWindSpeed, -50.f, 0,
         "Input 1706 is -50, outside its allowed range (0 to 1000); the value is not taken and "
         "the default stands",
         "negative wind speed"},
        {kSi, in::BasicWindSpeed, 1609.f, -1, nullptr, "1609 km/h: taken"},
        {kSi, in::BasicWindSpeed, 1610.f, 0,
         "Input 1706 is 1610, outside its allowed range (0 to 1609.34); the value is not taken "
         "and the default stands",
         "1610 km/h: refused"},
        // Forces: 1e9 lbf; 4.4482216e9 N; 0.45359237e9 kgf.
        {kUs, in::SeismicForceGiven, 1e30f, 0,
         "Input 335 is 1e+30, outside its allowed range (0 to 1e+09); the value is not taken "
         "and the default stands",
         "seismic force 1e30 lbf"},
        {kSi, in::SeismicForceGiven, 4.4e9f, -1, nullptr, "4.4e9 N: taken"},
        {kMetric, in::WindForceGiven, 4.6e8f, 0,
         "Input 334 is 4.6e+08, outside its allowed range (0 to 4.53592e+08); the value is not "
         "taken and the default stands",
         "4.6e8 kgf: refused"},
    };
    return c;
}

TEST(InputRange, ValuesOutsideTheirRangeAreNotTaken) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(test::caseTrace(c.why, "the allowed ranges of the inputs", {}));
        test::RunTree tree;
        Engine& e = *tree.e;
        e.beginRun();
        e.input.cell(in::UnitSystem) = c.units;
        e.input.cell(c.id) = c.value;
        e.input.given(c.id) = 1.f;
        e.run.rc(rc::CurrentComponent) = 7.f;
        screenInputRanges(e);
        EXPECT_EQ(e.run.rc(rc::CurrentComponent), 7.f) << "the current component is kept";
        if (c.component < 0) {
            EXPECT_EQ(e.input.cell(c.id), c.value) << "taken as given";
            EXPECT_FALSE(test::posted(e, code::msgno::InputOutOfRange));
            EXPECT_FALSE(tree.host.logged("outside its allowed range"));
            continue;
        }
        EXPECT_EQ(e.input.cell(c.id), 0.f) << "cleared";
        EXPECT_EQ(e.input.given(c.id), 0.f) << "no longer given";
        EXPECT_TRUE(test::posted(e, code::msgno::InputOutOfRange, c.component));
        EXPECT_TRUE(tree.host.logged(c.log)) << c.log;
    }
}

// The warning's line in the results file carries the input id and the value.
TEST(InputRange, TheWarningNamesTheInputAndTheValue) {
    test::RunTree tree;
    Engine& e = *tree.e;
    e.beginRun();
    e.input.cell(in::UnitSystem) = kUs;
    e.input.cell(in::ShellSideDesignPressure) = -150.f;
    const std::string lines = test::messagesOf(tree, [&] { screenInputRanges(e); });
    EXPECT_EQ(lines, "Message,Warning;3013; 1;7.000000; 0;-150.000000; 0,0\n");
}

// The line's three forms of a range.
TEST(InputRange, TheStatusLineNamesTheRange) {
    const float open = std::numeric_limits<float>::infinity();
    EXPECT_EQ(inputRangeNote(1152, 17.f, 0.f, 16.f),
              "Input 1152 is 17, outside its allowed range (0 to 16); the value is not taken and "
              "the default stands");
    EXPECT_EQ(inputRangeNote(7, -150.f, 0.f, open),
              "Input 7 is -150, outside its allowed range (at least 0); the value is not taken "
              "and the default stands");
    EXPECT_EQ(inputRangeNote(554, 1e30f, -open, 10000.f),
              "Input 554 is 1e+30, outside its allowed range (at most 10000); the value is not "
              "taken and the default stands");
}

}  // namespace inputrange_test
}  // namespace
}  // namespace kalvo
