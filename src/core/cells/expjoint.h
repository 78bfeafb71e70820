#pragma once
// Master cells of the expansion joint (slot 117).

#include "core/master.h"

namespace kalvo::cells::expjoint {

inline constexpr long Location = 5;  // of slot 117: location code on the shell
inline constexpr long Value9 = 9;    // of slots 115..117: meaning not given; a nozzle on a jacket or
                                   //   joint sets it to twice its diameter, the shell
                                   //   design length takes off half of it

}  // namespace kalvo::cells::expjoint
