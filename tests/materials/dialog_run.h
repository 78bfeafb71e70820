#pragma once
// A run over the test banks for the tests of the material dialogs: the common vocabulary
// of the installation's sources loaded, prompts on, and dialogs answered from a script.

#include <filesystem>
#include <string>

#include "prop_run.h"
#include "report/vocab.h"
#include "support/fakes/scripted_dialogs.h"

namespace kalvo {

struct DialogRun : PropRun {
    test::ScriptedDialogs dialogs;
    explicit DialogRun(int units = 1, int designCode = 1) : PropRun(units, designCode) {
        std::filesystem::create_directories(tree.inst + "DAT/LAN");
        std::filesystem::copy_file(std::string(KALVO_SOURCE_DIR) + "/data/lan/V_VVOC.ENG",
                                   tree.inst + "DAT/LAN/V_VVOC.ENG");
        VOCLOD(e, "V_VVOC", "LAN", e.report.vocab.setC.span());
        e.run.paths.runModeText.assign("/AD");  // prompts on
        e.platform.setQuellor(&dialogs);
    }
};

}  // namespace kalvo
