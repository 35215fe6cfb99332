# The module: one shared library that carries the `Plivet` QML module itself (its types
# register when the library loads; its QML, compiled QML and qmldir are resources inside
# it), so a host links Plivet::Core and nothing else: no QML plugin, no files beside it.
# Every source folder describes its own files in a sources.cmake (see PlivetParts.cmake).
#
# The sources are compiled once, with hidden visibility, into the static library
# plivetmodule (never installed). The shared library is that archive linked whole: only what
# the public headers mark with PLIVET_EXPORT (<plivet/Export.h>) leaves it. The project's own
# tests, tools and benchmarks link the archive itself (plivet_internal), so they reach the
# internals without any internal class being exported.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/PlivetJsonAbi.cmake)

# No path of the build machine in what is installed (debug info, file names in messages).
# Set for the whole directory, so the object libraries Qt generates for the QML module get it too.
add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=plivet
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=plivet-build)

file(GLOB_RECURSE PLIVET_PART_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*/sources.cmake)
list(SORT PLIVET_PART_FILES)
foreach(part IN LISTS PLIVET_PART_FILES)
    include(${part})
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${PROJECT_BINARY_DIR}/include/plivet/Version.h @ONLY)
plivet_record_json_abi(${PROJECT_BINARY_DIR}/include/plivet/JsonAbi.h)
file(GLOB PLIVET_PUBLIC_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/plivet/*.h)
list(APPEND PLIVET_PUBLIC_HEADERS
    ${PROJECT_BINARY_DIR}/include/plivet/Version.h
    ${PROJECT_BINARY_DIR}/include/plivet/JsonAbi.h)

# Hidden by default for every target made in this block, the object libraries of the QML
# module's compiled QML and resources included.
block(SCOPE_FOR VARIABLES)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_UNITY_BUILD ${PLIVET_UNITY_BUILD})
# Resources zlib-compressed, not zstd: a host's process otherwise maps and runs the zstd
# decoder (and its large context) for the one file read from them before the first frame, qmldir.
set(QT_FEATURE_zstd OFF)

qt_add_library(plivetmodule STATIC)
target_sources(plivetmodule PRIVATE ${PLIVET_SOURCES} ${PLIVET_PUBLIC_HEADERS})
qt_add_qml_module(plivetmodule
    URI Plivet
    VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    NO_PLUGIN
    # For tooling only (qmldir "depends"): qmllint resolves the C++ items' base types in QtQuick.
    DEPENDENCIES QtQuick
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Plivet
    QML_FILES ${PLIVET_QML}
    RESOURCES ${PLIVET_RESOURCES}
)
# The QML is compiled to byte code at build time, not to C++: the generated C++ was a third of
# the library's code, and loading and touching it cost a host's process more at start than the
# interpreter's first runs of those bindings.
set_property(TARGET plivetmodule APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

# The screens' texts are written in Chinese in the sources; every other language is a .ts file
# under i18n/, compiled to a .qm inside the library (:/plivet/i18n/plivet_<language>.qm).
# `cmake --build <tree> --target update_translations` (scripts/update-translations) takes new
# and changed texts from the sources into every .ts file.
file(GLOB PLIVET_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/plivet_*.ts)
qt_add_translations(plivetmodule
    TS_FILES ${PLIVET_TS_FILES}
    RESOURCE_PREFIX /plivet/i18n
    LUPDATE_OPTIONS -locations none -no-obsolete -source-language zh_CN)

# What a host compiles against is include/plivet and nothing else. Inside, src/ is the one
# include root: every include names its folder ("message/model/ListItem.h").
target_include_directories(plivetmodule
    PUBLIC
        ${PROJECT_SOURCE_DIR}/include
        ${PROJECT_BINARY_DIR}/include
    PRIVATE ${PROJECT_SOURCE_DIR}/src)
# Qt's generated type registration includes each QML_ELEMENT header by its bare name; only
# that one generated file sees the source folders.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/plivetmodule_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${PLIVET_INCLUDE_DIRS}")
# Qt, nlohmann/json and QCoro parsed once, not in every source (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# turns it off).
target_precompile_headers(plivetmodule PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/Library.h)
if(PLIVET_UNITY_BUILD)
    # GCC reads a source included into a batch as a header, and would warn of every coroutine
    # frame that holds a type of that source's anonymous namespace.
    target_compile_options(plivetmodule PRIVATE -Wno-subobject-linkage)
endif()
# -O2 in Release too: -O3's inlining and unrolling made the code a sixth larger, and every page
# of it that a host's process touches at start is memory the process holds.
target_compile_options(plivetmodule PRIVATE $<$<CONFIG:Release>:-O2>)
# PLIVET_BUILDING_LIBRARY: <plivet/Export.h> marks the public API for export, not import.
target_compile_definitions(plivetmodule PRIVATE
    PLIVET_BUILDING_LIBRARY
    PLIVET_API_BASE_DEFAULT="${PLIVET_API_BASE}")
target_link_libraries(plivetmodule
    PUBLIC Qt6::Core Qt6::Gui Qt6::Quick nlohmann_json::nlohmann_json
    PRIVATE Qt6::Network Qt6::Qml QCoro6::Core QCoro6::Network)

if(PLIVET_STATIC)
    # The archive is the library: the host links it into its own binary. Qt's generated type
    # registration is pulled in by a reference from plivet::main() (src/app/MyApp.cpp), and
    # the compiled QML and resources come as object files with the archive.
    add_library(plivetcore INTERFACE)
    add_library(Plivet::Core ALIAS plivetcore)
    target_link_libraries(plivetcore INTERFACE plivetmodule)
    target_compile_definitions(plivetmodule PUBLIC PLIVET_STATIC_LIBRARY)
else()
# The installed library: the archive linked whole. Its dependencies that no public header
# names stay private, so the exported target asks a host only for Qt and nlohmann_json.
qt_add_library(plivetcore SHARED ${PLIVET_PUBLIC_HEADERS})
add_library(Plivet::Core ALIAS plivetcore)
set_target_properties(plivetcore PROPERTIES
    EXPORT_NAME Core
    OUTPUT_NAME plivet
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
target_link_libraries(plivetcore PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,plivetmodule>")
target_link_options(plivetcore PRIVATE "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/PlivetExports.map")
set_property(TARGET plivetcore APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/PlivetExports.map)
target_include_directories(plivetcore PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
# Public headers name QString, QByteArray, QQuickItem (declared) and nlohmann::ordered_json.
# The installed package adds nlohmann_json only for hosts that ask for its Json component
# (the default; see PlivetConfig.cmake.in): the Qt-typed calls need none.
target_link_libraries(plivetcore PUBLIC Qt6::Core Qt6::Gui Qt6::Quick
    $<BUILD_INTERFACE:nlohmann_json::nlohmann_json>)
endif()

endblock()

# The project's own tests, tools and benchmarks reach the private headers and link the
# archive (never the shared library, so no code exists twice in one process). Qt's type
# registration lives in an archive member that nothing references; it is pulled in by name.
# This target is never installed or exported.
add_library(plivet_internal INTERFACE)
# Their own headers name their tree from the project root ("tests/support/...", "host/...").
target_include_directories(plivet_internal INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(plivet_internal INTERFACE plivetmodule
    Qt6::Network Qt6::Qml QCoro6::Core QCoro6::Network)
target_link_options(plivet_internal INTERFACE "LINKER:--undefined=_Z25qml_register_types_Plivetv")
