// Product-form tests of a material, and the host services the design steps call.

#include "components/walls/pipetests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "materials/prop.h"
#include "run/hostcalls.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace pipetests_test {

using test::caseTrace;
using test::show;

// One material and the four answers expected for it: group from PIPGRP, text from PIPTXT, big from
// PIPBIG and sized from PIPSZD. In each row sized equals group and (text or big), so a new row
// must keep that relation. The sizes are in the run's own unit, inches for units 1 and millimetres
// for units 2.
struct PipeCase {
    int units;
    float cls;
    const char* name;
    float sizeA, sizeB;
    bool group, text, big, sized;
    const char* why;
};
// Either size can carry the answer: the 4.8 in row has it in second place, beside a first size of
// 2 in. The limit rows come in pairs, 4.75 against 4.8 in and 120.65 against 120.7 mm, because the
// limit itself does not count as big.
constexpr PipeCase kPipe[] = {
    {1, 1, "SA-106 B SMLS PIPE NPS", 0, 0, true, true, false, true,
     "the name ends with NPS: the blanks that fill the field supply the trailing one"},
    {1, 1, "NPS 4 SA-53 B", 0, 0, true, false, false, false,
     "the name begins with NPS: no blank before it"},
    {1, 1, "SA-53 B nps 4", 0, 0, true, false, false, false, "lower case does not match"},
    {1, 51, "SA-516 70 PLATE 24 O.D.", 0, 0, false, true, false, false,
     "a plate class with O.D. in its name: the class test fails first"},
    {1, 25, "SA-312 TP304 WLD 2 O.D.", 0, 0, true, true, false, true, "O.D. anywhere"},
    {1, 26, "EN 10217-7 DN 150", 0, 0, true, true, false, true, "the EN data's class 26, DN"},
    {1, 2, "EN 10216-2 P265GH", 4.75f, 2.f, true, false, false, false,
     "size 4.75 in: not above the limit"},
    {1, 2, "EN 10216-2 P265GH", 2.f, 4.8f, true, false, true, true, "size 4.8 in: above"},
    {2, 1, "SA-106 B", 120.65f, 0, true, false, false, false,
     "SI: 120.65 mm = 4.75 in x 25.4, not above"},
    {2, 1, "SA-106 B", 0, 120.7f, true, false, true, true, "SI: 120.7 mm is above"},
    {1, 0, "", 0, 0, false, false, false, false, "a material the data do not know"},
};

TEST(PipeTests, WorkedCases) {
    for (const auto& c : kPipe) {
        SCOPED_TRACE(caseTrace(c.why, "the product-form rules",
                               {show("class", c.cls), show("name", c.name), show("size A", c.sizeA),
                                show("size B", c.sizeB)}));
        // Library and engine are new for each row, so a property held from the row before cannot
        // answer for this one. The library is declared first because the engine is given its
        // address, and locals are destroyed in reverse order.
        test::FakeMaterialLibrary lib;
        lib.materials[7] = {
            {{matprop::GroupCode, c.cls}, {matprop::SizeA, c.sizeA}, {matprop::SizeB, c.sizeB}},
            c.name};
        auto e = test::makeEngine();
        e->platform.setPropertySource(&lib);
        test::setUnits(*e, c.units);
        EXPECT_EQ(MATGRP(*e, 7), static_cast<long>(c.cls));
        EXPECT_EQ(MATNAM(*e, 7).str(), c.name);
        EXPECT_EQ(PIPGRP(*e, 7), c.group);
        EXPECT_EQ(PIPTXT(*e, 7), c.text);
        EXPECT_EQ(PIPBIG(*e, 7), c.big);
        EXPECT_EQ(PIPSZD(*e, 7), c.sized);
    }
}

TEST(PipeTests, SizedPipeAsksBothTestsAndLeavesTheLastAnswer) {
    test::FakeMaterialLibrary lib;
    lib.materials[7] = {{{matprop::GroupCode, 1.f}, {matprop::SizeA, 6.625f}},
                        "SA-106 B SMLS PIPE NPS 6"};
    lib.materials[8] = {{{matprop::GroupCode, 51.f}}, "SA-516 70 O.D."};
    auto e = test::makeEngine();
    e->platform.setPropertySource(&lib);
    test::setUnits(*e, 1);

    // Both tests hold, and both are asked: group, name, sizes.
    EXPECT_TRUE(PIPSZD(*e, 7));
    // The order of the request codes is what counts here. The name alone would already settle the
    // answer; the second GeneralData shows that the size test runs all the same.
    std::vector<std::int64_t> codes;
    for (const auto& call : lib.calls) codes.push_back(call.code);
    EXPECT_EQ(codes, (std::vector<std::int64_t>{propcode::GeneralData, propcode::Name,
                                                propcode::GeneralData}));
    // What stays readable after PIPSZD is the answer to its last request, the size of material 7.
    EXPECT_EQ(e->materials.matProp(matprop::SizeA), 6.625f);

    // Not a pipe class: nothing more is asked.
    lib.calls.clear();
    EXPECT_FALSE(PIPSZD(*e, 8));
    // The one request is the class lookup: 51 is no pipe class, so the O.D. in the name is not
    // even fetched.
    EXPECT_EQ(lib.calls.size(), 1u);
}

TEST(HostCalls, StatusLineAndLibrarySwitch) {
    test::FakeHost host;
    host.edition = 2019;  // the host answers the design-code edition, never 0
    auto e = test::makeEngine(&host);
    hostStatusLine(*e, 1, " V_SHELL - Calculating shell components");
    EXPECT_EQ(host.logs, std::vector<std::string>{" V_SHELL - Calculating shell components"});
    EXPECT_EQ(hostLibrarySwitch(*e), 0) << "the edition does not mean a material library";
}

}  // namespace pipetests_test
}  // namespace
}  // namespace kalvo
