# Where the program asks the system for something. Each such place is a
# header Name.h with one file per platform beside it: NameWindows.cpp for
# Windows, NamePosix.cpp for every other system (Debian and any system with
# the POSIX calls, the C library's locales and Qt's X11 or Wayland platform
# that those files use), and NameBrowser.cpp for the browser (WebAssembly),
# where the page, not a desktop, answers. The build takes the target's.
#
# This is the one list of them, by the library that holds each, as folder
# and name below src/, with the browser's file: Browser where the browser
# has its own, Posix where the POSIX file serves the browser unchanged
# (Emscripten's C library has those calls).
set(WURZELIX_PLATFORM_SEAMS
    wurzelix_errors      errors/CodeLocation           Posix
    wurzelix_locale      locale/LocaleWatch            Browser
    wurzelix_locale      locale/NumberFormatSettings   Browser
    wurzelix_controls    controls/FontFaces            Browser
    wurzelix_controls    controls/HighContrast         Posix
    wurzelix_shell       shell/AnnouncementEvent       Browser
    wurzelix_shell       shell/StartState              Posix
    wurzelix_commandline commandline/CommandLine       Posix
    wurzelix_commandline commandline/TerminalCodeset   Posix
)

if(WIN32)
    set(WURZELIX_PLATFORM Windows)
elseif(EMSCRIPTEN)
    set(WURZELIX_PLATFORM Browser)
else()
    set(WURZELIX_PLATFORM Posix)
endif()

# wurzelix_platform_sources(TARGET): adds this platform's file of every place
# the list gives TARGET. A place missing one of its platform files stops the
# configuration, so that no platform's build is the first to find it.
function(wurzelix_platform_sources target)
    set(pairs ${WURZELIX_PLATFORM_SEAMS})
    set(found FALSE)
    while(pairs)
        list(POP_FRONT pairs owner seam browser)
        if(NOT owner STREQUAL target)
            continue()
        endif()
        if(NOT browser MATCHES "^(Browser|Posix)$")
            message(FATAL_ERROR "${seam}: the browser's file is Browser or Posix, not '${browser}'")
        endif()
        foreach(file ${seam}.h ${seam}Posix.cpp ${seam}Windows.cpp ${seam}${browser}.cpp)
            if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${file})
                message(FATAL_ERROR "src/${file} is missing: every system's side of ${seam} is needed")
            endif()
        endforeach()
        set(suffix ${WURZELIX_PLATFORM})
        if(suffix STREQUAL "Browser")
            set(suffix ${browser})
        endif()
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/${seam}.h
                                         ${PROJECT_SOURCE_DIR}/src/${seam}${suffix}.cpp)
        set(found TRUE)
    endwhile()
    if(NOT found)
        message(FATAL_ERROR "wurzelix_platform_sources: no platform file listed for ${target}")
    endif()
endfunction()
