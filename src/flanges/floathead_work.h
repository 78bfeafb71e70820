#pragma once
// The working values of one call of the inside floating head design, shared by its two
// source files. Every value belongs to the call: a new call starts from zero.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine.h"
#include "flanges/floathead.h"

namespace kalvo::fh {

enum class Outcome { Done, End };
// How the gasket and load loop of one bolt size ended.
enum class Loop { Done, NextSize, Regeometry, Stopped };

struct Head {
    Head(Engine& en, const FhInput& list, float& od, CompRecord& a, ExtPressBlock& b,
         const FloatingHeadRoutines& routines)
        : e(en), input(list), flangeOD(od), coverA(a), coverB(b), calls(routines) {}

    Engine& e;
    const FhInput& input;
    float& flangeOD;
    CompRecord& coverA;
    ExtPressBlock& coverB;
    const FloatingHeadRoutines& calls;

    float in(long w) const { return input(w); }
    float& r(long w) { return e.store.out(w); }

    // Run settings.
    float u = 1.f;     // inch length
    float step = 0.f;  // plate step
    float dir = 1.f;   // rounding direction of bolt circle, outside and gasket diameter
    bool traced = false;
    float traceFlag = 0.f;
    int passes = 0;

    // Head, materials and allowables.
    bool pull = false;   // pull-through head (no backing ring)
    bool fixed = false;  // joint geometry given
    float mode = 0.f;
    float flangeMat = 0.f, ringMat = 0.f, coverMat = 0.f, boltMat = 0.f;
    float flangeClass = 0.f, coverClass = 0.f;
    float P = 0.f, Ps = 0.f, T = 0.f, Tamb = 0.f;
    float D = 0.f, Dt = 0.f;
    float cf = 0.f, ci = 0.f, co = 0.f, cA = 0.f;
    float Sfo = 0.f, Sfa = 0.f, Sro = 0.f, Sra = 0.f, Sc = 0.f, Sb = 0.f, Sa = 0.f;
    float Edes = 0.f, Eamb = 0.f;
    std::array<float, 4> coverWords{};  // words 2 to 5 of the cover's allowable answer
    float radiographyIn = 0.f, radiography = 0.f;

    // Bolting and gasket.
    long count = 0, idx = 0;
    float db = 0.f, edge = 0.f, Bmin = 0.f, root = 0.f;
    float n = 0.f, nmax = 0.f;
    int countSteps = 0;  // steps of four bolts added in the trial in hand
    float C = 0.f, A = 0.f, Aprime = 0.f, Go = 0.f, N = 0.f, Gi = 0.f, Bu = 0.f, B = 0.f;
    float m = 0.f, y = 0.f, gasketThickness = 0.f, gasketType = 0.f;
    float b0 = 0.f, b = 0.f, G = 0.f, Gr = 0.f, hrp = 0.f, hG = 0.f;
    float ribFactor = 0.f, ribLength = 0.f, ribWidth = 0.f;
    float Wm2 = 0.f, Wm2p = 0.f, Hp = 0.f, H = 0.f, Wm1 = 0.f, Am = 0.f, Ab = 0.f;
    float Nmin = 0.f, W = 0.f, Wprime = 0.f;

    // Cover and flange ring.
    float weld = 0.f, tCover = 0.f, L = 0.f;
    float Tflange = 0.f, Tmin = 0.f, hr = 0.f, Hr = 0.f, Hrs = 0.f, Mop = 0.f, Mprime = 0.f;
    bool dishOverstress = false;
    // Reverse-pressure values kept for the final store: words 109, 115, 117, 124, 141, 142,
    // 153, 154, 159 of the flange ring, and the dish words 134, 135, 138, 139, 140, 143,
    // 147, 148, 162, 173.
    std::array<float, 9> reverse{};
    bool dish = false;
    float Sr = 0.f, Srs = 0.f, seatingT2 = 0.f, angle = 0.f, dishArmDiff = 0.f;

    // The split backing ring, kept for the final store.
    struct Ring {
        float HD = 0.f, hD = 0.f, Ms = 0.f, T1 = 0.f, HG = 0.f, hG = 0.f, Mo = 0.f, T2 = 0.f;
        float HT = 0.f, hT = 0.f, Hs = 0.f, HDs = 0.f, HTs = 0.f, MD = 0.f, MG = 0.f, MT = 0.f;
        float H = 0.f, HP = 0.f, f = 0.f, T4 = 0.f;
    } ring;

    void run();

    // Set-up, materials and bolting (floathead.cpp).
    void entry();
    Outcome setUp();
    Outcome boltAllowables(float size);
    float allowable(float material, float temperature, long first, long last, long to);
    // Message 235 and a status-log line when an allowable is not positive.
    bool missingAllowable(float design, float ambient, float material, const char* what);
    Outcome bolting();
    Outcome fixedJoint();
    void useSize(long k);
    void geometry();
    Loop gasketAndLoads();
    void storeBolting();
    float bandAnswer(float material, float thickness, bool& fromAbove);
    bool restartAllowed(const char* what, float stands, float named);
    bool bandRestart();
    bool coverBandRestart();

    // Cover, flange ring and backing ring (floathead_ring.cpp).
    Outcome coverAndFlange();
    Outcome formedCover(float& e0, float B0);
    Outcome dishFlange();
    float dishFlangeMawp(float factor, float Cf, float Mo) const;
    Outcome formedFlange();
    void backingRing();
    void finalStore();

    // Helpers.
    void status(const std::string& text);
    void component(long c);
    // The gasket of the joint lacks m and y: its flange, bolting and backing ring are noted
    // as not designed (materials/missing.h).
    void gasketLacking(float material, float temperature);
    // The joint cannot be bolted: the Error `message` (value 1 `value`) on the bolting, the
    // flange, the cover and the backing ring, each left undesigned (materials/missing.h).
    void notDesigned(std::int64_t message, float value);
    bool stopped() const;
    float up(float v) const;
    float down(float v) const;
    float rounded(float v) const;
    void traceLine(const std::string& text);
    void traceValues(std::initializer_list<float> values);
    void traceInputs();
    void traceResults();
};

}  // namespace kalvo::fh
