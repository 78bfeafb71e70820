#pragma once
// Bolted flanges: what the flange load analysis, the ring and cover sizing, the bolt-up
// checks and the flange cost keep between calls within one run. Rebuilt every run with
// the Engine, so no flange of one job sees a choice made for another job.

namespace kalvo {

struct FlangeState {
};

}  // namespace kalvo
