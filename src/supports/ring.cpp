// The support ring of a vertical unit. The design reads the ring inputs, fills in default
// dimensions for the cross-section type and runs at most 20 passes; each pass works out
// the equivalent vertical load and the derived dimensions, analyses the ring and, from the
// checks that failed, enlarges one group of the dimensions the input left free. The checks
// of the last pass are posted as Warnings 472 to 480 for the ring (component 125), and the
// final dimensions go back to the support cells.
//
// The analysis treats the ring as a curved girder loaded along the load-line circle:
// allowable moments and shear from the section values, the allowable load from the
// bending-torsion interaction (k1, k2 by the number of supports) or the shear capacity, the
// largest bending moment, torque and shear between two supports scanned in one-degree
// steps from midway between them, the buckling of the gussets (plate buckling coefficient
// k by the aspect ratio c/b) and the width-to-thickness ratio of the horizontal plate.

#include "supports/ring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/console.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "supports/records.h"
#include "supports/versup.h"
#include "supports/windqu.h"

namespace kalvo {
namespace {

namespace rw = suprec::ring;
namespace sup = cells::supports;

constexpr float kPi = 3.1415925f;          // the ring analysis's own value of pi
constexpr float kInchPerMm = 0.03937008f;  // built-in dimensions are in millimetres
constexpr float kWidthAddMm = 100.f;       // the wider default ring of label word 223 = 2
constexpr float kWidthOptionOn = 2.f;
constexpr float kRingComponent = 125.f;  // the component every ring message is posted for
constexpr long kStatusLevel = 1;
constexpr int kPasses = 20;
constexpr float kNotGivenSupports = 99.f;  // m not given; means a continuous bearing
constexpr float kDefaultGussets = 4.f;
constexpr float kThinnestPlateMm = 6.f;  // the thinnest standard support plate
constexpr float kMostGussets = 8.f;
constexpr float kSlenderGusset = 10.f;  // w'/g above which a free gusset thickens
constexpr float kPlateRaise = 8.f;      // B and A at least 8 times a thickened plate
constexpr float kEccentricityLimit = 0.2f;
constexpr float kProportion = 5.f;  // min(h', w') above 5 times the thickest plate
constexpr long kScanDegrees = 180;  // bound of the one-degree scan
constexpr float kDegreeTolerance = 1e-4f;
constexpr float kModulusUnit = 1.0e6f;  // PROP code 8 answers in millions
constexpr std::size_t kNameChars = 60;
constexpr int kTypes = 4;
// The Warning of each check flag 1 to 9, in the order they are posted.
constexpr std::int64_t kFlagMessages[] = {472, 473, 474, 475, 476, 477, 478, 479, 480};
static_assert(std::size(kFlagMessages) == std::tuple_size_v<RingFlags>);

// Built-in dimensions in millimetres by cross-section type 1 to 4.
struct RingDefaults {
    float A, B, t1, t2, t3, g;
};
constexpr RingDefaults kDefaults[kTypes] = {
    {60.f, 60.f, 0.f, 0.f, 0.f, 0.f},
    {80.f, 80.f, 6.f, 0.f, 6.f, 6.f},
    {80.f, 80.f, 6.f, 6.f, 0.f, 6.f},
    {80.f, 80.f, 6.f, 6.f, 0.f, 6.f},
};

// k1 of the bending-torsion interaction by the whole number of supports.
float interactionK1(long m) {
    if (m == 3) return 1.9f;
    if (m < 4) return 1.8f;
    if (m <= 5) return 2.1f;
    if (m <= 7) return 2.7f;
    return 3.5f;
}

void logOnce(Engine& e, const std::string& text) {
    hostStatusLineOnce(e, kStatusLevel, text);
}

class RingAnalysis {
  public:
    RingAnalysis(Engine& e, const RingAnalysisArgs& a, RingFlags& flags)
        : e_(e), a_(a), flags_(flags) {}

    void run() {
        reserveKey();
        type_ = toInt(a_.type);
        supports();
        section();
        allowableLoad();
        alongTheRing();
        if (type_ >= 2 && type_ <= kTypes) gussetsAndPlate();
        store();
        if (std::min(h_, w_) <= kProportion * std::max({a_.t1, a_.t2, a_.t3, a_.g}))
            fail(ringflag::Proportion);
    }

  private:
    float& w(long n) { return record_[static_cast<std::size_t>(n - 1)]; }
    void fail(int flag) { flags_[static_cast<std::size_t>(flag - 1)] = 1; }

    // n / d; a d of 0 (a dimension or property the input left at 0) gives the term 0 and
    // fails check `flag`, with a status-log line naming the divisor.
    float quotient(float n, float d, int flag, std::string_view divisor) {
        if (d != 0.f) return n / d;
        fail(flag);
        logOnce(e_, " RNGANA - " + std::string(divisor) +
                        " is 0: its term is taken as 0 and check " + std::to_string(flag) +
                        " fails");
        return 0.f;
    }

    // The key is reserved once per run, with a record of zeros.
    void reserveKey() {
        if (e_.supports.ringKeyReserved) return;
        e_.supports.ringKeyReserved = true;
        for (long n = 1; n <= suprec::RecordSize; ++n) e_.store.out(n) = 0.f;
        storeSupportRecord(e_, compstore::FromOut, suprec::RingRecords);
    }

    // One support cannot carry a ring (m^2 - 1 = 0 in the moments): taken as two.
    void supports() {
        m_ = a_.m;
        mWhole_ = toInt(m_);
        if (mWhole_ == 1) {
            logOnce(e_, " RNGANA - a ring on one support is analysed on two supports");
            m_ = 2.f;
            mWhole_ = 2;
        }
        continuous_ = !(m_ >= 1.f);
    }

    void section() {
        d0_ = type_ == 2 || type_ == 3 ? a_.IDc : a_.OD;
        dr_ = d0_ + 2.f * a_.B;
        const RingCentreline cl = ringCentreline(type_, a_.A, a_.B, a_.t1, a_.t2, a_.t3);
        h_ = cl.h;
        w_ = cl.w;
        const auto sec = [&](std::int64_t code) {
            return RNGSEC(code, type_, w_, h_, a_.t1, a_.t2, a_.t3);
        };
        area_ = sec(5);
        fT_ = quotient(a_.S, a_.F, ringflag::Load, "stress divisor F");
        sigma_ = fT_;
        if (type_ == 2 || type_ == 3) {
            // The hoop stress of the pressure in the shell wall takes its share of the ring.
            const float d = 2.f * area_ * fT_;
            if (d != 0.f) {
                sigma_ = fT_ * (1.f - a_.P * h_ * a_.IDc / d);
            } else {
                sigma_ = 0.f;
                fail(ringflag::Load);
                logOnce(e_,
                        " RNGANA - ring section area or allowable stress is 0: the ring "
                        "carries no load");
            }
        }
        c1_ = sec(1);
        c2_ = sec(2);
        c3_ = sec(3);
        mtA_ = sigma_ * c1_;
        mbA_ = sigma_ * c2_;
        vA_ = sigma_ * c3_;
        k1_ = interactionK1(mWhole_);
        k2_ = mWhole_ > 2 ? 0.7f : 1.1f;
        c4_ = sec(4);
        dc_ = d0_ + a_.t2 + 2.f * c4_;
        epsL_ = quotient(a_.Dload - dc_, dr_, ringflag::LoadLine, "ring outer diameter Dr");
        epsS_ = quotient(a_.OD - dc_, dr_, ringflag::ShellLine, "ring outer diameter Dr");
        if (std::fabs(epsL_) > kEccentricityLimit) fail(ringflag::LoadLine);
        if (std::fabs(epsS_) > kEccentricityLimit) fail(ringflag::ShellLine);
    }

    void allowableLoad() {
        if (continuous_) {
            // A negative eccentricity bends the ring the other way: its magnitude counts.
            const float d = std::fabs(epsL_ - epsS_) * dr_;
            if (d == 0.f) {
                logOnce(e_,
                        " RNGANA - continuous bearing without eccentricity: no bending, the "
                        "allowable load is not limiting");
                qa_ = 0.f;
                return;
            }
            qa_ = 4.f * kPi * mbA_ / d;
        } else {
            if (mtA_ == 0.f) {
                fail(ringflag::Load);
                logOnce(e_,
                        " RNGANA - allowable torsional moment is 0: the allowable load "
                        "from bending and torsion is taken as 0");
                qa1_ = 0.f;
            } else {
                const float ratio = mbA_ / mtA_;
                const float root = std::sqrt(k1_ * k1_ + k2_ * k2_ * ratio * ratio);
                qa1_ = quotient(4.f * kPi * mbA_, dr_ * root, ringflag::Load,
                                "ring outer diameter Dr");
            }
            qv_ = 2.f * vA_;
            qa_ = std::min(qa1_, qv_);
        }
        if (a_.Q > qa_) fail(ringflag::Load);
    }

    void alongTheRing() {
        if (continuous_)
            mMax_ = std::fabs(epsL_ - epsS_) * a_.Q * dr_ / (4.f * kPi);
        else
            scan();
        if (mMax_ > mbA_) fail(ringflag::Bending);
        if (mtMax_ > mtA_) fail(ringflag::Torsion);
        if (vMax_ > vA_) fail(ringflag::Shear);
    }

    // The moments and shear between two supports, from midway between them.
    void scan() {
        beta_ = kPi / m_;
        const float s = std::sin(beta_);
        const float lever = beta_ / s * (1.f + epsL_);
        const float k = a_.Q * dr_ / (4.f * kPi);
        const float m2 = m_ * m_;
        const float d = m2 - 1.f;
        const float shear = a_.Q / (2.f * kPi);
        // Whole degrees counted, so that the last angle is the first one not below beta
        // (46 values for m = 4, 24 for m = 8) however the angle sums round.
        const float lastDegree = 180.f / m_ - kDegreeTolerance;
        for (long j = 0; j <= kScanDegrees; ++j) {
            const float theta = static_cast<float>(j) * kPi / 180.f;
            const float cm = std::cos(m_ * theta), sm = std::sin(m_ * theta);
            const float ma =
                std::fabs(lever * std::cos(theta) - (1.f + epsS_) * (1.f + cm / d)) * k;
            const float mb =
                std::fabs(lever * std::cos(theta) - (1.f + epsS_) * (1.f - cm / d)) * k;
            const float mc = std::fabs(theta + (m2 * epsS_ + 1.f) * sm / (m_ * d) - lever) * k;
            const float md = std::fabs(theta + (1.f - m2 * epsS_) * sm / (m_ * d) - lever) * k;
            const float ve = std::fabs(theta + sm / m_) * shear;
            const float vf = std::fabs(theta - sm / m_) * shear;
            larger(mMax_, thetaM_, ma, theta);
            larger(mMax_, thetaM_, mb, theta);
            larger(mtMax_, thetaT_, mc, theta);
            larger(mtMax_, thetaT_, md, theta);
            larger(vMax_, thetaV_, ve, theta);
            larger(vMax_, thetaV_, vf, theta);
            if (!(static_cast<float>(j) < lastDegree)) break;
        }
    }
    static void larger(float& largest, float& at, float value, float theta) {
        if (value > largest) {
            largest = value;
            at = theta;
        }
    }

    void gussetsAndPlate() {
        sigmaG_ = fT_;
        if (a_.E != 0.f) {
            r_ = 1000.f * sigmaG_ / a_.E;
        } else {
            fail(ringflag::Gusset);
            fail(ringflag::PlateRatio);
            logOnce(e_,
                    " RNGANA - modulus of elasticity is 0: r is taken as 0 and checks 5 "
                    "and 6 fail");
        }
        y_ = quotient(a_.c, a_.b, ringflag::Gusset, "gusset width b");
        const char* aspect = "gusset aspect ratio c/b";
        if (type_ == 2) {
            k_ = 24.f;
            if (y_ <= 1.f) {
                const float s = y_ + quotient(1.f, y_, ringflag::Gusset, aspect);
                k_ = y_ == 0.f ? 0.f : 6.f * s * s;
            }
        } else {
            k_ = 7.7f;
            if (y_ <= 1.64f) {
                const float inv = quotient(1.f, y_ * y_, ringflag::Gusset, aspect);
                k_ = y_ == 0.f ? 0.f : 6.f * (inv + 0.56f + 0.13f * y_ * y_);
            }
        }
        qg_ = quotient(a_.Q, a_.ng, ringflag::Gusset, "number of gussets");
        const float lambda = quotient(a_.b, 10.f * a_.g, ringflag::Gusset, "gusset thickness g");
        const float x =
            quotient(r_, k_, ringflag::Gusset, "gusset buckling coefficient k") * lambda * lambda;
        red_ = 1.f / std::sqrt(x * x + 1.f);
        gA_ = sigmaG_ * a_.b * a_.g * red_;
        if (qg_ > gA_) fail(ringflag::Gusset);
        k0_ = type_ == 2 ? 24.f : 7.7f;
        bt_ = quotient(a_.b, a_.t1, ringflag::PlateRatio, "plate thickness t1");
        lim_ = 10.f * std::sqrt(quotient(k0_, r_, ringflag::PlateRatio, "stress ratio r"));
        if (bt_ > lim_) fail(ringflag::PlateRatio);
    }

    // Words 1 to 63 of the record; a word this analysis does not form for its case (the
    // support values of a continuous bearing, the gusset values of a solid bar) is 0.
    void store() {
        const float twoPi = 2.f * kPi;
        w(rw::Type) = a_.type;
        w(rw::Load) = a_.Q;
        w(rw::MaterialAllowable) = a_.S;
        w(rw::Modulus) = a_.E;
        w(rw::Pressure) = a_.P;
        w(rw::StressDivisor) = a_.F;
        w(rw::Height) = a_.A;
        w(rw::Width) = a_.B;
        w(rw::GussetWidth) = a_.b;
        w(rw::GussetHeight) = a_.c;
        w(rw::PlateThickness) = a_.t1;
        w(rw::SecondWall) = a_.t2;
        w(rw::OuterPlate) = a_.t3;
        w(rw::GussetThickness) = a_.g;
        w(rw::CorrodedID) = a_.IDc;
        w(rw::ShellOD) = a_.OD;
        w(rw::LoadLineDiameter) = a_.Dload;
        w(rw::Supports) = m_;
        w(rw::Gussets) = a_.ng;
        w(rw::Temperature) = a_.T;
        w(rw::ReferenceDiameter) = d0_;
        w(rw::OuterDiameter) = dr_;
        w(rw::ShellODCopy) = a_.OD;
        w(rw::CentreHeight) = h_;
        w(rw::CentreWidth) = w_;
        w(rw::Area) = area_;
        w(rw::RingAllowable) = sigma_;
        w(rw::TorsionValue) = c1_;
        w(rw::BendingValue) = c2_;
        w(rw::ShearValue) = c3_;
        w(rw::AllowableTorsion) = mtA_;
        w(rw::AllowableBending) = mbA_;
        w(rw::AllowableShear) = vA_;
        w(rw::K1) = k1_;
        w(rw::K2) = k2_;
        w(rw::LoadBendingTorsion) = qa1_;
        w(rw::LoadShear) = qv_;
        w(rw::AllowableLoad) = qa_;
        w(rw::CentroidOffset) = c4_;
        w(rw::CentroidDiameter) = dc_;
        w(rw::LoadEccentricity) = epsL_;
        w(rw::ShellEccentricity) = epsS_;
        w(rw::HalfSpacing) = beta_;
        w(rw::Spacing) = continuous_ ? 0.f : twoPi / m_;
        w(rw::MaxBending) = mMax_;
        w(rw::MaxTorsion) = mtMax_;
        w(rw::MaxShear) = vMax_;
        w(rw::BendingAngle) = thetaM_;
        w(rw::TorsionAngle) = thetaT_;
        w(rw::ShearAngle) = thetaV_;
        w(rw::GussetAllowable) = sigmaG_;
        w(rw::StressRatio) = r_;
        w(rw::AspectRatio) = y_;
        w(rw::Buckling) = k_;
        w(rw::LoadPerGusset) = qg_;
        w(rw::Reduction) = red_;
        w(rw::GussetLoadAllowable) = gA_;
        w(rw::PlateCoefficient) = k0_;
        w(rw::WidthRatio) = bt_;
        w(rw::WidthRatioLimit) = lim_;
        w(rw::Weight) = a_.W;
        w(rw::SupportDistance) = a_.distance;
        w(rw::AddedMoment) = a_.M0;
        for (long n = 1; n <= suprec::RecordSize; ++n)
            e_.store.out(n) = n <= rw::Words ? w(n) : 0.f;
        storeSupportRecord(e_, compstore::FromOut, suprec::RingRecords);
    }

    Engine& e_;
    const RingAnalysisArgs& a_;
    RingFlags& flags_;
    std::array<float, rw::Words> record_{};
    long type_ = 0, mWhole_ = 0;
    bool continuous_ = true;
    float m_ = 0.f, d0_ = 0.f, dr_ = 0.f, h_ = 0.f, w_ = 0.f, area_ = 0.f, fT_ = 0.f, sigma_ = 0.f,
          c1_ = 0.f, c2_ = 0.f, c3_ = 0.f, c4_ = 0.f, mtA_ = 0.f, mbA_ = 0.f, vA_ = 0.f, k1_ = 0.f,
          k2_ = 0.f, qa1_ = 0.f, qv_ = 0.f, qa_ = 0.f, dc_ = 0.f, epsL_ = 0.f, epsS_ = 0.f,
          beta_ = 0.f, mMax_ = 0.f, mtMax_ = 0.f, vMax_ = 0.f, thetaM_ = 0.f, thetaT_ = 0.f,
          thetaV_ = 0.f, sigmaG_ = 0.f, r_ = 0.f, y_ = 0.f, k_ = 0.f, qg_ = 0.f, red_ = 0.f,
          gA_ = 0.f, k0_ = 0.f, bt_ = 0.f, lim_ = 0.f;
};

// A ring dimension of the input: given when positive; a given one never changes.
struct Dimension {
    float v = 0.f;
    bool given = false;
};

class RingDesign {
  public:
    explicit RingDesign(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        if (e_.run.trace.tracing()) consoleLine(e_, " +++ Enter VDVSRING +++");
        const float savedComponent = rc(rc::CurrentComponent);
        rc(rc::CurrentComponent) = kRingComponent;
        setUp();
        RingFlags flags{};
        // The last pass enlarges nothing: the dimensions written back are the ones analysed,
        // those of the record and the report.
        for (int pass = 1; pass <= kPasses; ++pass) {
            flags = analyse();
            if (pass == kPasses || !enlarge(flags)) break;
        }
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i] != 0) PUTMSG(e_, kFlagMessages[i], msg::Warning);
        rc(rc::CurrentComponent) = savedComponent;
        m_.M(sup::BasePlate, slot::FirstSupport) = t1_.v;
        m_.M(sup::SaddleBaseWidth) = B_.v;
        m_.M(sup::BasePlateDepth) = A_.v;
        m_.M(sup::SaddleRibs) = ng_.v;
        m_.M(sup::SaddleWebThickness) = g_.v;
        m_.M(sup::WearPlate) = t2_.v;
    }

  private:
    float& rc(long word) { return e_.run.rc(word); }
    float input(long id) { return e_.input.cell(id); }
    Dimension dimension(long id) {
        const float v = input(id);
        return v > 0.f ? Dimension{v, true} : Dimension{};
    }
    void status(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }

    void setUp() {
        f_ = m_.M(cells::general::UnitSystem) <= 1.f ? kInchPerMm : 1.f;
        std::int64_t status = compstore::Done;
        DSKIO(e_, compstore::Read, 0, 0, slot::Shell, status);  // the shell record (not used)
        material();
        const float tc =
            m_.M(cells::cylinder::ShellThickness) - m_.M(cells::side::ShellSideCorrosion);
        tc_ = tc;
        od_ = m_.M(cells::cylinder::ShellOD);
        idc_ = od_ - 2.f * tc;
        w_ = m_.M(cells::general::FullWeight);
        // The moment on the ring: the moment given and the overturning moment of the wind
        // and seismic step (input 97 chooses it), as the legs and the skirt take it; a
        // ring that carried the weight alone would be designed short of its loads.
        m0_ = input(in::AddedOverturningMoment) + lateralSupportMoment(e_);
        p_ = rc(rc::ShellSideDesignPressure);
        distance_ = m_.M(sup::SupportADistance);
        const float divisor = input(in::RingStressDivisor);
        fDivisor_ =
            divisor > 0.f ? divisor : (m_.M(cells::general::DesignCodeSpec) <= 1.f ? 1.f : 2.f);
        c0_ = rc(rc::RingWidthOption) == kWidthOptionOn ? kWidthAddMm * f_ : 0.f;
        st_ = rc(rc::LengthStep);
        ringType();
        A_ = dimension(in::RingHeight);
        B_ = dimension(in::RingWidth);
        t1_ = dimension(in::RingPlateThickness);
        t2_ = dimension(in::RingSecondWall);
        t3_ = dimension(in::RingOuterPlate);
        ng_ = dimension(in::RingGussetCount);
        b_ = dimension(in::RingGussetWidth);
        c_ = dimension(in::RingGussetHeight);
        g_ = dimension(in::RingGussetThickness);
        offset_ = dimension(in::RingLoadLineOffset);
        const float m = input(in::RingSupportCount);
        supports_ = m > 0.f ? m : kNotGivenSupports;
        // The load line given by its offset lies where the input puts it, from the width as
        // given (0 when the width is not given).
        if (offset_.given) dLoad_ = 2.f * (od_ / 2.f + B_.v - offset_.v);
        defaults();
        countsFit();
    }

    // The gussets stand side by side around the shell, their inner edges welded to it, each as
    // thick as its plate (given, or the type's own, which the passes only thicken): more than
    // the shell's circumference, pi OD, holds cannot fit, and the gussets of the type are
    // taken. The supports bear the ring side by side, each at least the thinnest standard
    // plate (6 mm) wide: more than the ring's outer circumference, pi (OD + 2 B) with the
    // width B given or the type's, holds cannot fit, and a continuous bearing is taken.
    void countsFit() {
        const auto why = [&](float circle, float most, const char* what, float width, const char* taken) {
            return "a circumference of " + std::to_string(circle) + " holds at most " + std::to_string(std::lround(most)) +
                   " " + what + " " + std::to_string(width) + " wide; " + taken;
        };
        const float shell = kPi * od_;
        if (ng_.given && g_.v > 0.f && shell > 0.f && ng_.v > std::floor(shell / g_.v)) {
            DropUnfittingCount(e_, static_cast<long>(kRingComponent), in::RingGussetCount,
                               why(shell, std::floor(shell / g_.v), "gussets", g_.v, "the gussets of the ring type are taken"));
            ng_ = Dimension{};
            ng_.v = type_ == 1 ? 0.f : kDefaultGussets;
        }
        const float ring = kPi * (od_ + 2.f * B_.v), plate = kThinnestPlateMm * f_;
        if (ring > 0.f && supports_ > std::floor(ring / plate)) {
            DropUnfittingCount(e_, static_cast<long>(kRingComponent), in::RingSupportCount,
                               why(ring, std::floor(ring / plate), "supports", plate, "a continuous bearing is taken"));
            supports_ = 0.f;
        }
    }

    void material() {
        const float material = m_.M(sup::SupportMaterial);
        const float t = m_.M(cells::side::ShellSideDesignTemp);
        t_ = t;
        float at = t;
        PROP(e_, propcode::Allowable, material, at, 0.f, 0.f);
        s_ = e_.materials.matProp(1);
        at = t;
        PROP(e_, propcode::Modulus, material, at, 0.f, 0.f);
        modulus_ = e_.materials.matProp(1) * kModulusUnit;
        at = t;
        PROP(e_, propcode::Name, material, at, 0.f, 0.f);
        e_.supports.ring.assign(e_.materials.matProp.text.view().substr(0, kNameChars));
    }

    void ringType() {
        const float t = input(in::RingType);
        type_ = 4;
        if (t >= 1.f && t < static_cast<float>(kTypes + 1)) {
            type_ = toInt(t);
        } else if (t >= static_cast<float>(kTypes + 1)) {
            status(" VDVSRING - ring type " + std::to_string(toInt(t)) +
                   " is none of 1 to 4: taken as 4");
        }
    }

    // The built-in dimensions of the type for those the input left free, rounded up to the
    // dimension step.
    void defaults() {
        const RingDefaults& d = kDefaults[type_ - 1];
        const auto fill = [&](Dimension& x, float millimetres, float add) {
            if (x.given) return;
            const float v = RNDINC(millimetres * f_ + add, 1.f, st_);
            x.v = v > 0.f ? v : 0.f;
        };
        fill(A_, d.A, 0.f);
        fill(B_, d.B, c0_);
        fill(t1_, d.t1, 0.f);
        fill(t2_, d.t2, 0.f);
        fill(t3_, d.t3, 0.f);
        fill(g_, d.g, 0.f);
        if (!ng_.given) ng_.v = type_ == 1 ? 0.f : kDefaultGussets;
        if (supports_ == kNotGivenSupports) supports_ = 0.f;
    }

    RingFlags analyse() {
        if (!offset_.given) {
            offset_.v = (B_.v - c0_) / 2.f;
            dLoad_ = 2.f * (od_ / 2.f + B_.v - offset_.v);
        }
        float added = 0.f;
        if (dLoad_ != 0.f) {
            added = 4.f * m0_ / dLoad_;
        } else if (m0_ != 0.f) {
            logOnce(e_, " VDVSRING - load-line diameter is 0: the added moment is left out");
        }
        q_ = w_ + added;
        if ((type_ == 2 || type_ == 3) && !t2_.given && tc_ > 0.f) t2_.v = tc_;
        if (!b_.given) {
            b_.v = type_ == 2 ? B_.v - t3_.v : type_ == 3 ? B_.v : type_ == 4 ? B_.v - t2_.v : 0.f;
        }
        if (!c_.given) {
            c_.v = type_ == 2 || type_ == 3 ? A_.v - 2.f * t1_.v : type_ == 4 ? A_.v - t1_.v : 0.f;
        }
        centre_ = ringCentreline(type_, A_.v, B_.v, t1_.v, t2_.v, t3_.v);
        const RingAnalysisArgs a{static_cast<float>(type_),
                                 q_,
                                 s_,
                                 modulus_,
                                 t_,
                                 p_,
                                 fDivisor_,
                                 A_.v,
                                 B_.v,
                                 b_.v,
                                 c_.v,
                                 t1_.v,
                                 t2_.v,
                                 t3_.v,
                                 g_.v,
                                 idc_,
                                 od_,
                                 dLoad_,
                                 supports_,
                                 ng_.v,
                                 w_,
                                 distance_,
                                 m0_};
        RingFlags flags{};
        RNGANA(e_, a, flags);
        return flags;
    }

    // A free plate one step thicker, and the free height and width at least 8 times it.
    bool thicken(Dimension& t) {
        if (t.given) return false;
        t.v += st_;
        raise(B_, kPlateRaise * t.v);
        raise(A_, kPlateRaise * t.v);
        return st_ != 0.f;
    }
    static void raise(Dimension& x, float least) {
        if (!x.given) x.v = std::max(x.v, least);
    }
    static bool grow(Dimension& x, float step) {
        if (x.given) return false;
        x.v += step;
        return step != 0.f;
    }

    // Acts on the checks of a pass; true when a dimension changed and a pass follows.
    bool enlarge(const RingFlags& f) {
        const auto set = [&](int n) { return f[static_cast<std::size_t>(n - 1)] != 0; };
        if (set(ringflag::Load) || set(ringflag::Bending) || set(ringflag::Torsion) ||
            set(ringflag::Shear)) {
            const Dimension a = A_, b = B_;
            bool changed = false;
            if (type_ == 1) {
                const bool higher = grow(A_, st_);
                const bool wider = grow(B_, st_);
                changed = higher || wider;
            } else {
                changed = thicken(t1_);
                if (type_ == 4) {
                    changed = thicken(t2_) || changed;
                } else if (type_ == 2) {
                    changed = thicken(t3_) || changed;
                }
            }
            return changed || A_.v != a.v || B_.v != b.v;
        }
        if (set(ringflag::Gusset)) {
            if (!g_.given && centre_.w / g_.v > kSlenderGusset) return grow(g_, st_);
            if (ng_.given || ng_.v >= kMostGussets) return false;
            ng_.v += 1.f;
            if (ng_.v == 5.f || ng_.v == 7.f) ng_.v += 1.f;
            return true;
        }
        if (set(ringflag::PlateRatio) && !t1_.given) {
            const Dimension a = A_, b = B_;
            return thicken(t1_) || A_.v != a.v || B_.v != b.v;
        }
        return false;
    }

    Engine& e_;
    MasterArray& m_;
    long type_ = 4;
    float f_ = 1.f, st_ = 0.f, c0_ = 0.f, tc_ = 0.f, od_ = 0.f, idc_ = 0.f, w_ = 0.f, m0_ = 0.f,
          p_ = 0.f, t_ = 0.f, distance_ = 0.f, fDivisor_ = 1.f, s_ = 0.f, modulus_ = 0.f,
          supports_ = 0.f, dLoad_ = 0.f, q_ = 0.f;
    Dimension A_, B_, t1_, t2_, t3_, ng_, b_, c_, g_, offset_;
    RingCentreline centre_;
};

}  // namespace

RingCentreline ringCentreline(long type, float A, float B, float t1, float t2, float t3) {
    switch (type) {
        case 1:
            return {A, B};
        case 2:
            return {A - t1, B + t2 / 2.f - t3 / 2.f};
        case 3:
            return {A - t1, B + t2 / 2.f};
        case 4:
            return {A - t1 / 2.f, B - t2 / 2.f};
        default:
            return {};
    }
}

float RNGSEC(std::int64_t code, std::int64_t type, float w, float h, float t1, float t2, float t3) {
    if (type < 1 || type > kTypes) return 0.f;
    switch (code) {
        case 1:  // torsion value c1
            switch (type) {
                case 1: {
                    const float a = std::max(w, h), b = std::min(w, h);
                    return a * b * b / 4.f - b * b * b / 12.f;
                }
                case 2:
                    return h * w * std::min({t1, t2, t3});
                case 3:
                    return t1 * t1 * h / 2.f + t2 * t2 * w / 4.f;
                default:
                    return t1 * t1 * h / 4.f + t2 * t2 * w / 4.f;
            }
        case 2:  // bending value c2
            switch (type) {
                case 1:
                    return h * w * w / 4.f;
                case 2:
                    return t1 * h * w + (t2 + t3) * w * w / 4.f;
                case 3:
                    return t1 * h * w + t2 * w * w / 4.f;
                default: {
                    const float n = t1 * h + t2 * w;
                    if (n == 0.f) return 0.f;
                    return t1 * w * w * (4.f * t1 * h * n + t2 * t2 * w * w) / (n * n);
                }
            }
        case 3:  // shear value c3: half the area of the plates along w' (the whole bar for
                 // the solid section)
            switch (type) {
                case 1:
                    return h * w / 2.f;
                case 2:
                    return (t2 + t3) * w / 2.f;
                default:
                    return t2 * w / 2.f;
            }
        case 4:  // centroid offset c4
            switch (type) {
                case 1:
                    return h / 2.f;
                case 2:
                    return t2 + t3 == 0.f ? 0.f : h * t3 / (t2 + t3);
                default:
                    return 0.f;
            }
        case 5:  // area AT
            switch (type) {
                case 1:
                    return h * w;
                case 2:
                    return (t2 + t3) * w + 2.f * t1 * (h - t2 / 2.f - t3 / 2.f);
                case 3:
                    return t2 * w + 2.f * t1 * (h - t2 / 2.f);
                default:
                    return t2 * w + t1 * (h - t2 / 2.f);
            }
        default:
            return 0.f;
    }
}

void RNGANA(Engine& e, const RingAnalysisArgs& a, RingFlags& flags) {
    RingAnalysis(e, a, flags).run();
}

void VDVSRING(Engine& e) {
    RingDesign(e).run();
}

}  // namespace kalvo
