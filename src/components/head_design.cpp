// The whole design of one head or cover (covers 5, 6, 7, the kettle reducer, the nozzle
// dome parts): the head under internal pressure, the forming allowance, the check under
// external pressure with the design repeated on the thickness it asks for, the depth and
// straight flange of a formed head, the geometry of a cone, and the component's record.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "components/designs.h"
#include "components/walls/allowances.h"
#include "components/walls/headwall.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "extpress/div2records.h"
#include "extpress/epcal.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr float kFlatC34 = 0.3f;  // C of a flat cover of front head type 34
// A design pass whose external-pressure thickness exceeds the wall by less than this ends the
// passes.
constexpr float kPassTolerance = 1e-7f;
using code::Shape;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kUp = 1.f;
constexpr float kDegreesPerRadian = 57.2966f;  // the head design's own conversion of angles
constexpr double kPi = 3.14159265358979323846;
constexpr float kHalf = 0.5f;
constexpr float kCapThickIn = 0.5f;  // the pipe-cap table's thickness column limit
constexpr long kBlockSize = static_cast<long>(ExtPressBlock::size());

// Depths of pipe caps (inches) by outside diameter: over 0.5 in thick and up to 0.5 in.
// The thick column has no depth for 26 in and 30 in caps (0).
struct CapRow {
    float od, thick, thin;
};
constexpr std::array<CapRow, 12> kPipeCaps = {{{6.f, 4.f, 3.5f},
                                               {8.f, 5.f, 4.f},
                                               {10.f, 6.f, 5.f},
                                               {12.f, 7.f, 6.f},
                                               {14.f, 7.5f, 6.5f},
                                               {16.f, 8.f, 7.f},
                                               {18.f, 9.f, 8.f},
                                               {20.f, 10.f, 9.f},
                                               {22.f, 10.f, 10.f},
                                               {24.f, 12.f, 10.5f},
                                               {26.f, 0.f, 10.5f},
                                               {30.f, 0.f, 10.5f}}};

std::size_t keptIndex(long word) {
    return static_cast<std::size_t>(word - cylrec::at(2, headrec::r2::FlatRatio));
}

bool isDome(long c) {
    return c >= slot::NozzleDome(1) && c <= slot::NozzleDome(slot::kNozzles);
}
bool isCover(long c) {
    return c >= slot::FrontCover && c <= slot::ShellCover;
}
bool formed(long type) {
    return type == code::value(Shape::Ellipsoidal) || type == code::value(Shape::Torispherical) ||
           type == code::value(Shape::SphericallyDished) ||
           type == code::value(Shape::Hemispherical);
}

void status(Engine& e, long c, const char* what) {
    char line[160];
    std::snprintf(line, sizeof line, " HDCOMP - component %5ld: %s", c, what);
    hostStatusLine(e, kStatusLevel, line);
}

// The head design of one pass and what it hands on to the later steps.
struct Head {
    Engine& e;
    long c;
    long side;
    long type;
    long dc;
    float g;         // pressure factor of the input's units
    float tMin;      // minimum thickness of this pass
    float ca = 0.f;  // corrosion allowance handed to the designs
    float C = 0.f;   // cone angle or flat-cover factor
    std::array<float, cylrec::at(2, headrec::r2::FactorCylinder) -
                          cylrec::at(2, headrec::r2::FlatRatio) + 1>
        kept{};  // the caller's words 122 to 125

    float& rc(long w) { return e.run.rc(w); }
    float& rec(long w) { return e.store.out(w); }
    long kind() const { return toInt(e.master.M(cells::general::ExchangerKind)); }
    long sideSlot() const { return slot::ShellSide + side; }
    long settings() const { return slot::ShellSideSettings + side; }
    bool noBundle() const { return kind() == code::value(code::ExchangerKind::NoBundle); }
};

float givenStress(const Engine& e, long c) {
    // Covers have their own input cell; the kettle reducer and the dome parts take the
    // material's allowable stress.
    if (!isCover(c)) return 0.f;
    return e.input.cell(in::div2::kCovers[static_cast<std::size_t>(c - slot::FrontCover)].stress);
}

// Step 4: one design under internal pressure.
// The inside diameter of head c: the reducer's large end, a cover's own cell.
float insideDiameter(Engine& e, long c) {
    if (c == slot::KettleReducer) return e.master.M(col::ID, c);
    if (slot::CoverCopy(c) <= slot::kCount)
        return e.master.M(cells::cover::PercentDiameter, slot::CoverCopy(c));
    return 0.f;
}

void designPass(Head& h) {
    Engine& e = h.e;
    const long c = h.c;
    // 4.1 The buffer cleared; the caller's words 122 to 125 put back.
    for (long w = 1; w <= headrec::kClearedWords; ++w) h.rec(w) = 0.f;
    for (long w = cylrec::at(2, headrec::r2::FlatRatio);
         w <= cylrec::at(2, headrec::r2::FactorCylinder); ++w)
        h.rec(w) = h.kept[keptIndex(w)];
    // 4.2 Cone angle default; the shape value C.
    if (h.type == code::value(Shape::Conical) &&
        h.e.master.M(cells::general::DefaultConeAngle) > 0.f &&
        h.e.master.M(cells::cover::ShapeFactor, c) <= 0.f)
        h.e.master.M(cells::cover::ShapeFactor, c) = h.e.master.M(cells::general::DefaultConeAngle);
    h.C = h.e.master.M(cells::cover::ShapeFactor, c);
    if (toInt(e.master.M(cells::cylinder::FrontHeadType)) == code::kHighPressureClosure &&
        h.type == code::value(Shape::Flat))
        h.C = kFlatC34;
    if (isDome(c)) h.C = 0.f;
    // 4.3 End-weld flag.
    const float seam = ENDWLD(e, c);
    // 4.4 Thickness; the covers of a unit without a bundle start from the shell's. The
    // shell's thickness is a floor, not a given thickness: a cover whose own rule needs
    // more (a cone's P D / (2 cos a (S E - 0.6 P)) exceeds the cylinder's P R / (S E - 0.6 P)
    // for any angle) is designed up to that, never handed back thinner than it requires.
    float t = h.e.master.M(col::Thickness, c);
    h.rec(headrec::EntryThickness) = t;
    float minT = h.tMin;
    if (h.noBundle()) {
        const auto fromShell = [&](const cells::cover::EndCells& end) {
            if (e.master.M(end.headCol19) > 0.f) return;
            minT = std::max(minT, e.master.M(end.headCol26));
            t = 0.f;
        };
        if (c == slot::FrontCover) fromShell(cells::cover::FrontEnd);
        if (c == slot::RearCover) fromShell(cells::cover::RearEnd);
    }
    // 4.5 Given joint efficiency.
    float E = 0.f;
    if (h.dc == code::value(code::DesignCode::Ruvoz) && h.type == code::value(Shape::Conical))
        E = e.run.optionValues.options(h.noBundle() ? rc::RuvozEfficiencyOption
                                                    : rc::RuvozEfficiencyOption + h.side);
    if (toInt(e.master.M(cells::cylinder::FrontHeadType)) == code::kHighPressureClosure) E = 1.f;
    if (isCover(c) && h.e.master.M(cells::cylinder::GivenEfficiency, slot::Efficiency(c)) > 0.f)
        E = h.e.master.M(cells::cylinder::GivenEfficiency, slot::Efficiency(c));
    if (c == slot::KettleReducer && h.e.master.M(cells::kettle::ReducerGivenEfficiency, c) > 0.f)
        E = h.e.master.M(cells::kettle::ReducerGivenEfficiency, c);
    // 4.6 TEMA class and the plate under-tolerance.
    const float tema = isDome(c) ? static_cast<float>(code::value(code::TemaClass::None))
                                 : h.e.master.M(cells::general::TshMethodSel);
    const bool shellTol = h.noBundle() || c == slot::ShellCover || c == slot::KettleReducer ||
                          c == slot::KettleCylinder;
    h.rec(headrec::UnderTolerance) = h.e.master.M(
        cells::side::UnderTolerance, shellTol ? slot::ShellSideTolerance : slot::TubeSideTolerance);
    // 4.7 Corrosion allowance, that of the cladding's side for a clad cover.
    h.ca = h.e.master.M(cells::side::Corrosion, h.sideSlot());
    if (h.e.master.M(cells::cylinder::CladdingMaterial, c) > 0.f) {
        if (c == slot::ShellCover || c == slot::KettleReducer) {
            const float v = e.input.cell(in::ShellSideCorrosion);
            h.ca = v > 0.f ? v : 0.f;
        } else if (c == slot::FrontCover || c == slot::RearCover) {
            const float v = e.input.cell(in::TubeSideCorrosion);
            h.ca = v > 0.f ? v : 0.f;
        }
    }
    // 4.8 Design pressure; the front cover of a vertical unit without a bundle takes off
    // the static head.
    float P = h.rc(rc::ShellSideDesignPressure + h.side);
    if (h.noBundle() &&
        code::is(e.master.M(cells::general::Orientation), code::Orientation::Vertical) &&
        c == slot::FrontCover)
        P -= h.e.master.M(cells::bundle::ShellSideStaticHead) * h.g;
    // 4.9 The head under internal pressure.
    float radiography = h.e.master.M(cells::side::RadiographyClass, h.sideSlot());
    float material = h.e.master.M(col::Material, c);
    float designCode = static_cast<float>(h.dc);
    const float insideD = insideDiameter(h.e, c);
    V_VCOVX(e, {.component = c,
                .givenS = givenStress(e, c),
                .P = P,
                .T = h.e.master.M(cells::side::DesignTemp, h.sideSlot()),
                .radiography = radiography,
                .corrosion = h.ca,
                .givenE = E,
                .material = material,
                .givenT = t,
                .insideD = insideD,
                .outsideD = h.e.master.M(col::OD, c),
                .headType = static_cast<float>(h.type),
                .crownPct = h.e.master.M(cells::cover::Dish, c),
                .knucklePct = h.e.master.M(cells::cover::Knuckle, c),
                .shape = h.C,
                .temaClass = tema,
                .coldT = 0.f,
                .minT = minT,
                .designCode = designCode,
                .inspection = h.e.master.M(cells::side::InspectionCategory, h.settings()),
                .seamFlag = seam,
                .extra = 0.f,
                .rec = e.store.out});
    // 4.10 Cells from the design.
    if (h.e.master.M(cells::cover::CoverAllowance, c) <= 0.f)
        h.e.master.M(cells::cover::CoverAllowance, c) = h.rec(headrec::Corrosion);
    if (h.type == code::value(Shape::Torispherical)) {
        h.e.master.M(cells::cover::DomeCrownRadius, c) = h.rec(headrec::BucklingCrown);
        h.e.master.M(cells::cover::DomeKnuckleRadius, c) = h.rec(headrec::BucklingKnuckle);
    }
    if (toInt(h.rc(rc::DesignCodeCopy)) == code::value(code::DesignCode::Asme))
        h.e.master.M(cells::side::RadiographyClass, h.sideSlot()) = radiography;
}

// Step 5: the axial and slant length of a cone, and its inside diameters. Returns the
// external-pressure shape (8 for the kettle reducer). A cone angle of 0 or 90 degrees and
// more has no length: the lengths stay 0.
float coneGeometry(Head& h) {
    const long c = h.c;
    const float alpha = h.rec(headrec::Shape);
    const float rad = alpha / kDegreesPerRadian;
    const float tanA = std::tan(rad), sinA = std::sin(rad);
    const bool angled = alpha > 0.f && alpha < 90.f;
    const float DL = h.rec(headrec::CorrodedID) - 2.f * h.rec(headrec::Corrosion);
    const float Ds =
        h.e.master.M(cells::cover::ConeSmallEndID, c) - 2.f * h.e.master.M(col::Thickness, c);
    float axial = angled ? (DL - Ds) * kHalf / tanA : 0.f;
    float slant = angled ? (DL - Ds) * kHalf / sinA : 0.f;
    float shape = static_cast<float>(Shape::Conical);
    if (c == slot::KettleReducer) {
        // The reducer's axial length: half the difference of its diameters over tan(alpha).
        const float tanD = static_cast<float>(std::tan(static_cast<double>(alpha) * kPi / 180.0));
        const float D1 =
            h.e.master.M(col::OD, c) - h.e.master.M(cells::kettle::ReducerSmallEndOD, c);
        const float D2 =
            h.e.master.M(col::ID, c) - h.e.master.M(cells::kettle::ReducerSmallEndID, c);
        const float D = h.e.master.M(col::ID, c) > 0.f &&
                                h.e.master.M(cells::kettle::ReducerSmallEndID, c) > 0.f
                            ? D2
                            : D1;
        axial = angled ? D / (2.f * tanD) : 0.f;
        shape = code::kReducerShape;
    }
    const float step = h.rc(rc::LengthStep);
    h.rec(headrec::Depth) = RNDINC(axial, kUp, step);
    slant = RNDINC(slant, kUp, step);
    if (c == slot::FrontCover || c == slot::RearCover) {
        const long s = cells::cover::ConeData(c);
        h.e.master.M(cells::cover::ConeLargeEndID, s) = DL;
        h.e.master.M(cells::cover::ConeSmallEndDiameter, s) = Ds;
        h.e.master.M(cells::cover::ConeAxialLength, s) = h.rec(headrec::Depth);
        h.e.master.M(cells::cover::ConeSecondValue, s) = slant;
        h.e.master.M(cells::cover::ConeCorrosion, s) = h.ca;
    }
    return shape;
}

enum class Ext { Done, NotStored };

// Step 6: the check under external pressure.
Ext externalPressure(Head& h, float shape) {
    Engine& e = h.e;
    const long c = h.c;
    if (h.e.master.M(cells::side::ExtPressureInput, h.settings()) == 0.f) return Ext::Done;
    const float ratio = h.type == code::value(Shape::Ellipsoidal) ? h.rec(headrec::Shape) : 0.f;
    h.rec(headrec::ExtTolerance) =
        h.e.master.M(cells::side::UnderTolerance, slot::TubeSideTolerance);
    if (formed(h.type)) h.rec(headrec::ExtFormingAllowance) = FRMALW(e, h.rec(headrec::Thickness));
    float T = h.e.master.M(cells::side::DesignTemp, h.sideSlot());
    if (h.e.master.M(cells::side::ExtDesignTemp, h.sideSlot()) > 0.f)
        T = h.e.master.M(cells::side::ExtDesignTemp, h.sideSlot());
    if (h.rec(headrec::Thickness) == 0.f && h.rec(headrec::OD) == 0.f) return Ext::NotStored;

    EpcalArgs a;
    a.units = e.master.M(cells::general::UnitSystem);
    a.shape = shape;
    a.tn = h.rec(headrec::Thickness);
    a.Do = h.rec(headrec::OD);
    a.Ds = h.e.master.M(cells::cover::ConeSmallEndID, c);
    a.DL = h.rec(headrec::OD);
    a.L0 = h.rec(headrec::Depth);
    a.P = h.rc(rc::ShellSideExtPressure + h.side);
    a.T = T;
    a.material = h.e.master.M(col::Material, c);
    a.c1 = h.ca;
    a.c2 = 0.f;
    a.radiography = h.e.master.M(cells::side::RadiographyClass, h.sideSlot());
    a.alpha = h.C;
    a.ellipse = ratio;
    a.crown = h.rec(headrec::CrownRadius);
    a.knuckle = h.rec(headrec::KnuckleRadius);
    a.component = c;
    ExtPressBlock block;
    for (long k = 1; k <= kBlockSize; ++k) block(k) = h.rec(headrec::ExtBlockFirst - 1 + k);
    V_EPCAL(e, a, block);
    for (long k = 1; k <= kBlockSize; ++k) h.rec(headrec::ExtBlockFirst - 1 + k) = block(k);
    h.rec(headrec::Depth) = a.L0;
    h.rec(headrec::ExtRequired) = h.rec(headrec::ExtBlockRequired);
    h.e.master.M(cells::cover::HeadCalcThk, c) = h.rec(headrec::ExtRequired);
    return Ext::Done;
}

// Step 10: the straight flange of the head.
float straightFlange(Head& h) {
    const long c = h.c;
    float a = h.rc(rc::HeadStraightFlange);
    if (h.rc(rc::StdStraightFlange) > 0.f)
        a = h.rc(rc::StdStraightFlange) * h.rc(rc::StdLengthFactor);
    if (h.rc(rc::StdStraightFlange) == code::kNoStraightFlange) a = 0.f;
    if (h.type == code::kCoverNotDesigned || h.type == code::value(Shape::Flat) ||
        h.type == code::value(Shape::Conical))
        a = 0.f;
    const bool domeRange = c >= slot::NozzleDome(1) - 1 && c <= slot::NozzleDome(slot::kNozzles);
    if (h.e.master.M(cells::cover::StraightFlange, c) <= 0.f)
        h.e.master.M(cells::cover::StraightFlange, c) = a;
    else if (!domeRange)
        a = h.e.master.M(cells::cover::StraightFlange, c);
    if (c >= slot::NozzleDome(1) && c < slot::NozzleDome(slot::kNozzles) &&
        (h.type == code::value(Shape::Ellipsoidal) || h.type == code::value(Shape::Torispherical)))
        h.e.master.M(cells::cover::DomeStraightFlange, c) = a;
    return a;
}

// The depth of a pipe cap of outside diameter D and thickness t from the table; 0 when
// the table has none for it.
float pipeCapDepth(const Head& h, float D, float t) {
    const float lf = h.e.run.rc(rc::LengthUnitsPerInch);
    for (const CapRow& row : kPipeCaps) {
        if (toInt(D) - toInt(row.od * lf) <= 1)
            return (t > kCapThickIn * lf ? row.thick : row.thin) * lf;
    }
    return 0.f;
}

// Step 11: the depth of a formed head.
void depth(Head& h, float a) {
    const long c = h.c;
    const float D = h.rec(headrec::OD), t = h.rec(headrec::Thickness);
    const bool ruvoz = h.dc == code::value(code::DesignCode::Ruvoz);
    float& d = h.rec(headrec::Depth);
    if (h.type == code::value(Shape::Ellipsoidal)) {
        const float ratio = h.rec(headrec::Shape);
        if (ratio > 0.f)
            d = (D - 2.f * t) / ratio * kHalf + t + a;
        else
            status(h.e, c, "no ellipse ratio: the depth is left as it is");
        if (h.e.master.M(cells::cover::HeadPipeMark, c) == headrec::kPipeCoverMark) {
            // A table depth of 0 (thick 26 in and 30 in caps) leaves the formula's depth.
            const float cap =
                pipeCapDepth(h, h.e.master.M(col::OD, c), h.e.master.M(col::Thickness, c));
            if (cap > 0.f) d = cap;
        }
        if (!ruvoz)
            h.rec(headrec::DepthPlusC) =
                d - t + h.rec(headrec::Corrosion) - h.e.master.M(cells::cover::StraightFlange, c);
    } else if (h.type == code::value(Shape::Torispherical)) {
        const float R = h.rec(headrec::CrownRadius), r = h.rec(headrec::KnuckleRadius);
        if (R > D / 2.f) {
            const float q = (R - r) * (R - r) - (D / 2.f - r) * (D / 2.f - r);
            if (q >= 0.f)
                d = R - std::sqrt(q) + a;
            else
                status(h.e, c, "knuckle radius too large for the crown: the depth is left");
        }
        if (!ruvoz) h.rec(headrec::DepthPlusC) = R + h.rec(headrec::Corrosion);
    } else if (h.type == code::value(Shape::SphericallyDished)) {
        const float R = h.rec(headrec::CrownRadius);
        if (R >= D / 2.f)
            d = R - std::sqrt(R * R - (D / 2.f) * (D / 2.f)) + t;
        else
            status(h.e, c, "dish radius below half the diameter: the depth is left");
    } else if (h.type == code::value(Shape::Hemispherical)) {
        d = D / 2.f;
        h.e.master.M(cells::cover::StraightFlange, c) = 0.f;
    }
    d = RNDINC(d, kUp, h.rc(rc::LengthStep));
    h.e.master.M(isDome(c) ? cells::cover::DomeDepth : cells::cover::Depth, c) = d;
}

// Step 12: the net thickness, the RUVOZ radiography word and the record.
void store(Head& h) {
    const long c = h.c;
    const float r26 = h.rec(headrec::BetaOrEffective), r3 = h.rec(headrec::Required);
    const float base = r26 > 0.f && r26 < r3 ? r26 : r3;
    h.rec(headrec::NetThickness) = base - h.rec(headrec::FormingAllowance) -
                                   h.rec(headrec::UnderTolerance) - h.rec(headrec::Corrosion);
    if (h.dc == code::value(code::DesignCode::Ruvoz)) {
        const bool shellSide = h.noBundle() || c == slot::Shell || c == slot::ShellCoverCylinder ||
                               c == slot::ShellCover ||
                               (c >= slot::FirstNoPressureSlot && c <= slot::ExpansionJoint) ||
                               c == slot::KettleReducer || c == slot::KettleCylinder;
        h.rec(headrec::Radiography) = h.e.master.M(cells::side::RadiographyClass,
                                                   shellSide ? slot::ShellSide : slot::TubeSide);
    }
    std::int64_t st = 0;
    DSKIO(h.e, compstore::Write, compstore::FromOut, headrec::kRecords, c, st);
}

}  // namespace

void HDCOMP(Engine& e, std::int64_t component, std::int64_t side) {
    const long c = static_cast<long>(component);
    if (c < 1 || c > slot::kCount || (side != 0 && side != 1)) return;
    // Design code and the pressure factor of the input's units.
    Head h{e,
           c,
           static_cast<long>(side),
           toInt(e.master.M(col::TypeCode, c)),
           toInt(e.master.M(cells::general::DesignCodeSpec)),
           1.f,
           0.f};
    if (h.dc != code::value(code::DesignCode::RuvozSecond)) {
        const float units = e.input.cell(in::UnitSystem);
        if (code::is(units, code::UnitSystem::SI)) h.g = 0.1f;
        if (code::is(units, code::UnitSystem::Metric)) h.g = 0.01f;
    }
    e.run.rc(rc::CurrentComponent) = static_cast<float>(c);
    // Types 1 and 8 are not designed here.
    const bool designed = h.type != code::kCoverNotDesigned && h.type != code::kHeadNotDesigned8;
    // A head of a material with no positive diameter has no wall to design.
    const float insideD = insideDiameter(e, c), outsideD = e.master.M(col::OD, c);
    if (designed && e.master.M(col::Material, c) > 0.f && !(insideD > 0.f) && !(outsideD > 0.f)) {
        const float given = insideD != 0.f ? insideD : outsideD;
        PUTMSG(e, code::msgno::NoDiameter, msg::Error, 0, 0, 0, given,
               static_cast<float>(DiameterInput(c)));
        markNotDesigned(e, c, code::msgno::NoDiameter);
        return;
    }
    if (designed) {
        // The caller's words kept; the minimum thickness of the first design.
        for (long w = cylrec::at(2, headrec::r2::FlatRatio);
             w <= cylrec::at(2, headrec::r2::FactorCylinder); ++w)
            h.kept[keptIndex(w)] = e.store.out(w);
        h.tMin = h.e.master.M(cells::side::MinThickness, h.settings());
        for (int pass = 1;; ++pass) {
            // Internal pressure.
            designPass(h);
            // Cone geometry.
            float shape = static_cast<float>(h.type);
            if (h.type == code::value(Shape::Conical)) shape = coneGeometry(h);
            // External pressure.
            if (externalPressure(h, shape) == Ext::NotStored) return;
            // The cone's design length.
            if (h.type == code::value(Shape::Conical)) {
                if (h.rec(headrec::ExtConeLength) <= 0.f)
                    h.rec(headrec::ExtConeLength) = h.rec(headrec::Depth);
                if (isCover(c))
                    h.e.master.M(cells::cover::ConeLength, slot::CoverCopy(c)) =
                        h.rec(headrec::ExtConeLength);
                if (isDome(c)) h.e.master.M(cells::cover::ConeLength, c) = h.rec(headrec::Depth);
            }
            // A designed thickness is designed again on the external-pressure thickness.
            if (h.e.master.M(col::Thickness, c) > 0.f) break;
            if (h.rec(headrec::ExtRequired) - h.rec(headrec::Thickness) > kPassTolerance &&
                pass < kHeadDesignMaxPasses) {
                h.tMin = h.rec(headrec::ExtRequired);
                continue;
            }
            h.e.master.M(col::Thickness, c) = h.rec(headrec::Thickness);
            break;
        }
        // Diameter, the cover's Division 2 record, message 720.
        h.e.master.M(col::OD, c) = h.rec(headrec::OD);
        if (isCover(c)) {
            Div2MatRecB& b = e.div2.recB(c - (slot::FrontCover - 1));
            b(div2w::CoverOD) = h.e.master.M(col::OD, c);
            b(div2w::CoverThickness) = h.e.master.M(col::Thickness, c);
            b(div2w::CorrosionAllowance) = h.e.master.M(cells::cover::CoverAllowance, c);
        }
        const float need = h.rec(headrec::ExtRequired), have = h.rec(headrec::Thickness);
        if (need > 0.f && need > have)
            PUTMSG(e, code::msgno::BelowExternal, msg::Warning, 0, 0, 0, have, need);
        // 10-12. Straight flange, depth, record.
        depth(h, straightFlange(h));
        store(h);
    }
    // The kettle reducer's longest unsupported length.
    if (c == slot::KettleReducer)
        e.master.M(cells::kettle::ReducerCheckLength, c) = e.store.out(headrec::ExtLongest);
}

}  // namespace kalvo
