// Host prompts of the material steps: the value and material dialogs, silent in a run
// whose run mode turns prompts off, scripted in a test.

#include "materials/hostprompt.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine.h"
#include "support/fakes/scripted_dialogs.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace hostprompt_test {

// Two composed value lines as the line writers leave them in RptLineBuf: each field ends
// with character 3, each line with character 25.
void composeTwoLines(Engine& e) {
    auto& buf = e.report.lines.valueLine;
    buf.fill(' ');
    const std::string one = std::string("ALLOWABLE STRESS\x03") + " SA-516 70\x03" + "\x19";
    const std::string two = std::string(" AT\x03") + "   650.00\x03" + " F\x03" + "\x19";
    std::copy(one.begin(), one.end(), buf.begin());
    // The buffer is flat, with 80 characters to a line, so the second line starts at offset 80.
    // The blank fill leaves only spaces after character 25.
    std::copy(two.begin(), two.end(), buf.begin() + 80);
}

// Ties an engine to a scripted dialog for one run mode. The tree must stay declared before e,
// since e is bound to the engine the tree holds.
struct Dialogs {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    test::ScriptedDialogs dialogs;
    std::array<char, 80> answer{};

    explicit Dialogs(const char* runMode) {
        e.run.paths.runModeText.assign(runMode);
        e.platform.setQuellor(&dialogs);
        // The question marks make the padding visible: blanks after "35000" can then only have
        // been written by the dialog call.
        answer.fill('?');
        composeTwoLines(e);
    }
    std::int64_t ask(std::int64_t n) {
        return QuellorValueDialog(e, e.report.lines.valueLine, n, answer);
    }
};

TEST(HostPrompt, ABatchRunShowsNoDialog) {
    for (const char* mode : {"batch", "/BR", "/AS"}) {
        SCOPED_TRACE(mode);
        Dialogs d(mode);
        // The script holds a usable reply, so Cancelled with nothing shown means the run mode
        // decided, not an empty script.
        d.dialogs.replies = {{dialog::Answered, "35000"}};
        EXPECT_EQ(d.ask(2), dialog::Cancelled);
        EXPECT_TRUE(d.dialogs.shown.empty());

        std::array<char, 80> name;
        name.fill('N');
        // Name and answers start nonblank and nonzero, so a call that merely returned without
        // clearing them would fail below.
        MaterialAnswers a{2, 1, 3.5f, 0.28f, 4};
        d.dialogs.definitions = {{"MY STEEL", {1, 1, 1.f, 1.f, 1}}};
        QuellorMaterialDialog(d.e, name, 485, "$/lb", "lb/in3", "-", a);
        EXPECT_EQ(std::string(name.data(), 80), std::string(80, ' '));
        EXPECT_EQ(a.group, 0);
        EXPECT_EQ(a.materialClass, 0);
        EXPECT_EQ(a.price, 0.f);
        EXPECT_EQ(a.density, 0.f);
        EXPECT_EQ(a.fifth, 0);
        EXPECT_TRUE(d.dialogs.materialsAsked.empty());
    }
}

TEST(HostPrompt, AnInteractiveRunShowsTheComposedLines) {
    Dialogs d("/AD");
    d.dialogs.replies = {{7, ""}, {dialog::Answered, "35000"}};
    EXPECT_EQ(d.ask(2), 7) << "any other reply goes back to the caller, who asks again";
    EXPECT_EQ(d.ask(2), dialog::Answered);
    EXPECT_EQ(std::string(d.answer.data(), 80), "35000" + std::string(75, ' '));
    ASSERT_EQ(d.dialogs.shown.size(), 2u);
    // The dialog gets plain text: characters 3 and 25 and the trailing blanks are gone, while the
    // leading blank of the second line stays.
    EXPECT_EQ(d.dialogs.shown[1],
              (std::vector<std::string>{"ALLOWABLE STRESS SA-516 70", " AT   650.00 F"}));

    // A count beyond the lines handed over shows the lines there are; none cancels.
    d.dialogs.replies = {{dialog::Answered, "1"}};
    // The 160 characters hold two lines of 80, so the count of 30 is cut to 2.
    EXPECT_EQ(
        QuellorValueDialog(d.e, std::span(d.e.report.lines.valueLine).first(160), 30, d.answer),
        dialog::Answered);
    EXPECT_EQ(d.dialogs.shown.back().size(), 2u);
    // The one reply went to the call before. The dialog is still shown, now with the first line
    // only, and comes back Cancelled.
    EXPECT_EQ(d.ask(1), dialog::Cancelled) << "the script has run out";
    EXPECT_EQ(d.dialogs.shown.back(), std::vector<std::string>{"ALLOWABLE STRESS SA-516 70"});

    std::array<char, 80> name;
    name.fill(' ');
    MaterialAnswers a;
    d.dialogs.definitions = {{"MY STEEL", {3, 1, 1.5f, 0.283f, 0}}};
    QuellorMaterialDialog(d.e, name, 485, "$/lb", "lb/in3", "-", a);
    EXPECT_EQ(std::string(name.data(), 8), "MY STEEL");
    EXPECT_EQ(a.group, 3);
    EXPECT_EQ(a.density, 0.283f);
    ASSERT_EQ(d.dialogs.materialsAsked.size(), 1u);
    EXPECT_EQ(d.dialogs.materialsAsked[0].material, 485);
    EXPECT_EQ(d.dialogs.materialsAsked[0].label2, "lb/in3");
}

}  // namespace hostprompt_test
}  // namespace
}  // namespace kalvo
