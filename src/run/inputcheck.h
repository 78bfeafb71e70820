#pragma once
// The inputs the engine reads, as the job-input reference documents them (the table is made
// by the build from data/input/job-input.txt), and the checks of a job's scalar records
// against it: an id that no part of the engine reads, and a coded value outside its table.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalvo {

struct Engine;

// Ids first to last (one line of the reference): the code table of a coded input (-1: none),
// whether a value outside it is named in the status log, the kind of its unit ("length",
// "pressure", ...; "code" for a coded input) and what the input is.
struct DocumentedInput {
    long first, last;
    int table;
    bool check;
    const char* kind;
    const char* meaning;
};
struct InputCodeValue {
    long value;
    const char* word;
};
struct InputCodeTable {
    const char* title;
    std::size_t first, count;  // its values in inputCodeValues()
};

// The tables, in rising order of their first id.
std::span<const DocumentedInput> documentedInputs();
std::span<const InputCodeTable> inputCodeTables();
std::span<const InputCodeValue> inputCodeValues();

// The documented line of an id: the checked one when there is one, else the first; none for an
// id no part of the engine reads.
const DocumentedInput* documentedInput(long id);

// An input value as the status log and the host line print it (six significant digits).
std::string inputValueText(float v);

// The status-log line for a scalar record of the job: an id that no part of the engine reads,
// or a value of a checked coded input that is not one of its codes (0, "not given", is always
// taken). Nothing for a record the engine takes as it is.
std::optional<std::string> inputRecordNote(long id, float value);

// The status-log line for a value of a checked coded input that is not one of its codes: the
// input phase does not take it (the default stands). Nothing for a code of its table, 0, or
// an input without a table.
std::optional<std::string> inputCodeNote(long id, float value);

// The status-log line for a value of input `id` outside its allowed range, from `low` to
// `high` (an end at minus or plus infinity is open): it names the input, the value and the
// range, and says that the value is not taken. `orZero`: 0 (not given) is taken beside the
// range; `whole`: only whole numbers are. `outcome` says what the run does with the value.
inline constexpr std::string_view kDefaultStands = "the value is not taken and the default stands";
std::string inputRangeNote(long id, float value, float low, float high, bool orZero = false,
                           bool whole = false, std::string_view outcome = kDefaultStands);

}  // namespace kalvo
