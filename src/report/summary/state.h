#pragma once
// Summary results: what the exporters hand from one to the next within a run (the nozzle
// designators) and the values that keep what an earlier path of an exporter left. All of
// it starts empty (0, blank) in every run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/block.h"

namespace kalvo {

// Values of the expansion-joint exporter that a path sets and another leaves as they were.
struct ExpJointHeld {
    float type = 0.f;  // joint type code T
    float rateNew = 0.f, rateCorroded = 0.f;
    float depth = 0.f, pitch = 0.f, convolutions = 0.f;
    float word96 = 0.f, word97 = 0.f;  // bellows words kept for the thick joints
};

// The fitting lists: up to 20 items along the vessel, filled from item 1.
struct FittingLists {
    static constexpr std::size_t kItems = 20;
    static constexpr std::size_t kNameWidth = 24;
    FixedText<kItems * kNameWidth> names;  // kItems names of kNameWidth characters
    std::array<std::int64_t, kItems> side{};
    std::array<float, kItems> od{}, offset{}, elevation{}, distTubesheet{}, distHeadNozzle{};
};

struct SummaryState {
    using Fittings = FittingLists;

    // Nozzle designators of the nozzle necks (3 characters), written again with the
    // nozzle flanges.
    std::array<FixedText<3>, 10> nozzleDesignators;
    // Code flanged-extension thickness of the front and rear tubesheet.
    std::array<float, 2> codeFlangedExtension{};
    float tubePattern = 0.f;  // tube layout angle, degrees
    ExpJointHeld expJoint;
    // The ten lifting-lug lists, lugs 1 to 3; a lug not stored leaves its elements.
    std::array<std::array<float, 3>, 10> lugs{};
    FittingLists fittings;
};

}  // namespace kalvo
