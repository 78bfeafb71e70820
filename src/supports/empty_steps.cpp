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

// The standard saddle table: no saddle yet (every value 0).
StandardSaddle SADSTD(Engine&, float) { return {}; }
// The standard support offsets: no standard size yet (both outputs stay as they were).
void SUPLOD(Engine&, std::int64_t, float, std::int64_t, float&, float&) {}
// The skirt and the lifting-lug design: nothing yet.
void SKIRTD(Engine&) {}
void LIFLUG(Engine&, float, float, float, float, float, std::int64_t, float&, float&, float&,
            float) {}
// The Zick stress analysis: fills nothing yet.
void ZICSTR(Engine&, ZickRecord, ZickRecord, ZickRecord, float, float, float, float, float,
            float, float, float, float&, float&, float, float&, float, float, float, float,
            float, std::span<const std::int64_t, 2>) {}

// The skirt report: no pages yet.
void RSKIRT(Engine&, std::string_view, std::int32_t) {}

}  // namespace kalvo
