// Volumes, surface areas and insulation: the inside volumes of the shell side and the tube
// side from the cylinders, covers and tubes, the filled share of a kettle shell, the outer
// areas of both sides, the outer areas of the tubes, the insulation of both sides by its
// thickness, type and density, and from them the full (test) weight and the operating
// weight.
//
// Values are in the job's units (in, lb, lb/in3 weight densities in US customary jobs; mm, N,
// N/mm3 in SI; mm, kg, kg/mm3 in metric). Insulation densities are entered and tabled in
// lb/ft3 (US customary) or kg/m3, thicknesses in inches times the length factor.

#include "closing/volumes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/cells/weights.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/tubesheet_made.h"
#include "core/weighing.h"
#include "core/words.h"
#include "engine.h"
#include "materials/sidevolume.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"

namespace kalvo {
namespace {

namespace bdl = cells::bundle;
namespace cov = cells::cover;
namespace cyl = cells::cylinder;
namespace wt = cells::weights;

constexpr float kPi = 3.141593f;

// The cylinders in the order they are summed; the head cylinders are the tube side.
constexpr std::array<long, 6> kCylinders = {slot::Shell,         slot::FrontCylinder,
                                            slot::RearCylinder,  slot::ShellCoverCylinder,
                                            slot::KettleReducer, slot::KettleCylinder};
// Cover type codes: flat (1 not designed, 4 designed), ellipsoidal, torispherical, spherically
// dished, conical, hemispherical.
constexpr long kCoverFlat1 = code::kFlatCover1, kCoverFlat4 = code::value(code::Shape::Flat);
constexpr long kCoverEllipsoidal = 2, kCoverTorispherical = 3, kCoverSpherical = 5,
               kCoverConical = 6, kCoverHemispherical = 7;
// A floating head inside the shell (rear head codes 50 to 69) takes its room off the shell
// side; the share of the circumscribed cylinder an ellipsoidal cover fills.
constexpr float kInsideFloatFirst = 50.f, kInsideFloatLast = 69.f;
constexpr float kEllipsoidalShare = 0.6665f;

// Water weight per volume in SI (N/mm3) and metric (kg/mm3) jobs; lb/ft3 -> kg/m3.
constexpr float kWaterSi = 9.799795e-6f, kWaterMetric = 9.992654e-7f;
constexpr float kDensityToMetric = 16.01846f;
constexpr float kCubicInchesPerFoot = 1728.f;
constexpr float kCubicMmPerMetre = 1e9f;

// Insulation thickness (in) by temperature (°F): the first bound the temperature is below;
// 6 in from 800 °F on.
constexpr std::array<float, 15> kInsulationBounds = {-201.f, -151.f, -101.f, -61.f, -41.f,
                                                     -21.f,  -1.f,   19.f,   39.f,  300.f,
                                                     400.f,  500.f,  600.f,  700.f, 800.f};
constexpr std::array<float, 15> kInsulationThickness = {6.5f, 6.f, 5.5f, 4.5f, 4.f, 3.5f, 3.f, 3.f,
                                                        2.5f, 2.f, 2.5f, 3.5f, 4.f, 5.f,  6.f};
constexpr float kInsulationFallbackIn = 6.f;
// Insulation density (lb/ft3) by type 1 to 6 (mineral wool, calcium silicate, fibre glass,
// cellular glass, polyurethane, foam); 8 lb/ft3 for any other.
constexpr std::array<float, 6> kInsulationDensity = {8.f, 13.f, 5.5f, 8.5f, 2.f, 1.75f};
constexpr float kDefaultInsulationDensity = 8.f;
constexpr float kSecondWeightShare = 0.8f;
constexpr long kInsulatedOption = 2, kNotInsulatedOption = 1;
constexpr float kLeftOutOfOperating = 1.f;
constexpr long kFurtherWeights = 3;  // further operating weights (inputs 180 to 182)
// Tube-length options whose length comes off the effective tube length.
constexpr float kLengthOption1 = 1.f, kLengthOption3 = 3.f;
// U-bend rows: the first bend radius in tube diameters; a bound on the rows.
constexpr float kFirstBendRadius = 1.5f;
constexpr long kMaxBendRows = 100000;

float insulationThicknessIn(float fahrenheit) {
    for (std::size_t i = 0; i < kInsulationBounds.size(); ++i)
        if (fahrenheit < kInsulationBounds[i]) return kInsulationThickness[i];
    return kInsulationFallbackIn;
}

// Insulation of one part (the whole unit, the shell side, the tube side).
struct Insulation {
    float thickness = 0.f;
    float density = 0.f;        // lb/ft3 or kg/m3
    float weightDensity = 0.f;  // per cubic length unit
    float weight = 0.f;         // WINS
    float second = 0.f;         // WINSX
    void clear() { thickness = weightDensity = weight = second = 0.f; }
};

class Volumes {
  public:
    explicit Volumes(Engine& e)
        : e_(e),
          m_(e.master),
          units_(toInt(m_.M(cells::general::UnitSystem))),
          lf_(e.run.rc(rc::LengthUnitsPerInch)) {}

    void run() {
        cylinders();
        covers();
        tubes();
        if (code::is(cell(cells::general::ExchangerKind), code::ExchangerKind::NoBundle)) {
            vShell_ += vTube_;
            aShell_ += aTube_;
            vTube_ = aTube_ = 0.f;
        }
        floatingHead();
        leaveOutUndesignedSides();
        fluids();
        insulation();
        tubeAreas();
        out(wt::TotalOuterSurface) = aTotal_;
        out(wt::ShellSideSurface) = aShell_;
        out(wt::TubeSideSurface) = aTube_;
        keys();
    }

  private:
    float cell(long c, long s) const { return m_.M(c, s); }
    float cell(MasterCell c) const { return m_.M(c); }
    float& out(MasterCell c) { return m_.M(c); }
    float in(long id) const { return e_.input.cell(id); }
    bool kettleShellInput() const { return code::is(in(in::ShellType), code::Shell::K); }

    void add(bool tubeSide, float v, float a) {
        vTotal_ += v;
        aTotal_ += a;
        (tubeSide ? vTube_ : vShell_) += v;
        (tubeSide ? aTube_ : aShell_) += a;
    }

    // Cylinders: the inside volume over the length each holds fluid, the outer area.
    void cylinders() {
        const bool twice =
            code::is(cell(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets) &&
            kettleShellInput();
        for (const long s : kCylinders) {
            if (!(cell(col::Material, s) > 0.f)) continue;
            const float m = twice && (s == slot::Shell || s == slot::KettleReducer) ? 2.f : 1.f;
            const float t = cell(col::Thickness, s);
            float Do = cell(col::OD, s);
            if (s == slot::KettleReducer)
                Do = 0.5f * (cell(col::OD, s) + cell(col::OD, slot::Shell));
            float L = cell(cyl::AxialLength, s);
            if (s == slot::KettleCylinder)
                L = cell(cyl::AxialLength, s) + cell(cov::ShellCoverStraightFlange);
            if (s == slot::Shell && !kettleShellInput())
                L = cell(cells::tubesheet::RearTshPosition);
            if (s == slot::FrontCylinder || s == slot::RearCylinder ||
                s == slot::ShellCoverCylinder) {
                const long k = slot::CoverOfCylinder(s);
                L = cell(cyl::AxialLength, k) - cell(cov::Depth, k) + cell(cov::StraightFlange, k);
            }
            const float r = (Do - 2.f * t) / 2.f;
            const bool tubeSide = s == slot::FrontCylinder || s == slot::RearCylinder;
            add(tubeSide, m * kPi * r * r * L, m * kPi * Do * L);
            out(wt::ShellSideFill) = 1.f;
            out(wt::TubeSideFill) = 1.f;
            if (s == slot::KettleCylinder) out(wt::ShellSideFill) = kettleFill(r, m);
        }
    }

    // The filled share of the kettle shell's cross-section at the weir height h (at most the
    // diameter; below 0 none); a shell of no radius holds nothing. The length cancels.
    float kettleFill(float r, float m) const {
        if (!(r > 0.f)) return 0.f;
        const float h = std::min(cell(bdl::WeirHeight), 2.f * r);
        if (!(h > 0.f)) return 0.f;
        const float wetted = std::sqrt((2.f * r - h) * h) * (h - r) +
                             r * r * std::acos(std::clamp(1.f - h / r, -1.f, 1.f));
        return wetted / (m * kPi * r * r);
    }

    // Covers: 5 and 6 close the tube side, 7 the shell side.
    void covers() {
        for (long s = slot::FrontCover; s <= slot::ShellCover; ++s) {
            if (!(cell(col::Material, s) > 0.f)) continue;
            const long k = toInt(cell(col::TypeCode, s));
            const float D = cell(col::OD, s), t = cell(col::Thickness, s);
            const float R = D / 2.f, r = (D - 2.f * t) / 2.f;
            const float f = cell(cov::StraightFlange, s);
            float H = cell(cov::Depth, s);
            if (k == kCoverEllipsoidal || k == kCoverTorispherical) H -= f;
            const bool tubeSide = s != slot::ShellCover;
            if (k == kCoverFlat1 || k == kCoverFlat4) {
                add(tubeSide, 0.f, kPi * R * R);
                continue;
            }
            float area = 2.f * kPi * R * H + kPi * D * f;
            float v = 0.f;
            if (k == kCoverEllipsoidal) v = 2.f / 3.f * kPi * r * r * H + kPi * r * r * f;
            if (k == kCoverTorispherical)
                v = 2.f * kPi * r * r * r * dishRatio(r, s) / 3.f + kPi * r * r * f;
            if (k == kCoverSpherical) {
                v = kPi / 6.f * H * (3.f * r * r + H * H);
                area = 2.f * kPi * R * H;
            }
            if (k == kCoverHemispherical) {
                v = 2.f / 3.f * kPi * r * r * r;
                area = 2.f * kPi * R * H;
            }
            if (k == kCoverConical) {
                const float rs = (cell(cov::ConeSmallEndID, s) - 2.f * t) / 2.f;
                v = kPi * ((r + rs) / 2.f) * ((r + rs) / 2.f) * cell(cov::Depth, s);
            }
            add(tubeSide, v, area);
        }
    }
    // The depth of a torispherical cover's dish over its inside radius, from the crown and
    // knuckle radii; none without a radius, and no root of a negative number.
    float dishRatio(float r, long s) const {
        if (!(r > 0.f)) return 0.f;
        const float c = cell(cov::DomeCrownRadius, s) / r, k = cell(cov::DomeKnuckleRadius, s) / r;
        return c - std::sqrt(std::max(0.f, (c - 1.f) * (c + 1.f - 2.f * k)));
    }

    // Tubes: their outside takes room from the shell side, their inside is the tube side.
    void tubes() {
        const float d = cell(bdl::TubeOD), N = cell(bdl::TubeCount), L = cell(bdl::TubeLength);
        const float di = d - 2.f * cell(bdl::TubeWall);
        const float vo = kPi * (d / 2.f) * (d / 2.f) * N * L;
        const float vi = kPi * (di / 2.f) * (di / 2.f) * N * L;
        vTotal_ -= vo - vi;
        vTube_ += vi;
        vShell_ -= vo;
    }

    // A floating head inside the shell: its cylinder and cover, by their outside dimensions,
    // come off the shell side.
    void floatingHead() {
        const float rear = cell(cyl::RearHeadType);
        if (rear < kInsideFloatFirst || rear > kInsideFloatLast) return;
        float vc = 0.f;
        if (cell(col::Material, slot::RearCylinder) > 0.f) {
            const float ro = cell(col::OD, slot::RearCylinder) / 2.f;
            vc = kPi * ro * ro * cell(cyl::AxialLength, slot::RearCylinder);
        }
        const float Hc = cell(cov::Depth, slot::RearCover) + cell(col::Thickness, slot::RearCover);
        const float Rc = cell(col::OD, slot::RearCover) / 2.f;
        const long k = toInt(cell(col::TypeCode, slot::RearCover));
        float vh = 0.f;
        if (k == kCoverEllipsoidal) vh = kEllipsoidalShare * kPi * Rc * Rc * Hc;
        if (k == kCoverTorispherical || k == kCoverSpherical)
            vh = kPi / 6.f * Hc * (3.f * Rc * Rc + Hc * Hc);
        vTotal_ -= vh + vc;
        vShell_ -= vh + vc;
    }

    // A side bounded by a part left undesigned has no volume and no outer surface: its sums
    // are dropped (never a negative or inflated volume from a wall of thickness 0), and so
    // is the whole unit's outer surface. The full and operating weights keep only the sides
    // that are formed, for the steps that need a weight; their rows print N/D. A Warning on
    // the part names the side.
    void leaveOutUndesignedSides() {
        shellStop_ = SideVolumeStoppedBy(e_, slot::ShellSide);
        tubeStop_ = SideVolumeStoppedBy(e_, slot::TubeSide);
        if (shellStop_ == 0 && tubeStop_ == 0) return;
        if (shellStop_ != 0) {
            vShell_ = aShell_ = 0.f;
            warn(shellStop_, code::msgno::ShellSideVolumeNotFormed);
        }
        if (tubeStop_ != 0) {
            vTube_ = aTube_ = 0.f;
            warn(tubeStop_, code::msgno::TubeSideVolumeNotFormed);
        }
        vTotal_ = vShell_ + vTube_;
        aTotal_ = 0.f;
    }
    void warn(long component, std::int64_t message) {
        float& current = e_.run.rc(rc::CurrentComponent);
        const float kept = current;
        current = static_cast<float>(component);
        PUTMSG(e_, message, msg::Warning);
        current = kept;
    }

    // The full weight, the fluids and the operating weight. A given full weight is taken from
    // the input on every call.
    void fluids() {
        float water = cell(cells::general::DefaultSpecificWeight);
        if (units_ == code::value(code::UnitSystem::SI)) water = kWaterSi;
        if (units_ == code::value(code::UnitSystem::Metric)) water = kWaterMetric;
        const float givenFull = in(in::FullWeight);
        const float empty = cell(cells::general::EmptyWeight);
        out(cells::general::FullWeight) = givenFull > 0.f ? givenFull : vTotal_ * water + empty;
        out(wt::ShellSideVolume) = vShell_;
        out(wt::TubeSideVolume) = vTube_;
        const float specific = cell(cells::general::DefaultSpecificWeight);
        out(wt::ShellSideFluidWeight) =
            vShell_ * cell(wt::ShellSideFill) * cell(cells::side::SpecificWeight, slot::ShellSide);
        out(wt::TubeSideFluidWeight) =
            vTube_ * cell(wt::TubeSideFill) * cell(cells::side::SpecificWeight, slot::TubeSide);
        out(wt::ShellSideWaterWeight) = vShell_ * specific;
        out(wt::TubeSideWaterWeight) = vTube_ * specific;
        float& oper = out(cells::side::OperatingWeight);
        oper = empty + cell(wt::ShellSideFluidWeight) + cell(wt::TubeSideFluidWeight);
        if (in(in::GivenOperatingWeight) > 0.f) oper = in(in::GivenOperatingWeight);
        if (givenFull > 0.f) oper = givenFull;
        if (cell(wt::ShellSideFluidWeight) <= 0.f && cell(wt::TubeSideFluidWeight) <= 0.f)
            oper = givenFull > 0.f ? givenFull : cell(cells::general::FullWeight);
    }

    void insulation() {
        // The options: both sides from the installation's default, each replaced by a given
        // one; an insulated shell side insulates the tube side unless that is turned off.
        long shellOption = toInt(e_.run.rc(rc::DefaultInsulationOption));
        long tubeOption = shellOption;
        if (in(in::ShellInsulationOption) > 0.f) shellOption = toInt(in(in::ShellInsulationOption));
        if (in(in::TubeInsulationOption) > 0.f) tubeOption = toInt(in(in::TubeInsulationOption));
        if (shellOption == kInsulatedOption && tubeOption != kNotInsulatedOption)
            tubeOption = kInsulatedOption;

        // Thickness by temperature (°F).
        float tss = cell(cells::side::ShellSideDesignTemp),
              tts = cell(cells::side::TubeSideDesignTemp);
        float tmax = std::max(tss, tts);
        if (e_.run.rc(rc::UnitSystem) >= static_cast<float>(code::value(code::UnitSystem::SI))) {
            tmax = TMPCNV(tmax, 2.f);
            tss = TMPCNV(tss, 2.f);
            tts = TMPCNV(tts, 2.f);
        }
        const auto thickness = [this](float fahrenheit) {
            float t = insulationThicknessIn(fahrenheit) * lf_;
            if (t <= 0.f) t = kInsulationFallbackIn * lf_;
            return t;
        };
        overall_.thickness = thickness(tmax);
        shell_.thickness = thickness(tss);
        tube_.thickness = thickness(tts);
        if (in(in::InsulationProjectionAllowance) > 0.f)
            overall_.thickness = shell_.thickness = in(in::InsulationProjectionAllowance);
        if (in(in::TubeInsulationThickness) > 0.f)
            tube_.thickness = in(in::TubeInsulationThickness);

        // Densities by type, or as given.
        const float fd =
            units_ > code::value(code::UnitSystem::UsCustomary) ? kDensityToMetric : 1.f;
        shellType_ = toInt(in(in::ShellInsulationType));
        tubeType_ = toInt(in(in::TubeInsulationType));
        if (tubeType_ == 0) tubeType_ = shellType_;
        const auto tabled = [fd](long type) {
            if (type < 1 || type > static_cast<long>(kInsulationDensity.size())) return 0.f;
            return kInsulationDensity[static_cast<std::size_t>(type - 1)] * fd;
        };
        overall_.density = tabled(shellType_);
        if (in(in::ShellInsulationDensity) > 0.f) overall_.density = in(in::ShellInsulationDensity);
        if (overall_.density <= 0.f) overall_.density = kDefaultInsulationDensity * fd;
        shell_.density = overall_.density;
        tube_.density = tabled(tubeType_);
        if (in(in::TubeInsulationDensity) > 0.f) tube_.density = in(in::TubeInsulationDensity);
        if (tube_.density <= 0.f) tube_.density = kDefaultInsulationDensity * fd;

        weigh(overall_, aTotal_);
        weigh(shell_, aShell_);
        weigh(tube_, aTube_);
        if (shellOption <= kNotInsulatedOption) {
            overall_.clear();
            shell_.clear();
        }
        if (tubeOption <= kNotInsulatedOption) tube_.clear();

        // The further weights; the insulation where the flags count it.
        for (long k = 1; k <= kFurtherWeights; ++k)
            out(furtherWeight(k)) = in(in::FurtherOperatingWeight(k));
        const float shellWeight = shell_.weight + shell_.second;
        const float tubeWeight = tube_.weight + tube_.second;
        float& empty = out(cells::general::EmptyWeight);
        float& full = out(cells::general::FullWeight);
        float& oper = out(cells::side::OperatingWeight);
        if (in(in::ShellInsulationInEmpty) != 0.f) empty += shellWeight;
        if (in(in::TubeInsulationInEmpty) != 0.f) empty += tubeWeight;
        if (in(in::ShellInsulationInFull) != 0.f) full += shellWeight;
        if (in(in::TubeInsulationInFull) != 0.f) full += tubeWeight;
        if (in(in::ShellInsulationNotOperating) != kLeftOutOfOperating) oper += shellWeight;
        if (in(in::TubeInsulationNotOperating) != kLeftOutOfOperating) oper += tubeWeight;
        for (long k = 1; k <= kFurtherWeights; ++k) oper += cell(furtherWeight(k));
        if (!(in(in::FullWeight) > 0.f) && in(in::FullWeightPart1) > 0.f &&
            in(in::FullWeightPart2) > 0.f)
            full = in(in::FullWeightPart1) + in(in::FullWeightPart2);

        out(cells::side::ShellSideInsulation) = overall_.thickness;
        out(wt::ShellInsulationThickness) = shell_.thickness;
        out(wt::TubeInsulationThickness) = tube_.thickness;
        out(wt::OverallInsulationWeight) = overall_.weight;
        out(wt::ShellInsulationWeight) = shell_.weight;
        out(wt::TubeInsulationWeight) = tube_.weight;
        out(wt::OverallInsulationSecond) = overall_.second;
        out(wt::ShellInsulationSecond) = shell_.second;
        out(wt::TubeInsulationSecond) = tube_.second;
        out(wt::OverallInsulationDensity) = overall_.density;
        out(wt::ShellInsulationDensity) = shell_.density;
        out(wt::TubeInsulationDensity) = tube_.density;
    }
    static MasterCell furtherWeight(long k) {
        if (k == 1) return wt::AddedWeight180;
        if (k == 2) return wt::AddedWeight181;
        return wt::AddedWeight182;
    }
    // The insulation's weight over `area`, rounded up to a whole unit, and the second weight
    // from the rounded one.
    void weigh(Insulation& p, float area) const {
        p.weightDensity = p.density / kCubicInchesPerFoot;
        if (units_ == code::value(code::UnitSystem::SI))
            p.weightDensity = p.density * weighing::kGravity / kCubicMmPerMetre;
        if (units_ == code::value(code::UnitSystem::Metric))
            p.weightDensity = p.density / kCubicMmPerMetre;
        p.weight = RNDINC(area * p.thickness * p.weightDensity, 1.f, 1.f);
        p.second = RNDINC(kSecondWeightShare * p.weight, 1.f, 1.f);
    }

    // Outer areas of the tubes: within the tubesheets, over the effective length, over the
    // length the tube-length option removes, and the U-bends.
    void tubeAreas() {
        const float d = cell(bdl::TubeOD);
        const float N = static_cast<float>(toInt(cell(bdl::TubeCount)));
        const float P = N * kPi * d;
        // The tubes within each tubesheet as made (base metal and cladding).
        const float front = tubesheet_made::total(m_, slot::FrontTubesheet);
        const float rear = tubesheet_made::total(m_, slot::RearTubesheet);
        float Le = cell(bdl::TubeLength) - front - cell(bdl::TubeProjFront);
        const float option = in(in::RearArrangement297);
        if ((option == kLengthOption1 || option == kLengthOption3) && !kettleShellInput())
            Le -= in(in::BundleRearAllowance);
        float uBends = 0.f;
        if (code::is(in(in::RearHeadType), code::RearHead::U)) {
            uBends = uBendArea(d, N);
        } else {
            Le -= rear + cell(bdl::TubeProjRear);
        }
        out(wt::FrontTubesheetTubeArea) = P * front;
        out(wt::EffectiveTubeArea) = P * Le;
        if (in(in::BundleRearAllowance) > 0.f)
            out(wt::RemovedTubeArea) = P * in(in::BundleRearAllowance);
        if (cell(col::Thickness, slot::RearTubesheet) > 0.f)
            out(wt::RearTubesheetTubeArea) = P * rear;
        if (uBends > 0.f) out(wt::UBendTubeArea) = uBends;
    }
    // The U-bends, row by row from a bend radius of 1.5 d growing by d while it stays below
    // Ri - d: the tubes of a row fill the chord at that radius; the area is scaled to the
    // bundle's N/2 U-tubes. A tube of no diameter has no rows.
    float uBendArea(float d, float N) const {
        if (!(d > 0.f)) return 0.f;
        const float Ri =
            (cell(col::OD, slot::Shell) - 2.f * cell(col::Thickness, slot::Shell)) / 2.f;
        float area = 0.f, rows = 0.f;
        float rb = kFirstBendRadius * d;
        for (long row = 0; rb < Ri - d && row < kMaxBendRows; ++row, rb += d) {
            const float c = std::sqrt(std::max(0.f, Ri * Ri - rb * rb)) - 2.f * d;
            const float n = c > 0.f ? static_cast<float>(toInt(2.f * c / d)) : 0.f;
            area += n * (kPi * d) * (kPi * rb);
            rows += n;
        }
        if (rows > 0.f) area = area * (0.5f * N) / rows;
        return area;
    }

    void keys() {
        const auto list2 = [this](const char* key, float a, float b) {
            const std::array<float, 2> v = {a, b};
            WriteResultRealList(e_, key, v);
        };
        WriteResultReal(e_, "VolSS", cell(wt::ShellSideVolume));
        WriteResultReal(e_, "VolTS", cell(wt::TubeSideVolume));
        list2("ArVolVess", cell(wt::ShellSideVolume), cell(wt::TubeSideVolume));
        WriteResultReal(e_, "DensitySS", cell(cells::general::ShellSideMeanDensity));
        WriteResultReal(e_, "DensityTS", cell(cells::general::TubeSideMeanDensity));
        list2("ArDenVess", cell(cells::general::ShellSideMeanDensity),
              cell(cells::general::TubeSideMeanDensity));
        WriteResultReal(e_, "Tube_HTSA", aTotal_);
        WriteResultReal(e_, "SurfaceArea", aTotal_);
        WriteResultReal(e_, "SurfaceAreaSS", aShell_);
        WriteResultReal(e_, "SurfaceAreaTS", aTube_);
        list2("ArSurfAreaVess", aShell_, aTube_);
        WriteResultReal(e_, "InsulationThk", overall_.thickness);
        WriteResultReal(e_, "InsulationThk_TS", tube_.thickness);
        list2("ArInsThk", shell_.thickness, tube_.thickness);
        WriteResultInt(e_, "InsulationType", static_cast<std::int32_t>(shellType_));
        list2("ArInsType", static_cast<float>(shellType_), static_cast<float>(tubeType_));
        WriteResultReal(e_, "DensityIns", overall_.density);
        WriteResultReal(e_, "DensityIns_TS", tube_.density);
        list2("ArInsDensity", shell_.density, tube_.density);
        WriteResultReal(e_, "WeightIns", overall_.weight);
        WriteResultReal(e_, "WeightIns_TS", tube_.weight);
        list2("ArWtIns", shell_.weight, tube_.weight);
        WriteResultReal(e_, "WeightInsEx", overall_.second);
        WriteResultReal(e_, "WeightInsEx_TS", tube_.second);
        list2("ArWtInsEx", shell_.second, tube_.second);
        // An operating weight that leaves out a side not formed is no result.
        if (OperatingWeightFormed(e_))
            WriteResultReal(e_, "WeightOper", cell(cells::side::OperatingWeight));
    }

    Engine& e_;
    MasterArray& m_;
    const long units_;
    const float lf_;
    float vTotal_ = 0.f, vShell_ = 0.f, vTube_ = 0.f;
    float aTotal_ = 0.f, aShell_ = 0.f, aTube_ = 0.f;
    Insulation overall_, shell_, tube_;
    long shellType_ = 0, tubeType_ = 0;
    long shellStop_ = 0, tubeStop_ = 0;  // the undesigned part that stops a side's volume
};

}  // namespace

void VOLINS(Engine& e) {
    Volumes(e).run();
}

}  // namespace kalvo
