/*
 * Works out from the source text alone which message numbers the program can post through PUTMSG.
 * The constructor of Scanner turns the source files into tokens and gathers what each one defines:
 * constants, tables, structs and routine bodies. run() first lets the set of wrappers around
 * PUTMSG grow until it settles, then visits the posting calls and tries to resolve the number
 * argument of each to a set of values. What resolves goes to the result's numbers with its place;
 * what does not is listed as unread. The matching is on token text, without types or scopes, so
 * the helpers depend on the shape the code is written in.
 */
#include "support/posted_messages.h"

#include <optional>
#include <set>

#include "support/files.h"
#include "support/source_scan.h"

namespace kalvo::test {

namespace fs = std::filesystem;

namespace {

using Numbers = std::set<long>;
using Range = std::pair<std::size_t, std::size_t>;

// A routine that posts: its name and the argument (from 0) that carries the number.
struct Poster {
    std::string name;
    // Counted from 0, so the 1 given for PUTMSG means its second argument.
    std::size_t arg = 0;
};

// A function or lambda defined in a file: name, parameter names, body braces.
struct Definition {
    std::string name;
    // Kept by position, so an index here is also the index of the argument in a call. An entry is
    // "" when the parameter does not end in an identifier, as "char t[4]" does not.
    std::vector<std::string> params;
    // Token indexes of the body's "{" and "}", not offsets in the text.
    std::size_t open = 0, close = 0;
};

// Words that may stand directly before a call. Another identifier there is taken for a type, which
// makes "void f(" a declaration while "return f(" stays a call.
bool isKeywordBeforeCall(const std::string& s) {
    return s == "return" || s == "else" || s == "do" || s == "case" || s == "co_return";
}

// Accepts plain decimal digits; "0x10" or "12L" gives nothing. The limit of 9 digits keeps stol in
// range even where long has 32 bits, since 999999999 is below 2147483647.
std::optional<long> integer(const std::string& s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stol(s);
}

struct File {
    fs::path path;
    std::string rel;     // the path below src/
    std::string folder;  // the folder below src/
    std::vector<Token> t;
    // Keyed by the bare name whatever scope it stands in; a later constant of the same name
    // replaces the earlier one.
    std::map<std::string, long> constants;
    std::vector<std::string> includes;  // the quoted includes, as written (below src/)
    // The index refers to the tokens in t, so t must stay unchanged after the tables are read.
    std::map<std::string, std::size_t> arrays;  // name -> "{" of its initializer
    std::map<std::string, std::vector<std::string>> structs;  // name -> fields in order
    std::vector<Definition> defs;
    std::vector<Poster> posters;  // the wrappers defined in this file

    std::string where(std::size_t i) const { return rel + ":" + std::to_string(t[i].line); }
    // The bound check lets callers look several tokens ahead without testing the end. It also
    // covers i - 1 at i = 0: the unsigned index wraps to a huge value and the answer is false.
    bool is(std::size_t i, const char* s) const { return i < t.size() && t[i].text == s; }
    bool ident(std::size_t i) const { return i < t.size() && t[i].kind == Token::Ident; }
};

class Scanner {
  public:
    explicit Scanner(const fs::path& src) {
        for (const fs::path& p : sourceFiles(src)) {
            File f;
            f.path = p;
            f.rel = fs::relative(p, src).generic_string();
            f.folder = fs::relative(p.parent_path(), src).generic_string();
            const std::string text = readFile(p);
            f.t = tokenize(text);
            // Includes are taken from the raw text. The search string is 10 characters long, so at
            // + 10 is the first character of the path; includes in angle brackets do not match.
            for (std::size_t at = text.find("#include \""); at != std::string::npos;
                 at = text.find("#include \"", at + 1)) {
                const std::size_t b = at + 10, e = text.find('"', b);
                if (e != std::string::npos) f.includes.push_back(text.substr(b, e - b));
            }
            files_.push_back(std::move(f));
        }
        for (File& f : files_) {
            // Message numbers come from this one header, recognised by its path below the source
            // root; moving or renaming it would leave msgno_ empty.
            if (f.rel == "core/codes.h") readMessageNumbers(f);
            readConstants(f);
            readArrays(f);
            readStructs(f);
            readDefinitions(f);
        }
    }

    PostedMessages run() {
        // Must come before the visit below: forEachPost recognises wrappers by the posters lists
        // that this call fills.
        findWrappers();
        PostedMessages out;
        for (File& f : files_) {
            forEachPost(f, [&](std::size_t at, const Range& arg, const Definition* in) {
                // Inside a wrapper the number is not known yet. The calls of the wrapper are
                // visited as posts of their own, so this one is neither counted nor reported.
                if (passesParameterOn(f, arg, in)) return;
                auto n = resolve(f, arg);
                // Tried second, for an argument that is a local variable: resolve() knows
                // constants and tables but not what a routine assigns.
                if (!n) n = fromAssignments(f, arg, in);
                if (n) {
                    // A number of 0 or less posts nothing.
                    for (long v : *n)
                        if (v > 0) out.numbers.emplace(v, f.where(at));
                } else if (!filledByRoutine(f, arg)) {
                    // Reached when nothing gave a number and no routine of the file has a
                    // parameter named like the posted field. The argument's text is kept so that
                    // the reader of the result can see what was not understood.
                    out.unread.push_back({f.where(at), joined(f.t, arg.first, arg.second)});
                }
            });
        }
        return out;
    }

  private:
    // The message numbers of core/codes.h: the constants of its "msgno" namespaces.
    void readMessageNumbers(const File& f) {
        // Used as a stack: a namespace is pushed at its name and popped once the scan has passed
        // its closing brace, so the back is the innermost one still open.
        std::vector<std::pair<std::string, std::size_t>> open;  // namespace name, its "}"
        for (std::size_t i = 0; i < f.t.size(); ++i) {
            if (f.is(i, "namespace") && f.ident(i + 1)) {
                std::size_t j = i + 1;
                std::string last;
                while (f.ident(j) && (last = f.t[j].text, f.is(j + 1, "::"))) j += 2;
                // For "namespace a::msgno {" the last part, "msgno", is the name kept. A namespace
                // alias has no "{" here and is not pushed.
                if (f.is(j + 1, "{")) open.emplace_back(last, closing(f.t, j + 1));
            }
            while (!open.empty() && i > open.back().second) open.pop_back();
            const bool inMsgno = !open.empty() && open.back().first == "msgno";
            // The literal must be followed directly by ";" or ",". "a = 5 + 1;" is thus left out
            // instead of being recorded as 5.
            if (inMsgno && f.ident(i) && f.is(i + 1, "=") && f.t[i + 2].kind == Token::Number &&
                (f.is(i + 3, ";") || f.is(i + 3, ",")))
                if (const auto v = integer(f.t[i + 2].text)) msgno_[f.t[i].text] = *v;
        }
    }

    // Integer constants of the file: "constexpr <type> a = 1, b = 2;".
    static void readConstants(File& f) {
        for (std::size_t i = 0; i < f.t.size(); ++i) {
            if (!f.is(i, "constexpr")) continue;
            std::size_t j = i + 1;
            int depth = 0;
            // Stops at the first ";" or "{" outside brackets, so the scan of a constexpr function
            // ends where its body opens. For "constexpr long a = 1, b = 2;" it runs through both
            // declarators and records a as 1 and b as 2.
            for (; j < f.t.size() && !(depth == 0 && (f.is(j, ";") || f.is(j, "{"))); ++j) {
                if (f.is(j, "(") || f.is(j, "[")) ++depth;
                if (f.is(j, ")") || f.is(j, "]")) --depth;
                // Depth 0 keeps default arguments such as "(int n = 3)" from being taken for
                // constants of the file.
                if (depth == 0 && f.ident(j) && f.is(j + 1, "=") && j + 2 < f.t.size() &&
                    f.t[j + 2].kind == Token::Number && (f.is(j + 3, ";") || f.is(j + 3, ",")))
                    if (const auto v = integer(f.t[j + 2].text)) f.constants[f.t[j].text] = *v;
            }
        }
    }

    // Arrays with an initializer: "name[...] = {" and "std::array<...> name = {".
    static void readArrays(File& f) {
        for (std::size_t i = 0; i + 2 < f.t.size(); ++i) {
            if (!f.ident(i)) continue;
            std::size_t j = i + 1;
            while (f.is(j, "[")) j = closing(f.t, j) + 1;
            // True when the loop above stepped over at least one "[...]" after the name.
            const bool bracketed = j > i + 1;
            // A ">" before the name is taken as the end of a template type, so another container
            // written "type<...> name = {" is recorded as well.
            const bool stdArray = i >= 1 && f.is(i - 1, ">");
            if ((bracketed || stdArray) && f.is(j, "=") && f.is(j + 1, "{"))
                f.arrays[f.t[i].text] = j + 1;
        }
    }

    // Structs and their data members in order.
    static void readStructs(File& f) {
        for (std::size_t i = 0; i + 2 < f.t.size(); ++i) {
            // The "{" must follow the name directly; a struct with a base class is not recorded.
            if (!f.is(i, "struct") || !f.ident(i + 1) || !f.is(i + 2, "{")) continue;
            const std::size_t end = closing(f.t, i + 2);
            // The order matters: fromStructTables uses a field's position here as its position in
            // a braced initializer.
            std::vector<std::string> fields;
            std::size_t k = i + 3;
            while (k < end) {
                // One member declaration up to ";" at depth 0; a function member has "(".
                std::size_t e = k;
                bool function = false;
                std::vector<std::string> names;
                while (e < end && !f.is(e, ";")) {
                    if (f.is(e, "(")) function = true;
                    if (f.is(e, "{") || f.is(e, "(") || f.is(e, "[")) {
                        // Jumps over the bracketed part as a whole, so that a ";" or a name inside
                        // it is not read as part of the member list.
                        e = closing(f.t, e) + 1;
                        if (function) break;
                        continue;
                    }
                    if (f.ident(e) && (f.is(e + 1, ",") || f.is(e + 1, ";") || f.is(e + 1, "=") ||
                                       f.is(e + 1, "{") || f.is(e + 1, "[")))
                        names.push_back(f.t[e].text);
                    ++e;
                }
                if (!function) fields.insert(fields.end(), names.begin(), names.end());
                k = e + 1;
            }
            f.structs[f.t[i + 1].text] = fields;
        }
    }

    // Functions and lambdas with a body: "name(params) [qualifiers] {" and
    // "name = [captures](params) {".
    static void readDefinitions(File& f) {
        for (std::size_t i = 0; i + 1 < f.t.size(); ++i) {
            if (!f.ident(i)) continue;
            std::size_t open = i + 1;
            // For "post = [&](long n) {" this moves past the capture list to the "(" of the
            // parameters; for a plain function the "(" is the next token.
            if (f.is(i + 1, "=") && f.is(i + 2, "[")) open = closing(f.t, i + 2) + 1;
            if (!f.is(open, "(")) continue;
            const std::size_t close = closing(f.t, open);
            std::size_t b = close + 1;
            while (b < f.t.size() && (f.is(b, "const") || f.is(b, "override") ||
                                      f.is(b, "noexcept") || f.is(b, "mutable")))
                ++b;
            if (f.is(b, "->"))
                while (b < f.t.size() && !f.is(b, "{") && !f.is(b, ";")) ++b;
            // Without a body it is a declaration or an ordinary call, which defines nothing.
            if (!f.is(b, "{")) continue;
            if (i > 0 && (f.is(i - 1, ".") || f.is(i - 1, "->"))) continue;
            if (i > 0 && f.ident(i - 1) && isKeywordBeforeCall(f.t[i - 1].text)) continue;
            const std::string& n = f.t[i].text;
            // Control statements have the same shape as a definition, "if (...) {", and would
            // otherwise count as enclosing routines and hide the real one.
            if (n == "if" || n == "for" || n == "while" || n == "switch" || n == "catch") continue;
            Definition d;
            d.name = n;
            for (const Range& p : splitArgs(f.t, open)) {
                // The name is the last token before a default value: in "long number = 0" the end
                // moves back to the "=", and the token before it is "number".
                std::size_t e = p.second;
                for (std::size_t k = p.first; k < p.second; ++k)
                    if (f.is(k, "=")) {
                        e = k;
                        break;
                    }
                d.params.push_back(e > p.first && f.ident(e - 1) ? f.t[e - 1].text : "");
            }
            d.open = b;
            d.close = closing(f.t, b);
            f.defs.push_back(std::move(d));
        }
    }

    // The innermost body around the token, found as the enclosing one that opens last, so a post
    // in a lambda belongs to the lambda and not to the function around it. Null outside every
    // recorded body.
    const Definition* enclosing(const File& f, std::size_t at) const {
        const Definition* best = nullptr;
        for (const Definition& d : f.defs)
            if (d.open < at && at < d.close && (!best || d.open > best->open)) best = &d;
        return best;
    }

    // The posters a file sees: PUTMSG, its own wrappers, and the wrappers of its folder
    // whose names it does not define itself.
    std::vector<Poster> visible(const File& f) const {
        std::vector<Poster> v = {{"PUTMSG", 1}};
        v.insert(v.end(), f.posters.begin(), f.posters.end());
        for (const File& g : files_) {
            if (&g == &f || g.folder != f.folder) continue;
            for (const Poster& p : g.posters) {
                // A name already in the list wins, and so does a routine this file defines itself:
                // a local helper that merely shares a wrapper's name must not be read as that
                // wrapper.
                bool own = false;
                for (const Poster& q : v) own = own || q.name == p.name;
                for (const Definition& d : f.defs) own = own || d.name == p.name;
                if (!own) v.push_back(p);
            }
        }
        return v;
    }

    // Every call of a poster in the file: the call's name token, its number argument, the
    // routine it stands in.
    template <typename Visit>
    void forEachPost(const File& f, Visit visit) const {
        const std::vector<Poster> posters = visible(f);
        for (std::size_t i = 0; i + 1 < f.t.size(); ++i) {
            if (!f.ident(i) || !f.is(i + 1, "(")) continue;
            const Poster* p = nullptr;
            for (const Poster& q : posters)
                if (q.name == f.t[i].text) p = &q;
            if (!p || !isCall(f, i)) continue;
            const auto args = splitArgs(f.t, i + 1);
            // A call with too few arguments to hold the number is passed over, for instance one of
            // an overload with the same name.
            if (args.size() <= p->arg) continue;
            visit(i, args[p->arg], enclosing(f, i));
        }
    }

    // A call, not the name of a definition or a declaration.
    static bool isCall(const File& f, std::size_t i) {
        if (i > 0) {
            const Token& b = f.t[i - 1];
            // Calls on an object are left out: a member function that shares a poster's name is a
            // different routine.
            if (b.text == "." || b.text == "->" || b.text == "~") return false;
            if (b.kind == Token::Ident && !isKeywordBeforeCall(b.text)) return false;
            // A single "&" or "*" before the name reads as the end of a return type, as in "T&
            // f(". When the token before it is the same sign, the pair is an operator and the call
            // still counts.
            if ((b.text == "&" || b.text == "*") && !(i > 1 && f.t[i - 2].text == b.text))
                return false;
            // Tells "void ns::f(" from "return ns::f(": a type before the qualifier makes it a
            // definition, a keyword leaves it a call.
            if (b.text == "::" && i > 2 && f.ident(i - 3) && !isKeywordBeforeCall(f.t[i - 3].text))
                return false;
        }
        const std::size_t close = closing(f.t, i + 1);
        if (f.is(close + 1, "{") || f.is(close + 1, "const") || f.is(close + 1, "override"))
            return false;
        // A declaration's parameters hold a type before a name.
        for (const Range& a : splitArgs(f.t, i + 1))
            for (std::size_t k = a.first; k + 1 < a.second; ++k)
                if (f.ident(k) && f.ident(k + 1) && !isKeywordBeforeCall(f.t[k].text))
                    return false;
        return true;
    }

    // The argument is one of the enclosing routine's parameters, perhaps cast: the routine
    // is a wrapper, whose own calls give the number.
    static std::optional<std::size_t> parameterOf(const File& f, const Range& a,
                                                  const Definition* in) {
        // Outside a routine there are no parameters to pass on.
        if (!in) return std::nullopt;
        std::size_t first = a.first, last = a.second;
        if (f.is(first, "static_cast") && f.is(last - 1, ")")) {
            std::size_t k = first;
            while (k < last && !f.is(k, "(")) ++k;
            // Narrows "static_cast<int>(n)" to the "n" between the parentheses.
            first = k + 1;
            last = last - 1;
        }
        // The parameter must stand alone. An expression such as "n + 1" is not passed on
        // unchanged, so the callers' arguments would not be the posted numbers.
        if (last != first + 1 || !f.ident(first)) return std::nullopt;
        for (std::size_t k = 0; k < in->params.size(); ++k)
            if (in->params[k] == f.t[first].text) return k;
        return std::nullopt;
    }
    static bool passesParameterOn(const File& f, const Range& a, const Definition* in) {
        return parameterOf(f, a, in).has_value();
    }

    // Repeats until a round adds nothing, because each new wrapper can reveal another: if a(n)
    // calls PUTMSG with n, a is found first, and b(n) calling a(n) may need a further round. It
    // ends because a file takes each name once and the names come from its finite list of
    // definitions.
    void findWrappers() {
        for (bool grew = true; grew;) {
            grew = false;
            for (File& f : files_) {
                std::vector<Poster> found;
                forEachPost(f, [&](std::size_t, const Range& a, const Definition* in) {
                    if (const auto k = parameterOf(f, a, in)) found.push_back({in->name, *k});
                    // A field posted from a table filled by a routine whose parameter has
                    // the field's name: that routine's calls give the numbers.
                    if (const auto field = tableField(f, a); field && !fromStructTables(f, *field))
                        for (const Definition& d : f.defs)
                            for (std::size_t k = 0; k < d.params.size(); ++k)
                                if (d.params[k] == *field) found.push_back({d.name, k});
                });
                for (const Poster& p : found) {
                    bool known = false;
                    // One entry per name: the first argument position found for a wrapper is the
                    // one kept.
                    for (const Poster& q : f.posters) known = known || q.name == p.name;
                    if (!known && p.name != "PUTMSG") {
                        f.posters.push_back(p);
                        grew = true;
                    }
                }
            }
        }
    }

    // A local variable of the routine: every value assigned to it there ("number = ...;",
    // its declaration too); 0, which posts nothing, is left out.
    std::optional<Numbers> fromAssignments(const File& f, const Range& a,
                                           const Definition* in) const {
        // Handles a plain one-token name inside a recorded routine and leaves other arguments to
        // the caller.
        if (!in || a.second != a.first + 1 || !f.ident(a.first)) return std::nullopt;
        const std::string& name = f.t[a.first].text;
        Numbers out;
        bool any = false;
        for (std::size_t k = in->open; k < in->close; ++k) {
            // Skips comparisons ("n == 3") and assignments to a member of that name ("x.n = 3").
            if (f.t[k].text != name || !f.is(k + 1, "=") || f.is(k + 2, "=") || f.is(k - 1, "."))
                continue;
            std::size_t e = k + 2;
            while (e < in->close && !f.is(e, ";")) {
                // Steps over brackets so that a ";" inside a lambda or braces does not end the
                // assigned value early.
                if (f.is(e, "(") || f.is(e, "[") || f.is(e, "{")) e = closing(f.t, e);
                ++e;
            }
            const auto n = resolve(f, {k + 2, e});
            // One assignment that cannot be read spoils the whole answer, so the post is reported
            // as unread instead of with part of its numbers. With "long n = 0; if (bad) n = 12;"
            // both are read and the result is 12 alone.
            if (!n) return std::nullopt;
            for (long v : *n)
                if (v != 0) out.insert(v);
            any = true;
        }
        // A variable that is assigned nothing but 0 also gives no answer.
        if (!any || out.empty()) return std::nullopt;
        return out;
    }

    // "x.field" or "x_.field": the field's name.
    static std::optional<std::string> tableField(const File& f, const Range& a) {
        // Exactly three tokens: "p->field" and "a.b.field" are not matched.
        if (a.second == a.first + 3 && f.ident(a.first) && f.is(a.first + 1, ".") &&
            f.ident(a.first + 2))
            return f.t[a.first + 2].text;
        return std::nullopt;
    }

    // Such a post is not reported as unread because findWrappers makes the routine with that
    // parameter a poster, and its calls are then resolved like others.
    bool filledByRoutine(const File& f, const Range& a) const {
        const auto field = tableField(f, a);
        if (!field) return false;
        for (const Definition& d : f.defs)
            for (const std::string& p : d.params)
                if (p == *field) return true;
        return false;
    }

    // The values of a field over the file's tables of structs that have it.
    std::optional<Numbers> fromStructTables(const File& f, const std::string& field) const {
        Numbers out;
        bool any = false;
        for (const auto& [type, fields] : f.structs) {
            // The size serves as "not found"; a struct without the field is skipped below.
            std::size_t idx = fields.size();
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (fields[k] == field) idx = k;
            if (idx == fields.size()) continue;
            for (const Instance& init : instances(f, type))
                for (const Range& elem : elements(f, init)) {
                    const auto parts = splitArgs(f.t, elem.first);
                    // An initializer may stop before the field. With fields name and number, the
                    // element {"x", 12} has two parts and index 1 gives 12, while {"x"} has no
                    // part to read.
                    if (parts.size() <= idx) continue;
                    if (const auto n = resolve(f, parts[idx])) {
                        out.insert(n->begin(), n->end());
                        any = true;
                    }
                }
        }
        if (!any) return std::nullopt;
        return out;
    }

    // The initializer braces of objects of a struct type: "T x{...}", "T x = {...}",
    // "T x[] = {{...}, ...}" and "std::array<T, N> x = {{{...}, ...}}".
    struct Instance {
        std::size_t brace;
        // Tells elements() whether the brace holds a list of objects or is itself the one object.
        bool array;
    };
    static std::vector<Instance> instances(const File& f, const std::string& type) {
        std::vector<Instance> out;
        for (std::size_t i = 0; i + 2 < f.t.size(); ++i) {
            // Leaves out the struct's own definition, whose "{" would otherwise look like an
            // initializer.
            if (f.t[i].text != type || f.is(i - 1, "struct")) continue;
            std::size_t j = i + 1;
            // A comma after the type means it stands in a template argument list: from "T, 3> x"
            // the scan goes on behind the ">" to reach the name.
            if (f.is(j, ",")) {  // std::array<T, N> x
                while (j < f.t.size() && !f.is(j, ">") && !f.is(j, ";")) ++j;
                ++j;
            }
            if (!f.ident(j)) continue;
            ++j;
            bool array = false;
            while (f.is(j, "[")) {
                j = closing(f.t, j) + 1;
                array = true;
            }
            if (f.is(j, "=")) ++j;
            if (!f.is(j, "{")) continue;
            if (f.is(i + 1, ",")) array = true;
            out.push_back({j, array});
        }
        return out;
    }
    // The element braces of an instance: an array's elements (through the extra braces of
    // std::array), or the single object.
    static std::vector<Range> elements(const File& f, const Instance& init) {
        std::vector<Range> out;
        if (!init.array) {
            out.emplace_back(init.brace, closing(f.t, init.brace));
            return out;
        }
        auto parts = splitArgs(f.t, init.brace);
        // Removes the extra level std::array may have. {{{1, 2}, {3, 4}}} has one part whose own
        // first part is a brace, so the two inner lists become the elements. In {{1, 2}} the inner
        // part starts with 1, so it stays a single element.
        if (parts.size() == 1 && f.is(parts[0].first, "{") &&
            closing(f.t, parts[0].first) + 1 == parts[0].second) {
            const auto inner = splitArgs(f.t, parts[0].first);
            if (!inner.empty() && f.is(inner[0].first, "{")) parts = inner;
        }
        for (const Range& p : parts)
            if (f.is(p.first, "{")) out.emplace_back(p.first, closing(f.t, p.first));
        return out;
    }

    // The numbers an argument can be, or nothing when the scan cannot tell.
    std::optional<Numbers> resolve(const File& f, Range a) const {
        // Outer parentheses and casts.
        while (a.second > a.first && f.is(a.first, "(") && closing(f.t, a.first) == a.second - 1)
            a = {a.first + 1, a.second - 1};
        // The range excludes its second index, so a.second - 1 is the last token, here the ")" of
        // the cast. What stands inside is resolved afresh.
        if (f.is(a.first, "static_cast") && f.is(a.second - 1, ")")) {
            std::size_t k = a.first;
            while (k < a.second && !f.is(k, "(")) ++k;
            return resolve(f, {k + 1, a.second - 1});
        }
        if (a.second <= a.first) return std::nullopt;
        // A condition: either branch.
        int depth = 0;
        // Looks for a "?" outside brackets. "c ? 1 : d ? 2 : 3" splits at the first "?" and its
        // ":", and the right side splits again, giving 1, 2 and 3.
        for (std::size_t k = a.first; k < a.second; ++k) {
            if (f.is(k, "(") || f.is(k, "[") || f.is(k, "{")) ++depth;
            if (f.is(k, ")") || f.is(k, "]") || f.is(k, "}")) --depth;
            if (depth == 0 && f.is(k, "?")) {
                std::size_t colon = k + 1;
                for (int d = 0; colon < a.second; ++colon) {
                    if (f.is(colon, "(") || f.is(colon, "[")) ++d;
                    if (f.is(colon, ")") || f.is(colon, "]")) --d;
                    if (d == 0 && f.is(colon, ":")) break;
                }
                const auto x = resolve(f, {k + 1, colon});
                const auto y = resolve(f, {colon + 1, a.second});
                // Both branches must be known; a set holding one of them would hide that the other
                // can be posted too.
                if (!x || !y) return std::nullopt;
                Numbers n = *x;
                n.insert(y->begin(), y->end());
                return n;
            }
        }
        if (a.second == a.first + 1 && f.t[a.first].kind == Token::Number) {
            if (const auto v = integer(f.t[a.first].text)) return Numbers{*v};
            return std::nullopt;
        }
        // A name, perhaps qualified.
        std::size_t k = a.first;
        // A qualified name skips the file's own constants and is looked up by its last part, so
        // "msgno::kName" is searched as "kName".
        bool qualified = false;
        while (f.ident(k) && f.is(k + 1, "::")) {
            k += 2;
            qualified = true;
        }
        if (k + 1 == a.second && f.ident(k)) {
            const std::string& n = f.t[k].text;
            // The order decides between equal names: the file's own constant first, then the
            // message numbers, then constants of included headers.
            if (!qualified)
                if (auto c = f.constants.find(n); c != f.constants.end()) return Numbers{c->second};
            if (auto m = msgno_.find(n); m != msgno_.end()) return Numbers{m->second};
            if (const auto c = includedConstant(f, n)) return Numbers{*c};
            return std::nullopt;
        }
        // An element of a table of the file: every element the table holds.
        if (f.ident(a.first) && f.is(a.first + 1, "[")) {
            // The subscripts are stepped over without being evaluated. For a table {{1, 2}, {3,
            // 4}}, "t[i][0]" gives all four numbers, which is more than the call can post but
            // misses none.
            std::size_t e = a.first + 1;
            while (f.is(e, "[")) e = closing(f.t, e) + 1;
            const auto arr = f.arrays.find(f.t[a.first].text);
            if (e != a.second || arr == f.arrays.end()) return std::nullopt;
            Numbers out;
            if (!leaves(f, arr->second, out)) return std::nullopt;
            return out;
        }
        if (const auto field = tableField(f, a)) return fromStructTables(f, *field);
        return std::nullopt;
    }

    // A constant of a header the file includes (directly or through its own header).
    std::optional<long> includedConstant(const File& f, const std::string& name,
                                         int depth = 0) const {
        // Follows includes three levels deep, counting the file's own as the first. The limit also
        // ends the search when headers include each other.
        if (depth > 2) return std::nullopt;
        for (const std::string& inc : f.includes)
            for (const File& h : files_) {
                if (h.rel != inc) continue;
                if (auto c = h.constants.find(name); c != h.constants.end()) return c->second;
                if (const auto c = includedConstant(h, name, depth + 1)) return c;
            }
        return std::nullopt;
    }

    // Every leaf of a (nested) initializer list resolved; false when one is not.
    bool leaves(const File& f, std::size_t open, Numbers& out) const {
        // Nested lists are flattened into one set. On false, out may already hold some numbers, so
        // callers must discard it, as resolve() does.
        for (const Range& p : splitArgs(f.t, open)) {
            if (f.is(p.first, "{")) {
                if (!leaves(f, p.first, out)) return false;
                continue;
            }
            const auto n = resolve(f, p);
            if (!n) return false;
            out.insert(n->begin(), n->end());
        }
        return true;
    }

    // Filled by the constructor; afterwards run() changes nothing in it but the posters lists.
    // Files are told apart by address and definitions are handed around as pointers, so elements
    // must not be added or moved while a scan runs.
    std::vector<File> files_;
    // Keyed by the bare name, so constants from separate msgno namespaces share one map and a
    // repeated name keeps the last value read.
    std::map<std::string, long> msgno_;
};

}  // namespace

// Each call reads the source tree again; nothing is kept between calls.
PostedMessages scanPostedMessages(const fs::path& src) {
    return Scanner(src).run();
}

}  // namespace kalvo::test
