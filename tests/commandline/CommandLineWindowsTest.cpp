// The help on Windows points to what a Windows user has: the licence folder
// that comes with the program, no manual page.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>

#include "commandline/CommandLine.h"

namespace {

using enum MessageLanguage;

// Runs two options through AnswerCommandLine in German and English and compares the tail of each
// answer with the two closing lines expected in that language.
struct HelpEnd {
    MessageLanguage language;
    const char* lastLines;
};

TEST(CommandLineWindows, HelpEndsWithTheLicenceFolderAndNamesNoManualPage) {
    const HelpEnd cases[] = {
        {German,
         "Ohne Option öffnet sich das Fenster.\n"
         "Die Lizenzen stehen im Ordner licenses neben wurzelix.exe.\n"},
        {English,
         "Without an option the window opens.\n"
         "The licences are in the folder licenses beside wurzelix.exe.\n"},
    };
    for (const HelpEnd& c : cases) {
        for (const char* option : {"--help", "--frage"}) {
            const auto answer =
                AnswerCommandLine(QStringList{QString::fromLatin1(option)}, c.language);
            ASSERT_TRUE(answer.has_value());
            // A refused option is answered on standard error and help on standard output, so
            // joining both lets the same checks serve either option.
            const std::string text = answer->standardOutput + answer->standardError;
            const std::string end = c.lastLines;
            // Must come before substr: with a shorter text the unsigned subtraction would wrap
            // round and substr would throw std::out_of_range instead of showing the text.
            ASSERT_GE(text.size(), end.size()) << text;
            EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
            EXPECT_EQ(text.find("wurzelix(1)"), std::string::npos) << text;
            EXPECT_EQ(text.find("(1)"), std::string::npos) << text;
        }
    }
}

}  // namespace
