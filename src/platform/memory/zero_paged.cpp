#include "platform/memory/zero_paged.h"

#include <sys/mman.h>

namespace kalvo {

namespace {

// The smallest huge page of the common systems (x86-64, and arm64 with 4 kB pages): a
// mapping smaller than this can hold none.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void* mapZeroPages(std::size_t bytes) noexcept {
    if (bytes == 0) return nullptr;
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    // Small pages only, where the system would otherwise back a written word with a huge
    // page: the block costs the pages written. Without the advice the block is the same,
    // only dearer.
    if (bytes >= kHugePage) ::madvise(p, bytes, MADV_NOHUGEPAGE);
    return p;
}

void unmapZeroPages(void* pages, std::size_t bytes) noexcept {
    if (pages != nullptr) ::munmap(pages, bytes);
}

}  // namespace kalvo
