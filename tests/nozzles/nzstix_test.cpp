// Pressure stress indices of a radial nozzle in a cylinder. Values worked by hand from
//   q = dm/Dm, r = t/T, lambda = q sqrt(Dm/T),
//   K1 = (2 + 2 q^1.5 r^0.5 + 1.25 lambda) / (1 + q^0.5 r^1.5), limit 2.95 T / tr,
//   K2 = ((c1 r^2 + 228 r q + c2) lambda + 155) / (108 lambda^2 + (228 q^2 + 228) lambda + 152),
//        limit (0.005 lambda + 0.93) tr / T,
// for the 40 in shell of wall 0.5 (Dm = 39.5) and the 8.625 in nozzle.

#include "nozzles/nzstix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>

#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "engine.h"
#include "platform/propsource/propsource.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nzstix_test {

namespace nz = cells::nozzle;
namespace item = nozrec::stix;

constexpr float kHostMaterial = 1109.f;
constexpr float kNozzleMaterial = 1110.f;

// Materials: class (general data word 4), yield and tensile strength (words 20, 21), note
// class 1 (word 29) and the note "T4", a limit of 900 F.
struct Materials final : PropertySource {
    struct Data {
        float cls = 1.f, yield = 30000.f, tensile = 60000.f;
    };
    std::map<float, Data> data{{kHostMaterial, {51.f}}, {kNozzleMaterial, {1.f}}};
    void prop(std::int64_t code, float material, float&, float, float, std::span<float, 30> words,
              std::span<char, 80> text) override {
        std::fill(words.begin(), words.end(), 0.f);
        const Data d = data[material];
        if (code == 1) {
            words[3] = d.cls;
            words[4] = 1.f;
            words[19] = d.yield;
            words[20] = d.tensile;
            words[28] = 1.f;
        } else if (code == 15) {
            std::fill(text.begin(), text.end(), ' ');
            text[0] = 'T';
            text[1] = '4';
        }
    }
};

struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    Materials materials;
    PartRecord host{}, neck{};
    StressIndexArgs a;
    std::string lines;

    // Nozzle 1 (slot 61, pad 91) radial on the shell: 40 x 0.5 shell, 8.625 x 0.5 nozzle of
    // pipe, tr 0.3, attachment type 0, shell side at 100 F.
    Bench() {
        e.platform.setPropertySource(&materials);
        e.run.rc(rc::LengthStep) = 0.0625f;
        e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        e.run.rc(rc::UnitSystemCopy) = 1.f;
        e.run.rc(rc::CurrentComponent) = 91.f;
        M(col::Material, 1) = kHostMaterial;
        M(col::OD, 1) = 40.f;
        M(col::Thickness, 1) = 0.5f;
        M(col::Material, 61) = kNozzleMaterial;
        M(nz::Host, 61) = 1.f;
        M(col::OD, 61) = 8.625f;
        M(col::Thickness, 61) = 0.5f;
        M(cells::side::DesignTemp, 124) = 100.f;
        M(cells::side::DesignTemp, 125) = 100.f;
        a.nozzle = 61;
        a.required = 0.3f;
        a.materialClass = 1.f;
        a.host = &host;
        a.neck = &neck;
    }
    float& M(long c, long s) { return e.master.M(c, s); }
    float item(long i) const { return e.store.out(nozrec::StressIndexItem(i)); }
    float accepted() { return M(nz::StressIndexAccepted, 61); }
    void run() {
        lines = test::messagesOf(tree, [&] { NZSTIX(e, a); });
    }
};

std::string warning(int number, float value1, float value2) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "Message,Warning;%4d;91;%f; 0;%f; 0,0\n", number,
                  static_cast<double>(value1), static_cast<double>(value2));
    return buf;
}

TEST(Nzstix, RadialNozzleOnTheShellPassesBothIndices) {
    Bench b;
    b.run();
    struct Item {
        long item;
        float value, tol;
    };
    // dm = 8.125, q = 0.2056962, lambda = q sqrt(79) = 1.828268, t/T = 1: c1 162, c2 210.
    const Item kItems[] = {
        {item::HostOD, 40.f, 0.f},
        {item::HostThk, 0.5f, 0.f},
        {item::NozzleThk, 0.5f, 0.f},
        {item::NozzleOD, 8.625f, 0.f},
        {item::NozzleID, 7.625f, 0.f},
        {item::Lambda, 1.82827f, 2e-5f},
        {item::NozzleDecay, 1.00778f, 2e-5f},  // 0.5 sqrt(8.125 x 0.5)
        {item::Index1, 3.07657f, 2e-5f},
        {item::Index2, 0.971904f, 2e-6f},
        {item::RadiusRatio, 39.5f, 1e-5f},
        {item::HostDecay, 7.99937f, 2e-5f},  // 1.8 sqrt(39.5 x 0.5)
        {item::HostMeanDiameter, 39.5f, 0.f},
        {item::NozzleMeanDiameter, 8.125f, 0.f},
        {item::Required, 0.3f, 0.f},
        {item::DesignTemp, 100.f, 0.f},
        {item::LastTempLimit, 900.f, 0.f},
        {item::HostYield, 30000.f, 0.f},
        {item::HostTensile, 60000.f, 0.f},
        {item::HostRatio, 0.5f, 0.f},
        {item::NozzleRatio, 0.5f, 0.f},
        {item::DiameterRatio, 0.205696f, 2e-6f},
        {item::SlenderRatio, 79.f, 1e-5f},
        {item::Limit1, 4.91667f, 2e-5f},    // 2.95 x 0.5 / 0.3
        {item::Limit2, 0.563485f, 2e-6f},   // (0.005 lambda + 0.93) 0.3 / 0.5
        {item::C1, 162.f, 0.f},
        {item::C2, 210.f, 0.f},
        {item::HostTempLimit, 900.f, 0.f},
        {item::NozzleTempLimit, 900.f, 0.f},
        {item::RadiusRatioLimit, 250.f, 0.f},
        {item::ThicknessRatio, 1.f, 0.f},
    };
    for (const Item& c : kItems) EXPECT_NEAR(b.item(c.item), c.value, c.tol) << "item " << c.item;
    EXPECT_EQ(b.accepted(), 1.f);
    EXPECT_EQ(b.lines, "");
}

// tr 0.49: K1 3.07657 above 2.95 x 0.5 / 0.49 = 3.01020. A plate raise by 1/16 to 0.5625:
// q = 8.0625 / 39.5 = 0.2041139, lambda = 1.814204, r = 1.125 (c1 54, c2 318):
// K1 2.90000, K2 1.01338 above (0.005 lambda + 0.93) 0.98 = 0.920290. A pipe raise takes the
// next listed NPS 8 wall above 0.501, schedule 100 of 0.594: q = 0.2033165, lambda =
// 1.807116, K1 2.81511, K2 1.03551.
TEST(Nzstix, FailingFirstIndexRaisesTheWall) {
    struct Case {
        float cls, t, K1, K2, limit2;
    };
    constexpr Case kCases[] = {{51.f, 0.5625f, 2.90000f, 1.01338f, 0.920290f},
                               {1.f, 0.594f, 2.81511f, 1.03551f, 0.920255f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cls);
        Bench b;
        b.a.required = 0.49f;
        b.a.materialClass = c.cls;
        b.run();
        EXPECT_NEAR(b.item(item::NozzleThk), c.t, 1e-6f);
        EXPECT_NEAR(b.item(item::Index1), c.K1, 3e-5f);
        EXPECT_NEAR(b.item(item::Index2), c.K2, 3e-5f);
        EXPECT_NEAR(b.item(item::Limit2), c.limit2, 2e-6f);
        EXPECT_NEAR(b.item(item::Limit1), 3.01020f, 2e-5f);
        EXPECT_EQ(b.accepted(), 1.f);
        EXPECT_EQ(b.lines, "");
        EXPECT_EQ(b.M(col::Thickness, 61), 0.5f) << "the slot keeps its wall";
    }
}

// Walls the raise never passes. tr 0.6 with a plate step of 0.0001: both indices fail
// (K1 above 2.95 x 0.5 / 0.6 = 2.458333, K2 below 1.12 (0.005 lambda + 0.93)) for every wall
// the 50 raises reach, 0.5 + 50 x 0.0001 = 0.505: q = 8.12 / 39.5 = 0.2055696,
// lambda = 1.827143, K1 3.06206, K2 0.975103, limit 1.126963.
// tr 1.0 on the thickest NPS 8 wall 0.906 (schedule 160): no listed wall is thicker;
// with the pad option that answers 9999 the raise ends at 0.906: q = 7.719 / 39.5,
// lambda = 1.736911, K1 2.118951 above 1.475, K2 1.299858 below 1.877369.
TEST(Nzstix, RaiseThatNeverPassesEndsAndWarnsOfBothIndices) {
    {
        Bench b;
        b.a.required = 0.6f;
        b.a.materialClass = 51.f;
        b.e.run.rc(rc::LengthStep) = 0.0001f;
        b.run();
        EXPECT_NEAR(b.item(item::NozzleThk), 0.505f, 2e-6f);
        EXPECT_NEAR(b.item(item::Index1), 3.06206f, 5e-5f);
        EXPECT_NEAR(b.item(item::Index2), 0.975103f, 5e-6f);
        EXPECT_EQ(b.accepted(), 0.f);
        EXPECT_EQ(b.lines, warning(807, b.item(item::Limit1), b.item(item::Index1)) +
                               warning(808, b.item(item::Limit2), b.item(item::Index2)));
        EXPECT_NEAR(b.item(item::Limit2), 1.126963f, 5e-6f);
    }
    {
        Bench b;
        b.a.required = 1.f;
        b.M(col::Thickness, 61) = 0.906f;
        b.e.master.M(nz::PadOption3) = 2.f;  // a pad without a wall answers 9999
        b.run();
        EXPECT_EQ(b.item(item::NozzleThk), 0.906f);
        EXPECT_NEAR(b.item(item::Index1), 2.118951f, 3e-5f);
        EXPECT_NEAR(b.item(item::Index2), 1.299858f, 3e-5f);
        EXPECT_NEAR(b.item(item::Limit2), 1.877369f, 5e-6f);
        EXPECT_EQ(b.accepted(), 0.f);
        EXPECT_NE(b.lines.find(warning(807, 1.475f, b.item(item::Index1))), std::string::npos)
            << b.lines;
        EXPECT_NE(b.lines.find(warning(808, b.item(item::Limit2), b.item(item::Index2))),
                  std::string::npos)
            << b.lines;
        for (long i = 1; i <= item::kItems; ++i) EXPECT_NE(b.item(i), 9999.f) << "item " << i;
    }
}

// Column 21 above 0 keeps the wall 0.906 (pipe). tr 0.695: K1 2.118951 within
// 2.95 x 0.5 / 0.695 = 2.122302, K2 1.299858 below 1.877369 x 0.695 = 1.304772: accepted
// with warning 808. tr 0.6 on the wall 0.5: both fail, not accepted, both warnings.
TEST(Nzstix, KeptWallIsAcceptedWhenOneIndexPasses) {
    struct Case {
        float t, tr, accepted;
        bool w807;
    };
    constexpr Case kCases[] = {{0.906f, 0.695f, 1.f, false}, {0.5f, 0.6f, 0.f, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tr);
        Bench b;
        b.M(nz::NeckThicknessAsGiven, 61) = 1.f;
        b.M(col::Thickness, 61) = c.t;
        b.a.required = c.tr;
        b.run();
        EXPECT_EQ(b.item(item::NozzleThk), c.t);
        EXPECT_EQ(b.accepted(), c.accepted);
        const std::string w808 = warning(808, b.item(item::Limit2), b.item(item::Index2));
        const std::string w807 = warning(807, b.item(item::Limit1), b.item(item::Index1));
        EXPECT_EQ(b.lines, c.w807 ? w807 + w808 : w808);
    }
    Bench b;
    b.M(nz::NeckThicknessAsGiven, 61) = 1.f;
    b.M(col::Thickness, 61) = 0.906f;
    b.a.required = 0.695f;
    b.run();
    EXPECT_NEAR(b.item(item::Limit1), 2.122302f, 2e-5f);
    EXPECT_NEAR(b.item(item::Limit2), 1.304772f, 5e-6f);
}

// Each case leaves the method: column 29 stays 0, no index is stored, nothing is posted.
TEST(Nzstix, OutsideTheMethodsRangeLeavesTheNozzleUnmarked) {
    struct Case {
        const char* why;
        std::function<void(Bench&)> change;
    };
    const Case kCases[] = {
        {"a large opening", [](Bench& b) { b.a.large = true; }},
        {"a cover host", [](Bench& b) { b.M(nz::Host, 61) = 5.f; }},
        {"no host", [](Bench& b) { b.M(nz::Host, 61) = 0.f; }},
        {"an offset nozzle", [](Bench& b) { b.a.radialOffset = 0.5f; }},
        {"attachment 5 (a-1)", [](Bench& b) { b.a.attachmentType = 5.f; }},
        {"attachment 13 (k)", [](Bench& b) { b.a.attachmentType = 13.f; }},
        {"attachment 16, no sketch", [](Bench& b) { b.a.attachmentType = 16.f; }},
        {"host ratio 0.81",
         [](Bench& b) { b.materials.data[kHostMaterial].yield = 48600.f; }},
        {"nozzle ratio 0.81",
         [](Bench& b) { b.materials.data[kNozzleMaterial].yield = 48600.f; }},
        {"design temperature above the T4 limit",
         [](Bench& b) { b.M(cells::side::DesignTemp, 124) = 901.f; }},
        {"bore 25 - 2 x 0.49 = 24.02 above 24 in", [](Bench& b) {
             b.M(col::OD, 61) = 25.f;
             b.M(col::Thickness, 61) = 0.49f;
         }},
        {"dm/Dm = 20/39.875 just above 0.5 with Rm/T = 159.5 above 100", [](Bench& b) {
             b.M(col::Thickness, 1) = 0.125f;
             b.M(col::OD, 61) = 20.5f;
         }},
        {"tr 0", [](Bench& b) { b.a.required = 0.f; }},
        {"no host wall", [](Bench& b) { b.M(col::Thickness, 1) = 0.f; }},
        {"no nozzle wall", [](Bench& b) { b.M(col::Thickness, 61) = 0.f; }},
        {"an infinite nozzle diameter",
         [](Bench& b) { b.M(col::OD, 61) = std::numeric_limits<float>::infinity(); }},
        {"an infinite required thickness",
         [](Bench& b) { b.a.required = std::numeric_limits<float>::infinity(); }},
        {"no mean diameter: Do = T", [](Bench& b) { b.M(col::OD, 1) = 0.5f; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        c.change(b);
        b.run();
        EXPECT_EQ(b.accepted(), 0.f);
        EXPECT_EQ(b.item(item::Index1), 0.f);
        EXPECT_EQ(b.lines, "");
    }
}

// Cases the method takes: the kettle cylinder counts as the shell, a front head cylinder
// takes the tube side's temperature, a ratio of exactly 0.8 qualifies, dm/Dm exactly 0.5
// keeps the limit 250 of Rm/T (19.9375 / 39.875 with T = 0.125: Rm/T = 159.5), a bore of
// exactly 24 in qualifies, and a host given by its inside diameter 39 takes Dm = 39 + 0.5.
TEST(Nzstix, EdgesInsideTheMethodsRange) {
    struct Case {
        const char* why;
        std::function<void(Bench&)> change;
        long item;
        float value;
    };
    const Case kCases[] = {
        {"kettle cylinder", [](Bench& b) { b.M(nz::Host, 61) = 127.f; }, item::HostOD, 40.f},
        {"front head cylinder on the tube side",
         [](Bench& b) {
             b.M(nz::Host, 61) = 2.f;
             b.M(col::Material, 2) = kHostMaterial;
             b.M(col::OD, 2) = 40.f;
             b.M(col::Thickness, 2) = 0.5f;
             b.M(cells::side::DesignTemp, 125) = 200.f;
         },
         item::DesignTemp, 200.f},
        {"ratio 0.8", [](Bench& b) { b.materials.data[kHostMaterial].yield = 48000.f; },
         item::HostRatio, 0.8f},
        {"dm/Dm 0.5",
         [](Bench& b) {
             b.M(col::Thickness, 1) = 0.125f;
             b.M(col::OD, 61) = 20.4375f;
             b.M(nz::NeckThicknessAsGiven, 61) = 1.f;
         },
         item::RadiusRatioLimit, 250.f},
        {"bore 24", [](Bench& b) { b.M(col::OD, 61) = 25.f; }, item::NozzleID, 24.f},
        {"host by inside diameter",
         [](Bench& b) {
             b.M(col::OD, 1) = 0.f;
             b.M(col::ID, 1) = 39.f;
         },
         item::HostMeanDiameter, 39.5f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        c.change(b);
        b.run();
        EXPECT_FLOAT_EQ(b.item(c.item), c.value);
        EXPECT_GT(b.item(item::Index1), 0.f);
    }
}

TEST(Nzsket, LabelsAndTheSketchesTheMethodCovers) {
    struct Case {
        std::int64_t type;
        const char* label;
        std::int64_t allowed;
    };
    constexpr Case kCases[] = {{0, "(c)", 1},  {1, "(c)", 1},      {2, "(a)", 1},  {3, "(a)", 1},
                               {4, "(b)", 1},  {5, "(a-1)", 0},    {6, "(a-1)(c)", 0},
                               {7, "(c)", 1},  {8, "(d)", 1},      {9, "(e)", 1},  {10, "(h)", 0},
                               {11, "(i)", 0}, {12, "(j)", 0},     {13, "(k)", 0}, {14, "(q)", 0},
                               {15, "(s)", 0}, {16, "(old)", 0},   {-1, "(old)", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        FixedText<8> label("(old)");
        std::int64_t allowed = 7;
        NZSKET(c.type, label, 1, allowed);
        EXPECT_EQ(label.str(), c.label);
        EXPECT_EQ(allowed, c.allowed);
    }
    // A label is compared on all 8 characters; without the check request the flag stays.
    FixedText<8> label;
    std::int64_t allowed = 7;
    NZSKET(4, label, 0, allowed);
    EXPECT_EQ(label.view(), "(b)     ");
    EXPECT_EQ(allowed, 7);
    // An out-of-range type whose stale label is an allowed one is still not allowed.
    FixedText<8> stale("(c)");
    NZSKET(20, stale, 1, allowed);
    EXPECT_EQ(allowed, 0);
}

}  // namespace nzstix_test
}  // namespace
}  // namespace kalvo
