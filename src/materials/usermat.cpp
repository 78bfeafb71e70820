/*
 * Keeps materials 480 to 499, which the user types in, as one direct-access record each, and
 * answers property requests about them through MatProp. V_PROPDM builds a UserMaterials object for
 * the call, sees that the file has been opened, then either defines the new materials that
 * component slots name or looks up one property. A lookup loads the record into the working record
 * and answers from it; a tabulated value or second data block still at 0 is asked, stored,
 * answered again and written. The list, working record and file flags live in the engine and so
 * outlast a call. Once missingValuePromptFlag is 1, no value dialog opens.
 */
#include "materials/usermat.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/hostprompt.h"
#include "materials/matget.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "report/linewriters.h"
#include "report/vocab.h"
#include "run/filelayer.h"
#include "run/messages.h"
#include "run/rdfree.h"
#include "run/results.h"

namespace kalvo {

namespace {

constexpr std::string_view kProgress = " V_PROPDM - Processing user-entered material data";

// The user-material file: unit 54, a work file of the temporary folder, 344-byte direct
// records; an existing file is reused, a missing one created.
constexpr std::int64_t kUnit = 54;
constexpr std::string_view kLabel = "FORT54  ";
constexpr std::string_view kOpenCode = "DUDFUWZZ";
constexpr std::int64_t kLocation = 1;
// The record length follows the struct, and an existing file is reused, so a change to the size or
// layout of UserMatRecord also changes how records already on the file are read.
constexpr std::int64_t kRecordBytes = sizeof(UserMatRecord);

constexpr std::int64_t kFirstUserMaterial = 480;
constexpr std::int64_t kLastUserMaterial = 499;
constexpr std::int64_t kRecordBase = kFirstUserMaterial - 1;  // record r = m - 479

constexpr std::int64_t kMsgFourthValue = 327;    // fourth value of the second block not 1 or 2
constexpr std::int64_t kMsgPromptRefused = 922;  // a value dialog refused: material 1107 stands

constexpr int kAskCap = 20;    // asks of one question before it counts as refused
constexpr int kPageUnit = 99;  // the line writers' page value line
constexpr std::size_t kWidth = dialog::kLineWidth;

// Group code of the group the user picks in the material dialog (answers 1 to 9).
constexpr std::array<float, 9> kGroupCode = {2.f,   26.f,  1.f,   25.f, 51.f,
                                             165.f, 151.f, 101.f, 102.f};

// Classes without a thickness limit (word 24 of the general data block is 0).
constexpr float kClassNoLimitA = 5.f;
constexpr float kClassNoLimitB = 8.f;
constexpr float kLimitInches = 1.25f;  // thickness limit 1.25 in
constexpr float kPoisson = 0.3f;

// Vocabulary groups of the common set (V_VVOC): 1 texts of 80, 2 of 40, 3 of 24, 4 of
// 12, 5 of 4 characters.
namespace voc {
constexpr int G80 = 1, G40 = 2, G24 = 3, G12 = 4, G4 = 5;
constexpr int PriceUnitUs = 9, PriceUnitSi = 10;                 // group 4: per weight unit
constexpr int DensityUnitUs = 11, DensityUnitSi = 12;            // group 4
constexpr int FifthLabelUs = 7, FifthLabelSi = 8;                // group 3
constexpr int MaterialCaption = 9;                               // group 3
constexpr int TemperatureCaption = 4;                            // group 5
constexpr int BetweenLengthUnits = 3;                            // group 5
constexpr int ValueCaption = 17;                                 // group 4
constexpr int SecondBlockText = 8;                               // group 1
constexpr std::array<int, 3> SecondBlockTextDc3 = {11, 12, 13};  // group 1
// Names of the tabulated properties (group 2) by property code 5, 6, 7, 8, 10.
constexpr int propertyName(std::int64_t code) {
    // Codes 5 to 8 give texts 4 to 7; code 10 skips the gap left by 9 and gives text 8.
    return code == 10 ? 8 : static_cast<int>(code) - 1;
}
}  // namespace voc

constexpr long kDesignCode3 = 3;

// The five properties that are stored against temperature. They share the one temperature array of
// the record, each with its own column of values.
bool tabulated(std::int64_t code) {
    return code == propcode::Allowable || code == propcode::Yield || code == propcode::Expansion ||
           code == propcode::Modulus || code == propcode::Tensile;
}

// Gives the ten-value column of a property; entry k belongs to temperature[k] of the same record.
// A code without a case of its own falls through to the tensile column, so a caller must already
// know that the code is tabulated.
std::array<float, 10>& column(UserMatRecord& r, std::int64_t code) {
    switch (code) {
        case propcode::Allowable:
            return r.allowable;
        case propcode::Yield:
            return r.yield;
        case propcode::Expansion:
            return r.expansion;
        case propcode::Modulus:
            return r.modulus;
        default:
            return r.tensile;
    }
}

bool siOrMetric(float unitSystem) {
    const long u = toInt(unitSystem);
    return u == 2 || u == 3;
}

// A vocabulary text of the common set up to its first double blank, trailing blanks dropped.
std::string vocabPart(const Engine& e, int group, int number) {
    const std::string_view t = VocabText("V_VVOC", e.report.vocab.setC.c, group, number);
    std::string out(t.size(), ' ');
    // The copy stops at a double blank, so a vocabulary text may hold single blanks inside; the
    // loop below then drops the blanks and NULs left at the end, because callers join these parts
    // into longer labels.
    const std::size_t n = CopyToDoubleBlank(out, t, static_cast<std::int32_t>(t.size()));
    out.resize(n);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\0')) out.pop_back();
    return out;
}

// One object serves one V_PROPDM call. It owns nothing lasting: the unit system and design code
// are taken once in the constructor, and everything that must survive the call is reached through
// st_.
class UserMaterials {
  public:
    UserMaterials(Engine& e, float unitSystem)
        : e_(e),
          st_(e.materials.userMat),
          u_(unitSystem),
          dc3_(toInt(e.run.rc(rc::DesignCodeCopy)) == kDesignCode3) {}

    void openFile() {
        if (st_.fileOpened) return;
        // Set before the attempt, so an opening that fails is not tried again on later calls. Work
        // then goes on with the record in memory.
        st_.fileOpened = true;
        if (FILOPN(e_, 1, kUnit, kLabel, "TMP", kLocation, kRecordBytes, 0, kOpenCode) != 0)
            fileFault("could not be opened");
    }

    void collect() {
        if (e_.run.rc(rc::StopSeenByOutput) > 0.f) return;
        for (long s = 1; s <= slot::kCount; ++s) {
            if (slot::holdsSettings(s)) continue;
            const float m = e_.master.M(col::Material, s);
            // The test is written as a negation so that a NaN cell is skipped too. The upper bound
            // is below 500 rather than at most 499, because the cell is a float.
            if (!(m >= static_cast<float>(kFirstUserMaterial) &&
                  m < static_cast<float>(kLastUserMaterial + 1)))
                continue;
            const std::int64_t r = toInt(m) - kRecordBase;
            // Several slots may name the same material; only the first one opens the dialog, and
            // the later ones find its record number in the list.
            if (listed(r)) continue;
            enlist(r);
            define(toInt(m));
            write(r);
        }
    }

    // The steps are: check the range, define the material if nobody has yet, load its record, find
    // the temperature entry, answer from the record, and ask only for what is still missing.
    // MatProp is the sole output; a number outside the list range returns with MatProp untouched.
    void lookup(std::int64_t code, float material, float t) {
        const std::int64_t m = toInt(material);
        const std::int64_t r = m - kRecordBase;
        // Record numbers start at 1, so material 480 is record 1 and 499 is record 20. A number
        // below 480 gives r below 1 and leaves here.
        if (r < 1 || r > static_cast<std::int64_t>(st_.list.size())) return;
        if (!listed(r)) {
            enlist(r);
            define(m);
            write(r);
        }
        read(r, m);
        UserMatRecord& rec = st_.record;
        // The table entry of the temperature.
        std::size_t k = 0;
        bool ask = false;
        if (tabulated(code)) {
            const auto& temps = rec.temperature;
            // Temperatures must match exactly; nothing is interpolated. A 0 marks a free entry:
            // with 70, 300, 0 in the first three places, a request at 300 gives k = 1 and a
            // request at 400 takes the free entry, k = 2.
            auto at = std::find(temps.begin(), temps.end(), t);
            if (at == temps.end()) {
                at = std::find(temps.begin(), temps.end(), 0.f);
                if (at == temps.end()) {
                    // A full table: the last entry takes the new temperature, and the
                    // values of the temperature it held are cleared so they are asked again.
                    at = temps.end() - 1;
                    for (std::int64_t c :
                         {propcode::Allowable, propcode::Yield, propcode::Expansion,
                          propcode::Modulus, propcode::Tensile})
                        column(rec, c).back() = 0.f;
                }
                ask = true;
            }
            k = static_cast<std::size_t>(at - temps.begin());
            // The new temperature serves all five columns. Another property asked later at the
            // same temperature finds this entry, reads 0 from its own column and is asked at that
            // moment.
            rec.temperature[k] = t;
        }
        // A temperature entry that was just taken has no value yet, so the stored answer is tried
        // only when nothing new was opened. Codes without a table always come this way.
        if (!ask) {
            if (code == propcode::Name || code == propcode::Text40 ||
                code == propcode::SecondName) {
                MatPropBlock& mp = e_.materials.matProp;
                // The whole text is blanked first, because the name may be shorter than the text
                // and would otherwise leave the end of an earlier answer behind it.
                mp.text.blank();
                std::copy(rec.name.begin(), rec.name.end(), mp.text.c.begin());
                return;
            }
            if (code == propcode::Nothing) return;
            answer(code, m, k);
            // A 0 in MatProp(1) means the value has not been given. Only the second data block and
            // the tabulated properties can be asked for; for the other codes a 0 is the final
            // answer.
            if (e_.materials.matProp(1) != 0.f) return;
            if (code != propcode::SecondData && !tabulated(code)) return;
        }
        rec.material = static_cast<float>(m);
        if (code == propcode::SecondData)
            askSecondBlock(material, t);
        else
            askTableValue(code, material, t, k);
        // MatProp still holds the 0 from before the question, so it is filled again from the
        // record before the record goes to the file.
        answer(code, m, k);
        write(r);
    }

  private:
    bool listed(std::int64_t r) const {
        return std::find(st_.list.begin(), st_.list.end(), r) != st_.list.end();
    }
    void enlist(std::int64_t r) {
        // The list holds record numbers in order of definition, and 0 is a free place. With no
        // free place left, nothing is noted.
        if (auto free = std::find(st_.list.begin(), st_.list.end(), 0); free != st_.list.end())
            *free = r;
    }

    void fileFault(std::string_view what) {
        // Logged once only, since a file that fails would otherwise add a line for each write that
        // follows.
        if (st_.fileFaultLogged) return;
        st_.fileFaultLogged = true;
        e_.platform.host.log(1, " V_PROPDM - the user-material file " + e_.files.lastPath + " " +
                                    std::string(what) +
                                    "; the materials are kept for this call only");
    }

    void read(std::int64_t r, std::int64_t m) {
        // Reads into a local record, so that a failed read or a record of another material does
        // not destroy the working record, which may be the only copy when writing has failed.
        UserMatRecord work{};
        // The material number inside the record is the proof that it was really written for this
        // material; a reused file may hold something else at that place.
        if (e_.files.units.readDirect(kUnit, r, writableBytesOf(work)) == 0 &&
            work.material == static_cast<float>(m)) {
            st_.record = work;
            return;
        }
        // The file lost it (or never had it): the working record stands when it is this
        // material's, else the material starts without values.
        if (st_.record.material != static_cast<float>(m)) {
            st_.record = UserMatRecord{};
            st_.record.material = static_cast<float>(m);
            st_.record.name.fill(' ');
        }
    }

    void write(std::int64_t r) {
        if (e_.files.units.writeDirect(kUnit, r, bytesOf(st_.record)) != 0)
            fileFault("could not be written");
    }

    // Definition of a new user material: the material dialog, then the record.
    void define(std::int64_t m) {
        const auto labels = userMaterialLabels(e_, u_);
        std::array<char, 80> name{};
        name.fill(' ');
        MaterialAnswers a;
        // The name buffer has 80 characters, as the dialog takes it, and is cut to the record's
        // name length below. Building the record from an empty one leaves the temperatures and all
        // property values at 0, which makes later lookups ask for them.
        QuellorMaterialDialog(e_, name, m, labels[0], labels[1], labels[2], a);
        UserMatRecord& rec = st_.record;
        rec = UserMatRecord{};
        std::copy_n(name.begin(), rec.name.size(), rec.name.begin());
        rec.materialClass = static_cast<float>(a.materialClass);
        rec.groupCode = a.group >= 1 && a.group <= static_cast<std::int64_t>(kGroupCode.size())
                            ? kGroupCode[static_cast<std::size_t>(a.group - 1)]
                            : 0.f;
        rec.price = a.price;
        // For unit systems 2 and 3 the typed density is divided by 1.0e9, so 7850 is stored as
        // 7.85e-6. US customary input is stored as typed.
        rec.density = siOrMetric(u_) ? a.density / 1.0e9f : a.density;
        rec.answer5 = static_cast<float>(a.fifth);
        rec.material = static_cast<float>(m);
    }

    // MatProp from the record, as step 4 of a lookup gives it.
    void answer(std::int64_t code, std::int64_t m, std::size_t k) {
        MatPropBlock& mp = e_.materials.matProp;
        const UserMatRecord& rec = st_.record;
        switch (code) {
            case propcode::GeneralData:
            case propcode::ChartText:
            case propcode::Notes:
            case propcode::Conductivity:
            case propcode::Uns:
                mp(matprop::MaterialNumber) = static_cast<float>(m);
                mp(matprop::GroupCode) = rec.groupCode;
                mp(matprop::TypeIndex) = rec.materialClass;
                mp(matprop::Price) = rec.price;
                mp(matprop::Density) = rec.density;
                mp(matprop::UserAnswer5) = rec.answer5;
                // Classes 5 and 8 have no limit, shown as 0. For the others the limit is turned
                // into the run's length unit: at 25.4 units per inch it is 1.25 * 25.4 = 31.75.
                mp(matprop::LengthLimit) =
                    rec.materialClass == kClassNoLimitA || rec.materialClass == kClassNoLimitB
                        ? 0.f
                        : kLimitInches * e_.run.rc(rc::LengthUnitsPerInch);
                mp(matprop::Poisson) = kPoisson;
                return;
            case propcode::SecondData:
                // The first two values come from the record in swapped order. askSecondBlock
                // stores them swapped as well, so outside design code 3 words 1 to 4 return the
                // values in the order they were typed.
                mp(1) = rec.second[2];
                mp(2) = rec.second[1];
                mp(3) = rec.second[3];
                mp(4) = rec.second[4];
                // Under design code 3 the six values also go, in typed order, to words 7 to 12.
                if (dc3_)
                    for (long i = 0; i < 6; ++i)
                        mp(7 + i) = rec.second[static_cast<std::size_t>(i)];
                return;
            case propcode::BandMaterial:
            case propcode::AboveBand:
                mp(1) = static_cast<float>(m);
                return;
            default:
                if (tabulated(code)) mp(1) = column(st_.record, code)[k];
                return;
        }
    }

    // The value dialog over the lines composed in the value lines of RptLineBuf: reply 0
    // with the numbers read from the answer (true), or refused (false). A dialog asked
    // kAskCap times without the numbers counts as refused.
    template <typename Compose, typename Accept>
    bool dialogRound(std::int64_t lines, std::size_t count, Compose compose, Accept accept,
                     std::array<float, 6>& values) {
        for (int asked = 0; asked < kAskCap; ++asked) {
            // The lines are composed anew for each ask, because they sit in a buffer shared with
            // other report code. With the prompts off this still runs once, and the next line then
            // returns false without a dialog.
            compose();
            if (e_.run.missingValuePromptFlag == 1.f) return false;
            std::array<char, 80> typed{};
            typed.fill(' ');
            const std::int64_t reply =
                QuellorValueDialog(e_,
                                   std::span<const char>(e_.report.lines.valueLine.data(),
                                                         static_cast<std::size_t>(lines) * kWidth),
                                   lines, typed);
            if (reply == dialog::Cancelled) return false;
            if (reply != dialog::Answered) continue;
            // An answer that cannot be read, or that accept turns down, uses up one of the asks
            // and the loop repeats.
            if (readTypedNumbers(e_, typed, std::span<float>(values).first(count)) &&
                accept(values))
                return true;
        }
        return false;
    }

    void askTableValue(std::int64_t code, float material, float t, std::size_t k) {
        std::array<float, 6> v{};
        if (!dialogRound(
                2, 1, [&] { composeTableLines(code, t); },
                [](const std::array<float, 6>&) { return true; }, v)) {
            // Refused: no other material's value stands in; the prompts go off for the run,
            // the value stays 0 (not given) and the component is left undesigned.
            e_.run.missingValuePromptFlag = 1.f;
            noteLackingValue(e_, code, material, t);
            v[0] = 0.f;
        }
        float value = v[0];
        // In SI and metric a large number is taken as given in a unit a thousand times smaller. A
        // yield of 250000 is stored as 250, while 250 stays; a modulus is scaled from above 10, so
        // 200 becomes 0.2. Expansion is never scaled.
        const float limit = code == propcode::Modulus ? 10.f : 5000.f;
        if (code != propcode::Expansion && siOrMetric(u_) && value > limit) value /= 1000.f;
        column(st_.record, code)[k] = value;
    }

    void askSecondBlock(float material, float t) {
        // The count must agree with the layout of rec.second below, and the line count passed to
        // dialogRound with what composeSecondBlockLines writes: one heading plus three texts for
        // design code 3, or plus one text otherwise.
        const std::size_t count = dc3_ ? 6 : 4;
        std::array<float, 6> v{};
        const bool typed = dialogRound(
            dc3_ ? 4 : 2, count, [&] { composeSecondBlockLines(); },
            [&](const std::array<float, 6>& x) {
                // Outside design code 3 the fourth value is a column number, so only 1 and 2 are
                // accepted; anything else gives message 327 and the question is put again.
                if (dc3_ || x[3] == 1.f || x[3] == 2.f) return true;
                PUTMSG(e_, kMsgFourthValue, msg::Warning, 0, 0, 0, x[3]);
                return false;
            },
            v);
        if (!typed) {
            // Material 1107's second data block, taken as it is (m and y 0, seating-width
            // column 1): message 922 the first time in the run. A joint whose gasket has no m
            // and y from the input is not designed with these zeros (gasketDataRefused).
            if (e_.run.missingValuePromptFlag == 0.f) {
                e_.run.missingValuePromptFlag = 1.f;
                PUTMSG(e_, kMsgPromptRefused, msg::Error, 0, 0, 0, material, t);
            }
            std::array<float, 30> result{};
            std::array<char, 80> text{};
            text.fill(' ');
            MATGET(e_, {.position = static_cast<float>(recpos::SecondData),
                        .mode = 0.f,
                        .unitSet = u_,
                        .textVariant = e_.run.rc(rc::TextVariant),
                        .currency = e_.run.rc(rc::CurrencyIndex),
                        .material = matno::Fallback,
                        .temperature = t,
                        .result = result,
                        .text = text});
            // The fallback values enter v in the same order as typed ones, so the storing code
            // below serves both cases.
            std::copy_n(result.begin(), count, v.begin());
        }
        UserMatRecord& rec = st_.record;
        if (dc3_) {
            std::copy(v.begin(), v.end(), rec.second.begin());
            return;
        }
        float second = v[1];
        if (siOrMetric(u_) && second > 500.f) second /= 1000.f;
        // Typed values 1 to 4 go to places 2, 1, 3 and 4 of the block; place 0 is left alone.
        // Place 2 is the one that lookup tests through MatProp(1), so a first value of 0 counts as
        // not given.
        rec.second[2] = v[0];
        rec.second[1] = second;
        rec.second[3] = v[2];
        rec.second[4] = v[3];
    }

    // The value lines of a tabulated property: the material and temperature, then the
    // property asked and its unit.
    void composeTableLines(std::int64_t code, float t) {
        // Never named again, but it must stay a named object: it lives until the function returns,
        // and so covers the WRTOK calls below. An unnamed temporary would end on this line.
        const DialogUnits units(e_, u_);
        auto& buf = e_.report.lines.valueLine;
        buf.fill(' ');
        const std::span<char> line1 = dialogLine(e_, 1);
        const std::span<char> line2 = dialogLine(e_, 2);
        const std::string name(st_.record.name.begin(), st_.record.name.end());
        const std::string caption = std::string(vocab(voc::G24, voc::MaterialCaption));
        const std::string tcap = std::string(vocab(voc::G4, voc::TemperatureCaption));
        const std::string vcap = std::string(vocab(voc::G12, voc::ValueCaption));
        const std::string prop = std::string(vocab(voc::G40, voc::propertyName(code)));
        WRTOK(e_, kPageUnit, "5", 0, line1, 0, "W01L24", 0, caption, 0, "B01", 0, "W00L24", 0, name,
              0, "B02", 0);
        WRTOK(e_, kPageUnit, "6", 0, line1, 0, "W00L04", 0, tcap, 0, "B02", 0, "E00L8200", t, "B01",
              0, "D00L11", 0);
        // The factors 1000000 and 0.000001 in the lines of expansion and modulus are only text for
        // the user; askTableValue does not apply them to the number typed.
        if (code == propcode::Expansion) {
            const std::string between = std::string(vocab(voc::G4, voc::BetweenLengthUnits));
            WRTOK(e_, kPageUnit, "5", 0, line2, 0, "W01L12", 0, vcap, 0, "B01", 0, "W00L40", 0,
                  prop, 0, "B01", 0, "D00L01", 0, "B01", 0);
            WRTOK(e_, kPageUnit, "6", 0, line2, 0, "W00L04", 0, between, 0, "B01", 0);
            WRTOK(e_, kPageUnit, "6", 0, line2, 0, "D00L01", 0, "B01", 0, "S00L01*", 0, "B01", 0,
                  "W00L07", 0, "1000000", 0);
        } else if (code == propcode::Modulus) {
            WRTOK(e_, kPageUnit, "5", 0, line2, 0, "W01L12", 0, vcap, 0);
            WRTOK(e_, kPageUnit, "6", 0, line2, 0, "B01", 0, "W00L40", 0, prop, 0, "B01", 0,
                  "D00L28", 0);
            WRTOK(e_, kPageUnit, "6", 0, line2, 0, "B01", 0, "S00L01*", 0, "S00L01 ", 0, "C00L08",
                  0, "0.000001", 0);
        } else {
            WRTOK(e_, kPageUnit, "5", 0, line2, 0, "W01L12", 0, vcap, 0, "B01", 0, "W00L40", 0,
                  prop, 0, "B01", 0, "D00L28", 0);
        }
    }

    void composeSecondBlockLines() {
        auto& buf = e_.report.lines.valueLine;
        buf.fill(' ');
        const std::string name(st_.record.name.begin(), st_.record.name.end());
        const std::string caption = std::string(vocab(voc::G24, voc::MaterialCaption));
        WRTOK(e_, kPageUnit, "5", 0, dialogLine(e_, 1), 0, "W01L24", 0, caption, 0, "B01", 0,
              "W00L24", 0, name, 0);
        auto explain = [&](std::size_t line, int text) {
            const std::string s = std::string(vocab(voc::G80, text));
            WRTOK(e_, kPageUnit, "5", 0, dialogLine(e_, static_cast<int>(line) + 1), 0, "W01L79", 0,
                  s, 0);
        };
        if (dc3_) {
            for (std::size_t i = 0; i < voc::SecondBlockTextDc3.size(); ++i)
                explain(i + 1, voc::SecondBlockTextDc3[i]);
        } else {
            explain(1, voc::SecondBlockText);
        }
    }

    std::string_view vocab(int group, int number) const {
        return VocabText("V_VVOC", e_.report.vocab.setC.c, group, number);
    }

    Engine& e_;
    UserMatState& st_;
    float u_;
    bool dc3_;
};

}  // namespace

std::array<std::string, 3> userMaterialLabels(const Engine& e, float unitSystem) {
    const bool us = !siOrMetric(unitSystem);
    // The currency index counts from 0 and the vocabulary from 1, so index 0 takes text 1 of group
    // 4.
    const long currency = toInt(e.run.rc(rc::CurrencyIndex) + 1.f);
    std::array<std::string, 3> labels = {
        vocabPart(e, voc::G12, static_cast<int>(currency)) + "/" +
            vocabPart(e, voc::G12, us ? voc::PriceUnitUs : voc::PriceUnitSi),
        "/" + vocabPart(e, voc::G12, us ? voc::DensityUnitUs : voc::DensityUnitSi),
        vocabPart(e, voc::G24, us ? voc::FifthLabelUs : voc::FifthLabelSi)};
    for (auto& l : labels) l.push_back('\0');
    return labels;
}

void V_PROPDM(Engine& e, std::int64_t code, float material, float temperature, float unitSystem) {
    e.platform.host.log(1, kProgress);
    UserMaterials user(e, unitSystem);
    user.openFile();
    // Codes above propcode::kLast match neither branch, and the call ends with MatProp unchanged.
    if (code < 1)
        user.collect();
    else if (code <= propcode::kLast)
        user.lookup(code, material, temperature);
}

}  // namespace kalvo
