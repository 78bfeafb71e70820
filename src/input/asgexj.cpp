// Expansion joint and jacket assignment: the joint option and type into the type code of
// slot 117 and its base type, the joint's material and dimensions into slots 113 to 121,
// and a vapor belt (shell V) as a jacket of slot 117.

#include "core/cells/copies.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/assign.h"
#include "input/cellcopy.h"
#include "input/plset.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "materials/state.h"
#include "run/messages.h"

namespace kalvo {

namespace {

// Joint option E (input 1376): 1 no joint, 2 the unit has one, else only where the
// tubesheet calculation calls for one.
constexpr float kNoJoint = 1.f, kJoint = 2.f;
// Type codes: 90 + s for a joint the unit has, 190 + s for one the tubesheets may call for.
constexpr float kJointCodeBase = 90.f, kCalledCodeBase = 190.f;
constexpr float kJointCodeLimit = 99.f, kCalledCodeLimit = 199.f;
constexpr float kFlangedFlued = 93.f, kCalledFlangedFlued = 193.f;  // also base type 4
constexpr float kBellows = 91.f;
constexpr float kNoJointCode = -1.f;
constexpr float kVaporBeltLow = 94.f, kVaporBeltHigh = 95.f;  // vapor belt kinds 1 and 2
constexpr float kVaporBeltValue5 = 5.f;
constexpr float kJacketTypeLow = 96.f, kJacketTypeHigh = 97.f;
// Type input T: 6 given the second way means no joint; 5 and 6 map to base types 6 and 7
// (6 to 3 under ASME).
constexpr float kSecondWayNoJoint = 6.f;
constexpr float kTypeFour = 4.f;
// Default materials: under ASME, 6 for types 3 to 7 else 1109; 2215 under design code 2.
constexpr float kMaterialSix = 6.f, kAsmeDefault = 1109.f, kCode2Default = 2215.f;
constexpr float kShortCodeLimit = 100.f;  // material numbers up to 100 are type indices
constexpr float kLastCarbonIndex = 2.f;   // type index 1 or 2: carbon or low-alloy steel
constexpr float kShellV = 8.f;
constexpr float kTshMethodRuvoz = 9.f;  // tubesheet method input 9 (read as 4)

}  // namespace

void ASGEXJ(Engine& e) {
    MasterArray& m = e.master;
    auto in = [&](long id) -> float& { return e.input.cell(id); };
    // Design-code selector.
    const long c = toInt(e.run.rc(rc::DesignCodeCopy));
    const long asme = code::value(code::DesignCode::Asme);
    // The type given the second way.
    float& option = in(in::ExpJointOption);
    float& type = in(in::ExpJointType);
    const float second = in(in::ExpJointType2);
    if (second > 0.f && option == 0.f) {
        option = kJoint;
        type = second;
        if (second == kSecondWayNoJoint) {
            option = kNoJoint;
            type = 0.f;
        }
    }
    // Fixed tubesheets under design code 2 take type 3 for types 1, 2, 8 and 9.
    if (in(in::DesignCode) == code::real(code::DesignCode::Ruvoz) &&
        m.M(cells::general::ExchangerKind) == code::real(code::ExchangerKind::FixedTubesheets) &&
        (type == 1.f || type == 2.f || type == 8.f || type == 9.f))
        type = 3.f;
    // Base type.
    const float t = type;
    float s = t;
    if (t == 5.f) s = 6.f;
    if (t == 6.f) s = c == asme ? 3.f : 7.f;
    m.M(cells::expjoint::ExpJointType) = m.M(cells::expjoint::ExpJointBaseType) = s;
    // Type code.
    float& jointCode = m.M(cells::expjoint::ExpJointType);
    if (option == kJoint) {
        if (jointCode > 0.f && jointCode < kJointCodeLimit) jointCode = s + kJointCodeBase;
        if (jointCode == kFlangedFlued + 1.f) jointCode = kFlangedFlued;
    } else {
        if (jointCode > 0.f && jointCode < kCalledCodeLimit) jointCode = s + kCalledCodeBase;
        if (jointCode == kCalledFlangedFlued + 1.f) jointCode = kCalledFlangedFlued;
    }
    // A required joint without a type.
    if (option == kJoint && t <= 0.f) {
        if (in(in::TshMethod) == kTshMethodRuvoz) jointCode = kFlangedFlued;
        if (in(in::TshMethod) <= 3.f) jointCode = kBellows;
        if (m.M(cells::general::TubesheetCodeSel) == 1.f) jointCode = kFlangedFlued;
    }
    // Value 5 and the material as entered.
    m.M(cells::expjoint::ExpJointValue5) = in(in::ExpJointValue1378);
    float& material = m.M(cells::expjoint::ExpJointMaterial);
    if (in(in::ExpJointMaterial) > 0.f) material = in(in::ExpJointMaterial);
    // Default material of a required joint.
    if (option == kJoint && material <= 0.f) {
        if (c == asme) material = (t >= 3.f && t < 8.f) ? kMaterialSix : kAsmeDefault;
        if (c == code::value(code::DesignCode::Ruvoz)) material = kCode2Default;
    }
    // A flanged-and-flued joint of carbon or low-alloy steel takes material 6.
    if (jointCode == kFlangedFlued || jointCode == kCalledFlangedFlued) {
        if (material == 0.f) {
            material = kMaterialSix;
        } else {
            // A material without data, and its replacement, are named on the joint.
            float& current = e.run.rc(rc::CurrentComponent);
            const float kept = current;
            current = static_cast<float>(slot::ExpansionJoint);
            float typeIndex = material;
            if (!(material <= kShortCodeLimit)) {
                float temperature = 0.f;
                PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
                typeIndex = e.materials.matProp(matprop::TypeIndex);
            }
            if (typeIndex <= kLastCarbonIndex) {
                // Code 6 is the joint material of the material index of the job's standard;
                // where that index holds none, the set-up would leave the joint without a
                // material and its design would take the shell's plate: the joint keeps its
                // own material and is not designed.
                const float replacement =
                    MaterialIndexEntry(e, toInt(kMaterialSix), kMaterialIndexJointEntry);
                if (replacement > 0.f) {
                    if (material != 1.f)
                        PUTMSG(e, code::msgno::ExpJointMaterial, msg::Warning, 0, 0, 0, material,
                               replacement);
                    material = kMaterialSix;
                } else {
                    noteNotDesigned(e, slot::ExpansionJoint, code::msgno::ExpJointNoStainless,
                                    material);
                }
            }
            current = kept;
        }
    }
    // No joint.
    if (option == kNoJoint) jointCode = kNoJointCode;
    // The joint's values in their order.
    for (const cells::CellFromInput& x : cells::expjoint::kExpJointCopies) copyInput(e, x);
    if (m.M(cells::side::ShellSideCorrosion) == -1.f && m.M(cells::side::ExpJointCorrosion) <= 0.f)
        m.M(cells::side::ExpJointCorrosion) = -1.f;
    if (t == kTypeFour) m.M(cells::tubesheet::JointBellowsEnd) = 2.f;
    for (const cells::CellFromInput& x : cells::expjoint::kExpJointLateCopies) copyInput(e, x);
    // Vapor belt.
    if (in(in::ShellType) == kShellV) {
        const float kind = in(in::VaporBeltKind);
        if (kind <= 1.f) jointCode = kVaporBeltLow;
        if (kind == 2.f) jointCode = kVaporBeltHigh;
        if (in(in::VaporBeltID) > 0.f)
            m.M(cells::expjoint::ExpJointOD) =
                in(in::VaporBeltID) + 2.f * in(in::VaporBeltThickness);
        if (in(in::VaporBeltOD) > 0.f) m.M(cells::expjoint::ExpJointOD) = in(in::VaporBeltOD);
        m.M(cells::expjoint::ExpJointOuterCylThk) = m.M(cells::expjoint::BellowsPlyThickness) =
            in(in::VaporBeltThickness);
        m.M(cells::expjoint::BellowsConvolutedLength) = in(in::VaporBeltValue2874);
        m.M(cells::expjoint::ExpJointValue5) = kVaporBeltValue5;
    }
    // The thickness pairs of a jacket type of slot 115. The nozzle step sets that type
    // only later in the assignment, so in a run that starts clean this finds none; the
    // order is kept, as the nozzle step writes the same cells for its own jackets.
    const float jacket = m.M(cells::expjoint::JacketNozzleType);
    if (jacket == kJacketTypeLow || jacket == kJacketTypeHigh)
        for (const cells::CellFromInput& x : cells::expjoint::kJacketPairCopies) copyInput(e, x);
    // End values and the second material.
    for (const cells::CellFromInput& x : cells::expjoint::kExpJointEndCopies) copyInput(e, x);
    // A bellows with option 2 on either side.
    if (jointCode == kBellows &&
        (in(in::ShellSideOption586) == 2.f || in(in::TubeSideOption1116) == 2.f))
        m.M(cells::expjoint::ZeroStiffnessJointForm) = 2.f;
}

}  // namespace kalvo
