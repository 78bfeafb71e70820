#pragma once
// PROP: one property of one material at one temperature, the question every design step
// asks of the material data.

#include <cstdint>

#include "materials/state.h"

namespace kalvo {

struct Engine;

// Property codes.
namespace propcode {
inline constexpr std::int64_t GeneralData = 1;    // words 1-30: general data block
inline constexpr std::int64_t SecondData = 2;     // words 1-30: second data block (gaskets)
inline constexpr std::int64_t Name = 3;           // material name into the text field
inline constexpr std::int64_t Text40 = 4;         // 40-character material text
inline constexpr std::int64_t Allowable = 5;      // allowable stress
inline constexpr std::int64_t Yield = 6;          // yield strength
inline constexpr std::int64_t Expansion = 7;      // mean expansion coefficient, 10⁻⁶ per degree
inline constexpr std::int64_t Modulus = 8;        // modulus of elasticity, 10⁶ stress units
inline constexpr std::int64_t Nothing = 9;        // no request
inline constexpr std::int64_t Tensile = 10;       // tensile strength
inline constexpr std::int64_t BandMaterial = 11;  // material at the thickness or dimension
inline constexpr std::int64_t AboveBand = 12;     // material above the band
inline constexpr std::int64_t SecondName = 13;    // second material name
inline constexpr std::int64_t ChartText = 14;     // text led by the external-pressure chart
inline constexpr std::int64_t Notes = 15;         // notes of the allowable-stress table
inline constexpr std::int64_t Conductivity = 16;  // thermal conductivity
inline constexpr std::int64_t Uns = 17;           // text led by the UNS number
inline constexpr std::int64_t kLast = 17;
inline constexpr std::int64_t AllowableStress = Allowable;  // at the temperature
inline constexpr std::int64_t ForThickness = BandMaterial;  // replacement material valid for a
                                                            //   thickness and size (0: none)
inline constexpr std::int64_t ForSize = AboveBand;          // a further replacement of that kind
}  // namespace propcode

// Material numbers with a role of their own.
namespace matno {
inline constexpr float Graphite = 1668.0f;       // fixed values, no databank record
inline constexpr std::int64_t Fallback = 1107;   // stands in for refused dialogs
inline constexpr std::int64_t BoltingB7 = 1159;  // boltings that keep their allowable
inline constexpr std::int64_t BoltingL7 = 1287;  //   under the raised-allowable option
}  // namespace matno

// Asks for property `code` (1 to 17; any other code is taken as 1) of `materialNumber` at
// `temperature`, in the run's unit set (RunControl word 11), with `thickness` and
// `secondDim` for the band rules of codes 11 and 12. The answer is left in
// e.materials.matProp: word 1 the value of a numeric property, 0 or less when there is
// none; for code 1 the general data block; texts in the text field. The temperature is
// overwritten by code 5 under the raised-allowable option (70 °F or 20 °C) and by code 11
// under design code 3 below the thickness band (9999).
//
// Material numbers: 0 or less and 1 to 1000 outside 480 to 499 are default materials,
// 480 to 499 user-entered materials, above 1000 the material libraries and databanks; a
// number that is no number counts as 0. A material in no databank posts message 108.
void PROP(Engine& e, std::int64_t code, float materialNumber, float& temperature, float thickness,
          float secondDim);

// KORLIND_SETVESSELDIVCLASSASME: hands the ASME division class of the vessel to the ASME
// material library and keeps it for the run (e.materials.vesselDivClass).
void KORLIND_SETVESSELDIVCLASSASME(Engine& e, float divisionClass);

}  // namespace kalvo
