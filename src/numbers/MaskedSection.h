#pragma once

// The stretch of a conversion that computes with Extended under the one
// setting it is exact under: everything masked, 64-bit precision, round to
// nearest, whatever the caller's setting. On the x87 backend that is a
// control-word section with barriers against the optimiser; the portable
// value class has neither settings nor flags, so there it is empty.

#include <cstdint>

#include "Extended.h"

#if !WURZELIX_EXTENDED_PORTABLE
#include "X87.h"
#endif

inline namespace WURZELIX_BACKEND {

#if WURZELIX_EXTENDED_PORTABLE

class MaskedSection {
  public:
    MaskedSection() = default;
    MaskedSection(const MaskedSection&) = delete;
    MaskedSection& operator=(const MaskedSection&) = delete;
};

template <typename T>
inline void Settle(T& /*value*/) {}

template <typename T>
inline void Pin(T& /*value*/) {}

#else

// Reading the control and status words is cheap; the setting is loaded only
// when the caller's differs. The destructor clears only flags that were
// raised inside and were not already set, then gives the caller's setting
// back: flags first, so no flag raised here can be pending against the
// caller's masks. Settle every result before the section ends.
class MaskedSection {
  public:
    MaskedSection() : callerControl_(x87::ControlWord()), callerStatus_(x87::StatusWord()) {
        loaded_ =
            (callerControl_ & x87::kSettingBits) != (x87::kAllMaskedControl & x87::kSettingBits);
        if (loaded_) {
            x87::LoadControlWord(x87::kAllMaskedControl);
        }
    }
    ~MaskedSection() {
        constexpr std::uint16_t kFlagBits = x87::kAllExceptions | x87::kStackFault;
        const std::uint16_t callerFlags = callerStatus_ & kFlagBits;
        if ((x87::StatusWord() & kFlagBits & ~callerFlags) != 0) {
            if (callerFlags == 0) {
                x87::ClearExceptionFlags();
            } else {
                x87::KeepOnlyExceptionFlags(callerStatus_);
            }
        }
        if (loaded_) {
            x87::LoadControlWord(callerControl_);
        }
    }
    MaskedSection(const MaskedSection&) = delete;
    MaskedSection& operator=(const MaskedSection&) = delete;

  private:
    std::uint16_t callerControl_;
    std::uint16_t callerStatus_;
    bool loaded_ = false;
};

using x87::Pin;
using x87::Settle;

#endif

}  // namespace WURZELIX_BACKEND
