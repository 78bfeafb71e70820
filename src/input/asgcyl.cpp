// Cylinder assignment: the 25-id input block of a cylinder into its slot. No defaults here:
// a value not entered arrives as 0 (or -1) and the later steps supply it.

#include "input/asgcyl.h"

#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/slots.h"
#include "engine.h"

namespace kalvo {

namespace {

// Offsets within a cylinder block.
constexpr long kMaterial = 0, kOD = 3, kID = 4, kThickness = 5, kLength = 6,
               kDesignLength = 7, kEfficiency = 8, kBlockValue12 = 12;
namespace cyl = cells::cylinder;
constexpr float kFeedbackBoth = 3.f;  // input 147: the second thickness follows the wall

long baseOf(long s) {
    switch (s) {
        case slot::Shell: return in::ShellBase;
        case slot::FrontCylinder: return in::FrontCylinderBase;
        case slot::RearCylinder: return in::RearCylinderBase;
        case slot::ShellCoverCylinder: return in::ShellCoverCylinderBase;
        case slot::KettleCylinder: return in::KettleCylinderBase;
        default: return 0;
    }
}

// The stiffening rings of a cylinder: its ring slot and its three ring inputs. The length
// between the rings is their spacing, not the cylinder's design length: the cylinder keeps
// its whole length, which the rings divide where their check credits them.
void assignRings(Engine& e, long cyl, long ringSlot, long lengthId, long valueId,
                 long materialId) {
    MasterArray& m = e.master;
    const float length = e.input.cell(lengthId);
    m.M(cyl::GivenRingSpacing, cyl) = length;
    if (m.M(cyl::DesignLength, cyl) > 0.f)
        m.M(cyl::RingedCylinderLength, ringSlot) = m.M(cyl::DesignLength, cyl);
    if (e.input.cell(valueId) > 0.f) m.M(cyl::GivenRingCount, ringSlot) = e.input.cell(valueId);
    const float material = e.input.cell(materialId);
    if (material > 0.f) {
        m.M(cyl::RingMaterialGiven, ringSlot) = m.M(col::Material, ringSlot) = material;
    } else if (m.M(cyl::RingMaterialGiven, ringSlot) > 0.f && m.M(col::Material, ringSlot) <= 0.f) {
        m.M(col::Material, ringSlot) = m.M(cyl::RingMaterialGiven, ringSlot);
    }
}

}  // namespace

void ASGCYL(Engine& e, long s) {
    const long b = baseOf(s);
    if (b == 0) return;  // the driver passes 1 to 4 and 127 only
    MasterArray& m = e.master;
    auto in = [&](long k) { return e.input.cell(b + k); };
    const bool shell = s == slot::Shell, kettle = s == slot::KettleCylinder;
    const bool head = s == slot::FrontCylinder || s == slot::RearCylinder;

    m.M(col::Material, s) = in(kMaterial);
    m.M(col::OD, s) = in(kOD);
    m.M(kettle ? cyl::KettleID : col::ID, s) = in(kID);
    m.M(col::Thickness, s) = in(kThickness);
    if (shell) m.M(cyl::ShellThicknessAgain) = e.input.cell(in::ShellThickness);
    if (head && m.M(col::Thickness, s) > 0.f) {
        m.M(cyl::HeadThkLimit, s) = m.M(col::Thickness, s);
        const float option = e.tshFeedback.option(e.input.cell(in::TubesheetShellFeedback));
        m.M(cyl::HeadFeedbackThk, s) = option == kFeedbackBoth ? m.M(col::Thickness, s) : 0.f;
    }
    m.M(cyl::Length, s) = in(kLength);
    m.M(cyl::DesignLength, s) = in(kDesignLength);
    m.M(cyl::EnteredDesignLength, s) = in(kDesignLength);
    if (head) m.M(cyl::HeadDesignLength, s) = in(kDesignLength);
    if (shell)
        assignRings(e, s, slot::ShellRings, in::ShellRingLength, in::ShellRingValue,
                    in::ShellRingMaterial);
    if (kettle)
        assignRings(e, s, slot::KettleRings, in::KettleRingLength, in::KettleRingValue,
                    in::KettleRingMaterial);
    if (kettle)
        m.M(cyl::GivenEfficiency, s) = e.input.cell(in::KettleJointEfficiency);
    else
        m.M(cyl::GivenEfficiency, slot::Efficiency(s)) = in(kEfficiency);
    if (shell) m.M(cyl::ShellGivenE) = e.input.cell(in::ShellJointEfficiency);
    m.M(cyl::GivenCircEfficiency, s) = in(kBlockValue12);
}

}  // namespace kalvo
