// The wind and seismic step. Expected values are worked by hand from the rules:
//   wind (ASCE 7)   qz = c Kz Kzt Kd I V^2, F = qz G Cf Af, Af = K D L / 144 (ft2),
//                   K 1.5 / 1.37 / 1.28 / 1.20 / 1.18 by D <= 36 / 54 / 78 / 102 in;
//   seismic (ASCE 7) SDS = 2/3 Fa Ss, Fp = 0.4 ap SDS W (1 + 2 z/h) / (R / Ie) within
//                   0.3 SDS Ie W and 1.6 SDS Ie W, vertical force 0.2 SDS W;
//   supports        horizontal: end loads over the saddle spacing, side loads 3 F h / B;
//                   vertical: F h / bolt circle, 0.2 SDS W + Fp h / bolt circle;
//   NBC             F = q Ce Cg Cp (D + 2t) x factor x (L + 2t), Ve = product of the inputs x W.

#include "supports/windqu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/windseismic.h"
#include "engine.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/files.h"
#include "support/run_tree.h"
#include "supports/records.h"

namespace kalvo {
namespace {
namespace windqu_test {

namespace hz = windrec::horizontal;
namespace vt = windrec::vertical;
namespace nbc = windrec::nbc;

// Cells are {column, slot}. Slots 122, 128 and 129 take results that the step also puts in the
// stored record, so most tests check both places.
constexpr MasterCell kShellOD{3, 1}, kOrientation{8, 123}, kUnits{4, 124}, kWeight{19, 124},
    kLength{6, 15}, kHalfRef{6, 13}, kGravity{13, 129}, kSaddleHeight{10, 47}, kBaseWidth{3, 121},
    kEdge{6, 121}, kKettleOD{3, 127}, kGoverning{11, 122}, kWindMoment{14, 122},
    kSeismicMoment{15, 122}, kWindSupport{16, 129}, kSeismicSupport{17, 129}, kEndWind{18, 129},
    kSideWind{19, 129}, kSeismic1{20, 129}, kSeismic2{21, 129}, kLongitudinal{21, 128};
constexpr MasterCell Material(long s) {
    return {2, s};
}
constexpr MasterCell Position(long s) {
    return {6, s};
}
constexpr MasterCell Thickness(long s) {
    return {4, s};
}
constexpr MasterCell TypeCode(long s) {
    return {1, s};
}
// The given thickness of flange slot s is held 14 slots further on in column 28: flange 18 looks
// at {28, 32}. A value there means the user fixed the thickness.
constexpr MasterCell GivenFlangeThickness(long s) {
    return {28, s + 14};
}
// Nozzle n occupies slot 60 + n, so nozzles are numbered from 1.
constexpr MasterCell NozzleAngle(long n) {
    return {7, 60 + n};
}
constexpr MasterCell NozzleProjection(long n) {
    return {12, 60 + n};
}

// Relative tolerance of the hand-worked values (six significant digits).
float tol(float expected) {
    // The floor of 1 keeps the tolerance from vanishing for an expected 0 or a small coefficient,
    // which get 2e-5. For 3476.19 it is about 0.07.
    return 2e-5f * std::max(1.f, std::fabs(expected));
}

// Fixture that runs the whole step with an open results file. A test fills master cells and
// inputs, calls run(), then checks three outputs: the stored record through word(), the master
// cells through M(), and the key lines through keys(). The standard bolt offset comes from a
// lambda that counts its calls.
class WindSeismic : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    // Valid after run(), which reads the stored record back into this side of the store.
    float word(long w) { return e().store.in(w); }

    void units(float system) {
        M(kUnits) = system;
        // The unit cell and the length factor have to agree, because the step converts millimetres
        // to inches with this factor. Systems 2 and 3 both use 25.4.
        e().run.rc(rc::LengthUnitsPerInch) = system >= 2.f ? 25.4f : 1.f;
    }
    // Vertical, US: D 48, L 480, W 20000, four supports at 300, the centre of gravity at 240.
    void vertical() {
        units(1.f);
        M(kOrientation) = 2.f;
        M(kShellOD) = 48.f;
        M(kLength) = 480.f;
        M(kWeight) = 20000.f;
        // A material in a slot is what makes a support exist; clearing these four leaves the
        // vessel without supports.
        for (long s = 47; s <= 50; ++s) M(Material(s)) = 1.f;
        M(Position(47)) = 300.f;
        M(kHalfRef) = 480.f;
        // With the support at 300 both distances are 60 in here, to the centre of gravity and to
        // mid-height (480 / 2 = 240). The SI test separates them.
        M(kGravity) = 240.f;
    }
    // Horizontal, US: D 48, L 240, saddle height 30, W 20000, saddles at 40 and 200, base 40.
    void horizontal() {
        units(1.f);
        M(kOrientation) = 1.f;
        M(kShellOD) = 48.f;
        M(kLength) = 240.f;
        M(kSaddleHeight) = 30.f;
        M(kWeight) = 20000.f;
        // Two saddles with materials, at 40 and 200, give the spacing of 160 / 12 = 13.333 ft.
        M(Material(47)) = 1.f;
        M(Material(48)) = 1.f;
        M(Position(47)) = 40.f;
        M(Position(48)) = 200.f;
        M(kBaseWidth) = 40.f;
    }
    // Starts a new run inside one test, so offsets, edge distance and inputs of the case before do
    // not reach the next. Units and geometry have to be set again afterwards. standardOffset_
    // keeps whatever a test gave it.
    void nextJob() {
        e().beginRun();
        tree_.setPaths();
        tree_.host.logs.clear();
        keys_.clear();
        offsetCalls_ = 0;
    }
    // Runs the step with the results file open; keeps the key lines written and reads the
    // stored record back into CompRecIn.
    void run(float offset = 0.f) {
        offset_ = offset;
        const std::string path = tree_.job + "wind.RES";
        // A file left from an earlier run() in the same test must not add its keys to this one.
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        // Marks the output words with 7 beforehand, so a word the step neither computes nor clears
        // would be read back as 7 instead of 0.
        e().store.out.fill(7.f);
        // The offset and the flag are passed as fields because the step writes to them; tests read
        // offset_ and flag_ after run().
        V_WINDQU(e(), offset_, flag_, routines_);
        // Closed before the file is read below, so that buffered lines are on disk.
        CloseResultsFile(e());
        // s holds the text still to be read and loses one line per pass. A last line without a
        // line end is taken whole and s becomes empty, which ends the loop.
        for (std::string s = test::readFile(path), line; !s.empty();) {
            const auto eol = s.find('\n');
            line = s.substr(0, eol);
            s = eol == std::string::npos ? "" : s.substr(eol + 1);
            // Messages share the results file with the keys; they and blank lines are dropped, so
            // the tests compare keys alone.
            if (line.rfind("Message,", 0) != 0 && !line.empty()) keys_.push_back(line);
        }
        // A failure leaves run() but not the test that called it.
        ASSERT_TRUE(readWindSeismicRecord(e()));
    }
    // The key names written, in order, and the value of each.
    std::vector<std::pair<std::string, float>> keys() const {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& l : keys_) {
            const auto comma = l.find(',');
            // The text up to the first comma is the name. stof reads the number after it and
            // throws if there is none, so a malformed key line ends the test.
            out.emplace_back(l.substr(0, comma), std::stof(l.substr(comma + 1)));
        }
        return out;
    }
    // Counts lines rather than just finding one, which lets tests insist that a status line
    // appears once per run.
    long logsNaming(const std::string& part) const {
        return std::count_if(
            tree_.host.logs.begin(), tree_.host.logs.end(),
            [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Order matters as well as content, since some names occur twice once the NBC loads are
    // written. The size is checked first because the loop indexes both lists.
    void expectKeys(const std::vector<std::pair<std::string, float>>& expected) {
        const auto got = keys();
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, expected[i].first) << "key " << i;
            EXPECT_NEAR(got[i].second, expected[i].second, tol(expected[i].second)) << got[i].first;
        }
    }
    // Looks at the 200 record words, the complete master array and the keys. An infinity produced
    // in one formula can turn up far from its source.
    void expectAllFinite() {
        for (long w = 1; w <= 200; ++w) EXPECT_TRUE(std::isfinite(word(w))) << "word " << w;
        for (long c = 1; c <= MasterArray::kColumns; ++c)
            for (long s = 1; s <= MasterArray::kSlots; ++s)
                EXPECT_TRUE(std::isfinite(e().master.M(c, s))) << "M(" << c << "," << s << ")";
        for (const auto& [name, value] : keys()) EXPECT_TRUE(std::isfinite(value)) << name;
    }

    struct WordCase {
        long word;
        float expected;
        const char* why;
    };
    // Compares record words with hand values; the trace adds the formula to a failure, so the
    // wrong step of the calculation can be seen from the output.
    void expectWords(std::initializer_list<WordCase> cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(
                test::caseTrace(c.why, "worked by hand",
                                {test::show("word", c.word), test::show("expected", c.expected)}));
            EXPECT_NEAR(word(c.word), c.expected, tol(c.expected));
        }
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    std::vector<std::string> keys_;
    float offset_ = 0.f, flag_ = -1.f;
    int offsetCalls_ = 0;
    // Bolt offset and radial extent the lambda below returns. It reads them when called, so a test
    // may change them after construction.
    float standardOffset_ = 4.f, standardExtent_ = 6.f;
    WindRoutines routines_{
        [this](Engine&, std::int64_t, float, std::int64_t, float& offset, float& extent) {
            // The count shows whether the step needed a standard size at all; saddles, a given
            // offset and an offset already above 0 must leave it unchanged.
            ++offsetCalls_;
            offset = standardOffset_;
            extent = standardExtent_;
        }};
};

TEST_F(WindSeismic, VerticalUnitOnFourLegs) {
    vertical();
    run();
    // K = 1.37 (D <= 54), De = 65.76, Af = 65.76 x 480 / 144, hn = 40 ft: Kz 1.04;
    // qz = 0.00256 x 1.04 x 100^2; F = 26.624 x 0.85 x 0.63 x 219.2.
    // Site class B: Fa = 1, SDS = 2/3 x 0.5; Fp = 0.4 x SDS x W x 2 / 3 below 0.3 SDS W.
    // Bolt circle (2 x 4 + 48) / 12; lever (300 - 240) / 12.
    expectWords({{windrec::EffectiveDiameter, 65.76f, "De = 1.37 x 48"},
                 {windrec::ProjectedArea, 219.2f, "Af"},
                 {windrec::ExposureKz, 1.04f, "hn 40 ft"},
                 {windrec::WindSpeed, 100.f, "US default V"},
                 {windrec::VelocityPressure, 26.624f, "qz"},
                 {windrec::WindForceComputed, 3125.168f, "qz G Cf Af"},
                 {windrec::WindForce, 3125.168f, "no given force"},
                 {windrec::Sds, 0.3333333f, "SDS"},
                 {windrec::Fp, 1777.778f, "0.4 SDS W (1 + 1) / 3"},
                 {windrec::FpUpper, 10666.67f, "1.6 SDS W"},
                 {windrec::FpLower, 2000.f, "0.3 SDS W"},
                 {windrec::FpLimited, 2000.f, "the lower limit governs"},
                 {windrec::SeismicForce, 2000.f, "Fs"},
                 {windrec::VerticalSeismic, 1333.333f, "0.2 SDS W"},
                 {vt::BoltCircle, 4.666667f, "(8 + 48) / 12"},
                 {vt::GravityDistance, 5.f, "(300 - 240) / 12"},
                 {vt::HalfHeightDistance, 5.f, "|300 - 480 / 2| / 12"},
                 {vt::WindForce, 3125.168f, "qz G Cf x side area"},
                 {vt::WindOnSupport, 3348.394f, "3125.168 x 5 / 4.6667"},
                 {vt::SeismicOnSupport, 3476.190f, "1333.33 + 2000 x 5 / 4.6667"},
                 {vt::GoverningLoad, 3476.190f, "the seismic load governs"},
                 {windrec::SeismicLever, 5.f, "support to centre of gravity"},
                 {windrec::WindMoment, 15625.84f, "3125.168 x 5"},
                 {windrec::SeismicMoment, 10000.f, "2000 x 5"}});
    // The loads on one support and the moments are repeated in master cells, so these must equal
    // the record words above.
    EXPECT_NEAR(M(kGoverning), 3476.190f, tol(3476.19f));
    EXPECT_NEAR(M(kWindMoment), 15625.84f, tol(15625.84f));
    EXPECT_NEAR(M(kSeismicMoment), 10000.f, tol(10000.f));
    EXPECT_NEAR(M(kWindSupport), 3348.394f, tol(3348.39f));
    EXPECT_NEAR(M(kSeismicSupport), 3476.190f, tol(3476.19f));
    // Three keys in fixed order: the governing load, then wind, then seismic. Governing is the
    // larger of the two, here the seismic 3476.19.
    expectKeys(
        {{"WindSeismicLoad", 3476.190f}, {"WindLoad", 3348.394f}, {"SeismicLoad", 3476.190f}});
    // run() passed an offset of 0, which makes the step ask for the standard one.
    EXPECT_EQ(offset_, 4.f) << "the standard offset";
    EXPECT_EQ(offsetCalls_, 1);
    EXPECT_EQ(e().supports.windRadialExtent, 6.f);
    // The field starts at -1, so a 0 shows that the step wrote it.
    EXPECT_EQ(flag_, 0.f);
    EXPECT_EQ(logsNaming(" V_WINDQU - Calculating wind and seismic loads"), 1);
    EXPECT_EQ(tree_.host.logs.size(), 1u) << "no other status line";
    EXPECT_EQ(word(150), 0.f) << "words the step does not fill are stored as 0";
}

TEST_F(WindSeismic, HorizontalUnitOnTwoSaddles) {
    horizontal();
    run();
    // Kz 0.85 whatever the height; qz = 0.00256 x 0.85 x 100^2 = 21.76; Af = 65.76 x 240 / 144
    // = 109.6; Ht = 48 (no nozzles): wind lever 24 / 12; seismic lever 30 / 12.
    expectWords({{windrec::ExposureKz, 0.85f, "horizontal unit"},
                 {windrec::VelocityPressure, 21.76f, "qz"},
                 {windrec::WindForce, 1277.112f, "21.76 x 0.85 x 0.63 x 109.6"},
                 {windrec::WindLever, 2.f, "48 x 0.5 / 12"},
                 {windrec::SeismicLever, 2.5f, "30 / 12"},
                 {windrec::UnitHeight, 5.24f, "30 / 12 + 32.88 / 12"},
                 {hz::EndArea, 23.58582f, "pi / 4 x 5.48^2"},
                 {hz::LongitudinalWind, 274.8333f, "11.65248 x 23.58577"},
                 {hz::SaddleSpacing, 13.33333f, "(200 - 40) / 12"},
                 {hz::LongSeismicPerSaddle, 375.f, "2000 x 2.5 / 13.333"},
                 {hz::LongWindPerSaddle, 51.53119f, "274.833 x 2.5 / 13.333"},
                 {hz::TransverseWindHalf, 638.5559f, "0.5 x 11.65248 x 109.6"},
                 {hz::SaddleBaseWidth, 3.333333f, "40 / 12"},
                 {hz::TransverseSeismic, 4500.f, "3 x 2000 x 2.5 / 3.3333"},
                 {hz::TransverseWind, 1436.751f, "3 x 638.556 x 2.5 / 3.3333"},
                 {hz::WindOnSaddle, 1436.751f, "larger of 51.53 and 1436.75"},
                 {hz::SeismicPlusVertical, 5833.333f, "4500 + 1333.33"},
                 {hz::SeismicLessVertical, 3166.667f, "4500 - 1333.33"},
                 {hz::SeismicOnSaddle, 5833.333f, "larger of the two"},
                 {hz::GoverningLoad, 5833.333f, "seismic governs"},
                 {hz::LeverHeight, 2.5f, "the seismic lever"}});
    // Each moment uses the design force and its own lever: 1277.112 x 2 = 2554.224 for wind and
    // 2000 x 2.5 = 5000 for seismic.
    EXPECT_NEAR(M(kWindMoment), 2554.224f, tol(2554.224f));
    EXPECT_NEAR(M(kSeismicMoment), 5000.f, tol(5000.f));
    // The share per saddle along the vessel is the seismic 375, as the wind gives just 51.53.
    EXPECT_NEAR(M(kLongitudinal), 375.f, tol(375.f));
    EXPECT_NEAR(M(kEndWind), 274.8330f, tol(274.833f));
    EXPECT_NEAR(M(kSideWind), 638.5559f, tol(638.556f));
    // Both cells hold the full seismic force, unlike the side wind above, which is stored as half.
    EXPECT_NEAR(M(kSeismic1), 2000.f, tol(2000.f)) << "Fs";
    EXPECT_NEAR(M(kSeismic2), 2000.f, tol(2000.f)) << "Fs";
    EXPECT_NEAR(M(kGoverning), 5833.333f, tol(5833.33f));
    expectKeys(
        {{"WindSeismicLoad", 5833.333f}, {"WindLoad", 1436.751f}, {"SeismicLoad", 5833.333f}});
    EXPECT_EQ(offsetCalls_, 0) << "no standard offsets for saddles";
}

TEST_F(WindSeismic, VerticalUnitInSiUnits) {
    units(2.f);
    M(kOrientation) = 2.f;
    M(kShellOD) = 1219.2f;  // 48 in
    M(kLength) = 10000.f;   // hn 10 m: Kz 1.04
    M(kWeight) = 100000.f;  // N
    for (long s = 47; s <= 50; ++s) M(Material(s)) = 1.f;
    M(Position(47)) = 5000.f;
    // The mid-height reference is left unset, so the lever of 2 m can come from the centre of
    // gravity alone.
    M(kGravity) = 3000.f;
    // A given offset goes straight into the bolt circle, and no standard size is looked up.
    in(in::AnchorBoltOffsetGiven) = 100.f;
    run();
    // Af = 65.76 x 393.70 / 144 x 0.0929 = 16.70249 m2; F = 1274.297 x 0.85 x 0.63 x Af;
    // lengths in millimetres over 1000: lever 2 m, bolt circle (200 + 1219.2) / 1000.
    // Fs = 0.3 x 1/3 x 100000 = 10000 N; vertical 0.2 x 1/3 x 100000.
    expectWords({{vt::WindForce, 11397.55f, "qz G Cf x side area"},
                 {vt::GravityDistance, 2.f, "(5000 - 3000) / 1000"},
                 {vt::BoltCircle, 1.4192f, "(2 x 100 + 1219.2) / 1000"},
                 {vt::WindOnSupport, 16061.94f, "11397.55 x 2 / 1.4192"},
                 {vt::SeismicOnSupport, 20759.11f, "6666.67 + 10000 x 2 / 1.4192"}});
    // Lengths are divided by 1000 before the product, so moments are in N m: 11397.55 x 2 =
    // 22795.1.
    EXPECT_NEAR(M(kWindMoment), 22795.10f, tol(22795.1f)) << "N m";
    EXPECT_NEAR(M(kSeismicMoment), 20000.f, tol(20000.f)) << "N m";
    EXPECT_EQ(offsetCalls_, 0) << "the given offset";
}

TEST_F(WindSeismic, OverallHeightOfAHorizontalUnitFromItsNozzles) {
    horizontal();
    // The kettle diameter takes the place of the shell's 48 in the overall height.
    M(kKettleOD) = 60.f;
    const std::pair<float, float> nozzles[] = {
        {180.f, 10.f}, {180.f, 9.f}, {0.f, 8.f}, {90.f, 100.f}};
    for (long n = 1; n <= 4; ++n) {
        M(NozzleAngle(n)) = nozzles[n - 1].first;
        M(NozzleProjection(n)) = nozzles[n - 1].second;
    }
    run();
    // Ht = 10 (largest at 180) + 60 (kettle shell) + 8 (at 0); the 90 degree nozzle is no part.
    expectWords({{windrec::WindLever, 3.25f, "78 x 0.5 / 12"}});
}

// The effective diameter factor at its steps, the SI wind constants, the given inputs.
struct WindCase {
    const char* why;
    float units, od, length;
    std::vector<std::pair<long, float>> inputs;
    // One record word is checked per row, so a row may ignore the rest of the record.
    long word;
    float expected;
};
// The upper end of a diameter step still belongs to it. At 36 in the factor is 1.5 and De is 54,
// while 36.01 x 1.37 gives a smaller 49.33. Given values replace the computed ones and are
// converted on the way: a pressure of 0.2 is stored as 28.8 and a lever of 600 in as 600 / 12 = 50
// ft.
const WindCase kWind[] = {
    {"D = 36 in exactly: K 1.5", 1, 36, 480, {}, windrec::EffectiveDiameter, 54.f},
    {"D = 36.01 in: K 1.37", 1, 36.01f, 480, {}, windrec::EffectiveDiameter, 49.3337f},
    {"D = 102 in: K 1.20", 1, 102, 480, {}, windrec::EffectiveDiameter, 122.4f},
    {"D = 120 in: K 1.18", 1, 120, 480, {}, windrec::EffectiveDiameter, 141.6f},
    {"given De of 50 in",
     1,
     48,
     480,
     {{in::EffectiveDiameterGiven, 50}},
     windrec::EffectiveDiameter,
     50.f},
    {"SI without a wind speed: V 161 km/h", 2, 1219.2f, 10000, {}, windrec::WindSpeed, 161.f},
    {"SI: c = 0.04727", 2, 1219.2f, 10000, {}, windrec::PressureConstant, 0.04727f},
    {"SI: hn = 10000 / 25.4 / 12 x 0.3048 = 10 m",
     2,
     1219.2f,
     10000,
     {},
     windrec::UnitHeight,
     10.f},
    {"SI: Kz 1.04 between 9.144 and 12.192 m", 2, 1219.2f, 10000, {}, windrec::ExposureKz, 1.04f},
    {"SI: qz = 0.04727 x 1.04 x 161^2",
     2,
     1219.2f,
     10000,
     {},
     windrec::VelocityPressure,
     1274.297f},
    {"SI: Af = 65.76 x 393.7 / 144 x 0.0929",
     2,
     1219.2f,
     10000,
     {},
     windrec::ProjectedArea,
     16.70249f},
    {"metric: c = 0.00482", 3, 1219.2f, 10000, {}, windrec::PressureConstant, 0.00482f},
    {"hn 15 ft: Kz 0.85", 1, 48, 180, {}, windrec::ExposureKz, 0.85f},
    {"hn 60 ft: Kz 1.13", 1, 48, 720, {}, windrec::ExposureKz, 1.13f},
    {"given qz of 0.2 psf x 144",
     1,
     48,
     480,
     {{in::VelocityPressureGiven, 0.2f}},
     windrec::VelocityPressure,
     28.8f},
    {"given qz of 0.01 bar x 100000",
     2,
     1219.2f,
     10000,
     {{in::VelocityPressureGiven, 0.01f}},
     windrec::VelocityPressure,
     1000.f},
    {"given V 120: qz = 0.00256 x 1.04 x 14400",
     1,
     48,
     480,
     {{in::BasicWindSpeed, 120}},
     windrec::VelocityPressure,
     38.33856f},
    {"given lever of 600 in", 1, 48, 480, {{in::LeverArmGiven, 600}}, windrec::WindLever, 50.f},
    {"given length 240 in: Af = 65.76 x 240 / 144",
     1,
     48,
     480,
     {{in::WindLengthGiven, 240}},
     windrec::ProjectedArea,
     109.6f},
};

TEST_F(WindSeismic, WindRules) {
    for (const auto& c : kWind) {
        SCOPED_TRACE(
            test::caseTrace(c.why, "worked by hand", {test::show("expected", c.expected)}));
        // Each row needs its own run, or a given value of one row would still be set in the next.
        nextJob();
        units(c.units);
        // No support material is set, so the step works out the general wind values and no loads
        // on supports.
        M(kOrientation) = 2.f;
        M(kShellOD) = c.od;
        M(kLength) = c.length;
        for (const auto& [id, value] : c.inputs) in(id) = value;
        run();
        EXPECT_NEAR(word(c.word), c.expected, tol(c.expected));
    }
}

// Site coefficients of ASCE 7 Tables 11.4-1 and 11.4-2, the risk categories.
struct SeismicCase {
    const char* why;
    std::vector<std::pair<long, float>> inputs;
    // The record word the row looks at; inputs not listed in the row keep their defaults.
    long word;
    float expected;
};
// Between two columns the coefficient is interpolated, and at the first and last column the table
// value holds. Rows without a spectral value use the defaults Ss 0.5 and S1 0.2. For the force
// limits, 0.4 x 2.5 x 1/3 x 20000 x 2 = 13333 is cut to 10666.67 at R 1, while R 2.5 brings it to
// 5333.33, inside the limits.
const SeismicCase kSeismic[] = {
    {"class C, Ss 0.6: 1.1 + 0.15 x 0.1 / 0.25",
     {{in::SiteClass, 3}, {in::SpectralSs, 0.6f}},
     windrec::SiteFa,
     1.16f},
    {"class B: Fa 1 for any Ss",
     {{in::SiteClass, 2}, {in::SpectralSs, 1.7f}},
     windrec::SiteFa,
     1.f},
    {"class B: Fv 1 for any S1",
     {{in::SiteClass, 2}, {in::SpectralS1, 0.45f}},
     windrec::SiteFv,
     1.f},
    {"class A: Fa 0.8", {{in::SiteClass, 1}}, windrec::SiteFa, 0.8f},
    {"class D, Ss 0.25: first value",
     {{in::SiteClass, 4}, {in::SpectralSs, 0.25f}},
     windrec::SiteFa,
     1.6f},
    {"class D, Ss 1.25: last value",
     {{in::SiteClass, 4}, {in::SpectralSs, 1.25f}},
     windrec::SiteFa,
     1.0f},
    {"class F takes row E: Ss 0.5",
     {{in::SiteClass, 6}, {in::SpectralSs, 0.5f}},
     windrec::SiteFa,
     1.7f},
    {"class D, S1 0.25: 1.8 + 0.05 x 0.2 / 0.1",
     {{in::SiteClass, 4}, {in::SpectralS1, 0.25f}},
     windrec::SiteFv,
     1.9f},
    {"class E, S1 0.6: last value",
     {{in::SiteClass, 5}, {in::SpectralS1, 0.6f}},
     windrec::SiteFv,
     2.4f},
    {"default S1 0.2 on class C: grid point", {{in::SiteClass, 3}}, windrec::SiteFv, 1.6f},
    {"class 7 takes class D: Ss 0.5", {{in::SiteClass, 7}}, windrec::SiteFa, 1.4f},
    {"class 7 is stored as D", {{in::SiteClass, 7}}, windrec::SiteClass, 4.f},
    {"risk category 3: Ie 1.25", {{in::RiskCategory, 3}}, windrec::SeismicImportance, 1.25f},
    {"seismic risk category 4 wins over 1198",
     {{in::RiskCategory, 3}, {in::SeismicRiskCategory, 4}},
     windrec::SeismicImportance,
     1.5f},
    {"risk category 5: Ie 0", {{in::RiskCategory, 5}}, windrec::SeismicImportance, 0.f},
    {"risk category 5: Fp 0", {{in::RiskCategory, 5}}, windrec::FpLimited, 0.f},
    {"given Ie 2 with category 5",
     {{in::RiskCategory, 5}, {in::SeismicImportanceGiven, 2}},
     windrec::SeismicImportance,
     2.f},
    {"ap 2.5, R 1: Fp 0.4 x 2.5 x SDS W x 2 above 1.6 SDS W",
     {{in::AmplificationFactor, 2.5f}, {in::ResponseModificationR, 1.f}},
     windrec::FpLimited,
     10666.67f},
    {"ap 2.5, R 2.5: Fp 0.4 x 2.5 x SDS W x 2 / 2.5 within the limits",
     {{in::AmplificationFactor, 2.5f}, {in::ResponseModificationR, 2.5f}},
     windrec::FpLimited,
     5333.333f},
};

TEST_F(WindSeismic, SeismicRules) {
    for (const auto& c : kSeismic) {
        SCOPED_TRACE(test::caseTrace(c.why, "ASCE 7 Tables 11.4-1, 11.4-2; worked by hand",
                                     {test::show("expected", c.expected)}));
        nextJob();
        // Supplies the weight of 20000 that the Fp rows need. It comes before the inputs, though
        // it touches none of them.
        vertical();
        for (const auto& [id, value] : c.inputs) in(id) = value;
        run();
        EXPECT_NEAR(word(c.word), c.expected, tol(c.expected));
    }
}

TEST_F(WindSeismic, SiteClassOutsideAToFTakesDWithOneStatusLine) {
    vertical();
    in(in::SiteClass) = 7.f;
    run();
    // Both Fa and Fv use the class, yet the substitution is reported once.
    EXPECT_EQ(logsNaming("site class outside A to F"), 1);
    EXPECT_NEAR(word(windrec::SiteFv), 2.0f, tol(2.f)) << "row D at S1 0.2";
}

TEST_F(WindSeismic, GivenForcesReplaceOnlyTheDesignForces) {
    vertical();
    // A given force replaces the design force, and with it the moments. The loads on the supports
    // still come from the computed pressure and Fp, so they equal those of the plain vertical
    // unit.
    in(in::WindForceGiven) = 5000.f;
    in(in::SeismicForceGiven) = 3000.f;
    run();
    expectWords({{windrec::WindForce, 5000.f, "given wind force"},
                 {windrec::WindForceGiven, 5000.f, "kept as given"},
                 {windrec::WindForceComputed, 3125.168f, "computed force stays"},
                 {windrec::SeismicForce, 3000.f, "given seismic force"},
                 {windrec::SeismicGiven, 3000.f, "kept as given"},
                 {windrec::SeismicComputed, 2000.f, "computed Fp stays"},
                 {vt::WindOnSupport, 3348.394f, "the support wind load from qz"},
                 {vt::SeismicOnSupport, 3476.190f, "the support seismic load from Fp"},
                 {windrec::WindMoment, 25000.f, "5000 x 5"},
                 {windrec::SeismicMoment, 15000.f, "3000 x 5"}});
}

TEST_F(WindSeismic, NoSupportMaterialWritesMomentsButNoLoads) {
    vertical();
    // vertical() has set four supports; without their materials the lever falls back to half the
    // length.
    for (long s = 47; s <= 50; ++s) M(Material(s)) = 0.f;
    run();
    // Lever L / 12 x 0.5 = 20 ft.
    EXPECT_NEAR(M(kWindMoment), 62503.36f, tol(62503.36f));
    // 2000 x 20 = 40000, whereas with supports the lever is 5 ft and the moment 10000.
    EXPECT_NEAR(M(kSeismicMoment), 40000.f, tol(40000.f));
    // No support means no load per support: the governing cell stays 0, no key is written and no
    // bolt offset is looked up.
    EXPECT_EQ(M(kGoverning), 0.f);
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(offsetCalls_, 0);
}

TEST_F(WindSeismic, NbcLoadsOnSaddles) {
    horizontal();
    // The reference pressure and the three factors switch on the NBC wind. The factor 1.5 in the
    // hand values is not one of them: the step takes it from the 48 in diameter.
    in(in::NbcReferencePressure) = 0.01f;
    in(in::NbcCe) = 1.f;
    in(in::NbcCg) = 1.f;
    in(in::NbcCp) = 1.f;
    // Ve = 0.2 x 1 x 1 x 1 x W = 4000; V = 4000 / 2 x 1.
    in(in::NbcSeismicInput(1)) = 0.2f;
    in(in::NbcSeismicInput(8)) = 1.f;
    in(in::NbcSeismicInput(4)) = 1.f;
    in(in::NbcSeismicInput(5)) = 1.f;
    // The one input that is not a plain multiplier: V = Ve / 2 x 1. It differs from 1 so that V,
    // 2000, can be told from Ve, 4000.
    in(in::NbcSeismicInput(6)) = 2.f;
    in(in::NbcSeismicInput(7)) = 1.f;
    run();
    // Side: 0.01 x 48 x 1.5 x 240 = 172.8; end: 0.01 x pi/4 x 48^2; lever 2.5 ft, spacing
    // 13.333 ft, base 3.3333 ft.
    expectWords({{nbc::SideWind, 172.8f, "q (D + 2t) 1.5 (L + 2t)"},
                 {nbc::EndArea, 1809.557f, "pi / 4 x 48^2"},
                 {nbc::EndWind, 18.09557f, "0.01 x 1809.557"},
                 {nbc::HalfSideWind, 86.4f, "half the side force"},
                 {nbc::TransverseWind, 194.4f, "3 x 86.4 x 2.5 / 3.3333"},
                 {nbc::LongWindPerSaddle, 3.392919f, "18.0956 x 2.5 / 13.333"},
                 {nbc::WindOnSaddle, 194.4f, "larger"},
                 {nbc::ElasticSeismic, 4000.f, "Ve"},
                 {nbc::SeismicForce, 2000.f, "Ve / 2 x 1"},
                 {nbc::TransverseSeismic, 9000.f, "3 x 4000 x 2.5 / 3.3333"},
                 {nbc::LongSeismicPerSaddle, 750.f, "4000 x 2.5 / 13.333"},
                 {nbc::GoverningLoad, 9000.f, "larger of 9000 and 194.4"},
                 {nbc::WindMoment, 432.f, "172.8 x 2.5"},
                 {nbc::GoverningSeismic, 4000.f, "larger of Ve and V"},
                 {nbc::SeismicMoment, 10000.f, "4000 x 2.5"}});
    // The NBC loads replace the ASCE 7 ones in the master cells even when they are smaller: 194.4
    // here against 1436.751 before.
    EXPECT_NEAR(M(kWindSupport), 194.4f, tol(194.4f));
    EXPECT_NEAR(M(kSeismicSupport), 9000.f, tol(9000.f));
    EXPECT_NEAR(M(kEndWind), 18.09557f, tol(18.1f));
    EXPECT_NEAR(M(kSideWind), 86.4f, tol(86.4f));
    // Both seismic cells take the larger of Ve and V, which is Ve = 4000.
    EXPECT_EQ(M(kSeismic1), 4000.f);
    EXPECT_EQ(M(kSeismic2), 4000.f);
    EXPECT_NEAR(M(kLongitudinal), 750.f, tol(750.f));
    EXPECT_NEAR(M(kGoverning), 9000.f, tol(9000.f));
    // Again a replacement, not a maximum: ASCE 7 alone gives 2554.224 for this vessel.
    EXPECT_NEAR(M(kWindMoment), 432.f, tol(432.f));
    EXPECT_NEAR(M(kSeismicMoment), 10000.f, tol(10000.f));
    // The three ASCE 7 keys come first with their own values, then the NBC ones. In the second
    // group the governing load comes last and has its own name.
    expectKeys({{"WindSeismicLoad", 5833.333f},
                {"WindLoad", 1436.751f},
                {"SeismicLoad", 5833.333f},
                {"WindLoad", 194.4f},
                {"SeismicLoad", 9000.f},
                {"WindSeismicLoad-NBC", 9000.f}});
}

TEST_F(WindSeismic, NbcInputsOnAVerticalUnitGiveNoSupportLoads) {
    vertical();
    // Wind inputs alone, without the NBC seismic ones, so just the wind side of the results may
    // change.
    in(in::NbcReferencePressure) = 0.01f;
    in(in::NbcCe) = 1.f;
    in(in::NbcCg) = 1.f;
    in(in::NbcCp) = 1.f;
    run();
    // Side: 0.01 x 48 x 1.5 x 480 = 345.6 lbf; on the lever of 5 ft, 1728.
    expectWords({{nbc::SideWind, 345.6f, "q D 1.5 L"},
                 {nbc::HalfSideWind, 172.8f, "half"},
                 {nbc::WindMoment, 1728.f, "345.6 x 5"},
                 {nbc::WindOnSaddle, 0.f, "no saddle loads"},
                 {nbc::GoverningLoad, 0.f, "no saddle loads"}});
    EXPECT_NEAR(M(kWindMoment), 1728.f, tol(1728.f)) << "the NBC wind moment replaces ASCE 7's";
    EXPECT_NEAR(M(kSeismicMoment), 10000.f, tol(10000.f)) << "no NBC seismic force: ASCE 7's stays";
    // The support loads stay those of ASCE 7, because the NBC formulas for them apply to saddles.
    EXPECT_NEAR(M(kGoverning), 3476.190f, tol(3476.19f));
    // The same three keys as without NBC inputs; no NBC key follows.
    expectKeys(
        {{"WindSeismicLoad", 3476.190f}, {"WindLoad", 3348.394f}, {"SeismicLoad", 3476.190f}});
    // One status line reports that the NBC support loads were not worked out.
    EXPECT_EQ(logsNaming("NBC support loads"), 1);
    expectAllFinite();
}

TEST_F(WindSeismic, NbcInputsOnAHorizontalUnitWithoutSupports) {
    horizontal();
    // horizontal() has placed two saddles; clearing their materials removes them, while the saddle
    // height still gives the lever.
    M(Material(47)) = 0.f;
    M(Material(48)) = 0.f;
    in(in::NbcReferencePressure) = 0.01f;
    in(in::NbcCe) = 1.f;
    in(in::NbcCg) = 1.f;
    in(in::NbcCp) = 1.f;
    run();
    // Side: 0.01 x 48 x 1.5 x 240 = 172.8 on the seismic lever 30 / 12 = 2.5 ft; no NBC
    // seismic force: the ASCE 7 seismic moment 2000 x 2.5 stays.
    EXPECT_NEAR(word(nbc::WindMoment), 432.f, tol(432.f));
    // The wind moment is replaced although no saddle exists, as it needs a lever but no spacing or
    // base width.
    EXPECT_NEAR(M(kWindMoment), 432.f, tol(432.f));
    EXPECT_NEAR(M(kSeismicMoment), 5000.f, tol(5000.f));
    EXPECT_EQ(word(nbc::GoverningLoad), 0.f);
    EXPECT_EQ(M(kGoverning), 0.f);
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(logsNaming("NBC support loads"), 1);
    expectAllFinite();
}

TEST_F(WindSeismic, ZeroDivisorsGiveZeroLoadsAndAStatusLine) {
    horizontal();
    M(Position(48)) = 40.f;  // both saddles at one place
    M(kBaseWidth) = 0.f;
    // The NBC inputs are on, so its divisions by spacing and base width are tried with 0 as well.
    in(in::NbcReferencePressure) = 0.01f;
    in(in::NbcCe) = 1.f;
    in(in::NbcCg) = 1.f;
    in(in::NbcCp) = 1.f;
    run();
    expectWords({{hz::LongSeismicPerSaddle, 0.f, "over no spacing"},
                 {hz::LongWindPerSaddle, 0.f, "over no spacing"},
                 {hz::TransverseSeismic, 0.f, "over no base width"},
                 {hz::TransverseWind, 0.f, "over no base width"},
                 {hz::SeismicPlusVertical, 1333.333f, "0 + 0.2 SDS W"},
                 {nbc::TransverseWind, 0.f, "over no base width"}});
    // ASCE 7 and NBC both divide by these lengths, yet each zero is reported once.
    EXPECT_EQ(logsNaming("saddle spacing is 0"), 1);
    EXPECT_EQ(logsNaming("saddle base width is 0"), 1);
    expectAllFinite();

    // The second half checks the remaining divisor, the bolt circle, on a vertical unit in a new
    // run.
    nextJob();
    vertical();
    standardOffset_ = -24.f;  // a bolt circle of 0: 2 x -24 + 48
    run();
    expectWords({{vt::BoltCircle, 0.f, "no bolt circle"},
                 {vt::WindOnSupport, 0.f, "over no bolt circle"},
                 {vt::SeismicOnSupport, 1333.333f, "the vertical force alone"}});
    EXPECT_EQ(logsNaming("anchor bolt circle is 0"), 1);
    expectAllFinite();
}

TEST_F(WindSeismic, InputsOutOfAnyRangeLeaveNoInfinity) {
    vertical();
    // The speed is squared, and 1e60 is far beyond the float limit of about 3.4e38. The spectral
    // value below still fits, but overflows once multiplied by the weight.
    in(in::BasicWindSpeed) = 1e30f;
    in(in::SpectralSs) = 3e38f;
    run();
    expectAllFinite();
    // However many values overflow, the run reports it in one line.
    EXPECT_EQ(logsNaming("out of range"), 1);
}

TEST_F(WindSeismic, KeptOffsetsAndEdgeDistanceWithinTheRun) {
    vertical();
    M(kEdge) = 2.f;
    run();
    EXPECT_EQ(offset_, 4.f) << "radial extent 6 less edge distance 2";
    M(kEdge) = 0.f;
    // Passes the offset of the first run back in, as a later pass of the same run does. The edge
    // cell is now 0, so the 2 has to come from what the step kept.
    run(offset_);
    EXPECT_EQ(offsetCalls_, 1) << "an offset above 0 needs no standard size";
    EXPECT_EQ(offset_, 4.f) << "the kept edge distance 2 still applies";
    EXPECT_EQ(e().supports.windEdgeDistance, 2.f);

    // A new run must drop the kept extent and edge distance; otherwise 6 - 2 = 4 would replace the
    // offset of 7 given below.
    nextJob();
    vertical();
    in(in::AnchorBoltOffsetGiven) = 7.f;
    run();
    EXPECT_EQ(offset_, 7.f) << "a new run keeps nothing: the given offset stands";
    EXPECT_EQ(offsetCalls_, 0);
    expectWords({{vt::BoltCircle, 5.166667f, "(14 + 48) / 12"}});
}

// The body flanges designed again with the wind and seismic loads.
TEST_F(WindSeismic, FlangeRedesign) {
    struct Case {
        const char* why;
        float option, moment, force;
        float flag;
    };
    // The flag is 1 when the option takes wind or seismic loads and the moment or the force is
    // missing. With both given the flanges do not depend on this step, so nothing is reset.
    // Options 2 and 0 take no such loads.
    const Case cases[] = {
        {"larger of both, no moment given", 1, 0, 500, 1},
        {"wind loads, nothing given", 3, 0, 0, 1},
        {"seismic loads, nothing given", 4, 0, 0, 1},
        {"both given", 1, 800, 500, 0},
        {"option 2", 2, 0, 0, 0},
        {"no option", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            test::caseTrace(c.why, "the flange load option", {test::show("option", c.option)}));
        nextJob();
        vertical();
        in(in::ExternalLoadChoice) = c.option;
        in(in::ExternalMomentGiven) = c.moment;
        in(in::ExternalForceGiven) = c.force;
        in(in::RearCoverThicknessGiven) = 1.f;
        // Flanges 17 to 20 start alike; the lines after the loop then give 18 and 20 one
        // difference each, so every exception is tested by itself.
        for (long s = 17; s <= 20; ++s) {
            M(Material(s)) = 1.f;
            M(TypeCode(s)) = 30.f;
            M(Thickness(s)) = 3.f;
        }
        M(GivenFlangeThickness(18)) = 3.f;  // given: kept
        M(TypeCode(20)) = 60.f;             // above 50: no body flange of this step
        M(Thickness(5)) = 2.f;
        M(Thickness(6)) = 2.f;
        // A thickness in a slot without a material is no flange and must survive the reset.
        M(Thickness(22)) = 3.f;  // no material
        run();
        EXPECT_EQ(flag_, c.flag);
        const bool reset = c.flag == 1.f;
        // A thickness of 0 marks the flange for a new design; one that is not reset keeps its 3.
        EXPECT_EQ(M(Thickness(17)), reset ? 0.f : 3.f);
        EXPECT_EQ(M(Thickness(18)), 3.f);
        EXPECT_EQ(M(Thickness(19)), reset ? 0.f : 3.f);
        EXPECT_EQ(M(Thickness(5)), reset ? 0.f : 2.f) << "front cover at flange 19, not given";
        EXPECT_EQ(M(Thickness(20)), 3.f);
        EXPECT_EQ(M(Thickness(6)), 2.f) << "flange 20 is no body flange here";
        EXPECT_EQ(M(Thickness(22)), 3.f);
    }
}

}  // namespace windqu_test
}  // namespace
}  // namespace kalvo
