// UHX-14 floating-head tubesheets: the configurations, load cases, flange loads, pressures
// and the material set-up of a call, worked by hand with made-up material data.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/results.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets_uhx/fixed_materials.h"

namespace kalvo {
namespace {
namespace floating_setup_test {

namespace rec = uhxflt::rec;
namespace jw = uhxfix::joint;

// These codes go into the master cells as floats and come back as lookup keys of the property
// table, so they must stay distinct and exactly representable in a float.
constexpr long kShell = 1001, kChannel = 1002, kTube = 1003, kTsh = 1004;

// Holds one engine for the length of a test. A test changes a few cells, runs the set-up directly
// through call(), then reads the records, case arrays and floating state in place. Nothing is
// reset between two calls in the same test, so a later call sees the earlier one's inputs and
// leftovers; several tests depend on that.
class FloatingSetUp : public ::testing::Test {
  protected:
    // Besides the framework's own call before a test, the table-driven tests call this by hand
    // after beginRun(), so it has to rebuild the base unit completely enough for a second use.
    // Material notes are not reset here: a note set in a test stays until the test ends.
    void SetUp() override {
        test::setUsAsmeRun(e());
        rc(rc::StartThickness) = 0.5f;
        e().platform.setPropertySource(&lib);
        // Assigning the whole map, rather than single entries, drops a yield or allowable that an
        // earlier table row has changed.
        lib.values = {
            {{kTube, propcode::Allowable}, 13350.f},    {{kTube, propcode::Yield}, 30000.f},
            {{kTsh, propcode::Allowable}, 20000.f},     {{kTsh, propcode::Yield}, 32000.f},
            {{kShell, propcode::Allowable}, 17500.f},   {{kShell, propcode::Yield}, 30000.f},
            {{kChannel, propcode::Allowable}, 17500.f}, {{kChannel, propcode::Yield}, 30000.f},
        };
        m(col::Material, slot::Shell) = kShell;
        m(col::ID, slot::Shell) = 30.f, m(col::Thickness, slot::Shell) = 0.5f;
        m(col::Material, slot::FrontCylinder) = kChannel;
        m(col::ID, slot::FrontCylinder) = 30.f, m(col::Thickness, slot::FrontCylinder) = 0.5f;
        m(col::Material, slot::FrontTubesheet) = kTsh;
        m(col::Material, slot::RearTubesheet) = kTsh;
        // The two outside diameters differ on purpose, so a check on the tubesheet OD shows which
        // tubesheet's cell was read: the floating call must give 29, not 33.
        m(col::OD, slot::FrontTubesheet) = 33.f, m(col::OD, slot::RearTubesheet) = 29.f;
        m(cells::bundle::TubeMaterial) = kTube;
        m(cells::bundle::TubeOD) = 1.f, m(cells::bundle::TubeWall) = 0.049f,
        m(cells::bundle::TubePitch) = 1.25f;
        m(cells::bundle::TubeJointType) = 3.f;
        // Type 4 at both ends gives letters 'a' and 'A' with eight load cases, the starting point
        // from which the tests vary one end or the other.
        in(in::FrontHeadType) = 4.f, in(in::RearHeadType) = 4.f;
    }
    // The engine keeps a pointer to lib. As lib is declared after tree_, it is destroyed first, so
    // the pointer is cleared here while both still exist.
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& m(MasterCell c) { return e().master.M(c); }
    float& m(long c, long s) { return e().master.M(c, s); }
    float& R(long w) { return e().store.out(w); }
    float& J(long w) { return e().uhx.joint.words(w); }
    // Takes the load case n (1 to 13) and the tubesheet i (1 stationary, 2 floating). It returns a
    // copy, unlike the accessors above, so a test that wants to plant a load has to write through
    // caseArrays itself.
    float W(long n, long i) { return e().uhx.caseArrays(uhxcase::flangeLoadWord(n, i)); }
    // A reference to the live state, not a snapshot: what it shows changes with the next call or
    // beginRun().
    const FltTshState& s() { return e().uhx.floating.s; }
    // Component 11 is the stationary tubesheet and 12 the floating one. The status is dropped and
    // the enum result is what the tests check; a thickness of 0 stands for none passed.
    FltTshSetUp call(std::int64_t c, float thickness = 0.f) {
        std::int64_t status = -1;
        return floatingSetUp(e(), c, thickness, status);
    }
    // The results file written while `c` is set up.
    std::string resultsOf(std::int64_t c) {
        // An older file at this path is removed first so the text returned can come from this call
        // alone, and the file is closed before it is read back. The set-up's result is not checked
        // here, so a test has to judge it by the text and the loads.
        const std::string path = tree_.job + "job.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        call(c);
        CloseResultsFile(e());
        return test::readFile(path);
    }
    // Counts log entries, not occurrences, and clears nothing itself. An entry from an earlier
    // call in the same test still counts, so an expected count of 1 also says that the line was
    // not repeated.
    int logsWith(std::string_view text) const {
        int n = 0;
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    // A nonzero material marks the flange as present and zero removes it. Both slots are written,
    // so a table row does not inherit a flange from the row before.
    void flanges(bool f17, bool f21) {
        m(col::Material, slot::FrontCoverFlange) = f17 ? 1.f : 0.f;
        m(col::Material, slot::FrontShellFlange) = f21 ? 1.f : 0.f;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::Materials lib;
};

// The rows run one after another in a single run without a reset, so the loop has to write each
// input that the table varies. Both letters are checked in every row, whichever component is
// called.
TEST_F(FloatingSetUp, ConfigurationLettersAndLoadCases) {
    struct Case {
        float front, rear;
        bool f17, f21;
        float in1003, in214, in207;
        std::int64_t component;
        char stationary, floating;
        long cases;
        // Expected content of the extension flag cell after the call. It equals in1003 where that
        // is given; with in1003 at 0 the set-up chooses it, giving 2 when both flanges are present
        // and 0 in the other rows.
        float extension;
        const char* why;
    };
    const Case cases[] = {
        {4, 4, false, false, 0, 0, 0, 11, 'a', 'A', 8, 0, "front 4: 'a', 8 cases"},
        {4, 4, false, false, 0, 0, 0, 12, 'a', 'A', 8, 0, "rear 4: 'A', 8 cases"},
        {4, 5, false, false, 0, 0, 0, 12, 'a', 'C', 4, 0, "rear 5: 'C', 4 cases"},
        {4, 6, false, false, 0, 0, 0, 12, 'a', 'B', 4, 0, "rear 6: 'B', 4 cases"},
        {4, 8, false, false, 0, 0, 0, 12, 'a', 'D', 4, 0, "rear 8: 'D', 4 cases"},
        {1, 4, true, true, 0, 2, 1, 11, 'e', 'A', 8, 2,
         "flanges 17 and 21, no 1003: extension 2, 214 taken as 1, 207 = 1 gives 'e'"},
        {1, 4, true, true, 0, 2, 0, 11, 'd', 'A', 4, 2, "as before without 207: 'd', 4 cases"},
        {1, 4, true, false, 0, 2, 0, 11, 'b', 'A', 8, 0, "flange 17 and 214 = 2: 'b'"},
        {1, 4, false, false, 1, 0, 0, 11, 'a', 'A', 8, 1, "extension flag 1: 'a'"},
        {3, 4, false, false, 0, 0, 0, 11, 'e', 'A', 8, 0, "front 3: 'e'"},
    };
    for (const Case& c : cases) {
        in(in::FrontHeadType) = c.front, in(in::RearHeadType) = c.rear;
        flanges(c.f17, c.f21);
        in(in::TubesheetExtension) = c.in1003;
        in(in::FrontHeadOption214) = c.in214;
        in(in::FrontHeadOption207) = c.in207;
        ASSERT_EQ(call(c.component), FltTshSetUp::Ready) << c.why;
        EXPECT_EQ(s().stationaryLetter, c.stationary) << c.why;
        EXPECT_EQ(s().floatingLetter, c.floating) << c.why;
        EXPECT_EQ(s().loadCases, c.cases) << c.why;
        // The record word repeats the case count as a flag, so it must agree with loadCases: 1 for
        // four cases, 0 for eight.
        EXPECT_EQ(R(rec::FourCases), c.cases == 4 ? 1.f : 0.f) << c.why;
        EXPECT_EQ(m(cells::tubesheet::StationaryExtensionFlag), c.extension) << c.why;
    }
}

TEST_F(FloatingSetUp, HingeOptionsWithCaseControl2AndTheRadialOption) {
    in(in::UhxCaseControl) = 2.f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_TRUE(s().shellHinge);
    EXPECT_TRUE(s().channelHinge);
    EXPECT_EQ(s().creepFlag, 2) << "case control 2 sets the creep flag";
    // Stationary 'd' has four cases; the radial-expansion option keeps all eight.
    in(in::UhxCaseControl) = 0.f;
    // Front type 1 gives 'd' here with neither flange set and inputs 214 and 207 untouched, so the
    // flanges are not needed to reach that letter.
    in(in::FrontHeadType) = 1.f;
    in(in::RadialExpansionOption) = 2.f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_EQ(s().stationaryLetter, 'd');
    EXPECT_EQ(s().loadCases, 8);
    // The first call turned the hinge on; with case control back at 0 it must be off again, which
    // shows that the option is worked out anew at each call.
    EXPECT_FALSE(s().shellHinge);
}

// The steps build on one another: the flange loads and the rear head type set for 'C' are still in
// place when the stationary 'd' and the given loads are tried.
TEST_F(FloatingSetUp, FlangeLoadsOfEachCase) {
    auto& f = e().flanges.flgLoad;
    // Floating 'A': W = 0 in every case of tubesheet 2 and no result line.
    e().uhx.caseArrays(uhxcase::flangeLoadWord(13, 2)) = 77.f;
    const std::string res = resultsOf(12);
    EXPECT_EQ(res.find("TubShReFlngLoad_W"), std::string::npos);
    // The loop runs to 13, past the eight load cases, because the 77 was planted in case 13:
    // clearing must cover the whole column.
    for (long n = 1; n <= 13; ++n) EXPECT_EQ(W(n, 2), 0.f) << n;

    // Floating 'C' from the bolt loads of flange 18: Wo,18, 0, Wo,18, 0, then Wg,18.
    in(in::RearHeadType) = 5.f;
    // Entry 2 is the operating load and entry 6 the seating load of flange 18. Different numbers
    // show which one lands in which case.
    f(2) = 9000.f, f(6) = 12000.f;
    ASSERT_EQ(call(12), FltTshSetUp::Ready);
    const float c[] = {9000, 0, 9000, 0, 12000, 12000, 12000, 12000};
    for (long n = 1; n <= 8; ++n) EXPECT_EQ(W(n, 2), c[n - 1]) << "'C' case " << n;

    // Stationary 'd': Wo,17, Wb, max(Wo,17, Wb), 0, then max(Wg,17, Wg,21).
    in(in::FrontHeadType) = 1.f;
    // Entries 1 and 3 feed cases 1 to 3: 5000, then 7000, then the larger, 7000. Entries 5 and 7
    // feed cases 5 to 8 with the larger of 8000 and 6000.
    f(1) = 5000.f, f(3) = 7000.f, f(5) = 8000.f, f(7) = 6000.f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    // The expected loads below hold for 'd' alone, so the test stops here if another letter was
    // chosen.
    ASSERT_EQ(s().stationaryLetter, 'd');
    const float d[] = {5000, 7000, 7000, 0, 8000, 8000, 8000, 8000};
    for (long n = 1; n <= 8; ++n) EXPECT_EQ(W(n, 1), d[n - 1]) << "'d' case " << n;

    // Inputs 96 and 244 replace the design and the operating cases on both tubesheets.
    in(in::UntubedLoadGiven) = 100.f, in(in::FlangeSeatingLoadGiven) = 200.f;
    // One stationary call is enough for both columns: tubesheet 2 still held the 'C' loads, and
    // they too must be replaced by 100 in cases 1 to 4 and 200 in cases 5 to 8.
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    for (long i = 1; i <= 2; ++i)
        for (long n = 1; n <= 8; ++n) EXPECT_EQ(W(n, i), n <= 4 ? 100.f : 200.f) << i << "," << n;
}

TEST_F(FloatingSetUp, StationaryFlangeLoadKey) {
    // Letter 'a' clears every case, then W of cases 1 to 8 of tubesheet 1 is the entry
    // value: the operating bolt load of the flange at the stationary tubesheet.
    e().tshPairs.pair(tshpair::OperatingBoltLoad, 1) = 4500.f;
    const std::string res = resultsOf(11);
    EXPECT_NE(res.find("TubShFrFlngLoad_W,4500"), std::string::npos) << res;
    for (long n = 1; n <= 8; ++n) EXPECT_EQ(W(n, 1), 4500.f);
    // Cases 9 to 13 keep the zeros of the clearing, since the entry value is spread over the eight
    // load cases alone.
    for (long n = 9; n <= 13; ++n) EXPECT_EQ(W(n, 1), 0.f);
}

TEST_F(FloatingSetUp, DifferentialPressureDesign) {
    struct Case {
        float given, extShell;
        float pdiff, ps, pt;
        bool msg;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 0.f, 50.f, 150.f, 100.f, false, "|150 - 100| = 50 written back; Pt = 150 - 50"},
        {30.f, 0.f, 30.f, 150.f, 120.f, false, "Pt = 150 - 30 = 120"},
        {30.f, 15.f, 30.f, 150.f, 120.f, true, "an external pressure posts 826"},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, so each row starts a new run and then rebuilds
        // the unit by hand. The row's own inputs must come after both.
        tree_.e->beginRun();
        SetUp();
        in(in::GeneralValue101) = 2.f;
        // The tube side pressure of 100 is replaced by Ps less the difference. In the first row
        // 150 - 50 gives 100 again, so it is the rows with a given 30, where Pt becomes 120, that
        // show the replacement.
        rc(rc::ShellSideDesignPressure) = 150.f, rc(rc::TubeSideDesignPressure) = 100.f;
        rc(rc::ShellSideExtPressure) = c.extShell;
        m(cells::supports::Value102) = c.given;
        ASSERT_EQ(call(11), FltTshSetUp::Ready) << c.why;
        EXPECT_EQ(m(cells::supports::Value102), c.pdiff) << c.why;
        EXPECT_EQ(s().shellPressure, c.ps) << c.why;
        EXPECT_EQ(s().tubePressure, c.pt) << c.why;
        // The external pressure is kept with its sign turned, 15 becoming -15. In the rows without
        // one, -0 compares equal to 0, so the same check serves.
        EXPECT_EQ(s().shellExtPressure, -c.extShell) << c.why;
        EXPECT_EQ(test::posted(e(), code::msgno::DiffPressureVacuum), c.msg) << c.why;
    }
}

TEST_F(FloatingSetUp, SiRunFactorsAndTemperatures) {
    struct Case {
        float family, ta;
        const char* why;
    };
    // 70 F in C: (70 - 32) / 1.8 = 21.1111; code family 2 takes 20.
    const Case cases[] = {{1.f, 21.1111f, "70 F converted"}, {2.f, 20.f, "family 2: 20"}};
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        // The units are changed after SetUp because SetUp prepares a US run.
        test::setUnits(e(), 2);
        rc(rc::DesignCodeCopy) = c.family;
        in(in::TubesheetMeanMetalTemp) = 150.f;
        in(in::TshModulusGiven) = 195.f;
        in(in::CaseShellPressure(1)) = 10.f;
        ASSERT_EQ(call(11), FltTshSetUp::Ready) << c.why;
        EXPECT_NEAR(R(rec::AmbientTemp), c.ta, 1e-4f) << c.why;
        // In the first row the ambient temperature is 21.1111, yet the rise is 150 - 20 = 130: it
        // is measured from the fixed reference and not from the ambient word.
        EXPECT_FLOAT_EQ(R(rec::MeanTempRise), 130.f) << "Tmean 150 less Tref 20";
        EXPECT_FLOAT_EQ(R(rec::TshModulus), 195000.f) << "195 GPa = 195000 MPa";
        EXPECT_FLOAT_EQ(J(jw::ShellPressureInputBase + 1), 1.f) << "10 x 0.1";
        EXPECT_FLOAT_EQ(s().unitTolerance, 0.001f);
    }
}

// A metric run's temperatures are in C as an SI run's: the reference temperature of the
// tubesheet's allowable (the new plate's rating) and of the mean temperature rise is 20 C.
// Made-up data: the tubesheet allows 14.06 up to 37.8 C and 12.72 above (a stainless plate
// at 70 C, where the 70 of the US reference read as Celsius would land).
TEST_F(FloatingSetUp, MetricRunTakesTheCelsiusReference) {
    // Passes each request to the ordinary table, then replaces one value by a
    // temperature-dependent one. The step at 37.8 lies between 20 and 70, so the allowable found
    // tells which reference temperature was asked for.
    struct ByTemperature final : PropertySource {
        test::Materials* base = nullptr;
        void prop(std::int64_t code, float material, float& t, float a, float b,
                  std::span<float, 30> words, std::span<char, 80> text) override {
            // The table has to fill the words first; called after the override it could write over
            // it.
            base->prop(code, material, t, a, b, words, text);
            if (code == propcode::Allowable && std::lround(material) == kTsh)
                words[0] = t <= 37.8f ? 14.06f : 12.72f;
        }
    } byTemperature;
    // base starts as null and is used without a check, so it must be set before the engine is
    // given this source.
    byTemperature.base = &lib;
    e().platform.setPropertySource(&byTemperature);
    test::setUnits(e(), 3);
    rc(rc::DesignCodeCopy) = 1.f;
    in(in::TubesheetMeanMetalTemp) = 150.f;
    in(in::CaseShellPressure(1)) = 1.f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_FLOAT_EQ(R(rec::TshAllowableAtRef), 14.06f) << "S at 20 C, not at 70 C";
    EXPECT_FLOAT_EQ(R(rec::MeanTempRise), 130.f) << "Tmean 150 less Tref 20";
    // The local source goes out of scope before TearDown runs, so the engine is pointed back at
    // lib while the object still exists.
    e().platform.setPropertySource(&lib);
}

TEST_F(FloatingSetUp, TubeNotesAndYieldRatio) {
    // A G note divides St of both sets and Stt by 0.85: 13350 / 0.85 = 15705.88; input 145
    // then replaces the design St.
    lib.notes[kTube] = "G24";
    in(in::TubeAllowableGiven) = 12000.f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_FLOAT_EQ(R(rec::TubeAllowable), 12000.f);
    // The given 12000 replaces the design value alone. The operating set and the allowable at the
    // tubesheet temperature keep the table value divided by 0.85.
    EXPECT_NEAR(s().operating.tubeAllowable, 15705.88f, 0.01f);
    EXPECT_NEAR(R(rec::TubeAllowableAtTsh), 15705.88f, 0.01f);

    struct Case {
        float tshYield, joint, ratio, limited;
        bool msg;
        const char* why;
    };
    const Case cases[] = {
        {15000.f, 3.f, 0.5f, 0.5f, true, "15000 / 30000 = 0.5 < 0.6, joint 3: message 794"},
        {15000.f, 4.f, 0.5f, 0.5f, false, "joint type 4: no message"},
        {39000.f, 3.f, 1.3f, 1.f, false, "39000 / 30000 = 1.3, limited to 1"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        // Must follow SetUp, which writes the whole property table again and would put the yield
        // back to 32000; the joint type below is in the same position.
        lib.values[{kTsh, propcode::Yield}] = c.tshYield;
        m(cells::bundle::TubeJointType) = c.joint;
        ASSERT_EQ(call(11), FltTshSetUp::Ready) << c.why;
        EXPECT_FLOAT_EQ(J(jw::YieldRatio), c.ratio) << c.why;
        // The raw ratio and the limited one have separate words: 1.3 stays readable in the first
        // while the second stops at 1.
        EXPECT_FLOAT_EQ(J(jw::YieldRatioLimited), c.limited) << c.why;
        EXPECT_EQ(test::posted(e(), code::msgno::LowYieldRatio), c.msg) << c.why;
    }
}

TEST_F(FloatingSetUp, TubeAndShearData) {
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    // mu = (1.25 - 1) / 1.25; Ct = sqrt(2 pi^2 28.3e6 / 30000) = 136.4575;
    // rt = sqrt(1 + 0.902^2) / 4 = 0.336675; tau = 0.8 x 20000.
    EXPECT_FLOAT_EQ(R(rec::Ligament), 0.2f);
    EXPECT_NEAR(R(rec::BucklingCt), 136.4575f, 1e-3f);
    // The 0.902 is the tube's inside diameter, 1 - 2 x 0.049.
    EXPECT_NEAR(R(rec::TubeGyration), 0.336675f, 1e-6f);
    EXPECT_FLOAT_EQ(R(rec::ShearAllowable), 16000.f);
    EXPECT_FLOAT_EQ(R(rec::TshAllowable), 20000.f);
    // The design allowable is also written back to the master values of the front tubesheet, not
    // just to the record.
    EXPECT_FLOAT_EQ(m(cells::tubesheet::UhxAllowable, slot::FrontTshValues), 20000.f);
    // Ds = 30 + 2 cs, ts = 0.5 - cs with cs = 0.125.
    EXPECT_FLOAT_EQ(R(rec::ShellDiameter), 30.f);
    // Corrosion counts twice on the diameter and once on the wall: 30 + 2 x 0.125 = 30.25 and 0.5
    // - 0.125 = 0.375.
    m(cells::side::Corrosion, slot::ShellSide) = 0.125f;
    // Front and rear projections differ so that the 0.125 expected below can come from the front
    // one alone.
    m(cells::bundle::TubeProjFront) = 0.125f, m(cells::bundle::TubeProjRear) = 0.25f;
    // When the joined element has a diameter it takes the place of the tubesheet's own OD of 33.
    m(cells::tubesheet::FrontTshJoinedDiameter) = 34.f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_FLOAT_EQ(R(rec::TubeProjection), 0.125f);
    EXPECT_FLOAT_EQ(R(rec::TshOD), 34.f) << "A of the joined element";
    EXPECT_FLOAT_EQ(R(rec::ShellDiameter), 30.25f);
    EXPECT_FLOAT_EQ(R(rec::ShellThickness), 0.375f);
}

TEST_F(FloatingSetUp, UserThicknessIsTakenAfreshAtEachCall) {
    m(cells::tubesheet::CheckOnlyThickness, slot::FrontTshValues) = 1.25f;
    m(cells::tubesheet::CheckOnlyThickness, slot::RearTshValues) = 0.f;
    m(cells::bundle::TubeProjRear) = 0.25f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_FLOAT_EQ(R(rec::NetUserThickness), 1.25f);
    EXPECT_FLOAT_EQ(s().h, 1.25f);
    // Same run, no reset: the 1.25 of the stationary call is still in the engine's state when the
    // floating call starts, and must not be taken over as its user thickness.
    ASSERT_EQ(call(12, 0.75f), FltTshSetUp::Ready);
    EXPECT_FLOAT_EQ(R(rec::NetUserThickness), 0.f) << "no user thickness of its own";
    EXPECT_FLOAT_EQ(s().h, 0.75f) << "designed from the thickness passed";
    EXPECT_FLOAT_EQ(R(rec::TubeProjection), 0.25f);
    EXPECT_FLOAT_EQ(R(rec::TshOD), 29.f);
}

TEST_F(FloatingSetUp, UnanalysedRearHeadLeavesTheCallAlone) {
    in(in::RearHeadType) = 2.f;
    // The status starts at 7 so that the 0 checked below proves the call wrote it; h is an odd
    // value so that any change to it would show.
    std::int64_t c = 12, status = 7;
    float h = 0.875f;
    TSUFLT(e(), c, h, status);
    EXPECT_EQ(h, 0.875f);
    EXPECT_EQ(status, 0);
    // Counted before the direct set-up call that follows, so the single entry belongs to the
    // TSUFLT call.
    EXPECT_EQ(logsWith("not analysed"), 1);
    EXPECT_EQ(call(12), FltTshSetUp::NoFloatingLetter);
    // A component below 1 is the stationary tubesheet.
    c = 0, h = 0.f;
    TSUFLT(e(), c, h, status);
    // The last call was for component 12, so 11 here is newly stored, although rear type 2 is
    // still in force and h comes back as it was passed.
    EXPECT_EQ(s().component, 11);
    EXPECT_EQ(h, 0.f);
}

TEST_F(FloatingSetUp, ConicalChannelOnlyForTheStationaryTubesheet) {
    m(col::Material, slot::FrontCylinder) = 0.f;
    m(cells::cylinder::FrontHeadType) = 25.f;
    m(col::Material, slot::FrontCover) = kChannel;
    m(col::OD, slot::FrontCover) = 31.f, m(col::Thickness, slot::FrontCover) = 0.5f;
    m(cells::cover::FrontConeAngleOrWeight) = 30.f;
    // The floating call goes first on purpose: after a stationary call the cone angle would
    // already be filled and a zero would prove nothing about this one.
    ASSERT_EQ(call(12), FltTshSetUp::Ready);
    EXPECT_FALSE(s().conicalChannel);
    EXPECT_EQ(e().uhx.fixed.aux(uhxfix::aux::ConeAngle), 0.f);
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_TRUE(s().conicalChannel);
    EXPECT_EQ(e().uhx.fixed.aux(uhxfix::aux::ConeAngle), 30.f);
    EXPECT_NEAR(s().coneFactor, 0.57735f, 1e-5f) << "tan 30";
    // Dc = 31 - 2 x 0.5 = 30 from the cover.
    EXPECT_FLOAT_EQ(R(rec::ChannelDiameter), 30.f);
}

// The data of the type-25 channel: formed by the stationary call of configuration a, left
// alone by the floating call, cleared by a stationary call without the cone.
TEST_F(FloatingSetUp, TypeTwentyFiveChannelData) {
    using H = FltTshBlocks::Head25;
    // A reference into the engine, so the value written by hand further down changes the data that
    // the next call finds.
    auto& data = e().uhx.floating.head25Data;
    in(in::FrontHeadType) = 4.f;  // letter a
    m(col::Material, slot::FrontCylinder) = 0.f;
    m(cells::cylinder::FrontHeadType) = 25.f;
    m(col::Material, slot::FrontCover) = kChannel;
    m(cells::cover::FrontConeAngleOrWeight) = 30.f;
    m(cells::cover::ConeSmallEndDiameter, cells::cover::FrontConeData) = 10.f;
    m(cells::cover::ConeCorrosion, cells::cover::FrontConeData) = 0.0625f;
    m(cells::cover::ConeSecondValue, cells::cover::FrontConeData) = 17.5f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    ASSERT_EQ(s().stationaryLetter, 'a');
    // Dc 30, tc 0.5; D2 = 10 + 2 x 0.0625 = 10.125; the decay length
    // 0.7 (sqrt(30 x 0.5 / cos 30) + sqrt(10.125 x 0.5 / cos 30))
    // = 0.7 (sqrt(17.320508) + sqrt(5.845671)) = 0.7 (4.161792 + 2.417782) = 4.605702.
    EXPECT_EQ(data[H::Angle], 30.f);
    EXPECT_FLOAT_EQ(data[H::Diameter], 10.125f);
    EXPECT_EQ(data[H::Length], 17.5f);
    EXPECT_NEAR(data[H::Reach], 4.605702f, 5e-6f);
    data[H::Coef6] = 1.f;  // as the results of the call would leave it
    ASSERT_EQ(call(12), FltTshSetUp::Ready);
    EXPECT_EQ(data[H::Angle], 30.f) << "the floating call keeps the stationary one's data";
    // The planted 1 is still there, so the floating call neither clears nor rebuilds the block.
    EXPECT_EQ(data[H::Coef6], 1.f);
    m(cells::cylinder::FrontHeadType) = 1.f;
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    // Goes through the whole block, including the coefficient planted by hand, so a partial
    // clearing would be caught.
    for (const float v : data) EXPECT_EQ(v, 0.f);
}

TEST_F(FloatingSetUp, ZeroDivisorsFromTheInput) {
    // No tube yield strength: Ct = 0 with a log line.
    lib.values[{kTube, propcode::Yield}] = 0.f;
    // No shell wall where 'a' keeps the shell: its terms go, with a log line.
    m(col::Thickness, slot::Shell) = 0.f;
    // Both zero inputs are met in one call, and the set-up still reports Ready: the terms
    // concerned are left out instead of ending the call.
    ASSERT_EQ(call(11), FltTshSetUp::Ready);
    EXPECT_EQ(R(rec::BucklingCt), 0.f);
    EXPECT_EQ(logsWith("no tube yield strength"), 1);
    EXPECT_TRUE(s().shellTermsOff);
    // The channel still has its wall of 0.5, so its terms stay; each member is switched off on its
    // own.
    EXPECT_FALSE(s().channelTermsOff);
    EXPECT_EQ(logsWith("no shell terms"), 1);
    // A floating tubesheet passed no thickness starts from RunControl word 21.
    ASSERT_EQ(call(12, 0.f), FltTshSetUp::Ready);
    EXPECT_FLOAT_EQ(s().h, 0.5f);
    EXPECT_EQ(logsWith("starting thickness 0 not positive"), 1);
}

TEST_F(FloatingSetUp, PassLevelMetalTemperatureIsFiledUnderCase1) {
    // Fluid temperatures: shell side max(300, 0) = 300, tube side 100; their mean 200 is the
    // tubesheet mean temperature, filed under load case 1 and under no other case.
    in(in::ShellSideFluidTemp1) = 300.f, in(in::TubeSideFluidTemp1) = 100.f;
    in(in::FrontHeadType) = 4.f, in(in::RearHeadType) = 8.f;
    ASSERT_EQ(call(12), FltTshSetUp::Ready);
    EXPECT_FLOAT_EQ(s().meanTemp, 200.f);
    EXPECT_FLOAT_EQ(e().uhx.rpt(uhxrpt::caseWord(uhxrpt::CaseMeanTemp, 1)), 200.f);
    // The other cases must stay at zero, so the pass-level value cannot be mistaken for a
    // temperature entered for them.
    for (long n = 2; n <= uhxrpt::kLoadCases; ++n)
        EXPECT_EQ(e().uhx.rpt(uhxrpt::caseWord(uhxrpt::CaseMeanTemp, n)), 0.f) << n;
    EXPECT_FLOAT_EQ(e().uhx.rpt(uhxrpt::OperatingTshTemp), 200.f);
}

TEST_F(FloatingSetUp, NothingSurvivesIntoTheNextRun) {
    ASSERT_EQ(call(12), FltTshSetUp::Ready);
    // Shows that the state was really filled, without which the blank letter after beginRun()
    // would prove nothing.
    ASSERT_EQ(s().floatingLetter, 'A');
    tree_.e->beginRun();
    EXPECT_EQ(s().floatingLetter, ' ');
    EXPECT_EQ(s().h, 0.f);
}

}  // namespace floating_setup_test
}  // namespace
}  // namespace kalvo
