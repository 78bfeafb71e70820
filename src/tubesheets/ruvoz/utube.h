#pragma once
// U-tube tubesheet by the RUVOZ rules.

namespace kalvo {

struct Engine;

// Designs the single tubesheet of a U-tube exchanger from the work record CompWork (words in
// core/records/ruvozrb.h) that the removable-bundle driver fills, and leaves record 122 in
// CompRecOut (words in core/records/ruvozut.h): the required thickness under the three
// pressure cases (tube side only, shell side only, both), rounded up to the plate step
// (RunControl word 1); the tubesheet bending check, the stresses of the cylinders integral
// with the tubesheet, the ring-plate thickness of a flanged extension and the tube-joint
// data. Failed checks post Warnings 533 (tubesheet bending), 529 (shell), 532 (channel) and
// 534 (the one integral cylinder). A given thickness (CompWork 43) skips the second pass and
// is the thickness the checks are made at; word 55 is the calculated effective thickness
// either way. A design diameter, tube pitch or allowable stress of 0 or less leaves no
// design: the input copies only and a status log line.
void TSCUTB(Engine& e);

}  // namespace kalvo
