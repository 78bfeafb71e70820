// The "DetWindSeismic" section of the detailed report: the wind loads, the seismic
// parameters and forces, the support loads of the unit's orientation, the weights, volumes
// and insulation of the unit, its surface areas and the pages of the NBC method when its
// inputs were given. Every number is a word of the wind and seismic record or a cell of the
// weights step; the writer only divides units and chooses texts.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/unit_system.h"
#include "core/cells/weights.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/records/windseismic.h"
#include "core/words.h"
#include "engine.h"
#include "materials/notdesigned.h"
#include "materials/sidevolume.h"
#include "report/pagegateway.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "report/pageline.h"
#include "supports/records.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace w = windrec;
namespace hz = windrec::horizontal;
namespace vt = windrec::vertical;
namespace nbc = windrec::nbc;
namespace wt = cells::weights;

// Unit-name tokens.
constexpr std::string_view kForce = "D00L55", kLever = "D00L09", kLength = "D00L01",
                           kArea = "D00L04", kSmallArea = "D00L03", kMass = "D00L05",
                           kVolume = "D00L07", kDensity = "D00L17", kPressure = "D00L28";

constexpr std::array<std::string_view, 4> kRisk{"I  ", "II ", "III", "IV "};
constexpr std::string_view kSiteClasses = "ABCDEF";
constexpr std::array<std::string_view, 6> kInsulation{
    "Mineral Wool", "Calcium silicate", "Fiber glass", "Cellular glass", "Polyurethane",
    "Versi-Foam"};

// Texts of the support load switch (V_VVOS section 1: the "no" and "yes" entries at
// characters 3760 and 3840 counted from 0).
constexpr int kSwitchSection = 1, kSwitchNo = 48, kSwitchYes = 49;

// Divisors of the weights page.
constexpr float kCubicInchesPerFoot = 1728.f, kCubicMillimetresPerMetre = 1e9f;
constexpr float kSquareInchesPerFoot = 144.f, kSquareMillimetresPerMetre = 1e6f;
constexpr float kGravity = 9.807f;  // N per kg: an SI weight held as a force

// A 1-based index that is within 1..n, else 0.
long indexWithin(float value, long n) {
    const long i = toInt(value);
    return i >= 1 && i <= n ? i : 0;
}

class Section {
  public:
    Section(Engine& e, std::string_view code)
        : e_(e), page_(e, code),
          units_(toInt(e.master.M(cells::general::UnitSystem))) {
        const bool us = units_ <= static_cast<long>(code::UnitSystem::UsCustomary);
        volume_ = us ? kCubicInchesPerFoot : kCubicMillimetresPerMetre;
        area_ = us ? kSquareInchesPerFoot : kSquareMillimetresPerMetre;
        gravity_ = units_ == static_cast<long>(code::UnitSystem::SI) ? kGravity : 1.f;
    }

    void print() {
        readWindSeismicRecord(e_);
        wind();
        ReportTocBreak(e_);
        seismic();
        seismicForces();
        NEWPAG(e_, 1, -2);
        if (horizontal())
            horizontalLoads();
        else if (vertical())
            verticalLoads();
        ReportComponentBreak(e_);
        weights();
        surfaces();
        ReportComponentBreak(e_);
        const bool nbcSeismic = word(nbc::ElasticSeismic) > 0.f;
        const bool nbcWind = word(nbc::SideWind) > 0.f;
        if (nbcWind) {
            NEWPAG(e_, 1, -2);
            nbcWindPage();
        }
        if (nbcSeismic) nbcSeismicPage();
        if ((nbcSeismic || nbcWind) && horizontal()) {
            NEWPAG(e_, 1, -2);
            nbcSupportLoads();
        }
    }

  private:
    float word(long n) const { return e_.store.in(n); }
    float cell(MasterCell c) const { return e_.master.M(c); }
    bool horizontal() const {
        return code::is(cell(cells::general::Orientation), code::Orientation::Horizontal);
    }
    bool vertical() const {
        return code::is(cell(cells::general::Orientation), code::Orientation::Vertical);
    }

    // A risk category text, or "-" for a category outside 1 to 4.
    PageLine& risk(long n) {
        const long i = indexWithin(word(n), static_cast<long>(kRisk.size()));
        return i > 0 ? page_.text("C00L03", kRisk[static_cast<std::size_t>(i - 1)]) : page_.dash();
    }
    // A moment: its unit names, then its value (the plain and the rich-text report read the
    // same page text).
    void moment(float value) { page_.unit(kLever).unit(kForce).value("E00L0000", value); }
    // The wind speed unit: miles per hour in a US customary job ("mph"; "m/h" would read as
    // metres per hour), kilometres per hour otherwise.
    std::string_view speedUnit() const {
        return units_ >= static_cast<long>(code::UnitSystem::SI) ? "km/h" : "mph";
    }
    std::string_view switchText() const {
        const float option = e_.input.cell(in::DesignLoadSelection);
        const int n = option == 0.f || option == 2.f ? kSwitchNo : kSwitchYes;
        return VocabText("V_VVOS", e_.report.vocab.setS.c, kSwitchSection, n);
    }

    void wind() {
        page_.start();
        risk(w::WindRisk);
        page_.value("E00A4101", word(w::ShellOD), kLength)
            .value("E00A4100", word(w::WindLength), kLength)
            .value("E00A4101", word(w::EffectiveDiameter), kLength)
            // The projected area with two decimals in every unit system (in square metres
            // no decimal would print 3.373 m2 as 3).
            .value("E00A2200", word(w::ProjectedArea), kArea)
            .value("E00L2200", word(w::ExposureKz))
            .value("E00L2200", word(w::TopographicKzt))
            .value("E00L2200", word(w::DirectionalityKd));
        // The rich-text report reads the same page text, so the fields keep one order.
        page_.text("C00L04", speedUnit())
            .value("E00L1100", word(w::WindSpeed))
            .unit(kForce)
            .unit(kArea)
            .value("E00L5500", word(w::PressureConstant))
            .value("E00L1200", word(w::VelocityPressure));
        page_.value("E00L2200", word(w::GustFactor))
            .value("E00L2200", word(w::ForceCoefficient))
            .value("E00A0000", word(w::WindForceComputed), kForce)
            .valueOrDash(word(w::WindForceGiven) > 0.f, "E00A0000", word(w::WindForceGiven), kForce)
            .value("E00A3300", word(w::WindLever), kLever);
        moment(word(w::WindMoment));
        page_.show("V_MB0056");
    }

    void seismic() {
        page_.start();
        risk(w::SeismicRisk);
        const long site = indexWithin(word(w::SiteClass), static_cast<long>(kSiteClasses.size()));
        if (site > 0)
            page_.text("C00L01", kSiteClasses.substr(static_cast<std::size_t>(site - 1), 1));
        else
            page_.dash();
        for (const long n : {w::ResponseR, w::SeismicImportance, w::Amplification, w::Ss, w::S1,
                             w::SiteFa, w::SiteFv, w::Sms, w::Sm1})
            page_.value("E00L2200", word(n));
        for (const long n : {w::Sds, w::Sd1, w::HeightRatio}) page_.value("E00L3300", word(n));
        page_.show("V_MB0137");
    }

    void seismicForces() {
        page_.start();
        for (const long n : {w::OperatingWeight, w::VerticalSeismic, w::Fp, w::FpUpper,
                             w::FpLower, w::SeismicComputed})
            page_.value("E00A0000", word(n), kForce);
        page_.valueOrDash(word(w::SeismicGiven) > 0.f, "E00A0000", word(w::SeismicGiven), kForce)
            .value("E00A3300", word(w::SeismicLever), kLever);
        moment(word(w::SeismicMoment));
        page_.show("V_MB0140");
    }

    void horizontalLoads() {
        page_.start()
            .value("E00A2200", word(hz::SaddleSpacing), kLever)
            .value("E00A2200", word(hz::SaddleBaseWidth), kLever)
            .value("E00A0000", word(w::SeismicForce), kForce)
            .value("E00A2300", word(hz::EndArea), kArea);
        for (const long n : {hz::LongitudinalWind, hz::LongSeismicPerSaddle, hz::LongWindPerSaddle})
            page_.value("E00A0000", word(n), kForce);
        page_.value("E00A2300", word(hz::SideArea), kArea);
        for (const long n : {hz::TransverseWindHalf, hz::TransverseSeismic, hz::TransverseWind,
                             hz::SeismicPlusVertical, hz::SeismicLessVertical,
                             hz::SeismicOnSaddle, hz::WindOnSaddle, hz::GoverningLoad})
            page_.value("E00A0000", word(n), kForce);
        page_.text("W00L76", switchText()).show("V_MB0067");
    }

    void verticalLoads() {
        page_.start();
        for (const long n : {vt::HalfHeightDistance, vt::GravityDistance, vt::BoltCircle})
            page_.value("E00A3300", word(n), kLever);
        page_.value("E00A2300", word(vt::SideArea), kArea);
        for (const long n : {vt::WindForce, vt::WindOnSupport, vt::SeismicUsed,
                             vt::VerticalSeismic, vt::SeismicOnSupport, vt::GoverningLoad})
            page_.value("E00A0000", word(n), kForce);
        page_.show("V_MB0079");
    }

    // An insulation type name, or "-" for none or a type beyond the list.
    void insulationType(long id) {
        const long i = indexWithin(e_.input.cell(id), static_cast<long>(kInsulation.size()));
        if (i == 0) {
            page_.dash();
            return;
        }
        std::string name(kInsulation[static_cast<std::size_t>(i - 1)]);
        name.resize(20, ' ');
        page_.text("W00L20", name);
    }

    // The weights page. A side bounded by an undesigned part (materials/sidevolume.h) has
    // no volume, surface or fluid weight: those rows print N/D, and so do its insulation
    // weights and the full and operating weights that add them (unless the input gives them).
    void weights() {
        const float v = volume_, g = gravity_;
        const bool shellFormed = SideVolumeStoppedBy(e_, slot::ShellSide) == 0;
        const bool tubeFormed = SideVolumeStoppedBy(e_, slot::TubeSide) == 0;
        const auto density = [&](MasterCell c) {
            return cell(c) <= 0.f ? cell(cells::general::WaterDensity) : cell(c);
        };
        const auto positive = [&](MasterCell c) { return cell(c) > 0.f; };
        // A value of a side: N/D where the side is not formed.
        const auto side = [&](bool formed, std::string_view token, float value) {
            if (formed)
                page_.value(token, value);
            else
                notDesigned();
        };
        // An insulation value of a side: N/D where the side is insulated and not formed,
        // else the value or the dash.
        const auto insulation = [&](bool formed, MasterCell thickness, bool has, float value) {
            if (!formed && positive(thickness))
                notDesigned();
            else
                page_.valueOrDash(has, "E00L2200", value);
        };
        page_.start().unit(kVolume);
        side(shellFormed, "E00L2200", cell(wt::ShellSideVolume) / v);
        side(tubeFormed, "E00L2200", cell(wt::TubeSideVolume) / v);
        page_.unit(kVolume);
        side(shellFormed, "E00L2200", cell(wt::ShellSideVolume) / v * cell(wt::ShellSideFill));
        side(tubeFormed, "E00L2200", cell(wt::TubeSideVolume) / v * cell(wt::TubeSideFill));
        page_.unit(kDensity)
            .value("E00L2200", density(cells::general::ShellSideMeanDensity))
            .value("E00L2200", density(cells::general::TubeSideMeanDensity))
            .unit(kMass);
        side(shellFormed, "E00L0000", cell(wt::ShellSideFluidWeight) / g);
        side(tubeFormed, "E00L0000", cell(wt::TubeSideFluidWeight) / g);
        page_.unit(kArea);
        side(shellFormed, "E00L1200", cell(wt::ShellSideSurface) / area_);
        side(tubeFormed, "E00L1200", cell(wt::TubeSideSurface) / area_);
        page_.unit(kLength)
            .valueOrDash(positive(wt::ShellInsulationThickness), "E00L8200",
                     cell(wt::ShellInsulationThickness))
            .valueOrDash(positive(wt::TubeInsulationThickness), "E00L8200",
                     cell(wt::TubeInsulationThickness));
        insulationType(in::ShellInsulationType);
        insulationType(in::TubeInsulationType);
        page_.unit(kDensity)
            .valueOrDash(positive(wt::ShellInsulationThickness), "E00L8200",
                     cell(wt::ShellInsulationDensity))
            .valueOrDash(positive(wt::TubeInsulationThickness), "E00L8200",
                     cell(wt::TubeInsulationDensity))
            .unit(kMass);
        const bool shellWeighed =
            positive(wt::OverallInsulationWeight) || positive(wt::ShellInsulationWeight);
        const bool shellSecond =
            positive(wt::OverallInsulationSecond) || positive(wt::ShellInsulationSecond);
        insulation(shellFormed, wt::ShellInsulationThickness, shellWeighed,
                   cell(wt::ShellInsulationWeight) / g);
        insulation(tubeFormed, wt::TubeInsulationThickness, positive(wt::TubeInsulationWeight),
                   cell(wt::TubeInsulationWeight) / g);
        insulation(shellFormed, wt::ShellInsulationThickness, shellSecond,
                   cell(wt::ShellInsulationSecond) / g);
        insulation(tubeFormed, wt::TubeInsulationThickness, positive(wt::TubeInsulationSecond),
                   cell(wt::TubeInsulationSecond) / g);
        page_.unit(kMass)
            .valueOrDash(positive(wt::AddedWeight181), "E00L2200", cell(wt::AddedWeight181) / g)
            .valueOrDash(positive(wt::AddedWeight182), "E00L2200", cell(wt::AddedWeight182) / g)
            // The heat-transfer surface is the tubes' outer area over their effective length
            // (the vessel's own outer surface is on the line of surface areas above); a unit
            // without tubes has none.
            .valueOrDash(positive(wt::EffectiveTubeArea), "E00A1200",
                         cell(wt::EffectiveTubeArea) / area_, kArea)
            .valueOrDash(positive(wt::AddedWeight180), "E00A0000", cell(wt::AddedWeight180) / g, kMass)
            .valueOrDash(positive(cells::general::BundleWeight), "E00A0000",
                     cell(cells::general::BundleWeight) / g, kMass)
            .value("E00A0000", cell(cells::general::EmptyWeight) / g, kMass);
        if (FullWeightFormed(e_))
            page_.value("E00A0000", cell(cells::general::FullWeight) / g, kMass);
        else
            notDesigned();
        if (OperatingWeightFormed(e_))
            page_.valueOrDash(positive(cells::side::OperatingWeight), "E00A0000",
                              cell(cells::side::OperatingWeight) / g, kMass);
        else
            notDesigned();
        page_.show("V_MA0003");
    }
    void notDesigned() { page_.text("W00L04", NotDesignedText(e_)); }

    void surfaces() {
        page_.start();
        for (const MasterCell c : {wt::EffectiveTubeArea, wt::FrontTubesheetTubeArea,
                                   wt::RearTubesheetTubeArea, wt::RemovedTubeArea,
                                   wt::UBendTubeArea})
            page_.value("E00A1200", cell(c) / area_, kArea);
        page_.show("V_MA0145");
    }

    void nbcWindPage() {
        page_.start().value("E00A4600", word(nbc::ReferencePressure), kPressure);
        for (const long n : {nbc::Ce, nbc::Cg, nbc::Cp}) page_.value("E00L2200", word(n));
        for (const long n : {w::WindLength, nbc::Diameter, nbc::Insulation})
            page_.value("E00A8100", word(n), kLength);
        page_.value("E00A2000", word(nbc::EndArea), kSmallArea).value("E00L8100", word(nbc::WindFactor));
        for (const long n : {nbc::HalfSideWind, nbc::EndWind, nbc::SideWind})
            page_.value("E00A0000", word(n), kForce);
        page_.value("E00A3300", word(w::SeismicLever), kLever)
            .unit(kLever)
            .unit(kForce)
            .value("E00L0000", word(nbc::WindMoment))
            .show("V_MB0005");
    }

    void nbcSeismicPage() {
        page_.start();
        for (long i = 1; i <= 7; ++i) page_.value("E00L2200", word(nbc::SeismicInput(i)));
        // The operating weight is a force (newtons in an SI run), as on the seismic forces
        // page: it carries the force name.
        page_.value("E00A0000", word(w::OperatingWeight), kForce)
            .value("E00L2200", word(nbc::SeismicInput(8)));
        for (const long n : {nbc::ElasticSeismic, nbc::SeismicForce, nbc::GoverningSeismic})
            page_.value("E00A0000", word(n), kForce);
        page_.value("E00A3300", word(w::SeismicLever), kLever);
        moment(word(nbc::SeismicMoment));
        page_.show("V_MB0004");
    }

    void nbcSupportLoads() {
        page_.start();
        for (const long n : {hz::SaddleSpacing, hz::SaddleBaseWidth, w::SeismicLever})
            page_.value("E00A2200", word(n), kLever);
        for (const long n : {nbc::LongSeismicPerSaddle, nbc::LongWindPerSaddle,
                             nbc::TransverseSeismic, nbc::TransverseWind, nbc::GoverningLoad})
            page_.value("E00A0000", word(n), kForce);
        page_.text("W00L76", switchText()).show("V_MB0090");
    }

    Engine& e_;
    PageLine page_;
    long units_;
    float volume_ = 1.f, area_ = 1.f, gravity_ = 1.f;
};

}  // namespace

void RWIND(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::max<std::int32_t>(length, 0)));
    Section(e, code).print();
}

}  // namespace kalvo
