#include "materials/notdesigned.h"

#include <string>

#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "report/pageline.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

constexpr long kRowsPerPage = 18;
constexpr int kRowFields = 5;  // component, material, value, temperature, unit
constexpr std::string_view kPage = "G_MA0024";
constexpr std::string_view kNoComponent = "(no component)";
// "N/D" in the summary vocabulary set (4-character section).
constexpr int kShortTextSection = 5, kNotDesignedText = 34;

}  // namespace

std::string_view NotDesignedText(const Engine& e) {
    return VocabText("V_VVOS", e.report.vocab.setS.c, kShortTextSection, kNotDesignedText);
}

bool ReportComponentsNotDesigned(Engine& e, std::string_view pageCode) {
    const LackingValues& l = e.materials.lacking;
    PageLine page(e, pageCode);
    long rows = 0;
    for (long s = 0; s <= MasterArray::kSlots; ++s) {
        const LackingValue& v = l.bySlot[static_cast<std::size_t>(s)];
        if (v.property == 0) continue;
        if (rows % kRowsPerPage == 0) {
            if (rows > 0) page.show(kPage);
            page.start();
        }
        // A look-up slot of a design (the bellows ring's, 129) has no name of its own: the
        // row then names it by its number.
        std::string name = s == 0 ? std::string(kNoComponent)
                                  : std::string(trimRight(CompName(e, static_cast<int>(s))));
        if (name.empty()) name = "component " + std::to_string(s);
        page.text("W00L24", name)
            .integer("I00L", toInt(v.material))
            .text("W00L37", propertyName(v.property))
            .value("E00L1100", v.temperature)
            .unit("D00L11");
        ++rows;
    }
    if (rows == 0) return false;
    for (long r = rows % kRowsPerPage; r != 0 && r < kRowsPerPage; ++r)
        for (int k = 0; k < kRowFields; ++k) page.token("B01");
    page.show(kPage);
    return true;
}

}  // namespace kalvo
