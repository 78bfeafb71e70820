#include "components/walls/jointeff.h"

#include <algorithm>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

using code::Radiography;

// UW-12 butt joint efficiencies by radiography class (none, spot, full): double-welded
// joints, and single-welded joints with a backing strip.
constexpr float kDoubleNone = 0.70f, kDoubleSpot = 0.85f, kDoubleFull = 1.00f;
constexpr float kStripNone = 0.65f, kStripSpot = 0.80f, kStripFull = 0.90f;

constexpr long kNone = code::value(Radiography::None);
constexpr long kSpot = code::value(Radiography::Spot);
constexpr long kFull = code::value(Radiography::Full);
constexpr long kTypeFullLong = code::value(code::RadiographyType::FullLongSpotCirc);
constexpr long kTypeSpot = code::value(code::RadiographyType::Spot);

// The double-welded joint at radiography class L.
float doubleWelded(long L) {
    if (L >= kFull) return kDoubleFull;
    return L == kSpot ? kDoubleSpot : kDoubleNone;
}

// A master cell of a component's slot; 0 for a component outside the slots.
float cellOf(const Engine& e, long column, long component) {
    if (component < 1 || component > slot::kCount) return 0.f;
    return e.master.M(column, component);
}

bool isNozzle(long c) {
    return c >= slot::NozzleNeck(1) && c <= slot::NozzleNeck(slot::kNozzles);
}

enum class Side { None, Shell, Tube };

Side sideOf(const Engine& e, long c) {
    switch (c) {
        case slot::Shell:
        case slot::ShellCoverCylinder:
        case slot::ShellCover:
        case slot::KettleReducer:
        case slot::KettleCylinder:
            return Side::Shell;
        case slot::FrontCylinder:
        case slot::RearCylinder:
        case slot::FrontCover:
        case slot::RearCover:
            // A unit without a tube bundle has only the shell side.
            return code::is(e.master.M(cells::general::ExchangerKind),
                            code::ExchangerKind::NoBundle)
                       ? Side::Shell
                       : Side::Tube;
        default:
            return Side::None;
    }
}

// The material data the rules test. Without material data: class 0, type index 0 and no
// P-number or group.
struct MaterialData {
    long cls = 0;
    long type = 0;
    long p = 0;      // P-number
    long pCode = 0;  // P-number code: P x 100 + sub-letter (901 is P-No. 9A)
    long group = 0;
};

MaterialData readMaterial(Engine& e, long material) {
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, static_cast<float>(material), temperature, 0.f, 0.f);
    const MatPropBlock& mp = e.materials.matProp;
    MaterialData d;
    d.cls = toInt(mp(matprop::GroupCode));
    d.type = toInt(mp(matprop::TypeIndex));
    d.group = toInt(mp(matprop::PGroup));
    // The newer editions' data carry the P-number code times 100.
    const long w = toInt(mp(matprop::PNumber));
    if (e.master.M(cells::general::Edition) > 0.f && w > 10000) {
        d.p = w / 10000;
        d.pCode = w / 100;
    } else {
        d.p = w / 100;
        d.pCode = w;
    }
    return d;
}

// Mandatory full radiography (UW-11(a), with the P-number thickness limits of Table
// UCS-57): the material the rule covers, the thickness above which it applies (none: any
// thickness) in inches and in millimetres, and whether it applies to joints already at
// E = 1.
enum class Covers { Any, PNumber, PCode, TypeIndexNotFlat };
struct MandatoryRule {
    Covers covers;
    long a, b;               // the P-number, P-number codes or type indices covered
    long groupLo, groupHi;   // groups covered
    float limitIn, limitMm;  // 0: any thickness
    bool evenAtFull;         // E <= 1 instead of E < 1
};
constexpr MandatoryRule kMandatory[] = {
    {Covers::Any, 0, 0, 0, 0, 1.5f, 38.f, true},             // any material
    {Covers::PNumber, 5, 5, 1, 2, 0.f, 0.f, false},          // P-No. 5, groups 1 and 2
    {Covers::PNumber, 1, 1, 1, 3, 1.25f, 32.f, false},       // P-No. 1
    {Covers::PNumber, 3, 3, 1, 3, 0.75f, 19.f, false},       // P-No. 3
    {Covers::PNumber, 4, 4, 1, 2, 0.625f, 16.f, false},      // P-No. 4
    {Covers::PCode, 901, 902, 1, 1, 0.625f, 16.f, false},    // P-No. 9A and 9B, group 1
    {Covers::PCode, 1001, 1001, 1, 1, 0.75f, 19.f, false},   // P-No. 10A, group 1
    {Covers::PCode, 1002, 1002, 2, 2, 0.625f, 16.f, false},  // P-No. 10B, group 2
    {Covers::PCode, 1003, 1003, 1, 1, 0.625f, 16.f, false},  // P-No. 10C, group 1
    {Covers::PCode, 1006, 1006, 6, 6, 0.75f, 19.f, false},   // P-No. 10F, group 6
    {Covers::TypeIndexNotFlat, code::kFullRadiographyType5, code::kFullRadiographyType8, 0, 0, 0.f,
     0.f, false},
};

bool covered(const MandatoryRule& r, const MaterialData& m, bool flat) {
    const bool inGroup = m.group >= r.groupLo && m.group <= r.groupHi;
    switch (r.covers) {
        case Covers::Any:
            return true;
        case Covers::PNumber:
            return m.p == r.a && inGroup;
        case Covers::PCode:
            return (m.pCode == r.a || m.pCode == r.b) && inGroup;
        case Covers::TypeIndexNotFlat:
            return (m.type == r.a || m.type == r.b) && !flat;
    }
    return false;
}

// The circumferential joint of a head cylinder (2, 3), the shell cover cylinder (4) or a
// cover designed as a cylinder, at radiography class 1 or 2; a flat cover on a head
// cylinder makes both joints fully efficient.
void headSideJoints(const Engine& e, long c, long L, bool coverAsCylinder, float& E, float& Ec) {
    const MasterArray& m = e.master;
    const float joint = L == kSpot ? kDoubleSpot : kDoubleNone;
    struct HeadEnd {
        long cylinder, coverFlange, shellFlange, cover;
    };
    constexpr HeadEnd kFront{slot::FrontCylinder, slot::FrontCoverFlange, slot::FrontHeadFlange,
                             slot::FrontCover};
    constexpr HeadEnd kRear{slot::RearCylinder, slot::RearCoverFlange, slot::RearHeadFlange,
                            slot::RearCover};
    if (c == slot::FrontCylinder || c == slot::RearCylinder) {
        const HeadEnd& h = c == slot::FrontCylinder ? kFront : kRear;
        const bool exists = m.M(col::Material, h.cylinder) > 0.f;
        const bool hubbed = toInt(m.M(col::TypeCode, h.coverFlange)) == code::kFlangeType41 ||
                            toInt(m.M(col::TypeCode, h.shellFlange)) == code::kFlangeType41;
        bool circumferential = exists && hubbed;
        if (L == kSpot)
            circumferential = circumferential || m.M(col::Material, h.cover) > 0.f;
        else
            circumferential = circumferential || (exists && toInt(m.M(col::TypeCode, h.cylinder)) ==
                                                                code::kHeadCode21);
        if (circumferential) Ec = joint;
        if (code::is(m.M(col::TypeCode, h.cover), code::Shape::Flat)) E = Ec = kDoubleFull;
    }
    if (c == slot::ShellCoverCylinder && m.M(col::Material, slot::ShellCoverCylinder) > 0.f &&
        m.M(col::Material, slot::ShellCover) > 0.f)
        Ec = joint;
    if (coverAsCylinder) Ec = joint;
}

// The number of stock pieces (plates or pipe lengths) that a length needs.
long pieces(float length, float stock) {
    return toInt(length / stock + 0.99f, 2);
}

}  // namespace

WallMaterialData wallMaterialData(Engine& e, float material, float& T) {
    PROP(e, propcode::GeneralData, material, T, 0.f, 0.f);
    const MatPropBlock& mp = e.materials.matProp;
    const float limit = mp(matprop::JointThicknessLimit);
    return {toInt(mp(matprop::GroupCode)), toInt(mp(matprop::TypeIndex)),
            limit > 0.f ? limit : kNoThicknessLimit};
}

bool SEAMCK(Engine& e, long typeIndex, long materialClass) {
    const MasterArray& m = e.master;
    float shellLength = m.M(cells::cylinder::ShellBandLengthGiven);
    if (shellLength == 0.f) shellLength = 0.95f * m.M(cells::bundle::TubeLength);
    const float given = e.input.cell(in::ShellCylinderLength);
    // The plain shell of a fixed-tubesheet unit runs between the tubesheets, as long as the
    // tubes make it: a given length shorter than the estimate from the tubes (a shell shorter
    // than its tubes, which the dimension step sets aside) never drops a seam they ask.
    const bool tubesSetLength =
        code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets) &&
        m.M(col::TypeCode, slot::Shell) != static_cast<float>(code::kKettleShellCode60);
    if (given > 0.f) shellLength = tubesSetLength ? std::max(shellLength, given) : given;

    bool seam = false;
    if (materialClass == code::kPipeGroupA || materialClass == code::kPipeGroupB) {
        seam = standardDataLength(e, e.run.rc(rc::StdPipeLength)) < shellLength;
    } else if (materialClass == code::kPlateClass51) {
        // Mean circumference of the shell, from the outside or else the inside diameter.
        float circumference =
            3.1416f * (m.M(col::OD, slot::Shell) - m.M(col::Thickness, slot::Shell));
        if (!(circumference > 0.f))
            circumference =
                3.1416f * (m.M(col::ID, slot::Shell) + m.M(col::Thickness, slot::Shell));
        float width = 0.f, length = 0.f;
        if (typeIndex >= 1 && typeIndex <= stdmtl::kPlateTypes) {
            width = standardDataLength(e, e.run.plateSizes(typeIndex));
            length = standardDataLength(e, e.run.plateSizes(stdmtl::kPlateTypes + typeIndex));
        }
        // A type index without a stock plate size always needs a seam.
        seam = !(width > 0.f) || !(length > 0.f) || pieces(circumference, length) > 1 ||
               pieces(shellLength, width) > 1;
    }
    if (seam && toInt(e.run.rc(rc::CurrentComponent)) == slot::Shell) PUTMSG(e, 924, msg::Note);
    return seam;
}

JointEfficiency JNTE(Engine& e, long material, float& radiography, long jointType, float seamFlag,
                     float givenE, long c, float t) {
    MasterArray& m = e.master;
    const InputState& cells = e.input;
    const float kind = m.M(cells::general::ExchangerKind);
    const bool fixedUnit = code::is(kind, code::ExchangerKind::FixedTubesheets);
    const float shellJoint = cells.cell(in::ShellJointType);

    // Radiography type of the component's side.
    const Side side = sideOf(e, c);
    long shellType = 0, tubeType = 0;
    const float defaultType = e.run.rc(rc::DefaultRadiography);
    if (defaultType >= 1.f) shellType = tubeType = toInt(defaultType);
    if (cells.cell(in::ShellSideRadiography) > 0.f)
        shellType = toInt(cells.cell(in::ShellSideRadiography));
    if (cells.cell(in::TubeSideRadiography) > 0.f)
        tubeType = toInt(cells.cell(in::TubeSideRadiography));
    const long R = side == Side::Shell ? shellType : side == Side::Tube ? tubeType : 0;
    const bool recorded = c >= slot::Shell && c <= slot::LastCylinderOrCover;
    if (R > 0 && recorded)
        m.M(cells::cylinder::RadiographyRecord, slot::RadiographyRecord(c)) = static_cast<float>(R);
    // A shell with an expansion joint of type 1.
    const bool expJointShell = c == slot::Shell &&
                               cells.cell(in::ExpJointOption) == code::kExpJointInShell &&
                               cells.cell(in::ExpJointType) == code::kExpJointType1;
    TraceScope scope(e.run.trace, "JNTE");

    long L = toInt(radiography);
    auto raise = [&](long to) {
        L = to;
        radiography = static_cast<float>(to);
    };
    float E = 0.f, Ec = 0.f;

    // Material data; covers designed as cylinders count as pipe, and the EN data's
    // pipe classes as the others' (tubes keep theirs).
    MaterialData mat;
    bool coverAsCylinder = false;
    if (material != 0) {
        mat = readMaterial(e, material);
        if (c >= slot::FrontCover && c <= slot::ShellCover &&
            m.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(c)) == 1.f) {
            coverAsCylinder = true;
            mat.cls = code::kPipeGroupA;
        }
        if (code::is(m.M(cells::general::DesignCodeSpec), code::DesignCode::En13445) &&
            c != slot::Tubes) {
            if (mat.cls == code::kEnPipeGroupA) mat.cls = code::kPipeGroupA;
            if (mat.cls == code::kEnPipeGroupB) mat.cls = code::kPipeGroupB;
        }
    }
    const bool pipe = mat.cls == code::kPipeGroupA || mat.cls == code::kPipeGroupB;
    const bool seamless = seamFlag == 1.f;

    if (material == 0 || (jointType == 0 && !pipe)) {
        // Welded (plate) cylinders and parts without material data.
        E = doubleWelded(L);
        Ec = E;
        // A clad component is raised to spot radiography.
        const long cladSwitch = toInt(m.M(cells::general::CladdingSwitch));
        if (cellOf(e, cells::cylinder::CladdingMaterial, c) > 0.f &&
            cladSwitch >= code::kFirstCladdingSwitch && cladSwitch <= code::kLastCladdingSwitch &&
            toInt(m.M(cells::general::CladdingKind)) != code::kCladdingKind2 && E < kDoubleSpot) {
            E = kDoubleSpot;
            raise(kSpot);
            if (side == Side::Shell)
                m.M(cells::side::ShellSideRadiographyClass) = static_cast<float>(kSpot);
            if (side == Side::Tube)
                m.M(cells::side::TubeSideRadiographyClass) = static_cast<float>(kSpot);
            PUTMSG(e, 683, msg::Note);
        }
    } else if (jointType == 0) {
        // Pipe cylinders.
        E = kDoubleSpot;
        const bool flatShellCover =
            code::is(m.M(col::TypeCode, slot::ShellCover), code::Shape::Flat);
        const bool alternative =
            c == slot::Shell && (code::is(cells.cell(in::RearHeadType), code::RearHead::U) ||
                                 code::is(kind, code::ExchangerKind::NoBundle));
        if (alternative) {
            if (L == kNone) {
                E = kDoubleSpot;
                Ec = kDoubleNone;
                if (flatShellCover && !SEAMCK(e, mat.type, mat.cls)) E = Ec = kDoubleFull;
            } else if (L == kSpot) {
                E = R == kTypeSpot ? kDoubleSpot : kDoubleFull;
                Ec = kDoubleSpot;
                if (flatShellCover) E = Ec = kDoubleFull;
            } else if (L >= kFull) {
                E = Ec = kDoubleFull;
            }
        } else {
            if (L >= kSpot) {
                E = kDoubleFull;
                if (c == slot::Shell && (shellJoint == code::kShellJoint2 || expJointShell)) {
                    if (R == kTypeSpot) E = kDoubleSpot;
                    Ec = L >= kFull ? kDoubleFull : kDoubleSpot;
                }
                if (L == kSpot) headSideJoints(e, c, L, coverAsCylinder, E, Ec);
            } else if (L == kNone) {
                headSideJoints(e, c, L, coverAsCylinder, E, Ec);
            }
            if (seamless && !SEAMCK(e, mat.type, mat.cls)) E = kDoubleFull;
        }
    } else if (jointType == code::value(code::Shape::Hemispherical)) {
        // Hemispherical heads.
        E = doubleWelded(L);
        if (seamless) E = kDoubleFull;
    } else if (jointType == code::value(code::Shape::Conical)) {
        // Conical heads.
        E = doubleWelded(L);
        if (mat.cls < code::kEnPipeGroupB) E = L >= kSpot ? kDoubleFull : kDoubleSpot;
        if (seamless) E = kDoubleFull;
    } else {
        // Other heads.
        E = L >= kFull ? kDoubleFull : kDoubleSpot;
    }

    // The side's radiography type.
    if (R == kTypeFullLong) {
        E = kDoubleFull;
        Ec = kDoubleSpot;
    } else if (R == kTypeSpot) {
        E = Ec = kDoubleSpot;
        // The pipe shell of a fixed-tubesheet unit with the plain joint keeps full
        // longitudinal efficiency.
        if (mat.cls == code::kPipeGroupA && c == slot::Shell && shellJoint <= code::kShellJoint1 &&
            fixedUnit)
            E = kDoubleFull;
    }
    // Seamed formed heads of a side with a radiography type.
    const bool formedHead = jointType == code::value(code::Shape::Ellipsoidal) ||
                            jointType == code::value(code::Shape::Torispherical) ||
                            jointType == code::value(code::Shape::SphericallyDished);
    if (R > 0 && formedHead && seamFlag == 0.f) E = R == kTypeSpot ? kDoubleSpot : kDoubleFull;
    // The shell joints of a fixed-tubesheet unit.
    if (c == slot::Shell && fixedUnit) {
        if (shellJoint <= code::kShellJoint2 || expJointShell) {
            Ec = doubleWelded(L);
            if (shellJoint <= code::kShellJoint1 && !expJointShell && !SEAMCK(e, mat.type, mat.cls))
                Ec = kDoubleFull;
        }
        if (shellJoint == code::kShellJointBackingStrip) {
            if (L == kNone) E = Ec = kStripNone;
            if (L == kSpot) {
                E = Ec = kStripSpot;
                if (R == kTypeFullLong) E = kStripFull;
            }
            if (L == kFull) E = Ec = kStripFull;
        }
    }
    bool forced = false;

    // Mandatory full radiography, under the ASME rules.
    bool seamlessNozzle = false;
    if (m.M(cells::general::DesignCodeSpec) <= 1.f) {
        // A seamless nozzle neck of class 101 without radiography has no butt joint.
        seamlessNozzle = isNozzle(c) && mat.cls == code::kUnbandedGroup && L == kNone && seamless;
        if (seamlessNozzle) {
            E = kDoubleFull;
        } else {
            const bool mm = m.M(cells::general::UnitSystem) > 1.f;
            const bool flat = code::is(cellOf(e, col::TypeCode, c), code::Shape::Flat);
            for (const MandatoryRule& rule : kMandatory) {
                if (!covered(rule, mat, flat)) continue;
                const float limit = mm ? rule.limitMm : rule.limitIn;
                if (limit > 0.f && !(t > limit)) continue;
                if (rule.evenAtFull ? !(E <= kDoubleFull) : !(E < kDoubleFull)) continue;
                E = Ec = kDoubleFull;
                raise(kFull);
                forced = true;
            }
        }
    }

    // The record of the forced class; flat parts have no butt joint to radiograph.
    if (!seamlessNozzle) {
        if (R > 0 && recorded && forced)
            m.M(cells::cylinder::RadiographyRecord, slot::RadiographyRecord(c)) =
                static_cast<float>(L);
        if (code::is(cellOf(e, col::TypeCode, c), code::Shape::Flat)) {
            E = kDoubleFull;
            forced = false;
        }
    }

    // Given efficiencies.
    if (givenE > 0.f) {
        if (forced && !isNozzle(c)) {
            if (givenE < E) PUTMSG(e, 846, msg::Warning);
            PUTMSG(e, 847, msg::Warning);
        }
        E = givenE;
    }
    const bool givenCirc =
        (c >= slot::Shell && c <= slot::ShellCoverCylinder) || c == slot::KettleCylinder;
    if (givenCirc && cellOf(e, cells::cylinder::GivenCircEfficiency, c) > 0.f)
        Ec = cellOf(e, cells::cylinder::GivenCircEfficiency, c);
    if (!(Ec > 0.f)) Ec = E;
    if (forced && c == slot::Shell)
        m.M(cells::side::ShellSideRadiographyClass) = static_cast<float>(kFull);
    if (forced && c == slot::FrontCylinder)
        m.M(cells::side::TubeSideRadiographyClass) = static_cast<float>(kFull);
    return {E, Ec, forced};
}

float propWord1(Engine& e, std::int64_t code, float material, float T, float thickness,
                float size) {
    PROP(e, code, material, T, thickness, size);
    return e.materials.matProp(1);
}

void wallCladding(Engine& e, long s, bool shellSide, float T, WallCladding& clad) {
    MasterArray& m = e.master;
    clad.option = toInt(m.M(shellSide ? cells::side::ShellSideCladdingOption
                                      : cells::side::TubeSideCladdingOption));
    if (m.M(cells::general::CladdingSwitch) == 0.f) return;
    if (m.M(cells::cylinder::CladdingMaterial, s) > 0.f) {
        clad.stress = propWord1(e, propcode::AllowableStress,
                                m.M(cells::cylinder::CladdingMaterial, s), T);
        m.M(cells::cylinder::CladdingStress, s) = clad.stress;
        clad.allowance = 0.f;
        clad.thickness = m.M(cells::cylinder::CladdingThickness, s);
        clad.stressTaken = true;
    }
    if (clad.option == code::kCladdingNoCredit)
        clad.thickness = m.M(cells::cylinder::CladdingThickness, s);
}

}  // namespace kalvo
