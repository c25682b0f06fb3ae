#pragma once

#include "chart/wykres.h"

// The exercises' numbers along an axis: a tick every `step` data units reaching 2 pixels to each side, the
// number `format`ted 8 pixels high in black Arial, 5 pixels left of and 1 pixel below the tick.
COpisOsi ExerciseAxisNumbers(double step, const char* format = "%1.0f");

// The chart set-up every exercise makes, for a calculation-point spacing s: x from −50·s − 1 to 50·s + 1,
// y from 0 to ymax, grid every 5 m and 1 kV/m, numbers "%1.0f" 8 pixels high in black Arial shifted 5
// pixels left and 1 down, labels "X [m]" at (460, 20) and "Ey(x) [kV/m]" at (247, 338). No series.
void SetUpExerciseChart(CWykres& chart, double ymax, double spacing = 1.0);

// Two curves shaped like exercise 1's profiles (peaks of about 1.53 and 1.35 kV/m on the axis): series 0
// solid red, 2 pixels wide; series 1 dashed blue, 1 pixel wide; 100 points each at x = (k − 50)·s.
void AddTwoProfiles(CWykres& chart, double spacing = 1.0);
