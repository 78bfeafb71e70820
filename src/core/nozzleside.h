#pragma once
// The side a nozzle belongs to, by the component that carries it: 0 the shell side (side
// slot slot::ShellSide), 1 the tube side (slot::TubeSide).

#include "core/codes.h"
#include "core/slots.h"

namespace kalvo {

// A nozzle on a head cylinder or a cover of the front or rear head (hosts 2, 3, 5, 6) is on
// the tube side, any other on the shell side; every nozzle is on the shell side of a unit
// without a tube bundle (exchanger kind 5).
constexpr long NozzleSide(long host, long exchangerKind) {
    if (exchangerKind == code::value(code::ExchangerKind::NoBundle)) return 0;
    return host == slot::FrontCylinder || host == slot::RearCylinder || host == slot::FrontCover ||
                   host == slot::RearCover
               ? 1
               : 0;
}

// The local loads by curve-fitted stress factors count only the head cylinders (hosts 2
// and 3) as the tube side.
constexpr long NozzleCurveFitSide(long host, long exchangerKind) {
    if (exchangerKind == code::value(code::ExchangerKind::NoBundle)) return 0;
    return host == slot::FrontCylinder || host == slot::RearCylinder ? 1 : 0;
}

// The side slot (124 or 125) of side 0 or 1.
constexpr long NozzleSideSlot(long side) {
    return slot::ShellSide + side;
}

}  // namespace kalvo
