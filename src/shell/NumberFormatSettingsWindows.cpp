#include <windows.h>

#include "NumberFormatSettings.h"
#include "numbers/NumberText.h"

// The user's decimal symbol from the regional settings, as the user may have
// changed it there. A buffer of two: the call fails for a longer symbol.
void ReadNumberFormatSettings() {
    wchar_t symbol[2] = {};
    const bool oneCharacter =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 2) == 2;
    const bool ascii = symbol[0] > 32 && symbol[0] < 127;
    SetDecimalSeparator(oneCharacter && ascii ? static_cast<char>(symbol[0]) : '.');
}
