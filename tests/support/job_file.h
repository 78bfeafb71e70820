#pragma once
// A job input file (.VMT) edited as a job case or the sweep writes one: one input set to a
// value, or its record taken out.

#include <string>

namespace kalvo::test {

// The job text with input `id` set to `value`: the value of the record of that id, or a new
// record before "[Input-Array]" when the job has none; "-" takes the record out. `placed`
// tells whether the record was found or made (a job without "[Input-Array]" has no place
// for a new one).
std::string withInput(const std::string& job, const std::string& id, const std::string& value,
                      bool* placed = nullptr);

// The value the job gives input `id` (the last field of its record), "" when it has none.
std::string inputValue(const std::string& job, const std::string& id);

}  // namespace kalvo::test
