#pragma once
// The job input file reader: turns the job's interface file (header, application record,
// scalar section, array section) into the input cells, given flags, input texts, lists,
// stored tube layout and curve sets.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;
class LineSource;

// The unit on which the input phase opens the job input file.
inline constexpr std::int64_t kJobInputUnit = 54;

// Records the reader takes from one job input file at most: far more than the largest
// job holds. A file that holds more is refused.
inline constexpr std::int64_t kJobRecordCap = 4'000'000;

// Reads the job input file from src for the program named programName ("KALVO").
// Status 0: the read ended normally (end of file, "[Results-Scalar]", or no scalar
// section after the application record); 1: the file is not a job input file, a record
// could not be read, or the file holds more than kJobRecordCap records. Everything stored
// before a failure is kept; e.input.reader says why the read failed and on which line.
std::int64_t RDINTF(Engine& e, std::string_view programName, LineSource& src,
                    std::int64_t recordCap = kJobRecordCap);
// The same, from the job input unit as the input phase opened it.
std::int64_t RDINTF(Engine& e, std::string_view programName);

// Trace option of the first option line: "TRACE=" and a digit 1 to 9 hands that trace
// level to the host.
void TRCOPT(Engine& e);

}  // namespace kalvo
