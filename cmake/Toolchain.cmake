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
find_program(LLD ld.lld)
function(quillmark_launch_order name)
    if(NOT LLD)
        return()
    endif()
    set(order ${PROJECT_SOURCE_DIR}/src/launch/launch.order)
    target_link_options(${name} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
                        LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()

# These settings let ccache work with precompiled headers, and share its results between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
