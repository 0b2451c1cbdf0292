#pragma once

#include <QIcon>
#include <QStringList>

// The program's icon: the menu's drawing, rendered at every hicolor size at
// build time and compiled in, so the title bar shows the same picture as the
// menu and a 2x screen gets a bitmap of its own size instead of a blown-up one.
QIcon ProgramIcon();

// An icon of PNG files that reads only their headers until a picture is first
// asked for: its sizes, and the size it would give for a size asked for, come
// from the headers alone.
QIcon DeferredPngIcon(QStringList files);
