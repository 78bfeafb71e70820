#pragma once
// Words of the internal-pressure results of a cylinder in its component record (record 1
// of the write buffer, words 1 to 50), and the words of the nozzle neck rule (UG-45 with
// the UG-16(b) minimum) in record 3 of a nozzle neck. Record r, word w of the buffer is
// word 100 (r - 1) + w.

namespace kalvo::cylrec {

// Record 1.
inline constexpr long CorrodedID = 1;           // corroded inside diameter
inline constexpr long Efficiency = 2;           // joint efficiency E (read under design code 2)
inline constexpr long RequiredPlusTol = 3;      // t_req + mill under-tolerance
inline constexpr long Thickness = 4;            // final thickness
inline constexpr long OD = 5;                   // outside diameter
inline constexpr long Stress = 6;               // allowable stress at the design temperature
inline constexpr long Mawp = 7;                 // maximum allowable pressure, hot and corroded
inline constexpr long SecondEfficiency = 8;     // E2, preset by the caller
inline constexpr long StressAgain = 9;          // S again
inline constexpr long WallE2 = 10;              // wall with E2 and no corrosion
inline constexpr long NeckStdWall = 11;         // t_b3 of the nozzle rule
inline constexpr long Radiography = 12;         // radiography class
inline constexpr long Corrosion = 13;           // corrosion allowance (0 with credited cladding)
inline constexpr long MaterialUsed = 14;        // material number used
inline constexpr long CoverMark = 15;           // 0; code::kCoverStoreMark in the copy stored
                                                //   for a cover designed as a cylinder
inline constexpr long Required = 16;            // t_req
inline constexpr long Pressure = 17;            // design pressure
inline constexpr long Temperature = 18;         // design temperature
inline constexpr long DiameterAllowance = 19;   // read: taken off the corroded inside diameter
inline constexpr long RatedThickness = 20;      // the wall the maximum allowable pressures take,
                                                //   allowances and mill tolerance included: the
                                                //   final thickness unless a later rule added
                                                //   wall it leaves uncredited
inline constexpr long UnderTolerance = 21;      // mill under-tolerance u
inline constexpr long WallLessCladding = 22;    // t - cladding thickness
inline constexpr long TemaMinimum = 23;         // TEMA minimum (nozzle necks: t_UG45)
inline constexpr long RequiredPlusTol2 = 24;    // t_req + u
inline constexpr long Map = 25;                 // maximum allowable pressure, cold and new
inline constexpr long ColdOrEffective = 26;     // t_req,cold + u, or the effective wall
inline constexpr long Word27 = 27;              // S/0.85 of class 25 (design code 2: data word 3)
inline constexpr long Word28 = 28;              // design code 2: data word 4
inline constexpr long Word29 = 29;              // wall with S/0.85 and E2 (design code 2: word 5)
inline constexpr long LongitudinalWall = 30;    // wall for the longitudinal stress
inline constexpr long CircEfficiency = 31;      // circumferential joint efficiency
inline constexpr long LongitudinalStress = 32;  // stress used for the longitudinal wall
inline constexpr long ColdStress = 41;          // allowable stress, cold
inline constexpr long ExtraAllowance = 43;      // pipe: u; otherwise the extra allowance x
inline constexpr long HostTypeIndex = 46;       // read: material type index of a neck's host
inline constexpr long DiameterBasis = 47;       // 1 outside diameter given, 2 inside diameter

// Record 3 (word numbers within the record).
namespace neck {
inline constexpr long BaseWall = 1;         // t_b1
inline constexpr long BasePlus = 2;         // t_b1 + c + u + x
inline constexpr long StdWall = 3;          // t_b3
inline constexpr long PressureWall = 4;     // t_a = t_req + u + x
inline constexpr long Ug45Wall = 5;         // t_UG45
inline constexpr long OtherPlus = 6;        // t_o + c + u + x
inline constexpr long Ug16Minimum = 7;      // UG-16(b) minimum with allowances
inline constexpr long HostExtPlus = 8;      // t_ext(host) + u + x
inline constexpr long Tb = 9;               // t_b
inline constexpr long Tb2 = 10;             // max(words 2, 7, 8)
inline constexpr long CladdingStress = 11;  // the cladding's allowable stress
inline constexpr long Word38 = 38;          // max(words 39, 40)
inline constexpr long Word39 = 39;          // max(t_req, word 47)
inline constexpr long Word40 = 40;          // min(words 43, 44)
inline constexpr long BaseCorroded = 41;    // t_b1 + c
inline constexpr long HostExt = 42;         // t_ext(host)
inline constexpr long Word43 = 43;          // max(words 41, 42)
inline constexpr long TablePlus = 44;       // UG-45 table wall + c + u + x
inline constexpr long TableWall = 45;       // UG-45 table wall
inline constexpr long Required = 46;        // t_req
inline constexpr long OtherCorroded = 47;   // t_o + c
}  // namespace neck

// The whole-cylinder design: further words of record 1, the external-pressure block (words
// 51 to 119; block word b is word kExtBlockOffset + b), record 2 by buffer word (record 2
// word w is word 100 + w) and the record count.
inline constexpr long ExtRequiredBare = 40;  // external-pressure wall without allowances
inline constexpr long NetThickness = 44;
inline constexpr long ExtRequired = 50;  // wall external pressure requires
inline constexpr long kExtBlockOffset = 50;
inline constexpr long ExtRingLength = 57;
inline constexpr long ExtTubeCheck58 = 58;  // of the tubes' external check; meaning not given
inline constexpr long ExtDesignLength = 70;
inline constexpr long ExtTubeCheck77 = 77;  // of the tubes' external check; meaning not given
inline constexpr long ExtGoverningPa = 95;
inline constexpr long ExtTotal = 98;
inline constexpr long ExtLongest = 99;
inline constexpr long R2ExtBare = 113;    // record 2 word 13
inline constexpr long R2Tolerance = 114;  // record 2 word 14
inline constexpr long R2Word15 = 115;     // record 2 word 15; meaning not given
inline constexpr long R2GivenThk = 118;   // record 2 word 18
inline constexpr long R2RingCount = 119;  // record 2 word 19
inline constexpr long R2RingMaterial = 120;
inline constexpr long R2RingSpacing = 122;  // record 2 word 22: the rings' given spacing
inline constexpr long R2RingsSized = 124;   // record 2 word 24: rings sized (their count)
inline constexpr long R2RingHeight = 150;  // record 2 word 50
inline constexpr long R2RingWidth = 151;
inline constexpr long kClearedWords = 500;
inline constexpr long kRecords = 4;

// Word w of record r of the buffer.
constexpr long at(long record, long word) {
    return 100 * (record - 1) + word;
}

}  // namespace kalvo::cylrec
