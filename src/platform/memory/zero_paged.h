#pragma once
// A large block kept in memory pages of its own, mapped afresh when its holder is made and
// given back when the holder goes. The system hands out such pages reading as zero and gives
// a page memory only when a word of it is first written: a block that a run fills in part (a
// tube grid of 400 rows of 400 positions for a bundle of a few dozen rows) costs the pages
// the run writes, and a new run's block is all zero without a pass over the whole of it.
//
// The block is never constructed: the zero pages are its state at load. It must therefore be
// trivially copyable and its state at load all zero bytes (every word 0, 0.0 or false); a
// test of the engine checks the latter for every block kept so. A holder whose pages the
// system refused holds no block, and reaching it throws std::bad_alloc, which the entry
// points report as any internal error.

#include <cstddef>
#include <new>  // std::bad_alloc
#include <type_traits>

namespace kalvo {

// Private anonymous pages of at least `bytes`, reading as zero; null when the system gives
// none.
void* mapZeroPages(std::size_t bytes) noexcept;
// Gives back pages of mapZeroPages (null: nothing).
void unmapZeroPages(void* pages, std::size_t bytes) noexcept;

template <typename T>
class ZeroPaged {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "a block in zero pages is its bytes: no constructor or destructor of its own");

  public:
    ZeroPaged() noexcept : block_(static_cast<T*>(mapZeroPages(sizeof(T)))) {}
    ~ZeroPaged() { unmapZeroPages(block_, sizeof(T)); }
    ZeroPaged(const ZeroPaged&) = delete;
    ZeroPaged& operator=(const ZeroPaged&) = delete;

    T& get() { return *checked(); }
    const T& get() const { return *checked(); }
    T& operator*() { return get(); }
    const T& operator*() const { return get(); }
    T* operator->() { return &get(); }
    const T* operator->() const { return &get(); }
    operator T&() { return get(); }
    operator const T&() const { return get(); }

    // A word-numbered block kept so is read and written by its word numbers, as the block
    // itself.
    decltype(auto) operator()(long i) { return get()(i); }
    decltype(auto) operator()(long i) const { return get()(i); }
    // An array kept so is read and written by its indexes, as the array itself.
    decltype(auto) operator[](std::size_t i) { return get()[i]; }
    decltype(auto) operator[](std::size_t i) const { return get()[i]; }
    auto data() { return get().data(); }
    auto data() const { return get().data(); }
    static constexpr std::size_t size() { return T::size(); }

  private:
    T* checked() const {
        if (block_ == nullptr) throw std::bad_alloc();
        return block_;
    }
    T* block_;
};

}  // namespace kalvo
