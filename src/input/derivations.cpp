// Values of the input assignment that need several components at once: the number of
// shells, shell diameters for later steps, the kettle weir, the cladding of the shell
// components, the side pressures per unit factor, the inlet end of the shell-side flow and
// the baffle zone of the bundle (spans, central and end spacings, end spaces and the rear
// end allowance of U-tube and floating-head bundles).
//
// The messages are warnings without values for the component that run control word 10
// holds, except the end-space message, which names the baffles.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/assign.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr float kMmPerInch = 25.4f;
constexpr float kThinnestBaffleIn = 0.125f;  // the thinnest plate of the baffle tables
// Shell count: the caps by shell diameter (inches).
constexpr float kCapDiameter3 = 24.f, kCapDiameter2 = 48.f, kNoCapDiameter = 72.f;
constexpr long kShellCountItems = 4;
constexpr float kNoItemCount = 5.f;  // input 137 = 5: no count from the items
// Cladding thickness default: 3 mm or 1/8 in.
constexpr float kCladDefaultMetric = 3.f, kCladDefaultUs = 0.125f;
constexpr float kCladOption2 = 2.f;
// Rear end allowance of the bundle: floating heads 12 in or 300 mm, U-tubes 10 mm or
// 0.3937 in.
constexpr float kFloatingAllowanceUs = 12.f, kFloatingAllowanceMetric = 300.f;
constexpr float kUTubeAllowanceUs = 0.3937f, kUTubeAllowanceMetric = 10.f;
constexpr float kEndSpaceTolerance = 0.0001f;
constexpr long kFirstNeck = 61, kLastNeck = 70;
constexpr float kKettleWeirLocation = 8.f;
// Warning: a weir asked (input 1755 = 1, value 1 the input, value 2 the value) of a kettle with
// fixed tubesheets, which takes none.
constexpr std::int64_t kWeirNotDesigned = 3313;
// Inlet end of an E shell: nozzles at locations 3 to 4 (front end, 1) or 6 to 7 (rear, 2).
constexpr float kFrontInletFrom = 3.f, kFrontInletTo = 4.f, kRearInletFrom = 6.f,
                kRearInletTo = 7.f;
constexpr float kInletFront = 1.f, kInletRear = 2.f;

// Cladding rows: component slot, material input and thickness input.
struct CladRow {
    long slot, material, thickness;
};
// Offsets of the cladding inputs in a cylinder block (25 ids) and a cover block (30 ids).
constexpr long kCylClad = 1, kCylCladThk = 11, kCovClad = 2, kCovCladThk = 19;
constexpr std::array<CladRow, 10> kCladding = {{
    {slot::Shell, in::ShellBase + kCylClad, in::ShellBase + kCylCladThk},
    {slot::FrontCylinder, in::FrontCylinderBase + kCylClad, in::FrontCylinderBase + kCylCladThk},
    {slot::RearCylinder, in::RearCylinderBase + kCylClad, in::RearCylinderBase + kCylCladThk},
    {slot::ShellCoverCylinder, in::ShellCoverCylinderBase + kCylClad,
     in::ShellCoverCylinderBase + kCylCladThk},
    {slot::FrontCover, in::FrontCoverCladMaterial, in::FrontCoverCladThickness},
    {slot::RearCover, in::RearCoverBase + kCovClad, in::RearCoverBase + kCovCladThk},
    {slot::ShellCover, in::ShellCoverBase + kCovClad, in::ShellCoverBase + kCovCladThk},
    {slot::KettleCylinder, in::KettleCylinderBase + kCylClad, in::KettleCylinderBase + kCylCladThk},
    {slot::KettleReducer, in::KettleReducerBase + kCovClad, in::KettleReducerBase + kCovCladThk},
    {slot::GeneralData, in::GeneralCladMaterial, in::GeneralCladThickness},
}};
static_assert(in::ShellBase + kCylClad == 452 && in::ShellBase + kCylCladThk == 462);
static_assert(in::FrontCoverBase + kCovClad == in::FrontCoverCladMaterial &&
              in::FrontCoverBase + kCovCladThk == in::FrontCoverCladThickness);

// Head cylinders of type code 25 and the slots of their materials.
constexpr float kHeadCode25 = 25.f;

struct Derive {
    Engine& e;
    float& in(long id) { return e.input.cell(id); }
    MasterArray& m = e.master;
    bool metricRun() { return e.run.rc(rc::UnitSystem) > 1.f; }
    void post(std::int64_t number) { PUTMSG(e, number, msg::Warning); }
};

// B. Shell diameters for later steps and the kettle weir.
void shellDiametersAndWeir(Derive& d) {
    if (d.m.M(cells::general::ShellODForLater) <= 0.f)
        d.m.M(cells::general::ShellODForLater) = d.m.M(col::OD, slot::Shell);
    if (d.m.M(cells::general::ShellIDForLater) <= 0.f)
        d.m.M(cells::general::ShellIDForLater) = d.m.M(col::ID, slot::Shell);
    if (code::is(d.in(in::ShellType), code::Shell::K)) {
        if (d.m.M(cells::kettle::WeirValue) <= 0.f)
            d.m.M(cells::kettle::WeirValue) = d.in(in::KettleWeirValue);
        bool weirNozzle = false;
        for (long s = kFirstNeck; s <= kLastNeck; ++s)
            weirNozzle |= d.m.M(cells::nozzle::NozzleLocation, s) == kKettleWeirLocation;
        const float option = d.in(in::KettleWeirOption);
        // Only a kettle whose bundle comes out (rear head S, T, U or W) gets a weir plate (the
        // bundle step designs none for another): a weir asked of a kettle with fixed
        // tubesheets changes nothing in its design, and the user is told.
        const bool removable =
            code::is(d.m.M(cells::general::ExchangerKind), code::ExchangerKind::Kettle);
        if (option == 1.f && !removable) {
            float& current = d.e.run.rc(rc::CurrentComponent);
            const float kept = current;
            current = 0.f;  // a message of the unit, posted once however often this runs
            PUTMSG(d.e, kWeirNotDesigned, msg::Warning, 0, 0, 0,
                   static_cast<float>(in::KettleWeirOption), option);
            current = kept;
        }
        if (option != 1.f && (option == 2.f || !weirNozzle)) {
            d.m.M(cells::kettle::WeirType) = -1.f;
            d.m.M(cells::kettle::WeirValue) = 0.f;
        }
    }
    if (code::is(d.m.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle))
        d.m.M(cells::side::TubeSideStd1753) = d.m.M(cells::side::ShellSideStd1754);
}

// C, D. Cladding of the shell components.
void cladding(Derive& d) {
    const float t0 = d.metricRun() ? kCladDefaultMetric : kCladDefaultUs;
    float& option = d.in(in::CladdingOption);
    if (d.in(in::TubesheetCladMaterial) > 0.f && d.in(in::FrontCoverCladThickness) > 0.f &&
        d.in(in::FrontCoverCladMaterial) <= 0.f) {
        d.in(in::FrontCoverCladMaterial) = d.in(in::TubesheetCladMaterial);
        if (option <= 0.f) option = kCladOption2;
    }
    d.m.M(cells::general::CladdingKind) = option;
    d.m.M(cells::general::CladdingSwitch) = d.in(in::CladdingSwitch);
    if (toInt(d.m.M(cells::general::DesignCodeSpec)) <= 1) {
        for (const auto& [classId, cellAt] :
             {std::pair{in::ShellSideRadiographyClass, cells::side::ShellSideCladdingOption},
              std::pair{in::TubeSideRadiographyClass, cells::side::TubeSideCladdingOption}}) {
            float& cell = d.m.M(cellAt);
            if (d.in(classId) == 1.f) {
                if (d.m.M(cells::general::CladdingKind) == 0.f) cell = kCladOption2;
                if (d.m.M(cells::general::CladdingKind) == 1.f) d.post(code::msgno::CladdingWithClass1);
            } else {
                if (d.m.M(cells::general::CladdingKind) == kCladOption2) cell = kCladOption2;
                if (cell == 0.f) cell = 1.f;
            }
        }
    }
    if (d.m.M(cells::general::CladdingSwitch) == 0.f) d.m.M(cells::general::CladdingKind) = 0.f;
    if (d.m.M(cells::general::CladdingSwitch) == 0.f) return;
    for (const CladRow& row : kCladding) {
        if (row.slot == slot::FrontCover && d.in(in::FrontCoverCladThickness) > 0.f) {
            d.m.M(cells::cylinder::CladdingThickness, slot::FrontCover) =
                d.in(in::FrontCoverCladThickness);
            if (option <= 0.f) option = kCladOption2;
        }
        if (!(d.in(row.material) > 0.f)) continue;
        d.m.M(cells::cylinder::CladdingMaterial, row.slot) = d.in(row.material);
        float& thickness = d.m.M(cells::cylinder::CladdingThickness, row.slot);
        thickness = d.in(row.thickness);
        if (thickness <= 0.f) thickness = t0;
    }
}

// G. The inlet end of the shell-side flow of an E shell, from its nozzles' locations.
void inletEnd(Derive& d) {
    if (!code::is(d.in(in::ShellType), code::Shell::E)) return;
    long p = 0, q = 0;  // the last nozzle of each end without an inlet flow
    float& inlet = d.m.M(cells::nozzle::ShellInletEnd);
    for (long s = kFirstNeck; s <= kLastNeck; ++s) {
        const float loc = d.m.M(cells::nozzle::NozzleLocation, s),
                    flow = d.m.M(cells::nozzle::NozzleKind, s);
        if (loc >= kFrontInletFrom && loc <= kFrontInletTo) {
            if (code::is(flow, code::NozzleFlow::Inlet))
                inlet = kInletFront;
            else
                p = s;
        }
        if (loc >= kRearInletFrom && loc <= kRearInletTo) {
            if (code::is(flow, code::NozzleFlow::Inlet))
                inlet = kInletRear;
            else
                q = s;
        }
    }
    if ((p == 0 && q == 0) || inlet != 0.f) return;
    const float inletFlow = code::real(code::NozzleFlow::Inlet);
    if (q != 0) {
        inlet = kInletRear;
        d.m.M(cells::nozzle::NozzleKind, q) = inletFlow;
        if (p != 0) d.m.M(cells::nozzle::NozzleKind, p) = code::real(code::NozzleFlow::Outlet);
        d.post(code::msgno::InletEndRearSet);
    } else {
        inlet = kInletFront;
        d.m.M(cells::nozzle::NozzleKind, p) = inletFlow;
        d.post(code::msgno::InletEndFrontSet);
    }
}

// H2. The central length C of the baffle zone and the spans at the central nozzles, by the
// shell type; false when the shell type has none.
bool centralLength(Derive& d, float& c) {
    const float s = d.m.M(cells::bundle::BaffleSpacing), length = d.m.M(cells::bundle::TubeLength);
    float& n = d.m.M(cells::bundle::BaffleCount);
    const bool type5 = code::is(d.m.M(cells::bundle::BaffleType), code::Baffle::NoTubesInWindow);
    // Baffle type 5: the intermediate supports of one baffle space (input 1236) stand side by
    // side in it, each at least as thick as a baffle (given, or the thinnest plate of the
    // baffle tables, 1/8 in): more than the tube length holds at that thickness cannot fit,
    // and the space takes none.
    const float plate = d.in(in::BaffleThickness) > 0.f ? d.in(in::BaffleThickness)
                                                         : kThinnestBaffleIn * (d.metricRun() ? kMmPerInch : 1.f);
    if (type5 && length > 0.f && d.in(in::Baffle5Count) * plate > length)
        DropUnfittingCount(d.e, slot::Baffles, in::Baffle5Count,
                           "the tube length, " + std::to_string(length) + ", holds at most " +
                               std::to_string(std::lround(std::floor(length / plate))) + " supports " +
                               std::to_string(plate) + " thick; the baffle spaces take none");
    // The supports of a split shell's central spacings (inputs 1261 and 1260) stand side by
    // side as those of input 1236 do: more than the tube length holds cannot fit.
    for (const long id : {in::SplitCount, in::DoubleSplitCount})
        if (length > 0.f && d.in(id) * plate > length)
            DropUnfittingCount(d.e, slot::Baffles, id,
                               "the tube length, " + std::to_string(length) + ", holds at most " +
                                   std::to_string(std::lround(std::floor(length / plate))) + " supports " +
                                   std::to_string(plate) + " thick; the spacing takes none");
    // Baffle type 5: the added length and the span by the count of input 1236 (not below 0).
    const float k1236 = std::max(d.in(in::Baffle5Count), 0.f);
    auto added = [&](float spaces) {
        d.m.M(cells::bundle::BaffleSupportCount) =
            d.in(in::Baffle5Count) > 0.f
                ? k1236 * spaces + d.in(in::Baffle5Value1238) + d.in(in::Baffle5Value1237)
                : 0.f;
    };
    auto divided = [&](float v, float count) { return count == 0.f ? v : v / (count + 1.f); };
    using code::Shell;
    const Shell shell = code::of<Shell>(d.in(in::ShellType));
    const bool split = shell == Shell::G || shell == Shell::J || shell == Shell::J2;
    const bool doubleSplit = shell == Shell::H;
    if (shell == Shell::E || shell == Shell::F || shell == Shell::K || shell == Shell::X ||
        shell == Shell::V) {
        c = s * (n - 1.f);
        if (type5) {
            d.m.M(cells::bundle::SpanValue) = d.m.M(cells::bundle::SpanValue) / (k1236 + 1.f);
            added(n - 1.f);
        }
        return true;
    }
    if (!split && !doubleSplit) return false;
    const long count = toInt(n);
    const long group = split ? 2 : 4;
    if (count % group != 0) {
        n = static_cast<float>(count - count % group);
        d.post(split ? code::msgno::SplitFlowOddBaffles : code::msgno::DoubleSplitBaffles);
    }
    const float b = s * (n - static_cast<float>(group));
    float& centre = d.m.M(cells::bundle::CentralNozzleSpacing);
    if (d.in(in::SplitSpacing) > 0.f) centre = d.in(in::SplitSpacing);
    if ((doubleSplit || shell == Shell::G || shell == Shell::J) &&
        d.m.M(cells::bundle::BundleEndSpacing) > 0.f)
        centre = d.m.M(cells::bundle::BundleEndSpacing);
    const float e1 = d.in(in::FrontEndSpace), e2 = d.in(in::RearEndSpace);
    const float gap = d.in(in::DoubleSplitSpacing);
    if (centre == 0.f && e1 > 0.f && e2 > 0.f) {
        const float rest = length - b - e1 - e2;
        centre = split ? rest : gap == 0.f ? rest / 3.f : 0.5f * (rest - gap);
    }
    if (centre == 0.f) centre = 2.f * s;
    d.m.M(cells::bundle::CentralSpacingDivisor) =
        d.in(in::SplitCount) > 1.f ? d.in(in::SplitCount) : 1.f;
    float z = 0.f;
    if (split) {
        c = b + centre;
        z = 0.5f * centre + d.m.M(cells::bundle::SpanIncrement);
        if (type5) z = divided(centre, d.m.M(cells::bundle::CentralSpacingDivisor));
    } else {
        float& second = d.m.M(cells::general::MiddleInletLength);
        second = gap == 0.f ? centre : gap;
        c = b + 2.f * centre + second;
        d.m.M(cells::bundle::SecondSpacingDivisor) =
            d.in(in::DoubleSplitCount) > 1.f ? d.in(in::DoubleSplitCount) : 1.f;
        z = std::max(0.5f * centre, 0.5f * second) + d.m.M(cells::bundle::SpanIncrement);
        if (type5)
            z = std::max(divided(centre, d.m.M(cells::bundle::CentralSpacingDivisor)),
                         divided(second, d.m.M(cells::bundle::SecondSpacingDivisor)));
    }
    if (type5) {
        const float z1 = d.m.M(cells::bundle::SpanValue) / (k1236 + 1.f);
        added(n - static_cast<float>(group));
        d.m.M(cells::bundle::SpanValue) = std::max(z1, z);
    } else {
        d.m.M(cells::bundle::SpanValue) = std::max(d.m.M(cells::bundle::SpanValue), z);
    }
    // Too few baffles for the arrangement: no central length (the spacings above stand).
    if (n - static_cast<float>(group) < 0.f) c = 0.f;
    return true;
}

// H3. The rear end of the bundle: the arrangement values and the rear end allowance e.
float rearAllowance(Derive& d) {
    const float rear = d.in(in::RearHeadType);
    const float given = d.in(in::BundleRearAllowance);
    const float option = d.in(in::RearArrangement297);
    float& a = d.m.M(cells::bundle::RearArrangementA);
    float& b = d.m.M(cells::bundle::RearArrangementB);
    float e = 0.f;
    if (code::is(rear, code::RearHead::S) || code::is(rear, code::RearHead::T)) {
        a = option;
        if (given > 0.f) {
            d.m.M(cells::bundle::RearEndAllowance) = e = given;
        } else {
            e = d.metricRun() ? kFloatingAllowanceMetric : kFloatingAllowanceUs;
            if (!(a > 1.f && a <= 2.f)) d.m.M(cells::bundle::RearEndAllowance) = e;
        }
    } else if (code::is(rear, code::RearHead::U)) {
        switch (toInt(d.in(in::UTubeArrangement1651), -1)) {
            case 0:
            case 1:
                a = 1.f, b = 0.f;
                break;
            case 2:
                a = 2.f, b = 2.f;
                break;
            case 3:
                a = 2.f, b = 3.f;
                break;
            case 4:
                a = 2.f, b = 0.f;
                break;
            case 5:
                a = 2.f, b = 1.f;
                break;
            default:
                break;
        }
        if (option == 0.f && a == 0.f) a = 1.f;
        if (option > 0.f) {
            a = option;
            switch (toInt(option)) {
                case 1:
                    b = 1.f;
                    break;
                case 2:
                    b = 0.f;
                    break;
                case 3:
                    b = 1.f;
                    break;
                case 4:
                    if (code::is(d.in(in::ShellType), code::Shell::K) ||
                        code::is(d.in(in::ShellType), code::Shell::X))
                        b = 1.f;
                    break;
                default:
                    break;
            }
        }
        if (a == 1.f || a > 2.f) {
            e = given > 0.f ? given : d.metricRun() ? kUTubeAllowanceMetric : kUTubeAllowanceUs;
            d.m.M(cells::bundle::RearEndAllowance) = e;
        }
    }
    return e;
}

// H. The baffle zone.
void baffleZone(Derive& d) {
    const float length = d.m.M(cells::bundle::TubeLength);
    float& s = d.m.M(cells::bundle::BaffleSpacing);
    float& n = d.m.M(cells::bundle::BaffleCount);
    if (length > 0.f) {
        const long t = toInt(d.m.M(cells::bundle::BaffleType));
        if (t >= 1 && t <= 3) {
            d.m.M(cells::bundle::SpanValue) = 2.f * s;
            d.m.M(cells::bundle::SpanIncrement) = s;
        } else if (t >= 4 && t <= 7) {
            d.m.M(cells::bundle::SpanValue) = s;
            d.m.M(cells::bundle::SpanIncrement) = 0.f;
        } else if (t == code::value(code::Baffle::None)) {
            d.m.M(cells::bundle::SpanValue) = s = n = d.m.M(cells::bundle::SpanIncrement) = 0.f;
            d.m.M(cells::bundle::UnbaffledLength) = length;
        }
    }
    if (!(length > 0.f && s > 0.f && n > 0.f)) return;
    float c = 0.f;
    if (centralLength(d, c)) d.m.M(cells::general::MiddleBaffleLength) = c;
    const float e = rearAllowance(d);
    // H4. End spaces at the front and the rear of the baffle zone.
    float& front = d.m.M(cells::general::MiddleReference);
    float& rear = d.m.M(cells::bundle::RearEndSpace);
    front = d.in(in::FrontEndSpace);
    rear = d.in(in::RearEndSpace);
    if (d.in(in::FrontEndSpace) > 0.f && d.in(in::RearEndSpace) > 0.f) {
        const float total = front + c + rear;
        if (total > (1.f + kEndSpaceTolerance) * length ||
            total < (1.f - kEndSpaceTolerance) * length) {
            front = rear = 0.5f * (length - c);
            const float current = d.e.run.rc(rc::CurrentComponent);
            d.e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Baffles);
            d.post(code::msgno::EndSpacesMismatch);
            d.e.run.rc(rc::CurrentComponent) = current;
        }
    } else if (front > 0.f) {
        rear = length - c - front;
    } else if (d.in(in::RearEndSpace) > 0.f) {
        front = length - c - rear;
    } else {
        front = 0.5f * (length - e - c);
        rear = length - c - front;
    }
}

}  // namespace

void AssignShellSideDerivations(Engine& e) {
    Derive d{e};
    float dia = std::max(d.m.M(col::OD, slot::Shell), d.m.M(col::ID, slot::Shell));
    if (d.m.M(cells::general::UnitSystem) > 1.f) dia /= kMmPerInch;
    float& count = d.m.M(cells::supports::ShellCount);
    // The rules take 2 to 4 shells in series (5: no count from the items): a larger count
    // is not taken, and one shell stands unless the items give a count.
    if (d.in(in::ShellCount) > kNoItemCount)
        DropUnfittingCount(e, slot::Shell, in::ShellCount,
                           "the rules take 2 to 4 shells in series (5: no count from inputs 3861 to 3864)");
    const float given = d.in(in::ShellCount);
    if (given >= 2.f && given <= 4.f) count = given;
    long n = 0;
    for (long k = 1; k <= kShellCountItems; ++k) n += d.in(in::ShellCountItem(k)) != 0.f ? 1 : 0;
    if (count == 0.f && given != kNoItemCount && n > 0) {
        if (dia > kCapDiameter3 && dia <= kCapDiameter2) n = std::min(n, 3L);
        if (dia > kCapDiameter2 && dia <= kNoCapDiameter) n = std::min(n, 2L);
        count = static_cast<float>(n);
    }
    if (count > 1.f && count <= 4.f) d.post(code::msgno::ShellCountSet);
}

void DeriveBaffleZone(Engine& e) {
    Derive d{e};
    baffleZone(d);
}

// The cladding of a tubesheet (inputs 1041 and 1091) is pierced by the tubes with its plate:
// one as thick as the tube length or more leaves the tubes no length to pass it, and would
// weigh the unit by a plate of no tubesheet. It is not taken (Warning 3471 on the tubesheet,
// the input and the value) and the tubesheet stands unclad.
void tubesheetCladdingFits(Derive& d) {
    constexpr std::int64_t kCladdingAboveTubes = 3471;
    constexpr long kCladOffset = 4, kCladInBlock = 15;
    const float length = d.m.M(cells::bundle::TubeLength);
    if (!(length > 0.f)) return;
    for (const auto& [s, base] : {std::pair{slot::FrontTubesheet, in::FrontTshBase},
                                  std::pair{slot::RearTubesheet, in::RearTshBase}}) {
        const long id = base + kCladInBlock;
        const float v = d.in(id);
        if (!(v >= length)) continue;
        d.e.platform.host.log(1, "KALVO - Input " + std::to_string(id) + " = " + std::to_string(v) +
                                     " is not taken: a tubesheet cladding as thick as the tube length, " +
                                     std::to_string(length) + ", or more leaves the tubes nothing to pass it");
        PostEach(d.e, kCladdingAboveTubes, msg::Warning, s, static_cast<float>(id), v);
        d.in(id) = 0.f;
        d.e.input.given(id) = 0.f;
        d.m.M(col::Thickness, s + kCladOffset) = 0.f;
    }
}

void AssignDerivations(Engine& e) {
    Derive d{e};
    shellDiametersAndWeir(d);
    cladding(d);
    tubesheetCladdingFits(d);
    // E. Values of the covers.
    for (const long s : {slot::FrontCover, slot::RearCover, slot::ShellCover})
        d.m.M(cells::cover::Value29, s) = d.in(in::CoverValue2904(s));
    // F. Side pressures per pressure unit factor.
    const long unit = toInt(e.run.rc(rc::UnitSystemCopy));
    const float g = unit == 2 ? 10.f : unit == 3 ? 100.f : 1.f;
    d.m.M(cells::side::ShellSidePressurePerUnit) =
        d.m.M(cells::side::DesignPressure, slot::ShellSide) / g;
    d.m.M(cells::side::TubeSidePressurePerUnit) =
        d.m.M(cells::side::DesignPressure, slot::TubeSide) / g;
    inletEnd(d);
    baffleZone(d);
    // I. Materials of head cylinders of type code 25.
    if (d.m.M(cells::cylinder::FrontHeadType) == kHeadCode25 && d.in(in::FrontHead25Material) > 0.f)
        d.m.M(col::Material, slot::FrontHead25Parts) =
            d.m.M(col::Material, slot::FrontHead25Parts + 1) = d.in(in::FrontHead25Material);
    if (d.m.M(cells::cylinder::RearHeadType) == kHeadCode25 && d.in(in::RearHead25Material) > 0.f)
        d.m.M(col::Material, slot::RearHead25Parts) =
            d.m.M(col::Material, slot::RearHead25Parts + 1) = d.in(in::RearHead25Material);
    // J.
    d.m.M(cells::tubesheet::TubeProjectionValue) = d.in(in::TubeProjectionValue239);
}

}  // namespace kalvo
