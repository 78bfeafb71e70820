#pragma once
// Words of the partition plate record (component store key 44, 45 or 114: one record of 100
// words) that the flat partition plate design writes. Cases 1 to 3 are the edge conditions of
// the plate formula: 1 the plate of aspect L / W, 2 and 3 the two kinds of long-side support.

namespace kalvo::partplate {

inline constexpr long Records = 1;
inline constexpr long RecordSize = 100;  // words 1-100, cleared before the plate is filled
inline constexpr long Cases = 3;

inline constexpr long Coefficient(long k) {  // words 1-3: coefficient B of case k
    return k;
}
inline constexpr long CarriedPressure(long k) {  // words 4-6: pressure the thickness carries
    return 3 + k;
}
inline constexpr long Allowable = 11;     // allowable stress S
inline constexpr long Corrosion = 12;     // corrosion allowance c
inline constexpr long Pressure = 13;      // design pressure difference, given or derived
inline constexpr long Required(long k) {  // words 14-16: required thickness of case k
    return 13 + k;
}
inline constexpr long Length = 17;               // plate length L
inline constexpr long Width = 18;                // plate width W
inline constexpr long CoefficientCopy(long k) {  // words 19-21: coefficient B again
    return 18 + k;
}
inline constexpr long Ratio(long k) {  // words 22-24: aspect ratio used in case k
    return 21 + k;
}
inline constexpr long SideA(long k) {  // words 25-27: side a of case k
    return 24 + k;
}
inline constexpr long SideB(long k) {  // words 28-30: side b of case k, the span
    return 27 + k;
}
inline constexpr long Governing = 31;          // governing case 1-3
inline constexpr long SizeMinimum = 32;        // minimum thickness by nominal size (TEMA classes)
inline constexpr long LongBaffleDefault = 33;  // default longitudinal baffle thickness
inline constexpr long Load = 34;               // the pressure difference q the plate formula
                                               //   takes, in the stress unit

}  // namespace kalvo::partplate
