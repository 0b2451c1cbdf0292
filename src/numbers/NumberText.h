#pragma once

// Field text <-> 80-bit value, following the user's decimal separator.

#include <string>
#include <string_view>

#include "ErrorKinds.h"
#include "Extended.h"

inline namespace WURZELIX_BACKEND {

// Reads the text of a field, exactly as the field holds it, as an 80-bit value.
//
// Accepted, in this order: blanks (the space character only), an optional "+"
// or "-", digits, optionally the current separator and more digits, optionally
// "E" or "e" with an optional sign and exponent digits, blanks, the end. There
// must be a digit or the separator before the exponent. Exponent digits may
// be missing (exponent 0); they are read up to the first one that makes it 500
// or more, and any digit left over makes the text invalid. A result beyond the
// largest 80-bit value is invalid; one below the smallest becomes a denormal or
// a zero of the text's sign, without error. Anything else, a tab, a no-break
// space, another dash or the other separator included, is invalid and throws
// EConvertError naming the text. The caller's floating-point state is kept.
//
// With "," as the separator:
//   "1"                -> 1
//   "  -2,5e3  "       -> -2500    blanks around, sign, either exponent letter
//   "+,5"              -> 0.5      "5," -> 5, "1,E2" -> 100
//   "-0", "-,"         -> -0
//   "1E", "1e+"        -> 1        no exponent digits: exponent 0
//   "0,1"              -> the 80-bit value nearest 0.1
//   "1E0500"           -> 10^500, rounded
//   "1E-4999"          -> +0       "-1E-4999" -> -0
//   "", " ", "+", "E5" -> EConvertError   no digit and no separator
//   "1.5"              -> EConvertError   the wrong separator ("2.5" with ".": 2.5)
//   "1 000", "1,2,3"   -> EConvertError   a blank inside, a second separator
//   "- 5", "5E 5"      -> EConvertError   a blank after a sign or the exponent letter
//   "\t1", "1\xC2\xA0" -> EConvertError   a tab, a no-break space
//   "1E4933"           -> EConvertError   beyond the 80-bit range
//   "1E5000"           -> EConvertError   the exponent stops at 500, "0" is left over
Extended ParseNumberText(std::string_view text);

// Writes any 80-bit value, never failing, in at most 23 characters: rounded
// to 18 significant digits and then half up to 15, trailing zeros dropped,
// with the current separator. Magnitudes from 0.0001 to 999999999999999 (after
// that rounding) are written plainly, all others in the E form: one digit,
// the separator and the other digits if any, "E", the exponent with "-" but
// never "+" or leading zeros. A negative zero and the denormals are "0"; the
// infinities "INF" and "-INF"; every NaN (and every bit pattern that is no
// number) "NAN".
//
// With "," as the separator:
//   1                   -> "1"
//   -1234.5             -> "-1234,5"
//   1/3                 -> "0,333333333333333"
//   999999999999999     -> "999999999999999"     the largest plain integer
//   999999999999999.5   -> "1E15"                rounds up into the E form
//   1234567890123456    -> "1,23456789012346E15"
//   the double 0.0001   -> "0,0001"              plain from here up
//   the double 0.00001  -> "1E-5"
//   -0, the denormals   -> "0"
//   +inf, -inf, NaN     -> "INF", "-INF", "NAN"
//   the largest value   -> "1,18973149535723E4932"
//   -(2^-16381 - 2^-16445) -> "-6,72420628622419E-4932", the longest text
std::string FormatNumberText(Extended value);

}  // namespace WURZELIX_BACKEND

// The separator both conversions use from the moment it is set ("." until
// then); the program sets it from the user's locale (NumberFormatSettings.h).
char DecimalSeparator();
void SetDecimalSeparator(char separator);
