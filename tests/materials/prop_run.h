#pragma once
// A run over the test banks with a made-up ASME library, for the tests of the property
// dispatcher and the steps behind it.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "banks.h"
#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/results.h"
#include "support/fakes/fake_material_libraries.h"

namespace kalvo {

inline void setRun(Engine& e, int units, int designCode) {
    e.run.rc(rc::UnitSystemCopy) = static_cast<float>(units);
    e.run.rc(rc::UnitSystem) = static_cast<float>(units);
    e.run.rc(rc::LengthUnitsPerInch) = units == 1 ? 1.f : 25.4f;
    e.run.rc(rc::DesignCodeCopy) = static_cast<float>(designCode);
    e.run.rc(rc::CurrencyIndex) = 1.f;
}

// A run over the test banks with a made-up ASME library; the host reports an edition, so
// that the ASME numbers go to the library, unless a test takes it away.
struct PropRun {
    test::BankTree tree;
    Engine& e = *tree.e;
    test::FakeKorlind korlind;
    const std::string results = tree.job + "E101.RES";

    explicit PropRun(int units = 1, int designCode = 1) {
        e.platform.setKorlind(&korlind);
        korlind.trace = &e.run.trace;
        setRun(e, units, designCode);
        OpenResultsFile(e, results.c_str());
    }
    float ask(std::int64_t code, float material, float t = 100.f, float thickness = 0.f,
              float dim = 0.f) {
        PROP(e, code, material, t, thickness, dim);
        return e.materials.matProp(1);
    }
    float word(long i) const { return e.materials.matProp(i); }
    std::vector<std::string> resultLines() {
        CloseResultsFile(e);
        std::vector<std::string> out;
        std::istringstream in(test::readFile(results));
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

}  // namespace kalvo
