// TEMA tubesheet of a removable bundle (stationary, U-tube or floating tubesheet): the TEMA
// minimum by tube diameter and class, the bending thickness F G/3 sqrt(P/(eta S)), the shear
// thickness 0.31 DL/(1 - do/p) (P/S), the extension bolted as a flange and the bolting
// moment carried into a U-tube tubesheet bolted on one side; each for the uncorroded (i = 1)
// and the corroded (i = 2) condition.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/kettle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshaux.h"
#include "core/records/tshpairs.h"
#include "core/records/tshstat.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "run/results.h"
#include "tubesheets/tema/steps.h"
#include "tubesheets/tema/tshformulas.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {

namespace {

namespace wk = statwk;
namespace rec = statrec;
namespace cfg = statcfg;
namespace ts = cells::tubesheet;

constexpr std::string_view kEntryLine = " V_STAT - Calculating tubesheets";
constexpr std::string_view kPlateEntryLine = " V_STAT - Calculating removable tubesheets";
constexpr std::string_view kResultKey = "TEMALigEffEta";
// TEMA constants: the bolting-equivalent pressure 6.2 M/(F^2 G^3), the shear factor 0.31,
// the groove depth 3/16 in, the 1/4 in added to a bolted U-tube tubesheet.
constexpr float kBoltFactor = 6.2f;
constexpr float kShearFactor = 0.31f;
constexpr float kBendingDivisor = 3.f;
constexpr float kGrooveIn = 0.1875f;
constexpr float kBoltedAdditionIn = 0.25f;
// Ambient temperature: 70 F, or 20 C under the RUVOZ and EN design codes.
constexpr float kAmbientF = 70.f;
constexpr float kAmbientCodeC = 20.f;
constexpr float kAmbientCodeUsF = 68.f;  // the same 20 C in deg F: 20 x 1.8 + 32
constexpr float kToCelsius = 0.f;  // TMPCNV direction: Fahrenheit to Celsius
// Outside-packed floating head: pi as the rule states it, the factor 1.25 and c = 1.0.
constexpr float kPi = 3.1415927f;
constexpr float kPackedFactor = 1.25f;
constexpr float kPackedC = 1.f;
// F of a tubesheet not integral with its cylinder: stationary and U-tube.
constexpr float kStationaryF0 = 1.f, kUTubeF0 = 1.25f;
constexpr long kDifferentialDesign = 2;
constexpr long kOptionExtension = 2;  // option 2: the tubesheet is extended as a flange
constexpr long kOptionNoBolting = 1;  // option 1: no bolting term on a U-tube tubesheet
constexpr long kDoubleTwoPlates = 2;  // double tubesheet of two plates designed together
constexpr long kDoublePerPlateFirst = 3, kDoublePerPlateLast = 4;
constexpr float kConfinedJoint = 1.f;
constexpr long kClassR = 3;
constexpr int kMaxSubstitutions = 10;
// Ring-thickness search of a plate of a double tubesheet: the ratio x of ring to plate
// thickness tried from 0.250 in steps of 0.001 to 2.000, stopped within 0.001; the moment
// carried into the plate Mb = (0.069/eta h F^3 P G^3 x^3 - M G - 0.39 h P G^3)/(G + 1.37/eta
// x^3 h) and the ring thickness 1.38 sqrt(R).
constexpr float kRatioFirst = 0.25f, kRatioStep = 0.001f, kRatioTolerance = 0.001f;
constexpr int kRatioTries = 1751;
constexpr float kRingMomentFactor = 0.069f, kRingPressureFactor = 0.39f;
constexpr float kRingStiffness = 1.37f, kRingThicknessFactor = 1.38f;
constexpr long kShellPlate = 2;  // plate 2 the shell-side plate, plate 1 the tube-side plate

// Floating tubesheets: F 1.0 on both sides.
bool floating(long c) {
    return c == cfg::SplitRingFloating || c == cfg::Floating || c == cfg::OutsidePacked ||
           c == cfg::ExternallySealed;
}

class Stat {
  public:
    // plate 0: the single form; 1 or 2: the plate of a double tubesheet.
    Stat(Engine& e, long plate) : e_(e), m_(e.master), s_(e.tubesheets.stat), plate_(plate) {}

    void run();

  private:
    Engine& e_;
    MasterArray& m_;
    TshStatState& s_;
    const long plate_;
    float Ps_ = 0.f, Pt_ = 0.f;  // the design pressures of the call

    bool perPlateForm() const { return plate_ != 0; }
    static float finite(float v) { return std::isfinite(v) ? v : 0.f; }
    void ringSearch(int i);
    float& out(long w) { return e_.store.out(w); }
    float& pairOut(long first, int i) { return e_.store.out(first + i - 1); }
    float work(long w) const { return e_.store.work(w); }
    bool workPositive(long w) const { return work(w) > 0.f; }
    long component() const {
        const float c = e_.run.rc(rc::CurrentComponent);
        return c >= 0.f && c < 1000.f ? static_cast<long>(c) : 0;
    }
    // The slot of the tubesheet in hand: 12 for the rear tubesheet, 11 otherwise.
    long tshSlot() const {
        return component() == slot::RearTubesheet ? slot::RearTubesheet : slot::FrontTubesheet;
    }
    // Double tubesheet whose plates are designed each by itself.
    bool perPlateDouble() const {
        return s_.doubleType >= kDoublePerPlateFirst && s_.doubleType <= kDoublePerPlateLast;
    }
    float lengthUnit() const { return e_.run.rc(rc::LengthUnitsPerInch); }
    bool designCode3() const {
        return toInt(e_.run.rc(rc::DesignCodeCopy)) ==
               static_cast<long>(code::DesignCode::RuvozSecond);
    }

    // A term whose divisor comes from the input is 0 when the divisor is 0 (or the value
    // is no number), with a status-log line naming the term and the component.
    float guarded(float value, bool valid, std::string_view what) {
        if (valid && std::isfinite(value)) return value;
        hostStatusLine(e_, 1,
                       " V_STAT - " + std::string(what) + ", term taken as 0, component " +
                           std::to_string(component()));
        return 0.f;
    }
    float boltPressure(float moment, float F, float G, std::string_view what) {
        const float den = F * F * G * G * G;
        return guarded(kBoltFactor * moment / den, den != 0.f, what);
    }
    float bending(float F, float G, float P) {
        const float etaS = out(rec::LigamentEfficiency) * out(rec::Allowable);
        const float ratio = P / etaS;
        return guarded(F * G / kBendingDivisor * std::sqrt(ratio), etaS > 0.f && ratio >= 0.f,
                       "bending with eta S not above 0 or a negative pressure");
    }
    float shear(float P) {
        const float DL = work(wk::ShearDiameter);
        const float dOut = out(rec::TubeOD), p = out(rec::Pitch), S = out(rec::Allowable);
        const bool valid = p > dOut && S > 0.f;
        return guarded(kShearFactor * DL / (1.f - dOut / p) * P / S, valid,
                       "shear with the pitch not above the tube diameter or S 0");
    }
    float allowable(float material, float temperature) {
        float t = temperature;
        PROP(e_, propcode::Allowable, material, t, 0.f, 0.f);
        const float S = e_.materials.matProp(1);
        return std::isfinite(S) ? S : 0.f;
    }

    void copies();
    void passStart();
    void temaMinimum();
    void cylinders();
    void extensionIndicator();
    void factors();
    void boltingPressures();
    bool allowables();
    bool plateAllowables(float material, float Ta);
    void pressures();
    void packedHead();
    void thicknesses(int i);
    void governing();
    void extension();
    bool substitute();
};

void Stat::copies() {
    out(rec::Passed32) = work(wk::Passed32);
    out(rec::Configuration) = work(wk::Configuration);
    out(rec::Material) = work(wk::Material);
    out(rec::DifferentialUsed) = 0.f;
    Ps_ = work(wk::ShellPressure);
    Pt_ = work(wk::TubePressure);
    out(rec::TubeOD) = work(wk::TubeOD);
    out(rec::Pitch) = work(wk::Pitch);
    out(rec::TshOD) = work(wk::TshOD);
    out(rec::ExtensionG) = work(wk::ExtensionGasketDiameter);
    out(rec::PackingArea) = 0.f;
    s_.doubleType = toInt(m_.M(cells::general::DoubleTubesheetType));
    s_.configuration = toInt(work(wk::Configuration));
    s_.substitutions = 0;
    // A plate of a double tubesheet carries its own side's pressure (both under type 3).
    if (perPlateForm() && s_.doubleType != kDoublePerPlateFirst) {
        if (plate_ == kShellPlate) Pt_ = 0.f;
        else Ps_ = 0.f;
    }
    out(rec::ShellDesignPressure) = Ps_;
    out(rec::TubeDesignPressure) = Pt_;
}

void Stat::passStart() {
    out(rec::ChannelIntegral) = work(wk::ChannelIntegral);
    out(rec::ShellIntegral) = work(wk::ShellIntegral);
    out(rec::ShellOD) = work(wk::ShellOD);
    out(rec::ChannelOD) = work(wk::ChannelOD);
    out(rec::ExtensionCopy) = 0.f;
    s_.ringMax = 0.f;
    out(rec::TshShellCorrosion) = work(wk::TshShellCorrosion);
    out(rec::TshTubeCorrosion) = work(wk::TshTubeCorrosion);
    out(rec::ShellCylCorrosion) = work(wk::ShellCylCorrosion);
    out(rec::ChannelCylCorrosion) = work(wk::ChannelCylCorrosion);
}

// TEMA minimum less the groove allowance 3/16 in - tube-side allowance (not below 0) of a
// confined joint or class R.
void Stat::temaMinimum() {
    std::int64_t cls = toInt(work(wk::TemaClass));
    float tmin = 0.f;
    TSMINT(e_, cls, out(rec::TshShellCorrosion) + out(rec::TshTubeCorrosion), work(wk::TubeOD),
           tmin);
    s_.temaClass = static_cast<long>(cls);
    out(rec::TemaMinimum) = tmin;
    if (work(wk::ConfinedJoint) == kConfinedJoint || s_.temaClass == kClassR) {
        const float g = std::max(kGrooveIn * lengthUnit() - out(rec::TshTubeCorrosion), 0.f);
        if (!perPlateForm()) {
            out(rec::GrooveAllowance) = g;
            m_.M(ts::GrooveAllowance, slot::FrontTshValues) = g;
            m_.M(ts::GrooveAllowance, slot::RearTshValues) = g;
        }
        tmin -= g;
    }
    s_.tmin = tmin;
}

void Stat::cylinders() {
    const float ts1 = work(wk::ShellThickness), tc1 = work(wk::ChannelThickness);
    out(rec::ShellThk) = ts1;
    out(rec::ShellThk + 1) = ts1 - work(wk::ShellCylCorrosion);
    out(rec::ChannelThk) = tc1;
    out(rec::ChannelThk + 1) = tc1 - work(wk::ChannelCylCorrosion);
    for (int i = 1; i <= 2; ++i) {
        pairOut(rec::ShellID, i) = work(wk::ShellOD) - 2.f * pairOut(rec::ShellThk, i);
        pairOut(rec::ChannelID, i) = work(wk::ChannelOD) - 2.f * pairOut(rec::ChannelThk, i);
    }
}

// E: the tubesheet is extended as a flange and carries bolting.
void Stat::extensionIndicator() {
    const float given = e_.input.cell(in::NoCodeFlangedExtension);
    s_.option =
        perPlateForm() ? 0 : toInt(given != 1.f ? given : e_.run.rc(rc::DefaultFlangeDataOption));
    const bool flange17 = m_.M(col::Material, slot::FrontCoverFlange) > 0.f;
    const bool flange21 = m_.M(col::Material, slot::FrontShellFlange) > 0.f;
    const bool shellInt = workPositive(wk::ShellIntegral);
    const bool channelInt = workPositive(wk::ChannelIntegral);
    const long c = s_.configuration;
    const bool uTubeBolted = perPlateForm() ? flange17 && !flange21 : flange17 != flange21;
    s_.extension = s_.option == kOptionExtension || (c == cfg::UTube && uTubeBolted) ||
                   c == cfg::Floating || (c == cfg::Stationary && shellInt != channelInt);
    out(rec::ExtensionIndicator) = s_.extension ? 1.f : 0.f;
}

// Factor F and diameters G of each side; a tubesheet integral with its cylinder takes the
// cylinder's F and inside diameter, and both sides then take the smaller F.
void Stat::factors() {
    const long c = s_.configuration;
    const bool shellInt = workPositive(wk::ShellIntegral);
    const bool channelInt = workPositive(wk::ChannelIntegral);
    if (c == cfg::Stationary || c == cfg::UTube) {
        const float f0 = c == cfg::Stationary ? kStationaryF0 : kUTubeF0;
        for (int i = 1; i <= 2; ++i) {
            pairOut(rec::ShellF, i) = pairOut(rec::ChannelF, i) = f0;
            pairOut(rec::ShellG, i) = work(wk::ShellGasketDiameter);
            pairOut(rec::ChannelG, i) = work(wk::ChannelGasketDiameter);
            if (channelInt) {
                pairOut(rec::ChannelF, i) = temaIntegralFactorF(e_, c, pairOut(rec::ChannelThk, i),
                                                                pairOut(rec::ChannelID, i));
                pairOut(rec::ChannelG, i) = pairOut(rec::ChannelID, i);
            }
            if (shellInt) {
                pairOut(rec::ShellF, i) =
                    temaIntegralFactorF(e_, c, pairOut(rec::ShellThk, i), pairOut(rec::ShellID, i));
                pairOut(rec::ShellG, i) = pairOut(rec::ShellID, i);
            }
            const float joined = std::min(pairOut(rec::ChannelF, i), pairOut(rec::ShellF, i));
            pairOut(rec::ShellF, i) = pairOut(rec::ChannelF, i) = joined;
        }
        out(rec::LargerF) = std::max(out(rec::ShellF), out(rec::ShellF + 1));
        out(rec::LargerGasketDiameter) =
            std::max(work(wk::ShellGasketDiameter), work(wk::ChannelGasketDiameter));
        if (!perPlateForm())
            m_.M(ts::TemaGasketDiameter, tshSlot()) = out(rec::LargerGasketDiameter);
    } else if (floating(c)) {
        for (int i = 1; i <= 2; ++i) {
            pairOut(rec::ShellF, i) = pairOut(rec::ChannelF, i) = 1.f;
            pairOut(rec::ShellG, i) =
                shellInt ? pairOut(rec::ShellID, i) : work(wk::ShellGasketDiameter);
            pairOut(rec::ChannelG, i) =
                channelInt ? pairOut(rec::ChannelID, i) : work(wk::ChannelGasketDiameter);
        }
        out(rec::FloatingUnity) = 1.f;
        float largest = out(rec::ShellG);
        for (long w = rec::ShellG + 1; w <= rec::ChannelG + 1; ++w)
            largest = std::max(largest, out(w));
        out(rec::FloatingLargestG) = largest;
    }
}

// Bolting-equivalent pressures of an extension bolted as a flange.
void Stat::boltingPressures() {
    for (long w = rec::BoltPressureM2; w <= rec::BoltPressureM1 + 1; ++w) out(w) = 0.f;
    for (long w = rec::UShellBoltPressure; w <= rec::UChannelBoltPressure + 1; ++w) out(w) = 0.f;
    out(rec::Moment1) = work(wk::Moment1);
    out(rec::Moment2) = work(wk::Moment2);
    if (!s_.extension || designCode3()) return;
    const float Gf = work(wk::ExtensionGasketDiameter);
    for (int i = 1; i <= 2; ++i) {
        const float F = pairOut(rec::ChannelF, i);
        pairOut(rec::BoltPressureM1, i) =
            boltPressure(work(wk::Moment1), F, Gf, "extension bolting with F or Gf 0");
        pairOut(rec::BoltPressureM2, i) =
            boltPressure(work(wk::Moment2), F, Gf, "extension bolting with F or Gf 0");
    }
}

// Temperatures and allowable stresses; false when the material gives no allowable.
bool Stat::allowables() {
    const float T = work(wk::DesignTemp);
    out(rec::DesignTemp) = T;
    float Ta = kAmbientF;
    if (e_.run.rc(rc::UnitSystem) >= 2.f) Ta = TMPCNV(kAmbientF, kToCelsius);
    // Under design codes 2 and up the test is at 20 C, which a US job states as 68 F.
    if (e_.run.rc(rc::DesignCodeCopy) >= 2.f)
        Ta = e_.run.rc(rc::UnitSystem) >= 2.f ? kAmbientCodeC : kAmbientCodeUsF;
    out(rec::AmbientTemp) = Ta;
    const float material = out(rec::Material);
    if (perPlateForm()) return plateAllowables(material, Ta);
    TshPairs& pairs = e_.tshPairs;
    float S = e_.input.cell(in::TshAllowableGiven);
    pairs.pair(tshpair::DesignTemp, 1) = pairs.pair(tshpair::DesignTemp, 2) = T;
    if (!(S > 0.f)) {
        S = allowable(material, T);
        if (!(S > 0.f)) return false;
    }
    float Sa = allowable(material, Ta);
    pairs.pair(tshpair::AmbientTemp, 1) = pairs.pair(tshpair::AmbientTemp, 2) = Ta;
    if (s_.doubleType == kDoubleTwoPlates) {
        TshAuxCom& aux = e_.tubesheets.aux;
        const float second = work(wk::SecondPlateMaterial);
        const float Tt = work(wk::DblTubeSideTemp) != 0.f ? work(wk::DblTubeSideTemp)
                                                          : m_.M(cells::side::TubeSideDesignTemp);
        const float Ts = work(wk::DblShellSideTemp) != 0.f ? work(wk::DblShellSideTemp)
                                                           : m_.M(cells::side::ShellSideDesignTemp);
        const float St = allowable(material, Tt);
        const float Ss = allowable(second, Ts);
        aux.words(tshaux::DblTubeSideTemp) = Tt;
        aux.words(tshaux::DblTshAllowable) = St;
        aux.words(tshaux::DblShellSideTemp) = Ts;
        aux.words(tshaux::DblSecondPlateAllowable) = Ss;
        S = std::min(St, Ss);
        Sa = std::min(allowable(material, Ta), allowable(second, Ta));
    }
    out(rec::Allowable) = S;
    out(rec::AmbientAllowable) = Sa;
    m_.M(ts::TemaAllowable, tshSlot()) = S;
    m_.M(ts::TemaMinimum, tshSlot()) = out(rec::TemaMinimum);
    const long c = s_.configuration;
    if (floating(c)) {
        out(rec::FloatingAllowable) = S;
        out(rec::FloatingAmbientAllowable) = Sa;
    }
    return true;
}

// A plate of a double tubesheet: the allowables of the tubesheet material at the tube-side
// temperature and of the second plate's material at the shell-side temperature; under
// type 4 each plate its own, else the smaller. False when the plate has no allowable.
bool Stat::plateAllowables(float material, float Ta) {
    const float second = work(wk::SecondPlateMaterial);
    const float Tt = work(wk::DblTubeSideTemp) != 0.f ? work(wk::DblTubeSideTemp)
                                                      : m_.M(cells::side::TubeSideDesignTemp);
    const float Ts = work(wk::DblShellSideTemp) != 0.f ? work(wk::DblShellSideTemp)
                                                       : m_.M(cells::side::ShellSideDesignTemp);
    const float St = allowable(material, Tt), Ss = allowable(second, Ts);
    const float Sta = allowable(material, Ta), Ssa = allowable(second, Ta);
    float S = std::min(St, Ss), Sa = std::min(Sta, Ssa);
    if (s_.doubleType == kDoublePerPlateLast) {
        S = plate_ == kShellPlate ? Ss : St;
        Sa = plate_ == kShellPlate ? Ssa : Sta;
    }
    if (!(S > 0.f)) {
        hostStatusLine(e_, 1,
                       " V_STAT - plate " + std::to_string(plate_) +
                           " has no allowable stress, nothing designed, component " +
                           std::to_string(component()));
        return false;
    }
    out(rec::Allowable) = S;
    out(rec::AmbientAllowable) = Sa;
    m_.M(ts::TemaAllowable, tshSlot()) = S;
    m_.M(ts::TemaMinimum, tshSlot()) = out(rec::TemaMinimum);
    return true;
}

// Effective pressures of each side: the pressure difference, or each side's pressure (less
// the other's when that is a vacuum) with the bolting-equivalent pressures of an extension.
void Stat::pressures() {
    const float Ps = Ps_, Pt = Pt_;
    if (toInt(work(wk::DifferentialOption)) == kDifferentialDesign) {
        float diff = std::fabs(Ps - Pt);
        if (workPositive(wk::DifferentialPressure)) diff = work(wk::DifferentialPressure);
        for (int i = 1; i <= 2; ++i) {
            pairOut(rec::ShellBendPressure, i) = pairOut(rec::TubeBendPressure, i) = diff;
            pairOut(rec::ShellSidePressure, i) = pairOut(rec::ShellNetPressure, i) = diff;
            pairOut(rec::TubeSidePressure, i) = pairOut(rec::TubeBoltedPressure, i) = diff;
            // The extension and U-tube shear read the larger side pressures: the difference.
            pairOut(rec::LargerShellPressure, i) = pairOut(rec::LargerTubePressure, i) = diff;
        }
        out(rec::DifferentialUsed) = out(rec::TubeBendPressure);
        s_.shellPressure = out(rec::ShellBendPressure);
        s_.tubePressure = out(rec::TubeBendPressure);
    } else {
        const float PsE = Pt < 0.f ? Ps - Pt : Ps;
        const float PtE = Ps < 0.f ? Pt - Ps : Pt;
        for (int i = 1; i <= 2; ++i) {
            pairOut(rec::ShellSidePressure, i) = PsE;
            pairOut(rec::ShellNetPressure, i) =
                s_.extension ? PsE - pairOut(rec::BoltPressureM2, i) : 0.f;
            pairOut(rec::ShellBendPressure, i) =
                std::max(std::fabs(pairOut(rec::ShellSidePressure, i)),
                         std::fabs(pairOut(rec::ShellNetPressure, i)));
            pairOut(rec::LargerShellPressure, i) = pairOut(rec::ShellBendPressure, i);
            pairOut(rec::TubeSidePressure, i) = PtE;
            pairOut(rec::TubeBoltedPressure, i) =
                s_.extension ? PtE + pairOut(rec::BoltPressureM1, i) : 0.f;
            pairOut(rec::TubeBendPressure, i) =
                std::max(std::fabs(pairOut(rec::TubeSidePressure, i)),
                         std::fabs(pairOut(rec::TubeBoltedPressure, i)));
            pairOut(rec::LargerTubePressure, i) = pairOut(rec::TubeBendPressure, i);
        }
        s_.shellPressure = PsE;
        s_.tubePressure = PtE;
    }
    if (s_.configuration == cfg::OutsidePacked && !perPlateForm()) packedHead();
}

// Outside-packed floating head: the pressures on the packing diameter dp.
void Stat::packedHead() {
    const float Ps = work(wk::ShellPressure), Pt = work(wk::TubePressure);
    const float A = work(wk::TshOD);
    out(rec::PackingFactor) = kPackedC;
    const float dp = std::sqrt(std::max(4.f * work(wk::PackingArea) / kPi, 0.f));
    out(rec::PackingDiameter) = dp;
    out(rec::GoverningDiameter) = workPositive(wk::ChannelGasketDiameter)
                                      ? work(wk::ChannelGasketDiameter)
                                      : work(wk::ShellGasketDiameter);
    const float c = out(rec::PackingFactor);
    const float ring = A * A - dp * dp;
    for (int i = 1; i <= 2; ++i) {
        const float Gs = pairOut(rec::ShellG, i), Gc = pairOut(rec::ChannelG, i);
        const float denS = A * c * c * Gs * Gs, denC = A * c * c * Gc * Gc;
        pairOut(rec::ShellBendPressure, i) =
            Pt + guarded(Ps * kPackedFactor * ring * (A - dp) / denS, denS != 0.f,
                         "packed head with A or G 0");
        pairOut(rec::TubeBendPressure, i) =
            Pt + guarded(Ps * kPackedFactor * ring * (A - dp) / denC, denC != 0.f,
                         "packed head with A or G 0");
        pairOut(rec::ShellSidePressure, i) = pairOut(rec::TubeSidePressure, i) =
            Pt + guarded(Ps * ring / (dp * dp), dp > 0.f, "packed head with packing area 0");
    }
    out(rec::PackingArea) = work(wk::PackingArea);
}

// Bending and shear thicknesses of condition i.
void Stat::thicknesses(int i) {
    const long c = s_.configuration;
    const float Fs = pairOut(rec::ShellF, i), Gs = pairOut(rec::ShellG, i);
    const float Fc = pairOut(rec::ChannelF, i), Gc = pairOut(rec::ChannelG, i);
    const bool shellInt = workPositive(wk::ShellIntegral);
    const bool channelInt = workPositive(wk::ChannelIntegral);
    const bool uTubeBolting =
        c == cfg::UTube && work(wk::FrontHeadType) != code::tsh::kFrontHeadType34;
    if (uTubeBolting) {
        // U-tube tubesheet: the larger bolting moment carried into the side not integral.
        float added = 0.f;
        if (e_.run.rc(rc::TshAttachLabel) == code::tsh::kAttachRecess)
            added = e_.run.rc(rc::TshRecessLabel) * e_.run.rc(rc::StdLengthFactor);
        if (work(wk::ConfinedJoint) == kConfinedJoint || s_.temaClass == kClassR)
            added += kBoltedAdditionIn * lengthUnit();
        out(rec::BoltedAddition) = added;
        if (perPlateForm()) {
            ringSearch(i);
        } else {
        const bool perPlate = perPlateDouble();
        const bool bolted =
            perPlate || (!(shellInt && channelInt) &&
                         !(!shellInt && !channelInt && s_.option <= kOptionNoBolting));
        if (bolted) {
            const float M = std::max(work(wk::Moment1), work(wk::Moment2));
            out(rec::LargerMoment) = M;
            if (!shellInt && s_.option != kOptionNoBolting) {
                pairOut(rec::UShellBoltPressure, i) =
                    boltPressure(M, Fs, Gs, "U-tube bolting with F or G 0");
                pairOut(rec::ShellBendPressure, i) =
                    s_.shellPressure + pairOut(rec::UShellBoltPressure, i);
            }
            if (!channelInt && s_.option != kOptionNoBolting) {
                pairOut(rec::UChannelBoltPressure, i) =
                    boltPressure(M, Fc, Gc, "U-tube bolting with F or G 0");
                pairOut(rec::TubeBendPressure, i) =
                    s_.tubePressure + pairOut(rec::UChannelBoltPressure, i);
            }
        }
        }
    } else if (s_.extension && !perPlateForm()) {
        // Flanged extension: bending on the extension's gasket diameter and shear with the
        // larger side pressures.
        const float Gf = work(wk::ExtensionGasketDiameter);
        pairOut(rec::ExtShellBending, i) = bending(Fs, Gf, pairOut(rec::LargerShellPressure, i));
        pairOut(rec::ExtChannelBending, i) = bending(Fc, Gf, pairOut(rec::LargerTubePressure, i));
        pairOut(rec::ExtShellShear, i) = shear(pairOut(rec::LargerShellPressure, i));
        pairOut(rec::ExtTubeShear, i) = shear(pairOut(rec::LargerTubePressure, i));
    }
    if (c == cfg::ExternallySealed && !perPlateForm()) pairOut(rec::ShellBendPressure, i) = 0.f;
    if (!(pairOut(rec::ShellBending, i) > 0.f))
        pairOut(rec::ShellBending, i) = bending(Fs, Gs, pairOut(rec::ShellBendPressure, i));
    if (!(pairOut(rec::ChannelBending, i) > 0.f))
        pairOut(rec::ChannelBending, i) = bending(Fc, Gc, pairOut(rec::TubeBendPressure, i));
    out(rec::ShearDiameter) = work(wk::ShearDiameter);
    float Psh = pairOut(rec::ShellBendPressure, i), Ptu = pairOut(rec::TubeBendPressure, i);
    if (c == cfg::UTube) {
        Psh = pairOut(rec::LargerShellPressure, i);
        Ptu = pairOut(rec::LargerTubePressure, i);
    } else if (c == cfg::OutsidePacked && !perPlateForm()) {
        Psh = Ptu = pairOut(rec::ShellSidePressure, i);
    }
    pairOut(rec::ShellShear, i) = shear(Psh);
    pairOut(rec::TubeShear, i) = shear(Ptu);
}

// Ring-thickness search of a plate bolted on one side: the ratio x of ring to plate
// thickness grows until the ring thickness 1.38 sqrt(R) over the plate thickness returns it.
// Plate 2 on the shell side, plate 1 on the channel side; the largest ring thickness of the
// call raises the TEMA minimum.
void Stat::ringSearch(int i) {
    const bool shellSide = plate_ == kShellPlate;
    const float F = pairOut(shellSide ? rec::ShellF : rec::ChannelF, i);
    const float G = pairOut(shellSide ? rec::ShellG : rec::ChannelG, i);
    const float P = shellSide ? s_.shellPressure : s_.tubePressure;
    const float M = std::max(work(wk::Moment1), work(wk::Moment2));
    out(rec::LargerMoment) = M;
    const float A = work(wk::TshOD), S = out(rec::Allowable), eta = out(rec::LigamentEfficiency);
    const float h = (A - G) / 2.f;
    const long boltWord = shellSide ? rec::UShellBoltPressure : rec::UChannelBoltPressure;
    const long pressureWord = shellSide ? rec::ShellBendPressure : rec::TubeBendPressure;
    const long bendWord = shellSide ? rec::ShellBending : rec::ChannelBending;
    const long ringWord = shellSide ? rec::ShellRing : rec::ChannelRing;
    if (!(A - G > 0.f) || !(eta > 0.f) || !(S > 0.f) || !(G > 0.f) || !(F > 0.f)) {
        hostStatusLine(e_, 1,
                       " V_STAT - ring thickness not searched: A - G, G, F, eta or S not above 0,"
                       " component " + std::to_string(component()));
        return;
    }
    const float G3 = G * G * G, F3 = F * F * F;
    // The last accepted values of this search: none before its first accepted try.
    float xnA = 0.f, trA = 0.f, MbA = 0.f, TA = 0.f;
    bool stored = false;
    for (int n = 0; n < kRatioTries && !stored; ++n) {
        const float x = kRatioFirst + kRatioStep * static_cast<float>(n);
        const float x3 = x * x * x;
        const float Mb = (kRingMomentFactor / eta * h * F3 * P * G3 * x3 - M * G -
                          kRingPressureFactor * h * P * G3) /
                         (G + kRingStiffness / eta * x3 * h);
        const float bolt = -kBoltFactor * Mb / (F * F * G3);
        pairOut(boltWord, i) = finite(bolt);
        pairOut(pressureWord, i) = finite(P + bolt);
        const float T = bending(F, G, pairOut(pressureWord, i));
        const float R = (Mb + M + kRingPressureFactor * P * G * G * h) / ((A - G) * S);
        float xn = xnA, tr = trA, MbUsed = MbA, TUsed = TA;
        if (R > 0.f && T > 0.f) {
            tr = kRingThicknessFactor * std::sqrt(R);
            xn = tr / T;
            xnA = xn, trA = tr, MbA = Mb, TA = T;
            MbUsed = Mb, TUsed = T;
        }
        if (!(std::fabs(x - xn) <= kRatioTolerance || !(R > 0.f))) continue;
        stored = true;
        if (!shellSide && !(R > 0.f)) break;  // the channel side keeps nothing then
        pairOut(bendWord, i) = finite(TUsed);
        pairOut(ringWord, i) = finite(tr);
        if (pairOut(ringWord, i) > s_.ringMax) {
            s_.ringMax = pairOut(ringWord, i);
            out(rec::RingBending) = pairOut(bendWord, i);
            out(rec::RingMoment) = finite(MbUsed);
            out(rec::GoverningPressure) = P;
            out(rec::GoverningDiameter) = G;
            m_.M(ts::TemaGasketDiameter, slot::FrontTubesheet) = G;
            out(rec::LeverArm) = h;
            out(rec::RingRatio) = finite(xn);
        }
    }
    out(rec::Extension) = out(rec::ExtensionCopy) = s_.ringMax;
    s_.tmin = std::max(s_.tmin, s_.ringMax);
}

// Governing bending and shear thicknesses and the required thickness of each condition.
void Stat::governing() {
    const auto largest = [&](long first, long second) {
        return std::max(
            {pairOut(first, 1), pairOut(first, 2), pairOut(second, 1), pairOut(second, 2)});
    };
    out(rec::Required) = out(rec::Required + 1) = s_.tmin;
    const float bendShell = largest(rec::ShellBending, rec::ExtShellBending);
    const float bendChannel = largest(rec::ChannelBending, rec::ExtChannelBending);
    out(rec::GoverningBending) = std::max(bendShell, bendChannel);
    const float shearShell = largest(rec::ShellShear, rec::ExtShellShear);
    const float shearTube = largest(rec::TubeShear, rec::ExtTubeShear);
    out(rec::GoverningShear) = std::max(shearShell, shearTube);
    if (s_.configuration == cfg::UTube && s_.doubleType >= kDoubleTwoPlates && !perPlateForm()) {
        const bool perPlate = perPlateDouble();
        m_.M(ts::TemaBending, slot::FrontTubesheet) =
            perPlate ? bendChannel : out(rec::GoverningBending);
        m_.M(ts::TemaShear, slot::FrontTubesheet) = perPlate ? shearTube : out(rec::GoverningShear);
        m_.M(ts::TemaBending, slot::FrontSecondPlate) =
            perPlate ? bendShell : out(rec::GoverningBending);
        m_.M(ts::TemaShear, slot::FrontSecondPlate) =
            perPlate ? shearShell : out(rec::GoverningShear);
    }
    for (int i = 1; i <= 2; ++i) {
        float& req = pairOut(rec::Required, i);
        for (long first :
             {rec::ShellBending, rec::ChannelBending, rec::ExtShellBending, rec::ExtChannelBending,
              rec::ShellShear, rec::TubeShear, rec::ExtShellShear, rec::ExtTubeShear})
            req = std::max(req, pairOut(first, i));
    }
    out(rec::RequiredThk) = std::max(out(rec::Required), out(rec::Required + 1));
}

// The extension bolted as a flange: its thickness by the flange rule and the extension
// thickness of the body-flange loads.
void Stat::extension() {
    if (!s_.extension || perPlateForm()) return;
    out(rec::GoverningDiameter) = workPositive(wk::ChannelGasketDiameter)
                                      ? work(wk::ChannelGasketDiameter)
                                      : work(wk::ShellGasketDiameter);
    if (s_.configuration == cfg::Floating)
        out(rec::GoverningDiameter) = work(wk::ExtensionGasketDiameter);
    float te = 0.f;
    if (!designCode3() && e_.input.cell(in::RearHeadType) != code::tsh::kRearIndexW) {
        float moment = 0.f, stress = 0.f;
        TSEXTK(e_, work(wk::TshOD), work(wk::Moment1), work(wk::Moment2),
               out(rec::GoverningDiameter), out(rec::Allowable), work(wk::TubePressure), moment,
               stress, te);
        out(rec::LargerMoment) = moment;
        out(rec::ExtensionAllowable) = stress;
    }
    out(rec::ExtensionCopy) = out(rec::Extension) = te;
    out(rec::RequiredThk) = std::max(out(rec::RequiredThk), te);
    const long comp = component();
    const long k = comp == slot::FrontTubesheet ? 1 : (comp == slot::RearTubesheet ? 2 : 0);
    if (k == 0) return;
    TshPairs& pairs = e_.tshPairs;
    pairs.pair(tshpair::DesignAllowable, k) = out(rec::Allowable);
    pairs.pair(tshpair::AmbientAllowable, k) = out(rec::AmbientAllowable);
    TSFLEX(pairs, k);
}

// A material valid for the required thickness in place of the one in hand; true when the
// design is to run again with it. At most kMaxSubstitutions per call, then the material in
// hand stands.
bool Stat::substitute() {
    const float current = out(rec::Material);
    for (const std::int64_t code : {propcode::ForThickness, propcode::ForSize}) {
        float t = 0.f;
        PROP(e_, code, current, t, out(rec::RequiredThk), 0.f);
        const float m = e_.materials.matProp(1);
        if (m == current || m == 0.f || !std::isfinite(m)) continue;
        if (s_.substitutions >= kMaxSubstitutions) {
            hostStatusLine(e_, 1,
                           " V_STAT - material " + std::to_string(toInt(current)) + " kept after " +
                               std::to_string(kMaxSubstitutions) + " substitutions, material " +
                               std::to_string(toInt(m)) + " not taken, component " +
                               std::to_string(component()));
            return false;
        }
        ++s_.substitutions;
        out(rec::Material) = m;
        if (code == propcode::ForSize) e_.store.work(wk::Material) = m;
        return true;
    }
    return false;
}

void Stat::run() {
    hostStatusLine(e_, 1, perPlateForm() ? kPlateEntryLine : kEntryLine);
    copies();
    for (bool again = true; again;) {
        if (s_.substitutions > 0) {
            // A new material: the bending thicknesses are found again with its allowable.
            for (long w = rec::ShellBending; w <= rec::ChannelBending + 1; ++w) out(w) = 0.f;
        }
        passStart();
        temaMinimum();
        cylinders();
        extensionIndicator();
        factors();
        boltingPressures();
        if (!allowables()) return;
        pressures();
        out(rec::LigamentEfficiency) =
            temaLigamentEfficiency(e_, toInt(work(wk::Pattern)), work(wk::Pitch), work(wk::TubeOD));
        for (int i = 1; i <= 2; ++i) thicknesses(i);
        governing();
        extension();
        again = substitute();
    }
    if (!perPlateForm()) WriteResultReal(e_, kResultKey, out(rec::LigamentEfficiency));
}

}  // namespace

void V_STAT(Engine& e) {
    Stat(e, 0).run();
}

void V_STAT(Engine& e, std::int64_t plate) {
    if (plate != 1 && plate != kShellPlate) {
        hostStatusLine(e, 1, " V_STAT - plate " + std::to_string(plate) + " is neither 1 nor 2");
        return;
    }
    Stat(e, static_cast<long>(plate)).run();
}

}  // namespace kalvo
