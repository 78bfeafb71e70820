#pragma once
// Report tokens: every value the report prints passes through TOKPUT. A token of eight
// characters says what kind of field it is, where it goes, how it is aligned, how many
// decimals it gets in US customary and in SI units and which quantity it is; TOKPUT
// converts the value from the US customary units the calculation holds into the report's
// unit system, formats it and places it in the line being composed.
//
// Token positions (1-based): 1 kind, 2-3 column (00: after the last column written; for B
// the number of blanks), 4 alignment (L left, C centre, A left and joined to the next
// field, other right), 5-6 decimals US / SI (C, W, S, N: a two-digit count; D: the unit
// code), 7-8 unit code of E, F, G, H, P, Y (00: no conversion; S: 7 is the fill
// character). Missing positions count as blanks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/block.h"
#include "core/codes.h"
#include "run/lineio.h"

namespace kalvo {

struct Engine;

// The report's unit systems, numbered as code::UnitSystem.
inline constexpr int kUnitsUS = static_cast<int>(code::UnitSystem::UsCustomary);
inline constexpr int kUnitsSI = static_cast<int>(code::UnitSystem::SI);
inline constexpr int kUnitsMetric = static_cast<int>(code::UnitSystem::Metric);
inline constexpr int kUnitCodes = 56;

// Special pair indexes of TOKPUT.
inline constexpr int kControlPair = 0;
inline constexpr int kEndPair = 99;

inline constexpr char kFieldDelimiter = '\x03';  // after each field of a page value line

// ---- unit names and factors -------------------------------------------------------------

// The printed label of unit code 1..56 in unit system 1..3, as wide as its printed length
// (a longer printed length pads the label with blanks). Empty for a code or system outside
// the table, and for code 42 (not used).
std::string_view UnitLabel(int code, int system);

// Factor from US customary to SI (system 2) or metric (system 3) of unit code 1..56; 1 in
// the US system and for a code outside the table.
double UnitFactor(int code, int system);

// A value held in US customary units as the report prints it in `system`: temperatures of
// code 11 are taken from 32 F first, then the factor applies. Code 0 and the US system
// leave the value as it is.
double ConvertForReport(double value, int code, int system);

// Decimals printed in the metric system for a unit code: a count, or -1 (the token's US
// digit) or -2 (its SI digit). -2 for a code outside the table.
int MetricDecimals(int code);

// ---- values and texts handed to the composer ----------------------------------------------

// The value of a token pair: read as a 4-byte integer (I, N, M), a 4-byte real (E, F, G,
// H, Y) or an 8-byte real (P); not read by the other kinds. A value of another type is
// converted as C++ would assign it (a double given to E is first held as a float).
class TokValue {
  public:
    enum class Type { None, Integer, Real, Double };

    constexpr TokValue() = default;
    template <typename T>
    requires std::is_integral_v<T>
    constexpr TokValue(T v) : type_(Type::Integer), i_(static_cast<std::int64_t>(v)) {}
    constexpr TokValue(float v) : type_(Type::Real), d_(v) {}
    constexpr TokValue(double v) : type_(Type::Double), d_(v) {}
    // A text in a value position is not read (the value of a C or W text pair).
    constexpr TokValue(std::string_view) {}
    constexpr TokValue(const char*) {}
    constexpr TokValue(std::nullptr_t) {}
    template <std::size_t N>
    constexpr TokValue(const FixedText<N>&) {}

    Type type() const { return type_; }
    std::int64_t asInteger() const;  // I, N, M
    float asReal() const;            // E, F, G, H, Y
    double asDouble() const;         // P

  private:
    Type type_ = Type::None;
    std::int64_t i_ = 0;
    double d_ = 0.0;  // a 4-byte real widened (exactly) or an 8-byte real
};

// The token of a pair, or a text (of a C or W field), or the caller's line buffer (pair 2
// of a "5", "6" or "7" call), which is the only thing the composer ever writes into.
//
// Every writable character buffer (a span, a char array, std::array, FixedText,
// std::string, std::vector<char>) is taken whole, as a buffer the composed line goes back
// to. Read-only texts (literals, string_view, const strings and fields) are only read. A
// bare `char*` carries no length and does not compile.
class TokText {
  public:
    TokText() = default;
    // A NUL-terminated text: a literal, or the c_str() of a string.
    TokText(const char* s) : text_(s ? std::string_view(s) : std::string_view()) {}
    template <typename P>
    requires std::is_same_v<P, char*>
    TokText(P) = delete;
    TokText(std::string_view s) : text_(s) {}
    TokText(const std::string& s) : text_(s) {}
    template <std::size_t N>
    TokText(const FixedText<N>& t) : text_(t.view()) {}
    // Writable buffers.
    TokText(std::span<char> buf) : text_(buf.data(), buf.size()), buffer_(buf) {}
    template <std::size_t N>
    TokText(char (&buf)[N]) : TokText(std::span<char>(buf, N)) {}
    template <std::size_t N>
    TokText(std::array<char, N>& buf) : TokText(std::span<char>(buf)) {}
    template <std::size_t N>
    TokText(FixedText<N>& t) : TokText(std::span<char>(t.c)) {}
    TokText(std::string& buf) : TokText(std::span<char>(buf.data(), buf.size())) {}
    TokText(std::vector<char>& buf) : TokText(std::span<char>(buf)) {}

    std::string_view text() const { return text_; }
    std::span<char> buffer() const { return buffer_; }
    // Character at position p (from 1); a blank past the end.
    char at(std::size_t p) const { return p >= 1 && p <= text_.size() ? text_[p - 1] : ' '; }

  private:
    std::string_view text_;
    std::span<char> buffer_;
};

// ---- the composer -------------------------------------------------------------------------

// TOKPUT: one pair of a writer call. pair 0 is the control pair, 99 the end call, any other
// value a field pair. `next` is the token of the following pair (the text of a C or W field,
// the caller's buffer for the control and the end call). When skip is non-zero on entry
// it is cleared and nothing else happens (the pair was the text of a C or W field); C and W
// set it. The end call always ends the line.
void TOKPUT(Engine& e, int pair, const TokText& token, const TokValue& value, const TokText& next,
            int& skip);

// Support routines of the composer (text positions from 1).

// The value of the decimal digits at the start of text (at most 4), 0 when it does not
// begin with a digit.
int DIGNUM(std::string_view text);
// width minus the blanks at the end of the first width characters of text (positions
// past the text's end count as blanks); 0 for an all-blank field.
int TRIMW(int width, std::string_view text);

}  // namespace kalvo
