#pragma once

// The phase wires' surface field as the report and trasol-cli give it.

#include <string>

#include "line/line.h"
#include "line/surface_field.h"

namespace line {

// The report's section (UTF-8, CR LF): every phase wire's largest surface field, then for each circuit the
// largest and the mean over its wires, Peek's onset of corona and the ratio of the largest to it.
std::string SurfaceFieldSection(const Line& line, const SurfaceField& field);

// CSV with LF line ends: the header "circuit,phase,wire,x,y,gradient,onset" and a row per phase wire, the
// circuit and the wire in its bundle counted from 1, the phase it carries by its letter, the gradients in
// kV/cm rms, every number "%.17g".
std::string SurfaceFieldCsv(const SurfaceField& field);

}  // namespace line
