#pragma once
// The lifting lugs of a unit: the front-head lug (slot 8), the shell lug (slot 9) and the
// rear-head lug (slot 10), each designed on the part that carries it.

#include <cstdint>
#include <functional>

namespace kalvo {

struct Engine;

// LIFLUG: designs one lifting lug on its carrier (material, design temperature, weight to
// lift, outside diameter, thickness) for lug slot `slot` (8 to 10); out the lug thickness,
// width and number of lugs; `lugMaterial` the lug's material (0 the default). Stores the
// lug record under the key `slot`.
void LIFLUG(Engine& e, float material, float temperature, float weight, float diameter,
            float thickness, std::int64_t slot, float& lugThickness, float& lugWidth,
            float& lugCount, float lugMaterial);

using LugDesign = void(Engine& e, float material, float temperature, float weight,
                       float diameter, float thickness, std::int64_t slot,
                       float& lugThickness, float& lugWidth, float& lugCount,
                       float lugMaterial);

// The routines the lifting lugs call (the real ones unless a caller puts others in).
struct LiftingLugRoutines {
    std::function<LugDesign> lugDesign = LIFLUG;
};

// Status-log level of the line of the lifting lugs.
inline constexpr long kLiftgeStatusLevel = 1;

// LUGMAT: settles the material of lug slot `slot` (8 to 10): a given lug material above
// 100, else the one the slot holds, else the default of the design code; 0 when the
// lifting-lug entries are switched off.
void LUGMAT(Engine& e, std::int64_t slot);

// V_LIFTGE with the given routines (V_LIFTGE(e) of supports/steps.h takes the real ones).
void V_LIFTGE(Engine& e, const LiftingLugRoutines& calls);

}  // namespace kalvo
