// TEMA fixed tubesheets: the expansion joint of the design (its starting size, its design and
// resizing, the decision whether the unit needs one), the shell and tube stresses, the tube
// and shell compressive allowables, the tube joint loads and the closing messages.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "tubesheets/tema/tsfix_work.h"
#include "tubesheets/uhx/failed_checks.h"

namespace kalvo::tsfixwork {

// Sets the starting size of the joint and the limits within which resize() may enlarge it. Wall
// and diameter limits are in inches times inch_, so the same rules serve every unit system. With
// s_ = 0.5 in, a 40 in shell of 0.5 in wall takes count 10 and starts at 40 + 10 x 0.5 = 45 in;
// above 0.625 in wall it would take 12.
void FixedTubesheets::jointStart() {
    const float D = Do_, t = ts_;
    s_ = rc(rc::PadMargin) / 2.f;
    float count = kCountSmall;
    if (D > kSmallShell * inch_) count = kCountMid;
    if (D > kMidShell * inch_) count = t > kThickShell * inch_ ? kCountThick : kCountThin;
    Dej0_ = D + count * s_;
    float mD = rc(rc::JointDiameterMult) > 1.f ? rc(rc::JointDiameterMult) : kDiameterMult;
    if (D < kSmallJointShell * inch_)
        mD = rc(rc::JointDiameterMultSmall) > 1.f ? rc(rc::JointDiameterMultSmall)
                                                  : kDiameterMultSmall;
    // The input multiplier has the last word over the run constants, but only above 1; a blank or
    // smaller value leaves the multiplier chosen so far.
    const float in149 = finite(e_.input.cell(in::JointDiameterMultiplier));
    if (in149 > 1.f) mD = in149;
    // The limit stops one step short because resize() compares before it adds s_: the largest
    // diameter tried is then at most mD * D. For D = 40 in, multiplier 2 and s_ = 0.5 in the limit
    // is 79.5 in, and the last step may reach 80 in.
    DejMax_ = mD * D - s_;
    // Thin shells may thicken the joint relatively more: a 0.375 in wall takes multiplier 3 and so
    // a limit of 1.125 in. No step is taken off here, so resize() may pass tjMax_ by up to one
    // step.
    float mt = t <= kThinWall * inch_ ? kThickMultThin
               : t <= kMidWall * inch_ ? kThickMultMid
                                       : kThickMultThick;
    const float in148 = finite(e_.input.cell(in::JointThicknessMultiplier));
    if (in148 > 1.f) mt = in148;
    else if (rc(rc::JointThicknessMult) > 0.f) mt = rc(rc::JointThicknessMult);
    tjMax_ = mt * t;
    if (!bellowsType(W(w::JointTypeIndex))) {
        n_ = W(w::JointElementsGiven) > 0.f ? W(w::JointElementsGiven) : 1.f;
        // Without a given thickness the shell wall is rounded down to a whole number of steps:
        // 0.4375 in with a 0.125 in step starts at 0.375 in. A zero step keeps the wall as it is.
        tj_ = W(w::JointThkGiven) > 0.f      ? W(w::JointThkGiven)
              : step_ > 0.f                  ? std::floor(t / step_) * step_
                                             : t;
        Dej_ = Dej0_;
        if (W(w::JointODGiven) > 0.f) {
            Dej_ = W(w::JointODGiven);
            m_.M(cells::expjoint::FixedJointOD) = Dej_;
        }
        // A positive value is used as given, a value above -1 up to 0 stands for the shell wall,
        // and -1 or less means no outer thickness.
        tOuter_ = W(w::JointOuterThkGiven) > 0.f   ? W(w::JointOuterThkGiven)
                  : W(w::JointOuterThkGiven) > -1.f ? t
                                                    : 0.f;
    } else if (!(perPlate() && code3_)) {
        // For a bellows the inside diameters come straight from the given outside diameter: 40 in
        // with a 0.5 in wall gives 39 in, and 39.25 in corroded with a 0.125 in allowance. Where
        // designJoint() calls V_BELLEJ, it later replaces both with the crest diameter.
        const float wall =
            W(w::JointOuterThkGiven) > 0.f ? W(w::JointOuterThkGiven) : W(w::JointThkGiven);
        const float id = W(w::JointODGiven) - 2.f * wall;
        put(r::JointID(1), id);
        put(r::JointID(2), id + 2.f * W(w::JointCorrosion));
    }
}

// Finds the tube buckling stress Sc_, which stresses() divides by the safety factor of each
// condition, and the shell compressive allowables for both geometries. It must therefore run
// before stresses(), decide() and finalMessages().
void FixedTubesheets::compressiveAllowables() {
    // Tube buckling: radius of gyration, end fixity, slenderness, Cc and Sc.
    const float di = do_ - 2.f * tt_;
    // Radius of gyration of a ring section. A 0.75 in tube with 0.065 in wall has di = 0.62 in and
    // r = 0.243 in.
    const float r = std::sqrt(std::max(do_ * do_ + di * di, 0.f)) / 4.f;
    put(r::Gyration, r);
    // A positive end fixity is held between 0.6 and 1. Zero stays zero and a negative value
    // becomes zero, which makes the slenderness 0 and puts the tube at its full yield in the
    // short-column branch.
    float k = W(w::EndFixity);
    if (k > 0.f && k < kFixityMin) k = kFixityMin;
    if (k > kFixityMax) k = kFixityMax;
    if (k < 0.f) k = 0.f;
    e_.tubesheets.aux.pair(tshaux::EndFixity, 1) = k;
    e_.tubesheets.aux.pair(tshaux::EndFixity, 2) = k;
    const float span = W(w::TubeSpan);
    const float klr = r > 0.f ? finite(k * span / r) : 0.f;
    put(r::Slenderness, klr);
    // Et_ is in millions of stress units, hence kMillion. Cc is the slenderness at which the
    // elastic formula gives half the yield; both branches below meet there at Syt_ / 2, so Sc has
    // no jump.
    const float Cc = Syt_ > 0.f ? finite(std::sqrt(std::max(kTwoPiSquared * Et_ * kMillion / Syt_, 0.f)))
                                : 0.f;
    put(r::Cc, Cc);
    // This is a reference into the shared record: when the tube span is 0 nothing is assigned, and
    // Sc_ takes the value the record already holds.
    float& Sc = e_.tubesheets.fix.bucklingStress;
    if (span != 0.f) {
        if (!(Syt_ > 0.f) || !(r > 0.f)) {
            Sc = 0.f;
            hostStatusLine(e_, 1,
                           " V_TSFIX - tube yield or radius of gyration not above 0: no tube "
                           "buckling stress");
        } else if (Cc > klr) {
            // Short columns. With Et_ = 29, Syt_ = 30000 psi, k = 0.8 and a 30 in span on r =
            // 0.243 in, klr is about 98.6 and Cc about 138, so Sc is about 19300 psi.
            Sc = finite(Syt_ * (1.f - klr / (2.f * Cc)));
        } else {
            Sc = klr > 0.f ? finite(kPiSquared * Et_ * kMillion / (klr * klr)) : 0.f;
        }
    }
    Sc_ = Sc;
    // Starting value for the smallest safety factor; stresses() only lowers it from here.
    fsMin_ = kFsStart;

    // The shell in longitudinal compression, uncorroded and corroded.
    const float Ro = Do_ / 2.f;
    const float unit = rc(rc::UnitSystem);
    // The chart step expects deg F and answers in psi, so the temperature is converted on the way
    // in for unit systems 2 and up, and B on the way out.
    const float tempF = unit >= 2.f ? Ts_ * 1.8f + 32.f : Ts_;
    const std::array<long, 2> words = {w::ShellThkForComp, w::ShellThkForCompCorr};
    for (long k2 = 1; k2 <= 2; ++k2) {
        const float t = W(words[static_cast<std::size_t>(k2 - 1)]);
        float B = 0.f;
        if (Ro > 0.f && t > 0.f) {
            // Chart entry from the outside radius: Ro = 20 in and t = 0.5 in give A = 0.125 / 40 =
            // 0.003125.
            const float A = kChartA / (Ro / t);
            B = finite(steps_.chartB(e_, W(w::ShellMaterial), tempF, A));
            if (unit == 2.f) B *= kPsiToSI;
            else if (unit == 3.f) B *= kPsiToMetric;
        }
        // Without usable geometry or a positive chart value the tensile allowable Ss_ stands in
        // for B. A given allowable replaces the result below for both geometries and is not capped
        // at Ss_.
        if (!(B > 0.f)) B = Ss_;
        shellComp_[static_cast<std::size_t>(k2)] = std::min(Ss_, B);
        if (W(w::ShellCompAllowGiven) > 0.f)
            shellComp_[static_cast<std::size_t>(k2)] = W(w::ShellCompAllowGiven);
    }
    put(r::ShellCompAllowable, shellComp_[1]);
    put(r::ShellCompAllowableCorr, shellComp_[2]);
    m_.M(cells::cylinder::ShellCompAllowable) = shellComp_[1];
    m_.M(cells::cylinder::ShellDiv2Fha) = shellComp_[2];
}

// Shell and tube stresses, tube joint load and tube compressive allowable of condition `c` with
// geometry `k` (1 uncorroded, 2 corroded). Conditions 1 and 3 are without the joint, 2 and 4 with
// it. The safety factor TubeFs(c) must be in the record beforehand. Compressive stresses are
// stored negative, so decide() and finalMessages() compare their magnitudes.
void FixedTubesheets::stresses(long c, long k, float Fq, float Pd, float PsE, float PtE) {
    const bool diff = diffOption_ != 0;
    const float G = shellID_[static_cast<std::size_t>(k)], ts = shellT_[static_cast<std::size_t>(k)];
    // Shell.
    const float dP = Pt_ - PtE;
    // The order of the entries matters, because tensionCompression() halves entries 3, 5, 6 and 7
    // by position, those that hold Pd. For dP = 100, PsE = 50 and Pd = 400 the weighted list is
    // 100, 50, -200, 150, -150, -175, -125: tension 150, compression -200.
    float sl[7] = {dP, PsE, -Pd, dP + PsE, dP - Pd, PsE - Pd, dP + PsE - Pd};
    // In the differential-pressure design shell-side and tube-side pressure act together, so the
    // entries with only one of them are zeroed; a zero can raise neither the tension nor the
    // compression.
    if (diff) sl[0] = sl[1] = sl[4] = sl[5] = 0.f;
    for (long j = 1; j <= 7; ++j) put(r::ShellLoadList(c, j), sl[j - 1]);
    float tension = 0.f, compression = 0.f;
    tensionCompression(sl, tension, compression);
    // Turns a pressure into longitudinal shell stress: Do_ = 40 in and ts = 0.5 in give 19.75, so
    // a compression of -200 psi becomes -3950 psi.
    const float Cs = ts > 0.f ? (Do_ - ts) / (4.f * ts) : 0.f;
    put(r::ShellCompStress(c), Cs * compression);
    put(r::ShellGovStress(c), Cs * std::max(tension, std::fabs(compression)));
    // Tubes.
    const float Qt = PtE - ft_[static_cast<std::size_t>(k)] * Pt_ / Fq;
    const float Qs = PsE - fs_[static_cast<std::size_t>(k)] * Ps_ / Fq;
    put(r::Qt(c), Qt);
    put(r::Qs(c), Qs);
    float tl[7] = {Qt, -Qs, Pd, Qt - Qs, Qt + Pd, Pd - Qs, Qt - Qs + Pd};
    if (diff) tl[0] = tl[1] = tl[2] = tl[4] = tl[5] = 0.f;
    for (long j = 1; j <= 7; ++j) put(r::TubeLoadList(c, j), tl[j - 1]);
    tensionCompression(tl, tension, compression);
    const float tubeSection = kLoadFactor * N_ * tt_ * (do_ - tt_);
    const float Ct = tubeSection > 0.f ? finite(Fq * G * G / tubeSection) : 0.f;
    put(r::TubeCompStress(c), Ct * compression);
    put(r::TubeTensStress(c), Ct * tension);
    // Tube joint load.
    const float jl[3] = {diff ? 0.f : Qt, diff ? 0.f : -Qs, Qt - Qs};
    for (long j = 1; j <= 3; ++j) put(r::JointLoadList(c, j), jl[j - 1]);
    const float P = largest({jl[0], jl[1], jl[2]}, {});
    put(r::JointPressure(c), P);
    // Load of one tube: the pressure on the circle of diameter G, times Fq, shared among N_ tubes.
    // Fq = 1, P = 100 psi, G = 20 in and 200 tubes give about 157 lb.
    put(r::JointLoad(c), N_ > 0.f ? kPiJoint * Fq * P * G * G / (kLoadFactor * N_) : 0.f);
    // Allowable tube compressive stress of the condition.
    const float Fs = out(r::TubeFs(c));
    float allow = Fs > 0.f ? finite(Sc_ / Fs) : 0.f;
    // fsMin_ carries over from one condition to the next, so the record word rests on the smallest
    // factor met so far. With Sc_ = 19300 and factors 2 and then 1.6 it goes from 9650 to about
    // 12060, before the cap at St_.
    fsMin_ = std::min(fsMin_, Fs > 0.f ? Fs : fsMin_);
    float word88 = finite(Sc_ / fsMin_);
    if (word88 > St_) {
        word88 = St_;
        allow = St_;
    }
    put(r::TubeCompAllowable, word88);
    e_.tubesheets.aux.words(tshaux::TubeCompAllowable(c)) = finite(allow);
}

// Designs the joint for the length `L` and leaves its inside diameters and spring rates in the
// record. Bellows types go to V_BELLEJ unless design code 3 applies; everything else goes to
// EXJDES_New. False means that the pass is abandoned.
bool FixedTubesheets::designJoint(long c, float L) {
    e_.store.work(w::JointLength) = L;
    const float index = W(w::JointTypeIndex);
    if (bellowsType(index) && !code3_) {
        BellowsArgs a;
        a.designTemp = m_.M(cells::side::ShellSideDesignTemp);
        a.material = m_.M(col::Material, slot::ExpansionJoint);
        a.shellOD = m_.M(col::OD, slot::Shell);
        a.shellThickness = m_.M(col::Thickness, slot::Shell);
        a.givenThickness = m_.M(cells::expjoint::BellowsPlyThickness);
        a.callerPressure = Ps_;
        a.height = finite(e_.input.cell(in::ExpJointValue1399));
        const float ra = W(w::JointDimFirst), rb = W(w::JointDimFirst + 1);
        // Type 6 takes the first dimension as its radius; the other bellows types take the larger
        // of the first two.
        a.insideRadius = index == 6.f ? ra : std::max(ra, rb);
        a.movement = out(r::DeltaL);
        // The bellows data of the input: the ring material EJRM, the pitch (input 1400), the
        // plies, the given spring rates, the convolutions CONV, the allowable, the convolution
        // radii, tangent and collar, the forming, the collar material, the toroidal data,
        // the given diameters and mean radius, and the shell's corrosion allowance.
        const auto input = [this](long id) { return finite(e_.input.cell(id)); };
        a.ringMaterial = m_.M(tsc::JointRingMaterial);
        a.pitch = m_.M(cells::expjoint::ExpJointCell120);
        a.plies = input(in::BellowsPlies);
        a.givenSpringNew = input(in::ExpJointRateNewGiven);
        a.givenSpringCorroded = input(in::ExpJointRateCorrodedGiven);
        a.convolutions = m_.M(tsc::JointConvolutions);
        a.form = index;
        a.outsideDiameter = m_.M(cells::expjoint::ExpJointOD);
        a.allowable = input(in::ExpJointAllowableGiven);
        a.crestRadius = input(in::BellowsCrestRadius);
        a.rootRadius = input(in::BellowsRootRadius);
        a.tangentLength = input(in::BellowsEndTangent);
        a.collarThickness = input(in::BellowsCollarThickness);
        a.collarLength = input(in::BellowsCollarLength);
        a.forming = input(in::BellowsHeatTreatment);
        a.collarMaterial = m_.M(tsc::JointSecondMaterial);
        a.toroidalRadius = input(in::ToroidalRadius);
        a.toroidalLength = input(in::ToroidalLength);
        a.meanDiameter = input(in::BellowsMeanDiameter);
        a.insideDiameter = input(in::BellowsInsideDiameter);
        a.meanRadius = input(in::BellowsMeanRadius);
        a.corrosion = std::max(0.f, m_.M(cells::side::ShellSideCorrosion));
        a.ringTangent = input(in::BellowsRingTangent);
        steps_.V_BELLEJ(e_, a);
        const float id = finite(a.crestDiameter);
        put(r::JointID(1), id);
        put(r::JointID(2), id);
        e_.expjoints.expJointCases.jointID(1) = id;
        e_.expjoints.expJointCases.jointID(2) = id;
        put(r::JointSpring(1), a.springRateNew);
        put(r::JointSpring(2), a.springRateCorroded);
        // The step receives the arguments by reference, so the form it leaves behind becomes the
        // joint type that later calls read.
        e_.store.work(w::JointTypeIndex) = finite(a.form);
    } else {
        FlangedJointArgs a;
        a.shellOD = Do_;
        a.shellThickness = ts_;
        a.outsideDiameter = Dej_;
        a.outsideDiameterMax = DejMax_;
        a.thickness = tj_;
        a.outerThickness = tOuter_;
        for (long i = 0; i < w::JointDimCount; ++i)
            a.dimensions[static_cast<std::size_t>(i)] = W(w::JointDimFirst + i);
        a.shellModulus = Es_;
        a.elements = n_;
        a.shellPressure = Ps_;
        a.tubePressure = Pt_;
        for (long i = 0; i < 2; ++i) {
            // Conditions 2 and 4 are the ones with the joint. Their pressures are read from the
            // record as it stands, so both must have been worked out before this call.
            const long cc = i == 0 ? 2 : 4;
            a.pd[static_cast<std::size_t>(i)] = out(r::Pd(cc));
            a.psEff[static_cast<std::size_t>(i)] = out(r::PsEff(cc));
            a.ptEff[static_cast<std::size_t>(i)] = out(r::PtEff(cc));
        }
        steps_.EXJDES_New(e_, a);
        put(r::JointID(1), a.insideDiameter[0]);
        put(r::JointID(2), a.insideDiameter[1]);
        put(r::JointSpring(1), a.springRate[0]);
        put(r::JointSpring(2), a.springRate[1]);
        put(r::JointValue44, a.value44);
        put(r::JointValue87, a.value87);
        bool first = false;
        for (std::size_t l = 0; l < 2; ++l) {
            for (std::size_t f = 0; f < kFlags; ++f) {
                flags_[l][f] = finite(a.flags[l][f]);
                // The flag is only raised here, so one failing check of either geometry is enough
                // to mark the joint as failed.
                if (flags_[l][f] > 0.f) failure_ = true;
            }
            if (flags_[l][0] == 1.f) first = true;
        }
        // Without the analysis component a first flag of exactly 1 ends the pass here, before the
        // given spring rates are applied.
        if (!analysis_ && first) {
            abandoned_ = true;
            return false;
        }
    }
    // Given spring rates replace the computed ones and so must come after the design. If only the
    // uncorroded rate is given, it serves both geometries.
    if (W(w::JointSpringGiven) > 0.f) {
        put(r::JointSpring(1), W(w::JointSpringGiven));
        put(r::JointSpring(2), W(w::JointSpringCorrGiven) > 0.f ? W(w::JointSpringCorrGiven)
                                                                : W(w::JointSpringGiven));
    }
    (void)c;
    return true;
}

// Finds the allowable tube joint loads for tubesheet `idx` from the expanded length in its design
// thickness. The design thickness, the tubesheet yield and the governing joint load must already
// be in the record.
void FixedTubesheets::jointLoads(long idx) {
    const float thickness = out(r::DesignThickness(idx));
    const float saved = rc(rc::CurrentComponent);
    // The current component is switched to the tubesheet for the TEXRHO call only and then put
    // back, so the rest of the run keeps its own.
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet + idx - 1);
    const ExpansionDepth depth = TEXRHO(e_, 0.f, thickness);
    e_.run.rc(rc::CurrentComponent) = saved;
    const float Sys = out(r::TshYield);
    // The yield ratio never exceeds 1: a 30000 psi tubesheet with 35000 psi tubes gives 0.857, a
    // stronger tubesheet gives 1. An unknown tube yield also gives 1.
    const float Fr = Syt_ > 0.f ? std::min(1.f, Sys / Syt_) : 1.f;
    put(r::YieldRatio, Fr);
    TubeJointArgs a;
    a.jointType = W(w::JointType);
    a.tubeOD = do_;
    a.wall = tt_;
    a.fy = Fr;
    a.tubeYield = Syt_;
    a.tshYield = Sys;
    a.allowable = St_;
    a.load = out(r::GoverningJointLoad);
    a.temperature = tshMetal_;
    a.expandedLength = finite(depth.length);
    // The plates start the friction coefficient afresh in every call: the joint loads then
    // take input 1687 or their default, as a coefficient carried from call to call would.
    a.friction = perPlate() ? 0.f : e_.tubesheets.fix.friction;
    TJLOAD(e_, e_.uhx.joint, a);
    if (!perPlate()) e_.tubesheets.fix.friction = a.friction;
    put(r::JointFe, a.fe);
    put(r::JointArea, a.area);
    for (long n = 1; n <= 10; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        put(r::FrUntested(n), a.frUntested[i]);
        put(r::LoadUntested(n), a.loadUntested[i]);
        put(r::LoadTested(n), a.loadTested[i]);
        // The record has room for the tested factors of joint types 1 to 3 and 7 to 10; entries 4
        // to 6 are not stored.
        if (n <= 3) put(r::FrTestedEarly(n), a.frTested[i]);
        if (n >= 7) put(r::FrTestedLate(n), a.frTested[i]);
    }
    // These marks are set and not cleared here, so an overload at one tubesheet survives the call
    // for the other.
    if (a.overUntested == 1.f) overUntested_ = true;
    if (a.overTested == 1.f) overTested_ = true;
}

void FixedTubesheets::post(std::int64_t number, std::int64_t kind, float component, float v1,
                           float v2) {
    // The message is posted with `component` as the current component, which is restored
    // afterwards.
    const float saved = rc(rc::CurrentComponent);
    e_.run.rc(rc::CurrentComponent) = component;
    PUTMSG(e_, number, kind, 0, 0, 0, v1, v2);
    e_.run.rc(rc::CurrentComponent) = saved;
}

// After the pair without joint: the first failing check of conditions 1 and 3 posts its
// message and asks for the joint. True when the design goes on with the joint.
bool FixedTubesheets::decide() {
    const float code = W(w::JointTypeCode);
    if (!codeOnly_) {
        const bool warn = finite(e_.input.cell(in::ExpJointOption)) == kWarningSwitch;
        const std::int64_t kind = warn ? msg::Warning : msg::Note;
        // Uncorroded before corroded, and within each the shell stress, tube tension, tube
        // compression, then shell compression. Only the first failure is told. The last check
        // still matters after the first, since the compressive allowable may be lower than Ss_.
        for (long k = 1; k <= 2; ++k) {
            const long c = k == 1 ? 1 : 3;
            std::int64_t number = 0;
            float component = 0.f;
            if (out(r::ShellGovStress(c)) > Ss_) {
                number = warn ? code::msgno::ShellStressWarning : code::msgno::ShellStressNote;
                component = static_cast<float>(slot::Shell);
            } else if (out(r::TubeTensStress(c)) > St_) {
                number = warn ? code::msgno::TubeTensionWarning : code::msgno::TubeTensionNote;
                component = static_cast<float>(slot::Tubes);
            } else if (std::fabs(out(r::TubeCompStress(c))) >
                       e_.tubesheets.aux.words(tshaux::TubeCompAllowable(c))) {
                number = warn ? code::msgno::TubeCompressionWarning
                              : code::msgno::TubeCompressionNote;
                component = static_cast<float>(slot::Tubes);
            } else if (std::fabs(out(r::ShellCompStress(c))) >
                       shellComp_[static_cast<std::size_t>(k)]) {
                number = warn ? code::msgno::ShellCompressionWarning
                              : code::msgno::ShellCompressionNote;
                component = static_cast<float>(slot::Shell);
            }
            if (number != 0) {
                post(number, kind, component);
                // A failing check asks for the joint unless the type code is negative; then the
                // message is posted but the design stays without a joint.
                return code >= 0.f;
            }
        }
    }
    // With no failing check, or with the checks switched off, only a type code strictly between 90
    // and 100 brings the joint in: 95 does, 100 does not.
    return code > kChosenLow && code < kChosenHigh;
}

// Resizing of a failing joint: diameter, then thickness, then element count. True when the
// design restarts with the new joint.
bool FixedTubesheets::resize() {
    const bool diameterGiven = W(w::JointODGiven) > 0.f;
    const bool thicknessGiven = W(w::JointThkGiven) > 0.f;
    // A zero step must skip this branch, or the diameter would stay below its limit and the later
    // choices would never be reached. The same holds for step_ below.
    if (!diameterGiven && s_ > 0.f && Dej_ <= DejMax_) {
        Dej_ += s_;
        return true;
    }
    if (!thicknessGiven && step_ > 0.f && tj_ <= tjMax_) {
        // Each new thickness starts again from the smallest diameter, so the whole diameter range
        // is tried for every thickness.
        if (!diameterGiven) Dej_ = Dej0_;
        tj_ += step_;
        return true;
    }
    if (!(W(w::JointElementsGiven) > 0.f)) {
        n_ += 1.f;
        if (n_ > kMaxElements) {
            // After five elements the count returns to 1 and is stored as if it had been given.
            // The next time diameter and thickness run out, the element branch is skipped and the
            // method returns false, which ends the search.
            e_.store.work(w::JointElementsGiven) = 1.f;
            n_ = 1.f;
        }
        if (!diameterGiven) Dej_ = Dej0_;
        if (!thicknessGiven) tj_ = RNDINC(ts_, 1.f, step_);
        return true;
    }
    n_ = W(w::JointElementsGiven);
    return false;
}

// Checks after the joint design (conditions 2 and 4), unless the stress-message switch is set:
// a shell or tube compressive stress above its allowable (Warning 135), a tube tension above St
// or a governing shell stress above Ss (Warning 134). Every failing stress is kept with the
// worst value of its part (the shell or the tubes) and its allowable. The tubesheet step may
// run these rules again on raised plates: the closing step tells (and rates the part on) only
// the checks of the last design, whose stresses the report prints.
void FixedTubesheets::finalMessages() {
    if (!joint_ || messageSwitch_) return;
    // A stress equal to its allowable passes. Each failure is noted under the first tubesheet of
    // the set in hand, together with the part it belongs to.
    const auto fails = [this](long part, std::int64_t number, float stress, float allowed) {
        if (stress > allowed) uhxchecks::note(e_, tshSlot(1), part, number, stress, allowed);
    };
    for (long k = 1; k <= 2; ++k) {
        const long c = k == 1 ? 2 : 4;
        fails(slot::Shell, code::msgno::JointCompression, std::fabs(out(r::ShellCompStress(c))),
              shellComp_[static_cast<std::size_t>(k)]);
        // The tube allowable is kept per condition, the shell allowable above per geometry, hence
        // the two indices `c` and `k`.
        fails(slot::Tubes, code::msgno::JointCompression, std::fabs(out(r::TubeCompStress(c))),
              e_.tubesheets.aux.words(tshaux::TubeCompAllowable(c)));
        fails(slot::Tubes, code::msgno::JointTension, out(r::TubeTensStress(c)), St_);
        fails(slot::Shell, code::msgno::JointTension, out(r::ShellGovStress(c)), Ss_);
    }
}

}  // namespace kalvo::tsfixwork
