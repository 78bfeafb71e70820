// The external-load pages of the nozzles: which nozzles print, the fields of the three pages
// from the allowable-load block, the host diameter chosen, the paging replies, the walk over
// the nozzles, and that every installed page has a place for each field.
//
// The block is that of the worked nozzle of the allowable-load step (shell OD 40, t 0.5, no
// corrosion or pad; nozzle OD 8.625; p 150; S 17500, Sy 30000; P 1000, Mc 5000, ML 10000):
// Rm = (40 - 0.5)/2 = 19.75, T = 0.5, ro = 4.3125, gamma = Rm/T = 39.5, beta = 0.875 x
// 4.3125 / 19.75 = 0.191060; C1, C2, C3 read at (beta, gamma) = 652.129, 712.165, 376.520;
// sigma_p = 2 x 150 x 19.5 / 0.5 = 11700; Pa0 = Rm^2 (Sy - sigma_p) / C1 = 390.0625 x 18300
// / 652.129 = 10945.9; Ma1 = Rm^2 ro Sy / C2 = 70860.5; Ma2 = Rm^2 ro (Sy - sigma_p) / C3 =
// 81757.3; PMc = Pa0 (1 - Mc/Ma) = 10945.9 - 772.36 = 10173.6; PML = 9401.20; MP = 64386.8.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/records/nozzleloads.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace nozzle_loads_report_test {

namespace nl = nozload;

const std::vector<std::pair<long, float>> kWorkedBlock = {
    {151, 1000.f},   {153, 5000.f},   {154, 0.5f},     {155, 10000.f},  {156, 0.f},
    {157, 0.f},      {158, 8.625f},   {159, 150.f},    {160, 19.75f},   {161, 300.f},
    {162, 0.5f},     {163, 1.f},      {164, 4.3125f},  {165, 17500.f},  {166, 39.5f},
    {167, 30000.f},  {168, 0.191060f}, {169, 652.129f}, {170, 712.165f}, {171, 376.520f},
    {172, 1.f},      {174, 11700.f},  {175, 11700.f},  {176, 10945.9f}, {177, 70860.5f},
    {178, 81757.3f}, {179, 10945.9f}, {180, 70860.5f}, {182, 40.f},     {184, 0.f},
    {185, 64386.8f}, {186, 10173.6f}, {187, 9401.20f},
};

const std::vector<std::string> kPages = {"V_AC0033", "V_AC0034", "V_AC0035"};

class NozzleLoadPages : public test::PageWriterTest {
  protected:

    // Nozzle n on the shell (slot 1) with the worked block, `changes` applied, in its neck
    // record.
    void nozzle(long n, const std::vector<std::pair<long, float>>& changes = {}) {
        const long k = slot::NozzleNeck(n);
        e().master.M(col::Material, k) = 1.f;
        e().master.M(cells::nozzle::Host, k) = 1.f;
        for (long w = 1; w <= nozrec::kPartBlocks * compstore::kRecordWords; ++w)
            e().store.out(w) = 0.f;
        for (const auto& [w, v] : kWorkedBlock) e().store.out(w) = v;
        for (const auto& [w, v] : changes) e().store.out(w) = v;
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, nozrec::kPartBlocks, k, status);
        ASSERT_EQ(status, compstore::Done);
    }
    float number(const std::vector<std::string>& f, std::size_t i) {
        EXPECT_LT(i, f.size());
        return i < f.size() ? std::stof(f[i]) : -1.f;
    }

};

TEST_F(NozzleLoadPages, WorkedNozzlePrintsItsBlock) {
    nozzle(1);
    EXLD(e(), "DO ", slot::NozzleNeck(1));
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "V_AC0033", "V_AC0034", "V_AC0035", "C"}));
    EXPECT_EQ(log_.keys(), kPages);

    const auto data = log_.page("V_AC0033");
    ASSERT_EQ(data.size(), 19u);
    EXPECT_EQ(data[0], test::trimmed(CompName(e(), 61).substr(0, 16))) << "the first 16 characters";
    EXPECT_EQ(data[1], test::trimmed(CompName(e(), 1))) << "the host's name";
    EXPECT_NEAR(number(data, 3), 150.f, 1e-3f) << "p, word 159";
    EXPECT_NEAR(number(data, 10), 40.f, 1e-3f) << "word 181 = 0: L = word 182";
    EXPECT_NEAR(number(data, 13), 8.625f, 1e-2f) << "do, word 158";
    EXPECT_EQ(data[17], "1");
    EXPECT_EQ(data[18], "3");

    const auto factors = log_.page("V_AC0034");
    ASSERT_EQ(factors.size(), 17u);
    const float expected[] = {39.5f, 0.191060f, 652.129f, 712.165f, 376.520f};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(number(factors, i + 1), expected[i], 5e-4f * expected[i]) << "field " << i + 2;

    const auto loads = log_.page("V_AC0035");
    ASSERT_EQ(loads.size(), 11u);
    EXPECT_NEAR(number(loads, 5), 10173.6f, 0.5f) << "PMc, row 6, printed to the unit";
    EXPECT_NEAR(number(loads, 3), 10945.9f, 0.5f) << "Pa, row 4";
    EXPECT_NEAR(number(loads, 6), 9401.20f, 0.5f) << "PML, row 7";
    EXPECT_NEAR(number(loads, 7), 64386.8f, 0.5f) << "MP, row 8";
    EXPECT_NEAR(number(loads, 8), 70860.5f, 0.5f) << "Ma, row 9";
    test::expectMarkersMatchFields(e(), log_);
}

TEST_F(NozzleLoadPages, HostDiameterPrinted) {
    struct Case {
        float given, od, printed;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 40.f, 40.f, "word 181 = 0: word 182"},
        {36.f, 40.f, 36.f, "word 181 above 0 wins"},
        {-2.f, 40.f, 40.f, "word 181 below 0: word 182"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log_.clear();
        nozzle(1, {{nl::GivenHostOD, c.given}, {nl::HostOD, c.od}});
        EXLD(e(), "DO ", slot::NozzleNeck(1));
        EXPECT_NEAR(number(log_.page("V_AC0033"), 10), c.printed, 1e-3f);
    }
}

// No pages and no component break: a nozzle without a material, one the allowable-load step
// did not calculate, a block without pressure or without host diameter, a neck never stored.
TEST_F(NozzleLoadPages, NozzlesWithoutPages) {
    struct Case {
        std::vector<std::pair<long, float>> changes;
        bool material, stored;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{{nl::NotCalculated, 1.f}}, true, true, "word 184 = 1"},
        {{{nl::Pressure, 0.f}}, true, true, "P = 0"},
        {{{nl::HostOD, 0.f}}, true, true, "L = 0"},
        {{}, false, true, "no material"},
        {{}, true, false, "no neck record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newRun();
        if (c.stored) nozzle(2, c.changes);
        e().master.M(col::Material, slot::NozzleNeck(2)) = c.material ? 1.f : 0.f;
        EXLD(e(), "DO ", slot::NozzleNeck(2));
        EXPECT_TRUE(log_.seq.empty());
    }
}

TEST_F(NozzleLoadPages, HostOutsideTheNamesPrintsBlank) {
    for (const float host : {250.f, 0.f, -3.f, 1e30f}) {
        SCOPED_TRACE(host);
        log_.clear();
        nozzle(1);
        e().master.M(cells::nozzle::Host, slot::NozzleNeck(1)) = host;
        EXLD(e(), "DO ", slot::NozzleNeck(1));
        const auto data = log_.page("V_AC0033");
        ASSERT_EQ(data.size(), 19u);
        EXPECT_EQ(data[1], "");
    }
}

TEST_F(NozzleLoadPages, RoutineTagWhilePrinting) {
    nozzle(1);
    e().run.trace.setWord(TraceCtl::kCurrentTag, "CALR");
    std::vector<std::string> tags;
    log_.onPage = [&] { tags.emplace_back(e().run.trace.word(TraceCtl::kCurrentTag)); };
    EXLD(e(), "DO ", slot::NozzleNeck(1));
    EXPECT_EQ(tags, (std::vector<std::string>{"EXLD", "EXLD", "EXLD"}));
    EXPECT_EQ(e().run.trace.word(TraceCtl::kCurrentTag), "CALR");
}

TEST_F(NozzleLoadPages, PagingReplies) {
    struct Case {
        std::string replies;
        std::vector<std::string> pages;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"7", {"V_AC0033"}, "7 on page 1 ends"},
        {"888", {"V_AC0033", "V_AC0034", "V_AC0035"}, "8 on page 3 ends"},
        {"878", {"V_AC0033", "V_AC0034", "V_AC0033", "V_AC0034"}, "7 on page 2 shows page 1"},
        {"8x", {"V_AC0033", "V_AC0034"}, "another reply ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log_.clear();
        nozzle(1);
        log_.replies.assign(c.replies.begin(), c.replies.end());
        EXLD(e(), "SN ", slot::NozzleNeck(1));
        std::vector<std::string> expected = c.pages;
        expected.emplace_back("C");
        EXPECT_EQ(log_.seq, expected) << "no page break without DO; a break after the pages";
    }
}

// The walk: the page writer of one nozzle replaced by a fake that records the slot and
// leaves the next scripted reply in RptNav.
struct WalkCase {
    std::vector<long> nozzles;  // with a material
    std::string code, replies;
    std::vector<long> calls;
    std::int64_t end;
    const char* why;
};

TEST_F(NozzleLoadPages, WalkOverTheNozzles) {
    const std::vector<WalkCase> cases = {
        {{1, 3, 4, 10}, "DO ", "3733", {61, 63, 64, 70}, 71, "DO: every nozzle, whatever the replies"},
        {{1, 3}, "SN ", "7", {61}, 61, "7 at the first slot ends"},
        {{1, 3}, "SN ", "873", {61, 63, 63}, 63, "7 at 63 with 62 absent: 63 again"},
        {{2, 5}, "SN ", "88", {62, 65}, 71, "8 to the end"},
        {{2, 5}, "SN ", "8 ", {62, 65}, 65, "a blank reply ends"},
        {{}, "SN ", "", {}, 71, "no nozzle"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.why);
        newRun();
        for (const long n : c.nozzles) e().master.M(col::Material, slot::NozzleNeck(n)) = 1.f;
        std::vector<long> calls;
        std::size_t next = 0;
        const auto fake = [&](Engine& en, std::string_view code, long k) {
            EXPECT_EQ(code, c.code);
            calls.push_back(k);
            en.report.nav.reply.assign(std::string(1, next < c.replies.size() ? c.replies[next++] : ' '));
        };
        std::int64_t slot = 0;
        RNZLD(e(), c.code, slot, fake);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(slot, c.end);
    }
}

}  // namespace nozzle_loads_report_test
}  // namespace
}  // namespace kalvo
