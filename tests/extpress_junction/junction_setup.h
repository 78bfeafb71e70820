#pragma once
// What the junction tests set up: an engine on a recording host with a 1/16 in length step,
// and the two components of a junction check in the work block.

#include <memory>

#include "core/rc_words.h"
#include "engine.h"
#include "support/fakes/fake_host.h"
#include "support/run_tree.h"

namespace kalvo::test {

// Material 1 is a default plate material (class 100, no band material of its own);
// material 1001 is in no databank and so has class 0: a pipe material for the check.
inline constexpr float kPlate = 1.f;
inline constexpr float kPipe = 1001.f;

struct JunctionEngine {
    FakeHost host;
    std::unique_ptr<Engine> e = makeEngine(&host);
    JunctionEngine() { e->run.rc(rc::LengthStep) = 0.0625f; }

    // The cylinder (words 1-120) and the cone (121-240) of the work block.
    struct Parts {
        float Di = 0.f, Es = 1.f, ts = 0.f, Do = 0.f, Ss = 0.f, c = 0.f, ms = kPlate;
        float as = 0.f, bs = 1.f;
        float Ec = 1.f, tc = 0.f, Sc = 0.f, ac = 0.f, bc = 1.f, mc = kPlate;
    };
    void load(const Parts& p) {
        auto& w = e->store.work;
        w = {};
        w(1) = p.Di;
        w(2) = p.Es;
        w(4) = p.ts;
        w(5) = p.Do;
        w(6) = p.Ss;
        w(13) = p.c;
        w(14) = p.ms;
        w(43) = p.as;
        w(47) = p.bs;
        w(122) = p.Ec;
        w(124) = p.tc;
        w(126) = p.Sc;
        w(134) = p.mc;
        w(163) = p.ac;
        w(167) = p.bc;
    }
    bool logged(std::string_view text) const {
        for (const auto& l : host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace kalvo::test
