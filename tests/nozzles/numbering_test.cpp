// Nozzle numbering: the slots of each part of nozzle n, the two openings, the side a
// nozzle belongs to, and the store keys of the nozzle records, which must not share a key
// between two kinds of record.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "core/nozzleside.h"
#include "core/records/compstore.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace numbering_test {

TEST(NozzleNumbering, SlotsOfEachPart) {
    // Nozzle C (n = 3): neck k = 63.
    EXPECT_EQ(slot::NozzleConnection(3), 53);   // k - 10
    EXPECT_EQ(slot::NozzleNeck(3), 63);         // k
    EXPECT_EQ(slot::NozzleDome(3), 73);         // k + 10
    EXPECT_EQ(slot::NozzleFlange(3), 83);       // k + 20
    EXPECT_EQ(slot::NozzlePad(3), 93);          // k + 30
    EXPECT_EQ(slot::NozzleBolting(3), 133);     // k + 70
    EXPECT_EQ(slot::NozzleStubEnd(3), 143);     // k + 80
    EXPECT_EQ(slot::NozzleDomeSecond(3), 153);  // k + 90
    EXPECT_EQ(slot::NozzleDomePad(3), 163);     // k + 100
    EXPECT_EQ(slot::NozzleGasket(3), 173);      // k + 110
    EXPECT_EQ(slot::NozzleJunction(3), 193);    // k + 130
    EXPECT_EQ(slot::NeckOpening(3).part, 63);
    EXPECT_EQ(slot::NeckOpening(3).pad, 93);
    EXPECT_EQ(slot::DomeOpening(3).part, 153);
    EXPECT_EQ(slot::DomeOpening(3).pad, 163);
}

TEST(NozzleNumbering, NozzleOfAPart) {
    struct Case {
        long slot, nozzle;
    };
    constexpr Case kCases[] = {{61, 1}, {70, 10}, {151, 1}, {160, 10}, {60, 0},
                               {71, 0}, {150, 0}, {161, 0}, {0, 0},    {-61, 0}};
    for (const Case& c : kCases) EXPECT_EQ(slot::NozzleOfPart(c.slot), c.nozzle) << c.slot;
}

TEST(NozzleNumbering, SideOfANozzle) {
    struct Case {
        long host, kind, side, curveFitSide;
    };
    constexpr Case
        kCases[] =
            {
                {1, 1, 0, 0},   {2, 1, 1, 1}, {3, 2, 1, 1}, {4, 1, 0, 0},
                {5, 3, 1, 0},   {6, 4, 1, 0}, {7, 1, 0, 0}, {117, 1, 0, 0},
                {127, 4, 0, 0}, {2, 5, 0, 0}, {5, 5, 0, 0},  // no tube bundle: every nozzle on the
                                                             // shell side
            };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "host " << c.host << " kind " << c.kind);
        EXPECT_EQ(NozzleSide(c.host, c.kind), c.side);
        EXPECT_EQ(NozzleCurveFitSide(c.host, c.kind), c.curveFitSide);
    }
    EXPECT_EQ(NozzleSideSlot(0), 124);
    EXPECT_EQ(NozzleSideSlot(1), 125);
}

TEST(NozzleNumbering, RecordKeysAreTheirOwn) {
    // Junction records keep neck + 130; the WRC 107 records have a range no other nozzle
    // record and no slot-keyed record uses, inside the store's keys.
    std::set<long> junction, wrc, curveFit;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        EXPECT_EQ(nozrec::JunctionKey(n), slot::NozzleNeck(n) + 130);
        EXPECT_EQ(nozrec::CurveFitKey(n), 200 + n);
        junction.insert(nozrec::JunctionKey(n));
        wrc.insert(nozrec::WrcKey(n));
        curveFit.insert(nozrec::CurveFitKey(n));
        EXPECT_GE(nozrec::WrcKey(n), 228) << "above every key 1 to 227 the system uses";
        EXPECT_LE(nozrec::WrcKey(n), compstore::kKeys);
    }
    for (long k : wrc) {
        EXPECT_EQ(junction.count(k), 0u) << k;
        EXPECT_EQ(curveFit.count(k), 0u) << k;
    }
    EXPECT_EQ(wrc.size(), 10u);
}

// A unit with a conical dome part on nozzle A (junction record, 3 blocks) and WRC 107
// results on nozzle D (5 blocks): both records read back whole.
TEST(NozzleNumbering, JunctionAndWrcRecordsOfOneRunReadBackWhole) {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    std::int64_t status = -1;
    const auto fill = [&](float base, long words) {
        e.store.out.fill(0.f);
        for (long w = 1; w <= words; ++w) e.store.out(w) = base + static_cast<float>(w);
    };
    fill(1000.f, nozrec::kJunctionRecordSize);
    DSKIO(e, compstore::Write, compstore::FromOut, nozrec::kJunctionBlocks, nozrec::JunctionKey(1),
          status);
    ASSERT_EQ(status, compstore::Done);
    fill(5000.f, nozrec::kWrcBlocks * compstore::kRecordWords);
    DSKIO(e, compstore::Write, compstore::FromOut, nozrec::kWrcBlocks, nozrec::WrcKey(4), status);
    ASSERT_EQ(status, compstore::Done);

    DSKIO(e, compstore::Read, 0, 0, nozrec::JunctionKey(1), status);
    ASSERT_EQ(status, compstore::Done);
    for (long w = 1; w <= nozrec::kJunctionRecordSize; ++w)
        ASSERT_EQ(e.store.in(w), 1000.f + static_cast<float>(w)) << "junction word " << w;
    DSKIO(e, compstore::Read, 0, 0, nozrec::WrcKey(4), status);
    ASSERT_EQ(status, compstore::Done);
    for (long w = 1; w <= nozrec::kWrcBlocks * compstore::kRecordWords; ++w)
        ASSERT_EQ(e.store.in(w), 5000.f + static_cast<float>(w)) << "WRC 107 word " << w;
}

}  // namespace numbering_test
}  // namespace
}  // namespace kalvo
