#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <string_view>

#include "TerminalEncoding.h"

#ifndef WURZELIX_VERSION
#error "WURZELIX_VERSION must name the program version"
#endif

namespace {

struct Texts {
    MessageLanguage language;
    // Ends where the system's pointer to more (MoreHelp) follows.
    const char* usage;
    const char* version;
    // %1 stands for the argument as typed.
    const char* unknownOption;
    const char* unexpectedArgument;
    const char* missingValue;
    const char* unexpectedValue;
    // %1 stands for the option, %2 for its value, %3 for the largest number.
    const char* malformedGeometry;
    const char* largeGeometry;
    // %1 stands for the reason.
    const char* unwritten;
    const char* deviceFull;
    const char* streamClosed;
    const char* writeRefused;
};

constexpr Texts kEnglish{
    MessageLanguage::English,
    "Usage: wurzelix [OPTION]\n"
    "Solves quadratic equations with the pq or the abc formula, in a window\n"
    "with a German user interface.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style STYLE, work too.\n"
    "Without an option the window opens.",
    "wurzelix " WURZELIX_VERSION
    "\n"
    "Copyright 2026 Wurzelix-Team\n"
    "Free software under the MIT licence.\n"
    "Uses Qt, GMP and MPFR, free software under the GNU LGPL, version 3.\n",
    "wurzelix: unknown option '%1'\n",
    "wurzelix: unexpected argument '%1'\n",
    "wurzelix: option '%1' needs a value\n",
    "wurzelix: option '%1' takes no value\n",
    "wurzelix: option '%1' needs WIDTHxHEIGHT, +X+Y or both, such as 700x530+10+10, not '%2'\n",
    "wurzelix: option '%1' allows at most %3 pixels, not '%2'\n",
    "wurzelix: could not write to standard output: %1\n",
    "the device is full",
    "it is closed",
    "the system refused the text",
};

constexpr Texts kGerman{
    MessageLanguage::German,
    "Aufruf: wurzelix [OPTION]\n"
    "Löst quadratische Gleichungen mit der pq- oder der abc-Formel, in einem\n"
    "Fenster mit deutscher Oberfläche.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "  -v, --version  die Version zeigen und beenden\n"
    "\n"
    "Die Optionen von Qt, etwa -platform NAME oder -style STIL, wirken auch.\n"
    "Ohne Option öffnet sich das Fenster.",
    "wurzelix " WURZELIX_VERSION
    "\n"
    "Copyright 2026 Wurzelix-Team\n"
    "Freie Software unter der MIT-Lizenz.\n"
    "Verwendet Qt, GMP und MPFR, freie Software unter der GNU LGPL, Version 3.\n",
    "wurzelix: unbekannte Option „%1“\n",
    "wurzelix: unerwartetes Argument „%1“\n",
    "wurzelix: Option „%1“ braucht einen Wert\n",
    "wurzelix: Option „%1“ nimmt keinen Wert\n",
    "wurzelix: Option „%1“ braucht BREITExHÖHE, +X+Y oder beides, etwa 700x530+10+10, nicht „%2“\n",
    "wurzelix: Option „%1“ erlaubt höchstens %3 Pixel, nicht „%2“\n",
    "wurzelix: konnte nicht auf die Standardausgabe schreiben: %1\n",
    "das Gerät ist voll",
    "sie ist geschlossen",
    "das System hat den Text abgelehnt",
};

// The options that the application object takes out of the command line
// later, as Qt documents them for QGuiApplication, QApplication and X11. They
// are known here only so that they are not refused. The test
// commandline.qt_options hands each to the installed Qt's application object
// and fails when Qt leaves one in the command line; an option that a new Qt
// release adds is added here from its documentation.
constexpr std::array<std::string_view, 17> kQtOptionsWithValue{
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "style",
    "stylesheet",    "display",
    "geometry",      "title",
    "icon",          "name",
    "visual",
};
constexpr std::array<std::string_view, 5> kQtFlags{
    "reverse", "widgetcount", "nograb", "dograb", "testability",
};

// The exit code of a wrong command line, as usual for command-line programs.
constexpr int kUsageError = 2;

// The options whose value is a window's size and place, in X11's form.
constexpr std::array<std::string_view, 2> kGeometryOptions{"qwindowgeometry", "geometry"};

// The largest width, height and offset a geometry may give, in pixels. X11's
// coordinates are 16-bit, and Qt's X11 platform clamps a larger size or place
// to 32767. Measured with a window of line edits, labels and a button (as the
// program's) and with the program itself, Qt 6.4.2 (Debian 12) and 6.8.2
// (Debian 13) alike: on Xvfb, "+70000+0" and "+2147483647+0" put the window
// at +32767+0 (xwininfo), and every size from 32767x32767 to 300000x300000
// ran with the same 4128 MB; on the offscreen platform, where nothing clamps,
// the window's image takes 4 bytes a pixel: 32767x32767 ran (4125 MB),
// 65536x65536 too (16.4 GB on a 24 GB machine), and 100000x100000 crashed in
// the first paint event (SIGSEGV) on both, as the image could not be
// allocated. Offsets as large as 2147483647 ran everywhere. A smaller
// machine fails sooner; within this limit, nothing beyond what X11 can show
// is ever asked for.
constexpr int kLargestGeometry = 32767;

enum class GeometryFault { None, Malformed, TooLarge };

// [WIDTHxHEIGHT][{+-}X{+-}Y], not empty: the forms Qt reads whole and as
// meant (it ignores what follows anything else, such as "=" or "X").
GeometryFault CheckGeometry(QStringView text) {
    qsizetype at = 0;
    bool tooLarge = false;
    const auto isDigit = [&] { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    const auto number = [&] {
        const qsizetype start = at;
        int value = 0;
        for (; isDigit(); ++at) {
            value = std::min(value * 10 + (text[at].unicode() - u'0'), kLargestGeometry + 1);
        }
        tooLarge = tooLarge || value > kLargestGeometry;
        return at > start;
    };
    const auto is = [&](char16_t character) { return at < text.size() && text[at] == character; };
    if (text.isEmpty()) return GeometryFault::Malformed;
    if (isDigit()) {
        number();
        if (!is(u'x')) return GeometryFault::Malformed;
        ++at;
        if (!number()) return GeometryFault::Malformed;
    }
    if (at < text.size()) {
        for (int offset = 0; offset < 2; ++offset) {
            if (!is(u'+') && !is(u'-')) return GeometryFault::Malformed;
            ++at;
            if (!number()) return GeometryFault::Malformed;
        }
    }
    if (at != text.size()) return GeometryFault::Malformed;
    return tooLarge ? GeometryFault::TooLarge : GeometryFault::None;
}

// The name an option argument gives, as the parser sees it with one dash
// starting a long option: "--style=x" and "-style" both name "style".
QString OptionName(const QString& argument) {
    const qsizetype dashes = argument.startsWith(u"--") ? 2 : 1;
    return argument.mid(dashes).section(u'=', 0, 0);
}

bool TakesValue(const QString& name) {
    return std::ranges::find(kQtOptionsWithValue, name.toStdString()) != kQtOptionsWithValue.end();
}

QString Usage(const Texts& texts) {
    return QString::fromUtf8(texts.usage) + QString::fromUtf8(MoreHelp(texts.language));
}

CommandLineAnswer UsageError(const Texts& texts, const char* message, const QString& argument,
                             const std::string& codeset) {
    const QString text =
        QString::fromUtf8(message).arg(EscapeControls(argument)) + u'\n' + Usage(texts);
    return {kUsageError, {}, EncodeTerminalText(text, codeset)};
}

// The first geometry that Qt could not show, refused; nothing when all are fine.
std::optional<CommandLineAnswer> RefusedGeometry(const QCommandLineParser& parser,
                                                 const Texts& texts, const std::string& codeset) {
    for (std::string_view name : kGeometryOptions) {
        for (const QString& value : parser.values(QString::fromLatin1(name))) {
            const GeometryFault fault = CheckGeometry(value);
            if (fault == GeometryFault::None) continue;
            const QString option = u'-' + QString::fromLatin1(name);
            const QString message =
                fault == GeometryFault::TooLarge
                    ? QString::fromUtf8(texts.largeGeometry)
                          .arg(option, EscapeControls(value), QString::number(kLargestGeometry))
                    : QString::fromUtf8(texts.malformedGeometry).arg(option, EscapeControls(value));
            const QString text = message + u'\n' + Usage(texts);
            return CommandLineAnswer{kUsageError, {}, EncodeTerminalText(text, codeset)};
        }
    }
    return std::nullopt;
}

const Texts& TextsIn(MessageLanguage language) {
    return language == MessageLanguage::German ? kGerman : kEnglish;
}

}  // namespace

QString ForProportionalFont(const QString& text) {
    // An option line: two blanks, the option, two blanks or more, what it does.
    static const QRegularExpression optionLine(QStringLiteral("^  (-\\S.*?)  +(\\S.*)$"),
                                               QRegularExpression::MultilineOption);
    // A line that ends mid-sentence, in a letter or a comma, runs on into the
    // next, unless that is blank or indented: the box wraps it to its width.
    static const QRegularExpression lineBreakInSentence(QStringLiteral("([\\p{L},])\n(?=\\S)"));
    return QString(text)
        .replace(optionLine, QStringLiteral("  \\1\n        \\2"))
        .replace(lineBreakInSentence, QStringLiteral("\\1 "));
}

std::span<const std::string_view> QtOptionsWithValue() {
    return kQtOptionsWithValue;
}

std::span<const std::string_view> QtFlags() {
    return kQtFlags;
}

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments,
                                                   MessageLanguage language,
                                                   const std::string& codeset) {
    const Texts& texts = TextsIn(language);
    const auto usageError = [&](const char* message, const QString& argument) {
        return UsageError(texts, message, argument, codeset);
    };

    QCommandLineParser parser;
    // Qt's options are whole words after one dash (-platform), so one dash
    // starts a long option here too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (std::string_view name : kQtOptionsWithValue) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
    }
    for (std::string_view name : kQtFlags) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    // The parser expects the program name first.
    const bool parsed = parser.parse(QStringList{QStringLiteral("wurzelix")} + arguments);
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-') &&
            parser.unknownOptionNames().contains(OptionName(argument))) {
            return usageError(texts.unknownOption, argument);
        }
    }
    if (!parser.unknownOptionNames().isEmpty()) {
        return usageError(texts.unknownOption, parser.unknownOptionNames().first());
    }
    if (!parsed) {
        // Beyond unknown options the parser only fails on a value option at
        // the very end without its value, or on a value given to a flag.
        const QString& last = arguments.last();
        if (!last.contains(u'=') && TakesValue(OptionName(last))) {
            return usageError(texts.missingValue, last);
        }
        const auto flagWithValue = std::ranges::find_if(arguments, [](const QString& argument) {
            return argument.startsWith(u'-') && argument.contains(u'=') &&
                   !TakesValue(OptionName(argument));
        });
        return usageError(texts.unexpectedValue,
                          flagWithValue != arguments.end() ? *flagWithValue : last);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(texts.unexpectedArgument, parser.positionalArguments().first());
    }
    if (auto refused = RefusedGeometry(parser, texts, codeset)) return refused;
    const auto answer = [&](const QString& text) {
        return CommandLineAnswer{0, EncodeTerminalText(text, codeset), {}};
    };
    if (parser.isSet(help)) return answer(Usage(texts));
    if (parser.isSet(version)) return answer(QString::fromUtf8(texts.version));
    return std::nullopt;
}

std::string WriteFailureText(WriteFault fault, MessageLanguage language,
                             const std::string& codeset) {
    const Texts& texts = TextsIn(language);
    const char* reason = fault == WriteFault::Full     ? texts.deviceFull
                         : fault == WriteFault::Closed ? texts.streamClosed
                                                       : texts.writeRefused;
    return EncodeTerminalText(QString::fromUtf8(texts.unwritten).arg(QString::fromUtf8(reason)),
                              codeset);
}
