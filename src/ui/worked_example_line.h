#pragma once

// The line the own line's editor shows the first time it opens: exercise 1's worked layout, the
// double-circuit 220 kV tower M52 with its two earth wires, in variant 1. It is built from the exercise's
// own figures (exercises/exercise_inputs.h), as the example line file of that layout is checked against
// them, so that the editor's first chart is the exercise's.

#include "line/line.h"

line::Line WorkedExampleLine();
