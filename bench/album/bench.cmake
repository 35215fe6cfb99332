plivet_add_bench(bench_album SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_album.cpp LIBS Qt6::Test)
