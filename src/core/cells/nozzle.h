#pragma once
// Master cells of the nozzles: necks (slot::NozzleNeck), dome parts (slot::NozzleDome),
// pads, and the cells the nozzle step hands to the head steps.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::nozzle {

// Columns.
inline constexpr long NozzleLocation = 5;        // of a nozzle neck: code::NozzleLocation (1 front,
                                                 //   9 rear axial nozzle)
inline constexpr long NozzleAngle = 7;           // of a nozzle neck: 360 on the head's axis
inline constexpr long NozzleKind = 8;            // of a nozzle neck: code::NozzleFlow, or
                                                 //   code::kNozzleKindExempt
inline constexpr long Host = 11;                 // of a nozzle neck: the component it sits on
inline constexpr long NozzleID = 17;             // of a nozzle neck: its inside diameter
inline constexpr long NeckFormingStrain = 17;    // of slot::NozzleDome(n): the neck's forming
                                                 //   strain
inline constexpr long GivenNeckEfficiency = 22;  // of a nozzle neck in neck mode: a given
                                                 //   efficiency
inline constexpr long NeckCalculatedThk = 26;    // of slot::NozzleDome(n): the calculated neck
                                                 //   wall when the given one is too thin

// Columns the nozzle assignment fills from the nozzle inputs, by slot of nozzle n (neck 60 + n,
// further part 50 + n, dome part 70 + n, flange 80 + n, pad 90 + n, bolting 130 + n, second
// dome part 150 + n, dome pad 160 + n, gasket 170 + n); meanings not given unless stated.
inline constexpr long PartLocation = 5;           // of slot 50 + n: location code of the part
inline constexpr long FlangeValue5 = 5;           // of slot 80 + n: from the flange inputs
inline constexpr long BoltingValue5 = 5;          // of slot 130 + n
inline constexpr long NozzleBoltCount = 5;       // of slot 130 + n: number of bolts of the
                                                 //   standard nozzle flange
inline constexpr long NeckAxialLocation = 6;      // of a nozzle neck: its axial location, 0 to
                                                 //   be placed by the overall dimensions
inline constexpr long PartAxialLocation = 6;      // of slot 50 + n: the same of the part
inline constexpr long FlangeValue6 = 6;           // of slot 80 + n
inline constexpr long BoltingValue6 = 6;          // of slot 130 + n
inline constexpr long GasketValue6 = 6;           // of slot 170 + n
inline constexpr long FlangeBore = 6;            // of slot 80 + n: bore of the standard flange
inline constexpr long NozzleBoltCircle = 6;      // of slot 130 + n: bolt circle diameter
inline constexpr long NozzleGasketWidth = 6;     // of slot 170 + n: gasket width
inline constexpr long PartValue7 = 7;             // of slot 50 + n
inline constexpr long FlangeNeckOD = 7;          // of slot 80 + n: nozzle outside diameter at
                                                 //   the flange
inline constexpr long NozzleStudLength = 7;      // of slot 130 + n: stud bolt length of the
                                                 //   standard flange table
inline constexpr long FlangeValue8 = 8;           // of slot 80 + n
inline constexpr long FlangeHubLength = 8;       // of slot 80 + n: length through the hub less
                                                 //   the thickness
inline constexpr long FlangeSide = 9;            // of slot 80 + n: 0 shell side, 1 tube side
                                                 //   (design code 3)
inline constexpr long PadValue8 = 8;              // of slots 90 + n and 160 + n: twice it sizes
                                                 //   a kettle's vapour space; meaning not given
inline constexpr long PadValue9 = 9;              // of slot 90 + n
inline constexpr long PadValue10 = 10;            // of slots 90 + n and 160 + n
inline constexpr long PartOffsetX = 10;           // of slot 50 + n: head nozzle offset, x
inline constexpr long PadValue11 = 11;            // of slots 90 + n and 160 + n
inline constexpr long PartOffsetY = 11;           // of slot 50 + n: head nozzle offset, y
inline constexpr long FlangeRating = 11;          // of slot 80 + n: the flange's pressure rating
inline constexpr long PadValue12 = 12;            // of slots 90 + n and 160 + n
inline constexpr long NeckStandardProjection = 12;  // of a nozzle neck: projection, from the
                                                    //   long weld-neck flange when not given
inline constexpr long FlangeValue12 = 12;         // of slot 80 + n
inline constexpr long DomeSecondValue12 = 12;     // of slot 150 + n
inline constexpr long PartOffset = 13;            // of slot 50 + n: size of the nozzle's offset
inline constexpr long FlangeValue13 = 13;         // of slot 80 + n
inline constexpr long NeckProjection = 14;        // of a nozzle neck: its projection
inline constexpr long DomeValue14 = 14;           // of slot 70 + n
inline constexpr long FlangeRatingAgain = 14;     // of slot 80 + n: FlangeRating again
inline constexpr long FlangeStandard = 15;       // of slot 80 + n: 2 B16.5, 4 DIN, other values
                                                 //   no standard tables
inline constexpr long NeckValue16 = 16;           // of a nozzle neck
inline constexpr long PadValue16 = 16;            // of slot 90 + n: PadValue10 again
inline constexpr long FlangeSidePressure = 16;   // of slot 80 + n: design pressure of its side
inline constexpr long PadValue17 = 17;            // of slot 90 + n: PadValue11 again
inline constexpr long NozzleBoltStrength = 17;   // of slot 130 + n: word 20 of the bolting's
                                                 //   general material data
inline constexpr long FlangeThroughHub = 19;     // of slot 80 + n: length through the hub
inline constexpr long PartSignedOffset = 20;      // of slot 50 + n: the offset with its sign
inline constexpr long NozzleBoltAllowed = 21;    // of slot 130 + n: NozzleBoltStrength times the
                                                 //   bolt stress fraction
inline constexpr long NeckThicknessAsGiven = 21;  // of a nozzle neck: the thickness input as
                                                  //   given (a negative one kept)
inline constexpr long NeckValue23 = 23;           // of a nozzle neck: from the NeckValue6 input
inline constexpr long PartAngle = 24;             // of slot 50 + n: the nozzle's angle
inline constexpr long ExternalLoadPressure = 24;  // of slot 50 + n: equivalent pressure of the
                                                  //   nozzle's external loads on its flange
inline constexpr long DomeValue25 = 25;           // of slot 70 + n
inline constexpr long PadValue26 = 26;            // of slot 90 + n
inline constexpr long NeckValue27 = 27;           // of a nozzle neck
inline constexpr long PadValue27 = 27;            // of slot 90 + n
inline constexpr long GivenNeckThickness = 30;    // of a nozzle neck: a given neck wall
inline constexpr long NeckValue31 = 31;           // of a nozzle neck

// Cells.
inline constexpr MasterCell FinalFrontPassA{16, 49};  // cell 3049: both above 0, the nozzle
inline constexpr MasterCell FinalFrontPassB{17, 49};  // cell 3249:   step asks for a final
                                                      //   front head pass
inline constexpr MasterCell FinalRearPassA{16, 50};   // cell 3050: both above 0, a final rear
inline constexpr MasterCell FinalRearPassB{17, 50};   // cell 3250:   head pass
// Pad option of a nozzle pad without a standard wall: the larger of the first two, or the
// third when it is above 0.
inline constexpr MasterCell PadOption1{18, 28};            // cell 3428
inline constexpr MasterCell PadOption2{18, 29};            // cell 3429
inline constexpr MasterCell PadOption3{18, 30};            // cell 3430
inline constexpr MasterCell SphericalWrcFactors{20, 130};  // cell 3930: 1 nozzle load method 6

}  // namespace kalvo::cells::nozzle
