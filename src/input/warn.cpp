// Input warnings: consistency and scope rules on the assigned input, one numbered message
// for each rule that fails, posted on the component the rule names (run control word 10,
// left at the last component set). The only input changed is a tube wall given as a BWG
// gauge number, which becomes the gauge's wall thickness.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/gauges.h"
#include "input/steps.h"
#include "materials/databank.h"
#include "materials/matnotes.h"
#include "materials/missing.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr float kMidShellFrom = 2.5f, kMidShellTo = 7.5f;  // location codes of the shell
constexpr float kAngleBottom = 180.f;
constexpr float kLocationRearEnd = 9.f;
constexpr long kDoubleTubesheetComponent = 212;
constexpr float kMaterial1176 = 1176.f;
constexpr float kBelowWallRule = 3.f;  // radiography option 3
// The walls of each side whose materials set its creep limit (the tubesheets, on both
// sides, have their own design temperature).
constexpr std::array<long, 5> kShellSideWalls = {slot::Shell, slot::ShellCoverCylinder,
                                                 slot::ShellCover, slot::KettleReducer,
                                                 slot::KettleCylinder};
constexpr std::array<long, 4> kTubeSideWalls = {slot::FrontCylinder, slot::RearCylinder,
                                                slot::FrontCover, slot::RearCover};

// Pressure factor to psi: 1 US, SI bar-based input, metric kgf/cm2.
float pressureToPsiDivisor(float units) {
    if (units == code::real(code::UnitSystem::SI)) return 0.06895f;
    if (units == code::real(code::UnitSystem::Metric)) return 0.070307f;
    return 1.f;
}

// Whole-number type codes a head may take (1 to 99).
bool validFront(long c) {
    return c == 10 || c == 11 || (c >= 20 && c <= 35);
}
bool validRear(long c) {
    return c == 10 || c == 11 || (c >= 20 && c <= 35) || (c >= 41 && c <= 43) ||
           (c >= 50 && c <= 53) || (c >= 60 && c <= 64) || (c >= 70 && c <= 85);
}

class Warn {
  public:
    explicit Warn(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        e_.platform.host.log(1, " V_WARN - Sending warning messages");
        kind_ = m_.M(cells::general::ExchangerKind);
        noBundle_ = code::is(kind_, code::ExchangerKind::NoBundle);
        selector_ = m_.M(cells::general::TshMethodSel);
        code_ = m_.M(cells::general::DesignCodeSpec);
        units_ = m_.M(cells::general::UnitSystem);
        nozzles();
        scope();
        if (selector_ < 1.f || selector_ > 4.f) post(code::msgno::SelectorInvalid, msg::Error);
        if (m_.M(cells::bundle::PassPartitionType) == 0.f &&
            m_.M(cells::side::TubeSidePasses) > 2.f)
            post(code::msgno::PartitionMissing, msg::Error);
        if (m_.M(cells::general::RadiographyOption) == kBelowWallRule)
            post(code::msgno::RadiographyBelowWallRule, msg::Warning);
        rearHeads();
        matingFlanges();
        component(slot::FrontTubesheet);
        if (!noBundle_ && m_.M(cells::general::TubesheetDesignTemp) == 0.f)
            post(code::msgno::TshTemperatureMissing, msg::Warning);
        if (!noBundle_) tubes();
        headTypes();
        if (code::is(kind_, code::ExchangerKind::Kettle) &&
            m_.M(cells::cylinder::RearHeadType) >= 70.f &&
            m_.M(cells::bundle::PassPartitionType) == 3.f &&
            m_.M(cells::side::TubeSidePasses) == 4.f) {
            component(slot::Tubes);
            post(code::msgno::KettlePasses, msg::Warning);
        }
        if (m_.M(cells::general::DoubleTubesheetType) > 1.f) {
            component(kDoubleTubesheetComponent);
            post(code::msgno::DoubleTubesheet, msg::Warning);
        }
        for (long s = slot::FrontTubesheet; s <= slot::RearSecondPlate; ++s)
            if (m_.M(col::Material, s) == kMaterial1176) {
                component(s);
                post(code::msgno::TubesheetMaterial1176, msg::Warning);
            }
        const long shellType = toInt(e_.input.cell(in::ShellType));
        const float baffle = m_.M(cells::bundle::BaffleOrientation);
        if ((shellType == 3 || shellType == 4) && baffle > 0.f && baffle != 2.f)
            component(slot::Baffles);
        if (e_.input.cell(in::TubesheetExtension) == 3.f &&
            e_.input.cell(in::RearBackingKeep1014) == 1.f) {
            component(slot::FrontTubesheet);
            post(code::msgno::TubesheetExtension, msg::Warning);
        }
    }

  private:
    Engine& e_;
    MasterArray& m_;
    float kind_ = 0.f, selector_ = 0.f, code_ = 0.f, units_ = 0.f;
    bool noBundle_ = false;

    float rc(long w) const { return e_.run.rc(w); }
    void component(long s) { e_.run.rc(rc::CurrentComponent) = static_cast<float>(s); }
    void post(long number, std::int64_t kind) { PUTMSG(e_, number, kind); }

    // Nozzles on the shell and nozzles at the bottom or the rear end.
    void nozzles() {
        const float orientation = m_.M(cells::general::Orientation);
        const bool kettle = m_.M(cells::cylinder::KettleCylMaterial) > 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            component(s);
            const float pad = m_.M(cells::nozzle::InwardProjection, slot::NozzlePad(n));
            if (rc(rc::StdInwardProjection) == 0.f && !(pad > 0.f)) continue;
            const float location = m_.M(cells::nozzle::NozzleLocation, s);
            const float angle = m_.M(cells::nozzle::NozzleAngle, s);
            if (!noBundle_ && location >= kMidShellFrom && location <= kMidShellTo &&
                (!kettle || angle == kAngleBottom)) {
                if (pad > 0.f) post(code::msgno::NozzleProjectsInShell, msg::Warning);
                continue;
            }
            if ((orientation == code::real(code::Orientation::Horizontal) &&
                 angle == kAngleBottom) ||
                (orientation == code::real(code::Orientation::Vertical) &&
                 location == kLocationRearEnd))
                post(code::msgno::NozzlePosition, msg::Warning);
        }
    }

    // Scope limits of the codes, in inches and psi.
    void scope() {
        component(0);
        const float dMax =
            std::max(m_.M(cells::general::ShellODForLater), m_.M(cells::general::ShellIDForLater)) /
            rc(rc::LengthUnitsPerInch);
        const float pMax =
            std::max(rc(rc::ShellSideDesignPressure), rc(rc::TubeSideDesignPressure)) /
            rc(rc::PressureFactor);
        const bool asme = code_ == code::real(code::DesignCode::Asme);
        if (asme) unitsOfDesignValues();
        if (!noBundle_ && selector_ != 4.f) {
            if (asme && (dMax > 100.f || dMax * pMax > 100000.f || pMax > 3000.f))
                post(code::msgno::ScopeAsme, msg::Note);
            if (code_ == code::real(code::DesignCode::Ruvoz) && dMax > 100.f)
                post(code::msgno::ScopeRuvoz, msg::Limit);
        } else if (asme && pMax > 3000.f) {
            post(code::msgno::ScopeNoBundle, msg::Limit);
        }
    }

    // Design values plausible only in another unit, each named with its input (under ASME
    // rules): a design pressure above 0 and below the 15 psi where Division 1 begins (10.34,
    // 150 psi in bar, in a US job designs the side for 10.34 psi), and in a job in deg C a
    // design temperature at or above the lowest creep limit (T note) of the side's main
    // materials (428, 800 F as deg C, lies above the 750 F (399 C) of SA-516 70).
    void unitsOfDesignValues() {
        constexpr float kDivisionOneFromPsi = 15.f, kRounding = 0.01f;
        const bool divisionOne = !(e_.input.cell(in::AsmeDivClass) >= 2.f);
        const bool celsius = units_ >= code::real(code::UnitSystem::SI);
        for (long side = 0; side < 2; ++side) {
            const long sideSlot = side == 0 ? slot::ShellSide : slot::TubeSide;
            const float p = m_.M(cells::side::DesignPressure, sideSlot);
            const float psi = rc(rc::ShellSideDesignPressure + side) / rc(rc::PressureFactor);
            if (divisionOne && psi > 0.f && psi < kDivisionOneFromPsi - kRounding)
                PostEach(e_, code::msgno::PressureBelowDivisionOne, msg::Note, 0,
                         static_cast<float>(side == 0 ? in::ShellSideDesignPressure
                                                      : in::TubeSideDesignPressure),
                         p);
            const float t = m_.M(cells::side::DesignTemp, sideSlot);
            if (!celsius || !(t > 0.f)) continue;
            float limit = 0.f;
            const auto parts = side == 0 ? std::span<const long>(kShellSideWalls)
                                         : std::span<const long>(kTubeSideWalls);
            for (const long s : parts) {
                const float material = m_.M(col::Material, s);
                // Only a material of a databank has notes; asking another one of them would
                // post the look-up's Error here, before its part is designed.
                const DatabankPair* bank = MaterialDatabankPair(toInt(material));
                if (!(material > 0.f) || bank == nullptr ||
                    !databankRecord(e_, *bank, toInt(material)))
                    continue;
                const float l = MATNOT(e_, material, 0.f, t).temperatureLimit;
                if (l > 0.f && (limit == 0.f || l < limit)) limit = l;
            }
            if (limit > 0.f && t >= limit)
                PostEach(e_, code::msgno::TemperatureInCreepRange, msg::Note, 0,
                         static_cast<float>(side == 0 ? in::ShellSideDesignTemp
                                                      : in::TubeSideDesignTemp),
                         t);
        }
    }

    // Rear heads W (81 to 89) and P (41 to 49).
    void rearHeads() {
        const float rear = m_.M(cells::cylinder::RearHeadType);
        const float k = pressureToPsiDivisor(units_);
        const float shellP = m_.M(cells::side::DesignPressure, slot::ShellSide);
        if (rear > 80.f && rear < 90.f) {
            const float p = std::max(shellP, m_.M(cells::side::DesignPressure, slot::TubeSide)) / k;
            float t = std::max(m_.M(cells::side::DesignTemp, slot::ShellSide),
                               m_.M(cells::side::DesignTemp, slot::TubeSide));
            if (units_ >= code::real(code::UnitSystem::SI)) t = TMPCNV(t, 2.f);
            float d = m_.M(col::OD, slot::Shell);
            if (!(d > 0.f)) d = m_.M(col::ID, slot::Shell);
            d /= rc(rc::LengthUnitsPerInch);
            const bool temaRules = selector_ <= 1.f || selector_ == 3.f;
            const bool a =
                (selector_ == 2.f && p > 600.f) ||
                (temaRules && (p > 300.f || (p > 150.f && p <= 300.f && d > 24.f && d <= 42.f) ||
                               (p > 75.f && d > 42.f) || (p > 50.f && d > 60.f)));
            const bool b = temaRules && t > 375.f;
            if (a) post(code::msgno::RearWLimits, msg::Warning);
            if (b) post(code::msgno::RearWTemperature, msg::Warning);
        }
        if (rear > 40.f && rear < 50.f && shellP / k > 600.f)
            post(code::msgno::RearPPressure, msg::Warning);
    }

    // A raised-face (standard, type 50 and above) body flange against a flat-face one.
    void matingFlanges() {
        struct Pair {
            long component, standard, other;
        };
        constexpr Pair kPairs[] = {{21, 17, 21}, {17, 21, 17}, {20, 19, 20}, {19, 20, 19}};
        for (const Pair& p : kPairs) {
            component(p.component);
            const float a = m_.M(col::TypeCode, p.standard), b = m_.M(col::TypeCode, p.other);
            if (a >= 50.f && b > 0.f && b < 50.f) post(code::msgno::MatingFlanges, msg::Error);
        }
    }

    // Tubes: a wall given as a BWG gauge number, then wall and pitch against the OD. Tubes
    // refused here (no gauge, a wall of half the diameter or more, a pitch not above it) are
    // not designed, nor are the tubesheets, which have no bundle to be designed for: their
    // rows print N/D in every kind of unit.
    void tubes() {
        component(slot::Tubes);
        const float od = m_.M(cells::bundle::TubeOD);
        float& wall = m_.M(cells::bundle::TubeWall);
        std::int64_t refusedBy = 0;
        // A whole number that could not be a wall (at least half the outside diameter) is a
        // gauge: one of the table converts, in the table's inches or millimetres as the run's
        // length unit; any other is no wall either.
        if (wall >= 1.f && wall == std::trunc(wall) && wall >= 0.5f * od) {
            const bool inches = rc(rc::LengthUnitsPerInch) == 1.f;
            if (const auto gauge = bwgWall(toInt(wall), inches)) {
                wall = *gauge;
            } else {
                PUTMSG(e_, code::msgno::TubeWallNoGauge, msg::Error, 0, 0, 0, wall);
                refusedBy = code::msgno::TubeWallNoGauge;
            }
        }
        if (refusedBy == 0 && od <= 2.f * wall) {
            post(code::msgno::TubeWallTooThick, msg::Error);
            refusedBy = code::msgno::TubeWallTooThick;
        }
        if (m_.M(cells::bundle::TubePitch) <= od) {
            post(code::msgno::PitchTooSmall, msg::Error);
            if (refusedBy == 0) refusedBy = code::msgno::PitchTooSmall;
        }
        if (refusedBy != 0) refuseBundle(refusedBy);
    }

    // The tubes refused by Error `why` are not designed, nor is any tubesheet of the unit.
    void refuseBundle(std::int64_t why) {
        markNotDesigned(e_, slot::Tubes, why);
        for (const long s : {slot::FrontTubesheet, slot::RearTubesheet})
            if (m_.M(col::Material, s) > 0.f)
                noteNotDesigned(e_, s, code::msgno::TubesheetTubesRefused, static_cast<float>(why));
        component(slot::Tubes);
    }

    // Head type codes the heads cannot take; codes of 100 or more and codes that are
    // no whole number are invalid.
    void headTypes() {
        for (const long k : {slot::FrontHeadCylinder, slot::RearHeadCylinder}) {
            const float c = m_.M(col::TypeCode, k);
            const long t = toInt(c);
            if (t <= 0) continue;
            component(k);
            const bool whole = c == static_cast<float>(t) && t < 100;
            const bool valid =
                whole && (k == slot::FrontHeadCylinder ? validFront(t) : validRear(t));
            if (!valid) post(code::msgno::HeadTypeInvalid, msg::Error);
        }
    }
};

}  // namespace

void V_WARN(Engine& e) {
    Warn(e).run();
}

}  // namespace kalvo
