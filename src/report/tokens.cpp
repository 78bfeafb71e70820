#include "report/tokens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine.h"
#include "run/lineio.h"

namespace kalvo {

// ---- unit names and factors -------------------------------------------------------------

namespace {

constexpr int kUsDigit = -1;  // metric prints with the token's US decimals
constexpr int kSiDigit = -2;  // metric prints with the token's SI decimals
constexpr double kFiveNinths = 5.0 / 9.0;

struct UnitLabelText {
    std::string_view text;
    int printed;  // characters printed; more than the text pads it with blanks
};

struct UnitRow {
    UnitLabelText us, si, metric;
    double toSI, toMetric;
    int metricDecimals;
};

// Labels and printed lengths of the 56 quantities in the three unit systems, the factors
// from US customary to SI and to metric, and the decimals printed in metric.
//
// Factors: exact where the unit is defined exactly (in = 25.4 mm, ft = 0.3048 m,
// lb = 0.45359237 kg, lbf = 4.4482216152605 N, Btu(IT) = 1055.05585262 J,
// kcal(IT) = 4186.8 J, kgf = 9.80665 N, F difference = 5/9 K), otherwise NIST SP 811
// (2008), Appendix B, to its seven significant digits (psi = 6.894757 kPa,
// mm Hg = 0.1333224 kPa, in H2O at 60 F = 0.24884 kPa) and quantities derived from those.
constexpr UnitRow kUnits[kUnitCodes] = {
    /* 01 */ {{"in", 2}, {"mm", 2}, {"mm", 2}, 25.4, 25.4, kSiDigit},
    /* 02 */ {{"ft", 2}, {"mm", 2}, {"mm", 2}, 304.8, 304.8, kSiDigit},
    /* 03 */ {{"in2", 3}, {"mm2", 3}, {"mm2", 3}, 645.16, 645.16, kSiDigit},
    /* 04 */ {{"ft2", 3}, {"m2", 2}, {"m2", 2}, 0.09290304, 0.09290304, kSiDigit},
    /* 05 */ {{"lb", 2}, {"kg", 2}, {"kg", 2}, 0.45359237, 0.45359237, kSiDigit},
    /* 06 */ {{"in3", 3}, {"mm3", 3}, {"mm3", 3}, 16387.064, 16387.064, kSiDigit},
    /* 07 */ {{"ft3", 3}, {"m3", 2}, {"m3", 2}, 0.028316847, 0.028316847, kSiDigit},
    /* 08 */ {{"/in", 3}, {"/m", 2}, {"/m", 2}, 39.370079, 39.370079, kSiDigit},
    /* 09 */ {{"ft", 2}, {"m", 1}, {"m", 1}, 0.3048, 0.3048, kSiDigit},
    /* 10 */ {{"F", 1}, {"C", 1}, {"C", 1}, kFiveNinths, kFiveNinths, kSiDigit},
    /* 11 */ {{"F", 1}, {"C", 1}, {"C", 1}, kFiveNinths, kFiveNinths, kSiDigit},
    /* 12 */ {{"lb/h", 4}, {"kg/s", 4}, {"kg/h", 4}, 0.45359237 / 3600.0, 0.45359237, kUsDigit},
    /* 13 */ {{"Btu/lb", 6}, {"kJ/kg", 5}, {"kcal/kg", 7}, 2.326, kFiveNinths, kUsDigit},
    /* 14 */ {{"Btu/h", 5}, {"W", 1}, {"kcal/h", 6}, 0.2930711, 0.2519958, kSiDigit},
    /* 15 */ {{"Btu/(lb*F)", 10}, {"kJ/(kg*K)", 9}, {"kcal/(kg*C)", 11}, 4.1868, 1.0, kUsDigit},
    /* 16 */ {{"ft/s", 4}, {"m/s", 3}, {"m/s", 3}, 0.3048, 0.3048, kSiDigit},
    /* 17 */ {{"lb/ft3", 6}, {"kg/m3", 5}, {"kg/m3", 5}, 16.01846, 16.01846, kSiDigit},
    /* 18 */ {{"cp", 2}, {"mPa*s", 5}, {"cp", 2}, 1.0, 1.0, kSiDigit},
    /* 19 */
    {{"Btu/(ft*h*F)", 12}, {"W/(m*K)", 7}, {"kcal/(m*h*C)", 12}, 1.730735, 1.488164, kSiDigit},
    /* 20 */ {{"lbf/ft", 6}, {"N/m", 3}, {"dynes/cm", 8}, 14.5939, 14593.9, 1},
    /* 21 */
    {{"ft2*h*F/Btu", 11}, {"m2*K/W", 6}, {"m2*h*C/kcal", 11}, 0.1761102, 0.2048161, kSiDigit},
    /* 22 */
    {{"Btu/(ft2*h*F)", 13}, {"W/(m2*K)", 8}, {"kcal/(m2*h*C)", 13}, 5.678263, 4.882428, kSiDigit},
    /* 23 */ {{"psi", 3}, {"kPa", 3}, {"bar", 3}, 6.894757, 0.06894757, 3},
    /* 24 */ {{"psia", 4}, {"kPa", 3}, {"bar", 3}, 6.894757, 0.06894757, kUsDigit},
    /* 25 */ {{"psig", 4}, {"kPa", 3}, {"bar", 3}, 6.894757, 0.06894757, kUsDigit},
    /* 26 */ {{"mm Hg", 5}, {"kPa", 3}, {"mm Hg", 5}, 0.1333224, 1.0, kUsDigit},
    /* 27 */ {{"in H2O", 6}, {"kPa", 3}, {"mm H2O", 6}, 0.24884, 25.4, kSiDigit},
    /* 28 */ {{"psi", 3}, {"N/mm2", 5}, {"Kg/mm2", 6}, 0.006894757, 0.0007030696, kSiDigit},
    /* 29 */ {{"cm3/mol", 7}, {"cm3/mol", 7}, {"cm3/mol", 7}, 1.0, 1.0, kUsDigit},
    /* 30 */ {{"lb/(ft*s2)", 10}, {"kg/(m*s2)", 9}, {"kg/(m*s2)", 9}, 1.488164, 1.488164, kSiDigit},
    /* 31 */ {{"F/psi", 5}, {"C/kPa", 5}, {"C/bar", 5}, 0.08057652, 8.057652, kUsDigit},
    // Codes 32 to 34, 36 and 39 carry scale factors, not the conversions their labels
    // name (0.001 from lbf*in to N*m is none): the values handed with these codes are
    // scaled by the writers that use them, so the factors stay as the table has them (0.001
    // in single precision, widened).
    /* 32 */ {{"lbf*in", 6}, {"N*m", 3}, {"kgf*m", 5}, double{0.001f}, double{0.001f}, kSiDigit},
    /* 33 */ {{"lbf", 3}, {"N", 1}, {"kgf", 3}, double{0.001f}, double{0.001f}, kSiDigit},
    /* 34 */ {{"psi", 3}, {"N/mm2", 5}, {"kgf/mm2", 7}, double{0.001f}, double{0.001f}, kSiDigit},
    /* 35 */ {{"Btu/h/ft2", 9}, {"W/m2", 4}, {"kcal/h/m2", 9}, 3.154591, 2.712460, kSiDigit},
    /* 36 */ {{"psi", 3}, {"kPa", 3}, {"bar", 3}, 1000.0, 1000.0, kSiDigit},  // a scale
    /* 37 */ {{"lbf/in", 6}, {"N/mm  ", 6}, {"kgf/mm", 6}, 0.1751268, 0.01785797, kSiDigit},
    /* 38 */ {{"R", 1}, {"K", 1}, {"K", 1}, kFiveNinths, kFiveNinths, kSiDigit},
    /* 39 */ {{"lbf*in", 6}, {"N*mm", 4}, {"kgf*mm", 6}, 1.0, 1.0, kSiDigit},  // a scale
    /* 40 */ {{"hp", 2}, {"kW", 2}, {"kW", 2}, 0.7456999, 0.7456999, kUsDigit},
    /* 41 */ {{"ft3/min", 7}, {"m3/s", 4}, {"m3/min", 6}, 0.0004719474, 0.028316847, kUsDigit},
    /* 42 */ {{"", 0}, {"", 0}, {"", 0}, 0.0, 0.0, kSiDigit},  // not used
    /* 43 */ {{"psi", 3}, {"bar", 3}, {"kg/cm2", 6}, 0.06894757, 0.07030696, kSiDigit},
    /* 44 */ {{"psia", 4}, {"bar", 3}, {"kg/cm2", 6}, 0.06894757, 0.07030696, kSiDigit},
    /* 45 */ {{"psig", 4}, {"bar", 3}, {"kg/cm2", 6}, 0.06894757, 0.07030696, kSiDigit},
    /* 46 */ {{"mm Hg", 5}, {"mm Hg", 5}, {"mm Hg", 5}, 1.0, 1.0, kSiDigit},
    /* 47 */ {{"in H2O", 6}, {"mm H2O", 6}, {"mm H2O", 6}, 25.4, 25.4, kSiDigit},
    /* 48 */ {{"psi", 3}, {"N/mm2", 5}, {"kg/mm2 ", 7}, 0.006894757, 0.0007030696, kSiDigit},
    /* 49 */ {{"ksi", 3}, {"MPa", 3}, {"MPa", 3}, 6.894757, 6.894757, kSiDigit},
    /* 50 */ {{"lb/in3", 6}, {"kg/m3", 5}, {"kg/m3", 5}, 27679.90, 27679.90, kSiDigit},
    /* 51 */
    {{"(Btu/ft3)**0.5", 14},
     {"(kJ/m3)**0.5", 12},
     {"(kJ/m3)**0.5", 12},
     6.104011,
     6.104011,
     kSiDigit},
    /* 52 */
    {{"F*ft", 4}, {"C*m", 3}, {"C*m", 3}, 0.3048 * kFiveNinths, 0.3048 * kFiveNinths, kSiDigit},
    /* 53 */ {{"ft3/lb", 6}, {"m3/kg", 5}, {"m3/kg", 5}, 0.06242796, 0.06242796, kSiDigit},
    /* 54 */ {{"ft2/lb", 6}, {"m2/kg", 5}, {"m2/kg", 5}, 0.2048161, 0.2048161, kSiDigit},
    /* 55 */ {{"lbf", 3}, {"N", 1}, {"kgf", 3}, 4.4482216, 0.45359237, kSiDigit},
    /* 56 */ {{"in4", 3}, {"mm4", 3}, {"mm4", 3}, 416231.4256, 416231.4256, kSiDigit},
};

// A label is stored as it prints: a printed length longer than the unit's symbol pads it.
constexpr bool labelsMatchTheirLengths() {
    for (const UnitRow& r : kUnits)
        for (const UnitLabelText& l : {r.us, r.si, r.metric})
            if (static_cast<int>(l.text.size()) != l.printed) return false;
    return true;
}
static_assert(labelsMatchTheirLengths());

const UnitRow* unitRow(int code) {
    return code >= 1 && code <= kUnitCodes ? &kUnits[code - 1] : nullptr;
}

}  // namespace

std::string_view UnitLabel(int code, int system) {
    const UnitRow* row = unitRow(code);
    if (row == nullptr || system < kUnitsUS || system > kUnitsMetric) return {};
    const UnitLabelText& l = system == kUnitsUS   ? row->us
                             : system == kUnitsSI ? row->si
                                                  : row->metric;
    return l.text;
}

double UnitFactor(int code, int system) {
    const UnitRow* row = unitRow(code);
    if (row == nullptr) return 1.0;
    if (system == kUnitsSI) return row->toSI;
    if (system == kUnitsMetric) return row->toMetric;
    return 1.0;
}

double ConvertForReport(double value, int unitCode, int system) {
    if (unitCode == 0 || unitRow(unitCode) == nullptr) return value;
    if (system != kUnitsSI && system != kUnitsMetric) return value;
    if (unitCode == code::kUnitTemperature) value -= 32.0;  // from its zero point
    return value * UnitFactor(unitCode, system);
}

int MetricDecimals(int code) {
    const UnitRow* row = unitRow(code);
    return row ? row->metricDecimals : kSiDigit;
}

// ---- values -------------------------------------------------------------------------------

namespace {
std::int64_t realToInteger(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double kMax = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(v), -kMax, kMax));
}
}  // namespace

std::int64_t TokValue::asInteger() const {
    return type_ == Type::Integer ? i_ : realToInteger(d_);
}

// A 4-byte real is held exactly in d_; an 8-byte one is narrowed as an assignment would.
float TokValue::asReal() const {
    return type_ == Type::Integer ? static_cast<float>(i_) : static_cast<float>(d_);
}

double TokValue::asDouble() const {
    return type_ == Type::Integer ? static_cast<double>(i_) : d_;
}

// ---- support routines ---------------------------------------------------------------------

int DIGNUM(std::string_view text) {
    int v = 0;
    for (std::size_t i = 0; i < text.size() && i < 4; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

int TRIMW(int width, std::string_view text) {
    int n = std::max(width, 0);
    while (n > 0) {
        const std::size_t p = static_cast<std::size_t>(n);
        const char c = p <= text.size() ? text[p - 1] : ' ';
        if (c != ' ') break;
        --n;
    }
    return n;
}

// ---- number formatting --------------------------------------------------------------------

namespace {

// The field buffer: one field is formatted here before it is placed.
class Field {
  public:
    static constexpr int kSize = 80;
    void clear() { n_ = 0; }
    void put(char c) {
        if (n_ < kSize) c_[static_cast<std::size_t>(n_++)] = c;
    }
    void put(std::string_view s) {
        for (char c : s) put(c);
    }
    void putInteger(std::int64_t v) {
        char buf[24];
        const int k = std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
        put(std::string_view(buf, static_cast<std::size_t>(std::max(k, 0))));
    }
    // Drops characters from the end.
    void cut(int count) { n_ = std::max(0, n_ - count); }
    char back() const { return n_ > 0 ? c_[static_cast<std::size_t>(n_ - 1)] : '\0'; }
    int size() const { return n_; }
    std::string_view view() const { return {c_.data(), static_cast<std::size_t>(n_)}; }

  private:
    std::array<char, kSize> c_{};
    int n_ = 0;
};

// The token as the composer reads it.
struct Token {
    char kind = ' ';
    int column = 0;  // positions 2-3
    char align = ' ';
    char usDigit = ' ';  // position 5
    char siDigit = ' ';  // position 6
    int count = 0;       // positions 5-6 as a number (C, W, S, N counts; D unit code)
    int unitCode = 0;    // positions 7-8 as a number
    char fill = ' ';     // position 7

    explicit Token(const TokText& t) {
        kind = t.at(1);
        const char col[2] = {t.at(2), t.at(3)};
        column = DIGNUM({col, 2});
        align = t.at(4);
        usDigit = t.at(5);
        siDigit = t.at(6);
        const char cnt[2] = {usDigit, siDigit};
        count = DIGNUM({cnt, 2});
        const char code[2] = {t.at(7), t.at(8)};
        unitCode = DIGNUM({code, 2});
        fill = t.at(7);
    }
};

int digitOf(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Decimals of a numeric token in the unit system.
int decimalsOf(const Token& t, int system) {
    if (system == kUnitsSI) return digitOf(t.siDigit);
    if (system != kUnitsMetric) return digitOf(t.usDigit);
    if (t.unitCode == 0) return digitOf(t.siDigit);
    const int m = MetricDecimals(t.unitCode);
    if (m == kUsDigit) return digitOf(t.usDigit);
    if (m == kSiDigit) return digitOf(t.siDigit);
    return m;
}

// Rounding addend in units of 1e-7 for d decimals.
std::int64_t roundingAddend(int d) {
    static constexpr std::array<std::int64_t, 7> kAdd = {5000000, 500000, 50000, 5000, 500, 50, 5};
    if (d >= 0 && d <= 6) return kAdd[static_cast<std::size_t>(d)];
    if (d == 7) return 0;
    return 500;  // 8 and 9 round at the fourth decimal
}

constexpr double kIntegerLimit = 2147483648.0;  // 2^31: the integer part is 32-bit
constexpr double kExponentFrom = 1.0e8;         // E and F switch to the exponent form here

// The whole part and the decimal digits of a value, rounded for d decimals.
struct Split {
    std::int64_t whole = 0;  // toward zero, then carried by the rounding
    std::int64_t r = 0;      // seven decimal digits
    bool carried = false;
};

Split splitValue(double v, int d) {
    Split s;
    s.whole = static_cast<std::int64_t>(std::trunc(v));
    const double f = v - static_cast<double>(s.whole);
    s.r = std::llabs(static_cast<long long>(std::trunc(f * 1.0e7)));
    s.r += roundingAddend(d);
    if (s.r >= 10000000) {
        s.whole += v >= 0.0 ? 1 : -1;
        s.r -= 10000000;
        s.carried = true;
    }
    return s;
}

// The integer text: "-0" for a negative value whose whole part is 0.
void putWhole(Field& out, std::int64_t whole, double v) {
    if (whole == 0 && v < 0.0)
        out.put("-0");
    else
        out.putInteger(whole);
}

// A value whose trailing zeros drop (kinds E and G, and digits 8 and 9 of any kind) prints
// as an engineer writes it: six significant digits at most, never more decimals than the
// token asks (four for 8 and 9) and never fewer than the whole part. Six keep an inch
// dimension in sixteenths below 100 in whole (11.6875) and every digit a single-precision
// value carries, and drop the float noise beyond (4151.8486 prints 4151.85, 117074.125
// prints 117074). Below 1 the zeros after the point are not significant (0.0566722 keeps
// seven decimals). The decimals are counted on the rounded whole part, so that 99999.97
// prints 100000, not 100000.0. Fixed decimals (F, H, P) keep their columns.
constexpr int kSignificant = 6;
constexpr int kFreeMostDecimals = 4;

int wholeDigits(std::int64_t whole) {
    int n = 0;
    for (std::uint64_t a = static_cast<std::uint64_t>(std::llabs(whole)); a > 0; a /= 10) ++n;
    return n;
}

// Zeros after the point before the first significant digit of a value below 1 (0.0567
// has one), counted on the seven decimals held; none when the decimals are all 0.
int leadingZeros(double v) {
    const std::int64_t r = splitValue(v, 7).r;
    int n = 0;
    for (std::int64_t unit = 1000000; unit > 0 && r > 0 && r < unit; unit /= 10) ++n;
    return n;
}

int significantDecimals(double v, int most) {
    int keep = most;
    for (;;) {
        const int digits = wholeDigits(splitValue(v, keep).whole);
        const int fit =
            std::clamp(digits == 0 ? kSignificant + leadingZeros(v) : kSignificant - digits, 0, most);
        if (fit >= keep) return keep;
        keep = fit;
    }
}

// Fixed decimals (F, H, P) or trailing zeros dropped (E, G); 8 and 9 drop them on any
// kind, 8 leaving one zero when none remains and the value's size leaves room for a
// decimal (12.0, but 117074).
void putDecimal(Field& out, double v, int d, bool dropZeros) {
    const bool free = d >= 8;
    const int keep = free ? significantDecimals(v, kFreeMostDecimals)
                     : dropZeros && d > 0 ? significantDecimals(v, d)
                                          : d;
    const Split s = splitValue(v, keep);
    putWhole(out, s.whole, v);
    if (keep == 0) return;
    // Room for any long long: the decimals are 7 digits (s.r is below 10^7), but GCC at -O3
    // cannot see the bound and warns of a cut output (-Wformat-truncation).
    char digits[24];
    std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(s.r));
    out.put('.');
    out.put(std::string_view(digits, static_cast<std::size_t>(keep)));
    if (dropZeros || free) {
        while (out.back() == '0') out.cut(1);
        if (out.back() == '.') {
            if (d == 8)
                out.put('0');
            else
                out.cut(1);
        }
    }
}

// The exponent form: a blank or "-", "0.", four significant digits rounded, "E", the
// exponent's sign and two digits ( 0.1235E+09). A value that is not a number prints
// " NaN", an infinite one " Inf" or "-Inf".
void putExponent(Field& out, double v) {
    out.put(std::signbit(v) ? '-' : ' ');
    if (std::isnan(v)) {
        out.cut(1);
        out.put(" NaN");
        return;
    }
    if (std::isinf(v)) {
        out.put("Inf");
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3E", std::fabs(v));  // d.dddE+xx
    int exponent = std::atoi(buf + 6);
    if (v != 0.0) ++exponent;
    out.put("0.");
    out.put(buf[0]);
    out.put(std::string_view(buf + 2, 3));
    out.put('E');
    out.put(exponent < 0 ? '-' : '+');
    char ex[16];
    std::snprintf(ex, sizeof ex, "%02d", std::abs(exponent));
    out.put(ex);
}

// Inch fractions: entry k is "-" and k/32 in lowest terms.
constexpr std::array<std::string_view, 32> kFractionTexts = {
    "",     "-1/32",  "-1/16",  "-3/32",  "-1/8", "-5/32",  "-3/16",  "-7/32",
    "-1/4", "-9/32",  "-5/16",  "-11/32", "-3/8", "-13/32", "-7/16",  "-15/32",
    "-1/2", "-17/32", "-9/16",  "-19/32", "-5/8", "-21/32", "-11/16", "-23/32",
    "-3/4", "-25/32", "-13/16", "-27/32", "-7/8", "-29/32", "-15/16", "-31/32"};

// Kind Y in US units with the fraction mode on: the whole inches and the fraction to the
// nearest 32nd (12-1/4, -12-1/4, 1/4, -1/4). A fraction of 63/64 or more is the next
// whole inch.
void putFraction(Field& out, double v, char usDigit) {
    if (usDigit == '0') {
        putDecimal(out, v, 0, false);
        return;
    }
    Split s = splitValue(v, 4);
    const double f = v - std::trunc(v);
    const int k = v == 0.0 ? 0 : static_cast<int>(std::trunc((std::fabs(f) + 1.0 / 64.0) * 32.0));
    if (k >= 32) {
        if (!s.carried) s.whole += v >= 0.0 ? 1 : -1;
        putWhole(out, s.whole, v);
        return;
    }
    if (k == 0) {
        putWhole(out, s.whole, v);
        return;
    }
    const std::string_view text = kFractionTexts[static_cast<std::size_t>(k)];
    if (s.whole == 0) {
        out.put(v >= 0.0 ? text.substr(1) : text);
        return;
    }
    putWhole(out, s.whole, v);
    out.put(text);
}

// Kinds E, F, G, H, P and Y.
void putNumber(Field& out, const Token& t, const TokenState& ts, double v) {
    v = ConvertForReport(v, t.unitCode, ts.unitSystem);
    const bool fractions = t.kind == 'Y' && ts.unitSystem == kUnitsUS && ts.fractionMode == 2;
    const bool exponentKind = t.kind == 'E' || t.kind == 'F' || (t.kind == 'Y' && !fractions);
    const double a = std::fabs(v);
    // A value that does not fit the 32-bit whole part (or is not finite) takes the
    // exponent form whatever its kind.
    if (!std::isfinite(v) || a >= kIntegerLimit || (exponentKind && a >= kExponentFrom)) {
        putExponent(out, v);
        return;
    }
    if (fractions) {
        putFraction(out, v, t.usDigit);
        return;
    }
    const bool dropZeros = t.kind == 'E' || t.kind == 'G';
    putDecimal(out, v, decimalsOf(t, ts.unitSystem), dropZeros);
}

// |v| without overflow for the most negative value.
std::uint64_t magnitude(std::int64_t v) {
    return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}

// Kind M: an amount in hundredths with two decimals and thousands commas (1,234.56, .05,
// -1,234.56); no zero before the point.
void putAmount(Field& out, std::int64_t v) {
    const std::uint64_t a = magnitude(v);
    const std::uint64_t whole = a / 100;
    const unsigned cents = static_cast<unsigned>(a % 100);
    if (v < 0) out.put('-');
    if (whole > 0) {
        char digits[24];
        const int n =
            std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(whole));
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) out.put(',');
            out.put(digits[i]);
        }
    }
    char frac[4];
    std::snprintf(frac, sizeof frac, "%02u", cents);
    out.put('.');
    out.put(frac);
}

// Kind N: the last w digits of the absolute value, zero-filled, "-" before a negative.
void putZeroPadded(Field& out, std::int64_t v, int w) {
    w = std::min(w, Field::kSize - 1);
    char digits[24];
    const int n =
        std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(magnitude(v)));
    if (v < 0) out.put('-');
    for (int i = w; i > 0; --i) out.put(i > n ? '0' : digits[n - i]);
}

// ---- placement and line ends --------------------------------------------------------------

bool onPageLine(const TokenState& ts) {
    return ts.unitWord == 99;
}

void blankLine(TokenState& ts) {
    ts.line.fill(' ');
    ts.lastColumn = 0;
}

// Places a field whose alignment point is `start`. On a page value line every field is
// followed by the delimiter (a blank for alignment A), and fields stay clear of the last
// two columns so that the delimiter and the end mark always fit; any other line keeps to
// its 80 columns.
void place(TokenState& ts, int start, std::string_view field, char align, bool alignStep) {
    const bool page = onPageLine(ts);
    if (field.empty()) {
        if (!page) return;
        field = " ";
    }
    const int len = static_cast<int>(field.size());
    int first = start;
    if (alignStep && align != 'L' && align != 'A') {
        first = align == 'C' ? start - len / 2 : start - len + 1;
    }
    const int limit = page ? TokenState::kLineSize - 2 : TokenState::kPlainWidth;
    for (int j = 0; j < len; ++j) {
        const int col = first + j;
        if (col >= 1 && col <= limit) ts.line[static_cast<std::size_t>(col - 1)] = field[j];
    }
    int last = std::min(first + len - 1, limit);
    if (page) {
        ++last;
        ts.line[static_cast<std::size_t>(last - 1)] = align == 'A' ? ' ' : kFieldDelimiter;
    }
    ts.lastColumn = std::max(ts.lastColumn, last);
}

// The end of a line: the end mark on a page value line, then the line goes back to the
// caller's buffer (control codes 5, 6, 7), stays held (2, 3) or is printed (any other).
void endLine(Engine& e, const TokText& next) {
    TokenState& ts = e.report.tokens;
    if (onPageLine(ts) && ts.lastColumn < TokenState::kLineSize)
        ts.line[static_cast<std::size_t>(ts.lastColumn)] = kLineEndMark;
    const char cc = ts.controlCode;
    if (cc == '2' || cc == '3') return;
    if (cc == '5' || cc == '6' || cc == '7') {
        const int want = ts.lastColumn >= TokenState::kPlainWidth ? ts.lastColumn + 1
                                                                    : TokenState::kPlainWidth;
        const std::span<char> buf = next.buffer();
        const std::size_t n = std::min({static_cast<std::size_t>(want), buf.size(),
                                        static_cast<std::size_t>(TokenState::kLineSize)});
        std::copy_n(ts.line.begin(), n, buf.begin());
        return;
    }
    if (cc == '4') ts.controlCode = ' ';
    // The printer gets a copy: the end mark it puts after the text stays out of the line.
    std::array<char, TokenState::kPlainWidth> out{};
    std::copy_n(ts.line.begin(), out.size(), out.begin());
    std::int64_t length = 0;
    LINEIO(e, ts.unitWord, ts.controlCode == 'D' ? 2 : 3, length, out, ts.controlCode);
}

void controlPair(Engine& e, const TokText& token, const TokValue& value, const TokText& next,
                 int& skip) {
    TokenState& ts = e.report.tokens;
    const std::int64_t v = value.asInteger();
    ts.unitWord = v;
    ts.controlCode = token.at(1);
    switch (ts.controlCode) {
        case 'M':
            // 1 US customary, 2 SI, 3 metric; anything else prints as held, in US units.
            ts.unitSystem = (v >= kUnitsUS && v <= kUnitsMetric) ? static_cast<int>(v) : kUnitsUS;
            return;
        case 'Y':
            ts.fractionMode = v;
            return;
        case '5':
            skip = 1;
            blankLine(ts);
            return;
        case '7':
            ts.lastColumn = 0;
            ts.controlCode = '6';
            [[fallthrough]];
        case '6': {
            skip = 1;
            const int want = std::max(ts.lastColumn, TokenState::kPlainWidth);
            const std::string_view held = next.text();
            const std::size_t n = std::min(static_cast<std::size_t>(want), held.size());
            std::copy_n(held.begin(), n, ts.line.begin());
            return;
        }
        case '3':
        case '4':
            return;
        default:
            blankLine(ts);
            return;
    }
}

bool isFieldKind(char k) {
    constexpr std::string_view kKinds = "BCSDWINMEFGHPYZ";
    return kKinds.find(k) != std::string_view::npos;
}

void fieldPair(Engine& e, const TokText& tokenText, const TokValue& value, const TokText& next,
               int& skip) {
    TokenState& ts = e.report.tokens;
    ts.strayKind = false;
    const Token t(tokenText);
    if (t.kind == 'Z') {
        endLine(e, next);
        return;
    }
    if (!isFieldKind(t.kind)) {
        // An unknown kind prints the line so far and starts a new one, whose carriage
        // control is that character.
        ts.strayKind = true;
        endLine(e, next);
        ts.controlCode = t.kind;
        blankLine(ts);
        return;
    }
    Field f;
    if (t.kind == 'B') {
        // Positions 2-3 are the number of blanks (at most 99).
        static constexpr std::array<char, 99> kBlanks = [] {
            std::array<char, 99> b{};
            b.fill(' ');
            return b;
        }();
        place(ts, ts.lastColumn + 1,
              std::string_view(kBlanks.data(), static_cast<std::size_t>(t.column)), t.align, false);
        return;
    }
    const int start = t.column == 0 ? ts.lastColumn + 1 : t.column;
    switch (t.kind) {
        case 'C': {
            skip = 1;
            int len = t.count;
            if (len == 0) {
                len = Field::kSize;
                for (int p = 1; p <= 79; ++p) {
                    if (next.at(static_cast<std::size_t>(p)) == ' ' &&
                        next.at(static_cast<std::size_t>(p + 1)) == ' ') {
                        len = p - 1;
                        break;
                    }
                }
            }
            len = std::min(len, Field::kSize);
            for (int p = 1; p <= len; ++p) f.put(next.at(static_cast<std::size_t>(p)));
            break;
        }
        case 'W': {
            skip = 1;
            const int len = TRIMW(std::min(t.count, Field::kSize), next.text());
            for (int p = 1; p <= len; ++p) f.put(next.at(static_cast<std::size_t>(p)));
            break;
        }
        case 'S': {
            const int n = std::min(t.count == 0 ? 1 : t.count, Field::kSize);
            for (int i = 0; i < n; ++i) f.put(t.fill);
            break;
        }
        case 'D':
            f.put(UnitLabel(t.count, ts.unitSystem));
            break;
        case 'I':
            f.putInteger(value.asInteger());
            break;
        case 'N':
            putZeroPadded(f, value.asInteger(), t.count);
            break;
        case 'M':
            putAmount(f, value.asInteger());
            break;
        case 'P':
            putNumber(f, t, ts, value.asDouble());
            break;
        default:  // E, F, G, H, Y: a 4-byte real widened
            putNumber(f, t, ts, static_cast<double>(value.asReal()));
            break;
    }
    place(ts, start, f.view(), t.align, true);
}

}  // namespace

void TOKPUT(Engine& e, int pair, const TokText& token, const TokValue& value, const TokText& next,
            int& skip) {
    if (pair == kEndPair) {
        // The end call always ends the line, even after a C or W field that lacked its
        // text pair, so that the caller's buffer always receives the line.
        skip = 0;
        endLine(e, next);
        return;
    }
    if (skip != 0) {
        skip = 0;
        return;
    }
    if (pair == kControlPair)
        controlPair(e, token, value, next, skip);
    else
        fieldPair(e, token, value, next, skip);
}

}  // namespace kalvo
