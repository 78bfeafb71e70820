// Message poster: one line per pair of component and message number in a run.

#include "run/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "engine.h"
#include "run/results.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace messages_test {

class Poster : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenResultsFile(*e_, path_.c_str());
        ASSERT_NE(e_->results.file, nullptr);
    }
    void post(float component, std::int64_t number, std::int64_t kind = msg::Warning,
              float v1 = 0.f, float v2 = 0.f) {
        e_->run.rc(rc::CurrentComponent) = component;
        PUTMSG(*e_, number, kind, 0, 0, 0, v1, v2, 0.f, 0.f);
    }
    std::vector<std::string> lines() {
        CloseResultsFile(*e_);
        std::vector<std::string> out;
        std::istringstream in(test::readFile(path_));
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    std::unique_ptr<Engine>& e_ = tree_.e;
    const std::string path_ = tree_.job + "E101.RES";
};

TEST_F(Poster, TheLineNamesKindNumberComponentAndValues) {
    post(61.7f, 7, msg::Limit, 1.5f, 0.f);  // the component is truncated to its slot
    post(12.f, 104, msg::Error, 2.f, -3.25f);
    post(1.f, 125, msg::Warning, 3.5f);
    post(2.f, 8, msg::Suggestion);
    post(3.f, 9, msg::Note, 0.f, 1998.f);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Message,Limit;   7;61;1.500000; 0;0.000000; 0,0",
                           "Message,Error; 104;12;2.000000; 0;-3.250000; 0,0",
                           "Message,Warning; 125; 1;3.500000; 0;0.000000; 0,0",
                           "Message,Suggestion;   8; 2;0.000000; 0;0.000000; 0,0",
                           "Message,Note;   9; 3;0.000000; 0;1998.000000; 0,0",
                       }));
}

TEST_F(Poster, EachPairIsPostedOnce) {
    post(12.f, 104);
    post(12.f, 104, msg::Warning, 9.f);  // a re-run raising it again: not repeated
    post(12.9f, 104);                    // still slot 12
    post(13.f, 104);                     // another component: its own line
    post(12.f, 105);                     // another number: its own line
    post(13.f, 104);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Message,Warning; 104;12;0.000000; 0;0.000000; 0,0",
                           "Message,Warning; 104;13;0.000000; 0;0.000000; 0,0",
                           "Message,Warning; 105;12;0.000000; 0;0.000000; 0,0",
                       }));
}

TEST_F(Poster, MessagesBeforeAnyComponentArePostedOnceToo) {
    // Set-up messages are raised with no component in hand; a restarted set-up raises
    // them again.
    post(0.f, 773, msg::Note, 1998.f);
    post(0.f, 773, msg::Note, 1998.f);
    post(0.f, 471);
    post(0.f, 471);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0",
                           "Message,Warning; 471; 0;0.000000; 0;0.000000; 0,0",
                       }));
}

TEST_F(Poster, KindOutsideTheFiveAndNumbersBelowOneTakeAnEntryButPostNothing) {
    post(5.f, 300, 5);           // no such kind: no line, remembered
    post(5.f, 300, msg::Error);  // found: no line either
    post(5.f, 301, -1);
    post(5.f, 0);
    post(5.f, -4);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(e_->messages.used, 4u);
}

TEST_F(Poster, TheMemoryHoldsFiftyPairsAndPostsLaterOnesEveryTime) {
    post(1.f, -1);  // entry 1: remembered, not posted
    for (int k = 2; k <= 50; ++k) post(static_cast<float>(k), 10);  // entries 2..50
    post(51.f, 10);                                                 // the 51st pair: not remembered
    post(51.f, 10);                                                 // ... so posted again
    post(2.f, 10);                                                  // among the first 50: nothing
    post(50.f, 10);
    const auto got = lines();
    ASSERT_EQ(got.size(), 49u + 2u);
    EXPECT_EQ(got.front(), "Message,Warning;  10; 2;0.000000; 0;0.000000; 0,0");
    EXPECT_EQ(got[48], "Message,Warning;  10;50;0.000000; 0;0.000000; 0,0");
    EXPECT_EQ(got[49], "Message,Warning;  10;51;0.000000; 0;0.000000; 0,0");
    EXPECT_EQ(got[50], got[49]);
}

TEST_F(Poster, NoResultsFileStillRemembers) {
    CloseResultsFile(*e_);
    post(12.f, 104);
    OpenResultsFile(*e_, path_.c_str());
    post(12.f, 104);
    EXPECT_TRUE(lines().empty());
}

// Held messages wait for the step that decides whether their part is there: released, they
// are posted on their component in the order held, each once; dropped, nothing is posted.
// Other numbers, and the same numbers on other components, are posted as they come.
TEST_F(Poster, HeldMessagesArePostedOnReleaseOrDropped) {
    const std::int64_t held[] = {203, 97};
    for (const bool post : {true, false}) {
        SCOPED_TRACE(post ? "released" : "dropped");
        e_->messages = MessageState{};
        CloseResultsFile(*e_);
        std::remove(path_.c_str());
        OpenResultsFile(*e_, path_.c_str());
        HoldMessages(*e_, 38, held);
        this->post(38.f, 97, msg::Warning, 2.5f, 150.f);
        this->post(38.f, 203, msg::Warning, 0.083f);
        this->post(38.f, 97, msg::Warning, 9.f);  // held once
        this->post(38.f, 181);                    // not held
        this->post(1.f, 203);                     // another component
        e_->run.rc(rc::CurrentComponent) = 5.f;
        ReleaseHeldMessages(*e_, post);
        EXPECT_EQ(e_->run.rc(rc::CurrentComponent), 5.f);
        this->post(38.f, 97);  // the hold is over: the pair is taken
        std::vector<std::string> want = {
            "Message,Warning; 181;38;0.000000; 0;0.000000; 0,0",
            "Message,Warning; 203; 1;0.000000; 0;0.000000; 0,0",
        };
        if (post) {
            want.push_back("Message,Warning;  97;38;2.500000; 0;150.000000; 0,0");
            want.push_back("Message,Warning; 203;38;0.083000; 0;0.000000; 0,0");
        } else {
            want.push_back("Message,Warning;  97;38;0.000000; 0;0.000000; 0,0");
        }
        EXPECT_EQ(lines(), want);
    }
}

}  // namespace messages_test
}  // namespace
}  // namespace kalvo
