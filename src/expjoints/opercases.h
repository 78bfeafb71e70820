#pragma once
// FixedOperCases: the operating-case loads of the TEMA fixed-tubesheet design as the
// flanged-and-flued joint analysis reads them, read in place from the expansion-joint state
// (ExpJointCaseCom), which the fixed-tubesheet design writes. No copy is kept.

#include "core/records/tsfix.h"
#include "core/records/tsfixcases.h"
#include "expjoints/state.h"

namespace kalvo {

class FixedOperCases {
  public:
    explicit FixedOperCases(const ExpJointCaseCom& cases) : cases_(cases) {}

    // Thermal (differential expansion) pressure Pd of operating case m (1 to 10) for pass
    // k (1 to 4) and condition i (1 new, 2 corroded); 0 for an index outside those ranges.
    float thermalPressure(long m, long pass, long condition) const {
        if (m < 1 || m > tsfix::kCases || pass < 1 || pass > tsfix::kConditions ||
            condition < 1 || condition > tsfix::kGeometries)
            return 0.f;
        return cases_.pd(ExpJointCaseCom::at(m, pass, condition));
    }

    // Shell-side pressure of operating case m (1 to 10): the case header's shell-side
    // pressure column after its standard cases; 0 for a case outside 1 to 10.
    float shellPressure(long m) const {
        if (m < 1 || m > tsfix::kCases) return 0.f;
        return cases_.header((tsfix::HeaderShellPressure - 1) * tsfix::kHeaderCases +
                             tsfix::kStandardCases + m);
    }

  private:
    const ExpJointCaseCom& cases_;
};

}  // namespace kalvo
