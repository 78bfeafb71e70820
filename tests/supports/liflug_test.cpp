// The lifting-lug design, worked by hand. Base lug: US customary, design code 1, shell lugs
// (component 9, two lugs), weight 5000 lbf, carrier OD 48 in and wall 0.5 in, lug allowable
// S_a = 20000 psi, carrier yield S_h = 38000 psi.
//   2W = 10000, P = 5000: family 1 (h_d 2.5, r 0.75, R 2.25, L 4.5), row 5 (5550 > 5000):
//   t 0.5, weld 0.375.
//   eye  = 20000 x 0.5 / (0.33 / 1.5 + 0.76 x 3 / 2.25) = 10000 / 1.233333 = 8108.108
//   base = 1.5 x 20000 x 0.5 x 4.5 / (10.4 x 3 / 4.5 + 1) = 67500 / 7.933333 = 8508.403
//   c = 0.644 (0.5 x 20.25)^(1/3) = 1.393213; R_h = 24;
//   t_h = [0.415 x sqrt(24) / 38000 x (1.734 x 5000 x 3 / c^2 + 0.75 x 5000 / c)]^(2/3)
//       = [5.350201e-5 x (13400.1 + 2691.6)]^(2/3) = 0.904996 > 0.5 -> L = 4R = 9:
//   base = 1.5 x 20000 x 0.5 x 9 / (10.4 x 3 / 9 + 1) = 135000 / 4.466667 = 30223.88
//   weld 6.8 x 5000 x 2.5 / (81 x 20000) = 0.0524691 -> 0.0625, at least 0.25
//   c = 0.644 x 40.5^(1/3) = 2.211588; t_h = [5.350201e-5 x (5317.79 + 1695.61)]^(2/3)
//       = 0.375231^(2/3) = 0.520235
//   pad: 0.520235 - 0.5 = 0.020235, at least 0.75 x 0.5 = 0.375 -> 0.375; 1.5 x 9 = 13.5,
//   0.75 x 9 = 6.75.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/lug.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/liftge.h"
#include "supports/steps.h"

namespace kalvo {
namespace {
namespace liflug_test {

namespace lr = lugrec;

constexpr long kHost = 401, kLug = 402, kBareLug = 403;
constexpr long kFront = 8, kShell = 9, kRear = 10;
constexpr MasterCell kPadMaterialCell9{22, 9};

struct Word {
    long n;
    float value;
};

// The base lug's record (see the head of the file).
const std::vector<Word> kBaseRecord = {
    {1, 402.f},      {2, 300.f},      {3, 20000.f},     {4, 38000.f},    {5, 0.375f},
    {6, 10000.f},    {7, 5000.f},     {8, 2.5f},        {9, 0.75f},      {10, 2.25f},
    {11, 9.f},       {12, 0.5f},      {13, 5550.f},     {14, 9.f},       {15, 8108.108f},
    {16, 30223.88f}, {17, 8108.108f}, {18, 0.0524691f}, {19, 2.211588f}, {20, 24.f},
    {21, 0.520235f}, {22, 0.5f},      {23, 0.375f},     {24, 1103.f},    {25, 2.f},
    {26, 13.5f},     {27, 6.75f},     {28, 5000.f},     {29, 0.25f},     {30, 0.375f},
    {31, 0.f},       {32, 0.f},       {33, 0.f},        {34, 0.020235f}, {35, 0.375f},
    {36, 13.5f},     {37, 6.75f},     {38, 0.375f},     {39, 0.f},       {100, 0.f},
};

struct Posted {
    long number = 0, component = 0;
    float v1 = 0.f, v2 = 0.f;
};

std::vector<Posted> parse(const std::string& lines) {
    std::vector<Posted> out;
    std::istringstream in(lines);
    for (std::string l; std::getline(in, l);) {
        Posted p;
        if (std::sscanf(l.c_str(), "Message,Warning;%ld;%ld;%f;%*d;%f", &p.number, &p.component,
                        &p.v1, &p.v2) == 4)
            out.push_back(p);
    }
    return out;
}

bool near(float got, float want) {
    return std::fabs(got - want) <= 2e-5f * std::fabs(want) + 1e-6f;
}

class LiftingLugDesign : public ::testing::Test {
  protected:
    struct Outputs {
        float thickness = -7.f, width = -7.f, count = -7.f;
    };
    void SetUp() override {
        tree_.setPaths();
        lib_.values[{kLug, propcode::Allowable}] = 20000.f;
        lib_.values[{kHost, propcode::Yield}] = 38000.f;
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
    }
    Engine& e() { return *tree_.e; }
    float& in(long id) { return e().input.cell(id); }
    void si() {
        test::setUnits(e(), 2);
        lib_.values[{kLug, propcode::Allowable}] = 137.9f;
        lib_.values[{kHost, propcode::Yield}] = 262.01f;
    }

    // Designs lug k as the lifting-lug driver would (the current component set to k).
    Outputs design(long k, float weight, float od = 48.f, float wall = 0.5f, float lug = kLug) {
        Outputs o;
        e().run.rc(rc::CurrentComponent) = static_cast<float>(k);
        LIFLUG(e(), static_cast<float>(kHost), 300.f, weight, od, wall, k, o.thickness, o.width,
               o.count, lug);
        return o;
    }
    // The same, with the messages it posts.
    Outputs designPosting(long k, float weight, float od = 48.f, float wall = 0.5f) {
        Outputs o;
        posted_ = parse(test::messagesOf(tree_, [&] { o = design(k, weight, od, wall); }));
        return o;
    }
    // Reads the stored record of key k into CompRecIn; false when none was stored.
    bool stored(long k) {
        std::int64_t status = compstore::Done;
        DSKIO(e(), compstore::Read, 0, 0, k, status);
        return status == compstore::Done;
    }
    float word(long n) { return e().store.in(n); }
    void expectRecord(const std::vector<Word>& words) {
        for (const Word& w : words)
            EXPECT_TRUE(near(word(w.n), w.value))
                << "word " << w.n << ": " << word(w.n) << ", by hand " << w.value;
    }

    // The messages posted, in order (values within 2e-5 of the hand values).
    void expectPosted(const std::vector<Posted>& want) {
        ASSERT_EQ(posted_.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const Posted& p = posted_[i];
            EXPECT_EQ(p.number, want[i].number) << i;
            EXPECT_EQ(p.component, want[i].component) << p.number;
            EXPECT_TRUE(near(p.v1, want[i].v1)) << p.number << ": " << p.v1;
            EXPECT_TRUE(near(p.v2, want[i].v2)) << p.number << ": " << p.v2;
        }
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    std::vector<Posted> posted_;
};

TEST_F(LiftingLugDesign, BaseLugWorkedByHand) {
    const Outputs o = designPosting(kShell, 5000.f);
    EXPECT_FLOAT_EQ(o.thickness, 0.5f);
    EXPECT_FLOAT_EQ(o.width, 4.5f);
    EXPECT_FLOAT_EQ(o.count, 2.f);
    EXPECT_FLOAT_EQ(e().master.M(kPadMaterialCell9), 1103.f);
    ASSERT_TRUE(stored(kShell));
    expectRecord(kBaseRecord);
    EXPECT_TRUE(posted_.empty());
    for (const auto& call : lib_.calls) EXPECT_FLOAT_EQ(call.temperature, 70.f);
}

// The same lug in SI and metric jobs keeps the record and outputs in inches, lbf and psi,
// with the material values at 20 C:
//   SI:     5000 lbf x 4.44822 = 22241.1 N; 48 in = 1219.2 mm, 0.5 in = 12.7 mm;
//           20000 psi x 0.006895 = 137.9 N/mm2, 38000 x 0.006895 = 262.01 N/mm2.
//   metric: 5000 lbf x 0.4536 = 2268 kgf; 20000 psi x 0.00070307 = 14.0614 kgf/mm2,
//           38000 x 0.00070307 = 26.71666 kgf/mm2.
TEST_F(LiftingLugDesign, SiAndMetricJobsKeepInches) {
    struct Case {
        int units;
        float weight, allowable, yield;
    };
    for (const Case c : {Case{2, 22241.1f, 137.9f, 262.01f},
                         Case{3, 2268.f, 14.0614f, 26.71666f}}) {
        test::setUnits(e(), c.units);
        lib_.values[{kLug, propcode::Allowable}] = c.allowable;
        lib_.values[{kHost, propcode::Yield}] = c.yield;
        lib_.calls.clear();
        const Outputs o = design(kShell, c.weight, 1219.2f, 12.7f);
        EXPECT_NEAR(o.thickness, 0.5f, 5e-5f) << c.units;
        EXPECT_NEAR(o.width, 4.5f, 5e-4f) << c.units;
        EXPECT_FLOAT_EQ(o.count, 2.f) << c.units;
        ASSERT_TRUE(stored(kShell));
        for (const Word& w : kBaseRecord)
            EXPECT_NEAR(word(w.n), w.value, 1e-4f * std::fabs(w.value) + 1e-6f)
                << c.units << " word " << w.n;
        ASSERT_FALSE(lib_.calls.empty());
        for (const auto& call : lib_.calls) EXPECT_FLOAT_EQ(call.temperature, 20.f) << c.units;
    }
}

// The first row rated strictly above P: 2 x 2770 / 2 = 2770 is not above row 1's 2770.
TEST_F(LiftingLugDesign, RowRatedStrictlyAboveTheLoad) {
    struct Case {
        float weight, thickness, rated, tableWeld;
    };
    for (const Case c :
         {Case{2770.f, 0.3125f, 3470.f, 0.25f}, Case{2769.f, 0.25f, 2770.f, 0.25f},
          Case{6999.f, 0.625f, 7000.f, 0.4375f}, Case{7000.f, 0.5f, 7900.f, 0.375f}}) {
        design(kShell, c.weight);
        ASSERT_TRUE(stored(kShell));
        EXPECT_FLOAT_EQ(word(lr::Thickness), c.thickness) << c.weight;
        EXPECT_FLOAT_EQ(word(lr::RatedLoad), c.rated) << c.weight;
        EXPECT_FLOAT_EQ(word(lr::TableWeldSize), c.tableWeld) << c.weight;
    }
}

// P = 20000 above every rating: family 2 (h_d 3.5, r 1.0625, R 3.1875, L 6.375) with t from
// 0: eye = 20000 t / (0.33 / 2.125 + 0.76 x 4.25 / 2.125^2) = 20000 t / 0.8705882,
// 18665.54 at 0.8125, 20101.35 at 0.875 (14 steps); base at 0.875 = 1.5 x 20000 x 0.875 x
// 6.375 / (10.4 x 4 / 6.375 + 1) = 22236.92. c = 0.644 (0.875 x 6.375^2)^(1/3) = 2.117753,
// t_h = 1.605237 > 0.5 -> L = 12.75: base 78514.55, c = 3.361724,
// t_h = [5.350201e-5 (1.734 x 20000 x 4 / c^2 + 0.75 x 20000 / c)]^(2/3) = 0.929028;
// weld 6.8 x 20000 x 3.5 / (12.75^2 x 20000) = 0.1464052 -> 0.1875 -> 0.25; pad
// 0.429028 -> 0.4375, 19.125 by 9.5625.
TEST_F(LiftingLugDesign, LoadAboveBothTablesGrowsFromNothing) {
    const Outputs o = designPosting(kShell, 20000.f);
    EXPECT_FLOAT_EQ(o.thickness, 0.875f);
    EXPECT_FLOAT_EQ(o.width, 6.375f);
    ASSERT_TRUE(stored(kShell));
    expectRecord({{5, 0.f},
                  {8, 3.5f},
                  {9, 1.0625f},
                  {10, 3.1875f},
                  {11, 12.75f},
                  {12, 0.875f},
                  {13, 0.f},
                  {14, 12.75f},
                  {15, 20101.35f},
                  {16, 78514.55f},
                  {17, 20101.35f},
                  {18, 0.1464052f},
                  {19, 3.361724f},
                  {21, 0.929028f},
                  {23, 0.429028f},
                  {26, 19.125f},
                  {27, 9.5625f},
                  {29, 0.25f},
                  {30, 0.4375f}});
    EXPECT_TRUE(posted_.empty());
}

// A wall of 2 in is thick enough (t_h 0.904996 < 2): L stays 4.5 and the lug still gets a
// pad of 0.75 x 2 = 1.5 in, 6.75 by 3.375 (shortfall 0.904996 - 2 = -1.095004).
TEST_F(LiftingLugDesign, ThickCarrierStillGetsAPad) {
    design(kShell, 5000.f, 48.f, 2.f);
    ASSERT_TRUE(stored(kShell));
    expectRecord({{11, 4.5f},
                  {16, 8508.403f},
                  {18, 0.2098765f},
                  {19, 1.393213f},
                  {21, 0.904996f},
                  {23, 1.5f},
                  {26, 6.75f},
                  {27, 3.375f},
                  {29, 0.25f},
                  {30, 1.5f},
                  {34, -1.095004f},
                  {35, 1.5f},
                  {38, 1.5f}});
}

// Lug counts: components 8 and 10 one lug (P = 2W), the shell input 1586 or 2.
TEST_F(LiftingLugDesign, LugCounts) {
    struct Case {
        long k;
        float given, count, load;
    };
    for (const Case c : {Case{kFront, 4.f, 1.f, 5000.f}, Case{kRear, 0.f, 1.f, 5000.f},
                         Case{kShell, 0.f, 2.f, 2500.f}, Case{kShell, 4.f, 4.f, 1250.f}}) {
        in(in::ShellLugCount) = c.given;
        const Outputs o = design(c.k, 2500.f);
        ASSERT_TRUE(stored(c.k));
        EXPECT_FLOAT_EQ(o.count, c.count) << c.k << " " << c.given;
        EXPECT_FLOAT_EQ(word(lr::DesignLoad), c.load) << c.k << " " << c.given;
        EXPECT_FLOAT_EQ(word(lr::LoadPerLug), c.load) << c.k << " " << c.given;
    }
}

TEST_F(LiftingLugDesign, PadMaterialGivenOrByDesignCode) {
    struct Case {
        float given, designCode, material;
    };
    for (const Case c :
         {Case{0.f, 1.f, 1103.f}, Case{0.f, 2.f, 2203.f}, Case{0.f, 3.f, 3021.f},
          Case{0.f, 4.f, 24000.f}, Case{0.f, 0.f, 1103.f}, Case{1234.f, 2.f, 1234.f}}) {
        in(in::LugPadMaterialGiven) = c.given;
        e().run.rc(rc::DesignCodeCopy) = c.designCode;
        design(kShell, 5000.f);
        ASSERT_TRUE(stored(kShell));
        EXPECT_FLOAT_EQ(word(lr::PadMaterial), c.material) << c.given << " " << c.designCode;
        EXPECT_FLOAT_EQ(e().master.M(kPadMaterialCell9), c.material);
    }
}

// Entered geometry replaces the standard lug; an entered length is not lengthened (L 6:
// base = 1.5 x 20000 x 0.5 x 6 / (10.4 x 3 / 6 + 1) = 90000 / 6.2 = 14516.13; c = 0.644 x
// 18^(1/3) = 1.687757; t_h = [5.350201e-5 (26010 / c^2 + 3750 / c)]^(2/3) = 0.717219).
TEST_F(LiftingLugDesign, EnteredLengthIsKept) {
    in(in::LugLength) = 6.f;
    design(kShell, 5000.f);
    ASSERT_TRUE(stored(kShell));
    expectRecord({{11, 6.f},
                  {14, 9.f},
                  {16, 14516.13f},
                  {19, 1.687757f},
                  {21, 0.717219f},
                  {26, 9.f},
                  {27, 4.5f}});
}

// An entered thickness of 0.25 is kept: eye 20000 x 0.25 / 1.233333 = 4054.054 < 5000 ->
// message 245 (capacity, P) for the lug in hand. The front lug (one lug, P = 2 x 5000 =
// 10000, above family 1's ratings) has family 2's eye: 20000 x 0.25 / (0.33 / 2.125 + 0.76 x
// 4.25 / 2.125^2) = 5000 / 0.8705882 = 5743.243 < 10000. Both lugs of one run post it, and
// the current component stays the lug's.
TEST_F(LiftingLugDesign, EnteredThicknessShortPostsForTheLugInHand) {
    in(in::LugThickness) = 0.25f;
    Outputs front, shell;
    posted_ = parse(test::messagesOf(tree_, [&] {
        front = design(kFront, 5000.f);
        EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 8.f);
        shell = design(kShell, 5000.f);
        EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 9.f);
    }));
    EXPECT_FLOAT_EQ(front.thickness, 0.25f);
    EXPECT_FLOAT_EQ(shell.thickness, 0.25f);
    expectPosted({{245, 8, 5743.243f, 10000.f}, {245, 9, 4054.054f, 5000.f}});
}

// Entered pad and weld sizes below what the base lug needs: 227 (0.375, 0.25), 867 (13.5,
// 10), 868 (6.75, 5), 224 (0, 0) for a weld of 0.03125 below 0.0524691; the entered values
// are used.
TEST_F(LiftingLugDesign, EnteredPadAndWeldBelowNeed) {
    in(in::LugPadThickness) = 0.25f;
    in(in::LugPadLength) = 10.f;
    in(in::LugPadHeight) = 5.f;
    in(in::LugWeldSize) = 0.03125f;
    designPosting(kShell, 5000.f);
    ASSERT_TRUE(stored(kShell));
    expectRecord({{29, 0.03125f},
                  {30, 0.375f},
                  {31, 0.25f},
                  {32, 10.f},
                  {33, 5.f},
                  {36, 10.f},
                  {37, 5.f},
                  {38, 0.25f},
                  {26, 13.5f},
                  {27, 6.75f}});
    expectPosted(
        {{227, 9, 0.375f, 0.25f}, {867, 9, 13.5f, 10.f}, {868, 9, 6.75f, 5.f}, {224, 9, 0.f, 0.f}});
}

// Entered values at or above what is needed post nothing.
TEST_F(LiftingLugDesign, EnteredPadLargeEnoughIsQuiet) {
    in(in::LugPadThickness) = 0.375f;
    in(in::LugPadLength) = 14.f;
    in(in::LugPadHeight) = 6.75f;
    in(in::LugWeldSize) = 0.0625f;
    designPosting(kShell, 5000.f);
    EXPECT_TRUE(posted_.empty());
}

// Message values in an SI job are in its units: pad 0.375 in = 9.525 mm against the entered
// 6.35 mm; an entered lug of 6.35 mm (0.25 in) carries 4054.054 lbf = 18033.32 N against
// P = 22241.1 N.
TEST_F(LiftingLugDesign, SiMessagesInMillimetresAndNewtons) {
    si();
    in(in::LugPadThickness) = 6.35f;
    in(in::LugThickness) = 6.35f;
    designPosting(kShell, 22241.1f, 1219.2f, 12.7f);
    expectPosted({{227, 9, 9.525f, 6.35f}, {245, 9, 18033.32f, 22241.1f}});
}

// A lug material without an allowable stress: no outputs, record, pad cell or message.
TEST_F(LiftingLugDesign, NoAllowableDesignsNothing) {
    e().master.M(kPadMaterialCell9) = -3.f;
    Outputs o;
    posted_ = parse(test::messagesOf(
        tree_, [&] { o = design(kShell, 5000.f, 48.f, 0.5f, static_cast<float>(kBareLug)); }));
    EXPECT_FLOAT_EQ(o.thickness, -7.f);
    EXPECT_FLOAT_EQ(o.width, -7.f);
    EXPECT_FLOAT_EQ(o.count, -7.f);
    EXPECT_FLOAT_EQ(e().master.M(kPadMaterialCell9), -3.f);
    EXPECT_FALSE(stored(kShell));
    EXPECT_TRUE(posted_.empty());
}

// An entered lug radius not above the hole radius (0.5 against 0.75) leaves the eye no
// metal: the standard radius 2.25 is taken with one status line, and the base lug follows.
TEST_F(LiftingLugDesign, RadiusNotAboveHoleTakesTheStandardRadius) {
    in(in::LugRadius) = 0.5f;
    in(in::LugHoleRadius) = 0.75f;
    const Outputs o = design(kShell, 5000.f);
    EXPECT_FLOAT_EQ(o.width, 4.5f);
    ASSERT_TRUE(stored(kShell));
    expectRecord(kBaseRecord);
    int lines = 0;
    for (const std::string& l : tree_.host.logs)
        if (l.find("LIFLUG") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(tree_.host.logged("the standard radius 2.25 is taken"));
}

// A carrier material without a yield strength: the wall the lug needs cannot be formed, so
// it is 0 with one status line, the lug is not lengthened for it and no word of the record
// is infinite; the pad keeps its least thickness, 0.75 x 0.5 = 0.375 in, rounded to 1/16.
TEST_F(LiftingLugDesign, CarrierWithoutYieldIsNotChecked) {
    lib_.values[{kHost, propcode::Yield}] = 0.f;
    const Outputs o = design(kShell, 5000.f);
    EXPECT_FLOAT_EQ(o.thickness, 0.5f);
    ASSERT_TRUE(stored(kShell));
    expectRecord({{21, 0.f}, {30, 0.375f}});
    for (long n = 1; n <= 39; ++n) EXPECT_TRUE(std::isfinite(word(n))) << "word " << n;
    int lines = 0;
    for (const std::string& l : tree_.host.logs)
        if (l.find("no yield strength") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// A hole radius entered equal to the standard lug radius (2.25) leaves an eye of no
// capacity: the thickness grows 200 steps of 1/16 in, 0.5 + 12.5 = 13, and stops with
// message 245 (capacity 0, P 5000); c = 0.644 (13 x 20.25)^(1/3) = 4.127388, t_h = 0.257015
// < 0.5, so no lengthening.
TEST_F(LiftingLugDesign, EyeWithoutMetalStopsAfterTwoHundredSteps) {
    in(in::LugHoleRadius) = 2.25f;
    const Outputs o = designPosting(kShell, 5000.f);
    EXPECT_FLOAT_EQ(o.thickness, 13.f);
    ASSERT_TRUE(stored(kShell));
    expectRecord({{11, 4.5f}, {15, 0.f}, {17, 0.f}, {19, 4.127388f}, {21, 0.2570155f}});
    expectPosted({{245, 9, 0.f, 5000.f}});
}

// The lifting-lug step with the real design: the shell lug's cells take the base lug.
TEST_F(LiftingLugDesign, TheStepKeepsTheOutputsInItsCells) {
    MasterArray& m = e().master;
    m.M({2, 1}) = static_cast<float>(kHost);
    m.M({3, 1}) = 48.f;
    m.M({4, 1}) = 0.5f;
    m.M({7, 9}) = 5000.f;
    in(in::LugMaterial) = static_cast<float>(kLug);
    V_LIFTGE(e());
    EXPECT_FLOAT_EQ(m.M({4, 9}), 0.5f);
    EXPECT_FLOAT_EQ(m.M({3, 9}), 4.5f);
    EXPECT_FLOAT_EQ(m.M({5, 9}), 2.f);
    EXPECT_FLOAT_EQ(m.M(kPadMaterialCell9), 1103.f);
    ASSERT_TRUE(stored(kShell));
    EXPECT_FLOAT_EQ(word(lr::LugMaterial), static_cast<float>(kLug));
}

}  // namespace liflug_test
}  // namespace
}  // namespace kalvo
