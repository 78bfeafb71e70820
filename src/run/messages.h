#pragma once
// Message poster: numbered design messages (a failed check, a limit hit, a remark) to the
// results file, each pair of component and message number posted once per run.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;


// Posts message `number` of `kind` for the current component (run control word 10,
// truncated) with the two values shown beside it (the computed value and its limit,
// say). The three integers and the two trailing reals are accepted and not used.
// A number of 0 or less posts nothing but is remembered; a kind outside Warning..Note
// writes no line but is remembered.
void PUTMSG(Engine& e, std::int64_t number, std::int64_t kind, std::int64_t int1 = 0,
            std::int64_t int2 = 0, std::int64_t int3 = 0, float value1 = 0.f, float value2 = 0.f,
            float real1 = 0.f, float real2 = 0.f);

// Whether message `number` was posted on component slot `component` in this run (among the
// pairs the poster remembers).
bool MessagePosted(const Engine& e, long component, std::int64_t number);

// Posts message `number` of `kind` on `component` with its two values every time it is
// called: a message about one input of many (an input not taken, an input id not read) gets
// a line of its own for each, also where the component has one of that number already. The
// current component (run control word 10) is left as it was.
void PostEach(Engine& e, std::int64_t number, std::int64_t kind, long component, float value1,
              float value2);

// A count input `id` whose value cannot fit on its part (more lugs than the shell's surface
// holds, more baffles than the tube length): the status log says why (`why`), Warning 3324
// names the input and its value on `component`, and the input is taken as not given from
// here on (the default stands), as an input outside the range of its kind is.
void DropUnfittingCount(Engine& e, long component, long id, std::string_view why);

// Holds back messages `numbers` (at most MessageState::kHeldNumbers) of `component` from here
// on: checks of a part that a later step may stop (the tubes' wall checks before the bundle
// step finds whether any tube fits) post nothing until ReleaseHeldMessages. A hold in force
// is released (posted) first.
void HoldMessages(Engine& e, long component, std::span<const std::int64_t> numbers);

// Ends the hold: the messages held are posted on their component (each once, in the order
// held) when `post`, else dropped; nothing when nothing is held.
void ReleaseHeldMessages(Engine& e, bool post);

}  // namespace kalvo
