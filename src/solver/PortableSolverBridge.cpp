// Compiled only into the portable build of the solver.

#include "PortableSolverBridge.h"

#include "CheckedArithmetic.h"
#include "StoredCoefficients.h"

#if !WURZELIX_EXTENDED_PORTABLE
#error "The bridge belongs to the portable backend."
#endif

namespace portable_bridge {

// Both forms return a three-element array, so the pq form fills the last slot with 0: p = 3 and q
// = 2 come back as {3, 2, 0}.
std::array<double, 3> StorePqCoefficients(std::string_view pText, std::string_view qText) {
    // The leading :: reaches the solver's function; the bare name would find this wrapper itself.
    const PqCoefficients stored = ::StorePqCoefficients(pText, qText);
    return {stored.p, stored.q, 0};
}

std::array<double, 3> StoreAbcCoefficients(std::string_view aText, std::string_view bText,
                                           std::string_view cText) {
    const AbcCoefficients stored = ::StoreAbcCoefficients(aText, bText, cText);
    return {stored.a, stored.b, stored.c};
}

double RoundToDouble(const ExtendedFields& value) {
    return ::RoundToDouble(ExtendedFromFields(value));
}

// The operands are rebuilt from their fields and the quotient is split again, so no Extended
// crosses the interface.
ExtendedFields CheckedDivide(const ExtendedFields& dividend, const ExtendedFields& divisor) {
    return FieldsOf(::CheckedDivide(ExtendedFromFields(dividend), ExtendedFromFields(divisor)));
}

}  // namespace portable_bridge
