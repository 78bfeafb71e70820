// Head-side steps: the flat-cover factor and diameter, the D-type closure, the covers of a
// unit without bundle, the design length of a head cylinder, the small end of a conical
// cover from its axial nozzle, and the junction check of a conical cover with its record,
// the RUVOZ-rule raise and the closing shell check. Expected values are worked by hand from
// the stated rules; each row carries its working.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/conejunc.h"
#include "core/records/conework.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "shell/steps.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/status_lines.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace headsteps_test {

using test::caseTrace;

constexpr long kFrontCyl = slot::FrontHeadCylinder, kRearCyl = slot::RearHeadCylinder;
constexpr long kFront = slot::FrontCover, kRear = slot::RearCover;
constexpr long kPlate = 301;  // class 51 carbon-steel plate, 17500 psi

class HeadSteps : public ::testing::Test {
  protected:
    void SetUp() override {
        test::addPlate(lib_, kPlate, 17500.f);
        e().platform.setPropertySource(&lib_);
        // Design data of both sides: 100 psi at 100 F, no TEMA class.
        rc(rc::ShellSideDesignPressure) = rc(rc::TubeSideDesignPressure) = 100.f;
        M(cells::side::DesignTemp, slot::ShellSide) = M(cells::side::DesignTemp, slot::TubeSide) = 100.f;
        M(col::Material, slot::GeneralData) = 4.f;
        test::setUnits(e(), 1);
        rc(rc::UnitSystemCopy) = 1.f;
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::DesignCodeCopy) = 1.f;
        design(1);
        kind(2);
    }
    Engine& e() { return *tree_.e; }
    // A new run on the same tree, for the next row of a table.
    void fresh() {
        e().beginRun();
        tree_.setPaths();
        HeadSteps::SetUp();
    }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& buf(long w) { return e().store.out(w); }
    void design(float dc) { e().master.M(cells::general::DesignCodeSpec) = dc; }
    void kind(float k) { e().master.M(cells::general::ExchangerKind) = k; }
    // A plate conical cover (30 degrees, OD 36.5) on its plate head cylinder of OD 36.5,
    // with nozzle 1 on its axis (angle 360) of outside diameter neckOD; returns the
    // nozzle's slot.
    long conicalCoverWithAxialNozzle(bool front, float neckOD) {
        const long cover = front ? kFront : kRear, cylinder = front ? kFrontCyl : kRearCyl;
        M(col::TypeCode, cover) = code::value(code::Shape::Conical);
        M(col::Material, cover) = kPlate;
        M(col::OD, cover) = 36.5f;
        M(cells::cover::ShapeFactor, cover) = 30.f;
        M(col::Material, cylinder) = kPlate;
        M(col::OD, cylinder) = 36.5f;
        const long k = slot::NozzleNeck(1);
        M(cells::nozzle::NozzleLocation, k) = front ? 1.f : 9.f;
        M(cells::nozzle::NozzleAngle, k) = 360.f;
        M(col::Material, k) = kPlate;
        M(col::OD, k) = neckOD;
        M(cells::nozzle::Host, k) = cover;
        return k;
    }

    // Writes `words` (word, value pairs) as key `key` of `records` records.
    void store(long key, long records, std::initializer_list<std::pair<long, float>> words) {
        e().store.out = CompRecord{};
        for (const auto& [w, v] : words) e().store.out(w) = v;
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, records, key, status);
        ASSERT_EQ(status, compstore::Done);
        e().store.out = CompRecord{};
    }
    // Word `w` of key `key` as stored; NaN when the key was never written.
    float stored(long key, long w) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, key, status);
        return status == compstore::Done ? e().store.in(w) : std::nanf("");
    }
    bool logged(std::string_view text) const {
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // A flat front cover (type 4) on a head cylinder of OD 36.625 and wall 0.3125 that is
    // not designed in the step, so that the record buffer holds the words the factor reads:
    // t_a, t_r and c.
    void flatFront(float ta, float tr, float c) {
        M(col::TypeCode, kFront) = code::value(code::Shape::Flat);
        M(col::Material, kFront) = kPlate;
        M(col::OD, kFrontCyl) = 36.625f;
        M(col::Thickness, kFrontCyl) = 0.3125f;
        buf(cylrec::Thickness) = ta;
        buf(cylrec::WallE2) = tr;
        buf(cylrec::Corrosion) = c;
    }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// ---- Flat-cover factor ----

// Head cylinder t_a 0.5, c 0.125 unless the row says otherwise: m = t_r / (t_a - c),
// C' = 0.33 m at least 0.2, C = C' f (at most 0.5 with a large opening, f = 2).
struct FactorCase {
    float att;  // input 265 (0: not given, 2 then)
    float tr, ta;
    bool opening;  // M(22, 5) = 2 before the step
    float dc, rc191, given;
    float C, m;
    const char* why;
    const char* source;
};
constexpr FactorCase kFactor[] = {
    {2, 0.30f, 0.5f, false, 1, 0, 0, 0.264f, 0.8f, "attachment 2", "m = 0.3/0.375 = 0.8; 0.33 m"},
    {0, 0.30f, 0.5f, false, 1, 0, 0, 0.264f, 0.8f, "attachment not given: 2", "as above"},
    {2, 0.30f, 0.5f, true, 1, 0, 0, 0.5f, 0.8f, "large opening", "0.264 x 2 = 0.528, cap 0.5"},
    {3, 0.30f, 0.5f, false, 1, 0, 0, 0.33f, 1.f, "attachment 3", "C = 0.33, m = 1"},
    {3, 0.30f, 0.5f, true, 1, 0, 0, 0.66f, 1.f, "attachment 3, opening",
     "0.33 x 2, the cap belongs to the m-based factor"},
    {2, 0.25f, 0.5f, false, 1, 0, 0, 0.22f, 0.666667f, "m = 2/3", "0.33 x 0.25/0.375"},
    {2, 0.25f, 0.5f, true, 1, 0, 0, 0.44f, 0.666667f, "m = 2/3, opening", "0.22 x 2"},
    {2, 0.75f, 0.5f, false, 1, 0, 0, 0.66f, 2.f, "m = 2", "0.33 x 0.75/0.375"},
    {2, 0.75f, 0.5f, true, 1, 0, 0, 0.5f, 2.f, "m = 2, opening", "1.32 capped at 0.5"},
    {2, 0.10f, 0.5f, false, 1, 0, 0, 0.2f, 0.266667f, "small m", "0.33 x 0.2667 = 0.088 -> 0.2"},
    {2, 0.30f, 0.125f, false, 1, 0, 0, 0.2f, 0.f, "no wall above the allowance",
     "t_a - c = 0: m = 0, C' = 0.2"},
    {2, 0.30f, 0.5f, false, 2, 0, 0, 0.5f, 0.8f, "RUVOZ rules", "C = 0.5"},
    {2, 0.30f, 0.5f, false, 1, 0.4f, 0, 0.4f, 0.8f, "standard data factor", "run control 191"},
    {2, 0.30f, 0.5f, false, 1, 0, 0.25f, 0.25f, 0.f, "given C", "kept; m not set"},
};

TEST_F(HeadSteps, FlatFrontCoverFactor) {
    for (const FactorCase& c : kFactor) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        fresh();
        flatFront(c.ta, c.tr, 0.125f);
        in(in::FrontCoverAttachment) = c.att;
        design(c.dc);
        rc(rc::FlatCoverFactor) = c.rc191;
        M(cells::cover::ShapeFactor, kFront) = c.given;
        if (c.opening) M(cells::cover::LargeOpening, kFront) = 2.f;
        V_FRHEAD(e());
        EXPECT_NEAR(M(cells::cover::ShapeFactor, kFront), c.C, 1e-5f);
        EXPECT_NEAR(M(cells::cover::ShapeFactorCopy, kFront), c.C, 1e-5f) << "the report's copy";
        EXPECT_EQ(buf(cylrec::at(2, headrec::r2::Attachment)), c.att > 0 ? c.att : 2.f);
        if (c.given <= 0.f) {
            EXPECT_NEAR(buf(cylrec::at(2, headrec::r2::FlatRatio)), c.m, 1e-5f);
            EXPECT_EQ(buf(cylrec::at(2, headrec::r2::OpeningFactor)), c.opening ? 2.f : 1.f);
        }
        EXPECT_EQ(buf(cylrec::at(2, headrec::r2::FactorCylinder)), 0.f)
            << "a cylinder the step does not design names no ratio for C to follow";
    }
}

// A C that the step forms from the ratio m of the head cylinder it designs names that
// cylinder, so that the cover is rated with C = 0.33 m at the pressure of the rating; a later
// call keeps C and names the cylinder again. A C that is given, fixed by the attachment, by
// the standard data or by the RUVOZ rules names none.
TEST_F(HeadSteps, FlatCoverFactorNamesTheCylinderItFollows) {
    struct Case {
        const char* why;
        float att, dc, rc191, given;
        float cylinder;
    } cases[] = {
        {"formed from m", 2.f, 1.f, 0.f, 0.f, static_cast<float>(kFrontCyl)},
        {"given C", 2.f, 1.f, 0.f, 0.3f, 0.f},
        {"attachment 3: C fixed", 3.f, 1.f, 0.f, 0.f, 0.f},
        {"standard data factor", 2.f, 1.f, 0.4f, 0.f, 0.f},
        {"RUVOZ rules: C = 0.5", 2.f, 2.f, 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        flatFront(0.5f, 0.3f, 0.125f);
        M(col::Material, kFrontCyl) = kPlate;
        in(in::FrontCoverAttachment) = c.att;
        design(c.dc);
        rc(rc::FlatCoverFactor) = c.rc191;
        M(cells::cover::ShapeFactor, kFront) = c.given;
        V_FRHEAD(e());
        EXPECT_EQ(buf(cylrec::at(2, headrec::r2::FactorCylinder)), c.cylinder) << "first call";
        const float C = M(cells::cover::ShapeFactor, kFront);
        const float m = buf(cylrec::at(2, headrec::r2::FlatRatio));
        V_FRHEAD(e());
        EXPECT_EQ(M(cells::cover::ShapeFactor, kFront), C) << "C stands";
        EXPECT_EQ(buf(cylrec::at(2, headrec::r2::FactorCylinder)), c.cylinder) << "second call";
        if (c.cylinder > 0.f) {
            EXPECT_EQ(buf(cylrec::at(2, headrec::r2::FlatRatio)), m);
        }
    }
}

// A nozzle of diameter 10 in the front cover whose reference diameter is 18: r = 8/18,
// f = sqrt(0.5 / 0.444) = 1.061 > 1, a large opening: C = 0.264 x 2 capped at 0.5.
TEST_F(HeadSteps, FlatFrontCoverOpeningFoundByTheNozzles) {
    flatFront(0.5f, 0.3f, 0.125f);
    const long k = slot::NozzleNeck(1);
    M(cells::nozzle::Host, k) = kFront;
    M(cells::nozzle::NozzleLocation, k) = 1.f;
    M(col::OD, k) = 10.f;
    M(cells::nozzle::PartOffset, slot::NozzleConnection(slot::NozzleOfPart(k))) = 18.f;
    V_FRHEAD(e());
    EXPECT_EQ(M(cells::cover::LargeOpening, kFront), 2.f);
    EXPECT_NEAR(M(cells::cover::ShapeFactor, kFront), 0.5f, 1e-6f);
}

// The cover's diameter: the head cylinder's inside diameter 36.625 - 2 x 0.3125 = 36 for
// attachment codes other than 3 and 4 under ASME rules; kept otherwise.
TEST_F(HeadSteps, FlatFrontCoverDiameter) {
    struct Case {
        float att, dc, D;
        const char* why;
    };
    const Case cases[] = {
        {2, 1, 36.f, "attachment 2: cylinder inside diameter"},
        {3, 1, 40.f, "attachment 3 keeps the diameter"},
        {4, 1, 40.f, "attachment 4 keeps the diameter"},
        {2, 3, 36.f, "second RUVOZ-rule path"},
        {2, 2, 40.f, "RUVOZ rules keep the diameter"},
        {2, 4, 40.f, "EN rules keep the diameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        flatFront(0.5f, 0.3f, 0.125f);
        M(col::OD, kFront) = 40.f;
        in(in::FrontCoverAttachment) = c.att;
        design(c.dc);
        V_FRHEAD(e());
        EXPECT_FLOAT_EQ(M(col::OD, kFront), c.D);
    }
}

// D-type front head (code 34): C = 0.3 f whatever was given, the cover diameter is the
// cylinder's inside diameter plus run control word 20 (36 + 0.25), the cover's inside
// diameter cell is cleared.
TEST_F(HeadSteps, DTypeFrontHead) {
    for (const bool opening : {false, true}) {
        SCOPED_TRACE(opening ? "large opening: 0.6" : "0.3");
        fresh();
        flatFront(0.5f, 0.3f, 0.125f);
        e().master.M(cells::cylinder::FrontHeadType) = code::kHighPressureClosure;
        rc(rc::QuarterInch) = 0.25f;
        M(cells::cover::ShapeFactor, kFront) = 0.45f;
        M(cells::cover::PercentDiameter, slot::CoverCopy(kFront)) = 35.f;
        if (opening) M(cells::cover::LargeOpening, kFront) = 2.f;
        V_FRHEAD(e());
        EXPECT_NEAR(M(cells::cover::ShapeFactor, kFront), opening ? 0.6f : 0.3f, 1e-6f);
        EXPECT_FLOAT_EQ(M(col::OD, kFront), 36.25f);
        EXPECT_EQ(M(cells::cover::PercentDiameter, slot::CoverCopy(kFront)), 0.f);
    }
}

// A unit without bundle and without a front head cylinder: the shell's record (key 1)
// stands for the cylinder: C from its words (0.3 / (0.5 - 0.125) x 0.33 = 0.264), the
// diameter from the shell: 36.625 - 0.625 = 36, or its inside diameter when it has no OD.
TEST_F(HeadSteps, FlatCoverOfAUnitWithoutBundle) {
    struct Case {
        float od, id, D;
        const char* why;
    };
    const Case cases[] = {{36.625f, 0.f, 36.f, "shell OD less twice its wall"},
                          {0.f, 35.5f, 35.5f, "no OD: the shell's inside diameter"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        kind(5);
        store(slot::Shell, 4, {{4, 0.5f}, {10, 0.3f}, {13, 0.125f}});
        flatFront(0.f, 0.f, 0.f);
        M(col::OD, kFrontCyl) = 0.f;
        M(col::OD, slot::Shell) = c.od;
        M(col::Thickness, slot::Shell) = 0.3125f;
        M(col::ID, slot::Shell) = c.id;
        V_FRHEAD(e());
        EXPECT_NEAR(M(cells::cover::ShapeFactor, kFront), 0.264f, 1e-6f);
        EXPECT_FLOAT_EQ(M(col::OD, kFront), c.D);
    }
}

// The rear flat cover of a unit without bundle: its diameter from the shell, and input 330
// as the given factor.
TEST_F(HeadSteps, RearFlatCoverOfAUnitWithoutBundleTakesInput330) {
    kind(5);
    store(slot::Shell, 4, {{4, 0.5f}, {10, 0.3f}, {13, 0.125f}});
    M(col::TypeCode, kRear) = code::value(code::Shape::Flat);
    M(col::Material, kRear) = 1.f;
    M(col::TypeCode, kRearCyl) = 11.f;  // a rear head without a cover design of its own
    M(col::OD, slot::Shell) = 36.625f;
    M(col::Thickness, slot::Shell) = 0.3125f;
    in(in::RearCoverFactor) = 0.4f;
    V_REHEAD(e());
    EXPECT_FLOAT_EQ(M(cells::cover::ShapeFactor, kRear), 0.4f);
    EXPECT_FLOAT_EQ(M(cells::cover::ShapeFactorCopy, kRear), 0.4f);
    EXPECT_FLOAT_EQ(M(col::OD, kRear), 36.f);
}

// ---- Design length of a head cylinder ----

// Formed front cover: the cylinder's external-pressure length L = M(5, 5) + 0.333 (M(7, 5)
// - M(5, 5)) = 2 + 0.333 x 9 = 4.997 when not set; a given override M(18, 2) wins.
TEST_F(HeadSteps, FrontCylinderDesignLengthFromAFormedCover) {
    struct Case {
        float L, given, expected;
        const char* why;
    };
    const Case cases[] = {{0.f, 0.f, 4.997f, "2 + 0.333 x (11 - 2)"},
                          {50.f, 0.f, 50.f, "set: kept"},
                          {0.f, 30.f, 30.f, "the override"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        M(col::TypeCode, kFront) = code::value(code::Shape::Ellipsoidal);
        M(col::Material, kFrontCyl) = 1.f;
        M(cells::cover::StraightFlange, kFront) = 2.f;
        M(cells::cover::Depth, kFront) = 11.f;
        M(cells::cylinder::DesignLength, kFrontCyl) = c.L;
        M(cells::cylinder::HeadDesignLength, kFrontCyl) = c.given;
        V_FRHEAD(e());
        EXPECT_NEAR(M(cells::cylinder::DesignLength, kFrontCyl), c.expected, 1e-5f);
    }
}

// ---- Conical covers ----

// The small end of a conical cover of a unit without bundle from its axial nozzles (rear:
// location 9 on the axis, angle 360); the last one wins, a nozzle without OD gives ID + 2t.
// With the second RUVOZ-rule path no junction is checked.
TEST_F(HeadSteps, ConeSmallEndFromTheAxialNozzles) {
    kind(5);
    rc(rc::DesignCodeCopy) = 3.f;
    M(col::TypeCode, kRear) = code::value(code::Shape::Conical);
    M(col::Material, kRear) = 1.f;
    M(col::TypeCode, kRearCyl) = 11.f;
    const long k1 = slot::NozzleNeck(1), k2 = slot::NozzleNeck(2), k3 = slot::NozzleNeck(3);
    for (long k : {k1, k2, k3}) {
        M(cells::nozzle::NozzleLocation, k) = 9.f;
        M(cells::nozzle::NozzleAngle, k) = 360.f;
    }
    M(col::OD, k1) = 8.625f;
    M(cells::nozzle::NeckLengthGiven, slot::NozzleDome(slot::NozzleOfPart(k1))) = 3.f;
    M(cells::nozzle::NozzleID, k2) = 10.f;
    M(col::Thickness, k2) = 0.5f;
    M(cells::nozzle::NozzleAngle, k3) = 90.f;  // not on the axis
    M(col::OD, k3) = 20.f;
    e().master.M(cells::general::DefaultConeAngle) = 30.f;
    V_REHEAD(e());
    EXPECT_FLOAT_EQ(M(cells::cover::ConeSmallEndID, kRear), 11.f) << "10 + 2 x 0.5, the last nozzle";
    EXPECT_FLOAT_EQ(e().master.M(cells::cover::RearAxialNozzleValue), 3.f);
    EXPECT_FLOAT_EQ(M(cells::cover::ShapeFactor, kRear), 30.f) << "the default half-apex angle";
    EXPECT_EQ(e().store.index.count(slot::RearConeLargeEnd), 0) << "no junction checked";
}

// A conical rear cover (its head type 11 has no cover design of its own in the step, so the
// stored records stand) on the shell's record as its cylinder: P 150, S 15000, OD 36.5,
// t_s 0.3125, c 0.125, cone 0.5 at 30 degrees:
//   x = 0.01: limit angle 23.5, Q 1.17; F1 = 150 x 36.5 x 1.17 / 30150 = 0.212463,
//   G1 = 5475 / (30150 cos 30) = 0.209684, t_req,c = 0.337463 (the cone of 0.5 holds);
//   t_req,s = 0.337463 > 0.3125: the cylinder steps by 1/16 to 0.375.
class ConicalRear : public HeadSteps {
  protected:
    void SetUp() override {
        HeadSteps::SetUp();
        M(col::TypeCode, kRear) = code::value(code::Shape::Conical);
        M(col::Material, kRear) = 1.f;
        M(col::Thickness, kRear) = 0.5f;
        M(col::TypeCode, kRearCyl) = 11.f;
        e().master.M(cells::general::DefaultConeAngle) = 30.f;
        rc(rc::TubeSideDesignPressure) = 150.f;
        rc(rc::ShellSideDesignPressure) = 150.f;
        M(cells::side::DesignTemp, slot::TubeSide) = 300.f;
        M(cells::side::DesignTemp, slot::ShellSide) = 300.f;
        store(
            slot::Shell, 4,
            {{2, 1.f}, {4, 0.3125f}, {5, 36.5f}, {6, 15000.f}, {13, 0.125f}, {14, 1.f}, {47, 1.f}});
    }
    void cone(float tc) {
        store(kRear, 5, {{2, 1.f}, {4, tc}, {6, 15000.f}, {10, 0.2f}, {14, 1.f}, {47, 1.f}});
    }
};

TEST_F(ConicalRear, LargeEndCheckAndItsRecord) {
    cone(0.5f);
    auto& hw = e().walls.heads.headWork;
    hw(headrec::kHeadWorkSmallEndThk) = 0.4f;
    hw(headrec::kHeadWorkSmallEndID) = 20.f;
    hw(5) = 7.f;
    e().shell.headSteps.junctionRecord(50) = 9.f;
    M(kettle::ColJunctionZero6, slot::RearConeLargeEnd) = 5.f;
    M(kettle::ColBandThickness, slot::RearConeLargeEnd) = 5.f;
    V_REHEAD(e());
    EXPECT_FLOAT_EQ(M(cells::cover::ShapeFactor, kRear), 30.f);
    EXPECT_NEAR(M(kettle::ColLimitAngle, slot::RearConeLargeEnd), 23.5f, 1e-4f);
    EXPECT_EQ(M(kettle::ColJunctionZero6, slot::RearConeLargeEnd), 0.f);
    EXPECT_EQ(M(kettle::ColBandThickness, slot::RearConeLargeEnd), 0.f) << "no band in mode 0";
    ASSERT_EQ(e().store.index.count(slot::RearConeLargeEnd), conejunc::kJunctionRecords);
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, 1), 150.f);
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, conejunc::ConeThk), 0.5f);
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, 23), 0.375f);
    EXPECT_NEAR(stored(slot::RearConeLargeEnd, conejunc::CylRequired), 0.337463f, 1e-5f);
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, conejunc::LargeEndCyl), 0.375f);
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, 30), 300.f) << "the side's design temperature";
    EXPECT_EQ(stored(slot::RearConeLargeEnd, 50), 0.f) << "the junction record was cleared";
    // Records 2 and 3: HeadWork, cleared but for words 9 and 81.
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, 100 + headrec::kHeadWorkSmallEndThk), 0.4f);
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, 100 + headrec::kHeadWorkSmallEndID), 20.f);
    EXPECT_EQ(stored(slot::RearConeLargeEnd, 105), 0.f);
    EXPECT_FLOAT_EQ(e().shell.headSteps.largeEndShell[1], 0.375f);
    EXPECT_FLOAT_EQ(M(col::Thickness, kRear), 0.5f) << "ASME rules: the cover is not raised";
    EXPECT_FLOAT_EQ(stored(kRear, 4), 0.5f) << "nor its record";
}

// RUVOZ rules, cone of 0.25 below t_req,c = 0.337463: the check raises the cone to 0.375;
// the cover's key takes the cover words as the check left them and the junction record;
// the cover thickness takes 0.375 and its diameter is cleared (M(10, 123) > 0); the step
// goes back once and the second check finds the cone sufficient. No rear head cylinder:
// no record is made for one.
TEST_F(ConicalRear, RuvozRulesRaiseTheCone) {
    design(2);
    rc(rc::DesignCodeCopy) = 2.f;
    cone(0.25f);
    M(col::Thickness, kRear) = 0.25f;
    M(col::OD, kRear) = 37.f;
    e().master.M(cells::general::ClearDiameterOnRaise) = 1.f;
    V_REHEAD(e());
    EXPECT_FLOAT_EQ(M(col::Thickness, kRear), 0.375f);
    EXPECT_EQ(M(col::OD, kRear), 0.f);
    EXPECT_FLOAT_EQ(stored(kRear, 4), 0.375f) << "cone word 4 from CompWork 124";
    EXPECT_NEAR(stored(kRear, 3), 0.337463f, 1e-5f) << "cone word 3 from CompWork 123";
    EXPECT_FLOAT_EQ(stored(kRear, 6), 15000.f);
    EXPECT_FLOAT_EQ(stored(kRear, 120 + conejunc::ConeThk), 0.375f) << "the junction record";
    EXPECT_EQ(e().store.index.count(kRear), 5);
    EXPECT_EQ(e().store.index.count(kRearCyl), 0) << "no head cylinder, no record for it";
    EXPECT_FALSE(logged("V_REHEAD")) << "settled after one return";
}

// EN rules: the junction key takes the junction record, as under the other codes (it took
// the record buffer as it stood, whose words the junction page then printed under the
// junction's labels: the inside diameter as the design pressure); the cover's key takes the
// large-end words its own page prints: the limit angle 23.5, Q 1.17, E1 = F1 + c =
// 0.212463 + 0.125 and the fm thickness G1 + c = 0.209684 + 0.125 (see above), and its
// thickness stays.
TEST_F(ConicalRear, EnRulesStoreTheJunctionRecord) {
    design(4);
    rc(rc::DesignCodeCopy) = 4.f;
    cone(0.5f);
    buf(1) = 77.f;
    V_REHEAD(e());
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, 1), 150.f) << "the design pressure P";
    EXPECT_FLOAT_EQ(stored(slot::RearConeLargeEnd, 2), 30.f) << "the half-apex angle";
    EXPECT_NEAR(stored(kRear, 34), 23.5f, 1e-4f);
    EXPECT_NEAR(stored(kRear, 35), 1.17f, 1e-5f);
    EXPECT_NEAR(stored(kRear, 37), 0.337463f, 1e-5f);
    EXPECT_NEAR(stored(kRear, 38), 0.334684f, 1e-5f);
    EXPECT_FLOAT_EQ(stored(kRear, 4), 0.5f);
}

// The second RUVOZ-rule path checks no junction.
TEST_F(ConicalRear, SecondRuvozPathChecksNoJunction) {
    rc(rc::DesignCodeCopy) = 3.f;
    cone(0.5f);
    V_REHEAD(e());
    EXPECT_EQ(e().store.index.count(slot::RearConeLargeEnd), 0);
}

// RUVOZ rules in a unit without bundle: the shell takes the cylinder thickness of the
// large end (0.375 > 0.3125) and its OD is cleared when its inside diameter is given.
TEST_F(ConicalRear, ClosingShellCheck) {
    kind(5);
    design(2);
    rc(rc::DesignCodeCopy) = 2.f;
    cone(0.5f);
    M(col::Thickness, slot::Shell) = 0.3125f;
    M(col::OD, slot::Shell) = 36.5f;
    in(in::ShellID) = 35.875f;
    V_REHEAD(e());
    EXPECT_FLOAT_EQ(M(col::Thickness, slot::Shell), 0.375f);
}

// A conical front cover (30 degrees) with an axial nozzle of OD 8.625 on a head cylinder of
// OD 36.5, all designed by the cylinder and head designs at 100 psi, S 17500: the
// junction key holds the large-end words of the first check and the small-end words of the
// second. P/S = 0.005714: limit angle 15.3 + 3.2 ln(0.005714/0.004)/ln(1.5) = 18.115.
TEST_F(HeadSteps, ConicalFrontCoverWithAxialNozzle) {
    conicalCoverWithAxialNozzle(true, 8.625f);
    V_FRHEAD(e());
    EXPECT_FLOAT_EQ(M(cells::cover::ConeSmallEndID, kFront), 8.625f) << "the small end: the neck's OD";
    EXPECT_NEAR(M(kettle::ColLimitAngle, slot::FrontConeLargeEnd), 18.115f, 1e-3f);
    EXPECT_EQ(M(kettle::ColLimitAngle, slot::FrontConeSmallEnd), 0.f)
        << "no limit angle at the small end";
    ASSERT_EQ(e().store.index.count(slot::FrontConeLargeEnd), conejunc::kJunctionRecords);
    EXPECT_FLOAT_EQ(stored(slot::FrontConeLargeEnd, 1), 100.f);
    EXPECT_FLOAT_EQ(stored(slot::FrontConeLargeEnd, 2), 30.f);
    EXPECT_FLOAT_EQ(stored(slot::FrontConeLargeEnd, conejunc::LargeEndCyl),
                    M(col::Thickness, kFrontCyl))
        << "large end: the head cylinder's thickness";
    EXPECT_FLOAT_EQ(stored(slot::FrontConeLargeEnd, 48), 8.625f) << "small end: the neck's OD";
    EXPECT_FALSE(e().shell.headSteps.enNozzleRerun);
}

// RUVOZ rules, a conical rear cover (30 degrees, OD 36.5, 100 psi) whose axial nozzle of
// OD 30 has a given wall of 1/8 in (the cone's given 3/16 in holds at the large end): the small-end
// check thickens the neck, the neck is designed again, but its given wall stands, so every check
// thickens it again. The step goes back at most ten times (eleven passes, two neck designs in
// each), then keeps the thicknesses reached and says so in the status log.
TEST_F(HeadSteps, RearNeckReturnsAreBounded) {
    design(2);
    rc(rc::DesignCodeCopy) = 2.f;
    const long k = conicalCoverWithAxialNozzle(false, 30.f);
    M(col::Thickness, kRear) = 0.1875f;  // a given cone wall the large end does not raise
    M(cells::nozzle::NeckGivenThk, k) = 0.125f;
    tree_.host.logs.clear();
    test::StatusLineCount came(e(), tree_.host);
    V_REHEAD(e());
    const long neckDesigns = came.startingWith(" V_CYLNDR - Entering - component:    61");
    const long bounded =
        came.with(" V_REHEAD - rear cover: junctions still raising after 10 redesigns");
    EXPECT_EQ(neckDesigns, 2 * (1 + kHeadStepMaxReturns));
    EXPECT_EQ(bounded, 1) << "one status line at the bound";
    EXPECT_GT(M(col::Thickness, k), 0.125f) << "the thickened neck stands";
}

// EN rules, the same junction on a conical front cover: the small-end check thickens the
// neck of given wall 1/8 in, so the neck takes that wall as its EN thickness (M(18, k), when
// not set) and is designed and checked once more; in the next call of the same run it is
// not re-run, and a new run re-runs it again.
TEST_F(HeadSteps, EnAxialNozzleReRunOncePerRun) {
    auto setUp = [&] {
        design(4);
        rc(rc::DesignCodeCopy) = 4.f;
        const long k = conicalCoverWithAxialNozzle(true, 30.f);
        M(col::Thickness, kFront) = 0.1875f;
        M(cells::nozzle::NeckGivenThk, k) = 0.125f;
    };
    auto neckDesigns = [&] {
        tree_.host.logs.clear();
        test::StatusLineCount came(e(), tree_.host);
        V_FRHEAD(e());
        return came.startingWith(" V_CYLNDR - Entering - component:    61");
    };
    const long k = slot::NozzleNeck(1);
    setUp();
    EXPECT_EQ(neckDesigns(), 2) << "designed, then once more after the check";
    EXPECT_TRUE(e().shell.headSteps.enNozzleRerun);
    EXPECT_GT(M(cells::nozzle::NeckEnRerunThk, k), 0.125f) << "the wall the check reached";
    M(cells::nozzle::NeckEnRerunThk, k) = 0.f;
    EXPECT_EQ(neckDesigns(), 1) << "the next call of the run: no re-run";
    EXPECT_EQ(M(cells::nozzle::NeckEnRerunThk, k), 0.f);
    fresh();
    setUp();
    EXPECT_EQ(neckDesigns(), 2) << "a new run";
}

}  // namespace headsteps_test
}  // namespace
}  // namespace kalvo
