#pragma once
// Materials: the property dispatcher's run state.

#include "core/block.h"

namespace kalvo {

// Words of the general data block (property code 1) that the shared helpers read.
namespace matprop {
inline constexpr long GroupCode = 4;  // 101: plate thickness rounds to the general step
inline constexpr long TypeIndex = 5;  // 1 to 20: material type (thickness groups, walls)
inline constexpr long PlateEquivalent = 7;  // plate material of a pipe material
inline constexpr long JointThicknessLimit = 24;  // thickness above which the joint class rises
inline constexpr long PNumber = 16;   // P-number code: P x 100 + sub-letter (901: P-No. 9A),
                                      //   or that x 100 in the newer editions' data
inline constexpr long PGroup = 17;    // group number within the P-number
inline constexpr long SizeA = 26;     // two size values of a sized product (run's length
inline constexpr long SizeB = 27;     //   unit)
}  // namespace matprop


// MatProp: the answer of the last material property request. Words 1 to 30 are the
// numeric result (word 1 the property asked for; after property code 1 the material's
// general data block: word 4 the group code, word 5 the material type index, ...), the
// text field the material name or another text of the material. Every request
// overwrites it; a caller copies what it needs before the next request.
struct MatPropBlock {
    Block<float, 30, "MatProp"> word{};
    FixedText<80> text;

    float& operator()(long i) { return word(i); }
    float operator()(long i) const { return word(i); }
};

struct MaterialsState {
    MatPropBlock matProp;
};

}  // namespace kalvo
