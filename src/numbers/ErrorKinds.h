#pragma once

// The error kinds. Every error carries one message text fixed when it is made,
// and a kind may carry the data the message was made from.

#include <stdexcept>
#include <string>
#include <string_view>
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

#define WURZELIX_ERROR_KIND(Kind, Base)                   \
    class Kind : public Base {                            \
      public:                                             \
        using Base::Base;                                 \
        const char* ClassName() const noexcept override { \
            return #Kind;                                 \
        }                                                 \
    }

WURZELIX_ERROR_KIND(EAbort, Exception);
WURZELIX_ERROR_KIND(EExternal, Exception);
WURZELIX_ERROR_KIND(EMathError, EExternal);

#undef WURZELIX_ERROR_KIND

// The message of a field text that is no number; the one place it is made.
inline std::string ConversionMessage(std::string_view fieldText) {
    constexpr std::string_view kTail = "' is not a valid floating point value";
    std::string message;
    message.reserve(1 + fieldText.size() + kTail.size());
    message += '\'';
    message.append(fieldText);
    message.append(kTail);
    return message;
}

// A field text that is no number. It keeps the text as typed, so that whoever
// shows the error can shorten it without reading it back out of the message.
class EConvertError : public Exception {
  public:
    explicit EConvertError(std::string fieldText)
        : Exception(ConversionMessage(fieldText)), fieldText_(std::move(fieldText)) {}
    const std::string& FieldText() const noexcept { return fieldText_; }
    const char* ClassName() const noexcept override { return "EConvertError"; }

  private:
    std::string fieldText_;
};

// The floating-point kinds have fixed messages.
#define WURZELIX_MATH_ERROR_KIND(Kind, Text)                                   \
    class Kind : public EMathError {                                           \
      public:                                                                  \
        Kind() : EMathError(Text) {}                                           \
        explicit Kind(std::string message) : EMathError(std::move(message)) {} \
        const char* ClassName() const noexcept override {                      \
            return #Kind;                                                      \
        }                                                                      \
    }

WURZELIX_MATH_ERROR_KIND(EInvalidOp, "Invalid floating point operation");
WURZELIX_MATH_ERROR_KIND(EZeroDivide, "Floating point division by zero");
WURZELIX_MATH_ERROR_KIND(EOverflow, "Floating point overflow");
WURZELIX_MATH_ERROR_KIND(EUnderflow, "Floating point underflow");

#undef WURZELIX_MATH_ERROR_KIND
