plivet_add_test(tst_prestige_entity SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_entity.cpp)

# The reputation API on 127.0.0.1 for the screen tests.
set(_reputation_api ${CMAKE_CURRENT_LIST_DIR}/ReputationApi.h ${CMAKE_CURRENT_LIST_DIR}/ReputationApi.cpp)
plivet_add_test(tst_prestige_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_service.cpp ${_reputation_api})
plivet_add_test(tst_reputations_screen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reputations_screen.cpp ${_reputation_api})
plivet_add_test(tst_reputations_offline SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reputations_offline.cpp)

# End to end: the reference host against the local API server, both as processes.
plivet_add_test(tst_prestige_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_host.cpp
    ${PROJECT_SOURCE_DIR}/tests/host/HostRun.h ${PROJECT_SOURCE_DIR}/tests/host/HostRun.cpp)
target_include_directories(tst_prestige_host PRIVATE ${PROJECT_SOURCE_DIR}/tests/host)
target_compile_definitions(tst_prestige_host PRIVATE PLIVET_HOST_BINARY="$<TARGET_FILE:plivet-host>"
    PLIVET_DEVSERVER_BINARY="$<TARGET_FILE:plivet-devserver>")
add_dependencies(tst_prestige_host plivet-host plivet-devserver)
