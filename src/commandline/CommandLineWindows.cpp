#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QString>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "TerminalCodeset.h"
#include "TerminalEncoding.h"

// The terminal side of the command line on Windows. The program is a GUI
// program and has no console of its own: the answer goes to the console of
// the command prompt or PowerShell that started it, as UTF-16 so that every
// character shows; to the file or pipe a standard stream was redirected to,
// in the code page that readers of redirected output expect; and, started
// without either (from Explorer or a shortcut), into a message box.

namespace {

enum class Stream { Output, Error };

QString Utf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Windows text files and consoles end lines with CR LF. Every code page a
// console can have writes line feed and carriage return as in ASCII.
std::string WithWindowsLineEnds(const std::string& bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (byte == '\n') text += '\r';
        text += byte;
    }
    return text;
}

bool IsUsable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

WriteFault LastFault() {
    switch (GetLastError()) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return WriteFault::Full;
        case ERROR_INVALID_HANDLE:
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
            return WriteFault::Closed;
        default:
            return WriteFault::Other;
    }
}

// The fault when the console or file does not take all of the text.
std::optional<WriteFault> WriteToConsole(HANDLE handle, const std::string& utf8) {
    const std::wstring wide = Utf8(WithWindowsLineEnds(utf8)).toStdWString();
    DWORD written = 0;
    if (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) ==
        0) {
        return LastFault();
    }
    if (written != wide.size()) return WriteFault::Other;
    return std::nullopt;
}

std::optional<WriteFault> WriteToFile(HANDLE handle, const std::string& text) {
    const std::string bytes = WithWindowsLineEnds(text);
    DWORD written = 0;
    if (WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) == 0) {
        return LastFault();
    }
    if (written != bytes.size()) return WriteFault::Full;
    return std::nullopt;
}

// Where a text went: written, refused by its stream, or no stream to take it.
enum class Delivery { Written, Refused, NoStream };

struct Outcome {
    Delivery delivery;
    WriteFault fault;
};

// One stream's text: `utf8` for a console, `inCodeset` for a file or pipe.
Outcome Deliver(Stream stream, bool attached, const std::string& utf8,
                const std::string& inCodeset) {
    if (utf8.empty()) return {Delivery::Written, WriteFault::Other};
    const HANDLE handle =
        GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    bool reached = true;
    std::optional<WriteFault> fault;
    if (IsUsable(handle) && GetConsoleMode(handle, &mode)) {
        fault = WriteToConsole(handle, utf8);
    } else if (attached && !IsUsable(handle)) {
        // A GUI program's standard streams are not set by attaching.
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        reached = IsUsable(console);
        if (reached) {
            fault = WriteToConsole(console, utf8);
            CloseHandle(console);
        }
    } else if (IsUsable(handle)) {
        fault = WriteToFile(handle, inCodeset);
    } else {
        reached = false;
    }
    if (!reached) return {Delivery::NoStream, WriteFault::Other};
    if (fault) return {Delivery::Refused, *fault};
    return {Delivery::Written, WriteFault::Other};
}

QStringList Arguments() {
    // The wide command line: argv holds only what the ANSI code page can.
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 1; words != nullptr && i < count; ++i) {
        arguments << QString::fromWCharArray(words[i]);
    }
    LocalFree(words);
    return arguments;
}

}  // namespace

// The zip and the installer put the licence texts in the folder licenses
// beside the program; there is no manual page.
const char* MoreHelp(MessageLanguage language) {
    return language == MessageLanguage::German
               ? "\nDie Lizenzen stehen im Ordner licenses neben wurzelix.exe.\n"
               : "\nThe licences are in the folder licenses beside wurzelix.exe.\n";
}

MessageLanguage MessageLanguageFromEnvironment() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN ? MessageLanguage::German
                                                                    : MessageLanguage::English;
}

std::optional<int> AnswerCommandLine(int, char**) {
    const QStringList arguments = Arguments();
    const MessageLanguage language = MessageLanguageFromEnvironment();
    const auto answer = AnswerCommandLine(arguments, language, "UTF-8");
    if (!answer) return std::nullopt;

    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    // Redirected output is read in the console's code page where the program
    // was started from a console, else in the ANSI code page.
    const std::string fileCodeset = TerminalCodeset();
    const auto inCodeset = AnswerCommandLine(arguments, language, fileCodeset);
    int exitCode = answer->exitCode;
    // Only a stream that is not there sends its text to the box; one that
    // refuses it (a full disk, a closed pipe) is said on standard error, as
    // on Linux, so that a script is not stopped by a box.
    QString undelivered;
    std::string error = answer->standardError;
    std::string errorInCodeset = inCodeset->standardError;
    const Outcome output =
        Deliver(Stream::Output, attached, answer->standardOutput, inCodeset->standardOutput);
    if (output.delivery == Delivery::NoStream) undelivered += Utf8(answer->standardOutput);
    if (output.delivery == Delivery::Refused) {
        exitCode = kUnwrittenAnswerExitCode;
        error = WriteFailureText(output.fault, language, "UTF-8") + error;
        errorInCodeset = WriteFailureText(output.fault, language, fileCodeset) + errorInCodeset;
    }
    if (Deliver(Stream::Error, attached, error, errorInCodeset).delivery == Delivery::NoStream) {
        undelivered += Utf8(answer->standardError);
    }
    if (!undelivered.isEmpty()) {
        const UINT icon = answer->exitCode == 0 ? MB_ICONINFORMATION : MB_ICONERROR;
        // The box's font is proportional: its option column could not line
        // up. The system's own box stays, as screen readers read it and
        // Ctrl+C copies its text.
        const std::wstring text = ForProportionalFont(undelivered.trimmed()).toStdWString();
        MessageBoxW(nullptr, text.c_str(), L"Wurzelix", MB_OK | icon);
    }
    if (attached) FreeConsole();
    return exitCode;
}
