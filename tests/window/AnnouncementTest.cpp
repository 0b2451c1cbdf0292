// What a screen reader is told after each command: the texts written into the
// result panel and the message labels, once per command, blanks left out,
// while the focus stays where it was.

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>

#include "../support/HeardMessages.h"
#include "Form1Fixture.h"

namespace {

const QString kHelp = QStringLiteral(
    "Dieses Programme errechnet Ihnen die x-Werte der unten aufgeführten quadratischen "
    "Gleichungen und deren entsprechnde p-, q- bzw. a-, b-, c-Werte (grau hinterlegt) "
    "Bitte auf keinen Fall \"lösen\" drücken, ohne die entsprechenden die Werte eingegeben zu "
    "haben!");
const QString kCredits = QStringLiteral(
    "Dieses Programm wurde von dem Wurzelix-Team (wurzelix@example.org) als Facharbeit im Fach "
    "Informatik (Dezember 2026) bei der Informatik-Lehrkraft der Musterschule in Musterstadt "
    "geschrieben.");
const QString kPqResult = QStringLiteral("Es gibt zwei Lösungen. x1 ist 1 x2 ist -3");
const QString kAbcResult = QStringLiteral("Es gibt eine Lösung. x ist 0,5");

enum class Key { ReturnInQ, AltH, AltW, SpaceOnInfo, SpaceOnAbc };

struct Heard {
    const char* name;
    Key key;
    QStringList messages;  // what the screen reader is told
    const char* focus;     // where the focus is before and after
};

void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.name;
}

class AnnouncementTest : public Form1Test, public ::testing::WithParamInterface<Heard> {};

TEST_P(AnnouncementTest, ReadsWhatTheCommandWrote) {
    const Heard& h = GetParam();
    Type(form->aEdit, "4");
    Type(form->bEdit, "-4");
    Type(form->cEdit, "1");
    Type(form->pEdit, "2");
    Type(form->qEdit, "-3");
    QWidget* focus = Control(QString::fromLatin1(h.focus));
    focus->setFocus(Qt::TabFocusReason);
    HeardMessages heard(form->Announcer());

    switch (h.key) {
        case Key::ReturnInQ:
            Press(Qt::Key_Return);
            break;
        case Key::AltH:
            Press(Qt::Key_H, Qt::AltModifier);
            break;
        case Key::AltW:
            Press(Qt::Key_W, Qt::AltModifier);
            break;
        case Key::SpaceOnInfo:
        case Key::SpaceOnAbc:
            Press(Qt::Key_Space);
            break;
    }

    EXPECT_EQ(heard.Now(), h.messages);
    EXPECT_EQ(Focused(), QString::fromLatin1(h.focus));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, AnnouncementTest,
    ::testing::Values(
        Heard{"PqResult",   Key::ReturnInQ,   {kPqResult},  "qEdit"},
        Heard{"AbcResult",  Key::SpaceOnAbc,  {kAbcResult}, "abcButton"},
        Heard{"Help",       Key::AltH,        {kHelp},      "qEdit"},
        Heard{"Info",       Key::SpaceOnInfo, {kCredits},   "InfoButton"},
        Heard{"ResetBlanks", Key::AltW,       {},           "aEdit"}),
    [](const ::testing::TestParamInfo<Heard>& info) { return std::string(info.param.name); });
// clang-format on

// A command that fails has written only blanks: nothing is read, the error box
// speaks for itself.
TEST_F(Form1Test, AFailedCommandIsNotRead) {
    Type(form->pEdit, "x");
    HeardMessages heard(form->Announcer());
    Press(Qt::Key_Return);
    EXPECT_EQ(heard.Now(), QStringList());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("'x' is not a valid floating point value."));
}

// Keys that come faster than the window handles them (a held Return, fast
// typing, a script) are handled in one pass of the event loop; each command is
// still read on its own, with its own text, in order.
TEST_F(Form1Test, CommandsHandledInOnePassAreReadApart) {
    Type(form->pEdit, "2");
    Type(form->qEdit, "-3");
    QWidget* target = FocusWidget() ? FocusWidget() : form.get();
    HeardMessages heard(form->Announcer());
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const Key keys[] = {{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
                        {Qt::Key_H, Qt::AltModifier, QStringLiteral("h")},
                        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}};
    for (const Key& k : keys) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(target, new QKeyEvent(type, k.key, k.modifiers, k.text));
        }
    }
    EXPECT_EQ(heard.Now(), (QStringList{kPqResult, kHelp, kPqResult}));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("PQButtonClick"), QStringLiteral("HilfeButtonClick"),
                                QStringLiteral("PQButtonClick")}));
}

// Moving through the window as a screen reader does never reaches the announcer.
TEST_F(Form1Test, TheAnnouncerIsNotInTheWindowsTree) {
    Type(form->pEdit, "2");
    Type(form->qEdit, "-3");
    Press(Qt::Key_Return);
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(form.get())};
    int visited = 0;
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        ++visited;
        EXPECT_NE(node->role(), QAccessible::Notification);
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) pending.push_back(child);
        }
    }
    EXPECT_GT(visited, 25);
}

}  // namespace
