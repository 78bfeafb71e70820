#pragma once
// Spacing of nozzle openings along the wall that carries them: how far the reinforcement
// zone of one opening may reach, and whether a neighbouring nozzle leaves room for both
// zones.

#include <cstdint>
#include <optional>

namespace kalvo {

struct Engine;

// The outcome of the spacing check of one opening.
struct SpacingResult {
    float limit = 0.f;      // available limit of the reinforcement zone along the wall
    std::int64_t flag = 0;  // 1: a neighbouring nozzle leaves no room for both zones
};

// NZSPAC: checks the opening of slot `slot` (a neck 61..70 or a dome cylinder 151..160)
// against the other nozzles of the same host and position code, the shell fittings and the
// edge of a cover or a carrying fitting. `reinforcementLimit` is the limit of reinforcement
// along the wall that the caller computed; it comes back lowered to half the cover's
// diameter for a nozzle on a cover. `givenLimit` is the limit given for the nozzle (0:
// none). Sets the current component (RunControl word 10) to the slot and posts the
// warnings of overlapping openings, interfering flanges, zones that do not fit and a given
// limit above the reinforcement limit. Any other slot posts nothing and gets the
// reinforcement limit as its limit.
SpacingResult NZSPAC(Engine& e, std::int64_t slot, float& reinforcementLimit, float givenLimit);

// The distance along the wall from the edge of the opening of nozzle part `part` (a neck or
// a dome part) to the edge of the nearest opening of another nozzle on the same wall, 0 where
// the two overlap (two nozzles at one place); nothing where no other nozzle stands on the
// wall. The edges are those of the outside diameters, the distance that of the axes round
// the circumference and along the axis (on a cover, in its plane).
std::optional<float> NextOpeningDistance(const Engine& e, long part);

}  // namespace kalvo
