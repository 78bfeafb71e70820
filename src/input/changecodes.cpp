#include "input/changecodes.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/cells/bolting.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/slots.h"
#include "core/rc_words.h"
#include "core/cells/design_code.h"
#include "core/cells/supports.h"
#include "core/rc_words.h"
#include "core/records/changecodes.h"
#include "core/words.h"
#include "engine.h"
#include "input/keywords.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
#include "run/console.h"
#include "run/filelayer.h"
#include "run/fileops.h"
#include "run/lineio.h"
#include "run/rdfree.h"
#include "run/textutil.h"

namespace kalvo {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr long kLines = 18;
constexpr long kLinesPerPage = 9;
constexpr std::int64_t kReaderUnit = 0;  // lines handed over by the caller
constexpr long kIncludeUnitEntry = 10;   // UnitNos entry of the include file (unit 60)
constexpr std::int64_t kValueLineUnit = 99;
constexpr std::string_view kIncludeExtension = "VMI";
constexpr std::string_view kIncludeOpenCode = "DFSEORZZ";
constexpr std::array<std::int64_t, 2> kIncludeLocations{2, 5};  // both the job folder
constexpr long kMaxIncludeName = 8;
// Include files one change-code line may open one after another (each takes the place of
// the one that named it); a further one is a faulty entry, as is a file already opened.
constexpr std::size_t kMaxIncludeChain = 9;
// Rounds of the editing page (a page change or edited lines) in one call.
constexpr int kMaxEditRounds = 100;
constexpr char kFieldEnd = 3;        // value-line field delimiter
constexpr char kTextEnd = 25;        // value-line end mark

constexpr std::string_view kProcessing = " V_CHANGE - Processing change codes";

// Trace tags chosen by the number of an "XXXX" entry (index = number; blank: none).
constexpr std::array<std::string_view, 11> kTraceTags{
    "", "VCYL", "VCOV", "SPCF", "TSFI", "RENO", "EPCA", "DSKI", "", "", "DBUG"};

float& masterCell(Engine& e, std::int64_t cell) {
    const long c = static_cast<long>(cell);
    return e.master.M((c - 1) / slot::kCount + 1, (c - 1) % slot::kCount + 1);
}

// The integer part of a number read from input, or none when it is not a finite value
// below 2^31 in size.
std::optional<std::int64_t> integerPart(float v) {
    if (!std::isfinite(v) || std::fabs(v) >= 2147483648.0f) return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(v));
}

std::string_view view(std::span<const char> s) {
    return {s.data(), s.size()};
}
bool blank(std::span<const char> s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// A name from input may only name a file in its folder: one with a folder separator or
// ".." would reach another.
bool leavesItsFolder(std::string_view name) {
    return name.find_first_of("/\\:") != std::string_view::npos ||
           name.find("..") != std::string_view::npos;
}
bool safeIncludeName(std::string_view name) {
    return !name.empty() && name.size() <= static_cast<std::size_t>(kMaxIncludeName) &&
           !leavesItsFolder(name);
}

// Why an include file was refused, by the status of its look-up or its opening.
std::string includeTrouble(int status) {
    switch (status) {
        case ENOENT:
            return "not found";
        case recstat::NotAFile:
        case recstat::NotRegular:
            return "not a regular file of the job folder";
        case recstat::OutsideFolder:
            return "outside the job folder";
        default:
            return "could not be opened (error " + std::to_string(status) + ")";
    }
}

using Line = std::array<char, kLineWidth>;

// One call of the interpreter.
class ChangeRun {
  public:
    ChangeRun(Engine& e, std::int64_t group, std::int64_t& unitChange, std::int64_t& unitValue)
        : e_(e),
          st_(e.changeCodes),
          group_(group),
          unitChange_(unitChange),
          unitValue_(unitValue) {}
    ~ChangeRun() { closeInclude(); }

    void run(std::int64_t mode) {
        if (mode <= 0) {
            const Reply r = editingPage();
            if (r == Reply::Return) return;
            if (r == Reply::Edited) closeGaps();
        }
        long k = 1;
        while (k <= kLines) {
            if (processLine(k)) {
                ++k;
                continue;
            }
            closeInclude();
            const Reply r = errorPage(k);
            if (r == Reply::Return) return;
            if (r == Reply::Edited) {
                closeGaps();
                k = 1;
                continue;
            }
            // Nobody answered the page: the rest of the line is left out and the lines after
            // it still count.
            std::string text = " V_CHANGE - change-code line " + std::to_string(k) +
                               " not applied from entry " + std::to_string(faultEntry_) + ": " +
                               std::string(trimRight(lineText(k)));
            if (!includeRefusal_.empty()) text += "; " + includeRefusal_;
            e_.platform.host.log(1, text);
            ShowHostLine(e_, text.c_str());
            ++k;
        }
    }

  private:
    enum class Reply { Return, Edited, Unanswered };

    std::string_view lineText(long k) const { return e_.input.texts.changeCodeLines(k).view(); }

    // ---- reading ----
    void handOver(const Line& line) {
        current_ = line;
        Line copy = line;
        std::int64_t type = 0;
        FreeValue v;
        RDFREE(e_, kReaderUnit, 5, type, v, copy);
    }
    std::int64_t read(std::int64_t request, FreeValue& v, Line& text) {
        text.fill(' ');
        std::int64_t type = 0;
        RDFREE(e_, kReaderUnit, request, type, v, text);
        return type;
    }

    // ---- processing one change-code line (with its include files); false on a fault
    bool processLine(long k) {
        line_ = k;
        includeRefusal_.clear();
        ordinal_ = 0;
        st_.resumeOrdinal = 0;
        st_.chain.clear();
        const std::string_view text = lineText(k);
        if (blank(text)) return true;
        Line line;
        line.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), kLineWidth), line.begin());
        handOver(line);
        return processEntries();
    }

    bool fault() {
        faultEntry_ = ordinal_ + (counted_ ? 0 : 1);
        return false;
    }

    bool processEntries() {
        for (;;) {
            FreeValue v;
            Line word;
            counted_ = false;
            std::int64_t type = rdfree::Name;
            if (pendingWord_)
                word = *std::exchange(pendingWord_, std::nullopt);
            else
                type = read(3, v, word);
            if (type == rdfree::Nothing) {
                if (!st_.including) return true;
                if (!nextIncludeLine()) endInclude();
                continue;
            }
            if (type != rdfree::Name) return fault();
            keyword_ = std::string(view(word).substr(0, 4));
            std::int64_t id = 0, position = 0, cell = 0;
            KEYLUK(group_, keyword_, id, position, cell);
            if (position == 0) {
                UPCASE(word, kLineWidth);
                const std::string_view w = trimRight(view(word));
                if (st_.including && (w == "XY" || w == "XR" || w == "DA")) {
                    dataWord(w);
                    continue;
                }
                return fault();
            }
            ++ordinal_;
            counted_ = true;
            if (position == chg::FilePosition) {
                Line name;
                if (read(3, v, name) != rdfree::Name) {
                    // "../X", "A/B": a name reaching out of the job folder reads as no name.
                    includeRefusal_ = "include file: no plain file name of the job folder";
                    return fault();
                }
                if (ordinal_ <= st_.resumeOrdinal) continue;
                if (!openInclude(trimRight(view(name)))) return fault();
                continue;
            }
            const bool list = group_ == chg::AllGroups &&
                              ((cell >= chg::FirstFlangeCell && cell <= chg::LastFlangeCell) ||
                               cell == chg::SupportsCell);
            if (read(1, v, word) != rdfree::Number) return fault();
            if (list) {
                const ChangeList numbers = readList(cell, v.real);
                if (ordinal_ > st_.resumeOrdinal) {
                    if (cell == chg::SupportsCell)
                        applySupportList(e_, numbers);
                    else
                        applyFlangeList(e_, cell, numbers);
                }
                continue;
            }
            if (ordinal_ <= st_.resumeOrdinal) continue;
            if (!apply(id, cell, v.real)) return fault();
        }
    }

    // The numbers of a list entry after its first: read as long as they are numbers (a
    // word that ends the list is the next keyword, read again).
    ChangeList readList(std::int64_t cell, float first) {
        ChangeList n{};
        n[0] = first;
        const bool more = cell == chg::SupportsCell || first > 1.0f;
        for (std::size_t i = 1; more && i < n.size(); ++i) {
            FreeValue v;
            Line text;
            const std::int64_t type = read(0, v, text);
            if (type != rdfree::Number) {
                if (type == rdfree::Name) pendingWord_ = text;  // the next keyword
                break;
            }
            n[i] = v.real;
        }
        if (!more) n.fill(0.0f);
        return n;
    }

    // Applies one entry; false when it is faulty.
    bool apply(std::int64_t id, std::int64_t cell, float v) {
        if (group_ == chg::AllGroups) {
            if (cell == chg::UnitsCell) {
                const auto n = integerPart(v);
                if (!n || *n < 1 || *n > 3) return false;  // no such unit system
                if (masterCell(e_, chg::UnitsCell) != static_cast<float>(*n)) unitChange_ = *n;
                unitValue_ = *n;
                return true;
            }
            if (cell == chg::TraceCell) {
                const auto n = integerPart(v);
                if (!n) return false;
                TraceCtl& t = e_.run.trace;
                t.setWord(TraceCtl::kTraceWord, "TRAC");
                if (*n >= 0 && *n < static_cast<std::int64_t>(kTraceTags.size()) &&
                    !kTraceTags[static_cast<std::size_t>(*n)].empty())
                    t.setWord(TraceCtl::kFirstTag, kTraceTags[static_cast<std::size_t>(*n)]);
                for (long w : {TraceCtl::kTraceWord, TraceCtl::kFirstTag})
                    t.setWord(TraceCtl::kSavedCopy + w, std::string(t.word(w)));
                return true;
            }
            if (cell == chg::LanguageCell) {
                const auto n = integerPart(v);
                if (!n || LNGCHG(e_, 1, *n) != 0) return false;
            }
        }
        if (id > 0) e_.input.cell(static_cast<long>(id)) = v;
        if (cell > 0) masterCell(e_, cell) = v;
        return true;
    }

    // ---- include files
    std::int64_t includeUnit() const { return e_.files.unitNos(kIncludeUnitEntry); }

    bool openInclude(std::string_view name) {
        const std::string n(name);
        if (std::find(st_.chain.begin(), st_.chain.end(), n) != st_.chain.end())
            return refuseInclude(n, "already being read (it names itself or an include file "
                                    "that names it)");
        if (st_.chain.size() >= kMaxIncludeChain)
            return refuseInclude(n, "more than " + std::to_string(kMaxIncludeChain) +
                                        " include files opened one after another");
        closeInclude();  // an include file named inside another takes its place
        std::int64_t found = 0;
        int status = ENOENT;  // the reason of the first location that holds something
        if (safeIncludeName(name)) {
            for (std::int64_t loc : kIncludeLocations) {
                const int here = includeFileStatus(e_, name, kIncludeExtension, loc);
                if (here == recstat::Ok) {
                    found = loc;
                    break;
                }
                if (status == ENOENT) status = here;
            }
            if (found != 0)
                status = FILOPN(e_, 1, includeUnit(), name, kIncludeExtension, found, kLineWidth,
                                0, kIncludeOpenCode);
        }
        if (found == 0 || status != recstat::Ok) {
            refuseInclude(n, leavesItsFolder(name)     ? "outside the job folder"
                             : !safeIncludeName(name) ? "no file name of 1 to " + std::to_string(kMaxIncludeName) +
                                                            " characters"
                                                      : includeTrouble(status));
            FixedText<kMaxIncludeName> field(
                name.substr(0, std::min<std::size_t>(name.size(), kMaxIncludeName)));
            WRTOK(e_, kValueLineUnit, "5", 0, e_.report.lines.valueLine, 0);
            WRTOK(e_, kValueLineUnit, "6", 0, e_.report.lines.valueLine, 0, "W00L08", 0, field, 0);
            std::array<char, 5> reply;
            PAGEIO(e_, "PPU", "G_MA0058", view(e_.report.lines.valueLine),
                   view(e_.report.lines.secondLine), reply);
            return false;
        }
        st_.locationMode = found;
        st_.includeName = n;
        st_.resumeOrdinal = ordinal_;
        st_.keptLine = current_;
        st_.including = true;
        st_.chain.push_back(n);
        if (!nextIncludeLine()) endInclude();
        return true;
    }

    // Why an include file could not be read: the name and the reason, for the line of the
    // status log that says the change-code line was not applied; false.
    bool refuseInclude(std::string_view name, std::string_view why) {
        includeRefusal_ = "include file " + std::string(name) + "." +
                          std::string(kIncludeExtension) + ": " + std::string(why);
        return false;
    }

    // Hands the next line of the include file to the reader, upper-cased; false at its end
    // or at a blank line. An include file with more lines than it may hand over ends
    // there; the status log names it and says that the lines past its room are left out.
    bool nextIncludeLine() {
        Line line;
        line.fill(' ');
        std::int64_t type = 0;
        FreeValue v;
        RDFREE(e_, includeUnit(), 5, type, v, line);
        if (type != rdfree::Line && lineRoomReached(e_, includeUnit()))
            e_.platform.host.log(
                1, " V_CHANGE - change-code line " + std::to_string(line_) + ": include file " +
                       st_.includeName + "." + std::string(kIncludeExtension) +
                       ": more lines than the " + std::to_string(files::kIncludeLineRoom) +
                       " it may hand over; the lines after them are not applied");
        if (type != rdfree::Line || blank(line)) return false;
        UPCASE(line, kLineWidth);
        handOver(line);
        return true;
    }

    // The end of an include file: the interrupted line again from its start, its entries up
    // to the "FILE" entry skipped.
    void endInclude() {
        const Line kept = st_.keptLine;
        closeInclude();
        ordinal_ = 0;
        handOver(kept);
    }

    void closeInclude() {
        if (!st_.including) return;
        FILOPN(e_, 2, includeUnit(), st_.includeName, kIncludeExtension, st_.locationMode, 0, 0,
               kIncludeOpenCode);
        st_.including = false;
    }

    // A data word of an include file: its numbers fill a list from position 2.
    void dataWord(std::string_view word) {
        std::size_t k = 0, capacity = 0;
        if (word == "XY") capacity = 39;
        if (word == "DA") capacity = 29;
        if (word == "XR") capacity = chg::XRCells.size();
        float last = 0.0f;
        while (k < capacity) {
            FreeValue v;
            Line text;
            const std::int64_t type = read(1, v, text);
            if (type == rdfree::Nothing) {
                if (!nextIncludeLine()) {
                    endInclude();
                    return;
                }
                continue;
            }
            if (type == rdfree::Number) last = v.real;
            ++k;
            const long position = static_cast<long>(k) + 1;
            if (word == "XY") e_.run.optionValues.options(position) = last;
            if (word == "DA") e_.run.optionValues.data(position) = last;
            if (word == "XR") masterCell(e_, chg::XRCells[k - 1]) = last;
            if (type != rdfree::Number && k < capacity && !nextIncludeLine()) {
                endInclude();
                return;
            }
        }
        // A full list drops the rest of its line.
        if (!nextIncludeLine()) endInclude();
    }

    // ---- pages
    void valueLine(long page, bool withKeyword) {
        auto& buf = e_.report.lines.valueLine;
        WRTOK(e_, kValueLineUnit, "5", 0, buf, 0);
        for (long l = kLinesPerPage * (page - 1) + 1; l <= kLinesPerPage * page; ++l)
            WRTOK(e_, kValueLineUnit, "6", 0, buf, 0, "W00L79", 0,
                  e_.input.texts.changeCodeLines(l), 0);
        if (withKeyword)
            WRTOK(e_, kValueLineUnit, "6", 0, buf, 0, "C00L04", 0, keyword_, 0, "I00L", page);
        else
            WRTOK(e_, kValueLineUnit, "6", 0, buf, 0, "B01", 0, "I00L", page);
    }

    Reply errorPage(long k) {
        st_.page = (k - 1) / kLinesPerPage + 1;
        valueLine(st_.page, true);
        return showPage("G_MA0065");
    }
    Reply editingPage() {
        valueLine(st_.page, false);
        return showPage("G_MA0016");
    }

    // Shows a page and takes its reply: "3" ends the call, "7" and "8" turn the page, edited
    // fields replace their lines. A reply that changes nothing is unanswered.
    Reply showPage(std::string_view key) {
        for (;;) {
            const auto sent = e_.report.lines.valueLine;
            std::array<char, 5> reply;
            do {
                reply.fill(' ');
                PAGEIO(e_, "PPU", key, view(e_.report.lines.valueLine),
                       view(e_.report.lines.secondLine), reply);
            } while (reply[0] == 'X' && ++rounds_ <= kMaxEditRounds);
            e_.report.nav.reply = FixedText<1>(std::string_view(reply.data(), 1));
            if (reply[0] == '3' && e_.run.rc(rc::LengthUnitsPerInch) == 0.0f) return Reply::Return;
            const bool edited = e_.report.lines.valueLine != sent;
            if (rounds_ >= kMaxEditRounds) return Reply::Unanswered;
            if (edited) takeFields();
            if (reply[0] == '7' || reply[0] == '8') {
                ++rounds_;
                st_.page = st_.page == 1 ? 2 : 1;  // two pages: back and forward alike
                valueLine(st_.page, false);
                key = "G_MA0016";
                continue;
            }
            if (!edited) return Reply::Unanswered;
            ++rounds_;
            return Reply::Edited;
        }
    }

    void takeFields() {
        const std::string_view text = view(e_.report.lines.valueLine);
        std::array<char, kLineWidth> field;
        for (long l = 1; l <= kLinesPerPage; ++l) {
            const std::int64_t n = NXTWRD(e_, l == 1 ? 1 : 0, text, field);
            if (n <= 0) continue;
            e_.input.texts.changeCodeLines(kLinesPerPage * (st_.page - 1) + l) =
                FixedText<kLineWidth>(std::string_view(field.data(), static_cast<std::size_t>(n)));
        }
    }

    // Each blank line takes the next non-blank line below it: the non-blank lines keep their
    // order and the blanks move to the end.
    void closeGaps() {
        auto& lines = e_.input.texts.changeCodeLines;
        long to = 1;
        for (long from = 1; from <= kLines; ++from)
            if (!blank(lines(from).view())) {
                const FixedText<kLineWidth> t = lines(from);
                lines(from) = FixedText<kLineWidth>();
                lines(to++) = t;
            }
    }

    Engine& e_;
    ChangeCodeState& st_;
    std::int64_t group_;
    std::int64_t& unitChange_;
    std::int64_t& unitValue_;
    std::int64_t ordinal_ = 0;  // keyword ordinal of the line
    bool counted_ = false;      // the entry in hand has its ordinal
    std::int64_t faultEntry_ = 0;
    long line_ = 0;               // the change-code line in hand
    std::string includeRefusal_;  // an include file of the line that could not be read, why
    std::optional<Line> pendingWord_;  // a word that ended a list entry: the next keyword
    std::string keyword_ = "    ";
    Line current_{};
    int rounds_ = 0;
};

}  // namespace

void V_CHANGE(Engine& e, std::int64_t mode, std::int64_t& unitChange, std::int64_t group,
              std::int64_t& unitValue) {
    e.platform.host.log(1, kProcessing);
    if (e.run.rc(rc::ChangeCodeGuard) >= 2.0f) return;
    e.run.rc(rc::CurrentComponent) = 0.0f;
    e.changeCodes.including = false;
    unitChange = 0;
    e.changeCodes.page = 1;
    ChangeRun(e, group, unitChange, unitValue).run(mode);
}

void KEYLUK(std::int64_t group, std::string_view keyword, std::int64_t& id, std::int64_t& position,
            std::int64_t& cell) {
    std::array<char, 4> k;
    k.fill(' ');
    std::copy_n(keyword.begin(), std::min<std::size_t>(keyword.size(), 4), k.begin());
    UPCASE(k, 4);
    position = 0;
    id = 0;
    if (group < 1 || group > static_cast<std::int64_t>(chg::kKeywordGroups.size())) return;
    const chg::GroupBounds g = chg::kKeywordGroups[static_cast<std::size_t>(group - 1)];
    for (long p = g.first; p <= g.last; ++p) {
        const ChangeKeyword& row = kChangeKeywordTable[static_cast<std::size_t>(p - 1)];
        if (row.keyword == k && k != std::array<char, 4>{' ', ' ', ' ', ' '}) {
            position = p;
            id = row.id;
            cell = KEYATT(p);
            return;
        }
    }
}

std::int64_t KEYATT(std::int64_t position) {
    if (position < 1 || position > kChangeKeywordPositions) return 0;
    return kChangeKeywordTable[static_cast<std::size_t>(position - 1)].cell;
}

std::int64_t NXTWRD(Engine& e, std::int64_t restart, std::string_view text,
                    std::span<char, 80> field) {
    std::int64_t& pos = e.changeCodes.wordPosition;
    if (restart == 1) pos = 1;
    std::fill(field.begin(), field.end(), ' ');
    auto at = [&](std::int64_t p) {
        return p >= 1 && p <= static_cast<std::int64_t>(text.size())
                   ? text[static_cast<std::size_t>(p - 1)]
                   : kTextEnd;
    };
    if (at(pos) == kTextEnd) {
        pos = 1;
        return 0;
    }
    std::int64_t n = 0;
    while (n < static_cast<std::int64_t>(field.size()) && at(pos) != kFieldEnd &&
           at(pos) != kTextEnd)
        field[static_cast<std::size_t>(n++)] = at(pos++);
    if (at(pos) == kFieldEnd) ++pos;
    return n;
}

std::int64_t LNGCHG(Engine& e, std::int64_t mode, std::int64_t language) {
    static constexpr std::array<std::string_view, 6> kKeys{"G_ENGLIS", "G_FRENCH", "G_SPANIS",
                                                           "G_GERMAN", "G_ITALIA", "G_CHINES"};
    const bool known = language >= 1 && language <= static_cast<std::int64_t>(kKeys.size());
    bool failed = !known;
    if (known && mode == 1)
        failed = fileOpsExists(e, kKeys[static_cast<std::size_t>(language - 1)], "PDA", 1) != 0;
    if (!failed) return 0;
    std::array<char, 5> reply;
    PAGEIO(e, "PFU", "G_MA0067", view(e.report.lines.valueLine), view(e.report.lines.secondLine),
           reply);
    return 1;
}

void applyFlangeList(Engine& e, std::int64_t cell, const ChangeList& n) {
    const long c = static_cast<long>(cell);
    const std::size_t f = static_cast<std::size_t>(c - chg::FirstFlangeCell);
    const long a = chg::FlangeGasketSlot.at(f), b = chg::FlangeBoltingSlot.at(f);
    MasterArray& m = e.master;
    m.M(col::OD, c) = n[0];
    m.M(cells::bolting::Value6, b) = n[1];
    m.M(cells::bolting::Value5, b) = n[5];
    m.M(col::OD, b) = n[4];
    m.M(col::OD, a) = n[2];
    m.M(cells::gasket::Value6, a) = n[3];
    m.M(cells::flange::Value8, c) = n[6];
    m.M(cells::flange::Value12, c) = n[7];
    if (m.M(cells::general::DesignCodeSpec) ==
        static_cast<float>(code::value(code::DesignCode::RuvozSecond))) {
        m.M(cells::flange::Code3Value8, c - 7) = n[6];
        m.M(cells::flange::Code3Value12, c - 7) = n[7];
    }
}

void applySupportList(Engine& e, const ChangeList& n) {
    MasterArray& m = e.master;
    if (n[0] > 0.0f)
        for (long s = slot::FirstSupport; s <= slot::LastSupport; ++s)
            if (m.M(col::Material, s) > 0.0f) m.M(col::Thickness, s) = n[0];
    for (std::size_t i = 1; i < n.size(); ++i)
        if (n[i] > 0.0f) m.M(cells::supports::SupportDataColumns[i - 1], slot::SupportData) = n[i];
}

}  // namespace kalvo
