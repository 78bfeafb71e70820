// The platform stand-ins the engine holds: silent defaults, a test's own installed in
// their place, and a null pointer putting the default back.

#include "platform/state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/fakes/fake_material_libraries.h"
#include "support/fakes/fake_tube_layout.h"
#include "support/fakes/page_recorder.h"
#include "support/fakes/recording_bridge.h"
#include "support/fakes/recording_rich_text.h"
#include "support/fakes/scripted_answers.h"
#include "support/fakes/scripted_dialogs.h"

namespace kalvo {
namespace {
namespace state_test {

TEST(PlatformState, DefaultsAreSilent) {
    PlatformState p;
    EXPECT_EQ(p.bridge(), nullptr) << "messages go to the host table";
    // The default pages object exists and discards what it is given, so callers can use the
    // reference without a null check. The bridge and the two libraries below are pointers, and
    // there null is itself the default.
    EXPECT_TRUE(p.pages().dropsPages());
    EXPECT_EQ(p.pages().rtfEnabled(), 0);
    EXPECT_FALSE(p.answers().next().has_value()) << "a batch run has no console";
    EXPECT_EQ(p.mireth().isRTFEnabled(), 0) << "the plain report file, not rich text";

    // The ASME and EN libraries are the engine's own (null here); the JIS library holds
    // nothing and leaves the answer as it was.
    EXPECT_EQ(p.korlind(), nullptr);
    EXPECT_EQ(p.tallind(), nullptr);
    EXPECT_EQ(p.propertySource(), nullptr) << "the engine's own dispatcher answers";
    std::array<float, 30> words{};
    std::array<char, 80> text{};
    // Zeros and blanks are put in beforehand, because the default library answers NoValue without
    // filling the arrays. The caller then finds its own starting values after the call.
    text.fill(' ');
    LibraryRequest q;
    q.material = 27500;
    EXPECT_EQ(p.sevrind().prop(q, words, text), libstat::NoValue);
    EXPECT_EQ(words, (std::array<float, 30>{}));
    // The array has no terminator, so the string is built from its pointer and its full size of
    // 80.
    EXPECT_EQ(std::string(text.data(), text.size()), std::string(80, ' '));

    // No tube layout component is found, whatever the path.
    EXPECT_EQ(p.tubeLayout().load("/opt/kalvo/XEQ/vandrel.DLL"), nullptr);

    // Dialogs of a batch run: the value dialog is cancelled, the material dialog gives a
    // blank name and zero answers.
    std::array<char, 80> answer;
    // The array is declared without an initializer; the fill gives it defined bytes before the
    // dialog receives it.
    answer.fill('x');
    const std::string lines(160, ' ');
    EXPECT_EQ(p.quellor().valueDialog(lines, answer), dialog::Cancelled);
    std::array<char, 80> name;
    name.fill('N');
    // The name is all 'N' and the five answers are nonzero, so the blanks and zeros checked below
    // can only have been written by the dialog. Unlike the library above, it overwrites what the
    // caller passed.
    MaterialAnswers a{3, 2, 1.5f, 0.28f, 7};
    p.quellor().materialDialog(name, 485, "$/lb", "lb/in3", "-", a);
    EXPECT_EQ(std::string(name.data(), name.size()), std::string(80, ' '));
    EXPECT_EQ(a.group, 0);
    EXPECT_EQ(a.materialClass, 0);
    EXPECT_EQ(a.price, 0.f);
    EXPECT_EQ(a.density, 0.f);
    EXPECT_EQ(a.fifth, 0);
}

TEST(PlatformState, TheDivisionClassReachesAnInstalledAsmeLibraryOnly) {
    test::FakeKorlind korlind;
    // A null library has to be accepted and ignored. The fake then holds exactly {3}, which shows
    // that the 2 from this call was not kept for a library that comes later.
    KORLIND_SETVESSELDIVCLASSASME(nullptr, 2);  // the engine's own library keeps nothing
    KORLIND_SETVESSELDIVCLASSASME(&korlind, 3);
    EXPECT_EQ(korlind.divisionClasses, std::vector<std::int64_t>{3});
}

TEST(Quellor, AShownLineLosesItsFieldAndLineMarks) {
    const std::string composed =
        std::string("ALLOWABLE STRESS\x03 AT\x03 650.00\x03") + "\x19" + std::string(40, ' ');
    // The three 03 bytes vanish while the blanks after them stay, so the words remain apart. The
    // 19 byte and the 40 blanks behind it are gone too, and a line of blanks alone comes out
    // empty.
    EXPECT_EQ(shownLine(composed), "ALLOWABLE STRESS AT 650.00");
    EXPECT_EQ(shownLine(std::string(80, ' ')), "");
}

TEST(PlatformState, InstalledStandInsAnswerUntilANullPointerRestoresTheDefault) {
    PlatformState p;
    test::PageRecorder pages;
    test::FakeKorlind korlind;
    test::FakeTallind tallind;
    // A local library that would answer. In this test only its address is used, to tell it from
    // the default.
    struct HoldsJis final : Sevrind {
        std::int64_t prop(const LibraryRequest&, std::span<float, 30> w,
                          std::span<char, 80>) override {
            w[0] = 1.f;
            return libstat::Answered;
        }
    } sevrind;
    test::ScriptedDialogs dialogs;
    test::ScriptedAnswers answers({"M"});
    test::RecordingBridge bridge;
    test::FakeTubeLayout layout;
    // The getter returns a reference, so null cannot be read back. The default's return shows as
    // an address other than the installed one.
    p.setTubeLayout(&layout);
    EXPECT_EQ(&p.tubeLayout(), &layout);
    p.setTubeLayout(nullptr);
    EXPECT_NE(&p.tubeLayout(), &layout);
    test::RecordingRichText rich;
    rich.enabled = 1;
    p.setPages(&pages);
    p.setMireth(&rich);
    p.setKorlind(&korlind);
    p.setTallind(&tallind);
    p.setSevrind(&sevrind);
    p.setQuellor(&dialogs);
    p.setAnswers(&answers);
    p.setBridge(&bridge);
    EXPECT_EQ(&p.pages(), &pages);
    EXPECT_EQ(p.korlind(), &korlind);
    EXPECT_EQ(p.tallind(), &tallind);
    EXPECT_EQ(&p.sevrind(), &sevrind);
    EXPECT_EQ(&p.quellor(), &dialogs);
    EXPECT_EQ(&p.answers(), &answers);
    EXPECT_EQ(p.bridge(), &bridge);
    EXPECT_EQ(p.mireth().isRTFEnabled(), 1);
    EXPECT_FALSE(p.pages().dropsPages());

    // Null has two outcomes: the getters that return references go back to a default object, while
    // korlind, tallind and bridge return null.
    p.setPages(nullptr);
    p.setKorlind(nullptr);
    p.setTallind(nullptr);
    p.setSevrind(nullptr);
    p.setQuellor(nullptr);
    p.setAnswers(nullptr);
    p.setBridge(nullptr);
    p.setMireth(nullptr);
    EXPECT_TRUE(p.pages().dropsPages());
    EXPECT_EQ(p.mireth().isRTFEnabled(), 0);
    EXPECT_EQ(p.korlind(), nullptr);
    EXPECT_EQ(p.tallind(), nullptr);
    EXPECT_NE(&p.sevrind(), &sevrind);
    EXPECT_NE(&p.quellor(), &dialogs);
    EXPECT_FALSE(p.answers().next().has_value());
    // The script started with the one answer "M". It is still there, so the call to next() just
    // above went to the default.
    EXPECT_EQ(answers.left.size(), 1u) << "the removed answers are not asked";
    EXPECT_EQ(p.bridge(), nullptr);
}

}  // namespace state_test
}  // namespace
}  // namespace kalvo
