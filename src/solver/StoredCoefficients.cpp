#include "StoredCoefficients.h"

#include "CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace {

double StoredValue(std::string_view text) { return RoundToDouble(ParseNumberText(text)); }

}  // namespace

PqCoefficients StorePqCoefficients(std::string_view pText, std::string_view qText) {
    PqCoefficients stored;
    stored.p = StoredValue(pText);
    stored.q = StoredValue(qText);
    const Extended half = stored.p * 0.5L;
    RoundToDouble(half * half - stored.q);
    return stored;
}

AbcCoefficients StoreAbcCoefficients(std::string_view aText, std::string_view bText,
                                     std::string_view cText) {
    AbcCoefficients stored;
    stored.a = StoredValue(aText);
    stored.b = StoredValue(bText);
    stored.c = StoredValue(cText);
    RoundToDouble(static_cast<Extended>(stored.b) * stored.b - (stored.a * 4.0L) * stored.c);
    return stored;
}
