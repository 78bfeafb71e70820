#pragma once
// Words of the fixed-tubesheet work record (CompWork, core/records/tsfix.h) that only the
// plate-by-plate design of a double tubesheet reads.

namespace kalvo::tsfix::work {

inline constexpr long PlateShellSideTemp = 118;  // design temperature of the shell-side
inline constexpr long PlateTubeSideTemp = 119;   //   (second) and of the tube-side plates

}  // namespace kalvo::tsfix::work
