// Allowable stress from the tensile and yield strengths: the safety factors by class and
// component side, the strength-ratio charts, the run's cache and the value dialog with its
// fallback material. Expected values are worked by hand in each row.

#include "materials/allowable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "materials/missing.h"
#include "prop_run.h"
#include "support/case_trace.h"
#include "support/fakes/scripted_dialogs.h"

namespace kalvo {
namespace {
namespace allowable_test {

using test::caseTrace;
using test::show;

constexpr std::int64_t kMaterial = 1005;

// Rows fill this by position, so the order of the fields matters. A strength of 0 means the
// material lacks it, and the temperature is in the row's own units: 212 is deg F with units 1, 100
// is deg C with units 2.
struct Strengths {
    int units;
    float group, materialClass, variant;
    float roomTensileWord;         // word 21 of the general data
    float tensileRoom, tensileAt;  // tables 281 at the reference and design temperatures (0: none)
    float yieldRoom, yieldAt;      // tables 181 likewise
    float temperature;
};

void give(PropRun& r, const Strengths& s) {
    auto& m = r.korlind.materials[kMaterial];
    m.generalData = {{4, s.group}, {5, s.materialClass}, {21, s.roomTensileWord}, {22, s.variant}};
    const float reference = s.units == 1 ? 70.f : 20.f;
    auto table = [&](long pos, float room, float at) {
        auto& t = m.tablesAt[pos];
        // A strength of 0 adds no point, so the lookup meets a missing value and not a stored
        // zero; that gap is what sends the rows without tensile or yield to the strength-ratio
        // charts.
        if (room > 0.f) t[reference] = room;
        if (at > 0.f) t[s.temperature] = at;
    };
    table(281, s.tensileRoom, s.tensileAt);
    table(181, s.yieldRoom, s.yieldAt);
}

std::array<float, 30> alwstr(PropRun& r, float units, std::int64_t material, float t) {
    // Zeroed first, so that a word ALWSTR does not write reads 0. Word n is w[n - 1], which makes
    // the allowable w[0].
    std::array<float, 30> w{};
    ALWSTR(r.e, units, 1.f, material, t, 2.f, w);
    return w;
}

TEST(Alwstr, AllowableByRuleFromTheStrengths) {
    // The five words are the allowable, the tensile factor, the yield factor, the tensile strength
    // and the yield strength. A yield factor of 0.0001 goes with the rules that use the tensile
    // strength alone.
    struct Case {
        Strengths s;
        std::array<float, 5> expected;  // words 1 to 5
        float tolerance;
        const char* why;
        const char* source;
    };
    // Group 165 marks the bolting rows. In the US row 17575.8 governs because 55000 / 2.4 =
    // 22916.7 is larger. Word 4 of the class 6 row is the strength after the chart, 216 and not
    // the given 300; word 5 of the class 3 row is 0 although its yield of 150 enters the rule.
    const Case cases[] = {
        {{2, 51, 2, 0, 400, 0, 0, 0, 200, 100},
         {133.333f, 2.4f, 1.5f, 400.f, 200.f},
         1e-3f,
         "class 2: the minimum rule",
         "C = 200/1.5 = 133.33 below A = 400/2.4 = 166.67"},
        {{2, 51, 3, 0, 0, 0, 450, 0, 150, 300},
         {150.f, 3.f, 1.5f, 450.f, 0.f},
         1e-3f,
         "class 3, variant 0: the larger of B and C",
         "max(450/3, 150/1.5) = 150"},
        {{2, 51, 6, 0, 300, 0, 0, 0, 0, 150},
         {54.f, 4.f, 0.0001f, 216.f, 0.f},
         1e-3f,
         "SI class 6 without tensile at 150 C: chart 1",
         "0.72 x 300 = 216; 216/4 = 54"},
        {{1, 51, 1, 0, 55000, 0, 0, 30000, 0, 212},
         {17575.8f, 2.4f, 1.5f, 55000.f, 26363.6f},
         0.2f,
         "US class 1 without yield at 212 F: chart 2 at 100 C",
         "1 - 0.5 x 80/330 = 0.878788; x 30000 = 26363.6; /1.5 = 17575.8 < 55000/2.4"},
        {{2, 165, 2, 0, 800, 0, 0, 0, 600, 100},
         {160.f, 5.f, 3.f, 800.f, 600.f},
         1e-3f,
         "bolting class 2: factors 5 and 3",
         "min(600/3, 800/5) = 160"},
        {{2, 165, 3, 0, 0, 0, 500, 0, 0, 100},
         {100.f, 5.f, 0.0001f, 500.f, 0.f},
         1e-3f,
         "bolting class 3: the tensile strength alone",
         "500/5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("class", c.s.materialClass)}));
        // A new run for each row: three rows ask for material 1005 at 100 C, and a shared run's
        // cache would answer them all with the first row's allowable.
        PropRun r(c.s.units, 2);
        give(r, c.s);
        const auto w = alwstr(r, static_cast<float>(c.s.units), kMaterial, c.s.temperature);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(w[i], c.expected[i], c.tolerance * std::max(1.f, c.expected[i] / 1000.f))
                << "word " << i + 1;
    }
}

// A class-1 material without yield at a temperature outside chart 2 (400 C): C is 0, so no
// allowable results even with a tensile strength. The refused dialog gives no other
// material's value: 0, the lacking value's Error (3307, that of a job in deg C) and the
// component left undesigned; one cause, one message: no Limit 631 beside it.
TEST(Alwstr, NoAllowableLeavesTheComponentUndesigned) {
    PropRun r(2, 2);
    give(r, {2, 51, 1, 0, 400, 0, 0, 250, 0, 400});
    // The same record under a second number makes the second ask a new material with the same gap.
    // It must add no second message, and the lacking value stays the first material's.
    r.korlind.materials[1006] = r.korlind.materials[kMaterial];
    // A 77 taken from this record would make the allowable non-zero, so the two checks for 0 show
    // that it does not stand in.
    r.korlind.materials[1107].tables = {{146, 77.f}};
    r.e.run.rc(rc::CurrentComponent) = 1.f;
    EXPECT_EQ(alwstr(r, 2, kMaterial, 400.f)[0], 0.f);
    EXPECT_EQ(alwstr(r, 2, 1006, 400.f)[0], 0.f);
    EXPECT_EQ(lackingValue(r.e, 1).value_or(LackingValue{}).material,
              static_cast<float>(kMaterial));
    int refused = 0, noAllowable = 0, lacking = 0;
    for (const auto& l : r.resultLines()) {
        refused += l.find("; 922;") != std::string::npos;
        noAllowable += l.find("; 631;") != std::string::npos;
        lacking += l.find("Message,Error;3307; 1;") != std::string::npos;
    }
    EXPECT_EQ(refused, 0) << "no fallback material";
    EXPECT_EQ(noAllowable, 0) << "no Limit 631 for a refused ask";
    EXPECT_EQ(lacking, 1) << "3307 once for the component";
}

TEST(Alwstr, AClassWithoutARuleIsAskedOnceAndCached) {
    PropRun r(2, 2);
    test::ScriptedDialogs dialogs;
    r.e.run.paths.runModeText.assign("/AD");  // an interactive run
    r.e.platform.setQuellor(&dialogs);
    // Used up in order, one for each dialog shown: the text and the negative number are turned
    // down and 80 ends the asking, hence three dialogs.
    dialogs.replies = {
        {dialog::Answered, "abc"}, {dialog::Answered, "-5"}, {dialog::Answered, "80"}};
    // The same strengths give 133.333 under class 2, so it is class 12 alone that leads to the
    // dialog.
    give(r, {2, 51, 12, 0, 400, 0, 0, 0, 200, 100});
    EXPECT_EQ(alwstr(r, 2, kMaterial, 100.f)[0], 80.f) << "not a number and -5 are asked again";
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(alwstr(r, 2, kMaterial, 100.f)[0], 80.f) << "from the cache";
    EXPECT_EQ(dialogs.shown.size(), 3u) << "no dialog the second time";
    const auto& logs = r.tree.host.logs;
    const std::string expected = std::string(" ERROR IN \"PROP\" - PLEASE CONTACT V-MOR ");
    EXPECT_EQ(
        std::count_if(logs.begin(), logs.end(),
                      [&](const std::string& l) { return l.find(expected) != std::string::npos; }),
        2);
    const auto it = std::find_if(logs.begin(), logs.end(), [&](const std::string& l) {
        return l.find(expected) != std::string::npos;
    });
    ASSERT_NE(it, logs.end());
    EXPECT_NE(it->find("    1005.000       0.000       0.000"), std::string::npos) << *it;
}

TEST(Alwstr, CacheKeepsAPositiveAnswerAndTakesOverTheLastSlots) {
    PropRun r(2, 2);
    // Twenty materials at 7 temperatures fill the cache; the 21st material and the 8th
    // temperature take the last slots.
    AllowCache& c = r.e.materials.allowCache;
    // None of the preset numbers 5001 to 5020 is 1005 and none of the temperatures 10 to 70 is
    // 100, so the ask finds neither a hit nor a free slot.
    for (std::int64_t m = 1; m <= 20; ++m) c.material[static_cast<std::size_t>(m - 1)] = 5000 + m;
    for (int t = 0; t < 7; ++t) c.temperature[static_cast<std::size_t>(t)] = 10.f * (t + 1);
    give(r, {2, 51, 2, 0, 400, 0, 0, 0, 200, 100});
    alwstr(r, 2, kMaterial, 100.f);
    EXPECT_EQ(c.material[19], kMaterial);
    EXPECT_EQ(c.temperature[6], 100.f);
    EXPECT_NEAR(c.value[19][6], 133.333f, 1e-3f);
}

TEST(Safac, GivenFactorsBySide) {
    struct Case {
        float component;
        float materialClass;
        float optionWord8;
        float expectedYield, expectedTensile;
        const char* why;
    };
    // The given word replaces only the yield factor; the tensile factor keeps its table value, 2.4
    // in class 1. For component 114 the sum 6 + 0 would point at word 6, which is no side's
    // factor.
    const Case cases[] = {
        {38, 1, 1.8f, 1.8f, 2.4f, "tubes, side 2: word 6 + 2"},
        {114, 1, 1.8f, 1.5f, 2.4f, "side code 0: the default, no neighbouring word"},
        {1, 1, 1.8f, 1.5f, 2.4f, "shell, side 1: word 7 is not given"},
        {38, 6, 1.8f, 0.0001f, 4.f, "class 6: the yield takes no part"},
        {38, 12, 1.8f, 0.f, 0.f, "class 12: no rule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the factor tables", {show("component", c.component)}));
        PropRun r(1, 2);
        r.e.run.rc(rc::CurrentComponent) = c.component;
        r.e.run.optionValues.options(8) = c.optionWord8;
        // Started at -1, so that a factor SAFAC leaves unwritten fails, also in the class 12 row,
        // which expects 0. The call takes the tensile factor before the yield factor, the reverse
        // of the row's order.
        float ft = -1.f, fy = -1.f;
        SAFAC(r.e, 2, kMaterial, 51, static_cast<std::int64_t>(c.materialClass), 0, 0.f, ft, fy);
        EXPECT_FLOAT_EQ(fy, c.expectedYield);
        EXPECT_FLOAT_EQ(ft, c.expectedTensile);
    }
}

// The host is stored under nozzle 65, not under part 135. Host 3 is on side 2, so word 8 gives
// 1.7; exchanger kind 5 then moves the same part to side 1, whose word 7 is not given, and the
// default 1.5 returns.
TEST(Safac, NozzlePartsTakeTheSideOfTheirHost) {
    PropRun r(1, 2);
    r.e.run.rc(rc::CurrentComponent) = 135.f;  // a part of nozzle 65
    r.e.master.M(cells::nozzle::Host, 65) = 3.f;         // on a tube-side component
    r.e.run.optionValues.options(8) = 1.7f;
    float ft = 0.f, fy = 0.f;
    SAFAC(r.e, 2, kMaterial, 51, 2, 0, 0.f, ft, fy);
    EXPECT_FLOAT_EQ(fy, 1.7f);
    r.e.master.M(cells::general::ExchangerKind) = 5.f;  // every component on side 1: word 7
    SAFAC(r.e, 2, kMaterial, 51, 2, 0, 0.f, ft, fy);
    EXPECT_FLOAT_EQ(fy, 1.5f);
}

}  // namespace allowable_test
}  // namespace
}  // namespace kalvo
