#pragma once

// The coefficients as the solver commands store them: each field text read
// into 80 bits and rounded to double. The discriminant of the stored values is
// computed as well; it decides nothing (the count comes from the exact
// solution), but storing it in a double can overflow, and that is a fault the
// user sees.

#include <string_view>

#include "numbers/Extended.h"

struct PqCoefficients {
    double p = 0;
    double q = 0;
};

struct AbcCoefficients {
    double a = 0;
    double b = 0;
    double c = 0;
};

inline namespace WURZELIX_BACKEND {

// Reads p, then q, then stores (p/2)^2 - q. Throws EConvertError for a text
// that is no number, EOverflow for a value that does not fit a double; the
// first fault in that order wins.
PqCoefficients StorePqCoefficients(std::string_view pText, std::string_view qText);

// Reads a, b, c, then stores b^2 - 4ac, with the faults of the pq form.
AbcCoefficients StoreAbcCoefficients(std::string_view aText, std::string_view bText,
                                     std::string_view cText);

}  // namespace WURZELIX_BACKEND
