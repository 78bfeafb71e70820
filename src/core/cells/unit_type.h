#pragma once
// The type codes of the unit's shell and of its front and rear heads (the heads' cylinders
// hold them in their slots). Kept apart from the cylinder dictionary: most steps read the
// unit's type and nothing else of a cylinder.

#include "core/master.h"

namespace kalvo::cells::cylinder {

inline constexpr MasterCell ShellType{1, 1};      // cell 1: shell type code
inline constexpr MasterCell FrontHeadType{1, 2};  // cell 2: front head type code
inline constexpr MasterCell RearHeadType{1, 3};   // cell 3: rear head type code
inline constexpr MasterCell FrontHeadMaterial{2, 2};  // cell 202: material of the front head

}  // namespace kalvo::cells::cylinder
