/*
 * Decodes terminal bytes into a QString and encodes text back, with a way to carry bytes that are
 * no text. DecodeTerminalText turns such a byte into a lone low surrogate; EncodeTerminalText
 * turns that unit into the same byte again, while EscapeControls spells it out for display. The
 * two conversions go through CodesetConversion and take ASCII when the codeset cannot be opened,
 * except that decoding UTF-8 uses its own stricter check.
 */
#include "TerminalEncoding.h"

#include <QByteArray>
#include <string_view>

#include "TerminalCodeset.h"

namespace {

// Well-formed UTF-16 has a low surrogate only as the second half of a pair, so a lone one cannot
// be mistaken for decoded text.
constexpr char16_t kFirstKeptByte = 0xDC00;

// What a typewriter writes for a character that the codeset lacks.
std::string_view Replacement(char32_t character) {
    // Asked only after the character itself failed to convert, so "ä" stays "ä" in Latin-1 and
    // becomes "ae" in ASCII.
    switch (character) {
        case U'\u201E':  // „
        case U'\u201C':  // “
        case U'\u201D':  // ”
        case U'\u00AB':  // «
        case U'\u00BB':  // »
            return "\"";
        case U'\u201A':  // ‚
        case U'\u2018':  // ‘
        case U'\u2019':  // ’
            return "'";
        case U'\u2026':  // …
            return "...";
        case U'\u2013':  // –
        case U'\u2014':  // —
            return "-";
        case U'\u00A0':  // no-break space
            return " ";
        case U'\u00E4':
            return "ae";
        case U'\u00F6':
            return "oe";
        case U'\u00FC':
            return "ue";
        case U'\u00C4':
            return "Ae";
        case U'\u00D6':
            return "Oe";
        case U'\u00DC':
            return "Ue";
        case U'\u00DF':
            return "ss";
        default:
            return "?";
    }
}

// Looks at the range alone, so callers must step over whole pairs first: U+1F4A9 is D83D DCA9, and
// its second unit would pass here.
bool IsKeptByte(char16_t unit) {
    return unit >= kFirstKeptByte && unit <= kFirstKeptByte + 0xFF;
}

// The length of the well-formed UTF-8 sequence `bytes` starts with (Unicode's
// table of them: no overlong form, no surrogate, nothing beyond U+10FFFF), 0
// when it starts with none. The C library's conversion from UTF-8 lets
// sequences beyond U+10FFFF through.
std::size_t Utf8SequenceLength(std::string_view bytes) {
    // Past the end this gives 0, which lies in no range tested below, so a sequence cut short
    // yields length 0.
    const auto at = [&](std::size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    // The second byte in [low, high], any further ones continuation bytes.
    const auto sequence = [&](std::size_t length, unsigned low, unsigned high) -> std::size_t {
        if (at(1) < low || at(1) > high) return 0;
        for (std::size_t i = 2; i < length; ++i) {
            if (at(i) < 0x80 || at(i) > 0xBF) return 0;
        }
        return length;
    };
    const unsigned lead = at(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return sequence(2, 0x80, 0xBF);
    if (lead == 0xE0) return sequence(3, 0xA0, 0xBF);
    // Must come before the E1 to EF test, which would let ED A0 to ED BF, the surrogates, through.
    if (lead == 0xED) return sequence(3, 0x80, 0x9F);
    if (lead >= 0xE1 && lead <= 0xEF) return sequence(3, 0x80, 0xBF);
    if (lead == 0xF0) return sequence(4, 0x90, 0xBF);
    if (lead >= 0xF1 && lead <= 0xF3) return sequence(4, 0x80, 0xBF);
    if (lead == 0xF4) return sequence(4, 0x80, 0x8F);
    return 0;
}

bool IsUtf8(const std::string& codeset) {
    // "utf8", "UTF8" and "utf-8" all count.
    QString name = QString::fromStdString(codeset).toUpper();
    name.remove(u'-');
    return name == u"UTF8";
}

QChar KeptByte(char byte) {
    // Without the unsigned cast a signed char F6 would be -10 and give DBF6, a high surrogate.
    return QChar(static_cast<char16_t>(kFirstKeptByte + static_cast<unsigned char>(byte)));
}

bool IsControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// `byte` must not exceed 0xFF, or the first digit is read beyond the table.
void AppendEscaped(QString& text, unsigned byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    text += u"\\x";
    text += QLatin1Char(kDigits[byte >> 4]);
    text += QLatin1Char(kDigits[byte & 0xF]);
}

}  // namespace

std::string EncodeTerminalText(const QString& text, const std::string& codeset) {
    CodesetConversion toTerminal(codeset.c_str(), "UTF-8");
    CodesetConversion toAscii(AsciiCodeset(), "UTF-8");
    CodesetConversion& conversion = toTerminal.Opened() ? toTerminal : toAscii;
    std::string encoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One character at a time, so that a failed conversion replaces that character alone.
        const char16_t unit = text[i].unicode();
        // Pairs are taken whole below, so a low surrogate met here stands alone.
        if (IsKeptByte(unit)) {
            encoded += static_cast<char>(unit - kFirstKeptByte);
            continue;
        }
        const qsizetype length = QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                                         QChar::isLowSurrogate(text[i + 1].unicode())
                                     ? 2
                                     : 1;
        const QByteArray utf8 = text.mid(i, length).toUtf8();
        const char32_t character =
            length == 2 ? QChar::surrogateToUcs4(unit, text[i + 1].unicode()) : unit;
        // Skips the second half of a pair, which the next round could take for a kept byte.
        i += length - 1;
        std::string_view in(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        std::string piece;
        if (conversion.Convert(in, piece)) {
            encoded += piece;
            continue;
        }
        std::string_view replacement = Replacement(character);
        std::string ascii;
        // The replacement is converted too, as the codeset need not write ASCII characters as
        // ASCII bytes.
        encoded += conversion.Convert(replacement, ascii) ? ascii : std::string("?");
    }
    return encoded;
}

QString DecodeTerminalText(std::string_view bytes, const std::string& codeset) {
    if (IsUtf8(codeset)) {
        QString text;
        while (!bytes.empty()) {
            std::size_t valid = 0;
            // Measures the longest well-formed run first, as fromUtf8 would put U+FFFD for a bad
            // byte and lose its value. The bytes 61 FF 62 become "a", U+DCFF, "b".
            while (valid < bytes.size()) {
                const std::size_t length = Utf8SequenceLength(bytes.substr(valid));
                if (length == 0) break;
                valid += length;
            }
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(valid));
            bytes.remove_prefix(valid);
            if (bytes.empty()) break;
            text += KeptByte(bytes[0]);
            bytes.remove_prefix(1);
        }
        return text;
    }
    CodesetConversion fromTerminal("UTF-8", codeset.c_str());
    CodesetConversion fromAscii("UTF-8", AsciiCodeset());
    CodesetConversion& conversion = fromTerminal.Opened() ? fromTerminal : fromAscii;
    QString text;
    while (!bytes.empty()) {
        std::string utf8;
        const bool whole = conversion.Convert(bytes, utf8);
        text += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (whole) break;
        // Convert has stopped at the byte it could not take; keeping that one and going on behind
        // it lets the loop end.
        text += KeptByte(bytes[0]);
        bytes.remove_prefix(1);
    }
    return text;
}

QString EscapeControls(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (IsKeptByte(unit)) {
            AppendEscaped(shown, unit - kFirstKeptByte);
        } else if (IsControl(unit)) {
            // Line feed and tab are controls too: a line feed is shown as \x0A.
            AppendEscaped(shown, unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            shown += text[i];
            // Moves past the low half, so IsKeptByte above meets only lone units.
            shown += text[++i];
        } else if (QChar::isSurrogate(unit)) {
            // UTF-8's three bytes for a code point from U+0800 to U+FFFF.
            AppendEscaped(shown, 0xE0 | (unit >> 12));
            // A lone D83D comes out as \xED\xA0\xBD. Low surrogates get here only from DD00 up, as
            // DC00 to DCFF count as kept bytes.
            AppendEscaped(shown, 0x80 | ((unit >> 6) & 0x3F));
            AppendEscaped(shown, 0x80 | (unit & 0x3F));
        } else {
            shown += text[i];
        }
    }
    return shown;
}
