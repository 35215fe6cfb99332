plivet_add_test(tst_app_shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_shell.cpp)
plivet_add_test(tst_accessibility_walk SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accessibility_walk.cpp)
