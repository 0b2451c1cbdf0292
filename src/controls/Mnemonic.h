#pragma once

#include <QChar>
#include <QString>

// Captions mark their mnemonic with "&" (the next character is underlined and
// names the control for the keyboard); "&&" stands for one "&".

// The mnemonic character, or a null QChar when the caption has none.
QChar MnemonicOf(const QString& caption);

// The caption as it reads, without the markers (for screen readers).
QString WithoutMnemonicMarkers(const QString& caption);

// Everything before the first line break.
QString FirstLine(const QString& text);
