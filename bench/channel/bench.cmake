plivet_add_bench(bench_channel SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_channel.cpp)
