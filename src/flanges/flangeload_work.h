#pragma once
// The working values of one flange load analysis (one call of V_FLLOAD), shared by the
// design, check and MAWP-search files of the analysis. Private to the flange area.

#include <cstdint>
#include <string>

#include "flanges/flangeload.h"
#include "flanges/rigidity.h"
#include "run/state.h"

namespace kalvo {

struct Engine;

namespace flload {

// Loads of one evaluation: from the arguments, or brought to a trial pressure.
struct Loads {
    float Hp = 0.f;      // gasket compression load
    float H = 0.f;       // hydrostatic end force
    float Wm1 = 0.f;     // bolt load of the operating condition
    float Wm2 = 0.f;     // bolt load for gasket seating
    float Wm2Word = 0.f; // the Wm2 the record keeps
};

// How one evaluation of the flange ended.
enum class Outcome {
    Analysed,   // the stresses of the method are formed
    Aborted,    // geometry or allowables make the rules meaningless: the analysis ends
    CaseEnded,  // MAWP search: the optional flange lies outside the loose limits
    TrialFails, // MAWP search: a loose flange above 300 psi
};

// Method of the analysis: 1 hub (integral), 2 ring (loose), 0 not decided.
inline constexpr long kMethodOpen = 0;
inline constexpr long kMethodHub = 1;
inline constexpr long kMethodRing = 2;

class FlangeLoad {
  public:
    FlangeLoad(Engine& e, FlangeLoadArgs& a);
    // The whole call: design or check with its rigidity re-runs, or the MAWP search.
    void run();

  private:
    // One evaluation of the flange: steps from the pass start to the stresses; with the
    // MAWP search it stops where the search takes over. `start` is the start value of the
    // method rule.
    Outcome evaluate(const Loads& l, long start);
    void passStart(const Loads& l);
    bool diameters();
    void endForces();
    void hubThicknesses();
    void armsAndForces();
    bool moments();
    bool shapeFactors();
    long methodRule(long start) const;
    bool withinLooseLimits() const;
    Outcome ringMethod();
    Outcome hubMethod();
    // One stress evaluation of the hub method at thickness t; false when the analysis
    // must end. `fails` tells whether a stress check fails.
    bool hubPass(float t, bool& fails);
    void boltSpacing(float t);
    void outputStage();
    void rigidityStep();
    // The rigidity arguments of this flange at thickness t and pressure p.
    RigidityArgs rigidityArgs(float t, float p) const;
    void exitStage();
    void designAndCheck();
    // End the analysis: a status-log line naming the value, the thickness arguments back
    // to their entry values.
    Outcome abort(const char* what, float value);

    // MAWP search (the flange's given thickness, its highest allowed pressure).
    void mawpSearch();
    Loads trialLoads(float p, bool& ok);
    enum class Decision { Pass, Fail, NoMawp, Aborted };
    Decision evaluateAt(float p, long method, bool first);
    bool seatingCheck();
    // One case of the search; false when the case has no MAWP. `fixed` runs the single
    // evaluation at `p` of the governing method.
    bool runCase(long method, bool fixed, float& p, bool& aborted);

    float rc(long w) const;
    float& word(long w);
    void status(const std::string& text);

    Engine& e_;
    FlangeLoadArgs& a_;
    FlangeLoadArgs entry_;  // the arguments at entry (thicknesses restored on an abort)
    long comp_ = 0;
    bool mawp_ = false;
    bool given_ = false;
    bool looseRing_ = false;
    bool optionalPair_ = false;
    bool ringOnly_ = false;
    bool looseHub_ = false;
    bool slipOnBore_ = false;
    bool fullFace_ = false;
    float face_ = 0.f;  // the full-face gasket's own inside diameter (0: the bore B)
    float option_ = 2.f;  // rigidity option
    bool aborted_ = false;
    bool overstressed_ = false;
    long methodFlag_ = 0;  // 1: the ring thickness is reported (optional pair)

    // Values of the current pass.
    long cls_ = 0;
    bool forcedLoose_ = false;
    long method_ = kMethodOpen;
    float w_ = 0.f, P_ = 0.f, Hrev_ = 0.f, G_ = 0.f, A_ = 0.f, H_ = 0.f, Wm1_ = 0.f;
    float hG_ = 0.f, HG_ = 0.f, B_ = 0.f, Bp_ = 0.f;
    float HD_ = 0.f, HDp_ = 0.f, HDrev_ = 0.f, HDprev_ = 0.f;
    float g0_ = 0.f, g1_ = 0.f;
    float hD_ = 0.f, hDp_ = 0.f, hT_ = 0.f, hTp_ = 0.f;
    float HTrev_ = 0.f, HTprev_ = 0.f, Mrev_ = 0.f, Mprev_ = 0.f;
    float MrevD_ = 0.f, MrevT_ = 0.f;
    float Mo_ = 0.f, Mg_ = 0.f, MgScaled_ = 0.f, M_ = 0.f, MgB_ = 0.f;
    float K_ = 0.f, Kp_ = 0.f, T_ = 0.f, Y_ = 0.f, Yp_ = 0.f, U_ = 0.f, Z_ = 0.f;
    float ffHs_ = 0.f, ffRatio_ = 0.f;
    // Hub method.
    float F_ = 0.f, V_ = 0.f, fRaw_ = 1.f, f_ = 1.f, h0_ = 0.f, e_h_ = 0.f, d_ = 0.f;
    float mb_ = 0.f, mgb_ = 0.f, beta_ = 0.f, lambda_ = 0.f, lambdaRing_ = 0.f;
    float B1_ = 0.f, seatAllow_ = 0.f, t_ = 0.f;
    float Bs_ = 0.f, spacingLimit_ = 0.f;
    bool ranHub_ = false, ranRing_ = false;

    // MAWP search state, cleared at each call.
    struct Search {
        float P0 = 0.f, tol = 0.f, fp = 1.f;
        long finalMethod = 0;
        int restarts = 0;
        // The checks of the latest evaluation at the trial pressure: a stress of the hub
        // method, or the ring's tangential stress, above its allowable.
        bool hubFails = false, ringFails = false;
        // Allowed moments per diameter of the latest seating check.
        float m1 = 0.f, m2 = 0.f, m3 = 0.f, m4 = 0.f, mr = 0.f;
        long evalMethod = 0;
    } s_;
};

}  // namespace flload
}  // namespace kalvo
