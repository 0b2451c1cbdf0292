#include "FloatingPointSetting.h"

#include <xmmintrin.h>

#include "X87.h"

void ResetFloatingPointState() {
    asm volatile("fninit" : : : "memory");
    x87::LoadControlWord(x87::kAllMaskedControl);
    // All SSE exceptions masked, flags clear, round to nearest, no flush to zero.
    _mm_setcsr(0x1F80);
}
