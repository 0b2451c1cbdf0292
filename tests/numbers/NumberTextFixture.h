#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/Extended.h"
#include "numbers/NumberText.h"
#include "numbers/FloatingPointSetting.h"

// Every test starts from the program's floating-point state and a pinned
// separator, whatever the machine's locale is.
class NumberTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFloatingPointState();
        SetDecimalSeparator(',');
    }
    void TearDown() override { ResetFloatingPointState(); }
};

inline Extended Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return ExtendedFromFields((signAndExponent & 0x8000u) != 0,
                              static_cast<std::uint16_t>(signAndExponent & 0x7FFFu), significand);
}

// A text as a test name shows it: control and non-ASCII bytes as \xHH, long
// texts shortened.
inline std::string Printable(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    constexpr std::size_t kShown = 24;
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7E) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " characters)";
    return shown;
}

// Sign and biased exponent as four hex digits, a colon, the significand.
inline std::string BitString(Extended value) {
    const ExtendedFields f = FieldsOf(value);
    static const char kHex[] = "0123456789ABCDEF";
    const unsigned top = (f.negative ? 0x8000u : 0u) | f.biasedExponent;
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(top >> shift) & 0xF];
    text += ':';
    for (int shift = 60; shift >= 0; shift -= 4) text += kHex[(f.significand >> shift) & 0xF];
    return text;
}
