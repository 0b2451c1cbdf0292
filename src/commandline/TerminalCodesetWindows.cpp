#include <windows.h>

#include <charconv>

#include "TerminalCodeset.h"
#include "TerminalEncoding.h"

namespace {

constexpr UINT kUsAscii = 20127;

// "UTF-8", "ASCII" or "CP" and the number of a Windows code page; 0 for any
// other name.
UINT CodePageOf(std::string_view name) {
    if (name == "UTF-8") return CP_UTF8;
    if (name == "ASCII") return kUsAscii;
    UINT number = 0;
    if (name.size() < 3 || name.substr(0, 2) != "CP") return 0;
    const auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return IsValidCodePage(number) ? number : 0;
}

// All of `bytes` from one code page to the other, or nothing: false when a
// byte is no text in `from` or a character has no place in `to`.
bool ConvertWhole(std::string_view bytes, UINT from, UINT to, std::string& result) {
    if (bytes.empty()) return true;
    const int inSize = static_cast<int>(bytes.size());
    const int wideSize =
        MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, bytes.data(), inSize, nullptr, 0);
    if (wideSize <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, bytes.data(), inSize, wide.data(), wideSize);
    // Windows would otherwise write a look-alike ("a" for "ä") without saying so.
    const bool toUtf8 = to == CP_UTF8;
    const DWORD flags = toUtf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* defaultFlag = toUtf8 ? nullptr : &usedDefault;
    const int size =
        WideCharToMultiByte(to, flags, wide.data(), wideSize, nullptr, 0, nullptr, defaultFlag);
    if (size <= 0 || usedDefault) return false;
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(to, flags, wide.data(), wideSize, converted.data(), size, nullptr,
                        defaultFlag);
    result += converted;
    return true;
}

}  // namespace

const char* AsciiCodeset() {
    return "ASCII";
}

struct CodesetConversion::State {
    UINT from;
    UINT to;
};

CodesetConversion::CodesetConversion(const char* to, const char* from)
    : state_(std::make_unique<State>(State{CodePageOf(from), CodePageOf(to)})) {}

CodesetConversion::~CodesetConversion() = default;

bool CodesetConversion::Opened() const {
    return state_->from != 0 && state_->to != 0;
}

bool CodesetConversion::Convert(std::string_view& in, std::string& out) {
    if (ConvertWhole(in, state_->from, state_->to, out)) {
        in.remove_prefix(in.size());
        return true;
    }
    // The longest beginning that converts; the texts here are a few lines.
    for (std::size_t length = in.size() - 1; length > 0; --length) {
        if (ConvertWhole(in.substr(0, length), state_->from, state_->to, out)) {
            in.remove_prefix(length);
            break;
        }
    }
    return false;
}

std::string TerminalCodeset() {
    // The console's code page where there is a console, else the ANSI one that
    // programs reading a redirected output expect.
    const UINT codePage = GetConsoleWindow() != nullptr ? GetConsoleOutputCP() : GetACP();
    if (codePage == CP_UTF8) return "UTF-8";
    if (codePage == kUsAscii) return "ASCII";
    return "CP" + std::to_string(codePage);
}
