// The bolting of a bolted flange joint: its rules (material, allowables, root areas, counts,
// flange OD) and the joint design's bolting step (material, size and count under trial, the
// allowables at the joint's temperatures, bolt yield, bolt-up and the bolting words).

#include "flanges/jointbolting.h"

#include <algorithm>
#include <cmath>

#include "core/defaultbolting.h"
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

// A run that has not set the unit word, or set it to zero or less, counts as working in inches.
// The factor is therefore positive and can be both multiplied and divided by below.
float lengthFactor(const Engine& e) {
    const float u = e.run.rc(rc::LengthUnitsPerInch);
    return u > 0.f ? u : 1.f;
}

// 4 times the integer part of x / 4, for a finite non-negative x below a count no joint
// reaches; 0 otherwise.
long fourTimes(double x) {
    // The test is written so that NaN also fails it, and the upper bound keeps the cast to long in
    // range. Example: 27.9 / 4 = 6.975, cut to 6, gives 24.
    if (!(x >= 0.0) || x > 1.0e6) return 0;
    return 4 * static_cast<long>(x / 4.0);
}

}  // namespace

// Turns a moment and an axial force on the gasket circle G into a pressure, 16M/(πG³) + 4F/(πG²).
// A negative or NaN load counts as zero, so a compressive force never lowers the result. Example:
// M = 0, F = 1000, G = 10 gives 4000 / 314.16 = 12.7.
float equivalentPressure(float moment, float force, float G) {
    if (!(G > 0.f)) return 0.f;
    if (!(moment > 0.f) && !(force > 0.f)) return 0.f;
    const float m = moment > 0.f ? moment : 0.f;
    const float f = force > 0.f ? force : 0.f;
    return 16.f * m / (kPi * G * G * G) + 4.f * f / (kPi * G * G);
}

// Table rows count from 1 and hold inches, hence the factor squared for an area. An index outside
// the table yields the positive placeholder instead of zero, so that countFromArea still has a
// divisor.
float boltRootArea(const Engine& e, const BoltTable& table, long index) {
    const float u = lengthFactor(e);
    if (index < 1 || index > table.count || index > BoltTable::kRows)
        return kPlaceholderRoot * u * u;
    return table.rootArea(index) * u * u;
}

// Estimates a flange thickness t from the larger of gasket seating and pressure, then the widest
// bolt pitch bmax that it allows, then the count. Example in inches and psi: N 0.5, m 3, y 10000,
// D 20, P 100, Sf 20000, d 0.75, circle 24 give pe = 2500 / 6.5 = 384.6, t = 1.887, bmax = 4.73;
// 75.4 / 4.73 = 15.9, cut to 12 bolts.
BoltCountEstimate estimateBoltCount(const Engine& e, const BoltCountArgs& a) {
    const float u = lengthFactor(e);
    const float stress = e.run.rc(rc::StressFactor) > 0.f ? e.run.rc(rc::StressFactor) : 1.f;
    BoltCountEstimate r;
    const float divisor = a.N * a.m + a.D / 4.f;
    r.pe = divisor > 0.f ? (a.N * a.y / 2.f) / divisor : 0.f;
    r.pe = std::max(r.pe, a.P);
    const float k = a.P < 50.f * stress ? 1.2f : 1.0f;
    const float root = a.Sf > 0.f && r.pe > 0.f ? std::sqrt(r.pe / a.Sf) : 0.f;
    // The thickness is kept in inches, whatever the run's unit, because the 0.75 floor below and
    // the pitch formula expect inches; bmax is turned back into the run's unit.
    r.t = k * (0.5f * a.D * root + 0.5f * u) / u;
    if (!(r.t >= 0.75f)) r.t = 0.75f;
    const float mh = a.m + 0.5f;
    r.bmax = (2.f * a.d / u + (mh > 0.f ? 6.f * r.t / mh : 0.f)) * u;
    r.nMin = 4;
    if (r.bmax > 0.f)
        r.nMin = std::max(4L, fourTimes(static_cast<double>(kPi) * a.boltCircle / r.bmax));
    if (a.largerCylinderOD <= 2.5f * u) r.nMin = 4;
    // A minimum set for the run replaces the estimate outright, lower or higher, and is not
    // rounded to a multiple of four.
    const float given = e.run.rc(rc::BoltCountMinimum);
    if (given > 0.f && given < 1.0e6f) r.nMin = static_cast<long>(given);
    return r;
}

// Rounds down, so the bolts counted may hold slightly less than the area asked for: 10 / 0.302 =
// 33.1 gives 32 bolts with 9.66. A root area of zero gives 0, which layBolts lifts to the minimum
// count.
long countFromArea(float previousArea, float rootArea) {
    if (!(rootArea > 0.f)) return 0;
    return fourTimes(static_cast<double>(previousArea) / rootArea);
}

// Rounding down keeps the pitch along the circle at or above minSpacing. Example: circle 24,
// spacing 1.75 gives 43.08, so 40 bolts.
long maxBoltCount(float boltCircle, float minSpacing) {
    if (!(minSpacing > 0.f)) return 0;
    return fourTimes(static_cast<double>(kPi) * boltCircle / minSpacing);
}

float flangeOutsideDiameter(const Engine& e, float boltCircle, float edge) {
    return RNDINC(boltCircle + 2.f * edge, 1.f, e.run.rc(rc::LengthStep));
}

// The bolt load grows linearly with pressure, so the pressure at which it uses up Ab * Sb is that
// product over the load per unit pressure. The lever factor enlarges only the gasket and rib
// share, not the end force 0.7854 G².
float boltLimitedPressure(float Ab, float Sb, float b, float G, float m, float ribTerm,
                          float leverFactor) {
    const float divisor =
        (2.f * kPi * b * G * m + ribTerm) * (1.f + leverFactor) + 0.7854f * G * G;
    if (!(divisor > 0.f)) return 0.f;
    return Ab * Sb / divisor;
}

float shortJointPressure(float Ab, float Sa, float seating1, float seating2, float leastArea,
                         float boltPressure) {
    if (!(Ab > 0.f) || !(Sa > 0.f)) return 0.f;
    // These areas do not depend on pressure: if the bolts fall short of them, lowering the
    // pressure cannot help and the joint is rated zero.
    const float fixedArea = std::max({seating1 / Sa, seating2 / Sa, leastArea});
    if (!(fixedArea <= Ab)) return 0.f;
    return boltPressure > 0.f ? boltPressure : 0.f;
}

// Asks for the material at this bolt size and follows each replacement until the answer is the
// material asked about, or is not positive. Example: A answers B, B answers B, so B stands after
// two lookups. Two materials that name each other would loop forever; the cap stops that and sets
// capped.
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
    // Each PROP call answers in the same matProp cells, so the design value must be read before
    // the ambient lookup. The ambient lookup comes last so that the four words copied below belong
    // to it.
    a.sb = std::max(e.materials.matProp(1), 0.f);
    float ta = ambient;
    PROP(e, propcode::Allowable, material, ta, 0.f, 0.f);
    a.sa = std::max(e.materials.matProp(1), 0.f);
    for (long i = 0; i < 4; ++i) a.ambientWords[i] = e.materials.matProp(2 + i);
    return a;
}

}  // namespace kalvo

namespace kalvo::jointwork {

// Starts from the previous result so that looked-up allowables and the evaluated flag carry over
// between trial sizes. Pass the last returned value back in, as boltAllowables does; a fresh one
// repeats the lookups and lets a nozzle bolting write its columns again.
Bolting boltingAtSize(Engine& e, float size, const Bolting& previous) {
    auto& w = e.flanges.compWork;
    const float ambient = ambientTemperature(e);
    Bolting r = previous;
    float material = w(cw::BoltMaterial);
    if (!(material > 0.f)) {
        material = defaultbolting::kJoint;  // the same under every design code
        w(cw::BoltMaterial) = material;
    }
    // Both allowables must be given to count. With only one, both are looked up and the given one
    // is not used.
    const bool given = w(cw::BoltDesignAllowable) > 0.f && w(cw::BoltAmbientAllowable) > 0.f;
    if (!given) {
        // A bolt size fixed in the work list takes precedence over the trial size when the
        // material is settled.
        const float atSize = w(cw::BoltSize) > 0.f ? w(cw::BoltSize) : size;
        const BoltMaterialChoice c = boltMaterialAtSize(e, material, atSize, ambient);
        if (c.capped)
            hostStatusLine(e, kStatusLevel,
                           " V_SPCFL - bolting material lookups did not settle; the last stands");
        material = c.material;
    }
    r.material = material;
    // The bolts clamp both faces of the joint: their allowable is the one at the larger
    // of the two side temperatures, the temperature the joint's MAWP row names (a
    // fixed tubesheet clamped by its channel flange included: its shell side faces the
    // bolts as much as the channel does).
    const float t = std::max(w(cw::TemperatureSide1), w(cw::TemperatureSide2));
    if (given) {
        r.sb = w(cw::BoltDesignAllowable);
        r.sa = w(cw::BoltAmbientAllowable);
    } else {
        // A later evaluation of the same bolting at the same temperatures takes the
        // allowables already looked up; any other looks its own up.
        if (!r.looked.holdFor(material, t, ambient)) {
            r.looked = lookUpBoltAllowables(e, material, t, ambient);
            e.store.out(rw::BoltAmbientData) = r.looked.ambientWords[2];
            if (e.run.rc(rc::DesignCodeCopy) == 2.f)
                for (long i = 0; i < 4; ++i) e.store.out(rw::BoltData1 + i) = r.looked.ambientWords[i];
        }
        r.sb = r.looked.sb;
        r.sa = r.looked.sa;
    }
    e.store.out(rw::BoltMaterial) = material;

    // Yield stress of the bolting and the stress limit into the bolting slot's columns.
    const long slotNo = static_cast<long>(codeOf(w(cw::BoltingSlot)));
    float ta = ambient;
    PROP(e, propcode::GeneralData, material, ta, 0.f, 0.f);
    const float sy = e.materials.matProp(20);
    r.yield = std::isfinite(sy) ? sy : 0.f;
    // The nozzle boltings 131 to 140 take the columns at the call's first evaluation.
    const bool nozzle = slotNo >= 131 && slotNo <= 140 && !previous.evaluated;
    // Set after the nozzle test has read the previous flag, and before the early return, so that
    // every later evaluation sees it. Slots outside the ranges still return their yield; only the
    // master columns are skipped.
    r.evaluated = true;
    if ((slotNo < 101 || slotNo > 106) && !nozzle) return r;
    // The limit is 0.9 of yield unless a percentage is given, which is capped at the full yield:
    // 80 gives 0.8, 120 gives 1.0.
    float f = 0.9f;
    const float percent = e.input.cell(in::BoltStressPercent);
    if (percent > 0.f) f = std::min(percent / 100.f, 1.f);
    namespace bo = cells::bolting;
    e.master.M(bo::BoltYieldStress, slotNo) = std::isfinite(sy) ? sy : 0.f;
    e.master.M(bo::BoltStressLimit, slotNo) = std::isfinite(sy) ? f * sy : 0.f;
    return r;
}

// For an index outside the table only the index and the placeholder root area are filled; the
// other dimensions keep their defaults.
Bolt boltOfRow(const Engine& e, long index, float type1) {
    const BoltTable& tb = e.materials.boltTable;
    const float u = lengthFactor(e);
    Bolt b;
    b.index = index;
    b.root = boltRootArea(e, tb, index);
    if (index < 1 || index > tb.count || index > BoltTable::kRows) return b;
    b.d = tb.size(index) * u;
    b.E = tb.edge(index) * u;
    b.R = tb.radial(index) * u;
    b.spacing = tb.spacing(index) * u;
    const bool radialTypes = inRange(type1, 18, 20) || inRange(type1, 25, 27) ||
                             inRange(type1, 40, 42);
    // The radial distance R replaces the edge distance E for the listed types and for bolts over
    // 1.5 inches. The wide spacing option then forces R for the rest.
    b.edge = radialTypes || b.d > 1.5f * u ? b.R : b.E;
    if (e.input.cell(in::BoltWideSpacing) == 2.f) b.edge = b.R;
    return b;
}

// The order of the circle rules matters: configuration and gasket rules replace the circle, the
// given gasket diameter and wide spacing can only raise it, and a given circle overrides them all.
// The count estimate needs the final circle, so it follows.
BoltLayout layBolts(Engine& e, const BoltLayoutArgs& a) {
    const auto& w = e.flanges.compWork;
    const float u = lengthFactor(e);
    const Bolt& bolt = a.bolt;
    BoltLayout r;
    float& bc = r.boltCircle;
    bc = a.D + 2.f * bolt.edge;
    if (w(cw::Configuration) == 2.f) bc = std::max(a.weld2, a.weld1) + 2.f * bolt.edge;
    if (w(cw::CircleFromGasket) > 0.f)
        bc = std::max(a.s1.cylinderOD + 2.f * a.g1.N + 0.5f * u + bolt.d,
                      a.weld1 + 0.375f * u + bolt.d);
    const float givenOD = std::max(w(cw::GasketOD1), w(cw::GasketOD2));
    if (givenOD > 0.f) bc = std::max(bc, givenOD + bolt.d + 0.5f * u);
    if (e.input.cell(in::BoltWideSpacing) == 2.f)
        bc = std::max(bc, a.s1.cylinderOD + 2.f * BLTRAD(e, bolt.d));
    // Kept before a given circle replaces it, so the caller can still see the least circle the
    // geometry needs, even when the given one is smaller.
    r.minCircle = bc;
    if (w(cw::BoltCircle1) > 0.f) bc = w(cw::BoltCircle1);
    // The pressure of the count estimate: side 1's, the larger of both sides when the
    // joint kind (work word 5) makes the larger pressure govern.
    const bool both = w(cw::PressureArrangement) > 1.f;
    // Magnitudes are used so that an external pressure, stored negative, counts as much as an
    // internal one.
    const float P = std::max(std::fabs(e.store.out(rw::Pressure1)),
                             both ? std::fabs(e.store.out(rw::Pressure2)) : 0.f);
    const float configuration = w(cw::Configuration);
    BoltCountArgs c;
    c.N = a.g1.N;
    c.m = a.g1.m;
    c.y = a.g1.y;
    c.D = a.D;
    c.Sf = configuration == 3.f || configuration == 4.f
               ? std::max(a.s1.designAllowable, a.s2.designAllowable)
               : a.s1.designAllowable;
    c.P = P;
    c.d = bolt.d;
    c.boltCircle = bc;
    c.largerCylinderOD = std::max(a.s1.cylinderOD, a.s2.cylinderOD);
    const BoltCountEstimate est = estimateBoltCount(e, c);
    r.nMin = est.nMin;
    long n = countFromArea(a.previousArea, bolt.root);
    if (w(cw::BoltCount) > 0.f && w(cw::BoltCount) < 1.0e6f)
        n = static_cast<long>(w(cw::BoltCount));
    // The minimum also raises a count given in the work list. The maximum is only reported: n may
    // exceed nMax here.
    r.n = std::max(n, r.nMin);
    r.nMax = maxBoltCount(bc, bolt.spacing);
    return r;
}

// False means that no usable allowable was found at one of the two temperatures; later divisions
// by bolting_.sa rely on a true result.
bool JointDesign::boltAllowables(float size) {
    bolting_ = boltingAtSize(e_, size, bolting_);
    return bolting_.sb > 0.f && bolting_.sa > 0.f;
}

void JointDesign::tableEnd() {
    const BoltTable& tb = e_.materials.boltTable;
    // The count is clamped to the rows the table can hold before it serves as an index; an empty
    // table reports a largest size of 0.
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

// Sets both allowables to the stress the load causes in the actual bolt area, so they are no
// longer the material's values. Without bolt area nothing changes, which also avoids dividing by
// zero.
void JointDesign::raisedBoltStress(float load) {
    if (!(ab_ > 0.f)) return;
    const float s = load / ab_;
    bolting_.sb = bolting_.sa = s;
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
    // The flag is set only once a shortage is found, so that it is handled a single time, while
    // passes with enough area keep checking.
    if (seatingChecked_ || special()) return;
    if (!(rc(rc::UnitsSetUp) != 1.f || odGiven())) return;
    const float need1 = w_(cw::Thickness1) > 0.f ? xfl().seatingLoad1 / bolting_.sa : 0.f;
    const float need2 = w_(cw::Thickness2) > 0.f && hasGasket2() ? xfl().seatingLoad2 / bolting_.sa : 0.f;
    const float need = need1 > ab_ ? need1 : need2 > ab_ ? need2 : 0.f;
    if (!(need > 0.f)) return;
    seatingChecked_ = true;
    // need is the seating load divided by sa, so multiplying by sa recovers the load. Example:
    // load 120000, sa 25000, need 4.8; with 4.0 of bolt area the stress becomes 30000.
    if (in(in::RaisedAllowableOption) == 2.f)
        raisedBoltStress(need * bolting_.sa);
    else if (designMode())
        PUTMSG(e_, code::msgno::BoltsBelowSeating, msg::Warning, 0, 0, 0, ab_, need);
}

void JointDesign::sizeEstimates() {
    lapWeldDiameters();
    BoltLayoutArgs a;
    a.bolt = bolt_;
    a.s1 = s1_;
    a.s2 = s2_;
    a.g1 = gk_.g1;
    a.weld1 = out(rw::WeldDiameter1);
    a.weld2 = out(rw::WeldDiameter2);
    a.D = std::max(a.weld1, a.weld2);
    a.previousArea = previousArea_;
    const BoltLayout l = layBolts(e_, a);
    bc_ = l.boltCircle;
    minCircle_ = l.minCircle;
    nMin_ = l.nMin;
    n_ = l.n;
    nMax_ = l.nMax;
    out(rw::MinBoltSpacing) = bolt_.spacing;
}

// Adds bolts in fours. Past the maximum, a free circle grows until the pitch equals the table
// spacing: 44 bolts at 1.75 need 77 / π = 24.5. A given circle stays as it is, and the count then
// passes nMax_.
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
    // Read at once, since the next PROP call reuses the cell. It feeds the flange stress ceiling
    // of both gaskets, with a non-finite value counted as zero.
    const float flangeValue = e_.materials.matProp(20);
    const auto one = [&](const Gasket& g, float componentNo, float pressure) {
        BoltUpArgs a;
        // The bolt-up stress window runs from 0.4 to 0.7 of the bolt yield found by boltingAtSize:
        // a yield of 105000 gives 42000 to 73500.
        a.maxBoltStress = 0.7f * bolting_.yield;
        a.minBoltStress = 0.4f * bolting_.yield;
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
    // In configuration 4 each gasket is checked at the difference of the two side pressures;
    // otherwise each takes the pressure of its own side.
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
    // The input option wins over the run's standard setting: 2 switches it on, 1 off, and any
    // other value leaves the choice to the standard. The result is stored as 2 or 0.
    flangeLoadOption_ =
        option == 2.f || (rc(rc::FlangeLoadOptionStd) == 2.f && option != 1.f) ? 2.f : 0.f;
    if (ratingMode() || odGiven()) {
        givenGeometry();
    } else {
        // The starting gasket widths and diameters are saved once, ahead of the cycles, because
        // the search works on gk_ itself.
        startN1_ = gk_.g1.N;
        startN2_ = gk_.g2.N;
        startOd1_ = gk_.g1.od;
        startOd2_ = gk_.g2.od;
        // Each cycle repeats the whole search until hubCycle asks for no further one or the design
        // has ended. The bound stops hubs that keep changing.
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
    // Runs even when the design ended early, so the results then hold the last trial's values.
    recordBolting();
}

void JointDesign::recordBolting() {
    auto& x = xfl();
    x.flangeOD = flangeOD_;
    x.boltCircle = bc_;
    x.boltCount = static_cast<float>(n_);
    x.boltSize = bolt_.d;
    // These are whatever bolting_ holds at the end, so a stress left there by raisedBoltStress is
    // recorded in place of the material's allowables.
    x.boltDesignAllowable = bolting_.sb;
    x.boltAmbientAllowable = bolting_.sa;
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
