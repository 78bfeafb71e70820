// Host services: the table a host hands over, and the defaults without one.

#include "platform/hostservices/hostservices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes/fake_host.h"

namespace kalvo {
namespace {
namespace hostservices_test {

TEST(Pandro, DefaultsWithoutAHost) {
    Pandro p;
    char buf[8] = {};
    EXPECT_EQ(p.edition(), 1998);
    EXPECT_EQ(p.dataPath(buf, sizeof buf), 0);
    EXPECT_EQ(p.hostWord(), 0);
    p.log(1, "dropped");  // nothing to call: no crash
    p.textLine("dropped");
    p.inputFatal();
    p.runEnded(KALVO_RUN_DONE);
}

TEST(Pandro, TableVersions) {
    struct Case {
        int version;
        bool accepted;
    } cases[] = {
        {KALVO_HOST_ABI, true}, {1, true}, {0, true}, {KALVO_HOST_ABI + 1, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        kalvo_host t{};
        t.abi_version = c.version;
        t.edition = [](void*) -> int64_t { return 2021; };
        Pandro p;
        EXPECT_EQ(p.install(&t), c.accepted);
        EXPECT_EQ(p.edition(), c.accepted ? 2021 : 1998);
    }
}

// The end of a run reaches a host of the current table version; a version 1 (or 0) table
// ends after write_message, so nothing past it is read, whatever lies there.
TEST(Pandro, RunEndedOnlyForTheCurrentTableVersion) {
    struct Case {
        int version;
        std::vector<std::string> events;
    } cases[] = {
        {KALVO_HOST_ABI, {"message:start", "run_ended:3"}},
        {1, {"message:start"}},
        {0, {"message:start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        test::FakeHost host;
        kalvo_host t = host.table();
        t.abi_version = c.version;
        Pandro p;
        ASSERT_TRUE(p.install(&t));
        p.writeMessage("start");
        p.runEnded(KALVO_RUN_INTERNAL_ERROR);
        EXPECT_EQ(host.events, c.events);
    }
}

TEST(Pandro, ANullTableRestoresTheDefaults) {
    test::FakeHost host;
    host.edition = 2021;
    const kalvo_host t = host.table();
    Pandro p;
    ASSERT_TRUE(p.install(&t));
    EXPECT_EQ(p.edition(), 2021);
    EXPECT_TRUE(p.install(nullptr));
    EXPECT_EQ(p.edition(), Pandro::kDefaultEdition);
    p.log(1, "dropped");
    EXPECT_TRUE(host.events.empty());
}

// A host that claims to have written more than the buffer holds is not believed.
TEST(Pandro, DataPathLengthStaysWithinTheBuffer) {
    kalvo_host t{};
    t.data_path = [](void*, char* buf, int64_t size) -> int64_t {
        for (int64_t i = 0; i < size; ++i) buf[i] = 'x';
        return size + 100;
    };
    t.work_folder = [](void*, char*, int64_t) -> int64_t { return -5; };
    Pandro p;
    ASSERT_TRUE(p.install(&t));
    char buf[16];
    EXPECT_EQ(p.dataPath(buf, sizeof buf), 16);
    EXPECT_EQ(p.workFolder(buf, sizeof buf), -5) << "0 or less: the caller uses the job folder";
}

TEST(Pandro, TextLineShowsAtMostEightyCharacters) {
    std::string shown;
    kalvo_host t{};
    t.user = &shown;
    t.text_line = [](void* u, const char* s) { *static_cast<std::string*>(u) = s; };
    Pandro p;
    ASSERT_TRUE(p.install(&t));
    p.textLine(std::string(100, 'a'));
    EXPECT_EQ(shown, std::string(80, 'a'));
}

}  // namespace hostservices_test
}  // namespace
}  // namespace kalvo
