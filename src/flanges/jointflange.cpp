// Design of one bolted flange joint: the flange rating (stress limits, the flange load
// analysis of each side, hub search and the material by thickness).

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

namespace {

// Modulus of elasticity of a flange material at a temperature, in stress units.
float modulus(Engine& e, float material, float temperature) {
    float t = temperature;
    PROP(e, propcode::Modulus, material, t, 0.f, 0.f);
    // PROP leaves its answer in matProp(1), here in millions of stress units. A value that is not
    // finite or not positive becomes 0, so no NaN reaches the flange analysis.
    const float m = e.materials.matProp(1) * 1.0e6f;
    return std::isfinite(m) && m > 0.f ? m : 0.f;
}

}  // namespace

// Divides the side's cylinder allowable by its divisor word, where a divisor of 0 counts as 1:
// 17000 with 0.85 gives 20000, and 17000 with 0 stays 17000. A result that is not finite becomes
// 0.
float wallDesignAllowable(const Engine& e, bool side1) {
    const auto& w = e.flanges.compWork;
    const float divisor = w(side1 ? cw::CylinderDivisor1 : cw::CylinderDivisor2);
    const float design = w(side1 ? cw::CylinderAllowable1 : cw::CylinderAllowable2) /
                         (divisor != 0.f ? divisor : 1.f);
    return std::isfinite(design) ? design : 0.f;
}

// The ambient value replaces the design value in Mode 1 alone; Mode 2 and design runs stay with
// wallDesignAllowable, as does Mode 1 when no ambient value is given.
float wallAllowable(const Engine& e, bool side1) {
    const auto& w = e.flanges.compWork;
    const float ambient = w(side1 ? cw::WallAmbient1 : cw::WallAmbient2);
    return w(cw::Mode) == 1.f && ambient > 0.f ? ambient : wallDesignAllowable(e, side1);
}

// Unlike wallAllowable this does not look at the mode: a given ambient value counts in design runs
// too, and the design value stands in when it is missing.
float wallAmbientAllowable(const Engine& e, bool side1) {
    const float ambient = e.flanges.compWork(side1 ? cw::WallAmbient1 : cw::WallAmbient2);
    return ambient > 0.f && std::isfinite(ambient) ? ambient : wallDesignAllowable(e, side1);
}

// Copies the inputs into the argument record of V_FLLOAD, runs it and reads the outcome back from
// the same record. Bolt area, bolt load and bore go to the same words of the store for either
// side, so a call for side 2 overwrites what side 1 left there.
FlangeLoadResult flangeLoad(Engine& e, const FlangeLoadInputs& f) {
    const auto& w = e.flanges.compWork;
    const Side& s = f.side;
    const Gasket& g = f.gasket;
    e.store.out(flgrec::BoltRootArea) = f.Ab;
    e.store.out(flgrec::DesignBoltLoad) = f.W;
    e.store.out(flgrec::Bore) = s.bore;
    FlangeLoadArgs a;
    a.HGPXI = f.hp;
    a.GMX = g.G;
    a.SIDX = s.bore;
    a.FFB = s.gasketFace;
    a.DPRES = f.pressure;
    a.SODX = s.cylinderOD;
    a.AVAN = static_cast<float>(s.cls);
    a.XSTFOP = s.designAllowable;
    a.WELODX = f.weldDiameter;
    a.HYDXI = f.h;
    a.IFLG = f.flag;
    a.XSTFAT = s.ambientAllowable;
    a.XMFAC = g.m;
    a.HVALX = f.hubLength;
    a.HGYXI = f.seatingLoad;
    a.WOPX = f.operatingLoad;
    a.ATKZ = s.g0;
    a.FDZ = f.flangeOD;
    a.BCZ = f.boltCircle;
    a.XNDBZ = f.boltSize;
    a.XNOBZ = static_cast<float>(f.n);
    a.XSTBOP = f.sb;
    a.XSTBAT = f.sa;
    a.TDTEMP = f.temperature;
    a.SDPSIG = f.otherPressure;
    a.SDTEMP = f.otherTemperature;
    a.TKSF = f.givenThickness;
    // The attached wall's own allowables: at operation the design value (in the cold
    // rating its ambient value), at ambient its ambient value, the design value when
    // none is given.
    const bool side1 = f.flag == 0;
    a.VESSTO = wallAllowable(e, side1);
    a.VESSTA = wallAmbientAllowable(e, side1);
    a.TFLTY = s.type;
    // A lap-joint flange (class 2) or a loose ring bears on its lap at the gasket reaction
    // diameter G of its side (on side 1 a given reaction diameter, on side 2 the lap's load
    // diameter): hG = hT' = (C - G) / 2. Left at 0 the arms would reach to the axis, C / 2.
    a.DLAPR = g.G;
    a.DLOAD = f.loadDiameter;
    a.CA = s.corrosion;
    a.WSOPT = f.loadOption;
    a.EMODDES = modulus(e, s.material, f.temperature);
    a.EMODRMTEMP = modulus(e, s.material, ambientTemperature(e));
    if (e.run.rc(rc::UnitsSetUp) == 2.f) {
        // The alternative run mode gives the moduli as inputs (10^6 stress units).
        if (e.input.cell(in::AltFlangeModulusDesign) > 0.f)
            a.EMODDES = e.input.cell(in::AltFlangeModulusDesign) * 1.0e6f;
        if (e.input.cell(in::AltFlangeModulusAmbient) > 0.f)
            a.EMODRMTEMP = e.input.cell(in::AltFlangeModulusAmbient) * 1.0e6f;
    }
    // A rating pass asks the analysis for the flange's maximum allowable pressure at its
    // given thickness; the search re-evaluates the flange at most at the pressure the
    // bolting carries.
    const bool rating = w(cw::Mode) == 1.f || w(cw::Mode) == 2.f;
    if (rating) {
        // The mode number itself, 1 or 2, is handed over as the request for a pressure. In a
        // design run this branch is skipped, and XMAWP, BPSIG and ARBRQ keep what FlangeLoadArgs
        // starts with.
        a.XMAWP = w(cw::Mode);
        a.BPSIG = f.boltPressure;
        // The bolts also carry the other gasket of the joint at its own pressure.
        a.ARBRQ = std::max(f.otherArea, w(cw::MinimumBoltArea));
        // The side-2 flange is loaded by its own gasket, not by gasket 1's width and
        // factors.
        if (f.flag != 0 && !gasketBlockCleared(e))
            e.flanges.gasket = {g.b, g.m, g.ribLength, g.ribWidth, g.y};
    }
    // The record is both input and output: TKAS, THACT and DMAWP are read from it after the call.
    V_FLLOAD(e, a);
    // The thickness the analysis worked its stresses at: the flange thickness t the
    // flange report prints.
    const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
    FlangeLoadResult r;
    r.thickness = finite(a.TKAS);
    r.rated = rating;
    if (rating) r.mawp = finite(a.DMAWP);
    // THACT is the required thickness when it is positive. A zero or NaN fails the comparison and
    // TKAS is taken instead, so the required and the reported thickness may differ.
    const float t = a.THACT > 0.f ? a.THACT : a.TKAS;
    r.required = std::isfinite(t) ? t : 0.f;
    return r;
}

// Collects one side's gasket loads, bolting and geometry for the free function of the same name.
// The flag also indexes the load arrays, so it must be 0 (side 1) or 1 (side 2). Gasket loads,
// bolt area and w_load_ have to be current before the call, since nothing is recalculated here.
float JointDesign::flangeLoad(long flag) {
    const bool one = flag == 0;
    const Side& s = one ? s1_ : s2_;
    FlangeLoadInputs f;
    f.side = s;
    f.gasket = one ? gk_.g1 : gk_.g2;
    f.flag = flag;
    f.pressure = out(one ? rw::Pressure1 : rw::Pressure2);
    f.otherPressure = out(one ? rw::Pressure2 : rw::Pressure1);
    f.temperature = w_(one ? cw::TemperatureSide1 : cw::TemperatureSide2);
    f.otherTemperature = w_(one ? cw::TemperatureSide2 : cw::TemperatureSide1);
    f.weldDiameter = out(one ? rw::WeldDiameter1 : rw::WeldDiameter2);
    // A flange without a hub length passes its back weld in place of the hub.
    f.hubLength = s.hubLength > 0.f ? s.hubLength : s.backWeld;
    f.givenThickness = w_(one ? cw::Thickness1 : cw::Thickness2);
    f.hp = gk_.loads[flag].hp;
    f.h = gk_.loads[flag].h;
    f.loadDiameter = gk_.loadDiameter[flag];
    f.seatingLoad = one ? xfl().seatingLoad1 : xfl().seatingLoad2;
    f.operatingLoad = one ? xfl().operatingLoad1 : xfl().operatingLoad2;
    f.Ab = ab_;
    f.W = w_load_;
    f.flangeOD = flangeOD_;
    f.boltCircle = bc_;
    f.boltSize = bolt_.d;
    f.n = n_;
    f.sb = bolting_.sb;
    f.sa = bolting_.sa;
    f.loadOption = flangeLoadOption_;
    f.boltPressure = one ? xfl().boltPressure1 : xfl().boltPressure2;
    // Each side gets the bolt area required by the other one, which the rating compares with
    // MinimumBoltArea and takes the larger.
    f.otherArea = one ? am2_ : am1_;
    const FlangeLoadResult r = jointwork::flangeLoad(e_, f);
    (one ? xfl().thickness1 : xfl().thickness2) = r.thickness;
    // A design run leaves the pressure words as they were, because the result then carries no
    // rating.
    if (r.rated) (one ? xfl().mawp1 : xfl().mawp2) = r.mawp;
    return r.required;
}

// The flange limit is 1.5 times its allowable; the wall limit is 2.5 times for an integral flange
// with tapered hub (class 3) and 1.5 times otherwise. With both allowables at 20000 a class 3 side
// gets 30000 and 50000. Without a mating flange the side 2 words stay as they are.
void JointDesign::stressLimits() {
    out(rw::FlangeStressLimit1) = 1.5f * s1_.designAllowable;
    out(rw::WallStressLimit1) = (s1_.cls == 3 ? 2.5f : 1.5f) * wallAllowable(e_, true);
    if (!s2_.present) return;
    out(rw::FlangeStressLimit2) = 1.5f * s2_.designAllowable;
    out(rw::WallStressLimit2) = (s2_.cls == 3 ? 2.5f : 1.5f) * wallAllowable(e_, false);
}

void JointDesign::flangeLoads() {
    // The design bolt load is the mean of required and actual bolt area times the ambient bolt
    // allowable, or the full actual area under option 2. With 10 required, 12 actual and 25000
    // allowable that is 275000, against 300000 under option 2.
    w_load_ = flangeLoadOption_ == 2.f ? ab_ * bolting_.sa : (am_ + ab_) / 2.f * bolting_.sa;
    out(rw::DesignBoltLoad) = w_load_;
    out(rw::LoadOverEndForce) = w_load_ - gk_.loads[0].h;
    // Special joints get their moments from ringMoments and no thickness from the flange analysis.
    // The zeros keep a thickness of an earlier pass from being carried on.
    if (special()) {
        t1_ = t2_ = 0.f;
        ringMoments();
        return;
    }
    // The bolt areas belong to the flange's loads: written before the side-1 words are
    // copied for side 1.
    out(rw::RequiredArea2) = am2_;
    out(rw::RequiredArea1) = am1_;
    out(rw::RequiredArea) = am_;
    if (ratingMode()) boltLimitedPressures();
    t1_ = flangeLoad(0);
    // Words 101 to 180 are copied to 181 to 260, and 309 to 324 to 325 to 340. This has to stand
    // between the two flangeLoad calls, because the second one writes its bolt load and bore to
    // the same words as the first.
    for (long i = 101; i <= 180; ++i) out(i + 80) = out(i);
    for (long i = 309; i <= 324; ++i) out(i + 16) = out(i);
    stressLimits();
    // Side 2 keeps thickness 0 unless it is present, has an allowable and has a gasket of its own.
    t2_ = 0.f;
    if (s2_.present && s2_.designAllowable > 0.f && hasGasket2())
        t2_ = flangeLoad(1);
}

void JointDesign::hubDefaults() {
    const auto side = [&](Side& s, long given, float& length, float& slope, long weldWord,
                          long construction) {
        if (s.cls != 3 && s.cls != 4) return;
        // The least hub length is 1.5 times the wall, rounded up to the length step. Taking off
        // 0.00001 first keeps a value already on a step from being pushed to the next: a wall of
        // 0.5 with step 0.0625 gives 0.75, not 0.8125.
        const float minimum = RNDINC(1.5f * s.wall - 1e-5f, 1.f, step());
        float h = rc(rc::DefaultHubLength) > 0.f
                      ? rc(rc::DefaultHubLength) * rc(rc::StdLengthFactor)
                      : 0.75f * u();
        h = RNDINC(h, 1.f, step());
        // A given length is taken even when it is below the minimum; the default is raised to it.
        h = w_(given) > 0.f ? w_(given) : std::max(h, minimum);
        float g = w_(given + 1);
        // A hub steeper than 1 in 3 is dropped when the flange OD is free, and the default 0.325
        // below takes its place. With a given OD it is kept, with an error message unless the
        // construction input is 2.
        if (g > 1.f / 3.f) {
            if (!odGiven())
                g = 0.f;
            else if (in(construction) != 2.f)
                PUTMSG(e_, code::msgno::HubSlopeSteep, msg::Error, 0, 0, 0, 1.f / 3.f, g);
        }
        if (!(g > 0.f)) g = 0.325f;
        // Class 4 has no taper: it keeps the length, but its slope is 0 and it writes no weld
        // diameter here.
        if (s.cls == 4) g = 0.f;
        length = h;
        slope = g;
        s.hubLength = h;
        // The diameter at the thick end of the hub: a cylinder of 10 with length 2 and slope 0.325
        // gives 10 + 2 x 2 x 0.325 = 11.3.
        if (s.cls == 3) out(weldWord) = hubCylinderOD(s) + 2.f * h * g;
    };
    side(s1_, cw::HubLength1, xfl().hubLength1, xfl().hubSlope1, rw::WeldDiameter1,
         in::FlangeConstruction591);
    if (s2_.present)
        side(s2_, cw::HubLength2, xfl().hubLength2, xfl().hubSlope2, rw::WeldDiameter2,
             in::FlangeConstruction579);
}

// Puts the bolting search back to its start for a new hub: counters, best and nearest bolting, and
// the gasket widths and ODs. hubBest_ and hubSearchDone_ are left alone, since they must outlive
// the single cycle.
void JointDesign::startCycle() {
    best_ = Best{};
    nearest_ = Shortfall{};
    revisit_ = 0;
    shortOfLoad_ = false;
    settled_ = infeasible_ = haveDeficit_ = false;
    passes_ = retries_ = marginSteps_ = 0;
    n_ = 0;
    ab_ = previousArea_ = 0.f;
    gk_.g1.N = startN1_;
    gk_.g2.N = startN2_;
    gk_.g1.od = startOd1_;
    gk_.g2.od = startOd2_;
    xfl().minimumWidth1 = xfl().minimumWidth2 = 0.f;
    // hubCycle may have changed length or slope, so the weld diameters are worked out again from
    // the present hub.
    if (s1_.cls == 3)
        out(rw::WeldDiameter1) = hubCylinderOD(s1_) + 2.f * s1_.hubLength * xfl().hubSlope1;
    if (s2_.present && s2_.cls == 3)
        out(rw::WeldDiameter2) = hubCylinderOD(s2_) + 2.f * s2_.hubLength * xfl().hubSlope2;
}

// Rates the hub just designed, remembers the best one of each side and sets the next hub to try.
// True asks for another cycle; false ends the search.
bool JointDesign::hubCycle(long cycle) {
    if (s1_.cls != 3 && !(s2_.present && s2_.cls == 3)) return false;
    if (fullFaceJoint() || hubSearchDone_) return false;
    const auto side = [&](Side& s, long k, float slope, float t) {
        if (s.cls != 3) return;
        FlangeCostArgs a;
        a.material = s.material;
        a.t = ambientTemperature();
        a.b = s.bore;
        a.g1 = s.g0 + s.hubLength * slope;
        a.slope = slope;
        a.h = s.hubLength;
        a.tf = t;
        a.a = flangeOD_;
        a.db = bolt_.d;
        a.n = static_cast<float>(n_);
        COSTFL(e_, a);
        float temperature = ambientTemperature();
        PROP(e_, propcode::GeneralData, s.material, temperature, 0.f, 0.f);
        // The fifth material property picks the run control that says what to minimise. It is held
        // to 1 to 20 to stay a valid index, and a NaN, which passes through the clamp, becomes 1.
        const float c = std::clamp(e_.materials.matProp(5), 1.f, 20.f);
        const float code = rc(rc::HubFigure(std::isfinite(c) ? static_cast<long>(c) : 1));
        const float figure = code == 1.f ? a.hr : code == 2.f ? a.wt : a.cost;
        HubBest& best = hubBest_[k];
        // The strict comparison keeps the earlier hub when two have the same figure.
        if (std::isfinite(figure) && (!best.exists || figure < best.figure))
            best = {true, figure, s.hubLength, slope};
    };
    side(s1_, 0, xfl().hubSlope1, t1_);
    if (s2_.present) side(s2_, 1, xfl().hubSlope2, t2_);
    const bool allGiven = w_(cw::HubLength1) > 0.f && w_(cw::HubSlope1) > 0.f &&
                          w_(cw::HubLength2) > 0.f && w_(cw::HubSlope2) > 0.f;
    if (allGiven) return false;
    if (cycle >= kHubCycles) {
        // The last cycle puts the best hubs back and still returns true, so that the joint is
        // designed once more with them; the flag ends the search at the next call. With a fixed
        // gasket the present hub stays.
        hubSearchDone_ = true;
        if (!fixedGasket()) {
            if (hubBest_[0].exists) {
                s1_.hubLength = xfl().hubLength1 = hubBest_[0].length;
                xfl().hubSlope1 = hubBest_[0].slope;
            }
            if (hubBest_[1].exists) {
                s2_.hubLength = xfl().hubLength2 = hubBest_[1].length;
                xfl().hubSlope2 = hubBest_[1].slope;
            }
        }
        return true;
    }
    const auto step = [&](Side& s, long lengthWord, float& length, float& slope) {
        if (s.cls != 3) return;
        const bool lengthGiven = w_(lengthWord) > 0.f, slopeGiven = w_(lengthWord + 1) > 0.f;
        // The condition comes down to a given slope with a free length: the hub then grows by one
        // length step per cycle until it exceeds 3 times g0.
        if ((!lengthGiven || !slopeGiven) && slopeGiven && s.hubLength <= 3.f * s.g0)
            s.hubLength = length = s.hubLength + this->step();
        // A free slope falls by 0.025 per cycle from 0.325 down to 0.1. Testing with 0.024 lets
        // 0.125 still reach 0.1 despite rounding, while 0.1 itself stops.
        if (!slopeGiven && slope - 0.024f >= 0.1f) slope -= 0.025f;
    };
    step(s1_, cw::HubLength1, xfl().hubLength1, xfl().hubSlope1);
    if (s2_.present) step(s2_, cw::HubLength2, xfl().hubLength2, xfl().hubSlope2);
    return true;
}

// Looks up whether the calculated thickness calls for another material. True makes run() return
// true, and V_SPCFL then designs the joint again with the same history. A side with a given design
// allowable keeps its material.
bool JointDesign::materialByThickness() {
    bool replaced = false;
    const auto side = [&](Side& s, MaterialHistory::Side& h, long allowableWord,
                          long materialWord, float t, float temperature) {
        if (!s.present || w_(allowableWord) != 0.f || !(s.material > 0.f)) return;
        // For classes 3 and 4 the hub length counts as part of the thickness that selects the
        // material.
        const float thickness = t + ((s.cls == 3 || s.cls == 4) ? s.hubLength : 0.f);
        ++h.evaluations;
        if (!(h.first > 0.f)) {
            h.first = s.material;
            h.firstThickness = thickness;
        }
        // If the third evaluation is back at the first material (A, B, A), the side is left with
        // it; otherwise the two would replace each other pass after pass.
        const bool backToFirst = h.evaluations == 3 && h.first > 0.f && h.latest > 0.f &&
                                 s.material == h.first;
        h.latest = s.material;
        h.latestThickness = thickness;
        if (backToFirst) return;
        float tt = temperature;
        PROP(e_, propcode::ForThickness, s.material, tt, thickness, 0.f);
        float m = e_.materials.matProp(1);
        bool fromSize = false;
        if (!(m > 0.f) || m == s.material) {
            tt = temperature;
            PROP(e_, propcode::ForSize, s.material, tt, thickness, 0.f);
            m = e_.materials.matProp(1);
            fromSize = true;
        }
        if (!(m > 0.f) || m == s.material || !std::isfinite(m)) return;
        h.replacement = m;
        // A material found by size goes into the work record, while one found by thickness is kept
        // in the history alone.
        if (fromSize) w_(materialWord) = m;
        replaced = true;
    };
    side(s1_, h_.side[0], cw::DesignAllowable1, cw::Material1, t1_, w_(cw::TemperatureSide1));
    side(s2_, h_.side[1], cw::DesignAllowable2, cw::Material2, t2_, w_(cw::TemperatureSide2));
    return replaced;
}

}  // namespace kalvo::jointwork
