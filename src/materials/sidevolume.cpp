/*
 * Searches lists of component slots for the first part left undesigned, which settles whether a
 * side's volume can be formed. The weight checks run that search for both sides and fall back on
 * weights given in the input when either side fails.
 */
#include "materials/sidevolume.h"

#include <array>

#include "core/cells/exchanger_kind.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/missing.h"

namespace kalvo {

namespace {

// The tubes before the tubesheets: a tubesheet left undesigned with the tubes (or the shell)
// is named by the part that stopped it.
constexpr std::array<long, 8> kShellSide = {slot::Shell,          slot::ShellCoverCylinder,
                                            slot::ShellCover,     slot::KettleReducer,
                                            slot::KettleCylinder, slot::Tubes,
                                            slot::FrontTubesheet, slot::RearTubesheet};
constexpr std::array<long, 5> kTubeSide = {slot::FrontCylinder, slot::RearCylinder,
                                           slot::FrontCover, slot::RearCover, slot::Tubes};
// Rear head codes of a floating head inside the shell.
constexpr float kInsideFloatFirst = 50.f, kInsideFloatLast = 69.f;

bool bothSidesFormed(const Engine& e) {
    return SideVolumeStoppedBy(e, slot::ShellSide) == 0 &&
           SideVolumeStoppedBy(e, slot::TubeSide) == 0;
}
// Zero and negative entries count as not given.
bool given(const Engine& e, long id) { return e.input.cell(id) > 0.f; }

template <std::size_t N>
long firstNotDesigned(const Engine& e, const std::array<long, N>& parts) {
    for (const long s : parts)
        if (notDesignedComponent(e, s)) return s;
    return 0;
}

}  // namespace

long SideVolumeStoppedBy(const Engine& e, long side) {
    const bool noBundle =
        code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle);
    if (side == slot::TubeSide) return noBundle ? 0 : firstNotDesigned(e, kTubeSide);
    if (const long s = firstNotDesigned(e, kShellSide)) return s;
    const float rear = e.master.M(cells::cylinder::RearHeadType);
    // Without a bundle the tube side has already answered 0 above, so the head parts must be
    // checked here or an undesigned one would go unnoticed.
    if (noBundle) return firstNotDesigned(e, kTubeSide);
    // Both limits count: type 50 or 69 adds the rear cylinder and cover, while 49 or 70 leaves
    // them to the tube side.
    if (rear >= kInsideFloatFirst && rear <= kInsideFloatLast)
        for (const long s : {slot::RearCylinder, slot::RearCover})
            if (notDesignedComponent(e, s)) return s;
    return 0;
}

// The two part weights count only together: 500 for part 1 with 0 for part 2 is no given weight.
bool FullWeightFormed(const Engine& e) {
    return bothSidesFormed(e) || given(e, in::FullWeight) ||
           (given(e, in::FullWeightPart1) && given(e, in::FullWeightPart2));
}

// The two part weights do not count here, unlike for the full weight.
bool OperatingWeightFormed(const Engine& e) {
    return bothSidesFormed(e) || given(e, in::FullWeight) || given(e, in::GivenOperatingWeight);
}

}  // namespace kalvo
