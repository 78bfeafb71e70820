// Vessel dimensions: pads of padless nozzle flanges, tie-rod and stud lengths, the pass
// partition plates, lifting-lug defaults, the partition groove, the cross-over flow area of
// a floating-head cover and the overlap of nozzles on the front cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bundle/mscdim.h"
#include "bundle/steps.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/partplate.h"
#include "core/slots.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace mscdim_test {

using test::caseTrace;
namespace bdl = cells::bundle;
namespace bolt = cells::bolting;
namespace cov = cells::cover;
namespace cyl = cells::cylinder;
namespace flg = cells::flange;
namespace nz = cells::nozzle;
namespace tsh = cells::tubesheet;
namespace pp = partplate;

constexpr long kPlate = 301;  // carbon steel plate, S 20000 psi
constexpr long kPipe = 302;   // a pipe material (group 1) of the class the case sets

class VesselDims : public ::testing::Test {
  protected:
    void SetUp() override { fresh(); }
    Engine& e() { return *tree_.e; }
    void fresh(int units = 1) {
        e().beginRun();
        tree_.setPaths();
        test::setUsAsmeRun(e());
        test::setUnits(e(), units);
        e().run.rc(rc::PadDiameterStep) = units == 1 ? 0.5f : 10.f;
        lib_ = {};
        lib_.materials[kPlate].generalData = {{4, 51.f}, {5, 1.f}};
        lib_.materials[kPlate].values[5] = 20000.f;
        e().platform.setPropertySource(&lib_);
        M(cells::general::TshMethodSel) = 2.f;  // TEMA class C
    }
    float& M(MasterCell c) { return e().master.M(c); }
    float& M(long col, long s) { return e().master.M(col, s); }
    float& in(long id) { return e().input.cell(id); }
    std::string run() {
        return test::messagesOf(tree_, [&] { V_MSCDIM(e()); });
    }
    // A front head cylinder 24 x 0.5 in of 30 in with a cover 6 in deep.
    void frontHead() {
        M(col::Material, slot::FrontCylinder) = static_cast<float>(kPlate);
        M(col::OD, slot::FrontCylinder) = 24.f;
        M(col::Thickness, slot::FrontCylinder) = 0.5f;
        M(col::ID, slot::FrontCylinder) = 23.f;
        M(cyl::AxialLength, slot::FrontCylinder) = 30.f;
        M(cov::Depth, slot::FrontCover) = 6.f;
        in(in::FrontHeadType) = static_cast<float>(code::value(code::FrontHead::A));
    }
    // A rear head cylinder 24 x 0.5 in of 20 in with a cover 4 in deep.
    void rearHead() {
        M(col::Material, slot::RearCylinder) = static_cast<float>(kPlate);
        M(col::OD, slot::RearCylinder) = 24.f;
        M(col::Thickness, slot::RearCylinder) = 0.5f;
        M(col::ID, slot::RearCylinder) = 23.f;
        M(cyl::AxialLength, slot::RearCylinder) = 20.f;
        M(cov::Depth, slot::RearCover) = 4.f;
    }
    void passes(float np, float arrangement) {
        M(cells::side::TubeSidePasses) = np;
        in(in::TubePasses) = np;
        M(bdl::PassPartitionType) = arrangement;
    }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// ---- BLTEXT ----

struct AllowanceCase {
    float d, L, allowance;
    const char* why;
};
constexpr AllowanceCase kAllowances[] = {
    {1.f, 1.f, 2.9375f, "below 1.125 in"},
    {1.125f, 1.f, 3.5f, "from 1.125 in"},
    {1.49f, 1.f, 3.5f, "below 1.5 in"},
    {1.5f, 1.f, 4.1875f, "from 1.5 in"},
    {1.875f, 1.f, 4.6875f, "from 1.875 in"},
    {2.5f, 1.f, 5.375f, "from 2.5 in"},
    {3.f, 1.f, 6.375f, "from 3.0 in"},
    {4.f, 1.f, 6.375f, "above the last band"},
    {38.1f, 25.4f, 106.3625f, "SI: 38.1 mm = 1.5 in, 4.1875 x 25.4"},
    {0.f, 1.f, 2.9375f, "no bolt"},
};

TEST(Bltext, Bands) {
    for (const auto& c : kAllowances) {
        SCOPED_TRACE(caseTrace(c.why, "stud allowance table"));
        EXPECT_NEAR(BLTEXT(c.d, c.L), c.allowance, 1e-4f);
    }
}

// ---- Pads, tie rods, lugs ----

TEST_F(VesselDims, PadlessFlangesLoseTheirPad) {
    M(col::TypeCode, slot::NozzleFlange(1)) = 48.f;
    M(col::TypeCode, slot::NozzleFlange(2)) = 56.f;
    M(col::TypeCode, slot::NozzleFlange(3)) = 50.f;
    for (long n = 1; n <= 3; ++n) M(col::Material, slot::NozzlePad(n)) = 1109.f;
    run();
    EXPECT_EQ(M(col::Material, slot::NozzlePad(1)), 0.f);
    EXPECT_EQ(M(col::Material, slot::NozzlePad(2)), 0.f);
    EXPECT_EQ(M(col::Material, slot::NozzlePad(3)), 1109.f);
}

// Eight baffles at 20 in after an inlet space of 24 in: 24 + 7 x 20 = 164 in; the second
// group stops one space short, 144 in.
TEST_F(VesselDims, TieRodLengths) {
    M(bdl::BaffleCount) = 8.f;
    M(bdl::BaffleSpacing) = 20.f;
    M(bdl::BaffleSpacingIn) = 24.f;
    run();
    EXPECT_FLOAT_EQ(M(bdl::TieRodLength), 164.f);
    EXPECT_EQ(M(bdl::TieRodSecondLength), 0.f) << "no second group";
    M(bdl::TieRodSecondGroup) = 2.f;
    run();
    EXPECT_FLOAT_EQ(M(bdl::TieRodSecondLength), 144.f);
}

TEST_F(VesselDims, LiftingLugDefaults) {
    for (const int units : {1, 2}) {
        SCOPED_TRACE(caseTrace(units == 1 ? "US" : "SI", "3 in and 1/2 in times L"));
        fresh(units);
        M(col::Material, slot::FirstLiftingLug) = 1109.f;
        M(col::OD, slot::FirstLiftingLug + 1) = 7.f;
        run();
        const float L = units == 1 ? 1.f : 25.4f;
        EXPECT_FLOAT_EQ(M(col::OD, slot::FirstLiftingLug), 3.f * L);
        EXPECT_FLOAT_EQ(M(col::Thickness, slot::FirstLiftingLug), 0.5f * L);
        EXPECT_EQ(M(col::OD, slot::FirstLiftingLug + 1), 7.f) << "a lug slot without material";
    }
}

// ---- Stud lengths ----

class StudLengths : public VesselDims {
  protected:
    // Thicknesses t and deductions of every part the grips add up.
    void parts() {
        const struct {
            long s;
            float t, c;
        } flanges[] = {{17, 2.f, 0.25f}, {18, 1.75f, 0.125f}, {19, 3.f, 0.25f}, {20, 2.5f, 0.f},
                       {21, 2.5f, 0.f},  {22, 2.25f, 0.25f},  {23, 2.f, 0.125f}};
        for (const auto& f : flanges) {
            M(col::Thickness, f.s) = f.t;
            M(flg::Value7, f.s) = f.c;
        }
        M(col::Thickness, slot::FrontTubesheet) = 3.f;
        M(tsh::TubeSideRecess, slot::FrontTubesheet) = 0.1875f;
        M(tsh::ShellSideRecess, slot::FrontTubesheet) = 0.0625f;
        M(col::Thickness, slot::RearTubesheet) = 2.5f;
        M(tsh::TubeSideRecess, slot::RearTubesheet) = 0.25f;
        M(col::Thickness, 24) = 1.f;
        M(flg::BackingValue7, 24) = 0.25f;
        M(col::Thickness, 25) = 1.25f;
        M(flg::BackingValue7, 25) = 0.25f;
        // Clad tubesheets as the tubesheet step records them: the plate of the rule counts
        // k = 0.6 of its cladding; front 3 with 0.3: base roundup(3 - 0.18, 1/16) = 2.875,
        // total roundup(2.875 + 0.3) = 3.1875; rear 2.5 with 0.2: base roundup(2.38) = 2.4375,
        // total roundup(2.6375) = 2.6875.
        M(col::Thickness, slot::FrontTshValues) = 0.3f;
        M(col::Thickness, slot::RearTshValues) = 0.2f;
        M(tsh::BaseThickness, slot::FrontTshValues) = 2.875f;
        M(tsh::TotalThickness, slot::FrontTshValues) = 3.1875f;
        M(tsh::BaseThickness, slot::RearTshValues) = 2.4375f;
        M(tsh::TotalThickness, slot::RearTshValues) = 2.6875f;
        M(col::Thickness, slot::FrontCover) = 2.f;
        M(cov::Type1Value9, slot::FrontCover) = 0.25f;
        M(col::Thickness, slot::RearCover) = 1.5f;
        M(col::Thickness, slot::ShellCover) = 1.25f;
        M(col::Thickness, 32) = 0.125f;
        M(col::Thickness, 33) = 0.0625f;
        M(col::Thickness, 34) = 0.125f;
        M(col::Thickness, 36) = 0.1875f;
        const float bolts[] = {1.f, 0.875f, 1.5f, 1.25f, 0.75f, 0.f};
        for (long s = 101; s <= 106; ++s) {
            M(col::Material, s) = 1159.f;
            M(col::OD, s) = bolts[s - 101];
        }
        M(bolt::StudLength, 106) = 5.2f;
    }
};

// Grip plus four bolt diameters, rounded up to 0.5 in, plus input 1283 (0.25 in here). A
// clamped tubesheet counts as made (its total), never its plate plus the cladding again.
struct StudCase {
    long slot;
    float rearIndex, shellCoverType, length;
    const char* why;
};
constexpr StudCase kStuds[] = {
    {101, 1.f, 0.f, 12.75f,
     "1.75 + 2.5 + (3.1875 - 0.1875 - 0.0625) + 4 x 1 + (1 - 0.25) + 2 x 0.125 = 12.1875 -> 12.5"},
    {102, 1.f, 0.f, 11.25f,
     "1.625 + 2.0 + (2.6875 - 0.25) + 4 x 0.875 + (1.25 - 0.25) + 0.125 = 10.6875 -> 11.0 (the "
     "plate alone, 2.5, gave 10.5)"},
    {102, 5.f, 0.f, 9.25f, "rear head S: 1.625 + (2.6875 - 0.25) + 1.0 + 3.5 + 0.125 = 8.6875 -> 9.0"},
    {102, 6.f, 0.f, 8.25f, "rear head T: 1.625 + 2.6875 + 3.5 + 0.125 = 7.9375 -> 8.0"},
    {103, 1.f, 0.f, 11.25f, "2.75 + (2 - 0.25) + 4 x 1.5 + 0.0625 = 10.5625 -> 11.0"},
    {104, 1.f, 0.f, 9.75f, "2.5 + 1.5 + 4 x 1.25 + 0.125 = 9.125 -> 9.5"},
    {105, 1.f, 0.f, 7.75f, "2.25 + (2 - 0.125) + 4 x 0.75 + 0.1875 = 7.3125 -> 7.5"},
    {105, 1.f, 1.f, 6.75f, "flat shell cover: (2.25 - 0.25) + 1.25 + 3 = 6.25 -> 6.5"},
    {106, 1.f, 0.f, 5.75f, "no grip rule: its own 5.2 -> 5.5"},
};

TEST_F(StudLengths, GripRoundedPlusAddition) {
    for (const auto& c : kStuds) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        parts();
        in(in::StudLengthAdded) = 0.25f;
        in(in::RearHeadType) = c.rearIndex;
        M(cov::ShellCoverType) = c.shellCoverType;
        run();
        EXPECT_NEAR(M(bolt::StudLength, c.slot), c.length, 1e-5f);
    }
}

// Under the wide bolt-spacing option a 1.5 in bolt adds 4.1875 in: 11.0 + 0.25 + 4.1875.
TEST_F(StudLengths, WideSpacingAllowance) {
    parts();
    in(in::StudLengthAdded) = 0.25f;
    in(in::BoltWideSpacing) = 2.f;
    run();
    EXPECT_NEAR(M(bolt::StudLength, 103), 15.4375f, 1e-5f);
}

TEST_F(StudLengths, WithoutMaterialUntouched) {
    M(bolt::StudLength, 104) = 3.3f;
    M(col::OD, 104) = 1.f;
    run();
    EXPECT_FLOAT_EQ(M(bolt::StudLength, 104), 3.3f);
}

// Nozzle flange studs: 2 x 1.0 + 2 x 0.625 = 3.25 in, not rounded to 0.5 in.
TEST_F(StudLengths, NozzleStuds) {
    M(col::Material, slot::NozzleBolting(1)) = 1159.f;
    M(col::OD, slot::NozzleBolting(1)) = 0.625f;
    M(col::Thickness, slot::NozzleFlange(1)) = 1.f;
    M(nz::NozzleStudLength, slot::NozzleBolting(2)) = 4.1f;
    M(col::Thickness, slot::NozzleFlange(2)) = 1.f;
    run();
    EXPECT_FLOAT_EQ(M(nz::NozzleStudLength, slot::NozzleBolting(1)), 3.25f);
    EXPECT_FLOAT_EQ(M(nz::NozzleStudLength, slot::NozzleBolting(2)), 4.1f) << "no bolting";
}

// ---- Pass partition plates ----

// Four passes, arrangement 1, 9 psi drop shared by 4 / 2 = 2 plates: p 4.5. Front: one plate
// 23 x 36 in across the head and one 11.5 x 36 in across half of it; edge code 0 takes a =
// 36, b = 23. Ratio 1.5652: B = 0.55439, 0.49492, 0.6444; t(3) = 23 sqrt(4.5 x 0.6444 /
// 30000) + 0.125 = 0.35113 governs, below the 3/8 in minimum of a 23 in channel. Carried by
// 3/8 in: 30000 (0.25 / 23)^2 / B = 6.3934, 7.1616, 5.5003. Rear: (4 - 2) / 2 + 0.6 gives
// one plate 23 x 24 in, 3/8 in from the front: B = 0.32717, 0.42785, 0.44050; t(3) =
// 23 sqrt(4.5 x 0.4405 / 30000) + 0.125 = 0.31196; carried 10.8335, 8.2842, 8.0463.
TEST_F(VesselDims, FourPassPlates) {
    frontHead();
    rearHead();
    passes(4.f, 1.f);
    in(in::TubeSidePressureDrop) = 9.f;
    in(in::PlateCorrosion) = 0.125f;
    run();
    const struct {
        long col, slot;
        float value;
        const char* why;
    } cells[] = {
        {col::Material, 44, 301.f, "the head's plate material"},
        {bdl::FullPlateWidth, 44, 23.f, "24 - 2 x 0.5"},
        {bdl::FullPlateLength, 44, 36.f, "30 + 6"},
        {bdl::FullPlateCount, 44, 1.f, "arrangement 1"},
        {bdl::HalfPlateWidth, 44, 11.5f, "23 / 2"},
        {bdl::HalfPlateLength, 44, 36.f, "30 + 6"},
        {bdl::HalfPlateCount, 44, 1.f, "(4 - 2) / 2"},
        {bdl::PlateEdgeCode, 44, 0.f, "not given"},
        {col::Thickness, 44, 0.375f, "the size minimum"},
        {bdl::PlateRequiredThk, 44, 0.35113f, "t(3)"},
        {bdl::PlateCarried1, 41, 6.3934f, "q(1)"},
        {bdl::PlateCarried2, 41, 7.1616f, "q(2)"},
        {bdl::PlateCarried3, 41, 5.5003f, "q(3)"},
        {col::Material, 45, 301.f, "the head's plate material"},
        {bdl::FullPlateWidth, 45, 23.f, "24 - 2 x 0.5"},
        {bdl::FullPlateLength, 45, 24.f, "20 + 4"},
        {bdl::FullPlateCount, 45, 1.f, "(4 - 2) / 2 + 0.6"},
        {bdl::HalfPlateCount, 45, 0.f, "none"},
        {col::Thickness, 45, 0.375f, "the front plates'"},
        {bdl::PlateRequiredThk, 45, 0.31196f, "t(3)"},
        {bdl::PlateCarried1, 42, 10.8335f, "q(1)"},
        {bdl::PlateCarried2, 42, 8.2842f, "q(2)"},
        {bdl::PlateCarried3, 42, 8.0463f, "q(3)"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        EXPECT_NEAR(M(c.col, c.slot), c.value, 2e-4f * std::fabs(c.value) + 1e-5f)
            << "(" << c.slot << ", " << c.col << ")";
    }
    // The last plate record is the rear plates': a = 24, b = 23, p = 4.5.
    EXPECT_FLOAT_EQ(e().store.out(pp::Length), 24.f);
    EXPECT_FLOAT_EQ(e().store.out(pp::Width), 23.f);
    EXPECT_FLOAT_EQ(e().store.out(pp::Pressure), 4.5f);
}

// The drop shared among the plates: the integer part of half the passes above three.
struct PressureCase {
    float np, drop, given, givenFlag, pressure;
    const char* why;
};
constexpr PressureCase kPressures[] = {
    {6.f, 9.f, 0.f, 0.f, 3.f, "six passes: 9 / 3"},
    {3.f, 9.f, 0.f, 0.f, 9.f, "three passes: not shared"},
    {7.f, 9.f, 0.f, 0.f, 3.f, "seven passes: 9 / 3"},
    {6.f, 9.f, 5.f, 1.f, 5.f, "a given pressure"},
    {6.f, 9.f, 5.f, 0.f, 3.f, "a value not marked as given"},
};

TEST_F(VesselDims, PartitionPressure) {
    for (const auto& c : kPressures) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        frontHead();  // no rear head: the front plates' record stays
        passes(c.np, 2.f);
        in(in::TubeSidePressureDrop) = c.drop;
        in(in::FrontPartitionPressure) = c.given;
        e().input.given(in::FrontPartitionPressure) = c.givenFlag;
        run();
        EXPECT_FLOAT_EQ(e().store.out(pp::Pressure), c.pressure);
    }
}

// A bonnet (front head B) with hubbed flanges 17 and 19 of type 41: the plates run through
// both flanges less the cover thickness, and a multipass bonnet takes edge case 1 with a =
// the diameter and b = the length.
TEST_F(VesselDims, BonnetPlateLength) {
    frontHead();
    in(in::FrontHeadType) = static_cast<float>(code::value(code::FrontHead::B));
    M(col::Thickness, slot::FrontCover) = 0.75f;
    const struct {
        bool with19;
        float length;
        const char* why;
    } cases[] = {
        {false, 40.25f, "30 + 6 + 5 - 0.75"},
        {true, 44.25f, "30 + 6 + 5 + 4 - 0.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        passes(2.f, 2.f);
        M(col::Material, 17) = 1109.f;
        M(col::TypeCode, 17) = 41.f;
        M(flg::OverallLength, 17) = 5.f;
        M(col::Material, 19) = c.with19 ? 1109.f : 0.f;
        M(col::TypeCode, 19) = 41.f;
        M(flg::OverallLength, 19) = 4.f;
        run();
        EXPECT_FLOAT_EQ(M(bdl::FullPlateLength, 44), c.length);
        EXPECT_EQ(M(bdl::PlateEdgeCode, 44), 1.f);
        EXPECT_FLOAT_EQ(e().store.out(pp::Length), 23.f);
        EXPECT_FLOAT_EQ(e().store.out(pp::Width), c.length);
    }
}

// Plate counts: front arrangement 1 one plate across and (np - 2) / 2 across half the head,
// else np / 2 across; rear arrangement 2 one across and np / 2 across half, 1 and 3
// (np - 2) / 2 + 0.6 across, any other none, in every call.
struct CountCase {
    float np, arrangement, frontFull, frontHalf, rearFull, rearHalf;
    const char* why;
};
constexpr CountCase kCounts[] = {
    {4.f, 1.f, 1.f, 1.f, 1.f, 0.f, "arrangement 1, four passes"},
    {6.f, 2.f, 3.f, 0.f, 1.f, 3.f, "arrangement 2, six passes"},
    {6.f, 3.f, 3.f, 0.f, 2.f, 0.f, "arrangement 3: (6 - 2) / 2 + 0.6 = 2.6"},
    {4.f, 4.f, 2.f, 0.f, 0.f, 0.f, "arrangement 4: no rear plates"},
};

TEST_F(VesselDims, PlateCounts) {
    for (const auto& c : kCounts) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        frontHead();
        rearHead();
        passes(c.np, c.arrangement);
        for (int call = 1; call <= 2; ++call) {
            run();
            EXPECT_EQ(M(bdl::FullPlateCount, 44), c.frontFull);
            EXPECT_EQ(M(bdl::HalfPlateCount, 44), c.frontHalf);
            EXPECT_EQ(M(bdl::FullPlateCount, 45), c.rearFull);
            EXPECT_EQ(M(bdl::HalfPlateCount, 45), c.rearHalf);
        }
    }
}

// The default plate of a head of pipe material: its plate companion, else the carbon steel
// plate 1109 below class 3 and the SA-240 304 plate 1124 from class 3 on; a plate material
// is its own plate.
struct MaterialCase {
    float group, cls, companion, plate;
    const char* why;
};
constexpr MaterialCase kMaterials[] = {
    {1.f, 1.f, 0.f, 1109.f, "carbon steel pipe"},
    {26.f, 2.f, 0.f, 1109.f, "low-alloy welded tube"},
    {25.f, 3.f, 0.f, 1124.f, "austenitic welded pipe"},
    {2.f, 4.f, 0.f, 1124.f, "other alloy tube"},
    {1.f, 3.f, 777.f, 777.f, "a pipe with a plate companion"},
    {51.f, 3.f, 0.f, 302.f, "a plate"},
};

TEST_F(VesselDims, DefaultPlateMaterial) {
    for (const auto& c : kMaterials) {
        SCOPED_TRACE(caseTrace(c.why, "default plate rule"));
        fresh();
        lib_.materials[kPipe].generalData = {{4, c.group}, {5, c.cls}, {7, c.companion}};
        frontHead();
        M(col::Material, slot::FrontCylinder) = static_cast<float>(kPipe);
        passes(2.f, 2.f);
        run();
        EXPECT_EQ(M(col::Material, 44), c.plate);
    }
}

// Pressures of SI input in bar reach the plate formula in N/mm2 (x 0.1); under design code 3
// they are entered in the stress unit (x 1). With p 10, two passes, S 20000 and no
// allowance, b 23: t(3) = 23 sqrt(p' x 0.6444 / 30000), p' = 1 or 10.
TEST_F(VesselDims, PressureFactor) {
    const struct {
        float designCode, required;
        const char* why;
    } cases[] = {
        {1.f, 0.106597f, "23 sqrt(0.6444 / 30000)"},
        {3.f, 0.337089f, "23 sqrt(6.444 / 30000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        frontHead();
        passes(2.f, 2.f);
        in(in::UnitSystem) = 2.f;
        M(cells::general::DesignCodeSpec) = c.designCode;
        in(in::TubeSidePressureDrop) = 10.f;
        run();
        EXPECT_NEAR(M(bdl::PlateRequiredThk, 44), c.required, 2e-5f);
    }
}

// ---- Partition groove ----

struct GrooveCase {
    float width, temaClass, plateGiven;
    bool posted;
    const char* why;
};
constexpr GrooveCase kGrooves[] = {
    {0.5f, 2.f, 0.f, false, "exactly 3/8 + 1/8"},
    {0.49f, 2.f, 0.f, true, "0.01 in less"},
    {0.5f, 3.f, 0.f, true, "class R: 3/8 + 1/4"},
    {0.49f, 2.f, 0.25f, false, "a plate thickness of 1/4 in for the groove"},
};

// The lane the job gives (input 1166) is the groove checked.
TEST_F(VesselDims, PartitionGroove) {
    for (const auto& c : kGrooves) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        M(col::Material, 44) = 1109.f;
        M(col::Thickness, 44) = 0.375f;
        M(bdl::PartitionGrooveWidth) = c.width;
        in(in::PassLaneWidth) = c.width;
        M(cells::general::TshMethodSel) = c.temaClass;
        in(in::RibEffectiveWidth) = c.plateGiven;
        const std::string lines = run();
        EXPECT_EQ(test::posted(e(), code::msgno::GrooveTooNarrow, 44), c.posted) << lines;
        EXPECT_FALSE(e().bundle.laneRelay);
    }
    // The values: the groove and the plate with its clearance.
    fresh();
    M(col::Material, 44) = 1109.f;
    M(col::Thickness, 44) = 0.375f;
    M(bdl::PartitionGrooveWidth) = 0.49f;
    in(in::PassLaneWidth) = 0.49f;
    const std::string lines = run();
    EXPECT_NE(lines.find("Message,Warning; 906;44;0.490000; 0;0.500000"), std::string::npos)
        << lines;
}

// The layout's own lane (no input 1166) too narrow for the plate: no Warning, the layout is
// asked once to lay its lane at the plate 3/8 + 1/8 in; still too narrow after that, Warning
// 3156 names the lane input.
TEST_F(VesselDims, PartitionGrooveOfTheDefaultLane) {
    fresh();
    M(col::Material, 44) = 1109.f;
    M(col::Thickness, 44) = 0.375f;
    M(bdl::PartitionGrooveWidth) = 0.49f;
    std::string lines = run();
    EXPECT_TRUE(e().bundle.laneRelay);
    EXPECT_FLOAT_EQ(e().bundle.plateLane, 0.5f);
    EXPECT_FALSE(test::posted(e(), code::msgno::GrooveTooNarrow, 44)) << lines;
    EXPECT_FALSE(test::posted(e(), code::msgno::DefaultLaneTooNarrow, 44)) << lines;

    e().bundle.laneRelay = false;
    lines = run();
    EXPECT_FALSE(e().bundle.laneRelay);
    EXPECT_NE(lines.find("Message,Warning;3156;44;0.490000; 0;0.500000"), std::string::npos)
        << lines;
}

// ---- Floating-head cover ----

// Kind 3 with a type-5 cover R 20, OD 20, straight 2: ADISH 76.2344 and AONEPA 15.0954 of
// 100 tubes 0.75 x 0.065 in two passes; a type-2 cover of OD 31, 0.5 in gets R = 0.9 x 30.
TEST_F(VesselDims, CoverFlowArea) {
    M(cells::general::ExchangerKind) = 3.f;
    M(bdl::TubeOD) = 0.75f;
    M(bdl::TubeWall) = 0.065f;
    M(bdl::TubeCount) = 100.f;
    M(cells::side::TubeSidePasses) = 2.f;
    M(col::TypeCode, slot::RearCover) = 5.f;
    M(col::OD, slot::RearCover) = 20.f;
    M(cov::Dish, slot::RearCover) = 20.f;
    M(cov::FloatCoverStraight) = 2.f;
    run();
    EXPECT_NEAR(M(cov::CrossOverArea), 76.2344f, 2e-3f);
    EXPECT_NEAR(M(cov::PassFlowArea), 15.0954f, 1e-3f);

    M(col::TypeCode, slot::RearCover) = 2.f;
    M(col::OD, slot::RearCover) = 31.f;
    M(col::Thickness, slot::RearCover) = 0.5f;
    M(cov::Depth, slot::RearCover) = 8.f;
    run();
    EXPECT_NEAR(M(cov::Dish, slot::RearCover), 27.f, 1e-4f);

    // A U-tube unit has no floating-head cover.
    fresh();
    M(col::TypeCode, slot::RearCover) = 2.f;
    M(col::OD, slot::RearCover) = 31.f;
    M(cells::side::TubeSidePasses) = 2.f;
    run();
    EXPECT_EQ(M(cov::Dish, slot::RearCover), 0.f);
    EXPECT_EQ(M(cov::PassFlowArea), 0.f);
}

// ---- Nozzle overlap ----

struct OverlapCase {
    float x2, y2, angle2;
    bool posted;
    const char* why;
};
constexpr OverlapCase kOverlaps[] = {
    {10.f, 0.f, 360.f, true, "10 in apart, radii 5.5 + 5.5"},
    {11.f, 0.f, 360.f, false, "11 in apart: touching, no overlap"},
    {6.f, 8.f, 360.f, true, "sqrt(36 + 64) = 10 in apart"},
    {10.f, 0.f, 90.f, false, "the second nozzle is not on the axis"},
};

TEST_F(VesselDims, NozzleOverlap) {
    for (const auto& c : kOverlaps) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        for (long n = 1; n <= 3; ++n) {
            M(nz::NozzleLocation, slot::NozzleNeck(n)) = 1.f;
            M(nz::NozzleAngle, slot::NozzleNeck(n)) = 360.f;
            M(col::OD, slot::NozzleNeck(n)) = 6.f;
            M(col::OD, slot::NozzleFlange(n)) = 11.f;
        }
        M(nz::PartOffsetX, slot::NozzleConnection(1)) = 0.f;
        M(nz::PartOffsetX, slot::NozzleConnection(3)) = 40.f;
        M(nz::PartOffsetX, slot::NozzleConnection(2)) = c.x2;
        M(nz::PartOffsetY, slot::NozzleConnection(2)) = c.y2;
        M(nz::NozzleAngle, slot::NozzleNeck(2)) = c.angle2;
        const std::string lines = run();
        EXPECT_EQ(test::posted(e(), code::msgno::NozzlesOverlap, 0), c.posted) << lines;
        EXPECT_LE(std::count(lines.begin(), lines.end(), '\n'), 1) << "posted once";
    }
}

TEST_F(VesselDims, StatusLineAndComponent) {
    e().run.rc(rc::CurrentComponent) = 38.f;
    run();
    bool found = false;
    for (const auto& l : tree_.host.logs)
        if (l.find(" V_MSCDIM - Calculating vessel dimensions") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 0.f);
}

// The installation's ASME bank: a channel of SB-111 admiralty brass tube (group 2, class 4,
// no plate companion) takes the SA-240 304 plate 1124, whose allowable stress at 300 F is
// 15.0 ksi (ASME II-D Table 1A).
TEST(VesselDimsBank, AlloyChannelTakesTheStainlessPlate) {
    test::RunTree tree;
    Engine& e = *tree.e;
    test::setUsAsmeRun(e);
    e.run.rc(rc::CurrencyIndex) = 1.f;
    MasterArray& m = e.master;
    m.M(cells::general::TshMethodSel) = 2.f;
    m.M(col::Material, slot::FrontCylinder) = 1501.f;
    m.M(col::OD, slot::FrontCylinder) = 24.f;
    m.M(col::Thickness, slot::FrontCylinder) = 0.5f;
    m.M(col::ID, slot::FrontCylinder) = 23.f;
    m.M(cyl::AxialLength, slot::FrontCylinder) = 30.f;
    m.M(cells::side::TubeSideDesignTemp) = 300.f;
    m.M(cells::side::TubeSidePasses) = 2.f;
    m.M(bdl::PassPartitionType) = 2.f;
    e.input.cell(in::TubePasses) = 2.f;
    e.input.cell(in::TubeSidePressureDrop) = 10.f;
    V_MSCDIM(e);
    EXPECT_EQ(m.M(col::Material, 44), 1124.f);
    EXPECT_NEAR(e.store.out(pp::Allowable), 15000.f, 0.01f);
}

}  // namespace mscdim_test
}  // namespace
}  // namespace kalvo
