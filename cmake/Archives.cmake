# Small libraries that the system also ships as static archives are linked into the programs: every shared library
# costs each start-up its loading and the binding of its symbols. Their symbols stay out of the programs' dynamic
# symbol tables, so that no library loaded later binds to the programs' copies.

# quillmark_archive(<name> <pkg-config module>) makes archive::<name> of lib<name>.a and of what the archive needs.
function(quillmark_archive name module)
    pkg_check_modules(${name}_module REQUIRED QUIET ${module})
    set(static ${name}_module_STATIC)
    find_library(${name}_ARCHIVE lib${name}.a HINTS ${${static}_LIBRARY_DIRS} REQUIRED)
    set(needs ${${static}_LIBRARIES})
    list(REMOVE_ITEM needs ${name})
    add_library(archive::${name} STATIC IMPORTED GLOBAL)
    set_target_properties(archive::${name} PROPERTIES
        IMPORTED_LOCATION ${${name}_ARCHIVE}
        INTERFACE_INCLUDE_DIRECTORIES "${${static}_INCLUDE_DIRS}"
        INTERFACE_LINK_LIBRARIES "${needs}"
        INTERFACE_LINK_OPTIONS "${${static}_LDFLAGS_OTHER};LINKER:--exclude-libs,lib${name}.a")
endfunction()

quillmark_archive(sqlite3 sqlite3)
quillmark_archive(sodium libsodium)
quillmark_archive(protobuf-lite protobuf-lite)
