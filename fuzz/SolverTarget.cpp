// The two solver commands on arbitrary field texts, run by their buttons on
// the real window (offscreen). The first byte picks the command (odd: abc,
// even: pq, so "a" and "p" pick themselves), the second the separator, and
// the rest is the field texts split at "|" (p|q or a|b|c; missing ones are
// empty, the last takes any further "|").
//
// Before each command the screen is set so that every change the command may
// or may not make shows: inputs on the grey it will replace, outputs on a
// third colour with marker texts, the help text in red 9 points in the panel,
// the credits at 10 points in the labels. Which step must fail, and with which
// box, is worked out here from the texts, and the screen afterwards is checked
// against the rules for that failure or for success: at most one box, the
// right one, and the unit back on its one control setting.

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "Wurzelix20.h"
#include "errors/Application.h"
#include "errors/ErrorReporting.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/NumberText.h"
#include "solver/ExactRoots.h"
#include "support/RootCheck.h"

namespace {

constexpr char kFieldSeparator = '|';
const QString kMarkers[3] = {QStringLiteral("vorher 1"), QStringLiteral("vorher 2"),
                             QStringLiteral("vorher 3")};
const std::string kCaption = "Wurzelix";

// Rounding to double overflows from 2^1024 - 2^970 on: above the largest
// double by half of its last place. That is (2^64 - 2^10) x 2^960.
const Extended kOverflowBound =
    ExtendedFromFields(false, kExtendedExponentBias + 1023, 0xFFFFFFFFFFFFFC00);

struct Box {
    std::string text;
    std::string caption;
};

std::vector<Box>& Boxes() {
    static std::vector<Box> boxes;
    return boxes;
}

TForm1& Window() {
    static TForm1* form = [] {
        static int argc = 1;
        static char name[] = "solver_fuzzer";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ResetFloatingPointState();
        // Lives for the whole run, like the program's own.
        auto* app = new TApplication(argc, argv);
        app->SetTitle(QString::fromStdString(kCaption));
        SetErrorBoxPresenter([](const std::string& text, const std::string& caption) {
            Boxes().push_back({text, caption});
        });
        auto* window = new TForm1;
        window->show();
        QApplication::processEvents();
        return window;
    }();
    return *form;
}

std::vector<std::string> SplitFields(std::string_view rest, std::size_t count) {
    std::vector<std::string> fields;
    while (fields.size() + 1 < count) {
        const std::size_t bar = rest.find(kFieldSeparator);
        if (bar == std::string_view::npos) break;
        fields.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    fields.emplace_back(rest);
    fields.resize(count);
    return fields;
}

std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The conversion message as the box shows it: a field text of more than 200
// characters by its first 100 and last 50, then the full stop.
std::string ConversionBox(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    std::string shown = text;
    if (starts.size() > 200) {
        shown = text.substr(0, starts[100]) + " \u2026 " + text.substr(starts[starts.size() - 50]);
    }
    return "'" + shown + "' is not a valid floating point value.";
}

enum class Stage { Done, BeforeOutputs, AtDivision };

struct Expected {
    Stage stage = Stage::Done;
    std::string box;
    std::array<double, 3> values{};
};

// Reads and rounds the inputs in the command's order; the first that fails decides.
bool ReadInputs(const std::vector<std::string>& texts, Expected& expected) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Extended value;
        try {
            value = ParseNumberText(texts[i]);
        } catch (const EConvertError&) {
            expected = {Stage::BeforeOutputs, ConversionBox(texts[i]), {}};
            return false;
        }
        if ((value < 0 ? -value : value) >= kOverflowBound) {
            expected = {Stage::BeforeOutputs, "Floating point overflow.", {}};
            return false;
        }
        expected.values[i] = static_cast<double>(value);
    }
    return true;
}

// D is stored as a double only to check that it fits.
bool StoreD(Extended D, Expected& expected) {
    if ((D < 0 ? -D : D) >= kOverflowBound) {
        expected = {Stage::BeforeOutputs, "Floating point overflow.", {}};
        return false;
    }
    return true;
}

Expected ExpectPq(const std::vector<std::string>& texts) {
    Expected expected;
    if (!ReadInputs(texts, expected)) return expected;
    const Extended half = Extended(expected.values[0]) * Extended(0.5);
    StoreD(half * half - expected.values[1], expected);
    return expected;
}

Expected ExpectAbc(const std::vector<std::string>& texts) {
    Expected expected;
    if (!ReadInputs(texts, expected)) return expected;
    const auto [a, b, c] = expected.values;
    const Extended D = Extended(b) * Extended(b) - (Extended(a) * Extended(4)) * Extended(c);
    if (!StoreD(D, expected)) return expected;
    if (a == 0) {
        expected.stage = Stage::AtDivision;
        expected.box =
            b == 0 ? "Invalid floating point operation." : "Floating point division by zero.";
    }
    return expected;
}

std::string Number(Extended value) {
    return FormatNumberText(value);
}

// The sentence must be the exact solver's answer, and that answer must pass
// the exact check on the coefficients as typed: the count by the exact sign
// of D, each solution the 80-bit value nearest to a root.
void CheckSentence(const std::string& panel, const std::vector<std::string>& texts, bool abc,
                   const std::string& input) {
    const char separator = DecimalSeparator();
    const std::optional<ExactRoots> solved =
        abc ? SolveAbcExactly(texts[0], texts[1], texts[2], separator)
            : SolvePqExactly(texts[0], texts[1], separator);
    Require(solved.has_value(), "the exact solver gave no answer", [&] { return input; });
    ExactQuadratic equation;
    if (abc) {
        equation.a = ValueOfAcceptedText(texts[0], separator);
        equation.b = ValueOfAcceptedText(texts[1], separator);
        equation.c = ValueOfAcceptedText(texts[2], separator);
    } else {
        mpq_set_ui(equation.a.get(), 1, 1);
        equation.b = ValueOfAcceptedText(texts[0], separator);
        equation.c = ValueOfAcceptedText(texts[1], separator);
    }
    const std::string fault = SolutionFault(equation, solved->count, solved->x1, solved->x2);
    Require(fault.empty(), "the solutions do not answer the typed equation",
            [&] { return input + ": " + fault; });
    const std::string wanted = solved->count == 0 ? "Es gibt keine Lösung"
                               : solved->count == 1
                                   ? "Es gibt eine Lösung. x ist " + Number(solved->x1)
                                   : "Es gibt zwei Lösungen. x1 ist " + Number(solved->x1) +
                                         " x2 ist " + Number(solved->x2);
    Require(panel == wanted, "wrong sentence",
            [&] { return input + ": panel " + Shown(panel) + " instead of " + Shown(wanted); });
}

struct Fields {
    std::array<TEdit*, 3> inputs;
    std::array<TEdit*, 3> outputs;
};

void PrepareScreen(TForm1& form, const Fields& fields, const std::vector<std::string>& texts) {
    form.HilfeButtonClick(nullptr);
    form.InfoButtonClick(nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        if (TEdit* input = fields.inputs[i]) {
            input->SetColor(clInactiveCaptionText);
            input->SetText(
                i < texts.size()
                    ? QString::fromUtf8(texts[i].data(), static_cast<qsizetype>(texts[i].size()))
                    : QString());
        }
        if (TEdit* output = fields.outputs[i]) {
            output->SetColor(clHighlightText);
            output->SetText(kMarkers[i]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    TForm1& form = Window();
    const bool abc = (data[0] & 1) != 0;
    SetDecimalSeparator(SeparatorFromByte(data[1]));
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t count = abc ? 3 : 2;
    const Fields fields =
        abc ? Fields{{form.aEdit, form.bEdit, form.cEdit}, {form.pEdit, form.qEdit, nullptr}}
            : Fields{{form.pEdit, form.qEdit, nullptr}, {form.aEdit, form.bEdit, form.cEdit}};

    ResetFloatingPointState();
    PrepareScreen(form, fields, SplitFields(rest, count));
    const QString panelBefore = form.Anzeigepanel->Caption();
    // What the fields hold is what the command reads.
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) texts.push_back(Utf8(fields.inputs[i]->Text()));
    std::string input = std::string(abc ? "abc" : "pq") + " with '" + DecimalSeparator() + "'";
    // Appended piece by piece: GCC 12 at -O3 reports a bogus overlap in
    // `" " + std::string&&` (-Wrestrict, GCC bug 105651).
    for (const std::string& text : texts) input.append(" ").append(Shown(text));
    const Expected expected = abc ? ExpectAbc(texts) : ExpectPq(texts);

    Boxes().clear();
    (abc ? form.abcButton : form.PQButton)->Click();

    const std::uint16_t control = UnitControl();
    Require(SameControl(control, kUnitSetting), "the control word changed",
            [&] { return input + ": " + Hex(control); });
    const std::vector<Box> boxes = Boxes();
    Require(boxes.size() <= 1, "more than one box", [&] { return input; });
    const std::string box = boxes.empty() ? std::string() : boxes[0].text;
    Require(box == expected.box, "wrong box",
            [&] { return input + ": " + Shown(box) + " instead of " + Shown(expected.box); });
    Require(boxes.empty() || boxes[0].caption == kCaption, "wrong caption",
            [&] { return input + ": " + Shown(boxes[0].caption); });

    for (TLabel* label : {form.Anzeigelabel1, form.Anzeigelabel2}) {
        Require(label->Caption() == QStringLiteral(" ") && label->FontSizePoints() == 12,
                "a message label is not cleared at 12 points", [&] { return input; });
    }
    for (std::size_t i = 0; i < count; ++i) {
        Require(fields.inputs[i]->Color() == clWindow && Utf8(fields.inputs[i]->Text()) == texts[i],
                "an input field changed other than to clWindow", [&] { return input; });
    }

    const bool done = expected.stage == Stage::Done;
    const TColor outputColor =
        expected.stage == Stage::BeforeOutputs ? clHighlightText : clInactiveCaptionText;
    const auto [x, y, z] = expected.values;
    // pq: a = 1, b = p, c = q; abc: p = b/a, q = c/a (80-bit, never rounded to double).
    const std::array<std::string, 3> outputTexts =
        abc ? std::array<std::string, 3>{done ? Number(y / static_cast<Extended>(x)) : "",
                                         done ? Number(z / static_cast<Extended>(x)) : "", ""}
            : std::array<std::string, 3>{Number(1), Number(x), Number(y)};
    for (std::size_t i = 0; i < 3; ++i) {
        TEdit* output = fields.outputs[i];
        if (!output) continue;
        const std::string shown = Utf8(output->Text());
        const std::string wanted = done ? outputTexts[i] : Utf8(kMarkers[i]);
        Require(output->Color() == outputColor && shown == wanted, "wrong output field", [&] {
            return input + ": " + Shown(shown) + " on colour " +
                   std::to_string(static_cast<int>(output->Color())) + " instead of " +
                   Shown(wanted) + " on " + std::to_string(static_cast<int>(outputColor));
        });
    }

    const std::string panel = Utf8(form.Anzeigepanel->Caption());
    const bool newFont = abc && done;
    Require(form.Anzeigepanel->FontSizePoints() == (newFont ? 12 : 9) &&
                form.Anzeigepanel->FontColor() == (newFont ? clWindowText : clRed),
            "wrong panel font", [&] { return input; });
    if (!done) {
        Require(form.Anzeigepanel->Caption() == panelBefore, "the panel changed on a failure",
                [&] { return input + ": " + Shown(panel); });
    } else {
        CheckSentence(panel, texts, abc, input);
    }

    // Paint what the command left, hostile texts included.
    QApplication::processEvents();
    return 0;
}
