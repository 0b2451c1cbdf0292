#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QString>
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

bool WriteToConsole(HANDLE handle, const std::string& utf8) {
    const std::wstring wide = Utf8(WithWindowsLineEnds(utf8)).toStdWString();
    DWORD written = 0;
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) !=
           0;
}

bool WriteToFile(HANDLE handle, const std::string& text) {
    const std::string bytes = WithWindowsLineEnds(text);
    DWORD written = 0;
    return WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) !=
               0 &&
           written == bytes.size();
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
    QString undelivered;
    for (const Stream stream : {Stream::Output, Stream::Error}) {
        const std::string& utf8 =
            stream == Stream::Output ? answer->standardOutput : answer->standardError;
        if (utf8.empty()) continue;
        const HANDLE handle =
            GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
        DWORD mode = 0;
        bool written = false;
        if (IsUsable(handle) && GetConsoleMode(handle, &mode)) {
            written = WriteToConsole(handle, utf8);
        } else if (attached && !IsUsable(handle)) {
            // A GUI program's standard streams are not set by attaching.
            const HANDLE console =
                CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            if (IsUsable(console)) {
                written = WriteToConsole(console, utf8);
                CloseHandle(console);
            }
        } else if (IsUsable(handle)) {
            const auto inCodeset = AnswerCommandLine(arguments, language, fileCodeset);
            const std::string& bytes =
                stream == Stream::Output ? inCodeset->standardOutput : inCodeset->standardError;
            written = WriteToFile(handle, bytes);
        }
        if (!written) undelivered += Utf8(utf8);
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
    return answer->exitCode;
}
