#pragma once
// Product-form tests of a material: whether it is a sized pipe product, whose allowable
// stress may depend on the pipe size as well as on the wall. Each test asks the material
// data afresh and leaves the answer of its last request in the material result block.

#include "core/block.h"

namespace kalvo {

struct Engine;

// The material class (material data word 4).
long MATGRP(Engine& e, float material);
// The 80-character material description.
FixedText<80> MATNAM(Engine& e, float material);
// A pipe class: 1, 25, or the EN data's 2 and 26.
bool PIPGRP(Engine& e, float material);
// The description names a pipe size: "O.D.", " NPS " or " DN " anywhere in its 80
// characters (case-sensitive; the blanks that fill the field count).
bool PIPTXT(Engine& e, float material);
// One of the two size values of the material exceeds 4.75 in (in the run's length unit).
bool PIPBIG(Engine& e, float material);
// A sized pipe product: a pipe class, and a pipe size in the description or a large size.
bool PIPSZD(Engine& e, float material);

}  // namespace kalvo
