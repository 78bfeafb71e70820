// Corner-joint weld of the flange-2 side of a joint and the lever arms of a full-face
// gasket.

#include "flanges/welds.h"

#include <algorithm>
#include <cmath>

#include "core/cells/cylinder.h"
#include "core/cells/flange.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Weld type of a corner joint when the input names none: 10 at a front tubesheet of type
// code 1, 3 otherwise.
constexpr float kWeldTypeAtTubesheet1 = 10.f;
constexpr float kWeldTypeOther = 3.f;
// Weld types without a weld depth b.
bool noWeldDepth(float type) {
    return type == 1.f || type == 5.f || type == 8.f || type == 9.f || type == 13.f;
}
// Weld types 9 and up have a throat c; 9 to 11 measure a from the weld size.
constexpr float kFirstThroatType = 9.f;
constexpr float kLastWeldPlusWallType = 11.f;

// Flange class 2 (types 30 to 32) and the type codes 16 to 20 and 24 face the gasket from the neck.
constexpr float kFlangeClass2 = 2.f;
bool gasketFromNeck(float k, float t) {
    return k == kFlangeClass2 ||
           (t >= static_cast<float>(code::kFlangeType16) &&
            t <= static_cast<float>(code::kFlangeType20)) ||
           t == static_cast<float>(code::kFlangeType24);
}

// Distance from the bolt circle at `bolt` to the centroid of a uniform reaction on the
// ring between the diameters `from` and `bolt` (either side): (bolt - from)(2 from + bolt)
// / (6 (from + bolt)); 0 when the diameters sum to 0 or less.
float ringLever(float from, float bolt) {
    const float sum = from + bolt;
    if (!(sum > 0.f)) return 0.f;
    return (bolt - from) * (2.f * from + bolt) / (6.f * sum);
}

}  // namespace

void CJWELD(Engine& e, float& w, float ts, float tr, float& a, float& b, float& c,
            float /*flag*/) {
    MasterArray& m = e.master;
    float type = std::trunc(e.input.cell(in::CornerWeldType));
    if (!(type > 0.f)) {
        type = m.M(col::TypeCode, slot::FrontTubesheet) == static_cast<float>(code::kTubesheetType1)
                   ? kWeldTypeAtTubesheet1
                                                                           : kWeldTypeOther;
    }
    m.M(cells::flange::CornerWeldType) = type;

    if (noWeldDepth(type)) b = 0.f;
    if (m.M(cells::cylinder::ShellDemand) > 0.f)
        ts = m.M(cells::cylinder::ShellDemand) - m.M(cells::cylinder::ShellDemandAllowance);

    a = 2.f * ts - b;
    c = type >= kFirstThroatType ? std::min(0.7f * ts, 1.4f * tr) : 0.f;

    float x = RNDINC(std::max(a - ts, c / 0.707f), 1.f, e.run.rc(rc::LengthStep));
    const float minimum = e.run.rc(rc::MinWeldSize);
    const float floor = w > 0.f ? std::min(minimum, w) : minimum;
    if (x < floor) x = minimum;
    const float given = e.input.cell(in::CornerWeldSize);
    if (given > 0.f) x = given;
    w = x;

    m.M(cells::tubesheet::WeldLegSize) = x;
    if (type >= kFirstThroatType && type <= kLastWeldPlusWallType) a = x + ts;
    m.M(cells::flange::CornerWeldA) = a;
    m.M(cells::flange::CornerWeldB) = b;
    m.M(cells::flange::CornerWeldC) = c;
}

LeverArms FFLEVR(const Engine& e, float dn, float b, float k, float t, float& d, float a,
                 float c) {
    if (!(d > 0.f)) {
        d = b;
        if (gasketFromNeck(k, t)) d = dn + e.run.rc(rc::StandardClearance);
    }
    LeverArms out;
    out.hG = ringLever(d, c);
    // Outside the bolt circle the ring runs from the bolt circle out to A: the same
    // centroid distance with the roles of the diameters exchanged.
    out.hR = -ringLever(a, c);
    out.ratio = out.hR != 0.f ? out.hG / out.hR : 0.f;
    const float sum = out.hG + out.hR;
    out.hs = sum != 0.f ? out.hG * out.hR / sum : 0.f;
    out.Gr = c - 2.f * out.hG;
    out.q = (c - d) / 4.f;
    out.p = (a - d) / 2.f;
    return out;
}

}  // namespace kalvo
