// The bellows on the nozzle of a one-pass floating-head unit: its argument block, filled
// from the side data and the joint's input, and the bellows design run on it.

#include <algorithm>

#include "core/cells/expjoint.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "core/slots.h"
#include "engine.h"
#include "expjoints/bellows.h"
#include "expjoints/state.h"

namespace kalvo {
namespace {
// Gathers the design inputs of the nozzle bellows in the argument block kept in the engine, runs
// V_BELLEJ on that block and copies two spring rates from the store to the master array.
// Temperature and pressure come from the two sides, while material and form come from the joint's
// input or a default.
constexpr float kDefaultBellowsMaterial = 1125.f;
constexpr float kRuvozBellowsMaterial = 3048.f;  // under design-code selector 3
constexpr float kRuvozDesignCode = 3.f;
constexpr float kNozzleMovement = 0.0625f;       // 1/16 in of axial movement
}  // namespace

void BELNOZ(Engine& e, float neckOD, float neckThickness) {
    namespace ej = cells::expjoint;
    namespace sd = cells::side;
    MasterArray& m = e.master;
    BellowsArgs& a = e.expjoints.nozzleBlock;

    // The hotter side governs: 300 on the shell side and 450 on the tube side give 450.
    a.designTemp = std::max(m.M(sd::ShellSideDesignTemp), m.M(sd::TubeSideDesignTemp));
    float material = e.input.cell(in::ExpJointMaterial);
    if (material <= 0.f)
        material = e.run.rc(rc::DesignCodeCopy) == kRuvozDesignCode ? kRuvozBellowsMaterial
                                                                    : kDefaultBellowsMaterial;
    a.material = material;
    a.shellOD = neckOD;
    a.shellThickness = neckThickness;
    if (m.M(col::Thickness, slot::ExpansionJoint) > 0.f)
        a.givenThickness = m.M(col::Thickness, slot::ExpansionJoint);
    // The master array's pressures pick the side, but the value passed is that side's run word.
    // Equal pressures pick the shell side.
    a.callerPressure =
        m.M(sd::DesignPressure, slot::TubeSide) > m.M(sd::DesignPressure, slot::ShellSide)
            ? e.run.rc(rc::TubeSideDesignPressure)
            : e.run.rc(rc::ShellSideDesignPressure);
    // Scaled to the run's length unit: at 25.4 units per inch the movement is 1.5875.
    a.movement = kNozzleMovement * e.run.rc(rc::LengthUnitsPerInch);
    m.M(col::TypeCode, slot::ExpansionJoint) =
        static_cast<float>(code::kBellowsTypeBase + code::kBellowsUnreinforced);
    // A material already in the slot is kept; the block still carries the one chosen above.
    if (m.M(col::Material, slot::ExpansionJoint) <= 0.f)
        m.M(col::Material, slot::ExpansionJoint) = material;
    a.form = static_cast<float>(code::kBellowsReinforced);
    const float given = e.input.cell(in::ExpJointType);
    // An input outside this range keeps the reinforced default set above.
    if (given >= static_cast<float>(code::kBellowsUnreinforced) &&
        given <= static_cast<float>(code::kBellowsInputToroidal))
        a.form = given == static_cast<float>(code::kBellowsInputToroidal)
                     ? static_cast<float>(code::kBellowsToroidal)
                     : given;

    V_BELLEJ(e, a);
    namespace bw = expjrec::BellowsRecord;
    // These cells must be read after V_BELLEJ has run.
    m.M(ej::BellowsSpringRateNew) = e.store.in(bw::SpringRateNew);
    m.M(ej::BellowsSpringRateCorroded) = e.store.in(bw::SpringRateCorroded);
}

}  // namespace kalvo
