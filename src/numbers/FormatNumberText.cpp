#include <cstdint>
#include <string>

#include "DecimalForm.h"
#include "NumberText.h"

namespace {

constexpr std::uint16_t kSpecialExponent = 32767;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// Fixed notation covers decimal exponents from -3 to 15.
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;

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
    const DecimalForm form = RoundToFifteenDigits(ScaleToEighteenDigits(
        magnitude, static_cast<int>(fields.biasedExponent) - kExtendedExponentBias));
    std::string text = fields.negative ? "-" : "";
    return text + Layout(form, DecimalSeparator());
}
