// Standard support dimensions: the base plate, bolts and gussets of a standard saddle by
// the vessel's outside diameter, and the radial offsets of the anchor bolt circle and the
// base plate of a vertical unit's supports by the load on one support.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "supports/supdim.h"
#include "supports/windqu.h"

namespace kalvo {
namespace {

// A standard saddle, millimetres: the vessel outside diameter it is made for, the base plate
// width, the bolt hole centre distance, the base plate depth along the vessel, the base
// plate thickness and the gusset thickness.
struct SaddleRow {
    float diameter, width, boltSpacing, depth, plate, gusset;
};
// Small vessels: one gusset, bolt holes of 18.5 mm.
constexpr std::array<SaddleRow, 6> kSmallSaddles{{{219.f, 200.f, 150.f, 120.f, 8.f, 8.f},
                                                  {273.f, 240.f, 190.f, 120.f, 8.f, 8.f},
                                                  {324.f, 280.f, 230.f, 120.f, 8.f, 8.f},
                                                  {356.f, 300.f, 250.f, 120.f, 8.f, 8.f},
                                                  {406.f, 350.f, 300.f, 120.f, 8.f, 8.f},
                                                  {508.f, 420.f, 350.f, 120.f, 8.f, 8.f}}};
constexpr float kSmallGussets = 1.f;
constexpr float kSmallBoltHole = 18.5f;
// Larger vessels: two gussets, bolt holes of 24 mm.
constexpr std::array<SaddleRow, 11> kLargeSaddles{{{600.f, 500.f, 350.f, 120.f, 8.f, 8.f},
                                                   {700.f, 600.f, 450.f, 120.f, 8.f, 8.f},
                                                   {800.f, 600.f, 450.f, 120.f, 8.f, 8.f},
                                                   {900.f, 750.f, 600.f, 120.f, 8.f, 8.f},
                                                   {1000.f, 750.f, 600.f, 120.f, 8.f, 8.f},
                                                   {1100.f, 900.f, 750.f, 160.f, 10.f, 10.f},
                                                   {1200.f, 900.f, 750.f, 160.f, 10.f, 10.f},
                                                   {1400.f, 1150.f, 1000.f, 200.f, 12.f, 12.f},
                                                   {1600.f, 1150.f, 1000.f, 200.f, 12.f, 12.f},
                                                   {1800.f, 1450.f, 1300.f, 200.f, 12.f, 12.f},
                                                   {2000.f, 1450.f, 1300.f, 200.f, 12.f, 12.f}}};
constexpr float kLargeGussets = 2.f;
constexpr float kLargeBoltHole = 24.f;
constexpr float kDiameterTolerance = 1.f;  // mm a vessel may exceed its row's diameter

StandardSaddle saddleOf(const SaddleRow& row, float gussets, float boltHole) {
    return {row.width, row.boltSpacing, row.depth, row.depth / 2.f,
            gussets,   row.gusset,      boltHole,  row.plate};
}

// Standard offsets of the supports of a vertical unit by the load on one support (lbf):
// the first row whose limit is above the load; inches.
struct OffsetRow {
    float below;      // load per support below which the row holds
    float boltCircle;  // c1: anchor bolt circle beyond the shell's outside radius
    float basePlate;   // c2: radial extent of the base plate beyond it
};
constexpr std::array<OffsetRow, 4> kOffsets{{{23500.f, 4.f, 6.f},
                                             {45000.f, 4.f, 6.f},
                                             {70000.f, 5.f, 7.f},
                                             {100000.f, 6.f, 8.f}}};
constexpr float kLoadFactor = 1.1f;           // on the weight shared by the supports
constexpr float kNewtonsPerPound = 4.44822f;  // lbf to N
constexpr float kKgfPerPound = 0.4536f;       // lbf to kgf
constexpr float kMmPerInch = 25.4f;
constexpr std::int64_t kDefaultSupports = 2;

}  // namespace

StandardSaddle SADSTD(Engine& e, float d) {
    for (const SaddleRow& row : kSmallSaddles)
        if (row.diameter + kDiameterTolerance >= d)
            return saddleOf(row, kSmallGussets, kSmallBoltHole);
    for (const SaddleRow& row : kLargeSaddles)
        if (row.diameter + kDiameterTolerance >= d)
            return saddleOf(row, kLargeGussets, kLargeBoltHole);
    // Beyond the table: its largest saddle, and a Suggestion for the first support.
    float& component = e.run.rc(rc::CurrentComponent);
    const float saved = component;
    component = static_cast<float>(slot::FirstSupport);
    PUTMSG(e, code::msgno::SaddleBeyondStandard, msg::Suggestion);
    component = saved;
    return saddleOf(kLargeSaddles.back(), kLargeGussets, kLargeBoltHole);
}

// The load per support q = 1.1 W / n, compared with the limits in pounds whatever the job's
// units (a load in N or kgf is brought to lbf first); the offsets come in inches, in
// millimetres for SI and metric jobs. A load beyond the last row takes the last row with a
// status-log line, so that the caller always has a bolt circle outside the shell. A given
// base plate extent replaces c2, and a support dimension of the first support given from
// the vessel axis replaces it again, as its distance from the shell's outside radius.
void SUPLOD(Engine& e, std::int64_t unitSystem, float weight, std::int64_t supports,
            float& offset, float& extent) {
    const std::int64_t n = supports < 1 ? kDefaultSupports : supports;
    const float q = kLoadFactor * weight / static_cast<float>(n);
    float pounds = q;
    if (unitSystem == code::value(code::UnitSystem::SI))
        pounds = q / kNewtonsPerPound;
    else if (unitSystem > code::value(code::UnitSystem::SI))
        pounds = q / kKgfPerPound;
    const OffsetRow* row = nullptr;
    for (const OffsetRow& r : kOffsets)
        if (r.below > pounds) {
            row = &r;
            break;
        }
    if (row == nullptr) {
        row = &kOffsets.back();
        hostStatusLine(e, kWindStatusLevel,
                       format(" SUPLOD - load per support %.0f lbf at or beyond the standard "
                              "offsets (below %.0f lbf): the largest are taken",
                              static_cast<double>(pounds), static_cast<double>(row->below)));
    }
    const float f = unitSystem <= code::value(code::UnitSystem::UsCustomary) ? 1.f : kMmPerInch;
    offset = row->boltCircle * f;
    extent = row->basePlate * f;
    const float given = e.input.cell(in::BasePlateOffsetGiven);
    if (given > 0.f) extent = given;
    const float fromAxis = e.master.M(cells::supports::LocationValue, slot::FirstSupport);
    if (fromAxis > 0.f) extent = std::fabs(fromAxis - e.master.M(col::OD, slot::Shell) / 2.f);
}

}  // namespace kalvo
