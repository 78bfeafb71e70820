#pragma once
// Lengths of the cylindrical components: the length columns every cylinder slot keeps, and
// the shell, kettle and ring lengths. Names of the cylinder dictionary (cells::cylinder) in a
// header of their own, so that an edit of either rebuilds only its readers.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::cylinder {

// Columns of a cylinder slot.
inline constexpr long LengthCount = 5;    // of slots 1 and 126: 1, or 2 when the part stands at
                                          //   both ends of a fixed-tubesheet kettle; of slot
                                          //   127: the length from the front tubesheet to the
                                          //   shell cover flange
inline constexpr long AxialLength = 6;    // of slots 1 to 7, 46 and 127: the axial length of the
                                          //   part (the weir: its location); of slots 12, 13
                                          //   and 16: lengths between the tubesheet faces; of
                                          //   slot 15: the overall length
inline constexpr long BaseLength = 8;     // of slots 2 to 4: the cylinder length less its
                                          //   flange allowances, when no length is given;
                                          //   meaning not given; of slots 1 and 127 the
                                          //   length the nozzle set-up gives the shell and
                                          //   the kettle cylinder
inline constexpr long Length = 9;         // of a cylinder slot (1 to 4, 115 to 117, 127): its
                                          //   given length
inline constexpr long DesignLength = 12;  // of a cylinder slot: external-pressure design length
                                          //   (of slot 127: the kettle cylinder's length c
                                          //   of the kettle-shell modulus)
inline constexpr long HeadDesignLength = 18;     // of slots 2, 3: the design length given
inline constexpr long LengthInsideCover = 21;    // of slots 2 to 4: the cover length less the
                                                 //   cover depth
inline constexpr long EnteredDesignLength = 23;  // of a cylinder slot: the design length
                                                 //   entered (the shell: else its ring length)

// Cells of the shell.
inline constexpr MasterCell ShellBandLengthGiven{6, slot::Shell};  // cell 1001: shell band length
inline constexpr MasterCell ShellLengthA{8, 1};       // cell 1401: the two lengths whose larger one
inline constexpr MasterCell ShellLengthB{9, 1};       // cell 1601:   is the shell length of a unit
                                                      //   without bundle
inline constexpr MasterCell ShellLength{12, 1};       // cell 2201
inline constexpr MasterCell ShellFaceLength{16, 1};   // cell 3001: length between the tubesheet
                                                      //   faces less the alternative tube-side
                                                      //   recesses
inline constexpr MasterCell ShellLengthFixed{23, 1};  // cell 4401: above 0 the shell length
                                                      //   is kept

// Columns of the ring slots, and the kettle cylinder's length.
inline constexpr long RingedCylinderLength = 11;   // of slot::ShellRings, slot::KettleRings: the
                                                   //   design length of the stiffened cylinder
                                                   //   as assigned
inline constexpr long RingDesignLength = 16;       // of slot::ShellRings: the external-pressure
                                                   //   design length of the ringed shell
inline constexpr MasterCell KettleLength{5, 127};  // (127, 5)

}  // namespace kalvo::cells::cylinder
