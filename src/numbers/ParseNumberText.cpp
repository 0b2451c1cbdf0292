#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "MaskedSection.h"
#include "NumberGrammar.h"
#include "NumberText.h"
#include "PowerTables.h"
#include "RoundedArithmetic.h"
#include "ScaleByPowerOfTen.h"

namespace {

// Beyond this many fraction digits every scale is below -5120 and gives +0
// anyway; counting stops there so the count cannot wrap on any text.
constexpr std::ptrdiff_t kFractionCountLimit = 1000000;
// Scales of smaller magnitude are one rounded operation with a small-table
// entry.
constexpr int kSmallScaleLimit = 32;

// Adds digits to the integer as long as it stays below 2^64, where the
// rounded accumulation of the digits would be exact; returns where it stopped.
const char* AccumulateExactly(const char* p, const char* end, std::uint64_t& accumulator) {
    for (; p != end; ++p) {
        std::uint64_t next = 0;
        if (__builtin_mul_overflow(accumulator, 10u, &next) ||
            __builtin_add_overflow(next, static_cast<unsigned>(*p - '0'), &next)) {
            break;
        }
        accumulator = next;
    }
    return p;
}

// fild reads a signed integer; the top half of the range is put together
// from its bits. Either way the value is exact and raises no flag.
Extended ExactExtended(std::uint64_t integer) {
    if ((integer >> 63) != 0) {
        return ExtendedFromFields(false, kExtendedExponentBias + 63, integer);
    }
    return static_cast<Extended>(static_cast<std::int64_t>(integer));
}

bool IsInfinite(Extended value) {
    return FieldsOf(value).biasedExponent == kExtendedInfiniteExponent;
}

// Adds the remaining digits with a rounding after each multiplication and each
// addition, on the unpacked value; gives up long before an overflow.
bool AccumulateRounded(const char* p, const char* end, UnpackedValue& value) {
    for (; p != end; ++p) {
        if (!MultiplyTenAddRounded(value, static_cast<unsigned>(*p - '0'))) {
            return false;
        }
    }
    return true;
}

// One small-table operation: it can neither overflow nor underflow.
UnpackedValue ScaleOnce(const UnpackedValue& value, int scale) {
    const UnpackedValue power = Unpack(power_tables::kSmallPowersOfTen[scale < 0 ? -scale : scale]);
    return scale < 0 ? QuotientRounded(value, power) : ProductRounded(value, power);
}

// The rounded accumulation of the remaining digits and the full scaling. The
// overflow flag is not read: with every fault masked and rounding to nearest,
// an operation overflows exactly when its result is infinite, and an
// infinity stays infinite through every later multiplication and division
// by the positive table entries. Only a scale of -5120 or less drops an
// infinite accumulator, hence both checks. Kept out of line: inlined, its
// control-word section and the cleanup it needs on the way out would widen the
// frame of every short text.
[[gnu::noinline]] bool ScaleRounded(std::uint64_t exactPart, const NumberShape& shape,
                                    const char* integerRest, const char* fractionRest, int scale,
                                    Extended& result) {
    [[maybe_unused]] const MaskedSection section;
    Pin(exactPart);
    Extended accumulator = ExactExtended(exactPart);
    const Extended ten = 10;
    for (const char* p = integerRest; p != shape.integerEnd; ++p) {
        accumulator = accumulator * ten + static_cast<Extended>(*p - '0');
    }
    for (const char* p = fractionRest; p != shape.fractionEnd; ++p) {
        accumulator = accumulator * ten + static_cast<Extended>(*p - '0');
    }
    Settle(accumulator);
    Extended value = ScaleByPowerOfTen(accumulator, scale);
    if (shape.negative) {
        value = -value;
    }
    Settle(value);
    result = value;
    return !IsInfinite(accumulator) && !IsInfinite(value);
}

// Unwinding costs most of a rejection, per frame and per cleanup on the way:
// so no frame of its own, and no local string left to destroy at the throw.
[[noreturn, gnu::always_inline]] inline void ThrowInvalid(std::string_view text) {
    throw EConvertError(std::string(text));
}

}  // namespace

inline namespace WURZELIX_BACKEND {

Extended ParseNumberText(std::string_view text) {
    NumberShape shape;
    if (!ScanNumberText(text, DecimalSeparator(), shape)) {
        ThrowInvalid(text);
    }
    const std::ptrdiff_t fractionDigits =
        std::min(shape.fractionEnd - shape.fractionBegin, kFractionCountLimit);
    const int scale = shape.exponent - static_cast<int>(fractionDigits);

    std::uint64_t exactPart = shape.leading;
    const char* const integerRest =
        AccumulateExactly(shape.integerLeadingEnd, shape.integerEnd, exactPart);
    const char* const fractionRest =
        integerRest == shape.integerEnd
            ? AccumulateExactly(shape.fractionLeadingEnd, shape.fractionEnd, exactPart)
            : shape.fractionBegin;
    const bool exact = integerRest == shape.integerEnd && fractionRest == shape.fractionEnd;
    if (exact && scale == 0) {
        // Nothing is rounded, so no setting matters and no flag is raised.
        const Extended value = ExactExtended(exactPart);
        return shape.negative ? -value : value;
    }
    if (scale > -kSmallScaleLimit && scale < kSmallScaleLimit) {
        UnpackedValue value = Unpack(exactPart);
        if (AccumulateRounded(integerRest, shape.integerEnd, value) &&
            AccumulateRounded(fractionRest, shape.fractionEnd, value)) {
            if (scale != 0) {
                value = ScaleOnce(value, scale);
            }
            return Pack(value, shape.negative);
        }
    }
    Extended value = 0;
    if (!ScaleRounded(exactPart, shape, integerRest, fractionRest, scale, value)) {
        ThrowInvalid(text);
    }
    return value;
}

}  // namespace WURZELIX_BACKEND
