#pragma once
// What the external-pressure tests set up: a run tree with the built installation, a
// property source of made-up materials (general data words, one value per property code,
// the note text) that records every request, the run's units, and a chart file written
// into the installation.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/unit_system.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "platform/propsource/propsource.h"
#include "run/state.h"
#include "support/chart_file.h"
#include "support/record_writer.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo::test {

struct NotesLibrary final : PropertySource {
    struct Material {
        std::map<long, float> generalData;                 // word -> value (property code 1)
        std::map<std::int64_t, float> values;              // property code -> word 1
        std::map<std::int64_t, std::vector<float>> words;  // property code -> words 1..n
        std::string notes;                                 // property code 15
        std::string chartText;                             // property code 14
        std::string name;                                  // property code 3
        // (property code, temperature) -> word 1, before `values`
        std::map<std::pair<std::int64_t, float>, float> at;
    };
    struct Call {
        std::int64_t code;
        float material;
        float temperature;
        long component;
    };
    std::map<long, Material> materials;
    std::vector<Call> calls;
    const Engine* engine = nullptr;

    void prop(std::int64_t code, float material, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80> text) override {
        calls.push_back({code, material, temperature,
                         engine ? toInt(engine->run.rc(rc::CurrentComponent)) : 0});
        const auto it = materials.find(toInt(material));
        if (it == materials.end()) return;
        const Material& m = it->second;
        if (code == 1) {
            for (const auto& [w, v] : m.generalData) words[static_cast<std::size_t>(w - 1)] = v;
        } else if (code == 15) {
            std::fill(text.begin(), text.end(), ' ');
            std::copy_n(m.notes.begin(), std::min(m.notes.size(), text.size()), text.begin());
        } else if (code == 14) {
            std::fill(text.begin(), text.end(), ' ');
            std::copy_n(m.chartText.begin(), std::min(m.chartText.size(), text.size()),
                        text.begin());
        } else if (code == 3) {
            std::fill(text.begin(), text.end(), ' ');
            std::copy_n(m.name.begin(), std::min(m.name.size(), text.size()), text.begin());
        } else if (const auto x = m.at.find({code, temperature}); x != m.at.end()) {
            words[0] = x->second;
        } else if (const auto w = m.words.find(code); w != m.words.end()) {
            for (std::size_t i = 0; i < w->second.size() && i < 30; ++i) words[i] = w->second[i];
        } else if (const auto v = m.values.find(code); v != m.values.end()) {
            words[0] = v->second;
        }
    }
    // The temperatures of the requests of one property code.
    std::vector<float> temperatures(std::int64_t code) const {
        std::vector<float> out;
        for (const Call& c : calls)
            if (c.code == code) out.push_back(c.temperature);
        return out;
    }
};

// Unit system 1 US customary, 2 SI, 3 metric, as the set-up leaves the run control words.
inline void setRunUnits(Engine& e, int system) {
    constexpr float kStress[] = {1.f, 0.006894757f, 0.00070307f};
    e.run.rc(rc::UnitSystem) = static_cast<float>(system);
    e.run.rc(rc::UnitSystemCopy) = static_cast<float>(system);
    e.run.rc(rc::LengthUnitsPerInch) = system == 1 ? 1.f : 25.4f;
    e.run.rc(rc::StressFactor) = kStress[system - 1];
    e.run.rc(rc::PressureFactor) = kStress[system - 1];
    e.master.M(cells::general::UnitSystem) = static_cast<float>(system);
}

struct Bench {
    RunTree tree;
    NotesLibrary lib;
    Engine& e = *tree.e;

    Bench() { fresh(); }
    // A new run on the same tree: US units, ASME rules.
    void fresh(int units = 1) {
        e.beginRun();
        tree.setPaths();
        lib.calls.clear();
        lib.engine = &e;
        e.platform.setPropertySource(&lib);
        setRunUnits(e, units);
        e.run.rc(rc::DesignCodeCopy) = 1.f;
        e.master.M(cells::general::DesignCodeSpec) = 1.f;
    }
    std::filesystem::path pda(const char* name) const {
        return std::filesystem::path(tree.inst) / "DAT" / "PDA" / name;
    }
};

}  // namespace kalvo::test
