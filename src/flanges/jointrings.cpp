// Design of one bolted flange joint: the lap rings and the guide and inner rings of
// the gaskets, and the ring moments of the special flange classes.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

void JointDesign::lapRingColumns() {
    const long k = component();
    if (!designMode() || ended_ || k < slot::FirstBodyFlange || k > slot::LastBodyFlange)
        return;
    namespace fl = cells::flange;
    auto& m = e_.master;
    const long ring = k + fj::kLapRingOffset;
    m.M(fl::LapRingLoad, ring) = lapRingLoad_;
    const float L = k == 21 && gk_.lapID[1] > 0.f ? gk_.lapID[1] : gk_.lapID[0];
    float t = m.M(col::Thickness, ring);
    if (!(t > 0.f)) t = RNDINC(w_(cw::CylinderThickness1), 1.f, step());
    const float area = kPi * L * t;
    m.M(fl::LapRingStress, ring) = L > 0.f && area > 0.f ? lapRingLoad_ / area : 0.f;
}

void JointDesign::lapWeldDiameters() {
    const bool backing = w_(cw::BackingMaterial) > 0.f;
    if (!(s1_.cls == 2 || s2_.cls == 2 || backing)) return;
    const float product = rc(rc::MinGasketWidth) * rc(rc::StdLengthFactor);
    const float least = rc(rc::UnitsSetUp) == 1.f && product > 0.f ? product : 0.5f * u();
    const float ring = 2.f * std::max(gk_.g1.N, least);
    const auto lapW = [&](const Side& s) {
        return std::max(s.cylinderOD + 2.f * s.slipLeg + ring + 0.625f * u() + bolt_.d -
                            2.f * bolt_.edge,
                        s.cylinderOD);
    };
    if (s2_.present && (s2_.cls == 2 || backing)) {
        out(rw::WeldDiameter2) = lapW(s2_);
        out(rw::BackWeld2) = s2_.slipLeg;
    }
    if (s1_.cls == 2 || lapFlag()) {
        out(rw::WeldDiameter1) = lapW(s1_);
        out(rw::BackWeld1) = s1_.slipLeg;
    }
    if (backing) xfl().weldDiameter58 = s2_.cylinderOD + 2.f * s2_.slipLeg + ring;
}

bool JointDesign::hasGuideRing() const {
    return guideRinged(gk_.g1.material) || (hasGasket2() && guideRinged(gk_.g2.material));
}

void JointDesign::guideRings(bool moveCircle) {
    if (!hasGuideRing()) return;
    GuideRingArgs a;
    a.boltDiameter = bolt_.d;
    a.material1 = gk_.g1.material;
    a.gasketOD1 = gk_.g1.od;
    a.material2 = hasGasket2() ? gk_.g2.material : 0.f;
    a.gasketOD2 = hasGasket2() ? gk_.g2.od : 0.f;
    a.givenBoltCircle = moveCircle ? givenCircle() : bc_;
    a.boltCircle = bc_;
    a.edgeDistance = bolt_.E;
    a.boltCircleStep = circleStep();
    OUTRNG(e_, a);
    out(rw::RingDatum1) = a.ringOD1;
    out(rw::RingDatum2) = a.ringOD2;
    ringOD1_ = a.ringOD1;
    ringOD2_ = a.ringOD2;
    if (!moveCircle) return;
    if (std::isfinite(a.boltCircle) && a.boltCircle > bc_) bc_ = a.boltCircle;
    flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
    largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
}

void JointDesign::finalRings() {
    guideRings(false);
    if (innerRinged(gk_.g1.material))
        out(rw::InnerRingBasis1) = std::max(gk_.g1.id, gk_.innerBasis1);
    if (hasGasket2() && innerRinged(gk_.g2.material))
        out(rw::InnerRingBasis2) = std::max(gk_.g2.id, gk_.innerBasis1);
    if (fixedGasket()) {
        if (w_(cw::GasketOD1) > 0.f) gk_.g1.od = w_(cw::GasketOD1);
        if (hasGasket2() && w_(cw::GasketOD2) > 0.f) gk_.g2.od = w_(cw::GasketOD2);
    }
}

void JointDesign::ringMoments() {
    const float g1 = w_(cw::StandardHub);
    const float B = s1_.cls == 9 ? s1_.bore : w_(cw::StandardBore);
    const float id = w_(cw::StandardBore) + 2.f * g1;
    const float P = out(rw::Pressure1) + out(rw::EquivalentPressure1);
    const float HD = 0.7854f * B * B * P;
    const float hD = (bc_ - id) / 2.f + (s1_.cls == 9 ? g1 / 2.f : g1);
    const float HG = xfl().operatingLoad1 - gk_.loads[0].h;
    const float hG = (bc_ - gk_.g1.G) / 2.f;
    const float HT = gk_.loads[0].h - HD;
    const float hT = ((bc_ - id) / 2.f + g1 + hG) / 2.f;
    const float words[] = {HD, HG, HT, hD, hG, hT, HD * hD, HG * hG, HT * hT,
                           HD * hD + HG * hG + HT * hT, w_load_ * hG};
    long word = flgrec::BoreEndForce;
    for (const float v : words) out(word++) = std::isfinite(v) ? v : 0.f;
    out(flgrec::BoltSpacingFactor) = 1.f;
    out(rw::WeldDiameter1) = id;
}

}  // namespace kalvo::jointwork
