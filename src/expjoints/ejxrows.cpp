// What one run of the external analysis of a flanged-and-flued joint returned, stored in
// the joint blocks of the run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "core/codes.h"
#include "core/rc_words.h"
#include "core/records/extjoint.h"
#include "core/words.h"
#include "engine.h"
#include "expjoints/steps.h"
#include "run/hostcalls.h"
#include "run/messages.h"

namespace kalvo {
namespace {

// Takes what an external joint run returned, bounds and narrows the numbers, and writes them into
// the run's joint records. storeJointRun() chains the steps: the count first, then the spring
// rate, and last the rows, cut to the count just stored.
constexpr std::int64_t kStatusLevel = 1;
constexpr float kJointComponent = 117.f;

}  // namespace

float jointSingle(double v) {
    // The range is tested in double before the cast, because converting a double beyond the float
    // range is undefined: 1e39 gives 0.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return 0.f;
    return static_cast<float>(v);
}

long storeJointCount(Engine& e, std::int64_t returned) {
    ExtJointResCom& res = e.expjoints.extJointRes;
    const long n = static_cast<long>(std::clamp<std::int64_t>(returned, 0, extjoint::kRows));
    if (returned > extjoint::kRows)
        hostStatusLine(e, kStatusLevel,
                       format("joint analysis returned %lld rows, %ld evaluated",
                              static_cast<long long>(returned), extjoint::kRows));
    res.header(extjoint::HeaderRows) = static_cast<float>(n);
    if (n == 0) {
        // PUTMSG runs while the current component is 117; the component found on entry is put back
        // afterwards.
        float& current = e.run.rc(rc::CurrentComponent);
        const float kept = current;
        current = kJointComponent;
        PUTMSG(e, code::msgno::JointNoRows, msg::Warning, 0, 0, 0, 0.f, 0.f);
        current = kept;
    }
    return n;
}

void storeJointRows(Engine& e, long set, std::span<const JointRowResult> rows) {
    ExtJointResCom& res = e.expjoints.extJointRes;
    if (set < 1 || set > extjoint::kSets) return;
    const long n = std::min(static_cast<long>(rows.size()), extjoint::kRows);
    // The whole set is zeroed first, so a shorter run leaves no values of a longer one behind.
    for (long r = 1; r <= extjoint::kRows; ++r)
        for (long j = 1; j <= extjoint::kValues; ++j) res.value(set, r, j) = 0.f;
    for (long r = 1; r <= n; ++r) {
        const JointRowResult& in = rows[static_cast<std::size_t>(r - 1)];
        // Type and texts carry no set index, so storing one set overwrites those of the other.
        ExtJointRow& row = res.row(r);
        row.type = in.type;
        row.text1.assign(in.text1);
        row.text2.assign(in.text2);
        for (long j = 1; j <= extjoint::kValues; ++j)
            res.value(set, r, j) = jointSingle(in.values[static_cast<std::size_t>(j - 1)]);
    }
}

void storeJointRun(Engine& e, long set, long rowsFlag, double springRate,
                   std::span<const JointRowResult> rows) {
    const long n = storeJointCount(e, static_cast<std::int64_t>(rows.size()));
    e.expjoints.extJointIn.setReal8(extjoint::InSpringRate,
                                    std::isfinite(springRate) ? springRate : 0.0);
    // With the flag at 1 only the count and spring rate are stored; rows already held stay as they
    // were.
    if (rowsFlag == 1) return;
    storeJointRows(e, set, rows.first(static_cast<std::size_t>(n)));
}

}  // namespace kalvo
