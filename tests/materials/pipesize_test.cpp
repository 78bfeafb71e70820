// The standard pipe size of a diameter: by nominal size or by outside diameter, in the
// run's units, and the warning for a non-standard pipe of a pipe material. Pipe dimensions
// are the published ASME B36.10M values.

#include "materials/pipesize.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rc_words.h"
#include "engine.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace pipesize_test {

using test::caseTrace;
using test::show;

// Checks PIPSIZ, which turns a diameter into an outside diameter and an index into the pipe table.
// A diameter that matches a size gives that size's table value; one between sizes keeps its own
// value with the index of the next larger pipe, and one above the table gives index 0. The first
// test walks a table of diameters in three unit systems, the second reads the results file for the
// warning.
constexpr const char* kB3610 = "ASME B36.10M outside diameters";

// Both words must agree: systems 2 and 3 measure length in mm, hence 25.4 to the inch for each.
void setUnits(Engine& e, int system) {
    e.run.rc(rc::UnitSystem) = static_cast<float>(system);
    e.run.rc(rc::LengthUnitsPerInch) = system == 1 ? 1.f : 25.4f;
}

// mode 0 tries the nominal sizes before the outside diameters, mode 1 the outside diameters first.
// A diameter of 4.0 therefore gives index 13 with 4.5 in mode 0, but index 12 with 4.0 in mode 1.
struct PipsizCase {
    int units;
    float diameter;
    std::int64_t mode;
    float od;
    std::int64_t index;
    const char* why;
    const char* source;
};
constexpr PipsizCase kPipsiz[] = {
    {1, 4.5f, 0, 4.5f, 13, "no nominal 4.5: OD of NPS 4 (4.500 in)", kB3610},
    {1, 4.0f, 0, 4.5f, 13, "nominal 4 first: NPS 4, OD 4.500 in", kB3610},
    {1, 4.0f, 1, 4.0f, 12, "OD first: 4.000 in is the OD of NPS 3-1/2", kB3610},
    {1, 2.375f, 1, 2.375f, 9, "OD of NPS 2", kB3610},
    {1, 6.62f, 1, 6.625f, 15, "within 0.01 in of the OD of NPS 6", kB3610},
    {1, 6.0f, 0, 6.625f, 15, "nominal 6", kB3610},
    {1, 14.f, 0, 14.f, 19, "NPS 14 and up: OD = nominal", kB3610},
    {1, 10.015f, 0, 10.75f, 17, "inside the band max(0.002 d, 0.02) around nominal 10", kB3610},
    {1, 10.03f, 0, 10.03f, 17, "outside the band: next larger OD, diameter kept", kB3610},
    {1, 0.6f, 0, 0.6f, 3, "between sizes: next larger OD 0.675", kB3610},
    {1, 13.9f, 0, 13.9f, 19, "between sizes: next larger OD 14", kB3610},
    {1, 50.f, 0, 50.f, 0, "above every OD", kB3610},
    {2, 150.f, 0, 150.f, 15, "2 mm from nominal 152 and 5.906 in: next larger NPS 6", kB3610},
    {2, 152.f, 0, 168.275f, 15, "nominal 152 mm: OD 6.625 x 25.4", kB3610},
    {2, 153.4f, 0, 168.275f, 15, "1.4 mm from nominal 152: inside the 1.5 mm band", kB3610},
    {2, 153.5f, 0, 153.5f, 15, "1.5 mm from nominal: not strictly inside", kB3610},
    {2, 168.3f, 1, 168.275f, 15, "DN 150 OD 168.3 mm", kB3610},
    {2, 114.3f, 0, 114.3f, 13, "DN 100 OD 114.3 mm = 4.5 in", kB3610},
    {3, 60.3f, 1, 60.325f, 9, "metric run, DN 50 OD 60.3 mm", kB3610},
};

TEST(Pipsiz, ByNominalSizeAndByOutsideDiameter) {
    for (const auto& c : kPipsiz) {
        SCOPED_TRACE(
            caseTrace(c.why, c.source,
                      {show("units", c.units), show("diameter", c.diameter), show("mode", c.mode),
                       show("od", c.od), show("index", c.index), show("tolerance", 1e-4f * c.od)}));
        auto e = test::makeEngine();
        setUnits(*e, c.units);
        // Index 0 is a valid answer, so the outputs start at -1 to expose one that is not written.
        float od = -1.f;
        std::int64_t index = -1;
        PIPSIZ(*e, c.diameter, c.mode, od, index);
        EXPECT_EQ(index, c.index);
        // The tolerance is tight enough to tell the table value from the input: for 168.275 it is
        // 0.017, while the 168.3 asked lies 0.025 away.
        EXPECT_NEAR(od, c.od, 1e-4f * c.od);
    }
}

using test::messagesOf;

TEST(Pipsiz, NonStandardPipeOfAPipeMaterialIsWarned) {
    struct Case {
        float group, diameter;
        bool warned;
        const char* why;
    };
    // 150 mm lies 2 mm from nominal 152, outside the 1.5 mm band, and so counts as non-standard;
    // the group then decides whether that is reported.
    const Case cases[] = {
        {1, 150.f, true, "pipe material group 1"},
        {25, 150.f, true, "pipe material group 25"},
        {10, 150.f, false, "plate material: no warning"},
        {1, 152.f, false, "a standard size: no warning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::RunTree tree(test::RunTree::Install::Empty);
        Engine& e = *tree.e;
        setUnits(e, 2);
        e.run.rc(rc::CurrentComponent) = 61.f;
        // PIPSIZ is given no material: the group comes from the property block, as an earlier
        // property request would leave it.
        e.materials.matProp(matprop::GroupCode) = c.group;
        float od = 0.f;
        std::int64_t index = 0;
        const std::string lines = messagesOf(tree, [&] { PIPSIZ(e, c.diameter, 0, od, index); });
        if (c.warned) {
            EXPECT_EQ(lines, "Message,Warning; 278;61;150.000000; 0;0.000000; 0,0\n");
        } else {
            EXPECT_EQ(lines, "");
        }
    }
}

}  // namespace pipesize_test
}  // namespace
}  // namespace kalvo
