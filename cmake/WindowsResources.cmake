# The Windows resources of the program: its icon, the version information
# Explorer shows under Properties > Details, and the manifest.
#   wurzelix_add_windows_resources(TARGET)
# Does nothing outside a Windows build. Needs data/ added first, for the
# rendered icon PNGs (WURZELIX_ICON_PNGS) and their target wurzelix_icons.

# CMake allows this at file scope only; the module is included where the
# targets with resources are defined or above.
if(WIN32)
    enable_language(RC)
endif()

function(wurzelix_add_windows_resources target)
    if(NOT WIN32)
        return()
    endif()
    if(NOT WURZELIX_ICON_PNGS OR NOT TARGET wurzelix_icons)
        message(FATAL_ERROR "wurzelix_add_windows_resources: the icon PNGs are not known; "
                            "add_subdirectory(data) must come before.")
    endif()
    # The build machine's Python, by path: a target name in COMMAND would be
    # run through the cross build's emulator, Wine.
    find_package(Python3 REQUIRED COMPONENTS Interpreter)

    set(windows_dir ${PROJECT_SOURCE_DIR}/data/windows)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
    set(manifest ${windows_dir}/wurzelix.manifest)
    set(icon ${out_dir}/${target}.ico)
    set(rc ${out_dir}/${target}.rc)

    # Windows versions have four numbers.
    set(version_numbers)
    foreach(number IN ITEMS MAJOR MINOR PATCH TWEAK)
        if(PROJECT_VERSION_${number} STREQUAL "")
            list(APPEND version_numbers 0)
        else()
            list(APPEND version_numbers ${PROJECT_VERSION_${number}})
        endif()
    endforeach()
    list(JOIN version_numbers "," WURZELIX_RC_VERSION_COMMAS)
    list(JOIN version_numbers "." WURZELIX_RC_FILE_VERSION)

    # The manifest is no template, so that it stays a file Windows can read
    # as it is; its version must keep up with the project's by hand.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
    file(READ ${manifest} manifest_text)
    string(REGEX MATCH "<assemblyIdentity[^>]*name=\"org[.]example[.]Wurzelix\"[^>]*>"
           identity "${manifest_text}")
    string(REGEX MATCH "version=\"([^\"]*)\"" version_attribute "${identity}")
    if(NOT CMAKE_MATCH_1 STREQUAL WURZELIX_RC_FILE_VERSION)
        message(FATAL_ERROR "${manifest} names version '${CMAKE_MATCH_1}' for the program, "
                            "but the project is ${PROJECT_VERSION}: make it "
                            "${WURZELIX_RC_FILE_VERSION}.")
    endif()

    # The holder and year as the licence states them; from LICENSE, not
    # debian/, which the upstream tarball the program is rebuilt from lacks
    # (packaging.copyright holds debian/copyright to the same holder).
    set(copyright_file ${PROJECT_SOURCE_DIR}/LICENSE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright_file})
    file(STRINGS ${copyright_file} copyright_lines REGEX "^Copyright ")
    list(GET copyright_lines 0 copyright_line)
    string(REGEX REPLACE "^Copyright +" "" WURZELIX_RC_COPYRIGHT "${copyright_line}")

    # Every size data/ renders. Windows draws an icon at 16 to 256 px in steps
    # that follow the display scale (20, 30, 40, 72, 96, ...) and scales the
    # nearest image it has; 22 and 128 px are closer to several of those than
    # their neighbours, and as PNGs they add only a few kilobytes.
    add_custom_command(
        OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make-ico.py
                --output ${icon} ${WURZELIX_ICON_PNGS}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/make-ico.py ${WURZELIX_ICON_PNGS} wurzelix_icons
        COMMENT "Packing the icon of ${target}"
        VERBATIM)

    set(WURZELIX_RC_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    set(WURZELIX_RC_ICON ${icon})
    set(WURZELIX_RC_MANIFEST ${manifest})
    configure_file(${windows_dir}/wurzelix.rc.in ${rc} @ONLY)

    # windres reads the icon and the manifest, which CMake's scan of the .rc
    # for #include does not see. The icon among the sources ties its command
    # to the target, so it is packed before the .rc is compiled.
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
    target_sources(${target} PRIVATE ${rc} ${icon})
endfunction()
