#pragma once
// Words and keys of the component records that the section drivers of the detailed report
// test and assemble: the shape and the external design pressure of a pressure component's
// record, and the junction records of cone components and conical nozzle parts.

#include "core/kettle.h"
#include "core/slots.h"

namespace kalvo::compreport {

inline constexpr long Shape = 15;  // shape code of the component; kConeShape a cone
inline constexpr float kConeShape = 6.f;
inline constexpr long ExternalPressure = 58;  // external design pressure; 0 none

// The junction record of a cone component: that of the front cover, of the rear cover, and
// of any other cone (the kettle reducer's key).
inline constexpr long FrontCoverJunctionKey = slot::FrontConeLargeEnd;
inline constexpr long RearCoverJunctionKey = slot::RearConeLargeEnd;
inline constexpr long ConeJunctionKey = kettle::JunctionKey;

// The junction record of a conical nozzle part (neck, dome part or dome cylinder).
constexpr long NozzlePartJunctionKey(long part) {
    return part + 120;
}

}  // namespace kalvo::compreport
