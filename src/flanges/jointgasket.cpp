// Design of one bolted flange joint: its gaskets (widths, effective seating width b,
// reaction diameter G, pass-partition ribs and the bolt loads Wm1, Wm2, H and Hp).

#include "flanges/jointdesign.h"

#include "flanges/jointwork.h"

namespace kalvo {

using namespace jointwork;

// The bore limits are tested from the largest down, and their edges differ: in US units a bore of
// exactly 60 in gets 1.5 in, but exactly 36 in still gets 1.0 in and exactly 24 in gets 0.375 in.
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
            // The widths above are in millimetres, and u is the length of an inch in the run's
            // unit, so this converts to that unit: with u = 25.4 a width of 25 stays 25.
            n *= u / 25.4f;
        }
    } else {
        n = (largerCylinderOD / u > 24.f ? 0.5f : 0.375f) * u;
    }
    return RNDINC(n, 1.f, e.run.rc(rc::LengthStep));
}

// The test looks at the fraction of the whole number, not of the tenth, so a value goes down only
// within the first 0.05 above a whole number. A value such as 101.2 stays, because 1012 less the
// tolerance is rounded up to 1012 again.
float roundGasketTenth(float value) {
    const double v = value;
    const double whole = std::floor(v);
    const double tenths = v * 10.0;
    // A tolerance keeps a value already on a tenth where it is.
    const double r = (v - whole >= 0.05 - 1e-6) ? std::ceil(tenths - 1e-4) : std::floor(tenths + 1e-4);
    return static_cast<float>(r / 10.0);
}

// The rules run from general to special and the last match wins, so their order matters. A type 18
// flange first gets the cylinder OD plus clearance and then, being class 3, its bore.
float requiredGasketID1(const Engine& e, const GasketSideGeometry& s) {
    const float clear = e.run.rc(rc::StandardClearance);
    float id = 0.f;
    const float t = s.type;
    if (t == 11.f || inRange(t, 16, 21) || inRange(t, 24, 27)) id = s.cylinderOD + clear;
    // A given lap inside diameter replaces the cylinder OD plus clearance; the slip-on weld leg is
    // added on both sides of the diameter in either case.
    if (s.flangeClass == 2 || s.lap)
        id = (s.lapID > 0.f ? s.lapID : s.cylinderOD + clear) + 2.f * s.slipLeg;
    if (s.flangeClass >= 3) id = s.bore;
    if (inRange(t, 12, 15) || t == 17.f || t == 22.f || t == 23.f || t == 19.f) id = s.bore;
    return id;
}

// Differs from side 1 in more than the lap: types 11 and 21 end at the bore here, where side 1
// keeps the cylinder OD plus clearance. The fields lap and lapID are not read.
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

// The order matters: the allowance is added before either rounding, and the step rounding comes
// last, so the result lies on the clearance step even after the tenth rounding.
float finishGasketID(const Engine& e, float basis) {
    float id = basis + e.flanges.compWork(cw::BoreAllowance);
    if (e.run.rc(rc::UnitSystem) > 1.f) id = roundGasketTenth(id);
    return RNDINC(id, 1.f, e.run.rc(rc::StandardClearance));
}

// Gives the total rib length as a multiple of the gasket's inside diameter. The exits come first:
// ribs off, a single pass, components without ribs, and the fixed 0.8 for three passes, which no
// layout code changes.
float ribFactor(const RibFactorArgs& a) {
    const float n = a.passes;
    if (a.ribsOff || n <= 1.f) return 0.f;
    const long c = a.component;
    if ((c >= 21 && c <= 23) || (c >= 81 && c <= 90)) return 0.f;
    if (n == 2.f && (c == 18 || c == 20 || c == 25)) return 0.f;
    if (n == 3.f) return 0.8f;
    float front = 0.f, rear = 0.f;
    if (a.layoutCode == -1.f) {
        // Eight passes show how the layouts differ: code -1 gives 2.5 front and 3 rear, code -2
        // gives 4 and 3, and code -3 gives 4 and 3 as well. At four passes -2 gives 2 and 2, but
        // -3 gives 2 and 1.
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
    // Without a layout code both values are still 0, and this average rule applies: four passes
    // give 1.5.
    if (f == 0.f) f = (n + 2.f) / 4.f;
    return f;
}

GivenWidth givenEffectiveWidth(const Engine& e, float computedB0, float givenB) {
    const float u = lengthFactor(e);
    GivenWidth g;
    // With u = 1, a given b of 0.3 and a computed b0 of 0.4, b0 becomes 0.6 x 0.6 = 0.36, and 0.5
    // times its root is 0.3 again. With a computed b0 of 0.2 it is 0.3 itself. Dividing by u keeps
    // the square a length in the run's unit.
    g.b0 = computedB0 > 0.25f * u ? (2.f * givenB) * (2.f * givenB) / u : givenB;
    g.differs = std::fabs(g.b0 - computedB0) > 0.001f;
    return g;
}

// Each later rule replaces the earlier ones: a given G of a grooved facing, then full face, then a
// fixed gasket. In the basic case, an OD of 20 with N = 0.5 gives 19.5 at b0 = 0.25 in, and with
// b0 = 0.36 and b = 0.3 it gives 19.4.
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

// With b = 0.25, G = 20, m = 3 and P = 100 and no ribs, H is 31416, the contact load 9425 and Wm1
// 40841. A lever factor of 0.5 adds half the contact load again, 4712, to Hp and so to Wm1; H is
// not affected.
GasketLoads gasketLoads(const GasketLoadArgs& a) {
    GasketLoads l;
    const float seat = kPi * a.b * a.G * a.y + a.ribWidth * a.ribLength * a.ribY;
    // A load diameter moves the pressure force alone; the seating and contact loads stay on G.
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

// A bolt load of 100000 with y = 10000, G = 20 and N = 0.5 without ribs gives a least width of
// about 0.08 and a bolt-up stress of about 3183. A gasket with y = 0 still gets its stress,
// because the two divisors are tested separately.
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

// The joint's ambient temperature is the body flanges' own: 70 F, or 20 C under the other
// design codes (68 F in a US job).
float ambientTemperature(const Engine& e) {
    return bodyflange::ambientTemperature(e);
}

namespace {

// The engine and the work record as the gasket rules read them.
struct GasketWork {
    // Holds references, so the engine must outlive it. A const GasketWork still writes through to
    // the engine: out() returns the store's own cell.
    explicit GasketWork(Engine& e) : e(e), w(e.flanges.compWork) {}
    Engine& e;
    Block<float, 280, "CompWork">& w;
    float& out(long word) const { return e.store.out(word); }
    float rc(long word) const { return e.run.rc(word); }
    float in(long id) const { return e.input.cell(id); }
    float u() const { return lengthFactor(e); }
    float step() const { return rc(rc::LengthStep); }
    long component() const { return static_cast<long>(codeOf(rc(rc::CurrentComponent))); }
    float configuration() const { return w(cw::Configuration); }
    float diameterStep() const {
        // Without a diameter step of its own the run rounds gasket ODs to the length step.
        return rc(rc::GasketDiameterStep) != 0.f ? rc(rc::GasketDiameterStep) : step();
    }
};

// The gasket of the joint lacks m and y: the flanges and the bolting are left undesigned
// (their MAWP rows N/D), and so is a bolted flat cover designed with the joint's loads.
void noteGasketLacking(const GasketWork& x, GasketResult& r, float material, float temperature) {
    r.lacking = material;
    r.lackingAt = temperature;
    // The note is made for the current component, so that run control is switched to each slot in
    // turn and put back afterwards; otherwise the rest of the joint would run under the wrong
    // component.
    const float kept = x.rc(rc::CurrentComponent);
    float noted = 0.f;
    for (const long word : {cw::Slot1, cw::Slot2, cw::BoltingSlot}) {
        const float s = x.w(word);
        // An empty slot is passed over, and so is one that names the same component as slot 1,
        // which already has its note.
        if (!(s > 0.f) || s == noted) continue;
        x.e.run.rc(rc::CurrentComponent) = s;
        noteLackingValue(x.e, propcode::SecondData, material, temperature);
        if (word == cw::Slot1) noted = s;
    }
    x.e.run.rc(rc::CurrentComponent) = kept;
}

// Reads a gasket's input block, whose words are offsets from its facing sketch, the first word. A
// given value beats the material's, and a gasket without a material takes the fallback's. For
// gasket 2 the fallback is gasket 1, which must therefore be filled first.
void materialData(const GasketWork& x, GasketResult& r, Gasket& g, long first, const Gasket* fallback) {
    const auto& w = x.w;
    g.material = w(first + 1);
    float m = 0.f, y = 0.f, t = 0.f, column = 0.f;
    if (g.material > 0.f) {
        float temperature = ambientTemperature(x.e);
        PROP(x.e, 2, g.material, temperature, 0.f, 0.f);
        // A gasket whose m and y no one gave (a user material's refused dialog answers
        // with zeros): the gasket loads Hp and Wm2 would be nil, so the joint is not
        // designed unless the input gives both values.
        if (gasketDataRefused(x.e, g.material) && !(w(first + 3) > 0.f && w(first + 2) > 0.f))
            noteGasketLacking(x, r, g.material, temperature);
        const auto& p = x.e.materials.matProp;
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
    // A value counts as given when it is above 0, so a 0 in the input means the material's own
    // value and cannot be used to force m or y to 0.
    g.m = w(first + 3) > 0.f ? w(first + 3) : m;
    g.y = w(first + 2) > 0.f ? w(first + 2) : y;
    g.thickness = w(first + 6) > 0.f ? w(first + 6) : t;
    g.column = codeOf(w(first + 10) > 0.f ? w(first + 10) : column);
    g.sketch = codeOf(w(first));
    g.facingWidth = w(first + 11);
    // Ribs without values of their own follow their gasket's y and m. A second gasket without a
    // material takes the rib values of gasket 1 instead, which may differ from that gasket's y and
    // m.
    g.ribY = w(first + 14) > 0.f ? w(first + 14) : (fallback && !(g.material > 0.f) ? fallback->ribY : g.y);
    g.ribM = w(first + 15) > 0.f ? w(first + 15) : (fallback && !(g.material > 0.f) ? fallback->ribM : g.m);
}

// An inner guide ring widens the basis of the gasket's inside diameter by two widths.
void innerRings(const GasketWork& x, GasketResult& r, float& basis1, float& basis2, bool hasTwo) {
    // Whether gasket 2 has a ring is judged by its material, so materialData has to come first.
    // The flag makes INRRNG return a second width and diameter too.
    const bool two = innerRinged(r.g2.material);
    const auto ring = [&](float& basis) {
        InnerRingArgs a;
        a.ringID = basis;
        a.flag = two ? 1 : 0;
        INRRNG(x.e, a);
        x.out(rw::InnerRingWidth1) = a.width;
        x.out(rw::InnerRingBasis1) = a.gasketID;
        if (two) {
            x.out(rw::InnerRingWidth2) = a.width2;
            x.out(rw::InnerRingBasis2) = a.gasketID2;
        }
        basis = a.workingID;
    };
    // The basis of gasket 1 goes through the ring calculation even when gasket 2 alone has a ring.
    if (innerRinged(r.g1.material) || two) ring(basis1);
    // Saved here because the call for gasket 2 writes its result to the same record word.
    r.innerBasis1 = x.out(rw::InnerRingBasis1);
    if (hasTwo && two) ring(basis2);
}

void ribs(const GasketWork& x, const GasketStepArgs& a, GasketResult& r) {
    // The word RibLength1 has two uses: a negative value is the layout code, a positive one a
    // given rib length.
    const RibFactorArgs ra{x.w(cw::TubePasses),
                           x.w(cw::RibLength1) < 0.f ? x.w(cw::RibLength1) : 0.f,
                           x.component(), false,
                           x.rc(rc::NoPassRibs) == 1.f || x.in(in::NoGasketRibs) == 2.f};
    const float f = ribFactor(ra);
    if (f == 0.f) return;
    Gasket& g1 = r.g1;
    const float u = x.u();
    // The factor multiplies the gasket's inside diameter, so OD and width must be settled: factor
    // 1.5 with OD 20 and N 0.5 gives 1.5 x 19 = 28.5.
    g1.ribLength = x.w(cw::RibLength1) > 0.f ? x.w(cw::RibLength1) : f * (g1.od - 2.f * g1.N);
    r.ribWidth = (a.s1.cylinderID > 23.5f * u ? 0.375f : 0.25f) * u;
    // Half the rib width is effective by default. The work word replaces it, and the input cell,
    // tested last, wins over both.
    g1.ribWidth = r.ribWidth / 2.f;
    if (x.w(cw::RibEffWidth1) > 0.f) g1.ribWidth = x.w(cw::RibEffWidth1);
    if (x.in(in::RibEffectiveWidth) > 0.f) g1.ribWidth = x.in(in::RibEffectiveWidth);
}

// The rib of gasket 2 under the longitudinal baffle of a two-pass shell (not at the
// shell's rear flange 22): as long as the gasket's inside diameter, as wide as gasket
// 1's rib, or the baffle where it has a material, half of that effective.
void ribs2(const GasketWork& x, const GasketStepArgs& a, GasketResult& r) {
    if (!a.hasTwo || x.in(in::ShellType) != static_cast<float>(code::Shell::F) ||
        x.component() == 22)
        return;
    namespace bu = cells::bundle;
    const auto& m = x.e.master;
    Gasket& g2 = r.g2;
    g2.ribLength = x.w(cw::RibLength2) > 0.f ? x.w(cw::RibLength2) : g2.od - 2.f * g2.N;
    // Starts from the rib width that ribs() left, so ribs() has to run first. A baffle with a
    // material replaces it, also in r.ribWidth, which is the width that goes into the record.
    float width = r.ribWidth;
    if (m.M(bu::LongBaffleMaterial) > 0.f && std::isfinite(m.M(bu::LongBaffleThickness))) {
        width = m.M(bu::LongBaffleThickness);
        r.ribWidth = width;
    }
    g2.ribWidth = x.w(cw::RibEffWidth2) > 0.f ? x.w(cw::RibEffWidth2) : width / 2.f;
}

void seatingWidth(const GasketWork& x, Gasket& g, long givenWord) {
    // EGWI gets a local copy of the facing width, and whatever it leaves there is stored back as
    // the gasket's facing width.
    float w = g.facingWidth;
    const EffectiveGasketWidth ew = EGWI(x.e, g.N, g.sketch, g.column, w, g.thickness, g.gasketClass);
    g.facingWidth = w;
    g.b0 = ew.b0;
    g.b = ew.b;
    // A given b is used as it stands, while b0 is worked back from it. reactionDiameter chooses
    // its formula by b0, so the two must change together.
    if (x.w(givenWord) > 0.f) {
        const GivenWidth gw = givenEffectiveWidth(x.e, ew.b0, x.w(givenWord));
        g.b = x.w(givenWord);
        g.b0 = gw.b0;
        if (gw.differs) PUTMSG(x.e, code::msgno::GivenWidthDiffers, msg::Note);
    }
}

// Needs b0 and b from seatingWidth. The given G passed on here takes effect for facing sketches 3
// to 6 alone; for other facings the calculated G remains.
void reaction(const GasketWork& x, Gasket& g, const Side& s, long givenWord) {
    ReactionArgs ra;
    ra.gasketOD = g.od;
    ra.N = g.N;
    ra.b0 = g.b0;
    ra.b = g.b;
    ra.outsideCylinder = s.type == 19.f;
    ra.cylinderOD = s.cylinderOD;
    ra.bore = s.bore;
    ra.groovedFacing = g.sketch >= 3 && g.sketch <= 6;
    ra.givenG = x.w(givenWord);
    // A gasket with both m and y at 0 is treated like the full-face material, unless the full-face
    // rule is 2.
    ra.fullFace = (g.material == kFullFaceGasket || (g.m == 0.f && g.y == 0.f)) &&
                  x.rc(rc::FullFaceRule) != 2.f;
    ra.fixed = x.w(cw::GasketFixed) > 0.f;
    g.G = reactionDiameter(x.e, ra);
}

// A lap side: the lap ring under the gasket reaches past the lap weld by the gasket
// width (at least the run's minimum width at the lap welds, else 1/2 in); the pressure
// force acts on the mean of the ring's inside and outside diameters, which is side 2's
// reaction diameter too. L is the lap inside diameter.
void lapSide(const GasketWork& x, const GasketStepArgs& a, GasketResult& r, bool side1) {
    const Side& s = side1 ? a.s1 : a.s2;
    const bool lap = side1 ? s.cls == 2 || a.lap : a.s2.present && (s.cls == 2 || a.lap);
    const int k = side1 ? 0 : 1;
    // Cleared before the lap test, so that a side without a lap has load diameter 0 and
    // gasketLoads falls back to G.
    r.loadDiameter[k] = 0.f;
    r.lapID[k] = 0.f;
    if (!lap) return;
    const float clearance = x.rc(rc::StandardClearance);
    const float least = x.rc(rc::MinGasketWidth) > 0.f
                            ? x.rc(rc::MinGasketWidth) * x.rc(rc::StdLengthFactor)
                            : 0.5f * x.u();
    // With a single gasket the lap of side 2 bears on gasket 1.
    Gasket& g = side1 || !a.hasTwo ? r.g1 : r.g2;
    const float L = side1 && x.w(cw::Bore1) > 0.f ? x.w(cw::Bore1) : s.cylinderOD + clearance;
    r.lapID[k] = L;
    // With L = 10.125, a weld leg of 0.25, width and minimum of 0.5 and a gasket OD of 11, the
    // ring reaches 10.125 + 0.5 + 1 = 11.625 and the load diameter is (10.625 + 11.625) / 2 =
    // 11.125.
    float ring = std::max(g.od, L + 2.f * s.slipLeg + 2.f * std::max(g.N, least));
    if (x.w(cw::FlangeOD1) > 0.f && (side1 || g.od > 0.f)) ring = g.od;
    float load = (L + 2.f * s.slipLeg + ring) / 2.f;
    // For this setting of side 1 the load diameter is no longer a mean: both diameters come from
    // the cylinder OD plus clearance and one work word each.
    if (side1 && x.w(cw::GasketFixedToo) == 4.f) {
        load = s.cylinderOD + clearance + x.w(cw::BoreAllowance);
        ring = s.cylinderOD + clearance + x.w(cw::UTubeMarker);
    }
    // One bad value clears both, and the pressure force is then taken at G again.
    if (!std::isfinite(load) || !std::isfinite(ring)) load = ring = 0.f;
    r.loadDiameter[k] = load;
    r.lapRingOD[k] = ring;
    x.out(side1 ? rw::LoadDiameter1 : rw::LoadDiameter2) = load;
    if (side1) {
        if (x.w(cw::ReactionDiameter1) > 0.f) r.g1.G = x.w(cw::ReactionDiameter1);
    } else {
        r.g2.G = load;
    }
}

// A gasket covering the flange face out to the flange OD (input FullFaceGasket = 1) reacts
// inside and outside the bolt circle: the lever arms of the face give G, b, the gasket's
// inside diameter, its OD and width (the flange OD and the face width, each when not
// given) and the factor f = hG / hR that adds its share to Wm2 and Hp. The rating passes
// take the same levers as the design: a rating at the ordinary gasket G (the gasket OD
// less 2b) would load the flange with a larger end force than it was designed for and
// rate it below its design pressure.
void fullFaceLevers(const GasketWork& x, const GasketStepArgs& a, GasketResult& r, long pair) {
    Gasket& g = pair == 0 ? r.g1 : r.g2;
    const Side& s = pair == 0 ? a.s1 : a.s2;
    float& f = r.leverFactor[pair];
    // Cleared first, so a joint that is not full face, or whose flange OD or bolt circle is still
    // unknown, adds no share to Wm2 and Hp.
    f = 0.f;
    if (!bodyflange::fullFaceFacing(x.e) || !(a.flangeOD > 0.f) || !(a.boltCircle > 0.f))
        return;
    float d = 0.f;
    const float face = s.gasketFace > 0.f ? s.gasketFace : s.bore;
    const LeverArms l = FFLEVR(x.e, s.cylinderOD, face, static_cast<float>(s.cls), s.type, d,
                               a.flangeOD, a.boltCircle);
    // Replaces what seatingWidth, reaction and lapSide have set, and therefore has to run after
    // them and before the loads.
    g.G = l.Gr;
    g.b = l.q;
    g.id = d;
    if (!(x.w(pair == 0 ? cw::GasketOD1 : cw::GasketOD2) > 0.f)) g.od = a.flangeOD;
    if (!(x.w(pair == 0 ? cw::GasketWidth1 : cw::GasketWidth2) > 0.f)) g.N = l.p;
    f = l.ratio;
    const long first = pair == 0 ? rw::FullFaceOD1 : rw::FullFaceOD2;
    x.out(first) = a.flangeOD;
    x.out(first + 1) = d;
    x.out(first + 2) = l.hG;
}

void loads(const GasketWork& x, GasketResult& r, float pressure, float external, long pair) {
    const Gasket& g = pair == 0 ? r.g1 : r.g2;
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
    la.loadDiameter = r.loadDiameter[pair];
    la.leverFactor = r.leverFactor[pair];
    const GasketLoads l = gasketLoads(la);
    r.loads[pair] = l;
    x.out(pair == 0 ? rw::HpShare1 : rw::HpShare2) = l.hpShare;
    x.out(pair == 0 ? rw::Wm2Share1 : rw::Wm2Share2) = l.wm2Share;
    // The external pressure's end force is taken at G, even where a load diameter moves the force
    // of the internal pressure.
    x.out(pair == 0 ? rw::ExternalLoad1 : rw::ExternalLoad2) = 0.7854f * g.G * g.G * external;
}

}  // namespace

// Builds both gaskets from the input before any bolting is chosen. The loads here come from the
// side pressures alone; evaluateGaskets later adds the equivalent pressure of moment and force and
// the full-face levers.
GasketResult formGaskets(Engine& e, const GasketStepArgs& a) {
    const GasketWork x(e);
    const auto& w = x.w;
    GasketResult r;
    Gasket& g1 = r.g1;
    Gasket& g2 = r.g2;
    const bool hasTwo = a.hasTwo;
    materialData(x, r, g1, cw::FacingSketch1, nullptr);
    if (hasTwo) materialData(x, r, g2, cw::FacingSketch2, &g1);

    // Widths.
    const float largerOD = std::max(a.s1.cylinderOD, a.s2.cylinderOD);
    const float largerBore = std::max(a.s1.bore, a.s2.bore);
    const float byDefault = defaultGasketWidth(e, largerOD, largerBore);
    g1.N = a.s1.type == 19.f
               ? RNDINC(w(cw::FacingWidth1) + x.rc(rc::StandardClearance), 1.f, x.step())
               : byDefault;
    if (w(cw::GasketWidth1) > 0.f) g1.N = w(cw::GasketWidth1);
    if (hasTwo) {
        g2.N = byDefault;
        // Gasket 2 takes the given width of gasket 1 when it has none itself, but this needs a
        // given flange OD as well; otherwise it keeps the default.
        if (w(cw::GasketWidth2) > 0.f)
            g2.N = w(cw::GasketWidth2);
        else if (w(cw::FlangeOD1) > 0.f && w(cw::GasketWidth1) > 0.f)
            g2.N = w(cw::GasketWidth1);
    }

    // Inside diameters.
    const GasketSideGeometry geo1{a.s1.type, a.s1.cls, a.lap, a.s1.cylinderOD,
                                  w(cw::Bore1), a.s1.slipLeg, a.s1.bore};
    float basis1 = requiredGasketID1(e, geo1);
    float basis2 = 0.f;
    if (hasTwo) {
        const GasketSideGeometry geo2{a.s2.type, a.s2.cls, false, a.s2.cylinderOD,
                                      0.f, a.s2.slipLeg, a.s2.bore};
        basis2 = requiredGasketID2(e, geo2);
    }
    // The ring widens the bare basis, so it comes before finishGasketID adds the allowance and
    // rounds.
    innerRings(x, r, basis1, basis2, hasTwo);
    g1.id = a.s1.type == 19.f ? 0.f : finishGasketID(e, basis1);
    if (hasTwo) {
        g2.id = finishGasketID(e, basis2);
        // Configuration 3 gives both gaskets the larger of the two inside diameters, before the
        // ODs are built on them.
        if (x.configuration() == 3.f) g1.id = g2.id = std::max(g1.id, g2.id);
    }

    // Outside diameters.
    const auto outside = [&](Gasket& g, float id, long given) {
        g.od = RNDINC(id + 2.f * g.N, 1.f, x.diameterStep());
        if (w(given) > 0.f) {
            // A given OD below the inside diameter brings a warning and is still used. Fixed
            // gaskets are exempt from the warning.
            const bool fixed = w(cw::GasketFixed) > 0.f || w(cw::GasketFixedToo) == 4.f;
            if (w(given) < g.id && !fixed)
                PUTMSG(e, code::msgno::GasketODBelowID, msg::Warning, 0, 0, 0, g.id);
            g.od = w(given);
        }
    };
    // In configuration 4 the two gaskets share the larger inside diameter as the basis of their
    // ODs, but each keeps its own inside diameter.
    const float basis = x.configuration() == 4.f && hasTwo ? std::max(g1.id, g2.id) : g1.id;
    outside(g1, basis, cw::GasketOD1);
    // Placed after the given OD has been applied, so for type 19 it replaces that too.
    if (a.s1.type == 19.f) g1.od = a.s1.cylinderOD + x.rc(rc::StandardClearance);
    if (hasTwo) outside(g2, x.configuration() == 4.f ? basis : g2.id, cw::GasketOD2);

    // The order is needed: the ribs use OD and width, ribs2 the width found by ribs, reaction the
    // b and b0 of seatingWidth, and lapSide may replace the G that reaction found.
    ribs(x, a, r);
    ribs2(x, a, r);
    seatingWidth(x, g1, cw::EffectiveWidth1);
    if (hasTwo) seatingWidth(x, g2, cw::EffectiveWidth2);
    reaction(x, g1, a.s1, cw::ReactionDiameter1);
    lapSide(x, a, r, true);
    // A side 2 flange with a lap needs its load diameter even when the joint has a single gasket.
    if (!hasTwo) lapSide(x, a, r, false);
    if (hasTwo) {
        reaction(x, g2, a.s2, cw::ReactionDiameter2);
        if (!(g2.G > 0.f)) g2.G = g1.G;
        lapSide(x, a, r, false);
    }
    loads(x, r, x.out(rw::Pressure1), x.out(rw::External1), 0);
    if (hasTwo) loads(x, r, x.out(rw::Pressure2), x.out(rw::External2), 1);
    return r;
}

// Takes the previous result by value and works on from its widths and diameters, renewing ribs, b,
// G and loads. It can thus be repeated as the bolting or a gasket width changes without reading
// the materials again.
GasketResult evaluateGaskets(Engine& e, const GasketStepArgs& a, GasketResult r) {
    const GasketWork x(e);
    ribs(x, a, r);
    ribs2(x, a, r);
    const bool div2 = x.in(in::DivisionFlag) == 2.f;
    const float moment = x.out(rw::ExternalMoment), force = x.out(rw::ExternalForce);
    const auto one = [&](long pair, float pressure, long peqWord, MasterCell peqCell) {
        Gasket& g = pair == 0 ? r.g1 : r.g2;
        seatingWidth(x, g, pair == 0 ? cw::EffectiveWidth1 : cw::EffectiveWidth2);
        reaction(x, g, pair == 0 ? a.s1 : a.s2,
                 pair == 0 ? cw::ReactionDiameter1 : cw::ReactionDiameter2);
        if (pair == 0) {
            lapSide(x, a, r, true);
            if (!a.hasTwo) lapSide(x, a, r, false);
        } else {
            if (!(r.g2.G > 0.f)) r.g2.G = r.g1.G;
            lapSide(x, a, r, false);
        }
        fullFaceLevers(x, a, r, pair);
        // The equivalent pressure depends on G, so it waits for the lap and full-face rules. In
        // Division 2 it is 0, because JointDesign::evaluateGaskets adds moment and force directly
        // to the bolt load; counting both would load the bolts twice.
        const float peq = div2 ? 0.f : equivalentPressure(moment, force, g.G);
        x.out(peqWord) = peq;
        e.master.M(peqCell) = peq;
        loads(x, r, pressure + peq, pair == 0 ? x.out(rw::External1) : x.out(rw::External2),
              pair);
    };
    one(0, x.out(rw::Pressure1), rw::EquivalentPressure1, cells::flange::ExternalLoadPressure1);
    if (a.hasTwo) {
        one(1, x.out(rw::Pressure2), rw::EquivalentPressure2,
            cells::flange::ExternalLoadPressure2);
        if (!(r.g2.G > 0.f)) r.g2.G = r.g1.G;
    }
    return r;
}

// Copies the gaskets into the flange calculation array, and the values that have no place there
// into words of the store. It runs after each evaluation, so the record follows the present
// gasket.
void recordGaskets(Engine& e, const GasketResult& r, fj::FlangeCalcArray& x) {
    const GasketWork run(e);
    const Gasket& g1 = r.g1;
    const Gasket& g2 = r.g2;
    x.lapRingOD1 = r.lapRingOD[0];
    x.lapRingOD2 = r.lapRingOD[1];
    x.gasketOD1 = g1.od;
    x.gasketWidth1 = g1.N;
    x.gasketThickness1 = g1.thickness;
    x.basicWidth1 = g1.b0;
    x.facingWidth1 = g1.facingWidth;
    x.facingSketch1 = static_cast<float>(g1.sketch);
    x.facingColumn1 = static_cast<float>(g1.column);
    x.effectiveWidth1 = g1.b;
    x.gasketFactor1 = g1.m;
    x.seatingStress1 = g1.y;
    x.ribLength = g1.ribLength;
    x.ribEffWidth = g1.ribWidth;
    run.out(rw::RibWidth) = r.ribWidth;
    run.out(rw::Reaction1) = g1.G;
    x.gasketOD2 = g2.od;
    x.gasketWidth2 = g2.N;
    x.gasketThickness2 = g2.thickness;
    x.facingWidth2 = g2.facingWidth;
    x.basicWidth2 = g2.b0;
    x.facingColumn2 = static_cast<float>(g2.column);
    x.facingSketch2 = static_cast<float>(g2.sketch);
    x.effectiveWidth2 = g2.b;
    x.gasketFactor2 = g2.m;
    x.seatingStress2 = g2.y;
    run.out(rw::Reaction2) = g2.G;
    run.out(rw::RibLength2) = g2.ribLength;
    run.out(rw::RibEffWidth2) = g2.ribWidth;
    // The gasket block a rating hands to the flange load analysis.
    // Cleared for the joint of the front cover flange 17 with the shell flange 21.
    const bool design = run.w(cw::Mode) == 0.f;
    // This is gasket 1's data; flangeLoad puts gasket 2's in its place before it analyses side 2
    // in a rating.
    if (!design && !gasketBlockCleared(e))
        e.flanges.gasket = {g1.b, g1.m, g1.ribLength, g1.ribWidth, g1.y};
}

// Built afresh for each step, so the full-face levers see the present flange OD and bolt circle.
GasketStepArgs JointDesign::gasketArgs() const {
    return {s1_, s2_, hasGasket2(), lapFlag(), flangeOD_, bc_};
}

// Wm1 becomes the operating load and Wm2 the seating load. With one gasket the side 2 words are
// not touched.
void JointDesign::takeLoads() {
    xfl().operatingLoad1 = gk_.loads[0].wm1;
    xfl().seatingLoad1 = gk_.loads[0].wm2;
    if (hasGasket2()) {
        xfl().operatingLoad2 = gk_.loads[1].wm1;
        xfl().seatingLoad2 = gk_.loads[1].wm2;
    }
}

void JointDesign::gaskets() {
    gk_ = formGaskets(e_, gasketArgs());
    takeLoads();
    recordGaskets(e_, gk_, xfl());
}

// Posts warnings on the finished joint and changes nothing in it, so it belongs after the bolting,
// when the final width and bolt-up stress are known.
void JointDesign::gasketFindings() {
    const float sf = stressFactor();
    const float selector = w_(cw::ClassSelector);
    const bool high1 = gk_.g1.gasketClass == 1.f && selector <= 2.f &&
                       out(rw::Pressure1) + out(rw::EquivalentPressure1) > 300.f * sf;
    const bool high2 = hasGasket2() && gk_.g2.gasketClass == 1.f &&
                       out(rw::Pressure2) + out(rw::EquivalentPressure2) > 300.f * sf;
    // Selector 4 silences the warning for gasket 2; for gasket 1 the limit of 2 above already
    // rules it out.
    if (selector != 4.f && (high1 || high2))
        PUTMSG(e_, code::msgno::Class1GasketPressure, msg::Warning);
    const auto one = [&](const Gasket& g, float nmin, long widthWord, long maxWord,
                         long stressWord) {
        const float maximum = w_(maxWord);
        // The width is checked where it cannot be widened to suit: given, rated or full face. A
        // given maximum stress replaces this check with the one on the bolt-up stress.
        const bool widthFixed = w_(widthWord) > 0.f || ratingMode() || fullFaceJoint();
        if (widthFixed && nmin > g.N && !(maximum > 0.f))
            PUTMSG(e_, code::msgno::GasketBelowCrushing, msg::Warning, 0, 0, 0, nmin, g.N);
        if (maximum > 0.f && out(stressWord) > maximum)
            PUTMSG(e_, code::msgno::GasketStressAboveMax, msg::Warning, 0, 0, 0,
                   out(stressWord), maximum);
    };
    one(gk_.g1, xfl().minimumWidth1, cw::GasketWidth1, cw::MaxGasketStress1, rw::BoltUpStress1);
    if (hasGasket2())
        one(gk_.g2, xfl().minimumWidth2, cw::GasketWidth2, cw::MaxGasketStress2,
            rw::BoltUpStress2);
    const float facing = w_(cw::FacingWidth1);
    if (hasGasket2() && gk_.g2.N > 0.f && gk_.g2.N < facing - 0.001f)
        PUTMSG(e_, code::msgno::GasketNarrowerThanFacing, msg::Warning, 0, 0, 0, gk_.g2.N, facing);
}

void JointDesign::evaluateGaskets() {
    gk_ = jointwork::evaluateGaskets(e_, gasketArgs(), gk_);
    takeLoads();
    const bool div2 = in(in::DivisionFlag) == 2.f;
    const float moment = out(rw::ExternalMoment), force = out(rw::ExternalForce);
    // Taken before the loads are raised to the minimum bolt load, so the lap ring sees the larger
    // operating load of the gaskets themselves.
    lapRingLoad_ = std::max(xfl().operatingLoad1, hasGasket2() ? xfl().operatingLoad2 : 0.f);
    raiseToMinimumLoad(xfl().operatingLoad1, xfl().seatingLoad1);
    if (hasGasket2()) raiseToMinimumLoad(xfl().operatingLoad2, xfl().seatingLoad2);
    float wm1 = xfl().operatingLoad1;
    // A force of 1000 and a moment of 5000 at G = 20 add 1000 + 4 x 5000 / 20 = 2000. Negative
    // values count as 0. The sum stays in the local wm1, and the recorded operating load does not
    // contain it.
    if (div2 && gk_.g1.G > 0.f) wm1 += std::max(force, 0.f) + 4.f * std::max(moment, 0.f) / gk_.g1.G;
    const auto area = [&](float w1, float w2) {
        // The operating load is divided by the allowable at temperature, the seating load by the
        // ambient one: 250000 / 25000 = 10 and 200000 / 25000 = 8 need an area of 10. Both
        // allowables must be set by then.
        return std::max(w1 / bolting_.sb, w2 / bolting_.sa);
    };
    am1_ = area(wm1, xfl().seatingLoad1);
    am2_ = hasGasket2() ? area(xfl().operatingLoad2, xfl().seatingLoad2) : 0.f;
    am_ = std::max({am1_, am2_, w_(cw::MinimumBoltArea)});
    recordGaskets(e_, gk_, xfl());
}

void JointDesign::raiseToMinimumLoad(float& wm1, float& wm2) const {
    const float minimum = w_(cw::MinimumBoltLoad);
    if (!(minimum > 0.f) || !std::isfinite(minimum) || !(bolting_.sb > 0.f) || !(bolting_.sa > 0.f)) return;
    // Raises the load that needs the larger bolt area, not the larger load. With 100000 at 20000
    // (5) and 110000 at 25000 (4.4) the operating load governs, and a minimum of 150000 replaces
    // it; the seating load stays. A tie goes to the operating load.
    float& governing = wm1 / bolting_.sb >= wm2 / bolting_.sa ? wm1 : wm2;
    governing = std::max(governing, minimum);
}

// Keeps the inside diameters as formed, because fullFaceLevers may overwrite the gasket's own
// later. gasketODs builds on these copies, so this has to be called before it.
void JointDesign::keepRequiredIDs() {
    req1_ = gk_.g1.id;
    req2_ = gk_.g2.id;
}

// Works the ODs out again after a change of width, from the saved inside diameters and rounded to
// slideStep. A given OD, a fixed gasket and flange type 19 keep the OD they have; configuration 4
// uses the larger diameter for both, as in formGaskets.
void JointDesign::gasketODs() {
    if (fixedGasket() || s1_.type == 19.f) return;
    const float basis = configuration() == 4.f && hasGasket2() ? std::max(req1_, req2_) : req1_;
    if (!(w_(cw::GasketOD1) > 0.f)) gk_.g1.od = RNDINC(basis + 2.f * gk_.g1.N, 1.f, slideStep());
    if (hasGasket2() && !(w_(cw::GasketOD2) > 0.f))
        gk_.g2.od = RNDINC((configuration() == 4.f ? basis : req2_) + 2.f * gk_.g2.N, 1.f, slideStep());
}

}  // namespace jointwork

}  // namespace kalvo
