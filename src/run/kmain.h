#pragma once
// Input phase helpers.

#include <array>
#include <cstdint>

namespace kalvo {

struct Engine;

// KMAIN: the input phase of a run.
void KMAIN(Engine& e);

// The input cells that the input phase marks as not given before reading the job file,
// so that a cell the file did not give and a cell given as zero can be told apart.
inline constexpr std::array<long, 37> kNotGivenIds = {
    13,   14,   195,  1384, 1393, 1392, 1391, 1388, 1389, 1594, 1338, 1358, 1346,
    1010, 1011, 1136, 282,  1417, 67,   68,   1256, 3440, 3441, 3442, 3443, 3444,
    3445, 3446, 3447, 3448, 1033, 1037, 1083, 1087, 1035, 1039, 1085};

// NOTGIV: mode 0 marks the cells as not given (-32000) before the read; mode 1 resolves
// them after it (still -32000: 0; given as 0: -1; other values stay). Other modes do
// nothing.
void NOTGIV(Engine& e, std::int64_t mode);

}  // namespace kalvo
