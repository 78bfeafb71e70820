#include "sweep/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "support/files.h"
#include "support/job_file.h"
#include "support/run_reading.h"

namespace kalvo::sweep {

namespace fs = std::filesystem;
using test::textLines;
using test::words;

namespace {
namespace generator {

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b + 1 - a);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string f; std::getline(in, f, sep);) out.push_back(trim(f));
    return out;
}

Setting setting(const std::string& word) {
    const auto eq = word.find('=');
    if (eq == std::string::npos || eq == 0) throw std::runtime_error("not ID=VALUE: " + word);
    return {word.substr(0, eq), word.substr(eq + 1)};
}

// The factor from US customary units to the units of `u` of a unit kind of the job-input
// reference (temperature apart); 0 for a kind that has no unit.
double factorFromUs(const std::string& kind, Units u) {
    if (u == Units::US) return 1.0;
    const bool metric = u == Units::Metric;
    constexpr double kPsiToNmm2 = 0.00689475729, kPsiToKgfmm2 = 0.000703069578;
    if (kind == "length" || kind == "offset") return 25.4;
    if (kind == "pressure")
        return metric ? 0.0703069578 : u == Units::SiCode3 ? kPsiToNmm2 : 10.0 * kPsiToNmm2;
    if (kind == "stress") return metric ? kPsiToKgfmm2 : kPsiToNmm2;
    if (kind == "modulus") return (metric ? kPsiToKgfmm2 : kPsiToNmm2) * 1000.0;
    if (kind == "expansion") return 1.8;
    if (kind == "area") return 645.16;
    if (kind == "surface") return 0.09290304;
    if (kind == "stiffness") return metric ? 0.0178579673 : 0.175126835;
    if (kind == "tube-length") return 304.8;
    if (kind == "height") return 0.3048;
    if (kind == "force") return metric ? 0.45359237 : 4.44822162;
    if (kind == "moment") return metric ? 11.5212462 : 112.984829;
    if (kind == "density") return 16.0184634;
    if (kind == "weight") return 0.45359237;
    return 0.0;
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// The value of the application record (its last field), the unit system of a job that does
// not give input 1.
std::string applicationValue(const std::string& text) {
    for (const std::string& l : textLines(text))
        if (l.rfind("\"[BeginApplication]\"", 0) == 0) return l.substr(l.rfind(',') + 1);
    return "";
}

std::string withApplicationValue(const std::string& text, const std::string& value) {
    std::string out;
    for (const std::string& l : textLines(text))
        out += (l.rfind("\"[BeginApplication]\"", 0) == 0 ? l.substr(0, l.rfind(',') + 1) + value
                                                          : l) +
               "\n";
    return out;
}

// The system of a unit-system code with the design code (3 keeps its pressures in N/mm2).
Units unitsFor(long system, long designCode) {
    if (system == 3) return Units::Metric;
    if (system == 2) return designCode == 3 ? Units::SiCode3 : Units::SI;
    return Units::US;
}

long systemCode(Units u) {
    return u == Units::US ? 1 : u == Units::Metric ? 3 : 2;
}

Units unitsNamed(const std::string& w) {
    if (w == "US") return Units::US;
    if (w == "SI") return Units::SI;
    if (w == "metric") return Units::Metric;
    throw std::runtime_error("no unit system " + w + " (US, SI, metric)");
}

// The pseudo-settings of an axis value: units=SYSTEM and twin=SYSTEM.
bool pseudo(const Setting& s) {
    return s.id == "units" || s.id == "twin";
}

}  // namespace generator
}  // namespace

using namespace generator;

std::string unitsName(Units u) {
    return u == Units::US ? "US" : u == Units::Metric ? "metric" : "SI";
}

std::string describe(const Job& job) {
    std::string d = job.base + " units=" + unitsName(job.units);
    for (const Setting& s : job.settings) d += " " + s.id + "=" + s.value;
    if (!job.twin.empty()) d += " twin=" + job.twin;
    return d;
}

std::vector<Setting> builtThicknesses(const std::vector<std::string>& results) {
    std::vector<Setting> out;
    for (const std::string& l : results)
        if (l.rfind("ShlCylActThk,", 0) == 0) {
            const auto f = split(l, ',');
            if (f.size() >= 2 && std::strtod(f[1].c_str(), nullptr) > 0) out.push_back({"456", f[1]});
        }
    std::vector<double> plates;
    if (test::resultList(results, "ArTubShActThk", plates))
        for (std::size_t k = 0; k < plates.size() && k < 2; ++k)
            if (plates[k] > 0) out.push_back({k == 0 ? "1032" : "1082", number(plates[k])});
    return out;
}

Job withSettings(Job job, const std::vector<Setting>& settings) {
    for (const Setting& s : settings) {
        const auto at = std::find_if(job.settings.begin(), job.settings.end(),
                                     [&](const Setting& t) { return t.id == s.id; });
        if (at == job.settings.end())
            job.settings.push_back(s);
        else
            at->value = s.value;
    }
    return job;
}

Catalog::Catalog(const fs::path& source) {
    // The unit kind of each input id of the reference; an id listed with two kinds has none
    // here (its values are left as they are).
    for (const std::string& l : textLines(test::readFile(source / "data/input/job-input.txt"))) {
        if (l.rfind("id ", 0) != 0) continue;
        const auto f = split(l.substr(3), '|');
        if (f.size() < 3) continue;
        const std::string kind = words(f[2]).empty() ? "" : words(f[2])[0];
        const auto dash = f[0].find('-');
        const long first = std::stol(f[0]);
        const long last = dash == std::string::npos ? first : std::stol(f[0].substr(dash + 1));
        for (long id = first; id <= last; ++id) {
            const auto at = kinds_.find(id);
            kinds_[id] = at == kinds_.end() || at->second == kind ? kind : "";
        }
    }
    // The bases: the example jobs that design a unit, then each whole-unit job case that is a
    // design, with its overrides, unless it is an example's job as it stands.
    // (E101 gives no dimensions: each of its runs is refused with its Errors.)
    for (const char* e : {"E102", "E103", "E104", "E105"})
        if (fs::is_regular_file(source / "examples" / (std::string(e) + ".VMT")))
            bases_.push_back({e, source / "examples" / (std::string(e) + ".VMT"), {}});
    std::vector<fs::path> cases;
    for (const auto& d : fs::directory_iterator(source / "tests/jobs"))
        if (d.path().filename().string().rfind("whole-", 0) == 0) cases.push_back(d.path());
    std::sort(cases.begin(), cases.end());
    for (const fs::path& dir : cases) {
        Base b{dir.filename().string(), {}, {}};
        bool design = true;
        for (const std::string& l : textLines(test::readFile(dir / "expect.txt"))) {
            const auto w = words(l);
            if (w.empty()) continue;
            if (w[0] == "job" && w.size() > 1)
                b.job = w[1][0] == '@' ? source / w[1].substr(1) : dir / w[1];
            if (w[0] == "input" && w.size() > 2) b.overrides.push_back({w[1], w[2]});
            if (w[0] == "not-a-design") design = false;
        }
        const bool example = std::any_of(bases_.begin(), bases_.end(), [&](const Base& e) {
            return fs::equivalent(e.job, b.job) && b.overrides.empty();
        });
        if (design && !example) bases_.push_back(b);
    }
    for (const Base& b : bases_) baseCode3_.push_back(jobUnits(b.name, "", {}) == Units::SiCode3);
    // The axes: "axis NAME | VALUE | VALUE ...", each value "-" (the base's) or ID=V words.
    const fs::path sweep = source / "tests/sweep";
    for (const std::string& l : textLines(test::readFile(sweep / "axes.txt"))) {
        // "random-axis NAME | ...": an axis of the random mode alone, after every axis of the
        // covering sample (which so stays the same jobs).
        const bool randomOnly = l.rfind("random-axis ", 0) == 0;
        if (l.rfind("axis ", 0) != 0 && !randomOnly) continue;
        if (!randomOnly && !axes_.empty() && axes_.back().randomOnly)
            throw std::runtime_error("axes: axis " + l.substr(5) +
                                     " comes after an axis of the random mode alone");
        const auto f = split(l.substr(randomOnly ? 12 : 5), '|');
        Axis a{f[0], {}, {}, randomOnly};
        for (std::size_t k = 1; k < f.size(); ++k) {
            AxisValue v;
            if (f[k] != "-")
                for (const std::string& w : words(f[k])) v.push_back(setting(w));
            a.values.push_back(v);
            a.labels.push_back(f[k]);
        }
        axes_.push_back(a);
    }
    // The first cases: "BASE [units=U] [ID=V ...] # why".
    int n = 0;
    for (const std::string& l : textLines(test::readFile(sweep / "cases.txt"))) {
        const std::string line = trim(l.substr(0, l.find('#')));
        if (line.empty()) continue;
        char id[16];
        std::snprintf(id, sizeof id, "C%02d", ++n);
        Job j = parse(words(line));
        j.id = id;
        const auto hash = l.find('#');
        j.note = hash == std::string::npos ? "" : trim(l.substr(hash + 1));
        firstCases_.push_back(j);
    }
}

const Base* Catalog::base(const std::string& name) const {
    for (const Base& b : bases_)
        if (b.name == name) return &b;
    return nullptr;
}

Units Catalog::unitsOf(const std::string& text) {
    std::string system = test::inputValue(text, "1");
    if (system.empty()) system = applicationValue(text);
    const std::string code = test::inputValue(text, "2");
    return unitsFor(system.empty() ? 1 : std::lround(std::stod(system)),
                    code.empty() ? 1 : std::lround(std::stod(code)));
}

Units Catalog::jobUnits(const std::string& base, const std::string& system,
                        const std::vector<Setting>& settings) const {
    // As given, else the base's own system; design code 3 keeps SI pressures in N/mm2.
    std::string text = test::readFile(this->base(base)->job);
    for (const Setting& o : this->base(base)->overrides)
        text = test::withInput(text, o.id, o.value);
    const std::string given = test::inputValue(text, "2");
    long code = given.empty() ? 1 : std::lround(std::stod(given));
    for (const Setting& s : settings)
        if (s.id == "2") code = std::lround(std::stod(s.value));
    return unitsFor(system.empty() ? systemCode(unitsOf(text)) : systemCode(unitsNamed(system)),
                    code);
}

void Catalog::checkWord(const Setting& s) const {
    // An input id of the reference, and a value its input can hold: a finite number, or any
    // word for an input of text; anything else would reach the engine and be reported as the
    // engine's fault.
    char* end = nullptr;
    const long id = std::strtol(s.id.c_str(), &end, 10);
    const auto at = *end == '\0' && s.id.find_first_not_of("0123456789") == std::string::npos
                        ? kinds_.find(id)
                        : kinds_.end();
    if (at == kinds_.end())
        throw std::runtime_error("no input " + s.id + " in the job-input reference (" + s.id +
                                 "=" + s.value + ")");
    if (at->second == "text" && !s.value.empty()) return;
    const double v = std::strtod(s.value.c_str(), &end);
    if (s.value.empty() || end == s.value.c_str() || *end != '\0' || !std::isfinite(v))
        throw std::runtime_error("input " + s.id + " takes a number, not \"" + s.value + "\"");
}

Job Catalog::parse(const std::vector<std::string>& w) const {
    if (w.empty() || !base(w[0])) throw std::runtime_error("no base " + (w.empty() ? "" : w[0]));
    Job j;
    j.base = w[0];
    std::string system;
    for (std::size_t k = 1; k < w.size(); ++k) {
        const Setting s = setting(w[k]);
        if (!generator::pseudo(s)) checkWord(s);
        if (s.id == "units")
            system = s.value;
        else if (s.id == "twin")
            j.twin = unitsName(unitsNamed(s.value));
        else
            j.settings.push_back(s);
    }
    j.units = jobUnits(j.base, system, j.settings);
    return j;
}

std::string Catalog::convert(const std::string& id, const std::string& value, Units from,
                             Units to) const {
    if (from == to || value == "-") return value;
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || *end != '\0') return value;
    const long n = std::strtol(id.c_str(), &end, 10);
    if (*end != '\0') return value;
    const auto at = kinds_.find(n);
    const std::string kind = at == kinds_.end() ? "" : at->second;
    // A blank load or moment field, a tube wall given as a whole BWG gauge: as they are.
    if ((kind == "force" || kind == "moment") && v <= -1e35) return value;
    if (n == 1129 && v == std::floor(v)) return value;
    if (kind == "temperature") {
        const double f = from == Units::US ? v : v * 1.8 + 32.0;
        return number(to == Units::US ? f : (f - 32.0) / 1.8);
    }
    const double a = factorFromUs(kind, from), b = factorFromUs(kind, to);
    if (a == 0.0 || b == 0.0) return value;
    double out = v / a * b;
    // A tube wall that came out whole would be read as a gauge.
    if (n == 1129 && out == std::floor(out)) out += 0.001;
    return number(out);
}

std::string Catalog::jobText(const Job& job) const {
    const Base* b = base(job.base);
    if (!b) throw std::runtime_error("no base " + job.base);
    std::string text = test::readFile(b->job);
    for (const Setting& o : b->overrides) text = test::withInput(text, o.id, o.value);
    const Units from = unitsOf(text);
    if (from != job.units) {
        std::string out;
        for (const std::string& l : textLines(text)) {
            // A value record: ...,ID,VALUE with ID a whole number.
            const auto last = l.rfind(','),
                       prev = last == std::string::npos ? last : l.rfind(',', last - 1);
            if (prev != std::string::npos && l[0] == '"') {
                const std::string id = l.substr(prev + 1, last - prev - 1);
                if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos &&
                    id != "0") {
                    out += l.substr(0, last + 1) +
                           convert(id, l.substr(last + 1), from, job.units) + "\n";
                    continue;
                }
            }
            out += l + "\n";
        }
        text = withApplicationValue(out, std::to_string(systemCode(job.units)));
        text = test::withInput(text, "1", std::to_string(systemCode(job.units)));
    }
    for (const Setting& s : job.settings) text = test::withInput(text, s.id, s.value);
    return text;
}

Job Catalog::twinOf(const Job& job) const {
    Job t = job;
    t.units = unitsNamed(job.twin);
    t.twin.clear();
    for (Setting& s : t.settings) s.value = convert(s.id, s.value, job.units, t.units);
    return t;
}

Job Catalog::fromRow(const std::vector<std::size_t>& row, const std::string& id) const {
    // Row: the base, then a value of each axis. An axis value's settings are in US units;
    // units=... and twin=... name the job's system and its twin.
    Job j;
    j.id = id;
    j.base = bases_[row[0]].name;
    std::string system;
    for (std::size_t a = 0; a < axes_.size(); ++a)
        for (const Setting& s : axes_[a].values[row[a + 1]]) {
            if (s.id == "units")
                system = s.value;
            else if (s.id == "twin")
                j.twin = s.value;
            else
                j.settings.push_back(s);
        }
    j.units = jobUnits(j.base, system, j.settings);
    for (Setting& s : j.settings) s.value = convert(s.id, s.value, Units::US, j.units);
    return j;
}

bool Catalog::allowed(const std::vector<long>& row) const {
    // A job a user can write: design code 3 (the base's own, or one an axis sets) takes SI
    // units (its pressures in N/mm2) and has no twin in another system. Row: the base (an
    // index of bases_, -1 none yet), then a value of each axis (-1 none yet).
    bool code3 = row[0] >= 0 && baseCode3_[static_cast<std::size_t>(row[0])], otherUnits = false;
    for (std::size_t a = 0; a < axes_.size(); ++a) {
        if (row[a + 1] < 0) continue;
        for (const Setting& s : axes_[a].values[static_cast<std::size_t>(row[a + 1])]) {
            if (s.id == "2") code3 = s.value == "3";
            otherUnits = otherUnits || (s.id == "units" && s.value != "SI") || s.id == "twin";
        }
    }
    return !(code3 && otherUnits);
}

std::vector<Job> Catalog::coveringSample(std::uint32_t seed, int maxChanges) const {
    // Greedy pairwise covering: each new job is the best of a few candidates, each grown from
    // a pair not yet covered by choosing, axis by axis in a random order, the value that
    // covers the most pairs still open with the axes already chosen. A job changes at most
    // `maxChanges` axes of its base (the unit system apart), so that it stays a few inputs
    // from a unit that designs: the other axes keep their first value, the base's.
    // The bases of the sample: each job file as it stands (the examples and the whole-unit
    // cases with a job of their own); the cases that set inputs of one are the random mode's
    // bases, and the axes reach what they set.
    std::vector<std::size_t> bases;
    for (std::size_t b = 0; b < bases_.size(); ++b)
        if (bases_[b].overrides.empty()) bases.push_back(b);
    // The axes of the sample: those before the random mode's own (rows of the sample hold
    // these; the random mode's axes keep their first value, the base's).
    std::vector<std::size_t> sizes{bases.size()};
    for (const Axis& a : axes_)
        if (!a.randomOnly) sizes.push_back(a.values.size());
    const std::size_t n = sizes.size();
    std::vector<std::size_t> offset(n, 0);
    for (std::size_t a = 1; a < n; ++a) offset[a] = offset[a - 1] + sizes[a - 1];
    const std::size_t total = offset[n - 1] + sizes[n - 1];
    // A row of the sample allowed, its base taken from the sample's bases.
    const auto ok = [&](std::vector<long> row) {
        if (row[0] >= 0) row[0] = static_cast<long>(bases[static_cast<std::size_t>(row[0])]);
        row.resize(axes_.size() + 1, 0);
        return allowed(row);
    };
    // open[i][j]: the pair (value i, value j) of two different axes, i < j, not yet covered.
    std::vector<std::vector<char>> open(total, std::vector<char>(total, 0));
    std::vector<std::size_t> axisOf(total);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t v = 0; v < sizes[a]; ++v) axisOf[offset[a] + v] = a;
    std::size_t left = 0;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t v = 0; v < sizes[a]; ++v)
                for (std::size_t w = 0; w < sizes[b]; ++w) {
                    std::vector<long> row(n, -1);
                    row[a] = static_cast<long>(v), row[b] = static_cast<long>(w);
                    if (!ok(row)) continue;
                    open[offset[a] + v][offset[b] + w] = 1;
                    ++left;
                }
    std::mt19937 rng(seed);
    const auto pick = [&rng](std::size_t m) { return static_cast<std::size_t>(rng() % m); };
    // Whether value v of axis a (0: the base) changes the base: any value but the first of an
    // axis that is not the unit system.
    const auto changed = [&](std::size_t a, long v) {
        return a > 0 && v > 0 && !unitsAxis(a - 1) ? 1 : 0;
    };
    std::vector<Job> jobs;
    constexpr int kCandidates = 60;
    while (left > 0) {
        std::vector<long> best;
        std::size_t bestGain = 0;
        for (int c = 0; c < kCandidates; ++c) {
            // A pair still open to start from, the k-th of them.
            std::size_t k = pick(left), i = 0, j = 0;
            for (i = 0; i < total; ++i) {
                for (j = i + 1; j < total; ++j)
                    if (open[i][j] && k-- == 0) break;
                if (j < total) break;
            }
            std::vector<long> row(n, -1);
            row[axisOf[i]] = static_cast<long>(i - offset[axisOf[i]]);
            row[axisOf[j]] = static_cast<long>(j - offset[axisOf[j]]);
            int changes = changed(axisOf[i], row[axisOf[i]]) + changed(axisOf[j], row[axisOf[j]]);
            std::vector<std::size_t> order;
            for (std::size_t a = 0; a < n; ++a)
                if (row[a] < 0) order.push_back(a);
            std::shuffle(order.begin(), order.end(), rng);
            for (std::size_t a : order) {
                std::size_t bestValue = 0, most = 0;
                std::vector<std::size_t> tied;
                for (std::size_t v = 0; v < sizes[a]; ++v) {
                    row[a] = static_cast<long>(v);
                    if (!ok(row) || changes + changed(a, row[a]) > maxChanges) continue;
                    std::size_t gain = 0;
                    for (std::size_t b = 0; b < n; ++b) {
                        if (b == a || row[b] < 0) continue;
                        const std::size_t x = offset[a] + v,
                                          y = offset[b] + static_cast<std::size_t>(row[b]);
                        gain += open[std::min(x, y)][std::max(x, y)];
                    }
                    if (tied.empty() || gain > most) tied.clear(), most = gain;
                    if (gain == most) tied.push_back(v);
                }
                bestValue = tied.empty() ? 0 : tied[pick(tied.size())];
                row[a] = static_cast<long>(bestValue);
                changes += changed(a, row[a]);
            }
            std::size_t gain = 0;
            for (std::size_t a = 0; a < n; ++a)
                for (std::size_t b = a + 1; b < n; ++b)
                    gain += open[offset[a] + static_cast<std::size_t>(row[a])]
                                [offset[b] + static_cast<std::size_t>(row[b])];
            if (gain > bestGain) bestGain = gain, best = row;
        }
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b) {
                char& o = open[offset[a] + static_cast<std::size_t>(best[a])]
                              [offset[b] + static_cast<std::size_t>(best[b])];
                if (o) o = 0, --left;
            }
        char id[16];
        std::snprintf(id, sizeof id, "S%04zu", jobs.size() + 1);
        std::vector<std::size_t> row(best.begin(), best.end());
        row[0] = bases[row[0]];
        row.resize(axes_.size() + 1, 0);
        jobs.push_back(fromRow(row, id));
    }
    return jobs;
}

bool Catalog::unitsAxis(std::size_t a) const {
    return std::any_of(axes_[a].values.begin(), axes_[a].values.end(), [](const AxisValue& v) {
        return std::any_of(v.begin(), v.end(), [](const Setting& s) { return pseudo(s); });
    });
}

Job Catalog::randomJob(std::uint32_t seed, std::uint64_t n, int changes) const {
    // The job's own generator, from the seed and its number, so that job n is the same
    // whatever ran before it.
    std::seed_seq seq{seed, static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)};
    std::mt19937 rng(seq);
    const auto pick = [&rng](std::size_t m) { return static_cast<std::size_t>(rng() % m); };
    for (;;) {
        std::vector<std::size_t> row(axes_.size() + 1, 0);
        std::vector<long> check(axes_.size() + 1, -1);
        row[0] = pick(bases_.size());
        check[0] = static_cast<long>(row[0]);
        // The unit system always; then 1 to `changes` other axes, each to a value not the
        // base's.
        std::vector<std::size_t> others;
        for (std::size_t a = 0; a < axes_.size(); ++a) {
            if (unitsAxis(a)) {
                row[a + 1] = pick(axes_[a].values.size());
                check[a + 1] = static_cast<long>(row[a + 1]);
            } else {
                others.push_back(a);
            }
        }
        std::shuffle(others.begin(), others.end(), rng);
        const std::size_t k = 1 + pick(static_cast<std::size_t>(std::max(changes, 1)));
        for (std::size_t c = 0; c < k && c < others.size(); ++c) {
            const Axis& a = axes_[others[c]];
            std::vector<std::size_t> set;
            for (std::size_t v = 0; v < a.values.size(); ++v)
                if (!a.values[v].empty()) set.push_back(v);
            if (set.empty()) continue;
            row[others[c] + 1] = set[pick(set.size())];
            check[others[c] + 1] = static_cast<long>(row[others[c] + 1]);
        }
        if (!allowed(check)) continue;
        return fromRow(row, "R" + std::to_string(seed) + "-" + std::to_string(n));
    }
}

}  // namespace kalvo::sweep
