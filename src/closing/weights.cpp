// Weights and centre of gravity: every part of the unit weighed from the dimensions the
// component steps left in the master array, its moment about the outer face of the front
// tubesheet assembly (X positive towards the rear, the front head at negative X), the
// removable bundle and the parts that hang on the front and rear head; then the volumes,
// areas and insulation, which complete the full and operating weights.
//
// Lengths, areas and weights are in the job's units: in and lb (US customary), mm and N
// (SI), mm and kg (metric). Constants stated in inches are times the length factor (run
// control word 100).

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "closing/steps.h"
#include "closing/volumes.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/supports.h"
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
#include "core/trace.h"
#include "core/tubesheet_made.h"
#include "core/weighing.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/vocab.h"
#include "run/filelayer.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "run/results.h"

namespace kalvo {
namespace {

namespace bdl = cells::bundle;
namespace cov = cells::cover;
namespace cyl = cells::cylinder;
namespace flg = cells::flange;
namespace noz = cells::nozzle;
namespace sup = cells::supports;
namespace wt = cells::weights;

constexpr float kPi = 3.141593f;
constexpr long kStatusLevel = 1;
constexpr std::size_t kStatusWidth = 80;
constexpr std::int64_t kDumpUnit = 15;

// Covers (step 3): the conical cover, and the flat cover type whose weight is kept; the
// others are weighed from their blank (core/weighing.h).
constexpr long kCoverConical = code::value(code::Shape::Conical);
constexpr long kCoverFlat = code::kFlatCover1;
// Tubes: rear head codes of a U-tube bundle; a minimum wall weighs 8 % more than nominal;
// the fin profile's share of the fin height off the outside and onto the wall.
constexpr float kUTubeFirst = 70.f, kUTubeLast = 79.f;
constexpr float kMinimumWallMark = 2.f, kMinimumWallFactor = 1.08f;
constexpr float kFinOffOutside = 1.33f, kFinOntoWall = 0.33f;
// Baffles: the share (percent) of the disc a cut of c percent removes, by baffle type.
constexpr float kCutFractionBelow = 1.f;
struct CutShare {
    float slope, offset;
};
constexpr CutShare kSegmentalCut{1.1509f, -8.8375f}, kDoubleCut{1.2242f, 0.7958f},
    kTripleCut{2.6164f, -0.8473f};
constexpr float kDoubleCutType = 2.f, kTripleCutType = 3.f;
// Weir plate: the share of its width times height that the plate takes.
constexpr float kWeirShare = 0.78f;
// Supports: plate thickness by the supported diameter (inches), the wear plate under a
// support of another material than the shell's.
constexpr std::array<float, 3> kSupportDiameterSteps = {24.f, 48.f, 72.f};
constexpr std::array<float, 4> kSupportPlateIn = {0.375f, 0.5f, 0.625f, 0.75f};
constexpr float kWearPlateIn = 0.25f;
// Nozzles: the hosts that are the front and the rear head; the blank factor of the dome
// parts by type code (any other code: 1.0); a neck of this kind carries a blind flange.
constexpr std::array<long, 2> kFrontHosts = {slot::FrontCylinder, slot::FrontCover};
constexpr std::array<long, 2> kRearHosts = {slot::RearCylinder, slot::RearCover};
constexpr long kDomeType61 = 61, kDomeType62 = 62, kDomeType63 = 63;
constexpr float kDome61Blank = 1.2f, kDome62Blank = 1.082f, kDome63Blank = 1.f,
                kDomeOtherBlank = 1.f;
constexpr float kDomeBlankAllowanceIn = 4.f;
constexpr float kBlindFlangeNeck = static_cast<float>(code::kNozzleKindExempt);
// Kettle reducer: its developed plate (factors of the cone's blank).
constexpr float kReducerShare = 0.66f, kReducerSlope = 0.449f, kReducerAllowanceIn = 0.75f;
constexpr float kTwoReducers = 2.f;
// Front and rear head types whose parts belong to the removable bundle.
constexpr float kFrontHeadWithBundle = 31.f;
constexpr float kRearBundleFirst = 61.f, kRearBundleLast = 70.f, kRearPlateFirst = 51.f;

bool isIn(long s, long first, long last) {
    return s >= first && s <= last;
}
template <std::size_t N>
bool isOneOf(long v, const std::array<long, N>& list) {
    for (long x : list)
        if (x == v) return true;
    return false;
}

// The slots the step weighs: every component slot up to the flat plates of the covers, and
// the kettle reducer, the kettle shell and slot 128.
bool weighedSlot(long s) {
    return s <= slot::CoverCladding(slot::ShellCover) || s == slot::KettleReducer ||
           s == slot::KettleCylinder || s == slot::FurtherGeneral;
}

// The nozzle n (1 to 10) of a neck, dome part, flange or pad (61 to 100); 0 for any other.
long nozzleOf(long s) {
    if (!isIn(s, slot::NozzleNeck(1), slot::NozzlePad(slot::kNozzles))) return 0;
    return (s - slot::NozzleNeck(1)) % slot::kNozzles + 1;
}

class Weighing {
  public:
    explicit Weighing(Engine& e)
        : e_(e),
          m_(e.master),
          units_(toInt(m_.M(cells::general::UnitSystem))),
          lf_(e.run.rc(rc::LengthUnitsPerInch)) {}

    void run() {
        std::string line = " V_MASS2 - Calculating the weight and center of gravity";
        line.resize(kStatusWidth, ' ');
        hostStatusLine(e_, kStatusLevel, line);
        references();
        VOCLOD(e_, "V_VVOS", "LAN", e_.report.vocab.setS.span());
        dumping_ = e_.run.trace.word(TraceCtl::kTraceWord) == "CEGR";
        if (dumping_) beginDump();

        // A material without data is named on the part that holds it.
        const float current = e_.run.rc(rc::CurrentComponent);
        for (long s = 1; s <= slot::kCount; ++s) {
            if (!weighedSlot(s) || !(cell(col::Material, s) > 0.f)) continue;
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(s);
            dens_ = density(s);
            const Part p = weigh(s);
            groups(s, p.weight);
            sum_ += p.weight;
            const float moment = p.weight * p.x;
            moments_ += moment;
            dumpSlot(s, p, moment);
        }
        e_.run.rc(rc::CurrentComponent) = current;
        accessories();
        results();
        endDump();
    }

  private:
    struct Part {
        float weight = 0.f;
        float x = 0.f;  // X of its centre of gravity
    };

    float cell(long c, long s) const { return m_.M(c, s); }
    float cell(MasterCell c) const { return m_.M(c); }
    float t(long s) const { return cell(col::Thickness, s); }
    float D(long s) const { return cell(col::OD, s); }
    float length(long s) const { return cell(cyl::AxialLength, s); }
    float hub(long s) const { return cell(flg::Value8, s); }
    float inches(float v) const { return v * lf_; }
    // Tubesheet 11 or 12 as made (base metal and cladding), and its base metal; the plate by
    // the rule holds only k times the cladding.
    float made(long s) const { return tubesheet_made::total(m_, s); }
    float baseMetal(long s) const { return tubesheet_made::baseMetal(m_, s); }

    // The reference positions of the shell and the head cylinders.
    void references() {
        const float frontFace = made(slot::FrontTubesheet);
        xShell_ = frontFace + t(slot::FrontShellFlange) + hub(slot::FrontShellFlange) +
                  0.5f * length(slot::Shell);
        if (cell(cyl::LengthCount, slot::KettleReducer) == kTwoReducers)
            xShell_ = 0.5f * cell(cells::tubesheet::RearTshPosition);
        xFront_ = -(t(slot::FrontCoverFlange) + hub(slot::FrontCoverFlange) +
                    0.5f * length(slot::FrontCylinder));
        xRear_ = cell(cells::tubesheet::RearTshPosition) + t(slot::RearCoverFlange) +
                 hub(slot::RearCoverFlange) + 0.5f * length(slot::RearCylinder);
    }

    // The weight density of the slot's material: the material data's density (a mass
    // density times gravity in SI jobs), else the default steel density, which also stands
    // for every material of design code 3 in a metric job.
    float density(long s) {
        float d = materialDensity(cell(col::Material, s));
        const bool code3Metric =
            code::is(cell(cells::general::DesignCodeSpec), code::DesignCode::RuvozSecond) &&
            units_ == code::value(code::UnitSystem::Metric);
        if (!(d > 0.f) || code3Metric) d = weighing::defaultSteelDensity(units_);
        return d;
    }
    float materialDensity(float material) {
        float temperature = 0.f;
        PROP(e_, propcode::GeneralData, material, temperature, 0.f, 0.f);
        float d = e_.materials.matProp(matprop::Density);
        if (units_ == code::value(code::UnitSystem::SI)) d *= weighing::kGravity;
        return d;
    }

    Part weigh(long s) {
        if (s <= slot::ShellCoverCylinder) return cylinder(s);
        if (s <= slot::ShellCover) return cover(s);
        if (isIn(s, slot::FrontTubesheet, slot::RearTshValues)) return tubesheet(s);
        if (isIn(s, slot::FirstBodyFlange, slot::SecondLooseRing)) return bodyFlange(s);
        if (s == slot::Tubes) return tubes();
        if (s == slot::Baffles) return baffles();
        if (s == slot::TieRods) return tieRods();
        if (s == slot::Spacers) return spacers();
        if (isIn(s, slot::FirstPassPartition, slot::Weir)) return plates(s);
        if (isIn(s, slot::FirstSupport, slot::LastSupport)) return support(s);
        if (isIn(s, slot::NozzleNeck(1), slot::NozzlePad(slot::kNozzles))) return nozzlePart(s);
        if (isIn(s, slot::FirstBolting, slot::LastBolting)) return bolting(s);
        if (isIn(s, slot::FlangeOuterCompanion(slot::FirstBodyFlange),
                 slot::FlangeOuterCompanion(slot::LastBodyFlange)))
            return companionRing(s);
        if (s == slot::LongitudinalBaffle) return longBaffle();
        if (isIn(s, slot::FirstJacket, slot::ExpansionJoint)) return expansionJoint(s);
        if (isIn(s, slot::CoverCladding(slot::FrontCover), slot::CoverCladding(slot::ShellCover)))
            return coverPlate(s);
        if (s == slot::KettleReducer) return reducer();
        if (s == slot::KettleCylinder) return kettleShell();
        return {};
    }

    // Cylinders 1 to 4: the shell counts once per reducer of a kettle.
    Part cylinder(long s) {
        float count = 1.f;
        if (s == slot::Shell && cell(cyl::LengthCount, slot::KettleReducer) > 0.f)
            count = cell(cyl::LengthCount, slot::KettleReducer);
        const float w = count * kPi * (D(s) - t(s)) * length(s) * t(s) * dens_;
        if (s == slot::Shell) return {w, xShell_};
        if (s == slot::FrontCylinder) return {w, xFront_};
        if (s == slot::RearCylinder) return {w, xRear_};
        const float x =
            made(slot::FrontTubesheet) + t(slot::FrontShellFlange) + hub(slot::FrontShellFlange) +
            length(slot::Shell) + t(slot::RearShellFlange) + hub(slot::RearShellFlange) +
            made(slot::RearTubesheet) +
            t(slot::ShellCoverFlange) + hub(slot::ShellCoverFlange) + 0.5f * length(s);
        return {w, x};
    }

    // Covers 5 to 7 by type code: a conical cover as a frustum, the others from the blank
    // they are formed of.
    Part cover(long s) {
        const long k = toInt(cell(col::TypeCode, s));
        const float depth = cell(cov::Depth, s);
        float w = 0.f;
        if (k == kCoverConical) {
            w = 0.5f * kPi * (D(s) + cell(cov::ConeSmallEndID, s)) * t(s) * depth * dens_;
        } else {
            const float f = weighing::coverBlankFactor(k);
            const float a =
                weighing::coverBlankAllowance(k) ? inches(weighing::kCoverBlankAllowanceIn) : 0.f;
            w = f * (D(s) + a) * (D(s) + a) * t(s) * dens_;
        }
        if (k == kCoverFlat) m_.M(flatCoverWeight(s)) = w;
        return {w, coverPosition(s)};
    }
    static MasterCell flatCoverWeight(long s) {
        if (s == slot::FrontCover) return cov::FrontConeAngleOrWeight;
        if (s == slot::RearCover) return cov::RearConeAngleOrWeight;
        return cov::ShellCoverFactorOrWeight;
    }
    float coverPosition(long s) const {
        const float halfDepth = 0.5f * cell(cov::Depth, s);
        if (s == slot::FrontCover) return -(length(s) - halfDepth);
        return cell(cells::tubesheet::RearTshPosition) + length(s) - halfDepth;
    }

    // Tubesheet plates 11 to 16, less the tube holes: the tubesheets 11 and 12 by their base
    // metal, their claddings (15, 16) by their own thickness and material.
    Part tubesheet(long s) {
        const float n = cell(bdl::TubeCount), d = cell(bdl::TubeOD);
        const bool tubesheet = s == slot::FrontTubesheet || s == slot::RearTubesheet;
        const float th = tubesheet ? baseMetal(s) : t(s);
        const float w =
            (kPi * (D(s) / 2.f) * (D(s) / 2.f) * th - n * kPi * (d / 2.f) * (d / 2.f) * th) *
            dens_;
        const float rear = cell(cells::tubesheet::RearTshPosition);
        float x = 0.f;
        if (s == slot::FrontTubesheet) x = t(slot::FrontTshValues) + 0.5f * th;
        if (s == slot::RearTubesheet) x = rear - t(slot::RearTshValues) - 0.5f * th;
        if (s == slot::FrontTshValues) x = 0.5f * t(s);
        if (s == slot::RearTshValues) x = rear - 0.5f * t(s);
        return {w, x};
    }

    // Body flanges 17 to 25: the ring (10 % for the bolt bosses) and the hub on the wall of the
    // cylinder that carries it; the loose rings 24 and 25 have no hub of their own.
    Part bodyFlange(long s) {
        if (!(t(s) > 0.f)) return {0.f, flangePosition(s)};
        const float bore = cell(flg::Value6, s);
        float w = weighing::kBodyFlangeFactor * annulus(D(s), bore) * t(s) * dens_;
        if (s <= slot::LastBodyFlange) {
            const float th = t(weighing::bodyFlangeHubCylinder(s));
            w += (bore + th) * kPi * th * hub(s) * dens_;
        }
        return {w, flangePosition(s)};
    }
    float annulus(float outside, float inside) const {
        return kPi * ((outside / 2.f) * (outside / 2.f) - (inside / 2.f) * (inside / 2.f));
    }
    float flangePosition(long s) const {
        const float frontFace = made(slot::FrontTubesheet);
        const float rear = cell(cells::tubesheet::RearTshPosition);
        const float rearShell = xShell_ + 0.5f * length(slot::Shell) + hub(slot::RearShellFlange) +
                                0.5f * t(slot::RearShellFlange);
        switch (s) {
            case slot::FrontCoverFlange:
                return -0.5f * t(s);
            case slot::RearCoverFlange:
                return rear + 0.5f * t(s);
            case slot::FrontHeadFlange:
                return xFront_ - 0.5f * length(slot::FrontCylinder) - hub(s) - 0.5f * t(s);
            case slot::RearHeadFlange:
                return xRear_ + 0.5f * length(slot::RearCylinder) + hub(s) + 0.5f * t(s);
            case slot::FrontShellFlange:
                return frontFace + 0.5f * t(s);
            case slot::RearShellFlange:
                return rearShell;
            case slot::ShellCoverFlange:
                return rearShell + 0.5f * t(slot::RearShellFlange) + 0.5f * t(s);
            case slot::FirstLooseRing:
                return frontFace + 0.5f * t(s);
            case slot::SecondLooseRing:
                return rear - made(slot::RearTubesheet) - 0.5f * t(s);
            default:
                return 0.f;
        }
    }

    // Bolting 101 to 106: the studs as round bars of the stud length, at the joint they
    // hold: the mean position of the flanges of that joint that have a thickness (the
    // gasket face between two flanges, the flange itself where one flange is bolted to a
    // tubesheet or a cover); 0 for a bolting without a flange.
    Part bolting(long s) {
        const float r = D(s) / 2.f;
        float x = 0.f;
        int flanges = 0;
        for (const auto& j : slot::kBodyFlangeTriples) {
            if (j.bolting != s || !(t(j.flange) > 0.f)) continue;
            x += flangePosition(j.flange);
            ++flanges;
        }
        return {kPi * r * r * cell(cells::bolting::StudLength, s) *
                    cell(cells::bolting::Value5, s) * dens_,
                flanges > 0 ? x / static_cast<float>(flanges) : 0.f};
    }

    // Tubes: plain or low-fin, a U-tube bundle as half the tubes of twice the straight length
    // plus the mean bend.
    Part tubes() {
        float L = cell(bdl::TubeLength), n = cell(bdl::TubeCount);
        float bend = 0.f;
        const bool uTubes =
            cell(cyl::RearHeadType) >= kUTubeFirst && cell(cyl::RearHeadType) <= kUTubeLast;
        if (uTubes) {
            n = 0.5f * cell(bdl::TubeCount);
            // No tubes, no mean bend.
            if (n != 0.f) bend = cell(bdl::TubeExtraArea) / n;
            L = 2.f * cell(bdl::TubeLength) + bend;
        }
        float tw = cell(bdl::TubeWall);
        if (cell(bdl::TubeToleranceMark) == kMinimumWallMark) tw *= kMinimumWallFactor;
        const float h = weighing::finHeight(cell(bdl::TubeType), units_);
        const float d = cell(bdl::TubeOD);
        const float wall = tw + kFinOntoWall * h;
        const float w = kPi * ((d - kFinOffOutside * h) - wall) * wall * L * n * dens_;
        bundleX_ = 0.5f * cell(cells::tubesheet::RearTshPosition);
        if (uTubes && bend > 0.f)
            bundleX_ =
                0.5f * cell(bdl::TubeLength) + 0.25f * (D(slot::Shell) - 2.f * t(slot::Shell));
        return {w, bundleX_};
    }

    // Baffles: the discs less the tube holes and the share the cut removes.
    Part baffles() {
        float c = cell(bdl::BaffleCut1229);
        if (c < kCutFractionBelow) c *= 100.f;
        CutShare share = kSegmentalCut;
        if (cell(bdl::BaffleType) == kDoubleCutType) share = kDoubleCut;
        if (cell(bdl::BaffleType) == kTripleCutType) share = kTripleCut;
        const float a = share.slope * c + share.offset;
        const float r = cell(bdl::BaffleDiameter) / 2.f, d = cell(bdl::TubeOD);
        const float tb = cell(bdl::BaffleThickness);
        const float w =
            (kPi * r * r * tb - kPi * (d / 2.f) * (d / 2.f) * tb * cell(bdl::TubeCount)) * dens_ *
            cell(bdl::BaffleCount) * (1.f - a / 100.f);
        const float x = made(slot::FrontTubesheet) + cell(bdl::BaffleSpacingIn) +
                        0.5f * cell(bdl::BaffleCount) * cell(bdl::BaffleSpacing);
        return {w, x};
    }

    Part tieRods() {
        const float r = cell(bdl::TieRodDiameter) / 2.f;
        const float w = kPi * r * r *
                        (cell(bdl::TieRodLength) * cell(bdl::TieRodFirstGroup) +
                         cell(bdl::TieRodSecondGroup) * cell(bdl::TieRodSecondLength)) *
                        dens_;
        tieRodX_ = 0.25f * (cell(bdl::TieRodLength) + cell(bdl::TieRodSecondLength));
        return {w, tieRodX_};
    }

    // Spacers: four groups of tubes, counts in slot 41 and lengths in slot 42.
    Part spacers() {
        const long lengths = bdl::SpacerFirstLength.slot;
        const float total =
            cell(bdl::SpacerFirstCount) * cell(bdl::SpacerFirstLength) +
            cell(bdl::SpacerSecondCount) * cell(bdl::SpacerSecondLength) +
            cell(wt::SpacerThirdCount, slot::Spacers) * cell(wt::SpacerThirdCount, lengths) +
            cell(wt::SpacerFourthCount, slot::Spacers) * cell(wt::SpacerFourthCount, lengths);
        const float w =
            total *
            annulus(cell(bdl::SpacerOD), cell(bdl::SpacerOD) - 2.f * cell(bdl::SpacerWall)) * dens_;
        return {w, tieRodX_};
    }

    // Pass-partition plates 44, 45 (whole-width and half-width plates) and the weir plate.
    Part plates(long s) {
        if (s == slot::Weir) {
            const float area = cell(bdl::WeirWidth) * cell(bdl::WeirHeight) * kWeirShare;
            return {area * t(s) * dens_, length(s)};
        }
        const float area = cell(bdl::FullPlateWidth, s) * cell(bdl::FullPlateLength, s) *
                               cell(bdl::FullPlateCount, s) +
                           cell(bdl::HalfPlateWidth, s) * cell(bdl::HalfPlateLength, s) *
                               cell(bdl::HalfPlateCount, s);
        return {area * t(s) * dens_, s == slot::FirstPassPartition ? xFront_ : xRear_};
    }

    // Supports 47 to 50: base plate, web and ribs of a plate thickness by the supported
    // diameter, and a wear plate of shell material under a support of another material.
    Part support(long s) {
        const bool kettle =
            code::is(cell(cells::general::ExchangerKind), code::ExchangerKind::Kettle);
        const float ds = kettle ? D(slot::KettleCylinder) : D(slot::Shell);
        // The steps are inches: a diameter in millimetres is compared in inches.
        float tp = kSupportPlateIn[0];
        for (std::size_t i = 0; i < kSupportDiameterSteps.size(); ++i)
            if (ds > inches(kSupportDiameterSteps[i])) tp = kSupportPlateIn[i + 1];
        tp = inches(tp);
        const float top = cell(sup::SaddleBaseWidth), base = cell(sup::BasePlateDepth);
        const float hc = 0.5f * std::sqrt(std::fabs(ds * ds - top * top));
        const float H = cell(sup::SaddleHeight) - hc;
        const float area = top * base + top * H + base * H * cell(sup::SaddleRibs);
        float w = area * tp * dens_;
        if (cell(col::Material, s) != cell(col::Material, slot::Shell)) {
            float shell = materialDensity(cell(col::Material, slot::Shell));
            if (shell == 0.f) shell = weighing::defaultSteelDensity(units_);
            w += top * base * inches(kWearPlateIn) * shell;
        }
        return {w, cell(sup::Distance, s)};
    }

    // Nozzle necks, dome parts, flanges and pads, at the neck's position; the front head's
    // at negative X. The neck's axial location is measured from the front tubesheet face for
    // every location (a rear head nozzle already lies beyond the shell length), so no part
    // takes a tube length more.
    Part nozzlePart(long s) {
        const long n = nozzleOf(s);
        const long neck = slot::NozzleNeck(n);
        const float D0 = D(s), t0 = t(s);
        float w = 0.f;
        if (s == neck) {
            w = kPi * (D0 - t0) * cell(noz::NeckStandardProjection, s) * t0 * dens_;
            nozzleX_[static_cast<std::size_t>(n - 1)] = cell(noz::AxialLocation, s);
        } else if (s == slot::NozzleDome(n)) {
            const long k = toInt(cell(col::TypeCode, s));
            float f = kDomeOtherBlank;
            if (k == kDomeType61) f = kDome61Blank;
            if (k == kDomeType62) f = kDome62Blank;
            if (k == kDomeType63) f = kDome63Blank;
            const float B = f * D0 + inches(kDomeBlankAllowanceIn) + t0;
            w = B * B * t0 * dens_;
        } else if (s == slot::NozzleFlange(n)) {
            const float bore = cell(noz::FlangeBore, s), tn = t(neck);
            w = annulus(D0, bore) * t0 * dens_ +
                (bore + tn) * kPi * tn * cell(noz::FlangeHubLength, s) * dens_;
            if (cell(noz::NozzleKind, neck) == kBlindFlangeNeck)
                w += kPi * (D0 / 2.f) * (D0 / 2.f) * t0 * dens_;
        } else {
            w = annulus(D0, cell(wt::PadInsideDiameter, s)) * t0 * dens_;
        }
        float x = nozzleX_[static_cast<std::size_t>(n - 1)];
        if (nozzleSide(n) == Side::Front) x = -x;
        return {w, x};
    }
    enum class Side { Front, Rear, Shell };
    Side nozzleSide(long n) const {
        const long host = toInt(cell(noz::Host, slot::NozzleNeck(n)));
        if (isOneOf(host, kFrontHosts)) return Side::Front;
        if (isOneOf(host, kRearHosts)) return Side::Rear;
        return Side::Shell;
    }

    // Companion rings 107 to 113 of flanges 17 to 23: plain rings at their flange.
    Part companionRing(long s) {
        const long flange = s - slot::FlangeOuterCompanion(0);
        return {annulus(D(s), cell(flg::Value6, s)) * t(s) * dens_, flangePosition(flange)};
    }

    // The long flat plate of the bundle (slot 114).
    Part longBaffle() {
        return {cell(bdl::LongBaffleThickness) * cell(bdl::LongBaffleLength) *
                    cell(bdl::LongBaffleWidth) * dens_,
                made(slot::FrontTubesheet) + 0.5f * cell(bdl::LongBaffleLength)};
    }

    // Expansion joints 115 to 117: two annular plates from the shell to the joint's outside
    // diameter and the outer cylinder between them.
    Part expansionJoint(long s) {
        const float w = (2.f * annulus(D(s), D(slot::Shell)) * t(s) +
                         kPi * (D(s) - t(s)) * cell(cyl::JacketValue9, s) * t(s)) *
                        dens_;
        return {w, cell(cyl::FittingLocation, s)};
    }

    // Flat plates 118 to 120 at covers 5 to 7.
    Part coverPlate(long s) {
        const float r = D(s) / 2.f;
        const long cover = s - slot::CoverCladding(0);
        return {kPi * r * r * t(s) * dens_, coverPosition(cover)};
    }

    Part reducer() {
        const long s = slot::KettleReducer;
        const float Dk = D(s);
        const float w = kReducerShare * cell(cyl::LengthCount, s) * t(s) *
                        (Dk + kReducerSlope * (Dk - D(slot::Shell)) + inches(kReducerAllowanceIn)) *
                        (2.f * Dk + inches(kReducerAllowanceIn)) * dens_;
        reducerX_ =
            xShell_ + 0.5f * length(slot::Shell) + 0.5f * cell(cells::kettle::ReducerLength, s);
        if (cell(cyl::LengthCount, s) == kTwoReducers) reducerX_ = bundleX_;
        return {w, reducerX_};
    }

    Part kettleShell() {
        const long s = slot::KettleCylinder;
        const float w = kPi * (D(s) - t(s)) * length(s) * t(s) * dens_;
        float x = reducerX_ + 0.5f * cell(cells::kettle::ReducerLength, slot::KettleReducer) +
                  0.5f * length(s);
        if (cell(cyl::LengthCount, slot::KettleReducer) == kTwoReducers) x = bundleX_;
        return {w, x};
    }

    // The parts that hang on the front and the rear head, and those of the removable bundle.
    void groups(long s, float w) {
        const long n = nozzleOf(s);
        const bool frontNozzle = n > 0 && nozzleSide(n) == Side::Front;
        const bool rearNozzle = n > 0 && nozzleSide(n) == Side::Rear;
        constexpr std::array<long, 8> kFront = {slot::FrontCylinder,
                                                slot::FrontCover,
                                                slot::FrontCoverFlange,
                                                slot::FrontHeadFlange,
                                                slot::FirstPassPartition,
                                                slot::FlangeOuterCompanion(slot::FrontCoverFlange),
                                                slot::FlangeOuterCompanion(slot::FrontHeadFlange),
                                                slot::CoverCladding(slot::FrontCover)};
        constexpr std::array<long, 8> kRear = {slot::RearCylinder,
                                               slot::RearCover,
                                               slot::RearCoverFlange,
                                               slot::RearHeadFlange,
                                               slot::FirstPassPartition + 1,
                                               slot::FlangeOuterCompanion(slot::RearCoverFlange),
                                               slot::FlangeOuterCompanion(slot::RearHeadFlange),
                                               slot::CoverCladding(slot::RearCover)};
        constexpr std::array<long, 5> kBundle = {slot::Tubes, slot::Baffles, slot::TieRods,
                                                 slot::Spacers, slot::LongitudinalBaffle};
        constexpr std::array<long, 7> kFrontWithBundle = {
            slot::FrontCylinder,
            slot::FrontCover,
            slot::FrontHeadFlange,
            slot::FirstLooseRing,
            slot::FirstPassPartition,
            slot::FlangeOuterCompanion(slot::FrontHeadFlange),
            slot::CoverCladding(slot::FrontCover)};
        constexpr std::array<long, 3> kRearWithBundle = {slot::RearCover, slot::RearCoverFlange,
                                                         slot::SecondLooseRing};
        if (isOneOf(s, kFront) || frontNozzle) front_ += w;
        if (isOneOf(s, kRear) || rearNozzle) rear_ += w;
        bool bundle = isIn(s, slot::FrontTubesheet, slot::RearTshValues) || isOneOf(s, kBundle);
        if (cell(cyl::FrontHeadType) == kFrontHeadWithBundle &&
            (isOneOf(s, kFrontWithBundle) || frontNozzle))
            bundle = true;
        const float rearType = cell(cyl::RearHeadType);
        if (rearType >= kRearBundleFirst && rearType <= kRearBundleLast &&
            isOneOf(s, kRearWithBundle))
            bundle = true;
        if (rearType >= kRearPlateFirst && rearType <= kRearBundleLast &&
            s == slot::FirstPassPartition + 1)
            bundle = true;
        if (bundle) bundle_ += w;
    }

    // Accessories: a weight at a distance, counted only when both are given.
    void accessories() {
        for (long k = 1; k <= in::kAccessories; ++k) {
            const float x = e_.input.cell(in::AccessoryDistance(k));
            const float w = e_.input.cell(in::AccessoryWeight(k));
            if (x == 0.f || w == 0.f) continue;
            sum_ += w;
            moments_ += w * x;
            accWeight_[static_cast<std::size_t>(k - 1)] = w;
            accDistance_[static_cast<std::size_t>(k - 1)] = x;
        }
    }

    void results() {
        WriteResultRealList(e_, "ArWeightAccessories", accWeight_);
        WriteResultRealList(e_, "ArWeightDist", accDistance_);
        const ExportTexts& texts = e_.input.exportTexts;
        constexpr std::size_t kWidth = 40;
        constexpr auto kItems = static_cast<std::int32_t>(in::kAccessories);
        WriteResultTextList(e_, "ArWeightAccDes",
                            std::string_view(texts.weightItems.data()->c.data(), kItems * kWidth),
                            kWidth, kItems);
        WriteResultTextList(e_, "Nozzle_Desc",
                            std::string_view(texts.nozzleDesc.data()->c.data(), kItems * kWidth),
                            kWidth, kItems);
        // Nothing weighed: no centre of gravity (0 reads as "not computed").
        if (sum_ != 0.f) {
            cg_ = moments_ / sum_;
            m_.M(sup::GravityElevation) = RNDINC(cg_, 1.f, e_.run.rc(rc::PadDiameterStep));
        } else {
            m_.M(sup::GravityElevation) = 0.f;
            hostStatusLine(e_, kStatusLevel, " V_MASS2 - Nothing weighed: no centre of gravity");
        }
        m_.M(sup::WeighedTotal) = sum_;
        // The weights are formed anew on every pass (a given weight is taken from the input
        // again), so that the insulation the volume step adds counts once.
        const float givenEmpty = e_.input.cell(in::EmptyWeight);
        const float givenBundle = e_.input.cell(in::BundleWeight);
        m_.M(cells::general::EmptyWeight) = givenEmpty > 0.f ? givenEmpty : sum_;
        m_.M(cells::general::BundleWeight) = givenBundle > 0.f ? givenBundle : bundle_;
        VOLINS(e_);
        m_.M(sup::LugWeight, slot::FrontHeadLugs) = front_;
        m_.M(sup::LugWeight, slot::ShellLugs) = m_.M(cells::general::EmptyWeight);
        m_.M(sup::LugWeight, slot::RearHeadLugs) = rear_;
    }

    // ---- the trace dump (trace word "CEGR"): a work file of the temporary folder, made anew
    // by the first call of the run and added to by the later ones.
    void beginDump() {
        bool& begun = e_.closing.weights.dumpBegun;
        const char* code = begun ? "DFSVUWAZ" : "DFSVNWZZ";
        begun = true;
        dumping_ = FILOPN(e_, 1, kDumpUnit, "CEGR", "TMP", 2, 0, 0, code) == 0;
    }
    void dumpLine(const std::string& line) {
        if (dumping_) e_.files.units.writeLine(kDumpUnit, line);
    }
    void dumpSlot(long s, const Part& p, float moment) {
        if (!dumping_) return;
        dumpLine(std::string(CompName(e_, static_cast<int>(s))));
        dumpLine(format(" ICOMP= %5ld DENS= %14.7G FWT= %14.7G XLONG= %14.7G", s,
                        static_cast<double>(dens_), static_cast<double>(p.weight),
                        static_cast<double>(p.x)));
        dumpLine(format(" XMOM= %14.7G SUMFWT= %14.7G SUMCGS= %14.7G", static_cast<double>(moment),
                        static_cast<double>(sum_), static_cast<double>(moments_)));
    }
    void endDump() {
        if (!dumping_) return;
        dumpLine(format("SUMFWT= %14.7G SUMCGS= %14.7G CGLONG= %14.7G BUNDLE= %14.7G",
                        static_cast<double>(sum_), static_cast<double>(moments_),
                        static_cast<double>(cg_), static_cast<double>(bundle_)));
        dumpLine(
            format(" ZDIMA(123)= %14.7G", static_cast<double>(cell(cells::general::FullWeight))));
        FILOPN(e_, 2, kDumpUnit, "CEGR", "TMP", 2, 0, 0, "KFSVUWAZ");
    }

    Engine& e_;
    MasterArray& m_;
    const long units_;
    const float lf_;
    float xShell_ = 0.f, xFront_ = 0.f, xRear_ = 0.f;
    float dens_ = 0.f;
    float sum_ = 0.f, moments_ = 0.f, bundle_ = 0.f, front_ = 0.f, rear_ = 0.f, cg_ = 0.f;
    // Positions the later slots of the same call take over: the bundle's (tubes), the tie
    // rods', the reducer's and each nozzle neck's. A part whose source was not weighed in
    // this call lies at 0.
    float bundleX_ = 0.f, tieRodX_ = 0.f, reducerX_ = 0.f;
    std::array<float, slot::kNozzles> nozzleX_{};
    std::array<float, in::kAccessories> accWeight_{}, accDistance_{};
    bool dumping_ = false;
};

}  // namespace

void V_MASS2(Engine& e) {
    Weighing(e).run();
}

}  // namespace kalvo
