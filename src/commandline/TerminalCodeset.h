#pragma once

#include <memory>
#include <string>
#include <string_view>

// The terminal's codeset and the conversions between it and UTF-8, asked of
// the system: the C library's locales and iconv on POSIX systems
// (TerminalCodesetPosix.cpp), Windows' code pages on Windows
// (TerminalCodesetWindows.cpp).

// The codeset the terminal shows text in, named as the conversions below
// take it.
// - POSIX: the codeset of the locale that LC_ALL, LC_CTYPE and LANG choose,
//   as the C library names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968"). A
//   locale that is not installed counts by the codeset its name gives
//   ("de_DE.UTF-8"); one that names none counts as ASCII, which every
//   terminal shows.
// - Windows: the console's output code page where there is a console, else
//   the ANSI code page that programs reading a redirected output expect, as
//   "UTF-8", "ASCII" or "CP" and its number ("CP1252").
std::string TerminalCodeset();

// The name of the codeset that every terminal shows: ASCII.
const char* AsciiCodeset();

class CodesetConversion {
  public:
    CodesetConversion(const char* to, const char* from);
    ~CodesetConversion();
    CodesetConversion(const CodesetConversion&) = delete;
    CodesetConversion& operator=(const CodesetConversion&) = delete;

    // False when the platform does not know one of the two codesets.
    bool Opened() const;

    // Converts as much of `in` as it can into `out`, and leaves `in` at the
    // first byte it cannot convert. False when that is not the end of `in`.
    bool Convert(std::string_view& in, std::string& out);

  private:
    struct State;
    std::unique_ptr<State> state_;
};
