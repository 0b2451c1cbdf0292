/*
 * Turns a caption into a name, trimming again after dropping "=".
 */
#include "Accessibility.h"

#include "controls/Mnemonic.h"

QString FieldNameFromLabel(const QString& caption) {
    QString name = WithoutMnemonicMarkers(caption).trimmed();
    if (name.endsWith(u'=')) name.chop(1);
    return name.trimmed();
}
