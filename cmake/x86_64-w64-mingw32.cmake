# Cross build of the Qt-free core for 64-bit Windows with Debian's MinGW-w64
# (the posix thread model, whose libstdc++ has std::thread and std::mutex).
# GMP, MPFR and GoogleTest for the target are no Debian packages;
# tools/test-windows-core builds them into a prefix, given here as
# WURZELIX_MINGW_PREFIX. The tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
# What Windows calls x86-64. Without it the project sees no x86-64 and
# silently picks the portable backend over the x87.
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages come from the MinGW-w64 tree and the
# prefix only, never from the build machine's Linux copies; programs
# (python3, sh) are the build machine's.
set(WURZELIX_MINGW_PREFIX "$ENV{WURZELIX_MINGW_PREFIX}" CACHE PATH
    "Prefix of GMP, MPFR and GoogleTest built for x86_64-w64-mingw32")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${WURZELIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static programs need none of MinGW's DLLs (libstdc++, libgcc,
# winpthread) on Wine's search path.
# Terminal-server aware: under Remote Desktop Services Windows then gives the
# program the session's own Windows folder and fonts instead of mapping them.
# The link time in the PE header comes from SOURCE_DATE_EPOCH when the
# build sets it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--tsaware")

# gtest_discover_tests and ctest run the test programs through Wine; the
# caller sets up its prefix and server (tools/test-windows-core).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
