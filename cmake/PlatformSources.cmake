# Where the program asks the system for something. Each such place is a
# header Name.h with one file per platform beside it: NameWindows.cpp for
# Windows, NamePosix.cpp for every other system (Debian and any system with
# the POSIX calls, the C library's locales and Qt's X11 or Wayland platform
# that those files use). The build takes the target's.
#
# This is the one list of them, by the library that holds each, as folder
# and name below src/.
set(WURZELIX_PLATFORM_SEAMS
    wurzelix_errors      errors/CodeLocation
    wurzelix_locale      locale/LocaleWatch
    wurzelix_locale      locale/NumberFormatSettings
    wurzelix_controls    controls/FontFaces
    wurzelix_controls    controls/HighContrast
    wurzelix_shell       shell/AnnouncementEvent
    wurzelix_shell       shell/StartState
    wurzelix_commandline commandline/CommandLine
    wurzelix_commandline commandline/TerminalCodeset
)

if(WIN32)
    set(WURZELIX_PLATFORM Windows)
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
        list(POP_FRONT pairs owner seam)
        if(NOT owner STREQUAL target)
            continue()
        endif()
        foreach(file ${seam}.h ${seam}Posix.cpp ${seam}Windows.cpp)
            if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${file})
                message(FATAL_ERROR "src/${file} is missing: every system's side of ${seam} is needed")
            endif()
        endforeach()
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/${seam}.h
                                         ${PROJECT_SOURCE_DIR}/src/${seam}${WURZELIX_PLATFORM}.cpp)
        set(found TRUE)
    endwhile()
    if(NOT found)
        message(FATAL_ERROR "wurzelix_platform_sources: no platform file listed for ${target}")
    endif()
endfunction()
