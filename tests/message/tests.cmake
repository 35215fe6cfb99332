# The message list's answers and rows, without a screen.
plivet_add_test(tst_message_api SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_message_api.cpp)

# The page against the local API server (in-process) and the scripted test server.
plivet_add_test(tst_message_home SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_message_home.cpp
                ${CMAKE_CURRENT_LIST_DIR}/MessageScreen.h ${CMAKE_CURRENT_LIST_DIR}/MessageScreen.cpp
                LIBS plivet_nettestsupport)

# The page end to end in the reference host against plivet-devserver: first refresh, pages
# to the end, a pull-down.
plivet_add_host_test(tst_message_home_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_message_home_host.cpp
                     HOST DEVSERVER)
