// Report tokens: number formatting, unit conversion, unit names and the field kinds.
// Every expected text is worked by hand from the token rules and the published unit
// factors (in = 25.4 mm, psi = 6.894757 kPa, lbf = 4.4482216 N, F difference = 5/9 K).

#include "report/tokens.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine.h"
#include "report/linewriters.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace tokens_test {

using test::caseTrace;
using test::show;

// Removes blanks only, so any '#' left from a buffer's fill stays visible in the comparison. An
// all-blank or empty text gives an empty string. The result is a copy because the callers pass
// views of local buffers.
std::string trimRight(std::string_view s) {
    const std::size_t n = s.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string() : std::string(s.substr(0, n + 1));
}

// One numeric field composed alone on a plain line (unit 0) in the given unit system.
template <typename V>
std::string numberField(Engine& e, int system, const char* token, V value) {
    // The unit system stays set in the engine after the call. Setting it for every field lets the
    // cases of a table share one engine and mix US, SI and metric rows in any order.
    SETUNS(e, system);
    std::array<char, 80> buf;
    // The fill is neither a blank nor a character of any expected text. Columns the line writer
    // failed to blank would survive trimRight as '#' and fail the comparison.
    buf.fill('#');
    WRTOK3(e, 0, "5", 0, buf, 0, token, value);
    return trimRight(std::string_view(buf.data(), buf.size()));
}

constexpr int US = kUnitsUS, SI = kUnitsSI, MET = kUnitsMetric;

// Where an expected text comes from; caseTrace shows it when a case fails. Rows whose result
// depends on a conversion factor name kFactors instead, so a failure tells whether to recheck the
// formatting rules or the arithmetic.
constexpr const char* kRules = "worked by hand from the token rules";
constexpr const char* kFactors =
    "worked by hand with the published factors: in = 25.4 mm, psi = 6.894757 kPa, "
    "lbf = 4.4482216 N, lb = 0.45359237 kg, F difference = 5/9 K";

// One row is one field: the token, the value and the unit system go to numberField, and its
// trimmed line must equal the expected text. The last two members serve only the failure trace.
struct NumberCase {
    const char* token;
    // Held as a float, so a row starts from the rounded 4-byte value and not from the decimal
    // written in the table. 12.345f is really 12.34500027, which puts it just above the half and
    // makes two decimals give 12.35.
    float value;
    int system;
    // Only trailing blanks are trimmed before the comparison, so the leading blank of a positive
    // exponent form belongs to the text.
    const char* expected;
    const char* why;
    const char* source;
};

// In these tokens position 5 gives the US decimals, position 6 the SI decimals and positions 7 and
// 8 the unit code. "F00L0123" in SI takes 1 decimal and code 23: 100 psi is 689.4757 kPa, printed
// 689.5. The limit of six digits is applied again after rounding: 99999.97 has five whole digits
// and so one decimal, rounds to 100000.0, now has six whole digits and prints as 100000.
constexpr NumberCase kNumbers[] = {
    // Decimals: E drops trailing zeros, F keeps them; rounding adds 5 in the next place.
    {"E00L2200", 12.345f, US, "12.35", "12.345 (float 12.34500027) rounds up at 2", kRules},
    {"F00L2200", 12.345f, US, "12.35", "same digits, fixed", kRules},
    {"E00L2200", 12.0f, US, "12", "E: no decimal left, no point", kRules},
    {"F00L2200", 12.0f, US, "12.00", "F: exactly two decimals", kRules},
    {"E00L2200", 12.5f, US, "12.5", "E: one trailing zero dropped", kRules},
    {"E00L8800", 12.0f, US, "12.0", "8: one zero kept", kRules},
    {"E00L9900", 12.0f, US, "12", "9: the point dropped", kRules},
    // Zeros dropped (E, G; 8 and 9 on any kind): six significant digits at most, the
    // token's decimals (four for 8 and 9) at most, the whole part whole.
    {"E00L8800", 12.34567f, US, "12.3457", "8: two whole digits leave four decimals", kRules},
    {"E00L9900", 11.6875f, US, "11.6875", "9: an inch sixteenth below 100 stays whole", kRules},
    {"E00L8800", 110.8513f, US, "110.851", "three whole digits leave three decimals", kRules},
    {"E00L8200", 4151.8486f, US, "4151.85", "a force of four whole digits: two decimals", kRules},
    {"E00L4200", -2607.6187f, US, "-2607.62", "E with 4: a moment rounded away from 0", kRules},
    {"G00L4400", 6644.9336f, US, "6644.93", "G alike", kRules},
    {"F00L4400", 4151.8486f, US, "4151.8486", "F keeps its fixed decimals", kRules},
    {"E00L2200", 123456.78f, US, "123457", "E with 2 on six whole digits: none", kRules},
    {"E00L8800", 117074.125f, US, "117074", "six whole digits: no decimal, no .0", kRules},
    {"E00L8800", 99999.97f, US, "100000", "the rounding carry adds a whole digit", kRules},
    {"E00L8800", 12345.04f, US, "12345.0", "8: the one decimal left rounds to 0, kept", kRules},
    {"E00L9900", 0.012345f, US, "0.0123", "below 1: four decimals at most", kRules},
    {"E00L7700", 0.0566722f, US, "0.0566722", "E with 7: the zero after the point not counted", kRules},
    {"E00L7700", 0.12345678f, US, "0.123457", "below 1: six significant digits", kRules},
    {"F00L8800", 0.5f, US, "0.5", "8 on F also drops zeros after four decimals", kRules},
    {"E00L8800", 0.00003f, US, "0.0", "3e-5 rounds to nothing at four decimals", kRules},
    {"F00L2200", -0.25f, US, "-0.25", "negative below one keeps -0", kRules},
    {"F00L2200", 0.999f, US, "1.00", "rounding carries into the whole part", kRules},
    {"E00L2200", 0.999f, US, "1", "E after the carry", kRules},
    {"F00L2200", -0.999f, US, "-1.00", "carry away from zero", kRules},
    {"E00L0000", 2.5f, US, "3", "no decimals: halves away from zero", kRules},
    {"E00L0000", -2.5f, US, "-3", "negative half away from zero", kRules},
    {"E00L0000", -0.4f, US, "-0", "a negative value whose whole part is 0", kRules},
    {"F00L7700", 1.25f, US, "1.2500000", "7 decimals: no rounding addend", kRules},
    {"F00L3300", 1234567.0f, US, "1234567.000", "large but below 1e8: fixed form", kRules},
    // Exponent form: E and F from 1e8, 11 columns with a leading blank or "-".
    {"E00L2200", 150000000.0f, US, " 0.1500E+09", "E at 1.5e8", kRules},
    {"F00L2200", 150000000.0f, US, " 0.1500E+09", "F at 1.5e8", kRules},
    {"E00L2200", 123456789.0f, US, " 0.1235E+09", "four significant digits, rounded", kRules},
    {"E00L2200", -2.5e9f, US, "-0.2500E+10", "negative exponent form", kRules},
    {"G00L2200", 150000000.0f, US, "150000000", "G never switches below 2^31", kRules},
    {"H00L2200", 150000000.0f, US, "150000000.00", "H: fixed decimals", kRules},
    {"G00L2200", 3.0e9f, US, " 0.3000E+10", "beyond a 32-bit whole part: exponent form", kRules},
    {"H00L2200", -2147483648.0f, US, "-0.2147E+10", "exactly -2^31", kRules},
    // Conversion by unit code.
    {"E00L0011", 212.0f, SI, "100", "code 11: (212 - 32) x 5/9", kFactors},
    {"E00L0110", 212.0f, SI, "117.8", "code 10 difference: 212 x 5/9 = 117.78", kFactors},
    {"E00L0011", 212.0f, US, "212", "US prints as held", kRules},
    {"E00L2201", 1.0f, SI, "25.4", "1 in = 25.4 mm", kFactors},
    {"F00L4401", 1000.0f, SI, "25400.0000", "the exact 25.4, not its float 25.3999996", kFactors},
    {"F00L0123", 100.0f, SI, "689.5", "100 psi = 689.4757 kPa", kFactors},
    {"F00L0355", 1000.0f, SI, "4448.222", "1000 lbf = 4448.2216 N", kFactors},
    {"F00L0023", 100.0f, MET, "6.895", "metric bar always with 3 decimals", kFactors},
    {"F00L5523", 100.0f, MET, "6.895", "whatever the token's digits", kFactors},
    {"F00L0020", 1.0f, MET, "14593.9", "metric dynes/cm always with 1 decimal", kFactors},
    {"F00L0228", 10000.0f, MET, "7.03", "10000 psi = 7.030696 kgf/mm2, SI digit", kFactors},
    {"F00L3012", 1000.0f, MET, "453.592", "1000 lb/h = 453.59237 kg/h, US digit", kFactors},
    {"F00L1200", 3.14159f, MET, "3.14", "no unit code: metric takes the SI digit", kRules},
    {"F00L1255", 1000.0f, MET, "453.59", "1000 lbf = 453.59237 kgf", kFactors},
};

// All rows run on one engine. The checks are EXPECT, so a failing row does not hide the ones after
// it.
TEST(TokenNumbers, WorkedCases) {
    auto e = test::makeEngine();
    for (const auto& c : kNumbers) {
        // The trace lives for one pass of the loop and names the row in the failure message;
        // without it a mismatch would show two texts but not the token or the system.
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("token", c.token), show("value", c.value),
                                show("system", c.system), show("expected", c.expected)}));
        EXPECT_EQ(numberField(*e, c.system, c.token, c.value), c.expected);
    }
}

// Covers values the float table cannot hold: 8-byte reals, infinities and NaN. The decimals asked
// for by the token do not appear in the texts for infinity and NaN.
TEST(TokenNumbers, EightByteRealsAndValuesThatAreNotNumbers) {
    auto e = test::makeEngine();
    // P takes the 8-byte value as it is: 0.1 + 0.2 is 0.30000000000000004.
    EXPECT_EQ(numberField(*e, US, "P00L4400", 0.1 + 0.2), "0.3000");
    // The mantissa lies between 0.1 and 1, so 1.0e12 becomes 0.1000 with exponent 13, not 1.000
    // with exponent 12.
    EXPECT_EQ(numberField(*e, US, "P00L2200", 1.0e12), " 0.1000E+13");
    // The place for the sign is kept: a blank before Inf, and "-" in the same column for the
    // negative value on the next line.
    EXPECT_EQ(numberField(*e, US, "E00L2200", std::numeric_limits<float>::infinity()), " Inf");
    EXPECT_EQ(numberField(*e, US, "F00L2200", -std::numeric_limits<float>::infinity()), "-Inf");
    EXPECT_EQ(numberField(*e, US, "G00L2200", std::nanf("")), " NaN");
    // A double handed to a 4-byte kind is held as a float first, as the calculation does.
    EXPECT_EQ(numberField(*e, US, "E00L2200", 12.345), "12.35");
}

// There is no system member because inch fractions appear in US units only; the test passes US for
// every row.
struct FractionCase {
    const char* token;
    float value;
    const char* expected;
    const char* why;
    const char* source;
};

constexpr FractionCase kFractions[] = {
    {"Y00L4000", 12.25f, "12-1/4", "whole inches and a quarter", kRules},
    {"Y00L4000", -12.25f, "-12-1/4", "negative", kRules},
    {"Y00L4000", 0.25f, "1/4", "no whole inches: the fraction alone", kRules},
    {"Y00L4000", -0.25f, "-1/4", "negative fraction alone", kRules},
    {"Y00L4000", 12.5f, "12-1/2", "16/32 in lowest terms", kRules},
    {"Y00L4000", 12.0625f, "12-1/16", "(0.0625 + 1/64) x 32 = 2.5 -> 2/32", kRules},
    {"Y00L4000", 12.1875f, "12-3/16", "(0.1875 + 1/64) x 32 = 6.5 -> 6/32", kRules},
    {"Y00L4000", 12.02f, "12-1/32", "(0.02 + 1/64) x 32 = 1.14", kRules},
    {"Y00L4000", 12.01f, "12", "(0.01 + 1/64) x 32 = 0.82: no fraction", kRules},
    {"Y00L4000", 12.98f, "12-31/32", "(0.98 + 1/64) x 32 = 31.86", kRules},
    {"Y00L4000", 12.99f, "13", "63/64 or more is the next whole inch", kRules},
    {"Y00L4000", -0.99f, "-1", "the carry keeps the sign", kRules},
    {"Y00L4000", 0.0f, "0", "exactly zero", kRules},
    {"Y00L0000", 12.6f, "13", "a 0 in position 5: the value rounded to whole inches", kRules},
    {"Y00L2000", 3.0e9f, " 0.3000E+10", "beyond a 32-bit whole part: exponent form", kRules},
};

TEST(TokenNumbers, InchFractions) {
    auto e = test::makeEngine();
    // Control 2 with "Y" turns the fraction mode on for this engine. It must come before the loop,
    // since with the mode off a Y token prints decimals as F does.
    WRTCTL(*e, 2, "Y");
    for (const auto& c : kFractions) {
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("token", c.token), show("value", c.value), show("expected", c.expected)}));
        EXPECT_EQ(numberField(*e, US, c.token, c.value), c.expected);
    }
}

// The steps depend on their order, because the mode set by WRTCTL stays on in the engine until
// control 1 takes it off again. Two conditions are tested separately: the mode must be on and the
// system must be US.
TEST(TokenNumbers, InchFractionsOnlyInUsUnitsWithTheFractionMode) {
    auto e = test::makeEngine();
    EXPECT_EQ(numberField(*e, US, "Y00L2200", 12.25f), "12.25") << "fraction mode off: as F";
    WRTCTL(*e, 2, "Y");
    // With the mode on, SI still gives decimals: position 6 asks for 1, and 1 in becomes 25.4 mm.
    // The next line uses the same token in US units and gets a fraction.
    EXPECT_EQ(numberField(*e, SI, "Y00L2101", 1.0f), "25.4") << "SI: as F, converted";
    EXPECT_EQ(numberField(*e, US, "Y00L2101", 1.25f), "1-1/4");
    // Turns the mode off again. The same token and value as in the line before now print with the
    // two US decimals of position 5.
    WRTCTL(*e, 1, "Y");
    EXPECT_EQ(numberField(*e, US, "Y00L2101", 1.25f), "1.25");
}

// The value is a 4-byte integer and goes to the writer as such, without conversion to a real. That
// matters for the largest magnitudes, which a float could not hold exactly.
struct IntegerCase {
    const char* token;
    std::int32_t value;
    const char* expected;
    const char* why;
};

// N keeps the low digits and drops the high ones without a sign of it: 123456 in 5 places prints
// 23456. M counts in hundredths: 123456 splits into 1234 and 56 and prints 1,234.56. The most
// negative value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int before
// the minus is applied. Its absolute value does not fit either, hence the N row with ten digits.
constexpr IntegerCase kIntegers[] = {
    {"I00L", 0, "0", "zero"},
    {"I00L", -17, "-17", "as few characters as it takes"},
    {"I00L", -2147483647 - 1, "-2147483648", "the most negative 4-byte integer"},
    {"N00L05", 42, "00042", "zero-padded to 5"},
    {"N00L05", -42, "-00042", "the sign before the padding"},
    {"N00L05", 123456, "23456", "the last 5 digits"},
    {"N00L01", 0, "0", "one digit"},
    {"N00L10", -2147483647 - 1, "-2147483648", "no overflow of the absolute value"},
    {"M00L", 123456, "1,234.56", "hundredths with a thousands comma"},
    {"M00L", 123456789, "1,234,567.89", "two commas"},
    {"M00L", 5, ".05", "no zero before the point"},
    {"M00L", 50, ".50", "two decimals kept"},
    {"M00L", 0, ".00", "zero"},
    {"M00L", 100000, "1,000.00", "exactly four whole digits"},
    {"M00L", 99999, "999.99", "three whole digits, no comma"},
    {"M00L", -5, "-.05", "negative below one"},
    {"M00L", -10000, "-100.00", "negative with three whole digits: no stray comma"},
    {"M00L", -123456, "-1,234.56", "negative with a comma"},
};

TEST(TokenIntegers, WorkedCases) {
    auto e = test::makeEngine();
    for (const auto& c : kIntegers) {
        SCOPED_TRACE(std::string(c.token) + " " + c.why);
        EXPECT_EQ(numberField(*e, US, c.token, c.value), c.expected);
    }
}

// A plain line of several fields (unit 0, "5") with the given pairs.
template <typename... A>
std::string plainLine(Engine& e, A&&... pairs) {
    // All 80 columns are returned, so the callers trim them. A numeric token is paired with its
    // value; a text field takes two pairs, the token with 0 and then the text with 0.
    std::array<char, 80> buf;
    buf.fill('#');
    WRTOK(e, 0, "5", 0, buf, 0, std::forward<A>(pairs)...);
    return std::string(buf.data(), buf.size());
}

// Each label is checked twice, as a D field on a line and as the result of UnitLabel, so the two
// ways of getting a unit name cannot drift apart.
TEST(TokenUnitNames, LabelsInTheThreeSystems) {
    struct Case {
        int code, system;
        // The bar is a field of its own in column 00, so it lands right after the label. It
        // protects trailing blanks from trimRight: "kg/mm2 |" shows that this label is 7
        // characters long, and a lone "|" that the label is empty.
        const char* expected;  // with its printed length, then "|"
    };
    constexpr Case kCases[] = {
        {28, US, "psi|"},      {28, SI, "N/mm2|"},    {28, MET, "Kg/mm2|"},
        {48, MET, "kg/mm2 |"}, {37, SI, "N/mm  |"},   {1, MET, "mm|"},
        {11, SI, "C|"},        {55, MET, "kgf|"},     {51, US, "(Btu/ft3)**0.5|"},
        {42, US, "|"},         {26, SI, "kPa|"},      {26, MET, "mm Hg|"},
        {18, SI, "mPa*s|"},    {13, MET, "kcal/kg|"},
    };
    auto e = test::makeEngine();
    for (const auto& c : kCases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " system " + std::to_string(c.system));
        SETUNS(*e, c.system);
        // Adding 100 and dropping the first digit gives the two digits a token needs: code 1
        // becomes 101 and then "01". This works for codes 0 to 99.
        const std::string code = std::to_string(100 + c.code).substr(1);
        const std::string token = "D00L" + code;
        EXPECT_EQ(trimRight(plainLine(*e, token, 0, "C00L01", 0, "|", 0)), c.expected);
        EXPECT_EQ(std::string(UnitLabel(c.code, c.system)) + "|", c.expected);
    }
    // A code without a unit, or a system number outside the three, gives an empty label.
    EXPECT_TRUE(UnitLabel(0, US).empty());
    EXPECT_TRUE(UnitLabel(57, SI).empty());
    EXPECT_TRUE(UnitLabel(1, 4).empty());
}

TEST(TokenUnitNames, FactorsAreThePublishedOnes) {
    // Worked from the definitions: in = 0.0254 m, ft = 0.3048 m, lb = 0.45359237 kg,
    // lbf = 4.4482216152605 N, Btu(IT) = 1055.05585262 J, F difference = 5/9 K. The table
    // holds at least seven significant digits.
    constexpr double in = 0.0254, ft = 0.3048, lb = 0.45359237, lbf = 4.4482216152605;
    // Builds the compound units from the base definitions instead of copying rounded values. psi
    // comes out in pascals, 4.4482216 / 0.0254^2 = 6894.757, which is why the rows divide by 1000
    // for kPa, by 1e5 for bar and by 1e6 for N/mm2.
    constexpr double btu = 1055.05585262, psi = lbf / (in * in);
    struct Case {
        int code, system;
        double factor;
        const char* what;
    };
    const Case kCases[] = {
        {1, SI, 25.4, "in -> mm"},
        {2, SI, 304.8, "ft -> mm"},
        {5, SI, lb, "lb -> kg"},
        {7, SI, ft * ft * ft, "ft3 -> m3"},
        {8, SI, 1.0 / in, "/in -> /m"},
        {10, SI, 5.0 / 9.0, "F difference -> K"},
        {17, SI, lb / (ft * ft * ft), "lb/ft3 -> kg/m3"},
        {19, SI, btu / 3600.0 / ft / (5.0 / 9.0), "Btu/(ft*h*F) -> W/(m*K)"},
        {23, SI, psi / 1000.0, "psi -> kPa"},
        {23, MET, psi / 1.0e5, "psi -> bar"},
        {28, SI, psi / 1.0e6, "psi -> N/mm2"},
        {28, MET, lb / (25.4 * 25.4), "psi -> kgf/mm2"},
        {50, SI, lb / (in * in * in), "lb/in3 -> kg/m3"},
        {55, SI, lbf, "lbf -> N"},
        {55, MET, lb, "lbf -> kgf"},
        {56, SI, 25.4 * 25.4 * 25.4 * 25.4, "in4 -> mm4"},
    };
    for (const auto& c : kCases) {
        // The tolerance is relative because the factors differ so widely in size: psi to kgf/mm2
        // is about 0.000703, in4 to mm4 about 416231. One absolute tolerance would be too loose
        // for the first or too tight for the second. For 25.4 it allows 0.0000127.
        const double tolerance = c.factor * 5e-7;
        SCOPED_TRACE(caseTrace(c.what, "the definitions of the units, worked by hand",
                               {show("code", c.code), show("system", c.system),
                                show("expected", c.factor), show("tolerance", tolerance)}));
        EXPECT_NEAR(UnitFactor(c.code, c.system), c.factor, tolerance);
    }
    // US units and an unknown code both give exactly 1.0, so multiplying by the factor leaves the
    // value unchanged.
    EXPECT_EQ(UnitFactor(23, US), 1.0);
    EXPECT_EQ(UnitFactor(57, SI), 1.0);
    // Code 11 is a temperature, not a difference, so a factor alone is not enough:
    // ConvertForReport must take off 32 before it scales. 212 - 32 = 180, and 180 x 5/9 = 100.
    EXPECT_NEAR(ConvertForReport(212.0, 11, SI), 100.0, 1e-12) << "(212 - 32) x 5/9";
    EXPECT_NEAR(ConvertForReport(212.0, 11, MET), 100.0, 1e-12);
    EXPECT_EQ(ConvertForReport(212.0, 11, US), 212.0);
    EXPECT_EQ(ConvertForReport(212.0, 0, SI), 212.0);
}

// Columns count from 1, so a field at column 10 has nine blanks before it. In the last check XY
// fills columns 10 and 11 and AB columns 1 and 2; CD with column 00 then starts at 12, not at 3.
TEST(TokenFields, TextsFillsAndColumns) {
    auto e = test::makeEngine();
    // C: the count of characters, or up to the first double blank.
    EXPECT_EQ(trimRight(plainLine(*e, "C10L03", 0, "ABCDEF", 0)), "         ABC");
    EXPECT_EQ(trimRight(plainLine(*e, "C01L00", 0, "ABC  DEF", 0)), "ABC");
    // A single blank does not end the text; only two in a row do.
    EXPECT_EQ(trimRight(plainLine(*e, "C01L00", 0, "ABC D", 0)), "ABC D") << "short text: "
                                                                             "blanks after it";
    // W: the text within the width without trailing blanks; a short text reads as blanks.
    EXPECT_EQ(trimRight(plainLine(*e, "W01L24", 0, "HELLO WORLD   ", 0, "C00L01", 0, "|", 0)),
              "HELLO WORLD|");
    // Here the width is shorter than the text, so the text is cut to its first 3 characters.
    EXPECT_EQ(trimRight(plainLine(*e, "W01L03", 0, "ABCDEF", 0)), "ABC");
    // S: count copies of position 7.
    EXPECT_EQ(trimRight(plainLine(*e, "S54R01*", 0)), std::string(53, ' ') + "*");
    EXPECT_EQ(trimRight(plainLine(*e, "S01L03-", 0)), "---");
    // B: blanks between fields.
    EXPECT_EQ(trimRight(plainLine(*e, "C01L02", 0, "AB", 0, "B03", 0, "C00L02", 0, "CD", 0)),
              "AB   CD");
    // Alignment: right ends at the column, centre straddles it.
    EXPECT_EQ(trimRight(plainLine(*e, "E20R2200", 1.5f)), std::string(17, ' ') + "1.5");
    // Four characters centred on column 20 start at 20 - 4/2 = 18 and end at 21, which leaves 17
    // blanks. The right-aligned 1.5 on the line before also has 17 blanks, but it is three
    // characters long and ends at 20.
    EXPECT_EQ(trimRight(plainLine(*e, "E20C2200", 12.5f)), std::string(17, ' ') + "12.5");
    // A right-aligned field that would start before column 1 loses its leading part.
    EXPECT_EQ(trimRight(plainLine(*e, "C03R05", 0, "ABCDE", 0)), "CDE");
    // Column 00 follows the last column written, also after a field further left.
    EXPECT_EQ(
        trimRight(plainLine(*e, "C10L02", 0, "XY", 0, "C01L02", 0, "AB", 0, "C00L02", 0, "CD", 0)),
        "AB       XYCD");
}

// DIGNUM reads leading digits and stops at the first other character or after four. No digits at
// all gives 0, so a caller cannot tell "A7" from "0". TRIMW gives the length of the text without
// trailing blanks, looking at no more positions than the width given.
TEST(TokenFields, SupportRoutines) {
    EXPECT_EQ(DIGNUM("0042"), 42);
    EXPECT_EQ(DIGNUM("12345"), 1234) << "at most 4 characters";
    EXPECT_EQ(DIGNUM("7A"), 7);
    EXPECT_EQ(DIGNUM("A7"), 0);
    EXPECT_EQ(DIGNUM(""), 0);
    EXPECT_EQ(TRIMW(8, "AB  "), 2) << "positions past the text count as blanks";
    EXPECT_EQ(TRIMW(3, "ABCDEF"), 3);
    EXPECT_EQ(TRIMW(5, "     "), 0);
    EXPECT_EQ(TRIMW(0, "ABC"), 0);
}

}  // namespace tokens_test
}  // namespace
}  // namespace kalvo
