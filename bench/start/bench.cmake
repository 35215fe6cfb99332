plivet_add_bench(bench_start
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_start.cpp ${CMAKE_CURRENT_LIST_DIR}/StartProbe.h
        ${CMAKE_CURRENT_LIST_DIR}/StartProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/WholeProcess.h ${CMAKE_CURRENT_LIST_DIR}/WholeProcess.cpp
    LIBS plivethostlib)
