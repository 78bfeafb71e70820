#pragma once
// Report line writers: WRTOK2 to WRTOK16 compose one line from a control pair and token
// pairs (Engine, unit, token 1, value 1, ..., token n, value n); SETUNS chooses the unit
// system of every later value; WRTCTL sends one control pair.
//
// Units: 99 a page value line (each field followed by the delimiter, code 3; the line
// ended by code 25; at most 2000 characters), 0 a plain line composed into the caller's
// buffer, any other a line printed to that unit through LINEIO.
// Control codes (first character of token 1): "5" a new line in the buffer of pair 2, "6"
// continues the line held in that buffer, "7" rewrites it from column 1; any other
// character is the carriage control of a printed line ("D": a plain line).
// The value of pair 1 is not read (the unit takes its place), nor the value of pair 2 of
// a "5", "6" or "7" call, nor the value of the text pair that follows a C or W token.
//
//   WRTOK6(e, 99, "6", 0, e.report.lines.valueLine, 0, "W00L24", 0, name, 0,
//          "E00A8200", thickness, "D00L01", 0);

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "report/tokens.h"

namespace kalvo {

struct Engine;

struct TokPair {
    TokText token;
    TokValue value;
};

// The writer family's one implementation: composes the line of `pairs` (pair 1 the control
// pair) on `unit`.
void writeTokens(Engine& e, std::int64_t unit, std::span<const TokPair> pairs);

namespace detail {
template <typename Tuple, std::size_t... I>
std::array<TokPair, sizeof...(I)> makePairs(Tuple&& t, std::index_sequence<I...>) {
    return {TokPair{TokText(std::get<2 * I>(t)), TokValue(std::get<2 * I + 1>(t))}...};
}
}  // namespace detail

// Any number of pairs: token 1, value 1, token 2, value 2, ...
template <typename... A>
void WRTOK(Engine& e, std::int64_t unit, A&&... args) {
    static_assert(sizeof...(A) % 2 == 0, "tokens and values come in pairs");
    static_assert(sizeof...(A) >= 2, "a writer call has at least its control pair");
    auto pairs = detail::makePairs(std::forward_as_tuple(std::forward<A>(args)...),
                                   std::make_index_sequence<sizeof...(A) / 2>{});
    writeTokens(e, unit, pairs);
}

namespace detail {
template <std::size_t N, typename... A>
void writeExactly(Engine& e, std::int64_t unit, A&&... args) {
    static_assert(sizeof...(A) == 2 * N, "WRTOKn takes n token/value pairs after the unit");
    WRTOK(e, unit, std::forward<A>(args)...);
}
}  // namespace detail

#define KALVO_WRTOK(n)                                              \
    template <typename... A>                                        \
    void WRTOK##n(Engine& e, std::int64_t unit, A&&... args) {      \
        detail::writeExactly<n>(e, unit, std::forward<A>(args)...); \
    }
KALVO_WRTOK(2)
KALVO_WRTOK(3)
KALVO_WRTOK(4)
KALVO_WRTOK(5)
KALVO_WRTOK(6)
KALVO_WRTOK(7)
KALVO_WRTOK(8)
KALVO_WRTOK(9)
KALVO_WRTOK(10)
KALVO_WRTOK(11)
KALVO_WRTOK(12)
KALVO_WRTOK(13)
KALVO_WRTOK(14)
KALVO_WRTOK(15)
KALVO_WRTOK(16)
#undef KALVO_WRTOK

// SETUNS: the unit system of every later value: 1 US customary, 2 SI, 3 metric (kgf);
// below 1 (and above 3) US customary.
void SETUNS(Engine& e, std::int32_t unitSystem);

// WRTCTL: one control pair with this token and value (control "Y" with 2 turns on the
// inch fractions of kind Y).
void WRTCTL(Engine& e, std::int32_t value, std::string_view controlToken);

}  // namespace kalvo
