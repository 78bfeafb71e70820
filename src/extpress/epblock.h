#pragma once
// The external-pressure block of a component record (69 words, ExtPressBlock): what the
// external-pressure design and the Division 2 check write for the report and the ring
// design. Words in the caller's units unless said otherwise.

#include "core/block.h"

namespace kalvo {

using ExtPressBlock = Block<float, 69, "ExtPressBlock">;

namespace epw {
inline constexpr long NominalThickness = 3;
inline constexpr long DesignPressure = 8;
inline constexpr long InsideAllowance = 11;
inline constexpr long OutsideAllowance = 12;
inline constexpr long EllipseRatio = 14;  // D/2h of an ellipsoidal head
inline constexpr long FormingAllowance = 18;
inline constexpr long CheckedThickness = 21;  // given thickness less all allowances
inline constexpr long ElasticPlasticPa = 27;
inline constexpr long CoverE = 28;    // covers under the Division 2 check: E, Fy, Fhe, Fhe/Fy,
inline constexpr long CoverFha = 34;  //   Fic, FS, Fha in words 28 to 34
inline constexpr long GoverningPa = 45;
inline constexpr long RequiredThickness = 48;
inline constexpr long CoverRadius = 54;
inline constexpr long ExtraAllowance = 64;
inline constexpr long CheckGiven = 68;  // above 0: the given thickness is checked
}  // namespace epw

}  // namespace kalvo
