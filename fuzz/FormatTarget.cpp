// Writing arbitrary 80-bit patterns: bytes 0-7 are the significand and bytes
// 8-9 the sign and biased exponent (the memory layout, little-endian), so
// unnormals, pseudo-denormals, pseudo-infinities and NaN payloads all come
// along. An eleventh byte, if any, picks the separator. Writing never crashes,
// gives at most 23 characters, raises no fault, and for a finite normal
// value gives a text that reads back to a value written as the same text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzCheck.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/NumberText.h"

namespace {

constexpr std::size_t kPatternBytes = 10;
constexpr std::size_t kLongestText = 23;
constexpr std::uint16_t kSpecialExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

std::string Pattern(const ExtendedFields& f) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%c%04X:%016llX", f.negative ? '-' : '+',
                  static_cast<unsigned>(f.biasedExponent),
                  static_cast<unsigned long long>(f.significand));
    return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kPatternBytes) return 0;
    const ExtendedFields fields = FieldsFromBytes(data);
    SetDecimalSeparator(size > kPatternBytes ? SeparatorFromByte(data[kPatternBytes]) : ',');
    const auto input = [&] { return Pattern(fields) + " with '" + DecimalSeparator() + "'"; };

    ResetFloatingPointState();
    const std::uint16_t control = UnitControl();
    const std::string text = FormatNumberText(ExtendedFromFields(fields));
    const std::uint16_t status = UnitStatus();
    const std::uint16_t controlAfter = UnitControl();
    Require(text.size() <= kLongestText, "text longer than 23 characters",
            [&] { return input() + " -> " + Shown(text); });
    Require((status & kFaultFlags) == 0, "writing raised a fault flag",
            [&] { return input() + " -> " + Shown(text) + ", status " + Hex(status); });
    Require(SameControl(controlAfter, control), "writing changed the control word",
            [&] { return input() + ", control " + Hex(controlAfter); });

    const bool normal = fields.biasedExponent != 0 && fields.biasedExponent != kSpecialExponent &&
                        (fields.significand & kIntegerBit) != 0;
    if (normal) {
        Extended value = 0;
        try {
            value = ParseNumberText(text);
        } catch (const EConvertError&) {
            Finding("the text of a normal value does not read back",
                    input() + " -> " + Shown(text));
        }
        // Fifteen digits just above 2^-16382 may stand for a value below it,
        // which reads back as a denormal and is written as 0.
        const bool belowNormal = FieldsOf(value).biasedExponent == 0;
        const std::string again = FormatNumberText(value);
        Require(belowNormal || again == text, "the text read back is written differently",
                [&] { return input() + " -> " + Shown(text) + " -> " + Shown(again); });
    }
    ResetFloatingPointState();
    return 0;
}
