// The tube layout against published tube counts: a band, not an exact value (the exact
// check of the layout is the 38-tube reference bundle).

#include <gtest/gtest.h>

#include <memory>

#include "bundle/state.h"
#include "bundle/tema_defaults.h"
#include "bundle/tublay.h"
#include "engine.h"
#include "materials/bolting.h"
#include "published_counts.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace layout_plausibility_test {

// Fixed tubesheets (L family), class C, 3/8 in shell and channel walls: the outer tube limit
// of the TEMA defaults, 30-degree pitch, one pass, a 25 % horizontal cut. The count lies
// between 100 % and 130 % of Kern's (his layouts keep an entrance area free).
TEST(LayoutPlausibility, KernOnePassCounts) {
    for (const test::PublishedCount& c : test::kKernOnePass) {
        SCOPED_TRACE(test::caseTrace("shell of " + std::to_string(c.shellID) + " in",
                                     "Kern, Appendix Table 9 (Ray and Das, Table 4.8b)"));
        test::RunTree tree;
        Engine& e = *tree.e;
        test::setUsAsmeRun(e);
        BOLTAB(e, e.materials.boltTable, {}, 1.f, 1.f);
        StemaInput in;
        in.ts = in.tc = 0.375f;
        in.Ds = in.Dc = c.shellID + 0.75f;
        in.rearType = 10;
        in.temaClass = 2;
        in.s = 20.f;
        const StemaResult s = V_STEMA(e, in);
        ASSERT_GT(s.outerLimit, 0.f);

        TubLayArgs a;
        a.unitSystem = 1.f;
        a.shellTypeNo = 1.f;
        a.rearHeadNo = 1.f;
        a.temaClass = 2.f;
        a.shellID = c.shellID;
        a.otlDiam = s.outerLimit;
        a.tubeOD = test::kPublishedTubeOD;
        a.tubePitch = test::kPublishedPitch;
        a.pattern = 1.f;
        a.passes = 1.f;
        a.bafType = 1.f;
        a.bafCut = 0.25f;
        a.bafOrient = 1.f;
        V_TUBLAY(e, a);
        const float ratio =
            static_cast<float>(e.tubeLayout.tubeNumBest) / static_cast<float>(c.tubes);
        EXPECT_GE(ratio, 1.f) << e.tubeLayout.tubeNumBest << " tubes, limit " << s.outerLimit;
        EXPECT_LE(ratio, 1.3f) << e.tubeLayout.tubeNumBest << " tubes, limit " << s.outerLimit;
    }
}

}  // namespace layout_plausibility_test
}  // namespace
}  // namespace kalvo
