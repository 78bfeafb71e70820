#pragma once
// Trace control: word 1 the trace word ("TRAC" when tracing is on), words 2 to 20 the
// requested routine tags, words 21 to 40 a saved copy of words 1 to 20, words 95 to 100 the
// date, time and job name of the calculation section; words 1 to 100 (400 bytes) are what
// the hand-over files carry. Word 119 is the tag of the routine in
// hand, which a traced routine saves, replaces with its own and puts back on return.

#include <string_view>

#include "core/block.h"

namespace kalvo {

struct TraceCtl {
    static constexpr long kWords = 120;
    static constexpr long kSavedWords = 100;
    static constexpr long kTraceWord = 1;     // "TRAC" when tracing is on
    static constexpr long kFirstTag = 2;      // first requested routine tag
    static constexpr long kSavedCopy = 20;    // words 21 to 40 copy words 1 to 20
    static constexpr long kCurrentTag = 119;  // tag of the routine in hand
    // Two-word fields of 8 characters, set by the calculation section.
    static constexpr long kDateField = 95;     // words 95-96: date "mm/dd/yy"
    static constexpr long kTimeField = 97;     // words 97-98: time "hh:mm:ss"
    static constexpr long kJobNameField = 99;  // words 99-100: job name
    static constexpr long kFieldChars = 8;
    FixedText<4 * kWords> text;

    std::string_view word(long i) const {
        if (i < 1 || i > kWords) blockIndexFault("TraceCtl", i);
        return text.view().substr(static_cast<std::size_t>(4 * (i - 1)), 4);
    }
    void setWord(long i, std::string_view s) {
        if (i < 1 || i > kWords) blockIndexFault("TraceCtl", i);
        FixedText<4> w(s);
        std::copy(w.c.begin(), w.c.end(), text.c.begin() + 4 * (i - 1));
    }

    // The 8-character field that starts at word `first`, blank-padded or cut.
    std::string_view field(long first) const {
        if (first < 1 || first + 1 > kWords) blockIndexFault("TraceCtl", first);
        return text.view().substr(static_cast<std::size_t>(4 * (first - 1)), kFieldChars);
    }
    void setField(long first, std::string_view s) {
        if (first < 1 || first + 1 > kWords) blockIndexFault("TraceCtl", first);
        FixedText<kFieldChars> f(s);
        std::copy(f.c.begin(), f.c.end(), text.c.begin() + 4 * (first - 1));
    }

    // Which set of words a routine's trace test reads: the live words 1 to 20 or the saved
    // copy in words 21 to 40 (the pressure results store reads the copy).
    enum class Words { Live, Saved };

    // The one rule for "is this routine traced": the trace word of the set is "TRAC" and
    // the routine's tag is among the set's twenty words.
    bool traced(std::string_view tag, Words set = Words::Live) const {
        const long first = set == Words::Live ? 1 : 1 + kSavedCopy;
        if (word(first) != "TRAC") return false;
        const FixedText<4> t(tag);
        for (long i = first; i < first + kSavedCopy; ++i)
            if (word(i) == t.view()) return true;
        return false;
    }
    bool tracing() const { return word(kTraceWord) == "TRAC"; }
};

// Marks a routine as the routine in hand for the time of its call and puts the caller's
// tag back on every return.
class TraceScope {
  public:
    TraceScope(TraceCtl& t, std::string_view tag) : t_(t), saved_(t.word(TraceCtl::kCurrentTag)) {
        t_.setWord(TraceCtl::kCurrentTag, tag);
    }
    ~TraceScope() { t_.setWord(TraceCtl::kCurrentTag, saved_.view()); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

  private:
    TraceCtl& t_;
    FixedText<4> saved_;
};

}  // namespace kalvo
