// The inside floating head step: the floating head cover, flange, split backing ring,
// gasket and bolting through the floating head design, their records and maximum
// allowable pressures, and the shell cover cylinder that must pass over the head.

#include "flanges/ifhfl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "components/designs.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/fhcover.h"
#include "core/records/flangejoint.h"
#include "core/records/floathead.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "flanges/steps.h"
#include "materials/matnotes.h"
#include "materials/missing.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace fl = cells::flange;
namespace gk = cells::gasket;
namespace bt = cells::bolting;
namespace cv = cells::cover;
namespace gen = cells::general;
namespace sd = cells::side;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kAmbientF = 70.f;      // F, the cold temperature of US runs
constexpr float kAmbientCode2 = 20.f;  // C, the cold temperature of design codes 2 and above
constexpr float kNoteFactor = 0.85f;   // a G-note allowable is S / 0.85
constexpr float kBaseAllowance = 0.0625f;   // in, default corrosion allowance
constexpr float kClassRAllowance = 0.125f;  // in, TEMA class R
constexpr float kCode3Allowance = 1.f;      // TEMA class none under design code 3
constexpr float kRibWidth = 0.25f;          // in, pass-partition rib
constexpr float kWideRibWidth = 0.375f;     // in, shells above 23 in
constexpr float kWideRibShell = 23.f;       // in
constexpr float kShellSideDifferential = 1e-5f;  // the pressure left on the idle side
constexpr float kTubeSideDifferential = 1e-4f;
constexpr float kDifferentialDesign = 2.f;  // input 101: design for the differential pressure
constexpr float kBevelLow = 45.f, kBevelHigh = 75.f;  // degrees
constexpr float kDefaultClearance = 0.5f;   // in, around the floating head
constexpr float kDiameterSlack = 0.01f;
constexpr float kDegree = 3.14159265f / 180.f;
constexpr long kPlateGroupAbove = 50;  // material group codes above 50 are plates
constexpr long kCarbonGroups = 2;      // type indexes 1 and 2 are one family

bool given(float v) {
    return v > 0.f;
}

std::string number(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
    return b;
}

class InsideHead {
  public:
    InsideHead(Engine& e, const FloatHeadDesign& design, const ShellCoverDesign& cylinder)
        : e_(e),
          m_(e.master),
          out_(e.store.out),
          w_(e.flanges.insideHead),
          design_(design),
          cylinder_(cylinder) {}

    void run() {
        current(slot::RearCoverFlange);
        char line[96];
        std::snprintf(line, sizeof line,
                      " V_IFHFL - Calculating the inside floating head - component: %5ld",
                      static_cast<long>(slot::RearCoverFlange));
        hostStatusLine(e_, kStatusLevel, line);
        prepare();
        fillInput();
        designRun(0.f);
        if (designStoppedBy(e_, slot::FloatHeadBolting) != 0) {
            headNotDesigned();
            return;
        }
        results();
        backingRing();
        store();
        pressures();
        shellCoverCylinder();
    }

  private:
    Engine& e_;
    MasterArray& m_;
    CompRecord& out_;
    InsideFloatHeadWork& w_;
    const FloatHeadDesign& design_;
    const ShellCoverDesign& cylinder_;
    FhInput in_{};
    CompRecord cover_{};
    ExtPressBlock block_{};
    float u_ = 1.f;
    float head_ = fhin::kSplitRing;
    float cS_ = 0.f, cR_ = 0.f, cF_ = 0.f, tCold_ = kAmbientF, sCold_ = 0.f;

    float rc(long w) const { return e_.run.rc(w); }
    float input(long id) const { return e_.input.cell(id); }
    float& cell(MasterCell c) { return m_.M(c); }
    float& cell(long col, long s) { return m_.M(col, s); }
    float& in(long w) { return in_(w); }
    float& R(long w) { return cover_(w); }
    // A length rounded up to the rounding step; none (0 or less) stays 0.
    float up(float v) const { return v > 0.f ? RNDINC(v, 1.f, rc(rc::LengthStep)) : 0.f; }
    void current(long component) { e_.run.rc(rc::CurrentComponent) = static_cast<float>(component); }
    void status(const std::string& text) { hostStatusLine(e_, kStatusLevel, " V_IFHFL - " + text); }
    bool splitRing() const { return head_ == fhin::kSplitRing; }
    float designCode() { return cell(gen::DesignCodeSpec); }
    float temaClass() { return cell(gen::TshMethodSel); }
    float coverType() { return cell(col::TypeCode, slot::RearCover); }
    float ringForm() { return cell(fl::BackingRingForm); }
    float ringArrangement() { return splitRing() ? cell(col::TypeCode, slot::FloatHeadBackingRing) : 0.f; }

    // Word `w` of the general data of `material` (0 when the material is not given).
    float generalData(float material, long w) {
        if (!given(material)) return 0.f;
        float t = 0.f;
        PROP(e_, propcode::GeneralData, material, t, 0.f, 0.f);
        return e_.materials.matProp(w);
    }
    void boltYield() {
        cell(bt::BoltYieldStress, slot::FloatHeadBolting) =
            generalData(cell(col::Material, slot::FloatHeadBolting), matprop::Yield);
    }

    void prepare() {
        const float perInch = rc(rc::LengthUnitsPerInch);
        u_ = perInch > 0.f ? perInch : 1.f;
        head_ = cell(cells::cylinder::RearHeadType) >=
                        static_cast<float>(code::kInsideFloatingPullThroughFrom)
                    ? fhin::kPullThrough
                    : fhin::kSplitRing;
        boltYield();
        w_.shellGroup = toInt(generalData(cell(col::Material, slot::Shell), matprop::TypeIndex));
        w_.coverGroup = toInt(generalData(cell(col::Material, slot::RearCover), matprop::TypeIndex));
        const float ring = cell(col::Material, slot::FloatHeadBackingRing);
        if (given(ring)) w_.ringGroup = toInt(generalData(ring, matprop::TypeIndex));

        // Corrosion allowances of the cover (outside), the backing ring and the flange.
        float c0 = kBaseAllowance * u_;
        if (temaClass() == static_cast<float>(code::value(code::TemaClass::R)))
            c0 = kClassRAllowance * u_;
        if (temaClass() == static_cast<float>(code::value(code::TemaClass::None)))
            c0 = designCode() == 3.f ? kCode3Allowance : 0.f;
        cS_ = w_.coverGroup > kCarbonGroups ? 0.f : c0;
        const bool coverCarbon = w_.coverGroup <= kCarbonGroups;
        const bool shellCarbon = w_.shellGroup <= kCarbonGroups;
        if (coverCarbon == shellCarbon) cS_ = cell(sd::Corrosion, slot::ShellSide);
        if (given(cell(gen::FloatHeadCorrosionGiven))) cS_ = cell(gen::FloatHeadCorrosionGiven);
        cR_ = 2.f * cS_;
        if (w_.ringGroup <= kCarbonGroups) cR_ = 2.f * cell(sd::Corrosion, slot::ShellSide);
        if (input(in::BackingRingCorrosion) < 0.f) cR_ = 0.f;
        if (given(input(in::BackingRingCorrosion))) cR_ = input(in::BackingRingCorrosion);

        // The cold temperature and the cover's allowable stress there.
        tCold_ = kAmbientF;
        if (rc(rc::UnitSystem) >= 2.f) tCold_ = TMPCNV(kAmbientF, 1.f);
        // 20 C in the job's units (68 F in a US job).
        if (rc(rc::DesignCodeCopy) >= 2.f)
            tCold_ = rc(rc::UnitSystem) >= 2.f ? kAmbientCode2 : TMPCNV(kAmbientCode2, 2.f);
        const float coverMaterial = cell(col::Material, slot::RearCover);
        sCold_ = 0.f;
        if (given(coverMaterial)) {
            float t = tCold_;
            PROP(e_, propcode::Allowable, coverMaterial, t, 0.f, 0.f);
            sCold_ = e_.materials.matProp(1);
            if (MATNOT(e_, coverMaterial, 0.f, tCold_).flag == 1.f) sCold_ /= kNoteFactor;
        }
        if (given(input(in::FloatCoverStress))) sCold_ = input(in::FloatCoverStress);

        // The backing ring diameters as they stand before the design.
        cell(col::OD, slot::FloatHeadBackingRing) = cell(col::OD, slot::RearCoverFlange);
        if (given(input(in::BackingRingOD))) cell(col::OD, slot::FloatHeadBackingRing) = input(in::BackingRingOD);
        cell(fl::BackingRingBore) = out_(fhrec::BoreUncorroded);
        if (given(input(in::BackingRingBore))) cell(fl::BackingRingBore) = input(in::BackingRingBore);
    }

    void pressuresIn() {
        in(fhin::ShellPressure) = rc(rc::ShellSideCombinedPressure);
        in(fhin::TubePressure) = rc(rc::TubeSideCombinedPressure);
        if (designCode() > 1.f || e_.input.cell(in::GeneralValue101) != kDifferentialDesign) return;
        const float ps = rc(rc::ShellSideDesignPressure), pt = rc(rc::TubeSideDesignPressure);
        if (pt > ps) {
            in(fhin::TubePressure) = pt - ps;
            const float ext = rc(rc::ShellSideExtPressure);
            in(fhin::ShellPressure) = ext != 0.f ? ext : kShellSideDifferential;
        } else {
            in(fhin::ShellPressure) = ps - pt;
            const float ext = rc(rc::TubeSideExtPressure);
            in(fhin::TubePressure) = ext != 0.f ? ext : kTubeSideDifferential;
        }
        if (given(cell(cells::supports::TubeSidePressure293)))
            in(fhin::TubePressure) = cell(cells::supports::TubeSidePressure293);
        if (given(cell(cells::supports::ShellSidePressure292)))
            in(fhin::ShellPressure) = cell(cells::supports::ShellSidePressure292);
    }

    // The words the rating runs take again from the cells as they then stand.
    void cellWords() {
        in(fhin::FlangeOD) = cell(col::OD, slot::RearCoverFlange);
        in(fhin::BoltCircle) = cell(bt::FloatBoltCircle);
        in(fhin::BoltCount) = cell(bt::FloatBoltCount);
        in(fhin::BoltSize) = cell(bt::FloatBoltSize);
        in(fhin::GasketOD) = cell(gk::FloatGasketOD);
        in(fhin::GasketWidth) = cell(gk::FloatGasketWidth);
        in(fhin::DishRadius) = cell(cv::Dish, slot::RearCover);
        in(fhin::CoverMaterial) = cell(col::Material, slot::RearCover);
        in(fhin::CoverShape) = cell(cv::ShapeFactor, slot::RearCover);
        in(fhin::Radiography1) = cell(sd::TubeSideRadiographyClass);
        in(fhin::Radiography2) = cell(sd::TubeSideRadiographyClass);
        in(fhin::CoverThickness) = cell(col::Thickness, slot::RearCover);
        in(fhin::LeverArm) = cell(cv::Knuckle, slot::RearCover);
        in(fhin::GasketThickness) = cell(gk::FloatGasketThickness);
        in(fhin::GasketValue49) = cell(gk::FloatGasketValue8);
        in(fhin::FacingSketch) = cell(fl::Facing, slot::RearCoverFlange);
        in(fhin::FacingWidth) = cell(fl::FloatFlangeFacingWidth);
        in(fhin::DesignTemperature) = cell(gen::DesignTemperatureMark);
    }

    void fillInput() {
        in_ = {};
        pressuresIn();
        // The gasket groove of the flange and a given flange thickness.
        if (cell(cells::cylinder::RearSideFlag) == 1.f)
            w_.groove = given(cell(fl::FloatFlangeGroove)) ? cell(fl::FloatFlangeGroove) : 0.f;
        if (given(cell(fl::FloatFlangeThkGiven))) {
            cell(col::Thickness, slot::RearCoverFlange) = 0.f;
            in(fhin::FlangeThickness) = cell(fl::FloatFlangeThkGiven) - w_.groove;
            w_.flangeGiven = in(fhin::FlangeThickness);
        }
        // The pass-partition rib width of more than two passes.
        if (cell(sd::TubePasses, slot::TubeSide) > 2.f) {
            float arrangement = rc(rc::PassRibArrangement);
            if (given(input(in::PassRibArrangement))) arrangement = input(in::PassRibArrangement);
            const long n = toInt(cell(col::ID, slot::Shell) + 0.5f);
            float width = static_cast<float>(n) > kWideRibShell * u_ ? kWideRibWidth * u_
                                                                      : kRibWidth * u_;
            if (given(cell(cells::bundle::RearPlateWidth)))
                width = cell(cells::bundle::RearPlateWidth);
            cell(gen::FloatPassRibWidth) = width;
            w_.ribWidth = toInt(arrangement) <= 1 ? width / 2.f : width;
            in(fhin::RibWidth) = w_.ribWidth;
        }
        if (given(input(in::BackingRingThickness)))
            cell(fl::BackingRingThickness) = input(in::BackingRingThickness);

        in(fhin::ShellTemperature) = cell(sd::ShellSideDesignTemp);
        in(fhin::TubeTemperature) = cell(sd::TubeSideDesignTemp);
        in(fhin::SeatingStress) = cell(gk::FloatGasketSeating);
        in(fhin::GasketFactor) = cell(gk::FloatGasketFactor);
        in(fhin::BoltMaterial) = cell(col::Material, slot::FloatHeadBolting);
        in(fhin::FlangeMaterial) = cell(col::Material, slot::RearCoverFlange);
        in(fhin::RingMaterial) = splitRing() ? cell(col::Material, slot::FloatHeadBackingRing) : 0.f;
        in(fhin::ShellOD) = cell(col::OD, slot::Shell);
        in(fhin::ShellThickness) = cell(col::Thickness, slot::Shell);
        in(fhin::GasketMaterial) = cell(col::Material, slot::FlangeCompanion(slot::RearCoverFlange));
        in(fhin::TemaClass) = temaClass();
        in(fhin::TubePasses) = cell(sd::TubePasses, slot::TubeSide);
        in(fhin::FlangeDesignAllowable) = input(in::FloatFlangeStress);
        in(fhin::FlangeAmbientAllowable) = input(in::FloatFlangeStressCold);
        in(fhin::RingDesignAllowable) = input(in::FloatRingStress);
        in(fhin::RingAmbientAllowable) = input(in::FloatRingStressCold);
        in(fhin::BoltDesignAllowable) = input(in::FloatBoltStress);
        const float type = coverType();
        in(fhin::CoverForm) =
            type == static_cast<float>(code::value(code::Shape::SphericallyDished)) ? 1.f : type;
        in(fhin::RibLength) = given(cell(cells::bundle::RearPlateLength))
                                  ? cell(cells::bundle::RearPlateLength)
                                  : 0.f;
        in(fhin::HeadForm) = head_;
        in(fhin::RingArrangement) = ringArrangement();
        in(fhin::CoverDesignAllowable) = input(in::FloatCoverStress);
        in(fhin::ShellCorrosion) = cell(sd::Corrosion, slot::ShellSide);
        in(fhin::TubeCorrosion) = cell(sd::Corrosion, slot::TubeSide);
        in(fhin::CoverCrown) = cell(cv::Dish, slot::RearCover);
        in(fhin::FlangeType) = cell(col::TypeCode, slot::RearCoverFlange);
        in(fhin::FlangeBore) = cell(fl::FloatFlangeBore);
        in(fhin::CoverOutsideCorrosion) = cS_;
        cellWords();
        in(fhin::CoverMinimum) = cell(sd::MinThickness, slot::TubeSideSettings);
        in(fhin::BoltEstimate) = cell(bt::FloatBoltEstimate);
        in(fhin::DesignCode) = designCode();
        in(fhin::CoverColdTemperature) = cell(gen::TubeSideRefTemperature);
        in(fhin::CoverInspection) = cell(sd::InspectionCategory, slot::TubeSideSettings);
        in(fhin::CoverAmbientAllowable) = sCold_;
        in(fhin::RingAllowance) = cell(fl::BackingRingLip);
        if (given(input(in::BackingRingValue17))) in(fhin::RingAllowance) = input(in::BackingRingValue17);
        if (designCode() == 3.f) code3Words();
        in(fhin::SupportValue78) = cell(cells::supports::SupportCell48Col30);
        in(fhin::SupportValue79) = cell(cells::supports::SupportCell48Col18);
    }

    // Words 62 to 75: the test data and tubesheet values that design code 3 hands over.
    void code3Words() {
        in(fhin::Code3First) = std::max(cell(gen::Code3FloatHeadShell), cell(gen::Code3FloatHeadTube));
        long w = fhin::Code3First + 1;
        for (const MasterCell& c : gen::Code3FloatHeadValues) in(w++) = cell(c);
    }

    void designRun(float mode) {
        in(fhin::Mode) = mode;
        for (long w = 1; w <= compstore::kBufferWords; ++w) out_(w) = 0.f;
        design_(e_, in_, w_.flangeOD, cover_, block_);
        if (mode != 0.f && R(fhcover::HeadType) == 1.f)
            R(fhcover::HeadType) = static_cast<float>(code::value(code::Shape::SphericallyDished));
    }

    // The design could not bolt the joint and left the head undesigned with an Error: no
    // cell takes its zeros, no record or pressure is stored. The floating tubesheet that
    // takes the joint's loads is not designed either, and the shell cover cylinder, which
    // must pass over the head, is designed only at an outside diameter the input gives.
    void headNotDesigned() {
        const auto bolting = static_cast<std::size_t>(slot::FloatHeadBolting);
        const std::int64_t why = designStoppedBy(e_, slot::FloatHeadBolting);
        noteNotDesigned(e_, slot::RearTubesheet, why, e_.materials.lacking.stoppedValue[bolting]);
        status("the floating head is not designed (Error " + std::to_string(why) + ")");
        const long s = slot::ShellCoverCylinder;
        if (!given(cell(col::Material, s)) || !splitRing()) return;
        if (given(cell(col::OD, s))) {
            shellCoverCylinder();
            return;
        }
        noteNotDesigned(e_, s, code::msgno::ShellCoverCylWithoutHead);
        // Nor then are the shell cover on it and the joint of the shell's rear end that
        // bolts it on.
        for (const long k : {slot::ShellCover, slot::RearShellFlange, slot::ShellCoverFlange,
                             slot::ShellCoverBolting})
            if (given(cell(col::Material, k)))
                noteNotDesigned(e_, k, code::msgno::ShellCoverCylWithoutHead);
    }

    // The cover depth of the cover type from the cover list; `e` the straight flange.
    float coverDepth(float e) {
        const float tc = R(fhcover::Thickness), Dc = R(fhcover::Diameter5);
        const float L = R(fhcover::CrownRadius), r = R(fhcover::KnuckleRadius);
        const auto type = static_cast<code::Shape>(toInt(coverType()));
        // L - sqrt(a^2 - b^2), or the depth kept with a status line when a is below b.
        auto dish = [&](float a, float b, float add) {
            const float q = a * a - b * b;
            if (q < 0.f || !std::isfinite(q)) {
                status("dish radius " + number(a) + " below half the cover span " + number(b) +
                       ": cover depth left 0");
                return 0.f;
            }
            return L - std::sqrt(q) + add;
        };
        switch (type) {
            case code::Shape::Ellipsoidal: {
                if (!given(R(fhcover::EllipseRatio))) R(fhcover::EllipseRatio) = 2.f;
                return (Dc - 2.f * tc) / (2.f * R(fhcover::EllipseRatio)) + tc + e;
            }
            case code::Shape::Torispherical:
                return dish(L - r, Dc / 2.f - r, e);
            case code::Shape::SphericallyDished:
                return dish(L, Dc / 2.f, tc);
            case code::Shape::Hemispherical:
                return Dc / 2.f;
            default:
                return w_.depth;
        }
    }

    void results() {
        if (designCode() <= 1.f && given(out_(fhrec::FlangeAmbientFirst)))
            cell(cells::tubesheet::RearTshOtherDiameter) = out_(fhrec::FlangeAmbientFirst);
        const float type = coverType();
        const bool flat = type == 1.f || type == static_cast<float>(code::value(code::Shape::Flat)) ||
                          type == static_cast<float>(code::value(code::Shape::Conical));
        const float e = flat ? 0.f : rc(rc::HeadStraightFlange);
        cell(cv::StraightFlange, slot::RearCover) = e;
        w_.depth = up(coverDepth(e));
        cell(cv::Depth, slot::RearCover) = w_.depth;
        const float tc = R(fhcover::Thickness), Dc = R(fhcover::Diameter5);
        if (!given(cell(cv::Dish, slot::RearCover))) cell(cv::Dish, slot::RearCover) = R(fhcover::CrownRadius);
        cell(col::Thickness, slot::RearCover) = tc;
        if (!given(cell(col::OD, slot::RearCover))) cell(col::OD, slot::RearCover) = Dc;

        const float form = ringForm();
        if (form >= static_cast<float>(code::kBackingRingBevel3)) cell(cells::cylinder::RearSideFlag) = 1.f;
        const bool bevel = form == static_cast<float>(code::kBackingRingBevel3) ||
                           form == static_cast<float>(code::kBackingRingBevel4);
        if (cell(cells::cylinder::RearSideFlag) == 1.f) {
            if (!given(cell(fl::FloatFlangeGroove)))
                cell(fl::FloatFlangeGroove) = given(rc(rc::FloatGrooveDepth))
                                               ? rc(rc::FloatGrooveDepth) * rc(rc::StdLengthFactor)
                                               : rc(rc::MinWeldSize);
            if (!given(cell(fl::FloatFlangeRecessDiameter)))
                cell(fl::FloatFlangeRecessDiameter) =
                    out_(fhrec::GasketOD) +
                    (bevel ? 2.f * rc(rc::FineStep) : rc(rc::StandardClearance));
        }
        // The flange.
        cF_ = cS_;
        if (input(in::FloatingHeadFlangeCorrosion) < 0.f) cF_ = 0.f;
        if (given(input(in::FloatingHeadFlangeCorrosion))) cF_ = input(in::FloatingHeadFlangeCorrosion);
        const float t31 = out_(fhrec::FlangeThickness);
        if (!given(cell(col::Thickness, slot::RearCoverFlange)))
            cell(col::Thickness, slot::RearCoverFlange) = up(t31 + cell(fl::FloatFlangeGroove) + cF_);
        cell(fl::FloatFlangeRequiredThk) = t31 + cF_;
        cell(col::OD, slot::RearCoverFlange) = out_(fhrec::FlangeOD);
        if (!given(cell(fl::FloatFlangeBore)))
            cell(fl::FloatFlangeBore) =
                type == static_cast<float>(code::value(code::Shape::SphericallyDished))
                    ? Dc
                    : Dc + rc(rc::LengthStep);
        if (designCode() == 3.f) {
            cell(fl::BackingRingBore) = cell(fl::FloatFlangeBore);
            cell(gk::FloatGasketValue14) = block_(fhstore::Code3GasketValue);
        } else {
            if (!given(cell(cv::Knuckle, slot::RearCover)))
                cell(cv::Knuckle, slot::RearCover) = out_(fhrec::DishLeverArm);
            cell(fl::BackingRingBore) = out_(fhrec::BoreUncorroded);
            if (given(input(in::BackingRingBore))) cell(fl::BackingRingBore) = input(in::BackingRingBore);
        }
        cell(fl::FloatCoverNetRounded) = out_(fhrec::CoverNetRounded);
        cell(col::OD, slot::FloatHeadBackingRing) = cell(col::OD, slot::RearCoverFlange);
        if (given(input(in::BackingRingOD))) cell(col::OD, slot::FloatHeadBackingRing) = input(in::BackingRingOD);
        cell(fl::BackingRingSeatDiameter) = cell(fl::FloatFlangeRecessDiameter);
        if (given(input(in::BackingRingSeat))) cell(fl::BackingRingSeatDiameter) = input(in::BackingRingSeat);
        cell(bt::FloatBoltCircle) = out_(fhrec::BoltCircle);
        cell(bt::FloatBoltSize) = out_(fhrec::BoltSize);
        cell(bt::FloatBoltCount) = out_(fhrec::BoltCount);
        cell(gk::FloatGasketOD) = out_(fhrec::GasketOD);
        cell(gk::FloatGasketWidth) = out_(fhrec::GasketWidth);
        cell(gk::FloatGasketReaction) = out_(fhrec::Reaction);
        cell(gk::FloatGasketThickness) = out_(fhrec::GasketThickness);
        cell(fl::FloatDishArmSum) = out_(fhrec::DishArmSum);
    }

    // The required backing ring thickness t_r: the thickness the design gave the ring, w1
    // (its required thickness and the allowance of input 3438 or the lip). The choice
    // between w1 and a second required thickness (input 159 and the forms 4 to 6) has no
    // second thickness to choose: nothing works one out, and a ring of 0 required thickness
    // would stand on its corrosion allowance alone. Every form takes w1.
    static float ringRequired(float w1) { return w1; }

    bool bevelled() {
        const float form = ringForm();
        return form == static_cast<float>(code::kBackingRingBevel3) ||
               form == static_cast<float>(code::kBackingRingBevel4);
    }

    // The thickness a single ring (or the ring next to the tubesheet) is made for t_r:
    // with its corrosion allowance on both faces, and, but for a bevelled ring, its lip
    // (of which the allowance of the lip face may be taken). A bevelled ring's seat beside
    // the tubesheet rim is added once the rear tubesheet has fixed it.
    float ringMade(float tr) {
        if (bevelled()) return tr + cR_;
        return tr + std::max(cell(fl::BackingRingLip), cR_ / 2.f) + cR_ / 2.f;
    }

    void backingRing() {
        current(slot::FloatHeadBackingRing);
        w_.ringDesigned = false;
        if (!splitRing()) return;
        if (ringForm() == 0.f) cell(fl::BackingRingForm) = rc(rc::BackingRingTypeLabel);
        const float form = ringForm();
        const float lip = given(rc(rc::FloatGrooveDepth)) ? rc(rc::FloatGrooveDepth) * rc(rc::StdLengthFactor)
                                                          : rc(rc::MinWeldSize);
        const bool bevel = bevelled();
        if (form == static_cast<float>(code::kBackingRingPlain)) cell(fl::BackingRingLip) = 0.f;
        if (form == static_cast<float>(code::kBackingRingLipped)) {
            if (given(input(in::BackingRingValue17))) {
                cell(fl::BackingRingLip) = input(in::BackingRingValue17);
            } else {
                cell(fl::BackingRingLip) = lip;
                if (cell(fl::BackingRingSeatDiameter) == 0.f)
                    cell(fl::BackingRingSeatDiameter) = out_(fhrec::GasketOD) + rc(rc::StandardClearance);
            }
        }
        if (bevel) {
            float angle = kBevelLow;
            if (given(rc(rc::BackingRingAngle))) angle = rc(rc::BackingRingAngle);
            const long angleInput = form == static_cast<float>(code::kBackingRingBevel3)
                                        ? in::BevelAngleType3
                                        : in::BevelAngleType4;
            if (given(input(angleInput))) angle = input(angleInput);
            angle = std::clamp(angle, kBevelLow, kBevelHigh);
            cell(fl::BackingRecess, slot::FloatHeadBackingRing) =
                up((cell(fl::BackingRingSeatDiameter) - cell(fl::BackingRingBore)) / 2.f /
                   std::tan(angle * kDegree));
        }
        if (form == static_cast<float>(code::kBackingRingType5)) cell(fl::BackingRingLip) = 0.f;

        // The design's thickness is that of one ring (of two rings, each carries its own
        // share of the moment and is made to it).
        const float w1 = out_(fhrec::RingThickness);
        w_.ringRequired = ringRequired(w1);
        const bool two = ringArrangement() == static_cast<float>(code::kTwoSplitRings);
        const float tr = w_.ringRequired;
        cell(fl::GivenCalcThk) = tr;
        w_.ringGiven = given(cell(fl::BackingRingThickness));
        if (!w_.ringGiven) cell(fl::BackingRingThickness) = up(ringMade(tr));
        // The second ring, behind the first, has no lip: it is made to its share of the
        // moment with the allowance on both its faces, as the first is.
        if (two) cell(fl::SecondRingThickness) = up(tr + cR_);
        cell(fl::BackingRingRequired) = tr;
        // The thickness one ring needs to carry its share of the moment, and the ring's
        // allowance, for the check of a bevelled ring against its seat.
        w_.ringNeeded = out_(fhrec::RingRequired);
        w_.ringAllowance = cR_;
        w_.ringDesigned = true;
        const float required = ringMade(tr);
        if (cell(fl::BackingRingThickness) < required)
            PUTMSG(e_, code::msgno::BackingRingThin, msg::Error, 0, 0, 0, cell(fl::BackingRingThickness),
                   required);
    }

    // The thickness of the backing ring that carries its moment, for its ratings: the ring
    // less its lip (of a bevelled ring the seat beside the tubesheet rim, known once the
    // rear tubesheet is designed) and, corroded, less its allowance on both faces; of two
    // rings the thinner, counted twice. The same arithmetic as ringMade, turned round.
    float ringStrength(bool corroded) {
        const bool two = ringArrangement() == static_cast<float>(code::kTwoSplitRings);
        return fhring::strength(cell(fl::BackingRingThickness), cell(fl::BackingRingLip), cR_,
                                bevelled(), corroded, two ? cell(fl::SecondRingThickness) : 0.f);
    }

    // The bolt loads of the floating head joint for the tubesheet analyses, as the body
    // flanges leave theirs for the flange bolted to the rear tubesheet: the operating load
    // Wm1 of its gasket and the design bolt load W, as the flange ring left it (the backing
    // ring's own words take its place in the record after the copy).
    void handOverBoltLoads() {
        auto& loads = e_.flanges.flgLoad;
        loads(flangejoint::flgload::Operating18) = out_(fhrec::OperatingLoad);
        loads(flangejoint::flgload::Seating18) =
            out_(fhrec::DesignBoltLoad + fhrec::kCopyOffset);
    }

    void store() {
        handOverBoltLoads();
        if (splitRing()) out_(fhrec::RingCorrosion) = cR_;
        // Under EN 13445 the floating-head flange is sized and not rated (its rows N/D, no
        // page); the cover is rated there as under every code, and its page prints its record.
        const bool keep = designCode() != 4.f;
        std::int64_t st = 0;
        if (keep)
            DSKIO(e_, compstore::Write, compstore::FromOut, fhstore::FlangeRecords, fhstore::FlangeKey, st);
        // The net cover thickness: the selected thickness less the allowances.
        float t = R(fhcover::Required);
        if (given(R(fhcover::SecondRequired)) && R(fhcover::SecondRequired) < t) t = R(fhcover::SecondRequired);
        if (R(fhcover::ExternalRequired) > t) t = R(fhcover::ExternalRequired);
        R(fhcover::NetThickness) = t - R(fhcover::DishForming) - R(fhcover::Overlay) -
                                   R(fhcover::Corrosion) - R(fhcover::OutsideAllowance);
        for (long w = 1; w <= fhstore::CoverListWords; ++w) out_(w) = R(w);
        for (long w = fhstore::CoverBlockFirst; w <= fhstore::CoverBlockLast; ++w) {
            const long b = w - fhstore::CoverBlockFirst + 1;
            out_(w) = b <= static_cast<long>(ExtPressBlock::size()) ? block_(b) : 0.f;
        }
        // The third record is the formed cover's own record 3 (the rule of its thickness and
        // the equivalent end its page prints; zeros for a dished cover), in place of the
        // floating head record's words there while the cover is written.
        std::array<float, fhstore::CoverRuleLast - fhstore::CoverRuleFirst + 1> kept{};
        for (long w = fhstore::CoverRuleFirst; w <= fhstore::CoverRuleLast; ++w) {
            kept[static_cast<std::size_t>(w - fhstore::CoverRuleFirst)] = out_(w);
            out_(w) = R(w);
        }
        DSKIO(e_, compstore::Write, compstore::FromOut, fhstore::CoverRecords, fhstore::CoverKey, st);
        for (long w = fhstore::CoverRuleFirst; w <= fhstore::CoverRuleLast; ++w)
            out_(w) = kept[static_cast<std::size_t>(w - fhstore::CoverRuleFirst)];
    }

    void pressures() {
        const float code = designCode();
        if (!(code == 1.f || code == 2.f) || rc(rc::FlangeRatingPasses) == 0.f) return;
        current(slot::RearCoverFlange);
        const float Ts = given(cell(gen::ShellSideRefTemperature)) ? cell(gen::ShellSideRefTemperature) : tCold_;
        const float Tt = given(cell(gen::TubeSideRefTemperature)) ? cell(gen::TubeSideRefTemperature) : tCold_;
        // The flange thickness the ratings take: the flange less its gasket groove; new and
        // cold with every allowance (the rating takes none off), corroded less the
        // floating head's allowance c_f (the rating takes its own flange allowance off as
        // well: the flange was made with both). A given flange thickness stands in both.
        float tnew = cell(col::Thickness, slot::RearCoverFlange) - cell(fl::FloatFlangeGroove);
        float tnet = tnew - cF_;
        if (given(w_.flangeGiven)) tnew = tnet = w_.flangeGiven;
        const float tc = R(fhcover::Thickness), Dc = R(fhcover::Diameter5);
        float di = Dc - 2.f * tc;
        if (coverType() == static_cast<float>(code::value(code::Shape::SphericallyDished)))
            di = cell(fl::FloatFlangeBore);
        cell(fl::FloatFlangeBoreCorroded) = di;

        // New and cold.
        in(fhin::ShellTemperature) = Ts;
        in(fhin::TubeTemperature) = Tt;
        in(fhin::FlangeBore) = di;
        in(fhin::FlangeThickness) = tnew;
        in(fhin::CoverColdTemperature) = Tt;
        cellWords();
        in(fhin::CoverOutsideCorrosion) = cS_;
        // The ratings analyse the flange that the design made: its own type code (a type code
        // of 0 would rate a ring of another type than the one designed).
        in(fhin::FlangeType) = cell(col::TypeCode, slot::RearCoverFlange);
        in(fhin::RatingRingThickness) = ringStrength(false);
        designRun(fhin::kRatingNew);
        w_.ringCold = e_.flanges.backingRing;
        w_.ringColdT = Tt;
        MAWP(e_, slot::FloatHeadBolting, 0.f, 0.f, 0.f, Tt, out_(fhrec::BoltDesignAllowable),
             out_(fhrec::BoltPressure));
        boltYield();
        MAWP(e_, slot::FloatHeadBackingRing, 0.f, 0.f, 0.f, Tt, out_(fhrec::RingDesignAllowable),
             out_(fhrec::RingMawp));
        if (given(out_(fhrec::FlangeMawp)))
            MAWP(e_, slot::RearCoverFlange, 0.f, 0.f, 0.f, Tt, out_(fhrec::FlangeDesignAllowable),
                 out_(fhrec::FlangeMawp));
        const float newFlange = out_(fhrec::FlangeMawp);
        const float newFlangeS = out_(fhrec::FlangeDesignAllowable);
        const float newBoltS = out_(fhrec::BoltDesignAllowable);

        // At the design temperature.
        current(slot::RearCoverFlange);
        in(fhin::ShellTemperature) = cell(sd::ShellSideDesignTemp);
        in(fhin::TubeTemperature) = cell(sd::TubeSideDesignTemp);
        in(fhin::CoverColdTemperature) = given(cell(gen::TubeSideRefTemperature))
                                             ? cell(gen::TubeSideRefTemperature)
                                             : cell(sd::TubeSideDesignTemp);
        in(fhin::FlangeThickness) = tnet;
        in(fhin::RatingRingThickness) = ringStrength(true);
        designRun(fhin::kRatingHot);
        const float T = out_(fhrec::DesignTemperature);
        w_.ringHot = e_.flanges.backingRing;
        w_.ringHotT = T;
        MAWP(e_, slot::FloatHeadBolting, T, out_(fhrec::BoltDesignAllowable), out_(fhrec::BoltPressure),
             0.f, 0.f, 0.f);
        MAWP(e_, slot::FloatHeadBackingRing, T, out_(fhrec::RingDesignAllowable), out_(fhrec::RingMawp),
             0.f, 0.f, 0.f);
        // The ring's MAP again, now that the corroded ring's loads are known.
        if (w_.ringCold.P0 > 0.f)
            MAWP(e_, slot::FloatHeadBackingRing, 0.f, 0.f, 0.f, w_.ringColdT, w_.ringCold.Sro,
                 backingRingMap(w_.ringCold, ringStrength(false), w_.ringHot, ringStrength(true)));
        if (given(out_(fhrec::FlangeMawp))) {
            MAWP(e_, slot::RearCoverFlange, T, out_(fhrec::FlangeDesignAllowable),
                 out_(fhrec::FlangeMawp), 0.f, 0.f, 0.f);
            // The new flange ring of a dished cover: its smaller bore and thicker cover move
            // the thrust Hr and the moment, so that the rule may rate it below the corroded
            // ring; with no allowable lower at the test temperature the corroded ring carries
            // its MAWP there, and the new ring at least that.
            const bool notLower = newFlangeS >= out_(fhrec::FlangeDesignAllowable) &&
                                  newBoltS >= out_(fhrec::BoltDesignAllowable);
            if (given(newFlange) && notLower)
                MAWP(e_, slot::RearCoverFlange, 0.f, 0.f, 0.f, Tt, newFlangeS,
                     NewPartPressure(newFlange, out_(fhrec::FlangeMawp)));
            return;
        }
        // The flange's own rule, at its corroded thickness and the tube side's pressure,
        // found no pressure at which the flange passes its checks (at a given thickness the
        // design's check fails as well: the gasket-seating moment alone overstresses it, or
        // its geometry leaves the rule undefined). A margin of its thickness over the one the
        // design took would rate it above the pressure its own check fails at: not rated.
        const float P = in(fhin::TubePressure);
        if (P > 0.f) {
            noteNotDesigned(e_, slot::RearCoverFlange, code::msgno::FloatFlangeNoPressure, tnet, P);
            return;
        }
        flangeEstimate();
    }

    // The flange pressures estimated from its thickness margin over the required thickness.
    void flangeEstimate() {
        const float required = std::max({out_(fhrec::DishFlangeRequired), out_(fhrec::SecondFlangeRequired),
                                         out_(fhrec::FormedFlangeRequired)});
        const float P = std::max(rc(rc::ShellSideCombinedPressure), rc(rc::TubeSideCombinedPressure));
        float t = out_(fhrec::FlangeThickness);
        if (given(w_.flangeGiven)) t = std::min(t, w_.flangeGiven);
        const float Sd = out_(fhrec::FlangeDesignAllowable), Sa = out_(fhrec::FlangeAmbientAllowable);
        if (!given(t) || !given(Sd)) {
            status("flange thickness " + number(t) + " or allowable stress " + number(Sd) +
                   " not positive: no estimated flange pressures");
            return;
        }
        const float thicknessAddition = 0.f;  // none is worked out
        const float r1 = (t - required) / t + 1.f;
        const float r2 = (t + thicknessAddition - required) / t + 1.f;
        MAWP(e_, slot::RearCoverFlange, cell(sd::TubeSideDesignTemp), Sd, r1 * P, tCold_, Sa,
             r2 * P * Sa / Sd);
    }

    // The pipe of the next even size for the diameter `minimum`.
    void pipeSize(float minimum) {
        float od = 0.f;
        std::int64_t index = 0;
        PIPSIZ(e_, nextEvenPipeSize(minimum, u_), 0, od, index);
        cell(col::OD, slot::ShellCoverCylinder) = od;
        cell(col::ID, slot::ShellCoverCylinder) = 0.f;
    }

    void shellCoverCylinder() {
        const long s = slot::ShellCoverCylinder;
        if (!given(cell(col::Material, s)) || !splitRing()) return;
        current(s);
        float gap = rc(rc::FloatHeadClearance) * rc(rc::StdLengthFactor);
        if (!given(gap)) gap = kDefaultClearance * u_;
        float minimum = up(w_.flangeOD + gap);
        const float od0 = cell(col::OD, s);
        const long group = toInt(generalData(cell(col::Material, s), matprop::GroupCode));
        bool pipe = false;
        if (group > kPlateGroupAbove) {
            if (!given(cell(col::OD, s)) && !given(cell(col::ID, s))) cell(col::ID, s) = minimum;
        } else {
            pipe = !given(cell(col::OD, s));
        }
        for (int raises = 0;; ++raises) {
            if (pipe) pipeSize(minimum);
            if (cylinder_)
                cylinder_(e_);
            else
                V_CYLNDR(e_, s, 0, 0.f);
            if (rc(rc::StopFlag) == 1.f) return;
            cell(sd::ShellSideRadiographyClass) =
                std::max(cell(sd::ShellSideRadiographyClass), out_(cylrec::Radiography));
            const float inside = out_(cylrec::OD) - 2.f * out_(cylrec::Thickness);
            if (inside > cell(col::ID, s) - kDiameterSlack) break;
            if (given(od0)) {
                PUTMSG(e_, code::msgno::ShellCoverCylTooSmall, msg::Warning, 0, 0, 0, od0, 0.f);
                break;
            }
            if (raises >= kShellCoverRaises) {
                PUTMSG(e_, code::msgno::ShellCoverCylTooSmall, msg::Warning, 0, 0, 0, cell(col::OD, s), 0.f);
                break;
            }
            minimum += 2.f * u_;
            pipe = true;
        }
        if (!given(cell(gen::ShellCoverLengthKept)) && !given(cell(col::OD, slot::ShellCover)))
            cell(col::OD, slot::ShellCover) = cell(col::OD, s);
    }
};

}  // namespace

float nextEvenPipeSize(float minimum, float inch) {
    const float unit = inch > 0.f ? inch : 1.f;
    const float n = RNDINC(minimum / unit, 1.f, 1.f);
    return (2.f * std::trunc(n / 2.f) + 2.f) * unit;
}

void settleBevelledBackingRing(Engine& e) {
    InsideFloatHeadWork& w = e.flanges.insideHead;
    MasterArray& m = e.master;
    const float form = m.M(fl::BackingRingForm);
    if (!w.ringDesigned || !(form == static_cast<float>(code::kBackingRingBevel3) ||
                             form == static_cast<float>(code::kBackingRingBevel4)))
        return;
    const long ring = slot::FloatHeadBackingRing;
    const float saved = e.run.rc(rc::CurrentComponent);
    e.run.rc(rc::CurrentComponent) = static_cast<float>(ring);
    // The ring next to the tubesheet carries its moment beyond its seat beside the
    // tubesheet rim: seat + needed + allowance.
    const float seat = m.M(fl::BackingRingLip);
    const float need = seat + w.ringNeeded + w.ringAllowance;
    if (m.M(fl::BackingRingThickness) < need) {
        if (w.ringGiven) {
            PUTMSG(e, code::msgno::BackingRingThin, msg::Error, 0, 0, 0,
                   m.M(fl::BackingRingThickness), need);
        } else {
            m.M(fl::BackingRingThickness) = RNDINC(need, 1.f, e.run.rc(rc::LengthStep));
            m.M(fl::BackingOverhang, ring) = m.M(fl::BackingRingThickness) - seat;
        }
    }
    // The ratings again at the thickness that now carries the moment.
    const bool two = m.M(col::TypeCode, ring) == static_cast<float>(code::kTwoSplitRings);
    auto strength = [&](bool corroded) {
        return fhring::strength(m.M(fl::BackingRingThickness), seat, w.ringAllowance, true,
                                corroded, two ? m.M(fl::SecondRingThickness) : 0.f);
    };
    if (w.ringHot.P0 > 0.f)
        MAWP(e, static_cast<float>(ring), w.ringHotT, w.ringHot.Sro,
             backingRingMawp(w.ringHot, strength(true)), 0.f, 0.f, 0.f);
    if (w.ringCold.P0 > 0.f)
        MAWP(e, static_cast<float>(ring), 0.f, 0.f, 0.f, w.ringColdT, w.ringCold.Sro,
             backingRingMap(w.ringCold, strength(false), w.ringHot, strength(true)));
    e.run.rc(rc::CurrentComponent) = saved;
}

void V_IFHFL(Engine& e, const FloatHeadDesign& design, const ShellCoverDesign& cylinder) {
    InsideHead(e, design, cylinder).run();
}

void V_IFHFL(Engine& e) {
    V_IFHFL(e, [](Engine& en, const FhInput& in, float& od, CompRecord& a, ExtPressBlock& b) {
        V_SIFHF(en, in, od, a, b);
    });
}

}  // namespace kalvo
