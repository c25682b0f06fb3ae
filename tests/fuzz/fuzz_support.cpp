/*
 * Turns the fuzzer's bytes into integers and doubles, and aborts the process when a property
 * fails. Each read takes bytes from the front of one shared span, so the order of reads decides
 * what an input means. An exhausted span yields zero bytes, which become an integer's minimum or
 * 0.0.
 */
#include "fuzz_support.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace fuzzing {
namespace {

using Limits = std::numeric_limits<double>;

constexpr std::array<double, 32> Awkward = {
    0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 20.0, -20.0,
    0.01, 0.4, 1.8, 400.0, 1e10, -1e10, 1e-10, 1e300,
    -1e300, 1e-300, -1e-300, Limits::max(), -Limits::max(), Limits::min(), Limits::denorm_min(),
    -Limits::denorm_min(), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), -Limits::quiet_NaN(),
    Limits::epsilon(), 1.0 + Limits::epsilon(), 2147483647.0, -2147483649.0,
};

}  // namespace

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

std::uint8_t FuzzInput::Byte()
{
    if (bytes_.empty())
        return 0;
    const std::uint8_t byte = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return byte;
}

int FuzzInput::Int(int min, int max)
{
    // Widened to 64 bits because the full int range has 2^32 values. Up to 256 values take one
    // byte, more take four: Int(0, 32) with byte 40 gives 40 % 33 = 7.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    std::uint64_t value = Byte();
    if (range > 256) {
        for (int i = 0; i < 3; ++i)
            value = value << 8 | Byte();
    }
    return static_cast<int>(min + static_cast<std::int64_t>(value % range));
}

double FuzzInput::Number()
{
    const std::uint8_t kind = Byte();
    switch (kind % 3) {
    case 0:
        // Kind 72 picks entry 24, positive infinity.
        return Awkward[kind / 3 % Awkward.size()];
    case 1:  // a moderate value in steps of 1/64, −512 to 512
        return static_cast<std::int16_t>(Byte() << 8 | Byte()) / 64.0;
    default: {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | Byte();
        return std::bit_cast<double>(bits);
    }
    }
}

}  // namespace fuzzing
