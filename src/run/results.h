#pragma once
// The results file: key/value lines, result lists and coded messages the host reads back
// into its result tables after the run.
//
// Line forms (each line ends with a line end):
//   real value      key,<%f>,0            integer value   key,<%ld>,0
//   text value      key,"<text>",0        list header     key,0,<number of elements>
//   real element    <%f>,<blank>          real with flag  <%f>,<flag>
//   integer element <%ld>,<blank>         text element    "<text>",<blank>
//   empty element   <blank>,<blank>
//   message         Message,<kind>;<%4d number>;<%2d component>;<%f>;<%2d>;<%f>;<%2d>,0
//
// With no file open every writer returns at once; no writer reports a failure.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kalvo {

struct Engine;


// Opens the results file for appending (what it holds stays, new lines go to its end); a
// file that cannot be opened leaves the writers silent for the run. A symbolic link under
// the name is not followed and anything but a regular file is not written: either leaves
// the writers silent, with a status-log line.
void OpenResultsFile(Engine& e, const char* path);
void CloseResultsFile(Engine& e);

// The results file set aside while it lives: a stretch of work whose keys and messages are
// not results of the run (an evaluation made only for a value it hands on) writes nothing;
// the file is back when it ends.
class ResultsSetAside {
  public:
    explicit ResultsSetAside(Engine& e);
    ~ResultsSetAside();
    ResultsSetAside(const ResultsSetAside&) = delete;
    ResultsSetAside& operator=(const ResultsSetAside&) = delete;

  private:
    Engine& e_;
    std::FILE* file_;
};

// Scalar writers. The plain forms leave out a zero value (0 and -0; a NaN is written); the
// "Always" forms write every value. A key is taken up to its first NUL character. A key line
// that is the same as the line right before it (a loop writing its result on every pass) is
// not written again.
void WriteResultReal(Engine& e, std::string_view key, float value);
void WriteResultRealAlways(Engine& e, std::string_view key, float value);
void WriteResultInt(Engine& e, std::string_view key, std::int32_t value);
void WriteResultIntAlways(Engine& e, std::string_view key, std::int32_t value);
// Left out when the text is empty or begins with a blank; written at its full length,
// trailing blanks included, with every double quote turned into the inch mark "in".
void WriteResultText(Engine& e, std::string_view key, std::string_view text);
// As WriteResultText, but written also when empty or led by a blank (key,"",0).
void WriteResultTextAlways(Engine& e, std::string_view key, std::string_view text);
// One coded message line, kind 1 Warning, 2 Limit, 3 Error, 4 Suggestion, 5 Note; any
// other kind writes nothing.
void WriteResultMessage(Engine& e, std::int32_t number, std::int32_t kind, float real1,
                        std::int32_t int1, float real2, std::int32_t int2, std::int32_t component);
// The text as it is, with no line end added.
void WriteResultRaw(Engine& e, std::string_view text);

// Trimmed lists: elements 1 to L, L the last non-zero element (a NaN counts as non-zero);
// a zero element before L is written as the empty element. Nothing at all when L is 0.
void WriteResultRealList(Engine& e, std::string_view key, std::span<const float> values);
// As the real list; element k carries flag character k (a blank where flags run short).
void WriteResultRealFlagList(Engine& e, std::string_view key, std::span<const float> values,
                             std::string_view flags);
void WriteResultIntList(Engine& e, std::string_view key, std::span<const std::int64_t> values);
// Every element, zeros included; nothing when there are no elements.
void WriteResultRealArray(Engine& e, std::string_view key, std::span<const float> values);
void WriteResultRealFlagArray(Engine& e, std::string_view key, std::span<const float> values,
                              std::string_view flags);
void WriteResultIntArray(Engine& e, std::string_view key, std::span<const std::int32_t> values);
// Fixed-width text elements laid end to end in `texts`: element k is the `width`
// characters from (k - 1) * width (blank-padded where `texts` runs short). Elements 1 to
// L are written, L the last element whose first character is neither a blank nor NUL.
void WriteResultTextList(Engine& e, std::string_view key, std::string_view texts, std::size_t width,
                         std::int32_t count);

// Text helpers.
// Replaces every double quote by the two letters "in" (the inch mark after a size).
void ReplaceQuoteByInch(std::string& text);
// The message line of WriteResultMessage, line end included, put into `out`; a kind
// outside 1 to 5 leaves `out` as it was. Returns false for such a kind.
bool FormatResultMessage(std::string& out, std::int32_t number, std::int32_t kind, float real1,
                         std::int32_t int1, float real2, std::int32_t int2, std::int32_t component);
// Copies the characters of `src` that stand before its first pair of adjacent blanks
// within its first `maxCount` characters (all `maxCount` of them when there is no such
// pair) into the start of `dest`, which is not terminated; the rest of `dest` stays as it
// was. Nothing is read past `src` or written past `dest`. Returns the count copied.
std::size_t CopyToDoubleBlank(std::span<char> dest, std::string_view src, std::int32_t maxCount);

}  // namespace kalvo
