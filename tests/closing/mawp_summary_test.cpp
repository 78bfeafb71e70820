// The MAWP summary results: the governing rows, the MAWP of every slot, the side summaries,
// the two master cells for the fixed-tubesheet report and the warning of a governing
// pressure below the design pressure. The unit is the worked one of mawp_bench.h, US
// customary (F = 1); its minima, worked by hand: shell side MAWP min(160, 200) = 160, MAP
// min(190, 250) = 190 (slots 1 and 11); tube side MAWP min(120, 130, 110) = 110, MAP
// min(160, 150, 140) = 140 (slots 2, 3 and 124).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "closing_bench.h"
#include "closing/steps.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/slots.h"
#include "mawp_bench.h"

namespace kalvo {
namespace {
namespace mawp_summary_test {

using Texts = std::vector<std::string>;
using test::listOf;

// A name as the result list carries it: 24 characters.
std::string padded(const std::string& name) {
    std::string n = name;
    n.resize(24, ' ');
    return n;
}

long warnings(const std::string& res) {
    const auto lines = test::messageLines(res);
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Warning; 717;") != std::string::npos;
    });
}

class MawpSummary : public ::testing::Test {
  protected:
    std::string run() {
        return b.results([&] { EXMAWP(b.e); });
    }
    float cell(MasterCell c) { return b.M(c); }
    test::MawpBench b;
};

TEST_F(MawpSummary, TheWorkedUnit) {
    const std::string res = run();
    const std::string front = padded(b.name(slot::FrontTubesheet));
    EXPECT_EQ(listOf(res, "ArMAWPCompName"), (Texts{padded(b.name(slot::Shell)), front}));
    EXPECT_EQ(listOf(res, "ArMAWPSide"), (Texts{"S", "T"}));
    EXPECT_EQ(listOf(res, "ArMAWPDesTemp"), (Texts{"300.000000", "300.000000"}));
    EXPECT_EQ(listOf(res, "ArMAWPDesStress"), (Texts{"17100.000000", "17100.000000"}));
    EXPECT_EQ(listOf(res, "ArMAWPDesign"), (Texts{"160.000000,*", "110.000000,+"}));
    EXPECT_EQ(listOf(res, "ArMAWPAmbTemp"), (Texts{"70.000000", "70.000000"}));
    EXPECT_EQ(listOf(res, "ArMAWPAmbStress"), (Texts{"20000.000000", "20000.000000"}));
    EXPECT_EQ(listOf(res, "ArMAWPAmbient"), (Texts{"190.000000,*", "140.000000,+"}));
    // Slots 1 to 124: 160, 120, 130, nothing at 4 to 10, 200 at 11, nothing at 12 to 123,
    // 110 at 124; cut after it.
    const Texts all = listOf(res, "ArMAWPDesignAll");
    ASSERT_EQ(all.size(), 124u);
    EXPECT_EQ(Texts(all.begin(), all.begin() + 4), (Texts{"160.000000", "120.000000", "130.000000", ""}));
    EXPECT_EQ(all[10], "200.000000");
    EXPECT_EQ(all[122], "");
    EXPECT_EQ(all[123], "110.000000");
    EXPECT_EQ(listOf(res, "MAWPSumShl"), (Texts{"150.000000", "160.000000", "190.000000"}));
    EXPECT_EQ(listOf(res, "MAWPSumTube"), (Texts{"100.000000", "110.000000", "140.000000"}));
    EXPECT_EQ(cell(cells::tubesheet::ShellSideGoverningMawp), 160.f);
    EXPECT_EQ(cell(cells::tubesheet::TubeSideGoverningMawp), 110.f);
    EXPECT_EQ(warnings(res), 0) << res;
    EXPECT_TRUE(b.pages.seq.empty()) << "the summary writes no page";
}

// A side whose lowest MAWP is below its design pressure by more than 0.1 gets a Warning of
// its own on the part that governs it (3300 the shell side, 3301 the tube side; value 1 the
// MAWP, value 2 the design pressure), and the run is marked as one the host ends with exit 5.
// Message 717 stays for a MAP below the design pressure where the side's MAWP is not. The
// tube side's 110 is the tube-side entry of the front tubesheet (slot 124): the Warning names
// the tubesheet (slot 11). Each case is a run of its own.
TEST(MawpSummaryWarning, AGoverningPressureBelowTheDesignPressure) {
    struct Case {
        float shell, tube;
        Texts lines;
        bool below;
        const char* why;
    };
    const Case cases[] = {
        {150.f, 100.f, {}, false, "160 and 190 above 150, 110 and 140 above 100"},
        {150.f, 115.f, {"Message,Warning;3301;11;110.000000; 0;115.000000; 0,0"}, true,
         "tube side: 110 below 115 by 5"},
        {160.05f, 100.f, {}, false, "shell side: 160 below 160.05 by 0.05 only"},
        {160.2f, 100.f, {"Message,Warning;3300; 1;160.000000; 0;160.199997; 0,0"}, true,
         "shell side: 160 below 160.2 by 0.2"},
        {195.f, 150.f,
         {"Message,Warning;3300; 1;160.000000; 0;195.000000; 0,0",
          "Message,Warning;3301;11;110.000000; 0;150.000000; 0,0"},
         true, "both sides below: a Warning each, and no 717 beside them for their MAPs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::MawpBench b;
        b.M(cells::side::DesignPressure, slot::ShellSide) = c.shell;
        b.M(cells::side::DesignPressure, slot::TubeSide) = c.tube;
        EXPECT_EQ(test::messageLines(b.results([&] { EXMAWP(b.e); })), c.lines);
        EXPECT_EQ(b.e.run.belowDesignPressure, c.below);
    }
    // The MAP alone below: the shell's MAP 150 under the design pressure 155, its MAWP 160
    // above it: Warning 717, and no exit 5.
    test::MawpBench b;
    b.M(cells::side::DesignPressure, slot::ShellSide) = 155.f;
    b.e.mawp.at(mawp::Ambient, slot::Shell) = 150.f;
    EXPECT_EQ(test::messageLines(b.results([&] { EXMAWP(b.e); })),
              (Texts{"Message,Warning; 717; 0;0.000000; 0;0.000000; 0,0"}));
    EXPECT_FALSE(b.e.run.belowDesignPressure);
}

// Slot 11's MAWP 100 governs the shell side (min(160, 100)); slot 1 keeps the MAP (190 <
// 250). Three governing rows in slot order, and the shell-side MAWP 100 is below 150.
TEST_F(MawpSummary, ATubesheetThatGovernsTheShellSide) {
    b.setMawp(slot::FrontTubesheet, 100.f);
    const std::string res = run();
    const std::string front = padded(b.name(slot::FrontTubesheet));
    EXPECT_EQ(listOf(res, "ArMAWPCompName"), (Texts{padded(b.name(slot::Shell)), front, front}));
    EXPECT_EQ(listOf(res, "ArMAWPSide"), (Texts{"S", "S", "T"}));
    EXPECT_EQ(listOf(res, "ArMAWPDesign"),
              (Texts{"160.000000", "100.000000,*", "110.000000,+"}))
        << "a blank mark reads as no mark";
    EXPECT_EQ(listOf(res, "ArMAWPAmbient"),
              (Texts{"190.000000,*", "250.000000", "140.000000,+"}));
    EXPECT_EQ(listOf(res, "MAWPSumShl"), (Texts{"150.000000", "100.000000", "190.000000"}));
    EXPECT_EQ(cell(cells::tubesheet::ShellSideGoverningMawp), 100.f);
    EXPECT_EQ(test::messageLines(res),
              (Texts{"Message,Warning;3300;11;100.000000; 0;150.000000; 0,0"}));
}

// Without a tube bundle both sides share the minima 110 and 140 (the 124 row); the one
// governing row is marked "*" and has no side letter, so the side list is not written. The
// shared MAWP 110 is below the shell side's design pressure 150.
TEST_F(MawpSummary, WithoutATubeBundleBothSidesAlike) {
    b.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
    const std::string res = run();
    EXPECT_EQ(listOf(res, "ArMAWPCompName"), (Texts{padded(b.name(slot::FrontTubesheet))}));
    EXPECT_TRUE(listOf(res, "ArMAWPSide").empty());
    EXPECT_EQ(listOf(res, "ArMAWPDesign"), (Texts{"110.000000,*"}));
    EXPECT_EQ(listOf(res, "ArMAWPAmbient"), (Texts{"140.000000,*"}));
    EXPECT_EQ(listOf(res, "MAWPSumShl"), (Texts{"150.000000", "110.000000", "140.000000"}));
    EXPECT_EQ(listOf(res, "MAWPSumTube"), (Texts{"100.000000", "110.000000", "140.000000"}));
    EXPECT_EQ(cell(cells::tubesheet::ShellSideGoverningMawp), 110.f);
    EXPECT_EQ(cell(cells::tubesheet::TubeSideGoverningMawp), 110.f);
    // One row governs the one side of a unit without a tube bundle: its design pressure
    // 150 (the shell side's) is above it.
    EXPECT_EQ(test::messageLines(res),
              (Texts{"Message,Warning;3300;11;110.000000; 0;150.000000; 0,0"}));
}

// A side without any component: its minima stay unset and are reported as 0 (the list is
// cut after the design pressure), and its master cell stays 0.
TEST_F(MawpSummary, ASideWithoutComponents) {
    b.M(col::Material, slot::FrontCylinder) = 0.f;
    b.M(col::Material, slot::RearCylinder) = 0.f;
    b.setMawp(slot::FrontTshTubeEntry, 0.f);
    b.M(cells::side::DesignPressure, slot::TubeSide) = 2e6f;
    const std::string res = run();
    EXPECT_EQ(listOf(res, "MAWPSumTube"), (Texts{"2000000.000000"}));
    EXPECT_EQ(cell(cells::tubesheet::TubeSideGoverningMawp), 0.f);
    EXPECT_EQ(warnings(res), 0) << "no pressure of the tube side to compare";
    EXPECT_EQ(listOf(res, "ArMAWPSide"), (Texts{"S"}));
}

// Nozzle parts 61 to 87 (27 slots on the shell side, nozzles on no head) with MAWP 50 and
// MAP 60 all govern the shell side; with the 124 row of the tube side that is 28 governing
// rows. The list holds 25: the 124 row, slots 61 to 83, and in the last place the last
// governing row of the scan, slot 87.
TEST_F(MawpSummary, TwentyFiveGoverningRowsAtMost) {
    for (long s = 61; s <= 87; ++s) {
        b.material(s);
        b.entry(s, 300.f, 17100.f, 50.f, 70.f, 20000.f, 60.f);
    }
    const std::string res = run();
    const Texts names = listOf(res, "ArMAWPCompName");
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names[0], padded(b.name(slot::FrontTubesheet)));
    EXPECT_EQ(names[1], padded(b.name(61) + ", neck")) << "a nozzle's neck row";
    EXPECT_EQ(names[23], padded(b.name(83)));
    EXPECT_EQ(names[24], padded(b.name(87)));
    EXPECT_EQ(listOf(res, "ArMAWPDesign")[24], "50.000000,*");
    EXPECT_EQ(listOf(res, "MAWPSumShl"), (Texts{"150.000000", "50.000000", "60.000000"}));
}

}  // namespace mawp_summary_test
}  // namespace
}  // namespace kalvo
