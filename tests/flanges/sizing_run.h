#pragma once
// A flange run with made-up materials answering the property requests of the ring, cover,
// bolt-up and cost steps, in US customary, SI or metric units.

#include "core/cells/general.h"
#include "core/cells/unit_system.h"
#include "core/rc_words.h"
#include "engine.h"
#include "flange_run.h"
#include "materials/prop.h"
#include "support/fakes/fake_material_library.h"

namespace kalvo::test {

enum class Units { Us = 1, Si = 2, Metric = 3 };

class SizingRun : public FlangeRun {
  protected:
    void SetUp() override { start(Units::Us); }
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    // A new run in the given units: run control words 11, 95, 98, 99, 100 and cell 724 as
    // the unit set-up leaves them, design code 1, current component 17.
    void start(Units u) {
        freshRun(u != Units::Us);
        e().platform.setPropertySource(&lib);
        const float system = static_cast<float>(static_cast<int>(u));
        const float f = u == Units::Us ? 1.f : u == Units::Si ? 0.006894757f : 0.00070307f;
        rc(rc::UnitSystem) = system;
        rc(rc::UnitSystemCopy) = system;
        rc(rc::PressureFactor) = f;
        rc(rc::StressFactor) = f;
        rc(rc::DesignCodeCopy) = 1.f;
        e().master.M(cells::general::UnitSystem) = system;
        stressUnit = f;
        len = u == Units::Us ? 1.f : 25.4f;
    }

    // A material with an allowable stress, a modulus (10^6 stress units) and Poisson's ratio.
    FakeMaterialLibrary::Material& material(long number, float s, float modulus, float nu = 0.3f) {
        auto& m = lib.materials[number];
        m.generalData[matprop::Poisson] = nu;
        m.values[propcode::AllowableStress] = s;
        m.values[propcode::Modulus] = modulus;
        return m;
    }
    // Property code `code` of `from` answers `to` (the band materials of codes 11 and 12).
    void names(long from, std::int64_t code, float to) { lib.values[{from, code}] = to; }
    std::size_t requests(std::int64_t code) const {
        std::size_t n = 0;
        for (const auto& c : lib.calls) n += c.code == code ? 1 : 0;
        return n;
    }
    bool logged(const std::string& part) const { return host().logged(part); }

    FakeMaterialLibrary lib;
    float stressUnit = 1.f;
    float len = 1.f;
};

}  // namespace kalvo::test
