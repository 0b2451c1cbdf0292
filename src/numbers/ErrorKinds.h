#pragma once

// The error kinds. Every error carries one message text fixed when it is made;
// the reporting reads nothing else from it but the kind's name.

#include <stdexcept>
#include <string>
#include <utility>

class Exception : public std::exception {
  public:
    // Remembers the code that made the error, for the last-resort report.
    __attribute__((noinline)) explicit Exception(std::string message)
        : message_(std::move(message)), address_(__builtin_return_address(0)) {}
    const std::string& Message() const noexcept { return message_; }
    const void* Address() const noexcept { return address_; }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const char* ClassName() const noexcept { return "Exception"; }

  private:
    std::string message_;
    const void* address_;
};

#define WURZELIX_ERROR_KIND(Kind, Base)                                   \
    class Kind : public Base {                                            \
      public:                                                             \
        using Base::Base;                                                 \
        const char* ClassName() const noexcept override { return #Kind; } \
    }

WURZELIX_ERROR_KIND(EConvertError, Exception);
WURZELIX_ERROR_KIND(EAbort, Exception);
WURZELIX_ERROR_KIND(EExternal, Exception);
WURZELIX_ERROR_KIND(EMathError, EExternal);

#undef WURZELIX_ERROR_KIND

// The floating-point kinds have fixed messages.
#define WURZELIX_MATH_ERROR_KIND(Kind, Text)                                   \
    class Kind : public EMathError {                                           \
      public:                                                                  \
        Kind() : EMathError(Text) {}                                           \
        explicit Kind(std::string message) : EMathError(std::move(message)) {} \
        const char* ClassName() const noexcept override { return #Kind; }      \
    }

WURZELIX_MATH_ERROR_KIND(EInvalidOp, "Invalid floating point operation");
WURZELIX_MATH_ERROR_KIND(EZeroDivide, "Floating point division by zero");
WURZELIX_MATH_ERROR_KIND(EOverflow, "Floating point overflow");
WURZELIX_MATH_ERROR_KIND(EUnderflow, "Floating point underflow");

#undef WURZELIX_MATH_ERROR_KIND
