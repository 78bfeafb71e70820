// The MDMT pass: the entry of each component in the MDMT record (key 130), its curve, its
// governing thickness, the fixed rules, the thin-section exemption, the PWHT credit, the
// coincident-ratio reduction and its limit, the UNS exemptions, the flange and pad rules,
// the notes at the start of the pass, and the full record.
//
// The shell of most cases: material 1109 (class 1, group code 51, P-No. 1 group 2), 1 in
// thick, its record tr 0.6, E 1.0, tn 1.0, c 0.125: ratio 0.6 / 0.875 = 0.685714, reduction
// T = 31.2966 F (17.3870 C in SI; the fitted curve of Fig. UCS-66.1 worked by hand), curve B
// at 1 in: 31 F. Thin section: x = 1.0 <= 1.0 and 31 > -20, so the slot is stored negative.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "closing/mdmt.h"
#include "closing/steps.h"
#include "closing_bench.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/mdmt.h"
#include "core/records/shellpart.h"
#include "core/slots.h"
#include "materials/state.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/result_messages.h"

namespace kalvo {
namespace {
namespace mdmt_test {

using test::caseTrace;
using test::show;
namespace cv = code::mdmt;
namespace sp = shellpart;

using Entry = std::array<float, 5>;  // MDMT, curve, slot, ratio, reduction

constexpr long kPlate = 1109;     // carbon-steel plate: curve B (D normalized, or above 1.5 in)
constexpr long kForging = 1120;   // group code 1: curve B at any thickness
constexpr long kAlloy = 2000;     // a class-3 material with the UNS number of a case
constexpr long kAlloyLow = 2001;  // a class-0 material with a UNS number

class MdmtPass : public ::testing::Test {
  protected:
    void SetUp() override {
        material(kPlate, 1.f, 51.f, 100.f, 2.f);
        material(kForging, 1.f, 1.f, 100.f, 2.f);
        b.M(col::Material, slot::Shell) = static_cast<float>(kPlate);
        b.M(col::Thickness, slot::Shell) = 1.f;
        shellRecord(1.f);
    }
    void material(long number, float typeClass, float groupCode, float pCode, float group,
                  const char* uns = "") {
        auto& m = b.lib.materials[number];
        m.generalData = {{matprop::TypeIndex, typeClass},
                         {matprop::GroupCode, groupCode},
                         {matprop::PNumber, pCode},
                         {matprop::PGroup, group}};
        m.uns = uns;
    }
    // The shell's record in inches times `perInch`: tr 0.6, E 1, tn 1, c 0.125.
    void shellRecord(float perInch) {
        b.storeRecord(slot::Shell, {{sp::Required, 0.6f * perInch},
                                    {sp::Efficiency, 1.f},
                                    {sp::Nominal, 1.f * perInch},
                                    {sp::Corrosion, 0.125f * perInch}});
    }
    // Runs the pass; returns its message lines and leaves the record in `words`.
    std::vector<std::string> run() {
        const std::string res = b.results([&] { V_MNDTMP(b.e); });
        std::int64_t status = -1;
        DSKIO(b.e, compstore::Read, 0, 0, mdmtrec::Key, status);
        EXPECT_EQ(status, compstore::Done);
        for (long w = 1; w <= mdmtrec::kWords; ++w)
            words[static_cast<std::size_t>(w - 1)] = b.e.store.in(w);
        return test::messageLines(res);
    }
    Entry entry(long k) const {
        Entry e{};
        for (long w = 1; w <= mdmtrec::kEntryWords; ++w)
            e[static_cast<std::size_t>(w - 1)] =
                words[static_cast<std::size_t>(mdmtrec::word(k, w) - 1)];
        return e;
    }
    // The entry of component `slot` (its slot word +slot or -slot); all zero when none.
    Entry entryOf(long s) const {
        for (long k = 1; k <= mdmtrec::kEntries; ++k) {
            const Entry e = entry(k);
            if (e[2] == static_cast<float>(s) || e[2] == -static_cast<float>(s)) return e;
        }
        return Entry{};
    }
    static void expectEntry(const Entry& got, const Entry& want) {
        EXPECT_FLOAT_EQ(got[0], want[0]) << "MDMT";
        EXPECT_FLOAT_EQ(got[1], want[1]) << "curve";
        EXPECT_FLOAT_EQ(got[2], want[2]) << "slot";
        EXPECT_NEAR(got[3], want[3], 1e-5f) << "ratio";
        EXPECT_FLOAT_EQ(got[4], want[4]) << "reduction";
    }

    test::ClosingBench b;
    std::array<float, mdmtrec::kWords> words{};
};

TEST_F(MdmtPass, ShellOnCurveBThinSection) {
    const auto messages = run();
    expectEntry(entry(1), {31.f, 3.f, -1.f, 0.685714f, 31.f});
    for (long w = mdmtrec::word(2, 1); w <= mdmtrec::kWords; ++w)
        ASSERT_EQ(words[static_cast<std::size_t>(w - 1)], 0.f) << "word " << w;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(b.logsNaming(" V_MNDTMP - Calculating minimum design metal temperature"), 1);
}

// SI: 31 F is -0.56 C, truncated to 0; the reduction 17.387 C to 17.
TEST_F(MdmtPass, ShellInSiUnits) {
    test::setUnits(b.e, 2);
    b.M(col::Thickness, slot::Shell) = 25.4f;
    shellRecord(25.4f);
    run();
    expectEntry(entry(1), {0.f, 3.f, -1.f, 0.685714f, 17.f});
}

// Normalized: curve D at 1 in, -30 F; not exempt (-30 is not warmer than -20); -30 - 31 is
// colder than -55, so the reduction is held at -30 + 55 = 25.
TEST_F(MdmtPass, NormalizedShellOnCurveD) {
    for (const int how : {0, 1}) {
        SCOPED_TRACE(how == 0 ? "input 79" : "label word 229");
        if (how == 0)
            b.in(in::NormalizedOption) = 1.f;
        else
            b.rc(rc::NormalizedLabel) = 1.f;
        const auto messages = run();
        expectEntry(entry(1), {-30.f, 5.f, 1.f, 0.685714f, 25.f});
        EXPECT_TRUE(test::posted(b.e, code::msgno::NormalizedMaterials, 0));
        b.in(in::NormalizedOption) = 0.f;
        b.rc(rc::NormalizedLabel) = 0.f;
    }
}

// A PWHT of the shell side the code does not require: note 973 and 30 F off the MDMT
// (31 - 30 = 1), the thin-section sign decided before; 1 - 31 = -30 is not below -55.
// Where the code requires PWHT (cell 4041 = 1): note 871 and no credit.
TEST_F(MdmtPass, PwhtCreditOnlyWhereNotRequired) {
    b.in(in::ShellSidePwhtDone) = 1.f;
    auto messages = run();
    expectEntry(entry(1), {1.f, 3.f, -1.f, 0.685714f, 31.f});
    EXPECT_EQ(messages, std::vector<std::string>{"Message,Note; 973; 0;0.000000; 0;0.000000; 0,0"});

    b.M(cells::side::PwhtRequiredByCode) = 1.f;
    b.rc(rc::CurrentComponent) = 6.f;  // the PWHT check named the rear cover last
    messages = run();
    expectEntry(entry(1), {31.f, 3.f, -1.f, 0.685714f, 31.f});
    EXPECT_EQ(messages, std::vector<std::string>{"Message,Note; 871; 6;0.000000; 0;0.000000; 0,0"});
}

TEST_F(MdmtPass, PwhtOfTheUnitAndOfTheTubeSide) {
    b.in(in::TubeSidePwhtDone) = 1.f;  // not the shell's side: no credit
    auto messages = run();
    expectEntry(entry(1), {31.f, 3.f, -1.f, 0.685714f, 31.f});
    EXPECT_EQ(messages, std::vector<std::string>{"Message,Note; 974; 0;0.000000; 0;0.000000; 0,0"});

    b.in(in::UnitPwhtDone) = 1.f;  // the whole unit: every P-No. 1 part
    messages = run();
    expectEntry(entry(1), {1.f, 3.f, -1.f, 0.685714f, 31.f});
    EXPECT_TRUE(test::posted(b.e, code::msgno::PwhtUnitNoCredit, 0));
}

// Curve D at 0.5 in is -55 F; the PWHT credit takes it to -85 before the ratio step, and
// the ratio 1 (no record: reduction 0.0228, truncated to 0) holds the final MDMT at -55.
TEST_F(MdmtPass, CreditBelowTheColdestCurveValue) {
    b.in(in::NormalizedOption) = 1.f;
    b.in(in::UnitPwhtDone) = 1.f;
    b.M(col::Thickness, slot::Shell) = 0.5f;
    b.storeRecord(slot::Shell, {});
    run();
    expectEntry(entry(1), {-85.f, 5.f, 1.f, 1.f, -30.f});
}

TEST_F(MdmtPass, UnsExemptions) {
    struct Case {
        const char* uns;
        float thickness;
        float typeClass;
        bool lowCarbonOption;
        Entry expected;  // all zero: no entry
        const char* why;
    };
    const Case cases[] = {
        {"S31803", 0.375f, 3.f, false, {-20.f, 0.f, 1.f, 0.f, 0.f}, "duplex up to 3/8 in"},
        {"S31803", 0.4f, 3.f, false, {}, "duplex thicker: no entry for class 3"},
        {"S30400", 1.f, 3.f, false, {-320.f, 0.f, 1.f, 0.f, 0.f}, "low carbon"},
        {"S30400", 1.f, 3.f, true, {-155.f, 0.f, 1.f, 0.f, 0.f}, "low carbon, option 33"},
        {"S30200", 1.f, 3.f, false, {-55.f, 0.f, 1.f, 0.f, 0.f}, "above 0.10 % carbon"},
        {"N08800", 1.f, 4.f, false, {-320.f, 0.f, 1.f, 0.f, 0.f}, "a nickel alloy"},
        {"S99999", 1.f, 3.f, false, {}, "not listed: no entry"},
        // Class 0: a number no rule covers falls to the curves: curve A at 0.5 in, 32 F;
        // no record, so the ratio 1 (word 4 = 1, word 5 = 0).
        {"S31803", 0.5f, 0.f, false, {32.f, 2.f, 1.f, 1.f, 0.f}, "class 0: the curve rules"},
        {"S30400", 0.5f, 0.f, false, {-320.f, 0.f, 1.f, 0.f, 0.f}, "class 0, listed"},
        // Sound behaviour: a component without a governing thickness (never designed) gets
        // no entry on the UNS path either, as on the curve path.
        {"S30400", 0.f, 3.f, false, {}, "class 3, no thickness: no entry"},
        {"S30400", 0.f, 0.f, false, {}, "class 0, no thickness: no entry"},
    };
    b.storeRecord(slot::Shell, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(
            caseTrace(c.why, "the UNS lists", {show("UNS", c.uns), show("t", c.thickness)}));
        material(kAlloy, c.typeClass, 0.f, 800.f, 1.f, c.uns);
        b.M(col::Material, slot::Shell) = static_cast<float>(kAlloy);
        b.M(col::Thickness, slot::Shell) = c.thickness;
        b.in(in::LowCarbonExemption) = c.lowCarbonOption ? 1.f : 0.f;
        run();
        expectEntry(entry(1), c.expected);
    }
}

// SI: 3/8 in is 9.525 mm; -20 F is -28.9 C, truncated to -28.
TEST_F(MdmtPass, DuplexInSiUnits) {
    test::setUnits(b.e, 2);
    material(kAlloy, 3.f, 0.f, 1000.f, 1.f, "S32205");
    b.M(col::Material, slot::Shell) = static_cast<float>(kAlloy);
    b.M(col::Thickness, slot::Shell) = 9.5f;
    run();
    expectEntry(entry(1), {-28.f, 0.f, 1.f, 0.f, 0.f});
    b.M(col::Thickness, slot::Shell) = 9.6f;
    run();
    expectEntry(entry(1), {});
}

// Sound behaviour: the record holds 100 entries; the 101st component is not recorded and the
// status log names it. With a class-3 S30400 material on every slot, the slots the pass looks
// at are 1-7, 11-14, 17-25, 38, 44, 45, 61-113, 115-120, 126, 127, 131-170, 183-200: the
// 100th is 146 (7 + 4 + 9 + 1 + 2 + 53 + 6 + 2 = 84 before 131), the 101st 147.
TEST_F(MdmtPass, RecordOfAHundredEntries) {
    material(kAlloy, 3.f, 0.f, 800.f, 1.f, "S30400");
    for (long s = 1; s <= MasterArray::kSlots; ++s) {
        b.M(col::Material, s) = static_cast<float>(kAlloy);
        b.M(col::Thickness, s) = 1.f;
    }
    run();
    expectEntry(entry(1), {-320.f, 0.f, 1.f, 0.f, 0.f});
    expectEntry(entry(84), {-320.f, 0.f, 127.f, 0.f, 0.f});
    expectEntry(entry(100), {-320.f, 0.f, 146.f, 0.f, 0.f});
    EXPECT_EQ(b.logsNaming("component 147 and those after it are not recorded"), 1);
    EXPECT_EQ(b.logsNaming("not recorded"), 1);
}

// The curve of each rule, for the shell at 1 in, without and with the normalized option.
TEST_F(MdmtPass, CurveAssignment) {
    struct Case {
        long material;
        float groupCode;
        long curve, normalizedCurve;
        const char* why;
    };
    const Case cases[] = {
        {1110, 51.f, cv::CurveA, cv::CurveB, "a plate: A, B normalized"},
        {1130, 1.f, cv::CurveB, cv::CurveC, "group code 1: B, C normalized"},
        {1131, 102.f, cv::CurveB, cv::CurveC, "group code 102: B, C normalized"},
        {1104, 51.f, cv::CurveB, cv::CurveB, "1104, a plate: B either way"},
        {1109, 51.f, cv::CurveB, cv::CurveD, "1109: B, D normalized"},
        {1288, 1.f, cv::CurveC, cv::CurveC, "1288 where B: C"},
        {1461, 51.f, cv::CurveA, cv::CurveC, "1461: C normalized"},
        {1107, 51.f, cv::CurveA, cv::CurveB,
         "1107 (SA-285 C, not listed for curves B to D): A, B normalized as a plate"},
        {1103, 51.f, cv::CurveB, cv::CurveD, "1103 (SA-516 70 as 1109): B, D normalized"},
        {1267, 101.f, cv::CurveA, cv::CurveA, "1267 (SA-216 WCB casting): A over its group code"},
        {1176, 1.f, cv::CurveA, cv::CurveB, "1176: A, B normalized, over its group code"},
        {7759, 51.f, cv::CurveD, cv::CurveD, "7759: D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the curve rules", {show("material", c.material)}));
        material(c.material, 1.f, c.groupCode, 100.f, 2.f);
        b.M(col::Material, slot::Shell) = static_cast<float>(c.material);
        b.in(in::NormalizedOption) = 0.f;
        run();
        EXPECT_EQ(entry(1)[1], static_cast<float>(c.curve));
        b.in(in::NormalizedOption) = 1.f;
        run();
        EXPECT_EQ(entry(1)[1], static_cast<float>(c.normalizedCurve));
    }
}

// 1109 above 1.5 in is on curve D: at 2 in D gives -4 F (B would give 63); the same in SI,
// 50.8 mm, the limit being 1.5 x 25.4 mm.
TEST_F(MdmtPass, ThickPlateOnCurveD) {
    b.M(col::Thickness, slot::Shell) = 2.f;
    run();
    expectEntry(entry(1), {-4.f, 5.f, 1.f, 0.685714f, 31.f});
    test::setUnits(b.e, 2);
    b.M(col::Thickness, slot::Shell) = 50.8f;
    shellRecord(25.4f);
    run();
    // -4 F = -20 C; the reduction 17.387 C to 17
    expectEntry(entry(1), {-20.f, 5.f, 1.f, 0.685714f, 17.f});
}

// Below 0.394 in curves A, B and C have floors: 17 F, -20 F and -55 F (at 0.3 in the table
// has no rows, so the lookup takes the 0.4375 in row before the floor replaces it). Curve A
// at 17 F is thin (0.3 <= 0.5, 17 > -20); -20 F on B is not warmer than -20.
TEST_F(MdmtPass, ThinSectionFloors) {
    struct Case {
        long material;
        float groupCode;
        Entry expected;
        const char* why;
    };
    const Case cases[] = {
        {1110, 51.f, {17.f, 2.f, -1.f, 1.f, 0.f}, "curve A"},
        {1130, 1.f, {-20.f, 3.f, 1.f, 1.f, 0.f}, "curve B"},
        {1288, 1.f, {-55.f, 4.f, 1.f, 1.f, 0.f}, "curve C"},
        {7759, 51.f, {-55.f, 5.f, 1.f, 1.f, 0.f}, "curve D keeps its value"},
    };
    b.M(col::Thickness, slot::Shell) = 0.3f;
    // tr 0.3, tn 0.3: ratio 1, reduction 0.0228: word 4 = 1, word 5 = 0
    b.storeRecord(slot::Shell, {{sp::Required, 0.3f}, {sp::Efficiency, 1.f}, {sp::Nominal, 0.3f}});
    for (const Case& c : cases) {
        SCOPED_TRACE(
            caseTrace(c.why, "the floors of thin sections", {show("material", c.material)}));
        material(c.material, 1.f, c.groupCode, 100.f, 2.f);
        b.M(col::Material, slot::Shell) = static_cast<float>(c.material);
        run();
        expectEntry(entry(1), c.expected);
    }
}

// Governing thicknesses and the fixed rules, one component at a time beside the shell.
TEST_F(MdmtPass, GoverningThicknessAndFixedRules) {
    struct Case {
        long slot;
        float type, thickness, kind;
        Entry expected;
        const char* why;
    };
    // Material 1120 on curve B; P-No. 1 group 2; no records: ratio 1, reduction 0.
    const Case cases[] = {
        // a quarter of 2 in: 0.5 in, -7 F; thin (0.5 <= 1.0, -7 > -20): negative
        {slot::FrontCover, 1.f, 2.f, 2.f, {-7.f, 3.f, -5.f, 1.f, 0.f}, "flat cover: own / 4"},
        // the larger of 4 / 4 and the cylinder (slot 2, 1.5 in): 1.5 in, 51 F
        {slot::FrontCover, 4.f, 4.f, 2.f, {51.f, 3.f, 5.f, 1.f, 0.f}, "cover type 4"},
        // 20 / 4 = 5 in: above 4 in on a fixed unit: 120 F; on a U-tube unit B(5) = 97 F
        {slot::FrontTubesheet, 0.f, 20.f, 1.f, {120.f, 3.f, 11.f, 1.f, 0.f}, "fixed: 4 in"},
        {slot::FrontTubesheet, 0.f, 20.f, 2.f, {97.f, 3.f, 11.f, 1.f, 0.f}, "U-tube: 6 in"},
        // on a fixed unit the shell (1 in) governs a thin tubesheet: 31 F, thin
        {slot::RearTubesheet, 0.f, 2.f, 1.f, {31.f, 3.f, -12.f, 1.f, 0.f}, "fixed: the shell"},
        {slot::FirstBodyFlange, 52.f, 3.f, 2.f, {-20.f, 0.f, 17.f, 1.f, 0.f}, "standard flange"},
        // a loose flange: a quarter of its own 4 in, 1 in, 31 F
        {slot::FrontShellFlange, 31.f, 4.f, 2.f, {31.f, 3.f, -21.f, 1.f, 0.f}, "loose flange"},
        // the shell cover flange: the shell cover cylinder 0, so the cover (slot 7, 2 in), 63 F
        {slot::ShellCoverFlange, 0.f, 3.f, 2.f, {63.f, 3.f, 23.f, 1.f, 0.f}, "flange on the cover"},
        {slot::NozzleNeck(2), 55.f, 0.5f, 2.f, {-20.f, 0.f, 62.f, 1.f, 0.f}, "standard neck"},
    };
    b.M(col::Thickness, slot::FrontCylinder) = 1.5f;
    b.M(col::Thickness, slot::ShellCover) = 2.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the governing-thickness table, Table UCS-66 by hand",
                               {show("slot", c.slot), show("type", c.type)}));
        b.M(col::Material, c.slot) = static_cast<float>(kForging);
        b.M(col::TypeCode, c.slot) = c.type;
        b.M(col::Thickness, c.slot) = c.thickness;
        b.M(cells::general::ExchangerKind) = c.kind;
        run();
        expectEntry(entryOf(c.slot), c.expected);
        b.M(col::Material, c.slot) = 0.f;
    }
}

// A nozzle flange on a standard neck: -20 F, for material 1176 0 F (normalized -20 F).
TEST_F(MdmtPass, NozzleFlangeOnAStandardNeck) {
    material(1176, 1.f, 51.f, 100.f, 1.f);
    const long neck = slot::NozzleNeck(1), flange = slot::NozzleFlange(1);
    b.M(col::TypeCode, neck) = 51.f;
    b.M(col::Material, flange) = 1176.f;
    b.M(col::Thickness, flange) = 1.f;
    run();
    EXPECT_FLOAT_EQ(entryOf(flange)[0], 0.f);
    EXPECT_FLOAT_EQ(entryOf(flange)[1], 0.f);
    b.in(in::NormalizedOption) = 1.f;
    run();
    EXPECT_FLOAT_EQ(entryOf(flange)[0], -20.f);
}

// A PWHT the code does not require lowers the curve temperature of a P-No. 1 part by 30 F
// (UCS-68(c)), not a fixed temperature: the shell (curve B at 1 in, 31 F) goes to 1 F, the
// nozzle flange on a standard neck keeps its -20 F of a standard flange, and the neck of
// standard type code 55 its -20 F.
TEST_F(MdmtPass, PwhtCreditOnCurveTemperaturesOnly) {
    const long neck = slot::NozzleNeck(1), flange = slot::NozzleFlange(1);
    b.M(col::TypeCode, neck) = 55.f;
    b.M(col::Material, neck) = static_cast<float>(kForging);
    b.M(col::Thickness, neck) = 0.5f;
    b.M(col::Material, flange) = static_cast<float>(kForging);
    b.M(col::Thickness, flange) = 1.f;
    b.in(in::UnitPwhtDone) = 1.f;
    run();
    EXPECT_FLOAT_EQ(entryOf(slot::Shell)[0], 1.f);
    expectEntry(entryOf(flange), {-20.f, 0.f, 81.f, 1.f, 0.f});
    expectEntry(entryOf(neck), {-20.f, 0.f, 61.f, 1.f, 0.f});
}

// Bolting of a body flange joint: 7 in of shell and front cylinder exceed 6 in (120 F), and
// the listed bolting material then takes its own temperature by its diameter.
TEST_F(MdmtPass, BoltingAfterTheImpactLimit) {
    material(1159, 1.f, 165.f, 0.f, 0.f);
    b.M(col::Thickness, slot::Shell) = 7.f;
    b.M(col::Thickness, slot::FrontCylinder) = 7.f;
    b.M(col::Material, slot::FrontJointBolting) = 1159.f;
    b.M(col::OD, slot::FrontJointBolting) = 2.5f;
    run();
    EXPECT_FLOAT_EQ(entryOf(slot::FrontJointBolting)[0], -55.f);
    b.M(col::OD, slot::FrontJointBolting) = 2.75f;
    run();
    EXPECT_FLOAT_EQ(entryOf(slot::FrontJointBolting)[0], -40.f);
}

// A body flange keeps its own coincident ratio, not the smaller one of the cylinder it is
// welded to. Cylinder: tr 0.5 over tn 1: ratio 0.5, reduction T(0.5) = 56.395, truncated to
// 56. Flange: required 2.4 over 3 (no allowance): ratio 0.8, T(0.8) = 20.18, truncated to 20.
// Both on curve B at the cylinder's 1 in: 31 F, thin sections of P-No. 1.
TEST_F(MdmtPass, FlangeKeepsItsOwnRatio) {
    const long flange = slot::FrontHeadFlange;
    b.M(col::Material, slot::FrontCylinder) = static_cast<float>(kPlate);
    b.M(col::Thickness, slot::FrontCylinder) = 1.f;
    b.storeRecord(slot::FrontCylinder,
                  {{sp::Required, 0.5f}, {sp::Efficiency, 1.f}, {sp::Nominal, 1.f}});
    b.M(col::Material, flange) = static_cast<float>(kForging);
    b.M(col::Thickness, flange) = 3.f;
    b.M(cells::flange::RequiredThickness, flange) = 2.4f;
    run();
    expectEntry(entryOf(slot::FrontCylinder), {31.f, 3.f, -2.f, 0.5f, 56.f});
    expectEntry(entryOf(flange), {31.f, 3.f, -19.f, 0.8f, 20.f});

    // Without a required thickness the flange's ratio is 1 (T(1) = 0.0228, truncated to 0).
    b.M(cells::flange::RequiredThickness, flange) = 0.f;
    run();
    expectEntry(entryOf(flange), {31.f, 3.f, -19.f, 1.f, 0.f});
}

// Pads of the host's material take the host's ratio and reduction: on the shell at once, on
// the kettle cylinder (after the pads in the pass) by the copy at the end.
TEST_F(MdmtPass, PadsTakeTheirHostsRatio) {
    struct Nozzle {
        long n, host;
    };
    for (const Nozzle z : {Nozzle{1, slot::Shell}, Nozzle{2, slot::KettleCylinder}}) {
        b.M(col::Material, slot::NozzleNeck(z.n)) = static_cast<float>(kPlate);
        b.M(cells::nozzle::Host, slot::NozzleNeck(z.n)) = static_cast<float>(z.host);
        b.M(col::Material, slot::NozzlePad(z.n)) = static_cast<float>(kPlate);
        b.M(col::Thickness, slot::NozzlePad(z.n)) = 0.5f;
    }
    b.M(col::Material, slot::KettleCylinder) = static_cast<float>(kPlate);
    b.M(col::Thickness, slot::KettleCylinder) = 1.f;
    // kettle cylinder: tr 0.8, tn 1.0: ratio 0.8, T(0.8) = 20.18, truncated to 20
    b.storeRecord(slot::KettleCylinder,
                  {{sp::Required, 0.8f}, {sp::Efficiency, 1.f}, {sp::Nominal, 1.f}});
    run();
    // Pads 0.5 in on curve B: -7 F, thin.
    expectEntry(entryOf(slot::NozzlePad(1)), {-7.f, 3.f, -91.f, 0.685714f, 31.f});
    expectEntry(entryOf(slot::KettleCylinder), {31.f, 3.f, -127.f, 0.8f, 20.f});
    expectEntry(entryOf(slot::NozzlePad(2)), {-7.f, 3.f, -92.f, 0.8f, 20.f});
    // The ratio details show on each pad's row the terms of the ratio it takes: the shell's
    // 0.6 x 1 / (1 - 0.125) and the kettle cylinder's 0.8 x 1 / 1.
    const auto detail = [&](int array, long s) { return b.e.closing.mdmtRatios.at(array, s); };
    EXPECT_FLOAT_EQ(detail(mdmtratio::Required, slot::NozzlePad(1)), 0.6f);
    EXPECT_FLOAT_EQ(detail(mdmtratio::Corrosion, slot::NozzlePad(1)), 0.125f);
    EXPECT_NEAR(detail(mdmtratio::StressRatio, slot::NozzlePad(1)), 0.685714f, 1e-5f);
    EXPECT_FLOAT_EQ(detail(mdmtratio::Required, slot::NozzlePad(2)), 0.8f);
    EXPECT_NEAR(detail(mdmtratio::StressRatio, slot::NozzlePad(2)), 0.8f, 1e-6f);

    // A pad of another material keeps its own ratio (no record: 1); 1110 is on curve A,
    // 32 F at 0.5 in, thin up to 0.5 in.
    material(1110, 1.f, 51.f, 100.f, 2.f);
    b.M(col::Material, slot::NozzlePad(1)) = 1110.f;
    run();
    expectEntry(entryOf(slot::NozzlePad(1)), {32.f, 2.f, -91.f, 1.f, 0.f});
    EXPECT_FLOAT_EQ(detail(mdmtratio::Required, slot::NozzlePad(1)), 0.f) << "its own: none";
}

TEST(MdmtRules, ImpactTestedSpecificationsAndCurveD) {
    struct Case {
        long material;
        float mdmt;
        float expected;
        long curve;
        const char* why;
    };
    const Case cases[] = {
        {1264, 20.f, -50.f, cv::FixedRule, "the -50 F list"},
        {4344, 20.f, -75.f, cv::FixedRule, "the -75 F list"},
        {7100, 20.f, -100.f, cv::FixedRule, "the -100 F list"},
        {1618, 20.f, -150.f, cv::FixedRule, "the -150 F list"},
        {4421, 20.f, -320.f, cv::FixedRule, "the -320 F list"},
        {1264, -60.f, -60.f, cv::CurveB, "already colder: unchanged"},
        {1109, 20.f, 20.f, cv::CurveB, "not listed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the impact-tested grade lists", {show("material", c.material)}));
        float t = c.mdmt;
        long curve = cv::CurveB;
        MDMIMP(c.material, t, curve);
        EXPECT_EQ(t, c.expected);
        EXPECT_EQ(curve, c.curve);
    }
    long curve = cv::CurveA;
    MDMCVD(7759, curve);
    EXPECT_EQ(curve, cv::CurveD);
    curve = cv::CurveA;
    MDMCVD(1109, curve);
    EXPECT_EQ(curve, cv::CurveA);
}

TEST(MdmtRules, SideOfAGivenPwht) {
    struct Case {
        long slot;
        float location;  // of the nozzle neck, where the slot is a nozzle part
        bool shell, tube;
        float expected;
        const char* why;
    };
    const Case cases[] = {
        {slot::Shell, 0.f, true, false, 1.f, "shell"},
        {slot::Shell, 0.f, false, true, 0.f, "shell, tube side given"},
        {slot::FrontCover, 0.f, false, true, 1.f, "front cover"},
        {slot::FrontTubesheet, 0.f, false, true, 1.f, "tubesheet, either side"},
        {slot::Tubes, 0.f, true, false, 1.f, "tubes, either side"},
        {slot::KettleCylinder, 0.f, false, true, 0.f, "kettle: shell side only"},
        {slot::NozzleNeck(1), 2.6f, true, false, 1.f, "neck at 2.6: shell"},
        {slot::NozzleFlange(1), 7.5f, true, false, 1.f, "flange of a neck at 7.5: shell"},
        {slot::NozzleNeck(1), 2.5f, false, true, 1.f, "neck at 2.5: tube side"},
        {slot::NozzleNeck(1), 7.6f, true, false, 0.f, "neck at 7.6: not the shell"},
        {slot::NozzleNeck(1), 2.55f, true, true, 0.f, "between 2.5 and 2.6: neither"},
        {slot::RearHeadFlange, 0.f, false, true, 1.f, "flange 20: tube side"},
        {slot::FrontShellFlange, 0.f, true, false, 1.f, "flange 21: shell side"},
        {slot::Weir, 0.f, true, true, 0.f, "another slot: unchanged"},
    };
    test::ClosingBench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the side rule", {show("slot", c.slot)}));
        b.in(in::ShellSidePwhtDone) = c.shell ? 1.f : 0.f;
        b.in(in::TubeSidePwhtDone) = c.tube ? 1.f : 0.f;
        b.M(cells::nozzle::NozzleLocation, slot::NozzleNeck(1)) = c.location;
        float flag = 0.f;
        PWHSID(b.e, c.slot, flag);
        EXPECT_EQ(flag, c.expected);
    }
}

}  // namespace mdmt_test
}  // namespace
}  // namespace kalvo
