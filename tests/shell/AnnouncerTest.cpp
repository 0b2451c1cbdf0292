#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "../support/HeardMessages.h"
#include "shell/Announcer.h"

namespace {

struct Written {
    const char* name;
    QStringList texts;  // set by one command, in order
    QString heard;      // null: nothing is read
};

void PrintTo(const Written& w, std::ostream* os) {
    *os << w.name;
}

class AnnouncerTest : public ::testing::TestWithParam<Written> {
  protected:
    QWidget window;
    TAnnouncer announcer{&window};
    HeardMessages heard{&announcer};
};

TEST_P(AnnouncerTest, ReadsWhatOneCommandWroteOnceItIsOver) {
    const Written& w = GetParam();
    for (const QString& text : w.texts) announcer.Say(text);
    EXPECT_EQ(heard.WithoutWaiting(), QStringList()) << "read while the command still runs";
    if (w.heard.isNull()) {
        EXPECT_EQ(heard.Now(), QStringList());
    } else {
        EXPECT_EQ(heard.Now(), QStringList{w.heard});
        EXPECT_EQ(announcer.LastMessage(), w.heard);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, AnnouncerTest,
    ::testing::Values(
        Written{"OneResult",          {"Es gibt keine Lösung"},             "Es gibt keine Lösung"},
        Written{"BlanksFirst",        {" ", " ", "Es gibt eine Lösung. x ist 2"},
                                      "Es gibt eine Lösung. x ist 2"},
        Written{"OnlyBlanks",         {" ", " ", " "},                      {}},
        Written{"EmptyText",          {""},                                 {}},
        Written{"FirstLineRunsOn",    {"Dieses Programm wurde ", "als Facharbeit geschrieben."},
                                      "Dieses Programm wurde als Facharbeit geschrieben."},
        Written{"LinesThenAWarning",  {"Bitte ", "beachten", "Achtung!"},
                                      "Bitte beachten Achtung!"}),
    [](const ::testing::TestParamInfo<Written>& info) { return std::string(info.param.name); });
// clang-format on

TEST(AnnouncerSequence, EachCommandIsReadOnItsOwn) {
    QWidget window;
    TAnnouncer announcer(&window);
    HeardMessages heard(&announcer);
    announcer.Say(QStringLiteral("Es gibt keine Lösung"));
    EXPECT_EQ(heard.Now(), QStringList{QStringLiteral("Es gibt keine Lösung")});
    announcer.Say(QStringLiteral(" "));
    announcer.Say(QStringLiteral("Es gibt keine Lösung"));
    EXPECT_EQ(heard.Now(), (QStringList{QStringLiteral("Es gibt keine Lösung"),
                                        QStringLiteral("Es gibt keine Lösung")}));
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// Without an announcement call the announcer is a notification holding one line
// of text, below the window but not among its children.
TEST(AnnouncerNotification, HoldsTheMessageAsALineOfText) {
    QWidget window;
    window.setAccessibleName(QStringLiteral("Form1"));
    TAnnouncer announcer(&window);
    HeardMessages heard(&announcer);
    announcer.Say(QStringLiteral("Es gibt eine Lösung. x ist 0,5"));
    ASSERT_EQ(heard.Now().size(), 1);

    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(&announcer);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), QString());
    EXPECT_TRUE(notification->rect().isEmpty());
    ASSERT_EQ(notification->childCount(), 1);
    QAccessibleInterface* line = notification->child(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Es gibt eine Lösung. x ist 0,5"));
    EXPECT_EQ(line->parent(), notification);
    EXPECT_EQ(notification->indexOfChild(line), 0);

    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(notification->parent(), windowInterface);
    EXPECT_EQ(windowInterface->childCount(), 0);
    EXPECT_EQ(windowInterface->indexOfChild(notification), -1);
}

#endif

}  // namespace
