#include <cstddef>
#include <string>
#include <utility>

#include "NumberText.h"
#include "ScaleByPowerOfTen.h"
#include "X87.h"

namespace {

constexpr char kBlank = ' ';
// The exponent reading stops right after the digit that brings it this far.
constexpr int kExponentStop = 500;
// Beyond this many fraction digits every scale is below -5120 and gives +0
// anyway; counting stops there so the count cannot wrap on any text.
constexpr int kFractionCountLimit = 1000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    std::size_t Position() const { return position_; }

    bool Take(char c) {
        if (!AtEnd() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    bool TakeDigit(int& digit) {
        if (!AtEnd() && IsDigit(text_[position_])) {
            digit = text_[position_++] - '0';
            return true;
        }
        return false;
    }

    void SkipBlanks() {
        while (Take(kBlank)) {
        }
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Reads digits into the accumulator, which lives in memory so that every
// rounding step happens between the control-word load and the flag check.
int AccumulateDigits(Scanner& scanner, volatile Extended& accumulator) {
    int count = 0;
    int digit = 0;
    while (scanner.TakeDigit(digit)) {
        accumulator = accumulator * 10.0L + static_cast<Extended>(digit);
        if (count < kFractionCountLimit) {
            ++count;
        }
    }
    return count;
}

// Steps after the optional exponent letter; the exponent is 0 without one.
int ReadExponent(Scanner& scanner) {
    if (!scanner.Take('E') && !scanner.Take('e')) {
        return 0;
    }
    bool negative = false;
    if (!scanner.Take('+')) {
        negative = scanner.Take('-');
    }
    int value = 0;
    int digit = 0;
    while (value < kExponentStop && scanner.TakeDigit(digit)) {
        value = 10 * value + digit;
    }
    return negative ? -value : value;
}

[[noreturn]] void ThrowInvalid(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

}  // namespace

Extended ParseNumberText(std::string_view text) {
    const char separator = DecimalSeparator();
    Scanner scanner(text);
    scanner.SkipBlanks();
    bool negative = false;
    if (!scanner.Take('+')) {
        negative = scanner.Take('-');
    }
    const std::size_t numberStart = scanner.Position();

    // Whatever the caller's settings: everything masked, 64-bit precision,
    // round to nearest, no flag set; the caller's state comes back before
    // anything leaves this function.
    const x87::Environment callerEnvironment = x87::SaveEnvironment();
    x87::ClearExceptionFlags();
    x87::LoadControlWord(x87::kAllMaskedControl);

    volatile Extended value = 0.0L;
    AccumulateDigits(scanner, value);
    int fractionDigits = 0;
    if (scanner.Take(separator)) {
        fractionDigits = AccumulateDigits(scanner, value);
    }
    bool valid = scanner.Position() != numberStart;
    if (valid) {
        const int exponent = ReadExponent(scanner);
        scanner.SkipBlanks();
        valid = scanner.AtEnd();
        if (valid) {
            value = ScaleByPowerOfTen(value, exponent - fractionDigits);
            if (negative) {
                value = -value;
            }
        }
    }
    // The last store to `value` is complete before the status word is read.
    const bool overflowed = (x87::StatusWord() & x87::kOverflow) != 0;
    x87::RestoreEnvironment(callerEnvironment);

    if (!valid || overflowed) {
        ThrowInvalid(text);
    }
    return value;
}
