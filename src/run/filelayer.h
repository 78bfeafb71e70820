#pragma once
// File layer: units, open codes, logical extensions and the run's file state.

namespace kalvo {

struct FileState {};

}  // namespace kalvo
