/*
 * Reduces the system's decimal symbol to one byte and stores it for the number texts.
 */
#include "NumberFormatSettings.h"

#include "numbers/NumberText.h"

char DecimalSeparatorFor(std::u16string_view symbol) {
    // Codes 33 to 126 pass: "," stays, while a space (32) gives ".".
    const bool oneAsciiCharacter = symbol.size() == 1 && symbol[0] > 32 && symbol[0] < 127;
    return oneAsciiCharacter ? static_cast<char>(symbol[0]) : '.';
}

void ReadNumberFormatSettings() {
    SetDecimalSeparator(DecimalSeparatorFor(SystemDecimalSymbol()));
}
