#pragma once
// What any job input file, however broken, must leave behind when the reader has gone
// through it: the same stores when it is read twice, nothing written beyond the input
// stores, and a failure described exactly when the status says the read failed.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "engine.h"
#include "run/jobinput.h"
#include "run/listread.h"
#include "support/run_tree.h"

namespace kalvo::test {

template <typename T>
bool sameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Reads `text` on two fresh engines and checks the property above.
inline void expectReadTwiceAlike(const std::string& text) {
    // Engines made once and begun afresh for every text: a begun run is a new engine.
    static const auto fresh = makeEngine();
    static const auto first = makeEngine();
    static const auto second = makeEngine();
    first->beginRun();
    second->beginRun();
    TextLineSource a(text), b(text);
    const std::int64_t status = RDINTF(*first, "KALVO", a);
    EXPECT_EQ(RDINTF(*second, "KALVO", b), status);
    EXPECT_TRUE(status == 0 || status == 1) << status;
    EXPECT_EQ(status == 1, first->input.reader.failure != ReadFailure::None)
        << "a failed read says why, and only a failed read";

    const InputState& x = first->input;
    const InputState& y = second->input;
    EXPECT_TRUE(sameBytes(x.cells, y.cells)) << "input cells";
    EXPECT_TRUE(sameBytes(x.given, y.given)) << "given flags";
    EXPECT_TRUE(sameBytes(x.texts, y.texts)) << "input texts";
    EXPECT_TRUE(sameBytes(x.named, y.named)) << "named lists";
    EXPECT_TRUE(sameBytes(x.outputTexts, y.outputTexts) &&
                sameBytes(x.exportTexts, y.exportTexts) && sameBytes(x.pathTexts, y.pathTexts) &&
                sameBytes(x.codeText4, y.codeText4))
        << "text lists";
    EXPECT_TRUE(sameBytes(first->tubeLayout, second->tubeLayout)) << "stored layout";
    EXPECT_TRUE(sameBytes(*x.curves, *y.curves)) << "curve sets";
    EXPECT_EQ(x.reader.failedLine, y.reader.failedLine);
    EXPECT_EQ(x.reader.failedText, y.reader.failedText);

    // The reader writes only the input stores: the blocks of the calculation are as a new
    // engine has them.
    EXPECT_TRUE(sameBytes(first->master, fresh->master)) << "master array written";
    EXPECT_TRUE(sameBytes(first->run.rc, fresh->run.rc)) << "run control written";
    EXPECT_TRUE(sameBytes(first->mawp, fresh->mawp)) << "pressure results written";
}

}  // namespace kalvo::test
