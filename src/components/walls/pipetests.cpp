/*
 * Sorts materials into sized pipe products and others by querying the material data and testing
 * the class, description and sizes that come back. The tests all go through one request helper and
 * share the engine's single result block, so the order of calls decides what that block holds
 * afterwards.
 */
#include "components/walls/pipetests.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/codes.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// The reference is to the shared block, not a copy: read what is needed before the next request.
const MatPropBlock& ask(Engine& e, std::int64_t code, float material) {
    float temperature = 0.f;
    PROP(e, code, material, temperature, 0.f, 0.f);
    return e.materials.matProp;
}

}  // namespace

long MATGRP(Engine& e, float material) {
    return toInt(ask(e, propcode::GeneralData, material)(matprop::GroupCode));
}

FixedText<80> MATNAM(Engine& e, float material) {
    return ask(e, propcode::Name, material).text;
}

bool PIPGRP(Engine& e, float material) {
    const long k = MATGRP(e, material);
    return k == code::kPipeGroupA || k == code::kPipeGroupB || k == code::kEnPipeGroupA ||
           k == code::kEnPipeGroupB;
}

bool PIPTXT(Engine& e, float material) {
    // The local copy must outlive the view taken from it below.
    const FixedText<80> name = MATNAM(e, material);
    const std::string_view text = name.view();
    constexpr std::array<std::string_view, 3> kMarks = {"O.D.", " NPS ", " DN "};
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](std::string_view m) { return text.find(m) != std::string_view::npos; });
}

bool PIPBIG(Engine& e, float material) {
    constexpr float kLargePipeInches = 4.75f;
    const MatPropBlock& mp = ask(e, propcode::GeneralData, material);
    // Strictly greater: with a length factor of 25.4 the limit is 120.65, and a size of exactly
    // that is not large.
    return std::max(mp(matprop::SizeA), mp(matprop::SizeB)) > kLargePipeInches * lengthPerInch(e);
}

bool PIPSZD(Engine& e, float material) {
    if (!PIPGRP(e, material)) return false;
    // Both tests are asked, so the material data hold the answer of the last one.
    const bool named = PIPTXT(e, material);
    // Called outside the `||` below, which would skip this request whenever the description
    // already matched.
    const bool large = PIPBIG(e, material);
    return named || large;
}

}  // namespace kalvo
