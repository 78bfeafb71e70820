#pragma once
// The supports of a vertical unit: a support ring, a skirt, or legs or brackets sized from
// the standard bracket table by the load per support, with the bracket and base plate
// checks, the anchor bolts (enlarged along the bolt table where short) and, on the metric
// path, the eight-size bracket table.

#include <functional>

namespace kalvo {

struct Engine;

// VDVSRING: the support ring of a vertical unit; stores its own support record.
void VDVSRING(Engine& e);
// SKIRTD: the skirt of a vertical unit; stores no support record.
void SKIRTD(Engine& e);
// LUGSIZ: the local check of a leg or bracket on the shell, on the support record being
// built in CompRecOut: `pad` (in and out) the pad setting, `c` the table dimension C,
// `minimum` the least bracket dimension, `used` and `found` the anchor bolt offsets of the
// wind step and of the support geometry.
void LUGSIZ(Engine& e, float& pad, float c, float minimum, float used, float found);
// LUGPLT: the base plate and anchor bolt loads of legs or brackets, on the same record.
void LUGPLT(Engine& e);
// ENBRCK: the EN 13445 check of legs or brackets, on LegCheckResults.
void ENBRCK(Engine& e);

using BracketCheck = void(Engine& e, float& pad, float c, float minimum, float used,
                          float found);

// The routines the vertical supports call (the real ones unless a caller puts others in).
struct VerticalSupportRoutines {
    std::function<void(Engine&)> ring = VDVSRING;
    std::function<void(Engine&)> skirt = SKIRTD;
    std::function<BracketCheck> bracketCheck = LUGSIZ;
    std::function<void(Engine&)> basePlate = LUGPLT;
    std::function<void(Engine&)> enCheck = ENBRCK;
};

// Status-log level of the lines of the vertical supports.
inline constexpr long kVersupStatusLevel = 1;

// V_VERSUP with the given routines (V_VERSUP(e, used, found) of supports/steps.h takes the
// real ones). `used`: the anchor bolt offset the wind step worked with; `found`, out on
// legs and brackets only: the anchor bolt offset of the support geometry.
void V_VERSUP(Engine& e, float used, float& found, const VerticalSupportRoutines& calls);

}  // namespace kalvo
