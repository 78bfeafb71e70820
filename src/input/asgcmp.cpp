// Component presence: once the input is copied, the components are made consistent with
// the TEMA head and shell types, the exchanger kind and the cover types. A component is
// present when its material number (column 2) is positive: removing it sets that cell to
// 0 (for flanges the type code too), a required one gets the default material 1.

#include "input/asgcmp.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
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
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace bolting = cells::bolting;
namespace cover = cells::cover;
namespace cylinder = cells::cylinder;
namespace expjoint = cells::expjoint;
namespace flange = cells::flange;
namespace gasket = cells::gasket;

// Cover materials that are flagged (ascending).
constexpr std::array<std::int64_t, 108> kFlaggedCoverMaterials = {
    1479, 4067, 4073, 4106, 4136, 4162, 4169, 4175, 4191, 4197, 4204, 4205, 4348, 4354, 4383, 4418,
    4420, 4439, 4477, 4505, 4524, 4549, 4580, 4642, 4643, 4674, 4703, 4745, 4769, 4795, 4816, 4848,
    4874, 4903, 4905, 4906, 4907, 4908, 4909, 4910, 4911, 4912, 4913, 4914, 4960, 4989, 4998, 5009,
    5092, 5759, 5773, 5785, 5802, 5819, 5835, 5855, 5883, 5891, 5892, 5894, 5913, 5933, 5956, 5991,
    6044, 6070, 6099, 6143, 6216, 6255, 6295, 6308, 6314, 6342, 6354, 6380, 6395, 6427, 6436, 6447,
    6461, 6478, 6490, 7153, 7200, 7215, 7257, 7259, 7300, 7373, 7391, 7462, 7463, 7629, 7658, 7670,
    7680, 7694, 7708, 7730, 7782, 7854, 7860, 7864, 7890, 7976, 8007, 8025,
};
static_assert(std::is_sorted(kFlaggedCoverMaterials.begin(), kFlaggedCoverMaterials.end()));

// Component slots of the rules (besides the named ones of slot::).
constexpr long kFrontFlange19 = 19, kRearFlange20 = 20, kFlange21 = 21, kFlange22 = 22,
               kFlange23 = 23, kGasket31 = 31, kGasket32 = 32, kGasket33 = 33, kGasket34 = 34,
               kGasket35 = 35, kGasket36 = 36, kBolting101 = 101, kBolting102 = 102,
               kBolting103 = 103, kBolting104 = 104, kBolting105 = 105;
constexpr long kFirstNeck = 61, kLastNeck = 70;
// Warning: a flat bolted shell cover of a U-tube unit without the bolted shell cover joint
// (input 213 = 1; value 1 the value given) is not designed.
constexpr std::int64_t kFlatShellCoverNoJoint = 3082;

constexpr float kGasketW = 1326.f;  // gasket material of a rear head W
constexpr float kCoverMaterial1102 = 1102.f;
constexpr float kPitchRatio = 1.25f;
constexpr float kLargePipeIn = 24.f;
constexpr float kMmPerInch = 25.4f;
constexpr long kMaterialCodeLimit = 100;  // up to 100: a material code of the input
constexpr float kShellCode53 = 53.f;
constexpr float kHeadCode21 = 21.f, kHeadCode23 = 23.f;
constexpr float kFlangeType31 = 31.f, kFlangeType32 = 32.f, kFlangeType18 = 18.f;
constexpr float kJointTypeFirst = 91.f, kJointTypeLast = 93.f;

struct Rules {
    Engine& e;
    float& in(long id) { return e.input.cell(id); }
    MasterArray& m = e.master;
    float kind() { return m.M(cells::general::ExchangerKind); }
    bool rear(code::RearHead h) { return code::is(in(in::RearHeadType), h); }
    bool front(code::FrontHead h) { return code::is(in(in::FrontHeadType), h); }

    void remove(std::initializer_list<long> slots) {
        for (const long s : slots) m.M(col::Material, s) = 0.f;
    }
    void removeFully(std::initializer_list<long> slots) {
        for (const long s : slots) m.M(col::Material, s) = m.M(col::TypeCode, s) = 0.f;
    }
    void makePresent(std::initializer_list<long> slots) {
        for (const long s : slots)
            if (m.M(col::Material, s) <= 0.f) m.M(col::Material, s) = code::kDefaultMaterial;
    }
    void post(std::int64_t number, std::int64_t kind, float v1 = 0.f, float v2 = 0.f) {
        PUTMSG(e, number, kind, 0, 0, 0, v1, v2);
    }
    void postFor(long component, std::int64_t number, std::int64_t kind, float v1 = 0.f,
                 float v2 = 0.f) {
        e.run.rc(rc::CurrentComponent) = static_cast<float>(component);
        post(number, kind, v1, v2);
    }
};

// Rule 27: a cylinder given both diameters keeps one of them.
void oneDiameter(Engine& e, long s) {
    MasterArray& m = e.master;
    float& od = m.M(col::OD, s);
    float& id = m.M(col::ID, s);
    if (!(od > 0.f && id > 0.f)) return;
    const float material = m.M(col::Material, s);
    float temperature = 0.f;
    // The group code of the cylinder's own material: the pipe-size search below reports a
    // missing size by the group code of the last material asked for.
    PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
    const long group = toInt(e.materials.matProp(matprop::GroupCode));
    if (material > static_cast<float>(kMaterialCodeLimit)) {
        if (group == code::kPipeGroupA || group == code::kPipeGroupB) id = 0.f;
        return;
    }
    const float u = m.M(cells::general::UnitSystem) > 1.f ? kMmPerInch : 1.f;
    if (od > kLargePipeIn * u) return;
    float tableOd = 0.f;
    std::int64_t size = 0;
    PIPSIZ(e, od, 1, tableOd, size);
    if (size == 0)
        od = 0.f;
    else
        id = 0.f;
}

}  // namespace

void CMPFLG(Engine& e, std::int64_t material, std::int64_t cover) {
    if (std::binary_search(kFlaggedCoverMaterials.begin(), kFlaggedCoverMaterials.end(), material))
        e.master.M(cover::CoverAsCylinder, slot::CoverCylinderFlag(cover)) = 1.f;
}

void ASGCMP(Engine& e) {
    Rules r{e};
    using code::FrontHead;
    using code::RearHead;
    constexpr long kFrontCyl = slot::FrontCylinder, kRearCyl = slot::RearCylinder,
                   kShellCoverCyl = slot::ShellCoverCylinder, kFrontCover = slot::FrontCover,
                   kRearCover = slot::RearCover, kShellCover = slot::ShellCover;
    constexpr long kFrontCoverFlange = slot::FrontCoverFlange,
                   kRearCoverFlange = slot::RearCoverFlange;
    const float fixed = code::real(code::ExchangerKind::FixedTubesheets);
    const float sw204 = r.in(in::FrontHeadSwitch);

    // Heads of switch 1 need no cylinder of their own.
    if (r.front(FrontHead::B) && r.in(in::FrontCoverKind) != 2.f && sw204 == 1.f)
        r.remove({kFrontCyl});
    if (r.in(in::RearHeadType) <= 3.f && r.in(in::RearHeadSwitch) == 1.f) r.remove({kRearCyl});
    // Front heads A, C and N have a cylinder and a head flange; their cover kind is 1.
    if (r.front(FrontHead::A) || r.front(FrontHead::C) || r.front(FrontHead::N)) {
        r.makePresent({kFrontCyl, kFrontFlange19});
        r.in(in::FrontCoverKind) = 1.f;
    }
    // Rear heads L and N.
    if (r.rear(RearHead::L) || r.rear(RearHead::N)) {
        if (r.m.M(col::Material, kRearCyl) <= 0.f)
            r.m.M(col::Material, kRearCyl) = r.m.M(col::Material, kFrontCyl);
        r.makePresent({kRearCyl, kRearFlange20});
        r.in(in::RearCoverKind) = 1.f;
        r.remove({kFlange22});
    }
    // A cover kind other than 1 has no head flange.
    if (r.in(in::FrontCoverKind) != 1.f) {
        r.removeFully({kFrontFlange19});
        r.remove({kGasket33, kBolting103});
    }
    if (r.in(in::RearCoverKind) != 1.f) {
        r.removeFully({kRearFlange20});
        r.remove({kGasket34, kBolting104});
    }
    // Front B and rear M with switch 2 and option 1.
    if (r.front(FrontHead::B) && sw204 == 2.f && r.in(in::FrontHeadOption207) == 1.f) {
        const float bolting = r.m.M(col::Material, kBolting101);
        r.removeFully({kFrontCoverFlange, kGasket31});
        r.remove({kBolting101});
        if (r.in(in::FrontHeadOption214) != 1.f) {
            r.removeFully({kFlange21});
            r.remove({kGasket35});
        } else {
            r.m.M(col::Material, kBolting101) = bolting;
        }
    }
    if (r.rear(RearHead::M) && r.in(in::RearHeadSwitch) == 2.f &&
        r.in(in::RearHeadOption208) == 1.f) {
        r.removeFully({kRearCoverFlange});
        r.remove({kBolting102, kGasket32});
        r.removeFully({kFlange22});
    }
    // Fixed tubesheets: no shell cover, no flanges 21 and 23.
    if (r.kind() == fixed) {
        r.remove({kShellCoverCyl, kShellCover});
        r.removeFully({kFlange23, kFlange21});
        r.remove({kGasket35});
    }
    // Rear head U: no rear tubesheet, rear head or expansion joint; a shell cover and at
    // least two tube passes.
    if (r.rear(RearHead::U)) {
        r.remove({slot::RearTubesheet, kRearCoverFlange, kGasket32, kBolting102, kRearCyl,
                  kShellCoverCyl, kRearCover});
        r.m.M(col::Material, slot::ExpansionJoint) = r.m.M(expjoint::Location, slot::ExpansionJoint) = r.m.M(col::TypeCode, slot::ExpansionJoint) = 0.f;
        r.in(in::ExpJointOption) = 1.f;
        r.in(in::RearHeadSwitch) = 1.f;
        r.makePresent({kShellCover});
        if (r.in(in::TubePasses) < 2.f) {
            r.in(in::TubePasses) = 2.f;
            r.m.M(cells::side::TubePasses, slot::TubeSide) = 2.f;
        }
        if (r.in(in::UTubeShellCoverSwitch) != 1.f) {
            r.removeFully({kFlange22, kFlange23});
            r.remove({kBolting105});
            // A flat bolted shell cover is bolted to the rear shell flange: with the shell
            // cover welded on there is no joint to design it with, and the run says so.
            if (r.in(in::ShellCoverKind) == 1.f)
                r.postFor(kShellCover, kFlatShellCoverNoJoint, msg::Warning,
                          r.in(in::UTubeShellCoverSwitch));
        }
        if (r.in(in::ShellCoverKind) == 1.f) r.removeFully({kFlange23});
        if (r.front(FrontHead::C)) r.remove({kFrontCoverFlange, kGasket31});
    }
    // Fixed tubesheets with a floating-head cover kind.
    if (r.kind() == fixed && r.in(in::RearCoverKind) == 8.f)
        r.in(in::RearCoverKind) = r.e.run.rc(rc::DesignCodeCopy) == 3.f ? 12.f : 3.f;
    // Rear head P.
    if (r.rear(RearHead::P)) {
        if (r.in(in::RearCoverKind) > 1.f) r.in(in::RearCoverKind) = 1.f;
        if (r.in(in::RearCylinderMaterial) <= 0.f) r.in(in::RearCylinderMaterial) = 1.f;
        r.makePresent({kRearCyl});
        // The rear head cylinder slides in the packing at the shell's end: no shell cover
        // and no shell cover cylinder.
        r.remove({kShellCoverCyl, kShellCover, kFlange23, kFlange22, kRearCoverFlange, kGasket32});
        r.m.M(gasket::SideMark, kGasket34) = 1.f;
    }
    // Rear heads S and T carry a shell cover.
    if (r.rear(RearHead::S)) {
        for (const long s : {kShellCoverCyl, kShellCover})
            if (r.m.M(col::Material, s) == 0.f) r.m.M(col::Material, s) = 1.f;
        r.remove({kRearCyl});
    }
    if (r.rear(RearHead::T)) {
        const float sw213 = r.in(in::UTubeShellCoverSwitch);
        if (sw213 <= 1.f)
            for (const long s : {kShellCoverCyl, kShellCover})
                if (r.m.M(col::Material, s) == 0.f) r.m.M(col::Material, s) = 1.f;
        r.remove({kRearCyl});
        r.m.M(col::OD, kRearCyl) = 0.f;
        // Without the rear shell flanges their bolting 105 has no joint to bolt.
        if (sw213 == 2.f) {
            r.removeFully({kFlange22, kFlange23});
            r.remove({kBolting105});
        }
        if (r.in(in::FrontHeadOption214) == 2.f) {
            r.removeFully({kFlange21});
            r.remove({kGasket35});
        }
        if (r.kind() == code::real(code::ExchangerKind::Kettle)) r.remove({kShellCoverCyl});
    }
    // Rear head W: a floating head with the packed joint's gaskets.
    if (r.rear(RearHead::W)) {
        r.remove({kBolting105, kShellCoverCyl, kShellCover, kFlange23});
        r.m.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::FloatingHead);
        r.m.M(col::Material, kGasket32) = r.m.M(col::Material, kGasket36) = kGasketW;
    }
    // Covers of kind 10 move the head nozzles onto the cover.
    auto necks = [&](float above, float below, float to) {
        for (long s = kFirstNeck; s <= kLastNeck; ++s) {
            float& loc = r.m.M(cells::nozzle::NozzleLocation, s);
            if (loc > above && loc < below) loc = to;
        }
    };
    if (r.in(in::FrontCoverKind) == 10.f) {
        r.makePresent({kFrontCyl});
        necks(1.f, 3.f, 1.f);
    }
    if (r.in(in::RearCoverKind) == 10.f) {
        r.makePresent({kRearCyl});
        necks(7.f, 9.f, 9.f);
    }
    // Expansion joint and nozzle values.
    if (r.kind() != fixed && r.m.M(col::TypeCode, slot::ExpansionJoint) >= kJointTypeFirst &&
        r.m.M(col::TypeCode, slot::ExpansionJoint) <= kJointTypeLast)
        r.m.M(col::Material, slot::ExpansionJoint) = 0.f;
    for (long s = kFirstNeck; s <= kLastNeck; ++s) {
        if (!(r.m.M(col::Material, s) > 0.f)) continue;
        if (r.m.M(cells::nozzle::NozzleAngle, s) < 0.f) r.m.M(cells::nozzle::NozzleAngle, s) = 0.f;
        if (r.m.M(cells::nozzle::NozzleKind, s) < 0.f) r.m.M(cells::nozzle::NozzleKind, s) = 0.f;
    }
    if (r.m.M(cylinder::ShellType) == kShellCode53 &&
        r.m.M(col::Material, slot::ExpansionJoint) <= 0.f)
        r.m.M(col::Material, slot::ExpansionJoint) = 1.f;
    // Tube pitch above the tube outside diameter.
    if (r.m.M(cells::bundle::TubePitch) > 0.f &&
        r.m.M(cells::bundle::TubePitch) <= r.m.M(cells::bundle::TubeOD)) {
        r.m.M(cells::bundle::TubePitch) = kPitchRatio * r.m.M(cells::bundle::TubeOD);
        r.postFor(slot::Tubes, code::msgno::TubePitchRaised, msg::Warning);
    }
    // Rear head cylinders of codes 21 and 23.
    if (r.m.M(cylinder::RearHeadType) == kHeadCode21 && r.m.M(col::Material, kRearCyl) <= 0.f)
        r.m.M(col::Material, kRearCyl) = r.m.M(col::Material, kFrontCyl);
    if (r.kind() == fixed && r.m.M(cylinder::RearHeadType) == kHeadCode23) {
        for (long s = kFirstNeck; s <= kLastNeck; ++s) {
            const float loc = r.m.M(cells::nozzle::NozzleLocation, s);
            if (!(loc >= 8.f && loc < 9.f) || r.m.M(col::Material, kRearCyl) > 0.f) continue;
            float& material = r.m.M(col::Material, kRearCyl);
            material = r.m.M(col::Material, kFrontCyl);
            if (material <= 0.f) material = r.m.M(col::Material, kFrontCover);
            if (material <= 0.f) material = 1.f;
            r.m.M(cylinder::RearHeadType) = kHeadCode21;
            r.in(in::RearHeadSwitch) = 2.f;
        }
    }
    // Body flanges a head arrangement leaves out.
    if (r.front(FrontHead::N) && r.rear(RearHead::N))
        r.remove({kFrontCoverFlange, kRearCoverFlange, kFlange21, kFlange22, kFlange23, kGasket31,
                  kGasket32, kGasket35, kGasket36});
    if (r.in(in::FrontHeadOption207) == 1.f) {
        r.remove({kFrontCoverFlange, kGasket31});
        if (!r.front(FrontHead::C) && r.in(in::FrontHeadOption214) != 1.f)
            r.remove({kFlange21, kGasket35});
    }
    if (r.in(in::RearHeadOption208) == 1.f && !r.rear(RearHead::S))
        r.remove({kRearCoverFlange, kGasket32});
    // Cylinders given both diameters.
    for (const long s : {slot::Shell, kFrontCyl, kRearCyl, kShellCoverCyl}) oneDiameter(e, s);
    // Covers of material 1102 take the default material.
    for (const long s : {kFrontCover, kRearCover, kShellCover})
        if (r.m.M(col::Material, s) == kCoverMaterial1102) r.m.M(col::Material, s) = 1.f;
    // Baffles below half the shell diameter.
    float shellDia = r.m.M(col::OD, slot::Shell);
    if (shellDia <= 0.f) shellDia = r.m.M(col::ID, slot::Shell);
    const float baffle = r.m.M(cells::bundle::BaffleDiameter);
    if (shellDia > 0.f && baffle > 0.f && baffle < 0.5f * shellDia)
        r.post(code::msgno::SmallBaffle, msg::Warning);
    // Rear head M; a unit without a tube bundle.
    if (r.rear(RearHead::M)) r.remove({kFlange21, kFlange22, kGasket35, kGasket36});
    if (code::is(r.kind(), code::ExchangerKind::NoBundle)) {
        r.remove({kGasket35, kGasket36, kBolting105});
        r.m.M(cells::side::TubePasses, slot::TubeSide) = 0.f;
        if (sw204 == 1.f) r.remove({kFrontCyl});
        if (r.in(in::RearHeadSwitch) == 1.f) r.remove({kRearCyl});
    }
    // Tubesheet feedback 3 with a given front head cylinder thickness: the option is withdrawn
    // for the run (the job's input 147 keeps its value; the design reads the feedback value).
    if (r.e.tshFeedback.option(r.in(in::TubesheetShellFeedback)) == 3.f &&
        r.m.M(col::Thickness, kFrontCyl) > 0.f) {
        r.e.tshFeedback.allWithdrawn = true;
        r.m.M(cylinder::FrontCylFeedbackThk) = r.m.M(cylinder::RearCylFeedbackThk) = 0.f;
        r.post(code::msgno::FeedbackOption3Off, msg::Note);
    }
    if (toInt(r.m.M(cells::general::DesignCodeSpec)) == code::value(code::DesignCode::En13445) &&
        r.rear(RearHead::M))
        r.in(in::RearHeadSwitch) = 2.f;
    if (code::is(r.in(in::ShellType), code::Shell::K) && r.rear(RearHead::S) &&
        r.in(in::UTubeShellCoverSwitch) == 2.f) {
        r.removeFully({kFlange22, kFlange23});
        r.remove({kBolting105});
    }
    // Fixed tubesheets: the bolting of the rear shell flanges goes with them (the rules above
    // leave it when they remove flanges 22 and 23, and a unit without them would list a
    // shell cover bolting that does not exist).
    if (r.kind() == fixed && r.m.M(col::Material, kFlange22) <= 0.f &&
        r.m.M(col::Material, kFlange23) <= 0.f)
        r.remove({kBolting105});
    // Single copies.
    r.m.M(gasket::SealValue1605) = r.in(in::SealValue1605);
    r.m.M(gasket::SealValue1606) = r.in(in::SealValue1606);
    // Fixed tubesheets with the head pairs N-L and A-N.
    if (r.kind() == fixed && ((r.front(FrontHead::N) && r.rear(RearHead::L)) ||
                              (r.front(FrontHead::A) && r.rear(RearHead::N))))
        r.post(code::msgno::FixedTubesheetHeads, msg::Note);
    // Flange against its bolting.
    struct Pair {
        long flange, bolting;
    };
    constexpr Pair kU[] = {{kFrontCoverFlange, kBolting101}, {kFlange21, kBolting101}};
    constexpr Pair kLM[] = {{kFrontCoverFlange, kBolting101}, {kRearCoverFlange, kBolting102}};
    constexpr Pair kN[] = {{kFrontFlange19, kBolting103}, {kRearFlange20, kBolting104}};
    constexpr Pair kST[] = {{kFrontCoverFlange, kBolting101},
                            {kFlange21, kBolting101},
                            {kRearCoverFlange, kBolting102},
                            {kFlange23, kBolting105}};
    std::span<const Pair> pairs;
    if (r.rear(RearHead::U))
        pairs = kU;
    else if (r.rear(RearHead::L) || r.rear(RearHead::M))
        pairs = kLM;
    else if (r.rear(RearHead::N))
        pairs = kN;
    else if (r.rear(RearHead::S) || r.rear(RearHead::T))
        pairs = kST;
    for (const Pair& p : pairs) {
        const float f = r.m.M(col::OD, p.flange), g = r.m.M(bolting::Value6, p.bolting);
        if (f > 0.f && g > 0.f && f < g)
            r.postFor(p.flange, code::msgno::FlangeBelowBolting, msg::Warning, f, g);
    }
    // Options 238 and 1685 of 2 are taken back; the Division 2 form follows.
    bool was2 = false;
    for (const long id : {in::Option238, in::Option1685}) {
        if (r.in(id) != 2.f) continue;
        r.in(id) = 0.f;
        was2 = true;
    }
    if (was2 && r.in(in::DivisionForm1736) != 1.f) {
        r.in(in::DivisionForm1736) = 2.f;
        r.post(code::msgno::DivisionForm2Set, msg::Note);
    }
    // Division 2 forms 3 and 4 with radiography class 1.
    const long form = toInt(r.in(in::AsmeDivClass));
    if (form == 3 || form == 4) {
        if (r.in(in::ShellSideRadiographyClass) == 1.f)
            r.postFor(0, code::msgno::Division2ShellClass1, msg::Warning);
        if (r.in(in::TubeSideRadiographyClass) == 1.f)
            r.postFor(0, code::msgno::Division2TubeClass1, msg::Warning);
    }
    // Flags of the covers of a listed material.
    for (const long s : {kFrontCover, kRearCover, kShellCover})
        CMPFLG(e, toInt64(r.m.M(col::Material, s)), s);
    // Body flanges of types 31 and 32 with their three values given become type 18; the
    // former type is kept seven slots above.
    for (long s = slot::FirstBodyFlange; s <= slot::LastBodyFlange; ++s) {
        float& type = r.m.M(col::TypeCode, s);
        if (type != kFlangeType31 && type != kFlangeType32) continue;
        float& former = r.m.M(flange::FormerType, s + flange::FormerTypeOffset);
        if (r.m.M(flange::Value8, s) > 0.f && r.m.M(flange::Value12, s) > 0.f &&
            r.m.M(flange::Value23, s) > 0.f) {
            former = type;
            type = kFlangeType18;
        } else {
            former = 0.f;
        }
    }
}

}  // namespace kalvo
