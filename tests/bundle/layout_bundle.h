#pragma once
// The bundle used through the tube layout tests: 8 in shell, 7.5 in outer tube limit, 0.75 in
// tubes on a 1.0 in square pitch, one pass, single segmental baffle with a 25 % horizontal
// cut, class C, T rear head.

#include "bundle/tublay.h"

namespace kalvo::test {

inline TubLayArgs layoutBundleArgs() {
    TubLayArgs a;
    a.unitSystem = 1.f;
    a.shellTypeNo = 1.f;
    a.rearHeadNo = 6.f;
    a.temaClass = 2.f;
    a.shellID = 8.f;
    a.otlDiam = 7.5f;
    a.tubeOD = 0.75f;
    a.tubePitch = 1.f;
    a.pattern = 3.f;
    a.passes = 1.f;
    a.bafType = 1.f;
    a.bafCut = 0.25f;
    a.bafOrient = 1.f;
    return a;
}

}  // namespace kalvo::test
