#pragma once

// Direct access to the x87 control and status words. The C library's <cfenv>
// has no precision control, and its rounding calls would not say which unit
// they mean, so the few instructions we need are spelled out here.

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

// The 28-byte protected-mode environment: control, status and tag words and
// the last instruction and operand pointers.
struct Environment {
    std::uint16_t controlWord;
    std::uint16_t unused0;
    std::uint16_t statusWord;
    std::uint16_t unused1;
    std::uint32_t rest[5];
};

inline std::uint16_t ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

inline void LoadControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }

inline std::uint16_t StatusWord() {
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=m"(sw) : : "memory");
    return sw;
}

inline std::uint16_t ExceptionFlags() { return StatusWord() & (kAllExceptions | kStackFault); }

inline void ClearExceptionFlags() { asm volatile("fnclex" : : : "memory"); }

// fnstenv masks every exception as a side effect; reloading the saved image
// at once undoes that.
inline Environment SaveEnvironment() {
    Environment env;
    asm volatile("fnstenv %0\n\tfldenv %0" : "=m"(env) : : "memory");
    return env;
}

// Also reloads the tag word saved on entry, which marks the register stack
// empty: the clobbers keep the compiler from holding a value there across it.
inline void RestoreEnvironment(const Environment& env) {
    asm volatile("fldenv %0"
                 :
                 : "m"(env)
                 : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

// Makes the compiler finish computing `value` before the next asm statement
// reads the status word: plain arithmetic is not ordered against asm volatile.
template <typename T>
inline void Settle(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}

}  // namespace x87
