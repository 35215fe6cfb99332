plivet_add_bench(bench_net
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_net.cpp ${CMAKE_CURRENT_LIST_DIR}/LoopbackServer.h
        ${CMAKE_CURRENT_LIST_DIR}/LoopbackServer.cpp)
