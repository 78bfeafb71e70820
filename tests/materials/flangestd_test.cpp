// Standard flanges of B16.5: ratings from the installation's rating file, the class a rating
// gives, the neck tables and the dimension lookup on the installation's dimension file (and
// on small dimension files built here for what the installation does not hold).
//
// Expected ratings are the printed psig of group 1.1, classes 150, 300 and 600 at 100 to
// 650 deg F, and otherwise worked by hand from the B16.5 metric table (bar at deg C) with
// the file's conversion: T deg F -> (T - 32) / 1.8 deg C, linear interpolation, bar x
// 14.5038, rounded to the nearest 5 psig. Expected dimensions are the values
// printed in the B16.5 inch tables, times 25.4 in SI runs.

#include "materials/flangestd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/record_writer.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace flangestd_test {

namespace fs = std::filesystem;
using test::caseTrace;
using test::show;

// Must be the word ANSCLS asks the library for; TheGroupIsAskedForAtTemperatureZero checks the
// arguments of that call.
constexpr long kGroupWord = 28;  // general data word of the B16.5 material group

// A run tree with the built installation, a material library and the run's units. A table
// of cases starts a fresh run for each row on the same tree.
struct Bench {
    test::RunTree tree;
    test::FakeMaterialLibrary lib;
    // Refers into tree, which therefore has to be declared first.
    Engine& e = *tree.e;

    // The group of a material is the record number in the rating file, and 0 stands for no group.
    // These entries outlast fresh(), which clears the recorded calls but not the materials.
    explicit Bench(int units = 1, float designCode = 1.f) {
        e.platform.setPropertySource(&lib);
        lib.materials[1211].generalData = {{kGroupWord, 1.f}};  // SA-105: group 1.1, record 1
        lib.materials[7866].generalData = {{kGroupWord, 5.f}};  // group 1.5, record 5
        lib.materials[999].generalData = {{kGroupWord, 0.f}};   // no B16.5 group
        fresh(units, designCode);
    }
    // Begins the run before setting paths, units and design code, so that a row starts from its
    // own values and not from those of the row before.
    void fresh(int units = 1, float designCode = 1.f) {
        e.beginRun();
        tree.setPaths();
        lib.calls.clear();
        setUnits(units);
        e.run.rc(rc::DesignCodeCopy) = designCode;
    }
    // The unit system lives in a run word and a master cell, and the length factor in a third
    // place. All three change together, otherwise pressures and lengths would follow different
    // systems. Both SI and metric runs use 25.4, as their lengths are in mm.
    void setUnits(int units) {
        e.run.rc(rc::UnitSystem) = static_cast<float>(units);
        e.run.rc(rc::LengthUnitsPerInch) = units == 1 ? 1.f : 25.4f;
        e.master.M(cells::general::UnitSystem) = static_cast<float>(units);
    }
    fs::path pda(const char* name) const { return fs::path(tree.inst) / "DAT" / "PDA" / name; }
};

// ---- ratings ----

struct RatingCase {
    float temperature;
    std::int64_t group;
    // Position among the seven classes, not the class number: 1 is class 150, 2 is 300, 3 is 400
    // and 4 is 600.
    float classIndex;
    float expected;
    // With 0 the comparison is exact. Interpolated ratings need a little room for float rounding.
    float tolerance;
    const char* why;
    const char* source;
};
constexpr const char* kConverted = "B16.5 table 2-1.1 converted by hand";
// Both neighbouring temperatures must be rated. At 1010 F class 150 has 20 psig at 1000 F and none
// at 1050 F; plain interpolation would give 20 x 0.8 = 16, but the result is 0. Listed
// temperatures return their value unchanged, and those below the first are treated as 100 F.
constexpr RatingCase kRatings[] = {
    {100.f, 1, 3.f, 990.f, 0.f, "class 400 at 100 F", "68.1 bar x 14.5038 = 987.7 -> 990"},
    {50.f, 1, 1.f, 285.f, 0.f, "below 100 F: the 100 F rating", "printed: class 150 285"},
    {100.f, 1, 1.f, 285.f, 0.f, "class 150 at 100 F", "printed 285 (converted 284.3)"},
    {200.f, 1, 1.f, 260.f, 0.f, "class 150 at 200 F", "printed 260"},
    {200.f, 1, 2.f, 680.f, 0.f, "class 300 at 200 F", "printed 680 (converted 683)"},
    {200.f, 1, 4.f, 1360.f, 0.f, "class 600 at 200 F", "printed 1360"},
    {800.f, 1, 2.f, 410.f, 0.f, "class 300 at 800 F: converted, to 5 psig",
     "426.67 C: 28.8 - 5.8 x 1.667 / 25 = 28.413 bar = 412.1 psig -> 410"},
    {600.f, 1, 1.f, 140.f, 0.f, "at a listed temperature: its rating",
     "printed 140 (converted 315.6 C: 9.64 bar = 139.8)"},
    {610.f, 1, 1.f, 137.f, 1e-3f, "a fifth of the way from 600 to 650 F",
     "140 + (125 - 140) x 10 / 50; printed 650 F: 125"},
    {1000.f, 1, 1.f, 20.f, 0.f, "class 150 at 1000 F",
     "537.8 C: 2.8 - 1.4 x 37.8 / 38 = 1.407 bar = 20.4 psig -> 20"},
    {1010.f, 1, 1.f, 0.f, 0.f, "not rated at the upper temperature (1050 F)",
     "group 1.1 stops at 538 C"},
    {100.f, 1, 8.f, 0.f, 0.f, "a class index above 7 rates 0", kConverted},
    {100.f, 6, 1.f, 0.f, 0.f, "record 6: no group, a zero record", "record numbering"},
    {100.f, 30, 1.f, 0.f, 0.f, "record 30 lies beyond the file: rated 0", "25 records"},
    {100.f, 5, 1.f, 265.f, 0.f, "group 1.5", "18.4 bar x 14.5038 = 266.9 -> 265"},
};

TEST(Ansirt, RatingModeInterpolatesTheGroupsRecord) {
    Bench b;
    for (const auto& c : kRatings) {
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("T", c.temperature), show("group", c.group), show("class", c.classIndex)}));
        b.fresh();
        // The -1 makes an expected rating of 0 meaningful, as the function must have written it. A
        // class index other than 0 selects rating mode; 0 would start a search.
        float p = -1.f, index = c.classIndex;
        V_ANSIRT(b.e, c.temperature, p, c.group, index);
        EXPECT_NEAR(p, c.expected, c.tolerance);
        EXPECT_EQ(index, c.classIndex) << "rating mode leaves the class index";
    }
}

// The file's converted values against printed deg F points the file does not hold: they
// agree within 5 psig.
struct PrintedCase {
    float temperature, classIndex, printed;
    const char* source;
};
// Points chosen between or beside the temperatures held in bar, to judge the conversion as a
// whole. A difference of one 5 psig rounding step is accepted.
constexpr PrintedCase kPrinted[] = {
    {100.f, 3.f, 990.f, "B16.5 deg F table, group 1.1 class 400"},
    {800.f, 4.f, 825.f, "B16.5-2017 group 1.1 class 600 (third-party test list)"},
    {650.f, 1.f, 125.f, "B16.5-2017 group 1.1 class 150 (third-party test list)"},
    {500.f, 2.f, 605.f, "B16.5-2017 group 1.1 class 300 (third-party test list)"},
};

TEST(Ansirt, ConvertedRatingsAgreeWithThePrintedTables) {
    Bench b;
    for (const auto& c : kPrinted) {
        SCOPED_TRACE(caseTrace("converted from bar", c.source, {show("T", c.temperature)}));
        float p = 0.f, index = c.classIndex;
        V_ANSIRT(b.e, c.temperature, p, 1, index);
        EXPECT_NEAR(p, c.printed, 5.f);
    }
}

struct SearchCase {
    // The expected value is a class index as in RatingCase, with 0 for no class found.
    float temperature, pressure, expected;
    const char* why;
};
constexpr SearchCase kSearches[] = {
    {100.4f, 217.55f, 1.f, "1.5 N/mm2 at 38 C: within class 150 (284.9 psi at 100.4 F)"},
    {100.4f, 362.58f, 2.f, "2.5 N/mm2 at 38 C: above class 150, within class 300 (739.8)"},
    {100.f, 285.f, 1.f, "exactly the class 150 rating"},
    {100.f, 7000.f, 0.f, "above class 2500 (6170): no class"},
    {1010.f, 1.f, 0.f, "no class rated at 1050 F, however large its 1000 F rating"},
};

TEST(Ansirt, SearchModeFindsTheLowestClassRatedAtTheUpperTemperature) {
    Bench b;
    for (const auto& c : kSearches) {
        SCOPED_TRACE(
            caseTrace(c.why, kConverted, {show("T", c.temperature), show("p", c.pressure)}));
        // Index 0 asks for a search. The pressure is then an input, although it is passed by
        // reference, and must come back as it went in.
        float p = c.pressure, index = 0.f;
        V_ANSIRT(b.e, c.temperature, p, 1, index);
        EXPECT_EQ(index, c.expected);
        EXPECT_EQ(p, c.pressure) << "search mode leaves the pressure";
    }
}

TEST(Ansirt, AboveTheLastTemperatureNothingChanges) {
    Bench b;
    // 777 is no rating of these tables, so any write to the pressure would show. Index 2 asks for
    // a rating, the 0 set further down for a search.
    float p = 777.f, index = 2.f;
    V_ANSIRT(b.e, 1501.f, p, 1, index);
    EXPECT_EQ(p, 777.f);
    EXPECT_EQ(index, 2.f);
    index = 0.f;
    // A NaN compares false with every number, so a plain test for a temperature above the last one
    // would let it through. It must be handled like a temperature beyond the table.
    V_ANSIRT(b.e, std::numeric_limits<float>::quiet_NaN(), p, 1, index);
    EXPECT_EQ(index, 0.f);
    EXPECT_EQ(p, 777.f);
}

TEST(Ansirt, AGroupIsReadOnceAndAMissingFileRatesNothing) {
    Bench b;
    float p = 0.f, index = 3.f;
    V_ANSIRT(b.e, 100.f, p, 1, index);
    // Stops here if the first read failed, because the rest of the test relies on this record
    // being in memory.
    ASSERT_EQ(p, 990.f);

    // The same group again uses the record in memory: the file is not read.
    fs::remove(b.pda("V_ANSIRT.PDA"));
    V_ANSIRT(b.e, 100.f, p, 1, index);
    EXPECT_EQ(p, 990.f);
    EXPECT_TRUE(b.tree.host.failedOpens.empty());

    // Another group reads the file: it is missing, the host is told, nothing is rated.
    V_ANSIRT(b.e, 100.f, p, 5, index);
    // A 0 and not the earlier 990: after a failed read the record of group 1 must not be used for
    // group 5.
    EXPECT_EQ(p, 0.f);
    ASSERT_EQ(b.tree.host.failedOpens.size(), 1u);
    EXPECT_NE(b.tree.host.failedOpens[0].find("V_ANSIRT.PDA"), std::string::npos);
    // Same failure seen from search mode. The pressure is set to 1, low enough for any rated
    // class, so the 0 can only mean that no ratings are there.
    index = 0.f;
    p = 1.f;
    V_ANSIRT(b.e, 100.f, p, 5, index);
    EXPECT_EQ(index, 0.f) << "search mode finds no class";
}

// ---- class by rating ----

struct ClassCase {
    int units;
    float designCode;
    // classIn may be 0 for an automatic choice, an index such as 3, or a class number such as 400.
    float temperature, pressure, material, classIn;
    // ANSCLS changes pressure and class in place. With a class given the pressure returns as its
    // rating; with 0 the pressure is the input and the class the result.
    float expectedPressure, expectedClass, tolerance;
    const char* why;
    const char* source;
};
// Pressures are turned into psi and temperatures into deg F for the lookup, and ratings back into
// the run's unit: 38 C is 100.4 F, and 1.5 N/mm2 is 1.5 / 0.006895 = 217.55 psi. The pairs 19 and
// 20 bar, and 0.19 and 0.21 kgf/mm2, lie on either side of the class 150 limit of 284.9 psi, so a
// wrong factor would change the class.
constexpr ClassCase kClasses[] = {
    {1, 1.f, 100.f, 0.f, 1211.f, 3.f, 990.f, 400.f, 0.f, "class index 3 becomes class 400",
     "68.1 bar = 987.7 psig -> 990 (printed 990)"},
    {1, 1.f, 100.f, 0.f, 1211.f, 400.f, 990.f, 400.f, 0.f, "class number 400", "as above"},
    {2, 1.f, 38.f, 1.5f, 1211.f, 0.f, 1.5f, 150.f, 0.f, "SI automatic choice: class 150",
     "1.5 / 0.006895 = 217.55 psi <= 284.9 at 100.4 F"},
    {2, 1.f, 38.f, 2.5f, 1211.f, 0.f, 2.5f, 300.f, 0.f, "SI automatic choice: class 300",
     "2.5 / 0.006895 = 362.58 psi > 284.9, <= 739.8"},
    {2, 1.f, 38.f, 0.f, 1211.f, 150.f, 1.964386f, 150.f, 1e-4f, "SI rating of class 150",
     "(285 - 25 x 0.4 / 100) psi x 0.006895 = 284.9 x 0.006895"},
    {2, 3.f, 38.f, 19.f, 1211.f, 0.f, 19.f, 150.f, 0.f, "design code 3: bar",
     "19 / 0.06895 = 275.6 psi <= 284.9"},
    {2, 3.f, 38.f, 20.f, 1211.f, 0.f, 20.f, 300.f, 0.f, "design code 3: bar",
     "20 / 0.06895 = 290.1 psi > 284.9"},
    {3, 1.f, 38.f, 0.19f, 1211.f, 0.f, 0.19f, 150.f, 0.f, "metric: kgf/mm2",
     "0.19 / 7.0307e-4 = 270.2 psi <= 284.9"},
    {3, 1.f, 38.f, 0.21f, 1211.f, 0.f, 0.21f, 300.f, 0.f, "metric: kgf/mm2",
     "0.21 / 7.0307e-4 = 298.7 psi > 284.9"},
    {1, 1.f, 100.f, 900.f, 1211.f, 0.f, 900.f, 600.f, 0.f,
     "class 400 covers 900 psi but is not chosen (word 142 = 0): 600", "990 >= 900 > 740"},
    {1, 1.f, 100.f, 7000.f, 1211.f, 0.f, 7000.f, 0.f, 0.f, "no class covers it: stays 0",
     "class 2500: 425.5 bar = 6171.4 psi -> 6170"},
    {1, 1.f, 100.f, 0.f, 1211.f, 250.f, 0.f, 250.f, 0.f, "class 250 is no B16.5 class: rates 0",
     "the seven classes"},
    {1, 1.f, 100.f, 5.f, 1211.f, 7.5f, 0.f, 7.5f, 0.f, "7.5 compares as 7 with the numbers",
     "the seven classes"},
    {1, 1.f, 100.f, 300.f, 999.f, 0.f, 300.f, 0.f, 0.f, "no group under ASME rules: no lookup",
     "the group rule"},
    {1, 1.f, 100.f, 5.f, 999.f, 150.f, 5.f, 150.f, 0.f, "no group: the pressure stays",
     "the group rule"},
    {2, 4.f, 38.f, 1.5f, 999.f, 0.f, 1.5f, 150.f, 0.f, "no group under EN 13445: group 1",
     "as the SI case above"},
    {1, 1.f, 1600.f, 123.f, 1211.f, 150.f, 123.f, 150.f, 0.f,
     "above 1500 F a given class returns the pressure passed", "no rating row"},
};

TEST(Anscls, ClassesAndRatingsInTheJobsUnits) {
    Bench b;
    for (const auto& c : kClasses) {
        SCOPED_TRACE(
            caseTrace(c.why, c.source,
                      {show("units", c.units), show("code", c.designCode), show("T", c.temperature),
                       show("p", c.pressure), show("class", c.classIn)}));
        b.fresh(c.units, c.designCode);
        // Copies, because the call overwrites both and the table is constant.
        float p = c.pressure, cls = c.classIn;
        ANSCLS(b.e, c.temperature, p, c.material, cls);
        EXPECT_NEAR(p, c.expectedPressure, c.tolerance);
        EXPECT_EQ(cls, c.expectedClass);
    }
}

TEST(Anscls, Class400IsChosenWhenTheLabelAllowsIt) {
    Bench b;
    // Set after the constructor has begun the run. With the word at 0 the same 900 psi gives class
    // 600 in the table above.
    b.e.run.rc(rc::Class400Allowed) = 1.f;
    float p = 900.f, cls = 0.f;
    ANSCLS(b.e, 100.f, p, 1211.f, cls);
    EXPECT_EQ(cls, 400.f);
}

TEST(Anscls, JisMaterialsWithoutAGroupAreRatedAsGroup1) {
    Bench b;
    // Material 999 has group 0 and the design code is 1, a pair that leaves the class at 0 in the
    // table above. The material standard alone makes the difference.
    b.e.input.cells(in::MaterialStandard) = 4.f;
    float p = 300.f, cls = 0.f;
    ANSCLS(b.e, 100.f, p, 999.f, cls);
    EXPECT_EQ(cls, 300.f) << "300 psi: above class 150 (285), within 300 (740)";
}

TEST(Anscls, TheGroupIsAskedForAtTemperatureZero) {
    Bench b;
    float p = 1.f, cls = 0.f;
    // The 650 F is for the rating. The call recorded below must show 0 instead, so the group does
    // not depend on the operating temperature.
    ANSCLS(b.e, 650.f, p, 1211.f, cls);
    ASSERT_EQ(b.lib.calls.size(), 1u);
    EXPECT_EQ(b.lib.calls[0].code, 1);
    EXPECT_EQ(b.lib.calls[0].temperature, 0.f);
}

TEST(Anscls, Material7866OfGroup5IsNotedOnceUnderAsmeRules) {
    Bench b;
    b.e.run.rc(rc::CurrentComponent) = 81.f;
    // Both calls run inside one capture, so a note repeated by the second would add a line and
    // fail the comparison.
    const std::string lines = test::messagesOf(b.tree, [&] {
        for (int i = 0; i < 2; ++i) {
            float p = 100.f, cls = 0.f;
            ANSCLS(b.e, 100.f, p, 7866.f, cls);
        }
    });
    EXPECT_EQ(lines, "Message,Note; 905;81;7866.000000; 0;0.000000; 0,0\n");

    // A second bench is a separate installation and engine, so the missing note comes from design
    // code 2 and not from having been given already.
    Bench ruvoz(1, 2.f);
    const std::string none = test::messagesOf(ruvoz.tree, [&] {
        float p = 100.f, cls = 0.f;
        ANSCLS(ruvoz.e, 100.f, p, 7866.f, cls);
    });
    EXPECT_EQ(none, "");
}

// ---- neck tables ----

struct NeckCase {
    int units;
    float cls;
    // Place in the size list: 1 is NPS 1/2, 12 is NPS 6, 16 is NPS 14 and 21 is NPS 24, the last
    // size with a neck column.
    std::int64_t position;
    // 15 selects the table of flange type 56 and 16 that of type 57. Other values leave both
    // outputs alone.
    float kind;
    // A hub of -1 and a bore of 7.7 are the values passed in, so they stand for no change. A hub
    // of 0 is different: the table has the column but no neck there.
    float hub, bore;  // expected; bore passed in as 7.7
    const char* why;
};
constexpr NeckCase kNecks[] = {
    {1, 150.f, 1, 15.f, 1.5f, 0.55f, "type 56, NPS 1/2"},
    {1, 400.f, 1, 15.f, 1.5f, 0.55f, "class 400 takes the class 150 row"},
    {1, 2500.f, 16, 15.f, 0.f, 7.7f, "class 2500 NPS 14: no neck; the bore stays"},
    {1, 150.f, 21, 15.f, 27.5f, 24.f, "NPS 24 takes the last column"},
    {1, 300.f, 21, 16.f, 36.f, 7.7f, "type 57 NPS 24: the flange outside diameter"},
    {1, 600.f, 20, 15.f, -1.f, 7.7f, "NPS 22 has no column: nothing changes"},
    {1, 600.f, 22, 16.f, -1.f, 7.7f, "NPS 26: nothing changes"},
    {1, 600.f, 5, 14.f, -1.f, 7.7f, "another kind: nothing changes"},
    {2, 150.f, 12, 15.f, 209.55f, 146.304f, "SI: x 25.4 (8.25 in, 5.76 in)"},
};

TEST(Ansftb, NeckDiametersByClassAndSize) {
    Bench b;
    for (const auto& c : kNecks) {
        SCOPED_TRACE(caseTrace(c.why, "the neck tables",
                               {show("class", c.cls), show("position", c.position)}));
        b.fresh(c.units);
        // Starting values that no table entry equals, so an untouched output can be told from a
        // written one.
        float bore = 7.7f, hub = -1.f;
        ANSFTB(b.e, c.cls, c.position, bore, hub, c.kind);
        EXPECT_NEAR(hub, c.hub, 1e-3f);
        EXPECT_NEAR(bore, c.bore, 1e-3f);
    }
}

// ---- dimensions ----

struct FlangeCase {
    int units;
    // Types 50, 53 and 54 are slip-on, lap joint and weld neck. The type picks which hub length
    // and bore of the record are returned, and 55 to 57 take their neck from separate tables.
    float cls, diameter, type;
    float od, circle, hole, bolts, bolt, hubLength, thickness, hub, bore;
    // In inches; the test multiplies it by 25.4 for SI rows.
    float tolerance;
    const char* why;
    const char* source;
};
// Lets the tolerances of the metric comparison be written in millimetres.
constexpr float in(float mm) {
    return mm / 25.4f;
}
constexpr const char* kInch150 = "B16.5 inch table, class 150 NPS 6 (b165_dimensions_in.csv)";
// The diameter is the pipe's outside diameter and finds the size within 2 %: 6.6 is above 0.98 x
// 6.625 = 6.4925 and counts as NPS 6. Where the bore has no value, the nominal size takes its
// place, 2 for NPS 2 or 6 x 25.4 = 152.4 in SI. Class 400 rows show the class 600 dimensions at
// these sizes, yet type 55 still has no class 400 hub and returns 0.
constexpr FlangeCase kFlanges[] = {
    {1, 150.f, 6.625f, 54.f, 11.f, 9.5f, 0.875f, 8, 0.75f, 3.44f, 0.94f, 7.56f, 6.07f, 1e-5f,
     "class 150 NPS 6 weld neck: the printed inches",
     "O 11.00, W 9.50, hole 7/8, 8 bolts 3/4, Y 3.44, tf 0.94, X 7.56, B 6.07"},
    {1, 150.f, 6.6f, 54.f, 11.f, 9.5f, 0.875f, 8, 0.75f, 3.44f, 0.94f, 7.56f, 6.07f, 1e-5f,
     "6.6 in lies within 2 % of 6.625 (NPS 6)", "0.98 x 6.625 = 6.4925"},
    {2, 150.f, 168.3f, 54.f, 279.4f, 241.3f, 22.225f, 8, 19.05f, 87.376f, 23.876f, 192.024f,
     154.178f, 2e-4f, "SI: the inch row x 25.4, the bolt count a count",
     "11.00 x 25.4 = 279.4; 9.5 -> 241.3; 3.44 -> 87.376; 0.94 -> 23.876; 7.56 -> 192.024"},
    {1, 300.f, 4.5f, 50.f, 10.f, 7.88f, 0.875f, 8, 0.75f, 1.82f, 1.19f, 5.75f, 4.57f, 1e-5f,
     "class 300 NPS 4 slip-on: slip-on length and bore", "B16.5 inch table class 300 NPS 4"},
    {1, 150.f, 2.375f, 53.f, 6.f, 4.75f, 0.75f, 4, 0.625f, 1.f, 0.69f, 3.06f, 2.46f, 1e-5f,
     "class 150 NPS 2 lap joint: lap-joint length and bore", "B16.5 inch table class 150 NPS 2"},
    {1, 250.f, 4.5f, 54.f, 10.f, 7.88f, 0.875f, 8, 0.75f, 3.32f, 1.19f, 5.75f, 4.03f, 1e-5f,
     "class 250 takes the class 300 record", "B16.5 inch table class 300 NPS 4"},
    {1, 400.f, 2.375f, 54.f, 6.5f, 5.f, 0.75f, 8, 0.625f, 2.88f, 1.f, 3.31f, 2.f, 1e-5f,
     "class 400 NPS 2 has the class 600 dimensions; no weld-neck bore: the nominal size",
     "B16.5 inch table class 600 NPS 2"},
    {2, 600.f, 168.3f, 54.f, 355.6f, 292.1f, 28.575f, 12, 25.4f, 117.348f, 47.752f, 222.25f,
     152.4f, 2e-4f,
     "SI: the weld-neck bore the purchaser gives falls back to the nominal size in mm",
     "class 600 NPS 6: 14, 11.5, 1-1/8, 1, 4.62, 1.88, 8.75 in x 25.4; 6 in = 152.4 mm"},
    {1, 150.f, 24.f, 56.f, 32.f, 29.5f, 1.375f, 20, 1.25f, 0.f, 1.81f, 27.5f, 24.f, 1e-5f,
     "type 56 NPS 24: neck 27.5 and bore 24 from the neck table",
     "B16.5 inch table class 150 NPS 24; neck table 56"},
    {1, 150.f, 22.f, 56.f, 29.5f, 27.25f, 1.375f, 20, 1.25f, 0.f, 1.75f, 24.f, 22.f, 1e-5f,
     "type 56 NPS 22: no neck column; the bore takes the nominal size",
     "B16.5 inch table class 150 NPS 22"},
    {1, 600.f, 6.625f, 57.f, 14.f, 11.5f, 1.125f, 12, 1.f, 0.f, 1.88f, 14.f, 6.f, 1e-5f,
     "type 57: the neck as wide as the flange (table 57)", "neck table 57; class 600 NPS 6"},
    {1, 400.f, 0.84f, 55.f, 3.75f, 2.62f, 0.625f, 4, 0.5f, 9.f, 0.56f, 0.f, 0.5f, 1e-5f,
     "type 55 NPS 1/2 class 400: no long hub of class 400", "long-hub table; class 600 NPS 1/2"},
    {1, 300.f, 0.84f, 55.f, 3.75f, 2.62f, 0.625f, 4, 0.5f, 9.f, 0.5f, 1.5f, 0.5f, 1e-5f,
     "type 55 NPS 1/2 class 300", "long-hub table; class 300 NPS 1/2"},
    {1, 1500.f, 3.5f, 54.f, 10.5f, 8.f, 1.125f, 8, 1.125f, 4.62f, 1.88f, 5.25f, 3.f, 1e-5f,
     "class 1500 NPS 3: bolt 1-1/8 (not the hole size 1-1/4)",
     "B16.5 inch table class 1500 NPS 3 (HI and cad-setup agree on 1-1/8)"},
};

TEST(Ansf, StandardFlangesInTheRunsLengthUnit) {
    Bench b;
    for (const auto& c : kFlanges) {
        SCOPED_TRACE(caseTrace(
            c.why, c.source, {show("class", c.cls), show("d", c.diameter), show("type", c.type)}));
        b.fresh(c.units);
        AnsiFlange f;
        ANSF(b.e, c.cls, c.diameter, c.type, f);
        // Scaled with the unit, so that the relative accuracy demanded is the same in both.
        const float tol = c.tolerance * (c.units == 1 ? 1.f : 25.4f);
        EXPECT_NEAR(f.outsideDiameter, c.od, tol);
        EXPECT_NEAR(f.boltCircle, c.circle, tol);
        EXPECT_NEAR(f.boltHole, c.hole, tol);
        // Compared exactly and without the unit factor: a count must not be multiplied by 25.4.
        EXPECT_EQ(f.boltCount, c.bolts);
        EXPECT_NEAR(f.boltDiameter, c.bolt, tol);
        EXPECT_NEAR(f.hubLength, c.hubLength, tol);
        EXPECT_NEAR(f.thickness, c.thickness, tol);
        EXPECT_NEAR(f.hubDiameter, c.hub, tol);
        EXPECT_NEAR(f.bore, c.bore, tol);
    }
}

// Gasket values of a standard flange: the flat ring's contact from its inside diameter to
// the smaller of its outside diameter and the raised face R (width column 1), the
// spiral-wound sealing element (column 2), no ring joint (column 3).
struct GasketCase {
    int units;
    // flat and spiral are half the difference of the contact's two diameters, the width on one
    // side of the ring.
    float cls, diameter, gasketOD, flat, spiral;
    const char* why;
    const char* source;
};
// For class 150 NPS 6 the ring reaches 8.75 but the raised face ends at 8.50, so the flat width is
// (8.50 - 6.62) / 2 = 0.94. Without a raised face or a ring row both gasketOD and the flat width
// are 0, while the spiral width comes from its own data and may still be present.
constexpr GasketCase kGaskets[] = {
    {1, 150.f, 6.625f, 8.5f, 0.94f, 0.53f, "class 150 NPS 6: the ring OD 8.75 passes R 8.50",
     "B16.21 ring 6.62-8.75, R 8.50: (8.50 - 6.62) / 2; B16.20 7.19-8.25: 1.06 / 2"},
    {2, 150.f, 168.3f, 215.9f, 23.876f, 13.462f, "SI: the same in mm",
     "8.50, 0.94, 0.53 in x 25.4"},
    {1, 300.f, 4.5f, 6.19f, 0.845f, 0.44f, "class 300 NPS 4",
     "B16.21 ring 4.50-7.12, R 6.19: (6.19 - 4.50) / 2; B16.20 5.00-5.88: 0.88 / 2"},
    {1, 400.f, 4.5f, 0.f, 0.f, 0.565f, "class 400: no raised face R, no flat-ring contact",
     "B16.20 class 400 NPS 4 4.75-5.88: 1.13 / 2"},
    {1, 1500.f, 3.5f, 0.f, 0.f, 0.56f, "class 1500: no B16.21 ring",
     "B16.20 class 1500 NPS 3 3.63-4.75: 1.12 / 2"},
    {1, 150.f, 22.f, 0.f, 0.f, 0.f, "NPS 22: no gasket rows", "gasket_dimensions.csv"},
};

TEST(Ansf, GasketDimensionsOfTheStandardFlanges) {
    Bench b;
    for (const auto& c : kGaskets) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("class", c.cls), show("d", c.diameter)}));
        b.fresh(c.units);
        AnsiFlange f;
        ANSF(b.e, c.cls, c.diameter, 54.f, f);
        // Already in the run's unit, unlike the tolerance of the flange table, which is scaled.
        const float tol = c.units == 1 ? 1e-5f : 2e-4f;
        EXPECT_NEAR(f.gasketOD, c.gasketOD, tol);
        EXPECT_NEAR(f.gasketWidth[0], c.flat, tol);
        EXPECT_NEAR(f.gasketWidth[1], c.spiral, tol);
        EXPECT_EQ(f.gasketWidth[2], 0.f) << "no ring-joint data";
    }
}

TEST(Ansf, TheMetricTableAgreesWithThePrintedInchTable) {
    // B16.5 class 150 NPS 6 in inches: O 11.00, W 9.50, hole 0.88, Y 3.50 (within 2 mm).
    Bench b;
    AnsiFlange f;
    ANSF(b.e, 150.f, 6.625f, 54.f, f);
    EXPECT_NEAR(f.outsideDiameter, 11.f, in(2));
    EXPECT_NEAR(f.boltCircle, 9.5f, in(2));
    EXPECT_NEAR(f.boltHole, 0.88f, in(2));
    // The inch row gives 3.44, so the difference is 0.06 in against the 2 / 25.4 = 0.079 in
    // allowed.
    EXPECT_NEAR(f.hubLength, 3.5f, in(2));
}

struct MissCase {
    float designCode, cls, diameter;
    // The complete line expected. The fourth field carries the diameter in note 110 but 0 in limit
    // 109.
    const char* message;
    const char* why;
};
// Sizes match within 2 %, which leaves gaps such as 24.48 to 25.48, where 25 in falls. 64 in gives
// the limit message under design code 1 and the ordinary note under 3, so the size limit belongs
// to the ASME rules.
const MissCase kMisses[] = {
    {1.f, 150.f, 25.f, "Message,Note; 110;81;25.000000; 0;0.000000; 0,0\n",
     "25 in lies between NPS 24 (23.52-24.48) and 26 (25.48-26.52)"},
    {1.f, 150.f, 64.f, "Message,Limit; 109;81;0.000000; 0;0.000000; 0,0\n",
     "64 in: above the largest size under ASME rules"},
    {3.f, 150.f, 64.f, "Message,Note; 110;81;64.000000; 0;0.000000; 0,0\n",
     "64 in under design code 3: not found"},
    {1.f, 3000.f, 6.625f, "Message,Note; 110;81;6.625000; 0;0.000000; 0,0\n",
     "class 3000: no class of the file"},
    {1.f, 150.f, 30.f, "Message,Note; 110;81;30.000000; 0;0.000000; 0,0\n",
     "NPS 30: B16.47 is not in the data"},
    {1.f, 2500.f, 14.f, "Message,Note; 110;81;14.000000; 0;0.000000; 0,0\n",
     "class 2500 NPS 14: B16.5 has none"},
    {1.f, 150.f, 0.f, "Message,Note; 110;81;0.000000; 0;0.000000; 0,0\n", "no diameter"},
};

TEST(Ansf, NoStandardFlangeIsReportedAndEveryOutputIsZero) {
    Bench b;
    for (const auto& c : kMisses) {
        SCOPED_TRACE(caseTrace(c.why, "the size list and the dimension file",
                               {show("class", c.cls), show("d", c.diameter)}));
        b.fresh(1, c.designCode);
        b.e.run.rc(rc::CurrentComponent) = 81.f;
        AnsiFlange f;
        // Leftovers of an earlier lookup, which a miss must clear so that a caller cannot take
        // them for a flange.
        f.bore = 3.f;
        f.outsideDiameter = 9.f;
        const std::string lines =
            test::messagesOf(b.tree, [&] { ANSF(b.e, c.cls, c.diameter, 54.f, f); });
        EXPECT_EQ(lines, c.message);
        EXPECT_EQ(f.outsideDiameter, 0.f);
        EXPECT_EQ(f.bore, 0.f);
        EXPECT_EQ(f.boltCount, 0.f);
    }
}

// A dimension file of this test: set A and set B index entries for class 600 (position 5)
// at NPS 30 (size position 24: index record 10, word 1) and NPS 6 (position 12: record 9,
// word 12). Values made up for the lookup alone.
void writeSeriesFile(const fs::path& p, std::size_t records) {
    test::RecordWriter w(92, records);
    w.int32(9, 12, 41);        // set A, class 600, NPS 6 -> record 41
    w.int32(10, 1, 42);        // set A, class 600, NPS 30 -> record 42
    w.int32(20 + 10, 1, 43);   // set B, class 600, NPS 30 -> record 43
    w.int32(20 + 9, 12, 200);  // set B, class 600, NPS 6 -> beyond the file
    // The short file of 30 records has room for the index words written here but not for records
    // 41 to 43.
    if (records >= 43) {
        // The first five values are outside diameter, bolt circle, hole, bolt count and bolt
        // diameter.
        w.reals(41, 1, {11.f, 9.f, 1.f, 12.f, 0.75f});
        w.reals(42, 1, {44.f, 40.f, 1.5f, 28.f, 1.375f});
        w.reals(43, 1, {42.f, 39.f, 1.5f, 32.f, 12.5f});  // bolt held in tenths of an inch
    }
    w.write(p);
}

TEST(Ansdrd, SeriesBComesFromTheSecondIndexSet) {
    Bench b;
    writeSeriesFile(b.pda("V_ANSIDM.PDA"), 43);
    std::array<float, kDimensionRecordValues> v{};
    // 0 means found. Sets A and B lead to different outside diameters for the same class and size,
    // 44 and 42, so the first value tells which index was used.
    EXPECT_EQ(ANSDRD(b.e, 'B', 600.f, 30.f, v), 0);
    EXPECT_EQ(v[0], 42.f);
    EXPECT_EQ(ANSDRD(b.e, 'A', 600.f, 30.f, v), 0);
    EXPECT_EQ(v[0], 44.f);
    EXPECT_EQ(ANSDRD(b.e, 'A', 590.f, 6.f, v), 0) << "590 is within 1 % of 600";
    EXPECT_EQ(v[0], 11.f);

    // Through ANSF: series B only with label word 139 = 2, which also takes series B bolts
    // of 7.5 and more as tenths of an inch.
    AnsiFlange f;
    ANSF(b.e, 600.f, 30.f, 54.f, f);
    EXPECT_EQ(f.outsideDiameter, 44.f);
    // The same call as before, with this word as the one change, must switch from record 42 to 43.
    b.e.run.rc(rc::FlangeSeriesOption) = 2.f;
    ANSF(b.e, 600.f, 30.f, 54.f, f);
    EXPECT_EQ(f.outsideDiameter, 42.f);
    // Record 43 holds 12.5, which is at least 7.5 and so is read as 12.5 / 10 = 1.25 in.
    EXPECT_FLOAT_EQ(f.boltDiameter, 1.25f);
}

TEST(Ansdrd, AMissingRecordOrFileIsStatus1) {
    Bench b;
    writeSeriesFile(b.pda("V_ANSIDM.PDA"), 43);
    std::array<float, kDimensionRecordValues> v{};
    // Marks the buffer, so that a failed lookup that still copied values would be noticed.
    v.fill(-1.f);
    EXPECT_EQ(ANSDRD(b.e, 'B', 600.f, 6.f, v), 1) << "index points beyond the file";
    EXPECT_EQ(ANSDRD(b.e, 'A', 150.f, 6.f, v), 1) << "index entry 0";
    EXPECT_EQ(v[0], -1.f) << "the outputs are untouched";

    // Sizes and classes of 0 or less, or no number, are refused before any file is opened.
    fs::remove(b.pda("V_ANSIDM.PDA"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN passes a test such as x <= 0 as false and infinity is greater than 0, so neither is
    // caught by a check for positive values written that way. The list tries them for class and
    // size separately.
    for (auto [cls, size] : {std::pair{600.f, 0.f},
                             {600.f, -6.f},
                             {0.f, 6.f},
                             {nan, 6.f},
                             {600.f, nan},
                             {inf, 6.f},
                             {600.f, inf}})
        EXPECT_EQ(ANSDRD(b.e, 'A', cls, size, v), 1);
    EXPECT_TRUE(b.tree.host.failedOpens.empty());

    // A valid request does go to the file, and the failure is reported to the host as well as in
    // the status.
    EXPECT_EQ(ANSDRD(b.e, 'A', 600.f, 6.f, v), 1) << "no file";
    // Must hold before element 0 is read in the next line.
    ASSERT_EQ(b.tree.host.failedOpens.size(), 1u);
    EXPECT_NE(b.tree.host.failedOpens[0].find("V_ANSIDM.PDA"), std::string::npos);
}

TEST(Ansdrd, AFileTooShortForItsIndexFindsNothing) {
    Bench b;
    // 30 records end in the middle of set B, which would run from 21 to 40. Set A is whole, yet
    // its lookup fails as well.
    writeSeriesFile(b.pda("V_ANSIDM.PDA"), 30);  // index set B cut off
    std::array<float, kDimensionRecordValues> v{};
    EXPECT_EQ(ANSDRD(b.e, 'A', 600.f, 6.f, v), 1);
    AnsiFlange f;
    // A leftover value, to show that ANSF clears its outputs when the index cannot be read.
    f.outsideDiameter = 5.f;
    ANSF(b.e, 600.f, 6.625f, 54.f, f);
    EXPECT_EQ(f.outsideDiameter, 0.f);

    // Complete again: the index is read now.
    writeSeriesFile(b.pda("V_ANSIDM.PDA"), 43);
    // Success here shows that the failed attempt on the short file was not kept as a valid or
    // empty index.
    EXPECT_EQ(ANSDRD(b.e, 'A', 600.f, 6.f, v), 0);
}

}  // namespace flangestd_test
}  // namespace
}  // namespace kalvo
