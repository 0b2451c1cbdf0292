#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text on the terminal is in the codeset of the user's locale, which need not
// be UTF-8: a Latin-1 terminal shows "ö" from the one byte F6.

// The text in `codeset`. A character the codeset lacks is written in ASCII
// instead, as a typewriter would: the German quotes „ “ and ” as ", ‚ ‘ and ’
// as ', … as "...", dashes as "-", ä ö ü Ä Ö Ü ß as ae oe ue Ae Oe Ue ss, any
// other as "?". A codeset that the C library does not know counts as ASCII.
// Bytes kept by DecodeTerminalText come out as they went in.
std::string EncodeTerminalText(const QString& text, const std::string& codeset);

// The bytes of an argument as text. A byte that is no text in `codeset` is
// kept as the lone UTF-16 code unit 0xDC00 + byte (as Python's
// "surrogateescape" does), so that no byte is lost: EncodeTerminalText gives
// it back, and EscapeControls shows it.
QString DecodeTerminalText(std::string_view bytes, const std::string& codeset);

// The text with what a terminal would act on, or could not show, written as
// \xHH (two upper-case hex digits), so that an echoed argument can neither
// move the cursor, recolour, retitle or ring the terminal, nor break its
// decoding: each control character (C0 U+0000-U+001F, DEL U+007F, C1
// U+0080-U+009F) by its code point, each byte kept by DecodeTerminalText by
// its value, and a lone surrogate (only a Windows command line holds one) by
// the three bytes UTF-8 would give it. Everything else, the backslash too,
// stays as it is: Windows paths keep their backslashes readable.
QString EscapeControls(const QString& text);
