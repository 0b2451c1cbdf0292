#include "NumberFormatSettings.h"

// Qt reads the decimal symbol from LC_ALL / LC_NUMERIC / LANG with its own
// locale data, which also works where the C library has no compiled data for
// the user's locale.

#include <QLocale>
#include <QString>

std::u16string SystemDecimalSymbol() {
    return QLocale::system().decimalPoint().toStdU16String();
}
