// Missing material values: the yield strengths given elsewhere, the run's answer cache,
// the value dialog, the refused dialog that leaves the component undesigned (no other
// material's value stands in), and the temperature above an allowable-stress table, over
// made-up library materials.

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

// Batch run: every value dialog is refused. No other material's value stands in: the value
// is 0, the property's Error names the material and the temperature once per component (its
// number that of the job's temperature unit: 3061 to 3065 in deg F, 3307 to 3311 in deg C),
// and the component is noted as left undesigned with the first value it lacked.
TEST(MissingValue, ARefusedValueLeavesTheComponentUndesigned) {
    struct Case {
        std::int64_t code;
        int units;
        const char* message;
        const char* log;
    };
    const Case kCases[] = {
        {propcode::Allowable, 1, "Message,Error;3061; 1;1005.000000; 0;300.000000; 0,0",
         " PROP - the allowable stress of material 1005 at 300 deg F is not in the installation's "
         "data and was not given: component 1 ("},
        {propcode::Yield, 2, "Message,Error;3308; 1;1005.000000; 0;300.000000; 0,0",
         " PROP - the yield strength of material 1005 at 300 deg C is not in"},
        {propcode::Expansion, 1, "Message,Error;3063; 1;1005.000000; 0;300.000000; 0,0",
         " PROP - the mean coefficient of thermal expansion of material 1005 at 300 deg F"},
        {propcode::Modulus, 3, "Message,Error;3310; 1;1005.000000; 0;300.000000; 0,0",
         " PROP - the modulus of elasticity of material 1005 at 300 deg C"},
        {propcode::Tensile, 1, "Message,Error;3065; 1;1005.000000; 0;300.000000; 0,0",
         " PROP - the tensile strength of material 1005 at 300 deg F"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        PropRun r(c.units, 1);
        r.korlind.materials[1005].name = "TEST A";
        // The former fallback material holds every value: none of them may be asked.
        r.korlind.materials[1107].tables = {{146, 15000.f}, {181, 30000.f}, {206, 6.5e-6f},
                                            {231, 29.f}, {281, 55000.f}};
        r.e.run.rc(rc::CurrentComponent) = 1.f;
        EXPECT_EQ(r.ask(c.code, 1005.f, 300.f), 0.f);
        EXPECT_EQ(r.ask(c.code, 1005.f, 300.f), 0.f) << "asked again: still none";
        r.e.run.rc(rc::CurrentComponent) = 2.f;
        EXPECT_EQ(r.ask(c.code, 1005.f, 350.f), 0.f);
        EXPECT_EQ(callsFor(r.korlind, 1107), 0) << "material 1107 is never asked";
        EXPECT_EQ(r.e.run.missingValuePromptFlag, 1.f) << "the prompts are off for the run";
        const LackingValue one = lackingValue(r.e, 1).value_or(LackingValue{});
        EXPECT_EQ(one.material, 1005.f);
        EXPECT_EQ(one.property, c.code);
        EXPECT_EQ(one.temperature, 300.f);
        EXPECT_EQ(lackingValue(r.e, 2).value_or(LackingValue{}).temperature, 350.f);
        EXPECT_FALSE(lackingValue(r.e, 3).has_value());
        const auto lines = r.resultLines();
        EXPECT_EQ(linesWith(lines, c.message), 1) << "once for component 1";
        EXPECT_EQ(linesWith(lines, std::string(c.message).substr(0, 19)), 2)
            << "and once for component 2";
        EXPECT_EQ(linesWith(lines, "; 922;"), 0);
        EXPECT_GE(linesWith(r.tree.host.logs, c.log), 1);
    }
}

// A later component that lacks another value keeps the first one it lacked.
TEST(MissingValue, AComponentKeepsTheFirstValueItLacked) {
    PropRun r(1, 1);
    r.e.run.rc(rc::CurrentComponent) = 38.f;
    r.ask(propcode::Modulus, 1005.f, 200.f);
    r.ask(propcode::Allowable, 1006.f, 250.f);
    const LackingValue v = lackingValue(r.e, 38).value_or(LackingValue{});
    EXPECT_EQ(v.property, propcode::Modulus);
    EXPECT_EQ(v.material, 1005.f);
    EXPECT_EQ(r.e.materials.lacking.count, 2);
    r.e.run.rc(rc::CurrentComponent) = 0.f;
    r.ask(propcode::Yield, 1005.f, 200.f);
    EXPECT_EQ(r.e.materials.lacking.bySlot[0].property, propcode::Yield)
        << "a request of no component is kept under entry 0";
    // Its status line says that no component is left undesigned by it (it read "no component
    // is not designed with it").
    EXPECT_GE(linesWith(r.tree.host.logs,
                        " PROP - the yield strength of material 1005 at 200 deg F is not in the "
                        "installation's data and was not given: it was asked outside a component, "
                        "which leaves none undesigned"),
              1);
    EXPECT_EQ(linesWith(r.tree.host.logs, "no component is not designed"), 0);
}

TEST(MissingValue, TubeYieldGivenInTheInput) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "TUBE";
    r.e.run.rc(rc::CurrentComponent) = 38.f;
    r.e.input.cell(in::TubeYieldGiven) = 35000.f;
    EXPECT_EQ(r.ask(propcode::Yield, 1005.f, 300.f), 35000.f);
    EXPECT_FALSE(lackingValue(r.e, 38).has_value());
    EXPECT_EQ(linesWith(r.resultLines(), "Message,Error"), 0);
}

TEST(MissingValue, YieldFromTheBucklingStepIsNoted) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "SHELL";
    r.e.run.rc(rc::CurrentComponent) = 1.f;
    r.e.materials.bucklingYield(1) = 32000.f;
    EXPECT_EQ(r.ask(propcode::Yield, 1005.f, 300.f), 32000.f);
    EXPECT_EQ(linesWith(r.resultLines(), "Message,Note; 923;"), 1);
}

// A part whose design asks the allowable stress of another part's material (a tubesheet the
// tubes') above that material's table is told which material: Error 3284, value 1 the
// material, value 2 the table's end; its own material's 757 would name neither.
TEST(MissingValue, AboveTheTableOfAnotherPartsMaterialNamesIt) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "HOT";
    r.korlind.materials[1005].highest = 800.f;
    r.e.master.M(col::Material, 11) = 1109.f;  // the front tubesheet's own material
    r.e.run.rc(rc::CurrentComponent) = 11.f;
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 900.f), 0.f);
    const auto lines = r.resultLines();
    EXPECT_EQ(linesWith(lines, "Message,Error;3284;11;1005.000000; 0;800.000000; 0,0"), 1);
    EXPECT_EQ(linesWith(lines, "; 757;"), 0);
    EXPECT_TRUE(lackingValue(r.e, 11).has_value());
}

// Above the end of the allowable-stress table: 0 and message 757 once per material; the
// component is left undesigned, without an Error of its own beside 757.
TEST(MissingValue, AboveTheTableEndGivesZeroAndMessage757Once) {
    PropRun r(1, 1);
    r.korlind.materials[1005].name = "HOT";
    r.korlind.materials[1005].highest = 800.f;
    r.e.run.rc(rc::CurrentComponent) = 2.f;
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 900.f), 0.f);
    EXPECT_EQ(r.e.materials.matProp.text.view().substr(0, 4), "HOT ")
        << "the material's name in the text field";
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 900.f), 0.f);
    EXPECT_EQ(lackingValue(r.e, 2).value_or(LackingValue{}).temperature, 900.f);
    const auto lines = r.resultLines();
    EXPECT_EQ(linesWith(lines, "; 757;"), 1);
    EXPECT_EQ(linesWith(lines, "Message,Error; 757; 2;900.000000; 0;800.000000; 0,0"), 1);
    EXPECT_EQ(linesWith(lines, ";3061;"), 0) << "757 says it";
    EXPECT_EQ(linesWith(r.tree.host.logs,
                        "of material 1005 at 900 deg F lies above the material's allowable-stress "
                        "table (it ends at 800): component 2"),
              1);
}

// An allowable missing at or below the table's end is never 0 without a message: the
// test-condition rule (0.9 of the yield strength at 70 F) of a material without a yield
// table, and a plain missing allowable at 300 F below a table end of 800 F, post Error 3061
// at the temperature asked (70 F under the test-condition rule) and leave the component
// undesigned.
TEST(MissingValue, AllowableMissingBelowTheTableEndIsAnError) {
    struct Case {
        bool testConditions;
        float temperature;
        const char* message;
        const char* why;
    };
    constexpr Case kCases[] = {
        {true, 300.f, "Message,Error;3061; 3;1005.000000; 0;70.000000; 0,0",
         "yield fraction at 70 F, no yield table"},
        {false, 300.f, "Message,Error;3061; 3;1005.000000; 0;300.000000; 0,0",
         "no allowable at 300 F, table end 800 F"},
        {false, 800.f, "Message,Error;3061; 3;1005.000000; 0;800.000000; 0,0",
         "no allowable at the table end itself"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        PropRun r(1, 1);
        r.korlind.materials[1005].name = "NO YIELD";
        r.korlind.materials[1005].highest = 800.f;
        r.e.run.rc(rc::CurrentComponent) = 3.f;
        if (c.testConditions) r.e.input.cell(in::RaisedAllowableOption) = 2.f;
        EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, c.temperature), 0.f);
        EXPECT_TRUE(lackingValue(r.e, 3).has_value());
        const auto lines = r.resultLines();
        EXPECT_EQ(linesWith(lines, c.message), 1);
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
    r.e.run.rc(rc::CurrentComponent) = 1.f;
    EXPECT_EQ(r.ask(propcode::Allowable, 1005.f, 300.f), 0.f);
    EXPECT_LT(dialogs.shown.size(), 100u);
    EXPECT_TRUE(lackingValue(r.e, 1).has_value());
}

// Typed answers fill the run's answer cache; with all 20 entries taken, the 21st answer
// overwrites entry 1, the 22nd entry 2.
TEST(MissingValue, TheAnswerCacheReusesItsEntriesInTurn) {
    PropRun r(1, 1);
    test::ScriptedDialogs dialogs;
    r.e.run.paths.runModeText.assign("/AD");
    r.e.platform.setQuellor(&dialogs);
    for (int t = 1; t <= 22; ++t) dialogs.replies.push_back({dialog::Answered, "15000"});
    for (int t = 1; t <= 22; ++t) r.ask(propcode::Allowable, 1005.f, static_cast<float>(t));
    const auto& c = r.e.materials.answerCache.entry;
    EXPECT_EQ(c[0].temperature, 21.f);
    EXPECT_EQ(c[1].temperature, 22.f);
    EXPECT_EQ(c[2].temperature, 3.f);
    EXPECT_EQ(c[2].value, 15000.f);
}

}  // namespace missing_test
}  // namespace
}  // namespace kalvo
