// Every point where a solver command can fail: the box it shows, and the
// window it leaves behind (what was already changed stays, nothing later runs).

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include "Form1Fixture.h"
#include "numbers/FloatingPointSetting.h"
#include "support/ModalBoxes.h"
#if !WURZELIX_EXTENDED_PORTABLE
#include "numbers/X87.h"
#endif

namespace {

// Drives the solver window through its p, q and a, b, c commands with input that makes them fail,
// and checks the error box and the state of the controls afterwards. A parameterised test takes
// its rows from two tables, one per command; each row gives the texts to type, the box text to
// expect and whether the output fields have already turned grey. The test first fills the screen
// with the other command's results, then runs the failing command, compares the controls with the
// values saved before it, and finally solves a good equation. A separate test leaves the recorded
// boxes aside and works with a real modal message box.
enum class Command { Pq, Abc };
enum class Greyed { No, Yes };

// One row of the tables. The outputs' colour tells how far the command got: Greyed::No means it
// failed while reading its fields or forming D, Greyed::Yes that it had reached the division.
struct FaultCase {
    const char* name;
    Command command;
    const char* fields[3];  // p, q (third unused) or a, b, c
    const char* box;
    Greyed outputsGreyed;  // abc only: failed at the division, after greying p and q
};

// gtest finds this overload through the namespace of FaultCase and uses it to show the parameter;
// the row PNotANumber prints as "pq abc | x".
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << (c.command == Command::Pq ? "pq " : "abc ") << c.fields[0] << " | " << c.fields[1];
    // The p, q rows hold a null third field, and a null char pointer must not be streamed.
    if (c.fields[2]) *os << " | " << c.fields[2];
}

class FaultTest : public Form1Test, public ::testing::WithParamInterface<FaultCase> {
  protected:
    // A screen that every part of a failed command could disturb: results of
    // the other command in the fields and the panel, credits in the labels.
    void PrepareScreenFor(Command command) {
        // Runs the opposite command, so the fields that the failing command reads are grey results
        // beforehand. For p, q this solves x^2 - 3x + 2 = 0; for a, b, c it solves x^2 + 2x - 3 =
        // 0.
        if (command == Command::Pq) {
            Type(form->aEdit, "1");
            Type(form->bEdit, "-3");
            Type(form->cEdit, "2");
            Click(form->abcButton);
        } else {
            Type(form->pEdit, "2");
            Type(form->qEdit, "-3");
            Click(form->PQButton);
        }
        // Comes last, because the solver commands write to the same labels and would replace the
        // credits.
        Click(form->InfoButton);
        ASSERT_TRUE(boxes.empty());
        // The credits stand in 10 points and a solver command sets 12, so the size check after the
        // failure proves something only if the labels really start at 10. The ASSERT macros return
        // without a value, so this helper has to stay void.
        ASSERT_EQ(form->Anzeigelabel1->FontSizePoints(), 10);
    }
};

TEST_P(FaultTest, ShowsOneBoxAndLeavesTheScreenAsFarAsTheCommandGot) {
    const FaultCase& c = GetParam();
    PrepareScreenFor(c.command);
    // Taken after the preparation, so it holds what the failing command finds on the panel.
    const QString panelBefore = form->Anzeigepanel->Caption();
    const bool pq = c.command == Command::Pq;
    // Both arrays have three slots whichever command runs; the one that p, q leaves over is null,
    // and every loop below has to skip it.
    TEdit* const inputs[] = {pq ? form->pEdit : form->aEdit, pq ? form->qEdit : form->bEdit,
                             pq ? nullptr : form->cEdit};
    TEdit* const outputs[] = {pq ? form->aEdit : form->pEdit, pq ? form->bEdit : form->qEdit,
                              pq ? form->cEdit : nullptr};
    // Only real fields add a text, so this list has two entries for an a, b, c row and three for a
    // p, q row.
    QStringList outputTexts;
    for (TEdit* output : outputs) {
        if (output) outputTexts << output->Text();
    }
    for (int i = 0; i < 3; ++i) {
        // The test on the control also keeps the null third text of a p, q row from being typed.
        if (inputs[i]) Type(inputs[i], QString::fromUtf8(c.fields[i]));
    }
    // The cast gives both branches one type, as the field and the button are of different classes.
    // For p, q the focus is expected in q, the field typed into last; for a, b, c on the button
    // that is clicked.
    QWidget* const focus = pq ? static_cast<QWidget*>(form->qEdit) : form->abcButton;
    if (pq) {
        Press(Qt::Key_Return);
    } else {
        Click(form->abcButton);
    }

    // Exactly one box, even where several fields are bad, as with "abc" and "x": the first failure
    // ends the command. It is an ASSERT because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.box));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Wurzelix"));
    for (TLabel* label : {form->Anzeigelabel1, form->Anzeigelabel2}) {
        // This holds even for rows whose first field fails, so the command blanks and resizes the
        // labels before it reads any input.
        EXPECT_EQ(label->Caption(), QStringLiteral(" "));
        EXPECT_EQ(label->FontSizePoints(), 12);
    }
    for (TEdit* input : inputs) {
        if (input) {
            // These fields were grey results after the preparation, so the window colour here
            // shows that they were turned back despite the failure.
            EXPECT_EQ(input->Color(), clWindow) << input->objectName().toStdString();
        }
    }
    const TColor outputColor = c.outputsGreyed == Greyed::Yes ? clInactiveCaptionText : clWindow;
    int i = 0;
    for (TEdit* output : outputs) {
        if (!output) continue;
        EXPECT_EQ(output->Color(), outputColor) << output->objectName().toStdString();
        // The index advances only for real fields, in step with how outputTexts was filled; moving
        // the increment above the null check would pair texts with the wrong fields.
        EXPECT_EQ(output->Text(), outputTexts[i++]) << output->objectName().toStdString();
    }
    // The panel still shows the earlier result, since a command writes there only once it has
    // succeeded.
    EXPECT_EQ(form->Anzeigepanel->Caption(), panelBefore);
    EXPECT_EQ(FocusWidget(), focus);

    // The unit is back in its starting state: the next command computes as on a fresh start.
#if !WURZELIX_EXTENDED_PORTABLE
    EXPECT_EQ(x87::ControlWord() & ~0x40, x87::kAllMaskedControl);
#endif
    // Without this the failure's own box would still be in the list and the check for no box below
    // would fail.
    boxes.clear();
    // For p = 1 and q = -1, (p/2)^2 - q is 1.25 with root 1.1180..., so the solutions are -0.5
    // plus and minus that. The p, q command is used after a failed a, b, c command too, as both
    // must leave the unit usable.
    Type(form->pEdit, "1");
    Type(form->qEdit, "-1");
    Press(Qt::Key_Return);
    EXPECT_TRUE(boxes.empty());
    // Both solutions have 15 significant digits, which is why x1 ends in 895 and x2, with one
    // digit before the comma, in 89.
    EXPECT_EQ(
        form->Anzeigepanel->Caption(),
        QStringLiteral("Es gibt zwei Lösungen. x1 ist 0,618033988749895 x2 ist -1,61803398874989"));
}

// Fills the unused third field of the p, q rows.
constexpr const char* kNone = nullptr;

// The decimal separator is the comma, so "2.5" is refused as text, while "1E400" is a well-formed
// number and fails only by its size. In DiscriminantOverflows p itself fits a double, but (3E154 /
// 2)^2 is 2.25E308, above the largest double of about 1.8E308. Row names become part of the test
// names, so they must be unique within a table and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Pq, FaultTest,
    ::testing::Values(FaultCase{"PNotANumber",
                                Command::Pq,
                                {"abc", "x", kNone},
                                "'abc' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"PBlank",
                                Command::Pq,
                                {" ", " ", kNone},
                                "' ' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"PEmpty",
                                Command::Pq,
                                {"", "1", kNone},
                                "'' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"QWithBothSeparators",
                                Command::Pq,
                                {"2", "1,5.3", kNone},
                                "'1,5.3' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"QWithFormatDirectives",
                                Command::Pq,
                                {"2", "50%s'%n", kNone},
                                "'50%s'%n' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"PWithAPoint",
                                Command::Pq,
                                {"2.5", "1", kNone},
                                "'2.5' is not a valid floating point value.",
                                Greyed::No},
                      // q is not read after p failed, even when it is no number.
                      FaultCase{"POverflowsBeforeQIsRead",
                                Command::Pq,
                                {"1E400", "kein", kNone},
                                "Floating point overflow.",
                                Greyed::No},
                      FaultCase{"QOverflows",
                                Command::Pq,
                                {"1", "-1E309", kNone},
                                "Floating point overflow.",
                                Greyed::No},
                      // D beyond the double range.
                      FaultCase{"DiscriminantOverflows",
                                Command::Pq,
                                {"3E154", "0", kNone},
                                "Floating point overflow.",
                                Greyed::No},
                      FaultCase{"DiscriminantFarBeyondTheRange",
                                Command::Pq,
                                {"1E200", "0", kNone},
                                "Floating point overflow.",
                                Greyed::No}),
    [](const auto& info) { return std::string(info.param.name); });

// With a zero a, b alone decides the box: 3/0 in ZeroAAndC is a division by zero, while 0/0 in
// ZeroAAndB is an invalid operation although c is 5. "1E-400" lies below the smallest double and
// has become zero by the time of the division. In DiscriminantOverflows b^2 is 1E310.
INSTANTIATE_TEST_SUITE_P(
    Abc, FaultTest,
    ::testing::Values(FaultCase{"ANotANumber",
                                Command::Abc,
                                {"x", "y", "z"},
                                "'x' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"BNotANumber",
                                Command::Abc,
                                {"1", "y", "z"},
                                "'y' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"CWithABlankInside",
                                Command::Abc,
                                {"1", "2", " 3 4"},
                                "' 3 4' is not a valid floating point value.",
                                Greyed::No},
                      FaultCase{"AOverflowsBeforeBIsRead",
                                Command::Abc,
                                {"1E400", "y", "z"},
                                "Floating point overflow.",
                                Greyed::No},
                      // D is stored before the division, so its overflow comes first.
                      FaultCase{"DiscriminantOverflowsBeforeTheDivision",
                                Command::Abc,
                                {"0", "1E200", "1"},
                                "Floating point overflow.",
                                Greyed::No},
                      FaultCase{"DiscriminantOverflows",
                                Command::Abc,
                                {"1", "1E155", "1"},
                                "Floating point overflow.",
                                Greyed::No},
                      // A zero a: p and q turn grey and keep their texts.
                      FaultCase{"ZeroA",
                                Command::Abc,
                                {"0", "2", "1"},
                                "Floating point division by zero.",
                                Greyed::Yes},
                      FaultCase{"ZeroAAndC",
                                Command::Abc,
                                {"0", "3", "0"},
                                "Floating point division by zero.",
                                Greyed::Yes},
                      FaultCase{"NegativeZeroA",
                                Command::Abc,
                                {"-0", "-2", "1"},
                                "Floating point division by zero.",
                                Greyed::Yes},
                      FaultCase{"ABelowTheDoubleRange",
                                Command::Abc,
                                {"1E-400", "2", "1"},
                                "Floating point division by zero.",
                                Greyed::Yes},
                      FaultCase{"ZeroAAndB",
                                Command::Abc,
                                {"0", "0", "5"},
                                "Invalid floating point operation.",
                                Greyed::Yes},
                      FaultCase{"AllZero",
                                Command::Abc,
                                {"0", "0", "0"},
                                "Invalid floating point operation.",
                                Greyed::Yes},
                      FaultCase{"NegativeZeroAAndZeroB",
                                Command::Abc,
                                {"-0", "0", "-1"},
                                "Invalid floating point operation.",
                                Greyed::Yes}),
    [](const auto& info) { return std::string(info.param.name); });

// The real box: modal, and afterwards the window is active again with the focus
// where the key that ran the command was pressed.
TEST_F(Form1Test, RealBoxBlocksTheWindowAndGivesTheFocusBack) {
    Type(form->pEdit, "abc");
    // With an empty presenter the error appears as a real QMessageBox, which is not recorded in
    // boxes.
    SetErrorBoxPresenter({});
    // Both flags start false, so the test also fails if the handler below never runs.
    bool windowBlocked = false;
    bool pressLanded = false;
    QString text;
    // Counts the button's own clicked signal, which tells a press that arrived and ran no command
    // from one that has not arrived yet.
    const QSignalSpy infoPressed(form->InfoButton, &QAbstractButton::clicked);
    {
        // Has to exist before Return is pressed: the box holds up that call until the handler
        // clicks OK, so nothing after it could close the box.
        const ExpectedModalBox expected([&](QMessageBox& box) {
            text = box.text();
            // A click on the window meanwhile runs nothing.
            QTest::mouseClick(form->HilfeButton, Qt::LeftButton);
            // Nor does a screen reader pressing a button by its action; the press
            // lands after a short animation, still while the box is open.
            QAccessible::queryAccessibleInterface(form->InfoButton)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            // Gives the animated press up to five seconds to land, and has to finish before OK is
            // clicked, or the press could arrive at a window that is no longer blocked.
            pressLanded = QTest::qWaitFor([&] { return infoPressed.count() == 1; }, 5000);
            // Only the command that opened the box may be listed; a HilfeButtonClick or an entry
            // for the info button would mean the window still took input.
            windowBlocked = ran == QStringList{"PQButtonClick"};
            box.button(QMessageBox::Ok)->click();
        });
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_TRUE(pressLanded) << "the screen reader's press never reached the button";
    EXPECT_TRUE(windowBlocked);
    // Checked again after the box has closed, in case a press was held back and ran late.
    EXPECT_EQ(ran, QStringList{"PQButtonClick"});
    // Activation comes back from the window system with a delay, and QApplication::focusWidget()
    // is null while none of the program's windows is active, so the wait must precede the focus
    // check.
    EXPECT_TRUE(WaitForActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->pEdit);
}

}  // namespace
