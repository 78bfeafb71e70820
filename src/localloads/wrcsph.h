#pragma once
// WRC 107 stress factors of an attachment on a spherical shell: rigid (solid) attachments
// from the curves SR-2 and SR-3, nozzles (hollow attachments) from the curves SP-n / SM-n.

#include <array>
#include <cstdint>

namespace kalvo {

struct Engine;

// WRCSRG: the eighteen factors F of a rigid attachment on a sphere at the shell parameter
// U = ro / sqrt(Rm T). A user factor above 0.0001 in `ufac` is taken as given. `outOfRange`
// is 1 when U lies outside 0.05..2.2 and the factors 1, 2, 3, 4, 10, 11, 12, 13 are not all
// given; then no factor is written and `f` keeps what it held. Factor k at index k - 1.
void WRCSRG(Engine& e, float u, std::int64_t& outOfRange, const std::array<float, 18>& ufac,
            std::array<float, 18>& f);

// The eight quantities of a sphere curve SP-n / SM-n, in this order.
enum SphereQuantity : int { kSpNx, kSpMx, kSpNy, kSpMy, kSmNx, kSmMx, kSmNy, kSmMy };
// The values of the eight quantities in the four curve slots: values[q][slot - 1].
using SphereSlotValues = std::array<std::array<float, 4>, 8>;
using SphereFlags = std::array<std::int64_t, 8>;

// SPHCRA (curves 1 to 5) and SPHCRB (curves 6 to 10): the chart readings of curve n at U
// into slot s. A reading that fails (a bracketing ordinate of 0, or a chart the installation
// does not hold) sets its flag and leaves its value; flags are never cleared here. Another
// curve number or a slot outside 1..4 does nothing.
void SPHCRA(Engine& e, std::int64_t curve, std::int64_t slot, float u, SphereFlags& flags,
            SphereSlotValues& values);
void SPHCRB(Engine& e, std::int64_t curve, std::int64_t slot, float u, SphereFlags& flags,
            SphereSlotValues& values);

// SPHFIT: the fitted values of curve n (1 to 10) at U into slot s, in single precision. A fit
// the installation does not hold sets every flag and leaves the values; a value that is not
// a number (a pole of the fit) sets its flag.
void SPHFIT(Engine& e, std::int64_t curve, std::int64_t slot, float u, SphereFlags& flags,
            SphereSlotValues& values);

// WRCSPH: the eighteen factors F of a nozzle on a sphere at gamma = rm/t, U and
// rho = T/t. `outOfRange` is 1 when the parameters lie outside the charts (rho 0.25..10,
// gamma 5..50, U 0.01..2.2) and the twelve chart factors are not all given (no factor is
// then written), or when a chart quantity could not be read and not every chart factor
// comes out above 0.0001. A chart factor that is not given and takes a quantity of a curve
// the installation does not hold raises the missing-data flag of the local-loads state.
void WRCSPH(Engine& e, float gamma, float u, float rho, std::int64_t& outOfRange,
            const std::array<float, 18>& ufac, std::array<float, 18>& f);

// The installed sphere curves into the run's store; done on first use in a run (tests call
// it to put fixture curves beside the installed ones).
void loadWrcSphereCurves(Engine& e);

}  // namespace kalvo
