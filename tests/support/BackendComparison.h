#pragma once

// Runs the x87 backend and the portable one on the same input in one program
// and tells how they differ: the conversions, the solver's coefficient
// arithmetic, and the value class's operations against the x87 itself. Each
// function gives an empty string when both agree bit for bit (and on the
// kind and message of any error), else what each gave. The program is built
// with the x87 backend; the portable one is reached through its bridges.

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/ErrorKinds.h"
#include "numbers/Extended.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/NumberText.h"
#include "numbers/PortableBridge.h"
#include "numbers/PortableExtended.h"
#include "solver/CheckedArithmetic.h"
#include "solver/PortableSolverBridge.h"
#include "solver/StoredCoefficients.h"

#if WURZELIX_EXTENDED_PORTABLE
#error "The comparison runs in an x87 build, beside the portable backend."
#endif

namespace backend_comparison {

inline std::string Shown(const ExtendedFields& f) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", (f.negative ? 0x8000u : 0u) | f.biasedExponent,
                  static_cast<unsigned long long>(f.significand));
    return text;
}

inline std::string Shown(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llX",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

// The result as text, or the error's kind and message.
template <typename Call>
std::string Outcome(Call call) {
    try {
        return call();
    } catch (const Exception& error) {
        return std::string("throws ") + error.ClassName() + " '" + error.Message() + "'";
    }
}

inline std::string Difference(const char* what, const std::string& x87,
                              const std::string& portable) {
    if (x87 == portable) return {};
    return std::string(what) + ": x87 " + x87 + ", portable " + portable;
}

inline std::string CompareParse(std::string_view text) {
    ResetFloatingPointState();
    const std::string x87 = Outcome([&] { return Shown(FieldsOf(ParseNumberText(text))); });
    const std::string portable =
        Outcome([&] { return Shown(portable_bridge::ParseNumberText(text)); });
    return Difference("parse", x87, portable);
}

inline std::string CompareFormat(const ExtendedFields& value) {
    ResetFloatingPointState();
    return Difference(("format " + Shown(value)).c_str(),
                      FormatNumberText(ExtendedFromFields(value)),
                      portable_bridge::FormatNumberText(value));
}

// The x87's own square root. __builtin_sqrtl may instead call the C
// library's sqrtl (MinGW's does at -O0), which hands a signalling NaN back
// unquieted where fsqrt quiets it.
inline Extended HardwareSqrt(Extended x) {
    Extended root;
    asm("fldt %1\n\tfsqrt\n\tfstpt %0" : "=m"(root) : "m"(x));
    return root;
}

// The value class's operations against the x87's on any two patterns,
// unsupported ones included.
inline std::string CompareOperations(const ExtendedFields& a, const ExtendedFields& b) {
    ResetFloatingPointState();
    const Extended x = ExtendedFromFields(a);
    const Extended y = ExtendedFromFields(b);
    const PortableExtended p =
        PortableExtended::FromFields(a.negative, a.biasedExponent, a.significand);
    const PortableExtended q =
        PortableExtended::FromFields(b.negative, b.biasedExponent, b.significand);
    const std::string operands = Shown(a) + ", " + Shown(b);
    const auto both = [&](const char* what, Extended hardware, PortableExtended portable) {
        return Difference((std::string(what) + " of " + operands).c_str(),
                          Shown(FieldsOf(hardware)), Shown(portable.Fields()));
    };
    const std::string differences[] = {
        both("sum", x + y, p + q),
        both("difference", x - y, p - q),
        both("product", x * y, p * q),
        both("quotient", x / y, p / q),
        both("square root", HardwareSqrt(x), Sqrt(p)),
        both("negation", -x, -p),
        Difference(("double of " + operands).c_str(), Shown(static_cast<double>(x)),
                   Shown(static_cast<double>(p))),
        Difference(("order of " + operands).c_str(),
                   std::to_string(x < y) + std::to_string(x <= y) + std::to_string(x > y) +
                       std::to_string(x >= y) + std::to_string(x == y) + std::to_string(x != y),
                   std::to_string(p < q) + std::to_string(p <= q) + std::to_string(p > q) +
                       std::to_string(p >= q) + std::to_string(p == q) + std::to_string(p != q)),
    };
    std::string all;
    for (const std::string& difference : differences) {
        if (!difference.empty()) all += difference + "\n";
    }
    ResetFloatingPointState();
    return all;
}

// Conversions into the 80-bit format from the bits of a double and of a
// 64-bit integer.
inline std::string CompareConversions(std::uint64_t bits) {
    const double d = std::bit_cast<double>(bits);
    const auto integer = static_cast<std::int64_t>(bits);
    return Difference(("from double " + Shown(d)).c_str(),
                      Shown(FieldsOf(static_cast<Extended>(d))),
                      Shown(PortableExtended(d).Fields())) +
           Difference(("from integer " + std::to_string(integer)).c_str(),
                      Shown(FieldsOf(static_cast<Extended>(integer))),
                      Shown(PortableExtended(integer).Fields()));
}

// The stored doubles of the pq command (two texts) or the abc command (three).
inline std::string CompareStoredCoefficients(const std::vector<std::string>& texts) {
    ResetFloatingPointState();
    const auto shown = [](const std::array<double, 3>& values) {
        return Shown(values[0]) + " " + Shown(values[1]) + " " + Shown(values[2]);
    };
    if (texts.size() == 2) {
        const std::string x87 = Outcome([&] {
            const PqCoefficients stored = StorePqCoefficients(texts[0], texts[1]);
            return shown({stored.p, stored.q, 0});
        });
        const std::string portable = Outcome(
            [&] { return shown(portable_bridge::StorePqCoefficients(texts[0], texts[1])); });
        return Difference("pq coefficients", x87, portable);
    }
    const std::string x87 = Outcome([&] {
        const AbcCoefficients stored = StoreAbcCoefficients(texts[0], texts[1], texts[2]);
        return shown({stored.a, stored.b, stored.c});
    });
    const std::string portable = Outcome(
        [&] { return shown(portable_bridge::StoreAbcCoefficients(texts[0], texts[1], texts[2])); });
    return Difference("abc coefficients", x87, portable);
}

// The checked operations the abc command's p and q come from, and the
// rounding to double of any value.
inline std::string CompareCheckedOperations(const ExtendedFields& a, const ExtendedFields& b) {
    ResetFloatingPointState();
    const std::string operands = Shown(a) + ", " + Shown(b);
    const std::string x87Quotient = Outcome([&] {
        return Shown(FieldsOf(CheckedDivide(ExtendedFromFields(a), ExtendedFromFields(b))));
    });
    const std::string portableQuotient =
        Outcome([&] { return Shown(portable_bridge::CheckedDivide(a, b)); });
    const std::string x87Double =
        Outcome([&] { return Shown(RoundToDouble(ExtendedFromFields(a))); });
    const std::string portableDouble =
        Outcome([&] { return Shown(portable_bridge::RoundToDouble(a)); });
    return Difference(("checked quotient of " + operands).c_str(), x87Quotient, portableQuotient) +
           Difference(("checked double of " + Shown(a)).c_str(), x87Double, portableDouble);
}

// Field texts as the solver's fuzz inputs hold them: split at "|", missing
// ones empty, the last one taking any further "|".
inline std::vector<std::string> SplitFields(std::string_view rest, std::size_t count) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::size_t bar = rest.find('|');
        texts.emplace_back(rest.substr(0, bar));
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    texts.emplace_back(rest);
    return texts;
}

}  // namespace backend_comparison
