#pragma once

// Reads the user's decimal symbol again and hands it to the number texts
// ("." unless it is one ASCII character).
void ReadNumberFormatSettings();
