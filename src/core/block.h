#pragma once
// Storage shapes of the calculation's shared blocks: word-numbered arrays with 1-based,
// bounds-checked access that names the block in a fault, and blank-padded fixed-width
// texts.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalvo {

// Thrown only for programming errors (a word number outside its block); the entry
// points catch it and end the run cleanly.
struct BlockIndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

[[noreturn]] inline void blockIndexFault(std::string_view block, long index) {
    throw BlockIndexError("word " + std::to_string(index) + " outside block " +
                          std::string(block));
}

// The name a block carries into its faults, given as a string literal template argument.
template <std::size_t N>
struct BlockName {
    char text[N]{};
    constexpr BlockName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// N words of type T, numbered 1..N as the calculation numbers them. Every access is
// checked, in every build: a word written past its block would corrupt a neighbour.
template <typename T, std::size_t N, BlockName Name = "Block">
struct Block {
    std::array<T, N> w{};

    static constexpr std::size_t size() { return N; }
    static constexpr std::string_view name() { return Name.view(); }

    T& operator()(long i) {
        if (i < 1 || static_cast<std::size_t>(i) > N) blockIndexFault(name(), i);
        return w[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(long i) const {
        if (i < 1 || static_cast<std::size_t>(i) > N) blockIndexFault(name(), i);
        return w[static_cast<std::size_t>(i - 1)];
    }
    T* data() { return w.data(); }
    const T* data() const { return w.data(); }
    void fill(T v) { w.fill(v); }
};

// K blocks of N words each, numbered 1..K, that hold one quantity each of the same N
// entries (per component slot, say); at(k, i) is word i of block k, checked like a word.
template <typename T, std::size_t N, int K, BlockName Name = "Block">
struct BlockArrays {
    static constexpr long kEntries = static_cast<long>(N);
    static constexpr int kArrays = K;
    std::array<Block<T, N, Name>, K> arrays{};

    T& at(int k, long i) {
        if (k < 1 || k > K) blockIndexFault(Name.view(), k);
        return arrays[static_cast<std::size_t>(k - 1)](i);
    }
    const T& at(int k, long i) const {
        if (k < 1 || k > K) blockIndexFault(Name.view(), k);
        return arrays[static_cast<std::size_t>(k - 1)](i);
    }
};

// A blank-padded text of exactly N characters, positions 1..N. Conversions to and from
// std::string_view are explicit; assigning cuts a longer text and pads a shorter one.
template <std::size_t N>
struct FixedText {
    std::array<char, N> c;

    FixedText() noexcept { c.fill(' '); }
    explicit FixedText(std::string_view s) { assign(s); }

    static constexpr std::size_t size() { return N; }

    void assign(std::string_view s) {
        const std::size_t n = std::min(s.size(), N);
        std::memcpy(c.data(), s.data(), n);
        std::fill(c.begin() + static_cast<std::ptrdiff_t>(n), c.end(), ' ');
    }
    void blank() { c.fill(' '); }

    // The whole field, trailing blanks included.
    std::string_view view() const { return {c.data(), N}; }
    // The field without its trailing blanks (and NULs).
    std::string_view trimmed() const {
        std::size_t n = N;
        while (n > 0 && (c[n - 1] == ' ' || c[n - 1] == '\0')) --n;
        return {c.data(), n};
    }
    std::string str() const { return std::string(trimmed()); }
    bool isBlank() const { return trimmed().empty(); }

    char& at(std::size_t pos) {
        if (pos < 1 || pos > N) blockIndexFault("FixedText", static_cast<long>(pos));
        return c[pos - 1];
    }
    char at(std::size_t pos) const {
        if (pos < 1 || pos > N) blockIndexFault("FixedText", static_cast<long>(pos));
        return c[pos - 1];
    }
    char* data() { return c.data(); }
    const char* data() const { return c.data(); }

    bool operator==(std::string_view s) const { return trimmed() == s; }
};

}  // namespace kalvo
