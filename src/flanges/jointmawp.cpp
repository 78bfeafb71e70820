// Design of one bolted flange joint: a joint of given geometry checked or rated, and the
// pressure its bolting carries.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

// Checks a bolted flange joint whose sizes are given and finds the pressure its bolting can carry.
// givenGeometry takes bolt, circle and flange diameter from the work cells and, in design mode,
// passes them through checkGivenJoint and the rating routine. It stores what came back in the
// joint's members and output words before the evaluation uses them. The free functions work on
// argument structs, while the JointDesign methods copy members in and results out.
Bolt givenBolt(const Engine& e, float type1) {
    const auto& w = e.flanges.compWork;
    const BoltTable& tb = e.materials.boltTable;
    // The root area is the given size's own, also where the table (the wide-spacing one)
    // gives no spacing or distances for it.
    const float size = w(cw::BoltSize);
    // Converts the size to the table's unit and takes off 0.001, so a size that conversion left a
    // hair too large, say 0.7501 for 0.75, is still looked up below its row's value.
    const long row = size > 0.f ? boltRowOfSize(tb, size / lengthFactor(e) - 0.001f) : 0;
    Bolt b = boltOfRow(e, row, type1);
    b.d = size;
    return b;
}

BoltPressures boltLimitedPressures(const BoltPressureArgs& a) {
    BoltPressures p;
    const auto one = [&](const Gasket& g, float f) {
        // The rib term is zero for a gasket without ribs, as its length, width or factor is then
        // zero.
        return boltLimitedPressure(a.Ab, a.S, g.b, g.G, g.m,
                                   2.f * g.ribLength * g.ribWidth * g.ribM, f);
    };
    if (a.rate1) p.p1 = one(a.g1, a.leverFactor[0]);
    if (a.rate2) p.p2 = one(a.g2, a.leverFactor[1]);
    return p;
}

// V_FLGRT both reads and changes the struct. Results are taken back only where usable, so the
// given values in j stand wherever the rating yields nothing.
GivenJointCheck checkGivenJoint(Engine& e, const GivenJointArgs& j) {
    const auto& w = e.flanges.compWork;
    FlangeRatingArgs a;
    a.T1 = j.s1.type;
    a.T2 = j.s2.present ? j.s2.type : 0.f;
    a.A = j.flangeOD;
    a.C = j.boltCircle;
    a.n = static_cast<float>(j.n);
    a.db = j.bolt.d;
    a.Dn1 = j.s1.cylinderOD;
    a.Dn2 = j.s2.cylinderOD;
    a.Dh1 = a.Da1 = j.weld1;
    a.Dh2 = a.Da2 = j.weld2;
    a.w1 = j.s1.backWeld;
    a.w2 = j.s2.backWeld;
    a.K1 = static_cast<float>(j.s1.cls);
    a.K2 = static_cast<float>(j.s2.cls);
    a.J = static_cast<std::int64_t>(codeOf(w(cw::Configuration)));
    a.TC = w(cw::ClassSelector);
    a.Go1 = j.gasketOD1;
    a.Go2 = j.gasketOD2;
    a.gw1 = j.gasketWidth1;
    a.gw2 = j.gasketWidth2;
    a.comp2 = static_cast<std::int64_t>(codeOf(w(cw::Slot2)));
    a.Bo = j.s1.bore;
    V_FLGRT(e, a);
    GivenJointCheck r;
    r.bolt = j.bolt;
    r.weld1 = j.weld1;
    r.weld2 = j.weld2;
    const BoltTable& tb = e.materials.boltTable;
    // The row must lie within both the filled count and the array's capacity; otherwise the given
    // bolt stays.
    if (a.ib >= 1 && a.ib <= tb.count && a.ib <= BoltTable::kRows) {
        r.bolt = boltOfRow(e, static_cast<long>(a.ib), j.s1.type);
        r.bolt.d = j.bolt.d;
    }
    // The edge distance is the real one, not the row's: flange 20 and circle 17 give 1.5.
    r.bolt.E = (j.flangeOD - j.boltCircle) / 2.f;
    r.bolt.spacing = a.Bsp;
    if (std::isfinite(a.Da1) && a.Da1 > 0.f) r.weld1 = a.Da1;
    if (j.s2.present && std::isfinite(a.Da2) && a.Da2 > 0.f) r.weld2 = a.Da2;
    // Diameter and width are taken over only as a pair, so the gasket never mixes an old and a new
    // value.
    if (j.hasTwo && a.Go2 > 0.f && a.gw2 > 0.f) {
        r.gasket2Moved = true;
        r.gasketOD2 = a.Go2;
        r.gasketWidth2 = a.gw2;
    }
    // The nuts of each side: C at least its weld or hub diameter + 2 edge values.
    const float u = lengthFactor(e);
    const Bolt& bolt = r.bolt;
    // Warns when the circle leaves too little room for the nuts. With weld diameter 14 and edge
    // value 1 the minimum is 16; the 0.0001 allowance absorbs rounding.
    const auto nuts = [&](const Side& s, float weld, long slotWord) {
        const bool radial = inRange(s.type, 18, 20) || inRange(s.type, 25, 27) ||
                            inRange(s.type, 40, 42) || bolt.d > 1.5f * u ||
                            e.input.cell(in::BoltWideSpacing) == 2.f;
        const float minimum = weld + 2.f * (radial ? bolt.R : bolt.E);
        if (!(j.boltCircle < minimum - 0.0001f)) return;
        const float saved = e.run.rc(rc::CurrentComponent);
        const float slotNo = w(slotWord);
        // The side's slot number is made current just while the message is issued, then the saved
        // one is restored.
        if (slotNo >= 1.f && slotNo <= 200.f) e.run.rc(rc::CurrentComponent) = slotNo;
        PUTMSG(e, code::msgno::BoltCircleBelowMinimum, msg::Warning, 0, 0, 0, j.boltCircle,
               minimum);
        e.run.rc(rc::CurrentComponent) = saved;
    };
    nuts(j.s1, r.weld1, cw::Slot1);
    if (j.s2.present) nuts(j.s2, r.weld2, cw::Slot2);
    return r;
}

void givenCircleMessage(Engine& e, float boltSize, float minCircle, float cylinderOD1) {
    const auto& w = e.flanges.compWork;
    const float given = w(cw::BoltCircle1);
    if (w(cw::Mode) != 0.f || w(cw::FlangeOD1) > 0.f || !(given > 0.f)) return;
    if (e.input.cell(in::BoltWideSpacing) == 2.f) {
        const float wrench = cylinderOD1 + 2.f * BLTRAD(e, boltSize);
        // The larger requirement governs: a cylinder of 10.75 with a radial distance of 1.25 needs
        // 13.25, even if minCircle is 13.
        const float minimum = std::max(minCircle, wrench);
        if (given < minimum)
            PUTMSG(e, code::msgno::BoltCircleBelowWrench, msg::Warning, 0, 0, 0, given, minimum);
    } else if (given < minCircle) {
        PUTMSG(e, code::msgno::BoltCircleBelowMinimum, msg::Warning, 0, 0, 0, given, minCircle);
    }
}

void JointDesign::givenGeometry() {
    bolt_ = givenBolt(e_, s1_.type);
    if (!boltAllowables(bolt_.d)) {
        noBolting();
        return;
    }
    flangeOD_ = w_(cw::FlangeOD1);
    bc_ = givenCircle();
    bolt_.E = (flangeOD_ - bc_) / 2.f;
    // The bounds keep the cast to long defined; a zero, negative, huge or NaN count becomes 0, and
    // 16.9 becomes 16.
    n_ = w_(cw::BoltCount) > 0.f && w_(cw::BoltCount) < 1.0e6f ? static_cast<long>(w_(cw::BoltCount)) : 0;
    if (designMode()) {
        if (fixedGasket()) req1_ = req2_ = 0.f;
        // False keeps the given bolt circle where it is; just the ring diameters are worked out.
        guideRings(false);
        GivenJointArgs a;
        a.s1 = s1_;
        a.s2 = s2_;
        a.hasTwo = hasGasket2();
        a.bolt = bolt_;
        a.flangeOD = flangeOD_;
        a.boltCircle = bc_;
        a.n = n_;
        a.weld1 = out(rw::WeldDiameter1);
        a.weld2 = out(rw::WeldDiameter2);
        a.gasketOD1 = gk_.g1.od;
        a.gasketWidth1 = gk_.g1.N;
        a.gasketOD2 = gk_.g2.od;
        a.gasketWidth2 = gk_.g2.N;
        const GivenJointCheck c = checkGivenJoint(e_, a);
        bolt_ = c.bolt;
        out(rw::WeldDiameter1) = c.weld1;
        out(rw::WeldDiameter2) = c.weld2;
        if (c.gasket2Moved) {
            gk_.g2.od = c.gasketOD2;
            gk_.g2.N = c.gasketWidth2;
        }
    }
    out(rw::MinBoltSpacing) = bolt_.spacing;
    largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
    // Inside diameters are derived again because the check may have moved a gasket: diameter 15
    // and width 0.5 give 14.
    gk_.g1.id = gk_.g1.od - 2.f * gk_.g1.N;
    if (hasGasket2()) gk_.g2.id = gk_.g2.od - 2.f * gk_.g2.N;
    settled_ = true;
    evaluation();
    finalSteps();
}

void JointDesign::boltLimitedPressures() {
    BoltPressureArgs a;
    a.Ab = ab_;
    a.S = bolting_.sb;  // the bolt stress S under input 1105 = 2
    a.g1 = gk_.g1;
    a.g2 = gk_.g2;
    a.leverFactor[0] = gk_.leverFactor[0];
    a.leverFactor[1] = gk_.leverFactor[1];
    a.rate1 = w_(cw::Thickness1) > 0.f;
    a.rate2 = w_(cw::Thickness2) > 0.f && hasGasket2();
    const BoltPressures p = jointwork::boltLimitedPressures(a);
    // A side that was not rated keeps its stored pressure instead of being overwritten by a
    // default.
    if (a.rate1) xfl().boltPressure1 = p.p1;
    if (a.rate2) xfl().boltPressure2 = p.p2;
}

}  // namespace kalvo::jointwork
