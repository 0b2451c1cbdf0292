// The command line: which arguments are answered, refused or left to the
// window, in which language, on which stream and with which exit code.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "commandline/CommandLine.h"

#ifndef EXPECTED_VERSION
#error "EXPECTED_VERSION must name the project's version"
#endif

namespace {

using enum MessageLanguage;

// Gives the text up to, but without, its first line feed. With no line feed find returns npos, so
// substr hands back the whole text, and an empty text stays empty. A comparison with the result
// therefore says nothing about whether the line was ended; a test that cares must look for the
// line feed itself.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Decodes each literal as UTF-8, so the non-ASCII digits among the geometry cases arrive as
// characters and not as single bytes. The order is kept, and the program's own name is not part of
// the list: the tests pass only what follows it.
QStringList Arguments(std::initializer_list<const char*> list) {
    QStringList arguments;
    for (const char* argument : list) arguments << QString::fromUtf8(argument);
    return arguments;
}

// The initializer_list does not own its strings. Its array lives as long as the row that was
// brace-initialised with it, so the rows are written in place in a table and read by reference; a
// row copied out of the table must not outlive it.
struct AnsweredCase {
    std::initializer_list<const char*> arguments;
    MessageLanguage language;
    const char* firstLine;
};

// Help and version go to standard output with exit code 0, whatever comes
// with them from Qt's own options.
TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
    // The Qt options stand here in their different spellings: one dash or two, the value as the
    // next argument or after an equals sign, and flags such as -reverse without a value. The
    // version lines are joined from adjacent literals, so EXPECTED_VERSION has to be a quoted
    // string.
    const AnsweredCase cases[] = {
        {{"--help"}, English, "Usage: wurzelix [OPTION]"},
        {{"-h"}, English, "Usage: wurzelix [OPTION]"},
        {{"--help"}, German, "Aufruf: wurzelix [OPTION]"},
        {{"-h"}, German, "Aufruf: wurzelix [OPTION]"},
        {{"--version"}, English, "wurzelix " EXPECTED_VERSION},
        {{"-v"}, German, "wurzelix " EXPECTED_VERSION},
        {{"-platform", "offscreen", "--version"}, English, "wurzelix " EXPECTED_VERSION},
        {{"--platform", "offscreen", "-style", "fusion", "--help"},
         German,
         "Aufruf: wurzelix [OPTION]"},
        {{"-style=fusion", "-reverse", "-v"}, English, "wurzelix " EXPECTED_VERSION},
        {{"-display", ":0", "-title", "Rechner", "-h"}, English, "Usage: wurzelix [OPTION]"},
        // A value of a Qt option is not read as an option.
        {{"-qwindowtitle", "-x", "--version"}, English, "wurzelix " EXPECTED_VERSION},
    };
    for (const auto& c : cases) {
        const auto answer = AnswerCommandLine(Arguments(c.arguments), c.language);
        // ASSERT ends the whole test at the first row without an answer, because the lines below
        // dereference it. The EXPECT checks go on to the next row, and the streamed text tells
        // which row failed.
        ASSERT_TRUE(answer) << c.firstLine;
        EXPECT_EQ(answer->exitCode, 0) << c.firstLine;
        // Only the first line is compared here; the tests below look at the rest of the help and
        // version texts.
        EXPECT_EQ(FirstLine(answer->standardOutput), c.firstLine);
        EXPECT_EQ(answer->standardError, "") << c.firstLine;
    }
}

// Compares the complete output, including the last line feed, so a change to the wording, the year
// or a line break has to be made here as well.
TEST(CommandLine, VersionNamesTheLicencesInTheUsersLanguage) {
    EXPECT_EQ(AnswerCommandLine(Arguments({"--version"}), English)->standardOutput,
              "wurzelix " EXPECTED_VERSION
              "\nCopyright 2026 Wurzelix-Team\nFree software under the MIT licence.\n"
              "Uses Qt, GMP and MPFR, free software under the GNU LGPL, version 3.\n");
    EXPECT_EQ(AnswerCommandLine(Arguments({"--version"}), German)->standardOutput,
              "wurzelix " EXPECTED_VERSION
              "\nCopyright 2026 Wurzelix-Team\nFreie Software unter der MIT-Lizenz.\n"
              "Verwendet Qt, GMP und MPFR, freie Software unter der GNU LGPL, Version 3.\n");
}

TEST(CommandLine, HelpListsBothOptions) {
    for (MessageLanguage language : {English, German}) {
        const std::string help = AnswerCommandLine(Arguments({"--help"}), language)->standardOutput;
        // The leading line feed and two blanks pin the option to the start of an indented line,
        // and the blank after the long name rules out a longer name such as --helpful. The same
        // pattern serves the version option below.
        EXPECT_NE(help.find("\n  -h, --help "), std::string::npos) << help;
        EXPECT_NE(help.find("\n  -v, --version "), std::string::npos) << help;
        EXPECT_NE(help.find("wurzelix(1)"), std::string::npos) << help;
    }
    // The umlaut is compared as the bytes of the literal, so this also fails if the German help
    // leaves in another encoding than the one this source is compiled to.
    EXPECT_NE(
        AnswerCommandLine(Arguments({"-h"}), German)->standardOutput.find("Löst quadratische"),
        std::string::npos);
}

// A message box's font is proportional: there the options and what they do
// stand on lines of their own, no line has a column to line up, and the
// box wraps each sentence to its width.
TEST(CommandLine, ForAProportionalFontEachOptionsDescriptionGoesBelowIt) {
    // The input is the help exactly as standard output gets it, so a change to that layout is
    // tested here too. fromStdString decodes UTF-8 and toStdString encodes it again, which keeps
    // the umlauts comparable as bytes.
    const QString help =
        QString::fromStdString(AnswerCommandLine(Arguments({"--help"}), German)->standardOutput);
    // Option lines keep their indent of two blanks, and each description moves to the next line
    // with eight. The sentence about the formulas is expected on a single line, as are the two
    // closing ones.
    EXPECT_EQ(ForProportionalFont(help).toStdString(),
              "Aufruf: wurzelix [OPTION]\n"
              "Löst quadratische Gleichungen mit der pq- oder der abc-Formel, in einem Fenster "
              "mit deutscher Oberfläche.\n"
              "\n"
              "Optionen:\n"
              "  -h, --help\n"
              "        diese Hilfe zeigen und beenden\n"
              "  -v, --version\n"
              "        die Version zeigen und beenden\n"
              "\n"
              "Die Optionen von Qt, etwa -platform NAME oder -style STIL, wirken auch.\n"
              "Ohne Option öffnet sich das Fenster. Mehr in wurzelix(1).\n");
}

// The message is the first line of standard error without its line feed, since it is compared with
// what FirstLine returns.
struct RefusedCase {
    std::initializer_list<const char*> arguments;
    MessageLanguage language;
    const char* message;
};

// A wrong command line gets one line that names the argument as typed, then
// the usage, all on standard error, and exit code 2; help is not answered.
TEST(CommandLine, RefusesWhatItDoesNotKnowWithTheUsageOnStandardError) {
    // Near misses matter most here. Short options are not bundled, so -hv is one unknown option
    // and not -h with -v. After a bare -- even --help is a plain argument. A Qt option that needs
    // a value is refused when it comes last, and a flag or --help is refused when a value is
    // attached with an equals sign.
    const RefusedCase cases[] = {
        {{"--frobnicate"}, English, "wurzelix: unknown option '--frobnicate'"},
        {{"--frobnicate"}, German, "wurzelix: unbekannte Option „--frobnicate“"},
        {{"-x"}, English, "wurzelix: unknown option '-x'"},
        {{"-hv"}, English, "wurzelix: unknown option '-hv'"},
        {{"--help", "--colour=red"}, German, "wurzelix: unbekannte Option „--colour=red“"},
        {{"-platform", "offscreen", "--bogus"}, English, "wurzelix: unknown option '--bogus'"},
        {{"gleichung.txt"}, English, "wurzelix: unexpected argument 'gleichung.txt'"},
        {{"--version", "2"}, German, "wurzelix: unerwartetes Argument „2“"},
        {{"--", "--help"}, English, "wurzelix: unexpected argument '--help'"},
        {{"-platform"}, English, "wurzelix: option '-platform' needs a value"},
        {{"--version", "-style"}, German, "wurzelix: Option „-style“ braucht einen Wert"},
        {{"--help=yes"}, English, "wurzelix: option '--help=yes' takes no value"},
        {{"-reverse=1"}, German, "wurzelix: Option „-reverse=1“ nimmt keinen Wert"},
    };
    for (const auto& c : cases) {
        const auto answer = AnswerCommandLine(Arguments(c.arguments), c.language);
        ASSERT_TRUE(answer) << c.message;
        EXPECT_EQ(answer->exitCode, 2) << c.message;
        // Together with the exit code this shows that a valid --help or --version in the same row
        // was not answered before the wrong argument was found.
        EXPECT_EQ(answer->standardOutput, "") << c.message;
        EXPECT_EQ(FirstLine(answer->standardError), c.message);
        const std::string usage =
            c.language == German ? "Aufruf: wurzelix [OPTION]\n" : "Usage: wurzelix [OPTION]\n";
        // The line feed in front makes the usage start a line of its own after the message, since
        // a text that began with the usage would not match. The search leaves open what follows
        // the usage line.
        EXPECT_NE(answer->standardError.find("\n" + usage), std::string::npos) << c.message;
    }
}

// Qt's own options alone leave the program to open its window.
TEST(CommandLine, LeavesQtsOwnOptionsToTheWindow) {
    // Valued options, attached values and flags are mixed, so a parser that took a value such as
    // offscreen or 700x530+10+10 for a stray argument would fail here.
    const std::initializer_list<const char*> cases[] = {
        {"-platform", "offscreen"},
        {"--platform", "xcb", "-style", "Windows", "-reverse"},
        {"-platformtheme", "gtk3", "-stylesheet=look.qss", "-widgetcount"},
        {"-session", "1234_5678", "-name", "wurzelix", "-geometry", "700x530+10+10"},
        {"-qwindowgeometry", "700x530", "-qwindowicon", "icon.png", "-nograb", "-dograb"},
        {"-plugin", "evdevkeyboard", "-qmljsdebugger=port:1234", "-platformpluginpath", "/tmp"},
    };
    for (const auto& arguments : cases) {
        // An empty answer is the sign to go on and open the window. The language is arbitrary, as
        // no text is produced.
        EXPECT_FALSE(AnswerCommandLine(Arguments(arguments), English))
            << Arguments(arguments).join(u' ').toStdString();
    }
}

// A null pointer stands for an unset variable and "" for one that is set but empty. The two are
// kept apart so that a row can show that empty values of LC_ALL and LC_MESSAGES are passed over in
// favour of LANG.
struct LanguageCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    MessageLanguage expected;
};

// Changes the environment of the whole process, so the values of the last row remain after the
// test. The other tests pass their language explicitly and do not depend on them.
void SetOrUnset(const char* name, const char* value) {
    if (value) {
        // The final 1 lets setenv replace an existing value; with 0 the value of an earlier row
        // would stay.
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

// The message category's order: LC_ALL, then LC_MESSAGES, then LANG; a
// preference list in LANGUAGE comes first unless the locale is C.
TEST(CommandLine, PicksTheLanguageFromTheLocaleForMessages) {
    // Examples of LANGUAGE: with fr:de the unsupported fr is skipped and de gives German; with
    // en_GB:de the first match wins, so the result is English even in a German locale; with fr:it
    // nothing matches and the locale decides. With C.UTF-8 or LC_ALL=C the list is ignored, so de
    // still gives English.
    const LanguageCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, English},
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, German},
        {nullptr, nullptr, "de_AT.UTF-8", nullptr, German},
        {nullptr, nullptr, "de_CH", nullptr, German},
        {nullptr, nullptr, "de", nullptr, German},
        {nullptr, nullptr, "en_US.UTF-8", nullptr, English},
        {nullptr, nullptr, "fr_FR.UTF-8", nullptr, English},
        {nullptr, nullptr, "C.UTF-8", nullptr, English},
        {nullptr, nullptr, "POSIX", nullptr, English},
        {"C", nullptr, "de_DE.UTF-8", nullptr, English},
        {"de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", nullptr, German},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", nullptr, German},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", nullptr, English},
        {"", "", "de_DE.UTF-8", nullptr, German},
        {nullptr, nullptr, "en_US.UTF-8", "de_DE:en", German},
        {nullptr, nullptr, "de_DE.UTF-8", "en_GB:de", English},
        {nullptr, nullptr, "de_DE.UTF-8", "fr:it", German},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr:de", German},
        {nullptr, nullptr, "C.UTF-8", "de", English},
        {"C", nullptr, "de_DE.UTF-8", "de", English},
    };
    for (const auto& c : cases) {
        // All four variables are set or removed for every row before the language is read, so
        // neither the previous row nor the environment the tests were started in can influence the
        // result.
        SetOrUnset("LC_ALL", c.lcAll);
        SetOrUnset("LC_MESSAGES", c.lcMessages);
        SetOrUnset("LANG", c.lang);
        SetOrUnset("LANGUAGE", c.language);
        // In a failure text a dash marks an unset variable, while an empty one shows nothing after
        // its equals sign.
        EXPECT_EQ(MessageLanguageFromEnvironment(), c.expected)
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "-")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "-")
            << " LANG=" << (c.lang ? c.lang : "-")
            << " LANGUAGE=" << (c.language ? c.language : "-");
    }
}

// Accepted and refused values share one table, so both sides of a limit can stand close together.
struct GeometryCase {
    std::initializer_list<const char*> arguments;
    MessageLanguage language;
    const char* message;  // nullptr: left to the window
};

// A size or place within X11's 16-bit coordinates, 0 to 32767, in the forms
// Qt reads whole, goes to Qt; anything else is refused before Qt sees it.
TEST(CommandLine, RefusesAGeometryQtCannotShow) {
    // The limit applies to the value and not to the number of digits: 000032767 passes, 32768 does
    // not. The number of 26 digits exceeds even a 64-bit integer and must still be reported as too
    // large, not wrap round into the range. Offsets come in pairs, so +10 alone is malformed, and
    // the minus sign belongs to an offset, so -100x-100 is no size. In the last row the escape
    // byte has to appear as the four characters \x1B.
    const GeometryCase cases[] = {
        {{"-qwindowgeometry", "700x530"}, English, nullptr},
        {{"-qwindowgeometry", "32767x32767+32767+32767"}, English, nullptr},
        {{"-geometry", "0x0-32767-32767"}, English, nullptr},
        {{"-geometry", "+0+0"}, English, nullptr},
        {{"-geometry", "700x530-10+20"}, English, nullptr},
        {{"--qwindowgeometry=000032767x1"}, English, nullptr},
        {{"-qwindowgeometry", "300000x300000"},
         English,
         "wurzelix: option '-qwindowgeometry' allows at most 32767 pixels, not '300000x300000'"},
        {{"-qwindowgeometry", "32768x1"},
         German,
         "wurzelix: Option „-qwindowgeometry“ erlaubt höchstens 32767 Pixel, nicht „32768x1“"},
        {{"-geometry", "1x32768"},
         English,
         "wurzelix: option '-geometry' allows at most 32767 pixels, not '1x32768'"},
        {{"-geometry", "700x530+32768+0"},
         English,
         "wurzelix: option '-geometry' allows at most 32767 pixels, not '700x530+32768+0'"},
        {{"-geometry", "+0-2147483648"},
         English,
         "wurzelix: option '-geometry' allows at most 32767 pixels, not '+0-2147483648'"},
        {{"-geometry=99999999999999999999999999x1"},
         English,
         "wurzelix: option '-geometry' allows at most 32767 pixels, not "
         "'99999999999999999999999999x1'"},
        {{"-qwindowgeometry", "-100x-100"},
         English,
         "wurzelix: option '-qwindowgeometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '-100x-100'"},
        {{"-qwindowgeometry", ""},
         German,
         "wurzelix: Option „-qwindowgeometry“ braucht BREITExHÖHE, +X+Y oder beides, etwa "
         "700x530+10+10, nicht „“"},
        {{"-geometry", "=700x530"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '=700x530'"},
        {{"-geometry", "700X530"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '700X530'"},
        {{"-geometry", "700"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '700'"},
        {{"-geometry", "x530+1+1"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not 'x530+1+1'"},
        {{"-geometry", "700x530+10"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '700x530+10'"},
        {{"-geometry", "700x530+1+1+1"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '700x530+1+1+1'"},
        {{"-geometry", " 700x530"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not ' 700x530'"},
        // Arabic-Indic digits are digits to Unicode, not to X11.
        {{"-geometry", "\u0667\u0660\u0660x530"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '\u0667\u0660\u0660x530'"},
        // A too large value that is malformed too is malformed first.
        {{"-geometry", "99999x1+1"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '99999x1+1'"},
        // Every one counts, and help is not answered with a wrong one.
        {{"-geometry", "700x530", "-qwindowgeometry", "1x40000", "--help"},
         English,
         "wurzelix: option '-qwindowgeometry' allows at most 32767 pixels, not '1x40000'"},
        {{"-qwindowgeometry", "700x530", "-qwindowgeometry", "40000x1"},
         English,
         "wurzelix: option '-qwindowgeometry' allows at most 32767 pixels, not '40000x1'"},
        // The value is echoed as safely as any argument.
        {{"-geometry", "\x1b[2J"},
         English,
         "wurzelix: option '-geometry' needs WIDTHxHEIGHT, +X+Y or both, such as "
         "700x530+10+10, not '\\x1B[2J'"},
    };
    for (const auto& c : cases) {
        const QStringList arguments = Arguments(c.arguments);
        const auto answer = AnswerCommandLine(arguments, c.language);
        const std::string shown = arguments.join(u' ').toStdString();
        // An accepted geometry has no answer to inspect, so the row ends here; going on would
        // dereference an empty one.
        if (c.message == nullptr) {
            EXPECT_FALSE(answer) << shown;
            continue;
        }
        ASSERT_TRUE(answer) << shown;
        EXPECT_EQ(answer->exitCode, 2) << shown;
        EXPECT_EQ(answer->standardOutput, "") << shown;
        // The complete message is compared, including the option as it was spelt without its
        // attached value: -geometry=999...x1 is reported as option -geometry and the value
        // separately.
        EXPECT_EQ(FirstLine(answer->standardError), c.message);
        const std::string usage =
            c.language == German ? "Aufruf: wurzelix [OPTION]\n" : "Usage: wurzelix [OPTION]\n";
        EXPECT_NE(answer->standardError.find("\n" + usage), std::string::npos) << shown;
    }
}

// The line that says why the answer did not reach standard output.
TEST(CommandLine, SaysWhyStandardOutputDidNotTakeTheAnswer) {
    // The codeset names the encoding the text is to be written in. The expected text is a string
    // of bytes in that encoding, not necessarily UTF-8.
    struct Case {
        WriteFault fault;
        MessageLanguage language;
        const char* codeset;
        std::string text;
    };
    // The two German rows for a full device differ only in the letter ä, which is the two bytes C3
    // A4 in UTF-8 and the single byte E4 in ISO-8859-1. Writing them as escapes keeps the
    // expectation independent of this source's own encoding.
    const Case cases[] = {
        {WriteFault::Full, English, "UTF-8",
         "wurzelix: could not write to standard output: the device is full\n"},
        {WriteFault::Closed, English, "UTF-8",
         "wurzelix: could not write to standard output: it is closed\n"},
        {WriteFault::Other, English, "UTF-8",
         "wurzelix: could not write to standard output: the system refused the text\n"},
        {WriteFault::Full, German, "UTF-8",
         "wurzelix: konnte nicht auf die Standardausgabe schreiben: das Ger\xC3\xA4t ist voll\n"},
        {WriteFault::Full, German, "ISO-8859-1",
         "wurzelix: konnte nicht auf die Standardausgabe schreiben: das Ger\xE4t ist voll\n"},
        {WriteFault::Closed, German, "UTF-8",
         "wurzelix: konnte nicht auf die Standardausgabe schreiben: sie ist geschlossen\n"},
        {WriteFault::Other, German, "UTF-8",
         "wurzelix: konnte nicht auf die Standardausgabe schreiben: das System hat den Text "
         "abgelehnt\n"},
    };
    for (const Case& c : cases) {
        // Compares the whole text with its line feed, so the message is exactly one complete line.
        EXPECT_EQ(WriteFailureText(c.fault, c.language, c.codeset), c.text);
    }
}

// A 100 kB argument is echoed whole, and among 5,000 arguments the first
// wrong one is named, or the answer given when none is wrong.
TEST(CommandLine, TakesLongAndManyArguments) {
    const QString longOption = QStringLiteral("--") + QString(100'000, u'a');
    const auto refused = AnswerCommandLine({longOption}, English);
    ASSERT_TRUE(refused);
    // Compares all 100,000 letters and the closing quote, so a shortened or cut off echo fails.
    EXPECT_EQ(FirstLine(refused->standardError),
              "wurzelix: unknown option '--" + std::string(100'000, 'a') + "'");

    // The numbered names make the arguments distinguishable: only --bogus0 shows that the first
    // one is reported and not the last or some other.
    QStringList unknown;
    for (int i = 0; i < 5000; ++i) unknown << QStringLiteral("--bogus%1").arg(i);
    EXPECT_EQ(FirstLine(AnswerCommandLine(unknown, English)->standardError),
              "wurzelix: unknown option '--bogus0'");

    QStringList flags;
    // 4999 flags leave room for one more argument, which brings the lists below to 5,000 with the
    // deciding one at the very end.
    for (int i = 0; i < 4999; ++i) flags << QStringLiteral("-reverse");
    // The expected line has 40 characters with its line feed, hence the length given to substr.
    // Unlike FirstLine this also checks that the line ends there.
    EXPECT_EQ(AnswerCommandLine(flags + QStringList{QStringLiteral("--frobnicate")}, English)
                  ->standardError.substr(0, 40),
              "wurzelix: unknown option '--frobnicate'\n");
    EXPECT_EQ(
        FirstLine(
            AnswerCommandLine(flags + QStringList{QStringLiteral("-v")}, English)->standardOutput),
        "wurzelix " EXPECTED_VERSION);
    // The counterpart to the two checks above: with nothing but flags the long list is left to the
    // window, so the answers there came from the last argument alone.
    EXPECT_FALSE(AnswerCommandLine(flags, English));
}

}  // namespace
