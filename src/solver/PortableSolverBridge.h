#pragma once

// The portable backend's solver arithmetic, for a program built with the x87
// backend: 80-bit values travel as their fields, so that the tests and the
// fuzz target can run both backends on the same inputs. Faults are the same
// kinds as in the solver itself.

#include <array>
#include <string_view>

#include "numbers/ExtendedFields.h"

namespace portable_bridge {

// The stored doubles: p, q (and 0), or a, b, c.
std::array<double, 3> StorePqCoefficients(std::string_view pText, std::string_view qText);
std::array<double, 3> StoreAbcCoefficients(std::string_view aText, std::string_view bText,
                                           std::string_view cText);
double RoundToDouble(const ExtendedFields& value);
ExtendedFields CheckedDivide(const ExtendedFields& dividend, const ExtendedFields& divisor);

}  // namespace portable_bridge
