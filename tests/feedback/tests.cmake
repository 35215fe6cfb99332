plivet_add_test(tst_comment_suggest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_comment_suggest.cpp
                LIBS plivet_nettestsupport)

# The form end to end: the reference host process against the local API server process.
plivet_add_test(tst_comment_suggest_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_comment_suggest_host.cpp
                ${PROJECT_SOURCE_DIR}/tests/host/HostRun.h ${PROJECT_SOURCE_DIR}/tests/host/HostRun.cpp
                LIBS plivetdevserver)
target_include_directories(tst_comment_suggest_host PRIVATE ${PROJECT_SOURCE_DIR}/tests/host)
target_compile_definitions(tst_comment_suggest_host PRIVATE PLIVET_HOST_BINARY="$<TARGET_FILE:plivet-host>"
                           PLIVET_DEVSERVER_PATH="$<TARGET_FILE:plivet-devserver>")
add_dependencies(tst_comment_suggest_host plivet-host plivet-devserver)
