// Textbook equations typed as a pupil would, with either decimal separator.
// Their coefficients are decimal fractions with no exact double, and the
// answers must follow the decimal values: a double root stays one root, a
// near miss stays without a solution.

#include <array>
#include <cstdlib>
#include <string>

#include "Form1Fixture.h"
#include "numbers/NumberText.h"

namespace {

// Decides in Solve which fields are typed into and which button is clicked: two fields for Pq,
// three for Abc.
enum class Formula { Pq, Abc };

// One row of the table: an equation as typed and the caption it must produce. The numbers in
// fields and panel have to be written with the row's own separator.
struct TextbookCase {
    const char* name;
    char separator;
    Formula formula;
    // A Pq row gives only two strings, so aggregate initialisation leaves the third pointer null.
    // Code that walks the array has to allow for that.
    std::array<const char*, 3> fields;  // p, q or a, b, c
    const char* panel;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row prints as its equation, for
// example: pq ',' 0,6 0,09.
void PrintTo(const TextbookCase& c, std::ostream* os) {
    *os << (c.formula == Formula::Pq ? "pq" : "abc") << " '" << c.separator << "'";
    for (const char* field : c.fields) {
        if (field) *os << ' ' << field;
    }
}

class TextbookTest : public Form1Test {
  protected:
    // Puts the comma back after a test, so a row with '.' does not pass its separator on. The test
    // over the squares of tenths types commas without choosing a separator itself and relies on
    // this.
    void TearDown() override {
        SetDecimalSeparator(',');
        Form1Test::TearDown();
    }

    // Takes the route a user takes: fill the fields, click the formula's button, read the result
    // panel. For Pq the third entry is never read and may be null. One test calls this repeatedly
    // on the same form, so typing must replace what a field held before.
    QString Solve(Formula formula, const std::array<const char*, 3>& fields) {
        if (formula == Formula::Pq) {
            Type(form->pEdit, QString::fromUtf8(fields[0]));
            Type(form->qEdit, QString::fromUtf8(fields[1]));
            Click(form->PQButton);
        } else {
            Type(form->aEdit, QString::fromUtf8(fields[0]));
            Type(form->bEdit, QString::fromUtf8(fields[1]));
            Type(form->cEdit, QString::fromUtf8(fields[2]));
            Click(form->abcButton);
        }
        return form->Anzeigepanel->Caption();
    }
};

class TextbookTableTest : public TextbookTest,
                          public ::testing::WithParamInterface<TextbookCase> {};

TEST_P(TextbookTableTest, AnswersTheEquationAsTyped) {
    const TextbookCase& c = GetParam();
    // Has to come before Solve, because both the typed numbers and the numbers in the answer are
    // written with this separator.
    SetDecimalSeparator(c.separator);
    EXPECT_EQ(Solve(c.formula, c.fields), QString::fromUtf8(c.panel));
    EXPECT_TRUE(boxes.empty());
}

using enum Formula;

// x1 is the root taken with the plus sign, so it is the larger one only while a is positive. For
// -1, 0,5, 0,5 the discriminant is 2,25 with root 1,5, giving x1 = (-0,5 + 1,5) / -2 = -0,5 and x2
// = (-0,5 - 1,5) / -2 = 1. The rows just above a double root differ in digits a double can't hold:
// 1,000000000000000000000001 would be stored as 1, and the answer would wrongly be one solution.
INSTANTIATE_TEST_SUITE_P(
    Exercises, TextbookTableTest,
    ::testing::Values(
        // Double roots: (x + 0,3)^2, (10x + 3)^2, (x + 0,1)^2, (x - 0,123)^2, (2x - 1,1)^2.
        TextbookCase{
            "PqDoubleRootMinus0_3", ',', Pq, {"0,6", "0,09"}, "Es gibt eine Lösung. x ist -0,3"},
        TextbookCase{"AbcDoubleRootMinus0_3",
                     ',',
                     Abc,
                     {"100", "60", "9"},
                     "Es gibt eine Lösung. x ist -0,3"},
        TextbookCase{
            "PqDoubleRootMinus0_1", ',', Pq, {"0,2", "0,01"}, "Es gibt eine Lösung. x ist -0,1"},
        TextbookCase{"PqDoubleRoot0_123",
                     ',',
                     Pq,
                     {"-0,246", "0,015129"},
                     "Es gibt eine Lösung. x ist 0,123"},
        TextbookCase{"AbcDoubleRoot0_55",
                     ',',
                     Abc,
                     {"4", "-4,4", "1,21"},
                     "Es gibt eine Lösung. x ist 0,55"},
        // Two decimal roots: (x - 0,2)(x - 0,1), 8(x - 1,25)(x + 0,5), -(x - 1)(x + 0,5).
        TextbookCase{"PqRoots0_2And0_1",
                     ',',
                     Pq,
                     {"-0,3", "0,02"},
                     "Es gibt zwei Lösungen. x1 ist 0,2 x2 ist 0,1"},
        TextbookCase{"AbcRoots1_25AndMinus0_5",
                     ',',
                     Abc,
                     {"8", "-6", "-5"},
                     "Es gibt zwei Lösungen. x1 ist 1,25 x2 ist -0,5"},
        TextbookCase{"AbcRootsMinus0_5And1",
                     ',',
                     Abc,
                     {"-1", "0,5", "0,5"},
                     "Es gibt zwei Lösungen. x1 ist -0,5 x2 ist 1"},
        // Near-double roots r and r + 10^-k.
        TextbookCase{"PqRootsATenThousandthApart",
                     ',',
                     Pq,
                     {"-0,6001", "0,09003"},
                     "Es gibt zwei Lösungen. x1 ist 0,3001 x2 ist 0,3"},
        TextbookCase{"PqRootsATenMillionthApart",
                     ',',
                     Pq,
                     {"-3,0000001", "2,25000015"},
                     "Es gibt zwei Lösungen. x1 ist 1,5000001 x2 ist 1,5"},
        TextbookCase{"PqRootsATrillionthApart",
                     ',',
                     Pq,
                     {"-4,000000000001", "4,000000000002"},
                     "Es gibt zwei Lösungen. x1 ist 2,000000000001 x2 ist 2"},
        // Near misses: a double root moved up by a little has no solution, moved
        // down it has two, -0,3 +/- 10^-5.
        TextbookCase{
            "PqJustAboveADoubleRoot", ',', Pq, {"0,6", "0,0900000001"}, "Es gibt keine Lösung"},
        TextbookCase{"PqBarelyAboveADoubleRoot",
                     ',',
                     Pq,
                     {"0,2", "0,0100000000000000001"},
                     "Es gibt keine Lösung"},
        TextbookCase{"AbcBarelyAboveADoubleRoot",
                     ',',
                     Abc,
                     {"1", "-2", "1,000000000000000000000001"},
                     "Es gibt keine Lösung"},
        TextbookCase{"PqJustBelowADoubleRoot",
                     ',',
                     Pq,
                     {"0,6", "0,0899999999"},
                     "Es gibt zwei Lösungen. x1 ist -0,29999 x2 ist -0,30001"},
        // The other separator.
        TextbookCase{"PointPqDoubleRootMinus0_3",
                     '.',
                     Pq,
                     {"0.6", "0.09"},
                     "Es gibt eine Lösung. x ist -0.3"},
        TextbookCase{"PointAbcDoubleRootMinus0_3",
                     '.',
                     Abc,
                     {"100", "60", "9"},
                     "Es gibt eine Lösung. x ist -0.3"},
        TextbookCase{"PointPqRoots0_2And0_1",
                     '.',
                     Pq,
                     {"-0.3", "0.02"},
                     "Es gibt zwei Lösungen. x1 ist 0.2 x2 ist 0.1"},
        TextbookCase{"PointAbcRoots2And1",
                     '.',
                     Abc,
                     {"0.01", "-0.03", "0.02"},
                     "Es gibt zwei Lösungen. x1 ist 2 x2 ist 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// n / 10^places as the shortest decimal text with a comma.
std::string DecimalText(int n, int places) {
    // Works on the digits alone, with no division, so the text is exact. The sign is left out here
    // and put back at the end.
    std::string digits = std::to_string(std::abs(n));
    if (static_cast<int>(digits.size()) <= places) {
        // Pads with zeros until one digit is left to stand before the comma: 9 with two places
        // becomes "009", which splits into "0" and "09" and reads 0,09.
        digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(places));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // When only zeros followed the comma, the comma goes too: 100 with two places splits into "1"
    // and "00" and reads 1.
    if (!fraction.empty()) text += "," + fraction;
    // Zero takes no minus sign, so k = 0 below yields plain "0" for p, q and the root.
    return (n < 0 ? "-" : "") + text;
}

// (x - r)^2 = x^2 - 2r x + r^2 for r = -9,9 ... 9,9 in steps of 0,1: one
// solution each, r itself.
TEST_F(TextbookTest, EverySquareOfATenthHasItsOneSolution) {
    // Counts in whole tenths, so no rounding error builds up over the 199 steps. For k = -3, p is
    // 6 tenths, "0,6", q is 9 hundredths, "0,09", and the expected root is "-0,3".
    for (int k = -99; k <= 99; ++k) {
        const std::string p = DecimalText(-2 * k, 1);
        const std::string q = DecimalText(k * k, 2);
        // The array holds bare pointers into p and q, which live until the end of this pass and so
        // outlast the call.
        EXPECT_EQ(Solve(Pq, {p.c_str(), q.c_str(), nullptr}),
                  QString::fromStdString("Es gibt eine Lösung. x ist " + DecimalText(k, 1)))
            << "p=" << p << " q=" << q;
    }
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
