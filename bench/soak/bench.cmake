# Reuses the reference host's media half (the album's pictures) and the local API server.
plivet_add_bench(bench_soak
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_soak.cpp ${CMAKE_CURRENT_LIST_DIR}/LiveObjects.h
        ${CMAKE_CURRENT_LIST_DIR}/LiveObjects.cpp
    LIBS plivethostlib plivetdevserver)
