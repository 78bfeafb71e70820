#pragma once
// Geometry of one nozzle on its host: the turn of the orientation by the nozzle's angular
// half-extent, the hillside offset and the extra height between the host surface and the
// nozzle's far edge, the projection and overall length, and the nozzle sizes exported to
// the results file.

namespace kalvo {

struct Engine;

// Start of a pass over the nozzles: the progress line " V_NOZZLS - Nozzles" (80 characters,
// level 1) and the tube-side duty-2 flag of the exported sizes cleared.
void beginNozzlePass(Engine& e);

// Degrees per radian of the nozzle geometry.
inline constexpr float kNozzleDegrees = 57.2966f;

// NZANGL: turns the orientation (column 7 of neck slot k) by the nozzle's angular
// half-extent on its host and returns the half-extent in degrees (positive). A host without
// a diameter turns nothing (0); a nozzle as wide as its host is held at 90 degrees.
float NZANGL(Engine& e, long k);

// NZCRWN: extra height between a dished head's surface at the nozzle's far edge (offset e,
// outside diameter d) and at the head's axis, rounded up to the thickness increment. Shape
// 2 without a crown radius takes 0.9 Dh, shape 7 takes 0.5 Dh (both replace Rc). An edge
// beyond the crown sphere gives Rc.
float NZCRWN(Engine& e, float shape, float d, float offset, float& Rc, float Dh);

// Extra height of a nozzle of diameter d at angle thetaPrime (degrees from the principal
// direction) on a cylinder of outside diameter D: h = D - sqrt(D^2 - (x/2)^2),
// x = D sin(thetaPrime) + d/2; an edge beyond the cylinder gives D.
float cylinderRise(Engine& e, long k, float D, float thetaPrime, float d);

// The host words the off-axis geometry reads.
struct NozzleHostWords {
    float od = 0.f;           // word 5: outside diameter
    float shape = 0.f;        // word 15: head shape code
    float crownRadius = 0.f;  // word 18
};

struct OffAxis {
    float h = 0.f;       // extra height over the host
    bool axial = false;  // a head nozzle on the head's axis
};

// The off-axis geometry of neck slot k on its host (D the host slot's outside diameter):
// hillside offset (written back when computed; message 103 when it does not fit) and the
// extra height; for a head nozzle the axial flag, the default offset and the crown height.
OffAxis nozzleOffAxis(Engine& e, long k, const NozzleHostWords& host);

// Projection (column 12 of k), the outside neck length (column 24 of k + 10) and the overall
// length (column 13 of k) of neck slot k with extra height h.
void nozzleProjection(Engine& e, long k, float h);

// The neck's inside diameter and, for duty codes 1 and 2, the entry of the side's lists
// (side 0 shell, 1 tube) and the six lists written to the results file.
void exportNozzleSizes(Engine& e, long k, long side);

}  // namespace kalvo
