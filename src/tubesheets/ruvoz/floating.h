#pragma once
// Floating-head exchanger tubesheets by the RUVOZ rules.

namespace kalvo {

struct Engine;

// TSCFLT: designs the stationary (RunControl word 10 = 11) or the floating tubesheet (12) of a
// floating-head unit from the work record CompWork that V_CRTSMA fills, and leaves the
// result record (words 1 to 293, core/records/ruvozflt.h) in CompRecOut. The thickness is
// raised by the plate step (RunControl word 1) until the tubesheet bending and shear
// stresses of the three pressure cases (shell side, tube side, both) are within 2 f (1.5 f
// with a flanged extension or for the floating tubesheet bolted to the floating-head
// flange) and 0.8 f, by the elastic Q method; the rounded required thickness is then run
// once more as the confirming pass. Beside it: the chart method, the tube stresses and tube
// buckling, the tube joint, the shell and channel at an integral junction, and the
// ring-plate thickness of a flanged extension. A given thickness (CompWork 43) is only
// checked: word 127 = 1 when it fails. Bounds: 2000 thickness raises, 100 raises of the
// confirming thickness, 10 thickness-dependent material changes; a status log line says
// when one is reached. An allowable stress of 0 or less after the material look-ups gives
// the record with the inputs, no thickness, and a status log line.
void TSCFLT(Engine& e);

}  // namespace kalvo
