#pragma once
// The result-key tables, record words and limits of the summary exporters of the pressure
// parts: cylinders and covers, kettle belt parts, nozzle necks, flanges and domes, the two
// further body flanges, the tubesheets with the tubes and the double tubesheets, and the
// expansion joint. The cells and slots they read are named in core/cells/ and core/slots.h.
// Record word w is word w of the key's records as the component store reads them (record r,
// word v is word 100 (r - 1) + v).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/master.h"
#include "core/records/expjoint.h"
#include "core/slots.h"

namespace kalvo::summary {

// ---- words of a shell-component record (cylinders, covers, belt parts, necks, domes)
namespace rw {
inline constexpr long Reference = 1;       // necks: the diameter the inside diameter is taken from
inline constexpr long Efficiency = 2;      // joint efficiency
inline constexpr long CalcThk = 3;         // calculated thickness
inline constexpr long ActualThk = 4;       // actual thickness
inline constexpr long OD = 5;              // outside diameter
inline constexpr long Radiography = 12;    // radiography value
inline constexpr long Corrosion = 13;      // corrosion allowance
inline constexpr long HeadType = 15;       // head type of a cover or belt part
inline constexpr long TemaThk = 23;        // TEMA (necks: minimum) thickness
inline constexpr long KettleCalcThk = 37;  // second part of slot 115: calculated thickness
inline constexpr long KettleActualThk = 38;        //   and actual thickness
inline constexpr long ExtraCorrosion = 48;         // added to the corrosion allowance
inline constexpr long ExtLength = 57;              // length for external pressure
inline constexpr long MaxExtPress = 95;            // maximum (external) pressure
inline constexpr long ExtPress = 96;               // external design pressure
inline constexpr long MinThk = 98;                 // minimum thickness
inline constexpr long MaxLength = 99;              // maximum length
inline constexpr long GoverningRadiography = 109;  // radiography where word 98 governs
}  // namespace rw

// ---- cylinders, covers and tubes
namespace cyl {
// Positions 1 to 8: front cover, front head cylinder, shell, rear head cylinder, rear
// cover, shell cover cylinder, shell cover, tubes.
inline constexpr std::array<long, 8> kSlots = {
    slot::FrontCover,   slot::FrontCylinder,      slot::Shell,      slot::RearCylinder,
    slot::RearCover,    slot::ShellCoverCylinder, slot::ShellCover, slot::Tubes};
inline constexpr long kHeadTypeCount = 7;  // the head-type list leaves out the tubes
inline constexpr long kClearedWords = 50;  // work-record words cleared before each read
// Covers: a type-14 mark (cells::cover::HeadPipeMark) makes the head type 14; a cover
// designed as a cylinder (cells::cover::CoverAsCylinder of slot::CoverCylinderFlag(c) is 1)
// takes its efficiency from cells::cover::CoverEfficiency there. A cover that took the size
// of its standard flange (cells::cover::StandardBlind is 1) counts without a record.
inline constexpr long kHeadType14 = 14;
inline constexpr long kHeadType14As = 9;
// A front head of type 34 (high-pressure closure): its cover takes these cells.
inline constexpr long kClosureFrontHead = 34;
inline constexpr std::int64_t kClosureRecords = 4;  // records written back under key 5
// Radiography: cells::cylinder::RadiographyRecord of slot::RadiographyRecord(c) set to 1
// forces full radiography (3).
inline constexpr float kFullRadiography = 3.f;
inline constexpr std::array<long, 3> kShellSideComponents = {slot::Shell, slot::ShellCoverCylinder,
                                                             slot::ShellCover};
// Tubes: the record's maximum pressure goes to (22, 30); tube types 2 and above take the
// smaller of the record's limits and the given ones.
inline constexpr long kTubeTypeWithLimits = 2;
// A cover of type 1 counted without a record (column 14 is 1): its defaults.
inline constexpr long kPlainCoverType = 1;
// Record head types 1 to 9 as the host numbers them.
inline constexpr std::array<std::int64_t, 9> kHeadTypeMap = {1, 3, 4, 2, 13, 6, 5, 7, 14};
}  // namespace cyl

// ---- kettle belt parts
namespace ket {
inline constexpr std::array<long, 7> kSlots = {126, 127, 117, 115, 115, 116, 116};
inline constexpr std::array<std::int64_t, 8> kHeadTypeMap = {1, 3, 4, 2, 13, 6, 5, 7};
inline constexpr long kJointPosition = 3;       // slot 117: types 94 and 95 only
inline constexpr long kFirstBeltPosition = 4;   // positions 4 to 7: types 96 and 97 only
inline constexpr long kSecondPartPosition = 5;  // the second part of slot 115
inline constexpr float kJointTypeLow = 94.f, kJointTypeHigh = 95.f;
inline constexpr float kBeltTypeLow = 96.f, kBeltTypeHigh = 97.f;
// Slots 115 and 116 take their given length (cells::cylinder::Length) when the record
// gives none.
inline constexpr long FirstLengthSlot = 115, LastLengthSlot = 116;
}  // namespace ket

// ---- side code of a nozzle (RESNOZ, RESDOM, RESFIT)
namespace side {
// The neck's host (cells::nozzle::Host), truncated: the front head cylinder (2), the rear head
// cylinder (3) and the covers (5, 6) put the nozzle on the tube side. Host 3 stays only on
// units whose rear head holds tube-side fluid (the set-up moves a U-tube's and a floating
// head's rear-end nozzle to the shell or the shell cover cylinder), as the test-pressure side
// rule takes it.
inline constexpr std::array<long, 4> kTubeSideHosts = {2, 3, 5, 6};
inline constexpr std::int64_t kShellSide = 23, kTubeSide = 24, kListBase = 22;
// RESNOZ: an axial nozzle (location 9 and angle 360: cells::nozzle::NozzleLocation and
// NozzleAngle) on a one-pass removable unit whose slot 29 type is 2 is on the tube side too.
inline constexpr float kAxial = 9.f, kFullCircle = 360.f;
inline constexpr long kLowestRemovableKind = 3;
inline constexpr float kOnePass = 1.f, kSlot29Type = 2.f;
}  // namespace side

// ---- nozzle necks
namespace noz {
inline constexpr std::string_view kDefaultDesignators = "A  B  C  D  E  F  G  H  I  J  ";
inline constexpr std::size_t kDesignatorWidth = 3;
}  // namespace noz

// ---- nozzle flanges
namespace nzf {
inline constexpr long kNoCalcFrom = 50;    // type codes from 50 on: no calculated values
inline constexpr long kStandardFrom = 50;  // above: type t - 50 of standard 2
inline constexpr long kStandardOffset = 50;
inline constexpr long kDesignedFrom = 10;  // above (to 50): designed flange types
inline constexpr long kType1Low = 11, kType1High = 15;
inline constexpr long kType3Low = 31, kType3High = 32;
inline constexpr long kType4Low = 41, kType4High = 42;
inline constexpr long kLooseLow = 48, kLooseHigh = 49, kLooseOffset = 40;
}  // namespace nzf

// ---- nozzle domes
namespace dom {
inline constexpr std::size_t kDesignatorWidth = 2;
}  // namespace dom

// ---- two further body flanges
namespace bfl {
inline constexpr std::array<long, 2> kSlots = {24, 25};
inline constexpr long kKeyOffset = 16;  // key of position i is 16 + i
inline constexpr long BoltingOffset = 77, GasketOffset = 7;
inline constexpr long IDColumn = 6, RecessColumn = 7, BoltCircleColumn = 6, BoltCountColumn = 5,
                      GasketWidthColumn = 6, ActualColumn = 16;
inline constexpr long RecordCalcThk = 81;          // the flange record's calculated thickness
}  // namespace bfl

// ---- tubesheets and tubes
namespace tsh {
inline constexpr long kClearedInWords = 500;
// TEMA thicknesses: minimum, bending, shear, flanged extension, effective (front, rear),
// by the exchanger kind.
struct TemaWords {
    long minimum, bending, shear, extension, effectiveFront, effectiveRear;
};
inline constexpr TemaWords kFixedWords{443, 427, 428, 429, 433, 434};
inline constexpr TemaWords kOtherWords{97, 73, 74, 75, 61, 61};
inline constexpr long LigamentEfficiency = 380;
inline constexpr long kSecondPlateOffset = 4;  // code, clad and total thickness in slot k + 4
inline constexpr long CodeThkColumn = 11, CladThkColumn = 4, TotalThkColumn = 25,
                      LandColumn = 11;
inline constexpr float kUTubeShellType = 20.f;  // with rear head U: the rear land is the front's
// Actual thickness by the double-tubesheet type (column 14, slot 126).
inline constexpr long kDoubleTypeFirst = 2, kDoubleTypeLast = 4;
inline constexpr long kDoubleWithGapPlate = 2, kDoubleTwoPlates = 3;
inline constexpr long PlateThkColumn = 18, GapPlateColumn = 21, kSecondPlate = 2;
inline constexpr long FixedActualColumn = 26;  // kind 1: column 26 of slot k + 4
// Tubes.
// Pattern codes 1 (and below), 2, 3, 4: the layout angle in degrees.
inline constexpr std::array<float, 4> kPatternAngles = {30.f, 60.f, 90.f, 45.f};
// Design codes up to 1 take the code flanged-extension pair (tshpair::ExtensionRequired).
inline constexpr long kLastAsmeCode = 1, kEnCode = 4;
inline constexpr float kNoCodeExtension = 1.f;  // input 1638 = 1: no code flanged extension
// Double-tubesheet plates j = 1 to 4: slot 10 + j.
inline constexpr long kPlateSlotBase = 10, kPlates = 4, kCladPlates = 2, kCladSlotBase = 14;
struct PlateKey {
    std::string_view key;
    long column;
};
inline constexpr std::array<PlateKey, 10> kPlateKeys = {{
    {"ArDblTubShOD", 3},
    {"ArDblTubShTEMABend", 24},
    {"ArDblTubShTEMAShear", 25},
    {"ArDblTubShFlngExt", 16},
    {"ArDblTubShTEMAMin", 17},
    {"ArDblTubShCodeThk", 26},
    {"ArDblTubShCorrAllSS", 23},
    {"ArDblTubShCorrAllTS", 22},
    {"ArDblTubShRecess", 8},
    {"ArDblTubShThk", 18},
}};
}  // namespace tsh

// ---- expansion joint (the joint records: core/records/expjoint.h)
namespace exj {
// EJDim: the record words of the ten dimensions, the 8th and 9th doubled.
inline constexpr std::array<long, 10> kDimWords = {
    expjrec::FluedRecord::JointOD,           expjrec::FluedRecord::FlangeThickness,
    expjrec::FluedRecord::OuterThickness,    expjrec::FluedRecord::OuterKnuckleRadius,
    expjrec::FluedRecord::OuterFlangeLength, expjrec::FluedRecord::InnerKnuckleRadius,
    expjrec::FluedRecord::InnerFlangeLength, expjrec::FluedRecord::OuterHalfWidth,
    expjrec::FluedRecord::ShellLength,       expjrec::FluedRecord::Corrosion};
inline constexpr std::array<float, 10> kDimFactors = {1, 1, 1, 1, 1, 1, 1, 2, 2, 1};
inline constexpr long kDims = 10;
inline constexpr float kBellowsA = 93.f, kBellowsB = 94.f;  // bellows joints: data of key 118
inline constexpr float kThickA = 96.f, kThickB = 97.f;      // thick and flanged-and-flued
inline constexpr float kTypeOffsetHigh = 190.f, kTypeOffsetBellows = 93.f, kTypeOffset = 90.f;
inline constexpr std::int64_t kFlangedAndFluedType = 3;
// EJType: type 6 is written as 5 and type 7 as 6 (meaning not given).
inline constexpr long kHostType6 = 6, kHostType6As = 5, kHostType7 = 7, kHostType7As = 6;
// CompWork words the joint calculation leaves.
inline constexpr long WorkMaterial = 57, WorkType = 83;
}  // namespace exj

}  // namespace kalvo::summary
