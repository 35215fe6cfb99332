plivet_add_test(tst_message_home SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_message_home.cpp)

# The page end to end in the reference host: first refresh, pull-ups and a pull-down.
plivet_add_test(tst_message_home_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_message_home_host.cpp
                ${PROJECT_SOURCE_DIR}/tests/host/HostRun.h ${PROJECT_SOURCE_DIR}/tests/host/HostRun.cpp)
target_include_directories(tst_message_home_host PRIVATE ${PROJECT_SOURCE_DIR}/tests/host)
target_compile_definitions(tst_message_home_host PRIVATE PLIVET_HOST_BINARY="$<TARGET_FILE:plivet-host>")
add_dependencies(tst_message_home_host plivet-host)
