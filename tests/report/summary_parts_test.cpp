// Summary results of the pressure parts: cylinders and covers, kettle belt parts, nozzle
// necks, flanges and domes, the two further body flanges, the tubesheets with the tubes and
// the double tubesheets, and the expansion joint. Records and cells are filled by hand;
// every expected value is worked from the rule it checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/export/pressure_keys.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "engine.h"
#include "report/export_bench.h"
#include "report/summary/exporters.h"
#include "report/summary/summary.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace summary_parts_test {

using test::at;
using test::ExportBench;
using test::integer;
using test::kEmpty;
using test::quoted;
using test::real;
using Lines = std::vector<std::string>;

// ---- cylinders, covers and tubes

// Front head type 34: the front cover (position 1) shows head type 1 and the closure's
// diameter and walls, M(3,5), M(17,8) and M(18,8); the record of key 5 read back carries
// them in words 5, 3 and 4, and 1 in word 15.
TEST(CylinderSummary, HighPressureClosureCoverIsWrittenBack) {
    ExportBench b;
    b.M(2, 5) = 1.f;
    b.M(1, 2) = 34.f;
    b.M(3, 5) = 30.f, b.M(17, 8) = 2.5f, b.M(18, 8) = 3.f;
    b.store(5, {{5, 29.f}, {3, 1.f}, {4, 1.25f}, {15, 5.f}, {200, 7.f}}, 4);
    RESCYL(b.e);
    EXPECT_EQ(b.list("ArCovCylHeadType"), Lines{integer(1)});
    EXPECT_EQ(b.list("ArCovCylOD"), Lines{real(30)});
    EXPECT_EQ(b.list("ArCovCylCalcThk"), Lines{real(2.5)});
    EXPECT_EQ(b.list("ArCovCylActualThk"), Lines{real(3)});
    ASSERT_EQ(b.load(5), compstore::Done);
    EXPECT_EQ(b.e.store.in(5), 30.f);
    EXPECT_EQ(b.e.store.in(3), 2.5f);
    EXPECT_EQ(b.e.store.in(4), 3.f);
    EXPECT_EQ(b.e.store.in(15), 1.f);
    EXPECT_EQ(b.e.store.in(200), 7.f) << "the rest of the four records as stored";
}

// A write-back that fails (the store's file is gone) leaves a status-log line, and the
// exports go on.
TEST(CylinderSummary, FailedWriteBackIsLoggedAndTheExportsGoOn) {
    ExportBench b;
    b.M(2, 5) = 1.f, b.M(14, 5) = 1.f;
    b.M(1, 2) = 34.f;
    b.M(3, 5) = 30.f;
    b.store(5, {{5, 29.f}}, 4);
    b.e.files.units.release(compstore::Unit);  // the unit is gone behind the store's back
    b.tree.host.logs.clear();
    RESCYL(b.e);
    bool logged = false;
    for (const auto& l : b.tree.host.logs) logged = logged || l.find(" RESCYL - ") == 0;
    EXPECT_TRUE(logged);
    EXPECT_EQ(b.list("ArCovCylOD"), Lines{real(30)});
}

// The head-type map 1-9 -> 1, 3, 4, 2, 13, 6, 5, 7, 14 with 14 taken as 9; a type outside
// 0-9 gives 0 instead of a read past the map.
TEST(CylinderSummary, HeadTypeMapAndTypesOutsideIt) {
    struct Case {
        long t;
        std::int64_t expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4},  {4, 2},  {5, 13},
                 {6, 6}, {7, 5}, {8, 7}, {9, 14}, {10, 0}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(mapHeadType(c.t, summary::cyl::kHeadTypeMap), c.expected);
    }
    // Through the exporter: a cover record with type 14 maps as 9 (-> 14), one with 12
    // gives 0; position 1 is the front cover, position 5 the rear cover.
    ExportBench b;
    b.M(2, 5) = 1.f, b.M(2, 6) = 1.f;
    b.store(5, {{15, 14.f}, {5, 10.f}});
    b.store(6, {{15, 12.f}, {5, 11.f}});
    RESCYL(b.e);
    EXPECT_EQ(b.list("ArCovCylHeadType"), Lines{integer(14)});
    EXPECT_EQ(b.list("ArCovCylOD"), (Lines{real(10), kEmpty, kEmpty, kEmpty, real(11)}));
}

// A unit without shell cover cylinder and shell cover: positions 6 and 7 are empty
// elements before the tubes (position 8); the head-type list (count 7) ends at the last
// cover or cylinder with a type. The shell gives ShellThk and ShellAdjThk; ChannelThk and
// HdReCylActThk come from the cylinders' walls.
TEST(CylinderSummary, PositionsWithoutAComponentAreEmptyElements) {
    ExportBench b;
    for (long s : {1, 2, 3, 38}) b.M(2, s) = 1.f;
    b.store(2, {{5, 20.f}, {15, 1.f}, {13, 0.125f}, {48, 0.0625f}});
    b.store(1, {{5, 24.f}, {4, 0.5f}});
    b.store(3, {{5, 22.f}, {15, 4.f}});
    b.store(38, {{5, 0.75f}});
    b.M(19, 1) = 0.5625f;
    b.M(4, 2) = 0.375f, b.M(4, 3) = 0.4375f;
    RESCYL(b.e);
    EXPECT_EQ(b.list("ArCovCylOD"),
              (Lines{kEmpty, real(20), real(24), real(22), kEmpty, kEmpty, kEmpty, real(0.75)}));
    EXPECT_EQ(b.list("ArCovCylHeadType"), (Lines{" , ", integer(1), " , ", integer(2)}))
        << "record types 1 and 4 map to 1 and 2";
    EXPECT_EQ(b.list("ArCovCylCorrAll"), (Lines{kEmpty, real(0.1875)})) << "0.125 + 0.0625";
    EXPECT_EQ(b.list("ArShlCylAdjThk"), (Lines{kEmpty, kEmpty, real(0.5625)}));
    EXPECT_TRUE(b.has("ShellThk,0.500000,0"));
    EXPECT_TRUE(b.has("ShellAdjThk,0.562500,0"));
    EXPECT_TRUE(b.has("ChannelThk,0.375000,0"));
    EXPECT_TRUE(b.has("HdReCylActThk,0.437500,0"));
}

// Radiography: the record's value, 3 when forced (column 22 of slot c + 39), the governing
// value (word 109) where the minimum thickness governs, 0 for the tubes; under design code
// 2 the side's radiography: the shell side for components 1, 4 and 7, else the tube side.
TEST(CylinderSummary, RadiographyChain) {
    ExportBench b;
    for (long s : {2, 1, 3, 38}) b.M(2, s) = 1.f;
    b.store(2, {{12, 1.f}});
    b.M(22, 2 + 39) = 1.f;                                       // forced: 3
    b.store(1, {{12, 1.f}, {98, 0.5f}, {3, 0.4f}, {109, 2.f}});  // 98 > 3, 109 > 12: 2
    b.store(3, {{12, 1.f}, {98, 0.3f}, {3, 0.4f}, {109, 2.f}});  // 98 not above 3: 1
    b.store(38, {{12, 2.f}});
    RESCYL(b.e);
    EXPECT_EQ(b.list("ArCovCylX-Ray"), (Lines{kEmpty, real(3), real(2), real(1)}));

    ExportBench r;
    for (long s : {2, 1, 38}) r.M(2, s) = 1.f;
    r.M(12, 123) = 2.f;
    r.M(7, 124) = 4.f, r.M(7, 125) = 5.f;
    for (long k : {2, 1, 38}) r.store(k, {{12, 1.f}});
    RESCYL(r.e);
    EXPECT_EQ(r.list("ArCovCylX-Ray"),
              (Lines{kEmpty, real(5), real(4), kEmpty, kEmpty, kEmpty, kEmpty, real(5)}))
        << "the tubes take the tube side's value too";
}

// Tubes of type 2 or more: the smaller of the record's limits and the given ones (0: not
// given); M(22,30) takes the record's maximum pressure. Under design code 4 the minimum
// thickness stays 0.
TEST(CylinderSummary, TubeLimits) {
    ExportBench b;
    b.M(2, 38) = 1.f, b.M(1, 38) = 2.f;
    b.M(23, 40) = 300.f, b.M(23, 41) = 0.f, b.M(23, 42) = 100.f;
    b.store(38, {{95, 450.f}, {98, 0.05f}, {99, 120.f}});
    RESCYL(b.e);
    EXPECT_EQ(b.M(22, 30), 450.f);
    EXPECT_EQ(b.list("ArCovCylMaxPress"), at(8, real(300)));
    EXPECT_EQ(b.list("ArCovCylMinThk"), at(8, real(0.05)));
    EXPECT_EQ(b.list("ArCovCylMaxLength"), at(8, real(100)));

    ExportBench en;
    en.M(2, 38) = 1.f, en.M(12, 123) = 4.f;
    en.store(38, {{98, 0.05f}});
    RESCYL(en.e);
    EXPECT_FALSE(en.list("ArCovCylMinThk"));
}

// A cover of type 1 counted without a record (column 14 = 1): head type 1, its own
// diameter and wall, radiography and efficiency 1, the tube side's corrosion allowance.
TEST(CylinderSummary, PlainCoverWithoutRecord) {
    ExportBench b;
    b.M(2, 6) = 1.f, b.M(1, 6) = 1.f, b.M(14, 6) = 1.f;
    b.M(3, 6) = 25.f, b.M(4, 6) = 1.5f, b.M(6, 125) = 0.125f;
    RESCYL(b.e);
    EXPECT_EQ(b.list("ArCovCylHeadType"), at(5, integer(1)));
    EXPECT_EQ(b.list("ArCovCylOD"), at(5, real(25)));
    EXPECT_EQ(b.list("ArCovCylActualThk"), at(5, real(1.5)));
    EXPECT_EQ(b.list("ArCovCylX-Ray"), at(5, real(1)));
    EXPECT_EQ(b.list("ArCovCylJE"), at(5, real(1)));
    EXPECT_EQ(b.list("ArCovCylCorrAll"), at(5, real(0.125)));
}

// ---- kettle belt parts

// Slot 117 counts only with type 94 or 95, slots 115 and 116 only with 96 or 97; position
// 5 takes words 37, 38 and 13 alone; the belt's length comes from column 9 when word 57 is
// not above 0; position 7 repeats slot 116. A record type of 9 (outside the 8-entry map)
// gives 0.
TEST(KettleSummary, PresenceAndTheSecondPartOfSlot115) {
    ExportBench b;
    for (long s : {126, 127, 117, 115, 116}) b.M(2, s) = 1.f;
    b.M(1, 117) = 93.f;  // not a belt part: position 3 stays 0
    b.M(1, 115) = 96.f, b.M(1, 116) = 97.f;
    b.M(9, 115) = 40.f;
    b.store(126, {{5, 30.f}, {15, 2.f}});
    b.store(127, {{5, 40.f}, {15, 9.f}});
    b.store(117, {{5, 50.f}});
    b.store(115, {{5, 60.f}, {3, 0.3f}, {37, 0.4f}, {38, 0.5f}, {13, 0.125f}, {48, 0.125f}});
    b.store(116, {{5, 70.f}, {57, 12.f}});
    RESKET(b.e);
    EXPECT_EQ(b.list("ArKetBeltHeadType"), Lines{integer(3)});
    EXPECT_EQ(b.list("ArKetBeltOD"),
              (Lines{real(30), real(40), kEmpty, real(60), kEmpty, real(70), real(70)}));
    EXPECT_EQ(b.list("ArKetBeltCalcThk"), (Lines{kEmpty, kEmpty, kEmpty, real(0.3), real(0.4)}));
    EXPECT_EQ(b.list("ArKetBeltActualThk"), (Lines{kEmpty, kEmpty, kEmpty, kEmpty, real(0.5)}));
    EXPECT_EQ(b.list("ArKetBeltCorrAll"), (Lines{kEmpty, kEmpty, kEmpty, real(0.25), real(0.125)}));
    EXPECT_EQ(b.list("ArKetBeltLength"),
              (Lines{kEmpty, kEmpty, kEmpty, real(40), kEmpty, real(12), real(12)}));
}

// ---- nozzle necks

// Nozzles 1, 2 and 5 present, marks "N1 ", blank and "N5 ": five elements, nozzle 2 named
// by its default designator B, 3 and 4 empty. A pad OD of -1 is written as 0 and is 0 in
// the master array afterwards. The inside diameter: word 1 - 2 word 13, else word 5 - 2
// word 4.
TEST(NozzleSummary, DesignatorsPadsAndInsideDiameters) {
    ExportBench b;
    for (long n : {1, 2, 5}) b.M(2, 60 + n) = 1.f;
    b.M(2, 63) = 1.f;  // material but no record: not present
    b.e.input.texts.itemTexts(1).assign("N1 first");
    b.e.input.texts.itemTexts(5).assign("N5 fifth");
    b.store(61, {{5, 10.75f}, {1, 10.75f}, {13, 0.125f}, {4, 0.5f}});
    b.store(62, {{5, 8.625f}, {4, 0.5f}});
    b.store(65, {{5, 6.625f}});
    b.M(3, 91) = 16.f, b.M(3, 92) = -1.f, b.M(3, 95) = 12.f;
    b.M(11, 62) = 5.f;  // on the tube side
    b.M(11, 65) = 3.f;  // the rear head cylinder of a fixed unit: the tube side too
    RESNOZ(b.e);
    EXPECT_EQ(b.list("ArNozDesignator"),
              (Lines{quoted("N1 "), quoted("B  "), quoted("   "), quoted("   "), quoted("N5 ")}));
    EXPECT_EQ(b.list("ArNozOD"), (Lines{real(10.75), real(8.625), kEmpty, kEmpty, real(6.625)}));
    EXPECT_EQ(b.list("ArNozID"), (Lines{real(10.5), real(7.625), kEmpty, kEmpty, real(6.625)}))
        << "10.75 - 0.25; 8.625 - 1.0; 6.625 - 0";
    EXPECT_EQ(b.list("ArNozRPOD"), (Lines{real(16), kEmpty, kEmpty, kEmpty, real(12)}));
    EXPECT_EQ(b.M(3, 92), 0.f);
    EXPECT_EQ(b.list("ArNozShellTubes"), (Lines{integer(1), integer(2), " , ", " , ", integer(2)}));
}

// Design code 3: the minimum thickness is the calculated one (word 3), else word 23.
TEST(NozzleSummary, MinimumThicknessByDesignCode) {
    for (float dc : {1.f, 3.f}) {
        SCOPED_TRACE(dc);
        ExportBench b;
        b.e.run.rc(rc::DesignCodeCopy) = dc;
        b.M(2, 61) = 1.f;
        b.store(61, {{3, 0.2f}, {23, 0.3f}});
        RESNOZ(b.e);
        EXPECT_EQ(b.list("ArNozMinThk"), Lines{real(dc == 3.f ? 0.2 : 0.3)});
    }
}

// ---- nozzle flanges

TEST(NozzleFlangeSummary, TypeAndStandardCodes) {
    struct Case {
        long t;
        float given;
        std::int64_t type, standard;
        const char* why;
    } cases[] = {
        {55, 0, 5, 2, "above 50: t - 50 of standard 2"},
        {48, 0, 8, 0, "48: t - 40 of standard 0"},
        {49, 0, 9, 0, "49: t - 40 of standard 0"},
        {20, 0, 1, 1, "another code of 11-50: type 1 of standard 1"},
        {50, 0, 1, 1, "50 is of the designed range"},
        {13, 0, 1, 1, "11-15: type 1 of standard 1"},
        {32, 0, 3, 1, "31, 32: type 3"},
        {41, 0, 4, 1, "41, 42: type 4"},
        {10, 0, 0, 0, "10 and below: none"},
        {12, 3.7f, 1, 3, "a given standard replaces the derived one, truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const NozzleFlangeCodes r = nozzleFlangeCodes(c.t, c.given);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.standard, c.standard);
    }
}

// Flange 1 of type 55 (a standard flange): no calculated thickness or hub values; flange
// 2 of type 20 has them. The lists run to 10; the designators of the nozzle necks are
// written again.
TEST(NozzleFlangeSummary, StandardFlangesHaveNoCalculatedValues) {
    ExportBench b;
    b.M(2, 81) = 1.f, b.M(1, 81) = 55.f;
    b.M(2, 82) = 1.f, b.M(1, 82) = 20.f;
    for (long f : {81, 82}) {
        b.M(4, f) = 1.5f, b.M(7, f) = 0.25f, b.M(8, f) = 3.f, b.M(12, f) = 0.3f, b.M(10, f) = 4.f;
    }
    b.e.summary.nozzleDesignators[1].assign("B  ");
    RESNZF(b.e);
    EXPECT_EQ(b.list("ArNozDesignator"), (Lines{quoted("   "), quoted("B  ")}));
    EXPECT_EQ(b.list("ArNozFlgType"), (Lines{integer(5), integer(1)}));
    EXPECT_EQ(b.list("ArNozFlgDesStd"), (Lines{integer(2), integer(1)}));
    EXPECT_EQ(b.list("ArNozFlgCalThk"), (Lines{kEmpty, real(1.25)})) << "1.5 - 0.25";
    EXPECT_EQ(b.list("ArNozFlgActThk"), (Lines{real(1.5), real(1.5)}));
    EXPECT_EQ(b.list("ArNozFlgHubLen"), (Lines{kEmpty, real(3)}));
    EXPECT_EQ(b.list("ArNozFlgHubHei"), (Lines{kEmpty, real(4)}));
}

// ---- nozzle domes

// Domes on nozzles 3 and 5: five elements, 1, 2 and 4 empty; the designators are the marks
// of nozzles 1 to 5 cut to 2 characters; a missing dome-cylinder record reads as zeros.
TEST(DomeSummary, DomesOnNozzlesThreeAndFive) {
    ExportBench b;
    const char* marks[] = {"A1 ", "B2 ", "C3 ", "D4 ", "E5 "};
    for (long n = 1; n <= 5; ++n) b.e.input.texts.itemTexts(n).assign(marks[n - 1]);
    b.M(2, 73) = 1.f, b.M(2, 75) = 1.f;
    b.store(73, {{5, 20.f}, {4, 0.5f}});
    b.store(75, {{5, 30.f}});
    b.store(153, {{5, 18.f}});
    b.M(3, 163) = 26.f;
    RESDOM(b.e);
    EXPECT_EQ(b.list("ArDomeDesignator"),
              (Lines{quoted("A1"), quoted("B2"), quoted("C3"), quoted("D4"), quoted("E5")}));
    EXPECT_EQ(b.list("ArDomeOD"), (Lines{kEmpty, kEmpty, real(20), kEmpty, real(30)}));
    EXPECT_EQ(b.list("ArDomeActThk"), (Lines{kEmpty, kEmpty, real(0.5)}));
    EXPECT_EQ(b.list("ArDomeCylOD"), (Lines{kEmpty, kEmpty, real(18)}));
    EXPECT_EQ(b.list("ArDomeCylRPOD"), (Lines{kEmpty, kEmpty, real(26)}));
    EXPECT_EQ(b.list("ArDomeShellTubes"), (Lines{" , ", " , ", integer(1), " , ", integer(1)}));
    EXPECT_FALSE(b.hasKey("ArDomeRPOD"));
}

// ---- two further body flanges

// Keys as the host reads them (some with a lower-case first letter); the calculated
// thickness is M(15,25) for both when given, else word 81 of the flange's record.
TEST(BodyFlangeSummary, KeysAndCalculatedThickness) {
    ExportBench b;
    b.M(2, 24) = 1.f, b.M(2, 25) = 1.f;
    b.M(3, 24) = 40.f, b.M(3, 25) = 42.f;
    b.M(6, 24 + 77) = 37.f;
    b.M(4, 25) = 2.f, b.M(16, 24) = 2.5f, b.M(4, 24) = 1.f;
    b.store(17, {{81, 1.75f}});
    b.store(18, {{81, 1.8f}});
    RESBFL(b.e);
    EXPECT_EQ(b.list("arBRFlgOD"), (Lines{real(40), real(42)}));
    EXPECT_EQ(b.list("arBRFlgBoltCir"), Lines{real(37)});
    EXPECT_EQ(b.list("arBRFlgCalcTks"), (Lines{real(1.75), real(1.8)}));
    EXPECT_EQ(b.list("ArBRFlgActTks"), (Lines{real(2.5), real(2)}));
    ExportBench g;
    g.M(2, 24) = 1.f, g.M(15, 25) = 1.9f;
    g.store(17, {{81, 1.75f}});
    RESBFL(g.e);
    EXPECT_EQ(g.list("arBRFlgCalcTks"), Lines{real(1.9)});
}

// ---- tubesheets and tubes

// Double type 3: ten lists of four plates, the clad list at most two elements, the type
// and the two gap lists; the actual thickness is the sum of the two plates.
TEST(TubesheetSummary, DoubleTubesheetTypeThree) {
    ExportBench b;
    b.M(2, 11) = 1.f, b.M(2, 12) = 1.f;
    b.M(4, 125) = 1.f;  // fixed tubesheets
    b.M(14, 126) = 3.f;
    // Every plate column filled: OD 31-34, plate thickness 1-4, the others 0.5.
    for (long column : {24, 25, 16, 17, 26, 23, 22, 8})
        for (long j = 1; j <= 4; ++j) b.M(column, 10 + j) = 0.5f;
    for (long j = 1; j <= 4; ++j) b.M(3, 10 + j) = 30.f + static_cast<float>(j);
    for (long j = 1; j <= 4; ++j) b.M(18, 10 + j) = static_cast<float>(j);
    b.M(4, 15) = 0.125f, b.M(4, 16) = 0.f;
    b.e.tubesheets.doubleGapThk() = 0.5f, b.e.tubesheets.doubleGapWidth() = 2.f;
    b.store(11, {{427, 1.1f}});
    b.store(12, {{427, 1.2f}, {380, 0.6f}});
    RESTSH(b.e);
    EXPECT_EQ(b.list("ArDblTubShOD"), (Lines{real(31), real(32), real(33), real(34)}));
    EXPECT_EQ(b.list("ArDblTubShThk"), (Lines{real(1), real(2), real(3), real(4)}));
    EXPECT_EQ(b.list("ArDblTubShCladThk"), Lines{real(0.125)});
    EXPECT_TRUE(b.has("DblTshType,3.000000,0"));
    EXPECT_EQ(b.list("ArDblTubShGapThk"), (Lines{real(0.5), real(0.5)}));
    EXPECT_EQ(b.list("ArDblTubShGapWidth"), (Lines{real(2), real(2)}));
    EXPECT_EQ(b.list("ArTubShActThk"), (Lines{real(4), real(6)})) << "1 + 3; 2 + 4";
    EXPECT_EQ(b.list("ArTubShTEMABendThk"), (Lines{real(1.1), real(1.2)}));
    EXPECT_TRUE(b.has("TEMALigEffEta,0.600000,0")) << "word 380 of the last record read";
    int lists = 0;
    for (const auto& l : b.lines())
        if (l.rfind("ArDblTubSh", 0) == 0 && l.find(",0,4") != std::string::npos) ++lists;
    EXPECT_EQ(lists, 10);

    ExportBench one;
    one.M(14, 126) = 1.f;
    RESTSH(one.e);
    EXPECT_FALSE(one.hasKey("DblTshType"));
}

// A U-tube unit (slot 12 without material): one-element tubesheet lists, except the land
// and the weld leg, which fill both; the rear land is the front's for shell type 20. Pattern
// code 5 in a fresh run writes no TubePattern; TubeType 1 for tube type code 0.
TEST(TubesheetSummary, UTubeUnitAndTubeData) {
    ExportBench b;
    b.M(2, 11) = 1.f, b.M(3, 11) = 30.f;
    b.M(11, 11) = -0.25f, b.M(11, 12) = 0.75f, b.M(14, 9) = 0.375f;
    b.in(in::RearHeadType) = 7.f, b.M(1, 1) = 20.f;
    b.M(8, 38) = 5.f;
    RESTSH(b.e);
    EXPECT_EQ(b.list("ArTubShDiam"), Lines{real(30)});
    EXPECT_EQ(b.list("ArTubShSSLand"), (Lines{real(0.25), real(0.25)}));
    EXPECT_EQ(b.list("ArTubShWeldLegSize"), (Lines{real(0.375), real(0.375)}));
    EXPECT_FALSE(b.hasKey("TubePattern"));
    EXPECT_TRUE(b.has("TubeType,1,0"));
}

TEST(TubesheetSummary, PatternAngles) {
    struct Case {
        float code;
        const char* line;
    } cases[] = {{0.f, "TubePattern,30.000000,0"},
                 {1.f, "TubePattern,30.000000,0"},
                 {2.f, "TubePattern,60.000000,0"},
                 {3.f, "TubePattern,90.000000,0"},
                 {4.f, "TubePattern,45.000000,0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ExportBench b;
        b.M(8, 38) = c.code;
        RESTSH(b.e);
        EXPECT_TRUE(b.has(c.line));
    }
}

// Code flanged extension: pair 10 of the tubesheet pairs under ASME rules; the EN pair
// under EN 13445, a U-tube unit taking the larger at the front; none when input 1638 is 1.
TEST(TubesheetSummary, CodeFlangedExtensionPair) {
    struct Case {
        float designCode, rear, none;
        Lines expected;
        const char* why;
    } cases[] = {
        {1.f, 5.f, 0.f, {real(1.5), real(1.75)}, "ASME: pair 10"},
        {4.f, 5.f, 0.f, {real(2.5), real(2.25)}, "EN pair"},
        {4.f, 7.f, 0.f, {real(2.5)}, "EN, U-tube: the larger at the front"},
        {1.f, 5.f, 1.f, {}, "none asked for"},
        {2.f, 5.f, 0.f, {}, "another code: 0 in a run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ExportBench b;
        b.M(12, 123) = c.designCode;
        b.in(in::RearHeadType) = c.rear;
        b.in(in::NoCodeFlangedExtension) = c.none;
        b.e.tshPairs.pair(10, 1) = 1.5f, b.e.tshPairs.pair(10, 2) = 1.75f;
        b.e.tubesheets.enExtension(1) = 2.5f, b.e.tubesheets.enExtension(2) = 2.25f;
        RESTSH(b.e);
        EXPECT_EQ(b.list("ArTubShCodeFlngExtThk").value_or(Lines{}), c.expected);
    }
}

// ---- expansion joint

// Joint type code 196 with the units set up (word 4 = 1): type number 6, written as 5.
// The minimum life is the smaller of word 432 of keys 119 (5000) and 118 (1234.2), rounded
// up to a whole number: 1235.
TEST(ExpansionJointSummary, TypeAndCycleLife) {
    ExportBench b;
    b.e.run.rc(rc::UnitsSetUp) = 1.f;
    b.M(1, 117) = 196.f;
    b.store(118, {{432, 1234.2f}, {431, 2.f}, {420, 30.f}, {428, 1.5f}}, 5);
    b.store(119, {{432, 5000.f}}, 5);
    RESEXJ(b.e);
    EXPECT_TRUE(b.has("EJType,5,0"));
    EXPECT_TRUE(b.has("EJCycleLife,1235.000000,0"));
    EXPECT_TRUE(b.has("EJNum,2.000000,0"));
    EXPECT_EQ(b.list("EJDim"),
              (Lines{real(30), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, real(3)}))
        << "the 8th dimension is twice word 428";
}

// Without key 118 and outside design code 3, nothing of the joint is taken: only a type
// given in column 15 of slot 116 is written. No life: no cycle life (not the -0.00001 that
// rounding 0 up gives).
TEST(ExpansionJointSummary, NoJointRecord) {
    ExportBench b;
    b.e.run.rc(rc::UnitsSetUp) = 1.f;
    b.M(1, 117) = 196.f;
    b.M(15, 116) = 7.f;
    RESEXJ(b.e);
    EXPECT_EQ(b.lines(), Lines{"EJType,6,0"}) << "7 is written as 6";
}

// A bellows joint on the path of the joint calculation (word 4 not 1): type code from the
// work record, the bellows data from key 118.
TEST(ExpansionJointSummary, BellowsDataFromTheRecord) {
    ExportBench b;
    b.e.store.work(83) = 94.f;
    b.M(2, 117) = 11.f;
    b.store(118,
            {{4, 0.8f},
             {10, 1.2f},
             {92, 500.f},
             {93, 450.f},
             {94, 2000.f},
             {95, 6.f},
             {98, 3000.f},
             {104, 1500.f},
             {431, 1.f}},
            5);
    RESEXJ(b.e);
    EXPECT_TRUE(b.has("EJType,1,0")) << "94 - 93";
    EXPECT_TRUE(b.has("EJSpRateNew,500.000000,0"));
    EXPECT_TRUE(b.has("EJSpRateCorr,450.000000,0"));
    EXPECT_TRUE(b.has("EJCycleLife,2000.000000,0"));
    EXPECT_TRUE(b.has("EJCycleLifeMin,1500.000000,0"));
    EXPECT_TRUE(b.has("EJBellConvDepth,0.800000,0"));
    EXPECT_TRUE(b.has("EJConvNum,6,0"));
    EXPECT_TRUE(b.has("EJMtl,11.000000,0"));
}

}  // namespace summary_parts_test
}  // namespace
}  // namespace kalvo
