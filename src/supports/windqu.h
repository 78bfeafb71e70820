#pragma once
// Wind and seismic loads on the unit and on its supports: the velocity-pressure wind force
// of ASCE 7, the seismic component force Fp of ASCE 7 with the site coefficients Fa and Fv,
// and the forces of the NBC method where their inputs are given; the overturning moments,
// the load on one saddle or one leg, the result keys and the wind and seismic record.

#include <cstdint>
#include <functional>

namespace kalvo {

struct Engine;

// SUPLOD: the standard radial offsets of the supports of a vertical unit for the load per
// support: the anchor bolt offset and the radial extent of the base plate. A load beyond
// the largest standard size leaves both as they were.
void SUPLOD(Engine& e, std::int64_t unitSystem, float weight, std::int64_t supports, float& offset,
            float& extent);

using StandardOffsets = void(Engine& e, std::int64_t unitSystem, float weight,
                             std::int64_t supports, float& offset, float& extent);

// The routines the wind and seismic step calls (the real ones unless a caller puts others
// in).
struct WindRoutines {
    std::function<StandardOffsets> standardOffsets = SUPLOD;
};

// The overturning moment of the wind and seismic step at the supports of a vertical unit,
// chosen by the design load selection (input 97): 2 none, 3 the wind moment, 4 the seismic
// moment, any other value the larger of the two; turned from ft lbf (N m, kgf m) into the
// job's moment unit (in lbf, N mm, kgf mm).
float lateralSupportMoment(const Engine& e);

// Status-log level of the lines of the wind and seismic step.
inline constexpr long kWindStatusLevel = 1;

// V_WINDQU with the given routines (V_WINDQU(e, offset, flag) of supports/steps.h takes the
// real ones). `offset`, in and out: the anchor bolt offset of a vertical unit (run length
// unit); `flag`, out: 1 when the body flanges must be designed again with these loads.
void V_WINDQU(Engine& e, float& offset, float& flag, const WindRoutines& calls);

}  // namespace kalvo
