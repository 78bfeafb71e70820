// Nozzle flanges after the neck design, and the bolted joint of the axial rear nozzle of a
// floating-head unit.

#include "nozzles/nozflange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangejoint.h"
#include "core/records/material.h"
#include "core/records/nozflangedesign.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "expjoints/bellows.h"
#include "flanges/jointdesign.h"
#include "materials/bolting.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/console.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace cw = flangejoint::cw;
namespace fc = code::nozflange;
namespace nz = cells::nozzle;
namespace rj = cells::rearjoint;
namespace part = nozrec::part;

constexpr float kEighthIn = 0.125f;
constexpr float kWeldThroat = 0.707f;   // fillet weld size from the throat
constexpr float kGNoteFactor = 0.85f;   // allowable divided by it under a G note
constexpr float kReferenceF = 70.f, kReferenceCode2 = 20.f;
constexpr long kCodeCopy2 = 2, kCodeCopy3 = 3;
// The mode numbers do not follow the running order: design runs mode 0, then 2, then 1, so the
// test pass comes last.
constexpr long kFirstPass = 0, kTestPass = 1, kSecondPass = 2;
// Distances between the slots of one nozzle. The neck lies 20 below the flange, and the bolting,
// stub end and gasket lie 50, 60 and 90 above it, so every slot used here is derived from the
// flange slot alone.
constexpr long kFlangeOffset = 20, kBoltingOffset = 50, kStubOffset = 60, kGasketOffset = 90;

// Offsets of the work record's blocks the flange step clears before its first pass.
constexpr std::array<std::array<long, 2>, 3> kClearedWork{{{1, 50}, {51, 170}, {221, 270}}};

// Prepares one nozzle flange from its finished neck. Depending on the type code, run either sets
// only a hub height, or sends the flange through three passes of the flange calculation, or leaves
// its dimensions as they are; lap types then get a stub end. The passes share the work record as
// input and the out record as result, and the dimensions travel between them through the master
// array and the kept hub, so the order of the calls matters.
class FlangePrep {
  public:
    // The neck record is held by reference and must outlive this object; V_NOZFLG builds the
    // object and runs it in one statement.
    FlangePrep(Engine& e, long f, long s, const NeckRecord& neck)
        : e_(e), m_(e.master), f_(f), s_(s), neck_(neck) {}

    void run() {
        rc(rc::CurrentComponent) = static_cast<float>(f_);
        const bool traced = e_.run.trace.tracing();
        if (traced) consoleLine(e_, " +++ Enter V_NOZFLG +++");
        // Both records count their words from 1, so neck word 1 lands exactly on CylinderID1 and
        // the rest follow in order.
        for (long i = 1; i <= nzflrec::kNeckWordsCopied; ++i) w(cw::CylinderID1 + i - 1) = neck_(i);
        const float t = m_.M(col::TypeCode, f_);
        const float tn = neck_(part::Thickness), c = neck_(part::Corrosion);
        // Standard flanges are not designed; the slip-on types and type 54 only get a hub height
        // from the corroded neck wall. With a wall of 0.5 and a corrosion of 0.125 a slip-on type
        // gets 0.375, and type 54 gets 0.375 / 0.707 = 0.530. Other standard types keep the height
        // they have.
        if (t >= fc::kFirstStandard) {
            if (t <= fc::kLastSlipOn) m_.M(nz::FlangeHubHeight, f_) = tn - c;
            else if (t == fc::kWeldNeck54) m_.M(nz::FlangeHubHeight, f_) = (tn - c) / kWeldThroat;
        } else if (!(t >= fc::kFirstUndesigned && t <= fc::kLastUndesigned)) {
            design(t);
        }
        // Runs after the design because the stub end reads the gasket outside diameter, and as
        // fallbacks the thickness and bore, that the design may just have stored.
        if (t == fc::kLap53 || t == fc::kLap31 || t == fc::kLap32) stubEnd(tn, c);
        if (traced) consoleLine(e_, " --- Exit V_NOZFLG ---");
    }

  private:
    float& rc(long word) { return e_.run.rc(word); }
    float& w(long word) { return e_.flanges.compWork(word); }
    float& out(long word) { return e_.store.out(word); }
    // Indexed by nozzle number, the flange slot less that of nozzle 0. The range check in V_NOZFLG
    // keeps the index within 1 to 10.
    KeptHub& kept() { return e_.nozzles.keptHub(f_ - slot::NozzleFlange(0)); }

    // A routine installed in the engine's call table takes the place of the built-in one, for all
    // three passes alike.
    void flangeCalc() {
        if (e_.nozzles.calls.V_SPCFL) e_.nozzles.calls.V_SPCFL(e_);
        else V_SPCFL(e_);
    }
    void prop(std::int64_t code, float material, float& temperature) {
        PROP(e_, code, material, temperature, 0.f, 0.f);
    }

    // 70 °F; its Celsius value in SI and metric runs; 20 °C under design-code copies 2 on.
    float referenceTemperature() {
        // The design code is tested before the unit system, so code copies from 2 up give 20
        // whatever units the run uses.
        if (rc(rc::DesignCodeCopy) >= kCodeCopy2) return kReferenceCode2;
        if (rc(rc::UnitSystem) >= static_cast<float>(code::UnitSystem::SI))
            return TMPCNV(kReferenceF, 0.f);
        return kReferenceF;
    }

    // The side's design pressure: run control word 70 for the shell side, 71 for the tube.
    float sidePressure() {
        return s_ == slot::TubeSide ? rc(rc::TubeSideDesignPressure)
                                    : rc(rc::ShellSideDesignPressure);
    }

    // The flange's present geometry into the work record; the hub takes the values kept
    // from this flange's own last design pass, the standard ones while it has none.
    void loadGeometry() {
        const long b = f_ + kBoltingOffset, g = f_ + kGasketOffset;
        w(cw::FlangeOD1) = m_.M(col::OD, f_);
        w(cw::BoltCircle1) = m_.M(nz::NozzleBoltCircle, b);
        w(cw::Thickness1) = m_.M(col::Thickness, f_);
        // Without a kept hub the two hub words are left alone, so the defaults set by fillWork
        // stay in force on a first design.
        if (kept().kept) {
            w(cw::HubLength1) = kept().length;
            w(cw::HubSlope1) = kept().slope;
        }
        w(cw::BoltSize) = m_.M(col::OD, b);
        w(cw::BoltCount) = m_.M(nz::NozzleBoltCount, b);
        w(cw::GasketOD1) = m_.M(col::OD, g);
        w(cw::GasketWidth1) = m_.M(nz::NozzleGasketWidth, g);
    }

    // Builds the input of the first pass from nothing: the listed blocks are zeroed first, so no
    // value of the flange handled before can remain in them. Dimensions are left to loadGeometry,
    // which must run afterwards or the clearing could wipe them.
    void fillWork(float t) {
        for (const auto& [first, last] : kClearedWork)
            for (long i = first; i <= last; ++i) w(i) = 0.f;
        const long b = f_ + kBoltingOffset, g = f_ + kGasketOffset;
        w(cw::PressureSide1) = sidePressure();
        w(cw::TemperatureSide1) = m_.M(cells::side::DesignTemp, s_);
        // One flange fills both slot words below, since this joint is described by its first side
        // only.
        w(cw::PressureArrangement) = 1.f;
        w(cw::ClassSelector) = m_.M(cells::general::TshMethodSel);
        w(cw::Configuration) = 1.f;
        w(cw::DesignCode) = m_.M(cells::general::DesignCodeSpec);
        w(cw::Type1) = t;
        w(cw::Material1) = m_.M(col::Material, f_);
        w(cw::Slot1) = static_cast<float>(f_);
        w(cw::Slot2) = static_cast<float>(f_);
        w(cw::BoltMaterial) = m_.M(col::Material, b);
        w(cw::BoltingSlot) = static_cast<float>(b);
        w(cw::FacingSketch1) = m_.M(nz::FlangeValue5, f_);
        w(cw::GasketMaterial1) = m_.M(col::Material, g);
        w(cw::GasketThickness1) = m_.M(col::Thickness, g);
        w(cw::FacingColumn1) = m_.M(nz::GasketValue8, g);
        w(cw::FacingWidth1) = m_.M(nz::FlangeValue13, f_);
        // Starting hub for the types that need one: both get the default length, but only type 41
        // gets a default slope. A hub kept from an earlier design replaces these values when
        // loadGeometry runs.
        if (t == static_cast<float>(fc::kHub41) || t == static_cast<float>(fc::kPipe42)) {
            w(cw::HubLength1) = rc(rc::DefaultHubLength) * rc(rc::StdLengthFactor);
            if (t == static_cast<float>(fc::kHub41)) w(cw::HubSlope1) = rc(rc::DefaultHubSlope);
        }
    }

    // Pass 0 sizes the flange, and its result goes to the master array and the component store.
    // Pass 2 recalculates with those stored dimensions at the design temperature, and pass 1
    // repeats that at the test temperature; each of the two is followed by a MAWP call for the
    // flange and one for its bolting. Only the temperature and mode words are changed by hand
    // between these last two passes.
    void design(float t) {
        fillWork(t);
        const float reference = referenceTemperature();
        // PROP takes its temperature by reference, so it gets a copy and the reference value stays
        // fixed for the note lookup and the test default below.
        float temp = reference;
        const float neckMaterial = neck_(part::Material);
        prop(propcode::Allowable, neckMaterial, temp);
        float allowable = e_.materials.matProp.word(matword::PropValue);
        // Under a G note the allowable is raised by the division: 17000 / 0.85 = 20000.
        if (MATNOT(e_, neckMaterial, 0.f, reference).flag == 1.f) allowable /= kGNoteFactor;
        w(cw::WallAmbient1) = allowable;
        // A flange that already has an outside diameter starts from its present dimensions; one
        // without any starts from the words fillWork left.
        if (m_.M(col::OD, f_) > 0.f) loadGeometry();

        w(cw::Mode) = static_cast<float>(kFirstPass);
        flangeCalc();
        storeDimensions(t);
        std::int64_t status = 0;
        // Stored before the later passes reuse the out record and clearRating zeroes part of it,
        // so the saved blocks hold the sizing result.
        DSKIO(e_, compstore::Write, compstore::FromOut, nozrec::kFlangeBlocks, f_, status);

        // Reads back what storeDimensions has just written. The hub comes from the kept values,
        // which are certain to exist by now.
        loadGeometry();
        w(cw::Mode) = static_cast<float>(kSecondPass);
        flangeCalc();
        const float hot = w(cw::TemperatureSide1);
        // The design-temperature figures go in the first group of arguments with zeros in the
        // second; the test calls further down do the reverse.
        MAWP(e_, static_cast<float>(f_), hot, out(nzflrec::FlangeMawp),
             out(nzflrec::FlangeStress), 0.f, 0.f, 0.f);
        MAWP(e_, static_cast<float>(f_ + kBoltingOffset), hot, out(nzflrec::BoltingMawp),
             out(nzflrec::BoltingStress), 0.f, 0.f, 0.f);
        clearRating();

        float test = 0.f;
        if (s_ == slot::ShellSide) test = m_.M(cells::general::ShellSideRefTemperature);
        else if (s_ == slot::TubeSide) test = m_.M(cells::general::TubeSideRefTemperature);
        // A side without a reference temperature of its own, or a slot that is neither side, is
        // tested at the general reference temperature.
        if (test == 0.f) test = reference;
        w(cw::TemperatureSide1) = test;
        w(cw::Mode) = static_cast<float>(kTestPass);
        flangeCalc();
        MAWP(e_, static_cast<float>(f_), 0.f, 0.f, 0.f, test, out(nzflrec::FlangeMawp),
             out(nzflrec::FlangeStress));
        MAWP(e_, static_cast<float>(f_ + kBoltingOffset), 0.f, 0.f, 0.f, test,
             out(nzflrec::BoltingMawp), out(nzflrec::BoltingStress));
        clearRating();
    }

    // Zeroes the rating words once MAWP has been given them, so no figure of one pass is still
    // there when the next begins or the step ends.
    void clearRating() {
        for (long i = nzflrec::kRatingFirst; i <= nzflrec::kRatingLast; ++i) out(i) = 0.f;
    }

    // Copies the result of the first pass to the flange, bolting and gasket slots, from which
    // loadGeometry and stubEnd then read it.
    void storeDimensions(float t) {
        const long b = f_ + kBoltingOffset, g = f_ + kGasketOffset;
        const float c = neck_(part::Corrosion);
        m_.M(col::OD, f_) = out(nzflrec::FlangeOD);
        m_.M(col::Thickness, f_) = out(nzflrec::Thickness);
        // Type 14 and types from 40 up are bored to the uncorroded neck inside diameter: a
        // corroded 8.25 with a corrosion of 0.125 gives 8.0. The others slip over the neck with an
        // eighth of an inch to spare, so an outside diameter of 8.625 in gives 8.75 in.
        m_.M(nz::FlangeBore, f_) = (t == static_cast<float>(fc::kBore14) || t >= fc::kHub40)
                                    ? neck_(part::CorrodedID) - 2.f * c
                                    : neck_(part::OD) + kEighthIn * lengthPerInch(e_);
        // Other types leave the hub cells of the master array untouched; their hub reaches the
        // next pass only through the kept values set at the end.
        if (t == static_cast<float>(fc::kHub40) || t == static_cast<float>(fc::kHub41)) {
            m_.M(nz::FlangeHubLength, f_) = out(nzflrec::HubLength);
            m_.M(nz::FlangeHubSlope, f_) = out(nzflrec::HubSlope);
        }
        m_.M(nz::FlangeHubHeight, f_) = out(nzflrec::HubHeight);
        m_.M(col::OD, b) = out(nzflrec::BoltSize);
        m_.M(nz::NozzleBoltCount, b) = out(nzflrec::BoltCount);
        m_.M(nz::NozzleBoltCircle, b) = out(nzflrec::BoltCircle);
        m_.M(col::OD, g) = out(nzflrec::GasketOD);
        m_.M(nz::NozzleGasketWidth, g) = out(nzflrec::GasketWidth);
        kept() = {true, out(nzflrec::HubLength), out(nzflrec::HubSlope)};
    }

    // Gives a lap flange its stub end: the neck's wall, the gasket's outside diameter and the
    // uncorroded neck bore. A wall or bore that is not positive is replaced by the flange's
    // thickness or bore.
    void stubEnd(float tn, float c) {
        const long stub = f_ + kStubOffset;
        m_.M(col::Thickness, stub) = tn > 0.f ? tn : m_.M(col::Thickness, f_);
        m_.M(col::OD, stub) = m_.M(col::OD, f_ + kGasketOffset);
        const float id = neck_(part::CorrodedID) - 2.f * c;
        m_.M(nz::StubID, stub) = id > 0.f ? id : m_.M(nz::FlangeBore, f_);
        // A material already present is kept; everything below only chooses a default.
        if (m_.M(col::Material, stub) > 0.f) return;
        const float neckMaterial = m_.M(col::Material, f_ - kFlangeOffset);
        float temp = referenceTemperature();
        prop(propcode::GeneralData, neckMaterial, temp);
        const auto& p = e_.materials.matProp.word;
        float material = fc::kStubCarbon;
        // The first match wins: the companion material named by the databank, then the neck's own
        // material for the two listed groups, then the alloy default for a type index above 1.
        // Carbon remains when none applies.
        if (p(matword::PropCompanion) >= 1.f) material = p(matword::PropCompanion);
        else if (p(matword::PropGroup) == fc::kOwnClassA || p(matword::PropGroup) == fc::kOwnClassB)
            material = neckMaterial;
        else if (toInt(p(matword::PropClass)) > 1) material = fc::kStubAlloy;
        m_.M(col::Material, stub) = material;
    }

    Engine& e_;
    MasterArray& m_;
    long f_, s_;
    const NeckRecord& neck_;
};

// ---- The bolted joint tables ----
struct DiameterBand {
    float upper;                                 // upper limit of D, excluded (last: included)
    std::array<float, nzflrec::kBandWords> row;  // record words 1 to 8
};
constexpr std::array<DiameterBand, 10> kDiameterBands{{
#define KALVO_JOINT_DIAMETER_ROWS
#include <tables/rear-nozzle-joint.inc>
#undef KALVO_JOINT_DIAMETER_ROWS
}};
using ClassRow = std::array<float, nzflrec::kClassWords>;  // record words 9 to 19
// Three diameter groups of three pressure groups each, in the order jointClass numbers them.
constexpr std::array<ClassRow, 9> kClassRows{{
#define KALVO_JOINT_CLASS_ROWS
#include <tables/rear-nozzle-joint.inc>
#undef KALVO_JOINT_CLASS_ROWS
}};
constexpr float kLargestBandD = 51.5f, kTableLimit = 60.f;
constexpr float kClassD1 = 20.f, kClassD2 = 40.f;
constexpr float kClassP1 = 50.f, kClassP2 = 200.f, kClassP3 = 600.f;
constexpr float kHighPressure = 300.f, kLowFaceLimit = 150.f;
constexpr float kPi = 3.1416f;
constexpr int kBoltStep = 4;
constexpr long kJointFlangeType = 27, kJointRingType = 29;
constexpr float kSizeSlack = 0.001f;  // in, a table size at the minimum within rounding

// Gives a band number counted from 1. An upper limit belongs to the next band, and from 51.5 up,
// even beyond the table's 60, the last band applies.
long diameterBand(float D) {
    if (D >= kLargestBandD) return static_cast<long>(kDiameterBands.size());
    for (std::size_t i = 0; i < kDiameterBands.size(); ++i)
        if (D < kDiameterBands[i].upper) return static_cast<long>(i) + 1;
    return static_cast<long>(kDiameterBands.size());  // D not a number
}

// Gives a row number from 1 to 9, with the limits belonging to the lower group. D = 30 and P = 150
// fall in group 2 of both, giving 3 * (2 - 1) + 2 = 5. Beyond either table limit the last row is
// taken, even for a small D with a high P; the negated tests send a value that is not a number
// there too.
long jointClass(float D, float P) {
    if (!(D <= kTableLimit) || !(P <= kClassP3)) return static_cast<long>(kClassRows.size());
    const long dg = D <= kClassD1 ? 1 : D <= kClassD2 ? 2 : 3;
    const long pg = P <= kClassP1 ? 1 : P <= kClassP2 ? 2 : 3;
    return 3 * (dg - 1) + pg;
}

}  // namespace

// A slot outside the flanges of nozzles 1 to 10 is ignored without a message, because the kept hub
// and all neighbouring slots are derived from it.
void V_NOZFLG(Engine& e, long f, long s, const NeckRecord& neck) {
    if (f < slot::NozzleFlange(1) || f > slot::NozzleFlange(slot::kNozzles)) return;
    FlangePrep(e, f, s, neck).run();
}

// Sizes the bolted joint from the two tables and writes flange, ring, gaskets and bolting to the
// master array. D and P are compared with the table limits unscaled, while d is added to lengths
// already multiplied by L and so must be in the run's length unit. The out record serves as
// worksheet: table rows first, then rounding, the bolt minimum and the bolt count, each step
// reading what the one before left.
void FLGBLT(Engine& e, float D, float P, float d) {
    auto& m = e.master;
    auto rc = [&e](long word) -> float& { return e.run.rc(word); };
    auto r = [&e](long word) -> float& { return e.store.out(word); };
    const float L = rc(rc::LengthUnitsPerInch);
    const bool us = usCustomary(e);

    // Only a warning: the calculation goes on with the last band and the last class row.
    if (D > kTableLimit)
        PUTMSG(e, code::msgno::JointDiameterAbove60, msg::Warning, 0, 0, 0, 0.f, 0.f);
    const auto& band = kDiameterBands[static_cast<std::size_t>(diameterBand(D) - 1)].row;
    // Table lengths are in inches and are scaled to the run's unit; the bolt count is a plain
    // number and must not be. The class row below is treated the same way.
    for (long i = 1; i <= nzflrec::kBandWords; ++i)
        r(i) = i == nzflrec::TableBoltCount ? band[static_cast<std::size_t>(i - 1)]
                                            : band[static_cast<std::size_t>(i - 1)] * L;
    const auto& cls = kClassRows[static_cast<std::size_t>(jointClass(D, P) - 1)];
    for (long i = 0; i < nzflrec::kClassWords; ++i) {
        const long word = nzflrec::kClassFirst + i;
        r(word) = word == nzflrec::ClassCount ? cls[static_cast<std::size_t>(i)]
                                              : cls[static_cast<std::size_t>(i)] * L;
    }
    // SI and metric: the lengths up to a whole unit (not the spacing, counts or word 18).
    const float units = rc(rc::UnitSystemCopy);
    // Has to come before the diameters are formed, since they are built on these words. At 25.4
    // units to the inch, 1.25 in becomes 31.75 and then 32.
    if (units == static_cast<float>(code::UnitSystem::SI) ||
        units == static_cast<float>(code::UnitSystem::Metric)) {
        for (long word : {1L, 2L, 3L, 4L, 5L, 6L, 9L, 12L, 13L, 14L, 15L, 16L, 17L, 19L})
            r(word) = RNDINC(r(word), 1.f, 1.f);
    }
    // A pressure of exactly 300 still counts as low. This flag selects between band and class
    // words for the rest of the step.
    const bool high = P > kHighPressure;

    // The joint's bolts (the packing gland's of a rear head P among them) are not below the
    // TEMA minimum bolt diameter of the class: a larger bolt than the table's takes the
    // radial distance R from the bolt circle to the bore and the edge distance E to the rim
    // of the bolting table, moving the bolt circle and the outside diameters out as needed.
    const float tableSize = high ? r(nzflrec::Class18) : r(nzflrec::Band8);
    float boltSize = tableSize;
    const float minimumIn = temaMinimumBoltDiameter(toInt(m.M(cells::general::TshMethodSel)));
    if (tableSize < minimumIn * L - kSizeSlack * L) {
        const BoltTable& tb = e.materials.boltTable;
        // Row 0 means the bolting table has no size that large; the bolt then takes the bare
        // minimum and the table distances stay as they were.
        const long row = boltRowAtLeast(tb, minimumIn);
        boltSize = minimumIn * L;
        if (row != 0) {
            boltSize = tb.size(row) * L;
            // The edge word must be raised first because the next one builds on it. With a radial
            // distance of 1.125 and an edge distance of 0.8125 the second word becomes at least
            // 1.9375. Neither word is ever reduced here.
            r(nzflrec::BoltEdge) = std::max(r(nzflrec::BoltEdge), tb.radial(row) * L);
            r(nzflrec::Class13) =
                std::max(r(nzflrec::Class13), r(nzflrec::BoltEdge) + tb.edge(row) * L);
        }
        // The message is to carry the joint's bolting as its component, so the current one is
        // swapped out and put back.
        const float saved = rc(rc::CurrentComponent);
        rc(rc::CurrentComponent) = static_cast<float>(rj::JointBolting);
        PUTMSG(e, code::msgno::GlandBoltsRaised, msg::Note, 0, 0, 0, tableSize, boltSize);
        rc(rc::CurrentComponent) = saved;
    }

    // The bolt count grows in fours until the spacing along the bolt circle is within the maximum.
    // A circle of 20 with a maximum of 4 gives 15.7, 7.85, 5.24 and then 3.93, so 16 bolts.
    const float db = d + 2.f * r(nzflrec::BoltEdge);
    int n = kBoltStep;
    while (kPi * db / static_cast<float>(n) > r(nzflrec::MaxBoltSpacing)) {
        // Ends the search when the spacing limit cannot be met, for instance when it is zero; the
        // count reached so far is used and a status line reports it.
        if (n >= kJointMaxBolts) {
            hostStatusLine(e, 1,
                           "FLGBLT: bolt count limit " + std::to_string(kJointMaxBolts) +
                               " reached for bolt circle " + std::to_string(db));
            break;
        }
        n += kBoltStep;
    }
    r(nzflrec::BoltSpacing) = kPi * db / static_cast<float>(n);
    r(nzflrec::JointBoltCount) = static_cast<float>(n);
    // At low pressure the table's count wins if it is no smaller: 20 in the table against 16 found
    // gives 20, while 12 leaves 16.
    if (!high && r(nzflrec::TableBoltCount) >= static_cast<float>(n))
        r(nzflrec::JointBoltCount) = r(nzflrec::TableBoltCount);

    // The joint gasket first: the flange and the ring take its outside diameter.
    m.M(rj::GasketMaterial) = fc::kJointGasket;
    m.M(rj::GasketOD) = d + 2.f * r(nzflrec::Class19);
    m.M(rj::GasketThickness) = r(nzflrec::Class19);
    m.M(rj::GasketValue5) = r(nzflrec::ClassCount);

    m.M(rj::FlangeType) = static_cast<float>(kJointFlangeType);
    m.M(rj::FlangeOD) = d + 2.f * r(nzflrec::Class13);
    m.M(rj::FlangeThickness) = r(nzflrec::Class14);
    m.M(rj::BoltCount) = std::trunc(r(nzflrec::JointBoltCount));
    m.M(rj::FlangeValue6) = boltSize;
    // Value 21 below is this value plus the Class14 word on both the low and the high pressure
    // path, so the two have to be changed together.
    m.M(rj::FlangeValue7) = P <= kLowFaceLimit ? r(nzflrec::Band3)
                            : P <= kHighPressure ? r(nzflrec::Band4)
                                                 : r(nzflrec::Class9) - r(nzflrec::Class14);
    m.M(rj::BoltCircle) = db;
    m.M(rj::GasketDiameter) = m.M(rj::GasketOD);
    // Falls back to d less two walls when the rear head cylinder has no inside diameter yet.
    const float rearID = m.M(col::ID, slot::RearHeadCylinder);
    m.M(cells::flange::RearChannelID) =
        rearID > 0.f ? rearID : d - 2.f * m.M(col::Thickness, slot::RearHeadCylinder);
    const float rearLimit = m.M(cells::cylinder::HeadThkLimit, slot::RearHeadCylinder);
    if (rearLimit > 0.f) m.M(cells::flange::RearChannelThk) = rearLimit;
    m.M(rj::FlangeValue19) = r(nzflrec::Class15);
    m.M(rj::PartClearance) = us ? d + rc(rc::LengthStep) : d + 2.f;
    m.M(rj::FlangeValue21) = high ? r(nzflrec::Class9) : m.M(rj::FlangeValue7) + r(nzflrec::Class14);

    m.M(rj::Selector) = static_cast<float>(kJointRingType);
    m.M(rj::RingOD) = d + 2.f * r(nzflrec::Class13);
    // On either path RingValue6 is the ring thickness plus RingValue7; the sources differ, but the
    // three cells have to keep that relation.
    m.M(rj::RingThickness) = high ? r(nzflrec::Class16) : r(nzflrec::Band5);
    m.M(rj::RingValue6) = high ? r(nzflrec::Class17) : r(nzflrec::Band5) + r(nzflrec::Band6);
    m.M(rj::RingValue7) = high ? r(nzflrec::Class17) - r(nzflrec::Class16) : r(nzflrec::Band6);
    m.M(rj::RingValue9) = m.M(rj::GasketOD) - 0.0625f * L;

    m.M(rj::BoltMaterial) = fc::kJointBolting;  // under every design code
    // The bolting cells repeat the flange's, so they must follow the flange block above.
    m.M(rj::BoltSize) = m.M(rj::FlangeValue6);
    m.M(rj::BoltNumber) = m.M(rj::BoltCount);
    m.M(rj::BoltCircleAgain) = m.M(rj::BoltCircle);
    m.M(rj::BoltLength) = 2.f * L + r(nzflrec::Class15) + r(nzflrec::Class16);

    m.M(rj::FaceGasketOD) = m.M(rj::GasketOD);
    m.M(rj::FaceGasketThickness) = m.M(rj::GasketThickness);
    m.M(rj::FaceGasketValue6) = m.M(rj::GasketThickness);

    const long rear = slot::RearHeadFlange;
    // Given values of the rear head flange are respected; only one that is zero or negative is
    // filled in. With a Value6 of 24 in, Value9 becomes 24.625 in, and the second ring gets 24.5
    // in and 23.375 in.
    if (m.M(cells::flange::Value9, rear) <= 0.f)
        m.M(cells::flange::Value9, rear) = m.M(cells::flange::Value6, rear) + 0.625f * L;
    m.M(rj::SecondRingOD) = m.M(cells::flange::Value6, rear) + 0.5f * L;
    m.M(rj::SecondRingValue6) = m.M(rj::SecondRingOD) - 1.125f * L;
    m.M(rj::SecondRingThickness) = 0.5f * L;
    if (m.M(cells::flange::Value7, rear) <= 0.f)
        m.M(cells::flange::Value7, rear) = us ? 0.1875f * L : 5.f;

    std::int64_t status = 0;
    // Written last, so the record includes the raised bolt distances and the final count. It has a
    // fixed key rather than a slot, so there is one such record and each call writes to the same
    // place.
    DSKIO(e, compstore::Write, compstore::FromOut, nozrec::kFloatingJointBlocks,
          nozrec::FloatingNozzleJointKey, status);
}

// The three unnamed arguments are ignored; only the diameter and the neck thickness are passed on.
void NZBELS(Engine& e, float, float, float, float d, float neckThickness) {
    BELNOZ(e, d, neckThickness);
}

}  // namespace kalvo
