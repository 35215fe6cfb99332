# The module: one shared library that carries the `Plivet` QML module itself (its types
# register when the library loads; its QML, compiled QML and qmldir are resources inside
# it), so a host links Plivet::Core and nothing else: no QML plugin, no files beside it.
# Every source folder describes its own files in a sources.cmake (see PlivetParts.cmake).
include(GNUInstallDirs)

# No path of the build machine in what is installed (debug info, file names in messages).
# Set for the whole directory, so the object libraries Qt generates for the QML module get it too.
add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=plivet
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=plivet-build)

qt_add_library(plivetcore SHARED)
add_library(Plivet::Core ALIAS plivetcore)
set_target_properties(plivetcore PROPERTIES
    EXPORT_NAME Core
    OUTPUT_NAME plivet
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})

file(GLOB_RECURSE PLIVET_PART_FILES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*/sources.cmake
    ${PROJECT_SOURCE_DIR}/plugin/sources.cmake)
list(SORT PLIVET_PART_FILES)
foreach(part IN LISTS PLIVET_PART_FILES)
    include(${part})
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${PROJECT_BINARY_DIR}/include/plivet/Version.h @ONLY)
file(GLOB PLIVET_PUBLIC_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/plivet/*.h)
list(APPEND PLIVET_PUBLIC_HEADERS ${PROJECT_BINARY_DIR}/include/plivet/Version.h)

target_sources(plivetcore PRIVATE ${PLIVET_SOURCES} ${PLIVET_PUBLIC_HEADERS})
qt_add_qml_module(plivetcore
    URI Plivet
    VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    NO_PLUGIN
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Plivet
    QML_FILES ${PLIVET_QML}
    RESOURCES ${PLIVET_RESOURCES}
)

# What a host compiles against is include/plivet and nothing else. The folders of the
# sources stay private: Qt's generated type registration includes each QML_ELEMENT header
# by its bare name, so they are on the library's own include path.
target_include_directories(plivetcore
    PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
        $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PLIVET_INCLUDE_DIRS})
target_compile_definitions(plivetcore PRIVATE PLIVET_API_BASE_DEFAULT="${PLIVET_API_BASE}")
# Public headers name QString, QQuickItem (declared) and nlohmann::ordered_json.
target_link_libraries(plivetcore
    PUBLIC Qt6::Core Qt6::Gui Qt6::Quick nlohmann_json::nlohmann_json
    PRIVATE Qt6::Network Qt6::Qml Qt6::QuickControls2 QCoro6::Core QCoro6::Network)

# The project's own tests, tools and benchmarks also reach the private headers. This
# target is never installed or exported.
add_library(plivet_internal INTERFACE)
target_include_directories(plivet_internal INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PLIVET_INCLUDE_DIRS})
target_link_libraries(plivet_internal INTERFACE plivetcore
    Qt6::Network Qt6::Qml Qt6::QuickControls2 QCoro6::Core QCoro6::Network)
