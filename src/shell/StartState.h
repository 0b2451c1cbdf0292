#pragma once

// How the desktop asked the program to show its window at start-up: Windows'
// show command from the shortcut or `start /max` / `start /min`
// (StartStateWindows.cpp); the X11 and Wayland desktops ask for nothing
// (StartStatePosix.cpp).
enum class StartState {
    Normal,
    Maximized,
    // Minimised to the taskbar button, without taking the activation.
    MinimizedWithoutActivating,
};

StartState RequestedStartState();
