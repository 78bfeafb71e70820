// Floating-head exchanger tubesheets by the RUVOZ rules: the stationary or the floating
// tubesheet, designed by the elastic Q method over three pressure cases (shell side only,
// tube side only, both), with the chart method, the tubes, the tube joint, an integral shell
// and channel and a flanged extension evaluated beside it. Every value reaches its record
// word finite: a quotient whose divisor is 0 or not finite is 0, and so is the root of a
// negative value.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/records/proplookup.h"
#include "core/records/ruvozflt.h"
#include "core/records/ruvozrb.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/numeric.h"
#include "tubesheets/ruvoz/chartfit.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/floating.h"
#include "tubesheets/ruvoz/ruvoz_charts.h"
#include "tubesheets/ruvoz/ruvoz_formulas.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace wk = ruvozrb::wk;
namespace res = ruvozrb::res;
namespace r = ruvozflt::rec;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kPerMillion = 1e6f;  // moduli come in 10^6 stress units
constexpr float kStiffEdge = 100.f;  // TSCFIT's very stiff edge
constexpr long kMaxRaises = 2000;
constexpr long kMaxConfirmRaises = 100;
constexpr long kMaxMaterialChanges = 10;
constexpr float kFrontTubesheet = 11.f;
constexpr float kRearTubesheet = 12.f;

float fin(float v) {
    return std::isfinite(v) ? v : 0.f;
}
float quot(float a, float b) {
    return b != 0.f ? fin(a / b) : 0.f;
}
float root(float v) {
    return v > 0.f ? fin(std::sqrt(v)) : 0.f;
}
float sq(float v) {
    return v * v;
}

class Floating {
  public:
    explicit Floating(Engine& e) : e_(e) {}
    void run();

  private:
    float& W(long w) { return e_.store.work(w); }
    float& A(long w) { return e_.store.out(w); }
    float in(long id) { return e_.input.cell(id); }
    float rc(long w) { return e_.run.rc(w); }
    float mp(long w) { return e_.materials.matProp(w); }
    float prop(std::int64_t code, float material, float temperature) {
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        return mp(matword::PropValue);
    }
    float poisson(float material) {
        prop(propcode::GeneralData, material, 0.f);
        return mp(matword::PropPoisson);
    }
    void status(const std::string& text) { ruvozStatusLine(e_, kStatusLevel, " TSCFLT - " + text); }
    float chart(float number, float x, float c);

    void setUp();
    void ring();
    void materials();
    bool pass();  // the three cases; true when every case is within its limits
    void oneCase(long k);
    void chartMethod(long k, float ps, float pt, float dp);
    void required();
    void finish();
    float q2At(float e);
    void rate();

    Engine& e_;
    // Fixed by the set-up and the material loop.
    float cfg_ = 0.f, fh_ = 0.f, step_ = 0.f;
    float ds_ = 0.f, dc_ = 0.f, es_ = 0.f, ec_ = 0.f, d_ = 0.f, do_ = 0.f;
    float f_ = 0.f, ft_ = 0.f, ry_ = 0.f, et_ = 0.f, em_ = 0.f, nu_ = 0.f;
    float ec8_ = 0.f, es8_ = 0.f, nuc_ = 0.f, nus_ = 0.f, fs_ = 0.f, fc_ = 0.f, fmin_ = 0.f;
    float mu_ = 0.f, mu0_ = 0.f, dstar_ = 0.f, rho_ = 0.f;
    float g_ = 0.f, hgp_ = 0.f;
    long joint_ = 0;
    bool materialFlag_ = false;  // f came from the material
    // The thickness in use, e' and the case values of the pass in hand.
    float e_thk_ = 0.f, eprime_ = 0.f;
    float eg_ = 0.f, c1_ = 0.f, c2_ = 0.f;
    bool chartReported_ = false, pstarReported_ = false;
    // The stiffnesses of the last case: bundle, integral shell and channel.
    float kw_ = 0.f, ks_ = 0.f, kc_ = 0.f;
    // The flanged extension the design checked (ANNPLT's inputs but the pressure), and the
    // side whose pressure loads it (0 shell, 1 tube; -1 no extension).
    AnnularPlateArgs ring_{};
    int ringSide_ = -1;
    float ringCarries(float thk, float seating, float allowable, float cap);
};

float Floating::chart(float number, float x, float c) {
    RuvozChartFlag& flag = e_.uhx.ruvozChart;
    flag.missing = false;
    const auto& hook = e_.ruvoz.floating.chart;
    const float v = hook ? hook(e_, number, x, c) : TSCHRT(e_, number, x, c);
    if (flag.missing) {
        // Each design of the floating tubesheet meets it again: once per run.
        if (!chartReported_)
            ruvozStatusLineOnce(e_, kStatusLevel,
                                " TSCFLT - chart " + std::to_string(static_cast<int>(number)) +
                                    " has no data: the chart method is left out");
        chartReported_ = true;
        return 0.f;
    }
    return v;
}

void Floating::setUp() {
    A(r::RequiredBending) = A(r::RequiredShear) = 0.f;
    cfg_ = W(wk::Configuration);
    fh_ = W(wk::FloatingKind);
    step_ = rc(rc::LengthStep);
    eg_ = W(wk::GivenThickness);
    c1_ = W(wk::TshShellAllowance);
    c2_ = W(wk::TshTubeAllowance);
    const float cs = W(wk::ShellCorrosion), cc = W(wk::ChannelCorrosion);
    const float us = W(wk::ShellStd), uc = W(wk::TubeStd);
    const float gs = W(wk::ShellGasket), gc = W(wk::ChannelGasket);
    const long cfg = toInt(cfg_);
    // Shell side.
    ds_ = W(wk::ShellID) + 2.f * cs;
    A(r::ShellID) = ds_;
    A(r::ShellDiameterStd) = W(wk::ShellID) + 2.f * (cs + us);
    A(r::ShellLow) = 0.9f * ds_;
    A(r::ShellHigh) = 1.1f * ds_;
    es_ = W(wk::ShellThkAgain) - cs;
    A(r::ShellWall) = es_;
    const bool shellIntegral = cfg == 1 || cfg == 2 || cfg == 4;
    if (shellIntegral) {
        A(r::ShellDiameter) = A(r::ShellDiameterStd);
    } else {
        A(r::ShellDiameter) = gs;
        A(r::ShellGasketUsed) = gs;
        A(r::GasketLow) = 0.9f * gs;
        A(r::GasketHigh) = 1.1f * gs;
    }
    // Channel side.
    dc_ = W(wk::ChannelID) + 2.f * cc;
    A(r::ChannelID) = dc_;
    A(r::ChannelDiameterStd) = W(wk::ChannelID) + 2.f * (cc + uc);
    ec_ = W(wk::ChannelThkAgain) - cc;
    A(r::ChannelWall) = ec_;
    const bool channelIntegral = cfg == 1 || cfg == 3 || cfg == 5;
    if (channelIntegral) {
        A(r::ChannelDiameter) = A(r::ChannelDiameterStd);
    } else {
        A(r::ChannelDiameter) = gc;
        A(r::ChannelGasketUsed) = gc;
    }
    // The diameter of the Q method.
    bool set = false;
    if (cfg == 7) {
        if (A(r::ShellGasketUsed) <= 0.f) A(r::ShellGasketUsed) = gc;
        d_ = (A(r::ShellGasketUsed) + A(r::ChannelGasketUsed)) / 2.f;
        set = true;
    } else if (fh_ == 0.f && cfg >= 1 && cfg <= 5) {
        d_ = ((shellIntegral ? ds_ : gs) + (channelIntegral ? dc_ : gc)) / 2.f;
        set = true;
    }
    if (fh_ == 1.f) {
        d_ = A(r::ChannelGasketUsed);
        set = cfg == 7 || !channelIntegral;
        A(r::ChannelID) = A(r::ShellLow) = A(r::ShellHigh) = 0.f;
    }
    // The floating tubesheet outside those configurations: the floating head's gasket.
    if (!set) {
        d_ = gc;
        A(r::ChannelGasketUsed) = gc;
    }
    A(r::Diameter) = d_;
    A(r::SeventyD) = 0.7f * d_;
    // Material kind and Poisson's ratio.
    if (W(wk::RearKind) == 0.f) {
        prop(propcode::GeneralData, W(wk::TshMaterial), 0.f);
        W(wk::RearKind) = mp(matword::PropClass) > 3.f ? 2.f : 1.f;
    }
    if (W(wk::MaterialValue25) <= 0.f) W(wk::MaterialValue25) = poisson(W(wk::TshMaterial));
    nu_ = W(wk::MaterialValue25);
    A(r::PoissonCopy) = nu_;
    materialFlag_ = false;
}

void Floating::ring() {
    A(r::RingZero) = A(r::RingThickness) = 0.f;
    const float af = W(wk::FlangeOD), cf = W(wk::BoltValue);
    const long cfg = toInt(cfg_);
    bool called = false;
    ringSide_ = -1;
    auto call = [&](float a2, float a4, float a10, long data) {
        AnnularPlateArgs args;
        args.a = af;
        args.b = a2;
        args.r2 = cf;
        args.r1 = a4;
        args.nu = nu_;
        args.w = W(data);
        args.p = a10;
        args.s1 = W(wk::TshAllowableAmbient);
        args.s2 = f_;
        args.f = W(wk::FlangeValue54);
        const AnnularPlateResult res = ANNPLT(e_, args);
        ring_ = args;
        ringSide_ = data == wk::ShellFlangeData ? 0 : 1;
        A(r::RingThickness) = res.required;
        A(r::RingT1) = res.t1;
        A(r::RingT2) = res.t2;
        A(r::RingM1) = res.m1;
        A(r::RingM2) = res.m2;
        A(r::RingFirstValue) = W(data);
        A(r::RingPressure) = a10;
        A(r::RingA2) = a2;
        A(r::RingA4) = a4;
        called = true;
    };
    // The floating tubesheet with a backing ring has no flange data: no extension.
    const bool flangeData = fh_ != 2.f;
    if (cfg == 2 && flangeData)
        call(fh_ == 1.f ? do_ : W(wk::ShellOD), W(wk::ChannelGasket), W(wk::TubePressure),
             wk::ChannelFlangeData);
    if (cfg == 3 && flangeData)
        call(W(wk::ChannelOD), W(wk::ShellGasket), W(wk::ShellPressure), wk::ShellFlangeData);
    if (fh_ == 1.f) call(do_, W(wk::ChannelGasket), W(wk::TubePressure), wk::ChannelFlangeData);
    if (!called) {
        for (long w : {r::RingT1, r::RingT2, r::RingFirstValue, r::RingPressure, r::RingM1,
                       r::RingM2, r::RingA4})
            A(w) = 0.f;
    }
    A(r::RequiredRing) = std::max(A(r::RingThickness), A(r::RingZero));
    A(r::RingLoad) = W(wk::FlangeValue54);
    A(r::RingOuter) = af;
    A(r::RingBoltCircle) = cf;
    for (long i = 0; i < 4; ++i) {
        A(r::ShellFlangeData + i) = W(wk::ShellFlangeData + i);
        A(r::ChannelFlangeData + i) = W(wk::ChannelFlangeData + i);
    }
}

void Floating::materials() {
    const float td = W(wk::TshTemp), mat = W(wk::TshMaterial);
    const float tube = e_.master.M(cells::bundle::TubeMaterial);
    if (W(wk::TshAllowable) <= 0.f) {
        W(wk::TshAllowable) = prop(propcode::Allowable, mat, td);
        materialFlag_ = true;
    }
    prop(propcode::Allowable, mat, td);
    for (long i = 0; i < 3; ++i) A(r::DesignLookup + i) = mp(matword::AllowableAnswer2 + i);
    f_ = W(wk::TshAllowable);
    A(r::AllowableCopy) = f_;
    // These rules rate cold at 20 C, which a US job holds as 68 F.
    const float ta = e_.master.M(cells::general::UnitSystem) == 1.f ? 68.f : 20.f;
    if (W(wk::TshAllowableAmbient) <= 0.f)
        W(wk::TshAllowableAmbient) = prop(propcode::Allowable, mat, ta);
    prop(propcode::Allowable, mat, ta);
    for (long i = 0; i < 3; ++i) A(r::AmbientLookup + i) = mp(matword::AllowableAnswer2 + i);
    const float tubeTemp = e_.master.M(cells::general::TubesheetDesignTemp);
    if (W(wk::Cleared60) <= 0.f) W(wk::Cleared60) = prop(propcode::Allowable, tube, tubeTemp);
    prop(propcode::Allowable, tube, tubeTemp);
    for (long i = 0; i < 3; ++i) A(r::TubeLookup + i) = mp(matword::AllowableAnswer2 + i);
    ft_ = W(wk::Cleared60);
    A(r::TubeAllowableCopy) = ft_;
    fmin_ = std::min(f_, ft_);
    A(r::MinAllowable) = fmin_;
    if (W(wk::Cleared64) <= 0.f) {
        W(wk::Cleared64) = prop(propcode::Yield, tube, td);
        A(r::TubeYieldMaterial) = W(wk::Cleared64);
    }
    if (A(r::TubeYieldMaterial) <= 0.f) A(r::TubeYieldMaterial) = prop(propcode::Yield, tube, td);
    ry_ = W(wk::Cleared64);
    A(r::YieldAmbient) = prop(propcode::Yield, mat, ta);
    A(r::YieldDesign) = prop(propcode::Yield, mat, td);
    if (W(wk::TubeModulus) <= 0.f)
        W(wk::TubeModulus) = prop(propcode::Modulus, tube, td) * kPerMillion;
    et_ = W(wk::TubeModulus);
    A(r::TubeModulusCopy) = et_;
    if (A(r::TubeModulusCopy) <= 0.f)
        A(r::TubeModulusCopy) = prop(propcode::Modulus, tube, td) * kPerMillion;
    A(r::TubePoisson) = poisson(tube);
    if (W(wk::TshModulus) <= 0.f)
        W(wk::TshModulus) = prop(propcode::Modulus, mat, td) * kPerMillion;
    em_ = W(wk::TshModulus);
    A(r::ModulusCopy) = em_;
    if (A(r::ModulusCopy) <= 0.f)
        A(r::ModulusCopy) = prop(propcode::Modulus, mat, td) * kPerMillion;
    // Channel and shell.
    const float chMat = W(wk::ChannelMaterial), shMat = W(wk::ShellMaterial);
    ec8_ = prop(propcode::Modulus, chMat, W(wk::TubeTemp)) * kPerMillion;
    nuc_ = poisson(chMat);
    fc_ = prop(propcode::Allowable, chMat, W(wk::TubeTemp));
    es8_ = prop(propcode::Modulus, shMat, W(wk::ShellTemp)) * kPerMillion;
    nus_ = poisson(shMat);
    fs_ = prop(propcode::Allowable, shMat, W(wk::ShellTemp));
    A(r::ChannelModulus) = ec8_;
    A(r::ChannelPoisson) = nuc_;
    A(r::ChannelAllowable) = fc_;
    A(r::ShellModulus) = es8_;
    A(r::ShellPoisson) = nus_;
    A(r::ShellAllowable) = fs_;
    // Ligament efficiency, with the tube wall counted for the joints that hold it.
    const float p = W(wk::TubePitch), dt = W(wk::TubeOD), et = W(wk::TubeWall);
    const float jointInput = in(in::TubeJointType);
    mu_ = quot(p - dt, p);
    A(r::WallInLigament) = 0.f;
    if ((jointInput == 3.f || jointInput == 8.f) && !(et_ < 0.5f * em_)) {
        mu_ = quot(p - (dt - et), p);
        A(r::WallInLigament) = 0.9f;
    }
    A(r::Ligament) = mu_;
    // Tube joint, expansion ratio and effective hole diameter.
    const float jointCell = e_.master.M(cells::bundle::TubeJointType);
    joint_ = jointCell > 0.f && jointCell < 1000.f ? static_cast<long>(jointCell) : 0;
    rho_ = W(wk::TubeValue67);
    if (rho_ <= 0.f || rho_ > 1.f) rho_ = 1.f;
    if (joint_ == 4 || joint_ == 5) rho_ = 0.f;
    A(r::Rho) = rho_;
    mu0_ = quot(p - dt, p);
    A(r::Mu0) = mu0_;
    dstar_ = std::max(dt - 2.f * et * quot(et_, em_) * quot(ft_, f_) * rho_, dt - 2.f * et);
    if (dstar_ <= 0.f) dstar_ = dt;
    A(r::DStar) = dstar_;
    A(r::ShearFactor) = W(wk::RearKind) == 1.f ? 0.8f : 0.6f;
    A(r::ChartShearAllowable) = A(r::ShearFactor) * f_;
    do_ = W(wk::TubeFieldDiameter);
    ring();
    // Thickness in use.
    e_thk_ = A(res::Required);
    if (e_thk_ <= 0.f) e_thk_ = dt;
    if (eg_ > 0.f) e_thk_ = eg_;
    A(res::Required) = e_thk_;
    // Groove rules.
    const float n = in(in::TubePasses);
    if (n <= 1.f) W(wk::Value25) = 0.f;
    g_ = std::max(W(wk::Value25), c2_);
    if (rc(rc::CurrentComponent) == kRearTubesheet && n <= 2.f) W(wk::Value25) = 0.f;
    hgp_ = std::max(W(wk::Value25) - c2_, 0.f);
    A(r::GrooveBelow) = hgp_;
}

void Floating::oneCase(long k) {
    const float psd = W(wk::ShellPressure), ptd = W(wk::TubePressure);
    const float ps = k == 2 ? 0.f : psd, pt = k == 1 ? 0.f : ptd, dp = ps - pt;
    A(r::CasePsCopy + k) = ps;
    A(r::CasePtCopy + k) = pt;
    A(r::CaseDp + k) = dp;
    A(r::CasePs + k) = ps;
    A(r::CasePt + k) = pt;
    const float p = W(wk::TubePitch), dt = W(wk::TubeOD), et = W(wk::TubeWall);
    const float nt = W(wk::TubeCount), pattern = W(wk::Pattern);
    const long cfg = toInt(cfg_);
    A(r::ChartShearThk + k) = quot(do_ * std::fabs(dp), 4.f * mu_ * A(r::ChartShearAllowable));
    A(r::DiameterRatio + k) = quot(ps >= pt ? A(r::ShellDiameter) : A(r::ChannelDiameter), do_);
    const float xo = 1.f - nt * sq(quot(dt, do_));
    const float xt = 1.f - nt * sq(quot(dt - 2.f * et, d_));
    const float xs = 1.f - nt * sq(quot(dt, d_));
    A(r::AreaOuter) = xo;
    A(r::AreaBore) = xt;
    A(r::AreaMean) = (xo + xt) / 2.f;
    A(r::AreaShell) = xs;
    // Tube length between the tubesheets and the bundle stiffness.
    // The tubes run between the plates' shell-side faces less their allowance: the rounded
    // plate, or, before there is one, the plate of the thickness in hand (e and both
    // allowances).
    const float e2 = A(res::Face) > 0.f ? A(res::Face) : e_thk_ + c1_ + c2_;
    const float len = W(wk::TubeLength) - 2.f * (e2 - c1_);
    A(r::TubeLengthBetween) = len;
    const float kt = quot(kPi * et * (dt - et) * et_, len);
    const float kw = quot(8.f * nt * kt, kPi * d_ * d_);
    A(r::Kt) = kt;
    A(r::Kw) = kw;
    // Edge stiffnesses of an integral channel and shell.
    float kc = quot(2.f * ec8_ * std::pow(std::max(ec_, 0.f), 2.5f),
                    std::pow(12.f * (1.f - nuc_ * nuc_), 0.75f) * root(dc_ + ec_));
    float ks = quot(2.f * es8_ * std::pow(std::max(es_, 0.f), 2.5f),
                    std::pow(12.f * (1.f - nus_ * nus_), 0.75f) * root(ds_ + es_));
    if (cfg == 2 || cfg == 4 || cfg == 7) kc = 0.f;
    if (cfg == 3 || cfg == 5 || cfg == 7) ks = 0.f;
    A(r::Ks) = ks;
    kw_ = kw;
    ks_ = ks;
    kc_ = kc;
    // Pass lane width.
    const float n = in(in::TubePasses);
    float ul = e_.master.M(cells::bundle::PassLaneWidth);
    if (e_.master.M(cells::bundle::PassLaneGiven) > 0.f)
        ul = e_.master.M(cells::bundle::PassLaneGiven) + dt;
    if (ul <= 0.f) {
        ul = pattern <= 2.f ? 0.866f * p : p;
        if (n > 1.f)
            ul = (e_.master.M(cells::general::TshMethodSel) == 3.f ? 0.75f : 0.625f) *
                     rc(rc::LengthUnitsPerInch) +
                 dt;
    }
    ul = std::min(ul, 4.f * p);
    if (n <= 1.f) ul = 0.f;
    A(r::LaneWidth) = ul;
    do_ = e_.master.M(cells::bundle::OuterTubeLimit);
    W(wk::TubeFieldDiameter) = do_;
    const float lane = 1.f - 4.f * ul / (kPi * do_ * do_);
    float pstar = p;
    if (do_ > 0.f && lane > 0.f) {
        pstar = p / std::sqrt(lane);
    } else if (!pstarReported_) {
        status("outer tube limit or pass lane leaves no tube field: p* = p");
        pstarReported_ = true;
    }
    const float mustar = quot(pstar - dstar_, pstar);
    A(r::PStar) = pstar;
    A(r::MuStar) = mustar;
    if (A(res::Thickness) > 0.f) e_thk_ = A(res::Thickness);
    A(res::Required) = e_thk_;
    const float e = e_thk_;
    // e is the plate less both allowances (the confirmed thickness is the rounded plate less
    // them); the chart method takes the same plate under the groove, as the bending stress
    // does (e less both allowances again would count them twice).
    eprime_ = e - hgp_ > 0.f ? e - hgp_ : step_;
    // Effective elastic constants and the Q method.
    std::int64_t flag = 1;
    const EffectiveConstants ec = EFFELC(e_, mustar, e, p, pattern, flag);
    const float estar = em_ * ec.eRatio, nustar = ec.nu;
    const float rigidity = estar * e * e * e / (12.f * (1.f - nustar * nustar));
    A(r::ERatio) = ec.eRatio;
    A(r::NuStar) = nustar;
    A(r::HOverP) = ec.hOverP;
    A(r::EStar) = estar;
    A(r::Rigidity) = rigidity;
    const float q = quot(ks + kc, fin(std::pow(kw, 0.25f) * std::pow(rigidity, 0.75f)));
    const float xa = fin(std::pow(quot(kw, rigidity), 0.25f)) * d_ / 2.f;
    float q1 = 0.f, q2 = 0.f, q3 = 0.f;
    TSCFIT(xa, q, q1, q2, q3);
    A(r::Q) = q;
    A(r::Xa) = xa;
    A(r::Q1) = q1;
    A(r::Q1 + 1) = q2;
    A(r::Q1 + 2) = q3;
    // Tubesheet bending and shear.
    const bool reduced = cfg == 2 || cfg == 3 || fh_ == 1.f;
    A(r::LimitFactor) = reduced ? 1.5f : 2.f;
    A(r::BendingLimit) = A(r::LimitFactor) * f_;
    A(r::Bending + k) = quot(dp * sq(quot(d_, e - hgp_)), 4.f * mustar * q2);
    A(r::RequiredBendingCase + k) =
        d_ * root(quot(std::fabs(dp), 4.f * mustar * q2 * A(r::BendingLimit))) + hgp_;
    A(r::Shear + k) = quot(do_ * dp, 4.f * mu0_ * e);
    A(r::ShearLimit) = 0.8f * f_;
    A(r::RequiredShearCase + k) = quot(do_ * std::fabs(dp), 3.2f * mu0_ * f_);
    A(r::CaseThickness + k) = e;
    // Tubes.
    const float di = dt - 2.f * et;
    const float st1 = quot(ps * xs - pt * xt - dp * q1, xt - xs);
    const float st2 = quot(ps * xs - pt * xt - dp * q3, xt - xs);
    const float st0 = quot(ps * xs - pt * xt, xt - xs);
    const float sp = quot(ps * dt * dt - pt * di * di, dt * dt - di * di);
    const float sh = quot(pt * di - ps * dt, 2.f * et);
    const float sr = -(ps + pt) / 2.f;
    A(r::TubeStress1 + k) = st1;
    A(r::TubeStress2 + k) = st2;
    A(r::TubeStress0 + k) = st0;
    A(r::AxialPressureStress2 + k) = A(r::AxialPressureStress + k) = sp;
    A(r::Hoop + k) = sh;
    A(r::Radial + k) = sr;
    A(r::TubeTresca + k) = std::max({std::fabs(st2 - sh), std::fabs(st2 - sr), std::fabs(sh - sr),
                                     std::fabs(st1 - sh), std::fabs(st1 - sr)});
    A(r::TubeTresca0 + k) =
        std::max({std::fabs(st0 - sh), std::fabs(st0 - sr), std::fabs(sh - sr)});
    // Tube joint.
    const float l = joint_ == 4 || joint_ == 5 ? 0.f : e;
    A(r::ExpansionLength) = l;
    float joint = 0.f;
    if (joint_ == 1) joint = std::min(quot(l, 2.f * dt), 0.6f) * fmin_;
    if (joint_ == 2 || joint_ == 7) joint = 0.6f * fmin_;
    if (joint_ == 3 || joint_ == 8) joint = 0.8f * fmin_;
    if (joint_ == 4 || joint_ == 5) joint = fmin_;
    A(r::JointAllowable + k) = joint;
    // Tube buckling by the Q method.
    const float lt = W(wk::TubeSpan);
    const float se = quot(kPi * kPi * et_ * (dt * dt + di * di), 16.f * lt * lt);
    A(r::Euler) = se;
    A(r::BucklingLengthCopy) = lt;
    const float rr = root(quot(se, ry_));
    const float beta = 0.206f * rr * (1.f - 0.2f * rr);
    A(r::Beta + k) = beta;
    const float x = quot((1.f + beta) * ry_ - std::fabs(1.1f * sp), se);
    A(r::Buckling + k) = sp + quot(ry_ - std::fabs(1.1f * sp), 1.1f * std::sqrt(x * x + 1.f));
    // Shell and channel at an integral junction.
    float qs1 = 0.f, qs2 = 0.f, qs3 = 0.f;
    TSCFIT(xa, kStiffEdge, qs1, qs2, qs3);
    A(r::Q1Stiff) = qs1;
    A(r::Q2Stiff) = qs2;
    const float xq = xa * q;
    const float z = xq > 0.f ? fin(qs2 * (2.f * qs1 / xq + 1.f - (1.f - nustar) / xq)) : 0.f;
    A(r::Z) = z;
    const float ssm = quot(d_ * d_ * ps, 4.f * es_ * (ds_ + es_));
    const float ssb = z > 0.f ? quot(quot(ks, ks + kc) * sq(quot(d_, 2.f * es_)) * dp, z) : 0.f;
    A(r::ShellMembrane + k) = ssm;
    A(r::ShellBending + k) = ssb;
    A(r::ShellEquivalent + k) = std::max(std::fabs(ssm - ssb + ps), std::fabs(ssm + ssb));
    A(r::ShellLimit) = 3.f * fs_;
    const float scm = quot(dc_ * dc_ * pt, 4.f * ec_ * (dc_ + ec_));
    const float scb = z > 0.f ? quot(quot(kc, ks + kc) * sq(quot(d_, 2.f * ec_)) * dp, z) : 0.f;
    A(r::ChannelMembrane + k) = scm;
    A(r::ChannelBending + k) = scb;
    A(r::ChannelEquivalent + k) = std::max(std::fabs(scm + scb + pt), std::fabs(scm - scb));
    A(r::ChannelLimit) = 3.f * fc_;
    chartMethod(k, ps, pt, dp);
}

// The chart method of case k. A chart without data leaves every chart-method word of the
// case at 0 and raises no flag from it.
void Floating::chartMethod(long k, float ps, float pt, float dp) {
    const float p = W(wk::TubePitch), pattern = W(wk::Pattern);
    const long cfg = toInt(cfg_);
    const float xo = A(r::AreaOuter), xt = A(r::AreaBore), xm = A(r::AreaMean);
    const float rd = A(r::DiameterRatio + k);
    const float ratio = quot(eprime_, p);
    A(r::ThicknessOverPitch) = ratio;
    bool missing = false;
    auto look = [&](float number, float x, float c) {
        const float v = chart(number, x, c);
        missing = missing || e_.uhx.ruvozChart.missing;
        return v;
    };
    const bool triangular = pattern <= 2.f;
    const float estarc = look(triangular ? 24.f : 25.f, mu_, ratio) * em_;
    const float nustarc = look(triangular ? 26.f : 27.f, mu_, ratio) * nu_ / 0.3f;
    const float len = A(r::TubeLengthBetween);
    float b = 0.f, a = 0.f, c1 = 0.f, c2 = 0.f, f1 = 0.f, f2 = 0.f;
    if (!missing) {
        b = fin(std::pow(
            1.5f * (1.f - nustarc * nustarc) * (xt - xo) * quot(et_, estarc) * quot(do_, len),
            0.333f));
        const float scale = root(quot(std::fabs(dp), 2.f * mu_ * f_));
        if (ps != pt) a = quot(b, scale);
        c1 = look(cfg == 7 ? 4.f : 3.f, rd, xm);
        c2 = look(cfg == 7 ? 6.f : 5.f, a, rd);
        A(r::ChartBendingThk + k) = (c1 + c2) * do_ * scale;
        if (fh_ == 1.f || fh_ == 2.f) {
            const bool seven = cfg == 7;
            const float chartF1 = fh_ == 2.f ? (seven ? 8.f : 7.f) : 9.f;
            const float chartF2 = fh_ == 2.f ? (seven ? 11.f : 10.f) : (seven ? 13.f : 12.f);
            f1 = look(chartF1, a, rd);
            f2 = look(chartF2, a, rd);
        }
    }
    const float sp = A(r::AxialPressureStress + k), se = A(r::Euler);
    const float s = (0.91f * se + 1.14f * ry_ + sp) / 2.f;
    const float t = 0.91f * ry_ * (1.26f * sp + 0.91f * se);
    A(r::ChartBuckling + k) = s - root(s * s - t);
    const long chartWords[] = {r::Abscissa,         r::ChartC1,          r::ChartC2,
                               r::ChartBendingThk,  r::CoeffF1,          r::CoeffF2,
                               r::ChartTubeStress1, r::ChartTubeStress2, r::Tresca1Hoop,
                               r::Tresca1Radial,    r::Tresca2Hoop,      r::Tresca2Radial,
                               r::TrescaLargest};
    if (missing) {
        for (long w : chartWords) A(w + k) = 0.f;
        A(r::ChartModulus) = A(r::ChartPoisson) = 0.f;
        return;
    }
    A(r::ChartModulus) = estarc;
    A(r::ChartPoisson) = nustarc;
    A(r::Abscissa + k) = a;
    A(r::ChartC1 + k) = c1;
    A(r::ChartC2 + k) = c2;
    A(r::CoeffF1 + k) = f1;
    A(r::CoeffF2 + k) = f2;
    const float st1c = quot(ps * (xo + f1) - pt * (xt + f1), xt - xo);
    const float st2c = quot(ps * (xo - f2) - pt * (xt - f2), xt - xo);
    const float sh = A(r::Hoop + k), sr = A(r::Radial + k);
    A(r::ChartTubeStress1 + k) = st1c;
    A(r::ChartTubeStress2 + k) = st2c;
    A(r::Tresca1Hoop + k) = std::fabs(st1c - sh);
    A(r::Tresca1Radial + k) = std::fabs(st1c - sr);
    A(r::Tresca2Hoop + k) = std::fabs(st2c - sh);
    A(r::Tresca2Radial + k) = std::fabs(st2c - sr);
    A(r::TrescaLargest + k) = std::max({A(r::Tresca1Hoop + k), A(r::Tresca1Radial + k),
                                        A(r::Tresca2Hoop + k), A(r::Tresca2Radial + k)});
    // The tube checks of the chart method.
    const float buck = A(r::ChartBuckling + k);
    auto raise = [&](long flag, bool when) {
        if (when) A(flag) = 1.f;
    };
    raise(r::FlagFirst, st1c < 0.f && std::fabs(st1c) > buck);
    raise(r::FlagFirst + 1, st2c < 0.f && std::fabs(st2c) > buck);
    raise(r::FlagFirst + 2, A(r::Tresca1Hoop + k) > ft_);
    raise(r::FlagFirst + 3, A(r::Tresca1Radial + k) > ft_);
    raise(r::FlagFirst + 4, A(r::Tresca2Hoop + k) > ft_);
    raise(r::FlagFirst + 5, A(r::Tresca2Radial + k) > ft_);
    raise(r::FlagFirst + 6, A(r::TrescaLargest + k) > ft_);
}

bool Floating::pass() {
    for (long w = r::FlagFirst; w <= r::FlagLast; ++w) A(w) = 0.f;
    bool ok = true;
    for (long k = 1; k <= ruvozflt::kCases; ++k) {
        oneCase(k);
        if (std::fabs(A(r::Bending + k)) > A(r::BendingLimit) ||
            std::fabs(A(r::Shear + k)) > A(r::ShearLimit))
            ok = false;
    }
    return ok;
}

void Floating::required() {
    auto largest = [&](long base) { return std::max({A(base + 1), A(base + 2), A(base + 3)}); };
    A(r::RequiredBending) = largest(r::RequiredBendingCase);
    A(r::RequiredShear) = largest(r::RequiredShearCase);
    const float req = std::max({A(r::RequiredBending), A(r::RequiredShear), A(r::RequiredRing)});
    A(r::RequiredOverall) = req;
    float rounded = RNDINC(req + c1_ + c2_, 1.f, step_);
    const float e69 = W(wk::EarlierFace);
    if (e69 > 0.f && e69 > rounded) rounded = e69;
    A(res::Face) = rounded;
}

// The copies of the record that do not depend on the design.
void Floating::finish() {
    // The entered pressures in the calculation's stress unit: bar and kgf/cm2 to N/mm2; a
    // US job enters them in psi already (0.1 made 150 psi read 15 psi).
    const float units = in(in::UnitSystem);
    const float factor = units == 3.f ? 0.09807f : units == 2.f ? 0.1f : 1.f;
    A(r::EnteredShellPressure) = W(wk::ShellDesignPressure) * factor;
    A(r::EnteredTubePressure) = W(wk::TubeDesignPressure) * factor;
    A(r::ShellVacuum) = W(wk::ShellVacuum);
    A(r::TubeVacuum) = W(wk::TubeVacuum);
    A(r::ShellPressure) = W(wk::ShellPressure);
    A(r::TubePressure) = W(wk::TubePressure);
    A(r::ShellTemp) = W(wk::ShellTemp);
    A(r::TubeTemp) = W(wk::TubeTemp);
    A(r::TshTemp) = W(wk::TshTemp);
    A(r::ShellCorrosion) = W(wk::ShellCorrosion);
    A(r::ChannelCorrosion) = W(wk::ChannelCorrosion);
    A(r::TshShellAllowance) = c1_;
    A(r::TshTubeAllowance) = c2_;
    A(r::Groove) = W(wk::Value25);
    A(r::AllowableAmbient) = W(wk::TshAllowableAmbient);
    A(r::Allowable) = W(wk::TshAllowable);
    A(r::TubeAllowable) = W(wk::Cleared60);
    for (long i = 0; i < 4; ++i) A(r::TshMaterial + i) = W(wk::TshMaterial + i);
    A(r::TubeOD) = W(wk::TubeOD);
    A(r::TubeWall) = W(wk::TubeWall);
    A(r::TubeCount) = W(wk::TubeCount);
    A(r::Pitch) = W(wk::TubePitch);
    A(r::OuterLimit) = W(wk::TubeFieldDiameter);
    A(r::Modulus) = W(wk::TshModulus);
    A(r::TubeModulus) = W(wk::TubeModulus);
    A(r::BucklingLength) = W(wk::TubeSpan);
    A(r::Poisson) = W(wk::MaterialValue25);
    A(r::TubeYield) = W(wk::Cleared64);
    A(r::ShellGasket) = W(wk::ShellGasket);
    A(r::ChannelGasket) = W(wk::ChannelGasket);
    A(r::EntryReduction) = c1_ + g_;
    A(r::Configuration) = cfg_;
    A(r::TubeLength) = W(wk::TubeLength);
    A(r::ShellStd) = W(wk::ShellStd);
    A(r::TubeStd) = W(wk::TubeStd);
    A(r::FloatingKind) = fh_;
    if (eg_ > 0.f) A(res::Required) = eg_;
}

// Q2 of the Q method for a plate of thickness e, the bundle and the edges of the last case.
float Floating::q2At(float e) {
    std::int64_t flag = 1;
    const EffectiveConstants c =
        EFFELC(e_, A(r::MuStar), e, W(wk::TubePitch), W(wk::Pattern), flag);
    const float rigidity = em_ * c.eRatio * e * e * e / (12.f * (1.f - c.nu * c.nu));
    const float q = quot(ks_ + kc_, fin(std::pow(kw_, 0.25f) * std::pow(rigidity, 0.75f)));
    const float xa = fin(std::pow(quot(kw_, rigidity), 0.25f)) * d_ / 2.f;
    float q1 = 0.f, q2 = 0.f, q3 = 0.f;
    TSCFIT(xa, q, q1, q2, q3);
    return q2;
}

// The pressures the plate the design ended on carries. The bending stress of a case,
// dP (D / (e - hg'))^2 / (4 mu* Q2), and its shear stress, Do dP / (4 mu0 e), are linear in
// dP, and the case of one side alone has the largest |dP|: the plate carries
// |dP| = limit 4 mu* Q2 ((e - hg') / D)^2 in bending and 0.8 f 4 mu0 e / Do in shear, the
// smaller of the two. The MAWP takes the corroded plate e of the load cases at f; the MAP the
// new plate (e + both allowances, under the full groove) at the ambient allowable, its Q2
// worked again for that plate.
// The largest pressure up to cap that the flanged extension of net thickness thk carries:
// its seating moment (from the bolt load alone) within the seating allowable and its
// operating moment, linear in the pressure, within the allowable; 0 when the seating moment
// alone asks more than thk.
float Floating::ringCarries(float thk, float seating, float allowable, float cap) {
    AnnularPlateArgs args = ring_;
    args.s1 = seating;
    args.s2 = allowable;
    auto fits = [&](float p) {
        args.p = p;
        const AnnularPlateResult r = ANNPLT(e_, args);
        return r.t1 <= thk && r.t2 <= thk;
    };
    if (fits(cap)) return cap;
    if (!fits(0.f)) return 0.f;
    float lo = 0.f, hi = cap;
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (lo + hi);
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

void Floating::rate() {
    auto& rating = e_.ruvoz.floating.rating[rc(rc::CurrentComponent) == kRearTubesheet ? 1 : 0];
    rating = {};
    const float e = A(r::CaseThickness + 1), mustar = A(r::MuStar);
    const float factor = A(r::LimitFactor);
    const float f20 = W(wk::TshAllowableAmbient);
    auto carried = [&](float thk, float under, float q2, float allowable) {
        if (!(thk > 0.f && under > 0.f && q2 > 0.f && mustar > 0.f && allowable > 0.f))
            return 0.f;
        const float bending = factor * allowable * 4.f * mustar * q2 * sq(quot(under, d_));
        const float shear = quot(0.8f * allowable * 4.f * mu0_ * thk, do_);
        return shear > 0.f ? std::min(bending, shear) : bending;
    };
    rating.designTemp = W(wk::TshTemp);
    rating.allowable = f_;
    const float mawp = carried(e, e - hgp_, A(r::Q1 + 1), f_);
    const float eNew = e + c1_ + c2_;
    rating.ambientTemp = e_.master.M(cells::general::UnitSystem) == 1.f ? 68.f : 20.f;
    rating.ambientAllowable = f20;
    const float map = carried(eNew, eNew - W(wk::Value25), q2At(eNew), f20);
    rating.mawp = {mawp, mawp};
    rating.map = {map, map};
    if (ringSide_ >= 0 && mawp > 0.f && map > 0.f) {
        rating.mawp[ringSide_] = ringCarries(e, f20, f_, mawp);
        rating.map[ringSide_] = ringCarries(eNew, f20, f20, map);
    }
}

void Floating::run() {
    e_.ruvoz.floating.rating[rc(rc::CurrentComponent) == kRearTubesheet ? 1 : 0] = {};
    setUp();
    bool confirmed = false;
    long raises = 0, confirmRaises = 0, changes = 0;
    for (;;) {  // material loop
        materials();
        if (!(f_ > 0.f)) {
            status("no allowable stress of the tubesheet: no thickness designed");
            A(res::Required) = 0.f;
            finish();
            return;
        }
        bool repeat = true;
        while (repeat) {  // thickness loop
            const bool ok = pass();
            if (eg_ > 0.f) A(res::Check) = ok ? 0.f : 1.f;
            if (!ok && !(eg_ > 0.f)) {
                // A thickness held at the confirmed value is raised there; otherwise e.
                if (A(res::Thickness) > 0.f) {
                    if (confirmRaises < kMaxConfirmRaises) {
                        ++confirmRaises;
                        A(res::Thickness) += step_;
                        A(res::Face) += step_;
                        continue;
                    }
                    status("confirming thickness raised " + std::to_string(kMaxConfirmRaises) +
                           " times: the thickness reached stands");
                } else if (raises < kMaxRaises) {
                    ++raises;
                    e_thk_ += step_;
                    A(res::Required) = e_thk_;
                    continue;
                } else {
                    status("thickness raised " + std::to_string(kMaxRaises) +
                           " times: the thickness reached stands");
                }
            }
            required();
            // The confirming pass checks the plate of its thickness and both allowances: the
            // rounded thickness is never below it (the requirement at the thinner plate may
            // round lower than the plate confirmed, raised or not).
            if (confirmed) A(res::Face) = std::max(A(res::Face), A(res::Thickness) + c1_ + c2_);
            repeat = false;
            if (!(eg_ > 0.f) && !confirmed) {
                A(res::Thickness) = A(res::Face) - c1_ - c2_;
                confirmed = true;
                repeat = true;
            }
        }
        if (!materialFlag_) break;
        float t = 0.f;
        PROP(e_, propcode::ForSize, W(wk::TshMaterial), t, A(res::Face), 0.f);
        const float other = mp(matword::PropValue);
        if (!(other > 0.f) || other == W(wk::TshMaterial)) break;
        if (changes >= kMaxMaterialChanges) {
            status("tubesheet material changed " + std::to_string(kMaxMaterialChanges) +
                   " times: the material reached stands");
            break;
        }
        ++changes;
        W(wk::TshMaterial) = other;
        for (long w : {wk::TshAllowable, wk::TshAllowableAmbient, wk::Cleared60, wk::Cleared64,
                       wk::TshModulus})
            W(w) = 0.f;
        confirmed = false;
    }
    finish();
    rate();
}

}  // namespace

void TSCFLT(Engine& e) {
    if (e.run.rc(rc::CurrentComponent) != kFrontTubesheet &&
        e.run.rc(rc::CurrentComponent) != kRearTubesheet) {
        ruvozStatusLine(e, kStatusLevel, " TSCFLT - current component is not a tubesheet");
        return;
    }
    Floating(e).run();
}

}  // namespace kalvo
