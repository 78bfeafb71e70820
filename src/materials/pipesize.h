#pragma once
// The standard pipe size of a diameter, with the warning for a non-standard pipe of a pipe
// material (the group of the material last looked up).

#include <cstdint>

namespace kalvo {

struct Engine;

// Finds the standard pipe of a diameter: by outside diameter first when `mode` > 0, by
// nominal size first otherwise. A match gives the size index and the table OD in the
// run's length unit; no match gives the next larger size (0 above the table), keeps the
// diameter as OD and, for pipe materials (group codes 1 and 25 of the last material
// looked up), posts warning 278.
void PIPSIZ(Engine& e, float diameter, std::int64_t mode, float& od, std::int64_t& sizeIndex);

}  // namespace kalvo
