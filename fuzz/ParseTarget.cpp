// Reading arbitrary bytes. The first byte picks the separator ("," and "."
// pick themselves), the rest is the field text. Reading either gives a value
// or throws EConvertError quoting the text unchanged, never anything else; it
// leaves no flag set and the control word as it found it; and a value it
// gives is written, read and written again to the same text.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "numbers/NumberText.h"
#include "numbers/FloatingPointSetting.h"

namespace {

// Exception flags, stack fault and the error summary bit.
constexpr std::uint16_t kAnyFlag = 0xFF;

std::string Input(std::string_view text) {
    return Shown(std::string(text)) + " with '" + DecimalSeparator() + "'";
}

// The message holds the text exactly as given, whatever bytes it has.
bool QuotesUnchanged(std::string_view message, std::string_view text) {
    constexpr std::string_view kEnd = "' is not a valid floating point value";
    return message.size() == 1 + text.size() + kEnd.size() && message.front() == '\'' &&
           message.substr(1, text.size()) == text && message.substr(1 + text.size()) == kEnd;
}

bool Read(std::string_view text, Extended& value) {
    try {
        value = ParseNumberText(text);
        return true;
    } catch (const EConvertError& error) {
        Require(QuotesUnchanged(error.Message(), text), "the rejection misquotes the text",
                [&] { return Input(text) + ": " + Shown(error.Message()); });
        return false;
    } catch (const std::exception& error) {
        Finding("reading threw something else", Input(text) + ": " + error.what());
    } catch (...) {
        Finding("reading threw a non-standard object", Input(text));
    }
}

std::string Write(Extended value, std::string_view input) {
    std::string text = FormatNumberText(value);
    const std::uint16_t status = UnitStatus();
    Require((status & kFaultFlags) == 0, "writing raised a fault flag",
            [&] { return Input(input) + " -> " + Shown(text) + ", status " + Hex(status); });
    return text;
}

bool IsDenormalOrZero(Extended value) {
    return FieldsOf(value).biasedExponent == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SetDecimalSeparator(SeparatorFromByte(data[0]));
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    ResetFloatingPointState();
    const std::uint16_t control = UnitControl();
    Extended value = 0;
    const bool accepted = Read(text, value);
    const std::uint16_t status = UnitStatus();
    const std::uint16_t controlAfter = UnitControl();
    Require((status & kAnyFlag) == 0, "reading left a flag set",
            [&] { return Input(text) + ", status " + Hex(status); });
    Require(SameControl(controlAfter, control), "reading changed the control word",
            [&] { return Input(text) + ", control " + Hex(controlAfter); });
    if (!accepted) return 0;

    const std::string written = Write(value, text);
    Extended again = 0;
    Require(Read(written, again), "a written value does not read back",
            [&] { return Input(text) + " -> " + Shown(written); });
    // The one known exception: a normal value just above 2^-16382 can be
    // written as fifteen digits that lie below 2^-16382, and those read back
    // as a denormal, which is written as 0.
    if (!IsDenormalOrZero(value) && IsDenormalOrZero(again)) return 0;
    const std::string rewritten = Write(again, text);
    Require(rewritten == written, "writing a value read back changes the text",
            [&] { return Input(text) + " -> " + Shown(written) + " -> " + Shown(rewritten); });
    return 0;
}
