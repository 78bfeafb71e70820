#pragma once
// Division 2 material records: the allowable stress, yield strength, modulus and Poisson's
// ratio of every pressure part at its design temperature, collected once per run before
// the component loop (BKMATL) and read by the buckling, external-pressure, tubesheet,
// flange, nozzle and support rules. Values are in the run's units (stresses and moduli in
// the run's stress unit, not 10^6); a record word of 0 means "not available".
//
// The records live in the Engine (e.div2) and start each run at 0. Areas reach them
// through engine.h.

#include <array>
#include <cstdint>
#include <cstring>

#include "core/block.h"
#include "core/records/div2material.h"

namespace kalvo {

// One record of N single-precision words, numbered from 1; words 26-27 and 28-29 hold two
// 8-byte integers (the material number and its type code).
template <std::size_t N, BlockName Name>
struct Div2Record {
    Block<float, N, Name> word{};

    float& operator()(long i) { return word(i); }
    float operator()(long i) const { return word(i); }

    std::int64_t material() const { return get(div2w::MaterialNumber); }
    void setMaterial(std::int64_t m) { put(div2w::MaterialNumber, m); }
    std::int64_t typeCode() const { return get(div2w::TypeCode); }
    void setTypeCode(std::int64_t t) { put(div2w::TypeCode, t); }

  private:
    std::int64_t get(long first) const {
        static_assert(N >= 29);
        std::int64_t v = 0;
        std::memcpy(&v, &word(first), sizeof v);
        return v;
    }
    void put(long first, std::int64_t v) {
        word(first + 1);  // both words lie inside the record
        std::memcpy(&word(first), &v, sizeof v);
    }
};

// Cylinders 1 to 4 and the kettle shell cylinder 127 (records 1 to 5).
struct Div2MatRecA : Div2Record<55, "Div2MatRecA"> {};
// Covers 5 to 7 (records 1 to 3); words 1 to 3, 8, 56 and 57 belong to the head rules.
struct Div2MatRecB : Div2Record<58, "Div2MatRecB"> {};
// Tubesheets 11 and 12 (records 1 and 2): word 18 alone.
struct Div2MatRecC : Div2Record<56, "Div2MatRecC"> {};
// Body flanges 17 to 23 (records 1 to 7) with their bolting and gasket values.
struct Div2MatRecFlg : Div2Record<82, "Div2MatRecFlg"> {};
// Nozzle necks 61 to 70 (records 1 to 10).
struct Div2MatRecNoz : Div2Record<55, "Div2MatRecNoz"> {};
// Tubes (38).
struct Div2MatRecTube : Div2Record<55, "Div2MatRecTube"> {};
// Kettle reducer (126).
struct Div2MatRecKettle : Div2Record<55, "Div2MatRecKettle"> {};

// The records of one run, each group numbered from 1.
struct Div2Records {
    std::array<Div2MatRecA, 5> a{};
    std::array<Div2MatRecB, 3> b{};
    std::array<Div2MatRecC, 2> c{};
    std::array<Div2MatRecFlg, 7> flg{};
    std::array<Div2MatRecNoz, 10> noz{};
    Div2MatRecTube tube{};
    Div2MatRecKettle kettle{};

    Div2MatRecA& recA(long k) { return at(a, k, "Div2MatRecA"); }
    Div2MatRecB& recB(long k) { return at(b, k, "Div2MatRecB"); }
    Div2MatRecC& recC(long k) { return at(c, k, "Div2MatRecC"); }
    Div2MatRecFlg& recFlg(long k) { return at(flg, k, "Div2MatRecFlg"); }
    Div2MatRecNoz& recNoz(long k) { return at(noz, k, "Div2MatRecNoz"); }
    const Div2MatRecA& recA(long k) const { return at(a, k, "Div2MatRecA"); }
    const Div2MatRecB& recB(long k) const { return at(b, k, "Div2MatRecB"); }
    const Div2MatRecC& recC(long k) const { return at(c, k, "Div2MatRecC"); }
    const Div2MatRecFlg& recFlg(long k) const { return at(flg, k, "Div2MatRecFlg"); }
    const Div2MatRecNoz& recNoz(long k) const { return at(noz, k, "Div2MatRecNoz"); }

  private:
    template <typename T, std::size_t N>
    static T& at(std::array<T, N>& arr, long k, const char* name) {
        if (k < 1 || static_cast<std::size_t>(k) > N) blockIndexFault(name, k);
        return arr[static_cast<std::size_t>(k - 1)];
    }
    template <typename T, std::size_t N>
    static const T& at(const std::array<T, N>& arr, long k, const char* name) {
        if (k < 1 || static_cast<std::size_t>(k) > N) blockIndexFault(name, k);
        return arr[static_cast<std::size_t>(k - 1)];
    }
};

}  // namespace kalvo
