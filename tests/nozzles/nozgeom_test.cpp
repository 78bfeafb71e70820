// Geometry of a nozzle on its host (turn by the half-extent, hillside offset, extra height,
// crown height), its projection and overall length, and the exported nozzle sizes. Values
// worked by hand in single precision from the stated rules (python3, struct 'f').

#include "nozzles/nozdriver.h"
#include "nozzles/nozgeom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nozgeom_test {

namespace nz = cells::nozzle;
using test::caseTrace;
using test::posted;

// Slots of nozzle 1 in four families of the master array. The last digit is the nozzle, so nozzle
// 2 would be 62, 52, 72 and 82, and a result written to the wrong family is read back as 0 here.
constexpr long kNeck = 61, kFurther = 51, kDome = 71, kFlange = 81;

// Nozzle A on the 40 in shell (host 1), US units, 1/16 in increment.
struct Bench {
    // The tree owns the engine, and e and m are references into it. Members initialise in
    // declaration order, so tree has to stay first and m has to follow e.
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    MasterArray& m = e.master;
    Bench() {
        e.beginRun();
        e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        e.run.rc(rc::LengthStep) = 0.0625f;
        m.M(col::OD, slot::Shell) = 40.f;
        m.M(nz::Host, kNeck) = 1.f;
        m.M(nz::NozzleLocation, kNeck) = 5.f;
        // Two passes matter to NZANGL: with two, a nozzle at 0 degrees turns backward; with four,
        // it turns forward.
        m.M(cells::side::TubePasses, slot::TubeSide) = 2.f;
    }
    // Call this before the geometry functions, which take the neck diameter and the angle in
    // degrees from these cells rather than as arguments.
    void nozzle(float d, float theta) {
        m.M(col::OD, kNeck) = d;
        m.M(nz::NozzleAngle, kNeck) = theta;
    }
};

// The offset is R sin(theta) rounded up to the 1/16 step, and it fits only while offset + d/2
// stays within R: 10 + 5 = 15 passes for R = 20, 10 + 11 = 21 does not. The height uses the
// unrounded sine: a rounded offset would give x = 25 and h = 2.00329, outside the 1e-5 tolerance.
TEST(NozzleGeometry, HillsideOffsetAndExtraHeightOnTheShell) {
    struct Case {
        const char* why;
        float d, theta;
        float offset, h;  // expected
        bool message103;
        const char* source;
    } cases[] = {
        {"30 degrees fits", 10.f, 30.f, 10.f, 2.003246f, false,
         "e = 20 sin(30/57.2966) = 9.99987 -> 10.0; x = 40*0.4999935 + 5 = 24.99974; "
         "h = 40 - sqrt(1600 - 12.49987^2) = 2.003246"},
        {"the offset does not fit", 22.f, 30.f, 0.f, 0.f, true, "10 + 11 = 21 > 20: message 103"},
        {"a principal direction", 10.f, 90.f, 0.f, 0.f, false, "no off-axis geometry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        Bench b;
        b.nozzle(c.d, c.theta);
        // The empty third argument stands for the head data (diameter, shape, crown radius), which
        // a nozzle on the shell does not need.
        const OffAxis out = nozzleOffAxis(b.e, kNeck, {});
        // The offset is stored in the nozzle's 51 slot, while the extra height comes back in the
        // returned struct, so a caller has to take both.
        EXPECT_FLOAT_EQ(b.m.M(nz::PartOffset, kFurther), c.offset);
        EXPECT_NEAR(out.h, c.h, 1e-5f);
        EXPECT_EQ(posted(b.e, 103, kNeck - 61), c.message103);
    }
}

// phi is the angle whose sine is (d/2 + 0.75) / R, here 5.75 / 20 for the 10 in nozzle. NZANGL
// returns phi and rewrites the nozzle angle in place, adding 360 when the result falls below 0.
// The ratio is held at 1, since asin has no value above it.
TEST(NozzleGeometry, TurnByTheHalfExtent) {
    struct Case {
        const char* why;
        float theta, shift, passes, hostOD;
        float turned, phi;
        const char* source;
    } cases[] = {
        {"90, two passes: turned back", 90.f, 0.f, 2.f, 40.f, 73.29142f, 16.70858f,
         "r = 5 + 0.75 = 5.75; asin(5.75/20)*57.2966 = 16.70858; 90 - phi"},
        {"0, two passes: sign changed, then 360 added", 0.f, 0.f, 2.f, 40.f, 343.29141f, 16.70858f,
         "0 - 16.70858 + 360"},
        {"0, four passes: turned forward", 0.f, 0.f, 4.f, 40.f, 16.70858f, 16.70858f, "0 + phi"},
        {"shift below 0 subtracts", 120.f, -1.f, 2.f, 40.f, 103.29142f, 16.70858f, "120 - phi"},
        {"nozzle as wide as its host: held at 90", 90.f, 0.f, 2.f, 10.f, 359.99872f, 90.00129f,
         "r/R = 5.75/5 held at 1: phi = 1.5707964*57.2966 = 90.00129; 90 - phi + 360"},
        {"host without a diameter: nothing", 90.f, 0.f, 2.f, 0.f, 90.f, 0.f, "R = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        Bench b;
        b.nozzle(10.f, c.theta);
        b.m.M(col::OD, slot::Shell) = c.hostOD;
        // A negative value here makes the turn a subtraction, as in 120 - 16.70858 = 103.29142.
        b.m.M(nz::PartSignedOffset, kFurther) = c.shift;
        b.m.M(cells::side::TubePasses, slot::TubeSide) = c.passes;
        // This call has to come before the next check, because it is what changes the angle cell
        // read there.
        EXPECT_NEAR(NZANGL(b.e, kNeck), c.phi, 2e-3f);
        EXPECT_NEAR(b.m.M(nz::NozzleAngle, kNeck), c.turned, 2e-3f);
    }
}

// With x = d + 2 x offset as the far edge doubled, the height is Rc - 0.5 sqrt(4 Rc^2 - x^2),
// rounded up to the step. When x exceeds 2 Rc the root would be negative, so Rc itself is the
// answer. Shape 2 without a radius takes 0.9 Dh = 36; shape 7 takes Dh / 2 = 20 even over a given
// 30.
TEST(NozzleGeometry, CrownHeightOfADishedHead) {
    struct Case {
        const char* why;
        float shape, d, offset, Rc, Dh;
        float h, RcAfter;
        const char* source;
    } cases[] = {
        {"ellipsoidal, no crown radius", 2.f, 6.625f, 10.f, 0.f, 40.f, 2.5625f, 36.f,
         "Rc = 36, x = 26.625, c = 0.5 sqrt(5184 - 708.89) = 33.4481 -> 2.5519 -> 2.5625"},
        {"hemispherical replaces the radius", 7.f, 6.625f, 10.f, 30.f, 40.f, 5.125f, 20.f,
         "Rc = 20, c = 0.5 sqrt(1600 - 708.89) = 14.9257 -> 5.0743 -> 5.125"},
        {"edge beyond the crown", 3.f, 30.f, 0.f, 10.f, 40.f, 10.f, 10.f, "x = 30 > 2 Rc: h = Rc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        Bench b;
        // NZCRWN takes the radius by reference and writes back the one it used, so the constant
        // table entry is copied first.
        float Rc = c.Rc;
        EXPECT_FLOAT_EQ(NZCRWN(b.e, c.shape, c.d, c.offset, Rc, c.Dh), c.h);
        EXPECT_FLOAT_EQ(Rc, c.RcAfter);
    }
}

TEST(NozzleGeometry, HeadNozzleDefaultOffsetAndAxialFlag) {
    Bench b;
    b.m.M(nz::NozzleLocation, kNeck) = 1.f;
    b.m.M(nz::Host, kNeck) = 5.f;
    b.nozzle(6.625f, 45.f);
    // e = 0.25 * 40 = 10; the crown height as in the ellipsoidal case above.
    OffAxis out = nozzleOffAxis(b.e, kNeck, {40.f, 2.f, 0.f});
    EXPECT_FLOAT_EQ(out.h, 2.5625f);
    EXPECT_FALSE(out.axial);
    // 360 degrees marks a nozzle on the head's axis. There is then no crown height to add,
    // although the same head gave 2.5625 at 45 degrees.
    b.nozzle(6.625f, 360.f);
    out = nozzleOffAxis(b.e, kNeck, {40.f, 2.f, 0.f});
    EXPECT_FLOAT_EQ(out.h, 0.f);
    EXPECT_TRUE(out.axial);
}

// The neck starts from pmin (4 in, or 2 in for the 1 in nozzle) plus the extra height h. If neck
// plus flange F falls short of 6, the projection becomes 6 and the neck 6 - F. The outside length
// is then raised to 6 on its own, so it can exceed projection - F. Overall length adds the 20 in
// shell radius for a shell nozzle, nothing for this head nozzle, and is rounded up to the step.
TEST(NozzleGeometry, ProjectionAndOverallLength) {
    struct Case {
        const char* why;
        float d, F, h, given, pos;
        float outside, projection, overall;
        const char* source;
    } cases[] = {
        {"radial shell nozzle with a flange", 6.625f, 3.f, 0.f, 0.f, 5.f, 6.f, 7.f, 27.f,
         "pmin 4; 4 + 3 >= 6; projection 7; outside raised to 6; 7 + 20 = 27"},
        {"hillside nozzle without a flange", 10.f, 0.f, 2.003246f, 0.f, 5.f, 6.003246f, 6.003246f,
         26.0625f, "4 + h = 6.00325; + 20 = 26.00325 -> 26.0625"},
        {"small nozzle: six inches less the flange", 1.f, 1.5f, 0.f, 0.f, 5.f, 6.f, 6.f, 26.f,
         "pmin 2; 2 + 1.5 < 6: p = 4.5; projection 6; outside raised to 6"},
        {"given projection below the minimum", 6.625f, 0.f, 0.f, 3.f, 5.f, 6.f, 4.f, 24.f,
         "outside 3 - 0 raised to 6; given raised to pmin 4; 4 + 20"},
        {"head nozzle: projection and dome height only", 6.625f, 3.f, 0.f, 0.f, 1.f, 6.f, 7.f, 7.f,
         "7 + 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        Bench b;
        b.nozzle(c.d, 90.f);
        b.m.M(nz::NozzleLocation, kNeck) = c.pos;
        b.m.M(nz::FlangeThroughHub, kFlange) = c.F;
        // A value above 0 is a given projection and replaces the computed one, but is still raised
        // to pmin: 3 becomes 4.
        b.m.M(nz::DomeProjection, kDome) = c.given;
        nozzleProjection(b.e, kNeck, c.h);
        EXPECT_NEAR(b.m.M(nz::NeckLengthOutside, kDome), c.outside, 1e-5f);
        EXPECT_NEAR(b.m.M(nz::NeckStandardProjection, kNeck), c.projection, 1e-5f);
        EXPECT_FLOAT_EQ(b.m.M(nz::OverallLength, kNeck), c.overall);
    }
}

// The lists of the results file under `key`, one line each: the header, then its elements
// joined by '|'.
std::string linesOf(const std::string& text, const std::string& key) {
    std::string out;
    long pending = 0;
    // The step is at = eol + 1 in the body. A last line without a newline gets eol = text.size(),
    // which ends the loop.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t eol = text.find('\n', at);
        if (eol == std::string::npos) eol = text.size();
        std::string line = text.substr(at, eol - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at = eol + 1;
        // Elements are counted off before headers are looked for, so an element that resembles a
        // header is not taken for one. A header "K,0,2" followed by a and b yields "K,0,2|a|b" and
        // a newline.
        if (pending > 0) {
            out += "|" + line;
            if (--pending == 0) out += "\n";
        } else if (line.rfind(key + ",0,", 0) == 0) {
            out += line;
            // The count starts after the key and the three characters ",0,".
            pending = std::stol(line.substr(key.size() + 3));
        }
    }
    return out;
}

TEST(NozzleGeometry, ExportedSizesByDutyAndSide) {
    Bench b;
    const std::string path = b.tree.job + "job.RES";
    auto exportAll = [&b](bool withNozzles) {
        // Starting the pass comes before any export, and it is also run when there are no nozzles.
        beginNozzlePass(b.e);
        if (!withNozzles) return;
        const struct {
            long k, duty, side;
            float d, t;
        } nozzles[] = {{61, 2, 1, 6.625f, 0.28f}, {62, 2, 1, 8.625f, 0.322f}, {63, 1, 0, 10.75f, 0.365f}};
        // Nozzles 61 and 62 (duty 2, side 1) land in places 1 and 2 of the tube-side lists,
        // leaving place 0 at zero; 63 (duty 1, side 0) lands in place 0 of the shell-side lists.
        for (const auto& n : nozzles) {
            b.m.M(col::OD, n.k) = n.d;
            b.m.M(col::Thickness, n.k) = n.t;
            b.m.M(nz::NozzleKind, n.k) = static_cast<float>(n.duty);
            exportNozzleSizes(b.e, n.k, n.side);
        }
    };
    OpenResultsFile(b.e, path.c_str());
    exportAll(true);
    CloseResultsFile(b.e);
    const std::string text = test::readFile(path);
    // Written after each of the three nozzles (an all-zero list writes nothing); the last
    // line carries the final values.
    const std::string od = linesOf(text, "NozActualODTS");
    EXPECT_EQ(std::count(od.begin(), od.end(), '\n'), 3);
    const std::string last = od.substr(od.rfind("NozActualODTS"));
    EXPECT_NE(last.find("6.625"), std::string::npos) << last;
    EXPECT_NE(last.find("8.625"), std::string::npos) << last;
    const std::string ss = linesOf(text, "NozActualODSS");
    // The shell-side list is all zero until the third nozzle, so it is written once, against three
    // times for the tube side.
    EXPECT_EQ(std::count(ss.begin(), ss.end(), '\n'), 1);
    EXPECT_NE(ss.find("10.75"), std::string::npos) << ss;
    EXPECT_NE(linesOf(text, "NozWallThkTS").find("0.322"), std::string::npos);
    const NozzleSizeLists& s = b.e.nozzles.sizes;
    EXPECT_FLOAT_EQ(s.odTube[0], 0.f);
    EXPECT_FLOAT_EQ(s.odTube[1], 6.625f);
    EXPECT_FLOAT_EQ(s.odTube[2], 8.625f);
    EXPECT_FLOAT_EQ(s.thkTube[2], 0.322f);
    EXPECT_FLOAT_EQ(s.idShell[0], 10.02f);  // 10.75 - 2 * 0.365
    // The export also fills the neck's inside diameter cell, which this test does not set itself.
    EXPECT_FLOAT_EQ(b.m.M(nz::NeckInsideDiameter, 63), 10.02f);

    // A second job in the same process without nozzles exports nothing.
    b.e.beginRun();
    // The first job's file is removed so that its lists cannot be read back as output of the
    // second.
    std::filesystem::remove(path);
    OpenResultsFile(b.e, path.c_str());
    exportAll(false);
    CloseResultsFile(b.e);
    EXPECT_EQ(linesOf(test::readFile(path), "NozActualODTS"), "");
    EXPECT_FLOAT_EQ(b.e.nozzles.sizes.odTube[1], 0.f);
}

TEST(NozzleDriver, NoNozzlePresent) {
    Bench b;
    // Pad 91 without size loses its material; pad 92 with a thickness keeps it.
    b.m.M(col::Material, slot::NozzlePad(1)) = 1109.f;
    b.m.M(col::Material, slot::NozzlePad(2)) = 1109.f;
    b.m.M(col::Thickness, slot::NozzlePad(2)) = 0.5f;
    const std::string path = b.tree.job + "job.RES";
    OpenResultsFile(b.e, path.c_str());
    designNozzles(b.e);
    CloseResultsFile(b.e);
    EXPECT_EQ(b.m.M(col::Material, slot::NozzlePad(1)), 0.f);
    EXPECT_EQ(b.m.M(col::Material, slot::NozzlePad(2)), 1109.f);
    EXPECT_EQ(linesOf(test::readFile(path), "NozActualODSS"), "");
    const std::string progress = " V_NOZZLS - Nozzles";
    bool seen = false;
    // Each matching line overwrites seen, so the last progress line decides the result.
    for (const std::string& line : b.tree.host.logs)
        if (line.rfind(progress, 0) == 0) seen = line.size() == 80;
    EXPECT_TRUE(seen) << "the 80-character progress line";
}

// Nozzle A on the jacket slot without a material, a bonnet nozzle B on the front head and the
// axial rear nozzle C of a one-pass floating-head unit with a bolted joint (SI run).
TEST(NozzleDriver, HostBonnetAndFloatingHeadJoint) {
    test::RunTree tree;
    Engine& e = *tree.e;
    MasterArray& m = e.master;
    e.beginRun();
    e.run.rc(rc::LengthUnitsPerInch) = 25.4f;
    e.run.rc(rc::LengthStep) = 1.f;
    e.run.rc(rc::UnitSystemCopy) = 2.f;
    e.run.rc(rc::ShellSideDesignPressure) = 1.03421f;
    // Pressure divided by this factor gives psi, the unit in which the joint tables are entered:
    // 1.03421 / (1.03421 / 150) = 150.
    e.run.rc(rc::StressFactor) = 1.03421f / 150.f;  // 150 psi
    m.M(col::OD, slot::Shell) = 1000.f;
    m.M(col::OD, slot::RearCover) = 800.f;
    m.M(cells::side::TubePasses, slot::TubeSide) = 1.f;
    m.M(cells::general::ExchangerKind) = 3.f;
    m.M(col::TypeCode, slot::FrontCylinder) = 26.f;  // bonnet front head
    // A selector of 1 asks for the bolted joint. FLGBLT overwrites it with type 29, so the request
    // is used up by one pass.
    m.M(cells::rearjoint::Selector) = 1.f;
    const struct {
        long k;
        float host, pos, theta;
    } nozzles[] = {{61, 117.f, 5.f, 90.f}, {62, 5.f, 1.f, 360.f}, {63, 6.f, 9.f, 360.f}};
    for (const auto& n : nozzles) {
        m.M(col::Material, n.k) = 1109.f;
        m.M(col::OD, n.k) = 168.3f;
        m.M(col::Thickness, n.k) = 7.11f;
        m.M(nz::Host, n.k) = n.host;
        m.M(nz::NozzleLocation, n.k) = n.pos;
        m.M(nz::NozzleAngle, n.k) = n.theta;
        // Slot k + 30 is the nozzle's pad (91 to 93). Its material is set so that the check on
        // slot 92 shows the pad being cleared together with its nozzle.
        m.M(col::Material, n.k + 30) = 1109.f;
    }
    designNozzles(e);
    EXPECT_EQ(m.M(nz::Host, 61), 1.f) << "the jacket slot without a material: the shell";
    EXPECT_EQ(m.M(col::Material, 62), 0.f) << "bonnet nozzle drops out";
    EXPECT_EQ(m.M(col::Material, 92), 0.f);
    // 0.25 * 800 + 280 = 480.
    EXPECT_FLOAT_EQ(m.M(nz::NeckStandardProjection, 63), 480.f);
    EXPECT_NE(m.M(cells::rearjoint::Selector), 1.f) << "the joint tables set the selector";
    const float again = m.M(nz::NeckStandardProjection, 63);
    // The first pass left its results in the master array: host 1 is kept, and the selector is no
    // longer 1, so nozzle C's projection is now worked out without the joint and differs from 480.
    designNozzles(e);
    EXPECT_EQ(m.M(nz::Host, 61), 1.f);
    EXPECT_NE(m.M(nz::NeckStandardProjection, 63), again) << "no joint on the next pass";
}

}  // namespace nozgeom_test
}  // namespace
}  // namespace kalvo
