# Installs the library, its public headers and the CMake package `Plivet`
# (find_package(Plivet CONFIG) then link Plivet::Core).
include(CMakePackageConfigHelpers)

set(PLIVET_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Plivet)

install(TARGETS plivetcore EXPORT PlivetTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PLIVET_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/plivet)
install(EXPORT PlivetTargets NAMESPACE Plivet:: DESTINATION ${PLIVET_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PlivetConfig.cmake.in
    ${PROJECT_BINARY_DIR}/PlivetConfig.cmake
    INSTALL_DESTINATION ${PLIVET_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/PlivetConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
# PlivetJsonAbi.cmake: the package config checks a host's nlohmann_json against the one
# recorded in it (see there).
install(FILES ${PROJECT_BINARY_DIR}/PlivetConfig.cmake ${PROJECT_BINARY_DIR}/PlivetConfigVersion.cmake
    ${PROJECT_SOURCE_DIR}/cmake/PlivetJsonAbi.cmake
    DESTINATION ${PLIVET_CMAKE_DIR})
