#include "FloatingPointSetting.h"

#if WURZELIX_EXTENDED_PORTABLE

#include <cfenv>

// The value class keeps no state; only the doubles' unit has one. Its default
// environment is round to nearest with every exception masked and no flag set.
void ResetFloatingPointState() {
    std::fesetenv(FE_DFL_ENV);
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
