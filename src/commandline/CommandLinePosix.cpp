#include <QLocale>
#include <QString>
#include <cstdio>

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
    const auto answer = AnswerCommandLine(arguments, MessageLanguageFromEnvironment(), codeset);
    if (!answer) return std::nullopt;
    std::fputs(answer->standardOutput.c_str(), stdout);
    std::fputs(answer->standardError.c_str(), stderr);
    return answer->exitCode;
}
