#include <unistd.h>

#include <QLocale>
#include <QString>
#include <cerrno>

#include "CommandLine.h"
#include "TerminalCodeset.h"
#include "TerminalEncoding.h"

// The terminal side of the command line on POSIX systems: the language from the
// locale's environment variables, the arguments and the answer in the
// locale's codeset, on the standard streams.

namespace {

std::optional<MessageLanguage> Spoken(const QString& localeName) {
    switch (QLocale(localeName).language()) {
        case QLocale::German:
            return MessageLanguage::German;
        case QLocale::English:
            return MessageLanguage::English;
        default:
            return std::nullopt;
    }
}

bool IsCLocale(const QString& name) {
    return name.isEmpty() || name == u"C" || name == u"POSIX" || name.startsWith(u"C.");
}

WriteFault FaultOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return WriteFault::Full;
        case EBADF:
        case EPIPE:
            return WriteFault::Closed;
        default:
            return WriteFault::Other;
    }
}

// All of `bytes` to the file descriptor, past the short writes a pipe or
// signal may cause; the fault when the stream takes no more. A closed pipe
// ends the program with SIGPIPE before, as for every command-line program.
std::optional<WriteFault> WriteAll(int descriptor, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return FaultOf(written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

}  // namespace

const char* MoreHelp(MessageLanguage language) {
    return language == MessageLanguage::German ? " Mehr in wurzelix(1).\n"
                                               : " More in wurzelix(1).\n";
}

MessageLanguage MessageLanguageFromEnvironment() {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) break;
    }
    if (IsCLocale(locale)) return MessageLanguage::English;
    // LANGUAGE lists preferred languages; as with gettext it counts only when
    // the locale is not C, and its first language that we speak decides.
    const QStringList preferred = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const QString& entry : preferred) {
        if (const auto language = Spoken(entry)) return *language;
    }
    return Spoken(locale).value_or(MessageLanguage::English);
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const std::string codeset = TerminalCodeset();
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << DecodeTerminalText(argv[i], codeset);
    const MessageLanguage language = MessageLanguageFromEnvironment();
    const auto answer = AnswerCommandLine(arguments, language, codeset);
    if (!answer) return std::nullopt;
    // Nothing else writes before: the streams' bytes go out unbuffered.
    int exitCode = answer->exitCode;
    if (const auto fault = WriteAll(STDOUT_FILENO, answer->standardOutput)) {
        exitCode = kUnwrittenAnswerExitCode;
        WriteAll(STDERR_FILENO, WriteFailureText(*fault, language, codeset));
    }
    // A refusal that standard error does not take has nowhere else to go; its
    // exit code still says it.
    WriteAll(STDERR_FILENO, answer->standardError);
    return exitCode;
}
