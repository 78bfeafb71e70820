// Wall formulas and maximum allowable pressures. Every expected value is worked by hand
// from the formula named in its row.

#include "components/walls/walls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "support/case_trace.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace walls_test {

using test::caseTrace;
using test::show;

// ---- Cylinder under internal pressure ----

struct ThkcyCase {
    // The rows run from top to bottom on one engine, and the order counts: the row with neither
    // radius follows one with both, so a radius kept from the earlier call would show up as extra
    // wall. A radius of 0 means not given. c and a are allowances added to the pressure wall,
    // except when the result is the no-wall value, which stands bare.
    int code;  // design code
    int units;
    float p, ro, ri, s, e, c, a, expected;
    const char* why;
    const char* source;
};
// Design code 4 (EN 13445) takes the mean-radius form, 0.5 P either way; code 1 (ASME
// VIII-1) UG-27(c)(1) from the inside radius and Appendix 1-1 from the outside.
constexpr ThkcyCase kThkcy[] = {
    {4, 1, 100, 0, 48.125f, 17500, 0.85f, 0.125f, 0, 0.449621f, "inside radius",
     "100*48.125/(14875-50) = 4812.5/14825 = 0.324621; +0.125 = 0.449621"},
    {4, 1, 150, 12, 12.125f, 20000, 0.85f, 0.125f, 0, 0.232459f, "both radii: the inside form",
     "150*12.125/(17000-75) = 0.107459; +0.125 = 0.232459"},
    {4, 1, 150, 0, 0, 20000, 0.85f, 0.125f, 0.0625f, 0.1875f,
     "neither radius, right after a call with radii: the allowances alone", "0.125 + 0.0625"},
    {4, 1, 150, 12, 0, 20000, 0.85f, 0.125f, 0, 0.230417f, "outside radius",
     "150*12/(17000+75) = 0.105417; +0.125 = 0.230417"},
    {4, 1, 0, 0, 12.125f, 20000, 0.85f, 0.125f, 0.0625f, 0.1875f, "no pressure", "0 + 0.125 + 0.0625"},
    {4, 1, -150, 0, 12.125f, 20000, 0.85f, 0.125f, 0, 0.125f,
     "a negative pressure needs no wall, never a negative one", "the allowance 0.125"},
    {4, 1, 40000, 0, 10, 17500, 1, 0, 0, 9999.f, "P above 2 S E from the inside: no wall",
     "17500 - 0.5*40000 = -2500 <= 0: the no-wall value 9999 in"},
    {4, 1, 35000, 0, 10, 17500, 1, 0.125f, 0, 9999.f, "S E = 0.5 P exactly: no wall",
     "17500 - 17500 = 0"},
    {4, 1, 150, 12, 0, 0, 0.85f, 0.125f, 0, 9999.f,
     "no allowable stress (a material without data): no wall, not 2 Ro",
     "S E = 0; the outside form would give 150*12/75 = 24 = 2 Ro"},
    {4, 1, 150, 12, 0, -200, 1, 0, 0, 9999.f, "outside form with S E + 0.5 P <= 0",
     "-200 + 75 = -125"},
    {4, 2, 40000, 0, 254, 17500, 1, 0, 0, 253974.6f, "no wall in an SI run",
     "9999 in x 25.4 = 253974.6 mm"},
    {1, 1, 100, 0, 48.125f, 17500, 0.85f, 0.125f, 0, 0.449840f, "ASME: inside radius, 0.6 P",
     "100*48.125/(14875-60) = 4812.5/14815 = 0.324840; +0.125 = 0.449840"},
    {1, 1, 150, 12, 12.125f, 20000, 0.85f, 0.125f, 0, 0.232555f, "ASME: both radii, the inside form",
     "150*12.125/(17000-90) = 1818.75/16910 = 0.107555; +0.125 = 0.232555"},
    {1, 1, 150, 12, 0, 20000, 0.85f, 0.125f, 0, 0.230510f, "ASME: outside radius, 0.4 P",
     "150*12/(17000+60) = 1800/17060 = 0.105510; +0.125 = 0.230510"},
    {1, 1, 35000, 0, 10, 21000, 1, 0.125f, 0, 9999.f, "ASME: S E = 0.6 P exactly: no wall",
     "21000 - 0.6*35000 = 0"},
    {1, 2, 36000, 0, 254, 20000, 1, 0, 0, 253974.6f, "ASME: S E below 0.6 P in an SI run",
     "20000 - 21600 < 0: 9999 in x 25.4 = 253974.6 mm (0.5 P would leave 2000)"},
};

TEST(Thkcy, WorkedCases) {
    auto e = test::makeEngine();
    for (const auto& c : kThkcy) {
        // Relative above 1 and absolute below it. At 9999 it is 0.09999, tight enough to show that
        // the 0.125 allowance is not added to the no-wall value. At 0.449621 it is 0.00001,
        // against a gap of 0.000219 between the two codes' answers for the same vessel.
        const float tol = 1e-5f * std::max(1.f, c.expected);
        SCOPED_TRACE(
            caseTrace(c.why, c.source,
                      {show("code", c.code), show("P", c.p), show("Ro", c.ro), show("Ri", c.ri), show("S", c.s),
                       show("E", c.e), show("expected", c.expected), show("tolerance", tol)}));
        test::setUnits(*e, c.units);
        // The choice between the 0.5 P and the 0.6 P form follows this word, so it is set before
        // each call. Run words are floats, hence the cast.
        e->run.rc(rc::DesignCodeCopy) = static_cast<float>(c.code);
        const float t = THKCY(*e, c.p, c.ro, c.ri, c.s, c.e, c.c, c.a);
        // A denominator S E - 0.5 P of 0 would give infinity, and one below 0 a negative wall, so
        // both are ruled out before the value is compared.
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_GE(t, 0.f);
        EXPECT_NEAR(t, c.expected, tol);
    }
}

TEST(Thkcy, TheExitTraceGoesToTheStatusLogWhenAsked) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    test::setUnits(*e, 1);
    e->run.rc(rc::CurrentComponent) = 1.f;
    e->run.rc(rc::DesignCodeCopy) = 1.f;  // ASME
    // Asked in the live words only: the routine reads the saved copy, so nothing is written.
    e->run.trace.setWord(1, "TRAC");
    e->run.trace.setWord(2, "THKC");
    THKCY(*e, 150, 12, 12.125f, 20000, 0.85f, 0.125f, 0);
    EXPECT_TRUE(host.logs.empty());

    // The saved copy of live words 1 and 2 lies twenty places further on, in words 21 and 22.
    e->run.trace.setWord(21, "TRAC");
    e->run.trace.setWord(22, "THKC");
    THKCY(*e, 150, 12, 12.125f, 20000, 0.85f, 0.125f, 0);
    // After the first field the numbers are nine characters wide with three decimals, so 20000.000
    // fills its field and runs into 12.125 with no blank between. The result also tells the codes
    // apart: ASME's 0.232555 prints as 0.233, while the 0.5 P form's 0.232459 would print as
    // 0.232.
    const std::vector<std::string> expected = {
        "     EXIT  THKCY - COMPONENT    1",
        "     1.000  150.000   12.000   12.12520000.000    0.850    0.125    0.000",
        "     0.233",  // ASME: 1818.75/(17000 - 90) + 0.125 = 0.232555
    };
    EXPECT_EQ(host.logs, expected);
}

// THKCY without a radius still returns its allowances, but THKLNG returns a bare 0 for R <= 0:
// that row carries an allowance of 0.125 and expects none of it back.
struct ThklngCase {
    float p, r, s, e, c, a, expected;
    const char* why;
    const char* source;
};
constexpr ThklngCase kThklng[] = {
    {150, 12.125f, 20000, 0.85f, 0.125f, 0, 0.1784f, "longitudinal stress",
     "150*12.125/(2*20000*0.85 + 0.4*150) = 1818.75/34060 = 0.053398; +0.125 = 0.178398"},
    {3000, 10.f, 10000, 1.f, 0, 0, 1.4151f, "P / SE = 0.3: the 0.4 P term moves the wall",
     "3000*10/(2*10000 + 0.4*3000) = 30000/21200 = 1.415094 (0.6 P would give 1.376147)"},
    {5100, 8.f, 20000, 0.85f, 0.125f, 0, 1.2571f, "P / SE = 0.3 with an allowance",
     "5100*8/(2*17000 + 0.4*5100) = 40800/36040 = 1.132075; +0.125 = 1.257075 (0.6 P: 1.225917)"},
    {150, 0, 20000, 0.85f, 0.125f, 0, 0.f, "no radius: 0", "the rule for R <= 0"},
    {150, 12.125f, 0, 0.85f, 0.125f, 0, 9999.f, "no allowable stress: no wall, not 2.5 R",
     "S E = 0; the formula would give 150*12.125/60 = 30.3 = 2.5 R"},
};

TEST(Thklng, WorkedCases) {
    auto e = test::makeEngine();
    test::setUnits(*e, 1);
    for (const auto& c : kThklng) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("expected", c.expected)}));
        EXPECT_NEAR(THKLNG(*e, c.p, c.r, c.s, c.e, c.c, c.a), c.expected, 5e-4f);
    }
}

// ---- TEMA minimum shell wall ----

struct TminCase {
    // classCode picks the TEMA class: 1 is B, 2 is C, 3 is R, and 4 has no minimum. Types 1 and 2
    // go through the carbon rows, 3 and 4 through the alloy rows, where a pipe is read as plate. d
    // is in whole inches, so a band that ends at 12 continues at 13.
    float classCode;
    bool pipe;
    long d, type;
    float expected;
    const char* why;
};
// A class begins with a start value, and a table row replaces it when its conditions hold. Class C
// plate shows both: 29 in takes 0.3125 from a row, 30 in keeps the start value 0.375, and 61 in
// takes 0.4375 from a row again. Code 0 separates the two, since its start value is 0: at 20 in a
// row supplies 0.3125, and at 36 in the bare 0 comes through.
constexpr TminCase kTmin[] = {
    {3, true, 6, 1, 0.28f, "carbon pipe, class R, 6 in: the last band up to 6"},
    {3, true, 8, 1, 0.277f, "carbon pipe, class R, 8 in"},
    {3, true, 14, 1, 0.375f, "carbon pipe, class R, above 12 in: the start value"},
    {1, true, 14, 1, 0.312f, "carbon pipe, class B, up to 18 in"},
    {2, true, 20, 2, 0.375f, "carbon pipe, class C, above 18 in: the start value"},
    {3, false, 36, 1, 0.4375f, "carbon plate, class R, from 30 in"},
    {3, false, 40, 1, 0.5f, "carbon plate, class R, from 40 in"},
    {3, false, 20, 1, 0.375f, "carbon plate, class R, 13 to 29 in: the start value"},
    {2, false, 12, 1, 0.28875f, "carbon plate, class C, 12 in"},
    {2, false, 13, 1, 0.3125f, "carbon plate, class C, above 12 in"},
    {2, false, 29, 1, 0.3125f, "carbon plate, class C, below 30 in"},
    {2, false, 30, 1, 0.375f, "carbon plate, class C, 30 in: the start value"},
    {2, false, 36, 1, 0.375f, "carbon plate, class C, 36 in: the start value"},
    {2, false, 61, 1, 0.4375f, "carbon plate, class C, 61 in"},
    {2, false, 62, 1, 0.5f, "carbon plate, class C, above 61 in"},
    {3, false, 12, 3, 0.125f, "alloy, class R, below 13 in"},
    {3, true, 13, 3, 0.1875f, "alloy pipe as plate, class R, 13 in"},
    {3, false, 80, 3, 0.3125f, "alloy, class R, below 81 in"},
    {3, false, 81, 3, 0.375f, "alloy, class R, from 81 in: the start value"},
    {1, false, 6, 3, 0.109f, "alloy, class B, below 8 in"},
    {1, false, 8, 4, 0.125f, "alloy, class B, 8 in"},
    {2, false, 60, 3, 0.25f, "alloy, class C, below 61 in"},
    {4, true, 6, 1, 0.f, "code 4: no minimum (carbon pipe)"},
    {4, false, 62, 1, 0.f, "code 4: no minimum (carbon plate)"},
    {4, false, 12, 3, 0.f, "code 4: no minimum (alloy)"},
    {0, false, 20, 1, 0.3125f, "code 0: start value 0, the rows up to code 2 still apply"},
    {0, false, 36, 1, 0.f, "code 0, 36 in: no row holds"},
};

TEST(Tminsh, TheTableAsPrinted) {
    for (const auto& c : kTmin) {
        SCOPED_TRACE(caseTrace(c.why, "TEMA minimum shell wall table, rows in order",
                               {show("class", c.classCode), show("pipe", c.pipe), show("d", c.d),
                                show("type", c.type), show("expected", c.expected)}));
        EXPECT_FLOAT_EQ(TMINSH(c.classCode, c.pipe, c.d, c.type), c.expected);
    }
}

// ---- UG-45 minimum nozzle neck wall ----

struct Ug45Case {
    // units picks the table: 0 and 1 read the inch one, 2 and 3 the millimetre one, and d and the
    // wall are both in that table's unit. derived picks how d finds its row: against the outside
    // diameters when true, against the nominal sizes when false.
    float units, d;
    bool derived;
    float expected;
    const char* why;
};
// Both searches stop at the first entry not below D. A derived diameter uses the row it stops at,
// so 2.375 takes NPS 2 itself. A given one uses the row before: 2.375 stops at nominal 2.5 and
// steps back to NPS 2, with the same 0.135. At the low end the step back matters: 0.1 in given
// stops at the first row, has none before it and gets 0, while 0.1 mm derived gets the first wall,
// 1.51. Past the last entry the last wall holds.
constexpr Ug45Case kUg45[] = {
    {1, 2.375f, true, 0.135f, "derived: NPS 2 OD"},
    {1, 2.0f, true, 0.135f, "derived: the first OD not below 2.0 is NPS 2"},
    {1, 2.375f, false, 0.135f, "given OD 2.375: first N not below is 2.5, the row before"},
    {1, 1.315f, false, 0.123f, "given OD 1.315: first N not below is 1.5, the row before"},
    {1, 14.f, false, 0.328f, "above NPS 12: the NPS 12 wall"},
    {1, 12.5f, true, 0.328f, "derived, between NPS 12's size and OD"},
    {1, 13.f, true, 0.328f, "derived, above every OD: the NPS 12 wall"},
    {1, 0.1f, false, 0.f, "below the first size"},
    {0, 0.405f, true, 0.060f, "unit system 0 takes the inch table"},
    {2, 114.3f, true, 5.27f, "millimetres, derived: DN 100"},
    {2, 114.3f, false, 5.27f, "millimetres, given: first DN not below is 125, the row before"},
    {2, 400.f, true, 8.34f, "millimetres, above DN 300"},
    {3, 0.1f, true, 1.51f, "metric run: the millimetre table"},
};

TEST(Ug45tb, TheTablesAsPrinted) {
    for (const auto& c : kUg45) {
        SCOPED_TRACE(caseTrace(c.why, "UG-45 table rows",
                               {show("units", c.units), show("D", c.d), show("derived", c.derived),
                                show("expected", c.expected)}));
        EXPECT_FLOAT_EQ(UG45TB(c.units, c.d, c.derived), c.expected);
    }
}

// ---- Maximum allowable pressure ----

struct MawpcoCase {
    // shape selects the formula: 1 cylinder, 2 ellipsoidal end, 3 torispherical end, 4 flat plate,
    // 5 dished cover, 6 cone, 7 sphere. k changes its meaning with it: the ratio of the end for
    // shape 2, the half-apex angle in degrees for shape 6. A diameter of 0 means not given; a
    // cylinder with both takes the inside form. For the two formed ends the expected value is the
    // least of up to three limits: P1 = 180.88, P2 = 486.66 and P3 = 139.77 give 139.77.
    float code;  // design code
    float shape, s, e, t, od, id, k, r, knuckle, expected;
    const char* why;
    const char* source;
};
// Design code 4 (EN 13445): a cylinder by the mean-radius form, 0.5 t either way; code 1
// (ASME VIII-1): S E t / (R + 0.6 t) by the ID, S E t / (Ro - 0.4 t) by the OD. A cone
// takes the knuckle-reduced diameter Dk under the other codes, the full one under ASME with
// UG-32(g) on the ID (+ 1.2 t cos a) and Appendix 1-4(e) on the OD (- 0.8 t cos a). The
// other shapes read no design code.
constexpr MawpcoCase kMawpco[] = {
    {1, 2, 17500, 1, 0.25f, 48.75f, 0, 1.5f, 0, 0, 156.21f,
     "2:1-like ellipsoidal end of ratio 1.5: P1 and the chart, not 0",
     "P1 = 8750/(1.5*24.125+0.125) = 240.96; no P2 (K <= 1.73); x = 0.25/48.25 = 0.0051813 "
     "on the 1.9 curve alone, log-log between (0.0036, 0.006) and (0.00575, 0.01): "
     "y = 0.0089262, P3 = 156.21"},
    {1, 2, 17500, 1, 0.25f, 48.75f, 0, 2.0f, 0, 0, 139.77f, "ellipsoidal end of ratio 2",
     "P1 = 8750/48.375 = 180.88; P2 = 17500*(0.25/(0.044*48.75))^1.666667 = 486.66; 2.0 curve "
     "between (0.004, 0.006) and (0.00635, 0.01): y = 0.0079867, P3 = 139.77"},
    {1, 2, 17500, 1, 0.25f, 0, 48.25f, 2.0f, 0, 0, 139.77f, "the same end given by its ID",
     "D = 48.25 + 0.5 = 48.75, Di' = 48.25: the same numbers"},
    {1, 2, 17500, 1, 0.25f, 48.75f, 0, 1.731f, 0, 0, 156.21f,
     "ratio between 1.73 and sqrt(3): no knuckle limit, no NaN",
     "K^2 - 3 = -0.0036 < 0: no P2; P1 = 8750/(1.731*24.125+0.125) = 208.89; P3 = 156.21"},
    {4, 6, 18600, 0.7f, 0.188f, 12.75f, 0, 25.3f, 0, 0, 395.22f, "cone by its OD",
     "a = 25.3/57.29578; Dm = 12.562; l = sqrt(12.562*0.188/cos a) = 1.61623; "
     "Dk = 12.75 - 2*1.61623*sin a = 11.36858; P = 4425.95/(11.36858 - 0.188 cos a) = 395.22"},
    {4, 6, 18600, 0.7f, 0.188f, 0, 12.374f, 25.3f, 0, 0, 396.50f, "cone by its ID",
     "Dm = 12.374 + 0.188 = 12.562; l = 1.61623; Dk = 12.374 - 1.38142 = 10.99258; "
     "P = 4425.95/(10.99258 + 0.16997) = 396.50"},
    {1, 6, 18600, 0.7f, 0.188f, 12.75f, 0, 25.3f, 0, 0, 350.876f,
     "ASME cone by its OD: its thickness rule turned round, no reduced Dk",
     "2*18600*0.7*0.188*cos 25.3 = 4895.52*0.904083 = 4425.95; "
     "P = 4425.95/(12.75 - 0.8*0.188*0.904083) = 4425.95/12.614026 = 350.876"},
    {1, 6, 18600, 0.7f, 0.188f, 0, 12.374f, 25.3f, 0, 0, 351.882f, "ASME cone by its ID",
     "P = 4425.95/(12.374 + 1.2*0.188*0.904083) = 4425.95/12.577961 = 351.882"},
    {1, 6, 20000, 1, 0.5f, 40, 0, 0, 0, 0, 505.051f,
     "ASME cone of half-apex angle 0 = the Appendix 1-1 cylinder",
     "P = 2*20000*0.5/(40 - 0.8*0.5) = 20000/39.6 = 505.051"},
    {4, 1, 20000, 1, 0.5f, 40, 0, 0, 0, 0, 506.33f, "cylinder by its OD",
     "20000*0.5/(20 - 0.25) = 506.33"},
    {4, 1, 20000, 1, 0.5f, 0, 39, 0, 0, 0, 506.33f, "cylinder by its ID",
     "20000*0.5/(19.5 + 0.25) = 506.33"},
    {4, 1, 20000, 1, 0.5f, 40, 39.5f, 0, 0, 0, 500.f, "both diameters: the inside form stands",
     "20000*0.5/(19.75 + 0.25) = 500"},
    {1, 7, 20000, 1, 0.5f, 40, 0, 0, 0, 0, 1012.66f, "sphere: twice the cylinder",
     "2*20000*0.5/19.75 = 1012.66"},
    {1, 4, 17500, 0.5f, 0.75f, 24, 0, 0, 0, 0, 68.359f, "flat plate ignores E",
     "17500*(0.75/12)^2 = 68.359"},
    {1, 5, 17500, 0.5f, 0.5f, 30, 29, 0, 40, 0, 262.5f, "dished cover ignores E and diameters",
     "6*17500*0.5/(5*40) = 262.5"},
    {1, 3, 17500, 1, 0.25f, 48.75f, 0, 0, 48.75f, 2.925f, 65.628f,
     "torispherical, R = D, r = 0.06 D: the chart governs",
     "P1 = 8750/48.875 = 179.03; P2 = 17500*(0.25*0.06^0.53/(0.044*48.75))^1.492537 = 76.43; "
     "x = 0.005128 on the 0.06 curve between (0.0031, 0.002) and (0.0054, 0.004): "
     "y = 0.0037502, P3 = 65.63"},
    {1, 3, 17500, 1, 0.25f, 48.75f, 0, 0, 48.75f, 3.9f, 74.294f,
     "torispherical, r/R = 0.08: between the 0.06 and 0.1 curves",
     "P1 = 179.03; P2 = 95.96; x = 0.005128: 0.1 curve between (0.0044, 0.004) and "
     "(0.00945, 0.01): y = 0.0048060; 0.06 curve: 0.0037502; log y linear in r/R, halfway: "
     "y = sqrt(0.0048060*0.0037502) = 0.0042454, P3 = 74.29"},
    {1, 3, 17500, 1, 3.f, 48.75f, 0, 0, 48.75f, 2.925f, 1417.5f,
     "torispherical beyond the chart's last point: held to it",
     "x = 3/48.75 = 0.0615 > 0.05: y = 0.081, P3 = 1417.5; P1 = 105000/50.25 = 2089.6; "
     "P2 = 17500*(3*0.06^0.53/2.145)^1.492537 = 3118.6"},
    {1, 3, 17500, 1, 0.05f, 48.75f, 0, 0, 48.75f, 2.925f, 6.9183f,
     "torispherical below the chart's first point: the knuckle limit governs",
     "x = 0.001026 < 0.00176: y = 0.001, P3 = 17.5; P1 = 1750/48.775 = 35.88; "
     "P2 = 17500*(0.05*0.06^0.53/2.145)^1.492537 = 6.918"},
    {4, 1, 20000, 1, 0.5f, 0.5f, 0, 0, 0, 0, 0.f, "Do = t: no pressure, not Inf", "Do/2 - t/2 = 0"},
    {1, 5, 17500, 1, 0.5f, 0, 0, 0, 0, 0, 0.f, "dished cover without a dish radius", "5 R = 0"},
    {1, 4, 17500, 1, 0.5f, 0, 24, 0, 0, 0, 0.f, "flat plate reads only the OD argument", "Do = 0"},
    {1, 6, 17500, 1, 0.5f, 0.05f, 0, 80, 0, 0, 0.f, "ASME cone with Do below t cos a: 0",
     "0.05 - 0.5*cos 80 = 0.05 - 0.0868 < 0"},
    {4, 6, 17500, 1, 0.5f, 1, 0, 80, 0, 0, 0.f, "cone with Dk below t cos a: 0, not negative",
     "l = sqrt(0.5*0.5/cos 80) = 1.1999; Dk = 1 - 2.3634 = -1.363; Dk - t cos a < 0"},
    {4, 1, 20000, 1, 0, 40, 0, 0, 0, 0, 0.f, "no thickness", "t = 0"},
    {1, 2, 17500, 1, -0.1f, 48.75f, 0, 2, 0, 0, 0.f, "a corroded thickness below 0",
     "t < 0 holds nothing"},
    {1, 3, 17500, 1, 0.25f, 48.75f, 0, 0, 0, 2.925f, 0.f, "torispherical without a crown radius",
     "R = 0: no head"},
    {1, 1, 20000, 1, 0.5f, 40, 0, 0, 0, 0, 505.05f, "ASME cylinder by its OD",
     "20000*0.5/(20 - 0.4*0.5) = 10000/19.8 = 505.05"},
    {1, 1, 20000, 1, 0.5f, 0, 39, 0, 0, 0, 505.05f, "ASME cylinder by its ID",
     "20000*0.5/(19.5 + 0.6*0.5) = 10000/19.8 = 505.05"},
    {1, 1, 20000, 1, 0.5f, 40, 39.5f, 0, 0, 0, 498.753f, "ASME, both diameters: the inside form",
     "10000/(19.75 + 0.3) = 498.753"},
    {1, 1, 20000, 1, 0.5f, 0.4f, 0, 0, 0, 0, 0.f, "ASME, Do/2 = 0.4 t: no pressure, not Inf",
     "0.2 - 0.2 = 0"},
};

TEST(Mawpco, WorkedCases) {
    auto e = test::makeEngine();
    for (const auto& c : kMawpco) {
        // Two parts in ten thousand, with a floor of 0.01 that governs below 50. For the ASME
        // cylinder at 505.05 this is 0.10, while the EN form gives 506.33, so that row fails under
        // the wrong code.
        const float tol = std::max(0.01f, 2e-4f * c.expected);
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("code", c.code), show("shape", c.shape), show("S", c.s), show("E", c.e), show("t", c.t),
             show("Do", c.od), show("Di", c.id), show("K", c.k), show("R", c.r),
             show("r", c.knuckle), show("expected", c.expected), show("tolerance", tol)}));
        // No row expects -1, so a call that returns without writing P fails its row. This matters
        // for the rows that expect 0: the zero has to be written, not left over.
        float p = -1.f;
        e->run.rc(rc::DesignCodeCopy) = c.code;
        // P is the output: it refers to the local p, which holds the result after the call.
        MAWPCO(*e, {.shape = c.shape,
                    .S = c.s,
                    .E = c.e,
                    .t = c.t,
                    .a5 = 0,
                    .Do = c.od,
                    .Di = c.id,
                    .K = c.k,
                    .a9 = 0,
                    .R = c.r,
                    .a11 = 0,
                    .r = c.knuckle,
                    .P = p});
        EXPECT_NEAR(p, c.expected, tol);
    }
}

TEST(Mawpco, AShapeOutside1To7LeavesThePressure) {
    auto e = test::makeEngine();
    // 0 and 8 are the direct neighbours of the valid range. 1e30 is too large for a 64-bit
    // integer, and converting such a float to one is undefined in C++, so a range test that comes
    // after the conversion could not be relied on for it.
    for (const float shape : {0.f, 8.f, -1.f, 1e30f}) {
        float p = 123.4f;
        MAWPCO(*e, {.shape = shape,
                    .S = 20000,
                    .E = 1,
                    .t = 0.5f,
                    .a5 = 0,
                    .Do = 40,
                    .Di = 0,
                    .K = 0,
                    .a9 = 0,
                    .R = 0,
                    .a11 = 0,
                    .r = 0,
                    .P = p});
        // Exact equality, since the value must be left alone and not computed again. A caller with
        // an unknown shape keeps the pressure it passed in, so a number in P does not prove that a
        // formula ran.
        EXPECT_EQ(p, 123.4f) << shape;
    }
}

TEST(Mawpco, FormedEndLimitsEachWorkedByHand) {
    auto e = test::makeEngine();
    // The ratio-2 end of the first table: all three limits.
    FormedEndLimits l = ellipsoidalLimits(*e, 17500, 1, 0.25f, 48.75f, 0, 2.0f);
    // The crown limit is a plain number, while the knuckle and chart limits can be absent, and an
    // absent one takes no part in the minimum. MAWPCO's row for this end expects the smallest of
    // the three, 139.77.
    EXPECT_NEAR(l.crown, 180.88f, 0.01f);  // 8750/48.375
    // ASSERT ends the test when a limit is absent, because the lines below dereference both.
    ASSERT_TRUE(l.knuckle && l.chart);
    EXPECT_NEAR(*l.knuckle, 486.66f, 0.05f);  // 17500*0.116550^1.666667
    EXPECT_NEAR(*l.chart, 139.77f, 0.02f);

    // Ratio 1.5 and 1.731: no knuckle limit (K <= 1.73; K^2 - 3 < 0).
    l = ellipsoidalLimits(*e, 17500, 1, 0.25f, 48.75f, 0, 1.5f);
    EXPECT_NEAR(l.crown, 240.96f, 0.01f);  // 8750/36.3125
    EXPECT_FALSE(l.knuckle);
    // 1.731 passes a bare K > 1.73 test but is still below sqrt(3) = 1.73205. Raising the negative
    // K^2 - 3 to a fractional power gives NaN, and since ordered comparisons with NaN are false,
    // it could upset a search for the least limit. The limit has to be absent, not NaN.
    l = ellipsoidalLimits(*e, 17500, 1, 0.25f, 48.75f, 0, 1.731f);
    EXPECT_FALSE(l.knuckle);
    // Ratio 1.74: (1.74^2 - 3)^0.4 = 0.0276^0.4; P2 = 17500*(0.25/(0.044*48.75*0.23763))^1.666667
    // = 5328.7.
    l = ellipsoidalLimits(*e, 17500, 1, 0.25f, 48.75f, 0, 1.74f);
    // Just past sqrt(3) the base K^2 - 3 is small and the limit large, about eleven times the
    // 486.66 of ratio 2, where the base is 1. Taking 3 from 3.0276 also magnifies a relative
    // rounding error in K^2 about 110 times, and the tolerance of 1 leaves room for that.
    ASSERT_TRUE(l.knuckle);
    EXPECT_NEAR(*l.knuckle, 5328.7f, 1.f);

    // A wall of more than half the diameter leaves no inside to read the chart at.
    l = ellipsoidalLimits(*e, 17500, 1, 25.f, 48.75f, 0, 2.0f);
    EXPECT_FALSE(l.chart);
    // The crown limit survives although the inside radius is negative, -0.625 in: its half-wall
    // term keeps the denominator above 0, -1.25 + 12.5 = 11.25, and 875000/11.25 = 77777.8.
    EXPECT_NEAR(l.crown, 77777.8f, 0.5f);  // 2*17500*25/(2*(24.375-25) + 12.5)

    // The last two arguments are the crown and the knuckle radius. Their ratio 2.925/48.75 = 0.06
    // falls on a chart curve, so no step between curves enters the chart limit.
    l = torisphericalLimits(*e, 17500, 1, 0.25f, 48.75f, 0, 48.75f, 2.925f);
    EXPECT_NEAR(l.crown, 179.03f, 0.01f);  // 8750/48.875
    ASSERT_TRUE(l.knuckle && l.chart);
    EXPECT_NEAR(*l.knuckle, 76.425f, 0.01f);
    EXPECT_NEAR(*l.chart, 65.628f, 0.01f);
}

TEST(Mawpco, EntryAndExitTracesWhenAsked) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    e->run.rc(rc::CurrentComponent) = 3.f;
    e->run.rc(rc::DesignCodeCopy) = 1.f;  // ASME
    // CALR plays the tag of the calling routine. It is read back after a traced call, so a return
    // that leaves another tag in this word fails.
    e->run.trace.setWord(TraceCtl::kCurrentTag, "CALR");
    float p = 0.f;
    // A cylinder of 40 in outside diameter, 1/2 in wall, S 20000 psi, E 1.
    auto cylinder = [&] {
        MAWPCO(*e, {.shape = 1,
                    .S = 20000,
                    .E = 1,
                    .t = 0.5f,
                    .Do = 40,
                    .Di = 0,
                    .K = 0,
                    .R = 0,
                    .r = 0,
                    .P = p});
    };
    cylinder();
    EXPECT_TRUE(host.logs.empty()) << "not traced";

    // Fills both the live pair at words 1 and 2 and the saved pair at 21 and 22, so this test does
    // not show which of the two MAWPCO reads.
    for (long w : {1L, 21L}) {
        e->run.trace.setWord(w, "TRAC");
        e->run.trace.setWord(w + 1, "MACO");
    }
    // The first call has already left its result in p. Resetting it to 7 lets the entry trace show
    // the incoming value and the exit trace the computed one; otherwise both would end in
    // 505.0505.
    p = 7.f;
    cylinder();
    // The first seven arguments in order: shape, S, E, t, a5, Do, Di. One string serves entry and
    // exit because the call changes none of them.
    const std::string args1 =
        "      1.0000 20000.0000     1.0000     0.5000     0.0000    40.0000     0.0000";
    // The other six arguments follow on a second line: K, a9, R, a11, r and P. Only P differs
    // between entry and exit. The log is compared whole, so an extra line or another order fails
    // too.
    const std::vector<std::string> expected = {
        "0*** ENTER MAWPCO - COMPONENT    3",
        args1,
        "      0.0000     0.0000     0.0000     0.0000     0.0000     7.0000",
        "     EXIT  MAWPCO - COMPONENT    3",
        args1,
        // ASME: 20000*0.5/(20 - 0.4*0.5) = 10000/19.8 = 505.0505
        "      0.0000     0.0000     0.0000     0.0000     0.0000   505.0505",
    };
    EXPECT_EQ(host.logs, expected);
    EXPECT_EQ(e->run.trace.word(TraceCtl::kCurrentTag), "CALR") << "the caller's tag is back";
}

}  // namespace walls_test
}  // namespace
}  // namespace kalvo
