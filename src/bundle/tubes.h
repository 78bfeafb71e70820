#pragma once
// Tubes and their joints to the tubesheets: the tube-hole diameter, and the
// tube-to-tubesheet welds of ASME VIII-1 UW-20 (full-strength, partial-strength and seal
// welds).

#include <cstdint>

namespace kalvo {

struct Engine;

// Tube-hole diameter for tube outside diameter `od`: the clearance of the first standard
// tube size whose outside diameter is not below `od` (the largest size beyond the table),
// from the inch table when `inches`, else the millimetre table; close fit or standard fit.
struct TubeHole {
    float clearance = 0.f;
    float diameter = 0.f;
};
TubeHole tubeHole(float od, bool inches, bool closeFit);

// The values of one tube-to-tubesheet weld design, in the order the tube step hands them.
struct TubeWeld {
    float configuration = 0.f;  // weld configuration; its integer part is the mode 1 to 4
    float od = 0.f;             // tube outside diameter do
    float t = 0.f;              // tube wall thickness
    float sa = 0.f;             // tube allowable stress Sa
    float st = 0.f;             // tubesheet allowable stress St
    float grooveGiven = 0.f;    // groove depth given, 0 free
    float filletGiven = 0.f;    // fillet leg given, 0 free
    float a = 0.f;              // total weld size (in and out)
    float tshTemperature = 0.f;
    float tubeTemperature = 0.f;
    float kind = 0.f;           // 1 full strength, 2 partial, 3 seal, 0 not given (in and out)
    float ag = 0.f;             // groove depth (out)
    float af = 0.f;             // fillet leg (out)
    float fd = 0.f;             // design strength Fd, 0 not given (in and out, limited to Ft)
    float property6 = 0.f;      // property 6 of the tube material, recorded only
};

// TJWELD: sizes and checks the weld of `w`, writes the joint words 121 to 165 of the tube
// record (CompRecOut, stored under key 38), the allowable joint load, the throat cells,
// the joint words of TshJointCom, and raises the tube pitch where neighbouring welds meet.
void TJWELD(Engine& e, TubeWeld& w);

// GRVWLD: groove-weld load min(0.85 pi ag (do + 0.67 ag) Sw, Ft); in modes 3 and 4 with
// Ft > 0 the groove share load / Ft; ff = 1 - load / (fd Ft), not below 0 (0 when Ft is
// not above 0).
struct GrooveResult {
    float load = 0.f;
    float share = 0.f;
    float ff = 0.f;
};
GrooveResult GRVWLD(long mode, float pi, float ag, float od, float sw, float ft, float share,
                    float fd);

}  // namespace kalvo
