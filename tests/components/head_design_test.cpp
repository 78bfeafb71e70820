// The whole design of a head or cover: depth and straight flange of formed heads, the
// pipe-cap depths, the cone geometry of a conical cover and of the kettle reducer, the
// record under the component's key with the caller's words kept, and the design repeated
// under external pressure with its bound. Expected values are worked by hand from the
// formula each row names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "components/designs.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/state.h"
#include "shell/shellparts.h"
#include "support/case_trace.h"
#include "support/chart_file.h"
#include "support/fakes/fake_material_library.h"
#include "support/record_writer.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/status_lines.h"

namespace kalvo {
namespace {
namespace head_design_test {

using test::caseTrace;

constexpr long kPlate = 301;    // class 51 carbon-steel plate, 17500 psi, chart 201
constexpr float kClad = 302.f;  // a cladding material number (no data of its own)

// A run tree whose engine asks the made-up materials.
struct Bench {
    test::RunTree tree;
    test::FakeMaterialLibrary lib;
    Engine& e = *tree.e;

    void fresh() {
        e.beginRun();
        tree.setPaths();
        tree.host.logs.clear();
        e.platform.setPropertySource(&lib);
        test::setUsAsmeRun(e);
        e.run.rc(rc::StressFactor) = 1.f;
        e.run.rc(rc::PressureFactor) = 1.f;
    }
    std::filesystem::path pda(const char* name) const {
        return std::filesystem::path(tree.inst) / "DAT" / "PDA" / name;
    }
};

class Hdcomp : public ::testing::Test {
  protected:
    void SetUp() override {
        test::addPlate(b.lib, kPlate, 17500.f).generalData[18] = 201.f;
        fresh();
    }
    // A new US customary ASME run of a U-tube unit, shell-side design pressure 100 psi at
    // 100 F, no corrosion allowance, no TEMA class, no external pressure.
    void fresh() {
        b.fresh();
        Engine& e = b.e;
        e.run.rc(rc::ShellSideDesignPressure) = 100.f;
        e.run.rc(rc::TubeSideDesignPressure) = 100.f;
        e.master.M(cells::side::DesignTemp, slot::ShellSide) = 100.f;
        e.master.M(cells::side::DesignTemp, slot::TubeSide) = 100.f;
        e.master.M(cells::general::TshMethodSel) = 4.f;
        e.run.rc(rc::CurrentComponent) = 0.f;
    }
    // Cover `c` of type `type`, outside diameter D, thickness t (0: designed).
    void cover(long c, float type, float D, float t) {
        Engine& e = b.e;
        e.master.M(col::TypeCode, c) = type;
        e.master.M(col::Material, c) = kPlate;
        e.master.M(col::OD, c) = D;
        e.master.M(col::Thickness, c) = t;
    }
    float& M(long col, long s) { return b.e.master.M(col, s); }
    float& M(MasterCell c) { return b.e.master.M(c); }
    float& out(long w) { return b.e.store.out(w); }
    // Reads key `key` back from the store; false when it was never written.
    bool stored(long key) {
        std::int64_t status = 0;
        DSKIO(b.e, compstore::Read, 0, 0, key, status);
        return status == compstore::Done;
    }
    void writeChart() {
        test::RecordWriter w(1088, 85);
        test::writeChart(
            w, 11,
            {{100.f, 29.f, {{1e-5f, 145.f}, {1e-4f, 1450.f}, {1e-3f, 12000.f}, {1e-2f, 16000.f}}}});
        w.write(b.pda("V_EXPCHR.PDA"));
    }
    int designs(long c) const {
        const std::string tag = " V_VCOVX - Head/cover calculations - component: " +
                                std::string(c < 10 ? "    " : "   ") + std::to_string(c);
        // Since the run began (fresh() begins one and clears the host's lines): the log
        // writes the design's line once and counts it after.
        return static_cast<int>(test::StatusLineCount(b.e, b.tree.host, true).startingWith(tag));
    }
    Bench b;
};

// Depth of a formed cover (record word 121 and M(7, c)), rounded up to 1/16 in.
struct DepthCase {
    long c;
    float type, D, t, flange, capMark;
    float depth;       // record word 121 and M(7, c)
    float flangeCell;  // M(5, c) after the design
    const char* why;
    const char* source;
};
constexpr DepthCase kDepths[] = {
    {5, 2.f, 48.f, 0.5f, 2.f, 0.f, 14.25f, 2.f, "ellipsoidal 2:1",
     "(48 - 1) / 2 x 0.5 + 0.5 + 2 = 14.25"},
    {5, 2.f, 27.f, 0.6f, 2.f, 14.f, 9.0625f, 2.f,
     "pipe cap 27 in over 0.5 in: the table's 0 leaves the formula",
     "index 11 (27 - 26 = 1); (27 - 1.2) / 2 x 0.5 + 0.6 + 2 = 9.05 -> 9.0625"},
    {5, 2.f, 27.f, 0.4f, 2.f, 14.f, 10.5f, 2.f, "pipe cap 27 in up to 0.5 in",
     "index 11, thin column: 10.5"},
    {6, 2.f, 10.75f, 0.365f, 2.f, 14.f, 5.f, 2.f, "pipe cap 10.75 in up to 0.5 in",
     "index 3 (10 - 10 = 0): 5"},
    {6, 2.f, 10.75f, 0.6f, 2.f, 14.f, 6.f, 2.f, "pipe cap 10.75 in over 0.5 in",
     "index 3, thick column: 6"},
    {7, 7.f, 60.f, 0.5f, 2.f, 0.f, 30.f, 0.f, "hemispherical: D/2, no straight flange",
     "60 / 2 = 30"},
    {5, 5.f, 48.f, 0.5f, 2.f, 0.f, 0.f, 2.f,
     "dished without a dish radius from the head design: R = 0 < D/2 has no real depth",
     "R - sqrt(R^2 - 24^2) undefined: the depth stays 0"},
    {6, 3.f, 48.f, 0.5f, 2.f, 0.f, 10.1875f, 2.f, "torispherical 100 % / 6 % of D",
     "R = 48, r = 2.9375 (6 % of 48 up to 1/16): 48 - sqrt(45.0625^2 - 21.0625^2) + 2 = "
     "48 - sqrt(1587) + 2 = 10.1628 -> 10.1875"},
};

TEST_F(Hdcomp, DepthOfFormedCovers) {
    for (const DepthCase& k : kDepths) {
        SCOPED_TRACE(caseTrace(k.why, k.source));
        fresh();
        cover(k.c, k.type, k.D, k.t);
        M(cells::cover::StraightFlange, k.c) = k.flange;
        M(cells::cover::HeadPipeMark, k.c) = k.capMark;
        HDCOMP(b.e, k.c, 0);
        EXPECT_FLOAT_EQ(out(headrec::Thickness), k.t);
        EXPECT_FALSE(std::isnan(out(headrec::Depth)));
        EXPECT_NEAR(out(headrec::Depth), k.depth, 1e-5f);
        EXPECT_NEAR(M(cells::cover::Depth, k.c), k.depth, 1e-5f);
        EXPECT_FLOAT_EQ(M(cells::cover::StraightFlange, k.c), k.flangeCell);
        EXPECT_FLOAT_EQ(M(col::OD, k.c), k.D);
    }
}

// The words the design sets beside the depth: record word 28 (ellipsoidal: inside depth plus
// corrosion; torispherical: R + c), word 44 (net thickness), the cover's Division 2 record,
// the record stored under key c with five records and the caller's words 122 to 124 kept
// while everything else of the buffer is cleared.
TEST_F(Hdcomp, RecordOfACover) {
    cover(5, 2.f, 48.f, 0.5f);
    M(cells::cover::StraightFlange, 5) = 2.f;
    M(cells::side::UnderTolerance, slot::TubeSideTolerance) = 0.01f;
    for (long w = 1; w <= 500; ++w) out(w) = 99.f;
    out(122) = 1.f;
    out(123) = 2.f;
    out(124) = 3.f;
    HDCOMP(b.e, 5, 0);
    // 14.25 - 0.5 + 0 - 2 = 11.75
    EXPECT_NEAR(out(headrec::DepthPlusC), 11.75f, 1e-5f);
    // word 44 = word 3 - word 49 - word 43 - word 13 (word 26, t less cladding, is not below
    // word 3)
    EXPECT_NEAR(out(headrec::NetThickness), out(headrec::Required) - 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(out(headrec::UnderTolerance), 0.01f);
    EXPECT_FLOAT_EQ(out(122), 1.f);
    EXPECT_FLOAT_EQ(out(123), 2.f);
    EXPECT_FLOAT_EQ(out(124), 3.f);
    EXPECT_FLOAT_EQ(out(headrec::ExtRequired), 0.f) << "the buffer was cleared";
    EXPECT_FLOAT_EQ(out(450), 0.f) << "the buffer was cleared";
    EXPECT_FLOAT_EQ(out(headrec::EntryThickness), 0.5f);
    const Div2MatRecB& d = b.e.div2.recB(1);
    EXPECT_FLOAT_EQ(d(div2w::CoverOD), 48.f);
    EXPECT_FLOAT_EQ(d(div2w::CoverThickness), 0.5f);
    EXPECT_FLOAT_EQ(d(div2w::CorrosionAllowance), M(cells::cover::CoverAllowance, 5));
    ASSERT_TRUE(stored(5));
    EXPECT_EQ(b.e.store.index.count(5), headrec::kRecords);
    for (long w : {4L, 121L, 122L, 123L, 124L}) EXPECT_FLOAT_EQ(b.e.store.in(w), out(w)) << w;

    // Torispherical: word 28 = R + c = 48 + 0.
    fresh();
    cover(6, 3.f, 48.f, 0.5f);
    HDCOMP(b.e, 6, 1);
    EXPECT_NEAR(out(headrec::DepthPlusC), 48.f, 1e-5f);
    EXPECT_FLOAT_EQ(M(cells::cover::DomeCrownRadius, 6), out(headrec::BucklingCrown));
}

// What the head design is handed: the side's pressure (the front cover of a vertical unit
// without a bundle less its static head in the input's pressure unit), the cover's joint
// efficiency, the allowance of a clad cover's side, the shell's thickness for a cover of
// a unit without a bundle, the plate under-tolerance of the side.
TEST_F(Hdcomp, WhatTheHeadDesignIsHanded) {
    struct Case {
        long c, side;
        float kind, vertical, staticHead, inputUnits, eff, clad, cladCorr, shellThk;
        float P, E, corr, t, tol;  // record words 45, 2 (0: not looked at), 13, 4 and 43
        const char* why;
    };
    const Case cases[] = {
        {5, 0, 2.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 100.f, 0.f, 0.125f, 0.5f, 0.02f,
         "shell side, the side's allowance"},
        {6, 1, 2.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 150.f, 0.f, 0.0625f, 0.5f, 0.02f,
         "tube side: 150 psi, the tube side's allowance"},
        {5, 0, 5.f, 1.f, 10.f, 2.f, 0.f, 0.f, 0.f, 0.5f, 99.f, 0.f, 0.125f, 0.5f, 0.01f,
         "vertical unit without bundle: 100 - 10 x 0.1 (input in SI); shell side's tolerance"},
        {5, 0, 2.f, 0.f, 0.f, 1.f, 0.7f, 0.f, 0.f, 0.f, 100.f, 0.7f, 0.125f, 0.5f, 0.02f,
         "the cover's joint efficiency M(11, 105)"},
        {5, 0, 2.f, 0.f, 0.f, 1.f, 0.f, kClad, 0.f, 0.f, 100.f, 0.f, 0.f, 0.5f, 0.02f,
         "clad front cover without the tube side's cladding allowance: 0"},
        {7, 0, 2.f, 0.f, 0.f, 1.f, 0.f, kClad, 0.03f, 0.f, 100.f, 0.f, 0.03f, 0.5f, 0.01f,
         "clad shell cover: input 13; shell side's tolerance"},
        {5, 0, 5.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.75f, 100.f, 0.f, 0.125f, 0.75f, 0.01f,
         "unit without bundle: the cover takes the shell's 0.75"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        fresh();
        Engine& e = b.e;
        e.run.rc(rc::TubeSideDesignPressure) = 150.f;
        M(cells::side::Corrosion, slot::ShellSide) = 0.125f;
        M(cells::side::Corrosion, slot::TubeSide) = 0.0625f;
        M(cells::side::UnderTolerance, slot::TubeSideTolerance) = 0.02f;
        M(cells::side::UnderTolerance, slot::ShellSideTolerance) = 0.01f;
        e.master.M(cells::general::ExchangerKind) = k.kind;
        e.master.M(cells::general::Orientation) = k.vertical > 0.f ? 2.f : 1.f;
        M(cells::bundle::ShellSideStaticHead) = k.staticHead;
        e.input.cell(in::UnitSystem) = k.inputUnits;
        M(cells::cylinder::GivenEfficiency, slot::Efficiency(k.c)) = k.eff;
        M(cells::cylinder::CladdingMaterial, k.c) = k.clad;
        e.input.cell(in::ShellSideCorrosion) = k.cladCorr;
        e.master.M(cells::cover::FrontEnd.headCol26) = k.shellThk;
        cover(k.c, 2.f, 48.f, k.shellThk > 0.f ? 0.f : 0.5f);
        HDCOMP(e, k.c, k.side);
        EXPECT_NEAR(out(headrec::Pressure), k.P, 1e-4f);
        if (k.E > 0.f) {
            EXPECT_FLOAT_EQ(out(headrec::Efficiency), k.E);
        }
        EXPECT_FLOAT_EQ(out(headrec::Corrosion), k.corr);
        EXPECT_FLOAT_EQ(out(headrec::Thickness), k.t);
        EXPECT_FLOAT_EQ(M(col::Thickness, k.c), k.t);
        EXPECT_FLOAT_EQ(M(cells::cover::CoverAllowance, k.c), k.corr) << "taken from the design";
        EXPECT_FLOAT_EQ(out(headrec::UnderTolerance), k.tol);
    }
}

// Nozzle dome parts keep their depth in M(9, c), not M(7, c); parts 71 to 79 of types 2
// and 3 keep the straight flange in M(18, c), part 80 does not. A value in M(5, c) of a
// dome part is not its straight flange: the default (run control word 14, 2 in) serves.
// Depth (48 - 1) / 4 + 0.5 + 2 = 14.25.
TEST_F(Hdcomp, NozzleDomeParts) {
    struct Case {
        long c;
        float col5, col18;
        const char* why;
    };
    const Case cases[] = {{71, 0.f, 2.f, "first dome part"},
                          {79, 5.f, 2.f, "column 5 holds something else"},
                          {80, 0.f, 0.f, "the tenth part has no straight-flange cell"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        fresh();
        b.e.run.rc(rc::HeadStraightFlange) = 2.f;
        cover(k.c, 2.f, 48.f, 0.5f);
        M(cells::cover::StraightFlange, k.c) = k.col5;
        HDCOMP(b.e, k.c, 0);
        EXPECT_NEAR(M(cells::cover::DomeDepth, k.c), 14.25f, 1e-5f);
        EXPECT_FLOAT_EQ(M(cells::cover::Depth, k.c), 0.f);
        EXPECT_FLOAT_EQ(M(cells::cover::DomeStraightFlange, k.c), k.col18);
        EXPECT_TRUE(stored(k.c));
    }
}

// Types 1 and 8 are not designed: nothing is stored, no cell changes; the kettle reducer
// still takes record word 99 as it stands in the buffer.
TEST_F(Hdcomp, TypesOneAndEightAreNotDesigned) {
    for (float type : {1.f, 8.f}) {
        SCOPED_TRACE(type);
        fresh();
        cover(5, type, 48.f, 0.f);
        out(headrec::ExtLongest) = 7.f;
        HDCOMP(b.e, 5, 0);
        EXPECT_FALSE(stored(5));
        EXPECT_FLOAT_EQ(M(col::Thickness, 5), 0.f);
        EXPECT_FLOAT_EQ(M(cells::cover::Depth, 5), 0.f);
        EXPECT_FLOAT_EQ(b.e.run.rc(rc::CurrentComponent), 5.f);

        cover(slot::KettleReducer, type, 48.f, 0.f);
        HDCOMP(b.e, slot::KettleReducer, 0);
        EXPECT_FALSE(stored(slot::KettleReducer));
        EXPECT_FLOAT_EQ(M(cells::kettle::ReducerCheckLength, slot::KettleReducer), 7.f);
    }
}

// Straight flange by the run's defaults: run control word 14, or word 193 x word 31 when
// positive, none for -1 and none for flat, conical and type-1 heads; a given one is kept.
TEST_F(Hdcomp, StraightFlangeDefaults) {
    struct Case {
        float rc14, rc193, rc31, given, expected, depth;  // depth (48 - 1) / 4 + 0.5 + a
        const char* why;
    };
    const Case cases[] = {
        {2.f, 0.f, 1.f, 0.f, 2.f, 14.25f, "word 14"},
        {2.f, 0.5f, 3.f, 0.f, 1.5f, 13.75f, "word 193 x word 31"},
        {2.f, -1.f, 1.f, 0.f, 0.f, 12.25f, "word 193 = -1: none"},
        {2.f, 1.5f, 1.f, 3.f, 3.f, 15.25f, "a given straight flange stays"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        fresh();
        b.e.run.rc(rc::HeadStraightFlange) = k.rc14;
        b.e.run.rc(rc::StdStraightFlange) = k.rc193;
        b.e.run.rc(rc::StdLengthFactor) = k.rc31;
        cover(5, 2.f, 48.f, 0.5f);
        M(cells::cover::StraightFlange, 5) = k.given;
        HDCOMP(b.e, 5, 0);
        EXPECT_FLOAT_EQ(M(cells::cover::StraightFlange, 5), k.expected);
        EXPECT_NEAR(out(headrec::Depth), k.depth, 1e-5f);
    }
}

// A conical front cover: large-end inside diameter D_L = 48 - 2 x 0.5 = 47, small end
// D_s = 24 - 2 x 0.5 = 23; the angle 30 deg turned into radians with 57.2966:
// 30 / 57.2966 = 0.5235913 (0.0000075 below pi/6), tan = 0.5773459, sin = 0.4999935.
// Axial length 12 / 0.5773459 = 20.7848 -> 20.8125; slant 12 / 0.4999935 = 24.00031 ->
// 24.0625 (with the exact radian it would stay on 24).
TEST_F(Hdcomp, ConicalCoverGeometry) {
    cover(5, 6.f, 48.f, 0.5f);
    M(cells::cover::ShapeFactor, 5) = 30.f;
    M(cells::cover::ConeSmallEndID, 5) = 24.f;
    HDCOMP(b.e, 5, 0);
    const long s = cells::cover::ConeData(5);
    EXPECT_FLOAT_EQ(out(headrec::Shape), 30.f);
    EXPECT_NEAR(M(cells::cover::ConeLargeEndID, s), 47.f, 1e-5f);
    EXPECT_NEAR(M(cells::cover::ConeSmallEndDiameter, s), 23.f, 1e-5f);
    EXPECT_NEAR(M(cells::cover::ConeAxialLength, s), 20.8125f, 1e-5f);
    EXPECT_NEAR(M(cells::cover::ConeSecondValue, s), 24.0625f, 1e-5f);
    EXPECT_NEAR(out(headrec::Depth), 20.8125f, 1e-5f);
    EXPECT_NEAR(M(cells::cover::Depth, 5), 20.8125f, 1e-5f);
    EXPECT_FLOAT_EQ(M(cells::cover::StraightFlange, 5), 0.f) << "no straight flange on a cone";
}

// The kettle reducer's axial length is half the difference of its diameters over tan 30:
// inside diameters 47 and 39 give 8 / (2 x 0.57735) = 6.9282 -> 6.9375; without the inside
// diameters the outside ones (48 and 42) give 6 / 1.1547 = 5.1962 -> 5.25.
TEST_F(Hdcomp, KettleReducerLength) {
    struct Case {
        float largeID, smallID, expected;
        const char* why;
    };
    const Case cases[] = {{47.f, 39.f, 6.9375f, "inside diameters"},
                          {0.f, 0.f, 5.25f, "outside diameters"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        fresh();
        const long c = slot::KettleReducer;
        cover(c, 6.f, 48.f, 0.5f);
        M(cells::cover::ShapeFactor, c) = 30.f;
        M(cells::kettle::ReducerSmallEndOD, c) = 42.f;
        M(col::ID, c) = k.largeID;
        M(cells::kettle::ReducerSmallEndID, c) = k.smallID;
        HDCOMP(b.e, c, 0);
        EXPECT_NEAR(out(headrec::Depth), k.expected, 1e-5f);
        EXPECT_NEAR(M(cells::cover::Depth, c), k.expected, 1e-5f);
        EXPECT_TRUE(stored(c));
        EXPECT_FLOAT_EQ(M(cells::kettle::ReducerCheckLength, c), out(headrec::ExtLongest));
    }
}
// An ASME flat shell cover (type 4) with its factor C = 0.33 and no cylinder bore to take d
// from: UG-34 on the cover's own 24 in (no corrosion), S = 17500, P = 100 psi, E = 1:
// t = 24 sqrt(0.33 x 100 / 17500) = 24 x 0.0434248 = 1.04220 in (the welded flat-end rules
// have no cylinder here and give the allowances only), 1.0625 in at 1/16 in; its MAWP is
// UG-34 turned round, 17500 (1.0625 / 24)^2 / 0.33 = 17500 x 0.00195991 / 0.33 = 103.93 psi
// (the flat-plate form 17500 (1.0625 / 12)^2 = 137.2 psi stood for it). With C = 0.5 the
// cover needs 24 sqrt(0.5 x 100 / 17500) = 1.28285 -> 1.3125 in and carries
// 17500 (1.3125 / 24)^2 / 0.5 = 104.68 psi.
TEST_F(Hdcomp, AsmeFlatCoverByUg34) {
    struct Case {
        float C, required, thickness, mawp;
        const char* why;
    };
    const Case cases[] = {
        {0.33f, 1.04220f, 1.0625f, 103.93f, "C = 0.33"},
        {0.5f, 1.28285f, 1.3125f, 104.68f, "C = 0.5"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(caseTrace(k.why, "UG-34(c)(2) worked by hand above"));
        fresh();
        cover(slot::ShellCover, 4.f, 24.f, 0.f);
        M(cells::cover::ShapeFactor, slot::ShellCover) = k.C;
        M(cells::cover::ShapeFactorCopy, slot::ShellCover) = k.C;
        HDCOMP(b.e, slot::ShellCover, 0);
        EXPECT_NEAR(out(headrec::Required), k.required, 1e-4f);
        EXPECT_FLOAT_EQ(out(headrec::Thickness), k.thickness);
        EXPECT_NEAR(out(headrec::Mawp), k.mawp, 0.01f);
        EXPECT_NEAR(b.e.mawp.at(mawp::Design, slot::ShellCover), k.mawp, 0.01f);
    }
}


// Under external pressure (these rows rest on the sphere rule of the external-pressure
// design, which is built): a hemispherical cover of outside diameter 48 at 15 psi on the
// test chart (100 F: (1e-4, 1450), (1e-3, 12000)). R/t = 24/t, A = 0.125 t / 24,
// Pa = B t / 24 in steps of 0.005: t = 0.070 gives A = 3.646e-4, B = 4551 (linear; 4755
// on log scales), Pa = 13.3 (13.9) < 15; t = 0.075 gives A = 3.906e-4, B = 4856 (5060),
// Pa = 15.2 (15.8): the external pressure requires 0.075.
TEST_F(Hdcomp, ExternalPressureRedesign) {
    writeChart();
    auto setUp = [&](float t) {
        fresh();
        cover(5, 7.f, 48.f, t);
        b.e.run.rc(rc::ShellSideDesignPressure) = 0.f;
        M(cells::side::ExtPressureInput, slot::ShellSideSettings) = 1.f;
        b.e.run.rc(rc::ShellSideExtPressure) = 15.f;
    };
    // Designed: the first design (no internal pressure) is thinner than 0.075, so the
    // design runs once more with 0.075 as its minimum: 0.125 on the 1/16 in plate step.
    setUp(0.f);
    HDCOMP(b.e, 5, 0);
    EXPECT_EQ(designs(5), 2);
    EXPECT_NEAR(out(headrec::ExtRequired), 0.075f, 1e-5f);
    EXPECT_NEAR(M(cells::cover::HeadCalcThk, 5), 0.075f, 1e-5f);
    EXPECT_FLOAT_EQ(M(col::Thickness, 5), 0.125f);
    EXPECT_FLOAT_EQ(out(headrec::Thickness), 0.125f);
    EXPECT_FALSE(test::posted(b.e, code::msgno::BelowExternal, 5));
    EXPECT_NEAR(out(headrec::Depth), 24.f, 1e-5f);

    // A given 1/16 in is kept: one design, warning 720.
    setUp(0.0625f);
    HDCOMP(b.e, 5, 0);
    EXPECT_EQ(designs(5), 1);
    EXPECT_FLOAT_EQ(M(col::Thickness, 5), 0.0625f);
    EXPECT_NEAR(out(headrec::ExtRequired), 0.075f, 1e-5f);
    EXPECT_TRUE(test::posted(b.e, code::msgno::BelowExternal, 5));
}

// NEEDS the external-pressure rule of ellipsoidal heads (shape 2 of V_EPCAL), which is
// being finished apart: enable once it is in. An ellipsoidal 2:1 cover of outside diameter
// 48 at 15 psi: K0 = 0.90, Ro = 43.2, A = 0.125 t / 43.2, Pa = B t / 43.2 (the internal-
// pressure rule Pa1 = MAWP / 1.67 does not govern): t = 0.130 gives A = 3.762e-4,
// B = 4688 (linear; 4890 on log scales), Pa = 14.1 (14.7) < 15; t = 0.135 gives
// A = 3.906e-4, B = 4856 (5060), Pa = 15.2 (15.8): the requirement is 0.135, designed
// again as 0.1875 on the 1/16 in step.
TEST_F(Hdcomp, EllipsoidalCoverUnderExternalPressure) {
    writeChart();
    cover(5, 2.f, 48.f, 0.f);
    b.e.run.rc(rc::ShellSideDesignPressure) = 0.f;
    M(cells::side::ExtPressureInput, slot::ShellSideSettings) = 1.f;
    b.e.run.rc(rc::ShellSideExtPressure) = 15.f;
    HDCOMP(b.e, 5, 0);
    EXPECT_NEAR(out(headrec::ExtRequired), 0.135f, 1e-5f);
    EXPECT_FLOAT_EQ(M(col::Thickness, 5), 0.1875f);
    EXPECT_EQ(designs(5), 2);
    EXPECT_FALSE(test::posted(b.e, code::msgno::BelowExternal, 5));
}

// A hemispherical cover given by its inside diameter under an external pressure that no
// wall carries: the requirement is the radius limit Ro = ID/2 + t, which grows with every
// thicker design. The design stops after 10 designs with the last one kept and warning
// 720.
TEST_F(Hdcomp, ExternalPressureRedesignIsBounded) {
    writeChart();
    cover(5, 7.f, 0.f, 0.f);
    M(cells::cover::PercentDiameter, slot::CoverCopy(5)) = 4.f;
    M(cells::side::ExtPressureInput, slot::ShellSideSettings) = 1.f;
    b.e.run.rc(rc::ShellSideExtPressure) = 1.0e5f;
    HDCOMP(b.e, 5, 0);
    EXPECT_EQ(designs(5), kHeadDesignMaxPasses);
    EXPECT_TRUE(test::posted(b.e, code::msgno::BelowExternal, 5));
    EXPECT_GT(out(headrec::ExtRequired), out(headrec::Thickness));
    // The requirement is the radius limit of the tenth design: 4/2 + t, within the 0.005 in
    // step of the thickness search.
    EXPECT_NEAR(out(headrec::ExtRequired), 2.f + out(headrec::Thickness), 0.005f);
    EXPECT_FLOAT_EQ(M(col::Thickness, 5), out(headrec::Thickness));
    EXPECT_TRUE(stored(5));
}

}  // namespace head_design_test
}  // namespace
}  // namespace kalvo
