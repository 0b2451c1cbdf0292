#pragma once

// The real solutions of a x^2 + b x + c = 0 whose coefficients are the exact
// decimal values of the field texts, read by the same grammar as
// ParseNumberText but never rounded. The count follows the exact sign of
// b^2 - 4ac; each solution is the true one rounded once to the 80-bit format
// (to nearest, ties to even, with gradual underflow; a solution beyond the
// largest finite value becomes an infinity, which the window never meets,
// since a coefficient a below the double range is a zero there).

#include <optional>
#include <string_view>

#include "numbers/Extended.h"

struct ExactRoots {
    int count = 0;    // 0, 1 or 2
    Extended x1 = 0;  // the one solution, or (-b + sqrt(D)) / (2a)
    Extended x2 = 0;  // (-b - sqrt(D)) / (2a)
    // The bits the approximations of irrational solutions took; 0 when the
    // solutions are rational and computed exactly.
    long workingPrecision = 0;
};

// Nothing when a text is no number or a is zero. UTF-8 texts exactly as the
// fields hold them, of any length the memory holds. The solve works in
// MPFR's widest exponent range, whatever range the calling thread has set,
// and gives that range back. With A, B, C the coefficients scaled to
// integers with the same ratios and D = B^2 - 4AC, the working precision
// never passes 16600 + bits(D) / 2 + bits(A): there every rounding is
// decided, so time and memory grow with the texts' length and nothing
// else. Where GMP cannot allocate that much, it stops the process.
std::optional<ExactRoots> SolveAbcExactly(std::string_view a, std::string_view b,
                                          std::string_view c, char separator);
// x^2 + p x + q = 0.
std::optional<ExactRoots> SolvePqExactly(std::string_view p, std::string_view q, char separator);
