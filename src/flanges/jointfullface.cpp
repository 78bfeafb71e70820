// Design of one bolted flange joint: a gasket over the whole flange face (its lever arms,
// and the bolting nearest to its load when none carries it).

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

void JointDesign::fullFaceLevers(Gasket& g, const Side& s, long pair) {
    float& f = pair == 0 ? leverFactor1_ : leverFactor2_;
    f = 0.f;
    if (!fullFaceJoint() || !(flangeOD_ > 0.f) || !(bc_ > 0.f))
        return;
    float d = 0.f;
    const LeverArms l = FFLEVR(e_, s.cylinderOD, s.bore, static_cast<float>(s.cls), s.type, d,
                               flangeOD_, bc_);
    g.G = l.Gr;
    g.b = l.q;
    (pair == 0 ? xfl().effectiveWidth1 : xfl().effectiveWidth2) = l.q;
    g.id = d;
    if (!(w_(pair == 0 ? cw::GasketOD1 : cw::GasketOD2) > 0.f)) g.od = flangeOD_;
    if (!(w_(pair == 0 ? cw::GasketWidth1 : cw::GasketWidth2) > 0.f)) g.N = l.p;
    f = l.ratio;
    const long first = pair == 0 ? rw::FullFaceOD1 : rw::FullFaceOD2;
    out(first) = flangeOD_;
    out(first + 1) = d;
    out(first + 2) = l.hG;
}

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
