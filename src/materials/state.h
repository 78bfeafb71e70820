#pragma once
// Materials: the property dispatcher's answer block and the material databanks' run
// state (record cache, index in memory, currency rates).

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/block.h"
#include "core/master.h"
#include "core/records/material.h"
#include "materials/stdtables_state.h"

namespace kalvo {

// Words of the general data block (property code 1) and of the property records.
namespace matprop {
inline constexpr long MaterialNumber = 1;  // the material number of the record
inline constexpr long StoredUnits = 2;     // unit set the record is stored in (1 US, 2 SI)
inline constexpr long Currency = 3;        // currency index of the price (1 to 9)
inline constexpr long GroupCode = 4;       // product form; 101: plate thickness rounds to the
                                           //   general step; 165 bolting
inline constexpr long TypeIndex = 5;       // 1 to 20: material type (thickness groups, walls)
inline constexpr long Price = 10;          // price per unit weight (per unit length, group 2, 26)
inline constexpr long Density = 11;
inline constexpr long BandLow = 12;             // thickness band of the material: lower limit
inline constexpr long BandHigh = 13;            //   and upper limit (length)
inline constexpr long BelowBand = 14;           // material number below the band
inline constexpr long AboveBand = 15;           // material number above the band
inline constexpr long PriceSubstitute = 19;     // material whose price stands in
inline constexpr long Yield = 20;               // room-temperature yield strength
inline constexpr long Tensile = 21;             // room-temperature tensile strength
inline constexpr long LengthLimit = 24;         // 1.25 in for the default materials
inline constexpr long Poisson = 25;             // Poisson's ratio
inline constexpr long DimLow = 26;              // second-dimension band: lower limit
inline constexpr long DimHigh = 27;             //   and upper limit (length)
inline constexpr long NoteClass = 29;           // which T-note limit table the notes use (1-3)
inline constexpr long HighestTemperature = 30;  // of the allowable-stress table, when a
                                                //   material library reports it
// Record words of the second data block (gaskets).
inline constexpr long GasketY = 32;  // seating stress y
inline constexpr long GasketThickness = 33;
inline constexpr long PlateEquivalent = 7;  // plate material of a pipe material
inline constexpr long JointThicknessLimit = LengthLimit;  // thickness above which the joint
                                                          //   class rises
inline constexpr long PNumber = 16;   // P-number code: P x 100 + sub-letter (901: P-No. 9A),
                                      //   or that x 100 in the newer editions' data
inline constexpr long PGroup = 17;    // group number within the P-number
inline constexpr long UserAnswer5 = matword::ExtPressureChart;  // of a user-entered material:
                                                                //   its fifth answer
inline constexpr long SizeA = DimLow;   // two size values of a sized product (run's length
inline constexpr long SizeB = DimHigh;  //   unit)
}  // namespace matprop

// MatProp: the answer of the last material property request. Words 1 to 30 are the
// numeric result (word 1 the property asked for; after property code 1 the material's
// general data block: word 4 the group code, word 5 the material type index, ...), the
// text field the material name or another text of the material. Every request
// overwrites it; a caller copies what it needs before the next request.
struct MatPropBlock {
    Block<float, 30, "MatProp"> word{};
    FixedText<80> text;

    float& operator()(long i) { return word(i); }
    float operator()(long i) const { return word(i); }
};

// One property record of a material databank (a direct-access record of 1220 bytes):
// record words 1 to 60 (the general and the second data block), 240 characters of text
// (record words 61 to 120) and the property tables (record words 121 to 305).
struct DatabankRecord {
    static constexpr long kSize = 305;  // record words
    static constexpr long kTextFirst = 61;  // first text word
    static constexpr long kTextLast = 120;  // last text word
    static constexpr long kTextChars = 240;
    std::array<float, 60> blocks{};
    std::array<char, kTextChars> text{};
    std::array<float, 185> tables{};
};
static_assert(sizeof(DatabankRecord) == 1220);

// MatRecordCache: the last ten records read, each with the bank it came from; a
// round-robin pointer names the slot that the next record read takes.
struct MatRecordCache {
    static constexpr int kEntries = 10;
    struct Slot {
        int bank = 0;  // 0: free
        DatabankRecord record{};
    };
    std::array<Slot, kEntries> slot{};
    int next = 0;  // slot index (from 0) of the next record read
};

// AllowCache: allowable stresses the run has derived or been given, by material (20 slots)
// and temperature (7 slots shared by all materials); 0 marks an empty slot. When a list is
// full its last slot takes the new key over.
struct AllowCache {
    static constexpr int kMaterials = 20;
    static constexpr int kTemperatures = 7;
    std::array<std::int64_t, kMaterials> material{};
    std::array<float, kTemperatures> temperature{};
    std::array<std::array<float, kTemperatures>, kMaterials> value{};
};

// NoteStrengths: the room-temperature yield and tensile strengths of the material the note
// check saw last, and their ratio (0: not known).
struct NoteStrengths {
    float yield = 0.f;
    float tensile = 0.f;
    float ratio = 0.f;
};

// PropAnswerCache: values the run has supplied for missing properties (typed answers),
// each {material, cache kind 4 to 8, temperature, value};
// material 0 marks a free entry. When all are taken the pointer names the entry to reuse.
struct PropAnswerCache {
    struct Entry {
        float material = 0.f, kind = 0.f, temperature = 0.f, value = 0.f;
    };
    std::array<Entry, 20> entry{};
    int pointer = 0;  // last entry reused (1 to 20; 0: none yet)
};

// Material values that a design needed and that the data do not hold nor anyone gave: by
// component slot (1 to 200; entry 0 a request made while no component was being designed),
// the first such value of the run: the material, the property code (5 allowable stress, 6
// yield strength, 7 expansion, 8 modulus, 10 tensile strength) and the temperature (the
// job's units). A component with an entry is left undesigned: its MAWP row and the report
// say so. Property 0 marks a free entry.
struct LackingValue {
    float material = 0.f;
    std::int64_t property = 0;
    float temperature = 0.f;
};
struct LackingValues {
    std::array<LackingValue, MasterArray::kSlots + 1> bySlot{};
    long count = 0;  // values noted in the run (every one, also a second of a slot)
    // Components whose design an Error stopped for another reason than a lacking material
    // value (the number of that Error; 0: none), by slot: left undesigned as well.
    std::array<std::int64_t, MasterArray::kSlots + 1> stoppedBy{};
    std::array<float, MasterArray::kSlots + 1> stoppedValue{};  // value 1 of that Error
    // Materials whose lack of data an Error on their own part has told, naming its input
    // (the shell's material without data): the parts that ask a value of them later are left
    // undesigned without an Error of their own (0: free).
    std::array<float, 48> told{};
};

// User-entered materials (numbers 480 to 499, V_PROPDM): one record of the user-material
// file of unit 54 (record number = material number - 479), 344 bytes, numbers 32-bit real,
// little-endian. Table columns hold the value at temperature Tk in entry k; 0 = not given.
struct UserMatRecord {
    std::array<char, 24> name;              // the first 24 characters of the dialog's name
    std::array<float, 10> temperature;      // words 1-10: T1-T10 in the order first asked;
                                            //   0 = free (the first 0 ends the used part)
    std::array<float, 10> allowable;        // words 11-20: allowable stress (code 5)
    std::array<float, 10> expansion;        // words 21-30: expansion coefficient (code 7)
    std::array<float, 10> yield;            // words 31-40: yield strength (code 6)
    std::array<float, 10> modulus;          // words 41-50: modulus of elasticity (code 8)
    std::array<float, 10> tensile;          // words 51-60: tensile strength (code 10)
    float reserved61;
    float price;                            // word 62: price per unit weight
    float reserved63;
    float density;                          // word 64
    float materialClass;                    // word 65
    float groupCode;                        // word 66: group code of the dialog's group
    std::array<float, 6> second;            // words 67-72: the second data block
    std::array<float, 5> reserved73;
    float answer5;                          // word 78: the dialog's fifth answer
    float reserved79;
    float material;                         // word 80: the material number
};
static_assert(std::is_trivially_copyable_v<UserMatRecord>);
static_assert(sizeof(UserMatRecord) == 344);
static_assert(offsetof(UserMatRecord, name) == 0);
static_assert(offsetof(UserMatRecord, temperature) == 24);
static_assert(offsetof(UserMatRecord, allowable) == 64);
static_assert(offsetof(UserMatRecord, expansion) == 104);
static_assert(offsetof(UserMatRecord, yield) == 144);
static_assert(offsetof(UserMatRecord, modulus) == 184);
static_assert(offsetof(UserMatRecord, tensile) == 224);
static_assert(offsetof(UserMatRecord, price) == 268);
static_assert(offsetof(UserMatRecord, density) == 276);
static_assert(offsetof(UserMatRecord, materialClass) == 280);
static_assert(offsetof(UserMatRecord, groupCode) == 284);
static_assert(offsetof(UserMatRecord, second) == 288);
static_assert(offsetof(UserMatRecord, answer5) == 332);
static_assert(offsetof(UserMatRecord, material) == 340);

// The user materials of the run: UserMatList (record numbers 1 to 20 in the order the
// materials were defined, 0 = free), whether unit 54 has been opened (or tried), whether a
// fault of the file has been logged, and the working copy of the record read last.
struct UserMatState {
    std::array<std::int64_t, 20> list{};
    bool fileOpened = false;
    bool fileFaultLogged = false;
    UserMatRecord record{};
};

struct MaterialsState {
    MatPropBlock matProp;
    BoltTable boltTable;              // bolting standard of the run (BOLTAB)
    FlangeTablesState flangeTables;   // B16.5 rating and dimension lookups
    // ASME division class handed to the ASME material library at every set-up of the
    // calculation section.
    float vesselDivClass = 0.f;

    // Material databanks, for the run: the record cache, the index of one bank in memory
    // (2000 16-bit entries; 200 of them for the private databank), whether the labels file
    // has been read, and the exchange rates of currencies 1 to 9 against currency 1.
    MatRecordCache recordCache;
    std::array<std::int16_t, 2000> bankIndex{};
    int indexBank = 0;  // bank whose index is in memory (0: none)
    bool labelsRead = false;
    std::array<float, 9> currencyRates{1.0f, 1.14f, 5.9f, 0.6f, 36.0f, 1.6f, 1.3f, 137.0f, 26.0f};

    AllowCache allowCache;        // allowable stresses of the run
    PropAnswerCache answerCache;  // supplied missing values of the run
    LackingValues lacking;  // values no design was given: the components left undesigned
    // Yield strengths that the shell-buckling material step derived, by component slot.
    Block<float, 200, "BucklingYield"> bucklingYield{};
    NoteStrengths noteStrengths;  // published by the note check
    std::int64_t g5NoteFlag = 0;  // 1: the material checked last carries note G5
    UserMatState userMat;         // user-entered materials 480 to 499
};

}  // namespace kalvo
