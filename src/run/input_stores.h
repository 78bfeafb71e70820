#pragma once
// Input stores filled by the job input file: input cells, given flags, input texts, lists and curve sets.

namespace kalvo {

struct InputState {};

}  // namespace kalvo
