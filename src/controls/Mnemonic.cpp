/*
 * Reads captions and text in single left-to-right passes, treating "&" and the character after it
 * as a pair.
 */
#include "Mnemonic.h"

QChar MnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1];
        // Skips the pair's second half, so "A&&B" does not yield B.
        ++i;
    }
    return {};
}

QString WithoutMnemonicMarkers(const QString& caption) {
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" at the very end marks nothing and stays in the text.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        result += caption[i];
    }
    return result;
}

// A scan, not a regular expression: panels call this on every paint.
QString FirstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') return text.left(i);
    }
    return text;
}
