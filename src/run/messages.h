#pragma once
// Message poster: numbered design messages (a failed check, a limit hit, a remark) to the
// results file, each pair of component and message number posted once per run.

#include <array>
#include <cstdint>

namespace kalvo {

struct Engine;

// Kinds of a design message as the calculation raises them.
namespace msg {
inline constexpr std::int64_t Warning = 0;
inline constexpr std::int64_t Limit = 1;
inline constexpr std::int64_t Error = 2;
inline constexpr std::int64_t Suggestion = 3;
inline constexpr std::int64_t Note = 4;
}  // namespace msg

// Memory of the pairs of component and message number already posted in this run: the
// first kPairs distinct pairs are remembered; a pair beyond them is posted every time.
struct MessageState {
    static constexpr std::size_t kPairs = 50;
    std::array<std::int64_t, kPairs> component{};
    std::array<std::int64_t, kPairs> number{};
    std::size_t used = 0;  // entries 1..used are taken
};

// Posts message `number` of `kind` for the current component (run control word 10,
// truncated) with the two values shown beside it (the computed value and its limit,
// say). The three integers and the two trailing reals are accepted and not used.
// A number of 0 or less posts nothing but is remembered; a kind outside Warning..Note
// writes no line but is remembered.
void PUTMSG(Engine& e, std::int64_t number, std::int64_t kind, std::int64_t int1 = 0,
            std::int64_t int2 = 0, std::int64_t int3 = 0, float value1 = 0.f, float value2 = 0.f,
            float real1 = 0.f, float real2 = 0.f);

}  // namespace kalvo
