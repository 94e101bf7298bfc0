# A set of precompiled headers that many targets share. Linking it brings the libraries of those headers.
function(quillmark_precompiled name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK" ${ARGN})
    set(source ${PROJECT_BINARY_DIR}/precompiled.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${name} PRIVATE <algorithm> <chrono> <cmath> <functional> <memory> <optional>
                              <QCoreApplication> <QDateTime> <QHash> <QJsonArray> <QJsonObject> <QMap> <QPointer>
                              <QStringList> <QUrl> <QVariant> ${arg_HEADERS})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

# Whole modules such as <QtCore> are left out: their templates would cost every source file a second.
set(common_widget_headers <QAbstractButton> <QApplication> <QBoxLayout> <QMouseEvent> <QPainter> <QWidget>)
quillmark_precompiled(core_headers LINK Qt6::Core Qt6::Network)
quillmark_precompiled(widget_headers HEADERS ${common_widget_headers} LINK Qt6::Widgets Qt6::Network)

# quillmark_library(<name> [FOLDER <dir>] [HEADERS <precompiled set>] [EXCLUDE <regex>] [LINK <library>...])
# Makes a static library of all sources below a folder. Without `HEADERS widget_headers` it cannot see Qt Widgets.
function(quillmark_library name)
    cmake_parse_arguments(arg "" "FOLDER;HEADERS;EXCLUDE" "LINK" ${ARGN})
    if(NOT arg_HEADERS)
        set(arg_HEADERS core_headers)
    endif()
    cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${arg_FOLDER} OUTPUT_VARIABLE folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources MATCHES "\\.cpp")
        list(APPEND sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    # AUTOMOC looks again when a list file has changed, but not when the glob has found a new header.
    file(CONFIGURE OUTPUT ${name}_sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_HEADERS} ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS})
endfunction()

# quillmark_feature(<name> [USES <earlier feature>...])
# Makes <name>_model, which has no widgets, and <name>_view from a feature's two folders.
function(quillmark_feature name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    list(TRANSFORM arg_USES APPEND _model OUTPUT_VARIABLE models)
    list(TRANSFORM arg_USES APPEND _view OUTPUT_VARIABLE views)
    quillmark_library(${name}_model FOLDER model LINK net ${models})
    quillmark_library(${name}_view FOLDER view HEADERS widget_headers LINK ui ${name}_model ${views})
endfunction()

# The modules that only the application loads lie in lib/quillmark (or the system's library folder), which the
# application finds from its own folder: in the build tree as where it is installed.
set(QUILLMARK_MODULE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/quillmark)
file(RELATIVE_PATH QUILLMARK_MODULE_PATH /${CMAKE_INSTALL_BINDIR} /${QUILLMARK_MODULE_DESTINATION})

# quillmark_module(<target>) puts a module where the application looks for it.
function(quillmark_module name)
    cmake_path(APPEND CMAKE_RUNTIME_OUTPUT_DIRECTORY ${QUILLMARK_MODULE_PATH} OUTPUT_VARIABLE folder)
    cmake_path(NORMAL_PATH folder)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${folder})
    install(TARGETS ${name} LIBRARY DESTINATION ${QUILLMARK_MODULE_DESTINATION})
endfunction()
