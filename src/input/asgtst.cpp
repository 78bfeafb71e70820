// Test data and side options: the input block 51 to 74 into the master array, and the
// test-pressure ratio of each side (given test pressure over design pressure).

#include "core/cells/bolting.h"
#include "core/cells/cylinder.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/slots.h"
#include "core/slots.h"
#include "engine.h"
#include "input/assign.h"

namespace kalvo {

namespace {

constexpr float kDefaultTestRatio = 1.43f;
constexpr float kConstructionLimit = 1.f;  // flange construction selector under design code 3
// Slots of the single copies and of the side pairs.

// The ratio of one side: the given ratio, or test over design pressure when a test
// pressure is given; 1.43 when that leaves exactly 0.
float testRatio(float given, float test, float design) {
    float ratio = given;
    // A test pressure against a design pressure that is not positive gives no ratio: the
    // given one stands.
    if (test > 0.f && design > 0.f) ratio = test / design;
    if (ratio == 0.f) ratio = kDefaultTestRatio;
    return ratio;
}

void copyPair(Engine& e, long s, long firstInput) {
    e.master.M(cells::side::ShellPairValue, s) = e.input.cell(firstInput);
    e.master.M(cells::side::TubePairValue, s) = e.input.cell(firstInput + 1);
}

}  // namespace

void ASGTST(Engine& e) {
    MasterArray& m = e.master;
    auto input = [&](long id) -> float& { return e.input.cell(id); };
    // Under design code 3 the body flange construction selectors are at most 1.
    if (input(in::DesignCode) == code::real(code::DesignCode::RuvozSecond))
        for (const long id : {in::FlangeConstruction579, in::FlangeConstruction591})
            if (input(id) > kConstructionLimit) input(id) = kConstructionLimit;
    // Single copies and the pairs of slots 181 to 183.
    m.M(cells::bundle::TubeTestValue) = input(in::TestValue51);
    m.M(cells::bolting::ShankValue) = input(in::TestValue52);
    m.M(cells::side::InspectionCategory, slot::ShellSideSettings) = input(in::TestValue53);
    m.M(cells::side::InspectionCategory, slot::TubeSideSettings) = input(in::TestValue54);
    for (long s = slot::FirstSidePair; s < slot::TestRatios; ++s)
        copyPair(e, s, in::FirstSidePair + 2 * (s - slot::FirstSidePair));
    // Test-pressure ratios.
    m.M(cells::cylinder::ShellTestRatio) =
        testRatio(input(in::ShellTestRatio), m.M(cells::side::TestPressure, slot::ShellSide),
                  m.M(cells::side::DesignPressure, slot::ShellSide));
    m.M(cells::cylinder::TubeTestRatio) =
        testRatio(input(in::TubeTestRatio), m.M(cells::side::TestPressure, slot::TubeSide),
                  m.M(cells::side::DesignPressure, slot::TubeSide));
    // The pairs of slots 185 and 188 to 192.
    copyPair(e, slot::LastFirstSidePair,
             in::FirstSidePair + 2 * (slot::LastFirstSidePair - slot::FirstSidePair));
    for (long s = slot::SecondSidePair; s <= slot::LastSidePair; ++s)
        copyPair(e, s, in::SecondSidePairs + 2 * (s - slot::SecondSidePair));
}

}  // namespace kalvo
