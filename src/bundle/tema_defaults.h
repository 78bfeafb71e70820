#pragma once
// TEMA defaults of the tube bundle that follow from the shell size and the rear head: the
// outer tube limit, the baffle-to-shell clearance, the baffle thickness and the tie rods.

#include <cstdint>

namespace kalvo {

struct Engine;

// Inputs, lengths in the calculation's length unit.
struct StemaInput {
    float ts = 0.f, Ds = 0.f;    // shell thickness and outside diameter
    float tc = 0.f, Dc = 0.f;    // channel thickness and outside diameter (0: no channel)
    std::int64_t rearType = 0;   // rear head type code; tens digit the family
    std::int64_t temaClass = 4;  // 1 B, 2 C, 3 R, 4 none
    std::int64_t wide = 0;       // 1: the wide channel allowance
    float gw = 0.f;              // gasket width of the floating-head joint
    float db = 0.f;              // floating-head bolt size (T family), else 0
    float s = 0.f;               // baffle spacing
    float userTieDia = 0.f;      // tie-rod diameter given (0: none)
    float userTieCount = 0.f;    // tie-rod count given (0: none)
};

struct StemaResult {
    float outerLimit = 0.f;     // outer tube limit
    float shellLimit = 0.f;     // Ls, the shell-side limit
    float channelLimit = 0.f;   // Lc, the channel-side limit
    float clearance = 0.f;      // diametral baffle-to-shell clearance
    float baffleThk = 0.f;      // default baffle thickness
    float tieDia = 0.f;         // tie-rod diameter
    std::int64_t tieCount = 0;  // tie-rod count
};

// V_STEMA: the defaults above; writes the longest-span baffle thickness of the shell size to
// its master cell and posts the floating-head bolt limits for the current component.
StemaResult V_STEMA(Engine& e, const StemaInput& in);

}  // namespace kalvo
