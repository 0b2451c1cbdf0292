#include <array>
#include <cstdint>
#include <string>

#include "NumberText.h"
#include "ScaleByPowerOfTen.h"

namespace {

constexpr std::uint16_t kSpecialExponent = 32767;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kScaledDigits = 18;
constexpr int kShownDigits = 15;
// 19728 / 65536 = 0.301025390625 stands for log10(2).
constexpr int kLog10Of2Times65536 = 19728;
constexpr int kLog10Shift = 16;
// Fixed notation covers decimal exponents from -3 to 15.
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;

constexpr Extended kTenTo17 = 1e17L;
constexpr Extended kTenTo18 = 1e18L;

// d1 ... dn (n from 1 to 15, no trailing zero) standing for 0.d1...dn x 10^exponent.
struct DecimalForm {
    std::string digits;
    int exponent = 0;
};

// Under the caller's rounding, which in this program is to nearest, ties to even.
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

DecimalForm DecimalFormOf(Extended magnitude, int binaryExponent) {
    // An arithmetic shift floors, also for a negative binary exponent.
    int exponent = ((binaryExponent * kLog10Of2Times65536) >> kLog10Shift) + 1;
    Extended y = ScaledInteger(magnitude, exponent);
    if (y < kTenTo17) {
        --exponent;
        y = ScaledInteger(magnitude, exponent);
    }

    // 10^17 <= y < 10^18, so y has exactly 18 digits.
    std::uint64_t scaled = static_cast<std::uint64_t>(y);
    std::array<char, kScaledDigits> digits{};
    for (int place = kScaledDigits - 1; place >= 0; --place) {
        digits[place] = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }

    // Half up on the 16th digit, carrying to the left.
    int length = kShownDigits;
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

// Without leading zeros; the C library's number output would follow the locale.
void AppendDecimal(std::string& text, int value) {
    char reversed[12];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        text += reversed[--count];
    }
}

std::string Layout(const DecimalForm& form, char separator) {
    const std::string& digits = form.digits;
    const int n = static_cast<int>(digits.size());
    const int e = form.exponent;
    std::string text;
    if (e > kHighestFixedExponent || e < kLowestFixedExponent) {
        text += digits[0];
        if (n > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        if (e - 1 < 0) {
            text += '-';
        }
        AppendDecimal(text, e - 1 < 0 ? 1 - e : e - 1);
    } else if (e >= 1) {
        if (n <= e) {
            text += digits;
            text.append(e - n, '0');
        } else {
            text.append(digits, 0, e);
            text += separator;
            text.append(digits, e);
        }
    } else {
        text += '0';
        text += separator;
        text.append(-e, '0');
        text += digits;
    }
    return text;
}

}  // namespace

// Bit patterns the x87 itself rejects as operands (a non-zero exponent with
// the integer bit clear: unnormals, pseudo-infinities, pseudo-NaNs) are not
// numbers to it, so they are written as NaN; a zero exponent is always "0",
// pseudo-denormals included. No pattern reaches the arithmetic below except
// normal values.
std::string FormatNumberText(Extended value) {
    const ExtendedFields fields = FieldsOf(value);
    const bool supported = (fields.significand & kIntegerBit) != 0;
    if (fields.biasedExponent == 0) {
        return "0";
    }
    if (!supported || fields.biasedExponent == kSpecialExponent) {
        if (supported && fields.significand == kIntegerBit) {
            return fields.negative ? "-INF" : "INF";
        }
        return "NAN";
    }
    const Extended magnitude = ExtendedFromFields(false, fields.biasedExponent, fields.significand);
    const DecimalForm form =
        DecimalFormOf(magnitude, static_cast<int>(fields.biasedExponent) - kExtendedExponentBias);
    std::string text = fields.negative ? "-" : "";
    return text + Layout(form, DecimalSeparator());
}
