// Material-dependent defaults: plate thickness rounding by the material's thickness band
// and the default corrosion allowance. Expected values are worked by hand from the rules
// and the made-up thickness bands below.

#include "materials/matdefaults.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rc_words.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_libraries.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace matdefaults_test {

using test::caseTrace;
using test::show;

void setUnits(Engine& e, int system) {
    e.run.rc(rc::UnitSystem) = static_cast<float>(system);
    e.run.rc(rc::LengthUnitsPerInch) = system == 1 ? 1.f : 25.4f;
}

// An ASME material library of materials by group code and type index.
struct Material {
    long number;
    float group, type;
};
void install(test::FakeKorlind& lib, std::initializer_list<Material> mats) {
    for (const auto& m : mats)
        lib.materials[m.number].generalData = {{matprop::GroupCode, m.group},
                                               {matprop::TypeIndex, m.type}};
}

// Thickness groups of type index 2 in a US run with material data in inches: band 1 up to
// 1.0 in by 1/16, band 2 up to 2.0 in by 1/8, above by 1/4; SI steps 1, 2 and 5 mm; minimum
// 3/16 in. Type index 1 holds other numbers, so a wrong column shows.
void setThicknessGroups(Engine& e) {
    const float type2[] = {0, 0, 1.0f, 2.0f, 0.0625f, 0.125f, 0.25f, 1.f, 2.f, 5.f, 0.1875f};
    for (int g = 3; g <= 11; ++g) {
        e.run.rc(rc::ThicknessGroup(g, 2)) = type2[g - 1];
        e.run.rc(rc::ThicknessGroup(g, 1)) = 0.3f;  // decoy
    }
    e.run.rc(rc::ThicknessGroup(5, 3)) = 0.f;  // type 3: no steps in the table
    e.run.rc(31) = 1.f;
    e.run.rc(rc::LengthStep) = 0.125f;
}

constexpr const char* kByHand = "worked by hand from the thickness bands";

struct RougCase {
    int units;
    float thickness, direction, material, expected;
    const char* why;
    const char* source;
};
constexpr RougCase kRoug[] = {
    {1, 0.3f, 1.f, 1012.f, 0.3125f, "band 1, up to 1/16", kByHand},
    {1, 0.3f, -1.f, 1012.f, 0.25f, "band 1, down to 1/16", kByHand},
    {1, 0.25f, 1.f, 1012.f, 0.25f, "on a step stays", kByHand},
    {1, 0.1f, 1.f, 1012.f, 0.1875f, "below the minimum: the minimum", kByHand},
    {1, 1.3f, 1.f, 1012.f, 1.375f, "band 2, up to 1/8", kByHand},
    {1, 1.3f, -1.f, 1012.f, 1.25f, "band 2, down to 1/8", kByHand},
    {1, 2.1f, 1.f, 1012.f, 2.25f, "band 3, up to 1/4", kByHand},
    {1, 0.3f, 1.f, 1101.f, 0.375f, "group code 101: the general step 1/8", kByHand},
    {1, 0.3f, 1.f, 500.f, 0.375f, "a default material (type index 0): the general step", kByHand},
    {1, 0.3f, 1.f, 1200.f, 0.375f, "no step in the table: the general step", kByHand},
    {1, 0.3f, 1.f, 1300.f, 0.375f, "type index beyond the 20 columns: the general step", kByHand},
    // SI run: limits scaled by 25.4 (data in inches), steps in mm.
    {2, 7.3f, 1.f, 1012.f, 8.f, "SI band 1, up to 1 mm", kByHand},
    {2, 7.3f, -1.f, 1012.f, 7.f, "SI band 1, down to 1 mm", kByHand},
    {2, 31.f, 1.f, 1012.f, 32.f, "SI above 25.4 mm, up to 2 mm", kByHand},
    {2, 61.f, 1.f, 1012.f, 65.f, "SI above 50.8 mm, up to 5 mm", kByHand},
    {2, 3.f, 1.f, 1012.f, 5.f, "SI below the minimum 3/16 x 25.4 = 4.7625 mm, then up to 1 mm",
     kByHand},
};

TEST(Roug, RoundsToTheMaterialsThicknessStep) {
    for (const auto& c : kRoug) {
        const float tolerance = 1e-5f * c.expected;
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("units", c.units), show("thickness", c.thickness),
                                show("direction", c.direction), show("material", c.material),
                                show("expected", c.expected), show("tolerance", tolerance)}));
        auto e = test::makeEngine();
        test::FakeKorlind lib;
        install(lib, {{1012, 10, 2}, {1101, 101, 2}, {1200, 10, 3}, {1300, 10, 21}});
        lib.trace = &e->run.trace;
        e->platform.setKorlind(&lib);
        setUnits(*e, c.units);
        setThicknessGroups(*e);
        if (c.units == 2) {
            e->run.rc(31) = 25.4f;
            e->run.rc(rc::LengthStep) = 1.f;
        }
        e->run.trace.setWord(TraceCtl::kCurrentTag, "CALR");
        EXPECT_NEAR(ROUG(*e, c.thickness, c.direction, c.material), c.expected, tolerance);
        // One general data request, made with ROUG in hand (a default material, 1000 or
        // below, is answered without the library); the caller's tag comes back.
        if (c.material > 1000.f) {
            ASSERT_EQ(lib.calls.size(), 1u);
            EXPECT_EQ(lib.calls[0].request.position, 1.f);
            EXPECT_EQ(lib.calls[0].request.material, static_cast<std::int64_t>(c.material));
            EXPECT_EQ(lib.calls[0].tag, "ROUG");
        } else {
            EXPECT_TRUE(lib.calls.empty());
        }
        EXPECT_EQ(e->run.trace.word(TraceCtl::kCurrentTag), "CALR");
    }
}

constexpr float kUntouched = 7.f;
constexpr const char* kTema = "TEMA carbon steel allowance: 1/8 in class R, 1/16 in B and C";

struct CoroCase {
    int units;
    float temaClass, material, expected;
    const char* why;
    const char* source;
};
constexpr CoroCase kCoro[] = {
    {1, 1.f, 1012.f, 0.0625f, "class B: 1/16 in", kTema},
    {1, 2.f, 1012.f, 0.0625f, "class C: 1/16 in", kTema},
    {1, 3.f, 1012.f, 0.125f, "class R: 1/8 in", kTema},
    {1, 3.f, 1520.f, 0.125f, "class R, type index 2 still gets the allowance", kTema},
    {1, 3.f, 1530.f, 0.f, "type index 3: none", "the rule: no default for alloys"},
    {2, 3.f, 1012.f, 3.175f, "class R in an SI run", "worked by hand: 1/8 x 25.4 mm"},
    {3, 1.f, 1012.f, 1.5875f, "class B in a metric run", "worked by hand: 1/16 x 25.4 mm"},
    {2, 1.f, 1530.f, 0.f, "type index 3 in an SI run", "the rule: no default for alloys"},
    {2, 3.f, 0.f, kUntouched, "material 0 leaves the allowance", "the rule"},
    {1, 3.f, -5.f, kUntouched, "negative material leaves the allowance", "the rule"},
};

TEST(Coro, DefaultCorrosionAllowance) {
    constexpr float kTolerance = 1e-6f;
    for (const auto& c : kCoro) {
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("units", c.units), show("class", c.temaClass), show("material", c.material),
             show("expected", c.expected), show("tolerance", kTolerance)}));
        auto e = test::makeEngine();
        test::FakeKorlind lib;
        install(lib, {{1012, 10, 1}, {1520, 10, 2}, {1530, 30, 3}});
        lib.trace = &e->run.trace;
        e->platform.setKorlind(&lib);
        setUnits(*e, c.units);
        float allowance = kUntouched;
        CORO(*e, c.temaClass, c.material, allowance);
        EXPECT_NEAR(allowance, c.expected, kTolerance);
        if (c.material > 0.f) {
            ASSERT_EQ(lib.calls.size(), 1u);
            EXPECT_EQ(lib.calls[0].request.position, 1.f);
            EXPECT_EQ(lib.calls[0].tag, "CORO");
        } else {
            EXPECT_TRUE(lib.calls.empty());
        }
    }
}

}  // namespace matdefaults_test
}  // namespace
}  // namespace kalvo
