// The end checks of an EN 13445 job: the temperature limit of type-11 body flanges and the
// case scan of the EN tubesheet block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing/steps.h"
#include "closing_bench.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace enchk_test {

TEST(EnEndChecks, Type11FlangeTemperature) {
    struct Case {
        float units, temperature, type;
        bool material, warned;
        float celsius;
        const char* why;
    };
    // (702 - 32) x 5/9 = 372.22 C; (690 - 32) x 5/9 = 365.56 C.
    const Case cases[] = {
        {1.f, 702.f, 11.f, true, true, 372.222f, "US job, 702 F"},
        {1.f, 690.f, 11.f, true, false, 0.f, "US job, 690 F"},
        {2.f, 371.f, 11.f, true, true, 371.f, "SI job, 371 C"},
        {2.f, 370.f, 11.f, true, false, 0.f, "SI job, 370 C is the limit itself"},
        {2.f, 500.f, 12.f, true, false, 0.f, "type 12"},
        {2.f, 500.f, 11.f, false, false, 0.f, "no material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.M(cells::general::UnitSystem) = c.units;
        const long p = slot::FirstBodyFlange;  // flange 17, material record 1
        if (c.material) b.M(col::Material, p) = 1107.f;
        b.M(col::TypeCode, p) = c.type;
        b.e.div2.recFlg(1)(div2w::FlangeTemperature) = c.temperature;
        const auto got = test::postedMessages(b.results([&] { ENCHK(b.e); }));
        if (!c.warned) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, "Warning");
        EXPECT_EQ(got[0].number, code::msgno::EnFlangeType11Hot);
        EXPECT_EQ(got[0].component, p);
        EXPECT_NEAR(got[0].value1, c.celsius, 1e-2f);
        EXPECT_EQ(got[0].value2, 0.f);
    }
}

TEST(EnEndChecks, CaseScan) {
    test::ClosingBench b;
    // The block as the system leaves it: zeros, nothing posted.
    EXPECT_TRUE(test::postedMessages(b.results([&] { ENCHK(b.e); })).empty());
    // Case 2: |R| = 120 above R' = 100 and above the compression limit T = 90: 362 on the
    // tubesheet, 363 on the tubes; |P| = 50 holds against P' = 60.
    EnTubesheetCases& c = b.e.closing.enCases;
    c.at(encase::R, 2) = -120.f;
    c.at(encase::RLimit, 2) = 100.f;
    c.at(encase::T, 2) = 90.f;
    c.at(encase::P, 2) = 50.f;
    c.at(encase::PLimit, 2) = 60.f;
    const auto got = test::postedMessages(b.results([&] { ENCHK(b.e); }));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].number, code::msgno::EnTubeAxial);
    EXPECT_EQ(got[0].component, slot::FrontTubesheet);
    EXPECT_EQ(got[1].number, code::msgno::EnTubeBuckling);
    EXPECT_EQ(got[1].component, slot::Tubes);
}

}  // namespace enchk_test
}  // namespace
}  // namespace kalvo
