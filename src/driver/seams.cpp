#include "driver/seams.h"

#include "bundle/dimensions.h"
#include "engine.h"
#include "input/assign.h"

namespace kalvo {

void connectRunSeams(Engine& e) {
    // Baffles the bundle step counts itself get the baffle zone of the input derivations.
    e.bundle.deriveBaffleZone = [](Engine& x) { DeriveBaffleZone(x); };
    // The fixed-tubesheet design driver: the longest unsupported span and its end factor.
    e.tubesheets.fx.calls.BAFSPC = [](Engine& x, float t, float& span, float& factor) {
        const TubeSpan s = BAFSPC(x, t);
        span = s.span;
        factor = s.factor;
    };
    // The removable-bundle driver refits the spacing with its front tubesheet thickness.
    e.tubesheets.baffleSpacing = [](Engine& x, float t) { BAFSPC(x, t); };
    // The UHX analyses take the effective length k l as the unsupported tube span.
    e.uhx.fixed.calls.unsupportedSpan = [](Engine& x, float, float h) {
        return BAFSPC(x, h).effectiveLength;
    };
    e.uhx.floating.calls.unsupportedSpan = [](Engine& x, float h) {
        return BAFSPC(x, h).effectiveLength;
    };
}

}  // namespace kalvo
