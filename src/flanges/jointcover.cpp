// Design of one bolted flange joint: the loose backing flange and the bolted flat cover
// designed with the joint's loads.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

void JointDesign::backingFlange() {
    if (!(w_(cw::BackingMaterial) > 0.f || w_(cw::BackingAllowable) > 0.f)) return;
    namespace fl = cells::flange;
    auto& m = e_.master;
    const float saved = rc(rc::CurrentComponent);
    const bool alternative = rc(rc::UnitsSetUp) == 2.f;
    const long ringSlot = alternative ? slot::FirstLooseRing : component() + fj::kSideOffset;
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(ringSlot);
    LooseRingArgs a;
    a.x = out(rw::Pressure1);
    a.t = w_(cw::TemperatureSide1);
    a.dn = s2_.present ? s2_.cylinderOD : w_(cw::CylinderOD2);
    a.thickness = std::max(w_(cw::BackingThickness), 0.f);
    a.go = gk_.g1.od;
    a.a = flangeOD_;
    a.c = bc_;
    a.w = std::max(xfl().operatingLoad1, hasGasket2() ? xfl().operatingLoad2 : 0.f);
    a.weld = out(rw::BackWeld2);
    a.sg = w_(cw::BackingAllowable);
    a.material = w_(cw::BackingMaterial);
    LRING(e_, a);
    auto& x = xfl();
    x.backingAllowable = a.s;
    x.backingMinimum = a.thickness;
    x.backingRingThickness = a.thickness;
    const float P = out(rw::Pressure1);
    const float perPressure = P != 0.f ? (gk_.loads[0].hp + gk_.loads[0].h) / P : 0.f;
    if (w_(cw::BackingThickness) > 0.f)
        x.backingPressure = perPressure > 0.f && std::isfinite(a.w) ? a.w / perPressure : 0.f;
    if (alternative) e_.run.rc(rc::CurrentComponent) = 0.f;
    const float given = m.M(fl::BackingRingThicknessGiven, slot::FirstLooseRing) -
                        m.M(fl::BackingValue17, slot::FirstLooseRing);
    if (given > 0.f && std::isfinite(given)) {
        x.backingRingThickness = given;
        if (given < x.backingMinimum) PUTMSG(e_, code::msgno::BackingFlangeThin, msg::Warning);
    }
    const long now = static_cast<long>(codeOf(rc(rc::CurrentComponent)));
    if (designMode() && (now == slot::FirstLooseRing || now == slot::SecondLooseRing))
        m.M(fl::BackingLoadCircle, now) = out(flgrec::RingGasketDiameter);
    for (long i = 101; i <= 180; ++i) out(i + rw::kCopyOffset) = out(i);
    e_.run.rc(rc::CurrentComponent) = alternative ? 0.f : saved;
}

void JointDesign::flatCover() {
    if (w_(cw::DesignCode) == 1.f) {
        xfl().work161 = w_(cw::CoverData161);
        xfl().work162 = w_(cw::CoverData161 + 1);
        xfl().work163 = w_(cw::CoverData161 + 2);
    }
    const bool cover = w_(cw::CoverMaterial) > 0.f ||
                       (w_(cw::CoverAllowable) > 0.f && w_(cw::CoverAmbientAllowable) > 0.f);
    if (cover) coverDesign();
    if (!(w_(cw::BackingMaterial) > 0.f || w_(cw::BackingAllowable) > 0.f)) return;
    const float circle = out(flgrec::RingGasketDiameter);
    xfl().ringMoment37 = w_load_ * (circle - out(rw::GasketColumn9)) / 2.f;
    float sum = 0.f;
    for (long i = 0; i < 3; ++i) {
        const float load = out(flgrec::BoreEndForce + rw::kCopyOffset + i);
        const float lever = out(flgrec::ArmHD + rw::kCopyOffset + i);
        const float v = load * (lever - (bc_ - circle) / 2.f);
        if (std::isfinite(v)) sum += std::trunc(v);
    }
    xfl().ringMoment36 = sum;
}

void JointDesign::coverDesign() {
    const float saved = rc(rc::CurrentComponent);
    const bool alternative = rc(rc::UnitsSetUp) == 2.f;
    long coverSlot = component() - fj::kCoverOffset;
    if (coverSlot == slot::ShellCover + 1) coverSlot = slot::ShellCover;
    if (alternative) coverSlot = slot::FrontCover;
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(coverSlot);
    if (gk_.lacking > 0.f)
        noteLackingValue(e_, propcode::SecondData, gk_.lacking, gk_.lackingAt);
    FlatCoverArgs a;
    a.p = out(rw::Pressure1);
    a.t = w_(cw::TemperatureSide1);
    a.g = w_(cw::GasketFixedToo) == 4.f ? w_(cw::GasketOD1) - w_(cw::GasketWidth1) : gk_.g1.G;
    a.unused9 = xfl().operatingLoad1;
    a.wm = w_load_;
    a.b = gk_.g1.b;
    a.m = gk_.g1.m;
    a.hg = (bc_ - a.g) / 2.f;
    a.db = bolt_.d;
    a.ab = ab_;
    a.material = w_(cw::CoverMaterial);
    a.sg = w_(cw::CoverAllowable);
    const long stressInput = coverSlot == slot::FrontCover  ? in::FrontCoverStress
                             : coverSlot == slot::RearCover ? in::FloatCoverStress
                                                            : 0;
    if (stressInput > 0 && in(stressInput) > 0.f) a.sg = in(stressInput);
    a.sag = w_(cw::CoverAmbientAllowable);
    a.eg = w_(cw::CoverModulus);
    // A rating pass rates the cover's thickness; the design finds the thickness the cover
    // needs also where the job gives one, which the flange calculation then checks.
    if (w_(cw::CoverThickness) > 0.f && rc(rc::UnitsSetUp) == 1.f && ratingMode())
        a.tp = w_(cw::CoverThickness);
    a.material0 = s1_.material;
    const float passes = w_(cw::TubePasses);
    const bool twoPassRear =
        passes == 2.f && coverSlot == slot::RearCover && rc(rc::TwoPassCoverRule) == 1.f;
    a.d = passes >= 2.f && !twoPassRear ? 1.f : 0.f;
    a.tc = w_(cw::ClassSelector);
    a.sb = bolting_.sb;
    if (!(a.sb > 0.f) && bolting_.material > 0.f)
        a.sb = allowable(bolting_.material, w_(cw::TemperatureSide1));
    a.gd = a.g;
    a.c = bc_;
    FLCOVR(e_, a);
    auto& x = xfl();
    x.plate19 = a.tp;
    x.plate20 = a.ta;
    x.plate21 = a.tTema;
    x.plate22 = a.tf;
    x.plate23 = a.s;
    x.plate24 = a.sa;
    x.plate33 = a.e;
    x.mawpPlate = a.pa;
    x.plate72 = a.n;
    x.plate73 = a.delta;
    x.plate74 = a.j;
    x.plate77 = a.nu;
    x.plate78 = a.td;
    x.plateReaction = a.g;
    e_.run.rc(rc::CurrentComponent) = alternative ? 0.f : saved;
}

}  // namespace kalvo::jointwork
