// ASME UHX-14 floating-head tubesheets: the plate of a load case up to the moment
// coefficients: the effective elastic constants, Xa, F, Phi, the lambda sum, the edge terms
// of the pressures, the Kelvin quantities at Xa, the tubesheet temperature of the case, the
// joint temperatures and thermal terms, gamma b, Za, Zd, Zv, Zm, Zw, Q1, the omega terms,
// Q2, the equivalent pressure Pe and Q3.

#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
namespace ax = uhxfix::aux;

// Takes one load case of a tubesheet from its thickness h to Q3, in a single straight pass over
// the engine's record words. The effective constants give Xa, F and Phi; the Kelvin functions at
// Xa give the Z coefficients; these, with the edge, thermal and bolt terms, give Q1, Q2 and Q3.
// Each stage reads words or locals set by the one before, so the order cannot be changed freely. A
// divisor that cannot be used ends the pass with false, and the words written up to then keep
// their new values.
constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kPerMillion = 1e6f;
constexpr long kDesignCases = 4;
constexpr long kAllCases = 2;  // radial-expansion option: the thermal terms enter Q2
constexpr long kRearHead4 = 4;
constexpr long kRearHead8 = 8;

// Holds only references into the engine, so an object lives for one call while its results stay in
// the engine's records.
class Plate {
  public:
    explicit Plate(Engine& e) : e_(e), m_(e.master), fl_(e.uhx.floating), s_(e.uhx.floating.s) {}

    bool run();

  private:
    float& R(long w) { return e_.store.out(w); }
    float in(long id) const { return e_.input.cell(id); }
    // An R word holds one value and is overwritten by the next case; a slice element is addressed
    // by variant, tubesheet index and load case as well.
    float& slice(long j) { return fl_.load(ld::element(j, s_.variant, s_.index, s_.loadCase)); }
    char letter() const {
        return s_.component == slot::FrontTubesheet ? s_.stationaryLetter : s_.floatingLetter;
    }
    // A divisor that is not usable ends the call, with a status-log line naming it.
    bool stop(const char* quantity, float value) {
        hostStatusLine(e_, kStatusLevel,
                       format("TSUFLT: component %ld, load case %ld: %s = %g cannot be analysed; "
                              "no UHX result",
                              s_.component, s_.loadCase, quantity, static_cast<double>(value)));
        return false;
    }
    void temperatures();

    Engine& e_;
    MasterArray& m_;
    FltTshBlocks& fl_;
    FltTshState& s_;
};

// The tubesheet temperature of the case, the joint temperatures and the thermal terms.
void Plate::temperatures() {
    const long n = s_.loadCase;
    float t1 = 0.f, t2 = 0.f, caseNo = static_cast<float>(n);
    TBFOUN(e_, s_.h, t1, t2, 0.f, 0.f, caseNo);
    // The estimate counts only when it is finite and not 0 and no temperature was entered.
    // Otherwise the metal temperature and the expansion coefficient keep the values they already
    // hold.
    if (t1 != 0.f && std::isfinite(t1) && in(in::TshExpansionTemp) == 0.f) {
        R(rec::TshMetalTemp) = t1;
        float t = t1;
        PROP(e_, propcode::Expansion, m_.M(col::Material, s_.component), t, 0.f, 0.f);
        // The table value is in millionths: 6.5 becomes 0.0000065. A value that is not finite
        // becomes 0.
        const float a = e_.materials.matProp(matword::PropValue) / kPerMillion;
        R(rec::TshExpansion) = std::isfinite(a) ? a : 0.f;
    }
    const float Tp = R(rec::TshMetalTemp), Tsp = R(rec::ShellTempAtTsh);
    const float Tcp = R(rec::ChannelTempAtTsh);
    const char l = letter();
    // The rim takes the mean of the parts that are integral with the plate. For 'a' with Tp = 200,
    // Tsp = 260 and Tcp = 140 the rim is at 200, the shell joint at (260 + 200) / 2 = 230 and the
    // channel joint at (140 + 200) / 2 = 170.
    if (l == 'a') R(rec::RimTemp) = (Tp + Tsp + Tcp) / 3.f;
    if (l == 'b') R(rec::RimTemp) = (Tp + Tsp) / 2.f;
    if (l == 'e' || l == 'A') R(rec::RimTemp) = (Tp + Tcp) / 2.f;
    const float rim = R(rec::RimTemp);
    if (l == 'a' || l == 'b') R(rec::ShellJointTemp) = (Tsp + rim) / 2.f;
    if (l == 'a' || l == 'e' || l == 'A') R(rec::ChannelJointTemp) = (Tcp + rim) / 2.f;
    float shell = 0.f, channel = 0.f;
    const bool gasketed = l == 'd' || l == 'B' || l == 'C' || l == 'D';
    // Cases 1 to 4 carry no thermal load, and a gasketed plate has no integral wall to restrain
    // it, so both terms stay 0 there.
    if (n > kDesignCases && !gasketed) {
        const float Ta = R(rec::AmbientTemp), ap = R(rec::TshExpansion);
        const float as = R(rec::ShellRadius), ac = R(rec::ChannelRadius);
        // The bracket is the free growth of the wall less that of the rim. With both coefficients
        // 0.000006, joint 170, rim 200 and Ta = 70 it is -0.00018; a stiffness E t / a of 700000
        // then gives -126.
        if (ac != 0.f)
            channel =
                R(rec::ChannelModulusReduced) * R(rec::ChannelThickness) / ac *
                (R(rec::ChannelExpansion) * (R(rec::ChannelJointTemp) - Ta) - ap * (rim - Ta));
        if (as != 0.f)
            shell = R(rec::ShellModulusReduced) * R(rec::ShellThickness) / as *
                    (R(rec::ShellExpansion) * (R(rec::ShellJointTemp) - Ta) - ap * (rim - Ta));
    }
    if (!std::isfinite(shell)) shell = 0.f;
    if (!std::isfinite(channel)) channel = 0.f;
    R(rec::ShellThermalTerm) = shell;
    R(rec::ChannelThermalTerm) = channel;
    slice(ld::ShellThermal) = shell;
    slice(ld::ChannelThermal) = channel;
}

bool Plate::run() {
    const float h = s_.h, p = m_.M(cells::bundle::TubePitch);
    const float muStar = R(rec::EffLigament);
    // Written as a negated test so that NaN is refused along with 0 and negative values; the tests
    // of E*, Xa and K use the same form.
    if (!(muStar > 0.f)) return stop("effective ligament efficiency mu*", muStar);
    // The effective elastic constants at the actual h/p.
    std::int64_t flag = 1;
    const EffectiveConstants ec =
        EFFELC(e_, muStar, h, p, m_.M(cells::bundle::TubeLayoutCode), flag);
    const float E = R(rec::TshModulus), nu = R(rec::TshPoisson), nuS = ec.nu;
    R(rec::EffModulusRatio) = ec.eRatio;
    R(rec::EffPoisson) = nuS;
    R(rec::ThicknessPitchRatio) = ec.hOverP;
    const float Es = E * ec.eRatio;
    R(rec::EffModulus) = Es;
    if (!(Es > 0.f)) return stop("effective modulus E*", Es);
    R(rec::PlateRatio) = ec.eRatio * (1.f - nu * nu) / (1.f - nuS * nuS);
    // Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3)]^(1/4).
    const float Nt = std::trunc(m_.M(cells::bundle::TubeCount));
    const float dt = s_.dt, tt = s_.tt, ao = R(rec::LimitRadius), L = R(rec::TubeLengthBetween);
    const float Et = s_.caseTubeModulus;
    // Two square roots make the fourth root: 81 under them gives 3. The factor h^3 below the line
    // means that a thicker plate has a smaller Xa.
    const float Xa = std::sqrt(std::sqrt(24.f * (1.f - nuS * nuS) * Nt * Et * tt * (dt - tt) * ao *
                                         ao / (Es * L * h * h * h)));
    // A product of 0 or less, as from a tube modulus of 0, ends here as Xa = 0 or NaN. The log
    // line prints Et, not Xa.
    if (!(Xa > 0.f) || !std::isfinite(Xa)) return stop("Xa (tube modulus Et)", Et);
    R(rec::Xa) = Xa;
    // K, F, Phi.
    const float Do = R(rec::OuterTubeLimit);
    const float K = R(rec::TshOD) / Do;
    R(rec::DiameterRatioK) = K;
    // K has to be positive before its logarithm enters F; with K = 1 that logarithm is 0 and the
    // untubed rim adds nothing.
    if (!(K > 0.f)) return stop("K = A / Do", K);
    const float lamS = R(rec::LambdaShell), lamC = R(rec::LambdaChannel);
    const float F = (1.f - nuS) / Es * (lamS + lamC + E * std::log(K));
    const float Phi = (1.f + nuS) * F;
    R(rec::FactorF) = F;
    R(rec::Phi) = Phi;
    slice(ld::FactorF) = F;
    slice(ld::Phi) = Phi;
    // The lambda sum over E.
    const float ts = R(rec::ShellThickness), tc = R(rec::ChannelThickness);
    const float as = R(rec::ShellRadius), ac = R(rec::ChannelRadius);
    const float nus = R(rec::ShellPoisson), nuc = R(rec::ChannelPoisson);
    const float bs = R(rec::BetaShell), bc = R(rec::BetaChannel);
    const float EsR = R(rec::ShellModulusReduced), EcR = R(rec::ChannelModulusReduced);
    // The sum stays 0 when E is not positive or the result is not finite; unlike the divisors
    // above, this does not end the call.
    float lsum = 0.f;
    if (E > 0.f)
        lsum = 2.f / (E * h * h * h) *
               (bs * ts * ts * ts * EsR * as / (1.f - nus * nus) *
                    (1.f + h * bs + h * h * bs * bs / 2.f) +
                bc * tc * tc * tc * EcR * ac / (1.f - nuc * nuc) *
                    (1.f + h * bc + h * h * bc * bc / 2.f));
    if (!std::isfinite(lsum)) lsum = 0.f;
    R(rec::LambdaSum) = lsum;
    slice(ld::LambdaSum) = lsum;
    // The edge terms of the pressures.
    const float rs = R(rec::ShellRadiusRatio), rc = R(rec::ChannelRadiusRatio);
    // The shell and channel terms have the same form. With rs = 1 the bracket of the shell rim
    // term is 0, which leaves just -w69.
    const float w69 = bs * bs * ts * ts * rs * rs * rs * (bs * h + 1.f) /
                      (6.f * (1.f - nus * nus)) * (1.f - nus / 2.f);
    const float w70 = bc * bc * tc * tc * rc * rc * rc * (bc * h + 1.f) /
                      (6.f * (1.f - nuc * nuc)) * (1.f - nuc / 2.f);
    R(rec::ShellPressureTerm) = w69;
    R(rec::ShellRimTerm) = (rs * rs - 1.f) * (rs - 1.f) / 4.f - w69;
    R(rec::ChannelPressureTerm) = w70;
    R(rec::ChannelRimTerm) = (rc * rc + 1.f) * (rc - 1.f) / 4.f - (rs - 1.f) / 2.f - w70;
    // The Kelvin quantities at Xa.
    const float ber = BER(Xa), bei = BEI(Xa), berp = BERP(Xa), beip = BEIP(Xa);
    const float psi1 = bei + (1.f - nuS) / Xa * berp;
    const float psi2 = ber - (1.f - nuS) / Xa * beip;
    R(rec::Psi1) = psi1;
    R(rec::Psi2) = psi2;

    // Has to run before Q2, which reads the two thermal terms.
    temperatures();

    // gamma b by configuration.
    const float Gc = R(rec::ChannelGasketDiameter), Gs = R(rec::ShellGasketDiameter);
    const float C = s_.boltCircle, G1 = R(rec::ContactDiameter);
    float gb = 0.f;
    // The sign follows the lever arm: for 'b' with Gc = 42, C = 45 and Do = 40, gamma b is -0.075.
    // For 'a', 'A' and 'D' it stays 0, so the flange load drops out of Q2.
    switch (letter()) {
        case 'b':
        case 'B':
            gb = (Gc - C) / Do;
            break;
        case 'C':
            gb = (Gc - G1) / Do;
            break;
        case 'd':
            gb = (Gc - Gs) / Do;
            break;
        case 'e':
            gb = (C - Gs) / Do;
            break;
        default:
            break;  // 'a', 'A', 'D'
    }
    R(rec::GammaB) = gb;
    // Za and the Z coefficients.
    const float Za = beip * psi2 - berp * psi1;
    R(rec::Za) = Za;
    // Za divides all four Z coefficients, so it is tested before the first of them.
    if (Za == 0.f || !std::isfinite(Za)) return stop("Za", Za);
    const float Zd = (ber * psi2 + bei * psi1) / (Xa * Xa * Xa * Za);
    const float Zv = (berp * psi2 + beip * psi1) / (Xa * Xa * Za);
    const float Zm = (berp * berp + beip * beip) / (Xa * Za);
    const float Zw = (berp * ber + beip * bei) / (Xa * Xa * Za);
    R(rec::Zd) = Zd;
    R(rec::Zv) = Zv;
    R(rec::Zm) = Zm;
    R(rec::Zw) = Zw;
    // The same divisor serves Q1 and Q2, so one test covers both.
    const float den = 1.f + Phi * Zm;
    if (den == 0.f || !std::isfinite(den)) return stop("1 + Phi Zm", den);
    const float Q1 = (rs - 1.f - Phi * Zv) / den;
    R(rec::Q1) = Q1;
    slice(ld::Q1) = Q1;
    // The omega terms; a conical channel takes its cone factors.
    const float ks = R(rec::ShellBending), kc = R(rec::ChannelBending);
    const float ds = R(rec::DeltaShell), dc = R(rec::DeltaChannel);
    const float wS = rs * ks * bs * ds * (1.f + h * bs);
    float wC = rc * kc * bc * dc * (1.f + h * bc);
    // The cone form divides by bc, hence the test for a positive value; without it the cylindrical
    // wC above stands.
    if (s_.conicalChannel && bc > 0.f) {
        const UhxAuxCom& aux = e_.uhx.fixed.aux;
        wC = rc * kc * bc *
             (dc * (aux(ax::ConeC2) + aux(ax::ConeC4) * h * bc) -
              aux(ax::ConeDeltaTerm) * (aux(ax::ConeC3) / bc + aux(ax::ConeC5) * h / 2.f));
    }
    // With rs = 1 the rim part vanishes and the starred shell term is simply -wS.
    const float wSs = ao * ao * (rs * rs - 1.f) * (rs - 1.f) / 4.f - wS;
    const float wCs = ao * ao * ((rc * rc + 1.f) * (rc - 1.f) / 4.f - (rs - 1.f) / 2.f) - wC;
    R(rec::OmegaS) = wS;
    R(rec::OmegaStarS) = wSs;
    R(rec::OmegaC) = wC;
    R(rec::OmegaStarC) = wCs;
    slice(ld::OmegaS) = wS;
    slice(ld::OmegaC) = wC;
    slice(ld::OmegaStarS) = wSs;
    slice(ld::OmegaStarC) = wCs;
    // Q2 with the flange load W of the case.
    const float Ps = s_.casePs, Pt = s_.casePt;
    const float W = e_.uhx.caseArrays(uhxcase::flangeLoadWord(s_.loadCase, s_.index));
    float num = wSs * Ps - wCs * Pt + gb * W / (2.f * kPi);
    // Without this option the thermal terms are still recorded but have no part in Q2.
    if (s_.radialExpansion == kAllCases)
        num -= wS * R(rec::ShellThermalTerm) - wC * R(rec::ChannelThermalTerm);
    const float Q2 = num / den;
    R(rec::Q2) = Q2;
    slice(ld::Q2) = Q2;
    // The equivalent pressure Pe by rear-head type.
    float Pe = Ps - Pt;
    if (s_.rearType == kRearHead4) Pe = Ps * (1.f - rs * rs) - Pt;
    if (s_.rearType == kRearHead8) Pe = (Ps - Pt) * (1.f - rs * rs);
    R(rec::Pe) = Pe;
    slice(ld::Pe) = Pe;
    R(rec::ShearLimitPressure) = 3.2f * R(rec::TshAllowable) * R(rec::Ligament) * h / Do;
    // Q3; with Pe = 0 there is none.
    const float Q3 = Pe != 0.f ? Q1 + 2.f * Q2 / (Pe * ao * ao) : 0.f;
    R(rec::Q3) = Q3;
    slice(ld::Q3) = Q3;
    return true;
}

}  // namespace

// Returns false when a divisor stopped the case; the reason is then in the status log.
bool floatingCasePlate(Engine& e) {
    return Plate(e).run();
}

}  // namespace kalvo
