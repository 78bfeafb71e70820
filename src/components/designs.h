#pragma once
// The designs of whole components that every area with pressure parts calls: one
// cylindrical component (shell, channel, cylinders of covers and heads, kettle shell,
// jackets, expansion elements, tubes, nozzle necks) and one head or cover (formed covers,
// the kettle reducer, nozzle domes), each from its master cells, with its record in the
// component store.

#include <cstdint>

namespace kalvo {

struct Engine;

// V_CYLNDR: designs one cylindrical component from its master cells and stores its record
// (component, side 0 shell or 1 tube, tb the host's wall handed to a nozzle neck): internal
// pressure, external pressure with one re-design, stiffening rings (components/cylinder_design.cpp).
void V_CYLNDR(Engine& e, std::int64_t component, std::int64_t side, float tb);

// HDCOMP: designs one head or cover (covers 5, 6, 7, the kettle reducer 126, the nozzle
// domes) from its master cells and stores its record (component, side 0 shell or 1 tube):
// the head under internal pressure, under external pressure with the design repeated on
// the thickness that asks for (at most 10 designs; warning 720 when the wall stays below
// it), depth, straight flange and cone geometry. Types 1 and 8 are not designed. On return
// the write buffer holds the record, stored under key `component` (5 records); words 122
// to 124 of the buffer as the caller left them are kept.
void HDCOMP(Engine& e, std::int64_t component, std::int64_t side);

// The input that gives the outside diameter of component `component` (Error 3001 names it):
// the shell, the head and shell cover cylinders and the kettle cylinder by their cylinder
// inputs, the covers by their cover inputs, a nozzle's parts by its size; the shell's (454),
// from which the others are taken when not given, for any other component.
long DiameterInput(std::int64_t component);

// The head design is repeated with the external-pressure thickness as its minimum; a
// requirement that keeps growing with the wall (a radius limit reached) ends after this many
// passes.
inline constexpr int kHeadDesignMaxPasses = 10;

}  // namespace kalvo
