// Text for a redirected stream on Windows, in a code page: the bytes expected
// are those of each code page's table, written out here by hand.

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "commandline/CommandLine.h"
#include "commandline/TerminalEncoding.h"

namespace {

struct Encoded {
    const char* text;  // UTF-8
    const char* codeset;
    std::string bytes;
};

// Characters the code page has are its own bytes (never Windows' look-alikes,
// such as "a" for "ä"); others are written as a typewriter would.
TEST(TerminalEncodingWindows, WritesTheCodePagesBytesAndPlainQuotesWhereItLacksTheGermanOnes) {
    const Encoded cases[] = {
        {"Löst „-x“", "UTF-8", "L\xC3\xB6st \xE2\x80\x9E-x\xE2\x80\x9C"},
        {"„-x“ ‚y‘ Löst…", "CP1252", "\x84-x\x93 \x82y\x91 L\xF6st\x85"},
        {"Löst „-x“ Größe", "CP850",
         "L\x94st \"-x\" Gr\x94\xE1"
         "e"},
        {"Oberfläche öffnet", "CP437",
         "Oberfl\x84"
         "che \x94"
         "ffnet"},
        {"Löst „-x“ Oberfläche", "ASCII", "Loest \"-x\" Oberflaeche"},
        {"€ 5 – 3…", "CP1252", "\x80 5 \x96 3\x85"},
        {"€ 5", "CP850", "? 5"},
        {"Löst", "CP99999", "Loest"},
        {"Löst", "NO-SUCH-CODESET", "Loest"},
    };
    for (const Encoded& c : cases) {
        EXPECT_EQ(EncodeTerminalText(QString::fromUtf8(c.text), c.codeset), c.bytes)
            << c.text << " in " << c.codeset;
    }
}

// Bytes that are no text in the code page are kept, as on Linux.
TEST(TerminalEncodingWindows, KeepsBytesThatAreNoText) {
    const std::string bytes = "--gr\xC3\xBC\xFF";
    const QString text = DecodeTerminalText(bytes, "UTF-8");
    EXPECT_EQ(text.left(5), QStringLiteral("--grü"));
    EXPECT_EQ(EncodeTerminalText(text, "UTF-8"), bytes);
}

struct Echoed {
    QString argument;  // as the wide command line gives it
    const char* codeset;
    std::string line;  // the refusal's first line, in the code page
};

// The wide command line can hold any control character and lone surrogates;
// echoed, they show as \xHH, as on Linux, in the console's UTF-8 and in a
// code page alike. What the code page has stays as typed.
TEST(TerminalEncodingWindows, EchoesControlCharactersEscaped) {
    const QString lone = QStringLiteral("--") + QChar(char16_t{0xD800});
    const Echoed cases[] = {
        {QStringLiteral("--\x01\x1B[31m\x07\x7F"), "UTF-8", "--\\x01\\x1B[31m\\x07\\x7F"},
        {QStringLiteral("--\x1B[31m"), "CP1252", "--\\x1B[31m"},
        {QString::fromUtf8("--\xC2\x9B"
                           "2J\xC2\x85"),
         "CP1252", "--\\x9B2J\\x85"},
        {QString::fromUtf8("--\xC2\x9B"
                           "2J"),
         "UTF-8", "--\\x9B2J"},
        {lone, "UTF-8", "--\\xED\\xA0\\x80"},
        {QString::fromUtf8("--gr\xC3\xBC\xC3\x9F"
                           "e \"%1\" C:\\x"),
         "CP1252",
         "--gr\xFC\xDF"
         "e \"%1\" C:\\x"},
        {QString::fromUtf8("--\xE2\x80\xBA"), "CP1252", "--\x9B"},
    };
    for (const Echoed& c : cases) {
        const auto answer = AnswerCommandLine({c.argument}, MessageLanguage::English, c.codeset);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->standardError.substr(0, answer->standardError.find('\n')),
                  "wurzelix: unknown option '" + c.line + "'")
            << c.codeset;
    }
}

// The line for a full or closed standard output in the code page of a
// redirected stream.
TEST(TerminalEncodingWindows, SaysWhyStandardOutputDidNotTakeTheAnswer) {
    EXPECT_EQ(WriteFailureText(WriteFault::Full, MessageLanguage::German, "CP1252"),
              "wurzelix: konnte nicht auf die Standardausgabe schreiben: das Ger\xE4t ist voll\n");
    EXPECT_EQ(WriteFailureText(WriteFault::Full, MessageLanguage::German, "CP850"),
              "wurzelix: konnte nicht auf die Standardausgabe schreiben: das Ger\x84t ist voll\n");
    EXPECT_EQ(WriteFailureText(WriteFault::Closed, MessageLanguage::English, "CP1252"),
              "wurzelix: could not write to standard output: it is closed\n");
}

}  // namespace
