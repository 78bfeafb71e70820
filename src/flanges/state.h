#pragma once
// Bolted flanges: what the flange load analysis, the ring and cover sizing, the bolt-up
// checks and the flange cost keep between calls within one run. Rebuilt every run with
// the Engine, so no flange of one job sees a choice made for another job.

namespace kalvo {

struct FlangeState {
    // Flange load analysis (V_FLLOAD): the outcome of its last rigidity step, cleared at
    // the start of every call so that a flange never reports another flange's choice.
    long loadMethodChoice = 0;        // 1 hub (integral), 2 ring (loose), 0 none
    float looseSeatingIndex = 0.f;    // loose rigidity index, gasket seating
    float looseOperatingIndex = 0.f;  // loose rigidity index, operating
    float rigidityRerun = 0.f;        // 1: the rigidity step raised the thickness
    // The gasket block the body-flange design leaves for a MAWP search: effective gasket
    // width b, gasket factor m, total pass-partition rib length, rib effective width and
    // gasket seating stress y (0 at the start of the run).
    struct GasketBlock {
        float b = 0.f;
        float m = 0.f;
        float ribLength = 0.f;
        float ribWidth = 0.f;
        float y = 0.f;
    } gasket;
};

}  // namespace kalvo
