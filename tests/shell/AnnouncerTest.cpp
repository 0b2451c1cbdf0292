/*
 * Checks how texts set by commands become spoken messages. Texts reach the announcer through Say,
 * or through the captions of controls it has been told to read, and collect there until Flush, the
 * end of a watched button's click, an error box or the event loop turns them into one message.
 * HeardMessages records what was read and keeps growing over a test, so expected lists hold
 * earlier messages too. WithoutWaiting shows what has been read so far, while Now also covers what
 * the event loop reads.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include "../support/HeardMessages.h"
#include "controls/TBitBtn.h"
#include "controls/TForm.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "errors/ErrorReporting.h"
#include "numbers/ErrorKinds.h"
#include "shell/Announcer.h"

namespace {

struct Written {
    const char* name;
    // Pieces are joined with a single space between them: "Bitte ", "beachten", "Achtung!" is
    // heard as "Bitte beachten Achtung!", so a piece that already ends in a space gets no second
    // one.
    QStringList texts;  // set by one command, in order
    QString heard;      // null: nothing is read
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failure output.
void PrintTo(const Written& w, std::ostream* os) {
    *os << w.name;
}

class AnnouncerTest : public ::testing::TestWithParam<Written> {
  protected:
    // Members are destroyed in reverse order, so the recorder goes before the announcer and the
    // announcer before the window it points to.
    QWidget window;
    TAnnouncer announcer{&window};
    HeardMessages heard{&announcer};
};

TEST_P(AnnouncerTest, ReadsWhatOneCommandWroteOnceItIsOver) {
    const Written& w = GetParam();
    for (const QString& text : w.texts) announcer.Say(text);
    EXPECT_EQ(heard.WithoutWaiting(), QStringList()) << "read while the command still runs";
    announcer.Flush();  // the command is over
    // A row's {} makes a null QString, which stands for no message at all rather than for one
    // empty message.
    const QStringList expected = w.heard.isNull() ? QStringList() : QStringList{w.heard};
    EXPECT_EQ(heard.WithoutWaiting(), expected);
    if (!w.heard.isNull()) {
        EXPECT_EQ(announcer.LastMessage(), w.heard);
    }
    // The same list is expected as after Flush, so the pass of the event loop must find nothing
    // left over to read.
    EXPECT_EQ(heard.Now(), expected) << "read again by the event loop";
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

// Texts written outside any command are read once the event loop takes over.
TEST(AnnouncerSequence, TextsOutsideACommandAreReadByTheEventLoop) {
    QWidget window;
    TAnnouncer announcer(&window);
    HeardMessages heard(&announcer);
    announcer.Say(QStringLiteral("Es gibt keine Lösung"));
    EXPECT_EQ(heard.Now(), QStringList{QStringLiteral("Es gibt keine Lösung")});
    announcer.Say(QStringLiteral(" "));
    // The text equals the one already read, yet it must be heard a second time: a repeated result
    // is still a new answer.
    announcer.Say(QStringLiteral("Es gibt keine Lösung"));
    EXPECT_EQ(heard.Now(), (QStringList{QStringLiteral("Es gibt keine Lösung"),
                                        QStringLiteral("Es gibt keine Lösung")}));
}

// The button that runs a command knows when it is over: two commands run in
// one pass of the event loop are read as two messages, each with its own text.
TEST(AnnouncerSequence, EachClickedCommandIsReadWhenItIsOver) {
    TForm form;
    TAnnouncer announcer(&form);
    TLabel label(form.Client());
    announcer.ReadCaptionsOf(&label);
    TBitBtn solve(form.Client());
    TBitBtn help(form.Client());
    announcer.EndMessagesAfterCommandsOf(&solve);
    announcer.EndMessagesAfterCommandsOf(&help);
    solve.SetOnClick([&] { label.SetCaption(QStringLiteral("Es gibt eine Lösung. x ist 2")); });
    help.SetOnClick([&] { label.SetCaption(QStringLiteral("Bitte beachten")); });
    HeardMessages heard(&announcer);

    solve.Click();
    EXPECT_EQ(heard.WithoutWaiting(), QStringList{QStringLiteral("Es gibt eine Lösung. x ist 2")});
    // No event loop pass separates the two clicks, so their texts would run together if a message
    // did not end with its click.
    help.Click();
    solve.Click();
    EXPECT_EQ(heard.WithoutWaiting(),
              (QStringList{QStringLiteral("Es gibt eine Lösung. x ist 2"),
                           QStringLiteral("Bitte beachten"),
                           QStringLiteral("Es gibt eine Lösung. x ist 2")}));
    EXPECT_EQ(heard.Now().size(), 3) << "read again later";
}

// A command that fails has its texts read before its error box opens, not
// joined to what the next command writes.
TEST(AnnouncerSequence, AFailingCommandIsReadBeforeItsErrorBox) {
    TForm form;
    TAnnouncer announcer(&form);
    TPanel panel(form.Client());
    announcer.ReadCaptionsOf(&panel);
    TBitBtn button(form.Client());
    announcer.EndMessagesAfterCommandsOf(&button);
    button.SetOnClick([&] {
        panel.SetCaption(QStringLiteral("Achtung!"));
        throw EOverflow();
    });
    HeardMessages heard(&announcer);
    // Stays in place if the presenter is not called, so a missing box shows up in the comparison
    // as "(no box)".
    QStringList heardWhenTheBoxOpened{QStringLiteral("(no box)")};
    SetErrorBoxPresenter([&](const std::string&, const std::string&) {
        heardWhenTheBoxOpened = heard.WithoutWaiting();
    });
    button.Click();
    // The first presenter captures locals by reference and must be replaced before they go out of
    // scope. From here on an error box counts as a failure.
    SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
        ADD_FAILURE() << "unexpected error box \"" << caption << "\": " << text;
    });
    EXPECT_EQ(heardWhenTheBoxOpened, QStringList{QStringLiteral("Achtung!")});
    EXPECT_EQ(heard.Now(), QStringList{QStringLiteral("Achtung!")});
}

// The controls hold their announcer weakly: one that is gone is not told.
TEST(AnnouncerLifetime, ControlsOutliveTheirAnnouncer) {
    QWidget window;
    TLabel label(&window);
    TPanel panel(&window);
    auto* announcer = new TAnnouncer(&window);
    announcer->ReadCaptionsOf(&label);
    announcer->ReadCaptionsOf(&panel);
    // Deleted by hand while the window lives on, so both controls are left with an announcer that
    // is gone.
    delete announcer;
    label.SetCaption(QStringLiteral("Es gibt keine Lösung"));
    panel.SetCaption(QStringLiteral("Es gibt keine Lösung"));
    // Delivers events still queued, so that a delayed call to the deleted announcer would happen
    // inside this test.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(label.Caption(), QStringLiteral("Es gibt keine Lösung"));
    EXPECT_EQ(panel.Caption(), QStringLiteral("Es gibt keine Lösung"));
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
    // QString compares null and empty as equal, so either passes; the text belongs to the line
    // below, not to the notification.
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
    // The link runs one way: the notification names the window as its parent, but the window
    // counts 0 children and answers -1 for its index.
    EXPECT_EQ(notification->parent(), windowInterface);
    EXPECT_EQ(windowInterface->childCount(), 0);
    EXPECT_EQ(windowInterface->indexOfChild(notification), -1);
}

#endif

}  // namespace
