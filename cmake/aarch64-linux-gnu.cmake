# Cross build for 64-bit ARM Linux with Debian's multiarch packages: the cross
# compiler g++-aarch64-linux-gnu, the target's libraries as :arm64 packages in
# /usr/lib/aarch64-linux-gnu, and the build machine's own Qt tools (moc, rcc,
# uic). The tests run the arm64 programs through qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Debian's cross compiler already looks in the multiarch folders of /; the
# search for packages and libraries stays there and never picks up the build
# machine's x86-64 copies, while programs (moc, rcc, rsvg-convert) are the
# build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Qt 6 finds moc and rcc of the build machine here.
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt 6 tools")
endif()

# pkg-config answers for the target's .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# gtest_discover_tests and ctest run the test programs through qemu-user. The
# programs' loader and C library are libc6:arm64's, in the multiarch folders
# where the Qt they link against is; no -L /usr/aarch64-linux-gnu, whose older
# loader of the cross toolchain would run with that newer C library and hang
# in the first pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

