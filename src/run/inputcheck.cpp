/*
 * Turns a doubtful job input into a sentence for the log, or into nothing when the value can
 * stand. The record and code checks both begin by looking the id up in the documented table. No
 * function here logs or changes an input; the text goes back to the caller.
 */
#include "run/inputcheck.h"

#include <cmath>
#include <cstdio>

namespace kalvo {

std::string inputValueText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

const DocumentedInput* documentedInput(long id) {
    const DocumentedInput* found = nullptr;
    for (const DocumentedInput& d : documentedInputs()) {
        // The lines rise by first id, so none after this one can hold the id.
        if (d.first > id) break;
        if (id > d.last) continue;
        if (d.check) return &d;
        // Ranges may overlap: with unchecked 1 to 50 before checked 20 to 20, id 20 gets the
        // checked line, id 21 the first.
        if (!found) found = &d;
    }
    return found;
}

std::optional<std::string> inputRecordNote(long id, float value) {
    if (!documentedInput(id))
        return "Input " + std::to_string(id) + " (value " + inputValueText(value) +
               ") is not read by this engine: it is left alone";
    return inputCodeNote(id, value);
}

std::optional<std::string> inputCodeNote(long id, float value) {
    const DocumentedInput* d = documentedInput(id);
    // A negative table number must stop here, before the cast makes it a huge index.
    if (!d || !d->check || d->table < 0 || value == 0.f) return std::nullopt;
    const InputCodeTable& t = inputCodeTables()[static_cast<std::size_t>(d->table)];
    const auto codes = inputCodeValues().subspan(t.first, t.count);
    std::string allowed;
    for (const InputCodeValue& c : codes) {
        if (static_cast<float>(c.value) == value) return std::nullopt;
        allowed += (allowed.empty() ? "" : ", ") + std::to_string(c.value) + " " + c.word;
    }
    return "Input " + std::to_string(id) + " is " + inputValueText(value) + ", not a code of its table \"" +
           t.title + "\" (" + allowed + "); " + std::string(kDefaultStands);
}

std::string inputRangeNote(long id, float value, float low, float high, bool orZero, bool whole,
                           std::string_view outcome) {
    std::string range;
    if (std::isinf(low))
        range = "at most " + inputValueText(high);
    else if (std::isinf(high))
        range = "at least " + inputValueText(low);
    else
        range = inputValueText(low) + " to " + inputValueText(high);
    // Prefixes go on inside out: "1 to 5" ends as "0 or a whole number 1 to 5".
    if (whole) range = "a whole number " + range;
    if (orZero) range = "0 or " + range;
    return "Input " + std::to_string(id) + " is " + inputValueText(value) + ", outside its allowed range (" +
           range + "); " + std::string(outcome);
}

}  // namespace kalvo
