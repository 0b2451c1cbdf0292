#pragma once

#include <functional>

class TForm1;

// The whole life of the program: start-up, the message loop with the main
// window, and the end. Returns the exit code. The hook, if given, runs once the
// window is shown, before the loop starts (the program itself passes none).
int RunWurzelix(int argc, char** argv, const std::function<void(TForm1&)>& afterShow = {});
