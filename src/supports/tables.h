#pragma once
// Tables of the supports: the default anchor bolt materials of a vertical unit, the friction
// coefficient of a saddle on its foundation and the allowable compressive stress of a steel
// column.

#include <array>

#include "core/codes.h"
#include "core/defaultbolting.h"
#include "materials/prop.h"

namespace kalvo {

// Anchor bolt material of the supports of a vertical unit (legs, brackets and skirts) when
// none is given, by the working design-code copy (core/defaultbolting.h).
constexpr float defaultAnchorBoltMaterial(float designCodeCopy) {
    return defaultbolting::anchor(designCodeCopy);
}

// SaddleFriction: friction coefficient by index 1 to 4 (steel on steel and the three
// others of the friction choice).
inline constexpr std::array<float, 4> SaddleFriction{0.45f, 0.40f, 0.15f, 0.10f};

// The friction coefficient of index `index`; an index below 1 or above 4 takes index 4.
float saddleFriction(long index);
// The index that `saddleFriction` reads for `index`.
long saddleFrictionIndex(long index);

// ColumnAllowTable: allowable compressive stress of a steel column, ksi, for KL/r = 21 to
// 120, one entry each (AISC allowable-stress design, Fy = 36 ksi).
inline constexpr long kFirstSlenderness = 21;
inline constexpr long kLastSlenderness = 120;
inline constexpr std::size_t kSlendernessEntries = 100;
extern const std::array<float, kSlendernessEntries> ColumnAllowTable;

// The allowable compressive stress for `slenderness` KL/r in the stress unit of
// `unitSystem` (1 psi, 2 N/mm2, 3 kgf/mm2; any other psi): KL/r up to 21 takes the first
// entry, above 120 (or no number) the last, otherwise the entry of the smallest whole
// slenderness not below KL/r; ksi times 1000 times 1, 0.006895 or 7.0307e-4.
float columnAllowable(float slenderness, long unitSystem);

}  // namespace kalvo
