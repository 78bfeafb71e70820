/*
 * Matches a diameter against a table of standard pipes held in inches, by outside diameter or by
 * nominal size, and turns a size index back into an outside diameter. Outside diameters are
 * compared in inches and scaled to the run's length unit on return. PIPSIZ also reads the group
 * code left in the shared MatProp block, so the pipe's material must be looked up before it is
 * called.
 */
#include "materials/pipesize.h"

#include <algorithm>
#include <cmath>

#include "core/codes.h"
#include "core/words.h"
#include "engine.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {
constexpr float kNominalInchTolerance = 0.01f;  // in: a nominal size is one of the table's
constexpr float kDnShare = 0.2f;  // a DN number within a fifth of the size's millimetres
constexpr float kOdInchTolerance = 0.01f;  // in: an outside diameter is the table's
}  // namespace

void PIPSIZ(Engine& e, float diameter, std::int64_t mode, float& od, std::int64_t& sizeIndex) {
    od = 0.f;
    sizeIndex = 0;
    const bool us = usCustomary(e);
    const float perInch = lengthPerInch(e);
    // In US runs the 0.02 in floor governs up to 10 in; a 12 in size gets 0.024 in.
    const float tolerance = us ? std::max(0.002f * diameter, 0.02f) : 1.5f;  // in or mm
    int nextLarger = 0;

    // By outside diameter, compared in inches.
    auto byOd = [&]() {
        od = diameter;
        const float d = us ? diameter : diameter / perInch;
        for (int k = 1; k <= kPipeSizes; ++k) {
            const float tableOd = pipeSize(k).odIn;
            if (std::fabs(tableOd - d) <= kOdInchTolerance) return k;
            // Kept from the first larger entry on, which is the next size up only while the table
            // ascends by outside diameter.
            if (nextLarger == 0 && tableOd > d) nextLarger = k;
        }
        return 0;
    };
    // By nominal size, in inches in US runs and millimetres otherwise.
    auto byNominal = [&]() {
        for (int k = 1; k <= kPipeSizes; ++k) {
            const float nominal = us ? pipeSize(k).nominalIn : pipeSize(k).nominalMm;
            if (std::fabs(diameter - nominal) < tolerance) return k;
        }
        return 0;
    };

    int k = mode > 0 ? byOd() : byNominal();
    if (k == 0 && mode != kPipeByOdOnly) k = mode > 0 ? byNominal() : byOd();
    if (k > 0) {
        sizeIndex = k;
        od = pipeSize(k).odIn * perInch;
        return;
    }
    // A failed search has run byOd in every mode, so nextLarger is set here unless the diameter
    // exceeds the whole table.
    sizeIndex = nextLarger;
    od = diameter;
    const long group = toInt(e.materials.matProp(matprop::GroupCode));
    if (group == code::kPipeGroupA || group == code::kPipeGroupB)
        PUTMSG(e, 278, msg::Warning, 0, 0, 0, diameter);
}

std::int64_t odPipeIndex(const Engine& e, float od) {
    // The negated comparison also turns away NaN.
    if (!(od > 0.f) || !std::isfinite(od)) return 0;
    const float d = od / lengthPerInch(e);
    for (int k = 1; k <= kPipeSizes; ++k)
        if (std::fabs(pipeSize(k).odIn - d) <= kOdInchTolerance) return k;
    return 0;
}

float pipeOutsideDiameter(const Engine& e, std::int64_t k) {
    if (k < 1 || k > kPipeSizes) return 0.f;
    return pipeSize(static_cast<int>(k)).odIn * lengthPerInch(e);
}

std::int64_t nominalPipeIndex(const Engine& e, float nominal) {
    if (!(nominal > 0.f) || !std::isfinite(nominal)) return 0;
    if (usCustomary(e)) {
        for (int k = 1; k <= kPipeSizes; ++k)
            if (std::fabs(pipeSize(k).nominalIn - nominal) <= kNominalInchTolerance) return k;
        return 0;
    }
    int best = 0;
    float nearest = 0.f;
    for (int k = 1; k <= kPipeSizes; ++k) {
        const float mm = pipeSize(k).nominalMm;
        const float off = std::fabs(mm - nominal);
        // The first candidate needs the best == 0 test because nearest starts at 0; on a tie the
        // earlier size stays.
        if (off <= kDnShare * mm && (best == 0 || off < nearest)) {
            best = k;
            nearest = off;
        }
    }
    return best;
}

}  // namespace kalvo
