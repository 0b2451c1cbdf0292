// Compiled only into the portable build of the numeric core.

#include "PortableBridge.h"

#include "NumberText.h"

static_assert(WURZELIX_EXTENDED_PORTABLE, "the bridge belongs to the portable backend");

namespace portable_bridge {

ExtendedFields ParseNumberText(std::string_view text) {
    return FieldsOf(::ParseNumberText(text));
}

std::string FormatNumberText(const ExtendedFields& value) {
    return ::FormatNumberText(ExtendedFromFields(value));
}

}  // namespace portable_bridge
