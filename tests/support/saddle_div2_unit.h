#pragma once
// The horizontal unit of the Division 2 saddle check's tests (US units): Do 48, tn 0.5,
// c 0, L 240, saddle angle 120 deg, saddle width 8, no wear plate, Q = 20000 and A = 24 at
// both saddles, P 100, E 28.3e6, with the shell's Division 2 record as the materials step
// leaves it (class 1, F = 1).

#include "core/master.h"
#include "core/records/div2material.h"
#include "engine.h"

namespace kalvo::test::div2unit {

inline constexpr MasterCell kUnits{4, 124}, kKind{4, 125}, kAngle{15, 2}, kWidth{5, 121},
    kWearPlate{11, 121}, kPositionA{6, 47}, kWearMaterial{9, 47}, kPressure{1, 124},
    kShellOD{3, 1}, kShellThickness{4, 1}, kShellLength{6, 1}, kEfficiency{16, 101},
    kLoad1{22, 129}, kLoad2{23, 129}, kEnd1{23, 47}, kEnd2{23, 48};

// Sets the unit with the shell allowable `allowable`.
inline void setUnit(Engine& e, float allowable) {
    MasterArray& m = e.master;
    m.M(kUnits) = 1.f;
    m.M(kKind) = 1.f;
    m.M(kAngle) = 120.f;
    m.M(kWidth) = 8.f;
    m.M(kPositionA) = 24.f;
    m.M(kPressure) = 100.f;
    m.M(kShellOD) = 48.f;
    m.M(kShellThickness) = 0.5f;
    m.M(kShellLength) = 240.f;
    m.M(kEfficiency) = 1.f;
    m.M(kLoad1) = m.M(kLoad2) = 20000.f;
    m.M(kEnd1) = m.M(kEnd2) = 24.f;
    Div2MatRecA& shell = e.div2.recA(1);
    shell(div2w::CorrosionAllowance) = 0.f;
    shell(div2w::Allowable) = allowable;
    shell(div2w::Modulus) = 28.3e6f;
    shell.setTypeCode(1);
}

}  // namespace kalvo::test::div2unit
