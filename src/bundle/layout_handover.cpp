// The hand-over of the bundle to the tube layout component.

#include "bundle/layout_handover.h"

#include <cmath>
#include <cstring>

#include "bundle/bundle_step.h"
#include "bundle/state.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/layoutloader.h"
#include "run/messages.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

namespace bdl = cells::bundle;
using tlbuf::kNoValue;

// Passes the bundle to the tube layout component and brings its results back. fillLayoutCompData
// collects cells, inputs and layout values into one record, TLPACK turns that record into buffers
// with lengths in metres, and handOverLayout makes the calls and converts accepted results to the
// run's units. checkComponentTubeCount then compares tube counts. The same LayoutBuffers object
// must go through the last three steps, because the results stay in buffer 7.
constexpr float kUTubeIndex = 7.f;  // input 202: U-tube rear head
constexpr float kNoTubesInWindow = 5.f;
constexpr float kRowOptionReplaces = 2.f;
constexpr std::int64_t kDefaultOption1170 = 2;
// Either of these two protection types gives the same impingement mark in the nozzle rows.
constexpr std::int64_t kImpingementMarked1 = 2, kImpingementMarked2 = 4;
constexpr float kImpingementMark = 2.f;
// Factors for results coming back in metres; the two below convert lengths on the way out.
constexpr float kInchesPerMetre = 39.37008f, kMillimetresPerMetre = 1000.f;
constexpr float kMetresPerInch = 0.0254f, kMetresPerMillimetre = 0.001f;

// Zero, negative and NaN cells all give 0.
std::int64_t positiveWhole(float v) {
    return v > 0.f ? toInt(v) : 0;
}

// The layout angle of a pattern code: 30, 60, 90 or 45 degrees.
float patternAngle(float pattern) {
    // The negated test also sends a NaN code to 30 degrees. Above 1, any code other than 2 or 3
    // gives 45.
    if (!(pattern > 1.f)) return 30.f;
    if (pattern == 2.f) return 60.f;
    if (pattern == 3.f) return 90.f;
    return 45.f;
}

// A result of the component: a value above the no-value mark.
bool hasValue(float v) {
    // The comparison is strict, so the mark itself does not count as a result.
    return v > kNoValue;
}

}  // namespace

// Each integer takes two float words: element 3 starts at word index 4. The bytes are copied
// because reading them through an integer pointer would break the aliasing rules. n must lie
// between 1 and kSize8.
std::int64_t LayoutBuffers::integer(long n) const {
    std::int64_t v = 0;
    std::memcpy(&v, b8.data() + 2 * (n - 1), sizeof v);
    return v;
}

// Stores the bytes unchanged, without converting the number to float, so a single word of this
// buffer has no meaning as a real value.
void LayoutBuffers::setInteger(long n, std::int64_t value) {
    std::memcpy(b8.data() + 2 * (n - 1), &value, sizeof value);
}

// The spans point into this object, so it must outlive their use, and whatever the component
// writes through them lands in these arrays.
TubeLayoutBuffers LayoutBuffers::views() {
    return {std::span<float>(b1), std::span<float>(b2), std::span<float>(b3), std::span<float>(b4),
            std::span<float>(b5), std::span<float>(b6), std::span<float>(b7), std::span<float>(b8)};
}

void fillLayoutCompData(Engine& e, const ShellNozzleLists& lists, float uBendDiam) {
    const MasterArray& m = e.master;
    const auto& in = e.input;
    const TubeLayout& b = e.tubeLayout;
    LayoutCompData& d = e.bundle.layoutComp;
    // Starting afresh keeps nozzles or a second cut of an earlier call from surviving where this
    // call sets none.
    d = LayoutCompData{};

    // The first three listed shell nozzles with a function code, in list order.
    std::size_t k = 0;
    // Both calls share k, so the second list fills only the places the first left free. If the
    // first list yields two nozzles, just one more is taken from the second.
    auto take = [&](const auto& list, long count) {
        for (long i = 0; i < count && k < LayoutCompData::kNozzles; ++i) {
            const ShellNozzle& z = list[static_cast<std::size_t>(i)];
            // A skipped nozzle does not advance k, so the filled places stay without gaps.
            if (z.function == 0) continue;
            d.nozzleFunction[k] = z.function;
            d.nozzleOrient[k] = z.orientation;
            d.nozzleBore[k] = z.bore;
            d.nozzleWall[k] = z.wall;
            ++k;
        }
    };
    take(lists.first, lists.firstCount);
    take(lists.second, lists.secondCount);

    // Used only for the hole clearance. The other lengths are stored here unconverted, and TLPACK
    // applies its own factor to metres.
    const float f = e.run.rc(rc::LengthUnitsPerInch);
    // The baffle type as the layout was given it, for the hole clearance and the buffers.
    d.bafType = toInt(m.M(bdl::BaffleType));
    d.holeClearance = holeClearance(m.M(bdl::TubeOD), m.M(bdl::TubePitch),
                                    m.M(bdl::BaffleSpacing), d.bafType, f);

    d.baffleKind = m.M(bdl::BaffleType) == kNoTubesInWindow ? 2 : 1;
    // The second row option wins when it is 2; otherwise the first one is used.
    d.rowOption = in.cell(in::LayoutRowOption2) == kRowOptionReplaces
                      ? 2
                      : toInt(in.cell(in::LayoutRowOption));
    d.option1150 = toInt(in.cell(in::PassPartitionOrientation));
    d.uTube = in.cell(in::RearHeadType) == kUTubeIndex ? 1 : 0;
    d.option1170 = positiveWhole(in.cell(in::LayoutOption1170));
    d.option1171 = positiveWhole(in.cell(in::LayoutOption1171));
    d.option1172 = positiveWhole(in.cell(in::LayoutOption1172));
    d.option1173 = positiveWhole(in.cell(in::LayoutOption1173));
    d.temaClass = toInt(m.M(cells::general::TshMethodSel));
    d.frontType = toInt(in.cell(in::FrontHeadType));
    d.rearType = toInt(in.cell(in::RearHeadType));
    d.shellWall = m.M(cells::cylinder::ShellThickness);
    d.kettleOD = m.M(cells::cylinder::KettleShellOD);
    // The wall counts on both sides: an outside diameter of 1000 with a wall of 10 gives 980.
    d.kettleID = d.kettleOD - 2.f * m.M(col::Thickness, slot::KettleCylinder);
    d.tubeType = toInt(m.M(bdl::TubeType));
    d.topFree = m.M(bdl::TubeFreeTop);
    d.sideFree = m.M(bdl::TubeFreeSides);
    d.bottomFree = m.M(bdl::TubeFreeBottom);
    const float shellID = m.M(col::ID, slot::Shell);
    d.freeRing = shellID - m.M(bdl::OuterTubeLimit);
    d.laneWidth = b.passLaneWidth;
    // Without a positive minimum U-bend diameter the pass lane width stands in for it.
    d.uBendDiam = uBendDiam > 0.f ? uBendDiam : b.passLaneWidth;
    d.bafOrient = m.M(bdl::BaffleOrientation);
    d.bafThickness = m.M(bdl::BaffleThickness);
    d.bafSpacing = m.M(bdl::BaffleSpacing);
    // Difference of diameters, not of radii: 600 less 596 gives 4.
    d.bafClearance = shellID - m.M(bdl::BaffleDiameter);
    d.cut1 = m.M(bdl::BaffleCutPercent);
    // For baffle type 2 the two cuts change places: with BaffleCutPercent 25 and SecondBaffleCut
    // 30, cut1 becomes 30 and cut2 25. For other types cut2 keeps its start value.
    if (d.bafType == 2) {
        d.cut1 = m.M(bdl::SecondBaffleCut);
        d.cut2 = m.M(bdl::BaffleCutPercent);
    }
}

void TLPACK(Engine& e, const LayoutCompData& d, const TubeLayout& b, LayoutBuffers& out) {
    namespace t = tlbuf;
    const auto& in = e.input;
    const MasterArray& m = e.master;
    // Elements not set below stay 0, which the marking at the end turns into no value in the
    // buffers it covers.
    out = LayoutBuffers{};
    // Lengths leave in metres under either unit system: 0.75 inch and 19.05 mm both become
    // 0.01905.
    const float f = toInt(e.run.rc(rc::UnitSystem)) <= 1 ? kMetresPerInch : kMetresPerMillimetre;
    auto real = [](std::int64_t v) { return static_cast<float>(v); };
    auto whole = [](float v) { return static_cast<float>(toInt(v)); };

    auto b1 = [&](long n) -> float& { return LayoutBuffers::at(out.b1, n); };
    b1(t::b1::BaffleKind) = real(d.baffleKind);
    b1(t::b1::PassLayout) = b.passLayoutType;
    b1(t::b1::RowOption) = real(d.rowOption);
    b1(t::b1::Option1150) = real(d.option1150);
    b1(t::b1::UTube) = real(d.uTube);
    // Reaches the component as the no-value mark, not as 0, because marking follows. The same
    // happens to options and flags that are 0, such as UTube for other rear heads.
    b1(t::b1::Zero) = 0.f;
    b1(t::b1::Passes) = b.passNum;
    b1(t::b1::TubeCount) = whole(m.M(bdl::TubeCount));
    b1(t::b1::SealStrips) = whole(in.cell(in::SealStripValue));
    b1(t::b1::TieRodCount) = whole(m.M(bdl::TieRodCount));
    b1(t::b1::ImpGap) = in.cell(in::ImpGap) * f;
    b1(t::b1::ImpWidth) = in.cell(in::ImpWidth) * f;
    b1(t::b1::ImpThickness) = in.cell(in::ImpThickness) * f;
    b1(t::b1::TieRodDiameter) = m.M(bdl::TieRodDiameter) * f;
    b1(t::b1::SpacerDiameter) = m.M(bdl::SpacerOD) * f;
    b1(t::b1::Option1171) = real(d.option1171);

    auto b2 = [&](long n) -> float& { return LayoutBuffers::at(out.b2, n); };
    b2(t::b2::TopFree) = d.topFree * f;
    b2(t::b2::SideFree) = d.sideFree * f;
    b2(t::b2::BottomFree) = d.bottomFree * f;
    b2(t::b2::SideFreeAgain) = d.sideFree * f;
    b2(t::b2::FreeRing) = d.freeRing * f;
    b2(t::b2::UBendDiameter) = d.uBendDiam * f;
    b2(t::b2::LaneWidth) = d.laneWidth * f;
    b2(t::b2::UBendDiameterAgain) = d.uBendDiam * f;
    b2(t::b2::Option1173) = real(d.option1173);

    auto b3 = [&](long n) -> float& { return LayoutBuffers::at(out.b3, n); };
    b3(t::b3::BaffleType) = real(d.bafType);
    b3(t::b3::Orientation) = d.bafOrient;
    b3(t::b3::Thickness) = d.bafThickness * f;
    b3(t::b3::Spacing) = d.bafSpacing * f;
    b3(t::b3::Clearance) = d.bafClearance * f;
    b3(t::b3::HoleClearance) = d.holeClearance * f;
    // The cuts are passed without the length factor.
    b3(t::b3::Cut1) = d.cut1;
    b3(t::b3::Cut2) = d.cut2;
    b3(t::b3::Option1172) = real(d.option1172);

    auto b4 = [&](long n) -> float& { return LayoutBuffers::at(out.b4, n); };
    b4(t::b4::TemaClass) = real(d.temaClass);
    b4(t::b4::FrontType) = real(d.frontType);
    // Shell type and shell diameter come from the layout block, while the wall and the kettle
    // sizes come from the record.
    b4(t::b4::ShellType) = b.shellTypeNo;
    b4(t::b4::RearType) = real(d.rearType);
    b4(t::b4::ShellID) = b.shellID * f;
    b4(t::b4::ShellWall) = d.shellWall * f;
    b4(t::b4::KettleID) = d.kettleID * f;
    b4(t::b4::KettleOD) = d.kettleOD * f;

    const std::int64_t prot = toInt(b.impProtType);
    // One value for the whole layout, repeated in each nozzle row.
    const float impingement =
        prot == kImpingementMarked1 || prot == kImpingementMarked2 ? kImpingementMark : 0.f;
    for (long r = 1; r <= t::kNozzleRows; ++r) {
        // Rows count from 1 in the buffer, nozzles from 0 in the record.
        const auto k = static_cast<std::size_t>(r - 1);
        auto b5 = [&](long n) -> float& { return LayoutBuffers::at(out.b5, t::b5::at(r, n)); };
        b5(t::b5::Function) = real(d.nozzleFunction[k]);
        b5(t::b5::Impingement) = impingement;
        b5(t::b5::Orientation) = real(d.nozzleOrient[k]);
        b5(t::b5::Bore) = d.nozzleBore[k] * f;
        b5(t::b5::Wall) = d.nozzleWall[k] * f;
    }

    auto b6 = [&](long n) -> float& { return LayoutBuffers::at(out.b6, n); };
    b6(t::b6::TubeOD) = b.tubeOD * f;
    b6(t::b6::Pitch) = b.tubePitch * f;
    b6(t::b6::Angle) = patternAngle(b.patternIn);
    b6(t::b6::TubeType) = real(d.tubeType);

    // Values 0 and 1 are both sent as 2; 3 stays 3.
    out.setInteger(t::b8::Option1170, d.option1170 > 1 ? d.option1170 : kDefaultOption1170);

    // No value: 0 or negative elements, and all results on the way in.
    auto mark = [](std::span<float> s) {
        // The negated test replaces NaN as well as 0 and negative values.
        for (float& v : s)
            if (!(v > 0.f)) v = kNoValue;
    };
    // Marking must come after all elements are set. Buffer 8 is left out, since its words are
    // halves of integers and a mark would destroy them.
    mark(out.b1);
    mark(out.b2);
    mark(out.b3);
    mark(out.b4);
    mark(out.b6);
    // Only the leading words of each row are marked; the rest of the row stays 0.
    for (long r = 1; r <= t::kNozzleRows; ++r)
        mark(std::span<float>(out.b5).subspan(static_cast<std::size_t>(t::b5::at(r, 1) - 1),
                                              static_cast<std::size_t>(t::kMarkedNozzleWords)));
    // A result the component does not write therefore fails hasValue and is not taken over.
    out.b7.fill(kNoValue);
}

bool handOverLayout(Engine& e, LayoutBuffers& buffers) {
    namespace t = tlbuf;
    // Starts at 0, so an answer left unset counts as no existing layout.
    std::array<float, 1> existing{};
    CallGetExistingTubeLayout(e, existing);
    // Creation is skipped only when the run uses a stored layout and the component reports one.
    const bool create = e.tubeLayout.useStoredLayout == 0 || existing[0] == 0.f;
    if (!create) return false;
    CallCreateTubeLayout(e, buffers.views());
    // Still true here: the layout was asked for, although none of its results are taken over.
    if (e.input.cell(in::UseLayoutComponent) != 1.f) return true;

    MasterArray& m = e.master;
    // A result is taken only when the component gave one; a count only when it is a whole
    // number of tubes.
    const float count = LayoutBuffers::get(buffers.b7, t::b7::TubeCount);
    // A tube count given in the input is kept. Otherwise 196 is accepted, while 0 or 195.5 is
    // refused.
    if (e.input.cell(in::TubeCount) == 0.f && hasValue(count) && count >= 1.f &&
        count == std::floor(count))
        m.M(bdl::TubeCount) = count;
    const float per = toInt(e.run.rc(rc::UnitSystem)) <= 1 ? kInchesPerMetre : kMillimetresPerMetre;
    const float hyd = LayoutBuffers::get(buffers.b7, t::b7::HydDiameter);
    // Area and perimeter are considered only together with a valid hydraulic diameter; without it
    // the bundle cells keep their values.
    if (hasValue(hyd)) {
        e.tubeLayout.bundleHydDiam = hyd * per;
        m.M(bdl::ShearReferenceDiameter) = hyd * per;
        const float area = LayoutBuffers::get(buffers.b7, t::b7::BundleArea);
        const float perimeter = LayoutBuffers::get(buffers.b7, t::b7::BundlePerimeter);
        // An area needs the factor twice: 0.5 square metres become 500000 square millimetres.
        if (hasValue(area)) m.M(bdl::BundleArea) = area * per * per;
        if (hasValue(perimeter)) m.M(bdl::BundlePerimeter) = perimeter * per;
    }
    return true;
}

void checkComponentTubeCount(Engine& e, const LayoutBuffers& buffers) {
    if (e.input.cell(in::UseLayoutComponent) != 1.f) return;
    const float c = e.master.M(bdl::TubeCount);
    const float element = LayoutBuffers::get(buffers.b7, tlbuf::b7::TubeCount);
    // Without a count in buffer 7 the comparison uses the count from the input cell.
    const float r = hasValue(element) ? element : e.input.cell(in::ComponentTubeCount);
    // No message goes out when neither source holds a count.
    if (c != r && hasValue(r)) {
        // Set before PUTMSG is called, and left at the tubes afterwards.
        e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
        PUTMSG(e, code::msgno::ComponentTubeCountDiffers, msg::Warning, 0, 0, 0, c, r);
    }
}

}  // namespace kalvo
