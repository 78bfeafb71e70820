// A walk over the installation's databanks: every material that an example, a job case or a
// default of the engine names has each value a design asks of it at the design temperatures
// of the jobs, or data/materials/README.md lists it as lacking that value. A value neither
// there nor listed is a component the engine would leave undesigned without warning the
// data's maintainer.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "prop_run.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace databank_walk_test {

namespace fs = std::filesystem;
const fs::path kSource = KALVO_SOURCE_DIR;

std::vector<std::string> fileLines(const fs::path& p) {
    std::vector<std::string> out;
    std::istringstream in(test::readFile(p));
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The input ids whose unit is a material number (data/input/job-input.txt: "id N | name |
// material | ..."; N may be a range A-B).
std::set<long> materialInputs() {
    std::set<long> ids;
    const std::regex id(R"(^id (\d+)(?:-(\d+))? \| \S+ \| material \|)");
    for (const std::string& l : fileLines(kSource / "data/input/job-input.txt")) {
        std::smatch m;
        if (!std::regex_search(l, m, id)) continue;
        const long a = std::stol(m[1]), b = m[2].matched ? std::stol(m[2]) : a;
        for (long k = a; k <= b; ++k) ids.insert(k);
    }
    return ids;
}

// The materials of the installation's banks, with whether the record is a gasket (it holds
// gasket factors and no strengths).
std::map<long, bool> installedMaterials() {
    std::map<long, bool> gasket;
    const std::regex material(R"(^material (\d+))");
    for (const auto& f : fs::directory_iterator(kSource / "data/materials")) {
        if (f.path().extension() != ".txt") continue;
        long current = 0;
        for (const std::string& l : fileLines(f.path())) {
            std::smatch m;
            if (std::regex_search(l, m, material)) gasket[current = std::stol(m[1])] = false;
            if (current != 0 && l.rfind("  gasket-m ", 0) == 0) gasket[current] = true;
        }
    }
    return gasket;
}

// Material number -> where it is named (the first place found).
using Named = std::map<long, std::string>;

void name(Named& n, double value, const std::string& where) {
    if (value >= 1.0 && value < 1e6) n.emplace(static_cast<long>(value), where);
}

// The materials that the job files of the examples and the job cases and the inputs of the
// job cases give.
void namedByJobs(Named& n, const std::set<long>& ids) {
    const std::regex record(R"re(^"[^"]*","[^"]*","[^"]*","[12]",(\d+),"?([-0-9.eE+]+))re");
    const std::regex input(R"(^input (\d+) ([-0-9.eE+]+))");
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(kSource / "examples"))
        if (f.path().extension() == ".VMT") files.push_back(f.path());
    for (const auto& d : fs::directory_iterator(kSource / "tests/jobs"))
        if (d.is_directory())
            for (const auto& f : fs::directory_iterator(d.path()))
                if (f.path().extension() == ".VMT" || f.path().filename() == "expect.txt")
                    files.push_back(f.path());
    for (const fs::path& p : files)
        for (const std::string& l : fileLines(p)) {
            std::smatch m;
            if ((std::regex_search(l, m, record) || std::regex_search(l, m, input)) &&
                ids.count(std::stol(m[1])) != 0)
                name(n, std::strtod(m[2].str().c_str(), nullptr),
                     p.parent_path().filename().string() + "/" + p.filename().string() +
                         " input " + m[1].str());
        }
}

// The engine's default materials by design code (1 ASME, 2 CODAP, 3 ADM, 4 EN 13445): the
// plates and gaskets of the material sets, the tubes (SA-179) and the bolting (SA-193 B7) of
// every design code, the pipe and forging of material code 1 under the European material
// standards, the anchor bolting under ASME rules, the lifting lug and its pad, the spacers
// of design code 3 and the bellows of an expansion joint.
struct Default {
    long material;
    int designCode;
    const char* what;
};
constexpr Default kDefaults[] = {
    {1109, 1, "plate"},        {2203, 2, "plate"},         {3021, 3, "plate"},
    {24000, 4, "plate"},       {1320, 1, "gasket"},        {2320, 2, "gasket"},
    {3307, 3, "gasket"},       {1403, 1, "tube"},          {1159, 1, "bolting"},
    {1120, 1, "pipe (code 1)"}, {1211, 1, "forging (code 1)"}, {1287, 1, "anchor bolting"},
    {1103, 1, "lug, pad"},     {3402, 3, "spacer"},        {3411, 3, "spacer"},
    {1123, 1, "bellows"},
};

// The design codes under which a material is designed: those of its bank (1000 to 1999,
// the ASME bank, under every code a job may name it in; 2000 to 2999 CODAP; 3000 to 3999
// ADM; 24000 to 26999 EN).
std::vector<int> designCodes(long m) {
    if (m >= 2000 && m <= 2999) return {2};
    if (m >= 3000 && m <= 3999) return {3};
    if (m >= 24000 && m <= 26999) return {4};
    return {1, 2, 3, 4};
}

// The lacking values data/materials/README.md lists: rows "| material | design codes |
// properties | why |", codes and properties comma-separated or "all".
struct Listed {
    std::set<std::string> codes, properties;
};
std::map<long, std::vector<Listed>> listedLacking() {
    std::map<long, std::vector<Listed>> out;
    const std::regex row(R"(^\| (\d+) \| ([a-z0-9, ]+) \| ([a-z, ]+) \|)");
    auto split = [](const std::string& s) {
        std::set<std::string> parts;
        std::istringstream in(s);
        for (std::string p; std::getline(in, p, ',');) {
            const auto a = p.find_first_not_of(' '), b = p.find_last_not_of(' ');
            if (a != std::string::npos) parts.insert(p.substr(a, b - a + 1));
        }
        return parts;
    };
    for (const std::string& l : fileLines(kSource / "data/materials/README.md")) {
        std::smatch m;
        if (std::regex_search(l, m, row))
            out[std::stol(m[1])].push_back({split(m[2]), split(m[3])});
    }
    return out;
}

bool isListed(const std::map<long, std::vector<Listed>>& listed, long m, int code,
              const std::string& property) {
    const auto it = listed.find(m);
    if (it == listed.end()) return false;
    for (const Listed& l : it->second)
        if ((l.codes.count("all") || l.codes.count(std::to_string(code))) &&
            (l.properties.count("all") || l.properties.count(property)))
            return true;
    return false;
}

struct Property {
    std::int64_t code;
    const char* name;  // as the README names it
};
constexpr Property kStrengths[] = {{propcode::Allowable, "allowable"},
                                   {propcode::Yield, "yield"},
                                   {propcode::Tensile, "tensile"},
                                   {propcode::Modulus, "modulus"},
                                   {propcode::Expansion, "expansion"}};

// The design temperatures of the examples and job cases lie between room temperature and
// 650 F (343 C): the walk asks every value at these (the tensile strength, which the rules
// take at room temperature, there only), in the units of the design code's jobs
// (US customary under code 1, SI otherwise).
constexpr float kTemperaturesF[] = {70.f, 100.f, 200.f, 300.f, 400.f, 500.f, 600.f, 650.f};
constexpr float kTemperaturesC[] = {20.f, 50.f, 100.f, 150.f, 200.f, 250.f, 300.f, 343.f};

TEST(DatabankWalk, EveryNamedMaterialHasTheValuesADesignAsksOrIsListedAsLacking) {
    const std::set<long> ids = materialInputs();
    ASSERT_GT(ids.size(), 50u) << "the material inputs of the job-input reference";
    const std::map<long, bool> installed = installedMaterials();
    Named named;
    namedByJobs(named, ids);
    for (const Default& d : kDefaults)
        named.emplace(d.material, std::string("the default ") + d.what + " material");
    const auto listed = listedLacking();
    ASSERT_TRUE(named.count(1159) && named.count(1240) && named.count(24000))
        << "the walk finds the materials of the examples, job cases and defaults";

    long walked = 0;
    for (const auto& [m, where] : named) {
        const auto inst = installed.find(m);
        // A number that is in no bank is a case of an uninstalled material (Error 108).
        if (inst == installed.end()) continue;
        ++walked;
        for (const int code : designCodes(m)) {
            const bool us = code == 1;
            if (inst->second) {
                // A gasket: its factors m and y (second data block).
                test::RunTree tree;
                setRun(*tree.e, us ? 1 : 2, code);
                float t = 0.f;
                PROP(*tree.e, propcode::SecondData, static_cast<float>(m), t, 0.f, 0.f);
                const bool has = tree.e->materials.matProp(1) > 0.f ||
                                 tree.e->materials.matProp(2) > 0.f;
                EXPECT_TRUE(has || isListed(listed, m, code, "gasket"))
                    << "material " << m << " (" << where << "), design code " << code
                    << ": no gasket factors";
                continue;
            }
            for (const Property& p : kStrengths) {
                if (isListed(listed, m, code, p.name)) continue;
                test::RunTree tree;
                setRun(*tree.e, us ? 1 : 2, code);
                std::string missing;
                for (const float t0 : us ? std::span<const float>(kTemperaturesF)
                                         : std::span<const float>(kTemperaturesC)) {
                    // The rules form allowables from the room-temperature tensile strength.
                    if (p.code == propcode::Tensile && t0 != (us ? 70.f : 20.f)) continue;
                    float t = t0;
                    PROP(*tree.e, p.code, static_cast<float>(m), t, 0.f, 1.f);
                    if (!(tree.e->materials.matProp(1) > 0.f))
                        missing += " " + std::to_string(static_cast<int>(t0));
                }
                EXPECT_TRUE(missing.empty())
                    << "material " << m << " (" << where << "), design code " << code << ": no "
                    << p.name << " at" << missing << (us ? " F" : " C")
                    << "; give it from the references or list it in data/materials/README.md";
            }
        }
    }
    EXPECT_GT(walked, 15);
}

}  // namespace databank_walk_test
}  // namespace
}  // namespace kalvo
