plivet_add_bench(bench_prestige_open SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_prestige_open.cpp LIBS plivetdevserver)
