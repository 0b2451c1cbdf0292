#pragma once

// What the fuzz targets share: a failed check is a finding, reported on
// stderr and ended with abort() so that libFuzzer, gdb and valgrind all stop
// right there.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers/Extended.h"
#if !WURZELIX_EXTENDED_PORTABLE
#include "numbers/X87.h"
#endif

[[noreturn]] inline void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "FINDING: %s: %s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// The detail is only put together when the check fails: the targets run
// millions of times.
template <typename Detail>
void Require(bool holds, const char* what, Detail detail) {
    if (!holds) Finding(what, detail());
}

// Half of all bytes pick each separator, and the two separators pick
// themselves, so that saved inputs stay readable.
inline char SeparatorFromByte(std::uint8_t byte) {
    return (byte & 0x02) != 0 ? '.' : ',';
}

// The x87 unit's control and status words, which the x87 backend must leave
// on the one setting with no fault flag raised. The portable backend never
// uses the unit, so there it reads as untouched and the checks hold.
constexpr std::uint16_t kUnitSetting = 0x133F;
// Invalid, denormal, zero divide, overflow and stack fault.
constexpr std::uint16_t kFaultFlags = 0x4F;

inline std::uint16_t UnitControl() {
#if WURZELIX_EXTENDED_PORTABLE
    return kUnitSetting;
#else
    static_assert(kUnitSetting == x87::kAllMaskedControl);
    return x87::ControlWord();
#endif
}

inline std::uint16_t UnitStatus() {
#if WURZELIX_EXTENDED_PORTABLE
    return 0;
#else
    static_assert(kFaultFlags == (x87::kInvalid | x87::kDenormal | x87::kZeroDivide |
                                  x87::kOverflow | x87::kStackFault));
    return x87::StatusWord();
#endif
}

// The processor sets reserved bit 6 whenever the control word is read back.
inline bool SameControl(std::uint16_t a, std::uint16_t b) {
    constexpr std::uint16_t kReadBackBit = 0x40;
    return (a & ~kReadBackBit) == (b & ~kReadBackBit);
}

// Control and non-ASCII bytes as \xHH, so that any text can be shown.
inline std::string Shown(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\') {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

inline std::string Hex(unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04X", value);
    return buffer;
}
