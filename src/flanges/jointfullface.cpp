// Design of one bolted flange joint: the bolting nearest to the load of a gasket over the
// whole flange face when none carries it.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

void JointDesign::noteShortfall() {
    const float ab = static_cast<float>(fittingCount()) * bolt_.root;
    if (!(ab > 0.f) || !(am_ > 0.f) || !std::isfinite(am_)) return;
    const float ratio = am_ / ab;
    if (nearest_.index == 0 || ratio < nearest_.ratio)
        nearest_ = {bolt_.index, ratio, am_, ab};
}

JointDesign::Next JointDesign::nearestBolting() {
    infeasible_ = true;
    const bool noted = nearest_.index > 0;
    shortOfLoad_ = !(noted && nearest_.ratio <= 1.f);
    if (noted && nearest_.index != bolt_.index) {
        revisit_ = nearest_.index;
        return Next::NextSize;
    }
    n_ = fittingCount();
    settled_ = true;
    return Next::Step5;
}

}  // namespace kalvo::jointwork
