// Compiled only into the portable build of the numeric core.

#include "PortableBridge.h"

#include "NumberText.h"

#if !WURZELIX_EXTENDED_PORTABLE
#error "The bridge belongs to the portable backend."
#endif

namespace portable_bridge {

ExtendedFields ParseNumberText(std::string_view text) {
    return FieldsOf(::ParseNumberText(text));
}

std::string FormatNumberText(const ExtendedFields& value) {
    return ::FormatNumberText(ExtendedFromFields(value));
}

}  // namespace portable_bridge
