/*
 * Sends key presses and mouse clicks to the shown form and checks which control ends up with the
 * keyboard focus. The tests build on the fixture's Press and Focused, which Walk chains into a
 * list of the controls visited, while the fixture's ran list shows whether a button handler was
 * triggered as well. Tests that set no focus first rely on the form opening with aEdit focused.
 * The parameterized tests at the end compare the armed state of the buttons with their painted
 * frame for several focus positions.
 */
#include <QImage>

#include "Form1Fixture.h"

namespace {

// Listed as visited from aEdit: bEdit comes first and aEdit last, when the walk wraps. GroupBox1
// and Anzeigepanel are absent because Tab skips them, although the arrow keys reach them.
const QStringList kTabCycle{"bEdit",
                            "cEdit",
                            "pEdit",
                            "qEdit",
                            "PQButton",
                            "abcButton",
                            "zuruecksetztenButton",
                            "HilfeButton",
                            "InfoButton",
                            "BeendenButton",
                            "aEdit"};

class FocusTest : public Form1Test {
  protected:
    // Records the focus after each press, so the starting control appears only if the walk returns
    // to it.
    QStringList Walk(Qt::Key key, Qt::KeyboardModifiers modifiers, int steps) {
        QStringList visited;
        for (int i = 0; i < steps; ++i) {
            Press(key, modifiers);
            visited << Focused();
        }
        return visited;
    }
};

TEST_F(FocusTest, TabRunsThroughTheTabStopsAndWraps) {
    EXPECT_EQ(Walk(Qt::Key_Tab, Qt::NoModifier, 11), kTabCycle);
}

TEST_F(FocusTest, ShiftTabRunsTheCycleBackwards) {
    QStringList backwards = kTabCycle;
    // Reversing gives aEdit, BeendenButton, ..., bEdit. Moving the head to the end gives the order
    // in which the walk records them.
    std::reverse(backwards.begin(), backwards.end());
    backwards.removeFirst();  // aEdit, where the walk starts
    backwards << QStringLiteral("aEdit");
    EXPECT_EQ(Walk(Qt::Key_Backtab, Qt::ShiftModifier, 11), backwards);
}

TEST_F(FocusTest, CtrlTabDoesNothing) {
    EXPECT_EQ(Walk(Qt::Key_Tab, Qt::ControlModifier, 2), QStringList({"aEdit", "aEdit"}));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(FocusTest, ArrowsCycleAmongTheWindowsOwnControls) {
    form->PQButton->setFocus();
    const QStringList forward{"abcButton",   "Anzeigepanel", "zuruecksetztenButton",
                              "HilfeButton", "InfoButton",   "BeendenButton",
                              "GroupBox1",   "PQButton"};
    // The walks build on each other. Eight steps lead back to PQButton, where the next walk
    // begins; two steps left end on BeendenButton, so one step up gives InfoButton.
    EXPECT_EQ(Walk(Qt::Key_Right, Qt::NoModifier, 8), forward);
    EXPECT_EQ(Walk(Qt::Key_Down, Qt::NoModifier, 8), forward);
    EXPECT_EQ(Walk(Qt::Key_Left, Qt::NoModifier, 2), QStringList({"GroupBox1", "BeendenButton"}));
    EXPECT_EQ(Walk(Qt::Key_Up, Qt::NoModifier, 1), QStringList({"InfoButton"}));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(FocusTest, FromTheGroupBoxTabGoesToAEdit) {
    form->PQButton->setFocus();
    Press(Qt::Key_Left);
    ASSERT_EQ(Focused(), QStringLiteral("GroupBox1"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("aEdit"));
}

TEST_F(FocusTest, AnEditFieldKeepsTheArrowKeys) {
    QTest::keyClicks(form->aEdit, QStringLiteral("12"));
    Press(Qt::Key_Left);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), QStringLiteral("aEdit"));
    // Typing "12" leaves the cursor at 2, Left moves it to 1 and Down leaves it there.
    EXPECT_EQ(form->aEdit->cursorPosition(), 1);
}

TEST_F(FocusTest, KeyboardFocusSelectsTheWholeTextAMouseClickDoesNot) {
    form->aEdit->SetText(QStringLiteral("1,5"));
    // Leaving and coming back makes the field gain the focus by keyboard, which is what selects
    // the text.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->aEdit->selectedText(), QStringLiteral("1,5"));

    // Moves the focus away again, so that the click is what brings it back.
    Press(Qt::Key_Tab);
    QTest::mouseClick(form->aEdit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 10));
    EXPECT_EQ(Focused(), QStringLiteral("aEdit"));
    EXPECT_FALSE(form->aEdit->hasSelectedText());
}

TEST_F(FocusTest, AClickOnAButtonFocusesItAndRunsItsHandler) {
    QTest::mouseClick(form->HilfeButton, Qt::LeftButton);
    EXPECT_EQ(Focused(), QStringLiteral("HilfeButton"));
    EXPECT_EQ(ran, QStringList({"HilfeButtonClick"}));
}

TEST_F(FocusTest, AClickOnALabelPanelOrGroupBoxDoesNothing) {
    for (QWidget* target :
         {static_cast<QWidget*>(form->Label3), static_cast<QWidget*>(form->Anzeigepanel),
          static_cast<QWidget*>(form->GroupBox1), static_cast<QWidget*>(form->Titel)}) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(Focused(), QStringLiteral("aEdit")) << target->objectName().toStdString();
    }
    EXPECT_TRUE(ran.isEmpty());
}

struct Armed {
    const char* focus;
    // Must be in sorted order, capitals before small letters, because the test sorts what it
    // collects before comparing.
    QStringList armed;
};

void PrintTo(const Armed& a, std::ostream* os) {
    *os << a.focus;
}

class ArmedTest : public FocusTest, public ::testing::WithParamInterface<Armed> {};

// The armed buttons carry the dark frame along their edge.
TEST_P(ArmedTest, TheFocusedButtonOrElseBothSolveButtonsAreArmed) {
    Control(QString::fromLatin1(GetParam().focus))->setFocus();
    QStringList armed;
    QStringList framed;
    // The window frame's system colour is the palette's shadow.
    const QRgb frame = form->palette().color(QPalette::Shadow).rgb();
    for (TBitBtn* button : form->findChildren<TBitBtn*>()) {
        if (button->IsArmed()) armed << button->objectName();
        // The corner pixel of the rendered button belongs to its frame, so it shows whether the
        // armed state is also painted.
        if (button->grab().toImage().pixel(0, 0) == frame) framed << button->objectName();
    }
    armed.sort();
    framed.sort();
    EXPECT_EQ(armed, GetParam().armed);
    EXPECT_EQ(framed, GetParam().armed);
}

// The focus name doubles as the test name, so each may appear only once here.
INSTANTIATE_TEST_SUITE_P(Focus, ArmedTest,
                         ::testing::Values(Armed{"aEdit", {"PQButton", "abcButton"}},
                                           Armed{"qEdit", {"PQButton", "abcButton"}},
                                           Armed{"GroupBox1", {"PQButton", "abcButton"}},
                                           Armed{"Anzeigepanel", {"PQButton", "abcButton"}},
                                           Armed{"abcButton", {"abcButton"}},
                                           Armed{"HilfeButton", {"HilfeButton"}},
                                           Armed{"zuruecksetztenButton", {"zuruecksetztenButton"}}),
                         [](const auto& info) { return std::string(info.param.focus); });

TEST_F(FocusTest, TheFocusComesBackAfterTheWindowWasInactive) {
    form->qEdit->setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    // The form must really have lost activation before it is activated again, or the test would
    // pass without checking anything.
    ASSERT_TRUE(WaitForActive(&other));
    other.close();
    form->activateWindow();
    ASSERT_TRUE(WaitForActive(form.get()));
    EXPECT_EQ(Focused(), QStringLiteral("qEdit"));
}

}  // namespace
