// The two solver commands, driven through the window: fields typed, the
// command run by Enter or a click, and everything the window shows afterwards.

#include <ostream>
#include <string>
#include <vector>

#include "Form1Fixture.h"

namespace {

enum class Command { Pq, Abc };

using Field = TEdit* TForm1::*;

// The fields a command reads and those it fills, in order, its handler, and
// the control with the focus afterwards: the pq command runs by Enter from
// the last field typed, the abc command by a click on its button.
struct CommandFields {
    const char* handler;
    std::vector<Field> read;
    std::vector<Field> filled;
    const char* focusAfter;
};

const CommandFields& FieldsOf(Command command) {
    static const CommandFields pq{"PQButtonClick",
                                  {&TForm1::pEdit, &TForm1::qEdit},
                                  {&TForm1::aEdit, &TForm1::bEdit, &TForm1::cEdit},
                                  "qEdit"};
    static const CommandFields abc{"abcButtonClick",
                                   {&TForm1::aEdit, &TForm1::bEdit, &TForm1::cEdit},
                                   {&TForm1::pEdit, &TForm1::qEdit},
                                   "abcButton"};
    return command == Command::Pq ? pq : abc;
}

struct Solve {
    const char* name;
    Command command;
    std::vector<const char*> typed;   // p, q or a, b, c
    std::vector<const char*> filled;  // a, b, c or p, q
    const char* panel;
};

void PrintTo(const Solve& s, std::ostream* os) {
    *os << s.name;
}

class SolveTest : public Form1Test, public ::testing::WithParamInterface<Solve> {};

TEST_P(SolveTest, FillsTheOtherFormAndWritesTheSolutions) {
    const Solve& s = GetParam();
    const CommandFields& fields = FieldsOf(s.command);
    ASSERT_EQ(s.typed.size(), fields.read.size());
    ASSERT_EQ(s.filled.size(), fields.filled.size());
    for (std::size_t i = 0; i < s.typed.size(); ++i) {
        Type(form.get()->*fields.read[i], QString::fromUtf8(s.typed[i]));
    }
    if (s.command == Command::Pq) {
        Press(Qt::Key_Return);
    } else {
        Click(form->abcButton);
    }

    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_EQ(ran, QStringList{QString::fromLatin1(fields.handler)});
    for (std::size_t i = 0; i < s.typed.size(); ++i) {
        const TEdit* read = form.get()->*fields.read[i];
        EXPECT_EQ(read->Text(), QString::fromUtf8(s.typed[i])) << read->objectName().toStdString();
        EXPECT_EQ(read->Color(), clWindow) << read->objectName().toStdString();
    }
    for (std::size_t i = 0; i < s.filled.size(); ++i) {
        const TEdit* filled = form.get()->*fields.filled[i];
        EXPECT_EQ(filled->Text(), QString::fromUtf8(s.filled[i]))
            << filled->objectName().toStdString();
        EXPECT_EQ(filled->Color(), clInactiveCaptionText) << filled->objectName().toStdString();
    }
    EXPECT_EQ(form->Anzeigepanel->Caption(), QString::fromUtf8(s.panel));
    for (TLabel* label : {form->Anzeigelabel1, form->Anzeigelabel2}) {
        EXPECT_EQ(label->Caption(), QStringLiteral(" "));
        EXPECT_EQ(label->FontSizePoints(), 12);
    }
    // Started on a fresh window: the panel keeps its starting font.
    EXPECT_EQ(form->Anzeigepanel->FontSizePoints(), 12);
    EXPECT_EQ(form->Anzeigepanel->FontColor(), clWindowText);
    EXPECT_TRUE(form->Anzeigepanel->font().bold());
    EXPECT_EQ(Focused(), QString::fromLatin1(fields.focusAfter));
}

constexpr Command kPq = Command::Pq;
constexpr Command kAbc = Command::Abc;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, SolveTest,
    ::testing::Values(
        Solve{"Pq_TwoSolutions", kPq, {"2", "-3"}, {"1", "2", "-3"},
              "Es gibt zwei Lösungen. x1 ist 1 x2 ist -3"},
        Solve{"Pq_OneSolution", kPq, {"-4", "4"}, {"1", "-4", "4"}, "Es gibt eine Lösung. x ist 2"},
        Solve{"Pq_NoSolution", kPq, {"1", "1"}, {"1", "1", "1"}, "Es gibt keine Lösung"},
        Solve{"Pq_TrailingZeroDropped", kPq, {"3", "2,0"}, {"1", "3", "2"},
              "Es gibt zwei Lösungen. x1 ist -1 x2 ist -2"},
        Solve{"Pq_FractionalSolution", kPq, {"-1", "0,25"}, {"1", "-1", "0,25"},
              "Es gibt eine Lösung. x ist 0,5"},
        Solve{"Pq_ZeroIsASolution", kPq, {"1", "0"}, {"1", "1", "0"},
              "Es gibt zwei Lösungen. x1 ist 0 x2 ist -1"},
        // Both zero: the negated half is a negative zero, written without a sign.
        Solve{"Pq_BothZero", kPq, {"0", "0"}, {"1", "0", "0"}, "Es gibt eine Lösung. x ist 0"},
        Solve{"Pq_NegativeZeroAndBlanks", kPq, {"-0", "  2,50 "}, {"1", "0", "2,5"},
              "Es gibt keine Lösung"},
        Solve{"Pq_PlusSignAndExponent", kPq, {"+3", "1E2"}, {"1", "3", "100"},
              "Es gibt keine Lösung"},
        Solve{"Pq_EighteenDigitsShownAsFifteen", kPq, {"1,23456789012345678", "0"},
              {"1", "1,23456789012346", "0"},
              "Es gibt zwei Lösungen. x1 ist 0 x2 ist -1,23456789012346"},
        // D is below the double range; the answer follows the exact D = p^2 / 4.
        Solve{"Pq_DiscriminantBelowTheDoubleRange", kPq, {"1E-170", "0"}, {"1", "1E-170", "0"},
              "Es gibt zwei Lösungen. x1 ist 0 x2 ist -1E-170"},
        Solve{"Pq_PBelowTheDoubleRange", kPq, {"1E-400", "-4"}, {"1", "0", "-4"},
              "Es gibt zwei Lösungen. x1 ist 2 x2 ist -2"},
        // q has no double and is shown as the stored 0; the answer follows what was
        // typed: x^2 + x + 10^-400 = 0 has x1 = -10^-400 - 10^-800 - ...
        Solve{"Pq_QBelowTheDoubleRange", kPq, {"1", "1E-400"}, {"1", "1", "0"},
              "Es gibt zwei Lösungen. x1 ist -1E-400 x2 ist -1"},
        Solve{"Pq_LargeP", kPq, {"2,6E154", "0"}, {"1", "2,6E154", "0"},
              "Es gibt zwei Lösungen. x1 ist 0 x2 ist -2,6E154"},
        // Nearly equal terms: each root is still the true one, rounded once.
        Solve{"Pq_NearlyEqualTerms", kPq, {"1E9", "1"}, {"1", "1000000000", "1"},
              "Es gibt zwei Lösungen. x1 ist -1E-9 x2 ist -1000000000"},
        Solve{"Pq_NearlyEqualTermsNegativeP", kPq, {"-1E9", "1"}, {"1", "-1000000000", "1"},
              "Es gibt zwei Lösungen. x1 ist 1000000000 x2 ist 1E-9"},
        Solve{"Pq_NearlyEqualTermsFiveDigitP", kPq, {"100000", "1"}, {"1", "100000", "1"},
              "Es gibt zwei Lösungen. x1 ist -1,0000000001E-5 x2 ist -99999,99999"},

        Solve{"Abc_TwoSolutions", kAbc, {"1", "-3", "2"}, {"-3", "2"},
              "Es gibt zwei Lösungen. x1 ist 2 x2 ist 1"},
        Solve{"Abc_TwoSolutionsWithATwo", kAbc, {"2", "-2", "-4"}, {"-1", "-2"},
              "Es gibt zwei Lösungen. x1 ist 2 x2 ist -1"},
        Solve{"Abc_OneSolution", kAbc, {"2", "4", "2"}, {"2", "1"},
              "Es gibt eine Lösung. x ist -1"},
        Solve{"Abc_NoSolution", kAbc, {"1", "0", "1"}, {"0", "1"}, "Es gibt keine Lösung"},
        Solve{"Abc_ZeroIsASolution", kAbc, {"4", "2", "0"}, {"0,5", "0"},
              "Es gibt zwei Lösungen. x1 ist 0 x2 ist -0,5"},
        Solve{"Abc_NegativeA", kAbc, {"-1", "0", "4"}, {"0", "-4"},
              "Es gibt zwei Lösungen. x1 ist -2 x2 ist 2"},
        // b = c = 0: the one solution may be a negative zero, written "0"; so is p.
        Solve{"Abc_BAndCZero", kAbc, {"-3", "0", "0"}, {"0", "0"}, "Es gibt eine Lösung. x ist 0"},
        Solve{"Abc_Thirds", kAbc, {"3", "1", "-2"}, {"0,333333333333333", "-0,666666666666667"},
              "Es gibt zwei Lösungen. x1 ist 0,666666666666667 x2 ist -1"},
        // Quotients beyond the double range are shown, never rounded to double.
        Solve{"Abc_QuotientsBeyondTheDoubleRange", kAbc, {"1E-300", "1", "1E300"},
              {"1E300", "1E600"}, "Es gibt keine Lösung"},
        // A subnormal a is stored without error; b / a and c / a lie beyond the double
        // range. The solutions follow the typed a: -1 - 10^-320 - ... and -10^320 + 1 + ...
        Solve{"Abc_SubnormalA", kAbc, {"1E-320", "1", "1"},
              {"1,00001113294126E320", "1,00001113294126E320"},
              "Es gibt zwei Lösungen. x1 ist -1 x2 ist -1E320"},
        // Nearly equal terms: each root is still the true one, rounded once.
        Solve{"Abc_NearlyEqualTerms", kAbc, {"1", "1E9", "1"}, {"1000000000", "1"},
              "Es gibt zwei Lösungen. x1 ist -1E-9 x2 ist -1000000000"},
        Solve{"Abc_NearlyEqualTermsNegativeA", kAbc, {"-2", "-2E9", "-2"}, {"1000000000", "1"},
              "Es gibt zwei Lösungen. x1 ist -1000000000 x2 ist -1E-9"},
        Solve{"Abc_NearlyEqualTermsFiveDigitB", kAbc, {"1", "-100000", "1"}, {"-100000", "1"},
              "Es gibt zwei Lösungen. x1 ist 99999,99999 x2 ist 1,0000000001E-5"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
