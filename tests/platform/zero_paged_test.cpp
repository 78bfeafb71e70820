// Blocks in zero pages: read as zero at first, word by word as the block itself, fresh and
// zero again in a new holder, and costing memory only for the pages written.

#include "platform/memory/zero_paged.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/block.h"

namespace kalvo {
namespace {
namespace zero_paged_test {

// 4 MB of words: a thousand pages of 4 kB.
constexpr long kWords = 1L << 20;
using Big = Block<float, kWords, "Big">;

// The pages of the block that hold memory (written, or read since the mapping was made).
long residentPages(const ZeroPaged<Big>& b) {
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::size_t bytes = sizeof(Big);
    std::vector<unsigned char> in((bytes + page - 1) / page);
    void* start = const_cast<float*>(b.data());
    if (::mincore(start, bytes, in.data()) != 0) return -1;
    long n = 0;
    for (unsigned char c : in) n += c & 1;
    return n;
}

TEST(ZeroPaged, CostsThePagesWrittenAndNoOther) {
    const auto b = std::make_unique<ZeroPaged<Big>>();
    const long page = ::sysconf(_SC_PAGESIZE);
    const long wordsPerPage = page / static_cast<long>(sizeof(float));
    EXPECT_EQ(residentPages(*b), 0) << "nothing written: no memory";
    // Word 1 lies on the first page, word 10 pages further on the eleventh: two pages.
    (*b)(1) = 1.5f;
    (*b)(1 + 10 * wordsPerPage) = 2.5f;
    EXPECT_EQ(residentPages(*b), 2);
    (*b)(2) = 3.5f;  // the first page again
    EXPECT_EQ(residentPages(*b), 2);
}

TEST(ZeroPaged, ReadsZeroAndIsFreshInANewHolder) {
    auto b = std::make_unique<ZeroPaged<Big>>();
    for (const long i : {1L, 2L, kWords / 2, kWords}) EXPECT_EQ((*b)(i), 0.f) << "word " << i;
    (*b)(kWords) = 7.f;
    b->get().w[0] = 8.f;
    EXPECT_EQ((*b)(kWords), 7.f);
    EXPECT_EQ((*b)(1), 8.f);
    // As the block itself: words 1 to N, a word outside named with the block.
    EXPECT_EQ(ZeroPaged<Big>::size(), static_cast<std::size_t>(kWords));
    EXPECT_THROW((*b)(0), BlockIndexError);
    EXPECT_THROW((*b)(kWords + 1), BlockIndexError);
    const Big& whole = *b;
    EXPECT_EQ(whole(kWords), 7.f);

    b.reset();
    b = std::make_unique<ZeroPaged<Big>>();
    EXPECT_EQ((*b)(kWords), 0.f) << "a new holder has new pages";
    EXPECT_EQ((*b)(1), 0.f);
}

// A block of blocks and a plain struct, as the engine keeps them.
struct Grid {
    Block<Block<std::int64_t, 400>, 400> code{};
    double total = 0.0;
    bool done = false;
};

TEST(ZeroPaged, BlocksOfBlocksAndStructs) {
    ZeroPaged<Block<Block<float, 400>, 400>> x;
    x(400)(400) = 1.f;
    EXPECT_EQ(x(400)(400), 1.f);
    EXPECT_EQ(x(399)(400), 0.f);
    EXPECT_THROW(x(401), BlockIndexError);
    ZeroPaged<Grid> g;
    EXPECT_EQ(g->total, 0.0);
    EXPECT_FALSE(g->done);
    g->code(3)(4) = 12;
    Grid& same = g;
    EXPECT_EQ(same.code(3)(4), 12);
}

}  // namespace zero_paged_test
}  // namespace
}  // namespace kalvo
