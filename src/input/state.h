#pragma once
// State of the input area: the change-code interpreter's memory for the run.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvo {

struct ChangeCodeState {
    bool including = false;           // a line is being taken from an include file
    std::int64_t resumeOrdinal = 0;   // ordinal of the "FILE" entry on the interrupted line
    std::array<char, 80> keptLine{};  // the interrupted line
    std::int64_t locationMode = 0;    // where the open include file was found (2 or 5)
    std::string includeName;          // the open include file
    std::vector<std::string> chain;   // include files opened from the current line
    std::int64_t page = 1;            // the page of the editing and error pages (1 or 2)
    std::int64_t wordPosition = 1;    // read position of NXTWRD
};

// Body flange assignment: the two working values that carry from one flange to the next
// within a run (a flange without its own or group value takes the one before it).
struct BodyFlangeAssignState {
    float kindSelector = 0.f;  // standard flange kind (construction 2)
    float flag = 0.f;          // flange flag; 2 sets the side option and (F, 15)
};

}  // namespace kalvo
