// A tubesheet as made for the parts laid out around it: the total and base metal the
// tubesheet step records, and the plate and its cladding where no plate is formed yet.

#include "core/tubesheet_made.h"

#include <gtest/gtest.h>

#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace tubesheet_made_test {

namespace ts = cells::tubesheet;
using test::caseTrace;

TEST(TubesheetMade, TotalAndBaseMetalFromThePlateRecord) {
    struct Case {
        float plate, cladding, base, total;  // base and total: the step's record (0: none)
        float wantTotal, wantBase;
        const char* why;
    };
    const Case kCases[] = {
        {1.5625f, 0.25f, 1.375f, 1.625f, 1.625f, 1.375f,
         "clad, k = 0.75: the record, never the plate plus the cladding (1.8125)"},
        {1.6875f, 0.f, 1.6875f, 1.6875f, 1.6875f, 1.6875f, "unclad: the plate itself"},
        {1.5625f, 0.25f, 0.f, 0.f, 1.8125f, 1.5625f,
         "no plate formed yet: the plate and the cladding as they stand"},
        {0.f, 0.25f, 1.375f, 1.625f, 0.25f, 0.f,
         "plate cleared for the next pass: the record of the last pass does not stand"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        for (const long t : {slot::FrontTubesheet, slot::RearTubesheet}) {
            MasterArray m;
            const long v = tubesheet_made::valuesSlot(t);
            m.M(col::Thickness, t) = c.plate;
            m.M(col::Thickness, v) = c.cladding;
            m.M(ts::BaseThickness, v) = c.base;
            m.M(ts::TotalThickness, v) = c.total;
            EXPECT_FLOAT_EQ(tubesheet_made::total(m, t), c.wantTotal) << "tubesheet " << t;
            EXPECT_FLOAT_EQ(tubesheet_made::baseMetal(m, t), c.wantBase) << "tubesheet " << t;
            EXPECT_FLOAT_EQ(tubesheet_made::cladding(m, t), c.cladding) << "tubesheet " << t;
        }
    }
    EXPECT_EQ(tubesheet_made::valuesSlot(slot::FrontTubesheet), slot::FrontTshValues);
    EXPECT_EQ(tubesheet_made::valuesSlot(slot::RearTubesheet), slot::RearTshValues);
}

}  // namespace tubesheet_made_test
}  // namespace
}  // namespace kalvo
