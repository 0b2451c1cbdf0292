#pragma once

// Direct access to the x87 control and status words. The C library's <cfenv>
// has no precision control, and its rounding calls would not say which unit
// they mean, so the few instructions we need are spelled out here.
//
// Order. Arithmetic touches no memory, so GCC and Clang may move it across
// any asm statement, volatile or not, "memory" clobber or not. What both must
// keep is (1) the order of two asm volatile statements that clobber memory,
// since either may read what the other writes, and (2) data dependences
// through asm operands. So every statement below that reads or changes the
// unit's state is asm volatile with a "memory" clobber, and arithmetic that
// must run under a setting is tied to those statements by its data: its
// inputs come out of a Pin or Settle after the setting is loaded, and its
// results go into a Settle before the flags are read or the setting changes.

#include <cstdint>

namespace x87 {

// Status word exception flags and control word mask bits share positions.
constexpr std::uint16_t kInvalid = 0x01;
constexpr std::uint16_t kDenormal = 0x02;
constexpr std::uint16_t kZeroDivide = 0x04;
constexpr std::uint16_t kOverflow = 0x08;
constexpr std::uint16_t kUnderflow = 0x10;
constexpr std::uint16_t kPrecision = 0x20;
constexpr std::uint16_t kAllExceptions = 0x3F;
constexpr std::uint16_t kStackFault = 0x40;

// Masks all six conditions, 64-bit precision, round to nearest.
constexpr std::uint16_t kAllMaskedControl = 0x133F;
// The control bits that matter: masks, precision and rounding. Bit 12 has no
// effect on this unit and the others are reserved.
constexpr std::uint16_t kSettingBits = 0x0F3F;

inline std::uint16_t ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

inline void LoadControlWord(std::uint16_t cw) {
    asm volatile("fldcw %0" : : "m"(cw) : "memory");
}

inline std::uint16_t StatusWord() {
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=a"(sw) : : "memory");
    return sw;
}

inline std::uint16_t ExceptionFlags() {
    return StatusWord() & (kAllExceptions | kStackFault);
}

inline void ClearExceptionFlags() {
    asm volatile("fnclex" : : : "memory");
}

// Keeps `flags` of the exception flags and the error-summary and busy bits
// as they are and clears the others, in one environment round trip. fnstenv
// and fldenv are slow microcode, so this is only for the rare case where
// flags must be told apart. The tag word and the stack top go back as they
// were stored; so that no value is pushed or popped in between, no register
// may be live across either statement.
inline void KeepOnlyExceptionFlags(std::uint16_t flags) {
    struct {
        std::uint16_t controlWord;
        std::uint16_t unused0;
        std::uint16_t statusWord;
        std::uint16_t unused1;
        std::uint32_t rest[5];
    } env;
    asm volatile("fnstenv %0"
                 : "=m"(env)
                 :
                 : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    constexpr std::uint16_t kFlagBits = kAllExceptions | kStackFault | 0x8080;
    env.statusWord =
        static_cast<std::uint16_t>((env.statusWord & ~kFlagBits) | (flags & kFlagBits));
    asm volatile("fldenv %0"
                 :
                 : "m"(env)
                 : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

// Passes `value` through memory at this point of the ordered statements:
// whatever computes it runs before, whatever reads it runs after. For any
// type; an 80-bit value has no register constraint both compilers handle
// well ("+f" crashes Clang 14), and the round trip costs a few cycles.
template <typename T>
inline void Settle(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}

// The same for an integer, in a register: whatever computes with `value`
// after this point runs after it.
template <typename T>
inline void Pin(T& value) {
    asm volatile("" : "+r"(value) : : "memory");
}

}  // namespace x87
