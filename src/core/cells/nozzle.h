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
inline constexpr long AxialLocation = 6;         // of a nozzle neck and of slot 50 + n: axial
                                                 //   location along the unit (on a cover: the
                                                 //   offset from the cover's centre)
inline constexpr long OrientationAngle = 6;      // of a nozzle neck, as the end-of-design checks
                                                 //   read it: the orientation angle in degrees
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
inline constexpr long InwardProjection = 9;      // of slots 90 + n and 160 + n: inward
                                                 //   projection of the neck
inline constexpr long GivenNeckWeld = 10;        // of slots 90 + n and 160 + n: given
                                                 //   neck-to-shell weld leg (pad record word 3)
inline constexpr long PadValue8 = 8;              // of slots 90 + n and 160 + n: twice it sizes
                                                 //   a kettle's vapour space; meaning not given
inline constexpr long PartOffsetX = 10;           // of slot 50 + n: head nozzle offset, x
inline constexpr long PadValue11 = 11;            // of slots 90 + n and 160 + n
inline constexpr long PartOffsetY = 11;           // of slot 50 + n: head nozzle offset, y
inline constexpr long FlangeRating = 11;          // of slot 80 + n: the flange's pressure rating
inline constexpr long AttachmentType = 12;       // of slots 90 + n and 160 + n: attachment
                                                 //   type 0 to 15 (the weld detail)
inline constexpr long NeckStandardProjection = 12;  // of a nozzle neck: projection, from the
                                                    //   long weld-neck flange when not given
inline constexpr long FlangeHubSlope = 12;        // of slot 80 + n: hub slope of the flange
inline constexpr long DomeCylinderLength = 12;   // of slot 150 + n: length of the dome cylinder
inline constexpr long PartOffset = 13;            // of slot 50 + n: size of the nozzle's offset
inline constexpr long FlangeValue13 = 13;         // of slot 80 + n
inline constexpr long GivenZoneLimit = 14;       // of a nozzle neck: given limit of the
                                                 //   reinforcement zone along the wall
inline constexpr long DomeProjection = 14;       // of slot 70 + n: projection as given, raised
                                                 //   to the minimum projection
inline constexpr long FlangeRatingAgain = 14;     // of slot 80 + n: FlangeRating again
inline constexpr long FlangeStandard = 15;       // of slot 80 + n: 2 B16.5, 4 DIN, other values
                                                 //   no standard tables
inline constexpr long NeckAttachmentType = 16;   // of a nozzle neck: attachment type,
                                                 //   pre-filled into the pad record
inline constexpr long GivenPadNeckWeld = 16;     // of slots 90 + n and 160 + n: given
                                                 //   pad-to-neck weld leg (pad record word 1)
inline constexpr long FlangeSidePressure = 16;   // of slot 80 + n: design pressure of its side
inline constexpr long GivenPadShellWeld = 17;    // of slots 90 + n and 160 + n: given
                                                 //   pad-to-shell weld leg (pad record word 2)
inline constexpr long NozzleBoltStrength = 17;   // of slot 130 + n: word 20 of the bolting's
                                                 //   general material data
inline constexpr long FlangeThroughHub = 19;     // of slot 80 + n: length through the hub
inline constexpr long PartSignedOffset = 20;      // of slot 50 + n: the offset with its sign
inline constexpr long NozzleBoltAllowed = 21;    // of slot 130 + n: NozzleBoltStrength times the
                                                 //   bolt stress fraction
inline constexpr long NeckThicknessAsGiven = 21;  // of a nozzle neck: the thickness input as
                                                  //   given (a negative one kept); above 0
                                                  //   the stress-index method keeps the wall
inline constexpr long NeckValue23 = 23;           // of a nozzle neck: from the NeckValue6 input
inline constexpr long PartAngle = 24;             // of slot 50 + n: the nozzle's angle
inline constexpr long ExternalLoadPressure = 24;  // of slot 50 + n: equivalent pressure of the
                                                  //   nozzle's external loads on its flange
inline constexpr long NeckLengthGiven = 25;      // of slot 70 + n: outside neck length without
                                                 //   the flange, as given
inline constexpr long ShellJointFactor = 26;     // of slots 90 + n and 160 + n: shell joint
                                                 //   factor z at the opening; outside (0, 1]
                                                 //   counts as 1
inline constexpr long NeckValue27 = 27;           // of a nozzle neck
inline constexpr long PadValue27 = 27;            // of slot 90 + n
inline constexpr long GivenNeckThickness = 30;    // of a nozzle neck: a given neck wall
inline constexpr long NeckValue31 = 31;           // of a nozzle neck

// Further columns of the nozzle parts that the opening, spacing, elevation and local-load
// steps share (neck 60 + n, connection 50 + n, dome part 70 + n, pads 90 + n and 160 + n,
// bolting 130 + n, dome cylinder 150 + n, junction 190 + n).
inline constexpr long JunctionValue1 = 1;         // of slot 190 + n: handed to the junction check,
                                                  //   stored, not used by it; meaning not given
inline constexpr long JunctionResult2 = 2;        // of slot 190 + n: results of the dome junction
inline constexpr long JunctionResult3 = 3;        //   check (columns 2, 3, 4, 6, 7, 8); meanings
inline constexpr long JunctionResult4 = 4;        //   not given
inline constexpr long PadWeld = 5;                // of slots 90 + n and 160 + n: weld leg of the
                                                  //   attachment
inline constexpr long PadShellWeld = 6;           // of slots 90 + n and 160 + n: pad-to-shell weld
                                                  //   leg (pad record word 2)
inline constexpr long JunctionResult6 = 6;        // of slot 190 + n
inline constexpr long PadInnerDiameter = 7;       // of slots 90 + n and 160 + n: diameter Ro on
                                                  //   the neck side (pad record word 6)
inline constexpr long JunctionResult7 = 7;        // of slot 190 + n
inline constexpr long ZoneHalfWidth = 8;          // of slots 90 + n and 160 + n: half-width of the
                                                  //   counted zone (pad record word 35)
inline constexpr long ConeSmallEnd = 8;           // of slot 70 + n: small-end diameter of a conical
                                                  //   dome part (set to the neck diameter)
inline constexpr long JunctionResult8 = 8;        // of slot 190 + n
inline constexpr long NozzleElevation = 9;        // of a nozzle neck: distance from the unit's axis
                                                  //   to the nozzle face
inline constexpr long DomeHeight = 9;             // of slot 70 + n: height of the dome part
inline constexpr long HostSurfaceHeight = 10;     // of slot 150 + n: height of the host surface
                                                  //   under the dome cylinder
inline constexpr long LoadCheckOD = 12;           // of slot 50 + n: outside diameter for the load
                                                  //   checks, in place of the neck's when above 0
inline constexpr long OverallLength = 13;         // of a nozzle neck: overall length from the
                                                  //   host's reference
inline constexpr long FaceDistance = 13;          // of slots 90 + n and 160 + n: smallest distance
                                                  //   of the nozzle axis from the nearest flange
                                                  //   or tubesheet face
inline constexpr long DomeOpeningOffset = 13;     // of slot 130 + n: offset of the dome cylinder's
                                                  //   opening (as PartOffset is for the neck's)
inline constexpr long JunctionValue13 = 13;       // of slot 190 + n: handed to the junction check,
                                                  //   stored, not used by it; meaning not given
inline constexpr long OpeningDiameter = 15;       // of a nozzle neck and of slot 70 + n: opening
                                                  //   diameter recorded by the cylinder design
inline constexpr long HillsideLength16 = 16;      // of slot 50 + n: a further length; meaning not
                                                  //   given
inline constexpr long HillsideLength17 = 17;      // of slot 50 + n: a further length, twice the
                                                  //   offset when HillsideLength16 is given
inline constexpr long NeckInsideDiameter = 18;    // of a nozzle neck: OD less twice the wall
inline constexpr long AttachmentTypeCopy = 19;    // of slots 90 + n and 160 + n: AttachmentType
                                                  //   as the opening check used it
inline constexpr long SecondPassRequest = 20;     // of a nozzle neck: 1 runs the neck design and
                                                  //   the opening check twice
inline constexpr long AngleAsGiven = 21;          // of slot 50 + n: orientation before any turn
inline constexpr long DomeElevation22 = 22;       // of slot 70 + n: two lengths added to the
inline constexpr long DomeElevation23 = 23;       //   elevation
inline constexpr long NeckLengthOutside = 24;     // of slot 70 + n: outside neck length without
                                                  //   the flange
inline constexpr long ZoneLimitL1 = 25;           // of a nozzle neck: reinforcement limit L1
                                                  //   along the shell
inline constexpr long NeckCorrosion = 26;         // of a nozzle neck: corrosion allowance
inline constexpr long StressIndexAccepted = 29;   // of a nozzle neck: 1 when the stress-index
                                                  //   method accepted the nozzle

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
// 1: the WRC 107 factors come from the fitted curves (nozzle load method 6).
inline constexpr MasterCell WrcFittedCurves{20, 130};  // cell 3930

// Column 18 of a nozzle neck before the neck design writes NeckInsideDiameter into it: the
// thickness that the EN junction re-run of an axial nozzle sets when the cell is not positive.
inline constexpr long NeckEnRerunThk = 18;

// Of slot 50 + n, written by the flat-cover opening rule for each nozzle of a cover's group
// (columns 16 and 17 are the HillsideLength16 and HillsideLength17 of the nozzle input).
inline constexpr long OpeningMeanDiameter = 16;  // mean opening diameter of the group
inline constexpr long OpeningReferenceSum = 17;  // sum of the reference diameters (PartOffset)
inline constexpr long OpeningRatio = 18;         // ratio r
inline constexpr long OpeningFactor = 19;        // factor f

inline constexpr long NeckGivenThk = 19;  // of a nozzle neck: its given wall
// ---- The nozzle flange step ----
inline constexpr long FlangeHubHeight = 10;  // of slot 80 + n: hub height, or the weld size of
                                             //   a standard slip-on or weld-on flange
inline constexpr long GasketValue8 = 8;      // of slot 170 + n: handed to the flange
                                             //   calculation as the facing column
inline constexpr long StubID = 6;            // of slot 140 + n: inside diameter of the stub end

// ---- Nozzle elevations ----
inline constexpr MasterCell AllNozzlesElevation{10, 130};  // cell 1930: above 0.001 a given
                                                           //   elevation of every nozzle
// The small connections of each side (slot::SideConnections): column 1 their type code, column
// 2 their material, and these.
inline constexpr long ConnectionSize = 3;         // size of the first connection
inline constexpr long ConnectionCount = 4;        // count of first connections
inline constexpr long SecondConnectionSize = 5;   // size of the second connection
inline constexpr long SecondConnectionCount = 6;  // count of second connections

}  // namespace kalvo::cells::nozzle

namespace kalvo::cells::nozzle {
inline constexpr MasterCell ShellInletEnd{16, 74};  // (74, 16): 1 front, 2 rear end
}  // namespace kalvo::cells::nozzle

namespace kalvo::cells::nozzle {
inline constexpr long NeckFlangeMaterial = 10;  // of a nozzle neck: the material of its flange
                                                //   (slot 80 + n), copied on by the material
                                                //   set-up; a value of 176 there makes a neck of
                                                //   a material above 122 type 53
inline constexpr long DomeFormOption = 16;      // of slot 70 + n: the form a dome part entered as
                                                //   type 61, 62 or 63 stands for (1, 2 or 3)
}  // namespace kalvo::cells::nozzle
