#pragma once
// Master cells of the expansion joint (slots 46, 117, 119 and 120).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::expjoint {

inline constexpr MasterCell ExpJointOD{3, 117};        // cell 517: outside diameter
inline constexpr MasterCell ExpJointCell119{14, 119};  // cell 2719: from input ExpJointValue1399;
                                                       //   meaning not given
inline constexpr MasterCell ExpJointCell120{14, 120};  // cell 2720: from input ExpJointValue1400;
                                                       //   meaning not given
inline constexpr MasterCell ExpJointRequest{16, 46};   // cell 3046: 1 a tubesheet calls for a
                                                       //   joint
inline constexpr MasterCell ExpJointMarginSkip{17, 46};  // cell 3246: not 0 keeps the tubesheet
                                                        //   thickness-margin warning back;
                                                        //   meaning not given further

inline constexpr long Location = 5;  // of slot 117: location code on the shell
inline constexpr long Value9 = 9;    // of slots 115..117: meaning not given; a nozzle on a jacket or
                                   //   joint sets it to twice its diameter, the shell
                                   //   design length takes off half of it

}  // namespace kalvo::cells::expjoint
