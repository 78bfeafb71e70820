#pragma once
// Materials: the property dispatcher's run state.

namespace kalvo {

struct MaterialsState {};

}  // namespace kalvo
