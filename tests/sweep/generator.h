#pragma once
// The jobs of the sweep: bases (the example jobs and the whole-unit job cases with their
// input overrides) changed along the axes a user changes (tests/sweep/axes.txt), each job
// written in a unit system a user writes it in (US customary, SI, metric) with every value
// in that system's units, as the job-input reference gives each input's unit.
//
// A job is named by its description, which is also how it is written out again: the base,
// the unit system and the inputs set, in the job's units ("E103 units=SI 7=20.68 251=6
// 261=60"), and the twin run beside it where there is one ("twin=metric").

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kalvo::sweep {

// The unit systems of a job (input 1) and the SI of design code 3, whose pressures are in
// N/mm2 (the job-input reference, unit kind "pressure").
enum class Units { US = 1, SI = 2, Metric = 3, SiCode3 = 4 };
std::string unitsName(Units u);

struct Setting {
    std::string id, value;
};

// One input set by an axis value, its value in US customary units.
using AxisValue = std::vector<Setting>;  // empty: the base's value stands

struct Axis {
    std::string name;
    std::vector<AxisValue> values;
    std::vector<std::string> labels;  // each value as written in the axes file
    bool randomOnly = false;          // an axis of the random mode alone
};

struct Base {
    std::string name;                // "E103", "whole-bem-si"
    std::filesystem::path job;       // its job file
    std::vector<Setting> overrides;  // the case's input lines
};

struct Job {
    std::string id;  // S0001 (covering sample), R7-12 (random), C03 (first cases)
    std::string base;
    Units units = Units::US;
    std::vector<Setting> settings;  // in the job's units
    std::string twin;               // "", "metric" or "US": the twin run beside it
    std::string note;               // why a first case is there
};

// The description of a job (without its id), as `kalvo_sweep write` and `check` read it.
std::string describe(const Job& job);

// The thicknesses a run built, as the inputs that give them (in the job's units, as its
// results file holds them): the shell (456) and the front and rear tubesheets (1032, 1082).
// A part the results file does not hold with a thickness above 0 is left out.
std::vector<Setting> builtThicknesses(const std::vector<std::string>& results);

// A job with `settings` set: each replaces the job's own setting of its input, or is added.
Job withSettings(Job job, const std::vector<Setting>& settings);

class Catalog {
  public:
    // Reads the bases (examples/ and tests/jobs/whole-*), the unit kinds of the inputs
    // (data/input/job-input.txt) and the axes and first cases (tests/sweep/) of a source tree.
    explicit Catalog(const std::filesystem::path& source);

    const std::vector<Base>& bases() const { return bases_; }
    const std::vector<Axis>& axes() const { return axes_; }
    const std::vector<Job>& firstCases() const { return firstCases_; }
    const Base* base(const std::string& name) const;

    // A job read from its description's words (base first); throws on a word it cannot read.
    Job parse(const std::vector<std::string>& words) const;

    // The job file of a job: its base with the base's overrides, converted to the job's unit
    // system, then the job's settings.
    std::string jobText(const Job& job) const;

    // The twin of an SI job in another unit system: the same job with every setting
    // converted.
    Job twinOf(const Job& job) const;

    // The covering sample: every pair of values of two axes (the base one of them) in at
    // least one job, each job changing at most `maxChanges` axes of its base, for a seed.
    std::vector<Job> coveringSample(std::uint32_t seed, int maxChanges) const;

    // Job `n` of the random mode of `seed`: a base with `changes` axes (1 to `changes`)
    // set to random values.
    Job randomJob(std::uint32_t seed, std::uint64_t n, int changes) const;

    // A value given in `from` units in `to` units, by the unit kind of input `id` (as it is
    // when the input has no unit or is not known).
    std::string convert(const std::string& id, const std::string& value, Units from,
                        Units to) const;

    // The unit system and design code of a job text.
    static Units unitsOf(const std::string& jobText);

  private:
    std::vector<Base> bases_;
    std::vector<Axis> axes_;
    std::vector<Job> firstCases_;
    std::map<long, std::string> kinds_;  // input id -> unit kind ("" where it has several)
    std::vector<bool> baseCode3_;        // a base under design code 3

    void checkWord(const Setting& s) const;  // throws on an id or value no input takes
    Job fromRow(const std::vector<std::size_t>& row, const std::string& id) const;
    Units jobUnits(const std::string& base, const std::string& system,
                   const std::vector<Setting>& settings) const;
    bool allowed(const std::vector<long>& row) const;
    bool unitsAxis(std::size_t a) const;  // the axis of the unit system and the twin
};

}  // namespace kalvo::sweep
