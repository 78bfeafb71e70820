#pragma once
// Words of a material databank record that the engine names (the general data block).

#include <cstddef>

namespace kalvo::matword {

// 0-based positions in the general data block as ALWSTR takes it.
inline constexpr std::size_t Group = 3;      // word 4: material group
inline constexpr std::size_t Class = 4;      // word 5: material class
inline constexpr std::size_t Record19 = 18;  // word 19
inline constexpr std::size_t Tensile = 20;   // word 21: room-temperature tensile strength
inline constexpr std::size_t Variant = 21;   // word 22: class-3 variant flag

// 1-based word of the material properties (matProp).
inline constexpr long PropValue = 1;   // the value of a numeric property
inline constexpr long PropGroup = 4;   // material group (general data, property 1)
inline constexpr long PropClass = 5;   // material class (general data, property 1)
inline constexpr long PropCompanion = 7;  // plate-equivalent material (general data); 0 none
inline constexpr long ExtPressureChart = 18;  // word 18: the external-pressure chart number (of a
                                              //   user-entered material the fifth answer of the
                                              //   material dialog)
inline constexpr long BoltStrength = 20;  // word 20 of a bolting's general data: the strength
                                         //   the nozzle bolting's allowed stress is a fraction of
inline constexpr long B16Group = 28;  // B16.5 material group of the rating record
// Words of the second data block (property 2) of a gasket material.
inline constexpr long GasketThickness = 3;  // gasket thickness
inline constexpr long GasketKind = 6;       // 1 flat ring, 2 spiral wound, 3 ring joint
// Poisson's ratio in the general data (property 1).
inline constexpr long PropPoisson = 25;

// The default material of the small connections a nozzle of this material carries; 0 none.
inline constexpr long PropConnectionMaterial = 9;

}  // namespace kalvo::matword
