#pragma once
// Summary results: what the exporters hand from one to the next within a run (the nozzle
// designators) and the values that keep what an earlier path of an exporter left. All of
// it starts empty (0, blank) in every run.

#include <array>
#include <cstdint>

#include "core/block.h"

namespace kalvo {

// Values of the expansion-joint exporter that a path sets and another leaves as they were.
struct ExpJointHeld {
    float type = 0.f;  // joint type code T
    float rateNew = 0.f, rateCorroded = 0.f;
    float depth = 0.f, pitch = 0.f, convolutions = 0.f;
    float word96 = 0.f, word97 = 0.f;  // bellows words kept for the thick joints
};

struct SummaryState {
    // Nozzle designators of the nozzle necks (3 characters), written again with the
    // nozzle flanges.
    std::array<FixedText<3>, 10> nozzleDesignators;
    // Code flanged-extension thickness of the front and rear tubesheet.
    std::array<float, 2> codeFlangedExtension{};
    float tubePattern = 0.f;  // tube layout angle, degrees
    ExpJointHeld expJoint;
};

}  // namespace kalvo
