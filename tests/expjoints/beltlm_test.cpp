// The fatigue temperature limit of bellows materials: 800 °F / 425 °C for a standard
// with one of its listed UNS numbers (the six characters from the first "N" of the material
// text), or for an unlisted material standard whose text holds "SA"; 0 / 0 otherwise.

#include <gtest/gtest.h>

#include <string>

#include "engine.h"
#include "expjoints/bellows.h"
#include "materials/prop.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace beltlm_test {

struct LimitCase {
    const char* text;
    bool limited;  // 800 / 425, else 0 / 0
    const char* why;
};
const LimitCase kLimitCases[] = {
    {"SB-163 SMLS TUBE N08800", true, "SB-163 lists N08800"},
    {"SB-163 SMLS TUBE N06625", false, "SB-163 does not list N06625"},
    {"SA-249 TP316L WLD TUBE", false, "a listed material standard without its UNS number"},
    {"SA-249 WLD TUBE N08904", true, "SA-249 with N08904, its one number"},
    {"SA-516 70 PLATE", true, "not listed, and the text holds SA"},
    {"ASME SA-516 70", true, "not listed (ASME S), SA further on"},
    {"SB-163 SAMPLE", false, "listed: its row decides, the SA of the text does not count"},
    {"SF-467 BAR N05500", true, "the last row"},
    {"SF-468 BAR N05500", true, "the row before it"},
    {"SB-366 R20033", false, "an R number is never read: the text holds no N"},
    {"SA-351 CN3MN J94651", false, "a J number is never read: the first N is of CN3MN"},
    {"SB-163 NICKEL N08800", false,
     "the first N is that of NICKEL: the UNS field reads NICKEL"},
    {"B-xyz", false, "neither listed nor SA"},
    {"", false, "a material the data do not know: a blank text"},
};

TEST(Beltlm, WorkedCases) {
    for (const auto& c : kLimitCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the bellows fatigue temperature table",
                                     {test::show("text", c.text)}));
        test::FakeMaterialLibrary lib;
        lib.materials[5000] = {{}, c.text};
        auto e = test::makeEngine();
        e->platform.setPropertySource(&lib);
        float limitF = -1.f, limitC = -1.f;
        BELTLM(*e, 5000.f, limitF, limitC);
        EXPECT_EQ(limitF, c.limited ? 800.f : 0.f);
        EXPECT_EQ(limitC, c.limited ? 425.f : 0.f);
    }
}

TEST(Beltlm, AsksForTheMaterialTextAtZeroAndSetsBothOutputsEveryCall) {
    test::FakeMaterialLibrary lib;
    lib.materials[5001] = {{}, "SB-163 SMLS TUBE N08800"};
    lib.materials[5002] = {{}, "SB-163 SMLS TUBE N06625"};
    auto e = test::makeEngine();
    e->platform.setPropertySource(&lib);
    float limitF = 0.f, limitC = 0.f;
    BELTLM(*e, 5001.f, limitF, limitC);
    ASSERT_EQ(lib.calls.size(), 1u);
    EXPECT_EQ(lib.calls[0].code, propcode::Name);
    EXPECT_EQ(lib.calls[0].material, 5001.f);
    EXPECT_EQ(lib.calls[0].temperature, 0.f);
    EXPECT_EQ(limitF, 800.f);
    // The next material has no limit: both outputs fall back to 0.
    BELTLM(*e, 5002.f, limitF, limitC);
    EXPECT_EQ(limitF, 0.f);
    EXPECT_EQ(limitC, 0.f);
}

TEST(Beltlm, AnNAtTheEndOfTheTextReadsPastNothing) {
    // The text fills all 80 characters and its only N is the last one: the UNS field is that
    // N and blanks, which no row lists.
    test::FakeMaterialLibrary lib;
    lib.materials[5003] = {{}, "SB-163 " + std::string(72, 'X') + "N"};
    auto e = test::makeEngine();
    e->platform.setPropertySource(&lib);
    float limitF = -1.f, limitC = -1.f;
    BELTLM(*e, 5003.f, limitF, limitC);
    EXPECT_EQ(limitF, 0.f);
    EXPECT_EQ(limitC, 0.f);
}

}  // namespace beltlm_test
}  // namespace
}  // namespace kalvo
