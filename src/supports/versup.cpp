// Vertical supports of a unit on legs or brackets.
//
// The standard bracket of four sizes is the first whose capacity exceeds the load per
// support P = (W + added vertical load) / n. Its projection B sets the load line at
// OD/2 + B and the anchor bolt offset (lever arm) B - edge distance; the bolt circle is
// 2 x offset + OD. Anchor bolts: capacity = allowable x tensile-stress area (ASME B1.1,
// coarse series up to 1 in, 8-thread series above); when short of the net uplift per
// support the bolts grow along the table. Metric brackets (design code 3): the capacity of
// size k is a quintic in k (kN), taken when P in newtons < 1000 capacity.

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/compstore.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "supports/records.h"
#include "supports/steps.h"
#include "supports/tables.h"
#include "supports/versup.h"

namespace kalvo {
namespace {

namespace sup = cells::supports;
namespace gen = cells::general;
namespace side = cells::side;
namespace lw = suprec::legs;
namespace lc = suprec::legcheck;

constexpr float kPi = 3.1415925f;
constexpr float kInch = 25.4f;
constexpr float kNewtonsPerPound = 4.44822f;
constexpr float kKilogramsPerPound = 0.4536f;
constexpr float kRoomUs = 70.f;  // deg F
constexpr float kRoomSi = 20.f;  // deg C
constexpr float kGNoteFactor = 0.85f;
constexpr float kBoltHoleInches = 1.125f;    // standard bolt hole, also the lever deduction
constexpr float kEdgeInches = 2.f;           // edge distance of a US job
constexpr float kEdgeMillimetres = 50.f;     // edge distance of an SI or metric job
constexpr float kTwo = 2.f;                  // the constant record word 13
constexpr float kGravity = 9.81f;            // N per kgf
constexpr float kNewtonsPerKilonewton = 1000.f;
constexpr float kMetricEdge = 40.f;          // mm
constexpr float kMetricBoltHole = 30.f;      // mm

// Standard brackets, inches and pounds-force.
struct Bracket {
    float minimum;     // A: least bracket dimension
    float projection;  // B: projection from the shell
    float tableC;      // C: table dimension
    float plate;       // D: plate thickness
    float capacity;    // load per support carried, lbf
};
// The rows rise in capacity, because geometry takes the first one that exceeds the load and falls
// back on the last. Lengths are scaled by l_ and capacities by the run's force unit when they are
// used.
constexpr std::array<Bracket, 4> kBrackets{{{6.f, 6.f, 6.f, 0.375f, 23500.f},
                                            {12.f, 6.f, 6.f, 0.375f, 45000.f},
                                            {18.f, 7.f, 7.f, 0.5f, 70000.f},
                                            {30.f, 8.f, 12.f, 0.625f, 100000.f}}};

// Anchor bolts 0.5 to 2 in by 1/8 in: tensile-stress areas, in2 (ASME B1.1).
constexpr float kFirstBolt = 0.5f;
constexpr float kBoltStep = 0.125f;
// The position gives the size: row i belongs to a bolt of 0.5 + 0.125 i inches, so 0.606 in2 at
// row 4 is the 1 in bolt and 2.77 in2 at row 12 the 2 in bolt. The areas must keep rising, since
// the enlargement in anchorBolts stops at the first one that is enough.
constexpr std::array<float, 13> kBoltAreas{0.1419f, 0.226f, 0.334f, 0.462f, 0.606f,
                                           0.790f,  1.0f,   1.233f, 1.492f, 1.78f,
                                           2.08f,   2.41f,  2.77f};
float boltDiameter(std::size_t row) { return kFirstBolt + kBoltStep * static_cast<float>(row); }

// Metric brackets, millimetres.
struct MetricBracket {
    float offset1;  // load-line offset, form 1
    float offset2;  // load-line offset, form 2
    float width;
    float dimension;
    float plate;
};
// Size k of the capacity curves is row k - 1, so a row cannot be added or moved without also
// refitting the quintics below.
constexpr std::array<MetricBracket, 8> kMetricBrackets{{{95.f, 195.f, 100.f, 125.f, 6.f},
                                                        {115.f, 215.f, 125.f, 160.f, 6.f},
                                                        {140.f, 240.f, 160.f, 200.f, 8.f},
                                                        {175.f, 325.f, 200.f, 250.f, 8.f},
                                                        {215.f, 365.f, 250.f, 315.f, 10.f},
                                                        {265.f, 415.f, 315.f, 400.f, 12.f},
                                                        {295.f, 445.f, 355.f, 450.f, 16.f},
                                                        {330.f, 480.f, 400.f, 500.f, 20.f}}};
// Capacity a0 + a1 k + ... + a5 k^5 (kN) of the metric bracket forms 1 and 2.
using Quintic = std::array<float, 6>;
constexpr Quintic kForm1{55.531f, -78.708f, 62.047f, -18.351f, 2.5795f, -0.12345f};
constexpr Quintic kForm2{0.35131f, 22.534f, -19.423f, 7.2043f, -0.92092f, 0.04491f};

// Horner's scheme from the highest coefficient down; the index is tested before it is decremented,
// so the unsigned counter ends after element 0 without wrapping into the loop. For k = 1 the
// result is the plain sum of the coefficients: about 22.98 kN for form 1 and 9.79 kN for form 2.
float metricCapacity(const Quintic& a, float k) {
    float sum = 0.f;
    for (std::size_t i = a.size(); i-- > 0;) sum = sum * k + a[i];
    return sum;
}

// One object serves one call. The steps hand their results on through the words of the engine's
// output record (w) and through master cells rather than as arguments, so the order of the calls
// in run is part of the calculation.
class VerticalSupports {
public:
    VerticalSupports(Engine& e, const VerticalSupportRoutines& calls)
        : e_(e), m_(e.master), calls_(calls) {}

    // A ring or a skirt is handed to its own routine and `found` is left as the caller had it. For
    // the rest, geometry has to come first because the lever arm needs its projection and edge
    // distance; writeBack precedes anchorBolts, which reads the bolt hole cell that writeBack
    // fills; metric then replaces dimensions, and finish copies whatever stands at the end.
    void run(float used, float& found) {
        status(" V_VERSUP -  Calculating vertical supports");
        lb_ = m_.M(gen::UnitSystem) > 1.f ? kInch : 1.f;
        rc(rc::CurrentComponent) = static_cast<float>(slot::FirstSupport);
        // The fraction is dropped because finish compares this value for equality with the EN
        // 13445 code.
        designCode_ = std::trunc(m_.M(gen::DesignCodeSpec));
        const float kind = m_.M(sup::VerticalSupport);
        if (code::is(kind, code::VerticalSupport::Ring)) return calls_.ring(e_);
        if (code::is(kind, code::VerticalSupport::Skirt)) return calls_.skirt(e_);
        geometry();
        allowables();
        w(lw::LeverArm) = w(lw::Projection) - w(lw::EdgeDistance);
        found = w(lw::LeverArm);
        // With an outside diameter of 24 in, a projection of 6 in and an edge distance of 2 in,
        // the lever arm is 4 in, the bolt circle 2 x 4 + 24 = 32 in, and the reduced lever 4 -
        // 1.125 = 2.875 in.
        w(lw::BoltCircle) = 2.f * w(lw::LeverArm) + w(lw::ShellOD);
        w(lw::LeverLess) = w(lw::LeverArm) - kBoltHoleInches * l_;
        // The pad goes through a local variable, and the cell takes back whatever it holds after
        // the check; finish later copies the cell into the record.
        float pad = m_.M(sup::WearPlate);
        calls_.bracketCheck(e_, pad, tableC_, minimum_, used, found);
        m_.M(sup::WearPlate) = pad;
        calls_.basePlate(e_);
        writeBack();
        anchorBolts();
        if (code::is(rc(rc::DesignCodeCopy), code::DesignCode::RuvozSecond) &&
            rc(rc::MetricBracketForm) >= 1.f)
            metric();
        finish();
        // The caller compares this offset with another one, and a NaN would never compare equal,
        // so a value that is not finite leaves here as 0.
        found = finite(found, "anchor bolt offset");
    }

private:
    // Returns a reference into the engine's shared record, so an assignment through it is at once
    // visible to the later steps and to the called routines that read the same words.
    float& w(long n) { return e_.store.out(n); }
    float& rc(long word) { return e_.run.rc(word); }
    float input(long id) const { return e_.input.cell(id); }
    void status(const std::string& text) { hostStatusLine(e_, kVersupStatusLevel, text); }
    // The current component is set again before each message, so that the message belongs to the
    // first support whatever the calls in between have left in that word.
    void message(std::int64_t number, std::int64_t kind, float v1, float v2) {
        rc(rc::CurrentComponent) = static_cast<float>(slot::FirstSupport);
        PUTMSG(e_, number, kind, 0, 0, 0, v1, v2);
    }
    float finite(float v, const char* what) {
        if (std::isfinite(v)) return v;
        status(std::string(" V_VERSUP - ") + what + " is no finite number: taken as 0");
        return 0.f;
    }
    // The support slots 47 to 50 that hold a type code.
    template <typename F>
    void eachSupport(F f) {
        for (long s = slot::FirstSupport; s <= slot::LastSupport; ++s)
            if (m_.M(col::TypeCode, s) > 0.f) f(s);
    }
    // `code` selects the property, so this also fetches the yield stress. Each lookup leaves its
    // answer in the same property word, which is why it is read straight after the call and
    // returned by value.
    float allowable(std::int64_t code, float material, float temperature) {
        PROP(e_, code, material, temperature, 0.f, 0.f);
        return e_.materials.matProp(1);
    }

    // The load per support, the standard size and the geometry of legs or brackets.
    void geometry() {
        const float od = m_.M(col::OD, slot::Shell);
        w(lw::ShellOD) = od;
        const float runUnits = rc(rc::UnitSystem);
        // Brings the lbf capacities of the bracket table to the force unit of the run: 23500 lbf
        // becomes about 104533 N or 10660 kgf. The force unit follows the run's word while the
        // length scale below follows the master cell, so both must name the same system.
        const float f = code::is(runUnits, code::UnitSystem::SI)       ? kNewtonsPerPound
                        : code::is(runUnits, code::UnitSystem::Metric) ? kKilogramsPerPound
                                                                       : 1.f;
        l_ = m_.M(gen::UnitSystem) >= 2.f ? kInch : 1.f;

        long n = 0;
        eachSupport([&n](long) { ++n; });
        // Without a typed support slot four supports are assumed, which also keeps the division by
        // n below away from zero.
        if (n == 0) n = 4;
        // A given count overrides the counted slots. It is truncated first, so 0.5 counts as not
        // given; NaN and infinity are ignored, and the limit of 1e6 keeps the conversion to long
        // within range.
        if (const float given = std::trunc(input(in::VerticalSupportCount)); given > 0.f &&
                                                                             std::isfinite(given))
            n = static_cast<long>(std::fmin(given, 1e6f));
        w(lw::Supports) = static_cast<float>(n);

        const float option = input(in::DesignLoadSelection);
        float added = 0.f;
        // Selection 2 adds no load. Otherwise the run word at 1 takes the governing load even when
        // 3 (wind) or 4 (seismic) is selected; a selection outside 1, 3 and 4 without that word
        // also adds nothing.
        if (option != 2.f) {
            if (rc(rc::SupportLoadFromWind) == 1.f || option == 1.f)
                added = m_.M(sup::GoverningSupportLoad);
            else if (option == 3.f)
                added = m_.M(sup::WindSupportLoad);
            else if (option == 4.f)
                added = m_.M(sup::SeismicSupportLoad);
        }
        w(lw::AddedVerticalLoad) = added;
        w(lw::VerticalLoad) = m_.M(gen::FullWeight) + added;
        // For example, 40000 lbf of weight and 8000 lbf added on four supports give 12000 lbf
        // each, which the first bracket (23500 lbf) carries.
        w(lw::LoadPerSupport) = w(lw::VerticalLoad) / static_cast<float>(n);

        // The search starts out with the largest bracket as its answer, so a load beyond the table
        // still gets dimensions, with a suggestion. The comparison is strict: exactly 23500 lbf
        // goes to the second row. A NaN load fits no row and ends at the largest too.
        std::size_t size = kBrackets.size() - 1;
        bool fits = false;
        for (std::size_t i = 0; i < kBrackets.size() && !fits; ++i)
            if (w(lw::LoadPerSupport) < kBrackets[i].capacity * f) {
                size = i;
                fits = true;
            }
        if (!fits) message(code::msgno::NoStandardBracket, msg::Suggestion, 0.f, 0.f);
        const Bracket& b = kBrackets[size];

        if (input(in::FirstLegLocationValue) > 0.f)
            m_.M(sup::SaddleHeight) = input(in::FirstLegLocationValue);
        // The standard load line is OD/2 + B, for instance 12 + 6 = 18 in for a 24 in shell and
        // the first bracket. A positive height cell replaces it, and a given location has just
        // been put into that cell, so it ranks highest.
        w(lw::LoadRadius) = od / 2.f + b.projection * l_;
        if (m_.M(sup::SaddleHeight) > 0.f) w(lw::LoadRadius) = m_.M(sup::SaddleHeight);
        w(lw::Projection) = b.projection * l_;
        if (input(in::BasePlateOffsetGiven) > 0.f)
            w(lw::Projection) = input(in::BasePlateOffsetGiven);
        const float location = m_.M(sup::LocationValue, slot::FirstSupport);
        // The last of three sources wins: the table, the given offset, then the location measured
        // from the vessel axis. The location becomes a distance from the shell surface: 20 in on a
        // 24 in shell gives 20 - 12 = 8 in. The absolute value keeps it from going negative when
        // the location lies inside the shell radius.
        if (location > 0.f) w(lw::Projection) = std::fabs(location - od / 2.f);
        tableC_ = b.tableC * l_;
        if (input(in::BracketTableCGiven) > 0.f) tableC_ = input(in::BracketTableCGiven);
        w(lw::TableDimensionC) = tableC_;
        // The first bracket gives 6 + 4 x 0.375 = 7.5 in. The plate is kept one length step
        // narrower than the shell if it would exceed the outside diameter; a width already in the
        // cell is taken after that limit.
        w(lw::PlateWidth) = tableC_ + 4.f * b.plate * l_;
        if (w(lw::PlateWidth) > od) w(lw::PlateWidth) = od - rc(rc::LengthStep);
        if (m_.M(sup::SaddleBaseWidth) > 0.f) w(lw::PlateWidth) = m_.M(sup::SaddleBaseWidth);
        w(lw::HalfPlateWidth) = w(lw::PlateWidth) / 2.f;
        // Starts at 0 on each run, so that no earlier bracket dimension passes through writeBack
        // into the base plate depth cell.
        w(lw::BracketDimension) = 0.f;
        minimum_ = b.minimum * l_;
        // This default is a round figure in each system, 2 in or 50 mm, and so is not multiplied
        // by l_ like the table dimensions around it.
        w(lw::EdgeDistance) = m_.M(gen::UnitSystem) >= 2.f ? kEdgeMillimetres : kEdgeInches;
        if (m_.M(sup::SaddleBoltEdge) > 0.f) w(lw::EdgeDistance) = m_.M(sup::SaddleBoltEdge);
        w(lw::Two) = kTwo;
        w(lw::PlateThickness) = b.plate * l_;
        if (m_.M(sup::SaddleWebThickness) > 0.f)
            w(lw::PlateThickness) = m_.M(sup::SaddleWebThickness);
        w(lw::BoltHole) = kBoltHoleInches * l_;
        if (m_.M(sup::SaddleBoltHole) > 0.f) w(lw::BoltHole) = m_.M(sup::SaddleBoltHole);
        // The shell thickness left after the shell-side corrosion allowance has been taken off.
        w(lw::ShellNetThickness) =
            m_.M(col::Thickness, slot::Shell) - m_.M(side::Corrosion, slot::ShellSide);
    }

    // The allowable stresses of the shell and of the support material.
    void allowables() {
        const float shell = m_.M(col::Material, slot::Shell);
        const float t = m_.M(side::ShellSideDesignTemp);
        float s = allowable(propcode::Allowable, shell, t);
        // Dividing by 0.85 raises the stress when the material note applies: 17000 becomes 20000.
        // A given shell allowable is taken afterwards and so is used as entered, without this
        // factor.
        if (MATNOT(e_, shell, 0.f, t).flag == 1.f) s /= kGNoteFactor;
        if (input(in::ShellAllowableGiven) > 0.f) s = input(in::ShellAllowableGiven);
        w(lw::ShellAllowable) = s;
        const float support = m_.M(sup::SupportMaterial);
        w(lw::SupportAllowable) = allowable(propcode::Allowable, support, t);
        w(lw::SupportYield) = allowable(propcode::Yield, support, t);
        // Written as a negated test so that a NaN is reported as well as zero or a negative value.
        // The calculation goes on after the line is logged.
        if (!(w(lw::SupportAllowable) > 0.f))
            status(" V_VERSUP - support material " + format("%g", static_cast<double>(support)) +
                   " has no allowable stress: the support capacity is 0");
    }

    // A dimension cell left open gets the record's value rounded up to `step`.
    void open(MasterCell cell, float value, float step) {
        if (m_.M(cell) <= 0.f) m_.M(cell) = RNDINC(value, 1.f, step);
    }
    // Dimensions that are given stay as they are because open fills empty cells; the rib count and
    // the bolt spacing are the exceptions and are overwritten on every run.
    void writeBack() {
        const float r1 = rc(rc::LengthStep), r2 = rc(rc::StandardClearance);
        const float od = w(lw::ShellOD);
        open(sup::SaddleHeight, w(lw::LoadRadius), r2);
        open(sup::SaddleBaseWidth, w(lw::PlateWidth), r2);
        // Checked after the rounding, since rounding up to the clearance step can push a width
        // that was just inside the shell diameter beyond it.
        if (m_.M(sup::SaddleBaseWidth) > od) m_.M(sup::SaddleBaseWidth) = od - r1;
        open(sup::BasePlateDepth, w(lw::BracketDimension), r2);
        open(sup::SaddleBoltEdge, w(lw::EdgeDistance), r2);
        m_.M(sup::SaddleRibs) = w(lw::Two);
        open(sup::SaddleWebThickness, w(lw::PlateThickness), r1);
        open(sup::SaddleBoltHole, w(lw::BoltHole), r2);
        // Half the plate width of the record is the bolt spacing, so 7.5 in gives 3.75 in before
        // rounding up to the clearance step.
        m_.M(sup::SaddleBoltSpacing) = RNDINC(w(lw::HalfPlateWidth), 1.f, r2);
    }

    // The anchor bolts: material, allowable, diameter, area, capacity and enlargement.
    void anchorBolts() {
        const float r2 = rc(rc::StandardClearance);
        // The material comes from the master cell, then from the input, then from the default of
        // the design code. The negated tests let a NaN fall through to the next source.
        float material = m_.M(sup::LegAnchorBoltMaterial);
        if (!(material > 0.f)) material = input(in::LegAnchorBoltMaterial);
        if (!(material > 0.f)) {
            const float dc = rc(rc::DesignCodeCopy);
            material = defaultAnchorBoltMaterial(dc);
        }
        w(lw::BoltMaterial) = material;
        // The bolts are rated at room temperature, 70 deg F or 20 deg C, not at the shell-side
        // design temperature that allowables uses for the shell and the support.
        w(lw::BoltAllowable) = allowable(propcode::Allowable, material,
                                         rc(rc::UnitSystem) >= 2.f ? kRoomSi : kRoomUs);
        if (!(w(lw::BoltAllowable) > 0.f))
            status(" V_VERSUP - anchor bolt material " +
                   format("%g", static_cast<double>(material)) +
                   " has no allowable stress: the bolt capacity is 0");
        w(lw::BoltHoleDiameter) = m_.M(sup::SaddleBoltHole);
        w(lw::BoltDiameter) = input(in::LegAnchorBoltDiameter);
        // Hole and bolt differ by the clearance r2, and whichever is absent is worked out from the
        // other. A hole of 1.125 in with a clearance of 0.125 in gives a 1 in bolt. The hole is
        // settled first, so with neither known it becomes r2 and the diameter 0.
        if (w(lw::BoltHoleDiameter) <= 0.f) w(lw::BoltHoleDiameter) = w(lw::BoltDiameter) + r2;
        if (w(lw::BoltDiameter) <= 0.f) w(lw::BoltDiameter) = w(lw::BoltHoleDiameter) - r2;

        // Square of the length scale, for the areas: 1 in2 is 645.16 mm2 in a millimetre job.
        const float lb2 = lb_ * lb_;
        if (input(in::LegAnchorBoltRootArea) > 0.f) {
            w(lw::BoltRootArea) = input(in::LegAnchorBoltRootArea);
        } else {
            const float d = w(lw::BoltDiameter);
            // The full circle area stands for diameters that are not in the table; a table size
            // gets its smaller tensile-stress area. A 1 in bolt thus counts 0.606 in2 instead of
            // 0.785 in2, while a 19 mm bolt keeps about 283.5 mm2. The match is an exact float
            // comparison, so only a diameter equal to the scaled table size takes the table area.
            w(lw::BoltRootArea) = kPi * (d / 2.f) * (d / 2.f);
            for (std::size_t i = 0; i < kBoltAreas.size(); ++i)
                if (boltDiameter(i) * lb_ == d) {
                    w(lw::BoltRootArea) = kBoltAreas[i] * lb2;
                    break;
                }
        }
        w(lw::BoltCapacity) = w(lw::BoltAllowable) * w(lw::BoltRootArea);

        // The uplift words and the larger load are not set in this class, so they must stand in
        // the record before this step runs.
        const float uplift = w(lw::NetUplift);
        // A given bolt hole fixes the bolt size and rules out enlargement. Otherwise the table is
        // walked from its smallest row to the first sufficient area: at 20000 psi and 10000 lbf of
        // uplift, 0.462 in2 carries 9240 lbf and fails, 0.606 in2 carries 12120 lbf, so 1 in bolts
        // are taken.
        if (w(lw::BoltCapacity) < uplift && input(in::LegBoltHoleDia) <= 0.f) {
            for (std::size_t i = 0; i < kBoltAreas.size(); ++i) {
                w(lw::BoltRootArea) = kBoltAreas[i] * lb2;
                w(lw::BoltCapacity) = w(lw::BoltAllowable) * w(lw::BoltRootArea);
                if (w(lw::BoltCapacity) > uplift) {
                    w(lw::BoltDiameter) = boltDiameter(i) * lb_;
                    w(lw::BoltHoleDiameter) = w(lw::BoltDiameter) + r2;
                    // writeBack has already filled this cell for the smaller bolt, and finish
                    // copies it into the record, so the new hole has to be stored here as well.
                    m_.M(sup::SaddleBoltHole) = w(lw::BoltHoleDiameter);
                    w(lw::BoltHole) = w(lw::BoltHoleDiameter);
                    message(code::msgno::AnchorBoltsEnlarged, msg::Warning, w(lw::BoltDiameter),
                            0.f);
                    break;
                }
            }
        }
        // Tested with the capacity after the enlargement, so bolts that have grown enough to hold
        // the net uplift raise no warning here.
        if (w(lw::LargerLoad) < w(lw::TotalUplift) && w(lw::BoltCapacity) < uplift)
            message(code::msgno::UpliftNotCarried, msg::Warning, w(lw::LargerLoad),
                    w(lw::TotalUplift));
    }

    // The eight-size metric bracket table of design code 3; given dimensions are replaced.
    void metric() {
        const float form = rc(rc::MetricBracketForm);
        // run lets in any form from 1 upwards; a value other than 1 and 2 is logged and handled
        // with both the curve and the offsets of form 1.
        if (form != 1.f && form != 2.f)
            status(" V_VERSUP - metric bracket form " + std::to_string(form) +
                   " has no capacity curve: form 1 taken");
        const Quintic& a = form == 2.f ? kForm2 : kForm1;
        // The capacities are in kN; the load per support is in the job's force unit:
        // newtons in SI, kilograms-force in metric units (9.81 N each), pounds-force in US
        // units.
        const float runUnits = rc(rc::UnitSystem);
        const float toNewtons = code::is(runUnits, code::UnitSystem::SI)       ? 1.f
                                : code::is(runUnits, code::UnitSystem::Metric) ? kGravity
                                                                               : kNewtonsPerPound;
        // A load of 1500 kgf is 14715 N. Form 1 carries about 22975 N at size 1 and takes that
        // size; form 2 carries about 9791 N at size 1 and 12064 N at size 2, so it needs size 3
        // with about 23981 N.
        const float load = toNewtons * w(lw::LoadPerSupport);
        // A load above all eight capacities, or a NaN, stays with the largest bracket.
        std::size_t size = kMetricBrackets.size() - 1;
        for (std::size_t k = 0; k < kMetricBrackets.size(); ++k) {
            const float number = static_cast<float>(k + 1);
            // In this step the word holds the size number tried last, from 1 to 8, which is the
            // chosen size when the loop stops early.
            w(lw::HeightRatio) = number;
            if (load < kNewtonsPerKilonewton * metricCapacity(a, number)) {
                size = k;
                break;
            }
        }
        const MetricBracket& b = kMetricBrackets[size];
        // On a shell of 600 mm, size 1 puts the load line at 300 + 95 = 395 mm for form 1 and at
        // 300 + 195 = 495 mm for form 2. The table is in millimetres and its values are stored as
        // they stand.
        w(lw::LoadRadius) = w(lw::ShellOD) / 2.f + (form == 2.f ? b.offset2 : b.offset1);
        w(lw::PlateWidth) = b.width;
        w(lw::HalfPlateWidth) = b.width / 2.f;
        w(lw::BracketDimension) = b.dimension;
        w(lw::EdgeDistance) = kMetricEdge;
        w(lw::Two) = kTwo;
        w(lw::PlateThickness) = b.plate;
        w(lw::BoltHole) = kMetricBoltHole;
        // These are plain assignments rather than calls of open, because writeBack has already
        // filled the cells and open would keep the old values.
        m_.M(sup::SaddleHeight) = w(lw::LoadRadius);
        m_.M(sup::SaddleBaseWidth) = w(lw::PlateWidth);
        m_.M(sup::SaddleBoltSpacing) = w(lw::HalfPlateWidth);
        m_.M(sup::BasePlateDepth) = w(lw::BracketDimension);
        m_.M(sup::SaddleBoltEdge) = w(lw::EdgeDistance);
        m_.M(sup::SaddleRibs) = w(lw::Two);
        m_.M(sup::SaddleWebThickness) = w(lw::PlateThickness);
        m_.M(sup::SaddleBoltHole) = w(lw::BoltHole);
    }

    // The copies, the cells of the support slots, the record and the EN check.
    void finish() {
        w(lw::SupportMaterial) = m_.M(sup::SupportMaterial);
        w(lw::PadSetting) = m_.M(sup::WearPlate);
        w(lw::ShellMaterial) = m_.M(col::Material, slot::Shell);
        w(lw::DesignTemperature) = m_.M(side::ShellSideDesignTemp);
        // The order of this list fixes the layout of the record: the cells go to consecutive words
        // from DimensionCopyFirst, so reordering them would change what each word means.
        const std::array<MasterCell, 6> copies{sup::SaddleHeight,   sup::SaddleBaseWidth,
                                               sup::BasePlateDepth, sup::SaddleBoltEdge,
                                               sup::SaddleWebThickness, sup::SaddleBoltHole};
        for (std::size_t i = 0; i < copies.size(); ++i)
            w(lw::DimensionCopyFirst + static_cast<long>(i)) = m_.M(copies[i]);
        // The wear plate cell takes the bracket dimension on this path, whatever its name
        // suggests.
        m_.M(sup::SaddleWearPlate) = w(lw::BracketDimension);
        m_.M(sup::BracketTableC) = w(lw::TableDimensionC);
        m_.M(sup::AnchorBoltOffset) = w(lw::LeverArm);
        const float base = w(lw::BasePlateThickness);
        eachSupport([&](long s) {
            // A support that has no base plate thickness gets the one in the record if it is
            // positive, else the web thickness; a thickness already set is kept.
            if (m_.M(sup::BasePlate, s) <= 0.f)
                m_.M(sup::BasePlate, s) = base > 0.f ? base : m_.M(sup::SaddleWebThickness);
        });
        // Has to be set before the loop below, which uses it as the height to the axis of each
        // typed support that has none. A 32 in bolt circle gives 16 in.
        m_.M(sup::HalfBoltCircle) = w(lw::BoltCircle) / 2.f;
        eachSupport([&](long s) {
            if (m_.M(sup::HeightToAxis, s) <= 0.f)
                m_.M(sup::HeightToAxis, s) = m_.M(sup::HalfBoltCircle);
        });
        // NaN and infinity are replaced by 0 before the record is stored, and counted for a single
        // status line. The cells are gone through separately because they hold copies of their
        // own, which cleaning the record words does not change.
        long bad = 0;
        const auto clean = [&bad](float& v) {
            if (std::isfinite(v)) return;
            v = 0.f;
            ++bad;
        };
        for (long n = suprec::At(1, 1); n <= suprec::At(suprec::LegRecords, suprec::RecordSize);
             ++n)
            clean(w(n));
        for (const MasterCell c : copies) clean(m_.M(c));
        for (const MasterCell c : {sup::SaddleBoltSpacing, sup::SaddleRibs, sup::SaddleWearPlate,
                                   sup::BracketTableC, sup::AnchorBoltOffset, sup::HalfBoltCircle,
                                   sup::WearPlate})
            clean(m_.M(c));
        eachSupport([&](long s) {
            clean(m_.M(sup::BasePlate, s));
            clean(m_.M(sup::HeightToAxis, s));
        });
        if (bad > 0)
            status(" V_VERSUP - " + std::to_string(bad) +
                   " support values were no finite number (input out of range): stored as 0");
        storeSupportRecord(e_, compstore::FromOut, suprec::LegRecords);
        // The block is filled from the cleaned words and ahead of the EN 13445 check, so that the
        // check finds this run's values in it.
        LegCheckResults& block = e_.supports.legCheck;
        block(lc::VerticalLoad) = w(lw::VerticalLoad);
        block(lc::Supports) = w(lw::Supports);
        block(lc::BracketDimension) = w(lw::BracketDimension);
        block(lc::Projection) = w(lw::Projection);
        block(lc::PlateThickness) = w(lw::PlateThickness);
        block(lc::TableDimensionC) = w(lw::TableDimensionC);
        if (designCode_ == code::real(code::DesignCode::En13445)) calls_.enCheck(e_);
    }

    Engine& e_;
    MasterArray& m_;
    // Held by reference: the routines must outlive the object.
    const VerticalSupportRoutines& calls_;
    // Job length units per inch, 1 or 25.4: lb_ scales the anchor bolt table, l_ the bracket table
    // and the standard bolt hole.
    float lb_ = 1.f, l_ = 1.f;
    float designCode_ = 0.f;
    // Set by geometry in the job's units and passed on to the bracket check.
    float tableC_ = 0.f, minimum_ = 0.f;
};

}  // namespace

void V_VERSUP(Engine& e, float used, float& found, const VerticalSupportRoutines& calls) {
    VerticalSupports(e, calls).run(used, found);
}

// The temporary set of default routines lives until the call returns, which covers the whole run
// that refers to it.
void V_VERSUP(Engine& e, float used, float& found) {
    V_VERSUP(e, used, found, VerticalSupportRoutines{});
}

}  // namespace kalvo
