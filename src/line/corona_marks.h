#pragma once

// The phase positions whose wires come near the onset of corona, as the editor marks them in the
// cross-section and says them to a screen reader.

#include <string>
#include <vector>

#include "line/line.h"
#include "line/surface_field.h"
#include "line/wire_pick.h"

namespace line {

// The share of Peek's onset gradient at which a wire's surface field counts as near corona.
inline constexpr double CoronaMarkShare = 0.9;

struct CoronaMark {
    WirePick position;      // a phase position of a circuit
    double gradient = 0.0;  // the largest of its bundle's surface gradients, kV/cm rms
    double onset = 0.0;     // its circuit's onset gradient, kV/cm rms
};

// Of the surface field of the line as given (each position carrying its own phase), each phase position one of whose wires has a surface gradient at or above `share` of its circuit's onset,
// once, in the line's order (circuit by circuit, positions A, B, C), with its bundle's largest gradient.
std::vector<CoronaMark> NearCorona(const SurfaceField& field, double share);

// The marks in words, for a reader: "Blisko progu ulotu (co najmniej 90 % progu): Tor 1, faza A 17.20 kV/cm,
// 95 % progu 18.05 kV/cm; Tor 2, faza C …." Nothing for no marks.
std::string CoronaWords(const std::vector<CoronaMark>& marks, double share);

}  // namespace line
