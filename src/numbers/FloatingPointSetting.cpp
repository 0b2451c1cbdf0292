#include "FloatingPointSetting.h"

#if WURZELIX_EXTENDED_PORTABLE

#include <cfenv>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

// The value class keeps no state; only the doubles' unit has one. Its default
// environment is round to nearest with every exception masked and no flag set.
// Not every C library's default environment reaches all of it: MinGW-w64's
// leaves the SSE unit's flags, rounding, masks and flush-to-zero bits as they
// were. So the flags and the rounding are also set through <cfenv>, and on
// x86-64 the SSE unit's whole control and status word.
void ResetFloatingPointState() {
    std::fesetenv(FE_DFL_ENV);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__)
    _mm_setcsr(0x1F80);
#endif
}

#else

#include <xmmintrin.h>

#include "X87.h"

void ResetFloatingPointState() {
    // fninit empties the register stack, so every x87 register is named as
    // clobbered: a caller's value held in one across this point (as GCC
    // does once the call is inlined, under LTO) is saved to memory first
    // instead of being read back as an empty register, that is as NaN.
    asm volatile("fninit"
                 :
                 :
                 : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    x87::LoadControlWord(x87::kAllMaskedControl);
    // All SSE exceptions masked, flags clear, round to nearest, no flush to zero.
    _mm_setcsr(0x1F80);
}

#endif
