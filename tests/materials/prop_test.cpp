// The material property dispatcher: routing by material number, the allowable-stress
// rules, the band rules, graphite, the messages and the trace lines, over made-up library
// materials and the test banks; and the real data of the installation. Expected values are
// worked by hand from the rules and the values given.

#include "materials/prop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "banks.h"
#include "core/cells/design_code.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "engine.h"
#include "prop_run.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_libraries.h"

namespace kalvo {
namespace {
namespace prop_test {

using test::caseTrace;
using test::show;

// Calls PROP with a request code, a material number, a temperature, a thickness and a size, then
// reads the answer from the 30 words and the text field of the engine's property block. The rule
// tests use PropRun with its fake library, whose list of calls shows where a request went; the
// installation tests use a RunTree and real data. PROP takes the temperature by reference and may
// change it, so tests that check this pass their own variable, since the helper ask works on a
// copy. Messages are read from the results file after it is closed.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Prop, DefaultMaterialsHaveTheirFixedWords) {
    struct Case {
        float material;
        int units;
        float lengthLimit;
        const char* why;
    };
    // The rows stand on both sides of the user materials, 480 to 499: 479 and 500 are still
    // default materials. The fraction is cut off, not rounded, so 1000.9 stays within the range
    // that ends at 1000.
    const Case cases[] = {
        {0.f, 1, 1.25f, "material 0, US: 1.25 in"},
        {250.f, 2, 31.75f, "a number up to 1000, SI: 1.25 x 25.4 mm"},
        {500.f, 3, 31.75f, "above the user materials, metric"},
        {-3.f, 1, 1.25f, "a negative number"},
        {1000.9f, 1, 1.25f, "1000.9 is material 1000"},
        {479.f, 1, 1.25f, "just below the user materials"},
        {kNaN, 1, 1.25f, "a number that is no number counts as 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the default-material rule",
                               {show("material", c.material), show("units", c.units)}));
        PropRun r(c.units);
        // A default material fills the words but leaves the text field alone, so the text of an
        // earlier answer stays.
        r.e.materials.matProp.text.assign("KEPT");
        float t = 650.f;
        PROP(r.e, propcode::Allowable, c.material, t, 0.5f, 0.f);
        // The whole block is checked because PROP clears what it does not set: only the group code
        // and the length limit are non-zero, the limit being 1.25 x 25.4 = 31.75 in mm.
        for (long i = 1; i <= 30; ++i) {
            const float expected = i == matprop::GroupCode     ? 100.f
                                   : i == matprop::LengthLimit ? c.lengthLimit
                                                               : 0.f;
            EXPECT_NEAR(r.word(i), expected, 1e-5f) << "word " << i;
        }
        EXPECT_EQ(r.e.materials.matProp.text.str(), "KEPT");
        EXPECT_EQ(t, 650.f);
        EXPECT_TRUE(r.korlind.calls.empty());
        EXPECT_TRUE(r.resultLines().empty()) << "no message";
    }
}

// Two kinds of request that must end before the library is reached: the user materials by their
// number, and code 9 whatever the material.
TEST(Prop, UserMaterialsAndCodeNineAskNoDatabank) {
    PropRun r;
    // The library does hold an allowable for 1005, so the empty call list below comes from the
    // routing and not from a lack of data.
    r.korlind.materials[1005].tables[146] = 17100.f;
    // Non-zero seeds make it visible that the first request clears the words.
    r.e.materials.matProp.word.fill(9.f);
    // The name of a user material comes from its definition (a batch run's is blank).
    for (float m : {480.f, 485.f, 499.f}) {
        r.ask(propcode::Name, m);
        for (long i = 1; i <= 30; ++i) EXPECT_EQ(r.word(i), 0.f) << m << " word " << i;
        EXPECT_TRUE(r.e.materials.matProp.text.isBlank()) << m;
    }
    r.ask(propcode::Nothing, 1005.f);
    for (long i = 1; i <= 30; ++i) EXPECT_EQ(r.word(i), 0.f) << "code 9 word " << i;
    EXPECT_TRUE(r.korlind.calls.empty());
    EXPECT_TRUE(r.resultLines().empty());
}

// The notes request depends on the edition in the master array. The same request is made twice,
// first with that word at 0 and then with an edition, and the seeds show what each call touched.
TEST(Prop, NotesNeedAnEditionOfTheHost) {
    PropRun r;
    MatPropBlock& mp = r.e.materials.matProp;
    // Words, text and trace tag all get values that a normal request would replace, so an early
    // return must leave each of them as it was.
    mp.word.fill(7.f);
    mp.text.assign("EARLIER ANSWER");
    r.e.run.trace.setWord(TraceCtl::kCurrentTag, "MATN");
    // Edition 0 in the master array: nothing changes.
    r.ask(propcode::Notes, 1005.f);
    for (long i = 1; i <= 30; ++i) EXPECT_EQ(r.word(i), 7.f) << i;
    EXPECT_EQ(mp.text.str(), "EARLIER ANSWER");
    EXPECT_EQ(r.e.run.trace.word(TraceCtl::kCurrentTag), "MATN");
    EXPECT_TRUE(r.korlind.calls.empty());

    // An edition: the request at position 112 into the text field.
    r.e.master.M(cells::general::Edition) = 1998.f;
    r.ask(propcode::Notes, 1005.f);
    ASSERT_EQ(r.korlind.calls.size(), 1u);
    EXPECT_EQ(r.korlind.calls[0].request.position, 112.f);
    // With an edition the block is cleared for the new answer: word 1 goes from 7 to 0, although
    // the library holds no such material.
    EXPECT_EQ(r.word(1), 0.f);
}

TEST(Prop, AMaterialInNoDatabankIsReportedOnce) {
    PropRun r;
    // Without an edition from the host the ASME numbers are not sent to the library, and the
    // databank files answer instead.
    r.tree.host.edition = 0;
    // Reports message 108 for component 0. The allowable asked next meets the same gap, but adds
    // only its own Error 3061.
    r.ask(propcode::GeneralData, 3999.f);
    r.ask(propcode::Allowable, 3999.f);  // the same component and message: not again
    // The component is part of what makes a message new, so 108 may appear again for component 1.
    r.e.run.rc(rc::CurrentComponent) = 1.f;
    r.ask(propcode::Name, 10500.f);
    r.ask(propcode::Expansion, matno::Graphite);  // fixed values, no message
    r.ask(propcode::GeneralData, 2500.f);         // in the CODAP test bank
    // The exact list also proves the silent cases: graphite and material 2500 add no line, and 108
    // stands once for each component.
    EXPECT_EQ(r.resultLines(),
              (std::vector<std::string>{"Message,Error; 108; 0;3999.000000; 0;0.000000; 0,0",
                                        // no allowable for 3999: asked, refused in batch;
                                        // the lacking value's Error alone tells it (no
                                        // Limit 631, which tells of an answered ask)
                                        "Message,Error;3061; 0;3999.000000; 0;100.000000; 0,0",
                                        "Message,Error; 108; 1;10500.000000; 0;0.000000; 0,0"}));
    EXPECT_EQ(r.e.run.trace.word(TraceCtl::kCurrentTag), "    ") << "the caller's tag back";
}

TEST(Prop, ExpansionComesIn1e6PerDegree) {
    struct Case {
        int units;
        float material, t, expected;
        const char* why;
        const char* source;
    };
    // The databank gives the coefficient per degree, the answer is in millionths. In SI the value
    // per °F is also multiplied by 1.8: 6.5 x 1.8 = 11.7, and 37.77778 °C is the same 100 °F.
    const Case cases[] = {
        {1, 1005.f, 100.f, 6.5f, "databank 6.5e-6 per F", "6.5e-6 x 1e6"},
        {2, 1005.f, 37.77778f, 11.7f, "the same per °C", "6.5 x 1.8e-6 x 1e6"},
        {1, matno::Graphite, 100.f, 3.7f, "graphite, US", "fixed"},
        {2, matno::Graphite, 100.f, 6.66f, "graphite, SI", "fixed"},
        {3, matno::Graphite, 100.f, 6.66f, "graphite, metric", "fixed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("units", c.units)}));
        PropRun r(c.units);
        // With edition 0 the value for 1005 comes from the test bank, as the fake library has no
        // material loaded here.
        r.tree.host.edition = 0;
        EXPECT_NEAR(r.ask(propcode::Expansion, c.material, c.t), c.expected, 1e-5f);
    }
    // A unit set other than 1, 2 and 3: graphite keeps the databank answer, except code 7.
    PropRun r;
    // Only the copy of the unit word is changed, while UnitSystem stays 1. The expansion still
    // moves from the US value 3.7 to 6.66, so the copy is the word that decides.
    r.e.run.rc(rc::UnitSystemCopy) = 2.5f;
    EXPECT_EQ(r.ask(propcode::Expansion, matno::Graphite), 6.66f);
    EXPECT_EQ(r.ask(propcode::Allowable, matno::Graphite), 0.f);
}

TEST(Prop, GraphiteHasFixedValues) {
    // word selects the answer word to check, since a general data request fills many of them while
    // the other codes answer in word 1.
    struct Case {
        std::int64_t code;
        int units;
        long word;
        float expected;
    };
    // The same property in two unit sets checks the conversion: the allowable of 500 psi becomes
    // 500 x 0.00070307 = 0.351535 in set 3, and the density of 0.0642361 becomes 0.0642361 x 27680
    // / 1e9 = 1.778e-6 in set 2.
    const Case cases[] = {
        {propcode::GeneralData, 2, 11, 1.7780555e-6f}, {propcode::GeneralData, 2, 1, 1168.f},
        {propcode::GeneralData, 1, 4, 51.f},           {propcode::GeneralData, 1, 5, 1.f},
        {propcode::GeneralData, 1, 25, 0.15f},         {propcode::GeneralData, 3, 10, 22.045856f},
        {propcode::GeneralData, 1, 11, 0.0642361f},    {propcode::Allowable, 1, 1, 500.f},
        {propcode::Allowable, 3, 1, 0.351535f},        {propcode::Yield, 2, 1, 68.95f},
        {propcode::Modulus, 3, 1, 0.00140614f},        {propcode::Conductivity, 3, 1, 104.3f},
        {propcode::Conductivity, 2, 1, 121.149f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            caseTrace("graphite", "the fixed table",
                      {show("code", c.code), show("units", c.units), show("word", c.word)}));
        PropRun r(c.units);
        r.ask(c.code, matno::Graphite);
        // A relative comparison is needed, as the values run from about 1e-6 to above 1000; one
        // fixed tolerance would let the small ones pass unchecked.
        EXPECT_FLOAT_EQ(r.word(c.word), c.expected);
    }
    // The name is "Graphite" whatever the library holds.
    PropRun r;
    // The library is given another name for the graphite number, so the check shows that the fixed
    // name wins over an existing answer.
    r.korlind.materials[1668].name = "CARBON BLOCK";
    r.ask(propcode::Name, matno::Graphite);
    EXPECT_EQ(r.e.materials.matProp.text.str(), "Graphite");
}

TEST(Prop, RaisedAllowableTakesAFractionOfTheYieldStrength) {
    // optionFactor is a percentage, with 0 for not given, and slot is the current component.
    // expectedT is the temperature the caller holds after the call.
    struct Case {
        int units, designCode;
        float material, optionFactor, slot;
        float expectedS, expectedT;
        const char* why;
        const char* source;
    };
    // Library material: allowable 17100, yield 30000 psi (any temperature).
    const Case cases[] = {
        {1, 1, 1005.f, 120.f, 10.f, 30000.f, 70.f, "factor 1.2 capped at 1, at 70 F",
         "1.0 x 30000"},
        {1, 1, 1005.f, 0.f, 10.f, 27000.f, 70.f, "no factor given: 0.9", "0.9 x 30000"},
        {1, 1, 1005.f, 50.f, 10.f, 15000.f, 70.f, "factor 50 %", "0.5 x 30000"},
        {2, 1, 1005.f, 0.f, 10.f, 27000.f, 20.f, "SI: at 20 °C", "0.9 x 30000"},
        {1, 1, 1159.f, 120.f, 10.f, 17100.f, 70.f, "B7 bolting keeps its allowable", "S"},
        {1, 1, 1287.f, 120.f, 10.f, 17100.f, 70.f, "L7 bolting keeps its allowable", "S"},
        {1, 1, 1005.f, 120.f, 103.f, 17100.f, 70.f, "a body-flange bolting slot keeps it", "S"},
        {1, 4, 1005.f, 120.f, 10.f, 20000.f, 650.f, "only under ASME rules",
         "case d: the strength rule (class 0, minimum rule): 30000 / 1.5"},
    };
    // In the ASME rows the temperature becomes 70 °F or 20 °C even where the bolting keeps its
    // allowable of 17100. Under design code 4 the option has no effect, and the caller's 650
    // stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("material", c.material), show("expected", c.expectedS)}));
        PropRun r(c.units, c.designCode);
        // All three materials get the same tables, so a different answer for 1159 or 1287 can only
        // come from the material number. Position 146 is the allowable stress, 181 the yield
        // strength.
        for (float m : {1005.f, 1159.f, 1287.f}) {
            r.korlind.materials[static_cast<long>(m)].tables = {{146, 17100.f}, {181, 30000.f}};
        }
        // The value 2 switches the test-condition rule on; without it the factor on the next line
        // is not what decides the allowable.
        r.e.input.cell(in::RaisedAllowableOption) = 2.f;
        r.e.input.cell(in::RaisedAllowableFactor) = c.optionFactor;
        r.e.run.rc(rc::CurrentComponent) = c.slot;
        // A named variable, because the rule writes its own temperature back through the
        // reference.
        float t = 650.f;
        PROP(r.e, propcode::Allowable, c.material, t, 0.f, 0.f);
        EXPECT_NEAR(r.word(1), c.expectedS, 1e-2f);
        EXPECT_EQ(t, c.expectedT) << "the caller's temperature";
    }
}

// The answer depends on the design code and the number range together: the library's or bank's own
// value may stand, be reduced, or give way to the strength rule.
TEST(Prop, AllowableStressByDesignCodeAndNumber) {
    struct Case {
        int designCode;
        float material;
        float expected;
        const char* why;
        const char* source;
    };
    // 1005 and 1101: library allowable 17100, yield 35000; 3050 and 3100 (ADM test bank):
    // 150 N/mm² = 150 x 145.037 psi. The strength rule takes 1005 as class 0 (minimum rule,
    // no tensile strength): 35000 / 1.5.
    const float adm = 150.f * 145.037f;
    // The letters label the branches of the rule. With a yield of 35000 the strength rule gives
    // 35000 / 1.5 = 23333.3; the ADM value is 150 x 145.037 = 21755.6, which design code 3 reduces
    // to 14503.7 while design code 4 leaves it whole.
    const Case cases[] = {
        {1, 1005.f, 17100.f, "a: ASME, 1001-1999", "S stands"},
        {4, 1005.f, 35000.f / 1.5f, "d: EN 13445 takes the rule's positive value",
         "35000 / 1.5"},
        {2, 1005.f, 35000.f / 1.5f, "f: design code 2 takes the rule's words", "35000 / 1.5"},
        {3, 1101.f, 35000.f / 1.5f,
         "g: design code 3, 1101-1664: the share of the yield strength the code's tubesheet "
         "rules take (the bare yield stood as the allowable)",
         "35000 / 1.5"},
        {3, 1700.f, 17100.f, "g: design code 3 outside those numbers: S stands", "S"},
        {3, 3100.f, adm / 1.5f,
         "b: design code 3, 3000-3999: the code's bank holds the yield as its allowable, of "
         "which the design takes the same share",
         "S / 1.5"},
        {1, 3100.f, 0.f, "e: ASME, 3000-3999: the rule; none, and 1107 is in no test bank",
         "0"},
        {4, 3050.f, 0.f,
         "d: EN 13445, 3000-3078: the rule forms none and no one gives it: none (the "
         "allowable of the other code does not stand in), the component not designed",
         "rule"},
        {4, 3100.f, adm, "h: EN 13445, 3100: S is positive and stands", "S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("design code", c.designCode), show("material", c.material)}));
        PropRun r(1, c.designCode);
        // Only the ASME numbers are loaded here; 3050 and 3100 are answered from the test bank
        // files.
        for (long m : {1005, 1101, 1700})
            r.korlind.materials[m].tables = {{146, 17100.f}, {181, 35000.f}};
        EXPECT_NEAR(r.ask(propcode::Allowable, c.material, 20.f), c.expected, 0.05f);
    }
}

TEST(Prop, BandRulesNameTheMaterialForTheThicknessOrSize) {
    // dim is the bolt size. expected is read from word 1, the number of the material chosen for
    // that thickness or size.
    struct Case {
        std::int64_t code;
        int designCode;
        float material, thickness, dim;
        float expected, expectedT;
        const char* why;
    };
    // 1100 plate (group 51): band 0.5 to 2 in, 1101 below, 1102 above. 1200 bolting (165):
    // sizes 1 to 2.5 in, 1201 below, 1202 above, thickness band to 2 in. 1300 plate: above
    // 2 in no material named.
    const Case cases[] = {
        {11, 1, 1100.f, 0.3f, 0.f, 1101.f, 650.f, "below the band"},
        {11, 1, 1100.f, 3.f, 0.f, 1102.f, 650.f, "above the band"},
        {11, 1, 1100.f, 1.f, 0.f, 1100.f, 650.f, "within the band"},
        {11, 1, 1100.f, 0.f, 0.f, 1100.f, 650.f, "no thickness"},
        {11, 3, 1100.f, 0.3f, 0.f, 1101.f, 9999.f, "design code 3 below the band: 9999"},
        {11, 1, 1200.f, 0.f, 3.f, 1202.f, 650.f, "bolting above its sizes"},
        {11, 1, 1200.f, 0.f, 0.5f, 1201.f, 650.f, "bolting below its sizes"},
        {11, 1, 1200.f, 0.f, 2.f, 1200.f, 650.f, "bolting within its sizes"},
        {11, 3, 1200.f, 3.f, 0.5f, 1202.f, 650.f, "design code 3: the thickness decides"},
        {12, 1, 1100.f, 3.f, 0.f, 1102.f, 650.f, "code 12 above the band"},
        {12, 1, 1100.f, 0.3f, 0.f, 1100.f, 650.f, "code 12 has no lower band"},
        {12, 1, 1200.f, 0.f, 3.f, 1202.f, 650.f, "code 12, bolting above its sizes"},
        {12, 1, 1300.f, 3.f, 0.f, 1300.f, 650.f, "code 12 above, no material named: its own"},
    };
    // Bolting is judged by its size and plate by its thickness, except under design code 3. There
    // bolting 1200 with thickness 3 and size 0.5 gives 1202, because 3 lies above the band's 2; by
    // its size it would have been 1201.
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the band rules",
                               {show("code", c.code), show("material", c.material)}));
        PropRun r(1, c.designCode);
        // Word 4 is the group, 12 and 13 the thickness band, 14 and 15 the materials below and
        // above it, and 26 and 27 the smallest and largest bolt size.
        r.korlind.materials[1100].generalData = {
            {4, 51.f}, {12, 0.5f}, {13, 2.f}, {14, 1101.f}, {15, 1102.f}};
        r.korlind.materials[1200].generalData = {{4, 165.f},   {13, 2.f}, {14, 1201.f},
                                                 {15, 1202.f}, {26, 1.f}, {27, 2.5f}};
        r.korlind.materials[1300].generalData = {{4, 51.f}, {13, 2.f}};
        // Word 1 of the general data is the material's own number, which is what the rows within a
        // band expect back. The loop must come after the three entries above, since it visits only
        // materials that already exist.
        for (auto& [n, m] : r.korlind.materials) m.generalData[1] = static_cast<float>(n);
        float t = 650.f;
        PROP(r.e, c.code, c.material, t, c.thickness, c.dim);
        EXPECT_EQ(r.word(1), c.expected);
        // The temperature doubles as a signal: design code 3 below the band sets it to 9999, and
        // the other rows must leave it at 650.
        EXPECT_EQ(t, c.expectedT);
    }
}

TEST(Prop, EnPlatesCountAsPlateForTheUpperBand) {
    PropRun r;
    // EN numbers such as 24500 are answered by a library of their own, separate from the ASME fake
    // inside PropRun.
    test::FakeTallind tallind;
    tallind.materials[24500].generalData = {
        {1, 24500.f}, {4, 101.f}, {13, 2.f}, {15, 24501.f}, {27, 9.f}};
    r.e.platform.setTallind(&tallind);
    // The thickness of 3 is above the upper limit of 2 in word 13, so word 15 names the answer.
    // The size is 0 and plays no part.
    r.ask(propcode::AboveBand, 24500.f, 100.f, 3.f, 0.f);
    EXPECT_EQ(r.word(1), 24501.f) << "group 51: the thickness decides";
    // The library's group 101 is replaced by 51 in the answer itself, so callers see the plate
    // group too.
    EXPECT_EQ(r.word(4), 51.f);
}

TEST(Prop, BoltingAboveItsSizesWithoutAMaterialIsReported) {
    PropRun r;
    r.e.run.rc(rc::CurrentComponent) = 102.f;
    // Word 15 is left out, so no material is named above the largest size of 2.5, and the size of
    // 3 asked below has nowhere to go.
    r.korlind.materials[1210].generalData = {{1, 1210.f}, {4, 165.f}, {13, 2.f}, {27, 2.5f}};
    r.ask(propcode::BandMaterial, 1210.f, 100.f, 0.f, 3.f);
    // The answer is 0 here, unlike the plate under code 12, which falls back to its own number.
    // The value in the warning is the 2.0 of word 13, not the size asked.
    EXPECT_EQ(r.word(1), 0.f);
    EXPECT_EQ(r.resultLines(),
              std::vector<std::string>{"Message,Warning; 778;102;2.000000; 0;0.000000; 0,0"});
}

TEST(Prop, TraceLinesGiveTheCallAndTheAnswer) {
    PropRun r;
    r.korlind.materials[1005].tables[146] = 17100.f;
    TraceCtl& trace = r.e.run.trace;
    // Tracing needs both the switch word and the routine's name in the list of traced tags. The
    // current tag names the caller and is printed at the end of each line.
    trace.setWord(TraceCtl::kTraceWord, "TRAC");
    trace.setWord(TraceCtl::kFirstTag + 1, "PROP");
    trace.setWord(TraceCtl::kCurrentTag, "SHEL");
    r.e.run.rc(rc::CurrentComponent) = 1.f;
    r.ask(propcode::Allowable, 1005.f, 650.f, 0.5f, 0.f);
    // Columns: " EN PROP ", I3, 2 blanks, F5.0, F5.0, 3 x F9.2, 21 blanks, the caller's tag;
    // " EX PROP ", I3, 2 blanks, I5, F5.0, 5 x F9.2, F6.0, a blank, the tag.
    EXPECT_EQ(
        r.tree.host.logs,
        (std::vector<std::string>{
            " EN PROP   5  1005.   1.   650.00     0.50     0.00                     SHEL",
            " EX PROP   5   1005   1.   650.00 17100.00     0.00     0.00     0.00    0. SHEL"}));
    // PROP puts its caller's tag back before it returns; otherwise later trace lines would name
    // the wrong caller.
    EXPECT_EQ(trace.word(TraceCtl::kCurrentTag), "SHEL");

    // Not among the traced routines: no lines.
    trace.setWord(TraceCtl::kFirstTag + 1, "SHEL");
    r.ask(propcode::Allowable, 1005.f, 650.f);
    // The count still includes the two lines of the first call, so the second call added none.
    EXPECT_EQ(r.tree.host.logs.size(), 2u);
}

// The installation's own data, through the ASME library (the host reports an edition) and
// through the databank files (it reports none).
TEST(Prop, TheInstallationsMaterialData) {
    // word is the answer word to compare. Each tolerance suits the size of its value, from 1e-10
    // for a density in kg/mm³ to 0.05 for a yield in psi; 0 asks for an exact match.
    struct Case {
        std::int64_t code;
        float material;
        int units;
        float t;
        long word;
        float expected, tolerance;
        const char* source;
    };
    // Stresses in the tables are in ksi and the US answers in psi. Between two table temperatures
    // the value is interpolated linearly: at 725 °F, (18.1 + 14.8) / 2 = 16.45 ksi, hence 16450.
    const Case cases[] = {
        {5, 1109.f, 1, 100.f, 1, 20000.f, 0.01f,
         "SA-516 70, 20.0 ksi at -20 to 100 F (II-D Table 1A)"},
        {5, 1109.f, 2, 37.78f, 1, 137.895f, 5e-4f,
         "37.78 x 1.8 + 32 = 100.0 F; 20 x 6.894757 N/mm²"},
        {5, 1109.f, 3, 37.78f, 1, 14.0614f, 5e-5f, "20 x 0.70307 kgf/mm²"},
        {5, 1109.f, 1, 725.f, 1, 16450.f, 0.01f,
         "(18.1 + 14.8) / 2 ksi: halfway between 700 and 750 F"},
        {5, 1403.f, 1, 750.f, 1, 10700.f, 0.01f, "SA-179 at 750 F, the scan's \"lo.7\""},
        {5, 1216.f, 1, 1500.f, 1, 1400.f, 0.01f, "SA-182 F304 at 1500 F, the line without G5"},
        {6, 1109.f, 1, 70.f, 1, 38000.f, 0.01f, "specified minimum yield, HF-300.1"},
        {6, 1403.f, 2, 200.f, 1, 154.029f, 5e-3f,
         "SA-179 tubes at 200 C = 392 F, Table Y-1 (converted): 22.34 ksi x 6.894757"},
        {6, 1403.f, 1, 527.f, 1, 20890.f, 0.05f,
         "SA-179 at 527 F, halfway between 482 F (21.47) and 572 F (20.31): 20.89 ksi"},
        {6, 1403.f, 1, 100.f, 1, 23640.f, 0.05f,
         "SA-179 below its grid's first temperature: the 212 F value, 23.64 ksi"},
        {7, 1109.f, 1, 300.f, 1, 6.9f, 1e-5f, "TE-1 Group 1, mean from 70 F to 300 F"},
        {8, 1109.f, 1, 200.f, 1, 28.8f, 1e-5f, "B31.1-1995 carbon steel at 200 F"},
        {1, 1109.f, 1, 0.f, 28, 1.f, 0.f, "B16.5 group 1.1: record 1"},
        {1, 1109.f, 1, 0.f, 17, 2.f, 0.f, "P-No. 1 Group 2"},
        {1, 1109.f, 2, 0.f, 11, 7.7504e-6f, 1e-10f, "0.280 lb/in3 x 27680 / 1e9 kg/mm³"},
        {2, 1320.f, 1, 0.f, 1, 3.75f, 0.f, "flat metal jacketed soft iron: m 3.75"},
        {2, 1320.f, 1, 0.f, 2, 7600.f, 0.01f, "y 7600 psi"},
        {2, 1327.f, 1, 0.f, 5, 3.f, 0.f, "a ring joint"},
        {2, 2320.f, 2, 0.f, 2, 52.4f, 1e-4f, "y 52.4 N/mm² in the CODAP bank"},
        {11, 1159.f, 1, 0.f, 1, 1160.f, 0.f, "B7 bolting above 2-1/2 in: the next size band"},
    };
    // Each row runs once through the library and once through the databank files, and both ways
    // must give the same value within the tolerance.
    for (std::int64_t edition : {2019, 0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(caseTrace(
                "the installation's data", c.source,
                {show("edition", edition), show("code", c.code), show("material", c.material),
                 show("units", c.units), show("word", c.word), show("expected", c.expected)}));
            test::RunTree tree;
            tree.host.edition = edition;
            setRun(*tree.e, c.units, 1);
            // A fresh copy for each call, since PROP can write to the temperature and the row is
            // constant.
            float t = c.t;
            // The size of 3 serves the last row: it lies above the 2-1/2 in limit of material
            // 1159, so the band rule moves on to 1160.
            PROP(*tree.e, c.code, c.material, t, 0.f, 3.f);
            EXPECT_NEAR(tree.e->materials.matProp(c.word), c.expected, c.tolerance);
        }
    }
}

// The bolting and non-ferrous allowables, the yield against temperature, the P-number
// codes and the gasket width column of the installation's ASME bank, US units (psi, F).
TEST(Prop, TheInstallationsBoltingNonFerrousAndYieldData) {
    // Unlike the table above, each row carries its own boltSize, because the B7 rows cover three
    // size bands with separate materials.
    struct Case {
        std::int64_t code;
        float material, t, boltSize;
        long word;
        float expected, tolerance;
        const char* source;
    };
    // The bank keeps the yield on a temperature grid of its own. Rows at a grid point, such as 141
    // °F, need one interpolation in the published table. The 392 °F row needs two: first (22.4 +
    // 20.7) / 2 = 21.55 at 350 °F, then 21.55 - 0.85 x 42 / 50 = 20.836 ksi towards 400 °F.
    const Case cases[] = {
        {5, 1159.f, 100.f, 1.f, 1, 25000.f, 0.01f, "SA-193 B7 <= 2-1/2 in, Table 3: 25.0 ksi"},
        {5, 1159.f, 800.f, 1.f, 1, 21000.f, 0.01f, "SA-193 B7 <= 2-1/2 in at 800 F: 21.0 ksi"},
        {5, 1160.f, 800.f, 3.f, 1, 20000.f, 0.01f, "SA-193 B7 2-1/2 to 4 in at 800 F: 20.0 ksi"},
        {5, 1161.f, 850.f, 5.f, 1, 16300.f, 0.01f, "SA-193 B7 4 to 7 in at 850 F: 16.3 ksi"},
        {5, 1244.f, 150.f, 1.f, 1, 17750.f, 0.01f,
         "SA-193 B8 Cl 1 at 150 F: (18.8 + 16.7) / 2 between 100 and 200 F"},
        {5, 1501.f, 300.f, 0.f, 1, 10000.f, 0.01f, "SB-111 C44300 at 300 F, Table 1B: 10.0 ksi"},
        {5, 1501.f, 400.f, 0.f, 1, 5300.f, 0.01f, "SB-111 C44300 at 400 F: 5.3 ksi"},
        {5, 1508.f, 200.f, 0.f, 1, 18500.f, 0.01f,
         "SB-163 N08800: the lower line (T15) 18.5 ksi, not the G5 line's 20.0"},
        {6, 1109.f, 212.f, 0.f, 1, 34660.f, 0.05f, "SA-516 70, Table Y-1: 239 MPa at 100 C"},
        {6, 1109.f, 70.f, 0.f, 1, 38000.f, 0.05f, "room temperature: the specified minimum"},
        {6, 1109.f, 141.f, 0.f, 1, 36092.4f, 0.1f,
         "grid 141 F between 104 F (38.00) and 149 F (35.68): 38 - 2.32 x 37 / 45"},
        {6, 1109.f, 638.f, 0.f, 1, 28454.f, 0.1f,
         "grid 638 F, past the six values before word 191: between 617 F (28.86) and 662 F "
         "(27.99): 28.86 - 0.87 x 21 / 45"},
        {6, 1103.f, 567.f, 0.f, 1, 29686.7f, 0.1f,
         "the lug default, SA-516 70: grid 567 F between 527 F (30.46) and 572 F (29.59): "
         "30.46 - 0.87 x 40 / 45"},
        {6, 1240.f, 392.f, 0.f, 1, 20836.f, 0.1f,
         "SA-240 304 at 200 C = 392 F, Table Y-1: grid 350 F (22.4 + 20.7) / 2 = 21.55, "
         "400 F 20.7: 21.55 - 0.85 x 42 / 50 (143.7 N/mm2)"},
        {6, 1109.f, 922.f, 0.f, 1, 23660.f, 0.1f,
         "the grid's last value, 922 F between 887 F (24.22) and 932 F (23.50): "
         "24.22 - 0.72 x 35 / 45"},
        {6, 1501.f, 300.f, 0.f, 1, 15000.f, 0.1f, "SB-111 C44300 O61, Table Y-1: 15.0 ksi"},
        {6, 1509.f, 325.f, 0.f, 1, 24100.f, 0.1f,
         "SB-338 Gr 2, Table Y-1: (25.6 + 22.6) / 2 between 300 and 350 F"},
        {8, 1505.f, 250.f, 0.f, 1, 21.3f, 1e-4f,
         "SB-111 C71500, Table TM-3: (21.5 + 21.1) / 2 between 200 and 300 F (1e6 psi)"},
        {8, 1507.f, 1500.f, 0.f, 1, 19.4f, 1e-4f, "SB-163 N04400, Table TM-4 at 1500 F"},
        {7, 1509.f, 300.f, 0.f, 1, 4.8f, 1e-4f, "SB-338 Gr 2, Table TE-5 B at 300 F (1e-6/F)"},
        {7, 1501.f, 225.f, 0.f, 1, 9.85f, 1e-4f,
         "SB-111 C44300, Table TE-3 brass B: (9.8 + 9.9) / 2 between 200 and 250 F"},
        {1, 1109.f, 0.f, 0.f, 16, 100.f, 0.f, "P-No. 1: code 100"},
        {1, 1501.f, 0.f, 0.f, 16, 3200.f, 0.f, "P-No. 32: code 3200"},
        {1, 1509.f, 0.f, 0.f, 16, 5100.f, 0.f, "P-No. 51: code 5100"},
        {2, 1330.f, 0.f, 0.f, 6, 2.f, 0.f, "spiral-wound gasket: width column 2"},
        {2, 1306.f, 0.f, 0.f, 6, 1.f, 0.f, "fibre sheet: width column 1 (flat ring)"},
        {2, 1327.f, 0.f, 0.f, 6, 3.f, 0.f, "ring joint: width column 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace("the installation's data", c.source,
                               {show("code", c.code), show("material", c.material),
                                show("T", c.t), show("word", c.word)}));
        // The tree keeps its default edition, so these rows go one way only, in contrast to the
        // loop over two editions above.
        test::RunTree tree;
        setRun(*tree.e, 1, 1);
        float t = c.t;
        PROP(*tree.e, c.code, c.material, t, 0.f, c.boltSize);
        EXPECT_NEAR(tree.e->materials.matProp(c.word), c.expected, c.tolerance);
    }
}

// The ASME division class reaches the library and is kept with the run (the library
// outlives the run).
TEST(Prop, TheDivisionClassGoesToTheLibraryAndIsKeptWithTheRun) {
    // Declared before the engine, so the fake still exists when the engine that points to it is
    // destroyed.
    test::FakeKorlind lib;
    auto e = test::makeEngine();
    e->platform.setKorlind(&lib);
    // The class goes in as a float and arrives at the library as the integer 3, while the engine
    // keeps the float.
    KORLIND_SETVESSELDIVCLASSASME(*e, 3.f);
    EXPECT_EQ(e->materials.vesselDivClass, 3.f);
    EXPECT_EQ(lib.divisionClasses, std::vector<std::int64_t>{3});
    // Detaches the library before both objects go out of scope, so the engine holds no pointer to
    // it during its own teardown.
    e->platform.setKorlind(nullptr);
}

}  // namespace prop_test
}  // namespace
}  // namespace kalvo
