// Help, info, reset and quit, alone and in the sequences where what one
// command leaves behind shapes how the next one looks.

#include "Form1Fixture.h"

namespace {

// The blank at the end belongs to the expected caption, as the labels are compared exactly; kHelp2
// ends without one.
const QString kHelp1 = QStringLiteral(
    "Dieses Programme errechnet Ihnen die x-Werte der unten aufgeführten quadratischen ");
const QString kHelp2 = QStringLiteral(
    "Gleichungen und deren entsprechnde p-, q- bzw. a-, b-, c-Werte (grau hinterlegt)");
// Straight double quotes (U+0022) around the one word, nothing else.
const QString kWarning = QStringLiteral("Bitte auf keinen Fall ") + QChar(0x22) +
                         QStringLiteral("lösen") + QChar(0x22) +
                         QStringLiteral(
                             " drücken, ohne die entsprechenden die Werte "
                             "eingegeben zu haben!");
// Cleared captions and fields hold this single blank, not an empty string, which is why a solver
// run after a reset has a text to reject.
const QString kBlank = QStringLiteral(" ");

TEST_F(Form1Test, HelpWritesTheExplanationAndTheRedWarning) {
    Click(form->HilfeButton);
    Click(form->HilfeButton);  // twice is the same as once
    EXPECT_EQ(form->Anzeigelabel1->Caption(), kHelp1);
    EXPECT_EQ(form->Anzeigelabel2->Caption(), kHelp2);
    EXPECT_EQ(form->Anzeigepanel->Caption(), kWarning);
    EXPECT_EQ(form->Anzeigelabel1->FontSizePoints(), 12);
    EXPECT_EQ(form->Anzeigepanel->FontSizePoints(), 9);
    // 9 points are 12 pixels at 96 dots per inch: 9 x 96 / 72 = 12.
    EXPECT_EQ(form->Anzeigepanel->font().pixelSize(), 12);
    EXPECT_EQ(form->Anzeigepanel->FontColor(), clRed);
    EXPECT_TRUE(form->Anzeigepanel->font().bold());
    // Nothing was typed, so a text here could only come from the help command.
    for (TEdit* edit : {form->aEdit, form->bEdit, form->cEdit, form->pEdit, form->qEdit}) {
        EXPECT_EQ(edit->Text(), QString());
    }
    // Still the starting colour: a solver command would have changed it to clWindow or grey.
    EXPECT_EQ(form->pEdit->Color(), clHighlightText);
    EXPECT_EQ(Focused(), QStringLiteral("HilfeButton"));
}

TEST_F(Form1Test, InfoWritesTheCreditsAndTouchesNothingElse) {
    Type(form->pEdit, "2");
    Type(form->qEdit, "-3");
    // Solves with p = 2 and q = -3 first, so that there are a result, grey fields and written
    // coefficients for the info command to disturb.
    Press(Qt::Key_Return);
    const QString result = form->Anzeigepanel->Caption();
    Click(form->InfoButton);
    const QString first = form->Anzeigelabel1->Caption();
    const QString second = form->Anzeigelabel2->Caption();
    // One sentence over two lines: the author with an address in parentheses
    // runs on into the coursework, its date, teacher, school and town.
    EXPECT_TRUE(first.endsWith(kBlank));
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("\\(\\S+@example\\.org\\)"))));
    EXPECT_FALSE(second.isEmpty());
    EXPECT_TRUE(second.contains(QStringLiteral("Facharbeit")));
    EXPECT_TRUE(second.contains(QStringLiteral("Informatik")));
    EXPECT_TRUE(second.contains(QStringLiteral("Musterstadt")));
    EXPECT_EQ(form->Anzeigelabel1->FontSizePoints(), 10);
    EXPECT_EQ(form->Anzeigelabel2->FontSizePoints(), 10);
    EXPECT_EQ(form->Anzeigepanel->Caption(), result);
    EXPECT_EQ(form->aEdit->Color(), clInactiveCaptionText);
    // The p-q command had put p into b, as x^2 + px + q has a = 1, b = p and c = q.
    EXPECT_EQ(form->bEdit->Text(), QStringLiteral("2"));
}

enum class Step { Help, Info, Reset, Pq, Abc };

// One row of the table: the steps to run on filled fields, then the expected end state. Only the
// end is checked, so a row says nothing about the states in between.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
    // What the window shows at the end.
    QString labelText;  // null: not checked
    int labelPoints;
    QString panelText;
    int panelPoints;
    TColor panelColor;
    // Only a's text is compared: "1" as typed or as the p-q command writes it, or the blank after
    // a reset.
    QString aText;
    TColor aColor;
    TColor pColor;  // of pEdit, which starts on clHighlightText
    QString box;    // empty: none
};

// Found by gtest through the argument's namespace, so a failure shows the row's name instead of
// the raw bytes of the struct.
void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class CommandSequenceTest : public Form1Test, public ::testing::WithParamInterface<Sequence> {
  protected:
    // Help and reset go through their Alt keys, the other three through mouse clicks, so the
    // sequences mix both ways of giving a command.
    void Run(Step step) {
        switch (step) {
            case Step::Help:
                Press(Qt::Key_H, Qt::AltModifier);
                break;
            case Step::Info:
                Click(form->InfoButton);
                break;
            case Step::Reset:
                Press(Qt::Key_W, Qt::AltModifier);
                break;
            case Step::Pq:
                Click(form->PQButton);
                break;
            case Step::Abc:
                Click(form->abcButton);
                break;
        }
    }
};

// Both equations are filled with solvable numbers, so either solver succeeds unless a reset has
// blanked its fields first. Since a = 1 is also what the p-q command writes, a's text stays "1"
// until a reset.
TEST_P(CommandSequenceTest, LeavesTheWindowAsExpected) {
    const Sequence& s = GetParam();
    Type(form->aEdit, "1");
    Type(form->bEdit, "-3");
    Type(form->cEdit, "2");
    Type(form->pEdit, "2");
    Type(form->qEdit, "-3");
    // Nothing is restored between steps; each command meets the fonts, colours and texts the one
    // before it left.
    for (const Step step : s.steps) Run(step);

    // Tests for null, not empty: a row's {} gives a null QString and skips both labels, while an
    // empty literal would still be compared.
    if (!s.labelText.isNull()) {
        EXPECT_EQ(form->Anzeigelabel1->Caption(), s.labelText);
        EXPECT_EQ(form->Anzeigelabel2->Caption(), s.labelText);
    }
    EXPECT_EQ(form->Anzeigelabel1->FontSizePoints(), s.labelPoints);
    EXPECT_EQ(form->Anzeigelabel2->FontSizePoints(), s.labelPoints);
    EXPECT_EQ(form->Anzeigepanel->Caption(), s.panelText);
    // Size and colour tell the two solvers apart after help: the p-q command is expected to leave
    // 9 points and red, the a-b-c command to set 12 points and clWindowText.
    EXPECT_EQ(form->Anzeigepanel->FontSizePoints(), s.panelPoints);
    EXPECT_EQ(form->Anzeigepanel->FontColor(), s.panelColor);
    EXPECT_TRUE(form->Anzeigepanel->font().bold());
    EXPECT_EQ(form->aEdit->Text(), s.aText);
    // The three fields share one expected colour: grey once the p-q command has filled them,
    // clWindow once they were the input of the a-b-c command. A reset changes neither.
    for (TEdit* edit : {form->aEdit, form->bEdit, form->cEdit}) {
        EXPECT_EQ(edit->Color(), s.aColor) << edit->objectName().toStdString();
    }
    // p turns clWindow even when the command then fails on its blank text, so the inputs are
    // recoloured before they are read.
    EXPECT_EQ(form->pEdit->Color(), s.pColor);
    if (s.box.isEmpty()) {
        EXPECT_TRUE(boxes.empty());
    } else {
        // Fatal, since boxes[0] does not exist when no box was shown.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, s.box);
    }
}

// From p = 2, q = -3: -1 ± sqrt(1 + 3) gives 1 and -3.
const QString kPqResult = QStringLiteral("Es gibt zwei Lösungen. x1 ist 1 x2 ist -3");
// From a = 1, b = -3, c = 2: (3 ± sqrt(9 - 8)) / 2 gives 2 and 1.
const QString kAbcResult = QStringLiteral("Es gibt zwei Lösungen. x1 ist 2 x2 ist 1");
constexpr TColor kGrey = clInactiveCaptionText;
// The message quotes the field's text, here the blank that the reset left.
const QString kBlankRejected = QStringLiteral("' ' is not a valid floating point value.");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sequences, CommandSequenceTest,
    ::testing::Values(
        //       name                                    steps
        //       labels  pt  panel       pt  panel colour  a text  a, b, c  p        box
        Sequence{"HelpThenPqKeepsTheRedWarningFont",     {Step::Help, Step::Pq},
                 kBlank, 12, kPqResult,  9,  clRed,        "1",    kGrey,   clWindow, {}},
        Sequence{"HelpThenAbcRestoresThePanelFont",      {Step::Help, Step::Abc},
                 kBlank, 12, kAbcResult, 12, clWindowText, "1",    clWindow, kGrey, {}},
        Sequence{"InfoThenResetLeavesBlanksAtTenPoints", {Step::Info, Step::Reset},
                 kBlank, 10, kBlank,     12, clWindowText, kBlank, clWindow, clHighlightText, {}},
        Sequence{"ResetAfterPqKeepsTheGreyFields",       {Step::Pq, Step::Reset},
                 kBlank, 12, kBlank,     12, clWindowText, kBlank, kGrey,   clWindow, {}},
        Sequence{"HelpThenResetKeepsTheRedFont",         {Step::Help, Step::Reset},
                 kBlank, 12, kBlank,     9,  clRed,        kBlank, clWindow, clHighlightText, {}},
        Sequence{"ResetThenPqRejectsTheBlankP",          {Step::Reset, Step::Pq},
                 kBlank, 12, kBlank,     12, clWindowText, kBlank, clWindow, clWindow, kBlankRejected},
        Sequence{"ResetThenAbcRejectsTheBlankA",         {Step::Pq, Step::Reset, Step::Abc},
                 kBlank, 12, kBlank,     12, clWindowText, kBlank, clWindow, clWindow, kBlankRejected},
        Sequence{"InfoAfterAbcKeepsTheResult",           {Step::Abc, Step::Info},
                 {},     10, kAbcResult, 12, clWindowText, "1",    clWindow, kGrey, {}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });
// clang-format on

// Reset leaves one blank, and a number typed beside it is still read.
TEST_F(Form1Test, NumberTypedBesideTheResetBlankIsRead) {
    Press(Qt::Key_W, Qt::AltModifier);
    form->pEdit->setFocus(Qt::MouseFocusReason);
    // Moves the cursor behind the blank and drops any selection, so the digit joins the blank
    // instead of replacing it. In q the cursor goes to the front, which covers a blank on either
    // side of a number.
    form->pEdit->end(false);
    QTest::keyClicks(form->pEdit, "5");
    form->qEdit->setFocus(Qt::MouseFocusReason);
    form->qEdit->home(false);
    QTest::keyClicks(form->qEdit, "6");
    Press(Qt::Key_Return);
    EXPECT_TRUE(boxes.empty());
    // Solving leaves the input texts as typed, blanks included.
    EXPECT_EQ(form->pEdit->Text(), QStringLiteral(" 5"));
    EXPECT_EQ(form->qEdit->Text(), QStringLiteral("6 "));
    // With p = 5 and q = 6, -2.5 ± sqrt(6.25 - 6) gives -2 and -3.
    EXPECT_EQ(form->Anzeigepanel->Caption(),
              QStringLiteral("Es gibt zwei Lösungen. x1 ist -2 x2 ist -3"));
}

}  // namespace
