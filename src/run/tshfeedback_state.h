#pragma once
// What the tubesheet results ask of the rest of the run's design, and what the input checks
// leave of the tubesheet feedback option. The job's input 147 (the tubesheet feedback
// option, the UHX band option) is never written by the engine: every reader takes it
// through option(), so a user's value keeps its meaning in the job all run.

namespace kalvo {

struct TshFeedback {
    static constexpr float kRaisePlate = 1.f;  // option 1: raise the tubesheet thickness
    static constexpr float kNone = 0.f;        // no feedback
    // The plate is raised from now on: the fixed load cases found a value above its limit in
    // an unfixed unit, or the heads ran again for the tubesheets with input 147 not given.
    bool raisePlate = false;
    // Option 3 (shell and head cylinders follow the tubesheets) withdrawn by the input
    // checks, since the front head cylinder thickness is given.
    bool allWithdrawn = false;
    // Input 147 as the design reads it.
    float option(float input147) const {
        if (raisePlate) return kRaisePlate;
        return allWithdrawn ? kNone : input147;
    }
};

}  // namespace kalvo
