# Reuses the page tests' window host (tests/support), so it needs the tests' support library.
if(TARGET plivet_testsupport)
    plivet_add_bench(bench_message_load SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_message_load.cpp
                     LIBS plivetdevserver plivet_testsupport)
else()
    message(STATUS "bench_message_load needs PLIVET_BUILD_TESTS=ON")
endif()
