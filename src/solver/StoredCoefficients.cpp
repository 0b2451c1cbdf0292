/*
 * Turns field texts into stored doubles in argument order, then rounds a discriminant of those
 * doubles, so the first value that cannot be read or stored decides the fault.
 */
#include "StoredCoefficients.h"

#include "CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace {

double StoredValue(std::string_view text) { return RoundToDouble(ParseNumberText(text)); }

}  // namespace

inline namespace WURZELIX_BACKEND {

PqCoefficients StorePqCoefficients(std::string_view pText, std::string_view qText) {
    PqCoefficients stored;
    stored.p = StoredValue(pText);
    stored.q = StoredValue(qText);
    const Extended half = Extended(stored.p) * Extended(0.5);
    // Only the overflow matters, so the result is dropped. With p = 1E200, half * half is about
    // 2.5E399, which fits 80 bits but not a double.
    RoundToDouble(half * half - stored.q);
    return stored;
}

AbcCoefficients StoreAbcCoefficients(std::string_view aText, std::string_view bText,
                                     std::string_view cText) {
    AbcCoefficients stored;
    stored.a = StoredValue(aText);
    stored.b = StoredValue(bText);
    stored.c = StoredValue(cText);
    RoundToDouble(Extended(stored.b) * Extended(stored.b) -
                  (Extended(stored.a) * Extended(4)) * Extended(stored.c));
    return stored;
}

}  // namespace WURZELIX_BACKEND
