#pragma once

#include <QIcon>

// The program's icon, 32 x 32 in a few flat colours (no antialiasing, as an
// icon of 16 colours would be): a root sign over an x.
QIcon ProgramIcon();
