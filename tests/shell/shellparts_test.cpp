// Leaf routines of the component steps: jacket closures, the openings of a flat cover, the
// rear head cylinder of an outside-packed floating head, the flange attachment step, the
// end-weld flag and the forming allowance. Expected values are worked by hand from the
// stated rules; each row carries its working.

#include "components/walls/allowances.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/flange.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/records/jacket.h"
#include "shell/shellparts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/results.h"
#include "shell/steps.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace shellparts_test {

using test::caseTrace;
using test::show;
namespace jr = jacketrec;

constexpr long kPlate = 201;  // class 51: plate
constexpr long kPipe = 202;   // class 1: pipe

class ShellParts : public ::testing::Test {
  protected:
    void SetUp() override {
        lib_.materials[kPlate].generalData = {{matprop::GroupCode, 51.f}};
        lib_.materials[kPipe].generalData = {{matprop::GroupCode, 1.f}};
        e().platform.setPropertySource(&lib_);
        us();
    }
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& rec1(long w) { return e().store.out(w); }
    float& rec2(long w) { return e().store.out(100 + w); }
    void us() {
        test::setUnits(e(), 1);
        rc(rc::UnitSystemCopy) = 1.f;
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::StdLengthFactor) = 1.f;
    }
    void si() {
        test::setUnits(e(), 2);
        rc(rc::UnitSystemCopy) = 2.f;
        rc(rc::LengthStep) = 1.f;
    }
    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// ---- JKTCLS ----

// P 150 psi, S 20000 psi, shell OD 36, ts 0.5, jacket OD 40, c 0.125, step 1/16 in; the
// jacket space j = (Dj - 2(tj - c) - Ds) / 2.
struct ClosureCase {
    long type;
    float tj, trj, given;
    long typeOut;
    float trc1, trc, tc, dimension, weld;
    const char* why;
    const char* source;
};
// j = (40 - 2 (0.5 - 0.125) - 36) / 2 = 1.625 for tj 0.5; for tj 0.75: (40 - 1.25 - 36) / 2
// = 1.375. sqrt(150 / 20000) = 0.0866025, so trc1 = 0.2244955 for j = 1.625.
constexpr ClosureCase kClosures[] = {
    {1, 0.5f, 0.3f, 0.f, 1, 0.f, 0.3f, 0.5f, 1.5f, 0.35f, "type 1 at 1/2 in stays type 1",
     "dimension 3 tc = 1.5, weld 0.7 tc = 0.35"},
    {1, 0.75f, 0.3f, 0.f, 2, 0.f, 0.3f, 0.75f, 1.375f, 0.525f,
     "type 1 above 5/8 in is type 2 with dimension j", "j = 1.375, weld 0.7 x 0.75 = 0.525"},
    {2, 0.5f, 0.3f, 0.f, 2, 0.f, 0.3f, 0.5f, 1.625f, 0.35f, "type 2: dimension j", "j = 1.625"},
    {3, 0.5f, 0.3f, 0.f, 3, 0.f, 0.3f, 0.5f, 1.0f, 0.35f, "type 3: dimension 2 tc", "2 x 0.5"},
    {4, 0.5f, 0.3f, 0.f, 4, 0.2244955f, 0.3f, 0.5f, 1.5f, 0.35f,
     "type 4, trj above the space rule: tc = tj",
     "trc1 = 0.707 x 1.625 x 0.0866025 + 0.125 = 0.2244955"},
    {4, 0.0625f, 0.05f, 0.f, 4, 0.2512827f, 0.2512827f, 0.3125f, 0.9375f, 0.21875f,
     "type 4, space rule governs: trc = trc1, tc rounded up",
     "j = (40 - 2(0.0625 - 0.125) - 36)/2 = 2.0625; 0.707 x 2.0625 x 0.0866025 + 0.125 = "
     "0.2512827 -> 0.3125; dimension 0.9375, weld 0.21875"},
    {5, 0.125f, 0.1f, 0.f, 5, 0.f, 0.1739880f, 0.1875f, 0.f, 0.f,
     "type 5: conical closure, 2 cos 30 = 1.7320508",
     "150 x 40 / (1.7320508 x (20000 - 90)) = 0.1739880 -> 0.1875"},
    {5, 0.25f, 0.1f, 0.f, 5, 0.f, 0.1739880f, 0.25f, 0.f, 0.f, "type 5: at least tj",
     "0.1875 < tj 0.25"},
    {6, 0.5f, 0.3f, 0.f, 6, 0.2244955f, 0.6f, 0.625f, 0.f, 0.375f,
     "type 6: 2 trj governs, weld min(0.75 tc, 0.75 ts)",
     "trc = max(0.2245, 0.6) -> 0.625; weld min(0.46875, 0.375) = 0.375"},
    {6, 0.5f, 0.7f, 0.f, 7, 0.2244955f, 1.4f, 1.4375f, 0.f, 0.75f,
     "type 6 with trj above 5/8 in becomes type 7", "1.4 -> 1.4375; weld min(2.15625, 0.75)"},
    {7, 0.5f, 0.2f, 0.f, 7, 0.2244955f, 0.4f, 0.4375f, 0.f, 0.65625f,
     "type 7: weld min(1.5 tc, 1.5 ts)", "0.4 -> 0.4375; weld min(0.65625, 0.75)"},
};

TEST_F(ShellParts, JacketClosureTypes) {
    for (const ClosureCase& c : kClosures) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("type", c.type), show("tj", c.tj)}));
        e().store.out = CompRecord{};
        JacketClosure cl;
        cl.type = c.type;
        JKTCLS(e(), 36.f, 40.f, 0.5f, c.tj, c.trj, kPlate, 150.f, 20000.f, 0.0625f, 0.125f, c.given,
               cl);
        EXPECT_EQ(cl.type, c.typeOut);
        EXPECT_EQ(rec2(jr::ClosureType), static_cast<float>(c.typeOut));
        EXPECT_NEAR(cl.trc, c.trc, 2e-5f);
        EXPECT_NEAR(cl.tc, c.tc, 1e-6f);
        EXPECT_NEAR(cl.trc1, c.trc1, 2e-5f);
        EXPECT_NEAR(rec2(jr::Dimension), c.dimension, 1e-5f);
        EXPECT_NEAR(rec2(jr::Weld), c.weld, 1e-5f);
        EXPECT_NEAR(rec2(jr::TrcCopy), c.trc, 2e-5f);
        EXPECT_EQ(rec2(jr::ClosureUsed), cl.tc);
        EXPECT_EQ(rec2(jr::Corrosion), 0.125f);
        EXPECT_EQ(rec2(jr::InsideD), 40.f - 2.f * c.tj);
    }
}

// The switches at 5/8 in are 0.625 x 25.4 = 15.875 mm in an SI run: a 16 mm jacket of
// type 1 turns to type 2, a 15 mm one stays; the jacket 300 mm over the shell by default.
TEST_F(ShellParts, JacketClosureSwitchesInMillimetres) {
    si();
    for (float tj : {15.f, 16.f}) {
        SCOPED_TRACE(caseTrace("5/8 in in mm", "0.625 x 25.4 = 15.875", {show("tj", tj)}));
        JacketClosure cl;
        cl.type = 1;
        JKTCLS(e(), 900.f, 1000.f, 12.f, tj, 8.f, kPlate, 1.f, 138.f, 1.f, 3.f, 0.f, cl);
        EXPECT_EQ(cl.type, tj > 15.875f ? 2 : 1);
    }
    // A jacket OD not above the shell's: the record's OD becomes Ds + 12 in (304.8 mm);
    // j and the inside diameter keep their values from the given OD.
    JacketClosure cl;
    cl.type = 2;
    JKTCLS(e(), 900.f, 900.f, 12.f, 10.f, 8.f, kPlate, 1.f, 138.f, 1.f, 3.f, 0.f, cl);
    EXPECT_FLOAT_EQ(rec2(jr::OutsideD), 1204.8f);
    EXPECT_FLOAT_EQ(rec2(jr::InsideD), 880.f);
    EXPECT_FLOAT_EQ(cl.j, -7.f);  // (900 - 2 (10 - 3) - 900) / 2
}

// A given closure below the one found: warning 545 and the given one in word 35; a
// jacket without material sets nothing; no stress gives the "no wall" thickness, never a
// NaN or an infinity.
TEST_F(ShellParts, JacketClosureGivenMissingMaterialAndNoStress) {
    e().run.rc(rc::CurrentComponent) = 115.f;
    JacketClosure cl;
    cl.type = 6;
    JKTCLS(e(), 36.f, 40.f, 0.5f, 0.5f, 0.3f, kPlate, 150.f, 20000.f, 0.0625f, 0.125f, 0.5f, cl);
    EXPECT_EQ(rec2(jr::ClosureUsed), 0.5f);
    EXPECT_TRUE(test::posted(e(), code::msgno::ClosureThin, 115));

    e().store.out = CompRecord{};
    JacketClosure none;
    none.type = 4;
    none.tc = 7.f;
    JKTCLS(e(), 36.f, 40.f, 0.5f, 0.5f, 0.3f, 0.f, 150.f, 20000.f, 0.0625f, 0.125f, 0.f, none);
    EXPECT_EQ(none.tc, 7.f);
    EXPECT_EQ(rec2(jr::ClosureType), 0.f);

    for (long type : {4L, 5L, 6L}) {
        SCOPED_TRACE(
            caseTrace("no allowable stress", "no wall holds the pressure", {show("type", type)}));
        JacketClosure z;
        z.type = type;
        JKTCLS(e(), 36.f, 40.f, 0.5f, 0.5f, 0.3f, kPlate, 150.f, 0.f, 0.0625f, 0.125f, 0.f, z);
        EXPECT_EQ(z.trc, 9999.f);
        EXPECT_TRUE(std::isfinite(z.tc));
    }
}

// The jacket step after the cylinder design, from the record the cylinder left: type-96
// jacket 115 of closure type 4 with a given jacket wall 0.625 and closure 0.25.
TEST_F(ShellParts, JacketStepAfterCylinder) {
    const long s = 115;
    M(col::TypeCode, s) = 96.f;
    M(col::Material, s) = kPlate;
    M(col::OD, s) = 40.f;
    M(cells::cylinder::JacketClosureType, s) = 4.f;
    M(cells::cylinder::JacketPairThickness, s - 2) = 0.625f;
    M(cells::cylinder::JacketGivenClosureThk, s - 2) = 0.25f;
    M(col::OD, slot::Shell) = 36.f;
    M(col::Thickness, slot::Shell) = 0.5f;
    M(cells::side::Corrosion, slot::ShellSide) = 0.125f;
    rc(rc::ShellSideDesignPressure) = 150.f;
    rc(rc::CurrentComponent) = s;
    e().store.out = CompRecord{};
    rec1(jr::Required) = 0.2f;
    rec1(jr::ExtRequired) = 0.1f;
    rec1(jr::Thickness) = 0.5f;
    rec1(jr::Stress) = 20000.f;
    jacketAfterCylinder(e(), s);
    // trc1 = 0.2244955 (j = 1.625) above trj 0.2: trc = 0.2244955, tc 0.25; given 0.25.
    EXPECT_NEAR(rec1(jr::Trc1), 0.2244955f, 2e-6f);
    EXPECT_NEAR(rec1(jr::Trc), 0.2244955f, 2e-6f);
    EXPECT_EQ(rec1(jr::Tc), 0.25f);
    EXPECT_EQ(M(cells::cylinder::JacketClosureThk, s), 0.25f);
    EXPECT_EQ(rec1(jr::Space), 1.625f);
    EXPECT_EQ(M(col::Thickness, s), 0.625f);
    EXPECT_EQ(rec1(jr::Thickness), 0.625f);
    EXPECT_EQ(M(cells::cylinder::JacketMaterialCopy), static_cast<float>(kPlate));
    EXPECT_FALSE(test::posted(e(), code::msgno::ClosureThin, s));  // 0.25 is not below 0.25
    // The record went to key 115 with 4 records.
    EXPECT_EQ(e().store.index.count(s), 4);
    std::int64_t status = -1;
    DSKIO(e(), compstore::Read, 0, 0, s, status);
    EXPECT_EQ(status, compstore::Done);
    EXPECT_EQ(e().store.in(jr::Tc), 0.25f);
    EXPECT_EQ(e().store.in(100 + jr::ClosureType), 4.f);
}

// A jacket of type 96 and above without OD gets the shell's plus 12 in; with no shell OD
// either, the step does nothing (no 12 in jacket around a shell that has no diameter).
TEST_F(ShellParts, JacketDefaultDiameterAndSkip) {
    M(col::TypeCode, 116) = 97.f;
    M(col::OD, slot::Shell) = 36.f;
    JACKET(e(), 116);
    EXPECT_EQ(M(col::OD, 116), 48.f);
    M(col::OD, slot::Shell) = 0.f;
    M(col::TypeCode, 115) = 96.f;
    rc(rc::CurrentComponent) = 1.f;
    JACKET(e(), 115);
    EXPECT_EQ(M(col::OD, 115), 0.f);
    EXPECT_EQ(rc(rc::CurrentComponent), 1.f);  // skipped before the cylinder design
    EXPECT_EQ(e().store.index.count(115), 0);
}

// ---- HDOPEN ----

// One nozzle (61) of diameter 10 in the front cover, reference diameter D (M(13, 51)).
struct OpeningCase {
    float refD, r, f;
    float large;  // M(22, 5) after the call (it starts at 0)
    const char* why;
    const char* source;
};
constexpr OpeningCase kOpenings[] = {
    {18.f, 0.4444444f, 1.0606602f, 2.f, "large opening", "r = 8/18, f = sqrt(0.5/r) = 1.0607"},
    {24.f, 0.5833333f, 1.f, 0.f, "small opening", "r = 14/24, sqrt(0.857) < 1 -> 1"},
    {0.f, 0.f, 1.f, 0.f, "no reference diameter", "r = 0, f = 0 -> 1"},
};

TEST_F(ShellParts, CoverOpeningsGroup5) {
    for (const OpeningCase& c : kOpenings) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("D", c.refD)}));
        M(cells::cover::LargeOpening, slot::FrontCover) = 0.f;
        M(cells::nozzle::Host, 61) = 5.f;
        M(cells::nozzle::NozzleLocation, 61) = 1.f;
        M(col::OD, 61) = 0.f;
        M(cells::nozzle::NozzleID, 61) = 10.f;  // no OD: the inside diameter stands in
        M(cells::nozzle::PartOffset, 51) = c.refD;
        EXPECT_EQ(HDOPEN(e(), 5), 1.f);
        EXPECT_EQ(M(cells::nozzle::OpeningMeanDiameter, 51), 10.f);
        EXPECT_EQ(M(cells::nozzle::OpeningReferenceSum, 51), c.refD);
        EXPECT_NEAR(M(cells::nozzle::OpeningRatio, 51), c.r, 1e-6f);
        EXPECT_NEAR(M(cells::nozzle::OpeningFactor, 51), c.f, 1e-6f);
        EXPECT_NEAR(M(cells::cover::OpeningFactorOfCover, 8), c.f, 1e-6f);
        EXPECT_EQ(M(cells::cover::LargeOpening, slot::FrontCover), c.large);
    }
}

// Group 6: nozzles on the rear cover at location 9; two nozzles of 10 and 6, reference
// diameters 20 and 20: mean 8, S_D 40, r = 32/40 = 0.8, f = sqrt(0.625) < 1 -> 1. Asked
// for cover 5, the result is 0 and M(20, 8) = 0 (group 5 is empty); a nozzle at another
// location or on another host is not counted.
TEST_F(ShellParts, CoverOpeningsGroup6) {
    for (long k : {62L, 63L}) {
        M(cells::nozzle::Host, k) = 6.f;
        M(cells::nozzle::NozzleLocation, k) = 9.f;
        M(cells::nozzle::PartOffset, k - 10) = 20.f;
    }
    M(col::OD, 62) = 10.f;
    M(col::OD, 63) = 6.f;
    M(cells::nozzle::Host, 64) = 6.f;
    M(cells::nozzle::NozzleLocation, 64) = 1.f;  // wrong location for group 6
    M(col::OD, 64) = 50.f;
    M(cells::nozzle::Host, 65) = 5.f;
    M(cells::nozzle::NozzleLocation, 65) = 9.f;  // wrong location for group 5
    M(col::OD, 65) = 50.f;
    M(cells::cover::OpeningFactorOfCover, 8) = 7.f;
    EXPECT_EQ(HDOPEN(e(), 5), 0.f);
    EXPECT_EQ(M(cells::cover::OpeningFactorOfCover, 8), 0.f);
    EXPECT_EQ(M(cells::nozzle::OpeningMeanDiameter, 52), 8.f);
    EXPECT_EQ(M(cells::nozzle::OpeningReferenceSum, 53), 40.f);
    EXPECT_NEAR(M(cells::nozzle::OpeningRatio, 52), 0.8f, 1e-6f);
    EXPECT_EQ(M(cells::nozzle::OpeningFactor, 53), 1.f);
    EXPECT_EQ(M(cells::nozzle::OpeningMeanDiameter, 54), 0.f);
    EXPECT_EQ(M(cells::nozzle::OpeningMeanDiameter, 55), 0.f);
    EXPECT_EQ(HDOPEN(e(), 6), 1.f);
    EXPECT_EQ(M(cells::cover::OpeningFactorOfCover, 9), 1.f);
}

// ---- PHDDIA ----

// Shell OD Do, wall t; the rear head cylinder's OD = D_s - clearance - step (US) or the
// rounded-up D_b - 2 mm (SI).
struct FloatingCase {
    bool si;
    float Do, t, expected;
    const char* why;
    const char* source;
};
constexpr FloatingCase kFloating[] = {
    {false, 18.5f, 0.5f, 17.3125f, "17.5 in exactly: 1/8 in", "17.5 - 0.125 - 0.0625"},
    {false, 18.6f, 0.5f, 17.35f, "17.6 in: 3/16 in", "17.6 - 0.1875 - 0.0625"},
    {false, 40.6f, 0.5f, 39.2875f, "39.6 in: 1/4 in", "39.6 - 0.25 - 0.0625"},
    {false, 55.6f, 0.5f, 54.225f, "54.6 in: 5/16 in", "54.6 - 0.3125 - 0.0625"},
    {false, 70.6f, 0.5f, 69.1625f, "69.6 in: 3/8 in", "69.6 - 0.375 - 0.0625"},
    {false, 86.f, 0.5f, 84.5f, "85 in: 7/16 in", "85 - 0.4375 - 0.0625"},
    {true, 1020.f, 10.f, 994.f, "SI 1000 mm (39.37 in): 3/16 in = 4.7625 mm",
     "1000 - 4.7625 = 995.2375 -> 996, less 2 mm"},
};

TEST_F(ShellParts, FloatingHeadCylinderClearance) {
    for (const FloatingCase& c : kFloating) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("Do", c.Do)}));
        c.si ? si() : us();
        M(col::OD, slot::Shell) = c.Do;
        M(col::Thickness, slot::Shell) = c.t;
        M(col::OD, slot::RearCylinder) = 0.f;
        PHDDIA(e());
        EXPECT_NEAR(M(col::OD, slot::RearCylinder), c.expected, 2e-4f);
    }
}

// Given diameters: input 504 wins; input 505 + 2 M(4, 3) without 504; no shell inside
// diameter and nothing given keeps the cell (never a negative diameter).
TEST_F(ShellParts, FloatingHeadCylinderGiven) {
    M(col::OD, slot::Shell) = 30.f;
    M(col::Thickness, slot::Shell) = 0.5f;
    M(col::Thickness, slot::RearCylinder) = 0.375f;
    in(in::RearCylinderID) = 28.f;
    PHDDIA(e());
    EXPECT_EQ(M(col::OD, slot::RearCylinder), 28.75f);
    in(in::RearCylinderOD) = 28.5f;
    PHDDIA(e());
    EXPECT_EQ(M(col::OD, slot::RearCylinder), 28.5f);
    in(in::RearCylinderOD) = 0.f;
    in(in::RearCylinderID) = 0.f;
    M(col::OD, slot::Shell) = 0.f;
    M(col::Thickness, slot::Shell) = 0.f;
    M(col::OD, slot::RearCylinder) = 12.f;
    PHDDIA(e());
    EXPECT_EQ(M(col::OD, slot::RearCylinder), 12.f);
}

// ---- FLGATT ----

// Attached thicknesses: cylinders 2, 3, 1, 4 of walls 0.5, 0 (none), 0.75, 0 and covers
// 6 and 7 of 1.25 and 0.875. Flanges of types 11, 16, 17 take them (18 and 23 from their
// covers); type 12 keeps its cell; a flange without material keeps its cell.
TEST_F(ShellParts, FlangeAttachmentTable) {
    M(col::Thickness, slot::FrontCylinder) = 0.5f;
    M(col::Thickness, slot::Shell) = 0.75f;
    M(col::Thickness, slot::RearCover) = 1.25f;
    M(col::Thickness, slot::ShellCover) = 0.875f;
    M(col::Thickness, slot::FrontCover) = 3.f;
    struct Row {
        long f;
        float type, material, expected;
    };
    const Row rows[] = {
        {17, 11.f, 1.f, 0.5f},   // the front cylinder; its cover is not needed
        {18, 16.f, 1.f, 1.25f},  // no rear cylinder wall: the rear cover
        {19, 17.f, 1.f, 0.5f},   {20, 17.f, 1.f, 0.f},  // no rear cylinder, no fallback
        {21, 12.f, 1.f, -5.f},                          // type 12: kept
        {22, 16.f, 0.f, -5.f},                          // no material: kept
        {23, 11.f, 1.f, 0.875f},  // no shell cover cylinder wall: the shell cover
    };
    for (const Row& r : rows) {
        M(col::TypeCode, r.f) = r.type;
        M(col::Material, r.f) = r.material;
        M(cells::flange::AttachedThickness, r.f) = -5.f;
    }
    FLGATT(e());
    for (const Row& r : rows) {
        SCOPED_TRACE(caseTrace("attachment table", "the table of the step", {show("f", r.f)}));
        EXPECT_EQ(M(cells::flange::AttachedThickness, r.f), r.expected);
    }
}

// Warning 751 for component 18 when the floating-head flange (OD 30) does not fit the
// shell cover cylinder (ID 29.5); an ID of exactly 30 gives none. The two result keys are
// written when not 0.
TEST_F(ShellParts, FlangeAttachmentWarningAndKeys) {
    M(col::OD, slot::RearCoverFlange) = 30.f;
    M(col::ID, slot::ShellCoverCylinder) = 29.5f;
    M(cells::cover::Dish, slot::RearCover) = 27.f;
    const std::string lines = test::messagesOf(tree_, [&] { FLGATT(e()); });
    EXPECT_NE(lines.find(" 751;18;30.000000; 0;29.500000"), std::string::npos) << lines;
    EXPECT_EQ(rc(rc::CurrentComponent), 18.f);

    e().beginRun();
    us();
    M(col::OD, slot::RearCoverFlange) = 30.f;
    M(col::ID, slot::ShellCoverCylinder) = 30.f;
    EXPECT_EQ(test::messagesOf(tree_, [&] { FLGATT(e()); }), "");

    const std::string path = tree_.job + "keys.RES";
    OpenResultsFile(e(), path.c_str());
    M(cells::cover::Dish, slot::RearCover) = 27.f;
    M(cells::cover::Knuckle, slot::RearCover) = 0.f;
    FLGATT(e());
    CloseResultsFile(e());
    const std::string res = test::readFile(path);
    EXPECT_NE(res.find("HdReCovDishRad,27.000000,0"), std::string::npos) << res;
    EXPECT_EQ(res.find("IFHDishLeverArm"), std::string::npos) << res;
}

// ---- ENDWLD ----

TEST_F(ShellParts, EndWeldFlagByComponent) {
    // Formed front cover 5 (type 2) without cylinder 2 on flange 17 of type 11: 1; on a
    // type-41 flange 0. Cylinder 2 of plate (class 51): 0. Neck 61 of pipe on flange 81 of
    // type 11: 1.
    M(col::TypeCode, 5) = 2.f;
    M(col::Material, 17) = 1.f;
    M(col::TypeCode, 17) = 11.f;
    M(col::TypeCode, 19) = 11.f;
    M(col::Material, 61) = kPipe;
    M(col::TypeCode, 81) = 11.f;
    EXPECT_EQ(ENDWLD(e(), 5), 1.f);
    M(col::TypeCode, 17) = 41.f;
    EXPECT_EQ(ENDWLD(e(), 5), 0.f);
    M(col::Material, 2) = kPlate;
    EXPECT_EQ(ENDWLD(e(), 2), 0.f);
    M(col::Material, 2) = kPipe;
    EXPECT_EQ(ENDWLD(e(), 2), 0.f);  // cover type 2: no end seam of its own
    // Cylinder 2 by flanges 17 (at its cover, s + 15) and 19 (at the shell, s + 17).
    M(col::TypeCode, 5) = 4.f;
    EXPECT_EQ(ENDWLD(e(), 2), 0.f);  // flange 17 of type 41
    M(col::TypeCode, 17) = 11.f;
    EXPECT_EQ(ENDWLD(e(), 2), 1.f);
    M(col::TypeCode, 19) = 54.f;
    EXPECT_EQ(ENDWLD(e(), 2), 1.f);  // flat cover: flange 19's type does not matter
    M(col::TypeCode, 5) = 1.f;
    EXPECT_EQ(ENDWLD(e(), 2), 0.f);
    M(col::TypeCode, 19) = 11.f;
    EXPECT_EQ(ENDWLD(e(), 2), 1.f);
    EXPECT_EQ(ENDWLD(e(), 61), 1.f);
    M(col::Material, 61) = kPlate;  // class 50 and above: the nozzle rule still
    EXPECT_EQ(ENDWLD(e(), 61), 1.f);
    M(col::TypeCode, 81) = 42.f;
    EXPECT_EQ(ENDWLD(e(), 61), 0.f);
    // Design code above 1, and the components without end seams: 0.
    for (long s : {4L, 115L, 117L, 126L, 127L, 151L, 160L}) {
        M(col::Material, s) = kPipe;
        EXPECT_EQ(ENDWLD(e(), s), 0.f) << s;
    }
    e().master.M(cells::general::DesignCodeSpec) = 2.f;
    M(col::TypeCode, 81) = 11.f;
    EXPECT_EQ(ENDWLD(e(), 61), 0.f);
}

// The shell (pipe, class 1) by exchanger kind: the flag, run control word 92, and warning
// 66 when the girth-weld test leaves the flag not positive.
TEST_F(ShellParts, EndWeldFlagOfTheShell) {
    M(col::Material, slot::Shell) = kPipe;
    rc(rc::CurrentComponent) = 1.f;
    e().master.M(cells::general::ExchangerKind) = 1.f;
    // Kind 1, no girth-weld efficiency: 1.
    EXPECT_EQ(ENDWLD(e(), 1), 1.f);
    EXPECT_EQ(rc(rc::ShellSeamFlag), 1.f);
    EXPECT_FALSE(test::posted(e(), code::msgno::GirthWeld, 1));
    // A jacket type 96 in slot 115 (0 < 96 < 100): 0 without the test.
    M(col::TypeCode, 115) = 96.f;
    EXPECT_EQ(ENDWLD(e(), 1), 0.f);
    EXPECT_EQ(rc(rc::ShellSeamFlag), 0.f);
    EXPECT_FALSE(test::posted(e(), code::msgno::GirthWeld, 1));
    M(col::TypeCode, 115) = 0.f;
    rc(rc::JointWeldRule) = 3.f;
    EXPECT_EQ(ENDWLD(e(), 1), 0.f);
    rc(rc::JointWeldRule) = 0.f;
    // A girth-weld efficiency given: 0 and warning 66.
    M(cells::cylinder::ShellGirthWeldE) = 0.85f;
    EXPECT_EQ(ENDWLD(e(), 1), 0.f);
    EXPECT_TRUE(test::posted(e(), code::msgno::GirthWeld, 1));

    // Kinds 2 to 4: no flange 22 and a flat shell cover sets 1; a negative girth-weld
    // efficiency leaves it.
    e().master.M(cells::general::ExchangerKind) = 2.f;
    M(cells::cylinder::ShellGirthWeldE) = -1.f;
    M(col::TypeCode, slot::ShellCover) = 4.f;
    EXPECT_EQ(ENDWLD(e(), 1), 1.f);
    M(col::TypeCode, slot::ShellCover) = 2.f;
    EXPECT_EQ(ENDWLD(e(), 1), 0.f);  // no flange 22, no flat cover: 0
    M(col::Material, 22) = 1.f;
    M(col::TypeCode, 22) = 11.f;
    M(cells::cylinder::ShellGirthWeldE) = 0.f;
    EXPECT_EQ(ENDWLD(e(), 1), 1.f);  // girth-weld test
    M(col::Material, 21) = 1.f;
    M(col::TypeCode, 21) = 42.f;
    EXPECT_EQ(ENDWLD(e(), 1), 0.f);

    // Kind 5: flanges 19 to 22 all of type 11 with their cylinders: the girth-weld test;
    // neither flange 20 nor 22: 0.
    e().master.M(cells::general::ExchangerKind) = 5.f;
    for (long f = 19; f <= 22; ++f) {
        M(col::Material, f) = 1.f;
        M(col::TypeCode, f) = 11.f;
    }
    EXPECT_EQ(ENDWLD(e(), 1), 1.f);
    M(col::Material, 20) = 0.f;
    M(col::Material, 22) = 0.f;
    EXPECT_EQ(ENDWLD(e(), 1), 0.f);
    // Plate shell (class 51): 0.
    M(col::Material, 20) = 1.f;
    M(col::Material, slot::Shell) = kPlate;
    EXPECT_EQ(ENDWLD(e(), 1), 0.f);
}

// ---- FRMALW ----

TEST_F(ShellParts, FormingAllowance) {
    // Word 173 = 10 %, word 172 = 0.0625: 0.05 raised to 0.0625; input 1780 = 12 for a
    // formed front cover 0.5 / 0.88 - 0.5 = 0.0681818; with input 273 = 0.1: 0.1;
    // a thinning of 100 % is not taken: 0.0625 again.
    rc(rc::FormingPercent) = 10.f;
    rc(rc::FormingMinimum) = 0.0625f;
    rc(rc::CurrentComponent) = 5.f;
    M(col::TypeCode, 5) = 2.f;
    EXPECT_FLOAT_EQ(FRMALW(e(), 0.5f), 0.0625f);
    in(in::CoverThinningPercent(5)) = 12.f;
    EXPECT_NEAR(FRMALW(e(), 0.5f), 0.0681818f, 1e-6f);
    EXPECT_NEAR(M(cells::cover::FormingAllowance, 5), 0.0681818f, 1e-6f);
    in(in::CoverFormingAllowance(5)) = 0.1f;
    EXPECT_FLOAT_EQ(FRMALW(e(), 0.5f), 0.1f);
    in(in::CoverFormingAllowance(5)) = 0.f;
    in(in::CoverThinningPercent(5)) = 100.f;
    EXPECT_FLOAT_EQ(FRMALW(e(), 0.5f), 0.0625f);
    // A flat cover (type 4) takes neither input but keeps the allowance in M(24, 5);
    // another component (126) keeps nothing. A percentage of 20 of 1.0 is 0.2.
    M(col::TypeCode, 5) = 4.f;
    in(in::CoverThinningPercent(5)) = 12.f;
    EXPECT_FLOAT_EQ(FRMALW(e(), 1.f), 0.1f);
    EXPECT_FLOAT_EQ(M(cells::cover::FormingAllowance, 5), 0.1f);
    rc(rc::CurrentComponent) = 126.f;
    rc(rc::FormingPercent) = 20.f;
    EXPECT_FLOAT_EQ(FRMALW(e(), 1.f), 0.2f);
    // The minimum is in the standard data's unit: x 25.4 into a millimetre run.
    rc(rc::StdLengthFactor) = 25.4f;
    rc(rc::FormingPercent) = 0.f;
    EXPECT_FLOAT_EQ(FRMALW(e(), 10.f), 1.5875f);
}

}  // namespace shellparts_test
}  // namespace
}  // namespace kalvo
