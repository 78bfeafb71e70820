#pragma once
// Made-up materials of the fixed-tubesheet analysis tests.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "materials/prop.h"
#include "platform/propsource/propsource.h"

namespace kalvo::test {

// Made-up materials: word 1 of a property code by material, the general data words (code 1)
// and the note text (code 15) by material; every modulus 28.3 and expansion 6.5 unless set.
struct Materials final : PropertySource {
    std::map<std::pair<long, std::int64_t>, float> values;
    std::map<long, std::map<long, float>> general;
    std::map<long, std::string> notes;
    void prop(std::int64_t code, float material, float&, float, float, std::span<float, 30> words,
              std::span<char, 80> text) override {
        const long m = std::lround(material);
        if (code == propcode::GeneralData) {
            for (const auto& [w, v] : general[m]) words[static_cast<std::size_t>(w - 1)] = v;
            return;
        }
        if (code == propcode::Notes) {
            std::fill(text.begin(), text.end(), ' ');
            const std::string& n = notes[m];
            std::copy(n.begin(), n.end(), text.begin());
            return;
        }
        if (const auto it = values.find({m, code}); it != values.end()) {
            words[0] = it->second;
            return;
        }
        if (code == propcode::Modulus) words[0] = 28.3f;
        if (code == propcode::Expansion) words[0] = 6.5f;
    }
};

}  // namespace kalvo::test
