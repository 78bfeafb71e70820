// The value dialogs of a missing databank property and of a missing allowable stress: the
// lines composed from the common vocabulary with the line writers, and the typed answer read
// with the free-format reader.

#include <gtest/gtest.h>

#include <string>

#include "core/rc_words.h"
#include "dialog_run.h"
#include "materials/allowable.h"
#include "report/vocab.h"

namespace kalvo {
namespace {
namespace valuedialog_test {

bool has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

// A missing modulus of the tubes: the property "is not known", the material (its number
// when it has no name) at the temperature, the value asked in 10**+6 stress units, the
// component. "2,5" is not one number and is asked again.
TEST(ValueDialog, MissingPropertyLinesAndAnswer) {
    DialogRun r(2, 1);
    r.e.run.rc(rc::CurrentComponent) = 38.f;
    r.dialogs.replies = {{dialog::Answered, "2 5"}, {dialog::Answered, " 0.2 "}};
    r.e.report.tokens.unitSystem = 1;  // the report's setting
    EXPECT_FLOAT_EQ(r.ask(propcode::Modulus, 12345.f, 150.f), 0.2f);
    EXPECT_EQ(r.e.report.tokens.unitSystem, 1) << "the report's setting comes back";
    ASSERT_EQ(r.dialogs.shown.size(), 2u);
    const auto& l = r.dialogs.shown[0];
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].rfind("Modulus of elasticity", 0), 0u) << l[0];
    EXPECT_TRUE(has(l[0], "is not known for this material")) << l[0];
    EXPECT_EQ(l[1].rfind("12345", 0), 0u) << l[1];
    EXPECT_TRUE(has(l[1], " at ")) << l[1];
    EXPECT_TRUE(has(l[1], " at 150C")) << l[1] << ": the run's temperature unit";
    EXPECT_EQ(l[2].rfind("Enter the value, in", 0), 0u) << l[2];
    EXPECT_TRUE(has(l[2], "10**+6")) << l[2];
    EXPECT_EQ(l[3], "Tubes");
}

TEST(ValueDialog, ExpansionAskedPerDegree) {
    DialogRun r(1, 1);
    r.e.run.rc(rc::CurrentComponent) = 0.f;  // counts as the kettle cylinder
    r.dialogs.replies = {{dialog::Answered, "6.5"}};
    EXPECT_FLOAT_EQ(r.ask(propcode::Expansion, 12345.f, 300.f), 6.5f);
    ASSERT_EQ(r.dialogs.shown.size(), 1u);
    EXPECT_TRUE(has(r.dialogs.shown[0][2], "10-6/")) << r.dialogs.shown[0][2];
    std::string kettle(CommonCompName(r.e, 127));
    while (!kettle.empty() && kettle.back() == ' ') kettle.pop_back();
    EXPECT_EQ(r.dialogs.shown[0][3], kettle);
}

// A class without a strength rule: the material text, the design temperature, the known
// strengths with their values, the unknown one "not available", the prompt.
TEST(ValueDialog, AllowablePromptLines) {
    DialogRun r(2, 2);
    auto& m = r.korlind.materials[1005];
    m.generalData = {{4, 51.f}, {5, 12.f}};
    m.texts[81] = "SA-999 TEST PLATE";
    m.tablesAt[281][20.f] = 400.f;
    m.tablesAt[181][100.f] = 200.f;
    r.dialogs.replies = {{dialog::Answered, "abc"}, {dialog::Answered, "80"}};
    std::array<float, 30> w{};
    ALWSTR(r.e, 2.f, 1.f, 1005, 100.f, 2.f, w);
    EXPECT_EQ(w[0], 80.f);
    ASSERT_EQ(r.dialogs.shown.size(), 2u);
    const auto& l = r.dialogs.shown[0];
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "    SA-999 TEST PLATE");
    EXPECT_EQ(l[1].rfind(std::string(9, ' ') + "Design temperature", 0), 0u) << l[1];
    EXPECT_TRUE(has(l[1], "100 C")) << l[1];
    EXPECT_TRUE(has(l[2], "Tensile strength at room temperature")) << l[2];
    EXPECT_TRUE(has(l[2], "400")) << l[2];
    EXPECT_TRUE(has(l[3], "Yield strength at temperature")) << l[3];
    EXPECT_TRUE(has(l[3], "200")) << l[3];
    EXPECT_TRUE(has(l[4], "Tensile strength at temperature")) << l[4];
    EXPECT_TRUE(has(l[4], "not available")) << l[4];
    EXPECT_EQ(l[5].rfind("Enter the allowable stress at the design temperature, in", 0), 0u)
        << l[5];
}

}  // namespace valuedialog_test
}  // namespace
}  // namespace kalvo
