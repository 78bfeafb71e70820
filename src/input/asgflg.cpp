// Body flange assignment: the seven body flanges with their bolting and gaskets from the
// flange inputs (ASGFLG, once per flange), then which flanges the exchanger has and their
// missing materials, type codes and facings (ASGFLD).
//
// A value is "given" when positive; a test for "not positive" is written v <= 0, so a cell
// holding no number (NaN) is neither copied nor defaulted.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/assign.h"
#include "materials/prop.h"
#include "materials/steps.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace flange = cells::flange;
namespace bolting = cells::bolting;
namespace gasket = cells::gasket;

// Columns of a body flange slot F, its bolting G and gasket K as the assignment fills them.
// Side cells at fixed slot offsets from F.
constexpr long kThicknessSideOffset = 7;  // (F + 7, 11)
constexpr long kFacingSideOffset = 9;     // (F + 9, 12) and (F + 9, 13)
constexpr long kGasketSideOffset = 14;    // (F + 14, 28)
constexpr long kRatingSideOffset = 84;    // (F + 84, 12): the standard flange's rating
constexpr long kRingSideOffset = 90;      // (F + 90, 3) and (F + 90, 4)
constexpr long kCode3SideOffset = 7;      // design code 3: (F - 7, 14) and (F - 7, 15)

constexpr float kStandardConstruction = 2.f;
constexpr float kFacingRingJoint = 9.f;
constexpr float kFlagOption = 2.f;
constexpr float kSideOptionFromFlag = 4.f;
constexpr long kShellFrontFlange = 21;  // shell flanges at the front and rear ends and the
constexpr long kShellRearFlange = 22;   //   shell cover flange
constexpr long kShellCoverFlange = 23;
constexpr float kFirstStandardType = 50.f;    // kind 1 to 4: type codes 51 to 54
constexpr float kStandardTypeOfClass = 53.f;  // a standard flange of a class 3 material
// Type codes of a flange that is not standard, by kind 1 to 4; 16 for kinds 1 and 2 when
// run control word 24 is 2; 11 (16) when nothing else decides.
constexpr std::array<float, 4> kKindType = {11.f, 21.f, 31.f, 41.f};
constexpr float kTypeOfClass = 31.f;  // kind not given, material class 3 or more; also the
                                      //   rear head flange of a rear head P
constexpr float kTypeDesignCodeCopy2 = 16.f;
constexpr float kTypeFallback = 11.f;
// The two flange types that carry the ring of slot F + 90.
constexpr float kRingType1 = 31.f, kRingType2 = 32.f;
constexpr float kFacingDefault13 = 0.125f;     // 1/8 in
constexpr float kFacingDefault12 = 0.015625f;  // 1/64 in
constexpr float kInchMm = 25.4f;

// Flange class by rating index 1 to 24: B16.5 classes, then PN ratings.
constexpr std::array<float, 24> kRatings = {150, 300, 400, 600, 900, 1500, 2500, 10,
                                            16,  20,  25,  40,  50,  100,  6,    10,
                                            16,  25,  40,  64,  100, 160,  250,  320};
// Flange style 1 to 18 to type code; the second row under design code 2.
constexpr std::array<float, 18> kStyleType = {32, 31, 16, 17, 42, 41, 15, 11, 12,
                                              13, 14, 18, 19, 20, 24, 25, 26, 27};
constexpr std::array<float, 18> kStyleTypeCode2 = {32, 31, 16, 17, 42, 41, 15, 16, 16,
                                                   16, 15, 18, 19, 20, 24, 25, 26, 27};

// The most bolts the joint design counts: a given count from here on is not taken.
constexpr float kMostBolts = 1.0e6f;

struct FlangeBlock {
    long flange, base, index;  // slot F, input block base b, flange index k
};
constexpr std::array<FlangeBlock, 7> kBlocks = {{{19, in::FlangeBlock19, 1},
                                                 {17, in::FlangeBlock17, 2},
                                                 {21, in::FlangeBlock21, 3},
                                                 {22, in::FlangeBlock22, 4},
                                                 {18, in::FlangeBlock18, 6},
                                                 {20, in::FlangeBlock20, 7},
                                                 {23, in::FlangeBlock23, 5}}};

const FlangeBlock* blockOf(long flange) {
    for (const FlangeBlock& b : kBlocks)
        if (b.flange == flange) return &b;
    return nullptr;
}

void clearNegative(float& cell) {
    if (cell < 0.f) cell = 0.f;
}

// The cell takes the input when the input is positive.
void copyGiven(float& cell, float input) {
    if (input > 0.f) cell = input;
}

}  // namespace

void BoltCountFit(Engine& e, long id, float circle, float size, long slot) {
    const float n = e.input.cell(id);
    if (!(n > 0.f)) return;
    if (n >= kMostBolts) {
        DropUnfittingCount(e, slot, id,
                           "no bolted joint the design makes has 1000000 bolts or more; the joint counts its own");
        return;
    }
    constexpr float kPi = 3.14159265f;
    if (circle > 0.f && size > 0.f && n * size > kPi * circle)
        DropUnfittingCount(e, slot, id,
                           "the bolt circle given, " + std::to_string(circle) + ", holds at most " +
                               std::to_string(std::lround(std::floor(kPi * circle / size))) +
                               " bolts of the size given, " + std::to_string(size) +
                               ", side by side; the joint counts its own");
}

void ASGFLG(Engine& e, long F, long G, long K) {
    const FlangeBlock* blk = blockOf(F);
    if (!blk) return;  // the driver passes the seven body flange slots only
    MasterArray& m = e.master;
    BodyFlangeAssignState& st = e.bodyFlanges;
    auto cell = [&](long id) { return e.input.cell(id); };
    auto arr = [&](long array) { return e.input.cell(in::FlangeInput(array, blk->index)); };
    const long b = blk->base;

    // Design code and length factor.
    const long c = toInt(m.M(cells::general::DesignCodeSpec));
    const float u = m.M(cells::general::UnitSystem) <= 1.f ? 1.f : kInchMm;
    float construction = 0.f;
    // The tube-side option 2 marks both head cylinders.
    if (cell(in::TubeSideOption597) == 2.f) {
        m.M(cells::cylinder::FrontSideFlag) = 1.f;
        m.M(cells::cylinder::RearSideFlag) = 1.f;
        m.M(cells::general::SideOption) = kSideOptionFromFlag;
    }
    // Materials; a shared bolting or gasket keeps the first material given, except that
    // the shell flange at the front of a front head C brings its own bolting.
    float& flangeMat = m.M(col::Material, F);
    flangeMat = cell(b + in::kFlangeMaterial);
    clearNegative(flangeMat);
    float& boltMat = m.M(col::Material, G);
    const float boltIn = cell(b + in::kFlangeBoltingMaterial);
    if (boltMat <= 0.f) boltMat = boltIn;
    if (code::is(cell(in::FrontHeadType), code::FrontHead::C) && F == kShellFrontFlange &&
        boltIn > 0.f)
        boltMat = boltIn;
    clearNegative(boltMat);
    float& gasketMat = m.M(col::Material, K);
    if (gasketMat <= 0.f) gasketMat = cell(b + in::kFlangeGasketMaterial);
    clearNegative(gasketMat);
    // Construction and kind: the group's, then the flange's own construction.
    if (flangeMat > 0.f) {
        const bool headGroup = F <= slot::RearHeadFlange;
        const float groupCons =
            cell(headGroup ? in::HeadSideFlangeConstruction : in::ShellSideFlangeConstruction);
        const float groupKind = cell(headGroup ? in::HeadSideFlangeKind : in::ShellSideFlangeKind);
        copyGiven(construction, groupCons);
        copyGiven(st.kindSelector, groupKind);
    }
    copyGiven(construction, arr(in::FlangeConstructionArray));
    // A standard flange: its kind and rating, and nothing more of it.
    if (construction == kStandardConstruction) {
        copyGiven(st.kindSelector, arr(in::FlangeKindArray));
        if (st.kindSelector <= 0.f) st.kindSelector = 1.f;
        for (long kind = 1; kind <= 4; ++kind)
            if (st.kindSelector == static_cast<float>(kind))
                m.M(col::TypeCode, F) = kFirstStandardType + static_cast<float>(kind);
        float& rating = m.M(bolting::StandardRating, F + kRatingSideOffset);
        copyGiven(rating, arr(in::FlangeClassArray));
        if (rating > 0.f) {
            const long i = toInt(rating);
            if (i >= 1 && i <= static_cast<long>(kRatings.size()))
                rating = kRatings[static_cast<std::size_t>(i - 1)];
        }
        return;
    }
    // The style and its type code.
    if (construction <= 1.f) {
        float style = 0.f;
        copyGiven(style, arr(in::FlangeStyleArray));
        m.M(flange::Style, F) = style;
        const long i = toInt(style);
        if (i >= 1 && i <= static_cast<long>(kStyleType.size()))
            m.M(col::TypeCode, F) = (c == code::value(code::DesignCode::Ruvoz)
                                         ? kStyleTypeCode2
                                         : kStyleType)[static_cast<std::size_t>(i - 1)];
    }
    // Facing type; a ring-joint facing under ASME rules wants a ring-joint gasket. The
    // gasket is the call's own slot K for every flange.
    copyGiven(m.M(flange::Facing, F), arr(in::FlangeFacingArray));
    if (m.M(flange::Facing, F) == kFacingRingJoint && c == code::value(code::DesignCode::Asme) &&
        (gasketMat < code::kFirstRingJointGasket || gasketMat > code::kLastRingJointGasket))
        PUTMSG(e, code::msgno::FacingNeedsRingJoint, msg::Warning);
    // The flange flag.
    copyGiven(st.flag, arr(in::FlangeFlagArray));
    if (m.M(cells::general::SideOption) <= 0.f && st.flag == kFlagOption)
        m.M(cells::general::SideOption) = kSideOptionFromFlag;
    if (st.flag == kFlagOption) m.M(flange::OptionFlag, F) = 1.f;
    // Dimensions, each taken when given.
    copyGiven(m.M(col::OD, F), arr(in::FlangeODArray));
    if (m.M(col::OD, F) > 0.f) m.M(flange::ODCopy, F) = m.M(col::OD, F);
    m.M(flange::Value6, F) = 0.f;
    copyGiven(m.M(flange::Value6, F), arr(in::FlangeValue6Array));
    if (m.M(flange::Value6, F) > 0.f) m.M(flange::Value6Copy, F) = m.M(flange::Value6, F);
    if (const float t = arr(in::FlangeThicknessArray); t > 0.f) {
        m.M(flange::GivenThickness, F + kThicknessSideOffset) = t;
        m.M(col::Thickness, F) = t;
    }
    if (m.M(col::Thickness, F) > 0.f)
        m.M(gasket::FlangeThickness, F + kGasketSideOffset) = m.M(col::Thickness, F);
    if (const float d = arr(in::BoltingValue6Array); d > 0.f) {
        float& size = m.M(bolting::Value6, G);
        if (size <= 0.f || size < d) size = d;
    }
    copyGiven(m.M(flange::Value10, F), arr(in::FlangeValue10Array));
    copyGiven(m.M(flange::Value23, F), arr(in::FlangeValue23Array));
    const bool code3 = c == code::value(code::DesignCode::RuvozSecond);
    if (const float v = arr(in::FlangeValue8Array); v > 0.f) {
        m.M(flange::Value8, F) = v;
        if (code3) m.M(flange::Code3Value8, F - kCode3SideOffset) = v;
    }
    if (const float v = arr(in::FlangeValue12Array); v > 0.f) {
        if (code3) m.M(flange::Code3Value12, F - kCode3SideOffset) = v;
        m.M(flange::Value12, F) = v;
    }
    if (m.M(bolting::Value5, G) <= 0.f) {
        BoltCountFit(e, in::FlangeInput(in::BoltingValue5Array, blk->index), m.M(bolting::Value6, G),
                     m.M(col::OD, G) > 0.f ? m.M(col::OD, G) : arr(in::BoltingValue3Array), G);
        copyGiven(m.M(bolting::Value5, G), arr(in::BoltingValue5Array));
    }
    if (m.M(col::OD, G) <= 0.f) copyGiven(m.M(col::OD, G), arr(in::BoltingValue3Array));
    copyGiven(m.M(col::OD, K), arr(in::GasketValue3Array));
    copyGiven(m.M(gasket::Value6, K), arr(in::GasketValue6Array));
    copyGiven(m.M(col::Thickness, K), arr(in::GasketValue4Array));
    copyGiven(m.M(gasket::Value10, K), arr(in::GasketValue10Array));
    copyGiven(m.M(gasket::Value11, K), arr(in::GasketValue11Array));
    const float type = m.M(col::TypeCode, F);
    if (type == kRingType1 || type == kRingType2) {
        copyGiven(m.M(col::OD, F + kRingSideOffset), arr(in::FlangeRing3Array));
        copyGiven(m.M(col::Thickness, F + kRingSideOffset), arr(in::FlangeRing4Array));
    }
    copyGiven(m.M(flange::FacingDimension, F), arr(in::FacingValue13Array));
    copyGiven(m.M(flange::SideFacingValue12, F + kFacingSideOffset), arr(in::FacingValue12Array));
    copyGiven(m.M(flange::SideFacingValue13, F + kFacingSideOffset), arr(in::FacingValue13bArray));
    copyGiven(m.M(flange::Value7, F), arr(in::FlangeValue7Array));
    copyGiven(m.M(flange::Value9, F), arr(in::FlangeValue9Array));
    copyGiven(m.M(flange::Value11, F), arr(in::FlangeValue11Array));
    // Facing types 3 to 5: 1/8 in and 1/64 in when not given.
    if (m.M(flange::Facing, F) >= 3.f && m.M(flange::Facing, F) <= 5.f) {
        if (m.M(flange::FacingDimension, F) <= 0.f)
            m.M(flange::FacingDimension, F) = kFacingDefault13 * u;
        if (m.M(flange::SideFacingValue12, F + kFacingSideOffset) <= 0.f)
            m.M(flange::SideFacingValue12, F + kFacingSideOffset) = kFacingDefault12 * u;
    }
    // The bolting's column 9 from the input of its column 3, whatever its sign.
    if (m.M(bolting::Value9, G) <= 0.f) m.M(bolting::Value9, G) = arr(in::BoltingValue3Array);
}

namespace {

constexpr float kNoValueLimit = 1.2e-38f;  // "not above" this: in effect not positive
constexpr float kStainlessClass = 3.f;     // material class 3 (austenitic) or more
constexpr float kFirstUserMaterial = 480.f, kLastUserMaterial = 499.f;
constexpr float kDesignCodeCopy2 = 2.f;  // run control word 24 of 2: type codes 16

// The material class of a material (word 5 of its general data), with the user materials
// collected first when it is one of them.
float materialClass(Engine& e, float material) {
    if (material >= kFirstUserMaterial && material <= kLastUserMaterial)
        V_PROPDM(e, 0, 0.f, 0.f, e.master.M(cells::general::UnitSystem));
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
    return static_cast<float>(toInt(e.materials.matProp(matprop::TypeIndex)));
}

}  // namespace

void ASGFLD(Engine& e) {
    MasterArray& m = e.master;
    auto input = [&](long id) -> float& { return e.input.cell(id); };
    std::array<long, 7> list{};
    // Paired presence of a unit without a tube bundle.
    if (input(in::TubeBundleSwitch) == 2.f && input(in::FlangeBlock17) == 1.f)
        input(in::FlangeBlock21) = 1.f;
    if (input(in::TubeBundleSwitch) == 2.f && input(in::FlangeBlock18) == 1.f)
        input(in::FlangeBlock22) = 1.f;
    // Which flanges exist, by the head and shell types.
    using code::FrontHead;
    using code::RearHead;
    const float front = input(in::FrontHeadType), rear = input(in::RearHeadType);
    auto isFront = [&](std::initializer_list<FrontHead> l) {
        return std::any_of(l.begin(), l.end(), [&](FrontHead h) { return code::is(front, h); });
    };
    auto isRear = [&](std::initializer_list<RearHead> l) {
        return std::any_of(l.begin(), l.end(), [&](RearHead h) { return code::is(rear, h); });
    };
    auto present = [&](long block) { return input(block) == 1.f; };
    const bool floatingRear = isRear({RearHead::S, RearHead::T, RearHead::W});
    if (isFront({FrontHead::A, FrontHead::B}) || present(in::FlangeBlock17))
        list[0] = slot::FrontCoverFlange;
    if (isRear({RearHead::L, RearHead::M}) || present(in::FlangeBlock18) || floatingRear)
        list[1] = slot::RearCoverFlange;
    if (isFront({FrontHead::A, FrontHead::C, FrontHead::N}) || present(in::FlangeBlock19))
        list[2] = slot::FrontHeadFlange;
    if (isRear({RearHead::L, RearHead::N}) || present(in::FlangeBlock20) ||
        (isRear({RearHead::P}) && input(in::RearCoverKind) <= 2.f) ||
        (isRear({RearHead::W}) && input(in::RearCoverKind) == 1.f))
        list[3] = slot::RearHeadFlange;
    if ((rear >= code::real(RearHead::P) && rear <= code::real(RearHead::W)) ||
        present(in::FlangeBlock17))
        list[4] = kShellFrontFlange;
    if ((isFront({FrontHead::N}) && isRear({RearHead::S, RearHead::T, RearHead::U})) ||
        (isFront({FrontHead::D}) && isRear({RearHead::U})) ||
        (isRear({RearHead::U}) && input(in::RearEndSelector214) == 2.f))
        list[4] = 0;
    // The shell flanges at the rear: both, the cover flange not without a bundle or with a
    // rear head W, neither with a rear head T on a kettle whose input 213 is 2.
    if (floatingRear || present(in::FlangeBlock18)) {
        list[5] = kShellRearFlange;
        list[6] = kShellCoverFlange;
        if (code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle) ||
            isRear({RearHead::W}))
            list[6] = 0;
        if (code::is(input(in::ShellType), code::Shell::K) &&
            input(in::UTubeShellCoverSwitch) <= kNoValueLimit)
            input(in::UTubeShellCoverSwitch) = 2.f;
        if (isRear({RearHead::T}) && input(in::UTubeShellCoverSwitch) == 2.f) list[5] = list[6] = 0;
    }
    if (isRear({RearHead::U}) &&
        (input(in::ShellCoverKind) == 1.f || input(in::UTubeShellCoverSwitch) == 1.f))
        list[5] = kShellRearFlange;
    // Material classes of the shell and of the front head.
    const float shellClass = materialClass(e, m.M(col::Material, slot::Shell));
    const float frontMat = m.M(col::Material, slot::FrontCylinder) > 0.f
                               ? m.M(col::Material, slot::FrontCylinder)
                               : m.M(col::Material, slot::FrontCover);
    const float frontClass = materialClass(e, frontMat);
    // Materials, type code and facing of each flange that exists.
    const float selector = m.M(cells::general::DesignCodeSpec);
    const bool word24Is2 = e.run.rc(rc::DesignCodeCopy) == kDesignCodeCopy2;
    for (const long F : list) {
        if (F == 0) continue;
        long G = 0, K = 0;
        for (const auto& t : slot::kBodyFlangeTriples)
            if (t.flange == F) G = t.bolting, K = t.gasket;
        const bool headGroup = F <= slot::RearHeadFlange && input(in::TubeBundleSwitch) != 2.f;
        const float m1 =
            input(headGroup ? in::HeadSideFlangeMaterial : in::ShellSideFlangeMaterial);
        const float m2 =
            input(headGroup ? in::HeadSideBoltingMaterial : in::ShellSideBoltingMaterial);
        const float m3 =
            input(headGroup ? in::HeadSideGasketMaterial : in::ShellSideGasketMaterial);
        const float cons =
            input(headGroup ? in::HeadSideFlangeConstruction : in::ShellSideFlangeConstruction);
        const float kind = input(headGroup ? in::HeadSideFlangeKind : in::ShellSideFlangeKind);
        const float opt = input(headGroup ? in::TubeSideOption597 : in::ShellSideOption585);
        const float cls = headGroup ? frontClass : shellClass;
        float& flangeMat = m.M(col::Material, F);
        float& boltMat = m.M(col::Material, G);
        float& gasketMat = m.M(col::Material, K);
        if (flangeMat <= 0.f) flangeMat = m1;
        if (boltMat <= 0.f) boltMat = m2;
        if (gasketMat <= 0.f) gasketMat = m3;
        if (opt == 2.f) m.M(flange::OptionFlag, F) = 1.f;
        float& type = m.M(col::TypeCode, F);
        if (type <= 0.f) {
            if (cons <= 1.f) {
                for (long k = 1; k <= 4; ++k)
                    if (kind == static_cast<float>(k))
                        type = k <= 2 && word24Is2 ? kTypeDesignCodeCopy2
                                                   : kKindType[static_cast<std::size_t>(k - 1)];
                if (kind == 0.f && cls >= kStainlessClass) type = kTypeOfClass;
                if (headGroup && isRear({RearHead::P}) && F == slot::RearHeadFlange)
                    type = kTypeOfClass;
            } else if (cons == kStandardConstruction) {
                for (long k = 1; k <= 4; ++k)
                    if (kind == static_cast<float>(k))
                        type = kFirstStandardType + static_cast<float>(k);
                if (kind == 0.f && cls >= kStainlessClass) type = kStandardTypeOfClass;
            }
        }
        if (selector == code::real(code::DesignCode::Asme)) {
            if (flangeMat <= 0.f) flangeMat = code::kDefaultFlangeMaterialAsme;
            if (boltMat <= 0.f) boltMat = code::kDefaultBoltingMaterialAsme;
            if (gasketMat <= 0.f) gasketMat = code::kDefaultGasketMaterialAsme;
        } else if (selector >= code::real(code::DesignCode::Ruvoz)) {
            for (float* mat : {&flangeMat, &boltMat, &gasketMat})
                if (*mat <= 0.f) *mat = code::kDefaultMaterialCode;
        }
        if (type <= 0.f) type = word24Is2 ? kTypeDesignCodeCopy2 : kTypeFallback;
        if (m.M(flange::Facing, F) <= 0.f) m.M(flange::Facing, F) = 1.f;
    }
    // Support cells.
    m.M(cells::supports::SupportCell48Col30) = input(in::SupportValue962);
    m.M(cells::supports::SupportCell48Col18) = input(in::SupportValue963);
}

}  // namespace kalvo
