#pragma once
// The rules of the shell-side component step that stand on their own: the external-pressure
// design length of a cylinder closed by a formed cover, and the attachment factor of a flat
// cover set inside a cylinder. The step itself is V_SHELL (shell/steps.h).

#include <cstdint>

namespace kalvo {

struct Engine;

// Design length of a cylinder closed by a formed cover of straight flange `straightFlange`
// and overall depth `depth`: the base length, the straight flange and 0.333 of the dished
// part (the factor is 0.333, not a third).
float coverDesignLength(float base, float straightFlange, float depth);

// Attachment factor C of the flat shell cover (slot 7) on a cylinder of thickness ts,
// corrosion allowance c and required thickness tr: code 3 gives 0.33; any other code
// 0.33 m with m = tr / (ts - c), at least 0.2, and m = 1 when ts - c is not positive; a
// positive label word 191 replaces the rule, and a factor given in the input (the cell as
// it stood before the step first set it in the run) wins over all. Sets M(12, 7) and
// record 2 words 22 to 24 of the write buffer for the cover design; returns C as set.
float flatShellCoverFactor(Engine& e, float ts, float c, float tr);

}  // namespace kalvo
