#pragma once
// Removable-bundle tubesheet drivers: the calculations they hand the tubesheets to. Each
// is a slot a test may fill with a stand-in; removableCalls() holds the engine's routines.

#include <cstdint>
#include <functional>

#include "tubesheets/uhx/utube.h"
#include "tubesheets/ruvoz/floating.h"

namespace kalvo {

struct Engine;

struct RemovableCalls {
    // The TEMA removable-bundle tubesheet: the single form and the form of one plate.
    std::function<void(Engine&)> V_STAT;
    std::function<void(Engine&, std::int64_t plate)> V_STATplate;
    // Baffle spacing with the front tubesheet thickness.
    std::function<void(Engine&, float thickness)> BAFSPC;
    // The UHX-14 floating-tubesheet analysis: component, thickness out, loop-back flag out.
    std::function<void(Engine&, std::int64_t& component, float& thickness, std::int64_t& flag)>
        TSUFLT;
    // The UHX-12 U-tube analysis with its 39 arguments.
    std::function<void(Engine&, UTubeArgs&)> V_UTSHT;
    // The bolted joint of an outside-packed floating head: rear head cylinder diameter (in),
    // shell-side design pressure (psi), rear tubesheet diameter.
    std::function<void(Engine&, float diameterIn, float pressurePsi, float& tshOD)> FLGBLT;
    // The RUVOZ-rule tubesheet of a U-tube unit and of a floating-head unit.
    std::function<void(Engine&)> TSCUTB;
    std::function<void(Engine&)> TSCFLT;
};
RemovableCalls removableCalls();

// V_STSTMA with the given calculations.
void removableTubesheets(Engine& e, float frontGiven, float frontShellAllow, float frontTubeCorr,
                         float rearGiven, float rearShellAllow, float rearTubeCorr,
                         float& frontTema, float& rearTema, float& frontCode, float& rearCode,
                         std::int64_t& feedback, const RemovableCalls& calls);

// V_CRTSMA with the given calculations.
void ruvozRemovableTubesheets(Engine& e, float frontThk, float frontShellAllow,
                              float frontTubeCorr, float rearThk, float rearShellAllow,
                              float rearTubeCorr, float& frontCode, float& rearCode,
                              float& frontRuvoz, float& rearRuvoz, const RemovableCalls& calls);

// Steps of other areas not built yet (empty_steps.cpp).
void TSCUTB(Engine& e);

}  // namespace kalvo
