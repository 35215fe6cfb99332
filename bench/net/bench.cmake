plivet_add_bench(bench_net
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_net.cpp ${CMAKE_CURRENT_LIST_DIR}/LoopbackServer.h
        ${CMAKE_CURRENT_LIST_DIR}/LoopbackServer.cpp)
target_include_directories(bench_net PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)
