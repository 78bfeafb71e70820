// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "supports/steps.h"
#include "supports/liftge.h"
#include "supports/rvsup.h"
#include "supports/supdim.h"
#include "supports/versup.h"
#include "supports/windqu.h"
#include "supports/zicana.h"

namespace kalvo {

// The skirt and the lifting-lug design: nothing yet.
void SKIRTD(Engine&) {}
void LIFLUG(Engine&, float, float, float, float, float, std::int64_t, float&, float&, float&,
            float) {}

// The skirt report: no pages yet.
void RSKIRT(Engine&, std::string_view, std::int32_t) {}

}  // namespace kalvo
