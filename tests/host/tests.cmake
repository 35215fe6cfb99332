plivet_add_test(tst_host_driver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_driver.cpp ${CMAKE_CURRENT_LIST_DIR}/HostRun.h ${CMAKE_CURRENT_LIST_DIR}/HostRun.cpp)
target_compile_definitions(tst_host_driver PRIVATE PLIVET_HOST_BINARY="$<TARGET_FILE:plivet-host>")
add_dependencies(tst_host_driver plivet-host)
