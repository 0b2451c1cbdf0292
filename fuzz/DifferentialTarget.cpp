// The x87 backend and the portable one on the same bytes, in one program. The
// first byte picks what is compared (its value modulo 4), the rest is the
// input:
//   0  a text to read: one byte picks the separator, the rest is the text;
//   1  a pattern to write: ten bytes in memory order, then the separator byte;
//   2  two patterns of ten bytes: the value class's operations on them against
//      the x87's, the checked division and rounding to double, and the first
//      eight bytes as a double and as an integer to convert;
//   3  the stored coefficients: one byte picks the command (odd: abc), one the
//      separator, the rest is the field texts split at "|".
// Any difference in bits, or in the kind or message of an error, is a finding.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "support/BackendComparison.h"

namespace {

constexpr std::size_t kPatternBytes = 10;

void Check(const std::string& difference) {
    Require(difference.empty(), "the backends differ", [&] { return difference; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace backend_comparison;
    if (size < 2) return 0;
    const std::uint8_t* rest = data + 1;
    const std::size_t restSize = size - 1;
    switch (data[0] % 4) {
        case 0:
            SetDecimalSeparator(SeparatorFromByte(rest[0]));
            Check(CompareParse(
                std::string_view(reinterpret_cast<const char*>(rest + 1), restSize - 1)));
            break;
        case 1:
            if (restSize < kPatternBytes) return 0;
            SetDecimalSeparator(restSize > kPatternBytes ? SeparatorFromByte(rest[kPatternBytes])
                                                         : ',');
            Check(CompareFormat(FieldsFromBytes(rest)));
            break;
        case 2: {
            if (restSize < 2 * kPatternBytes) return 0;
            const ExtendedFields a = FieldsFromBytes(rest);
            const ExtendedFields b = FieldsFromBytes(rest + kPatternBytes);
            Check(CompareOperations(a, b));
            Check(CompareCheckedOperations(a, b));
            std::uint64_t bits = 0;
            std::memcpy(&bits, rest, sizeof bits);
            Check(CompareConversions(bits));
            break;
        }
        default: {
            if (restSize < 2) return 0;
            SetDecimalSeparator(SeparatorFromByte(rest[1]));
            const std::size_t count = (rest[0] & 1) != 0 ? 3 : 2;
            Check(CompareStoredCoefficients(SplitFields(
                std::string_view(reinterpret_cast<const char*>(rest + 2), restSize - 2), count)));
        }
    }
    return 0;
}
