// End-of-design checks: the closing warnings that compare finished results of several
// components with each other and with what the user entered, the orientation classes of the
// nozzles, the bellows limits of an expansion joint, and the reconciliation of every slot's
// material with the one its calculation used.

#include "closing/endchk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "closing/mawp_table.h"
#include "closing/slotside.h"
#include "closing/steps.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/boltup.h"
#include "core/records/expjoint.h"
#include "core/records/flangejoint.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "run/compstore.h"
#include "run/inputcheck.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

namespace ec = code::endchk;
namespace mn = code::msgno;
namespace bw = expjrec::BellowsRecord;

void post(Engine& e, long component, std::int64_t number, std::int64_t kind, float v1 = 0.f,
          float v2 = 0.f) {
    e.run.rc(rc::CurrentComponent) = static_cast<float>(component);
    PUTMSG(e, number, kind, 0, 0, 0, v1, v2);
}

// Error: the bellows expansion joint fails a stress or cycle-life check (rows N/D).
constexpr std::int64_t kBellowsFailsCheck = 3443;
// Error: the flange this one is bolted to in its joint is not designed (rows N/D).
constexpr std::int64_t kMateFlangeNotDesigned = 3179;
// Error: the rear head type (value 2) of input 202 (value 1) is none of its codes, and the
// part is left without a rating (rows N/D).
constexpr std::int64_t kRearHeadNotACode = 3193;

bool present(const MasterArray& m, long s) {
    return m.M(col::Material, s) > 0.f;
}

// The entered wall of each cylinder below its TEMA minimum less the column-27 value of its
// slot.
void cylinderWalls(Engine& e) {
    constexpr std::array<long, 4> kBases = {in::ShellBase, in::FrontCylinderBase,
                                            in::RearCylinderBase, in::ShellCoverCylinderBase};
    constexpr std::array<std::int64_t, 4> kMessages = {
        mn::ShellBelowTemaWall, mn::FrontCylBelowTemaWall, mn::RearCylBelowTemaWall,
        mn::ShellCoverCylBelowTemaWall};
    const MasterArray& m = e.master;
    const float temaClass = e.input.cell(in::TshMethod);
    if (!(temaClass <= static_cast<float>(code::value(code::TemaClass::R)))) return;
    for (long s = slot::Shell; s <= slot::ShellCoverCylinder; ++s) {
        const auto i = static_cast<std::size_t>(s - slot::Shell);
        const float entered = e.input.cell(kBases[i] + in::CylinderThicknessOffset);
        if (!present(m, s) || !(entered > 0.f)) continue;
        if (m.M(cells::cylinder::TemaMinimumWall, s) >
            entered + m.M(cells::cylinder::CladdingThickness, s))
            post(e, s, kMessages[i], msg::Warning);
    }
}

// Rear head S: the floating-head flange against its backing ring, and the floating
// tubesheet against the shell bore.
void floatingHeadFit(Engine& e) {
    const MasterArray& m = e.master;
    if (toInt(e.input.cell(in::RearHeadType)) != code::value(code::RearHead::S)) return;
    if (present(m, slot::RearCoverFlange) && present(m, slot::FloatHeadBackingRing) &&
        std::fabs(m.M(col::OD, slot::RearCoverFlange) - m.M(col::OD, slot::FloatHeadBackingRing)) >
            e.run.rc(rc::StandardClearance))
        post(e, slot::FloatHeadBackingRing, mn::FloatHeadRingMisfit, msg::Warning);
    if (present(m, slot::RearTubesheet) &&
        m.M(col::OD, slot::RearTubesheet) > m.M(col::ID, slot::Shell))
        post(e, slot::RearTubesheet, mn::RearTshOverShellID, msg::Warning);
}

long orientationClass(float angle) {
    const long a = toInt(angle, -1);
    for (std::size_t i = 0; i < ec::kOrientationAngles.size(); ++i)
        if (a == ec::kOrientationAngles[i]) return static_cast<long>(i) + 1;
    return 0;
}

// The orientation classes of the first three nozzles of each side, exported as two lists.
void nozzleOrientations(Engine& e) {
    MasterArray& m = e.master;
    NozzleOrientations& o = e.closing.orientations;
    long shellCount = 0, tubeCount = 0;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long s = slot::NozzleNeck(n);
        if (!present(m, s)) continue;
        const long cls = orientationClass(m.M(cells::nozzle::OrientationAngle, s));
        float& location = m.M(cells::nozzle::NozzleLocation, s);
        if (!(location > 0.f)) location = 0.f;
        const long where = toInt(location);
        const bool shellSide = where >= ec::kShellSideFirst && where <= ec::kShellSideLast;
        long& count = shellSide ? shellCount : tubeCount;
        auto& list = shellSide ? o.shellSide : o.tubeSide;
        if (count < ec::kOrientationEntries) list[static_cast<std::size_t>(count)] = cls;
        ++count;
    }
    WriteResultIntList(e, "NozOrientationSS", o.shellSide);
    WriteResultIntList(e, "NozOrientationTS", o.tubeSide);
}

// The junction values of a kettle shell that the cone step flags.
void kettleJunctions(Engine& e) {
    const MasterArray& m = e.master;
    if (toInt(m.M(cells::general::ExchangerKind)) != code::value(code::ExchangerKind::FixedTubesheets) ||
        m.M(cells::cylinder::ShellType) != ec::kKettleShellCode)
        return;
    for (const long s : {kettle::LargeEndJunction, kettle::SmallEndJunction})
        if (m.M(kettle::ColJunctionZero7, s) > 0.f) post(e, s, mn::KettleJunctionNote, msg::Note);
}

// The bolt-up checks of the body flanges that are not met.
void boltUpWarnings(Engine& e) {
    const float sw = e.input.cell(in::BoltUpWarnings);
    const bool on = sw == ec::kBoltUpOn ||
                    (e.input.cell(in::Api660) == ec::kApi660 && sw != ec::kBoltUpOff);
    if (!on) return;
    const BoltUpResults& r = e.flanges.boltUp;
    for (long k = 1; k <= boltup::kEntries; ++k) {
        // A flange the bolt-up calculation reached has a bolt diameter.
        if (!(r.value(boltup::BoltDiameter)(k) > 0.f)) continue;
        const long p = slot::FirstBodyFlange - 1 + k;
        auto notMet = [&](long flag) { return r.value(flag)(k) == boltup::kNotMet; };
        if (notMet(boltup::SeatingFlag)) post(e, p, mn::BoltUpSeating, msg::Warning);
        if (notMet(boltup::OperatingFlag)) post(e, p, mn::BoltUpOperating, msg::Warning);
        if (notMet(boltup::MaxGasketFlag)) post(e, p, mn::BoltUpMaxGasket, msg::Warning);
        if (notMet(boltup::FlangeFlag)) post(e, p, mn::BoltUpFlange, msg::Warning);
    }
}

bool isBellowsJoint(float type) {
    return std::find(ec::kBellowsJointTypes.begin(), ec::kBellowsJointTypes.end(), type) !=
           ec::kBellowsJointTypes.end();
}

}  // namespace

void BELCHK(Engine& e) {
    const long s = slot::ExpansionJoint;
    std::int64_t status = 0;
    DSKIO(e, compstore::Read, 0, 0, expjrec::JointKey, status);  // the bellows as designed
    const CompRecord& r = e.store.in;
    const long form = toInt(r(bw::FormCode));
    const bool form3 = form == ec::kFormUnreinforced;
    const bool reinforcedOrToroidal = form == ec::kFormReinforced || form == ec::kFormToroidal;
    bool failed = false;
    auto warn = [&](bool holds, std::int64_t number, bool counts, float v1 = 0.f, float v2 = 0.f) {
        if (!holds) return;
        post(e, s, number, msg::Warning, v1, v2);
        failed = failed || counts;
    };
    const float S = r(bw::AllowableStress);
    warn(r(bw::ConvolutionsTimesPitch) > r(bw::ThreeDiameters), mn::BellowsLengthOverDiameters,
         false);
    warn(r(bw::TotalThickness) > r(bw::MaxPlyThickness),
         form3 ? mn::BellowsPlyTotalForm3 : mn::BellowsPlyTotal, false);
    warn(r(bw::Plies) > ec::kMaxPlies, mn::BellowsTooManyPlies, false);
    warn(r(bw::MeanRadius) < r(bw::ThreePlyThickness), mn::BellowsRadiusBelowPlies, false);
    warn(r(bw::ConvolutionHeight) > r(bw::ThirdDiameter), mn::BellowsHeightOverDiameter, false);
    warn(r(bw::DesignPressure) > r(bw::ColumnInstabilityPressure), mn::BellowsColumnInstability,
         false);
    const bool hoopTangentOrCollar =
        std::fabs(r(bw::TangentHoopStress)) > S ||
        std::fabs(r(bw::CollarHoopStress)) > r(bw::CollarFactor) * r(bw::CollarAllowable);
    if (form3) {
        warn(r(bw::DesignPressure) > r(bw::InPlaneInstabilityPressure),
             mn::BellowsInPlaneInstability, false);
        warn(hoopTangentOrCollar || std::fabs(r(bw::EndHoopStress)) > S ||
                 std::fabs(r(bw::IntermediateHoopStress)) > S,
             mn::BellowsHoopStress, true);
        warn(r(bw::MeridionalSum) > r(bw::MeridionalLimit), mn::BellowsMeridionalSum, true);
    } else if (reinforcedOrToroidal) {
        warn(hoopTangentOrCollar || std::fabs(r(bw::RingHoopStress)) > S, mn::BellowsHoopStress,
             true);
        warn(r(bw::MeridionalMembraneStress) > S, mn::BellowsMeridionalStress, true);
        const float member = form == ec::kFormReinforced ? r(bw::RingMemberStress)
                                                         : r(bw::ToroidalCollarStress);
        warn(r(bw::RingAllowableCopy) > 0.f &&
                 std::fabs(member) > r(bw::RingFactor) * r(bw::RingAllowableCopy),
             mn::BellowsMemberStress, true);
    }
    warn(r(bw::AllowableCycles) < r(bw::RequiredCycles), mn::BellowsCycleLife, true,
         r(bw::AllowableCycles), r(bw::RequiredCycles));
    if (failed && form3) post(e, s, mn::BellowsFailedForm3, msg::Note);
    if (failed && form == ec::kFormReinforced) post(e, s, mn::BellowsFailedForm4, msg::Note);
    // A joint that fails a stress or cycle-life check of its rules at the design pressure is
    // not adequate: it forms no MAWP, and a row of N/A beside a clean run would pass it. It is
    // not rated (rows N/D) and leaves its side without a MAWP, with its Error.
    if (failed) noteNotDesigned(e, s, kBellowsFailsCheck);
    if (reinforcedOrToroidal && e.input.given(in::ExpJointType) == 0.f)
        post(e, s, form == ec::kFormReinforced ? mn::BellowsTypeChosenForm4 : mn::BellowsTypeChosenForm6,
             msg::Note);
}

// An MDMT the job specifies under a design code whose run works none (the MDMT step follows
// the ASME rules alone) is named unchecked, not passed over in silence.
void specifiedMdmt(Engine& e) {
    if (toInt(e.master.M(cells::general::DesignCodeSpec)) <= code::value(code::DesignCode::Asme))
        return;
    const auto specified = [&](long id) {
        return e.input.given(id) != 0.f || e.input.cell(id) != 0.f;
    };
    if (!specified(in::ShellSideSpecifiedMdmt) && !specified(in::TubeSideSpecifiedMdmt)) return;
    post(e, 0, mn::MdmtNotChecked, msg::Warning, e.input.cell(in::ShellSideSpecifiedMdmt),
         e.input.cell(in::TubeSideSpecifiedMdmt));
}

// The tubesheet rules of design code 2 size a fixed tubesheet for its load cases and form no
// MAWP for it: its row of the MAWP table is named, not left a silent N/A. A tubesheet left
// undesigned (a lacking material value, a joint without stiffness) has its own Error.
void tubesheetsWithoutMawp(Engine& e) {
    const MasterArray& m = e.master;
    if (!code::is(m.M(cells::general::DesignCodeSpec), code::DesignCode::Ruvoz)) return;
    for (const long s : {slot::FrontTubesheet, slot::RearTubesheet})
        if (present(m, s) && !(e.mawp.at(mawp::Design, s) > 0.f) && !notDesignedComponent(e, s))
            post(e, s, mn::TubesheetMawpNotFormed, msg::Warning);
}

// The parts whose MAWP row would print N/A without a word of why. A body flange whose wall
// (the cylinder it sits on, or the cover of a joint without one) is not designed has nothing
// to be designed on, and the bolting of a joint with a flange not designed has no joint to
// rate: each is noted as not designed by an Error of its own (rows N/D). The outer plates of
// double tubesheets, the jackets of nozzles and an expansion joint are designed for their
// side's design pressure and form no MAWP of their own: a Warning says so beside their N/A;
// so is the packing gland of a rear head P, whose joint the standard joint table sizes for
// the shell side's design pressure (its bolts hold the slot of the shell cover bolting).
void partsWithoutMawp(Engine& e) {
    namespace fj = flangejoint;
    const MasterArray& m = e.master;
    SlotSides sides = SlotSideTable(SideTableUser::MawpTable);
    const float rear = m.M(cells::cylinder::RearHeadType);
    const bool gland = rear >= code::detreport::kRearHeadPFirst && rear <= code::detreport::kRearHeadPLast;
    const auto unrated = [&](long s) {
        return present(m, s) && ResolveSlotSide(m, sides, s) != code::SideClass::None &&
               !(e.mawp.at(mawp::Design, s) > 0.f) && !notDesignedComponent(e, s) &&
               !(gland && s == slot::ShellCoverBolting);
    };
    // Under EN 13445 the inside floating head's flange, backing ring and bolting are sized
    // and not rated.
    if (code::is(m.M(cells::general::DesignCodeSpec), code::DesignCode::En13445))
        for (const long s : {slot::RearCoverFlange, slot::FloatHeadBackingRing, slot::FloatHeadBolting})
            if (unrated(s)) {
                post(e, s, mn::FloatingHeadNotRatedEn, msg::Error);
                markNotDesigned(e, s, mn::FloatingHeadNotRatedEn);
            }
    // The parts of a floating head (rear head S or T) are designed together: one of them
    // stopped (the cover without a material, the flange or the backing ring above its
    // allowable-stress table) leaves the others undesigned, each with an Error of its own.
    const long rearHead = toInt(e.input.cell(in::RearHeadType));
    if (rearHead == code::value(code::RearHead::S) || rearHead == code::value(code::RearHead::T)) {
        constexpr std::array<long, 4> kHead = {slot::RearCover, slot::RearCoverFlange,
                                               slot::FloatHeadBackingRing, slot::FloatHeadBolting};
        const auto stopped = [&](long s) {
            return notDesignedComponent(e, s) || MessagePosted(e, s, mn::CoverWithoutMaterial);
        };
        if (std::any_of(kHead.begin(), kHead.end(), stopped))
            for (const long s : kHead)
                if (unrated(s) && !stopped(s)) noteNotDesigned(e, s, mn::FloatingHeadPartStopped);
    }
    // A flange with a material on a cylinder (and cover) without one has no wall at all: the
    // joint step names the flange it designs in hand, this names any other (the shell's rear
    // flange of a unit without a shell, whose joint is worked from the other flange or not
    // at all).
    for (const fj::BodyFlange& f : fj::kBodyFlanges) {
        const long wall = present(m, f.cylinder) ? f.cylinder : f.cover;
        if (!unrated(f.component)) continue;
        if (wall > 0 && notDesignedComponent(e, wall))
            noteNotDesigned(e, f.component, mn::FlangeWallNotDesigned);
        else if (wall == 0 || !present(m, wall))
            noteNotDesigned(e, f.component, mn::FlangeOnNoWall);
    }
    // A flange not designed leaves its bolting no joint to rate.
    const auto flangeUnrated = [&](long f) { return present(m, f) && notDesignedComponent(e, f); };
    for (const fj::BodyFlange& f : fj::kBodyFlanges)
        if (flangeUnrated(f.component) && unrated(f.bolting))
            noteNotDesigned(e, f.bolting, mn::BoltingFlangeNotDesigned);
    // Nor does it leave the flange bolted to it (its mate in the joint) a joint to be
    // designed in.
    for (const fj::BodyFlange& f : fj::kBodyFlanges)
        for (const fj::BodyFlange& mate : fj::kBodyFlanges)
            if (mate.component != f.component && mate.bolting == f.bolting &&
                flangeUnrated(mate.component) && unrated(f.component))
                noteNotDesigned(e, f.component, kMateFlangeNotDesigned);
    // Nor does it leave a bolted flat cover on it a joint to take its moment from. A bolted
    // flat cover rated all the same (its plate step ran without the joint) carries the
    // pressure term alone, without the gasket moment: that rating is not the cover's.
    const auto boltedFlat = [&](long s) {
        return present(m, s) && m.M(col::TypeCode, s) == code::detreport::kCoverType1;
    };
    for (const fj::BodyFlange& f : fj::kBodyFlanges)
        if (f.cover > 0 && flangeUnrated(f.component) &&
            (unrated(f.cover) || (boltedFlat(f.cover) && !notDesignedComponent(e, f.cover))))
            noteNotDesigned(e, f.cover, mn::CoverFlangeNotDesigned);
    // A bolted flat cover whose head has no flange at all (a unit without a tube bundle
    // makes the front cover flange only when input 601 asks for it, the rear one on 751).
    for (const fj::BodyFlange& f : fj::kBodyFlanges)
        if ((f.firstInput == in::FlangeBlock19 - 1 || f.firstInput == in::FlangeBlock20 - 1) &&
            boltedFlat(f.cover) && !present(m, f.component) && unrated(f.cover))
            noteNotDesigned(e, f.cover, mn::BoltedCoverWithoutFlange,
                            static_cast<float>(f.firstInput + 1));
    // A standard nozzle flange that no class of its standard covers, none given, has no
    // rating to be checked against; nor then has its bolting, nor the bolting of a nozzle
    // flange left without a rating by a message of its own (a hub below 0, a host without a
    // material).
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long f = slot::NozzleFlange(n), b = slot::NozzleBolting(n);
        if (unrated(f) && m.M(cells::nozzle::FlangeStandard, f) > 0.f &&
            !(m.M(cells::nozzle::FlangeRating, f) > 0.f))
            noteNotDesigned(e, f, mn::NozzleFlangeNoClass);
        if ((flangeUnrated(f) || unrated(f)) && unrated(b))
            noteNotDesigned(e, b, mn::BoltingFlangeNotDesigned);
    }
    // A tubesheet joined to a shell or channel that is not designed.
    for (const auto& [tubesheet, channel] : {std::pair{slot::FrontTubesheet, slot::FrontHeadCylinder},
                                             std::pair{slot::RearTubesheet, slot::RearHeadCylinder}})
        if (unrated(tubesheet) &&
            (notDesignedComponent(e, slot::Shell) || notDesignedComponent(e, channel)))
            noteNotDesigned(e, tubesheet, mn::TubesheetWallNotDesigned);
    constexpr std::array<long, 5> kFormNoMawp = {slot::FrontSecondPlate, slot::RearSecondPlate,
                                                 slot::FirstJacket, slot::SecondJacket,
                                                 slot::ExpansionJoint};
    for (const long s : kFormNoMawp)
        if (unrated(s)) post(e, s, mn::NoMawpFormed, msg::Warning);
    const long bolts = slot::ShellCoverBolting;
    if (gland && present(m, bolts) && !(e.mawp.at(mawp::Design, bolts) > 0.f) &&
        !notDesignedComponent(e, bolts))
        post(e, bolts, mn::NoMawpFormed, msg::Warning);
    // A rear head type that is none of its codes gives the unit no rear head to shape its
    // tubesheets and rear closure by: each part it left without a rating is not designed
    // (the second rows of a part, such as a tubesheet's tube side, follow the part).
    const float rearGiven = e.input.cell(in::RearHeadType);
    if (inputRecordNote(in::RearHeadType, rearGiven).has_value())
        for (long s = 1; s <= MasterArray::kSlots; ++s)
            if (unrated(s) && !MessagePosted(e, s, mn::NoMawpFormed) &&
                !(s >= slot::BoltingSecondEntry && s <= slot::RearTshTubeEntry))
                noteNotDesigned(e, s, kRearHeadNotACode, static_cast<float>(in::RearHeadType),
                                rearGiven);
    // Any other part whose own rule, worked at the thickness built and the design
    // temperature, gave no pressure (the store keeps that zero: nothing is left under its
    // allowances, or no pressure passes its checks) is not rated: a row of N/A would leave
    // its side rated without it. Its second entry then prints N/D beside it.
    for (long s = 1; s <= slot::kCount; ++s) {
        if ((s >= slot::BoltingSecondEntry && s <= slot::RearTshTubeEntry) ||
            e.mawp.at(mawp::Design, s) != 0.f || e.mawp.at(mawp::DesignStress, s) == 0.f ||
            std::find(kFormNoMawp.begin(), kFormNoMawp.end(), s) != kFormNoMawp.end() ||
            (gland && s == slot::ShellCoverBolting))
            continue;
        if (present(m, s) && !notDesignedComponent(e, s))
            noteNotDesigned(e, s, mn::RuleGivesNoPressure, m.M(col::Thickness, s));
    }
}

namespace {

// A part left undesigned by a Warning or Limit that names it (the DIN flange tables hold no
// row for a nozzle flange: 680, 681 and 682 of the lookup, the flange and its bolting)
// prints N/D: a part not
// rated leaves its side without a MAWP it can be trusted to, and the run does not end clean
// on a Warning. Each gets the Error that names it.
constexpr std::int64_t kNotDesignedAfterWarning = 3442;
// (The inside floating head under EN 13445, sized and not rated, has its own Error 3173.)
constexpr std::array<std::int64_t, 3> kStoppedByWarning = {680, 681, 682};

void notDesignedNamed(Engine& e) {
    for (long s = 1; s <= MasterArray::kSlots; ++s) {
        const std::int64_t why = designStoppedBy(e, s);
        if (why == 0 || !present(e.master, s) ||
            std::find(kStoppedByWarning.begin(), kStoppedByWarning.end(), why) ==
                kStoppedByWarning.end())
            continue;
        post(e, s, kNotDesignedAfterWarning, msg::Error, static_cast<float>(why));
    }
}

}  // namespace

void ENDCHK(Engine& e) {
    cylinderWalls(e);
    floatingHeadFit(e);
    nozzleOrientations(e);
    kettleJunctions(e);
    boltUpWarnings(e);
    const MasterArray& m = e.master;
    if (isBellowsJoint(m.M(cells::expjoint::ExpJointType)) &&
        toInt(m.M(cells::general::DesignCodeSpec)) != code::value(code::DesignCode::RuvozSecond))
        BELCHK(e);
    specifiedMdmt(e);
    tubesheetsWithoutMawp(e);
    partsWithoutMawp(e);
    notDesignedNamed(e);
}

void USRCHK(Engine& e) {
    MasterArray& m = e.master;
    for (long s = 1; s <= MasterArray::kSlots; ++s) {
        const float used = e.compMatList(s);
        float& material = m.M(col::Material, s);
        if (!(used > 0.f) || !(material > 0.f) || used == material) continue;
        post(e, s, mn::MaterialReplaced, msg::Note, material, used);
        material = used;
    }
}

}  // namespace kalvo
