#pragma once
// Materials: the property dispatcher's run state.

#include <cstdint>
#include <functional>

#include "run/blocks.h"

namespace kalvo {

struct Engine;

// MatProp: the answer of the last material property request. Words 1 to 30 are the
// numeric result (word 1 the property asked for; after property code 1 the material's
// general data block: word 4 the group code, word 5 the material type index, ...), the
// text field the material name or another text of the material. Every request
// overwrites it; a caller copies what it needs before the next request.
struct MatPropBlock {
    Block<float, 30> word{};
    FixedText<80> text;

    float& operator()(long i) { return word(i); }
    float operator()(long i) const { return word(i); }
};

// The property request as the calculation makes it: property code, material number,
// temperature (in/out), thickness, second dimension. The answer goes to MatProp.
using PropRequest = std::function<void(Engine& e, std::int64_t code, float materialNumber,
                                       float& temperature, float thickness, float secondDim)>;

struct MaterialsState {
    MatPropBlock matProp;
    // Answers property requests while the material dispatcher is not part of the engine
    // (tests put a small fake here). Empty: every request answers "no value".
    PropRequest propHook;
};

}  // namespace kalvo
