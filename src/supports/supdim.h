#pragma once
// Default dimensions of the saddles of a horizontal unit: the height to the vessel axis,
// the base plate, the bolt holes and slots, the web and ribs, the contact angle and, per
// support, the base plate thickness and the height to the axis. Only cells that hold no
// value (0 or less) are filled.

#include <functional>

namespace kalvo {

struct Engine;

// A standard saddle of the installation's table, in millimetres (the rib count a count).
struct StandardSaddle {
    float width = 0.f;       // base plate width w
    float boltSpacing = 0.f;  // bolt hole centre-to-centre distance s
    float length = 0.f;      // base plate length along the axis (saddle width) b
    float edge = 0.f;        // bolt hole to edge distance c = b / 2
    float ribs = 0.f;        // number of ribs n
    float web = 0.f;         // web thickness tg
    float boltHole = 0.f;    // bolt hole diameter dh
    float plate = 0.f;       // base plate thickness t
};

// SADSTD: the standard saddle of a vessel of outside diameter `d` (mm).
StandardSaddle SADSTD(Engine& e, float d);

// The routines the support dimensions call (the real ones unless a caller puts others in).
struct SupportDimensionRoutines {
    std::function<StandardSaddle(Engine&, float)> standardSaddle = SADSTD;
};

// Status-log level of the lines of the support dimensions.
inline constexpr long kSupdimStatusLevel = 1;
// Widening steps of a given base plate width at most (the contact angle passes 100 degrees
// long before on any shell).
inline constexpr int kWideningSteps = 10000;

// V_SUPDIM with the given routines (V_SUPDIM(e) of supports/steps.h takes the real ones).
void V_SUPDIM(Engine& e, const SupportDimensionRoutines& calls);

}  // namespace kalvo
