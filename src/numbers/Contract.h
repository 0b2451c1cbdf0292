#pragma once

// The preconditions the arithmetic rests on ("the leading bit set", "high <
// divisor"), checked where a broken one is cheap to find: in builds without
// NDEBUG (Debug) and under the sanitizers, which the fuzz builds combine with
// NDEBUG (RelWithDebInfo). Elsewhere the condition is not evaluated, so a
// check costs the optimised program nothing. WURZELIX_CONTRACTS=0 or =1 on
// the command line overrides the choice.

#include <cstdio>
#include <cstdlib>

#if !defined(WURZELIX_CONTRACTS)
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define WURZELIX_CONTRACTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define WURZELIX_CONTRACTS 1
#endif
#endif
#endif
#if !defined(WURZELIX_CONTRACTS)
#define WURZELIX_CONTRACTS 0
#endif

// Says which contract broke and where, then stops: the caller's state is
// already outside what the code was written for.
[[noreturn]] inline void WurzelixContractBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, condition);
    std::abort();
}

#if WURZELIX_CONTRACTS
#define WURZELIX_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : WurzelixContractBroken(#condition, __FILE__, __LINE__))
#else
// Not evaluated, but still compiled, so that it cannot rot.
#define WURZELIX_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif
