#pragma once
// ASGCYL: the input block of one cylinder (shell 1, head cylinders 2 and 3, shell cover
// cylinder 4, kettle shell cylinder 127) into its slot, its joint efficiency and, for the
// shell and the kettle shell cylinder, their stiffening rings.

namespace kalvo {

struct Engine;

void ASGCYL(Engine& e, long slot);

}  // namespace kalvo
