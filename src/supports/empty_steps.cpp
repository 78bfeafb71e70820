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

// The support ring, the skirt, the leg or bracket check, its base plate, the EN check of
// legs or brackets and the lifting-lug design: nothing yet.
void VDVSRING(Engine&) {}
void SKIRTD(Engine&) {}
void LUGSIZ(Engine&, float&, float, float, float, float) {}
void LUGPLT(Engine&) {}
void ENBRCK(Engine&) {}
void LIFLUG(Engine&, float, float, float, float, float, std::int64_t, float&, float&, float&,
            float) {}

// The ring, EN leg check and skirt reports: no pages yet.
void RSPRNG(Engine&, std::string_view, std::int32_t) {}
void RSPLEG(Engine&, std::string_view, std::int32_t) {}
void RSKIRT(Engine&, std::string_view, std::int32_t) {}

}  // namespace kalvo
