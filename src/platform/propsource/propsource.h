#pragma once
// Property source: answers material property requests in place of the engine's own
// material dispatcher, as the calculation asks them (property code, material number,
// temperature in/out, thickness, second dimension), into the 30 answer words and the
// 80-character text. None is installed in a run: the dispatcher with its databanks and
// libraries answers. Tests of the design steps install one to give a step the material
// values it is worked against.

#include <cstdint>
#include <span>

namespace kalvo {

class PropertySource {
  public:
    virtual ~PropertySource() = default;
    virtual void prop(std::int64_t code, float materialNumber, float& temperature,
                      float thickness, float secondDim, std::span<float, 30> words,
                      std::span<char, 80> text) = 0;
};

}  // namespace kalvo
