// General set-up of the calculation section, run once after the assignment (and the unit
// conversion): the design code and length factor, the normalised type codes of shell,
// heads, covers, nozzles and supports, the tube surface, layout pattern and pitch, and the
// material codes 1 to 100 of the input turned into databank materials through record 1 of
// the material index file of the job's material standard (100 rows of 25 entries, row k
// for code k; an entry is a databank material or, for the diameter forms, a limit in
// inches between the pipe and the plate form).

#include "input/plset.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/copies.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/steps.h"
#include "materials/prop.h"
#include "materials/stddatafile.h"
#include "run/console.h"
#include "run/filelayer.h"
#include "run/messages.h"

namespace kalvo {

namespace {

using cells::bundle::TubeLayoutCode;
using cells::bundle::TubeOD;
using cells::bundle::TubePitch;

constexpr float kPi = 3.14159f;
constexpr float kMmPerIn = 25.4f;
constexpr float kSqInPerSqFt = 144.f;
constexpr float kSqMmPerSqM = 1000000.f;

// ---- material index ----
constexpr long kRows = 100;  // material codes 1 to 100
constexpr long kRowEntries = 25;
constexpr long kIndexValues = kRows * kRowEntries;
constexpr std::int64_t kIndexRecordBytes = 4 * kIndexValues;  // 10,000 bytes
constexpr long kMaterialIndexUnitEntry = 14;  // UnitNos entry of the index file (unit 64)
constexpr std::int64_t kLocationMode = 4;
constexpr std::string_view kOpenCode = "DUDFORZZ";
constexpr std::string_view kReadFailed = " FAILED TO READ RECORD FOR DEFAULT MATERIAL ";

// Entries of a row used outside the form columns.
constexpr long kEntryPlate = 3;               // plate: cylinders' cladding and (124, 24)
constexpr long kEntryCoverPlate = 4;          // cover plate: covers' cladding
constexpr long kEntryForging = 12;            // nozzle necks of types 48, 56, 57
constexpr long kEntryBolting = 13;            // support bolting of inputs 1197 and 1211
constexpr long kEntryJoint = kMaterialIndexJointEntry;  // the joint; its second and third material
constexpr long kTubesheetForgingOffset = 10;  // tubesheet's second form
constexpr long kHubbedFlangeOffset = 6;       // flanges of type 40 or more: forging

struct FormRange {
    long first, last, form;
};
constexpr FormRange kFormRanges[] = {
    {1, 4, 1},      {61, 70, 1},    {127, 127, 1}, {151, 160, 1}, {8, 10, 3},     {91, 100, 3},
    {161, 170, 3},  {183, 200, 3},  {5, 7, 4},     {71, 80, 4},   {126, 126, 4},  {11, 16, 5},
    {17, 27, 6},    {29, 29, 6},    {81, 90, 6},   {107, 113, 6}, {118, 120, 6},  {141, 150, 6},
    {31, 36, 7},    {171, 180, 7},  {38, 38, 8},   {41, 42, 8},   {37, 37, 9},    {39, 40, 9},
    {43, 46, 9},    {114, 114, 9},  {47, 50, 10},  {51, 60, 11},  {181, 182, 11}, {101, 106, 13},
    {131, 140, 13}, {115, 117, 14},
};

// ---- default materials by slot group and material set 1 to 4 ----
struct DefaultGroup {
    std::array<long, 4> materials;
    bool (*has)(long slot);
};
bool within(long s, long a, long b) {
    return s >= a && s <= b;
}
constexpr DefaultGroup kDefaults[] = {
    {{1109, 2203, 3021, 24000},
     [](long s) {
         return within(s, 1, 7) || s == 11 || s == 12 || within(s, 17, 25) || s == 39 || s == 114 ||
                s == 126 || s == 127;
     }},
    {{1320, 2320, 3307, 1320}, [](long s) { return within(s, 31, 36); }},
    {{1403, 1403, 1403, 1403}, [](long s) { return s == 38; }},  // SA-179: no European tube has data
    {{1159, 1159, 1159, 1159}, [](long s) { return within(s, 101, 106); }},  // core/defaultbolting.h
};

// Gasket codes 51 to 60 by design-code word 24 (3, or any other).
constexpr std::array<long, 10> kGasketCodes = {1330, 1306, 1311, 1314, 1330,
                                               1303, 1327, 1326, 1325, 1345};
constexpr std::array<long, 10> kGasketCodesCode3 = {3307, 3305, 3322, 3300, 3324,
                                                    3308, 3323, 3307, 3326, 3307};
constexpr long kSelfEnergizingGasket = 1326;  // rear heads W under ASME rules
constexpr long kShortCodeBase = 30;           // codes 81 to 89 read as 51 to 59
constexpr long kCode34 = 34;                  // special code of tubesheets and tubes
constexpr float kTubesheetMaterial34 = 9202.f;
constexpr float kTubeMaterial34 = 9201.f;
constexpr long kPlateGroup = 51;
// ASME plates that message 62 flags.
constexpr std::array<float, 5> kFlaggedPlates = {1104.f, 1155.f, 1156.f, 1274.f, 1279.f};

// A material code of the input: its whole part when the value is from 1 to `last`, else 0
// (not a code: a value below 1 would address the index before its first row).
long codeOf(float v, long last) {
    if (!(v >= 1.f) || !(v <= static_cast<float>(last))) return 0;
    return toInt(v);
}

class PlSet {
  public:
    explicit PlSet(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        e_.platform.host.log(1, padded(" V_PLSET - Setting default values"));
        typeCodesAndGeometry();
        if (!readIndex()) return;
        materialCodes();
    }

    float indexEntry(long code, long form) {
        if (code < 1 || code > kRows || form < 1 || form > kRowEntries || !readIndex()) return 0.f;
        return entry(code, form);
    }

  private:
    Engine& e_;
    MasterArray& m_;
    float materialSet_ = 0.f;
    float L_ = 1.f;
    std::vector<std::byte> index_;

    float& rc(long w) { return e_.run.rc(w); }
    float input(long id) { return e_.input.cell(id); }

    static std::string padded(std::string_view text) {
        std::string s(text);
        s.resize(80, ' ');
        return s;
    }
    static long family(float code) { return toInt(code / 10.f); }
    static bool between(float v, float a, float b) { return v >= a && v <= b; }

    // ---- first half: codes and geometry ----
    void typeCodesAndGeometry() {
        // Design code, held as the material set.
        float& code = m_.M(cells::general::DesignCodeSpec);
        if (code < 1.f) code = 1.f;
        materialSet_ = code;

        // Length factor and area divisor.
        const bool metricUnits = m_.M(cells::general::UnitSystem) >= code::real(code::UnitSystem::SI);
        L_ = metricUnits ? kMmPerIn : 1.f;
        m_.M(cells::general::LengthFactor) = L_;
        const float divisor = metricUnits ? kSqMmPerSqM : kSqInPerSqFt;

        // Outside surface of plain tubes.
        m_.M(cells::general::TubeSurface) = m_.M(cells::bundle::TubeLength) *
                                            m_.M(cells::bundle::TubeOD) * kPi / divisor *
                                            m_.M(cells::bundle::TubeCount);
        if (m_.M(cells::bundle::TubeType) > 1.f) m_.M(cells::general::TubeSurface) = 0.f;

        // Families as entered; shell passes.
        const long shellFamily = family(m_.M(cells::cylinder::ShellType));
        const long frontFamily = family(m_.M(cells::cylinder::FrontHeadType));
        const long rearFamily = family(m_.M(cells::cylinder::RearHeadType));
        m_.M(cells::side::ShellSidePasses) = shellFamily >= 2 && shellFamily <= 4 ? 2.f : 1.f;

        // Head codes ending in 0 take the first code of their family.
        for (const float c : {10.f, 20.f, 30.f})
            for (const MasterCell head : {cells::cylinder::FrontHeadType, cells::cylinder::RearHeadType})
                if (m_.M(head) == c) m_.M(head) = c + 1.f;
        for (const float c : {40.f, 50.f, 60.f, 70.f, 80.f})
            if (m_.M(cells::cylinder::RearHeadType) == c) m_.M(cells::cylinder::RearHeadType) = c + 1.f;

        nozzleCodes();
        otherCodes();
        frontCoverType(frontFamily);
        rearCoverType(rearFamily);

        // Layout pattern.
        if (m_.M(cells::bundle::TubeLayoutCode) == 0.f) m_.M(cells::bundle::TubeLayoutCode) = 1.f;
        pitch();

        // A rear head of family 6 has no backing flange.
        if (rearFamily == 6) {
            m_.M(col::TypeCode, slot::kBackingFlangeSlots[1]) = 0.f;
            m_.M(col::Material, slot::kBackingFlangeSlots[1]) = 0.f;
        }
        // Rear tubesheet type by rear head code.
        const float rear = m_.M(cells::cylinder::RearHeadType);
        if (between(rear, 50.f, 69.f))
            m_.M(col::TypeCode, slot::RearTubesheet) = rear >= 60.f ? 1.f : 2.f;
    }

    // Nozzle type codes and their flange slots.
    void nozzleCodes() {
        const float word24 = rc(rc::DesignCodeCopy);
        const bool ruvoz = word24 == code::real(code::DesignCode::Ruvoz);
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n), fl = slot::NozzleFlange(n);
            float& type = m_.M(col::TypeCode, s);
            // Short codes.
            if (type >= 1.f && type <= 7.f && type == static_cast<float>(toInt(type)))
                type += 50.f;
            else if (type == 8.f)
                type = 48.f;
            else if (type == 9.f)
                type = 49.f;
            if (m_.M(col::Material, s) > 122.f &&
                m_.M(cells::nozzle::NeckFlangeMaterial, s) == 176.f)
                type = 53.f;
            // By the flange kind.
            const float source = input(in::nozblock::NeckTypeSource + n);
            if (source == 1.f) {
                const float kind = input(in::nozblock::NeckTypeCode + n);
                constexpr std::array<float, 11> kByKind = {32, 31, 16, 17, 42, 41,
                                                           15, 11, 12, 13, 14};
                if (kind <= 0.f) {
                    type = m_.M(col::TypeCode, fl) > 0.f ? m_.M(col::TypeCode, fl) : 11.f;
                } else if (const long k = toInt(kind);
                           k >= 1 && k <= 11 && kind == static_cast<float>(k)) {
                    type = kByKind[static_cast<std::size_t>(k - 1)];
                    if (ruvoz && k >= 8 && k <= 10) type = 16.f;
                    if (ruvoz && k == 11) type = 15.f;
                }
            } else if (source == 2.f) {
                // By the neck form.
                type = input(in::nozblock::NeckTypeCode2 + n) + 50.f;
                if (type == 58.f) type = 48.f;
                if (type == 59.f) type = 49.f;
            }
            // A nozzle with a diameter and no code.
            if (m_.M(col::OD, s) > 0.f && type <= 0.f) type = 51.f;
            m_.M(col::TypeCode, fl) = type;
        }
    }

    // Parts 51 to 60, supports, slots 115 to 117.
    void otherCodes() {
        const bool method3 = m_.M(cells::general::TshMethodSel) == 3.f;
        for (long s = 51; s <= 60; ++s)
            if (m_.M(col::TypeCode, s) == 70.f) m_.M(col::TypeCode, s) = method3 ? 72.f : 71.f;
        const bool vertical = code::is(m_.M(cells::general::Orientation), code::Orientation::Vertical);
        for (long s = slot::FirstSupport; s <= slot::FirstSupport + 3; ++s) {
            if (m_.M(col::TypeCode, s) == 80.f) m_.M(col::TypeCode, s) = 81.f;
            if (vertical) m_.M(col::TypeCode, s) = 82.f;
        }
        for (long s = slot::FirstNoPressureSlot; s <= slot::ExpansionJoint; ++s)
            if (m_.M(col::TypeCode, s) == 90.f) m_.M(col::TypeCode, s) = 91.f;
    }

    // Front cover type by the front head family and code.
    void frontCoverType(long frontFamily) {
        const float front = m_.M(cells::cylinder::FrontHeadType);
        float& cover = m_.M(cells::cover::FrontCoverType);
        if (frontFamily == 1 || frontFamily == 3) {
            cover = front == 33.f ? 7.f : front == 34.f ? 4.f : 1.f;
        } else if (frontFamily == 2) {
            struct ByCode {
                float code, cover;
            };
            constexpr ByCode kFamily2[] = {{21, 2}, {23, 2}, {22, 3}, {24, 3}, {25, 6},
                                           {28, 4}, {27, 7}, {29, 7}, {26, 8}};
            for (const ByCode& b : kFamily2)
                if (front == b.code) cover = b.cover;
        }
    }

    // Rear cover type from the rear head family (as entered) and units digit. A code
    // whose family has no row (0, or 9 and above) gives no cover type.
    void rearCoverType(long rearFamily) {
        constexpr std::array<std::array<float, 9>, 8> kRearCoverTypes = {{
            {1, 0, 0, 0, 0, 0, 0, 0, 0},
            {2, 3, 2, 3, 6, 8, 7, 4, 7},
            {1, 1, 7, 1, 0, 0, 0, 0, 0},
            {1, 2, 3, 2, 3, 0, 0, 0, 0},
            {2, 3, 7, 0, 0, 0, 0, 0, 0},
            {1, 2, 3, 7, 0, 0, 0, 0, 0},
            {2, 3, 2, 3, 1, 2, 3, 4, 7},
            {1, 2, 3, 2, 3, 0, 0, 0, 0},
        }};
        const float rear = m_.M(cells::cylinder::RearHeadType);
        if (rear == 0.f || rearFamily < 1 || rearFamily > 8) return;
        const long u = toInt(rear) - 10 * rearFamily;
        if (u < 1 || u > 9) return;
        const float cover = kRearCoverTypes[static_cast<std::size_t>(rearFamily - 1)]
                                           [static_cast<std::size_t>(u - 1)];
        const float kind = m_.M(cells::general::ExchangerKind);
        if (code::is(kind, code::ExchangerKind::FixedTubesheets) ||
            code::is(kind, code::ExchangerKind::NoBundle)) {
            if (m_.M(col::Material, slot::RearCover) > 0.f &&
                m_.M(cells::cover::RearCoverType) <= 0.f)
                m_.M(cells::cover::RearCoverType) = cover;
        } else if (kind >= code::real(code::ExchangerKind::UTube) &&
                   kind <= code::real(code::ExchangerKind::Kettle)) {
            if (m_.M(col::Material, slot::ShellCover) > 0.f)
                m_.M(cells::cover::ShellCoverType) = cover;
        }
    }

    // Tube pitch default, by the TEMA class rules on the inch sizes.
    void pitch() {
        if (m_.M(cells::bundle::TubePitch) > 0.f) return;
        const float d = m_.M(cells::bundle::TubeOD);
        const float r1 = d / L_;
        const float shellD = m_.M(cells::general::ShellIDForLater) == 0.f
                                 ? m_.M(cells::general::ShellODForLater)
                                 : m_.M(cells::general::ShellIDForLater);
        const float r3 = shellD / L_;
        const float method = m_.M(cells::general::TshMethodSel);
        const bool square = m_.M(cells::bundle::TubeLayoutCode) >= 3.f;
        float p = 1.25f * d;
        if (method == 2.f && r1 < 0.63f) p = 1.2f * d;  // TEMA C: 1.2 d below 5/8 in
        if (method == 1.f && r3 <= 12.f && square && r1 <= 0.76f) {
            // TEMA B: 13/16 in for 5/8 in tubes on a square pattern in shells up to 12 in.
            if (toInt(1000.f * r1) == 625) p = 0.8125f * L_;
        } else if (square && (1.25f * d - d) / L_ < 0.25f) {
            p = d + 0.25f * L_;  // a cleaning lane of at least 1/4 in
        }
        m_.M(cells::bundle::TubePitch) = p;
    }

    // ---- second half: material codes ----
    bool readIndex() {
        const float standard = m_.M(cells::general::MaterialStandard);
        std::string_view name = "N_MTLDEF";
        if (standard == 2.f) name = "N_MTLCDP";
        if (standard == 3.f) name = "N_MTLDIN";
        if (standard == 4.f) name = "N_MTLJIS";
        if (standard == 5.f) name = "N_MTLEN";
        const std::int64_t unit = e_.files.unitNos(kMaterialIndexUnitEntry);
        FILOPN(e_, 1, unit, name, "PDA", kLocationMode, kIndexRecordBytes, 1, kOpenCode);
        index_.assign(static_cast<std::size_t>(kIndexRecordBytes), std::byte{0});
        const int status = e_.files.units.readDirect(unit, 1, index_);
        FILOPN(e_, 2, unit, name, "PDA", kLocationMode, 0, 0, kOpenCode);
        if (status != 0) {
            consoleLine(e_, kReadFailed);
            return false;
        }
        return true;
    }

    // Value number i (1 to 2500) of the index record.
    float value(long i) const { return recordReal(index_, i); }
    float entry(long code, long e) const { return value((code - 1) * kRowEntries + e); }

    void cladding(long s) {
        float& c = m_.M(cells::cylinder::CladdingMaterial, s);
        const long k = c > 0.f && c < 100.f ? codeOf(c, kRows) : 0;
        if (k == 0) return;
        c = entry(k,
                  s >= slot::FrontCover && s <= slot::ShellCover ? kEntryCoverPlate : kEntryPlate);
    }

    static bool gasketSlot(long s) { return within(s, 31, 36) || within(s, 171, 180); }

    // A gasket code 51 or more (or the self-energizing gasket of a W rear head): the
    // material to store, or 0 when the code takes the index lookup.
    float gasketMaterial(long s, long code) {
        const float rear = m_.M(cells::cylinder::RearHeadType);
        long g = code;
        if (rear > 80.f && rear < 90.f && m_.M(cells::general::DesignCodeSpec) <= 1.f && (s == 32 || s == 36))
            g = kSelfEnergizingGasket;
        if (g < 51) return 0.f;
        if (g >= 81 && g <= 89) g -= kShortCodeBase;
        if (g >= 51 && g <= 60) {
            const bool code3 = rc(rc::DesignCodeCopy) == 3.f;
            g = (code3 ? kGasketCodesCode3 : kGasketCodes)[static_cast<std::size_t>(g - 51)];
        }
        return static_cast<float>(g);
    }

    // The index entry of slot s for code k and form column f.
    long lookupEntry(long s, long k, long f) {
        long g = f;
        if (s >= slot::NozzleNeck(1) && s <= slot::NozzleNeck(slot::kNozzles)) {
            const float t = m_.M(col::TypeCode, s);
            if (t == 48.f || t == 56.f || t == 57.f) g = kEntryForging;
        }
        const long i = (k - 1) * kRowEntries + g;
        if (g < 4) {
            float d = m_.M(col::OD, s);
            if (s == slot::KettleCylinder && !(d > 0.f)) d = m_.M(cells::cylinder::KettleShellID);
            if (!(d > 0.f)) d = defaultDiameter_;
            const float limit = value(i) * L_;
            long at = d <= limit ? i + 1 : i + 2;
            if (m_.M(cells::general::ShellIDForLater) > 0.f && (s < 60 || s > 80)) at = i + 2;
            const float rear = m_.M(cells::cylinder::RearHeadType);
            if (s == slot::ShellCoverCylinder && d == limit && between(rear, 50.f, 59.f))
                at = i + 2;
            return at;
        }
        if (g == 5) {
            const bool second =
                m_.M(col::TypeCode, s) == 1.f ||
                (!between(m_.M(col::TypeCode, slot::TubesheetHeadCylinder(s)), 30.f, 39.f) &&
                 m_.M(col::Material, slot::TubesheetRingSlot16(s)) != 0.f &&
                 !(m_.M(col::Material, slot::TubesheetRingSlot13(s)) > 0.f));
            return second ? i + kTubesheetForgingOffset : i;
        }
        if (g == 6 && m_.M(col::TypeCode, s) >= 40.f) return i + kHubbedFlangeOffset;
        return i;
    }

    // Sub-step 2 for one slot: true when the slot is finished (no ring materials, no
    // message).
    bool convert(long s, long f, float m) {
        float& mat = m_.M(col::Material, s);
        const long k = codeOf(m, kRows);
        if (gasketSlot(s)) {
            const float g = gasketMaterial(s, k);
            if (g > 0.f) {
                mat = g;
                return true;
            }
        }
        if (k >= 1) {
            if (k == kCode34 && (s == slot::FrontTubesheet || s == slot::RearTubesheet)) {
                mat = kTubesheetMaterial34;
                return true;
            }
            if (k == kCode34 && s == slot::Tubes) {
                mat = kTubeMaterial34;
                return true;
            }
            mat = value(lookupEntry(s, k, f));
            if (!(mat > 0.f)) {
                std::int64_t d = 0;
                DEFMAT(s, d, materialSet_);
                mat = static_cast<float>(d);
            }
        }
        if (s == slot::ExpansionJoint) {
            if (m > 100.f) mat = m;
            for (const MasterCell c :
                 {cells::tubesheet::JointSecondMaterial, cells::tubesheet::JointRingMaterial}) {
                const long jk = codeOf(m_.M(c), kRows);
                if (jk >= 1) m_.M(c) = entry(jk, kEntryJoint);
            }
        }
        if (s <= slot::ShellCover || s == slot::KettleReducer || s == slot::KettleCylinder)
            cladding(s);
        return false;
    }

    // Sub-step 3: the stiffening rings of the shell or kettle shell take the cylinder's
    // plate, or its plate companion.
    void ringMaterials(long s, long ringSlot) {
        using cells::cylinder::RingMaterialGiven;
        using col::Material;
        if (m_.M(col::Material, ringSlot) != 0.f) return;
        float t = 0.f;
        PROP(e_, 1, m_.M(col::Material, s), t, 0.f, 0.f);
        const auto& mp = e_.materials.matProp;
        float ring = 0.f;
        if (toInt(mp(matprop::GroupCode)) == kPlateGroup)
            ring = m_.M(col::Material, s);
        else if (mp(matprop::PlateEquivalent) > 0.f)
            ring = mp(matprop::PlateEquivalent);
        if (ring == 0.f) return;
        m_.M(col::Material, ringSlot) = ring;
        m_.M(cells::cylinder::RingMaterialGiven, ringSlot) = ring;
    }

    void materialCodes() {
        // Default diameter of the material forms.
        defaultDiameter_ = m_.M(cells::general::ShellODForLater) > 0.f
                               ? m_.M(cells::general::ShellODForLater)
                               : m_.M(cells::general::ShellIDForLater);
        // Material codes of every slot.
        const bool asme = rc(rc::DesignCodeCopy) <= 1.f;
        for (long s = 1; s <= slot::kCount; ++s) {
            const long f = MaterialFormColumn(s);
            const float m = m_.M(col::Material, s);
            if (f <= 0 || !(m > 0.f)) continue;
            bool through = m <= 100.f;
            if (s == slot::ExpansionJoint) {
                const float a = m_.M(cells::tubesheet::JointSecondMaterial);
                const float b = m_.M(cells::tubesheet::JointRingMaterial);
                if ((a > 0.f && a < 100.f) || (b > 0.f && b < 100.f)) through = true;
            }
            if (through && convert(s, f, m)) continue;
            if (s == slot::Shell) ringMaterials(s, slot::ShellRings);
            if (s == slot::KettleCylinder) ringMaterials(s, slot::KettleRings);
            const float mat = m_.M(col::Material, s);
            if (asme && std::find(kFlaggedPlates.begin(), kFlaggedPlates.end(), mat) !=
                            kFlaggedPlates.end()) {
                rc(rc::CurrentComponent) = static_cast<float>(s);
                PUTMSG(e_, code::msgno::AsmeNonPressurePlate, msg::Warning, 0, 0, 0, mat, 0.f);
            }
        }
        // Cladding of the slots the codes left.
        for (long s = 1; s <= slot::ShellCover; ++s) cladding(s);
        for (long s : {slot::KettleReducer, slot::KettleCylinder, slot::GeneralData}) cladding(s);
        // Nozzle flange materials onto the necks.
        for (long n = 1; n <= slot::kNozzles; ++n)
            m_.M(cells::nozzle::NeckFlangeMaterial, slot::NozzleNeck(n)) =
                m_.M(col::Material, slot::NozzleFlange(n));
        // Plate of input 85: pipe-sized shells take the pipe entry.
        if (const long k = codeOf(input(in::ShellBandMaterial), kRows - 1); k >= 1) {
            const bool small = m_.M(col::ID, slot::Shell) <= 24.f * L_;
            m_.M(cells::tubesheet::ShellBandMaterial) =
                entry(k, small ? kEntryPlate - 1 : kEntryPlate);
        }
        // A unit without a tube bundle: the tube side is the shell side.
        if (code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle)) noBundle();
        // Covers entered as type 11 or 12 under EN 13445.
        if (toInt(materialSet_) == code::value(code::DesignCode::En13445))
            for (long s = slot::FrontCover; s <= slot::ShellCover; ++s) {
                const float entered = m_.M(cells::cover::Kind, s);
                if (m_.M(col::Material, s) > 0.f && (entered == 11.f || entered == 12.f))
                    m_.M(col::TypeCode, s) = 3.f;
            }
        // Support bolting.
        if (const long k = codeOf(input(in::AnchorBoltMaterial), kRows - 1); k >= 1)
            m_.M(cells::supports::AnchorBoltMaterial) = entry(k, kEntryBolting);
        if (const long k = codeOf(input(in::LegAnchorBoltMaterial), kRows - 1); k >= 1)
            m_.M(cells::supports::LegAnchorBoltMaterial) = entry(k, kEntryBolting);
    }

    void noBundle() {
        for (const long c : cells::side::kColumnsCopiedToTubeSide)
            m_.M(c, slot::TubeSide) = m_.M(c, slot::ShellSide);
        for (const long c : cells::side::kSettingsCopiedToTubeSide)
            m_.M(c, slot::TubeSideSettings) = m_.M(c, slot::ShellSideSettings);
        m_.M(cells::cylinder::ShellType) = 10.f;
        m_.M(cells::bundle::TubeLayoutCode) = 0.f;
        if (!code::is(m_.M(cells::general::DesignCodeSpec), code::DesignCode::Ruvoz))
            m_.M(cells::general::TshMethodSel) = 4.f;
        float& v = m_.M(cells::side::MinThickness, slot::ShellSideSettings);
        if (v < 0.f) v = 0.f;
        m_.M(cells::side::MinThickness, slot::TubeSideSettings) = v;
        m_.M(cells::side::ShellSidePasses) = 1.f;
        m_.M(cells::side::TubeSidePasses) = 1.f;
    }

    float defaultDiameter_ = 0.f;
};

}  // namespace

long MaterialFormColumn(long s) {
    for (const FormRange& r : kFormRanges)
        if (s >= r.first && s <= r.last) return r.form;
    return 0;
}

void DEFMAT(std::int64_t s, std::int64_t& material, float materialSet) {
    const long set = toInt(materialSet);
    if (set < 1 || set > 4) return;
    for (const DefaultGroup& g : kDefaults)
        if (g.has(static_cast<long>(s))) {
            material = g.materials[static_cast<std::size_t>(set - 1)];
            return;
        }
}

float MaterialIndexEntry(Engine& e, long code, long entry) {
    return PlSet(e).indexEntry(code, entry);
}

void V_PLSET(Engine& e) {
    PlSet(e).run();
}

}  // namespace kalvo
