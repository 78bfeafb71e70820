// Saddle and wear-plate sizing of a horizontal unit on two saddles (ASME Division 1), after
// the Zick analysis: the saddle width from the web bending, the wear plate width and
// thickness, the base plate thickness, the web thickness from the rib column checks, and
// the anchor bolts for shear, uplift and overturning.
//
// Base plate as a bearing strip: w = (Q / (B - 2 tw + rib length)) / (3 tw + tb + (E - 3 tw -
// tb) / 2), M = w x^2 / 6 with x = E - 3 tw - tb, sigma = 6 M / tb^2; as a beam: sigma =
// (Q E / 8) / (B tb^2 / 6). Wear plate width b + 1.56 sqrt(Rm ts), thickness
// (width - b)^2 / (2.43 Ro). Splitting force Fh = K Q with K = (1 + cos beta - 0.5 sin^2
// beta) / (pi - beta + sin beta cos beta) on the composite section of shell, wear plate, web
// and base plate. Ribs as columns by the AISC allowable-stress formula (K = 2).
// Dimensions grow in the run's rounding steps; each raise starts the design pass again.

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/kmain.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "supports/records.h"
#include "supports/steps.h"
#include "supports/tables.h"

namespace kalvo {

const std::array<float, kSlendernessEntries> ColumnAllowTable =
#include <tables/column-allowables.inc>
    ;

long saddleFrictionIndex(long index) {
    return index < 1 || index > static_cast<long>(SaddleFriction.size())
               ? static_cast<long>(SaddleFriction.size())
               : index;
}

float saddleFriction(long index) {
    return SaddleFriction[static_cast<std::size_t>(saddleFrictionIndex(index) - 1)];
}

float columnAllowable(float slenderness, long unitSystem) {
    constexpr float kKsi = 1000.f;
    constexpr float kPsiToNmm2 = 0.006895f;
    constexpr float kPsiToKgfmm2 = 7.0307e-4f;
    std::size_t at = kSlendernessEntries - 1;
    if (slenderness <= static_cast<float>(kFirstSlenderness))
        at = 0;
    else if (slenderness <= static_cast<float>(kLastSlenderness))
        at = static_cast<std::size_t>(std::ceil(static_cast<double>(slenderness))) -
             static_cast<std::size_t>(kFirstSlenderness);
    const float factor = unitSystem == code::value(code::UnitSystem::SI)       ? kPsiToNmm2
                         : unitSystem == code::value(code::UnitSystem::Metric) ? kPsiToKgfmm2
                                                                               : 1.f;
    return ColumnAllowTable[at] * kKsi * factor;
}

namespace {

namespace sup = cells::supports;
namespace cyl = cells::cylinder;
namespace sw = suprec::saddle;

constexpr float kPi = 3.14159265f;
constexpr long kStatusLevel = 1;
constexpr long kRaiseRun = 50;        // raises in a row that restart the design pass
constexpr long kMaxRestarts = 200;    // restarts of the design pass in one call
constexpr int kMaxWearPasses = 20;    // wear plate widenings in one pass (one is enough)
constexpr int kMaxRibSteps = 100000;  // lengthenings of a single rib
constexpr float kDecayFactor = 1.56f;       // effective shell width 1.56 sqrt(R t)
constexpr float kWearPlateDivisor = 2.43f;  // wear plate thickness (width - b)^2 / (2.43 Ro)
constexpr float kWebBendingFactor = 5.012f;
constexpr float kWebBendingBase = 1.96f;
constexpr float kTensionRatio = 0.6f;   // of Fy: the splitting tension allowable
constexpr float kBendingRatio = 2.f / 3.f;  // of Fy: the bending allowables
constexpr float kBoltShearRatio = 0.4f;     // of the bolt yield: its shear allowable
constexpr float kBundlePullFactor = 1.5f;   // of the bundle weight: the added longitudinal load
constexpr float kRibLengthFactor = 2.f;     // K of a rib column
constexpr float kRoomUs = 70.f;              // deg F
constexpr float kRoomSi = 20.f;              // deg C
constexpr long kDefaultBolts = 2;
constexpr long kDefaultLoadOption = 2;

float square(float x) { return x * x; }

// The whole part of `v` within lo..hi (lo when `v` is no number).
long whole(float v, long lo, long hi) {
    if (!(v >= static_cast<float>(lo))) return lo;
    if (v > static_cast<float>(hi)) return hi;
    return static_cast<long>(std::trunc(v));
}

class SaddleSizing {
public:
    explicit SaddleSizing(Engine& e) : e_(e), m_(e.master), check_(e.supports.sadCheck) {}

    void run(float& width) {
        readSupportRecord(e_);
        rc(rc::CurrentComponent) = static_cast<float>(slot::FirstSupport);
        r1_ = rc(rc::LengthStep);
        r2_ = rc(rc::StandardClearance);
        standard_ = rc(rc::StandardSaddles) == 1.f;
        loads();
        if (!(q_ > 0.f)) {
            // No writer of the saddle loads ran: no saddle is sized for no load.
            status(" SADSIZ - no saddle loads Q1 and Q2 (both 0): no saddle design");
            width = m_.M(sup::BasePlateDepth);
            return;
        }
        geometry();
        width = b_;
        entry_ = b_;
        bolts();
        yield();
        for (long k = 0; k <= kMaxRestarts && pass(); ++k) {
        }
        end();
    }

private:
    float& w(long n) { return e_.store.in(n); }
    float& rc(long word) { return e_.run.rc(word); }
    float input(long id) const { return e_.input.cell(id); }
    bool given(long id) const { return input(id) > 0.f; }
    // A key input the job gave, zero included (the input phase marks a given zero -1): a
    // wear plate given as zero is the user's "no wear plate", not a thickness left open.
    bool givenOrZero(long id) const { return given(id) || input(id) == kGivenAsZero; }
    void status(std::string_view text) { hostStatusLine(e_, kStatusLevel, text); }
    void message(std::int64_t number, float v1 = 0.f, float v2 = 0.f) {
        PUTMSG(e_, number, msg::Warning, 0, 0, 0, v1, v2);
    }
    // The wear plate steps run while the Zick record holds A2/Rm above 0.
    bool zickWearPlate() { return w(suprec::zick::ARatio(2)) > 0.f; }

    // num / den; a zero divisor (or no finite result) gives 0 and one status-log line per
    // quantity.
    float quotient(float num, float den, std::string_view what) {
        const float q = den != 0.f ? num / den : 0.f;
        if (den != 0.f && std::isfinite(q)) return q;
        if (zeroTerms_.insert(std::string(what)).second)
            status(" SADSIZ - " + std::string(what) + ": divisor 0, the term is taken as 0");
        return 0.f;
    }
    float root(float x, std::string_view what) {
        if (x >= 0.f && std::isfinite(x)) return std::sqrt(x);
        if (zeroTerms_.insert(std::string(what)).second)
            status(" SADSIZ - " + std::string(what) + ": no real root, taken as 0");
        return 0.f;
    }

    // The loads on one saddle, the friction and the longitudinal and transverse forces.
    void loads() {
        q_ = std::max(m_.M(sup::SaddleLoad1), m_.M(sup::SaddleLoad2));
        w(sw::DesignLoad) = q_;
        w(sw::HalfWeight) = m_.M(cells::general::FullWeight) / 2.f;
        halfWo_ = m_.M(cells::side::OperatingWeight) / 2.f;
        if (!(halfWo_ > 0.f)) halfWo_ = w(sw::HalfWeight);
        w(sw::HalfOperatingWeight) = halfWo_;
        const long index = saddleFrictionIndex(whole(input(in::SaddleFrictionIndex), 0, 100));
        w(sw::FrictionTableValue) = saddleFriction(index);
        w(sw::Friction) = given(in::SaddleFriction) ? input(in::SaddleFriction)
                                                    : w(sw::FrictionTableValue);
        w(sw::FrictionIndex) = static_cast<float>(index);
        w(sw::FrictionForce) = w(sw::Friction) * q_;

        float option = std::trunc(input(in::DesignLoadSelection));
        if (option == 0.f) option = static_cast<float>(kDefaultLoadOption);
        const float wind = m_.M(sup::TransverseWindForce);
        const float seismic = m_.M(sup::SaddleSeismicForceCopy);
        const float wl = std::max(m_.M(sup::LongitudinalWindForce), wind);
        const float sl = std::max(m_.M(sup::SaddleSeismicForce), seismic);
        ft_ = 0.f;
        float longitudinal = 0.f;
        if (option <= 1.f) {
            ft_ = std::max(wind, seismic);
            longitudinal = std::max(sl, wl);
        } else if (option == 3.f) {
            ft_ = wind;
            longitudinal = wl;
        } else if (option == 4.f) {
            ft_ = seismic;
            longitudinal = sl;
        }
        w(sw::TransverseForce) = ft_;
        w(sw::LongitudinalLoad) = longitudinal;
        w(sw::LongitudinalSeismic) = sl;
        w(sw::Wind) = wind;

        long mode = whole(input(in::AddedLongitudinalMode), -1, 10);
        if (mode == 0) mode = rc(rc::AddedLoadModeDefault) == 2.f ? 1 : 2;
        float added = 0.f;
        if (mode == 2) {
            added = kBundlePullFactor * m_.M(cells::general::BundleWeight);
            if (given(in::AddedLongitudinalLoad)) added = input(in::AddedLongitudinalLoad);
        }
        const float kind = m_.M(cells::general::ExchangerKind);
        if (code::is(kind, code::ExchangerKind::FixedTubesheets) ||
            code::is(kind, code::ExchangerKind::NoBundle))
            added = 0.f;
        w(sw::AddedLongitudinal) = added;
        fl_ = std::max(w(sw::FrictionForce), longitudinal);
        if (added > 0.f) fl_ = std::max(fl_, added);
        w(sw::GoverningLongitudinal) = fl_;
    }

    // The anchor bolts: material, allowables, hole, diameter and root area.
    void bolts() {
        const float designCode = rc(rc::DesignCodeCopy);
        float material = m_.M(sup::AnchorBoltMaterial);
        if (!(material > 0.f)) material = input(in::AnchorBoltMaterial);
        if (!(material > 0.f))
            material = defaultAnchorBoltMaterial(designCode);
        w(sw::BoltMaterial) = material;
        const float room = rc(rc::UnitSystem) >= 2.f ? kRoomSi : kRoomUs;
        // Under design code 3 the material data answer the yield's share the design takes
        // (yield / 1.5): the bolt allowable is that share, not divided again.
        float t = room;
        PROP(e_, propcode::Allowable, material, t, 0.f, 0.f);
        const float allowable = e_.materials.matProp(1);
        w(sw::BoltAllowable) = allowable;
        t = room;
        PROP(e_, propcode::Yield, material, t, 0.f, 0.f);
        float boltYield = e_.materials.matProp(1);
        if (!(boltYield > 0.f)) boltYield = allowable;
        w(sw::BoltYield) = boltYield;
        float hole = m_.M(sup::SaddleBoltHole);
        float d = input(in::AnchorBoltDiameter);
        if (!(hole > 0.f)) hole = d + r2_;
        if (!(d > 0.f)) d = hole - r2_;
        w(sw::BoltDiameter) = d;
        const float area = given(in::AnchorBoltRootArea) ? input(in::AnchorBoltRootArea)
                                                          : kPi * square(d / 2.f);
        w(sw::BoltRootArea) = area;
        w(sw::BoltShearRatio) = kBoltShearRatio;
        w(sw::BoltShearAllowable) = given(in::AnchorBoltShearAllowable)
                                        ? input(in::AnchorBoltShearAllowable)
                                        : kBoltShearRatio * boltYield;
        w(sw::BoltShearCapacity) = w(sw::BoltShearAllowable) * area;
        w(sw::BoltTensionCapacity) = allowable * area;
    }

    // Angles and the saddle geometry at entry.
    void geometry() {
        e_.supports.saddleWebAngle = m_.M(sup::WebBendingAngle);
        w(sw::SplittingAngle) = m_.M(sup::SplittingAngle) * kPi / 180.f;
        w(sw::ContactAngle) = m_.M(sup::SaddleAngle) * kPi / 180.f;
        base_ = m_.M(sup::SaddleBaseWidth);
        hc_ = m_.M(sup::SaddleHeight);
        const float kettleOD = m_.M(col::OD, slot::KettleCylinder);
        h_ = hc_ - (kettleOD > 0.f ? kettleOD : m_.M(col::OD, slot::Shell)) / 2.f;
        n_ = whole(m_.M(sup::SaddleRibs), -1, 1000);
        tw_ = given(in::SaddleWebThickness) ? input(in::SaddleWebThickness)
                                            : m_.M(sup::SaddleWebThickness);
        tr_ = given(in::GussetThickness) ? input(in::GussetThickness)
                                         : m_.M(sup::SaddleWebThickness);
        w(sw::RibThickness) = tr_;
        tb_ = m_.M(sup::BasePlate, slot::FirstSupport);
        if (given(in::BasePlateThickness)) {
            tb_ = input(in::BasePlateThickness);
            m_.M(sup::BasePlate, slot::FirstSupport) = tb_;
            m_.M(sup::BasePlate, slot::FirstSupport + 1) = tb_;
        }
        setWeb();
        p_ = m_.M(sup::Extension, slot::FirstSupport);
        b_ = m_.M(sup::BasePlateDepth);
        e_len_ = b_ + 2.f * p_;
        if (given(in::BasePlateDepth)) {
            e_len_ = input(in::BasePlateDepth);
            b_ = e_len_ - 2.f * p_;
        }
    }

    void setWeb() {
        w(sw::WebThickness) = tw_;
        w(sw::WebThicknessCopy1) = tw_;
        w(sw::WebThicknessCopy2) = tw_;
        w(sw::WebLength) = base_ - 2.f * tw_;
    }

    void yield() {
        const float material = m_.M(col::Material, slot::FirstSupport);
        float t = m_.M(cells::side::ShellSideDesignTemp);
        PROP(e_, propcode::Yield, material, t, 0.f, 0.f);
        fy_ = e_.materials.matProp(1);
        if (!std::isfinite(fy_)) fy_ = 0.f;
        if (!(fy_ > 0.f))
            status(" SADSIZ - saddle material " + format("%g", static_cast<double>(material)) +
                   " has no yield strength: no saddle dimension is raised");
        w(sw::Yield) = fy_;
        w(sw::Yield06) = kTensionRatio * fy_;
        w(sw::Yield23) = kBendingRatio * fy_;
    }

    // Whether a dimension may still grow: not for standard saddles, not without a yield
    // strength, nor after the bound of restarts of the call (then once a status-log line).
    bool mayRaise() {
        if (standard_ || !(fy_ > 0.f)) return false;
        if (restarts_ >= kMaxRestarts && !stopped_) {
            stopped_ = true;
            status(" SADSIZ - the saddle design restarted " + std::to_string(kMaxRestarts) +
                   " times: the last dimensions are kept");
        }
        return !stopped_;
    }
    // One raise: true when the design pass starts again (below 50 raises in a row).
    bool restartAfterRaise() {
        if (++raises_ >= kRaiseRun) {
            raises_ = 0;
            return false;
        }
        ++restarts_;
        return true;
    }

    // Rib length on the base plate for n ribs.
    float ribLength() const {
        const float web = b_ - tw_;
        switch (n_) {
            case 2: return 2.f * b_;
            case 3: return web + 2.f * b_;
            case 4: return 2.f * b_ + 2.f * web;
            case 5: return 2.f * b_ + 3.f * web;
            case 6: return 3.f * web + 3.f * b_;
            default: return static_cast<float>(n_) * web;
        }
    }

    void shell() {
        const float c = m_.M(cyl::CylinderAllowance, slot::Shell);
        const float shellRo = m_.M(col::OD, slot::Shell) / 2.f;
        rm_ = (m_.M(col::ID, slot::Shell) + 2.f * c) / 2.f;
        ro_ = shellRo;
        ts_ = m_.M(col::Thickness, slot::Shell) - c;
        if (m_.M(col::Material, slot::KettleCylinder) > 0.f) {
            rm_ = (m_.M(col::ID, slot::KettleCylinder) + 2.f * c) / 2.f;
            ro_ = m_.M(col::OD, slot::KettleCylinder) / 2.f;
            ts_ = m_.M(col::Thickness, slot::KettleCylinder) - c;
            if (hc_ - ro_ <= 0.f) hc_ += ro_ - shellRo;
        }
        w(sw::CorrodedInsideRadius) = rm_;
        w(sw::OutsideRadius) = ro_;
        w(sw::CorrodedShell) = ts_;
    }

    float wearWidthFor(float b) {
        return RNDINC(b + kDecayFactor * root(rm_ * ts_, "Rm ts"), 1.f, r1_);
    }
    void requiredWearPlate() {
        if (b_ > 0.f)
            w(sw::WearPlateRequired) = quotient(square(w(sw::WearPlateWidth) - b_),
                                                kWearPlateDivisor * ro_, "wear plate thickness");
    }
    void clearWearPlate() {
        w(sw::WearPlateRequired) = 0.f;
        w(sw::WearPlateInUse) = 0.f;
        w(sw::WearPlateWidth) = 0.f;
        w(sw::WearPlateWidthRequired) = 0.f;
    }

    // The design pass; true when it is to start again.
    bool pass() {
        w(sw::BaseWidth) = base_;
        w(sw::Ribs) = static_cast<float>(n_);
        w(sw::BaseThickness) = tb_;
        setWeb();
        w(sw::PassWidth) = b_;
        w(sw::RibLength) = ribLength();
        w(sw::BearingLength) = w(sw::WebLength) + w(sw::RibLength);
        shell();
        w(sw::AxisHeight) = hc_;
        w(sw::HeightBelowShell) = h_;
        w(sw::BaseLength) = e_len_;

        // The base plate as a bearing strip.
        w(sw::LoadPerLength) = quotient(q_, w(sw::BearingLength), "web and rib length");
        w(sw::PlateStack) = 3.f * tw_ + tb_;
        w(sw::Overhang) = e_len_ - w(sw::PlateStack);
        w(sw::BearingLoad) = quotient(w(sw::LoadPerLength),
                                      w(sw::PlateStack) + 0.5f * w(sw::Overhang), "bearing width");
        w(sw::BaseMoment) = w(sw::BearingLoad) * square(w(sw::Overhang)) / 6.f;
        w(sw::BaseStress) = quotient(6.f * w(sw::BaseMoment), square(tb_), "base plate tb");

        // The wear plate width.
        w(sw::WearPlateWidthRequired) = b_ + kDecayFactor * root(rm_ * ts_, "Rm ts");
        w(sw::WearPlateWidth) = RNDINC(w(sw::WearPlateWidthRequired), 1.f, r1_);
        if (m_.M(sup::SaddleCheckLimit) > w(sw::WearPlateWidth))
            w(sw::WearPlateWidth) = m_.M(sup::SaddleCheckLimit);
        if (given(in::WearPlateWidthGiven)) w(sw::WearPlateWidth) = input(in::WearPlateWidthGiven);

        // The base plate as a beam.
        w(sw::BaseArea) = base_ * e_len_;
        w(sw::BearingPressure) = quotient(q_, w(sw::BaseArea), "base area B E");
        w(sw::BeamMoment) = q_ * e_len_ / 8.f;
        w(sw::BeamModulus) = base_ * square(tb_) / 6.f;
        w(sw::BeamStress) = quotient(w(sw::BeamMoment), w(sw::BeamModulus), "base plate B tb^2");

        for (int k = 0; k < kMaxWearPasses; ++k) {
            wearPlate();
            section();
            if (n_ > 1 && webWidth()) return true;
            if (!widerWearPlate()) break;
        }

        // The checks and their raises.
        const float fy = fy_;
        check_.tension = w(sw::SplittingStress);
        check_.tensionAllowable = kTensionRatio * fy;
        check_.bending = w(sw::SplittingBending);
        check_.bendingAllowable = kBendingRatio * fy;
        check_.basePlate1 = w(sw::BaseStress);
        check_.basePlate2 = w(sw::BeamStress);
        check_.tensionOver = check_.tension > check_.tensionAllowable;
        check_.bendingOver = check_.bending > check_.bendingAllowable;
        check_.basePlateOver = check_.basePlate1 > check_.bendingAllowable ||
                               check_.basePlate2 > check_.bendingAllowable;
        if (check_.basePlateOver && !standard_) {
            if (given(in::BasePlateThickness)) {
                message(code::msgno::BasePlateOverstressed);
            } else if (mayRaise()) {
                tb_ += r1_;
                m_.M(sup::BasePlate, slot::FirstSupport) = tb_;
                m_.M(sup::BasePlate, slot::FirstSupport + 1) = tb_;
                if (restartAfterRaise()) return true;
            }
        }
        if ((check_.tensionOver || check_.bendingOver) && !standard_ &&
            !given(in::BasePlateDepth) && mayRaise()) {
            if (b_ > e_len_) {
                e_len_ = b_ + 2.f * p_;
            } else {
                e_len_ += 2.f * p_ + r2_;
                b_ = e_len_;
                requiredWearPlate();
            }
            if (restartAfterRaise()) return true;
        }
        w(sw::WearPlateWidthChosen) = w(sw::WearPlateWidth);

        anchorBolts();
        return ribs();
    }

    // Required and used wear plate thickness.
    void wearPlate() {
        requiredWearPlate();
        // A wear plate the job gives (input 1346) is the plate of the saddles: it goes into
        // the saddles' wear plate cell, which the section below and the Division 2 saddle
        // check read, as the sized plate does. Before, it reached only the Zick analysis's
        // cell, and the Division 2 check went on without a plate.
        if (given(in::SaddleWearPlateThk))
            m_.M(sup::SaddleWearPlate) = input(in::SaddleWearPlateThk);
        w(sw::WearPlateInUse) = m_.M(sup::SaddleWearPlate);
        if (!zickWearPlate()) clearWearPlate();
        if (w(sw::WearPlateRequired) > w(sw::WearPlateInUse) &&
            !givenOrZero(in::SaddleWearPlateThk)) {
            const float t = RNDINC(w(sw::WearPlateRequired), 1.f, r1_);
            w(sw::WearPlateInUse) = t;
            m_.M(sup::SaddleWearPlate) = t;
            m_.M(sup::WearPlateOther) = t;
            e_.supports.saddleWearPlate = t;
        }
    }

    // The splitting force on the composite section of shell, wear plate, web and base plate.
    void section() {
        const float beta = w(sw::SplittingAngle);
        const float k = quotient(1.f + std::cos(beta) - 0.5f * square(std::sin(beta)),
                                 kPi - beta + std::sin(beta) * std::cos(beta), "pi - beta");
        w(sw::SplittingCoefficient) = k;
        const float fh = k * q_;
        w(sw::SplittingForce) = fh;
        const float width = w(sw::WearPlateWidth);
        const float pad = w(sw::WearPlateInUse);
        const float shellWidth = width + kDecayFactor * root(ro_ * ts_, "Ro ts");
        const float web = h_ - ts_ - pad - tb_;
        const std::array<float, 4> a{shellWidth * ts_, width * pad, tw_ * web, e_len_ * tb_};
        const std::array<float, 4> y{h_ - ts_ / 2.f, h_ - ts_ - pad / 2.f, (h_ - ts_ - pad) / 2.f,
                                     tb_ / 2.f};
        w(sw::ShellArea) = a[0];
        w(sw::WearPlateArea) = a[1];
        w(sw::WebArea) = a[2];
        w(sw::BasePlateArea) = a[3];
        w(sw::SectionArea) = a[1] + a[2] + a[3];
        w(sw::CompositeArea) = a[0] + w(sw::SectionArea);
        w(sw::SplittingStress) = quotient(fh, w(sw::SectionArea), "saddle section area");
        float moment = 0.f;
        for (std::size_t i = 0; i < a.size(); ++i) moment += a[i] * y[i];
        const float c = quotient(moment, w(sw::CompositeArea), "composite area");
        w(sw::Centroid) = c;
        w(sw::CentroidCopy) = c;
        float inertia = shellWidth * ts_ * ts_ * ts_ / 12.f + width * pad * pad * pad / 12.f +
                        tw_ * web * web * web / 12.f + e_len_ * tb_ * tb_ * tb_ / 12.f;
        for (std::size_t i = 0; i < a.size(); ++i) inertia += a[i] * square(c - y[i]);
        w(sw::Inertia) = inertia;
        w(sw::CentroidArm) = h_ - c;
        w(sw::SplittingMoment) = fh * w(sw::CentroidArm);
        w(sw::SplittingBending) =
            quotient(w(sw::SplittingMoment) * c, inertia, "h - C with I");
        w(sw::LargestStress) =
            std::max({w(sw::BaseStress), w(sw::BeamStress), w(sw::SplittingBending)});
    }

    // The saddle width the web bending needs (more than one rib); true when the design pass
    // is to start again.
    bool webWidth() {
        const float den = tw_ * static_cast<float>(n_ - 1) * kBendingRatio * fy_;
        const float arm =
            h_ + base_ / kWebBendingBase * (1.f - std::sin(e_.supports.saddleWebAngle));
        bw_ = root(quotient(kWebBendingFactor * fl_, den, "web bending tw (n - 1) Fy") * arm,
                   "web bending width");
        w(sw::RequiredWidth) = bw_;
        if (bw_ >= entry_) {
            if (!check_.bendingOver && !given(in::BasePlateDepth)) {
                b_ = RNDINC(bw_, 1.f, r1_);
                requiredWearPlate();
            }
        } else if (b_ < entry_ || e_len_ < entry_) {
            b_ = entry_;
            e_len_ = b_ + 2.f * p_;
            requiredWearPlate();
        }
        if (standard_) return false;
        const bool off = std::abs(e_len_ - 2.f * p_ - b_) > r1_;
        e_len_ = b_ + 2.f * p_;
        return off && mayRaise() && restartAfterRaise();
    }

    // The wear plate width for the present saddle width; true when it grew.
    bool widerWearPlate() {
        if (!zickWearPlate()) return false;
        const float required = wearWidthFor(b_);
        const float width = w(sw::WearPlateWidth);
        if (required == width) return false;
        if (given(in::WearPlateWidthGiven)) {
            if (required > width)
                message(code::msgno::GivenWearPlateNarrow, input(in::WearPlateWidthGiven),
                        required);
            return false;
        }
        if (!(required > width)) return false;
        w(sw::WearPlateWidth) = required;
        return true;
    }

    // Shear, uplift and overturning of the anchor bolts.
    // The bolts of a saddle stand in a row across its base plate, each at least its own
    // diameter wide: more bolts given (input 1337) than the plate's width holds cannot fit, and
    // the default count is taken.
    void anchorBolts() {
        const float d = w(sw::BoltDiameter);
        if (given(in::AnchorBoltsPerSaddle) && d > 0.f && base_ > 0.f &&
            input(in::AnchorBoltsPerSaddle) > std::floor(base_ / d))
            DropUnfittingCount(e_, slot::FirstSupport, in::AnchorBoltsPerSaddle,
                               "the saddle's base plate, " + std::to_string(base_) + " wide, holds at most " +
                                   std::to_string(std::lround(std::floor(base_ / d))) + " anchor bolts of diameter " +
                                   std::to_string(d) + "; " + std::to_string(kDefaultBolts) +
                                   " bolts are taken");
        const float nb = given(in::AnchorBoltsPerSaddle) ? input(in::AnchorBoltsPerSaddle)
                                                         : static_cast<float>(kDefaultBolts);
        w(sw::BoltsPerSaddle) = nb;
        w(sw::GeneralValue) = m_.M(sup::LongitudinalSaddleLoad);
        w(sw::UpliftPerBolt) = std::max((m_.M(sup::LongitudinalSaddleLoad) - halfWo_) / nb, 0.f);
        w(sw::ShearPerBolt) = fl_ / nb;
        w(sw::OverturningMoment) = ft_ * hc_;
        w(sw::Eccentricity) = quotient(w(sw::OverturningMoment), q_, "saddle load Q");
        w(sw::BaseSixth) = base_ / 6.f;
        const float inner = base_ / 2.f - base_ / 6.f;
        w(sw::BoltTension) =
            -halfWo_ * quotient(inner - w(sw::Eccentricity),
                                inner + m_.M(sup::SaddleBoltSpacing) / 2.f, "bolt lever");
    }

    // The ribs as columns; true when the design pass is to start again.
    bool ribs() {
        const float given1328 = input(in::BasePlateDepth);
        float er = given1328 > 0.f ? given1328 : e_len_;
        const float g = n_ > 1 ? base_ / static_cast<float>(n_ - 1) : base_;
        bool fails = ribCheck(er, g);
        for (int k = 0; k < kMaxRibSteps && fails && n_ == 1 && !standard_ && !(given1328 > 0.f) &&
                        !(er > g / 2.f) && r1_ > 0.f;
             ++k) {
            er += r1_;
            e_len_ = er;
            m_.M(sup::BasePlateDepth) = e_len_;
            fails = ribCheck(er, g);
        }
        if (!fails) return false;
        if (given(in::GussetThickness) || !mayRaise()) {
            message(code::msgno::GivenRibsOverstressed);
            return false;
        }
        tw_ += r1_;
        setWeb();
        m_.M(sup::SaddleWebThickness) = tw_;
        return restartAfterRaise();
    }

    // fa/Fa + fb/Fb; a missing allowable fails the check.
    float interaction(float fa, float allowA, float fb, float allowB, bool& fails) {
        if (!(allowA > 0.f) || !(allowB > 0.f)) fails = true;
        return quotient(fa, allowA, "rib allowable Fa") + quotient(fb, allowB, "rib allowable Fb");
    }

    // One column check of the inner and the outer rib; true when either fails.
    bool ribCheck(float er, float g) {
        const long units = whole(rc(rc::UnitSystem), 0, 10);
        bool fails = false;
        w(sw::RibColumnLength) = er;
        w(sw::RibSpacing) = g;
        w(sw::InnerRibTributary) = er * g;
        w(sw::InnerRibLoad) = w(sw::BearingPressure) * w(sw::InnerRibTributary);
        w(sw::InnerRibArea) = er * tr_ + g * tw_;
        w(sw::InnerRibAxial) = quotient(w(sw::InnerRibLoad), w(sw::InnerRibArea), "rib area Ac");
        const float ir = tr_ * er * er * er / 12.f;
        w(sw::RibInertia) = ir;
        const float r = root(quotient(ir, w(sw::InnerRibArea), "rib area Ac"), "rib Ir / Ac");
        w(sw::RibGyration) = r;
        float length = hc_ - ro_;
        if (!(length > 0.f)) length = hc_ - m_.M(col::OD, slot::Shell) / 2.f;
        if (n_ > 3)
            length = hc_ -
                     ro_ * std::sin(std::acos(std::clamp(quotient(g, 2.f * ro_, "outside radius"),
                                                         -1.f, 1.f))) -
                     tb_;
        w(sw::InnerRibColumn) = length;
        w(sw::RibLengthFactor) = kRibLengthFactor;
        w(sw::InnerRibSlenderness) = quotient(kRibLengthFactor * length, r, "rib gyration r");
        w(sw::InnerRibAllowAxial) = columnAllowable(w(sw::InnerRibSlenderness), units);
        w(sw::RibLateralLoad) = quotient(fl_, 2.f * base_, "base plate width B");
        w(sw::InnerRibMoment) = w(sw::RibLateralLoad) * length * g;
        w(sw::InnerRibLever) = er / 2.f;
        w(sw::InnerRibBending) =
            quotient(w(sw::InnerRibMoment) * w(sw::InnerRibLever), ir, "rib inertia Ir");
        w(sw::RibAllowBending) = kBendingRatio * fy_;
        w(sw::InnerRibRatio) = interaction(w(sw::InnerRibAxial), w(sw::InnerRibAllowAxial),
                                           w(sw::InnerRibBending), w(sw::RibAllowBending), fails);

        w(sw::OuterRibTributary) = 0.5f * er * g;
        w(sw::OuterRibLoad) = w(sw::BearingPressure) * w(sw::OuterRibTributary);
        w(sw::OuterRibArea) = er * tr_ + 0.5f * g * tw_;
        w(sw::OuterRibAxial) = quotient(w(sw::OuterRibLoad), w(sw::OuterRibArea), "rib area");
        const float outer =
            hc_ -
            ro_ * std::sin(std::acos(
                      std::clamp(quotient(base_, 2.f * ro_, "outside radius"), -1.f, 1.f))) -
            tb_;
        w(sw::OuterRibColumn) = outer;
        w(sw::OuterRibSlenderness) = quotient(kRibLengthFactor * outer, r, "rib gyration r");
        w(sw::OuterRibAllowAxial) = columnAllowable(w(sw::OuterRibSlenderness), units);
        w(sw::OuterRibMoment) = 0.5f * w(sw::RibLateralLoad) * outer * g;
        w(sw::OuterRibLever) = er / 2.f;
        w(sw::OuterRibBending) =
            quotient(w(sw::OuterRibMoment) * w(sw::OuterRibLever), ir, "rib inertia Ir");
        w(sw::OuterRibRatio) = interaction(w(sw::OuterRibAxial), w(sw::OuterRibAllowAxial),
                                           w(sw::OuterRibBending), w(sw::RibAllowBending), fails);
        return fails || w(sw::InnerRibRatio) > 1.f || w(sw::OuterRibRatio) > 1.f;
    }

    // The cells the sizing sets, its messages and the record.
    void end() {
        m_.M(sup::SaddleCheckValue) = w(sw::WearPlateWidth);
        w(sw::WidthUsed) = b_;
        w(sw::BaseLength) = e_len_;
        if (!standard_) {
            const float given1328 = input(in::BasePlateDepth);
            if (!(given1328 > 0.f) || !(given1328 < bw_)) {
                m_.M(sup::BasePlateDepth) = e_len_;
                if (e_len_ > entry_ && !given(in::BoltHoleToEdge))
                    m_.M(sup::SaddleBoltEdge) = e_len_ / 2.f;
            } else {
                message(code::msgno::GivenSaddleNarrow, m_.M(sup::BasePlateDepth), bw_);
            }
        }
        if (check_.basePlateOver) message(code::msgno::BasePlateOverstressed);
        if (m_.M(sup::SaddleRibs) < m_.M(sup::RibsChosen))
            message(code::msgno::FewerRibs, m_.M(sup::RibsChosen));
        if (w(sw::ShearPerBolt) > w(sw::BoltShearCapacity)) message(code::msgno::BoltShearOver);
        if (w(sw::Eccentricity) > w(sw::BaseSixth)) {
            if (w(sw::BoltTensionCapacity) < std::abs(w(sw::BoltTension)))
                message(code::msgno::BoltTensionOver);
        } else {
            w(sw::BoltTension) = 0.f;
            w(sw::BoltTensionCapacity) = 0.f;
        }
        if (w(sw::WearPlateInUse) > 0.f && w(sw::WearPlateRequired) > w(sw::WearPlateInUse)) {
            rc(rc::CurrentComponent) = static_cast<float>(slot::Shell);
            message(code::msgno::SaddleWearPlateThin, w(sw::WearPlateInUse),
                    w(sw::WearPlateRequired));
            rc(rc::CurrentComponent) = static_cast<float>(slot::FirstSupport);
        }
        if (!zickWearPlate()) clearWearPlate();
        long bad = 0;
        for (long n = suprec::At(2, 1); n <= suprec::At(3, suprec::RecordSize); ++n)
            if (!std::isfinite(w(n))) {
                w(n) = 0.f;
                ++bad;
            }
        if (bad > 0)
            status(" SADSIZ - " + std::to_string(bad) +
                   " saddle values were no finite number (input out of range): stored as 0");
        storeSupportRecord(e_, compstore::FromIn, suprec::HorizontalRecords);
    }

    Engine& e_;
    MasterArray& m_;
    SadCheckCells& check_;
    std::set<std::string> zeroTerms_;
    float r1_ = 0.f, r2_ = 0.f;
    bool standard_ = false;
    float q_ = 0.f, halfWo_ = 0.f, fl_ = 0.f, ft_ = 0.f;
    float base_ = 0.f, hc_ = 0.f, h_ = 0.f, tw_ = 0.f, tr_ = 0.f, tb_ = 0.f, p_ = 0.f;
    long n_ = 0;
    float b_ = 0.f, e_len_ = 0.f, entry_ = 0.f, bw_ = 0.f;
    float rm_ = 0.f, ro_ = 0.f, ts_ = 0.f, fy_ = 0.f;
    long raises_ = 0, restarts_ = 0;
    bool stopped_ = false;
};

}  // namespace

void SADSIZ(Engine& e, float& value) { SaddleSizing(e).run(value); }

}  // namespace kalvo
