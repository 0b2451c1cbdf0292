#include <windows.h>

#include "StartState.h"

// The show command that the starting program (Explorer for a shortcut, `start`)
// put into the start-up information. Only maximised (3) and minimised without
// activation (7, what `start /min` and a shortcut's "Minimised" give) count;
// any other command opens the normal window.
StartState RequestedStartState() {
    STARTUPINFOW information{};
    information.cb = sizeof information;
    GetStartupInfoW(&information);
    if ((information.dwFlags & STARTF_USESHOWWINDOW) == 0) return StartState::Normal;
    switch (information.wShowWindow) {
        case SW_SHOWMAXIMIZED:
            return StartState::Maximized;
        case SW_SHOWMINNOACTIVE:
            return StartState::MinimizedWithoutActivating;
        default:
            return StartState::Normal;
    }
}
