/*
 * Decides for each numbered message whether it is parked, written or dropped as a repeat. A
 * message for the current component goes into the hold list when its number is held there;
 * otherwise it goes to the recorder, which keeps pairs of component and number in the engine's
 * message state and writes a line for a new pair. Ending a hold sends the parked messages through
 * the same recorder, so repeats are dropped there too. Messages about single inputs get round the
 * repeat test by writing their own line when the pair is already known.
 */
#include "run/messages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "run/results.h"

namespace kalvo {

namespace {

// The message line carries 4-byte integers; a number outside their range cannot come
// from the calculation's message tables.
std::int32_t narrow(std::int64_t v) {
    // Values are held at the nearest limit instead of wrapping, so a large number cannot turn into
    // a different message's number.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// Whether message `number` of component `c` is held back.
bool holds(const MessageState& m, std::int64_t c, std::int64_t number) {
    // Component 0 means that no hold is in force, so numbers left in the list from an ended hold
    // have no effect.
    if (m.holdComponent == 0 || c != m.holdComponent || number <= 0) return false;
    return std::find(m.holdNumbers.begin(), m.holdNumbers.end(), number) != m.holdNumbers.end();
}

// Remembers the pair of component `c` and `number`, and writes the message line the first
// time the pair comes.
void record(Engine& e, std::int64_t c, std::int64_t number, std::int64_t kind, float value1,
            float value2) {
    MessageState& m = e.messages;
    // The lookup must come before the pair is stored, or every message would look like a repeat.
    const bool found = MessagePosted(e, static_cast<long>(c), number);
    if (!found && m.used < MessageState::kPairs) {
        m.component[m.used] = c;
        m.number[m.used] = number;
        ++m.used;
    }
    if (number <= 0 || found) return;

    // Kinds Warning..Note are 1..5 on the message line; any other kind writes nothing.
    if (kind < msg::Warning || kind > msg::Note) return;
    WriteResultMessage(e, narrow(number), static_cast<std::int32_t>(kind + 1), value1, 0, value2, 0,
                       narrow(c));
}

}  // namespace

void HoldMessages(Engine& e, long component, std::span<const std::int64_t> numbers) {
    // Parked messages belong to the old component, so they are posted before the hold is pointed
    // at a new one.
    ReleaseHeldMessages(e, true);
    MessageState& m = e.messages;
    m.holdNumbers.fill(0);
    std::copy_n(numbers.begin(), std::min(numbers.size(), m.holdNumbers.size()),
                m.holdNumbers.begin());
    m.holdComponent = component;
}

void ReleaseHeldMessages(Engine& e, bool post) {
    MessageState& m = e.messages;
    const std::int64_t component = m.holdComponent;
    const auto held = m.held;
    const std::size_t count = m.heldCount;
    // The hold is cleared whether or not the messages are posted; the copies above keep what the
    // loop still needs.
    m.holdComponent = 0;
    m.heldCount = 0;
    if (!post || component == 0) return;
    for (std::size_t i = 0; i < count; ++i)
        record(e, component, held[i].number, held[i].kind, held[i].value1, held[i].value2);
}

void PUTMSG(Engine& e, std::int64_t number, std::int64_t kind, std::int64_t, std::int64_t,
            std::int64_t, float value1, float value2, float, float) {
    MessageState& m = e.messages;
    const std::int64_t c = toInt(e.run.rc(rc::CurrentComponent));
    if (holds(m, c, number)) {
        // The first message of a number keeps its place and its values; later ones are dropped.
        for (std::size_t i = 0; i < m.heldCount; ++i)
            if (m.held[i].number == number) return;
        if (m.heldCount < m.held.size()) m.held[m.heldCount++] = {number, kind, value1, value2};
        return;
    }
    record(e, c, number, kind, value1, value2);
}

bool MessagePosted(const Engine& e, long component, std::int64_t number) {
    const MessageState& m = e.messages;
    for (std::size_t i = 0; i < m.used; ++i)
        if (m.component[i] == component && m.number[i] == number) return true;
    return false;
}

void PostEach(Engine& e, std::int64_t number, std::int64_t kind, long component, float value1,
              float value2) {
    float& current = e.run.rc(rc::CurrentComponent);
    const float kept = current;
    current = static_cast<float>(component);
    // Asked before PUTMSG, which remembers the pair. A new pair gets its line from PUTMSG, a known
    // one from the call below, so neither gets two.
    const bool again = MessagePosted(e, component, number);
    PUTMSG(e, number, kind, 0, 0, 0, value1, value2);
    if (again && kind >= msg::Warning && kind <= msg::Note)
        WriteResultMessage(e, narrow(number), static_cast<std::int32_t>(kind + 1), value1, 0,
                           value2, 0, static_cast<std::int32_t>(component));
    current = kept;
}

void DropUnfittingCount(Engine& e, long component, long id, std::string_view why) {
    float& cell = e.input.cell(id);
    // Written as a negated comparison so that a NaN is left alone along with zero and negative
    // values.
    if (!(cell > 0.f)) return;
    const float value = cell;
    e.platform.host.log(1, "KALVO - Input " + std::to_string(id) + " = " + std::to_string(std::lround(value)) +
                               " is not taken: " + std::string(why));
    PostEach(e, code::msgno::CountDoesNotFit, msg::Warning, component, static_cast<float>(id), value);
    cell = 0.f;
    e.input.given(id) = 0.f;
}

}  // namespace kalvo
