#pragma once

// The line in the vertical plane across it: infinitely long wires parallel to a flat, perfectly
// conducting ground (y = 0). Lengths in metres; x from the line axis (positive to the right), y the
// height above ground.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/matrix_inversion.h"

namespace engine {

inline constexpr int MaxConductors = MaxMatrixOrder;        // the exercises' systems
inline constexpr int MaxLargeConductors = MaxLargeMatrixOrder;  // a lecturer's own line

struct Conductor {
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;  // radius of this single wire
};

// The wires of one computation, in the order of the matrix rows, the potentials, the charges and the
// printed list. The energised wires form at most two blocks of phaseConductorCount wires: 1 … P and,
// when secondCircuitOffset O > 0, O + 1 … O + P; every other wire (an earth wire) is at potential 0.
// A system holds at most MaxConductors wires unless it is made for more.
class ConductorSystem {
public:
    ConductorSystem() : ConductorSystem(MaxConductors) {}
    // Room for `capacity` wires, at most MaxLargeConductors.
    explicit ConductorSystem(int capacity);

    int bundleSize = 1;           // sub-conductors per phase position: 1 … 4
    double bundleSpacing = 0.0;   // distance between neighbouring sub-conductors of a bundle
    int phaseConductorCount = 0;  // P
    int secondCircuitOffset = 0;  // O

    int size() const { return count_; }
    // Conductor i, counted from 1.
    const Conductor& operator()(int i) const { return wires_[static_cast<std::size_t>(i - 1)]; }

    // Appends one wire; returns false, and appends nothing, when MaxConductors wires are present.
    bool Append(const Conductor& wire);
    bool HasRoomFor(int count) const { return count >= 0 && count <= capacity_ - count_; }

private:
    std::vector<Conductor> wires_;
    int capacity_ = MaxConductors;
    int count_ = 0;
};

// The bundle of three sub-conductors of radius r centred on (x, y): an equilateral triangle of side d
// standing on its base, with a = d / 2 its apex (x, y + Rc), then (x + a, y − Ri) and (x − a, y − Ri),
// where Rc = d² / (2·√(d² − d²/4)) (the circumradius) and Ri = √(d² − d²/4) − Rc (the inradius); all
// three at (x, y) when d is 0.
std::array<Conductor, 3> TriangleBundle(double x, double y, double r, double d);

// Appends the bundleSize sub-conductors of one phase position centred on (x, y), each of radius r,
// with d between neighbours (a = d / 2):
//   1: (x, y);
//   2: (x − a, y), (x + a, y);
//   3: the TriangleBundle;
//   4: (x − a, y − a), (x + a, y − a), (x − a, y + a), (x + a, y + a).
// Appends nothing when the bundle does not fit or bundleSize is not 1 … 4.
void AddBundle(ConductorSystem& system, double x, double y, double r, int bundleSize, double d);

// Appends one earth wire as entered.
void AddEarthWire(ConductorSystem& system, double x, double y, double r);

// Appends the mirror image in the line axis of every wire present (M of them) and sets
// secondCircuitOffset to M. Does nothing when the images would not fit.
void MirrorCircuit(ConductorSystem& system);

// Appends the mirror image of the last `count` wires, in their order: the image of the bundle just
// added. Does nothing when there are fewer wires or the images would not fit.
void MirrorBundle(ConductorSystem& system, int count);

// The Maxwell potential coefficients p(i, j) without the factor 1 / (2π ε0): pure numbers, stored
// 1-based column by column as InvertMatrix expects.
class PotentialMatrix {
public:
    int order() const { return n_; }
    double& operator()(int i, int j) { return a_[static_cast<std::size_t>(i + n_ * (j - 1))]; }
    double operator()(int i, int j) const { return a_[static_cast<std::size_t>(i + n_ * (j - 1))]; }

    // Inverts the matrix in place (see InvertMatrix); orders above MaxConductors come only from a system
    // made for more wires, and go through InvertLargeMatrix, which is the same scheme.
    void Invert();

private:
    friend PotentialMatrix BuildPotentialMatrix(const ConductorSystem& system);
    std::vector<double> a_ = std::vector<double>(1);
    int n_ = 0;
};

// Fills all N × N coefficients by the method of images:
//   p(i, i) = ln(2·y_i / r_i),
//   p(i, j) = 0.5·ln(((y_i + y_j)² + Δx²) / ((y_i − y_j)² + Δx²)), Δx = x_i − x_j.
PotentialMatrix BuildPotentialMatrix(const ConductorSystem& system);

}  // namespace engine
