#pragma once
// DIN (EN 1092-1) nozzle flanges: the pressure stage (PN) that a design pressure needs for
// a flange material, and the flange of that stage for a pipe diameter, from the standard
// data files V_DINSO (slip-on plate flanges, PN 6 and PN 10) and V_DINDM (weld-neck
// flanges, PN 6 to PN 160).

#include <cstdint>

namespace kalvo {

struct Engine;

// The flange found, in the job's length unit (inches in US customary runs, millimetres
// otherwise); the bolt count is a count.
struct DinFlange {
    float outsideDiameter = 0.f;
    float boltCircle = 0.f;
    float boltCount = 0.f;
    float boltDiameter = 0.f;
    float thickness = 0.f;
    float hubLength = 0.f;
    float hubDiameter = 0.f;
    float bore = 0.f;
    float gasketOD = 0.f;
    float gasketWidth = 0.f;
    std::int64_t found = 0;      // 1 when a flange was found
    float stage = 0.f;           // PN taken (6 to 160), 0 when none
    std::int64_t completed = 0;  // slip-on lookup only: 1 when it returned a flange
    std::int64_t refusedBy = 0;  // the message posted when no flange was found (680, 681, 682)
};

// Slip-on plate flange (PN 6 or PN 10). `requestedStage` 10 or less asks for that stage (1
// and 2 mean 6). The design pressure (job's unit) is scaled by the strength of the flange
// material against reference material 3003 at 120 deg C (allowable stresses), and the
// stage whose limit covers the scaled pressure is taken, or the requested one (warning 56
// when the pressure needs more). A pressure above 1.0 MPa, or a scaled pressure that no
// stage covers, posts 682 (Limit) and finds nothing. The flange is the first record of
// the stage whose pipe outside diameter, else whose nominal diameter, lies within 5 % of
// `diameter`; none: warning 680 with the diameter in mm. Sets `completed` to 1 only when a
// flange is returned; the dimensions are untouched when none is found.
void DINFSO(Engine& e, float requestedStage, float diameter, DinFlange& flange,
            float designPressure, float designTemperature, float materialNumber);

// Weld-neck flange (PN 6 to PN 160), as DINFSO with the stages of V_DINDM: a request of
// 160 or less (but not 150) is a minimum stage; from PN 25 on the reference material is
// A pressure above 16 MPa, or a scaled pressure that no stage covers, posts 681
// (Limit). The bore is the pipe outside diameter less twice the neck wall, the gasket
// width half the difference of gasket outside diameter and bore. When no flange is found
// every dimension is set to 0.
void DINFDM(Engine& e, float requestedStage, float diameter, DinFlange& flange,
            float designPressure, float designTemperature, float materialNumber);

}  // namespace kalvo
