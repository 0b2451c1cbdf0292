/*
 * Gathers each PNG under the resource path :/icons, subfolders included, into one multi-size
 * QIcon.
 */
#include "ProgramIcon.h"

#include <QDirIterator>

QIcon ProgramIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) icon.addFile(sizes.next());
    return icon;
}
