// Support assignment: the support kind cells, the saddles (horizontal unit) or legs, lugs,
// ring or skirt (vertical unit) in slots 47 to 50, the support dimensions of slot 121, the
// standard horizontal saddles of N_HORSUP, and the lifting lugs of slots 8 to 10.

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/cells/copies.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/assign.h"
#include "run/filelayer.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace sup = cells::supports;

constexpr long kSaddleA = 47, kSaddleB = 48, kSaddleC = 49, kSaddleD = 50;
constexpr float kSaddleCode = 81.f, kVerticalSupportCode = 82.f;
constexpr long kNoSupports = -1;
constexpr float kPi = 3.14159265f;
constexpr float kThinnestBracketPlateIn = 0.375f, kThinnestBracketPlateMm = 6.f;
constexpr long kFourSaddles = 4;  // horizontal support type with two further saddles
constexpr float kSaddleALocation = 3.5f, kSaddleBLocation = 6.5f, kSaddleBLocationU = 7.f;
constexpr float kRearU = 7.f;
constexpr float kFullAngle = 180.f;  // saddle angle when not given
// Vertical supports: default location code and angles of supports 2 to 4.
constexpr float kLegLocation = 4.f;
constexpr float kLegAngle2 = 180.f, kLegAngle3 = 90.f, kLegAngle4 = 270.f;
constexpr float kFourLegsFromInches = 24.f;  // shell OD from which four supports are the default
constexpr float kMaxLegOption = 2.f;
constexpr float kSkirt = 4.f;
// Lifting-lug location codes: the front head up to 2.5, the rear head from 7.5.
constexpr float kLugFrontLimit = 2.5f, kLugRearLimit = 7.5f;

// Standard horizontal saddle file: record 1 of 320 bytes, eight rows of ten reals.
constexpr std::int64_t kSaddleUnit = 3;
constexpr std::string_view kSaddleFile = "N_HORSUP";
constexpr std::int64_t kSaddleRecordBytes = 320;
constexpr long kSaddleRows = 8, kSaddleRowSize = 10;
constexpr std::int64_t kLocationJobThenInstall = 4;
// Unformatted, direct access, an existing file read only: a missing file is reported and
// never made.
constexpr std::string_view kSaddleOpenCode = "DUDVORZZ";
constexpr float kKettleShellLow = 60.f, kKettleShellHigh = 69.f;
constexpr float kMmPerInch = 25.4f, kInchPerMm = 0.03937008f;

using SaddleTable = std::array<float, kSaddleRows * kSaddleRowSize>;

void logLine(Engine& e, const std::string& why) {
    e.platform.host.log(1, " ASGSUP - " + why + "; the saddle input values stand");
}

// Record 1 of N_HORSUP, or nothing (with a status-log line) when it cannot be read.
bool readSaddleTable(Engine& e, SaddleTable& table) {
    if (FILOPN(e, 1, kSaddleUnit, kSaddleFile, "PDA", kLocationJobThenInstall, kSaddleRecordBytes,
               1, kSaddleOpenCode) != 0) {
        logLine(e, "N_HORSUP could not be opened");
        return false;
    }
    const int status =
        e.files.units.readDirect(kSaddleUnit, 1, std::as_writable_bytes(std::span(table)));
    FILOPN(e, 2, kSaddleUnit, kSaddleFile, "PDA", kLocationJobThenInstall, 0, 0, kSaddleOpenCode);
    if (status != 0) {
        logLine(e, "record 1 of N_HORSUP could not be read");
        return false;
    }
    bool anyRow = false;
    for (long w = kSaddleRowSize; w < kSaddleRows * kSaddleRowSize; ++w)
        anyRow |= table[static_cast<std::size_t>(w)] != 0.f;
    if (!anyRow) {
        logLine(e, "N_HORSUP holds no standard saddles");
        return false;
    }
    return true;
}

// The shell diameter in the file's length unit: the kettle shell cylinder's for a kettle,
// else the shell's, with the fallbacks of an inside diameter plus one file unit.
float saddleDiameter(const Engine& e, float f) {
    const MasterArray& m = e.master;
    const float type = m.M(cells::cylinder::ShellType);
    if (type >= kKettleShellLow && type <= kKettleShellHigh) {
        float d = m.M(col::OD, slot::KettleCylinder) / f;
        if (d <= 0.f) d = m.M(cells::cylinder::KettleID, slot::KettleCylinder) / f + 1.f;
        return d;
    }
    float d = m.M(col::OD, slot::Shell) / f;
    if (d <= 0.f) d = m.M(col::ID, slot::Shell) / f;
    if (d <= 0.f) d = m.M(cells::general::ShellODForLater) / f;
    if (d <= 0.f) d = m.M(cells::general::ShellIDForLater) / f + 1.f;
    return d;
}

// Standard saddles: the row of the largest bound not above the shell diameter.
void standardSaddles(Engine& e) {
    SaddleTable table{};
    if (!readSaddleTable(e, table)) return;
    // File unit to input unit: a label unit above 1 states the file in millimetres.
    const bool fileMm = e.run.rc(rc::StdDataUnitSystem) > 1.f;
    const bool runMm = e.master.M(cells::general::UnitSystem) >= 2.f;
    const float f = fileMm ? (runMm ? 1.f : kInchPerMm) : (runMm ? kMmPerInch : 1.f);
    const float d = saddleDiameter(e, f);
    long n = 0;
    for (long r = 0; r < kSaddleRows; ++r)
        if (table[static_cast<std::size_t>(r * kSaddleRowSize)] <= d) ++n;
    if (n == 0) {
        logLine(e, "no standard saddle for a shell diameter of " + format("%g", double(d)));
        return;
    }
    if (n == 1) n = 2;  // row 1 carries only its bound
    const std::size_t row = static_cast<std::size_t>((n - 1) * kSaddleRowSize);
    for (std::size_t k = 0; k < sup::kSaddleRowCells.size(); ++k) {
        const long word = static_cast<long>(k) + 2;
        const float v = table[row + k + 1];
        e.master.M(sup::kSaddleRowCells[k]) = word == sup::kSaddleRowCountWord ? v : v * f;
    }
}

void horizontalSupports(Engine& e, long t) {
    MasterArray& m = e.master;
    auto in = [&](long id) { return e.input.cell(id); };
    const float material = in(in::SupportMaterial);
    m.M(col::Material, kSaddleA) = m.M(col::Material, kSaddleB) = material;
    if (!(m.M(col::Material, kSaddleA) > 0.f)) return;
    if (in(in::SaddleExtension) > 0.f)
        m.M(sup::Extension, kSaddleA) = m.M(sup::Extension, kSaddleB) = in(in::SaddleExtension);
    m.M(col::TypeCode, kSaddleA) = m.M(col::TypeCode, kSaddleB) = kSaddleCode;
    float& locA = m.M(sup::Location, kSaddleA);
    float& locB = m.M(sup::Location, kSaddleB);
    locA = in(in::SaddleALocation);
    if (locA <= 0.f) locA = kSaddleALocation;
    locB = in(in::SaddleBLocation);
    if (locB <= 0.f) locB = in(in::RearHeadType) == kRearU ? kSaddleBLocationU : kSaddleBLocation;
    const float option = in(in::SupportOption);
    if (option == 3.f || option == 0.f) {
        m.M(sup::Option, kSaddleA) = 2.f;
        m.M(sup::Option, kSaddleB) = 1.f;
    } else if (option == 4.f) {
        m.M(sup::Option, kSaddleA) = 1.f;
        m.M(sup::Option, kSaddleB) = 2.f;
    }
    for (const long s : {kSaddleA, kSaddleB}) {
        float& angle = m.M(sup::Angle, s);
        angle = RNDINC(in(in::SaddleAngle), -1.f, 1.f);
        if (angle <= 0.f) angle = kFullAngle;
    }
    m.M(sup::Distance, kSaddleA) = in(in::SaddleADistance);
    m.M(sup::Distance, kSaddleB) = in(in::SaddleBDistance);
    m.M(sup::LocationValue, kSaddleA) = m.M(sup::LocationValue, kSaddleB) =
        in(in::SupportLocationValue);
    m.M(sup::SaddleAngle) = in(in::SaddleContactAngle);
    if (t == kFourSaddles) {
        for (const auto& [s, from] :
             {std::pair{kSaddleC, kSaddleA}, std::pair{kSaddleD, kSaddleB}}) {
            m.M(sup::Extension, s) = in(in::SaddleExtension);
            m.M(col::Material, s) = material;
            m.M(col::TypeCode, s) = kSaddleCode;
            m.M(sup::Location, s) = m.M(sup::Location, from);
            m.M(sup::Option, s) = m.M(sup::Option, from);
            m.M(sup::Angle, s) = 0.f;
            m.M(sup::LocationValue, s) = in(in::SupportLocationValue);
            m.M(sup::BasePlate, s) = in(in::BasePlateThickness);
        }
        m.M(sup::Distance, kSaddleC) = in(in::SaddleADistance);
        m.M(sup::Distance, kSaddleD) = in(in::SaddleBDistance);
    }
    for (const cells::CellFromInput& c : sup::kSaddleFills)
        if (m.M(c.cell) <= 0.f) m.M(c.cell) = in(c.input);
    m.M(sup::SaddleBBasePlate) = m.M(sup::SaddleABasePlate);
}

void verticalSupports(Engine& e) {
    MasterArray& m = e.master;
    auto in = [&](long id) -> float& { return e.input.cell(id); };
    // The legs or brackets stand side by side around the shell, each at least as wide as the
    // thinnest plate of the standard brackets (3/8 in, 6 mm): more supports given than the
    // shell's outside circumference, pi OD, holds at that width cannot fit, and the count
    // below is taken.
    const float od = m.M(col::OD, slot::Shell);
    const float plate = m.M(cells::general::UnitSystem) > 1.f ? kThinnestBracketPlateMm : kThinnestBracketPlateIn;
    const float most = std::floor(kPi * od / plate);
    if (od > 0.f && in(in::VerticalSupportCount) > most)
        DropUnfittingCount(e, kSaddleA, in::VerticalSupportCount,
                           "the shell's outside circumference, pi x " + std::to_string(od) + ", holds at most " +
                               std::to_string(std::lround(most)) + " supports " + std::to_string(plate) +
                               " wide; the supports of the shell's size are taken");
    // Number of supports: two on a shell below 24 in, else four; a skirt is one.
    long count = toInt(in(in::VerticalSupportCount));
    if (in(in::VerticalSupportCount) <= 0.f) {
        const float limit =
            kFourLegsFromInches * (m.M(cells::general::UnitSystem) > 1.f ? kMmPerInch : 1.f);
        count = m.M(col::OD, slot::Shell) < limit ? 2 : 4;
        if (in(in::SupportType) == kSkirt) count = 1;
    }
    // Option at most 2.
    if (in(in::SupportOption) > kMaxLegOption) in(in::SupportOption) = kMaxLegOption;
    auto location = [&] {
        const float v = in(in::VerticalSupportLocation);
        return v == 0.f ? kLegLocation : v;
    };
    // 3-6. First support, its base plate and the support dimensions.
    m.M(col::Material, kSaddleA) = in(in::SupportMaterial);
    m.M(sup::Location, kSaddleA) = location();
    m.M(sup::Angle, kSaddleA) = in(in::VerticalSupportAngle(1));
    m.M(col::TypeCode, kSaddleA) = kVerticalSupportCode;
    m.M(sup::Option, kSaddleA) = in(in::SupportOption);
    if (m.M(sup::SaddleABasePlate) <= 0.f) {
        if (in(in::LegBasePlateThickness) > 0.f)
            m.M(sup::SaddleABasePlate) = in(in::LegBasePlateThickness);
        else if (in(in::BasePlateThickness) > 0.f)
            m.M(sup::SaddleABasePlate) = in(in::BasePlateThickness);
    }
    for (const cells::CellFromInputs& c : sup::kLegFills) {
        if (m.M(c.cell) > 0.f) continue;
        if (in(c.first) > 0.f)
            m.M(c.cell) = in(c.first);
        else if (in(c.second) > 0.f)
            m.M(c.cell) = in(c.second);
    }
    if (m.M(sup::SaddleBoltSpacing) <= 0.f)
        m.M(sup::SaddleBoltSpacing) = in(in::LegBoltHoleCentres);
    m.M(sup::WearPlate) = in(in::LegWearPlateThk);
    // Support distance, held in input 1416 from here on.
    float d = 0.f;
    if (in(in::VerticalSupportDistance) > 0.f) {
        d = in(in::VerticalSupportDistance);
        m.M(sup::Distance, kSaddleA) = d;
        in(in::SaddleADistance) = 0.f;
    } else if (in(in::SaddleADistance) > 0.f) {
        d = in(in::SaddleADistance);
        m.M(sup::Distance, kSaddleA) = d;
        in(in::VerticalSupportDistance) = d;
        in(in::SaddleADistance) = 0.f;
    }
    // Location value.
    m.M(sup::LocationValue, kSaddleA) = in(in::SupportLocationValue);
    if (in(in::FirstLegLocationValue) > 0.f)
        m.M(sup::LocationValue, kSaddleA) = in(in::FirstLegLocationValue);
    // 9-11. Supports 2 to 4.
    auto further = [&](long s, float angle) {
        m.M(col::Material, s) = in(in::SupportMaterial);
        m.M(sup::Location, s) = location();
        m.M(sup::Angle, s) = angle;
        m.M(col::TypeCode, s) = kVerticalSupportCode;
        m.M(sup::Option, s) = in(in::SupportOption);
        m.M(sup::BasePlate, s) = in(in::BasePlateThickness);
        m.M(sup::Distance, s) = d;
        m.M(sup::LocationValue, s) = in(in::SupportLocationValue);
    };
    if (count > 1) {
        const float a = in(in::VerticalSupportAngle(2));
        further(kSaddleB, a == 0.f ? kLegAngle2 : a);
    }
    const float a3 = in(in::VerticalSupportAngle(3)), a4 = in(in::VerticalSupportAngle(4));
    if (a3 > 0.f || count > 2) further(kSaddleC, a3 <= 0.f ? kLegAngle3 : a3);
    if (a4 > 0.f || count > 2) further(kSaddleD, a4 <= 0.f ? kLegAngle4 : a4);
}

void liftingLugs(Engine& e) {
    MasterArray& m = e.master;
    auto in = [&](long id) { return e.input.cell(id); };
    if (in(in::LugSwitch) == -1.f) return;
    for (long k = 1; k <= in::kLugEntries; ++k) {
        const float v = in(in::LugLocation(k)), w = in(in::LugCompanion(k));
        const long lug = v > 0.f && v <= kLugFrontLimit ? slot::FrontHeadLugs
                         : v >= kLugRearLimit           ? slot::RearHeadLugs
                                                        : slot::ShellLugs;
        m.M(col::Material, lug) = in(in::LugMaterial);
        if (m.M(sup::LugFirstCode, lug) > 0.f) {
            m.M(sup::LugSecondCode, lug) = v;
            m.M(sup::LugSecondValue, lug) = w;
        } else {
            m.M(sup::LugFirstCode, lug) = v;
            m.M(sup::LugFirstValue, lug) = w;
        }
    }
}

}  // namespace

void ASGSUP(Engine& e) {
    MasterArray& m = e.master;
    auto in = [&](long id) -> float& { return e.input.cell(id); };
    // Support type and the kind cells by orientation.
    const long o = toInt(m.M(cells::general::Orientation));
    long t = 0;
    for (const long id : {in::SupportType, in::HorizontalSupportType2}) {
        if ((o <= 1 && in(id) > 0.f) || in(id) == -1.f) {
            t = toInt(in(id));
            m.M(sup::HorizontalSupport) = static_cast<float>(t);
        }
    }
    if (o == 2) {
        t = toInt(in(in::SupportType));
        m.M(sup::VerticalSupport) = static_cast<float>(t);
    }
    if (t != kNoSupports) {
        // Standard saddles of a horizontal unit, when the label data ask for them.
        if (e.run.rc(rc::StandardSaddles) == 1.f && o <= 1) standardSaddles(e);
        // An absent support material becomes material 1.
        if (in(in::SupportMaterial) == 0.f) in(in::SupportMaterial) = 1.f;
        // 4-6. By the orientation input: vertical above 1 (or no number), else horizontal.
        const float orientation = in(in::VesselOrientation);
        if (orientation > 1.f || std::isnan(orientation))
            verticalSupports(e);
        else
            horizontalSupports(e, t);
    }
    // Lifting lugs.
    liftingLugs(e);
}

}  // namespace kalvo
