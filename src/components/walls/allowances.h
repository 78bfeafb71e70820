#pragma once
// The end-weld flag of a component and the forming allowance of a formed head.

#include <cstdint>

namespace kalvo {

struct Engine;

// ENDWLD: the end-weld flag of a component (1: its end seams count as butt welds of the
// component, 0 not), by the design code, the component's kind and the flanges at its
// ends; for the shell it is kept in run control word 92, and a shell whose flag is not
// positive after the girth-weld test gets warning 66.
float ENDWLD(Engine& e, std::int64_t component);

// FRMALW: the forming allowance of a formed head of thickness t for the current
// component (run control word 10): a percentage of t with a minimum, a cover's own
// thinning percentage or given allowance; kept in M(24, c) for covers 5 to 7.
float FRMALW(Engine& e, float t);

}  // namespace kalvo
