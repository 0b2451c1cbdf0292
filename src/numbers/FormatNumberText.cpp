#include <cstdint>
#include <cstring>
#include <string>

#include "DecimalForm.h"
#include "NumberText.h"

namespace {

constexpr std::uint16_t kSpecialExponent = 32767;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// Fixed notation covers decimal exponents from -3 to 15.
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;
constexpr int kLongestText = 23;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly `count` digits of value (value < 10^count, no leading zero unless
// count is 1), two at a time from the right; the C library's number output
// would follow the locale.
char* WriteDigits(char* out, std::uint64_t value, int count) {
    char* p = out + count;
    while (value >= 100) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        std::memcpy(p - 2, kDigitPairs + 2 * value, 2);
    } else {
        p[-1] = static_cast<char>('0' + value);
    }
    return out + count;
}

int DecimalLength(std::uint64_t value) {
    int length = 1;
    while (value >= 10) {
        value /= 10;
        ++length;
    }
    return length;
}

// Writes the text into out (room for kLongestText characters), returns its end.
char* Layout(char* out, const DecimalForm& form, char separator) {
    const int n = form.count;
    const int e = form.exponent;
    if (e > kHighestFixedExponent || e < kLowestFixedExponent) {
        // d1, then the separator and d2 ... dn over the place d1 was written to.
        WriteDigits(out + 1, form.digits, n);
        out[0] = out[1];
        char* p = out + 1;
        if (n > 1) {
            out[1] = separator;
            p = out + n + 1;
        }
        *p++ = 'E';
        if (e - 1 < 0) {
            *p++ = '-';
        }
        const auto power = static_cast<std::uint64_t>(e - 1 < 0 ? 1 - e : e - 1);
        return WriteDigits(p, power, DecimalLength(power));
    }
    if (e >= 1) {
        if (n <= e) {
            WriteDigits(out, form.digits, n);
            std::memset(out + n, '0', static_cast<std::size_t>(e - n));
            return out + e;
        }
        // The integer part moves one place left to make room for the separator.
        WriteDigits(out + 1, form.digits, n);
        std::memmove(out, out + 1, static_cast<std::size_t>(e));
        out[e] = separator;
        return out + n + 1;
    }
    out[0] = '0';
    out[1] = separator;
    std::memset(out + 2, '0', static_cast<std::size_t>(-e));
    return WriteDigits(out + 2 - e, form.digits, n);
}

}  // namespace

inline namespace WURZELIX_BACKEND {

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
    char text[kLongestText];
    char* start = text;
    if (fields.negative) {
        *start++ = '-';
    }
    const char* const end = Layout(start, form, DecimalSeparator());
    return std::string(text, static_cast<std::size_t>(end - text));
}

}  // namespace WURZELIX_BACKEND
