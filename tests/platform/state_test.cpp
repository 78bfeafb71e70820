// The platform stand-ins the engine holds: silent defaults, a test's own installed in
// their place, and a null pointer putting the default back.

#include "platform/state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/fakes/fake_material_library.h"
#include "support/fakes/fake_tube_layout.h"
#include "support/fakes/page_recorder.h"
#include "support/fakes/recording_bridge.h"
#include "support/fakes/recording_rich_text.h"
#include "support/fakes/scripted_answers.h"

namespace kalvo {
namespace {

TEST(PlatformState, DefaultsAreSilent) {
    PlatformState p;
    EXPECT_EQ(p.bridge(), nullptr) << "messages go to the host table";
    EXPECT_TRUE(p.pages().dropsPages());
    EXPECT_EQ(p.pages().rtfEnabled(), 0);
    EXPECT_FALSE(p.answers().next().has_value()) << "a batch run has no console";
    EXPECT_EQ(p.mireth().isRTFEnabled(), 0) << "the plain report file, not rich text";

    // The default library answers nothing: the words stay as the dispatcher cleared them.
    std::array<float, 30> words{};
    std::array<char, 80> text{};
    text.fill(' ');
    float temperature = 100.f;
    p.matlib().prop(1, 1012.f, temperature, 0.5f, 0.f, words, text);
    EXPECT_EQ(words, (std::array<float, 30>{}));
    EXPECT_EQ(std::string(text.data(), text.size()), std::string(80, ' '));
    EXPECT_EQ(temperature, 100.f);
    p.matlib().setVesselDivClassAsme(2.f);  // taken and ignored

    // No tube layout component is found, whatever the path.
    EXPECT_EQ(p.tubeLayout().load("/opt/kalvo/XEQ/vandrel.DLL"), nullptr);
}

TEST(PlatformState, InstalledStandInsAnswerUntilANullPointerRestoresTheDefault) {
    PlatformState p;
    test::PageRecorder pages;
    test::FakeMaterialLibrary matlib;
    test::ScriptedAnswers answers({"M"});
    test::RecordingBridge bridge;
    test::FakeTubeLayout layout;
    p.setTubeLayout(&layout);
    EXPECT_EQ(&p.tubeLayout(), &layout);
    p.setTubeLayout(nullptr);
    EXPECT_NE(&p.tubeLayout(), &layout);
    test::RecordingRichText rich;
    rich.enabled = 1;
    p.setPages(&pages);
    p.setMireth(&rich);
    p.setMatlib(&matlib);
    p.setAnswers(&answers);
    p.setBridge(&bridge);
    EXPECT_EQ(&p.pages(), &pages);
    EXPECT_EQ(&p.matlib(), &matlib);
    EXPECT_EQ(&p.answers(), &answers);
    EXPECT_EQ(p.bridge(), &bridge);
    EXPECT_EQ(p.mireth().isRTFEnabled(), 1);
    EXPECT_FALSE(p.pages().dropsPages());

    p.setPages(nullptr);
    p.setMatlib(nullptr);
    p.setAnswers(nullptr);
    p.setBridge(nullptr);
    p.setMireth(nullptr);
    EXPECT_TRUE(p.pages().dropsPages());
    EXPECT_EQ(p.mireth().isRTFEnabled(), 0);
    EXPECT_NE(&p.matlib(), &matlib);
    EXPECT_FALSE(p.answers().next().has_value());
    EXPECT_EQ(answers.left.size(), 1u) << "the removed answers are not asked";
    EXPECT_EQ(p.bridge(), nullptr);
}

}  // namespace
}  // namespace kalvo
