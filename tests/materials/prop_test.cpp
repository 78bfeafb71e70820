// Material property requests: the answer block is cleared before every request, and the
// installed material library fills it.

#include "materials/prop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {

TEST(Prop, WithoutALibraryEveryRequestAnswersNoValue) {
    auto e = test::makeEngine();
    e->materials.matProp.word.fill(7.f);
    e->materials.matProp.text.assign("CARBON STEEL");
    float t = 100.f;
    PROP(*e, 5, 1012.f, t, 0.f, 0.f);
    for (long i = 1; i <= 30; ++i) EXPECT_EQ(e->materials.matProp(i), 0.f) << i;
    EXPECT_EQ(e->materials.matProp.text.str(), "CARBON STEEL") << "numeric codes keep the text";
    PROP(*e, propcode::Name, 1012.f, t, 0.f, 0.f);
    EXPECT_TRUE(e->materials.matProp.text.isBlank());
    EXPECT_EQ(t, 100.f);
}

TEST(Prop, TheInstalledLibraryAnswersIntoTheBlock) {
    auto e = test::makeEngine();
    test::FakeMaterialLibrary lib;
    lib.materials[1012] = {{{matprop::GroupCode, 10.f}, {matprop::TypeIndex, 2.f}}, "SA-516 70"};
    e->platform.setMatlib(&lib);
    float t = 650.f;
    PROP(*e, propcode::GeneralData, 1012.f, t, 0.75f, 0.f);
    EXPECT_EQ(e->materials.matProp(matprop::GroupCode), 10.f);
    EXPECT_EQ(e->materials.matProp(matprop::TypeIndex), 2.f);
    EXPECT_EQ(e->materials.matProp(1), 0.f);

    // The name request blanks the text first; a material the library does not know leaves
    // the cleared answer, which reads as "no value".
    PROP(*e, propcode::Name, 1012.f, t, 0.f, 0.f);
    EXPECT_EQ(e->materials.matProp.text.str(), "SA-516 70");
    PROP(*e, propcode::Name, 9999.f, t, 0.f, 0.f);
    EXPECT_TRUE(e->materials.matProp.text.isBlank());
    PROP(*e, propcode::GeneralData, 9999.f, t, 0.f, 0.f);
    EXPECT_EQ(e->materials.matProp(matprop::TypeIndex), 0.f);

    ASSERT_EQ(lib.calls.size(), 4u);
    EXPECT_EQ(lib.calls[0].code, propcode::GeneralData);
    EXPECT_EQ(lib.calls[0].material, 1012.f);
}

// The ASME division class reaches the library and is kept with the run (the library
// outlives the run).
TEST(Prop, TheDivisionClassGoesToTheLibraryAndIsKeptWithTheRun) {
    test::FakeMaterialLibrary lib;
    auto e = test::makeEngine();
    e->platform.setMatlib(&lib);
    KORLIND_SETVESSELDIVCLASSASME(*e, 3.f);
    EXPECT_EQ(e->materials.vesselDivClass, 3.f);
    EXPECT_EQ(lib.divisionClasses, std::vector<float>{3.f});
    e->platform.setMatlib(nullptr);
}

}  // namespace
}  // namespace kalvo
