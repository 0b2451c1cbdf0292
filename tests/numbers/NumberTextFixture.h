#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/Extended.h"
#include "numbers/NumberText.h"
#include "shell/FloatingPointSetting.h"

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
