#include "DecimalForm.h"

#include <array>

#include "ScaleByPowerOfTen.h"

namespace {

constexpr int kScaledDigits = 18;
constexpr int kShownDigits = 15;
// 19728 / 65536 = 0.301025390625 stands for log10(2).
constexpr int kLog10Of2Times65536 = 19728;
constexpr int kLog10Shift = 16;

constexpr Extended kTenTo17 = 1e17L;
constexpr Extended kTenTo18 = 1e18L;

// frndint: under the caller's rounding, which in this program is to nearest,
// ties to even.
Extended RoundToInteger(Extended value) {
    return __builtin_rintl(value);
}

Extended ScaledInteger(Extended magnitude, int& exponent) {
    Extended y = RoundToInteger(ScaleByPowerOfTen(magnitude, kScaledDigits - exponent));
    if (y >= kTenTo18) {
        y = RoundToInteger(y / 10.0L);
        ++exponent;
    }
    return y;
}

}  // namespace

// The estimate is off by at most one either way, and both corrections keep y
// below 2.4 x 10^18, so one pass of each suffices.
EighteenDigits ScaleToEighteenDigits(Extended magnitude, int binaryExponent) {
    // An arithmetic shift floors, also for a negative binary exponent.
    int exponent = ((binaryExponent * kLog10Of2Times65536) >> kLog10Shift) + 1;
    Extended y = ScaledInteger(magnitude, exponent);
    if (y < kTenTo17) {
        --exponent;
        y = ScaledInteger(magnitude, exponent);
    }
    return {static_cast<std::uint64_t>(y), exponent};
}

DecimalForm RoundToFifteenDigits(const EighteenDigits& scaled) {
    std::array<char, kScaledDigits> digits{};
    std::uint64_t rest = scaled.digits;
    for (int place = kScaledDigits - 1; place >= 0; --place) {
        digits[place] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    int exponent = scaled.exponent;
    int length = kShownDigits;
    // Half up on the 16th digit, carrying to the left.
    if (digits[kShownDigits] >= '5') {
        int place = kShownDigits - 1;
        while (place >= 0 && digits[place] == '9') {
            digits[place--] = '0';
        }
        if (place >= 0) {
            ++digits[place];
        } else {
            digits[0] = '1';
            length = 1;
            ++exponent;
        }
    }
    while (length > 1 && digits[length - 1] == '0') {
        --length;
    }
    return {std::string(digits.data(), length), exponent};
}
