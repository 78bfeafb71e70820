// Lifting lugs: which of the three lugs the unit has (the front-head lug when a lug entry
// lies at the front end, the rear-head lug when one lies at the rear end, the shell lug
// always), the part that carries each, the lug material, and the design of each lug.

#include <array>
#include <string>

#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "materials/state.h"
#include "run/hostcalls.h"
#include "supports/liftge.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace sup = cells::supports;
namespace side = cells::side;

// Lug entry locations: up to this value the front end, from this value the rear end.
constexpr float kFrontEndLimit = 2.5f;
constexpr float kRearEndLimit = 7.5f;
constexpr float kGivenLugMaterialAbove = 100.f;  // a given lug material is a number above this
// Default lug materials by design code 1 to 4.
constexpr std::array<float, 4> kDefaultLugMaterial{1103.f, 2203.f, 3021.f, 24000.f};
constexpr long kStatusWidth = 80;

bool lugsOff(const Engine& e) {
    return e.input.cell(in::LugSwitch) == static_cast<float>(code::kNoLiftingLugs);
}

// The part that carries a lug.
struct Carrier {
    float material = 0.f, thickness = 0.f, diameter = 0.f, temperature = 0.f;
};

// A head-side carrier: the head cylinder where it holds a positive value, else the cover,
// cell by cell; the tube-side design temperature.
Carrier headSide(const MasterArray& m, long cylinder, long cover) {
    const auto either = [&m, cylinder, cover](long column) {
        const float v = m.M(column, cylinder);
        return v > 0.f ? v : m.M(column, cover);
    };
    return {either(col::Material), either(col::Thickness), either(col::OD),
            m.M(side::TubeSideDesignTemp)};
}

}  // namespace

void LUGMAT(Engine& e, std::int64_t slot) {
    MasterArray& m = e.master;
    const long s = static_cast<long>(slot);
    const float given = e.input.cell(in::LugMaterial);
    if (given > kGivenLugMaterialAbove) m.M(col::Material, s) = given;
    if (!(m.M(col::Material, s) > 0.f)) {
        const float dc = e.run.rc(rc::DesignCodeCopy);
        std::size_t i = 0;
        for (std::size_t k = 0; k < kDefaultLugMaterial.size(); ++k)
            if (dc == static_cast<float>(k + 1)) i = k;
        const float material = kDefaultLugMaterial[i];
        m.M(col::Material, s) = material;
        if (!lugsOff(e)) {
            // The default of the design code: when the installation holds no data for it, the
            // material look-up posts its error for the lug, and the log says what the number
            // is and how a job names another.
            float& current = e.run.rc(rc::CurrentComponent);
            const float saved = current;
            current = static_cast<float>(s);
            float t = 0.f;
            PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
            current = saved;
            if (!(e.materials.matProp(matprop::MaterialNumber) > 0.f))
                hostStatusLine(e, kLiftgeStatusLevel,
                               format(" LUGMAT - lifting lug %ld: the default lug material %.0f "
                                      "of design code %zu has no data in the installation; input "
                                      "%ld names the lug material",
                                      s, static_cast<double>(material), i + 1, in::LugMaterial));
        }
    }
    if (lugsOff(e)) m.M(col::Material, s) = 0.f;
}

void V_LIFTGE(Engine& e, const LiftingLugRoutines& calls) {
    std::string line = " V_LIFTGE - Calculating lifting lugs";
    line.resize(kStatusWidth, ' ');
    hostStatusLine(e, kLiftgeStatusLevel, line);
    MasterArray& m = e.master;
    bool front = false, rear = false;
    for (long k = 1; k <= in::kLugEntries; ++k) {
        const float v = e.input.cell(in::LugLocation(k));
        if (v > 0.f && v <= kFrontEndLimit) front = true;
        if (v >= kRearEndLimit) rear = true;
    }
    for (long s = slot::FirstLiftingLug; s <= slot::FirstLiftingLug + 2; ++s) {
        Carrier c;
        float lug = 0.f;
        bool present = true;
        if (s == slot::FirstLiftingLug) {
            present = front;
            if (present) c = headSide(m, slot::FrontHeadCylinder, slot::FrontCover);
        } else if (s == slot::FirstLiftingLug + 1) {
            const bool kettle =
                m.M(col::TypeCode, slot::Shell) == static_cast<float>(code::kKettleShellCode60);
            c = {m.M(col::Material, slot::Shell), m.M(col::Thickness, slot::Shell),
                 m.M(col::OD, kettle ? slot::KettleCylinder : slot::Shell),
                 m.M(side::ShellSideDesignTemp)};
        } else {
            present = rear;
            if (present) c = headSide(m, slot::RearHeadCylinder, slot::RearCover);
        }
        // A lug with no weight to lift (the weights not yet known) is not designed and
        // takes no material.
        const float weight = m.M(sup::LugWeight, s);
        if (present && !(weight > 0.f)) {
            hostStatusLine(e, kLiftgeStatusLevel,
                           format(" V_LIFTGE - lifting lug %ld: no weight to lift; not designed",
                                  s));
            continue;
        }
        if (present) {
            LUGMAT(e, s);
            if (m.M(col::Material, s) > 0.f) lug = m.M(col::Material, s);
        }
        if (c.material > 0.f && !lugsOff(e)) {
            e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
            calls.lugDesign(e, c.material, c.temperature, weight, c.diameter, c.thickness, s,
                            m.M(col::Thickness, s), m.M(sup::LugWidth, s),
                            m.M(sup::LugCount, s), lug);
        }
    }
}

void V_LIFTGE(Engine& e) { V_LIFTGE(e, LiftingLugRoutines{}); }

}  // namespace kalvo
