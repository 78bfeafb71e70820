#pragma once
// A US customary (or millimetre) run of the flange routines on a fresh engine, with the
// message lines a routine posts read back as (kind, number, component, value 1, value 2).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "engine.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo::test {

struct Posted {
    std::string kind;
    std::int64_t number = 0;
    long component = 0;
    float v1 = 0.f, v2 = 0.f;
};

inline std::vector<Posted> parseMessages(const std::string& lines) {
    std::vector<Posted> out;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        char kind[16] = {};
        long long number = 0, i1 = 0;
        long component = 0;
        double v1 = 0, v2 = 0;
        if (std::sscanf(line.c_str(), "Message,%15[^;];%lld;%ld;%lf;%lld;%lf", kind, &number,
                        &component, &v1, &i1, &v2) == 6)
            out.push_back(
                {kind, number, component, static_cast<float>(v1), static_cast<float>(v2)});
    }
    return out;
}

// Expected message: number with its two values (kind Warning unless said).
struct Expected {
    std::int64_t number;
    float v1 = 0.f, v2 = 0.f;
    const char* kind = "Warning";
};

// The posted messages are exactly `expected`, in order, values within `tol`.
inline void expectMessages(const std::vector<Posted>& got, const std::vector<Expected>& expected,
                           float tol = 5e-4f) {
    ASSERT_EQ(got.size(), expected.size()) << [&] {
        std::string s = "posted:";
        for (const Posted& p : got) s += " " + std::to_string(p.number);
        return s;
    }();
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(expected[i].number));
        EXPECT_EQ(got[i].number, expected[i].number);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_NEAR(got[i].v1, expected[i].v1, tol);
        EXPECT_NEAR(got[i].v2, expected[i].v2, tol);
    }
}

class FlangeRun : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    const FakeHost& host() const { return tree_.host; }

    // A new run: US customary (1/16 in step, 1/8 in clearance, 1/4 in) or millimetres
    // (1 mm, 3 mm, 6 mm), current component 17.
    void freshRun(bool millimetres = false) {
        e().beginRun();
        tree_.setPaths();
        rc(rc::UnitSystem) = millimetres ? 2.f : 1.f;
        rc(rc::LengthUnitsPerInch) = millimetres ? 25.4f : 1.f;
        rc(rc::LengthStep) = millimetres ? 1.f : 0.0625f;
        rc(rc::StandardClearance) = millimetres ? 3.f : 0.125f;
        rc(rc::QuarterInch) = millimetres ? 6.f : 0.25f;
        rc(rc::CurrentComponent) = 17.f;
    }

    // The messages `run` posts.
    template <typename F>
    std::vector<Posted> posts(F run) {
        return parseMessages(messagesOf(tree_, run));
    }

  private:
    RunTree tree_{RunTree::Install::Empty};
};

}  // namespace kalvo::test
