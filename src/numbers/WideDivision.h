#pragma once

// (high:low) / divisor for high < divisor, so that the quotient fits 64 bits:
// one divq on x86-64, the compiler's 128-bit division elsewhere.

#include <cstdint>

#include "Contract.h"

inline std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                std::uint64_t& remainder) {
    WURZELIX_ASSERT(divisor != 0);
    WURZELIX_ASSERT(high < divisor);
#if defined(__x86_64__)
    // divq traps for high >= divisor. A plain asm counts as unable to trap,
    // so the compiler may run it ahead of the caller's guard, for example
    // once before a loop for a divisor the loop's test excludes (GCC 12 -O2
    // does). A volatile asm runs only where the program reaches it.
    std::uint64_t quotient = 0;
    asm volatile("divq %[divisor]"
                 : "=a"(quotient), "=d"(remainder)
                 : "a"(low), "d"(high), [divisor] "rm"(divisor)
                 : "cc");
    return quotient;
#else
    const unsigned __int128 dividend = (static_cast<unsigned __int128>(high) << 64) | low;
    remainder = static_cast<std::uint64_t>(dividend % divisor);
    return static_cast<std::uint64_t>(dividend / divisor);
#endif
}
