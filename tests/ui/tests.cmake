plivet_add_test(tst_refresh_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_refresh_controller.cpp)
plivet_add_test(tst_pull_to_refresh SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pull_to_refresh.cpp)
plivet_add_test(tst_vector_icon SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_vector_icon.cpp)
