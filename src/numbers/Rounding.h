#pragma once

// The one place where a result is rounded: to nearest, ties to even, on
// integers. Each operation of the portable value class, its conversion to
// double, and the integer conversions of both backends (RoundedArithmetic.h)
// bring their exact result into an integer whose lowest bit is sticky (set
// when anything nonzero lies below it) and round it here. Nothing reads or
// sets the host's floating-point state.

#include <cstdint>

#include "Contract.h"

namespace rounding {

using Wide = unsigned __int128;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// m shifted right by `distance` bits, with every bit shifted out ORed into
// bit 0 ("jamming"), so that the rounding still sees that something was lost.
constexpr Wide ShiftRightJam(Wide m, int distance) {
    WURZELIX_ASSERT(distance >= 0);
    if (distance == 0) return m;
    if (distance >= 128) return m != 0 ? 1 : 0;
    return (m >> distance) | static_cast<Wide>((m & ((Wide{1} << distance) - 1)) != 0);
}

// m x 2^-dropped rounded to an integer, to nearest with ties to even. The
// result may carry one bit beyond the kept ones (2^(128 - dropped) at most).
constexpr Wide RoundShiftRight(Wide m, int dropped) {
    WURZELIX_ASSERT(dropped >= 0);
    if (dropped == 0) return m;
    if (dropped > 128) return 0;  // m < 2^128 is below half a unit
    const Wide kept = dropped == 128 ? 0 : m >> dropped;
    const Wide rest = dropped == 128 ? m : m & ((Wide{1} << dropped) - 1);
    const Wide half = Wide{1} << (dropped - 1);
    const bool up = rest > half || (rest == half && (kept & 1) != 0);
    return kept + (up ? 1 : 0);
}

// The top 64 bits of m, whose bit 127 is set, rounded: a significand with
// bit 63 set, and whether the rounding carried into the next power of two
// (then the significand is 2^63 and the exponent is one higher).
struct Significand {
    std::uint64_t bits = 0;
    bool carried = false;
};

constexpr Significand RoundTo64Bits(Wide m) {
    WURZELIX_ASSERT((m >> 127) != 0);
    const Wide kept = RoundShiftRight(m, 64);
    if ((kept >> 64) != 0) return {kTopBit, true};
    return {static_cast<std::uint64_t>(kept), false};
}

// The bits below a quotient's last place that remainder / divisor stands
// for, as the rounding needs them: the top bit for "at least half", bit 0
// for anything else left.
constexpr std::uint64_t FractionBits(std::uint64_t remainder, std::uint64_t divisor) {
    WURZELIX_ASSERT(remainder < divisor);
    if (remainder == 0) return 0;
    const std::uint64_t other = divisor - remainder;
    if (remainder < other) return 1;
    return remainder == other ? kTopBit : kTopBit | 1;
}

}  // namespace rounding
