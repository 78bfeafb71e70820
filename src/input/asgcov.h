#pragma once
// ASGCOV: the input block of one cover (front 5, rear 6, shell cover 7, kettle reducer 126)
// into its slot, with the cells three slots above it, its defaults and derived cells.

namespace kalvo {

struct Engine;

void ASGCOV(Engine& e, long slot);

}  // namespace kalvo
