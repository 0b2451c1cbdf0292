#include "NumberFormatSettings.h"

// A page has no regional settings of its own: the browser's language
// (navigator.language, a BCP 47 tag such as "de-DE") stands for them, with
// Qt's locale data for the decimal symbol of that language.

#include <emscripten/val.h>

#include <QLocale>
#include <QString>
#include <string>

std::u16string SystemDecimalSymbol() {
    const emscripten::val language = emscripten::val::global("navigator")["language"];
    if (!language.isString()) return {};
    const QLocale locale(QString::fromStdString(language.as<std::string>()));
    return locale.decimalPoint().toStdU16String();
}
