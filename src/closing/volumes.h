#pragma once
// Volumes, surface areas and insulation: the step that completes the weights.

namespace kalvo {

struct Engine;

// VOLINS: the inside volumes of the shell and tube side, the liquid fraction of a kettle
// shell, the outer and tube areas, the insulation of both sides and the full and operating
// weights; writes the volume, area and insulation result keys. Called by the weights step
// after it has stored the empty and the bundle weight, which it reads. A side bounded by a
// part left undesigned (materials/sidevolume.h) gets no volume, surface or fluid weight, and
// a Warning on that part.
void VOLINS(Engine& e);

}  // namespace kalvo
