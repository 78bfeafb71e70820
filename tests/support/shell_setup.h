#pragma once
// What the shell tests set up: an engine on a recording host with the run's units, the
// installation's standard pipe length and stock plate sizes, and the design messages
// posted in the run.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/results.h"
#include "support/fakes/fake_host.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo::test {

// Unit system 1 (US customary: inches) or 2 (SI: millimetres), as the unit set-up leaves
// the run control words and the master cell of the unit system.
void setUnits(Engine& e, int system);

// A US customary run under ASME rules (Division 1, edition 2019) of a U-tube unit: the
// run control and master cells the design steps read.
void setUsAsmeRun(Engine& e);

// The standard data of the installation (data/pda/N_STDLAB.PDA.txt word 1 and 29,
// N_STDMTL.PDA.txt words 181-183 and 201-203), in inches: pipe length 144 in; stock plate
// 96 x 240 in of type indices 1 and 2, 48 x 120 in of type index 3; none of the others.
inline void setStandardData(Engine& e) {
    e.run.rc(rc::StdDataUnitSystem) = 1.f;
    e.run.rc(rc::StdPipeLength) = 144.f;
    const float widths[] = {96.f, 96.f, 48.f};
    const float lengths[] = {240.f, 240.f, 120.f};
    for (long i = 1; i <= 3; ++i) {
        e.run.plateSizes(i) = widths[i - 1];
        e.run.plateSizes(stdmtl::kPlateTypes + i) = lengths[i - 1];
    }
}

// A carbon-steel plate of the fake databank (product class 51, type index 1) with the
// allowable stress S at any temperature (none when S is 0).
inline FakeMaterialLibrary::Material& addPlate(FakeMaterialLibrary& lib, long number, float S) {
    auto& m = lib.materials[number];
    m.generalData = {{matprop::GroupCode, 51.f}, {matprop::TypeIndex, 1.f}};
    if (S > 0.f) m.values[propcode::AllowableStress] = S;
    return m;
}

// Closes the results file at `path` and returns its message lines.
inline std::vector<std::string> closeAndReadMessages(Engine& e, const std::string& path) {
    CloseResultsFile(e);
    std::vector<std::string> out;
    std::istringstream in(readFile(path));
    for (std::string l; std::getline(in, l);)
        if (l.rfind("Message,", 0) == 0) out.push_back(l);
    return out;
}

}  // namespace kalvo::test
