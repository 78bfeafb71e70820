#pragma once
// Bolting tables: the bolt sizes of one of six bolting standards with their root areas,
// minimum bolt spacings, radial and edge distances, loaded into BoltTable in inches.

#include <span>

#include "materials/stdtables_state.h"

namespace kalvo {

struct Engine;

// Loads the bolting standard of the run into `table`:
//   - the selector (master cell (101, 13)) truncated when it is above 0, else word 67 of
//     the standard label record `label` (words 1 to 200, run control word 101 on) when it
//     is above 0, else the standard of the previous load in this run;
//   - standard 6 when the design-code selector is exactly 4 (EN 13445) and the selector is
//     0 or below (a selector that holds no number is neither), once every row of standard 6
//     carries its dimensions (now M10 and M100 alone: until then the standard above stands);
//   - standard 1 (inch bolts) for 1 or below, 2 and 3 the metric bolts M16 to M150 (root
//     areas of standard 3 the thread stress areas), 4 to 6 metric lists M10/M12 to M100;
//     7 or more writes nothing and leaves the table as it is (count 0 when nothing was
//     loaded before).
// Input 1245 = 2 (wide bolt spacing) keeps at most 21 rows (16 for standard 4) and takes
// spacing and radial distance from the wide-spacing table row by row, in inches.
// Millimetre values are divided by 25.4 and square millimetres by 645.16 as they are stored.
void BOLTAB(Engine& e, BoltTable& table, std::span<const float> label, float selector,
            float designCode);

// The row (1 to count) of the first bolt of at least `minSize` inches, or 0 when there is
// none or when that bolt's values are not all known (a size the standard data do not give).
long boltRowAtLeast(const BoltTable& table, float minSize);

// The row (1 to count) of the first bolt of at least `minSize` inches when its root area is
// known, else 0: the bolt of a joint whose bolt size is given, whose tensile area does not
// depend on the spacing and distances (which the wide-spacing table may not give for it).
long boltRowOfSize(const BoltTable& table, float minSize);

// The TEMA minimum bolt diameter of the class (1 B: 5/8 in, 2 C: 1/2 in, 3 R: 3/4 in), in
// inches; 0 for any other class selector (no minimum).
float temaMinimumBoltDiameter(long temaClass);

}  // namespace kalvo
