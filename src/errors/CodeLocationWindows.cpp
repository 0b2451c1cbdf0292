/*
 * Finds the module that covers an address through the Windows loader, then gives the address
 * relative to that module's start, with the module's file name in UTF-8.
 */
#include <windows.h>

#include "CodeLocation.h"

CodeLocation LocateCode(const void* address, const std::string& fallbackModule) {
    CodeLocation location{fallbackModule, reinterpret_cast<std::uintptr_t>(address)};
    HMODULE module = nullptr;
    // The module's handle is its load address; UNCHANGED_REFCOUNT, since the
    // module is not kept.
    if (address == nullptr || !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                      GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                                  static_cast<LPCWSTR>(address), &module)) {
        return location;
    }
    location.offset -= reinterpret_cast<std::uintptr_t>(module);
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A path that fills the buffer is cut short and its end may not be the file name, so the
    // fallback name stays, though the offset is already relative to the module.
    if (length == 0 || length >= MAX_PATH) return location;
    std::wstring name(path, length);
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring::npos) {
        name.erase(0, slash + 1);
    }
    // The first call only measures. With an explicit input length the size counts no terminating
    // null, so the string gets exactly the bytes of the name.
    const int size = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), utf8.data(), size,
                        nullptr, nullptr);
    location.module = utf8;
    return location;
}
