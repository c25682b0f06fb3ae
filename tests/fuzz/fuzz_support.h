#pragma once

// What the fuzz targets share: reading the fuzzer's bytes as the values of one test case, and stopping
// with a message when a property fails, so that libFuzzer keeps the input and the replay test fails.

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzzing {

// Prints `what` and aborts when `holds` is false.
void Require(bool holds, const char* what);

// The bytes of one input as a stream of choices. Doubles are mostly values that break arithmetic
// (zeros, signed zeros, the smallest and largest magnitudes, infinities, not-a-number), otherwise
// moderate values such as a tower's coordinates, or raw bit patterns. Past the end every read gives its
// first choice, so that every input, however short, is one complete case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    bool Bool() { return (Byte() & 1) != 0; }
    // A whole number in [min, max].
    int Int(int min, int max);
    double Number();

private:
    std::uint8_t Byte();

    std::span<const std::uint8_t> bytes_;
};

}  // namespace fuzzing
