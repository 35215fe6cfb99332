# plivet_part(SOURCES ... QML ... RESOURCES ...)
# Called from a folder's sources.cmake; names are relative to that folder. The folder is
# recorded for Qt's generated type registration alone, which includes every QML_ELEMENT
# header by its bare name (so header names must be unique across the tree); the sources
# themselves include by folder from src/.
macro(plivet_part)
    cmake_parse_arguments(_PP "" "" "SOURCES;QML;RESOURCES" ${ARGN})
    file(RELATIVE_PATH _pp_rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
    foreach(_pp_f IN LISTS _PP_SOURCES)
        list(APPEND PLIVET_SOURCES ${_pp_rel}/${_pp_f})
    endforeach()
    foreach(_pp_f IN LISTS _PP_QML)
        list(APPEND PLIVET_QML ${_pp_rel}/${_pp_f})
    endforeach()
    foreach(_pp_f IN LISTS _PP_RESOURCES)
        list(APPEND PLIVET_RESOURCES ${_pp_rel}/${_pp_f})
    endforeach()
    list(APPEND PLIVET_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR})
endmacro()

# plivet_add_test(NAME SOURCES ... [LIBS ...] [LSAN_OPTIONS option=value:...])
# A Qt Test executable linked with the module and its QML plugin, run offscreen by CTest
# in a fixed environment. LSAN_OPTIONS adds to the leak checker's options of this test.
function(plivet_add_test name)
    cmake_parse_arguments(_T "" "LSAN_OPTIONS" "SOURCES;LIBS" ${ARGN})
    set(_lsan "suppressions=${PROJECT_SOURCE_DIR}/.ci/lsan.supp:print_suppressions=0")
    if(_T_LSAN_OPTIONS)
        string(APPEND _lsan ":${_T_LSAN_OPTIONS}")
    endif()
    qt_add_executable(${name} ${_T_SOURCES})
    target_link_libraries(${name} PRIVATE plivet_internal plivet_testsupport Qt6::Test ${_T_LIBS})
    target_precompile_headers(${name} REUSE_FROM plivet_testsupport)
    # A test's classes live in its .cpp, which includes its own moc output: the target's
    # collected moc file is empty, and loading the precompiled headers for it would cost a few
    # seconds of compile per test.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    add_test(NAME ${name} COMMAND ${name})
    set_property(GLOBAL APPEND PROPERTY PLIVET_TESTS ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_QUICK_BACKEND=software;ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=${_lsan}")
endfunction()
