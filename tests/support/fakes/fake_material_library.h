#pragma once
// A property source of a few made-up materials, put in place of the material dispatcher:
// the general data words (property code 1), the name (code 3), the UNS number (code 17) and
// a fixed answer word 1 of any other property code of each; every request is recorded.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/trace.h"
#include "core/words.h"
#include "platform/propsource/propsource.h"

namespace kalvo::test {

struct FakeMaterialLibrary final : PropertySource {
    struct Material {
        std::map<long, float> generalData;  // word number (1 to 30) -> value
        std::string name;
        std::string uns{};  // the UNS number, first in the text of property code 17
        std::map<std::int64_t, float> values{};  // property code -> word 1 (any temperature)
        std::map<long, float> secondData{};      // property 2: word number -> value
        // Further answer words 2 to 30 of a property code other than 1 to 3 (word 1 comes
        // from `values`).
        std::map<std::int64_t, std::map<long, float>> codeWords{};
    };
    struct Call {
        std::int64_t code;
        float material;
        std::string tag;  // the routine in hand at the call (when `trace` is set)
        float temperature = 0.f;  // as the request passed it
    };

    std::map<long, Material> materials;  // by material number
    // Word 1 of other property codes, by material number and property code.
    std::map<std::pair<long, std::int64_t>, float> values;
    // When set, written into the temperature of every request (as a rule of the library
    // that overwrites the temperature it is given would).
    std::optional<float> overwriteTemperature;
    std::vector<Call> calls;
    const TraceCtl* trace = nullptr;

    static void putText(std::span<char, 80> text, const std::string& s) {
        std::fill(text.begin(), text.end(), ' ');
        std::copy_n(s.begin(), std::min(s.size(), text.size()), text.begin());
    }

    void prop(std::int64_t code, float materialNumber, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80> text) override {
        calls.push_back({code, materialNumber,
                         trace ? std::string(trace->word(TraceCtl::kCurrentTag)) : std::string(),
                         temperature});
        if (overwriteTemperature) temperature = *overwriteTemperature;
        const auto single = values.find({toInt(materialNumber), code});
        if (single != values.end()) words[0] = single->second;
        const auto it = materials.find(toInt(materialNumber));
        if (it == materials.end()) return;
        if (code == 1) {
            for (const auto& [word, value] : it->second.generalData)
                if (word >= 1 && word <= 30) words[static_cast<std::size_t>(word - 1)] = value;
        } else if (code == 3) {
            putText(text, it->second.name);
        } else if (code == 17 && !it->second.uns.empty()) {
            putText(text, it->second.uns);
        } else if (code == 2 && !it->second.secondData.empty()) {
            for (const auto& [word, value] : it->second.secondData)
                if (word >= 1 && word <= 30) words[static_cast<std::size_t>(word - 1)] = value;
        } else if (const auto v = it->second.values.find(code); v != it->second.values.end()) {
            words[0] = v->second;
        }
        if (code > 3)
            if (const auto c = it->second.codeWords.find(code); c != it->second.codeWords.end())
                for (const auto& [word, value] : c->second)
                    if (word >= 2 && word <= 30) words[static_cast<std::size_t>(word - 1)] = value;
    }
};

}  // namespace kalvo::test
