// Spacing of nozzle openings: the available limit of the reinforcement zone, the overlap
// flag and the warnings, worked by hand from the distance between two openings shared in
// proportion to their diameters.

#include "nozzles/spacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/nozzle.h"
#include "core/cells/unit_system.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace spacing_test {

namespace nz = cells::nozzle;

// A US-unit run under ASME rules with a shell of 40 in: rounding step 1/16 in.
struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;

    Bench() {
        e.run.rc(rc::LengthStep) = 0.0625f;
        e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        e.run.rc(rc::DesignCodeCopy) = 1.f;
        e.master.M(cells::general::UnitSystem) = 1.f;
        e.master.M(col::OD, slot::Shell) = 40.f;
    }
    float& M(long c, long s) { return e.master.M(c, s); }

    // Nozzle n on `host` at `position`, axial location `z` and orientation `angle`.
    void nozzle(long n, float host, float position, float z, float angle, float od = 10.f,
                float wall = 0.5f) {
        const long k = slot::NozzleNeck(n);
        M(col::Material, k) = 1.f;
        M(nz::Host, k) = host;
        M(nz::NozzleLocation, k) = position;
        M(nz::AxialLocation, k) = z;
        M(nz::NozzleAngle, k) = angle;
        M(col::OD, k) = od;
        M(col::Thickness, k) = wall;
    }

    SpacingResult check(long s, float& reinforcementLimit, float given = 0.f) {
        SpacingResult r;
        lines = test::messagesOf(tree, [&] { r = NZSPAC(e, s, reinforcementLimit, given); });
        return r;
    }
    std::string lines;
};

std::string warning(int number, int component, float value1, float value2 = 0.f) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "Message,Warning;%4d;%2d;%f; 0;%f; 0,0\n", number, component,
                  static_cast<double>(value1), static_cast<double>(value2));
    return buf;
}

// Two 10 in nozzles on the 40 in shell, position code 3, axial location 50.
// C = 3.1415927 x 40 = 125.6637, h = C/2 = 62.8319.
struct PairCase {
    float angle1, angle2, wall, reinforcementLimit;
    float limit;
    std::int64_t flag;
    bool overlap;  // warnings 114, 341 and 20
    const char* why;
    const char* source;
};
constexpr PairCase kPairs[] = {
    {10.f, 350.f, 0.5f, 20.f, 2.48132f, 1, true,
     "da = 122.1730 - 3.4907 = 118.68 > C/2, so L = C - da = 6.98132 = R = G; m0 = 0.5, "
     "u1 = u2 = 5.5, T = 12; p1 = 3.49 -> 5.5, p2 < u2 -> p1 = 6.98132 - 5.5 + 1",
     "worked by hand"},
    {0.f, 90.f, 0.5f, 20.f, 15.7080f, 0, false,
     "L = C/4 = 31.4159, p1 = p2 = 15.708 above u1 = u2 = 5.5; h = 62.83", "worked by hand"},
    {0.f, 90.f, 0.5f, 10.f, 10.f, 0, false, "the reinforcement limit caps 15.708",
     "worked by hand"},
    {10.f, 350.f, 0.f, 20.f, 1.98132f, 1, true,
     "no wall: m0 = a tenth of 10 in rounded up to 1/16 = 1.0, u1 = u2 = 6, p1 = L - 6 + 1",
     "worked by hand"},
};

TEST(Nzspac, PairOnTheShell) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Bench b;
        b.nozzle(1, 1.f, 3.f, 50.f, c.angle1, 10.f, c.wall);
        b.nozzle(2, 1.f, 3.f, 50.f, c.angle2, 10.f, c.wall);
        float rl = c.reinforcementLimit;
        const SpacingResult r = b.check(slot::NozzleNeck(1), rl);
        EXPECT_NEAR(r.limit, c.limit, 2e-4f);
        EXPECT_EQ(r.flag, c.flag);
        EXPECT_EQ(rl, c.reinforcementLimit) << "a shell nozzle keeps the reinforcement limit";
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 61.f);
        const std::string expected =
            c.overlap ? warning(114, 61, 3.f) + warning(341, 61, 3.f) + warning(20, 61, 3.f) : "";
        EXPECT_EQ(b.lines, expected);
    }
}

TEST(Nzspac, NeighboursOfAnotherPositionOrHostOrWithoutMaterialAreNotCompared) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        Bench b;
        b.nozzle(1, 1.f, 3.f, 50.f, 10.f);
        b.nozzle(2, 1.f, 3.f, 50.f, 350.f);
        if (variant == 0) b.M(nz::NozzleLocation, 62) = 4.f;
        if (variant == 1) b.M(nz::Host, 62) = 127.f;
        if (variant == 2) b.M(col::Material, 62) = 0.f;
        float rl = 20.f;
        const SpacingResult r = b.check(61, rl);
        EXPECT_EQ(r.limit, 20.f) << "no neighbour: the reinforcement limit";
        EXPECT_EQ(r.flag, 0);
        EXPECT_EQ(b.lines, "");
    }
}

TEST(Nzspac, CoverLimitIsItsRadius) {
    // Front cover of 30 in, a neighbour 20 in away on the other side of the centre.
    Bench b;
    b.M(col::OD, slot::FrontCover) = 30.f;
    b.nozzle(1, 5.f, 1.f, 10.f, 0.f, 4.f, 0.25f);
    b.nozzle(2, 5.f, 1.f, 10.f, 180.f, 4.f, 0.25f);
    float rl = 20.f;
    const SpacingResult r = b.check(61, rl);
    EXPECT_EQ(r.limit, 15.f);
    EXPECT_EQ(rl, 15.f) << "lowered to Dh/2";
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(b.lines, "");
}

TEST(Nzspac, GivenLimitAboveTheReinforcementLimit) {
    Bench b;
    b.nozzle(1, 1.f, 3.f, 50.f, 0.f);
    float rl = 12.f;
    const SpacingResult r = b.check(61, rl, 25.f);
    EXPECT_EQ(r.limit, 12.f);
    EXPECT_EQ(b.lines, warning(188, 61, 25.f, 12.f));

    Bench below;
    below.nozzle(1, 1.f, 3.f, 50.f, 0.f);
    rl = 12.f;
    EXPECT_EQ(below.check(61, rl, 8.f).limit, 8.f) << "a smaller given limit stands";
    EXPECT_EQ(below.lines, "");
}

TEST(Nzspac, RearCoverOfHeadType35HasNoMargins) {
    // Two 10 in openings on a 40 in rear cover, 5.5 in off the centre on opposite sides:
    // L = 11 (the angle 180 / 57.29 is not quite pi: 11.0000). R = G = 10 < L, so only the
    // margins can draw warning 20: with them T = 5 + 1 + 5 + 1 + 1 = 13 > L; without them
    // T = 10 < L.
    for (const float headType : {35.f, 1.f}) {
        SCOPED_TRACE(headType);
        Bench b;
        b.M(col::OD, slot::RearCover) = 40.f;
        b.M(col::TypeCode, slot::RearCylinder) = headType;
        b.nozzle(1, 6.f, 9.f, 5.5f, 0.f, 10.f, 0.f);
        b.nozzle(2, 6.f, 9.f, 5.5f, 180.f, 10.f, 0.f);
        float rl = 30.f;
        const SpacingResult r = b.check(61, rl);
        EXPECT_EQ(r.limit, 20.f);
        if (headType == 35.f) {
            EXPECT_EQ(r.flag, 0);
            EXPECT_EQ(b.lines, "");
        } else {
            EXPECT_EQ(r.flag, 1);
            EXPECT_EQ(b.lines, warning(20, 61, 9.f));
        }
    }
}

TEST(Nzspac, PairWithoutOpeningsSharesNothing) {
    // Both opening diameters 0: R = 0, no share; the half span h = 62.83 limits, then the
    // reinforcement limit.
    Bench b;
    b.nozzle(1, 1.f, 3.f, 50.f, 10.f, 0.f, 0.5f);
    b.nozzle(2, 1.f, 3.f, 50.f, 350.f, 0.f, 0.5f);
    float rl = 80.f;
    const SpacingResult r = b.check(61, rl);
    EXPECT_TRUE(std::isfinite(r.limit));
    EXPECT_NEAR(r.limit, 62.8319f, 1e-3f);
}

TEST(Nzspac, HostWithoutDiameterKeepsTheCaps) {
    // Dh = 0: C = 0 and h = 0; a lone nozzle keeps 99999 until the reinforcement limit caps it.
    Bench b;
    b.M(col::OD, slot::Shell) = 0.f;
    b.nozzle(1, 1.f, 3.f, 50.f, 0.f);
    float rl = 20.f;
    EXPECT_EQ(b.check(61, rl).limit, 20.f);
    // A neighbour at the same point (L = 0) limits the zone to u1 = 5 + 0.5 = 5.5.
    b.nozzle(2, 1.f, 3.f, 50.f, 90.f);
    rl = 20.f;
    const SpacingResult r = b.check(61, rl);
    EXPECT_EQ(r.limit, 5.5f);
    EXPECT_EQ(r.flag, 0) << "no zone warning at L = 0";
    // Two nozzles at one point: the first names the second by its location input (1872),
    // and their distance, 0.
    EXPECT_EQ(b.lines, "Message,Warning;3306;61;1872.000000; 0;0.000000; 0,0\n");
}

TEST(Nzspac, ShellFittings) {
    // An expansion joint (slot 117) at 80 in, 10 in long and 0.25 in thick, keeps clear
    // 0.5 x 10 + 5 x 0.25 = 6.25 in: a nozzle at 50 in gets c = 30 - 6.25 = 23.75.
    Bench b;
    b.nozzle(1, 1.f, 3.f, 50.f, 0.f);
    b.M(col::Material, slot::ExpansionJoint) = 1.f;
    b.M(cells::cylinder::FittingLocation, slot::ExpansionJoint) = 80.f;
    b.M(cells::cylinder::Length, slot::ExpansionJoint) = 10.f;
    b.M(col::Thickness, slot::ExpansionJoint) = 0.25f;
    float rl = 40.f;
    EXPECT_EQ(b.check(61, rl).limit, 23.75f);
    // On the fitting: c < 0 draws warning 20 without the flag.
    b.M(cells::cylinder::FittingLocation, slot::ExpansionJoint) = 52.f;
    rl = 40.f;
    SpacingResult r = b.check(61, rl);
    EXPECT_EQ(r.limit, 40.f);
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(b.lines, warning(20, 61, 3.f));
    // A fitting not placed (location 0) that overlaps a nozzle at 2 in draws nothing and
    // limits nothing (c = 2 - 6.25 < 0).
    b.e.messages = {};
    b.M(cells::cylinder::FittingLocation, slot::ExpansionJoint) = 0.f;
    b.M(nz::AxialLocation, 61) = 2.f;
    rl = 40.f;
    r = b.check(61, rl);
    EXPECT_EQ(r.limit, 40.f);
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(b.lines, "");
    b.M(nz::AxialLocation, 61) = 50.f;
    // Under EN rules the fittings are not looked at.
    b.M(cells::cylinder::FittingLocation, slot::ExpansionJoint) = 52.f;
    b.e.run.rc(rc::DesignCodeCopy) = 4.f;
    b.e.messages = {};
    rl = 40.f;
    EXPECT_EQ(b.check(61, rl).limit, 40.f);
    EXPECT_EQ(b.lines, "");
}

TEST(Nzspac, NozzleOnAFittingTakesHalfItsLength) {
    Bench b;
    b.M(cells::cylinder::Length, slot::ExpansionJoint) = 12.f;
    b.nozzle(1, 117.f, 3.f, 50.f, 0.f);
    float rl = 20.f;
    EXPECT_EQ(b.check(61, rl).limit, 6.f);
}

TEST(Nzspac, DomeCylinderUsesItsNeckPlacement) {
    // The dome cylinder of nozzle 1 (slot 151), 12 in across, 0.5 in wall; the neck gives
    // host, position and location. Its neighbour nozzle 2 lies 20 in along the shell:
    // L = 20, D = 12, Dk = 10, R = 11, p1 = 20 x 6 / 11 = 10.909; u1 = 6.5, u2 = 5.5,
    // p2 = 9.0909 above u2.
    Bench b;
    b.nozzle(1, 1.f, 3.f, 50.f, 0.f);
    b.nozzle(2, 1.f, 3.f, 70.f, 0.f);
    b.M(col::OD, slot::NozzleDomeSecond(1)) = 12.f;
    b.M(col::Thickness, slot::NozzleDomeSecond(1)) = 0.5f;
    float rl = 30.f;
    const SpacingResult r = b.check(151, rl);
    EXPECT_NEAR(r.limit, 10.9091f, 1e-3f);
    EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 151.f);
}

TEST(Nzspac, OtherSlotsGetTheReinforcementLimit) {
    for (const long s : {0L, 5L, 71L, 150L, 161L, 1000L, -3L}) {
        SCOPED_TRACE(s);
        Bench b;
        float rl = 20.f;
        EXPECT_EQ(b.check(s, rl).limit, 20.f);
        EXPECT_EQ(b.lines, "");
    }
}

TEST(Nzspac, HostOutsideTheSlotsHasNoDiameter) {
    for (const float host : {0.f, -4.f, 250.f, 1e30f}) {
        SCOPED_TRACE(host);
        Bench b;
        b.nozzle(1, host, 3.f, 50.f, 0.f);
        b.nozzle(2, host, 3.f, 50.f, 90.f);
        float rl = 20.f;
        const SpacingResult r = b.check(61, rl);
        EXPECT_EQ(r.limit, 5.5f) << "C = 0: the two lie at one point, the zone is u1";
    }
}

}  // namespace spacing_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace spacing_test {

TEST(Nzspac, KettleCylinderCountsAsTheShellWithItsOwnDiameter) {
    // Host 127 of 60 in: C = 188.4956, a = 5.2360 and 183.2596, the shorter way
    // L = 10.4720 (> R = G = 10, < T = 12): warning 20 and the flag; p1 = 5.236 -> 5.5,
    // p2 < u2 -> p1 = 10.4720 - 5.5 + 1 = 5.9720.
    Bench b;
    b.M(col::OD, slot::KettleCylinder) = 60.f;
    b.nozzle(1, 127.f, 5.f, 50.f, 10.f);
    b.nozzle(2, 127.f, 5.f, 50.f, 350.f);
    float rl = 20.f;
    const SpacingResult r = b.check(61, rl);
    EXPECT_NEAR(r.limit, 5.9720f, 2e-4f);
    EXPECT_EQ(r.flag, 1);
    EXPECT_EQ(b.lines, warning(20, 61, 5.f));
}

TEST(Nzspac, OwnFlangeInMillimetresUnderEnRulesInUsUnits) {
    // Two 10 in nozzles 20 in apart along the shell; this nozzle's flange holds 254 (mm
    // under EN rules in a US run: 10 in), the neighbour has none. EN: F = 10, G = 10 < 20,
    // no warning 341. ASME: F = 254, G = 132 >= 20, warning 341.
    for (const float code : {4.f, 1.f}) {
        SCOPED_TRACE(code);
        Bench b;
        b.e.run.rc(rc::DesignCodeCopy) = code;
        b.nozzle(1, 1.f, 3.f, 50.f, 0.f);
        b.nozzle(2, 1.f, 3.f, 70.f, 0.f);
        b.M(col::OD, slot::NozzleFlange(1)) = 254.f;
        float rl = 20.f;
        b.check(61, rl);
        EXPECT_EQ(b.lines, code == 4.f ? "" : warning(341, 61, 3.f));
    }
    // The neighbour's flange is taken as stored: 254 reaches this nozzle under EN rules too.
    Bench b;
    b.e.run.rc(rc::DesignCodeCopy) = 4.f;
    b.nozzle(1, 1.f, 3.f, 50.f, 0.f);
    b.nozzle(2, 1.f, 3.f, 70.f, 0.f);
    b.M(col::OD, slot::NozzleFlange(2)) = 254.f;
    float rl = 20.f;
    b.check(61, rl);
    EXPECT_EQ(b.lines, warning(341, 61, 3.f));
}

}  // namespace spacing_test
}  // namespace
}  // namespace kalvo
