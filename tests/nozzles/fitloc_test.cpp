// Fittings locations: the expansion joint's default code and place, the small connections,
// the common location of a position code, and the clearance of a large nozzle from a welded
// tubesheet, all worked by hand.

#include "nozzles/fitloc.h"
#include "nozzles/steps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace fitloc_test {

namespace nz = cells::nozzle;
namespace cyl = cells::cylinder;

// A US-unit run: s1 = 1/16 in, s16 = 1/2 in, shell length 200 in.
struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    std::string lines;

    explicit Bench(float kind = 1.f) {
        e.run.rc(rc::LengthStep) = 0.0625f;
        e.run.rc(rc::PadDiameterStep) = 0.5f;
        e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        M(cells::general::UnitShellLength) = 200.f;
        M(cells::general::ExchangerKind) = kind;
    }
    float& M(long c, long s) { return e.master.M(c, s); }
    float& M(MasterCell c) { return e.master.M(c); }
    void nozzle(long n, float code, float location, float od = 10.f) {
        const long k = slot::NozzleNeck(n);
        M(col::Material, k) = 1.f;
        M(nz::NozzleLocation, k) = code;
        M(nz::AxialLocation, k) = location;
        M(col::OD, k) = od;
    }
    void run() { lines = test::messagesOf(tree, [&] { V_FITLOC(e); }); }
    void V() { V_FITLOC(e); }
};

struct JointCase {
    float option202;
    bool nozzleAtMiddle;
    float code, location;
    const char* why;
    const char* source;
};
constexpr JointCase kJoints[] = {
    {6.f, false, 9.f, 0.f, "option 6: code 9, the joint is not placed here", "rule as stated"},
    {1.f, true, 4.5f, 80.f, "a nozzle at code 5: code 4.5, x = 2 x 200/5 = 80, on a 1/2 in step",
     "worked by hand"},
    {1.f, false, 5.f, 100.f, "no item at code 5: x = 2.5 x 200/5 = 100", "worked by hand"},
};

TEST(Fitloc, ExpansionJointDefaultCode) {
    for (const JointCase& c : kJoints) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Bench b;
        b.e.input.cell(in::RearHeadType) = c.option202;
        b.M(col::Material, slot::ExpansionJoint) = 1.f;
        b.M(col::TypeCode, slot::ExpansionJoint) = 92.f;
        if (c.nozzleAtMiddle) b.nozzle(1, 5.f, 0.f);
        b.run();
        EXPECT_EQ(b.M(nz::NozzleLocation, slot::ExpansionJoint), c.code);
        EXPECT_EQ(b.M(cyl::FittingLocation, slot::ExpansionJoint), c.location);
    }
}

TEST(Fitloc, ConnectionAtRearHeadOfUTubeUnit) {
    Bench b(2.f);
    const long q = slot::NozzleConnection(1);
    b.M(col::Material, q) = 1.f;
    b.M(nz::PartLocation, q) = 8.f;
    b.M(col::OD, slot::Shell) = 24.3f;
    b.run();
    // 200 + 24.3/2 = 212.15, up to the next 1/2 in: 212.5.
    EXPECT_EQ(b.M(nz::AxialLocation, q), 212.5f);
}

TEST(Fitloc, CommonLocationOfAPositionCode) {
    // Nozzle 1 given at 20 in, nozzle 2 placed at 12 in: at code 3 the largest wins, at
    // code 7 on a fixed unit the smaller; the given nozzle keeps its own location.
    for (const float code : {3.f, 7.f}) {
        Bench b;
        b.nozzle(1, code, 20.f);
        b.e.input.cell(in::nozblock::NeckValue6 + 1) = 20.f;
        b.nozzle(2, code, 12.f);
        b.run();
        EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 20.f);
        EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(2)), code == 3.f ? 20.f : 12.f);
    }
}

TEST(Fitloc, NozzleOnKettleAndMiddleOfShell) {
    {
        // Kettle (kind 1, shell code 60), code 3.5: x = T1 + 3 + 10 + 0 x (...)/3 = 15.
        Bench b;
        b.M(col::TypeCode, slot::Shell) = 60.f;
        b.M(col::Thickness, slot::FrontTubesheet) = 2.f;
        b.M(cyl::AxialLength, slot::Shell) = 3.f;
        b.M(cells::general::KettleReducerLength) = 10.f;
        b.nozzle(1, 3.5f, 0.f);
        b.M(nz::Host, slot::NozzleNeck(1)) = 1.f;
        b.V();
        EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 15.f);
    }
    {
        // Ordinary shell, code 6, no input 203: (6 - 2.5) x 200/5 = 140.
        Bench b;
        b.nozzle(1, 6.f, 0.f);
        b.M(nz::Host, slot::NozzleNeck(1)) = 1.f;
        b.V();
        EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 140.f);
    }
}

TEST(Fitloc, NozzleOnExpansionJointTakesItsLocation) {
    Bench b;
    b.M(col::Material, slot::ExpansionJoint) = 1.f;
    b.M(col::TypeCode, slot::ExpansionJoint) = 92.f;
    b.M(nz::NozzleLocation, slot::ExpansionJoint) = 4.f;  // (4 - 2.5) x 40 = 60
    b.nozzle(1, 4.f, 33.f);
    b.M(nz::Host, slot::NozzleNeck(1)) = static_cast<float>(slot::ExpansionJoint);
    b.V();
    EXPECT_EQ(b.M(cyl::FittingLocation, slot::ExpansionJoint), 60.f);
    EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 60.f);
}

// Face distance of a shell nozzle at code 3 (host wall 0.5, no pad, no flange, no stacks):
// D0 = max(a, b, c', g) with a = e + 1, b = d/2 + 0.5 + 1, c' = 1, g = 0.5; F0 = D0 up to 1/8.
struct FaceCase {
    float d, factor, rule, faceDistance;
    const char* why;
    const char* source;
};
constexpr FaceCase kFaces[] = {
    {7.5f, 0.f, 0.f, 8.f, "a = 7.0 + 1 = 8 above b = 5.25", "worked by hand"},
    {10.f, 50.f, 0.f, 6.5f,
     "d >= 8.625 without pad: e = 0.5 x 9.5 (50 %), a = 5.75 below b = 5 + 0.5 + 1 = 6.5",
     "worked by hand"},
    {10.f, 50.f, 1.f, 10.5f, "rule selector 1: no factor, a = 9.5 + 1", "worked by hand"},
    {10.f, -3.f, 0.f, 10.5f, "a negative factor is not given: 1.0, a = 10.5", "worked by hand"},
};

TEST(Fitloc, NozzleFaceDistance) {
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Bench b;
        b.e.run.rc(rc::StandardClearance) = 0.125f;
        b.M(col::Thickness, slot::Shell) = 0.5f;
        b.M(cells::general::NozzleDistanceFactor) = c.factor;
        b.M(cells::general::NozzleDistanceRule) = c.rule;
        b.nozzle(1, 3.f, 0.f, c.d);
        b.M(nz::Host, slot::NozzleNeck(1)) = 1.f;
        b.V();
        EXPECT_EQ(b.M(nz::FaceDistance, slot::NozzlePad(1)), c.faceDistance);
        EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), c.faceDistance);
    }
}

// Saddle 47 at code 3, orientation 180, on a horizontal fixed unit; a shell nozzle d 7.5 at
// code 3, orientation 180, location 30 (wall 0.5, no pad, no flange): D0 = a = 7.0 + 1 = 8,
// r = 4; support width 8, w = 4. Default 0.5 x Lt/5 = 0.1 Lt.
struct SaddleCase {
    float tubeLength, location;
    const char* why;
    const char* source;
};
constexpr SaddleCase kSaddles[] = {
    {320.f, 40.f, "default 32 beyond the nozzle, |30 - 32| <= 8: 30 + 4 + 4 + 2", "worked by hand"},
    {280.f, 20.f, "default 28 before the nozzle, |30 - 28| <= 8: 30 - 4 - 4 - 2", "worked by hand"},
    {400.f, 40.f, "default 40: |30 - 40| = 10 above 8, it stays", "worked by hand"},
};

TEST(Fitloc, SaddleMovesClearOfShellNozzle) {
    for (const SaddleCase& c : kSaddles) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Bench b;
        b.e.run.rc(rc::StandardClearance) = 0.125f;
        b.e.run.rc(rc::PadMargin) = 2.f;
        b.M(col::Thickness, slot::Shell) = 0.5f;
        b.M(cells::bundle::TubeLength) = c.tubeLength;
        b.M(cells::supports::BasePlateDepth) = 8.f;
        b.nozzle(1, 3.f, 30.f, 7.5f);
        b.M(nz::Host, slot::NozzleNeck(1)) = 1.f;
        b.M(nz::NozzleAngle, slot::NozzleNeck(1)) = 180.f;
        b.M(col::Material, slot::FirstSupport) = 1.f;
        b.M(nz::NozzleLocation, slot::FirstSupport) = 3.f;
        b.M(nz::NozzleAngle, slot::FirstSupport) = 180.f;
        b.V();
        EXPECT_EQ(b.M(nz::FaceDistance, slot::NozzlePad(1)), 8.f);
        EXPECT_EQ(b.M(nz::AxialLocation, slot::FirstSupport), c.location);
    }
}

// Fixed unit, shell ID 39, wall 0.5, no corrosion: Lmin = 1.8 sqrt(39 x 0.5) = 7.94858;
// nozzle d 16 at code 3, opening 16 > 0.3 x 39 = 11.7, location 9: e = 9 - 8 = 1.
struct BandBench : Bench {
    BandBench(float corrosion, bool given) {
        M(col::ID, slot::Shell) = 39.f;
        M(col::Thickness, slot::Shell) = 0.5f;
        e.div2.recA(1)(div2w::CorrosionAllowance) = corrosion;
        nozzle(1, 3.f, 9.f, 16.f);
        M(nz::OpeningDiameter, slot::NozzleNeck(1)) = 16.f;
        if (given) e.input.cell(in::nozblock::NeckValue6 + 1) = 9.f;
        run();
    }
};

TEST(Nztsds, GivenLocationDrawsWarning) {
    BandBench b(0.f, true);
    char buf[120];
    std::snprintf(buf, sizeof buf, "Message,Warning;%4d;%2d;%f; 0;%f; 0,0\n", 966, 61, 1.0,
                  7.948584);  // f32: 1.8 x sqrt(19.5) = 1.8 x 4.4158804 = 7.948584
    EXPECT_EQ(b.lines, buf);
    EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 9.f);
    const NozzleBandData& d = b.e.nozzles.bands;
    EXPECT_NEAR(d.limit[0], 7.94858f, 1e-4f);
    EXPECT_EQ(d.edge[1], 1.f);
    EXPECT_EQ(d.opening[1], 16.f);
    EXPECT_NEAR(d.openingLimit[1], 11.7f, 1e-5f);
    EXPECT_NEAR(d.bandLimit[1], 7.94858f, 1e-4f);
}

TEST(Nztsds, OpenLocationMovesTheNozzle) {
    // |7.94858 - 1| = 6.94858, up to the next 1/16 in: 7.0; 9 + 7 = 16.
    BandBench b(0.f, false);
    EXPECT_EQ(b.lines, "");
    EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 16.f);
}

TEST(Nztsds, FrontHeadNozzleGrowsHeadCylinderAndCover) {
    // Code 2 on the front head cylinder (ID 39, wall 0.5): band 1, e = 9 - 8 = 1, moved by
    // 7.0 as in the shell case; the head cylinder and the cover grow by 7 as well.
    Bench b;
    b.M(col::ID, slot::FrontHeadCylinder) = 39.f;
    b.M(col::Thickness, slot::FrontHeadCylinder) = 0.5f;
    b.M(cyl::AxialLength, slot::FrontHeadCylinder) = 20.f;
    b.M(cyl::BaseLength, slot::FrontHeadCylinder) = 18.f;
    b.M(cyl::AxialLength, slot::FrontCover) = 5.f;
    b.nozzle(1, 2.f, 9.f, 16.f);
    b.M(nz::OpeningDiameter, slot::NozzleNeck(1)) = 16.f;
    b.V();
    EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 16.f);
    EXPECT_EQ(b.M(cyl::AxialLength, slot::FrontHeadCylinder), 27.f);
    EXPECT_EQ(b.M(cyl::BaseLength, slot::FrontHeadCylinder), 25.f);
    EXPECT_EQ(b.M(cyl::AxialLength, slot::FrontCover), 12.f);
    EXPECT_EQ(b.M(col::ID, slot::FrontCover), 7.f);
}

TEST(Nztsds, CorrodedThroughWallHasNoBand) {
    // Corrosion 0.5 on a 0.5 in wall: t = 0, no limit and no move (no square root of 0 x D
    // or of a negative product).
    BandBench b(0.5f, false);
    EXPECT_EQ(b.e.nozzles.bands.limit[0], 0.f);
    b.M(col::Material, slot::Shell) = 1.f;
    b.tree.host.logs.clear();
    NZTSDS(b.e);
    EXPECT_EQ(b.tree.host.logs,
              std::vector<std::string>{
                  " NZTSDS - no corroded wall of cylinder 1: no tubesheet band check"});
    EXPECT_EQ(b.M(nz::AxialLocation, slot::NozzleNeck(1)), 9.f);
}

}  // namespace fitloc_test
}  // namespace
}  // namespace kalvo
