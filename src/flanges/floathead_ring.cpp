// The inside floating head: the cover and the flange bore, the flange ring of a dish-only
// cover by ASME VIII-1 Appendix 1-6 (the flange thickness T and the lever arm hr of the
// dish's thrust found by iteration), the flange of a formed cover through the flange load
// analysis, the split backing ring and the final store of the record.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/codes.h"
#include "core/cylrec.h"
#include "core/rc_words.h"
#include "core/records/fhcover.h"
#include "core/records/floathead.h"
#include "core/slots.h"
#include "core/words.h"
#include "flanges/floathead_work.h"
#include "materials/missing.h"
#include "run/mawp.h"
#include "run/messages.h"

namespace kalvo::fh {

namespace {

// An Error that refuses the floating-head flange as given (thinner than its dish or its
// required thickness): posted on it, and the flange is not rated (N/D).
void refuseFlange(Engine& e, std::int64_t number, float v1, float v2) {
    PUTMSG(e, number, msg::Error, 0, 0, 0, v1, v2);
    markNotDesigned(e, static_cast<long>(e.run.rc(rc::CurrentComponent)), number);
}

constexpr float kQuarterPi = 0.7853982f;
constexpr float kPi = 3.1416f;
constexpr float kRingQuarterPi = 0.785f;  // pi/4 of the ring's shell-side loads
constexpr float kDegrees = 360.f / 6.283185f;
// Cover-to-flange weld: t / 0.707, at least 0.354 in (flange types above 1); else t / 4,
// at least 1/4 in.
constexpr float kWeldThroat = 0.707f, kWeldMinimum = 0.354f;
constexpr float kWeldQuarter = 0.25f, kWeldQuarterMinimum = 0.25f;
constexpr float kHalfInch = 0.5f;
// A thickness worked back from a given one (T - c + c) may lie a rounding above it.
constexpr float kGivenRoundOff = 1.f + 1e-5f;
constexpr int kBorePasses = 3;  // bore passes of a pull-through head's formed cover
constexpr float kLoadTypeRing = 11.f, kLoadTypePlain = 15.f;
constexpr long kFloatingHeadCase = 3;
// Backing ring: one split ring takes twice the moment, each of two rings 0.75 times.
constexpr float kOneRingFactor = 2.f, kTwoRingFactor = 0.75f;
constexpr float kY1 = 0.66845f, kY2 = 5.7169f;

// Factor Y of the diameter ratio K; 0 when K is not above 1.
float shapeY(float K) {
    if (!(K > 1.f)) return 0.f;
    return (kY1 + kY2 * K * K * std::log10(K) / (K * K - 1.f)) / (K - 1.f);
}

float ratio(float a, float b) {
    return b != 0.f ? a / b : 0.f;
}

}  // namespace

// ---- Bore and cover ----

Outcome Head::formedCover(float& e0, float B0) {
    float givenE = 0.f, material = coverMat, coldT = in(fhin::CoverColdTemperature);
    float designCode = in(fhin::DesignCode);
    calls.formedCover(e, {.D = B,
                          .S = Sc,
                          .P = P,
                          .T = T,
                          .radiography = radiography,
                          .outsideCA = co,
                          .givenE = givenE,
                          .material = material,
                          .givenT = in(fhin::CoverThickness),
                          .insideD = Bu,
                          .outsideD = 0.f,
                          .type = in(fhin::CoverForm),
                          .crownPct = in(fhin::CoverCrown),
                          .knucklePct = in(fhin::CoverKnuckle),
                          .shape = in(fhin::CoverShape),
                          .temaClass = in(fhin::TemaClass),
                          .coldT = coldT,
                          .unused18 = in(fhin::HeadForm),
                          .minT = in(fhin::CoverMinimum),
                          .inspection = in(fhin::CoverInspection),
                          .designCode = designCode,
                          .corrosion = ci,
                          .Pext = Ps,
                          .ambient = Tamb,
                          .cover = coverA,
                          .ext = coverB});
    if (stopped()) return Outcome::End;
    component(slot::RearCoverFlange);
    tCover = coverA(cylrec::at(1, fhcover::Thickness));
    const float net = tCover - co - ci;
    r(fhrec::CoverNet) = net;
    if (in(fhin::FlangeType) > 1.f) {
        weld = std::max(net / kWeldThroat, kWeldMinimum * u);
        r(fhrec::CoverNetRounded) = up(net);
    } else {
        weld = std::max(kWeldQuarter * net, kWeldQuarterMinimum * u);
    }
    weld = down(weld);
    r(fhrec::CoverWeld) = weld;
    r(fhrec::CoverWeldSize) = weld;
    r(fhrec::CoverWeldDiameter) = Bu + 2.f * tCover + 2.f * weld;
    // The largest bore whose cover and welds clear the bolt holes.
    const float Bmax = C - 2.f * edge - 2.f * weld - 2.f * tCover + 2.f * ci;
    if (Bmax < B0) e0 = B0 - Bmax;
    return Outcome::Done;
}

Outcome Head::coverAndFlange() {
    component(slot::RearCoverFlange);
    const float form = in(fhin::CoverForm);
    // Interference of the bore with the bolt holes.
    float e0 = 0.f;
    const float Cb = C - 2.f * edge;
    if (Cb < B) e0 = B - Cb;
    const float B0 = B;
    const bool formed = form > 1.f;
    if (formed) r(fhrec::CoverMark) = 6.f;
    for (int pass = formed ? 0 : kBorePasses;;) {
        if (formed && formedCover(e0, B0) == Outcome::End) return Outcome::End;
        const float Bf = Bu - e0;
        // A rating takes the joint the design made; the bore check is the design's (the
        // rating's cover weld, without allowances, is not the weld that was made).
        if (fixed && e0 > 0.f && mode == 0.f) {
            PUTMSG(e, code::msgno::BoreInterference, msg::Warning, 0, 0, 0, Bf, Bu);
            if (stopped()) return Outcome::End;
        }
        if (!fixed && e0 > 0.f && !pull) C = rounded(C + e0);
        if (pull) {
            if (pass == kBorePasses) break;
            if (e0 > 0.f) B = Gi - e0;
        }
        Bu = B - 2.f * ci;
        ++pass;
        if (pass > kBorePasses || !pull) break;
    }

    // Closing the geometry.
    if (!fixed) A = pull ? Dt : rounded(C + 2.f * edge);
    Aprime = A - 2.f * cA;
    hG = (C - G) / 2.f;
    r(fhrec::ArmHG) = hG;
    r(fhrec::FlangeOD) = A;
    r(fhrec::BoltCircle) = C;

    const Outcome o = form == 1.f ? dishFlange() : formedFlange();
    if (o != Outcome::Done) return o;

    r(fhrec::EdgeDistanceOD) = (Aprime - C) / 2.f;
    r(fhrec::EdgeDistanceWeld) = (C - r(fhrec::CoverWeldDiameter)) / 2.f;
    r(fhrec::EdgeDistanceArm) = (C - r(fhrec::RingArmHD)) / 2.f;
    if (form == 1.f) {
        r(fhrec::EdgeDistanceWeld) = (C - B) / 2.f;
        r(fhrec::EdgeDistanceArm) = (C - B) / 2.f;
    }
    return Outcome::Done;
}

// ---- Flange ring of a dish-only cover ----

Outcome Head::dishFlange() {
    dish = true;
    // Operating loads, arms and moments.
    const float HG = Wm1 - H;
    const float HD = kQuarterPi * B * B * P;
    const float HT = H - HD;
    const float hD = (C - B) / 2.f;
    const float hT = (hD + hG) / 2.f;
    const float MD = HD * hD, MG = HG * hG, MT = HT * hT;
    const float Mo = MD + MG + MT;
    const float Ms = W * hG;
    const float MsScaled = Ms * Sfo / Sfa;
    // Shell-side pressure on the outside of the cover.
    const float Hs = kQuarterPi * G * G * Ps;
    const float HDs = kQuarterPi * B * B * Ps;
    const float HTs = Hs - HDs;
    Mprime = HDs * (hD - hG) + HTs * (hT - hG);
    reverse = {Hs, HDs, HTs, Mprime, HDs * (hD - hG), HTs * (hT - hG), 0.f, 0.f, 0.f};

    float thickness = 0.f, radius = 0.f;
    calls.dishedCover(e, {.radiography = radiography,
                          .D = B,
                          .givenR = in(fhin::DishRadius),
                          .typeIndex = toInt(coverClass),
                          .minD = D,
                          .temaClass = in(fhin::TemaClass),
                          .S = Sc,
                          .P = P,
                          .outsideCA = co,
                          .material = coverMat,
                          .corrosion = ci,
                          .Pext = Ps,
                          .T = T,
                          .ambient = Tamb,
                          .givenT = in(fhin::CoverThickness),
                          .coldMaterial = coverMat,
                          .thickness = thickness,
                          .radius = radius,
                          .insideD = Bu,
                          .cover = coverA,
                          .ext = coverB});
    component(slot::RearCoverFlange);
    tCover = thickness;
    L = radius;
    r(fhrec::DishRadius) = L;

    r(fhrec::DishHD) = HD;
    r(fhrec::DishHG) = HG;
    r(fhrec::DishHT) = HT;
    r(fhrec::DishArmHD) = hD;
    r(fhrec::DishArmHT) = hT;
    r(fhrec::DishMD) = MD;
    r(fhrec::DishMG) = MG;
    r(fhrec::DishMT) = MT;
    r(fhrec::DishSeatingMoment) = Ms;
    r(fhrec::DishScaledSeating) = MsScaled;

    // The flange ring of a spherically dished cover (Appendix 1-6(g), Fig. 1-6(d)): the
    // moment term J = (M / (S B)) (A + B) / (A - B), so the factor of the moment is
    // (A + B) / (A - B), not the factor Y of a ring flange.
    const float K = ratio(A, B);
    const float factor = ratio(A + B, A - B);
    r(fhrec::DishK) = K;
    r(fhrec::DishY) = factor;
    seatingT2 = ratio(factor * W * hG, Sfa * B);
    Tflange = up(std::sqrt(std::max(0.f, ratio(factor * Ms, Sfa * B))));
    const float givenT = in(fhin::FlangeThickness);
    if (givenT > 0.f) Tflange = givenT - cf;

    // The dish angle: beta1 = arcsin(B / (2 L + t - co - ci)).
    const float span = 2.f * L + tCover - co - ci;
    const float s = span > 0.f ? B / span : 2.f;
    if (!(B > 0.f) || !(4.f * L * L > B * B) || !(s < 1.f) || !(s > 0.f)) {
        // No dish angle, so no least flange thickness of the dish either: the dish (its
        // crown radius L) and the bore B are named, not a thickness the flange lacks.
        Tmin = 0.f;
        refuseFlange(e, code::msgno::DishWithoutThrust, L, B);
        status("the dish of radius " + format("%g", static_cast<double>(L)) +
               " has no real thrust on the bore " + format("%g", static_cast<double>(B)));
        return Outcome::End;
    }
    const float beta = std::asin(s);
    const float cosb = std::cos(beta), sinb = std::sin(beta);
    const float cot = cosb / sinb;
    angle = beta * kDegrees;
    Hr = HD * cot;
    Hrs = HDs * cot;
    const float root = std::sqrt(4.f * L * L - B * B);
    const float spacing = n > 0.f ? kPi * C / n : 0.f;
    const bool hrGiven = in(fhin::LeverArm) > 0.f;
    const bool tGiven = givenT > 0.f;

    float Ss = 0.f, So = 0.f, Sps = 0.f, Cf = 1.f, Mps = 0.f;
    bool accepted = false;
    for (int steps = 0; !accepted; ++steps) {
        const float h0 = Tflange / 2.f - tCover / (2.f * cosb) - step;
        Tmin = tCover / cosb + 2.f * step;
        if (h0 <= 0.f)
            refuseFlange(e, code::msgno::FlangeThinForDish, Tmin, Tflange);
        hr = hrGiven ? in(fhin::LeverArm) : std::max(0.f, down(h0));
        for (;;) {
            const bool defined = Tflange > 0.f && Aprime > B;
            Sr = defined ? P * B * root / (4.f * Tflange * (Aprime - B)) : 0.f;
            Srs = defined ? Ps * B * root / (4.f * Tflange * (Aprime - B)) : 0.f;
            const float limit = 2.f * db + 6.f * Tflange / (m + kHalfInch);
            Cf = limit > 0.f ? std::max(1.f, std::sqrt(spacing / limit)) : 1.f;
            const float k = Tflange > 0.f ? factor / (Tflange * Tflange * B) : 0.f;
            Ss = k * Ms * Cf;
            Mop = std::fabs(Mo - Hr * hr);
            Mps = std::fabs(Mprime - Hrs * hr);
            So = Sr + k * Mop * Cf;
            Sps = Srs + k * Mps * Cf;
            if (hrGiven && tGiven) {
                if (givenT / 2.f - tCover / 2.f < std::fabs(hr)) {
                    PUTMSG(e, code::msgno::LeverArmTooLarge, msg::Error, 0, 0, 0, hr, Tflange);
                    if (stopped()) return Outcome::End;
                }
                accepted = true;
            } else {
                accepted = tGiven || (defined && So <= Sfo && Sps <= Sfo && Ss <= Sfa);
            }
            if (accepted) {
                if (!defined) dishOverstress = true;
                break;
            }
            if (hrGiven || !(hr > 0.f)) break;
            hr = step > 0.f ? std::max(0.f, hr - step) : 0.f;
        }
        if (accepted) break;
        if (steps + 1 >= kDishFlangeSteps || !(step > 0.f)) {
            status("flange ring thickness search stopped at T = " +
                   format("%g", static_cast<double>(Tflange)) +
                   "; the stresses stay above "
                   "their allowables");
            dishOverstress = true;
            break;
        }
        Tflange += step;
    }

    // A rating of the finished ring: its maximum allowable pressure at the thickness T.
    if (mode != 0.f) r(fhrec::FlangeMawp) = dishFlangeMawp(factor, Cf, Mo);
    // The thickness each case needs with the lever arm and the spacing factor as they
    // stand: seating sqrt(J) with J = factor Ms Cf / (Sfa B); under pressure the
    // Appendix 1-6(g) form T = F + sqrt(F^2 + J), F = P B sqrt(4 L^2 - B^2) / (8 S (A' - B)),
    // J = factor M Cf / (S B).
    r(fhrec::DishMo) = Mo;
    const auto underPressure = [&](float p, float M) {
        if (!(Sfo > 0.f) || !(Aprime > B)) return 0.f;
        const float F = p * B * root / (8.f * Sfo * (Aprime - B));
        const float J = factor * M * Cf / (Sfo * B);
        return F + std::sqrt(F * F + std::max(0.f, J));
    };
    r(fhrec::DishTSeating) =
        Sfa > 0.f ? std::sqrt(std::max(0.f, factor * Ms * Cf / (Sfa * B))) : 0.f;
    r(fhrec::DishTOperating) = underPressure(P, Mop);
    r(fhrec::DishTShell) = underPressure(Ps, Mps);

    // A given thickness is the flange's thickness as it stands: rounded up to the step it
    // would read as a thickness above the one given (and fail its own check) whenever it
    // lies off the step, as the rating passes' built thickness less its allowance does.
    const float T31 = tGiven ? givenT : up(Tflange + cf);
    r(fhrec::DishFlangeRequired) = Tflange;
    r(fhrec::FlangeThickness) = T31;
    r(fhrec::DishDesignMoment) = std::max(Mop, MsScaled);
    r(fhrec::DishArmSum) = T31 / 2.f + hr;
    dishArmDiff = T31 / 2.f - hr;
    r(fhrec::DishSeatingStress) = Ss;
    r(fhrec::DishOperatingStress) = So;
    r(fhrec::DishShellStress) = Sps;
    r(fhrec::DishMop) = Mop;
    r(fhrec::DishSpacingFactor) = Cf;
    r(fhrec::DishShellMoment) = Mps;
    r(fhrec::DishThrust) = Sr;
    r(fhrec::DishThrustShell) = Srs;
    r(fhrec::DishBending) = So - Sr;
    r(fhrec::DishBendingShell) = Sps - Srs;
    return Outcome::Done;
}

// The maximum allowable pressure of the flange ring of a dished cover at its thickness T
// (Appendix 1-6(g)), with the lever arm hr and the bolting as they stand: every load but
// the gasket seating load is proportional to the pressure, so the operating stress
// Sr + (J factor / (T^2 B)) |Mo - Hr hr| Cf reaches Sfo at P Sfo / So; the seating stress
// (J factor / (T^2 B)) W hG Cf stays within Sfa while the bolt load W = (Am + Ab) / 2 Sa,
// Am = max(Wm1 / Sb, Wm2 / Sa), stays within Sfa T^2 B / (J factor hG Cf). The lower of
// the two; 0 when the seating already fails with no pressure or the ring is undefined.
float Head::dishFlangeMawp(float factor, float Cf, float Mo) const {
    if (!(P > 0.f) || !(Tflange > 0.f) || !(Aprime > B) || !(B > 0.f) || !(Sb > 0.f) ||
        !(Sa > 0.f) || !(Wm1 > 0.f) || !(hG > 0.f))
        return 0.f;
    const float k = factor / (Tflange * Tflange * B);
    const float So = Sr + k * std::fabs(Mo - Hr * hr) * Cf;
    float mawp = So > 0.f ? P * Sfo / So : std::numeric_limits<float>::max();
    const float wAllowed = Sfa / (k * hG * Cf);
    const float amAllowed = 2.f * wAllowed / Sa - Ab;
    if (amAllowed < Wm2p / Sa) return 0.f;
    mawp = std::min(mawp, P * amAllowed * Sb / Wm1);
    return std::isfinite(mawp) ? mawp : 0.f;
}

// ---- Flange of a formed cover (or of no cover) ----

Outcome Head::formedFlange() {
    r(fhrec::LoadFlangeType) = in(fhin::FlangeType) <= 1.f ? kLoadTypePlain : kLoadTypeRing;
    r(fhrec::BoltArea) = Ab;
    r(fhrec::DesignBoltLoad) = W;
    r(fhrec::Bore) = B;
    const float cover8 = coverA(cylrec::at(1, fhcover::Efficiency));
    const float cover6 = T == Tamb ? coverA(cylrec::at(1, fhcover::ColdStress))
                                   : coverA(cylrec::at(1, fhcover::Stress));
    const float givenT = in(fhin::FlangeThickness);
    FlangeLoadArgs a;
    a.HGPXI = Hp;
    a.GMX = G;
    a.SIDX = coverA(cylrec::at(1, fhcover::Diameter));
    a.DPRES = P;
    a.SODX = coverA(cylrec::at(1, fhcover::Diameter5));
    a.AVAN = 1.f;
    a.XSTFOP = Sfo;
    a.WELODX = r(fhrec::CoverWeldDiameter);
    a.TKNM = B;
    a.HYDXI = H;
    a.IFLG = kFloatingHeadCase;
    a.XSTFAT = Sfa;
    a.XMFAC = m;
    a.HVALX = weld;
    a.TKAS = 0.f;  // the work thickness starts from nothing on this path
    a.OTKAS = r(fhrec::LoadRingThickness);
    a.HGYXI = Wm2p;
    a.WOPX = Wm1;
    a.GIFX = r(fhrec::HubBack);
    a.ATKZ = r(fhrec::CoverNet);
    a.FDZ = Aprime;
    a.BCZ = C;
    a.XNDBZ = db;
    a.XNOBZ = n;
    a.XSTBOP = Sb;
    a.XSTBAT = Sa;
    a.TDTEMP = T;
    a.SDPSIG = Ps;
    a.SDTEMP = T;
    a.TKSF = givenT > 0.f ? givenT - cf : 0.f;
    a.ARBRQ = 0.f;
    a.HUBLG = r(fhrec::HubFlag);
    a.FLAG = traceFlag;
    a.BPSIG = r(fhrec::BoltPressure);
    a.VESSTO = ratio(cover6, cover8);
    a.VESSTA = in(fhin::CoverAmbientAllowable);
    a.TFLTY = r(fhrec::LoadFlangeType);
    a.DMAWP = r(fhrec::FlangeMawp);
    a.XMAWP = mode;
    a.EMODDES = Edes;
    a.EMODRMTEMP = Eamb;
    a.CA = cf;
    calls.flangeLoad(e, a);
    component(slot::RearCoverFlange);
    const float thact = std::isfinite(a.THACT) ? a.THACT : 0.f;
    r(fhrec::FormedFlangeRequired) = thact;
    r(fhrec::LoadRingThickness) = a.OTKAS;
    r(fhrec::HubBack) = a.GIFX;
    r(fhrec::HubFlag) = a.HUBLG;
    r(fhrec::FlangeMawp) = a.DMAWP;
    Tflange = thact;
    r(fhrec::FlangeThickness) = up(thact + cf);
    if (stopped()) return Outcome::End;
    // With a given thickness the flange load step answers that thickness (or more where its
    // rigidity asks more): the check takes it as it is, not rounded up to the step, which
    // would set a given thickness off the step below itself.
    if (givenT > 0.f && thact + cf > givenT * kGivenRoundOff) {
        refuseFlange(e, code::msgno::FlangeBelowRequired, thact + cf, givenT);
        if (stopped()) return Outcome::End;
    }
    if (givenT > 0.f) r(fhrec::FlangeThickness) = givenT;
    reverse = {r(fhrec::ReverseEndForce),      r(fhrec::ReverseBoreForce),
               r(fhrec::ReverseFaceForce),     r(fhrec::ReverseMoment),
               r(fhrec::LoadReverseBore),      r(fhrec::LoadReverseFace),
               r(fhrec::LoadReverseRingBore),  r(fhrec::LoadReverseRingFace),
               r(fhrec::LoadReverseRingMoment)};
    return Outcome::Done;
}

// ---- Split backing ring ----

void Head::backingRing() {
    component(slot::FloatHeadBackingRing);
    const bool two = in(fhin::RingArrangement) == fhin::kTwoRings;
    const float f = two ? kTwoRingFactor : kOneRingFactor;
    const float nr = two ? 2.f : 1.f;
    const float K = ratio(A, B);
    const float Y = shapeY(K);
    // The thickness one ring needs for its share f M of the moment, sqrt(f M Y / (B S)),
    // rounded up; 0 where the term is not positive. Each of two rings is made to what it
    // carries itself (and each takes its own allowance in the inside floating head step).
    auto thickness = [&](float M, float S) {
        const float v = B > 0.f && S > 0.f ? f * M * Y / (B * S) : 0.f;
        return v > 0.f ? up(std::sqrt(v)) : 0.f;
    };
    Ring& g = ring;
    g.f = f;
    // Gasket seating.
    g.Ms = W * hrp;
    g.T1 = thickness(g.Ms, Sra);
    // Operating loads: the bolts carry the end force of the pressure within the gasket and
    // its contact load, H = pi/4 G^2 P and HP = 2 pi b m G P (with the pass-partition ribs),
    // the operating bolt load Wm1 of the joint; the ring bears them at Gr. (A rating of the
    // new ring, whose bore is smaller, moves Gr but not the gasket.)
    g.HP = Hp;
    g.H = kQuarterPi * G * G * P;
    g.HD = kQuarterPi * B * B * P;
    g.HG = (g.H + g.HP) - g.H;
    g.HT = g.H - g.HD;
    g.hD = (C - B) / 2.f;
    g.hT = g.hG = (C - Gr) / 2.f;
    g.MD = g.HD * g.hD;
    g.MT = g.HT * g.hT;
    g.MG = g.HG * g.hG;
    g.Mo = g.MD + g.MT + g.MG;
    g.T2 = thickness(g.Mo, Sro);
    // Shell-side pressure.
    g.Hs = kRingQuarterPi * G * G * Ps;
    g.HDs = kRingQuarterPi * B * B * Ps;
    g.HTs = g.Hs - g.HDs;
    const float Mrev = g.HDs * (g.hD - g.hG) + g.HTs * (g.hT - g.hG);
    const float T3 = thickness(std::fabs(Mrev), Sro);
    r(fhrec::RingShellMoment) = Mrev;
    r(fhrec::RingT3) = T3;
    // Second seating case with the flange's ambient allowable.
    const float W2 = ((Wm2p / Sa) + Ab) / 2.f * Sa;
    g.T4 = thickness(W2 * g.hG, Sfa);
    r(fhrec::RingSecondLoad) = W2;
    r(fhrec::RingSecondMoment) = W2 * g.hG;

    // The thickness one ring needs (of two rings, each of them).
    const float Tr = std::max({g.T1, g.T2, T3, g.T4});
    r(fhrec::RingRequired) = Tr;
    r(fhrec::RingThickness) = Tr + in(fhin::RingAllowance);
    const float Mg = std::max(g.Ms, g.Mo);
    r(fhrec::RingMoment) = Mg;
    r(fhrec::RingMomentPerBore) = Bu > 0.f ? f * Mg / Bu : 0.f;
    r(fhrec::RingK) = K;
    r(fhrec::RingY) = Y;
    // Maximum allowable pressure of the ring: its thickness rule turned round, at the
    // thickness the rating hands over (the rings' thickness that carries the moment, of two
    // rings twice the thinner), or in the design at the required thickness of each ring.
    BackingRingRating& q = e.flanges.backingRing;
    q = {.P0 = P, .B = B, .f = f, .nr = nr, .Y = Y, .Sro = Sro, .Sra = Sra, .Sfa = Sfa,
         .Sa = Sa, .Sb = Sb, .Ab = Ab, .Wm1 = Wm1, .Wm2 = Wm2p, .arm = hrp, .Mo = g.Mo};
    const float rated = mode != 0.f ? in(fhin::RatingRingThickness) : nr * Tr;
    r(fhrec::RingMawp) = backingRingMawp(q, rated);
    component(slot::RearCoverFlange);
}

// ---- Final store ----

void Head::finalStore() {
    if (!pull) {
        const Ring& g = ring;
        r(fhrec::RingHD) = g.HD;
        r(fhrec::RingArmHD) = g.hD;
        r(fhrec::RingFlangeAmbient) = r(fhrec::FlangeAmbientAllowable);
        r(fhrec::CoverWeldDiameter) = g.Ms;
        r(fhrec::CoverWeldSize) = g.T1;
        r(fhrec::GoverningSeating) = g.HG;
        r(fhrec::GasketLoad) = g.hG;
        r(fhrec::RequiredArea) = Sro;
        r(fhrec::DishArmHD) = Sro;
        r(fhrec::BoltArea) = g.Mo;
        r(fhrec::DesignBoltLoad) = g.T2;
        r(fhrec::OperatingLoadAgain) = g.HT;
        r(fhrec::RinghT) = g.hT;
        r(fhrec::DishHG) = g.Hs;
        r(fhrec::DishMD) = g.HDs;
        r(fhrec::DishMG) = g.HTs;
        r(fhrec::DishMT) = g.MD;
        r(fhrec::DishScaledSeating) = g.MG;
        r(fhrec::DishSpacingFactor) = g.MT;
        r(fhrec::DishSeatingMoment) = g.H + g.HP;
        r(fhrec::RingH) = g.H;
        r(fhrec::RingHP) = g.HP;
        r(fhrec::RingBearing) = Gr;
        r(fhrec::RingArm) = hrp;
        r(fhrec::RingFactor) = g.f;
        r(fhrec::RingT4) = g.T4;
        r(fhrec::RinghG) = g.hG;
    }
    r(fhrec::AltSeatingLoad) = Wprime;
    r(fhrec::AltSeatingMoment) = Wprime * hG;
    // Reverse-pressure values of the flange ring.
    r(fhrec::EndForce) = reverse[0];
    r(fhrec::DishHD) = reverse[1];
    r(fhrec::DishHT) = reverse[2];
    r(fhrec::DishMop) = reverse[3];
    r(fhrec::ReverseMomentBore) = reverse[4];
    r(fhrec::ReverseMomentFace) = reverse[5];
    r(fhrec::ReverseRingBore) = reverse[6];
    r(fhrec::ReverseRingFace) = reverse[7];
    r(fhrec::ReverseRingMoment) = reverse[8];
    if (dish) {
        r(fhrec::ThrustStress) = Sr;
        r(fhrec::ThrustStressShell) = Srs;
        r(fhrec::SeatingTSquared) = seatingT2;
        r(fhrec::RadialForce) = Hr;
        r(fhrec::RadialForceShell) = Hrs;
        r(fhrec::DishLeverArm) = hr;
        r(fhrec::RadialMoment) = -Hr * hr;
        r(fhrec::RadialMomentShell) = -Hrs * hr;
        r(fhrec::DishAngle) = angle;
        r(fhrec::DishArmDiff) = dishArmDiff;
    }
    r(fhrec::BoreRounded) = down(Bu);
    r(fhrec::Bore) = B;
    r(fhrec::BoreAgain) = B;
    r(fhrec::BoreUncorroded) = Bu;
    r(fhrec::ODCorroded) = Aprime;

    // The joint efficiency the cover's page prints: a formed cover's, as its head design left
    // it (the one it is rated with), else the dished cover's, else 1.
    float& z = coverA(cylrec::at(1, fhcover::JointEfficiency));
    if (!(z > 0.f)) {
        const float dished = coverA(cylrec::at(1, fhcover::Efficiency));
        z = dished > 0.f ? dished : 1.f;
    }
    for (long w = 0; w < 4; ++w)
        coverA(cylrec::at(1, fhcover::MaterialWordFirst + w)) =
            coverWords[static_cast<std::size_t>(w)];
    flangeOD = r(fhrec::FlangeOD);
    coverA(cylrec::at(1, fhcover::Corrosion)) = ci;
    coverA(cylrec::at(1, fhcover::OutsideAllowance)) = co;
    r(fhrec::HeadForm) = in(fhin::HeadForm);
    r(fhrec::TubePasses) = in(fhin::TubePasses);
}

}  // namespace kalvo::fh

namespace kalvo {

float backingRingMawp(const BackingRingRating& r, float t) {
    if (!(t > 0.f) || !(r.P0 > 0.f) || !(r.B > 0.f) || !(r.f > 0.f) || !(r.nr > 0.f) ||
        !(r.Y > 0.f) || !(r.Sa > 0.f) || !(r.Sb > 0.f) || !(r.arm > 0.f))
        return 0.f;
    const float each = t / r.nr;
    // The moment one ring carries at the allowable S.
    const auto allowed = [&](float S) { return each * each * r.B * S / (r.f * r.Y); };
    // The second seating case, the same at any pressure.
    const float W2 = (r.Wm2 / r.Sa + r.Ab) / 2.f * r.Sa;
    if (W2 * r.arm > allowed(r.Sfa)) return 0.f;
    float mawp = std::numeric_limits<float>::max();
    // Operating: every load of the moment is proportional to the pressure.
    if (r.Mo > 0.f) mawp = r.P0 * allowed(r.Sro) / r.Mo;
    // Gasket seating: W hr' within the ring's ambient allowable.
    const float amAllowed = 2.f * (allowed(r.Sra) / r.arm) / r.Sa - r.Ab;
    if (amAllowed < r.Wm2 / r.Sa) return 0.f;
    if (r.Wm1 > 0.f) mawp = std::min(mawp, r.P0 * amAllowed * r.Sb / r.Wm1);
    return std::isfinite(mawp) && mawp < std::numeric_limits<float>::max() ? mawp : 0.f;
}

float backingRingMap(const BackingRingRating& cold, float tNew, const BackingRingRating& hot,
                     float tCorroded) {
    BackingRingRating corroded = hot;
    corroded.Sro = cold.Sro;
    corroded.Sra = cold.Sra;
    corroded.Sfa = cold.Sfa;
    corroded.Sa = cold.Sa;
    corroded.Sb = cold.Sb;
    const float carried = hot.P0 > 0.f ? backingRingMawp(corroded, tCorroded) : 0.f;
    return NewPartPressure(backingRingMawp(cold, tNew), carried);
}

}  // namespace kalvo
