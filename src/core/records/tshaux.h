#pragma once
// Words of the tubesheet values block TshAuxCom that the tubesheet reports read: the
// kettle-shell modulus data kept as two-element arrays (element 1 or 2 by side).

namespace kalvo::tshaux {

// TshAuxCom: single-precision words, 1-based; the block runs to word 33.
inline constexpr long kWords = 33;
// The TEMA fixed tubesheets: the allowable tube compressive stress of conditions 1 to 4 (word
// c), and the tube end-fixity factor k of the front and the rear tubesheet.
constexpr long TubeCompAllowable(long c) { return c; }
inline constexpr long EndFixity = 32;  // element side: word 31 + side
inline constexpr long TubeMetalTemp = 5;  // tube metal temperature of the double tubesheets
// Double tubesheet of type 2 (TEMA removable-bundle design).
inline constexpr long DblShellSideTemp = 6;       // shell-side design temperature
inline constexpr long DblTubeSideTemp = 7;        // tube-side design temperature
inline constexpr long DblSecondPlateAllowable = 8;  // second plate, at the shell-side temperature
inline constexpr long DblTshAllowable = 9;        // tubesheet, at the tube-side temperature
// First word of each two-element array of the kettle-shell modulus data; element `side`
// is word first + side - 1.
inline constexpr long EffectiveModulus = 10;    // Eeff, full units
inline constexpr long ShellModulus = 12;        // E x 10^6 of the plain shell
inline constexpr long EndCylLength = 14;        // l1, each plain end cylinder of the shell
inline constexpr long ShellThickness = 16;      // t
inline constexpr long ShellMeanDiameter = 18;   // d = OD - t
inline constexpr long KettleLength = 20;        // c, the kettle cylinder
inline constexpr long KettleThickness = 22;     // tk
inline constexpr long KettleMeanDiameter = 24;  // dk = OD - tk of the kettle cylinder
inline constexpr long ConeLength = 26;          // a, axial length of each reducer cone
inline constexpr long ConeThickness = 28;       // b
inline constexpr long LengthBetweenTsh = 30;    // L, length between the tubesheets

// Indexed views of the same words for the fixed-tubesheet report pages.
// The double-tubesheet values 1 to 5: tube metal temperature, the two plate design
// temperatures, the second-plate allowable, the tubesheet allowable (words 5 to 9).
constexpr long DblPlateValue(long i) { return 4 + i; }
// The kettle-shell modulus data, array i (1 Eeff, 2 E, 3 l1, 4 t, 5 D - t, 6 lk, 7 tk,
// 8 Dk - tk, 9 cone length, 10 cone thickness, 11 L), element s (1 front, 2 rear).
constexpr long KettleModulusData(long i, long s) { return EffectiveModulus + 2 * (i - 1) + (s - 1); }
// The tube end-fixity (equivalent length) factor of side s.
constexpr long TubeLengthFactor(long s) { return EndFixity + s - 1; }

}  // namespace kalvo::tshaux
