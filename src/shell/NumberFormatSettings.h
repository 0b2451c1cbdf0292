#pragma once

// Reads the user's decimal symbol again and hands it to the number texts
// ("." unless it is one ASCII character): from Qt's locale on Linux
// (NumberFormatSettingsLinux.cpp), from the regional settings on Windows
// (NumberFormatSettingsWindows.cpp).
void ReadNumberFormatSettings();
