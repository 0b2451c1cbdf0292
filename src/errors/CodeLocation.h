#pragma once

#include <cstdint>
#include <string>

// Where a piece of code lies: the file name (without folder) of the module
// that holds it and its distance from that module's start. Asked of the
// platform's loader (CodeLocationPosix.cpp, CodeLocationWindows.cpp).
struct CodeLocation {
    std::string module;
    std::uintptr_t offset;
};

// `address` itself, in a module named `fallbackModule`, when the loader does
// not know it.
CodeLocation LocateCode(const void* address, const std::string& fallbackModule);
