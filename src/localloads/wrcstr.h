#pragma once
// WRC 107 local stresses of one nozzle: the input block the set-up fills, the seam through
// which the stress driver reaches the factor routines, and the driver WRCSTR.

#include <array>
#include <cstdint>

#include "core/block.h"
#include "core/records/wrc.h"

namespace kalvo {

struct Engine;

// WRCINP: the input block of one nozzle (words wrcin::*).
using WrcInput = Block<float, wrcin::kWords, "WRCINP">;

// The three factor routines (cylinder, rigid attachment on a sphere, nozzle on a sphere).
// The driver reaches them only through this interface, so that a test can put its own in
// their place; a replacement that cannot give a needed factor raises
// e.localLoads.wrcCurveDataMissing as the installed routines do.
struct WrcFactorRoutines {
    virtual ~WrcFactorRoutines() = default;
    virtual void cylinder(Engine& e, float attachmentKind, float gamma, float beta,
                          std::int64_t& outOfRange, std::array<float, 12>& betak, float c1Half,
                          float c2Half, std::array<float, 18>& ufac,
                          std::array<float, 18>& f) const;
    virtual void sphereRigid(Engine& e, float u, std::int64_t& outOfRange,
                             const std::array<float, 18>& ufac, std::array<float, 18>& f) const;
    virtual void sphereHollow(Engine& e, float gamma, float u, float rho,
                              std::int64_t& outOfRange, const std::array<float, 18>& ufac,
                              std::array<float, 18>& f) const;
};
// The installed routines WRCCYL, WRCSRG and WRCSPH.
const WrcFactorRoutines& installedWrcFactors();

// WRCSTR: the local stresses of the nozzle in slot `slot` (61..70) from the input block
// `in`: up to two pressure cases; the first is stored as the nozzle's WRC 107 record. In
// design mode the raised pad thickness and the dropped user factors are written back into
// `in`. `outOfRange` is 1 when the factor routine found the geometry outside its curves (or
// the geometry leaves its parameters undefined, or a needed factor has no curve data) and no
// record was stored. `allowableComponent` is the current component during the allowable's
// property call.
void WRCSTR(Engine& e, WrcInput& in, long slot, std::int64_t& outOfRange,
            float allowableComponent, const WrcFactorRoutines& factors = installedWrcFactors());

// V_WRCGEN with other factor routines in place of the installed ones.
void V_WRCGEN(Engine& e, const WrcFactorRoutines& factors);

}  // namespace kalvo
