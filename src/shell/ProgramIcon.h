#pragma once

#include <QIcon>

// The program's icon: the menu's drawing, rendered at every hicolor size at
// build time and compiled in, so the title bar shows the same picture as the
// menu and a 2x screen gets a bitmap of its own size instead of a blown-up one.
QIcon ProgramIcon();
