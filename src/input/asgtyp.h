#pragma once
// ASGTYP: the TEMA letters of the unit (by index) and its cover kinds into the type codes of
// the shell, head cylinders and covers, and the exchanger kind.

namespace kalvo {

struct Engine;

// front, rear: the head indices (already defaulted); shellType and the three cover kinds
// are rewritten in place (the driver passes the input cells).
void ASGTYP(Engine& e, float front, float rear, float& shellType, float frontSwitch,
            float rearSwitch, float& frontCoverKind, float& rearCoverKind, float& shellCoverKind);

}  // namespace kalvo
