// Design of one bolted flange joint: the loose backing flange and the bolted flat cover
// designed with the joint's loads.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

// Works on the ring by making its slot the current component, calling LRING, and reading results
// back from the argument struct, which LRING takes by reference, and from the store. The component
// has to be put back by hand at the end, so an early return added in between would leave later
// code working on the ring's slot.
BackingResult backingFlange(Engine& e, const BackingInputs& b) {
    const auto& w = e.flanges.compWork;
    namespace fl = cells::flange;
    auto& m = e.master;
    const float saved = e.run.rc(rc::CurrentComponent);
    const bool alternative = e.run.rc(rc::UnitsSetUp) == 2.f;
    const long ringSlot = alternative
                              ? slot::FirstLooseRing
                              : static_cast<long>(codeOf(saved)) + fj::kSideOffset;
    e.run.rc(rc::CurrentComponent) = static_cast<float>(ringSlot);
    LooseRingArgs a;
    a.x = e.store.out(rw::Pressure1);
    a.t = w(cw::TemperatureSide1);
    a.dn = b.side2.present ? b.side2.cylinderOD : w(cw::CylinderOD2);
    a.thickness = std::max(w(cw::BackingThickness), 0.f);
    a.go = b.gasketOD1;
    a.a = b.flangeOD;
    a.c = b.boltCircle;
    a.w = b.operatingLoad;
    a.weld = e.store.out(rw::BackWeld2);
    a.sg = w(cw::BackingAllowable);
    a.material = w(cw::BackingMaterial);
    LRING(e, a);
    BackingResult r;
    r.allowable = a.s;
    r.minimum = a.thickness;
    r.ringThickness = a.thickness;
    const float P = e.store.out(rw::Pressure1);
    // Gasket and pressure load per unit of pressure, which turns the ring's load back into a
    // pressure. With P = 100 and hp + h = 50000 it is 500, so a load a.w of 60000 after LRING
    // rates the ring at 120. A zero P gives a rated pressure of 0 instead of a division by zero.
    const float perPressure = P != 0.f ? (b.gasket1.hp + b.gasket1.h) / P : 0.f;
    if (w(cw::BackingThickness) > 0.f) {
        r.rated = true;
        r.pressure = perPressure > 0.f && std::isfinite(a.w) ? a.w / perPressure : 0.f;
    }
    // From here the component is 0 in the alternative set-up, so `now` below no longer names the
    // ring slot used for LRING.
    if (alternative) e.run.rc(rc::CurrentComponent) = 0.f;
    // The net given thickness replaces the calculated one even when it is too thin: 2.0 less 0.25
    // gives 1.75, which is reported and, against a minimum of 1.8, also warned about.
    const float given = m.M(fl::BackingRingThicknessGiven, slot::FirstLooseRing) -
                        m.M(fl::BackingValue17, slot::FirstLooseRing);
    if (given > 0.f && std::isfinite(given)) {
        r.ringThickness = given;
        if (given < r.minimum) PUTMSG(e, code::msgno::BackingFlangeThin, msg::Warning);
    }
    const long now = static_cast<long>(codeOf(e.run.rc(rc::CurrentComponent)));
    if (w(cw::Mode) == 0.f && (now == slot::FirstLooseRing || now == slot::SecondLooseRing))
        m.M(fl::BackingLoadCircle, now) = e.store.out(flgrec::RingGasketDiameter);
    // Duplicates words 101 to 180 at the copy offset; flatCover reads its ring forces and arms at
    // that same offset.
    for (long i = 101; i <= 180; ++i) e.store.out(i + rw::kCopyOffset) = e.store.out(i);
    e.run.rc(rc::CurrentComponent) = alternative ? 0.f : saved;
    return r;
}

FlatCoverArgs coverDesign(Engine& e, const CoverInputs& c) {
    const auto& w = e.flanges.compWork;
    const float saved = e.run.rc(rc::CurrentComponent);
    const bool alternative = e.run.rc(rc::UnitsSetUp) == 2.f;
    long coverSlot = static_cast<long>(codeOf(saved)) - fj::kCoverOffset;
    // The slot just past the shell cover shares the shell cover's slot. The alternative set-up
    // overrides both results with the front cover.
    if (coverSlot == slot::ShellCover + 1) coverSlot = slot::ShellCover;
    if (alternative) coverSlot = slot::FrontCover;
    e.run.rc(rc::CurrentComponent) = static_cast<float>(coverSlot);
    if (c.lackingGasket > 0.f)
        noteLackingValue(e, propcode::SecondData, c.lackingGasket, c.lackingAt);
    FlatCoverArgs a;
    a.p = e.store.out(rw::Pressure1);
    a.t = w(cw::TemperatureSide1);
    // For code 4 the reaction diameter is the gasket's mean diameter: 20 outside and 0.5 wide
    // gives 19.5. The lever arm hg below depends on it, so a bolt circle of 22 then gives 1.25.
    a.g = w(cw::GasketFixedToo) == 4.f ? w(cw::GasketOD1) - w(cw::GasketWidth1) : c.gasket1.G;
    a.unused9 = c.operatingLoad;
    a.wm = c.W;
    a.b = c.gasket1.b;
    a.m = c.gasket1.m;
    a.hg = (c.boltCircle - a.g) / 2.f;
    a.db = c.boltSize;
    a.ab = c.Ab;
    a.material = w(cw::CoverMaterial);
    a.sg = w(cw::CoverAllowable);
    // Only the front and rear covers have an input cell for the stress; 0 marks the others, which
    // keep the allowable from the work array. A positive input value wins over that one.
    const long stressInput = coverSlot == slot::FrontCover  ? in::FrontCoverStress
                             : coverSlot == slot::RearCover ? in::FloatCoverStress
                                                            : 0;
    if (stressInput > 0 && e.input.cell(stressInput) > 0.f) a.sg = e.input.cell(stressInput);
    a.sag = w(cw::CoverAmbientAllowable);
    a.eg = w(cw::CoverModulus);
    // A rating pass rates the cover's thickness; the design finds the thickness the cover
    // needs also where the job gives one, which the flange calculation then checks.
    const bool rating = w(cw::Mode) == 1.f || w(cw::Mode) == 2.f;
    if (w(cw::CoverThickness) > 0.f && e.run.rc(rc::UnitsSetUp) == 1.f && rating)
        a.tp = w(cw::CoverThickness);
    a.material0 = c.flangeMaterial;
    const float passes = w(cw::TubePasses);
    const bool twoPassRear =
        passes == 2.f && coverSlot == slot::RearCover && e.run.rc(rc::TwoPassCoverRule) == 1.f;
    // Two or more passes set the flag, except a rear cover with exactly two passes when the run's
    // rule word is 1; with four passes that cover still gets 1.
    a.d = passes >= 2.f && !twoPassRear ? 1.f : 0.f;
    a.tc = w(cw::ClassSelector);
    a.sb = c.bolting.sb;
    // Written as a negated comparison so that a NaN allowable is looked up again as well as a zero
    // or negative one. Without a bolting material the value stays as it was.
    if (!(a.sb > 0.f) && c.bolting.material > 0.f)
        a.sb = materialAllowable(e, c.bolting.material, w(cw::TemperatureSide1));
    a.gd = a.g;
    a.c = c.boltCircle;
    FLCOVR(e, a);
    e.run.rc(rc::CurrentComponent) = alternative ? 0.f : saved;
    return a;
}

// Leaves the joint's record untouched when neither a backing material nor an allowable is given.
// The ring is loaded with the larger operating load of the gaskets present.
void JointDesign::backingFlange() {
    if (!(w_(cw::BackingMaterial) > 0.f || w_(cw::BackingAllowable) > 0.f)) return;
    BackingInputs b;
    b.side2 = s2_;
    b.gasketOD1 = gk_.g1.od;
    b.flangeOD = flangeOD_;
    b.boltCircle = bc_;
    b.operatingLoad = std::max(xfl().operatingLoad1, hasGasket2() ? xfl().operatingLoad2 : 0.f);
    b.gasket1 = gk_.loads[0];
    const BackingResult r = jointwork::backingFlange(e_, b);
    auto& x = xfl();
    x.backingAllowable = r.allowable;
    x.backingMinimum = r.minimum;
    x.backingRingThickness = r.ringThickness;
    // An unrated ring leaves the record's earlier pressure in place.
    if (r.rated) x.backingPressure = r.pressure;
}

void JointDesign::flatCover() {
    if (w_(cw::DesignCode) == 1.f) {
        xfl().work161 = w_(cw::CoverData161);
        xfl().work162 = w_(cw::CoverData161 + 1);
        xfl().work163 = w_(cw::CoverData161 + 2);
    }
    // A material alone is enough to ask for a cover; without one, both the design and the ambient
    // allowable are needed.
    const bool cover = w_(cw::CoverMaterial) > 0.f ||
                       (w_(cw::CoverAllowable) > 0.f && w_(cw::CoverAmbientAllowable) > 0.f);
    if (cover) {
        CoverInputs c;
        c.gasket1 = gk_.g1;
        c.operatingLoad = xfl().operatingLoad1;
        c.W = w_load_;
        c.boltCircle = bc_;
        c.boltSize = bolt_.d;
        c.Ab = ab_;
        c.bolting = bolting_;
        c.flangeMaterial = s1_.material;
        c.lackingGasket = gk_.lacking;
        c.lackingAt = gk_.lackingAt;
        const FlatCoverArgs a = coverDesign(e_, c);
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
    }
    // The ring moments below depend on the backing data alone, so they are also worked out for a
    // joint without a cover.
    if (!(w_(cw::BackingMaterial) > 0.f || w_(cw::BackingAllowable) > 0.f)) return;
    const float circle = out(flgrec::RingGasketDiameter);
    xfl().ringMoment37 = w_load_ * (circle - out(rw::GasketColumn9)) / 2.f;
    float sum = 0.f;
    for (long i = 0; i < 3; ++i) {
        const float load = out(flgrec::BoreEndForce + rw::kCopyOffset + i);
        const float lever = out(flgrec::ArmHD + rw::kCopyOffset + i);
        // Each lever is shortened by the radial distance between the bolt circle and the ring's
        // gasket circle: circles of 24 and 20 take off 2, so a lever of 3 acts as 1.
        const float v = load * (lever - (bc_ - circle) / 2.f);
        // Each product loses its fraction before it is added, so 10.6 and 10.6 sum to 20, not 21.
        // A product that is not finite is left out, keeping the total usable.
        if (std::isfinite(v)) sum += std::trunc(v);
    }
    xfl().ringMoment36 = sum;
}

}  // namespace kalvo::jointwork
