// The plate of one tubesheet as one value (see plate.h).

#include "tubesheets/tema/plate.h"

#include "run/numeric.h"

namespace kalvo {

namespace {
constexpr float kUp = 1.f;  // RNDINC: round up
}  // namespace

TubesheetPlate formPlate(const PlateRule& rule, const PlateCladding& cladding, float lengthStep) {
    TubesheetPlate p;
    p.rule = rule;
    p.cladding = cladding;
    p.base = rule.plate;
    p.total = rule.plate;
    if (!p.clad()) return p;
    if (cladding.addsToPlate) {
        p.cladCredit = cladding.thickness;
        p.total = rule.plate + cladding.thickness;
    } else {
        p.cladCredit = cladding.factor * cladding.thickness;
        p.base = RNDINC(rule.plate - p.cladCredit, kUp, lengthStep);
        p.total = RNDINC(p.base + cladding.thickness, kUp, lengthStep);
    }
    return p;
}

}  // namespace kalvo
