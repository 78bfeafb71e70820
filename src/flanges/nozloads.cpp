// External loads on standard nozzle flanges: the equivalent-pressure reduction of the
// flange ratings and the default nozzle loads by nominal pipe size and class.

#include "flanges/nozloads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/cells/nozzle.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozflange.h"
#include "core/words.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;

constexpr float kPi = 3.1415927f;
constexpr float kLargeSizeIn = 12.75f;  // above this size (NPS) the large-size load factors
constexpr float kFmUpTo150 = 1.2f;      // load factor, classes up to 150
constexpr float kFmOther = 0.5f;        // load factor, other classes
constexpr float kFmLargeAbove600 = 0.3f;  // load factor, large sizes above class 600
constexpr long kClass150 = 150, kClass600 = 600;
constexpr float kInchPerFoot = 12.f;      // ft*lbf to in*lbf
constexpr float kMmPerMetre = 1000.f;     // N*m to N*mm
constexpr float kKgfPerNewton = 0.1019716f;
constexpr float kSizeRounding = 0.01f;    // a pipe OD in mm over 25.4 falls just short
// Slot bases: nozzle n keeps its neck in 60 + n, its flange in 80 + n and its gasket in 170 + n,
// so nozzle 3 uses slots 63, 83 and 173.
constexpr long kFirstNozzle = 1, kLastNozzle = 10, kNeckBase = 60, kFlangeBase = 80,
               kGasketBase = 170;

// A row of the default load table: NPS, class, then (SI, US) pairs in the order of kLoadIds.
using LoadRow = std::array<long, 14>;
// The first row that matches both size and class is used. A row holds 2 keys and 6 pairs, which
// makes the 14 entries of LoadRow.
constexpr LoadRow kLoadRows[] = {
#include <tables/nozzle-flange-loads.inc>
};
constexpr long kMomentPairs = 3;  // the first three pairs are moments
// Each entry turns a nozzle number into the input id of one load. The order must follow the pairs
// of a table row, with the three moments first, because the unit conversion goes by position.
constexpr long (*kLoadIds[6])(long) = {in::NozzleBendingMoment, in::NozzleMoment3850,
                                       in::NozzleMoment3840,    in::NozzleForce3820,
                                       in::NozzleAxialForce,    in::NozzleForce3810};

// Turns NaN and infinity into 0, so a bad cell reads as an absent value and cannot spread into the
// size, the loads or the stored record.
float finiteOr0(float v) { return std::isfinite(v) ? v : 0.f; }

}  // namespace

// Finds the table row by nominal size and class and fills the nozzle's empty load inputs from it.
// A pipe of 4.5 in gives 4.51 and so size 4; one of 355.6 mm gives about 14.01 and so size 14.
void NFLDTB(Engine& e, long flangeClass, float diameter, long neckSlot) {
    const long n = neckSlot - kNeckBase;
    if (n < kFirstNozzle || n > kLastNozzle) return;
    float perInch = e.run.rc(rc::LengthUnitsPerInch);
    if (!(perInch > 0.f)) perInch = 1.f;
    const float sizeReal = diameter / perInch + kSizeRounding;
    // Must stand before the cast to long, which is undefined for NaN or values out of range. Pipes
    // that come out below size 1 get no defaults.
    if (!std::isfinite(sizeReal) || sizeReal < 1.f || sizeReal > 100.f) return;
    const long nps = static_cast<long>(sizeReal);
    const long units = toInt(e.master.M(cells::general::UnitSystem));
    for (const LoadRow& row : kLoadRows) {
        if (row[0] != nps || row[1] != flangeClass) continue;
        for (long k = 0; k < 6; ++k) {
            const bool us = units <= 1;
            // Pair k starts at entry 2 + 2k with the SI value, and the US value follows it: the
            // first force (k = 3) is entry 8 in SI and entry 9 in US units.
            float v = static_cast<float>(row[static_cast<std::size_t>(2 + 2 * k + (us ? 1 : 0))]);
            if (k < kMomentPairs) v *= us ? kInchPerFoot : kMmPerMetre;
            // Metric runs start from the SI value: a moment of 1000 N*m becomes 1,000,000 N*mm and
            // then about 101,972 kgf*mm.
            if (units == static_cast<long>(code::UnitSystem::Metric)) v *= kKgfPerNewton;
            float& cell = e.input.cell(kLoadIds[k](n));
            // A load that is already entered stays, and so does a default written by an earlier
            // call.
            if (v > 0.f && cell == 0.f) cell = v;
        }
        return;
    }
}

void NFEXLD(Engine& e, float neckSlot, float ratedDesign, float& allowedDesign, float ratedCold,
            float& allowedCold, float& equivalentPressure) {
    // The outputs are set before the first early return, so the caller gets the unreduced ratings
    // whenever no check is made.
    equivalentPressure = 0.f;
    allowedDesign = ratedDesign;
    allowedCold = ratedCold;
    const long n = toInt(neckSlot) - kNeckBase;
    if (n < kFirstNozzle || n > kLastNozzle) return;
    MasterArray& m = e.master;
    const long neck = kNeckBase + n, flange = kFlangeBase + n, gasket = kGasketBase + n;
    if (m.M(col::Material, neck) == 0.f) return;

    const long cls = toInt(m.M(nz::FlangeRating, flange));
    const float atFlange = finiteOr0(m.M(nz::FlangeNeckOD, flange));
    // The size comes from the first source that gives a whole number other than 0: the flange's
    // neck diameter, the neck's OD less two wall thicknesses, then the nozzle ID.
    float sizeDiameter = atFlange;
    long size = toInt(atFlange);
    if (size == 0) {
        sizeDiameter = finiteOr0(m.M(col::OD, neck) - 2.f * m.M(col::Thickness, neck));
        size = toInt(sizeDiameter);
    }
    if (size == 0) {
        sizeDiameter = finiteOr0(m.M(nz::NozzleID, neck));
        size = toInt(sizeDiameter);
    }
    const bool defaults = e.input.cell(in::Api660) == 2.f && e.input.cell(in::NozzleLoadMethod) > 0.f;
    // Has to run before the force and moment are read below, because it writes its defaults into
    // those same input cells.
    if (defaults) NFLDTB(e, cls, sizeDiameter, neck);

    const float perInch = e.run.rc(rc::LengthUnitsPerInch);
    float fm = cls <= kClass150 ? kFmUpTo150 : kFmOther;
    if (static_cast<float>(size) > kLargeSizeIn * perInch && cls > kClass600) fm = kFmLargeAbove600;

    const float force = finiteOr0(std::fabs(e.input.cell(in::NozzleAxialForce(n))));
    const float moment = finiteOr0(e.input.cell(in::NozzleBendingMoment(n)));
    const float gOD = finiteOr0(m.M(col::OD, gasket));
    const float gWidth = finiteOr0(m.M(nz::NozzleGasketWidth, gasket));
    const float g = gOD - gWidth;
    float pe = 0.f;
    // With G = 10 in, M = 10,000 in*lbf and F = 5,000 lbf this gives 50.9 + 63.7 = 114.6 psi.
    if (g > 0.f) pe = finiteOr0(16.f * moment / (kPi * g * g * g) + 4.f * force / (kPi * g * g));
    float xd = 0.f, xa = 0.f;
    if (pe != 0.f && g > 0.f) {
        xd = (fm + 1.f) * ratedDesign - pe;
        xa = (fm + 1.f) * ratedCold - pe;
        // A rating drops only once Pe exceeds Fm times that rating. With a rating of 740 and Fm
        // 0.5, Pe = 300 leaves 740, Pe = 500 gives 1110 - 500 = 610, and Pe above 1110 gives 0.
        allowedDesign = std::max(0.f, std::min(xd, ratedDesign));
        allowedCold = std::max(0.f, std::min(xa, ratedCold));
    }
    equivalentPressure = pe;
    // This is Pe multiplied by pi G^3, the form in which the record sets the loads against the
    // margins below.
    const float loadTerm = 16.f * moment + 4.f * force * g;
    const float g3 = kPi * g * g * g;

    CompRecord& r = e.store.out;
    // The output record is shared, so its words are cleared first and none keeps a value from
    // earlier use.
    for (long w = nozflgrec::EquivalentPressure; w <= nozflgrec::RatedCold; ++w) r(w) = 0.f;
    r(nozflgrec::EquivalentPressure) = pe;
    r(nozflgrec::AllowedDesign) = allowedDesign;
    r(nozflgrec::AllowedCold) = allowedCold;
    r(nozflgrec::LoadFactor) = fm;
    r(nozflgrec::FlangeClass) = static_cast<float>(cls);
    r(nozflgrec::Size) = static_cast<float>(size);
    r(nozflgrec::AxialForce) = force;
    r(nozflgrec::BendingMoment) = moment;
    r(nozflgrec::NozzleType) = m.M(col::TypeCode, neck);
    r(nozflgrec::GasketOD) = gOD;
    r(nozflgrec::GasketWidth) = gWidth;
    r(nozflgrec::GasketCircle) = g;
    r(nozflgrec::ReducedDesign) = xd;
    r(nozflgrec::ReducedCold) = xa;
    r(nozflgrec::LoadTermDesign) = loadTerm;
    // Equals the load term when the rating is reduced but not to 0: 740 - 610 + 370 = 500 = Pe. It
    // is larger when the full rating stands and smaller when the allowed pressure was cut off at
    // 0.
    r(nozflgrec::MarginDesign) = finiteOr0(g3 * ((ratedDesign - allowedDesign) + fm * ratedDesign));
    r(nozflgrec::LoadTermCold) = loadTerm;
    r(nozflgrec::MarginCold) = finiteOr0(g3 * ((ratedCold - allowedCold) + fm * ratedCold));
    r(nozflgrec::RatedDesign) = ratedDesign;
    r(nozflgrec::RatedCold) = ratedCold;
    std::int64_t status = 0;
    DSKIO(e, compstore::Write, compstore::FromOut, 1, nozflgrec::KeyBase + n, status);

    const float sidePressure = m.M(nz::FlangeSidePressure, flange);
    // Also runs when no Pe was formed; the unreduced rating is then compared with the side's
    // pressure.
    if (allowedDesign < sidePressure)
        PUTMSG(e, code::msgno::LoadedFlangeBelow, msg::Limit, 0, 0, 0, allowedDesign, sidePressure);
    if (!(g > 0.f) && defaults) PUTMSG(e, code::msgno::LoadedFlangeNoGasket, msg::Limit);
}

}  // namespace kalvo
