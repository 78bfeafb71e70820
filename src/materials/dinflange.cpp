// DIN (EN 1092-1) nozzle flanges. The flange ratings of a pressure stage PN hold the nominal
// pressure (PN / 10 MPa) up to 120 deg C for the stage's reference material; a flange of
// another material or at another temperature is rated by the ratio of its allowable stress
// to the reference material's at 120 deg C, never above 1. The stage is the lowest one
// whose pressure covers the design pressure divided by that ratio.

#include "materials/dinflange.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "core/cells/design_code.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/prop.h"
#include "materials/stddatafile.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr std::int64_t kAllowableStress = 5;  // property code: allowable stress at temperature

// Pressure factors to MPa: psi, bar (SI outside ASME rules), kgf/cm2.
constexpr float kMpaPerPsi = 0.006895f;
constexpr float kMpaPerBar = 0.1f;
constexpr float kMpaPerKgfcm2 = 0.09807f;
constexpr float kMmPerInch = 25.4f;
// The reference temperature of the stage ratings, 120 deg C, in the job's temperature unit.
constexpr float kReferenceTempC = 120.f;
constexpr float kReferenceTempF = 248.f;     // 120 x 1.8 + 32
constexpr float kDiameterTolerance = 0.05f;  // a pipe or nominal diameter within 5 %

struct Stage {
    float pn;     // nominal pressure stage
    float limit;  // MPa
};
constexpr std::array<Stage, 8> kStages = {{{6.f, 0.6f},
                                           {10.f, 1.0f},
                                           {16.f, 1.6f},
                                           {25.f, 2.5f},
                                           {40.f, 4.0f},
                                           {64.f, 6.4f},
                                           {100.f, 10.0f},
                                           {160.f, 16.0f}}};
constexpr std::size_t kFirstHighReferenceStage = 3;  // PN 25: reference material 3670

constexpr std::int64_t kStageOnlyRequested = 56;
constexpr std::int64_t kDiameterNotFound = 680;

// The two files: the stages they hold, their records and the pressure gate.
struct DinFile {
    std::string_view name;
    std::string_view routine;
    std::int64_t recordBytes;
    long recordsPerStage;
    std::size_t stages;  // the first `stages` of kStages
    float maxPressure;   // MPa
    std::int64_t gateMessage;
};
constexpr DinFile kSlipOnFile{"V_DINSO", "DINFSO", 72, 18, 2, 1.0f, 682};
constexpr DinFile kWeldNeckFile{"V_DINDM", "DINFDM", 92, 23, 8, 16.0f, 681};

// Record values (1-based).
namespace so {
constexpr long Nominal = 1, PipeOD = 2, Bore = 3, OutsideDiameter = 4, Thickness = 5,
               BoltCircle = 7, BoltCount = 8, BoltDiameter = 9;
}
namespace wn {
constexpr long Nominal = 1, PipeOD = 2, OutsideDiameter = 3, Thickness = 4, BoltCircle = 5,
               HubLength = 6, HubDiameter = 7, NeckWall = 8, GasketOD = 11, BoltCount = 13,
               BoltDiameter = 14;
}

class DinLookup {
  public:
    DinLookup(Engine& e, const DinFile& file, float designPressure, float designTemperature,
              float materialNumber)
        : e_(e), file_(file), material_(materialNumber), temperature_(designTemperature) {
        unitSystem_ = e.master.M(cells::general::UnitSystem);
        us_ = unitSystem_ <= 1.f;
        float factor = 1.f;
        if (us_) factor = kMpaPerPsi;
        if (unitSystem_ == 2.f && !code::is(e.run.rc(rc::DesignCodeCopy), code::DesignCode::Asme))
            factor = kMpaPerBar;
        if (unitSystem_ == 3.f) factor = kMpaPerKgfcm2;
        p_ = designPressure * factor;
        // Under EN 13445 an SI pressure is in MPa already.
        if (code::is(e.master.M(cells::general::DesignCodeSpec), code::DesignCode::En13445) &&
            unitSystem_ == 2.f)
            p_ = designPressure;
    }

    bool aboveGate() const { return p_ > file_.maxPressure; }
    float diameterMm(float diameter) const { return us_ ? diameter * kMmPerInch : diameter; }
    float length(float mm) const { return us_ ? mm / kMmPerInch : mm; }

    // The allowable stresses of the reference material at 120 deg C and of the flange
    // material at the design temperature, in that order; false when the flange material
    // has none (it cannot be rated).
    bool rate(float reference) {
        s0_ = referenceAllowable(reference);
        s_ = allowable(material_, temperature_);
        return s_ > 0.f;
    }
    // The reference material's allowable again, for the stages from PN 25 on.
    void rerate(float reference) { s0_ = referenceAllowable(reference); }

    // The design pressure scaled by the strength ratio S / S0, at most 1; 1 (and a status
    // line) when the reference material has no allowable stress.
    float scaledPressure(float reference) const {
        float ratio = 1.f;
        if (s0_ > 0.f) {
            ratio = std::min(s_ / s0_, 1.f);
        } else {
            e_.platform.host.log(1, " " + std::string(file_.routine) +
                                        " - no allowable stress of reference material " +
                                        format("%g", static_cast<double>(reference)) +
                                        "; strength ratio taken as 1");
        }
        return p_ / ratio;
    }

    // No stage for the pressure: the gate's Limit, nothing found.
    void refuse(DinFlange& f) const {
        PUTMSG(e_, file_.gateMessage, msg::Limit);
        f.refusedBy = file_.gateMessage;
        f.found = 0;
        f.stage = 0.f;
    }

    // The first record of the stage whose pipe outside diameter, else whose nominal
    // diameter, lies within 5 % of d (mm); false when none does or the file cannot be read.
    // When none does, the status log names the rows that were missing: the stage's records
    // of the installation's file and whether the file gives any size of that stage at all.
    bool search(std::size_t stage, float d, long pipeWord, long nominalWord,
                std::span<std::byte> rec) {
        StandardDataFile file(e_, file_.name, file_.recordBytes);
        const std::int64_t first = static_cast<std::int64_t>(stage) * file_.recordsPerStage + 1;
        long sizes = 0;
        for (long word : {pipeWord, nominalWord}) {
            for (long n = 0; n < file_.recordsPerStage; ++n) {
                if (!file.read(first + n, rec)) continue;
                const float v = recordReal(rec, word);
                // A record with no diameter is a size the data do not give.
                if (v > 0.f) ++sizes;
                if (v > 0.f && (1.f - kDiameterTolerance) * v <= d &&
                    d <= (1.f + kDiameterTolerance) * v)
                    return true;
            }
        }
        const std::string rows = std::string(file_.name) + " records " + std::to_string(first) +
                                 " to " + std::to_string(first + file_.recordsPerStage - 1) +
                                 " (PN " + std::to_string(static_cast<long>(kStages[stage].pn)) +
                                 ")";
        char dia[32];
        std::snprintf(dia, sizeof dia, "%.3f mm", static_cast<double>(d));
        e_.platform.host.log(
            1, " " + std::string(file_.routine) + " - " +
                   (sizes == 0 ? rows + " hold no flange size in this installation: no row for "
                               : rows + " hold no row within 5 % of the diameter ") +
                   dia);
        return false;
    }

    void notFound(DinFlange& f, float d) const {
        PUTMSG(e_, kDiameterNotFound, msg::Warning, 0, 0, 0, d);
        f.refusedBy = kDiameterNotFound;
        f.found = 0;
        f.stage = 0.f;
    }

  private:
    float referenceTemperature() const { return us_ ? kReferenceTempF : kReferenceTempC; }
    // Copies of the temperatures go to the property lookup, which may overwrite the
    // temperature it is given.
    float allowable(float material, float temperature) {
        float t = temperature;
        PROP(e_, kAllowableStress, material, t, 0.f, 0.f);
        return e_.materials.matProp(1);
    }
    // The stage's reference material at 120 deg C: not asked when the databank holds it with
    // data that form no design stress under the run's code. The job names no such material:
    // one whose data the installation lacks is not the flange's to be told of (the status
    // line of scaledPressure says the ratio taken), and no part is stopped for it.
    float referenceAllowable(float reference) {
        const long designCode = toInt(e_.run.rc(rc::DesignCodeCopy));
        const std::int64_t m = toInt(reference);
        const auto holds = materialHolds(e_, m);
        if (holds && !designstress::forms(designCode, m, *holds)) return 0.f;
        return allowable(reference, referenceTemperature());
    }

    Engine& e_;
    const DinFile& file_;
    float material_, temperature_;
    float unitSystem_ = 1.f;
    bool us_ = true;
    float p_ = 0.f;   // design pressure, MPa
    float s_ = 0.f;   // allowable stress of the flange material
    float s0_ = 0.f;  // allowable stress of the reference material
};

// The requested stage: a value within the file's stages is a request; 1 and 2 mean PN 6.
float requested(float value, bool isRequest) {
    if (!isRequest) return 0.f;
    return value == 1.f || value == 2.f ? kStages[0].pn : value;
}

}  // namespace

void DINFSO(Engine& e, float requestedStage, float diameter, DinFlange& f, float designPressure,
            float designTemperature, float materialNumber) {
    f.completed = 0;
    DinLookup look(e, kSlipOnFile, designPressure, designTemperature, materialNumber);
    if (look.aboveGate()) return look.refuse(f);
    const float d = look.diameterMm(diameter);
    const float r = requested(requestedStage, requestedStage <= 10.f);
    if (!look.rate(code::kDinReferenceMaterialLow)) return look.refuse(f);
    const float q = look.scaledPressure(code::kDinReferenceMaterialLow);

    // PN 6 when requested or enough; else PN 10 when requested or enough.
    const Stage& pn6 = kStages[0];
    const Stage& pn10 = kStages[1];
    std::size_t stage;
    bool enough;
    if (r == pn6.pn || q <= pn6.limit) {
        stage = 0;
        enough = q <= pn6.limit;
    } else if (r == pn10.pn || (q > pn6.limit && q <= pn10.limit)) {
        stage = 1;
        enough = q > pn6.limit && q <= pn10.limit;
    } else {
        return look.refuse(f);
    }
    if (!enough) PUTMSG(e, kStageOnlyRequested, msg::Warning);
    f.stage = kStages[stage].pn;

    std::array<std::byte, 4 * 18> rec{};
    if (!look.search(stage, d, so::PipeOD, so::Nominal, rec)) return look.notFound(f, d);
    const auto mm = [&](long word) { return look.length(recordReal(rec, word)); };
    f.outsideDiameter = mm(so::OutsideDiameter);
    f.boltCircle = mm(so::BoltCircle);
    f.boltCount = recordReal(rec, so::BoltCount);
    f.boltDiameter = mm(so::BoltDiameter);
    f.thickness = mm(so::Thickness);
    f.hubLength = 0.f;
    f.hubDiameter = 0.f;
    f.bore = mm(so::Bore);
    f.gasketOD = 0.f;
    f.gasketWidth = 0.f;
    f.found = 1;
    f.completed = 1;
}

void DINFDM(Engine& e, float requestedStage, float diameter, DinFlange& f, float designPressure,
            float designTemperature, float materialNumber) {
    DinLookup look(e, kWeldNeckFile, designPressure, designTemperature, materialNumber);
    if (look.aboveGate()) return look.refuse(f);
    const float d = look.diameterMm(diameter);
    const float r = requested(requestedStage, requestedStage <= 160.f && requestedStage != 150.f);
    if (!look.rate(code::kDinReferenceMaterialLow)) return look.refuse(f);
    float q = look.scaledPressure(code::kDinReferenceMaterialLow);

    // The stages in ascending order: a stage is enough once the scaled pressure has fallen
    // within a stage's band; it is taken when it is the request or when it is enough and
    // not below the request.
    bool enough = false;
    std::size_t stage = kStages.size();
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        if (i == kFirstHighReferenceStage) {
            look.rerate(code::kDinReferenceMaterialHigh);
            q = look.scaledPressure(code::kDinReferenceMaterialHigh);
        }
        const bool inBand =
            i == 0 ? q <= kStages[0].limit : q > kStages[i - 1].limit && q <= kStages[i].limit;
        enough = enough || inBand;
        if (r <= kStages[i].pn && (r == kStages[i].pn || enough)) {
            stage = i;
            break;
        }
    }
    if (stage == kStages.size()) return look.refuse(f);
    if (!enough) PUTMSG(e, kStageOnlyRequested, msg::Warning);
    f.stage = kStages[stage].pn;

    std::array<std::byte, 4 * 23> rec{};
    if (!look.search(stage, d, wn::PipeOD, wn::Nominal, rec)) {
        const std::int64_t completed = f.completed;  // not an output of this lookup
        f = DinFlange{};
        f.completed = completed;
        return look.notFound(f, d);
    }
    const auto mm = [&](long word) { return look.length(recordReal(rec, word)); };
    const float boreMm = recordReal(rec, wn::PipeOD) - 2.f * recordReal(rec, wn::NeckWall);
    const float gasketMm = recordReal(rec, wn::GasketOD);
    f.outsideDiameter = mm(wn::OutsideDiameter);
    f.boltCircle = mm(wn::BoltCircle);
    f.boltCount = recordReal(rec, wn::BoltCount);
    f.boltDiameter = mm(wn::BoltDiameter);
    f.thickness = mm(wn::Thickness);
    f.hubLength = mm(wn::HubLength);
    f.hubDiameter = mm(wn::HubDiameter);
    f.bore = look.length(boreMm);
    f.gasketOD = look.length(gasketMm);
    f.gasketWidth = look.length((gasketMm - boreMm) / 2.f);
    f.found = 1;
}

}  // namespace kalvo
