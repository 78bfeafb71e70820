#pragma once
// Dimensions that need several components at once (V_MSCDIM, declared with the other steps
// in bundle/steps.h): pads of padless nozzle flanges, tie-rod and stud lengths, the pass
// partition plates of both heads, lifting-lug defaults, the partition groove, the
// cross-over flow area of a floating-head cover and the overlap of nozzles on the front
// cover.

namespace kalvo {

// BLTEXT: the length a body-flange stud gets beyond its grip under the wide bolt-spacing
// option, by bolt diameter `boltDiameter`: 2.9375 in below 1.125 in, then 3.5 (from 1.125),
// 4.1875 (1.5), 4.6875 (1.875), 5.375 (2.5) and 6.375 in (from 3.0 in). Diameters and the
// result scale with the length factor `lengthFactor` (1 or 25.4).
float BLTEXT(float boltDiameter, float lengthFactor);

}  // namespace kalvo
