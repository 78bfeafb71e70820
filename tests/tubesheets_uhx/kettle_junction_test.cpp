// The kettle junction recheck of the fixed tubesheet analysis: the two junction checks under
// the case's shell pressure with the components they read, the junction key they store, the
// case record they fill, the buffers they leave as they found them, the junction cells every
// pass starts from, and the cases where no check can run. A recording check stands in for
// the real one, so that what each check was handed can be seen.

#include "tubesheets/uhx/kettle_junction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side_conditions.h"
#include "core/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/kettleshell.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace kettle_junction_test {

using test::caseTrace;
using test::show;
namespace ks = kettleshell;

constexpr long kBuffer = 500;
constexpr long kComponentWords = 120;

// What the recording check saw at one call.
struct Seen {
    float mode, end, P, temperature, alpha, junction;
    std::vector<float> work;  // CompWork words 1 to 240
};

class KettleJunction : public ::testing::Test {
  protected:
    void SetUp() override { storeComponents(); }
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }

    // Word w of a stored component k is 1000 k + w (two records: its words 1 to 200).
    void storeComponent(long key) {
        e().store.out = {};
        for (long w = 1; w <= 200; ++w) e().store.out(w) = static_cast<float>(1000 * key + w);
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, 2, key, status);
        ASSERT_EQ(status, compstore::Done);
    }
    void storeComponents(bool shell = true, bool reducer = true, bool kettle = true) {
        if (shell) storeComponent(slot::Shell);
        if (reducer) storeComponent(slot::KettleReducer);
        if (kettle) storeComponent(slot::KettleCylinder);
    }
    // CompRecIn, CompWork and CompRecOut hold their word numbers.
    void numberBuffers() {
        for (long w = 1; w <= kBuffer; ++w) {
            e().store.in(w) = static_cast<float>(w);
            e().store.work(w) = static_cast<float>(w);
            e().store.out(w) = static_cast<float>(w);
        }
    }
    void expectBuffersNumbered() {
        for (long w = 1; w <= kBuffer; ++w) {
            ASSERT_EQ(e().store.in(w), static_cast<float>(w)) << "CompRecIn word " << w;
            ASSERT_EQ(e().store.work(w), static_cast<float>(w)) << "CompWork word " << w;
            ASSERT_EQ(e().store.out(w), static_cast<float>(w)) << "CompRecOut word " << w;
        }
    }
    // Word w of the stored junction key (0 when never stored).
    float junctionKey(long w) {
        std::int64_t status = 0;
        DSKIO(e(), compstore::Read, 0, 0, kettle::JunctionKey, status);
        return e().store.in(w);
    }
    float caseWord(long n, long w) {
        return e().uhx.kettle.shell(ks::CaseRecordBase + ks::kCaseRecordSize * (n - 1) + w);
    }

    // The recording check: the large end writes its selector into record word 17, the
    // small end its selector + 2 into word 38; each sets HeadWork words 7 and 8 and a band
    // thickness of selector + 0.25.
    KettleJunctionCheck recorder() {
        return [this](Engine& e, const ConeJunctionArgs& a) {
            Seen s{a.mode, a.end, a.P, a.temperature[0], a.alpha, a.junction, {}};
            for (long w = 1; w <= 2 * kComponentWords; ++w) s.work.push_back(e.store.work(w));
            seen_.push_back(s);
            if (a.end == 1.f)
                a.record[16] = a.end;
            else
                a.record[37] = a.end + 2.f;
            e.walls.heads.headWork(7) = 7.f;
            e.walls.heads.headWork(8) = 8.f;
            a.out.bandThickness = a.end + 0.25f;
        };
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    std::vector<Seen> seen_;
};

// Case 2 at Ps = 150: the large end sees the kettle cylinder (words 127001...) and the
// reducer (126001...), the small end the shell (1001...) and the reducer; key 183 keeps the
// large end's word 17 and the small end's word 38 with HeadWork from word 101; case record 2
// is FixTshShellCom words 89 to 128 (49 + 40 (2 - 1) = 89).
TEST_F(KettleJunction, RechecksBothEndsAndKeepsTheBuffers) {
    e().uhx.kettle.shell(ks::LargeEndLineLoad) = 11.5f;
    e().uhx.kettle.shell(ks::SmallEndLineLoad) = 22.5f;
    M(cells::kettle::OverallLengthsFlag) = 3.f;
    M(cells::side::ShellSideDesignTemp) = 400.f;
    M(cells::general::DefaultConeAngle) = 30.f;
    numberBuffers();

    KETJNC(e(), 150.f, 2, recorder());

    expectBuffersNumbered();
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 126.f);
    ASSERT_EQ(seen_.size(), 2u);
    const long first[] = {slot::KettleCylinder, slot::Shell};
    const float ends[] = {1.f, 0.f}, junctions[] = {183.f, 184.f};
    for (std::size_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "large end" : "small end");
        const Seen& s = seen_[c];
        EXPECT_EQ(s.end, ends[c]);
        EXPECT_EQ(s.junction, junctions[c]);
        EXPECT_EQ(s.mode, 1.f);
        EXPECT_EQ(s.P, 150.f);
        EXPECT_EQ(s.temperature, 400.f);
        EXPECT_EQ(s.alpha, 30.f);
        for (long w = 1; w <= kComponentWords; ++w) {
            ASSERT_EQ(s.work[w - 1], static_cast<float>(1000 * first[c] + w)) << "word " << w;
            ASSERT_EQ(s.work[kComponentWords + w - 1], static_cast<float>(126000 + w))
                << "word " << kComponentWords + w;
        }
    }
    EXPECT_EQ(M(kettle::ColBandThickness, kettle::LargeEndJunction), 1.25f);
    EXPECT_EQ(M(kettle::ColBandThickness, kettle::SmallEndJunction), 0.25f);

    EXPECT_EQ(junctionKey(17), 1.f);
    EXPECT_EQ(junctionKey(38), 2.f);
    EXPECT_EQ(junctionKey(107), 7.f);
    EXPECT_EQ(junctionKey(108), 8.f);

    const struct {
        long w;
        float v;
    } kCase[] = {{5, 11.5f}, {6, 0.f},  {7, 1.f},  {8, 22.5f}, {9, 0.f},
                 {10, 2.f},  {15, 7.f}, {16, 8.f}, {37, 3.f}};
    for (const auto& c : kCase) EXPECT_EQ(caseWord(2, c.w), c.v) << "case record word " << c.w;
    EXPECT_EQ(e().uhx.kettle.shell(89), 0.f) << "words 1 to 4 belong to the analysis";
    for (long w = 1; w <= ks::kCaseRecordSize; ++w)
        EXPECT_EQ(caseWord(1, w), 0.f) << "case 1 untouched, word " << w;
}

// The design flag is 0 when the integer value of the design-code cell is 2.
TEST_F(KettleJunction, DesignFlagOfTheDesignCode) {
    struct Row {
        float designCode, flag;
        const char* why;
    };
    constexpr Row kRows[] = {{1.f, 1.f, "ASME: the check designs"},
                             {2.f, 0.f, "RUVOZ rules: check only"},
                             {2.7f, 0.f, "truncated toward zero to 2"},
                             {4.f, 1.f, "EN: the check designs"}};
    for (const Row& r : kRows) {
        SCOPED_TRACE(caseTrace(r.why, "the design flag rule",
                               {show("design code", r.designCode), show("flag", r.flag)}));
        seen_.clear();
        M(cells::general::DesignCodeSpec) = r.designCode;
        KETJNC(e(), 100.f, 1, recorder());
        ASSERT_EQ(seen_.size(), 2u);
        EXPECT_EQ(seen_[0].mode, r.flag);
        EXPECT_EQ(seen_[1].mode, r.flag);
    }
}

// The first swap keeps the cells of the conical-transition design; the next one puts them
// back over what the analysis left and clears HeadWork words 115 and 116. A new run keeps
// its own design's cells.
TEST_F(KettleJunction, SwapPutsBackTheDesignCells) {
    auto& hw = e().walls.heads.headWork;
    M(kettle::ColBandThickness, kettle::LargeEndJunction) = 0.5f;
    M(kettle::ColBandMaterial, kettle::SmallEndJunction) = 1109.f;
    M(cells::kettle::JunctionValue12, kettle::LargeEndJunction) = 4.f;
    M(cells::cylinder::RingCount, kettle::SmallEndJunction) = 3.f;
    hw(115) = 5.f;
    JNCSWP(e());
    EXPECT_EQ(hw(115), 5.f) << "the first swap only keeps";

    M(kettle::ColBandThickness, kettle::LargeEndJunction) = 0.9f;
    M(kettle::ColBandMaterial, kettle::SmallEndJunction) = 0.f;
    M(cells::kettle::JunctionValue12, kettle::LargeEndJunction) = 0.f;
    M(cells::cylinder::RingCount, kettle::SmallEndJunction) = 0.f;
    hw(116) = 6.f;
    JNCSWP(e());
    EXPECT_EQ(M(kettle::ColBandThickness, kettle::LargeEndJunction), 0.5f);
    EXPECT_EQ(M(kettle::ColBandMaterial, kettle::SmallEndJunction), 1109.f);
    EXPECT_EQ(M(cells::kettle::JunctionValue12, kettle::LargeEndJunction), 4.f);
    EXPECT_EQ(M(cells::cylinder::RingCount, kettle::SmallEndJunction), 3.f);
    EXPECT_EQ(hw(115), 0.f);
    EXPECT_EQ(hw(116), 0.f);

    e().beginRun();
    M(kettle::ColBandThickness, kettle::LargeEndJunction) = 0.75f;
    JNCSWP(e());
    M(kettle::ColBandThickness, kettle::LargeEndJunction) = 0.9f;
    JNCSWP(e());
    EXPECT_EQ(M(kettle::ColBandThickness, kettle::LargeEndJunction), 0.75f);
}

// No check can run: a component never stored reads back as zeros (the check would divide
// by them), or the pressure is not a number. Nothing is checked or stored, the buffers are
// as they were, one status log line names the reducer.
TEST_F(KettleJunction, NoCheckWithoutItsComponents) {
    struct Row {
        bool shell, reducer, kettle;
        float Ps;
        const char* why;
    };
    const Row kRows[] = {
        {true, true, false, 150.f, "kettle cylinder never stored"},
        {true, false, true, 150.f, "reducer never stored"},
        {false, true, true, 150.f, "shell never stored"},
        {true, true, true, std::numeric_limits<float>::quiet_NaN(), "pressure not a number"},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.why);
        e().beginRun();
        tree_.setPaths();
        tree_.host.logs.clear();
        seen_.clear();
        storeComponents(r.shell, r.reducer, r.kettle);
        e().store.out = {};
        e().store.out(17) = 42.f;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, kettle::kJunctionRecords,
              kettle::JunctionKey, status);
        e().uhx.kettle.shell(ks::LargeEndLineLoad) = 11.5f;
        numberBuffers();

        KETJNC(e(), r.Ps, 3, recorder());

        EXPECT_TRUE(seen_.empty());
        expectBuffersNumbered();
        EXPECT_EQ(junctionKey(17), 42.f);
        EXPECT_EQ(caseWord(3, 5), 0.f);
        EXPECT_EQ(std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                                [](const std::string& l) {
                                    return l.find("component 126") != std::string::npos;
                                }),
                  1);
    }
}

// Only the design load cases 1 to 4 have a case record.
TEST_F(KettleJunction, NothingOutsideTheDesignCases) {
    numberBuffers();
    for (long n : {0L, 5L, -1L}) {
        KETJNC(e(), 150.f, n, recorder());
        JNCSAV(e(), e().uhx.kettle.junction.record.w, e().walls.heads.headWork.w, n);
    }
    EXPECT_TRUE(seen_.empty());
    expectBuffersNumbered();
    EXPECT_EQ(junctionKey(17), 0.f);
    EXPECT_TRUE(tree_.host.logs.empty());
    for (long w = 1; w <= ks::kSize; ++w) EXPECT_EQ(e().uhx.kettle.shell(w), 0.f);
}

}  // namespace kettle_junction_test
}  // namespace
}  // namespace kalvo
