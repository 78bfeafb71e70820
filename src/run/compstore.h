#pragma once
// Component store: numbered records per component on scratch unit 53.

namespace kalvo {

struct StoreState {};

}  // namespace kalvo
