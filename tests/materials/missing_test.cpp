// Missing material values: the yield strengths given elsewhere, the run's answer cache,
// the value dialog, the refused dialog with the fallback material 1107, and the
// temperature above an allowable-stress table, over made-up library materials.

#include "materials/missing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "prop_run.h"
#include "support/fakes/scripted_dialogs.h"

namespace kalvo {
namespace {
namespace missing_test {

long callsFor(const test::FakeKorlind& k, std::int64_t material) {
    return std::count_if(k.calls.begin(), k.calls.end(),
                         [&](const auto& c) { return c.request.material == material; });
}

long linesWith(const std::vector<std::string>& lines, const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Batch run: every value dialog is refused.
TEST(MissingValue, BatchRunTakesMaterial1107OnceAskedPerMaterial) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "TEST A";
    r.korlind.materials[1006].name = "TEST B";
    r.korlind.materials[1107].tables = {{146, 15000.f}};
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 300.f), 15000.f);
    EXPECT_EQ(r.ask(propcode::Allowable, 1006.f, 300.f), 15000.f);
    const long fallbacks = callsFor(r.korlind, 1107);
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 300.f), 15000.f) << "from the answer cache";
    EXPECT_EQ(callsFor(r.korlind, 1107), fallbacks) << "no second fallback request";
    const auto lines = r.resultLines();
    EXPECT_EQ(linesWith(lines, "; 922;"), 1);
    EXPECT_EQ(linesWith(lines, "Message,Error; 922; 0;1005.000000; 0;300.000000; 0,0"), 1);
    // Message 922 carries the material and the temperature only: the status log names the
    // property and the temperature's unit, once for each value taken from material 1107.
    const auto& log = r.tree.host.logs;
    EXPECT_EQ(linesWith(log, " PROP - the allowable stress of material 1005 at 300 deg F is not in "
                             "the installation's data and was not given"),
              1);
    EXPECT_EQ(linesWith(log, "of material 1006 at 300 deg F"), 1);
}

// In an SI job the temperature of the line is in deg C, and the property is the one asked.
TEST(MissingValue, TheStatusLogNamesThePropertyAndTheTemperatureUnit) {
    struct Case {
        std::int64_t code;
        const char* property;
    };
    constexpr Case kCases[] = {{propcode::Yield, "yield strength"},
                               {propcode::Modulus, "modulus of elasticity"},
                               {propcode::Expansion, "mean coefficient of thermal expansion"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.property);
        PropRun r(2, 1);
        r.korlind.materials[1005].name = "TUBE";
        r.korlind.materials[1107].tables = {{181, 200.f}, {206, 12.f}, {231, 200.f}};
        r.ask(c.code, 1005.f, 200.f);
        EXPECT_EQ(linesWith(r.tree.host.logs, std::string(" PROP - the ") + c.property +
                                                  " of material 1005 at 200 deg C is not in"),
                  1);
        EXPECT_EQ(linesWith(r.resultLines(), "Message,Error; 922; 0;1005.000000; 0;200.000000;"), 1);
    }
}

TEST(MissingValue, TubeYieldGivenInTheInput) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "TUBE";
    r.korlind.materials[1107].tables = {{181, 30000.f}};
    r.e.run.rc(rc::CurrentComponent) = 38.f;
    r.e.input.cell(in::TubeYieldGiven) = 35000.f;
    EXPECT_EQ(r.ask(propcode::Yield, 1005.f, 300.f), 35000.f);
    EXPECT_EQ(linesWith(r.resultLines(), "; 922;"), 0);
}

TEST(MissingValue, YieldFromTheBucklingStepIsNoted) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "SHELL";
    r.e.run.rc(rc::CurrentComponent) = 1.f;
    r.e.materials.bucklingYield(1) = 32000.f;
    EXPECT_EQ(r.ask(propcode::Yield, 1005.f, 300.f), 32000.f);
    EXPECT_EQ(linesWith(r.resultLines(), "Message,Note; 923;"), 1);
}

TEST(MissingValue, AboveTheTableEndGivesZeroAndMessage757Once) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "HOT";
    r.korlind.materials[1005].highest = 800.f;
    r.korlind.materials[1107].tables = {{146, 15000.f}};
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 900.f), 0.f);
    EXPECT_EQ(r.e.materials.matProp.text.view().substr(0, 4), "HOT ")
        << "the material's name in the text field";
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 900.f), 0.f);
    const auto lines = r.resultLines();
    EXPECT_EQ(linesWith(lines, "; 757;"), 1);
    EXPECT_EQ(linesWith(lines, "Message,Error; 757; 0;900.000000; 0;800.000000; 0,0"), 1);
    EXPECT_EQ(linesWith(lines, "; 922;"), 0) << "no dialog";
}

// An allowable missing at or below the table's end is never 0 without a message: the
// test-condition rule (0.9 of the yield strength at 70 F) of a material without a yield
// table, and a plain missing allowable at 300 F below a table end of 800 F, take the
// refused dialog's fallback, material 1107 (its yield 30000: 0.9 x 30000 = 27000 under
// the test-condition rule; its allowable 15000 otherwise), with message 922.
TEST(MissingValue, AllowableMissingBelowTheTableEndTakesTheFallback) {
    struct Case {
        bool testConditions;
        float temperature, expected;
        const char* why;
    };
    constexpr Case kCases[] = {
        {true, 300.f, 27000.f, "yield fraction at 70 F, no yield table: 0.9 x 30000"},
        {false, 300.f, 15000.f, "no allowable at 300 F, table end 800 F"},
        {false, 800.f, 15000.f, "no allowable at the table end itself"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        PropRun r(1, 1);
        r.korlind.materials[1005].name = "NO YIELD";
        r.korlind.materials[1005].highest = 800.f;
        r.korlind.materials[1107].tables = {{146, 15000.f}, {181, 30000.f}};
        r.korlind.materials[1107].highest = 800.f;
        if (c.testConditions) r.e.input.cell(in::RaisedAllowableOption) = 2.f;
        EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, c.temperature), c.expected);
        const auto lines = r.resultLines();
        EXPECT_EQ(linesWith(lines, "; 922;"), 1);
        EXPECT_EQ(linesWith(lines, "; 757;"), 0);
    }
}

TEST(MissingValue, TypedAnswersAreCheckedAndCached) {
    PropRun r(2, 1);
    test::ScriptedDialogs dialogs;
    r.e.run.paths.runModeText.assign("/AD");
    r.e.platform.setQuellor(&dialogs);
    dialogs.replies = {{dialog::Answered, "x"}, {7, ""}, {dialog::Answered, "0.2"}};
    EXPECT_FLOAT_EQ(r.ask(propcode::Modulus, 12345.f, 100.f), 0.2f) << "taken unchanged";
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0][1].substr(0, 5), "12345") << "a blank name: the number";
    EXPECT_FLOAT_EQ(r.ask(propcode::Modulus, 12345.f, 100.f), 0.2f);
    EXPECT_EQ(dialogs.shown.size(), 3u) << "the second from the cache";
    dialogs.replies = {{dialog::Answered, "0.19"}};
    EXPECT_FLOAT_EQ(r.ask(propcode::Modulus, 12345.f, 200.f), 0.19f) << "another temperature";
}

// A dialog that never gets a number is asked a limited number of times, then counts as
// refused.
TEST(MissingValue, EndlessWrongAnswersEndAsRefused) {
    PropRun r(1, 1);
    test::ScriptedDialogs dialogs;
    r.e.run.paths.runModeText.assign("/AD");
    r.e.platform.setQuellor(&dialogs);
    for (int i = 0; i < 100; ++i) dialogs.replies.push_back({dialog::Answered, "-1"});
    r.korlind.materials[1107].tables = {{146, 15000.f}};
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 300.f), 15000.f);
    EXPECT_LT(dialogs.shown.size(), 100u);
}

TEST(MissingValue, TheAnswerCacheReusesItsEntriesInTurn) {
    PropRun r(1, 1);
    r.korlind.materials[1107].tables = {{146, 15000.f}};
    for (int t = 1; t <= 22; ++t) r.ask(propcode::Allowable, 1005.f, static_cast<float>(t));
    const auto& c = r.e.materials.answerCache.entry;
    EXPECT_EQ(c[0].temperature, 21.f);
    EXPECT_EQ(c[1].temperature, 22.f);
    EXPECT_EQ(c[2].temperature, 3.f);
}

}  // namespace missing_test
}  // namespace
}  // namespace kalvo
