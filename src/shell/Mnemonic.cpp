/*
 * Reads captions in which "&" marks the next character as the mnemonic and "&&" stands for a plain
 * "&"; also cuts a text at its first line break.
 */
#include "Mnemonic.h"

#include <QRegularExpression>

QChar MnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1];
        // Skips the pair's second "&", so "A&&B&C" gives C, not B.
        ++i;
    }
    return {};
}

QString WithoutMnemonicMarkers(const QString& caption) {
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone "&" at the very end is kept as text.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        result += caption[i];
    }
    return result;
}

QString FirstLine(const QString& text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}
