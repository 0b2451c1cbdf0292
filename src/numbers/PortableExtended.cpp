#include "PortableExtended.h"

#include <bit>
#include <cstdint>

#include "Contract.h"
#include "NaNPolicy.h"
#include "Rounding.h"
#include "WideDivision.h"

namespace {

using rounding::Wide;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr int kMinimumBiased = 1;
constexpr std::uint16_t kMaximumFiniteBiased = 0x7FFE;

enum class Kind { kZero, kFinite, kInfinite, kNaN, kUnsupported };

// A finite non-zero value as significand x 2^(exponent - 63), bit 63 set;
// denormals are normalised, so the exponent may lie below the format's.
struct Unpacked {
    Kind kind = Kind::kZero;
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;
};

Unpacked Unpack(const ExtendedFields& f) {
    Unpacked u;
    u.negative = f.negative;
    u.significand = f.significand;
    const bool integerBit = (f.significand & kTopBit) != 0;
    if (f.biasedExponent == kExtendedInfiniteExponent) {
        if (!integerBit) {
            u.kind = Kind::kUnsupported;  // pseudo-infinity or pseudo-NaN
        } else {
            u.kind = f.significand == kTopBit ? Kind::kInfinite : Kind::kNaN;
        }
        return u;
    }
    if (f.biasedExponent == 0) {
        if (f.significand == 0) {
            u.kind = Kind::kZero;
            return u;
        }
        // Denormals and pseudo-denormals both count at the smallest exponent.
        const int shift = std::countl_zero(f.significand);
        u.kind = Kind::kFinite;
        u.significand = f.significand << shift;
        u.exponent = kMinimumBiased - kExtendedExponentBias - shift;
        return u;
    }
    u.kind = integerBit ? Kind::kFinite : Kind::kUnsupported;  // unnormals are rejected
    u.exponent = f.biasedExponent - kExtendedExponentBias;
    return u;
}

PortableExtended Make(bool negative, int biasedExponent, std::uint64_t significand) {
    return PortableExtended::FromFields(negative, static_cast<std::uint16_t>(biasedExponent),
                                        significand);
}

PortableExtended Zero(bool negative) {
    return Make(negative, 0, 0);
}
PortableExtended Infinity(bool negative) {
    return Make(negative, kExtendedInfiniteExponent, kTopBit);
}
// The NaNs come from NaNPolicy.h.
PortableExtended DefaultNaN() {
    return PortableExtended::FromFields(nan_policy::kDefault);
}

// Only called when a or b is a NaN.
PortableExtended PropagateNaN(const Unpacked& a, const Unpacked& b) {
    // Unpack leaves a NaN's sign and significand as they are; of another
    // operand the policy needs only that it is no NaN.
    const auto fields = [](const Unpacked& u) {
        return u.kind == Kind::kNaN
                   ? ExtendedFields{u.negative, kExtendedInfiniteExponent, u.significand}
                   : ExtendedFields{};
    };
    return PortableExtended::FromFields(nan_policy::Propagate(fields(a), fields(b)));
}

PortableExtended PropagateNaN(const Unpacked& a) {
    return PropagateNaN(a, a);
}

// Every result: m x 2^(exponent - 127) with bit 127 of m set and every bit
// beyond the 128 jammed into bit 0, rounded to 64 bits, or to fewer where
// the result is denormal, and packed with the overflow to infinity.
PortableExtended RoundAndPack(bool negative, int exponent, Wide m) {
    WURZELIX_ASSERT((m >> 127) != 0);
    const int biased = exponent + kExtendedExponentBias;
    if (biased >= kMinimumBiased) {
        const rounding::Significand rounded = rounding::RoundTo64Bits(m);
        const int resultBiased = biased + (rounded.carried ? 1 : 0);
        if (resultBiased > kMaximumFiniteBiased) {
            return Infinity(negative);
        }
        return Make(negative, resultBiased, rounded.bits);
    }
    // Denormal: 1 - biased more bits go below the last place, all of them
    // below half the smallest denormal once more than 128.
    const auto significand =
        static_cast<std::uint64_t>(rounding::RoundShiftRight(m, 64 + (kMinimumBiased - biased)));
    // Rounding up into bit 63 gives the smallest normal value.
    return Make(negative, (significand & kTopBit) != 0 ? kMinimumBiased : 0, significand);
}

// Both finite and non-zero.
PortableExtended AddFinite(const Unpacked& x, const Unpacked& y) {
    const bool xLarger =
        x.exponent > y.exponent || (x.exponent == y.exponent && x.significand >= y.significand);
    const Unpacked& a = xLarger ? x : y;
    const Unpacked& b = xLarger ? y : x;
    // Two spare bits above for the carry, 62 below for alignment.
    constexpr int kLowSpare = 62;
    const Wide big = Wide{a.significand} << kLowSpare;
    const Wide small =
        rounding::ShiftRightJam(Wide{b.significand} << kLowSpare, a.exponent - b.exponent);
    Wide sum = 0;
    if (a.negative == b.negative) {
        sum = big + small;
    } else {
        sum = big - small;
        if (sum == 0) {
            return Zero(false);  // x - x is +0 when rounding to nearest
        }
    }
    const auto high = static_cast<std::uint64_t>(sum >> 64);
    const int leading =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(sum));
    return RoundAndPack(a.negative, a.exponent + 2 - leading, sum << leading);
}

PortableExtended Add(const Unpacked& a, const Unpacked& b) {
    if (a.kind == Kind::kUnsupported || b.kind == Kind::kUnsupported) return DefaultNaN();
    if (a.kind == Kind::kNaN || b.kind == Kind::kNaN) return PropagateNaN(a, b);
    if (a.kind == Kind::kInfinite) {
        if (b.kind == Kind::kInfinite && a.negative != b.negative) return DefaultNaN();
        return Infinity(a.negative);
    }
    if (b.kind == Kind::kInfinite) return Infinity(b.negative);
    if (a.kind == Kind::kZero) {
        if (b.kind == Kind::kZero) return Zero(a.negative && b.negative);
        return RoundAndPack(b.negative, b.exponent, Wide{b.significand} << 64);
    }
    if (b.kind == Kind::kZero)
        return RoundAndPack(a.negative, a.exponent, Wide{a.significand} << 64);
    return AddFinite(a, b);
}

// floor(sqrt(n)) for n in [2^126, 2^128), and n - root^2, on integers
// alone: neither the host's floating point nor its rounding mode takes part.
std::uint64_t IntegerSquareRoot(Wide n, Wide& remainder) {
    WURZELIX_ASSERT((n >> 126) != 0);
    // First s = floor(sqrt(h)) for the top half h in [2^62, 2^64). With
    // u = h / 2^62 in [1, 4), sqrt(u) <= (1 + u) / 2, so the seed lies above
    // sqrt(h), and Newton's steps fall from there to the floor, in
    // [2^31, 2^32), where they stop falling.
    const auto h = static_cast<std::uint64_t>(n >> 64);
    std::uint64_t s = (std::uint64_t{1} << 30) + (h >> 32) + 1;
    for (std::uint64_t next = (s + h / s) / 2; next < s; next = (s + h / s) / 2) {
        s = next;
    }
    // s 2^32 <= sqrt(n) < (s + 1) 2^32: one Newton step from below leaves
    // less than (2^32)^2 / (2 x 2^63) = 1 above sqrt(n); the floors of the
    // step cost at most one more, which the checks set right.
    constexpr Wide kMaximum = ~std::uint64_t{0};
    Wide root = Wide{s} << 32;
    root = (root + n / root) / 2;
    if (root > kMaximum) root = kMaximum;
    while (root * root > n) --root;
    while (root < kMaximum && (root + 1) * (root + 1) <= n) ++root;
    remainder = n - root * root;
    return static_cast<std::uint64_t>(root);
}

}  // namespace

PortableExtended operator+(PortableExtended a, PortableExtended b) {
    return Add(Unpack(a.Fields()), Unpack(b.Fields()));
}

PortableExtended operator-(PortableExtended a, PortableExtended b) {
    Unpacked negated = Unpack(b.Fields());
    // A NaN keeps its sign: fsub does not negate it.
    if (negated.kind != Kind::kNaN) negated.negative = !negated.negative;
    return Add(Unpack(a.Fields()), negated);
}

PortableExtended operator*(PortableExtended a, PortableExtended b) {
    const Unpacked x = Unpack(a.Fields());
    const Unpacked y = Unpack(b.Fields());
    if (x.kind == Kind::kUnsupported || y.kind == Kind::kUnsupported) return DefaultNaN();
    if (x.kind == Kind::kNaN || y.kind == Kind::kNaN) return PropagateNaN(x, y);
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::kInfinite || y.kind == Kind::kInfinite) {
        if (x.kind == Kind::kZero || y.kind == Kind::kZero) return DefaultNaN();
        return Infinity(negative);
    }
    if (x.kind == Kind::kZero || y.kind == Kind::kZero) return Zero(negative);
    const Wide product = Wide{x.significand} * y.significand;
    const int leading = (product >> 127) != 0 ? 0 : 1;
    return RoundAndPack(negative, x.exponent + y.exponent + 1 - leading, product << leading);
}

PortableExtended operator/(PortableExtended a, PortableExtended b) {
    const Unpacked x = Unpack(a.Fields());
    const Unpacked y = Unpack(b.Fields());
    if (x.kind == Kind::kUnsupported || y.kind == Kind::kUnsupported) return DefaultNaN();
    if (x.kind == Kind::kNaN || y.kind == Kind::kNaN) return PropagateNaN(x, y);
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::kInfinite) {
        return y.kind == Kind::kInfinite ? DefaultNaN() : Infinity(negative);
    }
    if (y.kind == Kind::kInfinite) return Zero(negative);
    if (y.kind == Kind::kZero) {
        return x.kind == Kind::kZero ? DefaultNaN() : Infinity(negative);
    }
    if (x.kind == Kind::kZero) return Zero(negative);
    // The dividend as 65 bits at most, so that the quotient has exactly 64
    // bits; the remainder tells the rounding what lies below them.
    const bool below = x.significand < y.significand;
    const Wide dividend = Wide{x.significand} << (below ? 64 : 63);
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        DivideWide(static_cast<std::uint64_t>(dividend >> 64), static_cast<std::uint64_t>(dividend),
                   y.significand, remainder);
    const Wide m = (Wide{quotient} << 64) | rounding::FractionBits(remainder, y.significand);
    return RoundAndPack(negative, x.exponent - y.exponent - (below ? 1 : 0), m);
}

PortableExtended Sqrt(PortableExtended a) {
    const Unpacked x = Unpack(a.Fields());
    switch (x.kind) {
        case Kind::kUnsupported:
            return DefaultNaN();
        case Kind::kNaN:
            return PropagateNaN(x);
        case Kind::kZero:
            return a;  // sqrt(-0) is -0
        case Kind::kInfinite:
            return x.negative ? DefaultNaN() : a;
        case Kind::kFinite:
            break;
    }
    if (x.negative) return DefaultNaN();
    // significand x 2^(exponent - 63) = n x 2^(2 half) with n in [2^126, 2^128).
    const int shift = ((x.exponent - 63 - 63) & 1) == 0 ? 63 : 64;
    const Wide n = Wide{x.significand} << shift;
    const int half = (x.exponent - 63 - shift) / 2;
    Wide remainder = 0;
    const std::uint64_t root = IntegerSquareRoot(n, remainder);
    // The root is never halfway: up exactly when n >= root^2 + root + 1.
    Wide m = Wide{root} << 64;
    if (remainder > root) {
        m |= (Wide{1} << 63) | 1;
    } else if (remainder != 0) {
        m |= 1;
    }
    return RoundAndPack(false, half + 63, m);
}

PortableExtended::operator double() const {
    const Unpacked x = Unpack(Fields());
    const std::uint64_t sign = x.negative ? kTopBit : 0;
    constexpr std::uint64_t kExponentField = std::uint64_t{0x7FF} << 52;
    switch (x.kind) {
        case Kind::kZero:
            return std::bit_cast<double>(sign);
        case Kind::kInfinite:
            return std::bit_cast<double>(sign | kExponentField);
        case Kind::kNaN:
            return std::bit_cast<double>(nan_policy::ToDouble(Fields()));
        case Kind::kUnsupported:
            return std::bit_cast<double>(nan_policy::kDefaultDouble);
        case Kind::kFinite:
            break;
    }
    constexpr int kDoubleBias = 1023;
    constexpr int kLowestNormal = -1022;
    if (x.exponent > kDoubleBias) {
        return std::bit_cast<double>(sign | kExponentField);
    }
    // Normal results keep 53 bits; denormal ones fewer, down to none.
    const int dropped = 11 + (x.exponent < kLowestNormal ? kLowestNormal - x.exponent : 0);
    const auto kept = static_cast<std::uint64_t>(rounding::RoundShiftRight(x.significand, dropped));
    // A carry out of the significand moves into the exponent field, up to
    // infinity; a denormal that rounds up to 2^52 becomes the smallest normal.
    const std::uint64_t bits = x.exponent < kLowestNormal
                                   ? kept
                                   : (static_cast<std::uint64_t>(x.exponent + kDoubleBias) << 52) +
                                         kept - (std::uint64_t{1} << 52);
    return std::bit_cast<double>(sign | bits);
}

std::partial_ordering PortableExtended::Compare(PortableExtended a, PortableExtended b) {
    const Unpacked x = Unpack(a.Fields());
    const Unpacked y = Unpack(b.Fields());
    const auto unordered = [](const Unpacked& u) {
        return u.kind == Kind::kNaN || u.kind == Kind::kUnsupported;
    };
    if (unordered(x) || unordered(y)) return std::partial_ordering::unordered;
    // Zero, then finite values by exponent and significand, then infinity;
    // a zero has no sign here.
    const auto rank = [](const Unpacked& u) {
        return u.kind == Kind::kZero ? 0 : u.kind == Kind::kFinite ? 1 : 2;
    };
    const bool xNegative = x.negative && x.kind != Kind::kZero;
    const bool yNegative = y.negative && y.kind != Kind::kZero;
    if (xNegative != yNegative) {
        return xNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    std::partial_ordering magnitude = rank(x) <=> rank(y);
    if (magnitude == 0 && x.kind == Kind::kFinite) {
        magnitude =
            x.exponent != y.exponent ? x.exponent <=> y.exponent : x.significand <=> y.significand;
    }
    return xNegative ? 0 <=> magnitude : magnitude;
}
