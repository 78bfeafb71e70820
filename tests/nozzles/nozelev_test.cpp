// Nozzle elevations: the stack of one nozzle with its small connections, the cover and
// kettle radii, the given elevation, the common elevations, the support heights, the head
// nozzles' share of the overall length, the default connection material, and a repeated
// call that counts nothing twice. Every expected value is worked by hand.

#include "nozzles/nozelev.h"
#include "nozzles/steps.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nozelev_test {

namespace nz = cells::nozzle;
namespace sup = cells::supports;

constexpr long kShellSide = 0, kTubeSide = 1;

// A US-unit ASME run of class B: s1 = 1/16 in, s2 = 1/8 in, no elevation step of the
// standard data (se = s2), shell of 40 in outside diameter, no standard projection given
// (P = 6 in).
struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;

    Bench() { setup(); }
    void setup() {
        e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        e.run.rc(rc::LengthStep) = 0.0625f;
        e.run.rc(rc::StandardClearance) = 0.125f;
        e.run.rc(rc::StdLengthFactor) = 1.f;
        e.run.rc(rc::DesignCodeCopy) = 1.f;
        M(cells::general::DesignCodeSpec) = 1.f;
        M(cells::general::ExchangerKind) = 1.f;
        M(cells::general::TshMethodSel) = 1.f;
        M(col::OD, slot::Shell) = 40.f;
    }
    float& M(long c, long s) { return e.master.M(c, s); }
    float& M(MasterCell c) { return e.master.M(c); }
    // Nozzle n of outside diameter d on `host` at position code `code`, orientation `angle`.
    void nozzle(long n, float d, long host, float code = 5.f, float angle = 0.f) {
        const long k = slot::NozzleNeck(n);
        M(col::Material, k) = 1.f;
        M(col::OD, k) = d;
        M(nz::Host, k) = static_cast<float>(host);
        M(nz::NozzleLocation, k) = code;
        M(nz::NozzleAngle, k) = angle;
    }
    float elevation(long n) { return M(nz::NozzleElevation, slot::NozzleNeck(n)); }
    float projection(long n) { return M(nz::NeckStandardProjection, slot::NozzleNeck(n)); }
    float count(long side) { return M(nz::ConnectionCount, slot::SideConnections(side)); }
    float secondCount(long side) {
        return M(nz::SecondConnectionCount, slot::SideConnections(side));
    }
    void run() { V_NOZELV(e); }
};

// One nozzle alone on its host; with one nozzle the common elevation is its own.
struct StackCase {
    float d;
    long host;
    float hostOD;
    float option;   // connection option of the nozzle's side
    float cls;      // unit class
    float word153;  // standard projection of the standard data (0: 6 in)
    float pad, weld, throughHub, flangeThk, hubLength, stub;
    float elevation;
    long side;
    float first, second;  // connections counted on the side
    const char* why;
};
constexpr StackCase kStacks[] = {
    {1.f, 1, 40.f, 0.f, 1.f, 0.f, 0, 0, 0, 0, 0, 0, 26.f, kShellSide, 0.f, 0.f,
     "d 1 in, option 0: no connection, q = 2, E1 = 2, E = max(2, 6) = 6, 20 + 6 = 26"},
    {3.f, 1, 40.f, 0.f, 1.f, 1.f, 0, 0, 0, 0, 0, 0, 23.f, kShellSide, 1.f, 0.f,
     "d 3 in, option 0, class B: one first connection, q = 3, A = 0, P = 1: 20 + 3 = 23"},
    {6.f, 2, 30.f, 2.f, 1.f, 1.f, 0, 0, 4.f, 0, 0, 0, 24.5f, kTubeSide, 1.f, 1.f,
     "d 6 in on the front head cylinder, option 2: both connections, q = 4, "
     "A = max(0.5, 1) + 0.5 = 1.5, B = 5.5, flange 4: E1 = 9.5, 15 + 9.5 = 24.5"},
    {3.f, 1, 40.f, 0.f, 3.f, 1.f, 0, 0, 0, 0, 0, 0, 23.f, kShellSide, 1.f, 0.f,
     "class R: a first connection of 3/4 in, q = 3, A = 0: 20 + 3 = 23"},
    {3.f, 1, 40.f, 1.f, 1.f, 1.f, 0, 0, 0, 0, 0, 0, 24.f, kShellSide, 1.f, 0.f,
     "option 1: a first connection only, A = 0.5 + 0.5 = 1, B = 3 + 1 = 4: 24"},
    {6.f, 1, 40.f, -1.f, 1.f, 1.f, 0, 0, 0, 0, 0, 0, 22.f, kShellSide, 0.f, 0.f,
     "option -1: no connection at any size, q = 2: 22"},
    {6.f, 1, 40.f, 0.f, 2.f, 1.f, 0, 0, 0, 0, 0, 0, 22.f, kShellSide, 0.f, 0.f,
     "option 0 on a class C unit: no connection, q = 2: 22"},
    {1.f, 1, 40.f, 0.f, 1.f, 1.f, 0.7f, 0.375f, 0, 1.5f, 2.f, 0.25f, 26.875f, kShellSide, 0.f, 0.f,
     "pad 0.7 + weld 0.375 + q 2 = 3.075, flange 1.5 + 2 + stub 0.25 = 3.75: 6.825 up to "
     "1/16 is 6.875, 20 + 6.875 = 26.875 (a multiple of 1/8)"},
};

TEST(NozzleElevations, StackOfOneNozzle) {
    for (const StackCase& c : kStacks) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        Bench b;
        b.nozzle(1, c.d, c.host);
        b.M(col::OD, c.host) = c.hostOD;
        b.M(c.side == kShellSide ? cells::side::NozzleSideValue1806
                                 : cells::side::NozzleSideValue1826) = c.option;
        b.M(cells::general::TshMethodSel) = c.cls;
        b.e.run.rc(rc::StdNozzleProjection) = c.word153;
        b.M(col::Thickness, slot::NozzlePad(1)) = c.pad;
        b.M(nz::PadWeld, slot::NozzlePad(1)) = c.weld;
        b.M(nz::FlangeThroughHub, slot::NozzleFlange(1)) = c.throughHub;
        b.M(col::Thickness, slot::NozzleFlange(1)) = c.flangeThk;
        b.M(nz::FlangeHubLength, slot::NozzleFlange(1)) = c.hubLength;
        b.M(col::Thickness, slot::NozzleStubEnd(1)) = c.stub;
        b.run();
        EXPECT_FLOAT_EQ(b.elevation(1), c.elevation);
        EXPECT_FLOAT_EQ(b.projection(1), c.elevation - c.hostOD / 2.f);
        EXPECT_EQ(b.count(c.side), c.first);
        EXPECT_EQ(b.secondCount(c.side), c.second);
        EXPECT_EQ(b.count(1 - c.side), 0.f);
    }
}

TEST(NozzleElevations, ConnectionSlotOfEachSide) {
    // d 6 in on the front head cylinder with option 2, class B: type 71, sizes 1/2 and 1 in.
    Bench b;
    b.nozzle(1, 6.f, slot::FrontCylinder);
    b.M(cells::side::NozzleSideValue1826) = 2.f;
    b.run();
    const long c = slot::SideConnections(kTubeSide);
    EXPECT_EQ(b.M(col::TypeCode, c), 71.f);
    EXPECT_EQ(b.M(nz::ConnectionSize, c), 0.5f);
    EXPECT_EQ(b.M(nz::SecondConnectionSize, c), 1.f);
    EXPECT_EQ(b.M(col::TypeCode, slot::SideConnections(kShellSide)), 0.f);
    // Class R: type 72 and a first size of 3/4 in.
    Bench r;
    r.M(cells::general::TshMethodSel) = 3.f;
    r.nozzle(1, 3.f, slot::Shell);
    r.run();
    EXPECT_EQ(r.M(col::TypeCode, slot::SideConnections(kShellSide)), 72.f);
    EXPECT_EQ(r.M(nz::ConnectionSize, slot::SideConnections(kShellSide)), 0.75f);
    EXPECT_TRUE(r.tree.host.logged(
        " V_NOZELV - Calculation of nozzle elevations      - component: 61"));
}

TEST(NozzleElevations, ConnectionMaterial) {
    // Kept when the slot has one; else the side's input; else the default of the nozzle's
    // material (none for the default material 1, whose type index is 0).
    struct Case {
        float kept, input, expected;
    };
    for (const Case c : {Case{1300.f, 1400.f, 1300.f}, Case{0.f, 1400.f, 1400.f},
                         Case{0.f, 0.f, 0.f}}) {
        Bench b;
        b.nozzle(1, 3.f, slot::Shell);
        b.M(col::Material, slot::SideConnections(kShellSide)) = c.kept;
        b.e.input.cell(in::NozzlePartMaterial(1)) = c.input;
        b.run();
        EXPECT_EQ(b.M(col::Material, slot::SideConnections(kShellSide)), c.expected) << c.kept;
    }
}

struct RadiusCase {
    long host;
    float code, angle, projectionBefore;
    float elevation, projection;
    const char* why;
};
constexpr RadiusCase kRadii[] = {
    {slot::KettleCylinder, 5.f, 180.f, 0.f, 26.f, 6.f,
     "bottom of the kettle cylinder (kettle 60, shell 40): R = 20, E = 6, elevation 26, "
     "aligned with projection 26 - 20 = 6"},
    {slot::KettleCylinder, 5.f, 90.f, 0.f, 36.f, 0.f,
     "top of the kettle cylinder: R = 30, elevation 36, not aligned"},
    {slot::KettleReducer, 5.f, 180.f, 0.f, 26.f, 0.f,
     "bottom of the kettle reducer (50): R = 20, elevation 26, not aligned"},
    {slot::FrontCover, 1.f, 360.f, 4.f, 6.f, 6.f,
     "front cover on the axis: R = 0, E = max(2, 6) = 6, the projection 4 raised to 6"},
    {slot::FrontCover, 1.f, 360.f, 8.3f, 8.375f, 8.3f,
     "a projection 8.3 above E stays and sets the elevation, rounded to 1/8: 8.375"},
};

TEST(NozzleElevations, HostRadius) {
    for (const RadiusCase& c : kRadii) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        Bench b;
        b.M(col::OD, slot::KettleCylinder) = 60.f;
        b.M(col::OD, slot::KettleReducer) = 50.f;
        b.nozzle(1, 1.f, c.host, c.code, c.angle);
        b.M(nz::NeckStandardProjection, slot::NozzleNeck(1)) = c.projectionBefore;
        b.run();
        EXPECT_EQ(b.elevation(1), c.elevation);
        EXPECT_EQ(b.projection(1), c.projection);
    }
}

TEST(NozzleElevations, HostThatIsNoSlot) {
    // A host of 0 or of a number no slot has: R = 0 and the nozzle is placed like a cover
    // nozzle, E = max(2, 6) = 6, elevation and projection 6; no cell outside the array.
    for (const float host : {0.f, 1e30f, -3.f, 250.f}) {
        Bench b;
        b.nozzle(1, 1.f, 1);
        b.M(nz::Host, slot::NozzleNeck(1)) = host;
        b.run();
        EXPECT_EQ(b.elevation(1), 6.f) << host;
        EXPECT_EQ(b.projection(1), 6.f) << host;
    }
}

TEST(NozzleElevations, GivenElevationOfAllNozzles) {
    // 30.1 on a shell of 40: C1 = 10.1 beats E1 = 2 and P = 6, elevation 30.1, not rounded to
    // 1/8 (30.125). A nozzle on the front head cylinder of 30: C1 = 15.1, 30.1 as well.
    Bench b;
    b.M(nz::AllNozzlesElevation) = 30.1f;
    b.M(col::OD, slot::FrontCylinder) = 30.f;
    b.nozzle(1, 1.f, slot::Shell);
    b.nozzle(2, 1.f, slot::FrontCylinder, 2.f);
    b.run();
    EXPECT_FLOAT_EQ(b.elevation(1), 30.1f);
    EXPECT_FLOAT_EQ(b.elevation(2), 30.1f);
    EXPECT_FLOAT_EQ(b.projection(2), 15.1f);
}

TEST(NozzleElevations, SiRunOfDesignCode3) {
    // 25.4 mm to the inch, s1 = 1, s2 = se = 3: d 20 mm on a shell of 1000: q = 50.8, E1 = 51,
    // P = 150 (not scaled), E = 150, elevation 650, up to 1 stays, up to 3: 651.
    Bench b;
    b.e.run.rc(rc::LengthUnitsPerInch) = 25.4f;
    b.e.run.rc(rc::LengthStep) = 1.f;
    b.e.run.rc(rc::StandardClearance) = 3.f;
    b.e.run.rc(rc::DesignCodeCopy) = 3.f;
    b.M(cells::general::DesignCodeSpec) = 3.f;
    b.M(col::OD, slot::Shell) = 1000.f;
    b.nozzle(1, 20.f, slot::Shell);
    b.run();
    EXPECT_EQ(b.elevation(1), 651.f);
}

TEST(NozzleElevations, GivenProjectionAndCommonElevation) {
    // Nozzle 1: d 1, elevation 26. Nozzle 2: d 6 with option 2 and a flange of 6: q = 4,
    // A = 1.5, E1 = 11.5, elevation 31.5. Nozzle 3: projection 9 and overall length 35 given:
    // elevation 35, projection 9, not counted in the common elevation 31.5.
    Bench b;
    b.M(cells::side::NozzleSideValue1806) = 2.f;
    b.nozzle(1, 1.f, slot::Shell, 3.f);
    b.nozzle(2, 6.f, slot::Shell, 7.f);
    b.M(nz::FlangeThroughHub, slot::NozzleFlange(2)) = 6.f;
    b.nozzle(3, 1.f, slot::Shell, 5.f);
    b.M(nz::DomeProjection, slot::NozzleDome(3)) = 9.f;
    b.M(nz::OverallLength, slot::NozzleNeck(3)) = 35.f;
    b.run();
    EXPECT_EQ(b.elevation(1), 31.5f);
    EXPECT_EQ(b.projection(1), 11.5f);
    EXPECT_EQ(b.elevation(2), 31.5f);
    EXPECT_EQ(b.elevation(3), 35.f);
    EXPECT_EQ(b.projection(3), 9.f);
}

TEST(NozzleElevations, KettleGroups) {
    // Shell code 60. Group 1: kettle cylinder 60 (R 30, 36) and reducer 50 (R 25, 31): 36.
    // Group 2, front head cylinder 30 (R 15): 21 and, with a flange of 5, E1 = 7, 22: 22.
    Bench b;
    b.M(col::TypeCode, slot::Shell) = 60.f;
    b.M(col::OD, slot::KettleCylinder) = 60.f;
    b.M(col::OD, slot::KettleReducer) = 50.f;
    b.M(col::OD, slot::FrontCylinder) = 30.f;
    b.nozzle(1, 1.f, slot::KettleCylinder);
    b.nozzle(2, 1.f, slot::KettleReducer);
    b.nozzle(3, 1.f, slot::FrontCylinder, 2.f);
    b.nozzle(4, 1.f, slot::FrontCylinder, 2.f);
    b.M(nz::FlangeThroughHub, slot::NozzleFlange(4)) = 5.f;
    b.run();
    EXPECT_EQ(b.elevation(1), 36.f);
    EXPECT_EQ(b.elevation(2), 36.f);
    EXPECT_EQ(b.elevation(3), 22.f);
    EXPECT_EQ(b.elevation(4), 22.f);
}

TEST(NozzleElevations, SupportHeights) {
    // Horizontal unit, saddle height 20, a bottom nozzle of elevation 26: the height becomes
    // 26 - 1/8 = 25.875, the supports 25.875, then clear of the bottom nozzle: 26.125.
    for (const float given : {0.f, 40.f}) {
        Bench b;
        b.M(cells::general::Orientation) = 1.f;
        b.e.input.cell(in::VesselOrientation) = 1.f;
        b.M(sup::SaddleHeight) = 20.f;
        b.M(col::Material, slot::FirstSupport) = 1.f;
        b.M(col::Material, slot::FirstSupport + 1) = 1.f;
        b.M(sup::LocationValue, slot::FirstSupport) = given;
        b.nozzle(1, 1.f, slot::Shell, 5.f, 180.f);
        b.run();
        if (given > 0.f) {  // a given height leaves the supports alone
            EXPECT_EQ(b.M(sup::SaddleHeight), 20.f);
            EXPECT_EQ(b.M(sup::HeightToAxis, slot::FirstSupport), 0.f);
            continue;
        }
        EXPECT_EQ(b.M(sup::SaddleHeight), 25.875f);
        EXPECT_EQ(b.M(sup::HeightToAxis, slot::FirstSupport), 26.125f);
        EXPECT_EQ(b.M(sup::HeightToAxis, slot::FirstSupport + 1), 26.125f);
        EXPECT_EQ(b.M(sup::HeightToAxis, slot::FirstSupport + 2), 0.f);
    }
}

TEST(NozzleElevations, HeadNozzlesAndOverallLength) {
    // Front cover nozzle on the axis with a flange of 3: E1 = 5, E = 6, elevation 6. Front
    // head cylinder of type 25 and length 12: slot 49 gets 6 - 3 = 3 and 12. Overall length
    // 100 + 6 = 106; front cover length 10 + 6 = 16.
    Bench b;
    b.nozzle(1, 1.f, slot::FrontCover, 1.f, 360.f);
    b.M(nz::FlangeThroughHub, slot::NozzleFlange(1)) = 3.f;
    b.M(col::TypeCode, slot::FrontCylinder) = 25.f;
    b.M(cells::cylinder::AxialLength, slot::FrontCylinder) = 12.f;
    b.M(sup::OverallLength) = 100.f;
    b.M(cells::cover::FinalLength, slot::FrontCover) = 10.f;
    b.M(cells::cover::FinalLength, slot::RearCover) = 8.f;
    b.run();
    EXPECT_EQ(b.elevation(1), 6.f);
    EXPECT_EQ(b.M(nz::FinalFrontPassA), 3.f);
    EXPECT_EQ(b.M(nz::FinalFrontPassB), 12.f);
    EXPECT_EQ(b.M(nz::FinalRearPassA), 0.f);
    EXPECT_EQ(b.M(cells::tubesheet::OverallA), 106.f);
    EXPECT_EQ(b.M(cells::cover::FinalLength, slot::FrontCover), 16.f);
    EXPECT_EQ(b.M(cells::cover::FinalLength, slot::RearCover), 8.f);
}

TEST(NozzleElevations, RepeatedCallCountsOnce) {
    // A shell nozzle of 3 in (one connection, count 2 + 1 = 3 over a count of 2 left by the
    // input) and a front cover nozzle of elevation 6 (cover 10 + 6 = 16): a second call,
    // as after a head repass, gives the same; a cover length another step has set anew
    // (12) takes the addition once: 18.
    Bench b;
    b.M(nz::ConnectionCount, slot::SideConnections(kShellSide)) = 2.f;
    b.M(cells::cover::FinalLength, slot::FrontCover) = 10.f;
    b.nozzle(1, 3.f, slot::Shell);
    b.nozzle(2, 1.f, slot::FrontCover, 1.f, 360.f);
    b.run();
    EXPECT_EQ(b.count(kShellSide), 3.f);
    EXPECT_EQ(b.M(cells::cover::FinalLength, slot::FrontCover), 16.f);
    b.run();
    EXPECT_EQ(b.count(kShellSide), 3.f);
    EXPECT_EQ(b.M(cells::cover::FinalLength, slot::FrontCover), 16.f);
    b.M(cells::cover::FinalLength, slot::FrontCover) = 12.f;
    b.run();
    EXPECT_EQ(b.M(cells::cover::FinalLength, slot::FrontCover), 18.f);
    EXPECT_EQ(b.count(kShellSide), 3.f);
    // A new run starts from what its own cells hold, even a value the last run wrote:
    // 18 + 6 = 24.
    b.e.beginRun();
    b.setup();
    b.M(cells::cover::FinalLength, slot::FrontCover) = 18.f;
    b.nozzle(2, 1.f, slot::FrontCover, 1.f, 360.f);
    b.run();
    EXPECT_EQ(b.M(cells::cover::FinalLength, slot::FrontCover), 24.f);
}

struct MaterialCase {
    std::int64_t selector;
    float designCode, typeIndex, companion, expected;
    const char* why;
};
constexpr MaterialCase kMaterials[] = {
    {9, 1.f, 1.f, 0.f, 1211.f, "type 1: SA-105"},
    {9, 1.f, 2.f, 0.f, 1212.f, "type 2: SA-350 LF2"},
    {9, 1.f, 3.f, 0.f, 1216.f, "type 3: SA-182 F304"},
    {9, 1.f, 4.f, 0.f, 1224.f, "type 4"},
    {9, 1.f, 7.f, 0.f, 1224.f, "type 7, no companion"},
    {9, 1.f, 9.f, 0.f, 1224.f, "type 9"},
    {9, 1.f, 5.f, 0.f, 1233.f, "type 5"},
    {9, 1.f, 6.f, 0.f, 0.f, "type 6 unchanged"},
    {9, 1.f, 8.f, 0.f, 0.f, "type 8 unchanged"},
    {9, 1.f, 12.f, 0.f, 0.f, "type 12 unchanged"},
    {9, 0.f, 7.f, 0.f, 1224.f, "design code 0 counts as 1 or less"},
    {9, 2.f, 7.f, 0.f, 0.f, "design code 2 unchanged"},
    {9, 1.f, 7.f, 1300.f, 1300.f, "a companion from the databank is kept"},
    {8, 1.f, 7.f, 0.f, 0.f, "selector 8 changes nothing"},
};

TEST(NozzleElevations, DefaultConnectionMaterial) {
    for (const MaterialCase& c : kMaterials) {
        SCOPED_TRACE(test::caseTrace(c.why, "material table of the connections"));
        Bench b;
        b.M(cells::general::DesignCodeSpec) = c.designCode;
        b.e.materials.matProp(matword::PropClass) = c.typeIndex;
        b.e.materials.matProp(matword::PropConnectionMaterial) = c.companion;
        std::int64_t selector = c.selector;
        NZCMAT(b.e, selector);
        EXPECT_EQ(b.e.materials.matProp(matword::PropConnectionMaterial), c.expected);
    }
}

}  // namespace nozelev_test
}  // namespace
}  // namespace kalvo
