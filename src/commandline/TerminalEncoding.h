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
// "surrogateescape" does), so that an argument echoed in a message reaches the
// terminal exactly as it was typed.
QString DecodeTerminalText(std::string_view bytes, const std::string& codeset);
