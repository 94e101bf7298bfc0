set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Medals and judge texts turn on exact single-precision results, so no multiply-add may be fused. Each function has a
# section of its own, so that the linker can lay out a program's functions in the order it is given.
add_compile_options(-fPIC -ffp-contract=off -ffunction-sections -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(QUILLMARK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# quillmark_launch_order(<target>) lays out the functions that a launch runs together at the front of the program's
# code, in the order of src/launch/launch.order (scripts/launch-order writes it). The kernel reads a program's code in
# blocks around each page that is first run, so code that is run at launch spread over the whole program would make
# nearly all of it resident. mold cannot order functions; lld can, and passes over names that no longer exist.
# It also names first, in this order, the shared libraries that a launch's symbol lookups end in most often. The dynamic
# loader looks each symbol up in every loaded library in turn, in the order in which the program and then their own
# dependencies name them, so a library named early ends its lookups sooner; Qt Network's eight dependencies, which are
# hardly asked, then come late. Every one of them is loaded either way. A library of another version than those named
# here is left to its usual place.
find_program(LLD ld.lld)
set(quillmark_lookup_order libQt6Core.so.6 libstdc++.so.6 libc.so.6 libQt6Gui.so.6 libicuuc.so.72 libdbus-1.so.3
    libQt6DBus.so.6 libQt6Network.so.6 libsystemd.so.0 libharfbuzz.so.0 libQt6Widgets.so.6 libX11.so.6 libpng16.so.16
    libfreetype.so.6)
set(quillmark_lookup_libraries)
foreach(library IN LISTS quillmark_lookup_order)
    string(MAKE_C_IDENTIFIER ${library} variable)
    find_library(QUILLMARK_LOOKUP_${variable} NAMES ${library})
    mark_as_advanced(QUILLMARK_LOOKUP_${variable})
    if(QUILLMARK_LOOKUP_${variable})
        list(APPEND quillmark_lookup_libraries ${QUILLMARK_LOOKUP_${variable}})
    endif()
endforeach()
function(quillmark_launch_order name)
    if(NOT LLD)
        return()
    endif()
    set(order ${PROJECT_SOURCE_DIR}/src/launch/launch.order)
    target_link_options(${name} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
                        LINKER:--no-warn-symbol-ordering LINKER:--push-state,--no-as-needed
                        ${quillmark_lookup_libraries} LINKER:--pop-state)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()

# These settings let ccache work with precompiled headers, and share its results between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
