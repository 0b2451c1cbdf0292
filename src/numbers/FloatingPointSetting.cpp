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
    asm volatile("fninit" : : : "memory");
    x87::LoadControlWord(x87::kAllMaskedControl);
    // All SSE exceptions masked, flags clear, round to nearest, no flush to zero.
    _mm_setcsr(0x1F80);
}

#endif
