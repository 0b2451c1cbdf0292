#include <windows.h>

#include <string>

#include "NumberFormatSettings.h"

namespace {

// The user's decimal symbol as the regional settings keep it. Read there on
// every call: GetLocaleInfoEx may go on answering a running process with what
// it read first (Wine's does), while Windows broadcasts WM_SETTINGCHANGE
// right after the settings have changed here. Empty when it is not there.
std::wstring StoredDecimalSymbol() {
    wchar_t symbol[16] = {};
    DWORD size = sizeof symbol;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                     nullptr, symbol, &size) != ERROR_SUCCESS) {
        return {};
    }
    return symbol;
}

// The decimal symbol of the user's locale, for a user whose settings hold
// none of their own.
std::wstring LocaleDecimalSymbol() {
    wchar_t symbol[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 16) == 0) return {};
    return symbol;
}

}  // namespace

std::u16string SystemDecimalSymbol() {
    std::wstring symbol = StoredDecimalSymbol();
    if (symbol.empty()) symbol = LocaleDecimalSymbol();
    // wchar_t holds UTF-16 on Windows.
    return std::u16string(symbol.begin(), symbol.end());
}
