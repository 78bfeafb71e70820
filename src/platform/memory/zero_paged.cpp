#include "platform/memory/zero_paged.h"

#include <sys/mman.h>

namespace kalvo {

void* mapZeroPages(std::size_t bytes) noexcept {
    if (bytes == 0) return nullptr;
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    // Small pages only, where the system would otherwise back a written word with a huge
    // page of 2 MB: the block costs the pages written. Without the advice the block is the
    // same, only dearer.
    ::madvise(p, bytes, MADV_NOHUGEPAGE);
    return p;
}

void unmapZeroPages(void* pages, std::size_t bytes) noexcept {
    if (pages != nullptr) ::munmap(pages, bytes);
}

}  // namespace kalvo
