// Steps that are not built yet. The change that builds one removes it here.

#include "run/changecodes.h"

namespace kalvo {

// No change code is applied yet: no unit conversion is asked for.
void V_CHANGE(Engine&, std::int64_t, std::int64_t& unitChange, std::int64_t, std::int64_t&) {
    unitChange = 0;
}

}  // namespace kalvo
