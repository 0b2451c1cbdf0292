#pragma once

// Field text <-> 80-bit value, following the user's decimal separator.

#include <string>
#include <string_view>

#include "ErrorKinds.h"
#include "Extended.h"

inline namespace WURZELIX_BACKEND {

// UTF-8 text exactly as the field holds it; throws EConvertError.
Extended ParseNumberText(std::string_view text);
// General form, at most 15 significant digits, at most 23 characters.
std::string FormatNumberText(Extended value);

}  // namespace WURZELIX_BACKEND

char DecimalSeparator();
void SetDecimalSeparator(char separator);
