#pragma once

#include <string>
#include <string_view>

// Reads the user's decimal symbol again and hands it to the number texts.
void ReadNumberFormatSettings();

// The decimal separator the number texts take for the system's decimal
// symbol: the symbol itself when it is one printable ASCII character, else
// "." (a symbol of several characters or none cannot separate in one byte).
char DecimalSeparatorFor(std::u16string_view symbol);

// The user's decimal symbol as the system keeps it, asked anew on every call:
// from Qt's locale on X11 and Wayland (NumberFormatSettingsPosix.cpp), from
// the regional settings on Windows (NumberFormatSettingsWindows.cpp). Empty
// when the system has none.
std::u16string SystemDecimalSymbol();
