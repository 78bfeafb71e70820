// The external analysis of a flanged-and-flued expansion joint in the fixed-tubesheet
// analysis: the spring-rate runs, the final runs that return the stress rows, and the
// evaluation of those rows against the joint allowables.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/cells/expjoint.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/extjoint.h"
#include "core/words.h"
#include "engine.h"
#include "expjoints/steps.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/textutil.h"
#include "tubesheets/uhx/kettle.h"

namespace kalvo {
namespace {

namespace xj = extjoint;

constexpr std::int64_t kStatusLevel = 1;
constexpr long kExternalJoint = 2;  // input 586: the joint analysed by the external component
constexpr long kCorrodedSet = 1, kNewSet = 2;
constexpr long kRatesOnly = 1, kWithRows = 0;
constexpr float kJointComponent = 117.f;
// Multiplies S for the rows of types 2 and 3 that are not knuckle rows; knuckle rows take Sps
// instead.
constexpr float kKnuckleFactor = 1.5f;
// Starting value of the per-type maxima, so a type without rows, or with no value above it, ends
// at 1e-20 and not at 0.
constexpr float kTinyMax = 1e-20f;
constexpr char kMark = '*', kBlank = ' ';
// The message of each value's excess, values 1 to 10.
constexpr std::array<std::int64_t, xj::kValues> kValueMessages = {
    code::msgno::JointPrimaryMembrane, code::msgno::JointPrimaryBending,
    code::msgno::JointPrimaryValue3,   code::msgno::JointPrimaryMembrane,
    code::msgno::JointPrimaryBending,  code::msgno::JointPrimaryValue3,
    code::msgno::JointSecondary,       code::msgno::JointSecondary,
    code::msgno::JointSecondaryValue9, code::msgno::JointSecondaryValue9};
constexpr long kPrimaryValues = 6;  // values 1 to 6 against the row's allowable

// The finite test comes first because converting a NaN or infinity to long is undefined. The
// conversion truncates, so 2.7 also selects the external component.
bool externalJoint(const Engine& e) {
    const float v = e.input.cell(in::ShellSideOption586);
    return std::isfinite(v) && static_cast<long>(v) == kExternalJoint;
}

// One spring-rate run of `set` into `cell`, a positive `given` input replacing the rate.
float springRun(Engine& e, const ExtJointSteps& steps, long set, double corrosion,
                MasterCell cell, long given) {
    // The corrosion has to be in the input block before the run, and the rate is read back from
    // that same block after it.
    e.expjoints.extJointIn.setReal8(xj::InCorrosion, corrosion);
    steps.EJXRUN(e, set, kRatesOnly);
    float& rate = e.master.M(cell);
    rate = jointSingle(e.expjoints.extJointIn.real8(xj::InSpringRate));
    // The run is made even when a rate is given; the given rate then replaces the computed one
    // both in the cell and in the returned value. Zero or a negative input keeps the computed
    // rate.
    if (e.input.cell(given) > 0.f) rate = e.input.cell(given);
    return rate;
}

// Knuckle rows are recognised only by their label text, so a change to the wording of the labels
// changes which allowable EJSTRS applies.
bool knuckleRow(const ExtJointRow& row) {
    const std::string_view text = row.text2.view();
    return STRFND(text, 1, xj::kTextLength, "Inner K", 7, 1) > 0 ||
           STRFND(text, 1, xj::kTextLength, "Outer K", 7, 1) > 0;
}

// Guards the per-type arrays: a row whose type is outside 1 to kTypes is still checked against
// limits but is never stored by type.
bool typed(long type) { return type >= 1 && type <= xj::kTypes; }

}  // namespace

ExtJointSteps extJointSteps() {
    ExtJointSteps s;
    s.EJXRUN = [](Engine& e, long set, long rowsFlag) { EJXRUN(e, set, rowsFlag); };
    return s;
}

// Runs the corroded set first and the new set second, which leaves the input block's corrosion at
// 0; jointFinalRuns therefore loads it again from the summary.
void jointSpringRuns(Engine& e, const ExtJointSteps& steps) {
    if (!externalJoint(e)) return;
    auto& summary = e.expjoints.jointSummary;
    summary(xj::SummarySpringCorroded) =
        springRun(e, steps, kCorrodedSet, summary(xj::SummaryCorrosion),
                  cells::expjoint::JointSpringRateCorroded, in::ExpJointSpringRateCorroded);
    summary(xj::SummarySpringNew) = springRun(e, steps, kNewSet, 0.0,
                                              cells::expjoint::JointSpringRateNew,
                                              in::ExpJointSpringRateNew);
}

// The condition is set before each run, 1 for corroded and 2 for new, and stays 2 on return.
// EJSTRS comes last because it evaluates the rows of both sets together.
void jointFinalRuns(Engine& e, float& condition, const ExtJointSteps& steps) {
    if (!externalJoint(e)) return;
    ExtJointInCom& inputs = e.expjoints.extJointIn;
    inputs.setInt4(xj::InFinalRun, 1);
    condition = 1.f;
    inputs.setReal8(xj::InCorrosion, e.expjoints.jointSummary(xj::SummaryCorrosion));
    steps.EJXRUN(e, kCorrodedSet, kWithRows);
    condition = 2.f;
    inputs.setReal8(xj::InCorrosion, 0.0);
    steps.EJXRUN(e, kNewSet, kWithRows);
    EJSTRS(e);
}

void EJSTRS(Engine& e) {
    ExtJointResCom& res = e.expjoints.extJointRes;
    const auto& summary = e.expjoints.jointSummary;
    const float s = summary(xj::SummaryAllowable);
    const float sps = summary(xj::SummarySps);
    res.header(xj::HeaderAllowable) = s;
    res.header(xj::HeaderSps) = sps;

    const float count = res.header(xj::HeaderRows);
    // A NaN, infinite, zero or negative count gives no rows. The cap of 1.0e6 keeps the conversion
    // to long in range before the count is cut to kRows below.
    long n = std::isfinite(count) && count > 0.f ? static_cast<long>(std::min(count, 1.0e6f)) : 0;
    if (n > xj::kRows) {
        hostStatusLine(e, kStatusLevel,
                       format("joint analysis returned %ld rows, %ld evaluated", n, xj::kRows));
        n = xj::kRows;
    }

    // A reference into the engine, so the last allowable carries over from row to row, from set to
    // set and into the next call. A row of unknown type is checked against the allowable of the
    // row before it.
    float& previous = e.uhx.kettle.previousAllowable;
    for (long k = 1; k <= xj::kSets; ++k) {
        for (long r = 1; r <= n; ++r) {
            const ExtJointRow& row = res.row(r);
            const long type = row.type;
            const bool knuckle = knuckleRow(row);
            float allowable = previous;
            // With S = 20 and Sps = 60, a plain row of type 2 or 3 gets 1.5 * 20 = 30 and a
            // knuckle row gets 60; the other known types get 60, kept in the separate array
            // allowableA.
            if (type == 2 || type == 3) {
                allowable = knuckle ? sps : kKnuckleFactor * s;
                res.allowableB(ExtJointResCom::perRow(k, r)) = allowable;
            } else if (typed(type)) {
                allowable = sps;
                res.allowableA(ExtJointResCom::perRow(k, r)) = allowable;
            }
            previous = allowable;
            if (typed(type))
                for (long j = 1; j <= xj::kValues; ++j) res.byType(type, j, r, k) = res.value(k, r, j);
            res.firstMark(k, r) = kBlank;
            res.secondMark(k, r) = kBlank;

            bool primaryOver = false, secondaryOver = false;
            for (long j = 1; j <= xj::kValues; ++j) {
                const float v = res.value(k, r, j);
                // Values 1 to 6 are held to the row's own allowable, the later ones to Sps
                // whatever the row type.
                const float limit = j <= kPrimaryValues ? allowable : sps;
                // A value equal to its limit is not an excess.
                if (!(v > limit)) continue;
                (j <= kPrimaryValues ? primaryOver : secondaryOver) = true;
                // The message is posted with component 117 as the current one, and the caller's
                // component is put back straight after, so later messages keep their own
                // component.
                float& current = e.run.rc(rc::CurrentComponent);
                const float kept = current;
                current = kJointComponent;
                PUTMSG(e, kValueMessages[static_cast<std::size_t>(j - 1)], msg::Warning, 0, 0, 0,
                       v, limit);
                current = kept;
            }
            if (primaryOver) {
                res.firstMark(k, r) = kMark;
                // This flag and the secondary one in the input block are only ever raised here, so
                // a single row over its limit in either set is enough to leave them at 1.
                res.overLimit = 1;
            }
            if (secondaryOver) {
                res.secondMark(k, r) = kMark;
                e.expjoints.extJointIn.setInt2(xj::InOverLimit, 1);
            }
        }
    }

    // Envelopes over all rows of both sets.
    std::array<float, xj::kValues> largest{};
    // Value 4 also needs its largest signed value. It starts from a real entry and not from 0, so
    // that a run of negative values is not hidden by the starting value.
    float largestSigned4 = res.value(1, 1, 4);
    for (long k = 1; k <= xj::kSets; ++k)
        for (long r = 1; r <= xj::kRows; ++r)
            for (long j = 1; j <= xj::kValues; ++j) {
                const float v = res.value(k, r, j);
                float& big = largest[static_cast<std::size_t>(j - 1)];
                big = std::max(big, std::fabs(v));
                if (j == 4) largestSigned4 = std::max(largestSigned4, v);
            }
    for (long j = 1; j <= xj::kEnvelopes; ++j)
        res.envelope(j) = largest[static_cast<std::size_t>(j - 1)];
    // Must follow the loop above, which would otherwise overwrite it. With values 4 of -8 and 5 as
    // the extremes, the envelope becomes 5, not the 8 of the largest magnitude.
    res.envelope(4) = std::fabs(largestSigned4);
    res.header(xj::HeaderLargestValue10) = largest[xj::kValues - 1];

    // Per-type maxima over the rows of each type; knuckle rows of types 2 and 3 left out.
    res.typeMax.fill(kTinyMax);
    for (long k = 1; k <= xj::kSets; ++k)
        for (long j = 1; j <= xj::kValues; ++j)
            for (long type = 1; type <= xj::kTypes; ++type)
                for (long r = 1; r <= n; ++r) {
                    if (res.row(r).type != type) continue;
                    // Knuckle rows are told apart here by their stored allowable, not by their
                    // text: with S = 20 and Sps = 60, 60 > 30 drops the row, while a plain row
                    // holds exactly 30 and stays. This relies on the first loop having filled
                    // allowableB.
                    if ((type == 2 || type == 3) &&
                        res.allowableB(ExtJointResCom::perRow(k, r)) > kKnuckleFactor * s)
                        continue;
                    float& top = res.maxByType(type, j, k);
                    top = std::max(top, res.byType(type, j, r, k));
                }
    res.typeSummary.fill(kTinyMax);
    for (long k = 1; k <= xj::kSets; ++k)
        for (long type = 1; type <= xj::kTypes; ++type)
            for (long j = 1; j <= kPrimaryValues; ++j) {
                // Built from the maxima just found, so it has to come after them. Only values 1 to
                // 6 enter, giving one primary figure per type and set.
                float& top = res.summaryByType(type, k);
                top = std::max(top, res.maxByType(type, j, k));
            }
}

}  // namespace kalvo
