#pragma once
// The bench of the weights tests: an engine on a run tree with the installation built (the
// default materials have no density, so every part weighs with the default steel density),
// the unit system set in the master array and in run control, and the steps run with the
// results file open; the keys written are read back by name.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "closing/steps.h"
#include "closing/volumes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "run/results.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo::test {

class WeightsBench {
  public:
    WeightsBench() { fresh(1.f); }

    Engine& e() { return *tree_.e; }
    float& M(long column, long slot) { return e().master.M(column, slot); }
    float& in(long id) { return e().input.cell(id); }

    // A new run in unit system 1 (US customary), 2 (SI) or 3 (metric); the centre of
    // gravity is not rounded (step 0) unless a test sets run control word 16.
    void fresh(float units) {
        e().beginRun();
        tree_.setPaths();
        tree_.host.logs.clear();
        M(4, 124) = units;
        e().run.rc(rc::UnitSystem) = units;
        e().run.rc(rc::UnitSystemCopy) = units;
        e().run.rc(rc::LengthUnitsPerInch) = units > 1.f ? 25.4f : 1.f;
        e().run.rc(rc::PadDiameterStep) = 0.f;
    }

    void weigh() {
        withResults([this] { V_MASS2(e()); });
    }
    void volumes() {
        withResults([this] { VOLINS(e()); });
    }

    // The values of key `key` as last written (a scalar is a list of one; an empty list
    // element reads 0); empty when the key was not written.
    std::vector<float> key(const std::string& k) const {
        const auto it = values_.find(k);
        return it == values_.end() ? std::vector<float>{} : it->second;
    }
    bool has(const std::string& k) const { return values_.count(k) > 0; }
    std::vector<std::string> texts(const std::string& k) const {
        const auto it = texts_.find(k);
        return it == texts_.end() ? std::vector<std::string>{} : it->second;
    }
    const std::vector<std::string>& order() const { return order_; }
    bool logged(const std::string& text) const {
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    const RunTree& tree() const { return tree_; }

  private:
    template <typename F>
    void withResults(F step) {
        const std::string path = tree_.job + "weights.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        step();
        CloseResultsFile(e());
        read(readFile(path));
    }
    void read(const std::string& text) {
        values_.clear();
        texts_.clear();
        order_.clear();
        std::vector<std::string> lines;
        std::istringstream s(text);
        for (std::string l; std::getline(s, l);) lines.push_back(l);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.rfind("Message,", 0) == 0) continue;
            const auto c1 = l.find(',');
            const auto c2 = l.find(',', c1 + 1);
            const std::string k = l.substr(0, c1);
            const std::string a = l.substr(c1 + 1, c2 - c1 - 1), b = l.substr(c2 + 1);
            order_.push_back(k);
            std::vector<float> v;
            std::vector<std::string> t;
            if (a == "0" && b != "0") {
                const long n = std::strtol(b.c_str(), nullptr, 10);
                for (long j = 0; j < n && i + 1 < lines.size(); ++j) {
                    const std::string el = lines[++i];
                    if (!el.empty() && el.front() == '"') {
                        t.push_back(el.substr(1, el.rfind('"') - 1));
                    } else {
                        v.push_back(std::strtof(el.c_str(), nullptr));
                    }
                }
            } else {
                v.push_back(std::strtof(a.c_str(), nullptr));
            }
            values_[k] = v;
            texts_[k] = t;
        }
    }

    RunTree tree_;
    std::map<std::string, std::vector<float>> values_;
    std::map<std::string, std::vector<std::string>> texts_;
    std::vector<std::string> order_;
};

}  // namespace kalvo::test
