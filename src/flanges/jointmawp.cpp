// Design of one bolted flange joint: a joint of given geometry checked or rated, and the
// pressure its bolting carries.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

void JointDesign::givenGeometry() {
    const BoltTable& tb = e_.materials.boltTable;
    // The root area is the given size's own, also where the table (the wide-spacing one)
    // gives no spacing or distances for it.
    const long row = w_(cw::BoltSize) > 0.f ? boltRowOfSize(tb, w_(cw::BoltSize) / u() - 0.001f) : 0;
    bolt_ = boltOfRow(e_, row, s1_.type);
    bolt_.d = w_(cw::BoltSize);
    if (!boltAllowables(bolt_.d)) {
        noBolting();
        return;
    }
    flangeOD_ = w_(cw::FlangeOD1);
    bc_ = givenCircle();
    bolt_.E = (flangeOD_ - bc_) / 2.f;
    n_ = w_(cw::BoltCount) > 0.f && w_(cw::BoltCount) < 1.0e6f ? static_cast<long>(w_(cw::BoltCount)) : 0;
    if (designMode()) checkGivenJoint();
    out(rw::MinBoltSpacing) = bolt_.spacing;
    largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
    gk_.g1.id = gk_.g1.od - 2.f * gk_.g1.N;
    if (hasGasket2()) gk_.g2.id = gk_.g2.od - 2.f * gk_.g2.N;
    settled_ = true;
    evaluation();
    finalSteps();
}

void JointDesign::boltLimitedPressures() {
    const float s = bolting_.sb;  // the bolt stress S under input 1105 = 2
    if (w_(cw::Thickness1) > 0.f)
        xfl().boltPressure1 = boltLimitedPressure(
            ab_, s, gk_.g1.b, gk_.g1.G, gk_.g1.m, 2.f * gk_.g1.ribLength * gk_.g1.ribWidth * gk_.g1.ribM);
    if (w_(cw::Thickness2) > 0.f && hasGasket2())
        xfl().boltPressure2 = boltLimitedPressure(
            ab_, s, gk_.g2.b, gk_.g2.G, gk_.g2.m, 2.f * gk_.g2.ribLength * gk_.g2.ribWidth * gk_.g2.ribM);
}

void JointDesign::checkGivenJoint() {
    if (fixedGasket()) req1_ = req2_ = 0.f;
    guideRings(false);
    FlangeRatingArgs a;
    a.T1 = s1_.type;
    a.T2 = s2_.present ? s2_.type : 0.f;
    a.A = flangeOD_;
    a.C = bc_;
    a.n = static_cast<float>(n_);
    a.db = bolt_.d;
    a.Dn1 = s1_.cylinderOD;
    a.Dn2 = s2_.cylinderOD;
    a.Dh1 = a.Da1 = out(rw::WeldDiameter1);
    a.Dh2 = a.Da2 = out(rw::WeldDiameter2);
    a.w1 = s1_.backWeld;
    a.w2 = s2_.backWeld;
    a.K1 = static_cast<float>(s1_.cls);
    a.K2 = static_cast<float>(s2_.cls);
    a.J = static_cast<std::int64_t>(codeOf(configuration()));
    a.TC = w_(cw::ClassSelector);
    a.Go1 = gk_.g1.od;
    a.Go2 = gk_.g2.od;
    a.gw1 = gk_.g1.N;
    a.gw2 = gk_.g2.N;
    a.comp2 = static_cast<std::int64_t>(codeOf(w_(cw::Slot2)));
    a.Bo = s1_.bore;
    V_FLGRT(e_, a);
    const BoltTable& tb = e_.materials.boltTable;
    if (a.ib >= 1 && a.ib <= tb.count && a.ib <= BoltTable::kRows) {
        const float d = bolt_.d;
        bolt_ = boltOfRow(e_, static_cast<long>(a.ib), s1_.type);
        bolt_.d = d;
    }
    bolt_.E = (flangeOD_ - bc_) / 2.f;
    bolt_.spacing = a.Bsp;
    if (std::isfinite(a.Da1) && a.Da1 > 0.f) out(rw::WeldDiameter1) = a.Da1;
    if (s2_.present && std::isfinite(a.Da2) && a.Da2 > 0.f) out(rw::WeldDiameter2) = a.Da2;
    if (hasGasket2() && a.Go2 > 0.f && a.gw2 > 0.f) {
        gk_.g2.od = a.Go2;
        gk_.g2.N = a.gw2;
    }
    // The nuts of each side: C at least its weld or hub diameter + 2 edge values.
    const auto nuts = [&](const Side& s, long weldWord, long slotWord) {
        const bool radial = inRange(s.type, 18, 20) || inRange(s.type, 25, 27) ||
                            inRange(s.type, 40, 42) || bolt_.d > 1.5f * u() ||
                            in(in::BoltWideSpacing) == 2.f;
        const float minimum = out(weldWord) + 2.f * (radial ? bolt_.R : bolt_.E);
        if (!(bc_ < minimum - 0.0001f)) return;
        const float saved = e_.run.rc(rc::CurrentComponent);
        const float slotNo = w_(slotWord);
        if (slotNo >= 1.f && slotNo <= 200.f) e_.run.rc(rc::CurrentComponent) = slotNo;
        PUTMSG(e_, code::msgno::BoltCircleBelowMinimum, msg::Warning, 0, 0, 0, bc_, minimum);
        e_.run.rc(rc::CurrentComponent) = saved;
    };
    nuts(s1_, rw::WeldDiameter1, cw::Slot1);
    if (s2_.present) nuts(s2_, rw::WeldDiameter2, cw::Slot2);
}

void JointDesign::givenCircleMessage() {
    if (!designMode() || odGiven() || !(givenCircle() > 0.f)) return;
    if (in(in::BoltWideSpacing) == 2.f) {
        const float wrench = s1_.cylinderOD + 2.f * BLTRAD(e_, bolt_.d);
        const float minimum = std::max(minCircle_, wrench);
        if (givenCircle() < minimum)
            PUTMSG(e_, code::msgno::BoltCircleBelowWrench, msg::Warning, 0, 0, 0,
                   givenCircle(), minimum);
    } else if (givenCircle() < minCircle_) {
        PUTMSG(e_, code::msgno::BoltCircleBelowMinimum, msg::Warning, 0, 0, 0, givenCircle(),
               minCircle_);
    }
}

}  // namespace kalvo::jointwork
