#pragma once
// Message poster: coded design messages to the results file.

namespace kalvo {

struct MessageState {};

}  // namespace kalvo
