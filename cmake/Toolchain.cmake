set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Medals and judge texts turn on exact single-precision results, so no multiply-add may be fused. Each function has a
# section of its own, so that an optimised build can leave out those that nothing calls.
add_compile_options(-fPIC -ffp-contract=off -ffunction-sections -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(QUILLMARK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# An optimised build is linked for a small program: optimised as a whole, without the functions that nothing calls,
# and with its relocations packed. The kernel reads a program's code from the disk in large blocks, so a launch keeps
# nearly all of it resident whichever part runs, and every relocation is read at each start. Packed relocations need
# GNU ld, which, unlike mold, marks the program as needing a loader that reads them. Other builds link with mold, which
# links fastest.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    include(CheckIPOSupported)
    check_ipo_supported()
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    # The whole-program pass warns of an allocation of SIZE_MAX on a path in QHash's growth that it cannot rule out.
    add_link_options(-fuse-ld=bfd -Wno-alloc-size-larger-than LINKER:--gc-sections LINKER:-z,pack-relative-relocs)
else()
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

# These settings let ccache work with precompiled headers, and share its results between checkouts. A header changed
# while a file that includes it compiles leaves that result uncached: it would be stored under the new header's hash
# though built from the old one, and every checkout would then be given it.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
