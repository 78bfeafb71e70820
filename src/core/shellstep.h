#pragma once
// Cells, words, codes and message numbers of the shell-side component step: the order of
// the shell components, the external-pressure design lengths that take in a head, the
// attachment factor of a flat cover set inside a cylinder, the expansion-element defaults
// and the shell's result key.

#include <cstdint>

namespace kalvo::shellstep {

// ---- Master-array columns ----
inline constexpr long ColDesignLength = 12;       // of a cylinder: external-pressure design length
inline constexpr long ColAttachmentFactor = 12;   // of a flat cover: attachment factor C
inline constexpr long ColGivenDesignLength = 23;  // of the shell: its given design length
inline constexpr long ColStraightFlange = 5;      // of a formed cover: straight flange
inline constexpr long ColDepth = 7;               // of a formed cover: overall depth
inline constexpr long ColLength = 9;              // of a cylinder: its length

// ---- Type codes ----
// Shell cover (column 1 of slot 7): 1 no cover to design, 4 a flat cover set inside a
// cylinder, 2, 3 and 7 formed covers whose depth counts in the shell's design length.
inline constexpr long kNoShellCover = 1;
inline constexpr long kFlatShellCover = 4;
inline constexpr long kEllipsoidalCover = 2, kTorisphericalCover = 3, kHemisphericalCover = 7;
// Rear head type codes (column 1 of slot 3) above 50 and below 70: a floating head inside
// the shell (51-59 with its own cover cylinder, 60-69 with the shell cover cylinder
// designed here).
inline constexpr long kInsideFloatingBelow = 50;
inline constexpr long kInsideFloatingAbove = 70;
inline constexpr long kInsideFloatingCoverCyl = 59;  // above it: the cover cylinder here
// Cylindrical expansion elements in slots 116 and 117.
inline constexpr long kExpansionElementA = 94, kExpansionElementB = 95;
// Attachment code of a flat cover whose factor is fixed at 0.33.
inline constexpr long kAttachmentFixed = 3;
inline constexpr long kAttachmentDefault = 2;

// ---- Slots ----
inline constexpr long ExpansionElementA = 116;  // also the second jacket slot
inline constexpr long ExpansionElementB = 117;

// ---- Input ids ----
inline constexpr long InShellCoverAttachment = 365;   // attachment code of a flat shell cover
inline constexpr long InShellCoverCylLength = 533;    // design length of the shell cover cylinder

// ---- Run control words ----
inline constexpr long RcFlatCoverFactor = 191;  // label word 91: a fixed attachment factor C

// ---- Record words of the write buffer kept by the cover design (record 2) ----
inline constexpr long RecFlatRatio = 22;       // m = tr / (ts - c)
inline constexpr long RecAttachmentCode = 23;  // the cover's attachment code
inline constexpr long RecMultiplier = 24;      // the multiplier of C (1 for the shell cover)

// ---- Message numbers ----
inline constexpr std::int64_t MsgExpansionDiameter = 180;  // Warning: default element OD

// ---- Result keys ----
inline constexpr const char* KeyShellActualThk = "ShlCylActThk";

}  // namespace kalvo::shellstep
