#pragma once
// Material libraries of a few made-up materials: the general data words (position 1), the
// name (position 61) and property tables that answer one value at any temperature. Every
// request is recorded with the routine in hand at the call.

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/trace.h"
#include "platform/matlibs/asme.h"
#include "platform/matlibs/en.h"

namespace kalvo::test {

struct FakeLibraryData {
    struct Material {
        std::map<long, float> generalData;  // word number (1 to 30) -> value
        std::string name;
        std::map<long, float> tables;  // table position -> its value at every temperature
        // table position -> (temperature -> value): answers at those temperatures only,
        // before `tables`
        std::map<long, std::map<float, float>> tablesAt;
        std::map<long, std::string> texts;  // text position (62 to 120) -> its text
        float highest = 0.f;  // highest temperature of the allowable-stress table (0: none
                              //   reported), word 30 of every table answer
    };
    struct Call {
        LibraryRequest request;
        std::string tag;  // the routine in hand at the call (when `trace` is set)
    };

    std::map<std::int64_t, Material> materials;  // by material number
    std::vector<Call> calls;
    const TraceCtl* trace = nullptr;
    std::int64_t notHeld = libstat::NoMaterial;  // status of a material not held

    std::int64_t answer(const LibraryRequest& q, std::span<float, 30> words,
                        std::span<char, 80> text) {
        calls.push_back({q, trace ? std::string(trace->word(TraceCtl::kCurrentTag)) : ""});
        const auto it = materials.find(q.material);
        if (it == materials.end()) return notHeld;
        const long p = static_cast<long>(q.position);
        if (p == 1) {
            for (const auto& [word, value] : it->second.generalData)
                if (word >= 1 && word <= 30) words[static_cast<std::size_t>(word - 1)] = value;
        } else if (p == 61) {
            const std::string& n = it->second.name;
            std::fill(text.begin(), text.end(), ' ');
            std::copy_n(n.begin(), std::min(n.size(), text.size()), text.begin());
        } else if (const auto x = it->second.texts.find(p); x != it->second.texts.end()) {
            std::fill(text.begin(), text.end(), ' ');
            std::copy_n(x->second.begin(), std::min(x->second.size(), text.size()), text.begin());
        } else if (p >= 121) {
            if (it->second.highest > 0.f) words[29] = it->second.highest;
            if (const auto at = it->second.tablesAt.find(p); at != it->second.tablesAt.end()) {
                if (const auto v = at->second.find(q.temperature); v != at->second.end()) {
                    words[0] = v->second;
                    return libstat::Answered;
                }
            }
            const auto t = it->second.tables.find(p);
            if (t == it->second.tables.end()) return libstat::NoValue;
            words[0] = t->second;
        }
        return libstat::Answered;
    }
};

struct FakeKorlind final : Korlind, FakeLibraryData {
    std::vector<std::int64_t> divisionClasses;  // as handed over
    std::map<std::int64_t, float> prices;

    std::int64_t prop(const LibraryRequest& q, std::span<float, 30> words,
                      std::span<char, 80> text) override {
        return answer(q, words, text);
    }
    float price(std::int64_t material, std::int64_t) override {
        const auto it = prices.find(material);
        return it == prices.end() ? 0.f : it->second;
    }
    void setVesselDivClassAsme(std::int64_t divisionClass) override {
        divisionClasses.push_back(divisionClass);
    }
};

struct FakeTallind final : Tallind, FakeLibraryData {
    FakeTallind() { notHeld = libstat::NoValue; }
    std::int64_t prop(const LibraryRequest& q, std::span<float, 30> words,
                      std::span<char, 80> text) override {
        return answer(q, words, text);
    }
};

}  // namespace kalvo::test
