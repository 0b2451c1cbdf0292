#include "NumberFormatSettings.h"

// Qt reads the decimal symbol from LC_ALL / LC_NUMERIC / LANG with its own
// locale data, which also works where the C library has no compiled data for
// the user's locale.

#include <QLocale>
#include <QString>

#include "numbers/NumberText.h"

void ReadNumberFormatSettings() {
    const QString symbol = QLocale::system().decimalPoint();
    const bool oneAsciiCharacter =
        symbol.size() == 1 && symbol.at(0).unicode() > 32 && symbol.at(0).unicode() < 127;
    SetDecimalSeparator(oneAsciiCharacter ? static_cast<char>(symbol.at(0).unicode()) : '.');
}
