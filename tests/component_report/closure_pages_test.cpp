// The pages of the bolted joint of component 27 and of the high-pressure closure of the
// front channel (which pages, in which order, on which report pages), and the flange moment
// tables of the nozzle flanges with external loads (which flanges, their titles, the
// record's values, and a flange whose check was never stored).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/rearjoint.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/dclose.h"
#include "core/records/nozflange.h"
#include "core/slots.h"
#include "engine.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"
#include "component_report/page_log.h"
#include "run/compstore.h"

namespace kalvo {
namespace {
namespace closure_pages_test {

namespace nf = nozflgrec;

class ClosurePages : public test::PageWriterTest {
  protected:
    void record(long key, long records, const std::vector<std::pair<long, float>>& words) {
        for (long w = 1; w <= records * compstore::kRecordWords; ++w) e().store.out(w) = 0.f;
        for (const auto& [w, v] : words) e().store.out(w) = v;
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, records, key, status);
        ASSERT_EQ(status, compstore::Done);
    }
};

TEST_F(ClosurePages, Component27PrintsOnItsOwnPage) {
    RCMP27(e(), "DO ");
    EXPECT_TRUE(log_.seq.empty()) << "no record 27: nothing, no page break";
    e().master.M(cells::rearjoint::BoltCount) = 16.f;
    record(cells::rearjoint::JointFlange, 1, {{21, 3.5f}, {10, 4.25f}});
    RCMP27(e(), "DO ");
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "V_MB0062"}));
    const std::vector<std::string> f = log_.page("V_MB0062");
    ASSERT_EQ(f.size(), 17u);
    EXPECT_EQ(f[0], "Bolted joint") << "no rear head P: the joint of the axial rear nozzle";
    EXPECT_FLOAT_EQ(std::stof(f[6]), 16.f) << "number of bolts";
    EXPECT_FLOAT_EQ(std::stof(f[8]), 3.5f) << "bolt spacing";
    EXPECT_FLOAT_EQ(std::stof(f[9]), 4.25f) << "its maximum";
    test::expectMarkersMatchFields(e(), log_);
    // Under a rear head P (type codes 41 to 43) the joint is the packing gland, named with
    // the slot its bolts hold.
    e().master.M(cells::cylinder::RearHeadType) = 42.f;
    RCMP27(e(), "DO ");
    EXPECT_EQ(log_.page("V_MB0062", 1)[0], "Packing gland of the rear head P (its bolts: Shell cover bolting)");
}

TEST_F(ClosurePages, Component200PrintsThreePagesTheThirdOnANewPage) {
    RCM200(e(), "DO ");
    EXPECT_TRUE(log_.seq.empty()) << "no record 200: nothing, no page break";
    record(dclose::kKey, dclose::kRecords,
           {{dclose::Pressure, 2500.f}, {dclose::BoltCount, 24.f}, {dclose::RingID, 30.5f}});
    RCM200(e(), "DO ");
    EXPECT_EQ(log_.seq,
              (std::vector<std::string>{"|", "V_MB0059", "V_MB0060", "|", "V_MB0061"}));
    EXPECT_EQ(log_.page("V_MB0059").size(), 18u);
    EXPECT_FLOAT_EQ(std::stof(log_.page("V_MB0059")[2]), 2500.f);
    EXPECT_EQ(log_.page("V_MB0060").size(), 12u);
    EXPECT_FLOAT_EQ(std::stof(log_.page("V_MB0060")[3]), 24.f);
    EXPECT_EQ(log_.page("V_MB0061").size(), 12u);
    EXPECT_FLOAT_EQ(std::stof(log_.page("V_MB0061")[11]), 30.5f);
    test::expectMarkersMatchFields(e(), log_);
}

// The paging replies among the three pages, with a code that opens no pages of its own:
// "7" on the first page goes to the third, "8" there back to the first, "3" ends.
TEST_F(ClosurePages, Component200Paging) {
    record(dclose::kKey, dclose::kRecords, {});
    log_.replies = {'7', '8', ' ', '3'};
    RCM200(e(), "   ");
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"V_MB0059", "V_MB0061", "V_MB0059",
                                                  "V_MB0060"}));
}

// Loads on flanges 1 (a moment: 3831 = 12000) and 3 (a force: 3803 = -3000), none on 2:
// two pages, n = 1 then 3, each after a component break, titled with components 81 and 83.
TEST_F(ClosurePages, FlangeTablesOfTheLoadedFlanges) {
    e().input.cells(in::NozzleBendingMoment(1)) = 12000.f;
    e().input.cells(in::NozzleAxialForce(3)) = -3000.f;
    // The check of flange 1: 16 M + 4 F G = 16 x 12000 = 192000; allowed 285 and 260.
    record(nf::KeyBase + 1, 1,
           {{nf::BendingMoment, 12000.f}, {nf::AllowedDesign, 285.f}, {nf::AllowedCold, 260.f},
            {nf::LoadTermDesign, 192000.f}});
    record(nf::KeyBase + 3, 1, {{nf::AxialForce, 3000.f}, {nf::AllowedDesign, 230.f}});
    RNZTAB(e());
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"C", "V_TE0013", "C", "V_TE0013"}));
    const std::vector<std::string> first = log_.page("V_TE0013", 0);
    const std::vector<std::string> third = log_.page("V_TE0013", 1);
    ASSERT_EQ(first.size(), 14u);
    ASSERT_EQ(third.size(), 14u);
    EXPECT_EQ(first[0], test::trimmed(pageline::componentName(e(), slot::NozzleFlange(1), 24)));
    EXPECT_EQ(third[0], test::trimmed(pageline::componentName(e(), slot::NozzleFlange(3), 24)));
    EXPECT_FLOAT_EQ(std::stof(first[1]), 12000.f);
    EXPECT_FLOAT_EQ(std::stof(first[7]), 285.f);
    EXPECT_FLOAT_EQ(std::stof(first[8]), 192000.f);
    EXPECT_FLOAT_EQ(std::stof(first[11]), 260.f);
    EXPECT_FLOAT_EQ(std::stof(third[2]), 3000.f) << "the force as its size";
    test::expectMarkersMatchFields(e(), log_);
}

// A loaded flange whose check was never stored: its page shows "-" for both allowed
// pressures and the status log names the flange.
TEST_F(ClosurePages, FlangeWithoutStoredCheck) {
    e().input.cells(in::NozzleAxialForce(3)) = -3000.f;
    tree_.host.logs.clear();
    RNZTAB(e());
    const std::vector<std::string> f = log_.page("V_TE0013");
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[7], "-");
    EXPECT_EQ(f[11], "-");
    bool named = false;
    for (const std::string& line : tree_.host.logs)
        named = named || line.find("nozzle flange 83") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace closure_pages_test
}  // namespace
}  // namespace kalvo
