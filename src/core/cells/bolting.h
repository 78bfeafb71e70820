#pragma once
// Master cells of the body flange bolting (slots 101 to 106).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::bolting {

inline constexpr MasterCell BoltingStandard{13, slot::FirstBodyBolting};  // cell 2501: bolting
                                                                          //   standard selector

inline constexpr MasterCell ShankValue{14, slot::FirstBodyBolting};  // cell 2701: from input 52
                                                                     //   (change keyword "SHNK");
                                                                     //   meaning not given
inline constexpr long Value5 = 5;  // of slots 101..105: from inputs 3244+k when not yet
                                   //   positive; the number of bolts (the weights step)
inline constexpr long Value6 = 6;  // of slots 101..105: from inputs 3204+k, the larger value of
                                   //   the flanges sharing it; meaning not given
inline constexpr long StudLength = 7;  // of slots 101..106: stud bolt length

inline constexpr long Value9 = 9;           // of slots 101..105: from inputs 3254+k when not yet
                                            //   positive; meaning not given
inline constexpr long StandardRating = 12;  // of slots 101..107 (flange slot + 84): the standard
                                            //   flange's pressure rating (class)
inline constexpr long BoltYieldStress = 17;  // of slots 101..106 and 131..140: yield stress of
                                            //   the bolting (word 20 of its general data)
// The bolting check of the pressure test, of slots 101..106 and 131..140.
inline constexpr long BoltTestStress = 18;   // test stress: test factor x stress ratio x the
                                             //   design allowable, truncated to a whole number
inline constexpr long BoltTestRatio = 19;    // stress ratio, ambient over design allowable
inline constexpr long BoltLeftOut = 20;      // 1.0: the test stress stays below 90 % of the
                                             //   yield, so the bolting sets no test ratio
inline constexpr long BoltStressLimit = 21;  // of slots 101..106 and 131..140: the bolt stress
                                             //   limit, 0.9 or input 1117 / 100 (at most 1) times
                                             //   column 17

// The bolting of the inside floating head (slot 102).
inline constexpr MasterCell FloatBoltSize{3, slot::FloatHeadBolting};      // cell 302: diameter
inline constexpr MasterCell FloatBoltCount{5, slot::FloatHeadBolting};     // cell 702
inline constexpr MasterCell FloatBoltCircle{6, slot::FloatHeadBolting};    // cell 902
inline constexpr MasterCell FloatBoltEstimate{9, slot::FloatHeadBolting};  // cell 1502: bolt
                                                                           //   diameter estimate
}  // namespace kalvo::cells::bolting

// ---- Body flange joints: the bolt hole the flange calculation writes back ----
namespace kalvo::cells::bolting {
inline constexpr long BoltHole = 8;  // of slots 101..105: bolt hole diameter (bolt + clearance)
}  // namespace kalvo::cells::bolting
