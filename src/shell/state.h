#pragma once
// The shell-side, head-side and kettle steps: what a step keeps from one call to the next
// within a run.

#include <array>
#include <cstdint>

#include "core/block.h"

namespace kalvo {

// The shell-side component step: the external-pressure design lengths of the shell (L1)
// and of the shell cover cylinder (L4), and the given attachment factor of a flat shell
// cover, as they stood before the step first changed them in the run; a later pass of the
// step starts from them again.
struct ShellStepState {
    float baseL1 = 0.f, baseL4 = 0.f, givenC = 0.f;
    bool haveL1 = false, haveL4 = false, haveC = false;
};

// The factor C of a flat cover that a head-side step formed from the ratio m of the cylinder
// the cover is welded into (at the first call; later calls keep it): C, m, the opening factor
// f, and that cylinder's slot (0: C does not follow m).
struct FormedFactor {
    float C = 0.f, m = 0.f, f = 0.f, cylinder = 0.f;
};

// Head-side steps (front and rear head): the junction record of a conical cover's checks
// and what a step keeps from one call to the next within a run.
struct HeadStepState {
    Block<float, 100, "ConeJuncRec"> junctionRecord{};
    bool enNozzleRerun = false;         // the front axial nozzle's EN re-run has been done
    std::array<float, 2> largeEndShell{};  // front, rear: cylinder thickness of the latest
                                           //   large-end check
    std::array<FormedFactor, 2> formedFactor{};  // front, rear flat cover
};

// ---- Kettle shell and reducer (V_CONES) ----
// The junction record of the reducer's two checks: written only by the junction check and
// kept from one call of the step to the next within a run.
struct KettleState {
    std::array<float, 100> junctionRecord{};
};

struct ShellState {
    ShellStepState step;
    // Head-side steps.
    HeadStepState headSteps;
    // Kettle shell and reducer.
    KettleState kettle;
};

}  // namespace kalvo
