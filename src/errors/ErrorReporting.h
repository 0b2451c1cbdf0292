#pragma once

// The program's only error channel: an error that escapes a command is shown
// in a modal box captioned with the application title, then forgotten.

#include <functional>
#include <string>

#include "numbers/ErrorKinds.h"

// The box text: the message, plus "." when its last character's code is above
// that of "." (judged by the last byte; every byte of a multi-byte UTF-8
// character is above it).
std::string ErrorBoxText(const std::string& message);

// Shows the box; returns when it is closed. Tests replace the presenter so no
// real box opens; an empty presenter restores the real one.
using ErrorBoxPresenter = std::function<void(const std::string& text, const std::string& caption)>;
void SetErrorBoxPresenter(ErrorBoxPresenter presenter);
void ShowErrorBox(const Exception& error);

// Called only by the dispatch guards. EAbort (and kinds derived from it) is dropped silently.
void ReportEscapedError(const Exception& error);

// The last resort for an error outside every guard: the "Application Error"
// box, then the caller ends the program with exit code 1.
std::string LastResortText(const Exception& error);
void ShowLastResortBox(const Exception& error);

// Runs the program's body and returns its exit code. An error that escapes it
// (only a failure of the platform itself can cause one, the commands having
// their guards) shows the last-resort box instead and gives exit code 1.
int RunToLastResort(const std::function<int()>& body);
