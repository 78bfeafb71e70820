#pragma once
// Words of the cone-to-cylinder junction record (ConeJuncRec) that the head-side steps read,
// and the component-store layout of the junction key and of the cover key that takes the
// junction record.

namespace kalvo::conejunc {

inline constexpr long ConeThk = 22;      // cone thickness reached
inline constexpr long CylRequired = 29;  // cylinder thickness required at the junction
inline constexpr long LargeEndCyl = 44;  // cylinder thickness reached at the large end
// The pressures up to which each end carries its load with the walls as built (0: no
// pressure makes it fail), hot and corroded and new and cold; written by the steps that
// check the junctions, after the check.
inline constexpr long LargeEndCarries = 49;
inline constexpr long LargeEndCarriesCold = 50;
inline constexpr long SmallEndCarries = 51;
inline constexpr long SmallEndCarriesCold = 52;
inline constexpr long kWords = 100;

// Component-store records.
inline constexpr long kJunctionRecords = 3;      // junction key: record, then HeadWork
inline constexpr long kCylinderRecords = 4;      // a cylinder's key
inline constexpr long kShellRecordWords = 50;    // shell words that stand for a head cylinder
inline constexpr long kCoverRewriteWords = 120;  // key words 1-120: the cover, 121-220: the
                                                 //   junction record

// The junction record as the junction pages print it (record 1, as stored).
namespace printed {
inline constexpr long Pressure = 1;        // design pressure P
inline constexpr long Alpha = 2;           // half-apex angle of the cone, degrees
inline constexpr long AlphaLimit = 3;      // Alpha above it: the junction needs the C2 formulas
inline constexpr long Length4 = 4;         // lengths of the design-data page
inline constexpr long Length14 = 14;
inline constexpr long Length31 = 31;
inline constexpr long Length46 = 46;
inline constexpr long Length47 = 47;
inline constexpr long Coefficient = 6;     // a coefficient (four decimals)
inline constexpr long Stress7 = 7;         // stresses
inline constexpr long Stress8 = 8;
inline constexpr long Stress9 = 9;
inline constexpr long Stress10 = 10;
inline constexpr long Factor11 = 11;       // factors
inline constexpr long Factor12 = 12;
inline constexpr long Factor13 = 13;
inline constexpr long Factor33 = 33;
inline constexpr long EcylC2 = 15;         // Ecyl by the C2 formula, allowances in
inline constexpr long EcylFm = 16;         // Ecyl by the fm formula, allowances in
inline constexpr long Length17 = 17;       // lengths of the reinforcement page
inline constexpr long Length18 = 18;
inline constexpr long Length19 = 19;
inline constexpr long Length20 = 20;
inline constexpr long Length21 = 21;
inline constexpr long Length22 = 22;
inline constexpr long Length23 = 23;
inline constexpr long Length34 = 34;
inline constexpr long Length35 = 35;
inline constexpr long Length36 = 36;
inline constexpr long Length37 = 37;
inline constexpr long Length38 = 38;
inline constexpr long Length39 = 39;
inline constexpr long Length48 = 48;
inline constexpr long Area24 = 24;         // areas
inline constexpr long Area25 = 25;
inline constexpr long Area26 = 26;
inline constexpr long Force27 = 27;        // forces
inline constexpr long Force28 = 28;
inline constexpr long Temperature = 30;    // design temperature
inline constexpr long Radiography = 40;    // radiography code
inline constexpr long Material41 = 41;     // second material of the reinforcement page
inline constexpr long Material42 = 42;     // second material of the design-data page
inline constexpr long Material43 = 43;     // first material of both pages
inline constexpr long Length44 = 44;       // the length printed after the junction lines
inline constexpr long DiameterBasis = 45;  // 2.0: the cylinder formula on Di, else on De1
inline constexpr long LargeEndCarries = conejunc::LargeEndCarries;
inline constexpr long SmallEndCarries = conejunc::SmallEndCarries;
}  // namespace printed

}  // namespace kalvo::conejunc
