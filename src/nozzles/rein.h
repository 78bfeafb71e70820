#pragma once
// Reinforcement of one nozzle opening by the pressure-area balance: the metal of the
// shell, the neck (outside and inside) and a pad, each at its allowable stress less half
// the pressure, must carry the pressure on the opening's pressure-loaded area.

#include <cstdint>

#include "core/block.h"

namespace kalvo {

struct Engine;

// Words 1 to 120 of a cylinder, head or cover record, as the opening steps read them.
using PartRecord = Block<float, 120, "PartRecord">;
// Words 1 to 74 of a pad record: the reinforcement's output words.
using ReinforcementWords = Block<float, 74, "ReinforcementWords">;

// The arguments of REIN in their order. Those marked "no effect" are taken and not used.
struct ReinArgs {
    PartRecord host{};             // host record H
    PartRecord neck{};             // neck record N; word 4 raised to a thicker pipe wall
    float givenPadStress = 0.f;    // above 0: replaces the pad's allowable stress and
                                   //   suppresses the material substitution
    float neckLimit2 = 0.f;        // no effect
    float inwardProjection = 0.f;  // lpi, 0 none
    float available = 0.f;         // s: distance available along the shell (spacing check)
    float neckLimit1 = 0.f;        // no effect
    float padThickness = 0.f;      // ep0, given pad thickness (0: designed)
    float padDiameter = 0.f;       // Dp0, given pad outside diameter (0: designed)
    float padMaterial = 0.f;       // in and out: a substituted material comes back here
    float designTemp = 0.f;        // design temperature of the side
    float selector = 0.f;          // no effect
    float nominalLeg = 0.f;        // no effect
    float f1 = 0.f;                // opening in the spherical part of an ellipsoidal head
    float f2 = 0.f;                // opening in the spherical part of a torispherical or
                                   //   dished head
    std::int64_t integer16 = 0;    // no effect
    float generalCell17 = 0.f;     // no effect
    float designCode18 = 0.f;      // no effect
    float pressure = 0.f;          // design pressure P of the side
    float form = 0.f;              // F3: 0 ordinary, 1 integrally thickened neck, 2 as 0
                                   //   but reported as its own kind
    float value21 = 0.f;           // no effect
    float radialOffset = 0.f;      // no effect
    float attachmentType = 0.f;    // 0 to 15 (type 2 moves the corner area to the shell)
    float jointFactor = 1.f;       // z, shell joint factor at the opening, in (0, 1]
    float generalCell25 = 0.f;     // no effect
    ReinforcementWords out{};      // words 1 to 74 of the pad record (1 to 48 cleared here)
    float value27 = 0.f;           // no effect
    float limitL1 = 0.f;           // no effect
    float nozzleSlot = 0.f;        // no effect
    std::int64_t returnFlag = 0;   // no effect, never written
    float limitL2 = 0.f;           // no effect
};

// Bounds of one call: pad passes and neck raises, and restarts by a substituted pad
// material. A design that reaches a bound keeps its last geometry and is reported as not
// reinforced.
inline constexpr int kMaxPadPasses = 200;
inline constexpr int kMaxNeckRaises = 20;
inline constexpr int kMaxMaterialRestarts = 10;

// REIN: designs the reinforcement of one opening. Messages and the MawpStore entry go to
// the current component (RunControl word 10, the pad slot).
void REIN(Engine& e, ReinArgs& a);

// Length factor k of the shell by x = d / lso: 1 up to 4, 1.0833334 - x/48 below 16, then
// 0.75.
float reinforcementLengthFactor(float x);

}  // namespace kalvo
