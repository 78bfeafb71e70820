// Design of one bolted flange joint: the passes of a call and the record it leaves.

#include "flanges/jointdesign.h"

#include "flanges/jointwork.h"

namespace kalvo {

namespace jointwork {

bool JointDesign::run() {
    settings();
    mirrorShellSide();
    copyGiven();
    attachedCylinders();
    if (!pressuresAndAllowables()) {
        clearRecord();
        finish();
        return false;
    }
    welds();
    gaskets();
    bolting();
    neckRequired(e_, s1_, true);
    if (s2_.present && s2_.material > 0.f) neckRequired(e_, s2_, false);
    lapRingColumns();
    gasketFindings();
    const bool again = !ended_ && !ratingMode() && materialByThickness();
    finish();
    return again;
}

void JointDesign::clearRecord() {
    for (long i = 1; i <= fj::kRecordSize; ++i) out(i) = 0.f;
    x_ = fj::FlangeCalcArray{};
}

void JointDesign::finish() {
    // The flange calculation array is words 1 to 100 of the record.
    std::array<float, 100> words{};
    static_assert(sizeof(words) == sizeof(x_));
    std::memcpy(words.data(), &x_, sizeof(words));
    for (long i = 1; i <= 100; ++i) out(i) = words[static_cast<std::size_t>(i - 1)];
    auto& sm = e_.flanges.slotMaterial;
    const auto put = [&](long word, float material) {
        const float slot = w_(word);
        if (slot >= 1.f && slot <= 200.f) sm(static_cast<long>(slot)) = material;
    };
    put(cw::Slot1, s1_.material);
    put(cw::Slot2, s2_.material);
    put(cw::BoltingSlot, bolting_.material > 0.f ? bolting_.material : w_(cw::BoltMaterial));
}

}  // namespace jointwork

using jointwork::JointDesign;
using jointwork::kStatusLevel;
using jointwork::MaterialHistory;

void V_SPCFL(Engine& e) {
    hostStatusLine(e, kStatusLevel, " V_SPCFL - Calculating flanges");
    e.flanges.gasket = {};  // the gasket block of this call's rating only
    MaterialHistory history;
    constexpr long kRestarts = 10;  // designs of one call with a new flange material
    for (long pass = 1;; ++pass) {
        for (long i = 1; i <= flangejoint::kRecordSize; ++i) e.store.out(i) = 0.f;
        const float component = e.run.rc(rc::CurrentComponent);
        const bool again = JointDesign(e, history).run();
        if (!again) break;
        e.run.rc(rc::CurrentComponent) = component;
        if (pass > kRestarts) {
            hostStatusLine(e, kStatusLevel,
                           " V_SPCFL - flange material by thickness did not settle; the "
                           "current material stands");
            break;
        }
    }
}

}  // namespace kalvo
