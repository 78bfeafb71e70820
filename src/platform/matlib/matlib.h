#pragma once
// Material property library: answers one property request (property code, material
// number, temperature, thickness, second dimension) into the 30 answer words and the
// 80-character text of the request. The default library knows no material: it leaves
// the answer as the dispatcher cleared it, which reads as "no value".

#include <cstdint>
#include <span>

namespace kalvo {

class MaterialLibrary {
  public:
    virtual ~MaterialLibrary() = default;
    // `temperature` may be overwritten by a few requests (as the calculation passes it).
    virtual void prop(std::int64_t code, float materialNumber, float& temperature,
                      float thickness, float secondDim, std::span<float, 30> words,
                      std::span<char, 80> text) = 0;
    // KORLIND_SETVESSELDIVCLASSASME: the ASME division class of the vessel, handed over at
    // every set-up of the calculation section. A library that does not tell the classes
    // apart ignores it.
    virtual void setVesselDivClassAsme(float /*divisionClass*/) {}
};

class NoMaterialLibrary final : public MaterialLibrary {
  public:
    void prop(std::int64_t, float, float&, float, float, std::span<float, 30>,
              std::span<char, 80>) override {}
};

}  // namespace kalvo
