#pragma once
// The data builder's parsers (tools/databuild) on one fuzz input, shared by the libFuzzer
// target databuild_fuzz and the test that replays the kept inputs. Byte 0 chooses the
// parser (b % 8); the rest is the source text:
//   0 value-per-line source, 1 table-shaped source (rows, flange dimensions, ratings),
//   2 external-pressure material chart, 3 geometric chart, 4 material databank,
//   5 change-code keyword table, 6 language page file (family V_TS), 7 equation file.
// Every parser reads only the text it is given; what it builds is dropped.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "databuild/databank.h"
#include "databuild/databuild.h"
#include "databuild/extcharts.h"
#include "databuild/flangetables.h"
#include "databuild/keywords.h"
#include "databuild/pages.h"

namespace kalvo::fuzz {

inline void replayDatabuild(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::string_view source(reinterpret_cast<const char*>(data) + 1, size - 1);
    namespace db = databuild;
    switch (data[0] % 8) {
        case 0:
            (void)db::buildDirectFile(source);
            break;
        case 1:
            (void)db::buildTableFile(source);
            break;
        case 2:
            (void)db::buildMaterialChartFile(source);
            break;
        case 3:
            (void)db::buildGeoChart(source);
            break;
        case 4:
            (void)db::buildBank(source);
            break;
        case 5:
            (void)db::buildKeywordTable(source);
            break;
        case 6:
            (void)db::buildPageFiles(source, "V_TS");
            break;
        default:
            (void)db::buildEquations(source);
            break;
    }
}

}  // namespace kalvo::fuzz
