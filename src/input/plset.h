#pragma once
// General set-up of the calculation: design-code and unit factors, normalised type codes,
// tube surface, pitch and pattern defaults, and the material codes of the input turned into
// databank materials through the material index file of the material standard.

#include <cstdint>

namespace kalvo {

struct Engine;

// DEFMAT: the default material of `slot` under material set `materialSet` (the design-code
// selector, truncated: 1 ASME, 2 and 3 the RUVOZ-rule paths, 4 EN 13445). A slot outside
// the groups that have a default, or a set outside 1 to 4, leaves `material` unchanged.
void DEFMAT(std::int64_t slot, std::int64_t& material, float materialSet);

// The entry of a material index row (the product form) from which the material of `slot`
// is taken; 0 for a slot whose material is never looked up (and for slots outside 1 to
// 200).
long MaterialFormColumn(long slot);

// Product-form entry 14 of a material index row: the expansion joint.
inline constexpr long kMaterialIndexJointEntry = 14;

// The material that short material code `code` (1 to 100) stands for in product-form entry
// `entry` (1 to 25) of the material index of the job's material standard (master cell
// (122, 12)); 0 where the index holds none or cannot be read.
float MaterialIndexEntry(Engine& e, long code, long entry);

}  // namespace kalvo
