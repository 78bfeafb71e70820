#pragma once
// The worked tube-to-tubesheet weld of the bundle tests: do 0.75 in, t 0.083 in,
// Sa = St = 10000 psi, joint type 5, full-strength fillet weld (configuration 1), default
// size a = 1.4 t, pitch 15/16 in.

#include "bundle/tubes.h"
#include "core/cells/tubes.h"
#include "engine.h"

namespace kalvo::test {

inline TubeWeld workedWeld(Engine& e) {
    e.master.M(cells::bundle::TubeJointType) = 5.f;
    e.master.M(cells::bundle::TubePitch) = 0.9375f;
    TubeWeld w;
    w.configuration = 1.f;
    w.od = 0.75f;
    w.t = 0.083f;
    w.sa = w.st = 10000.f;
    w.a = 1.4f * 0.083f;
    w.kind = 1.f;
    return w;
}

}  // namespace kalvo::test
