#include <QKeySequence>

#include "Form1Fixture.h"
#include "support/TestNames.h"

namespace {

struct Route {
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* handler;  // "" when the key runs nothing
};

void PrintTo(const Route& r, std::ostream* os) {
    *os << r.focus << " key " << r.key << " modifiers " << r.modifiers.toInt();
}

class KeyRoutingTest : public Form1Test, public ::testing::WithParamInterface<Route> {};

// Which command a key runs depends on where the focus is; running it never
// moves the focus, and only the quit command closes the window.
TEST_P(KeyRoutingTest, RunsTheRightHandler) {
    const Route route = GetParam();
    Control(QString::fromLatin1(route.focus))->setFocus();
    Press(route.key, route.modifiers);
    const QStringList expected =
        *route.handler ? QStringList{QString::fromLatin1(route.handler)} : QStringList{};
    EXPECT_EQ(ran, expected);
    const bool quits = expected == QStringList{"BeendenButtonClick"};
    EXPECT_EQ(form->isVisible(), !quits);
    if (!quits) {
        EXPECT_EQ(Focused(), QString::fromLatin1(route.focus));
    }
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRoutingTest,
    ::testing::Values(
        // Enter: the focused button, else the pq command.
        Route{"aEdit", Qt::Key_Return, kNone, "PQButtonClick"},
        Route{"qEdit", Qt::Key_Enter, Qt::KeypadModifier, "PQButtonClick"},
        Route{"GroupBox1", Qt::Key_Return, kNone, "PQButtonClick"},
        Route{"Anzeigepanel", Qt::Key_Return, kNone, "PQButtonClick"},
        Route{"abcButton", Qt::Key_Return, kNone, "abcButtonClick"},
        Route{"InfoButton", Qt::Key_Return, kNone, "InfoButtonClick"},
        Route{"aEdit", Qt::Key_Return, Qt::ShiftModifier, ""},
        // Esc: always the quit command.
        Route{"aEdit", Qt::Key_Escape, kNone, "BeendenButtonClick"},
        Route{"zuruecksetztenButton", Qt::Key_Escape, kNone, "BeendenButtonClick"},
        Route{"Anzeigepanel", Qt::Key_Escape, kNone, "BeendenButtonClick"},
        Route{"aEdit", Qt::Key_Escape, Qt::ControlModifier, ""},
        // Mnemonics with Alt, wherever the focus is.
        Route{"aEdit", Qt::Key_P, kAlt, "BeendenButtonClick"},
        Route{"aEdit", Qt::Key_H, kAlt, "HilfeButtonClick"},
        Route{"pEdit", Qt::Key_M, kAlt, "PQButtonClick"},
        Route{"abcButton", Qt::Key_M, kAlt, "PQButtonClick"},
        Route{"qEdit", Qt::Key_W, kAlt, "zuruecksetztenButtonClick"},
        Route{"aEdit", Qt::Key_I, kAlt, ""}, Route{"aEdit", Qt::Key_A, kAlt, ""},
        // Plain letters off the edit fields.
        Route{"HilfeButton", Qt::Key_P, kNone, "BeendenButtonClick"},
        Route{"InfoButton", Qt::Key_H, kNone, "HilfeButtonClick"},
        Route{"zuruecksetztenButton", Qt::Key_M, kNone, "PQButtonClick"},
        Route{"PQButton", Qt::Key_W, kNone, "zuruecksetztenButtonClick"},
        Route{"GroupBox1", Qt::Key_H, kNone, "HilfeButtonClick"},
        Route{"PQButton", Qt::Key_5, kNone, ""},
        Route{"PQButton", Qt::Key_P, Qt::ControlModifier, ""},
        // Space presses the focused button only.
        Route{"InfoButton", Qt::Key_Space, kNone, "InfoButtonClick"},
        Route{"abcButton", Qt::Key_Space, kNone, "abcButtonClick"},
        Route{"Anzeigepanel", Qt::Key_Space, kNone, ""}),
    [](const auto& info) {
        // The focused control and the keys as Qt spells them, "Alt+P" as "AltP".
        const QString keys = QKeySequence(info.param.key | info.param.modifiers)
                                 .toString(QKeySequence::PortableText);
        return std::string(info.param.focus) + "_" + TestNameOf(keys.toStdString());
    });

TEST_F(Form1Test, LettersTypedIntoAFieldStayThere) {
    QTest::keyClicks(form->aEdit, QStringLiteral("PHMW"));
    EXPECT_EQ(form->aEdit->Text(), QStringLiteral("PHMW"));
    EXPECT_TRUE(ran.isEmpty());
}

// Alt+letter is the window's even where no button has that letter: the field
// does not type it.
TEST_F(Form1Test, AnAltLetterWithoutAButtonTypesNothing) {
    form->aEdit->setFocus();
    Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(form->aEdit->Text(), QString());
    EXPECT_TRUE(ran.isEmpty());
}

// Two buttons share M: every press finds the first one again.
TEST_F(Form1Test, ASharedMnemonicIsNotCycled) {
    for (int press = 0; press < 3; ++press) Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(ran, QStringList({"PQButtonClick", "PQButtonClick", "PQButtonClick"}));
}

TEST_F(Form1Test, TheInfoButtonHasNoWorkingMnemonic) {
    form->InfoButton->setFocus();
    Press(Qt::Key_P);
    EXPECT_EQ(ran, QStringList({"BeendenButtonClick"}));
}

}  // namespace
