#pragma once
// The external-pressure design's bench: the small test chart (curves at 100 F and 300 F;
// at 100 F: (1e-5, 145), (1e-4, 1450), (1e-3, 12000), (1e-2, 16000), the last point
// holding to the right; log-log between the points) as chart 201 of material 5001, and
// the worked shell cylinder.

#include <gtest/gtest.h>

#include "extpress/epcal.h"
#include "extpress_setup.h"
#include "support/record_writer.h"

namespace kalvo::test {

inline constexpr long kMat = 5001;  // chart 201: the test chart in record 11

inline const std::vector<TestCurve> kCurves = {
    {100.f, 29.f, {{1e-5f, 145.f}, {1e-4f, 1450.f}, {1e-3f, 12000.f}, {1e-2f, 16000.f}}},
    {300.f, 27.f, {{1e-5f, 135.f}, {1e-4f, 1350.f}, {1e-3f, 11000.f}, {1e-2f, 15000.f}}},
};

class EpcalBench : public ::testing::Test {
  protected:
    void SetUp() override {
        b.lib.materials[kMat].generalData = {{18, 201.f}};
        writeChartFile();
    }
    // The chart file; `modulus` false: curves without a modulus (the material's serves).
    void writeChartFile(bool modulus = true) {
        RecordWriter w(1088, 85);
        std::vector<TestCurve> curves = kCurves;
        if (!modulus)
            for (TestCurve& c : curves) c.modulus = 0.f;
        writeChart(w, 11, curves);
        w.write(b.pda("V_EXPCHR.PDA"));
    }
    // The shell cylinder of the worked case: Do 48, tn 0.225, L 119.259, 100 F.
    static EpcalArgs shell(float p) {
        EpcalArgs a;
        a.shape = 1.f;
        a.tn = 0.225f;
        a.Do = 48.f;
        a.L0 = 119.259f;
        a.P = p;
        a.T = 100.f;
        a.material = kMat;
        a.component = 1;
        return a;
    }
    ExtPressBlock run(EpcalArgs a) {
        ExtPressBlock blk;
        V_EPCAL(b.e, a, blk);
        return blk;
    }
    Bench b;
};

}  // namespace kalvo::test
