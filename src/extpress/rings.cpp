// Stiffening rings: ring size by the required moments of inertia.

#include "extpress/rings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "core/cells/cylinder.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/charts.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Words of the cylinder's record in CompRecOut.
namespace rw {
// These indices address the same record layout in STFRNG, which works on e.store.out, and in
// RSTRNG, which reads e.store.in. A change to one of them therefore moves both the calculation and
// the report.
constexpr long Thickness = 4, OD = 5, Corrosion = 13, UnderTolerance = 43;
constexpr long DesignLength = 57, Temperature = 59, Material = 60, RequiredThickness = 98,
               LongestLength = 99, RingCountIn = 119;
// GivenSpacing, GivenHeight and GivenWidth are read as input and never written here, while
// Spacing, Height and Width take the values used.
constexpr long RingMaterial = 120, RingOD = 121, GivenSpacing = 122, Spacing = 123, RingCount = 124,
               Width = 126, Height = 127, Area = 128, ShellT = 129, Pressure = 130,
               RingTemperature = 131, FactorA = 132, FactorB = 133, Is = 135, IsShell = 136,
               StripWidth = 137, RingInertia = 138, StripInertia = 139, StripArea = 140,
               RingArea = 141, StripCentroid = 142, RingCentroid = 143, Centroid = 144,
               StripArm = 145, RingArm = 146, Transfer = 147, Combined = 148, CorrodedT = 149,
               GivenHeight = 150, GivenWidth = 151;
}  // namespace rw

constexpr long kGivenA = 1196;  // input: factor A of the ring rule
constexpr std::int64_t kMsgNoChart = 523;
constexpr std::int64_t kMsgRingAlone = 343;
constexpr std::int64_t kMsgRingWithShell = 511;
constexpr std::int64_t kMsgNoRingMaterial = 891;
// Passes count from 0 and the limit is tested before the bar grows, so the search makes at most
// 1000 enlargements and tries 1001 bars.
constexpr long kMaxSteps = 1000;

// Factor A of `material` at the stress B (run's unit) and temperature (run's unit).
float factorA(Engine& e, float material, float temperature, float b) {
    // The chart works in psi and deg F, so the stress is divided by the run's stress factor and
    // the temperature converted before the lookup. A factor of 0 or less leaves the stress as it
    // is.
    const bool si = e.run.rc(rc::UnitSystem) >= 2.f;
    const float sf = e.run.rc(rc::StressFactor);
    const float bPsi = si && sf > 0.f ? b / sf : b;
    const float tF = si ? TMPCNV(temperature, 2.f) : temperature;
    ChartAnswer ans;
    ans.b = bPsi;
    float a = 0.f;
    V_EXPCHR(e, toInt(material), tF, a, 0.f, ans);
    if (ans.status == 2) PUTMSG(e, kMsgNoChart, msg::Warning, 0, 0, 0, 0.f, 0.f);
    // Left of the curve the material is elastic and the chart has no point to read, so A follows
    // from A = 2B/E. B = 5000 with E = 29000000 gives about 0.000345.
    if (ans.status == chartstat::LeftOfCurve && ans.e > 0.f) a = 2.f * bPsi / ans.e;
    return a;
}

}  // namespace

// Sizes the bar by trial: each pass computes the required and the actual inertia for the present
// bar, stores both, and enlarges the bar until one criterion is met or the search has to end. Any
// component other than the kettle cylinder is treated as the shell.
bool STFRNG(Engine& e, std::int64_t component) {
    CompRecord& r = e.store.out;
    const bool kettle = component == slot::KettleCylinder;
    const long ringSlot = kettle ? slot::KettleRings : slot::ShellRings;
    const long shellSlot = kettle ? slot::KettleCylinder : slot::Shell;
    float ls = r(rw::GivenSpacing);
    // Without a given spacing the shorter of the design length and the longest unsupported length
    // is used: 120 and 80 give 80. If only one is positive, that one is taken.
    if (!(ls > 0.f)) {
        const float l1 = r(rw::DesignLength), l2 = r(rw::LongestLength);
        ls = (l1 > 0.f && l2 > 0.f) ? std::min(l1, l2) : (l1 > 0.f ? l1 : l2);
    }
    // As / ls below needs a positive spacing. This return leaves the ring words and the master
    // cells untouched.
    if (!(ls > 0.f)) {
        e.platform.host.log(1, " STFRNG - component " + std::to_string(component) +
                                   ": no ring spacing, no ring sized");
        return false;
    }
    r(rw::Spacing) = ls;
    const float Do = r(rw::OD);
    r(rw::RingOD) = Do;
    r(rw::RingCount) = static_cast<float>(toInt(r(rw::RingCountIn)));
    const float tn = r(rw::Thickness);
    // The search starts from a bar as thick as the shell and eight times as high; a nominal
    // thickness of 0.5 starts at 0.5 x 4.
    float b = r(rw::GivenWidth) > 0.f ? r(rw::GivenWidth) : tn;
    float h = r(rw::GivenHeight) > 0.f ? r(rw::GivenHeight) : 8.f * tn;
    const float step = e.run.rc(rc::LengthStep);
    const bool givenWidth = r(rw::GivenWidth) > 0.f;
    float Is = 0.f, IsShell = 0.f, ringI = 0.f, combined = 0.f;
    // The ring area enters both B and the required inertia, so the requirement changes with the
    // bar and must be worked out again in each pass.
    for (long n = 0;; ++n) {
        const float As = b * h;
        const float ts = r(rw::Thickness) - r(rw::Corrosion) - r(rw::UnderTolerance);
        // The ring rule uses the required thickness, capped at the corroded one, whereas the shell
        // strip below uses the corroded thickness. With 0.5 nominal, 0.125 corrosion, no under
        // tolerance and 0.3 required, ts is 0.375 and t is 0.3.
        const float t = std::min(r(rw::RequiredThickness), ts);
        const float p = std::fabs(e.run.rc(rc::ShellSideExtPressure));
        const float temperature = r(rw::Temperature);
        if (r(rw::Material) == 0.f) r(rw::Material) = e.master.M(col::Material, shellSlot);
        if (r(rw::RingMaterial) == 0.f) r(rw::RingMaterial) = e.master.M(col::Material, ringSlot);
        // The ring area is spread over the spacing as extra shell thickness. With p = 15, Do = 48,
        // t = 0.3, As = 2 and ls = 40, B = 540 / 0.35, about 1543.
        const float B = 0.75f * p * Do / (t + As / ls);
        const float aShell = factorA(e, r(rw::Material), temperature, B);
        float aRing = aShell;
        if (r(rw::RingMaterial) != r(rw::Material)) {
            if (r(rw::RingMaterial) < 1.f) {
                PUTMSG(e, kMsgNoRingMaterial, msg::Warning, 0, 0, 0, 0.f, 0.f);
                aRing = 0.f;
            } else {
                aRing = factorA(e, r(rw::RingMaterial), temperature, B);
            }
        }
        // The larger A gives the larger required inertia, so the weaker of the two materials
        // governs. An A of 0 for a ring without a material leaves the shell's value in force.
        float A = std::max(aShell, aRing);
        // A positive input value replaces the chart result for shell and ring alike.
        if (e.input.cell(kGivenA) > 0.f) A = e.input.cell(kGivenA);
        const float base = Do * Do * ls * (t + As / ls) * A;
        Is = base / 14.f;
        IsShell = base / 10.9f;
        const float w = 1.1f * std::sqrt(Do * ts);
        ringI = b * h * h * h / 12.f;
        const float stripI = w * ts * ts * ts / 12.f;
        const float stripA = w * ts, ringA = b * h;
        // Centroids are measured from the inside face of the corroded shell, with the ring
        // standing on its outside. For ts = 0.375 and h = 4 they lie at 0.1875 and 2.375.
        const float stripY = ts / 2.f, ringY = h / 2.f + ts;
        const float yc = (stripA * stripY + ringA * ringY) / (stripA + ringA);
        // Parallel-axis terms that carry the strip's and the ring's own inertias to their common
        // centroid.
        const float transfer =
            stripA * (yc - stripY) * (yc - stripY) + ringA * (ringY - yc) * (ringY - yc);
        combined = transfer + ringI + stripI;
        // Stored before the exit tests, so the record describes the last bar tried even when it is
        // too small.
        r(rw::Width) = b;
        r(rw::Height) = h;
        r(rw::Area) = As;
        r(rw::ShellT) = t;
        r(rw::Pressure) = p;
        r(rw::RingTemperature) = temperature;
        r(rw::FactorA) = A;
        r(rw::FactorB) = B;
        r(rw::Is) = Is;
        r(rw::IsShell) = IsShell;
        r(rw::StripWidth) = w;
        r(rw::RingInertia) = ringI;
        r(rw::StripInertia) = stripI;
        r(rw::StripArea) = stripA;
        r(rw::RingArea) = ringA;
        r(rw::StripCentroid) = stripY;
        r(rw::RingCentroid) = ringY;
        r(rw::Centroid) = yc;
        r(rw::StripArm) = yc - stripY;
        r(rw::RingArm) = ringY - yc;
        r(rw::Transfer) = transfer;
        r(rw::Combined) = combined;
        r(rw::CorrodedT) = ts;
        // Meeting either criterion is enough. A given width is checked once and not enlarged.
        if (Is <= ringI || IsShell <= combined || givenWidth) break;
        // The size search, bounded: a step of 0 or less, 1000 steps or a ring as wide as
        // the shell end it (the ring is then reported as too small).
        if (!(step > 0.f) || n >= kMaxSteps || b + step >= Do) break;
        b += step;
        // Keeps the height at eight widths: a step of 0.0625 takes 0.5 x 4 to 0.5625 x 4.5.
        h = 8.f * b;
    }
    // The messages name the shell the rings stiffen (slot 184 shares its name with a kettle
    // reducer junction).
    const bool holds = !(Is > ringI && IsShell > combined);
    if (!holds) {
        // Must be set before the two messages are posted, and it is not put back here.
        e.run.rc(rc::CurrentComponent) = static_cast<float>(shellSlot);
        PUTMSG(e, kMsgRingAlone, msg::Warning, 0, 0, 0, 0.f, 0.f);
        PUTMSG(e, kMsgRingWithShell, msg::Warning, 0, 0, 0, 0.f, 0.f);
    }
    // The ring slot's diameters, thickness, ring count and height.
    float x = e.master.M(col::OD, shellSlot);
    if (kettle) {
        // Without a stored outside diameter the kettle's is built from its inside diameter plus
        // two thicknesses.
        if (!(x > 0.f))
            x = e.master.M(cells::cylinder::KettleID, slot::KettleCylinder) +
                2.f * e.master.M(col::Thickness, slot::KettleCylinder);
        e.master.M(col::OD, ringSlot) = x + 2.f * h;
    } else {
        e.master.M(col::OD, ringSlot) = (x > 0.f ? x : r(rw::OD)) + 2.f * h;
    }
    // The ring sits on the shell, so its inside diameter is the shell's outside diameter: 48 with
    // h = 4 gives a ring from 48 to 56.
    e.master.M(col::ID, ringSlot) = x;
    e.master.M(col::Thickness, ringSlot) = b;
    e.master.M(cells::cylinder::RingCount, ringSlot) = r(rw::RingCount);
    e.master.M(cells::cylinder::RingHeight, ringSlot) = h;
    return holds;
}

}  // namespace kalvo

namespace kalvo {

// Prints stored results without recalculating, so STFRNG's words must already be in the record
// read here.
void RSTRNG(Engine& e, std::string_view pageCode, std::int64_t, std::int64_t) {
    const CompRecord& r = e.store.in;
    float t0 = 0.f;
    PROP(e, propcode::Name, r(rw::RingMaterial), t0, 0.f, 0.f);
    // Takes its own copy of the name PROP has just put in the shared material text.
    const std::string materialName(e.materials.matProp.text.view());
    const std::string label = e.run.rc(rc::UnitSystemCopy) >= 2.f ? "MM**4" : "in**4";
    if (!pageCode.empty() && pageCode.front() == 'D') NEWPAG(e, 1, -2);
    const std::span<const char> vocS(e.report.vocab.setS.c);
    const std::string title(VocabText("V_VVOS", vocS, 2, 33));
    constexpr std::string_view kLength = "D00L01";
    PageLine page(e, pageCode, SecondLine::Held);
    page.start()
        .text("W01L40", title)
        .text("W00L60", materialName)
        .value("E00A2400", r(rw::Pressure), "D00L28")
        .value("E00A1100", r(rw::RingTemperature), "D00L11")
        .value("E00A8100", r(rw::RingOD), kLength)
        .value("E00A8100", r(rw::GivenSpacing), kLength)
        .value("E00A8200", r(rw::ShellT), kLength)
        .value("E00A8100", r(rw::Width), kLength)
        .value("E00A8100", r(rw::Area), "D00L03")
        .value("E00A8100", r(rw::Height), kLength)
        .value("E00A8100", r(rw::Spacing), kLength)
        .value("E00L0000", r(rw::RingCount))
        .value("E00L3300", r(rw::FactorB))
        .value("E00L7700", r(rw::FactorA))
        .text("W00L05", label)
        .value("E00L3000", r(rw::Is))
        .value("E00L3000", r(rw::IsShell))
        .value("E00A8100", r(rw::StripWidth), kLength)
        .value("E00A8200", r(rw::CorrodedT), kLength)
        .value("E00L3000", r(rw::RingInertia))
        .value("E00L3000", r(rw::StripInertia))
        .value("E00A8100", r(rw::Centroid), kLength)
        .values("E00L3000", {r(rw::Combined), r(rw::Is), r(rw::RingInertia), r(rw::IsShell),
                             r(rw::Combined)});
    // The same condition under which STFRNG returns false for a sized ring. Both branches add one
    // text, so the number of page items stays the same.
    if (r(rw::RingInertia) < r(rw::Is) && r(rw::Combined) < r(rw::IsShell))
        page.text("W00L70", VocabText("V_VVOS", vocS, 1, 82));
    else
        page.text("W00L01", " ");
    page.show("V_AC0067");
}

}  // namespace kalvo
