# Build for WebAssembly (wasm32) in the browser with Debian's Emscripten, in
# the Debian 13 root that tools/lib/wasm-root.sh makes. GMP, MPFR and
# GoogleTest for wasm32 are no Debian packages; tools/build-qt-wasm builds
# them into a prefix, given here as WURZELIX_WASM_PREFIX. The program takes
# this file through Qt's own toolchain file (QT_CHAINLOAD_TOOLCHAIN_FILE);
# the core alone takes it directly. Tests run under Node.js, which
# Emscripten's file makes the cross build's emulator.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(WURZELIX_WASM_PREFIX "$ENV{WURZELIX_WASM_PREFIX}" CACHE PATH
    "Prefix of GMP, MPFR and GoogleTest built for wasm32")
list(APPEND CMAKE_FIND_ROOT_PATH ${WURZELIX_WASM_PREFIX})
