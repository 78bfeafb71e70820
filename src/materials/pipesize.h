#pragma once
// The standard pipe size of a diameter, with the warning for a non-standard pipe of a pipe
// material (the group of the material last looked up).

#include <cstdint>

namespace kalvo {

struct Engine;

// Finds the standard pipe of a diameter: by outside diameter first when `mode` > 0, by
// nominal size first otherwise; by outside diameter alone with `mode` = kPipeByOdOnly (an
// outside diameter is a diameter, never read as a nominal size). A match gives the size
// index and the table OD in the run's length unit; no match gives the next larger size (0
// above the table), keeps the diameter as OD and, for pipe materials (group codes 1 and 25
// of the last material looked up), posts warning 278.
inline constexpr std::int64_t kPipeByOdOnly = 2;
void PIPSIZ(Engine& e, float diameter, std::int64_t mode, float& od, std::int64_t& sizeIndex);

// The size index of the standard pipe of a nominal size, 0 when it names none. In US
// customary jobs the nominal size is in inches (6 for a 6 in pipe). In SI and metric jobs
// it is a DN number in millimetres (150 for DN 150): DN numbers round the inch sizes (DN
// 150 for the 152.4 mm of 6 in, DN 80 for the 76.2 mm of 3 in), so the size is the one
// whose nominal size in millimetres lies nearest, within a fifth of it.
std::int64_t nominalPipeIndex(const Engine& e, float nominal);

// The size index of the standard pipe whose outside diameter is `od` (the run's length
// unit), 0 when none is.
std::int64_t odPipeIndex(const Engine& e, float od);

// The table outside diameter of size index k in the run's length unit (0 for no size).
float pipeOutsideDiameter(const Engine& e, std::int64_t k);

}  // namespace kalvo
