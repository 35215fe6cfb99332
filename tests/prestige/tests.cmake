plivet_add_test(tst_prestige_entity SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_entity.cpp)

# The reputation API on 127.0.0.1 for the screen tests.
plivet_add_test(tst_prestige_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_service.cpp LIBS plivet_screenkits)
plivet_add_test(tst_reputations_screen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reputations_screen.cpp LIBS plivet_screenkits)
plivet_add_test(tst_reputations_offline SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reputations_offline.cpp)

# End to end: the reference host against the local API server, both as processes.
plivet_add_host_test(tst_prestige_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_host.cpp HOST DEVSERVER)
