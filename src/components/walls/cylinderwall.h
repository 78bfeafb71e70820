#pragma once
// Design of one cylinder under internal pressure: required wall, TEMA and UG-16(b)
// minimums, plate rounded to the material's step or a pipe schedule wall with its 12.5 %
// mill under-tolerance, the UG-45 rule of nozzle necks, the maximum allowable pressures
// hot-corroded and cold-new, and the internal-pressure words of the component record.

#include <cstdint>

#include "run/state.h"

namespace kalvo {

struct Engine;

// Most material replacements (thickness-dependent or plate-equivalent) of one design;
// data that keep replacing one material by another end there.
inline constexpr int kMaxMaterialReplacements = 10;

// Designs `component` (1 to 7, 38 the tubes, 61 to 70 nozzle necks, 117, 127, ...) in the
// run's units. Arguments in the order of the design step that calls it:
//   givenS          allowable stress at T (0 or less: from the material data)
//   P, T            design pressure and temperature
//   radiography     class 1 to 3 (0 or less: 1); written under design code 2
//   corrosion       allowance c (-1: the default); written for nozzle necks
//   givenE          joint efficiency (0: from the joint rules); written
//   material        material number; written when another material replaces it
//   givenT          given thickness (0: designed)
//   insideD         inside diameter (0: by the outside one); written under Division 2
//   outsideD        outside diameter (0: by the inside one); written for pipe and tubes
//   baseT           nozzle neck: the host's wall for the pressure with E = 1 (neck mode)
//   otherT          nozzle neck: the wall for other loadings
//   temaSelector    TEMA class 1 to 3, 4 none; also the default corrosion's selector
//   checkSelector   7: the given-thickness checks are skipped
//   coldT           temperature of the cold allowable (0: room temperature)
//   minT            a given minimum thickness
//   designCode      overwritten with the run's working design code
//   ruvozCategory   construction category 1 to 3
//   seamFlag        1: a pipe's radiography class is not raised
//   extraAllowance  x: the mill under-tolerance as a thickness (class 51 and the tubes)
//   rec             the write buffer: records 1 and 3 are filled
// The reference members are the values the design writes back.
struct CylinderWallArgs {
    std::int64_t component;
    float givenS, P, T;
    float& radiography;
    float& corrosion;
    float& givenE;
    float& material;
    float givenT;
    float& insideD;
    float& outsideD;
    float baseT, otherT, temaSelector, checkSelector, coldT, minT;
    float& designCode;
    float ruvozCategory, seamFlag, extraAllowance;
    CompRecord& rec;
};
void V_VCYLX(Engine& e, const CylinderWallArgs& a);

}  // namespace kalvo
