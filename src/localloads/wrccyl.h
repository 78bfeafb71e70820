#pragma once
// WRC 107 stress factors of a nozzle or attachment on a cylindrical shell.

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// The sixteen cylinder figures, in the order in which the fitted values are returned.
inline constexpr std::array<std::string_view, 16> kWrcCylinderFigureNames = {
    "1A", "2A", "3A", "4A", "1B", "1B-1", "2B", "2B-1",
    "3B", "4B", "1C", "1C-1", "2C", "2C-1", "3C", "4C"};

// WRCCYL: the eighteen factors F of one attachment on a cylinder at the shell parameter
// gamma = Rm/T and the attachment parameter beta. A user factor above 0.0001 in `ufac` is
// taken as given. `betak` holds the parameter of each (load, quantity) pair; a
// rectangular attachment (kind 3 or more with unequal half-lengths) has four of them
// corrected in place. For a round or square attachment the pairs of factors that read the
// same figure (1 and 16, 7 and 10) are both set to the larger user value in `ufac`.
// `outOfRange` is 1 when the parameters lie outside the curves, or a curve has no value
// there, and the factors are not all given. The nozzle index for the fitted-value store is
// the current component less 60. The eighteen user factors and results are gathered by the
// caller into two arrays of eighteen (factor k at index k - 1).
void WRCCYL(Engine& e, float attachmentKind, float gamma, float beta, std::int64_t& outOfRange,
            std::array<float, 12>& betak, float c1Half, float c2Half,
            std::array<float, 18>& ufac, std::array<float, 18>& f);

// WRCCFT: the fitted values of the sixteen figures at beta and gamma, in the figure order
// above. A value that cannot be obtained (gamma above the last curve, a non-positive value
// on one of the two bracketing curves, or a curve the installation does not hold) is 0.
void WRCCFT(Engine& e, float beta, float gamma, std::array<float, 16>& fit);

// The installed curve data into the run's figure store; done on first use in a run (tests
// call it to put fixture rows beside the installed ones).
void loadWrcCylinderCurves(Engine& e);

}  // namespace kalvo
