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
};

// Nothing when a text is no number or a is zero. UTF-8 texts exactly as the
// fields hold them; any length.
std::optional<ExactRoots> SolveAbcExactly(std::string_view a, std::string_view b,
                                          std::string_view c, char separator);
// x^2 + p x + q = 0.
std::optional<ExactRoots> SolvePqExactly(std::string_view p, std::string_view q, char separator);
