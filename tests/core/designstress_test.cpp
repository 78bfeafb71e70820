// The rule of where a material's design stress comes from under each design code, and
// whether its data can give one: the route the lookup takes, the strengths the allowable-stress
// rule needs by class and group, and the verdict the input check and the materials list of the
// job-input reference print.

#include "core/designstress.h"

#include <gtest/gtest.h>

#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace designstress_test {

using designstress::Holds;
using designstress::Route;
using test::caseTrace;

TEST(DesignStress, RouteByCodeAndNumber) {
    struct Case {
        long code;
        std::int64_t material;
        Route expected;
        const char* why;
    };
    const Case kCases[] = {
        {1, 1109, Route::BankTable, "ASME, an ASME bank number: its Table 1A line"},
        {1, 4500, Route::BankTable, "ASME, the ASME library range"},
        {1, 3021, Route::AsmeRow, "ASME, SA-516 70 of the code-3 bank: the ASME row 1109"},
        {1, 24000, Route::AsmeRow, "ASME, SA-516 70 of the EN library: the ASME row 1109"},
        {1, 2203, Route::AsmeRow, "ASME, SA-516 70 of the code-2 bank: the ASME row 1109"},
        {1, 2215, Route::Refused, "ASME, P355GH: no row of the ASME tables"},
        {1, 24101, Route::Refused, "ASME, P265GH of the EN library: no row of the ASME tables"},
        {1, 3701, Route::Refused, "ASME, 25CrMo4 of the code-3 bank: no row of the ASME tables"},
        {2, 1109, Route::Rule, "RUVOZ: the rule for every number"},
        {2, 24611, Route::Rule, "RUVOZ: the rule, the EN library too"},
        {3, 3021, Route::CodeThreeTable, "RUVOZ 2, its own bank: the yield held as allowable"},
        {3, 1159, Route::YieldOverFactor, "RUVOZ 2, an ASME number: the yield over 1.5"},
        {3, 1700, Route::BankTable, "RUVOZ 2, an ASME number above 1664: the bank's table"},
        {3, 24000, Route::BankElseRule, "RUVOZ 2, the EN library: its table, else the rule"},
        {4, 1509, Route::Rule, "EN, an ASME number: the rule, never Table 1B"},
        {4, 3100, Route::BankElseRule, "EN, 3079 to 3200: the bank's table, else the rule"},
        {4, 24000, Route::BankElseRule, "EN, its own library: the table, else the rule"},
        {1, 13001, Route::BankTable, "the gasket codes: the bank answers"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, "the routes of the property lookup, by code and range"));
        EXPECT_EQ(designstress::route(c.code, c.material), c.expected);
    }
}

TEST(DesignStress, WhatTheRuleNeedsAndWhoServes) {
    // Holds: class, group, allowable table, yield table, tensile table, room tensile.
    const Holds plate{1, 51, true, true, false, true};      // SA-516 70: Table 1A and Y-1
    const Holds named{1, 51, false, false, false, false};   // P355GH: a name alone
    const Holds titanium{4, 2, true, true, false, true};    // SB-338 Gr 2: Table 1B and Y-1
    const Holds l7{2, 165, true, false, false, true};       // SA-320 L7: Table 3 alone
    const Holds b8{3, 165, true, true, false, true};        // SA-193 B8: no tensile table
    const Holds casting{6, 101, false, false, false, true};  // a cast class: room tensile
    struct Case {
        long code;
        std::int64_t material;
        Holds holds;
        bool expected;
        const char* why;
    };
    const Case kCases[] = {
        {1, 1109, plate, true, "ASME: its allowable table"},
        {4, 1109, plate, true, "EN: min(Rp0.2/T / 1.5, Rm / 2.4) from its yield table"},
        {4, 2215, named, false, "EN, a name without strengths: none"},
        {1, 2215, named, false, "ASME: no table and nothing for the rule"},
        {4, 1509, titanium, true, "EN: class 4 takes the rule of the yield"},
        {3, 1509, titanium, true, "RUVOZ 2: the yield over 1.5"},
        {1, 1287, l7, true, "ASME: SA-320 L7 by its Table 3 line"},
        {4, 1287, l7, false, "EN: ferritic bolting needs the yield against temperature"},
        {2, 1244, b8, false, "RUVOZ: austenitic bolting needs the tensile strength at temperature"},
        {2, 2999, casting, true, "RUVOZ: a cast class from the room-temperature tensile"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, "the strengths ALWSTR reads by class and group"));
        EXPECT_EQ(designstress::forms(c.code, c.material, c.holds), c.expected);
    }
}

}  // namespace designstress_test
}  // namespace
}  // namespace kalvo
