#include "materials/pipesize.h"

#include <algorithm>
#include <cmath>

#include "core/codes.h"
#include "core/words.h"
#include "engine.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

void PIPSIZ(Engine& e, float diameter, std::int64_t mode, float& od, std::int64_t& sizeIndex) {
    od = 0.f;
    sizeIndex = 0;
    const bool us = usCustomary(e);
    const float perInch = lengthPerInch(e);
    const float tolerance = us ? std::max(0.002f * diameter, 0.02f) : 1.5f;  // in or mm
    int nextLarger = 0;

    // By outside diameter, compared in inches.
    auto byOd = [&]() {
        od = diameter;
        const float d = us ? diameter : diameter / perInch;
        for (int k = 1; k <= kPipeSizes; ++k) {
            const float tableOd = pipeSize(k).odIn;
            if (std::fabs(tableOd - d) <= 0.01f) return k;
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
    if (k == 0) k = mode > 0 ? byNominal() : byOd();
    if (k > 0) {
        sizeIndex = k;
        od = pipeSize(k).odIn * perInch;
        return;
    }
    sizeIndex = nextLarger;
    od = diameter;
    const long group = toInt(e.materials.matProp(matprop::GroupCode));
    if (group == code::kPipeGroupA || group == code::kPipeGroupB)
        PUTMSG(e, 278, msg::Warning, 0, 0, 0, diameter);
}

}  // namespace kalvo
