#pragma once

#include <QString>

// The application title: what the desktop shows for the program (taskbar, task
// switcher) and what captions the error box. It is kept as Qt's application
// name, deliberately not as the display name, which Qt would append to every
// window title.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();
