#pragma once
// Nozzles: what the nozzle flange step keeps between its calls within one run.

#include <array>
#include <functional>

#include "core/block.h"

namespace kalvo {

struct Engine;

// The calculations the nozzle flange step hands its work to. Left empty, the engine's own;
// a test puts its stand-in here.
struct NozzleFlangeCalls {
    // The bolted flange calculation on the flange work record.
    std::function<void(Engine&)> V_SPCFL;
};

// Hub length and hub slope of a designed nozzle flange's last design pass, per flange of
// nozzles 1 to 10 (slots 81 to 90); they feed the hub of its next geometry reload. A flange
// with none kept takes the standard hub values, as on its first design.
struct KeptHub {
    bool kept = false;
    float length = 0.f;
    float slope = 0.f;
};

// The nozzle sizes exported to the results file: outside diameter, wall and inside diameter,
// shell side entries 1 and 2, tube side entries 1 to 3. They last the run (a later pass of
// the component loop overwrites entries); the flag sends a second tube-side nozzle of duty
// code 2 to entry 3 and is cleared at each pass.
struct NozzleSizeLists {
    std::array<float, 3> odShell{}, odTube{}, thkShell{}, thkTube{}, idShell{}, idTube{};
    bool tubeDuty2Seen = false;
};

// The band check of nozzles near welded tubesheets, for the fixed-tubesheet report: D, t and
// the limit 1.8 sqrt(D t) of the shell and the front and rear head cylinders (elements 1 to 3;
// the fourth is not used), and per band 1 to 4 (front head cylinder, shell at the front
// tubesheet, shell at the rear tubesheet, rear head cylinder) the edge distance e, the opening
// diameter, the limit 0.3 D and the limit 1.8 sqrt(D t) of a nozzle that drew the warning.
struct NozzleBandData {
    std::array<float, 4> diameter{}, thickness{}, limit{};
    std::array<float, 4> edge{}, opening{}, openingLimit{}, bandLimit{};
};

// The cells the nozzle elevations add to (the connection counts of both sides and the two
// cover lengths): the value each held before the step's additions, and what the step wrote.
// Each call writes base + its own additions, so a repeated call counts nothing twice; a
// cell that another step has rewritten since gives a new base.
struct AddedCell {
    bool held = false;
    float base = 0.f;
    float wrote = 0.f;
};
inline constexpr long kElevationTracked = 6;

struct NozzleState {
    NozzleSizeLists sizes;
    NozzleBandData bands;
    Block<KeptHub, 10, "KeptHub"> keptHub{};
    NozzleFlangeCalls calls;
    std::array<AddedCell, kElevationTracked> elevationAdded{};
};

}  // namespace kalvo
