#pragma once
// The working object of the TEMA fixed-tubesheet design (tsfix.cpp, tsfix_joint.cpp): the
// constants of the rules, the terms and demand of one design condition and the object of one
// call, shared by the thickness design and the expansion-joint and stress checks.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/cells/cylinder.h"
#include "core/cells/expjoint.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tsfix.h"
#include "core/records/tsfixplate.h"
#include "core/records/tshaux.h"
#include "core/slots.h"
#include "engine.h"
#include "expjoints/bellows.h"
#include "extpress/charts.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"
#include "tubesheets/joint/tjload.h"
#include "tubesheets/tema/tsfix.h"
#include "tubesheets/tema/tshformulas.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo::tsfixwork {

namespace w = tsfix::work;
namespace r = tsfix::rec;
namespace tsc = cells::tubesheet;

inline constexpr std::string_view kStatus = " V_TSFIX - Calculating fixed tubesheets";
inline constexpr std::string_view kFaultLead = " V_TSFIX - ";
inline constexpr std::string_view kFaultTail = ": tubesheets not designed";
inline constexpr std::string_view kBadPlateSet =
    " V_TSFIX - plate set not 1 or 2: double tubesheet plates not designed";
inline constexpr std::string_view kRestartLimit =
    " V_TSFIX - tubesheet material changed at every design; the last material stands";

inline constexpr float kMillion = 1.0e6f;
inline constexpr float kModulusUnitFactor = 1000.f;  // given moduli in 10^3 stress units
inline constexpr float kNoteGDivisor = 0.85f;        // allowables with material note flag 1
inline constexpr float kLigamentTriangular = 0.907f, kLigamentSquare = 0.785f;
inline constexpr long kSquarePattern = 3, kRotatedSquarePattern = 4;
inline constexpr float kReferenceF = 70.f, kReferenceC = 20.f;  // reference temperature T0
inline constexpr float kOneInch = 1.f;                          // shell end cut for EFFMOD
inline constexpr float kGrooveCut = 0.1875f;                    // 3/16 in off the TEMA minimum
inline constexpr float kGrooveExtension = 0.25f;                // 1/4 in extension allowance
inline constexpr float kFLow = 0.02f, kFHigh = 0.05f;           // t/D bounds of the F factor
inline constexpr float kFConst = 1.1333f, kFSlope = 6.666f, kFMin = 0.8f, kFMax = 1.f;
inline constexpr float kMomentFactor = 6.2f;  // bending pressure of a flange moment
inline constexpr float kFqBase = 0.25f, kFqF = 0.6f, kFqConst = 300.f, kFqMin = 1.f;
inline constexpr float kFsConst = 3.25f, kFsSlope = 0.5f, kFsMin = 1.25f, kFsMax = 2.f;
inline constexpr float kEffConst = 0.4f, kEffK = 1.5f;  // effective pressure factors
inline constexpr float kShearConst = 0.31f;
inline constexpr float kSettled = 1.5f;  // per cent
inline constexpr int kPassLimit = 50;
inline constexpr int kPairRuns = 100;
inline constexpr int kRestartLimitCount = 10;
inline constexpr long kIntegralLow = 30, kIntegralHigh = 39, kFlangedHead33 = 33;
inline constexpr long kHeadFamily3 = 3, kHeadFamily2 = 2;
inline constexpr long kJointNoMinimum4 = 4, kJointNoMinimum5 = 5;
inline constexpr std::int64_t kClassR = 3;
inline constexpr float kSegmentedShell = 60.f;
inline constexpr float kAttachRecess = 2.f;
inline constexpr long kNonFerrousLow1 = 3000, kNonFerrousHigh1 = 3999;
inline constexpr long kNonFerrousLow2 = 13000, kNonFerrousHigh2 = 13999;
// Tube buckling and the shell in longitudinal compression.
inline constexpr float kTwoPiSquared = 19.7393f, kPiSquared = 9.86965f;
inline constexpr float kFixityMin = 0.6f, kFixityMax = 1.f;
inline constexpr float kFsStart = 2.f;
inline constexpr float kChartA = 0.125f;
inline constexpr float kPsiToSI = 0.006894757f, kPsiToMetric = 7.0307e-4f;
inline constexpr float kPdWeight = 0.5f;
inline constexpr float kPiJoint = 3.1416f, kPiCases = 3.1415927f;
inline constexpr long kJointCases = 4;  // temperature cases with the joint's J
inline constexpr float kLoadFactor = 4.f;
inline constexpr float kSpringTerm = 10.f;  // (Do - ts) ts Es 10^6 / (10 L)
// Expansion-joint starting values, in inches (times the inch of the run).
inline constexpr float kSmallShell = 30.f, kMidShell = 36.f, kThickShell = 0.625f;
inline constexpr float kCountSmall = 6.f, kCountMid = 8.f, kCountThick = 12.f, kCountThin = 10.f;
inline constexpr float kDiameterMult = 2.f, kDiameterMultSmall = 3.f, kSmallJointShell = 24.f;
inline constexpr float kThinWall = 0.25f, kMidWall = 0.5f;
inline constexpr float kThickMultThin = 4.f, kThickMultMid = 3.f, kThickMultThick = 2.f;
inline constexpr float kMaxElements = 5.f;
inline constexpr float kChosenLow = 90.f, kChosenHigh = 100.f;
inline constexpr float kAnalysisComponent = 2.f;  // input 586: joints through the analysis component
inline constexpr float kWarningSwitch = 1.f;      // input 1376: the stress checks post Warnings
inline constexpr float kClassNone = 4.f, kCodeOnly = 1.f;
inline constexpr float kGivenJointLow = 4.f, kGivenJointHigh = 5.f;
inline constexpr int kResizeLimit = 200;
inline constexpr int kExtraPasses = 1;  // the design runs again until the counter exceeds this
inline constexpr int kFlags = 6;
inline constexpr std::string_view kUnsettled =
    " V_TSFIX - the thickness iteration did not settle in 50 passes (message 247); the design "
    "stops with the last thicknesses";
inline constexpr std::string_view kResizeStop =
    " V_TSFIX - expansion joint resized 200 times without success; the last joint stands";

inline float finite(float v) { return std::isfinite(v) ? v : 0.f; }

// The entry of largest magnitude among those whose `use` flag is set (the first of equal
// ones); 0 when none is used.
inline float largest(std::initializer_list<float> values, std::initializer_list<bool> use) {
    float best = 0.f;
    bool any = false;
    auto u = use.begin();
    for (float v : values) {
        const bool on = u == use.end() ? true : *u++;
        if (!on) continue;
        if (!any || std::fabs(v) > std::fabs(best)) best = v;
        any = true;
    }
    return best;
}

// F factor of a cylinder of thickness ratio x = t/D.
inline float bendingF(float x) {
    if (x <= kFLow) return kFMax;
    if (x >= kFHigh) return kFMin;
    return std::clamp(kFConst - kFSlope * x, kFMin, kFMax);
}

inline bool changedBeyond(float now, float before) {
    if (before == 0.f) return now != before;
    return std::fabs(now / before * 100.f - 100.f) > kSettled;
}

inline bool bellowsType(float index) {
    return index == 3.f || index == 4.f || index == 6.f || index == 7.f;
}

// The largest of the weighted entries at or above 0 and the smallest of the negative ones
// (each 0 when there is none); entries 3, 5, 6 and 7 (those with Pd) count half.
inline void tensionCompression(const float (&list)[7], float& tension, float& compression) {
    tension = 0.f;
    compression = 0.f;
    for (long j = 0; j < 7; ++j) {
        const float v = (j == 2 || j >= 4) ? kPdWeight * list[j] : list[j];
        if (v >= 0.f) tension = std::max(tension, v);
        else compression = std::min(compression, v);
    }
}

// The terms of one design condition on which its effective pressures and the thicknesses
// they ask stand, fixed once its length, J, Fq and Pd are known.
struct ConditionTerms {
    float psFactor = 0.f, ptFactor = 0.f;  // Ps'/Ps and Pt'/Pt
    float Pd = 0.f, PBa = 0.f, PBb = 0.f;  // differential expansion and flange moment pressures
    float dj = 0.f;                        // (Dj / G)^2 - 1
    bool j0 = false;                       // J = 0: a joint without stiffness
    long diffOption = 0;                   // 2: the differential-pressure design
    float F = 0.f, Fc = 0.f, G = 0.f, eta = 0.f;
    bool shear = false;     // a shear diameter DL is given
    float shearTerm = 0.f;  // 0.31 DL / (1 - do / p): the shear thickness is shearTerm / S |V|
};

// What one condition asks at the shell-side and tube-side pressures Ps, Pt and the allowable
// S: the effective pressures, the bending lists (RCB-7.132) and the shear lists (RCB-7.133)
// with the pressures they pick, and the four thicknesses.
struct ConditionDemand {
    float PsE = 0.f, PtE = 0.f;
    std::array<float, 6> shellBend{};  // differential option off
    std::array<float, 4> tubeBend{};
    bool tubeByJ0 = false;            // the tube-side pressure of a joint without stiffness
    std::array<float, 7> diffBend{};  // differential option on
    float Pshell = 0.f, Ptube = 0.f;
    float bendShell = 0.f, bendTube = 0.f;
    std::array<float, 6> shellShear{};
    enum class TubeShear { J0, Pair, DiffPair } tubeShearKind = TubeShear::J0;
    std::array<float, 2> tubeShear{};
    std::array<float, 7> diffShear{};
    float Vs = 0.f, Vt = 0.f;
    float shearShell = 0.f, shearTube = 0.f;

    float governing(float minimum) const {
        return finite(std::max({bendShell, bendTube, shearShell, shearTube, minimum}));
    }
};

// What one condition asks (RCB-7.132, RCB-7.133) at the pressures Ps, Pt and the allowable S.
ConditionDemand conditionDemand(const ConditionTerms& t, float Ps, float Pt, float S);

class FixedTubesheets {
  public:
    FixedTubesheets(Engine& e, const TsFixSteps& steps, long plateSet)
        : e_(e), m_(e.master), steps_(steps), plateSet_(plateSet) {}
    void run();

  private:
    Engine& e_;
    MasterArray& m_;
    const TsFixSteps& steps_;
    // 0 the tubesheet pair; 1 or 2 the tube-side or shell-side plates of a double tubesheet,
    // each set designed for its own side's pressure alone.
    const long plateSet_;

    bool perPlate() const { return plateSet_ != 0; }
    // Slot of tubesheet `idx` (1 front, 2 rear) of the set in hand.
    long tshSlot(long idx) const {
        return (plateSet_ == 2 ? slot::FrontSecondPlate : slot::FrontTubesheet) + idx - 1;
    }
    float tshOD(long idx) const {
        if (plateSet_ == 2) return W(w::ShellOD);
        return W(idx == 1 ? w::FrontTshOD : w::RearTshOD);
    }
    float momentA(long idx) const {
        return plateSet_ == 2 ? 0.f : W(idx == 1 ? w::FrontMomentA : w::RearMomentA);
    }
    float momentB(long idx) const {
        return plateSet_ == 2 ? 0.f : W(idx == 1 ? w::FrontMomentB : w::RearMomentB);
    }
    // An input override that only the pair design applies.
    float pairInput(long id) const { return perPlate() ? 0.f : finite(e_.input.cell(id)); }

    float W(long word) const { return finite(e_.store.work(word)); }
    float& out(long word) { return e_.store.out(word); }
    float rc(long word) const { return e_.run.rc(word); }
    void put(long word, float v) { out(word) = finite(v); }

    bool fault(std::string_view quantity) {
        hostStatusLine(e_, 1,
                       std::string(kFaultLead) + std::string(quantity) + std::string(kFaultTail));
        return false;
    }
    float property(std::int64_t code, float material, float temperature) {
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        return finite(e_.materials.matProp(1));
    }
    // An allowable from the material data with the material-note division. Under design
    // code 3 the material data already answer the yield's share the design takes (yield /
    // 1.5): it is not divided again.
    float allowable(float material, float temperature, bool noteDivision) {
        float s = property(propcode::Allowable, material, temperature);
        if (noteDivision && MATNOT(e_, material, s, temperature).flag == 1.f) s /= kNoteGDivisor;
        return s;
    }

    bool setUp();
    void jointStart();
    bool readMaterials();
    void compressiveAllowables();
    bool designJoint(long c, float L);
    void stresses(long c, long k, float Fq, float Pd, float PsE, float PtE);
    void jointLoads(long idx);
    bool decide();
    bool resize();
    void post(std::int64_t number, std::int64_t kind, float component, float v1 = 0.f,
              float v2 = 0.f);
    void finalMessages();
    void body();
    bool readTubesheetData();
    bool designPair();
    bool designTubesheet(long idx);
    bool iterate(long idx, long c, long k, float& T, float& Treq);
    void repickMaterials(bool& changed);

    // Data of the call.
    bool code3_ = false;
    float inch_ = 1.f, step_ = 0.f, eta_ = 0.f;
    float Do_ = 0.f, ts_ = 0.f, tc_ = 0.f, Pt_ = 0.f, Ps_ = 0.f, Tt_ = 0.f, Ts_ = 0.f;
    float do_ = 0.f, tt_ = 0.f, N_ = 0.f, p_ = 0.f, a1_ = 0.f, a2_ = 0.f, tubeLength_ = 0.f;
    float shellMetal_ = 0.f, tubeMetal_ = 0.f, tshMetal_ = 0.f, tubeDesignT_ = 0.f;
    float tshDesignT_ = 0.f;
    float Et_ = 0.f, St_ = 0.f, alphaS_ = 0.f, alphaT_ = 0.f, Es_ = 0.f, strain_ = 0.f;
    std::array<float, 2> E_{}, S_{};
    std::array<bool, 2> allowableFromData_{};
    long diffOption_ = 0;
    bool different_ = false;
    bool haveCarried_ = false;
    std::array<float, 2> carried_{};  // design thicknesses of the previous pair run
    std::array<float, 2> design_{}, effective_{};
    float Syt_ = 0.f, Ss_ = 0.f, Sc_ = 0.f, fsMin_ = kFsStart;
    std::array<float, 3> shellComp_{};  // shell compressive allowable by geometry
    bool messageSwitch_ = false, codeOnly_ = false, analysis_ = false;

    // The expansion joint.
    bool joint_ = false;     // conditions 2 and 4
    bool failure_ = false;   // a flag of the joint design is above 0
    bool abandoned_ = false;  // flag 1: the pass is abandoned
    // The thickness iteration of a condition ran out of passes (message 247): every search
    // that would run it again (the pair runs, the joint decision, resizing, extra passes and
    // material restarts) ends, and the design stands with the last thicknesses.
    bool unsettled_ = false;
    float s_ = 0.f, Dej_ = 0.f, Dej0_ = 0.f, DejMax_ = 0.f, tj_ = 0.f, tjMax_ = 0.f;
    float tOuter_ = 0.f, n_ = 1.f;
    std::array<std::array<float, kFlags>, 2> flags_{};
    bool overUntested_ = false, overTested_ = false;

    // Data of the tubesheet in hand.
    float S_cur_ = 0.f, E_cur_ = 0.f, Tmin_ = 0.f;
    std::array<float, 3> shellID_{}, channelID_{}, shellT_{}, channelT_{}, Fs_{}, Fc_{};
    std::array<float, 3> K_{}, fs_{}, ft_{}, PBa_{}, PBb_{};
    // The terms of the last condition of each geometry (1 uncorroded, 2 corroded).
    std::array<ConditionTerms, 3> terms_{};

    // The rating of a given plate (GivenPlateRating) from the terms of both conditions.
    void rateGivenPlate(long idx, float given);
    float carriedShare(float plate, float S) const;
    bool headFamily3_ = false;
    float Ma_ = 0.f, Mb_ = 0.f;
};

}  // namespace kalvo::tsfixwork
