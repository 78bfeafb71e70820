// The post-weld heat treatment the code requires (ASME VIII-1 Table UCS-56): the P-number
// decoding, the rule of each P-No. and group, and the check over the components with its
// side marks, suggestions and result lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing/pwht.h"
#include "closing/steps.h"
#include "closing_bench.h"
#include "core/cells/side.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/slots.h"
#include "materials/state.h"
#include "report/vocab.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace pwht_test {

using test::caseTrace;
using test::listOf;
using test::show;

// The short form is number x 100 + sub, so 501 gives 5 and 1, and 1003 gives 10 and 3. The long
// form has another factor 100: 50200 / 100 = 502, which gives 5 and 2. The rows 9998 and 10000 sit
// on both sides of the change of form, so 10000 has to read as P-No. 1, not as P-No. 100.
TEST(PNumberCode, DecodesBothForms) {
    struct Case {
        float code;
        long number, sub;
        const char* why;
    };
    // The last row is above 2147483647, the largest 32-bit signed integer. Converting a float to
    // an integer type that cannot hold it is undefined in C++, so the expected 0, 0 must not come
    // from such a conversion.
    const Case cases[] = {
        {100.f, 1, 0, "P-No. 1"},
        {501.f, 5, 1, "5A"},
        {502.f, 5, 2, "5B"},
        {1003.f, 10, 3, "10C"},
        {9998.f, 99, 98, "the last code of the short form"},
        {10000.f, 1, 0, "P-No. 1 in the long form (x 100)"},
        {50200.f, 5, 2, "5B in the long form"},
        {100300.f, 10, 3, "10C in the long form"},
        {0.f, 0, 0, "no P-number"},
        {3e9f, 0, 0, "a code no integer holds reads as none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the decoding rule", {show("code", c.code)}));
        const PNumberCode p = decodePNumber(c.code);
        EXPECT_EQ(p.number, c.number);
        EXPECT_EQ(p.sub, c.sub);
    }
}

TEST(PwhtRule, ByPNumberGroupAndThickness) {
    struct Case {
        long p, sub, group, material;
        float inches;
        bool needed;
        const char* why;
    };
    // The limits are strict: the thickness equal to 0.625 or 1.5 is not enough, the one just above
    // is. Limits and thicknesses such as 0.6875 and 1.5625 are exact in binary, so rounding cannot
    // blur the equal case. The sub numbers stand for the letters, 1 for A up to 6 for F. Rows
    // refused at 2 or 3 in are thick enough for the other limits, which shows that the group or
    // letter is what keeps them out.
    const Case cases[] = {
        {1, 0, 1, 1109, 1.5f, false, "P-No. 1: at 1.5 in not yet"},
        {1, 0, 1, 1109, 1.5625f, true, "P-No. 1: above 1.5 in"},
        {1, 0, 4, 1109, 1.6f, true, "P-No. 1 group 4 is a group of the rule"},
        {1, 0, 5, 1109, 3.f, false, "P-No. 1 group 5 is not"},
        {3, 0, 3, 1200, 0.25f, true, "P-No. 3 group 3: always"},
        {3, 0, 1, 1200, 0.625f, false, "P-No. 3 group 1: at 0.625 in not yet"},
        {3, 0, 2, 1200, 0.6875f, true, "P-No. 3 group 2: above 0.625 in"},
        {3, 0, 4, 1200, 2.f, false, "P-No. 3 group 4 is not a group of the rule"},
        {4, 0, 1, 1200, 0.25f, true, "P-No. 4: always"},
        {4, 0, 2, 1535, 0.625f, false, "P-No. 4, material 1535: at 0.625 in not yet"},
        {4, 0, 2, 1536, 0.6875f, true, "P-No. 4, material 1536: above 0.625 in"},
        {4, 0, 3, 1200, 2.f, false, "P-No. 4 group 3 is not"},
        {5, 1, 1, 1200, 0.25f, true, "5A group 1: always"},
        {5, 3, 1, 1200, 0.25f, true, "5C group 1: always"},
        {5, 2, 2, 1200, 0.25f, true, "5B group 2: always"},
        {5, 1, 2, 1200, 2.f, false, "5A group 2 is not"},
        {5, 0, 1, 1200, 2.f, false, "P-No. 5 without a letter is not"},
        {9, 1, 1, 1200, 0.6875f, true, "9A group 1 above 0.625 in"},
        {9, 2, 1, 1200, 0.625f, false, "9B group 1 at 0.625 in not yet"},
        {9, 3, 1, 1200, 2.f, false, "9C is not"},
        {10, 1, 1, 1200, 0.6875f, true, "10A above 0.625 in"},
        {10, 1, 1, 1200, 0.625f, false, "10A at 0.625 in not yet"},
        {10, 2, 1, 1200, 0.25f, true, "10B: always"},
        {10, 3, 1, 1200, 1.5f, false, "10C at 1.5 in not yet"},
        {10, 3, 1, 1200, 1.6f, true, "10C above 1.5 in"},
        {10, 6, 1, 1200, 0.25f, true, "10F: always"},
        {10, 4, 1, 1200, 2.f, false, "10D is not"},
        {10, 2, 2, 1200, 2.f, false, "P-No. 10 group 2 is not"},
        {8, 0, 1, 1200, 3.f, false, "P-No. 8 is not in the table"},
        {0, 0, 0, 1200, 3.f, false, "no P-number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(
            c.why, "the table of the rule",
            {show("P", c.p), show("sub", c.sub), show("group", c.group), show("t", c.inches)}));
        // The braces build the decoded P-number directly, without decodePNumber, so a failure here
        // belongs to the rule and not to the decoding.
        EXPECT_EQ(pwhtRequired({c.p, c.sub}, c.group, c.material, c.inches), c.needed);
    }
}

// The check over the components: one made-up material per P-number code and group.
class PwhtCheck : public ::testing::Test {
  protected:
    // The check copies component names into its result list, so the two slots whose names are
    // compared need them beforehand. Googletest builds a new fixture for each test, so marks and
    // materials do not carry over from one test to another, though they do between runs within one
    // test.
    void SetUp() override {
        SetCompName(b.e, static_cast<int>(slot::Shell), "SHELL");
        SetCompName(b.e, static_cast<int>(slot::FrontCylinder), "FRONT HEAD CYLINDER");
    }
    // Material `number` with P-number code `pCode` and group `group`.
    void material(long number, float pCode, float group, const char* name = "SA-516 70") {
        // The properties are assigned as a whole, so calling this again with the same number
        // redefines the material, as the loop over the lettered P-numbers does with 1300.
        auto& m = b.lib.materials[number];
        m.generalData = {{matprop::PNumber, pCode}, {matprop::PGroup, group}};
        m.name = name;
    }
    // The thickness is in the units of the run: inches by default, millimetres after setUnits(b.e,
    // 2). The material number is stored as a float, which holds the numbers used here exactly.
    void component(long s, long mat, float thickness) {
        b.M(col::Material, s) = static_cast<float>(mat);
        b.M(col::Thickness, s) = thickness;
    }
    // The returned text holds the output of this run alone, but the marks stay in the master
    // array, so a second run in the same test starts from what the first one left there.
    std::string run() {
        return b.results([&] { PWHTCK(b.e); });
    }
    float shellMark() { return b.M(cells::side::Pwht, slot::ShellSide); }
    float tubeMark() { return b.M(cells::side::Pwht, slot::TubeSide); }
    // This cell takes no side index: it is one answer for the whole unit, while the two marks
    // above are kept per side.
    float required() { return b.M(cells::side::PwhtRequiredByCode); }

    test::ClosingBench b;
};

TEST_F(PwhtCheck, ShellOfPNumber1AtAndAboveOneAndAHalfInch) {
    material(1109, 100.f, 2.f);
    component(slot::Shell, 1109, 1.5f);
    std::string res = run();
    // At exactly 1.5 in nothing at all may happen: no list entry, no message, no mark and no
    // requirement.
    EXPECT_TRUE(listOf(res, "ArPWHTThk").empty()) << res;
    EXPECT_TRUE(test::messageLines(res).empty()) << res;
    EXPECT_EQ(shellMark(), 0.f);
    EXPECT_EQ(required(), 0.f);

    // Material and slot stay the same, so the thickness alone brings about the change. The first
    // run left the mark at 0, so the 2 below must come from this run.
    component(slot::Shell, 1109, 1.5625f);
    res = run();
    EXPECT_EQ(shellMark(), 2.f) << "input 17 is 0: the shell side needs PWHT";
    EXPECT_EQ(required(), 1.f);
    // After message number 83 comes the slot of the component, here 1 for the shell; the list
    // order test has 6 and 127 in the same place.
    EXPECT_EQ(test::messageLines(res),
              std::vector<std::string>{"Message,Suggestion;  83; 1;0.000000; 0;0.000000; 0,0"});
    // Names are padded with blanks to 24 characters, and the blanks are part of the comparison.
    EXPECT_EQ(listOf(res, "ArPWHTCompName"), std::vector<std::string>{"SHELL                   "});
    EXPECT_EQ(listOf(res, "ArPWHTMtlName"), std::vector<std::string>{"SA-516 70               "});
    EXPECT_EQ(listOf(res, "ArPWHTThk"), std::vector<std::string>{"1.562500"});
    EXPECT_EQ(listOf(res, "ArPWHTCodeSection"), std::vector<std::string>{"UCS-56"});
    // The P-number text has two places for the number and one for the letter, hence two blanks
    // here, "5 B" for 5B and "10C" for 10C.
    EXPECT_EQ(listOf(res, "ArPWHT-P-No"), std::vector<std::string>{"1  "});
    EXPECT_EQ(listOf(res, "ArPWHT-Gr-No"), std::vector<std::string>{"2"});
}

// In an SI run the limit is 1.5 in x 25.4 = 38.1 mm: a 40 mm shell (1.5748 in) needs PWHT
// and is listed with its thickness in millimetres.
TEST_F(PwhtCheck, SiShellComparesInches) {
    test::setUnits(b.e, 2);
    material(1109, 100.f, 1.f);
    component(slot::Shell, 1109, 40.f);
    const std::string res = run();
    EXPECT_EQ(listOf(res, "ArPWHTThk"), std::vector<std::string>{"40.000000"});
    // Neither 38.1 nor 25.4 is exact in a float, so this case also guards the limit against a
    // quotient that rounding would lift above 1.5.
    component(slot::Shell, 1109, 38.1f);
    EXPECT_TRUE(listOf(run(), "ArPWHTThk").empty()) << "38.1 mm is 1.5 in";
}

TEST_F(PwhtCheck, LetteredPNumbersInTheList) {
    struct Case {
        float pCode, group, thickness;
        const char* listed;  // P-No. text, or "" for no entry
        const char* why;
    };
    // 5A group 2 is given 3 in, so that its missing entry cannot be put down to a thin wall.
    const Case cases[] = {
        {502.f, 2.f, 0.5f, "5 B", "5B group 2: always"},
        {501.f, 2.f, 3.f, "", "5A group 2: never"},
        {1003.f, 1.f, 1.6f, "10C", "10C above 1.5 in"},
        {50200.f, 2.f, 0.5f, "5 B", "5B in the long code form"},
    };
    // The passes share one bench and overwrite the same slot and material. A shell mark may remain
    // from an earlier pass, so the P-number texts are compared and the marks are not.
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the table of the rule", {show("code", c.pCode)}));
        material(1300, c.pCode, c.group);
        component(slot::Shell, 1300, c.thickness);
        const std::string res = run();
        const auto texts = listOf(res, "ArPWHT-P-No");
        // An empty string begins with its terminating zero, which reads as false and selects the
        // branch that expects no entry.
        if (*c.listed)
            EXPECT_EQ(texts, std::vector<std::string>{c.listed}) << res;
        else
            EXPECT_TRUE(texts.empty()) << res;
    }
}

// A group-4 material marks the shell side with 1 wherever it is, but needs no PWHT thin.
TEST_F(PwhtCheck, GroupFourMarksTheShellSide) {
    material(1109, 100.f, 4.f);
    component(slot::FrontCylinder, 1109, 1.f);
    const std::string res = run();
    // The front cylinder belongs to the tube side, yet the mark goes to the shell side. Mark 1 is
    // weaker than mark 2: it comes without a list entry and leaves the requirement at 0.
    EXPECT_EQ(shellMark(), 1.f);
    EXPECT_EQ(tubeMark(), 0.f);
    EXPECT_TRUE(listOf(res, "ArPWHTThk").empty()) << res;
    EXPECT_EQ(required(), 0.f);
}

// Sound behaviour: a thin group-4 kettle reducer after a thick listed shell does not take
// back the shell side's mark 2.
TEST_F(PwhtCheck, GroupFourLeavesARequiredMark) {
    material(1109, 100.f, 1.f);
    material(1110, 100.f, 4.f);
    component(slot::Shell, 1109, 2.f);
    // At 0.5 in the reducer is below the 1.5 in limit, so by itself it would give mark 1. Writing
    // that 1 without looking at the mark already there would lose the shell's 2.
    component(slot::KettleReducer, 1110, 0.5f);
    const std::string res = run();
    EXPECT_EQ(shellMark(), 2.f);
    EXPECT_EQ(listOf(res, "ArPWHTThk"), std::vector<std::string>{"2.000000"});
}

TEST_F(PwhtCheck, TubeSideAndGivenSideInputs) {
    material(1109, 100.f, 1.f);
    component(slot::FrontCylinder, 1109, 2.f);
    std::string res = run();
    EXPECT_EQ(tubeMark(), 2.f);
    EXPECT_EQ(shellMark(), 0.f);
    EXPECT_EQ(listOf(res, "ArPWHTCompName"), std::vector<std::string>{"FRONT HEAD CYLINDER     "});

    // With the tube side's PWHT given in the input, the mark stays as the input left it;
    // the component is listed all the same.
    b.M(cells::side::Pwht, slot::TubeSide) = 1.f;
    b.in(in::TubeSidePwht) = 1.f;
    res = run();
    // The given 1 differs from the 2 that the first run wrote for the same component, so an
    // overwritten input would show here.
    EXPECT_EQ(tubeMark(), 1.f);
    EXPECT_EQ(listOf(res, "ArPWHTThk"), std::vector<std::string>{"2.000000"});
    EXPECT_EQ(required(), 1.f);
}

// Flat covers (type code 1), tubesheets and materials outside the databanks (below 100,
// above 10000) are never checked; two listed components keep the slot order.
TEST_F(PwhtCheck, SkippedComponentsAndListOrder) {
    // The three materials share P-No. 1 group 1, and the skipped components are 3 in thick, well
    // above 1.5 in. What keeps them out is therefore the skip rule and not the thickness. The
    // numbers 99 and 10001 lie just outside the range on either side.
    material(1109, 100.f, 1.f);
    material(99, 100.f, 1.f);
    material(10001, 100.f, 1.f);
    component(slot::FrontCover, 1109, 3.f);
    b.M(col::TypeCode, slot::FrontCover) = 1.f;
    component(slot::FrontTubesheet, 1109, 3.f);
    component(slot::RearCylinder, 99, 3.f);
    component(slot::ShellCoverCylinder, 10001, 3.f);
    component(slot::KettleCylinder, 1109, 1.75f);
    component(slot::RearCover, 1109, 2.5f);
    // Type code 2 is a cover that is not flat, so this one is checked, unlike the front cover with
    // code 1.
    b.M(col::TypeCode, slot::RearCover) = 2.f;
    const std::string res = run();
    // The rear cover was set up after the kettle cylinder but is listed first, because slot 6
    // comes before slot 127. The extra parentheses are needed because the preprocessor would
    // otherwise split the macro argument at the comma inside the braces.
    EXPECT_EQ(listOf(res, "ArPWHTThk"), (std::vector<std::string>{"2.500000", "1.750000"}));
    EXPECT_EQ(listOf(res, "ArPWHT-Gr-No"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(test::messageLines(res),
              (std::vector<std::string>{"Message,Suggestion;  83; 6;0.000000; 0;0.000000; 0,0",
                                        "Message,Suggestion;  83;127;0.000000; 0;0.000000; 0,0"}));
}

}  // namespace pwht_test
}  // namespace
}  // namespace kalvo
