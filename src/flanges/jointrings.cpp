// Design of one bolted flange joint: the lap rings and the guide and inner rings of
// the gaskets, and the ring moments of the special flange classes.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

// Works out the parts around a joint's gaskets: lap ring stress, weld diameters of lapped sides,
// guide ring diameters and the ring moments. The free functions read shared work cells and take
// the rest as arguments; some write output words themselves, others return a struct. The
// JointDesign methods fill those arguments from the joint's members, so gasket, bolt and circle
// must be set first. A guide ring may enlarge the bolt circle, and the flange diameter then
// follows.
void lapRingColumns(Engine& e, float load, float lapID1, float lapID2) {
    const long k = static_cast<long>(codeOf(e.run.rc(rc::CurrentComponent)));
    if (k < slot::FirstBodyFlange || k > slot::LastBodyFlange) return;
    namespace fl = cells::flange;
    auto& m = e.master;
    const long ring = k + fj::kLapRingOffset;
    m.M(fl::LapRingLoad, ring) = load;
    const float L = k == 21 && lapID2 > 0.f ? lapID2 : lapID1;
    float t = m.M(col::Thickness, ring);
    // Without a positive ring thickness, side 1's cylinder thickness, rounded to the length step,
    // stands in.
    if (!(t > 0.f))
        t = RNDINC(e.flanges.compWork(cw::CylinderThickness1), 1.f, e.run.rc(rc::LengthStep));
    const float area = kPi * L * t;
    // The load acts over a cylinder of diameter L and height t: 31416 on L 10 and t 0.5 gives
    // 2000.
    m.M(fl::LapRingStress, ring) = L > 0.f && area > 0.f ? load / area : 0.f;
}

LapWelds lapWeldDiameters(const Engine& e, const LapWeldInputs& a) {
    const auto& w = e.flanges.compWork;
    LapWelds r;
    const bool backing = w(cw::BackingMaterial) > 0.f;
    // The lap flag alone is not enough: with no class 2 side and no backing, all result flags stay
    // unset.
    if (!(a.s1.cls == 2 || a.s2.cls == 2 || backing)) return r;
    const float u = lengthFactor(e);
    const float product = e.run.rc(rc::MinGasketWidth) * e.run.rc(rc::StdLengthFactor);
    // The configured minimum width counts only when the units are set up and it is positive;
    // otherwise half an inch in the current unit applies.
    const float least = e.run.rc(rc::UnitsSetUp) == 1.f && product > 0.f ? product : 0.5f * u;
    const float ring = 2.f * std::max(a.gasketWidth1, least);
    const auto lapW = [&](const Side& s) {
        // Cylinder 10, leg 0.25, ring 1, bolt 0.75 and edge 0.8125 in inches give 11.25. The
        // result never falls below the cylinder diameter.
        return std::max(s.cylinderOD + 2.f * s.slipLeg + ring + 0.625f * u + a.bolt.d -
                            2.f * a.bolt.edge,
                        s.cylinderOD);
    };
    if (a.s2.present && (a.s2.cls == 2 || backing)) {
        r.side2 = true;
        r.weld2 = lapW(a.s2);
        r.backWeld2 = a.s2.slipLeg;
    }
    if (a.s1.cls == 2 || a.lap) {
        r.side1 = true;
        r.weld1 = lapW(a.s1);
        r.backWeld1 = a.s1.slipLeg;
    }
    if (backing) {
        r.backing = true;
        r.backingWeld = a.s2.cylinderOD + 2.f * a.s2.slipLeg + ring;
    }
    return r;
}

// OUTRNG works on the struct in place, so the returned copy carries the ring diameters and the
// bolt circle it may have changed. An absent second gasket goes in as zeros.
GuideRingArgs guideRings(Engine& e, const GuideRingInputs& g) {
    GuideRingArgs a;
    a.boltDiameter = g.bolt.d;
    a.material1 = g.gasket1.material;
    a.gasketOD1 = g.gasket1.od;
    a.material2 = g.hasTwo ? g.gasket2.material : 0.f;
    a.gasketOD2 = g.hasTwo ? g.gasket2.od : 0.f;
    a.givenBoltCircle = g.givenBoltCircle;
    a.boltCircle = g.boltCircle;
    a.edgeDistance = g.bolt.E;
    a.boltCircleStep = g.boltCircleStep;
    OUTRNG(e, a);
    e.store.out(rw::RingDatum1) = a.ringOD1;
    e.store.out(rw::RingDatum2) = a.ringOD2;
    return a;
}

void ringMoments(Engine& e, const RingMomentInputs& r) {
    const auto& w = e.flanges.compWork;
    auto out = [&](long word) -> float& { return e.store.out(word); };
    const float g1 = w(cw::StandardHub);
    // Class 9 takes the joint's own bore for the end force, while id is built from the standard
    // bore for every class.
    const float B = r.cls == 9 ? r.bore : w(cw::StandardBore);
    const float id = w(cw::StandardBore) + 2.f * g1;
    const float P = out(rw::Pressure1) + out(rw::EquivalentPressure1);
    // 0.7854 is pi/4, so B 10 and P 100 give 7854.
    const float HD = 0.7854f * B * B * P;
    // With circle 17, id 12 and g1 1 the lever is 3.5, or 3 for class 9.
    const float hD = (r.boltCircle - id) / 2.f + (r.cls == 9 ? g1 / 2.f : g1);
    const float HG = r.operatingLoad - r.h;
    const float hG = (r.boltCircle - r.G) / 2.f;
    const float HT = r.h - HD;
    const float hT = ((r.boltCircle - id) / 2.f + g1 + hG) / 2.f;
    // The order here is the order of the output words from BoreEndForce on; inserting or moving an
    // entry shifts all that follow.
    const float words[] = {HD, HG, HT, hD, hG, hT, HD * hD, HG * hG, HT * hT,
                           HD * hD + HG * hG + HT * hT, r.W * hG};
    long word = flgrec::BoreEndForce;
    for (const float v : words) out(word++) = std::isfinite(v) ? v : 0.f;
    out(flgrec::BoltSpacingFactor) = 1.f;
    out(rw::WeldDiameter1) = id;
}

void JointDesign::lapRingColumns() {
    if (!designMode() || ended_) return;
    jointwork::lapRingColumns(e_, lapRingLoad_, gk_.lapID[0], gk_.lapID[1]);
}

void JointDesign::lapWeldDiameters() {
    LapWeldInputs a;
    a.s1 = s1_;
    a.s2 = s2_;
    a.lap = lapFlag();
    a.gasketWidth1 = gk_.g1.N;
    a.bolt = bolt_;
    const LapWelds r = jointwork::lapWeldDiameters(e_, a);
    // Words of an unflagged side are left untouched, so earlier weld diameters survive.
    if (r.side2) {
        out(rw::WeldDiameter2) = r.weld2;
        out(rw::BackWeld2) = r.backWeld2;
    }
    if (r.side1) {
        out(rw::WeldDiameter1) = r.weld1;
        out(rw::BackWeld1) = r.backWeld1;
    }
    if (r.backing) xfl().weldDiameter58 = r.backingWeld;
}

bool JointDesign::hasGuideRing() const {
    return guideRinged(gk_.g1.material) || (hasGasket2() && guideRinged(gk_.g2.material));
}

void JointDesign::guideRings(bool moveCircle) {
    if (!hasGuideRing()) return;
    GuideRingInputs g;
    g.bolt = bolt_;
    g.gasket1 = gk_.g1;
    g.gasket2 = gk_.g2;
    g.hasTwo = hasGasket2();
    // When the circle may not move, the current one is passed as the given one.
    g.givenBoltCircle = moveCircle ? givenCircle() : bc_;
    g.boltCircle = bc_;
    g.boltCircleStep = circleStep();
    const GuideRingArgs a = jointwork::guideRings(e_, g);
    ringOD1_ = a.ringOD1;
    ringOD2_ = a.ringOD2;
    if (!moveCircle) return;
    // The circle can only grow here; a smaller or non-finite result is ignored. Flange diameter
    // and largest_ depend on it and are renewed afterwards.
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
    // Given diameters are put back last, after the ring calculation has used the working ones; an
    // empty cell leaves the working value.
    if (fixedGasket()) {
        if (w_(cw::GasketOD1) > 0.f) gk_.g1.od = w_(cw::GasketOD1);
        if (hasGasket2() && w_(cw::GasketOD2) > 0.f) gk_.g2.od = w_(cw::GasketOD2);
    }
}

// Needs the gasket loads, the operating load and w_load_ to be computed already, as it just passes
// them on.
void JointDesign::ringMoments() {
    RingMomentInputs r;
    r.cls = s1_.cls;
    r.bore = s1_.bore;
    r.boltCircle = bc_;
    r.G = gk_.g1.G;
    r.operatingLoad = xfl().operatingLoad1;
    r.h = gk_.loads[0].h;
    r.W = w_load_;
    jointwork::ringMoments(e_, r);
}

}  // namespace kalvo::jointwork
