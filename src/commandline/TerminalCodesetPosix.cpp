#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdlib>

#include "TerminalCodeset.h"
#include "TerminalEncoding.h"

namespace {

constexpr const char* kAscii = "ANSI_X3.4-1968";

}  // namespace

const char* AsciiCodeset() {
    return kAscii;
}

// One conversion of iconv, closed when it goes.
struct CodesetConversion::State {
    iconv_t handle;
};

CodesetConversion::CodesetConversion(const char* to, const char* from)
    : state_(std::make_unique<State>(State{iconv_open(to, from)})) {}

CodesetConversion::~CodesetConversion() {
    if (Opened()) iconv_close(state_->handle);
}

bool CodesetConversion::Opened() const {
    return state_->handle != reinterpret_cast<iconv_t>(-1);
}

bool CodesetConversion::Convert(std::string_view& in, std::string& out) {
    iconv_t handle = state_->handle;
    char buffer[256];
    while (!in.empty()) {
        char* inPointer = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPointer = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(handle, &inPointer, &inLeft, &outPointer, &outLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
        in.remove_prefix(in.size() - inLeft);
        if (done != static_cast<std::size_t>(-1)) break;
        if (error != E2BIG) {
            iconv(handle, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
            return false;
        }
    }
    // A codeset with shift states ends in the initial one.
    char* outPointer = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(handle, nullptr, nullptr, &outPointer, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
    return true;
}

std::string TerminalCodeset() {
    // A locale of its own, so that the program's C locale stays untouched.
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
        std::string codeset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        return codeset;
    }
    // Not installed: the name still says how the terminal shows text.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view name = value;
        const std::size_t dot = name.find('.');
        if (dot == std::string_view::npos) return kAscii;
        return std::string(name.substr(dot + 1, name.find('@', dot) - dot - 1));
    }
    return kAscii;
}
