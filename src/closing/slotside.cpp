#include "closing/slotside.h"

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/nozzleside.h"
#include "core/slots.h"
#include "core/words.h"

namespace kalvo {

namespace {

using code::SideClass;

std::int32_t classOf(SideClass side) {
    return static_cast<std::int32_t>(code::value(side));
}

// A run of slots with one initial class.
struct SideRange {
    long first, last;
    SideClass side;
};

// The table of the test pressures; the other copies differ in a few slots.
constexpr SideRange kTestPressureSides[] = {
    {slot::Shell, slot::Shell, SideClass::Shell},
    {slot::FrontCylinder, slot::RearCylinder, SideClass::Tube},
    {slot::ShellCoverCylinder, slot::ShellCoverCylinder, SideClass::Shell},
    {slot::FrontCover, slot::RearCover, SideClass::Tube},
    {slot::ShellCover, slot::ShellCover, SideClass::Shell},
    {slot::FrontTubesheet, slot::RearTubesheet, SideClass::Shell},
    {slot::FrontSecondPlate, slot::RearSecondPlate, SideClass::Both},
    // The flanges of the head cylinders, at their covers and at the shell.
    {slot::FrontCoverFlange, slot::RearHeadFlange, SideClass::Tube},
    {slot::FrontShellFlange, slot::LastBodyFlange, SideClass::Shell},
    {slot::FirstLooseRing, slot::SecondLooseRing, SideClass::Tube},
    {slot::Tubes, slot::Tubes, SideClass::Tube},
    // Necks, dome parts, flanges and pads of the nozzles.
    {slot::NozzleNeck(1), slot::NozzlePad(slot::kNozzles), SideClass::ByNozzle},
    {slot::FirstBolting, slot::LastBolting, SideClass::ByBolting},
    {slot::FirstJacket, slot::ExpansionJoint, SideClass::Shell},
    {slot::FrontTshTubeEntry, slot::RearTshTubeEntry, SideClass::Tube},
    {slot::KettleReducer, slot::KettleCylinder, SideClass::Shell},
    {slot::NozzleBolting(1), slot::NozzleBolting(slot::kNozzles), SideClass::ByNozzle},
    // Second dome parts and dome pads of the nozzles.
    {slot::NozzleDomeSecond(1), slot::NozzleDomePad(slot::kNozzles), SideClass::ByNozzle},
};

// The differences of the MAWP report table: tubesheets and their tube-side entries on both
// sides.
constexpr SideRange kMawpTableSides[] = {
    {slot::FrontTubesheet, slot::RearSecondPlate, SideClass::Both},
    {slot::FrontTshTubeEntry, slot::RearTshTubeEntry, SideClass::Both},
};

// The difference of the MAWP summary results: the second tubesheet plates on the shell side.
constexpr SideRange kMawpSummarySides[] = {
    {slot::FrontSecondPlate, slot::RearSecondPlate, SideClass::Shell},
};

template <std::size_t N>
void apply(SlotSides& sides, const SideRange (&ranges)[N]) {
    for (const SideRange& r : ranges)
        for (long s = r.first; s <= r.last; ++s) sides(s) = classOf(r.side);
}

bool hasMaterial(const MasterArray& m, long s) {
    return m.M(col::Material, s) > 0.f;
}

// The nozzle a part of class ByNozzle belongs to: its slot mod 10, 10 for 0.
long nozzleOf(long s) {
    const long n = s % slot::kNozzles;
    return n == 0 ? slot::kNozzles : n;
}

}  // namespace

SlotSides SlotSideTable(SideTableUser user) {
    SlotSides sides{};
    apply(sides, kTestPressureSides);
    if (user == SideTableUser::MawpTable) apply(sides, kMawpTableSides);
    if (user == SideTableUser::MawpSummary) apply(sides, kMawpSummarySides);
    return sides;
}

code::SideClass ResolveSlotSide(const MasterArray& m, SlotSides& sides, long s) {
    auto side = static_cast<SideClass>(sides(s));
    if (side == SideClass::ByNozzle) {
        const long host = toInt(m.M(cells::nozzle::Host, slot::NozzleNeck(nozzleOf(s))));
        // Without the exchanger kind: a unit without a tube bundle is handled below.
        side = NozzleSide(host, 0) == 1 ? SideClass::Tube : SideClass::Shell;
    } else if (side == SideClass::ByBolting) {
        side = SideClass::Shell;
        if (s == slot::FrontJointBolting) {
            if (hasMaterial(m, slot::FrontCoverFlange)) {
                side = SideClass::Tube;
                if (hasMaterial(m, slot::FrontShellFlange))
                    sides(slot::BoltingSecondEntry) = classOf(SideClass::Shell);
            }
        } else if (s == slot::FloatHeadBolting) {
            side = hasMaterial(m, slot::RearCoverFlange) ? SideClass::Tube : SideClass::None;
        } else if (s == slot::FrontHeadBolting || s == slot::RearHeadBolting) {
            side = SideClass::Tube;
        }
    }
    if (side == SideClass::Tube &&
        code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle))
        side = SideClass::Shell;
    sides(s) = classOf(side);
    return side;
}

bool SlotHasPressurePart(const MasterArray& m, long s) {
    if (s >= slot::NozzlePad(1) && s <= slot::NozzlePad(slot::kNozzles) &&
        hasMaterial(m, slot::NozzleNeck(s - slot::NozzlePad(0))))
        return true;
    if (s >= slot::NozzleDomePad(1) && s <= slot::NozzleDomePad(slot::kNozzles) &&
        hasMaterial(m, slot::NozzleDome(s - slot::NozzleDomePad(0))))
        return true;
    return m.M(col::Material, s) != 0.f;
}

}  // namespace kalvo
