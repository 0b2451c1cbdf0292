/*
 * Turns program text into the bytes a terminal shows, and terminal bytes back into text, by way of
 * iconv. TerminalCodeset finds the codeset's name in the environment; EncodeTerminalText and
 * DecodeTerminalText take such a name and open their own conversions on each call, so no state is
 * shared between calls. Decoding keeps a byte it cannot convert as a lone low surrogate, and
 * encoding writes that unit out as the same byte again. A character the codeset lacks is replaced
 * by a plain spelling or a question mark.
 */
#include "TerminalEncoding.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <QByteArray>
#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kAscii = "ANSI_X3.4-1968";
// An undecodable byte is kept as this plus its value: 0xE4 becomes U+DCE4. In valid UTF-16 such a
// unit only follows a high surrogate, so a lone one cannot be mistaken for a character.
constexpr char16_t kFirstKeptByte = 0xDC00;

// One conversion of iconv, closed when it goes.
class Conversion {
  public:
    Conversion(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Conversion() {
        if (Opened()) iconv_close(handle_);
    }
    // A copy would close the same handle a second time.
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool Opened() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of `in` as it can into `out`, and leaves `in` at the
    // first byte it cannot convert. False when that is not the end of `in`.
    bool Convert(std::string_view& in, std::string& out) {
        char buffer[256];
        while (!in.empty()) {
            char* inPointer = const_cast<char*>(in.data());
            std::size_t inLeft = in.size();
            char* outPointer = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t done = iconv(handle_, &inPointer, &inLeft, &outPointer, &outLeft);
            // Saved at once, because the append below may allocate and change errno.
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
            // Done before the result is looked at, so that `in` has moved past the converted part
            // on a failure too.
            in.remove_prefix(in.size() - inLeft);
            if (done != static_cast<std::size_t>(-1)) break;
            // E2BIG only means that the buffer is full, and the next round goes on from there.
            // Other errors mean an invalid sequence or one cut off by the end of `in`.
            if (error != E2BIG) {
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
                return false;
            }
        }
        // A codeset with shift states ends in the initial one.
        char* outPointer = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(handle_, nullptr, nullptr, &outPointer, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
        return true;
    }

  private:
    iconv_t handle_;
};

// What a typewriter writes for a character that the codeset lacks.
std::string_view Replacement(char32_t character) {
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

bool IsKeptByte(char16_t unit) {
    return unit >= kFirstKeptByte && unit <= kFirstKeptByte + 0xFF;
}

}  // namespace

std::string TerminalCodeset() {
    // A locale of its own, so that the program's C locale stays untouched.
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
        // Copied into the string before freelocale, which may invalidate the text that
        // nl_langinfo_l points to.
        std::string codeset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        return codeset;
    }
    // Not installed: the name still says how the terminal shows text.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset; the first one with a value decides, even if it names
        // no codeset.
        if (value == nullptr || *value == '\0') continue;
        const std::string_view name = value;
        const std::size_t dot = name.find('.');
        if (dot == std::string_view::npos) return kAscii;
        // "de_DE.ISO-8859-15@euro" has its dot at 5 and its @ at 17, which leaves 11 characters:
        // "ISO-8859-15". Without an @ the length becomes huge, and substr stops at the end of the
        // name.
        return std::string(name.substr(dot + 1, name.find('@', dot) - dot - 1));
    }
    return kAscii;
}

std::string EncodeTerminalText(const QString& text, const std::string& codeset) {
    Conversion toTerminal(codeset.c_str(), "UTF-8");
    Conversion toAscii(kAscii, "UTF-8");
    Conversion& conversion = toTerminal.Opened() ? toTerminal : toAscii;
    std::string encoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Pairs are taken whole below, so a low surrogate met here stands alone.
        if (IsKeptByte(unit)) {
            encoded += static_cast<char>(unit - kFirstKeptByte);
            continue;
        }
        // A character outside the 16-bit range takes two units and must reach iconv whole; half a
        // pair has no UTF-8 form.
        const qsizetype length = QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                                         QChar::isLowSurrogate(text[i + 1].unicode())
                                     ? 2
                                     : 1;
        const QByteArray utf8 = text.mid(i, length).toUtf8();
        const char32_t character =
            length == 2 ? QChar::surrogateToUcs4(unit, text[i + 1].unicode()) : unit;
        i += length - 1;
        std::string_view in(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        std::string piece;
        if (conversion.Convert(in, piece)) {
            encoded += piece;
            continue;
        }
        std::string_view replacement = Replacement(character);
        std::string ascii;
        // The substitute goes through the conversion as well, since the codeset need not write
        // ASCII characters as ASCII bytes.
        encoded += conversion.Convert(replacement, ascii) ? ascii : std::string("?");
    }
    return encoded;
}

QString DecodeTerminalText(std::string_view bytes, const std::string& codeset) {
    Conversion fromTerminal("UTF-8", codeset.c_str());
    Conversion fromAscii("UTF-8", kAscii);
    Conversion& conversion = fromTerminal.Opened() ? fromTerminal : fromAscii;
    QString text;
    while (!bytes.empty()) {
        std::string utf8;
        // With UTF-8, the bytes 61 FF 62 give "a" and stop at FF; that byte becomes U+DCFF, and
        // the next round converts "b".
        const bool whole = conversion.Convert(bytes, utf8);
        text += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (whole) break;
        // Without the cast to unsigned char, a byte from 0x80 on would be negative where char is
        // signed, and the unit would fall below U+DC00.
        text += QChar(static_cast<char16_t>(kFirstKeptByte + static_cast<unsigned char>(bytes[0])));
        bytes.remove_prefix(1);
    }
    return text;
}
