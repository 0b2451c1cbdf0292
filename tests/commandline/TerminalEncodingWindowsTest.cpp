// Text for a redirected stream on Windows, in a code page: the bytes expected
// are those of each code page's table, written out here by hand.

#include <gtest/gtest.h>

#include <QString>
#include <string>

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

}  // namespace
