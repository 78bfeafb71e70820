/*
 * Changes or reads one input value in the text of a job, line by line. Both public functions rely
 * on valueAt to recognise a record, and withInput rebuilds the text with each line ended by a
 * newline.
 */
#include "support/job_file.h"

#include "support/run_reading.h"

namespace kalvo::test {

namespace {

// The place of the value of input `id` in a record line ("...",ID,VALUE), npos when the line
// is not that input's record.
std::size_t valueAt(const std::string& line, const std::string& id) {
    const std::string tail = "," + id + ",";
    const auto at = line.rfind(tail);
    // The value must be the last field: for id 204, a line ending ",204,7" matches, but ",204,7,1"
    // does not.
    if (at == std::string::npos || line.find(',', at + tail.size()) != std::string::npos)
        return std::string::npos;
    return at + tail.size();
}

}  // namespace

std::string withInput(const std::string& job, const std::string& id, const std::string& value,
                      bool* placed) {
    std::string out;
    bool found = false;
    for (const std::string& l : textLines(job)) {
        if (const auto at = valueAt(l, id); at != std::string::npos) {
            found = true;
            // A value of "-" drops the record.
            if (value != "-") out += l.substr(0, at) + value + "\n";
            continue;
        }
        // With no record met so far, a new one goes in just before this marker line.
        if (!found && value != "-" && l.rfind("\"[Input-Array]\"", 0) == 0) {
            out += "\"Input " + id + "\",\"\",\"\",\"1\"," + id + "," + value + "\n";
            found = true;
        }
        out += l + "\n";
    }
    // A removal counts as placed even when there was nothing to remove.
    if (placed) *placed = found || value == "-";
    return out;
}

std::string inputValue(const std::string& job, const std::string& id) {
    std::string value;
    for (const std::string& l : textLines(job))
        if (const auto at = valueAt(l, id); at != std::string::npos) value = l.substr(at);
    return value;
}

}  // namespace kalvo::test
