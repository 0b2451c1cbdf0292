#include "DecimalForm.h"

#include "ScaleByPowerOfTen.h"

namespace {

constexpr int kScaledDigits = 18;
constexpr int kShownDigits = 15;
// 19728 / 65536 = 0.301025390625 stands for log10(2).
constexpr int kLog10Of2Times65536 = 19728;
constexpr int kLog10Shift = 16;

constexpr std::uint64_t kTenTo15 = 1000000000000000;
constexpr std::uint64_t kTenTo17 = 100000000000000000;
constexpr std::uint64_t kTenTo18 = 1000000000000000000;

struct ZeroRun {
    std::uint64_t power;
    int zeros;
};
constexpr ZeroRun kZeroRuns[] = {{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}};

#if WURZELIX_EXTENDED_PORTABLE
// To nearest, ties to even, from the fields: the integer fistp gives on the
// x87 backend. Every value here is positive and below 2.4 x 10^18 < 2^63.
std::uint64_t RoundToInteger(Extended value) {
    const ExtendedFields fields = FieldsOf(value);
    const int fractionBits = kExtendedExponentBias + 63 - fields.biasedExponent;
    if (fractionBits <= 0) {
        return fields.significand << -fractionBits;
    }
    if (fractionBits > 64) {
        return 0;  // below one half
    }
    const unsigned __int128 significand = fields.significand;
    auto integer = static_cast<std::uint64_t>(significand >> fractionBits);
    const unsigned __int128 rest =
        significand & ((static_cast<unsigned __int128>(1) << fractionBits) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (fractionBits - 1);
    if (rest > half || (rest == half && (integer & 1) != 0)) {
        ++integer;
    }
    return integer;
}
#else
// fistp rounds under the caller's rounding, which in this program is to
// nearest, ties to even: the integer frndint would give, without that slow
// instruction and the comparisons in 80 bits. Every value here is below
// 2.4 x 10^18 < 2^63.
std::uint64_t RoundToInteger(Extended value) {
    std::int64_t integer = 0;
    asm("fistpll %0" : "=m"(integer) : "t"(value) : "st");
    return static_cast<std::uint64_t>(integer);
}
#endif

std::uint64_t ScaledInteger(Extended magnitude, int& exponent) {
    std::uint64_t y = RoundToInteger(ScaleByPowerOfTen(magnitude, kScaledDigits - exponent));
    if (y >= kTenTo18) {
        // y is exact in 80 bits; the quotient is rounded like any operation.
        y = RoundToInteger(static_cast<Extended>(static_cast<std::int64_t>(y)) / Extended(10));
        ++exponent;
    }
    return y;
}

}  // namespace

inline namespace WURZELIX_BACKEND {

// The estimate is off by at most one either way, and both corrections keep y
// below 2.4 x 10^18, so one pass of each suffices.
EighteenDigits ScaleToEighteenDigits(Extended magnitude, int binaryExponent) {
    // An arithmetic shift floors, also for a negative binary exponent.
    int exponent = ((binaryExponent * kLog10Of2Times65536) >> kLog10Shift) + 1;
    std::uint64_t y = ScaledInteger(magnitude, exponent);
    if (y < kTenTo17) {
        --exponent;
        y = ScaledInteger(magnitude, exponent);
    }
    return {y, exponent};
}

DecimalForm RoundToFifteenDigits(const EighteenDigits& scaled) {
    // d17 and d18 play no part; half up on d16.
    const std::uint64_t sixteen = scaled.digits / 100;
    std::uint64_t digits = sixteen / 10;
    if (sixteen % 10 >= 5) {
        ++digits;
    }
    if (digits == kTenTo15) {
        return {1, 1, scaled.exponent + 1};
    }
    // digits >= 10^14 has at most 14 trailing zeros: 8 + 4 + 2 + 1 cover them.
    int count = kShownDigits;
    for (const ZeroRun& run : kZeroRuns) {
        if (digits % run.power == 0) {
            digits /= run.power;
            count -= run.zeros;
        }
    }
    return {digits, count, scaled.exponent};
}

}  // namespace WURZELIX_BACKEND
