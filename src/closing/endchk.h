#pragma once
// End-of-design checks: the closing warnings that compare finished results of several
// components (ENDCHK and USRCHK are steps of the calculation section, closing/steps.h), and
// the bellows limits of an expansion joint that they hand over to.

namespace kalvo {

struct Engine;

// BELCHK: the limits of the bellows of the expansion joint (component 117), read from its
// stored design (key 118): shape limits, instability pressures, stresses by bellows form
// and the cycle life, then a note when a stress or life check failed and a note of the
// joint type the design chose when none was entered. A key never written reads as zeros
// and posts nothing.
void BELCHK(Engine& e);

}  // namespace kalvo
