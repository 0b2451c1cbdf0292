// The two solver commands, driven through the window: fields typed, the
// command run by Enter or a click, and everything the window shows afterwards.

#include <cmath>

#include "Form1Fixture.h"
#include "numbers/FloatingPointSetting.h"

namespace {

struct PqCase {
    const char* p;
    const char* q;
    const char* a;
    const char* b;
    const char* c;
    const char* panel;
};

void PrintTo(const PqCase& c, std::ostream* os) {
    *os << "p=" << c.p << " q=" << c.q;
}

class PqCommandTest : public Form1Test, public ::testing::WithParamInterface<PqCase> {};

TEST_P(PqCommandTest, FillsTheGeneralFormAndWritesTheSolutions) {
    const PqCase& c = GetParam();
    Type(form->pEdit, QString::fromUtf8(c.p));
    Type(form->qEdit, QString::fromUtf8(c.q));
    Press(Qt::Key_Return);

    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_EQ(ran, QStringList{"PQButtonClick"});
    EXPECT_EQ(form->aEdit->Text(), QString::fromUtf8(c.a));
    EXPECT_EQ(form->bEdit->Text(), QString::fromUtf8(c.b));
    EXPECT_EQ(form->cEdit->Text(), QString::fromUtf8(c.c));
    EXPECT_EQ(form->pEdit->Text(), QString::fromUtf8(c.p));
    EXPECT_EQ(form->qEdit->Text(), QString::fromUtf8(c.q));
    EXPECT_EQ(form->Anzeigepanel->Caption(), QString::fromUtf8(c.panel));
    for (TEdit* filled : {form->aEdit, form->bEdit, form->cEdit}) {
        EXPECT_EQ(filled->Color(), clInactiveCaptionText) << filled->objectName().toStdString();
    }
    EXPECT_EQ(form->pEdit->Color(), clWindow);
    EXPECT_EQ(form->qEdit->Color(), clWindow);
    for (TLabel* label : {form->Anzeigelabel1, form->Anzeigelabel2}) {
        EXPECT_EQ(label->Caption(), QStringLiteral(" "));
        EXPECT_EQ(label->FontSizePoints(), 12);
    }
    // The pq command leaves the panel's starting font alone.
    EXPECT_EQ(form->Anzeigepanel->FontSizePoints(), 12);
    EXPECT_EQ(form->Anzeigepanel->FontColor(), clWindowText);
    EXPECT_EQ(Focused(), QStringLiteral("qEdit"));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PqCommandTest,
    ::testing::Values(
        PqCase{"2", "-3", "1", "2", "-3", "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"},
        PqCase{"-4", "4", "1", "-4", "4", "Es gibt eine Lösung. x ist 2"},
        PqCase{"1", "1", "1", "1", "1", "Es gibt keine Lösung"},
        PqCase{"3", "2,0", "1", "3", "2", "Es gibt zwei Lösungen. x1 ist -1 x2 ist -2"},
        PqCase{"-1", "0,25", "1", "-1", "0,25", "Es gibt eine Lösung. x ist 0,5"},
        PqCase{"1", "0", "1", "1", "0", "Es gibt zwei Lösungen. x1 ist 0 x2 ist -1"},
        // Both zero: the negated half is a negative zero, written without a sign.
        PqCase{"0", "0", "1", "0", "0", "Es gibt eine Lösung. x ist 0"},
        PqCase{"-0", "  2,50 ", "1", "0", "2,5", "Es gibt keine Lösung"},
        PqCase{"+3", "1E2", "1", "3", "100", "Es gibt keine Lösung"},
        PqCase{"1,23456789012345678", "0", "1", "1,23456789012346", "0",
               "Es gibt zwei Lösungen. x1 ist 0 x2 ist -1,23456789012346"},
        // D is below the double range; the answer follows the exact D = p^2 / 4.
        PqCase{"1E-170", "0", "1", "1E-170", "0", "Es gibt zwei Lösungen. x1 ist 0 x2 ist -1E-170"},
        PqCase{"1E-400", "-4", "1", "0", "-4", "Es gibt zwei Lösungen. x1 ist 2 x2 ist -2"},
        // q has no double and is shown as the stored 0; the answer follows what was
        // typed: x^2 + x + 10^-400 = 0 has x1 = -10^-400 - 10^-800 - ...
        PqCase{"1", "1E-400", "1", "1", "0", "Es gibt zwei Lösungen. x1 ist -1E-400 x2 ist -1"},
        PqCase{"2,6E154", "0", "1", "2,6E154", "0",
               "Es gibt zwei Lösungen. x1 ist 0 x2 ist -2,6E154"},
        // Nearly equal terms: each root is still the true one, rounded once.
        PqCase{"1E9", "1", "1", "1000000000", "1",
               "Es gibt zwei Lösungen. x1 ist -1E-9 x2 ist -1000000000"},
        PqCase{"-1E9", "1", "1", "-1000000000", "1",
               "Es gibt zwei Lösungen. x1 ist 1000000000 x2 ist 1E-9"},
        PqCase{"100000", "1", "1", "100000", "1",
               "Es gibt zwei Lösungen. x1 ist -1,0000000001E-5 x2 ist -99999,99999"}));

struct AbcCase {
    const char* a;
    const char* b;
    const char* c;
    const char* p;
    const char* q;
    const char* panel;
};

void PrintTo(const AbcCase& c, std::ostream* os) {
    *os << "a=" << c.a << " b=" << c.b << " c=" << c.c;
}

class AbcCommandTest : public Form1Test, public ::testing::WithParamInterface<AbcCase> {};

TEST_P(AbcCommandTest, FillsTheReducedFormAndWritesTheSolutions) {
    const AbcCase& c = GetParam();
    Type(form->aEdit, QString::fromUtf8(c.a));
    Type(form->bEdit, QString::fromUtf8(c.b));
    Type(form->cEdit, QString::fromUtf8(c.c));
    Click(form->abcButton);

    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_EQ(form->pEdit->Text(), QString::fromUtf8(c.p));
    EXPECT_EQ(form->qEdit->Text(), QString::fromUtf8(c.q));
    EXPECT_EQ(form->aEdit->Text(), QString::fromUtf8(c.a));
    EXPECT_EQ(form->Anzeigepanel->Caption(), QString::fromUtf8(c.panel));
    for (TEdit* read : {form->aEdit, form->bEdit, form->cEdit}) {
        EXPECT_EQ(read->Color(), clWindow) << read->objectName().toStdString();
    }
    EXPECT_EQ(form->pEdit->Color(), clInactiveCaptionText);
    EXPECT_EQ(form->qEdit->Color(), clInactiveCaptionText);
    EXPECT_EQ(form->Anzeigelabel1->Caption(), QStringLiteral(" "));
    EXPECT_EQ(form->Anzeigepanel->FontSizePoints(), 12);
    EXPECT_EQ(form->Anzeigepanel->FontColor(), clWindowText);
    EXPECT_TRUE(form->Anzeigepanel->font().bold());
    EXPECT_EQ(Focused(), QStringLiteral("abcButton"));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AbcCommandTest,
    ::testing::Values(
        AbcCase{"1", "-3", "2", "-3", "2", "Es gibt zwei Lösungen. x1 ist 2 x2 ist 1"},
        AbcCase{"2", "-2", "-4", "-1", "-2", "Es gibt zwei Lösungen. x1 ist 2 x2 ist -1"},
        AbcCase{"2", "4", "2", "2", "1", "Es gibt eine Lösung. x ist -1"},
        AbcCase{"1", "0", "1", "0", "1", "Es gibt keine Lösung"},
        AbcCase{"4", "2", "0", "0,5", "0", "Es gibt zwei Lösungen. x1 ist 0 x2 ist -0,5"},
        AbcCase{"-1", "0", "4", "0", "-4", "Es gibt zwei Lösungen. x1 ist -2 x2 ist 2"},
        // b = c = 0: the one solution may be a negative zero, written "0"; so is p.
        AbcCase{"-3", "0", "0", "0", "0", "Es gibt eine Lösung. x ist 0"},
        AbcCase{"3", "1", "-2", "0,333333333333333", "-0,666666666666667",
                "Es gibt zwei Lösungen. x1 ist 0,666666666666667 x2 ist -1"},
        // Quotients beyond the double range are shown, never rounded to double.
        AbcCase{"1E-300", "1", "1E300", "1E300", "1E600", "Es gibt keine Lösung"},
        // A subnormal a is stored without error; b / a and c / a lie beyond the double
        // range. The solutions follow the typed a: -1 - 10^-320 - ... and -10^320 + 1 + ...
        AbcCase{"1E-320", "1", "1", "1,00001113294126E320", "1,00001113294126E320",
                "Es gibt zwei Lösungen. x1 ist -1 x2 ist -1E320"},
        // Nearly equal terms: each root is still the true one, rounded once.
        AbcCase{"1", "1E9", "1", "1000000000", "1",
                "Es gibt zwei Lösungen. x1 ist -1E-9 x2 ist -1000000000"},
        AbcCase{"-2", "-2E9", "-2", "1000000000", "1",
                "Es gibt zwei Lösungen. x1 ist -1000000000 x2 ist -1E-9"},
        AbcCase{"1", "-100000", "1", "-100000", "1",
                "Es gibt zwei Lösungen. x1 ist 99999,99999 x2 ist 1,0000000001E-5"}));

}  // namespace
