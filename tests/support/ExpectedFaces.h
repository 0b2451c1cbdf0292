#pragma once

#include <QFontDatabase>
#include <QString>
#include <cstring>

// The family a control's face must come out as, given the Debian stand-in
// that serves on Linux: on Windows the system's own face where it has it.
inline QString ExpectedFamily(const char* standIn) {
#ifdef Q_OS_WIN
    struct WindowsFace {
        const char* standIn;
        const char* face;
    };
    for (const WindowsFace entry : {WindowsFace{"Liberation Sans", "Microsoft Sans Serif"},
                                    WindowsFace{"Lato", "Arial Black"}}) {
        if (std::strcmp(entry.standIn, standIn) == 0 && QFontDatabase::hasFamily(entry.face))
            return QString::fromLatin1(entry.face);
    }
#endif
    return QString::fromLatin1(standIn);
}
