// Design of one bolted flange joint: its gaskets (widths, effective seating width b,
// reaction diameter G, pass-partition ribs and the bolt loads Wm1, Wm2, H and Hp).

#include "flanges/jointdesign.h"

#include "flanges/jointwork.h"

namespace kalvo {

using namespace jointwork;

float defaultGasketWidth(const Engine& e, float largerCylinderOD, float largerBore) {
    const float u = lengthFactor(e);
    float n = 0.f;
    if (e.input.cell(in::GasketWidthByBore) == 1.f) {
        if (e.run.rc(rc::UnitSystem) <= 1.f) {
            const float d = largerBore / u;
            n = d >= 60.f ? 1.5f : d > 36.f ? 1.25f : d > 24.f ? 1.0f : 0.375f;
            n *= u;
        } else {
            const float d = largerBore / u * 25.4f;  // millimetres
            n = d >= 1500.f ? 38.f : d > 900.f ? 32.f : d > 600.f ? 25.f : 10.f;
            n *= u / 25.4f;
        }
    } else {
        n = (largerCylinderOD / u > 24.f ? 0.5f : 0.375f) * u;
    }
    return RNDINC(n, 1.f, e.run.rc(rc::LengthStep));
}

float roundGasketTenth(float value) {
    const double v = value;
    const double whole = std::floor(v);
    const double tenths = v * 10.0;
    // A tolerance keeps a value already on a tenth where it is.
    const double r = (v - whole >= 0.05 - 1e-6) ? std::ceil(tenths - 1e-4) : std::floor(tenths + 1e-4);
    return static_cast<float>(r / 10.0);
}

float requiredGasketID1(const Engine& e, const GasketSideGeometry& s) {
    const float clear = e.run.rc(rc::StandardClearance);
    float id = 0.f;
    const float t = s.type;
    if (t == 11.f || inRange(t, 16, 21) || inRange(t, 24, 27)) id = s.cylinderOD + clear;
    if (s.flangeClass == 2 || s.lap)
        id = (s.lapID > 0.f ? s.lapID : s.cylinderOD + clear) + 2.f * s.slipLeg;
    if (s.flangeClass >= 3) id = s.bore;
    if (inRange(t, 12, 15) || t == 17.f || t == 22.f || t == 23.f || t == 19.f) id = s.bore;
    return id;
}

float requiredGasketID2(const Engine& e, const GasketSideGeometry& s) {
    const float clear = e.run.rc(rc::StandardClearance);
    float id = 0.f;
    const float t = s.type;
    if (t == 11.f || inRange(t, 16, 21) || inRange(t, 24, 27)) id = s.cylinderOD + clear;
    if (s.flangeClass == 2) id = s.cylinderOD + 2.f * s.slipLeg + clear;
    if (s.flangeClass >= 3) id = s.bore;
    if (inRange(t, 11, 15) || t == 17.f || inRange(t, 21, 23)) id = s.bore;
    return id;
}

float finishGasketID(const Engine& e, float basis) {
    float id = basis + e.flanges.compWork(cw::BoreAllowance);
    if (e.run.rc(rc::UnitSystem) > 1.f) id = roundGasketTenth(id);
    return RNDINC(id, 1.f, e.run.rc(rc::StandardClearance));
}

float ribFactor(const RibFactorArgs& a) {
    const float n = a.passes;
    if (a.ribsOff || n <= 1.f) return 0.f;
    const long c = a.component;
    if ((c >= 21 && c <= 23) || (c >= 81 && c <= 90)) return 0.f;
    if (n == 2.f && (c == 18 || c == 20 || c == 25)) return 0.f;
    if (n == 3.f) return 0.8f;
    float front = 0.f, rear = 0.f;
    if (a.layoutCode == -1.f) {
        front = (n - 2.f) / 4.f + 1.f;
        rear = (n - 2.f) / 2.f;
    } else if (a.layoutCode == -2.f) {
        front = n / 2.f;
        rear = n / 4.f + 1.f;
    } else if (a.layoutCode == -3.f) {
        front = n / 2.f;
        rear = (n - 2.f) / 2.f;
    }
    float f = 0.f;
    if (c == 17 || c == 19 || a.frontRule)
        f = front;
    else if (c == 18 || c == 20)
        f = rear;
    else
        f = std::max(front, rear);
    if (f == 0.f) f = (n + 2.f) / 4.f;
    return f;
}

GivenWidth givenEffectiveWidth(const Engine& e, float computedB0, float givenB) {
    const float u = lengthFactor(e);
    GivenWidth g;
    g.b0 = computedB0 > 0.25f * u ? (2.f * givenB) * (2.f * givenB) / u : givenB;
    g.differs = std::fabs(g.b0 - computedB0) > 0.001f;
    return g;
}

float reactionDiameter(const Engine& e, const ReactionArgs& a) {
    const float quarter = 0.25f * lengthFactor(e);
    float g = 0.f;
    if (a.outsideCylinder)
        g = a.b0 <= quarter ? (a.cylinderOD + a.bore) / 2.f : a.cylinderOD - 2.f * a.b;
    else
        g = a.b0 <= quarter ? a.gasketOD - a.N : a.gasketOD - 2.f * a.b;
    if (a.groovedFacing && a.givenG > 0.f) g = a.givenG;
    if (a.fullFace) g = a.gasketOD;
    if (a.fixed) g = a.gasketOD - a.N;
    return g;
}

GasketLoads gasketLoads(const GasketLoadArgs& a) {
    GasketLoads l;
    const float seat = kPi * a.b * a.G * a.y + a.ribWidth * a.ribLength * a.ribY;
    const float d = a.loadDiameter > 0.f ? a.loadDiameter : a.G;
    l.h = 0.7854f * d * d * a.P;
    const float contact = 2.f * kPi * a.b * a.G * a.m * a.P +
                          2.f * a.ribLength * a.ribWidth * a.ribM * a.P;
    l.wm2Share = a.leverFactor * seat;
    l.hpShare = a.leverFactor * contact;
    l.wm2 = seat + l.wm2Share;
    l.hp = contact + l.hpShare;
    l.wm1 = l.h + l.hp;
    return l;
}

Crushing crushingCheck(float boltLoad, float y, float G, float N, float ribLength,
                       float ribWidth) {
    Crushing c;
    if (boltLoad <= 0.f || G <= 0.f) return c;
    if (y > 0.f) c.nmin = boltLoad / (kTwoPiCrushing * y * G);
    const float area = kPi * G * N + ribLength * ribWidth;
    if (area > 0.f) c.boltUpStress = boltLoad / area;
    return c;
}

namespace jointwork {

void JointDesign::materialData(Gasket& g, long first, const Gasket* fallback) {
    g.material = w_(first + 1);
    float m = 0.f, y = 0.f, t = 0.f, column = 0.f;
    if (g.material > 0.f) {
        float temperature = ambientTemperature();
        PROP(e_, 2, g.material, temperature, 0.f, 0.f);
        // A gasket whose m and y no one gave (a user material's refused dialog answers
        // with zeros): the gasket loads Hp and Wm2 would be nil, so the joint is not
        // designed unless the input gives both values.
        if (gasketDataRefused(e_, g.material) && !(w_(first + 3) > 0.f && w_(first + 2) > 0.f))
            noteGasketLacking(g.material, temperature);
        const auto& p = e_.materials.matProp;
        m = p(1);
        y = p(2);
        t = p(3);
        column = p(4);
        g.gasketClass = p(5);
    } else if (fallback) {
        m = fallback->m;
        y = fallback->y;
        t = fallback->thickness;
        column = static_cast<float>(fallback->column);
        g.gasketClass = fallback->gasketClass;
    }
    g.m = w_(first + 3) > 0.f ? w_(first + 3) : m;
    g.y = w_(first + 2) > 0.f ? w_(first + 2) : y;
    g.thickness = w_(first + 6) > 0.f ? w_(first + 6) : t;
    g.column = codeOf(w_(first + 10) > 0.f ? w_(first + 10) : column);
    g.sketch = codeOf(w_(first));
    g.facingWidth = w_(first + 11);
    g.ribY = w_(first + 14) > 0.f ? w_(first + 14) : (fallback && !(g.material > 0.f) ? fallback->ribY : g.y);
    g.ribM = w_(first + 15) > 0.f ? w_(first + 15) : (fallback && !(g.material > 0.f) ? fallback->ribM : g.m);
}

void JointDesign::noteGasketLacking(float material, float temperature) {
    lackingGasket_ = material;
    lackingGasketAt_ = temperature;
    const float kept = rc(rc::CurrentComponent);
    float noted = 0.f;
    for (const long word : {cw::Slot1, cw::Slot2, cw::BoltingSlot}) {
        const float s = w_(word);
        if (!(s > 0.f) || s == noted) continue;
        e_.run.rc(rc::CurrentComponent) = s;
        noteLackingValue(e_, propcode::SecondData, material, temperature);
        if (word == cw::Slot1) noted = s;
    }
    e_.run.rc(rc::CurrentComponent) = kept;
}

float JointDesign::diameterStep() const {
    return rc(rc::GasketDiameterStep) != 0.f ? rc(rc::GasketDiameterStep) : step();
}

void JointDesign::gaskets() {
    const bool hasTwo = s2_.present && pairConfiguration();
    materialData(g1_, cw::FacingSketch1, nullptr);
    if (hasTwo) materialData(g2_, cw::FacingSketch2, &g1_);

    // Widths.
    const float largerOD = std::max(s1_.cylinderOD, s2_.cylinderOD);
    const float largerBore = std::max(s1_.bore, s2_.bore);
    const float byDefault = defaultGasketWidth(e_, largerOD, largerBore);
    g1_.N = s1_.type == 19.f
                ? RNDINC(w_(cw::FacingWidth1) + rc(rc::StandardClearance), 1.f, step())
                : byDefault;
    if (w_(cw::GasketWidth1) > 0.f) g1_.N = w_(cw::GasketWidth1);
    if (hasTwo) {
        g2_.N = byDefault;
        if (w_(cw::GasketWidth2) > 0.f)
            g2_.N = w_(cw::GasketWidth2);
        else if (w_(cw::FlangeOD1) > 0.f && w_(cw::GasketWidth1) > 0.f)
            g2_.N = w_(cw::GasketWidth1);
    }

    // Inside diameters.
    const GasketSideGeometry geo1{s1_.type, s1_.cls, lapFlag(), s1_.cylinderOD,
                                  w_(cw::Bore1), s1_.slipLeg, s1_.bore};
    float basis1 = requiredGasketID1(e_, geo1);
    float basis2 = 0.f;
    if (hasTwo) {
        const GasketSideGeometry geo2{s2_.type, s2_.cls, false, s2_.cylinderOD,
                                      0.f, s2_.slipLeg, s2_.bore};
        basis2 = requiredGasketID2(e_, geo2);
    }
    innerRings(basis1, basis2, hasTwo);
    g1_.id = s1_.type == 19.f ? 0.f : finishGasketID(e_, basis1);
    if (hasTwo) {
        g2_.id = finishGasketID(e_, basis2);
        if (configuration() == 3.f) g1_.id = g2_.id = std::max(g1_.id, g2_.id);
    }

    // Outside diameters.
    const auto outside = [&](Gasket& g, float id, long given) {
        g.od = RNDINC(id + 2.f * g.N, 1.f, diameterStep());
        if (w_(given) > 0.f) {
            const bool fixed = w_(cw::GasketFixed) > 0.f || w_(cw::GasketFixedToo) == 4.f;
            if (w_(given) < g.id && !fixed)
                PUTMSG(e_, code::msgno::GasketODBelowID, msg::Warning, 0, 0, 0, g.id);
            g.od = w_(given);
        }
    };
    const float basis = configuration() == 4.f && hasTwo ? std::max(g1_.id, g2_.id) : g1_.id;
    outside(g1_, basis, cw::GasketOD1);
    if (s1_.type == 19.f) g1_.od = s1_.cylinderOD + rc(rc::StandardClearance);
    if (hasTwo) outside(g2_, configuration() == 4.f ? basis : g2_.id, cw::GasketOD2);

    ribs();
    ribs2();
    seatingWidth(g1_, cw::EffectiveWidth1);
    if (hasTwo) seatingWidth(g2_, cw::EffectiveWidth2);
    reaction(g1_, s1_, cw::ReactionDiameter1);
    lapSide(true);
    if (!hasTwo) lapSide(false);
    if (hasTwo) {
        reaction(g2_, s2_, cw::ReactionDiameter2);
        if (!(g2_.G > 0.f)) g2_.G = g1_.G;
        lapSide(false);
    }
    loads(g1_, out(rw::Pressure1), rw::ExternalLoad1, out(rw::External1), 0);
    if (hasTwo) loads(g2_, out(rw::Pressure2), rw::ExternalLoad2, out(rw::External2), 1);
    record();
}

void JointDesign::innerRings(float& basis1, float& basis2, bool hasTwo) {
    const bool two = innerRinged(g2_.material);
    const auto ring = [&](float& basis) {
        InnerRingArgs a;
        a.ringID = basis;
        a.flag = two ? 1 : 0;
        INRRNG(e_, a);
        out(rw::InnerRingWidth1) = a.width;
        out(rw::InnerRingBasis1) = a.gasketID;
        if (two) {
            out(rw::InnerRingWidth2) = a.width2;
            out(rw::InnerRingBasis2) = a.gasketID2;
        }
        basis = a.workingID;
    };
    if (innerRinged(g1_.material) || two) ring(basis1);
    innerBasis1_ = out(rw::InnerRingBasis1);
    if (hasTwo && two) ring(basis2);
}

void JointDesign::ribs2() {
    if (!hasGasket2() || in(in::ShellType) != static_cast<float>(code::Shell::F) ||
        component() == 22)
        return;
    namespace bu = cells::bundle;
    const auto& m = e_.master;
    g2_.ribLength = w_(cw::RibLength2) > 0.f ? w_(cw::RibLength2) : g2_.od - 2.f * g2_.N;
    float width = ribWidth_;
    if (m.M(bu::LongBaffleMaterial) > 0.f && std::isfinite(m.M(bu::LongBaffleThickness))) {
        width = m.M(bu::LongBaffleThickness);
        ribWidth_ = width;
    }
    g2_.ribWidth = w_(cw::RibEffWidth2) > 0.f ? w_(cw::RibEffWidth2) : width / 2.f;
}

void JointDesign::lapSide(bool side1) {
    const Side& s = side1 ? s1_ : s2_;
    const bool lap = side1 ? s.cls == 2 || lapFlag()
                           : s2_.present && (s.cls == 2 || lapFlag());
    float& loadDiameter = side1 ? loadDiameter1_ : loadDiameter2_;
    loadDiameter = 0.f;
    (side1 ? lapID1_ : lapID2_) = 0.f;
    if (!lap) return;
    const float clearance = rc(rc::StandardClearance);
    const float least = rc(rc::MinGasketWidth) > 0.f
                            ? rc(rc::MinGasketWidth) * rc(rc::StdLengthFactor)
                            : 0.5f * u();
    Gasket& g = side1 || !hasGasket2() ? g1_ : g2_;
    const float L = side1 && w_(cw::Bore1) > 0.f ? w_(cw::Bore1) : s.cylinderOD + clearance;
    (side1 ? lapID1_ : lapID2_) = L;
    float ring = std::max(g.od, L + 2.f * s.slipLeg + 2.f * std::max(g.N, least));
    if (odGiven() && (side1 || g.od > 0.f)) ring = g.od;
    float load = (L + 2.f * s.slipLeg + ring) / 2.f;
    if (side1 && w_(cw::GasketFixedToo) == 4.f) {
        load = s.cylinderOD + clearance + w_(cw::BoreAllowance);
        ring = s.cylinderOD + clearance + w_(cw::UTubeMarker);
    }
    if (!std::isfinite(load) || !std::isfinite(ring)) load = ring = 0.f;
    loadDiameter = load;
    (side1 ? xfl().lapRingOD1 : xfl().lapRingOD2) = ring;
    out(side1 ? rw::LoadDiameter1 : rw::LoadDiameter2) = load;
    if (side1) {
        if (w_(cw::ReactionDiameter1) > 0.f) g1_.G = w_(cw::ReactionDiameter1);
    } else {
        g2_.G = load;
    }
}

void JointDesign::ribs() {
    const RibFactorArgs ra{w_(cw::TubePasses),
                           w_(cw::RibLength1) < 0.f ? w_(cw::RibLength1) : 0.f,
                           component(), false,
                           rc(rc::NoPassRibs) == 1.f || in(in::NoGasketRibs) == 2.f};
    const float f = ribFactor(ra);
    if (f == 0.f) return;
    g1_.ribLength = w_(cw::RibLength1) > 0.f ? w_(cw::RibLength1) : f * (g1_.od - 2.f * g1_.N);
    ribWidth_ = (s1_.cylinderID > 23.5f * u() ? 0.375f : 0.25f) * u();
    g1_.ribWidth = ribWidth_ / 2.f;
    if (w_(cw::RibEffWidth1) > 0.f) g1_.ribWidth = w_(cw::RibEffWidth1);
    if (in(in::RibEffectiveWidth) > 0.f) g1_.ribWidth = in(in::RibEffectiveWidth);
}

void JointDesign::seatingWidth(Gasket& g, long givenWord) {
    float w = g.facingWidth;
    const EffectiveGasketWidth ew = EGWI(e_, g.N, g.sketch, g.column, w, g.thickness, g.gasketClass);
    g.facingWidth = w;
    g.b0 = ew.b0;
    g.b = ew.b;
    if (w_(givenWord) > 0.f) {
        const GivenWidth gw = givenEffectiveWidth(e_, ew.b0, w_(givenWord));
        g.b = w_(givenWord);
        g.b0 = gw.b0;
        if (gw.differs) PUTMSG(e_, code::msgno::GivenWidthDiffers, msg::Note);
    }
}

void JointDesign::reaction(Gasket& g, const Side& s, long givenWord) {
    ReactionArgs ra;
    ra.gasketOD = g.od;
    ra.N = g.N;
    ra.b0 = g.b0;
    ra.b = g.b;
    ra.outsideCylinder = s.type == 19.f;
    ra.cylinderOD = s.cylinderOD;
    ra.bore = s.bore;
    ra.groovedFacing = g.sketch >= 3 && g.sketch <= 6;
    ra.givenG = w_(givenWord);
    ra.fullFace = (g.material == kFullFaceGasket || (g.m == 0.f && g.y == 0.f)) &&
                  rc(rc::FullFaceRule) != 2.f;
    ra.fixed = w_(cw::GasketFixed) > 0.f;
    g.G = reactionDiameter(e_, ra);
}

void JointDesign::loads(Gasket& g, float pressure, long externalWord, float external, long pair) {
    GasketLoadArgs la;
    la.b = g.b;
    la.G = g.G;
    la.m = g.m;
    la.y = g.y;
    la.P = pressure;
    la.ribLength = g.ribLength;
    la.ribWidth = g.ribWidth;
    la.ribM = g.ribM;
    la.ribY = g.ribY;
    la.loadDiameter = pair == 0 ? loadDiameter1_ : loadDiameter2_;
    la.leverFactor = pair == 0 ? leverFactor1_ : leverFactor2_;
    const GasketLoads l = gasketLoads(la);
    out(pair == 0 ? rw::HpShare1 : rw::HpShare2) = l.hpShare;
    out(pair == 0 ? rw::Wm2Share1 : rw::Wm2Share2) = l.wm2Share;
    if (pair == 0) {
        xfl().operatingLoad1 = l.wm1;
        xfl().seatingLoad1 = l.wm2;
    } else {
        xfl().operatingLoad2 = l.wm1;
        xfl().seatingLoad2 = l.wm2;
    }
    out(externalWord) = 0.7854f * g.G * g.G * external;
    if (pair == 0) {
        hydrostatic1_ = l.h;
        contact1_ = l.hp;
    } else {
        hydrostatic2_ = l.h;
        contact2_ = l.hp;
    }
}

void JointDesign::record() {
    auto& x = xfl();
    x.gasketOD1 = g1_.od;
    x.gasketWidth1 = g1_.N;
    x.gasketThickness1 = g1_.thickness;
    x.basicWidth1 = g1_.b0;
    x.facingWidth1 = g1_.facingWidth;
    x.facingSketch1 = static_cast<float>(g1_.sketch);
    x.facingColumn1 = static_cast<float>(g1_.column);
    x.effectiveWidth1 = g1_.b;
    x.gasketFactor1 = g1_.m;
    x.seatingStress1 = g1_.y;
    x.ribLength = g1_.ribLength;
    x.ribEffWidth = g1_.ribWidth;
    out(rw::RibWidth) = ribWidth_;
    out(rw::Reaction1) = g1_.G;
    x.gasketOD2 = g2_.od;
    x.gasketWidth2 = g2_.N;
    x.gasketThickness2 = g2_.thickness;
    x.facingWidth2 = g2_.facingWidth;
    x.basicWidth2 = g2_.b0;
    x.facingColumn2 = static_cast<float>(g2_.column);
    x.facingSketch2 = static_cast<float>(g2_.sketch);
    x.effectiveWidth2 = g2_.b;
    x.gasketFactor2 = g2_.m;
    x.seatingStress2 = g2_.y;
    out(rw::Reaction2) = g2_.G;
    out(rw::RibLength2) = g2_.ribLength;
    out(rw::RibEffWidth2) = g2_.ribWidth;
    // The gasket block a rating hands to the flange load analysis.
    // Cleared for the joint of the front cover flange 17 with the shell flange 21.
    if (!designMode() && !gasketBlockCleared())
        e_.flanges.gasket = {g1_.b, g1_.m, g1_.ribLength, g1_.ribWidth, g1_.y};
}

void JointDesign::gasketFindings() {
    const float sf = stressFactor();
    const float selector = w_(cw::ClassSelector);
    const bool high1 = g1_.gasketClass == 1.f && selector <= 2.f &&
                       out(rw::Pressure1) + out(rw::EquivalentPressure1) > 300.f * sf;
    const bool high2 = hasGasket2() && g2_.gasketClass == 1.f &&
                       out(rw::Pressure2) + out(rw::EquivalentPressure2) > 300.f * sf;
    if (selector != 4.f && (high1 || high2))
        PUTMSG(e_, code::msgno::Class1GasketPressure, msg::Warning);
    const auto one = [&](const Gasket& g, float nmin, long widthWord, long maxWord,
                         long stressWord) {
        const float maximum = w_(maxWord);
        const bool widthFixed = w_(widthWord) > 0.f || ratingMode() || fullFaceJoint();
        if (widthFixed && nmin > g.N && !(maximum > 0.f))
            PUTMSG(e_, code::msgno::GasketBelowCrushing, msg::Warning, 0, 0, 0, nmin, g.N);
        if (maximum > 0.f && out(stressWord) > maximum)
            PUTMSG(e_, code::msgno::GasketStressAboveMax, msg::Warning, 0, 0, 0,
                   out(stressWord), maximum);
    };
    one(g1_, xfl().minimumWidth1, cw::GasketWidth1, cw::MaxGasketStress1, rw::BoltUpStress1);
    if (hasGasket2())
        one(g2_, xfl().minimumWidth2, cw::GasketWidth2, cw::MaxGasketStress2,
            rw::BoltUpStress2);
    const float facing = w_(cw::FacingWidth1);
    if (hasGasket2() && g2_.N > 0.f && g2_.N < facing - 0.001f)
        PUTMSG(e_, code::msgno::GasketNarrowerThanFacing, msg::Warning, 0, 0, 0, g2_.N, facing);
}

void JointDesign::evaluateGaskets() {
    ribs();
    ribs2();
    const bool div2 = in(in::DivisionFlag) == 2.f;
    const float moment = out(rw::ExternalMoment), force = out(rw::ExternalForce);
    const auto one = [&](Gasket& g, const Side& s, long givenG, float pressure, long peqWord,
                         MasterCell peqCell, long pair) {
        seatingWidth(g, givenG == cw::ReactionDiameter1 ? cw::EffectiveWidth1 : cw::EffectiveWidth2);
        reaction(g, s, givenG);
        if (pair == 0) {
            lapSide(true);
            if (!hasGasket2()) lapSide(false);
        } else {
            if (!(g2_.G > 0.f)) g2_.G = g1_.G;
            lapSide(false);
        }
        fullFaceLevers(g, s, pair);
        const float peq = div2 ? 0.f : equivalentPressure(moment, force, g.G);
        out(peqWord) = peq;
        e_.master.M(peqCell) = peq;
        loads(g, pressure + peq, pair == 0 ? rw::ExternalLoad1 : rw::ExternalLoad2,
              pair == 0 ? out(rw::External1) : out(rw::External2), pair);
    };
    one(g1_, s1_, cw::ReactionDiameter1, out(rw::Pressure1), rw::EquivalentPressure1,
        cells::flange::ExternalLoadPressure1, 0);
    if (hasGasket2()) {
        one(g2_, s2_, cw::ReactionDiameter2, out(rw::Pressure2), rw::EquivalentPressure2,
            cells::flange::ExternalLoadPressure2, 1);
        if (!(g2_.G > 0.f)) g2_.G = g1_.G;
    }
    lapRingLoad_ = std::max(xfl().operatingLoad1, hasGasket2() ? xfl().operatingLoad2 : 0.f);
    raiseToMinimumLoad(xfl().operatingLoad1, xfl().seatingLoad1);
    if (hasGasket2()) raiseToMinimumLoad(xfl().operatingLoad2, xfl().seatingLoad2);
    float wm1 = xfl().operatingLoad1;
    if (div2 && g1_.G > 0.f) wm1 += std::max(force, 0.f) + 4.f * std::max(moment, 0.f) / g1_.G;
    const auto area = [&](float w1, float w2) {
        return std::max(w1 / sb_, w2 / sa_);
    };
    am1_ = area(wm1, xfl().seatingLoad1);
    am2_ = hasGasket2() ? area(xfl().operatingLoad2, xfl().seatingLoad2) : 0.f;
    am_ = std::max({am1_, am2_, w_(cw::MinimumBoltArea)});
    record();
}

void JointDesign::raiseToMinimumLoad(float& wm1, float& wm2) const {
    const float minimum = w_(cw::MinimumBoltLoad);
    if (!(minimum > 0.f) || !std::isfinite(minimum) || !(sb_ > 0.f) || !(sa_ > 0.f)) return;
    float& governing = wm1 / sb_ >= wm2 / sa_ ? wm1 : wm2;
    governing = std::max(governing, minimum);
}

void JointDesign::keepRequiredIDs() {
    req1_ = g1_.id;
    req2_ = g2_.id;
}

void JointDesign::gasketODs() {
    if (fixedGasket() || s1_.type == 19.f) return;
    const float basis = configuration() == 4.f && hasGasket2() ? std::max(req1_, req2_) : req1_;
    if (!(w_(cw::GasketOD1) > 0.f)) g1_.od = RNDINC(basis + 2.f * g1_.N, 1.f, slideStep());
    if (hasGasket2() && !(w_(cw::GasketOD2) > 0.f))
        g2_.od = RNDINC((configuration() == 4.f ? basis : req2_) + 2.f * g2_.N, 1.f, slideStep());
}

}  // namespace jointwork

}  // namespace kalvo
