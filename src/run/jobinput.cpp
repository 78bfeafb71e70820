#include "run/jobinput.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/codes.h"
#include "core/input_ids.h"
#include "engine.h"
#include "run/curves.h"
#include "run/inputcheck.h"
#include "run/listread.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace jf = in::file;  // ids of the job file beyond the numeric cells

constexpr std::string_view kHeader = "Brelvanic/V-MOR";
constexpr std::string_view kBeginApplication = "[BeginApplication]";
constexpr std::string_view kInputScalar = "[Input-Scalar]";
constexpr std::string_view kInputArray = "[Input-Array]";
constexpr std::string_view kResultsScalar = "[Results-Scalar]";
// The program whose application value goes to cell 1 (the unit system); any other
// program's goes to cell 6.
constexpr char kProgramLetter = 'K';

constexpr long kLastGivenFlag = in::LastGivenId;
// Characters of a failing line kept to name it.
constexpr std::size_t kFailedTextRoom = 200;

// Line 2 names the file's kind: it begins "Brelvanic/V-MOR", quoted or not. Read as a list
// item, an unquoted line ends at its slash ("Brelvanic"), so the line as it stands decides
// too: blanks, then an optional quote, then the kind.
bool isKindLine(std::string_view item, std::string_view line) {
    if (item.substr(0, kHeader.size()) == kHeader) return true;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    line.remove_prefix(first);
    if (line.front() == '"' || line.front() == '\'') line.remove_prefix(1);
    return line.substr(0, kHeader.size()) == kHeader;
}

// A marker compares equal when the field holds exactly its characters followed by blanks.
template <std::size_t N>
bool isMarker(const FixedText<N>& f, std::string_view marker) {
    const std::string_view v = f.view();
    if (v.substr(0, marker.size()) != marker) return false;
    return v.find_first_not_of(' ', marker.size()) == std::string_view::npos;
}

// The whole-number part of a real, toward zero; values beyond the 64-bit range saturate
// and a NaN is 0.
std::int64_t truncated(float v) {
    if (std::isnan(v)) return 0;
    constexpr float lim = 9.2e18f;
    if (v >= lim) return std::numeric_limits<std::int64_t>::max();
    if (v <= -lim) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

// Where the elements of one input array go.
struct ArrayTarget {
    enum Kind { Unknown, Cells, Text, Curve, CurveParam, Reals };
    Kind kind = Unknown;
    std::int64_t room = 0;
    // Text arrays: entry k is text(k), of the given width.
    char* (*text)(Engine&, std::int64_t) = nullptr;
    std::size_t width = 0;
    // Curve arrays: quantity and set; layout lists: the list.
    long quantity = 0, set = 0;
    Block<float, TubeLayout::kListRoom>* list = nullptr;
    long cellId = 0;  // Cells: first cell; named lists: the count cell
    long named = 0;   // named lists: 1, 2 or 3
    bool whole = false;  // more elements than the room refuse the job
};

template <auto Member, std::int64_t Offset = 0>
char* entryOf(Engine& e, std::int64_t k) {
    return (e.input.*Member)(static_cast<long>(k + Offset)).data();
}
template <auto Member, std::int64_t Offset = 0>
char* textEntryOf(Engine& e, std::int64_t k) {
    return (e.input.texts.*Member)(static_cast<long>(k + Offset)).data();
}
template <auto Member>
char* exportEntryOf(Engine& e, std::int64_t k) {
    return (e.input.exportTexts.*Member)(static_cast<long>(k)).data();
}
template <long List>
char* namedEntryOf(Engine& e, std::int64_t k) {
    return e.input.named.texts(List)(static_cast<long>(k)).data();
}
char* tubeRowOf(Engine& e, std::int64_t k) {
    return e.tubeLayout.tubeMap(static_cast<long>(k)).data();
}

// The text arrays: header id, entry k of the target, room and width; named lists 1-3.
struct TextArray {
    std::int64_t id;
    char* (*entry)(Engine&, std::int64_t);
    std::int64_t room;
    std::size_t width;
    long named;
    // Every element counts: more elements than the room make another job, which is refused
    // rather than run on its first elements alone (the change-code lines).
    bool whole = false;
};
constexpr TextArray kTextArrays[] = {
    {jf::OptionLines, textEntryOf<&InputTexts::optionLines>, 5, 80, 0},
    {jf::TitleLines, textEntryOf<&InputTexts::titleLines>, 3, 80, 0},
    {jf::ChangeCodeLines, textEntryOf<&InputTexts::changeCodeLines>, 18, 80, 0, true},
    {jf::ItemTexts, textEntryOf<&InputTexts::itemTexts>, 50, 40, 0},
    {jf::ItemTextsFrom31, textEntryOf<&InputTexts::itemTexts, 30>, 20, 40, 0},
    {jf::NozzleDescriptions, exportEntryOf<&ExportTexts::nozzleDesc>, 10, 40, 0},
    {jf::CaseNames, exportEntryOf<&ExportTexts::caseNames>, 10, 40, 0},
    {jf::WeightItems, exportEntryOf<&ExportTexts::weightItems>, 10, 40, 0},
    {jf::DesignLoadNames, exportEntryOf<&ExportTexts::designLoadNames>, 10, 40, 0},
    {jf::OutputTexts, entryOf<&InputState::outputTexts>, 50, 40, 0},
    {jf::ListTexts, textEntryOf<&InputTexts::listTexts>, 20, 40, 0},
    {jf::TubeMap, tubeRowOf, TubeLayout::kRows, 400, 0},
    {jf::NamedList1, namedEntryOf<1>, NamedLists::kEntries, 40, 1},
    {jf::NamedList2, namedEntryOf<2>, NamedLists::kEntries, 40, 2},
    {jf::NamedList3, namedEntryOf<3>, NamedLists::kEntries, 40, 3},
};

ArrayTarget curveTarget(long quantity, long set) {
    ArrayTarget t;
    t.kind = ArrayTarget::Curve;
    t.room = CurveStore::kPoints * CurveStore::kCurves;
    t.quantity = quantity;
    t.set = set;
    return t;
}

ArrayTarget targetOf(Engine& e, std::int64_t id) {
    ArrayTarget t;
    if (id >= 1 && id <= in::LastScalarId) {
        t.kind = ArrayTarget::Cells;
        t.cellId = static_cast<long>(id);
        t.room = in::LastCellId - id + 1;
        return t;
    }
    if (id >= jf::FirstCurveQuantity12 && id <= jf::LastCurveQuantity12)
        return curveTarget((id - jf::FirstCurveQuantity12) / 2 + 1, id % 2 == 0 ? 1 : 2);
    if (id >= jf::FirstCurveQuantity3 && id <= jf::LastCurveQuantity3)
        return curveTarget((id - jf::FirstCurveQuantity3) / 2 + 1, 3);
    if (id >= jf::FirstLayoutList && id <= jf::LastLayoutList) {
        t.kind = ArrayTarget::Reals;
        t.room = TubeLayout::kListRoom;
        TubeLayout& l = e.tubeLayout;
        Block<float, TubeLayout::kListRoom>* lists[] = {&l.tieRodLocX,     &l.tieRodLocY,
                                                             &l.sealStripTks,   &l.sealStripHeight,
                                                             &l.sealStripAngle, &l.sealStripOrient};
        t.list = lists[id - jf::FirstLayoutList];
        return t;
    }
    for (const TextArray& a : kTextArrays) {
        if (a.id != id) continue;
        t.kind = ArrayTarget::Text;
        t.text = a.entry;
        t.room = a.room;
        t.width = a.width;
        t.named = a.named;
        t.whole = a.whole;
        if (a.named != 0) t.cellId = in::NamedListCount(a.named);
        return t;
    }
    switch (id) {
        case jf::CurveAbscissa1:
            return curveTarget(CurveStore::kAbscissaQty, 1);
        case jf::CurveAbscissa2:
            return curveTarget(CurveStore::kAbscissaQty, 2);
        case jf::CurveAbscissa3:
            return curveTarget(CurveStore::kAbscissaQty, 3);
        case jf::CurveQuantity21Set2:
            return curveTarget(CurveStore::kQuantities, 2);
        case jf::CurveParameters1:
        case jf::CurveParameters2:
            t.kind = ArrayTarget::CurveParam;
            t.room = CurveStore::kCurves;
            t.set = id == jf::CurveParameters1 ? 1 : 2;
            return t;
        default:
            return t;
    }
}

// The value a record means when the text left after its value is the decimals of a decimal
// comma ("19,05": 19 read, 19.05 meant): the value read with those digits as its decimals;
// the value read itself for any other text, or for a value read that is not whole.
float decimalCommaValue(float read, std::string_view rest) {
    constexpr std::size_t kMostDigits = 7;  // what a single-precision value holds
    if (rest.empty() || rest.size() > kMostDigits || read != std::trunc(read)) return read;
    float decimals = 0.f, scale = 1.f;
    for (char c : rest) {
        if (c < '0' || c > '9') return read;
        decimals = 10.f * decimals + static_cast<float>(c - '0');
        scale *= 10.f;
    }
    const float magnitude = std::fabs(read) + decimals / scale;
    return std::signbit(read) ? -magnitude : magnitude;
}

class JobReader {
  public:
    JobReader(Engine& e, std::string_view program, LineSource& src, std::int64_t recordCap)
        : e_(e),
          in_(e.input),
          rec_(e.input.reader.rec),
          program_(program),
          lr_(src),
          recordCap_(recordCap) {}

    std::int64_t run();

  private:
    // One record; a record beyond the cap is read (so that a file of exactly the cap reads
    // through to its end) but refused.
    ListStatus read(std::initializer_list<ListItem> items) {
        if (capReached_) return ListStatus::Fail;
        const ListStatus st = lr_.read(items);
        if (st == ListStatus::End) return st;
        if (++records_ > recordCap_) {
            capReached_ = true;
            fail(ReadFailure::TooManyRecords);
            return ListStatus::Fail;
        }
        return st;
    }
    // Keeps why the read failed and where, for the input phase to say.
    std::int64_t fail(ReadFailure why) {
        ReaderState& r = in_.reader;
        if (r.failure == ReadFailure::None) {
            r.failure = why;
            r.failedLine = lr_.linesRead();
            r.failedText = std::string(lr_.currentLine().substr(0, kFailedTextRoom));
        }
        status_ = 1;
        return 1;
    }
    ListStatus readRecord() {
        return read({ListItem::text(rec_.tag), ListItem::text(rec_.text),
                     ListItem::text(rec_.units), ListItem::text(rec_.flag),
                     ListItem::integer(rec_.id), ListItem::real(rec_.value)});
    }
    void storeScalar();
    // A record line that holds more fields than its record takes: the reading stands, and
    // the status log names the line and the text that is not read (a decimal comma, as in
    // "19,05", splits a value so). `what` names the record.
    // A record of an input (`id` not 0) is named in the run's messages too, with the value
    // read: a user reads those, and the value read is not the one written.
    void noteUnread(const std::string& what, std::int64_t id = 0) {
        const std::string_view rest = lr_.unreadRest();
        if (rest.empty()) return;
        e_.platform.host.log(
            1, " RDINTF - line " + std::to_string(lr_.linesRead()) + " (" + what +
                   ") holds more fields than its record takes: \"" +
                   std::string(rest.substr(0, kFailedTextRoom)) +
                   "\" is not read (a decimal point, never a comma, marks the decimals)");
        if (id == 0) return;
        const float meant = decimalCommaValue(rec_.value, rest);
        if (meant != rec_.value)
            PostEach(e_, code::msgno::DecimalCommaNotRead, msg::Warning, 0, static_cast<float>(id),
                     meant);
        else
            PostEach(e_, code::msgno::FieldsNotRead, msg::Warning, 0, static_cast<float>(id),
                     rec_.value);
    }
    std::string recordName() const {
        char v[32];
        std::snprintf(v, sizeof v, "%g", static_cast<double>(rec_.value));
        return "input " + std::to_string(rec_.id) + ", value read " + v;
    }
    // Reads the elements of the array of the header in rec_; false when the read ends.
    bool readArray(std::int64_t id, std::int64_t count);

    Engine& e_;
    InputState& in_;
    ReaderRecord& rec_;
    std::string_view program_;
    ListReader lr_;
    std::int64_t recordCap_;
    std::int64_t records_ = 0;
    bool capReached_ = false;
    std::int64_t status_ = 0;
};

void JobReader::storeScalar() {
    const std::int64_t id = rec_.id;
    if (id >= 1 && id <= in::LastScalarId) {
        in_.cell(static_cast<long>(id)) = rec_.value;
        // Given flags exist for ids 1 to 5000 only.
        if (id <= kLastGivenFlag) {
            const std::string_view flag = rec_.flag.trimmed();
            if (flag == "0")
                in_.given(static_cast<long>(id)) = 0.0f;
            else if (flag == "1" || flag == "2")
                in_.given(static_cast<long>(id)) = 1.0f;
        }
        return;
    }
    const std::string_view text = rec_.text.view();
    if (id == jf::CodeText)
        in_.codeText4.assign(text);
    else if (id >= jf::FirstShortText && id <= jf::LastShortText)
        in_.texts.shortTexts(static_cast<long>(id - jf::ShortText(0))).assign(text);
    else if (id >= jf::FirstPathText && id <= jf::LastPathText)
        in_.pathTexts(static_cast<long>(id - jf::PathText(0))).assign(text);
    else if (id >= jf::FirstTagField && id <= jf::LastTagField)
        in_.texts.tagFields(static_cast<long>(id - jf::TagField(0))).assign(text);
    else if (id == jf::StoredLayoutSwitch)
        e_.tubeLayout.useStoredLayout = truncated(rec_.value);
}

bool JobReader::readArray(std::int64_t id, std::int64_t count) {
    const ArrayTarget t = targetOf(e_, id);
    if (t.whole && count > t.room) {
        fail(ReadFailure::ArrayTooLong);
        ReaderState& r = in_.reader;
        r.failedArray = id;
        r.failedCount = count;
        r.failedRoom = t.room;
        return false;
    }
    if (t.kind == ArrayTarget::Text && t.named != 0)
        in_.cell(t.cellId) = static_cast<float>(std::min(count, t.room));

    FixedText<400> scratchText;
    float scratchValue = 0.0f;
    std::int64_t dropped = 0;
    std::int64_t& k = in_.reader.elementCounter;
    for (k = 1; k <= count; ++k) {
        const bool fits = k <= t.room;
        if (t.kind != ArrayTarget::Unknown && !fits) ++dropped;
        ListStatus st;
        float* slot = &scratchValue;
        if (t.kind == ArrayTarget::Unknown) {
            st = read(
                {ListItem::text(rec_.tag), ListItem::text(rec_.text), ListItem::real(rec_.value)});
        } else if (t.kind == ArrayTarget::Text) {
            char* field = fits ? t.text(e_, k) : scratchText.data();
            st = read({ListItem::text(field, t.width), ListItem::text(rec_.text),
                       ListItem::real(rec_.value)});
            if (st != ListStatus::End && fits && t.named != 0)
                in_.named.ordinals(t.named)(static_cast<long>(k)) = static_cast<float>(k);
        } else {
            // Numeric elements are read straight into their target, so that a null value
            // leaves it as it was.
            if (fits) {
                const long kk = static_cast<long>(k);
                switch (t.kind) {
                    case ArrayTarget::Cells:
                        slot = &in_.cell(t.cellId + kk - 1);
                        break;
                    case ArrayTarget::Curve:
                        slot = &in_.curves->quantity((kk - 1) % CurveStore::kPoints + 1,
                                                     (kk - 1) / CurveStore::kPoints + 1, t.set,
                                                     t.quantity);
                        break;
                    case ArrayTarget::CurveParam:
                        slot = &in_.curves->parameter(kk, t.set);
                        break;
                    case ArrayTarget::Reals:
                        slot = &(*t.list)(kk);
                        break;
                    default:
                        break;
                }
            }
            st = read({ListItem::text(rec_.tag), ListItem::text(rec_.text), ListItem::real(*slot)});
            if (fits && t.kind == ArrayTarget::Cells && *slot == kCurveUndefined) *slot = 0.0f;
            if (fits && t.kind == ArrayTarget::Curve && t.quantity == CurveStore::kSecondQty)
                *slot = std::fabs(*slot);
        }
        if (st == ListStatus::End) break;
        if (st == ListStatus::Fail) {
            fail(ReadFailure::Unreadable);
            break;
        }
        noteUnread("input array " + std::to_string(id) + ", element " + std::to_string(k));
    }
    const bool complete = k > count;
    if (dropped > 0)
        e_.platform.host.log(1, " RDINTF - Input array " + std::to_string(id) + ": " +
                                    std::to_string(dropped) + " element(s) beyond its room of " +
                                    std::to_string(t.room) + " dropped");
    return complete;
}

std::int64_t JobReader::run() {
    // Header lines: line 1 is any text, line 2 the file's kind.
    FixedText<80> header;
    auto headerLine = [&] {
        header.blank();
        const ListStatus st = read({ListItem::text(header)});
        if (st == ListStatus::Ok) return true;
        // A file that ends before line 2 has no kind line: that, not a missing application
        // record, is why it is no job input file.
        fail(lr_.sourceFailed() ? ReadFailure::Unreadable : ReadFailure::NoKindLine);
        return false;
    };
    if (!headerLine() || !headerLine()) return 1;
    if (!isKindLine(header.view(), lr_.currentLine())) return fail(ReadFailure::NoKindLine);

    // The application record of this program; records before it that do not read as
    // records are passed over (a file that cannot be read on is not).
    const char letter = program_.empty() ? ' ' : program_.front();
    for (;;) {
        const ListStatus st = readRecord();
        if (st == ListStatus::End) return fail(ReadFailure::NotAJobFile);
        if (st == ListStatus::Fail) {
            if (capReached_) return 1;
            if (lr_.sourceFailed()) return fail(ReadFailure::Unreadable);
            continue;
        }
        if (isMarker(rec_.tag, kBeginApplication) && rec_.text.at(1) == letter) break;
    }
    noteUnread("the application record");
    in_.cell(letter == kProgramLetter ? in::UnitSystem : in::TubeSideDesignTemp) = rec_.value;

    ListStatus st = readRecord();
    if (st == ListStatus::End) return 0;
    if (st == ListStatus::Fail) return fail(ReadFailure::Unreadable);
    if (!isMarker(rec_.tag, kInputScalar)) return 0;

    // Scalar section, up to the "[Input-Array]" marker on a record of no scalar id.
    for (;;) {
        st = readRecord();
        if (st == ListStatus::End) return 0;
        if (st == ListStatus::Fail) return fail(ReadFailure::Unreadable);
        const std::int64_t id = rec_.id;
        const bool scalarId = (id >= 1 && id <= in::LastScalarId) || id == jf::CodeText ||
                              (id >= jf::FirstShortText && id <= jf::LastShortText) ||
                              (id >= jf::FirstPathText && id <= jf::LastPathText) ||
                              (id >= jf::FirstTagField && id <= jf::LastTagField) ||
                              id == jf::StoredLayoutSwitch;
        noteUnread(recordName(), id);
        if (!scalarId && isMarker(rec_.tag, kInputArray)) break;
        if (scalarId) storeScalar();
        // An id that no part of the engine reads: one line, and a warning that names the
        // input and the value in the run's messages (a user reads those); the record is
        // passed over. A code outside its table is not taken by the input phase's screen.
        if (id != 0 && !documentedInput(static_cast<long>(id)))
            if (const auto note = inputRecordNote(static_cast<long>(id), rec_.value)) {
                e_.platform.host.log(1, *note);
                PostEach(e_, code::msgno::InputNotRead, msg::Warning, 0, static_cast<float>(id), rec_.value);
            }
    }

    // Array section: headers, each followed by its elements.
    for (;;) {
        st = readRecord();
        if (st == ListStatus::End) return status_;
        if (st == ListStatus::Fail) return fail(ReadFailure::Unreadable);
        const std::int64_t count = truncated(rec_.value);
        noteUnread("the header of input array " + std::to_string(rec_.id), rec_.id);
        if (isMarker(rec_.tag, kResultsScalar)) return status_;
        if (count < 1) continue;
        const std::int64_t id = rec_.id;
        if (targetOf(e_, id).kind == ArrayTarget::Unknown)
            e_.platform.host.log(1, "Input array " + std::to_string(id) +
                                        " is not read by this engine: its elements are left alone");
        if (!readArray(id, count)) return status_;
        if (id == jf::OptionLines) TRCOPT(e_);
    }
}

// The job input unit as a source of lines.
class UnitLineSource : public LineSource {
  public:
    UnitLineSource(RecordFiles& files, std::int64_t unit) : files_(files), unit_(unit) {}
    Result next(std::string& line) override {
        LineRead r = files_.readLine(unit_);
        if (r.status < 0) return Result::End;
        line = std::move(r.text);  // a line too long to read whole: its first part
        return r.status == recstat::Ok ? Result::Line : Result::Error;
    }

  private:
    RecordFiles& files_;
    std::int64_t unit_;
};

}  // namespace

std::int64_t RDINTF(Engine& e, std::string_view programName, LineSource& src,
                    std::int64_t recordCap) {
    CRVCLR(e);

    // The stores this file fills afresh; the cells, given flags, list texts, export texts,
    // ordinal lists and layout lists keep what the file does not name.
    InputState& in = e.input;
    e.tubeLayout.useStoredLayout = 0;
    for (auto& row : e.tubeLayout.tubeMap.w) row.blank();
    for (auto& t : in.texts.optionLines.w) t.blank();
    for (auto& t : in.texts.titleLines.w) t.blank();
    for (auto& t : in.texts.shortTexts.w) t.blank();
    for (auto& t : in.texts.changeCodeLines.w) t.blank();
    for (auto& t : in.texts.wideTexts.w) t.blank();
    for (auto& t : in.texts.itemTexts.w) t.blank();
    for (auto& list : in.named.texts.w)
        for (auto& t : list.w) t.blank();
    for (auto& t : in.outputTexts.w) t.blank();
    for (auto& t : in.texts.tagFields.w) t.blank();
    for (auto& t : in.pathTexts.w) t.blank();

    in.reader.failure = ReadFailure::None;
    in.reader.failedLine = 0;
    in.reader.failedText.clear();
    in.reader.failedArray = in.reader.failedCount = in.reader.failedRoom = 0;
    JobReader reader(e, programName, src, recordCap);
    const std::int64_t status = reader.run();
    CRVFIX(e);
    return status;
}

std::int64_t RDINTF(Engine& e, std::string_view programName) {
    UnitLineSource src(e.files.units, kJobInputUnit);
    return RDINTF(e, programName, src);
}

void TRCOPT(Engine& e) {
    std::int64_t& level = e.input.reader.traceLevel;
    level = 0;
    const std::string_view line = e.input.texts.optionLines(1).view();
    if (line.substr(0, 6) != "TRACE=") return;
    level = line[6] - '0';
    if (level >= 1 && level <= 9) e.platform.host.traceLevel(level);
}

}  // namespace kalvo
