/*
 * Builds the reference of a program's job inputs from one text source, as a Markdown page and as a
 * C++ file of tables and compile-time checks. buildJobInputFiles() runs the steps: buildJobInput()
 * parses the source and checks its cross references, bankMaterials() lists what the material
 * databanks hold, and jobInputMarkdown() and jobInputCpp() write the two texts. The two writers
 * look up tables and units without reporting a gap, so they may run only on a parse without
 * errors. Faults in the source are collected with their line numbers, so one run can show several.
 */
#include "jobinput.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <span>

#include "core/designstress.h"
#include "databank.h"

namespace kalvo::databuild {

namespace {

constexpr long kMaxInputId = 99999;
constexpr long kMaxRange = 100;  // ids of one line

// Accepts blank to tilde only. A byte above 127 fails on either kind of platform: it is below ' '
// where char is signed and above '~' where it is not. A tab inside a line is refused too.
bool printable(std::string_view s) {
    for (const char c : s)
        if (c < ' ' || c > '~') return false;
    return true;
}

// The parts of a field list split at commas outside brackets, each trimmed.
std::vector<std::string> splitNames(std::string_view s) {
    std::vector<std::string> out;
    int depth = 0;
    std::size_t from = 0;
    // Runs one step past the end, where a comma is assumed, so the last part is stored by the same
    // code as the others.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        const char c = i < s.size() ? s[i] : ',';
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        // Only a comma at depth 0 separates, so "A, F(1, 2), -" gives the two names "A" and "F(1,
        // 2)". A lone "-" stands for no name.
        if (c == ',' && depth == 0) {
            const std::string_view part = trim(s.substr(from, i - from));
            if (!part.empty() && part != "-") out.emplace_back(part);
            from = i + 1;
        }
    }
    return out;
}

std::optional<long> wholeNumber(std::string_view s) {
    // At most six digits, all checked below, so std::stol can neither overflow nor throw.
    if (s.empty() || s.size() > 6) return std::nullopt;
    for (const char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stol(std::string(s));
}

// A code value: a whole number, negative with a leading "-" (such as -1, "none").
std::optional<long> codeValue(std::string_view s) {
    // The sign is taken off and the rest must be a plain number, so "-1" gives -1 while "-" alone
    // and "--1" are refused.
    if (!s.empty() && s.front() == '-') {
        const auto v = wholeNumber(s.substr(1));
        return v ? std::optional<long>(-*v) : std::nullopt;
    }
    return wholeNumber(s);
}

// The directive word of a line and the rest of it.
std::pair<std::string_view, std::string_view> directive(std::string_view line) {
    const std::size_t sp = line.find_first_of(" \t");
    // A line of one word has an empty rest. Both parts are views into the line and must not
    // outlive it.
    if (sp == std::string_view::npos) return {line, {}};
    return {line.substr(0, sp), trim(line.substr(sp + 1))};
}

// A heading's anchor as Markdown renderers make it: lower case, blanks to "-", other
// punctuation dropped.
std::string anchor(std::string_view title) {
    std::string a;
    // Each blank gives its own "-" and nothing is merged, so "Codes & units" becomes
    // "codes--units". Links and headings must use the same title, or the link leads nowhere.
    for (const char c : title) {
        // The casts to unsigned char are required, because the character functions are undefined
        // for negative values.
        if (std::isalnum(static_cast<unsigned char>(c)))
            a += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c == ' ' || c == '-')
            a += '-';
    }
    return a;
}

// One number for a single id, "12-15" for a range. It serves the fault messages and the tables of
// the page alike.
std::string idText(const InputRow& r) {
    return r.first == r.last ? std::to_string(r.first)
                             : std::to_string(r.first) + "-" + std::to_string(r.last);
}

// A text as a C++ string literal.
std::string literal(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        // Quotes and backslashes are the only characters to escape, since buildJobInput() has
        // already refused control characters in each line it takes.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A name with "#" standing for the position k.
std::string atPosition(const std::string& name, long k) {
    std::string out;
    // Replaces each "#" by the position, so the name "kBase + #" at position 2 becomes "kBase +
    // 2". A name without the sign comes back unchanged.
    for (const char c : name) {
        if (c == '#')
            out += std::to_string(k);
        else
            out += c;
    }
    return out;
}

// A Markdown table cell: "|" would end the cell.
std::string cell(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

// Reads the source in one pass that keeps going after a faulty line, then checks what needs the
// whole source. `table` is the code table that code rows currently go to, and is null outside one.
JobInputBuild buildJobInput(std::string_view source) {
    JobInputBuild b;
    InputCodeTable* table = nullptr;
    std::map<std::string, std::size_t> unitLine, tableLine;
    forEachLine(source, [&](std::size_t lineNo, std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        auto fail = [&](std::string m) { b.errors.push_back({lineNo, std::move(m)}); };
        if (!printable(line)) return fail("a character that is not printable ASCII");
        // A "-" counts as the start of a code row only when a digit follows it.
        const bool negative = line.size() > 1 && line.front() == '-' &&
                              std::isdigit(static_cast<unsigned char>(line[1]));
        if (negative || std::isdigit(static_cast<unsigned char>(line.front()))) {
            if (!table) return fail("a code row outside a \"codes\" table");
            const auto f = split(line, '|');
            const auto v = f.empty() ? std::nullopt : codeValue(f[0]);
            // The middle field, the word, may be empty; the value and the meaning may not.
            if (f.size() != 3 || !v || f[2].empty())
                return fail("a code row is \"value | word | meaning\"");
            for (const InputCodeRow& r : table->rows)
                if (r.value == *v) return fail("code " + std::to_string(*v) + " given twice");
            table->rows.push_back({*v, std::string(f[1]), std::string(f[2])});
            return;
        }
        // Each directive ends the open code table. This also keeps the pointer valid: it refers
        // into b.tables, whose elements may move when another table is added, and it is set anew
        // after each such addition.
        table = nullptr;
        const auto [word, rest] = directive(line);
        if (word == "title") {
            b.title = std::string(rest);
        } else if (word == "text" || word == "code") {
            // Text belongs to the group opened last, or to the introduction while there is none.
            std::vector<InputTextLine>& to = b.groups.empty() ? b.intro : b.groups.back().text;
            // An example keeps its blanks after the word.
            const std::string_view kept =
                word == "code" ? raw.substr(std::min(raw.find("code") + 5, raw.size())) : rest;
            to.push_back({word == "code", std::string(kept)});
        } else if (word == "unit") {
            const auto f = split(rest, '|');
            if (f.size() != 5 || f[0].empty()) return fail("a unit line is \"unit kind | US | SI | metric | what\"");
            if (unitLine.count(std::string(f[0]))) return fail("unit kind \"" + std::string(f[0]) + "\" given twice");
            unitLine[std::string(f[0])] = lineNo;
            b.units.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]),
                               std::string(f[3]), std::string(f[4])});
        } else if (word == "codes") {
            const auto f = split(rest, '|');
            if (f.size() != 2 || f[0].empty()) return fail("a code table starts \"codes name | title\"");
            if (tableLine.count(std::string(f[0]))) return fail("code table \"" + std::string(f[0]) + "\" given twice");
            tableLine[std::string(f[0])] = lineNo;
            b.tables.push_back({std::string(f[0]), std::string(f[1]), {}});
            // Set only after all checks have passed, so the rows under a refused heading are
            // reported as standing outside a table.
            table = &b.tables.back();
        } else if (word == "group") {
            if (rest.empty()) return fail("a group has a title");
            b.groups.push_back({std::string(rest), {}, {}});
        } else if (word == "names") {
            const auto f = split(rest, '|');
            if (f.size() != 2 || f[1].empty()) return fail("a names line is \"names A, B | why\"");
            for (const std::string& n : splitNames(f[0])) b.otherNames.push_back(n);
        } else if (word == "id") {
            // Needed before anything else, because the finished row is stored in the last group.
            if (b.groups.empty()) return fail("an id before the first group");
            const auto f = split(rest, '|');
            if (f.size() != 4) return fail("an id line is \"id FIRST[-LAST] | names | kind | meaning\"");
            InputRow r;
            r.line = lineNo;
            const std::size_t dash = f[0].find('-');
            // Without a dash the substring is the whole field, and first and last become the same
            // number.
            const auto first = wholeNumber(trim(f[0].substr(0, dash)));
            const auto last = dash == std::string_view::npos ? first : wholeNumber(trim(f[0].substr(dash + 1)));
            // A range holds at most kMaxRange ids: 1-100 passes with a difference of 99, 1-101
            // does not.
            if (!first || !last || *first < 1 || *last > kMaxInputId || *last < *first ||
                *last - *first >= kMaxRange)
                return fail("ids \"" + std::string(f[0]) + "\" are not FIRST or FIRST-LAST within 1 to 99999 (at most 100)");
            r.first = *first;
            r.last = *last;
            r.names = splitNames(f[1]);
            const auto kw = words(f[2]);
            if (kw.empty()) return fail("an id has a kind");
            // The prefix has five characters and what follows is the table's name. Whether that
            // table exists is checked after the loop, so it may stand further down in the source.
            if (kw[0].substr(0, 5) == "code:") {
                r.kind = "code";
                r.table = std::string(kw[0].substr(5));
                if (kw.size() == 2 && kw[1] == "check")
                    r.check = true;
                else if (kw.size() != 1)
                    return fail("a coded kind is \"code:table\" or \"code:table check\"");
            } else {
                if (kw.size() != 1) return fail("a kind is one word");
                r.kind = std::string(kw[0]);
            }
            if (f[3].empty()) return fail("id " + idText(r) + " has no meaning");
            r.meaning = std::string(f[3]);
            b.groups.back().rows.push_back(std::move(r));
        } else {
            fail("unknown directive \"" + std::string(word) + "\"");
        }
    });
    // References and the code checks.
    std::vector<const InputRow*> checked;
    for (const InputGroup& g : b.groups)
        for (const InputRow& r : g.rows) {
            if (r.kind == "code" && !tableLine.count(r.table))
                b.errors.push_back({r.line, "no code table \"" + r.table + "\""});
            if (r.kind != "code" && !unitLine.count(r.kind))
                b.errors.push_back({r.line, "no unit kind \"" + r.kind + "\""});
            if (r.check) checked.push_back(&r);
        }
    for (const InputGroup& g : b.groups)
        for (const InputRow& r : g.rows)
            for (const InputRow* c : checked)
                if (c != &r && r.first <= c->last && c->first <= r.last && r.check)
                    b.errors.push_back({r.line, "id " + idText(r) + " is checked on line " +
                                                    std::to_string(c->line) + " too"});
    for (const InputCodeTable& t : b.tables)
        if (t.rows.empty()) b.errors.push_back({tableLine[t.name], "code table \"" + t.name + "\" has no codes"});
    // The checks above add their faults after those of the parse, so sorting brings the list back
    // into source order.
    std::sort(b.errors.begin(), b.errors.end(),
              [](const Diagnostic& x, const Diagnostic& y) { return x.line < y.line; });
    return b;
}

namespace {

// A word of a built record (1-based), as the bank's property file holds it.
float builtWord(const BankBuild& b, const BankMaterial& m, long w) {
    // Both the record and the word count from 1, so word 5 of record 2 starts 16 bytes after the
    // first record.
    const std::size_t at = static_cast<std::size_t>(m.record - 1) * kBankRecordBytes +
                           static_cast<std::size_t>(w - 1) * 4;
    // A word outside the file reads as 0, which the callers treat as a value that is not there.
    if (w < 1 || at + 4 > b.property.size()) return 0.f;
    std::uint32_t u = 0;
    // Puts the four bytes together lowest first, independent of the machine's byte order; memcpy
    // then reads the same bits as a float without breaking the aliasing rules.
    for (std::size_t k = 0; k < 4; ++k)
        u |= static_cast<std::uint32_t>(std::to_integer<unsigned>(b.property[at + k])) << (8 * k);
    float f = 0.f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

std::string number(float v) {
    char buf[32];
    // The %g format drops trailing zeros and keeps six significant digits, so 100 prints as "100"
    // and 37.8 as "37.8". The buffer has ample room for that.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// What a material's data hold and the design codes it serves under.
void describe(const BankBuild& b, const BankMaterial& m, InputMaterial& out) {
    // Fills `holds` and `codes` of one list entry. The facts collected in `h` are what
    // designstress::forms() later judges the material by. Code names are appended to out.codes, so
    // the entry must arrive with that field empty.
    designstress::Holds h;
    h.materialClass = static_cast<long>(builtWord(b, m, 5));
    h.group = static_cast<long>(builtWord(b, m, 4));
    const auto has = [&](long p) { return m.tables.count(p) > 0; };
    h.allowable = has(146);
    h.yield = has(181);
    h.tensileTable = has(281);
    // A tensile table covers room temperature too; without one, word 21 must hold a value above 0.
    h.roomTensile = h.tensileTable || builtWord(b, m, 21) > 0.f;
    // Either factor alone is enough to make the material a gasket.
    h.gasket = m.words.count(31) > 0 || m.words.count(32) > 0;
    const std::string unit = m.us ? " F" : " C";
    std::string holds;
    // Adds one entry such as "yield 100 to 700 F" and nothing when the table is absent. The order
    // of the calls below is the order of the text.
    const auto table = [&](long p, std::string_view what) {
        const auto it = m.tables.find(p);
        if (it == m.tables.end()) return;
        const BankTable& tb = it->second;
        // The range begins at the smaller of the two temperatures, so it is shown in full
        // whichever of them is lower.
        const float low = tb.lowest < tb.first ? tb.lowest : tb.first;
        holds += (holds.empty() ? "" : "; ") + std::string(what) + " " + number(low) + " to " +
                 number(tb.highest) + unit;
    };
    table(146, "allowable stress");
    table(181, "yield");
    table(281, "tensile");
    // Named only when there is no tensile table, because the table's entry already tells the
    // reader that tensile values are held.
    if (!h.tensileTable && builtWord(b, m, 21) > 0.f)
        holds += (holds.empty() ? "" : "; ") + std::string("room-temperature tensile");
    table(231, "modulus");
    table(206, "expansion");
    if (h.gasket) holds += (holds.empty() ? "" : "; ") + std::string("gasket factors m, y");
    out.holds = holds.empty() ? "no values" : holds;
    // Returns before the design codes are asked, as a gasket is listed under all of them.
    if (h.gasket) {
        out.codes = "every code (a gasket)";
        return;
    }
    constexpr std::pair<long, const char*> kCodes[] = {
        {designstress::kAsme, "ASME"},
        {designstress::kRuvoz, "RUVOZ"},
        {designstress::kRuvozSecond, "RUVOZ 2"},
        {designstress::kEn13445, "EN"}};
    // Asks for each code in turn whether a design stress can be formed from the facts in `h`; the
    // order of kCodes is the order of the names on the page.
    for (const auto& [code, name] : kCodes)
        if (designstress::forms(code, m.number, h)) out.codes += (out.codes.empty() ? "" : ", ") + std::string(name);
    if (out.codes.empty()) out.codes = "none";
}

}  // namespace

// Reads each bank twice: a scan of its lines for numbers and names, then a full build for the data
// behind them. The result is one list for all banks, sorted by material number.
std::vector<InputMaterial> bankMaterials(const std::vector<std::string>& bankSources) {
    std::vector<InputMaterial> out;
    for (const std::string& text : bankSources) {
        std::string bank;
        forEachLine(text, [&](std::size_t, std::string_view raw) {
            const std::string_view line = trim(raw);
            const auto [word, rest] = directive(line);
            // The bank's name is copied into each material that follows, so its line has to come
            // before them.
            if (word == "bank") bank = std::string(rest);
            if (word == "material")
                if (const auto n = wholeNumber(trim(rest))) out.push_back({*n, "", bank, "", ""});
            // A name belongs to the material added last, and the first one given is kept.
            if (word == "name" && !out.empty() && out.back().name.empty()) {
                const std::size_t a = rest.find('"'), z = rest.find('"', a + 1);
                // Both quotes must be there; the name is the text between them.
                if (a != std::string_view::npos && z != std::string_view::npos)
                    out.back().name = std::string(rest.substr(a + 1, z - a - 1));
            }
        });
        // The built bank: what each record holds.
        const BankBuild built = buildBank(text);
        // Materials of a bank that does not build stay in the list with number and name, but with
        // empty codes and holdings.
        if (!built.ok()) continue;
        for (const BankMaterial& m : built.materials)
            for (InputMaterial& x : out)
                if (x.number == m.number && x.bank == built.bank) describe(built, m, x);
    }
    std::sort(out.begin(), out.end(),
              [](const InputMaterial& x, const InputMaterial& y) { return x.number < y.number; });
    return out;
}

// Expects a parse without errors. The lookup maps point into `b`, which therefore has to stay
// unchanged while the page is written.
std::string jobInputMarkdown(const JobInputBuild& b, const std::vector<InputMaterial>& materials) {
    std::map<std::string, const InputUnitKind*> units;
    for (const InputUnitKind& u : b.units) units[u.name] = &u;
    std::map<std::string, const InputCodeTable*> tables;
    for (const InputCodeTable& t : b.tables) tables[t.name] = &t;

    std::string md = "# " + b.title + "\n\n";
    md += "<!-- Made by the build (kalvo_databuild jobinput) from data/input/job-input.txt and the "
          "material databanks of data/materials; edit those, not this file. -->\n\n";
    // Joins consecutive text lines into one paragraph and encloses runs of example lines in a code
    // block. The lines A, B, example x, C give the paragraph "A B", a block with x and the
    // paragraph "C".
    auto text = [&](const std::vector<InputTextLine>& lines) {
        bool inExample = false, inParagraph = false;
        for (const InputTextLine& l : lines) {
            // On a change between text and example, an open paragraph has to be closed first, or
            // the block would run into it.
            if (l.example != inExample) {
                if (inParagraph) md += "\n\n";
                inParagraph = false;
                md += l.example ? "```\n" : "```\n\n";
                inExample = l.example;
            }
            if (l.example) {
                md += l.text + "\n";
            } else if (l.text.empty()) {
                if (inParagraph) md += "\n\n";
                inParagraph = false;
            } else {
                md += (inParagraph ? " " : "") + l.text;
                inParagraph = true;
            }
        }
        // Closes whatever is still open, so that the heading written next is not taken for part of
        // a block or paragraph.
        if (inExample) md += "```\n\n";
        if (inParagraph) md += "\n\n";
    };
    text(b.intro);

    md += "## Contents\n\n- [Units](#units)\n";
    // Links go through anchor(), so they match the headings written from the same titles further
    // down.
    for (const InputGroup& g : b.groups) md += "- [" + g.title + "](#" + anchor(g.title) + ")\n";
    md += "- [Codes](#codes)\n- [Materials of the installation](#materials-of-the-installation)\n\n";

    md += "## Units\n\nThe unit system of a job (input 1) decides the unit of every value.\n\n"
          "| kind | US customary (1) | SI (2) | metric (3) | used for |\n|---|---|---|---|---|\n";
    for (const InputUnitKind& u : b.units)
        md += "| " + u.name + " | " + cell(u.us) + " | " + cell(u.si) + " | " + cell(u.metric) +
              " | " + cell(u.what) + " |\n";
    md += "\n";

    for (const InputGroup& g : b.groups) {
        md += "## " + g.title + "\n\n";
        text(g.text);
        // A group may consist of text alone, and then gets no table.
        if (g.rows.empty()) continue;
        md += "| id | meaning | unit |\n|---:|---|---|\n";
        for (const InputRow& r : g.rows) {
            std::string unit;
            if (r.kind == "code") {
                // at() throws for an unknown name. The reference checks in buildJobInput() rule
                // that out for a source without errors.
                const InputCodeTable* t = tables.at(r.table);
                unit = "code: [" + t->title + "](#" + anchor(t->title) + ")";
            } else {
                const InputUnitKind* u = units.at(r.kind);
                unit = u->name;
                // A unit kind with "-" in its US column is shown by name only, without units for
                // the three systems.
                if (u->us != "-") unit += ": " + u->us + ", " + u->si + ", " + u->metric;
            }
            md += "| " + idText(r) + " | " + cell(r.meaning) + " | " + cell(unit) + " |\n";
        }
        md += "\n";
    }

    md += "## Codes\n\nA coded input takes one of the values of its table; 0 or a value left out "
          "takes the default. A value outside the table of an input marked \"checked\" is named "
          "in the status log.\n\n";
    for (const InputCodeTable& t : b.tables) {
        std::string users;
        bool checked = false;
        // Finds the inputs that use this table by going through all rows, so a table does not need
        // to know its users. One checked input is enough to mark the whole table as checked.
        for (const InputGroup& g : b.groups)
            for (const InputRow& r : g.rows)
                if (r.kind == "code" && r.table == t.name) {
                    users += (users.empty() ? "" : ", ") + idText(r);
                    checked = checked || r.check;
                }
        md += "### " + t.title + "\n\nInputs " + (users.empty() ? "none" : users) +
              (checked ? " (checked)" : "") + ".\n\n| code | | meaning |\n|---:|---|---|\n";
        for (const InputCodeRow& r : t.rows)
            md += "| " + std::to_string(r.value) + " | " + cell(r.word) + " | " + cell(r.meaning) + " |\n";
        md += "\n";
    }

    md += "## Materials of the installation\n\nThe material numbers the installation's databanks "
          "hold; a material input takes one of them. \"Design codes\" names the design codes "
          "under which the installation can form a design stress of the material from its data "
          "(the databank's allowable stresses, or the code's rule from the yield and tensile "
          "strengths); \"holds\" lists its tables with their temperature ranges. A job that "
          "names a material under a design code it does not serve, or a number no databank "
          "holds, gets one Error naming the input and the material before any part is designed "
          "(Error 3283, 3280), and the parts of that material are not designed; a part whose "
          "design asks a value its material does not hold (a modulus, an expansion coefficient, "
          "a value beyond a table's range) gets the Error of that value (3061 to 3065; 3460 "
          "above the yield table a design code's rule forms the stress from). The European "
          "plates, seamless tubes and bolting (EN 10028-2 by thickness band, EN 10216-2, EN "
          "10269 by diameter band) hold their 0.2 % proof strength at temperature and Rm; "
          "their modulus and expansion are the ASME II-D carbon-steel values (TM-1 carbon "
          "steels C <= 0.30 %, TE-1 Group 1), the references giving none of their own. Under "
          "ASME rules a number of another design code's databank serves only through the ASME "
          "row of its material grade (SA-516 70 as 2203, 3021 or 24000; SA-179 as 3402; "
          "SA-213 TP304 as 3411).\n\n"
          "| number | material | databank | design codes | holds |\n|---:|---|---|---|---|\n";
    // The names, codes and holdings go through cell(), as a bar in one of them would shift the
    // columns of the row.
    for (const InputMaterial& m : materials)
        md += "| " + std::to_string(m.number) + " | " + cell(m.name) + " | " + m.bank + " | " +
              cell(m.codes) + " | " + cell(m.holds) + " |\n";
    return md;
}

// Like the Markdown writer, this needs a parse without errors. It first writes the checks of the
// names, then collects the code values and tables, and last lists the inputs in ascending order.
std::string jobInputCpp(const JobInputBuild& b) {
    std::string cpp =
        "// Made by kalvo_databuild jobinput from data/input/job-input.txt: the inputs the engine "
        "reads,\n// the code tables it checks them against, and the checks that the names of "
        "core/input_ids.h\n// give the ids the job-input reference documents.\n\n"
        "#include <array>\n\n#include \"core/input_ids.h\"\n#include \"run/inputcheck.h\"\n\n"
        "namespace kalvo::in {\n";
    // Writes one assertion for each name and each id of the row. For ids 10-12 and the name "kBase
    // + #" these say that kBase + 0, + 1 and + 2 equal 10, 11 and 12. A name for a range thus
    // needs the "#", as one constant cannot equal several ids.
    for (const InputGroup& g : b.groups)
        for (const InputRow& r : g.rows)
            for (const std::string& n : r.names)
                for (long k = 0; k <= r.last - r.first; ++k)
                    cpp += "static_assert((" + atPosition(n, k) + ") == " +
                           std::to_string(r.first + k) + ", " +
                           literal("job-input.txt line " + std::to_string(r.line) + ": " + n +
                                   " names input " + std::to_string(r.first + k)) +
                           ");\n";
    // The assertions stand inside kalvo::in so that the names can be written without a qualifier;
    // the tables belong to the outer namespace.
    cpp += "}  // namespace kalvo::in\n\nnamespace kalvo {\n\nnamespace {\n\n";
    std::map<std::string, std::size_t> tableIndex;
    std::string values, tabs;
    // All code values go into one flat array, and each table records where its part starts and how
    // long it is. Tables of 3 and 2 rows get the start and count 0, 3 and 3, 2.
    std::size_t nValues = 0;
    for (std::size_t i = 0; i < b.tables.size(); ++i) {
        const InputCodeTable& t = b.tables[i];
        tableIndex[t.name] = i;
        // Must be written before the rows are counted below, while nValues is still the start of
        // this table.
        tabs += "    {" + literal(t.title) + ", " + std::to_string(nValues) + ", " +
                std::to_string(t.rows.size()) + "},\n";
        for (const InputCodeRow& r : t.rows) {
            values += "    {" + std::to_string(r.value) + ", " + literal(r.word) + "},\n";
            ++nValues;
        }
    }
    std::vector<const InputRow*> rows;
    for (const InputGroup& g : b.groups)
        for (const InputRow& r : g.rows) rows.push_back(&r);
    // A stable sort keeps rows with the same first id in source order, so the same source gives
    // the same file each time.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const InputRow* x, const InputRow* y) { return x->first < y->first; });
    cpp += "constexpr std::array<InputCodeValue, " + std::to_string(nValues) + "> kValues = {{\n" +
           values + "}};\n\n";
    cpp += "constexpr std::array<InputCodeTable, " + std::to_string(b.tables.size()) +
           "> kTables = {{\n" + tabs + "}};\n\n";
    cpp += "constexpr std::array<DocumentedInput, " + std::to_string(rows.size()) +
           "> kInputs = {{\n";
    // The values are set by position, so their order has to follow the members of DocumentedInput.
    // The table is given as its index in kTables, or -1 for an input that is not coded.
    for (const InputRow* r : rows)
        cpp += "    {" + std::to_string(r->first) + ", " + std::to_string(r->last) + ", " +
               (r->kind == "code" ? std::to_string(tableIndex[r->table]) : std::string("-1")) +
               ", " + (r->check ? "true" : "false") + ", " + literal(r->kind) + ", " +
               literal(r->meaning) + "},\n";
    cpp += "}};\n\n}  // namespace\n\n"
           "std::span<const DocumentedInput> documentedInputs() { return kInputs; }\n"
           "std::span<const InputCodeTable> inputCodeTables() { return kTables; }\n"
           "std::span<const InputCodeValue> inputCodeValues() { return kValues; }\n\n"
           "}  // namespace kalvo\n";
    return cpp;
}

// Returns 0 when both files are written, 1 when the source has faults and 2 when a file or the
// folder cannot be read or written; the reason is added to `err`.
int buildJobInputFiles(const std::string& sourcePath, const std::string& materialsFolder,
                       const std::string& markdownPath, const std::string& cppPath,
                       std::string& err) {
    std::string text;
    if (!readWholeFile(sourcePath, text, err)) return 2;
    const JobInputBuild b = buildJobInput(text);
    // Stops before any output, because the writers below rely on the checked references.
    if (!b.ok()) {
        err += formatDiagnostics(sourcePath, b.errors);
        return 1;
    }
    std::vector<std::string> banks;
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    // With an error code the iterator does not throw when the folder cannot be opened: the loop
    // then has nothing to visit, and the test behind it reports the failure.
    for (const auto& entry : std::filesystem::directory_iterator(materialsFolder, ec)) {
        const std::string name = entry.path().filename().string();
        // The ending has nine characters, and the size test demands at least one more in front of
        // it. It also keeps the subtraction from going below zero.
        if (name.size() > 9 && name.substr(name.size() - 9) == ".bank.txt") paths.push_back(entry.path());
    }
    if (ec) {
        err += materialsFolder + ": the materials folder cannot be read\n";
        return 2;
    }
    // The order in which a folder is listed is not specified, so sorting makes the output the same
    // on every machine.
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
        std::string bank;
        if (!readWholeFile(p.string(), bank, err)) return 2;
        banks.push_back(std::move(bank));
    }
    // Both texts are complete before the first file is written. The page goes first, so if writing
    // the C++ file fails, the new page is already in place.
    const std::string md = jobInputMarkdown(b, bankMaterials(banks));
    const std::string cpp = jobInputCpp(b);
    if (!writeWholeFile(markdownPath, std::as_bytes(std::span(md.data(), md.size())), err)) return 2;
    return writeWholeFile(cppPath, std::as_bytes(std::span(cpp.data(), cpp.size())), err) ? 0 : 2;
}

}  // namespace kalvo::databuild
