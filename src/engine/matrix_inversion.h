#pragma once

#include <span>

namespace engine {

// Largest order InvertMatrix accepts: its two pivot-index work arrays hold 40 entries used from 1.
inline constexpr int MaxMatrixOrder = 39;

// Largest order InvertLargeMatrix accepts: the matrix of a lecturer's own line of up to 120 wires.
inline constexpr int MaxLargeMatrixOrder = 120;

// Inverts the real n × n matrix in place by Gauss-Jordan elimination with full pivoting.
//
// Storage is 1-based and column by column: element (i, j), i and j counted from 1, is a[i + n·(j − 1)];
// a[0] is not used, so `a` must hold at least 1 + n·n values. The inverse replaces the matrix in the
// same layout.
//
// A zero pivot (the remaining lower-right block is all zero, the matrix singular) ends the routine right
// after that step's interchanges, leaving the matrix half transformed; nothing is reported. Orders
// outside 1 … MaxMatrixOrder, or storage too short for n, leave the storage untouched.
void InvertMatrix(std::span<double> a, int n);

// The same inversion, step for step and to the last bit, for orders up to MaxLargeMatrixOrder.
void InvertLargeMatrix(std::span<double> a, int n);

}  // namespace engine
