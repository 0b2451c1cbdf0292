#pragma once

#include <memory>
#include <string>
#include <string_view>

// The platform's conversions between UTF-8 and a terminal codeset, named as
// TerminalCodeset() names it: iconv on Linux (TerminalCodesetLinux.cpp),
// Windows' code pages on Windows (TerminalCodesetWindows.cpp).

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
