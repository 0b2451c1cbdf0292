#include "StartState.h"

// Neither X11 nor Wayland hands a program a request to start maximised or
// minimised; a desktop that wants one sets the window's state itself.
StartState RequestedStartState() {
    return StartState::Normal;
}
