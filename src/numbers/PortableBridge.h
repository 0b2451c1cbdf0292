#pragma once

// The portable backend's conversions, for a program built with the x87
// backend: values travel as their fields, so that the tests, the fuzz target
// and the benchmarks can run both backends side by side on the same inputs.
// Errors are the same kinds as in the conversions themselves.

#include <string>
#include <string_view>

#include "ExtendedFields.h"

namespace portable_bridge {

ExtendedFields ParseNumberText(std::string_view text);
std::string FormatNumberText(const ExtendedFields& value);

}  // namespace portable_bridge
