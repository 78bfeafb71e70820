#pragma once
// Report composition: tokens, line buffers, page gateway and vocabulary sets.

namespace kalvo {

struct ReportState {};

}  // namespace kalvo
