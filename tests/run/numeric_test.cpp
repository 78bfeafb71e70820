// Numeric helpers: rounding, plate thickness and corrosion allowance defaults, temperature
// conversion, standard pipe sizes and walls, and interpolation. Expected values are worked by
// hand from the rules; pipe dimensions are the published ASME B36.10M / B36.19M values.

#include "run/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine.h"
#include "materials/prop.h"
#include "report/results.h"
#include "support/test_support.h"

namespace kalvo {
namespace {

using test::FakeHost;
using test::TempDir;

// ---------------------------------------------------------------- rounding and units

struct RndincCase {
    float value, direction, step, expected;
    const char* why;
};
constexpr RndincCase kRndinc[] = {
    {2.0f, 1.f, 0.5f, 2.0f, "on a multiple stays, up"},
    {2.0f, -1.f, 0.5f, 2.0f, "on a multiple stays, down"},
    {2.1f, 1.f, 0.5f, 2.5f, "up to the next multiple"},
    {2.1f, -1.f, 0.5f, 2.0f, "down to the multiple below"},
    {2.000005f, 1.f, 0.5f, 2.0f, "within the 1e-5 tolerance above a multiple stays"},
    {2.000005f, 0.f, 0.5f, 2.5f, "direction 0 rounds up without the tolerance"},
    {2.0f, 0.f, 0.5f, 2.0f, "direction 0 on a multiple"},
    {-1.3f, 1.f, 0.5f, -1.30001f, "negative values come back shifted by the tolerance"},
    {-1.3f, -1.f, 0.5f, -1.29999f, "negative value, down: shifted the other way"},
    {0.3f, 1.f, 0.0625f, 0.3125f, "to 1/16 in"},
    {2.1f, 1.f, 0.f, 2.1f, "a zero step leaves the value"},
};

TEST(Rndinc, UpAndDownWithTolerance) {
    for (const auto& c : kRndinc) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(RNDINC(c.value, c.direction, c.step), c.expected, 2e-6f);
    }
}

struct TmpcnvCase {
    float t, direction, expected;
    const char* why;
};
constexpr TmpcnvCase kTmpcnv[] = {
    {100.f, 2.f, 212.f, "boiling point C to F"},
    {212.f, 1.f, 100.f, "boiling point F to C"},
    {0.f, 2.f, 32.f, "freezing point C to F"},
    {32.f, 1.f, 0.f, "freezing point F to C"},
    {-40.f, 2.f, -40.f, "-40 is the same in both"},
    {-40.f, 1.f, -40.f, "-40 is the same in both"},
    {650.f, 1.f, 343.3333f, "(650 - 32) / 1.8"},
    {37.f, 1.5f, 98.6f, "any direction above 1 is C to F"},
    {98.6f, 0.f, 37.f, "any direction of 1 or less is F to C"},
};

TEST(Tmpcnv, BothWays) {
    for (const auto& c : kTmpcnv) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(TMPCNV(c.t, c.direction), c.expected, 1e-4f);
    }
}

// ---------------------------------------------------------------- material seam

// A small material list standing in for the material dispatcher: group code and type index
// of each material number; every request is recorded with the routine tag in hand.
struct FakeMaterials {
    struct Mat {
        float group, type;
    };
    std::map<int, Mat> mats;
    std::vector<std::string> calls;  // "code/material/tag"

    void install(Engine& e) {
        e.materials.propHook = [this](Engine& en, std::int64_t code, float m, float&, float,
                                      float) {
            calls.push_back(std::to_string(code) + "/" + std::to_string(static_cast<int>(m)) + "/" +
                            std::string(en.run.trace.word(TraceCtl::kCurrentTag)));
            auto it = mats.find(static_cast<int>(m));
            if (it == mats.end()) return;
            en.materials.matProp(matprop::GroupCode) = it->second.group;
            en.materials.matProp(matprop::TypeIndex) = it->second.type;
        };
    }
};

void setUnits(Engine& e, int system) {
    e.run.rc(rc::UnitSystem) = static_cast<float>(system);
    e.run.rc(rc::LengthUnitsPerInch) = system == 1 ? 1.f : 25.4f;
}

TEST(Prop, WithoutTheDispatcherEveryRequestAnswersNoValue) {
    auto e = test::makeEngine();
    e->materials.matProp.word.fill(7.f);
    e->materials.matProp.text.assign("CARBON STEEL");
    float t = 100.f;
    PROP(*e, 5, 1012.f, t, 0.f, 0.f);
    for (long i = 1; i <= 30; ++i) EXPECT_EQ(e->materials.matProp(i), 0.f) << i;
    EXPECT_EQ(e->materials.matProp.text.str(), "CARBON STEEL");  // numeric codes keep it
    PROP(*e, propcode::Name, 1012.f, t, 0.f, 0.f);
    EXPECT_TRUE(e->materials.matProp.text.isBlank());
    EXPECT_EQ(t, 100.f);
}

// Thickness groups of type index 2 in a US run with material data in inches: band 1 up to
// 1.0 in by 1/16, band 2 up to 2.0 in by 1/8, above by 1/4; SI steps 1, 2 and 5 mm; minimum
// 3/16 in. Type index 1 holds other numbers, so a wrong column shows.
void setThicknessGroups(Engine& e) {
    auto word = [&](int g, int type) -> float& { return e.run.rc(300 + 20 * (g - 1) + type); };
    const float type2[] = {0, 0, 1.0f, 2.0f, 0.0625f, 0.125f, 0.25f, 1.f, 2.f, 5.f, 0.1875f};
    for (int g = 3; g <= 11; ++g) {
        word(g, 2) = type2[g - 1];
        word(g, 1) = 0.3f;  // decoy
    }
    word(5, 3) = 0.f;  // type 3: no steps in the table
    e.run.rc(31) = 1.f;
    e.run.rc(rc::LengthStep) = 0.125f;
}

struct RougCase {
    int units;
    float thickness, direction, material, expected;
    const char* why;
};
constexpr RougCase kRoug[] = {
    {1, 0.3f, 1.f, 1012.f, 0.3125f, "band 1, up to 1/16"},
    {1, 0.3f, -1.f, 1012.f, 0.25f, "band 1, down to 1/16"},
    {1, 0.25f, 1.f, 1012.f, 0.25f, "on a step stays"},
    {1, 0.1f, 1.f, 1012.f, 0.1875f, "below the minimum: the minimum"},
    {1, 1.3f, 1.f, 1012.f, 1.375f, "band 2, up to 1/8"},
    {1, 1.3f, -1.f, 1012.f, 1.25f, "band 2, down to 1/8"},
    {1, 2.1f, 1.f, 1012.f, 2.25f, "band 3, up to 1/4"},
    {1, 0.3f, 1.f, 1101.f, 0.375f, "group code 101: the general step 1/8"},
    {1, 0.3f, 1.f, 500.f, 0.375f, "type index 0: the general step"},
    {1, 0.3f, 1.f, 1200.f, 0.375f, "no step in the table: the general step"},
    {1, 0.3f, 1.f, 1300.f, 0.375f, "type index beyond the 20 columns: the general step"},
    // SI run: limits scaled by 25.4 (data in inches), steps in mm.
    {2, 7.3f, 1.f, 1012.f, 8.f, "SI band 1, up to 1 mm"},
    {2, 7.3f, -1.f, 1012.f, 7.f, "SI band 1, down to 1 mm"},
    {2, 31.f, 1.f, 1012.f, 32.f, "SI above 25.4 mm, up to 2 mm"},
    {2, 61.f, 1.f, 1012.f, 65.f, "SI above 50.8 mm, up to 5 mm"},
    {2, 3.f, 1.f, 1012.f, 5.f, "SI below the minimum 4.7625 mm, then up to 1 mm"},
};

TEST(Roug, RoundsToTheMaterialsThicknessStep) {
    for (const auto& c : kRoug) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        FakeMaterials mats;
        mats.mats = {
            {1012, {10, 2}}, {1101, {101, 2}}, {500, {100, 0}}, {1200, {10, 3}}, {1300, {10, 21}}};
        mats.install(*e);
        setUnits(*e, c.units);
        setThicknessGroups(*e);
        if (c.units == 2) {
            e->run.rc(31) = 25.4f;
            e->run.rc(rc::LengthStep) = 1.f;
        }
        e->run.trace.setWord(TraceCtl::kCurrentTag, "CALR");
        EXPECT_NEAR(ROUG(*e, c.thickness, c.direction, c.material), c.expected, 1e-5f * c.expected);
        ASSERT_EQ(mats.calls.size(), 1u);
        EXPECT_EQ(mats.calls[0], "1/" + std::to_string(static_cast<int>(c.material)) + "/ROUG");
        EXPECT_EQ(e->run.trace.word(TraceCtl::kCurrentTag), "CALR");
    }
}

struct CoroCase {
    int units;
    float temaClass, material, expected;
    const char* why;
};
constexpr float kUntouched = 7.f;
constexpr CoroCase kCoro[] = {
    {1, 1.f, 1012.f, 0.0625f, "class B: 1/16 in"},
    {1, 2.f, 1012.f, 0.0625f, "class C: 1/16 in"},
    {1, 3.f, 1012.f, 0.125f, "class R: 1/8 in"},
    {1, 3.f, 2000.f, 0.125f, "class R, type index 2 still gets the allowance"},
    {1, 3.f, 3000.f, 0.f, "type index 3: none"},
    {2, 3.f, 1012.f, 3.175f, "class R in an SI run: 1/8 x 25.4 mm"},
    {3, 1.f, 1012.f, 1.5875f, "class B in a metric run: 1/16 x 25.4 mm"},
    {2, 1.f, 3000.f, 0.f, "type index 3 in an SI run"},
    {2, 3.f, 0.f, kUntouched, "material 0 leaves the allowance"},
    {1, 3.f, -5.f, kUntouched, "negative material leaves the allowance"},
};

TEST(Coro, DefaultCorrosionAllowance) {
    for (const auto& c : kCoro) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        FakeMaterials mats;
        mats.mats = {{1012, {10, 1}}, {2000, {10, 2}}, {3000, {30, 3}}};
        mats.install(*e);
        setUnits(*e, c.units);
        float allowance = kUntouched;
        CORO(*e, c.temaClass, c.material, allowance);
        EXPECT_NEAR(allowance, c.expected, 1e-6f);
        if (c.material > 0.f) {
            ASSERT_EQ(mats.calls.size(), 1u);
            EXPECT_EQ(mats.calls[0].substr(0, 2), "1/");
            EXPECT_EQ(mats.calls[0].substr(mats.calls[0].size() - 4), "CORO");
        } else {
            EXPECT_TRUE(mats.calls.empty());
        }
    }
}

// ---------------------------------------------------------------- pipe sizes and walls

struct PipsizCase {
    int units;
    float diameter;
    std::int64_t mode;
    float od;
    std::int64_t index;
    const char* why;
};
constexpr PipsizCase kPipsiz[] = {
    {1, 4.5f, 0, 4.5f, 13, "no nominal 4.5: OD of NPS 4 (4.500 in)"},
    {1, 4.0f, 0, 4.5f, 13, "nominal 4 first: NPS 4, OD 4.500 in"},
    {1, 4.0f, 1, 4.0f, 12, "OD first: 4.000 in is the OD of NPS 3-1/2"},
    {1, 2.375f, 1, 2.375f, 9, "OD of NPS 2"},
    {1, 6.62f, 1, 6.625f, 15, "within 0.01 in of the OD of NPS 6"},
    {1, 6.0f, 0, 6.625f, 15, "nominal 6"},
    {1, 14.f, 0, 14.f, 19, "NPS 14 and up: OD = nominal"},
    {1, 10.015f, 0, 10.75f, 17, "inside the band max(0.002 d, 0.02) around nominal 10"},
    {1, 10.03f, 0, 10.03f, 17, "outside the band: next larger OD, diameter kept"},
    {1, 0.6f, 0, 0.6f, 3, "between sizes: next larger OD 0.675"},
    {1, 13.9f, 0, 13.9f, 19, "between sizes: next larger OD 14"},
    {1, 50.f, 0, 50.f, 0, "above every OD"},
    {2, 150.f, 0, 150.f, 15, "2 mm from nominal 152 and 5.906 in: next larger NPS 6"},
    {2, 152.f, 0, 168.275f, 15, "nominal 152 mm: OD 6.625 x 25.4"},
    {2, 153.4f, 0, 168.275f, 15, "1.4 mm from nominal 152: inside the 1.5 mm band"},
    {2, 153.5f, 0, 153.5f, 15, "1.5 mm from nominal: not strictly inside"},
    {2, 168.3f, 1, 168.275f, 15, "DN 150 OD 168.3 mm"},
    {2, 114.3f, 0, 114.3f, 13, "DN 100 OD 114.3 mm = 4.5 in"},
    {3, 60.3f, 1, 60.325f, 9, "metric run, DN 50 OD 60.3 mm"},
};

TEST(Pipsiz, ByNominalSizeAndByOutsideDiameter) {
    for (const auto& c : kPipsiz) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        setUnits(*e, c.units);
        float od = -1.f;
        std::int64_t index = -1;
        PIPSIZ(*e, c.diameter, c.mode, od, index);
        EXPECT_EQ(index, c.index);
        EXPECT_NEAR(od, c.od, 1e-4f * c.od);
    }
}

// The message lines of the results file after `run`.
template <typename F>
std::string messagesOf(Engine& e, const TempDir& dir, F run) {
    const std::string path = dir.str() + "job.RES";
    OpenResultsFile(e, path.c_str());
    run();
    CloseResultsFile(e);
    std::string lines;
    for (std::string s = test::readFile(path), line; !s.empty();) {
        const auto eol = s.find('\n');
        line = s.substr(0, eol);
        s = eol == std::string::npos ? "" : s.substr(eol + 1);
        if (line.rfind("Message,", 0) == 0) lines += line + "\n";
    }
    return lines;
}

TEST(Pipsiz, NonStandardPipeOfAPipeMaterialIsWarned) {
    struct Case {
        float group, diameter;
        bool warned;
        const char* why;
    };
    const Case cases[] = {
        {1, 150.f, true, "pipe material group 1"},
        {25, 150.f, true, "pipe material group 25"},
        {10, 150.f, false, "plate material: no warning"},
        {1, 152.f, false, "a standard size: no warning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        auto e = test::makeEngine();
        setUnits(*e, 2);
        e->run.rc(rc::CurrentComponent) = 61.f;
        e->materials.matProp(matprop::GroupCode) = c.group;
        float od = 0.f;
        std::int64_t index = 0;
        const std::string lines =
            messagesOf(*e, dir, [&] { PIPSIZ(*e, c.diameter, 0, od, index); });
        if (c.warned) {
            EXPECT_EQ(lines, "Message,Warning; 278;61;150.000000; 0;0.000000; 0,0\n");
        } else {
            EXPECT_EQ(lines, "");
        }
    }
}

struct PipscCase {
    int units;
    std::int64_t type, size, schedule;
    float carbonOption, alloyOption, required, expected;
    const char* why;
};
constexpr PipscCase kPipsc[] = {
    {1, 1, 9, 0, 0, 0, 0.15f, 0.154f, "NPS 2: schedules raised to 20, none; STD 0.154"},
    {1, 1, 9, 3, 0, 0, 0.15f, 0.f, "schedule 10 asked of NPS 2: no such wall"},
    {1, 1, 18, 0, 3, 0, 0.35f, 0.406f, "option 3: schedule 40 and up, STD 0.375 not admitted"},
    {1, 1, 18, 0, 0, 0, 0.35f, 0.375f, "option 0: STD 0.375 admitted"},
    {1, 1, 18, 0, 0, 0, 0.20f, 0.250f, "NPS 12, option 0: schedule 20"},
    {1, 1, 18, 0, 2, 0, 0.20f, 0.375f, "NPS 12, option 2: STD and up"},
    {1, 1, 18, 0, 3, 0, 0.20f, 0.406f, "NPS 12, option 3: schedule 40 and up"},
    {1, 1, 18, 0, 1, 0, 0.17f, 0.180f, "NPS 12, option 1: no raise, 10S 0.180"},
    {1, 1, 18, 0, 0, 0, 0.17f, 0.250f, "NPS 12, option 0: 10S raised to 20"},
    {1, 1, 9, 0, 1, 0, 0.06f, 0.109f, "carbon steel has no 5S: 10S 0.109"},
    {1, 3, 9, 0, 0, 0, 0.06f, 0.065f, "alloy: 5S 0.065"},
    {1, 3, 9, 0, 0, 1, 0.06f, 0.109f, "alloy, option 1: 10S and up"},
    {1, 1, 9, 0, 0, 0, 0.218f, 0.218f, "exactly XS"},
    {1, 1, 19, 15, 0, 0, 0.5f, 0.f, "NPS 14 has no XXS"},
    {1, 1, 16, 15, 0, 0, 0.5f, 0.875f, "NPS 8 XXS 0.875"},
    {1, 3, 24, 0, 0, 0, 2.2f, 2.344f, "NPS 24 schedule 160"},
    {2, 1, 9, 0, 0, 0, 3.0f, 3.9116f, "SI: 3 mm = 0.118 in; STD 0.154 in = 3.9116 mm"},
    {2, 1, 9, 0, 0, 0, 3.9116f, 3.9116f, "SI: exactly STD"},
};

TEST(Vpipsc, ScheduleWalls) {
    for (const auto& c : kPipsc) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        setUnits(*e, c.units);
        e->run.rc(180) = c.carbonOption;
        e->run.rc(169) = c.alloyOption;
        float wall = -1.f;
        V_PIPSC(*e, c.type, c.size, c.schedule, c.required, wall, {});
        EXPECT_NEAR(wall, c.expected, 1e-5f * std::max(1.f, c.expected));
    }
}

TEST(Vpipsc, NoAdmissibleWall) {
    struct Case {
        float component;
        std::int64_t size;
        float cell3428, cell3429, cell3430, expected;
        const char* message;
        const char* why;
    };
    // Required 0.5 in on NPS 2: the thickest wall is XXS 0.436.
    const Case cases[] = {
        {12, 9, 0, 0, 0, 0.5f, "Message,Warning; 201;12;0.000000; 0;0.000000; 0,0\n", "a shell"},
        {12, 0, 0, 0, 0, 0.5f, "Message,Warning; 201;12;0.000000; 0;0.000000; 0,0\n", "size 0"},
        {12, 40, 0, 0, 0, 0.5f, "Message,Warning; 201;12;0.000000; 0;0.000000; 0,0\n",
         "a size beyond the table"},
        {95, 9, 0, 2, 0, 9999.f, "Message,Warning;  54;95;0.000000; 0;0.000000; 0,0\n",
         "pad, option 2 from the larger of 3428 and 3429"},
        {165, 9, 2, 1, 0, 9999.f, "Message,Warning;  54;165;0.000000; 0;0.000000; 0,0\n",
         "pad of the second range, option 2"},
        {95, 9, 0, 2, 1, 0.5f, "", "pad, cell 3430 overrides with option 1"},
        {100, 9, 0, 0, 0, 0.5f, "", "pad, option 0: the required wall, no message"},
        {101, 9, 0, 2, 0, 0.5f, "Message,Warning; 201;101;0.000000; 0;0.000000; 0,0\n",
         "component 101 is no pad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        auto e = test::makeEngine();
        setUnits(*e, 1);
        e->run.rc(rc::CurrentComponent) = c.component;
        std::vector<float> master(6200, 0.f);
        master[3427] = c.cell3428;
        master[3428] = c.cell3429;
        master[3429] = c.cell3430;
        float wall = -1.f;
        const std::string lines =
            messagesOf(*e, dir, [&] { V_PIPSC(*e, 1, c.size, 0, 0.5f, wall, master); });
        EXPECT_EQ(wall, c.expected);
        EXPECT_EQ(lines, c.message);
    }
}

TEST(Vpipsc, TraceLines) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    setUnits(*e, 1);
    e->run.rc(rc::CurrentComponent) = 12.f;
    e->run.trace.setWord(TraceCtl::kCurrentTag, "NOZZ");
    float wall = 0.f;
    V_PIPSC(*e, 1, 9, 0, 0.15f, wall, {});
    EXPECT_TRUE(host.logs.empty());  // not traced

    e->run.trace.setWord(1, "TRAC");
    e->run.trace.setWord(2, "PIPS");
    V_PIPSC(*e, 1, 9, 0, 0.15f, wall, {});
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[0], " --- Exit V_PIPSC --- Component   12");
    EXPECT_EQ(host.logs[1],
              " INDX=     1  ISY=     9  ISCH=     0  THK=     0.1500  ATK=     0.1540");
    EXPECT_EQ(e->run.trace.word(TraceCtl::kCurrentTag), "NOZZ");
}

// ---------------------------------------------------------------- interpolation

struct LinintCase {
    float x, x1, x2, y1, y2, expected;
    const char* why;
};
constexpr LinintCase kLinint[] = {
    {5.f, 0.f, 10.f, 0.f, 100.f, 50.f, "midpoint"},
    {2.f, 1.f, 3.f, 10.f, 30.f, 20.f, "midpoint, offset"},
    {15.f, 0.f, 10.f, 0.f, 100.f, 150.f, "extrapolated"},
    {7.f, 10.f, 0.f, 100.f, 0.f, 70.f, "points in falling order"},
    {5.f, 4.f, 4.f, 7.f, 9.f, 7.f, "equal abscissae: the first point"},
};

TEST(Linint, StraightLine) {
    for (const auto& c : kLinint) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(LININT(c.x, c.x1, c.x2, c.y1, c.y2), c.expected, 1e-4f);
    }
}

struct Intrp2Case {
    float x1, y1, x2, y2, x, y;
    std::int64_t scale, direction;
    float xOut, yOut;
    const char* why;
};
constexpr Intrp2Case kIntrp2[] = {
    {0, 0, 10, 100, 5, -1, 1, 1, 5, 50, "linear, y from x"},
    {0, 0, 10, 100, -1, 25, 1, 2, 2.5f, 25, "linear, x from y"},
    {0, 1, 10, 100, 5, -1, 2, 1, 5, 10, "log y: exp(ln 100 / 2)"},
    {1, 1, 100, 3, 10, -1, 3, 1, 10, 2, "log x: 1 + 2 ln 10 / ln 100"},
    {1, 1, 10, 100, 5, -1, 4, 1, 5, 25, "log-log through y = x^2"},
    {1, 1, 10, 100, -1, 25, 4, 2, 5, 25, "log-log, x from y on y = x^2"},
    {1, 1, 100, 3, -1, 2, 3, 2, 10, 2, "log x, x from y"},
    {3, 7, 3, 7, 100, -1, 1, 1, 100, 7, "both points equal: y1 whatever x"},
    {3, 7, 3, 7, -1, 50, 4, 2, 3, 50, "both points equal, x from y: x1"},
    {3, 7, 3, 9, 5, -1, 1, 1, 5, -1, "equal abscissae: y unchanged"},
    {1, 7, 5, 7, -1, 7, 1, 2, -1, 7, "equal ordinates, x from y: x unchanged"},
    // A logarithm of 0 or less: the value of the nearer point.
    {0, 0, 10, 100, 2, -1, 2, 1, 2, 0, "log y with y1 = 0, x nearer x1"},
    {0, 0, 10, 100, 8, -1, 2, 1, 8, 100, "log y with y1 = 0, x nearer x2"},
    {0, 5, 10, 9, 1, -1, 3, 1, 1, 5, "log x with x1 = 0"},
    {1, 5, 10, 9, -2, -1, 3, 1, -2, 5, "log x of a negative x"},
    {1, 1, 2, 100, -1, 0, 2, 2, 1, 0, "log y of y = 0, x from y"},
};

TEST(Intrp2, LinearAndLogarithmic) {
    for (const auto& c : kIntrp2) {
        SCOPED_TRACE(c.why);
        float x = c.x, y = c.y;
        INTRP2(c.x1, c.y1, c.x2, c.y2, x, y, c.scale, c.direction);
        EXPECT_NEAR(x, c.xOut, 1e-4f * std::max(1.f, std::fabs(c.xOut)));
        EXPECT_NEAR(y, c.yOut, 1e-4f * std::max(1.f, std::fabs(c.yOut)));
    }
}

// Two curves of three points: parameter 10 through (1,10) (2,20) (3,30), parameter 20
// through (1,20) (2,40) (3,60).
struct Family {
    std::vector<float> x, y, p;
    std::int64_t points;
};
Family linearFamily() {
    return {{1, 2, 3, 1, 2, 3}, {10, 20, 30, 20, 40, 60}, {10, 20}, 3};
}

struct NzlchaCase {
    Family f;
    std::int64_t scale;
    float x, parameter, expected;
    std::int64_t status;
    const char* why;
};

TEST(Nzlcha, CurveFamilies) {
    const float nan = std::nanf("");
    Family zeroOffBracket = linearFamily();
    zeroOffBracket.y[2] = 0.f;  // curve 1, point 3
    Family zeroInBracket = linearFamily();
    zeroInBracket.y[1] = 0.f;  // curve 1, point 2
    // y = x^2 and y = 2 x^2 on parameters 1 and 3.
    const Family square{{1, 10, 100, 1, 10, 100}, {1, 100, 10000, 2, 200, 20000}, {1, 3}, 3};
    // Log x: y = 1 + log10 x and y = 3 + log10 x.
    const Family logX{{1, 10, 100, 1, 10, 100}, {1, 2, 3, 3, 4, 5}, {1, 3}, 3};
    // Log y from x = 0: 10^(x/5) and 10^(1 + x/5).
    const Family logY{{0, 10, 0, 10}, {1, 100, 10, 1000}, {1, 3}, 2};

    const NzlchaCase cases[] = {
        {linearFamily(), 1, 2.5f, 15.f, 37.5f, 0, "between both curves: 25 and 50"},
        {linearFamily(), 1, 2.0f, 12.5f, 25.f, 0, "a quarter of the way: 20 and 40"},
        {linearFamily(), 1, 2.5f, 10.f, 25.f, 0, "on the first curve"},
        {linearFamily(), 1, 2.5f, 5.f, 25.f, 0, "below the first curve: the first curve"},
        {linearFamily(), 1, 0.f, 20.f, 20.f, 0, "x before the curve: its first point"},
        {linearFamily(), 1, 9.f, 20.f, 60.f, 0, "x beyond the curve: its last point"},
        {square, 4, 5.f, 2.f, 35.35534f, 0, "log-log: 25 and 50, log y across: 25 sqrt 2"},
        {logX, 3, std::sqrt(10.f), 2.f, 2.5f, 0, "log x: 1.5 and 3.5, linear across"},
        {logY, 2, 5.f, 2.f, 31.62278f, 0, "log y: 10 and 100, log across: sqrt 1000"},
        {zeroOffBracket, 1, 1.5f, 15.f, 22.5f, 0, "a zero outside the bracket does not count"},
        {zeroInBracket, 1, 1.5f, 15.f, nan, 1, "a bracketing y of 0, linear scale"},
        {logY, 3, 5.f, 2.f, nan, 1, "x of 0 on a log x axis"},
        {logY, 2, 0.f, 2.f, 31.62278f / 10.f, 0, "x of 0 on a linear x axis is fine"},
        {{{1, 2, 3}, {1, 2, 3}, {1, 2}, 3}, 1, 1.f, 1.5f, nan, 1, "tables hold one curve"},
        {{{1, 2}, {1, 2}, {}, 2}, 1, 1.f, 1.f, nan, 1, "no curves"},
        {{{}, {}, {1}, 0}, 1, 1.f, 1.f, nan, 1, "no points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FakeHost host;
        auto e = test::makeEngine(&host);
        constexpr float kPreset = -7.f;
        float result = kPreset;
        std::int64_t status = 0;
        const auto curves = static_cast<std::int64_t>(c.f.p.size());
        NZLCHA(*e, c.f.x, c.f.y, c.f.p, c.f.points, curves == 0 ? 0 : 2, c.scale, c.x, c.parameter,
               result, status);
        EXPECT_EQ(status, c.status);
        if (c.status == 0) {
            EXPECT_NEAR(result, c.expected, 1e-4f * c.expected);
        } else {
            EXPECT_EQ(result, kPreset);
        }
        EXPECT_TRUE(host.logs.empty());
    }
}

TEST(Nzlcha, ParameterAboveTheLastCurve) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    const Family f = linearFamily();
    float result = 0.f;
    std::int64_t status = 1;  // set by the caller: never cleared
    NZLCHA(*e, f.x, f.y, f.p, 3, 2, 1, 2.5f, 25.f, result, status);
    EXPECT_NEAR(result, 50.f, 1e-4f);  // the last curve alone
    EXPECT_EQ(status, 1);
    ASSERT_EQ(host.logs.size(), 3u);
    EXPECT_EQ(host.logs[0], " \"NZLCHA\" - SOMETHING IS WRONG. PLEASE CALL V-MOR");
    EXPECT_EQ(host.logs[1], " VALUE FOR INTERPOLATION IS GREATER THAN MAX CURVE VALUE");
    EXPECT_EQ(host.logs[2], "  25.0000     20.0000");
}

}  // namespace
}  // namespace kalvo
