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

}  // namespace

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
        page.text("W00L24", s == 0 ? kNoComponent : trimRight(CompName(e, static_cast<int>(s))))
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
