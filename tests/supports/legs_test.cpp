// Legs and brackets of a vertical unit: the bracket on the shell, the base plate and the
// gusset, and the EN 13445 load limit of one bracket, each worked by hand.
//
// The US bracket (record as the vertical supports leave it): W 40000 lbf, n 4, ts 0.375 in,
// S 17500 psi, SL 20000 psi, e 6 in, tL 0.25 in, l 8 in, Do 48 in, b 8 in; P 100 psi,
// f 1, no pad (case 3, more than two supports), settled loop.
//   beta = 8 / 48 = 0.166667; K1..K4(beta) = 0.0590541, 0.0437394, 0.00856655, 0.00753122
//   R = 24, sigma_h = 100 x 24 / 0.375 = 6400; P R / (1.25 S) = 2400 / 21875 = 0.109714
//   h_req = sqrt(6 x 48 x 40000 x 6 K / (15475 x 0.140625)) = sqrt(31762.1 K):
//     16.4952 (K3), 43.3092, 37.2728, 16.4952, 15.4663
//   h = 16.4952 up to 1/8 = 16.5; thicknesses 25000 / 1320000 = 0.0189394,
//     480000 / 21780000 = 0.0220386, 20000 / 640000 = 0.03125, 8 / 16 = 0.5; tL = 0.5
//   combined: (6 x 48 x 40000 x 6 K3 / (16.5^2 x 0.140625) + 6400) / 1.25
//     = (592119.9 / 38.28516 + 6400) / 1.25 = 17492.83, just below S.
// Its base plate: full weight 45000, wind moment 10000 ft lbf (x 12), bolt circle 56 in,
// S6 36000 psi: M = 120000; 4 M / (56 x 4) = 2142.857; 4 M / 56 = 8571.43; W/n = 11250;
//   Fu = -9107.14, Fc = 13392.86; q = Fc / 9 = 1488.095; M1 = q 8.5^2 / 8 = 13439.36,
//   M2 = Fu 8.5 / 4 = -19352.68; wp = 6.0; 6 M1 / (6 tp^2) = 13439.36 / tp^2 against 32400:
//   0.5 -> 53757.4, 0.5625 -> 42474, 0.625 -> 34404, 0.6875 -> 28433.69.
//   Top plate: Fc x 7 / 16.5 = 5681.82; / 9 = 631.313; N = int(631.313 x 72.25 / 8) = 5701;
//   6 x 5701 / (16 x 0.6875) = 3109.64. Gusset: atan(4 / 16.5) = 13.627 deg;
//   6696.43 / (8 x 0.5 x cos^2) x (42 / 8 + 1) = 11078.09.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/steps.h"
#include "supports/versup.h"

namespace kalvo {
namespace {
namespace legs_test {

using test::caseTrace;
using test::show;

constexpr MasterCell kPad{15, 6}, kEnteredHeight{5, 121}, kEnteredThickness{8, 121},
    kSupportPlate{4, 47}, kPressure{23, 124}, kFullWeight{6, 123}, kWindMoment{14, 122},
    kSeismicMoment{15, 122}, kLoadDistance{14, 47};
constexpr long kSelection = 97, kAddedMoment = 1609, kLoadFactor = 1637, kPlateWidth = 1640;

// Word n of record r of the support record.
constexpr long word(long r, long n) {
    return 100 * (r - 1) + n;
}

// A posted message line: number, component and the two values.
struct Posted {
    int number = 0, component = 0;
    float v1 = 0.f, v2 = 0.f;
};
std::vector<Posted> parse(const std::string& lines) {
    std::vector<Posted> out;
    std::size_t at = 0;
    while (at < lines.size()) {
        const std::size_t end = lines.find('\n', at);
        const std::string line = lines.substr(at, end - at);
        Posted p;
        if (std::sscanf(line.c_str(), "Message,%*[^;];%d;%d;%f;%*d;%f", &p.number, &p.component,
                        &p.v1, &p.v2) == 4)
            out.push_back(p);
        at = end == std::string::npos ? lines.size() : end + 1;
    }
    return out;
}

class Legs : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::PadMargin) = 2.f;
        rc(rc::CurrentComponent) = 47.f;
        usRecord();
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& rc(long n) { return e().run.rc(n); }
    float& in(long id) { return e().input.cell(id); }
    float& W(long n) { return e().store.out(n); }
    void usRecord() {
        const std::pair<long, float> words[] = {
            {2, 40000.f}, {3, 4.f},  {4, 0.375f}, {5, 17500.f}, {6, 20000.f}, {7, 6.f},
            {14, 0.25f},  {18, 8.f}, {35, 48.f},  {54, 8.f},    {55, 56.f},   {86, 36000.f}};
        for (const auto& [n, v] : words) W(n) = v;
        M(kPressure) = 100.f;
    }
    // LUGSIZ with the pad cell, b 8, h_min `minimum` and the two loop values.
    std::vector<Posted> size(float minimum = 6.f, float g1 = 1.f, float g2 = 1.f) {
        return parse(test::messagesOf(tree_, [&] {
            float pad = M(kPad);
            LUGSIZ(e(), pad, 8.f, minimum, g1, g2);
            M(kPad) = pad;
        }));
    }
    std::vector<Posted> plates() {
        return parse(test::messagesOf(tree_, [&] { LUGPLT(e()); }));
    }
    // Every word of both records is a number.
    void expectFinite() {
        for (long n = 1; n <= 200; ++n) EXPECT_TRUE(std::isfinite(W(n))) << "word " << n;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
};

struct Word {
    long n;
    float expected, tol;
};
void expectWords(Engine& e, std::initializer_list<Word> words, const char* why) {
    for (const Word& w : words) {
        SCOPED_TRACE(
            caseTrace(why, "worked by hand (file header)",
                      {show("word", w.n), show("expected", w.expected), show("tolerance", w.tol)}));
        EXPECT_NEAR(e.store.out(w.n), w.expected, w.tol);
    }
}

TEST_F(Legs, BracketOnTheShellWorkedByHand) {
    M(kPad) = -1.f;
    const auto posted = size();
    EXPECT_TRUE(posted.empty()) << "word 50 is just below S";
    EXPECT_FLOAT_EQ(M(kPad), 0.f) << "a pad of -1 is declined and cleared";
    expectWords(e(), {{19, 0.166667f, 1e-6f},  {20, 0.00856655f, 1e-7f}, {21, 0.0590541f, 1e-7f},
                      {22, 0.0437394f, 1e-7f}, {23, 0.00856655f, 1e-7f}, {24, 0.00753122f, 1e-7f},
                      {51, 24.f, 0.f},         {52, 100.f, 0.f},         {53, 6400.f, 0.01f},
                      {101, 0.109714f, 1e-6f}, {25, 16.4952f, 2e-4f},    {26, 43.3092f, 5e-4f},
                      {27, 37.2728f, 5e-4f},   {28, 16.4952f, 2e-4f},    {29, 15.4663f, 2e-4f},
                      {11, 16.5f, 0.f},        {30, 0.0189394f, 1e-7f},  {31, 0.0220386f, 1e-7f},
                      {32, 0.03125f, 1e-7f},   {33, 0.5f, 0.f},          {14, 0.5f, 0.f},
                      {45, 16.5f, 0.f},        {46, 48.f, 0.f},          {47, 40000.f, 0.f},
                      {48, 6.f, 0.f},          {49, 0.375f, 0.f},        {50, 17492.83f, 0.05f},
                      {103, 1.f, 0.f},         {102, 0.f, 0.f}},
                "US bracket, no pad, four supports");
}

// The pad cell: -1 declines the pad for the whole run; 0 takes ts rounded up to the
// thickness step (0.375 in) and the cases with a pad.
TEST_F(Legs, PadSettingChoosesTheCurveCase) {
    struct Case {
        float first, second, supports, padAfter, K;
        const char* why;
    };
    for (const Case& c : {
             Case{-1.f, 0.f, 4.f, 0.f, 0.00856655f, "declined, second pass with 0: case 3 kept"},
             Case{0.f, 0.f, 4.f, 0.375f, 0.00753122f, "pad 0: ts as pad, case 4"},
             Case{0.f, 0.f, 2.f, 0.375f, 0.0437394f, "pad 0, two supports: case 2"},
             Case{-1.f, -1.f, 2.f, 0.f, 0.0590541f, "declined, two supports: case 1"},
             Case{0.5f, 0.5f, 4.f, 0.5f, 0.00753122f, "a given pad stays"},
         }) {
        SCOPED_TRACE(caseTrace(c.why, "curve table at beta = 1/6, pad rule",
                               {show("first", c.first), show("second", c.second)}));
        e().beginRun();
        SetUp();
        W(3) = c.supports;
        M(kPad) = c.first;
        size();
        M(kPad) = c.second;
        size();
        EXPECT_FLOAT_EQ(M(kPad), c.padAfter);
        EXPECT_NEAR(W(20), c.K, 1e-7f);
    }
}

// beta above 0.35 takes the curves at 0.35: K1(0.35) = 0.0799678 - 0.0438930 - 0.0043850
// + 0.0107188 - 0.0034104 = 0.0389981.
TEST_F(Legs, BetaIsCapped) {
    W(54) = 24.f;
    float pad = -1.f;
    LUGSIZ(e(), pad, 24.f, 6.f, 1.f, 1.f);
    EXPECT_FLOAT_EQ(W(19), 0.35f);
    EXPECT_NEAR(W(21), 0.0389981f, 1e-7f);
}

// A hoop stress above 1.25 S: P 1000 gives sigma_h 64000 > 21875. No required heights;
// word 101 = 24000 / 21875 = 1.097143, word 102 = 1.25 S; h = h_min 6; the combined stress
// (592119.9 / (36 x 0.140625) + 64000) / 1.25 = (116961.8 + 64000) / 1.25 = 144769.5 > S
// posts 722 on the settled pass only.
TEST_F(Legs, HoopStressAboveTheShellShare) {
    M(kPad) = -1.f;
    M(kPressure) = 1000.f;
    EXPECT_TRUE(size(6.f, 1.f, 2.f).empty()) << "not settled: no message";
    for (long k = 25; k <= 29; ++k) EXPECT_EQ(W(k), 0.f) << k;
    EXPECT_NEAR(W(101), 1.097143f, 1e-6f);
    EXPECT_NEAR(W(102), 21875.f, 0.01f);
    EXPECT_FLOAT_EQ(W(11), 6.f);
    EXPECT_NEAR(W(50), 144769.5f, 1.f);
    const auto posted = size();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].number, 722);
    EXPECT_EQ(posted[0].component, 47);
    EXPECT_NEAR(posted[0].v1, 144769.5f, 1.f);
    EXPECT_FLOAT_EQ(posted[0].v2, 17500.f);
    EXPECT_FLOAT_EQ(rc(rc::CurrentComponent), 47.f);
}

// Entered dimensions are kept and checked: a height of 12 below 16.4952 (106, settled only),
// a thickness of 0.25 below 0.5 (98), a support plate of 0.375 below 0.5 (748); all for
// component 124, the current component restored to 47 afterwards. The thicknesses with
// h = 12: 25000 / 960000 = 0.0260417, 480000 / 11520000 = 0.0416667. The settled pass
// also finds the shell overstressed at the low bracket: (592119.8 / (144 x 0.140625)
// + 6400) / 1.25 = 28512.4 > 17500 (722, component 47).
TEST_F(Legs, EnteredDimensionsAreCheckedNotReplaced) {
    M(kPad) = -1.f;
    M(kEnteredHeight) = 12.f;
    M(kEnteredThickness) = 0.25f;
    M(kSupportPlate) = 0.375f;
    rc(rc::CurrentComponent) = 47.f;
    auto posted = size(6.f, 1.f, 2.f);
    ASSERT_EQ(posted.size(), 2u) << "106 waits for the settled pass";
    EXPECT_EQ(posted[0].number, 98);
    EXPECT_EQ(posted[0].component, 124);
    EXPECT_FLOAT_EQ(posted[0].v1, 0.25f);
    EXPECT_FLOAT_EQ(posted[0].v2, 0.5f);
    EXPECT_EQ(posted[1].number, 748);
    EXPECT_EQ(posted[1].component, 124);
    EXPECT_FLOAT_EQ(posted[1].v1, 0.375f);
    EXPECT_FLOAT_EQ(W(11), 12.f);
    EXPECT_FLOAT_EQ(W(14), 0.25f);
    EXPECT_NEAR(W(30), 0.0260417f, 1e-7f);
    EXPECT_NEAR(W(31), 0.0416667f, 1e-7f);
    EXPECT_FLOAT_EQ(rc(rc::CurrentComponent), 47.f);
    posted = size();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].number, 106);
    EXPECT_EQ(posted[0].component, 124);
    EXPECT_FLOAT_EQ(posted[0].v1, 12.f);
    EXPECT_NEAR(posted[0].v2, 16.4952f, 2e-4f);
    EXPECT_EQ(posted[1].number, 722);
    EXPECT_EQ(posted[1].component, 47);
    EXPECT_NEAR(posted[1].v1, 28512.4f, 0.1f);
}

// A load factor of 2 (input 1637): h_req = 16.4952 sqrt 2 = 23.3277, h = 23.375;
// word 30 = 0.625 x 2 x 40000 / (23.375 x 20000 x 4) = 50000 / 1870000 = 0.0267380.
TEST_F(Legs, LoadFactorFromTheInput) {
    M(kPad) = -1.f;
    in(kLoadFactor) = 2.f;
    size();
    EXPECT_FLOAT_EQ(W(103), 2.f);
    EXPECT_NEAR(W(25), 23.3277f, 3e-4f);
    EXPECT_FLOAT_EQ(W(11), 23.375f);
    EXPECT_NEAR(W(30), 0.0267380f, 1e-7f);
}

// Divisors of 0 make their terms 0, named in the status log: no shell thickness (sigma_h,
// the heights and the bending term), h_min 0 with no height (the thicknesses over h).
TEST_F(Legs, ZeroDivisorsLeaveNumbers) {
    M(kPad) = -1.f;
    W(4) = 0.f;
    size(0.f);
    EXPECT_EQ(W(53), 0.f);
    for (long k = 25; k <= 29; ++k) EXPECT_EQ(W(k), 0.f) << k;
    EXPECT_EQ(W(11), 0.f);
    EXPECT_EQ(W(30), 0.f);
    EXPECT_EQ(W(31), 0.f);
    EXPECT_EQ(W(50), 0.f);
    EXPECT_TRUE(tree_.host.logged(" LUGSIZ - the shell thickness less corrosion is 0"));
    EXPECT_TRUE(tree_.host.logged(" LUGSIZ - the bracket height"));
    expectFinite();
}

class LegPlates : public Legs {
  protected:
    void SetUp() override {
        Legs::SetUp();
        M(kPad) = -1.f;
        size();
        M(kFullWeight) = 45000.f;
        in(kSelection) = 3.f;
        M(kWindMoment) = 10000.f;
    }
};

TEST_F(LegPlates, BasePlateTopPlateAndGussetWorkedByHand) {
    EXPECT_TRUE(plates().empty());
    expectWords(e(), {{113, 45000.f, 0.f},     {104, 120000.f, 0.f},     {105, 0.f, 0.f},
                      {56, 120000.f, 0.f},     {57, 2142.857f, 0.001f},  {77, 8571.429f, 0.002f},
                      {114, 11250.f, 0.f},     {58, -9107.143f, 0.002f}, {59, 13392.857f, 0.002f},
                      {81, 0.5f, 0.f},         {78, 1488.095f, 0.001f},  {63, 13439.36f, 0.01f},
                      {64, -19352.68f, 0.01f}, {79, 13439.36f, 0.01f},   {84, 8.f, 0.f},
                      {82, 6.f, 0.f},          {85, 32400.f, 0.f},       {83, 0.6875f, 0.f},
                      {80, 28433.69f, 0.05f},  {60, -9107.143f, 0.002f}, {61, 13392.857f, 0.002f},
                      {62, 8.f, 0.f},          {65, 7.f, 0.f},           {66, 16.5f, 0.f},
                      {67, 4.f, 0.f},          {68, 0.6875f, 0.f},       {69, -3863.636f, 0.002f},
                      {70, 5681.818f, 0.002f}, {71, 631.3131f, 2e-4f},   {72, 5701.f, 0.f},
                      {73, 3109.636f, 0.002f}, {74, 13.6270f, 1e-4f},    {75, 3.f, 0.f},
                      {76, 11078.09f, 0.05f}},
                "US base plate, wind moment");
}

// The lateral moment by the design load selection (wind 10000, seismic 15000): 2 none,
// 3 wind, 4 seismic, any other the larger; x 12 in US jobs, x 1000 in SI jobs. Input 1609
// adds to it.
TEST_F(LegPlates, LateralMomentBySelection) {
    M(kSeismicMoment) = 15000.f;
    struct Case {
        float selection;
        int units;
        float added, lateral, total;
        const char* why;
    };
    for (const Case& c : {Case{2.f, 1, 0.f, 0.f, 0.f, "2: no lateral moment"},
                          Case{2.f, 1, 5000.f, 0.f, 5000.f, "2: the added moment alone"},
                          Case{3.f, 1, 0.f, 120000.f, 120000.f, "3: wind"},
                          Case{4.f, 1, 0.f, 180000.f, 180000.f, "4: seismic"},
                          Case{1.f, 1, 0.f, 180000.f, 180000.f, "1: the larger"},
                          Case{3.9f, 1, 0.f, 120000.f, 120000.f, "3.9 truncates to 3"},
                          Case{3.f, 2, 5000.f, 1.e7f, 1.0005e7f, "SI: N m to N mm"}}) {
        SCOPED_TRACE(caseTrace(c.why, "moment selection rule", {show("selection", c.selection)}));
        in(kSelection) = c.selection;
        in(kAddedMoment) = c.added;
        test::setUnits(e(), c.units);
        plates();
        EXPECT_FLOAT_EQ(W(104), c.lateral);
        EXPECT_FLOAT_EQ(W(105), c.added);
        EXPECT_FLOAT_EQ(W(56), c.total);
    }
}

// An entered base plate of 0.5 in: 6 M1 / (6 x 0.25) = 53757.4 > 32400 posts 721 once
// and keeps the plate. An entered width (input 1640) of 7: 80636.16 / (7 tp^2) is 46077.8
// at 0.5, 36407.2 at 0.5625 and 29489.8 at 0.625, the first below 32400.
TEST_F(LegPlates, EnteredPlateAndWidth) {
    M(kSupportPlate) = 0.5f;
    auto posted = plates();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].number, 721);
    EXPECT_EQ(posted[0].component, 47);
    EXPECT_FLOAT_EQ(posted[0].v1, 0.f);
    EXPECT_FLOAT_EQ(W(83), 0.5f);
    EXPECT_NEAR(W(80), 53757.44f, 0.1f);
    EXPECT_TRUE(plates().empty()) << "posted once in the run";

    M(kSupportPlate) = 0.f;
    in(kPlateWidth) = 7.f;
    plates();
    EXPECT_FLOAT_EQ(W(82), 7.f);
    EXPECT_FLOAT_EQ(W(83), 0.625f);
    EXPECT_NEAR(W(80), 29489.8f, 0.1f);
}

// No support material value (S6 = 0): the plate keeps the bracket thickness, no loop and
// no message, a status-log line. Divisors of 0 (no bolt circle, no projection, no
// supports) give terms of 0 and numbers in every word.
TEST_F(LegPlates, MissingValuesEndWithoutALoop) {
    W(86) = 0.f;
    EXPECT_TRUE(plates().empty());
    EXPECT_FLOAT_EQ(W(83), 0.5f);
    EXPECT_FLOAT_EQ(W(85), 0.f);
    EXPECT_NEAR(W(80), 53757.44f, 0.1f);
    EXPECT_TRUE(tree_.host.logged(" LUGPLT - the support material gives no value"));

    W(86) = 36000.f;
    W(55) = 0.f;
    plates();
    EXPECT_EQ(W(57), 0.f);
    EXPECT_EQ(W(77), 0.f);
    EXPECT_FLOAT_EQ(W(58), -11250.f);
    EXPECT_TRUE(tree_.host.logged(" LUGPLT - the diameter of the support load circle is 0"));

    for (const long n : {3L, 18L}) {
        W(n) = 0.f;
        plates();
        expectFinite();
    }
    EXPECT_TRUE(tree_.host.logged(" LUGPLT - the number of supports is 0"));
}

// The EN 13445 check in SI units: W 40000 N, n 4, h 200, l 100, tL 12, b 150 mm; shell D
// 996 + 2 x 2 = 1000, e 8, f 138, P 1.0 N/mm2, e2 3000; a = 100; no lateral moment.
//   F = 10000; sqrt(D e) = 89.4427; lambda = 200 / 89.4427 = 2.23607;
//   K13 = 1 / sqrt(0.36 + 0.894427 + 0.1) = 0.859255; nu1 = 0.178885; sigma_m = 62.5;
//   nu2 = 62.5 / 172.5 = 0.362319; K1 = 0.868725 / (0.398147 + sqrt(0.158521 + 0.027799))
//   = 1.04692; sigma_b,all = 1.04692 x 172.5 = 180.593; K14 = min(1, 162 / 200 + 0.5) = 1;
//   F_max = 180.593 x 64 x 200 / (0.859255 x 100) = 26902.2.
// With a pad of 10 (margin 50): b2 = 250, lambda = 2.79508, K13 = 1 / sqrt(0.36 + 1.39754 +
//   3.90625) = 0.420191, nu1 = 0.223607, K1 = 0.868725 / (0.414350 + 0.463812) = 0.989252,
//   sigma_b,all = 170.646, a1 = 110, F_max = 170.646 x 64 x 250 / (0.420191 x 110) = 59071.4.
class EnBrackets : public Legs {
  protected:
    void SetUp() override {
        Legs::SetUp();
        test::setUnits(e(), 2);
        rc(rc::LengthStep) = 1.f;
        rc(rc::PadMargin) = 50.f;
        M(kPad) = 0.f;
        M(kLoadDistance) = 100.f;
        in(kSelection) = 2.f;
        const float legs[] = {40000.f, 4.f, 200.f, 100.f, 12.f, 150.f};
        for (long k = 0; k < 6; ++k) B(12 + k) = legs[k];
        Div2MatRecA& shell = e().div2.recA(1);
        shell(2) = 996.f;
        shell(3) = 3000.f;
        shell(5) = 8.f;
        shell(8) = 2.f;
        shell(11) = 138.f;
        shell(40) = 1.f;
        shell(47) = 150.f;
    }
    float& B(long n) { return e().supports.legCheck(n); }
    std::vector<Posted> check() {
        return parse(test::messagesOf(tree_, [&] { ENBRCK(e()); }));
    }
};

TEST_F(EnBrackets, LoadLimitWithAndWithoutPad) {
    struct Case {
        float pad, lambda, K13, nu1, K1, sigmaB, Fmax;
        const char* why;
    };
    for (const Case& c : {Case{0.f, 2.23607f, 0.859255f, 0.178885f, 1.04692f, 180.593f, 26902.2f,
                               "no pad: factors 0.40 / 0.02, K14"},
                          Case{10.f, 2.79508f, 0.420191f, 0.223607f, 0.989252f, 170.646f, 59071.4f,
                               "pad 10: b2, factors 0.50 / 0.50, a + ep"}}) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand (above)", {show("pad", c.pad)}));
        M(kPad) = c.pad;
        EXPECT_TRUE(check().empty());
        EXPECT_FLOAT_EQ(B(19), 10000.f);
        EXPECT_NEAR(B(28), c.lambda, 1e-5f);
        EXPECT_NEAR(B(27), c.K13, 1e-6f);
        EXPECT_NEAR(B(29), c.nu1, 1e-6f);
        EXPECT_NEAR(B(31), 62.5f, 1e-4f);
        EXPECT_NEAR(B(30), 0.362319f, 1e-6f);
        EXPECT_NEAR(B(32), c.K1, 1e-5f);
        EXPECT_NEAR(B(33), c.sigmaB, 2e-3f);
        EXPECT_NEAR(B(34), c.Fmax, 0.2f);
        EXPECT_FLOAT_EQ(B(7), c.pad);
    }
}

// The geometry words: D 1000 (words 1, 23), e2 3000 and e2 / D = 3, b + tL = 162,
// b3 = 200 and 162 / 200 = 0.81, b + 4 tL = 198, 1.5 b + 2 tL = 249, b2 = 250, tL 12,
// W 40000, n 4, e 8, a 100, f 138 at 150 C; H and H / n stay 0.
TEST_F(EnBrackets, GeometryAndCopies) {
    check();
    const std::pair<long, float> words[] = {
        {1, 1000.f}, {2, 3000.f}, {3, 3.f},   {4, 162.f},   {5, 200.f},  {6, 0.81f},
        {7, 0.f},    {8, 198.f},  {9, 249.f}, {10, 250.f},  {11, 12.f},  {18, 40000.f},
        {20, 0.f},   {21, 4.f},   {22, 8.f},  {23, 1000.f}, {24, 100.f}, {25, 0.f},
        {26, 0.f},   {35, 138.f}, {36, 150.f}};
    for (const auto& [n, v] : words) EXPECT_FLOAT_EQ(B(n), v) << "word " << n;
}

// Where the Division 2 material step did not run (an EN 13445 job of an edition before
// 2011), the material record holds no stress: the check takes the shell's allowable
// stress of the support record (word 5) and its design temperature (word 37), here the
// 138 at 150 C of the fixture, and gives the same factors as with the recorded stress.
TEST_F(EnBrackets, WithoutTheMaterialRecordTheSupportRecordGivesTheStress) {
    constexpr long kRecordShellStress = 5, kRecordTemperature = 37;
    e().div2.recA(1)(11) = 0.f;
    e().div2.recA(1)(47) = 0.f;
    W(kRecordShellStress) = 138.f;
    W(kRecordTemperature) = 150.f;
    EXPECT_TRUE(check().empty());
    EXPECT_FLOAT_EQ(B(35), 138.f);
    EXPECT_FLOAT_EQ(B(36), 150.f);
    EXPECT_NEAR(B(30), 0.362319f, 1e-6f);  // nu2 = 62.5 / (1.25 x 138)
    EXPECT_NEAR(B(34), 26902.2f, 0.2f);    // F_max without a pad, as worked above
}

// A lateral moment (wind 50 N m = 50000 N mm): F = 10000 + 4 x 50000 / (4 x (1000 + 2 x
// 108)) = 10041.118. A load of 1.2e6 N: F = 300000 > F_max posts 823 (300000, 26902.2).
TEST_F(EnBrackets, BracketLoadAndItsMessage) {
    in(kSelection) = 3.f;
    M(kWindMoment) = 50.f;
    check();
    EXPECT_FLOAT_EQ(B(20), 50000.f);
    EXPECT_NEAR(B(19), 10041.118f, 2e-3f);

    in(kSelection) = 2.f;
    B(12) = 1.2e6f;
    const auto posted = check();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].number, 823);
    EXPECT_EQ(posted[0].component, 47);
    EXPECT_FLOAT_EQ(posted[0].v1, 300000.f);
    EXPECT_NEAR(posted[0].v2, 26902.2f, 0.2f);
}

// Without the shell's diameter, thickness or nominal design stress the check is not made:
// words 27 to 34 are 0, no message, a status-log line; the loads are still formed (the
// stress is missing when neither the material record nor the support record, word 5, holds
// it). No supports: terms of 0, every word a number.
TEST_F(EnBrackets, MissingShellDataSkipsTheCheck) {
    constexpr long kRecordShellStress = 5;
    for (const long word : {2L, 5L, 11L}) {
        SetUp();
        B(12) = 1.2e6f;
        e().div2.recA(1)(word) = 0.f;
        if (word == 2) e().div2.recA(1)(8) = 0.f;
        W(kRecordShellStress) = 0.f;
        EXPECT_TRUE(check().empty()) << word;
        for (long k = 27; k <= 34; ++k) EXPECT_EQ(B(k), 0.f) << word << ": " << k;
        EXPECT_GT(B(19), 0.f) << word;
    }
    EXPECT_TRUE(
        tree_.host.logged(" ENBRCK - the shell's diameter, thickness or nominal design "
                          "stress is not known"));
    SetUp();
    B(13) = 0.f;
    check();
    for (long k = 1; k <= 36; ++k) EXPECT_TRUE(std::isfinite(B(k))) << k;
    EXPECT_TRUE(tree_.host.logged(" ENBRCK - the number of supports is 0"));
}

// The vertical supports drive the three steps: a US unit of OD 48 in, shell 0.5 in with
// 0.125 in corrosion (ts 0.375), W 20000 lbf on four legs of the first standard size (b 6,
// least height 6, plate 0.375, lever 4, e 2.875), P 100 psi, S = SL = 20000 psi, EN rules.
// The pad left open takes ts = 0.375 (case 4); beta = 0.125, K4 = 0.00810246;
// h^2 = 6 x 48 x 20000 x 2.875 x K4 / ((25000 - 6400) x 0.140625) = 51.2981, h = 7.16227,
// 7.25 on the 1/8 step; thicknesses 0.0215517, 0.0273484, 0.0208333 and 6 / 16 = 0.375.
// The check then takes b3 = 7.25, the pad 0.375 with b2 = 7.25 + 2 and a = the lever 4.
TEST_F(Legs, TheVerticalSupportsDriveTheChecks) {
    constexpr long kShellSteel = 401, kSupportSteel = 402;
    test::FakeMaterialLibrary lib;
    lib.values[{kShellSteel, propcode::Allowable}] = 20000.f;
    lib.values[{kSupportSteel, propcode::Allowable}] = 20000.f;
    lib.values[{kSupportSteel, propcode::Yield}] = 30000.f;
    e().platform.setPropertySource(&lib);
    const std::pair<MasterCell, float> cells[] = {
        {{3, 1}, 48.f},           {{4, 1}, 0.5f},      {{6, 124}, 0.125f}, {{2, 1}, kShellSteel},
        {{2, 47}, kSupportSteel}, {{6, 123}, 20000.f}, {{12, 123}, 4.f},   {kPad, 0.f}};
    for (const auto& [cell, v] : cells) M(cell) = v;
    in(kSelection) = 2.f;
    float found = 0.f;
    const auto posted = parse(test::messagesOf(tree_, [&] { V_VERSUP(e(), 4.f, found); }));
    e().platform.setPropertySource(nullptr);
    EXPECT_TRUE(posted.empty());
    EXPECT_FLOAT_EQ(M(kPad), 0.375f);
    expectWords(e(),
                {{19, 0.125f, 0.f},
                 {20, 0.00810246f, 1e-8f},
                 {25, 7.16227f, 2e-5f},
                 {11, 7.25f, 0.f},
                 {30, 0.0215517f, 1e-7f},
                 {31, 0.0273484f, 1e-7f},
                 {32, 0.0208333f, 1e-7f},
                 {33, 0.375f, 0.f},
                 {14, 0.375f, 0.f}},
                "the first standard leg");
    EXPECT_FLOAT_EQ(M(kEnteredHeight), 7.25f) << "the height written back";
    const LegCheckResults& b = e().supports.legCheck;
    EXPECT_FLOAT_EQ(b(14), 7.25f);
    EXPECT_FLOAT_EQ(b(5), 7.25f);
    EXPECT_FLOAT_EQ(b(7), 0.375f);
    EXPECT_FLOAT_EQ(b(10), 9.25f);
    EXPECT_FLOAT_EQ(b(24), 4.f);
}

}  // namespace legs_test
}  // namespace
}  // namespace kalvo
