// Joint efficiencies and radiography. Under the RUVOZ rules the construction category and
// joint efficiency of each side come from the option values and must be one the category
// allows (category 1 and 4: 1.00; 2: 1.00 or 0.85; 3: 0.85 or 0.70); the radiography class
// follows from the efficiency. When full radiography is asked for, or a side is in unfired
// steam boiler service above 50 psi, the side gets full radiography (class 3) and carbon and
// low-alloy steels post-weld heat treatment.

#include <array>
#include <cmath>

#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/steps.h"
#include "materials/prop.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr float kTolerance = 0.001f;
bool near(float e, float v) {
    return e > v - kTolerance && e < v + kTolerance;
}

// Radiography class of a joint efficiency: 3 full, 2 spot, 1 none; 0 below 0.69.
float classOf(float e) {
    if (e >= 0.99f) return 3.f;
    if (e >= 0.84f) return 2.f;
    if (e >= 0.69f) return 1.f;
    return 0.f;
}

constexpr float kFull = 3.f;
constexpr float kHeatTreated = 2.f;
constexpr float kAsked = 2.f;          // inputs 131 and 132, option (123, 13)
constexpr float kBoilerService = 1.f;  // inputs 1204 and 1205
constexpr float kBoilerPsi = 50.f;
constexpr std::array<float, 5> kCastings = {1267.f, 1579.f, 1581.f, 4037.f, 4063.f};
constexpr long kTubeGroup = 2;  // seamless tube

// The class of a material (1 carbon, 2 low-alloy steel, ...) and its group code.
struct MaterialKind {
    long typeIndex, group;
};
MaterialKind kindOf(Engine& e, float material) {
    float t = 0.f;
    PROP(e, 1, material, t, 0.f, 0.f);
    return {toInt(e.materials.matProp(matprop::TypeIndex)),
            toInt(e.materials.matProp(matprop::GroupCode))};
}
bool carbonOrLowAlloy(long typeIndex) {
    return typeIndex == 1 || typeIndex == 2;
}

}  // namespace

void V_JESET(Engine& e) {
    MasterArray& m = e.master;
    auto option = [&](long w) -> float& { return e.run.optionValues.options(w); };
    // Option words 2 to 40.
    for (long w = rc::RuvozMethodOption; w <= 40; ++w)
        option(w) = e.input.cell(in::RuvozOptionFirst + w - rc::RuvozMethodOption);
    option(rc::RuvozMethodOption) -= 1.f;
    if (option(rc::RuvozMethodOption) < 1.f) option(rc::RuvozMethodOption) = 1.f;
    // Tubesheet method from the options when neither the input nor the cell gives one.
    if (!(e.input.cell(in::TshMethod) > 0.f) && !(m.M(cells::general::TshMethodSel) > 0.f)) {
        if (option(rc::RuvozMethodOption) == 1.f) m.M(cells::general::TshMethodSel) = 1.f;
        if (option(rc::RuvozMethodOption) == 2.f) m.M(cells::general::TshMethodSel) = 3.f;
    }
    m.M(cells::side::InspectionCategory, slot::ShellSideSettings) = option(rc::RuvozCategoryOption);
    m.M(cells::side::InspectionCategory, slot::TubeSideSettings) =
        option(rc::RuvozCategoryOption + 1);
    m.M(cells::side::RuvozEfficiency, slot::ShellSideSettings) = option(rc::RuvozEfficiencyOption);
    m.M(cells::side::RuvozEfficiency, slot::TubeSideSettings) =
        option(rc::RuvozEfficiencyOption + 1);
    // Efficiencies the category allows.
    const bool noTubeSide = e.input.cell(in::TubeBundleSwitch) == 2.f;
    const auto check = [&](float category, float eff, bool tubeSide) {
        const bool skip = tubeSide && noTubeSide;
        if ((category == 1.f || category == 4.f) && eff > 0.f && eff <= 0.999f && !skip)
            PUTMSG(e, code::msgno::RuvozCategory1, msg::Error);
        if (category == 2.f && !near(eff, 1.f) && !near(eff, 0.85f) && !skip)
            PUTMSG(e, code::msgno::RuvozCategory2, msg::Error);
        if (category == 3.f && !near(eff, 0.7f) && !near(eff, 0.85f))
            PUTMSG(e, code::msgno::RuvozCategory3, msg::Error);
    };
    check(option(rc::RuvozCategoryOption), option(rc::RuvozEfficiencyOption), false);
    check(option(rc::RuvozCategoryOption + 1), option(rc::RuvozEfficiencyOption + 1), true);
    // Radiography classes from the efficiencies.
    float& shellClass = m.M(cells::side::RadiographyClass, slot::ShellSide);
    float& tubeClass = m.M(cells::side::RadiographyClass, slot::TubeSide);
    if (!(shellClass > 0.f))
        shellClass = classOf(m.M(cells::side::RuvozEfficiency, slot::ShellSideSettings));
    if (!noTubeSide && !(tubeClass > 0.f))
        tubeClass = classOf(m.M(cells::side::RuvozEfficiency, slot::TubeSideSettings));
    // No tube bundle: the tube side is the shell side.
    if (code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle)) {
        m.M(cells::side::InspectionCategory, slot::TubeSideSettings) =
            m.M(cells::side::InspectionCategory, slot::ShellSideSettings);
        m.M(cells::side::RuvozEfficiency, slot::TubeSideSettings) =
            m.M(cells::side::RuvozEfficiency, slot::ShellSideSettings);
        if (!(tubeClass > 0.f)) tubeClass = shellClass;
        for (long k : {7, 10, 13, 16, 19, 22, 25, 28, 31, 33, 35}) option(k + 1) = option(k);
    }
}

void V_RTSET(Engine& e) {
    MasterArray& m = e.master;
    auto in = [&](long id) { return e.input.cell(id); };
    auto rc = [&](long w) -> float& { return e.run.rc(w); };
    float& option = m.M(cells::general::RadiographyOption);
    const float kind = m.M(cells::general::ExchangerKind);
    bool shellFlag = false, tubeFlag = false, bothFlag = false;
    float& shellClass = m.M(cells::side::RadiographyClass, slot::ShellSide);
    float& tubeClass = m.M(cells::side::RadiographyClass, slot::TubeSide);
    const bool shellAsked = in(in::ShellSideFullRadiography) == kAsked;
    const bool tubeAsked = in(in::TubeSideFullRadiography) == kAsked;

    // The sides that need full radiography.
    if (shellAsked && code::is(kind, code::ExchangerKind::NoBundle)) option = kAsked;
    const bool all = option == kAsked;
    if (all) {
        shellClass = tubeClass = kFull;
        bothFlag = true;
    }
    if (shellAsked) {
        shellClass = kFull;
        bothFlag = true;
    }
    if (tubeAsked) {
        tubeClass = kFull;
        bothFlag = true;
    }
    const float psi = rc(rc::StressFactor);
    if (in(in::ShellSideService) == kBoilerService &&
        rc(rc::ShellSideDesignPressure) / psi > kBoilerPsi) {
        shellClass = kFull;
        shellFlag = true;
    }
    if (in(in::TubeSideService) == kBoilerService &&
        rc(rc::TubeSideDesignPressure) / psi > kBoilerPsi) {
        tubeClass = kFull;
        tubeFlag = true;
    }
    // Post-weld heat treatment of carbon and low-alloy steels under full
    // radiography.
    const MaterialKind shellMat = kindOf(e, m.M(col::Material, slot::Shell));
    const long tubeGroup = kindOf(e, m.M(col::Material, slot::Tubes)).group;
    if ((all || shellAsked || shellFlag) && carbonOrLowAlloy(shellMat.typeIndex))
        m.M(cells::side::Pwht, slot::ShellSide) = kHeatTreated;
    float tubeSideMaterial = m.M(col::Material, slot::FrontHeadCylinder);
    if (!(tubeSideMaterial > 0.f)) tubeSideMaterial = m.M(col::Material, slot::FrontCover);
    if (tubeSideMaterial > 0.f && (all || tubeAsked || tubeFlag) &&
        carbonOrLowAlloy(kindOf(e, tubeSideMaterial).typeIndex))
        m.M(cells::side::Pwht, slot::TubeSide) = kHeatTreated;
    // Nozzle flanges take the nozzle's type.
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long s = slot::NozzleNeck(n);
        if (!(m.M(col::Material, s) > 0.f)) continue;
        const float location = m.M(cells::nozzle::NozzleLocation, s);
        if (all || location < 2.6f || location > 7.5f || shellAsked)
            m.M(col::TypeCode, slot::NozzleFlange(n)) = m.M(col::TypeCode, s);
    }
    if ((all || shellAsked) && code::is(kind, code::ExchangerKind::FixedTubesheets)) {
        m.M(cells::tubesheet::RearTshRadiographyMark) = kFull;
        rc(rc::TshAttachLabel) = kFull;
    }
    // Notes, for the component the step before left in word 10.
    if (tubeGroup > 0 && tubeGroup != kTubeGroup &&
        !code::is(kind, code::ExchangerKind::NoBundle) && shellAsked != tubeAsked)
        PUTMSG(e, code::msgno::OneSideFullRadiography, msg::Note);
    if (bothFlag) PUTMSG(e, code::msgno::BothSidesFullRadiography, msg::Note);
    if (shellFlag || tubeFlag) PUTMSG(e, code::msgno::ServiceFullRadiography, msg::Note);
    // Castings under full radiography.
    const auto castings = [&](auto slots) {
        for (long s : slots)
            for (float c : kCastings)
                if (m.M(col::Material, s) == c) {
                    rc(rc::CurrentComponent) = static_cast<float>(s);
                    PUTMSG(e, code::msgno::CastingFullRadiography, msg::Warning);
                }
    };
    if (shellAsked || in(in::ShellSideService) == kBoilerService || all)
        castings(slot::ShellSideParts);
    if (tubeAsked || in(in::TubeSideService) == kBoilerService || all)
        castings(slot::TubeSideParts);
}

}  // namespace kalvo
