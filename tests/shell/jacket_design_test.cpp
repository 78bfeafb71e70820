// The jacket step on the real cylinder design: the jacket is designed as a shell-side
// cylinder, then gets its closure and its record. Expected values are worked by hand from
// the wall formula t = P R / (S E - 0.5 P) from the inside radius, rounded up to 1/16 in.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/cells/cylinder.h"
#include "core/cells/side.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/jacket.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "shell/shellparts.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace jacket_design_test {

constexpr long kPlate = 201;  // class 51 plate, carbon steel, 20000 psi

class JacketDesign : public ::testing::Test {
  protected:
    void SetUp() override {
        test::addPlate(lib_, kPlate, 20000.f);
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::QuarterInch) = 0.25f;
        M(col::Material, slot::GeneralData) = 4.f;  // TEMA selector 4: no TEMA minimum
        M(5, slot::ShellSide) = M(5, slot::TubeSide) = 100.f;
    }
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& rc(long w) { return e().run.rc(w); }
    // The record stored under `key`, read back: word `w`.
    float stored(long key, long w) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, key, status);
        EXPECT_EQ(status, compstore::Done) << "key " << key;
        return e().store.in(w);
    }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// The jacket step on the cylinder design: jacket 115 of type 96, OD 40 on a shell of OD 36,
// P 150, S 20000 (the material's), c 0.125: the record under key 115 holds the cylinder's
// thickness and the closure words.
TEST_F(JacketDesign, JacketOnTheCylinderDesign) {
    const long s = 115;
    M(col::TypeCode, s) = 96.f;
    M(col::Material, s) = kPlate;
    M(col::OD, s) = 40.f;
    M(cells::cylinder::JacketClosureType, s) = 2.f;
    M(col::OD, 1) = 36.f;
    M(col::Thickness, 1) = 0.5f;
    M(cells::side::Corrosion, slot::ShellSide) = 0.125f;
    rc(rc::ShellSideDesignPressure) = 150.f;
    JACKET(e(), s);
    // E 0.7 of the joint rules (no radiography, no seam flag for a jacket; word 2):
    // 150 x 20 / (0.7 x 20000 + 75) + 0.125 = 0.33814 -> 0.375; closure type 2: tc = tj.
    EXPECT_EQ(stored(s, 2), 0.7f);
    const float tj = M(col::Thickness, s);
    EXPECT_EQ(tj, 0.375f);
    EXPECT_EQ(stored(s, 4), tj);
    EXPECT_EQ(stored(s, jacketrec::Tc), tj);
    EXPECT_EQ(M(cells::cylinder::JacketClosureThk, s), tj);
    // The jacket is not the shell: no band, no ring cells, its own OD kept.
    EXPECT_EQ(M(col::OD, s), 40.f);
    EXPECT_EQ(stored(s, 100 + jacketrec::ClosureType), 2.f);
}

}  // namespace jacket_design_test
}  // namespace
}  // namespace kalvo
