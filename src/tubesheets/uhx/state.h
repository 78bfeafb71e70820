#pragma once
// ASME UHX tubesheets: the state the analyses keep within a run (none yet).

namespace kalvo {

struct UhxState {};

}  // namespace kalvo
