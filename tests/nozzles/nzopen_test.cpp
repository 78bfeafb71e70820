// The opening check of one nozzle part: limits, spacing, spherical zone, the choice of the
// stress-index method or the area balance, the pad record and cells, the part's maximum
// allowable pressures and the neck re-store. Values worked by hand; the pressures from
// P = S E t / (Do/2 - t/2) of a cylinder given by its outside diameter.

#include "nozzles/nzopen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "engine.h"
#include "platform/propsource/propsource.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nzopen_test {

namespace nz = cells::nozzle;
namespace pw = nozrec;
namespace hw = nozrec::part;

constexpr float kPadMaterial = 1109.f;   // plate: 17500 hot, 20000 at 70
constexpr float kNeckMaterial = 1110.f;  // pipe (class from the bench): 17500 at any temperature

// Material data: class (word 4), type index 1, yield 30000 and tensile 60000 (ratio 0.5),
// note class 1 with the note T4 (900 F); allowable 17500, 20000 at 70; no other material
// above the band.
struct Materials final : PropertySource {
    float neckClass = 1.f;
    void prop(std::int64_t code, float material, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80> text) override {
        std::fill(words.begin(), words.end(), 0.f);
        if (code == 1) {
            words[3] = material == kNeckMaterial ? neckClass : 51.f;
            words[4] = 1.f;
            words[19] = 30000.f;
            words[20] = 60000.f;
            words[28] = 1.f;
        } else if (code == 5) {
            words[0] = std::fabs(temperature - 70.f) < 0.01f ? 20000.f : 17500.f;
        } else if (code == 12) {
            words[0] = material;
        } else if (code == 15) {
            std::fill(text.begin(), text.end(), ' ');
            text[0] = 'T';
            text[1] = '4';
        }
    }
};

// A stand-in for the area balance: counts its calls, keeps the arguments and answers the
// words of `answer` (word, value; word 0 ends the list).
struct FakeRein {
    static inline int calls = 0;
    static inline ReinArgs seen{};
    static inline float answer[8][2] = {};
    static void reset() {
        calls = 0;
        seen = ReinArgs{};
        for (auto& a : answer) a[0] = a[1] = 0.f;
    }
    static void run(Engine&, ReinArgs& a) {
        ++calls;
        seen = a;
        for (auto& w : answer)
            if (w[0] > 0.f) a.out(static_cast<long>(w[0])) = w[1];
    }
};

struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    Materials materials;
    PartRecord host{}, neck{};
    ReinforceFn rein = FakeRein::run;

    // Nozzle 1 (neck 61, pad 91) radial on the 40 in shell of wall 0.5 at position 3:
    // 8.625 x 0.5 neck (corroded bore 7.625), tr 0.3, shell side 250 at 100 F (cold 70).
    Bench() {
        FakeRein::reset();
        e.platform.setPropertySource(&materials);
        e.beginRun();
        tree.setPaths();
        auto& rc = e.run.rc;
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::LengthUnitsPerInch) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::UnitSystem) = 1.f;
        rc(rc::UnitSystemCopy) = 1.f;
        rc(rc::PadMargin) = 2.f;
        rc(rc::PadDiameterStep) = 0.5f;
        rc(rc::MinWeldSize) = 0.1875f;
        rc(rc::StdLengthFactor) = 1.f;
        rc(rc::HeadEllipseRatio) = 2.f;
        rc(rc::HeadCrownPercent) = 100.f;
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::ShellSideDesignPressure) = 250.f;
        M(cells::general::UnitSystem) = 1.f;
        M(col::Material, 1) = kPadMaterial;
        M(col::OD, 1) = 40.f;
        M(col::Thickness, 1) = 0.5f;
        M(col::Material, 61) = kNeckMaterial;
        M(nz::Host, 61) = 1.f;
        M(nz::NozzleLocation, 61) = 3.f;
        M(nz::AxialLocation, 61) = 50.f;
        M(col::OD, 61) = 8.625f;
        M(col::Thickness, 61) = 0.5f;
        M(col::Material, 91) = kPadMaterial;
        M(cells::side::DesignTemp, 124) = 100.f;
        M(cells::side::ColdTemp, 124) = 70.f;
        host(hw::CorrodedID) = 39.f;
        host(hw::Thickness) = 0.5f;
        host(hw::OD) = 40.f;
        host(hw::HotStress) = 17500.f;
        host(hw::Stress) = 17500.f;
        host(hw::Required) = 0.3f;
        host(hw::Material) = kPadMaterial;
        host(hw::ColdStress) = 20000.f;
        neck(hw::CorrodedID) = 7.625f;
        neck(hw::Efficiency) = 1.f;
        neck(hw::Thickness) = 0.5f;
        neck(hw::OD) = 8.625f;
        neck(hw::HotStress) = 17500.f;
        neck(hw::NeckMawp) = 1000.f;
        neck(hw::Stress) = 17500.f;
        neck(hw::NeckStdWall) = 0.4f;
        neck(hw::Material) = kNeckMaterial;
        neck(hw::NeckPressure) = 250.f;
        neck(hw::UnderTolerance) = 0.05f;
        neck(hw::NeckMap) = 1000.f;
        neck(hw::ColdStress) = 20000.f;
        neck(120) = 12.f;
    }
    float& M(long c, long s) { return e.master.M(c, s); }
    float& M(MasterCell c) { return e.master.M(c); }
    void run() { NZOPEN(e, 61, 91, 124, host, neck, rein); }
    // Reads key `key` back; the status of the read.
    std::int64_t read(long key) {
        std::int64_t status = 0;
        DSKIO(e, compstore::Read, 0, nozrec::kPadBlocks, key, status);
        return status;
    }
    float stored(long w) const { return e.store.in(w); }
};

// The opening of the area-balance example: L1 = max(7.625, 3.8125 + 0.5 + 0.5) = 7.625 caps
// the spacing's limit, so s = 7.625 and ls = 2 s - de = 6.625: Afs / 2 = 6.625 x 0.5 / 2.
// The MAWP step (0.4 - 0 - 0.05 >= 0.3): te = 0.5, ASME by the outside radius P = 17500 x
// 0.5 / (20 - 0.4 x 0.5) = 8750 / 19.8 = 441.919 hot, 20000 x 0.5 / 19.8 = 505.051 cold.
TEST(Nzopen, OpeningOfTheAreaBalanceExample) {
    Bench b;
    b.rein = REIN;
    b.run();
    EXPECT_EQ(b.M(nz::ZoneLimitL1, 61), 7.625f);
    ASSERT_EQ(b.read(91), 0);
    for (long w = 1; w <= 120; ++w) EXPECT_EQ(b.stored(80 + w), b.neck(w)) << "word " << 80 + w;
    EXPECT_NEAR(b.stored(pw::ShellArea), 1.65625f, 1e-6f);
    EXPECT_EQ(b.stored(pw::PadThickness), 0.f);
    EXPECT_EQ(b.stored(pw::KnuckleShare), 0.f);
    EXPECT_EQ(b.M(col::OD, 91), 0.f);
    EXPECT_EQ(b.M(col::Thickness, 91), 0.f);
    EXPECT_EQ(b.M(col::Material, 91), 0.f) << "no pad";
    EXPECT_EQ(b.M(nz::AttachmentTypeCopy, 91), 0.f);
    EXPECT_EQ(b.e.flanges.slotMaterial(91), kPadMaterial);
    EXPECT_EQ(b.e.mawp.at(1, 61), 100.f);
    EXPECT_EQ(b.e.mawp.at(2, 61), 17500.f);
    EXPECT_NEAR(b.e.mawp.at(3, 61), 441.919f, 2e-3f);
    EXPECT_EQ(b.e.mawp.at(4, 61), 70.f);
    EXPECT_EQ(b.e.mawp.at(5, 61), 20000.f);
    EXPECT_NEAR(b.e.mawp.at(6, 61), 505.051f, 2e-3f);
    EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 91.f);
}

// MAWP = min(max(m1, neck word 17), neck word 7), MAP = min(m2, neck word 25), each S t /
// (20 - 0.4 t) (ASME, outside radius). Class 25: te = 0.875 x 0.5 = 0.4375, m1 = 7656.25 /
// 19.825 = 386.192, m2 = 8750 / 19.825 = 441.362. te below tr 0.3 is raised to it: a neck
// of 0.3125 with corrosion 0.125 gives te 0.3, m1 = 5250 / 19.88 = 264.085, m2 = 20000 x
// 0.425 / 19.83 = 428.644.
TEST(Nzopen, MaximumAllowablePressuresOfThePart) {
    struct Case {
        const char* why;
        std::function<void(Bench&)> change;
        float design, ambient;
    };
    const Case kCases[] = {
        {"pipe class 1", [](Bench&) {}, 441.919f, 505.051f},
        {"pipe class 25", [](Bench& b) { b.materials.neckClass = 25.f; }, 386.192f, 441.362f},
        {"neck MAWP caps", [](Bench& b) { b.neck(hw::NeckMawp) = 400.f; }, 400.f, 505.051f},
        {"neck design pressure raises",
         [](Bench& b) { b.neck(hw::NeckPressure) = 500.f; }, 500.f, 505.051f},
        {"neck MAP caps", [](Bench& b) { b.neck(hw::NeckMap) = 450.f; }, 441.919f, 450.f},
        {"te held at tr",
         [](Bench& b) {
             b.neck(hw::Thickness) = 0.3125f;
             b.neck(hw::Corrosion) = 0.125f;
             b.neck(hw::NeckStdWall) = 0.5f;
         },
         264.085f, 428.644f},
        {"no condition: 0.4 - 0 - 0.15 below 0.3",
         [](Bench& b) { b.neck(hw::UnderTolerance) = 0.15f; }, 0.f, 0.f},
        {"no required thickness", [](Bench& b) { b.host(hw::Required) = 0.f; }, 0.f, 0.f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        c.change(b);
        b.run();
        EXPECT_NEAR(b.e.mawp.at(3, 61), c.design, 2e-3f);
        EXPECT_NEAR(b.e.mawp.at(6, 61), c.ambient, 2e-3f);
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 91.f) << "word 10 restored";
    }
}

// Nozzle 2 at 350 degrees against nozzle 1 at 10: the spacing check flags the pair.
TEST(Nzopen, OverlappingOpeningStoresNothing) {
    Bench b;
    b.M(nz::NozzleAngle, 61) = 10.f;
    b.M(col::Material, 62) = kNeckMaterial;
    b.M(nz::Host, 62) = 1.f;
    b.M(nz::NozzleLocation, 62) = 3.f;
    b.M(nz::AxialLocation, 62) = 50.f;
    b.M(nz::NozzleAngle, 62) = 350.f;
    b.M(col::OD, 62) = 8.625f;
    b.M(col::Thickness, 62) = 0.5f;
    b.run();
    EXPECT_EQ(b.M(col::Material, 91), 0.f);
    EXPECT_EQ(FakeRein::calls, 0);
    EXPECT_EQ(b.read(91), 1) << "key 91 never written";
    EXPECT_EQ(b.M(nz::ZoneLimitL1, 61), 7.625f);
    EXPECT_EQ(b.e.mawp.at(3, 61), 0.f);
}

// Large openings in a cylinder (host word 15 = 0), seen through the stress-index method,
// which the master cells let accept the nozzle (its first case). D 60: d > 20 is large;
// D 61: d > 61 / 3 = 20.333 is large.
TEST(Nzopen, LargeOpeningInACylinder) {
    struct Case {
        float D, d;
        bool large;
    };
    constexpr Case kCases[] = {
        {60.f, 20.f, false}, {60.f, 20.01f, true}, {61.f, 20.4f, true}, {61.f, 20.3f, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.d);
        Bench b;
        b.e.input.cell(in::Option238) = 2.f;
        b.host(hw::CorrodedID) = c.D;
        b.neck(hw::CorrodedID) = c.d;
        b.run();
        EXPECT_EQ(b.M(nz::StressIndexAccepted, 61), c.large ? 0.f : 1.f);
        EXPECT_EQ(FakeRein::calls, c.large ? 1 : 0);
    }
}

// A head host skips the test and clears the flag: after a large opening in a cylinder the
// next opening, on a head, is not large. The accepted nozzle's pad record keeps the
// pre-filled words 1 to 3 and 74 and the stress indices; its pad material is cleared.
TEST(Nzopen, HeadOpeningAfterALargeOneIsNotLarge) {
    Bench b;
    b.e.input.cell(in::Option238) = 2.f;
    b.host(hw::CorrodedID) = 60.f;
    b.neck(hw::CorrodedID) = 30.f;
    b.run();
    EXPECT_EQ(b.M(nz::StressIndexAccepted, 61), 0.f);
    EXPECT_EQ(FakeRein::calls, 1);
    b.host(hw::Shape) = 2.f;
    b.M(col::Material, 91) = kPadMaterial;
    b.M(nz::GivenPadNeckWeld, 91) = 0.3f;
    b.M(nz::GivenPadShellWeld, 91) = 0.2f;
    b.M(nz::NeckAttachmentType, 61) = 4.f;
    b.run();
    EXPECT_EQ(b.M(nz::StressIndexAccepted, 61), 1.f);
    EXPECT_EQ(FakeRein::calls, 1);
    ASSERT_EQ(b.read(91), 0);
    EXPECT_EQ(b.stored(pw::PadNeckWeld), 0.3f);
    EXPECT_EQ(b.stored(pw::PadShellWeld), 0.2f);
    EXPECT_EQ(b.stored(pw::NeckShellWeld), 0.3f);
    EXPECT_EQ(b.stored(pw::AttachmentType), 4.f);
    EXPECT_NEAR(b.stored(nozrec::StressIndexItem(nozrec::stix::Index1)), 3.07657f, 2e-5f);
    EXPECT_EQ(b.M(col::Material, 91), 0.f);
    EXPECT_EQ(b.M(nz::PadWeld, 91), 0.3f);
}

// Flags of the spherical part of a head, nozzle at position 1, s = L1 = 7.625 on a 40 in
// head: ellipsoidal F1 when s + o < 0.8 x 40 x 0.5 = 16 (or always under selector 3);
// torispherical with r = 2.4: word 260 = 2.4 / 1.414 = 1.697313, F2 when s + o < 20 - 2.4 +
// 1.697313 = 19.297313; dished always F2.
TEST(Nzopen, SphericalZoneOfAHead) {
    struct Case {
        float shape, position, offset, selector, f1, f2, share;
    };
    constexpr Case kCases[] = {
        {2.f, 1.f, 0.f, 1.f, 1.f, 0.f, 0.f},        {2.f, 9.f, 8.f, 1.f, 1.f, 0.f, 0.f},
        {2.f, 1.f, 8.375f, 1.f, 0.f, 0.f, 0.f},     {2.f, 1.f, 10.f, 3.f, 1.f, 0.f, 0.f},
        {3.f, 1.f, 11.f, 1.f, 0.f, 1.f, 1.697313f}, {3.f, 1.f, 12.f, 1.f, 0.f, 0.f, 1.697313f},
        {3.f, 1.f, 12.f, 3.f, 0.f, 1.f, 1.697313f}, {5.f, 1.f, 30.f, 1.f, 0.f, 1.f, 0.f},
        {2.f, 3.f, 0.f, 3.f, 0.f, 0.f, 0.f},        {3.f, 1.f, -5.f, 1.f, 0.f, 1.f, 1.697313f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.shape << " at " << c.position << " offset "
                                          << c.offset << " selector " << c.selector);
        Bench b;
        b.host(hw::Shape) = c.shape;
        b.host(hw::KnuckleRadius) = 2.4f;
        b.host(hw::Required) = 0.f;
        b.M(nz::NozzleLocation, 61) = c.position;
        b.M(nz::PartOffset, 51) = c.offset;
        b.e.run.rc(rc::DesignCodeCopy) = c.selector;
        b.run();
        EXPECT_EQ(FakeRein::seen.f1, c.f1);
        EXPECT_EQ(FakeRein::seen.f2, c.f2);
        ASSERT_EQ(b.read(91), 0);
        EXPECT_NEAR(b.stored(pw::KnuckleShare), c.share, 1e-6f);
    }
}

// The arguments of the area balance: form F3 and s, the inward projection, the joint factor,
// the radial offset and the attachment type; L1 from the widened opening of type 13
// (8.625 + 0.125 + 2 x 0.0625 = 8.875) and from host word 22 (3.8125 + 5 + 0.5 = 9.3125).
TEST(Nzopen, ArgumentsOfTheAreaBalance) {
    struct Case {
        const char* why;
        std::function<void(Bench&)> change;
        float form, s, inward, z, offset, type, L1;
    };
    const Case kCases[] = {
        {"plain", [](Bench&) {}, 0.f, 7.625f, 0.f, 1.f, 0.f, 0.f, 7.625f},
        {"type 55", [](Bench& b) { b.M(col::TypeCode, 61) = 55.f; }, 2.f, 7.625f, 0.f, 1.f, 0.f,
         0.f, 7.625f},
        {"type 57", [](Bench& b) { b.M(col::TypeCode, 61) = 57.f; }, 2.f, 7.625f, 0.f, 1.f, 0.f,
         0.f, 7.625f},
        {"type 48", [](Bench& b) { b.M(col::TypeCode, 61) = 48.f; }, 1.f, 0.f, 0.f, 1.f, 0.f, 0.f,
         7.625f},
        {"class 120 with the switch, type 56",
         [](Bench& b) {
             b.materials.neckClass = 120.f;
             b.e.run.rc(rc::SpecialNeckMaterial) = 1.f;
             b.M(col::TypeCode, 61) = 56.f;
         },
         1.f, 0.f, 0.f, 1.f, 0.f, 0.f, 7.625f},
        {"class 151 with the switch",
         [](Bench& b) {
             b.materials.neckClass = 151.f;
             b.e.run.rc(rc::SpecialNeckMaterial) = 1.f;
         },
         0.f, 7.625f, 0.f, 1.f, 0.f, 0.f, 7.625f},
        {"class 100 without the switch", [](Bench& b) { b.materials.neckClass = 100.f; }, 0.f,
         7.625f, 0.f, 1.f, 0.f, 0.f, 7.625f},
        {"standard inward projection",
         [](Bench& b) { b.e.run.rc(rc::StdInwardProjection) = 1.f; }, 0.f, 7.625f, 1.f, 1.f,
         0.f, 0.f, 7.625f},
        {"given inward projection",
         [](Bench& b) {
             b.e.run.rc(rc::StdInwardProjection) = 1.f;
             b.M(nz::InwardProjection, 91) = 2.f;
         },
         0.f, 7.625f, 2.f, 1.f, 0.f, 0.f, 7.625f},
        {"joint factor 0.85", [](Bench& b) { b.M(nz::ShellJointFactor, 91) = 0.85f; }, 0.f,
         7.625f, 0.f, 0.85f, 0.f, 0.f, 7.625f},
        {"joint factor 1.2", [](Bench& b) { b.M(nz::ShellJointFactor, 91) = 1.2f; }, 0.f, 7.625f,
         0.f, 1.f, 0.f, 0.f, 7.625f},
        {"joint factor -1", [](Bench& b) { b.M(nz::ShellJointFactor, 91) = -1.f; }, 0.f, 7.625f,
         0.f, 1.f, 0.f, 0.f, 7.625f},
        {"offset", [](Bench& b) { b.M(nz::PartOffset, 51) = -3.f; }, 0.f, 7.625f, 0.f, 1.f, 3.f,
         0.f, 7.625f},
        {"offset with a dome part",
         [](Bench& b) {
             b.M(nz::PartOffset, 51) = -3.f;
             b.M(col::Material, 71) = kNeckMaterial;
         },
         0.f, 7.625f, 0.f, 1.f, 0.f, 0.f, 7.625f},
        {"attachment type 13",
         [](Bench& b) {
             b.M(nz::AttachmentType, 91) = 13.f;
             b.neck(hw::Corrosion) = 0.0625f;
         },
         0.f, 8.875f, 0.f, 1.f, 0.f, 13.f, 8.875f},
        {"negative attachment type", [](Bench& b) { b.M(nz::AttachmentType, 91) = -2.f; }, 0.f,
         7.625f, 0.f, 1.f, 0.f, 0.f, 7.625f},
        {"host word 22 under cladding kind 2",
         [](Bench& b) {
             b.host(hw::CladThickness) = 5.f;
             b.M(cells::general::CladdingKind) = 2.f;
         },
         0.f, 9.3125f, 0.f, 1.f, 0.f, 0.f, 9.3125f},
        {"host word 22 with a corrosion allowance",
         [](Bench& b) {
             b.host(hw::CladThickness) = 5.f;
             b.host(hw::Corrosion) = 0.0625f;
             b.M(cells::general::CladdingKind) = 2.f;
         },
         0.f, 7.625f, 0.f, 1.f, 0.f, 0.f, 7.625f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        c.change(b);
        b.run();
        ASSERT_EQ(FakeRein::calls, 1);
        const ReinArgs& a = FakeRein::seen;
        EXPECT_EQ(a.form, c.form);
        EXPECT_EQ(a.available, c.s);
        EXPECT_EQ(a.inwardProjection, c.inward);
        EXPECT_EQ(a.jointFactor, c.z);
        EXPECT_EQ(a.radialOffset, c.offset);
        EXPECT_EQ(a.attachmentType, c.type);
        EXPECT_EQ(b.M(nz::AttachmentTypeCopy, 91), c.type);
        EXPECT_EQ(b.M(nz::ZoneLimitL1, 61), c.L1);
        EXPECT_EQ(a.pressure, 250.f);
        EXPECT_EQ(a.designTemp, 100.f);
        EXPECT_EQ(a.padMaterial, kPadMaterial);
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 91.f);
    }
}

// Pre-filled weld legs: word 1 from column 16 of the pad, word 2 from 17, word 3 from 10
// then 16; word 74 from column 16 of the neck.
TEST(Nzopen, PadRecordPrefill) {
    struct Case {
        float c16, c17, c10, neck16, w1, w2, w3, w74;
    };
    constexpr Case kCases[] = {{0.f, 0.f, 0.25f, 0.f, 0.f, 0.f, 0.25f, 0.f},
                               {0.3f, 0.2f, 0.25f, 6.f, 0.3f, 0.2f, 0.3f, 6.f},
                               {-1.f, -1.f, -1.f, -1.f, 0.f, 0.f, 0.f, 0.f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.c10);
        Bench b;
        b.M(nz::GivenPadNeckWeld, 91) = c.c16;
        b.M(nz::GivenPadShellWeld, 91) = c.c17;
        b.M(nz::GivenNeckWeld, 91) = c.c10;
        b.M(nz::NeckAttachmentType, 61) = c.neck16;
        b.run();
        const ReinArgs& a = FakeRein::seen;
        EXPECT_EQ(a.out(pw::PadNeckWeld), c.w1);
        EXPECT_EQ(a.out(pw::PadShellWeld), c.w2);
        EXPECT_EQ(a.out(pw::NeckShellWeld), c.w3);
        EXPECT_EQ(a.out(pw::AttachmentType), c.w74);
    }
}

// The pad the balance designed goes to the pad cells; a substituted pad material to
// column 2 and SlotMaterial.
TEST(Nzopen, PadCellsFromThePadRecord) {
    Bench b;
    const float answer[][2] = {{pw::PadNeckWeld, 0.25f},     {pw::PadShellWeld, 0.2f},
                               {pw::PadThickness, 0.375f},   {pw::PadDiameter, 16.f},
                               {pw::NeckSideDiameter, 9.f},  {pw::ZoneHalfWidth, 8.5f},
                               {pw::PadMaterialUsed, 1111.f}};
    for (std::size_t i = 0; i < std::size(answer); ++i) {
        FakeRein::answer[i][0] = answer[i][0];
        FakeRein::answer[i][1] = answer[i][1];
    }
    b.M(nz::PadValue11, 91) = 3.f;
    b.run();
    EXPECT_EQ(b.M(col::OD, 91), 16.f);
    EXPECT_EQ(b.M(col::Thickness, 91), 0.375f);
    EXPECT_EQ(b.M(nz::PadWeld, 91), 0.25f);
    EXPECT_EQ(b.M(nz::PadShellWeld, 91), 0.2f);
    EXPECT_EQ(b.M(nz::PadInnerDiameter, 91), 9.f);
    EXPECT_EQ(b.M(nz::ZoneHalfWidth, 91), 8.5f);
    EXPECT_EQ(b.M(nz::PadValue11, 91), 0.f);
    EXPECT_EQ(b.M(col::Material, 91), kPadMaterial);
    EXPECT_EQ(b.e.flanges.slotMaterial(91), 1111.f);

    Bench given;  // a given pad diameter stays; word 3 stands in for an absent word 1
    FakeRein::answer[0][0] = pw::PadThickness;
    FakeRein::answer[0][1] = 0.25f;
    FakeRein::answer[7][0] = pw::NeckShellWeld;
    FakeRein::answer[7][1] = 0.3f;
    given.M(col::OD, 91) = 18.f;
    given.run();
    EXPECT_EQ(given.M(col::OD, 91), 18.f);
    EXPECT_EQ(given.M(nz::PadWeld, 91), 0.3f);
}

// The dome cylinder of nozzle 1 (part 151, pad 161) takes its offset from column 13 of
// slot 131 and posts for its own pad; slots that are no nozzle part or pad change nothing.
TEST(Nzopen, DomeCylinderAndSlotsOfNoNozzle) {
    Bench b;
    b.M(nz::DomeOpeningOffset, 131) = -2.f;
    b.M(nz::PartOffset, 51) = 7.f;
    b.M(col::Material, 151) = kNeckMaterial;
    b.M(col::OD, 151) = 8.625f;
    b.M(col::Thickness, 151) = 0.5f;
    NZOPEN(b.e, 151, 161, 124, b.host, b.neck, FakeRein::run);
    ASSERT_EQ(FakeRein::calls, 1);
    EXPECT_EQ(FakeRein::seen.radialOffset, 2.f);
    EXPECT_EQ(b.M(nz::ZoneLimitL1, 151), 7.625f);
    EXPECT_EQ(b.read(161), 0);
    EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 161.f);

    Bench bad;
    NZOPEN(bad.e, 5, 91, 124, bad.host, bad.neck, FakeRein::run);
    NZOPEN(bad.e, 61, 12, 124, bad.host, bad.neck, FakeRein::run);
    EXPECT_EQ(FakeRein::calls, 0);
    EXPECT_EQ(bad.read(91), 1);
    EXPECT_EQ(bad.M(nz::ZoneLimitL1, 61), 0.f);
}

// A raise of the neck by the balance (pad word 30 = 0.625): the neck record is stored again
// under key 61, which the cylinder design wrote first with four blocks: words 1 to 120 from
// the raised neck, 121 to 200 cleared, 201 to 210 kept. Column 4 takes the raise and, with a
// given inside diameter 7.625, column 3 = 7.625 + 2 x 0.625 = 8.875. Under EN 13445 the key
// and the cells stay; the neck copy and the pad record are updated all the same.
TEST(Nzopen, NeckRestoreKeepsWords201To210OfAFourBlockKey) {
    for (const float designCode : {1.f, 4.f}) {
        SCOPED_TRACE(designCode);
        Bench b;
        b.M(cells::general::DesignCodeSpec) = designCode;
        b.M(nz::NozzleID, 61) = 7.625f;
        for (long w = 1; w <= 400; ++w) b.e.store.out(w) = static_cast<float>(w);
        std::int64_t status = 0;
        DSKIO(b.e, compstore::Write, compstore::FromOut, 4, 61, status);
        ASSERT_EQ(status, 0);
        FakeRein::answer[0][0] = pw::NeckRaisedThickness;
        FakeRein::answer[0][1] = 0.625f;
        b.run();
        EXPECT_EQ(b.neck(hw::Thickness), 0.625f);
        ASSERT_EQ(b.read(91), 0);
        EXPECT_EQ(b.stored(pw::FirstPartCopy - 1 + hw::Thickness), 0.5f) << "before the raise";
        ASSERT_EQ(b.read(61), 0);
        if (designCode == 4.f) {
            for (long w = 1; w <= 400; ++w) EXPECT_EQ(b.stored(w), static_cast<float>(w));
            EXPECT_EQ(b.M(col::Thickness, 61), 0.5f);
            EXPECT_EQ(b.M(col::OD, 61), 8.625f);
            continue;
        }
        for (long w = 1; w <= 120; ++w) EXPECT_EQ(b.stored(w), b.neck(w)) << "word " << w;
        for (long w = 121; w <= 200; ++w) EXPECT_EQ(b.stored(w), 0.f) << "word " << w;
        for (long w = 201; w <= 210; ++w) EXPECT_EQ(b.stored(w), static_cast<float>(w));
        for (long w = 211; w <= 400; ++w) EXPECT_EQ(b.stored(w), 0.f) << "word " << w;
        EXPECT_EQ(b.M(col::Thickness, 61), 0.625f);
        EXPECT_EQ(b.M(col::OD, 61), 8.875f);
    }
}

// A neck record never stored reads back as zeros: the re-store writes the neck all the same.
TEST(Nzopen, NeckRestoreWithoutAStoredNeck) {
    Bench b;
    FakeRein::answer[0][0] = pw::NeckRaisedThickness;
    FakeRein::answer[0][1] = 0.625f;
    b.run();
    ASSERT_EQ(b.read(61), 0);
    EXPECT_EQ(b.stored(hw::Thickness), 0.625f);
    EXPECT_EQ(b.stored(201), 0.f);
    EXPECT_EQ(b.M(col::Thickness, 61), 0.625f);
    EXPECT_EQ(b.M(col::OD, 61), 8.625f) << "no given inside diameter";
}

}  // namespace nzopen_test
}  // namespace
}  // namespace kalvo
