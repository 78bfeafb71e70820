// The bolting of a bolted flange joint: its rules (material, allowables, root areas, counts,
// flange OD) and the joint design's bolting step (material, size and count under trial, the
// allowables at the joint's temperatures, bolt yield, bolt-up and the bolting words).

#include "flanges/jointbolting.h"

#include <algorithm>
#include <cmath>

#include "core/rc_words.h"
#include "engine.h"
#include "flanges/jointwork.h"
#include "materials/prop.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kPlaceholderRoot = 0.126f;  // in^2, while no bolt size is selected
constexpr long kMaterialLookups = 10;       // questions of the bolting material loop

float lengthFactor(const Engine& e) {
    const float u = e.run.rc(rc::LengthUnitsPerInch);
    return u > 0.f ? u : 1.f;
}

// 4 times the integer part of x / 4, for a finite non-negative x below a count no joint
// reaches; 0 otherwise.
long fourTimes(double x) {
    if (!(x >= 0.0) || x > 1.0e6) return 0;
    return 4 * static_cast<long>(x / 4.0);
}

}  // namespace

float equivalentPressure(float moment, float force, float G) {
    if (!(G > 0.f)) return 0.f;
    if (!(moment > 0.f) && !(force > 0.f)) return 0.f;
    const float m = moment > 0.f ? moment : 0.f;
    const float f = force > 0.f ? force : 0.f;
    return 16.f * m / (kPi * G * G * G) + 4.f * f / (kPi * G * G);
}

float boltRootArea(const Engine& e, const BoltTable& table, long index) {
    const float u = lengthFactor(e);
    if (index < 1 || index > table.count || index > BoltTable::kRows)
        return kPlaceholderRoot * u * u;
    return table.rootArea(index) * u * u;
}

BoltCountEstimate estimateBoltCount(const Engine& e, const BoltCountArgs& a) {
    const float u = lengthFactor(e);
    const float stress = e.run.rc(rc::StressFactor) > 0.f ? e.run.rc(rc::StressFactor) : 1.f;
    BoltCountEstimate r;
    const float divisor = a.N * a.m + a.D / 4.f;
    r.pe = divisor > 0.f ? (a.N * a.y / 2.f) / divisor : 0.f;
    r.pe = std::max(r.pe, a.P);
    const float k = a.P < 50.f * stress ? 1.2f : 1.0f;
    const float root = a.Sf > 0.f && r.pe > 0.f ? std::sqrt(r.pe / a.Sf) : 0.f;
    r.t = k * (0.5f * a.D * root + 0.5f * u) / u;
    if (!(r.t >= 0.75f)) r.t = 0.75f;
    const float mh = a.m + 0.5f;
    r.bmax = (2.f * a.d / u + (mh > 0.f ? 6.f * r.t / mh : 0.f)) * u;
    r.nMin = 4;
    if (r.bmax > 0.f)
        r.nMin = std::max(4L, fourTimes(static_cast<double>(kPi) * a.boltCircle / r.bmax));
    if (a.largerCylinderOD <= 2.5f * u) r.nMin = 4;
    const float given = e.run.rc(rc::BoltCountMinimum);
    if (given > 0.f && given < 1.0e6f) r.nMin = static_cast<long>(given);
    return r;
}

long countFromArea(float previousArea, float rootArea) {
    if (!(rootArea > 0.f)) return 0;
    return fourTimes(static_cast<double>(previousArea) / rootArea);
}

long maxBoltCount(float boltCircle, float minSpacing) {
    if (!(minSpacing > 0.f)) return 0;
    return fourTimes(static_cast<double>(kPi) * boltCircle / minSpacing);
}

float flangeOutsideDiameter(const Engine& e, float boltCircle, float edge) {
    return RNDINC(boltCircle + 2.f * edge, 1.f, e.run.rc(rc::LengthStep));
}

float boltLimitedPressure(float Ab, float Sb, float b, float G, float m, float ribTerm) {
    const float divisor = 2.f * kPi * b * G * m + ribTerm + 0.7854f * G * G;
    if (!(divisor > 0.f)) return 0.f;
    return Ab * Sb / divisor;
}

BoltMaterialChoice boltMaterialAtSize(Engine& e, float material, float size, float temperature) {
    BoltMaterialChoice c;
    c.material = material;
    float asked = material;
    while (c.lookups < kMaterialLookups) {
        float t = temperature;
        PROP(e, propcode::ForThickness, asked, t, 0.f, size);
        ++c.lookups;
        const float answer = e.materials.matProp(1);
        if (!(answer > 0.f) || answer == asked) return c;
        c.material = answer;
        asked = answer;
    }
    c.capped = true;
    return c;
}

BoltAllowables lookUpBoltAllowables(Engine& e, float material, float temperature, float ambient) {
    BoltAllowables a;
    a.material = material;
    a.temperature = temperature;
    a.ambient = ambient;
    float t = temperature;
    PROP(e, propcode::Allowable, material, t, 0.f, 0.f);
    a.sb = std::max(e.materials.matProp(1), 0.f);
    float ta = ambient;
    PROP(e, propcode::Allowable, material, ta, 0.f, 0.f);
    a.sa = std::max(e.materials.matProp(1), 0.f);
    for (long i = 0; i < 4; ++i) a.ambientWords[i] = e.materials.matProp(2 + i);
    return a;
}

}  // namespace kalvo

namespace kalvo::jointwork {

float JointDesign::governingPressure() {
    const bool both = w_(cw::PressureArrangement) > 1.f;
    return std::max(std::fabs(out(rw::Pressure1)), both ? std::fabs(out(rw::Pressure2)) : 0.f);
}

bool JointDesign::boltAllowables(float size) {
    float material = w_(cw::BoltMaterial);
    if (!(material > 0.f)) {
        const float family = rc(rc::DesignCodeCopy);
        material = family == 2.f ? 2600.f : family == 3.f ? 3703.f : code::kDefaultBoltingMaterialAsme;
        w_(cw::BoltMaterial) = material;
    }
    const bool given = w_(cw::BoltDesignAllowable) > 0.f && w_(cw::BoltAmbientAllowable) > 0.f;
    if (!given) {
        const float atSize = w_(cw::BoltSize) > 0.f ? w_(cw::BoltSize) : size;
        const BoltMaterialChoice c = boltMaterialAtSize(e_, material, atSize, ambientTemperature());
        if (c.capped)
            hostStatusLine(e_, kStatusLevel,
                           " V_SPCFL - bolting material lookups did not settle; the last stands");
        material = c.material;
    }
    boltMaterial_ = material;
    // The bolts clamp both faces of the joint: their allowable is the one at the larger
    // of the two side temperatures, the temperature the joint's MAWP row names (a
    // fixed tubesheet clamped by its channel flange included: its shell side faces the
    // bolts as much as the channel does).
    const float t = std::max(w_(cw::TemperatureSide1), w_(cw::TemperatureSide2));
    if (given) {
        sb_ = w_(cw::BoltDesignAllowable);
        sa_ = w_(cw::BoltAmbientAllowable);
    } else {
        // A later evaluation of the same bolting at the same temperatures takes the
        // allowables already looked up; any other looks its own up.
        const float ta = ambientTemperature();
        if (!boltAllowables_.holdFor(material, t, ta)) {
            boltAllowables_ = lookUpBoltAllowables(e_, material, t, ta);
            out(rw::BoltAmbientData) = boltAllowables_.ambientWords[2];
            if (rc(rc::DesignCodeCopy) == 2.f)
                for (long i = 0; i < 4; ++i) out(rw::BoltData1 + i) = boltAllowables_.ambientWords[i];
        }
        sb_ = boltAllowables_.sb;
        sa_ = boltAllowables_.sa;
    }
    out(rw::BoltMaterial) = material;
    boltYield(material);
    return sb_ > 0.f && sa_ > 0.f;
}

void JointDesign::boltYield(float material) {
    const long slotNo = static_cast<long>(codeOf(w_(cw::BoltingSlot)));
    float t = ambientTemperature();
    PROP(e_, propcode::GeneralData, material, t, 0.f, 0.f);
    const float sy = e_.materials.matProp(20);
    boltYield_ = std::isfinite(sy) ? sy : 0.f;
    // The nozzle boltings 131 to 140 take the columns at the call's first evaluation.
    const bool nozzle = slotNo >= 131 && slotNo <= 140 && firstBoltYield_;
    firstBoltYield_ = false;
    if ((slotNo < 101 || slotNo > 106) && !nozzle) return;
    float f = 0.9f;
    if (in(in::BoltStressPercent) > 0.f) f = std::min(in(in::BoltStressPercent) / 100.f, 1.f);
    namespace bo = cells::bolting;
    e_.master.M(bo::BoltYieldStress, slotNo) = std::isfinite(sy) ? sy : 0.f;
    e_.master.M(bo::BoltStressLimit, slotNo) = std::isfinite(sy) ? f * sy : 0.f;
}

void JointDesign::tableEnd() {
    const BoltTable& tb = e_.materials.boltTable;
    const long n = static_cast<long>(std::clamp<std::int64_t>(tb.count, 0, BoltTable::kRows));
    const float largest = n > 0 ? tb.size(n) * u() : 0.f;
    const bool numbered = rc(rc::BoltTableEndNote) == 1.f || n == 29;
    PUTMSG(e_, numbered ? code::msgno::BoltTableEndNumbered : code::msgno::BoltTableEnd,
           msg::Limit, 0, 0, 0, largest);
    ended_ = true;
}

void JointDesign::noBolting() {
    PUTMSG(e_, code::msgno::NoFeasibleBolting, msg::Limit, 0, 0, 0, 0.f, ab_);
    ended_ = true;
}

JointDesign::Bolt JointDesign::boltOfRow(long index) const {
    const BoltTable& tb = e_.materials.boltTable;
    Bolt b;
    b.index = index;
    b.root = boltRootArea(e_, tb, index);
    if (index < 1 || index > tb.count || index > BoltTable::kRows) return b;
    b.d = tb.size(index) * u();
    b.E = tb.edge(index) * u();
    b.R = tb.radial(index) * u();
    b.spacing = tb.spacing(index) * u();
    const bool radialTypes = inRange(s1_.type, 18, 20) || inRange(s1_.type, 25, 27) ||
                             inRange(s1_.type, 40, 42);
    b.edge = radialTypes || b.d > 1.5f * u() ? b.R : b.E;
    if (in(in::BoltWideSpacing) == 2.f) b.edge = b.R;
    return b;
}

void JointDesign::raisedBoltStress(float load) {
    if (!(ab_ > 0.f)) return;
    const float s = load / ab_;
    sb_ = sa_ = s;
    const long slotNo = static_cast<long>(codeOf(w_(cw::BoltingSlot)));
    const float limit = slotNo >= 101 && slotNo <= 106
                            ? e_.master.M(cells::bolting::BoltStressLimit, slotNo)
                            : 0.f;
    PUTMSG(e_, code::msgno::BoltStressRaised, msg::Note, 0, 0, 0, s, limit);
}

void JointDesign::givenThicknessAreas() {
    if (!(w_(cw::Thickness1) > 0.f || w_(cw::Thickness2) > 0.f)) return;
    ab_ = static_cast<float>(n_) * bolt_.root;
    if (ab_ < w_(cw::MinimumBoltArea))
        PUTMSG(e_, code::msgno::BoltAreaBelowMinimum, msg::Warning, 0, 0, 0,
               w_(cw::MinimumBoltArea), ab_);
    if (seatingChecked_ || special()) return;
    if (!(rc(rc::UnitsSetUp) != 1.f || odGiven())) return;
    const float need1 = w_(cw::Thickness1) > 0.f ? xfl().seatingLoad1 / sa_ : 0.f;
    const float need2 = w_(cw::Thickness2) > 0.f && hasGasket2() ? xfl().seatingLoad2 / sa_ : 0.f;
    const float need = need1 > ab_ ? need1 : need2 > ab_ ? need2 : 0.f;
    if (!(need > 0.f)) return;
    seatingChecked_ = true;
    if (in(in::RaisedAllowableOption) == 2.f)
        raisedBoltStress(need * sa_);
    else if (designMode())
        PUTMSG(e_, code::msgno::BoltsBelowSeating, msg::Warning, 0, 0, 0, ab_, need);
}

void JointDesign::sizeEstimates() {
    lapWeldDiameters();
    const float D = std::max(out(rw::WeldDiameter1), out(rw::WeldDiameter2));
    bc_ = D + 2.f * bolt_.edge;
    if (configuration() == 2.f)
        bc_ = std::max(out(rw::WeldDiameter2), out(rw::WeldDiameter1)) + 2.f * bolt_.edge;
    if (w_(cw::CircleFromGasket) > 0.f)
        bc_ = std::max(s1_.cylinderOD + 2.f * gk_.g1.N + 0.5f * u() + bolt_.d,
                       out(rw::WeldDiameter1) + 0.375f * u() + bolt_.d);
    const float givenOD = std::max(w_(cw::GasketOD1), w_(cw::GasketOD2));
    if (givenOD > 0.f) bc_ = std::max(bc_, givenOD + bolt_.d + 0.5f * u());
    if (in(in::BoltWideSpacing) == 2.f)
        bc_ = std::max(bc_, s1_.cylinderOD + 2.f * BLTRAD(e_, bolt_.d));
    minCircle_ = bc_;
    if (givenCircle() > 0.f) bc_ = givenCircle();
    BoltCountArgs a;
    a.N = gk_.g1.N;
    a.m = gk_.g1.m;
    a.y = gk_.g1.y;
    a.D = D;
    a.Sf = pairConfiguration() ? std::max(s1_.designAllowable, s2_.designAllowable)
                               : s1_.designAllowable;
    a.P = governingPressure();
    a.d = bolt_.d;
    a.boltCircle = bc_;
    a.largerCylinderOD = std::max(s1_.cylinderOD, s2_.cylinderOD);
    const BoltCountEstimate est = estimateBoltCount(e_, a);
    nMin_ = est.nMin;
    long n = countFromArea(previousArea_, bolt_.root);
    if (w_(cw::BoltCount) > 0.f && w_(cw::BoltCount) < 1.0e6f)
        n = static_cast<long>(w_(cw::BoltCount));
    n_ = std::max(n, nMin_);
    nMax_ = maxBoltCount(bc_, bolt_.spacing);
    out(rw::MinBoltSpacing) = bolt_.spacing;
}

bool JointDesign::moreBolts() {
    n_ += 4;
    ++marginSteps_;
    if (n_ > nMax_ && givenCircle() <= 0.f) {
        bc_ = bolt_.spacing * static_cast<float>(n_) / kPi;
        nMax_ = n_;
    }
    return false;
}

void JointDesign::boltUp() {
    if (!designMode() || special()) return;
    float t = ambientTemperature();
    PROP(e_, propcode::GeneralData, s1_.material, t, 0.f, 0.f);
    const float flangeValue = e_.materials.matProp(20);
    const auto one = [&](const Gasket& g, float componentNo, float pressure) {
        BoltUpArgs a;
        a.maxBoltStress = 0.7f * boltYield_;
        a.minBoltStress = 0.4f * boltYield_;
        a.totalRootArea = ab_;
        a.gasketArea = kPi * g.G * g.N + g.ribLength * g.ribWidth;
        a.boltDiameter = bolt_.d;
        a.rootArea = bolt_.root;
        a.boltCount = static_cast<float>(n_);
        a.component = componentNo;
        a.gasketMaterial = g.material;
        a.maxFlangeStress = 2.f * (std::isfinite(flangeValue) ? flangeValue : 0.f);
        a.gasketThickness = g.thickness;
        a.gasketID = g.id;
        a.pressure = pressure;
        BOLTUP(e_, a);
    };
    const float p1 = out(rw::Pressure1), p2 = out(rw::Pressure2);
    const bool four = configuration() == 4.f;
    one(gk_.g1, static_cast<float>(component()), four ? std::fabs(p1 - p2) : p1);
    if (hasGasket2()) {
        const float comp2 =
            in(in::RearHeadType) == static_cast<float>(code::RearHead::U) ? 21.f : w_(cw::Slot2);
        one(gk_.g2, comp2, four ? std::fabs(p1 - p2) : p2);
    }
}

void JointDesign::bolting() {
    keepRequiredIDs();
    hubDefaults();
    const float option = in(in::FlangeLoadOption);
    flangeLoadOption_ =
        option == 2.f || (rc(rc::FlangeLoadOptionStd) == 2.f && option != 1.f) ? 2.f : 0.f;
    if (ratingMode() || odGiven()) {
        givenGeometry();
    } else {
        startN1_ = gk_.g1.N;
        startN2_ = gk_.g2.N;
        startOd1_ = gk_.g1.od;
        startOd2_ = gk_.g2.od;
        for (long cycle = 1; cycle <= kHubCycles + 1; ++cycle) {
            startCycle();
            designSearch();
            if (ended_ || !hubCycle(cycle)) break;
        }
    }
    if (!ended_) {
        backingFlange();
        flatCover();
    }
    recordBolting();
}

void JointDesign::recordBolting() {
    auto& x = xfl();
    x.flangeOD = flangeOD_;
    x.boltCircle = bc_;
    x.boltCount = static_cast<float>(n_);
    x.boltSize = bolt_.d;
    x.boltDesignAllowable = sb_;
    x.boltAmbientAllowable = sa_;
    x.boltRootArea = bolt_.root;
    x.requiredThickness1 = t1_;
    x.requiredThickness2 = t2_;
    x.gasketOD1 = gk_.g1.od;
    x.gasketWidth1 = gk_.g1.N;
    x.gasketOD2 = gk_.g2.od;
    x.gasketWidth2 = gk_.g2.N;
    out(rw::RequiredArea1) = am1_;
    out(rw::RequiredArea2) = am2_;
    out(rw::RequiredArea) = am_;
    out(rw::BoltArea) = ab_;
    out(rw::DesignBoltLoad) = w_load_;
    out(rw::Reaction1) = gk_.g1.G;
    out(rw::Reaction2) = gk_.g2.G;
}

}  // namespace kalvo::jointwork
