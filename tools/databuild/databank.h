#pragma once
// Material databank builder: turns the readable source of one databank (data/materials/,
// format in data/README.md) into the bank's index file (record 1: the 16-bit material
// number of property record i at entry i) and property file (one 1220-byte record per
// material), and dumps one material's record back with its words named, in its units, and
// with the source line and reference of every value.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

// Where a value of a built record came from.
struct Provenance {
    std::size_t line = 0;  // source line
    std::string source;    // source id of the value
    std::string note;      // the value line's note, or how an interpolated value was formed
};

struct BankTable {
    std::string name;
    long position = 0;
    float lowest = 0, first = 0, step = 0, highest = 0;
    std::vector<float> values;          // at first, first + step, ...
    std::vector<Provenance> valueFrom;  // for each value
    Provenance from;                    // the table line
};

struct BankMaterial {
    long number = 0;
    long record = 0;  // record number in the property file
    bool us = true;   // stored in US customary units
    std::size_t line = 0;
    std::map<long, Provenance> words;         // record word -> its value's line
    std::map<std::string, Provenance> texts;  // text field -> its line
    std::map<long, BankTable> tables;         // by position
};

struct BankBuild {
    std::string bank;                 // the bank's name (N_ASME, ...)
    std::vector<std::byte> index;     // record 1 of the index file
    std::vector<std::byte> property;  // the property records
    std::vector<BankMaterial> materials;
    std::map<std::string, std::string> sources;  // source id -> reference
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

inline constexpr std::size_t kBankRecordBytes = 1220;

// Builds a bank from its source; on any fault the result carries every diagnostic found
// and no bytes.
BankBuild buildBank(std::string_view source);

// The command "bank SOURCE INDEX PROPERTY": builds the two files (each written through a
// temporary file, so that a failed build leaves no half file). Diagnostics go to err as
// "source:line: message". Exit code 0 done, 1 the source has faults, 2 a file could not be
// read or written.
int buildBankFiles(const std::string& sourcePath, const std::string& indexPath,
                   const std::string& propertyPath, std::string& err);

// The command "dump SOURCE NUMBER": the record of material NUMBER as the bank built from
// SOURCE holds it, every word named, in its stored units, with its source line. Exit code 0
// done, 1 the source has faults or does not hold the number, 2 the source cannot be read.
int dumpBankMaterial(const std::string& sourcePath, long number, std::string& out,
                     std::string& err);

// kalvo_databuild's "bank" and "dump" commands; argv[1] names the command. Returns -1 when
// argv[1] is neither.
int bankCommand(int argc, char** argv);

}  // namespace kalvo::databuild
