// Standard nozzle flanges: for every nozzle whose flange is a B16.5 or DIN standard flange,
// the side it belongs to, its flange standard and class, its flange, bolting and gasket
// dimensions from the standard tables, and its rated pressures at the design and the cold
// temperature, lowered for the nozzle's external loads and entered in the pressure results.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "flanges/nozloads.h"
#include "flanges/steps.h"
#include "materials/dinflange.h"
#include "materials/flangestd.h"
#include "materials/missing.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;
namespace sd = cells::side;

constexpr std::int64_t kStatusLevel = 1;
constexpr long kNozzles = 10;
constexpr long kPartBase = 50, kNeckBase = 60, kFlangeBase = 80, kBoltingBase = 130,
               kGasketBase = 170;
constexpr long kB165 = 2, kDin = 4;              // flange standards
constexpr float kDinSelector = 3.f, kB165Selector = 1.f;  // input NozzleFlangeStandardKind
constexpr float kBoltFraction = 0.9f;            // bolt stress fraction by default
constexpr float kDefaultGasket = 1301.f;         // fibre sheet of the databank
constexpr float kDefaultGasketCode3 = 3307.f;    // under design code 3
constexpr float kAmbientF = 70.f, kAmbientC = 20.f;
constexpr long kDesignCode3 = 3, kDesignCode4 = 4;
constexpr std::array<long, 6> kShellGaskets = {31, 32, 33, 34, 35, 36};
constexpr std::array<long, 6> kTubeGaskets = {35, 36, 31, 32, 33, 34};

bool longNeck(float type) {
    const long t = toInt(type);
    return t >= code::kNozzleType55 && t <= code::kNozzleType57;
}

// A gasket of the retired default numbers 327 to 329 (and their databank numbers) is the
// databank fibre sheet.
bool retiredGasket(float g) {
    const long k = toInt(g);
    return (k >= 327 && k <= 329) || (k >= 1327 && k <= 1329);
}

class NozzleFlanges {
  public:
    explicit NozzleFlanges(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        char line[96];
        std::snprintf(line, sizeof line, " V_ANSI - ANSI flanges - component: %5ld",
                      toInt(rc(rc::CurrentComponent)));
        std::string text(line);
        text.resize(80, ' ');
        hostStatusLine(e_, kStatusLevel, text);
        designCode_ = toInt(rc(rc::DesignCodeCopy));
        for (long n = 1; n <= kNozzles; ++n) selectClass(n);
        for (long n = 1; n <= kNozzles; ++n) sizeAndRate(n);
    }

  private:
    Engine& e_;
    MasterArray& m_;
    long designCode_ = 0;

    float& rc(long w) { return e_.run.rc(w); }
    float in(long id) { return e_.input.cell(id); }
    void component(long s) { rc(rc::CurrentComponent) = static_cast<float>(s); }

    long sideOf(long n) {
        if (toInt(m_.M(cells::general::ExchangerKind)) ==
            static_cast<long>(code::ExchangerKind::NoBundle))
            return 0;
        const long loc = toInt(m_.M(nz::Host, kNeckBase + n));
        return (loc == 2 || loc == 3 || loc == 5 || loc == 6) ? 1 : 0;
    }
    long sideSlot(long side) const { return side == 1 ? slot::TubeSide : slot::ShellSide; }
    float& sideClass(long side) { return m_.M(sd::NozzleFlangeClass, sideSlot(side)); }
    float designTemp(long side) { return m_.M(sd::DesignTemp, sideSlot(side)); }
    float sidePressure(long side) {
        return rc(side == 1 ? rc::TubeSideDesignPressure : rc::ShellSideDesignPressure);
    }
    bool isStandard(long n) {
        const long f = kFlangeBase + n;
        return m_.M(col::Material, f) > 0.f && m_.M(col::TypeCode, f) >= code::kFlangeType50;
    }

    // Pass 1: standard and class of each flange; the side class from the first flange
    // that needs one.
    void selectClass(long n) {
        const long f = kFlangeBase + n;
        component(f);
        const float type = m_.M(col::TypeCode, f);
        const float mat = m_.M(col::Material, f);
        const float neckCode = m_.M(nz::NozzleLocation, kNeckBase + n);
        if (type >= code::kFlangeType51 && type <= code::kFlangeType57 && !(mat > 0.f) &&
            neckCode > 0.f)
            PUTMSG(e_, code::msgno::FlangeNoMaterial, msg::Warning, 0, 0, 0, neckCode);
        if (!isStandard(n)) return;
        if (toInt(type) == code::kFlangeType50) m_.M(col::TypeCode, f) = code::kFlangeType51;
        const long side = sideOf(n);
        long standard =
            toInt(in(side == 1 ? in::TubeNozzleFlangeStandard : in::ShellNozzleFlangeStandard));
        const float selector = in(in::NozzleFlangeStandardKind);
        if (standard == 0 && selector == kDinSelector) standard = kDin;
        if (standard < 1) {
            if (selector == kB165Selector || designCode_ <= 2)
                standard = kB165;
            else if (designCode_ == kDesignCode3 || designCode_ == kDesignCode4)
                standard = kDin;
        }
        m_.M(nz::FlangeStandard, f) = static_cast<float>(standard);
        m_.M(nz::FlangeSidePressure, f) = sidePressure(side);
        float found = 0.f;
        if (standard != kDin) {
            float p = sidePressure(side);
            ANSCLS(e_, designTemp(side), p, mat, found);
            if (!(found > 0.f) && standard == kB165)
                PUTMSG(e_, code::msgno::NoFlangeClass, msg::Limit);
        }
        float& cls = sideClass(side);
        float given = cls;
        if (!(given > 0.f)) given = m_.M(nz::FlangeRatingAgain, f);
        if (!(given > 0.f))
            cls = std::max(given, found);
        else if (given < found)
            PUTMSG(e_, code::msgno::SideClassBelow, msg::Warning);
        if (!(m_.M(nz::FlangeRating, f) > 0.f)) m_.M(nz::FlangeRating, f) = cls;
        if (designCode_ == kDesignCode3) m_.M(nz::FlangeSide, f) = static_cast<float>(side);
    }

    void boltStrength(long n) {
        const long b = kBoltingBase + n;
        float t = 0.f;
        PROP(e_, propcode::GeneralData, m_.M(col::Material, b), t, 0.f, 0.f);
        const float strength = e_.materials.matProp(matword::BoltStrength);
        m_.M(nz::NozzleBoltStrength, b) = strength;
        float fraction = kBoltFraction;
        if (in(in::BoltStressPercent) > 0.f) fraction = in(in::BoltStressPercent) / 100.f;
        fraction = std::min(fraction, 1.f);
        m_.M(nz::NozzleBoltAllowed, b) = fraction * strength;
    }

    void lookupB165(long n, float R, float D) {
        const long f = kFlangeBase + n, neck = kNeckBase + n;
        const float given = m_.M(nz::FlangeRatingAgain, f);
        if (given > 0.f) {
            R = given;
            m_.M(nz::FlangeRating, f) = given;
        }
        const float id = m_.M(nz::NozzleID, neck), wall = m_.M(col::Thickness, neck);
        if (!(D > 0.f) && id > 0.f && wall > 0.f) D = id + 2.f * wall;
        AnsiFlange a;
        ANSF(e_, R, D, m_.M(col::TypeCode, f), a);
        NozzleFlangeLookup& l = e_.flanges.nozzleLookup;
        l.made = true;
        l.outsideDiameter = a.outsideDiameter;
        l.boltCircle = a.boltCircle;
        l.studLength = a.boltHole;
        l.boltCount = a.boltCount;
        l.boltDiameter = a.boltDiameter;
        l.throughHub = a.hubLength;
        l.thickness = a.thickness;
        l.neckOD = a.hubDiameter;
        l.bore = a.bore;
        l.gasketOD = a.gasketOD;
        for (std::size_t k = 0; k < 3; ++k) l.gasketWidth[k] = a.gasketWidth[k];
    }

    // Returns true when the weld-neck table was used.
    bool lookupDin(long n, long side, float R, float D) {
        const long f = kFlangeBase + n, neck = kNeckBase + n;
        const float mat = m_.M(col::Material, f);
        DinFlange d;
        bool weldNeck = false;
        if (toInt(m_.M(col::TypeCode, neck)) == code::kFlangeType51)
            DINFSO(e_, R, D, d, sidePressure(side), designTemp(side), mat);
        if (d.completed == 0) {
            m_.M(col::TypeCode, neck) = code::kFlangeType54;
            m_.M(col::TypeCode, f) = code::kFlangeType54;
            d = DinFlange{};
            DINFDM(e_, R, D, d, sidePressure(side), designTemp(side), mat);
            weldNeck = true;
        }
        const long marker = side == 1 ? rc::TubeSideDinFlanges : rc::ShellSideDinFlanges;
        rc(marker) = 0.f;
        // No flange row: the lookup's message names the flange; it and its bolting are not
        // designed, and their MAWP rows say so rather than print nothing.
        if (d.found != 1 && d.refusedBy != 0) {
            markNotDesigned(e_, f, d.refusedBy);
            markNotDesigned(e_, kBoltingBase + n, d.refusedBy);
        }
        if (d.found == 1) {
            m_.M(sd::DinNozzleFlanges, sideSlot(side)) = static_cast<float>(kDin);
            rc(marker) = weldNeck ? 2.f : 1.f;
            m_.M(nz::FlangeRating, f) = d.stage;
            float& cls = sideClass(side);
            if (cls < d.stage) cls = d.stage;
        }
        NozzleFlangeLookup& l = e_.flanges.nozzleLookup;
        l.made = true;
        l.outsideDiameter = d.outsideDiameter;
        l.boltCircle = d.boltCircle;
        l.boltCount = d.boltCount;
        l.boltDiameter = d.boltDiameter;
        l.throughHub = d.hubLength;
        l.thickness = d.thickness;
        l.neckOD = d.hubDiameter;
        l.bore = d.bore;
        l.gasketOD = d.gasketOD;
        l.dinGasketWidth = d.gasketWidth;
        l.dinFound = d.found == 1;
        l.dinStage = d.stage;
        return weldNeck;
    }

    void gasket(long n, long side, long standard) {
        const long g = kGasketBase + n;
        float& gm = m_.M(col::Material, g);
        if (!(gm > 0.f)) {
            for (const long s : side == 1 ? kTubeGaskets : kShellGaskets)
                if (!(gm > 0.f) && m_.M(col::Material, s) > 0.f) gm = m_.M(col::Material, s);
            if (!(gm > 0.f)) gm = designCode_ == kDesignCode3 ? kDefaultGasketCode3 : kDefaultGasket;
        }
        if (retiredGasket(gm)) gm = kDefaultGasket;
        const NozzleFlangeLookup& l = e_.flanges.nozzleLookup;
        long kind = 0;
        if (gm > 300.f) {
            float t = 0.f;
            PROP(e_, propcode::SecondData, gm, t, 0.f, 0.f);
            kind = toInt(e_.materials.matProp(matword::GasketKind));
            if (l.outsideDiameter > 0.f)
                m_.M(col::Thickness, g) = e_.materials.matProp(matword::GasketThickness);
        }
        if (!l.made) return;
        float width = l.gasketWidth[0];
        if (kind == 2) width = l.gasketWidth[1];
        if (kind == 3) width = l.gasketWidth[2];
        if (standard == kDin && l.dinGasketWidth > 0.f) width = l.dinGasketWidth;
        m_.M(nz::NozzleGasketWidth, g) = width;
    }

    void store(long n, bool weldNeckDin) {
        const NozzleFlangeLookup& l = e_.flanges.nozzleLookup;
        if (!l.made) return;
        const long f = kFlangeBase + n, b = kBoltingBase + n, g = kGasketBase + n,
                   neck = kNeckBase + n;
        m_.M(col::OD, g) = l.gasketOD;
        m_.M(nz::NozzleBoltCount, b) = l.boltCount;
        m_.M(nz::NozzleBoltCircle, b) = l.boltCircle;
        m_.M(nz::NozzleStudLength, b) = l.studLength;
        m_.M(col::OD, b) = l.boltDiameter;
        m_.M(col::OD, f) = l.outsideDiameter;
        m_.M(col::Thickness, f) = l.thickness;
        m_.M(nz::FlangeThroughHub, f) = l.throughHub;
        // A plate flange (no length through a hub) has no hub, not a hub of minus its thickness.
        m_.M(nz::FlangeHubLength, f) =
            weldNeckDin ? l.throughHub : std::max(0.f, l.throughHub - l.thickness);
        m_.M(nz::FlangeBore, f) = l.bore;
        if (!longNeck(m_.M(col::TypeCode, f))) return;
        // Long weld-neck flanges: the neck is the flange's own; its wall from the bore.
        m_.M(nz::FlangeHubLength, f) = 0.f;
        if (l.neckOD > 0.f) m_.M(col::OD, neck) = l.neckOD;
        if (!(l.bore > 0.f))
            PUTMSG(e_, code::msgno::LongNeckNoBore, msg::Warning);
        else
            m_.M(col::Thickness, neck) = (m_.M(col::OD, neck) - l.bore) / 2.f;
        if (!(m_.M(nz::NeckStandardProjection, neck) > 0.f))
            m_.M(nz::NeckStandardProjection, neck) = l.throughHub - l.thickness;
        if (m_.M(nz::NeckThicknessAsGiven, neck) > 0.f)
            m_.M(col::Thickness, neck) = m_.M(nz::NeckThicknessAsGiven, neck);
    }

    float coldTemp(long side) {
        float ta = m_.M(side == 1 ? cells::general::TubeSideRefTemperature
                                  : cells::general::ShellSideRefTemperature);
        if (ta != 0.f) return ta;
        ta = kAmbientF;
        if (rc(rc::UnitSystem) >= 2.f) ta = TMPCNV(kAmbientF, 1.f);
        // 20 C under the other rules, in the job's units (68 F in a US job).
        if (designCode_ >= 2) ta = rc(rc::UnitSystem) >= 2.f ? kAmbientC : TMPCNV(kAmbientC, 2.f);
        return ta;
    }

    float allowable(float mat, float temperature) {
        float t = temperature;
        PROP(e_, propcode::Allowable, mat, t, 0.f, 0.f);
        return e_.materials.matProp(matword::PropValue);
    }

    // Pass 2: dimensions, gasket, bolting and the rated pressures.
    void sizeAndRate(long n) {
        if (!isStandard(n)) return;
        const long f = kFlangeBase + n, neck = kNeckBase + n;
        const long side = sideOf(n);
        const long standard = toInt(m_.M(nz::FlangeStandard, f));
        m_.M(nz::FlangeSidePressure, f) = sidePressure(side);
        component(f);
        boltStrength(n);
        e_.flanges.nozzleLookup = NozzleFlangeLookup{};
        const float R = sideClass(side);
        bool weldNeckDin = false;
        // A DIN flange is looked up in its tables under every design code: a flange the tables
        // hold no row for is told so (Warning 680), not taken for one no class covers.
        if (m_.M(nz::FlangeRating, f) > 0.f || designCode_ == kDesignCode3 ||
            designCode_ == kDesignCode4 || in(in::NozzleFlangeStandardKind) == kDinSelector ||
            standard == kDin) {
            if (!(m_.M(nz::FlangeRating, f) > 0.f)) m_.M(nz::FlangeRating, f) = R;
            m_.M(nz::FlangeNeckOD, f) = m_.M(col::OD, neck);
            const float D = tableDiameter(n);
            if (standard == kB165 || longNeck(m_.M(col::TypeCode, neck)))
                lookupB165(n, R, D);
            else if (standard == kDin)
                weldNeckDin = lookupDin(n, side, R, D);
            gasket(n, side, standard);
            store(n, weldNeckDin);
            // A flange the tables do not hold is not designed: its row says so instead of
            // rating a flange of no dimensions at its class (and the end checks leave its
            // bolting without a joint to rate).
            const NozzleFlangeLookup& l = e_.flanges.nozzleLookup;
            if (l.made && !(l.outsideDiameter > 0.f) && designStoppedBy(e_, f) == 0)
                noteNotDesigned(e_, f, code::msgno::NozzleFlangeNotInTables, D);
        }
        if (designStoppedBy(e_, f) != 0) return;
        rate(n, side, standard);
    }

    // The pipe outside diameter the flange tables are entered with: that of the nominal
    // size given for the neck (the flange of that size), else the neck's outside diameter.
    // A nominal size is never read as a diameter: DN 100 (NPS 4, 114.3 mm) is not the
    // NPS 3-1/2 pipe whose outside diameter lies near 100 mm.
    float tableDiameter(long n) {
        const long f = kFlangeBase + n, neck = kNeckBase + n;
        const float D = m_.M(col::OD, neck);
        const float nominal = in(in::NozzleNeckNominal(n));
        if (!(nominal > 0.f)) return D;
        component(f);
        const std::int64_t k = nominalPipeIndex(e_, nominal);
        if (k == 0) {
            PUTMSG(e_, code::msgno::NozzleNominalNotStandard, msg::Warning, 0, 0, 0, nominal);
            return D;
        }
        const float pipe = pipeOutsideDiameter(e_, k);
        const std::int64_t neckSize = odPipeIndex(e_, D);
        if (neckSize > 0 && neckSize != k)
            PUTMSG(e_, code::msgno::NozzleNominalOtherPipe, msg::Warning, 0, 0, 0, nominal, D);
        return pipe;
    }

    void rate(long n, long side, long standard) {
        const long f = kFlangeBase + n;
        const float mat = m_.M(col::Material, f);
        const float td = designTemp(side), ta = coldTemp(side);
        const float cls = m_.M(nz::FlangeRating, f);
        float allowedD = 0.f, allowedA = 0.f;
        if (standard != kDin) {
            // A flange without a class has no rating (the class search reported it).
            if (!(cls > 0.f)) return;
            float pd = 0.f, pa = 0.f, c = cls;
            ANSCLS(e_, td, pd, mat, c);
            c = cls;
            ANSCLS(e_, ta, pa, mat, c);
            float pe = 0.f;
            NFEXLD(e_, static_cast<float>(kNeckBase + n), pd, allowedD, pa, allowedA, pe);
            m_.M(nz::ExternalLoadPressure, kPartBase + n) = pe;
        }
        MAWP(e_, static_cast<float>(f), td, allowable(mat, td), allowedD, ta, allowable(mat, ta),
             allowedA);
        const long b = kBoltingBase + n;
        component(b);
        const float bm = m_.M(col::Material, b);
        MAWP(e_, static_cast<float>(b), td, allowable(bm, td), allowedD, ta, allowable(bm, ta),
             allowedA);
    }
};

}  // namespace

void V_ANSI(Engine& e) { NozzleFlanges(e).run(); }

}  // namespace kalvo
