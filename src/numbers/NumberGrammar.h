#pragma once

// The accepted form of a number text, scanned once: blanks, an optional sign,
// integer digits, optionally the separator and fraction digits, optionally an
// exponent letter with an optional sign and digits, blanks, the end. Both the
// rounded reading and the exact one take a text apart here, so they cannot
// disagree about which texts are numbers or what their digits are.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace number_grammar {

constexpr char kBlank = ' ';
// The exponent reading stops right after the digit that brings it this far.
constexpr int kExponentStop = 500;
// 10^19 - 1 < 2^64.
constexpr int kUncheckedDigits = 19;

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline const char* SkipDigits(const char* p, const char* end) {
    while (p != end && IsDigit(*p)) {
        ++p;
    }
    return p;
}

inline const char* SkipBlanks(const char* p, const char* end) {
    while (p != end && *p == kBlank) {
        ++p;
    }
    return p;
}

}  // namespace number_grammar

// The shape of a text that follows the accepted form, and its first 19
// digits as an integer: 10^19 - 1 < 2^64, so these need no overflow check.
struct NumberShape {
    bool negative = false;
    const char* integerBegin = nullptr;
    const char* integerEnd = nullptr;
    const char* fractionBegin = nullptr;
    const char* fractionEnd = nullptr;
    int exponent = 0;  // |exponent| <= 4999
    std::uint64_t leading = 0;
    int leadingBudget = number_grammar::kUncheckedDigits;
    const char* integerLeadingEnd = nullptr;
    const char* fractionLeadingEnd = nullptr;
};

namespace number_grammar {

// Skips digits, taking the first into the leading integer while the budget
// lasts, in the same pass.
inline const char* ReadDigits(const char* p, const char* end, NumberShape& shape,
                              const char*& leadingEnd) {
    const char* const start = p;
    const char* const stop = p + std::min<std::ptrdiff_t>(shape.leadingBudget, end - p);
    std::uint64_t leading = shape.leading;
    for (; p != stop && IsDigit(*p); ++p) {
        leading = leading * 10 + static_cast<unsigned>(*p - '0');
    }
    shape.leading = leading;
    shape.leadingBudget -= static_cast<int>(p - start);
    leadingEnd = p;
    return SkipDigits(p, end);
}

// Steps after the optional exponent letter; the exponent is 0 without one.
inline const char* ReadExponent(const char* p, const char* end, int& exponent) {
    exponent = 0;
    if (p == end || (*p != 'E' && *p != 'e')) {
        return p;
    }
    ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    int value = 0;
    while (value < kExponentStop && p != end && IsDigit(*p)) {
        value = 10 * value + (*p++ - '0');
    }
    exponent = negative ? -value : value;
    return p;
}

}  // namespace number_grammar

// False when the text does not follow the accepted form.
inline bool ScanNumberText(std::string_view text, char separator, NumberShape& shape) {
    using namespace number_grammar;
    const char* const end = text.data() + text.size();
    const char* p = SkipBlanks(text.data(), end);
    if (p != end && (*p == '+' || *p == '-')) {
        shape.negative = *p == '-';
        ++p;
    }
    const char* const numberStart = p;
    shape.integerBegin = p;
    p = ReadDigits(p, end, shape, shape.integerLeadingEnd);
    shape.integerEnd = p;
    shape.fractionBegin = shape.fractionEnd = shape.fractionLeadingEnd = p;
    if (p != end && *p == separator) {
        shape.fractionBegin = ++p;
        p = ReadDigits(p, end, shape, shape.fractionLeadingEnd);
        shape.fractionEnd = p;
    }
    if (p == numberStart) {
        return false;
    }
    p = SkipBlanks(ReadExponent(p, end, shape.exponent), end);
    return p == end;
}
