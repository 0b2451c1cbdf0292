// Text on the terminal in the locale's codeset: the bytes expected are those
// of each codeset's table, written out here by hand.

#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <string>

#include "commandline/CommandLine.h"
#include "commandline/TerminalCodeset.h"
#include "commandline/TerminalEncoding.h"

namespace {

struct Encoded {
    const char* text;  // UTF-8
    const char* codeset;
    std::string bytes;
};

// Characters the codeset has are its own bytes; others are written in ASCII
// as a typewriter would, any other as "?".
TEST(TerminalEncoding, WritesTheCodesetsBytesAndPlainQuotesWhereItLacksTheGermanOnes) {
    const Encoded cases[] = {
        {"Löst „-x“", "UTF-8", "L\xC3\xB6st \xE2\x80\x9E-x\xE2\x80\x9C"},
        {"Löst „-x“", "ISO-8859-1", "L\xF6st \"-x\""},
        {"Oberfläche öffnet Größe", "ISO-8859-1",
         "Oberfl\xE4"
         "che \xF6"
         "ffnet Gr\xF6\xDF"
         "e"},
        {"„-x“ ‚y‘ Löst…", "CP1252", "\x84-x\x93 \x82y\x91 L\xF6st\x85"},
        {"Löst „-x“ Oberfläche", "ANSI_X3.4-1968", "Loest \"-x\" Oberflaeche"},
        {"ÄÖÜäöüß", "ANSI_X3.4-1968", "AeOeUeaeoeuess"},
        {"€ 5 – 3…", "ISO-8859-15", "\xA4 5 - 3..."},
        {"€ 5", "ISO-8859-1", "? 5"},
        {"x\xF0\x9D\x91\xA5", "ISO-8859-1", "x?"},
        {"x\xF0\x9D\x91\xA5", "UTF-8", "x\xF0\x9D\x91\xA5"},
        {"Löst", "NO-SUCH-CODESET", "Loest"},
    };
    for (const Encoded& c : cases) {
        EXPECT_EQ(EncodeTerminalText(QString::fromUtf8(c.text), c.codeset), c.bytes)
            << c.text << " in " << c.codeset;
    }
}

struct Typed {
    std::string bytes;
    const char* codeset;
    const char* text;  // UTF-8, or nullptr where some bytes are no text in the codeset
};

// An argument is read in the locale's codeset, and bytes that are no text
// there are kept, so that it goes back to the terminal exactly as typed.
TEST(TerminalEncoding, ReadsArgumentsInTheCodesetAndGivesBackTheirBytes) {
    const Typed cases[] = {
        {"--gr\xFC\xDF"
         "e",
         "ISO-8859-1", "--grüße"},
        {"--gr\xC3\xBC\xC3\x9F"
         "e",
         "UTF-8", "--grüße"},
        {"--gr\xFC\xDF"
         "e",
         "UTF-8", nullptr},
        {"--\xFF\xC3", "UTF-8", nullptr},
        {"--\xED\xA0\x80", "UTF-8", nullptr},  // a surrogate in UTF-8 is no text
        {"--gr\xC3\xBC\xC3\x9F"
         "e",
         "ANSI_X3.4-1968", nullptr},
        {"--\x84x\x93", "CP1252", "--„x“"},
        // Beyond U+10FFFF, which the C library's UTF-8 lets through.
        {"--\xF4\x90\x80\x80", "UTF-8", nullptr},
        {"--\xF8\x88\x80\x80\x80", "UTF-8", nullptr},
        {"--\xF0\x9D\x91\xA5\xF4\x8F\xBF\xBF", "UTF-8", "--\U0001D465\U0010FFFF"},
        {"--gr\xC3\xBC", "utf8", "--grü"},
    };
    for (const Typed& c : cases) {
        const QString text = DecodeTerminalText(c.bytes, c.codeset);
        if (c.text != nullptr) {
            EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.bytes;
        }
        EXPECT_EQ(EncodeTerminalText(text, c.codeset), c.bytes) << c.bytes << " in " << c.codeset;
    }
}

// The answers in a Latin-1 locale, with an argument typed there.
TEST(TerminalEncoding, AnswersInTheTerminalsCodeset) {
    const auto help =
        AnswerCommandLine({QStringLiteral("--help")}, MessageLanguage::German, "ISO-8859-1");
    ASSERT_TRUE(help);
    EXPECT_NE(help->standardOutput.find("\nL\xF6st quadratische Gleichungen"), std::string::npos);
    EXPECT_NE(help->standardOutput.find("Ohne Option \xF6"
                                        "ffnet sich"),
              std::string::npos);

    const auto refused = AnswerCommandLine({DecodeTerminalText("--gr\xFC\xDF"
                                                               "e",
                                                               "ISO-8859-1")},
                                           MessageLanguage::German, "ISO-8859-1");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->standardError.substr(0, refused->standardError.find('\n')),
              "wurzelix: unbekannte Option \"--gr\xFC\xDF"
              "e\"");

    // UTF-8 typed where the locale says ASCII: bytes that are no text there.
    const auto escaped = AnswerCommandLine({DecodeTerminalText("--gr\xC3\xBC\xC3\x9F"
                                                               "e",
                                                               "ANSI_X3.4-1968")},
                                           MessageLanguage::English, "ANSI_X3.4-1968");
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->standardError.substr(0, escaped->standardError.find('\n')),
              "wurzelix: unknown option '--gr\\xC3\\xBC\\xC3\\x9Fe'");
}

struct Environment {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    const char* codeset;
};

// The codeset of the locale the environment chooses. The locales named here
// are ones no system installs (xx_XX), or C, which every system has, so the
// answer does not depend on the machine.
TEST(TerminalEncoding, TakesTheCodesetFromTheEnvironment) {
    const Environment cases[] = {
        {"C", "xx_XX.UTF-8", "xx_XX.UTF-8", "ANSI_X3.4-1968"},
        {nullptr, nullptr, "xx_XX.ISO-8859-1", "ISO-8859-1"},
        {nullptr, "xx_XX.ISO-8859-15", "xx_XX.UTF-8", "ISO-8859-15"},
        {"xx_XX.UTF-8@euro", nullptr, "C", "UTF-8"},
        {nullptr, nullptr, "xx_XX", "ANSI_X3.4-1968"},
        {nullptr, nullptr, nullptr, "ANSI_X3.4-1968"},
    };
    for (const Environment& c : cases) {
        for (const auto& [name, value] :
             {std::pair{"LC_ALL", c.lcAll}, {"LC_CTYPE", c.lcCtype}, {"LANG", c.lang}}) {
            if (value) {
                setenv(name, value, 1);
            } else {
                unsetenv(name);
            }
        }
        EXPECT_EQ(TerminalCodeset(), c.codeset)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcCtype ? c.lcCtype : "-") << " "
            << (c.lang ? c.lang : "-");
    }
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    unsetenv("LANG");
}

struct Echoed {
    std::string typed;
    const char* codeset;
    std::string line;  // the refusal's first line, in the codeset
};

// An echoed argument cannot act on the terminal: control characters (C0, DEL,
// C1) show as \x and their code point, bytes that are no text in the codeset
// as \x and their value; all else, quotes, %, blanks and backslashes too, as
// typed.
TEST(TerminalEncoding, EchoesControlCharactersAndStrayBytesEscaped) {
    const std::string refusal = "wurzelix: unknown option '";
    const Echoed cases[] = {
        // Recolouring, then back to normal: ESC [ 3 1 m, ESC [ 0 m.
        {"--\x01\x1B[31mrot\x1B[0m", "UTF-8", "--\\x01\\x1B[31mrot\\x1B[0m"},
        // A window title set by OSC, ended by BEL; a bell alone; DEL.
        {"--\x1B]0;owned\x07", "UTF-8", "--\\x1B]0;owned\\x07"},
        {"--\x07\x7F", "UTF-8", "--\\x07\\x7F"},
        {"--a\tb\nc\rd\be", "UTF-8", "--a\\x09b\\x0Ac\\x0Dd\\x08e"},
        // CSI (U+009B) and NEL (U+0085) as UTF-8 characters.
        {"--\xC2\x9B"
         "2J\xC2\x85",
         "UTF-8", "--\\x9B2J\\x85"},
        // CSI as the one byte 9B of Latin-1, and the same byte in UTF-8, where
        // it is no text.
        {"--\x9B"
         "2J",
         "ISO-8859-1", "--\\x9B2J"},
        {"--\x9B"
         "2J",
         "UTF-8", "--\\x9B2J"},
        // Invalid UTF-8: a stray byte, a cut sequence, an overlong "/", a
        // surrogate, beyond U+10FFFF.
        {"--\xFF\xC3", "UTF-8", "--\\xFF\\xC3"},
        {"--\xC0\xAF", "UTF-8", "--\\xC0\\xAF"},
        {"--\xED\xA0\x80", "UTF-8", "--\\xED\\xA0\\x80"},
        {"--\xF4\x90\x80\x80", "UTF-8", "--\\xF4\\x90\\x80\\x80"},
        // Text of the codeset stays: German letters, the no-break space, a
        // character beyond the BMP, Latin-1's letters; CP1252's 9B is a
        // quote, its 81 no text.
        {"--gr\xC3\xBC\xC3\x9F"
         "e\xC2\xA0\xF0\x9D\x91\xA5",
         "UTF-8",
         "--gr\xC3\xBC\xC3\x9F"
         "e\xC2\xA0\xF0\x9D\x91\xA5"},
        {"--gr\xFC\xDF"
         "e\xA0",
         "ISO-8859-1",
         "--gr\xFC\xDF"
         "e\xA0"},
        {"--\x9B\x81", "CP1252", "--\x9B\\x81"},
        // Quotes, %, blanks and backslashes as typed.
        {"--a'b\"c %1 %2 %% \\x41 \\", "UTF-8", "--a'b\"c %1 %2 %% \\x41 \\"},
    };
    for (const Echoed& c : cases) {
        const auto answer = AnswerCommandLine({DecodeTerminalText(c.typed, c.codeset)},
                                              MessageLanguage::English, c.codeset);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->standardError.substr(0, answer->standardError.find('\n')),
                  refusal + c.line + "'")
            << c.typed << " in " << c.codeset;
    }
}

// A lone UTF-16 surrogate, which only a Windows command line holds, shows as
// the three bytes UTF-8 would give it.
TEST(TerminalEncoding, EscapesALoneSurrogateAsItsThreeBytes) {
    const QString lone =
        QStringLiteral("--") + QChar(char16_t{0xD800}) + u'x' + QChar(char16_t{0xDFFF});
    EXPECT_EQ(EscapeControls(lone), QStringLiteral("--\\xED\\xA0\\x80x\\xED\\xBF\\xBF"));
}

}  // namespace
