// Neck partner materials, loose backing rings of lap-joint flanges and bolted flat covers.

#include "flanges/ringcover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/flange.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/flangesizing.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr std::int64_t kStatusLevel = 1;

// Flange materials and the partner material whose allowable stress sizes the neck: entry k
// pairs kPairFirst[k] with kPairSecond[k]; entries 87 to 100 are empty (0). A material in
// two pairs takes the earlier one.
constexpr std::array<float, 100> kPairFirst = {
    1123.f, 1125.f, 1127.f, 1129.f, 1131.f, 1216.f, 1237.f, 1562.f, 1300.f, 1359.f,
    1360.f, 1510.f, 1564.f, 1565.f, 1577.f, 4454.f, 4486.f, 4590.f, 4611.f, 4733.f,
    4733.f, 4751.f, 4777.f, 4802.f, 4829.f, 4856.f, 4881.f, 4883.f, 4885.f, 4950.f,
    4974.f, 7299.f, 7614.f, 7619.f, 7309.f, 7398.f, 1292.f, 1294.f, 4429.f, 4490.f,
    4512.f, 4532.f, 4556.f, 4558.f, 4615.f, 4617.f, 4685.f, 4755.f, 4781.f, 4860.f,
    4887.f, 4917.f, 4931.f, 4961.f, 4963.f, 4978.f, 5013.f, 5033.f, 5046.f, 5107.f,
    5120.f, 5141.f, 7139.f, 7275.f, 7307.f, 7310.f, 7322.f, 7738.f, 7743.f, 7736.f,
    4431.f, 4456.f, 4544.f, 4592.f, 4594.f, 4698.f, 4712.f, 4719.f, 4725.f, 4729.f,
    4825.f, 4831.f, 4970.f, 7208.f, 7297.f, 6019.f};
constexpr std::array<std::int32_t, 100> kPairSecond = {
    1124, 1126, 1128, 1130, 1132, 1563, 1663, 1234, 1576, 1563,
    1217, 1236, 1664, 1566, 1578, 4455, 4487, 4591, 4610, 1220,
    1238, 4752, 4778, 4803, 4830, 4857, 4882, 4884, 4886, 4951,
    4975, 7298, 7615, 7620, 7314, 7399, 1293, 1295, 4430, 4491,
    4513, 4533, 4557, 4559, 4616, 4618, 4686, 4756, 4782, 4861,
    4888, 4918, 4932, 4962, 4964, 4979, 5014, 5034, 5047, 5108,
    5121, 5142, 7611, 7280, 7308, 7315, 7327, 7739, 7740, 7737,
    4432, 4457, 4545, 4593, 4595, 4699, 4713, 4720, 4724, 4730,
    4826, 4832, 4971, 4572, 7296, 6016};

// Material re-checks of one call: a material that names another at its thickness is
// replaced at most this often.
constexpr int kMaxSubstitutions = 10;
// Thickness raises of a too flexible ring in one call at most.
constexpr int kMaxRaises = 200;

constexpr float kAmbientF = 70.f;  // °F
constexpr float kAmbientC = 20.f;  // °C
constexpr float kToCelsius = 1.f;  // TMPCNV directions
constexpr float kToFahrenheit = 2.f;
constexpr float kModulusUnit = 1.0e6f;  // moduli are held in 10^6 stress units

// Loose ring: bore clearance B' = Dn + 1/8 in, rigidity factor KL and constant of J.
constexpr float kRingBoreClearance = 0.125f;  // in
constexpr float kKLoose = 0.2f;
constexpr float kLooseConstant = 109.4f;
constexpr float kCheckOff = 2.f;  // input value that turns the rigidity check off

// Flat cover.
constexpr float kCoverPi = 3.1415f;
constexpr float kNoTemaClass = 4.f;
constexpr float kTemaSmallDiameter = 24.f;  // in: up to it the deflection limit is 0.03 in
constexpr float kTemaSmallLimit = 0.03f;    // in
constexpr float kTemaLimitDivisor = 800.f;  // limit Gd / 800 above it

void status(Engine& e, const std::string& text) {
    hostStatusLine(e, kStatusLevel, text);
}

std::string number(float v) {
    return format("%g", static_cast<double>(v));
}

// Word 1 of property `code` of `material` at `temperature` (left unchanged for the caller).
float property(Engine& e, std::int64_t code, float material, float temperature) {
    PROP(e, code, material, temperature, 0.f, 0.f);
    return e.materials.matProp(1);
}

// The material that applies at `thickness` in place of `material` (property code 11, then
// 12, at temperature 0); 0 when both name the material itself or none.
float bandMaterial(Engine& e, float material, float thickness) {
    for (const std::int64_t code : {propcode::BandMaterial, propcode::AboveBand}) {
        float t0 = 0.f;
        PROP(e, code, material, t0, thickness, 0.f);
        const float other = e.materials.matProp(1);
        if (other > 0.f && other != material) return other;
    }
    return 0.f;
}

// The substitution cap is reached: the material in hand stands.
void substitutionsStopped(Engine& e, const char* routine, float stands, float named) {
    status(e, std::string(" ") + routine + " - material re-check stopped after " +
                  std::to_string(kMaxSubstitutions) + " substitutions: material " +
                  number(stands) + " stands, material " + number(named) + " not taken");
}

// Runs `pass` (true: no material re-check wanted) and runs it again with the material that
// applies at the thickness `thickness()` gives, as long as there is another one, at most
// kMaxSubstitutions times; then the material in hand stands.
template <typename Pass, typename Thickness>
void withMaterialRecheck(Engine& e, const char* routine, float& material, Pass pass,
                         Thickness thickness) {
    for (int substitutions = 0;; ++substitutions) {
        if (pass()) return;
        const float other = bandMaterial(e, material, thickness());
        if (other == 0.f) return;
        if (substitutions == kMaxSubstitutions) {
            substitutionsStopped(e, routine, material, other);
            return;
        }
        material = other;
    }
}

float positive(float factor) {
    return factor > 0.f ? factor : 1.f;
}

// ---- Loose ring ----

// Steps of one pass of the ring design (allowable, geometry, load, rating or thickness).
struct RingPass {
    float bPrime = 0.f;
    float g = 0.f;
    float wr = 0.f;
    float m0 = 0.f;
    float k = 0.f;
    float y = 0.f;
    bool formed = false;  // a thickness was formed (designed)
};

RingPass ringPass(Engine& e, LooseRingArgs& a, bool rating) {
    StoreState& st = e.store;
    RingPass r;
    if (a.sg > 0.f) {
        a.s = a.sg;
    } else {
        if (a.sg == 0.f && a.material == 0.f)
            PUTMSG(e, code::msgno::RingAllowableMissing, msg::Warning, 0, 0, 0, a.sg, 0.f);
        a.s = property(e, propcode::Allowable, a.material, a.t);
    }
    const float len = lengthPerInch(e);
    r.bPrime = a.dn + kRingBoreClearance * len;
    r.g = (a.go + r.bPrime + 2.f * a.weld) / 2.f;
    a.hg = (a.c - r.g) / 2.f;

    const float flangeHg = st.out(flgrec::FlangeLeverArmHG);
    const float seatingLoad = flangeHg > 0.f ? st.out(flgrec::SeatingMomentScaled) / flangeHg : 0.f;
    r.wr = std::max(a.w, seatingLoad);
    const float factor = st.out(flgrec::MomentFactor);
    r.m0 = r.wr * factor * a.hg;
    if (!(r.bPrime > 0.f)) {
        status(e, " LRING - ring inside diameter not above 0: no ring thickness formed");
        return r;
    }
    a.mb = r.m0 / r.bPrime;
    r.k = (a.kc > 0.f ? a.c : a.a) / r.bPrime;
    if (!(r.k > 1.f)) {
        status(e, " LRING - K = " + number(r.k) + " not above 1: no ring thickness formed");
        return r;
    }
    const float k2 = r.k * r.k;
    r.y = (1.f / (r.k - 1.f)) *
          (0.66845f + 5.7169f * k2 * std::log10(r.k) / (k2 - 1.f));
    if (rating) {
        a.mb = a.thickness * a.thickness * a.s / r.y;
        const float arm = factor * a.hg;
        if (arm != 0.f) a.w = a.mb * r.bPrime / arm;
        return r;
    }
    if (!(a.s > 0.f)) {
        status(e, " LRING - allowable stress not above 0: no ring thickness formed");
        return r;
    }
    const float sq = a.mb * r.y / a.s;
    a.tu = sq > 0.f ? std::sqrt(sq) : 0.f;
    a.thickness = RNDINC(a.tu, 1.f, e.run.rc(rc::LengthStep));
    r.formed = true;
    return r;
}

// Rigidity of the ring: J = 109.4 M0 / (E tg^3 ln K KL), the thickness raised in steps of
// run control word 1 while J > 1 (when the check is on and no ring thickness is given).
void ringRigidity(Engine& e, LooseRingArgs& a, const RingPass& r) {
    const InputState& in = e.input;
    const bool on = in.cell(in::RingRigidityCheck) != kCheckOff &&
                    in.cell(in::RaisedAllowableOption) != kCheckOff;
    const float given =
        e.master.M(cells::flange::BackingRingThicknessGiven, slot::FirstLooseRing);
    float tg = given > 0.f ? given : a.thickness;
    const float kl = in.cell(in::RigidityFactorLoose) > 0.f ? in.cell(in::RigidityFactorLoose)
                                                            : kKLoose;
    const float modulus = property(e, propcode::Modulus, a.material, a.t) * kModulusUnit;
    float j = 0.f;
    if (!(modulus > 0.f) || !(r.k > 1.f) || !(tg > 0.f)) {
        status(e, " LRING - ring rigidity not checked: E = " + number(modulus) + ", K = " +
                      number(r.k) + ", t = " + number(tg));
    } else {
        const float lnK = std::log(r.k);
        const auto index = [&](float t) { return kLooseConstant * r.m0 / (modulus * t * t * t * lnK * kl); };
        j = index(tg);
        const float step = e.run.rc(rc::LengthStep);
        for (int raise = 0; on && given <= 0.f && j > 1.f && step > 0.f && raise < kMaxRaises;
             ++raise) {
            tg += step;
            j = index(tg);
        }
        if (on && j > 1.f)
            PUTMSG(e, code::msgno::RingTooFlexible, msg::Warning, 0, 0, 0, j, 0.f);
    }
    a.thickness = std::max(a.thickness, tg);
    const long element =
        toInt(e.run.rc(rc::CurrentComponent)) == slot::SecondLooseRing ? 2 : 1;
    RingRigidity& rr = e.flanges.ringRigidity;
    rr.k(element) = r.k;
    rr.kl(element) = kl;
    rr.e(element) = modulus;
    rr.j(element) = j;
    rr.m0(element) = r.m0;
}

// ---- Flat cover ----

// Ambient temperature of the cover's allowable: 70 °F (21.1 °C); 20 °C (68 °F) under the
// design codes 2 and above.
float coverAmbient(const Engine& e) {
    const bool us = usCustomary(e);
    if (toInt(e.run.rc(rc::DesignCodeCopy)) >= 2) return us ? TMPCNV(kAmbientC, kToFahrenheit) : kAmbientC;
    return us ? kAmbientF : TMPCNV(kAmbientF, kToCelsius);
}

float rootOf(float v) {
    return v > 0.f ? std::sqrt(v) : 0.f;
}

// One pass of the cover design; true when a given thickness was rated (the routine ends).
bool coverPass(Engine& e, FlatCoverArgs& a, bool allowablesGiven) {
    const float ambient = coverAmbient(e);
    const MatPropBlock& mp = e.materials.matProp;
    if (!allowablesGiven) {
        if (a.material <= 0.f) {
            if (a.material == 0.f)
                PUTMSG(e, code::msgno::CoverMaterialMissing, msg::Error, 0, 0, 0, a.material,
                       0.f);
            a.material = a.material0;
        }
        a.s = property(e, propcode::Allowable, a.material, a.t);
        a.value2 = mp(2);
        a.value3 = mp(3);
        a.value4 = mp(4);
        a.value5 = mp(5);
        a.sa = property(e, propcode::Allowable, a.material, ambient);
        a.ambientValue5 = mp(5);
    } else {
        a.s = a.sg;
        a.sa = a.sag;
    }
    // Poisson's ratio of the cover material in every call.
    const float material = a.material > 0.f ? a.material : a.material0;
    property(e, propcode::GeneralData, material, ambient);
    a.nu = mp(matprop::Poisson);
    a.e = (a.eg > 0.f ? a.eg : property(e, propcode::Modulus, material, a.t)) * kModulusUnit;

    a.n = 3.f * (a.nu + 3.f) * a.g * a.g / 32.f + 3.f * (a.g / 4.f + 2.f * a.b * a.m) * (a.c - a.g);
    if (a.tg > 0.f) {
        // The plate takes the bolt-up moment of the gasket seating at any pressure: a plate
        // thinner than the bolt-up thickness fails before the pressure acts, and carries none.
        const float boltUp = a.sa > 0.f && a.g > 0.f
                                 ? rootOf(3.f * (a.c - a.g) * a.wm / (kCoverPi * a.g * a.sa))
                                 : 0.f;
        if (a.tg < boltUp) {
            a.pa = 0.f;
            status(e, " FLCOVR - rated thickness " + std::to_string(a.tg) +
                          " below the bolt-up thickness " + std::to_string(boltUp) +
                          ": no allowable pressure");
        } else if (a.n > 0.f) {
            a.pa = a.tg * a.tg * a.s / a.n;
        } else {
            a.pa = 0.f;
            status(e, " FLCOVR - moment factor N not above 0: no allowable pressure");
        }
        a.p = a.pa;
        return true;
    }

    if (a.s > 0.f) {
        a.tp = rootOf(a.n * a.p / a.s);
    } else {
        a.tp = 0.f;
        status(e, " FLCOVR - allowable stress not above 0: no pressure thickness");
    }
    if (a.sa > 0.f && a.g > 0.f) {
        a.ta = rootOf(3.f * (a.c - a.g) * a.wm / (kCoverPi * a.g * a.sa));
    } else {
        a.ta = 0.f;
        status(e, " FLCOVR - ambient allowable or G not above 0: no bolt-up thickness");
    }
    // The deflection rules are stated in inch and psi units: lengths / L, pressure and
    // modulus / run control word 99, bolt stress / word 98, bolt area / L^2.
    const float len = positive(lengthPerInch(e));
    const float pf = positive(e.run.rc(rc::StressFactor));
    const float sf = positive(e.run.rc(rc::PressureFactor));
    const float gi = a.g / len, pi = a.p / pf, ei = a.e / pf, hgi = a.hg / len;
    const float abi = a.ab / (len * len), dbi = a.db / len, sbi = a.sb / sf;
    a.td = 0.f;
    if (a.d != 0.f) {
        if (ei > 0.f && dbi > 0.f) {
            const float g4 = gi * gi * gi * gi;
            a.td = std::cbrt(0.056f * g4 * pi / ei + 698.f * gi * hgi * abi / (ei * std::sqrt(dbi))) * len;
        } else {
            status(e, " FLCOVR - modulus or bolt diameter not above 0: no deflection thickness");
        }
    }
    const float tmax = std::max({a.tp, a.ta, a.td});
    a.tf = tmax;
    if (a.tc != kNoTemaClass && a.d != 0.f) {
        a.j = a.gd > kTemaSmallDiameter * len ? a.gd / kTemaLimitDivisor : kTemaSmallLimit * len;
        const float ti = tmax / len;
        if (ei > 0.f && ti > 0.f) {
            const float g4 = gi * gi * gi * gi;
            a.delta = (0.0435f * g4 * pi + 0.5f * sbi * abi * hgi * gi) / (ei * ti * ti * ti) * len;
            a.tTema = tmax * std::cbrt(a.delta / a.j);
        } else {
            a.delta = 0.f;
            a.tTema = 0.f;
            status(e, " FLCOVR - modulus or thickness not above 0: no TEMA deflection thickness");
        }
        a.tTema2 = a.tTema;
        a.tf = std::max(a.tTema, tmax);
    }
    return false;
}

}  // namespace

MaterialPair MATPAR(float material) {
    MaterialPair p;
    long byFirst = -1, bySecond = -1;
    for (std::size_t k = 0; k < kPairFirst.size(); ++k)
        if (kPairFirst[k] == material) {
            p.first = material;
            byFirst = static_cast<long>(k);
            break;
        }
    for (std::size_t k = 0; k < kPairSecond.size(); ++k)
        if (static_cast<float>(kPairSecond[k]) == material) {
            p.second = material;
            bySecond = static_cast<long>(k);
            break;
        }
    if (bySecond >= 0) p.first = kPairFirst[static_cast<std::size_t>(bySecond)];
    if (byFirst >= 0) p.second = static_cast<float>(kPairSecond[static_cast<std::size_t>(byFirst)]);
    return p;
}

void LRING(Engine& e, LooseRingArgs& a) {
    const bool rating = a.thickness > 0.f;
    RingPass r;
    withMaterialRecheck(
        e, "LRING", a.material,
        [&] {
            r = ringPass(e, a, rating);
            return rating || !r.formed || a.sg > 0.f;
        },
        [&] { return a.thickness; });

    // Allowable at the ambient temperature (70 °F, or 20 °C in SI and metric runs).
    const float ambient = toInt(e.run.rc(rc::UnitSystemCopy)) >= 2 ? kAmbientC : kAmbientF;
    a.sa = property(e, propcode::Allowable, a.material, ambient);
    StoreState& st = e.store;
    if (toInt(e.run.rc(rc::DesignCodeCopy)) == 2) {
        st.out(flgrec::RingMaterialValue4) = e.materials.matProp(4);
        st.out(flgrec::RingMaterialValue5) = e.materials.matProp(5);
    }
    st.out(flgrec::RingMaterial) = a.material;
    st.out(flgrec::RingInsideDiameter) = r.bPrime;
    st.out(flgrec::RingLeverArm) = a.hg;
    st.out(flgrec::RingMomentPerB) = a.mb;
    st.out(flgrec::RingGasketDiameter) = r.g;
    st.out(flgrec::RingLoad) = r.wr;
    st.out(flgrec::RingK) = r.k;
    st.out(flgrec::RingY) = r.y;

    if (a.nr == 0.f) ringRigidity(e, a, r);
}

void FLCOVR(Engine& e, FlatCoverArgs& a) {
    a.tg = a.tp;
    const bool allowablesGiven = a.sg > 0.f && a.sag > 0.f;
    withMaterialRecheck(
        e, "FLCOVR", a.material,
        [&] { return coverPass(e, a, allowablesGiven) || allowablesGiven; },
        [&] { return a.tf; });
}

}  // namespace kalvo
