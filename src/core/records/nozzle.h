#pragma once
// The component-store records of the nozzles: their keys, how many 100-word blocks each
// key holds (the key's first write fixes it), and the layout of the pad record and of the
// junction record. Keys of the neck, dome part, flange, pads and dome cylinder are their
// slots (core/slots.h).

#include <array>

#include "core/records/compstore.h"
#include "core/slots.h"

namespace kalvo::nozrec {

// ---- Keys ----
// The cone-to-cylinder junction record of a conical dome part of nozzle n: neck + 130.
constexpr long JunctionKey(long n) {
    return slot::NozzleJunction(n);
}
// The WRC 107 local-stress record of nozzle n. Neck + 127 would share keys 191 to 197 with
// the junction records of nozzles 1 to 7, and the first write of a key fixes its block
// count for both; these records take keys 241 to 250, which no other record uses.
inline constexpr long kWrcKeyBase = 240;
constexpr long WrcKey(long n) {
    return kWrcKeyBase + n;
}
static_assert(WrcKey(slot::kNozzles) <= compstore::kKeys);
// The local-load record of nozzle n by curve-fitted stress factors: 200 + n.
constexpr long CurveFitKey(long n) {
    return 200 + n;
}
// The bolted-joint record of the floating-head nozzle.
inline constexpr long FloatingNozzleJointKey = 27;

// ---- Words of a cylinder, head or cover record that the opening steps read ----
// (the host that carries the opening, and the neck or dome cylinder)
namespace part {
inline constexpr long CorrodedID = 1;       // corroded inside diameter
inline constexpr long Efficiency = 2;       // joint efficiency (of the neck: En)
inline constexpr long Thickness = 4;        // nominal thickness
inline constexpr long OD = 5;               // outside diameter
inline constexpr long HotStress = 6;        // allowable stress at the design temperature
inline constexpr long NeckMawp = 7;         // of the neck: maximum allowable pressure, hot and
                                            //   corroded
inline constexpr long Stress = 9;           // allowable stress for the reinforcement balance
inline constexpr long Required = 10;        // required thickness
inline constexpr long NeckStdWall = 11;     // of the neck: standard wall of the nozzle rule
inline constexpr long Corrosion = 13;       // corrosion allowance c
inline constexpr long Material = 14;        // material number
inline constexpr long Shape = 15;           // 0 cylinder, 1 and 4 flat, 2 ellipsoidal,
                                            //   3 torispherical, 5 dished, 7 hemispherical
inline constexpr long HeadGeometry17 = 17;  // of the host: handed to the pressure formula,
                                            //   which does not use it
inline constexpr long NeckPressure = 17;    // of the neck: design pressure
inline constexpr long CrownRadius = 18;     // of a head host: crown radius
inline constexpr long KnuckleRadius = 19;   // of a head host: knuckle radius
inline constexpr long HeadGeometry20 = 20;  // of the host: handed to the pressure formula,
                                            //   which does not use it
inline constexpr long EllipsoidRatio = 21;  // diameter over twice the depth (0: not given)
inline constexpr long UnderTolerance = 21;  // of the neck: mill under-tolerance
inline constexpr long CladThickness = 22;   // of the host: thickness less the cladding, used
                                            //   without corrosion allowance under cladding
                                            //   kind 2
inline constexpr long NeckMap = 25;         // of the neck: maximum allowable pressure, cold and
                                            //   new
inline constexpr long ColdStress = 41;      // allowable stress at the cold temperature
inline constexpr long Allowance = 43;       // thickness allowance (under-tolerance, thinning)
}  // namespace part

// ---- Blocks per key ----
inline constexpr long kPartBlocks = 4;           // neck and dome cylinder (the cylinder design
                                                 //   writes first)
inline constexpr long kFlangeBlocks = 5;         // nozzle flange, neck + 20
inline constexpr long kPadBlocks = 6;            // pad records, neck + 30 and neck + 100
inline constexpr long kWrcBlocks = 5;            // WrcKey(n)
inline constexpr long kJunctionBlocks = 3;       // JunctionKey(n)
inline constexpr long kCurveFitBlocks = 5;       // CurveFitKey(n)
inline constexpr long kFloatingJointBlocks = 1;  // FloatingNozzleJointKey

// ---- Pad record (six blocks) ----
// Words 1 to 74: the reinforcement's output words; 1, 2, 3 and 74 are pre-filled by the
// opening check from the given weld legs and attachment type.
inline constexpr long PadNeckWeld = 1;           // fillet leg between pad and neck (0 without pad)
inline constexpr long PadShellWeld = 2;          // fillet leg between pad and shell (0 without pad)
inline constexpr long NeckShellWeld = 3;         // fillet leg between neck and shell; 0 when word 1
                                                 //   is above 0
inline constexpr long PadThickness = 4;          // pad thickness ep; thickened form: the height Q
inline constexpr long PadDiameter = 5;           // pad outside diameter Dp (0 without pad)
inline constexpr long NeckSideDiameter = 6;      // Ro; thickened form: the neck diameter de
inline constexpr long ShellArea = 7;             // Afs / 2
inline constexpr long NeckArea = 8;              // Afb / 2
inline constexpr long WeldArea = 9;              // 0: the weld area is not counted
inline constexpr long PressureForce = 10;        // P Ap / 2
inline constexpr long PadArea = 11;              // Afp / 2
inline constexpr long InwardWeld = 27;           // fillet leg of the inward projection
inline constexpr long NeckLengthCounted = 28;    // lb
inline constexpr long ZoneHalfWidthNeck = 29;    // (ls + de) / 2; thickened form (ls + Ro) / 2
inline constexpr long NeckRaisedThickness = 30;  // neck thickness after the last raise (0: none)
inline constexpr long PadMaterialUsed = 31;      // pad material finally used
inline constexpr long PadStress = 32;            // pad allowable stress fp at design temperature
inline constexpr long NeckStressRatio = 33;      // neck-to-shell stress ratio, at most 1
inline constexpr long PadStressRatio = 34;       // pad-to-shell stress ratio, at most 1
inline constexpr long ZoneHalfWidth = 35;        // (ls + Ro) / 2
inline constexpr long InwardLength = 36;         // inward neck length counted lbi
inline constexpr long SmallOpening = 37;         // 1: the opening is too small to need a check
inline constexpr long InwardArea = 38;           // Afi / 2
inline constexpr long ShellMeanDiameter = 40;    // De - es (2 ris + es for shapes 2 and 3)
inline constexpr long ShellAnalysisThk = 41;     // es, not below 0
inline constexpr long NeckMeanDiameter = 42;     // de - eb (Ro - eb' for the thickened form)
inline constexpr long NeckAnalysisThk = 43;      // eb' = eb + S
inline constexpr long InwardMeanDiameter = 44;   // Ro - 2 c - ebi
inline constexpr long InwardThk = 45;            // ebi
inline constexpr long ReinforcementForm = 46;    // F3: 0 ordinary, 1 thickened neck, 2 form 2
inline constexpr long LastClearedOutput = 48;    // the reinforcement clears words 1 to 48
inline constexpr long Capacity = 49;             // C / 2
inline constexpr long OpeningMawp = 57;          // C / Ap
inline constexpr long OpeningMawpCold = 58;      // Cambient / Ap
inline constexpr long ShellRequiredNet = 59;     // host required thickness - c - allowance, >= 0
inline constexpr long NeckRequiredNet = 60;      // neck required thickness - c - allowance
inline constexpr long HalfPressureArea = 68;     // Ap / 2
inline constexpr long SmallOpeningLimit = 69;    // 0.14 lso
inline constexpr long LengthFactor = 70;         // k
inline constexpr long OpeningRatio = 71;         // x = d / lso
inline constexpr long ReinforcementKind = 72;    // 15 no pad, 16 pad, 17 thickened, 18 form 2
inline constexpr long AttachmentType = 74;       // attachment type
inline constexpr long LastReinforcementOutput = 74;
// Words 81 to 200: a copy of words 1 to 120 of the part's cylinder record.
inline constexpr long FirstPartCopy = 81;
inline constexpr long LastPartCopy = 200;
inline constexpr long FirstKeptOnRestore = 201;  // words 201 to 210 of a part's record survive
inline constexpr long LastKeptOnRestore = 210;   //   the opening check's re-store of the neck
inline constexpr long KnuckleShare = 260;      // host knuckle radius / 1.414 (torispherical head
                                               //   at position code 1 or 9), else 0
inline constexpr long FirstStressIndex = 401;  // words 401 to 434: the stress-index values
inline constexpr long LastStressIndex = 434;
// Items of the stress-index values: item i is pad record word 400 + i.
namespace stix {
inline constexpr long HostOD = 1;            // Do
inline constexpr long HostID = 2;            // Di (meaningful only when Do is not positive)
inline constexpr long HostThk = 3;           // T
inline constexpr long NozzleThk = 4;         // t, after raising
inline constexpr long NozzleOD = 5;          // do
inline constexpr long NozzleID = 6;          // do - 2 t
inline constexpr long Lambda = 7;            // (dm / Dm) sqrt(Dm / T)
inline constexpr long NozzleDecay = 8;       // 0.5 sqrt(dm t)
inline constexpr long Index1 = 9;            // K1
inline constexpr long Index2 = 10;           // K2
inline constexpr long RadiusRatio = 11;      // Rm / T
inline constexpr long HostDecay = 12;        // 1.8 sqrt(Dm T)
inline constexpr long HostMeanDiameter = 13;    // Dm
inline constexpr long NozzleMeanDiameter = 14;  // dm
inline constexpr long Projection = 15;       // column 12 of the nozzle slot
inline constexpr long Required = 16;         // tr
inline constexpr long DesignTemp = 17;       // design temperature of the host's side
inline constexpr long LastTempLimit = 18;    // temperature limit of the last material checked
inline constexpr long HostYield = 19;        // host material: yield, tensile strength, ratio
inline constexpr long HostTensile = 20;
inline constexpr long HostRatio = 21;
inline constexpr long NozzleYield = 22;      // nozzle material: the same
inline constexpr long NozzleTensile = 23;
inline constexpr long NozzleRatio = 24;
inline constexpr long DiameterRatio = 25;    // dm / Dm
inline constexpr long SlenderRatio = 26;     // Dm / T
inline constexpr long Limit1 = 27;           // 2.95 T / tr
inline constexpr long Limit2 = 28;           // (0.005 lambda + 0.93) tr / T
inline constexpr long C1 = 29;               // constants c1 and c2 of K2
inline constexpr long C2 = 30;
inline constexpr long HostTempLimit = 31;    // temperature limits of the host and the nozzle
inline constexpr long NozzleTempLimit = 32;  //   material
inline constexpr long RadiusRatioLimit = 33;  // 100 or 250
inline constexpr long ThicknessRatio = 34;   // t / T
inline constexpr long kItems = 34;
}  // namespace stix
constexpr long StressIndexItem(long item) {
    return FirstStressIndex - 1 + item;
}
inline constexpr long LastClearedPadWord = 500;  // the opening check clears words 1 to 500
inline constexpr long kPadRecordSize = kPadBlocks * compstore::kRecordWords;

// ---- Junction record (three blocks) ----
// Words 1 to 100: the junction check's result record; words 101 to 300: words 1 to 200 of
// the head work area the check used.
inline constexpr long JunctionRequiredThk = 29;  // thickness the junction requires of the
                                                 //   cylinder
inline constexpr long JunctionDesignTemp = 30;   // design temperature handed to the check
inline constexpr long LastJunctionResult = 100;
inline constexpr long FirstHeadWork = 101;  // HeadWork word w is word 100 + w
inline constexpr long LastHeadWork = 300;
inline constexpr long kJunctionRecordSize = kJunctionBlocks * compstore::kRecordWords;

}  // namespace kalvo::nozrec

// ---- Nozzle driver: words of the part records it reads ----
namespace kalvo::nozrec::part {
inline constexpr long CalculatedThk = 3;  // calculated thickness
}  // namespace kalvo::nozrec::part

// ---- Reinforcement report pages: the record set as assembled for printing ----
namespace kalvo::nozrec::reportset {
// Buffer word = base + record word: host words 1-120, neck words 1-50, pad words 1-80.
inline constexpr long HostBase = 0;
inline constexpr long NeckBase = 120;
inline constexpr long PadBase = 170;
// Record words the reinforcement pages print that have no other name.
inline constexpr long HostTextWord = 12;     // host: its text on the page is text word + 19
inline constexpr long HostExternalPressure = 58;  // host: external design pressure
inline constexpr long OutsideAllowance = 48;      // host and neck: outside corrosion
                                                  //   allowance CAO
inline constexpr long NeckTemperature = 18;  // neck: design temperature
inline constexpr long PadWord51 = 51;        // pad: printed with the length unit
// The assembly of the set: the host record as read, then the neck words 1-50 at NeckBase
// and the pad's word ranges at their places, in this order (a later copy over an earlier
// one); under EN 13445 the pad's words 401-500 go over their own places last. The pages
// read pad words 1-80 at PadBase + w (the results of the area balance reach word 74), so
// all eighty are copied there, and pad words 201-250 follow at 251-300.
struct PadCopy {
    long first, count, at;
};
inline constexpr long NeckWords = 50;
inline constexpr std::array<PadCopy, 3> kPadCopies = {{{1, 80, PadBase + 1},  // 171-250
                                                       {201, 50, 251},        // 251-300
                                                       {251, 254, 301}}};     // to 554
inline constexpr PadCopy kPadCopyEn13445 = {401, 100, 401};
}  // namespace kalvo::nozrec::reportset
