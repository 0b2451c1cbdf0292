#pragma once

#include <QStringList>
#include <optional>
#include <string>

// The command line: --help and --version are answered, and a wrong argument
// refused, before anything of the window starts, so neither needs a display.

enum class MessageLanguage { English, German };

// What the program prints and returns instead of opening its window.
struct CommandLineAnswer {
    int exitCode;
    std::string standardOutput;
    std::string standardError;
};

// The language for texts on the terminal, chosen from the environment as the
// C library chooses message catalogues (and man chooses a manual page).
MessageLanguage MessageLanguageFromEnvironment();

// The arguments without the program name. Nothing when the window is to open.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments,
                                                   MessageLanguage language);

// For the main block: answers from argv and the environment, prints the answer,
// and gives its exit code. Nothing when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char** argv);
