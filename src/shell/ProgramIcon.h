#pragma once

#include <QIcon>

// The program's icon, 32 x 32 in a handful of flat colours: a root sign over an x.
QIcon ProgramIcon();
