// The run settings the shell and component tests start from. Kept out of the header so that
// the tests which include it do not depend on the general-data cell headers.
#include "support/shell_setup.h"

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/unit_system.h"
#include "core/rc_words.h"

namespace kalvo::test {

// Unit system 1 (US customary: inches) or 2 (SI: millimetres), as the unit set-up leaves
// the run control words and the master cell of the unit system.
void setUnits(Engine& e, int system) {
    e.run.rc(rc::UnitSystem) = static_cast<float>(system);
    e.run.rc(rc::LengthUnitsPerInch) = system == 1 ? 1.f : 25.4f;
    e.master.M(cells::general::UnitSystem) = static_cast<float>(system);
}

// A US customary run under ASME rules (Division 1, edition 2019) of a U-tube unit: the
// run control and master cells the design steps read.
void setUsAsmeRun(Engine& e) {
    setUnits(e, 1);
    e.run.rc(rc::UnitSystemCopy) = 1.f;
    e.run.rc(rc::LengthStep) = 0.0625f;
    e.run.rc(rc::DesignCodeCopy) = 1.f;
    e.master.M(cells::general::DesignCodeSpec) = 1.f;
    e.master.M(cells::general::ExchangerKind) = 2.f;
    e.master.M(cells::general::Edition) = 2019.f;
}

}  // namespace kalvo::test
