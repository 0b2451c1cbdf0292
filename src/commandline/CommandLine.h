#pragma once

#include <QStringList>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command line: --help and --version are answered, and a wrong argument
// refused, before anything of the window starts, so neither needs a display.

enum class MessageLanguage { English, German };

// What the program prints and returns instead of opening its window; the texts
// are in the terminal's codeset.
struct CommandLineAnswer {
    int exitCode;
    std::string standardOutput;
    std::string standardError;
};

// The language for texts on the terminal, chosen from the environment as the
// C library chooses message catalogues (and man chooses a manual page).
MessageLanguage MessageLanguageFromEnvironment();

// The arguments without the program name. Nothing when the window is to open.
// The answer's texts are in `codeset` (see TerminalEncoding.h).
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments,
                                                   MessageLanguage language,
                                                   const std::string& codeset = "UTF-8");

// Why an answer did not reach its stream.
enum class WriteFault { Full, Closed, Other };

// The exit code when the answer to --help or --version could not be written
// (a refusal keeps its own).
inline constexpr int kUnwrittenAnswerExitCode = 1;

// The line for standard error that says why standard output did not take the
// answer, in `codeset`.
std::string WriteFailureText(WriteFault fault, MessageLanguage language,
                             const std::string& codeset = "UTF-8");

// Where the help sends the reader for more, on this system, with what goes
// before it (" " or a line end) and the last line end: the manual page on
// Debian (CommandLinePosix.cpp); on Windows, which has no manual pages, the
// licence folder that comes with the program (CommandLineWindows.cpp).
const char* MoreHelp(MessageLanguage language);

// The text laid out for a proportional font, as in a message box: each
// option's description on a line of its own below it, indented, instead of
// in a column that only a fixed-width font lines up; and a sentence's lines
// joined, since the box wraps them to its own width.
QString ForProportionalFont(const QString& text);

// Qt's own options (without their dash) that are left to the application
// object: those that take a value, and those that do not.
std::span<const std::string_view> QtOptionsWithValue();
std::span<const std::string_view> QtFlags();

// For the main block: answers from argv and the environment, in the terminal's
// codeset, prints the answer, and gives its exit code, kUnwrittenAnswerExitCode
// when standard output refused the answer. Nothing when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char** argv);
