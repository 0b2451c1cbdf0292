#pragma once

// Where Qt enters code of ours that can raise an error of the program, the
// error is caught before it reaches a frame of Qt's. That code is the
// commands: every one, whether a click, a key or a screen reader's action
// starts it, runs through TBitBtn::Click and so through RunGuarded. The
// program's other handlers (painting, event filters, the locale watch) raise
// no error of the program.
//
// TApplication::notify keeps a last net for an exception that escapes all the
// same (a failure of the platform, a handler that breaks the rule above). By
// the time it gets there it has unwound through Qt's frames, which Qt does not
// support; the net only keeps the program running and reports it.

// Reports the exception being handled with ReportEscapedError and drops it.
// Only for a catch block; never throws.
void ReportCurrentException() noexcept;

// Runs one command handler; whatever it throws is reported and dropped here.
template <typename Handler>
void RunGuarded(Handler&& handler) noexcept {
    try {
        static_cast<Handler&&>(handler)();
    } catch (...) {
        ReportCurrentException();
    }
}
