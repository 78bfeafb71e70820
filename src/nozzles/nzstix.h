#pragma once
// Pressure stress indices of a radial nozzle in a cylindrical shell: the alternative to the
// area balance, and the attachment sketch labels that say which weld details it covers.

#include <cstdint>

#include "core/block.h"
#include "nozzles/rein.h"

namespace kalvo {

struct Engine;

// Raises of the nozzle wall that one call of NZSTIX may make.
inline constexpr int kMaxIndexRaises = 50;

// NZSKET: the label of the attachment sketch of attachment type `type` (0 to 15) into
// `label` (8 characters, blank-filled); a type outside 0 to 15 leaves `label` as it was.
// When `checkRequest` is 1, `allowed` is set to 1 when the label is one of the sketches the
// stress-index method covers (compared on all 8 characters), else 0; a type outside 0 to
// 15 is never allowed.
void NZSKET(std::int64_t type, FixedText<8>& label, std::int64_t checkRequest,
            std::int64_t& allowed);

// The arguments of NZSTIX.
struct StressIndexArgs {
    long nozzle = 0;             // the neck slot N
    float required = 0.f;        // tr, the required thickness of the shell (host word 10)
    float radialOffset = 0.f;    // above 0: not a radial nozzle
    float materialClass = 0.f;   // class of the nozzle material (above 50: plate)
    const PartRecord* host = nullptr;  // host record H
    const PartRecord* neck = nullptr;  // neck record K
    bool large = false;          // the opening is large
    float attachmentType = 0.f;  // 0 to 15
};

// NZSTIX: evaluates the two pressure stress indices of a radial nozzle in a cylinder (the
// shell, a head cylinder or the shell cover cylinder), raising the nozzle wall to the next
// plate step or listed pipe wall while an index fails (not when column 21 of the slot is
// above 0). Writes items 1 to 34 of the stress-index values into words 401 to 434 of
// CompRecOut, posts warnings 807 and 808 for the indices that fail after the last
// evaluation, and sets column 29 of the slot to 1 when at least one index passed. Outside
// the method's range (a large opening, another host, a material too hot or too high in
// yield-to-tensile ratio, a bore above 24 in, a slender shell, an offset nozzle, a sketch
// not covered, a thickness, diameter or required thickness not above 0) it returns and
// leaves column 29 as it was.
void NZSTIX(Engine& e, const StressIndexArgs& a);

}  // namespace kalvo
