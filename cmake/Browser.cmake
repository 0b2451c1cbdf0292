# The compiler and linker settings of the build for the browser
# (WebAssembly with Emscripten), and the page around the program.

# The program reports errors as C++ exceptions: catching them must work.
# Emscripten links with catching off unless told; Qt adds nothing for it.
add_compile_options(-fexceptions)
add_link_options(-fexceptions "SHELL:-s DISABLE_EXCEPTION_CATCHING=0"
    # The error kinds record their caller's return address, which Emscripten
    # maps to a place in the module only with its offset converter.
    "SHELL:-s USE_OFFSET_CONVERTER=1"
    # The numeric core recurses over long texts; Qt asks for as much.
    "SHELL:-s STACK_SIZE=5MB" "SHELL:-s ALLOW_MEMORY_GROWTH=1")

if(WURZELIX_BUILD_CORE_ONLY)
    # The suites and corpus replays run under Node.js and read the tree's
    # files (the corpora) through its file system.
    add_link_options("SHELL:-s NODERAWFS=1" "SHELL:-s EXIT_RUNTIME=1")
    return()
endif()

# Qt's wasm platform plugin is linked in only when Qt's CMake packages add
# their plugins, which Debian's source turns off by default.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# wurzelix_add_browser_page(TARGET): the program as a page. Asyncify lets a
# modal box's exec() wait while the browser runs on. qt_finalize_target adds
# the runtime methods Qt's platform plugin calls, and ENV, through which
# Qt's loader hands the page's scale factor to Qt; it writes the loader
# (qtloader.js) beside the program. The page itself is ours (data/web).
function(wurzelix_add_browser_page target)
    target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY=1" -Os)
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
    # The linker's map of every object and archive member it took: the
    # licence notices of the page follow it (tools/web-notices).
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    target_link_options(${target} PRIVATE "LINKER:--Map=${map}")
    set_property(TARGET ${target} APPEND PROPERTY ADDITIONAL_CLEAN_FILES ${map})
    qt_finalize_target(${target})
endfunction()
