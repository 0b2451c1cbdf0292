/*
 * Asks the dynamic loader which module covers an address and turns the address into an offset from
 * that module's base.
 */
#include <dlfcn.h>

#include "CodeLocation.h"

CodeLocation LocateCode(const void* address, const std::string& fallbackModule) {
    CodeLocation location{fallbackModule, reinterpret_cast<std::uintptr_t>(address)};
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0) return location;
    if (info.dli_fname != nullptr) {
        location.module = info.dli_fname;
        if (const auto slash = location.module.rfind('/'); slash != std::string::npos) {
            location.module.erase(0, slash + 1);
        }
    }
    // An address 0x7f001234 in a module based at 0x7f000000 gives 0x1234.
    location.offset -= reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    return location;
}
